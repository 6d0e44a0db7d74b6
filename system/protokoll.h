#pragma once
// The protocol file "protokol.txt", trace lines and the program-position stack.
// All of it writes only when the PROTOKOLL switch is on.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct Protokoll_Zustand {
    int32_t Trace_Stufe = 1;      // nothing changes it
    int32_t Zeile = 0;            // line of the debug column, 1..58 once used
    int32_t Offene_Dateien = 0;   // files open through fi_fopen
};
extern Protokoll_Zustand Protokoll_Status;

// The file lies in the game directory, whatever the current directory is.
inline constexpr const char* PROTOKOLL_DATEI = "C:\\ELFM\\protokol.txt";

// Creates the protocol file empty (when PROTOKOLL is on).
void Protokoll_Anlegen();
// Appends the text and CR LF to the protocol file, which holds the line
// when the call returns; the file is opened at the first line (again when
// the game directory changed) and stays open. A file that cannot be opened
// is skipped.
void Protokoll(const char* text);
// A trace line: to the protocol file at every level; shown (in the debug
// column of the 800x600 mode, else on the text screen when no font is
// loaded) for level -1 always and levels 1..3 up to the trace level.
// farbe: RGB565, 0xFFFF plain white.
void Debug_Zeile(const char* text, int stufe, int32_t farbe);

// The in-memory records of what the game did (the requesters shown, the 3-D
// entry points called), read by tests, keep only their newest entries: over a
// long game they would otherwise grow without end.
constexpr size_t MITSCHRIFT_MAX = 256;
template <typename T>
void Mitschrift_Anhaengen(std::vector<T>& liste, T eintrag)
{
    if (liste.size() >= MITSCHRIFT_MAX) liste.erase(liste.begin());
    liste.push_back(std::move(eintrag));
}

// The program-position stack: 101 names of at most 10 characters; entry 0 is
// "main". A push at depth 100 and a pop at depth 0 do nothing.
constexpr int PRGPOS_TIEFE = 100;
constexpr int PRGPOS_NAME = 11;
extern char PrgPos_Stack[PRGPOS_TIEFE + 1][PRGPOS_NAME];
extern int32_t PrgPos_Tiefe;
void Push_PrgPos(const char* name);
void Pop_PrgPos();

// Waits n x 20 milliseconds (a poll point).
void Wait_Ticks(int n);

// Tests: status and stack back to their load state, the file closed.
void Protokoll_Reset();
