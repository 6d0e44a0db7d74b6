/*
 * Shows the match-day options as a grid over the top left corner of the screen and lets the player
 * change Optionen_Matrix by clicks. Each cell is one byte; the switch columns also carry a lock
 * bit in it. Set_Optionen_Raster derives the locks anew from the game mode, the difficulty and the
 * other switches, Draw_Optionen_Feld paints one cell, and Klick_Spieltag_Optionen turns a position
 * into a change. Menu_Spieltag_Optionen ties them together: it computes the locks, saves the
 * covered picture, handles clicks until the wait ends, puts the picture back and applies the
 * leaving rule.
 */
#include "presentation/spieltag_optionen.h"

#include <cstdio>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "presentation/anzeige_tafel.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "ui/requester.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"

namespace {

constexpr int ZEILEN = OPTIONEN_ZEILEN, SCHALTER = 7;
// Counts half steps: a stored 6 is shown as 3.
constexpr int SPALTE_PAUSE = 8;
// An unattended run's one click: the right half (one step down, none below
// 0) of the pause field in row 0, the minute's wait; the grid stays up a
// moment for it.
constexpr int AUTO_ZEILE = 0, AUTO_FELD_RECHTS = 17, AUTO_ZEIGEN_TICKS = 25;
constexpr int FELD_BR = 23, FELD_HO = 9;
// Upper limits of the number column for rows 0 to 9; later rows go up to 9.
constexpr int ZAHL_MAXIMUM[10] = {9, 4, 4, 9, 9, 9, 3, 9, 4, 5};
// Indoor tournaments cannot be switched in the middle of their season.
constexpr int HALLE_VON = 110, HALLE_BIS = 230;
constexpr int ERSTE_AUSLANDSLIGA = 5;

constexpr uint16_t GRUND = 0x10A4;       // the window's ground
constexpr uint16_t FELD_GRUND = 0x2128;  // an empty cell
constexpr uint16_t AN = 0x2E45;          // a switch on
constexpr uint16_t AUS = 0x52AA;         // a switch off
constexpr uint16_t SCHRAFFUR = 0x8410;
constexpr uint16_t WEISS = 0xFFFF;
constexpr uint16_t ZAHL_NULL = 0x8C71, ZAHL_WERT = 0xFFE0;

struct Zelle {
    int8_t zeile, spalte;
};

// A trigger whose value is exactly 1 makes its dependents unavailable.
struct Abhaengigkeit {
    Zelle ausloeser;
    bool alle_spalte_3;  // every row's column 3 as well
    Zelle folgen[12];
    int anzahl;
};
// Worked through in order, and a trigger locked by then no longer equals 1. With {1, 6} on, {5, 6}
// gets locked and its own rule stays idle, which does no harm as the first rule has locked the
// same cells.
const Abhaengigkeit REGELN[] = {
    {{1, 6}, true, {{2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}, 6},
    {{1, 4}, false, {{2, 4}, {6, 4}}, 2},
    {{16, 4}, false, {{16, 1}, {16, 2}, {16, 3}}, 3},
    {{17, 4}, false, {{17, 0}, {17, 1}, {17, 2}, {17, 3}, {18, 0}, {18, 1}, {18, 2}, {18, 3}, {19, 0}, {19, 1},
                      {19, 2}, {19, 3}}, 12},
    {{2, 5}, false, {{3, 5}}, 1},
    {{4, 4}, false, {{1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {10, 4}, {11, 4}, {12, 4}, {13, 4}}, 11},
    {{5, 6}, false, {{3, 6}, {4, 6}}, 2},
};

// Row first, without a range check. Draw_Optionen_Feld takes the column first, so mind the order
// when passing both on.
uint8_t& Feld(int zeile, int spalte) { return Optionen_Matrix[zeile][spalte]; }
// Adds the bit beside the value, so a switch keeps its setting while locked and has it again once
// released.
void Sperren(int zeile, int spalte) { Feld(zeile, spalte) |= RASTER_GESPERRT; }

// Rows 9-12 and 15 are the national team's competitions.
bool Nationale_Zeile(int zeile) { return (zeile >= 9 && zeile <= 12) || zeile == 15; }

void Zeichne_Text(Bild* b, const char* text, int x, int y, uint16_t farbe)
{
    if (!b || !Helv08) return;
    Set_Font(b, Helv08, 0, 1);
    Draw_Text(b, text, x, y, farbe);
}

// The page's fixed parts: title, header, column numbers and row letters.
void Zeichne_Seite(Bild* b)
{
    Fill_Rect(b, 0, 0, RASTER_FENSTER_BR, RASTER_FENSTER_HO, GRUND);
    Draw_Frame(b, 0, 0, RASTER_FENSTER_BR, RASTER_FENSTER_HO, WEISS);
    std::string titel = Get_Text(691);
    titel += " ";
    titel += Get_Text(692);
    Zeichne_Text(b, titel.c_str(), 8, 3, WEISS);
    std::string kopf = Get_Text(695);
    kopf += "V2.00";
    Zeichne_Text(b, kopf.c_str(), 8, RASTER_FENSTER_HO - 11, WEISS);
    char t[4];
    for (int c = 0; c < OPTIONEN_SPALTEN; c++) {
        std::snprintf(t, sizeof t, "%d", c + 1);
        Zeichne_Text(b, t, RASTER_X + RASTER_SCHRITT_X * c + 9, 13, WEISS);
    }
    for (int r = 0; r < ZEILEN; r++) {
        t[0] = static_cast<char>('A' + r);
        t[1] = 0;
        Zeichne_Text(b, t, RASTER_X - 12, RASTER_Y + RASTER_SCHRITT_Y * r, WEISS);
    }
    for (int r = 0; r < ZEILEN; r++)
        for (int c = 0; c < OPTIONEN_SPALTEN; c++) Draw_Optionen_Feld(b, c, r);
}

}  // namespace

int Get_Optionen_Maximum(int zeile)
{
    if (zeile < 0 || zeile >= ZEILEN) return 0;
    return zeile < 10 ? ZAHL_MAXIMUM[zeile] : 9;
}

// Clears the locks and builds them up from nothing, so a switch turned back frees its dependents
// without any undo step. The old bytes are kept to repaint just the cells that differ.
void Set_Optionen_Raster(Bild* fenster, int neu_zeichnen)
{
    uint8_t vorher[ZEILEN][SCHALTER];
    for (int r = 0; r < ZEILEN; r++)
        for (int c = 0; c < SCHALTER; c++) {
            vorher[r][c] = Feld(r, c);
            Feld(r, c) &= static_cast<uint8_t>(~RASTER_GESPERRT);
        }
    // This test and the next read cells as nonzero, and a locked cell is nonzero too. They must
    // therefore run before columns 3 and 6 receive locks, or a lock would pass for a switch that
    // is on.
    if (Feld(3, 6) && Feld(4, 6) && Feld(5, 6) && Feld(6, 6) && Feld(7, 6)) Sperren(2, 6);
    bool keine_tv = true;
    for (int r = 0; r < ZEILEN; r++) keine_tv = keine_tv && Feld(r, 3) != 0;
    if (keine_tv)
        for (int r = 2; r <= 7; r++) Sperren(r, 6);
    // the game level is the difficulty chosen at the start
    if (Schwierigkeit != 3) Sperren(1, 4);
    // Bit 0 of the mode frees columns 0 to 3 of the club rows, bit 1 those of rows 9 to 12. Row 15
    // is touched by neither.
    if (!(Spielmodus & 1)) {
        for (int r = 0; r < ZEILEN; r++)
            if (!Nationale_Zeile(r))
                for (int c = 0; c <= 3; c++) Sperren(r, c);
        Sperren(6, 6);
    }
    if (!(Spielmodus & 2))
        for (int r = 9; r <= 12; r++)
            for (int c = 0; c <= 3; c++) Sperren(r, c);
    if (Schwierigkeit < 3) {
        Sperren(1, 4);
        Sperren(16, 4);
        Sperren(17, 4);
        if (Schwierigkeit == 1) Sperren(15, 4);
    }
    for (const Abhaengigkeit& a : REGELN) {
        // Compares the whole byte, so a trigger that is locked itself does not fire, even if its
        // switch is on.
        if (Feld(a.ausloeser.zeile, a.ausloeser.spalte) != 1) continue;
        if (a.alle_spalte_3)
            for (int r = 0; r < ZEILEN; r++) Sperren(r, 3);
        for (int i = 0; i < a.anzahl; i++) Sperren(a.folgen[i].zeile, a.folgen[i].spalte);
    }
    // With no window the locks are still up to date; the menu uses this before its first drawing.
    if (!neu_zeichnen || !fenster) return;
    for (int r = 0; r < ZEILEN; r++)
        for (int c = 0; c < SCHALTER; c++)
            if (Feld(r, c) != vorher[r][c]) Draw_Optionen_Feld(fenster, c, r);
}

void Draw_Optionen_Feld(Bild* fenster, int spalte, int zeile)
{
    if (!fenster || spalte < 0 || spalte >= OPTIONEN_SPALTEN || zeile < 0 || zeile >= ZEILEN) return;
    const int x = RASTER_SCHRITT_X * spalte + RASTER_X, y = RASTER_SCHRITT_Y * zeile + RASTER_Y;
    const uint8_t wert = Feld(zeile, spalte);
    Fill_Rect(fenster, x, y, FELD_BR, FELD_HO, FELD_GRUND);
    if (spalte < SCHALTER) {
        // A fixed cell stays an empty field without a switch.
        if (wert == RASTER_FEST) return;
        // Bit 0 alone picks the colour, so a locked switch still shows its setting beneath the
        // hatching.
        Fill_Rect(fenster, x + 1, y + 1, FELD_BR - 2, FELD_HO - 2, (wert & 1) ? AN : AUS);
        if (wert & 1) Fill_Rect(fenster, x + 8, y + 3, 7, 3, WEISS);
        // Slanted lines three pixels apart. The start runs past the right edge by the cell's
        // height so that the lower right corner is covered too; pixels outside the cell are left
        // out.
        if (wert & 0xC0)
            for (int i = 0; i < FELD_BR + FELD_HO; i += 3)
                for (int j = 0; j < FELD_HO; j++)
                    if (i - j >= 0 && i - j < FELD_BR) Write_Pixel(fenster, x + i - j, y + j, SCHRAFFUR);
        return;
    }
    if (wert >= RASTER_OHNE_ZAHL) return;
    char text[8];
    std::snprintf(text, sizeof text, "%d", spalte == SPALTE_PAUSE ? wert / 2 : wert);
    Zeichne_Text(fenster, text, RASTER_SCHRITT_X * spalte + 74, RASTER_SCHRITT_Y * zeile + 24, wert ? ZAHL_WERT : ZAHL_NULL);
}

// Returns 1 if a value changed, 0 otherwise, which tells the caller whether to copy the window to
// the screen. In number columns the left 11 pixels of a cell raise the value and the rest lowers
// it: x 262, y 31 gives 195 / 24 = column 8 with remainder 3, row 0, so one step up.
int Klick_Spieltag_Optionen(Bild* fenster, int x, int y)
{
    if (x < 67 || x > 281 || y < 26 || y > 224 || (x > 257 && y > 214)) return 0;
    const int r = (y - 25) / 10, c = (x - 67) / 24;
    if (r < 0 || r >= ZEILEN || c < 0 || c >= OPTIONEN_SPALTEN) return 0;
    const bool links = (x - 67) % 24 < 11;
    uint8_t& wert = Feld(r, c);
    if (c < SCHALTER) {
        // Anything above 1 is locked or fixed and ignores the click.
        if (wert > 1) return 0;
        if (r == 16 && c == 4 && Kalender_Cursor >= HALLE_VON && Kalender_Cursor <= HALLE_BIS) {
            Show_Hinweis(Get_Text(696));
            return 0;
        }
        // Only switching off from 1 is barred here, once the league at this index has played a
        // round; switching on remains possible.
        if (r == 17 && c == 4 && wert && Liga_Status.Runden_Gespielt[ERSTE_AUSLANDSLIGA] > 0) {
            Show_Hinweis(Get_Text(697));
            return 0;
        }
        wert ^= 1;
        Set_Optionen_Raster(fenster, 1);
    } else if (c == SPALTE_PAUSE) {
        if (wert >= RASTER_OHNE_ZAHL) return 0;
        // Two stored units are one shown step. The limits keep the byte below 200 and stop it from
        // wrapping below 0.
        if (links && wert < 198)
            wert = static_cast<uint8_t>(wert + 2);
        else if (!links && wert > 1)
            wert = static_cast<uint8_t>(wert - 2);
        else
            return 0;
    } else {
        if (wert >= RASTER_OHNE_ZAHL) return 0;
        if (links && wert < Get_Optionen_Maximum(r))
            wert++;
        else if (!links && wert > 0)
            wert--;
        else
            return 0;
    }
    // Needed for switches as well: Set_Optionen_Raster takes its comparison copy after the toggle,
    // so it does not see the clicked cell as changed.
    Draw_Optionen_Feld(fenster, c, r);
    return 1;
}

// Applies what the grid leaves to other state: without tactic details, entry 3 of each human
// manager's formation choice goes back to 0.
void Leave_Spieltag_Optionen()
{
    // the substitution limit (row 8 of column 7) and the code number (rows 14-19)
    // are read from the grid by the match engine itself
    if (!Taktik_Details)
        for (int m = 0; m < FORMATION_MANAGER && m < MANAGER_MENSCHEN; m++) Formation_Wahl[m][3] = 0;
}

void Menu_Spieltag_Optionen()
{
    Push_PrgPos("Sp.Opt");
    // Locks must stand before the page is drawn, since the cells show them.
    Set_Optionen_Raster(nullptr, 0);
    const int tiefe = Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16;
    Bild* unter = Alloc_Bild(RASTER_FENSTER_BR, RASTER_FENSTER_HO, tiefe);
    Bild* fenster = Alloc_Bild(RASTER_FENSTER_BR, RASTER_FENSTER_HO, tiefe);
    // Without a screen or either picture the menu still takes clicks and changes the grid; it
    // merely draws nothing.
    const bool schirm = Screen_Bild.Map && unter && fenster;
    if (schirm) {
        Blit_Bild(&Screen_Bild, 0, 0, RASTER_FENSTER_BR, RASTER_FENSTER_HO, unter, 0, 0);
        Zeichne_Seite(fenster);
        Blit_Bild(fenster, 0, 0, RASTER_FENSTER_BR, RASTER_FENSTER_HO, &Screen_Bild, 0, 0);
    }
    if (schirm) Schirm_Gezeigt("Spieltag_Optionen");
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    int x = 0, y = 0;
    if (Auto_Klick) {
        // unattended the player clicks one thing, the pause of the minute
        // (one step shorter), and closes the grid: the auto-click would
        // never end it
        // (the pointer goes back where it was: the match's screens after it
        // click wherever it rests)
        const int vorher_x = Get_Maus_X(), vorher_y = Get_Maus_Y();
        x = RASTER_X + RASTER_SCHRITT_X * SPALTE_PAUSE + AUTO_FELD_RECHTS;
        y = RASTER_Y + RASTER_SCHRITT_Y * AUTO_ZEILE + RASTER_SCHRITT_Y / 2;
        Auto_Klick_Ziel(x, y);
        if (Klick_Spieltag_Optionen(fenster, x, y) && schirm)
            Blit_Bild(fenster, 0, 0, RASTER_FENSTER_BR, RASTER_FENSTER_HO, &Screen_Bild, 0, 0);
        Wait_Ticks(AUTO_ZEIGEN_TICKS);
        Auto_Klick_Ziel(vorher_x, vorher_y);
    }
    // each press one step of its field, two quick ones two: no wait for the
    // release between them, which would spend the second
    Maus_Klicks klicks;
    klicks.Start();
    // Skipped in an unattended run, where the single click above is all. Otherwise it goes on
    // until the wait returns something other than 1.
    while (!Auto_Klick && Warte_Maus_Klick(klicks, &x, &y) == 1) {
        if (Klick_Spieltag_Optionen(fenster, x, y) && schirm)
            Blit_Bild(fenster, 0, 0, RASTER_FENSTER_BR, RASTER_FENSTER_HO, &Screen_Bild, 0, 0);
    }
    Maus_Loslassen_Warten(klicks.Genommen());
    // Puts the covered corner back and must come before its picture is freed.
    if (schirm) Blit_Bild(unter, 0, 0, RASTER_FENSTER_BR, RASTER_FENSTER_HO, &Screen_Bild, 0, 0);
    Free_Bild(fenster);
    Free_Bild(unter);
    Leave_Spieltag_Optionen();
    Pop_PrgPos();
}
