#pragma once
// Advertising as the weekly events see it.
//
// Least form: the fields of an advertising slot and the call for new offers;
// the club business adds the sponsors.

// In an advertising slot (`Werbeplatz`, 24 bytes): the running contract's
// monthly amount (32-bit) and its months left.
constexpr int WERBUNG_BETRAG = 0;
constexpr int WERBUNG_MONATE = 5;

// New advertising and sponsor offers for the manager's club.
void Make_Werbeangebote(int manager);
