/*
 * Shows the eight camps of one region as a text list and books the one that is clicked.
 * Get_Tabelle_TrainingsLager puts the list up, then Handle_Trainingslager_Seite is polled: it
 * redraws the list when another row comes under the pointer and passes a click to
 * Show_Tagesprogramm, which runs the calendar and stores the range. Trainingslager_Ausland picks
 * the region for the list and the booking alike; a return of 1 from the poll tells the caller to
 * set the page up again.
 */
#include "screens/squad/trainingslager.h"

#include <cstdio>
#include <vector>

#include "business/trainingslager.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/schnellsprung.h"
#include "system/eingabe.h"
#include "system/start.h"
#include "ui/panel_effekt.h"
#include "ui/textbutton.h"
#include "world/buchung.h"
#include "world/manager.h"

int32_t Trainingslager_Ausland = 0;

namespace {

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 360;
// Row i starts at panel y 82 + 22 * i, so on the screen the first row is at 142 and the last at
// 296. A row takes 18 of its 22 pixels; the 4 between two rows hit no camp.
constexpr int KOPF_Y = 60, ZEILE_Y = 82, ZEILE_ABSTAND = 22, ZEILE_HO = 18, LAGER = 8;

TextButton Region_Knoepfe[2] = {
    {"Inland", 420, 436, 1, 0, 1, 0},
    {"Ausland", 496, 436, 1, 0, 1, 0},
};
int hover = -1;

uint16_t Farbe(int eintrag) { return static_cast<uint16_t>(Farb_Tabelle[eintrag]); }

// The caller frees the panel returned. A `hell` of -1 lights no row, and without Helv09 the plates
// come back bare of text.
Bild* Liste(Bild* hintergrund, int hell)
{
    std::vector<Statistik_Feld> felder{{0, KOPF_Y, PANEL_BR, 16, Farbe(43)}};
    for (int i = 0; i < LAGER; i++)
        felder.push_back({0, ZEILE_Y + ZEILE_ABSTAND * i, PANEL_BR, ZEILE_HO, Farbe(i == hell ? 42 : 41)});
    Bild* p = Compose_Panel(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, felder.data(),
                            static_cast<int>(felder.size()), 11);
    if (!p || !Helv09) return p;
    Set_Font(p, Helv09, 0, 1);
    Draw_Text_Tags(p, Trainingslager_Ausland ? "@TL0008Trainingslager im Ausland" : "@TL0008Trainingslager im Inland",
                   0, KOPF_Y + 3, 0x0821, nullptr);
    for (int i = 0; i < LAGER; i++) {
        char zeile[80];
        std::snprintf(zeile, sizeof zeile, "@TL0008%s", Lager_Name(i + LAGER * Trainingslager_Ausland).c_str());
        Draw_Text_Tags(p, zeile, 0, ZEILE_Y + ZEILE_ABSTAND * i + 4, 0x0821, nullptr);
    }
    return p;
}

void Liste_Zeigen(Bild* arbeit, int hell, int modus)
{
    Bild* p = Liste(Global_Rasen_Bild, hell);
    if (!p) return;
    if (arbeit) SchowTabelle(p, arbeit, modus, PANEL_X, PANEL_Y);
    Free_Bild(p);
}

int Zeile_Unter(int mx, int my)
{
    for (int i = 0; i < LAGER; i++) {
        int x = 0, y = 0;
        Trainingslager_Zeile(i, &x, &y);
        if (mx >= x && mx < x + PANEL_BR && my >= y && my < y + ZEILE_HO) return i;
    }
    return -1;
}

}  // namespace

int Show_Tagesprogramm(int ort)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_SLOTS || ort < 0 || ort > 15) return 0;
    auto& b = Manager[m].Lagerbuchung;
    // A first day of 0 marks a free booking. Running down from 2 leaves the lowest free one in
    // `frei`: with 1 and 2 free it is set to 2, then to 1.
    int frei = -1;
    for (int i = 2; i >= 0; i--)
        if (b[LAGER_BEGINN][i] == 0) frei = i;
    // with three camps booked the calendar would confirm a booking that has no place
    if (frei < 0) return 0;
    const int verein = Manager[m].Verein;
    Lager_Ort = ort;
    // Both ends start at -1, so if either still is after the calendar, no full range was chosen
    // and the bookings stay untouched.
    Lager_Beginn = Lager_Ende = -1;
    Call_Kalender(BUCHUNG_LAGER, verein, verein);
    if (Lager_Beginn == -1 || Lager_Ende == -1) return 0;
    b[LAGER_BEGINN][frei] = static_cast<int16_t>(Lager_Beginn);
    b[LAGER_ENDE][frei] = static_cast<int16_t>(Lager_Ende);
    b[LAGER_ORT][frei] = static_cast<int16_t>(ort);
    return frei + 1;
}

void Trainingslager_Zeile(int i, int* x, int* y)
{
    *x = PANEL_X;
    *y = PANEL_Y + ZEILE_Y + ZEILE_ABSTAND * i;
}

void Draw_Trainingslager_Buttons(Bild* arbeit)
{
    Region_Knoepfe[0].Gewaehlt = Trainingslager_Ausland ? 0 : 1;
    Region_Knoepfe[1].Gewaehlt = Trainingslager_Ausland ? 1 : 0;
    if (arbeit) Draw_TextButtons(arbeit, Region_Knoepfe, 2);
}

void Get_Tabelle_TrainingsLager(Bild* arbeit, Bild* hintergrund)
{
    hover = -1;
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, KOPF_Y, PANEL_BR, 16);
    Add_Effekt_Rechteck(0, ZEILE_Y, PANEL_BR, ZEILE_ABSTAND * LAGER);
    Bild* p = Liste(hintergrund, -1);
    if (!p) return;
    if (arbeit) SchowTabelle(p, arbeit, PANEL_BLENDEN, PANEL_X, PANEL_Y);
    Free_Bild(p);
}

int Handle_Trainingslager_Seite(Bild* arbeit)
{
    const int k = Handle_TextButtons(Global_Rasen_Bild, Region_Knoepfe, 2, 0, 0);
    // The button's index is the region's number, so a press on the region already shown falls
    // through to the list.
    if (k >= 0 && k != Trainingslager_Ausland) {
        Trainingslager_Ausland = k;
        return 1;
    }
    const bool links = Get_Maus_Buttons() == 1;
    const int z = Zeile_Unter(Maus_Zustand.Hot_X, Maus_Zustand.Hot_Y);
    if (z != hover) {
        hover = z;
        Liste_Zeigen(arbeit, z, PANEL_DIREKT);
    }
    if (z >= 0 && links) {
        Maus_Loslassen_Warten();
        Show_Tagesprogramm(z + LAGER * Trainingslager_Ausland);
        // the calendar lay over the page: the page comes back whole
        return 1;
    }
    return 0;
}

void Free_Trainingslager_Seite() { hover = -1; }
