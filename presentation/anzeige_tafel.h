#pragma once
// The live match display: while the matches of a day with a human club in
// the live conference run, the screen shows a score panel of the match in
// focus, the minute, a ticker of nine lines, four small statistics boards of
// the conference pairings and four buttons that interrupt the match. Before
// kick-off the pre-match board (`Show_Startaufstellung`) shows both line-ups.
//
// Everything is composed in Arbeits_Bild; each drawer first restores its
// rectangle from Global_Rasen_Bild, and only Refresh_Anzeige (and the minute
// line) reach the screen.

#include <cstdint>
#include <string>

#include "gfx/maus.h"
#include "ui/textbutton.h"

struct Bild;
struct Spielrunde;

// 1 while the display is open (the match-day callers set and clear it).
extern int32_t Anzeige_Offen;
// 1 while a 3-D replay owns the screen or the day's matches are over: then
// opening does nothing and every drawer but the pre-match board is quiet.
extern int32_t Anzeige_Gesperrt;
// The background picture "hinter_<n>.all", n 1..6.
extern int32_t Anzeige_Hintergrund_Nr;
// "Taktik", "Tabelle", "Aufstellung", "Optionen".
constexpr int SPIEL_MENU_BUTTONS = 4;
extern TextButton Spiel_Menu_Buttons[SPIEL_MENU_BUTTONS];

// The three small buttons of the conference at (21 k, 50), 21 x 15 each:
// the league table, the day's results, the match-day options grid.
constexpr int ANZEIGE_KLEINE_KNOEPFE = 3;
constexpr int ANZEIGE_KNOPF_X = 0, ANZEIGE_KNOPF_Y = 50, ANZEIGE_KNOPF_BR = 21, ANZEIGE_KNOPF_HO = 15;

// The 3-D scene side panel's selections, part of the display's state and kept
// between scenes: the chosen and the drawn camera (0-3; -1 not drawn yet), the
// chosen and the drawn label mode (0-3, 3 "OHNE"), the hovered and the last
// clicked button (-1 none) and whether the buttons are to be drawn again.
// Opening the display marks the drawn states unset.
struct Szene_Tafel_Zustand {
    int32_t kamera = 0, kamera_gezeigt = -1;
    int32_t beschriftung = 3, beschriftung_gezeigt = -1;
    int32_t knopf_hover = -1, knopf_geklickt = -1;
    // where the buttons were last hit-tested and the button found there
    // (-1 none): an unmoved pointer is over the same button
    int32_t knopf_maus_x = -1, knopf_maus_y = -1, knopf_ueber = -1;
    int32_t knoepfe_neu = 1;
    Maus_Klicks klicks;  // the panel's presses, begun with each scene
};
extern Szene_Tafel_Zustand Szene_Tafel;

// The nine ticker lines, 16 pixels apart.
constexpr int ANZEIGE_TICKER_ZEILEN = 9;
// The ten values of a board: per side players on the pitch, chances, goals,
// yellow and red cards.
constexpr int ANZEIGE_WERTE = 10;
constexpr uint16_t ANZEIGE_LINIE = 0xFD40;  // the frame lines and the venue text

void Init_Anzeige_Tafel();
// Brings the open display back after a page took the whole screen (the
// half-time break) as it comes back after a 3-D scene: whole in its first
// picture and as the match stands, with its boards, score panel and goal list.
void Anzeige_Zurueckholen();
// Lays the display's background picture as it comes from its file over the
// whole target: without the match bar, the three small buttons and the frame
// lines, which the display keeps in its own background. For a screen over
// the display that has no use for them (the 3-D scene panel).
void Anzeige_Grund_Legen(Bild* ziel);
// What a click on one of the display's four match buttons opens (the
// half-time menu's pages, from a page folder above this one): 1 when a button
// was clicked and its page was shown, else 0. The display is rebuilt after it.
using Spiel_Unterbrechung = int (*)(const char* text);
// From now on the display answers the match engine (a game in a window): the
// conference opens and closes it as the matches of a day need it, and its
// four buttons open what `unterbrechung` shows (null: they open nothing).
void Live_Anzeige_Anmelden(Spiel_Unterbrechung unterbrechung);
// Afterwards both work pictures hold the main-menu background.
void Close_Anzeige_Tafel();
// Gives back the display's own pictures (camera strips, boards, weather
// symbols, big digits), which otherwise stay from the first use to the end,
// and forgets that the display answers the engine for good and what its
// buttons open.
void Anzeige_Tafel_Reset();
// n < 0 keeps the current number; the caller reopens the display after it.
void Set_Anzeige_Hintergrund(int n, int blenden);
// The refresh rectangle (18, 22) 604x324 of Arbeits_Bild to the screen.
void Refresh_Anzeige();
// seite: the highlighted side (0 home, 1 away, any other none).
void Draw_Anzeige_Ergebnis(int heim, int gast, int heim_tore, int gast_tore, const char* ort, int seite);
void Draw_Anzeige_Minute(int minute);
// A missing or empty line stays blank.
void Draw_Anzeige_Ticker(const char* const* zeilen, int anzahl, int zentriert);
// brett: the board 0..3; wetter 0..6; temperatur the stored byte.
void Draw_Anzeige_Statistik(int heim, int gast, int heim_tore, int gast_tore, const int* werte, int zuschauer,
                            uint16_t zuschauer_farbe, uint16_t kasten_farbe, int brett, int wetter, int temperatur);
// Big digits, 31 pixels a character; the text's length.
int Draw_Bigfont(Bild* bild, const char* text, int x, int y);
// The pre-match board of one pairing; waits for a click.
void Show_Startaufstellung(int heim, int gast, const Spielrunde* r);

// ---- Shared by the match-day screens --------------------------------------------------

// Text centred across x with its top at y, in the picture's font.
void Draw_Text_Mitte(Bild* bild, const char* text, int x, int y, uint16_t farbe);
// Waits for the reader's next press: 2 for the right button (and a request
// to end), else 1 with the place the press was made in *x, *y.
int Warte_Maus_Klick(Maus_Klicks& klicks, int* x, int* y);

// ---- Parts the tests look at ----------------------------------------------------

// The x where the score starts: centred on 179 at 16 pixels a half digit.
int Anzeige_Ergebnis_X(const char* text);
// A stored temperature byte as degrees: above 128 it is negative, above 50 it
// shows as 50.
int Anzeige_Temperatur(int wert);

// The pre-match board's columns: the line (0 keeper .. 3 attack) a player
// lands in, or -1 when all four are full. `belegt` counts each line.
int Startaufstellung_Linie(int zone, int belegt[4]);
// The top edge of photo i of a line of n players.
int Startaufstellung_Foto_Y(int n, int i);
// One side's photos: up to four per line, ordered downwards by y.
struct Startaufstellung_Foto {
    int spieler, platz, x, y;  // player, his squad-table entry, photo corner
};
// Fills fotos (at most 16) for the club on the side (0 home, 1 away); the count.
int Get_Startaufstellung_Fotos(int verein, int seite, Startaufstellung_Foto* fotos);

// While the display is open it is the engine's display (Set_Spiel_Anzeige):
// the minute line, the score panel and the ticker, whose nine lines scroll up
// as new ones come in. The ticker lines it holds now (tests).
const std::string& Get_Anzeige_Ticker_Zeile(int i);
