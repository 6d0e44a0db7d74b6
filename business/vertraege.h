#pragma once
// Contract offers as the weekly events see them.
//
// Least form: no offer is pending yet, so none is found or removed; the club
// business adds the talks.

// The state byte of the player's pending contract offer, or -1 when none.
int Get_Vertragsangebot_Status(int spieler);
// The index of the player's pending contract offer, or -1 when none.
int Find_Vertragsangebot(int spieler);
// Frees contract offer `angebot`; with melden its manager hears that the
// player turned him down.
void Remove_Vertragsangebot(int angebot, int melden);
