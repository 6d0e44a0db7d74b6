#pragma once
// The indoor tournament series: five tournaments of 8 clubs of the two
// Kernligen collect points, the best 8 play the sixth, the MASTERS.
//
// The series runs from the 17th round of the 1. Kernliga on; indoor
// tournaments can be switched off in the settings. The standings screen
// belongs to the office screens.

#include "system/bytes.h"

#include <cstdint>

constexpr int HALLEN_VEREINE = 40;  // series points by club number 0-39
constexpr int MASTERS_PLAETZE = 8;
constexpr int HALLEN_TURNIER_TAGE = 2;  // calendar days of one tournament

extern uint16_t Hallen_Punkte[HALLEN_VEREINE];
extern uint8_t Hallen_Teilnahmen[HALLEN_VEREINE];
extern uint8_t Hallen_Faktor;
// Tournaments finished this season, 0-5 (5: the MASTERS is next or running).
extern uint8_t Hallenturnier_Nr;
extern uint16_t Masters_Liste[MASTERS_PLAETZE];
extern uint8_t Masters_Anzahl;
// The venue of the current tournament (a club whose town names it) and the
// tournament's name, built by the draw; both saved. The text table is never
// written.
extern uint16_t Hallen_Ort;
constexpr int HALLEN_NAME_LAENGE = 36;
extern char Hallen_Name[HALLEN_NAME_LAENGE];

// Draws the next tournament's field into the indoor club list.
void Make_Hallen_Auslosung();
// The field strength of the drawn field: per club 38 - table place in the
// 1. Kernliga, 20 - place in the 2. Kernliga, 25 for a foreign or cup club, 1
// for a Regionalliga or Oberliga club; the factor is the rounded-up mean.
void Calc_Hallen_Faktor();
// The 40 clubs by series points, most first, into Hallen_Tabelle; returns
// 20 + the number of clubs with points.
int Sort_Hallen_Tabelle();
extern uint16_t Hallen_Tabelle[HALLEN_VEREINE];
// The name of the indoor competition as the screens show it: the current
// tournament's name, or the MASTERS once its field is fixed.
const char* Get_Hallen_Name();
// Adds the points of a final place 1-4 (clubs below 36 only).
void Add_Hallen_Punkte(int verein, int platz);
// The champion, the other fixed entries, then the best of the series table.
void Make_Masters_Liste();
// The same field as it stands now, into `liste` (8 entries) without fixing
// it: the candidates the standings mark. Returns the count.
int Calc_Masters_Liste(uint16_t* liste);
// 1 when the club is in the MASTERS list.
int Is_Masters_Teilnehmer(int verein);
// The series standings on a screen of their own until a click (mode 0: the
// MASTERS field is fixed); office screens (screens/office/hallen_liste).
void Show_Hallen_Tabelle(int modus);
// The indoor stages' results unplayed and their rounds played 0.
void Reset_Hallen_Turnier();

// Points, appearances, factor, tournament number, MASTERS list, venue and
// name as the save game holds them; a short read leaves everything as it was.
void Hallenturnier_Schreiben(Byte_Schreiber& w);
bool Hallenturnier_Lesen(Byte_Leser& r);

void Hallenturnier_Reset();
