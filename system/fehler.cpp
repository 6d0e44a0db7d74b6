#include "system/fehler.h"

#include "platform/dos/textscreen.h"

namespace {
bool fehler_aktiv = false;
}

void Programm_Fehler(uint16_t code)
{
    // Codes below 100 are internal checks that report nothing; an error raised
    // while a report is under way is dropped.
    if (code < 100 || fehler_aktiv) return;
    fehler_aktiv = true;
    Text_Printf("PROGFEHLERNR: %ld\n", long(code));
    fehler_aktiv = false;
}
