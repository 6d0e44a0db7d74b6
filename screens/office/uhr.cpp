/*
 * Keeps the clock's face and dot strip in Menu_Zustand and draws them. Draw_Uhr stamps the dots of
 * marked cells into the face picture itself and then lays the face on the target. The dots
 * therefore stay in the face until it is loaded again, which Reset_Uhr does.
 */
#include "screens/office/uhr.h"

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "ui/bildschirm.h"
#include "ui/menu_zustand.h"

namespace {

// The clock's pictures in "zeit.all": the dot strip in the first 24 rows, the
// face below it.
constexpr const char* UHR_DATEI = "zeit.all";
constexpr int STREIFEN_BR = 480, STREIFEN_HO = 24;
constexpr int BLATT_Y = 24, BLATT_SEITE = 72;

Bild* Uhr_Laden(int x, int y, int br, int ho)
{
    Bild* b = Load_All_Cut(Make_Path(UHR_DATEI, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), x, y, br, ho);
    if (b) Bild_Transparent(b);
    return b;
}

}  // namespace

void Load_Uhr()
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    // Each picture is tested by itself, so a repeated call keeps what is there and tries again for
    // what failed.
    if (!m.uhr_bild) m.uhr_bild = Uhr_Laden(0, BLATT_Y, BLATT_SEITE, BLATT_SEITE);
    if (!m.uhr_streifen) m.uhr_streifen = Uhr_Laden(0, 0, STREIFEN_BR, STREIFEN_HO);
}

void Free_Uhr()
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    m.uhr_bild = Free_Bild(m.uhr_bild);
    m.uhr_streifen = Free_Bild(m.uhr_streifen);
}

void Reset_Uhr()
{
    // Load_Uhr skips pictures that are present; without freeing first, the old dots would survive
    // the restart.
    Free_Uhr();
    Menu_Zustand_Satz& m = Menu_Zustand;
    for (int32_t& z : m.uhr_zellen) z = 0;
    m.uhr_an = 0;
    m.uhr_abgelaufen = 0;
    m.uhr_zeiger = m.uhr_punkt = UHR_ZELLEN - 1;
    m.uhr_zeiger_vorher = -1;
    m.uhr_gezeichnet = 0;
    Load_Uhr();
}

void Draw_Uhr(Bild* ziel)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!m.uhr_an || !ziel) return;
    if (!m.uhr_bild) Load_Uhr();
    if (!m.uhr_bild) return;
    // Each cell has its own dot, 8 pixels further along the strip: cell 59 starts at 472, and 60
    // cells fill the 480 pixels. Without the strip the face is drawn bare.
    if (m.uhr_streifen)
        for (int i = 0; i < UHR_ZELLEN; i++)
            if (m.uhr_zellen[i])
                Blit_Masked(m.uhr_streifen, 8 * i, 8, UHR_ZELLE_SEITE, UHR_ZELLE_SEITE, m.uhr_bild,
                            m.uhr_positionen[i][0] + 4, m.uhr_positionen[i][1] + 4, 0);
    Blit_Masked(m.uhr_bild, 0, 0, 72, 72, ziel, UHR_X, UHR_Y, 0);
}
