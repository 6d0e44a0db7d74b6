#pragma once
// Sponsors and advertising slots of the human managers' clubs, and the
// outlook on the final table places a club can still reach.
//
// A sponsor contract or offer (`Werbe_Angebot`) is 12 bytes; an advertising
// slot (`Werbeplatz`) holds the running contract and a follow-up contract.
// Both lie in the manager record, so their layouts are file layouts.

#include <cstdint>

// In a contract or offer: the monthly amount (signed 32-bit, 0 empty).
constexpr int WERBUNG_BETRAG = 0;
// In an offer the boards it takes (1-3); in a slot the sponsor number shared
// by all boards of one contract.
constexpr int WERBUNG_NUMMER = 4;
constexpr int WERBUNG_MONATE = 5;
// Bits 0-6 the months of the extension option, bit 7: the option was refused.
constexpr int WERBUNG_OPTION = 6;
constexpr uint8_t WERBUNG_ABGELEHNT = 0x80;
// The company 0-9 (its name text 142 + index, for TV 152 + index).
constexpr int WERBUNG_FIRMA = 7;
// The club's standing when the offer was made (signed 16-bit).
constexpr int WERBUNG_ANSEHEN = 8;
// Marks the contract for renegotiation after the club went up.
constexpr int WERBUNG_NEU_VERHANDELN = 10;
constexpr int WERBUNG_GROESSE = 12;
// The follow-up contract's half of a slot.
constexpr int WERBUNG_FOLGEVERTRAG = 12;

constexpr int WERBEPLAETZE = 16;
constexpr int BANDEN = 14;           // slots 0-13 the perimeter boards
constexpr int WERBEPLATZ_TRIKOT = 14;
constexpr int WERBEPLATZ_TV = 15;
constexpr int WERBE_ARTEN = 3;       // offers: 0 boards, 1 shirt, 2 TV
constexpr int WERBE_ANGEBOTE = 10;   // offers per kind
constexpr uint8_t KEIN_ANGEBOT = 255;

// The running number of the board sponsors: every signed board contract
// takes the next one. Saved with the game.
extern uint8_t Werbe_Nummer;
// The sponsor numbers of a new game start again at 0.
void Werbung_Reset();

// The monthly amount of a contract or offer.
int32_t Get_Werbe_Betrag(const uint8_t* vertrag);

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
