#include "presentation/tacho.h"

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "ui/bildschirm.h"

void Draw_Tacho(Bild* bild, int x, int y, const uint8_t* werte, int anzahl)
{
    if (!bild || !werte) return;
    for (int i = 0; i < anzahl; i++) {
        int frame = werte[i] / 10;
        if (frame >= TACHO_FRAMES) frame = TACHO_FRAMES - 1;
        Bild* b = Load_All_Cut(Make_Path("tacho.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), frame * TACHO_BR,
                               0, TACHO_BR, TACHO_HO);
        if (!b) return;
        Bild_Transparent(b);
        Blit_Masked(b, 0, 0, TACHO_BR, TACHO_HO, bild, x + TACHO_ABSTAND * i, y, 0);
        Free_Bild(b);
    }
}
