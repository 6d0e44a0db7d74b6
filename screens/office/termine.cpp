/*
 * Runs a menu of three pages that share one button bar and the background picture in
 * Global_Rasen_Bild. Menu_Termine picks the start page from a pending navigation code or from
 * Termine_Seite, and a Show function then rebuilds the background, the bar and the page's own
 * content. The loop polls the bar, the page and the common end of a round, and frees the old page
 * before it shows another. seiten_art keeps the booking kind of the page shown and decides whether
 * a finished choice ends the menu.
 */
#include "screens/office/termine.h"

#include <cstdio>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/kalender_seite.h"
#include "screens/office/statuszeile.h"
#include "screens/office/uhr.h"
#include "screens/office/untermenu.h"
#include "screens/squad/trainingslager_seite.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/ftasten.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/warnlampen.h"
#include "world/buchung.h"

FButton Termine_FButtons[FBUTTON_LEISTE];
int32_t Termine_Seite = 7;

namespace {

constexpr int VERLEGEN = 5, LAGER = 6, KALENDER = 7, ZURUECK = 8;
constexpr int TERMINE = 6;  // the menu's number in the navigation code

// The position of an entry is its page number, so the order has to match the constants VERLEGEN to
// ZURUECK.
constexpr FButton TERMINE_LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},              {"", 41, 39, 0, 0, 0},                  {"", 16, 82, 0, 0, 0},
    {"", 0, 129, 0, 0, 0},             {"", 0, 303, 0, 0, 0},                  {"Verlegen", 16, 350, 1, 0, 0},
    {"Trai@nings@lager", 41, 393, 1, 0, 0}, {"Kalender", 73, 431, 1, 0, 0},  {"Haupt@Menu", 576, 416, 1, 0, 0},
};

// The booking kind the calendar page was set up with.
int seiten_art = 0;

// The page's background with clock, lamps and F-keys, copied to the work picture.
void Hintergrund(Bild* arbeit, const char* name)
{
    Bild* hg = Global_Rasen_Bild;
    if (!hg) return;
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", name);
    Load_All_Into(hg, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    // the office's crest turns over this page's own background
    Draw_Menu_Wappen_Hintergrund();
    // Clock and F-keys go onto the background before the copy, so the work picture receives them
    // too.
    Draw_Uhr(hg);
    Draw_FTasten(hg, FTasten);
    if (arbeit) Blit_Bild(hg, 0, 0, hg->Map->Br, hg->Map->Ho, arbeit, 0, 0);
    Draw_Warnlampen(Warnlampen_An);
}

void Leiste_Zeigen(Bild* arbeit, FButton* leiste, int seite)
{
    // The page is remembered and its button selected even without a work picture, because the menu
    // loop goes by Termine_Seite.
    Termine_Seite = seite;
    Select_Seite(leiste, seite);
    if (!arbeit) return;
    Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
    if (Helv11) Set_Font(arbeit, Helv11, 0x11, 2);
    Draw_Statuszeile();
}

void Arbeit_Zeigen(Bild* arbeit)
{
    if (!arbeit || !Screen_Da()) return;
    Wait_Retrace(1);
    Hide_Pointer();
    Blit_Bild(arbeit, 0, 0, arbeit->Map->Br, arbeit->Map->Ho, &Screen_Bild, 0, 0);
    Show_Pointer();
}

// The page the code or the remembered page names.
void Seite_Oeffnen(Bild* arbeit, FButton* leiste, int seite, int art, int a, int b)
{
    // Page 7 alone gets the caller's booking kind and clubs. The empty slots fall to the move
    // page: code 63 gives page 3 and opens page 5.
    if (seite == LAGER)
        Show_Termine_Trainingslager(arbeit, leiste);
    else if (seite == KALENDER)
        Show_Termine_Kalender(arbeit, leiste, art, a, b);
    else if (seite < LAGER)
        Show_Termine_Kalender(arbeit, leiste, BUCHUNG_VERLEGEN, 0, 0);
}

// The choice the caller of the page waits for is made.
bool Wahl_Fertig()
{
    // A friendly needs its day, a camp both ends of its range; -1 means not chosen yet. Any other
    // kind stays open until the user leaves.
    if (seiten_art == BUCHUNG_FREUNDSCHAFT) return Buchung_Tag != -1;
    if (seiten_art == BUCHUNG_LAGER) return Lager_Beginn != -1 && Lager_Ende != -1;
    return false;
}

}  // namespace

void Show_Termine_Kalender(Bild* arbeit, FButton* leiste, int art, int a, int b)
{
    Show_UhrPointer();
    Hintergrund(arbeit, "hgtermin.all");
    seiten_art = art;
    Leiste_Zeigen(arbeit, leiste, art == BUCHUNG_VERLEGEN ? VERLEGEN : KALENDER);
    Arbeit_Zeigen(arbeit);
    Effekt_Seitenflag = 1;
    // The mode is set first because the call that builds the calendar is given neither the kind
    // nor the clubs.
    Set_Buchung_Modus(art, a, b);
    Make_Buchung_Kalender(arbeit, Global_Rasen_Bild, 1);
    Effekt_Seitenflag = 0;
    Show_StdPointer();
}

void Show_Termine_Trainingslager(Bild* arbeit, FButton* leiste)
{
    Show_UhrPointer();
    Hintergrund(arbeit, Lager_Ausland ? "traini1.all" : "traini0.all");
    // -1 matches no booking kind, so Wahl_Fertig cannot report a choice left over from an earlier
    // calendar page.
    seiten_art = -1;
    Leiste_Zeigen(arbeit, leiste, LAGER);
    Draw_Trainingslager_Buttons(arbeit);
    Arbeit_Zeigen(arbeit);
    Effekt_Seitenflag = 1;
    Get_Tabelle_TrainingsLager(arbeit, Global_Rasen_Bild);
    Effekt_Seitenflag = 0;
    Show_StdPointer();
}

void Free_Termine_Seite()
{
    Free_Kalender();
    Free_Buchung();
    Free_Trainingslager_Seite();
}

void Menu_Termine(Bild* arbeit, int, FButton* leiste, int art, int a, int b)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    // the presses made before the menu are spent (the press that opened it
    // among them); a right press made while the page builds leaves it
    const int gehalten = Maus_Vorher_Verbrauchen();
    Maus_Klicks rechts;
    rechts.Start();
    if (m.navigation >= 0) {
        Termine_Seite = m.navigation % 10;
        // The code is used up here, otherwise the first Untermenu_Runde_Ende could take it for a
        // new jump and leave the menu.
        m.navigation = -1;
    }
    if (Termine_Seite == ZURUECK) return;
    Seite_Oeffnen(arbeit, leiste, Termine_Seite, art, a, b);
    // without a mouse nobody can choose anything here
    if (Maus_Zustand.Treiber) {
        Maus_Gehalten_Abwarten(gehalten);
        for (;;) {
            if (rechts.Zurueck()) break;
            const int knopf = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
            if (knopf == ZURUECK) break;
            if (knopf >= 0) {
                // A click on the button of the page already shown also rebuilds it. Button 7 opens
                // the plain view, so after it the menu no longer ends by itself on a choice.
                Free_Termine_Seite();
                if (knopf == LAGER)
                    Show_Termine_Trainingslager(arbeit, leiste);
                else
                    Show_Termine_Kalender(arbeit, leiste, knopf == KALENDER ? BUCHUNG_ANSICHT : BUCHUNG_VERLEGEN, 0, 0);
            }
            // Read after the bar was handled, so a page just opened gets its first poll in the
            // same round.
            const int seite = Termine_Seite;
            if (seite == LAGER) {
                // A true result rebuilds the whole page, since its background picture depends on
                // Lager_Ausland.
                if (Handle_Trainingslager_Seite(arbeit)) {
                    Free_Termine_Seite();
                    Show_Termine_Trainingslager(arbeit, leiste);
                }
            } else if (seite == VERLEGEN || seite == KALENDER) {
                Handle_Buchung_Klick(arbeit, Global_Rasen_Bild);
            }
            // A jump to another page of this menu leaves it as well: on page 7 the code 65 differs
            // from 6 * 10 + 7, so it stays pending for the caller.
            if (!Untermenu_Runde_Ende(arbeit, leiste, TERMINE, Termine_Seite)) break;
            if ((seite == VERLEGEN || seite == KALENDER) && Wahl_Fertig()) {
                char zeile[48];
                // Three numbers of up to 11 characters, the prefix, two spaces and the end mark
                // need 38 bytes at most, so 48 are enough.
                std::snprintf(zeile, sizeof zeile, "R:%d %d %d", seiten_art, static_cast<int>(Lager_Beginn),
                              static_cast<int>(Lager_Ende));
                Debug_Zeile(zeile, 1, 0);
                break;
            }
        }
    }
    // Each way out of the loop ends here, and so does a run without a mouse.
    Free_Termine_Seite();
}

void Menu_Termine_Leiste_Reset()
{
    Untermenu_Leiste_Reset(Termine_FButtons, TERMINE_LEISTE, &Termine_Seite, 7);
    Lager_Ausland = 0;
    seiten_art = 0;
}

namespace {
// the bar holds its start state from program load on
const int termine_bereit = (Menu_Termine_Leiste_Reset(), 0);
}  // namespace
