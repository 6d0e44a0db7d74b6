/*
 * Writes picture files of up to three chunks (16, 15 and 8 bits) into the test's graphics folder
 * and reads them back whole, into an existing picture or as a cut rectangle. The results are
 * compared with the source pictures pixel by pixel, and refusals by the trace text they leave. The
 * trace grows through a test, so a check on a single call notes the length before it and looks
 * behind that. The cut table, the picture cache and the memory counts are global state too: a test
 * that rewrites a file under the same name must keep an earlier picture from answering for it.
 */
#include "platform/dos/dos.h"
#include "system/all_datei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "support/bild_dateien.h"
#include "support/datei_aenderungen.h"
#include "system/bytes.h"
#include "system/speicher.h"
#include "tools/bild_schreiber.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One picture per depth, in one common size, because a file has a single width and height for its
// chunks. The base class is set up first and torn down last, so the pictures are allocated and
// freed within its span.
class All_Datei_Test : public Bild_Dateien {
protected:
    void SetUp() override
    {
        Bild_Dateien::SetUp();
        p16 = Muster_Bild(37, 21, 16, 1);
        p15 = Muster_Bild(37, 21, 15, 2);
        p8 = Muster_Bild(37, 21, 8, 3);
    }
    void TearDown() override
    {
        Free_Bild(p16);
        Free_Bild(p15);
        Free_Bild(p8);
        Bild_Dateien::TearDown();
    }
    // Whatever is neither 16 nor 15 gives the 8-bit picture, so callers must keep to the three
    // depths.
    const Bild* Quelle(int tiefe) const { return tiefe == 16 ? p16 : tiefe == 15 ? p15 : p8; }

    Bild* p16 = nullptr;
    Bild* p15 = nullptr;
    Bild* p8 = nullptr;
};

const All_Form FORMEN[] = {All_Form::ROH, All_Form::GEPACKT, All_Form::GEPACKT_OHNE_PRUEFSUMME};
const char* Form_Name(All_Form f)
{
    return f == All_Form::ROH ? "raw" : f == All_Form::GEPACKT ? "packed" : "packed without checksum";
}

// The trace lines of the loaders without the lines of the file calls.
std::string Ohne_Dateizeilen(std::string s)
{
    const std::string zeile = "fi_fclose!\r\r\n";
    // The search starts at the front again after each removal, so a line that only forms by
    // joining the two sides goes as well. It ends because each round shortens the text.
    for (size_t p; (p = s.find(zeile)) != std::string::npos;) s.erase(p, zeile.size());
    return s;
}

// The offset of a chunk as the file's table gives it.
uint32_t Offset(const Bytes& datei, int index) { return Lese_U32(datei.data() + 12 + 4 * index); }

TEST_F(All_Datei_Test, LoadsWhatTheWriterWroteInEveryDepthAndForm)
{
    // Each form writes a file of its own name, so a picture kept from one form cannot answer for
    // the next.
    for (All_Form form : FORMEN) {
        std::string name = std::string("f") + std::to_string(static_cast<int>(form)) + ".all";
        std::string pfad = Grafik(name, All_Datei(p16, p15, p8, form));
        for (int tiefe : {16, 15, 8}) {
            uint8_t palette[768] = {};
            Bild* b = Load_All(pfad.c_str(), palette, tiefe, 1);
            ASSERT_NE(b, nullptr) << Form_Name(form) << " " << tiefe;
            EXPECT_TRUE(Gleiche_Pixel(b, Quelle(tiefe))) << Form_Name(form) << " " << tiefe;
            if (tiefe == 8) {
                EXPECT_EQ(std::memcmp(palette, p8->Map->Palette, 768), 0) << Form_Name(form);
                EXPECT_EQ(std::memcmp(b->Map->Palette, p8->Map->Palette, 768), 0) << Form_Name(form);
            }
            Free_Bild(b);
        }
    }
    // A good load leaves no trace of its own: once the lines of the file calls are taken out,
    // nothing may remain after nine loads.
    EXPECT_EQ(Ohne_Dateizeilen(Protokoll_Text()), "");

    // without a palette destination the picture still gets the file's palette
    Cache_Aus = 1;
    // The loop above named its files by the number of the form, so this relies on one form having
    // the value 0.
    Bild* b = Load_All(Make_Path("f0.all", DIR_GRAFIK), nullptr, 8, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Map->Farben, 256);
    EXPECT_EQ(std::memcmp(b->Map->Palette, p8->Map->Palette, 768), 0);
    Free_Bild(b);
}

TEST_F(All_Datei_Test, OnePictureWrittenInAllThreeDepths)
{
    std::string pfad = Grafik("drei.all", All_Datei_Aus_565(p16, p8->Map->Palette, All_Form::GEPACKT));
    Bild* b16 = Load_All(pfad.c_str(), nullptr, 16, 1);
    Bild* b15 = Load_All(pfad.c_str(), nullptr, 15, 1);
    Bild* b8 = Load_All(pfad.c_str(), Paletten_Puffer, 8, 1);
    ASSERT_TRUE(b16 && b15 && b8);
    EXPECT_TRUE(Gleiche_Pixel(b16, p16));
    // The running index takes the rows as lying one behind the other without padding: pixel (0, 1)
    // is i = 37. A row length rounded up would break this loop, not the loader.
    for (int i = 0; i < 37 * 21; i++) {
        uint16_t c16 = Lese_U16(b16->Map->Pixel + 2 * i), c15 = Lese_U16(b15->Map->Pixel + 2 * i);
        ASSERT_EQ(c15, Color_565_To_555(c16)) << i;
        const uint8_t* e = b8->Map->Palette + 3 * b8->Map->Pixel[i];
        // Looking up the colour of the chosen index must give that same index. If the palette
        // holds a colour twice, this pins down which of the two the writer has to take.
        ASSERT_EQ(b8->Map->Pixel[i], Find_Palette_Color(p8->Map->Palette, e[0], e[1], e[2])) << i;
        // The palette search takes six bits a channel. Green has them already, red and blue have
        // five and are doubled: 0xFFFF is looked up as 62, 63, 62.
        ASSERT_EQ(b8->Map->Pixel[i], Find_Palette_Color(p8->Map->Palette, static_cast<uint8_t>((c16 >> 11) * 2),
                                                        static_cast<uint8_t>((c16 >> 5) & 63),
                                                        static_cast<uint8_t>((c16 & 31) * 2)))
            << i;
    }
    Free_Bild(b16);
    Free_Bild(b15);
    Free_Bild(b8);
}

TEST_F(All_Datei_Test, PackedChunkKeptPackedUnpacksWhenDrawn)
{
    Cache_Aus = 1;
    std::string pfad = Grafik("gepackt.all", All_Datei(p16, nullptr, nullptr, All_Form::GEPACKT));
    // The last argument 0 asks for the chunk as it stands in the file. The picture then has its
    // real width and height, but Pixel holds the packed stream and must not be read as rows.
    Bild* g = Load_All(pfad.c_str(), nullptr, 16, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Map->Gepackt, 1);
    EXPECT_EQ(g->Map->Br, 37);
    EXPECT_EQ(g->Map->Ho, 21);
    // A copy of the stream's start, to show that unpacking into another picture does not write
    // back into the packed one.
    Bytes vorher(g->Map->Pixel, g->Map->Pixel + 64);

    Bild* neu = Bild_Entpacken(g, nullptr);
    EXPECT_TRUE(Gleiche_Pixel(neu, p16));
    EXPECT_EQ(g->Map->Gepackt, 1) << "the packed picture stays as it is";
    EXPECT_EQ(Bytes(g->Map->Pixel, g->Map->Pixel + 64), vorher);

    Bild* ziel = Alloc_Bild(37, 21, 16);
    Blit_Bild(g, 0, 0, 37, 21, ziel, 0, 0);
    EXPECT_TRUE(Gleiche_Pixel(ziel, p16));
    Bild* teil = Alloc_Bild(10, 5, 16);
    Blit_Bild(g, 3, 4, 10, 5, teil, 0, 0);
    // The piece begins at column 3 of row 4, which is byte 2 * (4 * 37 + 3) = 302 of the unpacked
    // source.
    EXPECT_EQ(Lese_U16(teil->Map->Pixel), Lese_U16(p16->Map->Pixel + 2 * (4 * 37 + 3)));

    Bild* falsch = Alloc_Bild(36, 21, 16);
    EXPECT_EQ(Bild_Entpacken(g, falsch), nullptr) << "a destination of another size is refused";
    for (Bild* b : {g, neu, ziel, teil, falsch}) Free_Bild(b);
}

TEST_F(All_Datei_Test, ChecksumMismatchReportsErrorPlusHeight)
{
    struct Fall {
        const char* name;
        int tiefe;
        int index;
        const char* trace;
    } faelle[] = {
        {"c16.all", 16, ALL_CHUNK_16, "pack:c16.all"},
        {"c15.all", 15, ALL_CHUNK_15, "15pack:c15.all"},
    };
    for (const Fall& f : faelle) {
        Bytes datei = All_Datei(p16, p15, nullptr, All_Form::GEPACKT);
        uint32_t off = Offset(datei, f.index);
        uint32_t n = Lese_U32(datei.data() + off + 4);
        // Behind the chunk's 8 bytes (type and length) and the pack header lies the packed stream.
        // Flipping one bit of its fourth byte leaves the sizes valid, so the sum is what has to
        // notice it.
        datei[off + 8 + PACK_KOPF_GROESSE + 3] ^= 0x40;  // a packed byte, not the sum
        // A chunk with a sum is longer than its header and packed data together. Were they equal,
        // there would be no sum to compare and the case would test nothing.
        EXPECT_NE(n, static_cast<uint32_t>(PACK_KOPF_GROESSE) + Lese_U32(datei.data() + off + 16));
        std::string pfad = Grafik(f.name, datei);
        EXPECT_EQ(Load_All(pfad.c_str(), nullptr, f.tiefe, 1), nullptr) << f.name;
        // The number carries the picture's height: 9500 + 21 rows. Another height for the sample
        // pictures changes the text expected here.
        EXPECT_NE(Text_Mitschnitt_Inhalt().find("PROGFEHLERNR: 9521"), std::string::npos) << f.name;
        EXPECT_NE(Protokoll_Text().find(f.trace), std::string::npos) << f.name;
    }
    // Without a checksum the same damage is not noticed by a sum; the chunk
    // is taken as it unpacks.
    Bytes ohne = All_Datei(p16, nullptr, nullptr, All_Form::GEPACKT_OHNE_PRUEFSUMME);
    // Only the length is compared here: without a sum the chunk ends with its packed data, so the
    // header size and the packed size add up to it exactly.
    uint32_t off = Offset(ohne, ALL_CHUNK_16);
    EXPECT_EQ(Lese_U32(ohne.data() + off + 4), PACK_KOPF_GROESSE + Lese_U32(ohne.data() + off + 16));
}

TEST_F(All_Datei_Test, AbsentChunksAndOtherDepths)
{
    std::string pfad = Grafik("nur16.all", All_Datei(p16, nullptr, nullptr, All_Form::ROH));
    struct Fall {
        int tiefe;
        const char* trace;  // null: no trace line
    } faelle[] = {{15, "no15:nur16.all"}, {8, nullptr}, {24, "nix:nur16.all"}};
    for (const Fall& f : faelle) {
        // The trace so far, whose length marks where the next call's text begins. An absent 8-bit
        // chunk must add nothing, while an absent 15-bit chunk and an unknown depth each leave a
        // line.
        std::string vorher = Protokoll_Text();
        EXPECT_EQ(Load_All(pfad.c_str(), nullptr, f.tiefe, 1), nullptr) << f.tiefe;
        std::string neu = Ohne_Dateizeilen(Protokoll_Text().substr(vorher.size()));
        if (f.trace)
            EXPECT_NE(neu.find(f.trace), std::string::npos) << neu;
        else
            EXPECT_EQ(neu, "");
    }
    std::string fehlt = Make_Path("fehlt.all", DIR_GRAFIK);
    EXPECT_EQ(Load_All(fehlt.c_str(), nullptr, 16, 1), nullptr);
    EXPECT_NE(Protokoll_Text().find("fehlt.all"), std::string::npos);
    // a depth no chunk has (a run without a screen) opens no file at all:
    // a missing one gives the depth's trace, not a failed open
    const std::string vorher = Protokoll_Text();
    EXPECT_EQ(Load_All(fehlt.c_str(), nullptr, 0, 1), nullptr);
    EXPECT_EQ(Load_All_Cut_Direct(fehlt.c_str(), nullptr, 0, 0, 0, 8, 8), nullptr);
    const std::string neu = Protokoll_Text().substr(vorher.size());
    EXPECT_EQ(neu.find("!F!"), std::string::npos) << neu;
    EXPECT_NE(neu.find("nix:fehlt.all"), std::string::npos) << neu;
    EXPECT_NE(neu.find("Cnix:fehlt.all"), std::string::npos) << neu;
}

// Every reader on damaged files: each gives a result or null, never touches
// memory outside its buffers (the sanitizer build runs this too).
TEST_F(All_Datei_Test, DamagedFilesAreRefused)
{
    // The bytes in use before the first load. The last line of the test compares with this, so
    // each picture made in between has to be freed, also the ones whose content nobody checks.
    const int32_t belegt = Mem_Log.Belegt;
    const Bytes roh = All_Datei(p16, p15, p8, All_Form::ROH);
    const Bytes gepackt = All_Datei(p16, p15, p8, All_Form::GEPACKT);
    // Takes the file by value, so the row's damage never reaches the good copy. A position whose
    // four bytes do not fit leaves the file as it is.
    auto geaendert = [](Bytes d, size_t pos, uint32_t wert) {
        if (pos + 4 <= d.size()) Schreibe_U32(d.data() + pos, wert);
        return d;
    };
    const uint32_t o16 = Offset(gepackt, ALL_CHUNK_16);
    const uint32_t r16 = Offset(roh, ALL_CHUNK_16);
    // Each row damages one step of the way to the 16-bit chunk. Width and height stand at 4 and 8
    // and the chunk's offset at 12 + 4; the chunk has its type at 0 and its length at 4, and a
    // pack header from 8 on with the tail, the unpacked size and the packed size. The trace names
    // the check that has to stop it. A raw chunk needs 37 * 21 * 2 = 1554 bytes, so 1553 is
    // already refused.
    struct Fall {
        const char* name;
        Bytes datei;
        const char* trace;
    } faelle[] = {
        {"empty", {}, "KN:"},
        {"wrong magic", geaendert(roh, 0, 0x46464C42), "KN:"},
        {"zero size", geaendert(geaendert(roh, 4, 0), 8, 0), "XY:"},
        {"huge width", geaendert(roh, 4, 0x7FFFFFFF), "XY:"},
        {"raw length short by one", geaendert(roh, r16 + 4, 37 * 21 * 2 - 1), "??:"},
        {"raw length beyond the file", geaendert(roh, r16 + 4, 0x7FFFFFF0), "??:"},
        {"offset beyond the file", geaendert(roh, 12 + 4, 0x10000000), "no16:"},
        {"offset into the header", geaendert(roh, 12 + 4, 8), "no16:"},
        {"negative offset", geaendert(roh, 12 + 4, 0xFFFFFF00), "no16:"},
        {"chunk type 7", geaendert(roh, r16, 7), "??:"},
        {"packed length below the header", geaendert(gepackt, o16 + 4, 10), "pack:"},
        {"packed size beyond the chunk", geaendert(gepackt, o16 + 8 + 8, 0x7FFFFFFF), "pack:"},
        {"negative packed size", geaendert(gepackt, o16 + 8 + 8, 0xFFFFFFFF), "pack:"},
        {"unpacked size not the picture's", geaendert(gepackt, o16 + 8 + 4, 37 * 21 * 2 + 2), "pack:"},
        {"tail above the packed size", geaendert(gepackt, o16 + 8, 0x00FFFFFF), "pack:"},
        {"checksum cut in half", geaendert(gepackt, o16 + 4, Lese_U32(gepackt.data() + o16 + 4) - 2), "pack:"},
        {"chunk length beyond the file", geaendert(gepackt, o16 + 4, 0xFFFFFFF0), "pack:"},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        // A name of its own for each case ties the trace line to it: the text searched for is the
        // prefix with this name behind it.
        std::string name = "d" + std::to_string(nummer++) + ".all";
        std::string pfad = Grafik(name, f.datei);
        std::string vorher = Protokoll_Text();
        Bild* b = Load_All(pfad.c_str(), nullptr, 16, 1);
        EXPECT_EQ(b, nullptr) << f.name;
        Free_Bild(b);
        EXPECT_NE(Protokoll_Text().find(std::string(f.trace) + name, vorher.size()), std::string::npos)
            << f.name << ": " << Protokoll_Text().substr(vorher.size());
        Bild* ziel = Alloc_Bild(37, 21, 16);
        EXPECT_EQ(Load_All_Into(ziel, pfad.c_str()), 0) << f.name;
        Free_Bild(ziel);
        // What a cut gives for a damaged file is left open here; it only has to come back and
        // leave no memory behind.
        Free_Bild(Load_All_Cut_Direct(pfad.c_str(), nullptr, 16, 2, 3, 20, 10));
    }

    // every truncation of both files, in every depth and with every reader
    Cache_Aus = 1;
    for (const Bytes* ganz : {&roh, &gepackt}) {
        // Lengths 0 to 200 are tried one by one, as the header, the table and the first chunk's
        // start lie there, then 297, 394 and so on to keep the run short. The full length is never
        // reached.
        for (size_t n = 0; n < ganz->size(); n += (n < 200 ? 1 : 97)) {
            std::string pfad = Grafik("kurz.all", Bytes(ganz->begin(), ganz->begin() + static_cast<long>(n)));
            for (int tiefe : {16, 15, 8}) {
                uint8_t palette[768];
                Bild* b = Load_All(pfad.c_str(), palette, tiefe, 1);
                if (b) {
                    // A shortened file may still hold the wanted chunk whole if the cut fell
                    // behind it. Such a load may succeed, but then it must give the right pixels.
                    EXPECT_TRUE(Gleiche_Pixel(b, Quelle(tiefe))) << n << " " << tiefe;
                }
                Free_Bild(b);
                Free_Bild(Load_All(pfad.c_str(), palette, tiefe, 0));
                // The rectangle hangs over the right and lower edges, so clipping (to 7 by 6) and
                // truncation meet in one call.
                Free_Bild(Load_All_Cut_Direct(pfad.c_str(), palette, tiefe, 30, 15, 20, 10));
            }
            // The loader takes the chunk that matches the destination's depth, so a 15-bit
            // destination is compared with the 15-bit source.
            Bild* ziel = Alloc_Bild(37, 21, 15);
            if (Load_All_Into(ziel, pfad.c_str())) {
                EXPECT_TRUE(Gleiche_Pixel(ziel, p15)) << n;
            }
            Free_Bild(ziel);
        }
    }
    EXPECT_EQ(Mem_Log.Belegt, belegt) << "nothing left behind";
}

TEST_F(All_Datei_Test, LoadIntoAnExistingPicture)
{
    // The files have no 8-bit chunk, and the last one written stays in the folder for the refusals
    // below the loop.
    for (All_Form form : FORMEN) {
        std::string pfad = Grafik("into.all", All_Datei(p16, p15, nullptr, form));
        for (int tiefe : {16, 15}) {
            Bild* ziel = Alloc_Bild(37, 21, tiefe);
            EXPECT_EQ(Load_All_Into(ziel, pfad.c_str()), 1) << Form_Name(form);
            EXPECT_TRUE(Gleiche_Pixel(ziel, Quelle(tiefe))) << Form_Name(form) << " " << tiefe;
            Free_Bild(ziel);
        }
    }
    std::string pfad = Make_Path("into.all", DIR_GRAFIK);
    // One pixel narrower than the file: the sizes must match exactly, since this loader neither
    // clips nor scales. The size check leaves its own trace, different from the one for a depth it
    // cannot serve.
    Bild* klein = Alloc_Bild(36, 21, 16);
    EXPECT_EQ(Load_All_Into(klein, pfad.c_str()), 0);
    EXPECT_NE(Protokoll_Text().find("dxdy:into.all"), std::string::npos);
    Bild* acht = Alloc_Bild(37, 21, 8);
    EXPECT_EQ(Load_All_Into(acht, pfad.c_str()), 0);
    EXPECT_NE(Protokoll_Text().find("nix:into.all"), std::string::npos);
    EXPECT_EQ(Load_All_Into(nullptr, pfad.c_str()), 0);
    Free_Bild(klein);
    Free_Bild(acht);
    EXPECT_EQ(Mem_Liste_Status.kopf, nullptr) << "loading into a picture registers nothing";
}

TEST_F(All_Datei_Test, CutRectanglesAreClippedToThePicture)
{
    // A rectangle that starts inside is shortened to the edge: x = 30 with a width of 20 leaves 37
    // - 30 = 7, and y = 18 with a height of 10 leaves 3. One that starts outside, at a negative
    // place or with no positive size is refused, not shifted inside.
    struct Fall {
        int x, y, w, h;
        int br, ho;  // 0: refused
    } faelle[] = {
        {0, 0, 37, 21, 37, 21},  {5, 6, 10, 4, 10, 4},  {30, 0, 20, 3, 7, 3},   {0, 18, 5, 10, 5, 3},
        {0, 0, 500, 500, 37, 21}, {36, 20, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0},     {-1, 0, 5, 5, 0, 0},
        {0, -3, 5, 5, 0, 0},      {37, 0, 5, 5, 0, 0},  {0, 21, 5, 5, 0, 0},    {3, 3, -4, 5, 0, 0},
    };
    for (All_Form form : {All_Form::ROH, All_Form::GEPACKT}) {
        std::string pfad = Grafik("schnitt.all", All_Datei(p16, p15, p8, form));
        for (const Fall& f : faelle)
            for (int tiefe : {16, 15, 8}) {
                uint8_t palette[768] = {};
                Bild* b = Load_All_Cut_Direct(pfad.c_str(), palette, tiefe, f.x, f.y, f.w, f.h);
                if (!f.br) {
                    EXPECT_EQ(b, nullptr) << f.x << "," << f.y << " " << f.w << "x" << f.h;
                    Free_Bild(b);
                    continue;
                }
                ASSERT_NE(b, nullptr) << f.x << "," << f.y << " " << f.w << "x" << f.h << " " << tiefe;
                EXPECT_EQ(b->Map->Br, f.br);
                EXPECT_EQ(b->Map->Ho, f.ho);
                const Bild_Map& q = *Quelle(tiefe)->Map;
                const int bpp = Bytes_Pro_Pixel(tiefe);
                // Rows are compared one at a time because the piece and the sheet have rows of
                // different length. For the cut at (5, 6) in 16 bits the first row starts at 6 *
                // 74 + 5 * 2 = 454 in the sheet.
                for (int j = 0; j < f.ho; j++)
                    ASSERT_EQ(std::memcmp(b->Map->Pixel + j * b->Map->Zeilen_Bytes,
                                          q.Pixel + (f.y + j) * q.Zeilen_Bytes + f.x * bpp, f.br * bpp),
                              0)
                        << Form_Name(form) << " row " << j;
                if (tiefe == 8) {
                    EXPECT_EQ(std::memcmp(b->Map->Palette, q.Palette, 768), 0);
                }
                Free_Bild(b);
            }
    }
    EXPECT_NE(Protokoll_Text().find("Falsche Werte 2!"), std::string::npos);
}

// Cuts that keep no sheet unpack one sheet after another into the same room:
// each piece shows its own sheet only, after a larger sheet and after a
// stream that broke off half written, and each sheet takes its room in the
// game's memory while it is unpacked (the memory report's peak shows it).
TEST_F(All_Datei_Test, CutsOneAfterAnotherShowTheirOwnSheetOnly)
{
    Bild* gross = Muster_Bild(90, 50, 16, 7);
    const std::string gross_pfad = Grafik("gross.all", All_Datei(gross, nullptr, nullptr, All_Form::GEPACKT));
    const std::string klein_pfad = Grafik("klein.all", All_Datei(p16, p15, p8, All_Form::GEPACKT));
    // a sheet that packs well, its whole stream taken for raw bytes at its
    // end: the bytes before them stay unwritten, and the unpacking gives up
    Bild* streifen = Alloc_Bild(37, 21, 16);
    // Low bytes that repeat every three pixels make the stream short, which the damage below
    // depends on.
    for (int i = 0; i < 37 * 21; i++) streifen->Map->Pixel[2 * i] = uint8_t(0x40 + i % 3);
    Bytes kaputt = All_Datei(streifen, nullptr, nullptr, All_Form::GEPACKT_OHNE_PRUEFSUMME);
    Free_Bild(streifen);
    const uint32_t o16 = Offset(kaputt, ALL_CHUNK_16);
    const uint32_t gepackt = Lese_U32(kaputt.data() + o16 + 8 + 8);
    // The limit is 777 of the sheet's 1554 bytes. With the whole stream taken as the raw end, more
    // than half of the sheet is then left unwritten.
    ASSERT_LT(gepackt, 37u * 21 * 2 / 2) << "the sheet packs";
    // The tail count is the first field of the pack header. Set to exactly the packed size it
    // passes the check that refuses a larger one, so the unpacking really starts and fails on the
    // way.
    Schreibe_U32(kaputt.data() + o16 + 8, gepackt);
    const std::string kaputt_pfad = Grafik("kaputt.all", kaputt);

    // Compares as many rows and columns as the piece itself has with the sheet from (x, y) on. A
    // missing piece counts as different.
    auto stueck_gleich = [](const Bild* b, const Bild* q, int x, int y) {
        if (!b) return false;
        const Bild_Map& m = *b->Map;
        for (int j = 0; j < m.Ho; j++)
            if (std::memcmp(m.Pixel + j * m.Zeilen_Bytes, q->Map->Pixel + (y + j) * q->Map->Zeilen_Bytes + x * 2,
                            size_t(m.Br) * 2) != 0)
                return false;
        return true;
    };
    const int32_t spitze = Mem_Log.Max_Belegt;
    // The second round repeats the order, so that the large sheet is also unpacked right after the
    // broken one.
    for (int runde = 0; runde < 2; runde++) {
        // The peak is set down to the present use, so that it measures this cut alone. The piece
        // is still held when the two are compared, so the difference is the room taken besides it:
        // at least 90 * 50 * 2 = 9000 bytes for the sheet.
        Mem_Log.Max_Belegt = Mem_Log.Belegt;
        Bild* a = Load_All_Cut_Direct(gross_pfad.c_str(), nullptr, 16, 60, 30, 30, 20);
        EXPECT_TRUE(stueck_gleich(a, gross, 60, 30)) << runde;
        EXPECT_GE(Mem_Log.Max_Belegt - Mem_Log.Belegt, 90 * 50 * 2) << "the sheet's room, round " << runde;
        Free_Bild(a);

        Bild* b = Load_All_Cut_Direct(klein_pfad.c_str(), nullptr, 16, 5, 6, 30, 15);
        EXPECT_TRUE(stueck_gleich(b, p16, 5, 6)) << runde;
        Free_Bild(b);

        const std::string vorher = Protokoll_Text();
        Bild* c = Load_All_Cut_Direct(kaputt_pfad.c_str(), nullptr, 16, 5, 6, 30, 15);
        ASSERT_NE(c, nullptr) << "the cleared piece is handed out";
        EXPECT_NE(Protokoll_Text().find("C16m:kaputt.all", vorher.size()), std::string::npos);
        // The small sheet was unpacked just before, so a byte other than 0 would be left over from
        // it or from the half-written stream.
        for (int j = 0; j < c->Map->Ho; j++)
            for (int i = 0; i < c->Map->Br * 2; i++)
                ASSERT_EQ(c->Map->Pixel[j * c->Map->Zeilen_Bytes + i], 0) << "round " << runde << " row " << j;
        Free_Bild(c);
    }
    // The peak was lowered for measuring; the larger of the old and the new one goes back, so
    // later reports do not show too little.
    Mem_Log.Max_Belegt = std::max(spitze, Mem_Log.Max_Belegt);
    Free_Bild(gross);
}

TEST_F(All_Datei_Test, FirstCutWritesTheCutFileAndTheSecondLoadsIt)
{
    std::string pfad = Grafik("buttons.all", All_Datei(p16, p15, p8, All_Form::GEPACKT));
    Bild* erst = Load_All_Cut(pfad.c_str(), Paletten_Puffer, 16, 4, 5, 12, 8);
    ASSERT_NE(erst, nullptr);
    const Allfcut_Eintrag& e = Allfcut_Tabelle[0];
    EXPECT_STREQ(e.stamm, "buttons");
    // The cut file is named after the first two letters of the sheet's name and the number of its
    // table entry: entry 0 of "buttons" gives "bu0".
    EXPECT_STREQ(e.name, "bu0");
    EXPECT_EQ(e.x, 4);
    EXPECT_EQ(e.w, 12);
    EXPECT_TRUE(dir.gibt_es("fastgfx/bu0.all"));
    EXPECT_NE(Protokoll_Text().find("Eingetragen!!"), std::string::npos);

    // The source changes; the cut file still holds the first cut, so the
    // second request visibly comes from it.
    Bild* anders = Muster_Bild(37, 21, 16, 9);
    Grafik("buttons.all", All_Datei(anders, nullptr, nullptr, All_Form::ROH));
    Bild* zweit = Load_All_Cut(pfad.c_str(), Paletten_Puffer, 16, 4, 5, 12, 8);
    EXPECT_TRUE(Gleiche_Pixel(zweit, erst));
    // The direct cut reads the sheet itself. That it differs proves the source did change, so the
    // equal pixels before can only come from the cut file.
    Bild* direkt = Load_All_Cut_Direct(pfad.c_str(), nullptr, 16, 4, 5, 12, 8);
    EXPECT_FALSE(Gleiche_Pixel(direkt, erst));
    EXPECT_EQ(Allfcut_Tabelle[1].stamm[0], 0) << "no second entry";

    // an 8-bit request finds no 8-bit chunk in the cut file and loads directly
    Grafik("buttons.all", All_Datei(p16, p15, p8, All_Form::ROH));
    Bild* acht = Load_All_Cut(pfad.c_str(), Paletten_Puffer, 8, 4, 5, 12, 8);
    ASSERT_NE(acht, nullptr);
    // The cut starts at (4, 5), which is pixel 5 * 37 + 4 = 189 of the 8-bit source.
    EXPECT_EQ(acht->Map->Pixel[0], p8->Map->Pixel[5 * 37 + 4]);

    // the table survives the end of the program
    Save_Allfcut();
    EXPECT_EQ(dir.lese("fastgfx/allfcut.lst").size(), static_cast<size_t>(ALLFCUT_ANZAHL * ALLFCUT_SATZ));
    // Emptying the table first makes sure that the entries checked next come from the file and are
    // not still in memory.
    Allfcut_Reset();
    Load_Allfcut();
    EXPECT_STREQ(Allfcut_Tabelle[0].name, "bu0");
    EXPECT_EQ(Allfcut_Tabelle[0].h, 8);
    for (Bild* b : {erst, anders, zweit, direkt, acht}) Free_Bild(b);
}

TEST_F(All_Datei_Test, FirstCutsOfOneSheetAreEachTheSheetAsItStandsThen)
{
    std::string pfad = Grafik("rechner.all", All_Datei(p16, p15, nullptr, All_Form::GEPACKT));
    // what the file gives for a rectangle now, read without any cache
    auto direkt = [&](int tiefe, int x, int y) { return Load_All_Cut_Direct(pfad.c_str(), nullptr, tiefe, x, y, 9, 6); };
    // Both depths are taken in turn, so a decoded sheet of one depth must not serve the other.
    // After the new sheet comes one more cut in each of them, and no case repeats a depth and
    // rectangle.
    struct Fall {
        int tiefe, x, y;
        bool neues_blatt;  // the sheet is replaced before this cut
    } faelle[] = {
        {16, 0, 0, false}, {15, 0, 0, false}, {16, 9, 6, false}, {15, 20, 10, false}, {16, 28, 15, true}, {15, 1, 2, false},
    };
    std::vector<Bild*> weg;
    const size_t frei = Dos_Heap_Frei();
    {
        // The series lasts as long as this object. The block around it ends the series before the
        // heap is measured again.
        const Schnitt_Serie serie;
        for (const Fall& f : faelle) {
            if (f.neues_blatt) {
                // another size, so that the file's stand differs however fast the write
                Bild* n16 = Muster_Bild(41, 23, 16, 7);
                Bild* n15 = Muster_Bild(41, 23, 15, 8);
                Grafik("rechner.all", All_Datei(n16, n15, nullptr, All_Form::GEPACKT));
                weg.insert(weg.end(), {n16, n15});
            }
            // The expected piece is read from the file at this moment, so a cut from a sheet kept
            // from before the replacement would differ.
            Bild* b = Load_All_Cut(pfad.c_str(), Paletten_Puffer, f.tiefe, f.x, f.y, 9, 6);
            Bild* soll = direkt(f.tiefe, f.x, f.y);
            ASSERT_TRUE(b && soll) << f.x;
            EXPECT_TRUE(Gleiche_Pixel(b, soll)) << f.tiefe << " at " << f.x << "," << f.y;
            Free_Bild(soll);
            weg.push_back(b);
        }
    }
    for (Bild* b : weg) Free_Bild(b);
    // the series' end gave the decoded sheets back (the small change beside
    // them is the protocol's)
    EXPECT_LT(frei - Dos_Heap_Frei(), size_t(41 * 23 * 2));
}

// Within a series the decoded sheet is taken for the next first cut only
// while its file stands as it was read.
TEST_F(All_Datei_Test, TheSheetOfACutSeriesIsReadAnewOnceItChanged)
{
    // sheets of one colour, in both depths the first cuts take
    auto blatt = [](uint16_t farbe) {
        // At 64 pixels wide the sheet gives 63 different places for a cut two wide (x = 0 to 62),
        // which bounds how often the reader below may be called.
        Bild* b16 = Alloc_Bild(64, 4, 16);
        Bild* b15 = Alloc_Bild(64, 4, 15);
        for (Bild* b : {b16, b15})
            for (int i = 0; i < 64 * 4; i++) Schreibe_U16(b->Map->Pixel + 2 * i, farbe);
        const Bytes d = All_Datei(b16, b15, nullptr, All_Form::GEPACKT);
        Free_Bild(b16);
        Free_Bild(b15);
        return std::string(d.begin(), d.end());
    };
    const std::string pfad = Make_Path("rechner.all", DIR_GRAFIK);
    int x = 0;
    // a first cut each time (another rectangle): the cut cache never answers
    auto schnitt = [&] {
        Bild* b = Fastgfx_Cut(pfad.c_str(), x++, 0, 2, 2, 16);
        // The first pixel stands for the whole sheet, since a sheet has one colour: 0x1111 is
        // reported as "4369", a failed cut as "-".
        const std::string farbe = b ? std::to_string(Lese_U16(b->Map->Pixel)) : "-";
        Free_Bild(b);
        return farbe;
    };
    const Schnitt_Serie serie;
    Dateiaenderungen_Pruefen({pfad, blatt(0x1111), blatt(0x2222), std::to_string(0x1111), std::to_string(0x2222), "-", schnitt});
}

TEST_F(All_Datei_Test, CutListThatDoesNotFitIsReadAsFree)
{
    Allfcut_Tabelle[0] = {"buttons", "bu0", {0, 0}, 1, 2, 3, 4};
    // Entry 0 gets the key that belongs to its name and so is wholly valid. The two copies made
    // from it are then spoilt in one field each, so each can be dropped for one reason only.
    Make_Mem_Key("buttons", &Allfcut_Tabelle[0].key[0], &Allfcut_Tabelle[0].key[1]);
    Allfcut_Tabelle[1] = Allfcut_Tabelle[0];
    std::strcpy(Allfcut_Tabelle[1].name, "..\\x");  // not the entry's own cut file
    Allfcut_Tabelle[2] = Allfcut_Tabelle[0];
    std::strcpy(Allfcut_Tabelle[2].name, "bu2");
    Allfcut_Tabelle[2].key[0] ^= 1;  // a key that is not the stem's
    Save_Allfcut();
    std::string liste = dir.lese("fastgfx/allfcut.lst");
    Allfcut_Reset();
    Load_Allfcut();
    EXPECT_STREQ(Allfcut_Tabelle[0].name, "bu0");
    EXPECT_EQ(Allfcut_Tabelle[1].stamm[0], 0);
    EXPECT_EQ(Allfcut_Tabelle[2].stamm[0], 0);

    // a list cut short keeps the entries it holds whole
    dir.schreibe("fastgfx/allfcut.lst", liste.substr(0, ALLFCUT_SATZ + 10));
    // The file now holds the first record whole and ten bytes of the second, which must not become
    // an entry.
    Allfcut_Reset();
    Load_Allfcut();
    EXPECT_STREQ(Allfcut_Tabelle[0].name, "bu0");
    EXPECT_EQ(Allfcut_Tabelle[1].stamm[0], 0);
}

TEST_F(All_Datei_Test, FullCutTableStillLoadsTheRectangle)
{
    // Every entry is taken by another sheet, so the request below finds neither its own rectangle
    // nor a free place. The piece must come all the same, with the overflow told in the trace.
    for (int i = 0; i < ALLFCUT_ANZAHL; i++) {
        Allfcut_Eintrag& e = Allfcut_Tabelle[i];
        std::strcpy(e.stamm, "voll");
        std::snprintf(e.name, sizeof e.name, "vo%d", i);
        e.w = e.h = i + 1;
    }
    std::string pfad = Grafik("neu.all", All_Datei(p16, p15, nullptr, All_Form::ROH));
    Bild* b = Load_All_Cut(pfad.c_str(), nullptr, 16, 1, 1, 5, 5);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Map->Br, 5);
    // The literal is split because b and e are hex digits: written in one piece, the escape would
    // run on into the word.
    EXPECT_NE(Protokoll_Text().find("\x9A" "berlauf!!"), std::string::npos);
    Free_Bild(b);
}

TEST_F(All_Datei_Test, SaveAllWritesRawChunksAndDropsTheCachedPicture)
{
    std::string pfad = Make_Path("save.all", DIR_GRAFIK);
    EXPECT_EQ(Save_All(pfad.c_str(), p16, p15, p8), 1);
    Bild* b = Load_All(pfad.c_str(), nullptr, 16, 1);
    EXPECT_TRUE(Gleiche_Pixel(b, p16));
    Free_Bild(b);
    // This has to hold for the next check to mean anything: without a kept picture the reload
    // could not show an outdated one.
    ASSERT_NE(Mem_Liste_Status.kopf, nullptr) << "the load was cached";

    Bild* anders = Muster_Bild(37, 21, 16, 5);
    EXPECT_EQ(Save_All(pfad.c_str(), anders, nullptr, nullptr), 1);
    b = Load_All(pfad.c_str(), nullptr, 16, 1);
    EXPECT_TRUE(Gleiche_Pixel(b, anders)) << "never the picture from before the write";
    Free_Bild(b);
    uint8_t palette[768];
    // Saving replaces the file as a whole. The 8-bit chunk of the first save is gone, since the
    // second one gave no picture for it.
    EXPECT_EQ(Load_All(pfad.c_str(), palette, 8, 1), nullptr);

    Bild* klein = Muster_Bild(5, 5, 15);
    // Nothing is written that the format cannot hold: one size for all chunks, and at least one
    // picture.
    EXPECT_EQ(Save_All(pfad.c_str(), p16, klein, nullptr), 0) << "pictures of different sizes";
    EXPECT_EQ(Save_All(pfad.c_str(), nullptr, nullptr, nullptr), 0);
    Free_Bild(anders);
    Free_Bild(klein);
}

}  // namespace
