#pragma once
// A manager's money as a whole: the sums over his money items, the licence
// test, the licence conditions and the season-end accounting.
//
// `Finanzzeilen` (in the manager record, FINANZZEILE_*): eighteen season
// sums, cleared only at the season end.

#include <cstdint>

// Mask bits of Calc_Finanz_Summe, taken in this order.
enum : int {
    FINANZ_KONTO = 0x01,
    FINANZ_SPARBUCH = 0x02,
    FINANZ_IMMOBILIEN = 0x04,
    FINANZ_AKTIEN = 0x08,
    FINANZ_KREDITE = 0x10,      // alone: + the remaining debt; with others: - the sums to repay
    FINANZ_ALLES = 0x20,        // stands for every item but the credit line
    FINANZ_KREDITLINIE = 0x40,  // replaces the sum so far
    FINANZ_FESTGELD = 0x80,
};
// The weekly wealth: what a manager owns beside his account, his debts
// taken off (the balance has a history of its own).
constexpr int FINANZ_VERMOEGEN = FINANZ_SPARBUCH | FINANZ_IMMOBILIEN | FINANZ_AKTIEN | FINANZ_KREDITE | FINANZ_FESTGELD;
// All lenders of a loan row: the bank and managers 0-3.
constexpr int FINANZ_ALLE_GELDGEBER = 0x1F;

// The sum of the current manager's money items chosen by the mask (32-bit,
// wrapping as the game's sum does). With flag 1 shares count by number, not
// worth, and property not at all. Loans count for the lenders of the bit mask
// (bit 0 the bank, bits 1-4 managers 0-3).
int32_t Calc_Finanz_Summe(int maske, int flag, int geldgeber);
// The same for manager m.
int32_t Calc_Finanz_Summe_Von(int m, int maske, int flag, int geldgeber);

struct Manager_Satz;
// 1 when the manager's licence is refused (too deep in debt, or over his cap
// on net transfer spending), else 0.
int Lizenz_Pruefen(const Manager_Satz& m);
// Draws this season's licence condition of the current manager into
// Lizenz_Auflage_Neu (or fines him at once) when his finances call for one.
void Set_Lizenz_Auflagen();
// The season-end accounting of every human manager, then the season-ticket
// sale of the German clubs. Leaves the current manager at 0.
void Calc_Saisonabschluss_Finanzen();
// The new standing byte of manager m (0-100), written into his record.
int Calc_Vereinsansehen(int m);
