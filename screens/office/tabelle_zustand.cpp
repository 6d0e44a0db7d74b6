/*
 * Runs the controls around the league tables: the league selector, the two page arrows and the
 * highlight of the row under the pointer. Sprites, saved backgrounds and hover marks live in
 * Tabelle_Zustand, while Liga_Auswahl holds the choice itself. Pictures are loaded first, then a
 * Draw function paints them and starts the click watcher that the matching Handle function reads.
 * The Handle functions are meant to be called again and again; they return -1 while nothing was
 * chosen. A hover can hold such a call for a while, because Platte_Zeigen loops until the pointer
 * leaves or a button is pressed.
 */
#include "screens/office/tabelle_zustand.h"

#include <algorithm>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/office/saison_tabellen.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/liga_auswahl.h"

Tabelle_Zustand_Satz Tabelle_Zustand;

namespace {

// A cut from a picture file: (x0, y0) is the corner for variant 0, (x1, y1) the one for other
// variants, and both share the size w x h.
struct Sprite {
    const char* datei;
    int x0, y0, x1, y1, w, h;
};
// The index is the `art` given to Get_Tabelle_Sprite, whose range check must follow when entries
// are added. Where both corners are equal, as in the first two entries, the variant makes no
// difference.
constexpr Sprite SPRITES[10] = {
    {"saison.all", 0, 0, 0, 0, 64, 80},        {"saison.all", 64, 0, 64, 0, 64, 80},
    {"saison.all", 208, 0, 128, 0, 80, 80},    {"saison.all", 432, 0, 368, 0, 64, 80},
    {"saison.all", 496, 0, 496, 0, 64, 80},    {"saison.all", 560, 0, 560, 0, 64, 80},
    {"buttons.all", 520, 72, 504, 0, 40, 56},  {"buttons.all", 480, 72, 448, 0, 40, 56},
    {"saison.all", 0, 80, 0, 98, 96, 18},      {"saison.all", 402, 84, 498, 84, 16, 16},
};
// The large arrows (variant 1) are 56 x 72.
constexpr int PFEIL_GROSS_BR = 56, PFEIL_GROSS_HO = 72;

struct Rechteck {
    int x, y, w, h;
};
// The league tabs relative to the selector's corner, in league order.
constexpr Rechteck INLAND_TABS[5] = {{28, 0, 22, 20}, {30, 20, 22, 20}, {0, 40, 34, 21}, {40, 40, 40, 21}, {30, 60, 28, 20}};
// The tabs stand 20 pixels apart but are 16 high, so the 4 pixels between two of them hit nothing.
constexpr Rechteck AUSLAND_TABS[4] = {{21, 4, 22, 16}, {21, 24, 22, 16}, {21, 44, 22, 16}, {21, 64, 22, 16}};
// SCHALTER_X is a screen position, whereas Draw_Liga_Auswahl puts the switch 80 pixels right of
// the selector's corner; when the selector moves, both have to agree.
constexpr int SCHALTER_X = 472, SCHALTER_BR = 64, SCHALTER_HO = 80;
constexpr int TAB_FELD_BR = 79;

// Left and top edges belong to the rectangle, right and bottom ones do not: x 472 with width 64
// covers 472 to 535. A width or height of 0 contains no point.
bool In(int mx, int my, int x, int y, int w, int h) { return mx >= x && my >= y && mx < x + w && my < y + h; }

// the league choice's and the arrows' clicks
Maus_Klicks auswahl_klicks, pfeil_klicks;

// Does nothing without a source or a screen, so callers may pass a null picture.
void Auf_Screen(Bild* quelle, int sx, int sy, int w, int h, int zx, int zy)
{
    if (!quelle || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(quelle, sx, sy, w, h, &Screen_Bild, zx, zy);
    Show_Pointer();
}

// The selector over the saved background in a scratch copy, put on the
// picture and the screen.
void Auswahl_Neu(Bild* bild)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    if (!z.auswahl_grund) return;
    Bild* kopie = Alloc_Bild(AUSWAHL_BR, AUSWAHL_HO, z.auswahl_grund->Map->Tiefe);
    if (!kopie) return;
    // Starting from the saved background matters because the selector is drawn with masked copies;
    // over the old selector, the previously chosen tab would show through.
    Blit_Bild(z.auswahl_grund, 0, 0, AUSWAHL_BR, AUSWAHL_HO, kopie, 0, 0);
    Draw_Liga_Auswahl(kopie, 0, 0);
    if (bild) Blit_Bild(kopie, 0, 0, AUSWAHL_BR, AUSWAHL_HO, bild, AUSWAHL_X, AUSWAHL_Y);
    Auf_Screen(kopie, 0, 0, AUSWAHL_BR, AUSWAHL_HO, AUSWAHL_X, AUSWAHL_Y);
    Free_Bild(kopie);
}

// The row highlight: the row's band stamped in its colour through the text
// panel, or the row restored from the picture.
void Zeile_Stempeln(int x, int y, int w, int h, uint32_t farbe)
{
    // The stamp goes to the screen alone. The page's picture keeps the plain row, which
    // Zeile_Zurueck copies back later.
    if (!Screen_Da() || !Tabelle_Zustand.text_panel) return;
    Hide_Pointer();
    Farbschluessel_Stempel(&Screen_Bild, Tabelle_Zustand.text_panel, x, y, w, h, uint16_t(farbe));
    Show_Pointer();
}

void Zeile_Zurueck(Bild* bild, int x, int y, int w, int h) { Auf_Screen(bild, x, y, w, h, x, y); }

uint32_t Zeilenfarbe(int zeile)
{
    return zeile >= 0 && zeile < TABELLE_ZEILEN_MAX ? Tabelle_Zeilenfarben[zeile] : 0;
}

}  // namespace

// The plate covers (px, py, pw, ph), while (x, y, w, h) is the area the pointer must stay in. With
// a positive teil_br only that strip of the plate is shown and put back. The result is true only
// for a press of button 1 inside the area; leaving it, another button or a failed allocation gives
// false.
bool Platte_Zeigen(int typ, int px, int py, int pw, int ph, int x, int y, int w, int h, int teil_x, int teil_br)
{
    if (!Screen_Da()) return false;
    if (teil_br <= 0) {
        teil_x = 0;
        teil_br = pw;
    }
    Maus_Klicks klicks;
    klicks.Start();
    Maus_Klick k;
    bool gedrueckt = false;
    Bild* alt = Alloc_Bild(pw, ph, Screen_Bild.Map->Tiefe);
    Bild* glanz = Alloc_Bild(pw, ph, Screen_Bild.Map->Tiefe);
    if (alt && glanz) {
        Hide_Pointer();
        // The pointer is hidden first so that it does not get into `alt`, which is put back on the
        // screen at the end.
        Blit_Bild(&Screen_Bild, px, py, pw, ph, alt, 0, 0);
        Blit_Bild(alt, 0, 0, pw, ph, glanz, 0, 0);
        Alpha_Platte(typ, glanz, glanz);
        Blit_Bild(glanz, teil_x, 0, teil_br, ph, &Screen_Bild, px + teil_x, py);
        Show_Pointer();
        // the plate stays while the hand does and no press came
        while (!gedrueckt && In(Get_Maus_X(), Get_Maus_Y(), x, y, w, h)) {
            // The caller's loop stands still meanwhile, so input has to be polled here.
            Eingabe_Abfragen();
            Wait_Retrace(1);
            gedrueckt = klicks.Naechster(&k);
        }
        Hide_Pointer();
        Blit_Bild(alt, teil_x, 0, teil_br, ph, &Screen_Bild, px + teil_x, py);
        Show_Pointer();
    }
    Free_Bild(alt);
    Free_Bild(glanz);
    // judged where the press was made: the hand may have gone on with it
    return gedrueckt && k.Taste == 1 && In(k.X, k.Y, x, y, w, h);
}

// The caller owns the picture returned; it is null for an unknown `art` or when loading fails. Art
// 8 in variant 1, for example, is cut at (0, 98) with 96 x 18 pixels. The larger arrow size
// applies only to variant 1 of the two arrows.
Bild* Get_Tabelle_Sprite(int art, int variante)
{
    if (art < 0 || art > 9) return nullptr;
    const Sprite& s = SPRITES[art];
    const bool gross = variante == 1 && (art == SPRITE_PFEIL_RECHTS || art == SPRITE_PFEIL_LINKS);
    Bild* b = Load_All_Cut(Make_Path(s.datei, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), variante ? s.x1 : s.x0,
                           variante ? s.y1 : s.y0, gross ? PFEIL_GROSS_BR : s.w, gross ? PFEIL_GROSS_HO : s.h);
    if (b) Bild_Transparent(b);
    return b;
}

// All or nothing: if one picture is missing, the rest are freed and 0 is returned.
int Load_Liga_Auswahl(Bild* hintergrund)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    Free_Liga_Auswahl();
    // Draw_Liga_Auswahl relies on this order of slots: 0 and 1 the switch, 2 and 3 the home tabs,
    // 4 and 5 the tabs abroad, 6 and 7 the shadows.
    constexpr int ARTEN[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {5, 0}};
    bool gut = true;
    // The load stands left of `&& gut`, so every slot is filled anew even after an earlier one
    // failed.
    for (int i = 0; i < 8; i++) gut = (z.auswahl[i] = Get_Tabelle_Sprite(ARTEN[i][0], ARTEN[i][1])) && gut;
    z.auswahl_grund = Alloc_Bild(AUSWAHL_BR, AUSWAHL_HO, Ui_Farbtiefe());
    if (!gut || !z.auswahl_grund) {
        Free_Liga_Auswahl();
        return 0;
    }
    // `hintergrund` must not show a selector yet, or Auswahl_Neu would bring the old one back
    // under each new one.
    if (hintergrund) Blit_Bild(hintergrund, AUSWAHL_X, AUSWAHL_Y, AUSWAHL_BR, AUSWAHL_HO, z.auswahl_grund, 0, 0);
    z.hover_auswahl = -1;
    return 1;
}

// Load_Liga_Auswahl calls this first, so loading twice does not leak the earlier set.
void Free_Liga_Auswahl()
{
    for (Bild*& b : Tabelle_Zustand.auswahl) b = Free_Bild(b);
    Tabelle_Zustand.auswahl_grund = Free_Bild(Tabelle_Zustand.auswahl_grund);
}

// No failure is reported here: an arrow that did not load stays null and Draw_Seiten_Pfeile leaves
// it out.
void Load_Tabelle_Pfeile(Bild* hintergrund)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    Free_Tabelle_Pfeile();
    z.pfeil_rechts = Get_Tabelle_Sprite(SPRITE_PFEIL_RECHTS, 0);
    z.pfeil_links = Get_Tabelle_Sprite(SPRITE_PFEIL_LINKS, 0);
    for (int v = 0; v < 2; v++) {
        z.punkte[v] = Get_Tabelle_Sprite(SPRITE_PUNKTE, v);
        z.zelle[v] = Get_Tabelle_Sprite(SPRITE_ZELLE, v);
    }
    z.punkte_grund = Alloc_Bild(PUNKTE_BR, PUNKTE_HO, Ui_Farbtiefe());
    z.karte_grund = Alloc_Bild(KARTE_BR, KARTE_HO, Ui_Farbtiefe());
    if (hintergrund && z.punkte_grund)
        Blit_Bild(hintergrund, PUNKTE_X, PUNKTE_Y, PUNKTE_BR, PUNKTE_HO, z.punkte_grund, 0, 0);
    if (hintergrund && z.karte_grund)
        Blit_Bild(hintergrund, KARTE_X, KARTE_Y, KARTE_BR, KARTE_HO, z.karte_grund, 0, 0);
    z.hover_pfeile = -1;
}

void Free_Tabelle_Pfeile()
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    z.pfeil_rechts = Free_Bild(z.pfeil_rechts);
    z.pfeil_links = Free_Bild(z.pfeil_links);
    for (int v = 0; v < 2; v++) {
        z.punkte[v] = Free_Bild(z.punkte[v]);
        z.zelle[v] = Free_Bild(z.zelle[v]);
    }
    z.punkte_grund = Free_Bild(z.punkte_grund);
    z.karte_grund = Free_Bild(z.karte_grund);
}

// Painted from bottom to top: all tabs, the chosen tab, the switch's shadow, the switch. Besides
// drawing, it restarts the selector's click watcher.
void Draw_Liga_Auswahl(Bild* bild, int x, int y)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    if (!bild) return;
    auswahl_klicks.Start();
    const bool ausland = Liga_Auswahl.Ausland != 0;
    Bild* ganz = z.auswahl[ausland ? 5 : 3];
    Bild* tabs = z.auswahl[ausland ? 4 : 2];
    if (ganz) Blit_Masked(ganz, 0, 0, ganz->Map->Br, ganz->Map->Ho, bild, x, y, 0);
    // The clamp keeps an out-of-range league from reading past the tab tables.
    const Rechteck r = ausland ? AUSLAND_TABS[std::clamp<int>(Liga_Auswahl.Ausland_Liga, 0, 3)]
                               : INLAND_TABS[std::clamp<int>(Liga_Auswahl.Inland_Liga, 0, 4)];
    // The chosen tab is cut from the second picture at the place it has in the first. Home league
    // 3 takes the 40 x 21 pixels at (40, 40).
    if (tabs) Blit_Masked(tabs, r.x, r.y, r.w, r.h, bild, x + r.x, y + r.y, 0);
    // the switch's shadow falls on what lies under it
    if (Bild* schatten = z.auswahl[ausland ? 6 : 7]) {
        Bild* flaeche = Alloc_Bild(SCHALTER_BR, SCHALTER_HO, bild->Map->Tiefe);
        // A shadow of another size is left out, since the blend works on an area of exactly the
        // switch's size.
        if (flaeche && schatten->Map->Br == SCHALTER_BR && schatten->Map->Ho == SCHALTER_HO) {
            // The shadow lies 6 pixels right of and 6 below the switch, which is drawn afterwards
            // and covers most of it.
            Blit_Bild(bild, x + 86, y + 6, SCHALTER_BR, SCHALTER_HO, flaeche, 0, 0);
            Blend_Bild(flaeche, schatten, flaeche, 0, 0, BLEND_MASKE, 6);
            Blit_Bild(flaeche, 0, 0, SCHALTER_BR, SCHALTER_HO, bild, x + 86, y + 6);
        }
        Free_Bild(flaeche);
    }
    if (Bild* schalter = z.auswahl[ausland ? 0 : 1])
        Blit_Masked(schalter, 0, 0, SCHALTER_BR, SCHALTER_HO, bild, x + 80, y, 0);
}

// Returns 1 when the switch was flipped, 2 when a tab was chosen and -1 otherwise. A press already
// made goes first; only without one is the hover looked at, and a press during the hover plate
// counts as well.
int Handle_Liga_Auswahl(Bild* bild)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    const bool ausland = Liga_Auswahl.Ausland != 0;
    const Rechteck* tabs = ausland ? AUSLAND_TABS : INLAND_TABS;
    const int n = ausland ? 4 : 5;
    // at a point: 0 the switch, 1 + i tab i, -1 nothing
    const auto feld_bei = [&](int px, int py) {
        if (In(px, py, SCHALTER_X, AUSWAHL_Y, SCHALTER_BR, SCHALTER_HO)) return 0;
        for (int i = 0; i < n && In(px, py, AUSWAHL_X, AUSWAHL_Y, TAB_FELD_BR, 80); i++)
            if (In(px, py, AUSWAHL_X + tabs[i].x, AUSWAHL_Y + tabs[i].y, tabs[i].w, tabs[i].h)) return 1 + i;
        return -1;
    };
    // the field the press was made on: the hand may have gone on since
    int kx = 0, ky = 0;
    int feld = auswahl_klicks.Links(&kx, &ky) ? feld_bei(kx, ky) : -1;
    if (feld < 0) {
        const int mx = Get_Maus_X(), my = Get_Maus_Y();
        const int unter = feld_bei(mx, my);
        // hover_auswahl is 0 on the switch, 1 on a tab and -1 elsewhere, so the plate appears once
        // on entering and not on every call. Going from one tab straight to another, or through
        // the gap between them, does not show it again.
        if (unter == 0 && z.hover_auswahl != 0) {
            if (Platte_Zeigen(ausland ? 1 : 0, 464, 380, 80, 96, SCHALTER_X, AUSWAHL_Y, SCHALTER_BR, SCHALTER_HO))
                feld = 0;
            z.hover_auswahl = 0;
        } else if (unter > 0 && z.hover_auswahl != 1) {
            const Rechteck& r = tabs[unter - 1];
            // The plate begins 4 pixels left of and above the tab: the 22 x 20 tab at (28, 0) gets
            // a 26 x 24 plate at (24, -4), relative to the selector.
            if (Platte_Zeigen(ausland ? 3 : 2, AUSWAHL_X + r.x - 4, AUSWAHL_Y + r.y - 4, r.w + 4, r.h + 4, AUSWAHL_X + r.x,
                              AUSWAHL_Y + r.y, r.w, r.h))
                feld = unter;
            z.hover_auswahl = 1;
        } else if (unter < 0 && !In(mx, my, AUSWAHL_X, AUSWAHL_Y, TAB_FELD_BR, 80)) {
            z.hover_auswahl = -1;
        }
    }
    if (feld < 0) return -1;
    if (feld == 0) {
        // Only 0 and 1 are flipped; another value stays as it is. The home league and the one
        // abroad are kept apart, so flipping back finds the earlier choice.
        if (Liga_Auswahl.Ausland == 0 || Liga_Auswahl.Ausland == 1) Liga_Auswahl.Ausland ^= 1;
    } else {
        (ausland ? Liga_Auswahl.Ausland_Liga : Liga_Auswahl.Inland_Liga) = feld - 1;
    }
    Auswahl_Neu(bild);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    return feld == 0 ? 1 : 2;
}

// The background is laid down even when the arrows are off, which is how arrows drawn earlier
// disappear.
void Draw_Seiten_Pfeile(Bild* bild)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    pfeil_klicks.Start();
    const int xs[2] = {PFEIL_LINKS_X, PFEIL_RECHTS_X};
    Bild* pfeile[2] = {z.pfeil_links, z.pfeil_rechts};
    for (int i = 0; i < 2; i++) {
        if (bild && Global_Rasen_Bild)
            Blit_Bild(Global_Rasen_Bild, xs[i], PFEIL_Y, PFEIL_BR, PFEIL_HO, bild, xs[i], PFEIL_Y);
        if (Liga_Auswahl.Pfeile == 1 && pfeile[i] && bild)
            Blit_Masked(pfeile[i], 0, 0, PFEIL_BR, PFEIL_HO, bild, xs[i], PFEIL_Y, 0);
        Auf_Screen(bild, xs[i], PFEIL_Y, PFEIL_BR, PFEIL_HO, xs[i], PFEIL_Y);
    }
}

// Returns 1 for the left arrow, 2 for the right one and -1 for none, also while the arrows are
// switched off.
int Handle_Seiten_Pfeile(Bild*)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    if (Liga_Auswahl.Pfeile != 1) return -1;
    const int xs[2] = {PFEIL_LINKS_X, PFEIL_RECHTS_X};
    const auto pfeil_bei = [&](int px, int py) {
        for (int i = 0; i < 2; i++)
            if (In(px, py, xs[i], PFEIL_Y, PFEIL_BR, PFEIL_HO)) return i;
        return -1;
    };
    // the arrow the press was made on: the hand may have gone on since
    int kx = 0, ky = 0;
    int pfeil = pfeil_klicks.Links(&kx, &ky) ? pfeil_bei(kx, ky) : -1;
    if (pfeil < 0) {
        const int unter = pfeil_bei(Get_Maus_X(), Get_Maus_Y());
        if (unter < 0) {
            z.hover_pfeile = -1;
            return -1;
        }
        // One mark serves both arrows: 0 means the plate was already shown, and it is cleared when
        // the pointer is on neither.
        if (z.hover_pfeile != 0) {
            if (Platte_Zeigen(unter == 0 ? 5 : 4, xs[unter] - 8, PFEIL_Y - 8, 56, 72, xs[unter], PFEIL_Y, PFEIL_BR,
                              PFEIL_HO))
                pfeil = unter;
            z.hover_pfeile = 0;
        }
        if (pfeil < 0) return -1;
    }
    // The empty area at (-1, -1) contains no pointer, so the pressed plate is drawn and put back
    // without waiting, and the result is not needed.
    Platte_Zeigen(pfeil == 0 ? 7 : 6, xs[pfeil] - 8, PFEIL_Y - 8, 56, 72, -1, -1, 0, 0);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    z.hover_pfeile = -1;
    return pfeil + 1;
}

// Sets the flag alone; the arrows appear with the next Draw_Seiten_Pfeile.
void Set_Seiten_Pfeile_An() { Liga_Auswahl.Pfeile = 1; }

namespace {

// The table's row at a point of the pointer's position, -1 none.
int Zeile_Bei(int mx, int my)
{
    const Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    const int oben = SAISON_PANEL_Y + 18 + z.y0;
    // Points above the first row must be sorted out before the division, which rounds towards zero
    // and would count them as row 0.
    if (mx < SAISON_PANEL_X || mx >= SAISON_PANEL_X + SAISON_PANEL_BR || my < oben) return -1;
    const int i = (my - oben) / 14;
    // Rows are 14 pixels apart and the last pixel of each hits nothing: an offset of 30 is row 2,
    // an offset of 27 is none.
    return i < z.zeilen && my - oben - 14 * i < 13 ? i : -1;
}

// The pairing's row times two plus its side (0 home, 1 away) at a point of
// the pointer's position, -1 none.
int Paarung_Bei(int mx, int my)
{
    const Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    const int oben = SAISON_PANEL_Y + 18 + z.y0;
    if (mx < SAISON_PANEL_X || mx >= SAISON_PANEL_X + 365 || my < oben) return -1;
    const int i = (my - oben) / 27;
    // Pairings are 27 pixels apart, of which 25 react. An offset of 60 down and 210 across gives
    // row 2, away side, thus 5.
    if (i >= z.zeilen || my - oben - 27 * i >= 25) return -1;
    return 2 * i + (mx - SAISON_PANEL_X >= 204 ? 1 : 0);
}

// the rows' clicks
Maus_Klicks zeilen_klicks;

}  // namespace

// Moves the highlight to the row under the pointer and returns the row clicked, or -1. `bild` has
// to show the table without a highlight, as the old row is restored from it.
int Handle_Tabelle_Zeile(Bild* bild)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    const int mx = Get_Maus_X(), my = Get_Maus_Y();
    const int oben = SAISON_PANEL_Y + 18 + z.y0;
    const int zeile = Zeile_Bei(mx, my);
    // Drawing happens only when the row changes, so a resting pointer causes no repainting.
    if (zeile != z.zeile) {
        Wait_Retrace(1);
        if (z.zeile >= 0) Zeile_Zurueck(bild, SAISON_PANEL_X, oben + 14 * z.zeile, SAISON_PANEL_BR, 14);
        if (zeile >= 0) Zeile_Stempeln(SAISON_PANEL_X, oben + 14 * zeile, SAISON_PANEL_BR, 12, Zeilenfarbe(zeile));
        z.zeile = zeile;
    }
    // the row the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    return zeilen_klicks.Links(&px, &py) ? Zeile_Bei(px, py) : -1;
}

int Handle_Tabelle_Paarung(Bild* bild)
{
    Tabelle_Zustand_Satz& z = Tabelle_Zustand;
    const int mx = Get_Maus_X(), my = Get_Maus_Y();
    const int oben = SAISON_PANEL_Y + 18 + z.y0;
    const int paarung = Paarung_Bei(mx, my);
    // Undoes the packing of Paarung_Bei: 5 becomes row 2, side 1. Off the table the side is 0, the
    // same as after Reset_Tabelle_Hover.
    const int zeile = paarung < 0 ? -1 : paarung / 2, seite = paarung < 0 ? 0 : paarung % 2;
    if (zeile != z.zeile || seite != z.seite) {
        Wait_Retrace(1);
        // The old side decides what is restored, so that exactly the stamped rectangle goes: 174
        // pixels from x 290 or 182 from x 100.
        if (z.zeile >= 0)
            Zeile_Zurueck(bild, z.seite ? 290 : 100, oben + 27 * z.zeile, z.seite ? 174 : 182, 25);
        if (zeile >= 0)
            Zeile_Stempeln(seite ? 290 : 100, oben + 27 * zeile, seite ? 174 : 182, 25, Zeilenfarbe(zeile));
        z.zeile = zeile;
        z.seite = seite;
    }
    // the side the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    return zeilen_klicks.Links(&px, &py) ? Paarung_Bei(px, py) : -1;
}

// Both row handlers share these marks although their row heights differ, so a change between them
// needs this call first. It does not take a highlight off the screen.
void Reset_Tabelle_Hover()
{
    zeilen_klicks.Start();
    Tabelle_Zustand.zeile = -1;
    Tabelle_Zustand.seite = 0;
}

// The panel is allocated once and then reused, emptied to 0 on every call. It stays the property
// of Tabelle_Zustand, so callers must not free it, and it is null if the allocation fails.
Bild* Clear_Text_Panel()
{
    Bild*& t = Tabelle_Zustand.text_panel;
    if (!t) t = Alloc_Bild(SAISON_PANEL_BR, SAISON_PANEL_HO, Ui_Farbtiefe());
    if (t) Fill_Rect(t, 0, 0, SAISON_PANEL_BR, SAISON_PANEL_HO, 0);
    return t;
}

void Tabelle_Zustand_Reset()
{
    Free_Liga_Auswahl();
    Free_Tabelle_Pfeile();
    Free_Bild(Tabelle_Zustand.text_panel);
    // The pictures have to be freed before this, because clearing the record drops the last
    // pointers to them.
    Tabelle_Zustand = {};
    Liga_Auswahl = {};
}
