/*
 * Builds the Saison menu's table panels and works out the club strengths list that one of them
 * prints. A panel starts as a list of coloured cells, which is blended over the page background;
 * headings, rows and footer go on top, and SchowTabelle brings the result to the work picture. Row
 * colours travel in Tabelle_Zeilenfarben, which has to be filled before the bands are composed.
 * The standings, strengths, competition and results panels share one builder and a text panel in
 * Tabelle_Zustand, while the indoor panel has its own path and a redraw for scrolling. The
 * strengths panel prints what Calc_Staerken_Werte left in Staerken_Zustand, so the calculation
 * comes first.
 */
#include "screens/office/saison_tabellen.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "screens/office/ergebnisse.h"
#include "screens/office/hallen_liste.h"
#include "screens/office/liga_tabelle.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/office/tabelle_zustand.h"
#include "screens/office/wettbewerb_seite.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/textbutton.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/tabelle.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "ui/liga_auswahl.h"

#include <cstdio>
#include <string>

// The entries are 32 bits wide because the same array is handed to Draw_Text_Tags as a colour
// table; for a band they are cut down to a 16-bit colour.
uint32_t Tabelle_Zeilenfarben[TABELLE_ZEILEN_MAX] = {};
// Filled just before the standings or results rows are drawn and zeroed right after, so that no
// later panel judges its names against the bands of an earlier one.
uint32_t Tabelle_Bandfarben[TABELLE_ZEILEN_MAX] = {};

namespace {

// The indoor panel over the background: the heading, the right-hand box, the
// row bands and the footer band, then the heading and the list's texts. With
// `baender` the bands are registered for the panel's roll-in.
Bild* Hallen_Panel(Bild* hintergrund, bool baender)
{
    const int n = Get_Hallen_Anzeige();
    // The 34 is everything besides the rows: a 16-pixel heading, a 2-pixel gap and a 16-pixel
    // footer. Rows therefore start at y0 + 18 and the footer stands at y0 + 18 plus the rows'
    // height.
    const int y0 = Calc_Tabelle_Zeile_Y(HALLEN_ZEILE_HO * n + 34);
    const uint16_t band = Farbe_565(SAISON_FARBE_BAND), zelle = Farbe_565(SAISON_FARBE_ZEILE);
    const int fuss = y0 + HALLEN_ZEILE_HO * n + 18;
    std::vector<Statistik_Feld> felder{{0, y0, 260, 16, band},
                                       {276, y0, 164, 16, band},
                                       {0, fuss, SAISON_PANEL_BR, 16, band},
                                       {276, y0 + 18, 164, 24, Farbe_565(SAISON_FARBE_ZELLE_2)}};
    // The right-hand box uses the same row grid as the list, so its cells line up with list rows 2
    // to 5. Cell 2 takes the heading colour, and row 1 stays empty between the two blocks.
    for (int k = 2; k <= 5; k++) {
        const int y = y0 + 18 + HALLEN_ZEILE_HO * k;
        felder.insert(felder.end(), {{276, y, 60, 24, k == 2 ? band : Farbe_565(SAISON_FARBE_ZELLE_2)},
                                     {338, y, 102, 24, zelle}});
    }
    // The old rectangles have to go first, or the roll-in would still contain those of the panel
    // shown before. Heading, rows and footer are registered at full width, so the list and the
    // right-hand box move together.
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

// 18 standings rows give 14 * 18 + 34 = 286, so y = 145 - 143 = 2. With 20 rows the height is 314
// and 145 - 157 = -12 becomes 0; the block then ends at 314, still inside the 320 of the panel.
int Calc_Tabelle_Zeile_Y(int hoehe)
{
    int y = 145 - hoehe / 2;
    if (y + 2 * (hoehe / 2) > SAISON_PANEL_HO) y = SAISON_PANEL_HO - 2 * (hoehe / 2);
    return std::max(y, 0);
}

// The work picture is remembered without being owned, so that a later scroll redraw can update it
// along with the screen. If no panel can be composed, the remembered picture stays as it was.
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
    // A drag that stays on the row already drawn ends here, without composing the panel again.
    if (Hallen_Liste_Erste == Hallen_Liste_Gezeichnet) return;
    // No bands are registered, because the picture is copied straight to its place without the
    // roll-in.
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

// ---- Standings and strengths ----

Staerken_Zustand_Satz Staerken_Zustand;

namespace {

constexpr int FARBE_NORMAL = 38;
// A 12-pixel band and a 2-pixel gap.
constexpr int ZEILEN_ABSTAND = 14;
// Also used over the group table of the competition panel, so the columns there stand as in the
// league standings.
const char* const TABELLE_KOPF =
    "@TL0008Platz@TL0066Verein@TL0156Spiele@TL0196G.@TL0214U.@TL0233V.@TL0264Bilanz@TL0313Punkte@TL0380Tore";

// Where the row texts of the standings and strengths panels stand: our
// font's line is as high as a row band (12 rows, descenders included), so
// each text starts with its band; lower down its descenders would fall into
// the gap and the next row's band.
constexpr int ZEILEN_TEXT_Y = 18;

// The bands are translucent: a name is checked against its band as it
// shows over the background, not against the band's colour alone.
void Bandfarben_Lesen(const Bild* p, int y0, int abstand, int n)
{
    // read in the band's middle: two bytes a pixel
    if (!p || !p->Map || (p->Map->Tiefe != 15 && p->Map->Tiefe != 16)) return;
    // A byte offset, not a pixel: 2 * 220 = 440 is pixel 220 of the row. Other depths were turned
    // away above and leave the entries untouched.
    const int mitte = 2 * (SAISON_PANEL_BR / 2);
    for (int i = 0; i < n && i < TABELLE_ZEILEN_MAX; i++) {
        // Six rows down is the middle of a 12-pixel band. With y0 = 2 and a spacing of 14, row 1
        // is read at 2 + 18 + 14 + 6 = 40. In the 25-pixel bands of the results panel it still
        // falls inside the band.
        const int y = y0 + ZEILEN_TEXT_Y + abstand * i + 6;
        if (y < p->Map->Ho) Tabelle_Bandfarben[i] = Lese_U16(p->Map->Pixel + y * p->Map->Zeilen_Bytes + mitte);
    }
}

// The common part of the standings and strengths panels: heading band, a
// 12-pixel band per row, footer band, the heading over them; the rows' texts
// go to the text panel, which is laid over the panel before it is shown.
struct Panel_Art {
    int stil;         // text style of the panel's own texts
    int stufe;        // mixing level of the bands
    int band_ho;      // the height a row band is registered with
    const char* kopf;
};

// A band filled in its colour; registered for the roll-in with the height
// `effekt` (0: not on its own).
struct Band {
    Statistik_Feld feld;
    // The width is separate from the cell's own, so the first cell of a split row can register the
    // whole row.
    int effekt_br, effekt_ho;
};

// Composes the panel from its bands over the background: the row count and
// y0 go to Tabelle_Zustand, the text panel is cleared, the bands registered
// in their order, the heading drawn. Null when a picture cannot be had.
Bild* Panel_Bauen(Bild* hintergrund, const Panel_Art& art, int n, int y0, const std::vector<Band>& baender)
{
    // The text panel is fetched before any state is touched, so a failure here leaves the row
    // count, the hover state and the registered bands as they were.
    Bild* text = Clear_Text_Panel();
    if (!text) return nullptr;
    Tabelle_Zustand.zeilen = n;
    Tabelle_Zustand.y0 = y0;
    Reset_Tabelle_Hover();
    Clear_Effekt_Rechtecke();
    std::vector<Statistik_Feld> felder;
    for (const Band& b : baender) {
        felder.push_back(b.feld);
        if (b.effekt_ho > 0) Add_Effekt_Rechteck(b.feld.x, b.feld.y, b.effekt_br, b.effekt_ho);
    }
    Bild* p = Compose_Panel(hintergrund, SAISON_PANEL_X, SAISON_PANEL_Y, SAISON_PANEL_BR, SAISON_PANEL_HO, felder.data(),
                            static_cast<int>(felder.size()), art.stufe);
    if (!p) return nullptr;
    if (Helv09) {
        Set_Font(p, Helv09, art.stil, 1);
        Set_Font(text, Helv09, 0, 1);
    }
    Draw_Text_Tags(p, art.kopf, 4, y0 + 5, SAISON_TEXTFARBE, Tabelle_Zeilenfarben);
    return p;
}

// Expects the colours of the n rows in Tabelle_Zeilenfarben, so n may not exceed
// TABELLE_ZEILEN_MAX. For n = 18, y0 is 2, the rows start at 20 and the footer stands at 2 + 18 +
// 252 = 272. The callers need y0 to place their row texts and the footer line.
Bild* Panel_Beginnen(Bild* hintergrund, const Panel_Art& art, int n, int* y0_aus)
{
    const int y0 = Calc_Tabelle_Zeile_Y(ZEILEN_ABSTAND * n + 34);
    const uint16_t band = Farbe_565(SAISON_FARBE_BAND);
    std::vector<Band> baender{{{0, y0, SAISON_PANEL_BR, 16, band}, SAISON_PANEL_BR, 16}};
    for (int i = 0; i < n; i++) {
        const int y = y0 + 18 + ZEILEN_ABSTAND * i;
        baender.push_back({{0, y, SAISON_PANEL_BR, 12, static_cast<uint16_t>(Tabelle_Zeilenfarben[i])}, SAISON_PANEL_BR,
                           art.band_ho});
    }
    baender.push_back({{0, y0 + 18 + ZEILEN_ABSTAND * n, SAISON_PANEL_BR, 16, band}, SAISON_PANEL_BR, 16});
    *y0_aus = y0;
    return Panel_Bauen(hintergrund, art, n, y0, baender);
}

// Takes over the panel and frees it, so the caller must not use it afterwards. The row texts are
// laid on last, with the text panel's 0 pixels left out; they have to be on the panel before
// SchowTabelle, which shows it as it stands.
void Panel_Zeigen(Bild* p, Bild* arbeit, int fuss_y)
{
    Draw_Tabelle_Fusszeile(p, 4, fuss_y);
    Bild* text = Tabelle_Zustand.text_panel;
    Blit_Masked(text, 0, 0, SAISON_PANEL_BR, SAISON_PANEL_HO, p, 0, 0, 0);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, SAISON_PANEL_X, SAISON_PANEL_Y);
    Free_Bild(p);
}

// "12" with a digit gap in front of a single digit.
std::string Zwei_Stellen(int n)
{
    char zahl[ZAHL_PUFFER + 8];
    return Betrag_Text(zahl, n, ZAHL_LEEREN | 2, "");
}

}  // namespace

void Get_Tabelle_Typ1(Bild* arbeit, Bild* hintergrund)
{
    // One call yields both the row count and the row colours, so it has to come before the panel
    // is begun.
    const int n = Calc_Tabelle_Farben(Tabelle_Zeilenfarben);
    const Panel_Art art{0, 11, ZEILEN_ABSTAND, TABELLE_KOPF};
    int y0 = 0;
    Bild* p = Panel_Beginnen(hintergrund, art, n, &y0);
    if (!p) return;
    // The blended bands exist only once the panel is composed, and drawing the rows needs their
    // colours, hence the reading between the two steps.
    Bandfarben_Lesen(p, y0, ZEILEN_ABSTAND, n);
    Draw_Tabelle_Zeilen(Tabelle_Zustand.text_panel, y0 + ZEILEN_TEXT_Y);
    std::fill(std::begin(Tabelle_Bandfarben), std::end(Tabelle_Bandfarben), 0u);
    Panel_Zeigen(p, arbeit, y0 + ZEILEN_ABSTAND * n + 22);
}

// Prints the list as Staerken_Zustand holds it and calculates nothing anew. With a league out of
// range n is 0 and just the heading and footer bands appear, at y0 = 128.
void Get_Tabelle_Typ2(Bild* arbeit, Bild* hintergrund)
{
    const int n = Get_Staerken_Liga_Groesse();
    std::fill(std::begin(Tabelle_Zeilenfarben), std::begin(Tabelle_Zeilenfarben) + 20,
              static_cast<uint32_t>(Farbe_565(FARBE_NORMAL)));
    const Panel_Art art{1, 12, 16,
                        "@TL0008Platz@TL0066Verein@TL0177K@TL0203T@TL0231F@TL0257M@TL0290 @TL0340}-Alter"
                        "@TL0390Spieler"};
    Protokoll("Get_Tabelle_Typ2");
    int y0 = 0;
    Bild* p = Panel_Beginnen(hintergrund, art, n, &y0);
    if (!p) return;
    Draw_Staerken_Zeile(Tabelle_Zustand.text_panel, y0 + ZEILEN_TEXT_Y);
    Panel_Zeigen(p, arbeit, y0 + ZEILEN_ABSTAND * n + 22);
}

namespace {

// A 25-pixel cell and a 2-pixel gap.
constexpr int PAARUNG_HO = 27;
const char* const PAARUNGEN_KOPF = "@TL0010Heimmannschaft@TL0204Gastmannschaft@TL0370Ergebnisse";

// The two cells of a pairing row (names, result), registered as one band.
void Paarung_Baender(std::vector<Band>& baender, int y, uint16_t farbe)
{
    baender.push_back({{0, y, 374, 25, farbe}, SAISON_PANEL_BR, 25});
    // Registered with height 0, that is not at all: the names cell before it already covers the
    // full 440 pixels, and a second rectangle would enter the same row twice.
    baender.push_back({{376, y, 64, 25, farbe}, 0, 0});
}

}  // namespace

void Get_Tabelle_Typ3(Bild* arbeit, Bild* hintergrund)
{
    const int n = Get_Paarungen_Anzahl(), z = Get_Paarungen_Zusatz();
    const uint16_t normal = Farbe_565(FARBE_NORMAL), band = Farbe_565(SAISON_FARBE_BAND);
    std::fill(std::begin(Tabelle_Zeilenfarben), std::begin(Tabelle_Zeilenfarben) + 20, uint32_t(normal));
    const Panel_Art art{1, 11, 25, PAARUNGEN_KOPF};
    Protokoll("Get_Tabelle_Typ3");
    // a group table adds its heading line and a line per club
    const int tabelle = z > 0 ? ZEILEN_ABSTAND * z + 14 : 0;
    // Two pairings and a group of four give a table of 14 * 4 + 14 = 70 and a block of 54 + 34 +
    // 70 = 158, so y0 = 66. The table then starts at 138, the footer at 208, and the block ends at
    // 224 = 66 + 158.
    const int y0 = Calc_Tabelle_Zeile_Y(PAARUNG_HO * n + 34 + tabelle);
    std::vector<Band> baender{{{0, y0, SAISON_PANEL_BR, 16, band}, SAISON_PANEL_BR, 16}};
    for (int i = 0; i < n; i++) Paarung_Baender(baender, y0 + 18 + PAARUNG_HO * i, normal);
    const int tabelle_y = y0 + PAARUNG_HO * n + 18;
    if (z > 0)
        for (int j = 0; j <= z; j++)
            baender.push_back({{0, tabelle_y + ZEILEN_ABSTAND * j, SAISON_PANEL_BR, 12,
                                Farbe_565(j == 0 ? SAISON_FARBE_ZEILE : SAISON_FARBE_ZELLE_2)},
                               SAISON_PANEL_BR, ZEILEN_ABSTAND});
    // Without a group table its height is 0 and the footer follows the pairings directly.
    const int fuss = tabelle_y + tabelle;
    baender.push_back({{0, fuss, SAISON_PANEL_BR, 16, band}, SAISON_PANEL_BR, 16});
    Bild* p = Panel_Bauen(hintergrund, art, n, y0, baender);
    if (!p) return;
    if (z > 0)
        Draw_Text_Tags(p, TABELLE_KOPF, 4, tabelle_y + 3, SAISON_TEXTFARBE, Tabelle_Zeilenfarben);
    Draw_Paarungen_Liste(y0 + 21, tabelle_y + 16);
    Panel_Zeigen(p, arbeit, fuss + 4);
}

void Get_Tabelle_Typ4(Bild* arbeit, Bild* hintergrund)
{
    const int n = Get_Ergebnisse_Rest();
    const uint16_t zeile = Farbe_565(SAISON_FARBE_ZEILE), band = Farbe_565(SAISON_FARBE_BAND);
    // Here n sets how many colours are written, so it must stay within TABELLE_ZEILEN_MAX.
    std::fill(std::begin(Tabelle_Zeilenfarben), std::begin(Tabelle_Zeilenfarben) + n, uint32_t(zeile));
    const Panel_Art art{1, 11, 25, PAARUNGEN_KOPF};
    Protokoll("Get_Tabelle_Typ4");
    const int y0 = Calc_Tabelle_Zeile_Y(PAARUNG_HO * n + 34);
    std::vector<Band> baender{{{0, y0, SAISON_PANEL_BR, 16, band}, SAISON_PANEL_BR, 16}};
    for (int i = 0; i < n; i++) Paarung_Baender(baender, y0 + 18 + PAARUNG_HO * i, zeile);
    baender.push_back({{0, y0 + PAARUNG_HO * n + 18, SAISON_PANEL_BR, 16, band}, SAISON_PANEL_BR, 16});
    Bild* p = Panel_Bauen(hintergrund, art, n, y0, baender);
    if (!p) return;
    // without the symbols the rows go without them
    Bild* wetter = Load_All_Cut(Make_Path("wettersy.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 0, 0, 64, 182);
    // Has to happen before the list is drawn: unlike the other row texts, this list goes onto the
    // panel itself, and its pixels could otherwise be read in place of the band.
    Bandfarben_Lesen(p, y0, PAARUNG_HO, n);
    Draw_Ergebnis_Liste(p, y0 + 21, wetter);
    std::fill(std::begin(Tabelle_Bandfarben), std::end(Tabelle_Bandfarben), 0u);
    Free_Bild(wetter);
    Panel_Zeigen(p, arbeit, y0 + PAARUNG_HO * n + 22);
}

// The place of a button in FILTER is its bit in the selector, which differs from the button's
// index: SK_FORM is button 6 but sets bit 2, SK_TORWART is button 1 but sets bit 4.
void Set_Staerken_Optionen(const TextButton* k, const Liga_Auswahl_Satz& auswahl)
{
    Staerken_Zustand_Satz& s = Staerken_Zustand;
    static const int FILTER[8] = {SK_KONDITION, SK_TECHNIK, SK_FORM,       SK_MORAL,
                                  SK_TORWART,   SK_ABWEHR,  SK_MITTELFELD, SK_STURM};
    s.liga = int8_t(Get_Auswahl_Liga(auswahl));
    s.auswahl = 0;
    for (int i = 0; i < 8; i++)
        if (k[FILTER[i]].Gewaehlt) s.auswahl = uint16_t(s.auswahl | (1u << i));
    const bool alle = k[SK_ALLE_SPIELER].Gewaehlt != 0;
    if (!alle) s.auswahl = uint16_t(s.auswahl | STAERKE_STARTELF);
    s.nach_alter = k[SK_NACH_ALTER].Gewaehlt ? 1 : 0;
    int32_t alter[TABELLE_TEAMS] = {};
    // The average age follows the same choice as the strengths: 0 takes the whole squad, 1 the
    // fielded players.
    Calc_Liga_Altersschnitt(s.liga, alter, alle ? 0 : 1);
    // Tenths of a year above 16 have to fit a byte: 85 stands for 24.5 years, and the upper limit
    // 255 for 41.5.
    for (int i = 0; i < 20; i++) s.alter[i] = uint8_t(std::clamp<int32_t>(alter[i], 0, 255));
}

// The order matters, since the calculation reads the league, the selector and the ages from
// Staerken_Zustand and not from the buttons.
void Calc_Staerken_Liste(const TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl)
{
    Set_Staerken_Optionen(knoepfe, auswahl);
    Calc_Staerken_Werte();
}

// The 0 for a league out of range is the sign for calculation and drawing to do nothing. The upper
// limit keeps the loops within their per-team arrays.
int Get_Staerken_Liga_Groesse()
{
    const int liga = Staerken_Zustand.liga;
    return liga >= 0 && liga < LIGEN ? std::min<int>(Liga_Aufbau[liga].teams, TABELLE_TEAMS) : 0;
}

void Calc_Staerken_Werte()
{
    Staerken_Zustand_Satz& s = Staerken_Zustand;
    const int n = Get_Staerken_Liga_Groesse();
    if (n == 0) return;
    // A league's clubs have consecutive numbers, so slot i is club erster + i.
    const int erster = Liga_Status.Erster_Verein[s.liga];
    uint32_t schluessel[TABELLE_TEAMS];
    for (int i = 0; i < n; i++) {
        s.vereine[i] = uint16_t(erster + i);
        if (s.nach_alter) {
            s.werte[i] = s.alter[i];
        } else {
            int16_t wert = 0;
            uint8_t anzahl = 0;
            Calc_Team_Staerke(erster + i, s.auswahl, &wert, &anzahl);
            s.werte[i] = wert;
        }
        // The sort keys are unsigned: a negative value would turn into a huge one and land at the
        // wrong end, so it counts as 0.
        schluessel[i] = uint32_t(std::max<int32_t>(s.werte[i], 0));
    }
    uint16_t plaetze[TABELLE_TEAMS];
    for (int i = 0; i < n; i++) plaetze[i] = uint16_t(i);
    // Sorts slot numbers by key, ascending for ages and descending for strengths. Afterwards
    // plaetze[i] is the old slot of place i: with {2, 0, 1} the club from slot 2 comes first.
    Sortiere_Quick(plaetze, schluessel, uint16_t(n), s.nach_alter ? 1 : 0);
    uint16_t vereine[TABELLE_TEAMS];
    int32_t werte[TABELLE_TEAMS];
    // Collected in separate arrays, because moving entries within s.vereine would overwrite some
    // that are still needed. The ages in s.alter are not moved and stay in slot order.
    for (int i = 0; i < n; i++) {
        vereine[i] = s.vereine[plaetze[i]];
        werte[i] = s.werte[plaetze[i]];
    }
    std::copy(vereine, vereine + n, s.vereine);
    std::copy(werte, werte + n, s.werte);
}

void Draw_Staerken_Zeile(Bild* bild, int y)
{
    const Staerken_Zustand_Satz& s = Staerken_Zustand;
    const int n = Get_Staerken_Liga_Groesse();
    if (n == 0) return;
    std::string titel;
    Draw_Liga_Titel(bild, titel, Get_Text(781), s.liga, Liga_Status.Runden_Gespielt[s.liga], nullptr);
    // The row list is rebuilt along with the texts, one club number per row in the order shown.
    // This happens without a picture too; the row texts are then left out.
    Clear_Zeilenliste();
    const int erster = Liga_Status.Erster_Verein[s.liga];
    for (int i = 0; i < n; i++) {
        const int c = s.vereine[i];
        std::string name, werte;
        Get_Vereinsname(name, c | NAME_NEU);
        Get_Vereinsname_Liga(werte, c, s.auswahl, 2);
        int16_t staerke = 0;
        uint8_t anzahl = 0;
        // Calculated again rather than taken from s.werte, which holds ages when the list is
        // sorted by age.
        Calc_Team_Staerke(c, s.auswahl, &staerke, &anzahl);
        const std::string wert = "(} " + Zwei_Stellen(staerke) + ")";
        // The list is sorted but the ages are not, so the club's slot is found from its number,
        // not from its row.
        const int slot = std::clamp(c - erster, 0, TABELLE_TEAMS - 1);
        // Undoes the packing: 85 gives 85 / 10 + 16 = 24 and 85 % 10 = 5, printed as 24.5.
        const std::string alter =
            Zwei_Stellen(s.alter[slot] / 10 + 16) + "." + std::to_string(s.alter[slot] % 10) + Get_Text(783);
        // The @C2 in the row text picks the third entry, so the name appears in the club's colour.
        const uint32_t farben[3] = {SAISON_TEXTFARBE, SAISON_TEXTFARBE, Get_Vereinsfarbe(c, SAISON_TEXTFARBE)};
        Add_Zeilen_Id(c);
        char zeile[320];
        std::snprintf(zeile, sizeof zeile, "@TR0023%d.@TL0052@C2%s@TZ0180%s@TL0282%s@TZ0383%s", i + 1, name.c_str(),
                      werte.c_str(), wert.c_str(), alter.c_str());
        if (bild) Draw_Text_Tags(bild, zeile, 2, y + ZEILEN_ABSTAND * i, SAISON_TEXTFARBE, farben);
    }
}
