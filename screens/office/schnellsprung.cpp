#include "screens/office/schnellsprung.h"

#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "screens/squad/menu_spieler.h"
#include "system/start.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"

void (*Call_LigaStaerkenTabelle_Beobachter)(int modus);

void Call_TOTO() {}

void Call_Suchen()
{
    FButton leiste[FBUTTON_LEISTE];
    for (int i = 0; i < FBUTTON_LEISTE; i++) {
        leiste[i] = Spieler_FButtons[i];
        leiste[i].Aktiv = leiste[i].Gewaehlt = 0;
    }
    leiste[1].Text = "Suchen";
    leiste[1].Aktiv = leiste[1].Gewaehlt = 1;
    leiste[8].Text = "Weiter";
    leiste[8].Aktiv = 1;
    const int32_t seite = Spieler_Seite, modal = Menu_Zustand.modal;
    Screen_Sichern("call.tmp");
    Spieler_Seite = 1;
    Menu_Zustand.modal = 1;
    Menu_Spieler(Arbeits_Bild, 0, leiste, 1);
    Spieler_Seite = seite;
    Menu_Zustand.modal = modal;
    Screen_Holen("call.tmp");
    if (Arbeits_Bild && Screen_Bild.Map && Screen_Bild.Map->Pixel)
        Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
}

void Call_LigaStaerkenTabelle(int, int, int modus)
{
    if (Call_LigaStaerkenTabelle_Beobachter) Call_LigaStaerkenTabelle_Beobachter(modus);
}
