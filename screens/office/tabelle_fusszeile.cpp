/*
 * Holds the two footer texts between the page that sets them and the panel that shows them, and
 * copies a page's frame around its panel. Copy_String must run before Draw_Tabelle_Fusszeile,
 * which reads whatever the two buffers hold at that moment.
 */
#include "screens/office/tabelle_fusszeile.h"

#include <cstdio>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "system/fonts.h"

char Fusszeile_Links[FUSSZEILE_LAENGE];
char Fusszeile_Rechts[FUSSZEILE_LAENGE];

namespace {

constexpr uint16_t FUSS_FARBE = 0x0821;

void Kopieren(char* ziel, const char* text) { std::snprintf(ziel, FUSSZEILE_LAENGE, "%s", text ? text : ""); }

}  // namespace

void Copy_String(const char* links, const char* rechts)
{
    Kopieren(Fusszeile_Links, links);
    Kopieren(Fusszeile_Rechts, rechts);
}

void Draw_Tabelle_Fusszeile(Bild* panel, int x, int y)
{
    if (!panel) return;
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    // Two texts of at most 79 characters, two 7-character tags and the terminator make 173 bytes,
    // so 176 are enough.
    char zeile[2 * FUSSZEILE_LAENGE + 16];
    std::snprintf(zeile, sizeof zeile, "@TL0008%s@TR0432%s", Fusszeile_Links, Fusszeile_Rechts);
    Draw_Text_Tags(panel, zeile, x, y, FUSS_FARBE, nullptr);
}

void Copy_Tabelle_Rahmen(Bild* ziel, Bild* quelle)
{
    // The four bands overlap in the corners, which are simply copied twice.
    if (!ziel || !quelle) return;
    Blit_Bild(quelle, 0, 0, 640, 60, ziel, 0, 0);
    Blit_Bild(quelle, 0, 0, 100, 480, ziel, 0, 0);
    Blit_Bild(quelle, 0, 380, 640, 100, ziel, 0, 380);
    Blit_Bild(quelle, 540, 0, 100, 480, ziel, 540, 0);
}

void Tabelle_Fusszeile_Reset() { Fusszeile_Links[0] = Fusszeile_Rechts[0] = 0; }
