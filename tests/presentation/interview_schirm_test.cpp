#include "presentation/interview_seite.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/effekte.h"
#include "gfx/primitive.h"
#include "presentation/tacho.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "system/all_datei.h"
#include "system/protokoll.h"
#include "match/interview.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

// The interview on a screen: a click into an answer box's hit area takes
// that answer; nobody at the mouse takes the first.
class Interview_Schirm_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Arbeits_Bild = Alloc_Bild(640, 480, 16);
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
        Ein_Mensch(5, Mensch_Flagge::Lassen);
        Spielmodus = 1;
        Auto_Klick = 0;
        // an invisible one-pixel pointer, so that the reported position follows the mouse
        zeiger.Breite = zeiger.Hoehe = zeiger.Frames = 1;
        zeiger.Bild_Screen = Alloc_Bild(1, 1, 16);
        zeiger.Hintergrund = Alloc_Bild(1, 1, 16);
        Set_Pointer(&zeiger);
        std_vorher = StdPointer;
        StdPointer = &zeiger;
    }
    void TearDown() override
    {
        Free_Interview();
        Auto_Klick = 0;
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Free_Weltdaten();
        // the pointer stays the current one until the mouse is closed
        Ui_Spiel::TearDown();
    }
    void Nach_Maus_Ende() override
    {
        StdPointer = std_vorher;
        Free_Bild(zeiger.Bild_Screen);
        Free_Bild(zeiger.Hintergrund);
    }

    Pointer zeiger{};
    Pointer* std_vorher = nullptr;

    // The answer numbers the next question will show, without drawing them.
    static void Naechste_Antworten(int* nummer)
    {
        const int32_t zustand = Zufall_Spiel_Zustand;
        Get_Interview_Antworten(nummer);
        Zufall_Spiel_Zustand = zustand;
    }
};

TEST_F(Interview_Schirm_Test, AClickIntoAnAnswerBoxTakesThatAnswer)
{
    for (int box = 0; box < 3; box++) {
        ASSERT_NE(Add_Interviewfrage(0, 37), nullptr);
        int nummer[3];
        Interview_Journalist = 1;
        Get_Tabelle_Interview(0, Interview_Journalist);
        ASSERT_TRUE(Interview_Schirm_Offen());
        Naechste_Antworten(nummer);
        const Interview_Bereich& b = Interview_Antwort_Bereiche[box];
        // once the interview, which comes by itself, has stood its time
        Ui_Spiel_Klick(b.x + b.w / 2, b.y + b.h / 2, 1, Ui_Spiel_Seite_Steht());
        EXPECT_EQ(Ask_Interviewfrage(0, 0, FRAGEN_NACH_SPIEL), nummer[box]) << box;
        EXPECT_EQ(Interview_Gefragt[36], 1);
        Free_Interview();
        Remove_Interviewfragen(0, FRAGEN_NACH_SPIEL);
        Interview_Gefragt[36] = 0;
    }
}

TEST_F(Interview_Schirm_Test, AClickBesideTheBoxesIsNoAnswer)
{
    ASSERT_NE(Add_Interviewfrage(0, 37), nullptr);
    int nummer[3];
    Get_Tabelle_Interview(0, 0);
    Naechste_Antworten(nummer);
    // first the panel's left half, then the third box
    const uint64_t t = Ui_Spiel_Klick(150, 100, 1, Ui_Spiel_Seite_Steht());
    const Interview_Bereich& b = Interview_Antwort_Bereiche[2];
    Ui_Spiel_Klick(b.x + 20, b.y + 20, 1, t + 100000);
    EXPECT_EQ(Ask_Interviewfrage(0, 0, FRAGEN_NACH_SPIEL), nummer[2]);
}

// An answer is the box pressed, the hand gone on at once onto the box beside
// it or not; the interview takes left presses only.
class Interview_Druck_Test : public Interview_Schirm_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Interview_Druck_Test, AnAnswerIsTheBoxPressed)
{
    const Druck_Fall& f = GetParam();
    for (const int box : {0, 2}) {
        SCOPED_TRACE(box);
        ASSERT_NE(Add_Interviewfrage(0, 37), nullptr);
        int nummer[3];
        Get_Tabelle_Interview(0, 0);
        Naechste_Antworten(nummer);
        const Interview_Bereich &b = Interview_Antwort_Bereiche[box], &n = Interview_Antwort_Bereiche[1];
        f.skript(Ui_Spiel_Seite_Steht(), b.x + b.w / 2, b.y + b.h / 2, n.x + n.w / 2, n.y + n.h / 2);
        EXPECT_EQ(Ask_Interviewfrage(0, 0, FRAGEN_NACH_SPIEL), nummer[box]);
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Free_Interview();
        Remove_Interviewfragen(0, FRAGEN_NACH_SPIEL);
        Interview_Gefragt[36] = 0;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Interview_Druck_Test, testing::ValuesIn(Druck_Faelle_Links()), Druck_Fall_Name);

TEST_F(Interview_Schirm_Test, AnUnattendedRunShowsTheScreenAndClicksTheFirstAnswer)
{
    Auto_Klick = 1;
    ASSERT_NE(Add_Interviewfrage(0, 37), nullptr);
    Get_Tabelle_Interview(0, 0);
    EXPECT_TRUE(Interview_Schirm_Offen());
    int nummer[3];
    Naechste_Antworten(nummer);
    EXPECT_EQ(Ask_Interviewfrage(0, 0, FRAGEN_NACH_SPIEL), nummer[0]);
}

TEST_F(Interview_Schirm_Test, TheWholeInterviewAsksEveryQuestionAndLeavesTheScreenAsItWas)
{
    Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, 0x1234);
    Add_Interviewfrage(0, 14);
    Add_Interviewfrage(0, 15);
    Add_Interviewfrage(0, 16);
    // three clicks on the first box, one per question
    uint64_t t = 0;
    for (int i = 0; i < 3; i++) t = Ui_Spiel_Klick(400, 100, 1, t ? t + 200000 : Ui_Spiel_Seite_Steht());
    Interview(0, FRAGEN_NACH_SPIEL);
    EXPECT_EQ(Interview_Fragen_Anzahl[0], 0);
    EXPECT_FALSE(Interview_Schirm_Offen());
    int gefragt = Interview_Gefragt[13] + Interview_Gefragt[14] + Interview_Gefragt[15];
    EXPECT_GE(gefragt, 1);  // each mark fades one time in six at the end
    EXPECT_EQ(Read_Pixel(Arbeits_Bild, 320, 240), 0x1234);
}

TEST_F(Interview_Schirm_Test, MovingFromOneAnswerBoxIntoAnotherRestoresTheFirst)
{
    Get_Tabelle_Interview(0, 2);
    ASSERT_TRUE(Interview_Schirm_Offen());
    const char* const antworten[3] = {"Eins", "Zwei", "Drei"};
    Draw_Interview_Frage("Reporter", "Wie geht es?");
    Draw_Interview_Antworten(antworten);
    auto gleich_arbeit = [](const Interview_Bereich& b) {
        int anders = 0;
        for (int y = b.y; y < b.y + b.h; y += 7)
            for (int x = b.x; x < b.x + b.w; x += 7) anders += Screen(x, y) != Read_Pixel(Arbeits_Bild, x, y);
        return anders == 0;
    };
    auto zeigen = [](int x, int y) {
        Host_Push_Event(Maus_Bewegung(x, y));
        Eingabe_Abfragen();
        Wait_Ticks(1);
    };
    const Interview_Bereich& a = Interview_Antwort_Bereiche[0];
    const Interview_Bereich& b = Interview_Antwort_Bereiche[2];
    Maus_Klicks klicks;
    klicks.Start();
    zeigen(a.x + 30, a.y + 30);
    EXPECT_EQ(Hit_Interview_Antwort(klicks), -1);  // no press
    EXPECT_EQ(Interview_Antwort_Hell(), 0);
    EXPECT_FALSE(gleich_arbeit(a));
    // the answer stays readable under the highlight: its letters show as drawn
    int schrift = 0, blass = 0;
    for (int y = a.y; y < Interview_Antwort_Bereiche[1].y; y++)
        for (int x = a.x; x < a.x + a.w; x++)
            if (Read_Pixel(Arbeits_Bild, x, y) == 0x0821) {
                schrift++;
                blass += Screen(x, y) != 0x0821;
            }
    EXPECT_GT(schrift, 0);
    EXPECT_EQ(blass, 0);
    zeigen(b.x + 30, b.y + 60);
    Hit_Interview_Antwort(klicks);
    EXPECT_EQ(Interview_Antwort_Hell(), 2);
    EXPECT_TRUE(gleich_arbeit({a.x, a.y, a.w, Interview_Antwort_Bereiche[1].y - a.y}));
    EXPECT_FALSE(gleich_arbeit(b));
    zeigen(20, 20);
    Hit_Interview_Antwort(klicks);
    EXPECT_EQ(Interview_Antwort_Hell(), -1);
    EXPECT_TRUE(gleich_arbeit(b));
    // a guest under the pointer gets his border, and loses it again
    const Interview_Bereich g = Interview_Gast_Bereich(3);
    zeigen(g.x + 40, g.y + 40);
    EXPECT_EQ(Hit_Interview_Person(), 3);
    zeigen(20, 20);
    EXPECT_EQ(Hit_Interview_Person(), -1);
    EXPECT_TRUE(gleich_arbeit({g.x - 4, g.y - 4, g.w + 8, g.h + 8}));
}

// A meter v shows the gauge frame v / 10: 200 the last one, 9 the first; the
// second round draws from the frames kept by the first, the third after they
// were let go.
TEST_F(Interview_Schirm_Test, AMeterShowsTheGaugeFrameOfItsTenth)
{
    struct Fall {
        uint8_t wert;
        int frame;
    };
    for (int runde = 0; runde < 3; runde++) {
        SCOPED_TRACE(runde);
        if (runde == 2) Tacho_Vergessen();
        for (const Fall& f : {Fall{200, 20}, Fall{9, 0}, Fall{105, 10}, Fall{200, 20}}) {
            Bild* ziel = Alloc_Bild(72, 25, 16);
            Bild* soll = Alloc_Bild(72, 25, 16);
            Bild* frame =
                Load_All_Cut(Make_Path("tacho.all", DIR_GRAFIK), Paletten_Puffer, 16, 72 * f.frame, 0, 72, 25);
            ASSERT_TRUE(ziel && soll && frame);
            Bild_Transparent(frame);
            Blit_Masked(frame, 0, 0, 72, 25, soll, 0, 0, 0);
            Draw_Tacho(ziel, 0, 0, &f.wert, 1);
            int anders = 0;
            for (int y = 0; y < 25; y++)
                for (int x = 0; x < 72; x++) anders += Read_Pixel(ziel, x, y) != Read_Pixel(soll, x, y);
            EXPECT_EQ(anders, 0) << int(f.wert);
            Free_Bild(ziel);
            Free_Bild(soll);
            Free_Bild(frame);
        }
    }
}

}  // namespace
