#pragma once
// The results the matches leave behind: the league result table
// (`Liga_Ergebnisse`) and the result words of the competition stages.
//
// Besides the tables and the one set of accessors through which every reader
// and writer goes: the goal lists, the players' statistics of a match and the
// managers' results.
//
// A league result byte is home goals x 16 + away goals. Marker values: 0xCC
// not played, 0xCD postponed, 0xCE cancelled for the weather today; markers
// are compared with bits 4-5 masked off. A byte whose bits 2, 3, 6 and 7 are
// all set is no score (a marker) and never takes one.
//
// A competition result word holds the away goals in bits 0-4, the home goals
// in bits 5-9 and a mark in bits 10-15: 0 normal time, 1 the tie went to
// extra time, 2 the tie went to a shoot-out (the shoot-out's goals are added
// to the score). 0xCCCC is not played and never takes a score.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int ERGEBNIS_LIGEN = 9;
constexpr int ERGEBNIS_RUNDEN = 38;
constexpr int ERGEBNIS_PAARUNGEN = 10;

constexpr uint8_t ERGEBNIS_OFFEN = 0xCC;
constexpr uint8_t ERGEBNIS_VERLEGT = 0xCD;
constexpr uint8_t ERGEBNIS_ABGESAGT = 0xCE;
constexpr uint8_t ERGEBNIS_MARKE_MASKE = 0xCF;  // the bits a marker is compared in

constexpr uint16_t WORT_OFFEN = 0xCCCC;
constexpr int MARKE_NORMAL = 0;
constexpr int MARKE_VERLAENGERUNG = 1;
constexpr int MARKE_ELFMETER = 2;

// [league][round][pairing]; saved with the game, reset every season.
extern uint8_t Liga_Ergebnisse[ERGEBNIS_LIGEN][ERGEBNIS_RUNDEN][ERGEBNIS_PAARUNGEN];

// ---- League result bytes -------------------------------------------------------

// True when the byte holds a score (byte AND 0xCC is not 0xCC).
constexpr bool Is_Liga_Ergebnis(uint8_t b) { return (b & 0xCC) != 0xCC; }
// True when the byte is the marker m, whatever its bits 4-5.
constexpr bool Is_Liga_Marke(uint8_t b, uint8_t m) { return (b & ERGEBNIS_MARKE_MASKE) == m; }
constexpr int Liga_Tore_Heim(uint8_t b) { return b >> 4; }
constexpr int Liga_Tore_Gast(uint8_t b) { return b & 15; }
// The byte of a score; each side is clamped to 0..15, the most a nibble holds.
uint8_t Make_Liga_Ergebnis(int heim, int gast);
// Writes the score unless the byte holds a marker; true when written.
bool Set_Liga_Ergebnis(uint8_t* b, int heim, int gast);

// ---- Competition result words ---------------------------------------------------

constexpr int Wort_Tore_Heim(uint16_t w) { return (w >> 5) & 31; }
constexpr int Wort_Tore_Gast(uint16_t w) { return w & 31; }
constexpr int Wort_Marke(uint16_t w) { return w >> 10; }
constexpr bool Is_Wort_Gespielt(uint16_t w) { return w != WORT_OFFEN; }
// The word of a score and mark; each side is clamped to 0..31.
uint16_t Make_Ergebnis_Wort(int heim, int gast, int marke);

// Every league result to "not played".
void Liga_Ergebnisse_Reset();

// ---- Goal lists, player statistics and the managers' results ----------------------

struct Spielrunde;

// Reads (modus 0) or writes (modus 1) the score of pairing p of a record:
// a league record through its result byte, a competition record through the
// word of leg 0 (today) or 1 (the other leg). Writing adds to the stored
// goals when `addieren` is set; marke 0xFF keeps the stored mark. Returns the
// mark of a competition word, the marke argument for a league byte.
int Access_Ergebnis(Spielrunde* r, int modus, int p, int* heim, int* gast, int addieren, int marke, int leg);
// Appends a goal to the pairing's goal list (its `Spielbericht`); a full
// list drops its oldest goal.
void Add_Tor(Spielrunde* r, int p, int seite, int schuetze, int minute);

// The goal lines of a pairing as the live ticker shows them: minute, scorer
// and the running score after that goal.
void Get_Torliste_Zeilen(const Spielrunde* r, int p, std::vector<std::string>& zeilen);
// The goal lines of a pairing in the live ticker, with its score panel
// (only while the live display is open).
void Show_Torliste(const Spielrunde* r, int p);

// Statistics kinds of Add_Spieler_Statistik.
enum Statistik_Art { STATISTIK_EINSATZ = 0, STATISTIK_TOR = 1, STATISTIK_VORLAGE = 2 };
// The manager argument of Add_Spieler_Statistik when the caller knows only
// the club.
constexpr int STATISTIK_VEREIN = 100;
// Counts an appearance, goal or assist of a player in a match of record kind
// `art`. Manager m (0-3) with his squad place `platz` (0-23) and a player
// number; or STATISTIK_VEREIN with a club in `platz` and an index into the
// squad table in `spieler`, the manager then being the club's if it has one.
// Player words, caps and the played-today bit always; for a human manager
// also the premiums, the squad place's counters and his goals by five-minute
// interval. The counters stop at the top of their fields.
void Add_Spieler_Statistik(int art, int spieler, int m, int platz, int typ, int minute);
// Books a finished pairing for every human manager whose club played: his
// last six results and pairings, a league win premium of his events, the
// match's rating in his form history and his record against the other club.
void Set_Manager_Ergebnis(const Spielrunde* r, int p, int heim_tore, int gast_tore);

// The venue line of today's current record for a home club: a neutral
// ground, the stadium's name, the home ground or the indoor hall; empty for
// a record not played at the home club's ground.
void Get_Spielort_Text(int heim, std::string& text);
