#include "screens/club/immobilien_seite.h"

#include "screens/club/finanz_seite.h"

void Show_Finanzen_Immobilien(Bild* arbeit, Bild* hintergrund) { Show_Leeres_Finanz_Panel(arbeit, hintergrund, "Immobilien"); }
