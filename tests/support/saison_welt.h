#pragma once
// A season's competitions without a screen: the start state of a new game and
// a scripted match day that plays every competition of a calendar day with
// results chosen by the test, then ends its round as the match day does.

#include <cstdint>
#include <functional>

struct Wettbewerb_Runde;

// The world model's competition state as at a new game: stage table,
// calendar, league state, results, indoor series, random generators; a club
// game without human managers.
void Saison_Welt_Start();

// The score of a match: home goals, away goals, mark of the result word.
struct Skript_Ergebnis {
    int heim, gast, marke;
};
using Ergebnis_Skript = std::function<Skript_Ergebnis(const Wettbewerb_Runde& runde, uint16_t heim, uint16_t gast)>;

// The lower club number wins: 2:1 in single matches; in two-legged ties 0:0
// when the stronger club is at home and 1:1 when it is away, so that every
// tie is decided by the away goals.
Skript_Ergebnis Skript_Staerkere_Gewinnen(const Wettbewerb_Runde& runde, uint16_t heim, uint16_t gast);

// Plays today's round of a competition (every group of it) with the script
// and ends the round.
void Spiele_Wettbewerb(int id, const Ergebnis_Skript& skript);
// Plays every competition of calendar day `tag` (the indoor series three
// rounds on a tournament's first day and two on its second).
void Spiele_Tag(int tag, const Ergebnis_Skript& skript);
// Plays calendar days von to bis - 1 as a season without the leagues: the
// indoor series registers on day 150, after the first half, and the promotion
// round gets four clubs (56, 37, 55, 38) on day 317, before its first day.
void Spiele_Tage_Ohne_Ligen(int von, int bis, const Ergebnis_Skript& skript);
