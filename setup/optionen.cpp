#include "setup/optionen.h"

#include <cstdio>

#include "presentation/spieltag_optionen.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "world/manager.h"
#include "system/einstellungen.h"

namespace {

constexpr int SPIELMODUS_NUR_NATIONAL = 2;
constexpr int FUNKTION_KEINE_SCHATTEN = OPTION_KEINE_BUTTON_SCHATTEN;
constexpr int LOG_FARBE = 42;

}  // namespace

void Log_Einstellung(int zeile, int spalte, int alt, int neu)
{
    if (alt == neu) return;
    char text[48];
    std::snprintf(text, sizeof text, "S: x:%2d y:%2d A:%d N:%d", spalte, zeile, alt, neu);
    Debug_Zeile(text, 1, Farb_Tabelle[LOG_FARBE]);
}

void Load_Einstellungen()
{
    Set_Optionen_Raster(nullptr, 0);
    Schatten_Laden();
}

void Store_Einstellungen()
{
    // button shadows are the multi-manager game's way to tell the desks apart
    if (Manager_Anzahl < 2) Optionen_Schalter[FUNKTION_KEINE_SCHATTEN] = 0;
    // the national coach alone has no club games to skip
    if (Spielmodus == SPIELMODUS_NUR_NATIONAL) Optionen_Schalter[FUNKTION_NUR_MANAGERSPIELE] = 0;
    // An unmapped item is its own option: writing it would put every one of
    // them into the same cell (19, 8).
    for (int l = 0; l < LISTEN; l++) {
        const Schatten_Liste s = Get_Schatten_Liste(l);
        for (int i = 0; i < s.anzahl; i++) {
            if (s.zeilen[i] == ZEILE_UNGEBUNDEN) continue;
            uint8_t& zelle = Optionen_Matrix[s.zeilen[i]][s.spalten[i]];
            Log_Einstellung(s.zeilen[i], s.spalten[i], zelle, s.bytes[i]);
            zelle = s.bytes[i];
        }
    }
    Set_Optionen_Raster(nullptr, 0);
}
