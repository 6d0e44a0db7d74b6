/*
 * Checks how a panel reaches the screen, from the choice of mode to the finished pixels. The first
 * test feeds option switches, page flag and 486 flag to Get_Panel_Modus, and the second covers the
 * band list and its bounds. The fixture's tests then run SchowTabelle with those same globals set
 * and compare target picture and video memory with a two-coloured panel. The switches, flags and
 * band list are global state, so each test sets or resets what it depends on before the call.
 */
#include "app/zuruecksetzen.h"
#include "gfx/bild.h"
#include "system/einstellungen.h"
#include "support/maus_test.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/panel_effekt.h"
#include "gfx/primitive.h"

namespace {

TEST(Get_Panel_Modus, TheOptionSwitchesChooseTheMode)
{
    // Read together, the rows give the order of the rules: animieren 1 with einblenden 0 turns a
    // roll-in into a cross-fade, animieren 0 turns a cross-fade into a roll-in, and a roll-in
    // without the page flag becomes a plain copy. With schnell at 0 or modus_486 at 1 the result
    // is PANEL_DIREKT whatever the other switches chose.
    struct Fall {
        uint8_t einblenden, animieren, schnell, seitenflag, modus_486;
        int verlangt, modus;
    } faelle[] = {
        {1, 1, 0, 0, 0, PANEL_BLENDEN, PANEL_DIREKT},  // the values at program load
        {1, 1, 1, 0, 0, PANEL_BLENDEN, PANEL_BLENDEN},
        {0, 1, 1, 0, 0, PANEL_ROLLEN, PANEL_BLENDEN},
        {1, 0, 1, 1, 0, PANEL_BLENDEN, PANEL_ROLLEN},
        {1, 0, 1, 0, 0, PANEL_BLENDEN, PANEL_DIREKT},  // no roll-in without the page flag
        {0, 1, 0, 0, 0, PANEL_BLENDEN, PANEL_DIREKT},  // "schnelle Tabellen" is applied last
        {0, 0, 1, 1, 0, PANEL_BLENDEN, PANEL_ROLLEN},
        {0, 0, 1, 1, 0, PANEL_DIREKT, PANEL_DIREKT},   // a plain copy asked for stays plain
        {0, 1, 1, 1, 1, PANEL_BLENDEN, PANEL_DIREKT},  // "486"
    };
    for (const Fall& f : faelle) {
        // The resets come before the assignments, which they would otherwise undo, and keep one
        // row's settings out of the next.
        Optionen_Reset();
        Start_Reset();
        Optionen_Schalter[OPTION_TABELLEN_EINBLENDEN] = f.einblenden;
        Optionen_Schalter[OPTION_TABELLEN_ANIMIEREN] = f.animieren;
        Optionen_Schalter[OPTION_SCHNELLE_TABELLEN] = f.schnell;
        Effekt_Seitenflag = f.seitenflag;
        Start_Flags.Modus_486 = f.modus_486;
        EXPECT_EQ(Get_Panel_Modus(f.verlangt), f.modus) << int(f.einblenden) << int(f.animieren) << int(f.schnell)
                                                         << int(f.seitenflag) << int(f.modus_486) << " " << f.verlangt;
    }
    // The last row leaves the 486 flag and the page flag set; they are global and would change the
    // mode in later tests.
    Optionen_Reset();
    Start_Reset();
    Panel_Effekt_Reset();
}

TEST(Effekt_Rechtecke, AThirtyFirstBandIsIgnoredAndTheBoundsSkipNegatives)
{
    Panel_Effekt_Reset();
    // The x values run from 10 to 40, so the thirtieth entry, index 29, holds 10 + 29 = 39. A 31st
    // entry written over the last one would show as 40.
    for (int i = 0; i < 31; i++) Add_Effekt_Rechteck(10 + i, 20, 100, 12);
    EXPECT_EQ(Effekt_Rechteck_Anzahl, EFFEKT_RECHTECKE);
    EXPECT_EQ(Effekt_Rechteck[29].x, 39);
    Clear_Effekt_Rechtecke();
    EXPECT_EQ(Effekt_Rechteck_Anzahl, 0);
    // The left edge is the smaller of 20 and 60, as -5 is skipped, and the top is the smaller of
    // 30 and 40, as -2 is skipped. The right edge is 20 + 100 = 120 and the bottom 40 + 20 = 60.
    const Effekt_Rechteck_Satz b[3] = {{-5, 30, 50, 10}, {20, 40, 100, 20}, {60, -2, 10, 10}};
    EXPECT_EQ(Get_Effekt_Links(b, 3), 20);
    EXPECT_EQ(Get_Effekt_Oben(b, 3), 30);
    EXPECT_EQ(Get_Effekt_Rechts(b, 3), 120);
    EXPECT_EQ(Get_Effekt_Unten(b, 3), 60);
    // With no bands the start values of the searches come back: a huge minimum and a maximum of 0.
    EXPECT_EQ(Get_Effekt_Links(b, 0), 999999);
    EXPECT_EQ(Get_Effekt_Rechts(b, 0), 0);
    EXPECT_EQ(Save_Effekt_Streifen(nullptr, b, 31), 0);
}

// The panel is red in rows 0 to 49 and green in rows 50 to 99, while target, lawn picture and
// screen are blue. A pixel that an effect leaves out therefore stays blue and fails the
// comparison.
class SchowTabelle_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Maus_Test_Start();
        // The host clock advances by itself during these tests; TearDown sets the step back to 0
        // so that later tests don't inherit it.
        Host_Set_Auto_Advance_Us(1000);
        panel = Alloc_Bild(200, 100, 16);
        Fill_Rect(panel, 0, 0, 200, 100, 0xF800);
        Fill_Rect(panel, 0, 50, 200, 50, 0x07E0);
        ziel = Alloc_Bild(640, 480, 16);
        Fill_Rect(ziel, 0, 0, 640, 480, 0x001F);
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
        Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, 0x001F);
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x001F);
    }
    void TearDown() override
    {
        Free_Bild(panel);
        Free_Bild(ziel);
        // This picture hangs on a global that outlives the fixture, so the pointer is replaced by
        // the result of Free_Bild.
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Host_Set_Auto_Advance_Us(0);
        Maus_Test_Ende();
        Alles_Zuruecksetzen();
    }
    // The panel stands at (100, 60) on the screen and in the target.
    void Pruefen(const char* was)
    {
        // These are the first and last rows of each colour half, at the panel's outer columns, so
        // a lost edge or a shifted seam shows.
        for (int y : {0, 49, 50, 99})
            for (int x : {0, 199}) {
                const uint32_t soll = y < 50 ? 0xF800 : 0x07E0;
                EXPECT_EQ(Read_Pixel(ziel, 100 + x, 60 + y), soll) << was << " target " << x << "," << y;
                // Vram16 is given a byte offset, hence the factor 2: the panel's top left pixel is
                // at (60 * 640 + 100) * 2 = 77000.
                EXPECT_EQ(Vram16(static_cast<size_t>((60 + y) * 640 + 100 + x) * 2), soll) << was << " screen " << x << "," << y;
            }
        // The pixel just left of the panel must still be blue, which is why the target is refilled
        // before each further pass.
        EXPECT_EQ(Read_Pixel(ziel, 99, 60), 0x001Fu) << was;
    }
    Bild* panel = nullptr;
    Bild* ziel = nullptr;
};

TEST_F(SchowTabelle_Test, EveryModeEndsWithThePanelShown)
{
    SchowTabelle(panel, ziel, PANEL_BLENDEN, 100, 60);
    Pruefen("plain");

    Fill_Rect(ziel, 0, 0, 640, 480, 0x001F);
    // Animieren is still on from the reset, so these two switches select the cross-fade.
    Optionen_Schalter[OPTION_SCHNELLE_TABELLEN] = 1;
    Optionen_Schalter[OPTION_TABELLEN_EINBLENDEN] = 0;
    SchowTabelle(panel, ziel, PANEL_BLENDEN, 100, 60);
    Pruefen("cross-fade");

    Fill_Rect(ziel, 0, 0, 640, 480, 0x001F);
    Optionen_Schalter[OPTION_TABELLEN_ANIMIEREN] = 0;
    Effekt_Seitenflag = 1;
    // Bands are given in panel coordinates; these two cover the whole panel, one for each colour.
    Add_Effekt_Rechteck(0, 0, 200, 50);
    Add_Effekt_Rechteck(0, 50, 200, 50);
    SchowTabelle(panel, ziel, PANEL_ROLLEN, 100, 60);
    Pruefen("roll-in");

    Fill_Rect(ziel, 0, 0, 640, 480, 0x001F);
    Clear_Effekt_Rechtecke();
    SchowTabelle(panel, ziel, PANEL_ROLLEN, 100, 60);
    Pruefen("roll-in without bands");
}

// A band the roll-in skips (negative x) at the head of the list must not end
// the roll-in before the later bands have arrived on the screen.
TEST_F(SchowTabelle_Test, ASkippedFirstBandStillRollsInTheOthers)
{
    Optionen_Schalter[OPTION_SCHNELLE_TABELLEN] = 1;
    Optionen_Schalter[OPTION_TABELLEN_ANIMIEREN] = 0;
    Effekt_Seitenflag = 1;
    Add_Effekt_Rechteck(-1, 0, 10, 10);
    Add_Effekt_Rechteck(0, 0, 200, 50);
    Add_Effekt_Rechteck(0, 50, 200, 50);
    SchowTabelle(panel, ziel, PANEL_ROLLEN, 100, 60);
    Pruefen("roll-in after a skipped band");
}

// Without a target picture every mode still leaves the panel on the screen.
TEST_F(SchowTabelle_Test, WithoutATargetThePanelStillReachesTheScreen)
{
    Optionen_Schalter[OPTION_SCHNELLE_TABELLEN] = 1;
    Effekt_Seitenflag = 1;
    Add_Effekt_Rechteck(0, 0, 200, 50);
    Add_Effekt_Rechteck(0, 50, 200, 50);
    for (uint8_t einblenden : {1, 0}) {
        Optionen_Schalter[OPTION_TABELLEN_EINBLENDEN] = einblenden;
        Optionen_Schalter[OPTION_TABELLEN_ANIMIEREN] = einblenden;  // 1: the cross-fade asked for, 0: the roll-in
        // With no target picture the screen is the only evidence, so it is made blue again before
        // each pass.
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x001F);
        SchowTabelle(panel, nullptr, PANEL_BLENDEN, 100, 60);
        for (int y : {0, 99})
            EXPECT_EQ(Vram16(static_cast<size_t>((60 + y) * 640 + 100) * 2), y < 50 ? 0xF800u : 0x07E0u)
                << int(einblenden) << " row " << y;
    }
}

}  // namespace
