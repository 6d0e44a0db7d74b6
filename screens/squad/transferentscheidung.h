#pragma once
// "Transferentscheidung": the auction screen the market opens when an
// auction with a human manager in it is decided.
// - Seller mode: the player belongs to a human manager's club; he clicks the
//   bidder who is to get the player, subject to the board's approval of the
//   fee, or lets the gauge run out (nobody gets him).
// - Bidding mode: the bidders raise their offers live (human bidders by their
//   "+ 5 Prozent" buttons, computer clubs by chance and interest) while a ball
//   runs from the middle to the current leader; when it arrives he wins.
// The gauge counts 0..2,000 steps, one every 5 ms while the seller has not
// chosen and one every millisecond otherwise; when the leader changes it runs
// back to the middle first and then on to the new leader.
//
// Nobody can watch the gauge without a screen or in an unattended run (the
// auto-click): the leading bid passed in then wins at once.

#include <cstdint>

struct Bild;

// `Auktion_Schritte`: the passes of a full gauge run.
constexpr int AUKTION_SCHRITTE = 2000;
constexpr int AUKTION_MITTE = 4;     // the gauge's target "middle": no choice yet
constexpr int AUKTION_NIEMAND = 255;
constexpr int AUKTION_FRAMES = 64;   // orientations of the ball sprite
constexpr int AUKTION_SPRITE = 20;   // its frames are 20 x 20, 8 to a row of "entsch.all"

// Where the four bidder slots and the middle (index 4) stand on the screen:
// the gauge's target (the sprite's corner), the crest bar, the portrait's x
// and the "+ 5 Prozent" button.
struct Auktion_Slot {
    int16_t ziel_x, ziel_y;
    int16_t balken_x, balken_y, balken_ho;
    int16_t portrait_x;
    int16_t knopf_x, knopf_y;
};
extern const Auktion_Slot AUKTION_SLOTS[5];

// The running screen, readable by the tests while it runs.
struct Auktion_Lauf {
    int zaehler = 0;                  // 0..2,000
    int richtung = 1;                 // +1 on to the target, -1 back to the middle
    int ziel = AUKTION_MITTE;         // the slot the gauge runs to
    int wahl = AUKTION_MITTE;         // the leader, or the seller's choice
    int computer = -1;                // the slot last raised by a computer club
    int frame = 0;                    // the sprite's orientation 0..63
    int x = 0, y = 0;                 // the sprite's corner
    int durchlaeufe = 0;              // steps of the gauge so far
    int gewinner = AUKTION_NIEMAND;   // set when the gauge arrives
    bool verkaeufer = false;
};
extern Auktion_Lauf Auktion_Zustand;

// Runs the screen for the market record and the player (id); `fuehrend` is
// the leading bid, `verkaeufer` 1 for the seller's mode, `sichern` 1 to park
// the screen, the work picture and the background in "scall.tmp", "rasen.tmp"
// and "rasen2.tmp" and fetch them back at the end. The winning bid 0-3, or
// 255 when nobody gets him.
int Show_Transferentscheidung(uint8_t* satz, int spieler, int fuehrend, int verkaeufer, int sichern);
// Raises bid k's salary and fee each by a twentieth of itself (truncated).
void Raise_Gebot(uint8_t* satz, int k);
// Scores the bids as the auction does (with the current manager 0 while it
// rates) and returns the best slot; 255 without bids.
int Rate_Bieter(uint8_t* satz);
// Lets the computer bidders other than slot `ausgenommen` raise, each with a
// chance of 1 in 641, when their interest in the player puts their price
// above their bid: the last raising slot + 1, or 0.
int Calc_Computer_Gebote(uint8_t* satz, int spieler, int ausgenommen);
// The translucent plate over slot k's crest bar in a picture standing at
// (dx, dy) of the screen.
void Draw_Bieter_Balken(int k, Bild* bild, int dx, int dy);
// The progress bar at (167, 430): red over counter x 309 / 2,000 pixels;
// drawn only when that width changed.
void Draw_Auktion_Anzeige(int zaehler);

// Tests: the running state and the bar's memory back to the start.
void Transferentscheidung_Reset();
