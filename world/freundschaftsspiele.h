#pragma once
// Friendlies: the season's list of booked friendlies, the move of today's
// friendlies into the playable friendlies stage, the test whether a day is
// busy for two clubs, and the arrangement of a friendly between two clubs
// with its cost, the questions to both managers and its booking or refund.

#include "system/bytes.h"

#include <cstdint>

constexpr int FREUNDSCHAFTSSPIELE_MAX = 30;
// Friendlies one day's stage can hold.
constexpr int FREUNDSCHAFTSSPIELE_TAG_MAX = 8;

// The booked friendlies, slot by slot: the calendar day (ascending, free
// slots with day 0 at the end) and the pair of clubs (home, away). Saved.
extern uint16_t Freundschaftsspiel_Termine[FREUNDSCHAFTSSPIELE_MAX];
extern uint16_t Freundschaftsspiel_Paare[FREUNDSCHAFTSSPIELE_MAX][2];

// The pending arrangement of a friendly.
struct Freundschaftsspiel_Vereinbarung_Satz {
    uint16_t Heim, Gast;
    int32_t Betrag;          // the amount in DM
    int16_t Staerke_Gegner;  // the opponent's strength figure
    uint8_t Anderer;         // the other human manager; 254 refused, 255 none
    uint8_t Gastgeber;       // the asker hosts
    uint8_t Bezahlt;         // the other manager has paid
    uint8_t Anfrager_Bezahlt;// the asker has paid (he hosts, or plays the national team)
};
extern Freundschaftsspiel_Vereinbarung_Satz Freundschaftsspiel_Vereinbarung;

constexpr uint8_t VEREINBARUNG_ABGELEHNT = 254;
constexpr uint8_t VEREINBARUNG_KEINER = 255;

// Books a friendly: 1 when booked; 0 for day 0, a day outside the season, a
// full list or a day whose stage is full. A new friendly stands ahead of
// those already booked for its day.
int Add_Freundschaftsspiel(int heim, int gast, int tag);
// Moves the friendlies of Kalender_Cursor into the friendlies stage.
void Add_Freundschaftsspiele_Heute();
// Takes the friendlies booked for a day (not 0, the free slots' day) off the list.
void Remove_Freundschaftsspiele_Tag(int tag);
// 1 when the day (calendar word w) is busy for clubs a and b: another event
// of the calendar, or a booked friendly of a, b or the national team.
int Is_Termin_Belegt(int a, int b, uint16_t wort, int tag);

// The amount of a friendly between clubs of the two strength figures.
int32_t Calc_Freundschaftsspiel_Betrag(int staerke_a, int staerke_b);
// The current manager asks the opponent for a friendly → 1 when an
// arrangement was made (possibly refused by the other manager), 0 when dropped.
int Handle_Freundschaftsspiel_Anfrage(int gegner);
// Books the pending arrangement on the day (-1: no day chosen), or refunds it.
void Book_Freundschaftsspiel(int tag);

// The 30 dates and the 30 pairs as the save game holds them; a short read
// leaves the list as it was.
void Freundschaftsspiele_Schreiben(Byte_Schreiber& w);
bool Freundschaftsspiele_Lesen(Byte_Leser& r);

void Freundschaftsspiele_Reset();
