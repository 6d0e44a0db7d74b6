#include "match/spielrunde.h"

#include "setup/optionen.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/wettbewerb.h"

uint32_t Wettbewerbe_Heute;

uint32_t Get_Wettbewerbe_Heute(uint16_t wort)
{
    uint32_t w = wort & 0x7FFFu;
    if (Get_Option(ZELLE_EURO_LIGEN_AUS)) w &= ~0x10u;
    if (Get_Option(ZELLE_HALLENTURNIERE_AUS) && w == 0x4002) w = 0;
    uint32_t maske;
    if ((w & 0x400F) == 0x4001) {
        maske = (w & 0x0FF0) | 0x8000;  // friendlies are competition 10
    } else {
        switch (w) {
        case 0x4002: maske = 1u << 16; break;
        case 0x4004: maske = 1u << 18; break;
        case 0x4005: maske = 1u << 19; break;
        case 0x4006: maske = (Spielmodus & SPIELMODUS_NATIONAL) ? 1u << 23 : 0; break;
        default: maske = w; break;
        }
    }
    if (maske & 0x1E00) {
        // each national-team competition plays in its own year of the cycle
        const uint32_t bit = 1u << (12 - (Saison_Nummer + 3) % 4);
        maske = (maske & bit) ? bit : 0;
    }
    return maske;
}

int Get_Runde_Start(const Wettbewerb_Runde* runde, int d)
{
    if (d <= 0) return 0;
    const int t = runde->Teams;
    return 2 * t - (d - 1 < 16 ? t >> (d - 1) : 0);
}

int Get_Runden_Gespielt(const Wettbewerb_Runde* runde)
{
    const bool zwei = (runde->Flags & RUNDE_KO) && (runde->Flags & RUNDE_ZWEI_SPIELE);
    return zwei ? runde->Gespielt / 2 : runde->Gespielt;
}
