#include "ui/textbutton.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "support/druck_faelle.h"
#include "support/knopf_test.h"
#include "ui/s_buttons.h"

namespace {

class TextButton_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Knopf_Test::SetUp();
        Text_Knopf_Bilder();
        gruppe[0] = {"Heim", 142, 388, 1, 0, 0, 0};
        gruppe[1] = {"Tore", 220, 388, 1, 0, 3, 0};
        gruppe[2] = {"Alle", 296, 388, 1, 1, 0, 0};
    }
    void TearDown() override
    {
        Free_TextButtons();
        Knopf_Test::TearDown();
    }
    int Abfragen() { return Handle_TextButtons(hintergrund, gruppe, 3, 0, 0); }
    // The glow's pixel in row 20 (below the hover mask) at its left end.
    uint16_t Unten(int i) const { return Screen(gruppe[i].X - 8 + 1, gruppe[i].Y - 8 + 20); }
    uint16_t Oben(int i) const { return Screen(gruppe[i].X - 8 + 1, gruppe[i].Y - 8 + 1); }

    TextButton gruppe[3];
};

TEST_F(TextButton_Test, HitAreaReachesOnePixelBeyondThePlate)
{
    struct Fall {
        int dx, dy, erwartet;
    } faelle[] = {{0, 0, 1}, {72, 16, 1}, {72, 0, 1}, {73, 8, -1}, {36, 17, -1}, {-1, 8, -1}};
    for (const Fall& f : faelle) {
        int x = gruppe[1].X + f.dx, y = gruppe[1].Y + f.dy;
        Maus_Bewegen(x, y);
        Klick(x, y);
        EXPECT_EQ(Schleife([this] { return Abfragen(); }), f.erwartet) << f.dx << "," << f.dy;
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

TEST_F(TextButton_Test, APressReleasedOutsideIsNoClick)
{
    Maus_Bewegen(150, 395);
    Klick(150, 395, 150, 300);
    EXPECT_EQ(Schleife([this] { return Abfragen(); }), -1);
    EXPECT_EQ(Oben(0), KNOPF_HINTERGRUND) << "the glow went with the pointer";
    EXPECT_EQ(Menu_Zustand.text_hover, -1);
}

TEST_F(TextButton_Test, ASelectedButtonGlowsThroughTheSelectMask)
{
    for (int i : {0, 2}) {
        Maus_Bewegen(gruppe[i].X + 10, gruppe[i].Y + 5);
        EXPECT_EQ(Handle_TextButtons_Hover(hintergrund, gruppe, 3, 0, 0), -1);
        EXPECT_EQ(Oben(i), KNOPF_HOVER) << i;
        EXPECT_EQ(Unten(i), gruppe[i].Gewaehlt ? KNOPF_HOVER : KNOPF_HINTERGRUND) << i;
    }
    Maus_Bewegen(600, 5);
    EXPECT_EQ(Handle_TextButtons_Hover(hintergrund, gruppe, 3, 0, 0), -1);
    EXPECT_EQ(Oben(2), KNOPF_HINTERGRUND);
}

// A hand resting on a button holds no round: the glow is drawn and the poll
// returns with the next input still to come. Two groups polled each round
// (in either order) each take their own glow away when the hand goes on to
// the other's button, and off the buttons no glow stays.
TEST_F(TextButton_Test, ARestingHandGlowsWithoutHoldingTheRound)
{
    TextButton andere[1] = {{"Liga", 142, 300, 1, 0, 0, 0}};
    // A round of both groups: it gives nothing and comes back at once.
    const auto beide = [&](bool andere_zuerst) {
        const uint64_t vor = Host_Time_Us();
        int r = andere_zuerst ? Handle_TextButtons(hintergrund, andere, 1, 0, 0) : -1;
        r = std::max(r, Abfragen());
        if (!andere_zuerst) r = std::max(r, Handle_TextButtons(hintergrund, andere, 1, 0, 0));
        EXPECT_EQ(r, -1);
        EXPECT_LT(Host_Time_Us() - vor, 20000u) << "the round waited while the hand rested";
    };
    for (bool andere_zuerst : {false, true}) {
        SCOPED_TRACE(andere_zuerst ? "the other group polled first" : "the other group polled last");
        // the right button a while later: a poll that waits ends there
        const uint64_t t = Host_Time_Us();
        Host_Script_Event(t + 500000, Maus_Knopf(2, 600, 5));
        Host_Script_Event(t + 600000, Maus_Knopf(0, 600, 5));
        Maus_Bewegen(gruppe[1].X + 10, gruppe[1].Y + 5);
        beide(andere_zuerst);
        EXPECT_EQ(Oben(1), KNOPF_HOVER);
        beide(andere_zuerst);
        EXPECT_EQ(Oben(1), KNOPF_HOVER) << "a button that glows goes on at once";
        Maus_Bewegen(andere[0].X + 10, andere[0].Y + 5);
        beide(andere_zuerst);
        EXPECT_EQ(Oben(1), KNOPF_HINTERGRUND) << "the first group's glow went with the hand";
        EXPECT_EQ(Screen(andere[0].X - 8 + 1, andere[0].Y - 8 + 1), KNOPF_HOVER);
        Maus_Bewegen(600, 5);
        beide(andere_zuerst);
        EXPECT_EQ(Screen(andere[0].X - 8 + 1, andere[0].Y - 8 + 1), KNOPF_HINTERGRUND);
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
}

// A group drawn anew (the next dialog that shows it) has no glow: the hand
// going on to another of its buttons takes nothing away from the button that
// glowed under it in the last showing. Drawn over a background without the
// plates (a dialog drawn onto the screen), the background put back there
// would take the plate too.
TEST_F(TextButton_Test, AGroupDrawnAnewForgetsTheGlowOfItsLastShowing)
{
    constexpr uint16_t PLATTE = KNOPF_DRUCK;  // stands in for the new drawing's plate
    Maus_Bewegen(gruppe[1].X + 10, gruppe[1].Y + 5);
    EXPECT_EQ(Abfragen(), -1);
    EXPECT_EQ(Oben(1), KNOPF_HOVER);
    // the dialog ends, the next comes: the group drawn again, the hand
    // resting on another of its buttons
    Blit_Bild(hintergrund, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Draw_TextButtons(&Screen_Bild, gruppe, 3);
    Bild* platte = Knopf_Flaeche(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, 16, PLATTE);
    Blit_Bild(platte, 0, 0, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, &Screen_Bild, gruppe[1].X - 8, gruppe[1].Y - 8);
    Free_Bild(platte);
    Maus_Bewegen(gruppe[0].X + 10, gruppe[0].Y + 5);
    EXPECT_EQ(Abfragen(), -1);
    EXPECT_EQ(Oben(0), KNOPF_HOVER);
    // (its right end: the left one lies under the neighbour's glow)
    const int x = gruppe[1].X + 60;
    EXPECT_EQ(Screen(x, gruppe[1].Y - 7), PLATTE) << "the button that glowed in the last showing was taken away";
    EXPECT_EQ(Screen(x, gruppe[1].Y + 12), PLATTE);
}

TEST_F(TextButton_Test, HoverFormShowsThePressAndClicksOnTheRelease)
{
    const int x = gruppe[0].X + 10, y = gruppe[0].Y + 5;
    auto abfragen = [this] { return Handle_TextButtons_Hover(hintergrund, gruppe, 3, 0, 0); };
    Maus_Bewegen(x, y);
    EXPECT_EQ(abfragen(), -1);
    EXPECT_EQ(Unten(0), KNOPF_HINTERGRUND) << "hover: the upper half only";
    Host_Push_Event(Maus_Knopf(1, x, y));
    Host_Poll();
    EXPECT_EQ(abfragen(), -1);
    EXPECT_EQ(abfragen(), -1) << "held: no click yet";
    EXPECT_EQ(Unten(0), KNOPF_HOVER) << "pressed: through the select mask";
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Host_Push_Event(Maus_Knopf(0, x, y));
    Host_Poll();
    EXPECT_EQ(abfragen(), 0);
    EXPECT_EQ(abfragen(), -1) << "one click, once";

    // a press that leaves before its release
    Host_Push_Event(Maus_Knopf(1, x, y));
    Host_Poll();
    EXPECT_EQ(abfragen(), -1);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Maus_Bewegen(x, 300);
    EXPECT_EQ(abfragen(), -1);
    Host_Push_Event(Maus_Knopf(0, x, 300));
    Host_Poll();
    Maus_Bewegen(x, y);
    EXPECT_EQ(abfragen(), -1);
}

// A press the hover form took held on a button, which another rule of the page
// acted on meanwhile (the match's minute opens the page of a press at once,
// and spends it), is no click of the button when let go there afterwards.
TEST_F(TextButton_Test, HoverFormLetsGoOfAPressAnotherRuleSpent)
{
    const int x = gruppe[1].X + 10, y = gruppe[1].Y + 5;
    auto abfragen = [this] { return Handle_TextButtons_Hover(hintergrund, gruppe, 3, 0, 0); };
    Maus_Bewegen(x, y);
    EXPECT_EQ(abfragen(), -1);
    Host_Push_Event(Maus_Knopf(1, x, y));
    Host_Poll();
    EXPECT_EQ(abfragen(), -1) << "taken, held";
    Maus_Druck_Loeschen();
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Host_Push_Event(Maus_Knopf(0, x, y));
    Host_Poll();
    EXPECT_EQ(abfragen(), -1);
    EXPECT_EQ(abfragen(), -1);
}

// Two groups of one page polled in turn: a press held on a button of the first
// is that group's while the other is polled, or drawn again, meanwhile, and
// its release on the button clicks it, once; the other group, which has a
// button of the same number, never clicks.
TEST_F(TextButton_Test, HoverFormKeepsAPressHeldForItsOwnGroup)
{
    const struct Fall {
        const char* was;
        bool neu_gezeigt;  // the other group is drawn again while the press is held
    } faelle[] = {{"the other group polled", false}, {"the other group drawn again", true}};
    TextButton andere[3] = {
        {"Links", 142, 100, 1, 0, 0, 0}, {"Mitte", 220, 100, 1, 0, 0, 0}, {"Rechts", 296, 100, 1, 0, 0, 0}};
    const int x = gruppe[1].X + 10, y = gruppe[1].Y + 5;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Draw_TextButtons(&Screen_Bild, gruppe, 3);
        Draw_TextButtons(&Screen_Bild, andere, 3);
        int klicks[2] = {};
        // the other group first: it sees the release before the group pressed
        auto runde = [&] {
            if (Handle_TextButtons_Hover(hintergrund, andere, 3, 0, 0) >= 0) klicks[1]++;
            if (Handle_TextButtons_Hover(hintergrund, gruppe, 3, 0, 0) >= 0) klicks[0]++;
        };
        Maus_Bewegen(x, y);
        runde();
        Host_Push_Event(Maus_Knopf(1, x, y));
        Host_Poll();
        runde();
        runde();
        if (f.neu_gezeigt) Redraw_TextButtons(&Screen_Bild, hintergrund, andere, 3);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Host_Push_Event(Maus_Knopf(0, x, y));
        Host_Poll();
        for (int n = 0; n < 3; n++) runde();
        EXPECT_EQ(klicks[0], 1) << "the group pressed";
        EXPECT_EQ(klicks[1], 0) << "the other group";
    }
}

// A page's groups polled one a round: a click made on a button of the second
// group, the hand back on the first before the round looks, is the second's; a press
// held on a button of the first is decided by the first though the hand
// passes over the second before it comes back and lets go. Each click once,
// in its own group.
TEST_F(TextButton_Test, GroupsPolledOneARoundGiveEachPressToItsOwnGroup)
{
    TextButton andere[2] = {{"Links", 142, 100, 1, 0, 0, 0}, {"Rechts", 220, 100, 1, 0, 0, 0}};
    const TextButton_Gruppe gruppen[2] = {{gruppe, 3}, {andere, 2}};
    Draw_TextButtons(&Screen_Bild, gruppe, 3);
    Draw_TextButtons(&Screen_Bild, andere, 2);
    TextButton_Gruppen leser;
    leser.Start();
    std::vector<std::pair<int, int>> klicks;
    auto runde = [&] {
        int g = -1;
        const int b = leser.Abfragen(hintergrund, gruppen, 2, &g);
        if (b >= 0) klicks.emplace_back(g, b);
    };
    const int x0 = gruppe[1].X + 10, y0 = gruppe[1].Y + 5;
    const int x1 = andere[1].X + 10, y1 = andere[1].Y + 5;
    const auto bis = [&](uint64_t t) {
        while (Host_Time_Us() < t) runde();
    };
    // resting on the first group, a press made on the second's "Rechts"
    uint64_t t = Host_Time_Us();
    Host_Script_Event(t, Maus_Bewegung(x0, y0));
    Host_Script_Event(t + 100000, Maus_Knopf(1, x1, y1));
    Host_Script_Event(t + 100000 + MAUS_MIN_DRUCK_US, Maus_Knopf(0, x1, y1));
    Host_Script_Event(t + 100000 + MAUS_MIN_DRUCK_US, Maus_Bewegung(x0, y0));
    bis(t + 400000);
    // held on the first's "Tore", over the second and back, let go there
    t = Host_Time_Us();
    Host_Script_Event(t + 100000, Maus_Knopf(1, x0, y0));
    Host_Script_Event(t + 200000, Maus_Bewegung(x1, y1));
    Host_Script_Event(t + 400000, Maus_Bewegung(x0, y0));
    Host_Script_Event(t + 500000, Maus_Knopf(0, x0, y0));
    bis(t + 700000);
    EXPECT_EQ(klicks, (std::vector<std::pair<int, int>>{{1, 1}, {0, 1}}));
}

// A press carried straight onto the neighbouring button and released there is
// no click, neither there nor later back on the first button.
TEST_F(TextButton_Test, HoverFormForgetsAPressCarriedOntoAnotherButton)
{
    const int x0 = gruppe[0].X + 10, x1 = gruppe[1].X + 10, y = gruppe[0].Y + 5;
    auto abfragen = [this] { return Handle_TextButtons_Hover(hintergrund, gruppe, 3, 0, 0); };
    Maus_Bewegen(x0, y);
    EXPECT_EQ(abfragen(), -1);
    Host_Push_Event(Maus_Knopf(1, x0, y));
    Host_Poll();
    EXPECT_EQ(abfragen(), -1) << "pressed on the first";
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Maus_Bewegen(x1, y);
    EXPECT_EQ(abfragen(), -1) << "held over the second";
    Host_Push_Event(Maus_Knopf(0, x1, y));
    Host_Poll();
    EXPECT_EQ(abfragen(), -1) << "released over the second";
    Maus_Bewegen(x0, y);
    EXPECT_EQ(abfragen(), -1) << "back on the first, no button down";
    EXPECT_EQ(abfragen(), -1);
}

// Whether a press counts for the hover form when no poll saw the pointer rest
// on the button before it: one made there since the last poll does (the
// pointer moved onto the button and clicked at once); one made off the
// buttons and dragged on, or one held since before the group was drawn, does
// not.
TEST_F(TextButton_Test, HoverFormTakesAPressMadeOnTheButtonSinceTheLastPoll)
{
    struct Fall {
        const char* was;
        bool vor_dem_zeichnen;  // pressed before the group was drawn
        int druck_x;            // where the button went down
        int erwartet;
    };
    const int x = gruppe[1].X + 10, y = gruppe[1].Y + 5;
    const Fall faelle[] = {
        {"moved on and clicked at once", false, x, 1},
        {"pressed off the buttons and dragged on", false, 600, -1},
        {"held since before the group was drawn", true, x, -1},
    };
    auto abfragen = [this] { return Handle_TextButtons_Hover(hintergrund, gruppe, 3, 0, 0); };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Maus_Bewegen(600, 5);
        EXPECT_EQ(abfragen(), -1);
        if (f.vor_dem_zeichnen) {
            Host_Push_Event(Maus_Knopf(1, f.druck_x, y));
            Host_Poll();
            Draw_TextButtons(&Screen_Bild, gruppe, 3);
            Host_Push_Event(Maus_Bewegung(x, y));
        } else {
            Host_Push_Event(Maus_Bewegung(f.druck_x, y));
            Host_Push_Event(Maus_Knopf(1, f.druck_x, y));
            Host_Push_Event(Maus_Bewegung(x, y));
        }
        Host_Poll();
        EXPECT_EQ(abfragen(), -1) << "the press";
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Host_Push_Event(Maus_Knopf(0, x, y));
        Host_Poll();
        int r = -1;
        for (int n = 0; n < 3 && r < 0; n++) r = abfragen();
        EXPECT_EQ(r, f.erwartet) << "the release";
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
}

// A quick player's click: the pointer arrives on a button and the button goes
// down in the same moment, so both reach the game at one poll point, wherever
// in the group's handling that poll falls; the release follows as soon as the
// driver lets it. Each group kind takes the click, once, at every such point;
// and a right click made on a button is still there for the page's exit.
TEST_F(TextButton_Test, AQuickClickArrivingWithThePointerCountsAtEveryPollPoint)
{
    const int x = gruppe[1].X + 10, y = gruppe[1].Y + 5;
    struct Art {
        const char* name;
        int (*abfragen)(Bild*, TextButton*, int, int, int);
    } const arten[] = {{"hover", Handle_TextButtons_Hover}, {"waiting", Handle_TextButtons}};
    for (const Art& art : arten)
        for (int taste : {1, 2})
            for (uint64_t runde : {uint64_t(0), 2 * MAUS_MIN_DRUCK_US})
            for (int verzug = 0; verzug < 12; verzug++) {
                SCOPED_TRACE(std::string(art.name) + " button " + std::to_string(taste) + " after " +
                             std::to_string(verzug) + " polls, round " + std::to_string(runde));
                Maus_Bewegen(600, 5);
                Draw_TextButtons(&Screen_Bild, gruppe, 3);
                EXPECT_EQ(art.abfragen(hintergrund, gruppe, 3, 0, 0), -1);
                const uint64_t t = Host_Time_Us() + 500 + 1000 * uint64_t(verzug);
                Host_Script_Event(t, Maus_Bewegung(x, y));
                Host_Script_Event(t, Maus_Knopf(taste, x, y));
                Host_Script_Event(t + 10000, Maus_Knopf(0, x, y));
                Host_Script_Event(t + 4 * runde + 2 * MAUS_MIN_DRUCK_US, Maus_Bewegung(600, 5));
                int klicks = 0;
                for (int n = 0; n < 1000 && (n < 10 || Host_Events_Pending()); n++) {
                    if (art.abfragen(hintergrund, gruppe, 3, 0, 0) >= 0) klicks++;
                    // the page's right-click exit, after its buttons
                    if (Get_Maus_Buttons() == 2) {
                        klicks += 10;
                        Maus_Loslassen_Warten(Maus_Druck_Nummer());
                    }
                    Host_Advance_Us(runde);
                }
                EXPECT_EQ(klicks, taste == 1 ? 1 : 10);
                Maus_Loslassen_Warten(Maus_Druck_Nummer());
            }
}

// The press cases over neighbouring buttons, for both forms of the group: a
// left press let go on the button it was made on clicks it, once; one let go
// off it (the hand gone on with the button down) clicks nothing; never the
// neighbour the hand went on to; a right press clicks none. A left press is
// the button's either way: no other reader of the page gets it.
class TextButton_Druck_Faelle : public TextButton_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(TextButton_Druck_Faelle, EachPressClicksTheButtonItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    for (const bool warten : {true, false})
        for (const auto& p : {std::pair{0, 1}, std::pair{2, 1}}) {
            SCOPED_TRACE(warten ? "waiting form" : "hover form");
            Draw_TextButtons(&Screen_Bild, gruppe, 3);
            Maus_Klicks andere;  // another reader of the page
            andere.Start();
            int zaehler[3] = {};
            const uint64_t ende = f.skript(Host_Time_Us() + 1000, gruppe[p.first].X + 30, gruppe[p.first].Y + 8,
                                           gruppe[p.second].X + 30, gruppe[p.second].Y + 8);
            // the hand leaves the group at last: the waiting form lets go
            Host_Script_Event(ende, Maus_Bewegung(600, 5));
            while (Host_Time_Us() < ende + 20000) {
                Host_Advance_Us(5000);
                const int i = warten ? Abfragen() : Handle_TextButtons_Hover(hintergrund, gruppe, 3, 0, 0);
                if (i >= 0) zaehler[i]++;
            }
            EXPECT_EQ(zaehler[p.first], Druck_Fall_Klicks(f)) << "button " << p.first;
            EXPECT_EQ(zaehler[p.second], 0) << "its neighbour " << p.second;
            // a left press was the button's, clicked or not; a right one is the page's
            EXPECT_EQ(andere.Naechster(nullptr), f.knopf == 2) << "the page's other reader";
            if (f.knopf == 1) {
                EXPECT_EQ(Get_Maus_Buttons(), 0) << "the any-press check";
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Faelle, TextButton_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(TextButton_Test, LowMemoryDrawsColourThreeWithPlateZeroAndKeepsIt)
{
    Start_Flags.LOWMEM = 1;
    Menu_Zustand.text_platte[0] = Knopf_Flaeche(72, 16, 16, 0x1234);
    Bild* bild = Knopf_Flaeche(640, 480, 16, KNOPF_HINTERGRUND);
    Draw_TextButtons(bild, gruppe, 3);
    EXPECT_EQ(gruppe[1].Farbe, 0);
    uint16_t p = 0;
    std::memcpy(&p, bild->Map->Pixel + (gruppe[1].Y * 640 + gruppe[1].X + 1) * 2, 2);
    EXPECT_EQ(p, 0x1234);
    Free_Bild(bild);
}

TEST_F(TextButton_Test, RedrawOfAGroupWithoutEnabledButtonsTouchesNothing)
{
    for (TextButton& b : gruppe) b.Aktiv = 0;
    Bild* bild = Knopf_Flaeche(640, 480, 16, 0x4321);
    Menu_Zustand.text_hover = 1;
    Fill_Rect(hintergrund, 0, 0, 640, 480, 0x7777);
    Redraw_TextButtons(bild, hintergrund, gruppe, 3);
    uint16_t p = 0;
    std::memcpy(&p, bild->Map->Pixel + (390 * 640 + 150) * 2, 2);
    EXPECT_EQ(p, 0x4321);
    EXPECT_EQ(Screen(150, 390), KNOPF_HINTERGRUND);
    EXPECT_EQ(Menu_Zustand.text_hover, -1);
    Free_Bild(bild);
}

TEST_F(TextButton_Test, RedrawShowsTheGroupsBoxFromTheBackground)
{
    gruppe[0].Gewaehlt = 1;
    gruppe[2].Gewaehlt = 0;
    Bild* bild = Knopf_Flaeche(640, 480, 16, 0x4321);
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x5555);
    Redraw_TextButtons(bild, hintergrund, gruppe, 3);
    EXPECT_EQ(Unten(0), KNOPF_HOVER) << "selected: the select mask's glow";
    EXPECT_EQ(Unten(2), KNOPF_HINTERGRUND);
    EXPECT_EQ(Screen(142 - 9, 388), 0x5555) << "outside the box the screen is untouched";
    EXPECT_EQ(Screen(250, 388 + 24), 0x5555) << "the box ends 24 rows below the plates' top";
    EXPECT_EQ(Screen(250, 388 + 23), KNOPF_HINTERGRUND);
    Free_Bild(bild);
}

TEST_F(TextButton_Test, StrengthFilterCheckNeedsAllEight)
{
    TextButton filter[12];
    S_Buttons_Reset();
    EXPECT_EQ(Check_Staerken_Filter_Alle(), 0);
    S_Buttons_Gruppe(S_GRUPPE_STAERKEN, filter);
    for (int i : {0, 1, 3, 4, 6, 7, 9, 10}) filter[i].Gewaehlt = 1;
    EXPECT_EQ(Check_Staerken_Filter_Alle(), 1);
    filter[9].Gewaehlt = 0;
    EXPECT_EQ(Check_Staerken_Filter_Alle(), 0);
    S_Buttons_Reset();
}

}  // namespace
