/*
 * Runs the finance menu: a bar of icons picks one of six pages, and rounds without an icon click
 * go to the handler of the page shown. Show_Finanzen_Seite paints background, bar, buttons and
 * club name into the work picture, copies it to the screen and then lets the page draw its panel.
 * Leave_Finanzen_Seite has to run before another page is built and once at the end, as it releases
 * pictures the pages hold. Finanzen_Seite carries the page between drawing, event handling and the
 * next visit, while Menu_Zustand.navigation brings jump requests in and carries others out.
 */
#include "screens/club/menu_finanzen.h"

#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/club/aktien_seite.h"
#include "screens/club/festgeld_seite.h"
#include "screens/club/finanz_seite.h"
#include "screens/club/immobilien_seite.h"
#include "screens/club/kredit_seite.h"
#include "screens/club/sparbuch.h"
#include "screens/club/uebersicht.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/office/uhr.h"
#include "screens/office/untermenu.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/ftasten.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/warnlampen.h"
#include "world/lookup.h"
#include "world/manager.h"

namespace {

// The index is the page number used below: entry 2 is page 2, entry 8 the way out. One text is
// split after \x81 because a hex escape swallows every hex digit that follows; unsplit it would
// read 81be and not fit a char.
constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},          {"", 41, 39, 0, 0, 0},      {"Festgeld", 16, 82, 1, 0, 0},
    {"Aktien", 0, 129, 1, 0, 0},   {"Immo@bilien", 0, 303, 1, 0, 0}, {"Kredit", 16, 350, 1, 0, 0},
    {"Spar@buch", 41, 393, 1, 0, 0}, {"Finanz@\x81" "ber@sicht", 73, 431, 1, 0, 0}, {"Haupt@Menu", 576, 416, 1, 0, 0},
};
// Goes to the F-key handler; the loop expects the same number as the tens of a jump, so 25 means
// page 5 here.
constexpr int MENU_NUMMER = 2;
constexpr int HAUPT_MENU = 8;
constexpr int SEITE_FESTGELD = 2, SEITE_AKTIEN = 3, SEITE_IMMOBILIEN = 4, SEITE_KREDIT = 5, SEITE_SPARBUCH = 6,
              SEITE_UEBERSICHT = 7;

std::string Vereinsname()
{
    std::string name;
    if (Manager_Aktuell < MANAGER_SLOTS) Get_Vereinsname(name, Manager[Manager_Aktuell].Verein);
    return name;
}

}  // namespace

FButton Finanzen_FButtons[FBUTTON_LEISTE];
int32_t Finanzen_Seite = SEITE_KREDIT;

// Runs all the releases without asking which page is shown, so callers need no case of their own.
void Leave_Finanzen_Seite()
{
    Free_Aktien_Bild();
    Free_Festgeld_Bild();
    Free_Immobilien_Bild();
    Free_Kredit_Bilder();
    Free_Uebersicht_Bilder();
}

void Show_Finanzen_Seite(Bild* arbeit, FButton* leiste, int seite)
{
    // Tested before Finanzen_Seite is written, so a refused number leaves the earlier page in
    // force.
    if (seite < SEITE_FESTGELD || seite > SEITE_UEBERSICHT) return;
    Show_UhrPointer();
    Bild* hg = Global_Rasen_Bild;
    if (arbeit && hg) Blit_Bild(hg, 0, 0, 640, 480, arbeit, 0, 0);
    Select_Seite(leiste, seite);
    Finanzen_Seite = seite;
    if (arbeit) Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
    if (seite == SEITE_SPARBUCH) Draw_Sparbuch_Knoepfe(arbeit);
    if (seite == SEITE_AKTIEN) Draw_Aktien_Knoepfe(arbeit);
    if (seite == SEITE_FESTGELD) Draw_Festgeld_Knoepfe(arbeit);
    if (seite == SEITE_IMMOBILIEN) Draw_Immobilien_Knoepfe(arbeit);
    const std::string verein = Vereinsname();
    // every page, the shares and the property page too: their footers would
    // keep what the page shown before left there
    Copy_String("", verein.c_str());
    if (arbeit && Helv11) {
        Set_Font(arbeit, Helv11, 0, 1);
        Draw_Text(arbeit, verein.c_str(), 520, 3, 0xFFFF);
    }
    if (arbeit && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
    // the panels blend over the menu's background
    Effekt_Seitenflag = 1;
    switch (seite) {
    case SEITE_FESTGELD: Show_Finanzen_Festgeld(arbeit, hg); break;
    case SEITE_AKTIEN: Show_Finanzen_Aktien(arbeit, hg); break;
    case SEITE_IMMOBILIEN: Show_Finanzen_Immobilien(arbeit, hg); break;
    case SEITE_KREDIT: Show_Finanzen_Kredit(arbeit, hg); break;
    case SEITE_SPARBUCH: Show_Finanzen_Sparbuch(arbeit, hg); break;
    default: Show_Finanzen_Uebersicht(arbeit, hg); break;
    }
    // Holds for the panel call only; left at 1 it would reach later effects too.
    Effekt_Seitenflag = 0;
    Show_StdPointer();
}

void Menu_Finanzen(Bild* arbeit, int, FButton* leiste)
{
    Menu_Zustand_Satz& z = Menu_Zustand;
    // the right press that leaves the menu, from where it was made
    Maus_Klicks rechts;
    rechts.Start();
    Finanz_Arbeit = arbeit;
    Bild* hg = Global_Rasen_Bild;
    // The ones digit is the page: 26 opens page 6, 28 gives HAUPT_MENU and leaves with nothing
    // drawn. Without a request the page shown last opens again.
    if (z.navigation >= 0) Finanzen_Seite = z.navigation % 10;
    z.navigation = -1;
    bool verlassen = Finanzen_Seite == HAUPT_MENU;
    if (!verlassen) Show_Finanzen_Seite(arbeit, leiste, Finanzen_Seite);
    Show_StdPointer();
    // without a mouse nobody can choose anything here
    if (!Maus_Zustand.Treiber) verlassen = true;
    while (!verlassen) {
        if (rechts.Zurueck()) break;
        const int b = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (b >= 0) {
            // The old page is released before the new one is built. Overview and shares also get a
            // fresh start here, but not when the menu itself opens on them.
            Leave_Finanzen_Seite();
            if (b == SEITE_UEBERSICHT) Uebersicht_Seite_Start();
            if (b == SEITE_AKTIEN) Aktien_Seite_Start();
            if (b >= SEITE_FESTGELD && b <= SEITE_UEBERSICHT) Show_Finanzen_Seite(arbeit, leiste, b);
            if (b == HAUPT_MENU) verlassen = true;
        } else {
            switch (Finanzen_Seite) {
            case SEITE_FESTGELD: Handle_Finanzen_Festgeld(arbeit, hg); break;
            case SEITE_AKTIEN: Handle_Finanzen_Aktien(arbeit, hg); break;
            case SEITE_IMMOBILIEN: Handle_Finanzen_Immobilien(arbeit, hg); break;
            case SEITE_KREDIT: Handle_Finanzen_Kredit(arbeit, hg); break;
            case SEITE_SPARBUCH: Handle_Finanzen_Sparbuch(arbeit, hg); break;
            case SEITE_UEBERSICHT: Handle_Finanzen_Uebersicht(arbeit, hg); break;
            default: break;
            }
        }
        // The test stops at the first hit, so the lamps are polled only if no F-key answered; the
        // last part catches a request set earlier in the round.
        if (Handle_FTasten(FTasten, MENU_NUMMER, leiste) >= 0 || Handle_Warnlampen() >= 0 || z.navigation >= 0) {
            // a jump to the page shown stays here
            if (z.navigation == 20 + Finanzen_Seite)
                z.navigation = -1;
            else if (z.navigation >= 0)
                verlassen = true;
        }
        Draw_Uhr(arbeit);
        // The background gets the clock too, because the next page is built from it.
        Draw_Uhr(hg);
        if (Menu_Verlassen()) verlassen = true;
    }
    Leave_Finanzen_Seite();
    Finanz_Arbeit = nullptr;
}

// Goes further than the start at program load, which restores only bar and page: here the pictures
// are released and the pages' own state is reset as well.
void Menu_Finanzen_Reset()
{
    Untermenu_Leiste_Reset(Finanzen_FButtons, LEISTE, &Finanzen_Seite, SEITE_KREDIT);
    Leave_Finanzen_Seite();
    Kredit_Seite_Reset();
    Uebersicht_Seite_Start();
    Aktien_Seite_Reset();
    Festgeld_Seite_Reset();
    Immobilien_Seite_Reset();
    Tabelle_Fusszeile_Reset();
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Untermenu_Leiste_Reset(Finanzen_FButtons, LEISTE, &Finanzen_Seite, SEITE_KREDIT), 0);
}  // namespace
