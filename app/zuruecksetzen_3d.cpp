#include "app/zuruecksetzen.h"

#include "scene3d/aufbau_3d.h"
#include "scene3d/datenformat.h"
#include "scene3d/kit/kit.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_ton.h"
#include "scene3d/szenen_track.h"
#include "scene3d/vorschau_3d.h"
#include "setup/optionen_3d_seite.h"

// The 3-D pages and scenes end what they built while the kit still knows
// it; the kit and the data format's stack go after them.
void Szenen_3D_Zuruecksetzen()
{
    Optionen_3D_Seite_Reset();
    Vorschau_3D_Reset();
    Welt_3D_Reset();  // the camera and the stadium parts with it
    Szenen_Zustand_Reset();
    Szenen_Ton_Reset();
    Szene_3D_Aufrufe_Reset();
    Df_Reset();
    Kit3D_Reset();
}
