#pragma once
// The goal-scene archives of a save slot ("torsch" every goal of the season,
// "spschau" the scenes of the match day): numbered scene files and their
// index "list.dat".
//
// Least forms until the archives are built: the index holds nothing, no scene
// loads and a replay shows nothing.

#include <cstdint>

#include "world/weltdaten.h"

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

// ---- The scorer list of the statistics panel ---------------------------------
constexpr int TORJAEGER_MAX = 20;

struct Torjaeger_Eintrag {
    uint16_t spieler = KADER_LEER;  // player number
    int16_t verein = -1;
    uint8_t tore = 0, vorlagen = 0;
    int32_t gespeichert = 0;   // stored goal scenes of the player in "torsch"
    int32_t szene_index = 0;   // the scene stepped to (0 = the first)
    Torszenen_Abfrage szene;   // fields of the scene stepped to (number, clubs, day, minute, score)
};

struct Torjaeger_Liste {
    int anzahl = 0;
    int flags = 0;             // bit 0 only human managers' clubs, bit 1 goals, bit 2 assists
    int ueberschrift = 0, unterzeile = 0;  // text numbers 110-112 and 113/114
    Torjaeger_Eintrag eintrag[TORJAEGER_MAX];
};
extern Torjaeger_Liste Torjaegerliste;

// Builds the list for the league with the flags above.
void Make_Torjaegerliste(int liga, int flags);
// Builds the list for the current manager's league from the panel's option
// buttons (selected = nonzero): [0] goals, [1] assists, [2] goals and
// assists, [4] only human managers' clubs ([3] the whole league). Returns the
// scroll limit, the entry count - 4 and at least 0.
int Init_Torjaegerliste(const uint8_t knoepfe[5]);
// Steps through the stored goals of the scorer in the row, asking the manager
// about each; returns the answer that ended the choice (0 when the scorer has
// no stored goal). The row's entry then holds the chosen scene.
int Choose_Torszene(int zeile);
