#include "screens/office/desktop.h"

uint8_t Liga_Auswahl[LIGA_AUSWAHL_BYTES];
uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];
