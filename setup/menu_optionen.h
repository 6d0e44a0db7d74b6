#pragma once
// The options menu: quitting, saving and loading, the 3-D options, the
// settings, the data editor, the delegation to the assistant, a further
// manager and the change of club. One page at a time stands in the panel at
// (100, 60); the bar of nine icons on the left chooses it. The new-game
// screen's "Laden" runs the same menu in load-only mode.

#include <cstdint>

#include "gfx/bild.h"
#include "ui/fbutton.h"

constexpr int OPTIONEN_PANEL_X = 100, OPTIONEN_PANEL_Y = 60, OPTIONEN_PANEL_BR = 440, OPTIONEN_PANEL_HO = 340;
constexpr int OPTIONEN_TITEL_HO = 16;

enum : int {
    OPT_BEENDEN, OPT_SAVELOAD, OPT_3D, OPT_EINSTELLUNGEN, OPT_EDITOR, OPT_AUTOMATIK, OPT_NEUER_SPIELER,
    OPT_VEREINSWECHSEL, OPT_HAUPTMENU
};

// The menu's bar: tabs 0-7 and 8 "Haupt@Menu".
extern FButton Optionen_FButtons[FBUTTON_LEISTE];
// The tab shown last (1 at program start); the menu reopens on it.
extern int32_t Optionen_Seite;
// Set when the manager confirmed quitting; the main menu then ends the game.
// Every other way out of the menu clears it.
extern int32_t Beenden_Wunsch;
// Load-only mode: the new-game screen's "Laden", before any game runs.
extern int32_t Nur_Laden;
// Set whenever the settings tab was shown; leaving the menu then writes the
// settings pages back into the option grid.
extern int32_t Einstellungen_Offen;

// Runs the menu on Arbeits_Bild with the given bar; gegner and art are the
// day loop's tables of today's opponents and match kinds, which a load or a
// change of club rebuild.
void Menu_Optionen(FButton* leiste, int16_t* gegner, uint8_t* art);

// The layout every options page shares: a 440 x 340 picture of the office
// background at (100, 60), darkened, with its title bar and the title
// (mark-up) written centred. Null without memory.
Bild* Panel_Aufbau(const char* titel);
// Shows a composed panel at (100, 60) (cross-faded, or plainly for a redraw)
// and leaves it in the work picture.
void Panel_Zeigen(Bild* panel, Bild* arbeit, int modus);

// Darkens (x, y, w, h) of a page picture by 40 %: an area switched off.
void Panel_Abdunkeln(Bild* bild, int x, int y, int w, int h);

// The first and last steps of every tab's set-up: the busy pointer, the clean
// background in the work picture, the tab's icon selected and remembered,
// the bar (and on tab 1 the radio pair), the status line, all on the screen;
// then the standard pointer.
void Optionen_Seite_Vorbereiten(Bild* arbeit, FButton* leiste, int tab);
void Optionen_Seite_Fertig();

// The tabs' set-ups.
void Show_Optionen_SaveLoad(Bild* arbeit, FButton* leiste);
void Show_Optionen_Automatik(Bild* arbeit, FButton* leiste);
void Show_Optionen_Neuer_Spieler(Bild* arbeit, FButton* leiste);
void Show_Optionen_Vereinswechsel(Bild* arbeit, FButton* leiste);
// Releases what the open tab holds, in a fixed order, before any page change
// and when the menu is left.
void Leave_Optionen_Seite();
// The page of tab 6: an empty panel.
void Get_Tabelle_NeuerSpieler(Bild* arbeit, Bild* hintergrund);
void Free_Tabelle_NeuerSpieler();

// Tests: bar, tab and flags back to their start.
void Menu_Optionen_Reset();
