#include "scene3d/szene_einstieg.h"

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "match/spielzustand.h"
#include "system/start.h"

int32_t Snapshot_Slot = 0;

namespace {

std::vector<Szene_3D_Aufruf> aufrufe;

void Notiere(const char* name, std::vector<int32_t> werte = {}) { Szene_3D_Notieren(name, std::move(werte)); }

// A freed work picture comes back in the screen's depth.
void Vollbild_Anlegen(Bild*& bild)
{
    if (bild) return;
    const int tiefe = Spielzustand.Farbtiefe  ? Spielzustand.Farbtiefe
                      : Screen_Bild.Map && Screen_Bild.Map->Tiefe ? Screen_Bild.Map->Tiefe
                                                                  : 16;
    bild = Alloc_Bild(640, 480, tiefe);
}

}  // namespace


void Draw_Szene_Tafel(int verein_a, int verein_b, int tore_a, int tore_b, int minute)
{
    Notiere("Draw_Szene_Tafel", {verein_a, verein_b, tore_a, tore_b, minute});
}

void DeInit_Anzeige()
{
    Notiere("DeInit_Anzeige");
    Vollbild_Anlegen(Global_Rasen_Bild);
    Vollbild_Anlegen(Arbeits_Bild);
    if (Global_Rasen_Bild && Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
}


bool Play_Szene_3D()
{
    Notiere("Play_Szene_3D");
    return false;
}

void Szene_3D_Notieren(const char* name, std::vector<int32_t> werte) { aufrufe.push_back({name, std::move(werte)}); }
const std::vector<Szene_3D_Aufruf>& Szene_3D_Aufrufe() { return aufrufe; }
void Szene_3D_Aufrufe_Reset()
{
    aufrufe.clear();
    Snapshot_Slot = 0;
}
