/*
 * Builds and runs the World Cup page: flags of the best four nations per tournament, a scrolling
 * ranking, and facts about the country pointed at. Init_WM_Liste comes first, then Get_Tabelle_WM
 * composes or copies the panel, counts the places and registers each flag's hot spot. After that
 * Handle_WM_Seite runs once per pass and calls Get_Tabelle_WM_Land when the scroll bar moves or
 * the pointer reaches another flag. That redraw starts from the cached panel without texts, so
 * head, ranking and facts are drawn again each time. WM_Rangliste, WM_Fahnen and the remembered
 * work picture are the state shared between these steps.
 */
#include "screens/office/statistik_wm.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/statistik_panel.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/wappen.h"
#include "ui/weltkarte.h"
#include "world/highscore.h"
#include "world/lookup.h"
#include "world/weltdaten.h"

WM_Rangliste_Satz WM_Rangliste;
WM_Fahnen_Satz WM_Fahnen;
Regler WM_Regler;

namespace {

constexpr int BR = STATISTIK_PANEL_BR;
constexpr int HO = 340;
// The redraw ends with the footer band, 304 + 16 = 320; the panel's lowest 20 rows are left as
// first shown.
constexpr int LAND_HO = 320;


// Grows with each Get_Tabelle_WM_Land call, -1 included, even when no panel could be drawn.
std::vector<int> aufrufe;
// Borrowed, not freed here; the scroll callback has no picture argument and draws with this one.
Bild* arbeit_bild = nullptr;
int letzte_fahne = -1;

void Text(Bild* b, const char* t, int x, int y) { Draw_Text_Tags(b, t, x, y, STATISTIK_TEXTFARBE, Zeilen_Farben); }

Bild* Komponieren(Bild* hintergrund)
{
    const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND), zelle = Farbe_565(STATISTIK_FARBE_ZELLE);
    std::vector<Statistik_Feld> felder{{6, 40, 430, 16, band}};
    // Cells are 22 wide in steps of 24: the last of the 18 starts at 6 + 24 * 17 = 414 and ends at
    // 436, flush with the bands (6 + 430).
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < WM_SPALTEN; j++) felder.push_back({6 + 24 * j, 58 + 18 * i, 22, 16, zelle});
    for (int i = 0; i < 5; i++) {
        const int y = 134 + 18 * i;
        const uint16_t f = i == 0 ? band : zelle;
        felder.push_back({200, y, 140, 16, f});
        for (int k = 0; k < 4; k++) felder.push_back({342 + 24 * k, y, 22, 16, f});
    }
    felder.push_back({264, 246, 172, 16, band});
    felder.push_back({264, 264, 172, 16, zelle});
    felder.push_back({264, 282, 172, 16, zelle});
    felder.push_back({6, 304, 430, 16, band});
    Bild* p = Compose_Panel(hintergrund, STATISTIK_PANEL_X, STATISTIK_PANEL_Y, BR, HO, felder.data(),
                            int(felder.size()));
    if (!p) return nullptr;
    if (Weltkarte_Teil() < 0) Show_Weltkarte(p, WM_KARTE_X, WM_KARTE_Y, 0);
    Store_Statistik_Panel(p, BR, HO, PANEL_WM);
    return p;
}

// The title, the footer and the ranking's head (the cache holds no texts).
void Kopf_Texte(Bild* panel)
{
    Statistik_Schrift(panel);
    Text(panel, "@TZ0215WM-Statistik", 6, 45);
    Draw_Tabelle_Fusszeile(panel, 6, 308);
    Statistik_Schrift(panel);
    // The four digits after a tag are an x position and the text follows at once: "03531." is "1."
    // at 353, the middle of the count cell at 342 (342 + 11).
    Text(panel, "@TZ03531.@TZ03772.@TZ04013.@TZ04254.", 0, 138);
}

}  // namespace

void Init_WM_Liste()
{
    WM_Rangliste.erster = 0;
    Set_Listen_Regler(&WM_Regler, WM_REGLER_MAX, nullptr);
    Set_Titel(0, "", "");
    for (int i = 0; i < LAENDER_ANZAHL; i++) WM_Rangliste.reihenfolge[i] = uint16_t(i);
    WM_Fahnen.anzahl = 0;
}

// Takes panel coordinates; when the list is full the new spot is dropped.
void Add_WM_Fahne(int x, int y, int land)
{
    WM_Fahnen_Satz& f = WM_Fahnen;
    if (f.anzahl < 0) f.anzahl = 0;
    if (f.anzahl >= WM_FAHNEN_MAX) return;
    f.x[f.anzahl] = int16_t(x);
    f.y[f.anzahl] = int16_t(y);
    f.land[f.anzahl] = uint8_t(land);
    f.anzahl++;
}

// Hot spots are in panel coordinates and the mouse in screen coordinates, hence the panel offset.
// Right and lower edges are exclusive, and the first match wins.
int Find_WM_Fahne()
{
    const int mx = Get_Maus_X(), my = Get_Maus_Y();
    const WM_Fahnen_Satz& f = WM_Fahnen;
    for (int i = 0; i < f.anzahl && i < WM_FAHNEN_MAX; i++) {
        const int x = f.x[i] + STATISTIK_PANEL_X, y = f.y[i] + STATISTIK_PANEL_Y;
        if (mx >= x && mx < x + FAHNE_MINI_BR && my >= y && my < y + FAHNE_MINI_HO) return NATIONALTEAM_HEIM + f.land[i];
    }
    return -1;
}

// Bit 7 of a placement byte marks it as filled and the low seven bits are the country: 0x85 is
// country 5, 0x05 is skipped. Two first places and one third give 2 * 2^24 + 2^8 = 33554688, so
// one comparison ranks by firsts, then seconds and so on. With 18 tournaments no count can carry
// into the next byte.
void Calc_WM_Rangliste()
{
    WM_Rangliste_Satz& r = WM_Rangliste;
    std::fill(std::begin(r.schluessel), std::end(r.schluessel), 0u);
    for (int i = 0; i < LAENDER_ANZAHL; i++) r.reihenfolge[i] = uint16_t(i);
    for (int i = 0; i < WM_SPALTEN; i++)
        for (int j = 0; j < 4; j++) {
            const uint8_t b = Turnier_Platzierungen[i][j];
            const int land = b & 0x7F;
            if (!(b & 0x80) || land >= LAENDER_ANZAHL) continue;
            r.schluessel[land] += 1u << (8 * (3 - j));
        }
    Sortiere_Quick(r.reihenfolge, r.schluessel, LAENDER_ANZAHL, 0);
}

// The hot spot is added before the picture is checked, so rows stay clickable spots even without
// one. The key is read by rank k, not by country, so it must have been sorted along with the
// order.
int Draw_WM_Rangliste(Bild* bild, int start)
{
    const WM_Rangliste_Satz& r = WM_Rangliste;
    Statistik_Schrift(bild);
    for (int k = start; k < start + 4 && k < LAENDER_ANZAHL; k++) {
        const int y = 154 + 18 * (k - start);
        const int land = r.reihenfolge[k] < LAENDER_ANZAHL ? r.reihenfolge[k] : 0;
        Add_WM_Fahne(220, y, land);
        if (!bild) continue;
        Draw_Fahne_Mini(bild, land, 220, y);
        std::string name;
        Get_Vereinsname(name, NATIONALTEAM_HEIM + land);
        const uint32_t s = r.schluessel[k];
        char zeile[200];
        std::snprintf(zeile, sizeof zeile, "@TR0218%d.@TL0244%s@TZ0353%u@TZ0377%u@TZ0401%u@TZ0425%u", k + 1,
                      name.c_str(), s >> 24, (s >> 16) & 0xFF, (s >> 8) & 0xFF, s & 0xFF);
        Text(bild, zeile, 0, y + 2);
    }
    return start + 4;
}

// Appends to the hot spots without emptying them, so Init_WM_Liste has to run before it.
void Get_Tabelle_WM(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_WM");
    Set_Statistik_Rueckruf(Redraw_WM_Land);
    Fill_Zeilen_Farben();
    Statistik_Maske_Leeren(HO);
    Copy_Statistik_Regler_Streifen(hintergrund);
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, BR, HO);
    // without the map section (freed with the last page) the panel is composed anew, which loads it
    const bool komponiert = Statistik_Komponiert[PANEL_WM] && Weltkarte_Teil() >= 0;
    Bild* panel = komponiert ? Copy_Statistik_Cache(BR, HO) : Komponieren(hintergrund);
    if (!panel) return;
    Kopf_Texte(panel);
    Calc_WM_Rangliste();
    for (int i = 0; i < WM_SPALTEN; i++)
        for (int j = 0; j < 4; j++) {
            const uint8_t b = Turnier_Platzierungen[i][j];
            const int land = b & 0x7F;
            if (!(b & 0x80) || land >= LAENDER_ANZAHL) continue;
            const int x = 8 + 24 * i, y = 60 + 18 * j;
            Add_WM_Fahne(x, y, land);
            Draw_Fahne_Mini(panel, land, x, y);
            if (Statistik_Maske) Draw_Fahne_Mini(Statistik_Maske, land, x, y);
            // Later redraws start from the cache, so the tournament flags must be in it too or
            // they would vanish at the first one.
            if (Statistik_Cache) Draw_Fahne_Mini(Statistik_Cache, land, x, y);
        }
    Draw_WM_Rangliste(panel, 0);
    arbeit_bild = arbeit;
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

void Get_Tabelle_WM_Land(Bild* bild, int nationalteam)
{
    aufrufe.push_back(nationalteam);
    if (bild) arbeit_bild = bild;
    Bild* p = Copy_Statistik_Cache(BR, LAND_HO);
    if (!p) return;
    // Relies on the ranking's four hot spots being the last added. A first row of at most 56 keeps
    // this even, since four rows then fit within the 62 countries.
    WM_Fahnen.anzahl = int16_t(std::max(WM_Fahnen.anzahl - 4, 0));
    Kopf_Texte(p);
    Draw_WM_Rangliste(p, WM_Rangliste.erster);
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, BR, LAND_HO);
    const int land = nationalteam - NATIONALTEAM_HEIM;
    // With -1 the panel is still shown, but without a country's facts.
    if (nationalteam >= 0 && land >= 0 && land < LAENDER_ANZAHL) {
        std::string name;
        Get_Vereinsname(name, nationalteam);
        char zeile[200], zahl[64] = {};
        std::snprintf(zeile, sizeof zeile, "@TL0268%s", name.c_str());
        Statistik_Schrift(p);
        Text(p, zeile, 0, 250);
        Show_Weltkarte(p, WM_KARTE_X, WM_KARTE_Y, land);
        Statistik_Schrift(p);
        // The literal is split because "c" is a hex digit and would be read as part of the \x84
        // escape.
        std::snprintf(zeile, sizeof zeile, "@TL0268Fl\x84" "che:@TR0432%s km2",
                      Betrag_Text(zahl, Land_Tabelle[land].flaeche, ZAHL_LEEREN, ""));
        Text(p, zeile, 0, 268);
        // Population is stored in units of 100000 (800 gives 80000000); the product is formed in
        // 64 bits so it cannot overflow before being narrowed.
        std::snprintf(zeile, sizeof zeile, "@TL0268Einwohner@TR0432%s",
                      Betrag_Text(zahl, Begrenzt_32(int64_t(Land_Tabelle[land].einwohner) * 100000), ZAHL_LEEREN, ""));
        Text(p, zeile, 0, 286);
        Draw_Fahne(p, land + 1, 200, 252, 60, 48);
    }
    SchowTabelle(p, arbeit_bild, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(p);
}

int Handle_WM_Regler()
{
    int letzte = WM_Rangliste.erster;
    const int neu = Handle_Liste_Scroll(&WM_Regler, &letzte);
    WM_Rangliste.erster = uint8_t(std::clamp(letzte, 0, WM_REGLER_MAX));
    return neu;
}

void Free_WM_Regler() { Regler_Freigeben(&WM_Regler); }

void Redraw_WM_Land()
{
    // Without the test for -1 the clamp would turn it into 0 and throw the ranking back to its
    // top.
    if (Regler_Wert == -1 || Regler_Wert == WM_Rangliste.erster) return;
    WM_Rangliste.erster = uint8_t(std::clamp(Regler_Wert, 0, WM_REGLER_MAX));
    Get_Tabelle_WM_Land(arbeit_bild, -1);
}

// Makes the next pass redraw even if the pointer still rests on the same flag.
void Forget_WM_Fahne() { letzte_fahne = -1; }

void Handle_WM_Seite(Bild* arbeit)
{
    const int fahne = Find_WM_Fahne();
    const int bewegt = Handle_WM_Regler();
    // Leaving a flag redraws nothing, so its country's facts stay; scrolling away from any flag
    // clears them.
    if (bewegt || (fahne != letzte_fahne && fahne != -1)) {
        letzte_fahne = fahne;
        Get_Tabelle_WM_Land(arbeit, fahne);
    }
    Find_Weltkarte_Land(STATISTIK_PANEL_X + WM_KARTE_X, STATISTIK_PANEL_Y + WM_KARTE_Y);
}

const std::vector<int>& Statistik_WM_Aufrufe() { return aufrufe; }

void Statistik_WM_Reset()
{
    aufrufe.clear();
    // Released before the blank value overwrites it, or whatever the bar holds would be lost.
    Free_WM_Regler();
    WM_Regler = Regler{};
    WM_Rangliste = WM_Rangliste_Satz{};
    WM_Fahnen = WM_Fahnen_Satz{};
    arbeit_bild = nullptr;
    letzte_fahne = -1;
}
