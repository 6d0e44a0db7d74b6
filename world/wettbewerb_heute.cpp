/*
 * Turns a 16-bit word into the mask of the day's competitions, depending on options, game mode and
 * season; the globals stay untouched.
 */
#include "world/wettbewerb_heute.h"

#include "system/einstellungen.h"
#include "world/manager.h"
#include "world/saison_stand.h"

uint32_t Wettbewerbe_Heute;

uint32_t Get_Wettbewerbe_Heute(uint16_t wort)
{
    uint32_t w = wort & 0x7FFFu;
    // Cleared before the decoding, because a friendlies word carries bits 4 to 11 over into the
    // mask.
    if (Get_Option(ZELLE_EURO_LIGEN_AUS)) w &= ~0x10u;
    if (Option_Halle_Aus && w == 0x4002) w = 0;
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
        // Season 0 keeps bit 9, season 1 bit 12, season 2 bit 11; every other bit is dropped.
        maske = (maske & bit) ? bit : 0;
    }
    return maske;
}

uint8_t Wettbewerb_Heute_Id;

void Wettbewerb_Heute_Reset()
{
    Wettbewerbe_Heute = 0;
    Wettbewerb_Heute_Id = 0;
}
