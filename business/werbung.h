#pragma once
// Advertising as the weekly events see it.
//
// Least form: the fields of an advertising slot and the call for new offers;
// the club business adds the sponsors.

#include <cstdint>

// In an advertising slot (`Werbeplatz`, 24 bytes): the running contract's
// monthly amount (32-bit) and its months left.
constexpr int WERBUNG_BETRAG = 0;
constexpr int WERBUNG_MONATE = 5;
// Each half of a slot (running contract at 0, follow-up at 12) has a byte
// that marks the contract for renegotiation after the club went up.
constexpr int WERBUNG_NEU_VERHANDELN = 10;
constexpr int WERBUNG_FOLGEVERTRAG = 12;

// New advertising and sponsor offers for the manager's club.
void Make_Werbeangebote(int manager);

// The table outlook of a club (mode 4: the place it can still reach, 1-based;
// mode 1 marks the reachable places into the 24-byte buffer and sends the
// goals' news). Least form: no outlook yet, 0.
int Calc_Platz_Erreichbar(int verein, int modus, uint8_t* puffer);
