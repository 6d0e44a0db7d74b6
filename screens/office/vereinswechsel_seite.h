#pragma once
// The offer page of the change of club: the crests of the clubs that offer the
// manager a job (world/vereinswahl), information on the chosen one in four
// views (its league outlook, its squad against his, its money, its ground),
// the information line and the change button. A dismissed manager stays on
// the page until he has taken an offer; the options menu shows the same page
// in its own pictures.

#include <cstdint>

#include "gfx/bild.h"
#include "screens/club/stadion_bild.h"
#include "ui/textbutton.h"

constexpr int WECHSEL_PANEL_X = 100, WECHSEL_PANEL_Y = 60;
constexpr int WECHSEL_PANEL_BR = 440, WECHSEL_PANEL_HO = 320;
// The crest row: 56 x 56 crests 58 apart, centred on the panel, at y 80 of
// the screen.
constexpr int WECHSEL_WAPPEN_Y = 80, WECHSEL_WAPPEN_SEITE = 56, WECHSEL_WAPPEN_ABSTAND = 58;
// The information line: a 440 x 12 strip at (100, 380), its text from x 3.
constexpr int WECHSEL_INFO_X = 100, WECHSEL_INFO_Y = 380, WECHSEL_INFO_BR = 440, WECHSEL_INFO_HO = 12;
constexpr int WECHSEL_INFO_TEXT_X = 3;
// The change button, with the chosen club's crest in its middle; entering it
// brightens the crest in WECHSEL_KNOPF_STUFEN steps.
constexpr int WECHSEL_KNOPF_X = 175, WECHSEL_KNOPF_Y = 420, WECHSEL_KNOPF_BR = 290, WECHSEL_KNOPF_HO = 56;
constexpr int WECHSEL_KNOPF_STUFEN = 12;
constexpr int WECHSEL_KNOPF_HELLER = 5;  // per cent brighter per step
// The views and their buttons (radio buttons: table, squad, money, ground).
enum : int { ANSICHT_TABELLE, ANSICHT_MANNSCHAFT, ANSICHT_FINANZEN, ANSICHT_STADION, WECHSEL_ANSICHTEN };
extern int Vereinswechsel_Ansicht;
extern TextButton Vereinswechsel_Knoepfe[WECHSEL_ANSICHTEN];

// View 0: one bar per place of the offered club's league, the best place the
// tallest on the right, standing on y 278; a cap from "statis.all" on every
// bar and the small crest over the projected place. Bar colours for places
// above the projected one, the projected one and those below (and all of
// them while there is no projection yet).
constexpr int TREPPE_PLAETZE = 18, TREPPE_SCHRITT = 23, TREPPE_BR = 21, TREPPE_STUFE = 10, TREPPE_BODEN = 278;
constexpr int TREPPE_KAPPE_X = 618, TREPPE_KAPPE_Y = 72, TREPPE_KAPPE_BR = 22, TREPPE_KAPPE_HO = 10;
constexpr uint16_t TREPPE_FARBE_DARUEBER = 0x4419;  // blue
constexpr uint16_t TREPPE_FARBE_PLATZ = 0x3DEA;     // green
constexpr uint16_t TREPPE_FARBE_DARUNTER = 0x8C72;  // grey
// View 1: bar size 3, the manager's club in bar colour 2 at x 110 i + 20, the
// offered club in colour 0 in front at 110 i + 15, rising from y 220.
constexpr int ANALYSE_Y = 220, ANALYSE_TEXT_Y = 254;
// View 3: the ground composed at (40, 90) of a 440 wide picture deep enough
// for the whole stadium, scaled as 440 x 280 would be to 380 x 200 (so to
// 380 x 213), onto the panel at (20, 60).
constexpr int STADION_BILD_X = 40, STADION_BILD_Y = 90;
constexpr int STADION_BILD_BR = 440, STADION_BILD_HO = STADION_BILD_Y + STADION_PANEL_BILD_HO;
constexpr int STADION_BR = 380, STADION_HO = (200 * STADION_BILD_HO + 279) / 280;

// View 0 on the panel picture for the club projected to place 0..17 (-1:
// no projection yet, no crest).
void Draw_Vereins_Treppe(Bild* bild, int verein, int platz);
// The screen x of crest i of a row of n.
int Wechsel_Wappen_X(int i, int anzahl);

// Draws the page for the chosen offer into the work picture and the screen
// (the panel shown with the panel effect), the change button and the
// information line. The background is the page's clean picture, whose
// panel area the panel is laid over; the page keeps both pictures for its
// later redraws.
void Get_Tabelle_VereinsWechsel(Bild* arbeit, Bild* hintergrund);
// One pass over the crests: over another crest than the chosen one the page
// shows that club as a preview, leaving it the chosen one again. A left
// click returns the crest's offer, else -1.
int Hit_Interessierte_Vereine();
// One pass over the change button (brightens its crest on entering, draws it
// plain again on leaving): 1 for a left click on it, else -1.
int Hit_Wechsel_Button();
// The change button with the offer's crest, brightened by step 0..12.
void Draw_Wechsel_Button(int angebot, int hover);
// The marked-up text on the information line, into the work picture and,
// when asked, onto the screen.
void Draw_Info_Zeile(const char* text, int screen);
// One pass over the view buttons: a new view is taken and the page redrawn;
// 1 when the view changed.
int Handle_Vereinswechsel_Ansicht();

// The dismissed manager's page: the office background, the page, and its loop
// until he has taken an offer. Without a screen the offers are taken as the
// questions are answered (at most 100 tries); so is a run with the
// auto-click, which takes the chosen offer. 1 when his club changed.
int Show_Vereinswechsel_Entlassung();

// Tests: the page's state back to its start.
void Vereinswechsel_Seite_Reset();
