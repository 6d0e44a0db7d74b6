#include "ui/warnlampen.h"

#include <string>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "system/all_datei.h"
#include "system/fehler.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "ui/knopf_bilder.h"
#include "ui/menu_zustand.h"

int32_t Warnlampen_An[WARNLAMPEN];
uint8_t Warnlampen_Aktiv[WARNLAMPEN];
// shares, overdraft, advertising, training, line-up (three), tactics, contracts, licence
const int32_t WARNLAMPEN_ZIEL[WARNLAMPEN] = {23, 27, 16, 75, 77, 77, 77, 76, 32, 17};
Symbole_Satz Symbole;

namespace {

constexpr int STREIFEN_BR = WARNLAMPEN * WARNLAMPE_SEITE;
constexpr int PLATTE_LEUCHTEN = 9, PLATTE_HOVER = 37;

int Hover = -1;
// The lamps' clicks: one reader for the strip of every menu.
Maus_Klicks Lampen_Klicks;
Bild* Glanz_Streifen = nullptr;

struct Symbol_Art {
    Bild* Symbole_Satz::*bild;
    const char* datei;
    int x, y, w, h;
};
const Symbol_Art SYMBOLE[5] = {
    {&Symbole_Satz::lampen, "warnlamp.all", 0, 0, 320, 32}, {&Symbole_Satz::td, "buttons.all", 128, 48, 60, 12},
    {&Symbole_Satz::lr, "buttons.all", 252, 48, 84, 12},   {&Symbole_Satz::d_o, "buttons.all", 252, 60, 84, 12},
    {&Symbole_Satz::status, "spiestat.all", 0, 0, 32, 96},
};
constexpr int STATUS = 4;

void Streifen_Zurueck()
{
    if (Global_Rasen_Bild)
        Blit_Bild(Global_Rasen_Bild, WARNLAMPEN_X, 0, STREIFEN_BR, WARNLAMPE_SEITE, &Screen_Bild, WARNLAMPEN_X, 0);
}

// The lamp at (x, y) that can be clicked, or -1.
int Lampe_Bei(int x, int y)
{
    if (!Punkt_In_Rect(x, y, WARNLAMPEN_X, 0, STREIFEN_BR, WARNLAMPE_SEITE)) return -1;
    for (int i = 0; i < WARNLAMPEN; i++)
        if (Warnlampen_Aktiv[i] &&
            Punkt_In_Rect(x, y, WARNLAMPEN_X + WARNLAMPE_SEITE * i, 0, WARNLAMPE_SEITE - 1, WARNLAMPE_SEITE))
            return i;
    return -1;
}

// The hover plate is as wide as the strip: it is laid over the whole strip as
// the screen shows it, and lamp i's square of the result goes back.
void Hover_Zeigen(int i)
{
    Bild* streifen = Alloc_Bild(STREIFEN_BR, WARNLAMPE_SEITE, Knopf_Screen_Tiefe());
    if (!streifen) return;
    Blit_Bild(&Screen_Bild, WARNLAMPEN_X, 0, STREIFEN_BR, WARNLAMPE_SEITE, streifen, 0, 0);
    Alpha_Platte(PLATTE_HOVER, streifen, streifen);
    Blit_Bild(streifen, WARNLAMPE_SEITE * i, 0, WARNLAMPE_SEITE, WARNLAMPE_SEITE, &Screen_Bild,
              WARNLAMPEN_X + WARNLAMPE_SEITE * i, 0);
    Free_Bild(streifen);
}

}  // namespace

void Load_Symbole()
{
    for (int i = 0; i < 5; i++) {
        const Symbol_Art& a = SYMBOLE[i];
        if (Symbole.zaehler[i] == 0 && !(Symbole.*a.bild)) Symbole.*a.bild = Knopf_Stueck(a.datei, a.x, a.y, a.w, a.h);
        Symbole.zaehler[i]++;
    }
}

void Free_Symbole()
{
    for (int i = 0; i < 5; i++) {
        Symbole.zaehler[i]--;
        if (Symbole.zaehler[i] == 0) Symbole.*SYMBOLE[i].bild = Free_Bild(Symbole.*SYMBOLE[i].bild);
    }
    if (Symbole.zaehler[STATUS] > 10) Programm_Fehler(7301);
}

void Draw_Warnlampe_Leuchtend(Bild* bild, int n)
{
    if (!bild || n < 0 || n >= WARNLAMPEN) return;
    if (!Glanz_Streifen) {
        Glanz_Streifen = Alloc_Bild(bild->Map->Br, bild->Map->Ho, bild->Map->Tiefe);
        if (!Glanz_Streifen) return;
        Blit_Bild(bild, 0, 0, bild->Map->Br, bild->Map->Ho, Glanz_Streifen, 0, 0);
        Alpha_Platte(PLATTE_LEUCHTEN, Glanz_Streifen, Glanz_Streifen);
    }
    Blit_Bild(Glanz_Streifen, WARNLAMPE_SEITE * n, 0, WARNLAMPE_SEITE, WARNLAMPE_SEITE, bild, WARNLAMPE_SEITE * n, 0);
}

void Draw_Warnlampen(const int32_t* an)
{
    if (!Global_Rasen_Bild || !Arbeits_Bild) return;
    std::string pfad = Make_Path(Hintergrund_Name, DIR_GRAFIK);
    Bild* streifen = Load_All_Cut(pfad.c_str(), Paletten_Puffer, Knopf_Screen_Tiefe(), WARNLAMPEN_X, 0, STREIFEN_BR,
                                  WARNLAMPE_SEITE);
    if (!streifen) return;
    if (Symbole.lampen) Blit_Masked(Symbole.lampen, 0, 0, STREIFEN_BR, WARNLAMPE_SEITE, streifen, 0, 0, 0);
    for (int i = 0; an && i < WARNLAMPEN; i++)
        if (an[i]) Draw_Warnlampe_Leuchtend(streifen, i);
    for (Bild* ziel : {Arbeits_Bild, Global_Rasen_Bild})
        Blit_Bild(streifen, 0, 0, STREIFEN_BR, WARNLAMPE_SEITE, ziel, WARNLAMPEN_X, 0);
    Free_Bild(streifen);
    Glanz_Streifen = Free_Bild(Glanz_Streifen);
}

int Handle_Warnlampen()
{
    // the lamp a left press was made on, wherever the hand went since (a
    // later press waits for the next poll); the presses made while a quick
    // jump holds the lamps still are none of theirs
    int gedrueckt = -1;
    Maus_Klick k;
    while (gedrueckt < 0 && Lampen_Klicks.Naechster(&k))
        if (k.Taste == 1 && !Menu_Zustand.modal) gedrueckt = Lampe_Bei(k.X, k.Y);
    if (Menu_Zustand.modal) return -1;
    // the glow follows the hand
    int x = 0, y = 0;
    Maus_Hot_Spot(&x, &y);
    const int i = Lampe_Bei(x, y);
    if (i < 0) {
        if (Hover >= 0) Streifen_Zurueck();
        Hover = -1;
    } else if (i != Hover) {
        Streifen_Zurueck();
        Hover_Zeigen(i);
        Hover = i;
    }
    if (gedrueckt < 0) return -1;
    Menu_Zustand.navigation = WARNLAMPEN_ZIEL[gedrueckt];
    return gedrueckt;
}

void Warnlampen_Reset()
{
    for (int i = 0; i < WARNLAMPEN; i++) {
        Warnlampen_An[i] = 0;
        Warnlampen_Aktiv[i] = 0;
    }
    Symbole = Symbole_Satz{};
    Hover = -1;
    Lampen_Klicks = Maus_Klicks{};
    Glanz_Streifen = nullptr;
}
