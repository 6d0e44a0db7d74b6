#pragma once
// Small lookups every subsystem uses: the human manager of a club, the
// formation a club plays, names of clubs, players and leagues as texts,
// numbers with units, the complete exchange of two clubs (Swap_Vereine), the
// row identities of the table screens, the screen headline and the
// per-manager view settings.
//
// The text helpers append to the given text unless said otherwise.

#include <cstdint>
#include <vector>
#include <functional>
#include <string>

struct Bild;

// ---- Clubs, managers and formations --------------------------------------------

// 1 and *m = the first human manager whose club it is; else, while manager 0
// coaches the national team and slot 4 holds the club he parked, 1 and *m = 4;
// else 0 and *m = 255.
int Get_Manager_Von_Verein(int verein, int* m);
// The same manager as a plain number (0-4), -1 none.
int Get_Manager_Index(int verein);

// The formation of a club: *manager from Get_Manager_Von_Verein; a computer
// club plays one of its two formation choices (owner 0), a human club its
// manager's chosen preset (*preset 255: manual line-up, result 0).
int Get_Spieler_Verein_Info(int verein, int* manager, int* besitzer, int* preset);

// The club of the league standing on a table place (0-based): the places
// per slot are given, or taken from the table accumulators when null. 0 when
// nobody stands there.
int Get_Verein_Auf_Platz(int liga, int platz, const uint8_t* plaetze);

// 1-44: the market or courting place holding the same player as the squad
// place; 0 when none. An empty place is program error 55.
int Get_Transferplatz_Nummer(int platz);

// Per club of the league the average age − 16 of its players, times 10 (only
// the starters when asked); 34 for a club without players.
void Calc_Liga_Altersschnitt(int liga, int32_t* aus, int nur_startelf);

// Nationalities 0-30 whose players do not count as foreigners (all set at
// start; the options may change them).
constexpr int LAENDER_MARKIERBAR = 31;
extern int32_t Land_Markiert[LAENDER_MARKIERBAR];
int Is_Land_Markiert(int land);

// The colour to show a club in: the manager in turn's club, any other human
// club with a named manager and today's opponent get their interface colours
// (entries 35, 37 and 33 of Farb_Tabelle); every other club the given colour.
uint16_t Get_Vereinsfarbe(int verein, uint16_t farbe);
// A name's colour on a row band of colour `band` (all RGB565): the colour
// itself where it stands out from the band, else `ersatz`. A club's colour
// that sinks into its band (the manager's club on a relegation row) is
// shown in the colour every other club of the list has. `mindestens` is the
// least contrast that counts as standing out (3:1 by default; 4.5:1 for the
// small names of the table rows over their translucent bands).
uint16_t Lesbare_Farbe(uint16_t farbe, uint16_t band, uint16_t ersatz, double mindestens = 3.0);
constexpr double KONTRAST_KLEINE_SCHRIFT = 4.5;

// ---- Exchanging two clubs ------------------------------------------------------

// A table of 16-bit club numbers that follows every exchange of two clubs.
struct Vereins_Tabelle {
    const char* name;
    uint16_t* eintraege;
    int anzahl;
    bool bei_einrichtung;  // false: left alone while new managers are set up
};
// Every table of club numbers, in one list: code that keeps club numbers in a
// table of its own adds the table here (world/lookup.cpp), and Swap_Vereine
// follows it.
extern const Vereins_Tabelle Vereins_Tabellen[];
extern const int VEREINS_TABELLEN_ANZAHL;

// Exchanges clubs a and b completely (both below 168): everything the world
// keeps per club, the squads of league clubs, every table of club numbers and
// the managers' records of them.
void Swap_Vereine(int a, int b);
// Exchanges a and b inside one list of n entries.
void Swap_Vereine_In_Liste(int n, uint16_t* liste, int a, int b);

// The stadium capacities are the world data's and no part of a save: they move
// with their clubs in every exchange, as the clubs' first numbers
// (`Vereins_Identitaet`) do. `Kapazitaet_Nach_Identitaet` gives them by first
// number (empty without a world); `Kapazitaet_Einsetzen` puts them back under
// the clubs the identities name now (a loaded game's).
std::vector<uint32_t> Kapazitaet_Nach_Identitaet();
void Kapazitaet_Einsetzen(const std::vector<uint32_t>& nach_identitaet);
// True when the first numbers are the world data's own under exchanges of
// clubs below 168: every club of those one first number below 168, the others
// their own.
bool Vereins_Identitaet_Gut();

// ---- Names and texts -----------------------------------------------------------

// Bit 14 of the argument empties the text first (the number is then its low
// 12 bits). 4095 gives text 769 (no club) or text 770 (no player).
constexpr int NAME_NEU = 0x4000;
void Get_Vereinsname(std::string& text, int verein);
void Get_Spielername(std::string& text, int platz);
// Set by the pre-match board around its one call of Get_Liganame: the foreign
// leagues are then named with their league name before the country.
extern uint8_t Liganame_Schalter;
// Leagues 0-4 their names (the Regionalligen with "A" or "B"); the foreign
// leagues 5-8 their country's name, after the league name while
// Liganame_Schalter is on. With bit 7 set only the country's name.
void Get_Liganame(std::string& text, int liga);
// Copies (does not append) a club's short name: the stored one for clubs
// below 168, else the longest part of the full name.
void Get_Vereinsname_Kurz(int verein, std::string& text);

// Copies (does not append) the short name of a league club or the full name
// of any other, shortened to fit `breite` pixels in the work picture's font:
// first to its longest word, then two characters at a time.
void Get_Vereinsname_Breite(std::string& text, int verein, int breite);
// The same shortening for any name: while `passt` refuses it, the name
// becomes its longest blank-separated word (the first of equal length), then
// loses its last two characters at a time; it ends fitting or empty.
void Name_Kuerzen(std::string& text, const std::function<bool(const std::string&)>& passt);
// A club's strength as a text: "K " and its first-skill, second-skill and
// form strengths each with its unit, then the mood; style 1 adds the total,
// styles 2 and 3 put the values in the columns of the strength tables. The
// positions counted come from flags. A cup club without a manager shows its
// class instead. Returns the total strength (90 for a cup club).
int Get_Vereinsname_Liga(std::string& text, int verein, int flags, int stil);

// The amount as Betrag_Text with flags and unit, the plural when n is not 1,
// then the suffix.
void Get_Zahl_Text(std::string& text, int32_t n, int flags, const char* einheit, const char* plural,
                   const char* suffix);
// "(", n as Betrag_Text with flags, ")".
void Get_Zahl_Klammer(std::string& text, int32_t n, int flags);
// Takes the first value given; when negative appends "-" and makes the stored
// value positive.
void Get_Vorzeichen_Text(std::string& text, int32_t* erster, int32_t* zweiter);

// 1 for a-z, A-Z, 0-9 and the characters allowed in the text fields of kind
// 0, 1 or 2; else 0 (code page 437).
int Get_Zeichenklasse(int art, uint8_t zeichen);

int32_t Get_Minimum(const int32_t* werte, int n);
int32_t Get_Maximum(const int32_t* werte, int n);

// Waits the ticks in column 8 of that row of the option grid: halved below 6,
// none for 0.
void Wait_Option(int zeile);

// ---- Row identities of the table screens --------------------------------------

constexpr int ZEILEN_MAX = 32;
// `Zeilen_Ids`: the club or player numbers of the rows of the table screen
// shown, and their count.
struct Zeilen_Liste {
    int32_t anzahl;
    int16_t ids[ZEILEN_MAX];
};
extern Zeilen_Liste Zeilen_Ids;
void Clear_Zeilenliste();
// Appends while fewer than 32 are held.
void Add_Zeilen_Id(int id);
// The id of row i, -1 when there is none.
int Get_Zeilen_Id(int i);
// A new memory block holding the count and the ids (null when memory is short).
void* Save_Zeilenliste();
// Puts a saved list back and frees the block; nothing for null.
void Restore_Zeilenliste(void* block);
// Open the team-information window / the player card for row i (a squad
// place); 1 when the row exists, else 0.
int Show_Zeile_Teaminfo(int i);
int Show_Zeile_Spielerinfo(int modus, int i);
// The mode the last player card was opened with.
extern int Spielerinfo_Modus;

// ---- The headline --------------------------------------------------------------

constexpr int TITEL_LAENGE = 80;
extern char Titel_Text[TITEL_LAENGE];
extern char Untertitel_Text[TITEL_LAENGE];
// Both texts become the headline when both are given and each is at most 70
// characters long.
void Set_Titel(int32_t fenster, const char* titel, const char* untertitel);
// The subheadline as the name of the club of manager (wert − 1), for wert 1-4.
void Set_Titel(int32_t fenster, const char* titel, int wert);
void Set_Titel_Halle(int32_t fenster, const char* titel, const char* untertitel);
// Headline: the name (the current manager's when null); subheadline: today's
// date with weekday.
void Set_Titel_Datum(const char* name);

// ---- The window stack: up to four saved screen rectangles -------------------

constexpr int FENSTER_MAX = 4;
struct Fenster_Eintrag {
    Bild* bild;
    int32_t x, y;  // where the rectangle came from
};
struct Fenster_Stapel_Satz {
    int32_t Tiefe;                          // 0-4
    Fenster_Eintrag Ebene[FENSTER_MAX + 1];  // levels 1-4
};
extern Fenster_Stapel_Satz Fenster_Stapel;
// Saves the screen rectangle; returns the new depth. A fifth is program
// error 402 and not saved.
int Save_Fenster(int x, int y, int w, int h);
// Saves the rectangle of a picture and records it at (x + dx, y + dy).
int Save_Fenster_Bild(int x, int y, int w, int h, Bild* bild, int dx, int dy);
// Copies the part (x, y, w, h mod 5000) of an entry back to the screen, in
// screen coordinates; h + 5000 k addresses the entry k levels below the top.
void Restore_Fenster(int x, int y, int w, int h);
// Copies the part (x, y, w, h) of an entry (level -1: the top) to (dx, dy)
// of another picture.
void Copy_Fenster_Teil(Bild* ziel, int x, int y, int w, int h, int dx, int dy, int ebene);
// Frees the top entry; nothing when the stack is empty.
void Free_Fenster();

// ---- Per-manager view settings -------------------------------------------------

extern uint8_t Ansicht_Wettbewerb_Alt[4];   // an older competition view
extern uint8_t Ansicht_Spielplan[4];        // the fixtures page
extern uint16_t Ansicht_Spieltag[4];        // the match-day branch
extern uint16_t Ansicht_Ergebnisse[4];      // the results page
extern uint16_t Ansicht_Weitere[4];         // kept for a further view
extern uint16_t Ansicht_Marktfilter[4];     // the market search filter
extern uint8_t Ansicht_Entwicklung_Alt[12]; // the older development chart
// Every view setting to its season-start value; the poaching targets of each
// manager := none. Called at every season start.
void Init_Manager_Anzeige();

// ---- The older window layer ----------------------------------------------------
// Still called, but they draw nothing visible.
void Draw_Rahmen(int32_t fenster, int x, int y, int breite, int hoehe);
void Draw_Kasten(int32_t fenster, int x, int y, int breite, int hoehe, int farbe);
void Draw_Schatten(int32_t fenster, int x, int y, int breite, int hoehe);
// The idle routine of the minute loop, the pager, the accounts and the
// transfer close: does nothing.
void Stub_Leerlauf();

// Everything above back to its state at program start.
void Lookup_Reset();
