#include "business/kosten.h"

#include "business/stadion.h"
#include "support/ein_mensch.h"
#include "support/saisonwechsel_welt.h"
#include "system/bytes.h"
#include "world/manager.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Kosten_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Spielstufe = 5;
        Ein_Mensch(0);
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(0, &erster, &anzahl);
        for (int i = 0; i < anzahl; i++) Kader_Tabelle[erster + i] = KADER_LEER;
    }
    void TearDown() override { Free_Weltdaten(); }
    // squad place i holds a player with the salary and the insurance premium word
    static void Spieler(int i, int32_t gehalt, uint16_t praemie)
    {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(0, &erster, &anzahl);
        Kader_Tabelle[erster + i] = uint16_t(100 + i);
        Kaderplatz_Tabelle[0][i].Gehalt = gehalt;
        Kaderplatz_Tabelle[0][i].Praemie = praemie;
    }
};

TEST_F(Kosten_Test, UpkeepAndFacilitiesIncomeOfTheStadium)
{
    uint8_t* s = Vereinsstadion[0];
    EXPECT_EQ(Calc_Stadion_Unterhalt(0), 74400) << "the surroundings cost whether they stand or not";
    EXPECT_EQ(Calc_Einrichtungen_Einnahme(), 0);
    s[ST_HALLEN_STUFE + 0] = 2;         // item 14 at level 2
    s[ST_HALLEN_STUFE + 7] = 0x40 | 3;  // item 21 at level 3, level 4 being built
    EXPECT_EQ(Calc_Stadion_Unterhalt(0), 74400 + 2 * 13000 + 3 * 2000);
    s[ST_LEBENSDAUER + 1] = 50;
    s[ST_STUFE + 1] = 0x30 | 2;  // item 1 at level 2 earns twice 5,000
    s[ST_STUFE + 5] = 3;         // item 5 does not stand: nothing
    s[ST_LEBENSDAUER + 7] = 50;
    s[ST_STUFE + 7] = 3;         // items from 6 on earn nothing
    EXPECT_EQ(Calc_Einrichtungen_Einnahme(), 10000);
    Manager[0].Verein = NATIONALTEAM_HEIM;
    EXPECT_EQ(Calc_Stadion_Unterhalt(0), 0) << "the national team has no stadium";
    EXPECT_EQ(Calc_Einrichtungen_Einnahme(), 0);
}

TEST_F(Kosten_Test, PlayerCostsCountEachPlayersOwnPremium)
{
    Spieler(0, 10000, 150);
    Spieler(1, 20000, 0x4000 | 300);  // his premium is switched off
    Spieler(2, 5000, 100);
    Kaderplatz_Tabelle[0][3].Gehalt = 99999;  // a free place costs nothing
    struct Fall {
        int flags;
        int32_t summe;
    } faelle[] = {{SPIELERKOSTEN_GEHAELTER, 35000},
                  {SPIELERKOSTEN_VERSICHERUNG, 2500},
                  {SPIELERKOSTEN_GEHAELTER | SPIELERKOSTEN_VERSICHERUNG, 37500},
                  {0, 0}};
    for (const Fall& f : faelle) EXPECT_EQ(Calc_Spielerkosten(0, f.flags), f.summe) << f.flags;
    EXPECT_EQ(Manager[0].Gehaelter, 0) << "season sums only with flag 4";
    Calc_Spielerkosten(0, SPIELERKOSTEN_GEHAELTER | SPIELERKOSTEN_VERSICHERUNG | SPIELERKOSTEN_SAISONSUMMEN);
    EXPECT_EQ(Manager[0].Gehaelter, 35000);
    EXPECT_EQ(Manager[0].Praemien, 2500);
}

TEST_F(Kosten_Test, TheMonthlyCostsAreNeverNegative)
{
    Manager_Abteilungen[0].Budget[0] = -10000000;
    EXPECT_EQ(Calc_Ausgaben_Monat(0), 0);
    EXPECT_EQ(Calc_Ausgaben_Monat(1), 0);
}

// The month's payment is costs less income, and every part of it but the
// salaries and premiums (which go to the season sums) lands on its line.
TEST_F(Kosten_Test, TheMonthlyBookingMatchesItsLines)
{
    Manager_Satz& mg = Manager[0];
    Vereinsstadion[0][ST_HALLEN_STUFE + 0] = 1;
    Vereinsstadion[0][ST_LEBENSDAUER + 5] = 9;
    Vereinsstadion[0][ST_STUFE + 5] = 2;
    mg.Marketing[0] = 777777;  // the campaign is no monthly cost
    mg.Marketing[1] = 3000;
    mg.Marketing[2] = 4000;
    const int32_t budget[6] = {10000, 20000, 0, 3500, 9000, 4000};
    std::memcpy(Manager_Abteilungen[0].Budget, budget, sizeof budget);
    mg.Ereignis[9] = 5;
    Schreibe_U32(mg.Werbeplatz[0] + WERBUNG_BETRAG, 30000);
    Schreibe_U32(mg.Werbeplatz[1] + WERBUNG_BETRAG, 30000);
    Schreibe_U32(mg.Werbeplatz[WERBEPLATZ_TRIKOT] + WERBUNG_BETRAG, 50000);
    Schreibe_U32(mg.Werbeplatz[WERBEPLATZ_TV] + WERBUNG_BETRAG, 70000);
    Schreibe_U32(mg.Werbeplatz[2] + WERBUNG_FOLGEVERTRAG + WERBUNG_BETRAG, 99999);  // not running yet
    Spieler(0, 10000, 150);
    Spieler(1, 20000, 0x4000 | 300);
    mg.Kontostand = 1000000;
    mg.Kreditlinie = 0;
    Book_Laufende_Kosten(0);
    const int32_t kosten = 74400 + 13000 + 3000 + 4000 + 31500 + 46500 + 5000;
    const int32_t einnahmen = 16000 + 60000 + 50000 + 70000;
    EXPECT_EQ(1000000 - mg.Kontostand, kosten - einnahmen);
    const int32_t* z = mg.Finanzzeilen;
    EXPECT_EQ(z[FINANZZEILE_TRIKOTWERBUNG], 50000) << "the shirt";
    EXPECT_EQ(z[FINANZZEILE_BANDENWERBUNG], 60000) << "the boards";
    EXPECT_EQ(z[FINANZZEILE_TV_RECHTE], 70000) << "TV";
    EXPECT_EQ(z[FINANZZEILE_STADIONEINNAHMEN], 16000);
    EXPECT_EQ(z[FINANZZEILE_STADIONUNTERHALT], 87400);
    EXPECT_EQ(z[FINANZZEILE_JUGENDARBEIT], 30000);
    EXPECT_EQ(z[FINANZZEILE_CO_TRAINER] + z[FINANZZEILE_ARZT] + z[FINANZZEILE_MASSEUR], 16500);
    EXPECT_EQ(z[FINANZZEILE_OEFFENTLICHKEITSARBEIT] + z[FINANZZEILE_FANBETREUUNG], 7000);
    EXPECT_EQ(z[FINANZZEILE_SONSTIGE_AUSGABEN], 5000);
    int32_t zeilen = 0;
    for (int i : {FINANZZEILE_STADIONUNTERHALT, FINANZZEILE_JUGENDARBEIT, FINANZZEILE_CO_TRAINER, FINANZZEILE_ARZT,
                  FINANZZEILE_MASSEUR, FINANZZEILE_OEFFENTLICHKEITSARBEIT, FINANZZEILE_FANBETREUUNG,
                  FINANZZEILE_SONSTIGE_AUSGABEN})
        zeilen += z[i];
    for (int i : {FINANZZEILE_TRIKOTWERBUNG, FINANZZEILE_BANDENWERBUNG, FINANZZEILE_TV_RECHTE,
                  FINANZZEILE_STADIONEINNAHMEN})
        zeilen -= z[i];
    EXPECT_EQ(zeilen, 1000000 - mg.Kontostand - mg.Gehaelter - mg.Praemien);
    EXPECT_EQ(mg.Gehaelter, 30000);
    EXPECT_EQ(mg.Praemien, 1500);
}

}  // namespace

namespace {

// The spectators needed per home match: a year's net costs over the home
// matches of the league, at the ticket price.
TEST_F(Kosten_Test, TheSpectatorsNeededCoverAYearsCosts)
{
    Liga_Status.Runden_Saison[0] = 34;
    const int heimspiele = 17;
    Manager[0].Kontostand = 0;  // no interest either way
    Manager[0].Eintrittspreis = 20;
    EXPECT_EQ(Calc_Werbe_Budget(), 74400 * 12 / heimspiele / 20);
    // a player without bonuses: salary and premium a month, the premium once more
    // with the (empty) expected bonuses
    Spieler(0, 10000, 150);
    EXPECT_EQ(Calc_Werbe_Budget(), ((74400 + 11500) * 12 + 1500) / heimspiele / 20);
    Manager[0].Eintrittspreis = 0;
    EXPECT_EQ(Calc_Werbe_Budget(), ((74400 + 11500) * 12 + 1500) / heimspiele);
    Schreibe_U32(Manager[0].Werbeplatz[WERBEPLATZ_TV] + WERBUNG_BETRAG, 500000);
    EXPECT_EQ(Calc_Werbe_Budget(), 0) << "a club that earns more than it spends needs nobody";
}

}  // namespace
