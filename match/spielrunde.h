#pragma once
// Today's match records (`Spielrunde`) with their weather, referees, cards
// and events. Today's competition mask they are built from lives in
// world/wettbewerb_heute, the stage arithmetic beside its record in
// world/wettbewerb.

#include <cstdint>

struct Wettbewerb_Runde;

#include "match/spielzustand.h"

constexpr int SPIELRUNDEN_MAX = 6;       // records of one day
constexpr int RUNDE_PAARUNGEN_MAX = 32;  // pairings of one record
constexpr int GRUPPE_VEREINE = 6;        // club pairs of a group round built inside the record
// The event list holds n x 160 + 100 entries for n pairings.
constexpr int EREIGNIS_PRO_PAARUNG = 160;
constexpr int EREIGNIS_REST = 100;
constexpr int EREIGNIS_MAX = RUNDE_PAARUNGEN_MAX * EREIGNIS_PRO_PAARUNG + EREIGNIS_REST;

// Record flags (a competition record takes its stage's flags).
constexpr uint8_t SR_ZWEI_SPIELE = 0x01;
constexpr uint8_t SR_HEIMPLATZ = 0x02;   // played at the home club's ground
constexpr uint8_t SR_KO = 0x04;
constexpr uint8_t SR_ENTSCHEIDUNG = 0x08;  // the tie is decided today: extra time and shoot-out
constexpr uint8_t SR_AUSWAERTSTORE = 0x10;
constexpr uint8_t SR_OHNE_SCHIRI = 0x80;

// `Spiel_Ereignis` kinds, in bits 12-15 of an event's first entry.
enum : int {
    EREIGNIS_TOR = 0,
    EREIGNIS_SCHUSS = 1,
    EREIGNIS_VORLAGE = 2,
    EREIGNIS_GELB = 3,
    EREIGNIS_GELB_ROT = 4,
    EREIGNIS_ROT = 5,
    EREIGNIS_VERLETZUNG = 6,
    EREIGNIS_FREISTOSS = 7,
    EREIGNIS_ELFMETER = 8,
    EREIGNIS_ECKE = 9,
};

// `Spielrunde`: one league round or one group / round of a competition stage
// being played today. The day buffers, which the game allocates at kick-off,
// live inside the record; `Puffer` says whether they are in use.
struct Spielrunde {
    uint8_t Art;        // 0 league round, else competition id + 1
    uint8_t Flags;
    uint8_t Anzahl;     // pairings
    uint8_t Frei_3;
    uint8_t Liga;       // league 0-8 of a league round
    Wettbewerb_Runde* Runde;  // the stage of a competition record
    uint8_t* Liga_Ergebnis;   // today's round in Liga_Ergebnisse (league rounds)
    uint16_t* Ergebnis;       // result words of today's leg (competitions)
    uint16_t* Ergebnis_Anderes;  // words of the other leg of a two-legged tie, else null
    uint16_t* Paare;          // club pairs, home first
    // The pairs when the record builds them itself: a league round's from its
    // schedule, a group round's (at most GRUPPE_VEREINE entries) from its
    // stage's club list.
    uint16_t Paare_Puffer[2 * RUNDE_PAARUNGEN_MAX];
    uint8_t Schiedsrichter[RUNDE_PAARUNGEN_MAX];
    int8_t Temperatur[RUNDE_PAARUNGEN_MAX];
    uint8_t Wetter[RUNDE_PAARUNGEN_MAX];
    uint8_t Elf_Des_Tages[11];   // written by the results boards
    uint8_t Konferenz[RUNDE_PAARUNGEN_MAX];  // 1: the pairing is shown in the live conference
    uint8_t Frei_155;
    uint16_t Ereignis_Anzahl;  // uint16 entries used in the event list
    uint16_t Frei_182;
    uint8_t Frei_188[24];
    uint32_t Entschieden;     // bit p: pairing p finished or decided before kick-off
    uint32_t Gelb;            // yellow cards of the day in this record
    uint32_t Rot;             // red cards of the day in this record
    uint32_t Zuschauer_Summe;
    uint32_t Tore;            // goals of the day in this record

    // ---- the day buffers, from kick-off to the end of the matches
    uint8_t Puffer;
    uint8_t Abpfiff[RUNDE_PAARUNGEN_MAX];  // final-whistle minute
    int32_t Zuschauer[RUNDE_PAARUNGEN_MAX];
    uint16_t Chancen[2 * RUNDE_PAARUNGEN_MAX];  // per pairing and side
    Spielbericht Bericht[RUNDE_PAARUNGEN_MAX];
    uint16_t Ereignisse[EREIGNIS_MAX];  // `Spiel_Ereignis` pairs
};

extern Spielrunde Spielrunden[SPIELRUNDEN_MAX];
// The index of a record among today's records, -1 for any other.
int Runden_Index(const Spielrunde* r);
extern uint8_t Spielrunden_Anzahl;
// The record whose matches are being prepared or played (null: none).
extern Spielrunde* Aktuelle_Spielrunde;
// Set when today's German-cup round is the final, or the Super-Cup plays.
extern uint8_t Neutraler_Platz;

// Builds today's match records from Wettbewerbe_Heute and fills, per human
// manager, today's opponent (-1 none) and state byte (STATUS_*). `neu` is 0 when the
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

// Word B bits 16-20 hold a player's weeks out while his injury code (word A
// bits 27-31) is set, else his ban. A knock, an injury code without weeks
// out, keeps him out of no match: he plays, and his cards and bans are kept
// like a fit player's. True for a fit player and for one with a knock.
bool Is_Karten_Fit(int spieler);
// Writes a ban into that field: the matches in bits 16-19, the hold flag in
// bit 20. A ban ends a knock: with the code left set the ban would be
// counted down as weeks of injury.
void Put_Sperre(int spieler, uint32_t sperre, bool halten);

// The shirt word keeps a player's league cards while he plays another
// competition: bits 5-8 the yellow, bits 9-11 the red cards.
constexpr uint16_t TRIKOT_LIGA_KARTEN = 0x0FE0;
// The day's cards of a player for a match of card class `klasse` (-1 none):
// the league's cards are parked in the shirt word and the class's own yellow
// count is put in their place. For a fit or knocked player the league ban is
// parked as well (word B bits 13-15) and the ban for today's match stands in
// word B bits 16-20: the league ban for the league, 1 for a class count of 2
// or more. Returns that ban; an injured player keeps his weeks out (0).
int Set_Karten_Heute(int spieler, int klasse);

// The day buffers of a record from kick-off: counters, decided mask, final
// whistles, attendances, chances, reports and the event list all at zero.
void Spielrunde_Tagespuffer(Spielrunde* r);
// After the matches; the events are no longer taken.
void Spielrunde_Puffer_Frei(Spielrunde* r);
// Appends one `Spiel_Ereignis` (kind, player or 0xFFF, club, the minute or a
// distance in the low 7 bits). Nothing without the day buffers; a full list
// (n x 160 + 100 entries) reports program error 102 and drops the event.
void Add_Spiel_Ereignis(Spielrunde* r, int verein, int art, int spieler, int wert);
// One `Spiel_Ereignis` read back from its pair of entries.
struct Spiel_Ereignis {
    int art;      // EREIGNIS_*
    int spieler;  // 0xFFF: none
    int verein;
    int wert;     // the minute or a distance
};
// The event whose pair begins at entry i of the record's list (the caller
// keeps i + 1 inside the entries used).
Spiel_Ereignis Get_Spiel_Ereignis(const Spielrunde& r, int i);

// The calendar day (0-365) of the n-th match day (from 0) of a stage, or,
// without a stage, of league `liga`; 0xFFFF when there is none.
int Get_Spieltag_Tag(const Wettbewerb_Runde* stufe, int liga, int n);

void Spielrunden_Reset();
