#include "screens/office/kalender.h"

namespace {
std::string status;
int wochentag = -1;
int zeiger_tag = -1;
int zeiger_klick = 0;
}  // namespace

void Make_Kalender(const uint8_t*, int tag) { wochentag = tag; }

void Get_Tabelle_Kalender(Bild*, Bild*, const uint8_t*, int, const uint8_t*, const char* text, int)
{
    status = text ? text : "";
}

void Draw_Kalender_Statuszeile(const char* text) { status = text ? text : ""; }

int Handle_Kalender_Tag(Bild*, int, int, const uint8_t*, int, const uint8_t*, int* klick)
{
    if (klick) *klick = zeiger_klick;
    return zeiger_tag;
}

const std::string& Kalender_Statuszeile() { return status; }
int Kalender_Wochentag() { return wochentag; }

void Kalender_Zeiger(int tag, int klick)
{
    zeiger_tag = tag;
    zeiger_klick = klick;
}

void Kalender_Seite_Reset()
{
    status.clear();
    wochentag = -1;
    zeiger_tag = -1;
    zeiger_klick = 0;
}
