#pragma once
// Sponsors and advertising slots of the human managers' clubs, and the
// outlook on the final table places a club can still reach. The layout of a
// contract and of a slot is in world/werbevertrag.

#include <cstdint>

// The running number of the board sponsors: every signed board contract
// takes the next one. Saved with the game.
extern uint8_t Werbe_Nummer;
// The sponsor numbers of a new game start again at 0.
void Werbung_Reset();

// New sponsor offers for manager m (the current manager); the offers his
// assistant may sign are signed at once. Nothing in the last season of a game
// with a fixed number of seasons.
void Make_Werbeangebote(int m);
// Manager m's best offer of the kind (the highest amount, the later one of
// equal amounts) as its index 0-9; KEIN_ANGEBOT when there is none.
int Get_Bestes_Sponsorangebot(int m, int art);
// Signs manager m's offer of the kind as running contract for the months.
void Set_Werbevertrag(int m, int art, int angebot, int monate);
// Sorts one part (0 running, 1 follow-up) of the current manager's boards:
// contracts that go on first, by amount, empty ones last.
void Sort_Werbebanden(int teil);
// Fills a free slot of manager m from the follow-up contracts.
void Change_Werbeplatz(int m, int slot);
// 1: follow-up contracts move up into free slots.
int Stub_Werbeplatz_Eins();
// The monthly countdown of every human manager's advertising contracts.
void Calc_Werbung_Monat();

// The table outlook of a club. Fills the 24-byte place array (when given)
// with 0 for places it can no longer reach, -1 for places it can no longer
// fall to, and returns the first reachable place + 1; 0 before the second
// round or after the last, 9 for a club outside the German leagues. Mode 1
// judges by three points a match and sends the goals' news, mode 4 projects
// from the form of the last five match days.
int Calc_Platz_Erreichbar(int verein, int modus, uint8_t* puffer);
