// The ".mov" format: unpacking, cell decoding, and the encoder's round trip.

#include "media/movie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "system/bytes.h"
#include "tools/mov_schreiber.h"

namespace {

// A frame in memory built from a colour stream and an unpacked code stream
// (packed as one literal run).
std::vector<uint8_t> Frame_Aus(const std::vector<uint8_t>& farben, const std::vector<uint8_t>& gepackt)
{
    std::vector<uint8_t> f(MOVIE_FRAME_BYTES, 0);
    // The header holds two 16-bit lengths, colours first. The second counts the packed bytes, not
    // the codes they unpack to. gepackt is copied as it stands, so callers run Mov_Packen first,
    // and both streams together have to fit behind MOVIE_FARBEN_OFS.
    Schreibe_U16(f.data(), static_cast<uint16_t>(farben.size()));
    Schreibe_U16(f.data() + 2, static_cast<uint16_t>(gepackt.size()));
    std::memcpy(f.data() + MOVIE_FARBEN_OFS, farben.data(), farben.size());
    // The code stream has no offset of its own: it starts right where the colours end.
    std::memcpy(f.data() + MOVIE_FARBEN_OFS + farben.size(), gepackt.data(), gepackt.size());
    return f;
}

// The two pictures lie one after the other, and within a picture the four bytes of a cell are
// stored together, so a pixel is found through Movie_Pixel_Ofs and not as y * width + x.
uint8_t Pixel(const std::vector<uint8_t>& bilder, int bild, int x, int y)
{
    return bilder[static_cast<size_t>(bild * MOVIE_BILD_BYTES + Movie_Pixel_Ofs(x, y))];
}

struct Dekodiert {
    bool ok;
    std::vector<uint8_t> codes = std::vector<uint8_t>(MOVIE_ZELLEN);
    // The 0xEE filling marks bytes the decoder has not written; the tests of broken frames rely on
    // it, so test colours there must differ from it.
    std::vector<uint8_t> bilder = std::vector<uint8_t>(MOVIE_BILDER_BYTES, 0xEE);
};

// The decoder gets a bare pointer and no size, so the vector passed in has to be a full
// MOVIE_FRAME_BYTES long.
Dekodiert Dekodieren(const std::vector<uint8_t>& frame)
{
    Dekodiert d;
    d.ok = Movie_Decode_Frame(frame.data(), d.codes.data(), d.bilder.data());
    return d;
}

}  // namespace

TEST(Movie_Muster, TableShapesAndColourCounts)
{
    // first codes of each colour count, as the format fixes them
    struct Fall {
        int von, bis, farben;
    } faelle[] = {{1, 4, 2}, {5, 16, 3}, {17, 49, 4}, {50, 99, 5}, {100, 141, 6}, {142, 153, 7}, {154, 154, 8}};
    EXPECT_EQ(Movie_Muster_Farben(1), 1);
    // The first row starts at code 1, which has a single colour and is checked above, so the loop
    // begins at 2 there.
    for (const Fall& f : faelle)
        for (int c = std::max(2, f.von); c <= f.bis; c++) EXPECT_EQ(Movie_Muster_Farben(c), f.farben) << c;
    // Valid codes run from 1 to 154; on either side the colour count is 0, and code 0 has no
    // pattern.
    EXPECT_EQ(Movie_Muster_Farben(0), 0);
    EXPECT_EQ(Movie_Muster_Farben(155), 0);
    EXPECT_EQ(Movie_Muster(0), nullptr);
    // digits in first-use order, every pattern different
    for (int c = 1; c <= MOVIE_MUSTER; c++) {
        const uint8_t* p = Movie_Muster(c);
        int naechste = 0;
        for (int i = 0; i < 8; i++) {
            // naechste is the number of different digits met so far, so a digit may repeat an old
            // one or be exactly the next new one: 0 1 0 1 passes, while 0 2 fails at its second
            // digit.
            ASSERT_LE(p[i], naechste) << c;
            if (p[i] == naechste) naechste++;
        }
        for (int d = 1; d < c; d++) EXPECT_NE(std::memcmp(p, Movie_Muster(d), 8), 0) << c << " " << d;
    }
    const uint8_t code4[8] = {0, 1, 0, 1, 0, 1, 0, 1};
    EXPECT_EQ(std::memcmp(Movie_Muster(4), code4, 8), 0);
}

TEST(Movie_Unpack, PackedStreamExample)
{
    // 0x1F is kind 000 with n = 31, which means n + 1 = 32 literals. 0x5B is kind 010 with n = 27,
    // a repeat of n + 4 = 31 bytes at distance 0. Its source starts d + L bytes back, at 32 - 0 -
    // 31 = 1, so the copy begins with 101.
    std::vector<uint8_t> s = {0x1F};
    for (int i = 0; i < 32; i++) s.push_back(static_cast<uint8_t>(100 + i));
    s.push_back(0x5B);
    s.push_back(0x00);
    ASSERT_EQ(s.size(), 35u);
    std::vector<uint8_t> out(100, 0);
    ASSERT_EQ(Movie_Unpack(out.data(), out.size(), s.data(), s.size()), 63u);
    for (int i = 0; i < 32; i++) EXPECT_EQ(out[static_cast<size_t>(i)], 100 + i);
    for (int i = 0; i < 31; i++) EXPECT_EQ(out[static_cast<size_t>(32 + i)], 101 + i);
}

TEST(Movie_Unpack, EveryKindOfControlByte)
{
    std::vector<uint8_t> lit(300);
    for (size_t i = 0; i < lit.size(); i++) lit[i] = static_cast<uint8_t>(i * 7 + 3);
    // 300 literals with kinds 001, 110 and 111: n = 299 & 31 = 11, h = 9
    for (uint8_t art : {0x20, 0xC0, 0xE0}) {
        // The count is 32 * h + n + 1, here 288 + 11 + 1 = 300, and h follows the control byte.
        // All three kinds must give the same result.
        std::vector<uint8_t> s = {static_cast<uint8_t>(art | 11), 9};
        s.insert(s.end(), lit.begin(), lit.end());
        std::vector<uint8_t> out(400);
        ASSERT_EQ(Movie_Unpack(out.data(), out.size(), s.data(), s.size()), 300u) << int(art);
        EXPECT_TRUE(std::equal(lit.begin(), lit.end(), out.begin()));
    }
    // after those 300: kind 011 (L = 2 + 32 + 4, d = 5), kind 100 (L = 4, d = 260),
    // kind 101 (L = 1 + 64 + 4, d = 0)
    std::vector<uint8_t> s = {0x20 | 11, 9};
    s.insert(s.end(), lit.begin(), lit.end());
    // Each repeat is a control byte, a length byte if the kind has one, then the distance, low
    // byte first where it takes two: 4, 1 is 4 + 256 = 260.
    std::vector<uint8_t> wieder = {0x62, 1, 5, 0x80, 4, 1, 0xA1, 2, 0, 0};
    s.insert(s.end(), wieder.begin(), wieder.end());
    std::vector<uint8_t> out(1000);
    ASSERT_EQ(Movie_Unpack(out.data(), out.size(), s.data(), s.size()), 300u + 38 + 4 + 69);
    std::vector<uint8_t> soll(lit);
    auto kopie = [&](size_t d, size_t l) {
        // The distance is counted from the end of the source, not its start, so a source never
        // overlaps its own copy. von is fixed before the loop because soll grows with each byte.
        // For the first repeat it is 300 - 5 - 38 = 257.
        size_t von = soll.size() - d - l;
        for (size_t i = 0; i < l; i++) soll.push_back(soll[von + i]);
    };
    kopie(5, 38);
    kopie(260, 4);
    // With distance 0 this copies the last 69 bytes, from 273 to 341, which include what the two
    // repeats before it wrote; the three calls have to stay in stream order.
    kopie(0, 69);
    EXPECT_TRUE(std::equal(soll.begin(), soll.end(), out.begin()));
}

TEST(Movie_Unpack, DamagedStreamsStopInsideTheBuffer)
{
    // soll counts only the bytes of steps that fit completely: a literal or repeat that cannot be
    // finished adds nothing. In the first case four literals are out, and a repeat of 4 at
    // distance 1 would start at 4 - 1 - 4 = -1, so 4 is returned.
    struct Fall {
        const char* was;
        std::vector<uint8_t> strom;
        size_t ziel;
        size_t soll;
    } faelle[] = {
        {"repeat before the start", {0x03, 1, 2, 3, 4, 0x40, 1}, 64, 4},
        {"literal past the destination", {0x07, 1, 2, 3, 4, 5, 6, 7, 8}, 6, 0},
        {"repeat past the destination", {0x07, 1, 2, 3, 4, 5, 6, 7, 8, 0x44, 0}, 12, 8},
        {"literal cut short", {0x07, 1, 2, 3}, 64, 0},
        {"length byte missing", {0x03, 1, 2, 3, 4, 0x20}, 64, 4},
        {"distance missing", {0x03, 1, 2, 3, 4, 0x80, 0}, 64, 4},
    };
    for (const Fall& f : faelle) {
        // The 16 extra bytes are a guard zone behind the destination size given to Movie_Unpack;
        // any change in them is a write past the end.
        std::vector<uint8_t> out(f.ziel + 16, 0xAB);
        EXPECT_EQ(Movie_Unpack(out.data(), f.ziel, f.strom.data(), f.strom.size()), f.soll) << f.was;
        for (size_t i = f.ziel; i < out.size(); i++) ASSERT_EQ(out[i], 0xAB) << f.was;
    }
}

TEST(Movie_Decode, AllCodeOneGivesTwoEqualPicturesOfSquares)
{
    std::vector<uint8_t> farben(MOVIE_ZELLEN);
    for (size_t i = 0; i < farben.size(); i++) farben[i] = static_cast<uint8_t>(i * 13 + 1);
    std::vector<uint8_t> codes(MOVIE_ZELLEN, 1);
    Dekodiert d = Dekodieren(Frame_Aus(farben, Mov_Packen(codes.data(), codes.size())));
    ASSERT_TRUE(d.ok);
    for (int y = 0; y < MOVIE_HOEHE; y++)
        for (int x = 0; x < MOVIE_BREITE; x++) {
            // Code 1 takes one colour for its 2 x 2 cell in both pictures, and a row has 160
            // cells. Pixel (5, 3) is in cell 160 * 1 + 2 = 162, with colour (162 * 13 + 1) mod 256
            // = 59.
            uint8_t soll = farben[static_cast<size_t>(160 * (y / 2) + x / 2)];
            ASSERT_EQ(Pixel(d.bilder, 0, x, y), soll) << x << "," << y;
            ASSERT_EQ(Pixel(d.bilder, 1, x, y), soll) << x << "," << y;
        }
}

TEST(Movie_Decode, CellLayoutOfTheTwoPictures)
{
    struct Fall {
        uint8_t code;
        std::vector<uint8_t> farben;
        uint8_t bild1[4], bild2[4];  // top-left, top-right, bottom-left, bottom-right
    } faelle[] = {
        {2, {5, 9}, {5, 5, 5, 5}, {9, 9, 9, 9}},
        {3, {5, 9}, {5, 5, 9, 9}, {5, 5, 9, 9}},
        {4, {5, 9}, {5, 9, 5, 9}, {5, 9, 5, 9}},
        {154, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4}, {5, 6, 7, 8}},
        {96, {10, 20, 30, 40, 50}, {10, 20, 30, 40}, {50, 20, 30, 40}},
    };
    for (const Fall& f : faelle) {
        // the cell under test is cell 161 (x 2, y 2); every other cell is code 1, colour 0
        std::vector<uint8_t> codes(MOVIE_ZELLEN, 1);
        codes[161] = f.code;
        std::vector<uint8_t> farben(MOVIE_ZELLEN - 1 + f.farben.size(), 0);
        // The 161 cells before it use one colour each, so the colours of the tested cell start at
        // index 161 of the stream.
        std::copy(f.farben.begin(), f.farben.end(), farben.begin() + 161);
        Dekodiert d = Dekodieren(Frame_Aus(farben, Mov_Packen(codes.data(), codes.size())));
        ASSERT_TRUE(d.ok) << int(f.code);
        for (int b = 0; b < 2; b++) {
            const uint8_t* soll = b == 0 ? f.bild1 : f.bild2;
            EXPECT_EQ(Pixel(d.bilder, b, 2, 2), soll[0]) << int(f.code);
            EXPECT_EQ(Pixel(d.bilder, b, 3, 2), soll[1]) << int(f.code);
            EXPECT_EQ(Pixel(d.bilder, b, 2, 3), soll[2]) << int(f.code);
            EXPECT_EQ(Pixel(d.bilder, b, 3, 3), soll[3]) << int(f.code);
        }
        // the cells on either side are untouched by it
        EXPECT_EQ(Pixel(d.bilder, 1, 1, 2), 0);
        // This pixel belongs to cell 162, the next to take a colour. It is 0 only if the tested
        // cell used up all its own colours; one left over would show here.
        EXPECT_EQ(Pixel(d.bilder, 1, 4, 3), 0);
    }
}

TEST(Movie_Decode, BrokenFramesStopWithoutWritingPastTheirBuffers)
{
    std::vector<uint8_t> codes(MOVIE_ZELLEN, 1);
    std::vector<uint8_t> voll = Mov_Packen(codes.data(), codes.size());
    std::vector<uint8_t> kurz = Mov_Packen(codes.data(), 5000);
    // The zero goes in only after voll and kurz are packed, so those two hold nothing but code 1.
    codes[100] = 0;
    std::vector<uint8_t> mit_null = Mov_Packen(codes.data(), codes.size());
    std::vector<uint8_t> farben(MOVIE_ZELLEN, 7);
    struct Fall {
        const char* was;
        std::vector<uint8_t> frame;
        int zellen_gemalt;  // cells decoded before the stop
    } faelle[] = {
        {"code 0", Frame_Aus(farben, mit_null), 100},
        {"colour stream short", Frame_Aus(std::vector<uint8_t>(300, 7), voll), 300},
        {"code stream short", Frame_Aus(farben, kurz), 5000},
        {"streams too long", Frame_Aus(std::vector<uint8_t>(39499, 7), voll), 0},
    };
    for (const Fall& f : faelle) {
        Dekodiert d = Dekodieren(f.frame);
        EXPECT_FALSE(d.ok) << f.was;
        int gemalt = 0;
        while (gemalt < MOVIE_ZELLEN && d.bilder[static_cast<size_t>(4 * gemalt)] == 7) gemalt++;
        EXPECT_EQ(gemalt, f.zellen_gemalt) << f.was;
        // From the cell where decoding stopped to the end of picture 1 nothing may be written, not
        // even part of a cell.
        for (size_t i = static_cast<size_t>(4 * gemalt); i < MOVIE_BILD_BYTES; i++) ASSERT_EQ(d.bilder[i], 0xEE) << f.was;
    }
    // a frame with both lengths at their maximum reads only inside the frame
    std::vector<uint8_t> f(MOVIE_FRAME_BYTES, 0xFF);
    Schreibe_U16(f.data(), 0xFFFF);
    Schreibe_U16(f.data() + 2, 0xFFFF);
    EXPECT_FALSE(Dekodieren(f).ok);
}

// ---- The encoder --------------------------------------------------------------

namespace {

// Every entry a different colour.
std::vector<uint8_t> Test_Palette()
{
    // Red and green together make each entry unique, and all values stay below 64. Entry 130 is
    // red 130 % 64 = 2, green 2 * 20 = 40, blue 1430 % 64 = 22. Equal entries would let the
    // encoder swap one index for another, and the exact comparison of indices would fail.
    std::vector<uint8_t> pal(768);
    for (int i = 0; i < 256; i++) {
        pal[static_cast<size_t>(i) * 3] = static_cast<uint8_t>(i % 64);
        pal[static_cast<size_t>(i) * 3 + 1] = static_cast<uint8_t>(i / 64 * 20);
        pal[static_cast<size_t>(i) * 3 + 2] = static_cast<uint8_t>((i * 11) % 64);
    }
    return pal;
}

}  // namespace

TEST(Movie_Kodieren, PicturesWithinTheBudgetComeBackExactly)
{
    // Flat areas, hard edges on odd pixels, a moving disc and per-pixel noise in
    // one corner: every kind of cell, within the budget.
    std::vector<uint8_t> b1(MOVIE_BREITE * MOVIE_HOEHE), b2(b1.size());
    uint32_t z = 12345;
    for (int y = 0; y < MOVIE_HOEHE; y++)
        for (int x = 0; x < MOVIE_BREITE; x++) {
            size_t i = static_cast<size_t>(y * MOVIE_BREITE + x);
            b1[i] = static_cast<uint8_t>(1 + (x / 7 + y / 5) % 40);
            // The same tiles moved three pixels to the left, so that vertical edges differ between
            // the two pictures.
            b2[i] = static_cast<uint8_t>(1 + ((x + 3) / 7 + y / 5) % 40);
            if ((x - 100) * (x - 100) + (y - 80) * (y - 80) < 900) b1[i] = 200;
            if ((x - 103) * (x - 103) + (y - 81) * (y - 81) < 900) b2[i] = 201;
            if (x < 40 && y < 40) {
                // A fixed seed and wrapping 32-bit arithmetic give the same noise on each run.
                z = z * 1103515245 + 12345;
                b1[i] = static_cast<uint8_t>(z >> 24);
                b2[i] = static_cast<uint8_t>(z >> 16);
            }
        }
    std::vector<uint8_t> pal = Test_Palette();
    std::vector<uint8_t> ton(MOVIE_TON_BYTES);
    for (size_t i = 0; i < ton.size(); i++) ton[i] = static_cast<uint8_t>(i * 3);
    Mov_Frame_Quelle q{b1.data(), b2.data(), pal.data(), ton.data()};
    // Starts at a wrong value, so the check for 0 also shows that the encoder has set it.
    uint64_t fehler = 99;
    std::vector<uint8_t> frame = Mov_Frame_Kodieren(q, &fehler);
    ASSERT_EQ(frame.size(), size_t(MOVIE_FRAME_BYTES));
    EXPECT_EQ(fehler, 0u);
    // Colours and packed codes share one budget; only their sum is limited.
    EXPECT_LE(Lese_U16(frame.data()) + Lese_U16(frame.data() + 2), MOVIE_STROM_MAX);
    // The frame's palette begins with entry 1, hence the three bytes skipped in pal.
    EXPECT_EQ(std::memcmp(frame.data() + MOVIE_PALETTE_OFS, pal.data() + 3, MOVIE_PALETTE_BYTES), 0);
    EXPECT_EQ(std::memcmp(frame.data() + MOVIE_TON_OFS, ton.data(), MOVIE_TON_BYTES), 0);
    Dekodiert d = Dekodieren(frame);
    ASSERT_TRUE(d.ok);
    for (int y = 0; y < MOVIE_HOEHE; y++)
        for (int x = 0; x < MOVIE_BREITE; x++) {
            size_t i = static_cast<size_t>(y * MOVIE_BREITE + x);
            ASSERT_EQ(Pixel(d.bilder, 0, x, y), b1[i]) << x << "," << y;
            ASSERT_EQ(Pixel(d.bilder, 1, x, y), b2[i]) << x << "," << y;
        }
}

TEST(Movie_Kodieren, NoiseBeyondTheBudgetStillMakesAValidFrame)
{
    std::vector<uint8_t> b1(MOVIE_BREITE * MOVIE_HOEHE), b2(b1.size());
    uint32_t z = 7;
    for (size_t i = 0; i < b1.size(); i++) {
        z = z * 1103515245 + 12345;
        b1[i] = static_cast<uint8_t>(z >> 24);
        b2[i] = static_cast<uint8_t>(z >> 16);
    }
    std::vector<uint8_t> pal = Test_Palette();
    // Without a sound source the encoder has to fill in silence, checked below as 0x80.
    Mov_Frame_Quelle q{b1.data(), b2.data(), pal.data(), nullptr};
    uint64_t fehler = 0;
    std::vector<uint8_t> frame = Mov_Frame_Kodieren(q, &fehler);
    EXPECT_GT(fehler, 0u);
    EXPECT_LE(Lese_U16(frame.data()) + Lese_U16(frame.data() + 2), MOVIE_STROM_MAX);
    EXPECT_EQ(frame[MOVIE_TON_OFS], 0x80);
    Dekodiert d = Dekodieren(frame);
    ASSERT_TRUE(d.ok);
    // every decoded pixel is one of its cell's own colours
    for (int i = 0; i < MOVIE_ZELLEN; i++) {
        // Turns the cell number into its top-left pixel: cell 161 gives x = 2, y = 2.
        int x = 2 * (i % 160), y = 2 * (i / 160);
        for (int b = 0; b < 2; b++) {
            for (int k = 0; k < 4; k++) {
                uint8_t p = Pixel(d.bilder, b, x + k % 2, y + k / 2);
                bool eigen = false;
                // A cell's colours serve both pictures, so a pixel may take a colour that its cell
                // had only in the other picture.
                for (const std::vector<uint8_t>* qq : {&b1, &b2})
                    for (int kk = 0; kk < 4; kk++)
                        eigen |= (*qq)[static_cast<size_t>((y + kk / 2) * MOVIE_BREITE + x + kk % 2)] == p;
                ASSERT_TRUE(eigen) << i;
            }
        }
    }
}

TEST(Movie_Packen, RoundTripsOfLongAndFarRepeats)
{
    std::vector<uint8_t> daten;
    uint32_t z = 99;
    auto zufall = [&](size_t n) {
        for (size_t i = 0; i < n; i++) {
            z = z * 1103515245 + 12345;
            daten.push_back(static_cast<uint8_t>(z >> 24));
        }
    };
    // With a one-byte h the longest literal run is 32 * 255 + 31 + 1 = 8192 bytes, so 9000 need at
    // least two controls. The longest repeat is 8195, which the run of 10000 also exceeds.
    zufall(9000);                                                 // a literal run longer than one control allows
    daten.insert(daten.end(), 10000, 4);                          // a run longer than one repeat
    daten.insert(daten.end(), daten.begin() + 100, daten.begin() + 300);  // a repeat from far back
    zufall(3);
    std::vector<uint8_t> p = Mov_Packen(daten.data(), daten.size());
    // The 9003 random bytes hardly shrink, so fewer than 300 bytes are left for the control bytes
    // and everything that repeats.
    EXPECT_LT(p.size(), 9300u);
    // The spare room lets output that is too long show up in the returned size.
    std::vector<uint8_t> out(daten.size() + 10);
    ASSERT_EQ(Movie_Unpack(out.data(), out.size(), p.data(), p.size()), daten.size());
    EXPECT_TRUE(std::equal(daten.begin(), daten.end(), out.begin()));
}
