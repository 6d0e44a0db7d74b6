/*
 * Checks a byte packer whose streams are read, and whose output is written, from the last byte
 * down. Hand-built streams, given in reading order and turned round by Im_Speicher, pin down the
 * format; further tests compare packed bytes, send data through both directions and expect damaged
 * or oversized input to be refused. The later ones use the layers above: a 24-byte header before
 * the stream, allocated blocks and packed pictures. There each test must give back every block,
 * which the fixture checks at its end.
 */
#include "system/packer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "system/bytes.h"
#include "system/speicher.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A stream is stored so that it is read from its last byte down; tests write
// it in reading order.
Bytes Im_Speicher(const Bytes& lesefolge) { return Bytes(lesefolge.rbegin(), lesefolge.rend()); }

// Unpacks a stream given in reading order into exactly U bytes of room.
int32_t Entpacke(int32_t tail, int32_t ungepackt, const Bytes& lesefolge, Bytes& out)
{
    Bytes strom = Im_Speicher(lesefolge);
    // The clamp keeps a negative size from turning into a huge one in the cast. The 0xEE fill
    // makes bytes left unwritten show up in the comparison.
    out.assign(static_cast<size_t>(std::max(ungepackt, 0)), 0xEE);
    Pack_Kopf k;
    k.tail = tail;
    k.ungepackt = ungepackt;
    k.gepackt = static_cast<int32_t>(strom.size());
    k.quelle = strom.data();
    k.ziel = out.data();
    return Entpacken(k);
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

class Packer : public ::testing::Test {
protected:
    void SetUp() override { Packen_Fortschritt = 0; }
    void TearDown() override { Packen_Fortschritt = 1; }
};

struct Strom_Fall {
    const char* name;
    int32_t tail, ungepackt;
    Bytes lesefolge;
    Bytes erwartet;
};

// The first tail bytes are copied raw. Then a code byte with the top bit set starts a literal run,
// 0x82 taking three bytes (0xFF is the long match instead), and a smaller one a match, 0x00 taking
// two bytes. A match copies from its length plus its offset further up: after X, Y, Z the output
// ends in ZYX, and length 2 with offset 0 puts another ZY below it, giving ZYZYX.
TEST_F(Packer, UnpacksHandBuiltStreams)
{
    // The offset's low two bits sit in the code byte and the rest in the byte after it: 0x20 with
    // 0x00 is offset 1, 0x00 with 0x01 is offset 4.
    const Strom_Fall faelle[] = {
        {"all raw: tail equals size", 4, 4, Text("abcd"), Text("dcba")},
        {"literal run read and written downward", 0, 3, {0x82, 'A', 'B', 'C'}, Text("CBA")},
        {"offset 0 repeats the bytes right above", 3, 5, {'X', 'Y', 'Z', 0x00, 0x00}, Text("ZYZYX")},
        {"offset from both code bits and byte", 5, 7, {'1', '2', '3', '4', '5', 0x20 | 0x00, 0x00}, Text("4354321")},
        {"offset over 3 uses the offset byte", 6, 8, {'a', 'b', 'c', 'd', 'e', 'f', 0x00, 0x01}, Text("bafedcba")},
        {"run, match and run mixed", 1, 5, {'k', 0x80, 'j', 0x00, 0x00, 0x80, 'i'}, Text("ijkjk")},
        {"empty", 0, 0, {}, {}},
    };
    for (const Strom_Fall& f : faelle) {
        Bytes out;
        EXPECT_EQ(Entpacke(f.tail, f.ungepackt, f.lesefolge, out), f.ungepackt) << f.name;
        EXPECT_EQ(out, f.erwartet) << f.name;
    }
}

TEST_F(Packer, LongMatchAddsBothLengthBytes)
{
    // 519 raw bytes, then 0xFF with b1 = 0x23 (offset part 1, length part 3),
    // b2 = 0, b3 = 255, b4 = 1: length 3 + 2 + 255 + 256 = 516, offset 1.
    Bytes lese;
    for (int i = 0; i < 519; i++) lese.push_back(static_cast<uint8_t>(i * 7));
    for (uint8_t b : {0xFF, 0x23, 0x00, 0xFF, 0x01}) lese.push_back(b);
    Bytes out;
    ASSERT_EQ(Entpacke(519, 1035, lese, out), 1035);
    for (int k = 0; k < 516; k++) ASSERT_EQ(out[k], out[k + 1 + 516]) << k;
    EXPECT_EQ(out[1034], 0);  // the first raw byte read is the last output byte
}

// A stream that would read or write outside its buffers is answered with -1. Run 0x83 wants four
// bytes where two are left; match 0x01 needs three places where one is free; the last long match
// is 0 + 2 + 255 + 3 * 256 = 1025 long with room for 598.
TEST_F(Packer, DamagedStreamsFailInsideTheirBuffers)
{
    const Strom_Fall faelle[] = {
        {"tail above size", 5, 4, Text("abcde"), {}},
        {"tail above stream", 3, 3, Text("ab"), {}},
        {"negative size", 0, -1, {0x80, 'a'}, {}},
        {"negative tail", -1, 2, {0x81, 'a', 'b'}, {}},
        {"literal run past the stream", 0, 4, {0x83, 'a', 'b'}, {}},
        {"literal run past the output", 0, 1, {0x81, 'a', 'b'}, {}},
        {"match copying from above the output", 1, 3, {'a', 0x00, 0x00}, {}},
        {"match with a large offset", 2, 4, {'a', 'b', 0x00, 0xFF}, {}},
        {"match longer than the room left", 2, 3, {'a', 'b', 0x01, 0x00}, {}},
        {"short match cut after its code byte", 2, 4, {'a', 'b', 0x00}, {}},
        {"long match cut short", 2, 600, {'a', 'b', 0xFF, 0x00, 0x00}, {}},
        {"long match longer than the output", 2, 600, {'a', 'b', 0xFF, 0x00, 0x00, 0xFF, 0x03}, {}},
        {"stream ends before the output is full", 1, 3, {'a', 0x80, 'b'}, {}},
        {"code byte alone", 0, 1, {0x80}, {}},
    };
    for (const Strom_Fall& f : faelle) {
        Bytes out;
        EXPECT_EQ(Entpacke(f.tail, f.ungepackt, f.lesefolge, out), -1) << f.name;
    }
}

// Packing starts at the end of the input. "ABXYZXYZ" sends Z, Y, X raw as the tail, then a match
// of three at offset 0 for the other XYZ, then B and A as a literal run.
TEST_F(Packer, PacksToTheExpectedStream)
{
    struct Fall {
        const char* name;
        std::string eingabe;
        int32_t tail;
        Bytes lesefolge;
    } faelle[] = {
        // at p=2 both earlier copies match; the nearest (offset 0) is taken
        {"repeats take the nearest of the longest", "XYZXYZXYZ", 3, {'Z', 'Y', 'X', 0x01, 0x00, 0x01, 0x00}},
        {"literals after a match form a run", "ABXYZXYZ", 3, {'Z', 'Y', 'X', 0x01, 0x00, 0x81, 'B', 'A'}},
        {"no repeats stay raw", "abcdef", 6, Text("fedcba")},
    };
    for (const Fall& f : faelle) {
        Bytes in = Text(f.eingabe);
        Bytes out(in.size(), 0);
        int32_t tail = -1;
        int32_t p = Packen(in.data(), out.data(), static_cast<int32_t>(in.size()), &tail);
        ASSERT_EQ(p, static_cast<int32_t>(f.lesefolge.size())) << f.name;
        EXPECT_EQ(tail, f.tail) << f.name;
        // The stream is placed at the end of the output buffer, so its p bytes are the last ones
        // there.
        EXPECT_EQ(Bytes(out.end() - p, out.end()), Im_Speicher(f.lesefolge)) << f.name;
    }
}

Bytes Zufall(size_t n, uint32_t seed)
{
    // The C++ standard fixes the sequence of mt19937, so a seed gives the same bytes on every
    // platform.
    std::mt19937 g(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(g());
    return b;
}

// Runs of 1 to 80 equal bytes with values 0 to 3; the last run is cut so that exactly n bytes
// result.
Bytes Laeufe(size_t n, uint32_t seed)
{
    std::mt19937 g(seed);
    Bytes b;
    while (b.size() < n) {
        size_t lauf = 1 + g() % 80;
        uint8_t wert = static_cast<uint8_t>(g() % 4);
        for (size_t i = 0; i < lauf && b.size() < n; i++) b.push_back(wert);
    }
    return b;
}

// A 16-bit gradient with repeating rows, as the generated pictures look.
Bytes Verlauf(int br, int ho)
{
    Byte_Schreiber w;
    // From x = 256 on, x / 8 shifted by 11 exceeds 16 bits and the cast drops the excess, so the
    // columns start over. Each group of 16 rows is alike, which gives the packer long repeats.
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) w.u16(static_cast<uint16_t>(((x / 8) << 11) | ((y / 16) << 5) | (x % 3)));
    return w.data();
}

TEST_F(Packer, RoundTripsWhatFits)
{
    struct Fall {
        const char* name;
        Bytes daten;
        bool kleiner;  // must actually shrink
    } faelle[] = {
        {"one byte", {42}, false},
        {"two equal bytes", {7, 7}, false},
        {"three equal bytes", {7, 7, 7}, false},
        {"random short", Zufall(200, 1), false},
        {"run-heavy", Laeufe(70000, 2), true},
        {"long single run", Bytes(5000, 0), true},
        {"gradient picture", Verlauf(320, 200), true},
        {"runs then noise", [] {
             Bytes b = Laeufe(3000, 3);
             Bytes z = Zufall(150, 4);
             b.insert(b.end(), z.begin(), z.end());
             return b;
         }(), true},
    };
    for (const Fall& f : faelle) {
        const int32_t n = static_cast<int32_t>(f.daten.size());
        Bytes out(f.daten.size());
        int32_t tail = -1;
        int32_t p = Packen(f.daten.data(), out.data(), n, &tail);
        ASSERT_GT(p, 0) << f.name;
        ASSERT_LE(p, n) << f.name;
        if (f.kleiner) {
            EXPECT_LT(p, n / 4) << f.name;
        }
        Pack_Kopf k;
        k.tail = tail;
        k.ungepackt = n;
        k.gepackt = p;
        // The stream begins behind the unused front of the buffer: with n = 9 and p = 7 that would
        // be byte 2.
        k.quelle = out.data() + (n - p);
        Bytes wieder(f.daten.size());
        k.ziel = wieder.data();
        ASSERT_EQ(Entpacken(k), n) << f.name;
        EXPECT_EQ(wieder, f.daten) << f.name;
    }
}

TEST_F(Packer, RefusesWhatDoesNotFit)
{
    // Raw tail bytes cost nothing extra, but each literal run needs a code byte, so this much
    // noise outgrows a room of its own size; the 200 random bytes of the round trip still fit.
    Bytes rauschen = Zufall(100000, 5);
    Bytes out(rauschen.size());
    EXPECT_EQ(Packen(rauschen.data(), out.data(), static_cast<int32_t>(out.size())), PACK_ZU_GROSS);

    uint8_t b = 1;
    EXPECT_EQ(Packen(nullptr, &b, 1), 0);
    EXPECT_EQ(Packen(&b, nullptr, 1), 0);
    EXPECT_EQ(Packen(&b, &b, 0), 0);
}

// Four 32-bit numbers fill bytes 0 to 15 and the pointers take the last eight, written as zero
// because an address means nothing in a file.
TEST_F(Packer, HeaderFileFormIsTwentyFourBytes)
{
    Pack_Kopf k;
    k.tail = 3;
    k.ungepackt = 70000;
    k.gepackt = -2;
    k.frei = 0x01020304;
    uint8_t irgendwas = 0;
    k.quelle = &irgendwas;
    Byte_Schreiber w;
    Schreibe_Pack_Kopf(w, k);
    ASSERT_EQ(w.size(), static_cast<size_t>(PACK_KOPF_GROESSE));
    for (size_t i = 16; i < 24; i++) EXPECT_EQ(w.data()[i], 0) << "pointer fields are stored empty";
    // A byte behind the header: reading it next shows that Lese_Pack_Kopf took exactly 24.
    w.u8(0x99);
    Byte_Leser r(w.data());
    Pack_Kopf g = Lese_Pack_Kopf(r);
    EXPECT_EQ(g.tail, 3);
    EXPECT_EQ(g.ungepackt, 70000);
    EXPECT_EQ(g.gepackt, -2);
    EXPECT_EQ(g.frei, 0x01020304);
    EXPECT_EQ(g.quelle, nullptr);
    EXPECT_EQ(r.u8(), 0x99);
}

// ---- Blocks and pictures kept packed -----------------------------------------------

class Packer_Speicher : public Packer {
protected:
    void SetUp() override
    {
        Packer::SetUp();
        Speicher_Reset();
    }
    void TearDown() override
    {
        EXPECT_EQ(Mem_Log.Belegt, 0) << "every block given back";
        Speicher_Reset();
        Packer::TearDown();
    }
};

// A packed body as files hold it: the 24-byte header, then the stream.
Bytes Packer_Koerper(const Bytes& daten)
{
    Pack_Kopf* k = Pack_Block(nullptr, daten.data(), static_cast<int32_t>(daten.size()));
    if (!k) return {};
    Byte_Schreiber w;
    Schreibe_Pack_Kopf(w, *k);
    // The buffer at ziel is as large as the input with the stream at its end, so the front is
    // skipped. It has to be freed before k, which holds the pointer to it.
    w.bytes(k->ziel + (daten.size() - static_cast<size_t>(k->gepackt)), static_cast<size_t>(k->gepackt));
    Mem_Free(k->ziel);
    Mem_Free(k);
    return w.data();
}

TEST_F(Packer_Speicher, PackBlockRoundTripsAndStoresRawWhatDoesNotShrink)
{
    struct Fall {
        const char* name;
        Bytes daten;
        bool roh;
    } faelle[] = {
        {"run-heavy", Laeufe(20000, 7), false},
        {"random", Zufall(3000, 8), true},
        {"one byte", {9}, true},
    };
    for (const Fall& f : faelle) {
        Bytes koerper = Packer_Koerper(f.daten);
        ASSERT_FALSE(koerper.empty()) << f.name;
        Byte_Leser r(koerper);
        Pack_Kopf k = Lese_Pack_Kopf(r);
        EXPECT_EQ(k.ungepackt, static_cast<int32_t>(f.daten.size())) << f.name;
        EXPECT_EQ(k.tail == k.ungepackt && k.gepackt == k.ungepackt, f.roh) << f.name;
        int32_t u = -1;
        uint8_t* block = Block_Entpacken(koerper.data(), static_cast<int32_t>(koerper.size()), &u);
        ASSERT_NE(block, nullptr) << f.name;
        EXPECT_EQ(Bytes(block, block + u), f.daten) << f.name;
        Mem_Free(block);
    }
    EXPECT_EQ(Pack_Block(nullptr, nullptr, 5), nullptr);
    uint8_t b = 0;
    EXPECT_EQ(Pack_Block(nullptr, &b, 0), nullptr);
}

TEST_F(Packer_Speicher, BlockUnpackingRefusesBodiesItCannotHold)
{
    const Bytes gut = Packer_Koerper(Laeufe(4000, 9));
    // Overwrites one number in the header of a good body: tail stands at byte 0, ungepackt at 4
    // and gepackt at 8.
    auto mit = [&](size_t pos, int32_t wert) {
        Bytes d = gut;
        if (d.size() >= pos + 4) Schreibe_U32(d.data() + pos, static_cast<uint32_t>(wert));
        return d;
    };
    // The first body is shorter than a header and the second lacks its last stream byte. A size of
    // 4001 asks for one byte more than the stream yields.
    const Bytes faelle[] = {
        Bytes(gut.begin(), gut.begin() + 23), Bytes(gut.begin(), gut.end() - 1), mit(8, 1 << 30), mit(8, -1),
        mit(4, -5), mit(4, 4001), mit(0, 1 << 20),
    };
    for (const Bytes& d : faelle) {
        int32_t u = 0;
        EXPECT_EQ(Block_Entpacken(d.data(), static_cast<int32_t>(d.size()), &u), nullptr);
    }
    EXPECT_EQ(Block_Entpacken(nullptr, 100, nullptr), nullptr);
}

TEST_F(Packer_Speicher, PicturesKeptPackedUnpackIntoAPictureOfTheirSize)
{
    Bytes pixel = Verlauf(40, 30);
    Bytes koerper = Packer_Koerper(pixel);
    // Allocated as one row of 8-bit pixels just to get room for the body; the fields set below
    // then describe the picture inside, where 40 pixels of 16 bits make 80 bytes a row.
    Bild* gepackt = Alloc_Bild(static_cast<int>(koerper.size()), 1, 8);
    std::memcpy(gepackt->Map->Pixel, koerper.data(), koerper.size());
    Bild_Map& m = *gepackt->Map;
    m.Br = 40;
    m.Ho = 30;
    m.Tiefe = 16;
    m.Zeilen_Bytes = 80;
    m.Palette = nullptr;
    m.Gepackt = 1;

    Bild* neu = Bild_Entpacken(gepackt, nullptr);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Map->Gepackt, 0);
    EXPECT_EQ(Bytes(neu->Map->Pixel, neu->Map->Pixel + pixel.size()), pixel);
    EXPECT_EQ(Bytes(m.Pixel, m.Pixel + koerper.size()), koerper) << "the packed picture is left as it is";

    // 80 x 30 at 8 bits has the same 2400 bytes as 40 x 30 at 16, yet is refused: the shape must
    // match, not just the size.
    struct Fall {
        int br, ho, tiefe;
    } falsch[] = {{39, 30, 16}, {40, 31, 16}, {40, 30, 15}, {80, 30, 8}};
    for (const Fall& f : falsch) {
        Bild* z = Alloc_Bild(f.br, f.ho, f.tiefe);
        EXPECT_EQ(Bild_Entpacken(gepackt, z), nullptr) << f.br << "x" << f.ho << " " << f.tiefe;
        Free_Bild(z);
    }
    Bild* passend = Alloc_Bild(40, 30, 16);
    EXPECT_EQ(Bild_Entpacken(gepackt, passend), passend);
    EXPECT_EQ(Bytes(passend->Map->Pixel, passend->Map->Pixel + pixel.size()), pixel);
    EXPECT_EQ(Bild_Entpacken(passend, nullptr), nullptr) << "not a packed picture";

    // a damaged stream frees what it allocated
    m.Pixel[PACK_KOPF_GROESSE + 2] ^= 0xFF;
    // The start of the stream in memory is read last, when most of the picture is already
    // unpacked. The damage may be noticed or merely change pixels, so both a null result and a
    // differing picture are accepted.
    m.Pixel[PACK_KOPF_GROESSE] = 0xFF;
    Bild* kaputt = Bild_Entpacken(gepackt, nullptr);
    if (kaputt) {
        EXPECT_NE(Bytes(kaputt->Map->Pixel, kaputt->Map->Pixel + pixel.size()), pixel);
    }
    Free_Bild(kaputt);
    for (Bild* b : {gepackt, neu, passend}) Free_Bild(b);
}

}  // namespace
