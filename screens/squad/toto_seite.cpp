#include "screens/squad/toto_seite.h"

#include <algorithm>
#include <cstdio>

#include "business/toto.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/menu_setup.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "world/lookup.h"
#include "world/stadion_alterung.h"
#include "world/zufall.h"

int32_t Toto_Zeile;
uint8_t Toto_Deko[33];

namespace {

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 350;
// The tip column in the panel, and its part copied to the screen after a tip.
constexpr int SPALTE_X = 161, SPALTE_Y = 0;
constexpr int SPALTE_KOPIE_X = 283, SPALTE_KOPIE_BR = 75, SPALTE_KOPIE_HO = 250;
// The rows' hit areas on the screen.
constexpr int ZEILE_SCHIRM_X = PANEL_X + SPALTE_X + TOTO_FELD_X, ZEILE_SCHIRM_Y = PANEL_Y + SPALTE_Y + TOTO_ZEILE_Y;
constexpr int ZEILE_BR = 58, ZEILE_HO = 19;
// The stake block: five lines from panel y 264, 14 apart; the stake stands in line 1.
constexpr int BLOCK_Y = 264, BLOCK_ZEILE = 14, BLOCK_BR = 216, BLOCK_HO = 12, EINSATZ_LINIE = 1;
constexpr int STATISTIK_BR = 160, STATISTIK_HO = 265, STATISTIK_RECHTS = 280;
constexpr int32_t ERSTER_EINSATZ = 20000;

struct Zustand {
    Bild* zeile_hell = nullptr;
    Bild* marken = nullptr;
    Bild* spalte = nullptr;
    Bild* ergebnis = nullptr;
    uint32_t schluessel = 0;
    Bild* panel = nullptr;  // the panel as shown
    Bild* grund = nullptr;  // the panel's background, before anything was written on it
    int hover_zeile = -1;
    int hover_einsatz = 0;
    bool einsatz_neu = false;
    // the presses since the page was shown, for the rows and for the stake
    Maus_Klicks zeilen_klicks, einsatz_klicks;
};
Zustand s;

Bild* Schnitt(const Toto_Rechteck& r)
{
    const int t = Ui_Farbtiefe();
    return Load_All_Cut(Make_Path("toto.all", DIR_GRAFIK), t == 8 ? nullptr : Paletten_Puffer, t, r.x, r.y, r.w, r.h);
}

void Masken(Bild* quelle, int qx, Bild* ziel, int zx, int zy)
{
    if (quelle && ziel) Blit_Masked(quelle, qx, 0, TOTO_FELD_SEITE, TOTO_FELD_SEITE, ziel, zx, zy, s.schluessel);
}

// A rectangle of the panel into the work picture and onto the screen.
void Panel_Kopie(Bild* arbeit, int x, int y, int w, int h)
{
    if (!s.panel) return;
    if (arbeit) Blit_Bild(s.panel, x, y, w, h, arbeit, PANEL_X + x, PANEL_Y + y);
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(s.panel, x, y, w, h, &Screen_Bild, PANEL_X + x, PANEL_Y + y);
        Show_Pointer();
    }
}

void Deko_Ziehen()
{
    // the marks look the same on every drawing, and the game's sequence goes on untouched
    const int32_t zustand = Zufall_Spiel_Zustand;
    Zufall_Spiel_Zustand = Angebots_Startwert;
    for (uint8_t& d : Toto_Deko) d = uint8_t(Get_Zufall_Spiel(0, TOTO_MARKEN - 1));
    Zufall_Spiel_Zustand = zustand;
}

void Spalte_Neu(Bild* arbeit, uint8_t* tipps)
{
    if (!s.panel) return;
    Draw_Toto_Tipps(s.panel, SPALTE_X, SPALTE_Y, tipps, Toto_Zeile, Toto_Ergebnis_Anzeige);
    Panel_Kopie(arbeit, SPALTE_KOPIE_X - PANEL_X, 0, SPALTE_KOPIE_BR, SPALTE_KOPIE_HO);
}

void Statistik_Neu(Bild* arbeit)
{
    if (!s.panel || Toto_Ergebnis_Anzeige) return;
    if (s.grund) {
        Blit_Bild(s.grund, 0, 0, STATISTIK_BR, STATISTIK_HO, s.panel, 0, 0);
        Blit_Bild(s.grund, STATISTIK_RECHTS, 0, STATISTIK_BR, STATISTIK_HO, s.panel, STATISTIK_RECHTS, 0);
    }
    Draw_Spiel_Statistik(s.panel, Toto_Zeile);
    Panel_Kopie(arbeit, 0, 0, STATISTIK_BR, STATISTIK_HO);
    Panel_Kopie(arbeit, STATISTIK_RECHTS, 0, STATISTIK_BR, STATISTIK_HO);
}

void Einsatz_Neu(Bild* arbeit)
{
    if (!s.panel) return;
    if (s.grund) Blit_Bild(s.grund, 0, BLOCK_Y, BLOCK_BR, 5 * BLOCK_ZEILE, s.panel, 0, BLOCK_Y);
    Draw_Toto_Einsatz(s.panel);
    Panel_Kopie(arbeit, 0, BLOCK_Y, BLOCK_BR, 5 * BLOCK_ZEILE);
    // the stake line's hover bar is drawn again by the next pass
    s.hover_einsatz = 0;
}

}  // namespace

Bild* Load_Toto_Symbol(int art)
{
    switch (art) {
    case TOTO_SYM_ZEILE: return Schnitt(TOTO_ZEILE_HELL);
    case TOTO_SYM_MARKEN: return Schnitt(TOTO_MARKE);
    case TOTO_SYM_SPALTE: return Schnitt(TOTO_SPALTE);
    case TOTO_SYM_ERGEBNIS: return Schnitt(TOTO_ERGEBNIS);
    default: return nullptr;
    }
}

void Free_Toto()
{
    s.zeile_hell = Free_Bild(s.zeile_hell);
    s.marken = Free_Bild(s.marken);
    s.spalte = Free_Bild(s.spalte);
    s.ergebnis = Free_Bild(s.ergebnis);
    s.panel = Free_Bild(s.panel);
    s.grund = Free_Bild(s.grund);
    s.hover_zeile = -1;
    s.hover_einsatz = 0;
    s.einsatz_neu = false;
}

void Draw_Toto_Tipps(Bild* bild, int x, int y, const uint8_t* tipps, int zeile, const uint8_t* ergebnisse)
{
    if (!bild) return;
    if (s.spalte) Blit_Bild(s.spalte, 0, 0, TOTO_SPALTE.w, TOTO_SPALTE.h, bild, x, y);
    auto feld_x = [&](int j) { return x + TOTO_FELD_X + TOTO_ZEILE_ABSTAND * j; };
    auto zeile_y = [&](int i) { return y + TOTO_ZEILE_Y + TOTO_ZEILE_ABSTAND * i; };
    if (s.zeile_hell && zeile >= 0 && zeile < TOTO_SPIELE)
        Blit_Masked(s.zeile_hell, 0, 0, TOTO_ZEILE_HELL.w, TOTO_ZEILE_HELL.h, bild, feld_x(0), zeile_y(zeile),
                    s.schluessel);
    for (int i = 0; i < TOTO_SPIELE; i++) {
        if (ergebnisse && ergebnisse[i] < 3)
            Masken(s.ergebnis, TOTO_ZEILE_ABSTAND * ergebnisse[i], bild, feld_x(ergebnisse[i]), zeile_y(i));
        if (!tipps) continue;
        for (int j = 0; j < 3; j++)
            if (tipps[i] & (1u << j))
                Masken(s.marken, TOTO_ZEILE_ABSTAND * (Toto_Deko[3 * i + j] % TOTO_MARKEN), bild, feld_x(j), zeile_y(i));
    }
}

void Get_Tabelle_Toto(Bild* arbeit, Bild* hintergrund, uint8_t* tipps, int zeile)
{
    Protokoll("Get_Tabelle_Toto");
    Deko_Ziehen();
    Toto_Zeile = std::clamp(zeile, 0, TOTO_SPIELE - 1);
    s.hover_zeile = -1;
    s.zeilen_klicks.Start();
    s.einsatz_klicks.Start();
    s.hover_einsatz = 0;
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, PANEL_BR, PANEL_HO);
    const auto band = uint16_t(Farb_Tabelle[STATISTIK_FARBE_BAND]);
    const auto zelle = uint16_t(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
    const auto zelle2 = uint16_t(Farb_Tabelle[STATISTIK_FARBE_ZELLE_2]);
    Statistik_Feld felder[] = {
        {0, 0, 160, 16, band},   {280, 0, 160, 16, band}, {0, 334, PANEL_BR, 16, band},
        {0, 18, 160, 244, zelle}, {280, 18, 160, 244, zelle},
        {0, BLOCK_Y, BLOCK_BR, BLOCK_HO, zelle}, {0, BLOCK_Y + BLOCK_ZEILE, BLOCK_BR, BLOCK_HO, zelle2},
        {0, BLOCK_Y + 2 * BLOCK_ZEILE, BLOCK_BR, BLOCK_HO, zelle}, {0, BLOCK_Y + 3 * BLOCK_ZEILE, BLOCK_BR, BLOCK_HO, zelle},
        {0, BLOCK_Y + 4 * BLOCK_ZEILE, BLOCK_BR, BLOCK_HO, zelle},
    };
    Bild* p = Compose_Panel(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, felder, int(std::size(felder)));
    if (!p) return;
    s.panel = Free_Bild(s.panel);
    s.grund = Free_Bild(s.grund);
    s.panel = p;
    s.grund = Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe);
    if (s.grund) Blit_Bild(p, 0, 0, PANEL_BR, PANEL_HO, s.grund, 0, 0);
    if (Helv09) Set_Font(p, Helv09, 0, 1);
    // the comparison windows would cover the quota page: with the day's results
    // the quota page (outcomes, correct tips, winnings) is shown in their place
    if (Toto_Ergebnis_Anzeige) Draw_Toto_Quoten(p, -1);
    else Draw_Spiel_Statistik(p, Toto_Zeile);
    if (!s.zeile_hell) s.zeile_hell = Load_Toto_Symbol(TOTO_SYM_ZEILE);
    if (!s.marken) s.marken = Load_Toto_Symbol(TOTO_SYM_MARKEN);
    if (!s.spalte) s.spalte = Load_Toto_Symbol(TOTO_SYM_SPALTE);
    if (!s.ergebnis) s.ergebnis = Load_Toto_Symbol(TOTO_SYM_ERGEBNIS);
    // the boxes inside the row highlight are of the key colour
    if (s.zeile_hell) s.schluessel = Read_Pixel(s.zeile_hell, 1, 1);
    Draw_Toto_Tipps(p, SPALTE_X, SPALTE_Y, tipps, Toto_Zeile, Toto_Ergebnis_Anzeige);
    Draw_Toto_Einsatz(p);
    // the footer carries the headline the set-up wrote: text 1138 and the manager's name
    Copy_String(Titel_Text, Untertitel_Text);
    Draw_Tabelle_Fusszeile(p, 4, 338);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, PANEL_X, PANEL_Y);
}

namespace {
// The row at a point, -1 none.
int Zeile_Bei(int x, int y)
{
    if (x < ZEILE_SCHIRM_X || x >= ZEILE_SCHIRM_X + ZEILE_BR || y < ZEILE_SCHIRM_Y) return -1;
    for (int i = 0; i < TOTO_SPIELE; i++) {
        const int zy = ZEILE_SCHIRM_Y + TOTO_ZEILE_ABSTAND * i;
        if (y >= zy && y < zy + ZEILE_HO) return i;
    }
    return -1;
}
}  // namespace

int Hit_Toto_Tipp(Bild* arbeit, int* zeile, int* modus, uint8_t* tipps, const uint8_t* ergebnisse)
{
    // a press marks the field it was made on, in its row, wherever the hand
    // has gone since (the row under the hand may be another by now)
    int px = 0, py = 0;
    while (s.zeilen_klicks.Links(&px, &py)) {
        const int r = Zeile_Bei(px, py);
        if (r < 0) continue;
        *zeile = r;
        if (modus) *modus = 0;
        return (px - 231) / TOTO_ZEILE_ABSTAND % 3;
    }
    int16_t mx = 0, my = 0;
    Maus_Position(&mx, &my);
    const int r = Zeile_Bei(mx, my);
    if (r != s.hover_zeile && Screen_Da()) {
        Hide_Pointer();
        if (s.hover_zeile >= 0 && arbeit) {
            const int y = ZEILE_SCHIRM_Y + TOTO_ZEILE_ABSTAND * s.hover_zeile;
            Blit_Bild(arbeit, ZEILE_SCHIRM_X, y, ZEILE_BR, ZEILE_HO, &Screen_Bild, ZEILE_SCHIRM_X, y);
        }
        if (r >= 0) {
            // the row's cells as they would look highlighted
            if (Bild* b = Alloc_Bild(TOTO_SPALTE.w, TOTO_SPALTE.h, Screen_Bild.Map->Tiefe)) {
                Draw_Toto_Tipps(b, 0, 0, tipps, r, ergebnisse);
                const int y = TOTO_ZEILE_Y + TOTO_ZEILE_ABSTAND * r;
                Blit_Bild(b, TOTO_FELD_X, y, ZEILE_BR, TOTO_FELD_SEITE, &Screen_Bild, ZEILE_SCHIRM_X,
                          ZEILE_SCHIRM_Y + TOTO_ZEILE_ABSTAND * r);
                Free_Bild(b);
            }
        }
        Show_Pointer();
    }
    s.hover_zeile = r;
    if (r < 0) return -1;
    if (modus) *modus = 1;
    return r;
}

int Hit_Toto_Einsatz(const char* text)
{
    const int x = PANEL_X, y = PANEL_Y + BLOCK_Y + BLOCK_ZEILE * EINSATZ_LINIE;
    const int ueber = Maus_In_Rect(x, y, BLOCK_BR - 1, BLOCK_HO - 1);
    if (ueber != s.hover_einsatz && Screen_Da()) {
        if (ueber) {
            if (Bild* b = Alloc_Bild(BLOCK_BR, BLOCK_HO, Screen_Bild.Map->Tiefe)) {
                Fill_Rect(b, 0, 0, BLOCK_BR, BLOCK_HO, uint16_t(Farb_Tabelle[STATISTIK_FARBE_BAND]));
                if (Helv09) Set_Font(b, Helv09, 0, 1);
                Draw_Text_Tags(b, text ? text : "", 0, 0, STATISTIK_TEXTFARBE, nullptr);
                b->Schrift = nullptr;
                Hide_Pointer();
                Blit_Bild(b, 0, 0, BLOCK_BR, BLOCK_HO, &Screen_Bild, x, y);
                Show_Pointer();
                Free_Bild(b);
            }
        } else if (Arbeits_Bild) {
            Hide_Pointer();
            Blit_Bild(Arbeits_Bild, x, y, BLOCK_BR, BLOCK_HO, &Screen_Bild, x, y);
            Show_Pointer();
        }
    }
    s.hover_einsatz = ueber;
    int px = 0, py = 0;
    while (s.einsatz_klicks.Links(&px, &py))
        if (Punkt_In_Rect(px, py, x, y, BLOCK_BR - 1, BLOCK_HO - 1)) return 1;
    return 0;
}

void Toto_Seite_Pass(Bild* arbeit)
{
    if (!Toto_Aktuell) return;
    uint8_t* tipps = Toto_Aktuell->Tipp;
    char zeilen[4][TOTO_ZEILE];
    Get_Toto_Einsatz_Zeilen(zeilen);
    if (Hit_Toto_Einsatz(zeilen[0])) {
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        Input_Toto_Einsatz();
        // the presses made in the input are its own
        s.zeilen_klicks.Start();
        s.einsatz_klicks.Start();
        s.einsatz_neu = true;
    }
    int modus = -1, zeile = Toto_Zeile;
    const int r = Hit_Toto_Tipp(arbeit, &zeile, &modus, tipps, Toto_Ergebnis_Anzeige);
    if (r >= 0 && modus == 0) {
        // a press on another row makes it the current one first
        if (zeile != Toto_Zeile) {
            Toto_Zeile = zeile;
            Statistik_Neu(arbeit);
        }
        uint8_t& t = tipps[Toto_Zeile];
        t = uint8_t(t ^ (1u << r));
        // a fixture is never left without a tip
        if (!(t & 7)) t = TIPP_HEIM;
        Spalte_Neu(arbeit, tipps);
        if (Toto_Aktuell->Einsatz == 0) Toto_Aktuell->Einsatz = ERSTER_EINSATZ;
        // each press one change: two quick ones are two, no wait for the
        // release spends the second
        s.einsatz_neu = true;
    } else if (r >= 0 && modus == 1 && r != Toto_Zeile) {
        Toto_Zeile = r;
        Statistik_Neu(arbeit);
        Spalte_Neu(arbeit, tipps);
    }
    if (s.einsatz_neu) {
        Einsatz_Neu(arbeit);
        s.einsatz_neu = false;
    }
}

void Toto_Seite_Reset()
{
    Free_Toto();
    s = Zustand{};
    Toto_Zeile = 0;
    std::fill(Toto_Deko, Toto_Deko + 33, uint8_t(0));
}
