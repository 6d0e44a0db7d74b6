/*
 * Checks a player's stored view, shadow, kit colours and name label by writing the global
 * Spieler_3D and Stadion_3D records, calling the scene functions and reading the globals or a
 * pixel table back. The shadow and kit tests build the 3-D world with Init_3D first and stop if
 * that fails; the kit test also needs an accepted stadium record, which supplies the lawn colour.
 * The view and label tests run without a built world.
 */
#include "scene3d/spieler_3d.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene3d/aufbau_3d.h"
#include "scene3d/stadion_teile.h"
#include "welt_3d_umgebung.h"

namespace {

class Spieler_3D_Test : public Welt_3D_Umgebung {};

TEST_F(Spieler_3D_Test, TheViewSectorPicksStoredViewsAndMirrors)
{
    struct Fall {
        int aktion, richtung, sektor;
        int sicht, gespiegelt, aktion_danach;
    };
    // Below action 11, sectors 5 to 7 reuse view 8 - sector, mirrored: 5 becomes 3.
    const Fall faelle[] = {
        {0, 0, 5, 3, 1, 0}, {1, 0, 6, 2, 1, 1}, {10, 0, 7, 1, 1, 10},   // sectors 5-7 below action 11
        {3, 0, 4, 4, 0, 3}, {3, 2, 12, 2, 1, 3},                        // 12 + 2 = 14 -> 6 -> mirrored 2
        {11, 0, 6, 6, 0, 11},                                            // eight views of its own
        {12, 1, 6, 1, 1, 11}, {12, 0, 9, 7, 1, 11},                     // 8 - (1 + 6); 8 - 9 + 8
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "action " << f.aktion << " direction " << f.richtung << " sector " << f.sektor);
        // The call can rewrite aktion (12 comes back as 11), so both fields are set afresh for
        // each row; otherwise the second row with 12 would run as 11.
        Spieler_3D[4].aktion = f.aktion;
        Spieler_3D[4].richtung = f.richtung;
        Set_Spieler_Richtung_Schatten(nullptr, 4, f.sektor);
        EXPECT_EQ(Spieler_3D[4].sicht, f.sicht);
        EXPECT_EQ(Spieler_3D[4].gespiegelt, f.gespiegelt);
        EXPECT_EQ(Spieler_3D[4].aktion, f.aktion_danach);
    }
}

TEST_F(Spieler_3D_Test, AShadowIsLongerAndLighterFarFromItsFloodlight)
{
    Init_3D(wurzel.c_str());
    ASSERT_TRUE(Welt_3D.Gebaut);
    struct Fall { double x, z; };
    // Floodlight 0 stands at (-85, 30, 69).
    const Fall faelle[] = {{-84.9, 68.9}, {-80, 60}, {0, 0}, {52, -34}, {500, -300}};
    // The points lie ever farther from the light, about 0.14, 10, 110, 171 and 692 m, so ka may
    // not fall from one to the next.
    br_ufraction vorher = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.z);
        // Scalars are 16.16 fixed point: -80 m goes in as -5242880.
        Set_Spieler_Position(7, {{static_cast<br_scalar>(f.x * 65536), 0, static_cast<br_scalar>(f.z * 65536)}}, 0);
        Set_Spieler_Richtung_Schatten(nullptr, 7, 4);
        const br_ufraction ka = Spieler_3D[7].schatten_material[0]->ka;
        EXPECT_GE(ka, 0x07AE);
        EXPECT_LE(ka, 0x70A3);
        EXPECT_GE(ka, vorher);
        vorher = ka;
        // The shadow lies on the lawn and points away from the light.
        const br_matrix34& m = Spieler_3D[7].schatten[0]->t.mat;
        EXPECT_NEAR(m.m[1][1], 0, 0x400) << "no height along its length";
        // Only points past x = -80 are tested for direction: from the light to (0, 0) is +85 in x
        // and -69 in z, hence the two signs.
        if (f.x > -80) {
            EXPECT_GT(m.m[1][0], 0) << "away from the light in x";
            EXPECT_LT(m.m[1][2], 0) << "and in z";
        }
        EXPECT_EQ(m.m[3][1], 0x1999) << "raised 0.1 m over the lawn";
    }
}

TEST_F(Spieler_3D_Test, KitTablesRampThePaletteAndTheLawnMarkerGivesLawnShades)
{
    Init_3D(wurzel.c_str());
    ASSERT_TRUE(Welt_3D.Gebaut);
    Stadion_Aussehen_Satz s = Vorgabe_Stadion();
    ASSERT_EQ(Set_Stadion_Texturen(&s), 0);
    auto t = Pixelmap_Allocate(BR_PMT_RGB_555, 256, 64);
    Make_Trikot_Shadetable(t.get(), 0xFF0000, 0x00FF00, 0x0000FF);
    // The shirt ramp ends in pure red, plain at level 48; level 63 is nearly white.
    EXPECT_EQ(Pixelmap_Pixel(t.get(), 95, 48), 0x1Fu << 10);
    EXPECT_EQ(Pixelmap_Pixel(t.get(), 159, 48), 0x1Fu << 5);
    EXPECT_EQ(Pixelmap_Pixel(t.get(), 255, 48), 0x1Fu);
    EXPECT_EQ(Pixelmap_Pixel(t.get(), 95, 0), 0u);
    EXPECT_EQ(Pixelmap_Pixel(t.get(), 95, 63), 0x7FBDu);   // (255, 239, 239)
    // Up to level 48 a channel scales by level / 48, here 128 * 24 / 48 = 64; above it moves
    // toward 255 in sixteenths, 255 * 8 / 16 = 127.
    EXPECT_EQ(Calc_Schattierung(0x808080, 24), 0x404040u);
    EXPECT_EQ(Calc_Schattierung(0x000000, 56), 0x7F7F7Fu);

    Make_Trikot_Shadetable(t.get(), RASEN_MARKE, RASEN_MARKE, RASEN_MARKE);
    const br_colour rasen = Stadion_3D.Rasen_Farbe;   // lawn 8: (90, 110, 5)
    ASSERT_EQ(rasen, 0x5A6E05u);
    // With the marker as all three colours, entries from each of the three ramps must hold the
    // lawn at level 48, packed as 0x2DA0.
    for (int p : {0, 1, 40, 100, 170, 255}) {
        const uint32_t c = Pixelmap_Pixel(t.get(), p, 48);
        EXPECT_EQ(c, (0x5Au & 0xF8) << 7 | (0x6Eu & 0xF8) << 2 | 0x05u >> 3) << "entry " << p;
    }
}

TEST_F(Spieler_3D_Test, LabelsWriteUmlautsOutAndStopAtThirtySevenCharacters)
{
    struct Fall { const char* text; const char* erwartet; };
    // The limit is tested before a piece is added: 36 letters and an umlaut still become 38
    // characters, while plain letters stop at 37. One literal is split before its e because the
    // hex escape would swallow that letter.
    const Fall faelle[] = {
        {"M\x81ller", "Mueller"},
        {"J\xF6rg Stra\xDF" "e", "Joerg Strasse"},   // ISO-8859-1
        {"\x8E\x99\x9A", "AeOeUe"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJK"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ\x84XYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJae"},
    };
    for (const Fall& f : faelle) {
        char aus[48];
        Label_Umschreiben(f.text, aus, sizeof aus);
        EXPECT_STREQ(aus, f.erwartet);
    }
}

}  // namespace
