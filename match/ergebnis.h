#pragma once
// What a match adds to its day's records: the goal lists, the players'
// statistics of a match, the managers' results and the score of a pairing
// read or written through its record. The league result table and the
// result words themselves are the world's (`world/liga_ergebnisse.h`).

#include <functional>
#include <string>
#include <vector>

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
