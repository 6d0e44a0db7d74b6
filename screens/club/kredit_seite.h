#pragma once
// Page 5 of the Finanzen menu, "Kredit": the active manager takes, raises,
// restructures or repays a credit from the bank "Kapital Bank AG" or from
// another human manager. The page edits an offer of terms; accepting it moves
// the money and writes the terms into the borrower's row of Kredit_Matrix,
// from which the monthly step takes the instalments. A manager lender is never
// asked: the money is simply taken from his account.

#include <cstdint>

#include "gfx/bild.h"

// The lenders offered: entry 0 the bank (-1), then every other human manager
// in slot order.
constexpr int KREDITGEBER_MAX = 19;
extern int32_t Kreditgeber_Liste[KREDITGEBER_MAX];
extern int32_t Kreditgeber_Anzahl;
// The row of the list chosen and its column in Kredit_Matrix (0 the bank,
// manager + 1 otherwise).
extern int32_t Kreditgeber_Zeile;
extern int32_t Kreditgeber_Spalte;

// `Kredit_Entwurf`, the offer under edit.
enum : int {
    KE_SUMME = 0,       // credit sum
    KE_GESAMT = 1,      // total repayment
    KE_RATE = 2,        // monthly instalment
    KE_LAUFZEIT = 3,    // term in months
    KE_BEZAHLT = 4,     // months paid
    KE_GETILGT = 5,     // repaid so far
    KE_SONDER = 6,      // special repayment
    KE_KONTO = 7,       // the balance that would result (shown only)
    KREDIT_ZEILEN = 8,
};
extern int32_t Kredit_Entwurf[KREDIT_ZEILEN];
extern int32_t Kredit_Gebuehr;        // the bank's fee for changing a running credit
extern int32_t Kredit_Vorfaelligkeit; // the early-repayment charge
extern int32_t Kredit_Erstattung;     // refund of principal already repaid
extern int32_t Kredit_Getilgt;        // principal repaid so far
extern uint8_t Kredit_Frisch;         // set by a lender choice, cleared by the first drawing

// The lender list for the active manager.
void Build_Kreditgeber_Liste();
// Loads the offer from the stored credit of that lender row.
void Select_Kreditgeber(int zeile);
// The stored terms of the chosen lender again ("Abbruch", a refused fee).
void Reset_Kredit();
// Edits one term (rows 0, 2, 3, 6) with the calculator; 1 when the offer
// changed.
int Edit_Kredit_Bedingung(int zeile);
// "Aufnehmen": the fee, refund and payout are booked and the terms stored.
void Accept_Kredit();

// The balance the offer would leave (row 7).
int32_t Calc_Kredit_Neuer_Kontostand();
// The text of row i as the panel shows it.
void Format_Kredit_Zeile(char* ziel, int zeile);

// Page builder: lender list, the bank chosen, the panel opened.
void Show_Finanzen_Kredit(Bild* arbeit, Bild* hintergrund);
// Composes the panel (440 x 350 at (100, 60)) and shows it, opening it with
// the effect when `oeffnen` is set, else as a plain copy.
void Get_Tabelle_Kredit(Bild* arbeit, Bild* hintergrund, int andere, const int32_t* liste, int oeffnen);
// The title band with the chosen lender's name.
void Set_Kredit_Titel();
void Draw_Kredit_Titel();
// The 78 x 100 picture of the bank (0, "picfina1.all") or the office (1,
// "picfina2.all"); null when missing.
Bild* Load_Kredit_Bild(int n);
// One pass of the page's events; 1 when the panel was redrawn.
int Handle_Finanzen_Kredit(Bild* arbeit, Bild* hintergrund);
// Frees the cached body and title band.
void Free_Kredit_Bilder();

void Kredit_Seite_Reset();
