/*
 * Runs the page on which the active manager buys and sells fixed deposits. Show_Finanzen_Festgeld
 * starts the click record and draws the chosen view; Handle_Finanzen_Festgeld then serves the
 * button pair first and the rows after it, and redraws when a purchase or sale went through. Both
 * table builders collect plates, texts and effect rectangles, have Panel compose them and pass the
 * result to Zeigen. Zeigen also stores the row count, the first row's y and a copy of the panel,
 * and Hit_Festgeld_Zeile works from these, so a view has to be built before a row can be hit.
 */
#include "screens/club/festgeld_seite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "business/festgeld.h"
#include "business/vermoegen.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/rahmen.h"
#include "screens/club/finanz_seite.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "ui/textbutton.h"
#include "world/datum.h"
#include "world/geld.h"
#include "world/manager.h"
#include "screens/office/menu_statistik.h"
#include "world/saison_stand.h"

namespace {

constexpr int PANEL_HO = 340, ZEILE = 14, ZEILE_HO = 12, BAND = 16;
constexpr int ANGEBOT_ERSTE_Y = 120;
// The message in Buy_Festgeld spells this amount out as text, so the two have to be changed
// together.
constexpr int32_t AUFSCHLAG = 5000;

// Gewaehlt is the sole record of which view is shown: index 0 for the offers, index 1 for the
// depot.
TextButton knoepfe[2] = {
    {"Angebot", 220, 410, 1, 1, 0, 0},
    {"Depot", 348, 410, 1, 0, 0, 0},
};

Bild* zeilen_bild = nullptr;  // the panel as shown, for lighting a row and putting it back
int zeilen_anzahl = 0;        // rows shown
int erste_y = ANGEBOT_ERSTE_Y;  // panel y of the first row
int hell_zeile = -1;          // the lit row
Maus_Klicks klicks;           // the rows' clicks

// Rates are held in tenths of a percent: 65 becomes "6.5" and 7 becomes "0.7".
std::string Prozent(int satz)
{
    char t[16];
    std::snprintf(t, sizeof t, "%d.%d", satz / 10, satz % 10);
    return t;
}

void Zeile_Zeigen(int zeile, bool hell)
{
    // Also takes the -1 that stands for no row, so callers need not test for it.
    if (!zeilen_bild || zeile < 0 || zeile >= zeilen_anzahl) return;
    const int y = erste_y + ZEILE * zeile;
    Bild* b = Alloc_Bild(FINANZ_PANEL_BR, ZEILE_HO, zeilen_bild->Map->Tiefe);
    if (!b) return;
    Blit_Bild(zeilen_bild, 0, y, FINANZ_PANEL_BR, ZEILE_HO, b, 0, 0);
    // Only the cut-out is brightened, never the kept panel. Calling again with `hell` false
    // therefore restores the row exactly.
    if (hell) Bereich_Aufhellen(b, 0, 0, FINANZ_PANEL_BR, ZEILE_HO, 35);
    Finanz_Zeigen(b, FINANZ_PANEL_X, FINANZ_PANEL_Y + y);
    Free_Bild(b);
}

// The finished panel: kept for the rows' lighting, then shown.
// The rows stay clickable even when no panel could be made.
void Zeigen(Bild* p, Bild* arbeit, int zeilen, int y0)
{
    // The row data is replaced before the null check, so clicks match the new view even if its
    // picture failed. hell_zeile is reset because the new panel starts with no row lit.
    zeilen_bild = Free_Bild(zeilen_bild);
    zeilen_anzahl = zeilen;
    erste_y = y0;
    hell_zeile = -1;
    if (!p) return;
    // A copy is needed because the table builders free `p` right after this call.
    zeilen_bild = Alloc_Bild(FINANZ_PANEL_BR, PANEL_HO, p->Map->Tiefe);
    if (zeilen_bild) Blit_Bild(p, 0, 0, FINANZ_PANEL_BR, PANEL_HO, zeilen_bild, 0, 0);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, FINANZ_PANEL_X, FINANZ_PANEL_Y);
}

struct Text {
    std::string text;
    int y;
    int abstand = 1;  // letter spacing
};

// The depot's two narrow columns at the right (rate and maturity) are too
// narrow for their heads and dates at the usual letter spacing: there the
// letters stand closer, so that neither runs into its neighbour or its edge.
constexpr int ENG = 0;

Bild* Panel(Bild* hintergrund, const std::vector<Statistik_Feld>& felder, const std::vector<Text>& texte, int fuss_y)
{
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, PANEL_HO, felder.data(),
                            int(felder.size()));
    if (!p) return nullptr;
    for (const Text& t : texte) {
        // The font is set anew for each text, as the one before may have left a closer letter
        // spacing behind.
        Finanz_Schrift(p);
        if (p->Schrift && t.abstand != 1) Set_Font(p, p->Schrift, p->Text_Stil, t.abstand);
        Draw_Text_Tags(p, t.text.c_str(), 0, t.y, FINANZ_TEXTFARBE, nullptr);
    }
    // A negative fuss_y leaves out the footer.
    if (fuss_y >= 0) Draw_Fusszeile(p, fuss_y);
    return p;
}

}  // namespace

int Buy_Festgeld(int zeile)
{
    const int m = Aktiver_Manager();
    if (m < 0 || zeile < 0 || zeile >= FESTGELD_SLOTS) return 0;
    // A copy, so the due date can be filled in further down without changing the bank's list. The
    // offer itself stays there and can be bought again.
    const Festgeld angebot = Get_Festgeld(Festgeld_Angebote[zeile]);
    if (angebot.Betrag <= 0) return 0;
    if (Show_Anfrage(m, "Wollen Sie Ihr Geld wirklich in Form\r dieser Festgeldanlage anlegen?", ANFRAGE_JA_NEIN) != 1)
        return 0;
    // A slot is found before any money moves, so a full depot costs nothing.
    const int platz = Find_Festgeld_Platz(m);
    if (platz < 0 || platz >= FESTGELD_SLOTS) {
        Show_Hinweis("Ihr Depot l\x84uft schon \x81""ber.\r Es ist kein Platz mehr f\x81r weitere Festgelder");
        return 0;
    }
    // The last step that can stop the purchase. Up to here nothing has been changed.
    if (!Book_Geld(m, angebot.Betrag, 0)) return 0;
    Manager_Satz& mg = Manager[m];
    int32_t& raten = mg.Finanzzeilen[FINANZZEILE_ZINSEN_RATEN];
    // Amount and surcharge go into the same finance line, 105,000 for a deposit of 100,000. The
    // sum is made in 64 bits and then limited to 32.
    raten = Begrenzt_32(int64_t(raten) + angebot.Betrag + AUFSCHLAG);
    Festgeld f = angebot;
    Show_Meldung(m, "Es fallen Ausgabeaufschl\x84ge\r in H\x94he von 5.000 DM an.");
    Book_Geld(m, AUFSCHLAG, 1);
    // A year counts as 365 days without leap days: three years from today are 1,095 days on.
    f.Faellig = Begrenzt_32(int64_t(Tag_Absolut) + int64_t(f.Laufzeit) * 365);
    Set_Festgeld(mg.Festgeld[platz], f);
    return 1;
}

int Sell_Festgeld(int zeile)
{
    const int m = Aktiver_Manager();
    if (m < 0) return 0;
    // Brings the overview up to date, since `zeile` is a position in its list.
    Calc_Vermoegen();
    const Vermoegen_Satz& v = Vermoegen_Uebersicht;
    if (zeile < 0 || zeile >= v.festgeld_anzahl) return 0;
    // Row and slot are different numbers: the list names the slot of each deposit held.
    const int platz = v.festgeld[zeile];
    if (platz < 0 || platz >= FESTGELD_SLOTS) return 0;
    Manager_Satz& mg = Manager[m];
    Festgeld f = Get_Festgeld(mg.Festgeld[platz]);
    if (f.Betrag == 0) return 0;
    if (Show_Anfrage(m, "Wollen Sie das Papier wirklich verkaufen?\r Ihnen gehen dann s\x84mtliche Zinsen verloren!",
                     ANFRAGE_JA_NEIN) != 1)
        return 0;
    int32_t& zinsen = mg.Finanzzeilen[FINANZZEILE_ZINSEN_MIETEN];
    zinsen = Begrenzt_32(int64_t(zinsen) + f.Betrag);
    // The sign is the reverse of the one in Buy_Festgeld, where a positive amount is paid out; the
    // negative one brings the money back.
    Book_Geld(m, Begrenzt_32(-int64_t(f.Betrag)), 1);
    // An amount of 0 marks the slot as empty; the other fields keep their old values.
    f.Betrag = 0;
    Set_Festgeld(mg.Festgeld[platz], f);
    return 1;
}

void Get_Tabelle_Festgeld(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Festgeld");
    const uint16_t band = Finanz_Farbe(FINANZ_FARBE_BAND), erste = Finanz_Farbe(FINANZ_FARBE_ERSTE),
                   zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE);
    std::vector<Statistik_Feld> felder = {{0, 80, FINANZ_PANEL_BR, BAND, band}, {0, 102, FINANZ_PANEL_BR, BAND, zweite}};
    std::vector<Text> texte = {{"@TZ0220Festgeld", 84},
                               {"@TL0004Ausgabe durch@TZ0274Wert@TZ0352Zinssatz@TZ0408Laufzeit", 106}};
    // The effect's rectangles are a shared list. It has to be emptied and filled for this panel
    // before Zeigen starts the effect, and its coordinates are relative to the panel.
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 80, FINANZ_PANEL_BR, 22);
    Add_Effekt_Rechteck(0, 102, FINANZ_PANEL_BR, 18);
    for (int i = 0; i < FESTGELD_SLOTS; i++) {
        // Four plates with gaps of 2 pixels: 0-239, 242-325, 328-375 and 378-439. The column
        // positions in the text tags further down have to fit them.
        const int y = ANGEBOT_ERSTE_Y + ZEILE * i;
        for (const auto& [x, w] : {std::pair{0, 240}, {242, 84}, {328, 48}, {378, 62}})
            felder.push_back({x, y, w, ZEILE_HO, erste});
        // Takes the full row step of 14, not the plate's 12, so the gap below the row is covered
        // too.
        Add_Effekt_Rechteck(0, y, FINANZ_PANEL_BR, ZEILE);
        const Festgeld f = Get_Festgeld(Festgeld_Angebote[i]);
        char t[300];
        std::snprintf(t, sizeof t, "@TL0004%s@TR0315%s@TZ0352%s #@TR0436%d Jahre", Festgeld_Ausgeber_Name(f.Ausgeber),
                      Finanz_Geld(f.Betrag).c_str(), Prozent(f.Zinssatz).c_str(), f.Laufzeit);
        texte.push_back({t, y + 2});
    }
    felder.push_back({0, 264, FINANZ_PANEL_BR, BAND, band});
    Add_Effekt_Rechteck(0, 264, FINANZ_PANEL_BR, BAND);
    Bild* p = Panel(hintergrund, felder, texte, 264);
    Zeigen(p, arbeit, FESTGELD_SLOTS, ANGEBOT_ERSTE_Y);
    Free_Bild(p);
}

void Get_Tabelle_Festgeld_Depot(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Festgeld");
    const int m = Aktiver_Manager();
    Calc_Vermoegen();
    const Vermoegen_Satz& v = Vermoegen_Uebersicht;
    // Without a manager the view is empty. The limit keeps the loop within the slots whatever the
    // overview says.
    const int n = m < 0 ? 0 : std::clamp<int32_t>(v.festgeld_anzahl, 0, FESTGELD_SLOTS);
    // Centres the block around y 180: 3 rows give 129, and 10 rows give 80, where the offers' view
    // also starts.
    const int top = 180 - (ZEILE * n + 60) / 2;
    const uint16_t band = Finanz_Farbe(FINANZ_FARBE_BAND), erste = Finanz_Farbe(FINANZ_FARBE_ERSTE),
                   zweite = Finanz_Farbe(FINANZ_FARBE_ZWEITE);
    std::vector<Statistik_Feld> felder = {{0, top, FINANZ_PANEL_BR, BAND, band},
                                          {0, top + 22, FINANZ_PANEL_BR, BAND, zweite}};
    std::vector<Text> texte = {
        {"@TZ0220Festgeld", top + 4},
        {"@TL0004Ausgabe durch@TZ0202Wert@TZ0285Zinsen", top + 26},
        {"@TZ0352Zinssatz@TZ0408Auszahlung", top + 26, ENG}};
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, top, FINANZ_PANEL_BR, 22);
    Add_Effekt_Rechteck(0, top + 22, FINANZ_PANEL_BR, 18);
    for (int i = 0; i < n; i++) {
        const int y = top + 40 + ZEILE * i;
        for (const auto& [x, w] : {std::pair{0, 160}, {162, 81}, {245, 81}, {328, 48}, {378, 62}})
            felder.push_back({x, y, w, ZEILE_HO, erste});
        Add_Effekt_Rechteck(0, y, FINANZ_PANEL_BR, ZEILE);
        // The list's slot number is forced into range before it indexes the manager's slots.
        const Festgeld f = Get_Festgeld(Manager[m].Festgeld[std::clamp(v.festgeld[i], 0, FESTGELD_SLOTS - 1)]);
        // The interest alone: the value compounded over the whole term, less the amount paid in.
        const int32_t zinsen = Begrenzt_32(int64_t(Calc_Zinseszins(f.Betrag, f.Laufzeit, f.Zinssatz)) - f.Betrag);
        std::string datum;
        // A negative day becomes 0, because as an unsigned number it would turn into a huge one.
        Calc_Datum(uint32_t(std::max(f.Faellig, 0)), &datum, false);
        char t[300];
        std::snprintf(t, sizeof t, "@TL0004%s@TR0239%s@TR0322%s@TZ0352%s#", Festgeld_Ausgeber_Name(f.Ausgeber),
                      Finanz_Geld(f.Betrag).c_str(), Finanz_Geld(zinsen).c_str(), Prozent(f.Zinssatz).c_str());
        texte.push_back({t, y + 2});
        // The date is a text of its own on the same line, because the spacing applies to a whole
        // text.
        texte.push_back({"@TR0436" + datum, y + 2, ENG});
    }
    // nothing held: the two heads alone
    const int fuss_y = n > 0 ? top + 40 + ZEILE * n + 2 : -1;
    if (fuss_y >= 0) {
        felder.push_back({0, fuss_y, FINANZ_PANEL_BR, BAND, band});
        Add_Effekt_Rechteck(0, fuss_y, FINANZ_PANEL_BR, BAND);
    }
    Bild* p = Panel(hintergrund, felder, texte, fuss_y);
    // Must be the same first row y as in the loop above, or clicks and lighting would miss the
    // plates.
    Zeigen(p, arbeit, n, top + 40);
    Free_Bild(p);
}

int Festgeld_Depot_Gezeigt() { return knoepfe[1].Gewaehlt ? 1 : 0; }

int Hit_Festgeld_Zeile(Bild*)
{
    // Rows are 12 high at a step of 14, so the pointer in the 2 pixels between them is on no row.
    const auto zeile_bei = [](int px, int py) {
        for (int i = 0; i < zeilen_anzahl; i++)
            if (Punkt_In_Rect(px, py, FINANZ_PANEL_X, FINANZ_PANEL_Y + erste_y + ZEILE * i, FINANZ_PANEL_BR - 1,
                              ZEILE_HO))
                return i;
        return -1;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    const int zeile = zeile_bei(mx, my);
    // Repaints only when the row changes: the old one is put back first, then the new one lit.
    // Either may be -1.
    if (zeile != hell_zeile) {
        Zeile_Zeigen(hell_zeile, false);
        Zeile_Zeigen(zeile, true);
        hell_zeile = zeile;
    }
    // the row the press was made on: the pointer may have gone on since
    int kx = 0, ky = 0;
    return klicks.Links(&kx, &ky) ? zeile_bei(kx, ky) : -1;
}

void Draw_Festgeld_Knoepfe(Bild* arbeit)
{
    if (arbeit) Draw_TextButtons(arbeit, knoepfe, 2);
}

namespace {

// The single place that picks the view, used when the page opens, on a switch and after a deal.
void Ansicht(Bild* arbeit, Bild* hintergrund)
{
    if (Festgeld_Depot_Gezeigt())
        Get_Tabelle_Festgeld_Depot(arbeit, hintergrund);
    else
        Get_Tabelle_Festgeld(arbeit, hintergrund);
}

}  // namespace

void Show_Finanzen_Festgeld(Bild* arbeit, Bild* hintergrund)
{
    klicks.Start();
    // one of the pair is always chosen
    if (!knoepfe[0].Gewaehlt && !knoepfe[1].Gewaehlt) knoepfe[0].Gewaehlt = 1;
    Ansicht(arbeit, hintergrund);
}

void Handle_Finanzen_Festgeld(Bild* arbeit, Bild* hintergrund)
{
    const int k = Handle_TextButtons_Hover(arbeit ? arbeit : hintergrund, knoepfe, 2, 0, 0);
    if (k == 0 || k == 1) {
        // the pair is a radio: choosing the chosen one changes nothing
        const bool neu = knoepfe[k].Gewaehlt == 0 || knoepfe[1 - k].Gewaehlt != 0;
        knoepfe[k].Gewaehlt = 1;
        knoepfe[1 - k].Gewaehlt = 0;
        if (arbeit && hintergrund) Redraw_TextButtons(arbeit, hintergrund, knoepfe, 2);
        if (neu) Ansicht(arbeit, hintergrund);
        // A button press ends the pass, so it is not tested against the rows as well.
        return;
    }
    const int zeile = Hit_Festgeld_Zeile(arbeit);
    if (zeile < 0) return;
    // Waits for the button to be let go before a question box opens, so that the press on the row
    // is over by then.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // The same row number means an offer in one view and a place in the overview's list in the
    // other.
    const int geaendert = Festgeld_Depot_Gezeigt() ? Sell_Festgeld(zeile) : Buy_Festgeld(zeile);
    // the clicks in the boxes and the calculator are not the rows'
    klicks.Start();
    if (geaendert) {
        if (arbeit && hintergrund) Redraw_TextButtons(arbeit, hintergrund, knoepfe, 2);
        // Rebuilt in full, because after a sale the depot has fewer rows and moves to a new
        // centre.
        Ansicht(arbeit, hintergrund);
    }
}

void Free_Festgeld_Bild()
{
    zeilen_bild = Free_Bild(zeilen_bild);
    // With no rows left nothing can be hit or lit until a view is built again.
    zeilen_anzahl = 0;
    hell_zeile = -1;
}

void Festgeld_Seite_Reset()
{
    Free_Festgeld_Bild();
    knoepfe[0].Gewaehlt = 1;
    knoepfe[1].Gewaehlt = 0;
    erste_y = ANGEBOT_ERSTE_Y;
}

namespace {
// Registers the buttons while the program's static objects are set up. The comma drops the call's
// result, and the constant exists just to have something to initialise. It has to stand below
// `knoepfe` in this file, as objects are set up in order of definition.
const int angemeldet = (S_Buttons_Gruppe(16, knoepfe), 0);
}  // namespace
