#pragma once
// The record of the home stadium's look for a match (`Stadion_Aussehen`),
// which the match builds before kick-off, the scene recording copies
// (Stadion_Aussehen_Schreiben) and the 3-D stadium reads back
// (Stadion_Aussehen_Lesen).

#include <cstddef>
#include <cstdint>

constexpr size_t STADION_AUSSEHEN_GROESSE = 164;
constexpr int AUSSEHEN_BLOECKE = 8;
constexpr int AUSSEHEN_BANDEN = 14;
constexpr int AUSSEHEN_TEXT = 60;

// One record of 164 bytes, unsigned bytes throughout, in file order.
struct Stadion_Aussehen_Satz {
    uint8_t Trikotfarben[4][3][3];    // 0: kits 0-3 (keeper A, side A, keeper B, side B) x colours 0-2 x (R, G, B)
    uint8_t Rasenzustand;             // 36: pitch look 1-8
    uint8_t Wandteile;                // 37: wall texture variant 1-6
    uint8_t Gelaender;                // 38: railing texture variant 1-4
    uint8_t Dach_Innenflaechen;       // 39: roof underside 1-4
    uint8_t Dach_Reeling;             // 40: roof edge 1-3
    uint8_t Dach_Mittelflaeche;       // 41: roof top 1-2
    uint8_t Zuschauer_Var1;           // 42: crowd of the lower tiers, first seating, 1-3
    uint8_t Zuschauer_Var1_Trib2;     // 43: crowd of the upper tiers, first seating, 1-3
    uint8_t Zuschauer_Var2;           // 44: crowd of the lower tiers, second seating, 1-3
    uint8_t Zuschauer_Var2_Trib2;     // 45: crowd of the upper tiers, second seating, 1-3
    uint8_t Bandenwerbung[AUSSEHEN_BANDEN];  // 46: 1 the plain board, 2-11 sponsors 0-9
    uint8_t Bestuhl_Var1;             // 60: first seating texture 1-8
    uint8_t Bestuhl_Var2;             // 61: second seating texture 1-8
    uint8_t Dach[AUSSEHEN_BLOECKE];            // 62: per block A-H: 1 roofed
    uint8_t Tribuene_Unten[AUSSEHEN_BLOECKE];  // 70: 1 the lower tier stands
    uint8_t Tribuene_Oben[AUSSEHEN_BLOECKE];   // 78: 1 the upper tier stands
    uint8_t Bestuhlt[AUSSEHEN_BLOECKE];        // 86: 1 seated
    uint8_t Sitzfarbe[AUSSEHEN_BLOECKE];       // 94: the seat variant 0/1 of a seated block, else 0
    uint8_t Hallendach;               // 102: 1 the pitch is closed by a roof
    uint8_t Schnee;                   // 103: 1 snow on the pitch
    char Ergebnis_Text[AUSSEHEN_TEXT];  // 104: the 3-D stadium's verdict, "AOK" or what it refused
};
static_assert(sizeof(Stadion_Aussehen_Satz) == STADION_AUSSEHEN_GROESSE);

// The record of the match being played or replayed.
extern Stadion_Aussehen_Satz Stadion_Aussehen;

// The record as its 164 bytes (a scene recording's copy) and back; Lesen
// takes exactly STADION_AUSSEHEN_GROESSE bytes, false when fewer are given
// (the record is then left alone).
void Stadion_Aussehen_Schreiben(const Stadion_Aussehen_Satz& s, uint8_t* ziel);
bool Stadion_Aussehen_Lesen(Stadion_Aussehen_Satz& s, const uint8_t* quelle, size_t laenge);

// Tests: the record back to zeros.
void Stadion_Aussehen_Reset();
