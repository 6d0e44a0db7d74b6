#include "match/spielzustand.h"

Spielzustand_Record Spielzustand;
uint8_t Auswahl_Variablen[AUSWAHL_VARIABLEN];
uint16_t Szenen_Spieler[SZENEN_SPIELER];
