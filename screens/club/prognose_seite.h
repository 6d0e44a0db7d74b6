#pragma once
// Page 7 of the Verein menu, "Bilanz": the projected income and expenses of
// the club's season in 18 money lines and the projected result. Three modes:
// "Bisher" the season so far, "Real" the season so far plus the rest of it,
// "Zukunft" a whole season of 12 months from now. In "Real" and "Zukunft"
// the manager overwrites lines and inputs with the calculator; his changes
// are kept as corrections that survive every recomputation.
//
// The forecast itself is worked out in business/finanz_prognose.

#include <cstdint>

struct Bild;

// Set while the page holds the manager's values (they are cleared in his
// record meanwhile and return on leaving).
extern uint8_t Prognose_Offen;

// Edits a line or an input with the calculator (rows of Hit_Prognose_Zeile).
// True when a value changed.
bool Edit_Prognose_Zeile(int zeile);
// Opening the page: the values move from the record into the state, the
// ticket price, balance and average attendance are taken and the stored lines
// shown (only gate income and result worked out again).
void Prognose_Oeffnen();
// Writes values 0 to 19 back into the record (when the page holds them) and
// frees the page's picture.
void Store_Prognose_Werte();
// The mode button of the stored mode selected.
void Set_Prognose_Modus_Buttons();
// A mode button (0-2): stored, buttons set, recomputed keeping the spectators.
void Set_Prognose_Modus(int modus);
// Composes and shows the panel (440 x 330 at (100, 60)).
void Get_Tabelle_Prognose(Bild* arbeit, Bild* hintergrund);
// The editable row under the mouse is highlighted; a left click returns it
// (left rows 0-18, right rows 20 + i), else -1.
int Hit_Prognose_Zeile(Bild* arbeit);
// The 440 x 34 picture "picfina3.all" (kept until the page is left).
Bild* Load_Prognose_Bild();

// Tests: the page's state back to its start.
void Prognose_Reset();
