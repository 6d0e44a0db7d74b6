#pragma once
// The newspaper: each human manager's own paper with the news items addressed
// to him, laid out over two columns with pictures and advertisements, where he
// keeps items or throws them away; the item layout the match-day report pages
// print their article with; and the season's place bonus, paid with a news
// item before the paper opens at the start of a turn.

#include <cstdint>


struct Bild;

// The page "zeitung.all" (0, 0) 421 x 364, shown at (109, 59).
constexpr int ZEITUNG_X = 109, ZEITUNG_Y = 59;
constexpr int ZEITUNG_BR = 421, ZEITUNG_HO = 364;
constexpr int ZEITUNG_UNTEN = 337;    // every item may run down to here
constexpr int ZEITUNG_SEITE = 4;      // items a page starts with
constexpr int ZEITUNG_BEHALTEN_MAX = 5;  // items a manager may keep
constexpr int32_t ZEITUNG_PREIS = 3;  // DM an opening costs

// The advertisement counter: set by every headline shorter than 25
// characters that is printed, and by the ads the page fills up with.
extern int32_t Zeitung_Werbezaehler;

// The viewer's mode.
enum : int { ZEITUNG_LESEN = 0, ZEITUNG_BEHALTEN = 1, ZEITUNG_LOESCHEN = 2 };

// The items of manager m, oldest first (by day, then slot); returns their
// count and how many of them he keeps.
int Zeitung_Sammeln(int m, uint16_t* liste, int* behalten);
// Page starts: back (button 0) and forward (button 1) from page start s with
// `gezeigt` items shown of `anzahl`.
int Zeitung_Zurueck(int s, int anzahl);
int Zeitung_Vor(int s, int gezeigt, int anzahl);
// A click on an item in keep mode: his keep mark toggled, a new one refused
// while `behalten` are kept already. 1 when something changed.
int Zeitung_Markieren(int m, int slot, int behalten);
// A click on an item in delete mode: nothing for an item he keeps; else his
// recipient bit goes, and with it the whole slot (and the scene picture
// "tor<slot>.all" of the save slot) when only the bit "to all" remains.
// 1 when something changed.
int Zeitung_Loeschen(int m, int slot);

// The place bonus of the season-end day, then the paper while the current
// manager's news wait unread (not for the national coach).
void Check_Zeitung_Praemie();
// The newspaper of the current manager (3 DM, forced, to the other expenses).
void Show_Zeitung();
// Prints the item of a slot into the picture at (x, y) up to the right x and
// the bottom y: headline, sender and date, picture, body. Returns the y below
// it; 0 when headline, picture or body did not fit (or the slot is empty);
// -1 when the item has no text.
int Drucke_News(Bild* bild, int slot, int x, int y, int rechts, int unten);
// One advertisement at (x, y): small (at most 81 high) or large (165),
// chosen by the advertisement counter, squeezed to the height available.
void Draw_Zeitung_Bild(Bild* bild, int x, int y, int gross, int hoehe);

// A paragraph of running text in an open box of its own at (x, y), breite
// wide; the y below it. The box's overflow flag says whether it ran past the
// bottom limit. Nothing without a picture (the y comes back).
int Zeitung_Absatz(Bild* bild, const char* text, int x, int y, int breite, uint16_t farbe);
// Whether a reader sits at the screen: a screen is open and the test tools'
// auto-click is off.
bool Zeitung_Schirm_Da();

// The counter back to its start value (tests).
void Zeitung_Reset();
