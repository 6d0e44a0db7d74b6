/*
 * Shows the 3-D tab as an empty titled panel. Leere_Seite prepares the page, builds and shows the
 * panel, then frees it before finishing the page, which leaves the handling and leaving steps with
 * nothing to do.
 */
#include "setup/optionen_seiten.h"

#include "gfx/font.h"
#include "setup/menu_optionen.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "ui/panel_effekt.h"

namespace {

void Leere_Seite(Bild* arbeit, FButton* leiste, int tab, const char* titel, const char* protokoll)
{
    Optionen_Seite_Vorbereiten(arbeit, leiste, tab);
    Protokoll(protokoll);
    Bild* panel = Panel_Aufbau(titel);
    Panel_Zeigen(panel, arbeit, PANEL_BLENDEN);
    Free_Bild(panel);
    Optionen_Seite_Fertig();
}

}  // namespace

void Show_Optionen_3D(Bild* arbeit, FButton* leiste)
{
    Leere_Seite(arbeit, leiste, 2, "@TZ02203D-Konfiguration", "Get_Tabelle_3D");
}

void Handle_Optionen_3D() {}
void Leave_3D_Optionen() {}
void Stub_Leer_3D() {}
