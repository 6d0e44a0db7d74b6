#pragma once
// Today's competitions: the mask the calendar word gives, the competition id
// of today's match records and the per-manager state bytes of a day without
// a match. The season, the bookings and the club histories read them; the
// match day's records are built from them (match/spielrunde).

#include <cstdint>

// Bit mask of today's competitions: bits 0-4 the league calendar groups,
// bits 5-21 competition id + 5, bit 23 the national squad's day. Saved.
extern uint32_t Wettbewerbe_Heute;

// The mask of a calendar word: the option filters (foreign leagues, indoor
// tournaments), the friendly, indoor, promotion-round, summer-cup and
// national-squad codes, and the four-season cycle that gives the
// national-team days to one of the four national-team competitions.
uint32_t Get_Wettbewerbe_Heute(uint16_t wort);

// Today's competition id of the match records (0 also for postponed matches).
extern uint8_t Wettbewerb_Heute_Id;

// Per-manager state bytes of today (Heute_Status): below 30 his club plays.
constexpr uint8_t STATUS_SAISONENDE = 32;
constexpr uint8_t STATUS_KEIN_WETTBEWERB = 33;
constexpr uint8_t STATUS_NICHT_DABEI = 34;

void Wettbewerb_Heute_Reset();
