#pragma once
// Team strength of a match side, the computer tactics, and the strength of
// one player.
//
// Before kick-off and after every change in a match each side of a pairing is
// condensed into the nine bytes of its half of the pairing's `Spielstaerke`;
// the minute loop plays the match from them. `Finanzstufe`, the finance level
// of the rules, is our `Spielstufe` (world/manager.h).

#include "match/spielrunde.h"

#include <cstdint>

struct Bild;

// The bytes of one half of a `Spielstaerke`.
enum : int {
    ST_TOR = 0,          // keeper line value, 0..110
    ST_ABWEHR = 1,  // defence value
    ST_MITTELFELD = 2,  // midfield value, 0..99 after the adjustment
    ST_ANGRIFF = 3, // attack value
    ST_FREISTOSS = 4,    // free-kick value
    ST_ELFMETER = 5,     // penalty value
    ST_BALANCE = 6,      // 0..200, 100 when both skills of the eleven are level
    ST_VORFALL = 7,      // incident value
    ST_TAKTIK = 8,       // tactic value 0..3
    ST_BYTES = 9,
};

// `Spielstaerke`: the home half, then the away half of one pairing.
struct Spielstaerke {
    uint8_t Seite[2][ST_BYTES];
};

// The day buffer: one entry per pairing of each of today's match records.
// Kept for the day; a new match day overwrites it.
extern Spielstaerke Spielstaerke_Tag[SPIELRUNDEN_MAX][RUNDE_PAARUNGEN_MAX];
// The pairing's entry: that of its place in Spielrunden; a record outside
// that table gets a scratch entry.
Spielstaerke* Get_Spielstaerke(const Spielrunde* r, int p);
// The half the minute loop works with, made current by Calc_Spielstaerke.
extern uint8_t* Spielstaerke_Aktuell;

// The six weight sets: the four line weights in percent (keeper, defence,
// midfield, attack) and the skill mask handed to Calc_Spieler_Staerke, for
// the bytes 0-5 in order.
struct Staerke_Gewichte {
    uint16_t Linie[4];
    uint16_t Maske;
};
constexpr int GEWICHTE_SAETZE = 6;
extern const Staerke_Gewichte Staerke_Gewicht_Tabelle[GEWICHTE_SAETZE];
enum : int { GEWICHTE_TOR = 0, GEWICHTE_ANGRIFF = 3 };

// Fills side e's half of pairing p for its club and makes it current: the
// line values, then the climate, crowd and half-time adjustments of the
// midfield value, and the incident value.
void Calc_Spielstaerke(Spielrunde* r, int p, int seite, int verein, int gegner);
// Bytes 0-6 of the current half for the club.
void Calc_Mannschaftsteile(int verein);
// The strength 0..110 of a club for one weight set. Clubs from 168 on (the
// national team 357 only while it is not manager 0's club) are estimated from
// their class byte; every other club sums its starters by pitch line and
// zone. Marks every starter as taking part today and names the chance's
// keeper when a starter stands in the keeper zone.
int Calc_Mannschaftsstaerke(int verein, int gewichte);
// The model-pitch position (350 x 177) of squad index i of the club: a human
// manager's place from his squad-place record, a computer club's from the
// formation preset of today's side; a place off the pitch (only a damaged
// table holds one) comes at its edge.
void Get_Spieler_Position(int manager, int verein, int index, int* x, int* y);
// The tactic value (byte 8) of side e and, for a computer club or a manager
// who delegated his tactics, the club's tactic word by score and minute; may
// substitute late in a match.
void Change_Taktik_Computer(int verein, int gegner, int tore, int tore_gegner, int p, int seite, int minute,
                            Spielrunde* r);
// Clears the scene flag and calls the mode hook with 1; Call_Modus_Stub_3
// calls it with 3. The hook does nothing.
void Clear_Szene_Flag();
void Call_Modus_Stub_3();

// The codes of the match-day options that fill a human side's line values
// with 99 or with 0.
constexpr int32_t STAERKE_CODE_VOLL = 527318;
constexpr int32_t STAERKE_CODE_NULL = 684253;

// A player's strength from his first attribute word: both skills times
// (94 + part of his form) / 100; a non-zero mode halves it into 0..99.
int32_t Calc_Spielerstaerke(uint32_t wort_a, int modus);
// `Kader_Analyse`: the squad analysis of a club per position group (goal,
// defence, midfield, attack) and for the whole squad (index 4): the attack
// and side tendency scores 0-4 (2 balanced), the averages of Ko, Te and form,
// the average age field x 10, the average halved strength x 10, the price
// indicator 0-2 (0 mostly bought below value, 2 mostly above) and the number
// of players x 10 (the whole squad: x 10 / 4).
constexpr int KADER_GRUPPEN = 5;
struct Kader_Analyse_Satz {
    int32_t Tendenz[KADER_GRUPPEN][2];
    int32_t Ko[KADER_GRUPPEN], Te[KADER_GRUPPEN], Form[KADER_GRUPPEN];
    int32_t Alter[KADER_GRUPPEN];
    int32_t Staerke[KADER_GRUPPEN];
    int32_t Preis[KADER_GRUPPEN];
    int32_t Anzahl[KADER_GRUPPEN];
};
extern Kader_Analyse_Satz Kader_Analyse;
// Fills Kader_Analyse from squad places 0-10 of the club (all of them with
// `ganz`) and the average strength (mode 1) per group into werte[0..4] (0 for
// an empty group); with `zeichnen` draws the four lines' bars against the
// whole squad, 44 pixels apart from (x, y), up to `laenge` units.
void Calc_Kader_Analyse(Bild* bild, int x, int y, int verein, int ganz, int32_t* werte, int zeichnen, int laenge);
// The row of the status pictures for a player: from his second attribute
// word, the squad entry, the top five bits of his first word and the flag;
// -1..8, of which only 0..7 are drawn.
int8_t Get_Spieler_Status_Icon(uint32_t wort_b, uint16_t kader_eintrag, int status, int8_t flag);

// The club's squad entries that carry the line-up mark and a player; 11 for
// the cup clubs and the foreign national teams, which keep no squad marks.
int Count_Startelf(int verein);

void Spielstaerke_Reset();
