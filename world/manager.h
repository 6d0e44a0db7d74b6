#pragma once
// The human managers and the settings of a game: the manager record (five
// slots of 3,460 bytes), the departments, the squad-place records of the
// managers' teams, the league state and the game settings.
//
// The records travel byte for byte in the save game, so their layouts are file
// layouts. Each record has a field-by-field writer and reader below; the field
// comments give the byte offset from the record's start. Fields that other
// parts of the game own and whose inner layout they fix are kept here as raw
// bytes at their offsets.

#include "system/bytes.h"

#include <cstddef>
#include <cstdint>

constexpr int MANAGER_SLOTS = 5;         // 0-3 the human managers, 4 the parking slot of the national coach
constexpr int MANAGER_MENSCHEN = 4;      // human managers at most
constexpr size_t MANAGER_GROESSE = 3460; // bytes of one manager record
constexpr int LIGA_ANZAHL = 9;           // leagues 0-8
constexpr int KADERPLATZ_PLAETZE = 24;   // squad places per manager slot
constexpr size_t KADERPLATZ_GROESSE = 96;
constexpr size_t ABTEILUNGEN_GROESSE = 1264;

// The season's money lines (`Finanzzeilen`), as the finance pages name them:
// 0-6 income, 7-17 expenses, all kept positive.
enum : int {
    FINANZZEILE_TRIKOTWERBUNG = 0,           // "Trikotwerbung": the shirt sponsor
    FINANZZEILE_BANDENWERBUNG = 1,           // "Bandenwerbung": the perimeter boards
    FINANZZEILE_TV_RECHTE = 2,               // "TV-Rechte"
    FINANZZEILE_EINTRITTSGELDER = 3,         // "Eintrittsgelder": the gate money
    FINANZZEILE_STADIONEINNAHMEN = 4,        // "Stadioneinnahmen": the stadium's facilities
    FINANZZEILE_ZINSEN_MIETEN = 5,           // "Zinsen und Mieten": interest, rents, instalments received
    FINANZZEILE_SONSTIGE_EINNAHMEN = 6,      // "Sonstiges"
    FINANZZEILE_SPIELER = 7,                 // "Spieler": salaries, bonuses, premiums, insurance
    FINANZZEILE_STADIONUNTERHALT = 8,        // "Stadionunterhalt"
    FINANZZEILE_JUGENDARBEIT = 9,            // "Jugendarbeit"
    FINANZZEILE_CO_TRAINER = 10,             // "Co-Trainer"; 10-12 the staff of kinds 0-2
    FINANZZEILE_ARZT = 11,                   // "Arzt"
    FINANZZEILE_MASSEUR = 12,                // "Masseur"
    FINANZZEILE_TRAININGSLAGER = 13,         // "Trainingslager"
    FINANZZEILE_OEFFENTLICHKEITSARBEIT = 14, // "Öffentlichkeitsarbeit": the first monthly marketing item
    FINANZZEILE_FANBETREUUNG = 15,           // "Fanbetreuung": the second
    FINANZZEILE_ZINSEN_RATEN = 16,           // "Zinsen und Raten": overdraft interest, instalments paid, deposits bought
    FINANZZEILE_SONSTIGE_AUSGABEN = 17,      // "Sonstiges"
    FINANZZEILEN = 18,
};

// The manager record (`Manager`). Offsets in the comments.
struct Manager_Satz {
    uint8_t Bestleistungen[21];      // 0: best results of his career
    uint8_t Reserve_21[57];          // 21: reserved, zero after a new start, carried along
    char Name[25];                   // 78: NUL-terminated
    uint8_t Trainingsstufen[4];      // 103: camp day programme 0-100: Kondition, Technik, Spiel, Erholung
    uint8_t Trainingsplan[13];       // 107: 4 intensities, 9 emphases
    uint8_t Taktik_Werte[11];              // 120: tactic bytes
    uint8_t Saisonbilanz[50][3];     // 131: season records, 255 = none
    uint8_t Ereignis[10];            // 281: personal event flags and values
    uint8_t Wochen_Zuschauer[52];    // 291: twice the stadium's attraction, last 52 weeks, oldest first
    uint8_t Saison_Statistik[72];    // 343: match-engine statistics of the season; 343-360 goals by minute / 5
    uint8_t Suchprofil[5][26];       // 415: search profiles, the fifth is the scout's
    uint8_t Liga;                    // 545: league level or league number; national coach: friendly bonus
    uint8_t Ansehen;                 // 546: club standing 0-100
    uint8_t Letzte_Ergebnisse[6];    // 547: last six pairings, newest first: first club low nibble
    uint8_t Formationen_Feld;        // 553: outdoor formation presets available, one bit each
    uint8_t Formationen_Halle;       // 554: indoor formation presets available
    uint8_t Reserve_555[2];          // 555
    uint8_t Nationaltrainer;         // 557: 1 when he coaches the national team
    uint8_t Transfer_Anzahl;         // 558: entries of the transfer history
    uint8_t Elf_Des_Tages;           // 559: his players chosen for the eleven of the day
    uint8_t Trainingslager;          // 560: camps of the season; bit 7 cleared after every event day
    uint8_t Lizenz_Auflage;          // 561: licence condition
    uint8_t Portrait;                // 562
    uint8_t Runden_Staerke[38];      // 563: team strength after each league round
    uint8_t Runden_Platz[38];        // 601: table place after each league round
    uint8_t Eintrittspreis;          // 639: ticket price 5-35
    uint8_t Bonitaet;                // 640: credit rating 0-100
    uint8_t Heimspiel_Preis[19];     // 641: ticket price of each home match of the season
    uint8_t Heimspiel_Anzahl;        // 660: home matches recorded, at most 19
    uint8_t Runden_Anzahl;           // 661: entries of the two round histories, at most 38
    uint8_t Wochen_Anzahl;           // 662: entries of the 52-week histories
    uint8_t Monate_Anzahl;           // 663: months in the players' 12-month histories
    uint8_t Talentsuche_Wochen;      // 664: weeks left of the hired talent scout, 0 none
    uint8_t Topspiel_Zuschlag;       // 665: top-match surcharge setting + 1
    uint8_t Topspiel_An;             // 666: 1 when the top-match surcharge is asked
    uint8_t Talentsuche_Gebiet;      // 667: the scout's area: bit 0 at home, bit 1 abroad
    uint8_t Talentsuche_Positionen;  // 668: the scout's position groups, bit per group (15 all)
    uint8_t Talentsuche_Profil;      // 669: the scout's search profile number
    uint8_t Aufstellung_Gewicht[3];  // 670: automatic line-up weights: kind, strength, condition
    uint8_t Marketing_Wochen;        // 673: weeks until the marketing campaign's result, 0 none
    uint8_t Heim_Gast;               // 674: today 0 first club, 1 second club
    uint8_t Platz_News;              // 675: final-place news already sent this season
    uint8_t Heimspiele_Art[3];       // 676: home matches of the season by match kind
    uint8_t Wenig_Sitzplaetze;       // 679: 1 when his stadium's seats are too few for its crowd
    uint16_t Verein;                 // 680: his club; 357 for a national coach only
    uint16_t Letzte_Paarungen[12];   // 682: the two clubs of each of the last six pairings
    uint16_t Saisons_Entfallen;      // 706: seasons dropped from the season records
    int32_t Finanzplan[20];          // 708: finance plan inputs
    uint8_t Bytes_788[8];            // 788
    int32_t Prognose;                // 796: forecast season result
    int32_t Kapitalzufuhr;           // 800: capital injections of the season
    int32_t Prognose_Modus;          // 804
    int32_t Kontostand;              // 808: balance in DM
    int32_t Wort_812;                // 812
    int32_t Kreditlinie;             // 816: credit line in DM
    int32_t Prognose_Saison;         // 820: forecast kept for the season
    int32_t Kontostand_Saisonstart;  // 824
    int32_t Steuer_Letzte;           // 828: last tax
    int32_t Gewinn_Versteuert;       // 832: last taxed profit
    int32_t Transfer_Netto;          // 836: net transfer spending
    int32_t Boni;                    // 840: bonuses of the season
    int32_t Gehaelter;               // 844: salaries of the season
    int32_t Praemien;                // 848: premiums of the season
    int32_t Heimspiel_Zuschauer[19]; // 852: spectators of each home match
    int32_t Heimspiel_Einnahmen[19]; // 928: stadium item income of each home match
    int32_t Wochen_Vermoegen[52];    // 1004: weekly wealth
    int32_t Wochen_Werbung[52];      // 1212: weekly sum of the monthly advertising amounts
    int32_t Wochen_Kontostand[52];   // 1420: weekly balance
    int32_t Wochen_Stadionkosten[52];// 1628: weekly stadium upkeep
    int32_t Rekord_Zuschauer[3][2];  // 1836: by match kind the highest home attendance and its day
    int32_t Rekord_Einnahmen[3][2];  // 1860: by match kind the highest gate receipts and their date
    int32_t Saison_Zuschauer[3];     // 1884: spectators of the season by match kind
    int32_t Saison_Einnahmen[3];     // 1896: gate receipts of the season by match kind
    int32_t Transfer_Historie[2][30];// 1908, 2028
    int32_t Marketing[3];            // 2148: marketing investments by kind
    int32_t Marketing_Ausgaben[3];   // 2160: marketing spending of the season by kind
    int32_t Finanzzeilen[FINANZZEILEN];  // 2172: season money lines (FINANZZEILE_*)
    uint16_t Titel[7];               // 2244: title counters
    uint8_t Bytes_2258[4];           // 2258
    uint16_t Bewertung[6];           // 2262: weighted ratings
    int16_t Lagerbuchung[3][3];      // 2274: training-camp bookings: [0] the three first days, [1] the last days, [2] the locations
    int16_t Abwerbe_Ziele[5];        // 2292: players to poach, -1 = none
    uint16_t Rekord_Gegner_Zuschauer[3]; // 2302: club-name offset of that opponent
    uint16_t Rekord_Gegner_Einnahmen[3]; // 2308
    uint8_t Bytes_2314[2];           // 2314
    uint8_t Werbe_Angebot[30][12];   // 2316: sponsor offers, 10 per kind
    uint8_t Werbeplatz[16][24];      // 2676: advertising slots: 0-13 boards, 14 shirt, 15 TV
    uint8_t Reserve_3060[48];        // 3060
    uint8_t Automatik_Einstellungen[64];  // 3108: delegation settings
    uint8_t Festgeld[10][12];        // 3172: fixed deposits
    int32_t Sparbuch_Anzahl;         // 3292
    int32_t Sparbuch;                // 3296: savings balance
    // the savings book's last twelve movements, oldest first
    int32_t Sparbuch_Betrag[12];     // 3300: a deposit positive, a withdrawal negative
    int32_t Sparbuch_Datum[12];      // 3348: absolute day of the booking
    uint8_t Sparbuch_Stempel[12];    // 3396: which of the four stamps, 0-3
    uint8_t Reserve_3408[12];        // 3408
    int32_t Halbzeit[5];             // 3420: half-time state
    int32_t Vorstand_Vermoegen;      // 3440: the board's reference wealth
    int32_t Vorstand_Ansehen;        // 3444: the board's reference standing
    int32_t Liga_Vorjahr;            // 3448: his club's league at the last season end
    int32_t Platz_Vorjahr;           // 3452: his club's final place last season
    uint8_t Reserve_3456[4];         // 3456
};

// The fields of the half-time record (`Halbzeit_Motivation`, Manager::Halbzeit):
// days off promised, threats made, important-match calls, the squad's match
// bonus in DM, and the motivation reached at the end of the break (1-399).
enum : int { HZ_TRAININGSFREI = 0, HZ_DROHUNGEN = 1, HZ_APPELLE = 2, HZ_PRAEMIE = 3, HZ_MOTIVATION = 4 };

// Inside the delegation settings: the on byte of the season accounts, read as
// the automatic-forecast switch.
constexpr int AUTOMATIK_PROGNOSE = 48;
// The delegation area of stadium building: its on byte, then its ask byte.
constexpr int AUTOMATIK_STADIONAUSBAU = 40;
// The on byte of the delegated ticket price.
constexpr int AUTOMATIK_EINTRITTSPREIS = 16;

// A manager's departments (`Manager_Abteilungen`), 1,264 bytes.
struct Abteilungen_Satz {
    uint8_t Qualitaet[3];  // 0: quality in %
    uint8_t Stufe[3];      // 3: levels
    uint8_t Wert[3];       // 6: a second value per department
    uint8_t Bytes_9[7];    // 9
    int32_t Budget[6];     // 16: budgets; the last three are the staff budgets
    uint8_t Rest[1224];    // 40: the department code's own fields
};

// One squad place of a human manager's team (`Kaderplatz`), 96 bytes: place i
// of manager m belongs to squad place first + i of his club. The record is
// saved byte for byte, so every field keeps its offset; the table below names
// them all, and no two may share a byte.
struct Kaderplatz {
    uint8_t Bytes_0[2];      // 0: training grade 1-6, training points (match/stimmung.h)
    uint8_t Regler[4];       // 2: sliders 0-39: zone shift, zone length, zone width, aggressiveness
    uint8_t Byte_6;          // 6
    uint8_t Spiele_Klasse[3]; // 7: games of the season per class: league ("Li.S."), cup, Europe ("Eu.S.")
    uint8_t Training;        // 10: bits 0-1 intensity, bits 2-7 programme
    uint8_t Flags;           // 11
    uint8_t Vertrag;         // 12: bits 0-5 contract months left
    uint8_t Forderung;       // 13: demand factor in %, also the player's contentment
    uint8_t TD;              // 14: bits 6-7 the value of the "TD" column
    uint8_t Erschoepfung;    // 15: exhaustion 0-80
    uint8_t Monate;          // 16: months at the club
    uint8_t Countdown;       // 17: bits 0-5 a count, bits 6-7 kept
    uint8_t Boni[7];         // 18: contract bonuses
    uint8_t Verlauf[36];     // 25: three 12-month histories: value, strength, form
    uint8_t Gruppe;          // 61: 0 eleven (places 0-10), 1 bench (11-16), 2 beyond
    uint8_t Spielmarke;      // 62: today's match: 0 starting eleven, 127 bench, 126 not in the squad
    uint8_t Deckung;         // 63: marking partner, a place index; 255 none
    uint8_t Byte_64;         // 64
    uint8_t Angeboten;       // 65: times offered on the market; 0 when a player takes the place
    int16_t Position2_X;     // 66: the position he trained for; drifts towards where he plays
    int16_t Position2_Y;     // 68
    int16_t Position_X;      // 70: pitch position x 0-350
    int16_t Position_Y;      // 72: y 0-177
    uint16_t Gedeckt[2];     // 74: marked players, 4095 none
    uint16_t Spiele;         // 78: games at the club, all competitions
    uint16_t Tore;           // 80: goals
    uint16_t Vorlagen;       // 82: assists
    uint16_t Praemie;        // 84: premium / 10 in bits 0-13, bit 14 waived, bit 15 talks refused
    uint8_t Versicherung;    // 86: insured months in bits 0-5, level in bits 6-7
    uint8_t Byte_87;         // 87
    int32_t Gehalt;          // 88: salary in DM
    uint32_t Abloese;        // 92: the fee paid for him
};
// The squad place's blocking flags: in its flag byte the talks-done mark (a
// contract wish ended in a refusal), in its premium word the talks-refused
// mark. The weekly events clear both.
constexpr uint8_t KADERPLATZ_VERHANDELT = 0x40;
constexpr uint16_t PRAEMIE_GESPRAECH_ABGELEHNT = 0x8000;
// The rest of the premium word: the monthly premium / 10, and the waiver.
constexpr uint16_t PRAEMIE_BETRAG = 0x3FFF;
constexpr uint16_t PRAEMIE_ERLASSEN = 0x4000;

// The named fields of a squad place: offset and width in bytes.
struct Kaderplatz_Feld {
    const char* name;
    int offset;
    int breite;
};
extern const Kaderplatz_Feld Kaderplatz_Felder_Tabelle[];
extern const int Kaderplatz_Felder_Anzahl;
// A squad place of a game saved before the insurance byte had its own byte
// kept it in the high byte of the assists: it moves to its place, and the
// assists keep their low byte.
void Kaderplatz_Alte_Versicherung(Kaderplatz& k);

// The league state (`Liga_Status`), per league 0-8. Only the rounds played are
// saved; the rest is set up again at every start.
struct Liga_Status_Block {
    uint8_t Runden_Saison[LIGA_ANZAHL];    // 2 × teams − 2
    uint8_t Runden_Gespielt[LIGA_ANZAHL];
    uint16_t Erster_Verein[LIGA_ANZAHL];   // cumulative team counts
};

extern Manager_Satz Manager[MANAGER_SLOTS];
extern Abteilungen_Satz Manager_Abteilungen[MANAGER_MENSCHEN];
extern Kaderplatz Kaderplatz_Tabelle[MANAGER_SLOTS][KADERPLATZ_PLAETZE];
extern Liga_Status_Block Liga_Status;
// Per league the round-robin schedule set it plays: the set's leading empty
// string, so that round n is the n-th string after it.
extern const char* const* Spielplan_Zeiger[LIGA_ANZAHL];

// The manager whose turn runs (4 and above: none).
extern uint8_t Manager_Aktuell;
// The human manager whose turn runs, or -1 between the turns (the computer's
// part of the day): the office pages then have no one to show.
inline int Aktiver_Manager() { return Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : -1; }
// The record of that manager, or null between the turns.
inline Manager_Satz* Aktiver_Manager_Satz()
{
    return Manager_Aktuell < MANAGER_MENSCHEN ? &Manager[Manager_Aktuell] : nullptr;
}
// Manager_Aktuell and the turn's index (world/saison) of 4 or more become 0,
// so that a damaged load leaves a manager whose turn can run.
void Check_Manager_Index();

// 1 while the national coach's records are swapped into manager slot 0; the
// manager count meanwhile says 1 and the real count is kept aside.
extern uint8_t Nationaltrainer_Tausch;
extern uint8_t Manager_Anzahl_Gesichert;

// Game settings.
extern uint8_t Manager_Anzahl;         // human managers 1-4
extern uint8_t Saisons_Rest;           // seasons left; 8 or more: endless
extern uint32_t Spielmodus;            // bit 0 club game, bit 1 national team
extern uint8_t Spielstufe;             // level 0-9; 0 = no money at all
extern uint8_t Schwierigkeit;          // difficulty 1-3
extern uint16_t Spiel_Kennung;         // Saisons_Rest × 4 + Schwierigkeit + Spielstufe × 64 at the start
extern int32_t Lokalderby_Schalter;    // 1 when local derbies count; not saved
extern uint32_t Spielstand_Startwert;  // the game generator's state when the game was set up

// The record the start menu and the club and manager choice read and write
// (`StartMenu_Daten`); the byte index of each field, counted from 0 (the
// tables of the set-up screens count the fields from 1: field n is index
// n - 1). Portraits and clubs of the four managers hold 255 (-1) while not
// chosen.
constexpr int STARTMENU_GROESSE = 32;
enum StartMenu_Feld : int {
    SM_VEREINSMODUS = 0,   // club game chosen
    SM_NATIONALMODUS = 1,  // national-team game chosen
    SM_MANAGER = 2,        // managers - 1 (card stack 1)
    SM_SAISONS = 3,        // seasons - 1 (card stack 2)
    SM_STUFE = 4,          // level 0-9 (card stack 3)
    SM_SCHWIERIGKEIT = 5,  // complexity 1-3 (the "Modus" card)
    SM_VEREIN = 6,         // the club of the manager being set up
    SM_DRITTEL = 7,        // target third: 0 lower, 1 middle, 2 upper
    SM_STARTLIGA = 8,      // start league 1-5
    SM_LADEN = 9,          // "Laden" pressed
    SM_PORTRAIT = 10,      // 10-13 the four managers' portraits
    SM_VEREINE = 14,       // 14-17 their clubs (low byte)
    SM_SPIELEN_SCHON = 18, // managers already playing
    SM_SPERREN = 19,       // 19-24 locks of the start menu's controls:
    SM_SPERRE_VEREIN = 19,    // the club-mode switch
    SM_SPERRE_NATIONAL = 20,  // the national switch
    SM_SPERRE_STAPEL1 = 21,   // card stack 1 (never set)
    SM_SPERRE_STAPEL2 = 22,   // card stack 2
    SM_SPERRE_STAPEL3 = 23,   // card stack 3
    SM_SPERRE_MODUS = 24,     // the "Modus" card
};
extern uint8_t StartMenu_Daten[STARTMENU_GROESSE];

constexpr uint32_t SPIELMODUS_VEREIN = 1;
constexpr uint32_t SPIELMODUS_NATIONAL = 2;

// The level L' of the event amounts: manager m's league level, one less
// above 2 (the Oberliga counts as the Regionalliga).
int Get_Manager_Stufe(int m);

// Puts every record and setting back to its state at program start.
void Manager_Reset();

// The record writers append exactly the record's size; the readers take exactly
// that many bytes and leave the record untouched when the bytes run short.
void Manager_Schreiben(Byte_Schreiber& w, const Manager_Satz& m);
bool Manager_Lesen(Byte_Leser& r, Manager_Satz& m);
void Abteilungen_Schreiben(Byte_Schreiber& w, const Abteilungen_Satz& a);
bool Abteilungen_Lesen(Byte_Leser& r, Abteilungen_Satz& a);
void Kaderplatz_Schreiben(Byte_Schreiber& w, const Kaderplatz& k);
bool Kaderplatz_Lesen(Byte_Leser& r, Kaderplatz& k);
// The saved part of the league state: the rounds played, one byte per league.
void Liga_Status_Schreiben(Byte_Schreiber& w);
bool Liga_Status_Lesen(Byte_Leser& r);

