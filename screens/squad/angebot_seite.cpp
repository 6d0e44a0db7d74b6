/*
 * Sets up and releases the fixed parts of the offers screen, answers its two sliders and runs the
 * modal bonus panel. Init_Angebot draws the picture, caches three pieces of background and
 * installs the callbacks. After that Callback_Angebot_Vertragsdauer turns the slider's value into
 * years and repaints the length from the cached pieces. The choices live in the Angebot_ globals,
 * while flags in this file record what the set-up took, so the release gives back just that. Each
 * Init_Angebot needs its DeInit_Angebot before the next one, because the cached picture pointers
 * are overwritten without being freed.
 */
#include "screens/squad/angebot_seite.h"

#include "business/angebot.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "gfx/bild.h"
#include "screens/squad/praemien_panel.h"
#include "system/eingabe.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/fbutton.h"
#include "ui/requester.h"
#include "ui/warnlampen.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/teaminfo.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"

#include <cstdio>
#include <string>

// The order counts, as Init_Angebot draws the first five as a group of their own. In the DOS code
// page \x84 is the a-umlaut.
TextButton Angebot_Knoepfe[ANGEBOT_KNOEPFE] = {
    {"Abbruch", 182, 415, 1, 0, 0, 0},     {"Spielerinfo", 260, 415, 1, 0, 0, 0}, {"Teaminfo", 260, 439, 1, 0, 0, 0},
    {"Pr\x84mien", 338, 415, 1, 0, 0, 0},  {"Angebot", 416, 415, 1, 0, 0, 0},     {"Angebot", 460, 277, 1, 0, 0, 0},
    {"Angebot", 460, 351, 1, 0, 0, 0},
};
Regler Angebot_Dauer_Regler;
Regler Angebot_Liste_Regler;
// Init_Angebot reads this but does not reset it, so the chosen length outlives a visit to the
// screen; Angebot_Seite_Reset puts it back to 2.
int32_t Angebot_Vertragsjahre = 2;
int32_t Angebot_Liste_Position;
Bild* Angebot_Puffer;
Bild* Angebot_Bilder[ANGEBOT_BILDER];
int32_t Angebot_Hover[ANGEBOT_HOVER] = {-1, -1, -1, -1};

namespace {

constexpr int REGLER_X = 454, REGLER_Y = 200, REGLER_BR = 82;
constexpr int LISTE_X = 545, LISTE_Y = 155, LISTE_HO = 176;
constexpr int ZEILE_X = 330, ZEILE_Y = 168;  // the offer line above the slider
constexpr int LAENGE_X = 425, LAENGE_Y = 206;
// The area the length callback redraws, and the plate behind the length.
constexpr int BEREICH_X = 323, BEREICH_Y = 164, BEREICH_BR = 213, BEREICH_HO = 54;
// The plate lies inside the callback's area: x 403 to 448 within 323 to 535, y 204 to 215 within
// 164 to 217. Restoring the area therefore covers the plate, which must be laid afterwards.
constexpr int PLATTE_X = 403, PLATTE_Y = 204, PLATTE_BR = 46, PLATTE_HO = 12;
constexpr int PANEL_BR = 440, PANEL_HO = 340;
constexpr int TEXT_JAHR = 801;
constexpr int DUNKEL = 12;  // the panel's darkening, as the offer screen lays it

enum Bild_Nr { B_PLATTE, B_BEREICH, B_LISTE };

// The last slider value handled, 0 to 4 and so one less than the years; -1 stands for none.
int letzter_wert = -1;
bool puffer_eigen = false;  // the set-up made the panel buffer
bool fuss_gesichert = false;
bool symbole = false;
FButton leiste[FBUTTON_LEISTE];

// A piece of the offer screen's background, darkened as its panel is when
// `dunkel`.
Bild* Hintergrund_Stueck(int x, int y, int w, int h, bool dunkel)
{
    // The background picture comes first because it carries no buttons or text of this screen; the
    // work picture is the fallback. The caller owns the piece and gets nullptr when there is no
    // source or no memory.
    Bild* grund = Global_Rasen_Bild ? Global_Rasen_Bild : Arbeits_Bild;
    if (!grund) return nullptr;
    Bild* b = Alloc_Bild(w, h, grund->Map->Tiefe);
    if (!b) return nullptr;
    Blit_Bild(grund, x, y, w, h, b, 0, 0);
    // If the black picture can't be allocated, the piece is returned undarkened instead of
    // failing.
    if (dunkel)
        if (Bild* schwarz = Alloc_Bild(w, h, grund->Map->Tiefe)) {
            Fill_Rect(schwarz, 0, 0, w, h, 0);
            Blend_Bild(b, schwarz, b, 0, 0, BLEND_MISCHEN, DUNKEL);
            Free_Bild(schwarz);
        }
    return b;
}

}  // namespace

void Init_Angebot(Bild* arbeit)
{
    Load_Symbole();
    symbole = true;
    Show_UhrPointer();
    // The slider counts from 0, so a length of 2 years starts it at 1.
    Regler_Ball_Einrichten(&Angebot_Dauer_Regler, REGLER_X, REGLER_Y, REGLER_BR, 4, Angebot_Vertragsjahre - 1,
                           Callback_Angebot_Vertragsdauer);
    // Set to the start value, so a first report of that same value is dropped by the callback
    // instead of redrawing the area.
    letzter_wert = Angebot_Vertragsjahre - 1;
    Angebot_Liste_Regler = Regler{};
    Set_Listen_Regler(&Angebot_Liste_Regler, 0, Callback_Angebot_Regler);
    Angebot_Liste_Regler.X = LISTE_X;
    Angebot_Liste_Regler.Y = LISTE_Y;
    Angebot_Liste_Regler.Ho = LISTE_HO;
    Angebot_Liste_Position = 0;
    for (int32_t& h : Angebot_Hover) h = -1;
    if (arbeit && Screen_Da()) {
        if (Global_Rasen_Bild && Global_Rasen_Bild != arbeit) Copy_Tabelle_Rahmen(arbeit, Global_Rasen_Bild);
        for (int i = 0; i < FBUTTON_LEISTE; i++) {
            leiste[i] = FButton{};
            leiste[i].X = FBUTTON_PLATZ[i][0];
            leiste[i].Y = FBUTTON_PLATZ[i][1];
        }
        Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        // Copying to the screen between the two button calls is what keeps the last two buttons
        // off the screen: they reach the work picture after the copy.
        Draw_TextButtons(arbeit, Angebot_Knoepfe, 5);
        Hide_Pointer();
        Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
        Draw_TextButtons(arbeit, Angebot_Knoepfe, ANGEBOT_KNOEPFE);
        if (Helv11 && Manager_Aktuell < MANAGER_SLOTS) {
            std::string name;
            Get_Vereinsname(name, Manager[Manager_Aktuell].Verein);
            // on the work picture too: a window closed over the screen puts that back
            for (Bild* b : {arbeit, &Screen_Bild}) {
                Set_Font(b, Helv11, 0, 1);
                Draw_Text(b, name.c_str(), 520, 3, 0xFFFF);
            }
        }
        Angebot_Bilder[B_PLATTE] = Hintergrund_Stueck(PLATTE_X, PLATTE_Y, PLATTE_BR, PLATTE_HO, false);
        Angebot_Bilder[B_BEREICH] = Hintergrund_Stueck(BEREICH_X, BEREICH_Y, BEREICH_BR, BEREICH_HO, true);
        Angebot_Bilder[B_LISTE] = Hintergrund_Stueck(LISTE_X, LISTE_Y, 20, LISTE_HO, true);
    }
    // A buffer that already exists is used as it is and stays with its owner; puffer_eigen marks
    // one made here, which Freigeben must release.
    if (!Angebot_Puffer) {
        Angebot_Puffer = Alloc_Bild(PANEL_BR, PANEL_HO, Ui_Farbtiefe());
        puffer_eigen = Angebot_Puffer != nullptr;
    }
    Save_Fusszeile();
    fuss_gesichert = true;
    Show_StdPointer();
}

namespace {

// Shared by DeInit_Angebot and Angebot_Seite_Reset. The flags are cleared as they are used, so a
// second run neither frees the symbols or the panel buffer again nor restores the footer twice.
void Freigeben()
{
    if (symbole) Free_Symbole();
    symbole = false;
    Regler_Freigeben(&Angebot_Dauer_Regler);
    Regler_Freigeben(&Angebot_Liste_Regler);
    for (Bild*& b : Angebot_Bilder) b = Free_Bild(b);
    if (puffer_eigen) Angebot_Puffer = Free_Bild(Angebot_Puffer);
    puffer_eigen = false;
    letzter_wert = -1;
    for (int32_t& h : Angebot_Hover) h = -1;
    if (fuss_gesichert) Restore_Fusszeile();
    fuss_gesichert = false;
}

}  // namespace

void DeInit_Angebot()
{
    Freigeben();
    if (Arbeits_Bild && Screen_Da()) {
        Bild* grund = Global_Rasen_Bild ? Global_Rasen_Bild : Arbeits_Bild;
        Blit_Bild(grund, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Hide_Pointer();
        Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
}

// The new length is stored before the check for screen and font, so the choice counts even when
// nothing can be drawn. A value of 3 gives 4 years.
void Callback_Angebot_Vertragsdauer()
{
    const int v = Regler_Wert;
    if (v < 0 || v == letzter_wert) return;
    letzter_wert = v;
    Angebot_Vertragsjahre = v + 1;
    if (!Screen_Da() || !Arbeits_Bild || !Helv08) return;
    Bild* a = Arbeits_Bild;
    if (Angebot_Bilder[B_BEREICH]) Blit_Bild(Angebot_Bilder[B_BEREICH], 0, 0, BEREICH_BR, BEREICH_HO, a, BEREICH_X, BEREICH_Y);
    if (Angebot_Bilder[B_PLATTE]) Blit_Bild(Angebot_Bilder[B_PLATTE], 0, 0, PLATTE_BR, PLATTE_HO, a, PLATTE_X, PLATTE_Y);
    std::string text;
    Get_Zahl_Text(text, Angebot_Vertragsjahre, 0, Get_Text(TEXT_JAHR), "e", "");
    Set_Font(a, Helv08, 0, 1);
    Draw_Text(a, "Vertrag", BEREICH_X + 4, LAENGE_Y, 0xFFFF);
    // Centred on x 425: a text 30 pixels wide starts at 410.
    Draw_Text(a, text.c_str(), LAENGE_X - Text_Width(Helv08, text.c_str()) / 2, LAENGE_Y, 0xFFE0);
    Draw_Angebot_Zeile(a, Angebot_Vertragsjahre, 1, ZEILE_X, ZEILE_Y);
    // the slider's own track stays as the slider drew it
    Hide_Pointer();
    // Two pieces go around the slider: the full width for rows 164 to 199, then rows 200 to 217
    // only as far as x 453, where the slider begins.
    Blit_Bild(a, BEREICH_X, BEREICH_Y, BEREICH_BR, REGLER_Y - BEREICH_Y, &Screen_Bild, BEREICH_X, BEREICH_Y);
    Blit_Bild(a, BEREICH_X, REGLER_Y, REGLER_X - BEREICH_X, BEREICH_Y + BEREICH_HO - REGLER_Y, &Screen_Bild, BEREICH_X,
              REGLER_Y);
    Show_Pointer();
}

void Callback_Angebot_Regler()
{
    if (Regler_Wert >= 0) Angebot_Liste_Position = Regler_Wert;
}

// Worked out in 64 bits and rounded down: 40000 with a count of 10 gives 4000 in row 0 and 20000
// in row 3. A basis of 100000000 with a count of 50 would already pass 32 bits before the
// division.
uint32_t Calc_Praemie(uint32_t basis, uint32_t anzahl, int zeile)
{
    const uint32_t f = zeile >= 3 ? 5 : 1;
    return uint32_t(uint64_t(basis) * anzahl * f / 100);
}

int Show_Praemien(const uint8_t* boni, int32_t gehalt)
{
    if (!boni || !Screen_Da()) return -1;
    int32_t anzahl[PRAEMIEN_ZEILEN];
    uint32_t betrag[PRAEMIEN_ZEILEN];
    Calc_Praemien_Anzeige(boni, gehalt, anzahl, betrag);
    // the panel is a see-through plate: over the column of the bids they
    // would show through it, so it lies on the panel's bare ground meanwhile
    constexpr int X = PRAEMIEN_PANEL_X, Y = PRAEMIEN_PANEL_Y, BR = PRAEMIEN_PANEL_BR, HO = PRAEMIEN_PANEL_HO;
    Bild* spalte = Alloc_Bild(BR, HO, Ui_Farbtiefe());
    // Made only when the column's own copy could be allocated, so a non-null grund also vouches
    // for spalte further down.
    Bild* grund = spalte ? Hintergrund_Stueck(X, Y, BR, HO, true) : nullptr;
    Hide_Pointer();
    if (grund) {
        Blit_Bild(&Screen_Bild, X, Y, BR, HO, spalte, 0, 0);
        Blit_Bild(grund, 0, 0, BR, HO, &Screen_Bild, X, Y);
    }
    Show_Pointer();
    Draw_Praemien(anzahl, betrag);
    int zeile = -1;
    for (;;) {
        // Leaving here returns a negative row, since the loop goes on only while no row was hit.
        if (Modal_Abfragen() || Auto_Klick) break;
        // any press off the rows closes the panel, the press made there
        bool daneben = false;
        zeile = Hit_Praemien_Zeile(&daneben);
        if (zeile >= 0) break;
        if (daneben) {
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            break;
        }
    }
    // The saved column is put back after this call, so it covers whatever the panel leaves in the
    // rectangle.
    Free_Praemien();
    if (grund) {
        Hide_Pointer();
        Blit_Bild(spalte, 0, 0, BR, HO, &Screen_Bild, X, Y);
        Show_Pointer();
    }
    Free_Bild(grund);
    Free_Bild(spalte);
    return zeile;
}

// Goes further than DeInit_Angebot: the sliders, the list position and the contract length return
// to their program-start values, and nothing is drawn.
void Angebot_Seite_Reset()
{
    Freigeben();
    Angebot_Dauer_Regler = Regler{};
    Angebot_Liste_Regler = Regler{};
    Angebot_Liste_Position = 0;
    Angebot_Vertragsjahre = 2;
    letzter_wert = -1;
}
