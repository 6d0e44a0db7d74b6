#pragma once
// The Verein menu: youth teams, club staff, stadium, marketing and the season
// forecast ("Bilanz"). One loop shows the page chosen, polls the icons, the
// page's buttons, the F-keys and the lamps, and handles the marketing page's
// events.

#include <cstdint>

#include "ui/fbutton.h"
#include "ui/textbutton.h"

struct Bild;

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Verein_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (7 at program start); pages 0 to 3
// all open the youth page.
extern int32_t Verein_Seite;

// The pages' text-button groups (screen coordinates).
extern TextButton Nachwuchs_Knoepfe[3];          // "Schüler", "Jugend", "Junioren"
extern TextButton Stadion_Knoepfe[4];            // the stadium tabs
extern TextButton Marketing_Knoepfe[4];          // "Banden", "Trikot", "TV-Rechte", "Investitionen"
extern TextButton Marketing_Aktionen[3];         // "annehmen", "ablehnen", "Folgeverträge"
extern TextButton Marketing_Investieren_Knoepfe[3];
extern TextButton Prognose_Knoepfe[4];           // "Bisher", "Real", "Zukunft", "Vorgabe"

// Runs the menu on the work picture with the given bar until it is left.
void Menu_Verein(Bild* arbeit, int, FButton* leiste);

// The page builders (work picture, icon bar).
void Show_Verein_Nachwuchs(Bild* arbeit, FButton* leiste);
void Show_Verein_Umfeld(Bild* arbeit, FButton* leiste);
void Show_Verein_Stadion(Bild* arbeit, FButton* leiste);
void Show_Verein_Marketing(Bild* arbeit, FButton* leiste);
void Show_Verein_Bilanz(Bild* arbeit, FButton* leiste);
// Releases the pages' pictures and sliders.
void Leave_Verein_Seite();

// The marketing page's events of one pass of the loop (the sub-page buttons,
// accepting an offer, the follow-up view, the strip and the upper areas, the
// investments).
void Handle_Verein_Marketing(Bild* arbeit);
// "annehmen" on the page shown: signs the offer or tells why not.
void Verein_Annehmen(Bild* arbeit);

// Tests: bar, page and buttons back to their start.
void Menu_Verein_Reset();
