/*
 * Checks the press interview from both ends: the authored texts with their effect tables, and the
 * queue of questions that the rules fill and the interview empties. The rules look at a match
 * report, the squad and marks left by other parts, then queue a question, whose slot takes its
 * player, clubs and number from globals. An answer moves mood meters, player form and a salary
 * demand. The fixture resets and allocates the world before each of its tests and frees it
 * afterwards. Much is drawn at random, so many tests repeat a step and accept a range.
 */
#include "match/interview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "app/zuruecksetzen.h"
#include "match/karten.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "match/stimmung.h"
#include "support/ein_mensch.h"
#include "ui/textvorlage.h"
#include "support/test_kader.h"
#include "system/bytes.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

// ---- The authored texts -------------------------------------------------------

// The placeholders a text may use: the player only where the rule or the
// caller that queues the question names one, the number only for the goals
// of question 24, the opponent only around a match.
bool Mit_Spieler(int q)
{
    // A text that names the player under a question missing here is reported as foreign, so a new
    // text with %is needs its question in this list.
    static const std::set<int> MIT = {1, 2, 4, 5, 9, 13, 18, 19, 24, 25, 27, 33, 36, 46, 47, 48, 49, 50};
    return MIT.count(q) != 0;
}

// The text with the longest names put in, and its literal stretches.
struct Ausgelegt {
    std::string text;
    int stretches = 0;
    bool fremd = false;  // a placeholder the question has no data for
};

// Walks the template once, replaces each placeholder by its widest value and counts the pieces of
// fixed text between them. "Na %is, gut" gives two pieces and "%is %ig" none, since blanks alone
// start no piece.
Ausgelegt Auslegen(const char* vorlage, int q)
{
    Ausgelegt a;
    bool neu = true;
    for (const char* p = vorlage; *p; p++) {
        // p[2] is tested so that a text ending in %i is not read past its closing zero; it falls
        // through and its % is marked as foreign.
        if (*p == '%' && p[1] == 'i' && p[2]) {
            const char c = p[2];
            if (c == 's') a.text += std::string(24, 'W');
            else if (c == 'g') a.text += std::string(26, 'W');
            else if (c == '2') a.text += "99";
            // The opponent's name is allowed up to question 40, the last one around a match, and
            // the number only for question 24. An unknown letter counts as foreign too and adds no
            // text.
            if ((c == 's' && !Mit_Spieler(q)) || (c == 'g' && q > 40) || (c == '2' && q != 24) ||
                (c != 's' && c != 'g' && c != '2'))
                a.fremd = true;
            p += 2;
            neu = true;
            continue;
        }
        if (*p == '%') a.fremd = true;
        if (neu && *p != ' ') {
            a.stretches++;
            neu = false;
        }
        a.text += *p;
    }
    return a;
}

TEST(Interview_Texte_Test, EveryQuestionHasSixAnswersThatFitTheirBoxes)
{
    for (int q = 1; q <= INTERVIEW_FRAGEN; q++) {
        for (int t = 0; t <= INTERVIEW_ANTWORTEN; t++) {
            // Text 0 is the question and 1 to 6 are its answers, while questions count from 1 and
            // the table from 0.
            const char* text = Interview_Texte[q - 1][t];
            ASSERT_NE(text, nullptr) << q << "/" << t;
            ASSERT_GT(std::strlen(text), 0u) << q << "/" << t;
            const Ausgelegt a = Auslegen(text, q);
            EXPECT_FALSE(a.fremd) << "question " << q << " text " << t << ": " << text;
            EXPECT_LE(a.stretches, 9) << q << "/" << t;
            // the speech box takes about 130 characters, an answer box about 75
            EXPECT_LE(a.text.size(), t == 0 ? 130u : 75u) << q << "/" << t << ": " << text;
            for (unsigned char c : std::string(text)) EXPECT_GE(c, 0x20) << q << "/" << t;
        }
    }
    for (const char* p : Interview_Personen) {
        ASSERT_NE(p, nullptr);
        EXPECT_GT(std::strlen(p), 0u);
    }
}

TEST(Interview_Texte_Test, TheAnswersOfQuestionsOneTwoAndFiftyMoveTheFormAsTheGameHasThem)
{
    // sp is the change for the player asked about, te for the others of his squad. Question 1,
    // answer 3 has 4 and -2, the values the form tests below rely on.
    struct Fall {
        int q;
        int te[6], sp[6];
    };
    const Fall faelle[] = {
        {1, {0, 0, -2, 0, 0, 4}, {0, 0, 4, 0, 0, -2}},
        {2, {-2, 0, 0, -1, 0, 0}, {4, 0, 0, 3, 0, 0}},
        {50, {0, 0, 0, 0, 0, 0}, {0, 0, -3, -2, 0, 0}},
    };
    for (const Fall& f : faelle)
        for (int a = 0; a < 6; a++) {
            EXPECT_EQ(Interview_Wirkung[f.q - 1][a].te, f.te[a]) << f.q << "/" << a;
            EXPECT_EQ(Interview_Wirkung[f.q - 1][a].sp, f.sp[a]) << f.q << "/" << a;
        }
}

// ---- A world with one human manager ------------------------------------------

constexpr int VEREIN = 5;
constexpr int GEGNER = 6;
constexpr int SPIELER = 200;        // his players 200-215
constexpr int GEGNER_SPIELER = 300;

class Interview_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        Bericht_Werte = Bericht_Werte_Satz{};
        Ein_Mensch(VEREIN, Mensch_Flagge::Lassen);
        Spielmodus = 1;
        Test_Kader(VEREIN, SPIELER, 50, 50);
        Test_Kader(GEGNER, GEGNER_SPIELER, 50, 50);
        for (auto& k : Kaderplatz_Tabelle[0]) k.Bytes_0[KADERPLATZ_NOTE] = 3;
    }
    void TearDown() override { Free_Weltdaten(); }

    static std::set<int> Fragen(int m = 0)
    {
        std::set<int> s;
        for (const uint8_t* slot : Interview_Fragen[m])
            if (slot[FRAGE_NUMMER]) s.insert(slot[FRAGE_NUMMER]);
        return s;
    }
    // Points into the queue itself, so it is good only until the slot is cleared; null when the
    // question is not queued.
    static const uint8_t* Slot_Von(int frage, int m = 0)
    {
        for (const uint8_t* slot : Interview_Fragen[m])
            if (slot[FRAGE_NUMMER] == frage) return slot;
        return nullptr;
    }
    static int Form(int spieler) { return int(Get_Feld(Spieler_Wort_A[spieler], A_FORM)); }
};

TEST_F(Interview_Test, TheQueueTakesTenQuestionsAndRefusesTheEleventhSilently)
{
    for (int i = 0; i < INTERVIEW_SLOTS; i++) ASSERT_NE(Add_Interviewfrage(0, 41 + i), nullptr) << i;
    EXPECT_EQ(Interview_Fragen_Anzahl[0], INTERVIEW_SLOTS);
    EXPECT_EQ(Add_Interviewfrage(0, 60), nullptr);
    EXPECT_EQ(Fragen().count(60), 0u);
    // a freed slot takes the next one
    Remove_Interviewfragen(0, FRAGEN_VEREIN);
    EXPECT_EQ(Interview_Fragen_Anzahl[0], 0);
    EXPECT_NE(Add_Interviewfrage(0, 60), nullptr);
}

TEST_F(Interview_Test, NoQuestionsForAManagerWithoutAClubOrWithTheNationalTeamsPlaceholder)
{
    for (int verein : {int(NATIONALTEAM_HEIM), 0xFFFF}) {
        Manager[0].Verein = uint16_t(verein);
        EXPECT_EQ(Add_Interviewfrage(0, 41), nullptr) << verein;
        Collect_Interviewfragen(0, GEGNER, nullptr, 7);
        EXPECT_TRUE(Fragen().empty()) << verein;
    }
    EXPECT_EQ(Add_Interviewfrage(4, 41), nullptr);
    EXPECT_EQ(Add_Interviewfrage(-1, 41), nullptr);
    // With a real club again, a refusal can only come from the question's number being outside 1
    // to 70.
    Manager[0].Verein = VEREIN;
    for (int q : {0, 71}) EXPECT_EQ(Add_Interviewfrage(0, q), nullptr) << q;
}

TEST_F(Interview_Test, TheRecordHoldsThePlayerTheClubsAndTheNumber)
{
    // These globals are the way data reaches a question: Add_Interviewfrage copies them into the
    // slot, so they have to be set before the call.
    Interview_Spieler = SPIELER + 3;
    Interview_Verein = VEREIN;
    Interview_Gegner = GEGNER;
    Interview_Zahl = 3;
    const uint8_t* slot = Add_Interviewfrage(0, 24);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot[FRAGE_NUMMER], 24);
    EXPECT_EQ(Lese_U16(slot + FRAGE_SPIELER), SPIELER + 3);
    EXPECT_EQ(slot[FRAGE_ZAHL], 3);
    EXPECT_EQ(Lese_U16(slot + FRAGE_VEREIN), VEREIN);
    EXPECT_EQ(Lese_U16(slot + FRAGE_GEGNER), GEGNER);
}

TEST_F(Interview_Test, GroupsOfTheQuestions)
{
    // The pairs sit on both sides of each boundary: 1 to 13, 14 to 40 and 41 to 70. The groups are
    // single bits, so several can be removed in one call.
    const int faelle[][2] = {{0, 0}, {1, 1}, {13, 1}, {14, 2}, {40, 2}, {41, 4}, {70, 4}, {71, 0}, {-3, 0}};
    for (const auto& f : faelle) EXPECT_EQ(Get_Fragengruppe(f[0]), f[1]) << f[0];
    Add_Interviewfrage(0, 3);
    Add_Interviewfrage(0, 20);
    Add_Interviewfrage(0, 50);
    Remove_Interviewfragen(0, FRAGEN_VOR_SPIEL | FRAGEN_VEREIN);
    EXPECT_EQ(Fragen(), std::set<int>{20});
    EXPECT_EQ(Interview_Fragen_Anzahl[0], 1);
}

TEST_F(Interview_Test, AQuestionAskedLatelyIsRefusedInAboutThreeOfFour)
{
    Interview_Gefragt[44] = 1;
    int refused = 0;
    for (int i = 0; i < 800; i++) {
        uint8_t* slot = Add_Interviewfrage(0, 45);
        // Frees the slot at once. Otherwise the queue would fill after ten successes, and its
        // refusals would be counted as those of the mark.
        if (slot) std::memset(slot, 0, INTERVIEW_SATZ);
        else refused++;
    }
    EXPECT_GT(refused, 540);
    EXPECT_LT(refused, 660);
}

TEST_F(Interview_Test, TheInterviewAsksItsGroupsDropsTheRestAndTheMarksFadeOneInSix)
{
    int geblieben = 0, runden = 60;
    for (int r = 0; r < runden; r++) {
        std::memset(Interview_Gefragt, 1, sizeof Interview_Gefragt);
        // Questions 3, 20 and 50 stay unmarked, because a mark would refuse them most of the time
        // and leave nothing to ask.
        Interview_Gefragt[2] = Interview_Gefragt[19] = Interview_Gefragt[49] = 0;
        Add_Interviewfrage(0, 3);
        Add_Interviewfrage(0, 20);
        Add_Interviewfrage(0, 50);
        Interview(0, FRAGEN_NACH_SPIEL | FRAGEN_VEREIN);
        // the questions of the groups are gone, the one before a match stays
        EXPECT_EQ(Fragen(), std::set<int>{3});
        Remove_Interviewfragen(0, FRAGEN_VOR_SPIEL);
        for (int q = 0; q < INTERVIEW_FRAGEN; q++) geblieben += Interview_Gefragt[q];
    }
    // One mark in six fading leaves about 5 / 6 = 0.83 of them, inside the band below.
    const double anteil = double(geblieben) / (runden * INTERVIEW_FRAGEN);
    EXPECT_GT(anteil, 0.78);
    EXPECT_LT(anteil, 0.89);
}

TEST_F(Interview_Test, TheNationalCoachAloneGivesNoInterview)
{
    Spielmodus = 2;
    Add_Interviewfrage(0, 20);
    Interview(0, FRAGEN_NACH_SPIEL);
    // The question is still queued: in this mode nothing is asked and nothing is dropped.
    EXPECT_EQ(Fragen(), std::set<int>{20});
}

TEST_F(Interview_Test, TheThreeAnswersShownAreAlwaysDifferent)
{
    for (int i = 0; i < 500; i++) {
        int n[3] = {};
        Get_Interview_Antworten(n);
        for (int k = 0; k < 3; k++) EXPECT_TRUE(n[k] >= 1 && n[k] <= 6) << n[k];
        EXPECT_NE(n[0], n[1]);
        EXPECT_NE(n[0], n[2]);
        EXPECT_NE(n[1], n[2]);
    }
}

TEST_F(Interview_Test, MetersStayWithinTheirRange)
{
    // meter, effect, lowest and highest result over many draws
    struct Fall {
        int meter, c, min, max;
    };
    const Fall faelle[] = {
        {200, 4, 200, 200}, {200, 30, 200, 200}, {0, -6, 0, 0}, {0, -40, 0, 0},
        {100, 0, 100, 100},  // a neutral answer moves nothing
        {100, 3, 103, 109},  // tripled one time in five
        {150, 0, 148, 149},  // damped back a little, now and then one less
    };
    for (const Fall& f : faelle) {
        int lo = 999, hi = -1;
        for (int i = 0; i < 300; i++) {
            const int v = Stimmung_Schritt(f.meter, f.c);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_GE(lo, f.min) << f.meter << " " << f.c;
        EXPECT_LE(hi, f.max) << f.meter << " " << f.c;
    }
}

TEST_F(Interview_Test, AnAnswerMovesTheGuestsAndTheAskingJournalistAndTheForm)
{
    // With journalist 2 asking, meters 4 and 7 are his and 0 to 3 may move as well; 5, 6, 8 and 9
    // belong to the other two.
    Interview_Journalist = 2;
    Interview_Spieler = SPIELER + 4;
    // question 1, answer 3: the player gains 4, the others lose 2
    Set_Interview_Wirkung(0, 0, 2);
    // Form starts at 50: 50 + 4 = 54 for the player asked about, 50 - 2 = 48 for a teammate. The
    // opponent's squad stays at 50.
    EXPECT_EQ(Form(SPIELER + 4), 54);
    EXPECT_EQ(Form(SPIELER + 5), 48);
    EXPECT_EQ(Form(GEGNER_SPIELER), 50);
    // the two journalists who did not ask keep their meters
    for (int i : {5, 6, 8, 9}) EXPECT_EQ(Stimmungswerte[0][i], 100) << i;
    bool bewegt = false;
    for (int i : {0, 1, 2, 3, 4, 7}) bewegt |= Stimmungswerte[0][i] != 100;
    EXPECT_TRUE(bewegt);

    // an evasive answer (every field neutral) moves nobody; every question has one
    std::memset(Stimmungswerte, 100, sizeof Stimmungswerte);
    // Every meter must stand at 100 for this: a neutral answer leaves 100 alone, but pulls a meter
    // of 150 back to 148 or 149.
    for (int q = 0; q < INTERVIEW_FRAGEN; q++) {
        int neutral = 0;
        for (int a = 0; a < INTERVIEW_ANTWORTEN; a++)
            if (Interview_Wirkung[q][a].effekt == 0x5555) {
                Set_Interview_Wirkung(0, q, a);
                neutral++;
            }
        EXPECT_GT(neutral, 0) << q + 1;
    }
    for (int i = 0; i < STIMMUNG_METER; i++) EXPECT_EQ(Stimmungswerte[0][i], 100) << i;
}

TEST_F(Interview_Test, FormIsKeptWithinItsSevenBits)
{
    // 126 + 4 = 130 has to stop at 127, and 1 - 2 at 0. An unclamped value would not fit the seven
    // bits of the field.
    Spieler_Wort_A[SPIELER + 4] = Put_Feld(Spieler_Wort_A[SPIELER + 4], A_FORM, 126);
    Spieler_Wort_A[SPIELER + 5] = Put_Feld(Spieler_Wort_A[SPIELER + 5], A_FORM, 1);
    Interview_Spieler = SPIELER + 4;
    Set_Interview_Wirkung(0, 0, 2);
    EXPECT_EQ(Form(SPIELER + 4), 127);
    EXPECT_EQ(Form(SPIELER + 5), 0);
}

TEST_F(Interview_Test, TheSalaryDemandRisesByTenUntilItReaches241)
{
    struct Fall {
        int antwort, vorher, nachher;
    };
    // Answers count from 0, so 2 and 3 are the third and fourth. The limit is tested before the
    // ten are added: 240 still goes to 250, which fits the byte, and 241 stays.
    const Fall faelle[] = {{2, 100, 110}, {3, 100, 110}, {0, 100, 100}, {4, 100, 100}, {2, 240, 250}, {2, 241, 241}};
    for (const Fall& f : faelle) {
        Kaderplatz_Tabelle[0][6].Forderung = uint8_t(f.vorher);
        Interview_Spieler = SPIELER + 6;
        Set_Interview_Wirkung(0, 49, f.antwort);
        EXPECT_EQ(Kaderplatz_Tabelle[0][6].Forderung, f.nachher) << f.antwort << " " << f.vorher;
    }
}

TEST_F(Interview_Test, TheMoodIndexWeighsTheMeters)
{
    struct Fall {
        int art, wert, meter, stand, ergebnis;
    };
    // The value moves by the meter's distance from 100 times weight / 10: 100 + (150 - 100) * 10 /
    // 10 = 150, and 100 + (50 - 100) * 2 / 10 = 90. The third row would give 290 and is cut to
    // 200.
    const Fall faelle[] = {
        {0, 100, 0, 150, 150},  // weight 10: the whole difference
        {0, 100, 3, 50, 90},    // weight 2
        {0, 190, 0, 200, 200},  // clamped above
        {2, 10, 3, 0, 0},       // clamped below
        {1, 120, 0, 0, 120},    // weight 0: nothing
    };
    for (const Fall& f : faelle) {
        // At 100 the other meters add nothing, so the result shows one weight alone.
        std::memset(Stimmungswerte, 100, sizeof Stimmungswerte);
        Stimmungswerte[0][f.meter] = uint8_t(f.stand);
        int wert = f.wert;
        Get_Stimmung_Index(0, f.art, &wert);
        EXPECT_EQ(wert, f.ergebnis) << f.art << " " << f.meter;
    }
    Get_Stimmung_Index(0, 0, nullptr);  // no value: nothing to do
}

TEST_F(Interview_Test, TrainingGradesStayBetweenOneAndSix)
{
    for (int tag = 0; tag < 200; tag++) {
        Change_Kader_Stimmung(0);
        for (const Kaderplatz& k : Kaderplatz_Tabelle[0]) {
            EXPECT_GE(k.Bytes_0[KADERPLATZ_NOTE], 1);
            EXPECT_LE(k.Bytes_0[KADERPLATZ_NOTE], 6);
        }
    }
    // with no points the grade is 5 or 6: v lies in 30..60
    Kaderplatz_Tabelle[0][0].Bytes_0[KADERPLATZ_TRAININGSPUNKTE] = 0;
    for (int i = 0; i < 50; i++) {
        // Set again before each draw, so that every grade comes from no points, whatever the call
        // before left there.
        Kaderplatz_Tabelle[0][0].Bytes_0[KADERPLATZ_TRAININGSPUNKTE] = 0;
        Change_Spieler_Stimmung(0, 0);
        const int note = Kaderplatz_Tabelle[0][0].Bytes_0[KADERPLATZ_NOTE];
        EXPECT_TRUE(note == 5 || note == 6 || note == 4) << note;
    }
}

// ---- The question rules ------------------------------------------------------

Spielbericht Bericht(int eigene, int fremde)
{
    Spielbericht b{};
    b.Tore[0] = uint8_t(eigene);
    b.Tore[1] = uint8_t(fremde);
    // The extremes assume that the lead only ever grew towards the final score. A 0:4 gives
    // Differenz -4, Differenz_Min -4, Differenz_Max 0 and Fuehrung 2; a draw gives 0 for all four.
    b.Differenz = int8_t(eigene - fremde);
    b.Differenz_Min = int8_t(std::min(0, eigene - fremde));
    b.Differenz_Max = int8_t(std::max(0, eigene - fremde));
    b.Fuehrung = eigene > fremde ? 1 : eigene < fremde ? 2 : 0;
    b.Schuesse = 10;
    b.Verein[0] = VEREIN;
    b.Verein[1] = GEGNER;
    // 0xFFF stands for no player, so a test that wants a question about one has to name him.
    b.Spieler[0][0] = b.Spieler[0][1] = b.Spieler[1][0] = b.Spieler[1][1] = 0xFFF;
    return b;
}

TEST_F(Interview_Test, AHeavyHomeDefeatBringsOneOfItsThreeQuestionsInAboutHalfTheTries)
{
    const Spielbericht b = Bericht(0, 4);
    int mit = 0;
    for (int i = 0; i < 400; i++) {
        // Each try starts from an empty queue; questions left over from the one before would be
        // counted again.
        Interview_Reset();
        Collect_Interviewfragen(0, GEGNER, &b, FRAGEN_NACH_SPIEL);
        const std::set<int> f = Fragen();
        const int n = int(f.count(15) + f.count(20) + f.count(22));
        EXPECT_LE(n, 1);
        mit += n;
        for (int q : {14, 21, 38, 18, 24, 30, 34}) EXPECT_EQ(f.count(q), 0u) << q;
    }
    EXPECT_GT(mit, 160);
    EXPECT_LT(mit, 240);
}

TEST_F(Interview_Test, AWinWithATwoGoalScorerAsksAboutHimAndNotAboutTheBestPlayer)
{
    Spielbericht b = Bericht(3, 1);
    b.Spieler[0][0] = SPIELER + 9;
    for (int i = 0; i < 50; i++) {
        Interview_Reset();
        // Set after the reset and again for every try, since collecting uses the mark up and
        // leaves -1 for none.
        Mehrfachtor_Spieler[0] = SPIELER + 9;
        Mehrfachtor_Anzahl[0] = 2;
        Collect_Interviewfragen(0, GEGNER, &b, FRAGEN_NACH_SPIEL);
        const uint8_t* slot = Slot_Von(24);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(Lese_U16(slot + FRAGE_SPIELER), SPIELER + 9);
        EXPECT_EQ(slot[FRAGE_ZAHL], 2);
        EXPECT_EQ(Lese_U16(slot + FRAGE_GEGNER), GEGNER);
        EXPECT_EQ(Slot_Von(18), nullptr);
        EXPECT_EQ(Mehrfachtor_Spieler[0], -1) << "the mark is cleared";
    }
    // without the scorer the best player is asked about
    Interview_Reset();
    // The last try cleared the mark, so this report has no scorer of several goals and question 18
    // takes the place of 24.
    Collect_Interviewfragen(0, GEGNER, &b, FRAGEN_NACH_SPIEL);
    ASSERT_NE(Slot_Von(18), nullptr);
    EXPECT_EQ(Lese_U16(Slot_Von(18) + FRAGE_SPIELER), SPIELER + 9);
}

TEST_F(Interview_Test, TheMarksOfOtherPartsAreAskedAboutAndCleared)
{
    Spielbericht b = Bericht(1, 2);
    int gefragt26 = 0, gefragt29 = 0;
    for (int i = 0; i < 40; i++) {
        Interview_Reset();
        Interview_Abseits[0][0] = Interview_Abseits[0][1] = 128;
        // These two marks hold the player's number plus one, so that 0 can mean nobody; the
        // question gets the number itself.
        Interview_Foul_Spieler[0] = SPIELER + 2 + 1;
        Platzverweis_Spieler[0] = SPIELER + 3 + 1;
        Collect_Interviewfragen(0, GEGNER, &b, FRAGEN_NACH_SPIEL);
        gefragt26 += Slot_Von(26) != nullptr;
        gefragt29 += Slot_Von(29) != nullptr;
        if (const uint8_t* s = Slot_Von(25)) {
            EXPECT_EQ(Lese_U16(s + FRAGE_SPIELER), SPIELER + 2);
        }
        if (const uint8_t* s = Slot_Von(27)) {
            EXPECT_EQ(Lese_U16(s + FRAGE_SPIELER), SPIELER + 3);
        }
        EXPECT_EQ(Interview_Abseits[0][0] | Interview_Abseits[0][1], 0);
        EXPECT_EQ(Interview_Foul_Spieler[0], 0);
        EXPECT_EQ(Platzverweis_Spieler[0], 0);
    }
    // unless the queue was full, both offside questions come every time
    EXPECT_EQ(gefragt26, 40);
    EXPECT_EQ(gefragt29, 40);
}

TEST_F(Interview_Test, BeforeAMatchAnInjuredStarterOrAStrongSubstituteIsAskedAbout)
{
    // a starter out injured, a substitute far better than the weakest starter
    Spieler_Wort_B[SPIELER + 2] = Put_Feld(Spieler_Wort_B[SPIELER + 2], B_AUSFALL, 3);
    // Place 12 is on the bench and gets 90 in both abilities against the 50 of the others.
    Spieler_Wort_A[SPIELER + 12] =
        Put_Feld(Put_Feld(Spieler_Wort_A[SPIELER + 12], A_FAEHIGKEIT_1, 90), A_FAEHIGKEIT_2, 90);
    // Which question comes is left to chance, so the numbers are gathered over 200 tries and both
    // must turn up at least once.
    std::set<int> gesehen;
    for (int i = 0; i < 200; i++) {
        Interview_Reset();
        Collect_Interviewfragen(0, GEGNER, nullptr, FRAGEN_VOR_SPIEL);
        for (const uint8_t* slot : Interview_Fragen[0]) {
            if (!slot[FRAGE_NUMMER]) continue;
            gesehen.insert(slot[FRAGE_NUMMER]);
            const int s = Lese_U16(slot + FRAGE_SPIELER);
            if (slot[FRAGE_NUMMER] == 2) {
                EXPECT_EQ(s, SPIELER + 2);
            }
            if (slot[FRAGE_NUMMER] == 9) {
                EXPECT_EQ(s, SPIELER + 12);
            }
            EXPECT_EQ(Get_Fragengruppe(slot[FRAGE_NUMMER]), FRAGEN_VOR_SPIEL);
        }
    }
    EXPECT_TRUE(gesehen.count(2));
    EXPECT_TRUE(gesehen.count(9));
}

}  // namespace
