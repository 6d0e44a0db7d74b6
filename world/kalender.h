#pragma once
// The season calendar (`Kalender`): one word per day saying which leagues and
// competitions play; and the postponed league matches (`Nachholspiel`): the
// weather cancellations of the German leagues in winter, the search for a
// new date, today's postponed matches as a competition stage and their
// clearing.
//
// A calendar word: bits 0-3 the German league groups (0 the 1. Kernliga, 1
// the 2. Kernliga, 2 both Regionalligen, 3 the Oberliga), bit 4 the foreign
// leagues, bits 5-13 competitions 0-8 (bit id + 5). Bit 14 alone: a day with
// postponed league matches; bit 14 with a code in bits 0-3: 0x4001 friendlies
// (bits 4-11 may carry other events), 0x4002 an indoor tournament day, 0x4004
// the promotion round, 0x4005 the summer cup, 0x4006 the national squad's day.

#include "system/bytes.h"

#include <cstdint>

constexpr int KALENDER_TAGE = 366;  // 365 used; day 0 the season's first Saturday on or after 1 July
constexpr uint16_t KALENDER_NACHHOLTAG = 0x4000;
constexpr uint16_t KALENDER_FREUNDSCHAFT = 0x4001;
constexpr uint16_t KALENDER_HALLE = 0x4002;
constexpr uint16_t KALENDER_AUFSTIEG = 0x4004;
constexpr uint16_t KALENDER_SOMMERPOKAL = 0x4005;
constexpr uint16_t KALENDER_NATIONALKADER = 0x4006;
constexpr uint16_t KALENDER_AUSLAND = 0x10;
constexpr uint16_t KALENDER_LIGEN_DEUTSCH = 0x0F;

extern uint16_t Kalender[KALENDER_TAGE];

// The event days of the calendar at the start of a game.
struct Kalender_Tag {
    uint16_t tag;
    uint16_t wort;
};
extern const Kalender_Tag Kalender_Start[];
extern const int KALENDER_START_ANZAHL;

// The calendar of the start of a game.
void Kalender_Reset();

// ---- Postponed matches -----------------------------------------------------------

constexpr int NACHHOL_PLAETZE = 40;
constexpr int NACHHOL_PRO_TAG = 8;
constexpr int NACHHOL_LETZTER_TAG = 287;  // new dates lie before this day
struct Nachholspiel {
    uint16_t Tag;       // calendar day of the new date; 0 = slot free
    uint8_t Runde;      // league round, 0-based
    uint8_t Liga;       // league 0-4
    uint8_t Paarung;    // pairing index within the round
    uint8_t Frei;
};
extern Nachholspiel Nachholspiele[NACHHOL_PLAETZE];

// Cancels some of today's matches of a German league and books new dates
// (days 110-230 only, most around day 170, at most the setting's number).
void Calc_Spielausfall_Wetter(int tag, int liga);
// Books the match into the free slot on the first suitable day: code 0xCD
// searches from day + 5 on, skipping the winter break and at random; code
// 0xCE books from the given day on at the user's request and explains a
// refusal. 1 when booked.
int Find_Nachholtermin(int tag, int liga, int paarung, int slot, int code, int runde);
// The slot index + 1 of the club's postponed match on that day, 0 none.
int Find_Nachholspiel(int tag, int verein, int liga);
// Fills the stage of competition 9 with today's postponed matches.
void Add_Nachholspiele_Heute();
// Mode 0 after the day's postponed matches: their results go into the league
// results and the slots are freed. Mode 1: the club's postponed match on the
// day is taken back (unplayed again).
void Clear_Nachholspiele(int modus, int tag, int verein);
// The home and away club of a league match; false when the league has no schedule.
bool Get_Liga_Paarung(int liga, int runde, int paarung, uint16_t* heim, uint16_t* gast);

void Nachholspiele_Reset();

// In the saved game: the 366 day words, then the 40 postponed matches of 6
// bytes each. The reader leaves both as they were when it runs short; a
// postponed match outside the leagues' rounds and pairings is dropped.
void Kalender_Schreiben(Byte_Schreiber& w);
bool Kalender_Lesen(Byte_Leser& r);
