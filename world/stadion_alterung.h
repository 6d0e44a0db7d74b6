#pragma once
// The ageing of the 90 German league clubs' stadiums: every twelve weeks the
// thirty items lose a step of lifetime, building works finish after their
// weeks, accidents damage items, and now and then a stand block's expansion
// is offered. The weekly events run the three routines for each club 0-89.

#include "system/bytes.h"

#include <cstdint>

// One row of `Stadion_Bauteile` per item: the rating weight, the building
// weeks and the range of a new lifetime (stored four times over).
struct Stadion_Bauteil {
    uint8_t gewicht, wochen, lebensdauer_min, lebensdauer_max, frei;
};
extern const Stadion_Bauteil Stadion_Bauteile[30];

// Largest capacity of each block in thousands.
extern const uint8_t Block_Kapazitaet_Max[8];

// The price of one level and the highest level of the periphery items 0-13
// and the indoor facilities 14-21 (facility k is item 14 + k): the building
// tabs offer them, the ageing's repairs and offers charge them.
constexpr int PERIPHERIE_TEILE = 14;
constexpr int INNENANLAGEN = 8;
extern const int32_t Peripherie_Preise[PERIPHERIE_TEILE];
extern const int32_t Innenanlagen_Preise[INNENANLAGEN];
extern const uint8_t Innenanlagen_Max[INNENANLAGEN];

// Counts the weeks 0-11; saved.
extern uint8_t Wochen_Zaehler;
// A stored state of the game generator: screens that must show the same
// random offers for some weeks draw from it and then put the generator's own
// state back; saved. The same value is the decoration seed (`Deko_Zufall`)
// of the tactics board, the pools coupon and the builder's discount.
extern int32_t Angebots_Startwert;

// Ageing and finished works of one club's stadium (clubs 0-89).
void Handle_Stadion_Alterung(int verein);
// The damage events of one club's stadium, and the expansion offer.
void Handle_Stadion_Ereignisse(int verein);
// The expansion offer of one club; the current manager is the club's for the
// offer and is put back afterwards.
void Handle_Stadion_Angebot(int verein);

// The week counter and the stored generator state as the save game holds
// them (1 + 4 bytes); a short read leaves both as they were.
void Stadion_Alterung_Schreiben(Byte_Schreiber& w);
bool Stadion_Alterung_Lesen(Byte_Leser& r);

void Stadion_Alterung_Reset();
