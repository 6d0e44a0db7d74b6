#include "screens/office/termine.h"

#include "screens/office/untermenu.h"

#include <cstdio>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/kalender.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "world/buchung.h"

namespace {

constexpr int BR = 640, HO = 480;
constexpr int ESC = 27;

bool Seite_Fertig(int modus)
{
    if (modus == BUCHUNG_FREUNDSCHAFT) return Buchung_Tag != -1;
    if (modus == BUCHUNG_LAGER) return Lager_Beginn != -1 && Lager_Ende != -1;
    return false;
}

bool Seite_Verlassen()
{
    // every mouse poll of the pass may have read the key already
    const bool rechts = Get_Maus_Buttons() == 2;
    Taste_Lesen();
    const bool esc = Tasten_Puffer.Taste == ESC;
    Tasten_Puffer.Taste = Tasten_Puffer.Erweitert = -1;
    return rechts || esc;
}

}  // namespace

void Call_Kalender(int modus, int verein_a, int verein_b)
{
    Buchung_Tag = -1;
    if (!Screen_Bild.Map) return;
    const int tiefe = Screen_Bild.Map->Tiefe;
    // the page lies over the screen it was called from, which comes back after it
    Bild* seite = Alloc_Bild(BR, HO, tiefe);
    Bild* arbeit = Alloc_Bild(BR, HO, tiefe);
    if (seite && arbeit) {
        Blit_Bild(&Screen_Bild, 0, 0, BR, HO, seite, 0, 0);
        Blit_Bild(seite, 0, 0, BR, HO, arbeit, 0, 0);
        Set_Buchung_Modus(modus, verein_a, verein_b);
        Make_Buchung_Kalender(seite, arbeit, 1);
        Maus_Loslassen_Warten();
        Tasten_Leeren();
        for (;;) {
            Handle_Buchung_Klick(seite, arbeit);
            if (Seite_Fertig(modus)) {
                char zeile[48];
                std::snprintf(zeile, sizeof zeile, "R:%d %d %d", modus, static_cast<int>(Lager_Beginn),
                              static_cast<int>(Lager_Ende));
                Protokoll(zeile);
                break;
            }
            if (Seite_Verlassen()) break;
        }
        // the click that left the page belongs to no other screen
        Maus_Loslassen_Warten();
        Free_Buchung();
        Close_Kalender_Seite();
        Blit_Bild(seite, 0, 0, BR, HO, &Screen_Bild, 0, 0);
    }
    Free_Bild(seite);
    Free_Bild(arbeit);
}

namespace {

constexpr FButton TERMINE_LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},              {"", 41, 39, 0, 0, 0},                  {"", 16, 82, 0, 0, 0},
    {"", 0, 129, 0, 0, 0},             {"", 0, 303, 0, 0, 0},                  {"Verlegen", 16, 350, 1, 0, 0},
    {"Trai@nings@lager", 41, 393, 1, 0, 0}, {"Kalender", 73, 431, 1, 0, 0},  {"Haupt@Menu", 576, 416, 1, 0, 0},
};

}  // namespace

FButton Termine_FButtons[FBUTTON_LEISTE];
int32_t Termine_Seite = 7;

void Menu_Termine(Bild* arbeit, int, FButton* leiste, int, int, int)
{
    Run_Untermenu(arbeit, leiste, &Termine_Seite, 6);
}

void Menu_Termine_Leiste_Reset()
{
    Untermenu_Leiste_Reset(Termine_FButtons, TERMINE_LEISTE, &Termine_Seite, 7);
}

namespace {
// the bar holds its start state from program load on
const int termine_bereit = (Menu_Termine_Leiste_Reset(), 0);
}  // namespace
