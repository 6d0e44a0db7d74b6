#include "screens/club/festgeld_seite.h"

#include "screens/club/finanz_seite.h"

void Show_Finanzen_Festgeld(Bild* arbeit, Bild* hintergrund) { Show_Leeres_Finanz_Panel(arbeit, hintergrund, "Festgeld"); }
