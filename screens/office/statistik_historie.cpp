/*
 * Draws three statistics pages: a competition's winners by season, the current club's series and
 * records, and the manager's sales and purchases. For winners and transfers, an Init call resets
 * the first row and the bar, a count function sets the bar's range, and a Get_Tabelle call
 * composes the panel and shows it. Scrolling goes through Liste_Scrollen, which lends the new row
 * to the shared Regler_Wert and calls the page's redraw function. The redraws paint onto the
 * screen and onto the work picture remembered from the last full showing. The records page has no
 * scroll bar and is composed anew on each call.
 */
#include "screens/office/statistik_historie.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "business/leihe.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/statistik_panel.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/textbox.h"
#include "ui/wappen.h"
#include "world/datum.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"

Sieger_Auswahl_Satz Sieger_Auswahl;
Regler Sieger_Regler;
// The code here keeps one flag set: Handle_Sieger_Reiter clears them all before setting the new
// one, and Get_Sieger_Reiter takes the first it finds.
int32_t Sieger_Reiter_An[SIEGER_REITER] = {1};
// x, y, width and height of each tab in screen coordinates, filled when the winners panel is
// drawn. A width of 0 or less means not laid out, and clicks pass it by.
int32_t Sieger_Reiter_Feld[SIEGER_REITER][4];
Transfer_Listen_Satz Transfer_Listen;
Regler Transfer_Regler;

namespace {

Maus_Klicks Reiter_Klicks;  // the tabs' clicks

constexpr int BR = STATISTIK_PANEL_BR;
constexpr int HO = 340;
constexpr int ZEILE_HO = 26;
constexpr int BASISJAHR = 1996;

Bild* arbeit_bild = nullptr;  // the work picture the last panel went to
int sieger_zeilen_zuletzt = -1;

int Aktueller_Verein()
{
    const Manager_Satz* m = Aktiver_Manager_Satz();
    return m ? m->Verein : -1;
}

// A scroll bar moved by a click (no drag): the rows follow through the
// bar's callback all the same.
void Liste_Scrollen(Regler* r, uint8_t* erster, Regler_Callback neu_zeichnen)
{
    int letzte = *erster;
    // If a drag has already run the callback, *erster equals the new row by now and nothing is
    // drawn twice.
    if (Handle_Liste_Scroll(r, &letzte) && letzte != *erster) {
        // The redraw functions take no argument and read Regler_Wert, so the new row is lent to it
        // and the old value put back afterwards.
        const int alt = Regler_Wert;
        Regler_Wert = letzte;
        neu_zeichnen();
        Regler_Wert = alt;
    }
}

// The panel's texts, tabs and pictures laid through the text mask and the
// panel shown at (100, 60), rolled in by its registered bands.
void Zeigen(Bild* panel, Bild* arbeit)
{
    arbeit_bild = arbeit;
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
}

// The top h rows of the picture onto the screen and the work picture at the panel's place.
void Oben_Zeigen(Bild* p, int h)
{
    if (Screen_Bild.Map) Blit_Bild(p, 0, 0, BR, h, &Screen_Bild, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    if (arbeit_bild) Blit_Bild(p, 0, 0, BR, h, arbeit_bild, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
}

}  // namespace

// ---- Winners ----

int Get_Sieger_Jahr(int saison, int wettbewerb)
{
    const Manager_Satz& m = Manager[0];
    // Season 0 is 1997; season 2 with one Saisons_Entfallen is 1996 + 1 + 2 + 1 = 2000.
    // Competition 8 is dated one year earlier, so its season 0 reads 1996. The correction comes
    // from manager slot 0, whoever is playing.
    return BASISJAHR + 1 + saison + m.Saisons_Entfallen - (wettbewerb == 8 ? 1 : 0);
}

void Set_Sieger_Wettbewerb(int wettbewerb)
{
    Sieger_Auswahl.wettbewerb = int16_t(std::clamp(wettbewerb, 0, TITEL_ZEILEN - 1));
    Count_Sieger();
}

// Finds the last season with a winner, up to the current one, and counts through to it, so empty
// seasons in between keep their rows: entries in seasons 0 and 3 alone give 4. The full count goes
// to the selection and the bar's range; the return value is capped at one page.
int Count_Sieger()
{
    Sieger_Auswahl_Satz& s = Sieger_Auswahl;
    const int w = std::clamp<int>(s.wettbewerb, 0, TITEL_ZEILEN - 1);
    int anzahl = 0;
    for (int a = 0; a < TITEL_SAISONS && a <= Saison_Nummer; a++)
        if (Titel_Historie[w][a] != 0xFFFF) anzahl = a + 1;
    s.anzahl = int16_t(anzahl);
    Sieger_Regler.Max_Y = int16_t(std::max(anzahl - SIEGER_ZEILEN, 0));
    return std::min(anzahl, SIEGER_ZEILEN);
}

void Init_Sieger_Seite(int wettbewerb)
{
    Reiter_Klicks.Start();
    Sieger_Auswahl.erster = 0;
    // The range is 0 for now. Set_Sieger_Wettbewerb below writes the real one through
    // Count_Sieger, so it must come after this call.
    Set_Listen_Regler(&Sieger_Regler, 0, Redraw_Tabelle_Sieger);
    Set_Titel(0, "", Manager_Aktuell + 1);
    Set_Sieger_Wettbewerb(wettbewerb);
}

void Handle_Sieger_Regler() { Liste_Scrollen(&Sieger_Regler, &Sieger_Auswahl.erster, Redraw_Tabelle_Sieger); }

void Free_Sieger_Regler() { Regler_Freigeben(&Sieger_Regler); }

// The caller passes in hx and hy the place of the tabs on the screen, x + 100 and y + 60, so the
// piece cut from Global_Rasen_Bild lines up with the background around the panel.
void Draw_Sieger_Reiter(Bild* bild, int x, int y, int hx, int hy)
{
    if (!bild) return;
    const int tiefe = Ui_Farbtiefe();
    Bild* aus = Load_All_Cut(Make_Path("statis.all", DIR_GRAFIK), nullptr, tiefe, 0, SIEGER_REITER_Y_AUS,
                             SIEGER_REITER_BR, SIEGER_REITER_HO);
    Bild* an = Load_All_Cut(Make_Path("statis.all", DIR_GRAFIK), nullptr, tiefe, 0, SIEGER_REITER_Y_AN,
                            SIEGER_REITER_BR, SIEGER_REITER_HO);
    Bild* grund = Alloc_Bild(SIEGER_REITER_BR, SIEGER_REITER_HO, tiefe);
    if (an && aus && grund) {
        Bild_Transparent(an);
        Bild_Transparent(aus);
        for (int i = 0; i < SIEGER_REITER; i++) {
            const int bx = SIEGER_REITER_X[i], bw = SIEGER_REITER_X[i + 1] - bx;
            // Lit tabs are copied over the unlit strip, leaving one strip with the right mix. Tab
            // i runs from SIEGER_REITER_X[i] to the next entry, so the table needs one entry more
            // than there are tabs.
            if (Sieger_Reiter_An[i]) Blit_Bild(an, bx, 0, bw, SIEGER_REITER_HO, aus, bx, 0);
        }
        Fill_Rect(grund, 0, 0, SIEGER_REITER_BR, SIEGER_REITER_HO, 0);
        if (Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, hx, hy, SIEGER_REITER_BR, SIEGER_REITER_HO, grund, 0, 0);
        Blit_Masked(aus, 0, 0, SIEGER_REITER_BR, SIEGER_REITER_HO, grund, 0, 0, 0);
        Blit_Bild(grund, 0, 0, SIEGER_REITER_BR, SIEGER_REITER_HO - 2, bild, x, y);
    }
    Free_Bild(an);
    Free_Bild(aus);
    Free_Bild(grund);
}

int Get_Sieger_Reiter()
{
    for (int i = 0; i < SIEGER_REITER; i++)
        if (Sieger_Reiter_An[i]) return i;
    return 0;
}

int Handle_Sieger_Reiter()
{
    // the tab the press was made on: the pointer may have gone on since
    int mx = 0, my = 0;
    if (!Reiter_Klicks.Links(&mx, &my)) return -1;
    for (int i = 0; i < SIEGER_REITER; i++) {
        const int32_t* f = Sieger_Reiter_Feld[i];
        if (f[2] <= 0) continue;
        if (mx < f[0] || mx >= f[0] + f[2] || my < f[1] || my >= f[1] + f[3]) continue;
        // The flag moves before the redraw, which picks the lit tab from it. A click on the tab
        // already lit also returns its index and so rebuilds the page.
        std::fill(std::begin(Sieger_Reiter_An), std::end(Sieger_Reiter_An), 0);
        Sieger_Reiter_An[i] = 1;
        return i;
    }
    return -1;
}

void Get_Tabelle_Sieger(Bild* arbeit, Bild* hintergrund, int)
{
    Protokoll("Get_Tabelle_Sieger");
    const int zeilen = Count_Sieger();
    // The tabs and the foot band hang below the last row, so another row count makes the cached
    // background useless and forces a new one.
    if (zeilen != sieger_zeilen_zuletzt) Statistik_Komponiert[PANEL_SIEGER] = 0;
    sieger_zeilen_zuletzt = zeilen;
    Fill_Zeilen_Farben();
    // With 5 rows this is 130: the tabs then lie at 148 and the foot band at 200.
    const int unten = ZEILE_HO * zeilen;
    Bild* panel = nullptr;
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, BR, HO);
    if (!Statistik_Komponiert[PANEL_SIEGER]) {
        const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND), zelle = Farbe_565(STATISTIK_FARBE_ZELLE);
        std::vector<Statistik_Feld> felder{{0, 0, BR, 16, band}, {0, unten + 70, BR, 16, band}};
        for (int i = 0; i < zeilen; i++) {
            const int y = ZEILE_HO * i + 18;
            felder.push_back({64, y, 64, 24, zelle});
            felder.push_back({164, y, 212, 24, zelle});
        }
        panel = Compose_Statistik_Panel(hintergrund, BR, HO, felder.data(), int(felder.size()), PANEL_SIEGER);
    } else {
        panel = Copy_Statistik_Cache(BR, HO);
    }
    if (!panel) return;
    Copy_String(Titel_Text, Untertitel_Text);
    Statistik_Texte_Auflegen(panel, HO, [&](Bild* b) {
        Draw_Sieger_Reiter(b, 33, unten + 18, 133, unten + 78);
        for (int i = 0; i < SIEGER_REITER; i++) {
            // The strip is drawn at x 33 of a panel standing at (100, 60): hence 133 across and 18
            // + 60 = 78 down. The click test compares these with mouse positions.
            Sieger_Reiter_Feld[i][0] = 133 + SIEGER_REITER_X[i];
            Sieger_Reiter_Feld[i][1] = unten + 78;
            Sieger_Reiter_Feld[i][2] = SIEGER_REITER_X[i + 1] - SIEGER_REITER_X[i];
            Sieger_Reiter_Feld[i][3] = SIEGER_REITER_HO;
        }
        Draw_Tabelle_Fusszeile(b, 4, unten + 74);
        Draw_Sieger_Zeilen(b, 0);
    });
    Zeigen(panel, arbeit);
    Free_Bild(panel);
}

// Returns the club, or -1 with a text that tells the cases apart: text 757 for a past season
// without a known winner, and nothing for the current or a later season or an index out of range.
int Get_Sieger_Zeile(int a, std::string& text)
{
    text.clear();
    const int w = std::clamp<int>(Sieger_Auswahl.wettbewerb, 0, TITEL_ZEILEN - 1);
    if (a < 0 || a >= TITEL_SAISONS) return -1;
    const int verein = Titel_Historie[w][a];
    if (verein != 0xFFFF && verein < VEREINE_ANZAHL) {
        Get_Vereinsname(text, verein);
        return verein;
    }
    if (a < Saison_Nummer) text = Get_Text(757);
    return -1;
}

void Draw_Sieger_Zeilen(Bild* bild, int y0)
{
    const Sieger_Auswahl_Satz& s = Sieger_Auswahl;
    const int w = std::clamp<int>(s.wettbewerb, 0, TITEL_ZEILEN - 1);
    Statistik_Schrift(bild);
    const int zeilen = std::min<int>(s.anzahl, SIEGER_ZEILEN);
    for (int a = s.erster; a < s.erster + zeilen && a < TITEL_SAISONS; a++) {
        const int r = a - s.erster;
        std::string text;
        const int verein = Get_Sieger_Zeile(a, text);
        const bool da = verein >= 0;
        uint32_t farben[STATISTIK_ZEILEN_FARBEN] = {};
        farben[0] = da ? Get_Vereinsfarbe(verein, STATISTIK_TEXTFARBE) : STATISTIK_TEXTFARBE;
        char zeile[200];
        std::snprintf(zeile, sizeof zeile, "@TZ0096@C0%d@TL0170@C0%s", Get_Sieger_Jahr(a, w), text.c_str());
        if (!bild) continue;
        Draw_Text_Tags(bild, zeile, 0, y0 + 26 + ZEILE_HO * r, STATISTIK_TEXTFARBE, farben);
        if (da) Draw_Wappen_Klein(verein, bild, 134, y0 + 18 + ZEILE_HO * r);
    }
}

void Redraw_Tabelle_Sieger()
{
    if (Regler_Wert < 0 || !Statistik_Komponiert[PANEL_SIEGER]) return;
    Sieger_Auswahl.erster = uint8_t(std::clamp(Regler_Wert, 0, std::max(Sieger_Auswahl.anzahl - SIEGER_ZEILEN, 0)));
    Bild* p = Copy_Statistik_Cache(BR, HO);
    if (!p) return;
    Statistik_Texte_Auflegen(p, HO, [](Bild* b) { Draw_Sieger_Zeilen(b, 0); });
    // Copies just down to the tabs, which begin at 18 + 26 x rows on a full page. The cache holds
    // neither tabs nor foot text, and copying further would wipe them from the screen.
    Oben_Zeigen(p, 18 + ZEILE_HO * SIEGER_ZEILEN);
    Free_Bild(p);
}

// A tab change rebuilds the page in a fixed order: the old bar is released before
// Init_Sieger_Seite sets up a new one, and the winners are counted before the panel is composed,
// because its layout depends on the row count.
void Handle_Sieger_Seite(Bild* arbeit, Bild* hintergrund)
{
    Handle_Sieger_Regler();
    const int reiter = Handle_Sieger_Reiter();
    if (reiter < 0) return;
    Set_Sieger_Wettbewerb(reiter);
    Free_Sieger_Regler();
    Copy_Statistik_Regler_Streifen(hintergrund);
    Init_Sieger_Seite(reiter);
    Get_Tabelle_Sieger(arbeit, hintergrund, 0);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

// ---- Series and records ----

namespace {

constexpr int REKORD_ZEILEN = 19;
constexpr int SPALTE_X[4] = {9, 192, 285, 378};
// Step from one text row to the next, matched to the cell gaps in Get_Tabelle_SerienRekorde so
// that text sits 2 pixels below its cell's top: row 8 starts at 20 + 7 x 14 + 18 = 136, its cell
// at 134. A change in one place needs the same in the other.
constexpr int ZEILEN_VORSCHUB[REKORD_ZEILEN] = {14, 14, 14, 14, 14, 14, 14, 18, 14, 14, 22, 14, 14, 14, 18, 14, 14, 14, 14};
constexpr int SERIEN_BYTE[3] = {1, 2, 0};
constexpr int TABELLEN_MODUS[3] = {1, 2, 3};

std::string Zwei_Stellen(int wert)
{
    char zahl[32] = {};
    return Betrag_Text(zahl, wert, ZAHL_LEEREN | 2, "");
}

}  // namespace

// Text of row n, column c, empty where nothing is to be drawn. Column 0 is the label; rows 1 to 7
// are the series, 8 and 9 the quotas, and 11 to 18 the records, which fill column 1 alone. Without
// an active manager, or for a club outside the German leagues, even the labels stay empty.
std::string Get_Rekord_Zelle(int n, int c)
{
    const int verein = Aktueller_Verein();
    const uint8_t* h = verein >= 0 && verein < LIGA_VEREINE_DEUTSCH ? Get_Vereins_Historie(verein) : nullptr;
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!h || !m || n < 0 || c < 0 || c > 3 || n >= REKORD_ZEILEN) return "";
    const char* label = Get_Text(610 + n);
    if (label[0] == '!') return "";
    if (c == 0) return label;
    if (n >= 1 && n <= 7) {
        // Row 2, column 3 gives 3 x 1 + 0 = 3; row 1, column 2 gives 2. The same index reads the
        // club's history and, in brackets, the manager's own value.
        const int b = 3 * (n - 1) + SERIEN_BYTE[c - 1];
        return Zwei_Stellen(h[VH_SERIEN + b]) + "(" + Zwei_Stellen(m->Bestleistungen[b]) + ")";
    }
    if (n == 8 || n == 9) {
        const int liga = Get_Liga_Von_Verein(verein);
        if (liga < 0 || liga >= LIGA_ANZAHL) return "";
        // Calculated again for each cell with the column's mode, since the quota call below is
        // given no mode and depends on the table just made.
        Calc_Tabelle(liga, 0, Liga_Status.Runden_Gespielt[liga], TABELLEN_MODUS[c - 1], 1);
        std::string t = "  ";
        Get_Statistik_Quote_Text(t, verein, n - 8);
        return t;
    }
    if (n >= 11 && c == 1) {
        std::string t;
        const int slot = n - 11;
        Get_Rekord_Text(verein, slot, t);
        // Only a record text starting with a digit gets a date. Its day is a 16-bit value per
        // slot: slot 3 lies at VH_TAG + 6.
        if (!t.empty() && t[0] >= '0' && t[0] <= '9') {
            const int tag = Lese_U16(h + VH_TAG + 2 * slot);
            t += Get_Text(754);
            Calc_Datum(uint32_t(tag), &t, false);
        }
        return t;
    }
    return "";
}

void Get_Tabelle_SerienRekorde(Bild* arbeit, Bild* hintergrund)
{
    std::vector<Statistik_Feld> felder = Statistik_Panel_Beginn("Get_Tabelle_SerienRekorde", hintergrund);
    const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND), zelle = Farbe_565(STATISTIK_FARBE_ZELLE),
                   zelle2 = Farbe_565(STATISTIK_FARBE_ZELLE_2);
    auto werte = [&](int y, uint16_t f) {
        for (int x : {164, 256, 348}) felder.push_back({x, y, 90, 12, f});
    };
    int y = 18;
    werte(y, zelle2);
    Add_Effekt_Rechteck(0, y, BR, 12);
    y += 14;
    for (int i = 1; i <= 9; i++) {
        if (i == 8) y += 4;
        felder.push_back({0, y, 162, 12, zelle});
        werte(y, zelle);
        Add_Effekt_Rechteck(0, y, BR, 12);
        y += 14;
    }
    y += 4;
    felder.push_back({0, y, BR, 16, band});
    Add_Effekt_Rechteck(0, y, BR, 16);
    y += 18;
    for (int i = 0; i < 8; i++) {
        if (i == 4) y += 4;
        felder.push_back({0, y, 162, 12, zelle});
        felder.push_back({164, y, 274, 12, zelle});
        Add_Effekt_Rechteck(0, y, BR, 12);
        y += 14;
    }
    y += 4;
    felder.push_back({0, y, BR, 16, band});
    Add_Effekt_Rechteck(0, y, BR, 16);
    Bild* panel = Compose_Panel(hintergrund, STATISTIK_PANEL_X, STATISTIK_PANEL_Y, BR, HO, felder.data(),
                                int(felder.size()));
    if (!panel) return;
    Store_Statistik_Panel(panel, BR, HO, -1);
    Statistik_Schrift(panel);
    for (int k = 0; k < 3; k++) Draw_Text_Zentriert(panel, Get_Text(-156 + k), 164 + 92 * k, 254 + 92 * k, 20,
                                                    STATISTIK_TEXTFARBE);
    int ty = 20;
    for (int n = 0; n < REKORD_ZEILEN; n++) {
        for (int c = 0; c < 4; c++) {
            const std::string t = Get_Rekord_Zelle(n, c);
            if (t.empty()) continue;
            // Records share one wide cell from 164 on, so their text starts at 172 instead of 192
            // and has more room.
            const int x = n > 10 && c > 0 ? SPALTE_X[c] - 20 : SPALTE_X[c];
            // the series' numbers keep their width through the digit gap of
            // the mark-up printer; labels and records (with a club's name)
            // go through the plain one
            if (c > 0 && n < 10) {
                char zeile[100];
                std::snprintf(zeile, sizeof zeile, "@TL%04d%s", x, t.c_str());
                Draw_Text_Tags(panel, zeile, 0, ty, STATISTIK_TEXTFARBE, Zeilen_Farben);
            } else {
                Draw_Text(panel, t.c_str(), x, ty, STATISTIK_TEXTFARBE);
            }
        }
        ty += ZEILEN_VORSCHUB[n];
    }
    std::string name;
    if (Aktueller_Verein() >= 0) Get_Vereinsname(name, Aktueller_Verein());
    Copy_String("", name.c_str());
    Draw_Tabelle_Fusszeile(panel, 4, y + 4);
    Draw_Text_Tags(panel, "@TZ0220Serien", 0, 5, STATISTIK_TEXTFARBE, Zeilen_Farben);
    Draw_Text_Tags(panel, "@TZ0220Rekorde", 0, 170, STATISTIK_TEXTFARBE, Zeilen_Farben);
    Zeigen(panel, arbeit);
    Free_Bild(panel);
}

// ---- Transfers ----

namespace {

constexpr uint16_t LEIHE_FARBE = 0xD000;
constexpr int TRANSFER_HO = 320;

// The player whose name lies at the offset (his photo), -1 none.
int Spieler_Von_Name(int offset)
{
    // The history keeps name offsets, not player numbers, so the table is searched; if two players
    // share an offset, the first is taken.
    if (!Spielername_Offset) return -1;
    for (int s = 0; s < SPIELER_ANZAHL; s++)
        if (Spielername_Offset[s] == offset) return s;
    return -1;
}

// The league club with that name offset, -1 none.
int Verein_Von_Name(int offset)
{
    if (!Vereinsname_Offset || offset == 0xFFFF) return -1;
    for (int v = 0; v < LIGA_VEREINE; v++)
        if (Vereinsname_Offset[v] == offset) return v;
    return -1;
}

// The cells depend on how many sales and purchases remain from the first row on, so
// Calc_Transfer_Listen must have run, and a scroll step needs a new background rather than the
// cache. With 5 sales, 2 purchases and first row 1, the right side has cells in its top row only.
Bild* Transfer_Komponieren(Bild* hintergrund, int zeilen)
{
    const uint16_t band = Farbe_565(STATISTIK_FARBE_BAND), zelle = Farbe_565(STATISTIK_FARBE_ZELLE);
    std::vector<Statistik_Feld> felder{{0, 0, BR, 16, band}, {0, 64 * zeilen + 18, BR, 16, band}};
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, BR, 16);
    const Transfer_Listen_Satz& t = Transfer_Listen;
    for (int i = 0; i < zeilen; i++) {
        const int c = 64 * i + 21;
        for (int j = 0; j < 4; j++) {
            if (t.erster + i < t.anzahl[0]) felder.push_back({108, c + 14 * j, 104, 12, zelle});
            if (t.erster + i < t.anzahl[1]) felder.push_back({336, c + 14 * j, 104, 12, zelle});
        }
        Add_Effekt_Rechteck(0, c, BR, 42);
    }
    Add_Effekt_Rechteck(0, 64 * zeilen + 18, BR, 16);
    return Compose_Statistik_Panel(hintergrund, BR, HO, felder.data(), int(felder.size()), PANEL_TRANSFER);
}

void Transfer_Texte(Bild* panel, int zeilen)
{
    Copy_String(Titel_Text, Untertitel_Text);
    Statistik_Texte_Auflegen(panel, TRANSFER_HO, [&](Bild* b) {
        Draw_Tabelle_Fusszeile(b, 4, 64 * zeilen + 22);
        Statistik_Schrift(b);
        Draw_Text_Tags(b, "@TZ0104Verkauft@TZ0220Transfers@TZ0324Gekauft", 4, 5, STATISTIK_TEXTFARBE, Zeilen_Farben);
        Draw_Transfer_Zeilen(b, 0);
    });
}

}  // namespace

// Sorts the manager's history into sales (0) and purchases (1), keeping indices into the history
// rather than copies. Entries beyond TRANSFER_LISTE on a side are dropped. Both sides scroll
// together, so the range follows the longer one: 7 sales and 3 purchases count as 7.
int Calc_Transfer_Listen()
{
    Transfer_Listen_Satz& t = Transfer_Listen;
    t.anzahl[0] = t.anzahl[1] = 0;
    const Manager_Satz* m = Aktiver_Manager_Satz();
    const int n = m ? std::min<int>(m->Transfer_Anzahl, TRANSFER_HISTORIE) : 0;
    for (int i = 0; i < n; i++) {
        const int seite = Get_Transfer_Historie(Manager_Aktuell, i).gekauft ? 1 : 0;
        if (t.anzahl[seite] < TRANSFER_LISTE) t.eintrag[seite][t.anzahl[seite]++] = uint16_t(i);
    }
    t.mehr = std::max(t.anzahl[0], t.anzahl[1]);
    Transfer_Regler.Max_Y = int16_t(std::max(t.mehr - TRANSFER_ZEILEN, 0));
    return std::min<int>(t.mehr, TRANSFER_ZEILEN);
}

void Init_Transfer_Seite()
{
    Transfer_Listen.erster = 0;
    // The 0 range is replaced by Calc_Transfer_Listen, which therefore comes last.
    Set_Listen_Regler(&Transfer_Regler, 0, Redraw_Tabelle_Transfer);
    Set_Titel(0, "", Manager_Aktuell + 1);
    Calc_Transfer_Listen();
}

void Handle_Transfer_Regler()
{
    Liste_Scrollen(&Transfer_Regler, &Transfer_Listen.erster, Redraw_Tabelle_Transfer);
}

void Free_Transfer_Regler() { Regler_Freigeben(&Transfer_Regler); }

void Get_Tabelle_Transfer(Bild* arbeit, Bild* hintergrund, int)
{
    Protokoll("Get_Tabelle_Transfer");
    const int zeilen = Calc_Transfer_Listen();
    Fill_Zeilen_Farben();
    Copy_Statistik_Regler_Streifen(hintergrund);
    Bild* panel = nullptr;
    if (!Statistik_Komponiert[PANEL_TRANSFER]) {
        panel = Transfer_Komponieren(hintergrund, zeilen);
    } else {
        panel = Copy_Statistik_Cache(BR, HO);
        // Composing registers its own bands; this path skips it, so the whole panel is registered
        // as one rectangle.
        Clear_Effekt_Rechtecke();
        Add_Effekt_Rechteck(0, 0, BR, HO);
    }
    if (!panel) return;
    Transfer_Texte(panel, zeilen);
    Zeigen(panel, arbeit);
    Free_Bild(panel);
}

void Draw_Transfer_Zeilen(Bild* bild, int y0)
{
    Transfer_Regler.Rueckruf = Redraw_Tabelle_Transfer;
    const int zeilen = Calc_Transfer_Listen();
    Transfer_Listen_Satz& t = Transfer_Listen;
    Statistik_Schrift(bild);
    for (int k = t.erster; k < t.erster + zeilen; k++) {
        const int r = k - t.erster;
        for (int seite = 0; seite < 2; seite++) {
            if (k >= t.anzahl[seite]) continue;
            const Transfer_Eintrag e = Get_Transfer_Historie(Manager_Aktuell, t.eintrag[seite][k]);
            const int x = seite == 0 ? 0 : 228;
            const uint16_t farbe = e.leihe ? LEIHE_FARBE : STATISTIK_TEXTFARBE;
            std::string datum, verein = "???";
            Calc_Datum(uint32_t(e.tag), &datum, false);
            if (e.verein_name != 0xFFFF)
                verein = Get_Pool_Name(Vereinsname_Pool, Vereinsname_Pool_Groesse, uint32_t(e.verein_name));
            const std::string spieler = Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse,
                                                      uint32_t(e.spieler_name));
            char geld[64] = {};
            // Fees are kept in units of 10000: 25 prints as 250000.
            Betrag_Text(geld, e.abloese * 10000, BETRAG_DM | ZAHL_LEEREN, "");
            const std::string zeilen_text[4] = {datum, verein, spieler, geld};
            if (!bild) continue;
            for (int j = 0; j < 4; j++) {
                char zeile[200];
                // x + 160 is 160 or 388, the middle of the 104 wide cells, and with the fixed 0
                // gives the tag its four digits.
                std::snprintf(zeile, sizeof zeile, "@TZ0%d%s", x + 160, zeilen_text[j].c_str());
                Draw_Text_Tags(bild, zeile, 0, y0 + 64 * r + 23 + 14 * j, farbe, Zeilen_Farben);
            }
            const int v = Verein_Von_Name(e.verein_name);
            if (v >= 0) Draw_Wappen(v, bild, x + 52, y0 + 64 * r + 18);
            const int s = Spieler_Von_Name(e.spieler_name);
            if (s >= 0) Draw_Spieler_Bild(s, bild, x, y0 + 64 * r + 18, 48, 56);
        }
    }
}

void Redraw_Tabelle_Transfer()
{
    if (Regler_Wert < 0) return;
    Transfer_Listen.erster = uint8_t(std::clamp(Regler_Wert, 0, std::max(Transfer_Listen.mehr - TRANSFER_ZEILEN, 0)));
    const int zeilen = Calc_Transfer_Listen();
    // A callback gets no background passed in, so the lawn picture serves. The panel is then
    // copied straight to the screen, without the roll-in of a full showing.
    Bild* panel = Transfer_Komponieren(Global_Rasen_Bild, zeilen);
    if (!panel) return;
    Transfer_Texte(panel, zeilen);
    Oben_Zeigen(panel, TRANSFER_HO);
    Free_Bild(panel);
}

void Statistik_Historie_Reset()
{
    Free_Sieger_Regler();
    Free_Transfer_Regler();
    Sieger_Regler = Regler{};
    Transfer_Regler = Regler{};
    Sieger_Auswahl = Sieger_Auswahl_Satz{};
    Transfer_Listen = Transfer_Listen_Satz{};
    std::fill(std::begin(Sieger_Reiter_An), std::end(Sieger_Reiter_An), 0);
    Sieger_Reiter_An[0] = 1;
    for (auto& f : Sieger_Reiter_Feld) f[0] = f[1] = f[2] = f[3] = -1;
    arbeit_bild = nullptr;
    sieger_zeilen_zuletzt = -1;
}

namespace {
// Runs the reset once during static initialisation, so the tab rectangles start at -1. It stands
// last because the variables it resets, all defined above, are initialised in order before it.
const int historie_bereit = (Statistik_Historie_Reset(), 0);
}  // namespace
