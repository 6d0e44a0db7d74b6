/*
 * Passes the match engine's calls on to the set, stadium, side panel, camera and play loop, adding
 * little logic of its own. Play_Szene_3D needs a track that a builder has already filled, and
 * releases it whether or not it was shown. The lent camera and the list of noted calls are kept
 * here between calls.
 */
#include "scene3d/szene_einstieg.h"

#include <utility>

#include "gfx/screen.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/szenen_spiel.h"
#include "scene3d/szenen_tafel.h"
#include "scene3d/szenen_track.h"
#include "scene3d/track_3d.h"
#include "system/protokoll.h"

int32_t Snapshot_Slot = 0;

namespace {

std::vector<Szene_3D_Aufruf> aufrufe;
// the match scenes' camera while a replay has it
Kamera_3D_Satz geliehen;

void Notiere(const char* name, std::vector<int32_t> werte = {}) { Szene_3D_Notieren(name, std::move(werte)); }

}  // namespace

void Szene_3D_Laden(const char* wurzel) { Init_3D(wurzel); }

void Szene_3D_Entladen() { DeInit_3D(); }

void Szene_Stadion_Aufbauen(Stadion_Aussehen_Satz* aussehen)
{
    Set_Stadion_Texturen(aussehen);
    Add_Stadion_Teile();
    Load_Stadion_Texturen();
}

void Szene_Stadion_Abbauen() { Remove_Stadion_Teile(); }

void Szene_Tafel_Zeigen(int heim, int gast, int tore_heim, int tore_gast, int minute)
{
    Draw_Szene_Tafel(heim, gast, tore_heim, tore_gast, minute);
}

void Szene_Tafel_Schliessen() { DeInit_Anzeige(); }

// Only one copy is kept: a second lend before the return would overwrite the match's camera with
// the borrower's.
void Szene_Kamera_Leihen()
{
    geliehen = Kamera_3D;
    Kamera_3D_Reset();
}

void Szene_Kamera_Zurueckgeben() { Kamera_3D = geliehen; }

// Belongs after the builder, which sets the presets; a second call undoes the first.
void Szene_Hinter_Tor_Zuerst() { std::swap(Szenen_Zustand.Vorgabe[0], Szenen_Zustand.Vorgabe[3]); }

bool Play_Szene_3D(bool bis_verlassen, Maus_Druck_Aufschub* vorher)
{
    Notiere("Play_Szene_3D");
    // without a screen there is nothing to play the scene on (an unattended
    // run with one plays it to its end like a player who only watches)
    const bool schirm = Grafik_An && Screen_Bild.Map && Screen_Bild.Map->Pixel;
    // The play loop, which otherwise frees the track, is not reached here.
    if (!schirm) {
        Free_Szene_3D();
        return false;
    }
    return Play_Szene_3D_Loop(bis_verlassen, vorher);
}

void Szene_3D_Notieren(const char* name, std::vector<int32_t> werte)
{
    Mitschrift_Anhaengen(aufrufe, Szene_3D_Aufruf{name, std::move(werte)});
}
const std::vector<Szene_3D_Aufruf>& Szene_3D_Aufrufe() { return aufrufe; }
void Szene_3D_Aufrufe_Reset()
{
    aufrufe.clear();
    Snapshot_Slot = 0;
}
