#pragma once
// The scene pitch: the grid on which a chance of a watched pairing is played
// out, the 22 players and the ball on it, and the geometric questions the
// scene asks of it.
//
// Cells are x 0..42 along the pitch (x 0 the goal line of side 0, x 42 that
// of side 1) and y 0..24 across (row 12 the centre; the goal mouth is rows
// 11..13 on the goal line). Side 0 attacks x 42, side 1 x 0. Scene indexes
// 0..10 are side 0, 11..21 side 1 (0 and 11 the keepers), 22 the ball. A
// player whose frame x is 0 is not on the pitch; every loop over players
// skips him, so a side with fewer than eleven starters plays with gaps.
//
// The scalar fields of a scene (attacking side, goal x and target row, the
// ball's cell and previous cell, the interceptors, the y cells) live in
// Spielzustand; the tables live here.

#include <cstdint>

#include "match/spielzustand.h"

constexpr int SZENE_BREITE = 43;          // columns 0..42
constexpr int SZENE_HOEHE = 25;           // rows 0..24
constexpr int SZENE_LETZTE_SPALTE = 42;
constexpr int SZENE_LETZTE_ZEILE = 24;
constexpr int SZENE_MITTE = 12;           // centre row
constexpr int SZENE_OBJEKTE = 23;         // 22 players and the ball
constexpr int SZENE_BALL = 22;            // the ball's scene index
constexpr int SZENE_SEITE = 11;           // players of a side
constexpr int SZENE_LAYER_BALL = 2;       // Set_Spieler_Feld's layer for the ball
constexpr int RASTER_SPALTE = 26;         // bytes per column of a layer
constexpr int RASTER_SPALTEN = 44;        // columns reserved
constexpr int WEG_MAX = 50;               // cells a path can hold

// `Spielfeld_Raster`: one occupancy layer per side, addressed x * 26 + y. A
// cell holds the scene index + 1 of the side's player who stands there, 0
// when free. Two players of one side never share a cell; one of each side
// may. Only Set_Spieler_Feld writes a player in (Clear_Spieler_Feld takes
// him out).
extern uint8_t Spielfeld_Raster[2][RASTER_SPALTEN * RASTER_SPALTE];

// The current cell of each player and of the ball (x; the y cells are
// Spielzustand.Szenen_Zellen_Y).
extern uint8_t Szenen_Zellen_X[SZENE_OBJEKTE];
// `Szenen_Frame_Position`: x + 1 (0 = not on the pitch) and y of every
// object, as each recorded frame copies them.
extern int16_t Szenen_Frame_X[SZENE_OBJEKTE];
extern uint8_t Szenen_Frame_Y[SZENE_OBJEKTE];
// The squad-table entry (Kader_Tabelle index) of each player, -1 none.
extern int16_t Szenen_Kaderplatz[SZENEN_SPIELER];
// Shirt numbers (the low five bits of the shirt word).
extern uint8_t Szenen_Nummern[SZENEN_SPIELER];
// `Szenen_Zonen`: the rectangle each player keeps to when he has nothing
// better to do; may reach beyond the pitch.
enum Zonen_Grenze { ZONE_X_MIN = 0, ZONE_X_MAX = 1, ZONE_Y_MIN = 2, ZONE_Y_MAX = 3 };
extern int16_t Szenen_Zonen[4][SZENEN_SPIELER];
// The start cells of the 23 objects; the top view keeps its previous cells
// here from step to step.
extern int16_t Szenen_Start_X[SZENE_OBJEKTE];
extern int16_t Szenen_Start_Y[SZENE_OBJEKTE];
// `Szenen_Taktik`: the seven tactic values of each side. 0 moves the set-up
// forward, 1 weights wide cells, 2 shooting range, 3 forward passes, 4 the
// length from which passes are lofted, 5 offside trap, 6 marking and pushing up.
extern uint8_t Szenen_Taktik[2][7];
// `Szenen_Sperre`: ticks a player is held after a duel.
extern uint8_t Szenen_Sperre[SZENEN_SPIELER];

// A straight path of cells: entry 0 the start, the last entry the target.
struct Weg {
    uint8_t x[WEG_MAX] = {};
    uint8_t y[WEG_MAX] = {};
    uint8_t laenge = 0;
};
// `Ballweg`: the path from the ball to the goal mouth the attacking side aims at.
extern Weg Ballweg;

// Side of a scene index (0 for 0..10, 1 for 11..21) and the first index of a side.
inline int Szenen_Seite(int index) { return index < SZENE_SEITE ? 0 : 1; }
inline int Erster_Index(int seite) { return seite ? SZENE_SEITE : 0; }
// The goal line side s attacks.
inline int Tor_X_Von(int seite) { return seite ? 0 : SZENE_LETZTE_SPALTE; }
// A cell's distance in columns to the goal line side s attacks.
inline int Tor_Abstand(int seite, int x)
{
    const int d = SZENE_LETZTE_SPALTE * seite - x;
    return SZENE_LETZTE_SPALTE - (d < 0 ? -d : d);
}
// On the pitch: frame x not 0.
inline bool Ist_Auf_Feld(int index) { return index >= 0 && index < SZENE_OBJEKTE && Szenen_Frame_X[index] != 0; }
inline bool Ist_Im_Feld(int x, int y) { return x >= 0 && x <= SZENE_LETZTE_SPALTE && y >= 0 && y <= SZENE_LETZTE_ZEILE; }
// The value of a cell of a side's layer; 0 for a cell outside the grid.
// (The cell functions below are asked several times per player and tick,
// so they live here, where the movers see them.)
inline uint8_t Get_Raster(int seite, int x, int y)
{
    if (!Ist_Im_Feld(x, y)) return 0;
    return Spielfeld_Raster[seite & 1][x * RASTER_SPALTE + y];
}

// Clears the grid and every table: nobody on the pitch, the ball on (0, 0).
void Szene_Reset();

// Places object index on (x, y): refused outside the grid. Layer 2 moves the
// ball (its previous cell takes the old one) without a test; layers 0 and 1
// place a player of that side, refused when the cell is taken. On success the
// cell tables and the frame position are written. The old cell is not
// cleared: callers clear a player's cell before they move him.
inline bool Set_Spieler_Feld(int index, int x, int y, int layer)
{
    if (!Ist_Im_Feld(x, y) || index < 0 || index >= SZENE_OBJEKTE) return false;
    if (layer == SZENE_LAYER_BALL) {
        Spielzustand.Ball_Vorher[0] = Spielzustand.Ball_Zelle[0];
        Spielzustand.Ball_Vorher[1] = Spielzustand.Ball_Zelle[1];
        Spielzustand.Ball_Zelle[0] = uint8_t(x);
        Spielzustand.Ball_Zelle[1] = uint8_t(y);
    } else {
        if (layer < 0 || layer > 1 || index >= SZENEN_SPIELER) return false;
        uint8_t& zelle = Spielfeld_Raster[layer][x * RASTER_SPALTE + y];
        if (zelle) return false;
        zelle = uint8_t(index + 1);
    }
    Szenen_Zellen_X[index] = uint8_t(x);
    Spielzustand.Szenen_Zellen_Y[index] = uint8_t(y);
    Szenen_Frame_X[index] = int16_t(x + 1);
    Szenen_Frame_Y[index] = uint8_t(y);
    return true;
}
// Frees the player's cell in his side's layer (when it is his).
inline void Clear_Spieler_Feld(int index)
{
    if (index < 0 || index >= SZENEN_SPIELER) return;
    const int x = Szenen_Zellen_X[index], y = Spielzustand.Szenen_Zellen_Y[index];
    if (!Ist_Im_Feld(x, y)) return;
    uint8_t& zelle = Spielfeld_Raster[Szenen_Seite(index)][x * RASTER_SPALTE + y];
    if (zelle == index + 1) zelle = 0;
}

// The straight path from (x0, y0) to (x1, y1), at most 43 cells on the pitch.
// For the ball path itself (weg is Ballweg) the target row is the goal
// target row: 12, 11 when y0 < 8, 13 when y0 > 16; it is stored in
// Spielzustand.Tor_Zeile and x1 is the goal x.
void Calc_Ballweg(Weg& weg, int x0, int y0, int x1, int y1);
// The same path's first `schritte` steps only (entries 0..schritte, fewer
// when the target is nearer), for a mover who needs no more of it.
void Calc_Weg_Anfang(Weg& weg, int x0, int y0, int x1, int y1, int schritte);
// The steps on which the shorter axis of a straight path moves (bit n: step
// n + 1), by the lengths of its longer and its shorter axis: the longer
// one moves at every step. Worked out once for the pitch's lengths.
struct Weg_Schritt_Tafel {
    uint64_t kurz[SZENE_BREITE][SZENE_BREITE];
};
extern const Weg_Schritt_Tafel Weg_Kurz_Schritte;
// Calc_Weg_Zelle for paths longer than the pitch and movers going further than two cells.
void Calc_Weg_Zelle_Weit(int x0, int y0, int x1, int y1, int schritte, int* x, int* y);
// The cell a mover reaches going `schritte` steps along the same path: its
// entry `schritte`, the target when that is nearer. Every player asks it
// every tick, nearly always for one or two cells.
inline void Calc_Weg_Zelle(int x0, int y0, int x1, int y1, int schritte, int* x, int* y)
{
    const int dx = x1 - x0, dy = y1 - y0;
    const unsigned ax = unsigned(dx < 0 ? -dx : dx), ay = unsigned(dy < 0 ? -dy : dy);
    const bool x_lang = ax >= ay;
    const unsigned lang = x_lang ? ax : ay;
    const unsigned n = schritte <= 0 ? 0u : (unsigned(schritte) < lang ? unsigned(schritte) : lang);
    if (lang >= unsigned(SZENE_BREITE) || n > 2) {
        Calc_Weg_Zelle_Weit(x0, y0, x1, y1, schritte, x, y);
        return;
    }
    const uint64_t bits = Weg_Kurz_Schritte.kurz[lang][x_lang ? ay : ax];
    const int k = int(n >= 1 && (bits & 1)) + int(n >= 2 && (bits & 2));
    const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    *x = uint8_t(x0 + sx * (x_lang ? int(n) : k));
    *y = uint8_t(y0 + sy * (x_lang ? k : int(n)));
}
// Ballweg from the ball's cell to the goal mouth the attacking side aims at.
void Calc_Ballweg_Zum_Tor();

// Players of side within reach columns and rows of (x, y); with goal-side
// only, just those between the cell and their own goal line.
uint8_t Count_Spieler_Nahe(int x, int y, int seite, int reichweite, bool tor_seitig);
// Two such counts around one cell in one pass over the side: all within
// `weit`, and within `nah` (goal side only with tor_seitig).
void Count_Spieler_Nahe_Zwei(int x, int y, int seite, int weit, int nah, bool tor_seitig, uint8_t* n_weit,
                             uint8_t* n_nah);
// Players of side on the pitch beyond column 8 and in rows 0..15 (for
// either side): the men up front a wide run weighs.
uint8_t Count_Spieler_Vorn(int seite);
// Players of side standing on the path's cells, the last excluded. With pick
// one of them (the first, then each further with chance 1/2) becomes the
// side's interceptor (Spielzustand.Abfang, index + 1, 0 none).
uint8_t Count_Gegner_Auf_Weg(const Weg& weg, int seite, bool waehlen);
// The same on the straight path from (x0, y0) to (x1, y1) without drawing it
// (the same count, pick and draws); *laenge takes the path's length.
uint8_t Count_Gegner_Auf_Strecke(int x0, int y0, int x1, int y1, int seite, bool waehlen, int* laenge);
// 1 when (x, y) is a cell of the path.
int Check_Weg_Feld(const Weg& weg, int x, int y);
// With a cell: 1 when x lies in 0..10 and y in 4..20 (for either side). With
// x = 255: the taken cells of side's layer in x 0..10 (side 0) or 30..40
// (side 1), y 4..20.
constexpr int STRAFRAUM_ZAEHLEN = 255;
int Check_Strafraum(int seite, int x, int y);
// Offside of a receiver of the attacking side in column x.
bool Check_Abseits(int x);
// The same question while neither the ball nor a defender moves (the
// attackers' moves of a tick, a holder weighing his passes): the line of the
// moment is taken once (when first needed) and each receiver's column set
// against it.
struct Abseits_Lage {
    static constexpr int OFFEN = -1000;
    int angriff, ball_x;
    int linie = OFFEN;
};
Abseits_Lage Get_Abseits_Lage();
bool Check_Abseits(Abseits_Lage& lage, int x);
// The ball stands in the goal mouth the attacking side aims at.
bool Check_Tor();

// Flags of Find_Bestes_Feld.
constexpr int FELD_SCHLICHT = 0x01;
constexpr int FELD_BREITE = 0x02;      // wide play
constexpr int FELD_KEIN_ABSEITS = 0x08;
constexpr int FELD_ZUM_TOR = 0x10;
constexpr int FELD_BALLWEG = 0x20;     // on the ball path (opponents' cells allowed)
// Chooses the best free cell near the player (columns and rows -2..+2) and
// writes it as his cell in Szenen_Zellen_X/Y only; the grid is not touched.
// False (cell unchanged) when no cell qualifies.
bool Find_Bestes_Feld(int index, int seite, int flags, int strafraum_anzahl);
// The cell Find_Bestes_Feld with FELD_BALLWEG picks for the player, when it
// lies on the ball path (Ballweg); false when it picks none there. The
// player's cell is left as it was.
bool Find_Feld_Auf_Ballweg(int index, int seite, int* x, int* y);
// An attacker of side near (x, y) to go for, as index + 1 (0 none): the first
// cell whose value exceeds wert wins; *aus_wert takes the value reached.
uint8_t Find_Gegenspieler(int x, int y, int seite, int wert, bool manndeckung, int* aus_wert);
// The attackers of a side on their cells in its layer, in the order of their
// cells (column by column, row by row): every defender of a tick looks for
// the same attackers, who stand still while the defenders move. (A layer
// holds a player only on his own cell: callers clear his cell before they
// move him.)
struct Angreifer_Zellen {
    uint32_t zelle[SZENE_SEITE];  // x << 16 | y << 8 | index + 1
    int anzahl = 0;
};
void Get_Angreifer_Zellen(int seite, Angreifer_Zellen& liste);
// Find_Gegenspieler over the attackers of the list, which must stand as
// they stood when it was taken.
uint8_t Find_Gegenspieler(const Angreifer_Zellen& liste, int x, int y, int seite, int wert, bool manndeckung,
                          int* aus_wert);
// The cell of the opponent the player is to mark (only for scene players
// 0..21 and a marked man on the pitch).
bool Get_Manndeckung_Feld(int index, int* x, int* y);
// The human manager slots of the scene's two clubs (Spielzustand.Verein),
// -1 for a computer club: they do not change while the players move, so a
// tick looks them up once for all its markers.
struct Szenen_Menschen {
    int m[2];
};
Szenen_Menschen Get_Szenen_Menschen();
bool Get_Manndeckung_Feld(int index, const Szenen_Menschen& menschen, int* x, int* y);
// Moves the player up to `schritte` cells along the straight path to the
// centre of his zone; a taken cell is jittered (game generator) until free.
void Move_Spieler_Weg(int index, int schritte, int seite);

// Fills scene player index from a squad-table entry: player, squad entry and
// shirt number; absent (frame x 0) unless the entry holds a player.
void Set_Szenen_Spieler(int index, int kader_eintrag);

// Sets up the scene of the pairing vereine[0] (home, side 0) against
// vereine[1] from the model positions of the pairing's conference slot
// (Spielzustand.Konferenz_Platz): cells, zones, start cells, marking starts
// and the ball on one of the attackers in columns 11..29. False, with the
// defending side not set up, when the attacking side has no such starter.
// Reads Szenen_Taktik, which the caller sets first.
bool Init_Szene(const uint16_t vereine[2], int angriff);
