/*
 * Checks a store that keeps pictures for as long as their origin, that is the file, the depth and
 * a number, stays the same. A caller first asks Pruefen, which drops what no longer fits, then
 * Holen, and gives a newly made picture to the store with Halten. The tests count real file reads
 * and watch the memory log to see that pictures are reused, replaced and freed exactly when they
 * should be.
 */
#include "gfx/bild_vorrat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "support/datei_aenderungen.h"
#include "support/verzeichnis.h"
#include "system/speicher.h"

namespace {

// PFAD and DATEI name the same file, once as the program sees it and once below the temporary
// directory.
constexpr const char* PFAD = "C:\\ELFM\\GRAFIK\\TAFEL.ALL";
constexpr const char* DATEI = "grafik/tafel.all";

class Bild_Vorrat_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        dir.schreibe(DATEI, "A-file");
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        // The baseline for TearDown, taken once the game directory is open so that only what a
        // test itself allocates counts.
        belegt = Mem_Log.Belegt;
    }
    void TearDown() override
    {
        vorrat.Vergessen();
        EXPECT_EQ(Mem_Log.Belegt, belegt) << "a forgotten store holds nothing";
        Alles_Zuruecksetzen();
    }

    // What a maker does with the store: the kept picture while the file
    // stands as it did, else a fresh read of it (its first byte as the pixel).
    Bild* Bild_Holen(int tiefe, int32_t nummer = -1)
    {
        // This has to come before Holen: it compares the origin and throws out a picture that no
        // longer fits.
        vorrat.Pruefen(PFAD, tiefe, nummer);
        if (Bild* b = vorrat.Holen(0)) return b;
        lesungen++;
        Bild* b = Alloc_Bild(1, 1, tiefe);
        if (FILE* f = Dos_fopen(PFAD, "rb")) {
            b->Map->Pixel[0] = uint8_t(std::fgetc(f));
            std::fclose(f);
        }
        // From here on the store owns the picture. The caller only borrows the returned pointer
        // and must not free it.
        vorrat.Halten(0, b);
        return b;
    }

    Temp_Verzeichnis dir;
    Bild_Vorrat vorrat;
    int lesungen = 0;
    int32_t belegt = 0;
};

TEST_F(Bild_Vorrat_Test, APictureIsKeptWhileWhatMadeItIsTheSame)
{
    struct Schritt {
        const char* was;
        std::function<void()> tun;
        int tiefe;
        int32_t nummer;
        bool frisch;  // read anew
    };
    const Schritt schritte[] = {
        {"the first look", [] {}, 16, -1, true},
        {"the same file", [] {}, 16, -1, false},
        {"another depth", [] {}, 15, -1, true},
        {"the first depth again: only the last is kept", [] {}, 16, -1, true},
        {"another number", [] {}, 16, 7, true},
        {"the same number", [] {}, 16, 7, false},
        {"forgotten", [&] { vorrat.Vergessen(); }, 16, 7, true},
        {"kept again", [] {}, 16, 7, false},
    };
    // While this object lives, files count as written long ago, so the store may keep what was
    // read from the file that SetUp has only just written.
    const Alte_Dateien alte;
    Bild* vorher = nullptr;
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        s.tun();
        const int gelesen = lesungen;
        Bild* b = Bild_Holen(s.tiefe, s.nummer);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(lesungen - gelesen, s.frisch ? 1 : 0);
        if (!s.frisch) {
            // Comparing pointers shows that nothing was rebuilt; an equal copy would not do.
            EXPECT_EQ(b, vorher) << "the very picture kept";
        }
        EXPECT_EQ(b->Map->Tiefe, s.tiefe);
        EXPECT_EQ(b->Map->Pixel[0], 'A');
        vorher = b;
    }
}

TEST_F(Bild_Vorrat_Test, APictureOfAChangedFileIsMadeAnew)
{
    // The probe returns the first byte as a decimal number, 65 for A and 66 for B. If the file
    // cannot be opened, the pixel keeps the 0 it was allocated with.
    Dateiaenderungen_Pruefen({PFAD, "A-file", "B-file", std::to_string('A'), std::to_string('B'), "0",
                              [this] { return std::to_string(Bild_Holen(16)->Map->Pixel[0]); }});
}

// The whole reset gives the memory back before the owners of stores forget
// them: a store never frees a block twice, nor one handed out again since.
TEST_F(Bild_Vorrat_Test, AfterTheMemoryLogsResetTheStoreHoldsNothing)
{
    const Alte_Dateien alte;
    Bild* b = Bild_Holen(16);
    ASSERT_NE(b, nullptr);
    Speicher_Reset();
    // The reset changed the total, so the baseline for TearDown is taken again.
    belegt = Mem_Log.Belegt;
    // most likely the very block just given back
    Bild* neu = Alloc_Bild(1, 1, 16);
    ASSERT_NE(neu, nullptr);
    const int32_t mit_neuem = Mem_Log.Belegt;
    // The store must notice the reset by itself: its old pointer may now be the address of neu,
    // and freeing it would take away that picture.
    EXPECT_EQ(vorrat.Holen(0), nullptr);
    EXPECT_EQ(vorrat.Bytes(), 0u);
    vorrat.Vergessen();
    EXPECT_EQ(Mem_Log.Belegt, mit_neuem) << "another owner's block stays";
    EXPECT_EQ(vorrat.Pruefen(PFAD, 16), Bild_Vorrat::NEU) << "made anew";
    Free_Bild(neu);
}

TEST_F(Bild_Vorrat_Test, AMissingFileGivesNoHerkunftAndItsPicturesGoAtTheNextLook)
{
    Bild_Herkunft h;
    EXPECT_FALSE(Bild_Herkunft_Jetzt(h, "", 16));
    EXPECT_FALSE(Bild_Herkunft_Jetzt(h, "C:\\ELFM\\GRAFIK\\FEHLT.ALL", 16));
    EXPECT_FALSE(Bild_Herkunft_Jetzt(h, "C:\\ELFM\\GRAFIK", 16)) << "a folder";
    EXPECT_FALSE(vorrat.Passt(h));

    // Without a file there is no origin to compare. Pictures may still be held, but the next
    // Pruefen drops them, even for the same path.
    EXPECT_EQ(vorrat.Pruefen("C:\\ELFM\\GRAFIK\\FEHLT.ALL", 16), Bild_Vorrat::FLUECHTIG);
    vorrat.Halten(0, Alloc_Bild(4, 4, 16));
    EXPECT_GT(Mem_Log.Belegt, belegt) << "held for its drawing";
    EXPECT_EQ(vorrat.Pruefen("C:\\ELFM\\GRAFIK\\FEHLT.ALL", 16), Bild_Vorrat::FLUECHTIG);
    EXPECT_EQ(vorrat.Holen(0), nullptr);
    EXPECT_EQ(Mem_Log.Belegt, belegt) << "freed at the next look";
}

// A kept picture lent out (a crest strip while its office is open) and given
// back is found again by what it was made of, by any store of the same file.
TEST_F(Bild_Vorrat_Test, APictureTakenOutAndGivenBackIsFoundByWhatMadeIt)
{
    const Alte_Dateien alte;
    Bild_Vorrat stuecke(3);
    ASSERT_EQ(stuecke.Pruefen(PFAD, 16), Bild_Vorrat::NEU);
    for (int i = 0; i < 3; i++) stuecke.Halten(i, Alloc_Bild(2 + i, 2, 16));
    // Two rows of two-byte pixels at widths 2, 3 and 4 make 2 * 2 * 9 = 36 bytes.
    EXPECT_EQ(stuecke.Bytes(), size_t(2 * 2 * (2 + 3 + 4)));
    EXPECT_EQ(stuecke.Pruefen(PFAD, 16), Bild_Vorrat::GLEICH);
    // Nehmen hands over ownership along with the picture, so the Vergessen below frees only the
    // other two and b stays valid.
    Bild* b = stuecke.Nehmen(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(stuecke.Holen(1), nullptr);
    EXPECT_NE(stuecke.Holen(2), nullptr) << "the others stay";
    stuecke.Vergessen();

    Bild_Herkunft h;
    ASSERT_TRUE(Bild_Herkunft_Jetzt(h, PFAD, 16, 4));
    EXPECT_FALSE(vorrat.Passt(h));
    // The picture goes back together with its origin, here with the number 4, into a different
    // store. That store becomes its owner and needs no Pruefen beforehand.
    vorrat.Zuruecklegen(b, h);
    EXPECT_TRUE(vorrat.Passt(h));
    EXPECT_EQ(vorrat.Holen(0), b);
    EXPECT_EQ(vorrat.Pruefen(PFAD, 16, 4), Bild_Vorrat::GLEICH);
    EXPECT_EQ(vorrat.Holen(0), b);

    dir.schreibe(DATEI, "A-file, longer");
    Bild_Herkunft jetzt;
    ASSERT_TRUE(Bild_Herkunft_Jetzt(jetzt, PFAD, 16, 4));
    // The file grew from 6 to 14 bytes, so the origin taken now differs from the stored one. Passt
    // only compares; the picture itself stays until TearDown forgets it.
    EXPECT_FALSE(vorrat.Passt(jetzt)) << "the file changed";
}

}  // namespace
