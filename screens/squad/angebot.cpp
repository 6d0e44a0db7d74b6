/*
 * Sets up and tears down the offer screen, keeps the contract length in step with its slider and
 * runs the bonus panel. Init_Angebot loads the slider from Angebot_Vertragsjahre and hooks in the
 * callback, which writes each new choice back and repaints the texts that depend on it.
 * DeInit_Angebot releases the slider but leaves the chosen length alone. Drawing depends on an
 * open screen, while the slider state and the length are kept up without one.
 */
#include "screens/squad/angebot.h"

#include "business/angebot.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "screens/squad/info.h"
#include "screens/squad/praemien_panel.h"
#include "system/eingabe.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/requester.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"

#include <cstdio>
#include <string>

TextButton Angebot_Knoepfe[ANGEBOT_KNOEPFE] = {
    {"Abbruch", 182, 415, 1, 0, 0, 0},     {"Spielerinfo", 260, 415, 1, 0, 0, 0}, {"Teaminfo", 260, 439, 1, 0, 0, 0},
    {"Pr\x84mien", 338, 415, 1, 0, 0, 0},  {"Angebot", 416, 415, 1, 0, 0, 0},     {"Angebot", 460, 277, 1, 0, 0, 0},
    {"Angebot", 460, 351, 1, 0, 0, 0},
};
Regler Angebot_Dauer_Regler;
int32_t Angebot_Vertragsjahre = 2;

namespace {

constexpr int REGLER_X = 454, REGLER_Y = 200, REGLER_BR = 82, REGLER_HO = 20;
constexpr int ZEILE_X = 330, ZEILE_Y = 168;  // the offer line above the slider
constexpr int LAENGE_X = 425, LAENGE_Y = 206;
constexpr int TEXT_JAHR = 801;

bool Screen_Offen() { return Grafik_An && Screen_Bild.Map && Screen_Bild.Map->Pixel; }

// Slider value last handled, 0-based; -1 matches no valid value, so the next callback counts as a
// change.
int letzter_wert = -1;

}  // namespace

void Init_Angebot(Bild* arbeit)
{
    Show_UhrPointer();
    Angebot_Dauer_Regler = Regler{};
    Regler& r = Angebot_Dauer_Regler;
    r.X = REGLER_X;
    r.Y = REGLER_Y;
    r.Br = REGLER_BR;
    r.Ho = REGLER_HO;
    r.Knopf_Br = r.Knopf_Ho = 20;
    r.Frames_Je_Spalte = 19;
    r.Zeilen_Je_Schritt = 1;
    r.Frames = 38;
    r.Max_X = 4;
    r.Laenge_X = REGLER_BR;
    r.Laenge_Y = REGLER_HO;
    r.Groesse_X = 20;
    r.Wert_X = int16_t(Angebot_Vertragsjahre - 1);
    r.Rueckruf = Callback_Angebot_Vertragsdauer;
    // Primed with the starting value, so a callback that reports no movement repaints nothing.
    letzter_wert = Angebot_Vertragsjahre - 1;
    if (arbeit && Screen_Offen()) {
        // Only the first five, the bottom row; the two inside the panel lie above the strip copied
        // next.
        Draw_TextButtons(arbeit, Angebot_Knoepfe, 5);
        Blit_Bild(arbeit, 0, 400, 640, 80, &Screen_Bild, 0, 400);
        if (Helv11) {
            std::string name;
            Get_Vereinsname(name, Manager[Manager_Aktuell < MANAGER_SLOTS ? Manager_Aktuell : 0].Verein);
            Set_Font(&Screen_Bild, Helv11, 0, 1);
            Draw_Text(&Screen_Bild, name.c_str(), 520, 3, 0xFFFF);
        }
    }
    Show_StdPointer();
}

void DeInit_Angebot()
{
    Regler_Freigeben(&Angebot_Dauer_Regler);
    letzter_wert = -1;
    if (Arbeits_Bild && Screen_Offen()) {
        Bild* grund = Global_Rasen_Bild ? Global_Rasen_Bild : Arbeits_Bild;
        // Restored by way of Arbeits_Bild, so that picture and screen end up the same.
        Blit_Bild(grund, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    }
}

void Callback_Angebot_Vertragsdauer()
{
    const int v = Regler_Wert;
    if (v < 0 || v == letzter_wert) return;
    letzter_wert = v;
    // Stored before the drawing checks, so the choice counts even when nothing can be painted.
    // Slider value 2 gives 3 years.
    Angebot_Vertragsjahre = v + 1;
    if (!Screen_Offen() || !Arbeits_Bild || !Helv08) return;
    Hide_Pointer();
    // The texts go straight onto the screen, so the old ones must first be covered from
    // Arbeits_Bild.
    Blit_Bild(Arbeits_Bild, 323, ZEILE_Y - 2, 213, 30, &Screen_Bild, 323, ZEILE_Y - 2);
    Blit_Bild(Arbeits_Bild, LAENGE_X - 30, LAENGE_Y - 2, 60, 14, &Screen_Bild, LAENGE_X - 30, LAENGE_Y - 2);
    std::string text;
    Get_Zahl_Text(text, Angebot_Vertragsjahre, 0, Get_Text(TEXT_JAHR), "e", "");
    Set_Font(&Screen_Bild, Helv08, 0, 1);
    Draw_Text(&Screen_Bild, text.c_str(), LAENGE_X - Text_Width(Helv08, text.c_str()) / 2, LAENGE_Y, 0xFFE0);
    Draw_Angebot_Zeile(&Screen_Bild, Angebot_Vertragsjahre, 1, ZEILE_X, ZEILE_Y);
    Show_Pointer();
}

uint32_t Calc_Praemie(uint32_t basis, uint32_t anzahl, int zeile)
{
    const uint32_t f = zeile >= 3 ? 5 : 1;
    // Multiplied in 64 bits and divided last, so only the final result is rounded down: 10000 at
    // 20 gives 2000 in row 0 and 10000 in row 3.
    return uint32_t(uint64_t(basis) * anzahl * f / 100);
}

int Show_Praemien(const uint8_t* boni, int32_t gehalt)
{
    if (!boni || !Screen_Offen()) return -1;
    int32_t anzahl[PRAEMIEN_ZEILEN];
    uint32_t betrag[PRAEMIEN_ZEILEN];
    Calc_Praemien_Anzeige(boni, gehalt, anzahl, betrag);
    Draw_Praemien(anzahl, betrag);
    int zeile = -1;
    for (;;) {
        Eingabe_Abfragen();
        if (Host_Quit_Requested() || Auto_Klick) break;
        // Rows are tested before the plain button check, otherwise a click on a row would just
        // close the panel.
        zeile = Hit_Praemien_Zeile();
        if (zeile >= 0) break;
        if (Get_Maus_Buttons() != 0) {
            Maus_Loslassen_Warten();
            break;
        }
    }
    Free_Praemien();
    return zeile;
}

void Angebot_Seite_Reset()
{
    Regler_Freigeben(&Angebot_Dauer_Regler);
    Angebot_Dauer_Regler = Regler{};
    Angebot_Vertragsjahre = 2;
    letzter_wert = -1;
}
