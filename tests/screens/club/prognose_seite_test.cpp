// The forecast page ("Bilanz"): a line edited in "Real" is kept as the
// manager's own correction per month, "Bisher" takes no edit, the inputs
// take none, and "Vorgabe" clears the manager's corrections only.

#include "screens/club/prognose_seite.h"

#include <gtest/gtest.h>

#include <cstring>

#include "business/finanz_prognose.h"
#include "support/verein_seiten.h"
#include "world/prognose.h"
#include "world/texte.h"

namespace {

class Prognose_Seite_Test : public Verein_Seiten {
protected:
    static int32_t Linie(int i) { return Prognose_Werte.Wert[i]; }
};

TEST_F(Prognose_Seite_Test, InBisherALineCannotBeEdited)
{
    Prognose_Oeffnen();
    Set_Prognose_Modus(PROGNOSE_BISHER);
    const Prognose_Werte_Satz vorher = Prognose_Werte;
    Klicks(1);
    EXPECT_FALSE(Edit_Prognose_Zeile(21));
    EXPECT_TRUE(Text_Gezeigt(Get_Text(748)));
    EXPECT_EQ(std::memcmp(&vorher, &Prognose_Werte, sizeof vorher), 0);
    for (int32_t k : Prognose_Korrektur[0]) EXPECT_EQ(k, 0);
}

TEST_F(Prognose_Seite_Test, AnEditIsKeptAsACorrectionPerMonthOfAYear)
{
    mg().Finanzzeilen[FINANZZEILE_STADIONUNTERHALT] = 40000;
    Prognose_Oeffnen();
    Set_Prognose_Modus(PROGNOSE_REAL);
    ASSERT_EQ(Prognose_Werte.Monate, 6);
    const int32_t alt = Linie(8);
    Ui_Spiel_Zahl(alt + 120000);
    ASSERT_TRUE(Edit_Prognose_Zeile(21));  // right row 1: line 8
    EXPECT_EQ(Prognose_Korrektur[0][8], 60000);
    EXPECT_EQ(Linie(8), alt + 120000);
    // four months later the correction stands for three times its months
    Tag_Absolut = PROGNOSE_TAG_MAERZ;
    Set_Prognose_Modus(PROGNOSE_REAL);
    const int32_t mit = Linie(8);
    Prognose_Korrektur[0][8] = 0;
    Set_Prognose_Modus(PROGNOSE_REAL);
    EXPECT_EQ(mit - Linie(8), 180000);
    // "Vorgabe" takes every correction away
    Prognose_Korrektur[0][8] = 60000;
    Prognose_Korrektur[0][2] = -5000;
    Reset_Prognose();
    for (int32_t k : Prognose_Korrektur[0]) EXPECT_EQ(k, 0);
    EXPECT_EQ(Prognose_Anforderung, ANFORDERUNG_OHNE_ZUSCHAUER);
}

// The corrections are the manager's own: another manager's changes neither
// move his forecast nor go with his "Vorgabe".
TEST_F(Prognose_Seite_Test, EachManagerKeepsHisOwnCorrections)
{
    mg().Finanzzeilen[FINANZZEILE_STADIONUNTERHALT] = 40000;
    Prognose_Oeffnen();
    Set_Prognose_Modus(PROGNOSE_REAL);
    const int32_t ohne = Linie(8);
    Prognose_Korrektur[1][8] = 60000;
    Set_Prognose_Modus(PROGNOSE_REAL);
    EXPECT_EQ(Linie(8), ohne) << "the second manager's correction";
    Prognose_Korrektur[0][8] = 60000;
    Set_Prognose_Modus(PROGNOSE_REAL);
    EXPECT_EQ(Linie(8), ohne + 120000) << "his own";
    Reset_Prognose();
    EXPECT_EQ(Prognose_Korrektur[0][8], 0);
    EXPECT_EQ(Prognose_Korrektur[1][8], 60000) << "the second manager keeps his";
}

TEST_F(Prognose_Seite_Test, TheInputsAreEditedWithoutCorrections)
{
    Prognose_Oeffnen();
    Set_Prognose_Modus(PROGNOSE_REAL);
    struct Fall {
        int zeile, wert;
        int32_t neu;
    } faelle[] = {{17, PW_WEITERE, 3}, {18, PW_ZUSCHAUER, 25000}, {36, PW_PREIS, 18}};
    for (const Fall& f : faelle) {
        Ui_Spiel_Zahl(f.neu);
        Edit_Prognose_Zeile(f.zeile);
        EXPECT_EQ(Prognose_Werte.Wert[f.wert], f.neu) << f.zeile;
    }
    for (int32_t k : Prognose_Korrektur[0]) EXPECT_EQ(k, 0);
    // the gate income follows the inputs
    Calc_Prognose(1, 0);
    const int heim = Prognose_Werte.Wert[PW_HEIMSPIELE] + 3;
    EXPECT_EQ(Linie(3), 18 * heim * 25000);
}

}  // namespace
