#pragma once
// Page 1 "Suchen" of the Spieler menu: the analysis of the own squad
// ("Mannschaft") beside the requirements of a search profile
// ("Anforderungen"): position groups, age and strength ranges, skills, pitch
// area and price expectation, the estimated price of the wanted player, and
// the dialog that hires a talent scout.

#include <cstdint>

#include "gfx/regler.h"
#include "ui/fbutton.h"

struct Bild;

// The two-handle range sliders.
enum : int { BEREICH_ALTER = 0, BEREICH_WERT = 1 };
constexpr int BEREICH_SCHRITTE[2] = {32, 100};
constexpr int TALENTSUCHE_WOCHE_KOSTEN = 75000, TALENTSUCHE_AUSLAND_KOSTEN = 450000;
constexpr int TALENTSUCHE_WOCHEN_MAX = 19;

// Page 1's set-up: the background, the bar, the search-mode buttons unless
// modal, the club's name and the panel of the profile block (the overview in
// the mode "Jugend" when not modal, else the block's criteria). The quick
// jump "Call_Suchen" runs the Spieler menu modally on this page with block 1.
void Show_Spieler_Suchen(Bild* arbeit, FButton* leiste, uint8_t* profil, int modal);
// One pass of page 1's events inside the menu loop.
void Suchen_Seite_Pass(Bild* arbeit, int modal);

// The overview panel (mode "Jugend") and the criteria panel of a block.
void Get_Tabelle_Suchen(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Suchen_Kriterien(Bild* arbeit, Bild* hintergrund, uint8_t* profil);
void Draw_Suchen_Mannschaft(Bild* panel);
void Draw_Suchen_Titel(Bild* panel);

// A slider step clicked at mouse x moves the nearer handle of the range
// [*lo, *hi]; the two never become equal.
void Calc_Bereich_Regler(int maus_x, int x, int breite, uint8_t* lo, uint8_t* hi, int regler);
// The slider with its two handles into a picture (the screen places of
// the work picture).
void Draw_Bereich_Regler(Bild* bild, int x, int y, int breite, int lo, int hi, int regler);
// While the left button is held inside the slider: moves the handle, redraws
// and calls the callback. 1 when it acted, else -1.
int Hit_Bereich_Regler(Regler_Callback rueckruf, int x, int y, int breite, uint8_t* lo, uint8_t* hi, int regler);
// The handle rule alone: step n moves the upper handle when it lies above the
// middle (and is not 0), else the lower one; equal handles are pulled apart.
void Set_Bereich_Wert(int n, uint8_t* lo, uint8_t* hi, int schritte);
// The estimated price of the player the profile asks for (ages 4-5,
// strengths 6-7), in whole 10,000 DM.
int32_t Calc_Spielerwert(const uint8_t* profil);
// "Spielerwert:" with the estimate on the screen.
void Draw_Spielerwert();
void Callback_Alter_Bereich();
void Callback_Wert_Bereich();

// The scout dialog ("Suchen" in the mode "Talentsucher").
void Show_Talentsucher();
// The cost of a scout search.
int32_t Calc_Talentsuche_Kosten(int wochen, int ausland);
// Step "Suchen" of the dialog: asks, books and, when booked, sets the scout
// fields of the manager; 1 when the scout is hired, else 0 (the weeks go to 0).
int Book_Talentsucher(int inland, int ausland);
void Draw_Suchdauer(Bild* dialog);
void Callback_Suchdauer();

// Frees the pictures the page keeps.
void Free_Such_Bilder();

// Tests: page state back to the start.
void Suchen_Seite_Reset();
