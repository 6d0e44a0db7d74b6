#include "match/schuetze.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "support/spiel_runde.h"
#include "world/formation.h"
#include "world/welt_datei.h"
#include "world/zufall.h"

namespace {

// A computer league club whose starters are equally good and stand where
// the case puts them (every formation preset alike): only the place on the
// pitch tells them apart.
class Schuetze_Test : public Spieltag_Welt {
protected:
    static constexpr int VEREIN = 5;
    static constexpr int ERSTER_SPIELER = 100;
    void SetUp() override
    {
        Spieltag_Welt::SetUp();
        int e, n;
        Get_Kader_Bereich(VEREIN, &e, &n);
        for (int i = 0; i < n; i++) Kader_Tabelle[e + i] = KADER_LEER;
        for (int i = 0; i < 11; i++) {
            const int s = ERSTER_SPIELER + i;
            Kader_Tabelle[e + i] = uint16_t(s | KADER_ELF);
            Spieler_Wort_A[s] = Put_Feld(Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 60), A_FAEHIGKEIT_2, 60), A_FORM, 50);
            Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, POS_MITTELFELD);
        }
    }
    // Places i at model x and y (350 x 177) in every preset.
    static void Stelle(int i, int x, int y)
    {
        for (auto& art : Formation_Tabelle[0])
            for (auto& preset : art) {
                preset[i] = x;
                preset[FORMATION_SPIELER + i] = y;
            }
    }
    // How often each player is chosen in n calls.
    static std::map<int, int> Wahl(int rolle, int n, int ausser = 0xFFE)
    {
        std::map<int, int> h;
        for (int k = 0; k < n; k++) h[Find_Schuetze(VEREIN, rolle, ausser)]++;
        return h;
    }
};

TEST_F(Schuetze_Test, ThePlaceOnThePitchWeighsTheChoice)
{
    // two candidates a and b; the others stand in their own goal area
    struct Fall {
        const char* name;
        int rolle;
        int ax, bx;  // model x of a and b, both in the middle of the width
        double mindestens;  // a's share of the choices of a and b at least
    } faelle[] = {
        {"the shooter stands near the opponent's goal", ROLLE_SCHUETZE, 340, 170, 0.6},
        {"the passer plays in the middle of the pitch", ROLLE_PASSGEBER, 190, 340, 0.6},
        {"anyone but a man in his own goal area takes a set piece", ROLLE_STANDARD, 100, 5, 0.95},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i < 11; i++) Stelle(i, 5, 88);
        Stelle(3, f.ax, 88);
        Stelle(4, f.bx, 88);
        Reset_Zufall();
        const auto h = Wahl(f.rolle, 2000);
        const int a = h.count(103) ? h.at(103) : 0, b = h.count(104) ? h.at(104) : 0;
        ASSERT_GT(a + b, 1000);
        EXPECT_GE(double(a) / (a + b), f.mindestens) << a << " : " << b;
    }
}

TEST_F(Schuetze_Test, TheExcludedPlayerAndThoseOffThePitchAreNeverChosen)
{
    for (int i = 0; i < 11; i++) Stelle(i, 200, 88);
    int e, n;
    Get_Kader_Bereich(VEREIN, &e, &n);
    Kader_Tabelle[e + 2] &= uint16_t(~KADER_ELF);  // on the bench
    Kader_Tabelle[e + 6] = KADER_LEER;
    const auto h = Wahl(ROLLE_SCHUETZE, 2000, 105);
    EXPECT_EQ(h.count(102), 0u);
    EXPECT_EQ(h.count(105), 0u);
    EXPECT_EQ(h.count(KADER_LEER), 0u) << "eight starters are always enough";
    EXPECT_EQ(h.size(), 8u);
}

// A formation file's places far off the pitch (x 2^31 - 16 for the first man,
// -5000 for the second; the file is refused at the start, a damaged table may
// still hold them) count at the pitch's edge: the choices are those with the
// two at x 350 and 0.
TEST_F(Schuetze_Test, APlaceFarOffThePitchCountsAtItsEdge)
{
    std::ifstream datei(std::string(ELF_FIXTURES) + "/w5dat-position-overflow.dat", std::ios::binary);
    Formation_Daten f{};
    EXPECT_FALSE(Read_Formation_Datei(std::vector<uint8_t>(std::istreambuf_iterator<char>(datei), {}), &f));
    ASSERT_GT(f.pos[0][0][0], 2000000000);
    ASSERT_EQ(f.pos[0][0][1], -5000);
    for (int i = 2; i < 11; i++) Stelle(i, f.pos[0][0][i], f.pos[0][0][FORMATION_SPIELER + i]);
    std::map<int, int> wahl[2];
    for (int k = 0; k < 2; k++) {
        for (int i = 0; i < 2; i++)
            Stelle(i, k ? 350 * (1 - i) : f.pos[0][0][i], f.pos[0][0][FORMATION_SPIELER + i]);
        Reset_Zufall();
        for (int rolle : {ROLLE_SCHUETZE, ROLLE_PASSGEBER, ROLLE_STANDARD}) {
            const auto h = Wahl(rolle, 500);
            for (auto [spieler, n] : h) wahl[k][rolle * 10000 + spieler] += n;
        }
    }
    EXPECT_EQ(wahl[0], wahl[1]);
    EXPECT_GT(wahl[0][ROLLE_SCHUETZE * 10000 + ERSTER_SPIELER], 0) << "the man at the corner shoots now and then";
}

TEST_F(Schuetze_Test, ClubsWithoutPlayersOfTheirOwnHaveNoShooter)
{
    for (const int verein : {LIGA_VEREINE, ERSTER_POKAL_VEREIN, NATIONALTEAM_HEIM + 1})
        EXPECT_EQ(Find_Schuetze(verein, ROLLE_STANDARD, 0xFFE), KEIN_SPIELER) << verein;
}

}  // namespace
