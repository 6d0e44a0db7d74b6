#pragma once
// The season loop: `Go` walks the season calendar day by day, runs the match
// day on every event day, advances the date with the daily, twice-weekly and
// monthly processing, changes the season on 1 July and ends the game after
// the chosen number of seasons.

// The game's main loop; resume is 1 when a saved game was loaded. Returns
// when the seasons have run out or a manager quit the game.
int Go(int resume);
// Advances the date by one day and runs the day's processing.
void Handle_Neuer_Tag();
// The season change of 1 July up to the new season's first day; 1 when the
// game ends with it.
int Handle_Saisonwechsel();

// An observer of the loop for tools and tests: called before every run of
// the match day with the calendar day; a non-zero answer ends Go there.
using Go_Beobachter = int (*)(int kalender_tag);
extern Go_Beobachter Go_Halt;

// Forgets the observer.
void Saison_Reset();
