#pragma once
// Substitutions during a match, the computer's man-marking before kick-off
// and two counts the line-up screens use.

// Substitution reasons: 0-9 tactical (the computer tactics use 0 and 2 when
// leading, 5 and 7 when behind), 10 random, 20 + position (0 keeper .. 3
// attack) the replacement of an injured or sent-off player.
constexpr int GRUND_ZUFALL = 10;
constexpr int GRUND_ERSATZ = 20;

// Substitutes for the club (league clubs and the national team only): the
// outgoing squad place (an index of the club's squad; reasons 20 and up,
// else -1) and the reason. The best-suited fit bench player who has not
// played today comes on. A club makes at most the match-day options' limit
// of substitutions, at most limit - 1 at random, and none at random for a
// human manager who makes his own. 1 when a substitution was made, else 0.
int Make_Auswechslung(int verein, int platz, int grund);

// The ticker message of a substitution: outgoing and incoming squad place
// (indices of the club's squad) and the club's side of the current pairing.
void Show_Auswechslung(int verein, int raus, int rein, int seite);

// Computer man-marking before kick-off for own club c (manager or -1)
// against club o (manager or -1): the most dangerous midfielders and
// forwards of o get markers with the marking share a (0-100), each marker
// accepted with the acceptance b (0-100). Only human managers' places keep
// the markings; a human own side only when he delegated man-marking.
void Set_KI_Manndeckung(int manager, int c, int gegner_manager, int o, int a, int b);

// Starters of the squad places first .. end - 1 (indices of the squad
// table) whose nationality is not marked as a home one.
int Count_Elf_Ausfaelle(int erster, int ende);
