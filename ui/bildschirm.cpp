/*
 * Supplies the depth for off-screen pictures and lifts their zero pixels off the colour key.
 */
#include "ui/bildschirm.h"

#include "gfx/bild.h"
#include "gfx/primitive.h"

int Ui_Farbtiefe()
{
    const int tiefe = Screen_Farbtiefe();
    return tiefe ? tiefe : 16;
}

void Null_Zu_Eins(Bild* b)
{
    if (!b || Bytes_Pro_Pixel(b->Map->Tiefe) != 2) return;
    Bild_Map& m = *b->Map;
    for (int y = 0; y < m.Ho; y++) {
        uint8_t* p = m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes;
        // Both bytes must be 0: 0x0100 stays as it is.
        for (int x = 0; x < m.Br; x++, p += 2)
            if (p[0] == 0 && p[1] == 0) p[0] = 1;
    }
}
