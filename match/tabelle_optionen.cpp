/*
 * Defines the one option set that table pages and match engine share.
 */
#include "match/tabelle_optionen.h"

Tabelle_Optionen_Satz Tabelle_Optionen;
