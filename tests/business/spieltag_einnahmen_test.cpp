#include "business/spieltag_einnahmen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "business/stadion.h"
#include "match/spieltag.h"
#include "support/saisonwechsel_welt.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

// On a match day the automatic formation moves on to a stored one.
TEST(Next_Formation_Auto, TheChoiceMovesToTheNextStoredFormation)
{
    struct Fall {
        const char* name;
        uint8_t wahl;
        uint8_t feld, halle;
        uint8_t hallentag;
        uint8_t danach;
    } faelle[] = {
        {"its own formation is stored", 3, 0x04, 0, 0, 3},
        {"the next stored one", 2, 0x30, 0, 0, 5},
        {"round past the eighth", 7, 0x02, 0, 0, 2},
        {"an empty mask changes nothing", 4, 0, 0xFF, 0, 4},
        {"indoors the indoor mask", 1, 0x01, 0x80, 1, 8},
        {"no automatic choice", 0, 0xFF, 0xFF, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Manager_Reset();
        Manager_Anzahl = 2;
        Formation_Reset();
        Formation_Wahl[1][0] = f.wahl;
        Formation_Wahl[0][0] = 3;
        Manager[1].Formationen_Feld = f.feld;
        Manager[1].Formationen_Halle = f.halle;
        Hallen_Spiel = f.hallentag;
        Next_Formation_Auto();
        EXPECT_EQ(Formation_Wahl[1][0], f.danach);
        EXPECT_EQ(Formation_Wahl[0][0], 3) << "a manager with an empty mask keeps his";
    }
    Hallen_Spiel = 0;
}

// German clubs with even stadiums of 80,000 (eight seated blocks of 10,000),
// every item there; items 0 and 4 so large that no crowd reaches their
// thresholds. Manager 0 holds club 0 at the cheapest price, so that the
// price does not swallow the crowd of the test world's empty squads.
class Einnahmen_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Spielstufe = 5;
        Schwierigkeit = 3;
        Lokalderby_Schalter = 0;
        for (int v = 0; v < LIGA_VEREINE_DEUTSCH; v++) Stadion_Bauen(v, BLOCK_SITZE);
        Mensch(0, 0);
        Manager_Anzahl = 1;
    }
    void TearDown() override
    {
        Lokalderby_Schalter = 0;
        Free_Weltdaten();
    }
    static void Mensch(int m, int verein)
    {
        Manager[m].Verein = uint16_t(verein);
        Manager[m].Eintrittspreis = 5;
        Manager[m].Ansehen = 50;
        Manager[m].Bewertung[0] = 550;
        Manager[m].Kreditlinie = 1000000;
        Manager_Anzahl = uint8_t(std::max<int>(Manager_Anzahl, m + 1));
    }
    static void Stadion_Bauen(int verein, uint8_t flags)
    {
        uint8_t* s = Vereinsstadion[verein];
        std::memset(s, 0, STADION_GROESSE);
        for (int i = 0; i < ERSTER_BLOCK_TEIL + STADION_BLOECKE; i++) s[ST_LEBENSDAUER + i] = 100;
        for (int i = 0; i < ERSTER_HALLEN_TEIL; i++) s[ST_STUFE + i] = 1;
        s[ST_STUFE + 0] = 15;
        s[ST_STUFE + 4] = 15;
        for (int b = 0; b < STADION_BLOECKE; b++) {
            s[ST_KAPAZITAET + b] = 10;
            s[ST_BLOCK_FLAGS + b] = flags;
        }
        s[ST_GESAMT] = 80;
    }
    static int Spiel(int heim, int gast, int flags, uint32_t saat, int temperatur = 10, int wetter = 0)
    {
        Init_Zufall(saat);
        Zufall_Spiel_Zustand = 0;
        return Calc_Spieltag_Einnahmen(heim, gast, flags, temperatur, wetter);
    }
};

// Every step of the crowd model against the same match with the same draws:
// the average ratio of the changed match's crowd to the plain one's.
TEST_F(Einnahmen_Test, EachStepOfTheCrowdModel)
{
    struct Fall {
        const char* name;
        std::function<void()> beide;  // before both matches
        std::function<void()> anders; // before the changed one only
        int heim, gast, flags;
        int gast_anders, flags_anders, temp_anders, wetter_anders;
        double von, bis;
    } faelle[] = {
        {"a local derby adds half the base", [] { Lokalderby_Schalter = 1; },
         [] { Zuschauer_Basis_Heim[1] = 5; }, 0, 1, 0, 1, 0, 10, 0, 1.45, 1.55},
        {"rain without a roof", [] {}, [] {}, 0, 1, 0, 1, 0, 10, 10, 0.57, 0.63},
        {"rain under a full roof", [] { Stadion_Bauen(0, BLOCK_SITZE | BLOCK_DACH); }, [] {}, 0, 1, 0, 1, 0, 10, 10,
         0.98, 1.02},
        {"a warm day", [] {}, [] {}, 0, 1, 0, 1, 0, 40, 0, 1.27, 1.33},
        {"an important match", [] {}, [] {}, 0, 1, 0, 1, 10, 10, 0, 1.27, 1.33},
        {"the special importance 31 draws 70 %", [] {}, [] {}, 0, 1, 0, 1, EINNAHMEN_SONDERSPIEL, 10, 0, 0.68, 0.72},
        {"a big club visits a small one", [] { Mensch(0, 40); }, [] {}, 40, 41, 0, 0, 0, 10, 0, 1.9, 2.7},
        {"a missing item above its threshold", [] {}, [] { Vereinsstadion[0][ST_LEBENSDAUER + 6] = 0; }, 0, 1, 0, 1,
         0, 10, 0, 0.88, 0.97},
        {"an uneven stadium", [] {},
         [] {
             for (int b = 1; b < STADION_BLOECKE; b++) Vereinsstadion[0][ST_KAPAZITAET + b] = 0;
             Vereinsstadion[0][ST_KAPAZITAET] = 80;
         },
         0, 1, 0, 1, 0, 10, 0, 0.87, 0.93},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double summe = 0;
        constexpr int SAATEN = 40;
        for (uint32_t saat = 1; saat <= SAATEN; saat++) {
            TearDown();
            SetUp();
            Zuschauer_Basis_Heim[0] = Zuschauer_Basis_Gast[0] = Zuschauer_Basis_Gast[1] = 0;
            Zuschauer_Basis_Heim[1] = 200;
            f.beide();
            const int vorher = Spiel(f.heim, f.gast, f.flags, saat);
            f.anders();
            const int nachher = Spiel(f.heim, f.gast_anders, f.flags_anders, saat, f.temp_anders, f.wetter_anders);
            ASSERT_GT(vorher, 1000);
            ASSERT_LT(std::max(vorher, nachher), 80000) << "below the capacity";
            summe += double(nachher) / vorher;
        }
        EXPECT_GE(summe / SAATEN, f.von);
        EXPECT_LE(summe / SAATEN, f.bis);
    }
}

TEST_F(Einnahmen_Test, APriceFarAboveTheDemandEmptiesTheGround)
{
    Manager[0].Eintrittspreis = 40;
    for (uint32_t saat = 1; saat <= 10; saat++) {
        const int z = Spiel(0, 1, 0, saat);
        EXPECT_GE(z, 100);
        EXPECT_LE(z, 500);
    }
}

TEST_F(Einnahmen_Test, TheAssistantSetsTheLeaguesPrice)
{
    Manager[0].Automatik_Einstellungen[AUTOMATIK_EINTRITTSPREIS] = 1;
    Mensch(1, 40);
    Manager[1].Automatik_Einstellungen[AUTOMATIK_EINTRITTSPREIS] = 1;
    Spiel(0, 1, 0, 3);
    Spiel(40, 41, 0, 3);
    EXPECT_EQ(Manager[0].Eintrittspreis, 20) << "first league";
    EXPECT_EQ(Manager[1].Eintrittspreis, 16) << "Regionalliga";
}

// Neutral ground: the crowd follows the importance and the gate is halved for
// both human clubs.
TEST_F(Einnahmen_Test, NeutralGroundWithImportanceTen)
{
    Mensch(1, 1);
    for (uint32_t saat = 1; saat <= 30; saat++) {
        SCOPED_TRACE(saat);
        Manager[0].Finanzzeilen[FINANZZEILE_EINTRITTSGELDER] = Manager[1].Finanzzeilen[FINANZZEILE_EINTRITTSGELDER] = 0;
        Manager[1].Kontostand = 0;
        const int z = Spiel(0, 1, 10 | EINNAHMEN_NEUTRAL, saat);
        EXPECT_GE(z, 32500);
        EXPECT_LE(z, 50000);
        EXPECT_EQ(z % 2500, 0);
        EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_EINTRITTSGELDER], 22 * z / 2);
        EXPECT_EQ(Manager[1].Finanzzeilen[FINANZZEILE_EINTRITTSGELDER], 22 * z / 2);
        EXPECT_EQ(Manager[1].Kontostand, 22 * z / 2);
    }
    // the cap on neutral ground
    for (uint32_t saat = 1; saat <= 30; saat++)
        EXPECT_LE(Spiel(0, 1, 30 | EINNAHMEN_NEUTRAL | EINNAHMEN_DECKEL, saat), 74000);
}

// The special importance sheds the cup's flags: nothing is halved and no
// extra takings come, and it counts as a league match.
TEST_F(Einnahmen_Test, ImportanceThirtyOneIsALeagueMatchWithoutSharing)
{
    const int z = Spiel(0, 1, EINNAHMEN_SONDERSPIEL, 5);
    const int32_t zeile = Manager[0].Finanzzeilen[FINANZZEILE_EINTRITTSGELDER];
    EXPECT_EQ(zeile, 5 * z);
    Manager_Reset();
    Mensch(0, 0);
    const int z2 = Spiel(0, 1, EINNAHMEN_SONDERSPIEL | EINNAHMEN_POKAL, 5);
    EXPECT_EQ(z2, z);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_EINTRITTSGELDER], zeile) << "not halved, no extra";
    EXPECT_EQ(Manager[0].Heimspiele_Art[0], 1);
    EXPECT_EQ(Manager[0].Heimspiele_Art[1], 0);
    EXPECT_EQ(Manager[0].Heimspiel_Anzahl, 1);
}

// A league home match: the gate less the season-ticket holders' share to
// line 3, the items' takings to line 4, the statistics and the list.
TEST_F(Einnahmen_Test, LeagueHomeMatchBooksGateItemsAndSeasonTickets)
{
    Dauerkarten[0] = 1000;
    Manager[0].Kontostand = 0;
    const int z = Spiel(0, 1, 0, 9);
    ASSERT_GT(z, 1000);
    const int32_t anteil = 1000 * 70 / 100 * 5;
    const Manager_Satz& mg = Manager[0];
    EXPECT_EQ(mg.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER], 5 * z - anteil);
    EXPECT_EQ(mg.Saison_Einnahmen[0], 5 * z - anteil);
    EXPECT_EQ(mg.Saison_Zuschauer[0], z);
    EXPECT_EQ(mg.Heimspiele_Art[0], 1);
    EXPECT_EQ(mg.Rekord_Zuschauer[0][0], z);
    EXPECT_EQ(mg.Heimspiel_Anzahl, 1);
    EXPECT_EQ(mg.Heimspiel_Zuschauer[0], z);
    EXPECT_EQ(mg.Heimspiel_Preis[0], 5);
    EXPECT_EQ(mg.Heimspiel_Einnahmen[0], mg.Finanzzeilen[FINANZZEILE_STADIONEINNAHMEN]);
    EXPECT_GT(mg.Finanzzeilen[FINANZZEILE_STADIONEINNAHMEN], 0);
    EXPECT_EQ(mg.Kontostand, mg.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER] + mg.Finanzzeilen[FINANZZEILE_STADIONEINNAHMEN]);
}

// A cup home match: the whole (halved, raised) gate, no season-ticket share,
// the cup's statistics, not the league list.
TEST_F(Einnahmen_Test, CupHomeMatchBooksTheWholeGate)
{
    Dauerkarten[0] = 1000;
    const int z = Spiel(0, 1, 5 | EINNAHMEN_POKAL, 9);
    ASSERT_GT(z, 1000);
    const Manager_Satz& mg = Manager[0];
    EXPECT_GE(mg.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER], 30000 * 12 / 10) << "the extra takings";
    EXPECT_EQ(mg.Saison_Einnahmen[1], mg.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER]);
    EXPECT_EQ(mg.Heimspiele_Art[1], 1);
    EXPECT_EQ(mg.Heimspiel_Anzahl, 0);
}

// The 20th league home match drops the oldest entry of the three lists.
TEST_F(Einnahmen_Test, TheTwentiethHomeMatchDropsTheOldest)
{
    int zuschauer[20];
    for (int i = 0; i < 20; i++) {
        Manager[0].Eintrittspreis = uint8_t(5 + i % 3);
        zuschauer[i] = Spiel(0, 1, 0, uint32_t(100 + i));
    }
    const Manager_Satz& mg = Manager[0];
    EXPECT_EQ(mg.Heimspiel_Anzahl, 19);
    for (int i = 0; i < 19; i++) {
        EXPECT_EQ(mg.Heimspiel_Zuschauer[i], zuschauer[i + 1]) << i;
        EXPECT_EQ(mg.Heimspiel_Preis[i], 5 + (i + 1) % 3) << i;
    }
}

TEST_F(Einnahmen_Test, ItemTakingsByLevelAndPercentage)
{
    uint8_t* s = Vereinsstadion[0];
    std::memset(s, 0, STADION_GROESSE);
    s[ST_LEBENSDAUER + 1] = 50;  // 5 % per level
    s[ST_STUFE + 1] = 2;
    s[ST_LEBENSDAUER + 5] = 50;  // 15 %
    s[ST_STUFE + 5] = 1;
    s[ST_STUFE + 2] = 3;         // a level without the item counts nothing
    EXPECT_EQ(Calc_Einrichtungen_Spieltag(0, 10000, 1), 1000 + 1500);
    for (uint32_t saat = 1; saat <= 10; saat++) {
        Init_Zufall(saat);
        const int32_t e = Calc_Einrichtungen_Spieltag(0, 10000, 0);
        EXPECT_GE(e, 2500 * 85 / 100);
        EXPECT_LE(e, 2500 * 115 / 100);
    }
    Manager[1].Verein = NATIONALTEAM_HEIM;
    EXPECT_EQ(Calc_Einrichtungen_Spieltag(1, 10000, 1), 0) << "no stadium record";
}

TEST_F(Einnahmen_Test, CheckEinrichtung)
{
    uint8_t* s = Vereinsstadion[0];
    s[ST_STUFE + 3] = 0x34;  // level 4, a building to level 3 waiting
    Stadion_Stufe_Byte(s, 15) = 3;
    EXPECT_EQ(Check_Einrichtung(3, s), 4);
    EXPECT_EQ(Check_Einrichtung(15, s), 1) << "an indoor item counts as there";
    s[ST_LEBENSDAUER + 3] = 0;
    EXPECT_EQ(Check_Einrichtung(3, s), 0);
    EXPECT_EQ(Check_Einrichtung(22, s), 0) << "blocks are no items";
    EXPECT_EQ(Stub_Eins(), 1);
}

// At the simplest game level the stadium's comfort is the league's alone.
TEST_F(Einnahmen_Test, ComfortAtTheFirstGameLevel)
{
    const int voll = Calc_Stadion_Reiz(0, 0);
    Schwierigkeit = 1;
    int dach = -1;
    EXPECT_EQ(Calc_Stadion_Reiz(0, 0, &dach), 80);
    EXPECT_EQ(dach, 0);
    EXPECT_EQ(Calc_Stadion_Reiz(18, 0), 60);
    EXPECT_EQ(Calc_Stadion_Reiz(40, 0), 40);
    EXPECT_EQ(Calc_Stadion_Reiz(80, 0), 20);
    EXPECT_EQ(Calc_Stadion_Reiz(100, 0), 0);
    Schwierigkeit = 3;
    EXPECT_EQ(Calc_Stadion_Reiz(0, 0), voll);
}

// The season-ticket sale: a human club at the usual price sells 3 % more
// than a computer club, at most 90 % of the capacity, and books line 3.
TEST_F(Einnahmen_Test, SeasonTickets)
{
    Manager[0].Verein = 400;  // club 0 without a manager
    Init_Zufall(11);
    Calc_Dauerkarten(0);
    const int computer = Dauerkarten[0];
    EXPECT_EQ(Dauerkarten_Preis[0], 300) << "the usual price of the first league";
    ASSERT_GT(computer, 3000);

    Mensch(0, 0);
    Manager[0].Kontostand = 0;
    Init_Zufall(11);
    Calc_Dauerkarten(0);
    EXPECT_EQ(Dauerkarten[0], computer * 103 / 100);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_EINTRITTSGELDER], 300 * Dauerkarten[0]);
    EXPECT_EQ(Manager[0].Saison_Einnahmen[0], 300 * Dauerkarten[0]);
    EXPECT_GE(Manager[0].Kontostand, 300 * Dauerkarten[0]) << "besides any premiums of last season";

    // a dearer ticket sells fewer
    Dauerkarten_Preis[0] = 380;
    Init_Zufall(11);
    Calc_Dauerkarten(0);
    EXPECT_LT(Dauerkarten[0], computer);

    Vereinsstadion[0][ST_GESAMT] = 2;
    Calc_Dauerkarten(0);
    EXPECT_EQ(Dauerkarten[0], 1800) << "90 % of 2,000";
}

}  // namespace
