#include "presentation/interview.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "match/interview.h"
#include "match/spieltag.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "system/start.h"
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
        Manager_Reset();
        Spieltag_Reset();
        Reset_Zufall();
        Manager_Anzahl = 1;
        Manager[0].Verein = 5;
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
        Ui_Spiel_Klick(b.x + b.w / 2, b.y + b.h / 2);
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
    const uint64_t t = Ui_Spiel_Klick(150, 100);
    const Interview_Bereich& b = Interview_Antwort_Bereiche[2];
    Ui_Spiel_Klick(b.x + 20, b.y + 20, 1, t + 100000);
    EXPECT_EQ(Ask_Interviewfrage(0, 0, FRAGEN_NACH_SPIEL), nummer[2]);
}

TEST_F(Interview_Schirm_Test, WithNobodyAtTheMouseTheFirstAnswerIsTakenAtOnce)
{
    Auto_Klick = 1;
    ASSERT_NE(Add_Interviewfrage(0, 37), nullptr);
    Get_Tabelle_Interview(0, 0);
    EXPECT_FALSE(Interview_Schirm_Offen());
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
    for (int i = 0; i < 3; i++) t = Ui_Spiel_Klick(400, 100, 1, t ? t + 200000 : 0);
    Interview(0, FRAGEN_NACH_SPIEL);
    EXPECT_EQ(Interview_Fragen_Anzahl[0], 0);
    EXPECT_FALSE(Interview_Schirm_Offen());
    int gefragt = Interview_Gefragt[13] + Interview_Gefragt[14] + Interview_Gefragt[15];
    EXPECT_GE(gefragt, 1);  // each mark fades one time in six at the end
    EXPECT_EQ(Read_Pixel(Arbeits_Bild, 320, 240), 0x1234);
}

}  // namespace
