#pragma once
// Match-day business of the clubs: the crowd and the gate of every pairing,
// the stadium items' takings, the season tickets' share, and the automatic
// formation's check on a match day.

#include <cstdint>

// For every human manager with an automatic formation choice: the choice
// moves to the first stored formation from it onwards (1-8, then 1 again)
// that the manager's mask of today's kind (indoor on an indoor day) holds;
// with an empty mask it stays.
void Next_Formation_Auto();

// Flags of Calc_Spieltag_Einnahmen (bits 0-4 the match's importance; 31 a
// match that counts like a league match at 70 % of the crowd and is never
// shared).
enum : int {
    EINNAHMEN_BEDEUTUNG = 0x1F,
    EINNAHMEN_STREUUNG = 0x20,   // spread the crowd at random
    EINNAHMEN_DECKEL = 0x40,     // at most 74,000 on neutral ground
    EINNAHMEN_NEUTRAL = 0x80,    // no home ground: the gate is shared
    EINNAHMEN_POKAL = 0x100,     // the national cup: the gate is shared
    EINNAHMEN_EUROPA = 0x200,    // the European cups
};
constexpr int EINNAHMEN_SONDERSPIEL = 31;

// The attendance of a match between the home and the away club. Books the
// gate (line 3) and the stadium items' takings (line 4) for a human home
// club, keeps its match-kind statistics and its list of the last 19 league
// home matches, pays the season-ticket holders their share back, shares the
// gate with a human away club on neutral ground or in the national cup, may
// pay a cup's extra takings and may cost a riot's damage. temperatur is the
// pairing's signed temperature, wetter its weather byte.
int Calc_Spieltag_Einnahmen(int heim, int gast, int flags, int temperatur, int wetter);

// The match-day takings of the stadium items 0-13 of manager m's club at
// this attendance (each item's percentage of the crowd times its level);
// unless ohne_rauschen, spread by 85-115 %. 0 for a club without a stadium.
int32_t Calc_Einrichtungen_Spieltag(int m, int32_t zuschauer, int ohne_rauschen);

// Stadium item 0-21 of a stadium record: 0 when it does not exist, else its
// level for items 0-13 and 1 for the indoor items 14-21.
int Check_Einrichtung(int teil, const uint8_t* stadion);

// The match day's empty check: always 1.
int Stub_Eins();
