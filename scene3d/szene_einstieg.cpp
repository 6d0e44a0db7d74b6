#include "scene3d/szene_einstieg.h"

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "match/spielzustand.h"
#include "system/start.h"

int32_t Snapshot_Slot = 0;

namespace {

std::vector<Szene_3D_Aufruf> aufrufe;

void Notiere(const char* name, std::vector<int32_t> werte = {}) { aufrufe.push_back({name, std::move(werte)}); }

}  // namespace


bool Make_Torszene(const uint8_t*, int32_t laenge)
{
    Notiere("Make_Torszene", {laenge});
    return true;
}

void Make_Freistoss_Szene(float distanz, int zelle, int angriff_a, int tor, int schuetze, int torwart)
{
    Notiere("Make_Freistoss_Szene", {int32_t(distanz), zelle, angriff_a, tor, schuetze, torwart});
}

void Make_Elfmeter_Szene(int angriff_a, int tor, int schuetze, int torwart)
{
    Notiere("Make_Elfmeter_Szene", {angriff_a, tor, schuetze, torwart});
}

void Make_Eckball_Szene(int angriff_a, int ecke, int tor, int schuetze, int passgeber, int torwart)
{
    Notiere("Make_Eckball_Szene", {angriff_a, ecke, tor, schuetze, passgeber, torwart});
}

bool Play_Szene_3D()
{
    Notiere("Play_Szene_3D");
    return Play_Szene_3D_Loop();
}

const std::vector<Szene_3D_Aufruf>& Szene_3D_Aufrufe() { return aufrufe; }
void Szene_3D_Notieren(const char* name, std::vector<int32_t> werte) { Notiere(name, std::move(werte)); }
void Szene_3D_Aufrufe_Reset()
{
    aufrufe.clear();
    Snapshot_Slot = 0;
}
