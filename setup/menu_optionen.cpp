/*
 * Runs the options menu as a polling loop and supplies the layout its pages share. Each pass of
 * Menu_Optionen reads the icon bar, lets the page named by Optionen_Seite handle its input, then
 * looks at the right button, warning lamps, function keys, pending jumps and the clock. A page
 * change goes through Leave_Optionen_Seite, which releases the old page, and then Tab_Aufbauen,
 * which builds the new one. The set-ups written here prepare the work picture, compose the page's
 * panel on it and restore the pointer, in that order. Optionen_Seite outlives the call, so it also
 * decides where the menu opens next time.
 */
#include "setup/menu_optionen.h"

#include "business/vereinswahl.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/office/schnellsprung.h"
#include "screens/office/statuszeile.h"
#include "screens/office/uhr.h"
#include "screens/office/untermenu.h"
#include "screens/office/vereinswechsel_seite.h"
#include "setup/automatik.h"
#include "setup/editor.h"
#include "setup/einstellungen_seite.h"
#include "setup/optionen.h"
#include "setup/optionen_3d_seite.h"
#include "setup/saveload_seite.h"
#include "system/pfade.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/ftasten.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/warnlampen.h"
#include "world/manager.h"
#include "world/stadion_alterung.h"

namespace {

// The position in this table is the tab number: the index Handle_FButtons returns is compared with
// the OPT_ values, so the entries must stay in the order of that enum.
constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"ELFM@beenden", 73, 1, 1, 0, 0},     {"Laden@Sichern", 41, 39, 1, 0, 0},    {"3DKonfi-@guration", 16, 82, 1, 0, 0},
    {"Einstel-@lungen", 0, 129, 1, 0, 0}, {"Editor", 0, 303, 1, 0, 0},           {"Automatik", 16, 350, 1, 0, 0},
    {"Neuer@Spieler", 41, 393, 1, 0, 0},  {"Vereins-@wechsel", 73, 431, 1, 0, 0}, {"Haupt@Menu", 576, 416, 1, 0, 0},
};

// The page scroll bars' strips, cleared on every page change.
constexpr int STREIFEN_Y = 155, STREIFEN_BR = 20, STREIFEN_HO = 176;
// The panel covers x 100 to 539. These strips cover 545 to 564 and 75 to 94, just outside it on
// either side, so redrawing a panel would not wipe them.
constexpr int STREIFEN_X[2] = {545, 75};
constexpr uint16_t TITELFARBE = 2081;

// Owned here: Get_Tabelle_NeuerSpieler replaces it and Free_Tabelle_NeuerSpieler releases it. It
// is null while the page is closed or when no memory was left for the panel.
Bild* neuer_spieler_bild = nullptr;

// Builds a page without releasing the one before it, so callers that change pages run
// Leave_Optionen_Seite first. OPT_HAUPTMENU and unknown numbers build nothing and leave
// Optionen_Seite as it was.
void Tab_Aufbauen(int tab, Bild* arbeit, FButton* leiste)
{
    switch (tab) {
    case OPT_BEENDEN:  // the quit question stands over the save page
    case OPT_SAVELOAD: Show_Optionen_SaveLoad(arbeit, leiste); break;
    case OPT_3D: Show_Optionen_3D(arbeit, leiste); break;
    case OPT_EINSTELLUNGEN: Show_Optionen_Einstellungen(arbeit, leiste); break;
    case OPT_EDITOR: Init_Editor(arbeit, leiste); break;
    case OPT_AUTOMATIK: Show_Optionen_Automatik(arbeit, leiste); break;
    case OPT_NEUER_SPIELER: Show_Optionen_Neuer_Spieler(arbeit, leiste); break;
    case OPT_VEREINSWECHSEL: Show_Optionen_Vereinswechsel(arbeit, leiste); break;
    default: break;
    }
    // The save page's set-up has just made itself the current tab. This puts the quit tab back,
    // otherwise the loop would run the save page and the quit question would not appear.
    if (tab == OPT_BEENDEN) {
        Optionen_Seite = OPT_BEENDEN;
        Select_Seite(leiste, OPT_BEENDEN);
    }
}

}  // namespace

FButton Optionen_FButtons[FBUTTON_LEISTE];
int32_t Optionen_Seite = 1;
int32_t Beenden_Wunsch = 0;
int32_t Nur_Laden = 0;
int32_t Einstellungen_Offen = 0;

// The caller owns the returned picture and frees it with Free_Bild. Title and body are darkened in
// a single blend against a helper picture that is black except for its title rows.
Bild* Panel_Aufbau(const char* titel)
{
    const int tiefe = Ui_Farbtiefe();
    Bild* panel = Alloc_Bild(OPTIONEN_PANEL_BR, OPTIONEN_PANEL_HO, tiefe);
    Bild* dunkel = Alloc_Bild(OPTIONEN_PANEL_BR, OPTIONEN_PANEL_HO, tiefe);
    // One of the two may have been allocated, so both go to Free_Bild; its result for the panel
    // serves as the null return.
    if (!panel || !dunkel) {
        Free_Bild(dunkel);
        return Free_Bild(panel);
    }
    // Gives the panel a defined black ground in case there is no background picture to copy.
    Fill_Rect(panel, 0, 0, OPTIONEN_PANEL_BR, OPTIONEN_PANEL_HO, 0);
    if (Global_Rasen_Bild)
        Blit_Bild(Global_Rasen_Bild, OPTIONEN_PANEL_X, OPTIONEN_PANEL_Y, OPTIONEN_PANEL_BR, OPTIONEN_PANEL_HO, panel, 0, 0);
    Fill_Rect(dunkel, 0, 0, OPTIONEN_PANEL_BR, OPTIONEN_PANEL_HO, 0);
    Fill_Rect(dunkel, 0, 0, OPTIONEN_PANEL_BR, OPTIONEN_TITEL_HO, static_cast<uint16_t>(Farb_Tabelle[43]));
    Blend_Bild(panel, dunkel, panel, 0, 0, BLEND_MISCHEN, 11);
    Free_Bild(dunkel);
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    if (titel) Draw_Text_Tags(panel, titel, 0, 4, TITELFARBE, nullptr);
    return panel;
}

// Blends copies of the area and writes the result back only when both helper pictures exist.
// Without memory the area keeps its brightness. Calling it twice on the same area darkens it
// twice.
void Panel_Abdunkeln(Bild* bild, int x, int y, int w, int h)
{
    Bild* teil = Alloc_Bild(w, h, Ui_Farbtiefe());
    Bild* schwarz = Alloc_Bild(w, h, Ui_Farbtiefe());
    if (teil && schwarz) {
        Blit_Bild(bild, x, y, w, h, teil, 0, 0);
        Fill_Rect(schwarz, 0, 0, w, h, 0);
        Blend_Bild(teil, schwarz, teil, 0, 0, BLEND_MISCHEN, 6);
        Blit_Bild(teil, 0, 0, w, h, bild, x, y);
    }
    Free_Bild(teil);
    Free_Bild(schwarz);
}

void Panel_Zeigen(Bild* panel, Bild* arbeit, int modus)
{
    if (!panel) return;
    SchowTabelle(panel, arbeit, modus, OPTIONEN_PANEL_X, OPTIONEN_PANEL_Y);
}

// The page is first put together in the work picture and then copied to the screen in one go. The
// selection must precede Draw_FButtons, which draws the bar from the buttons' state.
void Optionen_Seite_Vorbereiten(Bild* arbeit, FButton* leiste, int tab)
{
    Show_UhrPointer();
    if (arbeit && Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, arbeit, 0, 0);
    Select_Seite(leiste, tab);
    Optionen_Seite = tab;
    if (arbeit) {
        Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (tab == OPT_SAVELOAD) Draw_TextButtons(arbeit, SaveLoad_Knoepfe, 2);
        if (Helv11) Set_Font(arbeit, Helv11, 0, 1);
    }
    Draw_Statuszeile();
    if (arbeit && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
}

void Optionen_Seite_Fertig() { Show_StdPointer(); }

void Show_Optionen_SaveLoad(Bild* arbeit, FButton* leiste)
{
    Optionen_Seite_Vorbereiten(arbeit, leiste, OPT_SAVELOAD);
    Get_Tabelle_SaveLoad(arbeit, Global_Rasen_Bild);
    Optionen_Seite_Fertig();
}

void Show_Optionen_Automatik(Bild* arbeit, FButton* leiste)
{
    Load_Automatik();
    Optionen_Seite_Vorbereiten(arbeit, leiste, OPT_AUTOMATIK);
    Get_Tabelle_Automatik(arbeit, Global_Rasen_Bild);
    Optionen_Seite_Fertig();
}

void Show_Optionen_Neuer_Spieler(Bild* arbeit, FButton* leiste)
{
    Optionen_Seite_Vorbereiten(arbeit, leiste, OPT_NEUER_SPIELER);
    Get_Tabelle_NeuerSpieler(arbeit, Global_Rasen_Bild);
    Optionen_Seite_Fertig();
}

void Show_Optionen_Vereinswechsel(Bild* arbeit, FButton* leiste)
{
    // The offers are set up before the page is composed. Choosing a club later redraws only the
    // table, without coming through here again.
    Init_Vereinswechsel(Angebots_Startwert);
    Optionen_Seite_Vorbereiten(arbeit, leiste, OPT_VEREINSWECHSEL);
    Get_Tabelle_VereinsWechsel(arbeit, Global_Rasen_Bild);
    Optionen_Seite_Fertig();
}

void Get_Tabelle_NeuerSpieler(Bild* arbeit, Bild*)
{
    Protokoll("Get_Tabelle_NeuerSpieler");
    // Releases a panel left from an earlier call, which the assignment below would otherwise leak.
    Free_Tabelle_NeuerSpieler();
    neuer_spieler_bild = Panel_Aufbau("@TZ0220NeuerSpieler");
    Panel_Zeigen(neuer_spieler_bild, arbeit, PANEL_BLENDEN);
}

void Free_Tabelle_NeuerSpieler() { neuer_spieler_bild = Free_Bild(neuer_spieler_bild); }

// Runs the release of every page, whichever tab is open, so each of these functions has to cope
// with its page not being open. The strips are restored on the screen only; the work picture is
// cleaned by the next page's set-up.
void Leave_Optionen_Seite()
{
    if (Global_Rasen_Bild && Screen_Da()) {
        Hide_Pointer();
        for (int x : STREIFEN_X)
            Blit_Bild(Global_Rasen_Bild, x, STREIFEN_Y, STREIFEN_BR, STREIFEN_HO, &Screen_Bild, x, STREIFEN_Y);
        Show_Pointer();
    }
    DeInit_Editor();
    Free_SaveLoad();
    DeInit_Einstellungen();
    Leave_3D_Optionen();
    Leave_Automatik();
    Free_Tabelle_NeuerSpieler();
    Stub_Leer_3D();
}

void Menu_Optionen(FButton* leiste, int16_t* gegner, uint8_t* art)
{
    Menu_Zustand_Satz& mz = Menu_Zustand;
    Bild* arbeit = Arbeits_Bild;
    if (mz.navigation >= 0) {
        // Only the last digit picks the tab: 15 opens tab 5, the delegation page. 8 ends the menu
        // before its loop starts, and 9 builds nothing and ends in the default case of the first
        // pass.
        Optionen_Seite = mz.navigation % 10;
        // Marks the jump as used. Left at 15, it would differ from page 5 at the end of the first
        // pass and close the menu again.
        mz.navigation = -1;
    }
    // Must come before the first page is built, since that may be the settings page, which sets
    // the flag.
    Einstellungen_Offen = 0;
    // before a game runs there is nobody to delegate for
    if (!Nur_Laden) Load_Automatik();
    // Overrides both the remembered tab and a jump.
    if (Nur_Laden) Optionen_Seite = OPT_SAVELOAD;
    bool ende = Optionen_Seite == OPT_HAUPTMENU;
    if (!ende) Tab_Aufbauen(Optionen_Seite, arbeit, leiste);
    Show_StdPointer();
    bool beenden = false;  // the two quit paths keep the wish
    // The page to return to when the quit question is answered with no. If the menu opens on the
    // quit tab itself, that is the save page already drawn beneath the question.
    int32_t vorher = Optionen_Seite == OPT_BEENDEN ? OPT_SAVELOAD : Optionen_Seite;
    // without a mouse nobody can choose anything here
    if (!Maus_Zustand.Treiber) ende = true;
    // Waits out the press that opened the menu, so that the first page does not take it as a click
    // of its own.
    if (!ende) Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // a right press leaves the menu, unless the page took it, and never in
    // the editor, whose pages take the right button for themselves; the
    // pages and the bar read their own presses
    Maus_Klicks rechts_klicks;
    rechts_klicks.Start();

    while (!ende) {
        // unattended the menu has no script of its own: it is left by its
        // bottom-right button, as the other submenus are
        if (Auto_Klick) Auto_Klick_Ziel(leiste[OPT_HAUPTMENU].X + 24, leiste[OPT_HAUPTMENU].Y + 24);
        const int b = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (b >= 0) {
            // Released before the new page is built. For the quit tab nothing is built in its
            // place: the old page's image stays on the screen behind the question, and a "no"
            // builds it afresh.
            Leave_Optionen_Seite();
            if (b == OPT_BEENDEN) {
                vorher = Optionen_Seite == OPT_BEENDEN ? vorher : Optionen_Seite;
                Optionen_Seite = OPT_BEENDEN;
            } else if (b == OPT_HAUPTMENU) {
                if (Einstellungen_Offen) Store_Einstellungen();
                break;
            } else {
                Tab_Aufbauen(b, arbeit, leiste);
            }
        }
        // Uses the tab just chosen, so a click on the quit icon brings up the question in the same
        // pass.
        switch (Optionen_Seite) {
        case OPT_BEENDEN:
            if (!Show_Anfrage(Manager_Aktuell, "Wollen Sie dieses unbeschreiblich tolle Programm wirklich schon beenden?",
                              0x0503)) {
                // "Nein" by a right press: the question's, not the menu's
                rechts_klicks.Start();
                Leave_Optionen_Seite();
                Tab_Aufbauen(vorher, arbeit, leiste);
                break;
            }
            // Set before the save page opens, because that page's result is judged by it further
            // down. With an unsaved game and "yes" to saving, the wish stays 1, and a completed
            // save then sets beenden.
            Beenden_Wunsch = 1;
            if (Spielstand_Gesichert ||
                !Show_Anfrage(4, "Das aktuelle Spiel ist noch nicht gespeichert.\rWollen Sie nun speichern?", 0x0200)) {
                beenden = true;
                ende = true;
                break;
            }
            // the save page: a save there ends the game, any other way out does not
            rechts_klicks.Start();
            Leave_Optionen_Seite();
            Tab_Aufbauen(OPT_SAVELOAD, arbeit, leiste);
            break;
        case OPT_SAVELOAD:
            // A true result closes the menu in any case. Whether the game ends too depends on the
            // wish: 1 after a confirmed quit, 0 when the page was opened in the ordinary way.
            if (Handle_SaveLoad_Seite(arbeit, gegner, art)) {
                beenden = Beenden_Wunsch != 0;
                ende = true;
            }
            break;
        case OPT_3D: Handle_Optionen_3D(); break;
        case OPT_EINSTELLUNGEN: Handle_Einstellungen(); break;
        case OPT_EDITOR: Handle_Editor(); break;
        case OPT_AUTOMATIK: Handle_Automatik_Seite(arbeit); break;
        case OPT_NEUER_SPIELER: {
            Anim_Slot_Stop(0);
            // Kept so that the turn goes on with the same manager, whoever the set-up makes
            // current meanwhile.
            const uint8_t aktiv = Manager_Aktuell;
            if (Manager_Anzahl >= MANAGER_MENSCHEN) {
                Show_Hinweis("Sie spielen schon mit vier Spielern");
            } else {
                // the new manager's set-up takes no time off the turn
                const int32_t uhr = mz.uhr_an;
                mz.uhr_an = 0;
                Call_Laden_Neustart(0, 1);
                mz.uhr_an = uhr;
            }
            Manager_Aktuell = aktiv;
            Anim_Slot_Start(0);
            // This tab acts without waiting for a click. If it stayed remembered, reopening the
            // menu would start another manager's set-up at once.
            Optionen_Seite = OPT_SAVELOAD;
            ende = true;
            break;
        }
        case OPT_VEREINSWECHSEL:
            if (Hit_Wechsel_Button() == 1) {
                Maus_Loslassen_Warten(Maus_Druck_Nummer());
                Change_Verein(gegner, art);
                Load_Menu_Wappen();
                ende = true;
            } else if (const int c = Hit_Interessierte_Vereine(); c >= 0) {
                // The choice is stored first, then the table is composed again so that it can show
                // it.
                Angebot_Gewaehlt = c;
                Maus_Loslassen_Warten(Maus_Druck_Nummer());
                Get_Tabelle_VereinsWechsel(arbeit, Global_Rasen_Bild);
            } else {
                Handle_Vereinswechsel_Ansicht();
            }
            break;
        default: ende = true; break;
        }
        if (ende) break;
        // the right press back, once the page had its go at it; the editor's
        // right presses are its own: none is left over for later
        if (Optionen_Seite == OPT_EDITOR)
            rechts_klicks.Start();
        else if (rechts_klicks.Zurueck())
            break;
        // The function keys are read only when no warning lamp was hit, so one pass does not serve
        // both.
        if (Handle_Warnlampen() < 0) Handle_FTasten(FTasten, 0, leiste);
        // Here the whole number is compared. On page 3, a jump to 3 is dropped, while 5 or 13
        // closes the menu and stays set for whoever acts on it next.
        if (mz.navigation >= 0) {
            // a jump to the page already open stays here
            if (mz.navigation == Optionen_Seite) mz.navigation = -1;
            else break;
        }
        // Drawn into the background as well, because page set-ups copy that picture over the work
        // picture and would bring back an old time.
        Draw_Uhr(arbeit);
        Draw_Uhr(Global_Rasen_Bild);
        if (mz.uhr_abgelaufen) break;
    }

    // Covers the case where quitting was confirmed but the menu was then left from the save page
    // without saving.
    if (!beenden) Beenden_Wunsch = 0;
    // The flag survives a change of tab, so settings are written back even if another page was
    // open last.
    if (Einstellungen_Offen) Store_Einstellungen();
    Leave_Optionen_Seite();
}

void Menu_Optionen_Reset()
{
    // Fills the working bar from the constant table and makes tab 1, the save page, the start tab.
    Untermenu_Leiste_Reset(Optionen_FButtons, LEISTE, &Optionen_Seite, 1);
    Beenden_Wunsch = 0;
    Nur_Laden = 0;
    Einstellungen_Offen = 0;
    Free_Tabelle_NeuerSpieler();
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Menu_Optionen_Reset(), 0);
}  // namespace
