#pragma once
// The club information window and the player card.
//
// Least form until the squad screens are built: they open nothing.

// The modal club information window of a club (kind 1 from the Saison pages).
void Show_Team_Information(int art, int verein);
// The modal player card of a squad place.
void Show_Spieler_Info(int modus, int platz);
