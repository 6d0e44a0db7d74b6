#pragma once
// The indoor tournament series: five tournaments of 8 clubs of the two
// Kernligen collect points, the best 8 play the sixth, the MASTERS.
//
// Least form: the field draw, the points and the MASTERS list as the end of
// a competition round needs them; the indoor series adds the tournament
// factor from the tables, the venue and the standings screen.

#include <cstdint>

constexpr int HALLEN_VEREINE = 40;  // series points by club number 0-39
constexpr int MASTERS_PLAETZE = 8;

extern uint16_t Hallen_Punkte[HALLEN_VEREINE];
extern uint8_t Hallen_Teilnahmen[HALLEN_VEREINE];
extern uint8_t Hallen_Faktor;
// Tournaments finished this season, 0-5 (5: the MASTERS is next or running).
extern uint8_t Hallenturnier_Nr;
extern uint16_t Masters_Liste[MASTERS_PLAETZE];
extern uint8_t Masters_Anzahl;

// Draws the next tournament's field into the indoor club list.
void Make_Hallen_Auslosung();
// Adds the points of a final place 1-4 (clubs below 36 only).
void Add_Hallen_Punkte(int verein, int platz);
// The champion, the other fixed entries, then the best of the series table.
void Make_Masters_Liste();
// 1 when the club is in the MASTERS list.
int Is_Masters_Teilnehmer(int verein);
// The series standings (mode 0: the MASTERS field is fixed).
void Show_Hallen_Tabelle(int modus);
// The indoor stages' results unplayed and their rounds played 0.
void Reset_Hallen_Turnier();

void Hallenturnier_Reset();
