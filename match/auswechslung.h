#pragma once
// Substitutions during a match.
//
// Least form until the minute loop is built: nobody is substituted.

// Substitutes for the club: the outgoing squad place (reasons 20 and up, else
// -1) and the reason (0-9 tactical, 10 random, 20 + position a replacement).
// 1 when a substitution was made, else 0.
int Make_Auswechslung(int verein, int platz, int grund);

// Computer man-marking before kick-off for own club c (manager or -1) against
// club o (manager or -1): marking share a, acceptance b. Least form: nobody
// is marked.
void Set_KI_Manndeckung(int manager, int c, int gegner_manager, int o, int a, int b);
