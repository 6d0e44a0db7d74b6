#pragma once
// The bank: daily interest on the balance and the savings book, the loans of
// the bank and between managers with their monthly instalments, and the
// forecast of rents and instalments.
//
// A positive balance earns 1 % a year and savings 2 % on whole 10,000 DM; an
// overdraft costs 12 % within the credit line and 18 % beyond it, day by day.

#include <cstdint>

// One loan (`Kredit`), six signed 32-bit words; all 0 = a free place.
struct Kredit {
    int32_t Betrag;        // amount borrowed
    int32_t Summe;         // sum to be repaid
    int32_t Rate;          // monthly instalment; 0 = no loan running
    int32_t Laufzeit;      // term in months
    int32_t Bezahlt;       // months paid
    int32_t Getilgt;       // amount repaid so far
};
// `Kredit_Matrix`: row = the borrowing manager, column 0 the bank, columns
// 1-4 loans given by managers 0-3.
extern Kredit Kredit_Matrix[4][5];

// The monthly instalment of a new loan of the amount over the term (0-48 months).
int32_t Calc_Kredit_Rate(int32_t monate, int32_t betrag);

// With book 1 (the day advance) books the day's interest of every human
// manager and returns 0; with book 0 returns the current manager's interest
// of one day without booking (positive a cost, negative an income).
int32_t Calc_Zinsen_Tag(int book);
// The monthly step of the bank: property rents and value growth, then the
// loan instalments.
void Calc_Immobilien_Kredite_Monat();
// Flags of Calc_Kredit_Prognose.
enum : int { PROGNOSE_EINNAHMEN = 1, PROGNOSE_RATEN = 2, PROGNOSE_MONATE = 4 };
// Manager m's rents and instalments received (flag 1) less his own
// instalments (flag 2), for one month or, with flag 4, over the given months
// (each loan at most for the months it still runs).
int32_t Calc_Kredit_Prognose(int m, int flags, int monate);

void Kredit_Reset();
