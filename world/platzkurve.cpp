#include "world/platzkurve.h"

#include <algorithm>

#include "ui/spieler_icons.h"
#include "world/manager.h"
#include "world/saisonende.h"
#include "world/weltdaten.h"

Platzkurve_Zonen Get_Platzkurve_Zonen(int liga)
{
    // The top zone is what a place there is worth at the season end: the
    // champion and the four UEFA places of the Kernliga and of the foreign
    // leagues (three in the last one); promotion below, as many places as
    // come down from above (the Regionalligen: the champion and the two of the
    // promotion round). The foreign leagues relegate nobody.
    switch (liga) {
    case 0: return {5, Abstiegsplaetze[0]};
    case 1: return {Abstiegsplaetze[0], Abstiegsplaetze[1]};
    case 2:
    case 3: return {3, Abstiegsplaetze[liga]};
    case 4: return {Abstiegsplaetze[2] + Abstiegsplaetze[3], Abstiegsplaetze[4]};
    case 8: return {4, 0};
    default: return {5, 0};
    }
}

int Get_Platzkurve(int verein, int x, Platzkurve_Balken* balken)
{
    if (verein < 0 || verein >= LIGA_VEREINE || !Platz_Historie || !balken) return 0;
    const int liga = Get_Liga_Von_Verein(verein);
    if (liga < 0 || liga >= LIGA_ANZAHL) return 0;
    const int teams = Liga_Aufbau[liga].teams;
    const Platzkurve_Zonen z = Get_Platzkurve_Zonen(liga);
    const int runden = std::min<int>(Liga_Status.Runden_Gespielt[liga], PLATZKURVE_RUNDEN);
    const uint16_t* historie = Platz_Historie + verein * PLATZ_HISTORIE_WORTE;
    int n = 0;
    for (int i = 0; i < runden; i++) {
        const int e = (historie[i / 3] >> (5 * (i % 3))) & 0x1F;
        if (e >= teams) continue;  // not a place of this league: no bar
        int farbe = PLATZKURVE_FARBE_MITTE;
        if (e < z.oben)
            farbe = PLATZKURVE_FARBE_OBEN;
        else if (e >= teams - z.unten)
            farbe = PLATZKURVE_FARBE_UNTEN;
        balken[n++] = {x - 8 + PLATZKURVE_SCHRITT * i, (teams - e) * PLATZKURVE_HOEHE / teams, farbe};
    }
    return n;
}

void Draw_Platzkurve(Bild* bild, int x, int y, int verein)
{
    Platzkurve_Balken balken[PLATZKURVE_RUNDEN];
    const int n = Get_Platzkurve(verein, x, balken);
    if (!bild || n == 0) return;
    Load_Balken(PLATZKURVE_KLASSE);
    for (int i = 0; i < n; i++) Draw_Balken(bild, balken[i].x, y, balken[i].n, balken[i].farbe);
    Free_Balken();
}
