#include "world/saisonende.h"

void Show_Teilnehmer(int, int, const uint16_t*, int) {}
