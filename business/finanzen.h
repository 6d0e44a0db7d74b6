#pragma once
// Sums over a manager's money items.
//
// Least form: the balance, the savings, the credit line, the loans still to
// repay, the shares and the fixed deposits; the club business adds property.

#include <cstdint>

// Mask bits of Calc_Finanz_Summe.
enum : int {
    FINANZ_KONTO = 0x01,
    FINANZ_SPARBUCH = 0x02,
    FINANZ_IMMOBILIEN = 0x04,
    FINANZ_AKTIEN = 0x08,
    FINANZ_KREDITE = 0x10,  // subtracted
    FINANZ_KREDITLINIE = 0x40,
    FINANZ_FESTGELD = 0x80,
};
// The sum of the current manager's money items chosen by the mask (32-bit,
// wrapping as the game's sum does); loans count for the lenders of the bit
// mask (bit 0 the bank, bits 1-4 managers 0-3).
int32_t Calc_Finanz_Summe(int maske, int flag, int geldgeber);

struct Manager_Satz;
// Non-zero when the manager fails the licence test. Least form: every manager
// passes.
int Lizenz_Pruefen(const Manager_Satz& m);
// The new standing byte of manager m (0-100), written into his record.
int Calc_Vereinsansehen(int m);
