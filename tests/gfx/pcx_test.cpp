/*
 * Builds PCX files as byte vectors, writes them to disk and checks what the loader makes of them:
 * pixels, palette, size, error text, log and memory counters. A test glues a header, line data
 * and, for some 8-bit pictures, a palette block together, then passes the result through the
 * fixture's loading helper. Later tests run the writer first and read its output back. Loaded
 * pictures belong to the test, which has to free them, because the truncation test ends by
 * expecting no memory in use.
 */
#include "gfx/pcx.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/bild_dateien.h"
#include "system/bytes.h"
#include "system/speicher.h"
#include "tools/bild_schreiber.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A PCX header of the reader's fields.
Bytes Kopf(int xmin, int ymin, int xmax, int ymax, int ebenen, int zeilen_bytes, int kodierung = 1, int bits = 8)
{
    // The window corners are inclusive: xmin 0 and xmax 3 give a width of 4. Bytes that are not
    // set here stay 0.
    Bytes k(PCX_KOPF, 0);
    k[0] = 0x0A;
    k[1] = 5;
    k[2] = static_cast<uint8_t>(kodierung);
    k[3] = static_cast<uint8_t>(bits);
    Schreibe_U16(k.data() + 4, static_cast<uint16_t>(xmin));
    Schreibe_U16(k.data() + 6, static_cast<uint16_t>(ymin));
    Schreibe_U16(k.data() + 8, static_cast<uint16_t>(xmax));
    Schreibe_U16(k.data() + 10, static_cast<uint16_t>(ymax));
    k[65] = static_cast<uint8_t>(ebenen);
    Schreibe_U16(k.data() + 66, static_cast<uint16_t>(zeilen_bytes));
    return k;
}

// Takes the left side by value, so a chain such as header + runs + palette leaves its operands
// unchanged. Bytes is only an alias of std::vector, so argument-dependent lookup would not find
// this operator; code using it has to stay where this namespace is visible.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One marker byte 0x0C and 256 entries of three bytes make 769. Only entry 0 gets a colour, the
// rest stay black.
Bytes Palette_Block(uint8_t r, uint8_t g, uint8_t b)
{
    Bytes p(769, 0);
    p[0] = 0x0C;
    p[1] = r;
    p[2] = g;
    p[3] = b;
    return p;
}

class Pcx_Test : public Bild_Dateien {
protected:
    // Each call writes the same file name again, so only the latest bytes are on disk. The caller
    // frees the returned picture.
    Bild* Lade(const Bytes& datei, char* fehler = nullptr)
    {
        std::string pfad = Grafik("t.pcx", datei);
        return Load_PCX(pfad.c_str(), fehler);
    }
    // Returns the row's raw bytes, three per pixel at 24 bits. Zero bytes count in the comparison
    // because the string is built from a range and not from a C string.
    std::string Zeile(const Bild* b, int y)
    {
        const Bild_Map& m = *b->Map;
        return std::string(m.Pixel + y * m.Zeilen_Bytes, m.Pixel + (y + 1) * m.Zeilen_Bytes);
    }
};

TEST_F(Pcx_Test, RunsLiteralsAndThePalette)
{
    // 4 x 2: row 0 "a" x3 and 0x3F; row 1 a literal C1h run of one 0xC5, then 3 x 'b'
    Bytes daten = Kopf(0, 0, 3, 1, 1, 4) + Bytes{0xC3, 'a', 0x3F, 0xC1, 0xC5, 0xC3, 'b'} + Palette_Block(252, 128, 4);
    Bild* b = Lade(daten);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Map->Tiefe, 8);
    EXPECT_EQ(Zeile(b, 0), std::string("aaa\x3F"));
    // 0xC5 has both top bits set and would read as a run count, hence its own run of one in the
    // data. The literal is split because "b" is a hex digit and would be drawn into the escape.
    EXPECT_EQ(Zeile(b, 1), std::string("\xC5" "bbb"));
    // Palette bytes lose their two low bits: 252 / 4 = 63, 128 / 4 = 32, 4 / 4 = 1.
    EXPECT_EQ(b->Map->Palette[0], 63);
    EXPECT_EQ(b->Map->Palette[1], 32);
    EXPECT_EQ(b->Map->Palette[2], 1);
    EXPECT_EQ(b->Map->Farben, 256);
    EXPECT_EQ(Protokoll_Text().find("berlauf"), std::string::npos) << "the last run ends at the last pixel";
    Free_Bild(b);
}

TEST_F(Pcx_Test, WindowGivesTheSize)
{
    // every line two runs of 20
    Bytes daten = Kopf(10, 20, 49, 59, 1, 40) + Bytes(40 * 4, 0xC0 + 20) + Palette_Block(0, 0, 0);
    // The fill above set all 160 data bytes to the run count 0xD4; this turns each second byte
    // into the value 7. 40 lines of two pairs take those 160 bytes, and the width is 49 - 10 + 1 =
    // 40.
    for (size_t i = PCX_KOPF + 1; i < PCX_KOPF + 160; i += 2) daten[i] = 7;
    Bild* b = Lade(daten);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Map->Br, 40);
    EXPECT_EQ(b->Map->Ho, 40);
    EXPECT_EQ(b->Map->Pixel[40 * 40 - 1], 7);
    Free_Bild(b);
}

TEST_F(Pcx_Test, ThreePlanesBecomePixelOrder)
{
    // 3 x 2, lines of 4 bytes per plane (one fill byte), plain and run-length coded
    Bytes zeilen;
    // Plane e at column x holds 10 * y + 3 * x + e + 1, so after interleaving, byte i = 3 * x + e
    // of a row must be 10 * y + i + 1. A fill byte 0x99 that slipped into the picture would break
    // that sequence.
    for (int y = 0; y < 2; y++)
        for (int e = 0; e < 3; e++)
            for (int x = 0; x < 4; x++) zeilen.push_back(static_cast<uint8_t>(x < 3 ? 10 * y + 3 * x + e + 1 : 0x99));
    Bytes gepackt;
    Pcx_Zeile_Packen(gepackt, zeilen.data(), static_cast<int>(zeilen.size()));
    for (int kodierung : {0, 1}) {
        Bild* b = Lade(Kopf(0, 0, 2, 1, 3, 4, kodierung) + (kodierung ? gepackt : zeilen));
        ASSERT_NE(b, nullptr) << kodierung;
        EXPECT_EQ(b->Map->Tiefe, 24);
        EXPECT_EQ(b->Map->Palette, nullptr);
        for (int y = 0; y < 2; y++)
            for (int i = 0; i < 9; i++)
                EXPECT_EQ(b->Map->Pixel[y * 9 + i], 10 * y + i + 1) << kodierung << " row " << y << " byte " << i;
        Free_Bild(b);
    }
}

TEST_F(Pcx_Test, DamagedRunsStopAtTheLineAndNeverLeaveThePicture)
{
    // A run of 10 in a line of 4: cut, and the next line starts where it should.
    Bytes daten = Kopf(0, 0, 3, 1, 1, 4) + Bytes{0xCA, 'x', 0xC4, 'y'} + Palette_Block(0, 0, 0);
    Bild* b = Lade(daten);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Zeile(b, 0), "xxxx");
    EXPECT_EQ(Zeile(b, 1), "yyyy");
    // The search text starts its second literal at "b" for the same reason as above: the hex
    // escape would swallow it.
    EXPECT_NE(Protokoll_Text().find("PCX \x9A" "berlauf 1"), std::string::npos);
    Free_Bild(b);

    // lines longer than the picture: the fill bytes stay out of it
    Bytes breit = Kopf(0, 0, 2, 2, 1, 9) + Bytes{0xC9, 1, 0xC9, 2, 0xC9, 3} + Palette_Block(0, 0, 0);
    b = Lade(breit);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Zeile(b, 2), std::string(3, '\x03'));
    Free_Bild(b);
}

TEST_F(Pcx_Test, LinesOfNoBytesLeaveThePictureEmpty)
{
    // A header that gives its lines no bytes at all: nothing to copy, in
    // either kind of line, and the palette behind the marker is still read.
    for (int ebenen : {1, 3}) {
        SCOPED_TRACE(ebenen);
        Bild* b = Lade(Kopf(0, 0, 3, 1, ebenen, 0) + Palette_Block(252, 128, 4));
        ASSERT_NE(b, nullptr);
        // A row has 4 pixels of one byte per plane, so 4 or 12 zero bytes are expected.
        EXPECT_EQ(Zeile(b, 0), std::string(static_cast<size_t>(4 * ebenen), '\0'));
        EXPECT_EQ(Zeile(b, 1), std::string(static_cast<size_t>(4 * ebenen), '\0'));
        if (ebenen == 1) { EXPECT_EQ(b->Map->Palette[0], 63); }
        Free_Bild(b);
    }
}

TEST_F(Pcx_Test, WhatIsNotReadAndWhatIsReported)
{
    // The data lengths make each case fail for its own reason. 316 bytes are 158 runs of at most
    // 63, or 9,954 bytes, short of 100 x 100. The memory case needs 1024 x 768 x 3 = 2,359,296
    // bytes; its 37,500 runs could give 2,362,500, so it passes that check and fails on the heap
    // budget.
    struct Fall {
        const char* was;
        Bytes datei;
        const char* fehler;  // "" none
    } faelle[] = {
        {"another manufacturer", [] { Bytes k = Kopf(0, 0, 1, 1, 1, 2); k[0] = 0x0B; return k; }(), "Kein PCX-File"},
        {"4 bits per pixel", Kopf(0, 0, 1, 1, 1, 2, 1, 4), "Kein PCX-File"},
        {"2 planes", Kopf(0, 0, 1, 1, 2, 2), "Kein PCX-File"},
        {"xmax below xmin", Kopf(5, 0, 4, 1, 1, 2), "Kein PCX-File"},
        {"header cut short", Bytes(100, 0x0A), ""},
        {"wider than the largest screen", Kopf(0, 0, 1024, 0, 1, 1025) + Bytes(40, 0xFF), "Kein PCX-File"},
        {"higher than the largest screen", Kopf(0, 0, 0, 768, 1, 2) + Bytes(100, 0xFF), "Kein PCX-File"},
        {"more lines than the runs can fill", Kopf(0, 0, 99, 99, 1, 100) + Bytes(316, 0xFF), "Kein PCX-File"},
        {"more lines than plain data fills", Kopf(0, 0, 9, 9, 1, 10, 0) + Bytes(99, 7), "Kein PCX-File"},
        {"no memory", Kopf(0, 0, 1023, 767, 3, 1024) + Bytes(75000, 0xFF), "Nicht gen\x81gend Speicher"},
    };
    Dos_Heap_Budget(1000000);
    for (const Fall& f : faelle) {
        char fehler[64] = "";
        // The text buffer is cleared for each case, so an empty expectation proves that the loader
        // wrote nothing.
        EXPECT_EQ(Lade(f.datei, fehler), nullptr) << f.was;
        EXPECT_STREQ(fehler, f.fehler) << f.was;
    }
    char fehler[64] = "";
    EXPECT_EQ(Load_PCX(Make_Path("fehlt.pcx", DIR_GRAFIK), fehler), nullptr);
    EXPECT_STREQ(fehler, "");
    EXPECT_EQ(Lade(Kopf(0, 0, 1, 1, 2, 2), nullptr), nullptr) << "no text buffer";
}

// Damaged files whose headers ask for 481 x 24,673 and 16,000 x 15,000
// pixels from a few bytes: refused before anything is taken.
TEST_F(Pcx_Test, HugeHeadersOverLittleDataTakeNoMemory)
{
    for (const char* name : {"pcx-1.bin", "pcx-2.bin"}) {
        std::ifstream f(std::string(ELF_FIXTURES) + "/" + name, std::ios::binary);
        const Bytes datei{std::istreambuf_iterator<char>(f), {}};
        ASSERT_GT(datei.size(), size_t(PCX_KOPF)) << name;
        // The peak is compared, not the current use: a block taken and freed again would go
        // unnoticed in the latter.
        const int32_t spitze = Mem_Log.Max_Belegt;
        char fehler[64] = "";
        EXPECT_EQ(Lade(datei, fehler), nullptr) << name;
        EXPECT_STREQ(fehler, "Kein PCX-File") << name;
        EXPECT_EQ(Mem_Log.Max_Belegt, spitze) << name;
    }
    // the largest screen's size, with just the runs to fill it, is read
    const int zeile = PCX_BREITE_MAX;
    // Rounds up to whole runs of 63: for 1024 x 768 this is 12,484 runs, while one fewer would
    // give 786,429 bytes, 3 too few. Runs are cut at line ends, so they do not really cover the
    // whole picture, and only the size is checked.
    const size_t paare = (size_t(zeile) * PCX_HOEHE_MAX + 62) / 63;
    Bytes runs;
    for (size_t i = 0; i < paare; i++) runs.insert(runs.end(), {0xFF, 5});
    Bild* b = Lade(Kopf(0, 0, PCX_BREITE_MAX - 1, PCX_HOEHE_MAX - 1, 1, zeile) + runs);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Map->Ho, PCX_HOEHE_MAX);
    Free_Bild(b);
}

TEST_F(Pcx_Test, WrittenPicturesReadBack)
{
    struct Fall {
        int br, ho, tiefe;
    } faelle[] = {{13, 5, 8}, {16, 3, 8}, {1, 1, 8}, {200, 7, 8}, {13, 5, 24}, {8, 4, 24}};
    for (const Fall& f : faelle) {
        // Writing 0xC7 over the start of row 0 tests bytes that look like run counts. At width 200
        // the run is 100 long, more than the 63 one count can hold, so the writer has to split it.
        Bild* q = Muster_Bild(f.br, f.ho, f.tiefe);
        // long runs as well
        for (int x = 0; x < f.br / 2; x++) q->Map->Pixel[x] = 0xC7;
        Bild* b = Lade(Pcx_Datei(q));
        EXPECT_TRUE(Gleiche_Pixel(b, q)) << f.br << "x" << f.ho << " " << f.tiefe;
        if (f.tiefe == 8 && b) {
            EXPECT_EQ(std::memcmp(b->Map->Palette, q->Map->Palette, 768), 0);
        }
        Free_Bild(b);
        Free_Bild(q);
    }
    // The writer's own files must not contain runs that cross a line end, which the loader would
    // log.
    EXPECT_EQ(Protokoll_Text().find("berlauf"), std::string::npos);
}

TEST_F(Pcx_Test, SavedTrueColourReadsBack)
{
    Bild* q = Muster_Bild(21, 9, 24);
    std::string pfad = Make_Path("bunt.pcx", DIR_GRAFIK);
    char fehler[64] = "";
    ASSERT_EQ(Save_PCX(q, pfad.c_str(), 0, 0, 21, 9, fehler), 1);
    Bild* b = Load_PCX(pfad.c_str(), fehler);
    ASSERT_NE(b, nullptr) << fehler;
    EXPECT_TRUE(Gleiche_Pixel(b, q));
    Free_Bild(b);
    Free_Bild(q);
}

TEST_F(Pcx_Test, SaveWritesARectangle)
{
    Bild* q = Muster_Bild(30, 20, 8);
    std::string pfad = Make_Path("teil.pcx", DIR_GRAFIK);
    char fehler[64] = "";
    ASSERT_EQ(Save_PCX(q, pfad.c_str(), 4, 6, 11, 9, fehler), 1);
    Bild* b = Load_PCX(pfad.c_str(), fehler);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Map->Br, 11);
    EXPECT_EQ(b->Map->Ho, 9);
    // Both pictures have one byte per pixel, so source row y + 6 starts at (y + 6) * 30 and the
    // rectangle 4 bytes further on.
    for (int y = 0; y < 9; y++)
        EXPECT_EQ(std::memcmp(b->Map->Pixel + y * 11, q->Map->Pixel + (y + 6) * 30 + 4, 11), 0) << y;
    EXPECT_EQ(std::memcmp(b->Map->Palette, q->Map->Palette, 768), 0);
    EXPECT_EQ(Save_PCX(q, "C:\\ELFM\\fehlt\\nein\\x.pcx", 0, 0, 5, 5, fehler), 0);
    EXPECT_STREQ(fehler, "Kann PCX-File nicht schreiben");
    Free_Bild(b);
    Free_Bild(q);
}

TEST_F(Pcx_Test, EveryTruncationIsReadSafely)
{
    Bild* q8 = Muster_Bild(21, 9, 8);
    Bild* q24 = Muster_Bild(21, 9, 24);
    for (const Bild* q : {q8, q24}) {
        const Bytes ganz = Pcx_Datei(q);
        for (size_t n = 0; n <= ganz.size(); n++) {
            // Short prefixes give null, which goes to Free_Bild below like a picture does. Two
            // bytes yield up to 63, so a tenth of the data is ample for the size check.
            Bild* b = Lade(Bytes(ganz.begin(), ganz.begin() + static_cast<long>(n)));
            // a picture its data could not fill is refused; from a tenth of
            // the data on, the runs could fill it and the picture is read
            if (n >= PCX_KOPF + (ganz.size() - PCX_KOPF) / 10) {
                ASSERT_NE(b, nullptr) << n;
                EXPECT_EQ(b->Map->Br, 21);
            }
            Free_Bild(b);
        }
        // a hostile line length
        Bytes lang = ganz;
        // Offset 66 is the bytes-per-line field. Whether this is read or refused is left open; the
        // test only wants it to return and leave no memory behind.
        Schreibe_U16(lang.data() + 66, 0xFFFF);
        Free_Bild(Lade(lang));
    }
    Free_Bild(q8);
    Free_Bild(q24);
    EXPECT_EQ(Mem_Log.Belegt, 0);
}

}  // namespace
