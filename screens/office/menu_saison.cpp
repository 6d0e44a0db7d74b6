/*
 * Runs the season menu, whose pages cover the standings, strengths, results, indoor tournament,
 * friendlies and other competitions. Each page is built by Seite_Aufbauen around a callback that
 * prepares its data. After that, Seite_Abfragen polls the controls once per pass and Neu_Zeichnen
 * redraws when the poll reports a change. Saison_Seite holds the page both of them work on, and
 * the global button arrays hold the options from one opening to the next. Menu_Saison runs this as
 * its own loop. Another menu can host a single page instead by opening it, passing it repeatedly
 * and closing it, in that order.
 */
#include "screens/office/menu_saison.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/ergebnisse.h"
#include "screens/office/hallen_liste.h"
#include "screens/office/liga_tabelle.h"
#include "screens/office/saison_tabellen.h"
#include "screens/office/statuszeile.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/office/tabelle_zustand.h"
#include "screens/office/termine.h"
#include "screens/office/uhr.h"
#include "screens/office/untermenu.h"
#include "screens/office/wettbewerb_seite.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "gfx/bild.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "world/buchung.h"
#include "world/freundschaftsspiele.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "match/konferenz.h"
#include "ui/liga_auswahl.h"

namespace {

// Counts the booked friendlies: an entry of 0 is a free slot, any other value a booking.
int Gebuchte()
{
    int n = 0;
    for (uint16_t t : Freundschaftsspiel_Termine) n += t != 0;
    return n;
}

}  // namespace

// Takes a friendly from the request to the booking. Once the club agrees, the calendar is called
// for the day and the booking is made with Buchung_Tag. The result is 1 only if a booking was
// really added, and 0 for a computer manager's slot, a club number out of range or a refusal.
int Handle_Freundschaftsspiel_Klick(int verein)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN || verein < 0 || verein >= VEREINE_ANZAHL) return 0;
    const int eigener = Manager[m].Verein;
    // While the manager holds the national team, the club numbers below NATIONALTEAM_HEIM are
    // turned down before any request is made.
    if (eigener == NATIONALTEAM_HEIM && verein <= NATIONALTEAM_HEIM && verein != eigener) return 0;
    if (!Handle_Freundschaftsspiel_Anfrage(verein)) return 0;
    // Success is read from the number of bookings: 2 before and 3 after gives 1, while 2 and 2
    // gives 0, as when no day was booked.
    const int vorher = Gebuchte();
    Call_Kalender(BUCHUNG_FREUNDSCHAFT, eigener, verein);
    Book_Freundschaftsspiel(Buchung_Tag);
    return Gebuchte() > vorher ? 1 : 0;
}

namespace {

// The slot is the page number that Seite_Zeigen receives, so the order must not change; slots 0
// and 5 carry no label. The first label is split into two literals because the b of "brige" is a
// hex digit and would otherwise be read as part of the escape \x9a.
constexpr FButton SAISON_LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},           {"\x9a" "brige@Spiele", 41, 39, 1, 0, 0}, {"Freund@schafts@spiele", 16, 82, 1, 0, 0},
    {"Liga@spiele", 0, 129, 1, 0, 0}, {"Hallen@turnier", 0, 303, 1, 0, 0},   {"", 16, 350, 0, 0, 0},
    {"St\x84rken", 41, 393, 1, 0, 0}, {"Tabelle", 73, 431, 1, 0, 0},       {"Haupt@Menu", 576, 416, 1, 0, 0},
};

// The slot of "Haupt@Menu": Menu_Saison ends its loop on it instead of opening a page.
constexpr int ZURUECK = 8;
constexpr int FARBE = 1;  // the plate of the Saison pages' buttons

// The start state of a new game.
const TextButton TABELLE_START[9] = {
    {"Gesamt", 142, 388, 1, 1, FARBE, 0},      {"Punkte", 220, 388, 1, 1, FARBE, 0},
    {"Computertip", 296, 388, 1, 0, FARBE, 0}, {"Heim", 142, 410, 1, 0, FARBE, 0},
    {"Tore", 220, 410, 1, 1, FARBE, 0},        {"Alle Spiele", 296, 410, 1, 1, FARBE, 0},
    {"Ausw\x84rts", 142, 432, 1, 0, FARBE, 0}, {"Gegentore", 220, 432, 1, 1, FARBE, 0},
    {"Nur 01-10", 296, 432, 1, 0, FARBE, 0},
};
// Obeys the rules of Handle_Staerken_Knopf from the start: all attributes and positions are lit,
// therefore O-Wert too, and just one of "Alle Spieler" and "Eingesetzte".
const TextButton STAERKEN_START[12] = {
    {"Kondition", 142, 388, 1, 1, FARBE, 0},    {"Torwart", 220, 388, 1, 1, FARBE, 0},
    {"O-Wert", 296, 388, 1, 1, FARBE, 0},       {"Technik", 142, 410, 1, 1, FARBE, 0},
    {"Abwehr", 220, 410, 1, 1, FARBE, 0},       {"Nach Alter", 296, 410, 1, 0, FARBE, 0},
    {"Form", 142, 432, 1, 1, FARBE, 0},         {"Mittelfeld", 220, 432, 1, 1, FARBE, 0},
    {"Alle Spieler", 296, 432, 1, 0, FARBE, 0}, {"Moral", 142, 454, 1, 1, FARBE, 0},
    {"Sturm", 220, 454, 1, 1, FARBE, 0},        {"Eingesetzte", 296, 454, 1, 1, FARBE, 0},
};
// Handle_Ergebnis_Knopf addresses these buttons by plain numbers, so their order is fixed. None of
// the four views 0, 1, 3 and 4 is lit at first; of the pair 5 and 6 it is "Daten A".
const TextButton ERGEBNIS_START[7] = {
    {"Paarungen", 142, 388, 1, 0, FARBE, 0},    {"Spiele von...", 220, 388, 1, 0, FARBE, 0},
    {"Computertip", 296, 388, 1, 0, FARBE, 0},  {"Spiel suchen", 142, 410, 1, 0, FARBE, 0},
    {"Nachholspiele", 220, 410, 1, 0, FARBE, 0}, {"Daten A", 296, 410, 1, 1, FARBE, 0},
    {"Daten B", 296, 432, 1, 0, FARBE, 0},
};
// The competition buttons' places; their labels and number come with the
// competition view.
constexpr int WETTBEWERB_PLATZ[12][2] = {{211, 388}, {287, 388}, {363, 388}, {211, 410}, {287, 410}, {211, 432},
                                         {287, 432}, {363, 410}, {363, 432}, {211, 454}, {287, 454}, {363, 454}};

// The button store's groups of the menu.
enum : int { GRUPPE_TABELLE = 1, GRUPPE_ERGEBNIS = 4, GRUPPE_WETTBEWERB = 5 };

// Tells the button store which array belongs to which group. It runs with the reset at program
// load and again at each opening of the menu or of a single page.
void Gruppen_Anmelden()
{
    S_Buttons_Gruppe(GRUPPE_TABELLE, Tabelle_Knoepfe);
    S_Buttons_Gruppe(S_GRUPPE_STAERKEN, Staerken_Knoepfe);
    S_Buttons_Gruppe(GRUPPE_ERGEBNIS, Ergebnis_Knoepfe);
    S_Buttons_Gruppe(GRUPPE_WETTBEWERB, Wettbewerb_Knoepfe);
}

// The attribute and the position filters of the strengths page.
constexpr int ATTRIBUTE[4] = {SK_KONDITION, SK_TECHNIK, SK_FORM, SK_MORAL};
// Must stay as long as ATTRIBUTE: Handle_Staerken_Knopf walks both lists with the same fixed count
// of four.
constexpr int POSITIONEN[4] = {SK_TORWART, SK_ABWEHR, SK_MITTELFELD, SK_STURM};

// True as soon as one of the listed buttons is selected; the numbers are indices into k, and an
// empty list gives false.
bool Eines(const TextButton* k, std::initializer_list<int> gruppe)
{
    for (int i : gruppe)
        if (k[i].Gewaehlt) return true;
    return false;
}

// A store written before the groups were kept (an older saved game) holds
// none of them selected: the groups are made whole again, as their rules
// would have left them.
void Knoepfe_Pruefen()
{
    // Only groups with nothing selected are filled, so a choice the manager made earlier survives
    // this check.
    TextButton* t = Tabelle_Knoepfe;
    if (!Eines(t, {TK_GESAMT, TK_HEIM, TK_AUSWAERTS})) t[TK_GESAMT].Gewaehlt = 1;
    if (!Eines(t, {TK_PUNKTE, TK_TORE, TK_GEGENTORE})) t[TK_PUNKTE].Gewaehlt = t[TK_TORE].Gewaehlt = t[TK_GEGENTORE].Gewaehlt = 1;
    if (!Eines(t, {TK_ALLE_SPIELE, TK_BEREICH})) t[TK_ALLE_SPIELE].Gewaehlt = 1;
    TextButton* s = Staerken_Knoepfe;
    // Equal states mean both off or both on, and neither is allowed for this pair.
    if (s[SK_ALLE_SPIELER].Gewaehlt == s[SK_EINGESETZTE].Gewaehlt) {
        s[SK_ALLE_SPIELER].Gewaehlt = 0;
        s[SK_EINGESETZTE].Gewaehlt = 1;
    }
    // A click on O-Wert lights all eight filters and then O-Wert itself, so the repair needs no
    // rule of its own.
    if (!Eines(s, {SK_KONDITION, SK_TECHNIK, SK_FORM, SK_MORAL, SK_TORWART, SK_ABWEHR, SK_MITTELFELD, SK_STURM}))
        Handle_Staerken_Knopf(SK_O_WERT);
    TextButton* e = Ergebnis_Knoepfe;
    if (!Eines(e, {5, 6})) e[5].Gewaehlt = 1;
}

// The slot number is checked first, because Manager must not be read beyond its last slot.
bool Nationaltrainer()
{
    return Manager_Aktuell < MANAGER_SLOTS && Manager[Manager_Aktuell].Verein == NATIONALTEAM_HEIM;
}

// The competition view: page 1, and page 2 of a national coach.
bool Wettbewerb_Seite(int seite) { return seite == 1 || (seite == 2 && Nationaltrainer()); }

// What a page shows below its panel.
struct Seite_Teile {
    // Null, with anzahl 0, on a page without text buttons; Seite_Aufbauen then skips drawing them.
    TextButton* knoepfe;
    int anzahl;
    bool auswahl;
    bool pfeile;
    bool punkte;  // the round dots, the arrows and the stage map
};
// For the competition view the answer depends on Wettbewerb_Ansicht and on the current number of
// buttons. It must therefore be asked after the page's data are set up, as Seite_Aufbauen does.
Seite_Teile Teile(int seite)
{
    // Tested ahead of the switch because page 2 has two faces: the competition view for a national
    // coach, the standings for everybody else.
    if (Wettbewerb_Seite(seite)) {
        if (Wettbewerb_Ansicht.ohne_knoepfe) return {nullptr, 0, false, false, true};
        return {Wettbewerb_Knoepfe, Wettbewerb_Knoepfe_Anzahl, false, false, true};
    }
    switch (seite) {
    case 2: return {Tabelle_Knoepfe, 9, true, false, false};
    case 3: return {Ergebnis_Knoepfe, 7, true, true, false};
    case 6: return {Staerken_Knoepfe, 12, true, false, false};
    case 7: return {Tabelle_Knoepfe, 9, true, false, false};
    default: return {nullptr, 0, false, false, false};
    }
}

// The page's panel from the data as they are.
void Panel(Bild* arbeit, int seite)
{
    Bild* hg = Global_Rasen_Bild;
    switch (seite) {
    case 1: Get_Tabelle_Typ3(arbeit, hg); break;
    case 2: Nationaltrainer() ? Get_Tabelle_Typ3(arbeit, hg) : Get_Tabelle_Typ1(arbeit, hg); break;
    case 3: Get_Tabelle_Typ4(arbeit, hg); break;
    case 4: Get_Tabelle_Hallenturnier(arbeit, hg); break;
    case 6: Get_Tabelle_Typ2(arbeit, hg); break;
    case 7: Get_Tabelle_Typ1(arbeit, hg); break;
    default: break;
    }
}

// Inside another menu's bar (the half-time menu) the page's button sits in
// another slot; -1 in the menu's own bar.
int Fremde_Leiste_Knopf = -1;

// The common pattern of every page's set-up, around the page's own data.
template <typename Daten>
void Seite_Aufbauen(Bild* arbeit, FButton* leiste, int seite, Daten daten)
{
    // The clock pointer stays until Show_StdPointer at the end, as the data and the panel are both
    // worked out in between.
    Show_UhrPointer();
    Bild* hg = Global_Rasen_Bild;
    if (arbeit && hg) Blit_Bild(hg, 0, 0, hg->Map->Br, hg->Map->Ho, arbeit, 0, 0);
    // Has to run before Teile, which reads what the callback prepared, such as the number of
    // competition buttons.
    daten();
    // From here on the polling and the redrawing work on this page; a page that did not set it
    // would be served with the controls of the previous one.
    Saison_Seite = seite;
    Select_Seite(leiste, Fremde_Leiste_Knopf >= 0 ? Fremde_Leiste_Knopf : seite);
    const Seite_Teile t = Teile(seite);
    if (arbeit) {
        Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (t.knoepfe) Draw_TextButtons(arbeit, t.knoepfe, t.anzahl);
        if (Helv11) Set_Font(arbeit, Helv11, 0x11, 2);
        Draw_Statuszeile();
        if (t.auswahl) Draw_Liga_Auswahl(arbeit, AUSWAHL_X, AUSWAHL_Y);
        if (t.pfeile) Draw_Seiten_Pfeile(arbeit);
        if (t.punkte) Draw_Runden_Punkte(arbeit);
        Draw_Uhr(arbeit);
        if (Screen_Da()) {
            // The pointer is taken off while the finished work picture replaces the whole screen,
            // and put back afterwards.
            Hide_Pointer();
            Blit_Bild(arbeit, 0, 0, arbeit->Map->Br, arbeit->Map->Ho, &Screen_Bild, 0, 0);
            Show_Pointer();
        }
    }
    // the matchday slider takes the page's look under it once the page stands
    if (seite == 3) Show_Spieltag_Regler();
    // Set only while a newly opened page draws its panel; the redraws through Neu_Zeichnen run
    // with 0.
    Effekt_Seitenflag = 1;
    Panel(arbeit, seite);
    Effekt_Seitenflag = 0;
    Show_StdPointer();
}

// The standings of the selected league over all match days played so far.
void Tabelle_Neu()
{
    // The calculation comes last because it works from the options set before it: the league, the
    // full range of match days and no forecast.
    Set_Tabelle_Optionen(Tabelle_Knoepfe, Liga_Auswahl);
    Reset_Spieltag_Bereich();
    Set_Spieltag_Bereich_Text(&Tabelle_Knoepfe[TK_BEREICH]);
    Tabelle_Optionen.prognose = 0;
    Calc_Tabelle_Auswahl();
}

// Slot 0 opens the same page as slot 1, and that page remembers itself as 1. Numbers without a
// page, such as 5, leave the present one standing.
void Seite_Zeigen(Bild* arbeit, FButton* leiste, int seite)
{
    switch (seite) {
    case 0:
    case 1: Show_Saison_Uebrige_Spiele(arbeit, leiste); break;
    case 2: Show_Saison_Freundschaftsspiele(arbeit, leiste); break;
    case 3: Show_Saison_Ligaspiele(arbeit, leiste); break;
    case 4: Show_Saison_Hallenturnier(arbeit, leiste); break;
    case 6: Show_Saison_Staerken(arbeit, leiste); break;
    case 7: Show_Saison_Tabelle(arbeit, leiste); break;
    default: break;
    }
}

// The page's panel drawn anew after an option changed.
void Neu_Zeichnen(Bild* arbeit, int seite)
{
    Bild* hg = Global_Rasen_Bild;
    if (Wettbewerb_Seite(seite)) {
        // The selection is worked out first, then the round grid, and only then are dots, buttons
        // and panel drawn from them. The dots are drawn twice, into the work picture and onto the
        // screen.
        Handle_Wettbewerb_Auswahl(Runden_Gitter, Wettbewerb_Knoepfe, Liga_Auswahl);
        Make_Runden_Gitter_Auswahl();
        if (arbeit) Draw_Runden_Punkte(arbeit);
        Draw_Runden_Punkte_Screen();
        if (!Wettbewerb_Ansicht.ohne_knoepfe && arbeit)
            Redraw_TextButtons(arbeit, hg, Wettbewerb_Knoepfe, Wettbewerb_Knoepfe_Anzahl);
        Get_Tabelle_Typ3(arbeit, hg);
        return;
    }
    switch (seite) {
    case 2:
    case 7:
        Show_UhrPointer();
        // Any other change of the table ends the computer's forecast. The forecast itself never
        // comes through here: Handle_Tabelle_Knopf draws it and returns 0, which is why its button
        // can stay lit.
        Tabelle_Knoepfe[TK_COMPUTERTIP].Gewaehlt = 0;
        Redraw_TextButtons(arbeit, hg, Tabelle_Knoepfe, 9);
        Apply_Tabelle_Optionen(Tabelle_Knoepfe, Liga_Auswahl);
        Calc_Tabelle_Auswahl();
        Get_Tabelle_Typ1(arbeit, hg);
        Show_StdPointer();
        break;
    case 3:
        // The buttons are not redrawn here, since Seite_Abfragen has already done so right after
        // the click.
        Set_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
        Get_Tabelle_Typ4(arbeit, hg);
        break;
    case 6:
        Show_UhrPointer();
        Redraw_TextButtons(arbeit, hg, Staerken_Knoepfe, 12);
        // Both steps are repeated after a change, the list first and the values after it, before
        // the panel is drawn from them.
        Calc_Staerken_Liste(Staerken_Knoepfe, Liga_Auswahl);
        Calc_Staerken_Werte();
        Get_Tabelle_Typ2(arbeit, hg);
        Show_StdPointer();
        break;
    default: Panel(arbeit, seite); break;
    }
}

// A picked row z (-1 none): page 2 asks the row's club for a friendly, the
// other pages open its information window.
void Zeile_Gewaehlt(int z, int seite)
{
    if (z < 0) return;
    if (seite == 2) {
        const int verein = Get_Zeilen_Id(z);
        if (verein >= 0) Handle_Freundschaftsspiel_Klick(verein);
    } else {
        Show_Zeile_Teaminfo(z);
    }
    // Waits for the button to be let go, so that one long press does not pick a row again on the
    // next pass.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

// The competition view's controls: 1 when the view is to be drawn anew.
int Wettbewerb_Abfragen(Bild* arbeit, int seite)
{
    int neu = 0;
    const int n = Wettbewerb_Knoepfe_Anzahl;
    if (!Wettbewerb_Ansicht.ohne_knoepfe && n > 0) {
        const int b = seite == 1 ? Handle_TextButtons_Hover(arbeit, Wettbewerb_Knoepfe, n, 0, 0)
                                 : Handle_TextButtons(arbeit, Wettbewerb_Knoepfe, n, 0, 0);
        if (seite == 1) Debug_Zeile("Hier war ich", 1, 0xFFFF);
        if (b >= 0 && b < n) {
            // The buttons act as a radio group: with b = 2, button 2 is lit and all the others go
            // out.
            for (int i = 0; i < n; i++) Wettbewerb_Knoepfe[i].Gewaehlt = i == b;
            neu = 1;
        }
    }
    if (Liga_Auswahl.Pfeile) {
        // A result of -1 means nothing happened; 1 and 2 page through the rounds, and any other
        // value only asks for a redraw.
        const int r = Handle_Runden_Punkte(arbeit);
        if (r == 1 || r == 2) Handle_Runde_Blaettern(r);
        if (r != -1) neu = 1;
    }
    int spalte = -1, reihe = -1;
    Handle_Runden_Baum(&spalte, &reihe);
    if (spalte >= 0) {
        // Only one cell of the grid may hold 2, the selected one. The former selection falls back
        // to 1 before the new cell is marked; the grid is addressed by row first, then column.
        for (auto& zeile : Runden_Gitter)
            for (uint8_t& zelle : zeile)
                if (zelle == 2) zelle = 1;
        Runden_Gitter[reihe][spalte] = 2;
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        neu = 1;
    }
    // a national coach asks another national team for a friendly
    Zeile_Gewaehlt(Handle_Tabelle_Paarung(arbeit), seite);
    return neu;
}

// One pass of the page's own controls: 1 when the page is to be drawn anew.
int Seite_Abfragen(Bild* arbeit, int seite)
{
    if (Wettbewerb_Seite(seite)) return Wettbewerb_Abfragen(arbeit, seite);
    // Page 2 of a club manager is the standings as well, with the difference that a picked row is
    // asked for a friendly.
    const bool tabelle = seite == 7 || (seite == 2 && !Nationaltrainer());
    int neu = 0;
    if (tabelle) {
        const int b = Handle_TextButtons(arbeit, Tabelle_Knoepfe, 9, 0, 0);
        // Takes over the handler's answer, so a click it has already drawn completely causes no
        // second redraw.
        if (b >= 0) neu = Handle_Tabelle_Knopf(arbeit, b);
    } else if (seite == 6) {
        const int b = Handle_TextButtons(arbeit, Staerken_Knoepfe, 12, 0, 0);
        if (b >= 0) neu = Handle_Staerken_Knopf(b);
    } else if (seite == 3) {
        const int b = Handle_TextButtons(arbeit, Ergebnis_Knoepfe, 7, 0, 0);
        if (b >= 0) {
            neu = Handle_Ergebnis_Knopf(b);
            Redraw_TextButtons(arbeit, Global_Rasen_Bild, Ergebnis_Knoepfe, 7);
        }
    } else if (seite == 4) {
        // The tournament page redraws its own panel here and leaves neu at 0.
        if (Handle_Hallen_Liste()) Get_Tabelle_Hallenturnier(arbeit, Global_Rasen_Bild);
    }
    if (tabelle || seite == 6) {
        const int a = Handle_Liga_Auswahl(arbeit);
        if (a == 1 || a == 2) {
            // the range follows the new league: all of its match days played
            Reset_Spieltag_Bereich();
            Set_Tabelle_Optionen(Tabelle_Knoepfe, Liga_Auswahl);
            Reset_Spieltag_Bereich();
            Calc_Tabelle_Auswahl();
            Set_Spieltag_Bereich_Text(&Tabelle_Knoepfe[TK_BEREICH]);
            neu = 1;
        }
    } else if (seite == 3) {
        if (Handle_Spieltag_Regler()) neu = 1;
        if (Handle_Liga_Auswahl(arbeit) > 0) neu = 1;
        const int pfeil = Handle_Seiten_Pfeile(arbeit);
        if (pfeil == 1 || pfeil == 2) {
            Handle_Ergebnisse_Blaettern(pfeil);
            neu = 1;
        }
        const int z = Handle_Tabelle_Paarung(arbeit);
        if (z >= 0) {
            // The view is drawn anew after the click on a pairing, and the wait keeps the same
            // press from counting twice.
            Handle_Ergebnis_Klick(z);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            neu = 1;
        }
    }
    // the row pickers
    if (tabelle || seite == 6) Zeile_Gewaehlt(Handle_Tabelle_Zeile(arbeit), seite);
    return neu;
}

}  // namespace

FButton Saison_FButtons[FBUTTON_LEISTE];
// The standings are the page shown first; later openings return to the page used last unless
// Menu_Zustand.navigation names another.
int32_t Saison_Seite = 7;
TextButton Tabelle_Knoepfe[9];
TextButton Staerken_Knoepfe[12];
TextButton Ergebnis_Knoepfe[7];
TextButton Wettbewerb_Knoepfe[12];

// Returns 1 when the caller has to recalculate and redraw the table through Neu_Zeichnen. With 0
// everything needed is already on the screen.
int Handle_Tabelle_Knopf(Bild* arbeit, int b)
{
    TextButton* k = Tabelle_Knoepfe;
    int neu = 0;
    switch (b) {
    case TK_GESAMT:
    case TK_HEIM:
    case TK_AUSWAERTS:
        // A click on the lit button changes nothing, so one of the three always stays chosen.
        if (!k[b].Gewaehlt) {
            k[TK_GESAMT].Gewaehlt = k[TK_HEIM].Gewaehlt = k[TK_AUSWAERTS].Gewaehlt = 0;
            k[b].Gewaehlt = 1;
            neu = 1;
        }
        break;
    case TK_PUNKTE:
    case TK_TORE:
    case TK_GEGENTORE:
        // Each criterion switches on its own. If only "Punkte" is lit and is clicked, none would
        // be left, and all three light up instead.
        k[b].Gewaehlt ^= 1;
        // a table ranked by nothing is no table
        if (!k[TK_PUNKTE].Gewaehlt && !k[TK_TORE].Gewaehlt && !k[TK_GEGENTORE].Gewaehlt)
            k[TK_PUNKTE].Gewaehlt = k[TK_TORE].Gewaehlt = k[TK_GEGENTORE].Gewaehlt = 1;
        neu = 1;
        break;
    case TK_COMPUTERTIP:
        // A second click switches the forecast off, and the 1 returned brings the normal table
        // back.
        if (k[b].Gewaehlt) {
            k[b].Gewaehlt = 0;
            neu = 1;
            break;
        }
        k[b].Gewaehlt = 1;
        Show_UhrPointer();
        Redraw_TextButtons(arbeit, Global_Rasen_Bild, k, 9);
        Set_Tabelle_Optionen(k, Liga_Auswahl);
        Calc_Tabelle_Prognose();
        Get_Tabelle_Typ1(arbeit, Global_Rasen_Bild);
        Show_StdPointer();
        // Must be 0: a 1 would lead to Neu_Zeichnen, which puts the button out and replaces the
        // forecast with the normal table.
        return 0;
    case TK_ALLE_SPIELE:
        k[TK_ALLE_SPIELE].Gewaehlt = 1;
        k[TK_COMPUTERTIP].Gewaehlt = k[TK_BEREICH].Gewaehlt = 0;
        Reset_Spieltag_Bereich();
        neu = 1;
        break;
    case TK_BEREICH:
        k[TK_BEREICH].Gewaehlt = 1;
        k[TK_ALLE_SPIELE].Gewaehlt = 0;
        // Drawn before the input starts, so the new choice is already visible while the range is
        // being entered.
        Redraw_TextButtons(arbeit, Global_Rasen_Bild, k, 9);
        if (Input_Spieltag_Bereich()) {
            Set_Spieltag_Bereich_Text(&k[TK_BEREICH]);
            neu = 1;
        }
        break;
    default: break;
    }
    // With neu set, Neu_Zeichnen redraws the buttons anyway.
    if (!neu) Redraw_TextButtons(arbeit, Global_Rasen_Bild, k, 9);
    return neu;
}

// Applies the click first and then restores the rules between the buttons, whatever was clicked.
// Knoepfe_Pruefen also uses it for repairs.
int Handle_Staerken_Knopf(int b)
{
    TextButton* k = Staerken_Knoepfe;
    switch (b) {
    // Only ever switches filters on; clicking it while all eight are lit leaves them as they are.
    case SK_O_WERT:
        for (int i : ATTRIBUTE) k[i].Gewaehlt = 1;
        for (int i : POSITIONEN) k[i].Gewaehlt = 1;
        break;
    case SK_NACH_ALTER: k[b].Gewaehlt ^= 1; break;
    case SK_ALLE_SPIELER:
    case SK_EINGESETZTE:
        // a pair of which exactly one is lit: each click swaps them
        k[SK_ALLE_SPIELER].Gewaehlt = k[SK_ALLE_SPIELER].Gewaehlt ? 0 : 1;
        k[SK_EINGESETZTE].Gewaehlt = k[SK_ALLE_SPIELER].Gewaehlt ? 0 : 1;
        break;
    default:
        if (b >= 0 && b < STAERKEN_KNOEPFE) k[b].Gewaehlt ^= 1;
        break;
    }
    // the strengths always cover at least one attribute and one position
    for (const int* gruppe : {ATTRIBUTE, POSITIONEN}) {
        // If "Sturm" is the last lit position and is clicked off, all four positions come on
        // again; the attributes are checked separately in the same way.
        bool eines = false;
        for (int i = 0; i < 4; i++) eines = eines || k[gruppe[i]].Gewaehlt;
        if (!eines)
            for (int i = 0; i < 4; i++) k[gruppe[i]].Gewaehlt = 1;
    }
    bool alle = true;
    for (int i = 0; i < 4; i++) alle = alle && k[ATTRIBUTE[i]].Gewaehlt && k[POSITIONEN[i]].Gewaehlt;
    // O-Wert is never a choice of its own but follows the filters: putting out "Moral" alone puts
    // it out too, and lighting "Moral" again restores it.
    k[SK_O_WERT].Gewaehlt = alle ? 1 : 0;
    return 1;
}

// Three independent rules: button 2 is a plain switch, 5 and 6 are a pair, and the four in RADIO
// exclude one another. It returns 1 even if nothing changed.
int Handle_Ergebnis_Knopf(int b)
{
    TextButton* k = Ergebnis_Knoepfe;
    constexpr int RADIO[4] = {0, 1, 3, 4};  // Paarungen, Spiele von..., Spiel suchen, Nachholspiele
    switch (b) {
    case 2: k[2].Gewaehlt ^= 1; break;
    case 5:
    case 6:
        k[5].Gewaehlt = b == 5;
        k[6].Gewaehlt = b == 6;
        break;
    default:
        // Numbers outside the array are ignored, and a lit view stays lit when clicked again.
        if (b < 0 || b >= 7 || k[b].Gewaehlt) break;
        for (int i : RADIO) k[i].Gewaehlt = 0;
        k[b].Gewaehlt = 1;
        break;
    }
    return 1;
}

void Show_Saison_Uebrige_Spiele(Bild* arbeit, FButton* leiste)
{
    Seite_Aufbauen(arbeit, leiste, 1, [] { Init_Wettbewerb_Ansicht(Runden_Gitter, Wettbewerb_Knoepfe, Liga_Auswahl); });
}

void Show_Saison_Freundschaftsspiele(Bild* arbeit, FButton* leiste)
{
    // The same choice as in Teile and Panel: data, buttons and panel must agree on which face page
    // 2 shows.
    Seite_Aufbauen(arbeit, leiste, 2, [] {
        if (Nationaltrainer())
            Init_Wettbewerb_Ansicht(Runden_Gitter, Wettbewerb_Knoepfe, Liga_Auswahl);
        else
            Apply_Tabelle_Optionen(Tabelle_Knoepfe, Liga_Auswahl);
    });
}

void Show_Saison_Ligaspiele(Bild* arbeit, FButton* leiste)
{
    Seite_Aufbauen(arbeit, leiste, 3, [] {
        Set_Seiten_Pfeile_An();
        Init_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
    });
}

void Show_Saison_Hallenturnier(Bild* arbeit, FButton* leiste)
{
    Seite_Aufbauen(arbeit, leiste, 4, [] { Show_Hallen_Start(1); });
}

void Show_Saison_Staerken(Bild* arbeit, FButton* leiste)
{
    Seite_Aufbauen(arbeit, leiste, 6, [] { Calc_Staerken_Liste(Staerken_Knoepfe, Liga_Auswahl); });
}

void Show_Saison_Tabelle(Bild* arbeit, FButton* leiste)
{
    Seite_Aufbauen(arbeit, leiste, 7, [] { Tabelle_Neu(); });
}

// Every way out after the pictures are loaded passes through Saison_Seite_Schliessen and the
// restored footer; only the failed load returns early, before the footer is saved.
void Menu_Saison(Bild* arbeit, int, FButton* leiste)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    // the presses made before the menu are spent (the press that opened it
    // among them); a right press made while the page builds leaves it
    const int gehalten = Maus_Vorher_Verbrauchen();
    Maus_Klicks rechts;
    Gruppen_Anmelden();
    if (!Load_Liga_Auswahl(Global_Rasen_Bild)) {
        // without its pictures the menu cannot be shown; the running game
        // must not be lost over it
        Show_Meldung(Manager_Aktuell, "Nicht genug Speicher");
        m.navigation = -1;
        return;
    }
    Load_Tabelle_Pfeile(Global_Rasen_Bild);
    Clear_Text_Panel();
    Knoepfe_Pruefen();
    // the pages' footer is their headline; the pages of other menus find
    // their own footer again afterwards
    const std::string fuss_links = Fusszeile_Links, fuss_rechts = Fusszeile_Rechts;
    if (m.navigation >= 0) {
        // Only the last digit names the page, so 13 opens page 3. The value is then set to -1 so
        // that it does not steer the next opening.
        Saison_Seite = m.navigation % 10;
        m.navigation = -1;
    }
    Seite_Zeigen(arbeit, leiste, Saison_Seite);
    Show_StdPointer();
    Schirm_Gezeigt("Menu_Saison");
    // without a mouse nobody can choose anything here
    if (Maus_Zustand.Treiber) {
        Maus_Gehalten_Abwarten(gehalten);
        rechts.Start();
        for (;;) {
            if (rechts.Zurueck()) break;
            const int b = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
            if (b >= 0) {
                // The page being left gives up its list and its slider before the next one builds
                // its own. Saison_Seite_Schliessen frees both again, so these calls must cope with
                // nothing being there.
                Free_Hallen_Liste();
                Free_Spieltag_Regler();
                if (b == ZURUECK) break;
                Seite_Zeigen(arbeit, leiste, b);
            }
            // Reads Saison_Seite afresh, so after a page change this pass already serves the new
            // page.
            if (Seite_Abfragen(arbeit, Saison_Seite)) Neu_Zeichnen(arbeit, Saison_Seite);
            if (!Untermenu_Runde_Ende(arbeit, leiste, 5, Saison_Seite)) break;
        }
    }
    Saison_Seite_Schliessen();
    Copy_String(fuss_links.c_str(), fuss_rechts.c_str());
}

// Shows one page inside another menu, with knopf as the slot to light in that menu's bar. On 0
// nothing was opened; after 1 the caller runs Saison_Seite_Pass repeatedly and ends with
// Saison_Seite_Schliessen. Unlike Menu_Saison, it does not save the footer texts.
int Saison_Seite_Oeffnen(Bild* arbeit, FButton* leiste, int seite, int knopf)
{
    Gruppen_Anmelden();
    if (!Load_Liga_Auswahl(Global_Rasen_Bild)) return 0;
    Load_Tabelle_Pfeile(Global_Rasen_Bild);
    Clear_Text_Panel();
    Knoepfe_Pruefen();
    Fremde_Leiste_Knopf = knopf;
    Seite_Zeigen(arbeit, leiste, seite);
    // Valid only while the page is being built; left set, it would make the season menu light the
    // wrong slot in its own bar.
    Fremde_Leiste_Knopf = -1;
    return 1;
}

// Serves only the page's own controls; the bar and leaving the page remain with the menu that
// hosts it.
void Saison_Seite_Pass(Bild* arbeit)
{
    if (Seite_Abfragen(arbeit, Saison_Seite)) Neu_Zeichnen(arbeit, Saison_Seite);
}

void Saison_Seite_Schliessen()
{
    Free_Liga_Auswahl();
    Free_Tabelle_Pfeile();
    Free_Spieltag_Regler();
    Free_Hallen_Liste();
    // The pointer takes the result of the freeing, so it does not go on naming the released
    // picture.
    Tabelle_Zustand.text_panel = Free_Bild(Tabelle_Zustand.text_panel);
}

// Puts the bar, the page and all four button groups back to the state of a new game.
void Menu_Saison_Leiste_Reset()
{
    Untermenu_Leiste_Reset(Saison_FButtons, SAISON_LEISTE, &Saison_Seite, 7);
    std::copy(std::begin(TABELLE_START), std::end(TABELLE_START), Tabelle_Knoepfe);
    std::copy(std::begin(STAERKEN_START), std::end(STAERKEN_START), Staerken_Knoepfe);
    std::copy(std::begin(ERGEBNIS_START), std::end(ERGEBNIS_START), Ergebnis_Knoepfe);
    // The competition buttons get just their places here, unlabelled and unselected, until a
    // competition view fills them.
    for (int i = 0; i < 12; i++) Wettbewerb_Knoepfe[i] = {"", WETTBEWERB_PLATZ[i][0], WETTBEWERB_PLATZ[i][1], 0, 0, FARBE, 0};
    Gruppen_Anmelden();
}

namespace {
// the bar and the buttons hold their start state from program load on, and
// the button store knows the groups before it takes its first copy
const int saison_bereit = (Menu_Saison_Leiste_Reset(), 0);
}  // namespace
