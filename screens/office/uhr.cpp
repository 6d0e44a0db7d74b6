#include "screens/office/uhr.h"

#include "gfx/blit.h"
#include "ui/menu_zustand.h"

void Draw_Uhr(Bild* ziel)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!m.uhr_an || !m.uhr_bild || !ziel) return;
    if (m.uhr_streifen)
        for (int i = 0; i < UHR_ZELLEN; i++)
            if (m.uhr_zellen[i])
                Blit_Masked(m.uhr_streifen, 8 * i, 8, UHR_ZELLE_SEITE, UHR_ZELLE_SEITE, m.uhr_bild,
                            m.uhr_positionen[i][0] + 4, m.uhr_positionen[i][1] + 4, 0);
    Blit_Masked(m.uhr_bild, 0, 0, 72, 72, ziel, UHR_X, UHR_Y, 0);
}
