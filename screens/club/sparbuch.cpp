/*
 * Draws the savings book as a panel and turns clicks on its two buttons into bookings.
 * Handle_Finanzen_Sparbuch asks the buttons, passes a click on to Book_Sparbuch and, when that
 * booked something, has Get_Tabelle_Sparbuch compose the panel again from the active manager's
 * record. The panel takes its balances from Calc_Sparbuch_Salden and the text of each row from
 * Format_Sparbuch_Zeile. The two buttons are the only state kept here.
 */
#include "screens/club/sparbuch.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/sparbuch_buchung.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "screens/club/finanz_seite.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/textbutton.h"
#include "world/datum.h"
#include "world/manager.h"
#include "screens/office/menu_statistik.h"

namespace {

constexpr int PANEL_HO = 320, FUSS_Y = 284;
constexpr int STEMPEL_BR = 64, STEMPEL_HO = 16, BUCH_BR = 432, BUCH_HO = 264;

TextButton knoepfe[2] = {
    {"einzahlen", 220, 410, 1, 0, 0, 0},
    {"abheben", 348, 410, 1, 0, 0, 0},
};

}  // namespace

// ziel must hold 200 bytes. Without a manager, or with i outside the ring, it becomes an empty
// string, so the caller can draw it either way.
void Format_Sparbuch_Zeile(char* ziel, int i, int32_t saldo)
{
    const Manager_Satz* m = Aktiver_Manager_Satz();
    ziel[0] = 0;
    if (!m || i < 0 || i >= SPARBUCH_EINTRAEGE) return;
    std::string datum;
    Calc_Datum(uint32_t(std::max(m->Sparbuch_Datum[i], 0)), &datum, false);
    const int32_t betrag = m->Sparbuch_Betrag[i];
    // Negated in 64 bits, since the smallest int32 has no positive counterpart. An amount of -500
    // appears as 500 in the withdrawal column and leaves the deposit column empty.
    const std::string wert = Finanz_Geld(betrag < 0 ? Begrenzt_32(-int64_t(betrag)) : betrag);
    std::snprintf(ziel, 200, "@TR0110%s@TR0197%s@TR0308%s@TR0408%s", datum.c_str(), betrag >= 0 ? wert.c_str() : "",
                  betrag < 0 ? wert.c_str() : "", Finanz_Geld(saldo).c_str());
}

Bild* Load_Sparbuch_Symbol(int art)
{
    const char* pfad = Make_Path("sparbuch.all", DIR_GRAFIK);
    if (art == 0) return Load_All_Cut(pfad, nullptr, Ui_Farbtiefe(), 0, 216, BUCH_BR, BUCH_HO);
    if (art < 1 || art > 4) return nullptr;
    // The stamps lie side by side in one row: kind 3 is cut at x = 64 * 2 = 128.
    return Load_All_Cut(pfad, nullptr, Ui_Farbtiefe(), STEMPEL_BR * (art - 1), 72, STEMPEL_BR, STEMPEL_HO);
}

void Get_Tabelle_Sparbuch(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Sparbuch");
    const uint16_t band = Finanz_Farbe(FINANZ_FARBE_BAND);
    const Statistik_Feld felder[] = {{0, 0, FINANZ_PANEL_BR, 16, band}, {0, FUSS_Y, FINANZ_PANEL_BR, 16, band}};
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, PANEL_HO, felder, 2);
    if (!p) return;
    Finanz_Schrift(p);
    Draw_Text_Tags(p, "@TZ0220Sparbuch", 0, 4, FINANZ_TEXTFARBE, nullptr);
    Draw_Fusszeile(p, FUSS_Y);
    if (Bild* buch = Load_Sparbuch_Symbol(0)) {
        Blit_Bild(buch, 0, 0, BUCH_BR, BUCH_HO, p, 4, 18);
        Free_Bild(buch);
    }
    Draw_Text_Tags(p, "@TZ0082Datum@TZ0160Einzahlung@TZ0270Auszahlung@TZ0372Saldo", 0, 54, 0x7B0F, nullptr);
    if (const Manager_Satz* m = Aktiver_Manager_Satz()) {
        int32_t salden[SPARBUCH_EINTRAEGE] = {};
        Calc_Sparbuch_Salden(salden);
        for (int i = Get_Sparbuch_Anzahl(*m) - 1; i >= 0; i--) {
            // The mask keeps the kind between 1 and 4 whatever the record holds, so kind 0, the
            // whole book, cannot be fetched as a stamp.
            if (Bild* stempel = Load_Sparbuch_Symbol(1 + (m->Sparbuch_Stempel[i] & 3))) {
                Bild_Transparent(stempel);
                // Entry i has a fixed row: for i = 3 the stamp sits at 70 + 48 = 118 and its text
                // at 122.
                Blit_Masked(stempel, 0, 0, STEMPEL_BR, STEMPEL_HO, p, 4, 70 + 16 * i, 0);
                Free_Bild(stempel);
            }
            char zeile[200];
            Format_Sparbuch_Zeile(zeile, i, salden[i]);
            Draw_Text_Tags(p, zeile, 0, 74 + 16 * i, FINANZ_TEXTFARBE, nullptr);
        }
    }
    Clear_Effekt_Rechtecke();
    // The three rectangles are the title band, the book and the footer, in panel coordinates.
    Add_Effekt_Rechteck(0, 0, FINANZ_PANEL_BR, 16);
    Add_Effekt_Rechteck(0, 18, FINANZ_PANEL_BR, 264);
    Add_Effekt_Rechteck(0, FUSS_Y, FINANZ_PANEL_BR, 16);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    Free_Bild(p);
}

void Draw_Sparbuch_Knoepfe(Bild* arbeit)
{
    if (arbeit) Draw_TextButtons(arbeit, knoepfe, 2);
}

void Show_Finanzen_Sparbuch(Bild* arbeit, Bild* hintergrund) { Get_Tabelle_Sparbuch(arbeit, hintergrund); }

int Handle_Finanzen_Sparbuch(Bild* arbeit, Bild* hintergrund)
{
    const int k = Handle_TextButtons_Hover(arbeit ? arbeit : hintergrund, knoepfe, 2, 0, 0);
    int gebucht = 0;
    if (k == 0 || k == 1) {
        gebucht = Book_Sparbuch(k == 0 ? SPARBUCH_EINZAHLEN : SPARBUCH_ABHEBEN, 0);
        // Without a booking the rows are unchanged, so the panel is composed again only after one.
        if (gebucht) Get_Tabelle_Sparbuch(arbeit, hintergrund);
    }
    // the buttons are actions, never left selected
    knoepfe[0].Gewaehlt = knoepfe[1].Gewaehlt = 0;
    if (k >= 0 && arbeit && hintergrund) Redraw_TextButtons(arbeit, hintergrund, knoepfe, 2);
    return gebucht;
}
