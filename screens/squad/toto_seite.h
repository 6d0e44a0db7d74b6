#pragma once
// The football pools page, page 4 of the Setup menu: the active manager's
// coupon with eleven of today's fixtures, three tip fields each ("1" home
// win, "0" draw, "2" away win, any combination marked), the stake line, the
// payout lines and, for the current fixture, the comparison of its two clubs.
// Entered through Call_TOTO it shows the day's outcomes beside the tips.

#include <cstdint>

struct Bild;

struct Toto_Rechteck {
    int x, y, w, h;
};
// The pictures of "toto.all": the row highlight, the six tip-mark variants
// (20 apart), the column's background and the three result markers (home
// win, draw, away win; 20 apart).
constexpr Toto_Rechteck TOTO_ZEILE_HELL = {71, 1, 58, 18};
constexpr Toto_Rechteck TOTO_MARKE = {17, 22, 118, 18};
constexpr Toto_Rechteck TOTO_SPALTE = {9, 61, 118, 248};
constexpr Toto_Rechteck TOTO_ERGEBNIS = {17, 42, 58, 18};
constexpr int TOTO_MARKEN = 6;
constexpr int TOTO_BILD_BR = 140, TOTO_BILD_HO = 320;
// Inside the column: row i at y 15 + 20 i, tip field j at x 30 + 20 j.
constexpr int TOTO_ZEILE_Y = 15, TOTO_FELD_X = 30, TOTO_ZEILE_ABSTAND = 20;
constexpr int TOTO_FELD_SEITE = 18;
// Kinds of Load_Toto_Symbol.
enum : int { TOTO_SYM_ZEILE = 0, TOTO_SYM_MARKEN = 2, TOTO_SYM_SPALTE = 3, TOTO_SYM_ERGEBNIS = 4 };

// The current fixture row (0-10), one for all managers.
extern int32_t Toto_Zeile;

// Builds and shows the panel at (100, 60) for the tip bytes and the current row.
void Get_Tabelle_Toto(Bild* arbeit, Bild* hintergrund, uint8_t* tipps, int zeile);
// The tip column into the picture at (x, y): the background, the highlight
// on the current row, each row's result marker (results not null), each
// marked tip in its decoration's variant.
void Draw_Toto_Tipps(Bild* bild, int x, int y, const uint8_t* tipps, int zeile, const uint8_t* ergebnisse);
// One picture of "toto.all" (kinds 0, 2, 3, 4); any other kind gives null.
Bild* Load_Toto_Symbol(int art);
// Frees the page's pictures; harmless when the page was not shown.
void Free_Toto();
// Press and hover over the eleven rows: for the next left press since the
// page was shown that was made on a row, *modus becomes 0, *zeile that row and
// the tip field pressed (0-2) is returned; else over a row the row's cells
// are shown highlighted, *modus becomes 1 and the row is returned. Elsewhere
// -1.
int Hit_Toto_Tipp(Bild* arbeit, int* zeile, int* modus, uint8_t* tipps, const uint8_t* ergebnisse);
// Over the stake line the text shows on a highlighted bar; 1 for the next
// left press since the page was shown that was made on it.
int Hit_Toto_Einsatz(const char* text);
// One pass of the page in the menu loop.
void Toto_Seite_Pass(Bild* arbeit);

// The 33 decoration numbers (0-5) of the last panel built, field (row i,
// tip j) at 3 i + j.
extern uint8_t Toto_Deko[33];

// Tests: the page's state back to its start.
void Toto_Seite_Reset();
