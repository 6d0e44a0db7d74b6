#pragma once
// Quick jumps from a running match into the menus.

// The line-up page in the middle of a match, when a player of a manager who
// makes his own substitutions was sent off or injured; `sichern` saves and
// restores the screen around it (it is always kept: the match's screen
// comes back in any case). Without a screen only the protocol line is
// written.
void Call_Aufstellung(int sichern);

// Called by every Call_Aufstellung with its argument (tests watch the jump
// with it); null: nobody watches.
extern void (*Call_Aufstellung_Beobachter)(int sichern);
