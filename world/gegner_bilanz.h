#pragma once
// Today's opponent of each human manager and each manager slot's record
// against every club: the records the match day fills and the world model,
// the pages and the save read.

#include <cstdint>

// Per human manager today's opponent, -1 none.
extern int16_t Heute_Gegner[4];

// Per manager slot and club 0-167 ten bytes of results against that club.
constexpr int GEGNER_BILANZ_VEREINE = 168;
constexpr int GEGNER_BILANZ_GROESSE = 10;
extern uint8_t Gegner_Bilanz_Tabelle[5][GEGNER_BILANZ_VEREINE][GEGNER_BILANZ_GROESSE];

// No opponent today, no results against anyone.
void Gegner_Bilanz_Reset();
