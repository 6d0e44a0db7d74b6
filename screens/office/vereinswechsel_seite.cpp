/*
 * Draws and runs the page on which a manager looks over the clubs that offer him a job and takes
 * one. Get_Tabelle_VereinsWechsel has to come first: it stores the work picture and the clean
 * background that later redraws use, and both stay the caller's. Seite_Zeichnen then builds the
 * whole panel anew from that background for the chosen or the previewed offer. The Hit and Handle
 * methods are polled once per pass and redraw when pointer, offer or view differ from what is
 * shown. Show_Vereinswechsel_Entlassung is the loop around them, left once Change_Verein succeeds
 * or the unattended tries run out.
 */
#include "screens/office/vereinswechsel_seite.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "business/spielstaerke.h"
#include "business/vereinswahl.h"
#include "business/werbung.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "screens/club/stadion_bild.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/untermenu.h"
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
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"

int Vereinswechsel_Ansicht = ANSICHT_TABELLE;
// Positions are screen coordinates: y 350 is the panel's y 60 plus KNOEPFE_Y 290, so moving the
// panel or its strip means moving these too.
TextButton Vereinswechsel_Knoepfe[WECHSEL_ANSICHTEN] = {
    {"Tabelle", 156, 350, 1, 1, 0, 0},
    {"Mannschaft", 238, 350, 1, 0, 0, 0},
    {"Finanzen", 330, 350, 1, 0, 0, 0},
    {"Stadion", 412, 350, 1, 0, 0, 0},
};

namespace {

constexpr uint16_t TEXTFARBE = STATISTIK_TEXTFARBE;
constexpr int BR = WECHSEL_PANEL_BR;
// The panel's bands and cells: the heading of the crests, their row, the
// heading of the information, the view and the buttons' strip.
constexpr int BAND_HO = 16, WAPPEN_ZELLE_Y = 18, WAPPEN_ZELLE_HO = 60, INFO_KOPF_Y = 80, ANSICHT_Y = 98,
              ANSICHT_HO = 190, KNOEPFE_Y = 290, KNOEPFE_HO = 30;
constexpr int MAX_VERSUCHE = 100;  // changes tried unattended before the page gives up

// Borrowed from the caller of Get_Tabelle_VereinsWechsel; null while no page is open, which also
// switches the view buttons off.
Bild* arbeit_bild = nullptr;
// the button's and the crests' clicks
Maus_Klicks knopf_klicks, wappen_klicks;
// The page's picture without any panel on it, borrowed as well. Panel, information line and button
// are composed from it, so old text and crests vanish with each redraw.
Bild* grund_bild = nullptr;

bool Gueltig(int angebot) { return angebot >= 0 && angebot < Angebote_Anzahl; }

// An offer outside the list gives club 0, so callers get a number in every case.
int Verein_Von(int angebot) { return Gueltig(angebot) ? Vereins_Angebote[angebot].verein : 0; }

// The club's 56 x 56 crest in a picture of its own (0 transparent).
Bild* Wappen_Bild(int verein)
{
    // The caller owns the picture and frees it; null when it can't be allocated.
    Bild* b = Alloc_Bild(WECHSEL_WAPPEN_SEITE, WECHSEL_WAPPEN_SEITE, Ui_Farbtiefe());
    if (!b) return nullptr;
    Fill_Rect(b, 0, 0, WECHSEL_WAPPEN_SEITE, WECHSEL_WAPPEN_SEITE, 0);
    Draw_Wappen(verein, b, 0, 0);
    return b;
}

// Darkens or brightens a private copy of the crest, so the pixels around it on the target keep
// their colours; pixels of colour 0 are left out when it is laid down.
void Wappen_Zeichnen(Bild* ziel, int verein, int x, int y, int dunkel, int heller)
{
    Bild* w = Wappen_Bild(verein);
    if (!w) return;
    if (dunkel) Bereich_Abdunkeln(w, 0, 0, WECHSEL_WAPPEN_SEITE, WECHSEL_WAPPEN_SEITE, 50);
    if (heller > 0) Bereich_Aufhellen(w, 0, 0, WECHSEL_WAPPEN_SEITE, WECHSEL_WAPPEN_SEITE, heller);
    Blit_Masked(w, 0, 0, WECHSEL_WAPPEN_SEITE, WECHSEL_WAPPEN_SEITE, ziel, x, y, 0);
    Free_Bild(w);
}

// The place 0..17 the club is projected to reach, -1 while there is none.
int Projektion(int verein)
{
    // The calculation counts places from 1: 1 becomes 0 and 18 becomes 17, while 0 or 19 gives -1.
    const int r = Calc_Platz_Erreichbar(verein, 4, nullptr);
    return r > 0 && r <= TREPPE_PLAETZE ? r - 1 : -1;
}

}  // namespace

void Draw_Vereins_Treppe(Bild* p, int verein, int platz)
{
    if (!p) return;
    // Without the cap picture the bars are still drawn, just bare.
    Bild* kappe = Load_All_Cut(Make_Path("statis.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), TREPPE_KAPPE_X,
                               TREPPE_KAPPE_Y, TREPPE_KAPPE_BR, TREPPE_KAPPE_HO);
    if (kappe) Bild_Transparent(kappe);
    for (int j = 0; j < TREPPE_PLAETZE; j++) {
        // Bars run from the worst place to the best: j 0 is place 17 at the left, j 17 is place 0
        // at the right.
        const int p_j = TREPPE_PLAETZE - 1 - j;  // the place this bar stands for
        // For platz 4 the places 5 to 17 are grey, 4 is green and 0 to 3 are blue; the test for -1
        // comes first, so without a projection all bars are grey.
        const uint16_t farbe = platz < 0 || p_j > platz ? TREPPE_FARBE_DARUNTER
                               : p_j == platz           ? TREPPE_FARBE_PLATZ
                                                        : TREPPE_FARBE_DARUEBER;
        // The last bar, j 17, starts at x 391 and is 170 high, from y 108 down to 278. The first
        // has height 0 and consists of its cap alone.
        const int x = TREPPE_SCHRITT * j, h = TREPPE_STUFE * j;
        if (h > 0) Fill_Rect(p, x, TREPPE_BODEN - h, TREPPE_BR, h, farbe);
        // The cap sits directly on the bar: for j 17 it starts at y 98, the very top of the view's
        // cell, so a higher step or one more place would run into the heading.
        if (kappe) Blit_Masked(kappe, 0, 0, TREPPE_KAPPE_BR, TREPPE_KAPPE_HO, p, x, TREPPE_BODEN - TREPPE_STUFE - h, 0);
    }
    Free_Bild(kappe);
    if (platz >= 0) {
        // Turns the place back into its bar: platz 4 is j 13, which puts the crest at x 298, y
        // 108, 30 pixels above the top of the cap at y 138.
        const int j = TREPPE_PLAETZE - 1 - platz;
        Draw_Wappen_Klein(verein, p, TREPPE_SCHRITT * j - 1, 238 - TREPPE_STUFE * j);
    }
}

namespace {

void Ansicht_Mannschaft(Bild* p, int verein)
{
    // The manager's own values stay 0 when no valid manager slot is current; the other club's are
    // worked out regardless.
    int32_t eigen[5] = {}, fremd[5] = {};
    if (Manager_Aktuell < MANAGER_SLOTS)
        Calc_Kader_Analyse(nullptr, 0, 0, Manager[Manager_Aktuell].Verein, 1, eigen, 0, 100);
    Calc_Kader_Analyse(nullptr, 0, 0, verein, 1, fremd, 0, 100);
    // The bar pictures have to be loaded before the first Draw_Balken and are released after the
    // last.
    Load_Balken(3);
    for (int i = 0; i < 4; i++) {
        // The manager's bar goes first, as the offered club's, 5 pixels further left, is meant to
        // overlap it: for i 1 they start at x 130 and 125.
        Draw_Balken(p, 110 * i + 20, ANALYSE_Y, static_cast<int>(eigen[i]), 2);
        Draw_Balken(p, 110 * i + 15, ANALYSE_Y, static_cast<int>(fremd[i]), 0);
    }
    Free_Balken();
    char text[120];
    // The numbers are the offered club's alone; the manager's own show just as bars. The text
    // centres lie 110 apart, like the bar pairs.
    std::snprintf(text, sizeof text, "@TZ0055TOR (%d)@TZ0165ABW (%d)@TZ0275MIT (%d)@TZ0385ANG (%d)",
                  static_cast<int>(fremd[0]), static_cast<int>(fremd[1]), static_cast<int>(fremd[2]),
                  static_cast<int>(fremd[3]));
    Draw_Text_Tags(p, text, 0, ANALYSE_TEXT_Y, TEXTFARBE, nullptr);
}

// Takes the offer and not the club, because the amounts come from the offer's own record; an
// invalid offer leaves the cell empty.
void Ansicht_Finanzen(Bild* p, int angebot)
{
    if (!Gueltig(angebot)) return;
    const Vereins_Angebot& a = Vereins_Angebote[angebot];
    struct Zeile {
        const char* name;
        int32_t betrag;
        int y;
    } zeilen[] = {
        {"Kontostand", a.konto, 133},
        {"Aktiendepot", a.aktien, 151},
        {"Wertpapiere", a.wertpapiere, 169},
        {"Gesamt", a.konto + a.aktien + a.wertpapiere, 187},
    };
    for (const Zeile& z : zeilen) {
        char betrag[40], text[100];
        Betrag_Text(betrag, z.betrag, BETRAG_DM | ZAHL_LEEREN, "");
        std::snprintf(text, sizeof text, "@TL0004%s@TL0100:@TR0436%s", z.name, betrag);
        Draw_Text_Tags(p, text, 0, z.y, TEXTFARBE, nullptr);
    }
}

void Ansicht_Stadion(Bild* p, int verein)
{
    // Both helper pictures take the panel's colour depth, as they are copied into one another and
    // then onto it.
    const int tiefe = p->Map->Tiefe;
    Bild* gross = Alloc_Bild(STADION_BILD_BR, STADION_BILD_HO, tiefe);
    Bild* klein = Alloc_Bild(STADION_BR, STADION_HO, tiefe);
    if (gross && klein) {
        // Colour 0 is the transparent one in the last copy, so whatever the ground leaves
        // uncovered lets the panel's cell show through.
        Fill_Rect(gross, 0, 0, STADION_BILD_BR, STADION_BILD_HO, 0);
        // The club is set before the drawing, which gets its data through the shared
        // Stadion_Bild_Zustand.
        Set_Stadion_Bild(0, verein);
        Blit_Stadion_Image(gross, STADION_BILD_X, STADION_BILD_Y, Stadion_Bild_Zustand);
        Scale_Bild(gross, klein, STADION_BR, STADION_HO);
        Blit_Masked(klein, 0, 0, STADION_BR, STADION_HO, p, 20, 60, 0);
    }
    Free_Bild(gross);
    Free_Bild(klein);
}

// The selected club's name and its league, the text of the information line.
std::string Info_Text(int angebot)
{
    const int verein = Verein_Von(angebot);
    std::string name, liga;
    Get_Vereinsname(name, verein);
    Get_Liganame(liga, Get_Liga_Von_Verein(verein));
    return "@TZ0220" + name + ", " + liga;
}

// The page for offer `zeigen` (the chosen one, or the one previewed).
void Seite_Zeichnen(int zeigen, int modus)
{
    const auto zelle = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
    const auto band = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND]);
    // Panel coordinates, from top to bottom; the last strip ends at 290 + 30 = 320, the panel's
    // height.
    const Statistik_Feld felder[] = {
        {0, 0, BR, BAND_HO, band},           {0, WAPPEN_ZELLE_Y, BR, WAPPEN_ZELLE_HO, zelle},
        {0, INFO_KOPF_Y, BR, BAND_HO, band}, {0, ANSICHT_Y, BR, ANSICHT_HO, zelle},
        {0, KNOEPFE_Y, BR, KNOEPFE_HO, band},
    };
    Bild* p = Compose_Panel(grund_bild, WECHSEL_PANEL_X, WECHSEL_PANEL_Y, BR, WECHSEL_PANEL_HO, felder,
                            static_cast<int>(std::size(felder)));
    if (!p) return;
    // The effect's rectangles are registered afresh for this panel, so none of an earlier one
    // remain when SchowTabelle runs.
    Clear_Effekt_Rechtecke();
    for (const Statistik_Feld& f : felder) Add_Effekt_Rechteck(f.x, f.y, f.w, f.h);
    if (Helv09) Set_Font(p, Helv09, 0, 1);
    Draw_Text_Tags(p, "@TZ0220Interessierte Vereine", 0, 3, TEXTFARBE, nullptr);
    Draw_Text_Tags(p, "@TZ0220Vereinsinformation", 0, INFO_KOPF_Y + 3, TEXTFARBE, nullptr);
    for (int i = 0; i < Angebote_Anzahl; i++) {
        // During a preview two crests are bright, the chosen and the previewed one; the others are
        // darkened.
        const bool hell = i == Angebot_Gewaehlt || i == zeigen;
        // Wechsel_Wappen_X gives a screen position, so the panel's origin is taken off: y 80
        // becomes 20, two pixels inside the crest cell.
        Wappen_Zeichnen(p, Vereins_Angebote[i].verein, Wechsel_Wappen_X(i, Angebote_Anzahl) - WECHSEL_PANEL_X,
                        WECHSEL_WAPPEN_Y - WECHSEL_PANEL_Y, !hell, 0);
    }
    const int verein = Verein_Von(zeigen);
    switch (Vereinswechsel_Ansicht) {
    case ANSICHT_MANNSCHAFT: Ansicht_Mannschaft(p, verein); break;
    case ANSICHT_FINANZEN: Ansicht_Finanzen(p, zeigen); break;
    case ANSICHT_STADION: Ansicht_Stadion(p, verein); break;
    default: Draw_Vereins_Treppe(p, verein, Projektion(verein)); break;
    }
    // Vereinswechsel_Ansicht decides which button is lit; the flags are set from it at each
    // drawing, so exactly one is chosen for a valid view.
    for (int i = 0; i < WECHSEL_ANSICHTEN; i++) Vereinswechsel_Knoepfe[i].Gewaehlt = i == Vereinswechsel_Ansicht;
    Draw_TextButtons_Versetzt(p, Vereinswechsel_Knoepfe, WECHSEL_ANSICHTEN, WECHSEL_PANEL_X, WECHSEL_PANEL_Y);
    // Raised just for this one call and lowered again, so that panels shown later don't inherit
    // it.
    Effekt_Seitenflag = 1;
    SchowTabelle(p, arbeit_bild, modus, WECHSEL_PANEL_X, WECHSEL_PANEL_Y);
    Effekt_Seitenflag = 0;
    Free_Bild(p);
    Draw_Info_Zeile(Info_Text(zeigen).c_str(), 1);
}

// Which crest is at (px, py), -1 none.
int Wappen_Bei(int px, int py)
{
    for (int i = 0; i < Angebote_Anzahl; i++) {
        const int x = Wechsel_Wappen_X(i, Angebote_Anzahl);
        // Crests are 56 wide but 58 apart, so a pointer in the gap between two of them hits none.
        if (Punkt_In_Rect(px, py, x, WECHSEL_WAPPEN_Y, WECHSEL_WAPPEN_SEITE - 1, WECHSEL_WAPPEN_SEITE - 1)) return i;
    }
    return -1;
}

bool Knopf_Bei(int px, int py)
{
    return Punkt_In_Rect(px, py, WECHSEL_KNOPF_X, WECHSEL_KNOPF_Y, WECHSEL_KNOPF_BR - 1, WECHSEL_KNOPF_HO - 1) != 0;
}

// A picture the page draws into, shown on the screen at (x, y) as well.
void Zeigen(Bild* b, int x, int y)
{
    const int w = b->Map->Br, h = b->Map->Ho;
    if (arbeit_bild) Blit_Bild(b, 0, 0, w, h, arbeit_bild, x, y);
    if (Screen_Da()) Blit_Bild(b, 0, 0, w, h, &Screen_Bild, x, y);
}

}  // namespace

int Wechsel_Wappen_X(int i, int anzahl)
{
    // Three offers are 56 + 2 * 58 = 172 wide, leaving 134 on either side: the crests start at x
    // 234, 292 and 350. A count of 0 is treated as 1, which keeps the width from shrinking below
    // one crest.
    const int breite = WECHSEL_WAPPEN_SEITE + WECHSEL_WAPPEN_ABSTAND * (std::max(anzahl, 1) - 1);
    return WECHSEL_PANEL_X + (BR - breite) / 2 + WECHSEL_WAPPEN_ABSTAND * i;
}

void Get_Tabelle_VereinsWechsel(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_VereinsWechsel");
    arbeit_bild = arbeit;
    grund_bild = hintergrund;
    // No crest counts as pointed at yet, so a pointer already resting on another offer starts its
    // preview in the next pass.
    Angebot_Maus = -1;
    // Both readers start afresh, so presses made before the page was built aren't taken for it.
    knopf_klicks.Start();
    wappen_klicks.Start();
    Seite_Zeichnen(Angebot_Gewaehlt, PANEL_BLENDEN);
    Draw_Wechsel_Button(Angebot_Gewaehlt, 0);
}

void Draw_Info_Zeile(const char* text, int screen)
{
    const Statistik_Feld band{0, 0, WECHSEL_INFO_BR, WECHSEL_INFO_HO,
                              static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND])};
    // Composed from the clean background, so the new text replaces the old; a null text leaves an
    // empty strip.
    Bild* b = Compose_Panel(grund_bild, WECHSEL_INFO_X, WECHSEL_INFO_Y, WECHSEL_INFO_BR, WECHSEL_INFO_HO, &band, 1);
    if (!b) return;
    if (Helv09) Set_Font(b, Helv09, 0, 1);
    Draw_Text_Tags(b, text ? text : "", WECHSEL_INFO_TEXT_X, 0, TEXTFARBE, nullptr);
    if (arbeit_bild) Blit_Bild(b, 0, 0, WECHSEL_INFO_BR, WECHSEL_INFO_HO, arbeit_bild, WECHSEL_INFO_X, WECHSEL_INFO_Y);
    if (screen && Screen_Da())
        Blit_Bild(b, 0, 0, WECHSEL_INFO_BR, WECHSEL_INFO_HO, &Screen_Bild, WECHSEL_INFO_X, WECHSEL_INFO_Y);
    Free_Bild(b);
}

void Draw_Wechsel_Button(int angebot, int hover)
{
    // Step 12 is the brightest, 12 * 5 = 60 per cent. Every step starts from a fresh crest, so the
    // brightening doesn't add up over the steps.
    const int stufe = std::clamp(hover, 0, WECHSEL_KNOPF_STUFEN);
    const Statistik_Feld platte{0, 0, WECHSEL_KNOPF_BR, WECHSEL_KNOPF_HO,
                                static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE])};
    Bild* b = Compose_Panel(grund_bild, WECHSEL_KNOPF_X, WECHSEL_KNOPF_Y, WECHSEL_KNOPF_BR, WECHSEL_KNOPF_HO, &platte, 1);
    if (!b) return;
    Draw_Frame(b, 0, 0, WECHSEL_KNOPF_BR, WECHSEL_KNOPF_HO, static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND]));
    if (Helv11) Set_Font(b, Helv11, 0, 1);
    Draw_Text_Tags(b, "@TL0015zu Verein@TR0280wechseln!", 0, (WECHSEL_KNOPF_HO - 12) / 2, TEXTFARBE, nullptr);
    if (Gueltig(angebot))
        Wappen_Zeichnen(b, Vereins_Angebote[angebot].verein, (WECHSEL_KNOPF_BR - WECHSEL_WAPPEN_SEITE) / 2, 0, 0,
                        WECHSEL_KNOPF_HELLER * stufe);
    Zeigen(b, WECHSEL_KNOPF_X, WECHSEL_KNOPF_Y);
    Free_Bild(b);
    // Records what the button now shows; Hit_Wechsel_Button compares against it. If composing
    // failed above, the old record stands and the next pass tries again.
    Wechsel_Knopf_Angebot = angebot;
    Wechsel_Knopf_Hover = stufe;
}

int Hit_Interessierte_Vereine()
{
    const int i = Wappen_Bei(Get_Maus_X(), Get_Maus_Y());
    // Redraws when the pointer changes crests, not on every pass. With offer 1 chosen, going from
    // 2 to 3 previews 3, going from 2 to 1 or off the row restores 1, and leaving 1 for the
    // background draws nothing.
    if (i != Angebot_Maus) {
        const bool vorschau = i >= 0 && i != Angebot_Gewaehlt;
        // Has to be worked out before Angebot_Maus is overwritten below.
        const bool war_vorschau = Angebot_Maus >= 0 && Angebot_Maus != Angebot_Gewaehlt;
        Angebot_Maus = i;
        if (vorschau)
            Seite_Zeichnen(i, PANEL_DIREKT);
        else if (war_vorschau)
            Seite_Zeichnen(Angebot_Gewaehlt, PANEL_DIREKT);
    }
    // the crest the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    return wappen_klicks.Links(&px, &py) ? Wappen_Bei(px, py) : -1;
}

int Hit_Wechsel_Button()
{
    int px = 0, py = 0;
    // The press is fetched before the brightening, which holds the loop up for 12 * 4 retraces.
    // Its own position counts, so a click is still reported when the pointer has left the button
    // since.
    const bool geklickt = knopf_klicks.Links(&px, &py) && Knopf_Bei(px, py);
    if (Knopf_Bei(Get_Maus_X(), Get_Maus_Y())) {
        // Runs on entering, and again when another offer was chosen meanwhile; once the button is
        // fully bright, staying on it draws nothing.
        if (Wechsel_Knopf_Angebot != Angebot_Gewaehlt || Wechsel_Knopf_Hover < WECHSEL_KNOPF_STUFEN) {
            for (int k = 1; k <= WECHSEL_KNOPF_STUFEN; k++) {
                Draw_Wechsel_Button(Angebot_Gewaehlt, k);
                Wait_Retrace(4);
            }
        }
        return geklickt ? 1 : -1;
    }
    if (Wechsel_Knopf_Angebot != Angebot_Gewaehlt || Wechsel_Knopf_Hover != 0) Draw_Wechsel_Button(Angebot_Gewaehlt, 0);
    return geklickt ? 1 : -1;
}

int Handle_Vereinswechsel_Ansicht()
{
    if (!arbeit_bild) return 0;
    const int b = Handle_TextButtons(arbeit_bild, Vereinswechsel_Knoepfe, WECHSEL_ANSICHTEN, 0, 0);
    // Pressing the button of the view already shown counts as no change, which spares a redraw.
    if (b < 0 || b >= WECHSEL_ANSICHTEN || b == Vereinswechsel_Ansicht) return 0;
    Vereinswechsel_Ansicht = b;
    Seite_Zeichnen(Angebot_Gewaehlt, PANEL_DIREKT);
    return 1;
}

int Show_Vereinswechsel_Entlassung()
{
    // Without a screen there is no page to draw: the change is tried until it succeeds, at most
    // 100 times.
    if (!Screen_Da()) {
        for (int versuch = 0; versuch < MAX_VERSUCHE; versuch++)
            if (Change_Verein()) return 1;
        return 0;
    }
    const int tiefe = Screen_Bild.Map->Tiefe;
    Bild* grund = Load_All(Make_Path("hghauptm.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1);
    // The shared work picture is used when there is one; otherwise the page allocates its own and
    // frees it at the end.
    Bild* arbeit = Arbeits_Bild ? Arbeits_Bild : Alloc_Bild(640, 480, tiefe);
    if (grund && arbeit) Blit_Bild(grund, 0, 0, 640, 480, arbeit, 0, 0);
    if (arbeit) Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Get_Tabelle_VereinsWechsel(arbeit, grund);
    Show_StdPointer();
    // a right press is answered with the reminder, from where it was made
    Maus_Klicks rechts;
    rechts.Start();
    int gewechselt = 0;
    // The counter moves on in the auto-click branch alone, so a manager at the mouse has no limit
    // on his tries.
    for (int versuch = 0; !gewechselt && versuch < MAX_VERSUCHE;) {
        Eingabe_Abfragen();
        if (Auto_Klick) {
            // nobody at the mouse: the chosen offer is taken, as the
            // requesters take their first choice
            versuch++;
            gewechselt = Change_Verein();
            continue;
        }
        if (Hit_Wechsel_Button() == 1) {
            // a click asks once, also when the questions answer themselves
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            gewechselt = Change_Verein();
            // the questions' clicks are not the page's
            knopf_klicks.Start();
            wappen_klicks.Start();
            rechts.Start();
            continue;
        }
        // A clicked crest becomes the chosen offer and the whole page is built again, with the
        // panel effect and fresh click readers.
        if (const int c = Hit_Interessierte_Vereine(); c >= 0) {
            Angebot_Gewaehlt = c;
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            Get_Tabelle_VereinsWechsel(arbeit, grund);
            continue;
        }
        if (Handle_Vereinswechsel_Ansicht()) continue;
        if (rechts.Zurueck()) Show_Hinweis("Sie m\x81ssen schon ein Angebot annehmen!");
    }
    // The page's pointers are cleared before the pictures go, so no later call draws into freed
    // memory.
    arbeit_bild = nullptr;
    grund_bild = nullptr;
    // Arbeits_Bild belongs to the program and outlives the page, so it is left alone here.
    if (arbeit != Arbeits_Bild) Free_Bild(arbeit);
    Free_Bild(grund);
    return gewechselt;
}

void Vereinswechsel_Seite_Reset()
{
    // Drops the pointers without freeing, as the pictures belong to whoever opened the page.
    arbeit_bild = nullptr;
    grund_bild = nullptr;
    Vereinswechsel_Ansicht = ANSICHT_TABELLE;
    for (int i = 0; i < WECHSEL_ANSICHTEN; i++) Vereinswechsel_Knoepfe[i].Gewaehlt = i == ANSICHT_TABELLE;
}
