#include "ui/portrait.h"

#include <cstdio>

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/primitive.h"
#include "gfx/font.h"
#include "gfx/pcx.h"
#include "system/einstellungen.h"
#include "ui/bildschirm.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"

namespace {

// The PCX file in a new picture of the screen's depth, or null.
Bild* Pcx_In_Tiefe(const char* pfad)
{
    Bild* pcx = Load_PCX(pfad, nullptr);
    if (!pcx) return nullptr;
    Bild* b = Alloc_Bild(pcx->Map->Br, pcx->Map->Ho, Ui_Farbtiefe());
    if (b && !Convert_Bild(pcx, b, 0)) b = Free_Bild(b);
    Free_Bild(pcx);
    return b;
}

// The picture (or an empty one when null) scaled into the box and copied there.
void Box_Zeichnen(Bild* bild, Bild* ziel, int x, int y, int w, int h, int tiefe)
{
    if (w <= 0 || h <= 0) return;
    Bild* box = Alloc_Bild(w, h, tiefe);
    if (!box) return;
    Bild* leer = bild ? nullptr : Alloc_Bild(w, h, tiefe);
    Scale_Bild(bild ? bild : leer, box, w, h);
    Blit_Bild(box, 0, 0, w, h, ziel, x, y);
    Free_Bild(leer);
    Free_Bild(box);
}

}  // namespace

void Manager_Bild_Name(char* ziel, int index)
{
    std::snprintf(ziel, 16, "m%02d.pcx", index < 0 ? PORTRAIT_ERSATZ : index + 1);
}

namespace {

// The number a player's photo file carries.
int Spieler_Bild_Nummer(int spieler)
{
    if (spieler > SPIELERBILD_MODUL) spieler %= SPIELERBILD_MODUL;
    return spieler < 0 ? 0 : spieler;
}

}  // namespace

void Spieler_Bild_Name(char* ziel, int spieler)
{
    std::snprintf(ziel, 16, "%04d.pcx", Spieler_Bild_Nummer(spieler) % 10000);
}

Bild* Load_Manager_Bild(int index)
{
    char name[16];
    Manager_Bild_Name(name, index);
    Bild* datei = Pcx_In_Tiefe(Make_Path(name, DIR_MANAGER));
    Bild* b = Alloc_Bild(PORTRAIT_BR, PORTRAIT_HO, Ui_Farbtiefe());
    if (b && datei) {
        if (datei->Map->Br == PORTRAIT_BR && datei->Map->Ho == PORTRAIT_HO) {
            Blit_Bild(datei, 0, 0, PORTRAIT_BR, PORTRAIT_HO, b, 0, 0);
        } else {
            Bild* s = Alloc_Bild(PORTRAIT_BR, PORTRAIT_HO, datei->Map->Tiefe);
            if (s) {
                Scale_Bild(datei, s, PORTRAIT_BR, PORTRAIT_HO);
                Blit_Bild(s, 0, 0, PORTRAIT_BR, PORTRAIT_HO, b, 0, 0);
            }
            Free_Bild(s);
        }
    }
    Free_Bild(datei);
    Null_Zu_Eins(b);
    return b;
}

void Draw_Manager_Bild(int index, Bild* ziel, int x, int y, int w, int h)
{
    Bild* b = Load_Manager_Bild(index);
    if (b) Box_Zeichnen(b, ziel, x, y, w, h, b->Map->Tiefe);
    Free_Bild(b);
}

Bild* Load_Spieler_Bild(int spieler)
{
    if (Optionen_Schalter[OPTION_SPIELERBILDER] != 0) return nullptr;
    char name[16], zeile[32];
    Spieler_Bild_Name(name, spieler);
    std::snprintf(zeile, sizeof zeile, "SpieKo: %d.pcx", Spieler_Bild_Nummer(spieler));
    Debug_Zeile(zeile, 1, Farb_Tabelle[FARBE_SCHREIBFEHLER]);
    if (Bild* b = Pcx_In_Tiefe(Make_Path(name, DIR_SPBILDER))) {
        Null_Zu_Eins(b);
        return b;
    }
    Bild* b = Alloc_Bild(SPIELERBILD_ERSATZ_BR, SPIELERBILD_ERSATZ_HO, Ui_Farbtiefe());
    if (b && Helv08) {
        Set_Font(b, Helv08, 0, 1);
        const uint16_t farbe = static_cast<uint16_t>(Farb_Tabelle[FARBE_TRACE_ROT]);
        // "Kein Bild" stands on one line in the small font when it fits the
        // stand-in's width; where the font is wider than that, the two words
        // go one under the other rather than past the picture's edge
        if (Text_Width(Helv08, "Kein Bild") <= SPIELERBILD_ERSATZ_BR - 8) {
            Draw_Text(b, "Kein Bild", 4, 4, farbe);
        } else {
            const int zeile = Font_Hoehe(Helv08) + 2;
            Draw_Text(b, "Kein", 4, 4, farbe);
            Draw_Text(b, "Bild", 4, 4 + zeile, farbe);
        }
    }
    return b;
}

void Draw_Spieler_Bild(int spieler, Bild* ziel, int x, int y, int w, int h)
{
    Bild* b = Load_Spieler_Bild(spieler);
    Box_Zeichnen(b, ziel, x, y, w, h, b ? b->Map->Tiefe : Ui_Farbtiefe());
    Free_Bild(b);
}
