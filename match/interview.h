#pragma once
// The press interviews: the questions queued for each human manager, the
// interview that asks them on match days, what an answer does to the ten
// mood meters and to the players' form, and the rules that queue questions
// before and after a match and about the club's affairs.
//
// A question record (10 bytes, the record the question's text reads):
//   0 question 1-70 (0 free)   2-3 the player asked about (%is)
//   5 a number (%i2)           6-7 the manager's club   8-9 the opponent (%ig)

#include <cstdint>

struct Spielbericht;

constexpr int INTERVIEW_FRAGEN = 70;        // questions 1-70
constexpr int INTERVIEW_ANTWORTEN = 6;      // prepared answers per question
constexpr int INTERVIEW_GEZEIGT = 3;        // answers shown at a time
constexpr int INTERVIEW_SLOTS = 10;         // queued questions per manager
constexpr int INTERVIEW_SATZ = 10;          // bytes of a question record
constexpr int INTERVIEW_MANAGER = 4;
constexpr int INTERVIEW_GAESTE = 5;         // persons 0-4 the guests, 5-9 the journalists
constexpr int INTERVIEW_JOURNALISTEN = 5;
constexpr int STIMMUNG_METER = 10;
constexpr int INTERVIEW_ZEILE = 200;          // an expanded question or answer

// The question groups (bit set): before a match, after it, club matters.
enum : int { FRAGEN_VOR_SPIEL = 1, FRAGEN_NACH_SPIEL = 2, FRAGEN_VEREIN = 4 };

// Offsets in a question record.
enum : int { FRAGE_NUMMER = 0, FRAGE_SPIELER = 2, FRAGE_ZAHL = 5, FRAGE_VEREIN = 6, FRAGE_GEGNER = 8 };

// `Interview_Fragen`: the queue of each manager, with its count.
extern uint8_t Interview_Fragen[INTERVIEW_MANAGER][INTERVIEW_SLOTS][INTERVIEW_SATZ];
extern uint8_t Interview_Fragen_Anzahl[INTERVIEW_MANAGER];
// Byte q - 1 is 1 while question q was asked lately (saved with the game).
extern uint8_t Interview_Gefragt[INTERVIEW_FRAGEN];

// The question fields `Add_Interviewfrage` puts into the record: the player
// (0xFFF none), the manager's club, the opponent (-1 none) and the number.
// A caller that queues a question about a player sets the player first.
extern int32_t Interview_Spieler;
extern int32_t Interview_Verein;
extern int32_t Interview_Gegner;
extern int32_t Interview_Zahl;

// Queues question `frage` for manager m with the current question fields;
// the slot that took it, or null when it was refused (a question asked lately
// three times in four, a full queue, a manager without a club or only a
// national coach's placeholder club).
uint8_t* Add_Interviewfrage(int m, int frage);
// The group bit of a question: 1 (1-13), 2 (14-40), 4 (41-70), else 0.
int Get_Fragengruppe(int frage);
// Frees every queued question of manager m whose group is in the bit set.
void Remove_Interviewfragen(int m, int gruppen);

// The interview of manager m about his questions of the groups: a journalist
// asks each of them, the rest are dropped, and every asked-lately mark fades
// one time in six. Nothing in a game of the national coach alone.
void Interview(int m, int gruppen);
// Asks the question of slot `slot` with three different answers of its six
// and applies the one chosen; returns the answer number 1-6.
int Ask_Interviewfrage(int m, int slot, int gruppen);
// Draws three different answer numbers of 1-6.
void Get_Interview_Antworten(int* nummer);
// A meter (0-200) moved by an answer's weighted effect c: c now and then
// tripled, the meter's distance from 100 added and damped, kept to 0-200.
int Stimmung_Schritt(int meter, int c);
// Applies answer a of question q (both from 0) for manager m: the meters of
// the five guests and of the journalist asking, the form of his players.
void Set_Interview_Wirkung(int m, int q, int a);
// The journalist of the running interview (0-3).
extern int32_t Interview_Journalist;

// The question rules for manager m: opponent club or -1, the match's report
// (turned to his side) or null, flags bit 0 before a match, bit 1 after it,
// bit 2 club matters.
void Collect_Interviewfragen(int m, int gegner, const Spielbericht* bericht, int flags);

// Marks other parts leave for the question rules, per manager; each is
// cleared once its rule has looked at it.
// A player of his who scored several goals today and their count (player -1: none).
extern int32_t Mehrfachtor_Spieler[INTERVIEW_MANAGER];
extern int32_t Mehrfachtor_Anzahl[INTERVIEW_MANAGER];
// Referee decisions missed against his team.
extern int32_t Interview_Fehlentscheidungen[INTERVIEW_MANAGER];
// A missed offside: [0] a goal of his from offside, [1] one against him (128 set).
extern uint8_t Interview_Abseits[INTERVIEW_MANAGER][2];
// A player of his fouled without a whistle (player + 1, 0 none).
extern int32_t Interview_Foul_Spieler[INTERVIEW_MANAGER];
// The last player he sold (player + 1, 0 none).
extern int32_t Interview_Verkauft_Spieler[INTERVIEW_MANAGER];

// The authored questions: per question its text (0) and answers 1-6, code
// page 437 templates; the answer effects; the ten persons.
struct Interview_Wirkung_Satz {
    uint16_t effekt;  // eight two-bit fields, field k at bits 2k: 0..3 stands for -1..+2
    int8_t te;        // form change of the team
    int8_t sp;        // form change of the player asked about
};
extern const char* const Interview_Texte[INTERVIEW_FRAGEN][1 + INTERVIEW_ANTWORTEN];
extern const Interview_Wirkung_Satz Interview_Wirkung[INTERVIEW_FRAGEN][INTERVIEW_ANTWORTEN];
extern const char* const Interview_Personen[INTERVIEW_GAESTE + INTERVIEW_JOURNALISTEN];

// Everything above back to its start state.
void Interview_Reset();
// What the save game keeps beyond the asked-lately marks: the queues with
// their counts and the marks of the missed decisions and offsides, the unseen
// foul and the sold player (4 x 100 + 4 + 4 x 4 + 4 x 2 + 4 x 4 + 4 x 4
// bytes), and their state when a save has none.
constexpr int INTERVIEW_SPEICHER_BYTES = 460 + 3 * 4 * 4;
void Interview_Speicher_Reset();
