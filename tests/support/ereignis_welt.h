#pragma once
// A world for the weekly events, the stadiums and the bookings: the whole game
// back to its load state, the world arrays allocated with empty squads, the
// competition state of a new game, and one human manager at the given club
// with money and without advertising contracts (so that no personal event
// happens unless a test gives him one).

#include <cstdint>

void Ereignis_Welt_Start(int verein = 5);
void Ereignis_Welt_Ende();

// Puts a player into squad place `platz` with both skills and form at `wert`.
void Setze_Spieler(int platz, int spieler, int wert);
// A full stadium record: every item present with the lifetime, levels 1,
// blocks of `kapazitaet` thousand places each, seats and roof, nothing being
// built.
void Setze_Stadion(int verein, int lebensdauer, int kapazitaet);
// A home match of the 1. Kernliga's third round (its day, 1-based round and
// pairing), taken over by manager 0 with a stadium that has item 14; today
// is day 1. The day is -1 when the calendar has no such round.
struct Verlegbares_Spiel {
    int tag = -1, runde = 0, paarung = -1;
};
Verlegbares_Spiel Setze_Verlegbares_Spiel();
// Whether that match was moved to day `ab` or later: a postponed match there,
// and its result marked as postponed by hand.
bool Ist_Verlegt(const Verlegbares_Spiel& s, int ab);

// Whether a news item with this headline went to manager m.
bool Hat_News(int m, const char* titel);
int Anzahl_News(int m);
