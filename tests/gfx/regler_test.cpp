#include "gfx/regler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/zuruecksetzen.h"
#include "gfx/font.h"
#include "platform/dos/dos.h"
#include "system/einstellungen.h"
#include "support/maus_test.h"
#include "support/verzeichnis.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/fonts.h"
#include "system/start.h"

namespace {

uint16_t Screen(int x, int y);

// The default label, watched as the value reaches 15.
bool label_sichtbar = false;
void Label_Pruefen()
{
    Regler_Anzeige();
    if (Regler_Wert != 15) return;
    int weiss = 0;
    for (int y = 193; y < 200; y++)
        for (int x = 157; x < 172; x++) weiss += Screen(x, y) == 0xFFFF;
    label_sichtbar = weiss > 0;
}

constexpr uint16_t KEY = 0xF81F;
constexpr int KNOPF = 20;
constexpr int SPALTEN = 5, JE_SPALTE = 9;
// The colour of the sheet's cell in column c, row z.
uint16_t Zellen_Farbe(int c, int z) { return static_cast<uint16_t>(0x0840 + c * JE_SPALTE + z); }

uint16_t Screen(int x, int y) { return Vram16(static_cast<size_t>(y * 640 + x) * 2); }
uint16_t Regler_Muster(int x, int y) { return static_cast<uint16_t>((x * 7 + y * 131) | 1); }

class Regler_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Maus_Test_Start();
        Host_Set_Auto_Advance_Us(5000);
        Muster_Malen();
        // an invisible one-pixel pointer, so that the position follows the mouse
        zeiger.Breite = zeiger.Hoehe = zeiger.Frames = 1;
        zeiger.Bild_Screen = Alloc_Bild(1, 1, 16);
        zeiger.Hintergrund = Alloc_Bild(1, 1, 16);
        Set_Pointer(&zeiger);
        // five columns of nine 20 x 20 cells; each cell's top-left pixel is the key
        sheet = Alloc_Bild(SPALTEN * KNOPF, JE_SPALTE * KNOPF, 16);
        for (int y = 0; y < JE_SPALTE * KNOPF; y++)
            for (int x = 0; x < SPALTEN * KNOPF; x++) {
                uint16_t v = x % KNOPF == 0 && y % KNOPF == 0 ? KEY : Zellen_Farbe(x / KNOPF, y / KNOPF);
                Schreibe_U16(sheet->Map->Pixel + 2 * (y * sheet->Map->Br + x), v);
            }
        r = Horizontal(0, 30);
    }
    void TearDown() override
    {
        Regler_Freigeben(&r);
        Free_Bild(sheet);
        Exit_Maus();
        Free_Bild(zeiger.Bild_Screen);
        Free_Bild(zeiger.Hintergrund);
        Maus_Test_Ende();
    }

    // The slider of the tests: 160 x 20 at (100, 200), a knob of 20 x 20.
    Regler Horizontal(int min, int max)
    {
        Regler h;
        h.Sheet = sheet;
        h.Sheet_Geteilt = 1;
        h.X = 100;
        h.Y = 200;
        h.Br = 160;
        h.Ho = KNOPF;
        h.Bahn_Br = 1;  // no frame
        h.Knopf_Br = h.Knopf_Ho = KNOPF;
        h.Frames_Je_Spalte = JE_SPALTE;
        h.Zeilen_Je_Schritt = 1;
        h.Frames = 38;
        h.Min_X = static_cast<int16_t>(min);
        h.Max_X = static_cast<int16_t>(max);
        h.Laenge_X = 160;
        h.Laenge_Y = KNOPF;
        h.Groesse_X = KNOPF;
        return h;
    }

    // The same slider standing: 20 x 160 at (100, 200).
    Regler Vertikal(int min, int max)
    {
        Regler v = Horizontal(0, 0);
        v.Br = KNOPF;
        v.Ho = 160;
        v.Laenge_X = KNOPF;
        v.Laenge_Y = 160;
        v.Groesse_X = 0;
        v.Groesse_Y = KNOPF;
        v.Min_Y = static_cast<int16_t>(min);
        v.Max_Y = static_cast<int16_t>(max);
        return v;
    }
    static void Muster_Malen()
    {
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) Schreibe_U16(Vram(static_cast<size_t>(y * 640 + x) * 2), Regler_Muster(x, y));
    }

    // Left edge of the knob on the screen: the first pixel of the slider's row
    // 10 that shows a cell of the sheet, -1 for none.
    static int Knopf_Am_Screen(int y = 210)
    {
        for (int x = 0; x < 640; x++)
            if (Screen(x, y) >= Zellen_Farbe(0, 0) && Screen(x, y) < Zellen_Farbe(SPALTEN, 0)) return x;
        return -1;
    }

    // The mouse is pressed at (x, y) now, moves to each of the points in turn
    // (one every 40 ms, the first after the slider's first pass has seen the
    // press) and is released 100 ms after the last.
    static void Druck(int x, int y, std::initializer_list<std::pair<int, int>> wege = {})
    {
        Maus_Bewegen(x, y);
        Host_Push_Event(Maus_Knopf(1, x, y));
        Host_Poll();
        uint64_t t = Host_Time_Us() + 60000;
        for (auto [wx, wy] : wege) {
            Host_Script_Event(t, Maus_Bewegung(wx, wy));
            t += 40000;
            x = wx;
            y = wy;
        }
        Host_Script_Event(t + 60000, Maus_Knopf(0, x, y));
    }

    static void Merken() { aufrufe.push_back(Regler_Wert); }

    Bild* sheet = nullptr;
    Pointer zeiger;
    Regler r;
    static inline std::vector<int> aufrufe;
};

}  // namespace

TEST_F(Regler_Test, ValuesAndPositionsFollowTheTrackArithmetic)
{
    struct Fall {
        int laenge, min, max, groesse;
        int wert, pos;  // pos -1: placed by the value
        int soll_pos, soll_wert;
    } faelle[] = {
        {160, 0, 30, 20, 0, -1, 0, 0},
        {160, 0, 30, 20, 30, -1, 140, 30},
        {160, 0, 30, 20, 15, -1, 70, 15},
        {160, 0, 30, 20, 0, 70, 70, 15},     // a drag to pixel 70: 70 x 31 / 140
        {160, 0, 30, 20, 0, 139, 140, 30},   // the last value lies flush with the end
        {160, 0, 30, 20, 0, 300, 140, 30},   // beyond the track
        {160, 0, 30, 20, 0, -40, 0, 0},
        {160, 0, 30, 20, 45, -1, 140, 30},   // values beyond the range are brought in
        {160, 0, 30, 20, 2000000000, -1, 140, 30},
        {160, 0, 30, 20, -2000000000, -1, 0, 0},
        {160, 0, 7, 0, 7, -1, 140, 7},       // knob size 0: the track's share of one value
        {100, 0, 4, 10, 0, -1, 6, 0},        // a knob narrower than its share sits in its middle
        {100, 0, 4, 10, 2, -1, 51, 2},
        {100, 0, 4, 10, 4, -1, 90, 4},
        {100, 5, 5, 10, 0, -1, 45, 0},       // one value: the middle of the track
        {100, 5, 5, 100, 0, -1, 0, 0},
    };
    for (const Fall& f : faelle) {
        Regler_Freigeben(&r);
        Muster_Malen();
        r = Horizontal(f.min, f.max);
        r.Laenge_X = static_cast<int16_t>(f.laenge);
        r.Br = static_cast<int16_t>(f.laenge);
        r.Groesse_X = static_cast<int16_t>(f.groesse);
        ASSERT_EQ(Regler_Anlegen(&r, &Screen_Bild, f.min, 0), 1);
        Regler_Schleife(&r, &Screen_Bild, f.wert, f.pos, 0, -1, 0, 1);
        EXPECT_EQ(r.Pos_X, f.soll_pos) << f.laenge << " " << f.wert << " " << f.pos;
        EXPECT_EQ(r.Wert_X, f.soll_wert) << f.laenge << " " << f.wert << " " << f.pos;
        EXPECT_EQ(Knopf_Am_Screen(), 100 + f.soll_pos) << f.laenge << " " << f.wert << " " << f.pos;
    }
}

TEST_F(Regler_Test, DraggingTheKnobReportsEveryChangeAndKeepsTheValue)
{
    aufrufe.clear();
    Regler_Rueckruf = Merken;
    ASSERT_EQ(Regler_Zeichnen(&r, &Screen_Bild, 0, -1), 0);
    EXPECT_EQ(Knopf_Am_Screen(), 100);
    Druck(105, 210, {{140, 211}, {175, 210}});
    // the pass passes the value from before the drag; the drag's value stays
    EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, 0, -1), 1);
    EXPECT_EQ(r.Wert_X, 15);
    EXPECT_EQ(r.Pos_X, 70);
    EXPECT_EQ(Knopf_Am_Screen(), 170);
    ASSERT_GE(aufrufe.size(), 3u);
    EXPECT_EQ(aufrufe[aufrufe.size() - 2], 15) << "the change to 15 reported";
    EXPECT_EQ(aufrufe.back(), -1) << "the end of the drag reported once";
    EXPECT_EQ(Regler_Wert, -1);
    EXPECT_EQ(Regler_Aktuell, nullptr);

    // a later pass that sets another value moves the knob there
    Regler_Zeichnen(&r, &Screen_Bild, 0, -1);
    EXPECT_EQ(r.Wert_X, 0);
    EXPECT_EQ(Knopf_Am_Screen(), 100);
}

TEST_F(Regler_Test, APressBesideTheKnobStepsOnceAndOutsideTheTrackJumpsToTheEnd)
{
    Regler_Zeichnen(&r, &Screen_Bild, 10, -1);  // knob at 100 + 46
    struct Fall {
        int x, wert;
    } faelle[] = {
        {230, 11}, {230, 12}, {110, 11},  // beside the knob: one step per click
        {262, 30},                        // beyond the track, inside the grip margin
        {97, 0},                          // before the track
        {120, 1},
    };
    for (const Fall& f : faelle) {
        Druck(f.x, 210);
        EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, -1, -1), 1) << f.x;
        EXPECT_EQ(r.Wert_X, f.wert) << f.x;
        EXPECT_EQ(Get_Maus_Buttons(), 0) << "waited for the release";
    }
    Druck(100, 230);  // below the grip margin
    EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, -1, -1), 0);
    EXPECT_EQ(r.Wert_X, 1);
}

// A quick player's press on the knob, the pointer moving on before the
// slider's pass came round: the knob is taken where the button went down, not
// stepped once as for a press beside it.
TEST_F(Regler_Test, TheKnobIsTakenWhereTheButtonWentDown)
{
    Regler_Zeichnen(&r, &Screen_Bild, 0, -1);
    Host_Push_Event(Maus_Bewegung(105, 210));
    Host_Push_Event(Maus_Knopf(1, 105, 210));
    Host_Push_Event(Maus_Bewegung(175, 210));
    Host_Poll();
    Host_Script_Event(Host_Time_Us() + 100000, Maus_Knopf(0, 175, 210));
    EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, -1, -1), 1);
    EXPECT_EQ(r.Wert_X, 15) << "dragged from where it was pressed";
}

// The busy clock clicks at its centre, the arrow at its tip: drawn with its
// click point at the hand, either takes the knob where the hand is and drags
// it as far as the hand goes. The hand presses the knob's lower part, where a
// click point below the hand would miss the slider.
TEST_F(Regler_Test, TheKnobFollowsTheHandWhateverPictureThePointerShows)
{
    struct Fall {
        int hot_x, hot_y;
    } faelle[] = {{0, 0}, {9, 11}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hot_x);
        zeiger.Hot_X = f.hot_x;
        zeiger.Hot_Y = f.hot_y;
        Set_Pointer(&zeiger);
        Regler_Zeichnen(&r, &Screen_Bild, 0, -1);
        Druck(105, 215, {{140, 215}, {175, 215}});
        EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, -1, -1), 1);
        EXPECT_EQ(r.Wert_X, 15);
        EXPECT_EQ(Knopf_Am_Screen(), 170);
    }
}

// A page with two sliders and the menu's right-click exit after them: a
// quick right click, the pointer arriving on a slider with the press, leaves
// however slow the round and wherever in it the press and release come.
TEST_F(Regler_Test, AQuickRightClickOnASliderReachesTheExitAfterIt)
{
    Regler s = Horizontal(0, 30);
    s.Y = 260;
    // a slow round: every poll point takes longer than the driver holds a
    // release, as when each sleeps to the next timer tick
    Host_Set_Auto_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
    Regler_Zeichnen(&r, &Screen_Bild, 0, -1);
    Regler_Zeichnen(&s, &Screen_Bild, 0, -1);
    for (const auto& [x, y] : {std::pair{150, 210}, {150, 270}})
        for (int verzug = 0; verzug < 8; verzug++) {
            SCOPED_TRACE(std::to_string(y) + " after " + std::to_string(verzug) + " polls");
            Maus_Bewegen(400, 400);
            const uint64_t t = Host_Time_Us() + 1000 + 20000 * uint64_t(verzug);
            Host_Script_Event(t, Maus_Bewegung(x, y));
            Host_Script_Event(t, Maus_Knopf(2, x, y));
            Host_Script_Event(t + 10000, Maus_Knopf(0, x, y));
            Maus_Klicks ausgang;  // the menu's presses
            ausgang.Start();
            bool raus = false;
            for (int runde = 0; runde < 6 && !raus; runde++) {
                Regler_Zeichnen(&r, &Screen_Bild, -1, -1);
                Regler_Zeichnen(&s, &Screen_Bild, -1, -1);
                for (Maus_Klick k; !raus && ausgang.Naechster(&k);) raus = k.Taste == 2;
            }
            EXPECT_TRUE(raus);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
    Regler_Freigeben(&s);
}

// Two sliders of a page, a left press arriving with the pointer in one
// motion, at any poll of the round: the slider it was made on steps once
// towards it (a press beside the knob), the other keeps its value, wherever
// the pointer rested before.
TEST_F(Regler_Test, ALeftPressArrivingWithThePointerMovesTheSliderItWasMadeOn)
{
    Regler s = Horizontal(0, 30);
    s.Y = 260;
    struct Fall {
        const char* name;
        std::pair<int, int> ruhe, ziel;
        int r_wert, s_wert;
    } const faelle[] = {
        {"onto the lower from the upper", {150, 210}, {230, 270}, 10, 11},
        {"onto the upper from the lower", {150, 270}, {230, 210}, 11, 10},
        {"onto the upper from outside", {400, 400}, {110, 210}, 9, 10},
        {"off both from the upper", {150, 210}, {400, 240}, 10, 10},
    };
    for (const Fall& f : faelle)
        for (int verzug = 0; verzug < 8; verzug++) {
            SCOPED_TRACE(std::string(f.name) + " after " + std::to_string(verzug) + " polls");
            Regler_Zeichnen(&r, &Screen_Bild, 10, -1);
            Regler_Zeichnen(&s, &Screen_Bild, 10, -1);
            Maus_Bewegen(f.ruhe.first, f.ruhe.second);
            const auto [x, y] = f.ziel;
            const uint64_t t = Host_Time_Us() + 1000 + 5000 * uint64_t(verzug);
            Host_Script_Event(t, Maus_Bewegung(x, y));
            Host_Script_Event(t, Maus_Knopf(1, x, y));
            Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x, y));
            while (Host_Events_Pending()) {
                Regler_Zeichnen(&r, &Screen_Bild, -1, -1);
                Regler_Zeichnen(&s, &Screen_Bild, -1, -1);
                Get_Maus_Buttons();
            }
            EXPECT_EQ(r.Wert_X, f.r_wert);
            EXPECT_EQ(s.Wert_X, f.s_wert);
            Maus_Druck_Loeschen();
        }
    Regler_Freigeben(&s);
}

TEST_F(Regler_Test, TheReportedValueCountsFromTheMinimum)
{
    Regler_Freigeben(&r);
    r = Horizontal(5, 9);
    aufrufe.clear();
    r.Rueckruf = Merken;
    Regler_Zeichnen(&r, &Screen_Bild, 5 + 1, -1);
    EXPECT_EQ(r.Wert_X, 1);
    aufrufe.clear();
    Druck(100, 210);
    EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, -1, -1), 1);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[0], 5);
    EXPECT_EQ(aufrufe[1], -1);
}

TEST_F(Regler_Test, TheBallTurnsAFramePerPixelAndWraps)
{
    ASSERT_EQ(Regler_Anlegen(&r, &Screen_Bild, 0, 0), 1);
    EXPECT_EQ(r.Frame, 0);
    EXPECT_EQ(Screen(101 + 5, 205), Zellen_Farbe(0, 0));
    Regler_Schleife(&r, &Screen_Bild, 0, 3, 0, -1, 1, 0);
    EXPECT_EQ(r.Frame, 3);
    EXPECT_EQ(Screen(103 + 5, 205), Zellen_Farbe(0, 2)) << "frame f from 1 on is cell f - 1";
    Regler_Schleife(&r, &Screen_Bild, 0, 10, 0, -1, 1, 0);
    EXPECT_EQ(r.Frame, 10);
    EXPECT_EQ(Screen(110 + 5, 205), Zellen_Farbe(1, 0)) << "the next column after nine frames";
    Regler_Schleife(&r, &Screen_Bild, 0, 37, 0, -1, 1, 0);
    EXPECT_EQ(r.Frame, 37);
    Regler_Schleife(&r, &Screen_Bild, 0, 38, 0, -1, 1, 0);
    EXPECT_EQ(r.Frame, 0) << "after the last frame comes frame 0";
    Regler_Schleife(&r, &Screen_Bild, 0, 36, 0, -1, 1, 0);
    EXPECT_EQ(r.Frame, 36) << "backwards before frame 0 comes the last";
    EXPECT_EQ(Regler_Schleife(&r, &Screen_Bild, 0, 36, 0, -1, 1, 0), 0) << "a knob that did not move is not drawn";
}

TEST_F(Regler_Test, WithoutMouseActionTheSliderIsDrawnOnlyOnce)
{
    Regler_Zeichnen(&r, &Screen_Bild, 3, -1);
    int knopf = Knopf_Am_Screen();
    EXPECT_EQ(knopf, 114);
    Fill_Rect(&Screen_Bild, 100, 200, 160, 20, 0x0001);
    Regler_Zeichnen(&r, &Screen_Bild, 3, -1);
    Regler_Zeichnen(&r, &Screen_Bild, -1, -1);
    EXPECT_EQ(Knopf_Am_Screen(), -1);
    Regler_Zeichnen(&r, &Screen_Bild, 4, -1);
    EXPECT_EQ(Knopf_Am_Screen(), 118) << "a knob that moved is drawn";
    Fill_Rect(&Screen_Bild, 100, 200, 160, 20, 0x0001);
    r.Neu_Zeichnen = 1;
    Regler_Zeichnen(&r, &Screen_Bild, -1, -1);
    EXPECT_EQ(Knopf_Am_Screen(), 118) << "the redraw flag draws on every call";
    EXPECT_EQ(Screen(100 + 100, 205), Regler_Muster(200, 205)) << "the area as it was at creation";
}

TEST_F(Regler_Test, ASliderThatCannotBeMadeIsNotDrawn)
{
    Regler_Freigeben(&r);
    r = Horizontal(0, 30);
    r.Sheet = nullptr;  // and "buttons.all" has no sheet here
    for (int i = 0; i < 2; i++) EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, 5, -1), 0);
    EXPECT_EQ(r.Komposition, nullptr);
    EXPECT_EQ(r.Hintergrund, nullptr);
    EXPECT_EQ(Knopf_Am_Screen(), -1);
    Regler eins = Horizontal(3, 3);
    eins.Sheet = nullptr;
    EXPECT_EQ(Regler_Anlegen(&eins, &Screen_Bild, 3, 0), 0) << "one value: no sheet is cut";
}

TEST_F(Regler_Test, OffsetDrawingGoesIntoThePageWithoutMouseHandling)
{
    Bild* seite = Alloc_Bild(400, 300, 16);
    ASSERT_NE(seite, nullptr);
    auto seiten_pixel = [&](int x, int y) { return Lese_U16(seite->Map->Pixel + 2 * (y * 400 + x)); };
    Druck(150, 210);  // held over the slider's place on the screen
    Regler_Zeichnen_Versetzt(&r, seite, 100, 60, 5, -1);
    EXPECT_EQ(r.X, 100);
    EXPECT_EQ(seiten_pixel(0 + 23 + 5, 140 + 5), Zellen_Farbe(0, 0)) << "knob of value 5 at 23 in the page";
    Regler_Zeichnen_Versetzt(&r, seite, 100, 60, 10, -1);
    EXPECT_EQ(r.Wert_X, 10);
    EXPECT_EQ(Knopf_Am_Screen(), -1) << "nothing on the screen";
    EXPECT_EQ(Regler_Wert, -1);
    Regler_Zeichnen_Versetzt(&r, seite, 100, 60, -1, -1);
    EXPECT_EQ(r.Wert_X, 10) << "both values -1 keep the knob";
    EXPECT_EQ(r.Pos_X, 46);
    Free_Bild(seite);
}

TEST_F(Regler_Test, TheKnobRollsInFromBelowAndComesToRestAtItsPlace)
{
    r.Einrollen = 1;
    uint64_t vorher = Host_Time_Us();
    Regler_Zeichnen(&r, &Screen_Bild, 15, -1);
    EXPECT_GE(Host_Time_Us() - vorher, 41u * 10000u) << "41 steps of at least 10 ms";
    EXPECT_EQ(Knopf_Am_Screen(), 170);
    EXPECT_EQ(Knopf_Am_Screen(470), -1) << "nothing left on the way";
    Regler_Freigeben(&r);

    // switched off in the options: the slider just appears
    Muster_Malen();
    r = Horizontal(0, 30);
    r.Einrollen = 1;
    Optionen_Schalter[OPTION_SCROLLBALL] = 1;
    vorher = Host_Time_Us();
    Regler_Zeichnen(&r, &Screen_Bild, 15, -1);
    EXPECT_LT(Host_Time_Us() - vorher, 100000u);
    EXPECT_EQ(Knopf_Am_Screen(), 170);
}

TEST_F(Regler_Test, TheDefaultLabelShowsTheValuePlusOneWhileDragging)
{
    std::ifstream in(std::string(ELF_GAMEDIR) + "/font/helv09.fnt", std::ios::binary);
    std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(font.empty());
    Temp_Verzeichnis dir;
    dir.schreibe("font/helv09.fnt", font);
    ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    ASSERT_EQ(Init_Text_Scratch(), 1);
    Helv09 = Load_Font("C:\\ELFM\\FONT\\HELV09.FNT", 0, 16);
    ASSERT_NE(Helv09, nullptr);

    Regler_Zeichnen(&r, &Screen_Bild, 0, -1);
    // the label of the last step: above the knob at 170, 13 to its left
    Regler_Rueckruf = Label_Pruefen;
    Druck(105, 210, {{175, 210}});
    EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, -1, -1), 1);
    EXPECT_TRUE(label_sichtbar) << "\"16\" in white";
    int weiss = 0;
    for (int y = 185; y < 220; y++)
        for (int x = 150; x < 200; x++) weiss += Screen(x, y) == 0xFFFF;
    EXPECT_EQ(weiss, 0) << "nothing of the label stays behind";
    EXPECT_EQ(Screen(160, 195), Regler_Muster(160, 195));

    Helv09 = Free_Font(Helv09);
    Font_Reset();
}

TEST_F(Regler_Test, AVerticalSliderMovesAndReportsOnItsYAxis)
{
    Regler_Freigeben(&r);
    r = Vertikal(10, 40);
    aufrufe.clear();
    r.Rueckruf = Merken;
    ASSERT_EQ(Regler_Anlegen(&r, &Screen_Bild, 0, 10), 1);
    EXPECT_EQ(Knopf_Am_Screen(), 100) << "value 0 at the top";
    Regler_Zeichnen(&r, &Screen_Bild, -1, 15);
    EXPECT_EQ(r.Pos_Y, 70);
    EXPECT_EQ(r.Frame, 70 % 38) << "the ball turns downwards too";
    EXPECT_EQ(Knopf_Am_Screen(270 + 10), 100);
    aufrufe.clear();
    Druck(110, 350);  // below the knob
    EXPECT_EQ(Regler_Zeichnen(&r, &Screen_Bild, -1, -1), 1);
    EXPECT_EQ(r.Wert_Y, 16);
    ASSERT_FALSE(aufrufe.empty());
    EXPECT_EQ(aufrufe[0], 10 + 16) << "the minimum of the y range is added";
}

TEST_F(Regler_Test, AListScrollReportsANewPositionOnce)
{
    Regler_Freigeben(&r);
    r = Vertikal(0, 30);
    int letzte = 0;
    EXPECT_EQ(Handle_Liste_Scroll(&r, &letzte), 0) << "drawn at the top, not moved";
    EXPECT_EQ(Knopf_Am_Screen(), 100);
    Druck(110, 350);  // below the knob: one step down
    EXPECT_EQ(Handle_Liste_Scroll(&r, &letzte), 1);
    EXPECT_EQ(letzte, 1);
    EXPECT_EQ(Handle_Liste_Scroll(&r, &letzte), 0) << "the same position again";
    EXPECT_EQ(letzte, 1);
    EXPECT_EQ(Handle_Liste_Scroll(nullptr, &letzte), 0);
}

TEST_F(Regler_Test, SheetAndShadowAreCutFromTheButtonsPicture)
{
    Temp_Verzeichnis dir;
    ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    Pfade_Reset();
    Allfcut_Reset();
    Mem_Liste_Reset();
    Get_Dir(Start_Verzeichnis);
    dir.schreibe("elfm.cfg", "3");
    dir.schreibe("grafik/.keep", "");
    dir.schreibe("fastgfx/.keep", "");
    ASSERT_EQ(Init_Pfade(-1), 1);
    // the test sheet where the horizontal sliders' sheet lies
    Bild* knoepfe = Alloc_Bild(320, 440, 16);
    ASSERT_NE(knoepfe, nullptr);
    Fill_Rect(knoepfe, 0, 0, 320, 440, 0x0001);
    Blit_Bild(sheet, 0, 0, SPALTEN * KNOPF, JE_SPALTE * KNOPF, knoepfe, REGLER_SHEET_H[0], REGLER_SHEET_H[1]);
    ASSERT_EQ(Save_All(Make_Path("buttons.all", DIR_GRAFIK), knoepfe, nullptr, nullptr), 1);
    Free_Bild(knoepfe);

    r.Sheet = nullptr;
    r.Sheet_Geteilt = 0;
    Regler_Zeichnen(&r, &Screen_Bild, 15, -1);
    ASSERT_NE(r.Sheet, nullptr);
    EXPECT_EQ(r.Sheet->Map->Br, REGLER_SHEET_H[2]);
    EXPECT_EQ(r.Sheet->Map->Ho, REGLER_SHEET_H[3]);
    EXPECT_EQ(Knopf_Am_Screen(), 170);
    Regler_Freigeben(&r);
    EXPECT_EQ(r.Sheet, nullptr);

    // rolled in with its shadow, which is taken away on the way
    Muster_Malen();
    r = Horizontal(0, 30);
    r.Sheet = nullptr;
    r.Sheet_Geteilt = 0;
    r.Einrollen = 1;
    Regler_Zeichnen(&r, &Screen_Bild, 15, -1);
    EXPECT_EQ(Knopf_Am_Screen(), 170);
    int anders = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (y < 200 || y >= 220 || x < 100 || x >= 260) anders += Screen(x, y) != Regler_Muster(x, y);
    EXPECT_EQ(anders, 0) << "outside the slider the screen is as it was";
    Regler_Freigeben(&r);
    Allfcut_Reset();
    Mem_Liste_Reset();
    Pfade_Reset();
}

// A slider is set up at its start value held inside the track; an empty
// list's range lies below zero and its knob stays at the top.
TEST_F(Regler_Test, TheSetUpsHoldTheStartValueInsideTheTrack)
{
    struct Fall {
        int max, wert, erwartet;
    };
    const Fall faelle[] = {{4, 2, 2}, {4, -3, 0}, {4, 9, 4}, {0, 3, 0}, {-1, 0, 0}, {-1, 5, 0}};
    for (const Fall& f : faelle) {
        Regler h, v;
        Regler_Ball_Einrichten(&h, 10, 20, 100, f.max, f.wert, nullptr);
        Regler_Liste_Einrichten(&v, 10, 20, 20, 100, f.max, f.wert, nullptr);
        EXPECT_EQ(h.Wert_X, f.erwartet) << "horizontal, max " << f.max << ", value " << f.wert;
        EXPECT_EQ(v.Wert_Y, f.erwartet) << "vertical, max " << f.max << ", value " << f.wert;
        EXPECT_EQ(h.Max_X, f.max);
        EXPECT_EQ(v.Max_Y, f.max);
    }
}

// The pages' ball slider reads the horizontal sheet: wherever a drag leaves
// the ball, its frame is one of the sheet's cells (read as two columns of 19,
// the frames from 10 on lay below the sheet, and the 800 DM season ticket's
// ball was not seen at the end of its track).
TEST_F(Regler_Test, ThePagesBallShowsAFrameAtEveryPlace)
{
    Regler_Ball_Einrichten(&r, 100, 200, 160, 799, 0, nullptr);
    r.Sheet = sheet;
    r.Sheet_Geteilt = 1;
    r.Bahn_Br = 1;  // no frame
    ASSERT_EQ(Regler_Anlegen(&r, &Screen_Bild, 0, 0), 1);
    for (int pos = 0; pos <= 160 - KNOPF; pos++) {
        Regler_Schleife(&r, &Screen_Bild, 0, pos, 0, -1, 1, 0);
        ASSERT_EQ(Knopf_Am_Screen(), 100 + pos) << "frame " << r.Frame << " at " << pos;
    }
    EXPECT_EQ(r.Wert_X, 799) << "the end of the track is the highest price";
}
