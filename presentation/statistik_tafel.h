#pragma once
// Where the four statistics boards of the live display stand, and which
// board and side a click on the screen hits.

constexpr int STATISTIK_TAFELN = 4;
constexpr int STATISTIK_TAFEL_BREITE = 114;
constexpr int STATISTIK_TAFEL_HOEHE = 148;

struct Tafel_Punkt {
    int x, y;
};
// `Statistik_Tafel_Positionen`: the top-left corners, in board order.
extern const Tafel_Punkt Statistik_Tafel_Positionen[STATISTIK_TAFELN];

// The board (0-3) whose rectangle holds the point, or -1; *seite is 0 for
// its left half (the home club) and 1 for its right half (the away club).
int Statistik_Tafel_Treffer(int x, int y, int* seite);
