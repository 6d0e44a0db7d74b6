#include "screens/office/liga_tabelle.h"

#include "match/ergebnis.h"
#include "screens/office/spielplan.h"
#include "world/manager.h"
#include "world/neues_spiel.h"
#include "world/tabelle.h"

#include <gtest/gtest.h>

namespace {

class Liga_Tabelle_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Manager_Reset();
        Liga_Ergebnisse_Reset();
        Tabelle_Reset();
        Init_Ligen();
    }
    // Round d (0-based) of league 1: the home club wins every match by h:a.
    void Runde(int d, int h, int a)
    {
        for (int k = 0; k < 9; k++) Liga_Ergebnisse[1][d][k] = Make_Liga_Ergebnis(h, a);
    }
    int Heim_Slot(int d, int k)
    {
        uint16_t p[18];
        Get_Paarungen(p, d + 1, 17, Spielplan_Zeiger[1], 18);
        return p[2 * k] - 18;
    }
};

TEST_F(Liga_Tabelle_Test, HomeAndAwayTablesAndTheRange)
{
    Runde(0, 2, 0);
    Runde(1, 1, 1);
    Liga_Status.Runden_Gespielt[1] = 2;
    Calc_Tabelle(1, 0, 34, TABELLE_GESAMT, 1);
    const int sieger = Heim_Slot(0, 0);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[sieger], 4);
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[sieger]), 2);
    Calc_Tabelle(1, 0, 34, TABELLE_NUR_AUSWAERTS, 1);
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[sieger]), Heim_Slot(1, 0) == sieger ? 0 : 1);
    Calc_Tabelle(1, 1, 2, TABELLE_GESAMT, 1);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[sieger], 1) << "only the second match day";
    EXPECT_EQ(Tabelle_Bereich[0], 1);
    EXPECT_EQ(Tabelle_Bereich[1], 2);
    Calc_Tabelle(1, 5, 34, TABELLE_GESAMT, 1);
    for (int s = 0; s < 18; s++) EXPECT_EQ(Tabelle_Platz(Tabelle_Zaehler.Spiele[s]), s) << "an empty range keeps the slot order";
}

TEST_F(Liga_Tabelle_Test, PostponedGameEntersTheFormAndDeductionsStopAtZero)
{
    Runde(0, 3, 0);
    Liga_Ergebnisse[1][0][0] = ERGEBNIS_VERLEGT;
    Liga_Status.Runden_Gespielt[1] = 1;
    Manager_Anzahl = 1;
    const int slot = Heim_Slot(0, 1);
    Manager[0].Verein = uint16_t(18 + slot);
    Manager[0].Lizenz_Auflage = (3 << 5) | 5;  // five points off
    Calc_Tabelle(1, 0, 34, TABELLE_GESAMT, 1);
    EXPECT_EQ(Tabelle_Zaehler.Form[Heim_Slot(0, 0)], FORM_VERLEGT);
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[Heim_Slot(0, 0)]), 0);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[slot], 0) << "3 - 5 ends as 0";
    Calc_Tabelle(1, 0, 34, TABELLE_GESAMT & ~4, 1);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[slot], 3);
}

TEST(Liga_Ergebnis, ByteHoldsFifteenASideAndMarkersTakeNoScore)
{
    EXPECT_EQ(Make_Liga_Ergebnis(16, -2), 0xF0);
    uint8_t b = ERGEBNIS_VERLEGT;
    EXPECT_FALSE(Set_Liga_Ergebnis(&b, 1, 0));
    EXPECT_EQ(b, ERGEBNIS_VERLEGT);
    b = 0x21;
    EXPECT_TRUE(Set_Liga_Ergebnis(&b, 3, 2));
    EXPECT_EQ(b, 0x32);
    EXPECT_TRUE(Is_Liga_Marke(0xFE, ERGEBNIS_ABGESAGT)) << "bits 4-5 do not count";
    EXPECT_EQ(Wort_Tore_Heim(Make_Ergebnis_Wort(40, 3, MARKE_VERLAENGERUNG)), 31);
    EXPECT_EQ(Wort_Marke(Make_Ergebnis_Wort(1, 3, MARKE_ELFMETER)), MARKE_ELFMETER);
}

}  // namespace
