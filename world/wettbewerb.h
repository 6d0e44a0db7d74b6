#pragma once
// The competitions' records that the rest of the world model reads.
//
// Least form: the competitions add their stage table, club lists and draw
// pools here.

#include <cstdint>

// The last champion and the last cup winner.
extern uint16_t Letzte_Sieger[2];
// The fixed entries of the MASTERS list: the champion, a second club and the
// last MASTERS winner.
extern uint16_t Masters_Fest[3];

void Wettbewerb_Reset();
