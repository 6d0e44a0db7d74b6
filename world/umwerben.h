#pragma once
// Other clubs courting a human manager's players: at the start of his turn a
// club may offer for one of his players, by a salary offer (he keeps the
// player by matching it) or a transfer offer; after his turn the offer is
// settled.

#include <cstdint>

struct Kaderplatz;

// `Umwerben_Angebot`: four slots, -1 free; bits 0-4 the manager, bits 10-21
// the player, bit 31 a salary offer the manager must answer. Slot s owns the
// private transfer place 40 + s and its squad entry 2968 + s.
constexpr int UMWERBEN_SLOTS = 4;
constexpr uint32_t UMWERBEN_GEHALT = 0x80000000u;
extern int32_t Umwerben_Angebot[UMWERBEN_SLOTS];

// The first free slot 0-3, 4 when all are taken.
int Find_Umwerben_Platz();
// Slot + 1 of an offer for the player (for that manager, or for any with
// manager -1), 0 when none.
int Find_Umwerben_Angebot(int spieler, int manager);
// At the start of manager m's turn: now and then another club courts one of
// his players (a message and news "Spieler umworben!").
void Handle_Spieler_Umwerben(int m);
// After the current manager's turn, for his player at squad index platz with
// the place record k: a salary offer is asked (yes matches it and keeps him),
// otherwise the transfer is carried out; the slot is freed and its squad entry
// emptied.
void Ask_Umwerben_Angebot(int platz, Kaderplatz* k);
// After the last turn of a day: all slots freed, their squad entries emptied.
void Clear_Umwerben_Angebote();

void Umwerben_Reset();
