#include "screens/club/kredit_seite.h"

#include "business/kredit.h"
#include "support/finanz_spiel.h"
#include "ui/requester.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// The credit page's rules, driven through the calculator as a manager would:
// the value typed after clearing the display, then Enter.
class Kredit_Test : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        Manager_Anzahl = 2;
        std::strcpy(Manager[0].Name, "Anna Borg");
        std::strcpy(Manager[1].Name, "Kurt Geld");
    }
    // A click that closes the next message box.
    static void Bestaetigen() { Ui_Spiel_Klick(320, 240, 1, Ui_Spiel_Box_Steht()); }
    static void Speichern(int spalte, Kredit k) { Kredit_Matrix[0][spalte] = k; }
    // With this balance and stored bank credit the page on the bank, and one
    // row edited to the value typed.
    static int Bank_Bearbeiten(int32_t konto, Kredit k, int zeile, int32_t wert)
    {
        Manager[0].Kontostand = konto;
        Speichern(0, k);
        Build_Kreditgeber_Liste();
        Select_Kreditgeber(0);
        Ui_Spiel_Zahl(wert);
        return Edit_Kredit_Bedingung(zeile);
    }
    static bool Frei(const Kredit& k)
    {
        return k.Betrag == 0 && k.Summe == 0 && k.Rate == 0 && k.Laufzeit == 0 && k.Bezahlt == 0 && k.Getilgt == 0;
    }
    // How often the payment's message was shown.
    static int Zur_Verfuegung()
    {
        int n = 0;
        for (const Requester_Aufruf& a : Requester_Aufrufe())
            n += a.text.find("Kreditsumme steht Ihnen") != std::string::npos;
        return n;
    }
    static int Fragen()
    {
        int n = 0;
        for (const Requester_Aufruf& a : Requester_Aufrufe()) n += a.art == Requester_Art::FRAGE;
        return n;
    }
};

TEST_F(Kredit_Test, ANewBankCreditRunsFortyEightMonthsAndPaysOutWithoutAFee)
{
    Build_Kreditgeber_Liste();
    Select_Kreditgeber(0);
    Ui_Spiel_Zahl(100000);
    ASSERT_EQ(Edit_Kredit_Bedingung(KE_SUMME), 1);
    EXPECT_EQ(Kredit_Entwurf[KE_LAUFZEIT], 48);
    EXPECT_EQ(Kredit_Entwurf[KE_RATE], 2624);
    EXPECT_EQ(Kredit_Entwurf[KE_GESAMT], 125952);
    EXPECT_EQ(Kredit_Gebuehr, 0);
    EXPECT_EQ(Calc_Kredit_Neuer_Kontostand(), 100000);

    Bestaetigen();
    Accept_Kredit();
    EXPECT_EQ(Fragen(), 0);
    EXPECT_EQ(Manager[0].Kontostand, 100000);
    EXPECT_EQ(Zur_Verfuegung(), 1);
    const Kredit& k = Kredit_Matrix[0][0];
    EXPECT_EQ(k.Betrag, 100000);
    EXPECT_EQ(k.Summe, 125952);
    EXPECT_EQ(k.Rate, 2624);
    EXPECT_EQ(k.Laufzeit, 48);
    EXPECT_EQ(k.Bezahlt, 0);
}

// A bank credit of 100,000 over 48 months with 12 paid: the principal repaid
// is 2,083 x 12 = 24,996; the interest lost on it over the 36 months left is
// (1,000 - 750) x 36 / 48 = 187.
TEST_F(Kredit_Test, ChangingTheTermCostsTheBanksFeeButNothingWithAManager)
{
    const Kredit laufend{100000, 125952, 2624, 48, 12, 31488};
    struct Fall {
        const char* name;
        int zeile;  // the lender row: 0 the bank, 1 manager 1
        int fragen;
        int32_t borger, geber;
    } faelle[] = {
        {"the bank asks for 5,000 + 187", 0, 1, 500000 - 5187 + 24996, 300000},
        {"a manager takes no fee but pays the refund", 1, 0, 500000 + 24996, 300000 - 24996},
    };
    for (const Fall& f : faelle) {
        Kredit_Reset();
        Requester_Reset();
        Manager[0].Kontostand = 500000;
        Manager[1].Kontostand = 300000;
        Build_Kreditgeber_Liste();
        Select_Kreditgeber(f.zeile);
        Speichern(Kreditgeber_Spalte, laufend);
        Select_Kreditgeber(f.zeile);
        Ui_Spiel_Zahl(24);
        ASSERT_EQ(Edit_Kredit_Bedingung(KE_LAUFZEIT), 1) << f.name;
        EXPECT_EQ(Kredit_Vorfaelligkeit, 187) << f.name;
        EXPECT_EQ(Kredit_Erstattung, 24996) << f.name;
        EXPECT_EQ(Kredit_Gebuehr, f.zeile == 0 ? 5000 : 0) << f.name;

        Requester_Antworten({1});
        Bestaetigen();  // the refund's message
        Accept_Kredit();
        EXPECT_EQ(Fragen(), f.fragen) << f.name;
        if (f.fragen) {
            EXPECT_NE(Requester_Aufrufe()[0].text.find("5.187"), std::string::npos) << f.name;
        }
        EXPECT_EQ(Manager[0].Kontostand, f.borger) << f.name;
        EXPECT_EQ(Manager[1].Kontostand, f.geber) << f.name;
        const Kredit& k = Kredit_Matrix[0][Kreditgeber_Spalte];
        EXPECT_EQ(k.Betrag, 100000) << f.name;
        EXPECT_EQ(k.Laufzeit, 24) << f.name;
        EXPECT_EQ(k.Rate, Calc_Kredit_Rate(24, 100000)) << f.name;
        EXPECT_EQ(k.Summe, k.Rate * 24) << f.name;
        EXPECT_EQ(k.Bezahlt, 0) << f.name;
        EXPECT_EQ(k.Getilgt, 0) << f.name;
    }
}

TEST_F(Kredit_Test, RefusingTheFeeKeepsTheStoredTerms)
{
    ASSERT_EQ(Bank_Bearbeiten(500000, {100000, 125952, 2624, 48, 12, 31488}, KE_LAUFZEIT, 24), 1);
    Requester_Antworten({0});
    Accept_Kredit();
    EXPECT_EQ(Manager[0].Kontostand, 500000);
    EXPECT_EQ(Kredit_Matrix[0][0].Laufzeit, 48);
    EXPECT_EQ(Kredit_Entwurf[KE_LAUFZEIT], 48);
    EXPECT_EQ(Kredit_Gebuehr + Kredit_Vorfaelligkeit + Kredit_Erstattung, 0);
}

TEST_F(Kredit_Test, ASpecialRepaymentOfTheWholeSumClosesTheCredit)
{
    ASSERT_EQ(Bank_Bearbeiten(200000, {100000, 125952, 2624, 48, 0, 0}, KE_SONDER, 100000), 1);
    // the fee and one month's interest on the repayment
    EXPECT_EQ(Kredit_Gebuehr, 5000 + 1000);
    EXPECT_EQ(Kredit_Entwurf[KE_RATE], 0);
    Requester_Antworten({1});
    Bestaetigen();
    Accept_Kredit();
    EXPECT_TRUE(Frei(Kredit_Matrix[0][0]));
    EXPECT_EQ(Manager[0].Kontostand, 200000 - 6000 - 100000);
    EXPECT_EQ(Zur_Verfuegung(), 1) << "a repayment is a payment too";
}

TEST_F(Kredit_Test, AManagerLendsAtMostHisBalanceAndCreditLine)
{
    Manager[0].Kontostand = 0;
    Manager[1].Kontostand = 400000;
    Manager[1].Kreditlinie = 100000;
    Build_Kreditgeber_Liste();
    ASSERT_EQ(Kreditgeber_Anzahl, 2);
    Select_Kreditgeber(1);
    ASSERT_EQ(Kreditgeber_Spalte, 2);
    Ui_Spiel_Zahl(900000);
    ASSERT_EQ(Edit_Kredit_Bedingung(KE_SUMME), 1);
    EXPECT_EQ(Kredit_Entwurf[KE_SUMME], 500000);
    Bestaetigen();
    Accept_Kredit();
    EXPECT_EQ(Fragen(), 0);
    EXPECT_EQ(Manager[0].Kontostand, 500000);
    EXPECT_EQ(Manager[1].Kontostand, -100000);
    EXPECT_EQ(Kredit_Matrix[0][2].Betrag, 500000);
    EXPECT_TRUE(Frei(Kredit_Matrix[0][0]));
}

TEST_F(Kredit_Test, ARunningCreditCanOnlyBeRaisedAndTheRaiseIsPaidOut)
{
    // below the old sum the calculator gives the old sum (a second OK)
    Ui_Spiel_Taste(0x1C, 13, Host_Time_Us() + 400000);
    ASSERT_EQ(Bank_Bearbeiten(0, {100000, 125952, 2624, 48, 0, 0}, KE_SUMME, 5000), 1);
    EXPECT_EQ(Kredit_Entwurf[KE_SUMME], 100000);
    Ui_Spiel_Zahl(150000);
    ASSERT_EQ(Edit_Kredit_Bedingung(KE_SUMME), 1);
    EXPECT_EQ(Kredit_Entwurf[KE_SUMME], 150000);
    // the term stays 48 months: no fee
    EXPECT_EQ(Kredit_Gebuehr, 0);
    Bestaetigen();
    Accept_Kredit();
    EXPECT_EQ(Fragen(), 0);
    EXPECT_EQ(Manager[0].Kontostand, 50000);
    EXPECT_EQ(Kredit_Matrix[0][0].Betrag, 150000);
    EXPECT_EQ(Kredit_Matrix[0][0].Laufzeit, 48);
}

TEST_F(Kredit_Test, RowsOutsideTheTableAndEmptyRangesChangeNothing)
{
    Build_Kreditgeber_Liste();
    Select_Kreditgeber(0);
    // no sum yet: the term's range is empty; the bank's instalment, the
    // computed rows and a special repayment without a credit are not editable
    for (int zeile : std::initializer_list<int>{KE_GESAMT, KE_RATE, KE_LAUFZEIT, KE_BEZAHLT, KE_GETILGT, KE_SONDER, KE_KONTO, -1, 99})
        EXPECT_EQ(Edit_Kredit_Bedingung(zeile), 0) << zeile;
    for (int32_t w : Kredit_Entwurf) EXPECT_EQ(w, 0);
}

}  // namespace
