#pragma once
// The rating of one player for a set of abilities, as the scene pitch, the
// chance model, the choice of shooters and the team strength use it.

#include <cstdint>

// Mask bits of Calc_Spieler_Staerke.
constexpr int SS_FAEHIGKEIT_B = 0x0001;  // the skill in word A bits 14-20
constexpr int SS_FAEHIGKEIT_A = 0x0002;  // the skill in word A bits 7-13
constexpr int SS_FORM = 0x0004;          // form bonus (with a skill only)
constexpr int SS_ABWEHR = 0x0008;        // the lower the position, the more
constexpr int SS_ANGRIFF = 0x0010;       // the higher the position, the more
// bits 5-11: the seven two-bit special skills of word C
constexpr int SS_TORE = 0x1000;          // the season's goals
constexpr int SS_FEST = 0x4000;          // factor 105 outright, and the position terms for anyone
// The column of a caller without a place on the pitch: no position terms.
constexpr int SS_KEINE_SPALTE = 255;

// The effective rating of a player (4095 rates 0) for the abilities of the
// mask, times `skala` / 100 of the weights. The factor holds caps, form, the
// club's mood, the pairing's weather and temperature (as the match state
// publishes them) and, above finance level 3 for human clubs, how far the
// player stands from his preferred place: `spalte` and `zeile` are a line-up
// cell (columns 0..30, rows 0..8) or a scene cell + 30.
int Calc_Spieler_Staerke(int spieler, int maske, int skala, int verein, int spalte, int zeile);

// What the rating takes from the player, his club and the match state,
// whatever the mask: a caller that rates one player for several masks (the
// team strength's six weight sets) reads it once.
struct Spieler_Staerke_Basis {
    bool gueltig = false;
    uint32_t a = 0, b = 0, c = 0;  // the player's words A, B and C
    int skill_a = 0, skill_b = 0, pos = 0;
    int form = 0;       // the form bonus a mask with a skill and SS_FORM adds
    int faktor = 100;   // the factor of a mask with a skill, without the form bonus
    bool mensch = false;  // the club is a human manager's
};
Spieler_Staerke_Basis Get_Spieler_Staerke_Basis(int spieler, int verein);
// The rating from a read basis: the same value as Calc_Spieler_Staerke.
int Calc_Spieler_Staerke(const Spieler_Staerke_Basis& basis, int maske, int skala, int spalte, int zeile);
