#pragma once
// The contracts page of the Spieler menu as the monthly contracts and the
// weekly events open it.
//
// Least form of the page: its preset row; the squad screens add the page.

#include <cstdint>

// The mark of a player's request (Vertrag_Ereignis_Modus) and the place the
// page opens with (Vertrag_Vorwahl) are the Spieler menu's.

// The quick jump to Spieler page 2 ("Verträge") for the squad place (plus
// 0x40 for a player's request), the screen parked and put back with
// `sichern`. The Spieler menu stays on "Verträge" afterwards.
void Call_Vertraege(int platz, int sichern);
// The calls since the last reset, for the tests.
int Vertraege_Aufrufe();
void Vertraege_Reset();
