#pragma once
// The stock exchange as the office's ticker shows it.
//
// Least form until the shares page is built: the ticker text, and its strip in
// the interface's small font.

struct Bild;

// The ticker text of the twelve shares into Text_Puffer: per company a blank,
// the first five letters of its name, a blank, today's price, a blank, the
// sign of the change ("+", "-" or "!" for none), the change and a blank.
void Build_Boersen_Ticker();
// A new picture 6 x length + 424 wide and 12 high: the text from x 0 and its
// first 424 columns again behind it, so that a window scrolled through it
// wraps without a seam. Null without memory.
Bild* Make_Boersen_Laufschrift(const char* text);
