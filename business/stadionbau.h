#pragma once
// The rules of building a stadium, shared by the building tabs of the Verein
// menu and the stadium events of the season: the item numbers, building
// times, prices and limits, the builder's discount, the cost of a stand
// building, the builder's offer to build faster, the payment (with the help
// of a stadium sponsor) and the compensation of season-ticket holders who
// lose their places.
//
// Items of a stadium record: periphery 0-13, indoor facilities 14-21
// (facility k is item 14 + k), stand blocks 22-29 (block b is 22 + b); the
// name of item n is text 564 + n.

#include <cstdint>

#include "world/stadion_alterung.h"

constexpr int PERIPHERIE_GEZEIGT = 8;  // the periphery items the tabs offer

// Per item 0-29: the building weeks first, then what the ageing reads.
inline const Stadion_Bauteil* const Ausbau_Tabelle = Stadion_Bauteile;

extern const int32_t Tribuenen_Preise[8];                   // per 1000 places
extern const uint8_t Peripherie_Max[12];                    // highest level of items 0-11
extern const uint8_t Peripherie_Reihenfolge[PERIPHERIE_GEZEIGT];  // 4, 0, 6, 10, 2, 3, 1, 5
// Per league 0-4: DM per lost season ticket and round left.
extern const int32_t Dauerkarten_Entschaedigung[5];

// 1 while the facility can be raised further (set by Set_Sperr_Modi).
extern uint8_t Innenanlage_Ausbaubar[INNENANLAGEN];
void Set_Sperr_Modi(int verein);

// The builder's discount d in percent for the manager (the price factor is
// 100 - d): drawn from the decoration seed (Angebots_Startwert) after
// `position` throw-away draws (the periphery's shown position; 0 otherwise).
// The game generator is put back afterwards, so its sequence is untouched and
// the same d comes out until the seed is renewed.
int Get_Bau_Rabatt(int m, int position = 0);

// The undiscounted cost of building block b up to `ziel` places (raised to
// its current places when below), with a roof and/or seats when wanted:
// the added thousands at the block's price, seats at 45 % and a roof at 30 %
// of the price per thousand, on the added places when the block has them
// already, else on all target places.
int32_t Calc_Tribuene_Kosten(const uint8_t* stadion, int block, int32_t ziel, int dach, int sitze);
// The same cost as money text into puffer (at least 32 bytes).
char* Format_Tribuene_Kosten(char* puffer, const uint8_t* stadion, int block, int32_t ziel, int dach, int sitze);

// The builder offers to finish sooner for a surcharge of 6-14 %; on yes the
// cost grows by it and the weeks shrink by weeks/8 .. weeks/2.
void Ask_Bau_Beschleunigung(int* wochen, int32_t* kosten);

// Pays a building for the current manager (unforced, "other" money of the
// season). With the sponsor allowed and a stadium sponsor waiting he first
// pays his share and is used up. 1 when paid, 0 when refused.
int Pay_Bau(int32_t kosten, int sponsor);

// Recounts the total capacity from the blocks not being built; season
// tickets beyond it are cut back, and a human club's manager pays their
// holders for the rounds left. Nothing for the national team.
void Pay_Dauerkarten_Entschaedigung(int verein, uint8_t* stadion);
