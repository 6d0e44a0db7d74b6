#pragma once
// Team strength of a match side, and the strength of one player.
//
// Least form until the club business is built.

#include <cstdint>

struct Bild;

// The strength 0-110 of a club for one weight set; for the cup clubs (168 and
// above, not 357) an estimate from their strength byte. Least form: 0.
int Calc_Mannschaftsstaerke(int verein, int gewichte);

// A player's strength from his first attribute word: both skills times
// (94 + part of his form) / 100; a non-zero mode halves it into 0..99.
int32_t Calc_Spielerstaerke(uint32_t wort_a, int modus);
// The squad analysis of a club: the average strength (mode 1) of its players
// per position group (goal, defence, midfield, attack) into werte[0..3] and
// of the whole squad into werte[4]; 0 for a group without players. Least
// form: the values only (a picture, its place and the scale are for the
// squad screens' drawing of the analysis and are not used yet).
void Calc_Kader_Analyse(Bild* bild, int x, int y, int verein, int modus, int32_t* werte, int, int skala);
// The row of the status pictures for a player: from his second attribute
// word, the squad entry, the top five bits of his first word and the flag;
// -1..8, of which only 0..7 are drawn.
int8_t Get_Spieler_Status_Icon(uint32_t wort_b, uint16_t kader_eintrag, int status, int8_t flag);
