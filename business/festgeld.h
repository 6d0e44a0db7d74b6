#pragma once
// Fixed-term deposits: the deposit record as it lies in the manager record's
// ten slots (12 bytes each, a file layout).
//
// The bank offers ten deposits (terms of 1-10 years) rebuilt every month from
// a market rate that walks at random within 40..90 per mille; a deposit pays
// its compound value on its maturity day.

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

// `Festgeld_Angebote`: the bank's ten offers, offer i for i + 1 years (saved raw).
extern uint8_t Festgeld_Angebote[FESTGELD_SLOTS][FESTGELD_GROESSE];
// `Marktzins`: the market rate in per mille a year, 40..90 (70 at the start).
extern int32_t Marktzins;
constexpr int32_t MARKTZINS_START = 70;

Festgeld Get_Festgeld(const uint8_t* satz);
void Set_Festgeld(uint8_t* satz, const Festgeld& f);
// The first free deposit slot 0-9 of manager m, 255 when all are used.
int Find_Festgeld_Platz(int m);
// The sum of manager m's deposits.
int32_t Calc_Festgeld_Summe(int m);
// The month's step of the market rate.
void Calc_Marktzins();
// Rebuilds the ten offers from the market rate.
void Init_Festgeld_Angebote();
// The amount with interest at the rate (per mille) compounded over the
// years, truncated to whole DM every year.
int32_t Calc_Zinseszins(int32_t betrag, int jahre, int zinssatz);
// Every day: pays out the deposits of every human manager that fall due today.
void Pay_Festgeld_Faellig();
void Festgeld_Reset();
