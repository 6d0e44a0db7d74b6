#pragma once
// Renegotiating the contract of an own squad player: what he demands for each
// contract length, and how he answers the manager's offer (he agrees, refuses,
// or first asks for a raised bonus or a sports car).
//
// One negotiation runs at a time; its state lives in the globals below. The
// contracts page (screens/squad/vertraege_seite.h) fills them and asks for the
// answer. A weekly event can start a contract wish: the player asks for new
// terms himself, which changes his demands and makes him agreeable.

#include <cstdint>

#include "business/praemien.h"

// The contract months of a place without contract.
constexpr uint8_t KEIN_VERTRAG = 255;
// `Vertragswunsch` when no wish is pending; a pending wish is row + 0x40.
constexpr uint8_t KEIN_VERTRAGSWUNSCH = 0x80;
constexpr uint8_t VERTRAGSWUNSCH_MARKE = 0x40;
constexpr int VERTRAG_LAENGEN = 5;

// The club's first squad place and the first visible row of the contracts
// table.
extern int32_t Vertrag_Erster_Platz;
extern int32_t Vertrag_Erste_Zeile;
// The offer: length in years (1-5), monthly salary, and the seven bonus
// counts as a contract record (its salary is the offered salary, its months
// field holds the length in years).
extern int32_t Angebot_Jahre;
extern int32_t Angebot_Gehalt;
extern Praemien_Vertrag Angebot_Praemien;
// The player's salary demand for 1 to 5 years; -1 where he refuses the length.
extern int32_t Forderungen[VERTRAG_LAENGEN];
// KEIN_VERTRAGSWUNSCH, or the wishing player's row + 0x40 (0 counts as none).
extern uint8_t Vertragswunsch;
// The length the wishing player asks for (0-5).
extern int32_t Wunsch_Jahre;

// The row (0-23, counted from the club's first place) of a pending contract
// wish, or -1.
int Vertragswunsch_Zeile();

// Prepares the contracts page: first place, the offer's length, a pending
// wish's length and its message, the headline.
void Set_Vertrag_Auswahl();
// Fills Forderungen for the player of row `zeile` and copies his bonus counts
// into Angebot_Praemien.
void Calc_Vertrag_Forderung(int zeile);
// The player's answer to the offer: 1 agreed (or nothing to answer), 0 he does
// not negotiate, 255 refused, -1 he has already signed with another club.
int Handle_Vertrag_Antwort(int zeile);

// Tests: the negotiation state back to its start.
void Vertrag_Antwort_Reset();
