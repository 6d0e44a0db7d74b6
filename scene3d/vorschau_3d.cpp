/*
 * Builds a small corner-kick scene in a default stadium, plays and draws it frame by frame, and
 * takes it down again. The build loads the 3-D world, dresses the stadium and records the scene;
 * each later frame advances the track, renders, mixes the shadows in, writes the rate and copies
 * the picture to the screen. The running flag ties these together: frames are drawn and the
 * release works only while it is set.
 */
#include "scene3d/vorschau_3d.h"

#include <cstdio>
#include <cstring>
#include <random>

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "match/stadion_aussehen_satz.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/kit/schrift.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_track.h"
#include "scene3d/track_3d.h"
#include "scene3d/uhr_3d.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "world/zufall.h"

int32_t Vorschau_3D_Laeuft = 0;
int32_t Vorschau_3D_Aufbauten = 0;
double Vorschau_3D_Bilder_Sekunde = 0;

namespace {

constexpr uint16_t GELB_555 = 28512;
constexpr int SCHATTEN_PROZENT = 60;

int32_t letzte_uhr = 0;
// The preview's own choice of corner: the game's generators stay untouched.
std::minstd_rand ecken_zufall(1);


// The game generator as it was found, put back when the preview is done.
struct Zufall_Halten {
    int32_t zustand = Zufall_Spiel_Zustand;
    // The destructor restores the state on every way out of the function, the early return of a
    // failed build included.
    ~Zufall_Halten() { Zufall_Spiel_Zustand = zustand; }
};

}  // namespace

Stadion_Aussehen_Satz Default_Stadion_Aussehen()
{
    Stadion_Aussehen_Satz s{};
    const uint8_t kits[4][3][3] = {{{160, 0, 0}, {0, 160, 240}, {0, 0, 160}},
                                   {{255, 255, 0}, {0, 0, 0}, {255, 255, 0}},
                                   {{60, 255, 60}, {78, 160, 0}, {90, 0, 160}},
                                   {{0, 0, 255}, {255, 255, 255}, {0, 0, 255}}};
    // The copy takes all 36 bytes, four kits of three colours with three parts each, so the
    // record's field must keep this layout.
    std::memcpy(s.Trikotfarben, kits, sizeof kits);
    s.Rasenzustand = 8;
    s.Wandteile = 3;
    s.Gelaender = 4;
    s.Dach_Innenflaechen = 2;
    s.Dach_Reeling = 2;
    s.Dach_Mittelflaeche = 1;
    s.Zuschauer_Var1 = s.Zuschauer_Var2 = 3;
    s.Zuschauer_Var1_Trib2 = s.Zuschauer_Var2_Trib2 = 2;
    for (auto& b : s.Bandenwerbung) b = 1;
    s.Bestuhl_Var1 = 1;
    s.Bestuhl_Var2 = 7;
    for (int b = 0; b < AUSSEHEN_BLOECKE; b++) s.Dach[b] = s.Tribuene_Unten[b] = s.Tribuene_Oben[b] = 1;
    return s;
}

int Make_Default_Stadion()
{
    Stadion_Aussehen_Satz s = Default_Stadion_Aussehen();
    return Set_Stadion_Texturen(&s);
}

void RO_Init()
{
    if (Vorschau_3D_Laeuft) return;
    Vorschau_3D_Laeuft = 1;
    Protokoll("RO Init");
    Vorschau_3D_Aufbauten++;
    Zufall_Halten zufall;
    // Set only around Init_3D, so that nothing after the build sees it.
    Welt_3D.Vorschau = 1;
    Init_3D(Start_Verzeichnis);
    Welt_3D.Vorschau = 0;
    // The running flag stays set here, so RO_DeInit still does its release after a failed build.
    if (!Welt_3D.Gebaut) return;   // no 3-D data: the tab shows no preview
    Make_Default_Stadion();
    Add_Stadion_Teile();
    Load_Stadion_Texturen();
    Set_Kamera(2);
    const int ecke = static_cast<int>(ecken_zufall() % 2);
    Make_Eckball_Szene(1, ecke, 1, 12, -1, 0);
    // the preview takes no manager's snapshot
    Szenen_Zustand.Snapshot_Gewaehlt = 1;
    Szenen_Zustand.Snapshot_Frame = Szenen_Zustand.Snapshot_Wert = -1;
    letzte_uhr = Timer_3D_Ticks;
    // the tab's loop waits like any page; the preview wants its frames
    Timer_3D_Wecken(true);
}

void RO_DeInit()
{
    if (!Vorschau_3D_Laeuft) return;
    Vorschau_3D_Laeuft = 0;
    Protokoll("RO DeInit");
    // The waking ends first, before the scene and the world are freed.
    Timer_3D_Wecken(false);
    Free_Szene_3D();
    Remove_Stadion_Teile();
    DeInit_3D();
}

void Szene_3D_Auf_Schirm(int x, int y)
{
    Welt_3D_Satz& w = Welt_3D;
    if (!w.Farbe || !Screen_Bild.Map) return;
    const auto* pixel = reinterpret_cast<const uint16_t*>(w.Farbe->pixels.data());
    const bool bit16 = Screen_Bild.Map->Tiefe == 16;
    switch (w.Aufloesung) {
    // The doubled sizes are those on the screen: 320 x 240 rendered becomes 640 x 240 in case 1
    // and 640 x 480 in case 2.
    case 1: (bit16 ? Blit_3D_Wide_555 : Blit_3D_Wide)(x, y, w.Render_Breite * 2, w.Render_Hoehe, pixel); break;
    case 2: (bit16 ? Blit_3D_Double_555 : Blit_3D_Double)(x, y, w.Render_Breite * 2, w.Render_Hoehe * 2, pixel); break;
    default: Blit_Bild(&w.Farb_Bild, 0, 0, w.Render_Breite, w.Render_Hoehe, &Screen_Bild, x, y); break;
    }
}

void Show_Bilder_Sekunde()
{
    Welt_3D_Satz& w = Welt_3D;
    if (!Vorschau_3D_Laeuft || !w.Gebaut) return;
    Zufall_Halten zufall;
    const int32_t uhr = Timer_3D_Ticks;
    if (Szenen_Zustand.Frame_Ende > 0) {
        // The end report is ignored: the next step after the last frame starts at frame 0, so the
        // preview repeats without end.
        Update_Szene_3D(uhr, false, 1);
        Set_Track_Frame();
    }
    // Four ticks between two frames give 25 a second. Without a new tick the old rate stays, which
    // also avoids a division by zero.
    if (uhr != letzte_uhr) Vorschau_3D_Bilder_Sekunde = 100.0 / (uhr - letzte_uhr);
    letzte_uhr = uhr;
    Draw_Szene_3D();
    // Mixed in before the text is written, so the shadows do not darken the text.
    if (w.Schatten && w.Schatten_Farbe && w.Farbe)
        Mix_Schatten(reinterpret_cast<uint16_t*>(w.Farbe->pixels.data()),
                     reinterpret_cast<const uint16_t*>(w.Schatten_Farbe->pixels.data()),
                     w.Render_Breite * w.Render_Hoehe, SCHATTEN_PROZENT);
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, "%7.2f Bilder/Sekunde", Vorschau_3D_Bilder_Sekunde);
    if (w.Farbe) {
        // The same line in colour 0, one pixel right and down, sets the text off from the picture.
        Kit_Draw_Text(w.Farbe.get(), 6, 6, 0, zeile);
        Kit_Draw_Text(w.Farbe.get(), 5, 5, GELB_555, zeile);
    }
    // The window position is rounded down to a multiple of 4: 101 + 86 = 187 gives 184.
    if (w.Fenster == 0) Szene_3D_Auf_Schirm(0, 0);
    else Szene_3D_Auf_Schirm((w.Fenster_X + 86) & ~3, (w.Fenster_Y + 36) & ~3);
}

void Vorschau_3D_Reset()
{
    // Must come before the flag is cleared, as the release does nothing without it.
    RO_DeInit();
    Vorschau_3D_Laeuft = 0;
    Vorschau_3D_Bilder_Sekunde = 0;
    Vorschau_3D_Aufbauten = 0;
    letzte_uhr = 0;
    ecken_zufall.seed(1);
}
