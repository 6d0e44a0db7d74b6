/*
 * Runs a small input box on top of the picture being shown and hands back what was typed.
 * Edit_Textfeld does the drawing and the input; the two functions after it wrap it, one to undo an
 * emptied text, the other to check a file name and add its ending. The text is edited in place, so
 * the buffer must fit the maximum passed along.
 */
#include "setup/textfeld.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/requester.h"
#include "ui/bildschirm.h"
#include "world/texteingabe.h"

namespace {

constexpr uint16_t WEISS = 0xFFFF, GELB = 0xFFE0;

}  // namespace

int Edit_Textfeld(int x, int y, char* text, int maximum)
{
    if (!text || maximum < 0) return 0;
    const int tiefe = Ui_Farbtiefe();
    // the box is one pixel wider and taller than its area: the frame's far
    // edge lies on x + 155 and y + 16
    const int br = TEXTFELD_BR + 1, ho = TEXTFELD_HO + 1;
    // Either copy can be null, without its source picture or when memory is short; its restoring
    // step below is then skipped, but the input still runs.
    Bild* schirm = Screen_Da() ? Alloc_Bild(br, ho, tiefe) : nullptr;
    Bild* arbeit = Arbeits_Bild ? Alloc_Bild(br, ho, tiefe) : nullptr;
    Hide_Pointer();
    if (schirm) Blit_Bild(&Screen_Bild, x, y, br, ho, schirm, 0, 0);
    if (arbeit) Blit_Bild(Arbeits_Bild, x, y, br, ho, arbeit, 0, 0);
    if (Screen_Da()) {
        Fill_Rect(&Screen_Bild, x, y, br, ho, static_cast<uint16_t>(Farb_Tabelle[42]));
        Draw_Frame(&Screen_Bild, x, y, x + TEXTFELD_BR, y + TEXTFELD_HO, WEISS);
    }
    Show_Pointer();
    if (Arbeits_Bild && Helv09) Set_Font(Arbeits_Bild, Helv09, 0, 1);
    const int ergebnis = Handle_Texteingabe(text, maximum, x + 1, y + 2, TEXTFELD_BR, 13, WEISS, GELB);
    Hide_Pointer();
    if (schirm) Blit_Bild(schirm, 0, 0, br, ho, &Screen_Bild, x, y);
    if (arbeit) Blit_Bild(arbeit, 0, 0, br, ho, Arbeits_Bild, x, y);
    Show_Pointer();
    Free_Bild(schirm);
    Free_Bild(arbeit);
    return ergebnis;
}

int Edit_Textfeld_Init(int x, int y, char* text)
{
    if (!text) return 0;
    const std::string alt = text;
    const int ergebnis = Edit_Textfeld(x, y, text, TEXTFELD_INIT_MAX);
    // Any other text stays, whichever button ended the input. The buffer needs 20 bytes: 19
    // characters and the NUL.
    if (!text[0]) {
        std::strncpy(text, alt.c_str(), TEXTFELD_INIT_MAX);
        text[TEXTFELD_INIT_MAX] = 0;
    }
    return ergebnis;
}

std::string Dateiname_Eingeben(int x, int y, const char* vorgabe, int maximum, int (*gueltig)(const char*),
                               const char* hinweis, const char* endung)
{
    std::string name(static_cast<size_t>(maximum) + 1, '\0');
    std::snprintf(name.data(), name.size(), "%s", vorgabe);
    Edit_Textfeld(x, y, name.data(), maximum);
    // The string still holds maximum + 1 bytes here; uncut, the ending would land behind the NULs.
    name.resize(std::strlen(name.c_str()));
    if (!gueltig(name.c_str())) {
        Show_Hinweis(hinweis);
        return {};
    }
    return name + endung;
}
