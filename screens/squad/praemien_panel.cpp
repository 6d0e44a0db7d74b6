/*
 * Draws a bonus panel over the screen, keeps its numbers current and reports which count was
 * clicked. Draw_Praemien saves the screen beneath, builds a plate with the captions and leaves the
 * numbers to Refresh_Praemien, which lays them over a fresh copy of the plate. Hit_Praemien_Zeile
 * is meant to be polled while the panel stands; it repaints from the last numbers passed in
 * whenever the hover changes. The state in `p` ties these together, and Free_Praemien ends it by
 * putting the saved screen back.
 */
#include "screens/squad/praemien_panel.h"

#include <cstdio>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "screens/squad/angebot_seite.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "ui/bildschirm.h"

const char* const Praemien_Namen[PRAEMIEN_ZEILEN] = {"Tore",      "Punkte",     "Auflauf",    "Meister",
                                                      "Platz 2-5", "Platz 6-10", "Klassenerh."};

namespace {

// ZAHL_X, BETRAG_X and ZEILE_Y count from the panel's corner, FELD_X and FELD_Y from the screen's.
// Both have to name the same place: row 2 is written at 58 + 2 * 28 = 114 in the panel and hit at
// 138 + 56 = 194 on the screen.
constexpr int X = PRAEMIEN_PANEL_X, Y = PRAEMIEN_PANEL_Y, BR = PRAEMIEN_PANEL_BR, HO = PRAEMIEN_PANEL_HO;
constexpr int ZAHL_X = 100, BETRAG_X = 190, ZEILE_Y = 58, ZEILE_ABSTAND = 28;
constexpr int FELD_X = X + 100, FELD_Y = Y + 58, FELD_BR = 24, FELD_HO = 12;
constexpr uint16_t TEXT = 0xFFFF, DUNKEL = 0x0821, HELL = 0xD000;

struct Panel {
    Bild* unten = nullptr;  // the screen beneath the panel
    Bild* platte = nullptr; // the panel without its numbers
    int hover = -1;
    Maus_Klicks klicks;     // the rows' presses since the panel was drawn
};
Panel p;

// The text tag takes its column as four digits, hence the %04d directly before the number: a count
// of 15 becomes "@TL010015", which is column 100 and the text 15.
void Zahlen(Bild* b, const int32_t* anzahl, const uint32_t* betrag)
{
    if (!Helv08) return;
    Set_Font(b, Helv08, 0, 1);
    for (int i = 0; i < PRAEMIEN_ZEILEN; i++) {
        const int y = ZEILE_Y + ZEILE_ABSTAND * i;
        char t[40];
        std::snprintf(t, sizeof t, "@TL%04d%d", ZAHL_X, int(anzahl[i]));
        Draw_Text_Tags(b, t, 0, y, i == p.hover ? HELL : DUNKEL, nullptr);
        std::snprintf(t, sizeof t, "@TR%04d%u DM", BETRAG_X, unsigned(betrag[i]));
        Draw_Text_Tags(b, t, 0, y, DUNKEL, nullptr);
    }
}

// Copies of the numbers shown last, so that a hover change can repaint the panel without the
// caller.
int32_t letzte_anzahl[PRAEMIEN_ZEILEN];
uint32_t letzter_betrag[PRAEMIEN_ZEILEN];

}  // namespace

void Calc_Praemien_Anzeige(const uint8_t* boni, int32_t basis, int32_t* anzahl, uint32_t* betrag)
{
    for (int i = 0; i < PRAEMIEN_ZEILEN; i++) {
        // The amount is worked out from the stored count, not from the one shown: a byte of 4 in
        // row 3 shows 20, yet Calc_Praemie gets 4. A negative salary is taken as 0.
        const uint32_t n = boni[i] == 255 ? 0 : boni[i];
        anzahl[i] = int32_t(n * (i >= 3 ? 5 : 1));
        betrag[i] = Calc_Praemie(uint32_t(basis > 0 ? basis : 0), n, i);
    }
}

void Draw_Praemien(const int32_t* anzahl, const uint32_t* betrag)
{
    // A panel still standing has to go first, or its picture would be saved as the screen beneath
    // the new one.
    Free_Praemien();
    if (!Screen_Da()) return;
    p.unten = Alloc_Bild(BR, HO, Ui_Farbtiefe());
    p.platte = Alloc_Bild(BR, HO, Ui_Farbtiefe());
    if (!p.unten || !p.platte) {
        Free_Praemien();
        return;
    }
    // The pointer is hidden before the screen is read, so that it does not end up in the saved
    // picture.
    Hide_Pointer();
    Blit_Bild(&Screen_Bild, X, Y, BR, HO, p.unten, 0, 0);
    Blit_Bild(p.unten, 0, 0, BR, HO, p.platte, 0, 0);
    Bereich_Abdunkeln(p.platte, 0, 0, BR, HO, 100 - 14 * 100 / 16);
    if (Helv08) {
        Set_Font(p.platte, Helv08, 0, 1);
        Draw_Text_Tags(p.platte, "@TZ0109Spielerpr\x84mien", 0, 22, TEXT, nullptr);
        for (int i = 0; i < PRAEMIEN_ZEILEN; i++) {
            const int y = ZEILE_Y + ZEILE_ABSTAND * i;
            Fill_Rect(p.platte, 10, y - 3, BR - 20, 16, uint16_t(Farb_Tabelle[41]));
            Fill_Rect(p.platte, ZAHL_X - 4, y - 2, FELD_BR + 4, FELD_HO + 2, uint16_t(Farb_Tabelle[42]));
            char t[40];
            std::snprintf(t, sizeof t, "@TL0024%s", Praemien_Namen[i]);
            Draw_Text_Tags(p.platte, t, 0, y, DUNKEL, nullptr);
        }
    }
    Show_Pointer();
    p.hover = -1;
    p.klicks.Start();
    Refresh_Praemien(anzahl, betrag);
}

void Refresh_Praemien(const int32_t* anzahl, const uint32_t* betrag)
{
    // Kept even when no panel can be drawn. On a hover repaint source and target are the same
    // arrays, which changes nothing.
    for (int i = 0; i < PRAEMIEN_ZEILEN; i++) {
        letzte_anzahl[i] = anzahl[i];
        letzter_betrag[i] = betrag[i];
    }
    if (!p.platte || !Screen_Da()) return;
    Bild* b = Alloc_Bild(BR, HO, Ui_Farbtiefe());
    if (!b) return;
    // Starting from the plate without numbers wipes the old digits, and the finished picture
    // reaches the screen in one copy.
    Blit_Bild(p.platte, 0, 0, BR, HO, b, 0, 0);
    Zahlen(b, anzahl, betrag);
    Hide_Pointer();
    Blit_Bild(b, 0, 0, BR, HO, &Screen_Bild, X, Y);
    Show_Pointer();
    Free_Bild(b);
}

int Hit_Praemien_Zeile(bool* daneben)
{
    if (!p.platte) {
        // no panel stands: there is nothing to stay open for
        if (daneben) *daneben = true;
        return -1;
    }
    const auto zeile_bei = [](int px, int py) {
        int z = -1;
        for (int i = 0; i < PRAEMIEN_ZEILEN; i++)
            if (Punkt_In_Rect(px, py, FELD_X, FELD_Y + ZEILE_ABSTAND * i, FELD_BR, FELD_HO)) z = i;
        return z;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    int zeile = zeile_bei(mx, my);
    if (zeile != p.hover) {
        p.hover = zeile;
        Refresh_Praemien(letzte_anzahl, letzter_betrag);
    }
    // the row a press was made on, wherever the hand is now
    Maus_Klick k;
    // Presses are taken in the order made. One off the rows, or with another button, sets
    // `daneben` and the search goes on, so a row can be returned with `daneben` set as well. The
    // flag is not cleared here; the caller has to start it at false.
    while (p.klicks.Naechster(&k)) {
        zeile = k.Taste == 1 ? zeile_bei(k.X, k.Y) : -1;
        if (zeile < 0) {
            if (daneben) *daneben = true;
            continue;
        }
        // the press is the row's, spent for every other reader; a newer one
        // (a quick second click) is the player's next word
        Maus_Gehalten_Abwarten(1);
        Maus_Klick_Verbrauchen(k);
        return zeile;
    }
    return -1;
}

void Free_Praemien()
{
    if (p.unten && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(p.unten, 0, 0, BR, HO, &Screen_Bild, X, Y);
        Show_Pointer();
    }
    p.unten = Free_Bild(p.unten);
    p.platte = Free_Bild(p.platte);
    p.hover = -1;
}
