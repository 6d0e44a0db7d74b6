#pragma once
// The board vote panel: thirty board members vote one after the other; for
// each the panel shows the yes and no bars of the three ratings and of the
// overall vote, and a picture that turns from the "no" picture into the "yes"
// picture as the member's overall yes grows.

#include "gfx/bild.h"

struct Vereinswahl_Stimme;

constexpr int ABSTIMMUNG_SCHRITTE = 30;
constexpr int ABSTIMMUNG_BILD_X = 121, ABSTIMMUNG_BILD_Y = 186;
constexpr int ABSTIMMUNG_BILD_BR = 198, ABSTIMMUNG_BILD_HO = 122;
// The blend margin of each step 1..30: the later the member, the nearer the
// picture keeps to the middle until his yes leaves it clearly.
extern const int ABSTIMMUNG_RAND[ABSTIMMUNG_SCHRITTE];

// The panel: 440 wide at (100, 60) of the screen.
constexpr int VEREINSWAHL_PANEL_X = 100, VEREINSWAHL_PANEL_Y = 60;
constexpr int VEREINSWAHL_PANEL_BR = 440, VEREINSWAHL_PANEL_HO = 340;
// Where the pictures lie in "picversm.all": "no", "yes", and the frame, whose
// band of ABSTIMMUNG_RAHMEN pixels lies round the vote picture.
constexpr int ABSTIMMUNG_NEIN_X = 0, ABSTIMMUNG_NEIN_Y = 0;
constexpr int ABSTIMMUNG_JA_X = 200, ABSTIMMUNG_JA_Y = 0;
constexpr int ABSTIMMUNG_RAHMEN = 10;
constexpr int ABSTIMMUNG_RAHMEN_X = 0, ABSTIMMUNG_RAHMEN_Y = 124;
constexpr int ABSTIMMUNG_RAHMEN_BR = ABSTIMMUNG_BILD_BR + 2 * ABSTIMMUNG_RAHMEN;
constexpr int ABSTIMMUNG_RAHMEN_HO = ABSTIMMUNG_BILD_HO + 2 * ABSTIMMUNG_RAHMEN;
// The bars: the yes and no bars of the three ratings (bar size 2, standing on
// y 130), the overall yes and no bars (size 3, standing on y 284); bar
// colours for yes and no.
constexpr int ABSTIMMUNG_JA_BALKEN_X[3] = {15, 159, 303};
constexpr int ABSTIMMUNG_NEIN_BALKEN_X[3] = {95, 239, 383};
constexpr int ABSTIMMUNG_BALKEN_Y = 130;
constexpr int ABSTIMMUNG_GESAMT_JA_X = 54, ABSTIMMUNG_GESAMT_NEIN_X = 308, ABSTIMMUNG_GESAMT_Y = 284;
constexpr int ABSTIMMUNG_FARBE_JA = 2, ABSTIMMUNG_FARBE_NEIN = 0;
// The overall shares ("44%") in helv11: centred on these x at this y, their
// shadow 3 pixels right and down.
constexpr int ABSTIMMUNG_PROZENT_JA_X = 94, ABSTIMMUNG_PROZENT_NEIN_X = 348, ABSTIMMUNG_PROZENT_Y = 282;
// Pause after each step, in 20-ms ticks.
constexpr int ABSTIMMUNG_PAUSE = 5;

// The blend level 0..16 of the vote picture for a member's overall yes at
// step 1..30 (0 all "no", 16 all "yes").
int Abstimmung_Blendstufe(int ja, int schritt);
// The two vote pictures ("no", "yes"), 198 x 122; the panel loads them.
extern Bild* Abstimmung_Nein;
extern Bild* Abstimmung_Ja;
// The vote picture of the step blended at the overall yes into the picture at
// (x + 121, y + 186).
void Draw_Abstimmung_Bild(Bild* bild, int x, int y, int schritt, int ja);
// A member's eight values as bars on the panel picture, each value held to
// 1..100, with the overall percentages over the overall bars.
void Draw_Abstimmung_Balken(Bild* bild, const Vereinswahl_Stimme& stimme);

// Loads the vote pictures and the frame, composes the panel over the
// background the screen shows (headings, the club's name and today's date)
// and shows it.
void Get_Tabelle_Vereinswahl();
// The panel of step 1..30 with the member's bars and picture, on the screen.
void Draw_Vereinswahl_Schritt(int schritt);
void Free_Vereinswahl();
// The whole panel after a vote: the office background, the thirty members
// with a pause after each, the normal pointer and a click. Nothing without a
// screen.
void Show_Vorstandswahl();
