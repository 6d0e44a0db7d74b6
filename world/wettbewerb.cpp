#include "world/wettbewerb.h"

uint16_t Letzte_Sieger[2];
uint16_t Masters_Fest[3];

void Wettbewerb_Reset()
{
    for (auto& s : Letzte_Sieger) s = 0;
    for (auto& m : Masters_Fest) m = 0;
}
