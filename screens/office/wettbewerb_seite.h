#pragma once
// The competition view: Saison page 1 ("Übrige@Spiele"), page 2 of a national
// coach and the draw display show the cups, the European cups, the
// tournaments, their qualifiers and the friendlies one stage at a time. A
// knock-out round is a list of ties (first legs, extra-time and shoot-out
// marks, the winner lit), eight ties a page chosen by the round dots; a
// group shows the pairings of one round and its table. One button per
// competition of the season, the page arrows step the rounds, the stage map
// (one cell per stage or group) picks the stage.

#include <cstdint>
#include <string>

#include "gfx/bild.h"

struct TextButton;
struct Liga_Auswahl_Satz;
struct Wettbewerb_Runde;

// `Wettbewerb_Ansicht`: the view's state for the whole run (not saved).
struct Wettbewerb_Ansicht_Satz {
    int32_t ohne_knoepfe = 0;          // set by the draw display: no competition buttons
    Wettbewerb_Runde* stufe = nullptr;  // the stage shown
    uint8_t seite = 0;                 // the first team slot of the ties shown: 16 x the lit dot
    uint8_t anderes_spiel = 0;         // the first legs of a two-legged round are shown too
    uint8_t runde = 0;                 // the round of the stage shown, 0-based
    uint8_t teams = 0;                 // the stage's teams / 2^round
    uint8_t index = 0;                 // the stage's place among its competition's stages and groups
    uint8_t wettbewerb = 0;            // the competition shown
    std::string titel, datum;          // the headline
};
extern Wettbewerb_Ansicht_Satz Wettbewerb_Ansicht;

// `Runden_Gitter`: the stage map, a row per stage of the competition's
// chain, a cell per group: 0 none, 1 a stage or group, 2 the one shown.
constexpr int GITTER_REIHEN = 4, GITTER_SPALTEN = 6;
using Gitter = uint8_t[GITTER_REIHEN][GITTER_SPALTEN];
extern Gitter Runden_Gitter;

// The competition buttons in use (of Wettbewerb_Knoepfe).
extern int Wettbewerb_Knoepfe_Anzahl;

// Opens the view: the season's list into the buttons, the competition of
// the selected button, its stage (the first record at the very first
// opening), the round, map and headline.
void Init_Wettbewerb_Ansicht(Gitter gitter, TextButton* knoepfe, Liga_Auswahl_Satz& auswahl);
// Copies the season's competition list up to its end (liste may be null);
// the number of entries.
int Get_Wettbewerbe_Aktiv(uint8_t* liste);
// Takes over a change of competition, stage, round or dot.
void Handle_Wettbewerb_Auswahl(Gitter gitter, TextButton* knoepfe, Liga_Auswahl_Satz& auswahl);
// The first stage of the competition shown that still has rounds to play.
void Find_Erste_Offene_Runde();
// Round, map, headline and first-leg flag of the stage shown.
void Show_Wettbewerb_Runde(Gitter gitter, Liga_Auswahl_Satz& auswahl);
// Makes the index-th stage or group of the competition the one shown.
void Set_Wettbewerb_Runde(int index);
// 1 back, 2 forward, wrapping round the stage's rounds; the first page.
void Handle_Runde_Blaettern(int richtung);
// Headline and subheadline of the stage and round shown.
void Draw_Wettbewerb_Titel();
// 1 when the pairings of the round shown are known, else 0.
int Check_Runde_Fertig();
// The pairing rows of the panel and the group-table lines (0 for a
// knock-out round or a group of two).
int Get_Paarungen_Anzahl();
int Get_Paarungen_Zusatz();
// The rows into the text panel of Tabelle_Zustand: the pairings from y, the
// group table from y_tabelle; the row-id list names the clubs, two a row.
// Printed as well while printing is on.
void Draw_Paarungen_Liste(int y, int y_tabelle);
// One tie of the knock-out page shown: each side's club (0xFFF not yet
// decided, then without side text and crest), name, league mark, strength
// text and colour; the result of the leg played last with its end mark (the
// friendlies: the day of the game), the first leg's result (the goals of the
// club named first), the winner over both legs (0 first, 1 second, 2 none).
struct Paarung_Seite {
    uint16_t verein = 0xFFF;
    std::string name, marke, text;
    uint32_t farbe = 0x0821;
    bool bekannt = false;
};
struct Ko_Zeile_Text {
    Paarung_Seite seite[2];
    std::string ergebnis, hin;
    int breite = 0;  // the result stands this far left of 392
    int sieger = 2;
};
// False beyond the ties of the page.
bool Make_Ko_Zeile(int t, Ko_Zeile_Text& k);
// Appends " nV" or " nE" for a result word after extra time or penalties.
void Add_Ergebnis_Zusatz(std::string& text, uint16_t wort);
// The round dots and arrows into the selector state, and the stage map.
void Make_Runden_Gitter(Gitter gitter, Liga_Auswahl_Satz& auswahl);
void Make_Runden_Gitter_Auswahl();
// The arrows, the round dots and the stage map on the picture (and the
// screen for the arrows), or all on the screen.
void Draw_Runden_Punkte(Bild* bild);
void Draw_Runden_Punkte_Screen();
// The stage map at (456, 388) of the picture, over the background kept
// under it; Draw_Runden_Baum draws it into a 108 x 64 picture.
void Show_Runden_Baum(Bild* bild);
void Draw_Runden_Baum(Bild* bild);
// One poll of the arrows (1 back, 2 forward) and the dots (3 a dot was
// chosen); -1 nothing.
int Handle_Runden_Punkte(Bild* bild);
// The map cell under the pressed pointer, else -1 and -1.
void Handle_Runden_Baum(int* spalte, int* reihe);

// The quick jump to the view: the stage (and its place in its competition)
// becomes the one shown, and its competition's button the selected one.
void Set_Wettbewerb_Stufe(Wettbewerb_Runde* stufe);

// Tests: the view back to its start.
void Wettbewerb_Ansicht_Reset();
