#include "screens/squad/aufstellung_team.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "match/spieltag.h"
#include "screens/squad/aufstellung.h"
#include "screens/squad/formation_seite.h"
#include "screens/squad/menu_setup.h"
#include "support/ein_mensch.h"
#include "system/einstellungen.h"
#include "support/spiel_runde.h"
#include "support/test_kader.h"
#include "ui/requester.h"
#include "world/formation.h"
#include "world/gegner_bilanz.h"
#include "world/manager.h"
#include "world/texte.h"

namespace {

constexpr int VEREIN = 5, GEGNER = 6;
constexpr int ERSTER_SPIELER = 100;
constexpr Bitfeld SPALTEN_TENDENZ{21, 7};
constexpr Bitfeld ZEILEN_TENDENZ{24, 7};
constexpr int HINWEISE[] = {1075, 1077, 1078, 1079, 1080, 1081};
const std::string NICHT_EINWECHSELN = "Diesen Spieler d\x81rfen Sie nicht einwechseln";

// Manager 0 with club 5: places 0-10 the eleven, 11-15 the bench, 16-19 the
// stand; today's opponent club 6 with its own sixteen.
class Aufstellung_Team_Test : public Spieltag_Welt {
protected:
    void SetUp() override
    {
        Spieltag_Welt::SetUp();
        for (int t : HINWEISE) Texte[t + TEXT_BASIS] = Text_Von(t);
        Ein_Mensch(VEREIN);
        Test_Kader(VEREIN, ERSTER_SPIELER, 50, 50);
        Test_Kader(GEGNER, 300, 50, 50);
        for (int i = 16; i < 20; i++) {
            const int s = ERSTER_SPIELER + i;
            Eintrag(i) = uint16_t(s);
            Spieler_Wort_A[s] = Spieler_Wort_A[ERSTER_SPIELER];
            Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, POS_MITTELFELD);
            Spieler_Wort_C[s] = 0;
        }
        for (int i = 0; i < 24; i++) {
            Kaderplatz_Tabelle[0][i].Position_X = int16_t(10 * i + 4);
            Kaderplatz_Tabelle[0][i].Position_Y = int16_t(5 * i + 4);
            Kaderplatz_Tabelle[0][i].Deckung = 255;
            Kaderplatz_Tabelle[0][i].Regler[0] = uint8_t(i);
        }
        Heute_Gegner[0] = GEGNER;
        Vereins_Zustand[VEREIN] = 0;
        Init_TeamVars();
    }
    void TearDown() override
    {
        for (int t : HINWEISE) Texte[t + TEXT_BASIS] = nullptr;
        Aufstellung_Im_Spiel = 0;
        Spieltag_Welt::TearDown();
    }

    static const char* Text_Von(int t)
    {
        static std::string texte[2000];
        texte[t] = "Text " + std::to_string(t);
        return texte[t].c_str();
    }
    static uint16_t& Eintrag(int i) { return Test_Kader_Eintrag(VEREIN, i); }
    static int Spieler(int i) { return Eintrag(i) & KADER_SPIELER_MASKE; }
    static void Ausfall(int i, int wochen, int status)
    {
        const int s = Spieler(i);
        Spieler_Wort_B[s] = Put_Feld(Spieler_Wort_B[s], B_AUSFALL, uint32_t(wochen));
        Spieler_Wort_A[s] = Put_Feld(Spieler_Wort_A[s], A_STATUS, uint32_t(status));
    }
    static void Auslaender(int i) { Set_Spieler_Land(Spieler(i), 40); }
    static void Im_Spiel()
    {
        Aufstellung_Im_Spiel = 1;
        Init_TeamVars();
    }
    // The last notice shown: its text, "" when none.
    static std::string Letzter_Hinweis()
    {
        const auto& a = Requester_Aufrufe();
        return a.empty() ? "" : a.back().text;
    }

    // Everything a refusal must leave alone.
    struct Stand {
        std::vector<uint16_t> kader;
        std::vector<uint8_t> plaetze;
        std::vector<uint32_t> wort_b;
        uint16_t zustand;
        int32_t wechsel;
        bool operator==(const Stand&) const = default;
    };
    static Stand Jetzt()
    {
        Stand s;
        for (int i = 0; i < 24; i++) s.kader.push_back(Eintrag(i));
        const auto* p = reinterpret_cast<const uint8_t*>(Kaderplatz_Tabelle[0]);
        s.plaetze.assign(p, p + sizeof Kaderplatz_Tabelle[0]);
        for (int i = 0; i < 24; i++) s.wort_b.push_back(Spieler_Wort_B[ERSTER_SPIELER + i]);
        s.zustand = Vereins_Zustand[VEREIN];
        s.wechsel = Auswechslungen;
        return s;
    }
};

TEST_F(Aufstellung_Team_Test, EveryRuleRefusesWithItsNoticeAndChangesNothing)
{
    struct Fall {
        const char* name;
        void (*vorbereiten)();
        int a, b;
        std::string hinweis;  // "" refused without a notice
    } const faelle[] = {
        {"a player who is out", [] { Ausfall(3, 2, 0); }, 3, 12, "Text 1075"},
        {"an out bench player with a special status comes on", [] { Ausfall(12, 2, 4); }, 3, 12, "Text 1077"},
        {"a fourth foreigner", [] { Auslaender(0), Auslaender(1), Auslaender(2), Auslaender(12); }, 5, 12,
         "Text 1078"},
        {"a player who has played", [] { Spieler_Wort_B[Spieler(12)] |= B_SPIELTAG_FLAG; Im_Spiel(); }, 3, 12,
         "Text 1079"},
        {"the substitutions used up", [] { Vereins_Zustand[VEREIN] = 3 << 5; Im_Spiel(); }, 3, 12, "Text 1080"},
        {"neither place in the eleven during a match",
         [] { Eintrag(4) &= uint16_t(~KADER_ELF); Im_Spiel(); }, 4, 12, NICHT_EINWECHSELN},
        {"a stand player during a match", [] { Im_Spiel(); }, 3, 18, ""},
        {"special case with a partner off the bench", [] { Eintrag(4) &= uint16_t(~KADER_ELF); Ausfall(4, 2, 4); },
         4, 18, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        f.vorbereiten();
        Requester_Reset();
        const Stand vorher = Jetzt();
        EXPECT_EQ(Swap_Aufstellung_Slots(f.a, f.b, 0), 0);
        EXPECT_EQ(Letzter_Hinweis(), f.hinweis);
        EXPECT_TRUE(Jetzt() == vorher);
    }
}

TEST_F(Aufstellung_Team_Test, ExchangesKeepFlagsWithThePlacesAndPositionsAsAsked)
{
    // before a match a bench player and a stand player only change places
    const int bank = Spieler(12), tribuene = Spieler(18);
    ASSERT_EQ(Swap_Aufstellung_Slots(12, 18, 0), 1);
    EXPECT_EQ(Eintrag(12), uint16_t(tribuene | KADER_BANK));
    EXPECT_EQ(Eintrag(18), uint16_t(bank));
    EXPECT_EQ(Aufstellung_Teams[0].Art[12] & ART_GRUND, ART_BANK_SPIELER);

    // two of the eleven: keep 0 swaps the players onto each other's spots
    const int s1 = Spieler(1), s2 = Spieler(2);
    ASSERT_EQ(Swap_Aufstellung_Slots(1, 2, 0), 1);
    EXPECT_EQ(Spieler(1), s2);
    EXPECT_EQ(Kaderplatz_Tabelle[0][1].Position_X, 14);
    // keep 1: each keeps his own spot and only the places change
    ASSERT_EQ(Swap_Aufstellung_Slots(1, 2, 1), 1);
    EXPECT_EQ(Spieler(1), s1);
    EXPECT_EQ(Kaderplatz_Tabelle[0][1].Position_X, 24) << "he keeps the spot he stood on at place 2";
    EXPECT_EQ(Kaderplatz_Tabelle[0][1].Regler[0], 1) << "his record went with him";

    // a bench player comes on for one of the eleven: flags stay, no count
    // before a match, and the outgoing place's indoor pairing goes
    Kaderplatz_Tabelle[0][5].Deckung = 7;
    Kaderplatz_Tabelle[0][7].Deckung = 5;
    const int rein = Spieler(13);
    ASSERT_EQ(Swap_Aufstellung_Slots(13, 5, 0), 1);
    EXPECT_EQ(Eintrag(5), uint16_t(rein | KADER_ELF));
    EXPECT_EQ(Kaderplatz_Tabelle[0][5].Deckung, 255);
    EXPECT_EQ(Kaderplatz_Tabelle[0][7].Deckung, 255);
    EXPECT_EQ(Auswechslungen, 0);

    // with 3 foreigners a foreigner may still come on for a foreigner
    Auslaender(0), Auslaender(1), Auslaender(2), Auslaender(14);
    EXPECT_EQ(Swap_Aufstellung_Slots(2, 14, 0), 1);
}

TEST_F(Aufstellung_Team_Test, AFourthSubstitutionIsRefusedAlsoAfterTheScreenWasReopened)
{
    Im_Spiel();
    EXPECT_EQ(Swap_Aufstellung_Slots(2, 11, 0), 1);
    EXPECT_EQ(Swap_Aufstellung_Slots(12, 3, 0), 1);
    EXPECT_EQ(Swap_Aufstellung_Slots(4, 13, 0), 1);
    EXPECT_EQ((Vereins_Zustand[VEREIN] >> 5) & 7, 3);
    Requester_Reset();
    EXPECT_EQ(Swap_Aufstellung_Slots(5, 14, 0), 0);
    EXPECT_EQ(Letzter_Hinweis(), "Text 1080");
    EXPECT_EQ(Swap_Aufstellung_Slots(0, 1, 0), 1) << "two of the eleven may still swap";

    Aufstellung_Freigeben();
    Init_TeamVars();
    EXPECT_EQ(Auswechslungen, 3);
    Requester_Reset();
    EXPECT_EQ(Swap_Aufstellung_Slots(5, 14, 0), 0);
    EXPECT_EQ(Letzter_Hinweis(), "Text 1080");
}

TEST_F(Aufstellung_Team_Test, APlayerTakenOffCannotComeBack)
{
    Option_Auswechsellimit = 5;
    Im_Spiel();
    const int raus = Spieler(2);
    ASSERT_EQ(Swap_Aufstellung_Slots(2, 11, 0), 1);
    ASSERT_EQ(Spieler(11), raus);
    EXPECT_EQ(Swap_Aufstellung_Slots(11, 3, 0), 0) << "in the same visit";
    EXPECT_EQ(Letzter_Hinweis(), "Text 1079");

    Aufstellung_Freigeben();
    Init_TeamVars();
    Requester_Reset();
    EXPECT_EQ(Swap_Aufstellung_Slots(11, 4, 0), 0) << "after the screen was reopened";
    EXPECT_EQ(Letzter_Hinweis(), "Text 1079");
    // the one brought on is marked as well: he cannot be swapped back and forth
    EXPECT_TRUE(Spieler_Wort_B[Spieler(2)] & B_SPIELTAG_FLAG);
}

TEST_F(Aufstellung_Team_Test, TheViewSortsPlacesIntoBenchStandAndPitch)
{
    Ausfall(13, 2, 0);
    Im_Spiel();
    const Aufstellung_Team& t = Aufstellung_Teams[0];
    EXPECT_EQ(t.Art[0], ART_FELD_SPIELER | ART_TORWART);
    EXPECT_EQ(t.Art[3], ART_FELD_SPIELER);
    EXPECT_EQ(t.Art[12], ART_BANK_SPIELER);
    EXPECT_EQ(t.Art[13], ART_TRIBUENE_SPIELER) << "a player who is out sits on the stand";
    EXPECT_EQ(t.Art[18], ART_TRIBUENE_SPIELER | ART_FEST) << "during a match the stand cannot be picked up";
    EXPECT_EQ(t.Art[20], 0u);
    EXPECT_EQ(Aufstellung_Teams[1].Art[3], ART_FELD_SPIELER | ART_FEST | ART_GEGNER);
    EXPECT_EQ(Find_Aufstellung_Slot(t, ART_BANK_SPIELER, 2, 0), 14) << "13 is on the stand now";
    EXPECT_EQ(Find_Aufstellung_Slot(t, ART_TRIBUENE_SPIELER, 0, 0), 13);
    EXPECT_EQ(Find_Aufstellung_Slot(t, ART_FELD_SPIELER, t.X[0] + 1, t.Y[0] + 1), 0);
    EXPECT_EQ(Find_Aufstellung_Slot(t, ART_FELD_SPIELER, t.X[0], t.Y[0] + 1), -1) << "the edge is outside";
    EXPECT_EQ(Find_Aufstellung_Slot(t, ART_FELD_SPIELER, t.X[5] + 1, t.Y[5] + 1), 3) << "the first in place order";
}

// A symbol of the top pitch row reaches up into the bench and stand row and
// is drawn over it: a point on it is that pitch player, a point beside it in
// the row the bench or stand player there.
TEST_F(Aufstellung_Team_Test, APointOnATopRowPlayersHeadIsHimNotTheBenchBehind)
{
    Aufstellung_Team& t = Aufstellung_Teams[0];
    for (int i = 0; i < 11; i++) t.Y[i] = 150;
    t.X[4] = 2 * 32 + 3;  // over the third bench plate
    t.Y[4] = 30;          // head 30 below the row's top, the row 44 high
    t.X[7] = 200 + 3 * 31 + 3;  // over the fourth stand plate
    t.Y[7] = 20;
    struct Fall {
        const char* was;
        int x, y, platz;
    } faelle[] = {
        {"the head over a bench plate", 100 + t.X[4] + 13, 60 + 36, 4},
        {"the head over a stand plate", 100 + t.X[7] + 13, 60 + 30, 7},
        {"the bench plate beside him", 100 + 32 + 10, 60 + 36, Find_Aufstellung_Slot(t, ART_BANK_SPIELER, 1, 0)},
        {"the stand plate beside", 293 + 31 * 6 + 10, 60 + 20, Find_Aufstellung_Slot(t, ART_TRIBUENE_SPIELER, 6, 0)},
        {"the body below the row", 100 + t.X[4] + 13, 60 + 60, 4},
        {"above the panel", 100 + t.X[4] + 13, 59, -1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Find_Aufstellung_Platz(t, f.x, f.y), f.platz) << f.was;
}

TEST_F(Aufstellung_Team_Test, ADropSwapsMarksOrMovesAndAStillDragDoesNothing)
{
    Formation_Wahl[0][0] = 2;
    const Stand vorher = Jetzt();
    Aufstellung_Ablegen(12, 300, 150, 0, 3, -1);
    EXPECT_TRUE(Jetzt() == vorher);
    EXPECT_EQ(Formation_Wahl[0][0], 2) << "not even the chosen preset";

    // a bench player dropped on one of the eleven takes his place
    const int bank = Spieler(12);
    Aufstellung_Ablegen(12, 300, 150, 1, 3, -1);
    EXPECT_EQ(Spieler(3), bank);
    EXPECT_EQ(Formation_Wahl[0][0], 0);

    // dropped on an opponent: the only marker of him, and back on his spot
    const int gegner = Kader_Tabelle[24 * GEGNER + 8] & KADER_SPIELER_MASKE;
    Kaderplatz_Tabelle[0][4].Gedeckt[0] = uint16_t(gegner);
    Aufstellung_Ablegen(6, 320, 120, 1, -1, 8);
    EXPECT_EQ(Kaderplatz_Tabelle[0][6].Gedeckt[0], gegner);
    EXPECT_EQ(Kaderplatz_Tabelle[0][4].Gedeckt[0], 4095);
    EXPECT_EQ(Kaderplatz_Tabelle[0][6].Position_X, 64);

    // dropped on free grass: a new spot, the drop point less the panel corner
    Aufstellung_Ablegen(6, 250, 140, 1, -1, -1);
    EXPECT_EQ(Kaderplatz_Tabelle[0][6].Position_X, 150);
    EXPECT_EQ(Kaderplatz_Tabelle[0][6].Position_Y, 80);
}

// A player sent off keeps his place of the eleven without its flag and is
// banned from that moment: nobody may take his place, the side plays on with
// ten. A bench player dropped on the grass is refused because of him (the
// notice names the banned player's state, not the dragged one's), while a
// substitution for one of the ten still goes through.
TEST_F(Aufstellung_Team_Test, ASentOffPlayersPlaceStaysEmptyForTheRestOfTheMatch)
{
    Im_Spiel();
    Eintrag(7) &= uint16_t(~0xF000);
    Ausfall(7, 3 + 16, 0);
    Init_TeamVars();
    ASSERT_EQ(Aufstellung_Teams[0].Art[7], ART_TRIBUENE_SPIELER) << "off the pitch";

    Requester_Reset();
    const Stand vorher = Jetzt();
    const int bank = Spieler(12);
    Aufstellung_Ablegen(12, 250, 140, 1, -1, -1);
    EXPECT_EQ(Letzter_Hinweis(), "Text 1075");
    EXPECT_TRUE(Jetzt() == vorher) << "the bench player stays on the bench";
    EXPECT_EQ(Aufstellung_Teams[0].Art[12], ART_BANK_SPIELER);

    Requester_Reset();
    Aufstellung_Ablegen(12, 250, 140, 1, 3, -1);
    EXPECT_EQ(Letzter_Hinweis(), "");
    EXPECT_EQ(Spieler(3), bank) << "one of the ten may be replaced";
    EXPECT_EQ(Auswechslungen, 1);
    EXPECT_FALSE(Eintrag(7) & KADER_ELF) << "the sent-off player's place stays empty";
}

// A player hurt in the match leaves the pitch, his entry without flags. Whether
// the injury keeps him out for weeks or is a knock without weeks out, a
// bench player may take his place: dropped on him or on the grass.
TEST_F(Aufstellung_Team_Test, AHurtPlayerTakenOffInTheMatchIsReplacedFromTheBench)
{
    struct Fall {
        const char* name;
        int wochen;
        bool auf_ihn;  // dropped on him in the stand row, else on the grass
    } const faelle[] = {
        {"out for weeks, dropped on him", 2, true},
        {"out for weeks, dropped on the grass", 2, false},
        {"a knock, dropped on him", 0, true},
        {"a knock, dropped on the grass", 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        Im_Spiel();
        const int verletzt = Spieler(7), bank = Spieler(12);
        Eintrag(7) &= uint16_t(~0xF000);
        Ausfall(7, f.wochen, 4);
        Init_TeamVars();
        Requester_Reset();
        Aufstellung_Ablegen(12, 250, 140, 1, f.auf_ihn ? 7 : -1, -1);
        EXPECT_EQ(Letzter_Hinweis(), "");
        EXPECT_EQ(Eintrag(7), uint16_t(bank | KADER_ELF)) << "the bench player took his place";
        EXPECT_EQ(Eintrag(12), uint16_t(verletzt)) << "the hurt player has left the match squad";
        EXPECT_EQ(Auswechslungen, 1);
    }
}

// Before a match a player with a knock but no weeks out is fit: he counts in
// the eleven, so a bench player dropped on the grass finds no free place.
TEST_F(Aufstellung_Team_Test, BeforeAMatchAKnockedPlayerHoldsHisPlaceOfTheEleven)
{
    Ausfall(7, 0, 4);
    Eintrag(7) &= uint16_t(~KADER_ELF);
    Init_TeamVars();
    const int bank = Spieler(12);
    Aufstellung_Ablegen(12, 250, 140, 1, -1, -1);
    EXPECT_EQ(Spieler(12), bank);
    EXPECT_EQ(Eintrag(12) & KADER_BANK, KADER_BANK);
}

TEST_F(Aufstellung_Team_Test, IndoorsADropNearATeamMatePairsThem)
{
    Hallen_Spiel = 1;
    Kaderplatz_Tabelle[0][3].Position_X = 200;
    Kaderplatz_Tabelle[0][3].Position_Y = 100;
    Kaderplatz_Tabelle[0][9].Deckung = 2;
    Kaderplatz_Tabelle[0][2].Deckung = 9;
    // dropping 9 within 30 x 40 of place 3 pairs them
    Set_Manndeckung_Halle(9, 215, 130);
    EXPECT_EQ(Kaderplatz_Tabelle[0][9].Deckung, 3);
    EXPECT_EQ(Kaderplatz_Tabelle[0][3].Deckung, 9);
    EXPECT_EQ(Kaderplatz_Tabelle[0][2].Deckung, 255) << "the old pairing is dissolved";
    Hallen_Spiel = 0;
    Set_Manndeckung_Halle(9, 200, 100);
    EXPECT_EQ(Kaderplatz_Tabelle[0][9].Deckung, 3) << "outdoors nothing happens";
}

TEST_F(Aufstellung_Team_Test, APositionGradeGrowsWithTheDistanceFromTheIdealSpot)
{
    // a midfielder with column tendency 4 (ideal column 9) and row tendency 4
    // (ideal row value 457)
    const int e = 24 * VEREIN + 6;
    const int s = Spieler(6);
    Spieler_Wort_A[s] = Put_Feld(Put_Feld(Spieler_Wort_A[s], SPALTEN_TENDENZ, 4), ZEILEN_TENDENZ, 4);
    auto x_von_spalte = [](int spalte) { return (spalte * 350 + 18) / 19; };
    auto y_von_zeile = [](int zeile) { return (zeile * 177 + 7) / 8; };
    struct {
        int spalte, zeile, note;
    } const faelle[] = {
        {9, 4, 0},  // 57 units away
        {10, 4, 1}, // 157
        {11, 4, 1}, // 257
        {12, 4, 2}, // 357
        {0, 0, 9},  // 1357: far away
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Calc_Positions_Note(e, x_von_spalte(f.spalte), y_von_zeile(f.zeile)), f.note)
            << f.spalte << "/" << f.zeile;
    // ideal column and row exactly: row tendency 7 gives row 8
    Spieler_Wort_A[s] = Put_Feld(Spieler_Wort_A[s], ZEILEN_TENDENZ, 7);
    EXPECT_EQ(Calc_Positions_Note(e, x_von_spalte(9), 177), 0);
    EXPECT_EQ(Calc_Positions_Note(e, x_von_spalte(7), 177), 1) << "two columns away";
    Ausfall(6, 1, 0);
    EXPECT_EQ(Calc_Positions_Note(e, x_von_spalte(9), 177), 9) << "a player who is out";
    Ausfall(6, 0, 0);
    Eintrag(6) &= uint16_t(~KADER_ELF);
    EXPECT_EQ(Calc_Positions_Note(e, x_von_spalte(9), 177), 9) << "outside the match squad";
    EXPECT_EQ(Calc_Positions_Note(-1, 0, 0), -1);
}

TEST_F(Aufstellung_Team_Test, StoringAPresetTakesTheElevenAndSelectingFollowsTheRules)
{
    // preset 5 from a full eleven: positions, sliders, available and chosen
    ASSERT_EQ(Save_Formation(5), 1);
    EXPECT_EQ(Formation_Tabelle[0][0][5][3], 34);
    EXPECT_EQ(Formation_Tabelle[0][0][5][11 + 3], 19);
    EXPECT_EQ(Formation_Regler_Tabelle[0][0][5][0][3], 3);
    EXPECT_EQ(Formation_Wahl[0][0], 6);
    EXPECT_EQ(Manager[0].Formationen_Feld, 1 << 5);
    EXPECT_EQ(Manager[0].Formationen_Halle, 0) << "only offered outdoors";

    EXPECT_EQ(Save_Formation(2), 0) << "the given presets stay";
    EXPECT_EQ(Select_Formation(3), 0) << "not available";
    Manager[0].Formationen_Feld |= 1 << 3;
    Aufstellung_Im_Spiel = 1;
    EXPECT_EQ(Select_Formation(3), 0) << "not during a match";
    Aufstellung_Im_Spiel = 0;
    EXPECT_EQ(Select_Formation(3), 1);
    EXPECT_EQ(Formation_Wahl[0][0], 4);
    EXPECT_EQ(Select_Formation(3), 0) << "already chosen";

    // a place of the eleven without its flag: notice 1081, nothing stored
    Formation_Reset();
    Manager[0].Formationen_Feld = 0;
    Eintrag(7) &= uint16_t(~KADER_ELF);
    Requester_Reset();
    EXPECT_EQ(Save_Formation(6), 0);
    EXPECT_EQ(Letzter_Hinweis(), "Text 1081");
    EXPECT_EQ(Formation_Wahl[0][0], 0);
    EXPECT_EQ(Manager[0].Formationen_Feld, 0);
    EXPECT_EQ(Formation_Tabelle[0][0][6][0], 0);
}

TEST_F(Aufstellung_Team_Test, ASliderStoresItsByteOnlyWhenItChanges)
{
    Aufstellung_Aktuell = 3;
    Kaderplatz_Tabelle[0][3].Regler[1] = 20;
    Formation_Wahl[0][0] = 1;
    Aufstellung_Regler_Wert(1, 0);
    EXPECT_EQ(Kaderplatz_Tabelle[0][3].Regler[1], 20) << "the leftmost position";
    EXPECT_EQ(Formation_Wahl[0][0], 1);
    Aufstellung_Regler_Wert(1, 51);  // 51 x 39 / 98 = 20: the same byte
    EXPECT_EQ(Kaderplatz_Tabelle[0][3].Regler[1], 20);
    EXPECT_EQ(Formation_Wahl[0][0], 1);
    EXPECT_EQ(Aufstellung_Teams[0].Regler[3][1], 51);
    Aufstellung_Regler_Wert(1, 98);
    EXPECT_EQ(Kaderplatz_Tabelle[0][3].Regler[1], 39);
    EXPECT_EQ(Formation_Wahl[0][0], 0) << "a manual change drops the preset";
    Aufstellung_Regler_Wert(0, 66);
    EXPECT_EQ(Kaderplatz_Tabelle[0][3].Regler[0], 39) << "the zone shift has the range 66";
    Aufstellung_Aktuell = -1;
    Aufstellung_Regler_Wert(2, 50);
    EXPECT_EQ(Kaderplatz_Tabelle[0][3].Regler[2], 0) << "no place is current";
}

}  // namespace
