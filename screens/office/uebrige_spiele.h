#pragma once
// The pairings screen of a competition stage ("Übrige Spiele").
//
// Least form until the Saison menu is built.

struct Wettbewerb_Runde;

// Shows the stage's matches as a modal screen; saves and restores the screen.
void Call_UebrigeSpiele(Wettbewerb_Runde* runde, int a, int b);
