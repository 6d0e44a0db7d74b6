/*
 * Scrolls the strip through an animation slot and records in Menu_Zustand.ticker_laeuft whether it
 * runs, so repeated starts and stops do nothing.
 */
#include "screens/office/ticker.h"

#include "gfx/bild.h"
#include "gfx/effekte.h"
#include "screens/office/desktop.h"
#include "ui/menu_zustand.h"

Bild* Ticker_Streifen = nullptr;

namespace {

constexpr int TICKER_SLOT = 1;
constexpr int FENSTER_X = 128, FENSTER_Y = TICKER_OBEN, FENSTER_BR = 424, FENSTER_HO = 12;
constexpr int SCHRITT = 2;

}  // namespace

void Start_Ticker()
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (m.ticker_laeuft || !Get_Widget(DESKTOP_TICKER).sichtbar) return;
    // A strip no wider than the window has nothing to scroll. One of 624 pixels takes (624 - 424)
    // / 2 = 100 steps.
    if (Ticker_Streifen && Ticker_Streifen->Map->Br > FENSTER_BR)
        Anim_Slot_Setzen(Ticker_Streifen, FENSTER_X, FENSTER_Y, FENSTER_BR, FENSTER_HO,
                         (Ticker_Streifen->Map->Br - FENSTER_BR) / SCHRITT, 1, SCHRITT, TICKER_SLOT);
    // marked running even without a strip: it stays silent until stopped and
    // started again
    m.ticker_laeuft = 1;
}

void Stop_Ticker()
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!m.ticker_laeuft) return;
    if (Ticker_Streifen) Anim_Slot_Loeschen(TICKER_SLOT);
    m.ticker_laeuft = 0;
}

void Free_Ticker()
{
    // The animation must let go of the strip before the picture is freed.
    Stop_Ticker();
    Ticker_Streifen = Free_Bild(Ticker_Streifen);
}
