#pragma once
// The squad screens' parts of the offers screen: its set-up and release, its
// seven text buttons, the contract-length slider, the bonus panel and the
// bonus amounts.
//
// Least forms until the squad screens are built: the set-up draws the buttons
// and makes the slider. The bonus panel is screens/squad/praemien_panel.h.

#include <cstdint>

#include "gfx/regler.h"
#include "ui/textbutton.h"

struct Bild;

// "Abbruch", "Spielerinfo", "Teaminfo", "Prämien", "Angebot", and the two
// "Angebot" buttons of the salary and the fee inside the panel.
constexpr int ANGEBOT_KNOEPFE = 7;
extern TextButton Angebot_Knoepfe[ANGEBOT_KNOEPFE];
// The contract-length slider (values 0..4 for 1..5 years).
extern Regler Angebot_Dauer_Regler;
// `Angebot_Vertragsjahre`: the contract length chosen on the screen, 1..5.
extern int32_t Angebot_Vertragsjahre;

void Init_Angebot(Bild* arbeit);
void DeInit_Angebot();
// The slider's callback: a new length redraws the offer line.
void Callback_Angebot_Vertragsdauer();

// The amount of bonus row 0-6 for a monthly salary: the count is a percent of
// it, and the season bonuses (rows 3-6) count five times.
uint32_t Calc_Praemie(uint32_t basis, uint32_t anzahl, int zeile);
// The bonus panel "Spielerprämien" for the seven bonus bytes and the salary
// until a click → the row clicked, -1 when it was left.
int Show_Praemien(const uint8_t* boni, int32_t gehalt);

void Angebot_Seite_Reset();
