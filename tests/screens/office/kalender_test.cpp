/*
 * Tests the booking calendar in its two modes, a friendly's date and a training camp, on the drawn
 * pixels as well as on the booked days. The fixture sets up a season whose day 0 is 6 July 1996
 * and opens the calendar in one mode, which gives each day a value in Buchung_Karte. A test then
 * moves or clicks the scripted pointer at the centre of a day's cell and polls the calendar until
 * the events are used up. World, mouse and screen are globals, so every test starts and ends with
 * resets.
 */
#include "screens/office/kalender.h"

#include "system/eingabe.h"
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "business/trainingslager.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "setup/optionen.h"
#include "support/maus_test.h"
#include "support/muster_font.h"
#include "support/verzeichnis.h"
#include "ui/requester.h"
#include "world/buchung.h"
#include "world/freundschaftsspiele.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison.h"

namespace {

constexpr int VEREIN_A = 5, VEREIN_B = 20, HEUTE = 10;
constexpr uint16_t LIGA_TAG = 0x0001;  // the 1. Kernliga plays
constexpr uint16_t SEITE_FARBE = 0x0010;

// The booking calendar on the panel, driven by the pointer.
class Kalender_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Maus_Test_Start();
        font = Muster_Font_Laden(dir);
        ASSERT_NE(font, nullptr);
        Set_Font(&Screen_Bild, font, 0, 1);
        seite = Alloc_Bild(640, 480, 16);
        arbeit = Alloc_Bild(640, 480, 16);
        // The page gets a colour of its own, so a test can tell where the panel leaves it
        // uncovered.
        Fill_Rect(seite, 0, 0, 640, 480, SEITE_FARBE);
        Buchung_Reset();
        Kalender_Seite_Reset();
        Freundschaftsspiele_Reset();
        Requester_Reset();
        Optionen_Reset();
        std::memset(Kalender, 0, sizeof Kalender);
        Manager[0] = Manager_Satz{};
        Manager[4] = Manager_Satz{};
        Manager[0].Verein = VEREIN_A;
        Manager_Aktuell = 0;
        Saison_Basistag = 0;
        Kalender_Cursor = HEUTE;
        // The clock has to move by itself: the click loop polls until the scripted times are
        // reached and would not end with a standing clock.
        Host_Set_Auto_Advance_Us(1000);
    }
    void TearDown() override
    {
        Host_Set_Auto_Advance_Us(0);
        Buchung_Reset();
        Kalender_Seite_Reset();
        Free_Bild(seite);
        Free_Bild(arbeit);
        // Screen_Bild outlives the test and still points to the font given in SetUp, so the
        // pointer is cleared before the font is freed.
        Screen_Bild.Schrift = nullptr;
        Free_Font(font);
        Font_Reset();
        Maus_Test_Ende();
    }
    // The mode is set before the calendar is made because a day's value depends on it: a day
    // beside a league day is empty for a friendly but free for a camp. A failed assertion leaves
    // only this helper, not the calling test.
    void Oeffnen(int modus)
    {
        Set_Buchung_Modus(modus, VEREIN_A, VEREIN_B);
        Make_Buchung_Kalender(seite, arbeit, 1);
        ASSERT_NE(Buchung_Karte, nullptr);
    }
    static void Mitte(int tag, int* x, int* y)
    {
        ASSERT_TRUE(Kalender_Zelle(tag, x, y)) << tag;
        *x += KALENDER_ZELLE_BR / 2;
        *y += KALENDER_ZELLE_HO / 2;
    }
    // One poll without a press is enough for the marked run and the status line to follow the
    // pointer.
    void Zeigen(int tag)
    {
        int x = 0, y = 0;
        Mitte(tag, &x, &y);
        Maus_Bewegen(x, y);
        Handle_Buchung_Klick(seite, arbeit);
    }
    // The pointer onto the day, a left click there, the calendar polled as its
    // page does until the release is handled.
    void Klick_Auf(int tag)
    {
        Zeigen(tag);
        int x = 0, y = 0;
        Mitte(tag, &x, &y);
        const uint64_t t = Host_Time_Us() + 5000;
        Host_Script_Event(t, Maus_Knopf(1, x, y));
        // The button is held 5000 us longer than MAUS_MIN_DRUCK_US, and the loop also waits for
        // the button state to clear, so the release is handled before the test looks at the
        // result.
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x, y));
        while (Host_Events_Pending() || Get_Maus_Buttons() != 0) Handle_Buchung_Klick(seite, arbeit);
    }
    // Vram16 takes a byte offset: with 640 pixels of two bytes to a line, (4, 1) lies at (640 + 4)
    // * 2 = 1288.
    static uint16_t Pixel(int x, int y) { return Vram16(static_cast<size_t>(y * 640 + x) * 2); }
    uint16_t Zelle(int tag)
    {
        int x = 0, y = 0;
        Mitte(tag, &x, &y);
        return Pixel(x, y);
    }

    // White ink of the status line between two x of the panel.
    static int Tinte(int von, int bis)
    {
        int n = 0;
        for (int x = KALENDER_X + von; x < KALENDER_X + bis; x++)
            for (int y = KALENDER_STATUS_Y; y < KALENDER_STATUS_Y + KALENDER_STATUS_HO; y++) n += Pixel(x, y) == 0xFFFF;
        return n;
    }

    Temp_Verzeichnis dir;
    Font* font = nullptr;
    Bild* seite = nullptr;
    Bild* arbeit = nullptr;
};

// The map puts a league day before today first: day 3 keeps its competition value while day 5,
// equally past, is empty. Day 49 is empty because it touches the league day 50, and day 61 lies
// inside the camp from 60 to 62.
TEST_F(Kalender_Test, ThePanelShowsEveryDayInTheColourOfItsValue)
{
    Kalender[3] = LIGA_TAG;
    Kalender[50] = LIGA_TAG;
    Manager[0].Lagerbuchung[LAGER_BEGINN][0] = 60;
    Manager[0].Lagerbuchung[LAGER_ENDE][0] = 62;
    Oeffnen(BUCHUNG_FREUNDSCHAFT);
    struct Fall {
        int tag;
        uint8_t wert;
    } faelle[] = {
        {HEUTE, KARTE_HEUTE}, {3, KARTE_WETTBEWERB}, {5, KARTE_LEER},   {40, KARTE_FREI},
        {49, KARTE_LEER},     {50, KARTE_WETTBEWERB}, {61, KARTE_LAGER}, {358, KARTE_FREI},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Buchung_Karte[f.tag], f.wert) << f.tag;
        EXPECT_EQ(Zelle(f.tag), KALENDER_FARBE[f.wert]) << f.tag;
    }
    // 6 July 1996 is a Saturday: day 0 stands in the sixth column of July's first row,
    // 1 July in the first; the season's last day is 30 June 1997
    int x = 0, y = 0;
    ASSERT_TRUE(Kalender_Zelle(0, &x, &y));
    EXPECT_EQ(x, KALENDER_X + 2 + 5 * KALENDER_ZELLE_BR);
    EXPECT_EQ(Pixel(KALENDER_X + 2 + KALENDER_ZELLE_BR / 2, y + 3), KALENDER_FARBE[KARTE_LEER]) << "1 July";
    EXPECT_TRUE(Kalender_Zelle(359, &x, &y));
    EXPECT_FALSE(Kalender_Zelle(360, &x, &y));
    EXPECT_EQ(Pixel(KALENDER_X + 1, KALENDER_Y + 1), SEITE_FARBE) << "the page shows beside the months";

    // The hash covers the whole panel, so a change to the test font, the colours, the layout or
    // the days set above changes it too.
    EXPECT_EQ(Screen_Hash(KALENDER_X, KALENDER_Y, KALENDER_BR, KALENDER_HO), 3922083211u) << "picture hash";
}

// The refused clicks come first, while Buchung_Tag is still -1; after a booking they could not be
// told from a click that changed nothing. Day 40 is 15 August: 25 days lead to 31 July, 15 more
// into August.
TEST_F(Kalender_Test, AFriendlysDateIsTakenByAClickOnABookableDayOnly)
{
    Kalender[50] = LIGA_TAG;
    Oeffnen(BUCHUNG_FREUNDSCHAFT);
    Klick_Auf(51);
    EXPECT_EQ(Buchung_Tag, -1) << "the day after a league day";
    Klick_Auf(HEUTE);
    EXPECT_EQ(Buchung_Tag, -1) << "today";
    Zeigen(40);
    EXPECT_NE(Kalender_Statuszeile().find("15.08.1996"), std::string::npos) << Kalender_Statuszeile();
    Klick_Auf(40);
    EXPECT_EQ(Buchung_Tag, 40);
}

TEST_F(Kalender_Test, ACampAbroadOfTwoDaysIsRefusedAndOfThreeBooked)
{
    struct Fall {
        int letzter;
        bool gebucht;
    } faelle[] = {{41, false}, {42, true}};
    for (const Fall& f : faelle) {
        Requester_Reset();
        Oeffnen(BUCHUNG_LAGER);
        Lager_Ort = 8;
        // Both ends are cleared after opening, so the next click sets the first day and the one
        // after it the last. From 40 to 41 makes two days, from 40 to 42 three.
        Lager_Beginn = Lager_Ende = -1;
        Klick_Auf(40);
        EXPECT_EQ(Lager_Beginn, 40);
        // the run from the first day to the pointer shows
        Zeigen(f.letzter);
        for (int d = 40; d <= f.letzter; d++) EXPECT_EQ(Zelle(d), KALENDER_FARBE_LAUF) << d;
        EXPECT_EQ(Zelle(f.letzter + 1), KALENDER_FARBE[KARTE_FREI]);
        // Set only round the second click, the one that brings up a box; otherwise the box would
        // wait for a click that is not scripted.
        Auto_Klick = 1;  // the box that answers is clicked away at once
        Klick_Auf(f.letzter);
        Auto_Klick = 0;
        const std::vector<Requester_Aufruf>& boxen = Requester_Aufrufe();
        ASSERT_EQ(boxen.size(), 1u);
        if (f.gebucht) {
            EXPECT_EQ(Lager_Ende, f.letzter);
            EXPECT_EQ(boxen[0].text, "Ihr Trainingslager wurde gebucht.\rVielen Dank!");
        } else {
            EXPECT_EQ(Lager_Beginn, -1) << "the range starts again";
            EXPECT_EQ(boxen[0].art, Requester_Art::HINWEIS);
        }
    }
}

// No day is pointed at yet, and the date is that of day 0, not of HEUTE, which would be
// 16.07.1996. The digits after @TL and @TR are the x positions, 4 for the left edge of the date
// and 436 for the right edge of the caption.
TEST_F(Kalender_Test, TheStatusLineHasTheDateOnTheLeftAndTheCaptionOnTheRight)
{
    Oeffnen(BUCHUNG_LAGER);
    EXPECT_EQ(Kalender_Statuszeile(), "@TL000406.07.1996@TR0436Trainingslager Buchung");
    EXPECT_EQ(Tinte(0, 4), 0);
    EXPECT_GT(Tinte(4, 8), 0) << "the date from x 4";
    // The test font advances 5 pixels a character, so the date ends at 4 + 10 * 5 = 54.
    EXPECT_EQ(Tinte(4 + 10 * 5, 300), 0) << "ten characters of the date, then the gap";
    EXPECT_GT(Tinte(431, 436), 0) << "the caption up to x 436";
    EXPECT_EQ(Tinte(436, KALENDER_BR), 0);
}

TEST_F(Kalender_Test, TheCampRunStopsBeforeADayThatIsNotFree)
{
    Kalender[45] = LIGA_TAG;  // a camp may touch it, but not take it
    Oeffnen(BUCHUNG_LAGER);
    Lager_Ort = 0;
    Klick_Auf(40);
    int x = 0, y = 0;
    Mitte(48, &x, &y);
    // The pointer is moved without a poll of the page, so the direct call below is the first to
    // see it on day 48. The run from 40 would cross the league day 45 and is cut to 44; day 46
    // beyond it keeps its free colour.
    Maus_Bewegen(x, y);
    int klick = 0;
    EXPECT_EQ(Handle_Kalender_Tag(seite, BUCHUNG_LAGER, Buchung_Tag, nullptr, 0, Buchung_Karte, &klick), 44);
    EXPECT_EQ(Zelle(44), KALENDER_FARBE_LAUF);
    EXPECT_EQ(Zelle(46), KALENDER_FARBE[KARTE_FREI]);
    Mitte(30, &x, &y);
    Maus_Bewegen(x, y);
    EXPECT_EQ(Handle_Kalender_Tag(seite, BUCHUNG_LAGER, Buchung_Tag, nullptr, 0, Buchung_Karte, &klick), 30)
        << "a day before the first";
}

}  // namespace
