#pragma once
// Who shoots, passes or takes a set piece, and one penalty kick.

#include <cstdint>

// Roles of Find_Schuetze; ROLLE_WIEDER (bit 7) reuses the club lookup of the
// previous call (the passer after the shooter).
enum : int {
    ROLLE_SCHUETZE = 0,
    ROLLE_PASSGEBER = 1,
    ROLLE_STANDARD = 2,  // free kick and penalty
    ROLLE_ECKE = 3,
    ROLLE_WIEDER = 0x80,
};
constexpr int KEIN_SPIELER = 0xFFF;
// The skill mask of each role.
extern const uint16_t Rollen_Maske[4];

// A player of the club's starting eleven for the role, weighted by his
// rating and his place on the pitch, never `ausser`; KEIN_SPIELER when the
// club has no players to choose (only league clubs and the national team
// 357 have) or 199 tries found nobody. Leaves the squad place and the
// taker's quality (weighted value - 81) in the match state.
int Find_Schuetze(int verein, int rolle, int ausser);

// One penalty by the taker (KEIN_SPIELER: none) with the taker's quality
// from the match state: 1 scored, 0 missed. A forced byte with bit 7 set
// decides instead: its low seven bits. Shown kicks wait 20 ticks.
int Shoot_Elfmeter(int schuetze, int zeigen, uint8_t erzwungen);

// Per manager slot the shots in his clubs' matches, for and against, by
// five-minute interval (minutes above 89 count in the last); a season's
// count, saved with the game.
constexpr int SCHUSS_INTERVALLE = 18;
constexpr int SCHUSS_MANAGER = 5;
extern uint16_t Schuss_Tabelle[SCHUSS_MANAGER][SCHUSS_INTERVALLE];
// Counts a shot in the minute for manager m (nothing for another m).
void Add_Schuss(int m, int minute);
// Per human manager the player of his who scored a penalty today (player
// number + 1, 0 none), for the interviews.
extern int32_t Elfmeter_Schuetze[4];
// The shot table and the penalty scorers back to zero.
void Schuetze_Reset();
