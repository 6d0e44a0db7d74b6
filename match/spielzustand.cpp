#include "match/spielzustand.h"

Spielzustand_Record Spielzustand;
