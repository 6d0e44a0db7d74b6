#pragma once
// The data editor, tab 4 of the options menu: the frame around its pages.
// Entering the tab reads "W5D.MAN" into the copy (setup/editor_daten.h); a bar
// of six page buttons below the panel chooses the page; leaving the tab asks
// "Änderungen speichern?" and writes the file or puts the replaced player
// photos and crests back. The hot-spot family here serves every page.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"
#include "ui/fbutton.h"
#include "ui/textbutton.h"

// The page buttons, in bar order.
enum : int { EDITOR_VEREIN, EDITOR_ZUSATZTEAMS, EDITOR_ALLGEMEIN, EDITOR_SCHIRIS, EDITOR_ZUSATZSPIELER, EDITOR_SUCHEN,
             EDITOR_SEITEN };
// The sub-pages of "Zusatzteams".
enum : int { EDITOR_DEUTSCHLAND, EDITOR_EUROPA, EDITOR_WM, EDITOR_UNTERSEITEN };
// The sliders.
enum : int { REGLER_ZUSATZTEAMS, REGLER_SCHIRIS, REGLER_ZUSATZ_LINKS, REGLER_ZUSATZ_RECHTS, REGLER_VEREIN,
             REGLER_ALLGEMEIN_LINKS, REGLER_ALLGEMEIN_RECHTS, EDITOR_REGLER };

// The editor's screen state; clubs, leagues and the sub-page survive visits.
struct Editor_Zustand_Satz {
    int32_t lteam = 0, rteam = 1;           // the clubs of page "Allgemein"
    int32_t liga_links = 0, liga_rechts = 0;  // their leagues as chosen on "Verein"
    uint16_t erster_links = 0, erster_rechts = 0;  // their first squad places
    int32_t scroll_links = 0, scroll_rechts = 0;
    int32_t scroll_vereine = 0, scroll_schiris = 0;
    int32_t verein_liga = 0;   // league listed on page "Verein"
    int32_t unterseite = 0;    // of "Zusatzteams"
    uint8_t refresh_allgemein = 0, redraw_zusatzteams = 0;
    uint8_t erledigt = 0;      // the exit question is answered for this visit
    uint8_t offen = 0;         // the copy is read and the tab runs
};
extern Editor_Zustand_Satz Editor_Zustand;

extern TextButton Editor_Seiten_Knoepfe[EDITOR_SEITEN];
extern TextButton Editor_Unterseiten_Knoepfe[EDITOR_UNTERSEITEN];
extern Regler Editor_Regler[EDITOR_REGLER];

// The tab: entering (reads the copy; a missing or damaged file leaves the
// editor closed with a notice and the world untouched), one pass of the
// options menu's loop, leaving (the save question when the tab is 4).
void Init_Editor(Bild* arbeit, FButton* leiste);
void Handle_Editor();
void DeInit_Editor();

// The current page (a page button, never "Suchen").
int Editor_Seite();

// Hover and click test of one rectangle of the screen: state 1 hovered, -1
// not, 0 untested. 1 while the left button (picture variant: also the right)
// is down inside, else -1.
int Hit_Editor_Knopf(int32_t* zustand, int x, int y, int w, int h, int farbe);
int Hit_Editor_Knopf_Bild(int32_t* zustand, int x, int y, int w, int h, int farbe);
int Hit_Editor_Knopf_Rahmen(int32_t* zustand, int x, int y, int w, int h, int rand_x, int rand_y, int farbe);

// The hot-spot grids of the pages; -1 when nothing is clicked.
int Hit_Editor_Knoepfe_A();        // "Allgemein": 0-9, 12-43
int Hit_Editor_Knoepfe_B();        // "Zusatzspieler": 1-60
int Hit_Editor_Seite(int modus);   // "Zusatzteams" 1-3: 1-9, 10-18, 20-28, 30-38
int Hit_Editor_Liste();            // "Verein": 1-12, 13-21, 30-41, 50-61
// The clicks of page "Schiris": a name row 0-19, 255 after a referee's value
// changed under the left button (the lines between icons belong to none), -1.
int Handle_Editor_Schiri();

// Player photos: "%04d.pcx" of the photo directory and its backup "%04d.sav".
// Backup_Bild copies the photo (a player without one leaves no backup, and an
// old one is removed); Restore_Bild puts the backup back (through a temporary
// file). 1 on success. The pages back up a photo once per visit.
int Backup_Bild(int spieler);
int Restore_Bild(int spieler);

// Tests: the state back to its load values, pictures and sliders freed.
void Editor_Reset();
