#include "setup/optionen.h"

#include <algorithm>

uint8_t Optionen_Matrix[OPTIONEN_ZEILEN][OPTIONEN_SPALTEN];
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
