#pragma once
// The DOS text screen: standard output. The game's texts are code page 437;
// they are shown as UTF-8.

#include <cstdarg>
#include <string>

// Writes code page 437 text to the text screen.
void Text_Ausgabe(const char* text);
// printf onto the text screen; the format and its arguments are code page 437.
// Returns the number of code page 437 characters written.
int Text_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Text_VPrintf(const char* format, va_list args);
// "Press a key": waits for one key when standard input is a terminal;
// returns at once otherwise (runs from scripts and tests never hang).
void Text_Taste_Warten();

// Tests: while on, text screen output is kept (as code page 437) instead of
// written to standard output.
void Text_Mitschnitt(bool an);
const std::string& Text_Mitschnitt_Inhalt();
