#pragma once
// Text templates: literal German text with placeholders for the clubs, players
// and referee of the match being told, numbers of the match report, and choices
// between phrasings. Newspaper headlines, report sentences and news texts are
// written this way; the live commentary shares the choice syntax.
//
//   %0  the shot distance in metres     %a %b  the two clubs in play
//   %c %d  acting and second player     %f  the interceptor   %z  the third player
//   %s  the referee ("Schiedsrichter ...")   %e  ends the expansion here
//   %y + one character: a field of the reported match (%y0..%y5 goals, %y9
//       attendance, %ya %yb clubs, %yc %yd report players, %yt the manager, %ye end)
//   %x[z]d1d2 alt#alt#...#x  a choice: d1 = 0 random among d2, else variable
//       d1 + 10 d2 (with z the newspaper's); 0 and 1 pick the first
// Expansion of a template or of one alternative ends at '#' or NUL.

#include <cstddef>
#include <cstdint>

// Nesting depth shared by expansion and skipping, and the flag set when more
// than six levels are nested.
extern int32_t Textvorlage_Tiefe;
extern int32_t Textvorlage_Fehler;

struct Spielbericht;

// `Bericht_Werte`: the working values of the newspaper article being written,
// rebuilt for every page; the templates read them (%x, %y) and the match's
// interview fills them.
constexpr int BERICHT_VARIABLEN = 100;  // "%xz" reads entries 1..99
constexpr int BERICHT_SAETZE = 15;
struct Bericht_Werte_Satz {
    int32_t Schuesse[2] = {};  // every shot of the match, home and away
    // The choice variables that "%xz" reads (entry n is variable n):
    // 1 perspective (1 home, 2 away), 2 the match's quality (1-4), 3 the
    // outcome for the perspective side (1 draw, 2 win, 3 loss), 4 the
    // trainer's mood (1 unsatisfied, 2 satisfied), 5 the verdict (1 deserved,
    // 2 lucky).
    int32_t Variablen[BERICHT_VARIABLEN] = {};
    int32_t Fruehe_Fuehrung = 0;    // a goal before minute 8 for the perspective side
    int32_t Frueher_Rueckstand = 0; // ... against it
    int32_t Schussbilanz = 0;       // home minus away shots, later the winner's view
    int32_t Karten = 0;             // yellow, yellow-red and red cards of the match
    int32_t Spaete_Entscheidung = 0;  // 0, or the side (1 home, 2 away) that levelled or went ahead after minute 80
    const Spielbericht* Bericht = nullptr;  // the report "%y" reads (null: none)
    int32_t Saetze[BERICHT_SAETZE] = {};    // rows of the article, counted from row 70
    int32_t Satz_Anzahl = 0;
    int32_t Ohne_Seite = 0;  // a competition round: everything but the drawing
};
extern Bericht_Werte_Satz Bericht_Werte;

// The names the template interpreter reads them by: `Bericht_Variablen` is the
// table of choice variables, `Bericht_Spiel` the report.
inline int32_t (&Bericht_Variablen)[BERICHT_VARIABLEN] = Bericht_Werte.Variablen;
inline const Spielbericht*& Bericht_Spiel = Bericht_Werte.Bericht;

// The clubs, players, referee and distance the name placeholders fill in:
// club numbers and player numbers, -1 for nobody.
struct Vorlage_Personen {
    int32_t verein[2] = {-1, -1};  // %a %b
    int32_t spieler_c = -1;        // %c the acting (commented) player
    int32_t spieler_d = -1;        // %d the second player (pass receiver)
    int32_t spieler_f = -1;        // %f the interceptor of the defending side
    int32_t spieler_z = -1;        // %z the third player (tackler)
    int32_t schiri = 0;            // %s: 0 none, else the referee's index
    int32_t distanz = 0;           // %0: in grid cells
};
// The same, read from the scene of the pairing in play.
Vorlage_Personen Vorlage_Personen_Der_Szene();

// Expands the template into the output (emptied first; at most groesse - 1
// characters are written). Returns where expansion stopped: the '#' or NUL that
// ended it, or the character just behind a "%e" or "%ye", from where a caller
// expands the second part of a headline.
const char* Expand_Textvorlage(const char* vorlage, char* ausgabe, size_t groesse);
// From just behind a block's "%x" and two characters: the 'x' that closes it.
const char* Skip_Textvorlage_Auswahl(const char* position);

// ---- Text modules with their speech script ----------------------------------
//
// The live commentary, the press interviews and the cup draw expand their
// sentences with the same syntax, and in the same pass write a speech script:
// the codes that name the recorded samples of the sentence. Each placeholder
// that writes a name or a number appends its code, and each stretch of
// literal text its own (numbers 4 digits, each code followed by a blank):
//   %a %b  club names             "E" + the club's speech number
//   %c %d %f %z  player names     "S" + the player's speech number
//   %0  distance in metres        "Z" + metres / 5
//   %s  the referee, %e the end   no code
//   %i + letter, from the caller's record: %i0 %i1 %i2 the numbers in bytes
//       3, 4, 5 ("Z"); %ic %iz the player in bytes 6-7 ("N"); %is the player
//       in bytes 2-3 ("S"); %ig the club in bytes 8-9 ("E"); %it the club in
//       bytes 6-7 ("E"); %ip the interview person of byte 1 (no code)
//   %xut alt#alt#...#x  a choice: u = 0 random among t (game generator), else
//       choice variable u + 10 t; an alternative starts a literal segment of
//       its own, and so does the text behind the choice
// A literal segment starts at its first non-blank character:
//   mode 0 (F): "T" row "X" segment     mode 1 (A): the same, then "X" variant
//   mode 2 (L): "T" row+1 "X" segment+1  mode 3 (K): the same as A with variant+1

constexpr int SPRACH_PUFFER_GROESSE = 200;
constexpr int SPRACH_PUFFER_ANZAHL = 5;
enum Sprach_Modus : int32_t { SPRACHE_FRAGE = 0, SPRACHE_ANTWORT = 1, SPRACHE_AUSLOSUNG = 2, SPRACHE_KOMMENTAR = 3 };

// `Sprach_Puffer`: the speech state the template users share. The callers set
// mode, row, variant, the current buffer and the segment counter before they
// expand; a script starts with the mode's letter and a blank.
struct Sprach_Puffer_Record {
    int32_t Modus = SPRACHE_FRAGE;
    int32_t Zeile = 0;
    int32_t Variante = 0;
    int32_t Index = 0;                                     // the current buffer
    char* Puffer[SPRACH_PUFFER_ANZAHL] = {};               // each 200 bytes, or null
    int32_t Segment = 0;                                   // literal segments so far
};
extern Sprach_Puffer_Record Sprach_Puffer;
// The current buffer emptied and started with the mode's letter and a blank
// ("F ", "A ", "L " or "K "); nothing without a buffer.
void Start_Sprachskript();

// Expands a template into the line (emptied first; at most groesse - 1
// characters) and appends its speech codes to the current speech buffer
// (never past its 200 bytes). The record is the caller's (interview question
// or 3-D event; bytes as above), satz_laenge its size; inside a choice none is
// used. The persons default to the scene in play. Returns the character that
// ended the expansion (NUL or '#'), or the one behind a "%e".
const char* Expand_Textbaustein(const char* vorlage, char* zeile, size_t groesse, const uint8_t* satz = nullptr,
                                size_t satz_laenge = 0, const Vorlage_Personen* personen = nullptr);

// The info viewer: pages the info file (text 683) of the text directory, one
// click per page. The older window layer it draws through shows nothing.
void Show_Infofile();
void Wait_Infofile_Seite();
