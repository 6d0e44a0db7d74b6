#pragma once
// The competition stages (`Wettbewerb_Runde`): every competition other than
// the leagues is a chain of stage records, knock-out rounds and round-robin
// groups. The match engine builds a day's matches of a stage from its club
// list and writes the results into the stage's result words; this module owns
// the stage table, the list of running competitions, the lookup of a stage,
// the tie winner and the end of a competition round.
//
// Competition ids (the display name is text 423 + id):
//   0 DFB-Pokal, 1 UEFA-Pokal, 2 Champion's League Cup, 3 Europapokal der
//   Pokalsieger, 4 Weltmeisterschaft, 5 WM-Qualifikation, 6
//   Europameisterschaft, 7 EM Qualifikation, 8 Super-Cup, 9 Verlegte Spiele
//   (today's postponed league matches), 10 Freundschaftsspiele (today's
//   friendlies), 11 Hallenturnier (the sixth is the MASTERS), 12 the booked
//   friendlies of the season, 13 the promotion round, 14 the summer cup whose
//   last two enter the UEFA-Pokal.

#include "system/bytes.h"

#include <cstdint>

constexpr int WETTBEWERB_RUNDEN = 38;
constexpr int WETTBEWERBE = 15;
constexpr int AKTIV_LISTE_PLAETZE = 11;
constexpr uint8_t AKTIV_FREI = 20;
constexpr uint16_t PLATZ_LEER = 0xFFF;  // a place of a club list still empty
constexpr int WETTBEWERB_VEREINE_WORTE = 672;
constexpr int WETTBEWERB_ERGEBNIS_WORTE = 599;

enum Wettbewerb_Id : int {
    WB_DFB_POKAL = 0,
    WB_UEFA_POKAL = 1,
    WB_CHAMPIONS_LEAGUE = 2,
    WB_POKALSIEGER = 3,
    WB_WM = 4,
    WB_WM_QUALI = 5,
    WB_EM = 6,
    WB_EM_QUALI = 7,
    WB_SUPERCUP = 8,
    WB_VERLEGT = 9,
    WB_FREUNDSCHAFT = 10,
    WB_HALLE = 11,
    WB_GEBUCHT = 12,
    WB_AUFSTIEG = 13,
    WB_SOMMERPOKAL = 14,
};

// Stage flags.
constexpr uint8_t RUNDE_ZWEI_SPIELE = 0x01;  // two legs (a group: home and away)
constexpr uint8_t RUNDE_VERLAENGERUNG = 0x02;
constexpr uint8_t RUNDE_KO = 0x04;           // knock-out, else round robin
constexpr uint8_t RUNDE_ELFMETER = 0x08;
constexpr uint8_t RUNDE_AUSWAERTSTORE = 0x10;
constexpr uint8_t RUNDE_ZUFALL = 0x20;       // the next draw is random
constexpr uint8_t RUNDE_DREI_PUNKTE = 0x80;  // a group win is worth three points

// One stage record. Its club list, fixture list and result words live in
// fixed global arrays; Init_Wettbewerbe connects the pointers.
struct Wettbewerb_Runde {
    // The stage's clubs; a knock-out stage keeps all its rounds one after the
    // other (round d starts at 2 x teams - teams / 2^(d-1), round 0 at 0).
    // The seeded clubs of the next stage stand in the words just before it.
    uint16_t* Vereine;
    int16_t Name_Text;               // text number of the stage's name
    const char* const* Spielplan;    // the round-robin schedule of a group
    uint16_t* Ergebnis[2];           // result words of leg 1 and leg 2 (null: none)
    uint8_t Flags;
    int8_t Vorige;                   // record number, -1 none
    uint8_t Naechste;                // next stage, 0 = last stage
    uint8_t Naechste_Gruppe;         // next group of the same round, 0 = last group
    int16_t Wettbewerb;              // competition id
    uint8_t Teams;                   // clubs of the stage (per group)
    uint8_t Runden;                  // knock-out rounds, or match days of a group
    uint8_t Darstellung;             // picture set of the draw and result screens
    uint8_t Gespielt;                // legs played (knock-out) or match days played (groups)
    uint8_t Gruppen;                 // low 4 bits the groups of this round, high 4 this group's index
    uint8_t Qualifikanten;           // clubs that go on from the whole round
    uint8_t Gesetzt;                 // seeded clubs that join the next stage directly
    uint16_t Sieger;                 // set when decided (a group: its winner)
    uint16_t Zweiter;                // runner-up (a group: its second)
    // not part of the record's saved form: the room behind the pointers
    uint16_t Vereine_Anzahl;
    uint16_t Ergebnis_Anzahl;        // words of each leg's array
};

// The start value of one record, as authored in the data.
struct Runde_Daten {
    int16_t wettbewerb;
    uint8_t flags;
    int8_t vorige;
    uint8_t naechste, naechste_gruppe, teams, runden, darstellung, gruppen, qualifikanten, gesetzt;
    uint16_t sieger, zweiter;
    int8_t spielplan;                // schedule set, -1 none
    int16_t liste, liste_anzahl;     // first word and words in Wettbewerb_Vereine
    int16_t ergebnis1, ergebnis2, ergebnis_anzahl;  // first words in Wettbewerb_Ergebnisse, -1 none
};
extern const Runde_Daten Runden_Start[WETTBEWERB_RUNDEN];
// Club lists that are not empty at the start (the World Cup's qualification
// group, the Super-Cup): first word, count, clubs.
struct Liste_Daten {
    int16_t erstes;
    int16_t anzahl;
    uint16_t vereine[8];
};
extern const Liste_Daten Listen_Start[];
extern const int LISTEN_START_ANZAHL;

extern Wettbewerb_Runde Wettbewerb_Runden[WETTBEWERB_RUNDEN];
extern uint16_t Wettbewerb_Vereine[WETTBEWERB_VEREINE_WORTE];
extern uint16_t Wettbewerb_Ergebnisse[WETTBEWERB_ERGEBNIS_WORTE];

// The running competitions: competition ids, AKTIV_FREI = free; saved.
extern uint8_t Wettbewerbe_Aktiv_Liste[AKTIV_LISTE_PLAETZE];
// The text number of each competition's name (the indoor series renames its
// competition for the MASTERS).
extern int16_t Wettbewerb_Name_Text[WETTBEWERBE];
// Participants this season: UEFA-Pokal, Champion's League, Pokalsieger,
// summer cup; a club takes part when it stands in one of the four lists
// within its count.
extern uint8_t Europapokal_Anzahl[4];
// The clubs that reached each European cup's later stages, for the season
// statistics (UEFA-Pokal, Champion's League, Pokalsieger).
extern uint8_t Europapokal_Teams[3];

// The last champion and the last cup winner.
extern uint16_t Letzte_Sieger[2];
// The fixed entries of the MASTERS list: the champion, a second club and the
// last MASTERS winner.
extern uint16_t Masters_Fest[3];

// Connects every stage record to its club list, fixture list and result
// words; run at a new game and after a game is loaded.
void Init_Wettbewerbe();
// Everything above back to its start state (records, lists, results unplayed).
void Wettbewerb_Reset();

// The record number of a stage.
int Get_Runden_Nummer(const Wettbewerb_Runde* runde);
// Index of the first club of round d of a knock-out stage: 0 for d = 0, else
// 2 x teams - teams / 2^(d-1).
int Get_Runde_Start(const Wettbewerb_Runde* runde, int d);
// Rounds played of a stage; a two-legged knock-out stage counts both legs as one.
int Get_Runden_Gespielt(const Wettbewerb_Runde* runde);
// The n-th stage record of competition id: its first record, then n times
// the next group, or the next stage when there is no next group, or record 0
// when there is neither. Null when no record belongs to the id.
Wettbewerb_Runde* Find_Runde(int id, int n);
// 0 when the first-listed club of the pairing goes through, 1 when the
// second does, 2 when the tie is level. A leg not played counts as 0:0.
int Get_Runden_Sieger(const uint16_t* leg1, const uint16_t* leg2, int paarung, uint8_t flags);
// The end of today's round of competition id: winners, the next draw, title
// winners, the German cup's Super-Cup entry, the indoor series' points and
// MASTERS, the summer cup's UEFA places.
void Handle_Runden_Ende(int id);

// 1 when the id was added or the list is full, 0 when it was there already.
int Add_Wettbewerb_Heute(int id);
// Removes the id and closes the gap; nothing when it is not in the list.
void Remove_Wettbewerb_Heute(int id);

// The title-history row of a competition (0 none) and its movie (null none).
int Get_Titel_Zeile(int id);
const char* Get_Wettbewerb_Film(int id);
// Stores the club in its title row at column min(season, 49); a human
// manager's club also counts the title in his record (rows below 7).
void Add_Titel_Historie(int verein, int zeile);

// The stage of a competition that is being played: from its first record on,
// the first stage that has rounds left; null when all are done or the id has
// no record.
Wettbewerb_Runde* Get_Aktuelle_Runde(int id);
// Every result word of the stage and of its following groups to unplayed,
// their rounds played to 0.
void Reset_Runden_Ergebnisse(Wettbewerb_Runde* runde);

// ---- In the saved game ----------------------------------------------------------

constexpr int RUNDE_SATZ_BYTES = 40;  // one stage record; its pointers are written as 0
// The stage table (38 records), then the club lists, the result words, the
// running list, the participant and team counts, the last winners, the MASTERS
// entries and the competition name texts.
void Wettbewerbe_Schreiben(Byte_Schreiber& w);
// Reads what Wettbewerbe_Schreiben wrote and links the records anew; a
// reader that runs short leaves everything as it was. Links and team counts
// that do not fit the table are cut back to what it holds.
bool Wettbewerbe_Lesen(Byte_Leser& r);
