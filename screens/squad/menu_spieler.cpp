/*
 * Runs the player menu as one loop over three pages: transfer market, player search and contracts.
 * Menu_Spieler takes the page from a pending navigation or the last visit, builds it, and in each
 * pass reads input, lets the icon bar change the page, and hands the rest to the pass function of
 * the page in Spieler_Seite. Button tables, the sell or lend mode and the current search profile
 * are globals that the page code shares. A page must be left before the next one is built. Two
 * further routines turn marked rows and expiring contracts into offers, saving the screen in
 * "scall.tmp" while an offer is handled.
 */
#include "screens/squad/menu_spieler.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/angebot.h"
#include "business/ereignisse.h"
#include "business/spielstaerke.h"
#include "business/suchprofil.h"
#include "business/transfermarkt.h"
#include "business/vertraege.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "match/spieltag.h"
#include "screens/office/schnellsprung.h"
#include "screens/office/statuszeile.h"
#include "screens/office/uhr.h"
#include "screens/office/untermenu.h"
#include "screens/squad/suchen.h"
#include "screens/squad/transfermarkt_seite.h"
#include "screens/squad/vertraege_seite.h"
#include "screens/squad/vertrag_antwort.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/ftasten.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "ui/warnlampen.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/umwerben.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

// The index of an entry is the number Handle_FButtons reports, so the first three must stay in the
// order of the page constants and the last must stay at ZURUECK.
constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"Transfer", 73, 1, 1, 0, 0},   {"Suchen", 41, 39, 1, 0, 0}, {"Vertr\x84ge", 16, 82, 1, 0, 0},
    {"", 0, 129, 0, 0, 0},          {"", 0, 303, 0, 0, 0},       {"", 16, 350, 0, 0, 0},
    {"", 41, 393, 0, 0, 0},         {"", 73, 431, 0, 0, 0},      {"Haupt@Menu", 576, 416, 1, 0, 0},
};
// "Verkaufen" starts selected and "Verleihen" does not, which matches Transfer_Verkaufen = 1.
// Transfer_Pass only flips the three together, so a start state that disagreed would stay wrong.
constexpr TextButton TRANSFER_START[TRANSFER_KNOEPFE] = {
    {"Abwerben", 182, 415, 1, 0, 0, 0},  {"Verkaufen", 260, 415, 1, 1, 0, 0}, {"Verleihen", 260, 439, 1, 0, 0, 0},
    {"Markieren", 338, 415, 1, 0, 0, 0}, {"Transfer", 416, 415, 1, 0, 0, 0},  {"Filter", 338, 439, 1, 0, 0, 0},
};
constexpr TextButton SUCHMODUS_START[SUCHMODUS_KNOEPFE] = {
    {"Jugend", 150, 413, 1, 1, 0, 0},     {"Talentsucher", 230, 413, 1, 0, 0, 0}, {"Vorschlag", 350, 413, 1, 0, 0, 0},
    {"Suchen", 430, 413, 1, 0, 0, 0},     {"Auslaufend", 150, 435, 1, 0, 0, 0},   {"Auto Suche", 230, 435, 1, 0, 0, 0},
};
// Entry i belongs to byte i of a search profile; Select_Suchprofil copies bit 0 of that byte into
// the button, so the order here is part of the profile's layout.
constexpr TextButton SUCHPOSITIONEN_START[SUCHPOSITIONEN_KNOEPFE] = {
    {"Tor", 346, 98, 1, 0, 0, 0},
    {"Abwehr", 440, 98, 1, 0, 0, 0},
    {"Mittelfeld", 346, 116, 1, 0, 0, 0},
    {"Angriff", 440, 116, 1, 0, 0, 0},
};

// Jump targets are coded as 10 * menu + page: with menu 3, 30 is the transfer page, 31 the search
// and 32 the contracts.
constexpr int UNTERMENU = 3;
constexpr int ZURUECK = 8;
constexpr int SEITE_TRANSFER = 0, SEITE_SUCHEN = 1, SEITE_VERTRAEGE = 2;
constexpr int KADER_VOLL = 23;
constexpr int TEXT_UMWERBEN_VOLL = 1153;
constexpr int LETZTER_VEREINSPLATZ = 3071;  // the last place below the national teams' places

// Copies the whole work picture to the screen, with the pointer hidden so that the copy and the
// pointer's drawing do not disturb each other. Without a work picture or a screen it does nothing.
void Arbeit_Zeigen(Bild* arbeit)
{
    if (!arbeit || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Show_Pointer();
}

// The first steps of every page's set-up: background, bar with the page's
// icon, and the club's name.
void Seite_Grund(Bild* arbeit, FButton* leiste, int seite)
{
    // The busy pointer stays on when this returns; the caller puts the standard pointer back once
    // its page is complete.
    Show_UhrPointer();
    if (arbeit && Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, arbeit, 0, 0);
    Spieler_Seite = seite;
    if (leiste) Select_Seite(leiste, seite);
    if (arbeit && leiste) Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
}

// The page behind an icon; its set-up.
void Seite_Aufbauen(Bild* arbeit, FButton* leiste, int seite, int modal)
{
    switch (seite) {
    case SEITE_TRANSFER: Init_Transfermarkt(arbeit, leiste); break;
    case SEITE_SUCHEN: {
        uint8_t* profil = nullptr;
        // Modal, the search serves as the filter of the transfer page: it works on the manager's
        // PROFIL_FILTER and ignores the mode buttons. Without an active manager the profile stays
        // null and Aktuelles_Suchprofil keeps its old value.
        if (modal) {
            if (Manager_Satz* m = Aktiver_Manager_Satz()) {
                int32_t werte[KADER_GRUPPEN] = {};
                if (m->Verein < NATIONALTEAM_HEIM) Calc_Kader_Analyse(nullptr, 0, 0, m->Verein, 1, werte, 0, 0);
                profil = m->Suchprofil[PROFIL_FILTER];
                Aktuelles_Suchprofil = profil;
            }
        } else {
            profil = Select_Suchprofil(Suchmodus_Buttons);
        }
        Show_Spieler_Suchen(arbeit, leiste, profil, modal);
        break;
    }
    case SEITE_VERTRAEGE: Show_Spieler_Vertraege(arbeit, leiste); break;
    default: break;
    }
}

// One pass of the transfer page: its buttons, the two list sliders and the
// clicks on rows.
void Transfer_Pass(Bild* arbeit)
{
    // the glow is laid over the buttons as the work picture shows them and
    // taken off to it again: over the bare background a button would vanish
    const int b = Handle_TextButtons(arbeit ? arbeit : Global_Rasen_Bild, Transfer_Buttons, TRANSFER_KNOEPFE, 0, 0);
    if (b >= 0) {
        switch (b) {
        case TB_ABWERBEN:
            Abwerben_Spieler();
            Build_Transfer_Liste();
            Get_Tabelle_Transfermarkt(arbeit, Global_Rasen_Bild, 3);
            break;
        case TB_VERKAUFEN:
        case TB_VERLEIHEN:
            // A press on the button already selected changes nothing. Otherwise all three values
            // flip together: from sell 1, lend 0, mode 1, a press on "Verleihen" gives 0, 1, 0.
            if (!Transfer_Buttons[b].Gewaehlt) {
                Transfer_Buttons[TB_VERKAUFEN].Gewaehlt ^= 1;
                Transfer_Buttons[TB_VERLEIHEN].Gewaehlt ^= 1;
                Transfer_Verkaufen ^= 1;
            }
            break;
        case TB_MARKIEREN:
            Transfer_Buttons[TB_MARKIEREN].Gewaehlt ^= 1;
            Transfer_Markiermodus ^= 1;
            break;
        case TB_TRANSFER: Check_Transfer_Hinweis(); break;
        case TB_FILTER:
            Call_Suchen();
            // The filter may have changed which players qualify, so the list is built anew before
            // the table is drawn from it.
            Build_Transfer_Liste();
            Get_Tabelle_Transfermarkt(arbeit, Global_Rasen_Bild, 7);
            break;
        default: break;
        }
        if (arbeit) Redraw_TextButtons(arbeit, Global_Rasen_Bild, Transfer_Buttons, TRANSFER_KNOEPFE);
    }
    Handle_Transfer_Scroller();
    // Side 0 is the manager's own squad, side 1 the market list. In marking mode a click only
    // toggles the row's mark, which Check_Transfer_Hinweis later works off; otherwise it opens the
    // player's card.
    for (int seite = 0; seite < 2; seite++) {
        const int zeile = seite == 0 ? Hit_Transfer_Kader(arbeit) : Hit_Transfer_Liste(arbeit);
        if (zeile < 0) continue;
        if (Transfer_Markiermodus) {
            Toggle_Transfer_Markierung(zeile, seite);
        } else {
            // The press that chose the row has to end before the card opens, or it could count as
            // a click there too.
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            Show_Transfer_Spielerinfo(zeile, seite);
        }
    }
}

// A squad row of the contracts page clicked (row from the club's first place,
// visible row r): a pending courting offer of another club is answered
// first; otherwise the negotiation opens.
void Vertrag_Zeile(int zeile, int r)
{
    // National teams have no contracts to negotiate, and the row must also fit the manager's own
    // table, which is indexed by it below.
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m || !Kader_Tabelle || m->Verein >= NATIONALTEAM_HEIM || zeile < 0 || zeile >= KADERPLATZ_PLAETZE) return;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(m->Verein, &erster, &anzahl);
    if (zeile >= anzahl) return;
    // An empty place holds a number outside the player range and is ignored.
    const int sp = Kader_Tabelle[erster + zeile] & KADER_SPIELER_MASKE;
    if (sp >= SPIELER_ANZAHL) return;
    // The two tables count differently: Kader_Tabelle runs over all clubs, Kaderplatz_Tabelle over
    // one manager's rows. With a first place of 48 and row 4, the player is read at 52 but his
    // record is [Manager_Aktuell][4].
    if (Find_Umwerben_Angebot(sp, Manager_Aktuell))
        Ask_Umwerben_Angebot(erster + zeile, &Kaderplatz_Tabelle[Manager_Aktuell][zeile]);
    else
        Show_Vertrag_Verhandlung(r);
}

// One pass of the contracts page: the slider, the rows; the preselected
// place opens at once as the first visible row.
void Vertraege_Pass(Bild* arbeit, bool* ende)
{
    Handle_Vertraege_Scroller(arbeit);
    int r = -1;
    // The preselection is used once and cleared before the talk. With 7 preselected, the list
    // scrolls to row 7, r becomes 0, and Vertrag_Zeile gets squad row 7 at visible row 0.
    if (Vertrag_Vorwahl >= 0) {
        Vertrag_Erste_Zeile = Vertrag_Vorwahl;
        Vertrag_Vorwahl = -1;
        r = 0;
    } else {
        r = Hit_Vertrag_Zeile(arbeit);
        if (r >= 0) Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
    if (r < 0) return;
    Vertrag_Zeile(Vertrag_Erste_Zeile + r, r);
    // The talk may have changed the contract and covered the page, so the table is drawn again
    // after every chosen row.
    Get_Tabelle_Vertrage(arbeit, Global_Rasen_Bild);
    // one event asks for one talk
    if (Vertrag_Ereignis_Modus) *ende = true;
}

}  // namespace

FButton Spieler_FButtons[FBUTTON_LEISTE];
// Survives leaving the menu, so an opening without a navigation target returns to the page used
// last.
int32_t Spieler_Seite = SEITE_SUCHEN;
TextButton Transfer_Buttons[TRANSFER_KNOEPFE];
TextButton Suchmodus_Buttons[SUCHMODUS_KNOEPFE];
TextButton Suchpositionen_Buttons[SUCHPOSITIONEN_KNOEPFE];
// 1 offers for sale, 0 for loan; the offer screen gets the inverse, 1 - Transfer_Verkaufen.
int32_t Transfer_Verkaufen = 1;
int32_t Transfer_Markiermodus;
// Points into the active manager's record and owns nothing; null when no search mode is selected.
uint8_t* Aktuelles_Suchprofil;
// Squad row whose negotiation the contracts page opens by itself on its next pass; -1 for none.
int8_t Vertrag_Vorwahl = -1;
Bild* Transfer_Puffer;

void Alloc_Transfer_Puffer()
{
    // Does nothing while a buffer exists, so it may be called again without losing the first one.
    if (!Transfer_Puffer) Transfer_Puffer = Alloc_Bild(440, 340, Ui_Farbtiefe());
}

void Free_Transfer_Puffer() { Transfer_Puffer = Free_Bild(Transfer_Puffer); }

// Finds the profile of the selected search mode, makes it the current one and sets the position
// buttons from it. Returns null without a manager or when none of the four modes is selected; the
// buttons then keep their state.
uint8_t* Select_Suchprofil(TextButton* modi)
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return nullptr;
    // The order is the priority: the first selected mode wins, so automatic search beats youth if
    // both are set.
    static constexpr int REIHE[4][2] = {
        {SM_AUTO, PROFIL_AUTO}, {SM_JUGEND, PROFIL_JUGEND}, {SM_AUSLAUFEND, PROFIL_AUSLAUFEND},
        {SM_TALENTSUCHER, PROFIL_TALENT}};
    uint8_t* profil = nullptr;
    for (const auto& r : REIHE)
        if (modi[r[0]].Gewaehlt) {
            profil = m->Suchprofil[r[1]];
            break;
        }
    Aktuelles_Suchprofil = profil;
    if (profil)
        for (int i = 0; i < SUCHPOSITIONEN_KNOEPFE; i++) Suchpositionen_Buttons[i].Gewaehlt = uint8_t(profil[i] & 1);
    int32_t werte[KADER_GRUPPEN] = {};
    if (m->Verein < NATIONALTEAM_HEIM) Calc_Kader_Analyse(nullptr, 0, 0, m->Verein, 1, werte, 0, 0);
    return profil;
}

void Show_Spieler_Vertraege(Bild* arbeit, FButton* leiste)
{
    Seite_Grund(arbeit, leiste, SEITE_VERTRAEGE);
    if (arbeit) Draw_Statuszeile();
    Arbeit_Zeigen(arbeit);
    // Set before the table is drawn, so the list starts at the top; a preselected row is scrolled
    // to later, in Vertraege_Pass.
    Vertrag_Erste_Zeile = 0;
    Get_Tabelle_Vertrage(arbeit, Global_Rasen_Bild);
    Show_StdPointer();
}

// Releases all three pages without asking which one was shown, so each of these calls has to cope
// with a page that was never set up.
void Leave_Spieler_Seite()
{
    Free_Such_Bilder();
    DeInit_Transfermarkt();
    DeInit_Vertraege();
}

// Works off all marks: first the squad rows, then the market places, one offer screen each. A mark
// is cleared once its offer has been handled.
void Check_Transfer_Hinweis()
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return;
    int erster = 0, anzahl = 0;
    // For a national team the first place stays 0.
    if (m->Verein < NATIONALTEAM_HEIM) Get_Kader_Bereich(m->Verein, &erster, &anzahl);
    bool markiert = false, gesichert = false, sperre = false;
    for (int r = 0; r < TRANSFER_KADER_MAX; r++) {
        if (!Transfer_Markiert_Kader[r]) continue;
        markiert = true;
        Check_Transfermarkt_Angebot(r, erster);
        Transfer_Markiert_Kader[r] = 0;
    }
    for (int i = 0; i < Transfer_Anzahl; i++) {
        const int platz = Transfer_Liste[i];
        // Market marks are indexed by squad place, not by list row as the squad's marks are.
        if (!Transfer_Markiert_Markt[platz]) continue;
        markiert = true;
        // A transfer ban ends the run at the first marked market player; his mark and the later
        // ones stay. The notice waits until the page has been redrawn.
        if (Check_Transfersperre(m)) {
            sperre = true;
            break;
        }
        // Done once, before the first offer screen; the page's buffer is given up while offers are
        // shown and allocated again below.
        if (!gesichert) {
            Screen_Sichern("scall.tmp");
            Free_Transfer_Puffer();
            gesichert = true;
        }
        Get_Tabelle_Angebot(platz, 1 - Transfer_Verkaufen, -2, 1);
        // Brings the page back after each offer, so the next one starts from the same picture.
        Screen_Holen("scall.tmp");
        Transfer_Markiert_Markt[platz] = 0;
    }
    if (!markiert) {
        Show_Hinweis("Sie sollten in Betracht ziehen, einen Spieler auszuw\x84hlen.");
        return;
    }
    if (gesichert) {
        Alloc_Transfer_Puffer();
        Screen_Holen("scall.tmp");
        // The work picture was used by the offer screens, so it is filled again from the restored
        // screen before the table is drawn into it.
        if (Arbeits_Bild && Screen_Da()) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    }
    Build_Transfer_Liste();
    Get_Tabelle_Transfermarkt(Arbeits_Bild, Global_Rasen_Bild, 7);
    if (sperre)
        Show_Hinweis("Erinnern Sie sich doch:\rIhnen wurde ein Spielerkauf untersagt.\rBeachten Sie Ihre DFB-Auflagen.");
}

// Goes through the club places from the last to the first and asks the manager about each player
// of another club whose contract is running out and who fits his profile for such players. Does
// nothing for a national team or when the count of players reaches KADER_VOLL.
void Ask_Vertragsende_Spieler()
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m || m->Verein >= NATIONALTEAM_HEIM) return;
    if (Count_Spieler_Einsatzbereit(m->Verein, 3) >= KADER_VOLL) return;
    for (int platz = LETZTER_VEREINSPLATZ; platz >= 0; platz--) {
        if (platz >= KADER_TABELLE_GROESSE) continue;
        const int sp = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (sp >= SPIELER_ANZAHL) continue;
        const int verein = Get_Verein_Von_Platz(platz);
        if (verein < 0 || verein == m->Verein) continue;
        // Players already on the transfer market or out on loan are passed over.
        if (Get_Transferplatz_Nummer(platz) != 0 || Find_Leihspieler(sp) >= 0) continue;
        if (Get_Vertragsangebot_Status(sp) == 2) continue;
        const int monate = int(Get_Feld(Spieler_Wort_D[sp], D_VERTRAG));
        // Only 2 to 18 remaining months qualify: 1 and 19 are both skipped.
        if (monate <= 1 || monate >= 19) continue;
        if (!Check_Suchprofil(Manager_Aktuell, nullptr, sp, 0, PROFIL_AUSLAUFEND)) continue;
        std::string name, club;
        Get_Spielername(name, platz | NAME_NEU);
        Get_Vereinsname(club, verein | NAME_NEU);
        char frage[150];
        std::snprintf(frage, sizeof frage, "Wollen Sie Spieler %s\r(%s) in %d Monaten\rverpflichten?", name.c_str(),
                      club.c_str(), monate);
        // On a yes, the row list and the screen are saved and put back afterwards, because the
        // market code called here uses both; Angebot_Art is 2 only for that time.
        if (Show_Anfrage(Manager_Aktuell, frage, 0x100) == 1) {
            void* zeilen = Save_Zeilenliste();
            Screen_Sichern("scall.tmp");
            Angebot_Art = 2;
            const int slot = Find_Umwerben_Platz();
            // Find_Umwerben_Platz reports a full table with a number past the last slot; the
            // notice then replaces the offer and the scan goes on.
            if (slot >= UMWERBEN_SLOTS) {
                Show_Hinweis(Get_Text(TEXT_UMWERBEN_VOLL));
            } else {
                Set_Transfermarkt_Platz(platz, 0, 105, Get_Zufall(80, 100), 0, slot);
                // The slot's own place and its stored offer are cleared after the player is
                // entered, so nothing from an earlier use of the slot remains.
                Kader_Tabelle[ERSTER_UMWERBE_PLATZ + slot] = KADER_LEER;
                Umwerben_Angebot[slot] = -1;
            }
            Angebot_Art = 0;
            Screen_Holen("scall.tmp");
            if (Arbeits_Bild && Screen_Da()) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
            Restore_Zeilenliste(zeilen);
        } else if (Show_Anfrage(Manager_Aktuell, "Soll nach weiteren Spielern gesucht werden?", 0x100) != 1) {
            // Reached only when the manager declines both the player and a further search; after a
            // yes to a player the scan continues without this second question.
            break;
        }
    }
}

void Menu_Spieler(Bild* arbeit, int, FButton* leiste, int modal)
{
    Protokoll("Menu_Spieler");
    Menu_Zustand_Satz& mz = Menu_Zustand;
    Alloc_Transfer_Puffer();
    // A target of 32 gives page 2. It is cleared at once, since a value left standing would look
    // like a new jump in the loop below.
    if (mz.navigation >= 0) Spieler_Seite = mz.navigation % 10;
    mz.navigation = -1;
    bool ende = false;
    // Page 8, or one outside the three pages, skips the loop but still runs the clean-up at the
    // end.
    if (Spieler_Seite == ZURUECK || Spieler_Seite < 0 || Spieler_Seite > SEITE_VERTRAEGE) ende = true;
    else Seite_Aufbauen(arbeit, leiste, Spieler_Seite, modal);
    // without a mouse nobody chooses anything here
    if (!Maus_Zustand.Treiber) ende = true;
    // Page asked for by a function key or warning lamp. It is held for the next pass, where it
    // takes the same path as a click on the bar and goes before it.
    int wartend = -1;
    int klicks = 0;  // unattended: the script's clicks taken
    if (!ende) Schirm_Gezeigt("Menu_Spieler");
    // a right press anywhere leaves the menu, unless the page took it; the
    // pages and the bar read their own presses
    Maus_Klicks rechts_klicks;
    rechts_klicks.Start();
    while (!ende) {
        // unattended: a talk the page was opened for comes first, with the
        // pointer on the page's title, away from the bar's "Weiter"
        if (Spieler_Seite == SEITE_VERTRAEGE && Vertrag_Vorwahl >= 0) Auto_Klick_Ziel(VERTRAG_TITEL_X, VERTRAG_TITEL_Y);
        else Untermenu_Auto_Klick(leiste, Spieler_Seite, SEITE_TRANSFER, SEITE_VERTRAEGE, klicks);
        Eingabe_Abfragen();
        int b = wartend;
        wartend = -1;
        if (b < 0) b = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (b >= 0) klicks++;
        if (b == ZURUECK) break;
        if (b >= SEITE_TRANSFER && b <= SEITE_VERTRAEGE) {
            // The old page is released before the new one is built, even when its own icon was
            // pressed; in that case the page simply starts afresh.
            Leave_Spieler_Seite();
            Seite_Aufbauen(arbeit, leiste, b, modal);
        }
        // Goes by Spieler_Seite, not by b, since most passes bring no page change.
        switch (Spieler_Seite) {
        case SEITE_TRANSFER: Transfer_Pass(arbeit); break;
        case SEITE_SUCHEN: Suchen_Seite_Pass(arbeit, modal); break;
        case SEITE_VERTRAEGE: Vertraege_Pass(arbeit, &ende); break;
        default: break;
        }
        // the right press back, once the page had its go at it
        if (!ende && rechts_klicks.Zurueck()) break;
        if (!mz.modal && (Handle_FTasten(FTasten, UNTERMENU, leiste) >= 0 || Handle_Warnlampen() >= 0)) {
            // a jump to the page shown stays, one to another Spieler page is
            // taken here, any other leaves the menu
            if (mz.navigation == 10 * UNTERMENU + Spieler_Seite) {
                mz.navigation = -1;
            } else if (mz.navigation >= 10 * UNTERMENU && mz.navigation < 10 * UNTERMENU + 10 &&
                       mz.navigation % 10 <= SEITE_VERTRAEGE) {
                // From the contracts page, 32 is dropped and 30 waits here as page 0, while 38
                // fails the page test and leaves the menu with the target still set for the
                // caller.
                wartend = mz.navigation % 10;
                mz.navigation = -1;
            } else if (mz.navigation >= 0) {
                ende = true;
            }
        }
        Draw_Uhr(arbeit);
        // The clock also goes into the background picture, so that parts restored from it do not
        // bring back an old time.
        if (Global_Rasen_Bild) Draw_Uhr(Global_Rasen_Bild);
        if (Menu_Verlassen()) ende = true;
    }
    // Every way out of the loop arrives here, including the breaks.
    if (!modal) {
        Leave_Spieler_Seite();
        Free_Transfer_Puffer();
    } else {
        // the transfer page that called the search keeps its market
        Free_Such_Bilder();
        DeInit_Vertraege();
    }
}

void Menu_Spieler_Reset()
{
    Untermenu_Leiste_Reset(Spieler_FButtons, LEISTE, &Spieler_Seite, SEITE_SUCHEN);
    std::copy(std::begin(TRANSFER_START), std::end(TRANSFER_START), Transfer_Buttons);
    std::copy(std::begin(SUCHMODUS_START), std::end(SUCHMODUS_START), Suchmodus_Buttons);
    std::copy(std::begin(SUCHPOSITIONEN_START), std::end(SUCHPOSITIONEN_START), Suchpositionen_Buttons);
    Transfer_Verkaufen = 1;
    Transfer_Markiermodus = 0;
    Aktuelles_Suchprofil = nullptr;
    Vertrag_Vorwahl = -1;
    Vertrag_Ereignis_Modus = 0;
    // On the run at program load the pointer is still null, so nothing is freed then.
    if (Transfer_Puffer) Free_Transfer_Puffer();
}

namespace {
// the tables hold their start state from program load on
const int bereit = (Menu_Spieler_Reset(), 0);
}  // namespace
