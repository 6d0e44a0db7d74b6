#pragma once
// The goal-scene archives of a save slot ("torsch" every goal of the season,
// "spschau" the scenes of the match day): numbered scene files and their
// index "list.dat".
//
// Least forms until the archives are built: the index holds nothing, no scene
// loads and a replay shows nothing.

#include <cstdint>

// The index operations.
enum : int { TORSZENEN_ANHAENGEN = 0, TORSZENEN_SUCHEN = 1, TORSZENEN_LOESCHEN = 2 };

// One query of the index: the filters (negative, or a day of -1, match
// anything; home and away naming the same club match it on either side), the
// skip counter (0 takes the first match, k the (k + 1)-th; -1 once taken),
// and what a match gives back.
struct Torszenen_Abfrage {
    int32_t schuetze = -1, heim = -1, gast = -1, tag = -1;
    int32_t ueberspringen = 0;
    int32_t vorlage = 0, minute = 0, tore_heim = 0, tore_gast = 0;
    int32_t nummer = -1;  // the scene file of the match taken
    int32_t treffer = 0;  // the matches counted
};

// Runs the index operation of the mode for the queries in the archive
// directory; returns the number of queries that took an entry.
int Update_Torszenen_Liste(const char* archiv, int modus, Torszenen_Abfrage* abfragen, int anzahl);
// Scene n of the archive as a new block, null when it cannot be read.
uint8_t* Load_Torszene(const char* archiv, int n);
void Free_Torszene(uint8_t* szene);
// Replays scene n of "torsch" in 3-D.
void Replay_Torszene(int n);
