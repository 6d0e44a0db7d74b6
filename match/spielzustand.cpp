#include "match/spielzustand.h"

Spielzustand_Record Spielzustand;
uint8_t Szene_Beendet = 1;
uint8_t Auswahl_Variablen[AUSWAHL_VARIABLEN];
uint16_t Szenen_Spieler[SZENEN_SPIELER];

void Spielzustand_Reset()
{
    const uint8_t farbtiefe = Spielzustand.Farbtiefe;
    const uint8_t liga = Spielzustand.Liga;
    Spielzustand = Spielzustand_Record{};
    Spielzustand.Farbtiefe = farbtiefe;
    Spielzustand.Liga = liga;
}
