#pragma once
// The scorers' list of the statistics panel: the best twenty of a league by
// goals, assists or both, each with his stored goals in the "torsch"
// archive (match/torszenen), and the stepping through a scorer's goals that
// chooses the one to replay.

#include <cstdint>

#include "match/torszenen.h"
#include "world/weltdaten.h"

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

// Builds the list for the league with the flags above: the players by their
// sum, highest first (an equal sum keeps the club and squad order), each
// with his stored goals in "torsch" and the first of them.
void Make_Torjaegerliste(int liga, int flags);
// Builds the list for the current manager's league from the panel's option
// buttons (selected = nonzero): [0] goals, [1] assists, [2] goals and
// assists, [4] only human managers' clubs ([3] the whole league). Returns the
// scroll limit, the entry count - 4 and at least 0.
int Init_Torjaegerliste(const uint8_t knoepfe[5]);
// Steps through the stored goals of the scorer in the row, starting with the
// one after the goal the row shows and asking the manager about each ("Nein"
// the next one, after the last the first again); returns the answer that
// ended the choice (0 when the scorer has no stored goal). The row's entry
// then holds the chosen scene.
int Choose_Torszene(int zeile);
