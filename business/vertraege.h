#pragma once
// Contract offers as the weekly events see them.
//
// Least form: no offer is pending yet; the club business adds the talks.

// The state byte of the player's pending contract offer, or -1 when none.
int Get_Vertragsangebot_Status(int spieler);
