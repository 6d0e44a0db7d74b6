#pragma once
// The layout of a sponsor contract and of an advertising slot of the human
// managers' clubs: the records the offers, the boards, the money history and
// the stadium's look read. The sponsors' rules are in business/werbung.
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

// The monthly amount of a contract or offer.
int32_t Get_Werbe_Betrag(const uint8_t* vertrag);
