#include "ui/fbutton.h"

#include <algorithm>

#include "support/druck_faelle.h"
#include "support/knopf_test.h"
#include "ui/textbutton.h"

namespace {

class FButton_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Knopf_Test::SetUp();
        Menu_Zustand_Satz& m = Menu_Zustand;
        m.icon_hover_maske = Knopf_Flaeche(64, 64, 8, 16);
        m.icon_druck_maske = Knopf_Flaeche(64, 64, 8, 16);
        m.icon_hover_glanz = Knopf_Flaeche(64, 64, 16, KNOPF_HOVER);
        m.icon_druck_glanz = Knopf_Flaeche(64, 64, 16, KNOPF_DRUCK);
        for (int i = 0; i < FBUTTON_LEISTE; i++) {
            leiste[i].Text = "Knopf";
            leiste[i].X = FBUTTON_PLATZ[i][0];
            leiste[i].Y = FBUTTON_PLATZ[i][1];
            leiste[i].Aktiv = 1;
        }
    }
    void TearDown() override
    {
        Free_FButtons();
        Knopf_Test::TearDown();
    }
    int Abfragen() { return Handle_FButtons(hintergrund, leiste, FBUTTON_LEISTE); }
    int Schleife_Bis_Knopf()
    {
        return Schleife([this] { return Abfragen(); });
    }
    // The glow's top-left pixel of button i (the label never reaches it), kept on
    // the screen: the glow of the top button starts above it.
    uint16_t Ecke(int i) const
    {
        return Screen(std::max(leiste[i].X - 8 + 1, 0), std::max(leiste[i].Y - 8 + 1, 0));
    }

    FButton leiste[FBUTTON_LEISTE];
};

TEST_F(FButton_Test, ReactsOnlyStrictlyInsideTheCircleOf24Pixels)
{
    struct Fall {
        int dx, dy;
        bool reagiert;
    } faelle[] = {{0, 0, true}, {23, 0, true}, {24, 0, false}, {0, -24, false},
                  {16, 17, true}, {17, 17, false}, {-16, -17, true}};
    const int cx = leiste[3].X + 24, cy = leiste[3].Y + 24;  // (24, 153)
    for (const Fall& f : faelle) {
        Maus_Bewegen(cx + f.dx, cy + f.dy);
        Klick(cx + f.dx, cy + f.dy);
        EXPECT_EQ(Schleife_Bis_Knopf(), f.reagiert ? 3 : -1) << f.dx << "," << f.dy;
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

TEST_F(FButton_Test, DisabledAndSelectedButtonsNeverReact)
{
    leiste[0].Aktiv = 0;
    leiste[1].Gewaehlt = 1;
    for (int i : {0, 1}) {
        Maus_Bewegen(leiste[i].X + 24, leiste[i].Y + 24);
        Klick(leiste[i].X + 24, leiste[i].Y + 24);
        EXPECT_EQ(Schleife_Bis_Knopf(), -1);
        EXPECT_EQ(Ecke(i), KNOPF_HINTERGRUND) << "no glow on button " << i;
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

TEST_F(FButton_Test, APressDraggedOffBeforeTheReleaseStillCounts)
{
    for (int i : {0, 5}) {
        int cx = leiste[i].X + 24, cy = leiste[i].Y + 24;
        Maus_Bewegen(cx, cy);
        Klick(cx, cy, 320, 240);
        EXPECT_EQ(Schleife_Bis_Knopf(), i);
        EXPECT_EQ(Ecke(i), KNOPF_HINTERGRUND) << "the glow goes when the pointer leaves";
        EXPECT_EQ(Menu_Zustand.icon_hover, -1);
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

TEST_F(FButton_Test, HoverGlowsThenPressGlowsThenLeavingRestores)
{
    int cx = leiste[2].X + 24, cy = leiste[2].Y + 24;
    Maus_Bewegen(cx, cy);
    // the hand resting on the button holds no round: the glow is drawn and
    // the poll returns with nothing waiting
    Host_Script_Event(Host_Time_Us() + 50000, Maus_Knopf(2, cx, cy));
    EXPECT_EQ(Abfragen(), -1);
    EXPECT_EQ(Ecke(2), KNOPF_HOVER);
    EXPECT_EQ(Menu_Zustand.icon_hover, 2);
    EXPECT_EQ(Host_Events_Pending(), 1u) << "the poll did not wait for the next input";
    EXPECT_EQ(Abfragen(), -1) << "a glowing button goes on at once";
    EXPECT_EQ(Ecke(2), KNOPF_HOVER);
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Host_Push_Event(Maus_Knopf(0, cx, cy));
    Host_Poll();
    EXPECT_EQ(Abfragen(), -1) << "a right press is no click of the bar";

    Klick(cx, cy);
    EXPECT_EQ(Schleife_Bis_Knopf(), 2);
    EXPECT_EQ(Ecke(2), KNOPF_DRUCK) << "released inside: the press glow stays until the menu redraws";

    // onto another button: the first one's glow is taken away; off the bar,
    // the second one's goes too
    Maus_Bewegen(leiste[1].X + 24, leiste[1].Y + 24);
    EXPECT_EQ(Abfragen(), -1);
    EXPECT_EQ(Ecke(2), KNOPF_HINTERGRUND);
    EXPECT_EQ(Ecke(1), KNOPF_HOVER);
    Maus_Bewegen(600, 5);
    EXPECT_EQ(Abfragen(), -1);
    EXPECT_EQ(Ecke(1), KNOPF_HINTERGRUND);
    EXPECT_EQ(Menu_Zustand.icon_hover, -1);
}

// The press cases over pairs of neighbouring buttons, the hand resting on the
// pressed one first (its glow holds the bar's poll) or coming from off the
// bar: each left press counts for the button it was made on, once, never for
// the neighbour the hand went on to; a right press is no click of the bar.
class FButton_Druck_Faelle : public FButton_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(FButton_Druck_Faelle, EachPressCountsOnceForTheButtonItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    const int paare[][2] = {{0, 1}, {3, 2}, {5, 6}, {7, 8}};
    for (const auto& p : paare) {
        const int x = leiste[p[0]].X + 24, y = leiste[p[0]].Y + 24;
        const int nx = leiste[p[1]].X + 24, ny = leiste[p[1]].Y + 24;
        int zaehler[FBUTTON_LEISTE] = {};
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, x, y, nx, ny);
        // the hand leaves the bar at last: the neighbour's glow lets go
        Host_Script_Event(ende, Maus_Bewegung(320, 240));
        while (Host_Time_Us() < ende + 20000) {
            const int r = Abfragen();
            if (r >= 0) zaehler[r]++;
        }
        EXPECT_EQ(zaehler[p[0]], f.knopf == 1 ? f.druecke : 0) << "button " << p[0];
        EXPECT_EQ(zaehler[p[1]], 0) << "its neighbour " << p[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FButton_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(FButton_Test, WithoutMasksThePollDoesNothing)
{
    Menu_Zustand.icon_druck_glanz = Free_Bild(Menu_Zustand.icon_druck_glanz);
    Maus_Bewegen(leiste[0].X + 24, leiste[0].Y + 24);
    Klick(leiste[0].X + 24, leiste[0].Y + 24);
    EXPECT_EQ(Abfragen(), -1);
    EXPECT_EQ(Host_Events_Pending(), 3u) << "returned without waiting";
}

// Unattended, a page whose bar is the first thing it reads (no poll has moved
// the auto-click on yet) is left by the button its script put the pointer on:
// the auto-click's finger presses and lets go there all the same, within a
// few of the page's rounds.
TEST_F(FButton_Test, UnattendedTheButtonUnderTheRestingPointerIsClickedThoughNoPollCameFirst)
{
    const int cx = leiste[8].X + 24, cy = leiste[8].Y + 24;
    Maus_Bewegen(cx, cy);
    // a right press a while later ends the loop should no finger end it
    Host_Script_Event(Host_Time_Us() + 500000, Maus_Knopf(2, cx, cy));
    Auto_Klick = 1;
    int knopf = -1;
    for (int runde = 0; runde < 5 && knopf < 0; runde++) knopf = Abfragen();
    Auto_Klick = 0;
    EXPECT_EQ(knopf, 8);
    EXPECT_EQ(Host_Events_Pending(), 1u) << "taken before the right press came";
}

TEST_F(FButton_Test, ShadowOnlyWithoutTheOptionFaceUnchanged)
{
    // a face of one colour, a shadow of another; the shadow lies 6 pixels down right
    Menu_Zustand.icon_gesicht = Knopf_Flaeche(48, 48, 16, 0xFFE0);
    Menu_Zustand.icon_schatten = Knopf_Flaeche(48, 48, 16, 0x0000 + 0x0841);
    FButton b[1] = {{"", 100, 100, 1, 0, 0}};
    for (int aus : {0, 1}) {
        Optionen_Schalter[OPTION_KEINE_BUTTON_SCHATTEN] = static_cast<uint8_t>(aus);
        Bild* bild = Knopf_Flaeche(640, 480, 16, KNOPF_HINTERGRUND);
        Draw_FButtons(bild, b, 1);
        uint16_t schatten = 0;
        std::memcpy(&schatten, bild->Map->Pixel + (150 * 640 + 150) * 2, 2);
        uint16_t gesicht = 0;
        std::memcpy(&gesicht, bild->Map->Pixel + (110 * 640 + 110) * 2, 2);
        EXPECT_EQ(schatten != KNOPF_HINTERGRUND, aus == 0) << aus;
        EXPECT_EQ(gesicht, 0xFFE0) << aus;
        Free_Bild(bild);
    }
}

TEST_F(FButton_Test, LabelLinesStandTenPixelsApartAroundTheCentre)
{
    // each line of "Freund@schafts@spiele" drawn on its own where it belongs
    Bild* ist = Knopf_Flaeche(120, 80, 16, 0);
    Bild* soll = Knopf_Flaeche(120, 80, 16, 0);
    FButton b{"Freund@schafts@spiele", 0, 0, 1, 0, 0};
    Draw_FButton_Label(ist, &b, 60, 40, 0xFFFF);
    Set_Font(soll, Helv09, TEXT_UMRISS_DUNKEL, 1);
    const char* zeilen[] = {"Freund", "schafts", "spiele"};
    const int y[] = {40 - 14, 40 - 4, 40 + 6};
    for (int i = 0; i < 3; i++) Draw_Text(soll, zeilen[i], 60 - (Text_Width(Helv09, zeilen[i]) >> 1), y[i], 0xFFFF);
    EXPECT_EQ(std::memcmp(ist->Map->Pixel, soll->Map->Pixel, 120 * 80 * 2), 0);
    Free_Bild(ist);
    Free_Bild(soll);
}


// A menu round as the screens build it: the right-click exit, the bar of icon
// buttons, a group of text buttons, a text button of the hover form and two
// hot spots that take their presses from a reader, then the round's drawing.
// On the window host every poll point of a busy round may sleep until the
// next timer tick; here each poll moves the clock 10 ms, so a round lasts far
// longer than the driver holds a release.
class Menu_Runde_Test : public FButton_Test {
protected:
    void SetUp() override
    {
        FButton_Test::SetUp();
        Text_Knopf_Bilder();
        gruppe[0] = {"Heim", 142, 388, 1, 0, 0, 0};
        gruppe[1] = {"Tore", 220, 388, 1, 0, 0, 0};
        hover[0] = {"Alle", 296, 388, 1, 0, 0, 0};
        // the hot spots go by the reported position, which follows a pointer
        zeiger = std::make_unique<Unsichtbarer_Zeiger>();
        Host_Set_Auto_Advance_Us(10000);
        stellen.Start();
    }
    void TearDown() override
    {
        Free_TextButtons();
        FButton_Test::TearDown();
        zeiger.reset();
    }

    enum { RECHTS = 1000, LEISTE = 100, GRUPPE = 200, HOVER = 300, STELLE = 400 };
    static constexpr int STELLEN[2][4] = {{400, 100, 440, 140}, {460, 100, 500, 140}};

    int Runde()
    {
        int b = Abfragen();
        if (b >= 0) return LEISTE + b;
        b = Handle_TextButtons(hintergrund, gruppe, 2, 0, 0);
        if (b >= 0) return GRUPPE + b;
        b = Handle_TextButtons_Hover(hintergrund, hover, 1, 0, 0);
        if (b >= 0) return HOVER + b;
        for (Maus_Klick k; stellen.Naechster(&k);) {
            if (k.Taste == 2) return RECHTS;
            for (int i = 0; i < 2; i++)
                if (Klick_In_Rect(k, STELLEN[i][0], STELLEN[i][1], STELLEN[i][2] - STELLEN[i][0],
                                  STELLEN[i][3] - STELLEN[i][1]))
                    return STELLE + i;
        }
        for (int i = 0; i < 20; i++) Eingabe_Abfragen();
        return -1;
    }

    TextButton gruppe[2];
    TextButton hover[1];
    std::unique_ptr<Unsichtbarer_Zeiger> zeiger;
    Maus_Klicks stellen;  // the hot spots' presses and the right press that leaves
};

TEST_F(Menu_Runde_Test, ATenMillisecondClickAnywhereInTheRoundReachesEveryKindOfCheck)
{
    // the right-click exit and the hot spots act on the press, and their
    // loops then wait for the release; the buttons act on the release
    struct Fall {
        const char* was;
        int x, y, knopf, erwartet;
        bool beim_druck;
    } faelle[] = {
        {"right-click exit", 600, 300, 2, RECHTS, true},
        {"icon button of the bar", FBUTTON_PLATZ[4][0] + 24, FBUTTON_PLATZ[4][1] + 24, 1, LEISTE + 4, false},
        {"text button", 230, 396, 1, GRUPPE + 1, false},
        {"text button of the hover form", 300, 396, 1, HOVER, false},
        {"second hot spot", 470, 120, 1, STELLE + 1, true},
    };
    for (const Fall& f : faelle) {
        // the click lands in every stretch of the round: its checks and its drawing
        for (uint64_t verzug = 0; verzug < 400000; verzug += 30000) {
            Maus_Bewegen(f.x, f.y);
            // the pointer has rested on its button for a while: the glow is up
            // and the round goes on past it (a freshly entered button holds
            // the round in its own tight wait, where no click is missed)
            Menu_Zustand.icon_hover = 4;
            Menu_Zustand.text_hover = 1;
            for (int i = 0; i < 3; i++) Runde();
            const uint64_t t = Host_Time_Us() + verzug;
            Host_Script_Event(t, Maus_Knopf(f.knopf, f.x, f.y));
            Host_Script_Event(t + 10000, Maus_Knopf(0, f.x, f.y));
            int r = -1;
            for (int n = 0; n < 8 && r == -1; n++) r = Runde();
            EXPECT_EQ(r, f.erwartet) << f.was << ", " << verzug / 1000 << " ms into the round";
            if (f.beim_druck) Maus_Loslassen_Warten(Maus_Druck_Nummer());
            // one click is one click: the next rounds see nothing
            for (int n = 0; n < 3; n++) EXPECT_EQ(Runde(), -1) << f.was << ", " << verzug / 1000 << " ms";
            while (Host_Events_Pending()) Host_Advance_Us(10000);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
    }
}

// A quick click made off every button, the pointer then moved onto one before
// the bar is polled: the click was not on the button.
TEST_F(FButton_Test, AClickLetGoElsewhereIsNoClickOfTheButtonThePointerReachesAfter)
{
    const int cx = leiste[2].X + 24, cy = leiste[2].Y + 24;
    Maus_Bewegen(320, 240);
    const uint64_t t = Host_Time_Us() + 1000;
    Host_Script_Event(t, Maus_Knopf(1, 320, 240));
    Host_Script_Event(t + 10000, Maus_Knopf(0, 320, 240));
    Host_Script_Event(t + MAUS_MIN_DRUCK_US + 10000, Maus_Bewegung(cx, cy));
    Host_Advance_Us(MAUS_MIN_DRUCK_US + 20000);
    Host_Poll();
    Host_Script_Event(Host_Time_Us() + 50000, Maus_Bewegung(600, 5));
    EXPECT_EQ(Schleife_Bis_Knopf(), -1);
}

// A quick click on a bar button whose pointer moves away at once: with the
// release, a moment after it, or while the driver still holds the press (it
// holds every press for a minimum time). The press was made on the circle, so
// the button counts it, once, however the round's polls see the move.
TEST_F(Menu_Runde_Test, AQuickClickOnTheBarCountsWhenThePointerLeavesAtOnce)
{
    const int x = FBUTTON_PLATZ[4][0] + 24, y = FBUTTON_PLATZ[4][1] + 24;
    struct Fall {
        const char* was;
        uint64_t weg_nach;  // the move away, after the press
    } faelle[] = {
        {"with the release", 10000},
        {"a moment after the release", 15000},
        {"while the driver still holds the press", 30000},
    };
    for (const Fall& f : faelle) {
        for (uint64_t verzug = 0; verzug < 400000; verzug += 30000) {
            Maus_Bewegen(x, y);
            Menu_Zustand.icon_hover = 4;
            Menu_Zustand.text_hover = 1;
            for (int i = 0; i < 3; i++) Runde();
            const uint64_t t = Host_Time_Us() + verzug;
            Host_Script_Event(t, Maus_Knopf(1, x, y));
            Host_Script_Event(t + 10000, Maus_Knopf(0, x, y));
            Host_Script_Event(t + f.weg_nach, Maus_Bewegung(320, 300));
            int r = -1;
            for (int n = 0; n < 8 && r == -1; n++) r = Runde();
            EXPECT_EQ(r, LEISTE + 4) << f.was << ", " << verzug / 1000 << " ms into the round";
            for (int n = 0; n < 3; n++) EXPECT_EQ(Runde(), -1) << f.was << ", " << verzug / 1000 << " ms";
            while (Host_Events_Pending()) Host_Advance_Us(10000);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
    }
}

}  // namespace
