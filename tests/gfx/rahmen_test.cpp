/*
 * Checks the frame, tint, shadow and soft-edge drawing pixel by pixel. Most tests paint a small
 * picture in one colour, run a drawing call on it and compare pixels just inside and just outside
 * the area it should touch. The later tests also work with files in the fixture's directory,
 * because the corner mask and the corner pieces come from there. The pieces sit in the global
 * Rahmen_Ecken: a sheet has to be in place before Load_Rahmen_Ecken cuts them, and
 * Free_Rahmen_Ecken clears them again at the end of the test.
 */
#include "gfx/rahmen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gfx/bild.h"
#include "system/all_datei.h"
#include "support/bild_test.h"
#include "support/datei_aenderungen.h"
#include "gfx/primitive.h"

using Rahmen_Test = Bild_Test;

// Each channel is scaled by itself and rounded down. Darkening 0xFFFF to 50 % takes red and blue
// from 31 to 15 and green from 63 to 31, which packs to 0x7BEF. With 15 bits green also has a
// maximum of 31, so white 0x7FFF becomes 0x3DEF.
TEST_F(Rahmen_Test, TintsWorkOnEachChannel)
{
    enum Art { TOENEN, ABDUNKELN, AUFHELLEN };
    struct Fall {
        const char* name;
        Art art;
        int tiefe;
        // farbe matters for TOENEN alone; the other two kinds scale the pixel's own channels, so
        // their rows pass 0.
        uint16_t pixel, farbe;
        int prozent;
        uint16_t ergebnis;
    } faelle[] = {
        {"darken white to half", ABDUNKELN, 16, 0xFFFF, 0, 50, 0x7BEF},
        {"darken 15-bit white to half", ABDUNKELN, 15, 0x7FFF, 0, 50, 0x3DEF},
        {"brighten green 40 by 100 % stops at 63", AUFHELLEN, 16, 40 << 5, 0, 100, 63 << 5},
        {"brighten red 10 by 50 %", AUFHELLEN, 16, 10 << 11, 0, 50, 15 << 11},
        {"brighten 15-bit green 20 by 100 % stops at 31", AUFHELLEN, 15, 20 << 5, 0, 100, 31 << 5},
        {"tint by 0 % leaves the pixel", TOENEN, 16, 0x1234, 0xF800, 0, 0x1234},
        {"tint by 100 % gives the colour", TOENEN, 16, 0x1234, 0xF800, 100, 0xF800},
        {"tint half way to white", TOENEN, 16, 0x0000, 0xFFFF, 50, 0x7BEF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The 2 x 1 rectangle at (1, 1) covers just (1, 1) and (2, 1), which leaves a neighbour to
        // the left and one above to show an overrun.
        Bild* b = Halten(Voll(4, 3, f.pixel, f.tiefe));
        switch (f.art) {
        case TOENEN: Bereich_Toenen(b, 1, 1, 2, 1, f.farbe, f.prozent); break;
        case ABDUNKELN: Bereich_Abdunkeln(b, 1, 1, 2, 1, f.prozent); break;
        case AUFHELLEN: Bereich_Aufhellen(b, 1, 1, 2, 1, f.prozent); break;
        }
        EXPECT_EQ(Px(b, 1, 1), f.ergebnis);
        EXPECT_EQ(Px(b, 2, 1), f.ergebnis);
        EXPECT_EQ(Px(b, 0, 1), f.pixel) << "left of the rectangle";
        EXPECT_EQ(Px(b, 1, 0), f.pixel) << "above the rectangle";
    }
}

TEST_F(Rahmen_Test, TintRectanglesAreCutOrLeftAlone)
{
    Bild* b = Halten(Voll(4, 3, 0xFFFF));
    // For darkening, the percentage is what remains, so 0 means black. Cutting this rectangle at
    // the left edge would blacken columns 0 and 1; the white pixel shows that a negative corner
    // drops the whole call instead.
    Bereich_Abdunkeln(b, -1, 0, 3, 3, 0);
    EXPECT_EQ(Px(b, 0, 0), 0xFFFF) << "a negative corner";
    // Only the far sides are cut: from (2, 1) the rectangle shrinks to columns 2 to 3 and rows 1
    // to 2, so (1, 2) stays white.
    Bereich_Abdunkeln(b, 2, 1, 100, 100, 0);
    EXPECT_EQ(Px(b, 3, 2), 0x0000) << "cut to the picture";
    EXPECT_EQ(Px(b, 1, 2), 0xFFFF);
    Bild* acht = Halten(Voll(4, 3, 0x00FF, 8));
    Bereich_Abdunkeln(acht, 0, 0, 4, 3, 0);
    EXPECT_EQ(acht->Map->Pixel[0], 0xFF) << "8-bit pictures are not changed";
    Fill_Rect(&Screen_Bild, 0, 0, 10, 10, 0xFFFF);
    // Three pixels from 2 on end at 4, so (4, 4) is the last one darkened and (5, 5) the first one
    // left alone.
    Bereich_Abdunkeln(&Screen_Bild, 2, 2, 3, 3, 50);
    EXPECT_EQ(Screen_Px(2, 2), 0x7BEF);
    EXPECT_EQ(Screen_Px(4, 4), 0x7BEF);
    EXPECT_EQ(Screen_Px(5, 5), 0xFFFF);
}

TEST_F(Rahmen_Test, FeatheredEdgesFadeOverFiveRings)
{
    Bild* ziel = Halten(Voll(30, 30, 0x0000));
    Bild* bild = Halten(Voll(12, 14, 0xFFFF));
    Weich_Einblenden(ziel, bild, 5, 5);
    // ring i at level 2, 5, 8, 11, 14 of white over black, inside white
    const uint16_t ring[6] = {Mix_Color_565(2, 0xFFFF, 0), Mix_Color_565(5, 0xFFFF, 0), 0x7BEF,
                              Mix_Color_565(11, 0xFFFF, 0), Mix_Color_565(14, 0xFFFF, 0), 0xFFFF};
    // Row 7 and column 6 of the 12 x 14 picture are at least five pixels from the edges not being
    // measured, so the ring seen depends on i alone.
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(Px(ziel, 5 + i, 5 + 7), ring[i]) << "ring " << i << " from the left";
        EXPECT_EQ(Px(ziel, 5 + 6, 5 + 13 - i), ring[i]) << "ring " << i << " from the bottom";
    }
    EXPECT_EQ(Px(ziel, 4, 12), 0x0000);
    EXPECT_EQ(Px(ziel, 5 + 12, 12), 0x0000);

    // The height of 40 would be ample, so the width of 11 alone stops the drawing. Column 5 is the
    // middle one, where a drawn picture would show full white.
    Bild* schmal = Halten(Voll(11, 40, 0xFFFF));
    Bild* leer = Halten(Voll(30, 50, 0x0000));
    Weich_Einblenden(leer, schmal, 0, 0);
    EXPECT_EQ(Px(leer, 5, 20), 0x0000) << "narrower than 12: nothing is drawn";
}

TEST_F(Rahmen_Test, ShadowDarkensUnderTheShape)
{
    Bild* form = Halten(Alloc_Bild(3, 1, 16));
    Setze(form, 1, 0, 0x1234);
    Bild* ziel = Halten(Voll(5, 2, 0xFFFF));
    // The shape comes first here and the target second. Its one set pixel, at 1, lands at 1 + 1 =
    // 2 in row 1. The shape's own colour does not show: the target is scaled to 50 %, and places
    // where the shape is 0 stay white.
    Schatten_Zeichnen(form, ziel, 1, 1, 50);
    EXPECT_EQ(Px(ziel, 1, 1), 0xFFFF);
    EXPECT_EQ(Px(ziel, 2, 1), Scale_Color(0xFFFF, 50));
    EXPECT_EQ(Px(ziel, 2, 0), 0xFFFF);
}

TEST_F(Rahmen_Test, SoftBorderAndWideCopy)
{
    Start_Flags = Start_Schalter{};
    Bild* quelle = Halten(Voll(40, 40, 0x0000));
    Bild* ziel = Halten(Voll(40, 40, 0x1111));
    Rahmen_Weich(quelle, 10, 10, 12, 12, ziel, 20, 20);
    EXPECT_EQ(Px(ziel, 25, 25), 0x0000) << "the inside is the source";
    EXPECT_EQ(Px(ziel, 15, 15), 0x1111) << "outside the grown rectangle";
    Bild* breit = Halten(Voll(40, 40, 0x1111));
    // The 2 x 2 area grows by four pixels on each side, so the copy covers 16 to 25 in both
    // directions. The checks take both end corners and the first pixel beyond each.
    Blit_Bild_Rand4(quelle, 10, 10, 2, 2, breit, 20, 20);
    EXPECT_EQ(Px(breit, 16, 16), 0x0000);
    EXPECT_EQ(Px(breit, 25, 25), 0x0000);
    EXPECT_EQ(Px(breit, 26, 26), 0x1111);
    EXPECT_EQ(Px(breit, 15, 15), 0x1111);
}

TEST(Bits, ExchangeOneBit)
{
    uint32_t a = 0x80000001u, b = 0x00000002u;
    Bit_Tauschen(&a, &b, 0);
    EXPECT_EQ(a, 0x80000000u);
    EXPECT_EQ(b, 0x00000003u);
    // The bit number wraps at 32: 63 - 32 = 31. Only a has that bit set, so it moves over to b.
    Bit_Tauschen(&a, &b, 63);  // bit 31
    EXPECT_EQ(a, 0x00000000u);
    EXPECT_EQ(b, 0x80000003u);
}

namespace {

using Rahmen_Datei_Test = Bild_Datei_Test;

// Row y of a frame drawn over a grey 40 x 30 picture: the pixels at x.
struct Rahmen_Fall {
    const char* name;
    int x, y;
    uint16_t tief, hoch;  // kind 0 and kind 1
};

}  // namespace

TEST_F(Rahmen_Datei_Test, FrameBandsFadeInAlongTheRim)
{
    constexpr uint16_t GRAU = 0x8410;
    const Rahmen_Fall faelle[] = {
        {"top edge: the first colour", 20, 0, 0x0001, 0xFFFF},
        {"left edge", 0, 15, 0x0001, 0xFFFF},
        {"bottom edge: the second colour", 20, 29, 0xFFFF, 0x0001},
        {"right edge", 39, 15, 0xFFFF, 0x0001},
        {"the middle shows the picture", 20, 15, GRAU, GRAU},
        {"outside the round corner", 0, 0, GRAU, GRAU},
    };
    for (int art = 0; art < 2; art++) {
        Bild* b = Halten(Voll(40, 30, GRAU));
        // Kind 0 is dark at the top and left and light at the bottom and right; kind 1 swaps the
        // two colours. The middle and the outermost corner pixel keep the grey in both.
        Rahmen_Zeichnen(b, 0, 0, 40, 30, art);
        for (const Rahmen_Fall& f : faelle) EXPECT_EQ(Px(b, f.x, f.y), art == 0 ? f.tief : f.hoch) << f.name << ", kind " << art;
    }
    Bild* klein = Halten(Voll(40, 30, GRAU));
    // Each call falls short in one dimension only, 19 wide and then 19 high, so either side below
    // the limit is enough to prevent drawing.
    Rahmen_Zeichnen(klein, 0, 0, 19, 30, 0);
    Rahmen_Zeichnen(klein, 0, 0, 40, 19, 0);
    EXPECT_EQ(Px(klein, 10, 0), GRAU) << "below 20 nothing is drawn";
}

// The corner mask is kept from frame to frame while its file stands; a file
// changed or taken away behind the game's back is read anew.
TEST_F(Rahmen_Datei_Test, AChangedCornerMaskFileIsReadAnew)
{
    constexpr uint16_t GRAU = 0x8410;
    const std::string inhalt = dir.lese("grafik/alpha51.img");
    ASSERT_EQ(inhalt.size(), 400u);
    // Every call draws on a fresh grey picture, so the top-edge pixel depends on the mask alone
    // and not on an earlier frame.
    auto oberer_rand = [&] {
        Bild* b = Halten(Voll(40, 30, GRAU));
        Rahmen_Zeichnen(b, 0, 0, 40, 30, 0);
        return std::to_string(Px(b, 20, 0));
    };
    // an empty mask lets nothing through, and without a file the mask is clear
    Dateiaenderungen_Pruefen({Make_Path("alpha51.img", DIR_GRAFIK), inhalt, std::string(400, '\0'),
                              std::to_string(0x0001), std::to_string(GRAU), std::to_string(GRAU), oberer_rand});
    Free_Rahmen_Ecken();
}

TEST_F(Rahmen_Datei_Test, CornerPiecesComeFromTheButtonSheet)
{
    // a sheet whose pieces are red (sunken bottom left) and blue (sunken top
    // right), each with a black pixel
    Bild* sheet = Halten(Voll(240, 160, 0x1111));
    Fill_Rect(sheet, 216, 112, 8, 8, 0xF800);
    Fill_Rect(sheet, 228, 100, 8, 8, 0x001F);
    Setze(sheet, 218, 117, 0);
    std::filesystem::create_directories(dir.datei("fastgfx"));
    ASSERT_EQ(Save_All(Make_Path("buttons.all", DIR_GRAFIK), sheet, nullptr, nullptr), 1);
    Load_Rahmen_Ecken();
    ASSERT_NE(Rahmen_Ecken[ECKE_TIEF_UNTEN], nullptr);
    ASSERT_NE(Rahmen_Ecken[ECKE_HOCH_OBEN], nullptr);
    Bild* b = Halten(Voll(40, 30, 0x8410));
    // The bottom-left piece starts at (0, 30 - 8) = (0, 22). The black pixel at (218, 117) is (2,
    // 5) within its piece and so appears at (2, 27).
    Rahmen_Zeichnen(b, 0, 0, 40, 30, 0);
    EXPECT_EQ(Px(b, 4, 26), 0xF800) << "the bottom-left piece";
    EXPECT_EQ(Px(b, 2, 27), 0x0001) << "its black pixel made 1";
    EXPECT_EQ(Px(b, 36, 3), 0x001F) << "the top-right piece";
    Free_Rahmen_Ecken();
    EXPECT_EQ(Rahmen_Ecken[ECKE_TIEF_UNTEN], nullptr);
}

TEST_F(Rahmen_Datei_Test, TheGeneratedSheetHoldsTheFourCornerPieces)
{
    std::filesystem::copy_file(std::string(ELF_GAMEDIR) + "/grafik/buttons.all", dir.datei("grafik/buttons.all"));
    std::filesystem::create_directories(dir.datei("fastgfx"));
    Load_Rahmen_Ecken();
    // sunken: dark above the diagonal, light below; raised the other way round
    const struct {
        int ecke;
        uint16_t oben_links, unten_rechts;
    } faelle[] = {{ECKE_TIEF_UNTEN, 0x0001, 0xFFFF},
                  {ECKE_TIEF_OBEN, 0x0001, 0xFFFF},
                  {ECKE_HOCH_UNTEN, 0xFFFF, 0x0001},
                  {ECKE_HOCH_OBEN, 0xFFFF, 0x0001}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ecke);
        Bild* e = Rahmen_Ecken[f.ecke];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Map->Br, RAHMEN_ECKE);
        // (0, 0) and (7, 7) lie on opposite sides of the diagonal from bottom left to top right,
        // so the pair tells a sunken piece from a raised one.
        EXPECT_EQ(Px(e, 0, 0), f.oben_links);
        EXPECT_EQ(Px(e, 7, 7), f.unten_rechts);
    }
    Free_Rahmen_Ecken();
}
