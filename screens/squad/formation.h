#pragma once
// The formation presets of the human managers, their sliders and each
// manager's choice of preset.
// A human manager lets the automatic line-up pick his eleven from one of
// eight presets: four given ones (0-3, from the world data) and four he
// stores from his current eleven (4-7). Also here: the grade of a player at a
// pitch position, the preset bar under the pitch of the line-up screen and
// the dialog that weighs what the automatic line-up looks at.

#include <cstdint>

struct Bild;

constexpr int FORMATION_MANAGER = 4;
constexpr int FORMATION_ARTEN = 2;     // 0 outdoor, 1 indoor
constexpr int FORMATION_PRESETS = 8;   // 0-3 given by the world data, 4-7 stored by the manager
constexpr int FORMATION_SPIELER = 11;
constexpr int FORMATION_REGLER = 4;    // zone shift, zone length, zone width, aggressiveness

// Per manager, kind and preset: the x of the eleven players of places 0-10,
// then their y, on the 350 x 177 model pitch.
extern int32_t Formation_Tabelle[FORMATION_MANAGER][FORMATION_ARTEN][FORMATION_PRESETS][2 * FORMATION_SPIELER];
// Per manager, kind and preset: the four play sliders (0-39) of each player.
extern uint8_t Formation_Regler_Tabelle[FORMATION_MANAGER][FORMATION_ARTEN][FORMATION_PRESETS][FORMATION_REGLER]
                                       [FORMATION_SPIELER];
// Per manager five bytes: 0 the chosen preset + 1 (0 = manual line-up),
// 1 substitutions, 2 tactics, 3 man-marking delegated, 4 training automatics.
constexpr int FORMATION_WAHL_BYTES = 5;
extern uint8_t Formation_Wahl[FORMATION_MANAGER][FORMATION_WAHL_BYTES];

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
// Hover frame over the eight fields; the field under the pointer while the
// left button is down, else -1.
int Hit_Automatikbalken();
// The bar's step in a pass of the line-up page: a press held for a second
// stores the eleven, a short one chooses the preset. 1 when the line-up
// changed and the panel must be drawn again.
int Automatikbalken_Pass();
// The dialog of the three weights of the automatic line-up.
void Show_Aufstellung_Automatik();

// All three tables back to zero.
void Formation_Reset();
