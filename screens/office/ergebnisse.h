#pragma once
// The results page of the Saison menu (page 3, "Liga@spiele"): ten pairings
// of a league at a time with their results, the dates of postponed games,
// first-leg results, places and strengths, or for today's matches referee,
// weather and temperature. It shows one matchday, all games of one club or
// the postponed games, finds the matchday on which one club hosts another,
// and predicts open results ("Computertip").

#include <cstdint>
#include <string>

#include "gfx/bild.h"

struct TextButton;
struct Liga_Auswahl_Satz;
struct Spielrunde;

// The results buttons (`Ergebnis_Knoepfe`), by index.
enum : int {
    EK_PAARUNGEN = 0,
    EK_SPIELE_VON = 1,
    EK_COMPUTERTIP = 2,
    EK_SUCHEN = 3,
    EK_NACHHOLSPIELE = 4,
    EK_DATEN_A = 5,
    EK_DATEN_B = 6,
    ERGEBNIS_KNOEPFE = 7,
};

constexpr int ERGEBNIS_ZEILEN = 10;

struct Ergebnis_Zeile {
    uint16_t heim = 0xFFFF, gast = 0xFFFF;
    uint8_t ergebnis = 0xCC;
    uint8_t spieltag = 0;  // 0-based
    uint8_t paarung = 0;   // index within its matchday
};

// `Ergebnis_Zustand`: the page's state for the whole run (not saved).
struct Ergebnis_Zustand_Satz {
    uint8_t liga = 0;
    uint8_t letzte_liga = 255;  // a change of league resets the page
    int16_t spieltag = 0;       // the matchday shown, 0-based
    uint8_t spieltag_modus = 0, verein_modus = 0, such_modus = 0, nachhol_modus = 0;
    uint8_t prognose = 0;
    uint8_t daten = 0;  // 0 "Daten A", 1 "Daten B"
    int16_t verein1 = -1, verein2 = -1, verein_kopie = -1;
    uint8_t schritt = 0;  // the pick step of the search
    int16_t ende = 0;     // the rows counted
    int16_t start = 0;    // the first row shown
    Ergebnis_Zeile zeilen[ERGEBNIS_ZEILEN];
    uint8_t rueckrunde = 0;  // the matchday shown lies in the second half
    uint8_t versatz = 0;     // rounds per season x second half / 2
    const Spielrunde* heute = nullptr;  // today's record of the pairings shown
    int16_t regler_wert = 0;            // the slider's last value
};
extern Ergebnis_Zustand_Satz Ergebnis_Zustand;

// Opening the page: clubs, pick step and league forgotten, so that it opens
// on the matchday after the last one played; then Set_Ergebnisse_Optionen.
void Init_Ergebnisse_Optionen(const TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl);
// The buttons and the selector into the modes, then the list. 0 when a
// forecast was asked for a matchday already played (none is made), else 1.
int Set_Ergebnisse_Optionen(const TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl);
// The rows for the modes as they are; the slider follows the matchday.
void Calc_Ergebnis_Liste();
// The number of rows shown.
int Get_Ergebnisse_Rest();
// Direction 1 back, 2 forward: the matchday, or ten rows of a list (a list
// wraps round at either end).
void Handle_Ergebnisse_Blaettern(int richtung);
// A click on row x 2 + side (0 home, 1 away).
void Handle_Ergebnis_Klick(int zeile_seite);
// The matchday slider below the buttons. Show_Spieltag_Regler draws it anew
// on the screen as it is now (the page set-up calls it once the page stands);
// Handle_Spieltag_Regler follows a drag and returns 1 when another matchday
// was chosen; Free_Spieltag_Regler frees its pictures.
void Show_Spieltag_Regler();
int Handle_Spieltag_Regler();
void Free_Spieltag_Regler();
// The headline and the rows into the text panel of Tabelle_Zustand from y
// on, the weather symbols cut from `wetter` (null: none); printed as well
// while printing is on.
void Draw_Ergebnis_Liste(Bild* panel, int y, Bild* wetter);
// The texts of row i as the list draws them: line 1 the names and the
// result or date (A), line 2 the side texts and the extra text (B: a first
// leg, a club's matchday); the x of A and B lie `breite` and
// `zusatz_breite` left of 392. With `heute` the row is one of today's
// pairings under "Daten B": the home side text is its referee. False for a
// row that is not shown.
struct Ergebnis_Zeilen_Text {
    std::string name[2], seite[2], a, b;
    int breite = 0, zusatz_breite = 0;
    uint32_t farbe[2] = {};
    bool heute = false;
};
bool Make_Ergebnis_Zeile(int i, Ergebnis_Zeilen_Text& t);
// The x of a text of the result column: x, or further left so that it ends
// by ERGEBNIS_RECHTS in the panel's font.
constexpr int ERGEBNIS_RECHTS = 436;
int Ergebnis_X(int x, const std::string& text);
// The match day's preset of the selector for league 0-8 (the buttons are
// not used): its set and league, the arrows shown, no round dots.
void Init_Ergebnisse_Liga(TextButton* knoepfe, int liga);

// Tests: the state back to its start.
void Ergebnisse_Reset();
