#include "setup/optionen.h"

#include <algorithm>

namespace {

// The grid at program load.
void Matrix_Startwerte()
{
    for (auto& zeile : Optionen_Matrix) std::fill(zeile, zeile + OPTIONEN_SPALTEN, 0);
    Get_Option(ZELLE_MAX_SPIELAUSFAELLE) = 3;  // at most three cancellations a league round
    Option_Autosave = 3;     // a save every third month
}

}  // namespace

uint8_t Optionen_Matrix[OPTIONEN_ZEILEN][OPTIONEN_SPALTEN] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {},
    {0, 0, 0, 0, 0, 0, 0, 3, 0},  // at most three cancellations a league round
    {0, 0, 0, 0, 0, 0, 0, 3, 0},  // an automatic save every third month
};
uint16_t Winterpause_Tage[2] = {150, 200};
uint8_t Taktik_Details;
Spiel_Einstellungen_Satz Spiel_Einstellungen;
uint8_t Optionen_Schalter[OPTIONEN_ANZAHL] = {0, 0, 0, 0, 0, 0, 1, 1};  // tables fade in and animate
uint8_t Sound_Einstellungen[SOUND_EINSTELLUNGEN_BYTES];
Einstellungen_Bloecke_Satz Einstellungen_Bloecke;

void Optionen_Reset()
{
    Matrix_Startwerte();
    Winterpause_Tage[0] = 150;
    Winterpause_Tage[1] = 200;
    Taktik_Details = 0;
    Spiel_Einstellungen = Spiel_Einstellungen_Satz{};
    std::fill(Optionen_Schalter, Optionen_Schalter + OPTIONEN_ANZAHL, 0);
    Optionen_Schalter[OPTION_TABELLEN_EINBLENDEN] = 1;
    Optionen_Schalter[OPTION_TABELLEN_ANIMIEREN] = 1;
    std::fill(Sound_Einstellungen, Sound_Einstellungen + SOUND_EINSTELLUNGEN_BYTES, 0);
    Einstellungen_Bloecke = Einstellungen_Bloecke_Satz{};
}
