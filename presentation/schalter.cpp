#include "presentation/schalter.h"

uint8_t Liganame_Schalter;
