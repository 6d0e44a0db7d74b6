/*
 * Shows the season forecast and lets the manager overwrite parts of it, working on the shared
 * Prognose_Werte. Prognose_Oeffnen moves the values out of the manager's record, and
 * Store_Prognose_Werte puts them back; Manager_Aktuell has to stay the same in between. While the
 * page is open, Hit_Prognose_Zeile turns the mouse position into a row number, Edit_Prognose_Zeile
 * turns that row into a new value and a correction, and Get_Tabelle_Prognose draws the state as it
 * stands. Recomputing is left to Calc_Prognose, which is told through Prognose_Anforderung how
 * much to work out.
 */
#include "screens/club/prognose_seite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "business/finanz_prognose.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/club/finanz_seite.h"
#include "screens/club/menu_verein.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/prognose.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "screens/office/menu_statistik.h"

uint8_t Prognose_Offen = 0;

namespace {

constexpr int TEXT_NEUER_WERT = 747, TEXT_BISHER = 748, TEXT_ZEILE = 629, TEXT_VERLUST = 745, TEXT_GEWINN = 746;
constexpr int EINTRAG_WERTE = 6;  // entries 6-11: the labels of values 18-23
constexpr int PANEL_HO = 330, BILD_HO = 34;
constexpr int ZEILE = 14;
constexpr int HOVER_Y = 96;  // screen y of the first editable row

Bild* bild = nullptr;  // "picfina3.all"
int hover = -1;        // the row highlighted
Maus_Klicks klicks;          // the rows' clicks

int32_t B32(int64_t v) { return Begrenzt_32(v); }

int32_t& W(int i) { return Prognose_Werte.Wert[i]; }

}  // namespace

namespace {

// What a row edits: the value's index and the calculator's maximum; -1 for
// a row that edits nothing.
struct Ziel {
    int wert;
    int32_t maximum;
};
Ziel Zeilen_Ziel(int zeile)
{
    constexpr int32_t GROSS = 30000000, KLEIN = 2000000;
    switch (zeile) {
    case 0: case 1: case 2: case 5: case 6: return {zeile, GROSS};
    case 4: return {4, KLEIN};
    case 17: return {PW_WEITERE, 25};
    case 18: return {PW_ZUSCHAUER, 100000};
    case 20 + 16: return {PW_PREIS, 25};
    default: break;
    }
    if (zeile >= 20 && zeile <= 30) {
        const int linie = zeile - 20 + 7;
        const bool klein = (linie >= 9 && linie <= 12) || linie == 14 || linie == 15;
        return {linie, klein ? KLEIN : GROSS};
    }
    return {-1, 0};
}

}  // namespace

bool Edit_Prognose_Zeile(int zeile)
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN) return false;
    if (Prognose_Werte.Modus == PROGNOSE_BISHER) {
        Show_Hinweis(Get_Text(TEXT_BISHER));
        klicks.Start();
        return false;
    }
    const Ziel z = Zeilen_Ziel(zeile);
    if (z.wert < 0) return false;
    const int32_t alt = W(z.wert);
    // The calculator starts within its limits, while alt keeps the real value for the difference
    // below: a line of 35000000 is offered as 30000000, and accepting that counts as a change of
    // -5000000.
    const int32_t start = std::clamp(alt, 0, z.maximum);
    int32_t p0 = z.maximum / 10, a = z.maximum / 5;
    if (z.wert == PW_ZUSCHAUER) {
        const Manager_Satz& mg = Manager[Manager_Aktuell];
        const int kapazitaet = mg.Verein < STADION_ANZAHL ? Vereinsstadion[mg.Verein][ST_GESAMT] : 0;
        if (alt != 0) p0 = alt - 3000, a = 1000;
        else p0 = 400 * kapazitaet, a = 100 * kapazitaet;
    }
    const int32_t neu = Show_Rechner(Get_Text(TEXT_NEUER_WERT), 0, z.maximum, p0, 1, a, start);
    // the calculator's clicks are not the rows'
    klicks.Start();
    bool geaendert = false;
    if (neu >= 0) {
        // Only the lines have corrections; values from 18 on are just replaced. The difference is
        // added in proportion to the period: raising 1000000 to 1200000 adds 200000 with 12 months
        // and 100000 with 6. The sum is formed in 64 bits and limited to 32 at the end.
        if (z.wert < PROGNOSE_ZEILEN)
            Prognose_Korrektur[Manager_Aktuell][z.wert] = B32(int64_t(Prognose_Korrektur[Manager_Aktuell][z.wert]) +
                                                             (int64_t(neu) - alt) * Prognose_Werte.Monate / 12);
        W(z.wert) = neu;
        geaendert = neu != alt;
    }
    // The result is not worked out again here: the record gets the amount and sign already held,
    // and the return value tells the caller of the change.
    Manager[Manager_Aktuell].Prognose = W(PW_VORZEICHEN) ? W(PW_ERGEBNIS) : -W(PW_ERGEBNIS);
    return geaendert;
}

void Prognose_Oeffnen()
{
    klicks.Start();
    if (Manager_Aktuell >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[Manager_Aktuell];
    // The record is emptied as it is read, so Store_Prognose_Werte has to run before the page is
    // opened again; otherwise the zeros would be taken for the values.
    for (int i = 0; i < PROGNOSE_GESPEICHERT; i++) {
        W(i) = mg.Finanzplan[i];
        mg.Finanzplan[i] = 0;
    }
    Prognose_Offen = 1;
    Prognose_Werte.Preis = W(PW_PREIS) = mg.Eintrittspreis;
    W(PW_KONTO) = mg.Kontostand;
    W(PW_SCHNITT) = Prognose_Zuschauer_Schnitt(Manager_Aktuell);
    // Kept as amount and sign: -500 becomes 500 with sign 0. The amount is formed in 64 bits
    // because the lowest 32-bit number has no positive counterpart.
    W(PW_ERGEBNIS) = int32_t(std::min<int64_t>(std::abs(int64_t(mg.Prognose)), PROGNOSE_ERGEBNIS_GRENZE));
    W(PW_VORZEICHEN) = mg.Prognose >= 0;
    // The request has to stand before the call. The second argument is 0, since loading would
    // fetch the record's values, which were just cleared.
    Prognose_Anforderung = ANFORDERUNG_SUMME;
    Calc_Prognose(0, 0);
}

void Store_Prognose_Werte()
{
    // only values the page holds go back: a page never opened has none
    if (Prognose_Offen && Manager_Aktuell < MANAGER_MENSCHEN)
        for (int i = 0; i < PROGNOSE_GESPEICHERT; i++) Manager[Manager_Aktuell].Finanzplan[i] = W(i);
    Prognose_Offen = 0;
    bild = Free_Bild(bild);
    hover = -1;
}

void Set_Prognose_Modus_Buttons()
{
    const int modus = Manager_Aktuell < MANAGER_MENSCHEN ? int(Manager[Manager_Aktuell].Prognose_Modus) : 0;
    for (int i = 0; i < 3; i++) Prognose_Knoepfe[i].Gewaehlt = uint8_t(i == modus);
    // "Vorgabe" is an action and not a mode, so its button does not stay selected.
    Prognose_Knoepfe[3].Gewaehlt = 0;
}

void Set_Prognose_Modus(int modus)
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN || modus < PROGNOSE_BISHER || modus > PROGNOSE_ZUKUNFT) return;
    // Stored first, because the call below takes the mode from the record.
    Manager[Manager_Aktuell].Prognose_Modus = modus;
    Set_Prognose_Modus_Buttons();
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
    Calc_Prognose(1, 0);
}

Bild* Load_Prognose_Bild()
{
    if (!bild) bild = Load_All_Cut(Make_Path("picfina3.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 0, 440, BILD_HO);
    return bild;
}

void Get_Tabelle_Prognose(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Prognose");
    hover = -1;
    const uint16_t erste = Finanz_Farbe(FINANZ_FARBE_ERSTE), zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE),
                   band = Finanz_Farbe(FINANZ_FARBE_BAND), links = Finanz_Farbe(34), rechts = Finanz_Farbe(40);
    const bool gewinn = W(PW_VORZEICHEN) != 0;
    std::vector<Statistik_Feld> felder = {{0, 0, 440, 16, band}, {0, 18, 440, 14, zweite}, {212, 18, 16, 198, zweite}};
    for (int i = 0; i < 13; i++) {
        const int y = 36 + ZEILE * i;
        const bool letzte = i == 12;
        // The last row closes the balance: a loss stands in the income column and a profit in the
        // expenses column, and the side used gets the band's colour.
        felder.push_back({0, y, 208, 12, letzte && !gewinn ? band : links});
        felder.push_back({232, y, 208, 12, letzte && gewinn ? band : rechts});
    }
    for (int i = 0; i < 3; i++) {
        felder.push_back({0, 260 + ZEILE * i, 218, 12, erste});
        felder.push_back({222, 260 + ZEILE * i, 218, 12, erste});
    }
    felder.push_back({0, 302, 440, 16, band});
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, PANEL_HO, felder.data(),
                            int(felder.size()));
    if (!p) return;
    if (Bild* b = Load_Prognose_Bild()) Blit_Bild(b, 0, 0, 440, BILD_HO, p, 0, 220);
    Finanz_Schrift(p);
    auto text = [&](const std::string& t, int y) { Draw_Text_Tags(p, t.c_str(), 0, y, FINANZ_TEXTFARBE, nullptr); };
    text("@TZ0220Prognostizierte Bilanz", 4);
    text("@TZ0110Einnahmen@TZ0330Ausgaben", 22);
    char t[256];
    for (int i = 0; i < PROGNOSE_ZEILEN; i++) {
        const bool aus = i >= 7;
        std::snprintf(t, sizeof t, "@TL%04d%s@TR%04d%s", aus ? 236 : 4, Get_Text(TEXT_ZEILE + i), aus ? 436 : 204,
                      Finanz_Geld(W(i), 8).c_str());
        text(t, 38 + ZEILE * (aus ? i - 7 : i));
    }
    std::snprintf(t, sizeof t, "@TL%04d%s@TR%04d%s", gewinn ? 236 : 4, Get_Text(gewinn ? TEXT_GEWINN : TEXT_VERLUST),
                  gewinn ? 436 : 204, Finanz_Geld(W(PW_ERGEBNIS)).c_str());
    // the long label and a large result share the column in the small font
    if (Helv08) Set_Font(p, Helv08, 0, 0);
    text(t, 206);
    Finanz_Schrift(p);
    for (int i = 0; i < 6; i++) {
        const int w = PW_HEIMSPIELE + i;
        const bool geld = w == PW_PREIS || w == PW_KONTO;
        const bool rechts_ = i >= 3;
        std::string zahl;
        if (geld) {
            zahl = Finanz_Geld(W(w));
        } else {
            char z[ZAHL_PUFFER + 1] = "";
            Zahl_Text(z, W(w), 0);
            zahl = z;
        }
        std::snprintf(t, sizeof t, "@TL%04d%s@TR%04d%s", rechts_ ? 226 : 4, Get_Text_Eintrag(EINTRAG_WERTE + i),
                      rechts_ ? 436 : 214, zahl.c_str());
        text(t, 262 + ZEILE * (i % 3));
    }
    Draw_Fusszeile(p, 302);
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, 440, PANEL_HO);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    Free_Bild(p);
    Manager_Satz* mg = Manager_Aktuell < MANAGER_MENSCHEN ? &Manager[Manager_Aktuell] : nullptr;
    if (mg) mg->Prognose = gewinn ? W(PW_ERGEBNIS) : -W(PW_ERGEBNIS);
}

namespace {

bool Editierbar(int zeile) { return Zeilen_Ziel(zeile).wert >= 0; }

// A row's screen rectangle.
void Zeilen_Rechteck(int zeile, int* x, int* y)
{
    const bool rechts = zeile >= 20;
    *x = rechts ? 332 : 100;
    *y = HOVER_Y + ZEILE * (rechts ? zeile - 20 : zeile);
}

// The row as the panel left it in the work picture, with or without the mark.
void Zeile_Zeigen(Bild* arbeit, int zeile, bool markiert)
{
    if (!arbeit || !Screen_Da() || zeile < 0) return;
    int x, y;
    Zeilen_Rechteck(zeile, &x, &y);
    constexpr int BR = 218, HO = 13;
    Bild* b = Alloc_Bild(BR, HO, arbeit->Map->Tiefe);
    if (!b) return;
    // The mark goes only onto this copy. The work picture keeps the plain row, so copying it again
    // removes the mark from the screen.
    Blit_Bild(arbeit, x, y, BR, HO, b, 0, 0);
    if (markiert) {
        Bild* platte = Alloc_Bild(BR, HO, b->Map->Tiefe);
        if (platte) {
            Fill_Rect(platte, 0, 0, BR, HO, Finanz_Farbe(FINANZ_FARBE_ERSTE));
            Blend_Bild(b, platte, b, 0, 0, BLEND_MISCHEN, 6);
            Free_Bild(platte);
        }
    }
    Hide_Pointer();
    Blit_Bild(b, 0, 0, BR, HO, &Screen_Bild, x, y);
    Show_Pointer();
    Free_Bild(b);
}

}  // namespace

int Hit_Prognose_Zeile(Bild* arbeit)
{
    // the editable row at a point of the pointer's position, -1 none
    const auto zeile_bei = [](int mx, int my) {
        // Points above the first row have to be turned away here, as the division rounds towards 0
        // and would count y 90 as row 0. The point (350, 126) gives i = 2 and so row 22; x from
        // 318 to 331 and the last pixel line of each 14 belong to no row.
        if (mx < 100 || mx > 100 + 439 || my < HOVER_Y || my > HOVER_Y + 265) return -1;
        const int i = (my - HOVER_Y) / ZEILE;
        const int z = mx >= 332 ? 20 + i : mx < 318 ? i : -1;
        return z >= 0 && (my - HOVER_Y) % ZEILE < 13 && Editierbar(z) ? z : -1;
    };
    int zeile = -1;
    if (Maus_In_Rect(100, HOVER_Y, 439, 265)) zeile = zeile_bei(Get_Maus_X(), Get_Maus_Y());
    if (zeile != hover) {
        Zeile_Zeigen(arbeit, hover, false);
        Zeile_Zeigen(arbeit, zeile, true);
        hover = zeile;
    }
    // the row the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    if (!klicks.Links(&px, &py)) return -1;
    const int gedrueckt = zeile_bei(px, py);
    // Only a press on an editable row waits for the release; other presses are taken and answered
    // with -1.
    if (gedrueckt >= 0) Maus_Loslassen_Warten(klicks.Genommen());
    return gedrueckt;
}

void Prognose_Reset()
{
    // Gives the page's values up without writing them back, unlike Store_Prognose_Werte.
    Prognose_Offen = 0;
    bild = Free_Bild(bild);
    hover = -1;
}
