#pragma once
// The manager's commands on his formation presets (world/formation.h holds
// the tables), their sliders, the grade of a player at a pitch position, the
// preset bar under the pitch of the line-up screen and the dialog that weighs
// what the automatic line-up looks at.

#include <cstdint>

struct Bild;

// The kind of today's presets: 1 on an indoor day, else 0.
int Formation_Art();

// How well the player of squad entry e stands at the model position (x, y):
// 0 ideal .. 9; 9 for a player who is out or outside the match squad, -1 for
// the entry -1.
int Calc_Positions_Note(int e, int x, int y);

// The active manager's current eleven (the places from squad entry `erster`
// that carry the eleven flag) as preset b of today's kind: positions and
// sliders; the preset becomes available and chosen.
void Store_Formation(int erster, int b);
// The manager's command to store the eleven as preset n (4-7 only); a place
// of 0-10 without the eleven flag gives notice 1081 and stores nothing.
// 1 when stored.
int Save_Formation(int n);
// The manager's command to choose preset n; nothing during a match, when it
// is not available or already chosen. 1 when chosen.
int Select_Formation(int n);

// The 440 x 23 preset bar of the active manager into the picture at (x, y).
void Get_Automatikbalken(Bild* bild, int x, int y);
// The frame of preset field n of a bar whose panel stands at (x, y) (the bar
// lies at panel y 232); nothing for a negative n.
void Get_Automatikleiste(Bild* bild, int n, int x, int y);
// The bar and the chosen preset's frame again at (100, 292) of the work
// picture, and on the screen.
void Refresh_Automatikbalken();
// Hover frame over the eight fields; the field the next left press since the
// bar was drawn was made on, else -1.
int Hit_Automatikbalken();
// The bar's step in a pass of the line-up page: a press held for a second
// stores the eleven, a short one chooses the preset. 1 when the line-up
// changed and the panel must be drawn again.
int Automatikbalken_Pass();
// The dialog of the three weights of the automatic line-up.
void Show_Aufstellung_Automatik();
