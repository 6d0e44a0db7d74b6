#include "match/spieltag_datum.h"

void Make_Spieltag_Datum(char* text, int, int, int, int, int, int)
{
    if (text) text[0] = '\0';
}
