#include "world/tabelle.h"

Tabelle_Zaehler_Satz Tabelle_Zaehler;
