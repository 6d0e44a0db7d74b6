/*
 * Runs the start screen on which the player sets managers, seasons, level, difficulty and the club
 * or national game, or goes on to loading. The choices live in the caller's byte record, which the
 * screen changes in place. Each pass takes one mouse press, lets it act on the record and then
 * rebuilds the picture from the record in Global_Rasen_Bild before copying it to the screen. Only
 * the two buttons at the bottom end the loop. The pictures have to be loaded and captioned before
 * the first drawing and are released at the end.
 */
#include "setup/startmenu.h"

#include <cstdio>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "media/sound.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/requester.h"
#include "world/manager.h"

// Null means no preset. The record is only read here and never freed, and it must reach at least
// to index SM_VEREINE + MANAGER_MENSCHEN - 1.
const uint8_t* StartMenu_Vorgabe;

namespace {

constexpr int SHEET_HOEHE = 23;
constexpr int SHEET_STUFE = 8;  // the glow band laid over at half level
constexpr int ZIFFER_BR = 24, ZIFFER_HO = 40;
constexpr int KREIS = 150;  // the hot spots' circles: radius 75
constexpr int KREIS_STAPEL3 = 200;

struct Rechteck {
    int x, y, w, h;
};

// The card sheet "button1.all".
constexpr Rechteck MODUS_KARTE[3] = {{0, 0, 141, 139}, {142, 0, 141, 139}, {284, 0, 141, 139}};
constexpr Rechteck VEREIN_AN = {0, 330, 149, 148}, VEREIN_AUS = {149, 330, 149, 148};
constexpr Rechteck NATIONAL_AN = {313, 173, 146, 148}, NATIONAL_AUS = {459, 173, 146, 148};
constexpr Rechteck STAPEL1_KARTE = {426, 0, 141, 164};
constexpr Rechteck STAPEL2_KARTE = {0, 148, 172, 123};
constexpr Rechteck STAPEL3_KARTE = {172, 148, 141, 164};
// "button2.all"
constexpr Rechteck LADEN_NORMAL = {0, 0, 140, 143}, LADEN_GEDRUECKT = {140, 0, 140, 143};
constexpr Rechteck WEITER_NORMAL = {280, 0, 140, 143}, WEITER_GEDRUECKT = {420, 0, 140, 143};
// Screen coordinates, unlike the sheet pieces above. The same rectangle places the button and
// catches the press, so picture and hot spot move together.
constexpr Rechteck LADEN_FELD = {0, 330, 140, 143}, WEITER_FELD = {500, 330, 140, 143};

// Owns the loaded pictures but has no destructor: every way out after loading has to call
// freigeben().
struct Bilder {
    Bild* grund = nullptr;  // "menu1.all"; null in low-memory mode
    Bild* karten = nullptr;
    Bild* knoepfe = nullptr;
    Bild* ueber = nullptr;
    Bild* nummer[3] = {};
    Bild* font = nullptr;

    void freigeben()
    {
        // Goes through the addresses of the fields, so each one takes over what Free_Bild returns
        // and keeps no pointer to a released picture.
        for (Bild** b : {&grund, &karten, &knoepfe, &ueber, &nummer[0], &nummer[1], &nummer[2], &font}) *b = Free_Bild(*b);
    }
};

// Draws into the off-screen picture only; nothing is seen until zeigen() copies it.
void Stueck(Bild* quelle, const Rechteck& r, int x, int y)
{
    Blit_Masked(quelle, r.x, r.y, r.w, r.h, Global_Rasen_Bild, x, y, 0);
}

// Holds no copy of the choices: s points into the caller's record, so each change is in force at
// once, for the drawing as well as for later tests in the same press.
struct Menu {
    uint8_t* s;
    Bilder b;
    int min_manager = 0;
    bool laden_sichtbar = false;

    bool gesperrt(int feld) const { return s[feld] != 0; }
    // Both switches can be on together, so the national switch alone does not tell; the club
    // switch must be off too.
    bool nur_national() const { return s[SM_NATIONALMODUS] && !s[SM_VEREINSMODUS]; }

    void ziffer(int stapel, int glyph, int x, int y)
    {
        // The glyphs lie side by side, 24 pixels each: glyph 4 starts at x 96.
        Blit_Masked(b.nummer[stapel], ZIFFER_BR * glyph, 0, ZIFFER_BR, ZIFFER_HO, Global_Rasen_Bild, x, y, 0);
    }

    void stapel1()
    {
        // The stored number is one less than the managers meant. With 3, four cards are drawn, the
        // last at (113, 108), and the digit 4 goes on it at (157, 168).
        const int v = s[SM_MANAGER];
        for (int i = 0; i <= v; i++) Stueck(b.karten, STAPEL1_KARTE, 131 - 6 * i, 120 - 4 * i);
        ziffer(0, v + 1, 175 - 6 * v, 180 - 4 * v);
    }
    void stapel2()
    {
        const int v = s[SM_SAISONS];
        for (int i = 0; i <= v; i++) Stueck(b.karten, STAPEL2_KARTE, 232, 53 - 4 * i);
        // At the top value 9 this takes glyph 10, from x 240 of its strip, where the third stack
        // puts two digits together.
        ziffer(1, v + 1, 305, 90 - 4 * v);
    }
    void stapel3()
    {
        const int v = s[SM_STUFE];
        for (int i = 0; i <= v; i++) Stueck(b.karten, STAPEL3_KARTE, 363 + 6 * i, 118 - 4 * i);
        // the strip has one glyph a digit: level 10 is written as "1" and "0"
        if (v == 9) {
            ziffer(2, 1, 424 + 6 * v, 174 - 4 * v);
            ziffer(2, 0, 440 + 6 * v, 178 - 4 * v);
        } else {
            ziffer(2, v + 1, 435 + 6 * v, 178 - 4 * v);
        }
    }
    void schalter()
    {
        Stueck(b.karten, s[SM_VEREINSMODUS] ? VEREIN_AN : VEREIN_AUS, 170, 265);
        Stueck(b.karten, s[SM_NATIONALMODUS] ? NATIONAL_AN : NATIONAL_AUS, 321, 266);
    }
    // Difficulty 1, 2, 3 picks card 0, 1, 2. Adding 2 instead of subtracting 1 keeps the index
    // from going negative: a 0 in the record shows card 2.
    void modus_karte() { Stueck(b.karten, MODUS_KARTE[(s[SM_SCHWIERIGKEIT] + 2) % 3], 248, 176); }
    void laden(bool gedrueckt)
    {
        Protokoll("Blit Ladebutton");
        Stueck(b.knoepfe, gedrueckt ? LADEN_GEDRUECKT : LADEN_NORMAL, LADEN_FELD.x, LADEN_FELD.y);
        Draw_Sheet_Label(b.font, Global_Rasen_Bild, "Laden", 30, 390, 80, uint16_t(Farb_Tabelle[FARBE_START_SCHRITT]));
    }
    void weiter(bool gedrueckt)
    {
        Stueck(b.knoepfe, gedrueckt ? WEITER_GEDRUECKT : WEITER_NORMAL, WEITER_FELD.x, WEITER_FELD.y);
        Draw_Sheet_Label(b.font, Global_Rasen_Bild, "Weiter", 540, 390, 80, uint16_t(Farb_Tabelle[FARBE_START_SCHRITT]));
    }
    void zeigen() { Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0); }

    void neu_zeichnen()
    {
        // In low-memory mode the background is not kept, so each redraw loads it from the file
        // straight into the off-screen picture.
        if (b.grund) Blit_Bild(b.grund, 0, 0, 640, 480, Global_Rasen_Bild, 0, 0);
        else Load_All_Into(Global_Rasen_Bild, Make_Path("menu1.all", DIR_GRAFIK));
        // The order decides what lies on top. The mode card covers x 248 to 389 and the first
        // stack reaches x 272, so the stack has to come later to overlap it.
        modus_karte();
        schalter();
        stapel2();
        stapel3();
        if (laden_sichtbar) laden(false);
        weiter(false);
        stapel1();
        zeigen();
    }

    // A mode switch: off becomes on; on becomes off and the other mode on, so
    // one of the two games is always chosen.
    void schalten(int feld, int anderes)
    {
        if (s[feld]) {
            s[feld] = 0;
            s[anderes] = 1;
        } else {
            // Switching on leaves the other switch alone, so both may be on. From both on, a press
            // on one leaves just the other; a press on the one that is off brings both back.
            s[feld] = 1;
        }
        Startmenu_Klick();
    }

    // One press of the left button: every control hit acts. True when the
    // screen is left.
    bool links(int px, int py)
    {
        bool ende = false;
        if (laden_sichtbar && Punkt_In_Rect(px, py, LADEN_FELD.x, LADEN_FELD.y, LADEN_FELD.w, LADEN_FELD.h)) {
            laden(true);
            zeigen();
            Startmenu_Klick();
            s[SM_LADEN] = 1;
            ende = true;
        }
        if (Punkt_In_Rect(px, py, WEITER_FELD.x, WEITER_FELD.y, WEITER_FELD.w, WEITER_FELD.h)) {
            weiter(true);
            zeigen();
            Startmenu_Klick();
            ende = true;
        }
        // Leaves before the redraw, which would show the button unpressed again, and before the
        // press can change a choice.
        if (ende) return true;
        // The circles below are tested one after another and some overlap. The centres of the mode
        // card and the second stack are 136 apart, less than two radii, so a press at (316, 169)
        // changes both.
        if (Punkt_In_Circle(px, py, 232, 345, KREIS) && !gesperrt(SM_SPERRE_VEREIN)) {
            Protokoll("Deutschland");
            schalten(SM_VEREINSMODUS, SM_NATIONALMODUS);
        }
        if (Punkt_In_Circle(px, py, 400, 343, KREIS) && !gesperrt(SM_SPERRE_NATIONAL))
            schalten(SM_NATIONALMODUS, SM_VEREINSMODUS);
        if (Punkt_In_Circle(px, py, 316, 237, KREIS) && !gesperrt(SM_SPERRE_MODUS)) {
            Protokoll("Modus");
            s[SM_SCHWIERIGKEIT] = uint8_t(s[SM_SCHWIERIGKEIT] >= 3 ? 1 : s[SM_SCHWIERIGKEIT] + 1);
            Startmenu_Klick();
        }
        // the national coach alone is one manager: every press puts the
        // stack back to one
        const bool stapel1_treffer = Punkt_In_Circle(px, py, 186, 192, KREIS) != 0;
        if ((stapel1_treffer || nur_national()) && !gesperrt(SM_SPERRE_STAPEL1)) {
            Protokoll("Stapel 1");
            // The 4 forces the wrap below. The switches were handled first, so the press that
            // turns club into national coach alone also sets the stack to 0. Otherwise 3 goes on
            // to min_manager, not to 0, when managers are already playing.
            const int v = nur_national() ? 4 : s[SM_MANAGER] + 1;
            s[SM_MANAGER] = uint8_t(v > 3 ? (nur_national() ? 0 : min_manager) : v);
            // With the national coach alone this branch is entered wherever the press lands, so
            // the click sounds only for a real hit.
            if (stapel1_treffer) Startmenu_Klick();
        }
        if (Punkt_In_Circle(px, py, 317, 101, KREIS) && !gesperrt(SM_SPERRE_STAPEL2)) {
            Protokoll("Stapel 2");
            // Runs 0 to 9 and is shown as 1 to 10; 9 goes back to 0.
            s[SM_SAISONS] = uint8_t(s[SM_SAISONS] >= 9 ? 0 : s[SM_SAISONS] + 1);
            Startmenu_Klick();
        }
        if (Stapel3_Treffer(px, py) && !gesperrt(SM_SPERRE_STAPEL3)) {
            Protokoll("Stapel 3");
            s[SM_STUFE] = uint8_t(s[SM_STUFE] >= 9 ? 0 : s[SM_STUFE] + 1);
            Startmenu_Klick();
        }
        neu_zeichnen();
        return false;
    }

    void rechts(int px, int py)
    {
        Protokoll("Right mousebutton");
        Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Global_Rasen_Bild, 0, 0);
        if (Punkt_In_Circle(px, py, 316, 237, KREIS) && !gesperrt(SM_SPERRE_MODUS)) {
            s[SM_SCHWIERIGKEIT] = uint8_t(s[SM_SCHWIERIGKEIT] <= 1 ? 3 : s[SM_SCHWIERIGKEIT] - 1);
            Startmenu_Klick();
        }
        if (Punkt_In_Circle(px, py, 186, 192, KREIS) && !gesperrt(SM_SPERRE_STAPEL1)) {
            // below the smallest allowed number the stack starts again at the top
            const int v = s[SM_MANAGER] - 1;
            // v is an int, so 0 - 1 stays -1 and is caught by the comparison instead of turning
            // into 255. With min_manager 1, a stored 1 gives v = 0 and goes to 3.
            s[SM_MANAGER] = uint8_t(nur_national() ? 0 : v < min_manager ? 3 : v);
            Startmenu_Klick();
        }
        if (Punkt_In_Circle(px, py, 317, 101, KREIS) && !gesperrt(SM_SPERRE_STAPEL2)) {
            // The test for more than 9 also brings an out-of-range value back to 9.
            s[SM_SAISONS] = uint8_t(s[SM_SAISONS] == 0 || s[SM_SAISONS] > 9 ? 9 : s[SM_SAISONS] - 1);
            Startmenu_Klick();
        }
        if (Stapel3_Treffer(px, py) && !gesperrt(SM_SPERRE_STAPEL3)) {
            s[SM_STUFE] = uint8_t(s[SM_STUFE] == 0 || s[SM_STUFE] > 9 ? 9 : s[SM_STUFE] - 1);
            Startmenu_Klick();
        }
        neu_zeichnen();
    }

    bool Stapel3_Treffer(int px, int py) const
    {
        // The stack grows to the upper right, and a second circle follows at half the cards' step:
        // at v = 9 its centre is (474, 173). The fixed circle keeps the lowest card within reach.
        const int v = s[SM_STUFE];
        return Punkt_In_Circle(px, py, 447 + 3 * v, 191 - 2 * v, KREIS_STAPEL3) ||
               Punkt_In_Circle(px, py, 447, 191, KREIS_STAPEL3);
    }
};

}  // namespace

int Startmenu_Knopf(int* x, int* y)
{
    // Waits for the running press to end before the queue starts, so the press that opened the
    // screen cannot act on it. Blocks until the left (1) or right (2) button is pressed; x and y
    // may be null.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // the presses before are spent: the next one is the screen's
    Maus_Klicks klicks;
    klicks.Start();
    for (;;) {
        Eingabe_Abfragen();
        Maus_Klick k;
        while (klicks.Naechster(&k)) {
            if (k.Taste != 1 && k.Taste != 2) continue;
            // where the press was made, wherever the hand has gone since
            if (x) *x = k.X;
            if (y) *y = k.Y;
            return k.Taste;
        }
    }
}

void Startmenu_Klick()
{
    // Waiting for the release makes one press count as one step, however long the button is held.
    Play_Sample_File(Make_Path("fx08.wav", DIR_SOUND), 255, 0, -1, 100);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

Bild* Startmenu_Bild(const char* name)
{
    // The caller owns the picture; on this screen Bilder::freigeben() releases it.
    Bild* b = Load_All(Make_Path(name, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 1);
    Bild_Transparent(b);
    return b;
}

void Draw_Sheet_Label(Bild* sheet, Bild* ziel, const char* text, int x, int y, int w, uint16_t farbe)
{
    if (!sheet || !ziel || !text) return;
    Bild* streifen = Alloc_Bild(w, SHEET_HOEHE, ziel->Map->Tiefe);
    if (!streifen) return;
    // The text is drawn over a copy of the ground beneath it, so its glow blends with what is
    // there and nothing outside the strip is touched. Text 50 wide in a strip of 80 starts at 15;
    // text wider than the strip starts at 0.
    Blit_Bild(ziel, x, y, w, SHEET_HOEHE, streifen, 0, 0);
    const int breite = Text_Width_Sheet(sheet, text);
    Draw_Text_Sheet(sheet, -1, SHEET_HOEHE, SHEET_STUFE, farbe, 1, streifen, text, breite < w ? (w - breite) / 2 : 0, 0);
    Blit_Bild(streifen, 0, 0, w, SHEET_HOEHE, ziel, x, y);
    Free_Bild(streifen);
}

int StartMenu_Vorgabe_Nehmen(uint8_t* satz)
{
    if (!StartMenu_Vorgabe || !satz) return 0;
    // Only these two ranges are taken over. Other fields, such as the locks, keep the caller's
    // values, and the load wish is cleared.
    for (int i = SM_VEREINSMODUS; i <= SM_SCHWIERIGKEIT; i++) satz[i] = StartMenu_Vorgabe[i];
    for (int i = SM_VEREINE; i < SM_VEREINE + MANAGER_MENSCHEN; i++) satz[i] = StartMenu_Vorgabe[i];
    satz[SM_LADEN] = 0;
    return 1;
}

int StartMenu(uint8_t* satz)
{
    if (!Global_Rasen_Bild || !satz) return 0;
    // a scripted run of the whole program clicks wherever the pointer is and
    // has nobody to choose: it plays a one-season club game of one manager
    // (the managers already playing when one joins)
    if (Auto_Klick) {
        if (satz[SM_SPIELEN_SCHON] == 0) {
            satz[SM_VEREINSMODUS] = 1;
            satz[SM_NATIONALMODUS] = 0;
            satz[SM_MANAGER] = 0;
            satz[SM_SAISONS] = 0;
        }
        return 0;
    }
    // The return value is 0 on every path; the result is what stands in satz.
    Menu m{satz, {}};
    Bilder& b = m.b;
    if (!Start_Flags.LOWMEM) b.grund = Load_All(Make_Path("menu1.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 1);
    b.karten = Startmenu_Bild("button1.all");
    b.knoepfe = Load_All_Cut(Make_Path("button2.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 0, 0, 640, 320);
    Bild_Transparent(b.knoepfe);
    b.ueber = Startmenu_Bild("uebers.all");
    b.nummer[0] = Startmenu_Bild("nummer1.all");
    b.nummer[1] = Startmenu_Bild("nummer2.all");
    b.nummer[2] = Startmenu_Bild("nummer3.all");
    b.font = Load_All(Make_Path("font23.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 1);
    // Without low memory the loaded background itself is the proof. In low-memory mode it is null
    // on purpose, so the file's presence is tested instead, since every redraw will need it.
    const bool grund_da = Start_Flags.LOWMEM ? File_Exists(Make_Path("menu1.all", DIR_GRAFIK)) : b.grund != nullptr;
    if (!grund_da || !b.karten || !b.knoepfe || !b.ueber || !b.nummer[0] || !b.nummer[1] || !b.nummer[2] || !b.font) {
        b.freigeben();
        return 0;
    }
    Protokoll("StartMenu started!");
    // the captions of the three stacks and the word on the "Modus" cards
    Blit_Masked(b.ueber, 0, 0, 40, 60, b.karten, 462, 11, 0);
    Blit_Masked(b.ueber, 45, 0, 80, 60, b.karten, 46, 150, 0);
    Blit_Masked(b.ueber, 125, 0, 100, 60, b.karten, 202, 152, 0);
    if (Helv13) {
        Set_Font(b.karten, Helv13, 0, 2);
        for (int x : {50, 192, 334}) Draw_Text(b.karten, "Modus", x, 14, uint16_t(Farb_Tabelle[FARBE_START_SCHRITT]));
    }
    m.laden_sichtbar = satz[SM_SPIELEN_SCHON] == 0;
    // Turned into the stack's zero-based count: with 2 managers already playing the minimum is 1,
    // and the stack wraps to two cards. Loading is offered only when nobody plays yet.
    m.min_manager = satz[SM_SPIELEN_SCHON] > 0 ? satz[SM_SPIELEN_SCHON] - 1 : 0;
    char zeile[40];
    std::snprintf(zeile, sizeof zeile, "min_manager: %d", m.min_manager);
    Protokoll(zeile);
    Show_StdPointer();
    m.neu_zeichnen();
    for (;;) {
        int px = 0, py = 0;
        const int knopf = Startmenu_Knopf(&px, &py);
        // Only a left press can end the loop; the comma expression makes a right press always
        // yield false.
        if (knopf == 1 ? m.links(px, py) : (m.rechts(px, py), false)) break;
    }
    std::snprintf(zeile, sizeof zeile, "Deutsch: %d", satz[SM_VEREINSMODUS]);
    Protokoll(zeile);
    Show_UhrPointer();
    b.freigeben();
    return 0;
}
