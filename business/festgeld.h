#pragma once
// Fixed-term deposits: the deposit record as it lies in the manager record's
// ten slots (12 bytes each, a file layout).
//
// Least form: the record and the free slot; the club business adds the bank's
// offers, the purchase and the payout.

#include <cstdint>

// `Festgeld`: one deposit (or offer); amount 0 = a free slot.
struct Festgeld {
    int32_t Betrag;     // DM
    int32_t Faellig;    // maturity day, an absolute day number
    uint8_t Zinssatz;   // per mille a year
    uint8_t Laufzeit;   // years
    uint8_t Ausgeber;   // issuer 0-9
};
constexpr int FESTGELD_SLOTS = 10;
constexpr int FESTGELD_GROESSE = 12;

Festgeld Get_Festgeld(const uint8_t* satz);
void Set_Festgeld(uint8_t* satz, const Festgeld& f);
// The first free deposit slot 0-9 of manager m, 255 when all are used.
int Find_Festgeld_Platz(int m);
// The sum of manager m's deposits.
int32_t Calc_Festgeld_Summe(int m);
