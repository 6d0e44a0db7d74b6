/*
 * Builds the finance overview panel, in which one of three sections (property, shares, fixed
 * deposits) is open at a time, and answers clicks and hovers on it. Get_Tabelle_Finanzuebersicht
 * refreshes the figures, lays out plates and texts from top to bottom and records where the bands
 * landed on the screen. The hit tests read those positions together with Uebersicht_Offen, so they
 * fit only the panel built last. Handle_Finanzen_Uebersicht rebuilds the panel for a clicked
 * section, or else writes the detail of the cell under the pointer into the info band, over a kept
 * copy of its empty plate.
 */
#include "screens/club/uebersicht.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/finanzen.h"
#include "business/vermoegen.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "screens/club/finanz_seite.h"
#include "gfx/bild.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "world/datum.h"
#include "world/manager.h"
#include "world/texte.h"
#include "screens/office/menu_statistik.h"

// Screen heights, not panel heights: one per section band, and in the last entry the info band.
int32_t Uebersicht_Band_Y[UEBERSICHT_TEILE + 1] = {};
int32_t Uebersicht_Offen = 0;
// Number of the cell whose detail is on show, -1 for none; kept so that the info band is redrawn
// only on a change.
int32_t Uebersicht_Feld = -1;

namespace {

constexpr int PANEL_HO = 360;
// Rows repeat every 14 pixels but are 12 high, which leaves a gap of 2. SPALTE is half the panel
// width and splits the pointer's x into two columns.
constexpr int ZEILE = 14, ZEILE_HO = 12, BAND = 16, SPALTE = 220;

// Works in 64 bits, so even the smallest 32-bit value can be negated.
int64_t Betrag(int64_t v) { return v < 0 ? -v : v; }

// The figure in brackets behind a money line: sign and amount. For property
// and shares alike it is what the holdings gained since they were bought, so
// that the bracket and the info band's "Gewinn" or "Verlust" tell one story.
std::string Klammer(int32_t wert)
{
    return std::string("@TR0436(") + (wert < 0 ? "-" : "") + Finanz_Geld(Begrenzt_32(Betrag(wert))) + ")";
}

std::string Zahl(int32_t n, int breite)
{
    char t[ZAHL_PUFFER + 1] = "";
    Zahl_Text(t, n, breite);
    return t;
}

}  // namespace

void Format_Vermoegen_Zeile(std::string* zeilen)
{
    for (int i = 0; i < VERMOEGEN_ZEILEN; i++) {
        const int32_t wert = Calc_Finanz_Summe(1 << i, 0, FINANZ_ALLE_GELDGEBER);
        zeilen[i] = Finanz_Geld(wert, 8);
        if (i == 2 && wert != 0) zeilen[i] += Klammer(Vermoegen_Uebersicht.immobilien_differenz);
        if (i == 3 && wert != 0) zeilen[i] += Klammer(Vermoegen_Uebersicht.aktien_differenz);
    }
}

// Only the open section gets rows. Property and shares stand two to a row, rounded up, so 5
// holdings need 3 rows; deposits take one row each.
void Calc_Uebersicht_Zeilen(int offen, int* zeilen)
{
    const Vermoegen_Satz& v = Vermoegen_Uebersicht;
    zeilen[0] = zeilen[1] = zeilen[2] = 0;
    if (offen == UEBERSICHT_IMMOBILIEN) zeilen[0] = (v.immobilien_anzahl + 1) / 2;
    if (offen == UEBERSICHT_AKTIEN) zeilen[1] = (v.aktien_anzahl + 1) / 2;
    if (offen == UEBERSICHT_FESTGELD) zeilen[2] = v.festgeld_anzahl;
}

// Without `lang` this is the short figure for the table cell, with it the sentence for the info
// band. A number beyond the holdings gives an empty text, which covers the free right cell of an
// odd last row.
std::string Format_Aktien_Zeile(int teil, int nummer, int lang)
{
    const Vermoegen_Satz& v = Vermoegen_Uebersicht;
    const int m = Aktiver_Manager();
    if (m < 0 || nummer < 0) return "";
    if (teil == UEBERSICHT_IMMOBILIEN) {
        if (nummer >= v.immobilien_anzahl) return "";
        const int c = v.immobilien[nummer];
        const Immobilien_Summe s = Calc_Immobilien_Summe(m, c);
        if (!lang) return std::string("(") + Finanz_Geld(Begrenzt_32(s.kauf), 8) + ")";
        // The amount is shown without a sign, as the text behind it tells gain from loss; zero
        // counts as a gain.
        const int64_t gewinn = s.wert - s.kauf;
        return std::to_string(s.anzahl) + "  " + Get_Text(190 + c) + Immobilien_Endung(c, s.anzahl >= 2) + "  (" +
               Finanz_Geld(Begrenzt_32(Betrag(gewinn))) + "  " + Get_Text(gewinn >= 0 ? 1129 : 1130);
    }
    if (teil == UEBERSICHT_AKTIEN) {
        if (nummer >= v.aktien_anzahl) return "";
        const int a = v.aktien[nummer];
        const int n = Get_Aktien_Bestand(a, m);
        const int kurs = Get_Aktien_Kurs(a);
        if (!lang) return Zahl(kurs, 4);
        const int32_t einkauf = Get_Aktien_Einkauf(a, m);
        // 100 shares bought for 10000 in total and now at 120 show a price of 100 each and a gain
        // of 2000. The product is taken in 64 bits before it is limited for display.
        const int64_t gewinn = int64_t(n) * kurs - einkauf;
        return std::string("@TL0004Kaufpreis f\x81r ") + std::to_string(n) + "  " + Get_Text(166 + a) + " Aktien: " +
               Finanz_Geld(n > 0 ? einkauf / n : 0) + "  (" + Finanz_Geld(Begrenzt_32(Betrag(gewinn))) + "  " +
               Get_Text(gewinn >= 0 ? 1129 : 1130);
    }
    // Deposits have no detail sentence, so hovering over them leaves the info band empty.
    return "";
}

namespace {

// The text of one row of the open section.
std::string Abschnitt_Zeile(int teil, int zeile)
{
    const Vermoegen_Satz& v = Vermoegen_Uebersicht;
    const int m = Aktiver_Manager();
    char t[300] = "";
    if (teil == UEBERSICHT_FESTGELD) {
        if (zeile >= v.festgeld_anzahl) return "";
        // Two steps: the overview's list names a slot of the manager, and the slot holds the
        // number Get_Festgeld takes.
        const Festgeld f = Get_Festgeld(Manager[m].Festgeld[v.festgeld[zeile]]);
        std::string datum;
        // A negative due day would turn into a huge one in the unsigned cast, so it is raised to
        // 0.
        Calc_Datum(uint32_t(std::max(f.Faellig, 0)), &datum, false);
        char satz[16], jahre[16];
        // The rate is kept in tenths: 45 is written as 4.5.
        std::snprintf(satz, sizeof satz, "%d.%d #", f.Zinssatz / 10, f.Zinssatz % 10);
        std::snprintf(jahre, sizeof jahre, "%d Jahr%s", f.Laufzeit, f.Laufzeit > 1 ? "e" : "");
        std::snprintf(t, sizeof t, "@TL0004%s@TR0240%s@TR0330%s@TZ0356%s@TR0436%s", Festgeld_Ausgeber_Name(f.Ausgeber),
                      Finanz_Geld(f.Betrag).c_str(), datum.c_str(), satz, jahre);
        return t;
    }
    std::string text;
    for (int spalte = 0; spalte < 2; spalte++) {
        // Cells count across and then down, so row 2, right column is holding 5.
        // Handle_Finanzen_Uebersicht numbers the hovered cell the same way, and both must stay in
        // step.
        const int nummer = zeile * 2 + spalte;
        const int links = spalte == 0 ? 4 : 226, rechts = spalte == 0 ? 192 : 414;
        if (teil == UEBERSICHT_IMMOBILIEN && nummer < v.immobilien_anzahl) {
            const int c = v.immobilien[nummer];
            const Immobilien_Summe s = Calc_Immobilien_Summe(m, c);
            std::snprintf(t, sizeof t, "@TL0%03d%d  %s%s@TR0%03d%s", links, s.anzahl, Get_Text(190 + c),
                          Immobilien_Endung(c, s.anzahl > 1), rechts, Format_Aktien_Zeile(teil, nummer, 0).c_str());
            text += t;
        }
        if (teil == UEBERSICHT_AKTIEN && nummer < v.aktien_anzahl) {
            const int a = v.aktien[nummer];
            std::snprintf(t, sizeof t, "@TL0%03d%d  %s@TR0%03dakt. Kurs:%s", links, Get_Aktien_Bestand(a, m),
                          Get_Text(166 + a), rechts, Format_Aktien_Zeile(teil, nummer, 0).c_str());
            text += t;
        }
    }
    return text;
}

Bild* info_grund = nullptr;  // the info band's plate, for redrawing its text

}  // namespace

void Get_Tabelle_Finanzuebersicht(Bild* arbeit, Bild* hintergrund, int offen)
{
    Protokoll("Get_Tabelle_Finanzuebersicht");
    // The holdings must be counted afresh before the row counts and money texts below are taken
    // from them.
    Calc_Vermoegen();
    Uebersicht_Offen = std::clamp(offen, 0, UEBERSICHT_TEILE - 1);
    int zeilen[UEBERSICHT_TEILE];
    Calc_Uebersicht_Zeilen(Uebersicht_Offen, zeilen);
    const int n = zeilen[Uebersicht_Offen];
    // h is half the height of the content, which centres it in the 360 pixels of the panel. With 4
    // rows h is 109 and the content starts at 71; from 15 rows on it starts at the top edge.
    const int h = (ZEILE * n + 162) / 2;
    const int top = h <= 180 ? 180 - h : 0;
    const uint16_t erste = Finanz_Farbe(FINANZ_FARBE_ERSTE), zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE),
                   band = Finanz_Farbe(FINANZ_FARBE_BAND), c36 = Finanz_Farbe(36);

    // the layout first: plates and bands, and where each text goes
    std::vector<Statistik_Feld> felder;
    struct Text {
        std::string text;
        int y;
    };
    std::vector<Text> texte;
    // The effect rectangles are emptied and then added alongside the plates, so that they match
    // this layout and keep no rows of the section open before.
    Clear_Effekt_Rechtecke();
    auto band_hinzu = [&](int y, uint16_t farbe) {
        felder.push_back({0, y, FINANZ_PANEL_BR, BAND, farbe});
        Add_Effekt_Rechteck(0, y, FINANZ_PANEL_BR, BAND);
    };
    std::string geld[VERMOEGEN_ZEILEN];
    Format_Vermoegen_Zeile(geld);
    char t[300];
    band_hinzu(top, band);
    // The tags in the texts carry the x position, counted within the panel: TL for a left edge, TR
    // for a right edge, TZ for a centre. The y is kept beside the text.
    std::snprintf(t, sizeof t, "@TZ0220%s", Get_Text(1120));
    texte.push_back({t, top + 4});
    felder.push_back({0, top + 18, 218, ZEILE_HO, zweite});
    felder.push_back({222, top + 18, 218, ZEILE_HO, c36});
    felder.push_back({0, top + 32, 218, ZEILE_HO, zweite});
    felder.push_back({222, top + 32, 218, ZEILE_HO, erste});
    Add_Effekt_Rechteck(0, top + 18, FINANZ_PANEL_BR, ZEILE_HO);
    Add_Effekt_Rechteck(0, top + 32, FINANZ_PANEL_BR, ZEILE_HO);
    std::snprintf(t, sizeof t, "@TL0008%s@TR0214%s@TL0226%s@TR0436%s", Get_Text(183), geld[0].c_str(), Get_Text(188),
                  geld[5].c_str());
    texte.push_back({t, top + 20});
    std::snprintf(t, sizeof t, "@TL0008%s@TR0214%s@TL0226%s@TR0436%s", Get_Text(184), geld[1].c_str(), Get_Text(189),
                  geld[6].c_str());
    texte.push_back({t, top + 34});

    // From here y runs down the panel, and an open section pushes the bands after it further down.
    int y = top + 50;
    std::vector<std::pair<int, int>> offene_baender;  // bands drawn solid
    for (int teil = 0; teil < UEBERSICHT_TEILE; teil++) {
        // Stored in screen coordinates, because the hit tests compare it with the pointer.
        Uebersicht_Band_Y[teil] = FINANZ_PANEL_Y + y;
        band_hinzu(y, zweite);
        if (teil == Uebersicht_Offen) offene_baender.push_back({y, teil});
        if (teil == UEBERSICHT_FESTGELD) {
            std::snprintf(t, sizeof t, "@TL0004Festgelder@TR0214%s@TR0436%s",
                          Finanz_Geld(Vermoegen_Uebersicht.festgeld_summe).c_str(), "");
        } else {
            // the property line shows the bracket's figure within its money text
            std::snprintf(t, sizeof t, "@TL0004%s@TR0214%s@TR0436%s", Get_Text(185 + teil), geld[2 + teil].c_str(), "");
        }
        texte.push_back({t, y + 4 - (teil == UEBERSICHT_IMMOBILIEN ? 0 : 2)});
        y += BAND + 2;
        // An open section without holdings is drawn like a closed one, with neither rows nor the
        // extra 4 pixels below them.
        if (teil != Uebersicht_Offen || zeilen[teil] == 0) continue;
        for (int r = 0; r < zeilen[teil]; r++) {
            if (teil == UEBERSICHT_FESTGELD) {
                // Five plates per deposit: issuer, amount, due date, rate and term. Their edges
                // belong to the tag positions in Abschnitt_Zeile, such as right edge 240 within
                // the plate from 156 to 244, so change both together.
                for (const auto& [x, w] : {std::pair{0, 154}, {156, 88}, {246, 88}, {336, 40}, {378, 62}})
                    felder.push_back({x, y, w, ZEILE_HO, erste});
            } else {
                felder.push_back({0, y, 218, ZEILE_HO, erste});
                felder.push_back({222, y, 218, ZEILE_HO, erste});
            }
            Add_Effekt_Rechteck(0, y, FINANZ_PANEL_BR, ZEILE_HO);
            texte.push_back({Abschnitt_Zeile(teil, r), y + 2});
            y += ZEILE;
        }
        y += 4;
    }
    band_hinzu(y, zweite);
    std::snprintf(t, sizeof t, "@TL0004%s@TR0214%s", Get_Text(187), geld[4].c_str());
    texte.push_back({t, y + 4});
    y += BAND + 2;
    band_hinzu(y, erste);
    Uebersicht_Band_Y[UEBERSICHT_TEILE] = FINANZ_PANEL_Y + y;
    const int info_y = y;
    y += BAND + 2;
    band_hinzu(y, band);
    const int fuss_y = y;

    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, PANEL_HO, felder.data(),
                            int(felder.size()));
    if (!p) return;
    // the open section's band stands solid over the translucent panel
    for (const auto& [by, teil] : offene_baender) Fill_Rect(p, 0, by, FINANZ_PANEL_BR, BAND, zweite);
    info_grund = Free_Bild(info_grund);
    info_grund = Alloc_Bild(FINANZ_PANEL_BR, BAND, Ui_Farbtiefe());
    // The copy has to be taken before the texts are drawn and after the panel is composed: it is
    // the empty ground on which Draw_Finanz_Infozeile writes each new line.
    if (info_grund) Blit_Bild(p, 0, info_y, FINANZ_PANEL_BR, BAND, info_grund, 0, 0);
    Finanz_Schrift(p);
    for (const Text& x : texte) Draw_Text_Tags(p, x.text.c_str(), 0, x.y, FINANZ_TEXTFARBE, nullptr);
    Draw_Fusszeile(p, fuss_y);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    // The panel picture is needed only until it is shown; info_grund lives on until the next build
    // or Free_Uebersicht_Bilder.
    Free_Bild(p);
}

void Draw_Finanz_Infozeile(const char* text)
{
    Draw_Finanz_Band(info_grund, text, FINANZ_PANEL_X, Uebersicht_Band_Y[UEBERSICHT_TEILE]);
}

namespace {
// The last press the bands looked at.
Maus_Klicks Band_Klicks;  // the bands' clicks
}  // namespace

// Gives the section whose band was clicked, or -1 without a new click or for one beside the bands.
// The picture passed in is not used.
int Hit_Finanz_Uebersicht_Zeile(Bild*)
{
    const auto band_bei = [](int px, int py) {
        for (int teil = 0; teil < UEBERSICHT_TEILE; teil++)
            if (Punkt_In_Rect(px, py, FINANZ_PANEL_X, Uebersicht_Band_Y[teil], FINANZ_PANEL_BR - 1, BAND - 1))
                return teil;
        return -1;
    };
    // the band the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    return Band_Klicks.Links(&px, &py) ? band_bei(px, py) : -1;
}

void Hit_Finanz_Uebersicht_Feld(int* zeile, int* spalte)
{
    *zeile = *spalte = -1;
    int zeilen[UEBERSICHT_TEILE];
    Calc_Uebersicht_Zeilen(Uebersicht_Offen, zeilen);
    const int n = zeilen[Uebersicht_Offen];
    // The rows start where the layout put them, one band height and 2 pixels below the open band;
    // a change of spacing there must be made here too.
    const int y0 = Uebersicht_Band_Y[Uebersicht_Offen] + BAND + 2;
    // The gap between two rows hits nothing. The column follows from the distance to the panel's
    // left edge: 225 pixels in gives 1, and the clamp holds the rightmost pixels there. Deposits
    // fill the whole row and report column -1.
    for (int r = 0; r < n; r++)
        if (Maus_In_Rect(FINANZ_PANEL_X, y0 + ZEILE * r, FINANZ_PANEL_BR - 1, ZEILE - 2)) {
            *zeile = r;
            *spalte = Uebersicht_Offen == UEBERSICHT_FESTGELD
                          ? -1
                          : std::clamp((Maus_Zustand.Hot_X - FINANZ_PANEL_X) / SPALTE, 0, 1);
            return;
        }
}

void Handle_Finanzen_Uebersicht(Bild* arbeit, Bild* hintergrund)
{
    // A click comes before the hover and ends the pass, since the rebuilt panel has its rows in
    // other places.
    const int teil = Hit_Finanz_Uebersicht_Zeile(arbeit);
    if (teil >= 0) {
        // Waits for the release of this press even when the clicked section is already open.
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        if (teil != Uebersicht_Offen) {
            // The new panel comes with an empty info band, so the remembered cell must go too, or
            // a cell of the same number would show no detail.
            Uebersicht_Feld = -1;
            Get_Tabelle_Finanzuebersicht(arbeit, hintergrund, teil);
        }
        return;
    }
    int zeile, spalte;
    Hit_Finanz_Uebersicht_Feld(&zeile, &spalte);
    // Deposits use the row itself as the number, the two-column sections row x 2 + column.
    const int feld = zeile < 0 ? -1 : spalte < 0 ? zeile : zeile * 2 + spalte;
    if (feld == Uebersicht_Feld) return;
    Uebersicht_Feld = feld;
    Draw_Finanz_Infozeile(feld < 0 ? "" : Format_Aktien_Zeile(Uebersicht_Offen, feld, 1).c_str());
}

void Free_Uebersicht_Bilder() { info_grund = Free_Bild(info_grund); }

// Only resets the remembered state; nothing is drawn or freed.
void Uebersicht_Seite_Start()
{
    Uebersicht_Offen = 0;
    Uebersicht_Feld = -1;
}

void Show_Finanzen_Uebersicht(Bild* arbeit, Bild* hintergrund)
{
    // The click tracking starts before the panel appears, and the page opens with section 0,
    // property, whichever was open last.
    Band_Klicks.Start();
    Uebersicht_Feld = -1;
    Get_Tabelle_Finanzuebersicht(arbeit, hintergrund, 0);
}
