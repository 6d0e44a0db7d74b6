#pragma once
// What the active manager owns, summed: his fixed deposits, the property
// categories he holds and his shares. The share purchase reads the purchase
// total of his holdings (all of them may not cost more than a twentieth of
// balance plus credit line); the finance overview and the owned-deposit view
// list the holdings.

#include <cstdint>

// `Vermoegen_Uebersicht`.
struct Vermoegen_Satz {
    int32_t festgeld[10];          // held deposit slots, in slot order
    int32_t festgeld_anzahl;
    int32_t festgeld_summe;
    int32_t immobilien[6];         // categories with at least one property owned
    int32_t immobilien_anzahl;
    int32_t immobilien_differenz;  // current values - purchase prices
    int32_t aktien[12];            // companies held
    int32_t aktien_anzahl;
    int32_t aktien_einkauf;        // the purchase totals of all holdings
    int32_t aktien_differenz;      // shares x today's price - purchase totals
};
extern Vermoegen_Satz Vermoegen_Uebersicht;

// The summary of the active manager worked out afresh (empty without one).
void Calc_Vermoegen();

// Per property category the purchase prices and current values of manager
// m's properties, and their count.
struct Immobilien_Summe {
    int64_t kauf = 0, wert = 0;
    int anzahl = 0;
};
Immobilien_Summe Calc_Immobilien_Summe(int m, int kategorie);
