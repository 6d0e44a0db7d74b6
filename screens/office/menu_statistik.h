#pragma once
// The Statistik menu: the state its panels share (the cache of the last
// composed panel background, the text mask the rows are printed into, which
// panel the cache holds, the row colours) and the set-up of the high-score
// page. Every panel is 440 wide and stands at (100, 60); the list panels'
// scroll bars all lie at (545, 155), 20 x 176.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"
#include "ui/fbutton.h"
#include "ui/textbutton.h"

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
// A composed background (br x ho) into the cache for the panel.
void Store_Statistik_Panel(Bild* panel, int br, int ho, int nummer);
void Statistik_Maske_Leeren(int ho);
void Statistik_Maske_Auflegen(Bild* panel, int ho);
// The texts of a panel: `drucken` prints them into the cleared text mask,
// which is then laid onto the panel (its 0 pixels left out), so that the row
// highlight can later stamp around them. Without a mask they go straight
// onto the panel.
template <typename F>
void Statistik_Texte_Auflegen(Bild* panel, int ho, F drucken)
{
    if (!Statistik_Maske) {
        drucken(panel);
        return;
    }
    Statistik_Maske_Leeren(ho);
    drucken(Statistik_Maske);
    Statistik_Maske_Auflegen(panel, ho);
}
// While a panel is shown whose scroll bar reports through the default
// callback: the callback becomes the panel's; the one before is kept (once)
// and put back by Free_Statistik_Seite.
void Set_Statistik_Rueckruf(Regler_Callback rueckruf);

// The page set-ups: the background onto the work picture, the bar with the
// page's button lit (when given), the page's buttons and the club name, all
// onto the screen; then the page's list and its panel (rolled in).
// Page 3 the high-score list, 4 the scorers, 5 fair play, 6 the Erfolge chart
// with the lines of the last shown season, 7 the statistics of the selected
// sub-page.
void Show_Statistik_Highscore(Bild* arbeit, Bild* hintergrund, FButton* leiste = nullptr);
void Show_Statistik_Torschuetzen(Bild* arbeit, Bild* hintergrund, FButton* leiste = nullptr);
void Show_Statistik_Fairplay(Bild* arbeit, Bild* hintergrund, FButton* leiste = nullptr);
void Show_Statistik_Erfolge(Bild* arbeit, Bild* hintergrund, FButton* leiste = nullptr);
void Show_Statistik_Liste(Bild* arbeit, Bild* hintergrund, FButton* leiste = nullptr);
// One pass of the shown page's own controls. A replay of a goal scene makes
// the office's work picture anew: `arbeit` follows it.
void Handle_Statistik_Seite(Bild*& arbeit);
void Handle_Statistik_Seite();
// Releases what the shown page holds (scroll bars, the info lines) and puts
// the saved scroll callback back.
void Free_Statistik_Seite();
// Clears the selected flag of the first n buttons.
void Clear_Statistik_Auswahl(TextButton* knoepfe, int n);

// The sub-pages of page 7, exactly one selected ("Ewige Tabelle" at first);
// kept for the program run, for all managers.
enum Statistik_Unterseite : int {
    UNTERSEITE_MOEGLICHKEITEN,
    UNTERSEITE_TRANSFERS,
    UNTERSEITE_KURVEN,
    UNTERSEITE_EWIGE,
    UNTERSEITE_WM,
    UNTERSEITE_FINANZEN,
    UNTERSEITE_REKORDE,
    UNTERSEITE_SIEGER,
    UNTERSEITE_MINUTEN,
    STATISTIK_UNTERSEITEN
};
extern TextButton Statistik_Unterseiten[STATISTIK_UNTERSEITEN];
int Get_Statistik_Unterseite();
// A click on sub-page button b: a new choice is selected alone and its bit
// goes into the manager's Moeglichkeiten_Modus; then the sub-page's panel.
void Handle_Statistik_Unterseite(Bild* arbeit, int b);

// `Moeglichkeiten_Modus`: per manager slot the option of the reachable-places
// sub-page as one bit (0 counts as bit 0); kept in the saved game as 8 bytes.
constexpr int MOEGLICHKEITEN_BYTES = 8;
extern uint16_t Moeglichkeiten_Modus[4];
void Moeglichkeiten_Schreiben(uint8_t* bytes);
void Moeglichkeiten_Lesen(const uint8_t* bytes);

// Tests: everything back to its load state.
void Menu_Statistik_Reset();

// ---- The menu's frame ----

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Statistik_FButtons[FBUTTON_LEISTE];

// Runs the menu on the work picture with the given bar until it is left: its
// bar button 8, the right mouse button, the end of the turn time or a jump
// elsewhere (the navigation code then stays for the main menu; a jump to the
// page shown is taken in place).
void Menu_Statistik(Bild* arbeit, int, FButton* leiste);
// Tests: bar and page back to their start.
void Menu_Statistik_Leiste_Reset();
