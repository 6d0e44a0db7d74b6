#pragma once
// The football pools ("Toto"): on every match day eleven pairings of evenly
// matched teams; a human manager tips one, two or all three outcomes of each
// and stakes at least 10,000 DM. The results count after 90 minutes; at the
// end of the match day the stake is charged and 9, 10 or 11 correct tips pay
// a quota.

#include <cstdint>

#include "system/bytes.h"
#include "world/manager.h"

struct Bild;

constexpr int TOTO_SPIELE = 11;
constexpr int TOTO_SATZ_GROESSE = 20;
constexpr uint8_t TOTO_UNGELESEN = 0xCC;   // first result byte: the results are not read yet
constexpr int32_t TOTO_MINDESTEINSATZ = 10000;
constexpr int32_t TOTO_HOECHSTEINSATZ = 400000;
constexpr uint32_t TOTO_UNGUELTIG = 0x80000000u;  // stake bit: void
// Tip bits: home win, draw, away win.
constexpr uint8_t TIPP_HEIM = 1, TIPP_REMIS = 2, TIPP_GAST = 4;

// `Toto_Tipp`: one manager's coupon, 20 bytes in the save.
struct Toto_Tipp_Satz {
    int32_t Einsatz;             // stake in DM (bit 31: void); cleared when the day is settled
    int32_t Gewinn;              // winnings of the last settled pool day
    uint8_t Tipp[TOTO_SPIELE];   // tip bits per match
    uint8_t Richtige;            // correct tips of the last settled pool day
};
extern Toto_Tipp_Satz Toto_Tipp[MANAGER_SLOTS];

// The pool matches: club 2i at home against club 2i + 1, and their number.
extern uint16_t Toto_Vereine[2 * TOTO_SPIELE];
extern uint8_t Toto_Anzahl;

// The day's tables (not saved): the scores after 90 minutes (home, away per
// match; first byte TOTO_UNGELESEN until read), the outcome per match (0 home
// win, 1 draw, 2 away win), the quota bases and payouts for 9, 10 and 11
// correct, and per pool club its table place (255 outside the leagues), home
// wins and away wins.
extern uint8_t Toto_Ergebnisse[2 * TOTO_SPIELE];
extern uint8_t Toto_Ausgang[TOTO_SPIELE];
extern int32_t Toto_Quote_Basis[3];
extern uint32_t Toto_Auszahlung[3];
extern uint8_t Toto_Platz[2 * TOTO_SPIELE];
extern uint8_t Toto_Heimsiege[2 * TOTO_SPIELE];
extern uint8_t Toto_Auswaertssiege[2 * TOTO_SPIELE];
// The coupon the pools page works on (the current manager's).
extern Toto_Tipp_Satz* Toto_Aktuell;
// Set by the pools page while it shows the day's results.
extern uint8_t Toto_Ergebnis_Gezeigt;

// Chooses the pool matches from today's unplayed pairings whose teams'
// strengths differ by less than 18, at most eleven, in the order of the
// day's records; returns twice their number.
int Set_Toto_Spiele();
// zahlen 0: after the 90 minutes, reads the results once. zahlen 1: at the end
// of the match day settles every human manager's stake: charged (refused:
// "Konto nicht gedeckt!"), 9 to 11 correct tips win their payout ("Glück im
// Spiel!" and the pools page), and every stake is cleared.
void Calc_Toto_Gewinne(int zahlen);
// The number of combinations of a row of eleven tips; sets the quota bases.
uint32_t Calc_Toto_Kombinationen(const uint8_t* tipps);
// The payouts for 9, 10 and 11 correct of Toto_Aktuell's row and stake; with
// format the three money texts go to text, 15 characters apart (45 bytes).
void Calc_Toto_Quoten(int format, char* text);
// The pools page's set-up for the current manager: headline, coupon, the
// matches (unless the results are shown), the clubs' places and wins.
// 0 when today has fewer than eleven pool matches.
int Init_Toto();
// The stake entry with the calculator: 0 to 400,000 DM; 1-9,999 DM is
// refused with a notice and stores 0; cancel keeps the stake.
void Input_Toto_Einsatz();

// The stake block of the pools page into the page's picture (panel
// coordinates, its font): line 1 the stake (text 41), lines 2-4 "9 Richtige",
// "10 Richtige", "11 Richtige" with their payouts.
void Draw_Toto_Einsatz(Bild* bild);
// The quota block of the pools page (its left part, x 0-160): the stake,
// "Gewinnquoten" with the three payouts and, once the results are shown,
// "Totozahlen", the tip row marked by whether each tip holds the result,
// the correct tips (text 48) and the winnings or text 49; then, for a pool
// match 0-10 (the row under the pointer; -1 none), its comparison window
// over the blocks.
void Draw_Toto_Quoten(Bild* bild, int paarung);
// The comparison window of pool match `paarung` (0-10) into the page's
// picture: the home club's at x 0, the away club's at x 280, each 160 x 265:
// crest, table place, away and home wins, and five strength values, each
// marked when above or below the opponent's. A club outside the leagues
// without a manager shows its category text and no marks.
void Draw_Spiel_Statistik(Bild* bild, int paarung);
// The lines of one side's window (seite 0 home, 1 away; 11 lines) and per
// strength value +1 above the opponent's, -1 below, 0 level or unmarked.
constexpr int STATISTIK_ZEILEN = 11;
void Get_Spiel_Statistik_Zeilen(int paarung, int seite, char zeilen[STATISTIK_ZEILEN][96], int vergleich[5]);

// The lines those two drawers write, for the page and its tests: the stake
// block's four lines, and the quota block's lines (an empty line ends them).
constexpr int TOTO_ZEILE = 96;
void Get_Toto_Einsatz_Zeilen(char zeilen[4][TOTO_ZEILE]);
int Get_Toto_Quoten_Zeilen(char zeilen[10][TOTO_ZEILE]);

// Back to the start state (results unread).
void Toto_Reset();

// The save's three pools blocks: the count byte, the 22 clubs, the coupons.
void Toto_Anzahl_Schreiben(Byte_Schreiber& w);
bool Toto_Anzahl_Lesen(Byte_Leser& r);
void Toto_Vereine_Schreiben(Byte_Schreiber& w);
bool Toto_Vereine_Lesen(Byte_Leser& r);
void Toto_Tipp_Schreiben(Byte_Schreiber& w);
bool Toto_Tipp_Lesen(Byte_Leser& r);
