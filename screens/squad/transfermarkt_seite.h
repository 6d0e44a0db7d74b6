#pragma once
// Page 0 "Transfer" of the Spieler menu: the own squad ("Aufstellung") beside
// the market players that pass the manager's transfer filter
// ("Transfermarkt"). Own players are marked to offer them, market players to
// bid for them; a click without the mark mode opens the player card; the
// button "Abwerben" tries to poach a player from another club.

#include <cstdint>

#include "ui/fbutton.h"

struct Bild;

constexpr int TRANSFER_KADER_ZEILEN = 5;   // own rows visible
constexpr int TRANSFER_LISTE_ZEILEN = 4;   // candidate rows visible
constexpr int TRANSFER_KADER_MAX = 24;     // own rows that can be marked
constexpr int TRANSFER_LISTE_MAX = 40;     // the public market places
constexpr int ABWERBE_ZIELE = 5;

// `Transfer_Liste`: the market places of the candidates, sorted, with their
// sort keys (position group x 1024 + 512 - strength) and their count.
extern uint16_t Transfer_Liste[TRANSFER_LISTE_MAX];
extern uint32_t Transfer_Schluessel[TRANSFER_LISTE_MAX];
extern int32_t Transfer_Anzahl;
// `Kader_Anzahl`: the rows of the own list, the club's squad players but at
// least 5.
extern int32_t Kader_Anzahl;
// The marks: per own row and per market place.
extern int32_t Transfer_Markiert_Kader[TRANSFER_KADER_MAX];
extern int32_t Transfer_Markiert_Markt[TRANSFER_LISTE_MAX];
// The first visible row of the own list [0] and of the candidates [1], and
// the last position of each list's slider.
extern int32_t Transfer_Erste_Zeile[2];
extern int32_t Transfer_Letzte_Zeile[2];
// `Karten_Spieler`, `Karten_Platz`: the player (0xFFF none) and the squad
// place last shown on a player card; poaching takes its target from them.
extern int32_t Karten_Spieler;
extern int32_t Karten_Platz;

// The page's set-up; the bar is remembered when one is passed.
void Init_Transfermarkt(Bild* arbeit, FButton* leiste);
// Gives back the player icons and frees the sliders, the money band and the
// photo strips.
void DeInit_Transfermarkt();
// Both lists anew, all marks cleared.
void Build_Transfer_Liste();
// The panel: mode bit 0 the own half, bit 1 the candidates, bit 2 the
// candidates' photos made anew; 3 the full draw with the fade.
void Get_Tabelle_Transfermarkt(Bild* arbeit, Bild* hintergrund, int modus);
// Hover of the lists: the visible row under the pointer while the left button
// is down, else -1.
int Hit_Transfer_Kader(Bild* arbeit);
int Hit_Transfer_Liste(Bild* arbeit);
// The money line: side 0 the balance, side 1 the asking fee of the place.
void Draw_Transfer_Geldzeile(int seite, int platz);
// Flips the mark of a visible row: side 0 own list, 1 candidates.
void Toggle_Transfer_Markierung(int zeile, int seite);
// Opens the player card of a visible row.
void Show_Transfer_Spielerinfo(int zeile, int seite);
void Callback_Transfer_Scroll_Kader();
void Callback_Transfer_Scroll_Liste();
// The two list sliders onto the work picture, and one pass of their handling.
void Create_Transfer_Scroller(Bild* arbeit);
void Handle_Transfer_Scroller();
// The button "Abwerben". 1 when an offer screen was opened (the panel is to
// be drawn anew), else 0.
int Abwerben_Spieler();

// The line below a player's name in the lists: position at `links`, age
// right-aligned at `rechts`, then skills and form from `werte`, at y; the
// auction screen shows its player with it too.
void Draw_Transfer_Werte(Bild* p, int spieler, int links, int rechts, int werte, int y);

// Tests: lists, marks, pictures forgotten, back to the start.
void Transfermarkt_Seite_Reset();
