#pragma once
// The stadiums of clubs 0-167 reckoned: the yearly season-ticket sale, the
// comfort score, the monthly upkeep and the income of the facilities. The
// records themselves are in world/vereinsstadion.

#include <cstdint>

// The season-ticket sale of a club (0-89), once a season: the number sold
// follows its standing (taken with the premiums paid, so a human club's
// manager receives last season's championship and cup premiums here), the
// finance level and, for a human club, its price against the league's usual
// one; at most 90 % of the capacity. A human club books the takings (line 3
// and the league gate sum) with the news "Finanzspritze!"; a computer club,
// or a human one without a price, gets the usual price.
void Calc_Dauerkarten(int verein);

// The stadium comfort score of a club: the present items' levels weighted by
// the item table, lowered by blocks under construction when zufall is set,
// raised by the seated and roofed shares; 0 for clubs from 90 on, and at game
// level 1 only 80 less 20 per league group. dach takes the roofed share in
// percent when not null.
int Calc_Stadion_Reiz(int verein, int zufall, int* dach = nullptr);

// The monthly upkeep of manager m's stadium in DM: every item of the
// surroundings costs its fixed amount whether it stands or not, each level of
// an indoor installation its amount per level. 0 for the national team.
int32_t Calc_Stadion_Unterhalt(int m);
// The monthly income of the current manager's stadium facilities (items 0-5
// that stand, by level); 0 for the national team.
int32_t Calc_Einrichtungen_Einnahme();
