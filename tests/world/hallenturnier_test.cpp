/*
 * Checks the indoor tournaments from the draw to the closing MASTERS. A draw fills two linked
 * groups of four clubs, counts each club's appearances and names the tournament after a club; the
 * strength of the field gives a factor that multiplies the points for places one to four.
 * Hallenturnier_Nr tells the draw how far the series has got, so the tests set it themselves
 * before drawing.
 */
#include "world/hallenturnier.h"

#include "support/ereignis_welt.h"
#include "support/saison_welt.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

namespace {

class Hallen_Test : public ::testing::Test {
protected:
    void SetUp() override { Ereignis_Welt_Start(0); }
    void TearDown() override { Ereignis_Welt_Ende(); }

    // Puts the eight clubs into the indoor club list and computes the factor.
    static int Faktor(std::initializer_list<uint16_t> feld)
    {
        Wettbewerb_Runde* a = Find_Runde(WB_HALLE, 0);
        Wettbewerb_Runde* b = &Wettbewerb_Runden[a->Naechste_Gruppe];
        int i = 0;
        // The first four clubs go into the group found, the rest into the group linked behind it;
        // i % 4 restarts the slot at 0 for the fifth club.
        for (uint16_t v : feld) (i < 4 ? a : b)->Vereine[i % 4] = v, i++;
        Calc_Hallen_Faktor();
        return Hallen_Faktor;
    }
};

TEST_F(Hallen_Test, TheFactorWeighsTheField)
{
    // before the first round every table place counts as the first
    EXPECT_EQ(Faktor({0, 1, 2, 3, 4, 5, 6, 7}), 38);
    EXPECT_EQ(Faktor({18, 19, 20, 21, 22, 23, 24, 25}), 20);
    EXPECT_EQ(Faktor({36, 40, 50, 60, 70, 80, 85, 89}), 1);
    // The guest weighs 25 and each of the seven top clubs 38, and the added 7 rounds the average
    // up: 298 / 8 gives 37.
    EXPECT_EQ(Faktor({100, 1, 2, 3, 4, 5, 6, 7}), (25 + 7 * 38 + 7) / 8) << "a foreign guest";
    EXPECT_LT(Faktor({100, 1, 2, 3, 4, 5, 6, 7}), 38);
    EXPECT_GT(Faktor({100, 1, 2, 3, 4, 5, 6, 7}), Faktor({36, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Hallen_Test, OnlyKernligaClubsCollectPoints)
{
    Hallen_Faktor = 3;
    const struct {
        // Places one to four are worth 6, 4, 2 and 1 times the factor, so a factor of 3 gives 18,
        // 12, 6 and 3; fifth place gets nothing.
        int verein, platz, punkte;
    } faelle[] = {{0, 1, 18}, {35, 2, 12}, {20, 3, 6}, {10, 4, 3}, {36, 1, 0}, {39, 1, 0}, {5, 5, 0}, {200, 1, 0}};
    for (const auto& f : faelle) {
        // Club numbers beyond the points table clear slot 0 instead, which keeps the test from
        // writing past the array; for them the call itself is the test.
        Hallen_Punkte[f.verein < HALLEN_VEREINE ? f.verein : 0] = 0;
        Add_Hallen_Punkte(f.verein, f.platz);
        if (f.verein >= HALLEN_VEREINE) continue;
        EXPECT_EQ(Hallen_Punkte[f.verein], f.punkte) << f.verein << " " << f.platz;
    }
}

TEST_F(Hallen_Test, TheTableSortsByPointsAndCountsClubsWithPoints)
{
    Hallen_Punkte[12] = 40;
    Hallen_Punkte[3] = 90;
    Hallen_Punkte[30] = 10;
    // Three clubs have points and the return value is 23, so it must not be read as the bare
    // number of scorers.
    EXPECT_EQ(Sort_Hallen_Tabelle(), 23);
    EXPECT_EQ(Hallen_Tabelle[0], 3);
    EXPECT_EQ(Hallen_Tabelle[1], 12);
    EXPECT_EQ(Hallen_Tabelle[2], 30);
}

TEST_F(Hallen_Test, FiveDrawsNeverHangAndCountEveryAppearance)
{
    for (int saison = 0; saison < 20; saison++) {
        // Number 0 starts a new series. The appearances are not cleared here, yet their sum has to
        // stay within 40 each season, so the first draw must reset them.
        Hallenturnier_Nr = 0;
        Masters_Anzahl = 0;
        for (int t = 0; t < 5; t++) {
            Make_Hallen_Auslosung();
            Hallenturnier_Nr = uint8_t(t + 1);
        }
        int summe = std::accumulate(Hallen_Teilnahmen, Hallen_Teilnahmen + HALLEN_VEREINE, 0);
        EXPECT_GE(summe, 5 * 7) << "seven or eight clubs of the two Kernligen each time";
        EXPECT_LE(summe, 5 * 8);
        for (int v = 0; v < 18; v++) EXPECT_LE(Hallen_Teilnahmen[v], 3) << v;
    }
}

TEST_F(Hallen_Test, AfterTwentyOneFailedDrawsAClubMayPlayAThirdTournament)
{
    // every club of the 1. Kernliga has played two tournaments: the first 21
    // draws fail, the 22nd takes its club all the same
    Hallenturnier_Nr = 2;
    Masters_Anzahl = 0;
    for (int v = 0; v < 18; v++) Hallen_Teilnahmen[v] = 2;
    Init_Zufall(4711);
    // From here the test repeats the draw's own use of the random numbers: whether a foreign guest
    // comes, which one, then a number from 5 to 7. Calls whose result is dropped still advance the
    // generator, so any change to their order or ranges in Make_Hallen_Auslosung breaks the
    // prediction.
    if (Get_Zufall(0, 1)) Get_Zufall(LIGA_VEREINE_DEUTSCH, LIGA_VEREINE - 1);
    Get_Zufall(5, 7);
    for (int i = 0; i < 21; i++) Get_Zufall(0, 17);
    const int erster = Get_Zufall(0, 17);
    // The second club needs no 21 failures of its own: the first number that differs from the
    // first club is taken, although that club has two tournaments behind it as well.
    int zweiter = erster;
    while (zweiter == erster) zweiter = Get_Zufall(0, 17);

    // The same seed again makes the real draw see the numbers just predicted.
    Init_Zufall(4711);
    Make_Hallen_Auslosung();
    EXPECT_EQ(Hallen_Teilnahmen[erster], 3);
    EXPECT_EQ(Hallen_Ort, zweiter) << "the second club drawn names the tournament";
}

TEST_F(Hallen_Test, TheTournamentsNameLivesInTheGameState)
{
    const std::string vorher = Get_Text(434);
    Make_Hallen_Auslosung();
    EXPECT_EQ(std::strncmp(Hallen_Name, Get_Text(1042), std::strlen(Get_Text(1042))), 0);
    EXPECT_NE(Hallen_Ort, KEIN_VEREIN);
    EXPECT_LT(Hallen_Ort, 18) << "the second club drawn of the 1. Kernliga";
    EXPECT_STREQ(Get_Hallen_Name(), Hallen_Name);
    EXPECT_EQ(vorher, Get_Text(434)) << "the text table is never written";

    Byte_Schreiber w;
    Hallenturnier_Schreiben(w);
    // A copy is needed because the reset that follows changes Hallen_Name itself.
    const std::string name = Hallen_Name;
    Hallenturnier_Reset();
    Byte_Leser r(w.data());
    ASSERT_TRUE(Hallenturnier_Lesen(r));
    EXPECT_EQ(name, Hallen_Name);
    Byte_Leser kurz(w.data().data(), 20);
    EXPECT_FALSE(Hallenturnier_Lesen(kurz));
}

TEST_F(Hallen_Test, TheSeriesEndsWithTheMastersAndItsMoney)
{
    // a human manager at club 0, the champion and first fixed entry of the MASTERS
    Spielstufe = 4;
    Masters_Fest[0] = 0;
    Masters_Fest[1] = 7;
    Masters_Fest[2] = 7;
    Hallenturnier_Nr = 0;
    Masters_Anzahl = 0;
    const int32_t start = Manager[0].Kontostand;
    Make_Hallen_Auslosung();
    Add_Wettbewerb_Heute(WB_HALLE);
    for (int tag = 150; tag < KALENDER_TAGE; tag++) {
        // The comparison is for the exact word, so a day that carries further marks is passed
        // over.
        if (Kalender[tag] != KALENDER_HALLE) continue;
        Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
    }
    EXPECT_TRUE(Hat_News(0, "Qualifiziert!"));
    EXPECT_TRUE(Hat_News(0, "Gewonnen!")) << "the strongest club wins the MASTERS";
    EXPECT_EQ(Titel_Historie[7][0], 0);
    EXPECT_GE(Manager[0].Kontostand - start, 400000);
    // The start premium is 100000 a tournament, so a club drawn three times ends at 400000 +
    // 300000 = 700000. The appearances are read after the run because the draws decide them.
    EXPECT_EQ(Manager[0].Kontostand - start, 400000 + 100000 * Hallen_Teilnahmen[0])
        << "two MASTERS premiums and the start premium of each tournament played";
}

}  // namespace
