#include "scene3d/szene_einstieg.h"

#include "gfx/screen.h"
#include "scene3d/szenen_spiel.h"
#include "scene3d/track_3d.h"
#include "system/protokoll.h"

int32_t Snapshot_Slot = 0;

namespace {

std::vector<Szene_3D_Aufruf> aufrufe;

void Notiere(const char* name, std::vector<int32_t> werte = {}) { Szene_3D_Notieren(name, std::move(werte)); }

}  // namespace



bool Play_Szene_3D(bool bis_verlassen, Maus_Druck_Aufschub* vorher)
{
    Notiere("Play_Szene_3D");
    // without a screen there is nothing to play the scene on (an unattended
    // run with one plays it to its end like a player who only watches)
    const bool schirm = Grafik_An && Screen_Bild.Map && Screen_Bild.Map->Pixel;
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
