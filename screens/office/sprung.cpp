/*
 * Runs the line-up page in the middle of a match and hands the match back afterwards.
 * Call_Aufstellung copies the screen, the work picture and the background in memory, lends three
 * global settings to Menu_Setup for its nested loop, then restores the settings and blits the
 * copies back. Kopie and Zurueck work as a pair: what the one allocates, the other releases.
 */
#include "screens/office/sprung.h"

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/squad/menu_setup.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/paletten_puffer.h"

void (*Call_Aufstellung_Beobachter)(int) = nullptr;

namespace {

// A copy of a picture, or null.
Bild* Kopie(Bild* b)
{
    // A missing picture or a failed allocation gives null; Zurueck then leaves its target as it
    // stands.
    if (!b || !b->Map) return nullptr;
    Bild* k = Alloc_Bild(b->Map->Br, b->Map->Ho, b->Map->Tiefe);
    if (k) Blit_Bild(b, 0, 0, b->Map->Br, b->Map->Ho, k, 0, 0);
    return k;
}

void Zurueck(Bild* kopie, Bild* ziel)
{
    if (kopie && ziel) Blit_Bild(kopie, 0, 0, kopie->Map->Br, kopie->Map->Ho, ziel, 0, 0);
    Free_Bild(kopie);
}

}  // namespace

void Call_Aufstellung(int sichern)
{
    Protokoll("Call_Aufstellung");
    if (Call_Aufstellung_Beobachter) Call_Aufstellung_Beobachter(sichern);
    // the line-up page needs a screen and the menu pictures, and someone at
    // the mouse: an unattended run plays on
    if (Auto_Klick || !Grafik_An || !Screen_Bild.Map || !Screen_Bild.Map->Pixel || !Arbeits_Bild || !Global_Rasen_Bild) return;

    // the match's screen, work picture and background come back afterwards
    Bild* schirm = Kopie(&Screen_Bild);
    Bild* arbeit = Kopie(Arbeits_Bild);
    Bild* rasen = Kopie(Global_Rasen_Bild);
    // The page's backdrop overwrites the shared background picture itself, so the copy above has
    // to come first. If the file does not load, the old background stays.
    if (Bild* hg = Load_All(Make_Path("hgsetup.all", DIR_GRAFIK), Paletten_Puffer, Global_Rasen_Bild->Map->Tiefe, 1)) {
        Blit_Bild(hg, 0, 0, hg->Map->Br, hg->Map->Ho, Global_Rasen_Bild, 0, 0);
        Free_Bild(hg);
    }
    FButton leiste[FBUTTON_LEISTE] = {};
    for (int i = 0; i < FBUTTON_LEISTE; i++) {
        leiste[i].X = Setup_FButtons[i].X;
        leiste[i].Y = Setup_FButtons[i].Y;
    }
    leiste[7].Text = "Aufstel@lung";
    leiste[7].Aktiv = leiste[7].Gewaehlt = 1;
    leiste[8].Text = "Weiter";
    leiste[8].Aktiv = 1;

    // The previous values are put back, not fixed defaults: a caller that was already modal stays
    // modal.
    const int32_t seite = Setup_Seite;
    const int32_t modal = Menu_Zustand.modal;
    const int32_t im_spiel = Aufstellung_Im_Spiel;
    Setup_Seite = 7;
    Aufstellung_Im_Spiel = 1;
    Menu_Zustand.modal = 1;
    Menu_Setup(Arbeits_Bild, 0, leiste, 1);
    Menu_Zustand.modal = modal;
    Aufstellung_Im_Spiel = im_spiel;
    Setup_Seite = seite;

    Zurueck(rasen, Global_Rasen_Bild);
    Zurueck(arbeit, Arbeits_Bild);
    if (schirm) {
        Hide_Pointer();
        Zurueck(schirm, &Screen_Bild);
        Show_Pointer();
    }
}
