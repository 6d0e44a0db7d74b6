#pragma once
// Page 7 of the Verein menu, "Bilanz": the projected income and expenses of
// the club's season in 18 money lines and the projected result. Three modes:
// "Bisher" the season so far, "Real" the season so far plus the rest of it,
// "Zukunft" a whole season of 12 months from now. In "Real" and "Zukunft"
// the manager overwrites lines and inputs with the calculator; his changes
// are kept as corrections that survive every recomputation.
//
// The day handler also works the forecast out for a manager who delegated
// his season accounts; the season engine reads the result from his record.

#include <cstdint>

#include "world/manager.h"
#include "world/prognose.h"

struct Bild;

constexpr int PROGNOSE_WERTE = 26;       // the lines and the values 18 to 25
constexpr int PROGNOSE_GESPEICHERT = 20; // kept in the manager record: lines 0-17, values 18 and 19
enum : int {
    PW_HEIMSPIELE = 18,   // league home games of a season
    PW_WEITERE = 19,      // further home games
    PW_ZUSCHAUER = 20,    // spectators per home game
    PW_PREIS = 21,        // ticket price
    PW_SCHNITT = 22,      // average attendance of the season's home games so far
    PW_KONTO = 23,        // balance
    PW_ERGEBNIS = 24,     // the result's absolute value
    PW_VORZEICHEN = 25,   // 1 when the result is 0 or more
};
enum : int { PROGNOSE_BISHER = 0, PROGNOSE_REAL = 1, PROGNOSE_ZUKUNFT = 2 };

// `Prognose_Werte`: the forecast being shown.
struct Prognose_Werte_Satz {
    int32_t Wert[PROGNOSE_WERTE];
    int32_t Modus;
    int32_t Preis;   // a copy of the ticket price
    int32_t Monate;  // the period
    int32_t Tage;
};
extern Prognose_Werte_Satz Prognose_Werte;
// Set while the page holds the manager's values (they are cleared in his
// record meanwhile and return on leaving).
extern uint8_t Prognose_Offen;

// The months left in the season in calendar month 1-12 (July 12 .. June 1).
int Prognose_Restmonate(int monat);
// Works the current manager's forecast out: with `gespeichert` in his stored
// mode, else in "Real"; with `laden` the state is first taken from his record.
// Stores the signed result in his record; returns the result's sign (1 when
// it is 0 or more, else 0).
int Calc_Prognose(int gespeichert, int laden);
// "Vorgabe": the corrections cleared, everything recomputed.
void Reset_Prognose();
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

// Tests: state, corrections and request back to their start.
void Prognose_Reset();
