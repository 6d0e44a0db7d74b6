#include "screens/office/saison_tabellen.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "screens/office/hallen_liste.h"
#include "screens/office/menu_statistik.h"
#include "system/start.h"
#include "ui/panel_effekt.h"

uint32_t Tabelle_Zeilenfarben[TABELLE_ZEILEN_MAX] = {};

namespace {

uint16_t Farbe(int eintrag) { return static_cast<uint16_t>(Farb_Tabelle[eintrag]); }

// The indoor panel over the background: the heading, the right-hand box, the
// row bands and the footer band, then the heading and the list's texts. With
// `baender` the bands are registered for the panel's roll-in.
Bild* Hallen_Panel(Bild* hintergrund, bool baender)
{
    const int n = Get_Hallen_Anzeige();
    const int y0 = Calc_Tabelle_Zeile_Y(HALLEN_ZEILE_HO * n + 34);
    const uint16_t band = Farbe(SAISON_FARBE_BAND), zelle = Farbe(SAISON_FARBE_ZEILE);
    const int fuss = y0 + HALLEN_ZEILE_HO * n + 18;
    std::vector<Statistik_Feld> felder{{0, y0, 260, 16, band},
                                       {276, y0, 164, 16, band},
                                       {0, fuss, SAISON_PANEL_BR, 16, band},
                                       {276, y0 + 18, 164, 24, Farbe(SAISON_FARBE_ZELLE_2)}};
    for (int k = 2; k <= 5; k++) {
        const int y = y0 + 18 + HALLEN_ZEILE_HO * k;
        felder.insert(felder.end(), {{276, y, 60, 24, k == 2 ? band : Farbe(SAISON_FARBE_ZELLE_2)},
                                     {338, y, 102, 24, zelle}});
    }
    if (baender) {
        Clear_Effekt_Rechtecke();
        Add_Effekt_Rechteck(0, y0, SAISON_PANEL_BR, 16);
    }
    for (int i = 0; i < n; i++) {
        const int y = y0 + 18 + HALLEN_ZEILE_HO * i;
        felder.insert(felder.end(), {{0, y, 24, 24, static_cast<uint16_t>(Tabelle_Zeilenfarben[i])},
                                     {54, y, 164, 24, zelle},
                                     {220, y, 40, 24, zelle}});
        if (baender) Add_Effekt_Rechteck(0, y, SAISON_PANEL_BR, HALLEN_ZEILE_HO);
    }
    if (baender) Add_Effekt_Rechteck(0, fuss, SAISON_PANEL_BR, 16);
    // no cache: the Saison menu composes every panel afresh
    Bild* p = Compose_Statistik_Panel(hintergrund, SAISON_PANEL_BR, SAISON_PANEL_HO, felder.data(),
                                      static_cast<int>(felder.size()), -1);
    if (!p) return nullptr;
    if (Helv09) Set_Font(p, Helv09, 0, 1);
    Draw_Text_Tags(p, "@TL0060Verein@TZ0236Punkte@TZ0358Wertung", 0, y0 + 5, SAISON_TEXTFARBE, Tabelle_Zeilenfarben);
    Draw_Hallen_Text(p, y0);
    return p;
}

}  // namespace

int Calc_Tabelle_Zeile_Y(int hoehe)
{
    int y = 145 - hoehe / 2;
    if (y + 2 * (hoehe / 2) > SAISON_PANEL_HO) y = SAISON_PANEL_HO - 2 * (hoehe / 2);
    return std::max(y, 0);
}

void Get_Tabelle_Hallenturnier(Bild* arbeit, Bild* hintergrund)
{
    Bild* p = Hallen_Panel(hintergrund, true);
    if (!p) return;
    Hallen_Liste_Arbeit = arbeit;
    SchowTabelle(p, arbeit, PANEL_BLENDEN, SAISON_PANEL_X, SAISON_PANEL_Y);
    Free_Bild(p);
}

void Redraw_Tabelle_Hallenturnier()
{
    if (!Hallen_Liste_Aktiv) return;
    // during a drag the knob's value is the first row to show
    if (Regler_Wert != -1) Hallen_Liste_Erste = std::clamp(Regler_Wert, 0, std::max(Hallen_Liste_Anzahl - 1, 0));
    if (Hallen_Liste_Erste == Hallen_Liste_Gezeichnet) return;
    Bild* p = Hallen_Panel(Global_Rasen_Bild, false);
    if (!p) return;
    Blit_Bild(p, 0, 0, SAISON_PANEL_BR, SAISON_PANEL_HO, &Screen_Bild, SAISON_PANEL_X, SAISON_PANEL_Y);
    if (Hallen_Liste_Arbeit)
        Blit_Bild(p, 0, 0, SAISON_PANEL_BR, SAISON_PANEL_HO, Hallen_Liste_Arbeit, SAISON_PANEL_X, SAISON_PANEL_Y);
    Free_Bild(p);
}

void Saison_Tabellen_Reset()
{
    std::fill(std::begin(Tabelle_Zeilenfarben), std::end(Tabelle_Zeilenfarben), 0u);
}
