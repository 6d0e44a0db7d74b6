#pragma once
// The Statistik menu: the state its panels share (the cache of the last
// composed panel background, the text mask the rows are printed into, which
// panel the cache holds, the row colours) and the set-up of the high-score
// page. Every panel is 440 wide and stands at (100, 60); the list panels'
// scroll bars all lie at (545, 155), 20 x 176.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"

constexpr int STATISTIK_PANEL_X = 100, STATISTIK_PANEL_Y = 60;
constexpr int STATISTIK_PANEL_BR = 440, STATISTIK_PANEL_HO = 360;
constexpr int STATISTIK_REGLER_X = 545, STATISTIK_REGLER_Y = 155;
constexpr int STATISTIK_REGLER_BR = 20, STATISTIK_REGLER_HO = 176;
constexpr int STATISTIK_ZEILEN_FARBEN = 20;
// The colours of the panels: UI colours of `Farb_Tabelle`.
constexpr int STATISTIK_FARBE_ZELLE = 41, STATISTIK_FARBE_ZELLE_2 = 42, STATISTIK_FARBE_BAND = 43;
constexpr uint16_t STATISTIK_TEXTFARBE = 0x0821;

// The panels that keep their composed background in the cache.
enum Statistik_Panel : int {
    PANEL_FAIRPLAY,
    PANEL_EWIGE,
    PANEL_HIGHSCORE,
    PANEL_TRANSFER,
    PANEL_SIEGER,
    PANEL_TORSCHUETZEN,
    PANEL_WM,
    PANEL_ERFOLGE,
    STATISTIK_PANELE
};

// Allocated while the menu is open (null otherwise, or when memory ran short:
// the panels then skip their cache).
extern Bild* Statistik_Cache;
extern Bild* Statistik_Maske;
// Set for the panel whose background the cache holds.
extern uint8_t Statistik_Komponiert[STATISTIK_PANELE];
// The "@C" colour table of the header lines and the rows' highlight colours.
extern uint32_t Zeilen_Farben[STATISTIK_ZEILEN_FARBEN];
// `Statistik_Seite`: the page shown (3 to 7).
extern int32_t Statistik_Seite;

// A list's scroll bar at (545, 155), 20 x 176, the vertical ball over `max`
// + 1 positions, with the list's redraw as its callback; the old one freed.
void Set_Listen_Regler(Regler* r, int max, Regler_Callback rueckruf);

// Allocates the cache and the mask (440 x 360, the screen's depth).
void Open_Statistik_Panele();
// Frees them and forgets every composed panel.
void Close_Statistik_Panele();
// The panel's background is in the cache now; no other panel may trust it.
void Set_Statistik_Komponiert(int panel);
// Every row colour := UI colour 41.
void Fill_Zeilen_Farben();
// The scroll-bar strip of the background copied to the screen, so that no
// stale scroll bar stays visible.
void Copy_Statistik_Regler_Streifen(Bild* hintergrund);
// Composes a panel background: fills the cells (x, y, w, h, colour) of
// `felder` into a cleared picture, blends it over the background's panel
// area (mode 2, level 11) and stores it in the cache for the panel. The
// caller registers the bands for the roll-in. Returns the new picture, or
// null without memory.
struct Statistik_Feld {
    int x, y, w, h;
    uint16_t farbe;
};
Bild* Compose_Statistik_Panel(Bild* hintergrund, int br, int ho, const Statistik_Feld* felder, int anzahl,
                              int panel);
// The same composition for any panel of the standard look without the cache:
// the cells blended over the background's area at (x, y) (the background may
// be the screen), at the given mixing level.
Bild* Compose_Panel(Bild* hintergrund, int x, int y, int br, int ho, const Statistik_Feld* felder, int anzahl,
                    int stufe = 11);
// A new copy of the cached background (br x ho), or null.
Bild* Copy_Statistik_Cache(int br, int ho);

// Page 3: copies the background to the work picture and the screen, prepares
// the high-score list and shows its panel (rolled in).
void Show_Statistik_Highscore(Bild* arbeit, Bild* hintergrund);
// Page 6: the background to the work picture and the screen, the Erfolge
// chart panel and the lines of the last shown season.
void Show_Statistik_Erfolge(Bild* arbeit, Bild* hintergrund);
// One pass of the shown page's own controls.
void Handle_Statistik_Seite();
// Releases what the shown page holds.
void Free_Statistik_Seite();

// Tests: everything back to its load state.
void Menu_Statistik_Reset();

// ---- The menu's frame ----
// Least form until its pages are built: the frame with its bar.

#include "ui/fbutton.h"

struct Bild;

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Statistik_FButtons[FBUTTON_LEISTE];

// Runs the menu on the work picture with the given bar until it is left.
void Menu_Statistik(Bild* arbeit, int, FButton* leiste);
// Tests: bar and page back to their start.
void Menu_Statistik_Leiste_Reset();
