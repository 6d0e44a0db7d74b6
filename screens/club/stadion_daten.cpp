/*
 * Runs the stadium page's data tab: a record table, curves over past games and weeks, buttons, and
 * three sliders that set prices. Get_Tabelle_Stadion_Daten composes the whole panel and creates
 * the sliders on its first run; Handle_Stadion_Daten then does one pass at a time, redrawing the
 * panel on a button click and otherwise following the pointer and the sliders. A slider's callback
 * stores the price in the manager or club data and refreshes just the small box beside the slider.
 * The work picture, the hovered cell and the last slider values are kept between passes.
 */
#include "screens/club/stadion_daten.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "business/kosten.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "world/datum.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"

// Calc_Stadion_Kurven fills this anew for each drawing: Hoehe first takes the raw values and is
// then converted in place to heights in pixels.
Kurven_Daten_Satz Kurven_Daten;
TextButton Stadion_Daten_Knoepfe[DATEN_KNOEPFE];
Regler Stadion_Regler[3];

namespace {

// The first six entries must stay in the order of the curves, because Kurven_Zeichnen tests button
// c for curve c. The coordinates are those of the screen, not of the panel.
const TextButton KNOEPFE_START[DATEN_KNOEPFE] = {
    {"Zuschauer", 180, 272, 1, 1, 0, 0},      {"Eintritt", 260, 272, 1, 1, 0, 0},  {"Wert", 340, 272, 1, 1, 0, 0},
    {"Zus\x84tz. Ein.", 180, 292, 1, 1, 0, 0}, {"Einnahmen", 260, 292, 1, 1, 0, 0}, {"Kosten", 340, 292, 1, 1, 0, 0},
    {"Absolut", 452, 272, 1, 1, 0, 0},        {"Relativ", 452, 292, 1, 0, 0, 0},   {"Aktivieren", 432, 360, 1, 0, 0, 0},
};

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 360;
// the record table: six rows of 14 pixels, a label cell and three columns
constexpr int TABELLE_Y = 18, ZEILE = 14, ZELLE_HO = 13;
constexpr int LABEL_BR = 92, SPALTE_X[3] = {94, 210, 326}, SPALTE_BR = 114;
// The headings in Draw_Spieltag_Zeilen have these same numbers written into their tags, so change
// both together.
constexpr int SPALTE_MITTE[3] = {151, 265, 379};
constexpr int WERT_ZEILEN = 5;
// the cells the pointer is tested against (screen)
constexpr int HIT_X = 194, HIT_Y = 92, HIT_BR = 346, HIT_HO = 84, HIT_SCHRITT_X = 116;
constexpr int HIT_SPALTEN = 3, HIT_ZEILEN = 6;
// the detail band
constexpr int DETAIL_Y = 102, DETAIL_HO = 16;
// the curve field
constexpr int FELD_Y = 120, FELD_HO = 80, KURVE_BASIS = 190, KURVE_BR = 432, STIFT = 4;
// the slider rows: label, value and text cells; the sliders and their displays (screen)
constexpr int REIHE_Y[3] = {260, 280, 300};
constexpr int WERT_X = 248, WERT_BR = 40, TEXT_X = 290, TEXT_BR = 150, REIHE_HO = 16;
constexpr int REGLER_X = 184, REGLER_Y[3] = {320, 340, 360}, REGLER_BR = 160;
// The sliders count from 0 and the callbacks add the lowest price, which gives 5 to 35, 1 to 800
// and 1 to 15.
constexpr int REGLER_MAX[3] = {30, 799, 14};
// The box covers the row's value and text cells: 348 is PANEL_X + WERT_X, and 192 reaches from
// WERT_X to the end of the text cell, 290 + 150 - 248.
constexpr int ANZEIGE_X = 348, ANZEIGE_BR = 192;
constexpr int FUSS_Y = 320;

enum : int { EINTRITT = 0, DAUERKARTEN = 1, TOPZUSCHLAG = 2 };

// The curves' pens (RGB565) and their reference range.
struct Kurven_Art {
    uint16_t farbe;
    int32_t oben, unten;  // curves 0 and 1 take theirs from the capacity
};
constexpr Kurven_Art KURVEN[STADION_KURVEN] = {
    {2016, 0, 0}, {64736, 0, 0}, {63488, 25, 0}, {2047, 1750000, 0}, {25356, 22800, 0}, {31, 170200, -11000},
};
constexpr int32_t GROSSER_WERT = 1000000;

// The work picture of the page, for the boxes drawn between two panels.
Bild* arbeit_bild = nullptr;
// The values each slider reported last (-1: none yet), and the cell whose
// detail line is shown.
int zuletzt[3] = {-1, -1, -1};
int zelle_zeile = -1, zelle_spalte = -1;

// Gives -1 without an active manager or for a club that has no stadium record; callers test for it
// before they index a club array.
int Verein()
{
    const Manager_Satz* m = Aktiver_Manager_Satz();
    return m && m->Verein < STADION_ANZAHL ? int(m->Verein) : -1;
}


// The tags in the text carry an x position in four digits: @TL for a left edge, @TZ for a centre,
// @TR for a right edge. One call can thus fill several cells of a row.
void Text(Bild* b, const std::string& text, int y)
{
    if (Helv09) Set_Font(b, Helv09, 0, 1);
    Draw_Text_Tags(b, text.c_str(), 0, y, STATISTIK_TEXTFARBE, nullptr);
}

// A box at (x, y) of the screen: cells composed over the background, the
// text drawn, then shown on the screen and left in the work picture.
void Box_Zeigen(int x, int y, int br, const Statistik_Feld* felder, int anzahl, const std::string& text)
{
    Bild* box = Compose_Panel(Global_Rasen_Bild, x, y, br, REIHE_HO, felder, anzahl);
    if (!box) return;
    Text(box, text, 2);
    if (arbeit_bild) Blit_Bild(box, 0, 0, br, REIHE_HO, arbeit_bild, x, y);
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(box, 0, 0, br, REIHE_HO, &Screen_Bild, x, y);
        Show_Pointer();
    }
    Free_Bild(box);
}

// ---- the slider rows ----------------------------------------------------------------

int32_t Dauerkarten_Preis_Verein()
{
    const int v = Verein();
    return v < 0 ? 0 : Dauerkarten_Preis[v];
}

int32_t Dauerkarten_Verkauft()
{
    const int v = Verein();
    return v < 0 ? 0 : Dauerkarten[v];
}

// A price for the 40-wide value cell: a three-digit price with the money
// text's two blanks before "DM" is wider than the cell, and the slider's
// display, which starts at the cell, would cut its first digit; it then
// keeps one blank.
std::string Wert_Text(int32_t preis)
{
    std::string t = Geld_String(preis);
    const size_t dm = t.rfind("  DM");
    if (Helv09 && dm != std::string::npos && Text_Width(Helv09, t.c_str()) > WERT_BR) t.erase(dm, 1);
    return t;
}

// The texts of a row's value and text cells (as offsets inside the row).
std::string Reihen_Text(int reihe, int wert_mitte, int text_x, int text_rechts)
{
    // Serves two frames: the page passes offsets inside the panel (centre 248 + 20 = 268), Anzeige
    // offsets inside its small box (centre 20). Prices are read from the records, so a callback
    // must store the new one before it calls Anzeige.
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return "";
    char text[128];
    switch (reihe) {
    case EINTRITT:
        std::snprintf(text, sizeof text, "@TZ0%03d%s@TL0%03dBen\x94t. Zuschauer@TR0%03d%s", wert_mitte,
                      Wert_Text(m->Eintrittspreis).c_str(), text_x, text_rechts, Zahl_String(Calc_Werbe_Budget()).c_str());
        break;
    case DAUERKARTEN:
        std::snprintf(text, sizeof text, "@TZ0%03d%s@TL0%03dDauerkarten@TR0%03d%s", wert_mitte,
                      Wert_Text(Dauerkarten_Preis_Verein()).c_str(), text_x, text_rechts,
                      Zahl_String(Dauerkarten_Verkauft()).c_str());
        break;
    default: std::snprintf(text, sizeof text, "@TZ0%03d%s", wert_mitte, Wert_Text(Get_Topzuschlag(*m)).c_str()); break;
    }
    return text;
}

// A slider's display beside it after a change.
void Anzeige(int reihe)
{
    const uint16_t zelle = Farbe_565(STATISTIK_FARBE_ZELLE);
    const Statistik_Feld felder[] = {{0, 0, WERT_BR, REIHE_HO, zelle},
                                     {TEXT_X - WERT_X, 0, TEXT_BR, REIHE_HO, zelle}};
    const int br = reihe == TOPZUSCHLAG ? WERT_BR : ANZEIGE_BR;
    Box_Zeigen(ANZEIGE_X, REGLER_Y[reihe], br, felder, reihe == TOPZUSCHLAG ? 1 : 2,
               Reihen_Text(reihe, WERT_BR / 2, TEXT_X - WERT_X + 4, ANZEIGE_BR - 4));
}

// A slider's value if it is new (else -1).
int Neuer_Wert(int reihe)
{
    // Regler_Wert is shared by the three sliders. A value equal to the last one is refused, so a
    // slider held still does not store and redraw again; -1 in zuletzt lets the first value
    // through.
    if (Regler_Wert < 0 || Regler_Wert == zuletzt[reihe]) return -1;
    zuletzt[reihe] = Regler_Wert;
    return Regler_Wert;
}

// ---- the curves ---------------------------------------------------------------------

// The points of curve c, oldest first; their number.
int Kurven_Punkte(const Manager_Satz& m, int c, int32_t* punkte)
{
    // Curves 0 to 3 have a point per home game, 4 and 5 one per week. Both counters are capped so
    // that they cannot lead past the points kept.
    const int spiele = std::min<int>(m.Heimspiel_Anzahl, int(std::size(m.Heimspiel_Zuschauer)));
    const int wochen = std::min<int>(m.Wochen_Anzahl, KURVEN_PUNKTE);
    const int n = c < 4 ? spiele : wochen;
    for (int i = 0; i < n; i++) {
        switch (c) {
        case 0: punkte[i] = m.Heimspiel_Zuschauer[i]; break;
        case 1: punkte[i] = m.Heimspiel_Einnahmen[i]; break;
        case 2: punkte[i] = m.Heimspiel_Preis[i]; break;
        case 3:
            punkte[i] = int32_t(std::clamp<int64_t>(int64_t(m.Heimspiel_Preis[i]) * m.Heimspiel_Zuschauer[i],
                                                    INT32_MIN, INT32_MAX));
            break;
        case 4: punkte[i] = int32_t(m.Wochen_Zuschauer[i]) * 100; break;
        default: punkte[i] = m.Wochen_Stadionkosten[i]; break;
        }
    }
    return n;
}

// A value's height for the range top - base (not taken off the base).
int32_t Skaliert(int64_t wert, int64_t spanne)
{
    // Values from a million on are scaled in steps of ten pixels, since the division comes before
    // the * 10: 1400000 in a range of 1750000 gives 9800000 / 1750000 = 5, so 50. Smaller values
    // keep pixel precision. The range must not be 0.
    if (wert >= GROSSER_WERT) return int32_t(std::clamp<int64_t>(wert * 7 / spanne * 10, INT32_MIN, INT32_MAX));
    return int32_t(std::clamp<int64_t>(wert * KURVE_HOEHE / spanne, INT32_MIN, INT32_MAX));
}

// The curve field: the curves of the switches selected.
void Kurven_Zeichnen(Bild* p)
{
    Calc_Stadion_Kurven(Stadion_Daten_Knoepfe[DATEN_ABSOLUT].Gewaehlt);
    Bild* stift = Alloc_Bild(STIFT, STIFT, p->Map->Tiefe);
    if (!stift) return;
    for (int c = 0; c < STADION_KURVEN; c++) {
        const int n = Kurven_Daten.Anzahl[c];
        // A single point makes no line, and n - 1 below would be 0.
        if (!Stadion_Daten_Knoepfe[c].Gewaehlt || n < 2) continue;
        Fill_Rect(stift, 0, 0, STIFT, STIFT, KURVEN[c].farbe);
        // Whole pixels per step: 17 points give 432 / 16 = 27, the spacing of the grid lines; 12
        // points give 39 and end at 429, a little short of the edge.
        const int d = KURVE_BR / (n - 1);
        // Heights are kept inside the field, so a negative value is drawn on the base line.
        auto h = [c](int b) { return std::clamp<int32_t>(Kurven_Daten.Hoehe[c][b], 0, KURVE_HOEHE); };
        for (int b = 0; b + 1 < n; b++)
            Stempel_Linie(p, stift, 3 + b * d, KURVE_BASIS - h(b), (b + 1) * d, KURVE_BASIS - h(b + 1));
    }
    Free_Bild(stift);
}

// ---- the record table ---------------------------------------------------------------

// The value of row r (0-4) in column k; 0 is an empty cell.
int32_t Tabellen_Wert(const Manager_Satz& m, int r, int k)
{
    switch (r) {
    case 0: return m.Rekord_Zuschauer[k][0];
    case 1: return m.Rekord_Einnahmen[k][0];
    case 2: return m.Heimspiele_Art[k];
    // The average per game; a column with no game yet gives 0, which leaves the cell empty instead
    // of dividing by zero.
    case 3: return m.Heimspiele_Art[k] ? m.Saison_Zuschauer[k] / m.Heimspiele_Art[k] : 0;
    default: return m.Saison_Einnahmen[k];
    }
}

std::string Tabellen_Text(int r, int32_t wert) { return r == 1 || r == 4 ? Geld_String(wert) : Zahl_String(wert); }

// "dd.mm.yy" of an absolute day.
std::string Tag_Text(int32_t tag)
{
    // Calc_Datum leaves its result in the global Datum_ variables, so they hold this day
    // afterwards. A negative day is taken as 0.
    Calc_Datum(uint32_t(std::max(tag, 0)), nullptr, false);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", Datum_Tag, Datum_Monat, Datum_Jahr % 100);
    return text;
}

std::string Gegner_Name(uint16_t offset)
{
    if (!Vereinsname_Pool) return "";
    return Get_Pool_Name(Vereinsname_Pool, Vereinsname_Pool_Groesse, offset);
}

}  // namespace

int Get_Topzuschlag(const Manager_Satz& m)
{
    // Brings a stored value into the slider's span of 1 to 15: 0 becomes 1 and 20 becomes 15. The
    // record itself is not changed.
    return std::clamp<int>(m.Topspiel_Zuschlag, 1, REGLER_MAX[TOPZUSCHLAG] + 1);
}

// ---- the panel ----------------------------------------------------------------------

std::string Draw_Spieltag_Zeilen(Bild* bild, int zeichnen, int spalte, int zeile)
{
    // Does two jobs: with zeichnen 0 it draws nothing and returns the detail line for a record
    // cell, and bild may be null; otherwise it draws headings and values and returns an empty
    // text.
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return "";
    if (!zeichnen) {
        // Just the first two rows are records with an opponent and a day; for other rows the
        // detail line stays empty.
        if (spalte < 0 || spalte > 2 || (zeile != 0 && zeile != 1)) return "";
        if (Tabellen_Wert(*m, zeile, spalte) == 0) return "";
        const bool zuschauer = zeile == 0;
        const std::string gegner =
            Gegner_Name(zuschauer ? m->Rekord_Gegner_Zuschauer[spalte] : m->Rekord_Gegner_Einnahmen[spalte]);
        const int32_t tag = zuschauer ? m->Rekord_Zuschauer[spalte][1] : m->Rekord_Einnahmen[spalte][1];
        return "@TL0004Im Spiel gegen " + gegner + " am " + Tag_Text(tag);
    }
    if (!bild) return "";
    char text[160];
    std::snprintf(text, sizeof text, "@TZ0151%s@TZ0265%s@TZ0379%s", Get_Text_Eintrag(38), Get_Text_Eintrag(39),
                  Get_Text_Eintrag(40));
    Text(bild, text, TABELLE_Y + 2);
    const int labels[WERT_ZEILEN] = {41, 43, 45, 46, 47};
    for (int r = 0; r < WERT_ZEILEN; r++) {
        std::string zeile_text = std::string("@TL0004") + Get_Text_Eintrag(labels[r]);
        for (int k = 0; k < 3; k++) {
            const int32_t wert = Tabellen_Wert(*m, r, k);
            if (wert == 0) continue;
            char zelle[64];
            std::snprintf(zelle, sizeof zelle, "@TZ0%3d%s", SPALTE_MITTE[k], Tabellen_Text(r, wert).c_str());
            zeile_text += zelle;
        }
        Text(bild, zeile_text, TABELLE_Y + 2 + ZEILE * (r + 1));
    }
    return "";
}

void Calc_Stadion_Kurven(int absolut)
{
    Kurven_Daten = Kurven_Daten_Satz{};
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return;
    const int v = Verein();
    const int32_t kapazitaet = v < 0 ? 0 : Vereinsstadion[v][ST_GESAMT];
    for (int c = 0; c < STADION_KURVEN; c++) {
        int32_t* punkte = Kurven_Daten.Hoehe[c];
        const int n = Kurven_Punkte(*m, c, punkte);
        Kurven_Daten.Anzahl[c] = n;
        const int32_t hi = Get_Max_Wert(punkte, n), lo = Get_Min_Wert(punkte, n);
        int64_t oben, unten;
        if (absolut) {
            int32_t ref = KURVEN[c].oben;
            if (c == 0) ref = kapazitaet * 1000;
            // The capacity is in thousands: 45 gives 45000 visitors for curve 0 and 900000 for
            // curve 1, which is 20 for each place.
            if (c == 1) ref = kapazitaet * 20000;
            // A value beyond the reference widens the range.
            oben = std::max(hi, ref);
            unten = std::min(lo, KURVEN[c].unten);
        } else {
            const int64_t spanne = hi != 0 ? int64_t(hi) - lo : 0;
            // The lowest point goes to 0 and the highest to 100: 200, 300, 400 become 0, 50, 100.
            // Equal values have no range and are put at 50, in the middle.
            for (int i = 0; i < n; i++) punkte[i] = spanne ? int32_t((int64_t(punkte[i]) - lo) * 100 / spanne) : 50;
            oben = 100;
            unten = 0;
        }
        // Keeps Skaliert from dividing by 0, for example in the absolute view of curve 0 for a
        // club without a stadium and without games: 0 and 0 become 1 and -1.
        if (oben == unten) {
            oben++;
            unten--;
        }
        // The width of the range goes in, but the lower bound is not subtracted: for curve 5 at
        // its reference limits the range is 170200 + 11000 = 181200, and 90600 gets half of
        // KURVE_HOEHE.
        for (int i = 0; i < n; i++) punkte[i] = Skaliert(punkte[i], oben - unten);
    }
}

int32_t Get_Max_Wert(const int32_t* werte, int n)
{
    return n > 0 && werte ? *std::max_element(werte, werte + n) : 0;
}

int32_t Get_Min_Wert(const int32_t* werte, int n)
{
    return n > 0 && werte ? *std::min_element(werte, werte + n) : 0;
}

void Get_Tabelle_Stadion_Daten(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Stadion_Daten");
    // Kept for the boxes drawn later between two panels, so ziel has to stay alive as long as the
    // page is in use.
    arbeit_bild = ziel;
    const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND), zelle = Farbe_565(STATISTIK_FARBE_ZELLE),
                   zelle2 = Farbe_565(STATISTIK_FARBE_ZELLE_2);
    // 37 of the places are used: a title band, 6 * 4 table cells, the detail band and curve field,
    // 3 * 3 row cells and the footer band.
    Statistik_Feld felder[64];
    int n = 0;
    felder[n++] = {0, 0, PANEL_BR, 16, band};
    for (int i = 0; i < HIT_ZEILEN; i++) {
        const int y = TABELLE_Y + ZEILE * i;
        felder[n++] = {0, y, LABEL_BR, ZELLE_HO, zelle};
        for (int x : SPALTE_X) felder[n++] = {x, y, SPALTE_BR, ZELLE_HO, zelle};
    }
    felder[n++] = {0, DETAIL_Y, PANEL_BR, DETAIL_HO, zelle2};
    felder[n++] = {0, FELD_Y, PANEL_BR, FELD_HO, zelle};
    for (int y : REIHE_Y) {
        felder[n++] = {0, y, 80, REIHE_HO, zelle};
        felder[n++] = {WERT_X, y, WERT_BR, REIHE_HO, zelle};
        felder[n++] = {TEXT_X, y, TEXT_BR, REIHE_HO, zelle};
    }
    felder[n++] = {0, FUSS_Y, PANEL_BR, 16, band};
    Bild* p = Compose_Panel(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, felder, n);
    if (!p) return;
    Text(p, "@TZ0220Stadion-Daten", 4);
    Draw_Spieltag_Zeilen(p, 1, 0, 0);

    // the curve field: axis, base line and grid
    Fill_Rect(p, 4, 124, 2, 72, STATISTIK_TEXTFARBE);
    Fill_Rect(p, 4, 196, KURVE_BR, 2, STATISTIK_TEXTFARBE);
    for (int i = 0; i < 16; i++) Fill_Rect(p, 31 + 27 * i, 124, 1, 72, zelle2);
    Kurven_Zeichnen(p);

    if (const Manager_Satz* m = Aktiver_Manager_Satz())
        Stadion_Daten_Knoepfe[DATEN_AKTIVIEREN].Gewaehlt = m->Topspiel_An ? 1 : 0;
    Draw_TextButtons_Versetzt(p, Stadion_Daten_Knoepfe, DATEN_KNOEPFE, PANEL_X, PANEL_Y);

    const char* label[3] = {"@TL0004Eintritt", "@TL0004Dauerkarten", "@TL0004Topzuschlag"};
    for (int r = 0; r < 3; r++) {
        Text(p, label[r], REIHE_Y[r] + 4);
        Text(p, Reihen_Text(r, WERT_X + WERT_BR / 2, TEXT_X + 4, PANEL_BR - 6), REIHE_Y[r] + 4);
    }
    // the sliders: placed at the values the first time, later where they stand
    if (const Manager_Satz* m = Aktiver_Manager_Satz()) {
        // The inverse of what the callbacks do: an entry price of 5 is slider position 0.
        const int wert[3] = {m->Eintrittspreis - 5, Dauerkarten_Preis_Verein() - 1, Get_Topzuschlag(*m) - 1};
        for (int r = 0; r < 3; r++) {
            Regler& regler = Stadion_Regler[r];
            int w = -1;
            // The record's value is passed just when the slider is created; later -1 leaves it
            // where it stands. To show another manager's prices the sliders have to be released
            // first.
            if (!regler.Sheet) {
                Regler_Ball_Einrichten(&regler, REGLER_X, REGLER_Y[r], REGLER_BR, REGLER_MAX[r], wert[r], nullptr);
                // A stored price can lie outside the slider: an entry price of 40 gives 35, which
                // is set to 30.
                w = std::clamp(wert[r], 0, REGLER_MAX[r]);
                zuletzt[r] = -1;
            }
            Regler_Zeichnen_Versetzt(&regler, p, PANEL_X, PANEL_Y, w, -1);
        }
    }
    Draw_Tabelle_Fusszeile(p, 4, FUSS_Y + 4);
    SchowTabelle(p, ziel, PANEL_BLENDEN, PANEL_X, PANEL_Y);
    Free_Bild(p);
    // The new panel has an empty detail band, so the next pass must see a change of cell and write
    // the line again.
    zelle_zeile = zelle_spalte = -1;
}

void Hit_Rekord_Zelle(int* zeile, int* spalte)
{
    int r = -1, k = -1;
    const int mx = Get_Maus_X(), my = Get_Maus_Y();
    if (mx >= HIT_X && mx < HIT_X + HIT_BR && my >= HIT_Y && my < HIT_Y + HIT_HO) {
        const int dx = mx - HIT_X, dy = my - HIT_Y;
        // The remainders leave out the gaps, 2 pixels between columns and 1 between rows. The
        // pointer at (320, 110) gives dx 126 and dy 18, so column 1 and row 1. The origin (194,
        // 92) is the first value cell, below the headings.
        if (dx % HIT_SCHRITT_X < SPALTE_BR && dy % ZEILE < ZELLE_HO && dx / HIT_SCHRITT_X < HIT_SPALTEN &&
            dy / ZEILE < HIT_ZEILEN) {
            k = dx / HIT_SCHRITT_X;
            r = dy / ZEILE;
        }
    }
    if (zeile) *zeile = r;
    if (spalte) *spalte = k;
}

void Draw_Stadion_Zeile(int zeile, int spalte)
{
    const Statistik_Feld feld[] = {{0, 0, PANEL_BR, DETAIL_HO, Farbe_565(STATISTIK_FARBE_ZELLE_2)}};
    // A cell without a record, or -1 for no cell, yields an empty text, so the band is cleared.
    Box_Zeigen(PANEL_X, PANEL_Y + DETAIL_Y, PANEL_BR, feld, 1, Draw_Spieltag_Zeilen(nullptr, 0, spalte, zeile));
}

// ---- the sliders --------------------------------------------------------------------

void Callback_Eintritt()
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    // Asked before the manager is tested, so the value counts as seen even when there is nowhere
    // to store it.
    const int w = Neuer_Wert(EINTRITT);
    if (!m || w < 0) return;
    m->Eintrittspreis = uint8_t(w + 5);
    Anzeige(EINTRITT);
}

void Callback_Dauerkarten()
{
    const int v = Verein();
    const int w = Neuer_Wert(DAUERKARTEN);
    if (v < 0 || w < 0) return;
    Dauerkarten_Preis[v] = uint16_t(w + 1);
    Anzeige(DAUERKARTEN);
}

void Callback_Topzuschlag()
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    const int w = Neuer_Wert(TOPZUSCHLAG);
    if (!m || w < 0) return;
    m->Topspiel_Zuschlag = uint8_t(w + 1);
    Anzeige(TOPZUSCHLAG);
}

void Set_Stadion_Callbacks()
{
    // Stadion_Daten_Reset replaces the sliders and with them these pointers, so this has to be
    // called again after it.
    Stadion_Regler[EINTRITT].Rueckruf = Callback_Eintritt;
    Stadion_Regler[DAUERKARTEN].Rueckruf = Callback_Dauerkarten;
    Stadion_Regler[TOPZUSCHLAG].Rueckruf = Callback_Topzuschlag;
}

void Handle_Stadion_Daten(Bild* arbeit, int knopf)
{
    arbeit_bild = arbeit;
    if (knopf >= 0 && knopf < DATEN_KNOEPFE) {
        TextButton* k = Stadion_Daten_Knoepfe;
        if (knopf == DATEN_ABSOLUT || knopf == DATEN_RELATIV) {
            // a radio pair: only the other one turns it round
            if (!k[knopf].Gewaehlt) {
                // Turning both keeps exactly one of the two selected, provided they started that
                // way.
                k[DATEN_ABSOLUT].Gewaehlt ^= 1;
                k[DATEN_RELATIV].Gewaehlt ^= 1;
            }
        } else {
            k[knopf].Gewaehlt ^= 1;
            if (knopf == DATEN_AKTIVIEREN)
                if (Manager_Satz* m = Aktiver_Manager_Satz()) {
                    m->Topspiel_An = k[knopf].Gewaehlt;
                    // the match day charges what the page shows
                    m->Topspiel_Zuschlag = uint8_t(Get_Topzuschlag(*m));
                }
        }
        // A click on any button redraws the whole panel, and the pointer is not looked at until
        // the next pass.
        Get_Tabelle_Stadion_Daten(arbeit, Global_Rasen_Bild);
        return;
    }
    int r = -1, s = -1;
    Hit_Rekord_Zelle(&r, &s);
    if (r != zelle_zeile || s != zelle_spalte) {
        zelle_zeile = r;
        zelle_spalte = s;
        Draw_Stadion_Zeile(r, s);
    }
    if (Screen_Da())
        for (Regler& regler : Stadion_Regler) Regler_Zeichnen(&regler, &Screen_Bild, -1, -1);
}

void Free_Stadion_Regler()
{
    for (Regler& r : Stadion_Regler) Regler_Freigeben(&r);
    // A slider made later would otherwise refuse its first value if it equals the old one.
    for (int& w : zuletzt) w = -1;
}

void Stadion_Daten_Reset()
{
    std::copy(std::begin(KNOEPFE_START), std::end(KNOEPFE_START), Stadion_Daten_Knoepfe);
    // a test may have reset the memory under the sliders' pictures
    for (Regler& r : Stadion_Regler) r = Regler{};
    for (int& w : zuletzt) w = -1;
    Kurven_Daten = Kurven_Daten_Satz{};
    arbeit_bild = nullptr;
    zelle_zeile = zelle_spalte = -1;
}

namespace {
// Runs the reset at program start so that the buttons have their texts and places. It must stand
// below the variables it fills, since objects of one file are initialised in the order of their
// definition.
const int bereit = (Stadion_Daten_Reset(), 0);
}  // namespace
