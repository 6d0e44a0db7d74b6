#pragma once
// The colour depth the toolkit's pictures are made in: the open screen's, and
// 16 bits before a mode is open (tools and tests that draw off screen).

int Ui_Farbtiefe();
