#pragma once
// A match record of one pairing for the tests of the post-match steps.

#include "match/spielrunde.h"
#include "world/liga_ergebnisse.h"

#include <cstring>

// Spielrunden[0] emptied and holding the one pairing heim - gast of the kind
// (0 league, else competition id + 1); the record count becomes 1.
inline Spielrunde& Eine_Paarung(int art, int heim, int gast)
{
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    r.Art = uint8_t(art);
    r.Anzahl = 1;
    r.Paare_Puffer[0] = uint16_t(heim);
    r.Paare_Puffer[1] = uint16_t(gast);
    r.Paare = r.Paare_Puffer;
    Spielrunden_Anzahl = 1;
    return r;
}

// The same as a league round of league 0 at the home club's ground, its
// result 0:0 in Liga_Ergebnisse, with its day buffers in use.
inline Spielrunde& Eine_Liga_Paarung(int heim, int gast)
{
    Spielrunde& r = Eine_Paarung(0, heim, gast);
    r.Flags = SR_HEIMPLATZ;
    r.Liga_Ergebnis = Liga_Ergebnisse[0][0];
    r.Liga_Ergebnis[0] = 0;
    Spielrunde_Tagespuffer(&r);
    return r;
}
