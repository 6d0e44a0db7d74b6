#pragma once
// The upkeep of both squads of a pairing after the day's matches: skills,
// form and special skills drift with each club's trend, appearances are
// counted, suspensions served and imposed, and after a match of another
// competition the league's cards and suspension come back.
//
// A world-wide sum of all skill changes keeps the drift balanced: clubs are
// switched between falling, steady and rising in turn, and when the sum has
// drifted too far the next switches go against it.

#include <cstdint>

struct Spielrunde;

// The world skill balance: every skill change of the upkeep, summed. Saved.
extern int32_t Welt_Staerke_Bilanz;
// The trend the next switched club gets (0 falling, 1 steady, 2 rising);
// it moves on with every switch. Saved with the balance.
extern uint8_t Trend_Zyklus;

// The club state word's trend (bits 1-2): 0 falling, 1 steady, 2 rising.
constexpr uint16_t ZUSTAND_TREND_SHIFT = 1;
constexpr uint16_t ZUSTAND_TREND_MASKE = 3u << ZUSTAND_TREND_SHIFT;

// Both clubs of pairing p, when they are league clubs or the national team.
void Spieltag_Spielerpflege(Spielrunde* r, int p);

// Balance and cycle back to 0.
void Spielerpflege_Reset();
