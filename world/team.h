#pragma once
// Work on one club's squad: the automatic line-up, the strength sums, shirt
// numbers, a club's last table place, and the squad-place records of the
// human managers' teams.

#include "world/manager.h"

#include <cstdint>

// Line-up modes of Make_Aufstellung: bit 7 asks for a second pass over the
// eleven; the low seven bits m: below 100 also write the eleven's model
// positions into coordinate slot m (first eleven places only), 100 the full
// squad, 101 the first eleven places only without coordinates.
constexpr int AUFSTELLUNG_VOLL = 100;
constexpr int AUFSTELLUNG_ELF = 101;
constexpr int AUFSTELLUNG_ZWEITER_DURCHGANG = 0x80;
constexpr int AUFSTELLUNG_MENSCH = AUFSTELLUNG_VOLL | AUFSTELLUNG_ZWEITER_DURCHGANG;  // 228

// Chooses the club's starting eleven and bench, places them on the formation,
// keeps the foreigner limit and sets the human manager's place records.
void Make_Aufstellung(int verein, int modus);
// While not 0 a team fields at most three foreign players in its eleven (two
// for a club of a foreign league). 1 at program load; no code changes it.
extern uint8_t Auslaenderregel;

// Flags of Calc_Team_Staerke.
enum : int {
    STAERKE_FAEHIGKEIT_1 = 0x001,
    STAERKE_FAEHIGKEIT_2 = 0x002,
    STAERKE_FORM = 0x004,
    STAERKE_LAUNE = 0x008,    // the club's mood
    STAERKE_TOR = 0x010,      // positions to include: keeper ...
    STAERKE_ABWEHR = 0x020,
    STAERKE_MITTELFELD = 0x040,
    STAERKE_ANGRIFF = 0x080,
    STAERKE_POSITIONEN = 0x0F0,
    STAERKE_STARTELF = 0x100, // starting eleven only
    STAERKE_SUMME = 0x200,    // the sum instead of the average
    STAERKE_FIT = 0x400,      // players without weeks out only
};
// The strength figure of a club's squad (1-99 as an average) and the number
// of players counted (1 when none).
void Calc_Team_Staerke(int verein, int flags, int16_t* ergebnis, uint8_t* anzahl);
// The strength figure alone; over every position of the starting eleven with
// both skills, form and mood (STAERKE_ELF_GANZ) it is the figure the board's
// offers and the pool's pairings compare clubs by.
enum : int { STAERKE_ELF_GANZ = 0x1FF };
int Team_Staerke(int verein, int flags);
// The figures of the four position groups (keepers to forwards) in one pass
// over the squad: the same as Calc_Team_Staerke with flags | STAERKE_TOR << g
// for g = 0..3, in that order (Team_Bester_Wert then holds the forwards').
void Calc_Team_Staerke_Gruppen(int verein, int flags, int16_t ergebnis[4], uint8_t anzahl[4]);
// The best single player's half skill sum of the last Calc_Team_Staerke.
extern int32_t Team_Bester_Wert;

// Gives the player a free shirt number in the squad that starts at the place.
void Set_Rueckennummer(int spieler, int erster_platz);

// The club's last stored table place (0-based), -1 before the first round of
// its league; 2 for clubs from 138 on.
int Get_Tabellenplatz(int verein);

// Puts a player into manager m's squad with a fresh record: wert is a player
// number with the top four bits set, or a squad place whose entry is copied;
// index -1 takes the first free of the 24 places from the first place (none:
// notice text 947 and no record).
Kaderplatz* Add_Spieler_Kader(int m, int wert, int index, int erster_platz);
constexpr int KADER_SPIELER_WERT = 0xF000;  // marks wert as a player number

// The first place of the range whose entry is exactly empty, or -1.
int Find_Kaderplatz_Frei(int erster, int anzahl);

// Exchanges two squad entries and, when m is not -1, m's two place records.
void Swap_Kaderplaetze(int m, int index_a, int index_b, int platz_a, int platz_b);

// Closes the gap at squad index i of the club: the places behind it move up
// one, a human club's place records with them, and the last place becomes
// empty. A squad keeps no hole, since the line-up rates its places only up
// to the first empty one.
void Kader_Aufruecken(int verein, int i);
