#pragma once
// The squad screens' parts of the offers screen: its set-up and release, its
// seven text buttons, its two sliders (the contract length and the offers
// list), the bonus panel and the bonus amounts. The bonus panel's pictures
// are screens/squad/praemien_panel.h.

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
// The offers-list slider at (545, 155), 20 x 176, and the position its
// callback last recorded.
extern Regler Angebot_Liste_Regler;
extern int32_t Angebot_Liste_Position;
// `Angebot_Vertragsjahre`: the contract length chosen on the screen, 1..5.
extern int32_t Angebot_Vertragsjahre;
// The screen's 440 x 340 panel buffer (made by the set-up when there is none,
// and then freed by the release), its three cached pictures (the plate
// behind the length, the clean area of the length and the offer line, the
// list slider's track) and the hover states of its rows and buttons (-1:
// nothing hovered).
constexpr int ANGEBOT_BILDER = 3;
constexpr int ANGEBOT_HOVER = 4;
extern Bild* Angebot_Puffer;
extern Bild* Angebot_Bilder[ANGEBOT_BILDER];
extern int32_t Angebot_Hover[ANGEBOT_HOVER];

// Before the screen's loop: the player icons, the frame around the panel from
// the background, the empty icon bar, the buttons (the first five shown, all
// seven on the work picture), the club's name, the sliders and their
// callbacks, the panel buffer and the footer texts saved.
void Init_Angebot(Bild* arbeit);
// After it: icons, slider and cached pictures freed, the panel buffer when
// the set-up made it, the footer texts put back.
void DeInit_Angebot();
// The length slider's callback: a new length (never the same one twice)
// redraws the length and the offer line of that length.
void Callback_Angebot_Vertragsdauer();
// The offers-list slider's callback: records the position.
void Callback_Angebot_Regler();

// The amount of bonus row 0-6 for a monthly salary: the count is a percent of
// it, and the season bonuses (rows 3-6) count five times.
uint32_t Calc_Praemie(uint32_t basis, uint32_t anzahl, int zeile);
// The bonus panel "Spielerprämien" for the seven bonus bytes and the salary
// until a click → the row clicked, -1 when it was left.
int Show_Praemien(const uint8_t* boni, int32_t gehalt);

void Angebot_Seite_Reset();
