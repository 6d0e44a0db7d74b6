#pragma once
// Page 3 of the Verein menu, "Nach-@wuchs": the club's three youth teams
// ("Schüler", "Jugend", "Junioren"). For the team shown: its place, the
// history of its places drawn as a curve over the three youth leagues, and
// its monthly funding, set with a slider. The funding is the team's
// department budget, paid by the monthly run.

#include <cstdint>
#include <string>

#include "gfx/regler.h"

struct Bild;

constexpr int NACHWUCHS_TEAMS = 3;
// The funding per slider step is unit x 60 DM.
constexpr int FOERDER_EINHEIT[NACHWUCHS_TEAMS] = {4, 8, 10};
// The slider's positions: one per pixel of the knob's travel.
constexpr int FOERDER_STUFEN = 180;

// The team shown (one for all managers).
extern int32_t Nachwuchs_Team;
// The funding slider at (220, 336) of the screen, 200 x 20.
extern Regler Foerder_Regler;

// Composes and shows the team's panel (440 x 340 at (100, 60)) and puts the
// slider at the team's funding.
void Get_Tabelle_Nachwuchs_Knaben(Bild* arbeit, Bild* hintergrund, int team);
// The slider's callback: a new position sets the shown team's funding.
void Callback_Foerderbetrag();
// A translucent plate over the background at (x, y) with the text at y 5,
// onto the screen.
void Draw_Foerderbetrag(const char* text, int x, int y, int w, int h);
// Draws and handles the slider for one pass of the menu loop.
void Handle_Foerderbetrag();
// Frees the cached panel and the slider's pictures.
void Free_Tabelle_Nachwuchs();

// The points of youth team t's history of manager m: the recorded places over
// the three leagues (0 top .. 35 bottom), oldest first, at most 101.
int Nachwuchs_Kurve(int m, int team, int32_t* punkte);

// The team's line under its name: its place and league, both counted from 0.
std::string Nachwuchs_Platz_Text(int platz, int liga);

void Nachwuchs_Reset();
