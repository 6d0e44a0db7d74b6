#pragma once
// The club records and the season awards.
//
// `Vereins_Historie`: one 78-byte record per club 0-167 (series, record
// results, the league totals); every league match and friendly leaves its
// mark there. At the season end the top scorers and the fairest club of each
// German league earn their club's human manager a prize.

#include <cstdint>
#include <string>

constexpr int VEREINS_HISTORIE_VEREINE = 168;
constexpr int VEREINS_HISTORIE_GROESSE = 78;
// Allocated zero-filled by the world-data load; null until then.
extern uint8_t* Vereins_Historie;

// Offsets inside one record. The series block: series s, counter k (0 all
// matches, 1 home, 2 away) at 3s + k.
constexpr int VH_SERIEN = 0;
constexpr int VH_REKORDE = 21;  // 8 bytes: home goals << 4 | away goals
constexpr int VH_PUNKTE = 30;   // 16-bit league totals from here
constexpr int VH_TORE = 32;
constexpr int VH_GEGENTORE = 34;
constexpr int VH_SIEGE = 36;
constexpr int VH_UNENTSCHIEDEN = 38;
constexpr int VH_NIEDERLAGEN = 40;
constexpr int VH_GEGNER = 42;  // 8 x 16-bit: the opponent's name offset
constexpr int VH_TAG = 58;     // 8 x 16-bit: the absolute day, at most 65535
constexpr int VH_SERIEN_BYTES = 21;

enum Serie : int {
    SERIE_SIEGE = 0,
    SERIE_NIEDERLAGEN = 1,
    SERIE_UNENTSCHIEDEN = 2,
    SERIE_OHNE_SIEG = 3,
    SERIE_UNGESCHLAGEN = 4,
    SERIE_OHNE_GEGENTOR = 5,
    SERIE_OHNE_TOR = 6,
};

// The record of a club (null for clubs from 168 on or before the load).
uint8_t* Get_Vereins_Historie(int verein);
// A 16-bit field of the record.
int Get_Historie_Wort(int verein, int offset);

// After a league match or friendly: series, records and (league matches of
// clubs 0-17 and the foreign leagues) the league totals. paarung: home club
// in the low 16 bits, away club in the high 16; ergebnis: home goals in the
// low byte, away goals in the next.
void Add_Vereinsstatistik(uint32_t paarung, uint32_t ergebnis);
// Stores a record result when it beats the stored one.
void Check_Rekord(int verein, int slot, int heim, int gast, int kleiner, int gewicht_heim, int gewicht_gast,
                  int gegner);
// The record of a slot as a text (appended); returns the stored byte.
int Get_Rekord_Text(int verein, int slot, std::string& text);
// Goals per match from the table accumulators as a text: kind 0 goals
// scored, 1 and 2 conceded, 3 both.
void Get_Statistik_Quote_Text(std::string& text, int verein, int art);

// `Bestenliste`: the top ten of a league; an empty entry has place and club
// 0xFFF.
struct Bestenliste_Eintrag {
    uint16_t Platz, Verein, Tore, Vorlagen;
};
constexpr int BESTENLISTE_PLAETZE = 10;
extern Bestenliste_Eintrag Bestenliste[BESTENLISTE_PLAETZE];
constexpr int BESTE_NUR_MENSCHEN = 1;
constexpr int BESTE_TORE = 2;
constexpr int BESTE_VORLAGEN = 4;
// Builds the list of league l and returns it.
Bestenliste_Eintrag* Make_Bestenliste(int liga, int auswahl);
// A club's fair-play points from its card word: yellow + yellow-red + 4 x red
// (0 for a club outside the leagues).
uint32_t Get_Fairplay_Punkte(int verein);
// The clubs of league l and their fair-play points, fewest first (equal
// points in the order the quicksort leaves them); the count (0 for no league).
// Both arrays hold at least 20 entries.
int Make_Fairplay_Liste(int liga, uint16_t* vereine, uint32_t* punkte);
// The club of league l with the fewest fair-play points (the old window of
// `zeigen` is gone).
int Make_Spieler_Rangliste(int liga, int zeigen);

// The season prize in DM of award a (0 top scorer, 1 goals and assists, 2
// fairest club) in German league l.
int32_t Saison_Praemie(int award, int liga);
// The season awards of 1 July: news and prize to the winners' managers.
void Give_Saison_Praemien();

// The season bonus of the contract of manager m's squad place (0-23) for the
// final place q (0-based) of his club: the title bonus for the champion of the
// top league, else the top-five, else the top-ten bonus, else the bonus for a
// place above the relegation places; paid when zahlen is set. Returns the
// amount (0 = none).
uint32_t Pay_Saisonpraemie_Spieler(int m, int platz, int q, int zahlen);
// The season bonus kind (3-6) that final place q of manager m's club earns;
// -1 none.
int Get_Saisonpraemie_Art(int m, int q);

// Gives the club records' block back to the memory log; null afterwards.
void Free_Vereins_Historie();
// Gives the club records back (the next world-data load allocates them anew)
// and clears the top list. The block is freed here, not cleared: the memory
// log's reset frees every logged block after the world's, and a pointer left
// to it would be written through at the next load.
void Vereins_Historie_Reset();
