/*
 * Builds the stadium extension page and starts building work on halls, stands and surroundings.
 * Get_Tabelle_Stadion_Tab composes the panel of the selected tab; after that Handle_Stadion_Ausbau
 * runs once per pass and hands over to the step function of that tab. A step follows the pointer
 * along the icon strip, shows the info and cost boxes, opens a dialog or question and calls one of
 * the Bauen functions, which take the payment first and then write directly into the club's
 * stadium record. The steps share Stadion_Ausbau for hover and dialog choices, arbeit_bild as the
 * work picture the boxes are copied into, and reihe_bild, saved while a panel is built, for wiping
 * the button row.
 */
#include "screens/club/stadion_ausbau.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "business/stadion.h"
#include "business/stadionbau.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "screens/club/menu_verein.h"
#include "screens/club/stadion_bild.h"
#include "screens/club/stadion_daten.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"

// What the steps remember between passes: the item whose dialog is open (teil), the hovered icon
// and dialog area, the number of options on show, and the chosen capacity, roof and seats.
Stadion_Ausbau_Satz Stadion_Ausbau;
// Index 0 is the future view, index 1 the current one. The handler selects one and clears the
// other.
TextButton Stadion_Ansicht[2];
// The first four are the option buttons, of which a dialog activates as many as it needs; the one
// at STADION_ABBRUCH is active in every dialog.
TextButton Stadion_Dialog_Knoepfe[5];

namespace {

const TextButton ANSICHT_START[2] = {{"Zukunft", 384, 373, 1, 0, 0, 0}, {"Aktuell", 460, 373, 1, 1, 0, 0}};
const TextButton DIALOG_START[5] = {{"ausbauen", 100, 373, 0, 0, 0, 0},
                                    {"ausbauen", 170, 373, 0, 0, 0, 0},
                                    {"ausbauen", 240, 373, 0, 0, 0, 0},
                                    {"ausbauen", 310, 373, 0, 0, 0, 0},
                                    {"Abbruch", 424, 373, 0, 0, 0, 0}};

// These are indices into Stadion_Knoepfe, as Tab returns them, so they have to follow the order of
// those buttons.
constexpr int TAB_INNEN = 0, TAB_TRIBUENEN = 1, TAB_DATEN = 2, TAB_PERIPHERIE = 3;
constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 360;
constexpr int BILD_Y = 18;
// The boxes are placed in screen coordinates, the panel's fields in its own: 288 here is PANEL_Y
// 60 + 228 in Panel_Anfang. Moving one means moving the other.
constexpr int INFO_X = 100, INFO_Y = 288, INFO_BR = 280, INFO_HO = 80;
constexpr int KOSTEN_X = 380, KOSTEN_Y = 288, KOSTEN_BR = 160, KOSTEN_HO = 80;
// Ten pixels wider than the panel on both sides: 90 to 550 against 100 to 540.
constexpr int REIHE_X = 90, REIHE_Y = 368, REIHE_BR = 460, REIHE_HO = 28;
// Also in screen coordinates; the symbol functions draw the same strip at (372, 20) of the panel.
constexpr int ICON_X = 472, ICON_Y = 80, ICON_BR = 68, ICON_HO = 24, ICON_ABSTAND = 25;
constexpr int SPALTE = 70;  // the facility dialog's option columns
constexpr int DACH_X = 93, SITZE_X = 186, BILD_SEITE_BR = 90, BILD_SEITE_HO = 80;

// the strip's and the stand dialog's clicks
Maus_Klicks Ausbau_Klicks;
// The blocks' letters in the stands tab, panel coordinates.
const int BUCHSTABE_ORT[8][2] = {{120, 78}, {178, 68}, {250, 78}, {278, 114},
                                 {250, 156}, {178, 166}, {120, 156}, {88, 114}};

// The work picture of the page, for the boxes drawn between two panels.
Bild* arbeit_bild = nullptr;

// The active manager's club as an index into Vereinsstadion, or -1 without a manager or with a
// club outside the table. Callers must test it before indexing.
int Verein()
{
    const int m = Aktiver_Manager();
    if (m < 0) return -1;
    const int v = Manager[m].Verein;
    return v >= 0 && v < STADION_ANZAHL ? v : -1;
}

// Points into the live record, not at a copy: what the Bauen functions write through it takes
// effect at once.
uint8_t* Stadion()
{
    const int v = Verein();
    return v < 0 ? nullptr : Vereinsstadion[v];
}

// The first selected button wins; with none selected the page falls back to the indoor facilities.
int Tab()
{
    for (int i = 0; i < 4; i++)
        if (Stadion_Knoepfe[i].Gewaehlt) return i;
    return TAB_INNEN;
}

bool Zukunft() { return Stadion_Ansicht[0].Gewaehlt != 0; }


void Text(Bild* b, const std::string& text, int y, Font* schrift = Helv09)
{
    // With a null font the text keeps whatever font was set on the picture before.
    if (schrift) Set_Font(b, schrift, 0, 1);
    Draw_Text_Tags(b, text.c_str(), 0, y, STATISTIK_TEXTFARBE, nullptr);
}

// A box at (x, y) of the screen: its plate composed over the background.
Bild* Box(int x, int y, int w, int h)
{
    const Statistik_Feld feld[] = {{0, 0, w, h, Farbe_565(STATISTIK_FARBE_ZELLE_2)}};
    return Compose_Panel(Global_Rasen_Bild, x, y, w, h, feld, 1);
}

// The box to the screen and to the work picture, then freed.
void Box_Zeigen(Bild* box, int x, int y)
{
    // Takes ownership of the box. It also goes into the work picture, because the screen is later
    // restored from there and would otherwise get old contents back.
    if (!box) return;
    const int w = box->Map->Br, h = box->Map->Ho;
    if (arbeit_bild) Blit_Bild(box, 0, 0, w, h, arbeit_bild, x, y);
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(box, 0, 0, w, h, &Screen_Bild, x, y);
        Show_Pointer();
    }
    Free_Bild(box);
}

// A cut of one of the building pictures, or null.
Bild* Cut(const char* datei, int x, int y, int w, int h)
{
    return Load_All_Cut(Make_Path(datei, DIR_GRAFIK), nullptr, Ui_Farbtiefe(), x, y, w, h);
}

void Cut_Zeichnen(Bild* ziel, const char* datei, int sx, int sy, int w, int h, int x, int y, int dunkel = 0)
{
    Bild* b = Cut(datei, sx, sy, w, h);
    if (!b) return;
    // dunkel counts the other way round from the argument below: 45 becomes 55, the value the
    // stands strip passes directly for a complete block.
    if (dunkel) Bereich_Abdunkeln(b, 0, 0, w, h, 100 - dunkel);
    Blit_Bild(b, 0, 0, w, h, ziel, x, y);
    Free_Bild(b);
}

std::string Wochen_Text(int wochen)
{
    // The plural n is left out for exactly one week.
    return std::to_string(wochen) + Get_Text(936) + (wochen == 1 ? "" : "n");
}

// Facilities 2 and 3 have no stage names, and neither has stage 0. For the others the text number
// depends on the group: stage 2 is text 602 for facilities 0 and 1, but 596 from facility 4 on.
const char* Stufen_Name(int k, int stufe)
{
    if (stufe <= 0) return "";
    if (k == 0 || k == 1) return Get_Text(600 + stufe);
    if (k >= 4) return Get_Text(594 + stufe);
    return "";
}

// The lower bits hold the stage in use; the upper half of the same byte holds the stage being
// built, see Innenanlage_Bauen.
int Stufe_Innen(const uint8_t* s, int k) { return s[ST_HALLEN_STUFE + k] & 7; }
// All parts share one row of week counters: the surroundings from 0, the blocks from
// ERSTER_BLOCK_TEIL, the halls from ERSTER_HALLEN_TEIL. 0 means that nothing is being built there.
int Wochen(const uint8_t* s, int teil) { return s[ST_BAUWOCHEN + teil]; }

// ---- the button row under the boxes -------------------------------------------------

// The button row of the panel as it was built, without buttons.
Bild* reihe_bild = nullptr;

// Swaps the row's buttons: first the saved empty row is laid over the old ones, then the new set
// is drawn, and the finished row goes to the screen in one piece. Drawing without the wipe would
// leave the previous set visible underneath.
void Knopfreihe(TextButton* knoepfe, int anzahl)
{
    if (!arbeit_bild) return;
    if (reihe_bild) Blit_Bild(reihe_bild, 0, 0, PANEL_BR, REIHE_HO, arbeit_bild, PANEL_X, REIHE_Y);
    // beside the panel the background, where a glow may have reached
    if (Global_Rasen_Bild) {
        Blit_Bild(Global_Rasen_Bild, REIHE_X, REIHE_Y, PANEL_X - REIHE_X, REIHE_HO, arbeit_bild, REIHE_X, REIHE_Y);
        Blit_Bild(Global_Rasen_Bild, PANEL_X + PANEL_BR, REIHE_Y, REIHE_X + REIHE_BR - PANEL_X - PANEL_BR, REIHE_HO,
                  arbeit_bild, PANEL_X + PANEL_BR, REIHE_Y);
    }
    Draw_TextButtons(arbeit_bild, knoepfe, anzahl);
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(arbeit_bild, REIHE_X, REIHE_Y, REIHE_BR, REIHE_HO, &Screen_Bild, REIHE_X, REIHE_Y);
        Show_Pointer();
    }
}

// Turns the row into a dialog for part teil with the given number of option buttons. They stand 70
// pixels apart, under the columns of the info box: with x0 = 100 the third is at 240.
void Dialog_Oeffnen(int* dialog, int teil, int knoepfe, int x0)
{
    for (int j = 0; j < 4; j++) {
        Stadion_Dialog_Knoepfe[j].Aktiv = uint8_t(j < knoepfe);
        Stadion_Dialog_Knoepfe[j].X = x0 + SPALTE * j;
    }
    Stadion_Dialog_Knoepfe[STADION_ABBRUCH].Aktiv = 1;
    Knopfreihe(Stadion_Dialog_Knoepfe, 5);
    *dialog = 1;
    Stadion_Ausbau.teil = teil;
}

void Dialog_Schliessen(int* dialog)
{
    // Without an active button the dialog can no longer be answered, and the view buttons take the
    // row back.
    for (TextButton& k : Stadion_Dialog_Knoepfe) k.Aktiv = 0;
    *dialog = 0;
    // what was pressed while the dialog stood is not the strip's
    Ausbau_Klicks.Start();
    Stadion_Ausbau.teil = -1;
    Stadion_Ausbau.hover = -1;
    // -9 is a value Ziel_Bei does not return, so the first pass of the next dialog counts as a
    // change of area.
    Stadion_Ausbau.ziel_hover = -9;
    Knopfreihe(Stadion_Ansicht, 2);
}

// ---- the icon strip ---------------------------------------------------------------

int Icon_Bei(int mx, int my)
{
    // Icons are 24 high at a pitch of 25, so the one pixel row between two of them belongs to
    // neither: y = 103 is still icon 0, y = 104 gives -1 and y = 105 is icon 1.
    if (mx < ICON_X || mx >= ICON_X + ICON_BR || my < ICON_Y) return -1;
    const int i = (my - ICON_Y) / ICON_ABSTAND;
    if (i >= 8 || (my - ICON_Y) % ICON_ABSTAND >= ICON_HO) return -1;
    return i;
}

void Strip_Zurueck()
{
    // Copies the strip with a margin of 4 pixels from the work picture, which does not carry the
    // hover frame, and so removes the frame from the screen.
    if (!arbeit_bild || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(arbeit_bild, ICON_X - 4, ICON_Y - 4, ICON_BR + 8, 8 * ICON_ABSTAND + 8, &Screen_Bild, ICON_X - 4,
              ICON_Y - 4);
    Show_Pointer();
}

void Icon_Rahmen(int i)
{
    if (!arbeit_bild || !Screen_Da()) return;
    Hide_Pointer();
    Rahmen_Weich(arbeit_bild, ICON_X, ICON_Y + ICON_ABSTAND * i, ICON_BR, ICON_HO, &Screen_Bild, ICON_X,
                 ICON_Y + ICON_ABSTAND * i);
    Show_Pointer();
}

// ---- panels -----------------------------------------------------------------------

Bild* Panel_Anfang(Bild* hintergrund, const char* titel)
{
    // The two fields at y 228 lie under the info and cost boxes; the 2 taken off the first one's
    // width leaves a gap between them.
    const Statistik_Feld felder[] = {
        {0, 0, PANEL_BR, 16, Farbe_565(STATISTIK_FARBE_BAND)},
        {0, BILD_Y, PANEL_BR, 208, Farbe_565(STATISTIK_FARBE_ZELLE)},
        {0, 228, INFO_BR - 2, INFO_HO, Farbe_565(STATISTIK_FARBE_ZELLE_2)},
        {INFO_BR, 228, KOSTEN_BR, KOSTEN_HO, Farbe_565(STATISTIK_FARBE_ZELLE_2)},
        {0, 310, PANEL_BR, 26, Farbe_565(STATISTIK_FARBE_ZELLE)},
        {0, 338, PANEL_BR, 16, Farbe_565(STATISTIK_FARBE_BAND)},
    };
    Bild* p = Compose_Panel(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, felder, 6);
    if (!p) return nullptr;
    Text(p, std::string("@TZ0220") + titel, 4);
    return p;
}

// Finishes a panel begun by Panel_Anfang and frees it. From here on the boxes and the button row
// work on ziel.
void Panel_Ende(Bild* p, Bild* ziel)
{
    const int m = Aktiver_Manager();
    char zeile[96];
    std::snprintf(zeile, sizeof zeile, "@TL0284%s@TR0434%s", Get_Text(934),
                  Geld_String(m >= 0 ? Manager[m].Kontostand : 0).c_str());
    Text(p, zeile, 232);
    Draw_Tabelle_Fusszeile(p, 4, 342);
    reihe_bild = Free_Bild(reihe_bild);
    // The row is saved before the buttons are drawn on the panel. Saved afterwards it would
    // contain them, and Knopfreihe could no longer wipe them.
    reihe_bild = Alloc_Bild(PANEL_BR, REIHE_HO, p->Map->Tiefe);
    if (reihe_bild) Blit_Bild(p, 0, REIHE_Y - PANEL_Y, PANEL_BR, REIHE_HO, reihe_bild, 0, 0);
    // The buttons hold screen coordinates, so the panel's origin is passed along to place them
    // inside it.
    Draw_TextButtons_Versetzt(p, Stadion_Ansicht, 2, PANEL_X, PANEL_Y);
    SchowTabelle(p, ziel, PANEL_BLENDEN, PANEL_X, PANEL_Y);
    Free_Bild(p);
    arbeit_bild = ziel;
}

void Draw_Innenanlagen_Symbole(Bild* p, const uint8_t* s)
{
    for (int k = 0; k < INNENANLAGEN; k++) {
        // The stage picks the column of the picture and the facility its row. Facility 3 at stage
        // 2 is cut at (136, 72) and drawn at y = 20 + 75 = 95. The limit keeps a stage above the
        // maximum from addressing a column beyond the last one.
        const int stufe = std::min<int>(Stufe_Innen(s, k), Innenanlagen_Max[k]);
        const bool voll = stufe >= Innenanlagen_Max[k];
        Cut_Zeichnen(p, "ausbauc.all", 68 * stufe, 24 * k, ICON_BR, ICON_HO, 372, 20 + ICON_ABSTAND * k,
                     voll ? 45 : 0);
    }
}

void Draw_Tribuenen_Symbole(Bild* p, const uint8_t* s)
{
    Bild* icon = Cut("ausbauc.all", 0, 192, ICON_BR, ICON_HO);
    Bild* dach = Cut("ausbau.all", 608, 24, 12, 12);
    Bild* sitze = Cut("ausbau.all", 620, 24, 12, 12);
    for (int b = 0; b < STADION_BLOECKE; b++) {
        // Every block writes on its own copy of the empty icon, so the texts of one do not remain
        // under the next.
        Bild* i = icon ? Alloc_Bild(ICON_BR, ICON_HO, icon->Map->Tiefe) : nullptr;
        if (!i) continue;
        Blit_Bild(icon, 0, 0, ICON_BR, ICON_HO, i, 0, 0);
        const bool im_bau = Wochen(s, ERSTER_BLOCK_TEIL + b) != 0;
        // A block under construction counts as closed: the current view shows 0 places and no roof
        // or seats, the future view the planned capacity and the planned flags from the upper half
        // of the byte.
        const int plaetze = im_bau ? (Zukunft() ? s[ST_KAPAZITAET_NEU + b] : 0) : s[ST_KAPAZITAET + b];
        const int flags = im_bau ? (Zukunft() ? s[ST_BLOCK_FLAGS + b] >> 4 : 0) : s[ST_BLOCK_FLAGS + b];
        char zeile[48];
        if (Helv08) Set_Font(i, Helv08, 0, 1);
        std::snprintf(zeile, sizeof zeile, "Blk. %c", 'A' + b);
        Draw_Text_Tags(i, zeile, 2, 2, STATISTIK_TEXTFARBE, nullptr);
        // Capacities are stored in thousands, so that they fit into one byte.
        std::snprintf(zeile, sizeof zeile, "%d Pl.", plaetze * 1000);
        Draw_Text_Tags(i, zeile, 2, 13, STATISTIK_TEXTFARBE, nullptr);
        if (dach && (flags & BLOCK_DACH)) Blit_Bild(dach, 0, 0, 12, 12, i, 43, 1);
        if (sitze && (flags & BLOCK_SITZE)) Blit_Bild(sitze, 0, 0, 12, 12, i, 55, 1);
        // a complete block is shown darkened like the other tabs' complete items
        if (!im_bau && s[ST_KAPAZITAET + b] >= Stadion_Block_Max[b] && (s[ST_BLOCK_FLAGS + b] & 3) == 3)
            Bereich_Abdunkeln(i, 0, 0, ICON_BR, ICON_HO, 55);
        Blit_Bild(i, 0, 0, ICON_BR, ICON_HO, p, 372, 20 + ICON_ABSTAND * b);
        Free_Bild(i);
    }
    Free_Bild(icon);
    Free_Bild(dach);
    Free_Bild(sitze);
}

void Draw_Peripherie_Symbole(Bild* p, const uint8_t* s)
{
    for (int i = 0; i < PERIPHERIE_GEZEIGT; i++) {
        // The strip has its own order: i is the row on the page and in the picture, k the item in
        // the stadium record. The stage and maximum go by k, the position by i.
        const int k = Peripherie_Reihenfolge[i];
        int stufe = s[ST_STUFE + k] & 0x0F;
        // Item 0 is drawn with at most stage 3, whatever its maximum says.
        if (k == 0) stufe = std::min(stufe, 3);
        stufe = std::min<int>(stufe, Peripherie_Max[k]);
        Cut_Zeichnen(p, "ausbaub.all", 68 * stufe, 24 * i, ICON_BR, ICON_HO, 372, 20 + ICON_ABSTAND * i,
                     stufe >= Peripherie_Max[k] ? 45 : 0);
    }
}

}  // namespace

// ---- the tab panels -----------------------------------------------------------------

void Get_Tabelle_Stadion_Innenanlagen(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Stadion_Innenanlagen");
    const int v = Verein();
    Set_Sperr_Modi(v);
    Debug_Zeile("Nach Set Sperr Modi", 1, Farb_Tabelle[FARBE_STANDARD]);
    Bild* p = Panel_Anfang(hintergrund, "Innenanlagen");
    Debug_Zeile("Nach Balkenaufbau", 1, Farb_Tabelle[FARBE_STANDARD]);
    if (!p) return;
    Debug_Zeile("Nach Get Normalbuttons", 1, Farb_Tabelle[FARBE_STANDARD]);
    Debug_Zeile("Nach Textausgabe", 1, Farb_Tabelle[FARBE_STANDARD]);
    Blit_Stadion_Image(p, 0, BILD_Y, Stadion_Bild_Zustand);
    Debug_Zeile("Nach Blit_Stadion_Image", 1, Farb_Tabelle[FARBE_STANDARD]);
    // Without a club the panel still appears, only the icon strip stays empty.
    if (v >= 0) Draw_Innenanlagen_Symbole(p, Vereinsstadion[v]);
    Panel_Ende(p, ziel);
    Debug_Zeile("Ende Get Tabelle", 1, Farb_Tabelle[FARBE_STANDARD]);
}

void Get_Tabelle_Stadion_Tribuenen(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Stadion_Tribuenen");
    Bild* p = Panel_Anfang(hintergrund, "Trib\x81nen");
    if (!p) return;
    Blit_Stadion_Image(p, 0, BILD_Y, Stadion_Bild_Zustand);
    Bild* buchstaben = Cut("abcdefgh.all", 0, 0, 160, 24);
    if (buchstaben) {
        // The top left pixel of the letters gives the colour that is left out when they are laid
        // over the stadium.
        const uint32_t schluessel = Read_Pixel(buchstaben, 0, 0);
        for (int b = 0; b < 8; b++)
            Blit_Masked(buchstaben, 20 * b, 0, 20, 24, p, BUCHSTABE_ORT[b][0], BUCHSTABE_ORT[b][1], schluessel);
        Free_Bild(buchstaben);
    }
    if (const uint8_t* s = Stadion()) Draw_Tribuenen_Symbole(p, s);
    Panel_Ende(p, ziel);
}

void Get_Tabelle_Stadion_Peripherie(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Stadion_Peripherie");
    Bild* p = Panel_Anfang(hintergrund, "Peripherie");
    if (!p) return;
    // The picture state has to be set to the chosen view before the next line draws from it.
    Set_Stadion_Bild_Peripherie(Zukunft() ? 1 : 0);
    Blit_Stadion_Peripherie(p, 0, BILD_Y, Stadion_Bild_Zustand, Stadion_Bild_Zustand + SZ_PERIPHERIE);
    if (const uint8_t* s = Stadion()) Draw_Peripherie_Symbole(p, s);
    Bild* unten = Cut("ausbaub.all", 0, 192, 272, 68);
    if (unten) {
        // One cut holds two pictures side by side; they are set apart by two pixels, 1 to 136 and
        // 139 to 274.
        Blit_Bild(unten, 0, 0, 136, 66, p, 1, 228);
        Blit_Bild(unten, 136, 0, 136, 66, p, 139, 228);
        Free_Bild(unten);
    }
    const int m = Aktiver_Manager();
    char zeile[96];
    std::snprintf(zeile, sizeof zeile, "@TL0004Einnahmen:@TR0134%s", Geld_String(Calc_Einrichtungen_Einnahme()).c_str());
    Text(p, zeile, 298);
    std::snprintf(zeile, sizeof zeile, "@TL0143Ausgaben:@TR0276%s", Geld_String(m >= 0 ? Calc_Stadion_Unterhalt(m) : 0).c_str());
    Text(p, zeile, 298);
    Panel_Ende(p, ziel);
}

// Builds the panel of the selected tab and is the common way in for the page and for Tab_Neu.
void Get_Tabelle_Stadion_Tab(Bild* ziel, Bild* hintergrund)
{
    // a tab built anew: the presses before are not its own
    Ausbau_Klicks.Start();
    switch (Tab()) {
    case TAB_TRIBUENEN: Get_Tabelle_Stadion_Tribuenen(ziel, hintergrund); break;
    case TAB_DATEN:
        Get_Tabelle_Stadion_Daten(ziel, hintergrund);
        Set_Stadion_Callbacks();
        // Panel_Ende is private to this file and the data tab does not pass through it, so the
        // work picture is noted here.
        arbeit_bild = ziel;
        break;
    case TAB_PERIPHERIE: Get_Tabelle_Stadion_Peripherie(ziel, hintergrund); break;
    default: Get_Tabelle_Stadion_Innenanlagen(ziel, hintergrund); break;
    }
}

// ---- the boxes ----------------------------------------------------------------------

void Draw_Ausbau_Kosten(int zeit, int code, const char* kosten, int prozent)
{
    // code selects the part: 0x40 + k a hall, 30 + b a block, smaller values an item of the
    // surroundings, 255 just an empty box. So 0x42 is hall 2, 33 is block 3 and 5 is item 5. zeit
    // 0 leaves out the weeks and the rebate. prozent is the share still to be paid: 85 is shown as
    // 15.
    Bild* box = Box(KOSTEN_X, KOSTEN_Y, KOSTEN_BR, KOSTEN_HO);
    if (!box) return;
    const uint8_t* s = Stadion();
    if (code != 255 && s) {
        const int m = Aktiver_Manager();
        int teil;
        // Has to be tested before the blocks, since 0x40 is itself above 30.
        if (code & 0x40) teil = ERSTER_HALLEN_TEIL + (code & 7);
        else if (code >= 30) teil = ERSTER_BLOCK_TEIL + ((code - 30) & 7);
        else teil = std::clamp(code, 0, PERIPHERIE_TEILE - 1);
        const int im_bau = Wochen(s, teil);
        char zeile[128];
        std::snprintf(zeile, sizeof zeile, "@TL0004%s@TR0154%s", Get_Text(934),
                      Geld_String(m >= 0 ? Manager[m].Kontostand : 0).c_str());
        Text(box, zeile, 4);
        Text(box, std::string("@TZ0080") + Get_Text(564 + teil), 24);
        // Work already running has been paid for, so its price is not shown again.
        if (kosten && !im_bau) Text(box, std::string("@TL0004Kosten:@TR0154") + kosten, 42);
        if (zeit) {
            const bool bau = im_bau != 0;
            std::snprintf(zeile, sizeof zeile, "@TL0004%s@TR0154%s", bau ? "Im Bau:" : "Bauzeit:",
                          Wochen_Text(bau ? im_bau : Ausbau_Tabelle[teil].wochen).c_str());
            Text(box, zeile, 56);
            if (!bau) {
                // the line sits at the box's foot: a strip taller than the
                // ten rows it was laid out for rises, or the band below
                // takes its baseline
                std::snprintf(zeile, sizeof zeile, "@TL0004%s@TR0154%d%s", Get_Text(937), 100 - prozent,
                              Get_Text(938));
                Text(box, zeile, std::min(70, KOSTEN_HO - Font_Hoehe(Helv09)));
            }
        }
    }
    Box_Zeigen(box, KOSTEN_X, KOSTEN_Y);
}

// Shows the stages that can still be added, one column each, and returns how many. k = -1 clears
// the box and gives 0. The number is also kept in Stadion_Ausbau.optionen, where Innen_Schritt
// reads it to size the dialog.
int Draw_Innenanlage_Info(int k, const uint8_t* s)
{
    Bild* box = Box(INFO_X, INFO_Y, INFO_BR, INFO_HO);
    int n = 0;
    if (k >= 0 && k < INNENANLAGEN && s) {
        const int v = Stufe_Innen(s, k);
        // With stage 1 of 4 there are three columns for stages 2, 3 and 4, costing one, two and
        // three times the unit price. More than four would not fit the box or the option buttons.
        n = std::clamp(Innenanlagen_Max[k] - v, 0, 4);
        // a price with its " DM" can be wider than its column; then all the
        // columns give the bare amounts, which the cost box repeats in DM
        auto preis = [&](int j, bool dm) {
            // This is the full price; the rebate is taken off only in the cost box and on
            // building.
            const int32_t p = Begrenzt_32(int64_t(j + 1) * Innenanlagen_Preise[k]);
            return dm ? Geld_String(p) : Zahl_String(p);
        };
        bool dm = true;
        if (box && Helv08) Set_Font(box, Helv08, 0, 1);
        // A single amount that is too wide switches all columns, so that they look alike.
        for (int j = 0; j < n && box && Helv08; j++) dm &= Text_Width(Helv08, preis(j, true).c_str()) <= SPALTE - 4;
        for (int j = 0; j < n && box; j++) {
            const int stufe = v + j + 1;
            Cut_Zeichnen(box, "ausbaud.all", 68 * stufe, 46 * k, 68, 46, 1 + SPALTE * j, 4);
            char zeile[96];
            std::snprintf(zeile, sizeof zeile, "@TZ%04d%s", 35 + SPALTE * j, Stufen_Name(k, stufe));
            Text(box, zeile, 54, Helv08);
            std::snprintf(zeile, sizeof zeile, "@TR%04d%s", 66 + SPALTE * j, preis(j, dm).c_str());
            Text(box, zeile, 67, Helv08);
        }
    }
    Box_Zeigen(box, INFO_X, INFO_Y);
    Stadion_Ausbau.optionen = n;
    return n;
}

void Draw_Innenanlage_Bauzeit(int k, const uint8_t* s)
{
    Bild* box = Box(INFO_X, INFO_Y, INFO_BR, INFO_HO);
    if (box && s && k >= 0 && k < INNENANLAGEN) {
        // The stage being built, from the upper half of the byte; the lower half still holds the
        // one in use.
        const int stufe = (s[ST_HALLEN_STUFE + k] >> 4) & 7;
        Cut_Zeichnen(box, "ausbaud.all", 68 * std::min<int>(stufe, Innenanlagen_Max[k]), 46 * k, 68, 46, 1, 4);
        Text(box, std::string("@TL0080") + Stufen_Name(k, stufe), 18);
        Text(box, "@TL0080" + std::to_string(Wochen(s, ERSTER_HALLEN_TEIL + k)) + Get_Text(945), 36);
    }
    Box_Zeigen(box, INFO_X, INFO_Y);
}

namespace {

// The roof and seats pictures of the stands tab, cut once.
void Dach_Sitz_Zeichnen(Bild* box, int dach, int sitze)
{
    // The cut is kept in a global and reused by later calls. Its left half shows the item present,
    // its right half missing; the roof is in the upper row, the seats in the lower one. No seats
    // is therefore cut at (90, 80).
    if (!Stadion_Dach_Sitz_Bild) Stadion_Dach_Sitz_Bild = Cut("ausbaub.all", 0, 264, 180, 160);
    Bild* b = Stadion_Dach_Sitz_Bild;
    if (!b || !box) return;
    Blit_Bild(b, dach ? 0 : BILD_SEITE_BR, 0, BILD_SEITE_BR, BILD_SEITE_HO, box, DACH_X, 0);
    Blit_Bild(b, sitze ? 0 : BILD_SEITE_BR, BILD_SEITE_HO, BILD_SEITE_BR, BILD_SEITE_HO, box, SITZE_X, 0);
}

void Plaetze_Zeilen(Bild* box, int32_t plaetze, int block)
{
    Text(box, "@TZ0045" + Zahl_String(plaetze), 4);
    Text(box, std::string("@TZ0045") + "Pl\x84tze", 16);
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, "@TZ0045(max %s)", Zahl_String(Stadion_Block_Max[block] * 1000).c_str());
    Text(box, zeile, 28);
}

}  // namespace

// A block can be extended while it lacks places, roof or seats and no work is running on it. An
// index of -1, the pointer off the strip, gives false, so callers need not test it first.
bool Tribuene_Ausbaubar(const uint8_t* s, int b)
{
    if (!s || b < 0 || b >= STADION_BLOECKE || Wochen(s, ERSTER_BLOCK_TEIL + b) != 0) return false;
    return !(s[ST_KAPAZITAET + b] >= Stadion_Block_Max[b] && (s[ST_BLOCK_FLAGS + b] & 3) == 3);
}

bool Peripherie_Ausbaubar(const uint8_t* s, int k)
{
    if (!s || k < 0 || k >= 12) return false;
    const uint8_t b = s[ST_STUFE + k];
    // Unlike a block, an item may be extended again while work is running: the planned stage then
    // counts instead of the present one. 0x32 means 3, 0x02 means 2.
    const int stufe = (b >> 4) ? b >> 4 : b & 0x0F;
    return stufe < Peripherie_Max[k];
}

// ziel 0 stands for no target chosen yet and shows the present capacity. b = -1 clears the box.
int Draw_Tribuene_Info(int dach, int sitze, int32_t ziel, int b, const uint8_t* s)
{
    Bild* box = Box(INFO_X, INFO_Y, INFO_BR, INFO_HO);
    if (box && s && b >= 0 && b < STADION_BLOECKE) {
        const int32_t jetzt = s[ST_KAPAZITAET + b] * 1000;
        Plaetze_Zeilen(box, jetzt, b);
        Text(box, "@TZ0045Ausbau auf", 44);
        Text(box, "@TZ0045" + Zahl_String(ziel > 0 ? ziel : jetzt) + " Pl\x84tze", 58);
        Dach_Sitz_Zeichnen(box, dach, sitze);
    }
    Box_Zeigen(box, INFO_X, INFO_Y);
    return Tribuene_Ausbaubar(s, b) ? 1 : 0;
}

void Draw_Tribuene_Bauzeit(int b, const uint8_t* s)
{
    Bild* box = Box(INFO_X, INFO_Y, INFO_BR, INFO_HO);
    if (box && s && b >= 0 && b < STADION_BLOECKE) {
        // Shows the planned capacity, roof and seats, not those the block had before.
        Plaetze_Zeilen(box, s[ST_KAPAZITAET_NEU + b] * 1000, b);
        char zeile[48];
        std::snprintf(zeile, sizeof zeile, "@TZ0045%d Wochen", Wochen(s, ERSTER_BLOCK_TEIL + b));
        Text(box, zeile, 50);
        const int f = s[ST_BLOCK_FLAGS + b] >> 4;
        Dach_Sitz_Zeichnen(box, f & BLOCK_DACH, f & BLOCK_SITZE);
    }
    Box_Zeigen(box, INFO_X, INFO_Y);
}

namespace {

// The areas of the stands dialog in screen coordinates: 1 the target capacity, 2 the roof, 3 the
// seats, 0 the rest of the left column, -1 none.
int Ziel_Bei(int mx, int my)
{
    auto in = [&](int x, int y, int w, int h) { return mx >= x && mx < x + w && my >= y && my < y + h; };
    // Lies inside the area of the last test and therefore has to come before it.
    if (in(100, 326, 91, 20)) return 1;
    if (in(193, 288, 90, 80)) return 2;
    if (in(286, 288, 90, 80)) return 3;
    if (in(100, 288, 90, 80)) return 0;
    return -1;
}

}  // namespace

int Hit_Ausbau_Ziel() { return Ziel_Bei(Get_Maus_X(), Get_Maus_Y()); }

// ---- building -----------------------------------------------------------------------

int Innenanlage_Bauen(int k, int j, int f)
{
    // j counts the options from 0, so j + 1 stages are added; f is the percentage left after the
    // rebate. Returns 0 and changes nothing when the stage is too high, work is running or the
    // payment fails.
    uint8_t* s = Stadion();
    if (!s || k < 0 || k >= INNENANLAGEN || j < 0) return 0;
    const int v = Stufe_Innen(s, k);
    if (v + j + 1 > Innenanlagen_Max[k] || Wochen(s, ERSTER_HALLEN_TEIL + k) != 0) return 0;
    // Multiplied in 64 bits and only then divided: two stages at 100000 with f = 85 cost 170000.
    int32_t kosten = Begrenzt_32(int64_t(j + 1) * Innenanlagen_Preise[k] * f / 100);
    int wochen = Ausbau_Tabelle[ERSTER_HALLEN_TEIL + k].wochen;
    // May change both weeks and price through the pointers, so it has to come before the payment.
    Ask_Bau_Beschleunigung(&wochen, &kosten);
    if (!Pay_Bau(kosten, 1)) return 0;
    // At least one week, because 0 would mean that nothing is being built.
    s[ST_BAUWOCHEN + ERSTER_HALLEN_TEIL + k] = uint8_t(std::max(wochen, 1));
    uint8_t& b = s[ST_HALLEN_STUFE + k];
    // The stage in use stays in the lower half until the work is done. Stage 1 with two more turns
    // 0x01 into 0x31.
    b = uint8_t((b & 0x0F) | ((v + j + 1) << 4));
    return 1;
}

int Tribuene_Bauen(int block, int32_t ziel, int dach, int sitze, int f)
{
    uint8_t* s = Stadion();
    if (!Tribuene_Ausbaubar(s, block)) return 0;
    // The target can neither fall below the present capacity nor exceed the block's maximum.
    ziel = std::clamp<int32_t>(ziel, s[ST_KAPAZITAET + block] * 1000, Stadion_Block_Max[block] * 1000);
    // Worked out before the rebate, so that a zero really means that no change was chosen.
    int32_t kosten = Calc_Tribuene_Kosten(s, block, ziel, dach, sitze);
    // nothing to build, nothing starts
    if (kosten == 0) return 0;
    kosten = Begrenzt_32(int64_t(kosten) * f / 100);
    int wochen = Ausbau_Tabelle[ERSTER_BLOCK_TEIL + block].wochen;
    Ask_Bau_Beschleunigung(&wochen, &kosten);
    if (!Pay_Bau(kosten, 0)) return 0;
    s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + block] = uint8_t(std::max(wochen, 1));
    // The planned roof and seats go into the upper half, 2 for the roof and 1 for the seats: both
    // together set 0x30.
    s[ST_BLOCK_FLAGS + block] |= uint8_t(((dach ? 2 : 0) + (sitze ? 1 : 0)) << 4);
    s[ST_KAPAZITAET_NEU + block] = uint8_t(ziel / 1000);
    Pay_Dauerkarten_Entschaedigung(Verein(), s);
    return 1;
}

// d is the rebate itself here, not the remaining share as in the other two. Returns 0 when the
// item cannot be extended or the manager declines, and 1 once he has agreed, even if the payment
// then fails.
int Peripherie_Bauen(int k, int d)
{
    uint8_t* s = Stadion();
    const int m = Aktiver_Manager();
    if (!Peripherie_Ausbaubar(s, k) || m < 0) return 0;
    uint8_t& wochen = s[ST_BAUWOCHEN + k];
    const int bauzeit = Ausbau_Tabelle[k].wochen;
    char frage[160];
    // Half of the weeks still running is added, just as they are counted below: 8 weeks on top of
    // 6 running ones are announced as 11 and entered as 3 + 8.
    std::snprintf(frage, sizeof frage, "Der Ausbau w\x81rde %d Wochen in Anspruch nehmen.\rWollen Sie das ?",
                  bauzeit + wochen / 2);
    if (Show_Anfrage(m, frage, ANFRAGE_JA_NEIN) != 1) return 0;
    const int32_t kosten = Begrenzt_32(int64_t(Peripherie_Preise[k]) * (100 - d) / 100);
    if (!Pay_Bau(kosten, 1)) return 1;
    uint8_t& b = s[ST_STUFE + k];
    int basis;
    if (wochen != 0) {
        // A further order during the work builds on the planned stage, not on the one in use.
        basis = b >> 4;
        wochen = uint8_t(wochen / 2);
    } else {
        basis = b & 0x0F;
    }
    // Held at 255, the most the byte can take.
    wochen = uint8_t(std::min(255, wochen + bauzeit));
    // Item 0 loses its present stage while it is rebuilt; only the planned one remains. basis was
    // read before this, so 0x02 becomes 0x30.
    if (k == 0) b = 0;
    b = uint8_t((b & 0x0F) | (std::min(basis + 1, 15) << 4));
    return 1;
}

// ---- the interaction ----------------------------------------------------------------

namespace {

// Rebuilds the tab after a change of view or of the record. The stadium picture is set first
// because the panel draws from it, and the cleared hover lets the icon under the pointer be framed
// again.
void Tab_Neu(Bild* arbeit)
{
    const int v = Verein();
    Set_Stadion_Bild(Zukunft() ? 1 : 0, v);
    Get_Tabelle_Stadion_Tab(arbeit, Global_Rasen_Bild);
    Stadion_Ausbau.hover = -1;
}

// The round's left click, where it was made; false when none came.
bool Klick(int* x, int* y) { return Ausbau_Klicks.Links(x, y); }

// The icon under the pointer, framed and described; the icon the round's
// click was made on, -1 for none.
int Icon_Unter_Maus()
{
    const int mx = Get_Maus_X(), my = Get_Maus_Y();
    return Icon_Bei(mx, my);
}

int Icon_Geklickt()
{
    int kx = 0, ky = 0;
    // The place of the press counts, not where the pointer has moved to since.
    return Klick(&kx, &ky) ? Icon_Bei(kx, ky) : -1;
}

// The pointer moved onto another icon of the strip (or off it): the strip is
// restored and a buildable icon framed. True when the icon changed.
bool Icon_Wechsel(int i, bool baubar)
{
    if (i == Stadion_Ausbau.hover) return false;
    // The old frame has to go before the new one is drawn.
    Strip_Zurueck();
    Stadion_Ausbau.hover = i;
    if (i >= 0 && baubar && !Zukunft()) Icon_Rahmen(i);
    return true;
}

// While a dialog is open the strip does not react: the first half handles only the options and
// returns. Otherwise the pointer on the strip fills the boxes, and a click on a facility that can
// be extended opens the dialog.
void Innen_Schritt(Bild*, const uint8_t* s, int f, int dialog_knopf, int* dialog, int* option)
{
    Stadion_Ausbau_Satz& z = Stadion_Ausbau;
    if (*dialog) {
        const int k = z.teil;
        const int mx = Get_Maus_X(), my = Get_Maus_Y();
        int j = -1;
        // Reaches 20 pixels below the box, so that pointing at an option's button shows its price
        // as well as pointing at its picture.
        if (my >= INFO_Y && my < INFO_Y + 100 && mx >= INFO_X && mx < INFO_X + SPALTE * z.optionen)
            j = (mx - INFO_X) / SPALTE;
        // Drawn only when the column changes; leaving the columns keeps the last price.
        if (j >= 0 && j != *option) {
            *option = j;
            const std::string kosten =
                Geld_String(Begrenzt_32(int64_t(j + 1) * Innenanlagen_Preise[k] * f / 100));
            Draw_Ausbau_Kosten(1, 0x40 | k, kosten.c_str(), f);
        }
        if (dialog_knopf >= 0 && dialog_knopf < z.optionen) Innenanlage_Bauen(k, dialog_knopf, f);
        // The dialog closes even if the order was refused. The icons need no new drawing, since
        // they show the lower bits, which the start of work leaves alone.
        if (dialog_knopf >= 0 && (dialog_knopf < z.optionen || dialog_knopf == STADION_ABBRUCH)) {
            Dialog_Schliessen(dialog);
            *option = -1;
            Draw_Innenanlage_Info(-1, s);
            Draw_Ausbau_Kosten(0, 255, nullptr, f);
            Strip_Zurueck();
        }
        return;
    }
    const int i = Icon_Unter_Maus();
    const bool baubar = i >= 0 && Wochen(s, ERSTER_HALLEN_TEIL + i) == 0 && Innenanlage_Ausbaubar[i];
    if (Icon_Wechsel(i, baubar)) {
        if (i >= 0) {
            const bool im_bau = Wochen(s, ERSTER_HALLEN_TEIL + i) != 0;
            int n = 0;
            if (im_bau) Draw_Innenanlage_Bauzeit(i, s);
            else n = Draw_Innenanlage_Info(Zukunft() ? -1 : i, s);
            Draw_Ausbau_Kosten(im_bau || n > 0, 0x40 | i, nullptr, f);
        }
    }
    const int k = Icon_Geklickt();
    if (k >= 0 && Wochen(s, ERSTER_HALLEN_TEIL + k) == 0 && Innenanlage_Ausbaubar[k] && !Zukunft() &&
        z.optionen > 0) {
        Maus_Loslassen_Warten(Ausbau_Klicks.Genommen());
        Dialog_Oeffnen(dialog, k, z.optionen, INFO_X);
        *option = -1;
    }
}

// Works like Innen_Schritt, but the dialog has one build button and three areas to click: target
// capacity, roof and seats. The choices collect in Stadion_Ausbau until the button books them
// together.
void Tribuenen_Schritt(Bild* arbeit, const uint8_t* s, int f, int dialog_knopf, int* dialog)
{
    Stadion_Ausbau_Satz& z = Stadion_Ausbau;
    if (*dialog) {
        const int b = z.teil;
        const int32_t jetzt = s[ST_KAPAZITAET + b] * 1000;
        // 0 is set on opening; the present capacity is the starting point.
        if (z.ziel == 0) z.ziel = jetzt;
        const int h = Hit_Ausbau_Ziel();
        auto kosten_zeigen = [&] {
            char text[ZAHL_PUFFER + 8];
            Format_Tribuene_Kosten(text, s, b, z.ziel, z.dach, z.sitze);
            Draw_Ausbau_Kosten(1, 30 + b, text, f);
        };
        if (h != z.ziel_hover) {
            z.ziel_hover = h;
            // Redrawn only when the pointer enters another area, not on every pass.
            if (h >= 0) kosten_zeigen();
        }
        int kx = 0, ky = 0;
        const int kh = Klick(&kx, &ky) ? Ziel_Bei(kx, ky) : -1;
        // Area 0 only shows the price and takes no click.
        if (kh > 0) {
            if (kh == 1) {
                Maus_Loslassen_Warten(Ausbau_Klicks.Genommen());
                // Proposes the target chosen so far or, without one, a step above the present:
                // 6000 for a block of 5000. A negative answer returns the target to the present
                // capacity.
                const int32_t w = Show_Rechner(Get_Text(962), jetzt, Stadion_Block_Max[b] * 1000, jetzt, 1, 1000,
                                               z.ziel > jetzt ? z.ziel : jetzt + 1000);
                z.ziel = w < 0 ? jetzt : std::clamp<int32_t>(w, jetzt, Stadion_Block_Max[b] * 1000);
                // the calculator's clicks are not the page's
                Ausbau_Klicks.Start();
            } else if (kh == 2) {
                z.dach ^= 1;
            } else {
                z.sitze ^= 1;
            }
            Draw_Tribuene_Info(z.dach, z.sitze, z.ziel, b, s);
            kosten_zeigen();
            Maus_Loslassen_Warten(Ausbau_Klicks.Genommen());
        }
        if (dialog_knopf == 0) {
            Tribuene_Bauen(b, z.ziel, z.dach, z.sitze, f);
            Dialog_Schliessen(dialog);
            // Here the strip has to be built again: a block under construction shows 0 places in
            // the current view.
            Tab_Neu(arbeit);
        } else if (dialog_knopf == STADION_ABBRUCH) {
            Dialog_Schliessen(dialog);
            Draw_Tribuene_Info(0, 0, 0, -1, s);
            Draw_Ausbau_Kosten(0, 255, nullptr, f);
        }
        if (dialog_knopf == 0 || dialog_knopf == STADION_ABBRUCH) Strip_Zurueck();
        return;
    }
    const int i = Icon_Unter_Maus();
    const bool baubar = Tribuene_Ausbaubar(s, i);
    if (i >= 0) {
        // Reduced to 0 or 1, because the dialog toggles these values with ^= 1.
        z.dach = (s[ST_BLOCK_FLAGS + i] & BLOCK_DACH) ? 1 : 0;
        z.sitze = (s[ST_BLOCK_FLAGS + i] & BLOCK_SITZE) ? 1 : 0;
    }
    if (Icon_Wechsel(i, baubar)) {
        if (i >= 0) {
            const bool im_bau = Wochen(s, ERSTER_BLOCK_TEIL + i) != 0;
            if (im_bau) Draw_Tribuene_Bauzeit(i, s);
            else Draw_Tribuene_Info(z.dach, z.sitze, 0, Zukunft() ? -1 : i, s);
            Draw_Ausbau_Kosten(im_bau || baubar, 30 + i, nullptr, f);
        }
    }
    const int k = Icon_Geklickt();
    if (k >= 0 && Tribuene_Ausbaubar(s, k) && !Zukunft()) {
        Maus_Loslassen_Warten(Ausbau_Klicks.Genommen());
        // Read again for the clicked block, which need not be the one under the pointer by now.
        z.dach = (s[ST_BLOCK_FLAGS + k] & BLOCK_DACH) ? 1 : 0;
        z.sitze = (s[ST_BLOCK_FLAGS + k] & BLOCK_SITZE) ? 1 : 0;
        z.ziel = 0;
        Stadion_Dialog_Knoepfe[0].X = 110;
        Dialog_Oeffnen(dialog, k, 1, 110);
    }
}

// Has no dialog of its own: a click goes straight to Peripherie_Bauen, which asks its question and
// builds within the same pass.
void Peripherie_Schritt(Bild* arbeit, const uint8_t* s, int m)
{
    Stadion_Ausbau_Satz& z = Stadion_Ausbau;
    const int i = Icon_Unter_Maus();
    // Treated apart, because -1 must not be used as an index into Peripherie_Reihenfolge.
    if (i < 0) {
        if (z.hover >= 0) Strip_Zurueck();
        z.hover = -1;
    } else if (Icon_Wechsel(i, Peripherie_Ausbaubar(s, Peripherie_Reihenfolge[i]))) {
        const std::string preis = Geld_String(Peripherie_Preise[Peripherie_Reihenfolge[i]]);
        Draw_Ausbau_Kosten(1, Peripherie_Reihenfolge[i], preis.c_str(), 100 - Get_Bau_Rabatt(m, i));
    }
    const int g = Icon_Geklickt();
    if (g < 0) return;
    const int k = Peripherie_Reihenfolge[g];
    if (Peripherie_Ausbaubar(s, k) && !Zukunft()) {
        Maus_Loslassen_Warten(Ausbau_Klicks.Genommen());
        // Rebuilt after every agreed order, so that the strip and the sums at the foot match the
        // record.
        if (Peripherie_Bauen(k, Get_Bau_Rabatt(m, g))) Tab_Neu(arbeit);
        // the box's clicks are not the strip's
        Ausbau_Klicks.Start();
        z.hover = -1;
    }
}

}  // namespace

// One pass of the page. ansicht_knopf and dialog_knopf are the buttons pressed in this pass,
// negative for none; dialog and option belong to the caller and carry the open dialog and the
// option shown from pass to pass.
void Handle_Stadion_Ausbau(Bild* arbeit, int ansicht_knopf, int dialog_knopf, int* dialog, int* option)
{
    const int m = Aktiver_Manager();
    const uint8_t* s = Stadion();
    if (m < 0 || !s || !dialog || !option) return;
    arbeit_bild = arbeit;
    // The data tab handles its own input, including the view buttons.
    if (Tab() == TAB_DATEN) {
        Handle_Stadion_Daten(arbeit, ansicht_knopf);
        return;
    }
    const int d = Get_Bau_Rabatt(m);
    // The share left to pay: a rebate of 15 gives 85.
    const int f = 100 - d;
    // The view cannot change under an open dialog, and pressing the selected view does not rebuild
    // the tab.
    if (!*dialog && ansicht_knopf >= 0 && ansicht_knopf < 2 && !Stadion_Ansicht[ansicht_knopf].Gewaehlt) {
        Stadion_Ansicht[0].Gewaehlt = uint8_t(ansicht_knopf == 0);
        Stadion_Ansicht[1].Gewaehlt = uint8_t(ansicht_knopf == 1);
        Tab_Neu(arbeit);
        return;
    }
    switch (Tab()) {
    case TAB_TRIBUENEN: Tribuenen_Schritt(arbeit, s, f, dialog_knopf, dialog); break;
    case TAB_PERIPHERIE: Peripherie_Schritt(arbeit, s, m); break;
    default: Innen_Schritt(arbeit, s, f, dialog_knopf, dialog, option); break;
    }
}

// To be called on leaving the page. It drops the saved row, the dialog state and the pointer to
// the work picture, so that no box is drawn into it afterwards. The chosen view stays selected.
void Stadion_Ausbau_Verlassen()
{
    reihe_bild = Free_Bild(reihe_bild);
    for (TextButton& k : Stadion_Dialog_Knoepfe) k.Aktiv = 0;
    Stadion_Ausbau = Stadion_Ausbau_Satz{};
    arbeit_bild = nullptr;
}

void Stadion_Ausbau_Reset()
{
    std::copy(std::begin(ANSICHT_START), std::end(ANSICHT_START), Stadion_Ansicht);
    std::copy(std::begin(DIALOG_START), std::end(DIALOG_START), Stadion_Dialog_Knoepfe);
    Stadion_Ausbau = Stadion_Ausbau_Satz{};
    arbeit_bild = nullptr;
    reihe_bild = nullptr;  // a test may have reset the memory under it
    Stadion_Daten_Reset();
}

namespace {
// Runs the reset once at program start, which gives the button arrays their texts and places. It
// has to stand below the objects it fills, since those in one file are initialised from top to
// bottom.
const int bereit = (Stadion_Ausbau_Reset(), 0);
}  // namespace
