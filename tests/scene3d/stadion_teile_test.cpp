/*
 * Checks how a stadium record is validated, turned into texture names, flags and colours, and
 * brought into the scene. Set_Stadion_Texturen takes the record, leaves its verdict in
 * Ergebnis_Text and fills the global Stadion_3D; Add_Stadion_Teile then hangs the parts in the
 * world and Load_Stadion_Texturen fills the materials. The tests that touch actors, materials or
 * pixel buffers run Init_3D first and stop if the world was not built.
 */
#include "scene3d/stadion_teile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene3d/aufbau_3d.h"
#include "welt_3d_umgebung.h"

namespace {

class Stadion_Teile_Test : public Welt_3D_Umgebung {};

TEST_F(Stadion_Teile_Test, TheFirstBadFieldIsNamedWithItsValue)
{
    struct Fall {
        const char* name;
        void (*aendern)(Stadion_Aussehen_Satz& s);
        const char* meldung;   // code page 437
    };
    // Each row after the first alters a valid record. The row with lawn and crowd both wrong
    // expects the lawn's message, which pins the order of the checks, and the snow row shows that
    // a lawn of 0 is refused although snow would replace its texture.
    const Fall faelle[] = {
        {"all good", [](Stadion_Aussehen_Satz&) {}, "AOK"},
        {"board 5 empty", [](Stadion_Aussehen_Satz& s) { s.Bandenwerbung[5] = 0; }, "Wert f\x81r Bandenwerbung[5] ung\x81ltig (0)"},
        {"board 13 too high", [](Stadion_Aussehen_Satz& s) { s.Bandenwerbung[13] = 12; }, "Wert f\x81r Bandenwerbung[13] ung\x81ltig (12)"},
        {"lawn before crowd", [](Stadion_Aussehen_Satz& s) { s.Rasenzustand = 9, s.Zuschauer_Var1 = 0; },
         "Wert f\x81r Rasenzustand ung\x81ltig (9)"},
        {"snow needs a valid lawn too", [](Stadion_Aussehen_Satz& s) { s.Rasenzustand = 0, s.Schnee = 1; },
         "Wert f\x81r Rasenzustand ung\x81ltig (0)"},
        {"roof underside with an upper tier", [](Stadion_Aussehen_Satz& s) { s.Dach_Innenflaechen = 5; },
         "Wert f\x81r Dach_Innenflaechen ung\x81ltig (5)"},
        {"no upper tier passes any roof value",
         [](Stadion_Aussehen_Satz& s) {
             // With every upper tier cleared the roof and Trib2 fields go unchecked: zeros and 77
             // pass here, though a roof underside of 5 fails while the tiers stand.
             std::memset(s.Tribuene_Oben, 0, sizeof s.Tribuene_Oben);
             s.Dach_Innenflaechen = s.Dach_Reeling = s.Dach_Mittelflaeche = 0;
             s.Zuschauer_Var1_Trib2 = s.Zuschauer_Var2_Trib2 = 77;
         },
         "AOK"},
        {"seating", [](Stadion_Aussehen_Satz& s) { s.Bestuhl_Var2 = 9; }, "Wert f\x81r Bestuhl_Var2 ung\x81ltig (9)"},
        {"railing", [](Stadion_Aussehen_Satz& s) { s.Gelaender = 0; }, "Wert f\x81r Gelaender ung\x81ltig (0)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Stadion_Aussehen_Satz s = Vorgabe_Stadion();
        f.aendern(s);
        // std::string compares the characters; == on two char pointers would compare addresses.
        EXPECT_EQ(Set_Stadion_Texturen(&s), std::string(f.meldung) == "AOK" ? 0 : 1);
        EXPECT_STREQ(s.Ergebnis_Text, f.meldung);
    }
}

TEST_F(Stadion_Teile_Test, TheRecordBecomesTexturesPartsAndKitColours)
{
    Stadion_Aussehen_Satz s = Vorgabe_Stadion();
    s.Tribuene_Oben[2] = 0;
    s.Bestuhlt[4] = 1;
    s.Hallendach = 1;
    s.Bandenwerbung[3] = 11;
    ASSERT_EQ(Set_Stadion_Texturen(&s), 0);
    // A reference to the live global, not a copy: after the second call below it would show that
    // call's values, so the checks on it belong before.
    const Stadion_3D_Satz& t = Stadion_3D;
    EXPECT_STREQ(t.Rasen, "RASEN06.15");
    EXPECT_EQ(t.Rasen_Farbe, 0x5A6E05u);
    EXPECT_STREQ(t.Tribuene[TRIB_A1], "TRIB01C.15");
    EXPECT_STREQ(t.Tribuene[TRIB_A2], "TRIB07C.15");
    EXPECT_STREQ(t.Tribuene[TRIB_B2], "TRIB07B.15");
    EXPECT_STREQ(t.Dach, "DACH02.15");
    EXPECT_STREQ(t.Reling, "RELING02.15");
    EXPECT_STREQ(t.Top, "TOP01.15");
    EXPECT_STREQ(t.Wand, "WAND03.15");
    EXPECT_STREQ(t.Mauer, "MAUER04.15");
    EXPECT_STREQ(t.Werbung[0], "WERB00.15");
    // Board value 11 passes while 12 is refused, and its texture has a name outside the numbered
    // WERB series.
    EXPECT_STREQ(t.Werbung[3], "KLAUMARK.15");
    EXPECT_EQ(t.Trikot[1][0], 0xFFFF00u);
    EXPECT_EQ(t.Trikot[2][2], 0x5A00A0u);
    EXPECT_EQ(t.Teil_Anhaengen[TEIL_TRIB_B][2], 0);
    EXPECT_EQ(t.Teil_Anhaengen[TEIL_RELING][3], 1);
    EXPECT_EQ(t.Teil_Anhaengen[TEIL_DACH_A][4], 1);
    EXPECT_EQ(t.Teil_Anhaengen[TEIL_DACH_B][4], 0);
    // Oberrang stays set although block 2 lost its upper tier: one missing block does not clear
    // it.
    EXPECT_TRUE(t.Hallendach_Anhaengen && t.Laden_Dach3 && t.Laden_Dach1 && !t.Laden_Dach2 && t.Oberrang);

    s.Schnee = 1;
    ASSERT_EQ(Set_Stadion_Texturen(&s), 0);
    EXPECT_STREQ(Stadion_3D.Rasen, "RASEN09.15") << "snow overrides a valid lawn";
    EXPECT_TRUE(Stadion_3D.Schnee);
}

TEST_F(Stadion_Teile_Test, TheLowestDetailLoadsStandsBallAndKitsOnly)
{
    Optionen(0, 2, true, 8);
    Init_3D(wurzel.c_str());
    ASSERT_TRUE(Welt_3D.Gebaut);
    Stadion_Aussehen_Satz s = Vorgabe_Stadion();
    ASSERT_EQ(Set_Stadion_Texturen(&s), 0);
    EXPECT_STREQ(Stadion_3D.Rasen, "[NONE]");
    EXPECT_STREQ(Stadion_3D.Werbung[7], "[NONE]");
    EXPECT_STREQ(Stadion_3D.Tribuene[TRIB_A1], "TRIB01C.15");
    Add_Stadion_Teile();
    Load_Stadion_Texturen();
    // Material names count from 1 and the arrays from 0: WERBUNG8 belongs to Werbung[7], whose
    // name [NONE] leaves it with a colour and no map.
    const br_material* board = Material_Find("WERBUNG8");
    EXPECT_FALSE(board->colour_map);
    EXPECT_EQ(board->colour, 0xA0A0A0u) << "plain grey boards";
    EXPECT_FALSE(Material_Find("RASEN")->colour_map);
    EXPECT_TRUE(Material_Find("TRIBA03")->colour_map);
    EXPECT_TRUE(Material_Find("BALL")->colour_map);
    EXPECT_NE(Pixelmap_Pixel(Stadion_3D.TribA[1].bild, 5, 5), 0u) << "the stand texture was loaded";
}

TEST_F(Stadion_Teile_Test, PartsHangWhileTheSceneRunsAndTexturesReachTheirMaterials)
{
    Init_3D(wurzel.c_str());
    ASSERT_TRUE(Welt_3D.Gebaut);
    Stadion_Aussehen_Satz s = Vorgabe_Stadion();
    // Dach[1] is the second block: without its roof TRIBA02 shows TribA[0], while TRIBA01 keeps
    // TribA[1]. Clearing Tribuene_Oben[6] likewise keeps tribB07 out of the tree.
    s.Dach[1] = 0;
    s.Tribuene_Oben[6] = 0;
    ASSERT_EQ(Set_Stadion_Texturen(&s), 0);
    Add_Stadion_Teile();
    Load_Stadion_Texturen();
    br_actor* welt = Welt_3D.Welt.get();
    EXPECT_TRUE(Actor_Find_By_Path(welt, "tribB01"));
    EXPECT_FALSE(Actor_Find_By_Path(welt, "tribB07"));
    EXPECT_FALSE(Actor_Find_By_Path(welt, "dachA01"));
    EXPECT_FALSE(Actor_Find_By_Path(welt, "hallendach"));
    // Roofed blocks show the second stand variant, the others the first.
    EXPECT_EQ(Material_Find("TRIBA01")->colour_map, Stadion_3D.TribA[1].bild);
    EXPECT_EQ(Material_Find("TRIBA02")->colour_map, Stadion_3D.TribA[0].bild);
    EXPECT_EQ(Material_Find("WERBUNG14")->colour_map, Stadion_3D.Banden[13].bild);
    // The shade table changes from 2 to 3 between PLAYER11 and PLAYER12, so this pair pins the
    // border.
    EXPECT_EQ(Material_Find("PLAYER11")->index_shade, Stadion_3D.Trikot_Tabellen[2]);
    EXPECT_EQ(Material_Find("PLAYER12")->index_shade, Stadion_3D.Trikot_Tabellen[3]);
    EXPECT_EQ(Spieler_3D[3].schatten_material[0]->index_shade, Stadion_3D.Schatten_Tabelle);
    EXPECT_EQ(Material_Find("WHITE")->colour, 0xF0DCD2u);
    Remove_Stadion_Teile();
    EXPECT_FALSE(Actor_Find_By_Path(welt, "tribB01"));
    // Removal takes tribB01 out of the tree without losing it: its slot's frei is set afterwards.
    EXPECT_TRUE(Stadion_3D.Teile[TEIL_TRIB_B][0].frei);
}

TEST_F(Stadion_Teile_Test, ATextureOfTheWrongSizeLeavesTheBufferAlone)
{
    Init_3D(wurzel.c_str());
    ASSERT_TRUE(Welt_3D.Gebaut);
    Textur_Puffer& p = Stadion_3D.Dach2;   // 128 x 48
    // A known value in every pixel makes a write visible; the last pixel, (127, 47), then tells a
    // refused load from one that filled the buffer.
    Pixelmap_Fill(p.bild, 0x1234);
    Load_Textur_Puffer(&p, "WAND01.15");   // 128 x 64
    EXPECT_EQ(Pixelmap_Pixel(p.bild, 127, 47), 0x1234u);
    Load_Textur_Puffer(&p, "RELING01.15");
    EXPECT_NE(Pixelmap_Pixel(p.bild, 127, 47), 0x1234u);
    Load_Textur_Puffer(&p, "[NONE]");
    Load_Textur_Puffer(&p, "FEHLT.15");
}

TEST_F(Stadion_Teile_Test, TheFindHooksLoadOnlyBelowTheDataRoot)
{
    Init_3D(wurzel.c_str());
    ASSERT_TRUE(Welt_3D.Gebaut);
    EXPECT_FALSE(Find_Textur_Hook("[NONE]x"));
    br_pixelmap* t = Map_Find("TOP02.15");
    ASSERT_TRUE(t) << "an unknown texture is loaded on demand";
    EXPECT_EQ(Map_Find("TOP02.15"), t) << "and registered under its name";
    // This name climbs out of the data root, so the hook has to return null; the last check shows
    // that backslashes as such are accepted.
    EXPECT_FALSE(Find_Shadetable_Hook("..\\..\\etc\\passwd"));
    EXPECT_FALSE(Table_Find("player\\gibtsnicht"));
    EXPECT_TRUE(Find_Shadetable_Hook("player\\player.pal")) << "a file below the root's 3-D folder";
}

}  // namespace
