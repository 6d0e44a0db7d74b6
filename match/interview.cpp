#include "match/interview.h"

int32_t Mehrfachtor_Spieler[4] = {-1, -1, -1, -1};
int32_t Mehrfachtor_Anzahl[4];

uint8_t* Add_Interviewfrage(int, int) { return nullptr; }

void Collect_Interviewfragen(int, int, const Spielbericht*, int) {}
