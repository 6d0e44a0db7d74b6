#include "business/transfermarkt.h"

#include "business/assistent_transfer.h"
#include "business/leihe.h"
#include "business/spielerwert.h"
#include "support/angebot_welt.h"
#include "support/ein_mensch.h"
#include "support/saisonwechsel_welt.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/leihliste.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"

namespace {

constexpr int MARKT_SPIELER = ERSTER_RESERVE_SPIELER;  // the listed player, free
constexpr int FUELLER = 1;                       // stands in every full squad

// Every league club's squad full (a German club 22 players, a foreign one
// 16), so that none of them buys; the clubs the test looks at are filled anew.
void Alle_Kader_Voll()
{
    for (int c = 0; c < LIGA_VEREINE; c++) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(c, &erster, &anzahl);
        const int n = c < LIGA_VEREINE_DEUTSCH ? 22 : 16;
        for (int i = 0; i < anzahl; i++) Kader_Tabelle[erster + i] = i < n ? FUELLER : KADER_LEER;
    }
}

// The club's squad: n strong players, the first `fremd` of them from a
// country outside the five league countries, the others of `land`; the
// positions run keeper, defence, midfield, attack in turn.
void Kader(int verein, int n, int land, int fremd, int erste_id = 1000)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++) {
        const int s = erste_id + i;
        Kader_Tabelle[erster + i] = i < n ? uint16_t(s | (i < 11 ? KADER_ELF : 0)) : KADER_LEER;
        Spieler_Wort_A[s] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 95), A_FAEHIGKEIT_2, 95);
        Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, uint32_t(i % 4));
        Set_Spieler_Land(s, i < fremd ? 33 : land);
    }
}

// A player on public place i, listed by the seller (0xFFF a free player),
// with the asking values and d days left; no listing percent.
uint8_t* Markt_Platz(int i, int spieler, int verkaeufer, uint32_t forderung, uint32_t gehalt, int tage)
{
    return angebot_welt::Platz(i, spieler, verkaeufer, forderung, gehalt, tage, 0);
}

void Gebot(uint8_t* satz, int k, int verein, int32_t abloese, int32_t gehalt, uint8_t monate)
{
    Schreib_U16(satz + TM_BIETER + 2 * k, uint32_t(verein));
    Schreib_U32(satz + TM_GEBOT_ABLOESE + 4 * k, uint32_t(abloese));
    Schreib_U32(satz + TM_GEBOT_GEHALT + 4 * k, uint32_t(gehalt));
    satz[TM_GEBOT_MONATE + k] = monate;
}

int Markt_Im_Kader(int verein, int spieler)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++)
        if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) == spieler) return i;
    return -1;
}

// The news items posted since the table was emptied, as recipient masks.
std::vector<uint32_t> News_Empfaenger()
{
    std::vector<uint32_t> r;
    for (const News_Eintrag& n : News_Tabelle)
        if (n.Empfaenger) r.push_back(n.Empfaenger);
    return r;
}

class Transfermarkt_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Init_Zufall(4711);
        Spieler_Wort_A[MARKT_SPIELER] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 95), A_FAEHIGKEIT_2, 95);
        Alle_Kader_Voll();
        ASSERT_TRUE(angebot_welt::Texte_Mit_Nummern());
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }

    // The first bidder for the free player of `land` after one bid.
    static int Bieter(int land)
    {
        Set_Spieler_Land(MARKT_SPIELER, land);
        uint8_t* satz = Markt_Platz(0, MARKT_SPIELER, KEIN_VEREIN, 100000, 10000, 5);
        Handle_Assistent_Transfer(ERSTER_TRANSFER_PLATZ, satz, 0, -1);
        return Get_Transfer_Gebot(satz, 0).verein;
    }
};

// In a bid for a place (the strict pass) a club takes a player of another
// country only with two below its country's limit of such players: 4 at a
// German club, 3 at a foreign one; players it has lent out count too.
TEST_F(Transfermarkt_Test, A_Club_With_Too_Many_Players_From_Elsewhere_Bids_Only_For_Its_Own)
{
    constexpr int SPANIEN = 126;  // a club of the fourth foreign league
    constexpr int DEUTSCH = 10;
    const struct Fall {
        int verein, land, fremd, verliehen, spieler_land;
        bool bietet;
    } faelle[] = {
        {SPANIEN, 4, 3, 0, 33, true},   // three from elsewhere: still room
        {SPANIEN, 4, 4, 0, 33, false},  // four: no further one
        {SPANIEN, 4, 4, 0, 4, true},    // a home player is always welcome
        {SPANIEN, 4, 3, 1, 33, false},  // the lent-out player counts
        {SPANIEN, 4, 3, 0, 0, true},    // a German at a Spanish club is from elsewhere: the fourth
        {SPANIEN, 4, 4, 0, 0, false},
        {DEUTSCH, 0, 4, 0, 33, true},
        {DEUTSCH, 0, 5, 0, 33, false},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Kader(f.verein, f.verein < LIGA_VEREINE_DEUTSCH ? 18 : 12, f.land, f.fremd);
        if (f.verliehen) {
            const int s = 2000;
            Set_Spieler_Land(s, 33);
            Leihliste[7] = Put_Feld(Put_Feld(Put_Feld(0, LEIHE_SPIELER, s), LEIHE_BESITZER, uint32_t(f.verein)), LEIHE_LEIHER, 3);
        }
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(f.verein, &erster, &anzahl);
        EXPECT_EQ(Count_Auslaender(f.verein, erster, anzahl, f.land), f.fremd + f.verliehen);
        EXPECT_EQ(Bieter(f.spieler_land), f.bietet ? f.verein : -1)
            << f.verein << " with " << f.fremd << "+" << f.verliehen << " from elsewhere, player of country "
            << f.spieler_land;
        TearDown();
    }
}

// The asking values of a bid and its shares.
TEST_F(Transfermarkt_Test, A_Bid_Is_Measured_Against_The_Asking_Values_Of_Its_Kind)
{
    uint8_t* satz = Markt_Platz(0, MARKT_SPIELER, KEIN_VEREIN, 1234567, 10000, 5);
    const struct Fall {
        int k;
        uint8_t monate;
        uint32_t abloese, gehalt;
    } faelle[] = {
        {-1, 0, 1230000, 12000},           // a plain transfer: 20 % on the salary
        {0, 12, 1230000, 10000},           // one year asks the salary as it stands
        {0, 36, 1230000, 14000},           // each year beyond the first adds 20 %
        {0, TM_LEIHE | 12, 307500, 10000}, // a loan: a quarter of the fee, the salary as for its months
        {0, TM_LEIHE | 24, 307500, 12000},
    };
    for (const Fall& f : faelle) {
        if (f.k >= 0) satz[TM_GEBOT_MONATE + f.k] = f.monate;
        uint32_t abloese = 0, gehalt = 0;
        Get_Gebot_Forderung(satz, &abloese, &gehalt, f.k);
        EXPECT_EQ(abloese, f.abloese) << int(f.monate);
        EXPECT_EQ(gehalt, f.gehalt) << int(f.monate);
    }

    // shares: the fee must reach a random 90-100 %, the salary the place's minimum
    Gebot(satz, 0, 5, 1230000, 10000, 12);
    uint32_t f = 0, s = 0;
    Calc_Gebot_Prozent(ERSTER_TRANSFER_PLATZ, satz, 0, &f, &s);
    EXPECT_EQ(f, 100u);
    EXPECT_EQ(s, 100u);
    Gebot(satz, 0, 5, 1230000 * 89 / 100, 10000 * 89 / 100, 12);
    Calc_Gebot_Prozent(ERSTER_TRANSFER_PLATZ, satz, 0, &f, &s);
    EXPECT_EQ(f, 0u) << "below 90 % of the fee always fails";
    EXPECT_EQ(s, 0u) << "below the minimum salary percentage of 90";
    // a loan bid's fee is measured against a quarter of the asking fee
    Gebot(satz, 0, 5, 307500, 10000, TM_LEIHE | 12);
    Calc_Gebot_Prozent(ERSTER_TRANSFER_PLATZ, satz, 0, &f, &s);
    EXPECT_EQ(f, 100u);
    // a human club's promised bonuses count on top of its salary; a computer
    // club's bonus bytes count for nothing
    Gebot(satz, 0, 5, 1230000, 10000 * 80 / 100, 12);
    std::memset(satz + TM_GEBOT_BONI, 100, 3);  // goals, results, appearances at 100 %
    const int alt_verein = Manager[0].Verein;
    const int alt_anzahl = Manager_Anzahl;
    Ein_Mensch(9, Mensch_Flagge::Lassen);
    Calc_Gebot_Prozent(ERSTER_TRANSFER_PLATZ, satz, 0, &f, &s);
    EXPECT_EQ(s, 0u) << "a computer club's 80 % stays below the minimum";
    Manager[0].Verein = 5;
    Calc_Gebot_Prozent(ERSTER_TRANSFER_PLATZ, satz, 0, &f, &s);
    EXPECT_GT(s, 90u) << "the bonuses lift the human club's bid over the minimum";
    Manager[0].Verein = uint16_t(alt_verein);
    Manager_Anzahl = alt_anzahl;
    std::memset(satz + TM_GEBOT_BONI, 0, 7);

    // asking values of 0 are met by any bid
    Schreib_U32(satz + TM_FORDERUNG, 0);
    Schreib_U32(satz + TM_GEHALT, 0);
    Gebot(satz, 0, 5, 0, 0, 12);
    Calc_Gebot_Prozent(ERSTER_TRANSFER_PLATZ, satz, 0, &f, &s);
    EXPECT_EQ(f, 100u);
    EXPECT_EQ(s, 100u);
}

// Auctions that end without a buyer.
TEST_F(Transfermarkt_Test, An_Auction_Without_A_Buyer_Frees_Its_Place)
{
    // a days byte outside 1-9 is freed undecided
    Markt_Platz(0, MARKT_SPIELER, KEIN_VEREIN, 100000, 10000, 10);
    Gebot(Transfermarkt_Plaetze[0], 0, 5, 100000, 10000, 12);
    Handle_Transfermarkt_Tag(0);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ], KADER_LEER);
    EXPECT_EQ(Get_Transfer_Gebot(Transfermarkt_Plaetze[0], 0).verein, -1);

    // four computer bidders whose squads are all full: silent among computer
    // clubs, "Transfer geplatzt!" when a human club takes part
    for (const bool mensch : {false, true}) {
        SetUp();
        News_Reset();
        const int verkaeufer = 20;
        Kader(verkaeufer, 20, 0, 0);
        if (mensch) {
            Ein_Mensch(verkaeufer);
        }
        uint8_t* satz = Markt_Platz(0, 1000, verkaeufer | (mensch ? 0x8000 : 0), 100000, 10000, 1);
        for (int k = 0; k < 4; k++) {
            Kader(30 + k, 23, 0, 0, 1100 + 30 * k);
            Gebot(satz, k, 30 + k, 200000, 20000, 12);
        }
        Handle_Transfermarkt_Tag(0);
        EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ], KADER_LEER) << mensch;
        EXPECT_EQ(Markt_Im_Kader(verkaeufer, 1000), 0) << "he stays";
        const std::vector<uint32_t> news = News_Empfaenger();
        if (mensch) {
            ASSERT_EQ(news.size(), 1u);
            EXPECT_EQ(news[0] & 1u, 1u) << "the seller hears of it";
        } else {
            EXPECT_TRUE(news.empty());
        }
        TearDown();
    }
}

// A computer club's winning bid moves the player; the seller's money and squad
// follow, the place is freed.
TEST_F(Transfermarkt_Test, The_Best_Bid_Wins_And_The_Player_Moves)
{
    const int verkaeufer = 20, kaeufer = 31, schwach = 32;
    Kader(verkaeufer, 20, 0, 0);
    Kader(kaeufer, 16, 0, 0, 1100);
    Kader(schwach, 16, 0, 0, 1130);
    Ein_Mensch(verkaeufer);
    Manager[0].Kontostand = 1000000;
    Kaderplatz_Tabelle[0][5].Gehalt = 1000;
    Kaderplatz_Tabelle[0][5].Vertrag = 12;
    const int spieler = 1005;
    uint8_t* satz = Markt_Platz(0, spieler, verkaeufer | 0x8000, 500000, 10000, 1);
    Gebot(satz, 0, schwach, 400000, 20000, 12);  // below the fee asked: fails
    Gebot(satz, 1, kaeufer, 600000, 20000, 24);
    Handle_Transfermarkt_Tag(1);
    EXPECT_GE(Markt_Im_Kader(kaeufer, spieler), 0);
    EXPECT_LT(Markt_Im_Kader(verkaeufer, spieler), 0);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ], KADER_LEER);
    EXPECT_EQ(Manager[0].Kontostand, 1600000);
    EXPECT_EQ(Manager[0].Transfer_Netto, -600000);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN], 600000);
    EXPECT_EQ(Get_Feld(Spieler_Wort_D[spieler], D_VERTRAG), 24u);
}

// A manager may offer one of his players three times; the count of offers
// and the player's games are counters of their own, so a player with many
// games can be listed and a listing adds no game. A listing is told.
TEST_F(Transfermarkt_Test, A_Player_Is_Offered_At_Most_Three_Times_Whatever_His_Games)
{
    const struct Fall {
        const char* name;
        uint16_t spiele;
        uint8_t angeboten;
        bool gelistet;
    } faelle[] = {
        {"new to the club", 0, 0, true},
        {"three games", 3, 0, true},
        {"forty games", 40, 0, true},
        {"offered twice", 40, 2, true},
        {"offered three times", 0, 3, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        const int verein = 20;
        Kader(verein, 20, 0, 0);
        for (int p = 0; p < TRANSFERMARKT_OEFFENTLICH; p++) Kader_Tabelle[ERSTER_TRANSFER_PLATZ + p] = KADER_LEER;
        Ein_Mensch(verein);
        Kaderplatz& k = Kaderplatz_Tabelle[0][4];
        k = Kaderplatz{};
        k.Vertrag = 12;
        k.Spiele = f.spiele;
        k.Angeboten = f.angeboten;
        Check_Transfermarkt_Angebot(4, 24 * verein);
        EXPECT_EQ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ] & KADER_SPIELER_MASKE) == 1004, f.gelistet);
        EXPECT_EQ(k.Spiele, f.spiele) << "a listing is no game";
        EXPECT_EQ(k.Angeboten, f.angeboten + (f.gelistet ? 1 : 0));
        const bool abgewiesen = !Requester_Aufrufe().empty() && Requester_Aufrufe().back().text == Get_Text(1161);
        EXPECT_EQ(abgewiesen, !f.gelistet);
        // the seller is told the player is listed, after the player's name
        const std::string gelistet = Get_Text(1167);
        const bool gesagt = !Requester_Aufrufe().empty() && Requester_Aufrufe().back().text.size() >= gelistet.size() &&
                            Requester_Aufrufe().back().text.compare(Requester_Aufrufe().back().text.size() - gelistet.size(),
                                                                    gelistet.size(), gelistet) == 0;
        EXPECT_EQ(gesagt, f.gelistet);
        TearDown();
    }
}

// Manager 0's club sells a player to a computer club; both squads as the
// loan tests need them.
void Leihe_Verkaeufer_Mensch(int verkaeufer, int kaeufer)
{
    Kader(verkaeufer, 17, 0, 0);
    Kader(kaeufer, 16, 0, 0, 1100);
    Ein_Mensch(verkaeufer);
}

// A human seller with three players out on loan cannot accept a loan bid:
// with only loan bids the deal ends.
TEST_F(Transfermarkt_Test, A_Seller_With_Three_Players_On_Loan_Cannot_Give_A_Fourth)
{
    const int verkaeufer = 20, kaeufer = 31;
    Leihe_Verkaeufer_Mensch(verkaeufer, kaeufer);
    for (int i = 0; i < 3; i++)
        Leihliste[i] = Put_Feld(Put_Feld(Put_Feld(0, LEIHE_SPIELER, uint32_t(2000 + i)), LEIHE_BESITZER, verkaeufer),
                                LEIHE_LEIHER, 40);
    uint8_t* satz = Markt_Platz(0, 1005, verkaeufer | 0x8000, 500000, 10000, 1);
    Gebot(satz, 0, kaeufer, 600000, 20000, TM_LEIHE | 12);
    EXPECT_EQ(Make_Transfer_Zuschlag(0, 1005, satz, 0, kaeufer, 1, 0, 0, 1, 0), 0);
    EXPECT_EQ(Markt_Im_Kader(verkaeufer, 1005), 5);
    ASSERT_STRNE(Get_Text(864), "");
    bool hinweis = false;
    for (const Requester_Aufruf& r : Requester_Aufrufe()) hinweis |= r.text == Get_Text(864);
    EXPECT_TRUE(hinweis);

    // with one player fewer on loan he may
    SetUp();
    Leihe_Verkaeufer_Mensch(verkaeufer, kaeufer);
    satz = Markt_Platz(0, 1005, verkaeufer | 0x8000, 500000, 10000, 1);
    Gebot(satz, 0, kaeufer, 600000, 20000, TM_LEIHE | 12);
    EXPECT_EQ(Make_Transfer_Zuschlag(0, 1005, satz, 0, kaeufer, 1, 0, 0, 1, 0), 1);
    EXPECT_GE(Markt_Im_Kader(kaeufer, 1005), 0);
    EXPECT_EQ(Leihgaben_Spieler[0], 1005) << "the human club keeps his place record";
}

// With all 200 loan entries taken a loan cannot be made: the deal fails after
// the fee was booked, and the booking is taken back without a trace.
TEST_F(Transfermarkt_Test, A_Loan_With_The_Loan_List_Full_Is_Booked_Back)
{
    const int verkaeufer = 20, kaeufer = 31;
    Leihe_Verkaeufer_Mensch(verkaeufer, kaeufer);
    Manager_Satz& mg = Manager[0];
    mg.Kontostand = 1000000;
    mg.Transfer_Netto = 5000;
    mg.Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN] = 7000;
    // other clubs' loans fill the list
    for (int i = 0; i < LEIHEN_ANZAHL; i++)
        Leihliste[i] = Put_Feld(Put_Feld(Put_Feld(0, LEIHE_SPIELER, uint32_t(2000 + i)), LEIHE_BESITZER, 50), LEIHE_LEIHER, 60);
    uint8_t* satz = Markt_Platz(0, 1005, verkaeufer | 0x8000, 500000, 10000, 1);
    Gebot(satz, 0, kaeufer, 600000, 20000, TM_LEIHE | 12);
    int gebucht = 0;
    static int* zaehler = nullptr;
    zaehler = &gebucht;
    Book_Geld_Beobachter = [](int, int32_t) { ++*zaehler; };
    EXPECT_EQ(Make_Transfer_Zuschlag(0, 1005, satz, 0, kaeufer, 1, 0, 0, 1, 0), 0);
    Book_Geld_Beobachter = nullptr;
    EXPECT_EQ(gebucht, 2) << "the fee was booked and booked back";
    EXPECT_EQ(Markt_Im_Kader(verkaeufer, 1005), 5);
    EXPECT_EQ(Markt_Im_Kader(kaeufer, 1005), -1);
    EXPECT_EQ(mg.Kontostand, 1000000);
    EXPECT_EQ(mg.Transfer_Netto, 5000);
    EXPECT_EQ(mg.Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN], 7000);
    EXPECT_EQ(Find_Leihspieler(1005), -1);
    for (uint16_t g : Leihgaben_Spieler) EXPECT_NE(g & KADER_SPIELER_MASKE, 1005) << "no place record kept";
}

// The transfer sponsor pays his share of a purchase once.
TEST_F(Transfermarkt_Test, The_Transfer_Sponsor_Pays_His_Share_Once)
{
    Manager_Anzahl = 1;
    Manager[0].Kontostand = 1000000;
    Manager[0].Liga = 0;
    // any position (limit class 7), share class 2: 50 %
    Manager[0].Ereignis[0] = uint8_t(7 << 2 | 2 << 5);
    ASSERT_EQ(Pay_Abloese(0, -1, 400000, 2), 1);
    EXPECT_EQ(Manager[0].Kontostand, 800000);
    EXPECT_EQ(Manager[0].Transfer_Netto, 200000);
    EXPECT_EQ(Manager[0].Ereignis[0], 0) << "used up";
    ASSERT_EQ(Pay_Abloese(0, -1, 400000, 2), 1);
    EXPECT_EQ(Manager[0].Kontostand, 400000);

    // a sponsor for keepers only pays nothing for a forward, and stays
    Manager[0].Ereignis[0] = uint8_t(0 | 1 << 2 | 2 << 5);
    ASSERT_EQ(Pay_Abloese(0, -1, 100000, 3), 1);
    EXPECT_EQ(Manager[0].Kontostand, 300000);
    EXPECT_NE(Manager[0].Ereignis[0], 0);
    // a buyer who cannot pay is refused and loses nothing
    EXPECT_EQ(Pay_Abloese(0, -1, 5000000, 3), 0);
    EXPECT_EQ(Manager[0].Kontostand, 300000);
}

// Every failure of the transfer leaves money, lines, net spending, squads
// and places as they were.
TEST_F(Transfermarkt_Test, A_Failed_Transfer_Leaves_Everything_As_It_Was)
{
    const int verkaeufer = 20, kaeufer = 21;
    enum Grund { LEIHE, KEIN_SATZ, VOLL_COMPUTER, VOLL_MENSCH, LEIHGABEN, LEIHLISTE };
    const struct Fall {
        Grund grund;
        bool hinweis_819;
    } faelle[] = {
        {LEIHE, false}, {KEIN_SATZ, false}, {VOLL_COMPUTER, true}, {VOLL_MENSCH, false}, {LEIHGABEN, false},
        {LEIHLISTE, false},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Manager_Anzahl = 2;
        Kader(verkaeufer, 18, 0, 0);
        Kader(kaeufer, f.grund == VOLL_COMPUTER || f.grund == VOLL_MENSCH ? 24 : 16, 0, 0, 1100);
        Vereins_Flags[verkaeufer] |= F_MENSCH;
        Manager[0].Verein = verkaeufer;
        Manager[0].Kontostand = 100000;
        if (f.grund != VOLL_COMPUTER) {
            Vereins_Flags[kaeufer] |= F_MENSCH;
            Manager[1].Verein = kaeufer;
        }
        Manager[1].Kontostand = 900000;
        uint8_t* satz = Markt_Platz(0, 1005, verkaeufer | 0x8000, 500000, 10000, 1);
        Gebot(satz, 0, kaeufer, 600000, 20000, f.grund == LEIHGABEN || f.grund == LEIHLISTE ? TM_LEIHE | 12 : 12);
        if (f.grund == LEIHE) Leihliste[3] = Put_Feld(Put_Feld(0, LEIHE_SPIELER, 1005), LEIHE_BESITZER, verkaeufer);
        if (f.grund == LEIHGABEN)
            for (int i = 0; i < LEIHGABEN_ANZAHL; i++) Leihgaben_Spieler[i] = uint16_t(2100 + i);
        if (f.grund == LEIHLISTE) {
            for (int i = 0; i < LEIHEN_ANZAHL; i++) ASSERT_EQ(Add_Leihspieler(2000 + i, 40, 41, 6), 1);
        }
        const std::vector<uint16_t> kader(Kader_Tabelle, Kader_Tabelle + KADER_TABELLE_GROESSE);
        const Manager_Satz vorher[2] = {Manager[0], Manager[1]};

        ASSERT_EQ(Pay_Abloese(f.grund == VOLL_COMPUTER ? -1 : 1, 0, 600000, 2), 1);
        EXPECT_EQ(Make_Transfer(verkaeufer, ERSTER_TRANSFER_PLATZ, kaeufer, f.grund == KEIN_SATZ ? nullptr : satz, 0), 0)
            << f.grund;
        for (int m = 0; m < 2; m++) {
            EXPECT_EQ(Manager[m].Kontostand, vorher[m].Kontostand) << f.grund << " " << m;
            EXPECT_EQ(Manager[m].Transfer_Netto, vorher[m].Transfer_Netto) << f.grund << " " << m;
            EXPECT_EQ(Manager[m].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN],
                      vorher[m].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN]);
            EXPECT_EQ(Manager[m].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN],
                      vorher[m].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN]);
        }
        EXPECT_TRUE(std::equal(kader.begin(), kader.end(), Kader_Tabelle)) << f.grund;
        EXPECT_EQ(Abloese_Buchung.zahler, -1);
        ASSERT_STRNE(Get_Text(819), "");
        bool hinweis = false;
        for (const Requester_Aufruf& r : Requester_Aufrufe()) hinweis |= r.text == Get_Text(819);
        EXPECT_EQ(hinweis, f.hinweis_819) << f.grund;
        TearDown();
    }
}

}  // namespace

namespace {

// A human manager's assistant bids when he lets it buy, and only with the
// money he may use: the balance, and the credit line only when allowed.
TEST_F(Transfermarkt_Test, The_Assistant_Bids_With_The_Money_It_May_Use)
{
    constexpr int MENSCH = 10;
    const struct Fall {
        bool kauft, kredit;
        int32_t konto;
        bool bietet;
    } faelle[] = {
        {false, false, 10000000, false},  // the assistant may not buy
        {true, false, 10000000, true},
        {true, false, 0, false},          // no money on the balance
        {true, true, 0, true},            // the credit line covers it
    };
    for (const Fall& f : faelle) {
        SetUp();
        News_Reset();
        Kader(MENSCH, 18, 0, 0);
        Ein_Mensch(MENSCH);
        Manager[0].Kontostand = f.konto;
        Manager[0].Kreditlinie = 10000000;
        Manager[0].Automatik_Einstellungen[AUTOMATIK_TRANSFER] = f.kauft;
        Manager[0].Automatik_Einstellungen[AUTOMATIK_TRANSFER_KREDIT] = f.kredit;
        EXPECT_EQ(Bieter(0), f.bietet ? MENSCH : -1) << f.kauft << f.kredit << f.konto;
        // the bid he placed is reported as "Kauf vorbereitet!"
        EXPECT_EQ(News_Empfaenger().size(), f.bietet ? 1u : 0u);
        TearDown();
    }
}

}  // namespace

namespace {

// A human manager's bid is decided on the market day alike for a club-less
// player and for a computer club's: the player joins the buyer, who pays the
// fee (to nobody for the club-less one) and is told the deal is done.
TEST_F(Transfermarkt_Test, A_Human_Bid_For_A_Club_Less_Or_A_Clubs_Player_Is_Decided_On_Market_Day)
{
    const struct Fall {
        const char* name;
        int verkaeufer;  // KEIN_VEREIN: club-less
    } faelle[] = {{"club-less", KEIN_VEREIN}, {"a computer club's", 20}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        const int kaeufer = 31;
        Kader(kaeufer, 16, 0, 0, 1100);
        int spieler = MARKT_SPIELER;
        if (f.verkaeufer != KEIN_VEREIN) {
            Kader(f.verkaeufer, 20, 0, 0);
            spieler = 1005;
        }
        Ein_Mensch(kaeufer);
        Manager[0].Kontostand = 1000000;
        uint8_t* satz = Markt_Platz(0, spieler, f.verkaeufer, 500000, 10000, 2);
        Gebot(satz, 0, kaeufer, 600000, 20000, 24);
        // the day before: the bidder is warned, nothing is decided
        Handle_Transfermarkt_Tag(0);
        EXPECT_EQ(satz[TM_TAGE], 1);
        ASSERT_FALSE(Requester_Aufrufe().empty());
        EXPECT_NE(Requester_Aufrufe().back().text.find(Get_Text(855)), std::string::npos);
        EXPECT_LT(Markt_Im_Kader(kaeufer, spieler), 0);
        // the market day
        Handle_Transfermarkt_Tag(0);
        EXPECT_GE(Markt_Im_Kader(kaeufer, spieler), 0) << "he joined the buyer";
        if (f.verkaeufer != KEIN_VEREIN) {
            EXPECT_LT(Markt_Im_Kader(f.verkaeufer, spieler), 0);
        }
        EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ], KADER_LEER) << "the place is free";
        EXPECT_EQ(Manager[0].Kontostand, 1000000 - 600000) << "the buyer paid the fee";
        EXPECT_EQ(Requester_Aufrufe().back().text, Get_Text(870));
        EXPECT_EQ(Get_Feld(Spieler_Wort_D[spieler], D_VERTRAG), 24u);
        TearDown();
    }
}

}  // namespace
