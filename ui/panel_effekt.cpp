/*
 * Puts a finished panel on the screen and into the page's target picture. SchowTabelle lets
 * Get_Panel_Modus settle the mode and then calls Direkt, Blenden or Rollen. The roll-in depends on
 * shared state that the page prepares first: the band list and Effekt_Seitenflag. Blenden and
 * Rollen fall back to Direkt when they lack a target or what they need.
 */
#include "ui/panel_effekt.h"

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/primitive.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "system/einstellungen.h"
#include "ui/bildschirm.h"
#include "system/schirm_bilder.h"
#include "system/start.h"

Effekt_Rechteck_Satz Effekt_Rechteck[EFFEKT_RECHTECKE];
int32_t Effekt_Rechteck_Anzahl = 0;
uint8_t Effekt_Seitenflag = 0;

namespace {

constexpr int SCHRITTE = 10;  // a band's wipe runs from step 10 to step 0
// Must not exceed SCHRITTE + 1: a band draws for 11 ticks, and Rollen stops at the first tick on
// which nothing was drawn, so a longer gap would end it before the next band starts.
constexpr int VERZOEGERUNG = 2;  // band i starts at tick 2i

// Slot i belongs to band i of the list; null where the band was skipped or memory ran out.
Bild* streifen[EFFEKT_RECHTECKE] = {};

void Direkt(Bild* panel, Bild* ziel, int x, int y)
{
    const int w = panel->Map->Br, h = panel->Map->Ho;
    Blit_Bild(panel, 0, 0, w, h, &Screen_Bild, x, y);
    if (ziel) Blit_Bild(panel, 0, 0, w, h, ziel, x, y);
}

// Mixes the panel over the target at levels 0, 4, 8, 12 and 16. The target stays unchanged until
// the last step, so it can serve as the background of each mix.
void Blenden(Bild* panel, Bild* ziel, int x, int y)
{
    const int w = panel->Map->Br, h = panel->Map->Ho;
    Bild* misch = ziel ? Alloc_Bild(w, h, panel->Map->Tiefe) : nullptr;
    if (!misch) {
        Direkt(panel, ziel, x, y);
        return;
    }
    // the left button held, or a left press made meanwhile (let go again
    // between two steps), shows the panel at once; the press stays the
    // player's click on whatever lies under it
    Maus_Klicks klicks;
    klicks.Start();
    for (int stufe = 0; stufe <= 16; stufe += 4) {
        // Raising the level to 16 makes this the last step, as the next one would be 20.
        if (klicks.Links(nullptr, nullptr) || Get_Maus_Gehalten() == 1) stufe = 16;
        Blit_Bild(ziel, x, y, w, h, misch, 0, 0);
        Blend_Bild(misch, panel, misch, x, y, BLEND_MISCHEN, stufe);
        Blit_Bild(misch, 0, 0, w, h, &Screen_Bild, x, y);
    }
    Blit_Bild(misch, 0, 0, w, h, ziel, x, y);
    Free_Bild(misch);
}

// Rolls the bands in over one another in time. With three bands the starts are ticks 0, 2 and 4,
// the last band draws its step 0 at tick 14, and tick 15 draws nothing and ends the loop.
void Rollen(Bild* panel, Bild* ziel, int x, int y)
{
    const int n = Effekt_Rechteck_Anzahl;
    // An empty band list gives 999999 on the left and 0 on the right, so the test below sends it
    // to Direkt.
    const int links = Get_Effekt_Links(Effekt_Rechteck, n), oben = Get_Effekt_Oben(Effekt_Rechteck, n);
    const int rechts = Get_Effekt_Rechts(Effekt_Rechteck, n), unten = Get_Effekt_Unten(Effekt_Rechteck, n);
    // the wipes draw over the target: without one the panel is shown plainly
    if (!ziel || links > Screen_Breite || oben > Screen_Hoehe || rechts <= 0 || unten <= 0 ||
        !Save_Effekt_Streifen(panel, Effekt_Rechteck, n)) {
        Direkt(panel, ziel, x, y);
        return;
    }
    int art[EFFEKT_RECHTECKE], schritt[EFFEKT_RECHTECKE], start[EFFEKT_RECHTECKE];
    for (int i = 0; i < n; i++) {
        // Neighbouring bands use different wipes, 3 for even and 2 for odd indexes.
        art[i] = i % 2 == 0 ? 3 : 2;
        schritt[i] = SCHRITTE;
        start[i] = VERZOEGERUNG * i;
    }
    const int w = panel->Map->Br, h = panel->Map->Ho;
    // The panel's area goes back to Global_Rasen_Bild first, so the bands come in over that
    // picture and not over the previous page.
    if (Global_Rasen_Bild) {
        Blit_Bild(Global_Rasen_Bild, x, y, w, h, &Screen_Bild, x, y);
        if (Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, x, y, w, h, Arbeits_Bild, x, y);
    }
    for (int t = 0;; t++) {
        bool gezeichnet = false;
        for (int i = 0; i < n; i++) {
            // a band without a picture (skipped, or no memory) still runs its
            // steps, so a later band's turn still comes
            if (t < start[i] || schritt[i] < 0) continue;
            if (streifen[i])
                Wipe_Bild(streifen[i], ziel, art[i], art[i], x + Effekt_Rechteck[i].x, y + Effekt_Rechteck[i].y, 0,
                          schritt[i]);
            schritt[i]--;
            gezeichnet = true;
        }
        Wait_Retrace(1);
        if (!gezeichnet) break;
    }
    // The wipes cover only the bands; this copy brings the gaps between them and the skipped bands
    // into the target as well.
    if (ziel) Blit_Bild(panel, 0, 0, w, h, ziel, x, y);
    Free_Effekt_Streifen();
}

}  // namespace

void Clear_Effekt_Rechtecke() { Effekt_Rechteck_Anzahl = 0; }

void Add_Effekt_Rechteck(int x, int y, int w, int h)
{
    // A band beyond the limit is dropped without notice.
    if (Effekt_Rechteck_Anzahl >= EFFEKT_RECHTECKE) return;
    Effekt_Rechteck[Effekt_Rechteck_Anzahl++] = {x, y, w, h};
}

int Get_Effekt_Links(const Effekt_Rechteck_Satz* b, int n)
{
    int v = 999999;
    for (int i = 0; i < n; i++)
        if (b[i].x >= 0 && b[i].x < v) v = b[i].x;
    return v;
}

int Get_Effekt_Oben(const Effekt_Rechteck_Satz* b, int n)
{
    int v = 999999;
    for (int i = 0; i < n; i++)
        if (b[i].y >= 0 && b[i].y < v) v = b[i].y;
    return v;
}

int Get_Effekt_Rechts(const Effekt_Rechteck_Satz* b, int n)
{
    int v = 0;
    for (int i = 0; i < n; i++)
        if (b[i].x + b[i].w >= 0 && b[i].x + b[i].w > v) v = b[i].x + b[i].w;
    return v;
}

int Get_Effekt_Unten(const Effekt_Rechteck_Satz* b, int n)
{
    int v = 0;
    for (int i = 0; i < n; i++)
        if (b[i].y + b[i].h >= 0 && b[i].y + b[i].h > v) v = b[i].y + b[i].h;
    return v;
}

// Returns 1 even when some bands got no picture; Rollen tests each slot before drawing it. A count
// above the limit returns before the strips kept so far are freed.
int Save_Effekt_Streifen(Bild* panel, const Effekt_Rechteck_Satz* b, int n)
{
    if (n > EFFEKT_RECHTECKE) return 0;
    Free_Effekt_Streifen();
    for (int i = 0; i < n; i++) {
        if (b[i].x < 0 || b[i].w <= 0 || b[i].h <= 0) continue;
        streifen[i] = Alloc_Bild(b[i].w, b[i].h, Ui_Farbtiefe());
        if (streifen[i]) Blit_Bild(panel, b[i].x, b[i].y, b[i].w, b[i].h, streifen[i], 0, 0);
    }
    return 1;
}

void Free_Effekt_Streifen()
{
    for (Bild*& b : streifen) b = Free_Bild(b);
}

// A switch counts as on when it is 0, and a later one overrides an earlier one: with all three at
// 0 the mode goes from blending to rolling and ends as direct. A page that asks for PANEL_DIREKT
// always gets it.
int Get_Panel_Modus(int modus)
{
    if (modus != PANEL_DIREKT) {
        if (Optionen_Schalter[OPTION_TABELLEN_EINBLENDEN] == 0) modus = PANEL_BLENDEN;
        if (Optionen_Schalter[OPTION_TABELLEN_ANIMIEREN] == 0) modus = PANEL_ROLLEN;
        if (Optionen_Schalter[OPTION_SCHNELLE_TABELLEN] == 0) modus = PANEL_DIREKT;
    }
    // Must follow the switches, since they can choose rolling for a page that registered no bands.
    if (modus == PANEL_ROLLEN && !Effekt_Seitenflag) modus = PANEL_DIREKT;
    if (Start_Flags.Modus_486) modus = PANEL_DIREKT;
    return modus;
}

void SchowTabelle(Bild* panel, Bild* ziel, int modus, int x, int y)
{
    if (!panel) return;
    switch (Get_Panel_Modus(modus)) {
    case PANEL_BLENDEN: Blenden(panel, ziel, x, y); break;
    case PANEL_ROLLEN: Rollen(panel, ziel, x, y); break;
    default: Direkt(panel, ziel, x, y); break;
    }
}

void Panel_Effekt_Reset()
{
    Free_Effekt_Streifen();
    Effekt_Rechteck_Anzahl = 0;
    Effekt_Seitenflag = 0;
}
