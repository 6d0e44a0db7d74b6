#pragma once
// A human manager's running costs and running income of a month: the monthly
// run books the difference, the finance screens show the same figures as a
// forecast (called without booking).

#include <cstdint>

// Flags of Calc_Spielerkosten.
enum : int {
    SPIELERKOSTEN_PRAEMIEN = 1,      // the expected contract bonuses
    SPIELERKOSTEN_GEHAELTER = 2,     // the salaries
    SPIELERKOSTEN_SAISONSUMMEN = 4,  // add salaries and insurance premiums to the season sums
    SPIELERKOSTEN_VERSICHERUNG = 8,  // the insurance premiums
};

// The monthly costs of manager m's squad by the flags.
int32_t Calc_Spielerkosten(int m, int flags);
// The current manager's monthly income: facilities and the running
// advertising contracts. With buchen each part is added to its money line;
// without, the forecast also counts rents and instalments received, less the
// interest of the days of this month.
int32_t Calc_Einnahmen_Monat(int buchen);
// The current manager's monthly costs, never below 0: upkeep, the two monthly
// marketing items, the squad, youth funding and staff, and the fixed extra
// cost of a loan remission. With buchen each part is added to its money line
// and the squad's salaries and premiums to the season sums; without, the
// forecast also counts the instalments he pays.
int32_t Calc_Ausgaben_Monat(int buchen);
// The spectators the current manager's club needs per home match to cover
// its costs at the present ticket price; at least 0.
int32_t Calc_Werbe_Budget();
// The monthly run's payment of manager m: costs less income, forced.
void Book_Laufende_Kosten(int m);
