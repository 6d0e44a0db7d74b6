/*
 * Tests a screen point against four equal rectangles that do not overlap, so at most one board
 * matches.
 */
#include "presentation/statistik_tafel.h"

const Tafel_Punkt Statistik_Tafel_Positionen[STATISTIK_TAFELN] = {{356, 30}, {496, 30}, {356, 190}, {496, 190}};

int Statistik_Tafel_Treffer(int x, int y, int* seite)
{
    for (int b = 0; b < STATISTIK_TAFELN; b++) {
        const Tafel_Punkt& t = Statistik_Tafel_Positionen[b];
        if (x < t.x || x >= t.x + STATISTIK_TAFEL_BREITE || y < t.y || y >= t.y + STATISTIK_TAFEL_HOEHE) continue;
        // Half the width is 57: on board 0, x 412 gives 0 and x 413 gives 1. A miss leaves *seite
        // unchanged.
        if (seite) *seite = x - t.x >= STATISTIK_TAFEL_BREITE / 2 ? 1 : 0;
        return b;
    }
    return -1;
}
