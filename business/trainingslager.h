#pragma once
// Training camps: the 16 camps, the bookings as the calendar sees them, the
// start of a booked camp and the effect of its days.

#include <cstdint>
#include <string>

// The rows of a manager's `Lagerbuchung`: the three first days (a booking is
// free while its first day is 0), the three last days, the three camps (0-7
// at home, 8-15 abroad). Days are calendar days of the season.
constexpr int LAGER_BEGINN = 0;
constexpr int LAGER_ENDE = 1;
constexpr int LAGER_ORT = 2;

constexpr int TRAININGSLAGER_ANZAHL = 16;
constexpr int ERSTES_AUSLANDSLAGER = 8;
// One camp: quality bytes q0 (Technik and Spiel share of the day programme),
// q1 (Kondition share), q2 (club mood), q3 (Erholung share); price per day
// and, abroad, the flight per player, in DM.
struct Trainingslager_Satz {
    uint8_t q[4];
    int32_t preis_tag;
    int32_t flug_spieler;
};
extern const Trainingslager_Satz Trainingslager_Tabelle[TRAININGSLAGER_ANZAHL];
// The camp's name: texts 215-222 at home, the fixed names abroad.
std::string Get_Trainingslager_Name(int lager);

// What each player costs a camp per day, in DM.
constexpr int32_t LAGER_KOSTEN_SPIELER = 1800;

// 1-3 when the manager's team is in its booking 0-2 on that day: the first
// booking whose first day is not 0 and holds the day; 0 when none does or the
// day is 0.
int Find_Trainingslager(int manager, int tag);

// a x b x 20 / 100, both unsigned bytes.
int Calc_Lager_Anteil(int a, int b);

// The days a booking is charged and trained: all its days, two travel days
// less abroad.
int Get_Lager_Tage(int lager, int beginn, int ende);

// One camp day of manager m's club at the camp: the club mood, Kondition,
// Technik and fatigue of the squad, by the manager's day programme
// (`Manager_Satz::Trainingsstufen`: Kondition, Technik, Spiel, Erholung).
void Calc_Trainingslager_Tag(int m, int lager);
