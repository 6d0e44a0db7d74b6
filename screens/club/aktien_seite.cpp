#include "screens/club/aktien_seite.h"

#include "screens/club/finanz_seite.h"

void Show_Finanzen_Aktien(Bild* arbeit, Bild* hintergrund) { Show_Leeres_Finanz_Panel(arbeit, hintergrund, "Aktien"); }
