#pragma once
// The colour depth the toolkit's pictures are made in: the open screen's, and
// 16 bits before a mode is open (tools and tests that draw off screen).

int Ui_Farbtiefe();

struct Bild;
// Every pixel 0 of a two-byte picture becomes 1, so that a picture blitted
// with colour 0 as its key never shows through.
void Null_Zu_Eins(Bild* b);
