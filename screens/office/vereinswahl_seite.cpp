#include "screens/office/vereinswahl_seite.h"

#include <algorithm>

#include "gfx/blit.h"
#include "gfx/primitive.h"

const int ABSTIMMUNG_RAND[ABSTIMMUNG_SCHRITTE] = {0,  2,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                  19, 20, 21, 23, 25, 26, 28, 29, 32, 35, 38, 40, 46, 48, 49};

Bild* Abstimmung_Nein = nullptr;
Bild* Abstimmung_Ja = nullptr;

int Abstimmung_Blendstufe(int ja, int schritt)
{
    const int m = ABSTIMMUNG_RAND[std::clamp(schritt, 1, ABSTIMMUNG_SCHRITTE) - 1];
    const int b = (std::min(std::max(ja, m), 100 - m) - m) * 16 / (100 - 2 * m);
    return std::clamp(b, 0, 16);
}

void Draw_Abstimmung_Bild(Bild* bild, int x, int y, int schritt, int ja)
{
    if (!bild || !bild->Map || !Abstimmung_Nein || !Abstimmung_Ja) return;
    Bild* mix = Alloc_Bild(ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, bild->Map->Tiefe);
    if (!mix) return;
    Blend_Bild(Abstimmung_Nein, Abstimmung_Ja, mix, 0, 0, BLEND_MISCHEN, Abstimmung_Blendstufe(ja, schritt));
    Blit_Bild(mix, 0, 0, ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, bild, x + ABSTIMMUNG_BILD_X, y + ABSTIMMUNG_BILD_Y);
    Free_Bild(mix);
}
