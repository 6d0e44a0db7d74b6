#include "setup/optionen.h"

#include <algorithm>

namespace {

void Anfangswerte(uint8_t* s)
{
    std::fill(s, s + OPTIONEN_ANZAHL, 0);
    s[OPTION_TABELLEN_EINBLENDEN] = 1;
    s[OPTION_TABELLEN_ANIMIEREN] = 1;
}

struct Laden {
    Laden() { Anfangswerte(Optionen_Schalter); }
};

}  // namespace

uint8_t Optionen_Schalter[OPTIONEN_ANZAHL];
static Laden laden;

void Optionen_Reset() { Anfangswerte(Optionen_Schalter); }
