#pragma once
// The season forecast: the projected income and expenses of the current
// manager's club in the 18 money lines and the projected result. Three modes:
// "Bisher" the season so far, "Real" the season so far plus the rest of it,
// "Zukunft" a whole season of 12 months from now. The manager's corrections
// (world/prognose.h) are added to what the running contracts, the squad, the
// stadium, the budgets and the bank project.
//
// The Verein menu's page "Bilanz" (screens/club/prognose_seite.h) shows and
// edits it; the day handler works it out for a manager who delegated his
// season accounts, and the season engine reads the result from his record.

#include <cstdint>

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
// The largest result the forecast shows.
constexpr int32_t PROGNOSE_ERGEBNIS_GRENZE = 99999999;

// `Prognose_Werte`: the forecast last worked out (the one the page shows).
struct Prognose_Werte_Satz {
    int32_t Wert[PROGNOSE_WERTE];
    int32_t Modus;
    int32_t Preis;   // a copy of the ticket price
    int32_t Monate;  // the period
    int32_t Tage;
};
extern Prognose_Werte_Satz Prognose_Werte;

// The months left in the season in calendar month 1-12 (July 12 .. June 1).
int Prognose_Restmonate(int monat);
// The average attendance of the manager's home games of the season so far.
int32_t Prognose_Zuschauer_Schnitt(int m);
// Works the current manager's forecast out: with `gespeichert` in his stored
// mode, else in "Real"; with `laden` the state is first taken from his record.
// Stores the signed result in his record; returns the result's sign (1 when
// it is 0 or more, else 0).
int Calc_Prognose(int gespeichert, int laden);
// "Vorgabe": the corrections cleared, everything recomputed.
void Reset_Prognose();

// Tests: the forecast, the corrections and the request back to their start.
void Finanz_Prognose_Reset();
