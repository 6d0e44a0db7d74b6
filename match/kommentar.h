#pragma once
// The live commentary of a scene: after each decision of the ball holder the
// situation on the grid becomes an event and the choice variables of the
// templates (Calc_Kommentar_Auswahl); the next frame turns the pending event
// into a line and its speech script (Make_Kommentar). The 3-D scenes ask for
// their lines with an event record of their own.

#include <cstddef>
#include <cstdint>

// `Kommentar_Tabelle`: 44 rows of up to 40 sentences (null: none), code page
// 437. Rows 0..24 belong to the event codes 0..24; rows 25..43 say the same
// with "Er" for the player, for the events of Pronomen_Zeile. Built from
// data/kommentar/kommentar.txt.
constexpr int KOMMENTAR_ZEILEN = 44;
constexpr int KOMMENTAR_VARIANTEN = 40;
extern const char* const Kommentar_Tabelle[KOMMENTAR_ZEILEN][KOMMENTAR_VARIANTEN];

// The event codes (the row of the table with the same number).
enum Kommentar_Code : uint8_t {
    K_SCHUSS = 0, K_PASS = 1, K_LAUF = 2, K_ANNAHME = 3, K_PASS_UNGENAU = 4, K_PASS_IN_LAUF = 5,
    K_BERUEHRT = 6, K_NEUER_MANN = 7, K_BEFREIUNG = 8, K_DUELL_VERLOREN = 9, K_DUELL_GEWONNEN = 10,
    K_AUS = 11, K_UNTERBROCHEN = 12, K_FEHLSCHUSS = 13, K_GEGNER_AM_BALL = 14, K_ALLEIN = 15,
    K_KOPFBALL = 16, K_FREI = 17, K_FOUL_HALTER = 18, K_FOUL_GEGNER = 19, K_PFIFF = 20, K_KARTE = 21,
    K_PARADE = 22, K_TOR = 23, K_ANLAUF = 24,
    K_KEIN = 127,  // no event pending
};
constexpr int KOMMENTAR_EREIGNISSE = 25;

// The pronoun row of an event, -1 when it has none.
int Pronomen_Zeile(int code);

// `Kommentar_Ereignis`: the pending event and what its line needs, as the
// holder's decision left it. Every frame records it (30 bytes).
struct Kommentar_Ereignis_Record {
    uint8_t Ereignis = K_KEIN;      // 127 once the line has been made
    uint8_t Variablen[11] = {};     // choice variables 1..11
    int16_t Heim = 0, Gast = 0;     // the clubs
    int16_t Spieler = -1;           // the commented player
    int16_t Empfaenger = -1;        // the pass receiver
    int16_t Abfaenger = -1;         // the other side's interceptor
    int16_t Gegenspieler = -1;      // the tackler
    int16_t Schiri = 0;             // the referee number
    int16_t Distanz = 0;            // the holder's distance to goal
};
extern Kommentar_Ereignis_Record Kommentar_Ereignis;
constexpr int KOMMENTAR_EREIGNIS_GROESSE = 30;
// The record in its frame layout: event byte, variables 1..11, the eight
// values as little-endian 16-bit words, two spare bytes of 0.
void Write_Kommentar_Ereignis(const Kommentar_Ereignis_Record& e, uint8_t aus[KOMMENTAR_EREIGNIS_GROESSE]);

// `Kommentar_Gedaechtnis`: what was said last, all -1 after a reset.
struct Kommentar_Gedaechtnis_Record {
    int16_t Seite = -1;       // the last commented side
    int16_t Vorheriger = -1;  // the previous player
    int16_t Letzter = -1;     // the last commented player
    int16_t Ereignis = -1;    // the last event code
};
extern Kommentar_Gedaechtnis_Record Kommentar_Gedaechtnis;

// Index of Calc_Kommentar_Auswahl that only resets the memory (start of
// every scene).
constexpr int KOMMENTAR_RESET = 100;
// The choice for the player at scene index `index` of the attacking side
// `seite`: with code 0 the event is derived from the holder's decision on the
// grid, else the event is `code` and the choice variables stay.
void Calc_Kommentar_Auswahl(int index, int seite, int code);

// `Kommentar_Text`: the line of the current frame and its speech script
// (the frame keeps 80 characters of each).
constexpr int KOMMENTAR_TEXT = 80;
extern char Kommentar_Text[KOMMENTAR_TEXT];
extern char Kommentar_Skript[KOMMENTAR_TEXT];

// The 3-D event record: byte 0 row, byte 1 sentence, then little-endian
// 16-bit values: bytes 2 the commented player, 4 a second player (%f), 6 the
// receiver (or the player or club the record placeholders name), 8 the club.
constexpr int KOMMENTAR_3D_SATZ = 10;
// Writes Kommentar_Text and Kommentar_Skript: with no record for the pending
// event of the live scene, else for the 3-D record (satz_laenge bytes).
void Make_Kommentar(const uint8_t* satz = nullptr, size_t satz_laenge = KOMMENTAR_3D_SATZ);

// The sample names of a commentary script for the 3-D scenes, which play them
// themselves: up to four names of 13 characters from the "T", "S" and "Z"
// codes; none for a null script or one not starting with "K". The count.
int Make_Kommentar_Samples(const char* skript, char namen[][13]);

// Event, memory, line and script back to their start state.
void Kommentar_Reset();
