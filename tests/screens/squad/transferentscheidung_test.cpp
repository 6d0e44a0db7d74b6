#include "screens/squad/transferentscheidung.h"

#include "business/spielerwert.h"
#include "business/transfermarkt.h"
#include "screens/office/tabelle_fusszeile.h"
#include "support/druck_faelle.h"
#include "support/angebot_welt.h"
#include "support/wahl_schirm.h"
#include "ui/requester.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace angebot_welt;

// A bid raised by a twentieth: salary and fee alike, truncated; an amount
// never grows past the signed 32-bit money range.
TEST(Raise_Gebot_Test, Raises_Salary_And_Fee_By_A_Twentieth)
{
    const struct {
        uint32_t gehalt, abloese, gehalt_neu, abloese_neu;
    } faelle[] = {
        {20000, 1000000, 21000, 1050000},
        {19, 39, 19, 40},
        {0, 0, 0, 0},
        {2100000000, 2100000000, 2147483647, 2147483647},
    };
    for (const auto& f : faelle) {
        uint8_t satz[TRANSFERMARKT_GROESSE] = {};
        Schreib_U32(satz + TM_GEBOT_GEHALT + 4 * 2, f.gehalt);
        Schreib_U32(satz + TM_GEBOT_ABLOESE + 4 * 2, f.abloese);
        Raise_Gebot(satz, 2);
        EXPECT_EQ(Lies_U32(satz + TM_GEBOT_GEHALT + 8), f.gehalt_neu) << f.gehalt;
        EXPECT_EQ(Lies_U32(satz + TM_GEBOT_ABLOESE + 8), f.abloese_neu) << f.abloese;
        EXPECT_EQ(Lies_U32(satz + TM_GEBOT_ABLOESE), 0u) << "the other slots stay";
    }
}

// The computer bidders of an auction: only a club that wants the player
// enough raises, never a human one, never the excluded slot.
class Computer_Gebote_Test : public Angebot_Welt {
protected:
    static constexpr int SPIELER = 2400;   // a keeper of 24, on the market
    static constexpr int VERKAEUFER = 30;
    uint8_t* satz = nullptr;
    int32_t wert = 0, gehalt = 0;

    void SetUp() override
    {
        Angebot_Welt::SetUp();
        Spieler_Setzen(SPIELER, 75, 75, 0, 8);
        Kader_Aus(VERKAEUFER, 3, 6, 7, 5, 1400);
        Kader_Aus(10, 1, 6, 7, 5, 1000);    // a home club with one keeper
        Kader_Aus(EIGEN, 1, 6, 7, 5, 1100);  // the human club, as short
        Kader_Aus(100, 4, 5, 6, 5, 1200);   // a foreign club with keepers to spare
        for (int c : {10, EIGEN, 100}) Vereins_Zustand[c] = 0;
        satz = Platz(0, SPIELER, VERKAEUFER, 0, 0);
        Calc_Spielerwert(ERSTER_TRANSFER_PLATZ, 0, 100, &wert, &gehalt, 2, 0);
    }
    // Club c bids in slot k: 100 % of the player's value and salary for two years.
    void Bietet(int k, int c)
    {
        Schreib_U16(satz + TM_BIETER + 2 * k, uint32_t(c));
        Schreib_U32(satz + TM_GEBOT_GEHALT + 4 * k, uint32_t(gehalt));
        Schreib_U32(satz + TM_GEBOT_ABLOESE + 4 * k, uint32_t(wert));
        satz[TM_GEBOT_MONATE + k] = 24;
    }
};

TEST_F(Computer_Gebote_Test, Only_A_Club_That_Wants_The_Player_Raises)
{
    ASSERT_GT(wert, 1000000);
    ASSERT_GT(gehalt, 20000);
    const struct {
        const char* fall;
        int verein;
        int ausgenommen;
        bool erhoeht;
    } faelle[] = {
        {"home club short of keepers", 10, -1, true},
        {"foreign club with a full squad", 100, -1, false},
        {"a human bidder", EIGEN, -1, false},
        {"the excluded slot", 10, 1, false},
    };
    for (const auto& f : faelle) {
        std::memset(satz + TM_BIETER, 0xFF, 8);
        Bietet(0, 31);  // a computer club without interest in slot 0
        Kader_Aus(31, 3, 6, 7, 5, 1500);
        Vereins_Zustand[31] = 0;
        Schreib_U32(satz + TM_GEBOT_ABLOESE, uint32_t(wert) * 3);  // far above what it would pay
        Bietet(1, f.verein);
        Init_Zufall(99);
        int ergebnis = 0, aufrufe = 0;
        // 1 in 641 a call: 6,000 calls give every club several chances
        for (; aufrufe < 6000 && ergebnis == 0; aufrufe++) ergebnis = Calc_Computer_Gebote(satz, SPIELER, f.ausgenommen);
        const Transfer_Gebot g = Get_Transfer_Gebot(satz, 1);
        if (f.erhoeht) {
            EXPECT_EQ(ergebnis, 2) << f.fall;
            EXPECT_EQ(g.abloese, wert + wert / 20) << f.fall;
            EXPECT_EQ(g.gehalt, gehalt + gehalt / 20) << f.fall;
        } else {
            EXPECT_EQ(ergebnis, 0) << f.fall;
            EXPECT_EQ(g.abloese, wert) << f.fall;
            EXPECT_EQ(g.gehalt, gehalt) << f.fall;
        }
        EXPECT_EQ(Get_Transfer_Gebot(satz, 0).abloese, wert * 3) << f.fall << ": no interest, no raise";
    }
}

// The screen itself, on the toolkit machine with the built game's pictures.
class Auktion_Schirm_Test : public Wahl_Schirm {
protected:
    static constexpr int SPIELER = VEREIN * 20 + 3;  // a defender of the manager's club
    uint8_t* satz = nullptr;
    int32_t wert = 0;

    void SetUp() override
    {
        Wahl_Schirm::SetUp();
        Knopf_Masken();
        Init_Zufall(4711);
        Arbeits_Bild = arbeit;
        Global_Rasen_Bild = grund;
        satz = Transfermarkt_Plaetze[0];
        std::memset(satz, 0, TRANSFERMARKT_GROESSE);
        std::memset(satz + TM_BIETER, 0xFF, 8);
        Schreib_U32(satz + TM_FORDERUNG, 1000000);
        Schreib_U32(satz + TM_GEHALT, 20000);
        satz[TM_PROZENT] = 100;
        satz[TM_MIN_GEHALT] = 90;
        Kader_Tabelle[ERSTER_TRANSFER_PLATZ] = SPIELER;
        int32_t g = 0;
        Calc_Spielerwert(0xC000 | SPIELER, 0, 100, &wert, &g, 1, 0);
        Manager_Aktuell = 255;  // as the market opens the screen
    }
    void TearDown() override
    {
        Manager_Aktuell = 0;
        Manager_Anzahl = 1;
        Arbeits_Bild = nullptr;
        Global_Rasen_Bild = nullptr;
        Wahl_Schirm::TearDown();
    }
    void Gebot(int k, int verein, uint32_t gehalt, uint32_t abloese, uint8_t monate)
    {
        Schreib_U16(satz + TM_BIETER + 2 * k, uint32_t(verein));
        Schreib_U32(satz + TM_GEBOT_GEHALT + 4 * k, gehalt);
        Schreib_U32(satz + TM_GEBOT_ABLOESE + 4 * k, abloese);
        satz[TM_GEBOT_MONATE + k] = monate;
    }
    static uint64_t Auf_Slot(uint64_t t, int k)
    {
        return Klick_Bei(t, AUKTION_SLOTS[k].ziel_x + 10, AUKTION_SLOTS[k].ziel_y + 10);
    }
};

TEST_F(Auktion_Schirm_Test, A_Seller_Who_Never_Clicks_Sells_To_Nobody_After_The_Full_Run)
{
    Schreib_U16(satz + TM_VERKAEUFER, VEREIN | 0x8000);
    Gebot(0, 10, 30000, uint32_t(wert) * 2, 24);
    Gebot(1, 11, 25000, uint32_t(wert), 12);
    Copy_String("links", "rechts");
    const uint64_t t0 = Host_Time_Us();
    // the closing click, long after the gauge
    Klick_Bei(t0 + 20000000, 600, 20);
    Waechter(t0 + 60000000);
    static int abgelegt;
    abgelegt = 0;
    const int uhr = Host_Timer_Add(3000000, [](void*) {
        if (!abgelegt++) Schirm_Ablegen("-auktion-verkauf");
    }, nullptr);
    // just before 10 s the gauge still runs
    static int stand;
    stand = -1;
    const int kurz_davor = Host_Timer_Add(9900000, [](void*) {
        if (stand < 0) stand = Auktion_Zustand.zaehler;
    }, nullptr);
    EXPECT_EQ(Show_Transferentscheidung(satz, SPIELER, 0, 1, 1), 255);
    Host_Timer_Remove(uhr);
    Host_Timer_Remove(kurz_davor);
    EXPECT_GT(stand, 1900);
    EXPECT_LT(stand, AUKTION_SCHRITTE) << "2,000 steps of at least 5 ms";
    EXPECT_EQ(Auto_Klick, 0) << "the gauge ended by itself";
    EXPECT_EQ(Auktion_Zustand.zaehler, AUKTION_SCHRITTE);
    EXPECT_EQ(Auktion_Zustand.durchlaeufe, AUKTION_SCHRITTE);
    EXPECT_EQ(Auktion_Zustand.wahl, AUKTION_MITTE) << "nobody was chosen";
    EXPECT_STREQ(Fusszeile_Links, "links") << "the footer is put back";
    EXPECT_STREQ(Fusszeile_Rechts, "rechts");
}

// Each bid's caption ("Gehalt auf 3 Jahre", the longest a bid shows) ends
// inside the plate of its figures: the plate's last column carries no ink.
TEST_F(Auktion_Schirm_Test, The_Bid_Captions_Fit_Their_Plates)
{
    Schreib_U16(satz + TM_VERKAEUFER, VEREIN | 0x8000);
    Gebot(0, 10, 30000, uint32_t(wert) * 2, 36);
    Gebot(1, 11, 25000, uint32_t(wert), 36);
    const uint64_t t0 = Host_Time_Us();
    Klick_Bei(t0 + 20000000, 600, 20);
    Waechter(t0 + 60000000);
    struct Rand {
        int links, spalte = -1;  // where the caption starts; the plate's last column
        bool frei = false;
    };
    static Rand raender[2];
    // left of the left bars by the panel's edge, right of the right ones
    raender[0] = {104};
    raender[1] = {AUKTION_SLOTS[1].balken_x + 64 + 4};
    static const int y = AUKTION_SLOTS[0].knopf_y + 22;
    const int uhr = Host_Timer_Add(500000, [](void*) {
        for (Rand& r : raender) {
            if (r.spalte >= 0) continue;
            int x = r.links;
            while (x < 639 && Screen(x + 1, y - 1) == ZELLE) x++;
            r.spalte = x;
            r.frei = true;
            for (int j = y; j < y + 10; j++) r.frei &= Screen(x, j) == ZELLE;
        }
    }, nullptr);
    Show_Transferentscheidung(satz, SPIELER, 0, 1, 1);
    Host_Timer_Remove(uhr);
    for (const Rand& r : raender) {
        EXPECT_GT(r.spalte, r.links + 80) << "the plate found right of " << r.links;
        EXPECT_TRUE(r.frei) << "the caption reaches the plate's edge at " << r.spalte;
    }
}

// The board turns down a loan whose fee is below twice the player's value;
// the seller then chooses another bidder, who gets the player.
TEST_F(Auktion_Schirm_Test, The_Board_Refuses_A_Cheap_Loan_And_The_Choice_Stays_Open)
{
    ASSERT_GT(wert, 20000);
    Schreib_U16(satz + TM_VERKAEUFER, VEREIN | 0x8000);
    Gebot(0, 10, 30000, uint32_t(wert) * 2 - 10000, TM_LEIHE | 12);
    Gebot(1, 11, 25000, uint32_t(wert), 24);
    const uint64_t t0 = Host_Time_Us();
    uint64_t t = Auf_Slot(t0 + 1000000, 0);
    t = Klick_Bei(t + 500000, 600, 20);  // the notice clicked away
    static int wahl_nach_hinweis;
    wahl_nach_hinweis = -1;
    const int uhr = Host_Timer_Add(uint32_t(t + 300000 - t0), [](void*) {
        if (wahl_nach_hinweis < 0) wahl_nach_hinweis = Auktion_Zustand.wahl;
    }, nullptr);
    t = Auf_Slot(t + 1000000, 1);
    Klick_Bei(t + 20000000, 600, 20);
    Waechter(t + 60000000);
    EXPECT_EQ(Show_Transferentscheidung(satz, SPIELER, 0, 1, 1), 1);
    Host_Timer_Remove(uhr);
    EXPECT_EQ(Auto_Klick, 0);
    EXPECT_EQ(wahl_nach_hinweis, AUKTION_MITTE) << "the refusal chose nobody";
    bool hinweis = false;
    for (const Requester_Aufruf& r : Requester_Aufrufe())
        hinweis |= r.text == "Diesem geringen Angebot stimmt der Vorstand leider nicht zu.";
    EXPECT_TRUE(hinweis);
    EXPECT_EQ(Requester_Aufrufe().size(), 1u) << "the second choice is approved";
}

// Two human bidders: the second raises until he leads; the gauge, on its way
// to the first, turns back to the middle and on to him, and he wins.
TEST_F(Auktion_Schirm_Test, A_Human_Raise_That_Takes_The_Lead_Turns_The_Gauge)
{
    const int zweiter = VEREIN + 1;
    Manager_Anzahl = 2;
    Manager[1].Verein = zweiter;
    Vereins_Flags[zweiter] |= F_MENSCH;
    Schreib_U16(satz + TM_VERKAEUFER, 10);
    // twice the salary and three times the fee asked: a raise is worth 25 points
    Gebot(0, VEREIN, 40000, 3000000, 24);
    Gebot(1, zweiter, 40000, 3000000, 24);
    const uint64_t t0 = Host_Time_Us();
    uint64_t t = t0 + 300000;
    const int kx = AUKTION_SLOTS[1].knopf_x + 36, ky = AUKTION_SLOTS[1].knopf_y + 8;
    for (int i = 0; i < 5; i++) t = Klick_Bei(t + 20000, kx, ky);
    Klick_Bei(t + 20000000, 600, 20);
    Waechter(t + 60000000);
    static bool zurueck, weiter;
    zurueck = weiter = false;
    const int uhr = Host_Timer_Add(5000, [](void*) {
        const Auktion_Lauf& z = Auktion_Zustand;
        if (z.ziel == 0 && z.richtung == -1 && z.zaehler > 0) zurueck = true;
        if (zurueck && z.ziel == 1 && z.richtung == 1 && z.zaehler > 0) weiter = true;
    }, nullptr);
    EXPECT_EQ(Show_Transferentscheidung(satz, SPIELER, 0, 0, 1), 1);
    Host_Timer_Remove(uhr);
    EXPECT_EQ(Auto_Klick, 0);
    EXPECT_TRUE(zurueck) << "the gauge ran back from the first bidder";
    EXPECT_TRUE(weiter) << "and on to the second";
    EXPECT_EQ(Auktion_Zustand.gewinner, 1);
    uint32_t abloese = 3000000;
    for (int i = 0; i < 5; i++) abloese += abloese / 20;
    EXPECT_EQ(Lies_U32(satz + TM_GEBOT_ABLOESE + 4), abloese) << "five raises";
    EXPECT_EQ(Lies_U32(satz + TM_GEBOT_ABLOESE), 3000000u) << "the first bidder raised nothing";
}

// The screen as the market's day meets it: a human seller's auction ends,
// the screen opens, the seller picks the second bidder, whose fee he books and
// whose club gets the player.
// The club whose squad holds the player; -1 when none does, -2 when two do.
int Verein_Von(int spieler)
{
    int verein = -1;
    for (int x = 0; x < ERSTER_TRANSFER_PLATZ; x++)
        if ((Kader_Tabelle[x] & KADER_SPIELER_MASKE) == spieler) verein = verein == -1 ? Get_Verein_Von_Platz(x) : -2;
    return verein;
}

// The seller's press cases on a bid, the hand going on to the other: a left
// press chooses the bid it was made on, never the other; a right press while
// nobody is chosen sells to nobody.
class Auktion_Druck : public Auktion_Schirm_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Auktion_Druck, The_Seller_Chooses_The_Bid_He_Pressed)
{
    const Druck_Fall& f = GetParam();
    Schreib_U16(satz + TM_VERKAEUFER, VEREIN | 0x8000);
    Schreib_U32(satz + TM_FORDERUNG, uint32_t(wert));
    Gebot(0, 10, 40000, uint32_t(wert) * 3, 24);
    Gebot(1, 11, 40000, uint32_t(wert) * 2, 24);
    const uint64_t t = f.skript(Host_Time_Us() + 1000000, AUKTION_SLOTS[1].ziel_x + 10, AUKTION_SLOTS[1].ziel_y + 10,
                                AUKTION_SLOTS[0].ziel_x + 10, AUKTION_SLOTS[0].ziel_y + 10);
    Klick_Bei(t + 20000000, 600, 20);
    Waechter(t + 60000000);
    EXPECT_EQ(Show_Transferentscheidung(satz, SPIELER, 0, 1, 1), f.knopf == 1 ? 1 : 255);
    EXPECT_EQ(Auto_Klick, 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Auktion_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Auktion_Schirm_Test, The_Market_Day_Lets_A_Human_Seller_Choose_His_Buyer)
{
    Manager_Aktuell = 0;
    Manager[0].Kontostand = 1000000;
    ASSERT_EQ(Verein_Von(SPIELER), VEREIN);
    Schreib_U16(satz + TM_VERKAEUFER, VEREIN | 0x8000);
    Schreib_U32(satz + TM_FORDERUNG, uint32_t(wert));
    satz[TM_TAGE] = 1;
    // the first bid is the better one: the market's leader
    Gebot(0, 10, 40000, uint32_t(wert) * 3, 24);
    Gebot(1, 11, 40000, uint32_t(wert) * 2, 24);
    const uint64_t t0 = Host_Time_Us();
    uint64_t t = Auf_Slot(t0 + 1000000, 1);
    t = Klick_Bei(t + 20000000, 600, 20);
    Klick_Bei(t + 1000000, 320, 240);  // "Der Transfer ist perfekt!"
    Waechter(t + 30000000);
    Handle_Transfermarkt_Tag(1);
    EXPECT_EQ(Auto_Klick, 0);
    EXPECT_TRUE(Auktion_Zustand.verkaeufer) << "the auction screen opened in the seller's mode";
    EXPECT_EQ(Auktion_Zustand.gewinner, 1);
    EXPECT_EQ(Verein_Von(SPIELER), 11) << "the chosen bidder's club has him";
    EXPECT_EQ(Manager[0].Kontostand, 1000000 + wert * 2) << "the chosen fee is booked";
}

// A human bidder whose bid leads: the screen runs the gauge to him and his
// club gets the player.
TEST_F(Auktion_Schirm_Test, The_Market_Day_Runs_The_Gauge_To_A_Leading_Human_Bidder)
{
    Manager_Aktuell = 0;
    Manager[0].Kontostand = 50000000;
    const int verkaeufer = 12, spieler = 12 * 20 + 3;
    ASSERT_EQ(Verein_Von(spieler), verkaeufer);
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ] = uint16_t(spieler);
    int32_t w = 0, g = 0;
    Calc_Spielerwert(ERSTER_TRANSFER_PLATZ, 0, 100, &w, &g, 1, 0);
    Schreib_U16(satz + TM_VERKAEUFER, verkaeufer);
    Schreib_U32(satz + TM_FORDERUNG, uint32_t(w));
    Schreib_U32(satz + TM_GEHALT, uint32_t(g));
    satz[TM_TAGE] = 1;
    Gebot(0, VEREIN, uint32_t(g) * 3, uint32_t(w) * 3, 24);
    const uint64_t t = Klick_Bei(Host_Time_Us() + 20000000, 600, 20);
    Klick_Bei(t + 1000000, 320, 240);  // the news of the deal
    Waechter(t + 30000000);
    Handle_Transfermarkt_Tag(1);
    EXPECT_EQ(Auto_Klick, 0);
    EXPECT_FALSE(Auktion_Zustand.verkaeufer);
    EXPECT_EQ(Auktion_Zustand.zaehler, AUKTION_SCHRITTE) << "the gauge ran its course";
    EXPECT_EQ(Auktion_Zustand.gewinner, 0);
    EXPECT_EQ(Verein_Von(spieler), VEREIN);
}

// An unattended run plays the gauge: the seller clicks the leading bid, a
// bidder watches; each time the gauge runs its course to the leader.
TEST_F(Auktion_Schirm_Test, An_Unattended_Run_Plays_The_Gauge_To_The_Leading_Bid)
{
    Schreib_U16(satz + TM_VERKAEUFER, VEREIN | 0x8000);
    Gebot(0, 10, 30000, uint32_t(wert) * 2, 24);
    Gebot(1, 11, 25000, uint32_t(wert), 12);
    Auto_Klick = 1;
    for (int verkaeufer : {1, 0}) {
        const int fuehrend = verkaeufer;
        EXPECT_EQ(Show_Transferentscheidung(satz, SPIELER, fuehrend, verkaeufer, 1), fuehrend) << verkaeufer;
        EXPECT_EQ(Auktion_Zustand.zaehler, AUKTION_SCHRITTE) << "the gauge ran its course, seller " << verkaeufer;
    }
    Auto_Klick = 0;
}

}  // namespace
