#include "screens/office/desktop.h"

#include <cstdio>

#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/start.h"

uint8_t Liga_Auswahl[LIGA_AUSWAHL_BYTES];
uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];

void Load_Design(const char* pfad)
{
    FILE* f = pfad ? fi_fopen(pfad, "rb") : nullptr;
    if (f) {
        fi_fread(Desktop_Widget, 1, DESKTOP_WIDGET_BYTES, f);
        fi_fclose(f);
        Debug_Zeile("design geladen", 1, Farb_Tabelle[FARBE_STANDARD]);
    } else {
        Debug_Zeile(pfad ? pfad : "", 1, Farb_Tabelle[FARBE_STANDARD]);
    }
    // the desktop's own state fields join with the office screens
}
