#include "match/spielzustand.h"

Spielzustand_Record Spielzustand;
uint8_t Szene_Beendet = 1;
uint8_t Auswahl_Variablen[AUSWAHL_VARIABLEN];
uint16_t Szenen_Spieler[SZENEN_SPIELER];
