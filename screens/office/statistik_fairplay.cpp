/*
 * Shows the clubs of the current manager's league, ranked by card points, as a scrolling list
 * inside the statistics panel. Init_Fairplay_Seite builds the table and the scroll range and has
 * to run before Get_Tabelle_Fairplay, which composes the background, caches it without text and
 * draws the rows over it. Scrolling takes a fresh copy of that cache and repaints the row area
 * alone, on the screen and on the work picture. Handle_Statistik_Zeile relies on the work picture
 * matching the screen, since it takes the unlit rows from there. Fairplay_Liste and Fairplay_Hover
 * carry the state between these calls.
 */
#include "screens/office/statistik_fairplay.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/effekte.h"
#include "gfx/maus.h"
#include "gfx/bild.h"
#include "gfx/screen.h"
#include "match/karten.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "ui/bildschirm.h"
#include "ui/knopf_bilder.h"
#include "ui/panel_effekt.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereins_historie.h"

Fairplay_Liste_Satz Fairplay_Liste;
Regler Fairplay_Regler;
int Fairplay_Hover = -1;

namespace {

constexpr int BR = STATISTIK_PANEL_BR;
constexpr int HO = FAIRPLAY_PANEL_HO;

Bild* arbeit_bild = nullptr;  // the work picture the panel was last shown on
Maus_Klicks klicks;           // the rows' clicks

int Sichtbare_Zeilen() { return std::min<int>(Fairplay_Liste.anzahl, FAIRPLAY_ZEILEN); }

// The card symbols of the screen's depth; null on an 8-bit screen, which
// shows the rows without them.
Bild* Karten_Laden()
{
    const int tiefe = Ui_Farbtiefe();
    if (tiefe != 15 && tiefe != 16) return nullptr;
    Bild* b = Knopf_Roh("karten.img", tiefe == 16 ? 0 : KARTEN_BYTES, KARTEN_BR, KARTEN_HO, tiefe);
    return b;
}

// The panel's background: bands, cells and card symbols, blended and kept.
Bild* Komponieren(Bild* hintergrund)
{
    const auto zelle = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
    const auto band = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND]);
    const int oben = FAIRPLAY_OBEN, zeilen = FAIRPLAY_ZEILEN;
    const int fuss = oben + 18 + FAIRPLAY_ZEILE_HO * zeilen;
    std::vector<Statistik_Feld> felder{{0, oben, BR, 16, band}, {0, fuss, BR, 16, band}};
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, oben, BR, 16);
    for (int i = 0; i < zeilen; i++) {
        const int y = oben + 18 + FAIRPLAY_ZEILE_HO * i;
        felder.insert(felder.end(), {{0, y, 24, 24, zelle},
                                     {50, y, 218, 24, zelle},
                                     {270, y, 36, 24, zelle},
                                     {308, y, 36, 24, zelle},
                                     {346, y, 36, 24, zelle},
                                     {384, y, 56, 24, zelle}});
        Add_Effekt_Rechteck(0, y, BR, 24);
    }
    Add_Effekt_Rechteck(0, fuss, BR, 16);
    Bild* p = Compose_Panel(hintergrund, STATISTIK_PANEL_X, STATISTIK_PANEL_Y, BR, HO, felder.data(),
                            static_cast<int>(felder.size()));
    if (!p) return nullptr;
    if (Bild* karten = Karten_Laden()) {
        // One symbol strip spans the three card cells: from 270 it is 114 wide and ends at 384,
        // where the points cell begins. It goes into all ten rows, whatever the club count.
        for (int i = 0; i < zeilen; i++)
            Blit_Masked(karten, 0, 0, KARTEN_BR, KARTEN_HO, p, 270, oben + 18 + FAIRPLAY_ZEILE_HO * i, 0);
        Free_Bild(karten);
    }
    // Stored before a caller adds text, so later copies of the cache start with empty rows.
    Store_Statistik_Panel(p, BR, HO, PANEL_FAIRPLAY);
    return p;
}

// The panel from row `erster` on over the cached background, to the screen
// and the work picture.
void Zeigen_Ab(int erster)
{
    if (!Statistik_Komponiert[PANEL_FAIRPLAY]) return;
    Bild* p = Copy_Statistik_Cache(BR, HO);
    if (!p) return;
    // A first row too far down is not caught here; Draw_Fairplay_Zeilen pulls it back and writes
    // the result to the list.
    Fairplay_Liste.erster = static_cast<uint8_t>(std::max(erster, 0));
    Fill_Zeilen_Farben();
    Statistik_Texte_Auflegen(p, HO, [](Bild* b) { Draw_Fairplay_Zeilen(b, FAIRPLAY_OBEN); });
    const int y = FAIRPLAY_OBEN + 18;
    const int h = FAIRPLAY_ZEILE_HO * FAIRPLAY_ZEILEN;
    // Only the ten rows, y 52 to 311 of the panel, are copied: the cached copy has no headings or
    // foot text, and a full blit would wipe those from the screen.
    Blit_Bild(p, 0, y, BR, h, &Screen_Bild, STATISTIK_PANEL_X, STATISTIK_PANEL_Y + y);
    // The work picture must show the same page, because the hover code restores rows from it.
    if (arbeit_bild) Blit_Bild(p, 0, y, BR, h, arbeit_bild, STATISTIK_PANEL_X, STATISTIK_PANEL_Y + y);
    Free_Bild(p);
    Fairplay_Hover = -1;
}

}  // namespace

int Calc_Fairplay_Tabelle(int liga)
{
    Fairplay_Liste_Satz& f = Fairplay_Liste;
    f.liga = static_cast<uint8_t>(liga);
    f.anzahl = static_cast<int16_t>(Make_Fairplay_Liste(liga, f.vereine, f.punkte));
    return f.anzahl;
}

void Init_Fairplay_Seite(Bild*)
{
    const int liga = Manager_Aktuell < MANAGER_SLOTS ? Manager[Manager_Aktuell].Liga : 0;
    Calc_Fairplay_Tabelle(liga);
    Fairplay_Liste.erster = 0;
    // -1 matches no row, so the first callback with a valid value draws.
    Fairplay_Liste.letzter = -1;
    Fairplay_Hover = -1;
    klicks.Start();
    // The range is the last possible first row: 18 clubs give 18 - 10 = 8. No callback is set
    // here; Handle_Fairplay_Regler repaints when the bar reports a move.
    Set_Listen_Regler(&Fairplay_Regler, std::max(Fairplay_Liste.anzahl - FAIRPLAY_ZEILEN, 0), nullptr);
    Set_Titel(0, Get_Text(738), Manager_Aktuell + 1);
}

int Get_Fairplay_Position(int* erster)
{
    if (erster) *erster = Fairplay_Liste.erster;
    return FAIRPLAY_ZEILEN;
}

void Handle_Fairplay_Regler()
{
    int letzte = Fairplay_Liste.erster;
    if (Handle_Liste_Scroll(&Fairplay_Regler, &letzte)) {
        Zeigen_Ab(letzte);
        // Recorded so that Redraw_Tabelle_Fairplay does not paint the same position a second time.
        Fairplay_Liste.letzter = letzte;
    }
}

void Free_Fairplay_Regler() { Regler_Freigeben(&Fairplay_Regler); }

void Redraw_Tabelle_Fairplay()
{
    // A negative value paints nothing but is still stored, so the next valid value repaints even
    // if the row is unchanged.
    if (Regler_Wert >= 0 && Regler_Wert != Fairplay_Liste.letzter) Zeigen_Ab(Regler_Wert);
    Fairplay_Liste.letzter = Regler_Wert;
}

void Get_Tabelle_Fairplay(Bild* arbeit, Bild* hintergrund, int)
{
    int erster = 0;
    Get_Fairplay_Position(&erster);
    Fill_Zeilen_Farben();
    int modus = PANEL_DIREKT;
    Bild* panel = nullptr;
    // The first showing composes and blends the background; later ones copy the cache and show it
    // directly. The redraw callback is registered on the first path only.
    if (!Statistik_Komponiert[PANEL_FAIRPLAY]) {
        Protokoll("Get_Tabelle_Fairplay");
        Set_Statistik_Rueckruf(Redraw_Tabelle_Fairplay);
        panel = Komponieren(hintergrund);
        modus = PANEL_BLENDEN;
    } else {
        panel = Copy_Statistik_Cache(BR, HO);
    }
    if (!panel) return;
    Copy_String(Titel_Text, Untertitel_Text);
    Draw_Tabelle_Fusszeile(panel, 4, FAIRPLAY_OBEN + FAIRPLAY_ZEILE_HO * FAIRPLAY_ZEILEN + 22);
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    Draw_Text_Tags(panel, "@TL0054Verein@TZ0288Gelb@TZ0326G/R@TZ0364Rot@TR0434Punkte", 4, FAIRPLAY_OBEN + 5,
                   STATISTIK_TEXTFARBE, Zeilen_Farben);
    Statistik_Texte_Auflegen(panel, HO, [](Bild* b) { Draw_Fairplay_Zeilen(b, FAIRPLAY_OBEN); });
    // Kept as a bare pointer for repainting while scrolling, so the picture has to outlive the
    // page.
    arbeit_bild = arbeit;
    Fairplay_Hover = -1;
    SchowTabelle(panel, arbeit, modus, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

void Draw_Fairplay_Zeilen(Bild* bild, int oben)
{
    Fairplay_Liste_Satz& f = Fairplay_Liste;
    // The page is pulled up until it is full: with 18 clubs a first row of 9 becomes 8, and with
    // fewer than ten clubs it drops to 0.
    int erster = f.erster;
    while (erster > 0 && erster + FAIRPLAY_ZEILEN > f.anzahl) erster--;
    Clear_Zeilenliste();
    if (bild && Helv09) Set_Font(bild, Helv09, 0, 1);
    uint32_t farben[STATISTIK_ZEILEN_FARBEN] = {};
    const auto zelle = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
    for (int k = erster; k < erster + FAIRPLAY_ZEILEN && k < f.anzahl; k++) {
        const int r = k - erster, verein = f.vereine[k];
        // a managers' club colour meant for dark bands (another manager's
        // grey) is not read on the light cells: the plain text colour there
        farben[0] = Lesbare_Farbe(Get_Vereinsfarbe(verein, STATISTIK_TEXTFARBE), zelle, STATISTIK_TEXTFARBE,
                                  KONTRAST_KLEINE_SCHRIFT);
        Add_Zeilen_Id(verein);
        // Without a picture the pass still rebuilds the list of club ids and settles the first
        // row.
        if (!bild) continue;
        std::string name;
        Get_Vereinsname(name, verein);
        const uint32_t w = verein < KARTEN_VEREINE ? Vereins_Karten[verein] : 0;
        char zeile[200];
        std::snprintf(zeile, sizeof zeile, "@TR0020%d.@TL0054@C0%s@TZ0288%d@TZ0326%d@TZ0364%d@TR0430%u", k + 1,
                      name.c_str(), Karten_Gelb(w), Karten_Gelb_Rot(w), Karten_Rot(w) & 0xFF,
                      static_cast<unsigned>(f.punkte[k]));
        Draw_Text_Tags(bild, zeile, 4, oben + 26 + FAIRPLAY_ZEILE_HO * r, STATISTIK_TEXTFARBE, farben);
        Draw_Wappen_Klein(verein, bild, 25, oben + 18 + FAIRPLAY_ZEILE_HO * r);
    }
    f.erster = static_cast<uint8_t>(erster);
}

int Handle_Statistik_Zeile(Bild* arbeit)
{
    const int zeilen = Sichtbare_Zeilen();
    const int x = FAIRPLAY_HOVER_X, y0 = FAIRPLAY_HOVER_Y;
    // the row at a point, -1 for none
    const auto zeile_bei = [&](int px, int py) {
        if (px < x || px >= x + FAIRPLAY_HOVER_BR || py < y0) return -1;
        // Rows are 26 apart but 24 high: 38 pixels below the top gives row 1 at offset 12, while
        // 25 lies in the gap under row 0 and gives -1.
        const int i = (py - y0) / FAIRPLAY_ZEILE_HO;
        return i < zeilen && py - y0 - FAIRPLAY_ZEILE_HO * i < FAIRPLAY_HOVER_HO ? i : -1;
    };
    // Copies the unlit row from the work picture back to the screen; without a work picture the
    // glow stays.
    auto zurueck = [&] {
        if (Fairplay_Hover >= 0 && arbeit)
            Blit_Bild(arbeit, x, y0 + FAIRPLAY_ZEILE_HO * Fairplay_Hover, FAIRPLAY_HOVER_BR, FAIRPLAY_HOVER_HO,
                      &Screen_Bild, x, y0 + FAIRPLAY_ZEILE_HO * Fairplay_Hover);
    };
    const int mx = Get_Maus_X(), my = Get_Maus_Y();
    const bool innen = mx >= x && mx < x + FAIRPLAY_HOVER_BR && my >= y0 && my < y0 + FAIRPLAY_ZEILE_HO * zeilen;
    if (innen) {
        const int i = zeile_bei(mx, my);
        // In a gap between rows i is -1 and the old glow stays. The stamp is made only when the
        // row changes, not on each pass.
        if (i >= 0 && i != Fairplay_Hover) {
            zurueck();
            Farbschluessel_Stempel(&Screen_Bild, Statistik_Maske, x, y0 + FAIRPLAY_ZEILE_HO * i, FAIRPLAY_HOVER_BR,
                                   FAIRPLAY_HOVER_HO, static_cast<uint16_t>(Zeilen_Farben[i]));
            Fairplay_Hover = i;
        }
    } else {
        zurueck();
        Fairplay_Hover = -1;
    }
    // the row the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    return klicks.Links(&px, &py) ? zeile_bei(px, py) : -1;
}

void Statistik_Fairplay_Reset()
{
    // Released before the assignment below, which would otherwise drop what the bar still holds.
    Free_Fairplay_Regler();
    Fairplay_Regler = Regler{};
    Fairplay_Liste = Fairplay_Liste_Satz{};
    Fairplay_Hover = -1;
    arbeit_bild = nullptr;
}
