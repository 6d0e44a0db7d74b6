#pragma once
// The one-line text box: a small framed field drawn over the screen in which
// the player types a name or a comment. The screen and the work picture under
// the box are put back afterwards, so the box leaves no trace.

#include <string>

constexpr int TEXTFELD_BR = 155, TEXTFELD_HO = 16;
constexpr int TEXTFELD_INIT_MAX = 19;

// Edits `text` (a buffer of at least maximum + 1 bytes) in the box at (x, y),
// at most `maximum` characters. 1 when the input ended with Enter or the left
// button, 0 when it ended with the right button; the typed text stays either way.
int Edit_Textfeld(int x, int y, char* text, int maximum);
// The same with at most 19 characters; a text left empty gets its old text back.
int Edit_Textfeld_Init(int x, int y, char* text);

// A file name typed in the box at (x, y), offered as `vorgabe` (at most
// `maximum` characters): the name with `endung` appended, or "" after the
// notice `hinweis` when `gueltig` refuses it.
std::string Dateiname_Eingeben(int x, int y, const char* vorgabe, int maximum, int (*gueltig)(const char*),
                               const char* hinweis, const char* endung);
