#include "screens/office/statistik_kurven.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "business/finanzen.h"
#include "business/kosten.h"
#include "business/werbung.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/bild.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/statistik_panel.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/wappen.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"

TextButton Moeglichkeiten_Optionen[MOEGLICHKEITEN_OPTIONEN];
TextButton Kurven_Knoepfe[8];
static_assert(KURVEN <= STADION_KURVEN, "a curve slot per button");

namespace {

constexpr int BR = STATISTIK_PANEL_BR;
constexpr int HO = 340;
constexpr int FARBE_WEITERE = 39;
constexpr int FARBE = 1;  // the plate of the options

constexpr TextButton OPTIONEN_START[MOEGLICHKEITEN_OPTIONEN] = {
    {"Theoretisch", 204, 340, 1, 1, FARBE, 0},
    {"Alle Spiele", 282, 340, 1, 0, FARBE, 0},
    {"letzten 5", 360, 340, 1, 0, FARBE, 0},
    {"letzten 10", 452, 340, 1, 0, FARBE, 0},
};
constexpr TextButton KURVEN_START[8] = {
    {"Tabpl\x84tze", 204, 325, 1, 1, 2, 0},   {"Kontostand", 204, 350, 1, 1, 1, 0},
    {"Spielst\x84rke", 282, 325, 1, 1, 4, 0}, {"Werbung", 282, 350, 1, 1, 3, 0},
    {"Zuschauer", 360, 325, 1, 1, 5, 0},      {"Verm\x94gen", 360, 350, 1, 1, 6, 0},
    {"Absolut", 452, 325, 1, 1, 0, 0},        {"Relativ", 452, 350, 1, 0, 0, 0},
};
constexpr uint16_t KURVEN_FARBE[KURVEN] = {0x07E0, 0xFCE0, 0xF800, 0x07FF, 0x630C, 0x001F};
// The order the curves are computed in.
constexpr int KURVEN_FOLGE[KURVEN] = {KURVE_PLATZ, KURVE_STAERKE, KURVE_ZUSCHAUER, KURVE_WERBUNG, KURVE_KONTO,
                                      KURVE_VERMOEGEN};

void Text(Bild* b, const char* t, int y) { Draw_Text_Tags(b, t, 0, y, STATISTIK_TEXTFARBE, Zeilen_Farben); }

// Composes a chart panel: cells blended over the background, kept in the
// cache (no panel trusts it afterwards), the bands registered by the caller.
Bild* Komponieren(Bild* hintergrund, const std::vector<Statistik_Feld>& felder, bool speichern)
{
    Bild* p = Compose_Panel(hintergrund, STATISTIK_PANEL_X, STATISTIK_PANEL_Y, BR, HO, felder.data(),
                            int(felder.size()));
    if (p && speichern) Store_Statistik_Panel(p, BR, HO, -1);
    return p;
}

// The current balance rounded up to the next full million (toward zero).
int32_t Millionen_Grenze(int32_t wert) { return Begrenzt_32((int64_t(wert) / 1000000 + 1) * 1000000); }

int32_t Vermoegen() { return Calc_Finanz_Summe(FINANZ_VERMOEGEN, 0, 0xFF); }

}  // namespace

// ---- Reachable places ----

Treppe_Satz Calc_Treppe()
{
    Treppe_Satz t;
    std::fill(std::begin(t.art), std::end(t.art), TREPPE_LEER);
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return t;
    const int verein = m->Verein;
    const int liga = Get_Liga_Von_Verein(verein);
    t.plaetze = verein < LIGA_VEREINE && liga >= 0 && liga < LIGEN ? Liga_Aufbau[liga].teams : 0;
    t.marke[3] = uint8_t(t.plaetze + 1);
    uint16_t& wort = Moeglichkeiten_Modus[Manager_Aktuell];
    if (wort == 0) wort = 1;
    for (int i = 0; i < MOEGLICHKEITEN_OPTIONEN; i++) Moeglichkeiten_Optionen[i].Gewaehlt = (wort >> i) & 1;
    uint8_t arten[24];
    std::fill(std::begin(arten), std::end(arten), uint8_t(1));
    t.ok = t.plaetze > 0 ? Calc_Platz_Erreichbar(verein, wort & 0xFF, arten) : 0;
    if (!t.ok) std::fill(std::begin(arten), std::end(arten), uint8_t(1));
    for (int s = 0; s < t.plaetze && s < TREPPE_SPALTEN; s++) {
        const int k = TREPPE_SPALTEN - 1 - s;
        const uint8_t a = arten[s];
        t.art[k] = a;
        if (a == 0) {
            if (t.marke[0] == 0xFF) t.marke[0] = uint8_t(s + 1);
        } else if (a == 0xFF) {
            if (t.marke[2] == 0xFF) t.marke[2] = uint8_t(s + 1);
        } else {
            if (t.ok && t.wappen_spalte < 0) t.wappen_spalte = k;
            if (t.marke[1] == 0xFF) t.marke[1] = uint8_t(s + 1);
        }
    }
    return t;
}

const char* Get_Treppe_Legende(const Treppe_Satz& t, int i)
{
    static std::string text;
    if (i < 0 || i > 2) return "";
    if (t.marke[i] == 0xFF) return text = Get_Text(764), text.c_str();
    int e = t.marke[3];
    for (int j = i + 1; j < 4; j++)
        if (t.marke[j] != 0xFF) {
            e = t.marke[j];
            break;
        }
    e -= 1;
    text = Get_Text(762) + std::to_string(t.marke[i]);
    text += e == t.marke[i] ? std::string(".") : Get_Text(763) + std::to_string(e) + ".";
    return text.c_str();
}

void Get_Tabelle_Moeglichkeiten(Bild* arbeit, Bild* hintergrund, int fade)
{
    std::vector<Statistik_Feld> felder = Statistik_Panel_Beginn("Get_Tabelle_Moeglichkeiten", hintergrund);
    const Treppe_Satz t = Calc_Treppe();
    const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND);
    const uint16_t farben[3] = {Farbe_565(FARBE_WEITERE), Farbe_565(STATISTIK_FARBE_ZELLE),
                                Farbe_565(STATISTIK_FARBE_ZELLE_2)};
    for (int i = 0; i < 3; i++) {
        const int y = 18 + 14 * i;
        felder.push_back({0, y, 90, 12, farben[i]});
        felder.push_back({92, y, 200, 12, farben[i]});
    }
    for (int k = 0; k < TREPPE_SPALTEN; k++) {
        const uint8_t a = t.art[k];
        if (a == TREPPE_LEER) continue;
        const uint16_t f = a == 0 ? farben[0] : a == 0xFF ? farben[2] : farben[1];
        felder.push_back({23 * k, 262 - 12 * k, 21, 8 + 12 * k, f});
    }
    felder.push_back({0, 304, BR, 16, band});
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, BR, 18);
    Add_Effekt_Rechteck(0, 18, BR, 286);
    Add_Effekt_Rechteck(0, 304, BR, 16);
    Bild* panel = Komponieren(hintergrund, felder, true);
    if (!panel) return;
    Statistik_Schrift(panel);
    Draw_Tabelle_Fusszeile(panel, 4, 308);
    Statistik_Schrift(panel);
    Text(panel, "@TZ0220M\x94glichkeiten", 5);
    if (t.ok) {
        for (int i = 0; i < 3; i++) {
            char zeile[200];
            std::snprintf(zeile, sizeof zeile, "@TL0004%s@TL0096Platz %s", Get_Text(-96 + i),
                          Get_Treppe_Legende(t, i));
            Text(panel, zeile, 20 + 14 * i);
        }
    } else {
        char zeile[200];
        std::snprintf(zeile, sizeof zeile, "@TL0096%s", Get_Text(765));
        Text(panel, zeile, 20);
    }
    if (Bild* kappe = Load_All_Cut(Make_Path("statis.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 618, 72, 22, 10)) {
        Bild_Transparent(kappe);
        for (int k = 0; k < TREPPE_SPALTEN; k++)
            if (t.art[k] != TREPPE_LEER) Blit_Masked(kappe, 0, 0, 22, 10, panel, 23 * k, 262 - 12 * k, 0);
        Free_Bild(kappe);
    }
    if (t.wappen_spalte >= 0 && Manager_Aktuell < MANAGER_MENSCHEN)
        Draw_Wappen_Klein(Manager[Manager_Aktuell].Verein, panel, 23 * t.wappen_spalte - 1, 238 - 12 * t.wappen_spalte);
    Draw_TextButtons_Versetzt(panel, Moeglichkeiten_Optionen, MOEGLICHKEITEN_OPTIONEN, STATISTIK_PANEL_X,
                              STATISTIK_PANEL_Y);
    SchowTabelle(panel, arbeit, fade ? PANEL_BLENDEN : PANEL_DIREKT, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

void Handle_Moeglichkeiten_Seite(Bild* arbeit, Bild* hintergrund)
{
    const int b = Handle_TextButtons(arbeit, Moeglichkeiten_Optionen, MOEGLICHKEITEN_OPTIONEN, 0, 0);
    if (b < 0 || b >= MOEGLICHKEITEN_OPTIONEN) return;
    Clear_Statistik_Auswahl(Moeglichkeiten_Optionen, MOEGLICHKEITEN_OPTIONEN);
    Moeglichkeiten_Optionen[b].Gewaehlt = 1;
    if (Manager_Aktuell < MANAGER_MENSCHEN) Moeglichkeiten_Modus[Manager_Aktuell] = uint16_t(1u << b);
    Show_UhrPointer();
    Get_Tabelle_Moeglichkeiten(arbeit, hintergrund, 0);
    Show_StdPointer();
}

// ---- Curves ----

int32_t Get_Max_Wert(const int32_t* werte, const uint8_t* bytes, int n)
{
    n = std::clamp(n, 0, 255);
    int32_t w = -99999999;
    for (int i = 0; i < n; i++) {
        if (bytes && bytes[i] > w)
            w = bytes[i];
        else if (werte && werte[i] > w)
            w = werte[i];
    }
    return w;
}

int32_t Get_Min_Wert(const int32_t* werte, const uint8_t* bytes, int n)
{
    n = std::clamp(n, 0, 255);
    int32_t w = 99999999;
    for (int i = 0; i < n; i++) {
        if (bytes && bytes[i] < w)
            w = bytes[i];
        else if (werte && werte[i] < w)
            w = werte[i];
    }
    return w;
}

Kurven_Grenzen_Satz Kurven_Grenzen(int kurve)
{
    Kurven_Grenzen_Satz g;
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return g;
    const int liga = Get_Liga_Von_Verein(m->Verein);
    const int teams = liga >= 0 && liga < LIGEN ? Liga_Aufbau[liga].teams : 0;
    const int runden = std::min<int>(m->Runden_Anzahl, 38);
    const int wochen = std::min<int>(m->Wochen_Anzahl, KURVEN_PUNKTE);
    switch (kurve) {
    case KURVE_PLATZ:
        g.anzahl = runden;
        for (int i = 0; i < runden; i++) g.wert[i] = teams - m->Runden_Platz[i];
        g.hoch = teams;
        break;
    case KURVE_STAERKE:
        g.anzahl = runden;
        for (int i = 0; i < runden; i++) g.wert[i] = m->Runden_Staerke[i] * 1000;
        g.hoch = 99000;
        break;
    case KURVE_ZUSCHAUER: {
        g.anzahl = std::min<int>(m->Heimspiel_Anzahl, 19);
        for (int i = 0; i < g.anzahl; i++)
            g.wert[i] = Begrenzt_32(int64_t(m->Heimspiel_Preis[i]) * m->Heimspiel_Zuschauer[i]);
        const int kapazitaet = m->Verein < STADION_ANZAHL ? Vereinsstadion[m->Verein][ST_GESAMT] : 0;
        g.hoch = kapazitaet * 25000;
        break;
    }
    case KURVE_WERBUNG:
        g.anzahl = wochen;
        std::copy(m->Wochen_Werbung, m->Wochen_Werbung + wochen, g.wert);
        g.hoch = 4000000;
        break;
    case KURVE_KONTO:
        g.anzahl = wochen;
        std::copy(m->Wochen_Kontostand, m->Wochen_Kontostand + wochen, g.wert);
        g.tief = -2000000;
        g.hoch = Millionen_Grenze(m->Kontostand);
        break;
    case KURVE_VERMOEGEN:
        g.anzahl = wochen;
        std::copy(m->Wochen_Vermoegen, m->Wochen_Vermoegen + wochen, g.wert);
        g.tief = -2000000;
        g.hoch = Millionen_Grenze(Vermoegen());
        break;
    default: break;
    }
    return g;
}

void Calc_Kurven_Daten(int absolut)
{
    for (int kurve : KURVEN_FOLGE) {
        Kurven_Grenzen_Satz g = Kurven_Grenzen(kurve);
        const int n = g.anzahl;
        const int32_t max = Get_Max_Wert(g.wert, nullptr, n), min = Get_Min_Wert(g.wert, nullptr, n);
        int64_t hoch, tief;
        if (absolut) {
            hoch = std::max(max, g.hoch);
            tief = std::min(min, g.tief);
        } else {
            const int64_t bereich = max == 0 ? 0 : int64_t(max) - min;
            for (int i = 0; i < n; i++) g.wert[i] = bereich ? int32_t((g.wert[i] - int64_t(min)) * 100 / bereich) : 50;
            hoch = 100;
            tief = 0;
        }
        Kurven_Daten.Anzahl[kurve] = n;
        if (hoch == tief) {
            tief--;
            hoch++;
        }
        const int64_t spanne = hoch - tief;
        for (int i = 0; i < n; i++) {
            const int64_t v = g.wert[i];
            int64_t h = v < 1000000 ? v * 230 / spanne : (v * 23 / spanne) * 10;
            Kurven_Daten.Hoehe[kurve][i] = int32_t(std::clamp<int64_t>(h, 0, 229));
        }
    }
}

void Get_Tabelle_Kurven(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Kurven");
    Copy_Statistik_Regler_Streifen(hintergrund);
    Fill_Zeilen_Farben();
    const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND);
    std::vector<Statistik_Feld> felder{{0, 0, BR, 16, band},
                                       {0, 18, BR, 239, Farbe_565(STATISTIK_FARBE_ZELLE)},
                                       {4, 22, 2, 232, STATISTIK_TEXTFARBE},
                                       {4, 252, 433, 2, STATISTIK_TEXTFARBE}};
    for (int i = 0; i < 16; i++) felder.push_back({31 + 27 * i, 22, 1, 230, 0});
    felder.push_back({0, 314, BR, 16, band});
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, BR, HO);
    Bild* panel = Komponieren(hintergrund, felder, true);
    if (!panel) return;
    Draw_Tabelle_Fusszeile(panel, 4, 318);
    Statistik_Schrift(panel);
    Text(panel, "@TZ0220Kurven", 5);
    Draw_TextButtons_Versetzt(panel, Kurven_Knoepfe, 8, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Calc_Kurven_Daten(Kurven_Knoepfe[6].Gewaehlt);
    Bild* punkt = Alloc_Bild(2, 2, Ui_Farbtiefe());
    for (int i = 0; i < KURVEN && punkt; i++) {
        const int n = Kurven_Daten.Anzahl[i];
        if (!Kurven_Knoepfe[i].Gewaehlt || n <= 1) continue;
        Fill_Rect(punkt, 0, 0, 2, 2, KURVEN_FARBE[i]);
        const int schritt = 434 / (n - 1);
        const int32_t* p = Kurven_Daten.Hoehe[i];
        for (int j = 0; j < n - 1; j++)
            Stempel_Linie(panel, punkt, j * schritt, 248 - p[j], (j + 1) * schritt, 248 - p[j + 1]);
    }
    Free_Bild(punkt);
    Fill_Rect(panel, 4, 22, 2, 232, STATISTIK_TEXTFARBE);
    if (arbeit) Draw_TextButtons(arbeit, Kurven_Knoepfe, 8);
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

void Handle_Kurven_Seite(Bild* arbeit, Bild* hintergrund)
{
    const int b = Handle_TextButtons(arbeit, Kurven_Knoepfe, 8, 0, 0);
    if (b < 0 || b >= 8) return;
    if (b < KURVEN) {
        Kurven_Knoepfe[b].Gewaehlt ^= 1;
    } else {
        Kurven_Knoepfe[6].Gewaehlt ^= 1;
        Kurven_Knoepfe[7].Gewaehlt ^= 1;
    }
    Show_UhrPointer();
    Get_Tabelle_Kurven(arbeit, hintergrund);
    Show_StdPointer();
}

// ---- Minute bands ----

namespace {
constexpr int BALKEN_FARBEN_TABELLE[2] = {1, 0};
}

Bild* Load_Minuten_Bild(int zeile)
{
    if (zeile < 0 || zeile > 3) return nullptr;
    return Load_All_Cut(Make_Path("statis.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 600, 84 + 60 * zeile, 40, 60);
}

Minuten_Balken Get_Minuten_Balken(int i, int j)
{
    Minuten_Balken b{0, 2, 0};
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m || i < 0 || i > 3 || j < 0 || j >= 18) return b;
    const uint8_t* reihe = m->Saison_Statistik + 18 * i;
    const int max = *std::max_element(reihe, reihe + 18), min = *std::min_element(reihe, reihe + 18);
    const int v = reihe[j];
    b.wert = v;
    if (max > 1) {
        if (v * 12 / 10 >= max - 1)
            b.farbe = BALKEN_FARBEN_TABELLE[i > 1];
        else if (v <= min * 12 / 10 + 1)
            b.farbe = BALKEN_FARBEN_TABELLE[i < 2];
    }
    b.hoehe = max == min ? 21 : (v - min) * 40 / (max - min);
    return b;
}

void Draw_Minuten_Zeilen(Bild* bild)
{
    if (!bild) return;
    Statistik_Schrift(bild);
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 18; j++) {
            const Minuten_Balken b = Get_Minuten_Balken(i, j);
            char zahl[32] = {}, zeile[64];
            std::snprintf(zeile, sizeof zeile, "@TZ%04d%s", 56 + 22 * j, Betrag_Text(zahl, b.wert, ZAHL_LEEREN | 2, ""));
            Text(bild, zeile, 80 * i + 68);
            Draw_Balken(bild, 46 + 22 * j, 80 * i + 56, b.hoehe, b.farbe);
        }
}

void Get_Tabelle_Minuten(Bild* arbeit, Bild* hintergrund)
{
    std::vector<Statistik_Feld> felder = Statistik_Panel_Beginn("Get_Tabelle_Minuten", hintergrund);
    Debug_Zeile("Minuten1", 1, 0xFFFF);
    const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND), zelle = Farbe_565(STATISTIK_FARBE_ZELLE),
                   zelle2 = Farbe_565(STATISTIK_FARBE_ZELLE_2);
    for (int i = 0; i < 4; i++) {
        const int b = 80 * i;
        for (int j = 0; j < 8; j++) felder.push_back({46, b + 18 + 6 * j, 394, 5, zelle});
        for (int j = 0; j < 18; j++) felder.push_back({46 + 22 * j, b + 66, 20, 11, zelle2});
        felder.push_back({0, b + 80, BR, 16, band});
        Add_Effekt_Rechteck(0, b + 18, BR, 61);
        Add_Effekt_Rechteck(0, b + 80, BR, 16);
    }
    Debug_Zeile("Minuten2", 1, 0xFFFF);
    Bild* panel = Komponieren(hintergrund, felder, false);
    if (!panel) return;
    Statistik_Schrift(panel);
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 18; j++) Fill_Rect(panel, 46 + 22 * j, 80 * i + 13, 2, 3, STATISTIK_TEXTFARBE);
        for (int j = 0; j <= 18; j++) {
            char zeile[32];
            std::snprintf(zeile, sizeof zeile, "@TR%04d%d", 42 + 22 * j, 5 * j);
            Text(panel, zeile, 80 * i + 4);
        }
    }
    Draw_Tabelle_Fusszeile(panel, 4, 324);
    for (int i = 0; i < 4; i++)
        if (Bild* b = Load_Minuten_Bild(i)) {
            Blit_Bild(b, 0, 0, 40, 60, panel, 2, 80 * i + 18);
            Free_Bild(b);
        }
    Debug_Zeile("Minuten5", 1, 0xFFFF);
    Load_Balken(1);
    Draw_Minuten_Zeilen(panel);
    Free_Balken();
    Debug_Zeile("Minuten6", 1, 0xFFFF);
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

// ---- Finances ----

int32_t Get_Finanzen_Betrag(int zeile)
{
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return 0;
    switch (zeile) {
    case 0: return m->Kontostand;
    case 1: return Vermoegen();
    case 2: return Begrenzt_32(int64_t(m->Kontostand) - m->Kapitalzufuhr - m->Kontostand_Saisonstart);
    case 3: return m->Prognose;
    case 5: return m->Gehaelter;
    case 6: return m->Boni;
    case 7: return m->Praemien;
    case 9: return Calc_Einnahmen_Monat(0);
    case 10: return Calc_Ausgaben_Monat(0);
    case 11: return Begrenzt_32(int64_t(Calc_Einnahmen_Monat(0)) - Calc_Ausgaben_Monat(0));
    default: return 0;
    }
}

void Get_Tabelle_Finanzen(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Finanzen");
    Copy_Statistik_Regler_Streifen(hintergrund);
    Fill_Zeilen_Farben();
    const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND), zelle = Farbe_565(STATISTIK_FARBE_ZELLE);
    std::vector<Statistik_Feld> felder;
    Clear_Effekt_Rechtecke();
    auto band_bei = [&](int y) {
        felder.push_back({0, y, BR, 16, band});
        Add_Effekt_Rechteck(0, y, BR, 16);
    };
    auto reihe = [&](int y) {
        felder.push_back({0, y, 264, 12, zelle});
        felder.push_back({266, y, 174, 12, zelle});
        Add_Effekt_Rechteck(0, y, BR, 12);
    };
    band_bei(50);
    for (int y : {70, 84, 98, 112}) reihe(y);
    band_bei(128);
    for (int y : {148, 162, 176}) reihe(y);
    band_bei(192);
    for (int y : {212, 226, 240}) reihe(y);
    band_bei(256);
    Bild* panel = Komponieren(hintergrund, felder, true);
    if (!panel) return;
    Draw_Tabelle_Fusszeile(panel, 4, 260);
    Statistik_Schrift(panel);
    Text(panel, "@TZ0220Finanzen", 55);
    constexpr int VORSCHUB[11] = {14, 14, 14, 18, 18, 14, 14, 18, 18, 14, 14};
    int y = 72;
    for (int zeile = 0; zeile < 12; zeile++) {
        char text[200];
        if (zeile == 8) {
            std::snprintf(text, sizeof text, "@TL0004%s", "Fixkosten:");
        } else {
            const char* label = Get_Text(-129 + (zeile > 8 ? zeile - 1 : zeile));
            if (zeile == 4) {
                std::snprintf(text, sizeof text, "@TL0004%s", label);
            } else {
                char betrag[64] = {};
                Betrag_Text(betrag, Get_Finanzen_Betrag(zeile), BETRAG_DM | ZAHL_LEEREN | 8, "");
                std::snprintf(text, sizeof text, "@TL0004%s@TR0434%s", label, betrag);
            }
        }
        Text(panel, text, y);
        if (zeile < 11) y += VORSCHUB[zeile];
    }
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

void Statistik_Kurven_Reset()
{
    std::copy(std::begin(OPTIONEN_START), std::end(OPTIONEN_START), Moeglichkeiten_Optionen);
    std::copy(std::begin(KURVEN_START), std::end(KURVEN_START), Kurven_Knoepfe);
}

namespace {
const int kurven_bereit = (Statistik_Kurven_Reset(), 0);
}  // namespace
