#pragma once
// The set-up of one new manager after the start menu: a screen of three cards
// and two tilted pictures (the club's crest, the manager's portrait) on which
// he picks his club, the strength of his squad (the target third), the league
// to start in, and his portrait and name. The club choice and the portrait
// choice are screens of their own. Everything goes through the fields of a
// `StartMenu_Daten` record and the record of the manager being set up
// (`Manager_Aktuell`).
//
// Two managers never hold the same club or portrait: a club an earlier
// manager holds gives way to the smallest free club number, and a portrait an
// earlier manager holds cannot be picked.

#include <cstdint>

struct Bild;
struct Font;

// The set-up screen; returns when "Start" is clicked (0). Without a
// background picture it changes nothing but the portrait: a manager without
// one gets the smallest free portrait.
int StartMenu_Manager(uint8_t* satz);
// The club choice: the chosen German club number, or the club given when the
// choice is left with the right button.
int Show_Vereinswahl(int verein, uint8_t* satz);
// The portrait and name choice; returns on "OK" or "ABBRUCH" (which puts back
// the name and portrait the manager had). Returns at once without the
// background picture or the work picture.
void Show_Managerwahl(uint8_t* satz);

// The five league buttons of the club choice over the background, the
// current league's in yellow; `liga` 0..4.
void Draw_Liga_Knoepfe(Bild* font, Bild* streifen, Bild* grund, int liga);
// The crests of one league (1..5) in rows of five over the background.
void Draw_Vereinswahl_Wappen(int liga, Bild* grund);
// Hover test of a portrait cell: on entering it the cell is shown from the
// full-colour picture, on leaving from the dim one; `zustand` remembers
// whether the pointer is inside. 1 while inside.
int Hit_Portrait_Feld(Bild* dunkel, Bild* voll, int* zustand, int x, int y, int w, int h);
// Copies the chosen picture file as portrait file k ("m%02d.pcx" in the
// manager directory). Only a PCX file of at most 2 MB and 640 x 480 is taken;
// it is written anew under a temporary name and renamed into place, so a
// refused or failed copy leaves the portrait as it was (a notice says so).
// 1 when copied.
int Import_Managerbild(const char* pfad, int k);
// The smallest portrait (0..11) that none of managers 0 .. m - 1 holds in the
// record, or 0 when all are taken.
int Freies_Portrait(const uint8_t* satz, int m);
