#pragma once
// Today's competitions and the rounds of a competition stage, as the match
// day's records need them.
//
// Least form: the competition mask and the stage arithmetic; the match
// engine adds the match-day records themselves.

#include <cstdint>

struct Wettbewerb_Runde;

// Bit mask of today's competitions: bits 0-4 the league calendar groups,
// bits 5-21 competition id + 5, bit 23 the national squad's day. Saved.
extern uint32_t Wettbewerbe_Heute;

// The mask of a calendar word: the option filters (foreign leagues, indoor
// tournaments), the friendly, indoor, promotion-round, summer-cup and
// national-squad codes, and the four-season cycle that gives the
// national-team days to one of the four national-team competitions.
uint32_t Get_Wettbewerbe_Heute(uint16_t wort);

// Index of the first club of round d of a knock-out stage: 0 for d = 0, else
// 2 x teams - teams / 2^(d-1).
int Get_Runde_Start(const Wettbewerb_Runde* runde, int d);
// Rounds played of a stage; a two-legged knock-out stage counts both legs as one.
int Get_Runden_Gespielt(const Wettbewerb_Runde* runde);

// ---- Today's match records ---------------------------------------------------------

constexpr int SPIELRUNDEN_MAX = 6;       // records of one day
constexpr int RUNDE_PAARUNGEN_MAX = 32;  // pairings of one record
constexpr int TORLISTE_PLAETZE = 11;

// Record flags (a competition record takes its stage's flags).
constexpr uint8_t SR_ZWEI_SPIELE = 0x01;
constexpr uint8_t SR_HEIMPLATZ = 0x02;   // played at the home club's ground
constexpr uint8_t SR_KO = 0x04;
constexpr uint8_t SR_ENTSCHEIDUNG = 0x08;  // the tie is decided today: extra time and shoot-out
constexpr uint8_t SR_AUSWAERTSTORE = 0x10;
constexpr uint8_t SR_OHNE_SCHIRI = 0x80;

// The goal list of a pairing: the first 11 goals' minutes (0 free), sides (0
// home, 1 away) and scorers (player numbers, 0xFFF none).
struct Torliste_Satz {
    uint8_t Minute[TORLISTE_PLAETZE];
    uint8_t Seite[TORLISTE_PLAETZE];
    uint16_t Schuetze[TORLISTE_PLAETZE];
};

// `Spielrunde`: one league round or one group / round of a competition stage
// being played today. The day buffers of the game live inside the record.
struct Spielrunde {
    uint8_t Art;        // 0 league round, else competition id + 1
    uint8_t Flags;
    uint8_t Anzahl;     // pairings
    uint8_t Liga;       // league 0-8 of a league round
    Wettbewerb_Runde* Runde;  // the stage of a competition record
    uint8_t* Liga_Ergebnis;   // today's round in Liga_Ergebnisse (league rounds)
    uint16_t* Ergebnis;       // result words of today's leg (competitions)
    uint16_t* Ergebnis_Anderes;  // words of the other leg of a two-legged tie, else null
    uint16_t* Paare;          // club pairs, home first
    uint16_t Paare_Puffer[2 * RUNDE_PAARUNGEN_MAX];
    uint8_t Schiedsrichter[RUNDE_PAARUNGEN_MAX];
    int8_t Temperatur[RUNDE_PAARUNGEN_MAX];
    uint8_t Wetter[RUNDE_PAARUNGEN_MAX];
    uint8_t Abpfiff[RUNDE_PAARUNGEN_MAX];  // final-whistle minute
    int32_t Zuschauer[RUNDE_PAARUNGEN_MAX];
    Torliste_Satz Torliste[RUNDE_PAARUNGEN_MAX];
    uint32_t Entschieden;     // bit p: pairing p finished or decided before kick-off
    uint32_t Tore;            // goals of the day in this record
    uint32_t Zuschauer_Summe;
};

extern Spielrunde Spielrunden[SPIELRUNDEN_MAX];
extern uint8_t Spielrunden_Anzahl;
// Today's competition id of the match records (0 also for postponed matches).
extern uint8_t Wettbewerb_Heute_Id;
// Set when today's German-cup round is the final, or the Super-Cup plays.
extern uint8_t Neutraler_Platz;

// Per-manager state bytes of today (Heute_Status): below 30 his club plays.
constexpr uint8_t STATUS_SAISONENDE = 32;
constexpr uint8_t STATUS_KEIN_WETTBEWERB = 33;
constexpr uint8_t STATUS_NICHT_DABEI = 34;

// Builds today's match records from Wettbewerbe_Heute and fills, per human
// manager, today's opponent (-1 none) and state byte. `neu` is 0 when the
// records are rebuilt after a saved game was loaded: the referees of the day
// are then not freed and no weather cancellations are drawn.
void Init_Spiele_Heute(int16_t* gegner, uint8_t* status, int neu);
// The league rounds of calendar group g (0-3, 4 the foreign leagues).
void Add_Liga_Spiele(int gruppe, int16_t* gegner, uint8_t* status, int neu);
// The records of today's round of competition id k.
void Add_Wettbewerb_Spiele(int k, int16_t* gegner, uint8_t* status);
// Enters the human managers' matches of a record; twice its pairing count.
int Set_Manager_Spiele(Spielrunde* r, uint8_t* status, int16_t* gegner);
// Temperature, weather and referee of pairing j.
void Set_Spiel_Wetter(Spielrunde* r, int j);
// A temperature of today's month at the club's home: the month's base, the
// country's offset and a draw of -3..3 (library generator).
int Get_Klima_Temperatur(int verein);
// Flag 1: a referee not yet used today (1..49, 0 when all are used); flag 0
// frees every referee of the day.
int Get_Schiedsrichter(int flag);
// The record's card class by its kind: 0 league, 1 cup, 2 European, 3
// national, 4 booked friendlies, -1 none.
int Get_Karten_Klasse(int art);

void Spielrunden_Reset();
