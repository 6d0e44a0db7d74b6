#include "screens/office/untermenu.h"

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/statuszeile.h"
#include "screens/office/uhr.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "ui/ftasten.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "ui/warnlampen.h"

namespace {

constexpr int ZURUECK = 8;  // the bottom-right button leaves every submenu

bool skript_gesetzt = false;  // this pass's unattended click is chosen

void Seite_Zeigen(Bild* arbeit, FButton* leiste, int seite)
{
    Select_Seite(leiste, seite);
    Bild* hg = Global_Rasen_Bild;
    if (!arbeit || !hg) return;
    Blit_Bild(hg, 0, 0, hg->Map->Br, hg->Map->Ho, arbeit, 0, 0);
    Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
    Draw_Statuszeile();
    Draw_Uhr(arbeit);
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(arbeit, 0, 0, arbeit->Map->Br, arbeit->Map->Ho, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
}

}  // namespace

void Untermenu_Leiste_Reset(FButton* leiste, const FButton* start, int32_t* seite, int start_seite)
{
    for (int i = 0; i < FBUTTON_LEISTE; i++) leiste[i] = start[i];
    *seite = start_seite;
}

void Select_Seite(FButton* leiste, int seite)
{
    for (int i = 0; i < FBUTTON_LEISTE; i++) leiste[i].Gewaehlt = uint8_t(i == seite && i != ZURUECK);
}

void Run_Untermenu(Bild* arbeit, FButton* leiste, int32_t* seite, int nummer)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    // the presses made before the menu are spent (the press that opened it
    // among them); a right press made while the page builds leaves it
    const int gehalten = Maus_Vorher_Verbrauchen();
    Maus_Klicks rechts;
    rechts.Start();
    if (m.navigation >= 0) {
        *seite = m.navigation % 10;
        m.navigation = -1;
    }
    Seite_Zeigen(arbeit, leiste, *seite);
    Show_StdPointer();
    // without a mouse nobody can choose anything here
    if (!Maus_Zustand.Treiber) return;
    Maus_Gehalten_Abwarten(gehalten);
    for (;;) {
        if (m.uhr_abgelaufen) return;
        // unattended: the player leaves by the bottom-right button
        Untermenu_Auto_Klick(leiste, *seite, 0, -1, 1);
        if (Handle_Warnlampen() < 0) Handle_FTasten(FTasten, nummer, leiste);
        if (m.navigation >= 0) {
            // a jump to a page of this menu stays here; any other leaves it
            if (m.navigation / 10 != nummer) return;
            const int s = m.navigation % 10;
            m.navigation = -1;
            if (s != *seite && s != ZURUECK) {
                *seite = s;
                Seite_Zeigen(arbeit, leiste, s);
            }
        }
        const int b = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (b == ZURUECK) return;
        if (b >= 0 && b != *seite) {
            *seite = b;
            Seite_Zeigen(arbeit, leiste, b);
        }
        Draw_Uhr(arbeit);
        if (rechts.Zurueck()) return;
    }
}

bool Untermenu_Runde_Ende(Bild* arbeit, FButton* leiste, int nummer, int seite)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    // unattended: a submenu without a script of its own is left by its
    // bottom-right button (the ones with one have set their next click)
    if (Auto_Klick && !skript_gesetzt) Untermenu_Auto_Klick(leiste, seite, 0, -1, 1);
    skript_gesetzt = false;
    if (Handle_Warnlampen() < 0) Handle_FTasten(FTasten, nummer, leiste);
    if (m.navigation >= 0) {
        // a jump to the page shown stays here; any other leaves
        if (m.navigation != nummer * 10 + seite) return false;
        m.navigation = -1;
    }
    Draw_Uhr(arbeit);
    Draw_Uhr(Global_Rasen_Bild);
    return !m.uhr_abgelaufen;
}

void Untermenu_Auto_Klick(const FButton* leiste, int seite, int erste, int letzte, int schritt)
{
    if (!Auto_Klick) return;
    skript_gesetzt = true;
    int ziel = ZURUECK;
    for (int i = erste; schritt == 0 && i <= letzte && i < ZURUECK; i++)
        if (leiste[i].Aktiv && i != seite) {
            ziel = i;
            break;
        }
    Auto_Klick_Ziel(leiste[ziel].X + 24, leiste[ziel].Y + 24);
}
