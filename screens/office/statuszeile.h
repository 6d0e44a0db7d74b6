#pragma once
// Small services of the office screens: the status line of every menu page,
// the menu crest in the top-right corner and the texts the desktop shows
// about a club and about the next match.

#include <string>

#include "gfx/bild.h"

// The active manager's club name right-aligned at the top (ending at x 636)
// and the version at the bottom, into the work picture; nothing while no human
// manager is current or without a work picture.
void Draw_Statuszeile();
// The club's name of the status line alone, into a picture that stands at
// (x, y) of the screen.
void Statuszeile_Name(Bild* b, int x, int y);
// The name ends four pixels left of x from now on (640: of the screen's
// edge); the x before is returned. Pages with crests at the line's end move
// it left of them.
int Statuszeile_Name_Rechts(int x);

// The crest at (565, 25) anew: still in low-memory mode or when the display
// setting asks for it, otherwise the animated crest (or the waving flag)
// composed over the background and played in animation slot 0.
void Load_Menu_Wappen();
// Clears animation slot 0 and lets go of the animated crest; its pictures are
// kept for the next Load_Menu_Wappen of the same crest from the same file.
void Free_Menu_Wappen();
// Frees the crest and the pictures kept (the office closed for good, a reset);
// the status line's name ends at the screen's edge again.
void Menu_Wappen_Reset();
// Frees only the pictures kept for the next opening (the crest the office
// shows stays).
void Menu_Wappen_Vorrat_Vergessen();
// A turning crest's strip ends on the crest's edge, one pixel wide, so the
// picture its frames were composed on shows that line, not the crest: the
// crest face-on from the strip (frames of br x ho, n of them) onto `ziel` at
// (x, y). Nothing for a flag, whose last frame is one of its waves.
void Wappen_Vorn_Legen(Bild* frames, bool flagge, int br, int ho, int n, Bild* ziel, int x, int y);
// The crest's animation frames over the current background at (565, 25)
// (after a new background was loaded), or the still crest.
void Draw_Menu_Wappen_Hintergrund();
// A page that puts a background of its own in place lays the frames over it
// and, when it hands the screen back, gives its caller the frames that carry
// the caller's background: a copy of the frames as they play now (null while
// no crest turns), and that copy put back (and freed).
struct Menu_Wappen_Park {
    Bild* frames = nullptr;
    int verein = -1;
};
Menu_Wappen_Park Menu_Wappen_Parken();
void Menu_Wappen_Holen(Menu_Wappen_Park& geparkt);
// 1 when the crest shown is a club's (not a national flag), with its number.
int Get_Menu_Wappen_Nummer();

// A one-line text about a club: its table place and strength, or for a club
// outside the leagues its strength text. Empty for a negative club.
std::string Get_Desktop_Infotext(int verein);
// The next match's competition (line 1) and round (line 2), read from
// Naechstes_Spiel_Art.
void Make_Naechstes_Spiel_Text(std::string& zeile1, std::string& zeile2);
// The earlier meetings with Naechster_Gegner at the same venue.
void Make_Gegner_Bilanz_Text(std::string& zeile1, std::string& zeile2);
