/*
 * Keeps the one global look record and converts a record to a flat byte image and back. Both
 * directions move a cursor through the fields in the struct's declared order, so a field that is
 * added, moved or resized has to change in both functions and in the size constant together.
 */
#include "match/stadion_aussehen_satz.h"

#include <cstring>
#include <initializer_list>

Stadion_Aussehen_Satz Stadion_Aussehen;

// The size is not passed in, so the caller provides STADION_AUSSEHEN_GROESSE bytes at ziel.
void Stadion_Aussehen_Schreiben(const Stadion_Aussehen_Satz& s, uint8_t* ziel)
{
    uint8_t* p = ziel;
    auto feld = [&p](const void* q, size_t n) {
        std::memcpy(p, q, n);
        p += n;
    };
    feld(s.Trikotfarben, sizeof s.Trikotfarben);
    // The list order is the byte order: ten single bytes fill offsets 36 to 45, so the boards
    // start at 46.
    for (uint8_t v : {s.Rasenzustand, s.Wandteile, s.Gelaender, s.Dach_Innenflaechen, s.Dach_Reeling,
                      s.Dach_Mittelflaeche, s.Zuschauer_Var1, s.Zuschauer_Var1_Trib2, s.Zuschauer_Var2,
                      s.Zuschauer_Var2_Trib2})
        *p++ = v;
    feld(s.Bandenwerbung, sizeof s.Bandenwerbung);
    *p++ = s.Bestuhl_Var1;
    *p++ = s.Bestuhl_Var2;
    feld(s.Dach, sizeof s.Dach);
    feld(s.Tribuene_Unten, sizeof s.Tribuene_Unten);
    feld(s.Tribuene_Oben, sizeof s.Tribuene_Oben);
    feld(s.Bestuhlt, sizeof s.Bestuhlt);
    feld(s.Sitzfarbe, sizeof s.Sitzfarbe);
    *p++ = s.Hallendach;
    *p++ = s.Schnee;
    feld(s.Ergebnis_Text, sizeof s.Ergebnis_Text);
}

bool Stadion_Aussehen_Lesen(Stadion_Aussehen_Satz& s, const uint8_t* quelle, size_t laenge)
{
    // One check covers every copy below, since the fields add up to exactly 164 bytes; any bytes
    // after those are ignored.
    if (!quelle || laenge < STADION_AUSSEHEN_GROESSE) return false;
    const uint8_t* p = quelle;
    auto feld = [&p](void* z, size_t n) {
        std::memcpy(z, p, n);
        p += n;
    };
    feld(s.Trikotfarben, sizeof s.Trikotfarben);
    // Pointers, because a list of values would only fill copies.
    for (uint8_t* v : {&s.Rasenzustand, &s.Wandteile, &s.Gelaender, &s.Dach_Innenflaechen, &s.Dach_Reeling,
                       &s.Dach_Mittelflaeche, &s.Zuschauer_Var1, &s.Zuschauer_Var1_Trib2, &s.Zuschauer_Var2,
                       &s.Zuschauer_Var2_Trib2})
        *v = *p++;
    feld(s.Bandenwerbung, sizeof s.Bandenwerbung);
    s.Bestuhl_Var1 = *p++;
    s.Bestuhl_Var2 = *p++;
    feld(s.Dach, sizeof s.Dach);
    feld(s.Tribuene_Unten, sizeof s.Tribuene_Unten);
    feld(s.Tribuene_Oben, sizeof s.Tribuene_Oben);
    feld(s.Bestuhlt, sizeof s.Bestuhlt);
    feld(s.Sitzfarbe, sizeof s.Sitzfarbe);
    s.Hallendach = *p++;
    s.Schnee = *p++;
    feld(s.Ergebnis_Text, sizeof s.Ergebnis_Text);
    // the verdict is a text: it ends inside its field
    s.Ergebnis_Text[AUSSEHEN_TEXT - 1] = 0;
    return true;
}

void Stadion_Aussehen_Reset() { Stadion_Aussehen = Stadion_Aussehen_Satz{}; }
