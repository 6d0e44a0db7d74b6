/*
 * Runs the club menu with its pages for youth, surroundings, stadium, marketing and forecast. Each
 * page's Show function goes through Seite_Aufbauen, which paints the common parts and puts them on
 * the screen, then draws its panel and gives the normal pointer back. Menu_Verein loops over icon
 * bar, page events, lamps, F-keys and clock, and Seite_Ereignisse picks the handler by
 * Verein_Seite. The shared `lauf` remembers hover and dialog state between rounds, so it has to be
 * reset when the contents change, and Leave_Verein_Seite has to run before another page is built.
 */
#include "screens/club/menu_verein.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "business/finanz_prognose.h"
#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/club/marketing.h"
#include "screens/club/nachwuchs.h"
#include "screens/club/prognose_seite.h"
#include "screens/club/umfeld.h"
#include "screens/club/stadion_ausbau.h"
#include "screens/club/stadion_bild.h"
#include "screens/club/stadion_daten.h"
#include "gfx/regler.h"
#include "ui/fbutton.h"
#include "ui/textbutton.h"
#include "screens/office/statuszeile.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/office/uhr.h"
#include "screens/office/untermenu.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/ftasten.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/warnlampen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/werbevertrag.h"

namespace {

// Index and page number are the same from 3 to 7, with 8 as the way out.
constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},          {"", 41, 39, 0, 0, 0},       {"", 16, 82, 0, 0, 0},
    {"Nach-@wuchs", 0, 129, 1, 0, 0}, {"Umfeld", 0, 303, 1, 0, 0}, {"Stadion", 16, 350, 1, 0, 0},
    {"Marketing", 41, 393, 1, 0, 0}, {"Bilanz", 73, 431, 1, 0, 0}, {"Haupt@Menu", 576, 416, 1, 0, 0},
};

constexpr int SEITE_NACHWUCHS = 3, SEITE_UMFELD = 4, SEITE_STADION = 5, SEITE_MARKETING = 6, SEITE_BILANZ = 7;
constexpr int ZURUECK = 8;

const TextButton NACHWUCHS_START[3] = {
    {"Sch\x81ler", 204, 430, 1, 1, 0, 0}, {"Jugend", 282, 430, 1, 0, 0, 0}, {"Junioren", 360, 430, 1, 0, 0, 0}};
const TextButton STADION_START[4] = {{"Innenanlagen", 144, 432, 1, 1, 0, 0},
                                     {"Trib\x81nen", 232, 432, 1, 0, 0, 0},
                                     {"Daten", 320, 432, 1, 0, 0, 0},
                                     {"Peripherie", 408, 432, 1, 0, 0, 0}};
// The order is fixed: the button's index is stored as Marketing_Zustand.Art and compared with the
// MARKETING_ constants, so moving a button would change which kind of contract it opens.
const TextButton MARKETING_START[4] = {{"Banden", 156, 430, 1, 1, 0, 0},
                                       {"Trikot", 238, 430, 1, 0, 0, 0},
                                       {"TV-Rechte", 330, 430, 1, 0, 0, 0},
                                       {"Investitionen", 412, 430, 1, 0, 0, 0}};
// The order has to match the enum ANNEHMEN, ABLEHNEN, FOLGEVERTRAEGE below. While investments are
// shown, the buttons of the next table take this group's place.
const TextButton AKTIONEN_START[3] = {
    {"annehmen", 394, 336, 1, 0, 0, 0}, {"ablehnen", 466, 336, 1, 0, 0, 0}, {"Folgevertr\x84ge", 284, 336, 1, 0, 0, 0}};
const TextButton INVESTIEREN_START[3] = {
    {"investieren", 166, 336, 1, 0, 0, 0}, {"investieren", 316, 336, 1, 0, 0, 0}, {"investieren", 466, 336, 1, 0, 0, 0}};
// The first three pass their index on as the forecast mode; the fourth is no mode but resets the
// forecast.
const TextButton PROGNOSE_START[4] = {{"Bisher", 240, 400, 1, 1, 0, 0},
                                      {"Real", 328, 400, 1, 0, 0, 0},
                                      {"Zukunft", 240, 422, 1, 0, 0, 0},
                                      {"Vorgabe", 328, 422, 1, 0, 0, 0}};
enum : int { ANNEHMEN = 0, ABLEHNEN = 1, FOLGEVERTRAEGE = 2 };

// State of one run of the loop.
struct Lauf {
    int letzte_bande = -1;  // the board slot last hovered
    int oben = 0;           // the mouse is above the shirt's or TV's line
    int bau = 0;            // building state of the stadium page: its dialog is open
    int option = -1;        // the option last hovered in the stadium's indoor dialog
};
// Replaced by a fresh Lauf when the menu opens and after an icon click that reaches the page; tab
// changes within a page reset only some fields by hand.
Lauf lauf;

// An index outside 0 to n-1 matches no button and so deselects the whole group.
void Auswahl(TextButton* k, int n, int gewaehlt)
{
    for (int i = 0; i < n; i++) k[i].Gewaehlt = uint8_t(i == gewaehlt);
}

// The first selected button counts. With none selected the answer is 0, so the caller still gets
// an index it can use.
int Gewaehlt(const TextButton* k, int n)
{
    for (int i = 0; i < n; i++)
        if (k[i].Gewaehlt) return i;
    return 0;
}

// The common start of every page: background, icons, the page's buttons,
// status line, all on the screen.
// the page's button groups, one polled a round
TextButton_Gruppen gruppen_leser;

// Paints into the work picture and copies the result to the screen in one go. The clock pointer
// stays on afterwards, so the caller has to draw its panel and then call Seite_Fertig. A page
// without buttons passes null for `knoepfe`.
void Seite_Aufbauen(Bild* arbeit, FButton* leiste, int seite, TextButton* knoepfe, int anzahl)
{
    Show_UhrPointer();
    gruppen_leser.Start();
    Bild* hg = Global_Rasen_Bild;
    if (arbeit && hg) Blit_Bild(hg, 0, 0, hg->Map->Br, hg->Map->Ho, arbeit, 0, 0);
    // From here on Seite_Ereignisse sends its events to the new page, and a jump to this page
    // counts as already done.
    Verein_Seite = seite;
    Select_Seite(leiste, seite);
    // the panels' footer is the manager's own: left as the page shown before
    // set it, a load or another manager's turn showed a foreign club and an
    // old date there; the stadium's footer is its headline
    if (seite == SEITE_STADION) {
        Copy_String(Titel_Text, Untertitel_Text);
    } else {
        std::string verein;
        if (Manager_Aktuell < MANAGER_SLOTS) Get_Vereinsname(verein, Manager[Manager_Aktuell].Verein);
        Copy_String("", verein.c_str());
    }
    if (arbeit) {
        Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (knoepfe) Draw_TextButtons(arbeit, knoepfe, anzahl);
    }
    Draw_Statuszeile();
    if (arbeit && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
}

void Seite_Fertig() { Show_StdPointer(); }

// Rebuilds the marketing panel. Callers that change the kind of contract set Art before they come
// here. The satellite is stopped first, and the flag is on only for the call that draws.
void Marketing_Neu(Bild* arbeit)
{
    Stop_Satellit();
    Effekt_Seitenflag = 1;
    Get_Tabelle_Marketing(arbeit, Global_Rasen_Bild);
    Effekt_Seitenflag = 0;
}

// A radio group's click: the button becomes the only selected one and the
// group is redrawn. False when it was selected already.
bool Radio(Bild* arbeit, TextButton* k, int n, int b)
{
    // Turning down the selected button lets callers rebuild only on a real change; -1, the value
    // for no click, ends here too.
    if (b < 0 || b >= n || k[b].Gewaehlt) return false;
    Auswahl(k, n, b);
    if (arbeit) Redraw_TextButtons(arbeit, Global_Rasen_Bild, k, n);
    return true;
}

// Brings the panel area, x 100 to 539 and y 60 to 399, from the screen back into the work picture.
// Tab changes call it before the next panel is built, so the work picture matches what is visible.
void Panel_In_Arbeit(Bild* arbeit)
{
    if (arbeit && Screen_Da()) Blit_Bild(&Screen_Bild, 100, 60, 440, 340, arbeit, 100, 60);
}

// The contract box shows the chosen offer again (or nothing).
void Angebot_Zeigen()
{
    Marketing_Zustand_Satz& z = Marketing_Zustand;
    // Liste_Pos is used only when the list has entries; an empty list makes Gezeigt null. The
    // fields are set before Refresh_Werbevertrag redraws the box.
    z.Gezeigt = z.Liste_Anzahl > 0 ? Get_Werbe_Angebot(z.Art, z.Liste[z.Liste_Pos]) : nullptr;
    z.Ist_Angebot = 1;
    z.Laufend = 0;
    Refresh_Werbevertrag();
}

// A slot's record of the view shown as a running contract; its option is
// settled at once. True when the contract ended.
bool Vertrag_Zeigen(int slot)
{
    Marketing_Zustand_Satz& z = Marketing_Zustand;
    if (Manager_Aktuell >= MANAGER_MENSCHEN) return false;
    // A slot holds the running contract and, WERBUNG_FOLGEVERTRAG records further on, the one that
    // follows it; Ansicht picks between the two.
    z.Gezeigt = Manager[Manager_Aktuell].Werbeplatz[slot] + (z.Ansicht ? WERBUNG_FOLGEVERTRAG : 0);
    z.Laufend = 1;
    z.Ist_Angebot = 0;
    Refresh_Marketing_Saldo();
    Refresh_Werbevertrag();
    // As this goes beyond drawing, callers come here only when the mouse enters a slot, not in
    // every round, and rebuild the panel on true.
    return Handle_Werbe_Option() != 0;
}

void Folgevertraege(Bild* arbeit)
{
    Marketing_Zustand_Satz& z = Marketing_Zustand;
    TextButton& k = Marketing_Aktionen[FOLGEVERTRAEGE];
    // A toggle, unlike the tab groups that go through Radio: a second click returns to the running
    // contracts.
    k.Gewaehlt = uint8_t(!k.Gewaehlt);
    // The button leads and Ansicht follows. Show_Verein_Marketing copies it the same way, so the
    // choice outlives a change of page.
    z.Ansicht = k.Gewaehlt;
    if (arbeit) Redraw_TextButtons(arbeit, Global_Rasen_Bild, Marketing_Aktionen, 3);
    Build_Marketing_Status();
    if (z.Art == MARKETING_BANDEN) Refresh_Banden_Streifen();
    if (z.Art == MARKETING_TRIKOT) Refresh_Trikot(z.Trikot_Logo);
    if (z.Art == MARKETING_TV) Refresh_TV_Werbung(z.TV_Logo);
}

}  // namespace

FButton Verein_FButtons[FBUTTON_LEISTE];
int32_t Verein_Seite = 7;
TextButton Nachwuchs_Knoepfe[3];
TextButton Stadion_Knoepfe[4];
TextButton Marketing_Knoepfe[4];
TextButton Marketing_Aktionen[3];
TextButton Marketing_Investieren_Knoepfe[3];
TextButton Prognose_Knoepfe[4];

// Runs the same steps for every page, and also on tab changes within the stadium and marketing
// pages. The forecast values are stored first, before the releases begin.
void Leave_Verein_Seite()
{
    Store_Prognose_Werte();
    Free_Stadion_Regler();
    Free_Stadion_Bild();
    Stadion_Ausbau_Verlassen();
    Free_Tabelle_Marketing();
    Free_Tabelle_Umfeld();
    Free_Tabelle_Nachwuchs();
}

namespace {

// The panel of each selected youth team, then the funding slider's callback.
void Nachwuchs_Panel(Bild* arbeit)
{
    // After a click Radio has left one team selected, so the loop then draws a single panel.
    for (int t = 0; t < 3; t++)
        if (Nachwuchs_Knoepfe[t].Gewaehlt) Get_Tabelle_Nachwuchs_Knaben(arbeit, Global_Rasen_Bild, t);
    Foerder_Regler.Rueckruf = Callback_Foerderbetrag;
}

}  // namespace

void Show_Verein_Nachwuchs(Bild* arbeit, FButton* leiste)
{
    Seite_Aufbauen(arbeit, leiste, SEITE_NACHWUCHS, Nachwuchs_Knoepfe, 3);
    Nachwuchs_Panel(arbeit);
    Seite_Fertig();
}

void Show_Verein_Umfeld(Bild* arbeit, FButton* leiste)
{
    Seite_Aufbauen(arbeit, leiste, SEITE_UMFELD, nullptr, 0);
    Get_Tabelle_Umfeld(arbeit, Global_Rasen_Bild);
    Seite_Fertig();
}

void Show_Verein_Stadion(Bild* arbeit, FButton* leiste)
{
    // Comes before Seite_Aufbauen, which for this page hands Titel_Text and Untertitel_Text to the
    // footer as they stand at that moment.
    Draw_Stadion_Titel();
    Seite_Aufbauen(arbeit, leiste, SEITE_STADION, Stadion_Knoepfe, 4);
    // A manager number outside the human ones gives -1 in place of a club.
    const int verein = Manager_Aktuell < MANAGER_MENSCHEN ? int(Manager[Manager_Aktuell].Verein) : -1;
    const int32_t farbe = Farb_Tabelle[FARBE_STANDARD];
    Debug_Zeile("Vor Set_Stadion_Bild", 1, farbe);
    Set_Stadion_Bild(0, verein);
    Debug_Zeile("Nach Set_Stadion_Bild", 1, farbe);
    Debug_Zeile("Vor Wait_Retrace", 1, farbe);
    Debug_Zeile("Vor BlitRasen_Retrace", 1, farbe);
    Debug_Zeile("Nach BlitRasen_Retrace", 1, farbe);
    // Each opening of the page makes both view buttons active and selects the second, whatever was
    // chosen before.
    for (int i = 0; i < 2; i++) {
        Stadion_Ansicht[i].Aktiv = 1;
        Stadion_Ansicht[i].Gewaehlt = uint8_t(i == 1);
    }
    Debug_Zeile("Vor Get_Tabelle", 1, farbe);
    Get_Tabelle_Stadion_Tab(arbeit, Global_Rasen_Bild);
    Seite_Fertig();
}

void Show_Verein_Marketing(Bild* arbeit, FButton* leiste)
{
    Set_Titel_Datum(nullptr);
    Seite_Aufbauen(arbeit, leiste, SEITE_MARKETING, Marketing_Knoepfe, 4);
    Marketing_Zustand_Satz& z = Marketing_Zustand;
    z.Zeige_Angebote = 1;
    // The tabs keep their selection between visits, so the page opens on the kind shown last: with
    // "TV-Rechte" selected Art becomes 2, with nothing selected 0.
    z.Art = Gewaehlt(Marketing_Knoepfe, 4);
    z.Ansicht = Marketing_Aktionen[FOLGEVERTRAEGE].Gewaehlt;
    Marketing_Neu(arbeit);
    Seite_Fertig();
}

void Show_Verein_Bilanz(Bild* arbeit, FButton* leiste)
{
    // The mode buttons are set first because Seite_Aufbauen already paints them.
    Set_Prognose_Modus_Buttons();
    Seite_Aufbauen(arbeit, leiste, SEITE_BILANZ, Prognose_Knoepfe, 4);
    Prognose_Oeffnen();
    Get_Tabelle_Prognose(arbeit, Global_Rasen_Bild);
    Seite_Fertig();
}

namespace {

// Builds page s (0 to 3 the youth page); true for the leave icon.
bool Seite_Zeigen(Bild* arbeit, FButton* leiste, int s)
{
    switch (s) {
    case SEITE_UMFELD: Show_Verein_Umfeld(arbeit, leiste); break;
    case SEITE_STADION: Show_Verein_Stadion(arbeit, leiste); break;
    case SEITE_MARKETING: Show_Verein_Marketing(arbeit, leiste); break;
    case SEITE_BILANZ: Show_Verein_Bilanz(arbeit, leiste); break;
    case ZURUECK: return true;
    // A jump to 12 arrives here as page 2 and shows the youth page; Seite_Aufbauen then corrects
    // Verein_Seite to 3.
    default: Show_Verein_Nachwuchs(arbeit, leiste); break;
    }
    return false;
}

// The stadium page: its tab buttons, the data tab's switches, the view pair
// (while no dialog is open and a building tab is shown) or the dialog's row,
// then one step of the tab shown.
void Stadion_Ereignisse(Bild* arbeit)
{
    const bool daten = Stadion_Knoepfe[2].Gewaehlt != 0;
    const TextButton_Gruppe zweite = daten      ? TextButton_Gruppe{Stadion_Daten_Knoepfe, DATEN_KNOEPFE}
                                    : lauf.bau ? TextButton_Gruppe{Stadion_Dialog_Knoepfe, 5}
                                               : TextButton_Gruppe{Stadion_Ansicht, 2};
    // The reader returns a button index together with its group, so the same b can mean a tab
    // (gruppe 0) or a button of the second group (gruppe 1).
    const TextButton_Gruppe gruppen[2] = {{Stadion_Knoepfe, 4}, zweite};
    int gruppe = 0;
    const int b = gruppen_leser.Abfragen(arbeit, gruppen, 2, &gruppe);
    if (gruppe == 0 && b >= 0) {
        if (Radio(arbeit, Stadion_Knoepfe, 4, b)) {
            // The old tab is released before the new one is built. A `bau` left at 1 would keep
            // the dialog's buttons in the second group although the tab has changed.
            Leave_Verein_Seite();
            lauf.bau = 0;
            lauf.option = -1;
            Get_Tabelle_Stadion_Tab(arbeit, Global_Rasen_Bild);
        }
        // A click on a tab ends the round, even on the tab already selected.
        return;
    }
    // One index, two meanings: b = 2 becomes `dialog` 2 while a dialog is open and `ansicht` 2
    // otherwise, with the other one at -1. The handler gets the addresses of `bau` and `option`,
    // so it can change both for the next round.
    const int ansicht = gruppe == 1 && !lauf.bau ? b : -1;
    const int dialog = gruppe == 1 && lauf.bau ? b : -1;
    Handle_Stadion_Ausbau(arbeit, ansicht, dialog, &lauf.bau, &lauf.option);
}

// The forecast page: a mode button, "Vorgabe" or a click on a line.
void Bilanz_Ereignisse(Bild* arbeit, int b)
{
    if (b >= 0 && b < 3) {
        Set_Prognose_Modus(b);
    } else if (b == 3) {
        Reset_Prognose();
    } else {
        // Reached when no button was hit. Without a line under the click the function returns
        // before any redraw, so an idle round does not rebuild the table.
        const int zeile = Hit_Prognose_Zeile(arbeit);
        if (zeile < 0) return;
        Edit_Prognose_Zeile(zeile);
        // The edit is followed by a new calculation, so the table drawn below already contains its
        // effect.
        Calc_Prognose(1, 0);
    }
    if (arbeit && b >= 0) Redraw_TextButtons(arbeit, Global_Rasen_Bild, Prognose_Knoepfe, 4);
    Get_Tabelle_Prognose(arbeit, Global_Rasen_Bild);
}

void Seite_Ereignisse(Bild* arbeit)
{
    // Only these two pages are polled here. Stadium and marketing read two groups at once through
    // gruppen_leser in their own handlers, and a second poll here would compete for the same
    // click.
    const int b = [&] {
        switch (Verein_Seite) {
        case SEITE_NACHWUCHS: return Handle_TextButtons_Hover(arbeit, Nachwuchs_Knoepfe, 3, 0, 0);
        case SEITE_BILANZ: return Handle_TextButtons_Hover(arbeit, Prognose_Knoepfe, 4, 0, 0);
        default: return -1;
        }
    }();
    switch (Verein_Seite) {
    case SEITE_NACHWUCHS:
        if (Radio(arbeit, Nachwuchs_Knoepfe, 3, b)) {
            Panel_In_Arbeit(arbeit);
            Nachwuchs_Panel(arbeit);
        }
        // Called in every round, clicked or not, because moving a slider spans many rounds.
        Handle_Foerderbetrag();
        break;
    case SEITE_UMFELD: Handle_Umfeld_Seite(arbeit, Global_Rasen_Bild); break;
    case SEITE_STADION: Stadion_Ereignisse(arbeit); break;
    case SEITE_MARKETING: Handle_Verein_Marketing(arbeit); break;
    case SEITE_BILANZ: Bilanz_Ereignisse(arbeit, b); break;
    default: break;
    }
}

}  // namespace

// With no free slot the satellite is halted for the message and the tip and started again
// afterwards. On success the whole panel is rebuilt, since the list of offers and the slots may
// both have changed. Another result leaves the page as it is.
void Verein_Annehmen(Bild* arbeit)
{
    const Annahme a = Accept_Werbe_Angebot();
    if (a == Annahme::KEIN_PLATZ) {
        Stop_Satellit();
        Show_Meldung(Manager_Aktuell, "Es sind leider nicht gen\x81gend Werbepl\x84tze frei!");
        Show_Werbung_Tip();
        Start_Satellit();
    } else if (a == Annahme::ANGENOMMEN) {
        Marketing_Neu(arbeit);
    }
}

void Handle_Verein_Marketing(Bild* arbeit)
{
    Marketing_Zustand_Satz& z = Marketing_Zustand;
    // Settled before the poll because it decides the second group: b = 1 is the middle
    // "investieren" button on the investments tab and "ablehnen" on the others.
    const bool invest = z.Art == MARKETING_INVESTITIONEN;
    const TextButton_Gruppe gruppen[2] = {{Marketing_Knoepfe, 4},
                               {invest ? Marketing_Investieren_Knoepfe : Marketing_Aktionen, 3}};
    int gruppe = 0;
    const int b = gruppen_leser.Abfragen(arbeit, gruppen, 2, &gruppe);
    const int k = gruppe == 0 ? b : -1;
    if (k >= 0 && !Marketing_Knoepfe[k].Gewaehlt) {
        Radio(arbeit, Marketing_Knoepfe, 4, k);
        Panel_In_Arbeit(arbeit);
        Leave_Verein_Seite();
        // The hover memory belongs to the old tab. An `oben` left at 1, for example, would keep
        // the shirt or TV contract from being shown although the mouse is above the line.
        lauf.bau = 0;
        lauf.letzte_bande = -1;
        lauf.oben = 0;
        // Has to change before Marketing_Neu, which builds the panel for the new kind.
        z.Art = k;
        Marketing_Neu(arbeit);
        return;
    }
    if (invest) {
        if (gruppe == 1 && b >= 0) {
            Marketing_Investieren(b);
            Marketing_Neu(arbeit);
        }
        // Investments end here; the offer slider and the hover logic below are for contracts.
        return;
    }
    const int a = gruppe == 1 ? b : -1;
    // With an empty list the click accepts nothing and the round goes on to the hover checks.
    if (a == ANNEHMEN && z.Liste_Anzahl > 0) {
        Verein_Annehmen(arbeit);
        return;
    }
    if (a == ABLEHNEN && arbeit) Redraw_TextButtons(arbeit, Global_Rasen_Bild, Marketing_Aktionen, 3);
    if (a == FOLGEVERTRAEGE) Folgevertraege(arbeit);
    // A single offer leaves nothing to choose, so the slider is drawn from two offers on.
    if (z.Liste_Anzahl > 1 && Screen_Da()) Regler_Zeichnen(&z.Angebot_Regler, &Screen_Bild, -1, -1);
    if (z.Art == MARKETING_BANDEN) {
        if (Screen_Da()) Regler_Zeichnen(&z.Scroll_Regler, &Screen_Bild, -1, -1);
        const int h = Hit_Banden();
        // Reacts only to a change of slot. From slot 3 to slot 4 the box switches directly, and
        // leaving the boards brings the offer back once. Without this memory Vertrag_Zeigen would
        // handle the option again in every round.
        if (h >= 0 && h != lauf.letzte_bande) {
            lauf.letzte_bande = h;
            if (Vertrag_Zeigen(h)) {
                // Forgetting the slot makes it count as newly entered in the next round if the
                // mouse still rests on it, so the rebuilt panel shows its present state.
                lauf.letzte_bande = -1;
                Marketing_Neu(arbeit);
            }
        } else if (h < 0 && lauf.letzte_bande >= 0) {
            lauf.letzte_bande = -1;
            Angebot_Zeigen();
        }
        return;
    }
    // Shirt and TV have one slot each, so a line across the screen replaces the hit test: y = 269
    // is above, 270 below. Crossing it upwards shows the contract, downwards the offer, and
    // staying on one side does nothing.
    const int oben = Get_Maus_Y() < 270;
    if (oben && !lauf.oben) {
        lauf.oben = 1;
        if (Vertrag_Zeigen(z.Art == MARKETING_TRIKOT ? WERBEPLATZ_TRIKOT : WERBEPLATZ_TV)) Marketing_Neu(arbeit);
    } else if (!oben && lauf.oben) {
        lauf.oben = 0;
        Angebot_Zeigen();
    }
}

void Menu_Verein(Bild* arbeit, int, FButton* leiste)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    // the right press that leaves the menu, from where it was made
    Maus_Klicks rechts;
    rechts.Start();
    Debug_Zeile("Menu Verein 1", 1, Farb_Tabelle[FARBE_STANDARD]);
    Debug_Zeile("Menu Verein", 1, Farb_Tabelle[FARBE_STANDARD]);
    lauf = Lauf{};
    // The ones digit is the page, so 13 opens page 3. The request is cleared at once, or the loop
    // would meet it again and could leave the menu.
    if (m.navigation >= 0) {
        Verein_Seite = m.navigation % 10;
        m.navigation = -1;
    }
    // True for page 8: a jump to 18 skips the loop but still passes through Leave_Verein_Seite at
    // the end.
    bool verlassen = Seite_Zeigen(arbeit, leiste, Verein_Seite);
    Show_StdPointer();
    // without a mouse nobody can choose anything here
    if (!Maus_Zustand.Treiber) verlassen = true;
    while (!verlassen) {
        const int b = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (rechts.Zurueck()) break;
        if (b >= 0) {
            Leave_Verein_Seite();
            lauf = Lauf{};
            verlassen = Seite_Zeigen(arbeit, leiste, b);
            if (verlassen) break;
        }
        Seite_Ereignisse(arbeit);
        // A lamp that was hit goes first; the F-keys are polled only when none was.
        if (Handle_Warnlampen() < 0) Handle_FTasten(FTasten, 1, leiste);
        if (m.navigation >= 0) {
            // With page 5 shown, 15 is dropped because the page is already there, while 14 or 25
            // ends the loop and is still set after the return.
            if (m.navigation != 10 + Verein_Seite) break;
            m.navigation = -1;
        }
        Draw_Uhr(arbeit);
        if (m.uhr_abgelaufen) break;
    }
    Leave_Verein_Seite();
}

// Copies the start tables over the live buttons, whose selections otherwise last from one visit to
// the next. It also runs at program load through `bereit` at the end of the file, so the tables
// and `lauf` have to stay defined above that line.
void Menu_Verein_Reset()
{
    Untermenu_Leiste_Reset(Verein_FButtons, LEISTE, &Verein_Seite, 7);
    std::copy(std::begin(NACHWUCHS_START), std::end(NACHWUCHS_START), Nachwuchs_Knoepfe);
    std::copy(std::begin(STADION_START), std::end(STADION_START), Stadion_Knoepfe);
    std::copy(std::begin(MARKETING_START), std::end(MARKETING_START), Marketing_Knoepfe);
    std::copy(std::begin(AKTIONEN_START), std::end(AKTIONEN_START), Marketing_Aktionen);
    std::copy(std::begin(INVESTIEREN_START), std::end(INVESTIEREN_START), Marketing_Investieren_Knoepfe);
    std::copy(std::begin(PROGNOSE_START), std::end(PROGNOSE_START), Prognose_Knoepfe);
    Stadion_Ausbau_Reset();
    lauf = Lauf{};
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Menu_Verein_Reset(), 0);
}  // namespace
