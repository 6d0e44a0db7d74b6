#pragma once
// The results boards ("Tafel") of a match day, the team of the day and the
// overview of a round.
//
// Before kick-off every pairing that is still to be played is ranked by how
// attractive it is on the board of its `Spielrunde`; the first entries of a
// board are the pairings the TV round-up plays in full. After the last
// whistle the board of each pairing walks its events minute by minute: it
// rebuilds the stored result from the goals, collects the items the TV match
// page shows, and rates every player who took part (match marks, the best
// and the worst player of each side, the team of the day of the round).
// Then each round shows its team of the day and its overview.
//
// What a board works out is game state and happens with or without a screen;
// its pages and waits only while the TV round-up runs (presentation/sporttv).

#include <cstdint>
#include <string>

struct Spielrunde;

// ---- The ranking of the day's pairings --------------------------------------

// `Tafel_Liste`: one board per record of the day, twelve entries each; entries
// 0-10 ordered by rising score (lower is more attractive), entry 11 the slot
// a new pairing comes in at. Lives for one match day, not saved.
constexpr int TAFEL_LISTEN = 6;
constexpr int TAFEL_LISTE_EINTRAEGE = 12;
constexpr uint8_t TAFEL_LEER = 255;      // the score of an empty entry
constexpr uint8_t TAFEL_WERT_MAX = 254;  // the highest score an entry keeps
struct Tafel_Listen_Eintrag {
    uint16_t verein = 0;  // home club of the pairing
    uint8_t wert = TAFEL_LEER;
};
extern Tafel_Listen_Eintrag Tafel_Liste[TAFEL_LISTEN][TAFEL_LISTE_EINTRAEGE];

enum : int { TAFEL_LEEREN = 0, TAFEL_AUF_LISTE = 1, TAFEL_EINTRAGEN = 2 };
// Operation TAFEL_LEEREN empties all six boards (their clubs stay);
// TAFEL_AUF_LISTE answers 1 when the home club stands among the first n
// entries of the board (n from the options grid, row 0 column 7), else 0;
// TAFEL_EINTRAGEN ranks the pairing into the board.
int Update_Tafel_Liste(int heim, int gast, int operation, int tafel);
// The attractiveness of a pairing as its board entry keeps it: 1 (most
// attractive) to TAFEL_WERT_MAX.
int Get_Tafel_Wert(int heim, int gast);

// ---- The items of the pairing being shown -----------------------------------

// Shot kinds of an item (and of a line of the TV match page).
enum : uint8_t {
    SCHUSS_KEINER = 0,
    SCHUSS_SPIEL = 1,     // from open play
    SCHUSS_FREISTOSS = 3,
    SCHUSS_ELFMETER = 4,
    SCHUSS_ECKE = 5,
};
constexpr int32_t KEIN_ZWEITER = 4095;

// `Tafel_Eintrag`: a shot or a card of the pairing for the TV match page.
struct Tafel_Eintrag {
    uint8_t minute = 0;
    uint8_t seite = 0;  // 0 home, 1 away
    uint8_t tor = 0;
    uint8_t gelb = 0;
    uint8_t rot = 0;
    uint8_t schuss = SCHUSS_KEINER;
    uint8_t wiederholung = 0;  // the round-up replays the set piece in 3-D
    uint8_t frei = 0;
    int32_t spieler = 0;       // the shooter or the booked player
    int32_t zweiter = 0;       // passer or taker of a shot, KEIN_ZWEITER none
};
constexpr int TAFEL_EINTRAEGE_MAX = 49;
struct Tafel_Eintraege_Liste {
    int anzahl = 0;
    Tafel_Eintrag eintrag[TAFEL_EINTRAEGE_MAX];
};
extern Tafel_Eintraege_Liste Tafel_Eintraege;

// Appends one item; beyond TAFEL_EINTRAEGE_MAX items nothing is kept.
void Add_Tafel_Eintrag(int minute, int seite, int tor, int gelb, int rot, int schuss, int wiederholung,
                       int32_t spieler, int32_t zweiter);

// ---- The board, the team of the day and the overview ------------------------

// The board of pairing p of the record (see above). Called once per pairing
// played today, after its last whistle.
void Tafel(Spielrunde* r, int p);
// One minute step of a board: with `warten` set the input is polled and the
// board's delay waited; a button held down ends the waiting of this board
// (the result is then 0), otherwise `warten` comes back as it was.
int Wait_Tafel_Schritt(int warten, int minute);
// The team of the day of the record: counted for the human managers whose
// players are in it and shown; nothing while one of its slots is empty.
void Elf_Des_Tages(Spielrunde* r);
// The overview page of the record's cards, attendance and goals.
void Uebersicht(Spielrunde* r);
// Whether the round-up has a page of the record to show: its match pages, its
// team of the day or its overview. None when the record is left out of it or
// all three pages are switched off.
bool Is_Runde_Im_SportTV(const Spielrunde* r);

// The record index and the pairing of the board being walked (-1 none).
extern int Tafel_Runde, Tafel_Paarung;

// The squad places of the team of the day of record k (slot 0 the keeper, 1-3
// defence, 4-7 midfield, 8-10 attack); the ratings are the record's own
// `Elf_Des_Tages` bytes. Lives for the match day.
extern uint16_t Elf_Des_Tages_Platz[TAFEL_LISTEN][11];

// The options-grid row of a record: a competition's row (its number on from
// row 5, at most the last row), a league's row as Get_Liga_Optionen_Zeile.
int Get_Optionen_Zeile(const Spielrunde* r);
// The options-grid row of league `liga`: a German league its own (0-4), a
// foreign league the row its card on the settings' display page names:
// England 18, Italien 19, Frankreich and Spanien together 17.
int Get_Liga_Optionen_Zeile(int liga);
// The round's display name: the competition's text or the league's name
// (the text is emptied first).
void Get_Wettbewerb_Name(const Spielrunde* r, std::string& text);

// Boards, items and team-of-the-day places back to their start (tests).
void Tafel_Reset();
