/*
 * Ranks the clubs of one country tab by their recorded totals and shows nine rows at a time with a
 * scroll bar, tabs and an absolute/relative pair. Set_Ewige_Tabelle takes over tab and mode and
 * has Calc_Ewige_Tabelle fill the shared Ewige_Liste, which the drawing code then reads.
 * Init_Ewige_Seite has to run first; after that Handle_Ewige_Seite serves the controls on each
 * pass. A changed tab or mode redraws the panel through Get_Tabelle_Ewige, while scrolling only
 * replaces the head line and rows through Redraw_Tabelle_Ewige.
 */
#include "screens/office/statistik_ewige.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/bild.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/vereins_historie.h"

Ewige_Liste_Satz Ewige_Liste;
Regler Ewige_Regler;
TextButton Ewige_Knoepfe[2];
int32_t Ewige_Reiter_An[EWIGE_REITER] = {1, 0, 0, 0, 0};
int32_t Ewige_Reiter_Feld[EWIGE_REITER][4];

// Each row reads as both starts, then both ends: the first tab covers clubs 0 to 89 and 138 to
// 167. The second covers 90 to 101, and its other range 1 to 0 makes the loop in
// Calc_Ewige_Tabelle run zero times.
const Ewige_Reiter_Satz EWIGE_REITER_TABELLE[EWIGE_REITER] = {
    {{0, 138}, {89, 167}, 0},
    {{90, 1}, {101, 0}, 5},
    {{102, 1}, {113, 0}, 6},
    {{114, 1}, {125, 0}, 7},
    {{126, 1}, {137, 0}, 8},
};

namespace {

Maus_Klicks Reiter_Klicks;  // the tabs' clicks

constexpr int BR = STATISTIK_PANEL_BR;
// A row is a box 24 high plus a gap of 2. Boxes, texts, crests, buttons and tabs all take their y
// from this step.
constexpr int ZEILE_HO = 26;
// Lifts the goal difference above zero so that it can be compared unsigned: -20 is stored as
// 31980. Differences from -32000 to 33535 fit the 16 bits.
constexpr uint32_t VERSATZ = 32000;

constexpr TextButton PAAR_START[2] = {{"Absolut", 0, 0, 1, 1, 0, 0}, {"Relativ", 0, 0, 1, 0, 0, 0}};

// The work picture of the last Get_Tabelle_Ewige, borrowed and not freed here. The scroll callback
// has no parameters and finds it this way.
Bild* arbeit_bild = nullptr;

// Packs two values so that one comparison ranks by the high one and then by the low one. `tief`
// must stay below 65536, or it would carry into the upper half.
uint32_t Schluessel(uint32_t hoch, uint32_t tief) { return (hoch << 16) + tief; }

const char* Kopfzeile() { return "@TL0054Verein@TZ0216Sp.@TZ0246G@TZ0272U@TR0298V@TZ0324Punkte@TZ0408Tore"; }

// A value in tenths as "v.z", or a plain number.
std::string Wert_Text(uint32_t wert, bool zehntel)
{
    // With `zehntel`, 457 becomes "45.7". The whole part is already copied into the string when
    // the buffer is used again for the last digit.
    char zahl[32];
    if (!zehntel) return Betrag_Text(zahl, static_cast<int32_t>(wert), ZAHL_LEEREN, nullptr);
    std::string t = Betrag_Text(zahl, static_cast<int32_t>(wert / 10), ZAHL_LEEREN, nullptr);
    t += '.';
    t += Betrag_Text(zahl, static_cast<int32_t>(wert % 10), ZAHL_LEEREN, nullptr);
    return t;
}

}  // namespace

// Sorts by insertion into a fixed list of the best 50. When the tab is out of range or the records
// are missing, the previous list stays untouched.
void Calc_Ewige_Tabelle()
{
    Ewige_Liste_Satz& e = Ewige_Liste;
    if (e.reiter < 0 || e.reiter >= EWIGE_REITER || !Vereins_Historie) return;
    std::fill(std::begin(e.punkte), std::end(e.punkte), 0u);
    std::fill(std::begin(e.tore), std::end(e.tore), 0u);
    std::fill(std::begin(e.vereine), std::end(e.vereine), uint16_t(0));
    e.anzahl = 0;
    const Ewige_Reiter_Satz& r = EWIGE_REITER_TABELLE[e.reiter];
    const uint32_t runden = Liga_Status.Runden_Saison[r.liga];
    for (int b = 0; b < 2; b++) {
        for (int v = r.erster[b]; v <= r.letzter[b]; v++) {
            const uint32_t spiele = uint32_t(Get_Historie_Wort(v, VH_SIEGE) + Get_Historie_Wort(v, VH_UNENTSCHIEDEN) +
                                             Get_Historie_Wort(v, VH_NIEDERLAGEN));
            // Clubs without a game are left out, which also keeps the divisions below from
            // dividing by zero.
            if (spiele == 0) continue;
            uint32_t p = uint32_t(Get_Historie_Wort(v, VH_PUNKTE));
            uint32_t f = uint32_t(Get_Historie_Wort(v, VH_TORE));
            uint32_t a = uint32_t(Get_Historie_Wort(v, VH_GEGENTORE));
            // Scales to one season in tenths, rounded down: 60 points from 40 games at 34 rounds
            // give 60 * 34 * 10 / 40 = 510, shown as 51.0. The goal difference is later formed
            // from the rounded values, so it matches the goals shown.
            if (e.relativ) {
                p = p * runden * 10 / spiele;
                f = f * runden * 10 / spiele;
                a = a * runden * 10 / spiele;
            }
            const uint32_t pk = Schluessel(p + VERSATZ, p);
            const uint32_t tk = Schluessel(f - a + VERSATZ, f);
            // Finds the first slot with a worse entry. Empty slots hold 0 and lose to every club,
            // since the offset alone makes a club's key larger. On a full tie the club entered
            // earlier stays in front.
            int k = 0;
            while (k < EWIGE_MAX && !(pk > e.punkte[k] || (pk == e.punkte[k] && tk > e.tore[k]))) k++;
            if (k == EWIGE_MAX) continue;
            // Shifts from the back so that no entry is overwritten before it has moved; in a full
            // list the last one drops out.
            for (int j = EWIGE_MAX - 1; j > k; j--) {
                e.vereine[j] = e.vereine[j - 1];
                e.punkte[j] = e.punkte[j - 1];
                e.tore[j] = e.tore[j - 1];
            }
            e.vereine[k] = uint16_t(v);
            e.punkte[k] = pk;
            e.tore[k] = tk;
            e.anzahl = int16_t(std::min(e.anzahl + 1, EWIGE_MAX));
        }
    }
}

// Rebuilds the list on every call, but the result reports only a changed tab, not a changed mode.
// A caller that switches the pair has to trigger the redraw itself.
int Set_Ewige_Tabelle(TextButton* paar, Bild*, int, int reiter)
{
    Ewige_Liste_Satz& e = Ewige_Liste;
    if (reiter != -1) e.reiter = int16_t(reiter);
    e.relativ = paar && paar[1].Gewaehlt ? 1 : 0;
    Calc_Ewige_Tabelle();
    int neu = 0;
    if (e.reiter != e.letzter_reiter) {
        e.letzter_reiter = e.reiter;
        neu = 1;
    }
    // With 12 clubs the first row can be 0 to 3; with 9 or fewer there is nothing to scroll.
    Ewige_Regler.Max_Y = int16_t(std::max(e.anzahl - EWIGE_ZEILEN, 0));
    return neu;
}

// The scroll bar is set up before the table is built, because building sets its range from the new
// count. The result is dropped here, so the next pass with the same tab reports no change.
void Init_Ewige_Seite(TextButton* paar, Bild* maske, int, int reiter)
{
    Reiter_Klicks.Start();
    Ewige_Liste.erster = 0;
    Ewige_Liste.letzter_reiter = -1;
    Ewige_Liste.gezeichnet = -1;
    Set_Listen_Regler(&Ewige_Regler, 0, Redraw_Tabelle_Ewige);
    Set_Titel(0, "", Manager_Aktuell + 1);
    Set_Ewige_Tabelle(paar, maske, 0, reiter);
}

int Get_Ewige_Zeilen() { return std::min<int>(Ewige_Liste.anzahl, EWIGE_ZEILEN); }

void Set_Ewige_Callback(Regler_Callback rueckruf) { Ewige_Regler.Rueckruf = rueckruf; }

int Handle_Ewige_Regler(TextButton* paar, Bild* maske, int, int reiter)
{
    int letzte = Ewige_Liste.erster;
    if (Handle_Liste_Scroll(&Ewige_Regler, &letzte) && letzte != Ewige_Liste.gezeichnet) {
        // a click on the bar moves it without a drag: the rows follow as well
        const int alt = Regler_Wert;
        // Redraw_Tabelle_Ewige takes its row from the global Regler_Wert, so the new position is
        // lent to it for one call.
        Regler_Wert = letzte;
        Redraw_Tabelle_Ewige();
        Regler_Wert = alt;
    }
    return Set_Ewige_Tabelle(paar, maske, 0, reiter);
}

void Free_Ewige_Regler() { Regler_Freigeben(&Ewige_Regler); }

// Does nothing when the bar has no value, when that row is already on show, or when no composed
// panel is in the cache to draw on.
void Redraw_Tabelle_Ewige()
{
    Ewige_Liste_Satz& e = Ewige_Liste;
    if (Regler_Wert == -1 || Regler_Wert == e.gezeichnet || !Statistik_Komponiert[PANEL_EWIGE]) return;
    e.erster = int16_t(std::clamp(Regler_Wert, 0, std::max(e.anzahl - EWIGE_ZEILEN, 0)));
    // Only the strip with head line and rows is replaced, at most 18 + 26 * 9 = 252 high; the
    // buttons and tabs below it stay as they are.
    const int ho = 18 + ZEILE_HO * Get_Ewige_Zeilen();
    Bild* p = Copy_Statistik_Cache(BR, ho);
    if (!p) return;
    if (Helv09) Set_Font(p, Helv09, 0, 1);
    Fill_Zeilen_Farben();
    // the head line goes with the rows: the cache holds none of the texts
    Draw_Text_Tags(p, Kopfzeile(), 4, 5, STATISTIK_TEXTFARBE, Zeilen_Farben);
    Draw_Bilanz_Zeilen(p, 0);
    e.gezeichnet = e.erster;
    Blit_Bild(p, 0, 0, BR, ho, &Screen_Bild, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    // The work picture gets the same strip, otherwise it would still hold the rows from before the
    // scroll.
    if (arbeit_bild) Blit_Bild(p, 0, 0, BR, ho, arbeit_bild, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(p);
}

void Draw_Ewige_Reiter(Bild* bild, int x, int y, int hx, int hy)
{
    if (!bild) return;
    const int tiefe = Ui_Farbtiefe();
    const char* pfad = Make_Path("flags.all", DIR_GRAFIK);
    Bild* an = Load_All_Cut(pfad, nullptr, tiefe, EWIGE_FAHNEN_X, EWIGE_FAHNEN_Y_AN, EWIGE_FAHNEN_BR, EWIGE_REITER_HO);
    pfad = Make_Path("flags.all", DIR_GRAFIK);
    Bild* aus = Load_All_Cut(pfad, nullptr, tiefe, EWIGE_FAHNEN_X, EWIGE_FAHNEN_Y_AUS, EWIGE_FAHNEN_BR, EWIGE_REITER_HO);
    Bild* grund = Alloc_Bild(EWIGE_FAHNEN_BR, EWIGE_REITER_HO, tiefe);
    if (an && aus && grund) {
        Bild_Transparent(an);
        Bild_Transparent(aus);
        for (int i = 0; i < EWIGE_REITER; i++) {
            // Lit tabs are copied over their plain twins, so `aus` ends up as the finished strip.
            if (Ewige_Reiter_An[i])
                Blit_Bild(an, EWIGE_REITER_BR * i, 0, EWIGE_REITER_BR, EWIGE_REITER_HO, aus, EWIGE_REITER_BR * i, 0);
            Ewige_Reiter_Feld[i][2] = EWIGE_REITER_BR;
            Ewige_Reiter_Feld[i][3] = EWIGE_REITER_HO;
        }
        Fill_Rect(grund, 0, 0, EWIGE_FAHNEN_BR, EWIGE_REITER_HO, 0);
        // The piece of background under the strip makes the result opaque, so drawing it again
        // fully covers the tabs drawn before. Without a background picture the ground stays at
        // colour 0.
        if (Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, hx, hy, EWIGE_FAHNEN_BR, EWIGE_REITER_HO, grund, 0, 0);
        Blit_Masked(aus, 0, 0, EWIGE_FAHNEN_BR, EWIGE_REITER_HO, grund, 0, 0, 0);
        Blit_Bild(grund, 0, 0, EWIGE_FAHNEN_BR, EWIGE_REITER_HO, bild, x, y);
    }
    Free_Bild(an);
    Free_Bild(aus);
    Free_Bild(grund);
}

int Handle_Ewige_Reiter()
{
    // the tab the press was made on: the pointer may have gone on since
    int mx = 0, my = 0;
    if (!Reiter_Klicks.Links(&mx, &my)) return -1;
    for (int i = 0; i < EWIGE_REITER; i++) {
        const int32_t* f = Ewige_Reiter_Feld[i];
        // A tab that has not been placed has x -1 and cannot be hit. The areas are half open: the
        // first covers x 180 to 207, the second starts at 208.
        if (f[0] <= 0) continue;
        if (mx < f[0] || mx >= f[0] + f[2] || my < f[1] || my >= f[1] + f[3]) continue;
        std::fill(std::begin(Ewige_Reiter_An), std::end(Ewige_Reiter_An), 0);
        Ewige_Reiter_An[i] = 1;
        // Another country can have another number of rows, so the cached boxes are given up and
        // composed anew.
        Statistik_Komponiert[PANEL_EWIGE] = 0;
        return i;
    }
    return -1;
}

int Get_Ewige_Reiter()
{
    for (int i = 0; i < EWIGE_REITER; i++)
        if (Ewige_Reiter_An[i]) return i;
    return 0;
}

// The cache holds only bands and boxes; buttons, tabs and texts are laid over a copy each time.
// The panel belongs to this function in both branches and is freed after it has been shown.
void Get_Tabelle_Ewige(Bild* arbeit, Bild* hintergrund, int)
{
    const int zeilen = Get_Ewige_Zeilen();
    Protokoll("Get_Tabelle_Ewige");
    Fill_Zeilen_Farben();
    Bild* panel = nullptr;
    if (!Statistik_Komponiert[PANEL_EWIGE]) {
        const auto zelle = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
        const auto band = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND]);
        std::vector<Statistik_Feld> felder{{0, 0, BR, 16, band}, {0, ZEILE_HO * zeilen + 56, BR, 16, band}};
        Clear_Effekt_Rechtecke();
        Add_Effekt_Rechteck(0, 0, BR, 16);
        Add_Effekt_Rechteck(0, ZEILE_HO * zeilen + 18 + (zeilen > 0 ? 38 : 0), BR, 16);
        // Boxes belong to places on the panel, not to clubs, so scrolling can reuse them. The top
        // one carries the band colour in its first column, and x 24 to 50 stays free for the
        // crest.
        for (int i = 0; i < zeilen; i++) {
            const int y = 18 + ZEILE_HO * i;
            felder.insert(felder.end(), {{0, y, 24, 24, i == 0 ? band : zelle},
                                         {50, y, 148, 24, zelle},
                                         {200, y, 32, 24, zelle},
                                         {234, y, 24, 24, zelle},
                                         {260, y, 24, 24, zelle},
                                         {286, y, 24, 24, zelle},
                                         {312, y, 32, 24, zelle},
                                         {346, y, 94, 24, zelle}});
        }
        panel = Compose_Statistik_Panel(hintergrund, BR, EWIGE_PANEL_HO, felder.data(), int(felder.size()),
                                        PANEL_EWIGE);
    } else {
        panel = Copy_Statistik_Cache(BR, EWIGE_PANEL_HO);
    }
    if (!panel) return;
    const int knopf_y = ZEILE_HO * zeilen + 27;
    if (zeilen > 0) {
        Ewige_Knoepfe[0].X = 260;
        Ewige_Knoepfe[1].X = 340;
        Ewige_Knoepfe[0].Y = Ewige_Knoepfe[1].Y = knopf_y;
        Draw_TextButtons(panel, Ewige_Knoepfe, 2);
    }
    // Clears the old hot spots; the text step below enters the new ones in screen coordinates,
    // which is why x 80 in the panel becomes 180.
    for (auto& f : Ewige_Reiter_Feld) f[0] = f[1] = f[2] = f[3] = -1;
    const int reiter_y = ZEILE_HO * zeilen + 26;
    Copy_String(Titel_Text, Untertitel_Text);
    Statistik_Texte_Auflegen(panel, EWIGE_PANEL_HO, [&](Bild* b) {
        Draw_Ewige_Reiter(b, 80, reiter_y, 180, reiter_y + STATISTIK_PANEL_Y);
        for (int i = 0; i < EWIGE_REITER; i++) {
            Ewige_Reiter_Feld[i][0] = 180 + EWIGE_REITER_BR * i;
            Ewige_Reiter_Feld[i][1] = reiter_y + STATISTIK_PANEL_Y;
            Ewige_Reiter_Feld[i][2] = EWIGE_REITER_BR;
            Ewige_Reiter_Feld[i][3] = EWIGE_REITER_HO;
        }
        Draw_Tabelle_Fusszeile(b, 4, ZEILE_HO * zeilen + 60);
        if (Helv09) Set_Font(b, Helv09, 0, 1);
        Draw_Text_Tags(b, Kopfzeile(), 4, 5, STATISTIK_TEXTFARBE, Zeilen_Farben);
        Draw_Bilanz_Zeilen(b, 0);
    });
    // The buttons were drawn in panel coordinates and are now moved to screen coordinates for the
    // mouse: 260 becomes 360, and y grows by the panel's top.
    if (zeilen > 0) {
        Ewige_Knoepfe[0].X = 360;
        Ewige_Knoepfe[1].X = 440;
        Ewige_Knoepfe[0].Y = Ewige_Knoepfe[1].Y = knopf_y + STATISTIK_PANEL_Y;
    }
    // Marks these rows as drawn, so the scroll callback does not repeat them.
    Ewige_Liste.gezeichnet = Ewige_Liste.erster;
    arbeit_bild = arbeit;
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

void Draw_Bilanz_Zeilen(Bild* bild, int y0)
{
    const Ewige_Liste_Satz& e = Ewige_Liste;
    if (!bild || !Vereins_Historie) return;
    if (Helv09) Set_Font(bild, Helv09, 0, 1);
    uint32_t farben[STATISTIK_ZEILEN_FARBEN] = {};
    for (int k = e.erster; k < e.erster + EWIGE_ZEILEN && k < e.anzahl; k++) {
        const int r = k - e.erster, v = e.vereine[k];
        const int siege = Get_Historie_Wort(v, VH_SIEGE), remis = Get_Historie_Wort(v, VH_UNENTSCHIEDEN);
        const int niederlagen = Get_Historie_Wort(v, VH_NIEDERLAGEN);
        farben[0] = Get_Vereinsfarbe(v, STATISTIK_TEXTFARBE);
        const bool rel = e.relativ != 0;
        const std::string punkte = Wert_Text(e.punkte[k] & 0xFFFF, rel);
        const uint32_t f = e.tore[k] & 0xFFFF;
        // Undoes the packing: goals 40:55 are stored as 31985 and 40, and 40 - (31985 - 32000)
        // gives 55. The unsigned wrap-around cancels out.
        const uint32_t a = f - ((e.tore[k] >> 16) - VERSATZ);
        const std::string tore = Wert_Text(f, rel) + ":" + Wert_Text(a, rel);
        std::string name;
        Get_Vereinsname(name, v);
        char zeile[256];
        // Only points and goals follow the relative mode; games, wins, draws and losses remain
        // totals. The rank is the place in the list, so tied clubs still get different numbers.
        std::snprintf(zeile, sizeof zeile, "@TR0020%d@TL0054@C0%s@TR0225%d@TR0252%d@TR0278%d@TR0304%d@TR0338%s@TR0432%s",
                      k + 1, name.c_str(), siege + remis + niederlagen, siege, remis, niederlagen, punkte.c_str(),
                      tore.c_str());
        Draw_Text_Tags(bild, zeile, 4, y0 + 26 + ZEILE_HO * r, STATISTIK_TEXTFARBE, farben);
        Draw_Wappen_Klein(v, bild, 25, y0 + 18 + ZEILE_HO * r);
    }
}

void Handle_Ewige_Seite(Bild* arbeit, Bild* hintergrund)
{
    int neu = Handle_Ewige_Regler(Ewige_Knoepfe, Statistik_Maske, 0, Get_Ewige_Reiter());
    const int reiter = Handle_Ewige_Reiter();
    if (reiter >= 0) {
        // Must be worked out before the table is rebuilt: the tabs on show still stand below the
        // old number of rows.
        const int y = ZEILE_HO * Get_Ewige_Zeilen() + 26 + STATISTIK_PANEL_Y;
        Draw_Ewige_Reiter(&Screen_Bild, 180, y, 180, y);
        Draw_Ewige_Reiter(arbeit, 180, y, 180, y);
        Set_Ewige_Tabelle(Ewige_Knoepfe, Statistik_Maske, 0, reiter);
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
    bool paar_klick = false;
    // Without rows the pair is neither placed nor drawn, so it is not asked for clicks either.
    if (Get_Ewige_Zeilen() > 0) {
        const int b = Handle_TextButtons(arbeit, Ewige_Knoepfe, 2, 0, 0);
        if (b == 0 || b == 1) {
            paar_klick = true;
            Ewige_Knoepfe[b].Gewaehlt = 1;
            Ewige_Knoepfe[1 - b].Gewaehlt = 0;
        }
    }
    // After a tab click the table was already built above and this call would report no change,
    // hence `neu` is set by hand. A click on the pair keeps the cached boxes: both modes list the
    // same number of clubs.
    if (reiter >= 0 || paar_klick) {
        Set_Ewige_Tabelle(Ewige_Knoepfe, Statistik_Maske, 0, reiter >= 0 ? reiter : -1);
        neu = 1;
    }
    if (neu) {
        // List and bar go back to the top together, so a longer table's offset cannot carry over
        // into a shorter one.
        Ewige_Liste.erster = 0;
        Ewige_Regler.Wert_Y = 0;
        Get_Tabelle_Ewige(arbeit, hintergrund, 0);
    }
}

void Statistik_Ewige_Reset()
{
    // Has to come before the assignment, which overwrites whatever the bar still holds.
    Free_Ewige_Regler();
    Ewige_Regler = Regler{};
    Ewige_Liste = Ewige_Liste_Satz{};
    std::copy(std::begin(PAAR_START), std::end(PAAR_START), Ewige_Knoepfe);
    std::fill(std::begin(Ewige_Reiter_An), std::end(Ewige_Reiter_An), 0);
    Ewige_Reiter_An[0] = 1;
    for (auto& f : Ewige_Reiter_Feld) f[0] = f[1] = f[2] = f[3] = -1;
    arbeit_bild = nullptr;
}

namespace {
// Runs the reset once at program start, which gives the pair its labels and the hot spots their
// -1. It stands last because objects in one source file are initialised in the order of their
// definition.
const int ewige_bereit = (Statistik_Ewige_Reset(), 0);
}  // namespace
