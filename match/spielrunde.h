#pragma once
// Today's competitions and the rounds of a competition stage, as the match
// day's records need them.
//
// Least form: the competition mask and the stage arithmetic; the match
// engine adds the match-day records themselves.

#include <cstdint>

struct Wettbewerb_Runde;

// Bit mask of today's competitions: bits 0-4 the league calendar groups,
// bits 5-21 competition id + 5, bit 23 the national squad's day. Saved.
extern uint32_t Wettbewerbe_Heute;

// The mask of a calendar word: the option filters (foreign leagues, indoor
// tournaments), the friendly, indoor, promotion-round, summer-cup and
// national-squad codes, and the four-season cycle that gives the
// national-team days to one of the four national-team competitions.
uint32_t Get_Wettbewerbe_Heute(uint16_t wort);

// Index of the first club of round d of a knock-out stage: 0 for d = 0, else
// 2 x teams - teams / 2^(d-1).
int Get_Runde_Start(const Wettbewerb_Runde* runde, int d);
// Rounds played of a stage; a two-legged knock-out stage counts both legs as one.
int Get_Runden_Gespielt(const Wettbewerb_Runde* runde);
