#pragma once
// The player card: a modal full-screen view of one player. Page 1 shows his
// personal data, contract and transfer rights, page 2 ("Statistik") up to four
// history curves of his squad place. While manager 0 coaches the national
// team, page 1 also nominates the player or takes him off the squad.
//
// The card is opened with a row of the list it was clicked in: a squad place
// (the table screens, the market, the offer screen), or a row of the team
// window's list (`Spielerinfo_Quelle`).

#include <cstdint>

#include "gfx/bild.h"
#include "screens/squad/teaminfo.h"

struct Kaderplatz;

// Where the row of the next card comes from; the card sets it back to
// SPIELERINFO_PLATZ when it ends.
enum : int32_t { SPIELERINFO_PLATZ = 0, SPIELERINFO_DATEN = 1 };
extern int32_t Spielerinfo_Quelle;

// Runs the card for the row; with `sichern` the work picture is kept in
// "rasen.tmp" and read back at the end. 1 when a nomination was changed.
int Show_Spieler_Info(int sichern, int zeile);
// Page 1 and page 2.
void Draw_Spieler_Karte(int zeile);
void Draw_Spieler_Statistik(int zeile);

// `Spieler_Kurven`: value, strength, form and their sum, as points 0..170
// scaled for drawing, with the scale they were drawn against.
constexpr int SPIELER_KURVEN = 4;
constexpr int KURVE_PUNKTE = 12;
struct Spieler_Kurve {
    int32_t anzahl = 0;
    int32_t punkt[KURVE_PUNKTE] = {};
    int32_t oben = 0, unten = 0;
};
extern Spieler_Kurve Spieler_Kurven[SPIELER_KURVEN];
// Fills Spieler_Kurven from the histories of the row's squad place (absolute
// scale, or relative 0..100).
void Calc_Spieler_Kurven(int zeile, int absolut);
// One curve of n values; `mindestens` is the least top of the absolute scale.
void Calc_Spieler_Kurve(const int32_t* werte, int n, int absolut, int32_t mindestens, Spieler_Kurve& kurve);
// Draws a curve of at least two points as a line of 2 x 2 dots: the dots drawn.
int Draw_Spieler_Kurve(Bild* bild, const Spieler_Kurve& kurve, uint16_t farbe);

// The national coach's button: takes the player of the squad place off the
// national squad, or nominates him (at most 23 players, only of the home
// country) and lines the squad up anew. 1 when the squad changed.
int Nominiere_Spieler(int platz);

// The full-screen views' test of the memory: 1 when 2,048,000 bytes can be
// had (they are given back at once).
int Spinfo_Speicher_Frei();
// The background of a full-screen view into the work picture: the picture
// file, or, with memory short, the translucent plate of the kind over the
// screen shown.
void Spinfo_Hintergrund(const char* name, int platte);
// The club's crest left and right at the top and the name centred between
// them in the large font.
void Spinfo_Kopf(Bild* bild, int verein, const char* name);

// Tests: the card's state back to the start.
void Spielerinfo_Reset();
