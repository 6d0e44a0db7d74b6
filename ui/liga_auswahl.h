#pragma once
// The league selector's state of the table pages, one per manager: the
// pages read it, the button store moves it with the manager's other settings.

#include <cstdint>

// `Liga_Auswahl`: the league selector's state, one per manager (the button
// store moves it, 24 bytes little-endian, in this field order).
struct Liga_Auswahl_Satz {
    int32_t Ausland = 0;       // 0: the five domestic leagues offered, 1: the four foreign ones
    int32_t Inland_Liga = 0;   // 0..4
    int32_t Ausland_Liga = 0;  // 0..3, league numbers 5..8
    int32_t Runde = 0;         // the lit round dot of the competition view
    int32_t Runden = 3;        // round dots shown
    int32_t Pfeile = 0;        // 1: the page arrows and round dots answer
};
constexpr int LIGA_AUSWAHL_BYTES = 24;
extern Liga_Auswahl_Satz Liga_Auswahl;
void Liga_Auswahl_Schreiben(const Liga_Auswahl_Satz& a, uint8_t* bytes);
void Liga_Auswahl_Lesen(Liga_Auswahl_Satz& a, const uint8_t* bytes);
// The league of the selection: the domestic league, or the foreign one + 5.
int Get_Auswahl_Liga(const Liga_Auswahl_Satz& a);
