#pragma once
// Loans: the loan record, the table of all loans and the instalment of a new
// loan.
//
// Least form: the records and the instalment; the club business adds the
// credit page's rules.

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

void Kredit_Reset();
