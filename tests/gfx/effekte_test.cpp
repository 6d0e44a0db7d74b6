/*
 * Checks the picture effects built on top of the plain copies: alpha plates, colour keys, stamped
 * lines, outlines, frame strips, the bounce offsets and the timer-driven animation slots. Small
 * pictures of one colour are made, changed at a few pixels, run through an effect and compared
 * pixel by pixel. The plate tests go further down and read the game's alpha files directly, so
 * that the result of Alpha_Platte can be worked out from the mask and colour bytes. The last tests
 * replace and remove plate files and watch the use counts in the memory cache. Bounce state and
 * animation slots are global, so those tests reset or clear them themselves.
 */
#include "gfx/effekte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/maus.h"
#include "platform/dos/dos.h"
#include "support/bild_test.h"
#include "support/datei_aenderungen.h"
#include "support/maus_test.h"
#include "gfx/primitive.h"

using Effekte_Test = Bild_Test;

TEST_F(Effekte_Test, AlphaMixFollowsTheMaskLevels)
{
    // The share is level / 16, rounded down in each channel. For level 14 over black, red and blue
    // give 31 * 14 / 16 = 27 and green gives 63 * 14 / 16 = 55, together 0xDEFB.
    struct Fall {
        uint8_t stufe;
        uint16_t ergebnis;
    } faelle[] = {
        {0, 0x0000},   // the background
        {8, 0x7BEF},   // half of white over black
        {14, 0xDEFB},  // 14/16 of each channel
        {15, 0xFFFF},  // 15 copies the plate unchanged
        {16, 0xFFFF},
        {20, 0xFFFF},  // counts as 16
    };
    constexpr int N = sizeof faelle / sizeof faelle[0];
    Bild* maske = Halten(Alloc_Bild(N, 1, 8));
    for (int i = 0; i < N; i++) maske->Map->Pixel[i] = faelle[i].stufe;
    Bild* platte = Halten(Voll(N, 1, 0xFFFF));
    Bild* hintergrund = Halten(Voll(N, 1, 0x0000));
    // The destination starts with a colour that is in no expected result, so level 0 must really
    // write the background instead of skipping the pixel.
    Bild* ziel = Halten(Voll(N, 1, 0x1234));
    Alpha_Mischen(maske, platte, hintergrund, ziel);
    for (int i = 0; i < N; i++) EXPECT_EQ(Px(ziel, i, 0), faelle[i].ergebnis) << "level " << int(faelle[i].stufe);
}

TEST_F(Effekte_Test, AlphaMixRefusesMissingPicturesAndANarrowMask)
{
    Bild* maske = Halten(Alloc_Bild(4, 4, 8));
    Bild* schmal = Halten(Alloc_Bild(3, 4, 8));
    Bild* niedrig = Halten(Alloc_Bild(4, 3, 8));
    Bild* b = Halten(Voll(4, 4, 0xFFFF));
    Bild* ziel = Halten(Voll(4, 4, 0x1234));
    // The narrow mask is filled with full levels, so if it were used despite the error, white
    // would appear in the destination.
    std::memset(schmal->Map->Pixel, 16, 12);
    // The three refusals have numbers of their own: 4040 for the missing mask, 4041 for one that
    // is too narrow, 4042 for one that is too low.
    Alpha_Mischen(nullptr, b, b, ziel);
    Alpha_Mischen(schmal, b, b, ziel);
    Alpha_Mischen(niedrig, b, b, ziel);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 4040\nPROGFEHLERNR: 4041\nPROGFEHLERNR: 4042\n");
    EXPECT_EQ(Px(ziel, 3, 3), 0x1234);
    // a background lower than the plate: only its rows are mixed, in storage order
    Bild* flach = Halten(Voll(4, 2, 0x0000));
    Alpha_Mischen(maske, b, flach, ziel);
    EXPECT_EQ(Px(ziel, 3, 1), 0x0000);
    EXPECT_EQ(Px(ziel, 0, 2), 0x1234);
}

TEST_F(Effekte_Test, PlatesHaveTheirFileAndSize)
{
    // Type and file number are not the same: type 0 uses file 2 and type 6 file 9, while type 42
    // uses file 42. The numbers also have gaps such as 11, 29 and 43, where file 0 means that
    // there is no plate.
    struct Fall {
        int typ, datei, br, ho;
    } faelle[] = {{0, 2, 80, 96}, {3, 4, 64, 80}, {6, 9, 56, 72}, {11, 0, 0, 0},  {15, 15, 34, 34},
                  {27, 28, 200, 144}, {28, 29, 640, 480}, {29, 0, 0, 0}, {42, 42, 640, 480}, {43, 0, 0, 0}};
    for (const Fall& f : faelle) {
        Alpha_Platte_Art a = Alpha_Platte_Von_Typ(f.typ);
        EXPECT_EQ(a.datei, f.datei) << f.typ;
        EXPECT_EQ(a.breite, f.br) << f.typ;
        EXPECT_EQ(a.hoehe, f.ho) << f.typ;
    }
    Bild* b = Halten(Voll(80, 96, 0));
    EXPECT_EQ(Alpha_Platte(11, b, b), 0) << "a type without a plate";
    EXPECT_EQ(Alpha_Platte_Gedimmt(2, b, b, 4), 0) << "only plates 0 and 1 can be dimmed";
}

TEST_F(Effekte_Test, TransparentKeyIsTheTopLeftPixel)
{
    Bild* b = Halten(Voll(3, 2, 0x1234));
    Setze(b, 1, 1, 0);
    Setze(b, 2, 1, 0x4321);
    // The key colour becomes 0 and a former 0 becomes 1. The two changes must not run into each
    // other: if the key were cleared first and zeros were raised afterwards, the new holes would
    // be filled again.
    Bild_Transparent(b);
    EXPECT_EQ(Px(b, 0, 0), 0);
    EXPECT_EQ(Px(b, 1, 1), 1) << "a former 0 stays visible";
    EXPECT_EQ(Px(b, 2, 1), 0x4321);
    Bild* schwarz = Halten(Voll(2, 2, 0));
    Setze(schwarz, 1, 1, 7);
    // With a key that is already 0, the zeros must stay holes and not be raised to 1.
    Bild_Transparent(schwarz);
    EXPECT_EQ(Px(schwarz, 1, 0), 0) << "a key of 0 changes nothing";
    EXPECT_EQ(Px(schwarz, 1, 1), 7);
    Bild_Transparent(nullptr);
}

TEST_F(Effekte_Test, StampedLinePoints)
{
    struct Fall {
        const char* name;
        int x1, y1, x2, y2;
        const char* punkte;
    } faelle[] = {
        {"horizontal: the far end is left out", 10, 5, 13, 5, "10,5 11,5 12,5 "},
        {"vertical", 2, 7, 2, 4, "2,4 2,5 2,6 "},
        {"slanting: both ends", 0, 0, 3, 1, "0,0 1,0 2,1 3,1 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild* ziel = Halten(Alloc_Bild(16, 8, 16));
        Bild* punkt = Halten(Voll(1, 1, 0xFFFF));
        Stempel_Linie(ziel, punkt, f.x1, f.y1, f.x2, f.y2);
        // Points are collected row by row from the finished picture, so the text says nothing
        // about the order in which they were stamped.
        std::string s;
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 16; x++)
                if (Px(ziel, x, y)) s += std::to_string(x) + "," + std::to_string(y) + " ";
        EXPECT_EQ(s, f.punkte);
    }
}

TEST_F(Effekte_Test, OutlineRimsTheShapeButNotAboveOrBelow)
{
    Bild* b = Halten(Alloc_Bild(5, 5, 16));
    Setze(b, 2, 2, 0x1234);
    Leuchtrand(b, 0xFFFF);
    // X is the shape's pixel and w the rim. Left, right and the four diagonal neighbours are
    // coloured; the pixels straight above and below stay empty.
    const char* erwartet[5] = {".....", ".w.w.", ".wXw.", ".w.w.", "....."};
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 5; x++) {
            char c = erwartet[y][x];
            uint16_t soll = c == 'X' ? 0x1234 : c == 'w' ? 0xFFFF : 0;
            EXPECT_EQ(Px(b, x, y), soll) << x << "," << y;
        }
}

TEST_F(Effekte_Test, ColourKeyStampPaintsThroughThePanelsHoles)
{
    // the panel stands at (100, 60): its pixel (0, 0) lies under screen (100, 60)
    Bild* panel = Halten(Voll(10, 10, 0x5555));
    // The only hole is at panel pixel (1, 0), which is (101, 60) on the destination. Within the 4
    // x 2 rectangle the colour may appear there and nowhere else.
    Setze(panel, 1, 0, 0);
    Bild* ziel = Halten(Voll(200, 100, 0x1111));
    Farbschluessel_Stempel(ziel, panel, 100, 60, 4, 2, 0xF800);
    EXPECT_EQ(Px(ziel, 100, 60), 0x1111);
    EXPECT_EQ(Px(ziel, 101, 60), 0xF800);
    EXPECT_EQ(Px(ziel, 101, 61), 0x1111);
    EXPECT_EQ(Px(ziel, 102, 62), 0x1111) << "outside the rectangle";
}

TEST_F(Effekte_Test, FrameStripEndsOnItsLastFrame)
{
    Bild* frames = Halten(Alloc_Bild(6, 2, 16));
    // key colour 0x0001 at the top left; frame 0 red, frame 1 green with a hole
    for (int x = 0; x < 6; x++)
        for (int y = 0; y < 2; y++) Setze(frames, x, y, x < 3 ? 0xF800 : 0x07E0);
    Setze(frames, 0, 0, 0x0001);
    Setze(frames, 4, 1, 0x0001);
    Bild* ziel = Halten(Voll(10, 10, 0x1111));
    Wappen_Einblenden(ziel, frames, 2, 3, 3, 2, 2);
    EXPECT_EQ(Px(ziel, 2, 3), 0x07E0);
    // Strip pixel (4, 1) is pixel (1, 1) of frame 1 and lands on (3, 4). Frame 0 is red at that
    // place, so the background must be put back before the next frame; otherwise red would shine
    // through the hole.
    EXPECT_EQ(Px(ziel, 3, 4), 0x1111) << "the key colour shows the background";
    EXPECT_EQ(Px(ziel, 5, 3), 0x1111);
}

TEST(Huepfen, ArcsFollowEachOther)
{
    // The position within the arc is kept between calls, so it is reset first. Passing 1 as the
    // last argument begins an arc, and 0 takes its next step.
    Huepf_Reset();
    const int bogen[9] = {100, 89, 81, 75, 72, 75, 81, 89, 100};
    std::vector<int> werte;
    werte.push_back(Get_Huepf_Versatz(100, 4, 1));
    for (int i = 1; i < 18; i++) werte.push_back(Get_Huepf_Versatz(100, 4, 0));
    // An arc from start 4 takes nine calls, and the next begins by itself: 100 is returned twice
    // in a row, as the end of one and the start of the other.
    for (int i = 0; i < 18; i++) EXPECT_EQ(werte[i], bogen[i % 9]) << i;
    // the full jump from start 0 reaches 70 in its middle
    EXPECT_EQ(Get_Huepf_Versatz(200, 0, 1), 200);
    // One starting call and seven discarded ones leave the ninth, which is the peak: 200 - 70 =
    // 130.
    for (int i = 1; i < 8; i++) Get_Huepf_Versatz(200, 0, 0);
    EXPECT_EQ(Get_Huepf_Versatz(200, 0, 0), 130);
}

TEST(Anim_Slots, SetUpStartStopAndClear)
{
    // A bare object is enough, because the slot only stores the pointer and this test lets no
    // frame be drawn. The slot is cleared before the object goes out of scope.
    Bild streifen;
    Anim_Slot_Setzen(&streifen, 10, 20, 8, 6, 4, -1, 9, 1);
    // A reference, so the checks below see what stop, start and clear change in the global slot.
    const Anim_Slot_Record& s = Anim_Slot[1];
    EXPECT_EQ(s.Laeuft, 1);
    EXPECT_EQ(s.Streifen, &streifen);
    EXPECT_EQ(s.Frames, 4);
    EXPECT_EQ(s.Abstand, 9);
    EXPECT_EQ(s.Schritt, -1);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.Periode, 1);
    Anim_Slot_Stop(1);
    EXPECT_EQ(s.Laeuft, 0);
    Anim_Slot_Start(1);
    EXPECT_EQ(s.Laeuft, 1);
    Anim_Slot_Loeschen(1);
    EXPECT_EQ(s.Laeuft, 0);
    EXPECT_EQ(s.Streifen, nullptr);
    EXPECT_EQ(s.Schritt, 0);
    Anim_Slot_Setzen(&streifen, 0, 0, 1, 1, 1, 1, 1, 3);  // no such slot: ignored
    Anim_Slot_Start(-1);
    for (const Anim_Slot_Record& a : Anim_Slot) EXPECT_EQ(a.Laeuft, 0);
}

namespace {

// Runs the animation slots with a real pointer file and a timer that the test advances itself. The
// pointer is shown at (0, 0), well away from the place where the frames are drawn.
class Anim_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Maus_Test_Start();
        ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
        zeiger = Load_Pointer_File("C:\\ELFM\\PTR\\STD.PTR", 16);
        ASSERT_NE(zeiger, nullptr);
        Set_Pointer(zeiger);
        Set_Maus_Pos(0, 0);
        Show_Pointer();
    }
    void TearDown() override
    {
        // The slots refer to the strip, so they are cleared before it is freed. Likewise the
        // pointer picture is freed only after Exit_Maus has ended its use.
        for (int i = 0; i < ANIM_SLOTS; i++) Anim_Slot_Loeschen(i);
        Free_Bild(streifen);
        Exit_Maus();
        Free_Pointer(zeiger);
        Maus_Test_Ende();
    }
    // The division rounds down, and the added microsecond makes the step long enough for one full
    // timer period.
    static void Tick() { Host_Advance_Us(1000000 / MAUS_TIMER_HZ + 1); }
    Bild* streifen = nullptr;
    Pointer* zeiger = nullptr;
};

}  // namespace

TEST_F(Anim_Test, TheTimerShowsTheFramesOnTheScreen)
{
    // three 4 x 4 frames 5 pixels apart, red, green, blue
    const uint16_t farben[3] = {0xF800, 0x07E0, 0x001F};
    // Three frames of 4 pixels with one empty column between them: 3 * 5 - 1 = 14 columns. The
    // distance of 5 is passed to the slot apart from the width of 4.
    streifen = Alloc_Bild(14, 4, 16);
    for (int f = 0; f < 3; f++) Fill_Rect(streifen, 5 * f, 0, 4, 4, farben[f]);
    Anim_Slot_Setzen(streifen, 300, 200, 4, 4, 3, -1, 5, 0);
    EXPECT_EQ(Screen_Px(300, 200), 0) << "nothing before the first tick";
    // backwards from frame 0: 0, 2, 1, 0
    const int folge[4] = {0, 2, 1, 0};
    for (int f : folge) {
        // A tick draws first and then moves on, so frame 0 appears at the first tick, and the step
        // of -1 wraps from 0 to frame 2.
        Tick();
        EXPECT_EQ(Screen_Px(300, 200), farben[f]);
        EXPECT_EQ(Screen_Px(303, 203), farben[f]);
    }
    Anim_Slot_Stop(0);
    // The last frame is painted over, so anything seen after the next tick would have been drawn
    // by the stopped slot.
    Fill_Rect(&Screen_Bild, 300, 200, 4, 4, 0);
    Tick();
    EXPECT_EQ(Screen_Px(300, 200), 0) << "a stopped slot is not drawn";
}

namespace {

std::string Spiel_Datei(const std::string& rel)
{
    // Opened in binary mode so that no byte is translated. A file that cannot be opened gives an
    // empty string, which the size checks of the callers catch.
    std::ifstream in(std::string(ELF_GAMEDIR) + "/" + rel, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Generierte_Platten, MaskThen555Then565OfTheSamePicture)
{
    for (int typ = 0; typ < ALPHA_TYPEN; typ++) {
        Alpha_Platte_Art a = Alpha_Platte_Von_Typ(typ);
        if (!a.datei) continue;
        SCOPED_TRACE(typ);
        std::string d = Spiel_Datei("grafik/alpha" + std::to_string(a.datei) + ".img");
        // A file holds n mask bytes, then n words in 555, then n words in 565, 5 * n bytes in all.
        // For type 0 with 80 x 96 pixels, n is 7680: the 555 words start at byte 7680 and the 565
        // words at byte 23,040.
        size_t n = static_cast<size_t>(a.breite) * static_cast<size_t>(a.hoehe);
        ASSERT_EQ(d.size(), 5 * n);
        int sichtbar = 0;
        for (size_t i = 0; i < n; i++) {
            auto stufe = static_cast<uint8_t>(d[i]);
            ASSERT_LE(stufe, ALPHA_STUFEN);
            sichtbar += stufe > 0;
            auto u16 = [&](size_t o) { return Lese_U16(reinterpret_cast<const uint8_t*>(d.data()) + o); };
            ASSERT_EQ(u16(n + 2 * i), Color_565_To_555(u16(3 * n + 2 * i))) << i;
        }
        EXPECT_GT(sichtbar, static_cast<int>(n / 3)) << "the plate shows";
        EXPECT_EQ(d[0], 0) << "the corner lets the background through";
    }
}

TEST(Generierte_Platten, CornerMaskFadesFromTheEdgeToTheMiddle)
{
    std::string d = Spiel_Datei("grafik/alpha51.img");
    // This file holds a mask alone, 20 x 20 bytes without any colour words.
    ASSERT_EQ(d.size(), 400u);
    auto stufe = [&](int x, int y) { return static_cast<int>(static_cast<uint8_t>(d[y * 20 + x])); };
    EXPECT_EQ(stufe(0, 0), 0) << "outside the round corner";
    EXPECT_EQ(stufe(10, 0), 16) << "the outer edge is solid";
    EXPECT_EQ(stufe(0, 10), 16);
    EXPECT_EQ(stufe(10, 10), 0) << "the middle shows the picture";
    for (int y = 1; y < 10; y++) EXPECT_LE(stufe(10, y), stufe(10, y - 1)) << "fades inward, row " << y;
}

namespace {

using Platten_Test = Bild_Datei_Test;

}  // namespace

TEST_F(Platten_Test, APlateIsLaidOverThePictureThroughItsMask)
{
    std::string d = Spiel_Datei("grafik/alpha2.img");
    const size_t n = 80 * 96;
    ASSERT_EQ(d.size(), 5 * n);
    auto daten = reinterpret_cast<const uint8_t*>(d.data());
    Bild* b = Halten(Voll(80, 96, 0x1234));
    EXPECT_EQ(Alpha_Platte(0, b, b), 1);
    int gemischt = 0;
    // Every seventh pixel is sampled. As 7 and the width of 80 share no factor, the samples still
    // reach all columns.
    for (size_t i = 0; i < n; i += 7) {
        int stufe = daten[i];
        uint16_t platte = Lese_U16(daten + 3 * n + 2 * i);
        // The expected mix follows the levels: 0 keeps the background, 15 and above take the
        // plate's word, and anything between goes through Mix_Color_565.
        uint16_t soll = stufe == 0 ? 0x1234 : stufe >= 15 ? platte : Mix_Color_565(stufe, platte, 0x1234);
        ASSERT_EQ(Px(b, static_cast<int>(i % 80), static_cast<int>(i / 80)), soll) << i;
        gemischt += stufe > 0 && stufe < 15;
    }
    // Makes sure that some samples really had a level between 1 and 14; without them the mixing
    // would go untested.
    EXPECT_GT(gemischt, 0);

    Bild* gedimmt = Halten(Voll(80, 96, 0x1234));
    // The highest level is 16, so lowering by 16 brings the whole mask to 0. The plate still
    // counts as laid and 1 is returned.
    EXPECT_EQ(Alpha_Platte_Gedimmt(0, gedimmt, gedimmt, 16), 1);
    EXPECT_EQ(Px(gedimmt, 40, 48), 0x1234) << "lowered by 16 the mask lets nothing through";
}

TEST_F(Platten_Test, AMissingPlateFileMixesNothingIn)
{
    // A file that does not exist gives an empty mask instead of a null pointer, and a mask of
    // zeros lets the background through. That is why the caller needs no special case for it.
    Bild* maske = Alpha_Bild_Laden(77, 0, 4, 4);
    ASSERT_NE(maske, nullptr);
    EXPECT_EQ(maske->Map->Tiefe, 8);
    EXPECT_EQ(maske->Map->Pixel[15], 0);
    Free_Bild(maske);
    EXPECT_EQ(Alpha_Bild_Laden(2, 3, 4, 4), nullptr) << "no fourth section";
    std::filesystem::remove(dir.datei("grafik/alpha2.img"));
    Bild* b = Halten(Voll(80, 96, 0x1234));
    Alpha_Platte(0, b, b);
    EXPECT_EQ(Px(b, 40, 48), 0x1234);
}

namespace {

// The cache entries of a file of the picture directory, with their use counts.
std::vector<int32_t> Platten_Eintraege(const char* name)
{
    // Entries are found by the two key words made from the bare file name, without its directory.
    // An empty result means that the file is not cached; more than one element would mean that an
    // outdated entry was left behind.
    int32_t key[2];
    Make_Mem_Key(name, &key[0], &key[1]);
    std::vector<int32_t> benutzt;
    for (const Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next)
        if (e->key[0] == key[0] && e->key[1] == key[1]) benutzt.push_back(e->benutzt);
    return benutzt;
}

}  // namespace

TEST_F(Platten_Test, APlateFileIsReadOnceWhileUnchangedAndAnewWhenChanged)
{
    // the interview's answer plate, 256 x 100: a full mask and one colour
    constexpr int BR = 256, HO = 100, N = BR * HO;
    auto platte = [&](uint16_t farbe) {
        // The 555 section stays zero and only the 565 words get the colour, so reading the wrong
        // section would give black.
        std::string d(5 * N, '\0');
        std::memset(d.data(), 16, N);
        for (int i = 0; i < N; i++) Schreibe_U16(reinterpret_cast<uint8_t*>(d.data()) + 3 * N + 2 * i, farbe);
        // written beside and renamed over it, as a tool replaces a file
        dir.schreibe("grafik/neu.tmp", d);
        std::filesystem::rename(dir.datei("grafik/neu.tmp"), dir.datei("grafik/alpha33.img"));
    };
    auto gelegt = [&]() {
        // A fresh background for each call, so a colour seen in the middle comes from this plate
        // and not from an earlier one.
        Bild* b = Halten(Voll(BR, HO, 0x1234));
        EXPECT_EQ(Alpha_Platte(33, b, b), 1);
        return Px(b, BR / 2, HO / 2);
    };
    platte(0x4321);
    const Alte_Dateien alte;  // as the data set's plates
    // several interviews: each plate reads the mask and the pixels, both from
    // the one read of the file
    constexpr int MAL = 5;
    for (int i = 0; i < MAL; i++) EXPECT_EQ(gelegt(), 0x4321) << i;
    // Five plates read two sections each, which makes ten requests. The first one reads the file
    // and creates the entry, and the other nine find it: 2 * 5 - 1 = 9.
    EXPECT_EQ(Platten_Eintraege("alpha33.img"), std::vector<int32_t>{2 * MAL - 1});

    platte(0x0F0F);
    EXPECT_EQ(gelegt(), 0x0F0F) << "a changed file is read anew";
    // The plate's mask request reads the new file and its pixel request finds the new entry, so
    // the count is 1 and not 10 or 11.
    EXPECT_EQ(Platten_Eintraege("alpha33.img"), std::vector<int32_t>{1}) << "its old entry is gone";

    std::filesystem::remove(dir.datei("grafik/alpha33.img"));
    // gelegt still expects a return value of 1 here: it tells that the type has a plate, not that
    // its file was found.
    EXPECT_EQ(gelegt(), 0x1234) << "a file gone mixes nothing in, whatever was cached";
    EXPECT_TRUE(Platten_Eintraege("alpha33.img").empty());
}
