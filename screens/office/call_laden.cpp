/*
 * Opens the game's loading page, or the set-up of new managers, from within a running game and
 * reports the outcome. Both jumps can copy the work picture and the screen first and put them back
 * afterwards. Call_Laden runs the options menu with its globals switched to loading and then
 * resets the mode, while Call_Laden_Neustart leaves the work to Init_Neue_Manager.
 */
#include "screens/office/call_laden.h"

#include <cstdio>

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "setup/menu_optionen.h"
#include "setup/saveload_seite.h"
#include "setup/spielstand.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/menu_zustand.h"
#include "world/manager.h"
#include "world/neues_spiel.h"

namespace {

bool Screen_Da() { return Grafik_An && Screen_Bild.Map && Screen_Bild.Map->Pixel; }

// The work picture and the screen, kept around a jump.
struct Schirm_Kopie {
    Bild* arbeit = nullptr;
    Bild* schirm = nullptr;
    void sichern()
    {
        if (Arbeits_Bild) {
            arbeit = Alloc_Bild(640, 480, Arbeits_Bild->Map->Tiefe);
            if (arbeit) Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, arbeit, 0, 0);
        }
        if (Screen_Da()) {
            schirm = Alloc_Bild(640, 480, Screen_Bild.Map->Tiefe);
            // The pointer is hidden so that it does not become part of the copy and reappear as a
            // stain.
            Hide_Pointer();
            if (schirm) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, schirm, 0, 0);
            Show_Pointer();
        }
    }
    // with `zeigen` 0 the copies are only dropped
    void zurueck(bool zeigen = true)
    {
        if (zeigen && arbeit && Arbeits_Bild) Blit_Bild(arbeit, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        if (zeigen && schirm && Screen_Da()) {
            Hide_Pointer();
            Blit_Bild(schirm, 0, 0, 640, 480, &Screen_Bild, 0, 0);
            Show_Pointer();
        }
        arbeit = Free_Bild(arbeit);
        schirm = Free_Bild(schirm);
    }
};

}  // namespace

int Call_Laden(int, int sichern)
{
    Protokoll("Call_Laden");
    if (!Arbeits_Bild || !Global_Rasen_Bild) return 0;
    Schirm_Kopie kopie;
    // Has to come before the backdrop is drawn over Arbeits_Bild below.
    if (sichern) kopie.sichern();
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
    Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    // the reduced bar: every slot in its place, only loading and "Weiter" live
    FButton leiste[FBUTTON_LEISTE];
    for (int i = 0; i < FBUTTON_LEISTE; i++)
        leiste[i] = FButton{"", FBUTTON_PLATZ[i][0], FBUTTON_PLATZ[i][1], 0, 0, 0};
    leiste[OPT_SAVELOAD].Text = "Laden@Sichern";
    leiste[OPT_SAVELOAD].Aktiv = 1;
    leiste[OPT_HAUPTMENU].Text = "Weiter";
    leiste[OPT_HAUPTMENU].Aktiv = 1;
    const int32_t seite = Optionen_Seite;
    Optionen_Seite = OPT_SAVELOAD;
    Nur_Laden = 1;
    // Cleared first, so that a value other than 0 after the menu means a game was loaded.
    Spielstand_Gesichert = 0;
    SaveLoad_Knoepfe[SAVELOAD_SPEICHERN].Gewaehlt = 0;
    SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt = 1;
    // Placeholders the menu's signature asks for; whatever it writes there is dropped.
    int16_t gegner[MANAGER_MENSCHEN] = {-1, -1, -1, -1};
    uint8_t art[MANAGER_MENSCHEN] = {};
    Menu_Zustand.modal = 1;
    Menu_Optionen(leiste, gegner, art);
    Menu_Zustand.modal = 0;
    Nur_Laden = 0;
    Optionen_Seite = seite;
    const int geladen = Spielstand_Gesichert;
    // a loaded game draws its own office
    kopie.zurueck(!geladen);
    return geladen;
}

int Call_Laden_Neustart(int, int sichern)
{
    Protokoll("Call_Laden");
    if (!Arbeits_Bild || !Global_Rasen_Bild) return 0;
    Schirm_Kopie kopie;
    if (sichern) kopie.sichern();
    const int geladen = Init_Neue_Manager(Manager_Anzahl);
    // Restores whatever the result, unlike Call_Laden, which drops the copies after a successful
    // load.
    if (sichern) kopie.zurueck();
    return geladen;
}
