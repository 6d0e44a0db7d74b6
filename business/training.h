#pragma once
// The training of a human manager's squad: the nine training attributes of
// a player, the training day run twice a week and the automatic training plan.
//
// The plan (`Manager_Satz::Trainingsplan`) holds the intensities of the four
// position groups (bytes 0-3) and the emphases of the nine attributes (bytes
// 4-12), each 1 low, 2 normal, 3 high. A squad place's training byte holds
// the player's own intensity (bits 0-1) and his special programme (bits 2-7:
// 0 none, else attribute + 1); its trend byte the form trend + 1 in bits 6-7.

#include <cstdint>

constexpr int TRAINING_ATTRIBUTE = 9;
// Attributes: 0 "Kondition", 1 "Technik" (the two skills of the first word),
// 2 "Eckball", 3 "Kopfball", 4 "Zweikampf", 5 "Paß", 6 "Schuß",
// 7 "Schnelligkeit", 8 "Spiel" (the two-bit traits of the third word).
enum Training_Attribut : int {
    TA_KONDITION = 0,
    TA_TECHNIK = 1,
    TA_ECKBALL = 2,
    TA_KOPFBALL = 3,
    TA_ZWEIKAMPF = 4,
    TA_PASS = 5,
    TA_SCHUSS = 6,
    TA_SCHNELLIGKEIT = 7,
    TA_SPIEL = 8,
};
constexpr int PLAN_INTENSITAET = 0;  // bytes 0-3 of the plan
constexpr int PLAN_SCHWERPUNKT = 4;  // bytes 4-12

// The training automation byte (the fifth byte of `Formation_Wahl`).
constexpr uint8_t TRAINING_AUTO_GRUPPEN = 0x01;     // group intensities
constexpr uint8_t TRAINING_AUTO_SCHWERPUNKTE = 0x02; // the nine emphases
constexpr uint8_t TRAINING_AUTO_SPIELER = 0x04;     // each player's intensity
constexpr uint8_t TRAINING_AUTO_PROGRAMM = 0x08;    // each player's programme
constexpr uint8_t TRAINING_AUTO_BEREIT = 0x40;      // the byte has been set up
constexpr uint8_t TRAINING_AUTO_AN = 0x80;          // master switch
constexpr int FORMATION_WAHL_TRAINING = 4;

// With schreiben 0: the attribute's value. With schreiben 1: the value (or the
// old value + wert when addieren is 1; wert is a signed byte) clamped to
// 0..maximum is stored, the other bits of the word kept, and 0 returned.
// 0 for an unknown player or attribute.
int Set_Spieler_Attribut(int schreiben, int spieler, int attribut, int wert, int addieren, int maximum);

// Fills manager m's plan and his players' training bytes as his training
// automation byte asks.
void Set_Trainingsplan_Automatik(int m);

// Twice a week, a step of the day advance: the current manager's training day.
void Calc_Training();
