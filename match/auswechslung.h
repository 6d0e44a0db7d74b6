#pragma once
// Substitutions during a match.
//
// Least form until the minute loop is built: nobody is substituted.

// Substitutes for the club: the outgoing squad place (reasons 20 and up, else
// -1) and the reason (0-9 tactical, 10 random, 20 + position a replacement).
// 1 when a substitution was made, else 0.
int Make_Auswechslung(int verein, int platz, int grund);
