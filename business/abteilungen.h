#pragma once
// The youth teams and the staff of the human managers' clubs.
//
// Each manager runs three youth teams (in the department record: quality in
// percent, table place 0-11, youth league class 0-2, and a history of
// class x 12 + place per event day) and may employ a co-trainer, a doctor and
// a masseur from the staff candidates.

#include <cstdint>

constexpr int JUGENDTEAMS = 3;
constexpr int JUGEND_HISTORIE = 102;
constexpr int UMFELD_ARTEN = 3;         // 0 co-trainer, 1 doctor, 2 masseur
constexpr int UMFELD_JE_ART = 10;       // candidate bytes per kind; 0-7 are offered
constexpr int UMFELD_ANGEBOTEN = 8;

// The staff candidates, shared by all human managers (saved with the game).
// `Umfeld_Kandidaten`: per candidate (kind x 10 + candidate) the holder, 0
// free or manager + 1; `Umfeld_Eingestellt`: 1 when he was hired this month
// (he cannot be dismissed before the next one; the monthly run clears the
// marks).
constexpr int UMFELD_KANDIDATEN = 30;
extern uint8_t Umfeld_Kandidaten[UMFELD_KANDIDATEN];
extern uint8_t Umfeld_Eingestellt[UMFELD_KANDIDATEN];
// Every candidate held by manager m becomes free again, his hiring mark cleared.
void Free_Umfeld_Kandidaten(int m);
void Umfeld_Kandidaten_Reset();

// The event-day step of the current manager's youth teams: quality follows
// the funding, the place moves toward what the quality is worth.
void Calc_Abteilungen();
// The season end of the current manager's youth teams: promotion,
// relegation, a fresh start at place 5, the older teams take on some of the
// younger ones' quality.
void Calc_Abteilungen_Saison();
// Adds (add set) or removes the monthly salary of staff candidate 1-8 of the
// kind to or from the current manager's staff budget.
void Book_Umfeld_Kosten(int art, int kandidat, int add);
// The monthly salary of staff candidate 0-7 of the kind; 0 beyond.
int32_t Get_Umfeld_Kandidat_Gehalt(int art, int kandidat);
// The speciality of staff candidate 0-7 of the kind: an index into the staff
// page's list of speciality names, -1 for none (masseurs, and beyond).
int Get_Umfeld_Spezialitaet(int art, int kandidat);
// The monthly salary of the current manager's staff member of the kind (his
// best-numbered candidate), at most 30,000; 0 when he employs none.
int32_t Get_Umfeld_Gehalt(int art);
// The co-trainer: hired on the Umfeld page, kept here as staff kind 0, the Spezialtrainer of his speciality.
// 1 when manager m employs a co-trainer whose speciality is the training
// attribute (speciality + 2); 0 for attributes 0 and 1.
int Check_Spezialtrainer(int m, int attribut);
// The training points a co-trainer adds to his speciality on a training day.
constexpr int SPEZIALTRAINER_PUNKTE = 10;
// Whether the staff shortens a new injury by a week: they do not.
int Check_Umfeld_Behandlung(int m, uint32_t wort_a);

// Youth team histories of manager m emptied: every entry -1 (not recorded).
void Init_Jugend_Historie(int m);
// The history entry i (0 oldest .. 101 newest) of youth team d of manager m.
int32_t Get_Jugend_Historie(int m, int d, int i);
