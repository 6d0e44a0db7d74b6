/*
 * Keeps the league selector's state and converts it to and from its stored bytes; both directions
 * must list the fields in the same order.
 */
#include "ui/liga_auswahl.h"

#include <algorithm>

#include "system/bytes.h"

Liga_Auswahl_Satz Liga_Auswahl;

void Liga_Auswahl_Schreiben(const Liga_Auswahl_Satz& a, uint8_t* bytes)
{
    Byte_Schreiber w;
    for (int32_t f : {a.Ausland, a.Inland_Liga, a.Ausland_Liga, a.Runde, a.Runden, a.Pfeile}) w.i32(f);
    std::copy(w.data().begin(), w.data().end(), bytes);
}

void Liga_Auswahl_Lesen(Liga_Auswahl_Satz& a, const uint8_t* bytes)
{
    Byte_Leser r(bytes, LIGA_AUSWAHL_BYTES);
    for (int32_t* f : {&a.Ausland, &a.Inland_Liga, &a.Ausland_Liga, &a.Runde, &a.Runden, &a.Pfeile}) *f = r.i32();
}

// Clamping keeps the result in 0..8: a stored Ausland_Liga of 7 gives 5 + 3 = 8, an Inland_Liga of
// -2 gives 0.
int Get_Auswahl_Liga(const Liga_Auswahl_Satz& a)
{
    // a damaged record still names a league
    return a.Ausland ? 5 + std::clamp<int>(a.Ausland_Liga, 0, 3) : std::clamp<int>(a.Inland_Liga, 0, 4);
}
