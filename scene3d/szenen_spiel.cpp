#include "scene3d/szenen_spiel.h"

#include <algorithm>
#include <cstdio>

#include "gfx/maus.h"
#include "gfx/screen.h"
#include "media/sound.h"
#include "platform/host/host.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_tafel.h"
#include "scene3d/szenen_ton.h"
#include "scene3d/szenen_track.h"
#include "scene3d/track_3d.h"
#include "scene3d/uhr_3d.h"
#include "scene3d/vorschau_3d.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "world/zufall.h"

int32_t Nachlauf_Zaehler = 0;
int32_t Szene_3D_Bilder = 0, Szene_3D_Bilder_Nach_Ende = 0;

namespace {

constexpr int TASTE_ESCAPE = 27;
constexpr int SCHALTER_ATMOSPHAERE = 13;
// Each frame lasts as long as at the rate the scenes were made for, 25 frames
// a second (the ticker's start rate too). Nothing else paces them: on the
// virtual clock a frame takes no time, and in a window the frame's one poll of
// the mouse does not wait, so the scene would be rendered many times over for
// each step of its track (and its run after the end, counted in frames, cut
// short). The frame is shown as soon as it is drawn; the wait to its end is
// no poll point, and the next frame's poll leaves the display alone: one poll
// (input, the window's events, the clock's ticks) and one look at the screen
// a frame, as the frame is made.
constexpr uint64_t BILD_DAUER_US = 40000;
// Where an unattended run's pointer rests: in the view, on no button of the
// panel, so its clicks neither replay the scene nor leave it early.
constexpr int AUTO_ZIEL_X = 234, AUTO_ZIEL_Y = 180;

// The crowd stream starts somewhere inside the file: 28,000 x r bytes on a
// multiple of 4, folded into the file's data.
int32_t Stream_Versatz(const char* pfad, int r)
{
    int32_t versatz = (28000 * r) & ~3;
    FILE* f = fi_fopen(pfad, "rb");
    const int32_t laenge = f ? File_Length(f) - 44 : 0;
    if (f) fi_fclose(f);
    if (laenge <= 0) return 0;
    return (versatz % laenge) & ~3;
}

void Bild_Zum_Schirm()
{
    const Welt_3D_Satz& w = Welt_3D;
    if (!Screen_Bild.Map) return;
    if (w.Fenster == 0) Szene_3D_Auf_Schirm(0, 0);
    else Szene_3D_Auf_Schirm(w.Fenster_X, w.Fenster_Y);
}

void Bild_Zeichnen()
{
    Welt_3D_Satz& w = Welt_3D;
    Draw_Szene_3D();
    Draw_Ticker();
    if (w.Schatten && w.Farbe && w.Schatten_Farbe)
        Mix_Schatten(reinterpret_cast<uint16_t*>(w.Farbe->pixels.data()),
                     reinterpret_cast<const uint16_t*>(w.Schatten_Farbe->pixels.data()), w.Render_Breite * w.Render_Hoehe, 60);
    Draw_Namen();
    Bild_Zum_Schirm();
}

}  // namespace

bool Play_Szene_3D_Loop(bool bis_verlassen, Maus_Druck_Aufschub* vorher)
{
    Welt_3D_Satz& w = Welt_3D;
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    Szene_3D_Bilder = Szene_3D_Bilder_Nach_Ende = 0;
    if (Szenen_3D_Gesperrt || !w.Gebaut || s.Track.empty()) {
        if (!s.Track.empty() || s.Keyframes) Free_Szene_3D();
        return false;
    }
    Schirm_Gezeigt("Szene_3D");
    s.Snapshot_Slot = Snapshot_Slot;
    // the selectors are drawn afresh; the first poll re-applies the camera chosen last
    Szene_Tafel.kamera_gezeigt = -1;
    Szene_Tafel.knopf_hover = Szene_Tafel.knopf_geklickt = -1;
    Szene_Tafel.knopf_maus_x = Szene_Tafel.knopf_maus_y = Szene_Tafel.knopf_ueber = -1;

    int taste = 0;
    Snapshot_Bereit = 0;
    const bool atmosphaere = w.Szenen_Sound && !Sound_Einstellungen[SCHALTER_ATMOSPHAERE];
    if (w.Szenen_Sound) {
        const int r = Get_Zufall_Spiel(50, 500);
        if (atmosphaere) {
            const char* pfad = Make_Path("poebel.wav", DIR_SOUNDS);
            int32_t puffer = 0;
            Start_Stream(pfad, 1, -1, Einstellungen_Bloecke.test_pegel[0], &puffer, Stream_Versatz(pfad, r));
        }
    }
    Kamera_3D.Ende = 0;
    Nachlauf_Zaehler = 0;
    // A frame polls the mouse and polls again at the end of its wait; without
    // the clock waking it, such a poll looks like a screen waiting for the
    // player and sleeps to the mouse driver's next tick, holding the scene to
    // a few frames a second.
    Timer_3D_Wecken(true);
    int32_t ticks_vorher = Timer_3D_Ticks;
    bool erstes_bild = true;
    int alte_tasten = 0;
    for (;;) {
        if (taste == TASTE_ESCAPE) break;
        taste = 0;
        const uint64_t bild_start = Host_Time_Us();
        Auto_Klick_Ziel(AUTO_ZIEL_X, AUTO_ZIEL_Y);
        const int wahl = Handle_Anzeige_Eingabe(&alte_tasten);
        if (Tasten_Puffer.Taste == TASTE_ESCAPE) {
            Tasten_Puffer.Taste = -1;
            taste = TASTE_ESCAPE;
        }
        if (wahl >= 0 && wahl <= 3) Set_Kamera(wahl + 1);
        else if (wahl == 4) Label_Modus = 2;
        else if (wahl == 5) Label_Modus = 3;
        else if (wahl == 6) Label_Modus = 1;
        else if (wahl == 7) Label_Modus = 0;
        else if (wahl == 8) {
            Restart_Szene_3D();
            Nachlauf_Zaehler = 0;
            Kamera_3D.Ende = 0;
        } else if (wahl == 9 && !(erstes_bild && vorher)) {
            Szene_Tafel.kamera = 0;
            Set_Kamera(1);
            // the click that ends the scene ends only the scene: the page
            // under its "Zurück" never sees it
            Maus_Druck_Loeschen();
            break;
        }
        if (atmosphaere) Service_Stream();
        if (Nachlauf_Zaehler == 0 && Update_Szene_3D(Timer_3D_Ticks, false, 1)) Nachlauf_Zaehler = Get_Szenen_Nachlauf();
        Set_Track_Frame();
        if (Nachlauf_Zaehler != 0) {
            Szene_3D_Bilder_Nach_Ende++;
            if (Nachlauf_Zaehler < NACHLAUF_ENDE) Nachlauf_Zaehler++;
            // a replay stands at its end until the viewer leaves it (an
            // unattended run has nobody to do so, a closed window nobody left)
            const bool stehen = bis_verlassen && !Auto_Klick && !Host_Quit_Requested();
            if (Nachlauf_Zaehler >= NACHLAUF_ENDE && !stehen) taste = TASTE_ESCAPE;
        }
        const int32_t jetzt = Timer_3D_Ticks;
        Szenen_Bildrate = jetzt > ticks_vorher ? 100.0f / static_cast<float>(jetzt - ticks_vorher) : 100.0f;
        ticks_vorher = jetzt;
        Bild_Zeichnen();
        Szene_3D_Bilder++;
        // until now the screen showed the page the scene came over: a press
        // that came with the first pass's poll was made on it (its
        // "Aufstellung" lies where the panel has nothing, its "Optionen"
        // partly under "Zurück"); the first pass leaves the left button
        // alone, and its right button is not the scene's either
        if (erstes_bild && vorher) {
            vorher->Nachholen();
            alte_tasten = Maus_Zustand.Tasten;
        }
        erstes_bild = false;
        Host_Present_Jetzt();
        const uint64_t bis = bild_start + BILD_DAUER_US, jetzt_us = Host_Time_Us();
        Host_Present_Selbst_Bis(std::max(bis, jetzt_us) + BILD_DAUER_US);
        if (jetzt_us < bis) Host_Warten_Us(bis - jetzt_us);
    }

    Host_Present_Selbst_Bis(0);
    Timer_3D_Wecken(false);
    Ticker_Beruhigen();
    // the snapshot is rendered while the track still stands
    const bool snapshot = Snapshot_Bereit != 0;
    if (snapshot) Save_Snapshot(1);
    Free_Szene_3D();
    if (snapshot) Set_Kamera(1);
    if (w.Szenen_Sound) {
        if (atmosphaere) Stop_Stream();
        Stop_Sample_Chain();
        for (int32_t& h : w.Sample_Handles) {
            if (h >= 0) Stop_Sample(h);
            h = -1;
        }
    }
    Nachlauf_Zaehler = 0;
    Ticker_Rahmen_Neu = 1;
    // the camera selector's pictures are loaded by the scene's first poll;
    // held on, they would stay to the end of the game
    Szenen_Tafel_Freigeben();
    return true;
}

void Szenen_3D_Spieltag_Start()
{
    std::fill(std::begin(Szenen_Zustand.Snapshot_Gemacht), std::end(Szenen_Zustand.Snapshot_Gemacht), 0);
    Snapshot_Slot = 0;
}
