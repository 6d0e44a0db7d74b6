/*
 * Runs the player menu against world tables it fills itself and checks the transfer list,
 * poaching, the search page, the scout, expiring contracts and the menu loop. The tables, button
 * states and page number are globals, so the base fixture empties and refills them before a test
 * and resets the hooks afterwards. Rule tests call one function and read the globals and the
 * recorded requester calls. Loop tests queue mouse and key events with host times first and then
 * enter the menu, which returns only once one of those events leaves it. The press tests at the
 * end run a shared set of press cases over icons, cells and buttons.
 */
#include "screens/squad/menu_spieler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "business/angebot.h"
#include "business/ereignisse.h"
#include "business/suchprofil.h"
#include "business/transfermarkt.h"
#include "business/vertraege.h"
#include "gfx/maus.h"
#include "screens/office/schnellsprung.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/suchen.h"
#include "screens/squad/transfermarkt_seite.h"
#include "support/druck_runden.h"
#include "ui/fbutton.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/test_kader.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "ui/ftasten.h"
#include "ui/requester.h"
#include "world/datum.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/umwerben.h"
#include "world/weltdaten.h"

namespace {

// Club 5 belongs to the manager under test. Club 9 is the other side, as seller on the market and
// as the club whose players are poached.
constexpr int SPIELER_MENU_VEREIN = 5, SPIELER_MENU_ANDERER = 9;
// The added 24 moves the click from the icon's corner to a point inside it, as with the
// FBUTTON_PLATZ clicks further down.
constexpr int SPIELER_MENU_X = 576 + 24, SPIELER_MENU_Y = 416 + 24;

// A market player of the group with both skills and the form at `staerke`.
void Markt_Spieler(int platz, int spieler, int gruppe, int staerke, int verkaeufer)
{
    // The market places are entries of the same table that holds the squads, starting at
    // ERSTER_TRANSFER_PLATZ. The index platz ties such an entry to its record in
    // Transfermarkt_Plaetze, so both have to be written for one offer.
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + platz] = uint16_t(spieler);
    // Only the two skills take staerke; the form is 50 for each market player. Whatever order the
    // list gives within a group therefore comes from the skills. The word is built up from 0,
    // which leaves its other fields at zero.
    Spieler_Wort_A[spieler] = Put_Feld(Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, uint32_t(staerke)), A_FAEHIGKEIT_2,
                                                uint32_t(staerke)),
                                       A_FORM, 50);
    Spieler_Wort_B[spieler] = Put_Feld(Put_Feld(0, B_POSITION, uint32_t(gruppe)), B_ALTER, 8);
    std::memset(Transfermarkt_Plaetze[platz], 0, TRANSFERMARKT_GROESSE);
    // KADER_LEER as the seller makes him a free player, and the manager's own club number makes
    // him one of the manager's own offers.
    Schreib_U16(Transfermarkt_Plaetze[platz] + TM_VERKAEUFER, uint32_t(verkaeufer));
    Transfermarkt_Plaetze[platz][TM_PROZENT] = 100;
}

// The Spieler menu of manager 0 with club 5 and a squad of sixteen, an empty
// market, a transfer filter that lets every age and strength through.
class Menu_Spieler_Test : public Ui_Spiel {
protected:
    // The world data must be allocated before any table is written. If that assertion fails, SetUp
    // stops there and GoogleTest skips the test body but still runs TearDown.
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        // This empties the squads and the market places alike, so a list later holds only what the
        // test itself puts in. It has to come before Test_Kader, which fills club 5 again.
        for (int i = 0; i < KADER_TABELLE_GROESSE; i++) Kader_Tabelle[i] = KADER_LEER;
        Ein_Mensch(SPIELER_MENU_VEREIN);
        Manager[0].Kontostand = 10000000;
        // -1 marks a free place among the poaching targets; the poaching tests count these to see
        // whether a player was recorded.
        std::fill(std::begin(Manager[0].Abwerbe_Ziele), std::end(Manager[0].Abwerbe_Ziele), int16_t(-1));
        // The cleared bytes give both ranges a lower end of 0, so with these upper ends they run
        // 0..31 and 0..99. The position bytes stay 0 too, and with no group chosen the list does
        // not filter by group: the rebuild test gets its midfielders without choosing any.
        for (uint8_t* p : Manager[0].Suchprofil) {
            std::memset(p, 0, 26);
            p[SP_ALTER_MAX] = 31;
            p[SP_STAERKE_MAX] = 99;
        }
        // The squad rows hold consecutive players from 100 on, so row 2 is player 102, the number
        // the marking test expects.
        Test_Kader(SPIELER_MENU_VEREIN, 100, 50, 50);
        Call_LigaStaerkenTabelle_Beobachter = nullptr;
        // the notices close at once; the loop tests click instead
        Auto_Klick = 1;
    }
    // The click switch and the observer are globals that outlive the fixture; left set, they would
    // act in the next test. The market, picture and buffer memory is released before the base
    // fixture is torn down.
    void TearDown() override
    {
        Auto_Klick = 0;
        Call_LigaStaerkenTabelle_Beobachter = nullptr;
        DeInit_Transfermarkt();
        Free_Such_Bilder();
        Free_Transfer_Puffer();
        Ui_Spiel::TearDown();
    }
    // The entries are market places (the platz of Markt_Spieler), not player numbers, and only the
    // first Transfer_Anzahl of them count.
    std::vector<int> Liste() const { return {Transfer_Liste, Transfer_Liste + Transfer_Anzahl}; }
    // A notice that did not come yields "(none)", so the test fails with a readable text
    // comparison and does not index past the end.
    std::string Text_Von(size_t i) const
    {
        return i < Requester_Aufrufe().size() ? Requester_Aufrufe()[i].text : std::string("(none)");
    }
};

// The own offers 303 and 305 come through although forwards are not chosen. The group sorts before
// strength, which puts the keeper of 20 ahead of the midfielder of 80. The places 4, 6 and 8 stay
// empty to show that gaps are skipped.
TEST_F(Menu_Spieler_Test, TheCandidatesPassTheFilterWithTheOwnOfferedPlayersKeepersFirstStrongestFirst)
{
    Manager[0].Suchprofil[PROFIL_FILTER][SP_MITTELFELD] = 1;
    Manager[0].Suchprofil[PROFIL_FILTER][SP_TOR] |= SP_AUS;  // switched off until the list asks
    Markt_Spieler(0, 300, POS_ANGRIFF, 90, SPIELER_MENU_ANDERER);
    Markt_Spieler(1, 301, POS_MITTELFELD, 40, SPIELER_MENU_ANDERER);
    Markt_Spieler(2, 302, POS_MITTELFELD, 80, SPIELER_MENU_ANDERER);
    Markt_Spieler(3, 303, POS_ANGRIFF, 30, SPIELER_MENU_VEREIN);
    Markt_Spieler(5, 305, POS_TOR, 20, SPIELER_MENU_VEREIN);
    Markt_Spieler(7, 307, POS_ABWEHR, 70, SPIELER_MENU_ANDERER);
    Markt_Spieler(9, 309, POS_MITTELFELD, 60, KADER_LEER);
    Build_Transfer_Liste();
    EXPECT_EQ(Liste(), (std::vector<int>{5, 2, 9, 1, 3}))
        << "own keeper, midfielders 80, 60 (a free player), 40, then the own forward; other groups filtered out";
    EXPECT_EQ(Manager[0].Suchprofil[PROFIL_FILTER][SP_TOR] & 0xC0, 0) << "the filter is switched on for the list";
    // The last possible first row is the length less the visible rows: five entries with four
    // shown give 1, and the four entries of the next test give 0.
    EXPECT_EQ(Transfer_Letzte_Zeile[1], 1);
}

TEST_F(Menu_Spieler_Test, ARebuildClearsTheMarksAndPullsTheFirstRowBack)
{
    for (int i = 0; i < 6; i++) Markt_Spieler(i, 300 + i, POS_MITTELFELD, 40 + i, SPIELER_MENU_ANDERER);
    Build_Transfer_Liste();
    // Six entries allow a first row of up to 2. After two places are emptied, four entries remain,
    // the limit falls to 0 and the first row has to follow it. Row and marks are set after the
    // first build because a build resets the marks.
    Transfer_Erste_Zeile[1] = 2;
    Transfer_Markiert_Markt[3] = 1;
    Transfer_Markiert_Kader[1] = 1;
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 0] = KADER_LEER;
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 1] = KADER_LEER;
    Build_Transfer_Liste();
    EXPECT_EQ(Transfer_Anzahl, 4);
    EXPECT_EQ(Transfer_Letzte_Zeile[1], 0);
    EXPECT_EQ(Transfer_Erste_Zeile[1], 0) << "no first row past the list's end";
    EXPECT_EQ(Transfer_Markiert_Markt[3] + Transfer_Markiert_Kader[1], 0);
}

TEST_F(Menu_Spieler_Test, ASquadOfThreeStillHasFiveRowsAndAnOwnSliderThatDoesNotMove)
{
    // Rows 3 to 15 are emptied, which leaves three players. The row count is still held at the
    // five visible rows, so the slider's range is 0; with the full squad it is 16 - 5 = 11.
    for (int i = 3; i < 16; i++) Test_Kader_Eintrag(SPIELER_MENU_VEREIN, i) = KADER_LEER;
    Build_Transfer_Liste();
    EXPECT_EQ(Kader_Anzahl, TRANSFER_KADER_ZEILEN);
    EXPECT_EQ(Transfer_Letzte_Zeile[0], 0);
    Test_Kader(SPIELER_MENU_VEREIN, 100, 50, 50);
    Build_Transfer_Liste();
    EXPECT_EQ(Kader_Anzahl, 16);
    EXPECT_EQ(Transfer_Letzte_Zeile[0], 11);
}

TEST_F(Menu_Spieler_Test, TransferWithNothingMarkedOnlyHints)
{
    Markt_Spieler(0, 300, POS_MITTELFELD, 40, SPIELER_MENU_ANDERER);
    Build_Transfer_Liste();
    // A byte copy of the whole market shows that the hint writes nothing, not even into a place
    // that is not listed.
    uint8_t markt[TRANSFERMARKT_PLAETZE][TRANSFERMARKT_GROESSE];
    std::memcpy(markt, Transfermarkt_Plaetze, sizeof markt);
    Check_Transfer_Hinweis();
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    // The texts are byte strings in the DOS code page, where 0x84 is "ä". The escape ends at the
    // "h" because that is no hex digit; a letter from a to f there would be read as part of it.
    EXPECT_EQ(Text_Von(0), "Sie sollten in Betracht ziehen, einen Spieler auszuw\x84hlen.");
    EXPECT_EQ(std::memcmp(markt, Transfermarkt_Plaetze, sizeof markt), 0);
    EXPECT_EQ(Liste(), std::vector<int>{0});
}

TEST_F(Menu_Spieler_Test, MarkedOwnPlayersGoOnTheMarket)
{
    Build_Transfer_Liste();
    // The mark is set after the build, since building clears marks. The market is empty, so the
    // player lands in its first place; the mask takes the player number out of the entry, here 100
    // + 2.
    Transfer_Markiert_Kader[2] = 1;
    Check_Transfer_Hinweis();
    EXPECT_EQ(Transfer_Markiert_Kader[2], 0);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ] & KADER_SPIELER_MASKE, 102);
    EXPECT_EQ(Liste(), std::vector<int>{0}) << "the list is rebuilt with him";
}

// ---- Poaching ----

// Club 9 with `n` players from player 400 on.
void Anderer_Kader(int n)
{
    // Test_Kader fills sixteen rows and the loop then empties those from n on. With n = 16 the
    // loop does nothing and the squad stays full.
    Test_Kader(SPIELER_MENU_ANDERER, 400, 50, 50);
    for (int i = n; i < 16; i++) Test_Kader_Eintrag(SPIELER_MENU_ANDERER, i) = KADER_LEER;
}

int tabellen_aufrufe;
int karten_platz;
// Takes the place of the league tables, where a player's card would be chosen: it counts the call
// and leaves the chosen row and its player in the card globals for Abwerben_Spieler to read. The
// player is looked up at call time, so the squad must be in the table by then.
void Karte_Zeigen(int)
{
    tabellen_aufrufe++;
    Karten_Platz = karten_platz;
    Karten_Spieler = Kader_Tabelle[karten_platz] & KADER_SPIELER_MASKE;
}

struct Abwerben_Fall {
    const char* name;
    int verkaufen;        // Transfer_Verkaufen
    int ziele;            // Abwerbe_Ziele taken before
    bool ziel_ist_er;     // the player himself is recorded
    int text;             // the first notice
    bool tabellen;        // the league tables opened
};

// The cases follow the order of the checks. Loan mode and a full target list refuse before the
// tables open, so the count stays 0. That a player was tried before can only be told once his card
// is chosen, so there the tables have opened once.
TEST_F(Menu_Spieler_Test, PoachingIsRefusedStepByStep)
{
    const Abwerben_Fall faelle[] = {
        {"loan mode", 0, 0, false, 1154, false},
        {"five players tried this season", 1, 5, false, 1150, false},
        {"a player tried before", 1, 1, true, 1151, true},
    };
    for (const Abwerben_Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Requester_Reset();
        Anderer_Kader(16);
        int erster, n;
        Get_Kader_Bereich(SPIELER_MENU_ANDERER, &erster, &n);
        // Club 9 starts at player 400, so its row 3 is player 403, the number entered below as
        // already tried.
        karten_platz = erster + 3;
        tabellen_aufrufe = 0;
        Call_LigaStaerkenTabelle_Beobachter = Karte_Zeigen;
        Transfer_Verkaufen = f.verkaufen;
        std::fill(std::begin(Manager[0].Abwerbe_Ziele), std::end(Manager[0].Abwerbe_Ziele), int16_t(-1));
        // The numbers from 900 on only fill places; none of them is the chosen 403, so the
        // five-target case is refused for its count and not for the player.
        for (int i = 0; i < f.ziele; i++) Manager[0].Abwerbe_Ziele[i] = int16_t(f.ziel_ist_er ? 403 : 900 + i);
        EXPECT_EQ(Abwerben_Spieler(), 0);
        EXPECT_EQ(Text_Von(0), Get_Text(f.text));
        EXPECT_EQ(Requester_Aufrufe().size(), 1u) << "one notice and no question";
        EXPECT_EQ(tabellen_aufrufe, f.tabellen ? 1 : 0);
        // A refusal uses up no attempt: the free places are still five less those filled above.
        EXPECT_EQ(std::count(std::begin(Manager[0].Abwerbe_Ziele), std::end(Manager[0].Abwerbe_Ziele), -1),
                  5 - f.ziele);
    }
}

TEST_F(Menu_Spieler_Test, APlayerWhoseClubCannotSpareHimOpensNoOfferAndIsNotRecorded)
{
    Anderer_Kader(4);
    int erster, n;
    Get_Kader_Bereich(SPIELER_MENU_ANDERER, &erster, &n);
    karten_platz = erster + 1;
    tabellen_aufrufe = 0;
    Call_LigaStaerkenTabelle_Beobachter = Karte_Zeigen;
    // Guards the premise: with only four players left at club 9 the readiness to move must be 255,
    // or the refusal below would be tested for another reason.
    ASSERT_EQ(Calc_Wechselbereitschaft(401, SPIELER_MENU_ANDERER, -1), 255);
    // The manager says yes to the poaching question, so the stop that follows comes from the club
    // and not from him.
    Requester_Antworten({1});
    EXPECT_EQ(Abwerben_Spieler(), 0);
    EXPECT_EQ(tabellen_aufrufe, 1);
    ASSERT_GE(Requester_Aufrufe().size(), 2u) << "the question, then the club's reason";
    EXPECT_NE(Text_Von(0).find("abwerben?"), std::string::npos);
    EXPECT_EQ(std::count(std::begin(Manager[0].Abwerbe_Ziele), std::end(Manager[0].Abwerbe_Ziele), -1), 5);
    EXPECT_EQ(Find_Umwerben_Platz(), 0) << "no courting place taken";
    EXPECT_EQ(Angebot_Art, 0);
}

TEST_F(Menu_Spieler_Test, NoCardShownOrAnOwnPlayerEndsPoachingQuietly)
{
    // This observer leaves the card globals alone, as if the tables were closed without choosing a
    // player. The second run picks row 2 of the manager's own squad. Both runs open the tables,
    // hence the count of 2, and neither shows a notice.
    Call_LigaStaerkenTabelle_Beobachter = [](int) { tabellen_aufrufe++; };
    tabellen_aufrufe = 0;
    EXPECT_EQ(Abwerben_Spieler(), 0);
    int erster, n;
    Get_Kader_Bereich(SPIELER_MENU_VEREIN, &erster, &n);
    karten_platz = erster + 2;
    Call_LigaStaerkenTabelle_Beobachter = Karte_Zeigen;
    EXPECT_EQ(Abwerben_Spieler(), 0);
    EXPECT_EQ(tabellen_aufrufe, 2);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

// ---- The search page's rules ----

TEST(Bereich_Regler, TheHandlesNeverShowTheSameValue)
{
    // The handle is picked by the middle of the range, (2 + 12) / 2 = 7 in the first rows: 20 lies
    // above it and moves the upper handle, 5 does not and moves the lower one. Steps run from 0 to
    // schritte - 1, so 150 of 100 becomes 99.
    struct Fall {
        int n, lo, hi, schritte, lo_neu, hi_neu;
    } faelle[] = {
        {20, 2, 12, 32, 2, 20},    // above the middle: the upper handle
        {5, 2, 12, 32, 5, 12},     // at or below: the lower one
        {12, 2, 12, 32, 2, 12},    // onto the upper one: it stays, nothing coincides
        {7, 2, 12, 32, 7, 12},     // the middle itself moves the lower handle
        {31, 31, 31, 32, 30, 31},  // handles that meet: the lower one is pushed back by one
        {0, 0, 1, 32, 0, 1},       // at 0 the upper one moves up instead
        {0, 0, 0, 100, 0, 1},
        {150, 10, 20, 100, 10, 99},  // past the end: the last step
        {-3, 10, 20, 32, 10, 31},    // left of the track counts as far right (unsigned)
    };
    for (const Fall& f : faelle) {
        // Both ends are written through the pointers, so each case works on its own copies.
        uint8_t lo = uint8_t(f.lo), hi = uint8_t(f.hi);
        Set_Bereich_Wert(f.n, &lo, &hi, f.schritte);
        EXPECT_EQ(lo, f.lo_neu) << f.n << " on " << f.lo << ".." << f.hi;
        EXPECT_EQ(hi, f.hi_neu) << f.n << " on " << f.lo << ".." << f.hi;
        EXPECT_NE(lo, hi);
    }
}

TEST(Bereich_Regler, TheMousePositionGivesTheStep)
{
    uint8_t lo = 0, hi = 99;
    // 144 pixels wide, 128 of them for the 100 steps
    Calc_Bereich_Regler(396 + 64, 396, 144, &lo, &hi, BEREICH_WERT);
    // 64 of 128 pixels over 100 steps is step 50. That is above 49, the middle of 0..99, so the
    // upper handle takes it.
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 50);
    // Starts from the 0..50 left by the call before: 32 pixels give step 25, which is just the
    // middle, and the middle moves the lower handle.
    Calc_Bereich_Regler(396 + 32, 396, 144, &lo, &hi, BEREICH_WERT);
    EXPECT_EQ(lo, 25);
    EXPECT_EQ(hi, 50);
    // the age slider: 32 steps on the same width
    lo = 0, hi = 31;
    // 128 pixels give 128 x 32 / 128 = 32, one past the last age step, so the value is held at 31.
    Calc_Bereich_Regler(396 + 128, 396, 144, &lo, &hi, BEREICH_ALTER);
    EXPECT_EQ(hi, 31);
}

// The expected prices fit s = 8 x mean strength + 5 x (31 - mean age), means cut to whole numbers
// and s held within 12..620, then s/4 x s x (100 + s/8) / 8. First row: 8 x 70 + 5 x 24 = 680,
// held at 620; 155 x 620 x 177 / 8 = 2,126,212, which gives 2,120,000. The result is cut down, not
// rounded: 587,250 becomes 580,000, and 454 becomes 0.
TEST(Spielerwert, TheEstimateFollowsAgeAndStrength)
{
    struct Fall {
        uint8_t alter_lo, alter_hi, staerke_lo, staerke_hi;
        int32_t preis;
    } faelle[] = {
        {2, 12, 60, 80, 2120000},  // s = 680, held at 620
        {0, 31, 0, 0, 20000},      // s = 5 x 16 = 80: 20 x 80 x 110 / 8 = 22,000
        {31, 31, 0, 1, 0},         // s = 0, raised to 12: 3 x 12 x 101 / 8 = 454
        {10, 20, 30, 40, 580000},  // s = 280 + 80 = 360: 90 x 360 x 145 / 8 = 587,250
    };
    for (const Fall& f : faelle) {
        uint8_t p[26] = {};
        p[SP_ALTER_MIN] = f.alter_lo;
        p[SP_ALTER_MAX] = f.alter_hi;
        p[SP_STAERKE_MIN] = f.staerke_lo;
        p[SP_STAERKE_MAX] = f.staerke_hi;
        EXPECT_EQ(Calc_Spielerwert(p), f.preis) << int(f.alter_lo) << ".." << int(f.alter_hi);
    }
}

TEST_F(Menu_Spieler_Test, AScoutCostsByTheWeekAndMoreAbroad)
{
    EXPECT_EQ(Calc_Talentsuche_Kosten(19, 1), 1875000);
    EXPECT_EQ(Calc_Talentsuche_Kosten(1, 0), 75000);
    struct Fall {
        const char* name;
        int antwort;
        int32_t konto;
        // positionen has one bit per position button. gebiet is the area expected in the record: 2
        // for abroad alone, 0 when neither is chosen. With no button chosen, all four bits (15)
        // are stored. The -1 entries are not compared, since those cases book nothing.
        int inland, ausland, positionen;
        int gebucht, gebiet, pos_feld;
    } faelle[] = {
        {"hired abroad for the goal", 1, 10000000, 0, 1, 0x1, 1, 2, 0x1},
        {"no area chosen, no group", 1, 10000000, 0, 0, 0x0, 1, 0, 15},
        {"the manager says no", 0, 10000000, 1, 0, 0x0, 0, -1, -1},
        {"the booking is refused", 1, -99000000, 1, 1, 0x0, 0, -1, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Requester_Reset();
        Manager_Satz& m = Manager[0];
        m.Kontostand = f.konto;
        // Without a credit line the account of -99,000,000 cannot bear the fee, which brings about
        // the refused booking.
        m.Kreditlinie = 0;
        // The weeks are an input: the booking reads their number from the record and charges for
        // them.
        m.Talentsuche_Wochen = 19;
        // 0xEE is a value that no case expects, so it shows whether the booking wrote the field or
        // left it alone.
        m.Talentsuche_Gebiet = 0xEE;
        m.Talentsuche_Positionen = 0xEE;
        // The two top bits must be gone after a booking while the lowest stays, hence 0x01 below.
        m.Suchprofil[PROFIL_TALENT][SP_TOR] = 0xC1;
        for (int i = 0; i < SUCHPOSITIONEN_KNOEPFE; i++) Suchpositionen_Buttons[i].Gewaehlt = uint8_t(f.positionen >> i & 1);
        Requester_Antworten({f.antwort});
        EXPECT_EQ(Book_Talentsucher(f.inland, f.ausland), f.gebucht);
        if (f.gebucht) {
            EXPECT_EQ(m.Kontostand, f.konto - Calc_Talentsuche_Kosten(19, f.ausland));
            EXPECT_EQ(m.Talentsuche_Wochen, 19);
            EXPECT_EQ(m.Talentsuche_Gebiet, f.gebiet);
            EXPECT_EQ(m.Talentsuche_Positionen, f.pos_feld);
            EXPECT_EQ(m.Suchprofil[PROFIL_TALENT][SP_TOR], 0x01);
        } else {
            EXPECT_EQ(m.Kontostand, f.konto) << "nobody hired, nothing paid";
            // When nobody is hired the weeks chosen beforehand are set back to 0, but the area is
            // not touched.
            EXPECT_EQ(m.Talentsuche_Wochen, 0);
            EXPECT_EQ(m.Talentsuche_Gebiet, 0xEE);
        }
    }
}

// Two modes are chosen at once, and the expiring contracts win over the scout. The call does more
// than return the profile: it also stores it in Aktuelles_Suchprofil and loads the position
// buttons from it. A byte of 3 shows as a plain 1 on its button. With no mode chosen the result is
// null, which a caller has to expect.
TEST_F(Menu_Spieler_Test, TheProfileOfTheFirstChosenModeIsShownWithItsPositions)
{
    Manager[0].Suchprofil[PROFIL_AUSLAUFEND][SP_ABWEHR] = 1;
    Manager[0].Suchprofil[PROFIL_AUSLAUFEND][SP_ANGRIFF] = 3;
    for (TextButton& t : Suchmodus_Buttons) t.Gewaehlt = 0;
    Suchmodus_Buttons[SM_AUSLAUFEND].Gewaehlt = 1;
    Suchmodus_Buttons[SM_TALENTSUCHER].Gewaehlt = 1;
    EXPECT_EQ(Select_Suchprofil(Suchmodus_Buttons), Manager[0].Suchprofil[PROFIL_AUSLAUFEND]);
    EXPECT_EQ(Aktuelles_Suchprofil, Manager[0].Suchprofil[PROFIL_AUSLAUFEND]);
    std::vector<int> pos;
    for (const TextButton& t : Suchpositionen_Buttons) pos.push_back(t.Gewaehlt);
    EXPECT_EQ(pos, (std::vector<int>{0, 1, 0, 1}));
    Suchmodus_Buttons[SM_AUSLAUFEND].Gewaehlt = 0;
    Suchmodus_Buttons[SM_TALENTSUCHER].Gewaehlt = 0;
    EXPECT_EQ(Select_Suchprofil(Suchmodus_Buttons), nullptr);
}

// ---- Expiring contracts ----

TEST_F(Menu_Spieler_Test, ExpiringContractsAreOfferedOnlyWhileTheSquadHasRoom)
{
    Anderer_Kader(16);
    Spieler_Wort_D[405] = Put_Feld(0, D_VERTRAG, 6);
    Spieler_Wort_D[406] = Put_Feld(0, D_VERTRAG, 1);   // too late
    Spieler_Wort_D[407] = Put_Feld(0, D_VERTRAG, 19);  // too early
    // One no turns down player 405, the other the question whether to search on. Players 406 and
    // 407 bring up no question, so two calls are all there are.
    Requester_Antworten({0, 0});
    Ask_Vertragsende_Spieler();
    ASSERT_EQ(Requester_Aufrufe().size(), 2u);
    EXPECT_NE(Text_Von(0).find("in 6 Monaten"), std::string::npos);
    EXPECT_EQ(Text_Von(1), "Soll nach weiteren Spielern gesucht werden?");

    Requester_Reset();
    int erster, n;
    Get_Kader_Bereich(SPIELER_MENU_VEREIN, &erster, &n);
    // Adds seven rows behind the sixteen filled ones, which brings the squad to 23. Player 405 is
    // still due, so only the squad's size can keep the questions away.
    for (int i = 16; i < 23; i++) Kader_Tabelle[erster + i] = uint16_t(120 + i);
    Ask_Vertragsende_Spieler();
    EXPECT_TRUE(Requester_Aufrufe().empty()) << "23 players: nothing is asked";
}

// ---- The menu loop ----

class Menu_Spieler_Lauf : public Menu_Spieler_Test {
protected:
    // The base fixture lets notices close themselves; here that is switched off again, so that
    // scripted clicks answer them. The screen is opened last, once the world behind it is filled.
    void SetUp() override
    {
        Menu_Spieler_Test::SetUp();
        Auto_Klick = 0;
        Knopf_Masken();
        schirm.Auf(Arbeits_Bild);
    }
    // Closing the screen reports whether the guard had to end the loop, which fails a test whose
    // script did not leave the menu. It happens before the base fixture releases the buffers.
    void TearDown() override
    {
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "the menu ended only by the guard";
        Menu_Spieler_Test::TearDown();
    }
    // Returns only when an event leaves the menu, so the script, including its way out, must be
    // queued before the call.
    void Lauf() { Menu_Spieler(Arbeits_Bild, 0, Spieler_FButtons, 0); }
    Menu_Schirm schirm;
};

TEST_F(Menu_Spieler_Lauf, ARightClickLeavesEveryPage)
{
    for (int seite : {0, 1, 2}) {
        SCOPED_TRACE(seite);
        Spieler_Seite = seite;
        Ui_Spiel_Klick(320, 240, 2);
        Lauf();
        EXPECT_EQ(Spieler_Seite, seite);
        EXPECT_EQ(Transfer_Puffer, nullptr) << "the panel picture goes with the menu";
    }
}

// Back from the league tables that "Abwerben" opens, the market panel's
// footer gives today's date again, not the headline the tables left behind.
TEST_F(Menu_Spieler_Lauf, BackFromPoachingTheMarketFooterGivesTheDate)
{
    Call_LigaStaerkenTabelle_Beobachter = [](int) { std::snprintf(Titel_Text, sizeof Titel_Text, "Tabelle 1. Liga"); };
    Spieler_Seite = 0;
    const uint64_t t = Ui_Spiel_Klick(200, 422);
    // The right click comes 300 ms after the click that opens the tables, so the menu has gone
    // back to its market panel and drawn the footer before it is left.
    Ui_Spiel_Klick(320, 240, 2, t + 300000);
    Lauf();
    std::string datum;
    Calc_Datum(Tag_Absolut, &datum, true);
    EXPECT_EQ(std::string(Fusszeile_Links), datum);
}

// The search page's footer is its own: a statistics panel shown before it
// leaves nothing there.
TEST_F(Menu_Spieler_Lauf, TheSearchPageFooterNamesTheSearchAndTheClub)
{
    std::string club;
    Get_Vereinsname(club, SPIELER_MENU_VEREIN | NAME_NEU);
    struct Fall {
        const char* name;
        int modus;  // the search mode chosen
        const char* links;
    } faelle[] = {
        {"the youth overview", SM_JUGEND, "Jugend"},
        {"the scout's profile", SM_TALENTSUCHER, "Talentsucher"},
        {"the automatic search", SM_AUTO, "Auto Suche"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Fills the footer with foreign text first, so that a side the search page does not write
        // would show up in the comparison.
        Copy_String("Torsch\x81tzen", "Alle Vereine");
        for (int k : {SM_JUGEND, SM_TALENTSUCHER, SM_AUSLAUFEND, SM_AUTO}) Suchmodus_Buttons[k].Gewaehlt = k == f.modus;
        Spieler_Seite = 1;
        Ui_Spiel_Klick(320, 240, 2);
        Lauf();
        EXPECT_STREQ(Fusszeile_Links, f.links);
        EXPECT_EQ(std::string(Fusszeile_Rechts), club);
    }
}

// The scout's dialog stands over the criteria panel's area, price and value
// rows: it looks the same whatever those rows show, none of their labels or
// toggles comes through it.
std::vector<uint16_t> Dialog_Bild;
// Called by a host timer while Show_Talentsucher is still in its own loop, the only time the
// dialog can be seen. It copies the dialog's 218 x 132 pixels from a screen 640 pixels wide with
// two bytes a pixel, so the first one is at byte (252 x 640 + 322) x 2.
void Dialog_Sehen(void*)
{
    Dialog_Bild.clear();
    for (int y = 252; y < 252 + 132; y++)
        for (int x = 322; x < 322 + 218; x++) Dialog_Bild.push_back(Vram16(size_t(y * 640 + x) * 2));
}

TEST_F(Menu_Spieler_Lauf, NothingOfThePanelShowsThroughTheScoutsDialog)
{
    std::vector<uint16_t> gesehen[2];
    for (int k : {SM_JUGEND, SM_TALENTSUCHER, SM_AUSLAUFEND, SM_AUTO}) Suchmodus_Buttons[k].Gewaehlt = k == SM_TALENTSUCHER;
    // The two passes differ only in the profile bytes behind the panel's rows, so any pixel that
    // differs in the dialog's area comes from the panel below.
    for (int fall = 0; fall < 2; fall++) {
        uint8_t* p = Manager[0].Suchprofil[PROFIL_TALENT];
        for (int i = 0; i < 4; i++) p[SP_LINKS_DEF + i] = uint8_t(fall);
        for (int i = 0; i < 3; i++) p[SP_PREIS + i] = uint8_t(fall && i < 2);
        p[SP_STAERKE_MIN] = uint8_t(fall ? 60 : 0);
        // the pointer away from the dialog's buttons
        Host_Script_Event(Host_Time_Us() + 1000, Maus_Bewegung(600, 100));
        Host_Advance_Us(3000);
        Get_Maus_Buttons();
        Show_Spieler_Suchen(Arbeits_Bild, Spieler_FButtons, p, 0);
        // The picture is taken 300 ms from now and "Abbruch" is clicked 100 ms later. The other
        // way round the dialog would be closed before it was copied.
        const uint64_t t = Host_Time_Us() + 300000;
        const int uhr = Host_Timer_Add(uint32_t(t - Host_Time_Us()), Dialog_Sehen, nullptr);
        Ui_Spiel_Klick(346 + 36, 342 + 8, 1, t + 100000);  // "Abbruch"
        Show_Talentsucher();
        Host_Timer_Remove(uhr);
        Free_Such_Bilder();
        EXPECT_EQ(Manager[0].Talentsuche_Wochen, 0) << "left by \"Abbruch\"";
        gesehen[fall] = Dialog_Bild;
    }
    // If the timer had not fired, both pictures would be empty and equal, and the comparison would
    // pass without testing anything.
    ASSERT_EQ(gesehen[0].size(), size_t(218 * 132));
    int anders = 0;
    // The box starts inside out, so the first differing pixel sets all four edges; it only serves
    // the failure message.
    int x0 = 999, y0 = 999, x1 = -1, y1 = -1;
    for (size_t i = 0; i < gesehen[0].size(); i++)
        if (gesehen[0][i] != gesehen[1][i]) {
            anders++;
            const int x = int(i % 218), y = int(i / 218);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    EXPECT_EQ(anders, 0) << "pixels of the panel under the dialog come through, dialog area (" << x0 << "," << y0
                         << ")-(" << x1 << "," << y1 << ")";
}

TEST_F(Menu_Spieler_Lauf, TheSearchJumpIsLeftByARightClickAndShowsTheFilter)
{
    // The youth mode is chosen so that the filter profile can only come from the jump itself, not
    // from the mode buttons.
    Suchmodus_Buttons[SM_JUGEND].Gewaehlt = 1;
    Spieler_Seite = 0;
    Ui_Spiel_Klick(320, 240, 2);
    Call_Suchen();
    EXPECT_EQ(Aktuelles_Suchprofil, Manager[0].Suchprofil[PROFIL_FILTER]);
    EXPECT_EQ(Spieler_Seite, 0) << "the page before the jump comes back";
    EXPECT_EQ(Menu_Zustand.modal, 0);
}

TEST_F(Menu_Spieler_Lauf, AnFKeyToAnotherSpielerPageSwitchesInsideTheMenu)
{
    FTasten[0].Belegt = 1;
    // Target 30 is page 0 of this menu and 31, used in the next test, is page 1. 0x3B and 0x3C are
    // the keyboard's scan codes for F1 and F2.
    FTasten[0].Ziel = 30;
    Spieler_Seite = 1;
    const uint64_t t = Ui_Spiel_Taste(0x3B, 0);
    Ui_Spiel_Klick(320, 240, 2, t + 400000);
    Lauf();
    EXPECT_EQ(Spieler_Seite, 0) << "the transfer page was set up";
    EXPECT_EQ(Menu_Zustand.navigation, -1) << "and the menu went on until the right click";
}

TEST_F(Menu_Spieler_Lauf, AnFKeyToTheShownPageChangesNothingAndOneElsewhereLeaves)
{
    FTasten[0].Belegt = 1;
    FTasten[0].Ziel = 31;
    FTasten[1].Belegt = 1;
    FTasten[1].Ziel = 21;
    Spieler_Seite = 1;
    uint64_t t = Ui_Spiel_Taste(0x3B, 0);
    // No closing click is queued here: the second key must end the loop by itself, or the guard
    // does and TearDown fails the test.
    t = Ui_Spiel_Taste(0x3C, 0, t + 200000);
    Lauf();
    EXPECT_EQ(Spieler_Seite, 1);
    EXPECT_EQ(Menu_Zustand.navigation, 21) << "the main menu follows the jump";
}

TEST_F(Menu_Spieler_Lauf, TheMainMenuIconLeaves)
{
    Spieler_Seite = 0;
    Ui_Spiel_Klick(SPIELER_MENU_X, SPIELER_MENU_Y);
    Lauf();
    EXPECT_EQ(Spieler_Seite, 0);
}

TEST_F(Menu_Spieler_Lauf, AWeeklyEventsTalkEndsTheContractsPageByItself)
{
    Spieler_Seite = 2;
    Vertrag_Vorwahl = 3;
    Vertrag_Ereignis_Modus = 1;
    // the negotiation opens at once; a right click ends it without an offer
    Ui_Spiel_Klick(320, 240, 2, Host_Time_Us() + 1000000);
    Lauf();
    EXPECT_EQ(Vertrag_Vorwahl, -1) << "the preselection is taken once";
}

// A box a page opens takes its own presses: the question of the search page
// answered "Nein" by a right press leaves the menu standing (the player goes
// on to the market's icon, then leaves by a right click).
TEST_F(Menu_Spieler_Lauf, ARightPressAnsweringAPagesQuestionDoesNotLeaveTheMenu)
{
    // Clears the other mode buttons too, among them the search button that is clicked below, and
    // leaves the youth mode, whose search asks about the own youth.
    for (int k = 0; k < SUCHMODUS_KNOEPFE; k++) Suchmodus_Buttons[k].Gewaehlt = k == SM_JUGEND;
    Spieler_Seite = 1;
    const TextButton& suchen = Suchmodus_Buttons[SM_SUCHEN];
    uint64_t t = Ui_Spiel_Klick(suchen.X + 36, suchen.Y + 8, 1, Host_Time_Us() + 500000);
    t = Ui_Spiel_Klick(320, 20, 2, t + 1500000);  // "Nein"
    // Proves that the menu still runs: had the right press before it left the menu as well, this
    // click would go unused and the page would still be 1.
    t = Ui_Spiel_Klick(FBUTTON_PLATZ[0][0] + 24, FBUTTON_PLATZ[0][1] + 24, 1, t + 1000000);
    Ui_Spiel_Klick(320, 20, 2, t + 1500000);
    Lauf();
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_NE(Text_Von(0).find("eigenen Jugend"), std::string::npos);
    EXPECT_EQ(Spieler_Seite, 0) << "the menu went on to the market after the question";
}

// The press cases on the bar's search icon, the hand going on to the
// contracts': a left press opens the search page, never the contracts; a
// right press, wherever it is made, leaves the menu from the market. A right
// click then leaves the page opened.
class Menu_Spieler_Druck : public Menu_Spieler_Lauf, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Menu_Spieler_Druck, APressOnAnIconOpensItsPageAndARightPressLeaves)
{
    const Druck_Fall& f = GetParam();
    Spieler_Seite = 0;
    const uint64_t t = f.skript(Host_Time_Us() + 500000, FBUTTON_PLATZ[1][0] + 24, FBUTTON_PLATZ[1][1] + 24,
                                FBUTTON_PLATZ[2][0] + 24, FBUTTON_PLATZ[2][1] + 24);
    // A right press leaves the menu by itself. After a left press the search page is open and
    // needs a right click of its own, 800 ms after the script's last event.
    if (f.knopf == 1) Ui_Spiel_Klick(320, 20, 2, t + 800000);
    Lauf();
    EXPECT_EQ(Spieler_Seite, f.knopf == 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Menu_Spieler_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// The search page's press cases: a press on a skill cell toggles that cell,
// once a press, never the cell the hand went on to; a position button, whose
// release decides, toggles when let go on it. A right press toggles nothing.
class Suchen_Druck : public Menu_Spieler_Lauf, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Suchen_Druck, APressTogglesTheCellOrButtonItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    uint8_t* p = Manager[0].Suchprofil[PROFIL_AUTO];
    Show_Spieler_Suchen(Arbeits_Bild, Spieler_FButtons, p, 1);
    // what a pass of the page toggled: skill cell i as i, position button i
    // as 10 + i
    const auto runde = [p] {
        uint8_t vorher[SUCHPOSITIONEN_KNOEPFE + 3];
        for (int i = 0; i < SUCHPOSITIONEN_KNOEPFE; i++) vorher[i] = Suchpositionen_Buttons[i].Gewaehlt;
        for (int i = 0; i < 3; i++) vorher[SUCHPOSITIONEN_KNOEPFE + i] = p[SP_KO + i];
        Suchen_Seite_Pass(Arbeits_Bild, 1);
        for (int i = 0; i < 3; i++)
            if (p[SP_KO + i] != vorher[SUCHPOSITIONEN_KNOEPFE + i]) return i;
        for (int i = 0; i < SUCHPOSITIONEN_KNOEPFE; i++)
            if (Suchpositionen_Buttons[i].Gewaehlt != vorher[i]) return 10 + i;
        return -1;
    };
    // The cells stand 74 pixels apart; cell 1 is pressed at x = 322 + 74 + 36 = 432, y = 265.
    const auto zelle = [](int i) { return std::pair{322 + 74 * i + 36, 250 + 15}; };
    const auto knopf = [](int i) {
        return std::pair{Suchpositionen_Buttons[i].X + 36, Suchpositionen_Buttons[i].Y + 8};
    };
    struct Paar {
        std::pair<int, int> da, weiter;
        int gedrueckt, nachbar;
        bool los_entscheidet;
    };
    const Paar paare[] = {
        {zelle(0), zelle(1), 0, 1, false},
        {zelle(2), zelle(1), 2, 1, false},
        {knopf(1), knopf(2), 11, 12, true},
    };
    for (const Paar& q : paare) {
        SCOPED_TRACE(testing::Message() << "toggle " << q.gedrueckt << ", the hand on to " << q.nachbar);
        // The script presses at the first point and moves on to the second, while runde reports
        // what each pass toggled. The counts are split by number into the pressed one, its
        // neighbour and others, so a toggle in the wrong place is seen as well as a missing one.
        const Druck_Zaehlung z = Druck_Runden(f, q.da.first, q.da.second, q.weiter.first, q.weiter.second,
                                              q.gedrueckt, q.nachbar, runde, 5000, 320, 20);
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, q.los_entscheidet));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Suchen_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
