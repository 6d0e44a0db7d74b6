/*
 * Sets up a manager's account, savings and shares, runs the finance automation once and compares
 * what it leaves. The cases cover settling a debt, saving a surplus, cutting losses and buying
 * shares, with and without questions to the user. Managers, share tables and queued answers are
 * global, so the fixture prepares them for each test, and the big table resets them again for
 * every case.
 */
#include "business/finanz_automatik.h"

#include "business/aktien.h"
#include "business/kosten.h"
#include "support/finanz_spiel.h"
#include "system/bytes.h"
#include "ui/requester.h"
#include "world/weltdaten.h"

#include <string>

namespace {

class Automatik_Test : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        for (int a = 0; a < AKTIEN_ANZAHL; a++) {
            // Every stored quote gets the same price, so a case that changes one company's price
            // is not disturbed by the others.
            for (int i = 0; i < AKTIE_KURSE_ANZAHL; i++) Schreibe_U16(Aktien_Tabelle[a] + AKTIE_KURSE + 2 * i, 100);
            Schreibe_U32(Aktien_Tabelle[a] + AKTIE_BASIS, 10000);
        }
        // no club: no running costs unless a case asks for them
        Manager[0].Verein = KEIN_VEREIN;
        Manager[0].Automatik_Einstellungen[AUTOMATIK_ANLAGEN + ANLAGEN_AN] = 1;
    }
};

// The cases of one run, asked nothing.
TEST_F(Automatik_Test, TheFiveStepsAsTheAccountsStand)
{
    struct Fall {
        const char* was;
        int an;
        int32_t konto, sparbuch, mehr_ausgaben;
        int bestand, einkauf, kurs;  // company 0
        int32_t konto_danach, sparbuch_danach;
        // In the first case 200000 from the savings leaves a debt of 100000, which 1000 shares at
        // 100 settle, so 4000 remain. In the loss cases a fifth of the 13000 paid is 2600: at 100
        // the loss is 3000 and the shares go for 10000, at 105 it is 2500 and they stay.
        int bestand_danach;
    } faelle[] = {
        {"debt covered from savings, then by shares", 1, -300000, 200000, 0, 5000, 500000, 100, 0, 0, 4000},
        {"a surplus saved", 1, 2000000, 0, 0, 0, 0, 100, 500000, 1500000, 0},
        {"a shortfall of income kept back", 1, 2000000, 0, 200000, 0, 0, 100, 2000000, 0, 0},
        {"a loss beyond a fifth cut", 1, 500000, 0, 0, 100, 13000, 100, 510000, 0, 0},
        {"a smaller loss kept", 1, 500000, 0, 0, 100, 13000, 105, 500000, 0, 100},
        {"the area off", 0, -300000, 200000, 0, 5000, 500000, 100, -300000, 200000, 5000},
    };
    for (const Fall& f : faelle) {
        Manager_Reset();
        Manager_Aktuell = 0;
        Aktien_Reset();
        for (int i = 0; i < AKTIE_KURSE_ANZAHL; i++) Schreibe_U16(Aktien_Tabelle[0] + AKTIE_KURSE + 2 * i, uint16_t(f.kurs));
        Manager_Satz& m = Manager[0];
        m.Verein = KEIN_VEREIN;
        m.Automatik_Einstellungen[AUTOMATIK_ANLAGEN + ANLAGEN_AN] = uint8_t(f.an);
        // Costs and income must be 0 before the case adds its own marketing sum below, or the
        // expected balances would not hold.
        ASSERT_EQ(Calc_Ausgaben_Monat(0), 0) << f.was;
        ASSERT_EQ(Calc_Einnahmen_Monat(0), 0) << f.was;
        m.Marketing[1] = f.mehr_ausgaben;
        m.Kontostand = f.konto;
        m.Sparbuch = f.sparbuch;
        Set_Aktien_Bestand(0, 0, f.bestand);
        Set_Aktien_Einkauf(0, 0, f.einkauf);
        Handle_Finanz_Automatik(0);
        EXPECT_EQ(m.Kontostand, f.konto_danach) << f.was;
        EXPECT_EQ(m.Sparbuch, f.sparbuch_danach) << f.was;
        EXPECT_EQ(Get_Aktien_Bestand(0, 0), f.bestand_danach) << f.was;
        EXPECT_TRUE(Requester_Aufrufe().empty()) << f.was;
    }
}

// Every change of the balance is a booking: in a game without money the
// withdrawal from the savings moves no balance.
TEST_F(Automatik_Test, TheSettlingFromTheSavingsIsABooking)
{
    const struct Fall {
        uint8_t stufe;
        int32_t konto_danach;
    } faelle[] = {{5, -100000}, {0, -300000}};
    for (const Fall& f : faelle) {
        Spielstufe = f.stufe;
        Manager_Satz& m = Manager[0];
        // Account and savings are set anew for each level, because the run before has changed
        // them. At level 5 the 200000 reaches the account, at level 0 the balance stays put.
        m.Kontostand = -300000;
        m.Sparbuch = 200000;
        Handle_Finanz_Automatik(0);
        EXPECT_EQ(m.Kontostand, f.konto_danach) << "level " << int(f.stufe);
    }
}

TEST_F(Automatik_Test, WithTheAskFlagEachStepIsAQuestion)
{
    Manager_Satz& m = Manager[0];
    m.Automatik_Einstellungen[AUTOMATIK_ANLAGEN + ANLAGEN_NACHFRAGE] = 1;
    m.Kontostand = -300000;
    m.Sparbuch = 200000;
    Set_Aktien_Bestand(0, 0, 5000);
    Set_Aktien_Einkauf(0, 0, 500000);
    // no to the savings, yes to the shares: the whole debt by shares
    Requester_Antworten({0, 1});
    Handle_Finanz_Automatik(0);
    ASSERT_EQ(Requester_Aufrufe().size(), 2u);
    EXPECT_NE(Requester_Aufrufe()[0].text.find("Spareinlagen"), std::string::npos);
    EXPECT_NE(Requester_Aufrufe()[1].text.find("3000 Alpenstahl Aktien verkaufen"), std::string::npos)
        << Requester_Aufrufe()[1].text;
    EXPECT_EQ(m.Sparbuch, 200000);
    EXPECT_EQ(Get_Aktien_Bestand(0, 0), 2000);
    EXPECT_EQ(m.Kontostand, 0);
}

// With purchases allowed the last company the advisor would urge to buy is
// bought up to the twentieth, without his fee.
TEST_F(Automatik_Test, APurchaseOfTheLastUrgedCompany)
{
    Manager_Satz& m = Manager[0];
    m.Automatik_Einstellungen[AUTOMATIK_ANLAGEN + ANLAGEN_AKTIENKAUF] = 1;
    m.Kontostand = 1200000;
    // Both companies get the same price and days, so only their order decides between them, and
    // the later one wins.
    for (int a : {4, 7}) {
        Schreibe_U16(Aktien_Tabelle[a] + AKTIE_HEUTE, 50);  // far below its fair price
        Aktien_Tabelle[a][AKTIE_TAGE] = 5;
    }
    Handle_Finanz_Automatik(0);
    EXPECT_EQ(Get_Aktien_Bestand(4, 0), 0);
    EXPECT_EQ(Get_Aktien_Bestand(7, 0), 1200);
    // A twentieth of 1200000 is 60000, which buys 1200 shares at 50; the other 900 are charges of
    // 1.5 percent.
    EXPECT_EQ(m.Kontostand, 1200000 - 60900);
    EXPECT_EQ(m.Sparbuch, 0);
}

}  // namespace
