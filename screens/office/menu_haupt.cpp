#include "screens/office/menu_haupt.h"

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "presentation/zeitung.h"
#include "system/start.h"

int Menu_Haupt(int, int16_t*, uint8_t*)
{
    Bild* hg = Global_Rasen_Bild;
    if (hg) {
        if (Arbeits_Bild) Blit_Bild(hg, 0, 0, hg->Map->Br, hg->Map->Ho, Arbeits_Bild, 0, 0);
        Blit_Bild(hg, 0, 0, hg->Map->Br, hg->Map->Ho, &Screen_Bild, 0, 0);
    }
    Show_Pointer();
    // the paper first: the season-end place premium, then the unread news
    Check_Zeitung_Praemie();
    return 0;
}
