#include "business/finanzen.h"

#include "business/bewertung.h"
#include "business/kredit.h"
#include "support/ereignis_welt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

namespace {

// Human managers at the clubs given, each starting the season at 0 DM with
// a forecast he met, a middling credit rating and no condition.
class Saisonabschluss : public ::testing::Test {
protected:
    void SetUp() override { Ereignis_Welt_Start(5); }
    void TearDown() override { Ereignis_Welt_Ende(); }

    void Manager_An(int m, int verein, int32_t gewinn)
    {
        Manager_Satz& mg = Manager[m];
        mg.Verein = uint16_t(verein);
        mg.Kontostand = gewinn;
        mg.Kontostand_Saisonstart = 0;
        mg.Kapitalzufuhr = 0;
        mg.Prognose = gewinn;
        mg.Kreditlinie = 0;
        mg.Sparbuch = 0;
        mg.Bonitaet = 50;
        mg.Steuer_Letzte = 0;
        mg.Gewinn_Versteuert = 0;
        mg.Lizenz_Auflage = 0;
        mg.Transfer_Netto = 0;
        mg.Nationaltrainer = 0;
        for (int32_t& z : mg.Finanzzeilen) z = 1234;
    }
    // Places the club at the 0-based place in its league after one round.
    static void Platz(int verein, int platz)
    {
        Liga_Status.Runden_Gespielt[Get_Liga_Von_Verein(verein)] = 1;
        Platz_Historie[verein * PLATZ_HISTORIE_WORTE] = uint16_t(platz);
    }
};

// The tax: the first 100,000 DM free, then 10 % more for each further
// 100,000, all above 500,000 at 50 %; a profit of 100,000 or less pays none and
// clears the last taxed profit. The lines start afresh either way.
TEST_F(Saisonabschluss, TheProfitIsTaxedBySlices)
{
    struct Fall {
        int32_t kontostand, steuer, versteuert;
    } faelle[] = {
        {1000000, 350000, 1000000},
        {150000, 5000, 150000},
        {100000, 4444, 0},  // the old tax stays, the taxed profit goes
        {100099, 4444, 0},  // the profit counts in whole hundreds
        {300000, 30000, 300000},
    };
    for (const Fall& f : faelle) {
        Manager_An(0, 5, f.kontostand);
        Manager[0].Steuer_Letzte = 4444;
        Manager[0].Gewinn_Versteuert = 4000000;
        Requester_Antworten({0});  // no tax trick
        Calc_Saisonabschluss_Finanzen();
        const Manager_Satz& mg = Manager[0];
        EXPECT_EQ(mg.Steuer_Letzte, f.steuer) << f.kontostand;
        EXPECT_EQ(mg.Gewinn_Versteuert, f.versteuert) << f.kontostand;
        const int32_t gezahlt = f.versteuert ? f.steuer : 0;
        EXPECT_EQ(mg.Kontostand_Saisonstart, f.kontostand - gezahlt) << f.kontostand;
        EXPECT_EQ(mg.Prognose, 0);
        for (int32_t z : mg.Finanzzeilen) EXPECT_EQ(z, 0);
    }
}

// The credit rating: meeting the forecast with a profit raises it by a point
// per 250,000 DM, then the press's view (neutral: 100) pulls it half-way;
// the credit line is 20,000 DM a point.
TEST_F(Saisonabschluss, TheCreditLineFollowsTheRating)
{
    struct Fall {
        int32_t gewinn, prognose;
        int bonitaet_vorher, bonitaet;
    } faelle[] = {
        {1000000, 1000000, 50, (50 + 4 + 100) / 2},
        {0, 0, 20, (20 + 100) / 2},
        {-2000000, 3000000, 30, (30 - 25 + 100) / 2},  // missed by far: 5,000,000 / 200,000 points off
        {-2000000, 3000000, 10, (0 + 100) / 2},         // never below 0
    };
    for (const Fall& f : faelle) {
        Manager_An(0, 5, f.gewinn);
        Manager[0].Prognose = f.prognose;
        Manager[0].Bonitaet = uint8_t(f.bonitaet_vorher);
        // a licence refused already draws no condition (and no fine) this season
        Kredit_Matrix[0][0] = {0, 20000000, 0, 0, 0, 0};
        Schwierigkeit = 3;  // the forecast counts
        Requester_Antworten({0});
        Calc_Saisonabschluss_Finanzen();
        EXPECT_EQ(Manager[0].Bonitaet, f.bonitaet) << f.gewinn;
        EXPECT_EQ(Manager[0].Kreditlinie, f.bonitaet * 20000) << f.gewinn;
        EXPECT_TRUE(Hat_News(0, "Bonit\x84tspr\x81""fung!"));
    }
}

// After a poor season part of the last tax comes back, straight onto the
// balance, and the last taxed profit is cleared so that it comes back once.
TEST_F(Saisonabschluss, APoorSeasonRefundsPartOfTheLastTax)
{
    Manager_An(0, 5, -500000);
    Manager[0].Gewinn_Versteuert = 1000000;
    Manager[0].Steuer_Letzte = 350000;
    Calc_Saisonabschluss_Finanzen();
    // 350,000 less (3,500 x 300 / 10,000) x 1,000
    EXPECT_EQ(Manager[0].Kontostand_Saisonstart, -500000 + 245000);
    EXPECT_TRUE(Hat_News(0, "Steuerr\x81""ckzahlung!"));
    EXPECT_EQ(Manager[0].Gewinn_Versteuert, 0);
}

// Without money nothing is booked, but the refund still lands on the balance.
TEST_F(Saisonabschluss, WithoutMoneyOnlyTheRefundMoves)
{
    Spielstufe = 0;
    Manager_An(0, 5, -500000);
    Manager[0].Gewinn_Versteuert = 1000000;
    Manager[0].Steuer_Letzte = 350000;
    Calc_Saisonabschluss_Finanzen();
    EXPECT_EQ(Manager[0].Kontostand, -500000 + 245000);
}

// The first game-generator draw of a manager's accounting is the licence
// draw, the second the tax office's: the state that makes it find him out.
int32_t Zustand_Ertappt()
{
    for (int32_t s = 0; s < 4000000; s += 7) {
        Zufall_Spiel_Zustand = s;
        Get_Zufall_Spiel(500000, 1000000);
        if (Get_Zufall_Spiel(1, 10) >= 8) return s;
    }
    return -1;
}

// Two managers try the tax trick in one season; the first is found out and
// fined, the second pays only his own tax.
TEST_F(Saisonabschluss, TheTaxTrickFoundOutFinesOnlyItsManager)
{
    Manager_Anzahl = 2;
    Manager_An(0, 5, 1000000);
    Manager_An(1, 6, 1000000);
    for (uint8_t& b : Bewertung_Verlauf[0][4]) b = 100;
    for (uint8_t& b : Bewertung_Verlauf[1][4]) b = 100;
    const int32_t zustand = Zustand_Ertappt();
    ASSERT_GE(zustand, 0);
    Zufall_Spiel_Zustand = zustand;
    Requester_Antworten({1, 0});
    Calc_Saisonabschluss_Finanzen();
    const int32_t strafe = 1000000 - 350000 - Manager[0].Kontostand_Saisonstart;
    EXPECT_TRUE(strafe == 100000 || strafe == 200000 || strafe == 300000) << strafe;
    EXPECT_EQ(Manager[0].Steuer_Letzte, 350000);
    EXPECT_EQ(Bewertung_Verlauf[0][4][0], 0);
    EXPECT_EQ(Bewertung_Verlauf[0][4][9], 0);
    EXPECT_EQ(Manager[0].Bonitaet, (50 + 4 + 100) / 2 - 10);
    EXPECT_EQ(Manager[1].Kontostand_Saisonstart, 650000);
    EXPECT_EQ(Bewertung_Verlauf[1][4][0], 100);
    EXPECT_EQ(Manager[0].Nationaltrainer + Manager[1].Nationaltrainer, 1);
}

// The better-placed of two top-league managers is the national coach's
// candidate, whichever of them is accounted first.
TEST_F(Saisonabschluss, OnlyTheBetterPlacedTopLeagueManagerIsCandidate)
{
    struct Fall {
        int platz0, platz1;
        uint8_t kandidat0, kandidat1;
    } faelle[] = {{3, 1, 0, 1}, {0, 4, 1, 0}};
    for (const Fall& f : faelle) {
        Manager_Anzahl = 2;
        Manager_An(0, 5, 0);
        Manager_An(1, 6, 0);
        Manager[0].Nationaltrainer = Manager[1].Nationaltrainer = 1;
        Platz(5, f.platz0);
        Platz(6, f.platz1);
        Calc_Saisonabschluss_Finanzen();
        EXPECT_EQ(Manager[0].Nationaltrainer, f.kandidat0);
        EXPECT_EQ(Manager[1].Nationaltrainer, f.kandidat1);
    }
}

// A manager whose licence already fails gets no new condition; one just
// above the line with a missed forecast does.
TEST_F(Saisonabschluss, ALicenceAlreadyRefusedGetsNoNewCondition)
{
    struct Fall {
        int32_t konto;
        bool auflage;
    } faelle[] = {{-4100000, false}, {-3600000, true}};
    for (const Fall& f : faelle) {
        Manager_An(0, 5, f.konto);
        Manager[0].Bonitaet = 0;
        Manager[0].Prognose = 2000000;  // missed by more than 1,000,000
        Schwierigkeit = 3;
        EXPECT_EQ(Lizenz_Pruefen(Manager[0]), f.auflage ? 0 : 1);
        Manager_Aktuell = 0;
        Set_Lizenz_Auflagen();
        EXPECT_EQ(Hat_News(0, "DFB Auflagen!"), f.auflage) << f.konto;
        if (!f.auflage) {
            EXPECT_EQ(Lizenz_Auflage_Neu[0], 0);
        }
    }
}

// The licence fails when the worth is too low, or when the season's net
// transfer spending reaches the cap of a kind-2 condition.
TEST_F(Saisonabschluss, TheLicenceTestWeighsWorthAndTheTransferCap)
{
    struct Fall {
        int32_t konto, netto, kredit_summe;
        uint8_t auflage;
        int bonitaet, abgelehnt;
    } faelle[] = {
        {-4000000, 0, 0, 0, 0, 0},
        {-4000001, 0, 0, 0, 0, 1},
        {-4000001, 0, 0, 0, 1, 0},          // a credit rating of 1 is worth 80,000
        {0, 4000000, 0, 0, 0, 0},           // no cap without a condition
        {0, 499999, 0, 2 << 5 | 5, 0, 0},
        {0, 500000, 0, 2 << 5 | 5, 0, 1},
        {0, 900000, 0, 3 << 5 | 5, 0, 0},   // a points deduction caps nothing
        {-3000000, 0, 1000001, 0, 0, 1},    // the remaining debt counts
    };
    for (const Fall& f : faelle) {
        Manager_An(0, 5, f.konto);
        Manager[0].Transfer_Netto = f.netto;
        Manager[0].Lizenz_Auflage = f.auflage;
        Manager[0].Bonitaet = uint8_t(f.bonitaet);
        Kredit_Reset();
        Kredit_Matrix[0][0] = {f.kredit_summe, f.kredit_summe, f.kredit_summe ? 1000 : 0, 12, 0, 0};
        EXPECT_EQ(Lizenz_Pruefen(Manager[0]), f.abgelehnt) << f.konto << " / " << f.netto;
    }
}

}  // namespace

namespace {

// The standing weighs the two ratings, the balance (clamped to 0..100 after
// dividing by 50,000 and adding 50) and the credit rating.
TEST(Vereinsansehen, TheBalanceTermIsClamped)
{
    Manager_Reset();
    struct Fall {
        int32_t konto;
        uint16_t bewertung0, bewertung4;
        uint8_t bonitaet;
        int ansehen;
    } faelle[] = {
        {-5000000, 0, 0, 0, 0},
        {2500000, 0, 0, 0, 15},
        {0, 0, 0, 0, 7},
        {0, 1100, 1100, 100, 25 + 50 + 7 + 10},
        {INT32_MAX, 1100, 1100, 100, 100},  // the sum stops at 100
    };
    for (const Fall& f : faelle) {
        Manager[1].Kontostand = f.konto;
        Manager[1].Bewertung[0] = f.bewertung0;
        Manager[1].Bewertung[4] = f.bewertung4;
        Manager[1].Bonitaet = f.bonitaet;
        EXPECT_EQ(Calc_Vereinsansehen(1), f.ansehen) << f.konto;
        EXPECT_EQ(Manager[1].Ansehen, f.ansehen);
    }
}

}  // namespace
