/*
 * Keeps the two footer texts as own copies; a null argument leaves its side empty.
 */
#include "screens/office/fusszeile.h"

std::string Fusszeile_Links;
std::string Fusszeile_Rechts;

void Copy_String(const char* links, const char* rechts)
{
    Fusszeile_Links = links ? links : "";
    Fusszeile_Rechts = rechts ? rechts : "";
}

void Fusszeile_Reset()
{
    Fusszeile_Links.clear();
    Fusszeile_Rechts.clear();
}
