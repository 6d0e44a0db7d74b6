#pragma once
// The presentations of the season end: winners and participants.
//
// Least form until the season end is built.

#include <cstdint>

// Presents a competition's winner (mode 0) or its participants (mode 1) of
// title row `zeile`.
void Show_Teilnehmer(int modus, int zeile, const uint16_t* vereine, int anzahl);

// The season end of a club game: final tables, promotion and relegation, the
// managers' consequences. Least form: the clubs stay in their leagues.
void Handle_Saisonende();
// The season start: rounds played, place histories and league results
// cleared, the players' season counters cleared and every player one year
// older. Least form: no retirements, injuries or board votes yet.
void Init_Saison();
// Keeps the title history and the managers' season records within 50 seasons.
void Shift_Historie();
// The promotion round: the second and third of both Regionalligen, results
// unplayed, the round registered as running.
void Add_Aufstiegsrunde();
