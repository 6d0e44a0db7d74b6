#include "setup/optionen.h"

#include <algorithm>

uint8_t Optionen_Matrix[OPTIONEN_ZEILEN][OPTIONEN_SPALTEN] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {},
    {0, 0, 0, 0, 0, 0, 0, 3, 0},  // at most three cancellations a league round
};
uint16_t Winterpause_Tage[2] = {150, 200};
uint8_t Optionen_Schalter[OPTIONEN_ANZAHL] = {0, 0, 0, 0, 0, 0, 1, 1};  // tables fade in and animate
uint8_t Sound_Einstellungen[SOUND_EINSTELLUNGEN_BYTES];
Einstellungen_Bloecke_Satz Einstellungen_Bloecke;

void Optionen_Reset()
{
    std::fill(Optionen_Schalter, Optionen_Schalter + OPTIONEN_ANZAHL, 0);
    Optionen_Schalter[OPTION_TABELLEN_EINBLENDEN] = 1;
    Optionen_Schalter[OPTION_TABELLEN_ANIMIEREN] = 1;
    std::fill(Sound_Einstellungen, Sound_Einstellungen + SOUND_EINSTELLUNGEN_BYTES, 0);
    Einstellungen_Bloecke = Einstellungen_Bloecke_Satz{};
}
