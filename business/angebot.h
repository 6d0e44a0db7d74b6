#pragma once
// The offers screen: a human manager bids for a player of a transfer place.
// On a public place the bid goes into the auction (or wins at once when the
// player likes it enough); on a private place the club deals directly; for a
// player whose contract runs out the offer waits in `Vertragsangebote`.
//
// The rules of making the offer (`Make_Angebot`) are kept apart from the
// panel, so that the tests use them alone.

#include <cstdint>

struct Bild;

// `Angebot_Art`, the deal kind set by the dialogs that open the screen:
// 0 an ordinary offer, 1 a player approached while under contract, 2 a player
// whose contract runs out (he comes without a fee).
extern uint8_t Angebot_Art;
// `Angebot_Prozent`: the display percent 92..108 of the offer line, drawn
// from the game seed so that it does not change when the screen reopens.
extern uint8_t Angebot_Prozent;
// Set by the monthly run when a borrower is asked to buy: the auction step
// runs as the screen closes.
extern uint8_t Angebot_Kauf_Nach_Leihe;

// The running screen's place, loan flag and own bid slot (-1: none).
struct Angebot_Lauf {
    int platz = -1;
    int leihe = 0;
    int slot = -1;
    uint32_t forderung_abloese = 0, forderung_gehalt = 0;
};
extern Angebot_Lauf Angebot_Aktuell;

// Steps 1-7 of opening the screen without the panel: the current manager's
// bid slot on place i is taken (a new one starts at salary 0, fee 0 and 24
// months; a loan's months carry the loan bit) and its asking values read.
// False when the place holds no player.
bool Angebot_Vorbereiten(int platz, int leihe);
// Writes an own salary or fee into the bid slot at once.
void Set_Angebot_Gehalt(int32_t gehalt);
void Set_Angebot_Abloese(int32_t abloese);
// The own contract years 1-5 into the bid slot (12 months each).
void Set_Angebot_Jahre(int jahre);

// Makes the offer of the running screen → 1 when the screen closes (a
// private place), 0 when it goes on.
int Make_Angebot();

// The offers screen for place 0-43. loan 1 for a loan offer; viewer -1 for a
// manager making an offer, -2 from the transfer market page (the manager may
// be the seller). Always 0.
int Get_Tabelle_Angebot(int platz, int leihe, int betrachter, int flag);
// The two lines of the offer: the contract years and, for them, the player's
// value and salary demand scaled by the display percent.
void Draw_Angebot_Zeile(Bild* bild, int jahre, int neu, int x, int y);
// The number entry of one bonus byte of kind 0-6 → 1 when changed, 0 when
// cancelled. Per-match kinds hold the number 1-20, season kinds the number / 5.
int Input_Praemie(uint8_t* byte, int art);

void Angebot_Reset();
