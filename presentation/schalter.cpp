#include "presentation/schalter.h"

uint8_t Liganame_Schalter;

int32_t Bericht_Variablen[BERICHT_VARIABLEN];
const Spielbericht* Bericht_Spiel = nullptr;
