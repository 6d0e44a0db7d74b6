#pragma once
// Copying files and directory trees (the save page carries a game's files
// into another slot), and the file selector of the older window layer.

#include <cstdint>

enum : int {
    KOPIE_MUSTER = 4,               // the source is a pattern: every match is copied
    KOPIE_UNTERVERZEICHNISSE = 8,   // directories are copied too, with all they hold
};
constexpr int32_t KOPIE_PUFFER = 220000;

// Copies the first match of `quelle` (with KOPIE_MUSTER every match) to
// `ziel`; with a pattern `ziel` is a directory the names are appended to.
// A byte limit of 0 or less means no limit. Files or a buffer that cannot be
// had are skipped. 1 when at least one file was copied. `unvollstaendig`,
// when given, is set when a file or directory could not be copied whole.
int Copy_Verzeichnis(const char* quelle, const char* ziel, int flags, int32_t limit, bool* unvollstaendig = nullptr);
// Copies a name into out (at most n bytes with its NUL), "\" becoming "_"
// (richtung not 0) or "_" becoming "\" (richtung 0).
void Convert_Dateiname(const char* text, char* out, int n, int richtung);
// The file selector: its window layer draws and chooses nothing, so no name
// is ever chosen. Returns 0 and leaves `name` empty.
int Handle_Datei_Auswahl(char* name, int n);
