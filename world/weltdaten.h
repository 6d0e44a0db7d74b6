#pragma once
// The world of the game: 419 clubs, 2,574 players, the squad table that says
// which player stands in which squad place, the name pools and the league
// layout. The sizes are constants; the big per-club and per-player arrays are
// heap blocks allocated once by DataLoad and listed in the pointer table
// Weltdaten; small per-club tables are static.
//
// Club numbers (Verein) are slots: the league of a club follows from its
// number alone.
//   0-89     the five German leagues, 18 clubs each, strongest first
//   90-137   the four foreign leagues (England, Italien, Frankreich, Spanien), 12 each
//   138-167  further clubs with stadium data (German amateur cup clubs)
//   168-356  cup clubs of the European nations 5-31, seven a nation
//   357-418  national teams; country i is club 357 + i, 357 the home country
// 4095 stands for no club.

#include <cstdint>

// ---- World sizes (Welt_Konstanten) ------------------------------------------
constexpr int LIGA_VEREINE_DEUTSCH = 90;     // clubs 0-89, 24 squad places each
constexpr int LIGA_VEREINE = 138;            // clubs 0-137
constexpr int LIGA_VEREINE_AUSLAND = 48;     // clubs 90-137, 16 squad places each
constexpr int WEITERE_STADION_VEREINE = 30;  // clubs 138-167
constexpr int POKAL_VEREINE = 189;           // clubs 168-356
constexpr int STADION_VEREINE = 168;         // clubs 0-167
constexpr int NATIONALTEAMS = 62;            // clubs 357-418
constexpr int VEREINE_ANZAHL = 419;
constexpr int ERSTER_POKAL_VEREIN = 168;
constexpr int NATIONALTEAM_HEIM = 357;
constexpr int KEIN_VEREIN = 4095;

constexpr int SPIELER_LIGA_DEUTSCH = 1800;  // 90 x 20 at the start
constexpr int SPIELER_LIGA_AUSLAND = 720;   // 48 x 15 at the start
constexpr int ERSTER_RESERVE_SPIELER = 2520;
constexpr int RESERVE_SPIELER = 54;
constexpr int SPIELERNAMEN_ANZAHL = 2574;
constexpr int SPIELER_ANZAHL = 2574;
constexpr int SCHIEDSRICHTER_ANZAHL = 50;

constexpr int KADER_DEUTSCH = 24;           // places of a German league club
constexpr int KADER_DEUTSCH_START = 20;     // filled at the start
constexpr int KADER_AUSLAND = 16;           // places of a foreign league club
constexpr int KADER_AUSLAND_START = 15;
constexpr int ERSTER_AUSLAND_PLATZ = 2160;  // 90 x 24
constexpr int ERSTER_TRANSFER_PLATZ = 2928; // market places 2928-2967, courting 2968-2971
constexpr int ERSTER_UMWERBE_PLATZ = 2968;
constexpr int ERSTER_FREI_INLAND_PLATZ = 2972;
constexpr int ERSTER_FREI_AUSLAND_PLATZ = 3052;
constexpr int ERSTER_NATIONAL_PLATZ = 3072;
constexpr int KADER_PLAETZE = 3096;         // places before the 54 reserve places
constexpr int KADER_TABELLE_GROESSE = 3150; // with the reserve places
constexpr int KADER_DATEI_PLAETZE = 3146;   // places the world file holds
constexpr int LAENDERSPIEL_GROESSE = 3150;  // the caps block, indexed by player number
constexpr int LAENDERSPIEL_DATEI = 3146;

constexpr int LIGEN = 9;
constexpr int LIGA_KEINE = 9;  // clubs 138-356 play in no league

// ---- The squad table (Kader_Eintrag) -----------------------------------------
// bits 0-11 player number (0xFFF empty), 12-13 line-up flags, 14 bench, 15 eleven.
constexpr uint16_t KADER_LEER = 0xFFF;
constexpr uint16_t KADER_SPIELER_MASKE = 0x0FFF;
constexpr uint16_t KADER_FLAGS_AUFSTELLUNG = 0x3000;
constexpr uint16_t KADER_BANK = 0x4000;
constexpr uint16_t KADER_ELF = 0x8000;

// ---- Packed fields ----------------------------------------------------------
// A field of a packed word: value = (word >> shift) & mask.
struct Bitfeld {
    int shift;
    uint32_t maske;  // the value range 0..maske, not shifted
};

constexpr uint32_t Get_Feld(uint32_t wort, Bitfeld f) { return (wort >> f.shift) & f.maske; }
// The word with the field replaced by wert (cut to the field's width).
constexpr uint32_t Put_Feld(uint32_t wort, Bitfeld f, uint32_t wert)
{
    return (wort & ~(f.maske << f.shift)) | ((wert & f.maske) << f.shift);
}

// Word A: form, the two skills, tendencies, status.
constexpr Bitfeld A_FORM{0, 0x7F};          // 35-65 when drawn
constexpr Bitfeld A_FAEHIGKEIT_2{7, 0x7F};  // second skill 10-99
constexpr Bitfeld A_FAEHIGKEIT_1{14, 0x7F}; // first skill 10-99
constexpr Bitfeld A_LINKS_RECHTS{21, 7};    // left/right tendency
constexpr Bitfeld A_ABWEHR_ANGRIFF{24, 7};  // defence/attack tendency (keeper 3)
constexpr Bitfeld A_STATUS{27, 0x1F};       // injury or status code, 0 fit
// Word B: position, season figures, weeks out, age.
constexpr Bitfeld B_POSITION{0, 3};         // 0 keeper, 1 defence, 2 midfield, 3 attack
constexpr Bitfeld B_TORE{2, 0x3F};          // goals of the season
constexpr uint32_t B_SPIELTAG_FLAG = 1u << 12;
constexpr uint32_t B_KADER_FLAG = 1u << 14;
constexpr Bitfeld B_AUSFALL{16, 0x1F};      // weeks out (injury or ban)
constexpr Bitfeld B_ALTER{21, 0x1F};        // age - 16
constexpr Bitfeld B_SPIELE{26, 0x3F};       // games of the season
// Word C: traits, cards, assists, nationality.
constexpr Bitfeld C_EIGENSCHAFTEN{0, 0x3FFF};  // seven traits of two bits
constexpr Bitfeld C_GELB{14, 0xF};
constexpr Bitfeld C_VORLAGEN{18, 0x3F};
constexpr Bitfeld C_ROT{24, 7};
constexpr Bitfeld C_LAND{27, 0x1F};          // low five bits of the nationality
// Word D: height, today's flags, contract, training.
constexpr Bitfeld D_GROESSE{0, 0x1F};        // height - 168 cm
constexpr uint32_t D_HEUTE_GESPIELT = 1u << 5;
constexpr Bitfeld D_MARKE{6, 7};
constexpr Bitfeld D_VERTRAG{9, 0x3F};        // contract months left
constexpr Bitfeld D_TRAINING{26, 0x3F};
// Shirt word.
constexpr Bitfeld T_NUMMER{0, 0x1F};         // shirt number - 1
// Caps byte.
constexpr Bitfeld L_SPIELE{0, 0x7F};
constexpr uint8_t L_LAND_BIT5 = 0x80;
// Club flags.
constexpr Bitfeld F_LAUNE{0, 0x3F};
constexpr uint8_t F_MENSCH = 0x80;
// the match days' mark: the club's matches are followed quietly in the ticker
constexpr uint8_t F_MARKIERT = 0x40;
// Crest word.
constexpr Bitfeld W_NUMMER{0, 0x1FF};
constexpr uint16_t W_HALLE = 1u << 9;

enum Position { POS_TOR = 0, POS_ABWEHR = 1, POS_MITTELFELD = 2, POS_ANGRIFF = 3 };

// ---- League layout (Liga_Aufbau) ---------------------------------------------
struct Liga_Aufbau_Eintrag {
    uint8_t teams;
    uint8_t staerke_min;  // range of the player strengths drawn at load
    uint8_t staerke_max;
    int16_t name_text;
    char suffix;          // "A"/"B" of the Regionalligen, else 0
    uint8_t kalender_bit; // leagues that play on the same days share a bit
};
extern const Liga_Aufbau_Eintrag Liga_Aufbau[LIGEN];

// The country code of a club, numbered like the players' nationalities: 0 for
// the home country (the German leagues, clubs 138-167 and club 357); 1-4 for
// the four foreign leagues; 5 + (club - 168) / 7 from club 168 on.
int Get_Liga_Stufe(int verein);

// ---- Position by pitch x -----------------------------------------------------
constexpr int POSITION_X_BREITE = 351;  // x 0..350 of the model pitch
constexpr int POSITION_Y_HOEHE = 178;   // y 0..177
extern uint16_t Position_Von_X[POSITION_X_BREITE];
// A place on the model pitch. Only a damaged file or save holds one off it;
// every sum that scales a place (19 * x / 350 and the like) takes it through
// Feld_X / Feld_Y, which hold it at the pitch's edge, so as to stay within 32 bits.
inline bool Auf_Dem_Feld(int32_t x, int32_t y) { return x >= 0 && x < POSITION_X_BREITE && y >= 0 && y < POSITION_Y_HOEHE; }
inline int Feld_X(int32_t x) { return x < 0 ? 0 : x >= POSITION_X_BREITE ? POSITION_X_BREITE - 1 : x; }
inline int Feld_Y(int32_t y) { return y < 0 ? 0 : y >= POSITION_Y_HOEHE ? POSITION_Y_HOEHE - 1 : y; }
// Entry x := the position group of x (0 keeper .. 3 attack).
void Init_Position_Von_X();

// ---- The world arrays (reached through Weltdaten) ----------------------------
// Per club (419): flags, name offsets, crest words, speech numbers, tactics and
// state words, identities.
extern uint8_t* Vereins_Flags;
extern uint16_t* Vereinsname_Offset;
extern uint16_t* Wappen_Nummer;
extern uint16_t* Vereins_Sprachnummer;
extern uint16_t* Vereins_Taktikwort;
extern uint16_t* Vereins_Zustand;
extern uint16_t* Vereins_Identitaet;
// Per league club (138): 13 words of three 5-bit table places.
constexpr int PLATZ_HISTORIE_WORTE = 13;
extern uint16_t* Platz_Historie;
// Per club with stadium data (168).
extern uint16_t* Kurzname_Offset;
extern uint16_t* Stadionname_Offset;
extern uint32_t* Stadion_Kapazitaet;
extern uint8_t* Stadion_Klasse;
extern uint16_t* Zuschauer_Basis_Heim;  // the club's place on the home-region map: x
extern uint16_t* Zuschauer_Basis_Gast;  // and y
extern uint16_t* Vereins_Reserve;
// Per player (2,574; the caps block 3,150).
extern uint32_t* Spieler_Wort_A;
extern uint32_t* Spieler_Wort_B;
extern uint32_t* Spieler_Wort_C;
extern uint32_t* Spieler_Wort_D;
extern uint16_t* Spieler_Trikot;
extern uint8_t* Spieler_Laenderspiele;
extern uint8_t* Spieler_Klasse;  // generation class: 0 weaker, 1 normal, 2 stronger, 3+ neutral
extern uint16_t* Spielername_Offset;
extern uint16_t* Spieler_Sprachnummer;
// The squad table (3,150 places).
extern uint16_t* Kader_Tabelle;
// Referees (50).
extern uint16_t* Schiedsrichter_Offset;
// Name pools: NUL-terminated names addressed by offset; each block holds one
// NUL more than its size, so a name at the end is always terminated.
extern char* Vereinsname_Pool;
extern char* Spielername_Pool;
extern char* Schiedsrichtername_Pool;
extern char* Stadionname_Pool;
extern char* Kurzname_Pool;
extern int32_t Vereinsname_Pool_Groesse;
extern int32_t Spielername_Pool_Groesse;
extern int32_t Schiedsrichtername_Pool_Groesse;
extern int32_t Stadionname_Pool_Groesse;
extern int32_t Kurzname_Pool_Groesse;
// League names: nine texts, set at league set-up.
extern const char* Liganame[LIGEN];

// Per-club tables outside Weltdaten (static, saved with the game).
extern uint8_t Trikotfarbe[VEREINE_ANZAHL];        // low nibble first colour, high nibble second
extern uint8_t Vereins_Klasse[VEREINE_ANZAHL - ERSTER_POKAL_VEREIN];  // clubs 168-418
extern uint8_t Pokal_Byte[POKAL_VEREINE];          // clubs 168-356, carried unread
extern uint8_t Schiedsrichter_Tabelle[SCHIEDSRICHTER_ANZAHL];

// The pointer table: one slot per heap block of the world (the league-name
// slots point at texts, one slot stays empty).
constexpr int WELTDATEN_SLOTS = 41;
extern void* Weltdaten[WELTDATEN_SLOTS];

// Allocates every world array, zero-filled, the squad table empty (0xFFF) and
// identity[c] = c. False when memory runs out (what was taken is freed again).
bool Alloc_Weltdaten();
// Frees every world array and the pools; the pointers become null.
void Free_Weltdaten();
// Allocates one name pool of the given size (plus its terminator); false when
// the size is negative or memory runs out.
bool Alloc_Namenpool(char** pool, int32_t* groesse, int32_t neu);

// A name from a pool, never past its end: an offset outside the pool gives "".
const char* Get_Pool_Name(const char* pool, int32_t groesse, uint32_t offset);

// ---- Club, place and league arithmetic ---------------------------------------
// The squad range of a club: German league clubs 24 places from 24c, foreign
// league clubs 16 from 2160 + 16(c - 90), club 357 in a game mode other than
// 1 the 24 national places from 3072; every other club none (0, 0).
void Get_Kader_Bereich(int verein, int* erster, int* anzahl);
// The club of a league squad place, -1 for places from 2928 on.
int Get_Verein_Von_Platz(int platz);
// League 0-8; 9 for clubs 138-356; 0 for national teams.
int Get_Liga_Von_Verein(int verein);
// The calendar league bit; 9 for clubs 138-356, 0 for national teams.
int Get_Liga_Bit_Von_Verein(int verein);
// Nationality 0-63 (0 the home country).
int Get_Spieler_Land(int spieler);
// Sets the player's nationality in word C and the caps byte.
void Set_Spieler_Land(int spieler, int land);

// Changes the field (shift, mask) of *wort: op 1 adds wert, op 2 subtracts
// it, any other op sets it; the result is clamped to 0..mask, written back
// and returned.
uint32_t Set_Bitfeld(uint32_t* wort, int op, int shift, uint32_t maske, int32_t wert);
// byte + delta clamped to lo..hi.
int Add_Byte_Begrenzt(int8_t byte, int delta, int lo, int hi);
