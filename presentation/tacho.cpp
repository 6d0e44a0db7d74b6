#include "presentation/tacho.h"

#include <string>

#include "gfx/blit.h"
#include "gfx/bild_vorrat.h"
#include "gfx/effekte.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "ui/bildschirm.h"

namespace {

// The office draws its gauge every day and the interview five at a time: the
// frames cut once are kept while "tacho.all" stands as it did and the depth
// is the same.
Bild_Vorrat tacho_vorrat(TACHO_FRAMES);

}  // namespace

void Draw_Tacho(Bild* bild, int x, int y, const uint8_t* werte, int anzahl)
{
    if (!bild || !werte) return;
    const std::string pfad = Make_Path("tacho.all", DIR_GRAFIK);
    const int tiefe = Ui_Farbtiefe();
    const bool halten = tacho_vorrat.Pruefen(pfad, tiefe) != Bild_Vorrat::FLUECHTIG;
    for (int i = 0; i < anzahl; i++) {
        int frame = werte[i] / 10;
        if (frame >= TACHO_FRAMES) frame = TACHO_FRAMES - 1;
        Bild* b = tacho_vorrat.Holen(frame);
        if (!b) {
            b = Load_All_Cut(pfad.c_str(), Paletten_Puffer, tiefe, frame * TACHO_BR, 0, TACHO_BR, TACHO_HO);
            if (!b) return;
            Bild_Transparent(b);
            // a file missing or too fresh to keep: its frame (what the cut cache
            // still has) goes after drawing
            if (halten) tacho_vorrat.Halten(frame, b);
        }
        Blit_Masked(b, 0, 0, TACHO_BR, TACHO_HO, bild, x + TACHO_ABSTAND * i, y, 0);
        if (!halten) Free_Bild(b);
    }
}

void Tacho_Vergessen() { tacho_vorrat.Vergessen(); }
