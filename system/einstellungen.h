#pragma once
// The settings the whole game reads: the option grid `Optionen_Matrix`, the
// four lists the settings pages edit in its place (the page shadows), and
// the sound and live-match settings that travel beside them in each
// manager's button store. Loading, storing and the pages that edit them are
// the options menu's (setup/optionen, setup/einstellungen_seite).
//
// Names: the "Funktionen" list of the settings pages is `Optionen_Schalter`;
// the "Modus", "Werte" and "Sportschau" lists are `spielmodi`, `werte` and
// `highlights` of `Einstellungen_Bloecke`, which also holds the sound page's
// volumes (`test_pegel`), its play handles (`test_slots`), its preload
// handles (`test_handles`) and a reserved block (`weitere`).

#include <cstdint>

// `Optionen_Schalter`: one byte per entry of the option list; most switch a
// feature off while not 0.
constexpr int OPTIONEN_ANZAHL = 30;
extern uint8_t Optionen_Schalter[OPTIONEN_ANZAHL];

// Entries read outside the options menu.
enum : int {
    OPTION_KEINE_BUTTON_SCHATTEN = 2,
    OPTION_TABELLEN_EINBLENDEN = 6,
    OPTION_TABELLEN_ANIMIEREN = 7,
    OPTION_SCHNELLE_TABELLEN = 8,
    OPTION_SCROLLBALL = 9,  // "Scrollball hüpft hinein": 0 lets a new slider roll in
    OPTION_SPIELERBILDER = 12,
};

// Switches, grid and settings back to the values at program load (tests).
void Optionen_Reset();

// The option grid: 20 rows of 9 bytes (saved with the game). Many of its
// bytes switch a feature off while non-zero; column 8 of a row is a wait in
// ticks.
constexpr int OPTIONEN_ZEILEN = 20;
constexpr int OPTIONEN_SPALTEN = 9;
extern uint8_t Optionen_Matrix[OPTIONEN_ZEILEN][OPTIONEN_SPALTEN];

// Cells of the option grid the season engine reads, as (row, column). The
// switches turn their feature off while not 0.
struct Optionen_Zelle {
    int zeile, spalte;
};
constexpr Optionen_Zelle ZELLE_SPIELAUSFAELLE_AUS{15, 4};   // "Spielausfälle möglich"
constexpr Optionen_Zelle ZELLE_EURO_LIGEN_AUS{17, 4};       // "Europäische Ligen möglich"
constexpr Optionen_Zelle ZELLE_MAX_SPIELAUSFAELLE{9, 7};    // "Maximale Anzahl Spielausfälle", 3 at load
constexpr Optionen_Zelle ZELLE_SIEGER_ZEIGEN_AUS{8, 6};     // "Wettbewerbssieger zeigen"
inline uint8_t& Get_Option(Optionen_Zelle z) { return Optionen_Matrix[z.zeile][z.spalte]; }
// The grid bytes the match day reads by name.
// "Hallenturniere möglich": not 0 = no indoor tournaments.
inline uint8_t& Option_Halle_Aus = Optionen_Matrix[16][4];
// "Nur bei Managerspielen ins Menü": not 0 = every manager gets his turn on
// every event day, whether his club plays or not.
inline uint8_t& Option_Zug_Jeder_Spieltag = Optionen_Matrix[5][5];
// "Spielanzeige zeigen" (the "Modus" page and the match-day grid): not 0 =
// the matches run without the live display: no live scenes, nobody joins
// the conference and the computer makes every substitution.
inline uint8_t& Option_Spielanzeige_Aus = Optionen_Matrix[4][4];
// "Alle X Monate Autosave ausführen": the interval in months, 0 never.
inline uint8_t& Option_Autosave = Optionen_Matrix[10][7];
// Row of a competition's display switches (column 0: its draw is shown while 0).
constexpr int Get_Optionen_Zeile_Wettbewerb(int id) { return id + 5; }

// "Auswechsellimit": the substitutions a club may make in a match (row 8
// column 7); a grid that never set it (0) allows the usual three.
inline uint8_t& Option_Auswechsellimit = Optionen_Matrix[8][7];
constexpr int AUSWECHSELLIMIT_STANDARD = 3;

// The live-match settings of the options menu, each 0 at program load.
// Each switches its feature off (or, for the timed waits, on) while not 0.
struct Spiel_Einstellungen_Satz {
    uint8_t Gelb_Mensch_Aus = 0;         // the ticker leaves out yellow cards in human pairings
    uint8_t Gelb_Markiert_Aus = 0;       // ... yellow cards of clubs with club flag bit 6
    uint8_t Rest_Markiert_Aus = 0;       // ... the other incidents of those clubs
    uint8_t Ballmarke_Aus = 0;           // the ball marker and its waits
    uint8_t Minute_Ohne_Tafeln_Aus = 0;  // no minute line while no board is in use
    uint8_t Zeit_Warten = 0;             // full time waits a delay instead of a click
    uint8_t Weniger_Warten = 0;          // fewer waits for quietly shown pairings
    uint8_t Anstoss_Pause_Aus = 0;       // no pause before kick-off
};
extern Spiel_Einstellungen_Satz Spiel_Einstellungen;

// The tactics-detail setting: while not 0 the computer marks men before
// kick-off and the aggressiveness sliders of the squad places count in a
// side's strength. 0 at program load.
extern uint8_t Taktik_Details;

// The first and the last calendar day of the winter break (150 and 200 at
// load); the postponed-match search keeps out of it.
extern uint16_t Winterpause_Tage[2];

// `Sound_Einstellungen`: the sound settings block; byte 0 not 0 = no music,
// bytes 4-7 not 0 = no click sound of the text buttons, icon buttons, the
// calculator and the requesters. All 0 at program load.
constexpr int SOUND_EINSTELLUNGEN_BYTES = 35;
extern uint8_t Sound_Einstellungen[SOUND_EINSTELLUNGEN_BYTES];
enum : int {
    SOUND_KEINE_MUSIK = 0,
    SOUND_KEIN_KLICK_TEXTBUTTON = 4,
    SOUND_KEIN_KLICK_ICONBUTTON = 5,
    SOUND_KEIN_KLICK_RECHNER = 6,
    SOUND_KEIN_KLICK_REQUESTER = 7,
};

// The other settings blocks that travel with each manager's button store.
constexpr int SPIELMODI_ANZAHL = 12, WERTE_ANZAHL = 13, SPORTSCHAU_ANZAHL = 12, TEST_KLAENGE = 4;
struct Einstellungen_Bloecke_Satz {
    uint8_t spielmodi[SPIELMODI_ANZAHL] = {};
    uint8_t werte[WERTE_ANZAHL] = {};
    uint8_t highlights[SPORTSCHAU_ANZAHL] = {};
    // volumes 0..99 of "Publikum", "Ball", "Reaktion", "Sprache"
    uint8_t test_pegel[TEST_KLAENGE] = {70, 90, 70, 100};
    uint8_t test_slots[16] = {};    // four 32-bit play slots of the test sounds
    uint8_t test_handles[16] = {};  // four 32-bit preload slots
    uint8_t weitere[400] = {};
};
extern Einstellungen_Bloecke_Satz Einstellungen_Bloecke;

// ---- The page shadows ------------------------------------------------------------

// The four lists, in the order of the mapping tables.
enum : int { LISTE_FUNKTIONEN, LISTE_WERTE, LISTE_SPIELMODI, LISTE_SPORTSCHAU, LISTEN };
// Row 19 in a mapping table: the item is not in the grid, its byte is the option.
constexpr int ZEILE_UNGEBUNDEN = 19;
struct Schatten_Liste {
    uint8_t* bytes;
    int anzahl;             // items with a mapping
    const uint8_t* zeilen;  // grid row per item
    const uint8_t* spalten;
};
Schatten_Liste Get_Schatten_Liste(int liste);

// The grid's mapped cells into the lists.
void Schatten_Laden();
