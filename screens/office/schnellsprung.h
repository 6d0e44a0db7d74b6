#pragma once
// Quick jumps: one page of a submenu opened from a place that is not the
// main menu (the running match day, a draw's display, a booking on a Saison
// page, the pools evaluation, the monthly contracts, the new-game screen).
// The submenu runs in its own loop under a reduced bar that offers only that
// page and "Weiter"; the lamps and the F-key bar stay dead meanwhile (the
// modal flag of Menu_Zustand). Where the caller's screen must survive, the
// jump parks the work picture in "rasen.tmp" and the screen in "call.tmp"
// (temporary directory) and puts them back afterwards.

#include <cstdint>

#include "ui/fbutton.h"

struct Bild;
struct Wettbewerb_Runde;

// The reduced bar of the jumps, in the standard slots.
extern FButton Call_FButtons[FBUTTON_LEISTE];

// The common frame of a jump, step by step. Call_Anfang writes the
// protocol line and, with `sichern`, parks the work picture in "rasen.tmp"
// (only when it exists) and the screen in "call.tmp"; 1 when the submenu may
// run (both office pictures exist, or `immer`). An unattended run opens the
// page as well: its menu's script leaves it by "Weiter". *park tells Call_Ende
// what to put back.
struct Call_Park {
    int sichern = 0;
    int rasen = 0;  // "rasen.tmp" was written
    bool zurueck = true;  // the screen and the work picture go back at the end
};
int Call_Anfang(const char* name, int sichern, bool immer, Call_Park* park);
// The reduced bar: every slot emptied, the page's slot with its label
// (selected or not), slot 8 "Weiter".
void Call_Leiste(int knopf, const char* text, bool gewaehlt);
// Puts back what Call_Anfang parked.
void Call_Ende(const Call_Park& park);

// Saison page 1, the competition view, for the stage: from a break of a cup
// match (save 0; the live minute of Tabelle_Optionen says which break) or
// from a draw's display (save 1, minute 0). The match day and the draw put
// it up by themselves (a press made before it stood a quarter of a second
// is held back), where the cards of the match-day options leave the break's
// page lit; the live display's button or key opens it (von_selbst false) at
// once, whatever the cards say.
void Call_UebrigeSpiele(Wettbewerb_Runde* runde, int sichern, bool von_selbst = true);
// Saison page 3 (kind 0, results), 6 (kind 1, strengths) or 7 (any other
// kind, the table).
void Call_LigaStaerkenTabelle(int sichern, int art);
// Set by tests to stand in for the manager browsing the tables: called with
// the kind instead of opening the pages; null: the pages open.
extern void (*Call_LigaStaerkenTabelle_Beobachter)(int art);
// Termine page 7 with a booking preset: kind 1 with the own club and a
// friendly's opponent, kind 3 (a camp's range) with the own club twice. What
// was chosen stays in Buchung_Tag (kind 1) and Lager_Beginn / Lager_Ende
// (kind 3), -1 when nothing was.
void Call_Kalender(int art, int verein_a, int verein_b);
// Spieler page 1, the search.
void Call_Suchen();
// Setup page 4 with the day's pool results beside the tips, after a win.
void Call_TOTO(int sichern);
// The options menu's load page from the new-game screen: 1 when a game was
// loaded.
int Call_Laden(int, int sichern);
// The new-game set-up of one more manager around the running game: 1 when
// a game was loaded (the driver never loads for a joining manager).
int Call_Laden_Neustart(int, int sichern);
// Setup page 7 (the line-up) during a live match, every change a
// substitution; the background and work picture are parked in "gr11.tmp"
// and "gr22.tmp" around it.
void Call_Aufstellung(int sichern);

// Called by every Call_Aufstellung with its argument (tests watch the jump
// with it); null: nobody watches.
extern void (*Call_Aufstellung_Beobachter)(int sichern);
