#pragma once
// Fitness of the human managers' squads around matches: recovery on two days
// a week, the post-match step of a finished pairing (bonuses, fatigue, the
// drift of the trained position, the club's tactic kind), and the squad
// order before a match.

#include <cstdint>

struct Spielrunde;

// The match marker of a squad place (Kaderplatz::Spielmarke), set at
// kick-off: 0 in the starting eleven (a player who comes on gets his minute),
// the bench, or not in the match squad. Below 126 the player was on the pitch.
constexpr uint8_t SPIELMARKE_ELF = 0;
constexpr uint8_t SPIELMARKE_KEIN_KADER = 126;
constexpr uint8_t SPIELMARKE_BANK = 127;

// The fatigue recovery of every human squad: each player sheds 1/t of his
// fatigue, t 4-8 by chance, skills and age, capped by the manager's fitness
// coaching. The national team's players come rested from their clubs.
void Calc_Erholung();
// After pairing p of the record has finished at minute `minute`: its final
// whistle (when not set), the human sides' win and draw bonuses, the
// fatigue of everyone who played and the drift of their trained positions,
// and both clubs' tactic kinds. `index` is the record's place in Spielrunden.
void Pay_Spielpraemien(Spielrunde* r, int p, int minute, int index);

// The index of the last of the first `anzahl` places whose player is neither
// injured nor banned; -1 when none. Empty places are neither.
int Find_Letzter_Fitter(int erster, int anzahl);
// Moves players who are out behind the first 17 places (each exchanged with
// the last fit place; both keep their pitch positions), then sets the eleven
// and bench bits of the fit players in places 0-10 and 11-16.
void Sort_Kader_Verletzte(int manager, int erster, int anzahl);
