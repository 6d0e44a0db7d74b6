#pragma once
// The file chooser "Datei laden": a 342 x 220 window listing the subdirectories
// and the files of a pattern in the current directory, with a scroll bar.
// Clicking a directory enters it; clicking a file shows its path, a small
// preview for pictures, and the buttons "Laden" and "Abbruch". The manager
// portrait page has a variant that draws the list straight into the screen.
// The current directory changes while the chooser runs and is restored after.

#include <string>
#include <vector>

constexpr int DATEI_FENSTER_BR = 342, DATEI_FENSTER_HO = 220;

// The list of the current directory: "[name]" for every directory of "*.",
// then the names matching the pattern (8.3 names only).
std::vector<std::string> Datei_Liste_Bauen(const char* muster, int* verzeichnisse);

// 1 when a file was taken (the result, of PFAD_LAENGE bytes, then holds
// directory, backslash and name); 0 when left with the right mouse button or
// when the chooser cannot open.
int Show_Datei_Laden(int x, int y, const char* start, const char* muster, char* ergebnis);
int Show_Datei_Laden_Manager(int x, int y, const char* start, const char* muster, char* ergebnis);
// The scroll-bar callbacks: redraw the list from the scroll value.
void Draw_Datei_Liste();
void Draw_Datei_Liste_Manager();
void Free_Datei_Laden();
