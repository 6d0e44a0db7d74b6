#include "screens/club/stadion_bild.h"

#include <cstring>

#include "gfx/blit.h"
#include "gfx/primitive.h"

int8_t Stadion_Bild_Zustand[STADION_ZUSTAND_BYTES];

namespace {

constexpr uint16_t RASEN = 0x2C65;       // mown green
constexpr uint16_t RASEN_HELL = 0x3CC8;  // the lighter stripes
constexpr uint16_t KREIDE = 0xFFFF;
constexpr int STREIFEN = 20;

}  // namespace

void Set_Stadion_Bild(int, int) { std::memset(Stadion_Bild_Zustand, 0, sizeof Stadion_Bild_Zustand); }

void Blit_Stadion_Image(Bild* ziel, int x, int y, const int8_t*)
{
    if (!ziel) return;
    const int px = x + STADION_RASEN_X, py = y + STADION_RASEN_Y;
    const int w = STADION_RASEN_BR, h = STADION_RASEN_HO;
    for (int s = 0; s < w; s += STREIFEN)
        Fill_Rect(ziel, px + s, py, STREIFEN, h, (s / STREIFEN) % 2 ? RASEN_HELL : RASEN);
    Draw_Frame(ziel, px + 4, py + 4, px + w - 5, py + h - 5, KREIDE);
    Draw_Line(ziel, px + w / 2, py + 4, px + w / 2, py + h - 4, KREIDE);
    Draw_Frame(ziel, px + 4, py + h / 2 - 22, px + 28, py + h / 2 + 22, KREIDE);
    Draw_Frame(ziel, px + w - 29, py + h / 2 - 22, px + w - 5, py + h / 2 + 22, KREIDE);
    Fill_Rect(ziel, px + w / 2 - 1, py + h / 2 - 1, 3, 3, KREIDE);
}
