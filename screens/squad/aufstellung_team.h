#pragma once
// The model behind the line-up screen: a view of the 24 squad places of the
// active manager's team and of today's opponent, the rules by which two
// places are exchanged or a player is substituted, and what a dropped player
// symbol does (swap, substitution, man-marking, a new pitch position, the
// indoor pairing).
//
// Places are counted 0-23 from the club's first squad place: 0-10 the eleven,
// 11-16 the bench, 17-23 the stand. Before a match every change is free
// within the rules of the squad; while Aufstellung_Im_Spiel is set every
// exchange between the eleven and the rest is a substitution.

#include <cstdint>

constexpr int AUFSTELLUNG_PLAETZE = 24;
constexpr int AUFSTELLUNG_ELF_PLAETZE = 11;
constexpr int AUFSTELLUNG_REGLER = 4;
constexpr int AUFSTELLUNG_SYMBOL_BR = 26, AUFSTELLUNG_SYMBOL_HO = 52;
constexpr int AUFSTELLUNG_AUSLAENDER_MAX = 3;

// Kind flags of a place (0: empty or beyond the side's squad).
enum : uint32_t {
    ART_SPIELER = 0x01,
    ART_BANK = 0x02,
    ART_TORWART = 0x10,
    ART_TRIBUENE = 0x20,
    ART_FELD = 0x40,
    ART_GEGNER = 0x80,
    ART_FEST = 0x100,  // cannot be picked up
};
// The three kinds a place is looked up by (the keeper flag left aside).
constexpr uint32_t ART_BANK_SPIELER = ART_SPIELER | ART_BANK;          // 3
constexpr uint32_t ART_TRIBUENE_SPIELER = ART_SPIELER | ART_TRIBUENE;  // 33
constexpr uint32_t ART_FELD_SPIELER = ART_SPIELER | ART_FELD;          // 65
constexpr uint32_t ART_GRUND = ART_SPIELER | ART_BANK | ART_TRIBUENE | ART_FELD;

// One side of the view.
struct Aufstellung_Team {
    int32_t Farbe[3];  // first kit colour, second, first again
    uint32_t Art[AUFSTELLUNG_PLAETZE];
    int32_t Platz[AUFSTELLUNG_PLAETZE];
    int32_t Nummer[AUFSTELLUNG_PLAETZE];  // shirt number 1-32
    // on the pitch: the symbol's top-left corner in the panel; on the bench or
    // stand: its place in the row (y 0) once the rows are drawn
    int32_t X[AUFSTELLUNG_PLAETZE], Y[AUFSTELLUNG_PLAETZE];
    int32_t Klasse[AUFSTELLUNG_PLAETZE];  // position quality 0 best .. 4, 5 special status
    int32_t Regler[AUFSTELLUNG_PLAETZE][AUFSTELLUNG_REGLER];  // slider units
};

// [0] the own team, [1] today's opponent.
extern Aufstellung_Team Aufstellung_Teams[2];
extern int32_t Aufstellung_Verein[2];  // club numbers; the opponent -1 when none
extern int32_t Aufstellung_Erster[2];  // first squad place
extern int32_t Aufstellung_Anzahl[2];  // places
extern int32_t Auswechslungen;         // substitutions made in the running match
extern int32_t Aufstellung_Auslaender; // foreigners in the eleven
extern int32_t Aufstellung_Staerke_Min, Aufstellung_Staerke_Max;  // both teams, for the colour scale
extern int32_t Aufstellung_Aktuell;    // the framed place, -1 none
extern int32_t Aufstellung_Gebaut;     // 1 while the view stands

// The four sliders' value ranges: zone shift, zone length, zone width,
// aggressiveness. A stored byte 0-39 is value x 39 / range.
constexpr int32_t AUFSTELLUNG_REGLER_BEREICH[AUFSTELLUNG_REGLER] = {66, 98, 98, 98};

// Builds both sides of the view (outside a match the automatic line-up runs
// for the club first).
void Init_TeamVars();

// Exchanges places a and b of the own team under the rules of the squad, or
// refuses with a notice. keep 0: the pitch positions stay with the places;
// keep 1: they travel with the players when both lie in the same group.
// 1 when exchanged (the view is rebuilt), 0 when refused (nothing changed).
int Swap_Aufstellung_Slots(int a, int b, int keep);

// kind 3: the n-th bench player, 33: the n-th stand player (0-based, in
// place order); kind 65: the pitch player whose symbol holds the point (x, y)
// of the panel. The place, -1 none.
int Find_Aufstellung_Slot(const Aufstellung_Team& team, uint32_t art, int n_oder_x, int y);

// Indoors: pairs place a with the team-mate of the eleven standing near the
// panel point (x, y); outdoors nothing.
void Set_Manndeckung_Halle(int a, int x, int y);

// What a released drag does: place a dropped with its symbol's top-left corner
// at the screen point (sx, sy); `bewegt` 0 when the pointer never moved. The
// own place and the opponent place under the pointer (-1 none) decide
// between swap, man-marking and a new position.
void Aufstellung_Ablegen(int a, int sx, int sy, int bewegt, int ziel_eigen, int ziel_gegner);

// The foreigners among the players the eleven would hold with the player of
// place `raus` replaced by the one of place `rein` (-1, -1: as it stands).
int Count_Aufstellung_Auslaender(int raus, int rein);

// The release of the view: during a match the substitutions go back into the
// club's state word and every player of the eleven's places who stands in
// the match squad is marked as having played.
void Aufstellung_Freigeben();

// Tests: the view back to its load state.
void Aufstellung_Team_Reset();
