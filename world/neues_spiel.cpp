#include "world/neues_spiel.h"

uint8_t Einrichtung_Laeuft;
