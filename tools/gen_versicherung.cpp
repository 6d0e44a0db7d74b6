// The insurance-level icons of the negotiation screen "sandreq2.all" (48 x 64):
// one 48 x 16 plate per level 0-3 from the top, a shield with one to four
// stars on a plate that grows richer with the level.

#include <vector>

#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr int BR = 48, HO = 16, STUFEN = 4;

bool Gen_Versicherung(const Gen_Kontext& k)
{
    Leinwand l(BR, HO * STUFEN, Rgb(0, 0, 0));
    const uint16_t platte[STUFEN] = {Rgb(120, 96, 80), Rgb(150, 150, 160), Rgb(200, 170, 60), Rgb(230, 210, 120)};
    for (int s = 0; s < STUFEN; s++) {
        const int y = HO * s;
        l.verlauf(0, y, BR, HO, platte[s], Rgb(40, 44, 56));
        l.rechteck(1, y + 1, BR - 2, 1, Rgb(240, 240, 240));
        // the shield
        l.polygon({{3, y + 2.5}, {13, y + 2.5}, {13, y + 9}, {8, y + 14}, {3, y + 9}}, Rgb(40, 90, 170));
        l.rechteck(7, y + 4, 2, 8, Rgb(240, 240, 240));
        l.rechteck(5, y + 6, 6, 2, Rgb(240, 240, 240));
        for (int i = 0; i <= s; i++) l.scheibe(19.5 + 7 * i, y + 8, 2.6, Rgb(255, 230, 90));
    }
    return Gen_Schreibe_Grafik(k, "sandreq2.all", l);
}

}  // namespace

ELF_GENERATOR("sandreq2", 33, Gen_Versicherung);
