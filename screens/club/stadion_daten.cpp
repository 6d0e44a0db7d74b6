#include "screens/club/stadion_daten.h"

#include "gfx/font.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "ui/panel_effekt.h"

void Get_Tabelle_Stadion_Daten(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Stadion_Daten");
    const auto band = uint16_t(Farb_Tabelle[STATISTIK_FARBE_BAND]);
    const auto zelle = uint16_t(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
    const Statistik_Feld felder[] = {{0, 0, 440, 16, band}, {0, 18, 440, 300, zelle}, {0, 320, 440, 16, band}};
    Bild* p = Compose_Panel(hintergrund, 100, 60, 440, 360, felder, 3);
    if (!p) return;
    if (Helv09) Set_Font(p, Helv09, 0, 1);
    Draw_Text_Tags(p, "@TZ0220Stadion-Daten", 0, 4, STATISTIK_TEXTFARBE, nullptr);
    Draw_Tabelle_Fusszeile(p, 4, 324);
    SchowTabelle(p, ziel, PANEL_BLENDEN, 100, 60);
    Free_Bild(p);
}

void Set_Stadion_Callbacks() {}

void Handle_Stadion_Daten(Bild*) {}

void Free_Stadion_Regler() {}
