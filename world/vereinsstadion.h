#pragma once
// The stadiums of clubs 0-167 and their season tickets: the records, the
// layout of a stadium record and the level of an item. The ageing
// (world/stadion_alterung) and the building rules change them; what a
// stadium draws and costs is reckoned in business/stadion.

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
