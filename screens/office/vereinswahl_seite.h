#pragma once
// The board vote panel: thirty board members vote one after the other; for
// each the panel shows the yes and no bars of the three ratings and of the
// overall vote, and a picture that turns from the "no" picture into the "yes"
// picture as the member's overall yes grows.

#include "gfx/bild.h"

constexpr int ABSTIMMUNG_SCHRITTE = 30;
constexpr int ABSTIMMUNG_BILD_X = 121, ABSTIMMUNG_BILD_Y = 186;
constexpr int ABSTIMMUNG_BILD_BR = 198, ABSTIMMUNG_BILD_HO = 122;
// The blend margin of each step 1..30: the later the member, the nearer the
// picture keeps to the middle until his yes leaves it clearly.
extern const int ABSTIMMUNG_RAND[ABSTIMMUNG_SCHRITTE];

// The blend level 0..16 of the vote picture for a member's overall yes at
// step 1..30 (0 all "no", 16 all "yes").
int Abstimmung_Blendstufe(int ja, int schritt);
// The two vote pictures ("no", "yes"), 198 x 122; the panel loads them.
extern Bild* Abstimmung_Nein;
extern Bild* Abstimmung_Ja;
// The vote picture of the step blended at the overall yes into the picture at
// (x + 121, y + 186).
void Draw_Abstimmung_Bild(Bild* bild, int x, int y, int schritt, int ja);
