// The preview of the 3-D options tab: built once, no sounds, the default
// stadium, one frame with its frame rate, and the game's generator untouched.

#include "scene3d/vorschau_3d.h"

#include <gtest/gtest.h>

#include <cstring>

#include "match/stadion_aussehen_satz.h"
#include "media/sound.h"
#include "platform/sound/kit.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/kit/schrift.h"
#include "scene3d/szenen_track.h"
#include "system/einstellungen.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/uhr_3d.h"
#include "system/start.h"
#include "welt_3d_umgebung.h"
#include "world/zufall.h"

namespace {

class Vorschau_3D_Test : public Welt_3D_Umgebung {
protected:
    void SetUp() override
    {
        Welt_3D_Umgebung::SetUp();
        Vorschau_3D_Reset();
        Szene_3D_Aufrufe_Reset();
        std::snprintf(Start_Verzeichnis, sizeof Start_Verzeichnis, "%s", wurzel.c_str());
        // the cheapest frame: no background, no shadows, half size, the smallest window
        Optionen(2, 2, false, 11);
    }
    void TearDown() override
    {
        Vorschau_3D_Reset();
        Szene_3D_Aufrufe_Reset();
        Start_Verzeichnis[0] = 0;
        Welt_3D_Umgebung::TearDown();
    }
    static int Ecken_Aufrufe()
    {
        int n = 0;
        for (const Szene_3D_Aufruf& a : Szene_3D_Aufrufe()) n += a.name == "Make_Eckball_Szene";
        return n;
    }
};

TEST_F(Vorschau_3D_Test, TheDefaultStadiumIsTheTablesRecordAndAccepted)
{
    const Stadion_Aussehen_Satz s = Default_Stadion_Aussehen();
    const uint8_t kits[4][3][3] = {{{160, 0, 0}, {0, 160, 240}, {0, 0, 160}},
                                   {{255, 255, 0}, {0, 0, 0}, {255, 255, 0}},
                                   {{60, 255, 60}, {78, 160, 0}, {90, 0, 160}},
                                   {{0, 0, 255}, {255, 255, 255}, {0, 0, 255}}};
    EXPECT_EQ(std::memcmp(s.Trikotfarben, kits, sizeof kits), 0);
    const uint8_t einzeln[] = {s.Rasenzustand,   s.Wandteile,      s.Gelaender,          s.Dach_Innenflaechen,
                               s.Dach_Reeling,   s.Dach_Mittelflaeche, s.Zuschauer_Var1, s.Zuschauer_Var2,
                               s.Zuschauer_Var1_Trib2, s.Zuschauer_Var2_Trib2, s.Bestuhl_Var1, s.Bestuhl_Var2,
                               s.Hallendach,     s.Schnee};
    const uint8_t erwartet[] = {8, 3, 4, 2, 2, 1, 3, 3, 2, 2, 1, 7, 0, 0};
    EXPECT_EQ(std::memcmp(einzeln, erwartet, sizeof erwartet), 0);
    for (int b = 0; b < AUSSEHEN_BLOECKE; b++) {
        EXPECT_EQ(s.Dach[b] + s.Tribuene_Unten[b] + s.Tribuene_Oben[b], 3);
        EXPECT_EQ(s.Bestuhlt[b] + s.Sitzfarbe[b], 0);
    }
    for (uint8_t w : s.Bandenwerbung) EXPECT_EQ(w, 1);
    EXPECT_EQ(Make_Default_Stadion(), 0);
}

TEST_F(Vorschau_3D_Test, ASecondInitBuildsNothingAndDeInitWithoutPreviewDoesNothing)
{
    RO_DeInit();
    EXPECT_FALSE(Vorschau_3D_Laeuft);
    Zufall_Spiel_Zustand = 1234567;
    RO_Init();
    ASSERT_TRUE(Welt_3D.Gebaut);
    RO_Init();
    EXPECT_EQ(Vorschau_3D_Aufbauten, 1);
    EXPECT_EQ(Ecken_Aufrufe(), 1);
    EXPECT_EQ(Zufall_Spiel_Zustand, 1234567) << "the build leaves the game's generator as it was";
    // the corner: team A attacks, a goal, shooter 12, no taker, keeper 0
    const Szene_3D_Aufruf& a = Szene_3D_Aufrufe().back();
    ASSERT_EQ(a.werte.size(), 6u);
    EXPECT_EQ(a.werte[0], 1);
    EXPECT_TRUE(a.werte[1] == 0 || a.werte[1] == 1);
    EXPECT_EQ(a.werte[2], 1);
    EXPECT_EQ(a.werte[3], 12);
    EXPECT_EQ(a.werte[4], -1);
    EXPECT_EQ(a.werte[5], 0);
    RO_DeInit();
    EXPECT_FALSE(Welt_3D.Gebaut);
    EXPECT_FALSE(Vorschau_3D_Laeuft);
    RO_DeInit();
    EXPECT_EQ(Vorschau_3D_Aufbauten, 1);
}

// The tab waits for the player like any page, but the preview wants its
// frames: while it stands, the scene clock wakes the waiting poll.
TEST_F(Vorschau_3D_Test, WhileThePreviewStandsTheClockWakesTheTab)
{
    AIL_startup();  // the clock runs on the sound kit's timer service
    RO_Init();
    ASSERT_TRUE(Welt_3D.Gebaut);
    EXPECT_TRUE(Timer_3D_Weckt());
    RO_DeInit();
    EXPECT_FALSE(Timer_3D_Weckt());
    // a set built for a match day does not wake the pages before its scenes
    Init_3D(Start_Verzeichnis);
    ASSERT_TRUE(Welt_3D.Gebaut);
    EXPECT_GE(Timer_3D_Laeuft, 1);
    EXPECT_FALSE(Timer_3D_Weckt());
    DeInit_3D();
    Kit_Reset();
}

TEST_F(Vorschau_3D_Test, ThePreviewHasNoSoundsEvenWithSoundOn)
{
    const int32_t aus = Sound_Status.digital_off;
    Sound_Status.digital_off = 0;
    Sound_Einstellungen[13] = Sound_Einstellungen[14] = Sound_Einstellungen[15] = 0;
    RO_Init();
    ASSERT_TRUE(Welt_3D.Gebaut);
    EXPECT_FALSE(Welt_3D.Szenen_Sound);
    for (int32_t s : Welt_3D.Samples) EXPECT_EQ(s, -1);
    EXPECT_EQ(Welt_3D.Vorschau, 0) << "the mark holds for the build only";
    Sound_Status.digital_off = aus;
}

TEST_F(Vorschau_3D_Test, AFrameShowsItsRateAndKeepsTheGeneratorsState)
{
    // a manager whose snapshot is still to come
    Szenen_Zustand.Snapshot_Slot = 0;
    RO_Init();
    ASSERT_TRUE(Welt_3D.Gebaut && Welt_3D.Farbe);
    Show_Bilder_Sekunde();
    for (int i = 0; i < 5; i++) Timer_Tick_3D();
    Zufall_Spiel_Zustand = 777;
    Show_Bilder_Sekunde();
    EXPECT_DOUBLE_EQ(Vorschau_3D_Bilder_Sekunde, 20.0) << "five ticks of the 100-Hz clock";
    EXPECT_EQ(Zufall_Spiel_Zustand, 777);
    EXPECT_EQ(Szenen_Zustand.Standard_Art, 3) << "the corner kick";
    EXPECT_GE(Szenen_Zustand.Aktuelles_Frame, 2) << "the track follows the scene clock";
    EXPECT_EQ(Szenen_Zustand.Snapshot_Frame, -1) << "the preview takes no snapshot";
    EXPECT_EQ(Szenen_Zustand.Snapshot_Gemacht[0], 0);
    // the line in yellow, its shadow in black one pixel below and right
    const br_pixelmap& f = *Welt_3D.Farbe;
    int gelb = 0;
    for (int y = 5; y < 5 + KIT_SCHRIFT_HOEHE; y++)
        for (int x = 5; x < 5 + Kit_Text_Width("  20.00 Bilder/Sekunde"); x++) {
            uint16_t p;
            std::memcpy(&p, f.pixels.data() + static_cast<size_t>(y) * f.row_bytes + static_cast<size_t>(x) * 2, 2);
            gelb += p == 28512;
        }
    EXPECT_GT(gelb, 50);
}

TEST_F(Vorschau_3D_Test, WithoutThe3DSetTheTabShowsNoPreviewAndNothingBreaks)
{
    std::snprintf(Start_Verzeichnis, sizeof Start_Verzeichnis, "%s", "/nirgends");
    Szenen_3D_Gesperrt = 1;
    RO_Init();
    EXPECT_FALSE(Welt_3D.Gebaut);
    Show_Bilder_Sekunde();
    RO_DeInit();
    EXPECT_FALSE(Vorschau_3D_Laeuft);
}

}  // namespace
