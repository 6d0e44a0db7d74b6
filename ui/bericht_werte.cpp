/*
 * Holds the one shared record of article values, zeroed at start.
 */
#include "ui/bericht_werte.h"

Bericht_Werte_Satz Bericht_Werte;
