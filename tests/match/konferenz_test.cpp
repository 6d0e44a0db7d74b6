#include "match/konferenz.h"

#include <gtest/gtest.h>

#include <vector>

#include "presentation/spiel_anzeige.h"
#include "presentation/statistik_tafel.h"
#include "support/spiel_runde.h"
#include "world/saison.h"
#include "world/weltdaten.h"

namespace {

// A display that notes the boards drawn.
struct Tafel_Anzeige : Spiel_Anzeige {
    std::vector<int> tafeln;
    bool marke = true;
    bool Tafel_Marke() override
    {
        const bool war = marke;
        marke = true;
        return war;
    }
    void Statistik_Tafel(const Konferenz_Tafel_Werte&, int tafel, int) override { tafeln.push_back(tafel); }
};

class Konferenz_Test : public Spieltag_Welt {
protected:
    void SetUp() override
    {
        Spieltag_Welt::SetUp();
        Konferenz_Reset();
        Spiel_Einstellungen = Spiel_Einstellungen_Satz{};
        // the line-ups of the conference slots are not what is tested here
        Aufstellung_Sperre = 1;
    }
    void TearDown() override
    {
        Aufstellung_Sperre = 0;
        Spieltag_Welt::TearDown();
    }
    uint16_t worte[RUNDE_PAARUNGEN_MAX];
};

TEST_F(Konferenz_Test, OnlyPairingsWithAHumanClubJoinAndAtMostSix)
{
    Spielrunde& r = Test_Spielrunde(worte, 8, SR_HEIMPLATZ);
    Aktuelle_Spielrunde = &r;
    EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[0], r.Paare[1]), 0) << "two computer clubs";
    EXPECT_EQ(r.Konferenz[0], 0);
    for (int p = 1; p < 8; p++) Vereins_Flags[r.Paare[2 * p + (p & 1)]] |= F_MENSCH;
    Spiel_Einstellungen.Live_Szenen_Aus = 1;
    EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[2], r.Paare[3]), 0) << "live scenes off";
    Spiel_Einstellungen.Live_Szenen_Aus = 0;
    for (int p = 1; p <= 6; p++) EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[2 * p], r.Paare[2 * p + 1]), 1) << p;
    EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[2], r.Paare[3]), 0) << "listed already";
    EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[14], r.Paare[15]), 0) << "a seventh gets no slot";
    EXPECT_EQ(r.Konferenz[7], 0);
    EXPECT_EQ(Spielzustand.Konferenz_Anzahl, 6);
    EXPECT_EQ(Find_Konferenz_Platz(uint32_t(r.Paare[6]) << 16 | 400), 2) << "either club of the pair";
    EXPECT_EQ(Find_Konferenz_Platz(uint32_t(r.Paare[0])), 6) << "not listed: the count";
    EXPECT_EQ(Spielzustand.Konferenz_Platz, 6);
}

TEST_F(Konferenz_Test, BoardsAreAddedUpdatedAndStartAgainWhenTheScreenWasDrawnOver)
{
    Tafel_Anzeige anzeige;
    Set_Spiel_Anzeige(&anzeige);
    Test_Spielrunde(worte, 8, SR_HEIMPLATZ);
    EXPECT_EQ(Show_Konferenz_Statistik(2, 0, 3), 1);
    EXPECT_EQ(Show_Konferenz_Statistik(2, 0, 5), 1);
    EXPECT_EQ(Show_Konferenz_Statistik(6, 0, 5), 1) << "the board already showing it";
    EXPECT_EQ(Show_Konferenz_Statistik(6, 0, 6), 0) << "no board shows it";
    EXPECT_EQ(Konferenz_Liste.Anzahl, 2);
    EXPECT_EQ((std::vector<int>{0, 1, 1}), anzeige.tafeln);
    anzeige.marke = false;  // something drew over the screen
    EXPECT_EQ(Show_Konferenz_Statistik(6, 0, 5), 1) << "the update becomes a new first board";
    EXPECT_EQ(Konferenz_Liste.Anzahl, 1);
    EXPECT_EQ(Konferenz_Liste.Paarung[0], 5);
    for (int p = 0; p < 8; p++) Show_Konferenz_Statistik(0, 0, p);
    EXPECT_EQ(Konferenz_Liste.Anzahl, 6) << "six boards at most";
    EXPECT_EQ(Show_Konferenz_Statistik(3, 0, 2), 1) << "the reset bit starts again";
    EXPECT_EQ(Konferenz_Liste.Anzahl, 1);
}

TEST_F(Konferenz_Test, TheBoardValuesCountTheEventsOfEachSide)
{
    Spielrunde& r = Test_Spielrunde(worte, 1, SR_HEIMPLATZ);
    const int heim = r.Paare[0], gast = r.Paare[1];
    Add_Spiel_Ereignis(&r, heim, EREIGNIS_TOR, 1, 10);
    Add_Spiel_Ereignis(&r, heim, EREIGNIS_SCHUSS, 1, 11);
    Add_Spiel_Ereignis(&r, gast, EREIGNIS_GELB, 2, 12);
    Add_Spiel_Ereignis(&r, gast, EREIGNIS_GELB_ROT, 2, 13);
    Add_Spiel_Ereignis(&r, gast, EREIGNIS_ROT, 3, 14);
    r.Chancen[0] = 4;
    r.Zuschauer[0] = 12345;
    worte[0] = Make_Ergebnis_Wort(1, 0, 0);
    Konferenz_Tafel_Werte w;
    Get_Konferenz_Tafel_Werte(&r, 0, w, nullptr);
    EXPECT_EQ(w.tore_heim, 1);
    EXPECT_EQ(w.werte[1], 4);
    EXPECT_EQ(w.werte[2], 2) << "goals and shots are shots";
    EXPECT_EQ(w.werte[5 + 3], 1);
    EXPECT_EQ(w.werte[5 + 4], 2) << "yellow-red and red are sendings-off";
    EXPECT_EQ(w.zuschauer, 12345);
    EXPECT_FALSE(w.ausverkauft) << "no stadium of its own";
}

TEST(Statistik_Tafel_Test, ABoardsLeftHalfIsTheHomeClubItsRightHalfTheAwayClub)
{
    struct Fall {
        int x, y, tafel, seite;
    } faelle[] = {
        {356, 30, 0, 0}, {412, 100, 0, 0}, {413, 100, 0, 1}, {469, 177, 0, 1}, {470, 100, -1, 0},
        {496, 30, 1, 0}, {600, 190, 3, 1},  {356, 337, 2, 0}, {356, 338, -1, 0}, {100, 57, -1, 0},
    };
    for (const Fall& f : faelle) {
        int seite = 0;
        EXPECT_EQ(Statistik_Tafel_Treffer(f.x, f.y, &seite), f.tafel) << f.x << "," << f.y;
        if (f.tafel >= 0) { EXPECT_EQ(seite, f.seite) << f.x << "," << f.y; }
    }
}

}  // namespace
