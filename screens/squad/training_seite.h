#pragma once
// The training page of the Setup menu (page 5): the group panel ("Team": the
// load of each position group and the emphasis on each training attribute)
// and the player panel ("Spieler": a load and a special programme per
// player), chosen by a radio pair, and the four "Auto" toggles that let the
// club business fill parts of the plan (`Set_Trainingsplan_Automatik`).
//
// What the plan does to the players belongs to business/training; this page
// only edits its inputs: `Manager_Satz::Trainingsplan`, the training byte of
// each `Kaderplatz` and the training automation byte of `Formation_Wahl`.

#include <cstdint>

#include "gfx/regler.h"
#include "ui/textbutton.h"

struct Bild;

// `Training_Buttons`: "Team", "Spieler" (a radio pair: which panel is shown),
// then the toggles "Auto Typ", "Auto Art", "Auto Inten", "Auto Sonder", which
// mirror bits 0-3 of the training automation byte.
constexpr int TRAINING_KNOEPFE = 6;
enum : int { TK_TEAM, TK_SPIELER, TK_AUTO_TYP, TK_AUTO_ART, TK_AUTO_INTEN, TK_AUTO_SONDER };
extern TextButton Training_Buttons[TRAINING_KNOEPFE];

// The screen copy of the plan: per squad place the programme (0 none, else
// attribute + 1) and load 1..3, the four group loads and the nine emphases.
struct Training_Werte_Satz {
    uint8_t programm[24];
    uint8_t last[24];
    uint8_t gruppe[4];
    uint8_t schwerpunkt[9];
};
extern Training_Werte_Satz Training_Werte;

// The first visible row of the player list and its scroll bar.
extern int32_t Training_Oben;
extern Regler Training_Regler;

// The sum of (value - 2) over n values, 0 when negative: above 0 the lit
// level buttons take their warning form.
int Calc_Trainingssumme(const uint8_t* werte, int n);

// Writes the four toggles into bits 0-3 of the automation byte (bits 6-7
// kept, 4-5 cleared).
void Store_Training_Optionen(TextButton* knoepfe);
// Lets the club business fill the plan, reloads the screen copy and sets the
// toggles from the automation byte; with neu_zeichnen the buttons are drawn.
void Load_Training_Optionen(TextButton* knoepfe, int neu_zeichnen);
// The screen copy from the manager's plan and his squad places.
void Load_Training_Werte();

// ---- The group panel ------------------------------------------------------------
void Get_Tabelle_Training_Team(Bild* arbeit, Bild* hintergrund);
void Draw_Training_Team();
void Draw_Training_Skills();
// The panel's fields take the presses made since it was shown, each where it
// was made, once; the field under the pointer glows.
// 10 x group + level of the load button the next left press was made on, else
// -1.
int Hit_Training_Team(int* gruppe, int* stufe);
// 10 x attribute + level of the marker the next left press was made on, else -1.
int Hit_Training_Skill(int* attribut, int* stufe);
// An unlit marker: the 12 x 12 background at (x, y) mixed faintly with the
// marker (normal or warning form).
void Draw_Training_Hintergrund(Bild* bild, int x, int y, int warnung);
// Frees every picture of the page and the scroll bar.
void Training_DeInit();

// ---- The player panel -----------------------------------------------------------
void Get_Tabelle_Training_Spieler(Bild* arbeit, Bild* hintergrund);
// The visible rows into the list picture (panel coordinates, rows from y) and
// the row ids of the list.
void Draw_Training_Liste(Bild* liste, Bild* puffer, int y);
void Draw_Training_Spieler(int zeile, int y);
// One row's programme and load markers anew on the screen and the work picture.
void Draw_Training_Zeile(int eintrag, int zeile);
void Callback_Training_Scroll();
// The row whose name the next left press was made on, else -1.
int Hit_Training_Spieler();
int Hit_Training_Programm(int* zeile, int* programm, int* frei);
int Hit_Training_Intensitaet(int* zeile, int* last);
// The visible rows of the list (at most 5).
int Training_Zeilen();

// ---- The page ---------------------------------------------------------------------
// The page's set-up after the menu frame is drawn: toggles, buttons, panel.
void Show_Setup_Training(Bild* arbeit);
// One pass of the page inside the Setup loop.
void Training_Seite_Pass(Bild* arbeit);

// Tests: buttons and state back to their program start.
void Training_Reset();
