#pragma once
// The stadiums of clubs 0-167 and their season tickets: the records, the
// yearly season-ticket sale, the comfort score, the monthly upkeep and the
// income of the facilities.

#include <cstdint>

constexpr int STADION_ANZAHL = 168;
constexpr int STADION_GROESSE = 107;
// `Vereinsstadion`: per club a 107-byte record (item conditions and levels,
// building weeks, block capacities in thousands, total at byte 106).
extern uint8_t Vereinsstadion[STADION_ANZAHL][STADION_GROESSE];
// Season tickets sold, and their price in DM (0 = not set), per club.
extern uint16_t Dauerkarten[STADION_ANZAHL];
extern uint16_t Dauerkarten_Preis[STADION_ANZAHL];

void Stadion_Reset();

// The season-ticket sale of a club (0-89), once a season: the number sold
// follows its standing (taken with the premiums paid, so a human club's
// manager receives last season's championship and cup premiums here), the
// finance level and, for a human club, its price against the league's usual
// one; at most 90 % of the capacity. A human club books the takings (line 3
// and the league gate sum) with the news "Finanzspritze!"; a computer club,
// or a human one without a price, gets the usual price.
void Calc_Dauerkarten(int verein);

// ---- The fields of a stadium record ---------------------------------------------
// Thirty items: 0-13 the surroundings and services, 14-21 the indoor
// installations, 22-29 the stand blocks 0-7 (block b is item 22 + b).
constexpr int STADION_TEILE = 30;
constexpr int STADION_BLOECKE = 8;
constexpr int ERSTER_HALLEN_TEIL = 14;
constexpr int ERSTER_BLOCK_TEIL = 22;
constexpr int ST_LEBENSDAUER = 0;    // 30 bytes: lifetime of each item, 0 = absent or worn out
constexpr int ST_STUFE = 30;         // 14 bytes: level of items 0-13; the level after building in the upper four bits
constexpr int ST_BAUWOCHEN = 44;     // 30 bytes: building weeks left of each item, 0 = none
constexpr int ST_HALLEN_STUFE = 74;  // 8 bytes: level of items 14-21 in bits 0-2; after building in the upper four bits
constexpr int ST_BLOCK_FLAGS = 82;   // 8 bytes: flags of each block; after building in the upper four bits
constexpr int ST_KAPAZITAET = 90;    // 8 bytes: capacity of each block in thousands
constexpr int ST_KAPAZITAET_NEU = 98;// 8 bytes: capacity of each block after building
constexpr int ST_GESAMT = 106;       // total capacity in thousands
// block flags: bit 0 seated places, bit 1 a roof
constexpr uint8_t BLOCK_SITZE = 1;
constexpr uint8_t BLOCK_DACH = 2;

// The level of item 0-21 (the indoor installations keep it in their low three bits).
int Get_Stadion_Stufe(const uint8_t* stadion, int teil);
// The level byte of item 0-21, the upper four bits being the level after building.
uint8_t& Stadion_Stufe_Byte(uint8_t* stadion, int teil);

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
