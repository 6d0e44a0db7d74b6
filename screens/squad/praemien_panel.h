#pragma once
// The bonus panel "Spielerprämien": the seven contract bonuses with their
// counts (percent of the monthly salary) and amounts, beside the negotiation
// screen and the offer screen. A click on a count lets the manager change it.

#include <cstdint>

constexpr int PRAEMIEN_ZEILEN = 7;
constexpr int PRAEMIEN_PANEL_X = 100, PRAEMIEN_PANEL_Y = 80;
constexpr int PRAEMIEN_PANEL_BR = 218, PRAEMIEN_PANEL_HO = 286;
extern const char* const Praemien_Namen[PRAEMIEN_ZEILEN];

// The counts as shown (the stored count, five times for the season bonuses)
// and the amounts for a monthly salary (Calc_Praemie). A byte of 255 counts 0.
void Calc_Praemien_Anzeige(const uint8_t* boni, int32_t basis, int32_t* anzahl, uint32_t* betrag);

// Opens the panel over the screen and keeps what lies beneath it.
void Draw_Praemien(const int32_t* anzahl, const uint32_t* betrag);
// Draws the numbers anew.
void Refresh_Praemien(const int32_t* anzahl, const uint32_t* betrag);
// Hover of the count fields; the row clicked with the left button, else -1.
// `daneben` (when given) is set when a press came off the rows (either
// button): the panel shown alone is left by it.
int Hit_Praemien_Zeile(bool* daneben = nullptr);
// Puts back what lay beneath the panel and frees it.
void Free_Praemien();
