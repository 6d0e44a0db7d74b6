#include "gfx/maus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<uint8_t> Maus_Datei_Lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Pointer_Datei, PixelsLieFrameBesideFrameInEachRow)
{
    Pointer_Datei p;
    p.breite = 2;
    p.hoehe = 2;
    p.frames = 3;
    p.ticks = 2;
    p.hot_x = 1;
    p.hot_y = -1;
    p.pixel = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    p.palette[95] = 63;
    std::vector<uint8_t> b = Pointer_Datei_Bytes(p);
    ASSERT_EQ(b.size(), 24u + 12 + 96);
    EXPECT_EQ(b[20], 0xFF);  // hot-spot y, little-endian
    Pointer_Datei q;
    ASSERT_TRUE(Pointer_Datei_Lesen(b.data(), b.size(), q));
    EXPECT_EQ(q.frames, 3);
    EXPECT_EQ(q.hot_y, -1);
    EXPECT_EQ(q.pixel, p.pixel);
    EXPECT_EQ(q.palette[95], 63);

    b.pop_back();
    EXPECT_FALSE(Pointer_Datei_Lesen(b.data(), b.size(), q)) << "cut short";
    b = Pointer_Datei_Bytes(p);
    b[8] = 0;  // no frames
    EXPECT_FALSE(Pointer_Datei_Lesen(b.data(), b.size(), q));
    b = Pointer_Datei_Bytes(p);
    b[3] = 0x80;  // negative width
    EXPECT_FALSE(Pointer_Datei_Lesen(b.data(), b.size(), q));
}

TEST(Generated_Pointers, OnlyIndexZeroIsTransparentBlack)
{
    struct Fall {
        const char* datei;
        bool animiert;
    } faelle[] = {{"std.ptr", false}, {"uhr.ptr", true}, {"low.ptr", false}, {"krz.ptr", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        std::vector<uint8_t> b = Maus_Datei_Lesen(std::string(ELF_GAMEDIR) + "/ptr/" + fall.datei);
        Pointer_Datei p;
        ASSERT_TRUE(Pointer_Datei_Lesen(b.data(), b.size(), p));
        EXPECT_EQ(p.frames > 1, fall.animiert);
        EXPECT_TRUE(p.hot_x >= 0 && p.hot_x < p.breite && p.hot_y >= 0 && p.hot_y < p.hoehe);
        EXPECT_EQ(p.palette[0] | p.palette[1] | p.palette[2], 0);
        for (int i = 1; i < POINTER_FARBEN; i++) {
            const uint8_t* c = p.palette + 3 * i;
            EXPECT_TRUE(c[0] <= 63 && c[1] <= 63 && c[2] <= 63);
            // 15-bit colour keeps the top five bits of each 6-bit channel
            EXPECT_NE((c[0] >> 1) | (c[1] >> 1) | (c[2] >> 1), 0) << "entry " << i;
        }
        int durchsichtig = 0;
        for (uint8_t v : p.pixel) {
            EXPECT_LT(v, POINTER_FARBEN);
            durchsichtig += v == 0;
        }
        EXPECT_GT(durchsichtig, 0);
        EXPECT_LT(durchsichtig, static_cast<int>(p.pixel.size()));
    }
}

// ---- The pointer on the screen -----------------------------------------------------

#include "app/zuruecksetzen.h"
#include "gfx/blit.h"
#include "gfx/primitive.h"
#include "platform/dos/dos.h"
#include "support/druck_faelle.h"
#include "support/maus_test.h"
#include "support/verzeichnis.h"
#include "system/bytes.h"
#include "ui/menu_zustand.h"

namespace {

constexpr uint32_t TICK_US = 1000000 / MAUS_TIMER_HZ;
const uint16_t FRAME_FARBE[3] = {0xF800, 0x07E0, 0x001F};

// 4 x 3 pixels a frame, frames red, green, blue; the top-left pixel transparent.
std::string Test_Pointer(int frames, int ticks)
{
    Pointer_Datei p;
    p.breite = 4;
    p.hoehe = 3;
    p.frames = frames;
    p.ticks = ticks;
    p.hot_x = 1;
    p.hot_y = 2;
    for (int y = 0; y < 3; y++)
        for (int f = 0; f < frames; f++)
            for (int x = 0; x < 4; x++) p.pixel.push_back(x == 0 && y == 0 ? 0 : static_cast<uint8_t>(f + 1));
    const uint8_t farben[3][3] = {{63, 0, 0}, {0, 63, 0}, {0, 0, 63}};
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 3; k++) p.palette[3 * (i + 1) + k] = farben[i][k];
    std::vector<uint8_t> b = Pointer_Datei_Bytes(p);
    return std::string(b.begin(), b.end());
}

class Maus_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Maus_Test_Start(hinter);
        dir.schreibe("ptr/drei.ptr", Test_Pointer(3, 2));
        dir.schreibe("ptr/eins.ptr", Test_Pointer(1, 0));
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    }
    void TearDown() override
    {
        Exit_Maus();
        for (Pointer* p : geladen) Free_Pointer(p);
        Maus_Test_Ende();
    }

    Pointer* Laden(const char* name)
    {
        Pointer* p = Load_Pointer_File((std::string("C:\\ELFM\\PTR\\") + name).c_str(), 16);
        if (p) geladen.push_back(p);
        return p;
    }
    static void Bewegen(int x, int y) { Maus_Bewegen(x, y); }
    // the buttons change where the mouse is
    static void Tasten(int bits)
    {
        int x, y;
        Maus_Treiber_Status(&x, &y);
        Host_Push_Event(Maus_Knopf(bits, x / MAUS_EINHEITEN_JE_PIXEL, y / MAUS_EINHEITEN_JE_PIXEL));
        Host_Poll();
    }
    // A press on (100, 50) held down, let go, and a second press on (200, 60)
    // made and let go within 40 ms: the round's next poll, 60 ms on, brings the
    // first release and the second press at once.
    static void Zwei_Druecke_Eine_Runde()
    {
        Bewegen(100, 50);
        Tasten(1);
        const uint64_t t = Host_Time_Us();
        Host_Script_Event(t + 10000, Maus_Knopf(0, 100, 50));
        Host_Script_Event(t + 20000, Maus_Bewegung(200, 60));
        Host_Script_Event(t + 30000, Maus_Knopf(1, 200, 60));
        Host_Script_Event(t + 40000, Maus_Knopf(0, 200, 60));
        Host_Warten_Us(60000);
        Host_Poll();
    }
    static uint16_t Screen(int x, int y) { return Vram16(static_cast<size_t>(y * 640 + x) * 2); }
    static uint16_t Muster(int x, int y) { return static_cast<uint16_t>(x * 7 + y * 131 + 1); }
    static void Muster_Malen()
    {
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) Schreibe_U16(Vram(static_cast<size_t>(y * 640 + x) * 2), Muster(x, y));
    }
    // Whether the screen shows the pattern everywhere but in the rectangle.
    static bool Muster_Ausser(int rx, int ry, int rw, int rh)
    {
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                bool drin = x >= rx && x < rx + rw && y >= ry && y < ry + rh;
                if (!drin && Screen(x, y) != Muster(x, y)) return false;
            }
        return true;
    }
    // Whether the pointer's frame stands with its click point at (x, y): each
    // of its pixels where the picture puts it, the pattern everywhere else.
    static bool Steht_Bei(const Pointer* p, int x, int y)
    {
        const int ex = x - p->Hot_X, ey = y - p->Hot_Y;
        if (!Muster_Ausser(ex, ey, p->Breite, p->Hoehe)) return false;
        for (int j = 0; j < p->Hoehe; j++)
            for (int i = 0; i < p->Breite; i++) {
                const int sx = ex + i, sy = ey + j;
                if (sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
                const uint32_t v = Read_Pixel(p->Bild_Screen, p->Frame * p->Breite + i, j);
                if (Screen(sx, sy) != (v ? v : Muster(sx, sy))) return false;
            }
        return true;
    }
    // The game's own pointer, copied into the test's directory.
    Pointer* Spiel_Pointer(const char* name)
    {
        const std::vector<uint8_t> b = Maus_Datei_Lesen(std::string(ELF_GAMEDIR) + "/ptr/" + name);
        dir.schreibe(std::string("ptr/") + name, std::string(b.begin(), b.end()));
        return Laden(name);
    }

    Temp_Verzeichnis dir;
    std::vector<Pointer*> geladen;
    Host_Backend hinter = HOST_MEMORY;
};

}  // namespace

TEST_F(Maus_Test, PositionReachesBothEdgesOfTheScreen)
{
    struct Fall {
        int x, y, hot_x, hot_y;
    } faelle[] = {{700, 900, 640, 480}, {640, 480, 640, 480}, {-5, -1, 0, 0}, {639, 0, 639, 0}, {17, 33, 17, 33}};
    for (const Fall& f : faelle) {
        Bewegen(f.x, f.y);
        EXPECT_EQ(Maus_Zustand.Hot_X, f.hot_x) << f.x;
        EXPECT_EQ(Maus_Zustand.Hot_Y, f.hot_y) << f.y;
    }
}

TEST_F(Maus_Test, ButtonsGiveOneValueLeftBeforeRightBeforeMiddle)
{
    struct Fall {
        int bits, wert;
    } faelle[] = {{1 | 2, 1}, {2 | 4, 2}, {4, 4}, {2, 2}, {0, 0}, {1 | 2 | 4, 1}};
    for (const Fall& f : faelle) {
        Tasten(f.bits);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        EXPECT_EQ(Get_Maus_Buttons(), f.wert) << f.bits;
    }
}

TEST_F(Maus_Test, AClickBetweenTwoPollsIsSeenByTheNextPoll)
{
    auto schleife = [] { return Get_Maus_Buttons(); };
    Tasten(1);
    Tasten(0);
    EXPECT_EQ(schleife(), 1);
    EXPECT_EQ(Get_Maus_Buttons(), 1) << "every poll of the same pass sees it";
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    EXPECT_EQ(schleife(), 0) << "released, and the loop came round";
    EXPECT_EQ(Get_Maus_Buttons(), 0) << "gone for every place";
}

// The wait for the release after a press was taken waits out that press
// alone and spends it for every reader; a press made after it, while the
// driver still showed the first one down, stays for the page. The buttons
// answer what is held now: a click once let go is not shown again.
TEST_F(Maus_Test, TheWaitForTheReleaseSpendsThePressItWaitedOutAndNoLaterOne)
{
    Maus_Klicks seite, leiste;
    seite.Start();
    leiste.Start();
    Bewegen(100, 50);
    Tasten(1);
    Maus_Klick k;
    ASSERT_TRUE(seite.Naechster(&k));
    EXPECT_EQ(k.X, 100);
    // let go at once, and a second press beside it before the driver shows
    // the first one up
    const uint64_t t = Host_Time_Us() + 1000;
    Host_Script_Event(t, Maus_Knopf(0, 100, 50));
    Host_Script_Event(t + 5000, Maus_Bewegung(200, 60));
    Host_Script_Event(t + 10000, Maus_Knopf(1, 200, 60));
    Host_Script_Event(t + 15000, Maus_Knopf(0, 200, 60));
    Host_Set_Auto_Advance_Us(1000);
    Maus_Loslassen_Warten(k.Nummer);
    while (Host_Events_Pending()) Host_Poll();
    Host_Set_Auto_Advance_Us(0);
    ASSERT_TRUE(seite.Naechster(&k)) << "the second press stays for the page";
    EXPECT_EQ(k.X, 200);
    ASSERT_TRUE(leiste.Naechster(&k)) << "the first is spent for every reader";
    EXPECT_EQ(k.X, 200);
    EXPECT_FALSE(seite.Naechster(&k));
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    EXPECT_EQ(Get_Maus_Buttons(), 0) << "a click let go is not shown held";
    // a press dealt with is not shown again, to a reader
    Maus_Klicks leser;
    leser.Start();
    Tasten(1);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Tasten(0);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Maus_Druck_Loeschen();
    EXPECT_EQ(Get_Maus_Buttons(), 0);
    EXPECT_FALSE(leser.Naechster(nullptr));
}

// A button that took a press spends that press alone: a press made before it
// on the bar, which the bar's reader has yet to take, is still the bar's.
TEST_F(Maus_Test, APressAButtonSpentLeavesTheOlderPressOfAnotherReader)
{
    Maus_Klicks leiste, seite;
    leiste.Start();
    seite.Start();
    for (const auto& [x, y] : {std::pair{600, 20}, {200, 60}}) {
        Bewegen(x, y);
        Tasten(1);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Tasten(0);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
    }
    Maus_Klick k;
    ASSERT_TRUE(seite.Naechster(&k));
    EXPECT_EQ(k.X, 600) << "the page passes over the bar's press";
    ASSERT_TRUE(seite.Naechster(&k));
    EXPECT_EQ(k.X, 200);
    Maus_Klick_Verbrauchen(k);
    EXPECT_TRUE(Maus_Klick_Verbraucht(k));
    ASSERT_TRUE(leiste.Naechster(&k)) << "the bar's own press is not lost";
    EXPECT_EQ(k.X, 600);
    EXPECT_FALSE(leiste.Naechster(&k)) << "the page's press is spent for the bar";
}

// A screen that comes up by itself (a goal scene) keeps out every press made
// before it that no reader spent, and gives them all back when it ends, in
// the order they were made, each with its own place and release: two quick
// presses on the display's buttons before a scene, the first is served first.
TEST_F(Maus_Test, AScreenThatComesUpByItselfGivesBackEveryPressMadeBeforeItInOrder)
{
    Maus_Klicks seite;
    seite.Start();
    for (const auto& [x, y] : {std::pair{100, 50}, {200, 60}}) {
        Bewegen(x, y);
        Tasten(1);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Bewegen(x + 5, y);
        Tasten(0);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
    }
    {
        Maus_Druck_Aufschub vorher;
        Maus_Klicks szene;
        szene.Start();
        EXPECT_FALSE(szene.Naechster(nullptr)) << "none of them is the scene's";
    }
    Maus_Klick k;
    int lx = 0, ly = 0;
    for (const int x : {100, 200}) {
        ASSERT_TRUE(seite.Naechster(&k)) << x;
        EXPECT_EQ(k.X, x);
        ASSERT_TRUE(Maus_Klick_Los(k, &lx, &ly));
        EXPECT_EQ(lx, x + 5) << "let go where it was let go";
    }
    EXPECT_FALSE(seite.Naechster(&k));
}

// A page starts its reader while it is built: the start shows nothing, so
// the screen half drawn (or still the page before) never stands on view.
TEST_F(Maus_Test, AReaderStartedWhileAPageIsBuiltShowsNothing)
{
    Host_Advance_Us(WARTEN_ZEIGEN_US);
    const uint64_t vorher = Host_Present_Count();
    Fill_Rect(&Screen_Bild, 0, 0, 64, 64, 0xF800);  // the page half drawn
    Host_Warten_Us(WARTEN_ZEIGEN_US);              // and its build takes a while
    Maus_Klicks leser;
    leser.Start();
    EXPECT_EQ(Host_Present_Count(), vorher);
    Host_Poll();
    EXPECT_EQ(Host_Present_Count(), vorher + 1) << "a poll would have shown it";
}

// A page the game puts up by itself counts its quarter second from its own
// first picture, however slowly it builds: not from a frame of the screen
// before that shows only the busy pointer put up (and turning) meanwhile,
// nor from the caller's word when the build shows nothing for longer than a
// quarter second, or for longer than a second. A press 0.1 s after the
// page's picture (made where its button will lie, the late half of the
// double click that brought it) acts nowhere, nor does one made on the screen
// before 0.1 s before the picture; one 0.3 s after it is the page's.
TEST_F(Maus_Test, APageThatComesByItselfStandsFromItsOwnFirstPicture)
{
    struct Fall {
        const char* bau;
        bool uhr;        // the busy pointer is put up while the page builds
        uint64_t dauer;  // how long the build takes
    } const faelle[] = {
        {"the busy pointer turning over the screen before", true, 200000},
        {"nothing new on the screen for 0.4 s", false, 400000},
        {"the busy pointer turning for 1.2 s", true, 1200000},
        {"nothing new on the screen for 1.2 s", false, 1200000},
    };
    Pointer* zeiger = Laden("eins.ptr");
    Pointer* uhr = Laden("drei.ptr");
    ASSERT_TRUE(zeiger && uhr);
    for (const Fall& f : faelle)
    for (const bool fenster : {false, true})
    for (const int64_t nach : {int64_t(-100000), int64_t(100000), int64_t(300000)}) {
        SCOPED_TRACE(std::string(f.bau) + (fenster ? ", stamped as the window stamps" : "") + ", a press " +
                     std::to_string(nach / 1000) + " ms after the page's picture");
        Host_Stempel_Wie_Fenster(fenster);
        Set_Pointer(zeiger);
        Bewegen(300, 200);
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x0010);  // the screen before
        Host_Present_Jetzt();
        Maus_Seite_Von_Selbst();
        Maus_Klicks seite;
        seite.Start();
        if (f.uhr) Set_Pointer(uhr);
        const uint64_t fertig = Host_Time_Us() + f.dauer;
        // a press on the screen before while the page builds
        const auto druck = [](uint64_t t) {
            Host_Script_Event(t, Maus_Knopf(1, 300, 200));
            Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 300, 200));
        };
        if (nach < 0) druck(uint64_t(int64_t(fertig) + nach));
        // the build's own poll points (a file read, a step of the build)
        while (Host_Time_Us() < fertig) {
            Host_Advance_Us(TICK_US / 2);
            Poll_Maus();
        }
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x07E0);  // the page
        Set_Pointer(zeiger);
        Host_Present_Jetzt();
        const uint64_t bild = Host_Present_Zeit_Us();
        ASSERT_GE(bild, fertig) << "the page's picture was presented";
        if (nach > 0) druck(bild + uint64_t(nach));
        bool genommen = false;
        while (!genommen && Host_Time_Us() < bild + 500000) {
            Host_Advance_Us(10000);
            genommen = seite.Naechster(nullptr);
        }
        EXPECT_EQ(genommen, nach >= int64_t(MAUS_BOX_REAKTION_US));
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Host_Poll();
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
    Host_Stempel_Wie_Fenster(false);
}

TEST_F(Maus_Test, RectangleAndCircleTestsAtTheirEdges)
{
    Bewegen(100, 50);
    struct Rechteck {
        int x, y, w, h, drin;
    } rechtecke[] = {
        {100, 50, 0, 0, 1}, {90, 40, 10, 10, 1},   // right and bottom edge included
        {90, 40, 9, 10, 0}, {90, 40, 10, 9, 0}, {101, 50, 5, 5, 0},
        {-10, 40, 200, 20, 0},                     // a negative corner never holds the pointer
    };
    for (const Rechteck& r : rechtecke) EXPECT_EQ(Maus_In_Rect(r.x, r.y, r.w, r.h), r.drin) << r.x << "," << r.w;
    struct Kreis {
        int cx, cy, d, drin;
    } kreise[] = {
        {100, 50, 0, 1}, {100, 50, 1, 1},  // the centre, even for the smallest circles
        {95, 50, 10, 0},                   // exactly half the diameter away
        {96, 50, 10, 1}, {97, 54, 10, 0}, {98, 53, 10, 1}, {101, 50, 1, 0},
    };
    for (const Kreis& k : kreise) EXPECT_EQ(Maus_In_Circle(k.cx, k.cy, k.d), k.drin) << k.cx << "," << k.d;
}

TEST_F(Maus_Test, ThreeFramesOfTwoTicksChangeEveryThirdTick)
{
    Pointer* p = Laden("drei.ptr");
    ASSERT_NE(p, nullptr);
    Set_Pointer(p);
    const int erwartet[] = {0, 0, 1, 1, 1, 2, 2, 2, 0, 0};
    for (int soll : erwartet) {
        Host_Advance_Us(TICK_US);
        EXPECT_EQ(p->Frame, soll);
        EXPECT_EQ(Screen(320, 240), FRAME_FARBE[soll]) << "the frame on the screen";
    }
    Pointer* eins = Laden("eins.ptr");
    Set_Pointer(eins);
    for (int i = 0; i < 20; i++) Host_Advance_Us(TICK_US);
    EXPECT_EQ(eins->Frame, 0);
}

TEST_F(Maus_Test, ThePictureUnderThePointerComesBackExactly)
{
    Muster_Malen();
    Pointer* p = Laden("eins.ptr");
    Set_Pointer(p);
    // the picture's click point (1, 2) at the hand in the centre
    EXPECT_EQ(Screen(320, 240), FRAME_FARBE[0]);
    EXPECT_EQ(Screen(319, 238), Muster(319, 238)) << "the transparent pixel";
    EXPECT_EQ(Maus_Zustand.Hot_X, 0) << "the hot spot follows the first movement";
    Bewegen(638, 480);  // partly off the right and bottom edges
    EXPECT_TRUE(Muster_Ausser(637, 478, 4, 3));
    EXPECT_EQ(Screen(638, 479), FRAME_FARBE[0]);
    EXPECT_EQ(Maus_Zustand.Hot_X, 638);
    EXPECT_EQ(Maus_Zustand.Hot_Y, 480);
    EXPECT_EQ(Get_Maus_X(), 638);
    Bewegen(0, 1);  // partly off the left and top edges
    EXPECT_TRUE(Muster_Ausser(0, 0, 3, 2));
    EXPECT_EQ(Screen(0, 1), FRAME_FARBE[0]);
    EXPECT_EQ(Screen(0, 0), FRAME_FARBE[0]);
    Bewegen(10, 10);
    EXPECT_TRUE(Muster_Ausser(9, 8, 4, 3));
    Hide_Pointer();
    EXPECT_TRUE(Muster_Ausser(0, 0, 0, 0));
}

// The hand is the click point of every pointer: the arrow's tip, the busy
// clock's centre and the cross-hair's middle stand on the pixel the hand is on,
// and a press is made there, whatever picture the pointer shows when the hand
// comes and when the button goes down (the match's minutes turn it between the
// arrow and the clock under a still hand).
TEST_F(Maus_Test, APressCountsWhereTheHandIsWhateverPictureThePointerShows)
{
    Pointer* pfeil = Spiel_Pointer("std.ptr");
    Pointer* uhr = Spiel_Pointer("uhr.ptr");
    Pointer* kreuz = Spiel_Pointer("krz.ptr");
    ASSERT_TRUE(pfeil && uhr && kreuz);
    ASSERT_NE(uhr->Hot_X, pfeil->Hot_X) << "the clock's click point lies elsewhere in its picture";
    Muster_Malen();
    // a button of 18 x 12 pixels, as the live display's small ones; the hand
    // 8 right of and 5 below its corner
    const int kx = 300, ky = 200, hx = kx + 8, hy = ky + 5;
    struct Fall {
        const char* name;
        Pointer* kommen;  // shown when the hand comes
        Pointer* druck;   // shown when the button goes down
    } faelle[] = {
        {"arrow", pfeil, pfeil},         {"clock", uhr, uhr},          {"arrow, then clock", pfeil, uhr},
        {"clock, then arrow", uhr, pfeil}, {"cross, then clock", kreuz, uhr}, {"arrow, then cross", pfeil, kreuz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Set_Pointer(f.kommen);
        Bewegen(hx, hy);
        EXPECT_TRUE(Steht_Bei(f.kommen, hx, hy));
        Set_Pointer(f.druck);
        EXPECT_TRUE(Steht_Bei(f.druck, hx, hy)) << "the picture moved, not the click point";
        EXPECT_EQ(Get_Maus_X(), hx);
        EXPECT_EQ(Get_Maus_Y(), hy);
        EXPECT_EQ(Maus_In_Rect(kx, ky, 17, 11), 1);
        Maus_Klicks leser;
        leser.Start();
        Tasten(1);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Tasten(0);
        Maus_Klick k;
        ASSERT_TRUE(leser.Naechster(&k));
        EXPECT_TRUE(Klick_In_Rect(k, kx, ky, 17, 11)) << k.X << "," << k.Y;
        int px = -1, py = -1;
        Maus_Los_Stelle(&px, &py);
        EXPECT_EQ(px, hx);
        EXPECT_EQ(py, hy);
        Maus_Druck_Loeschen();
        // away, so that the next case's hand comes anew
        Bewegen(500, 400);
        EXPECT_TRUE(Steht_Bei(f.druck, 500, 400));
    }
}

TEST_F(Maus_Test, PointerHiddenOnceIsSwappedWithoutDrawingAndShownAgain)
{
    Muster_Malen();
    Pointer* drei = Laden("drei.ptr");
    Pointer* eins = Laden("eins.ptr");
    Set_Pointer(eins);
    Hide_Pointer_Once();
    Set_Pointer(drei);
    Show_Pointer();  // does nothing meanwhile
    EXPECT_TRUE(Muster_Ausser(0, 0, 0, 0));
    EXPECT_EQ(Letzter_Pointer, drei);
    Show_Pointer_Again();
    EXPECT_EQ(Screen(321, 240), FRAME_FARBE[drei->Frame]);
}

TEST_F(Maus_Test, TheTurnClockMarksDotsPerTurnAndStopsWhenTheTimeIsUp)
{
    Set_Pointer(Laden("eins.ptr"));
    Bild* streifen = Alloc_Bild(480, 24, 16);
    Fill_Rect(streifen, 0, 0, 480, 8, 0xAAAA);   // hand
    Fill_Rect(streifen, 0, 8, 480, 8, 0x5555);   // marked
    Fill_Rect(streifen, 0, 16, 480, 8, 0x1111);  // empty
    Menu_Zustand_Satz& m = Menu_Zustand;
    m.uhr_streifen = streifen;
    m.uhr_punkte_je_runde = 5;
    m.uhr_zeiger = m.uhr_punkt = 59;
    m.uhr_an = 1;
    auto markiert = [&] {
        int n = 0;
        for (int z : m.uhr_zellen) n += z == -1;
        return n;
    };
    Host_Advance_Us(2 * TICK_US);  // the hand steps every second tick
    EXPECT_EQ(m.uhr_zeiger, 58);
    EXPECT_EQ(Screen(568 + 24, 408), 0xAAAA) << "the hand in cell 58";
    EXPECT_EQ(Screen(568 + 34, 408), 0x1111) << "cell 59 (27..34, partly under 58) drawn empty again";
    EXPECT_EQ(m.uhr_gezeichnet, 1);
    for (int runde = 1; runde <= 11; runde++) {
        for (int i = 0; i < 120; i++) Host_Advance_Us(TICK_US);
        EXPECT_EQ(markiert(), 5 * runde);
    }
    EXPECT_EQ(m.uhr_abgelaufen, 0);
    EXPECT_EQ(Screen(568 + m.uhr_positionen[30][0], 408 + m.uhr_positionen[30][1]), 0x5555) << "a marked dot";
    for (int i = 0; i < 120; i++) Host_Advance_Us(TICK_US);
    EXPECT_EQ(markiert(), 60);
    EXPECT_EQ(m.uhr_abgelaufen, 1);
    int zeiger = m.uhr_zeiger;
    for (int i = 0; i < 30; i++) Host_Advance_Us(TICK_US);
    EXPECT_EQ(m.uhr_zeiger, zeiger) << "the hand stops";
    m.uhr_streifen = Free_Bild(streifen);
}

// With seven dots a turn the sixty are full in the ninth turn: only then is
// the time up.
TEST_F(Maus_Test, SevenDotsPerTurnEndTheTimeInTheNinthTurn)
{
    Set_Pointer(Laden("eins.ptr"));
    Menu_Zustand_Satz& m = Menu_Zustand;
    m.uhr_streifen = Alloc_Bild(480, 24, 16);
    m.uhr_punkte_je_runde = 7;
    m.uhr_zeiger = m.uhr_punkt = 59;
    m.uhr_an = 1;
    Host_Advance_Us(2 * TICK_US);
    for (int runde = 1; runde <= 9; runde++) {
        for (int i = 0; i < 120; i++) Host_Advance_Us(TICK_US);
        EXPECT_EQ(m.uhr_abgelaufen, runde == 9 ? 1 : 0) << "turn " << runde;
    }
    m.uhr_streifen = Free_Bild(m.uhr_streifen);
}

TEST_F(Maus_Test, NothingIsDrawnWhileTheMainCodeDrawsButTheClockCounts)
{
    Muster_Malen();
    Pointer* p = Laden("drei.ptr");
    Set_Pointer(p);
    Menu_Zustand.uhr_an = 1;
    Menu_Zustand.uhr_zeiger = 59;
    Maus_Zustand.Haupt_Zeichnet = 1;
    for (int i = 0; i < 6; i++) Host_Advance_Us(TICK_US);
    Bewegen(100, 100);
    Tasten(2);
    EXPECT_EQ(Menu_Zustand.uhr_zeiger, 56);
    EXPECT_EQ(p->Frame, 0);
    EXPECT_EQ(Maus_Zustand.Hot_X, 0) << "the move is dropped";
    EXPECT_EQ(Get_Maus_Buttons(), 2) << "the button is taken";
    Maus_Zustand.Haupt_Zeichnet = 0;
    Host_Advance_Us(TICK_US);
    EXPECT_EQ(p->Frame, 1) << "the first allowed tick changes the frame at once";
}

// ---- Clicks ---------------------------------------------------------------------

namespace {

// A page of two buttons, 40 x 20 each, side by side: it reads its clicks
// once a round, a round costing the host's clock 5 ms, until time `bis`.
struct Zwei_Knoepfe {
    static constexpr int Y = 200, B = 40, H = 20, X = 100, NX = 160;
    int knopf[3] = {};     // left presses on the button, by button
    int nachbar[3] = {};   // on the neighbour
    void Spielen(uint64_t bis)
    {
        Maus_Klicks klicks;
        klicks.Start();
        while (Host_Time_Us() < bis) {
            Host_Advance_Us(5000);
            Host_Poll();
            Maus_Klick k;
            while (klicks.Naechster(&k)) {
                if (Klick_In_Rect(k, X, Y, B, H, 0)) knopf[k.Taste & 2 ? 2 : 1]++;
                if (Klick_In_Rect(k, NX, Y, B, H, 0)) nachbar[k.Taste & 2 ? 2 : 1]++;
            }
        }
    }
};

}  // namespace

class Maus_Klick_Faelle : public Maus_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Maus_Klick_Faelle, EachPressCountsOnceWhereItWasMade)
{
    const Druck_Fall& f = GetParam();
    Bewegen(500, 400);
    Zwei_Knoepfe seite;
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, Zwei_Knoepfe::X + 20, Zwei_Knoepfe::Y + 10,
                                   Zwei_Knoepfe::NX + 20, Zwei_Knoepfe::Y + 10);
    seite.Spielen(ende + 50000);
    EXPECT_EQ(seite.knopf[f.knopf], f.druecke);
    EXPECT_EQ(seite.knopf[3 - f.knopf], 0);
    EXPECT_EQ(seite.nachbar[1] + seite.nachbar[2], 0) << "the neighbour the hand went on to";
}

INSTANTIATE_TEST_SUITE_P(Faelle, Maus_Klick_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Maus_Test, AClickReaderTakesOnlyPressesSinceItsStartThatNoOneSpent)
{
    Bewegen(110, 210);
    // a press before the page opened
    Tasten(1);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Tasten(0);
    Maus_Klicks a, b;
    a.Start();
    b.Start();
    Maus_Klick k;
    EXPECT_FALSE(a.Naechster(&k)) << "a press made before the page is not its own";
    // two presses within one round: both, in order, to each reader
    Bewegen(110, 210);
    Tasten(1);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Tasten(0);
    Bewegen(300, 300);
    Tasten(2);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Tasten(0);
    ASSERT_TRUE(a.Naechster(&k));
    EXPECT_EQ(k.Taste, 1);
    EXPECT_EQ(k.X, 110);
    EXPECT_EQ(k.Y, 210);
    ASSERT_TRUE(a.Naechster(&k));
    EXPECT_EQ(k.Taste, 2);
    EXPECT_EQ(k.X, 300);
    EXPECT_FALSE(a.Naechster(&k)) << "each press once";
    int x = 0, y = 0;
    ASSERT_TRUE(b.Links(&x, &y)) << "the other reader sees it too";
    EXPECT_EQ(x, 110);
    EXPECT_FALSE(b.Links(&x, &y)) << "the right press is passed over";
    // a press spent for all is no reader's
    Tasten(1);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Tasten(0);
    Maus_Druck_Loeschen();
    EXPECT_FALSE(a.Naechster(&k));
    // more presses than the queue keeps: the newest are given
    for (int i = 0; i < MAUS_KLICK_SPEICHER + 5; i++) {
        Bewegen(i, 7);
        Tasten(1);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Tasten(0);
    }
    int n = 0, erster = -1;
    while (a.Naechster(&k)) {
        if (erster < 0) erster = k.X;
        n++;
    }
    EXPECT_EQ(n, MAUS_KLICK_SPEICHER);
    EXPECT_EQ(erster, 5);
}

// Each press keeps its own release, whatever came after it: the first of two
// quick clicks was let go where it was made though the second was let go
// elsewhere; a press still held is not let go. A press a button spent is no
// other reader's, while a newer one stays.
TEST_F(Maus_Test, APressKeepsItsOwnReleaseAndIsSpentAlone)
{
    Maus_Klicks seite, andere;
    seite.Start();
    andere.Start();
    Bewegen(100, 200);
    Tasten(1);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Tasten(0);
    Tasten(1);
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    Bewegen(400, 300);  // with the button down
    Maus_Klick erster, zweiter;
    ASSERT_TRUE(seite.Naechster(&erster));
    ASSERT_TRUE(seite.Naechster(&zweiter));
    int x = 0, y = 0;
    EXPECT_FALSE(Maus_Klick_Los(zweiter, &x, &y)) << "still held";
    Tasten(0);
    ASSERT_TRUE(Maus_Klick_Los(erster, &x, &y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    ASSERT_TRUE(Maus_Klick_Los(zweiter, &x, &y));
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
    Maus_Klick_Verbrauchen(erster);
    EXPECT_TRUE(Maus_Klick_Verbraucht(erster));
    EXPECT_FALSE(Maus_Klick_Verbraucht(zweiter));
    Maus_Klick k;
    ASSERT_TRUE(andere.Naechster(&k));
    EXPECT_EQ(k.Nummer, zweiter.Nummer) << "the spent press is passed over, the newer one stays";
    Maus_Klick_Verbrauchen(zweiter);
    EXPECT_EQ(Get_Maus_Buttons(), 0) << "the last press spent: no any-press check sees it";
}

// The second of two quick clicks comes in while the driver still holds back
// the first one's release, so it is handed out after the page the first one
// opened began: it was made before that page and is none of its presses. A
// reader that began before it came in takes both.
TEST_F(Maus_Test, APressHandedOutLateIsNotThePressOfAPageThatBeganAfterItWasMade)
{
    Maus_Klicks davor;
    davor.Start();
    Bewegen(100, 200);
    Tasten(1);
    Tasten(0);
    Tasten(1);  // behind the first release, held back with it
    Tasten(0);
    Host_Advance_Us(MAUS_MIN_DRUCK_US / 2);
    Maus_Klicks seite;  // the page the first click opened
    seite.Start();
    // each release at its shortest press after its press was handed out
    for (int i = 0; i < 2; i++) {
        Host_Advance_Us(2 * MAUS_MIN_DRUCK_US);
        Host_Poll();
    }
    ASSERT_EQ(Maus_Zustand.Tasten, 0) << "both clicks handed out";
    EXPECT_FALSE(seite.Naechster(nullptr));
    int n = 0;
    while (davor.Naechster(nullptr)) n++;
    EXPECT_EQ(n, 2);
    // a press that comes in after the page began is its own
    Tasten(1);
    Maus_Klick k;
    ASSERT_TRUE(seite.Naechster(&k));
    EXPECT_EQ(k.X, 100);
    Tasten(0);
}

// A double click made while the game computed, which no poll took in before
// the page began, is none of the page's, however late the window hands it
// over; nor, once a page that opened spent every press made so far, of a
// reader begun before.
TEST_F(Maus_Test, APressMadeBeforeAPageBeganIsNotItsHoweverLateAPollTakesItIn)
{
    for (const bool fenster : {false, true})
    for (const bool geloescht : {false, true}) {
        SCOPED_TRACE(geloescht ? "the presses made so far spent" : "the page's own reader");
        // the window stamps a press when a pump takes it in: the page's start
        SCOPED_TRACE(fenster ? "stamped as the window stamps" : "stamped when made");
        Host_Stempel_Wie_Fenster(fenster);
        Maus_Klicks davor;
        davor.Start();
        const uint64_t ende = DRUCK_VOR_DER_SEITE.skript(Host_Time_Us(), 100, 200, 300, 200);
        Maus_Klicks seite;
        seite.Start();
        if (geloescht) Maus_Druck_Loeschen();
        // the page's rounds: each poll comes a while on, the clock moved first
        Host_Set_Auto_Advance_Us(10000);
        while (Host_Time_Us() < ende) Host_Poll();
        Host_Set_Auto_Advance_Us(0);
        ASSERT_EQ(Maus_Zustand.Tasten, 0) << "the double click handed out";
        EXPECT_FALSE(seite.Naechster(nullptr));
        int n = 0;
        while (davor.Naechster(nullptr)) n++;
        EXPECT_EQ(n, geloescht ? 0 : 2);
        // a press made after the page began is its own
        Tasten(1);
        Maus_Klick k;
        ASSERT_TRUE(seite.Naechster(&k));
        EXPECT_EQ(k.X, 300);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Tasten(0);
        Maus_Druck_Loeschen();
        Host_Stempel_Wie_Fenster(false);
    }
}

// The mouse closed and opened again around a film (the round-up's intro, the
// program's intro): a button the hand let go meanwhile reads up after it,
// whether the driver still held its release back when it closed or the
// release came while no handler listened, and the next press is a press. A
// button held through the film is held after it, with no press of its own.
TEST_F(Maus_Test, AButtonLetGoWhileTheMouseWasClosedIsUpAndTheNextPressCounts)
{
    struct Fall {
        const char* was;
        bool los_vorher;  // let go before the mouse closed (a quick click: held back)
        bool los_dabei;   // let go while it was closed
    } const faelle[] = {
        {"a quick click's release held back when the mouse closed", true, false},
        {"let go while the mouse was closed", false, true},
        {"held through the film", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Bewegen(100, 50);
        Tasten(1);
        ASSERT_EQ(Get_Maus_Buttons(), 1);
        if (f.los_vorher) Tasten(0);
        Exit_Maus();
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        if (f.los_dabei) Tasten(0);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        ASSERT_EQ(Init_Maus(), 1);
        Maus_Klicks seite;
        seite.Start();
        const bool gehalten = !f.los_vorher && !f.los_dabei;
        EXPECT_EQ(Get_Maus_Buttons(), gehalten ? 1 : 0);
        EXPECT_FALSE(seite.Naechster(nullptr)) << "no press of its own after the film";
        if (gehalten) {
            Tasten(0);
            EXPECT_EQ(Get_Maus_Buttons(), 0);
            EXPECT_FALSE(seite.Naechster(nullptr));
            Host_Advance_Us(MAUS_MIN_DRUCK_US);
        }
        Bewegen(200, 60);
        Tasten(1);
        Maus_Klick k;
        ASSERT_TRUE(seite.Naechster(&k)) << "the first press after the film";
        EXPECT_EQ(k.X, 200);
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Tasten(0);
        EXPECT_EQ(Get_Maus_Buttons(), 0);
        Maus_Druck_Loeschen();
    }
}

// A slow round takes a press in late, with the next one beside it: the wait
// for the release after the page took the first spends that one alone.
TEST_F(Maus_Test, TheWaitAfterALateTakenPressLeavesTheNextOneHandedOverWithIt)
{
    Maus_Klicks seite;
    seite.Start();
    Zwei_Druecke_Eine_Runde();
    ASSERT_EQ(Maus_Druck_Nummer(), 2u + Maus_Zustand.Verbraucht_Bis);
    Maus_Klick k;
    ASSERT_TRUE(seite.Naechster(&k));
    EXPECT_EQ(k.X, 100);
    Host_Set_Auto_Advance_Us(1000);
    Maus_Loslassen_Warten(k.Nummer);
    Host_Set_Auto_Advance_Us(0);
    ASSERT_TRUE(seite.Naechster(&k)) << "the second press stays for the page";
    EXPECT_EQ(k.X, 200);
    Host_Advance_Us(2 * MAUS_MIN_DRUCK_US);
    Maus_Druck_Loeschen();
}

// The wait is told the press the page took: another reader of the page (a
// bar beside it) that was handed a newer press meanwhile and passed it
// spends nothing of it, and the page takes that press next.
TEST_F(Maus_Test, TheWaitSpendsUpToThePressItIsToldNotTheOneAnotherReaderHadLast)
{
    Maus_Klicks seite, leiste;
    seite.Start();
    leiste.Start();
    Zwei_Druecke_Eine_Runde();
    Maus_Klick k;
    ASSERT_TRUE(seite.Naechster(&k));
    EXPECT_EQ(k.X, 100);
    // the bar looks at both presses after the page took its first
    int gesehen = 0;
    while (leiste.Naechster(nullptr)) gesehen++;
    EXPECT_EQ(gesehen, 2);
    Host_Set_Auto_Advance_Us(1000);
    Maus_Loslassen_Warten(seite.Genommen());
    Host_Set_Auto_Advance_Us(0);
    ASSERT_TRUE(seite.Naechster(&k)) << "the bar's last press was spent with the page's";
    EXPECT_EQ(k.X, 200);
    Host_Advance_Us(2 * MAUS_MIN_DRUCK_US);
    Maus_Druck_Loeschen();
}

TEST_F(Maus_Test, TheAutoClicksButtonGoingDownIsOneClickWhereTheHandIs)
{
    Bewegen(123, 45);
    Maus_Klicks klicks;
    Maus_Zustand.Sim_Tasten = 1;
    klicks.Start();
    Maus_Klick k;
    EXPECT_FALSE(klicks.Naechster(&k));
    Maus_Zustand.Sim_Tasten = 2;
    ASSERT_TRUE(klicks.Naechster(&k));
    EXPECT_EQ(k.Taste, 1);
    EXPECT_EQ(k.X, 123);
    EXPECT_EQ(k.Y, 45);
    EXPECT_FALSE(klicks.Naechster(&k)) << "held, not pressed again";
    Maus_Zustand.Sim_Tasten = 1;
    EXPECT_FALSE(klicks.Naechster(&k));
    Maus_Zustand.Sim_Tasten = 2;
    EXPECT_TRUE(klicks.Naechster(&k));
    Maus_Zustand.Sim_Tasten = 0;
}

// ---- The pointer at a hand-over ---------------------------------------------------
// The window shows a hand-over of the hand's moves at once, and what it shows
// is one whole page: a page the game put up just before (a talk opened while
// the hand moves) comes whole with the pointer, never as the band of rows
// around the pointer over the page before.

namespace {

class Maus_Uebergabe_Test : public Maus_Test {
protected:
    // the window's own back end (SDL's dummy driver as the tests run), whose
    // clock is the wall's: the hand-over is the window's
    Maus_Uebergabe_Test() { hinter = HOST_WINDOW; }
};

}  // namespace

// The display's own look at the page comes once a frame (16 ms): a hand-over
// at its time takes the whole page whatever it looks at of its own. So the
// page before is looked at just before the next goes up, and a round the
// loaded machine stretched past that frame is tried again, with the other
// page and the hand a few pixels on, a frame after the hand-over before (the
// hand-overs come at the screen's pace).
TEST_F(Maus_Uebergabe_Test, APageDrawnJustBeforeAHandOverShowsWhole)
{
    constexpr uint64_t BLICK_US = 16000, TAKT_US = 17000;
    constexpr int RUNDEN = 50;
    // the pattern's page goes up first, then the other, and so on
    Muster_Malen();
    std::vector<uint8_t> seiten[2];
    seiten[0].assign(Vram(), Vram() + 640 * 480 * 2);
    for (uint8_t b : seiten[0]) seiten[1].push_back(static_cast<uint8_t>(~b));
    std::copy(seiten[1].begin(), seiten[1].end(), Vram());
    Pointer* p = Laden("eins.ptr");
    Set_Pointer(p);
    Host_Present_Jetzt();
    uint64_t uebergeben = 0;
    for (int runde = 0;; runde++) {
        ASSERT_LT(runde, RUNDEN) << "no page and hand-over came within a frame of the look before";
        while (Host_Time_Us() < uebergeben + TAKT_US) Host_Poll();
        const uint64_t beginn = Host_Time_Us();
        Host_Present_Jetzt();
        // the next page (a talk opened while the hand moves)
        Hide_Pointer();
        std::copy(seiten[runde % 2].begin(), seiten[runde % 2].end(), Vram());
        Show_Pointer();
        const uint64_t n = Host_Present_Count();
        const int x = 300 + 4 * (runde % 2), y = 200;
        Bewegen(x, y);
        uebergeben = Host_Time_Us();
        if (runde % 2 == 0) {
            ASSERT_TRUE(Steht_Bei(p, x, y));
        }
        ASSERT_EQ(Host_Present_Count(), n + 1) << "the hand-over is shown at once";
        int w = 0, h = 0;
        std::vector<uint32_t> seite;
        ASSERT_TRUE(Vesa_Sichtbare_Seite(seite, &w, &h));
        const std::vector<uint32_t>& frame = Host_Last_Frame(&w, &h);
        ASSERT_EQ(frame.size(), seite.size());
        int falsch = 0, erste_zeile = -1;
        for (size_t i = 0; i < seite.size(); i++)
            if (frame[i] != seite[i]) {
                if (!falsch++) erste_zeile = static_cast<int>(i / 640);
            }
        ASSERT_EQ(falsch, 0) << "pixels of the page before, the first in row " << erste_zeile << " (round " << runde
                             << ", " << (uebergeben - beginn) / 1000.0 << " ms after the look before)";
        if (uebergeben - beginn < BLICK_US) break;
    }
}

// ---- The round that takes a move --------------------------------------------------
// A menu's round tests its buttons one by one, each test a poll point (thirty
// here). A hand that lands on a button and stops is moved once: the round that
// takes the move finds the button before the page sleeps again, also when the
// button is the test before the one that took the move, and a round button
// that took it (its test looks where the hand stood before its poll). Given
// ten polls and then a sleep to the next tick at each, such a button was
// found some twenty ticks later (the glow 200-300 ms after the hand).

namespace {

constexpr int KNOEPFE = 30;

// The middle of button j: ten a row, three rows.
int Knopf_X(int j) { return 30 + 50 * (j % 10); }
int Knopf_Y(int j) { return 30 + 50 * (j / 10); }

// The page's test of button j: whether the hand is on it.
bool Knopf_Test(bool rund, int j)
{
    if (rund) return Maus_In_Circle(Knopf_X(j), Knopf_Y(j), 44) != 0;
    return Maus_In_Rect(Knopf_X(j) - 22, Knopf_Y(j) - 10, 44, 20) != 0;
}

}  // namespace

TEST_F(Maus_Uebergabe_Test, AHandThatStopsOnAButtonIsFoundBeforeThePageSleeps)
{
    struct Fall {
        const char* name;
        bool rund;
        int abstand;  // tests from the one that takes the move to the button's
    } const faelle[] = {{"oblong buttons, the test before the one that takes it", false, KNOEPFE - 1},
                        {"round buttons, the test before the one that takes it", true, KNOEPFE - 1},
                        {"round buttons, the one that takes it", true, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bewegen(600, 460);
        // the page rests: its round runs into a sleep (and a frame passes
        // since that hand-over: the move is handed over at the next poll)
        int j = 0;
        const uint64_t ruhe_ab = Host_Time_Us();
        const uint64_t vorher = Host_Idle_Schlaefe();
        for (int n = 0; Host_Idle_Schlaefe() == vorher || Host_Time_Us() - ruhe_ab < 20000; n++) {
            ASSERT_LT(n, 10 * KNOEPFE) << "the page never slept";
            ASSERT_FALSE(Knopf_Test(f.rund, j));
            j = (j + 1) % KNOEPFE;
        }
        const int ziel = (j + f.abstand) % KNOEPFE;
        Host_Push_Event(Maus_Bewegung(Knopf_X(ziel), Knopf_Y(ziel)));
        const uint64_t bewegt = Host_Idle_Schlaefe();
        int gefunden = -1;
        for (int n = 0; n < 3 * KNOEPFE && gefunden < 0; n++, j = (j + 1) % KNOEPFE)
            if (Knopf_Test(f.rund, j)) gefunden = j;
        EXPECT_EQ(gefunden, ziel);
        EXPECT_EQ(Host_Idle_Schlaefe() - bewegt, 0u) << "sleeps before the button was found";
        // and rests again: the next round sleeps
        const uint64_t danach = Host_Idle_Schlaefe();
        for (int n = 0; n < KNOEPFE && Host_Idle_Schlaefe() == danach; n++, j = (j + 1) % KNOEPFE)
            Knopf_Test(f.rund, j);
        EXPECT_GT(Host_Idle_Schlaefe(), danach) << "the page spins";
    }
}
