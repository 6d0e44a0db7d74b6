/*
 * Plays scripted seasons day by day and compares the winners, the title history and the
 * competition records with what the draw predicts. Under the script used here the lower club
 * number wins, so the expected winner of a field is its smallest entry. The season tests make the
 * draws and send calendar days through Spiele_Tag; the smaller ones write a result word into a
 * record and call Handle_Runden_Ende themselves. Records, calendar and running list are shared
 * globals, which the fixture sets up afresh through Saison_Welt_Start before each test.
 */
#include "world/wettbewerb.h"

#include "support/ein_mensch.h"
#include "support/saison_welt.h"
#include "world/auslosung.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class Wettbewerb_Test : public ::testing::Test {
protected:
    void SetUp() override { Saison_Welt_Start(); }
};

// Gives the expected winner of a field, as the lowest number is the strongest team in the script.
// n must be at least 1, since the result is read without a check.
uint16_t Kleinster(const uint16_t* l, int n) { return *std::min_element(l, l + n); }
// v is converted to the list's own type before the search, so one helper serves both the 16-bit
// club lists and the 8-bit running list.
template <class T>
bool Enthaelt(const T* l, int n, int v)
{
    return std::find(l, l + n, T(v)) != l + n;
}

// The season without the leagues: the indoor series registers after the
// first half, the promotion round gets four clubs before its first day.
void Spiele_Saison() { Spiele_Tage_Ohne_Ligen(0, KALENDER_TAGE, Skript_Staerkere_Gewinnen); }

// Moves on to the next season without Saison_Welt_Start, because later passes still check the
// title history and the qualifiers of the seasons before. Only the calendar is reset and the draws
// are made anew.
void Neue_Saison()
{
    Saison_Nummer++;
    Kalender_Reset();
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL);
    Make_Saison_Auslosung(AUSLOSUNG_DFB_POKAL);
    Sort_Paarungen(64, 0);
}

TEST_F(Wettbewerb_Test, ScriptedSeasonsDriveEveryCompetitionToItsWinner)
{
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL | AUSLOSUNG_DFB_POKAL);
    Sort_Paarungen(64, 0);
    std::vector<uint16_t> wm_quali;
    // The national competitions repeat every four seasons: World Cup, European qualifying,
    // European Championship, World Cup qualifying. The fifth pass is a World Cup again, the first
    // one whose field can be checked against a qualifying round played here.
    for (int saison = 0; saison < 5; saison++) {
        SCOPED_TRACE(saison);
        if (saison > 0) Neue_Saison();
        const int national = Get_National_Wettbewerb(saison);
        Wettbewerb_Runde* feld = Find_Runde(national, 0);
        // feld is only the first record. For the two tournaments the teams of the following groups
        // lie directly behind it, so 24 or 8 entries are read on across the groups; a qualifying
        // round is one record with its own count.
        const int feld_groesse = national == WB_WM ? 24 : national == WB_EM ? 8 : feld->Teams;
        // Copied before any day is played, since the checks after the season need the field as it
        // was drawn.
        std::vector<uint16_t> nationen(feld->Vereine, feld->Vereine + feld_groesse);
        if (saison == 4) {
            // the qualifiers of the season before play, the rest of their group does not
            for (uint16_t v : wm_quali) {
                // Read after the new draw, so the qualifying record must still hold the first and
                // second of last season. Those two have to be in the field of 24, the others of
                // their group must not be.
                const bool weiter = v == Find_Runde(WB_WM_QUALI, 0)->Sieger || v == Find_Runde(WB_WM_QUALI, 0)->Zweiter;
                EXPECT_EQ(Enthaelt(nationen.data(), 24, v), weiter) << v;
            }
        }

        Spiele_Saison();

        const Wettbewerb_Runde& pokal = Wettbewerb_Runden[0];
        EXPECT_EQ(pokal.Sieger, Kleinster(pokal.Vereine, 64));
        // The first index of the history is the title, the second the season, so each pass fills
        // its own column.
        EXPECT_EQ(Titel_Historie[1][saison], pokal.Sieger);
        const uint16_t* uefa = Get_Europapokal_Liste(EP_UEFA);
        EXPECT_FALSE(Enthaelt(uefa, 64, PLATZ_LEER)) << "the summer cup fills the two free places";
        const Wettbewerb_Runde* sommer = Find_Runde(WB_SOMMERPOKAL, 1);
        EXPECT_TRUE(Enthaelt(uefa, 64, sommer->Sieger));
        EXPECT_TRUE(Enthaelt(uefa, 64, sommer->Zweiter));
        EXPECT_EQ(Wettbewerb_Runden[15].Sieger, Kleinster(uefa, 64)) << "UEFA-Pokal, every tie on away goals";
        EXPECT_EQ(Wettbewerb_Runden[19].Sieger, Kleinster(Get_Europapokal_Liste(EP_CHAMPIONS), 24));
        EXPECT_EQ(Wettbewerb_Runden[21].Sieger, Kleinster(Get_Europapokal_Liste(EP_POKALSIEGER), 32));
        EXPECT_EQ(Titel_Historie[3][saison], Wettbewerb_Runden[19].Sieger);
        EXPECT_EQ(Wettbewerb_Runden[14].Sieger, 37) << "promotion round";
        EXPECT_EQ(Wettbewerb_Runden[14].Zweiter, 38);

        EXPECT_EQ(Hallenturnier_Nr, 5);
        EXPECT_EQ(Wettbewerb_Name_Text[WB_HALLE], 1027);
        EXPECT_EQ(Titel_Historie[7][saison], Kleinster(Masters_Liste, Masters_Anzahl)) << "the MASTERS";
        EXPECT_EQ(Masters_Fest[2], Titel_Historie[7][saison]);
        // The finished indoor series must have left the running list by the end of the season.
        EXPECT_FALSE(Enthaelt(Wettbewerbe_Aktiv_Liste, AKTIV_LISTE_PLAETZE, WB_HALLE));

        const uint16_t bester = Kleinster(nationen.data(), int(nationen.size()));
        switch (national) {
        case WB_WM:
            EXPECT_EQ(Titel_Historie[5][saison], bester);
            break;
        case WB_EM: EXPECT_EQ(Titel_Historie[6][saison], bester); break;
        case WB_EM_QUALI: EXPECT_EQ(Wettbewerb_Runden[12].Sieger, bester); break;
        case WB_WM_QUALI: {
            // After sorting, the two lowest numbers stand in front: the expected first and second
            // of the group. bester was taken before and does not depend on the order.
            std::sort(nationen.begin(), nationen.end());
            EXPECT_EQ(Wettbewerb_Runden[13].Sieger, nationen[0]);
            EXPECT_EQ(Wettbewerb_Runden[13].Zweiter, nationen[1]);
            // Kept for the next pass, which compares the World Cup field with it.
            wm_quali = nationen;
            break;
        }
        }
        EXPECT_EQ(bester, NATIONALTEAM_HEIM) << "the home country plays every national competition of the cycle";
    }
    EXPECT_EQ(Titel_Historie[8][0], 0) << "the first Super-Cup: 0 against 7";
}

// The summer cup's 32 clubs play three knock-out rounds of two legs on days
// 2-12 and a final group of four on days 15-30; its first two take the
// UEFA-Pokal's two empty places and play its first round on day 32.
TEST_F(Wettbewerb_Test, SummerCupFillsTheUefaPokalBeforeItStarts)
{
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL | AUSLOSUNG_DFB_POKAL);
    Wettbewerb_Runde* ko = Find_Runde(WB_SOMMERPOKAL, 0);
    ASSERT_NE(ko, nullptr);
    std::vector<uint16_t> feld(ko->Vereine, ko->Vereine + 32);
    ASSERT_FALSE(Enthaelt(feld.data(), 32, PLATZ_LEER));
    uint16_t* uefa = Get_Europapokal_Liste(EP_UEFA);
    ASSERT_EQ(std::count(uefa, uefa + 64, PLATZ_LEER), 2);

    std::vector<int> tage;
    std::vector<uint16_t> vier;
    for (int tag = 0; tag <= 32; tag++) {
        // Asked before the day is played, because the end of a round can change the day's calendar
        // word. The summer cup's bit lies five above its competition number, just as competition 9
        // has bit 14.
        if (Get_Wettbewerbe_Heute(Kalender[tag]) & (1u << (WB_SOMMERPOKAL + 5))) tage.push_back(tag);
        Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
        if (tag == 12) {
            // the knock-out rounds are done: four of the field stand in the
            // group, the field's strongest among them
            const Wettbewerb_Runde* gruppe = Get_Aktuelle_Runde(WB_SOMMERPOKAL);
            ASSERT_NE(gruppe, nullptr);
            EXPECT_FALSE(gruppe->Flags & RUNDE_KO);
            vier.assign(gruppe->Vereine, gruppe->Vereine + 4);
            // std::unique finds only equal neighbours, so the list must be sorted first. The order
            // also puts the two strongest at vier[0] and vier[1], which are expected as first and
            // second of the group below.
            std::sort(vier.begin(), vier.end());
            EXPECT_EQ(std::unique(vier.begin(), vier.end()), vier.end());
            for (uint16_t v : vier) EXPECT_TRUE(Enthaelt(feld.data(), 32, v)) << v;
            EXPECT_EQ(vier[0], Kleinster(feld.data(), 32));
            EXPECT_EQ(std::count(uefa, uefa + 64, PLATZ_LEER), 2) << "not before the group is played";
        }
        if (tag == 30) {
            EXPECT_EQ(Get_Aktuelle_Runde(WB_SOMMERPOKAL), nullptr) << "decided on its last day";
            EXPECT_EQ(std::count(uefa, uefa + 64, PLATZ_LEER), 0);
        }
    }
    // Three rounds with two legs take the six days up to 12. Four clubs playing each other home
    // and away have 12 matches, two on a day, which takes the six days from 15 on.
    EXPECT_EQ(tage, (std::vector<int>{2, 4, 6, 8, 10, 12, 15, 17, 19, 23, 26, 30}));
    ASSERT_EQ(vier.size(), 4u);
    const Wettbewerb_Runde* gruppe = Find_Runde(WB_SOMMERPOKAL, 1);
    EXPECT_EQ(gruppe->Sieger, vier[0]);
    EXPECT_EQ(gruppe->Zweiter, vier[1]);
    // both have played their first leg of the UEFA-Pokal's first round
    const Wettbewerb_Runde* runde1 = Find_Runde(WB_UEFA_POKAL, 0);
    ASSERT_EQ(runde1->Gespielt, 1);
    for (uint16_t v : {vier[0], vier[1]}) {
        // Two neighbouring places of the list form a tie and share one result word, so places 62
        // and 63 both lead to word 31. A club not found gives 64, which the next line stops before
        // it is used as an index.
        const int platz = int(std::find(uefa, uefa + 64, v) - uefa);
        ASSERT_LT(platz, 64) << v;
        EXPECT_TRUE(Is_Wort_Gespielt(runde1->Ergebnis[1][platz / 2])) << v << ": its first leg's word, turned round for the second";
    }
}

TEST_F(Wettbewerb_Test, HumanClubCountsItsCupRoundsAndTitle)
{
    Ein_Mensch(0, Mensch_Flagge::Lassen);
    Make_Saison_Auslosung(AUSLOSUNG_DFB_POKAL);
    Sort_Paarungen(64, 0);
    EXPECT_EQ(Manager[0].Saisonbilanz[0][1], 1) << "drawn for the cup";
    for (int tag = 0; tag < 150; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
    // Days 150 to 199 are left out, so the six cup rounds have to be complete without them.
    for (int tag = 200; tag < KALENDER_TAGE; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
    EXPECT_EQ(Wettbewerb_Runden[0].Sieger, 0);
    // 64 clubs need six rounds to leave one. Club 0 has the lowest number and wins them all: 1 for
    // the draw and 6 for the rounds make 7.
    EXPECT_EQ(Manager[0].Saisonbilanz[0][1], 7) << "one more for each of the six rounds won";
    EXPECT_EQ(Manager[0].Titel[1], 1);
}

TEST_F(Wettbewerb_Test, WorldCupTakesSixteenOfEighteenAndAMatchForThirdPlace)
{
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL);
    // By day 345 the groups must be decided and the sixteen places of the first knock-out round
    // filled; the rest is played after the checks on that field.
    for (int tag = 0; tag <= 345; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
    const Wettbewerb_Runde& ko = Wettbewerb_Runden[30];
    std::vector<uint16_t> runde1(ko.Vereine, ko.Vereine + 16);
    std::sort(runde1.begin(), runde1.end());
    EXPECT_EQ(std::unique(runde1.begin(), runde1.end()), runde1.end()) << "16 different teams";
    // Only the six group winners are pinned down here. Which ten other teams go on is left open.
    for (int g = 24; g < 30; g++) EXPECT_TRUE(Enthaelt(ko.Vereine, 16, Wettbewerb_Runden[g].Sieger));
    for (int tag = 346; tag < KALENDER_TAGE; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
    const Wettbewerb_Runde& finale = Wettbewerb_Runden[31];
    const Wettbewerb_Runde& platz3 = Wettbewerb_Runden[32];
    EXPECT_EQ(finale.Sieger, std::min(finale.Vereine[0], finale.Vereine[1]));
    EXPECT_EQ(platz3.Sieger, std::min(platz3.Vereine[0], platz3.Vereine[1]));
    // the semi-finals' winners play the final, their losers for third place
    std::vector<uint16_t> halbfinale(ko.Vereine + 24, ko.Vereine + 28);
    // Compared as sorted lists, this shows only that the same four teams appear. Who plays in
    // which match is checked in the loop below.
    std::vector<uint16_t> danach = {finale.Vereine[0], finale.Vereine[1], platz3.Vereine[0], platz3.Vereine[1]};
    std::sort(halbfinale.begin(), halbfinale.end());
    std::sort(danach.begin(), danach.end());
    EXPECT_EQ(halbfinale, danach);
    for (int p = 0; p < 2; p++) {
        // The rounds lie one behind the other in the record: 16 places, then 8, so the semi-finals
        // begin at 24. Semi-final 0 is at 24 and 25, semi-final 1 at 26 and 27.
        const uint16_t a = ko.Vereine[24 + 2 * p], b = ko.Vereine[25 + 2 * p];
        EXPECT_TRUE(Enthaelt(finale.Vereine, 2, std::min(a, b))) << "semi-final " << p;
        EXPECT_TRUE(Enthaelt(platz3.Vereine, 2, std::max(a, b))) << "semi-final " << p;
    }
}

TEST_F(Wettbewerb_Test, TieWinner)
{
    struct Fall {
        const char* name;
        // leg1 is the match on the first club's ground, leg2 the one on the second club's, both
        // with the home goals first. In the first case the first club has 1 + 2 = 3 goals against
        // 0 + 1 = 1.
        uint16_t leg1, leg2;
        // Bit 0x10 turns on away goals. With 1:0 and 2:1 both clubs have 2 goals; the first scored
        // 1 away and the second 0, so the answer is 0 with the bit and 2 without it.
        uint8_t flags;
        // 0 means the first club goes through, 1 the second, and 2 that the tie is level.
        int erwartet;
    } faelle[] = {
        {"2:1 away, 1:0 at home", Make_Ergebnis_Wort(1, 0, 0), Make_Ergebnis_Wort(1, 2, 0), 0x11, 0},
        {"1:2 away, 1:0 at home: away goals", Make_Ergebnis_Wort(1, 0, 0), Make_Ergebnis_Wort(2, 1, 0), 0x11, 0},
        {"the same without the away-goals rule", Make_Ergebnis_Wort(1, 0, 0), Make_Ergebnis_Wort(2, 1, 0), 0x01, 2},
        {"decided by a shoot-out: no away goals", Make_Ergebnis_Wort(1, 0, MARKE_ELFMETER), Make_Ergebnis_Wort(2, 1, 0), 0x11, 2},
        {"single match lost", Make_Ergebnis_Wort(0, 1, 0), WORT_OFFEN, 0x00, 1},
        {"single match level", Make_Ergebnis_Wort(1, 1, 0), WORT_OFFEN, 0x00, 2},
        {"nothing played counts 0:0", WORT_OFFEN, WORT_OFFEN, 0x11, 2},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Get_Runden_Sieger(&f.leg1, &f.leg2, 0, f.flags), f.erwartet) << f.name;
}

// Get_Runden_Sieger only reports a level tie as 2. The end of the round must still name a winner,
// and that is the club in the second place.
TEST_F(Wettbewerb_Test, LevelKnockOutLetsTheSecondClubThrough)
{
    Wettbewerb_Runde* super = Find_Runde(WB_SUPERCUP, 0);
    super->Vereine[0] = 4;
    super->Vereine[1] = 9;
    super->Ergebnis[0][0] = Make_Ergebnis_Wort(1, 1, 0);
    Handle_Runden_Ende(WB_SUPERCUP);
    EXPECT_EQ(super->Sieger, 9);
    EXPECT_EQ(super->Zweiter, 4);
    EXPECT_EQ(Titel_Historie[8][0], 9);
}

TEST_F(Wettbewerb_Test, DecidedCompetitionOrEmptyStageEndsNoRound)
{
    Wettbewerb_Runde* super = Find_Runde(WB_SUPERCUP, 0);
    super->Ergebnis[0][0] = Make_Ergebnis_Wort(3, 0, 0);
    Handle_Runden_Ende(WB_SUPERCUP);
    ASSERT_EQ(super->Sieger, 0);
    // Remembered because Find_Runde answers with record 0 past the last stage. Ending a decided
    // competition once more must not count a round for the cup there.
    const uint8_t pokal_gespielt = Wettbewerb_Runden[0].Gespielt;
    // This result would make the other club the winner if the round were evaluated a second time.
    super->Ergebnis[0][0] = Make_Ergebnis_Wort(0, 3, 0);
    Handle_Runden_Ende(WB_SUPERCUP);
    EXPECT_EQ(super->Sieger, 0) << "decided already";
    EXPECT_EQ(Wettbewerb_Runden[0].Gespielt, pokal_gespielt) << "never falls through to record 0";

    // the champion also won the cup: the Super-Cup has no teams
    Masters_Fest[0] = 7;
    Wettbewerb_Runde* pokal = &Wettbewerb_Runden[0];
    // With five of the six rounds counted as played, the next round to end is the final.
    pokal->Gespielt = 5;
    const int start = Get_Runde_Start(pokal, 5);
    pokal->Vereine[start] = 7;
    pokal->Vereine[start + 1] = 12;
    // The final's two clubs share one result word, so its index is half that of the first place.
    pokal->Ergebnis[0][start / 2] = Make_Ergebnis_Wort(2, 0, 0);
    Handle_Runden_Ende(WB_DFB_POKAL);
    EXPECT_EQ(pokal->Sieger, 7);
    EXPECT_EQ(super->Teams, 0);
    EXPECT_EQ(super->Gespielt, 0);
    Handle_Runden_Ende(WB_SUPERCUP);
    EXPECT_EQ(super->Gespielt, 0) << "a stage without clubs is skipped";
    // The 0 comes from the 3:0 at the start of the test. Ending the stage without teams must not
    // overwrite it.
    EXPECT_EQ(Titel_Historie[8][0], 0);

    Masters_Fest[0] = 8;
    pokal->Ergebnis[0][start / 2] = Make_Ergebnis_Wort(2, 0, 0);
    // Emptying the winner does not open the cup again: that it is over must be known from
    // something other than Sieger.
    pokal->Sieger = PLATZ_LEER;
    Handle_Runden_Ende(WB_DFB_POKAL);
    EXPECT_EQ(pokal->Sieger, PLATZ_LEER) << "the cup was decided already";
}

TEST_F(Wettbewerb_Test, FindRundeFollowsGroupsAndStages)
{
    // The index counts through the groups of a stage and then on into the next stages, here one
    // record per step from record 2 on.
    EXPECT_EQ(Get_Runden_Nummer(Find_Runde(WB_CHAMPIONS_LEAGUE, 0)), 2);
    EXPECT_EQ(Get_Runden_Nummer(Find_Runde(WB_CHAMPIONS_LEAGUE, 1)), 3);
    EXPECT_EQ(Get_Runden_Nummer(Find_Runde(WB_CHAMPIONS_LEAGUE, 4)), 6);
    EXPECT_EQ(Get_Runden_Nummer(Find_Runde(WB_CHAMPIONS_LEAGUE, 5)), 7) << "the last group leads to the next stage";
    // An index that is too high gives a valid pointer to another competition's record, while an
    // unknown competition number gives null. A caller cannot take a non-null result as proof that
    // the stage exists.
    EXPECT_EQ(Get_Runden_Nummer(Find_Runde(WB_CHAMPIONS_LEAGUE, 7)), 0) << "past the last stage: record 0";
    EXPECT_EQ(Get_Runden_Nummer(Find_Runde(WB_SOMMERPOKAL, 1)), 37) << "the summer cup's final group";
    EXPECT_EQ(Find_Runde(15, 0), nullptr);
    EXPECT_EQ(Find_Runde(-1, 0), nullptr);
}

TEST_F(Wettbewerb_Test, RunningList)
{
    EXPECT_EQ(Add_Wettbewerb_Heute(WB_DFB_POKAL), 0);
    EXPECT_EQ(Add_Wettbewerb_Heute(WB_VERLEGT), 1);
    for (int id = 10; id < 13; id++) Add_Wettbewerb_Heute(id);
    EXPECT_EQ(Add_Wettbewerb_Heute(WB_AUFSTIEG), 1) << "a full list adds nothing and still answers 1";
    EXPECT_FALSE(Enthaelt(Wettbewerbe_Aktiv_Liste, AKTIV_LISTE_PLAETZE, WB_AUFSTIEG));
    // The copy shows that removing a competition which is not in the list leaves every place as it
    // was.
    const std::vector<uint8_t> vorher(Wettbewerbe_Aktiv_Liste, Wettbewerbe_Aktiv_Liste + AKTIV_LISTE_PLAETZE);
    Remove_Wettbewerb_Heute(WB_AUFSTIEG);
    EXPECT_EQ(std::vector<uint8_t>(Wettbewerbe_Aktiv_Liste, Wettbewerbe_Aktiv_Liste + AKTIV_LISTE_PLAETZE), vorher);
    // The summer cup stands in the first place, ahead of the cup. Taking it out moves the others
    // one place forward and frees the last.
    Remove_Wettbewerb_Heute(WB_SOMMERPOKAL);
    EXPECT_EQ(Wettbewerbe_Aktiv_Liste[0], WB_DFB_POKAL) << "the gap closes";
    EXPECT_EQ(Wettbewerbe_Aktiv_Liste[AKTIV_LISTE_PLAETZE - 1], AKTIV_FREI);
}

TEST_F(Wettbewerb_Test, FriendliesEndClearsTheDaysCode)
{
    // The end of the friendlies changes the word of the day under the cursor, so the cursor must
    // stand on the prepared day.
    Kalender_Cursor = 40;
    Kalender[40] = 0x4001 | 0x40;
    Add_Wettbewerb_Heute(WB_FREUNDSCHAFT);
    Find_Runde(WB_FREUNDSCHAFT, 0)->Teams = 4;
    Handle_Runden_Ende(WB_FREUNDSCHAFT);
    EXPECT_EQ(Kalender[40], 0x40) << "the cup bits stay, the friendly code goes";
    EXPECT_EQ(Find_Runde(WB_FREUNDSCHAFT, 0)->Teams, 0);
    EXPECT_FALSE(Enthaelt(Wettbewerbe_Aktiv_Liste, AKTIV_LISTE_PLAETZE, WB_FREUNDSCHAFT));
}

}  // namespace

namespace {

TEST_F(Wettbewerb_Test, SavedCompetitionsAndCalendarComeBackAndDamageIsCutBack)
{
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL | AUSLOSUNG_DFB_POKAL);
    for (int tag = 0; tag < 100; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
    // A postponed match is planted in both the day's mark and the list, so that the saved calendar
    // has something to lose.
    Kalender[250] |= KALENDER_NACHHOLTAG;
    Nachholspiele[3] = {250, 7, 2, 4, 0};
    Byte_Schreiber w;
    Wettbewerbe_Schreiben(w);
    Kalender_Schreiben(w);
    // The size is fixed and does not depend on how far the season has gone. A new saved field
    // changes this sum and also the byte positions used further down.
    EXPECT_EQ(w.size(), size_t(WETTBEWERB_RUNDEN * RUNDE_SATZ_BYTES + 2 * (WETTBEWERB_VEREINE_WORTE + WETTBEWERB_ERGEBNIS_WORTE) +
                               AKTIV_LISTE_PLAETZE + 4 + 3 + 4 + 6 + 2 * WETTBEWERBE + 2 * KALENDER_TAGE + 6 * NACHHOL_PLAETZE));
    const std::vector<uint8_t> bild = w.data();

    // the rest of the season once more, from the saved state; the random
    // generators, which this block does not hold, start both runs alike
    auto zufall_gleich = [] {
        Init_Zufall(77);
        Zufall_Spiel_Zustand = 1234;
    };
    std::vector<uint16_t> sieger_vorher;
    zufall_gleich();
    for (int tag = 100; tag < KALENDER_TAGE; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
    for (const auto& r : Wettbewerb_Runden) sieger_vorher.push_back(r.Sieger);

    // Overwrites the played season, so what the checks find afterwards must come from the saved
    // bytes.
    Saison_Welt_Start();
    Byte_Leser r(bild);
    // One reader runs through both parts, so they must be read in the order they were written:
    // competitions first, then the calendar.
    ASSERT_TRUE(Wettbewerbe_Lesen(r));
    ASSERT_TRUE(Kalender_Lesen(r));
    EXPECT_EQ(Nachholspiele[3].Tag, 250);
    EXPECT_TRUE(Kalender[250] & KALENDER_NACHHOLTAG);
    Kalender[250] &= ~KALENDER_NACHHOLTAG;
    Nachholspiele_Reset();
    zufall_gleich();
    for (int tag = 100; tag < KALENDER_TAGE; tag++) Spiele_Tag(tag, Skript_Staerkere_Gewinnen);
    for (int i = 0; i < WETTBEWERB_RUNDEN; i++) EXPECT_EQ(Wettbewerb_Runden[i].Sieger, sieger_vorher[i]) << i;

    // a short block changes nothing; damaged links and counts are cut back
    Byte_Leser kurz(bild.data(), 100);
    // Taken before the short read. The reader must refuse a block of 100 bytes before it changes
    // the first record.
    const uint8_t teams = Wettbewerb_Runden[0].Teams;
    EXPECT_FALSE(Wettbewerbe_Lesen(kurz));
    EXPECT_EQ(Wettbewerb_Runden[0].Teams, teams);
    // Record 0 stands at the start of the block, so these positions count from its first byte.
    std::vector<uint8_t> kaputt = bild;
    kaputt[22] = 200;  // record 0: next stage
    kaputt[26] = 255;  // record 0: teams
    kaputt[24] = 3;    // record 0: competition id
    Byte_Leser k(kaputt);
    // Damaged values are not refused: the read succeeds and repairs them. The next stage becomes
    // 0, the competition number is put right and the 255 teams are cut to the 64 the record can
    // hold.
    ASSERT_TRUE(Wettbewerbe_Lesen(k));
    EXPECT_EQ(Wettbewerb_Runden[0].Naechste, 0);
    EXPECT_EQ(Wettbewerb_Runden[0].Wettbewerb, WB_DFB_POKAL);
    EXPECT_EQ(Wettbewerb_Runden[0].Teams, 64);
    Handle_Runden_Ende(WB_DFB_POKAL);  // runs within its arrays
}

}  // namespace
