/*
 * Draws and runs a page on which the active manager trades the ten objects of the chosen category.
 * Show_Finanzen_Immobilien sets the page up; after that Handle_Finanzen_Immobilien makes one pass
 * per call, tries the buttons, then the tabs, then the objects, and hands a click on an object to
 * Trade_Immobilie. Get_Tabelle_Immobilien rebuilds the whole panel after a change. The two globals
 * for category and object carry the choice between these steps, and the hover variables remember
 * which frames stand on the screen. Ownership is kept as manager number plus 1, with 0 for nobody.
 */
#include "screens/club/immobilien_seite.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/immobilien.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "screens/club/finanz_seite.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "ui/textbutton.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/zufall.h"
#include "screens/office/menu_statistik.h"

int32_t Immobilien_Kategorie = 0;
int32_t Immobilien_Objekt = -1;

namespace {

constexpr int PANEL_HO = 350;
constexpr int TAB_Y = 38, TAB_BR = 72, TAB_HO = 42, TAB_ABSTAND = 74;
constexpr int OBJEKT_X = 5, OBJEKT_Y = 104, OBJEKT_BR = 82, OBJEKT_HO = 95, OBJEKT_DX = 86, OBJEKT_DY = 99;
constexpr int INFO_Y = 300, FUSS_Y = 318, BAND = 16;
constexpr int TEXT_KATEGORIE = 190, TEXT_MAKLER = 1131, TEXT_KOSTEN = 995;
constexpr int LABELS_VERKAUF = 0x0304, LABELS_KAUF = 0x0405;

// The two Gewaehlt flags form a pair in which one is set and the other clear;
// Show_Finanzen_Immobilien restores this if both are equal, and the handler flips both together.
TextButton knoepfe[2] = {
    {"Kauf", 220, 420, 1, 1, 0, 0},
    {"Verkauf", 348, 420, 1, 0, 0, 0},
};

Bild* info_grund = nullptr;  // the info band's plates
int hover_tab = -1;          // the tab with the soft frame
int hover_objekt = -1;       // the object with the soft frame
Maus_Klicks klicks;          // the tabs' and the objects' clicks
// the round's left click, judged against the tabs and then the objects
bool runde_klick = false;
// The position counts only while runde_klick is true; otherwise it is left over from an earlier
// round.
int runde_x = 0, runde_y = 0;

// The global can be written from outside, so it is clamped before it indexes a table or names a
// picture file.
int Kategorie() { return std::clamp<int32_t>(Immobilien_Kategorie, 0, IMMOBILIEN_KATEGORIEN - 1); }

Bild* Lade(const char* datei, int w, int h)
{
    // The callers cut fixed cells out of the strip, so a picture of another size is freed here
    // rather than handed on.
    Bild* b = Load_All_Cut(Make_Path(datei, DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 0, w, h);
    if (b && (b->Map->Br != w || b->Map->Ho != h)) b = Free_Bild(b);
    return b;
}

struct Rechteck {
    int x, y, w, h;
};
// Relative to the panel, not the screen. Tab 2 starts at x 148 and ends 2 pixels before tab 3 at
// 222.
Rechteck Tab_Feld(int i) { return {TAB_ABSTAND * i, TAB_Y, TAB_BR, TAB_HO}; }
// Two rows of five. Object 7 is column 2, row 1, so x = 5 + 86 * 2 = 177 and y = 104 + 99 = 203.
Rechteck Objekt_Feld(int i) { return {OBJEKT_X + OBJEKT_DX * (i % 5), OBJEKT_Y + OBJEKT_DY * (i / 5), OBJEKT_BR, OBJEKT_HO}; }

// The soft frame around a panel field on the screen, or the field put back.
void Weicher_Rahmen(const Rechteck& r, bool an)
{
    // Frames go onto the screen alone, while Finanz_Arbeit keeps the same place without a frame;
    // that is what makes taking one away possible.
    if (!Finanz_Arbeit || !Screen_Da()) return;
    const int x = FINANZ_PANEL_X + r.x, y = FINANZ_PANEL_Y + r.y;
    if (an)
        Rahmen_Weich(Finanz_Arbeit, x, y, r.w, r.h, &Screen_Bild, x, y);
    else
        Blit_Bild_Rand4(Finanz_Arbeit, x, y, r.w, r.h, &Screen_Bild, x, y);
}

void Melden(int m, const char* text) { Show_Meldung(m, text); }

}  // namespace

int32_t Count_Immobilien(int m, int modus, int erste, int letzte)
{
    // Summed in 64 bits and limited on return, since many prices added together can exceed 32
    // bits. The category range is cut to the existing ones: -3 to 9 becomes 0 to 5, and a reversed
    // range gives 0.
    int64_t summe = 0;
    erste = std::max(erste, 0);
    letzte = std::min(letzte, IMMOBILIEN_KATEGORIEN - 1);
    for (int c = erste; c <= letzte; c++)
        for (int p = 0; p < IMMOBILIEN_JE_KATEGORIE; p++) {
            if (Immobilien_Tabelle[c][p] != m + 1) continue;
            summe += modus == 0 ? 1 : modus == 1 ? Immobilien_Kaufpreis[c][p] : Immobilien_Wert[c][p];
        }
    return Begrenzt_32(summe);
}

int Trade_Immobilie(int modus)
{
    // The checks run from cheap to final: valid object, ownership, land register, then the
    // manager's consent. Tables and season figures are written after the last of them, so a return
    // of 0 leaves those untouched.
    const int m = Aktiver_Manager();
    const int c = Kategorie(), o = Immobilien_Objekt;
    if (m < 0 || o < 0 || o >= IMMOBILIEN_JE_KATEGORIE) return 0;
    Manager_Satz& mg = Manager[m];
    // A reference into the table: assigning to it below changes the owner at once.
    uint8_t& besitzer = Immobilien_Tabelle[c][o];
    if (modus == IMMOBILIE_VERKAUFEN) {
        if (besitzer != m + 1) {
            Show_Hinweis("Dieses Objekt geh\x94rt Ihnen gar nicht!\r Sie Schlingel!");
            return 0;
        }
        // A count other than 0 in the land register blocks the sale, even for the rightful owner.
        if (Immobilien_Grundbuch[c][o] != 0) {
            Show_Hinweis("Sie m\x81ssen sich schon gedulden, bis das Objekt\rim Grundbuch eingetragen ist.!");
            return 0;
        }
        if (Show_Anfrage(m, "Wollen Sie das Objekt\rwirklich verkaufen?", LABELS_VERKAUF) != 1) return 0;
        const int32_t wert = Immobilien_Wert[c][o];
        besitzer = 0;
        // Book_Geld takes amounts to be paid as positive, so the proceeds go in with a minus sign.
        Book_Geld(m, Begrenzt_32(-int64_t(wert)), 1);
        mg.Kontostand_Saisonstart = Begrenzt_32(int64_t(mg.Kontostand_Saisonstart) + wert);
        // The counterpart of the ninth added on buying, but taken from the current value: a value
        // of 900,000 lowers Kapitalzufuhr by 100,000.
        mg.Kapitalzufuhr = Begrenzt_32(int64_t(mg.Kapitalzufuhr) - wert / 9);
        Melden(m, "Sie haben das Objekt\rverkauft.");
        return 1;
    }
    if (besitzer != 0) {
        Show_Hinweis(besitzer == m + 1 ? "Wollen Sie sich Ihre Immobilien selbst abkaufen?"
                                       : "Leider steht dieses Objekt nicht zum Verkauf an.");
        return 0;
    }
    if (Show_Anfrage(m, "Wollen Sie das Objekt\rwirklich kaufen?", LABELS_KAUF) != 1) return 0;
    const int32_t preis = Immobilien_Preis[c][o];
    // The price must be booked before the owner is entered; if Book_Geld returns 0, the object
    // stays on offer.
    if (!Book_Geld(m, preis, 0)) return 0;
    besitzer = uint8_t(m + 1);
    // The 2 is added so that the count does not start at 0, which would permit a sale straight
    // away.
    Immobilien_Grundbuch[c][o] = Get_Zufall(0, 2) + 2;
    Immobilien_Kaufpreis[c][o] = preis;
    // the season's tax: a twentieth of the price is deducted at once, a ninth
    // over the land register's term
    mg.Kapitalzufuhr = Begrenzt_32(int64_t(mg.Kapitalzufuhr) + preis / 20);
    // Together with the lines around it, a price of 900,000 lowers Kontostand_Saisonstart by
    // 945,000 and raises Kapitalzufuhr by 45,000 + 100,000 = 145,000.
    mg.Kontostand_Saisonstart = Begrenzt_32(int64_t(mg.Kontostand_Saisonstart) - preis - preis / 20);
    mg.Kapitalzufuhr = Begrenzt_32(int64_t(mg.Kapitalzufuhr) + preis / 9);
    // Category 0 ends here without further costs; the other five go on to the fee below.
    if (c == 0) {
        Melden(m, "Sie haben das Objekt\rgekauft.");
        return 1;
    }
    // houses cost the estate agent and the notary
    const int32_t kosten = Get_Zufall_Spiel(preis / 40, preis / 10) / 100 * 100;
    const std::string text = std::string(Get_Text(TEXT_MAKLER)) + Get_Betrag_DM(kosten) + Get_Text(TEXT_KOSTEN);
    Melden(m, text.c_str());
    mg.Kapitalzufuhr = Begrenzt_32(int64_t(mg.Kapitalzufuhr) + kosten);
    // Unlike the price, the fee is booked without looking at the result, because the purchase
    // already stands.
    Book_Geld(m, kosten, 1);
    return 1;
}

std::string Immobilien_Info(int objekt)
{
    // An object outside 0 to 9 gives an empty text, so the -1 for "none" may be passed in.
    const int c = Kategorie();
    if (objekt < 0 || objekt >= IMMOBILIEN_JE_KATEGORIE) return "";
    char t[300];
    // An owned object, whoever holds it, shows its current value; one on offer shows its asking
    // price. The text therefore has to be built again after a trade.
    if (Immobilien_Tabelle[c][objekt] != 0)
        std::snprintf(t, sizeof t, "@TL0004%d@TL0034%s%s@TL0273Wert:@TR0436%s", 1, Get_Text(TEXT_KATEGORIE + c),
                      Immobilien_Endung(c, false), Finanz_Geld(Immobilien_Wert[c][objekt]).c_str());
    else
        std::snprintf(t, sizeof t, "@TL0004%d@TL0034%s%s@TL0273Preis:@TR0436%s", 1, Get_Text(TEXT_KATEGORIE + c),
                      Immobilien_Endung(c, false), Finanz_Geld(Immobilien_Preis[c][objekt]).c_str());
    return t;
}

int Immobilien_Verkaufen_Gewaehlt() { return knoepfe[1].Gewaehlt ? 1 : 0; }

void Draw_Immobilien_Bilder(Bild* panel)
{
    if (!panel) return;
    const int c = Kategorie();
    // If the tab strip can't be loaded, the tabs are left out but the objects are still drawn.
    if (Bild* tabs = Lade("imw.all", TAB_BR * IMMOBILIEN_KATEGORIEN, TAB_HO)) {
        for (int i = 0; i < IMMOBILIEN_KATEGORIEN; i++) {
            const Rechteck r = Tab_Feld(i);
            Blit_Bild(tabs, TAB_BR * i, 0, TAB_BR, TAB_HO, panel, r.x, r.y);
            // the tabs not chosen 45 % darker
            if (i != c) Bereich_Abdunkeln(panel, r.x, r.y, TAB_BR, TAB_HO, 55);
        }
        Free_Bild(tabs);
    }
    char datei[16];
    // The category picks the file, and the clamped 0 to 5 keeps the name within the 16 characters.
    std::snprintf(datei, sizeof datei, "imo%d.all", c);
    Bild* objekte = Lade(datei, OBJEKT_BR * IMMOBILIEN_JE_KATEGORIE, OBJEKT_HO);
    if (!objekte) return;
    const int m = Aktiver_Manager();
    const bool verkaufen = Immobilien_Verkaufen_Gewaehlt();
    for (int i = 0; i < IMMOBILIEN_JE_KATEGORIE; i++) {
        const Rechteck r = Objekt_Feld(i);
        const int besitzer = Immobilien_Tabelle[c][i];
        const bool eigen = m >= 0 && besitzer == m + 1;
        // Full colour marks what a click can trade in the present mode: objects on offer while
        // buying, the manager's own while selling.
        if ((besitzer == 0 && !verkaufen) || (eigen && verkaufen)) {
            Blit_Bild(objekte, OBJEKT_BR * i, 0, OBJEKT_BR, OBJEKT_HO, panel, r.x, r.y);
            continue;
        }
        // grey, tinted by the state: on offer, own, someone else's
        const int rot = besitzer == 0 ? 40 : eigen ? 35 : 65;
        // With the red above and the blue below, an object on offer gets 40/40/40 while selling,
        // an own one 35/65/35 while buying, and another manager's 65/35/35 in both modes.
        const int gruen = besitzer == 0 ? 40 : eigen ? 65 : 35;
        Blit_Effect(objekte, OBJEKT_BR * i, 0, OBJEKT_BR, OBJEKT_HO, panel, r.x, r.y, EFFEKT_GETOENT, rot, gruen,
                    besitzer == 0 ? 40 : 35, 0);
    }
    Free_Bild(objekte);
}

void Get_Tabelle_Immobilien(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Immobilien");
    const uint16_t band = Finanz_Farbe(FINANZ_FARBE_BAND), erste = Finanz_Farbe(FINANZ_FARBE_ERSTE),
                   zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE);
    const Statistik_Feld felder[] = {
        {0, 18, FINANZ_PANEL_BR, BAND, band},   {0, 84, FINANZ_PANEL_BR, BAND, zweite},
        {0, INFO_Y, 28, BAND, zweite},          {30, INFO_Y, 238, BAND, erste},
        {270, INFO_Y, 170, BAND, erste},        {0, FUSS_Y, FINANZ_PANEL_BR, BAND, band},
    };
    // Without a panel the old band copy and the hover marks stay as they were, matching what is
    // still on the screen.
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, PANEL_HO, felder, 6);
    if (!p) return;
    // This runs at each rebuild, so the previous copy is freed first. The new one is taken before
    // any text is drawn, to keep a clean ground for changing info lines.
    info_grund = Free_Bild(info_grund);
    info_grund = Alloc_Bild(FINANZ_PANEL_BR, BAND, p->Map->Tiefe);
    if (info_grund) Blit_Bild(p, 0, INFO_Y, FINANZ_PANEL_BR, BAND, info_grund, 0, 0);
    Draw_Immobilien_Bilder(p);
    Finanz_Schrift(p);
    Draw_Text_Tags(p, "@TZ0220Immobilien-Angebot", 0, 22, FINANZ_TEXTFARBE, nullptr);
    Draw_Fusszeile(p, FUSS_Y);
    // The rectangle list is emptied first, otherwise this panel's strips would be added to those
    // of an earlier one.
    Clear_Effekt_Rechtecke();
    for (const Rechteck& r : {Rechteck{0, 18, FINANZ_PANEL_BR, 16}, Rechteck{0, 38, FINANZ_PANEL_BR, 42},
                              Rechteck{0, 84, FINANZ_PANEL_BR, 16}, Rechteck{0, 104, FINANZ_PANEL_BR, 95},
                              Rechteck{0, 201, FINANZ_PANEL_BR, 99}, Rechteck{0, INFO_Y, FINANZ_PANEL_BR, 16},
                              Rechteck{0, FUSS_Y, FINANZ_PANEL_BR, 16}})
        Add_Effekt_Rechteck(r.x, r.y, r.w, r.h);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    Free_Bild(p);
    // The fresh panel carries no frames. Forgetting the marks makes the next round draw the frame
    // under the mouse again.
    hover_tab = hover_objekt = -1;
}

void Refresh_Immobilien_Kategorie(Bild* arbeit, Bild* hintergrund, int kategorie)
{
    Immobilien_Kategorie = std::clamp(kategorie, 0, IMMOBILIEN_KATEGORIEN - 1);
    // The old index would point at a different object in the new category.
    Immobilien_Objekt = -1;
    Get_Tabelle_Immobilien(arbeit, hintergrund);
}

void Draw_Immobilien_Zeile(const char* text) { Draw_Finanz_Band(info_grund, text, FINANZ_PANEL_X, FINANZ_PANEL_Y + INFO_Y); }

namespace {

// The field (tab or object) under the mouse, or -1; with *klick, the field
// the round's click was made on, if any.
int Hit_Feld(int anzahl, Rechteck (*feld)(int), int* klick)
{
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    // Two separate searches: the field under the pointer now, and the field where the press was
    // made. They can differ if the mouse moved on in between.
    int unter = -1, gedrueckt = -1;
    for (int i = 0; i < anzahl; i++) {
        const Rechteck r = feld(i);
        const int x = FINANZ_PANEL_X + r.x, y = FINANZ_PANEL_Y + r.y;
        if (unter < 0 && Punkt_In_Rect(mx, my, x, y, r.w - 1, r.h - 1)) unter = i;
        if (gedrueckt < 0 && runde_klick && Punkt_In_Rect(runde_x, runde_y, x, y, r.w - 1, r.h - 1)) gedrueckt = i;
    }
    // A null pointer or a 0 in *klick asks for the hovered field alone.
    if (!klick || !*klick) return unter;
    *klick = gedrueckt >= 0;
    // The pressed field goes before the hovered one. *klick has been overwritten by now, so a
    // caller must set it to 1 again before the next query.
    return gedrueckt >= 0 ? gedrueckt : unter;
}

}  // namespace

int Hit_Immobilien_Kategorie(int* klick) { return Hit_Feld(IMMOBILIEN_KATEGORIEN, Tab_Feld, klick); }

int Hit_Immobilie(int* klick) { return Hit_Feld(IMMOBILIEN_JE_KATEGORIE, Objekt_Feld, klick); }

void Draw_Immobilien_Knoepfe(Bild* arbeit)
{
    if (arbeit) Draw_TextButtons(arbeit, knoepfe, 2);
}

void Show_Finanzen_Immobilien(Bild* arbeit, Bild* hintergrund)
{
    if (knoepfe[0].Gewaehlt == knoepfe[1].Gewaehlt) {
        knoepfe[0].Gewaehlt = 1;
        knoepfe[1].Gewaehlt = 0;
    }
    Immobilien_Objekt = -1;
    Get_Tabelle_Immobilien(arbeit, hintergrund);
    // Click collection starts after the panel has been shown, so the page begins with its own
    // clicks.
    klicks.Start();
}

void Handle_Finanzen_Immobilien(Bild* arbeit, Bild* hintergrund)
{
    const int k = Handle_TextButtons_Hover(arbeit ? arbeit : hintergrund, knoepfe, 2, 0, 0);
    if (k == 0 || k == 1) {
        // either button switches between buying and selling
        Draw_Immobilien_Zeile("");
        // Flipping both flags keeps exactly one set, whichever button was pressed.
        knoepfe[0].Gewaehlt ^= 1;
        knoepfe[1].Gewaehlt ^= 1;
        Get_Tabelle_Immobilien(arbeit, hintergrund);
        if (arbeit && hintergrund) Redraw_TextButtons(arbeit, hintergrund, knoepfe, 2);
        // The rebuilt panel has an empty info band, so the text of the last object is written
        // again.
        if (Immobilien_Objekt >= 0) Draw_Immobilien_Zeile(Immobilien_Info(Immobilien_Objekt).c_str());
        return;
    }
    // the round's last left press: a burst on a tab or an object is one
    // choice, worked off in one round
    runde_klick = false;
    // The loop empties the queue, and later presses overwrite earlier ones: of three presses the
    // third position remains. runde_klick becomes true after the first one taken.
    for (int x, y; klicks.Links(&x, &y); runde_klick = true) {
        runde_x = x;
        runde_y = y;
    }
    int klick = 1;
    int tab = Hit_Immobilien_Kategorie(&klick);
    // The tab already open counts as no tab: it gets no frame, and a click on it rebuilds nothing.
    if (tab == Kategorie()) tab = -1;
    // Frames are touched when the marked tab changes, not in every round.
    if (tab != hover_tab) {
        if (hover_tab >= 0) Weicher_Rahmen(Tab_Feld(hover_tab), false);
        if (tab >= 0) Weicher_Rahmen(Tab_Feld(tab), true);
        hover_tab = tab;
    }
    if (tab >= 0) {
        if (klick) {
            Maus_Loslassen_Warten(klicks.Genommen());
            Refresh_Immobilien_Kategorie(arbeit, hintergrund, tab);
            return;
        }
        // on a tab the objects keep their marks, unless a click came for one
        if (!runde_klick) return;
    }
    // The tab query has set klick to 0 if the press was not on a tab.
    klick = 1;
    const int objekt = Hit_Immobilie(&klick);
    if (objekt != hover_objekt) {
        if (hover_objekt >= 0) Weicher_Rahmen(Objekt_Feld(hover_objekt), false);
        // Leaving the objects removes the frame but keeps Immobilien_Objekt and its info text.
        if (objekt >= 0) {
            Weicher_Rahmen(Objekt_Feld(objekt), true);
            Immobilien_Objekt = objekt;
            Draw_Immobilien_Zeile(Immobilien_Info(objekt).c_str());
        }
        hover_objekt = objekt;
    }
    if (objekt >= 0 && klick) {
        Maus_Loslassen_Warten(klicks.Genommen());
        // Trade_Immobilie reads the object from this global, not from a parameter.
        Immobilien_Objekt = objekt;
        if (Trade_Immobilie(Immobilien_Verkaufen_Gewaehlt() ? IMMOBILIE_VERKAUFEN : IMMOBILIE_KAUFEN)) {
            // A trade changes the object's colouring and switches its text between price and
            // value, so both are drawn anew. After a refusal the panel stays.
            Get_Tabelle_Immobilien(arbeit, hintergrund);
            Draw_Immobilien_Zeile(Immobilien_Info(objekt).c_str());
        }
        // the clicks in the boxes are not the objects'
        klicks.Start();
    }
}

void Free_Immobilien_Bild()
{
    info_grund = Free_Bild(info_grund);
    hover_tab = hover_objekt = -1;
}

void Immobilien_Seite_Reset()
{
    Free_Immobilien_Bild();
    Immobilien_Kategorie = 0;
    Immobilien_Objekt = -1;
    hover_tab = hover_objekt = -1;
    knoepfe[0].Gewaehlt = 1;
    knoepfe[1].Gewaehlt = 0;
}

namespace {
// The initialiser is there for its call, which passes the button pair on at program start; the
// comma then gives the constant its 0.
const int angemeldet = (S_Buttons_Gruppe(19, knoepfe), 0);
}  // namespace
