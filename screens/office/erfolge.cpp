/*
 * Turns three bytes per season of the current manager's record into a chart page and three text
 * rows. Show_Erfolge_Seite fixes the number of seasons, composes the panel with axes and bars,
 * shows it, saves the bare row strips and writes the newest season's rows. On later passes
 * Handle_Erfolge_Seite rewrites the rows when the pointer reaches another season's column. The
 * strips in zeilen_grund tie this together: without them no row is drawn, and they must be saved
 * after the panel is shown and before the first row is written. Free_Erfolge_Seite drops them.
 */
#include "screens/office/erfolge.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/bild.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "world/lookup.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "ui/panel_effekt.h"
#include "ui/spieler_icons.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"

int Erfolge_Saisons = 0;
int Erfolge_Gezeigt = -1;

namespace {

constexpr int ZEILE_X = 100, ZEILE_BR = 440, ZEILE_HO = 14;
// The bar colours: league tiers from the Oberliga up 0-3, the cup 2, a won cup 4.
constexpr int BALKEN_FARBE[5] = {5, 0, 3, 1, 4};
constexpr int STUFE = 18;  // units of one league tier

// Bare backgrounds of the three rows, owned here; null until Save_Erfolge_Zeilen has run and again
// after Free_Erfolge_Zeilen.
Bild* zeilen_grund[3] = {};
int liga_farbe = ERFOLGE_FARBE_TEXT;  // of the league line last written

const Manager_Satz* Aktueller_Manager()
{
    return Manager_Aktuell < MANAGER_SLOTS ? &Manager[Manager_Aktuell] : nullptr;
}

// Null means no manager or no such season, and callers test for it before they read the bytes.
const uint8_t* Bilanz(int s)
{
    const Manager_Satz* m = Aktueller_Manager();
    if (!m || s < 0 || s >= 50) return nullptr;
    return m->Saisonbilanz[s];
}

// The first club of a league.
int Erster_Verein(int liga)
{
    if (liga < 0 || liga >= LIGA_ANZAHL) return 0;
    return Liga_Status.Erster_Verein[liga];
}

bool Kernliga_Gespielt() { return Liga_Status.Runden_Gespielt[0] > 0; }

}  // namespace

int Get_Erfolge_Saisons()
{
    Erfolge_Saisons = std::min<int>(Saison_Nummer, ERFOLGE_SAISONS_MAX);
    return 1;
}

int Get_Erfolge_Ligawert(int s)
{
    const uint8_t* b = Bilanz(s);
    if (!b) return 0xFF;
    if (s == Saison_Nummer && !Kernliga_Gespielt()) {
        const Manager_Satz* m = Aktueller_Manager();
        int liga = Get_Liga_Von_Verein(m->Verein);
        // The middle is the first club plus half the teams: first club 18 with 18 teams yields 18
        // + 9 = 27.
        if (liga >= 0 && liga < LIGA_ANZAHL) return Erster_Verein(liga) + Liga_Aufbau[liga].teams / 2;
    }
    return b[0];
}

int Get_Saisonbilanz_Text(int s, std::string& text)
{
    text.clear();
    int v = Get_Erfolge_Ligawert(s);
    // 0xFE and 0xFF carry no place, so the text stays empty.
    if (v == 0xFE || v == 0xFF) return ERFOLGE_FARBE_TEXT;
    if (v == 0) {
        text = Get_Text(1032);
        return ERFOLGE_FARBE_MEISTER;
    }
    // A value is the league's first club plus the place counted from 1, so v - 1 stays inside the
    // league even for its last place. With first club 18 and 18 teams, 21 looks up club 20 and
    // gives place 3, while 36 unreduced would already lie behind the league.
    int liga = Get_Liga_Von_Verein(v - 1);
    if (liga < 0 || liga >= LIGA_ANZAHL) liga = 0;
    int platz = v - Erster_Verein(liga);
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, platz < 10 ? "%%%d." : "%d.", platz);
    text = zahl;
    text += Get_Text(1031);
    text += Get_Text(406 + liga);
    return ERFOLGE_FARBE_TEXT;
}

void Draw_Erfolge_Eintrag(int s)
{
    const Manager_Satz* m = Aktueller_Manager();
    long jahr = 1996L + s + (m ? m->Saisons_Entfallen : 0);
    std::string zeilen[3];
    // Reset first, or a season without a record would inherit the title colour of the season shown
    // before.
    liga_farbe = ERFOLGE_FARBE_TEXT;
    const uint8_t* b = Bilanz(s);
    if (b && s <= Erfolge_Saisons) {
        if (b[0] == 0xFF) {
            for (std::string& z : zeilen) z = Get_Text(1035);
        } else {
            liga_farbe = Get_Saisonbilanz_Text(s, zeilen[0]);
            for (int reihe = 1; reihe <= 2; reihe++) {
                // The low five bits tell how far he got, 7 being the cup won, and the top three
                // which European cup it was: 0x27 gives c 7 and art 1.
                int c = b[reihe] & 0x1F, art = b[reihe] >> 5;
                bool runde3 = reihe == 2 && art == 1 && c == 3;
                std::string& z = zeilen[reihe];
                z = Get_Text(7 + reihe);
                z += ": ";
                // c can reach 31; the remainder keeps the text number within 11 to 18.
                z += c == 7 ? Get_Text(10) : runde3 ? Get_Text(19) : Get_Text(11 + c % 8);
                if (reihe == 2 && c != 0 && !runde3) {
                    z += Get_Text(1036);
                    z += Get_Text(424 + art);
                }
            }
        }
    }
    for (int reihe = 0; reihe < 3; reihe++) {
        char zeile[300];
        std::snprintf(zeile, sizeof zeile, "@TZ0027%ld@TL0064@C%d%s", jahr, reihe, zeilen[reihe].c_str());
        // A season without a record, or one past the last, still draws its rows with empty text,
        // which wipes what they showed.
        Draw_Erfolge_Zeile(b && s <= Erfolge_Saisons ? zeile : "", reihe);
    }
}

int Get_Erfolge_Balken(int s, Erfolge_Balken* balken)
{
    const uint8_t* b = Bilanz(s);
    if (!b) return 0;
    int n = 0, x = 9 * s + 8;
    int v = Get_Erfolge_Ligawert(s);
    if (v < 0xFE) {
        // The better the place, the taller the column: 27 gives 45 units, stacked as 18, 18 and 9
        // from y 106, 88 and 70. From 72 on there is no league bar, and 0 fills all four tiers.
        int h = 72 - v, y = ERFOLGE_LIGA_Y;
        bool meister = b[0] == 0 && Kernliga_Gespielt();
        for (int stufe = 0; h > 0 && stufe < 4; stufe++) {
            int teil = std::min(h, STUFE);
            balken[n++] = {x, y, teil, BALKEN_FARBE[meister ? 4 : stufe]};
            y -= teil;
            h -= teil;
        }
    }
    if (int c = b[1]; c != 0) balken[n++] = {x, ERFOLGE_POKAL_Y, 3 * c, BALKEN_FARBE[c == 7 ? 4 : 2]};
    if (int c = b[2] & 0x1F; c != 0) {
        // The shift can give up to 7 but BALKEN_FARBE has five entries, so the index is capped at
        // 4.
        int art = std::min(b[2] >> 5, 4);
        balken[n++] = {x, ERFOLGE_EUROPA_Y, 3 * c, BALKEN_FARBE[c == 7 ? 4 : art]};
    }
    return n;
}

void Draw_Erfolge_Grafik(Bild* bild)
{
    if (!bild) return;
    Load_Balken(0);
    // Four league pieces, one cup bar and one European bar are the most a season returns; a
    // further kind of bar needs a larger buffer.
    Erfolge_Balken balken[6];
    for (int s = 0; s <= Erfolge_Saisons; s++) {
        const int n = Get_Erfolge_Balken(s, balken);
        for (int i = 0; i < n; i++) Draw_Balken(bild, balken[i].x, balken[i].y, balken[i].n, balken[i].farbe);
    }
    Free_Balken();
}

void Save_Erfolge_Zeilen()
{
    for (int i = 0; i < 3; i++) {
        // An existing strip is reused, so a changed colour depth takes effect only after
        // Free_Erfolge_Zeilen.
        if (!zeilen_grund[i]) zeilen_grund[i] = Alloc_Bild(ZEILE_BR, ZEILE_HO, Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16);
        if (zeilen_grund[i] && Screen_Bild.Map)
            Blit_Bild(&Screen_Bild, ZEILE_X, ERFOLGE_ZEILE_Y[i], ZEILE_BR, ZEILE_HO, zeilen_grund[i], 0, 0);
    }
}

void Free_Erfolge_Zeilen()
{
    for (Bild*& b : zeilen_grund) b = Free_Bild(b);
}

void Draw_Erfolge_Zeile(const char* text, int zeile)
{
    if (zeile < 0 || zeile > 2 || !zeilen_grund[zeile] || !Screen_Bild.Map) return;
    // The text goes onto a copy of the bare strip, which then covers the whole row. That removes
    // the old text and leaves zeilen_grund unwritten for the next call.
    Bild* streifen = Alloc_Bild(ZEILE_BR, ZEILE_HO, zeilen_grund[zeile]->Map->Tiefe);
    if (!streifen) return;
    Blit_Bild(zeilen_grund[zeile], 0, 0, ZEILE_BR, ZEILE_HO, streifen, 0, 0);
    // The copy takes over the screen's font, which is why Show_Erfolge_Seite sets Helv09 on
    // Screen_Bild before any row is written.
    streifen->Schrift = Screen_Bild.Schrift;
    streifen->Text_Stil = Screen_Bild.Text_Stil;
    // colour 0 is the league line's (gold for a title), the others the text
    // colour; the mark-up may name any of ten, and a club's or league's name
    // in the line may carry a colour mark of its own
    uint32_t farben[10];
    std::fill(std::begin(farben), std::end(farben), uint32_t(ERFOLGE_FARBE_TEXT));
    farben[0] = static_cast<uint32_t>(liga_farbe);
    Draw_Text_Tags(streifen, text, 0, 0, ERFOLGE_FARBE_TEXT, farben);
    Blit_Bild(streifen, 0, 0, ZEILE_BR, ZEILE_HO, &Screen_Bild, ZEILE_X, ERFOLGE_ZEILE_Y[zeile]);
    Free_Bild(streifen);
}

namespace {

// The panel: a band over each chart with its title, the chart's cell, and
// under the chart its info line (a short field for the year, a long one for
// the text) at 120 + 88 i, which the rows are written into.
constexpr int BAND = 0, ZELLE = 1, ZELLE_2 = 2, TEXT = 3;
// The last number is an index into the four colours of Show_Erfolge_Seite, not a colour. The info
// cells must stay in step with ERFOLGE_ZEILE_Y: panel y 60 plus 120, 208 and 296 gives the screen
// rows 180, 268 and 356.
const Statistik_Feld ERFOLGE_FELDER[] = {
    {0, 0, ERFOLGE_PANEL_BR, 16, BAND},    {0, 18, ERFOLGE_PANEL_BR, 100, ZELLE}, {0, 120, 52, 14, ZELLE_2},
    {54, 120, 386, 14, ZELLE_2},           {0, 138, ERFOLGE_PANEL_BR, 16, BAND},  {0, 156, ERFOLGE_PANEL_BR, 50, ZELLE},
    {0, 208, 52, 14, ZELLE_2},             {54, 208, 386, 14, ZELLE_2},           {0, 226, ERFOLGE_PANEL_BR, 16, BAND},
    {0, 244, ERFOLGE_PANEL_BR, 50, ZELLE}, {0, 296, 52, 14, ZELLE_2},             {54, 296, 386, 14, ZELLE_2},
    {0, 314, ERFOLGE_PANEL_BR, 16, BAND},
};
// The axes of the three charts, in the text colour.
const Statistik_Feld ERFOLGE_ACHSEN[] = {
    {5, 24, 2, 88, TEXT},  {5, 112, 434, 2, TEXT}, {5, 162, 2, 38, TEXT},
    {5, 200, 434, 2, TEXT}, {5, 250, 2, 38, TEXT},  {5, 288, 434, 2, TEXT},
};
// Must agree with x = 9 * s + 8 in Get_Erfolge_Balken, or the pointer picks another season than
// the bar under it.
constexpr int SPALTE_BR = 9, ERSTE_SPALTE = 8;
// The three charts on the screen: x, y, w, h.
constexpr int ERFOLGE_GRAFIK[3][4] = {{108, 78, 440, 100}, {108, 216, 440, 50}, {108, 304, 440, 50}};

}  // namespace

int Get_Erfolge_Saison_Bei(int x, int y)
{
    const int px = x - ERFOLGE_PANEL_X - ERSTE_SPALTE, py = y - ERFOLGE_PANEL_Y;
    // The negative case has to go before the division, which would round -5 to season 0. For x
    // 130, px is 22 and the season 2.
    if (px < 0 || py < 0 || py >= ERFOLGE_PANEL_HO) return -1;
    const int s = px / SPALTE_BR;
    return s <= Erfolge_Saisons ? s : -1;
}

int Find_Erfolge_Spalte()
{
    // the columns light up under the hand: its place now
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    for (int i = 0; i < 3; i++) {
        const int* g = ERFOLGE_GRAFIK[i];
        // The hundreds name the chart and the remainder the season: x 130 in the second chart
        // gives 102.
        if (mx >= g[0] && mx < g[0] + g[2] && my >= g[1] && my < g[1] + g[3]) return (mx - g[0]) / SPALTE_BR + 100 * i;
    }
    return -1;
}

void Free_Statistik_Bilder() { Free_Erfolge_Zeilen(); }

void Show_Erfolge_Seite(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Erfolge");
    Get_Erfolge_Saisons();
    // The old strips go first, so new ones are made in the present depth, and a panel that cannot
    // be composed leaves no strips to draw on.
    Free_Erfolge_Zeilen();
    const uint16_t farben[4] = {static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND]),
                                static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]),
                                static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE_2]), STATISTIK_TEXTFARBE};
    Statistik_Feld felder[std::size(ERFOLGE_FELDER)];
    Clear_Effekt_Rechtecke();
    for (size_t i = 0; i < std::size(ERFOLGE_FELDER); i++) {
        felder[i] = ERFOLGE_FELDER[i];
        felder[i].farbe = farben[ERFOLGE_FELDER[i].farbe];
        Add_Effekt_Rechteck(felder[i].x, felder[i].y, felder[i].w, felder[i].h);
    }
    Bild* panel = Compose_Statistik_Panel(hintergrund, ERFOLGE_PANEL_BR, ERFOLGE_PANEL_HO, felder,
                                          static_cast<int>(std::size(felder)), PANEL_ERFOLGE);
    if (!panel) return;
    for (const Statistik_Feld& a : ERFOLGE_ACHSEN) Fill_Rect(panel, a.x, a.y, a.w, a.h, farben[a.farbe]);
    Set_Titel_Datum(nullptr);
    Copy_String(Titel_Text, Untertitel_Text);
    Draw_Tabelle_Fusszeile(panel, 4, 318);
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    uint32_t text_farben[10];
    std::fill(std::begin(text_farben), std::end(text_farben), uint32_t(STATISTIK_TEXTFARBE));
    Draw_Text_Tags(panel, "@TZ0220Meisterschaft", 0, 4, STATISTIK_TEXTFARBE, text_farben);
    Draw_Text_Tags(panel, "@TZ0220DFB-Pokal", 0, 142, STATISTIK_TEXTFARBE, text_farben);
    Draw_Text_Tags(panel, "@TZ0220Europa-Pokal", 0, 230, STATISTIK_TEXTFARBE, text_farben);
    Draw_Erfolge_Grafik(panel);
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, ERFOLGE_PANEL_X, ERFOLGE_PANEL_Y);
    Free_Bild(panel);
    // the rows are written over the shown panel
    if (Helv09) Set_Font(&Screen_Bild, Helv09, 0, 1);
    Save_Erfolge_Zeilen();
    // Handle_Erfolge_Seite compares the pointer's column with this, so it must name the season
    // whose rows are drawn next.
    Erfolge_Gezeigt = Erfolge_Saisons;
    Draw_Erfolge_Eintrag(Erfolge_Gezeigt);
}

void Handle_Erfolge_Seite()
{
    const int spalte = Find_Erfolge_Spalte();
    if (spalte >= 0) {
        // Moving to the same season in another chart changes nothing, as the three rows already
        // cover all charts.
        if (spalte % 100 == Erfolge_Gezeigt) return;
        // A column right of the last season is accepted too: its rows come out empty, and
        // remembering it lets the next pass return early.
        Erfolge_Gezeigt = spalte % 100;
        Draw_Erfolge_Eintrag(Erfolge_Gezeigt);
    } else if (Erfolge_Gezeigt >= 0) {
        // off the charts the lines are emptied
        for (int i = 0; i < 3; i++) Draw_Erfolge_Zeile("", i);
        // With -1 the following passes off the charts do not empty the rows again.
        Erfolge_Gezeigt = -1;
    }
}

void Free_Erfolge_Seite()
{
    Free_Erfolge_Zeilen();
    Erfolge_Gezeigt = -1;
}
