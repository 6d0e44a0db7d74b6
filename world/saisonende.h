#pragma once
// The presentations of the season end: winners and participants.
//
// Least form until the season end is built.

#include <cstdint>

// Presents a competition's winner (mode 0) or its participants (mode 1) of
// title row `zeile`.
void Show_Teilnehmer(int modus, int zeile, const uint16_t* vereine, int anzahl);
