/*
 * Runs the statistics menu: a loop shows one of the pages 3 to 7 and in each round takes clicks on
 * the icon bar, then gives the current page one pass of its controls. The page set-ups share one
 * template that paints background, bar and buttons before the page's own panel. Page 7 holds nine
 * sub-pages, chosen by text buttons whose selected flag decides which panel is drawn and served.
 * The pages share a panel cache, a mask picture and the scroll bar callback, so
 * Free_Statistik_Seite has to run before another page or sub-page is set up.
 */
#include "screens/office/menu_statistik.h"

#include "screens/office/untermenu.h"

#include <algorithm>
#include <iterator>

#include "gfx/blit.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "business/warnlampen.h"
#include "gfx/maus.h"
#include "screens/office/erfolge.h"
#include "screens/office/highscore_seite.h"
#include "screens/office/statistik_ewige.h"
#include "screens/office/statistik_fairplay.h"
#include "screens/office/statistik_historie.h"
#include "screens/office/statistik_kurven.h"
#include "screens/office/statistik_torschuetzen.h"
#include "screens/office/statistik_wm.h"
#include "screens/office/statuszeile.h"
#include "screens/office/uhr.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "gfx/bild.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/weltkarte.h"
#include "world/lookup.h"
#include "world/manager.h"

// Both pictures exist only between Open_Statistik_Panele and Close_Statistik_Panele and may be
// null even then when memory is short, so the users here test them first.
Bild* Statistik_Cache = nullptr;
Bild* Statistik_Maske = nullptr;
// At most one entry is 1: the panel whose pixels the cache holds now. There is one cache for all
// panels, so storing one forgets the others.
uint8_t Statistik_Komponiert[STATISTIK_PANELE] = {};
uint32_t Zeilen_Farben[STATISTIK_ZEILEN_FARBEN] = {};
int32_t Statistik_Seite = 5;

void Set_Listen_Regler(Regler* r, int max, Regler_Callback rueckruf)
{
    Regler_Liste_Einrichten(r, STATISTIK_REGLER_X, STATISTIK_REGLER_Y, STATISTIK_REGLER_BR, STATISTIK_REGLER_HO, max, 0,
                            rueckruf);
}

void Open_Statistik_Panele()
{
    // Closing first releases pictures from an earlier opening, so opening twice leaks nothing.
    Close_Statistik_Panele();
    Statistik_Cache = Alloc_Bild(STATISTIK_PANEL_BR, STATISTIK_PANEL_HO, Ui_Farbtiefe());
    Statistik_Maske = Alloc_Bild(STATISTIK_PANEL_BR, STATISTIK_PANEL_HO, Ui_Farbtiefe());
}

void Close_Statistik_Panele()
{
    Statistik_Cache = Free_Bild(Statistik_Cache);
    Statistik_Maske = Free_Bild(Statistik_Maske);
    // The flags must fall together with the cache, otherwise a panel would count as composed while
    // its pixels are gone.
    std::fill(std::begin(Statistik_Komponiert), std::end(Statistik_Komponiert), 0);
}

void Set_Statistik_Komponiert(int panel)
{
    std::fill(std::begin(Statistik_Komponiert), std::end(Statistik_Komponiert), 0);
    // A number outside 0 to STATISTIK_PANELE - 1 sets no flag, which marks the cache as holding no
    // known panel.
    if (panel >= 0 && panel < STATISTIK_PANELE) Statistik_Komponiert[panel] = 1;
}

void Fill_Zeilen_Farben()
{
    // The colour is read from the table at the time of the call, so the rows keep the old value if
    // the table changes later. After Menu_Statistik_Reset they are 0 until this runs again.
    std::fill(std::begin(Zeilen_Farben), std::end(Zeilen_Farben), static_cast<uint32_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]));
}

void Copy_Statistik_Regler_Streifen(Bild* hintergrund)
{
    if (hintergrund)
        Blit_Bild(hintergrund, STATISTIK_REGLER_X, STATISTIK_REGLER_Y, STATISTIK_REGLER_BR, STATISTIK_REGLER_HO,
                  &Screen_Bild, STATISTIK_REGLER_X, STATISTIK_REGLER_Y);
}

// Builds a panel from coloured rectangles on a ground of 0, then blends it with the piece of
// background that lies under it at x, y. Later fields paint over earlier ones. The caller owns the
// returned picture; null means there was no memory for it.
Bild* Compose_Panel(Bild* hintergrund, int x, int y, int br, int ho, const Statistik_Feld* felder, int anzahl,
                    int stufe)
{
    Bild* p = Alloc_Bild(br, ho, Ui_Farbtiefe());
    if (!p) return nullptr;
    Fill_Rect(p, 0, 0, br, ho, 0);
    for (int i = 0; i < anzahl; i++) Fill_Rect(p, felder[i].x, felder[i].y, felder[i].w, felder[i].h, felder[i].farbe);
    if (hintergrund) {
        // The background piece is only a helper. Without memory for it the panel is still
        // returned, with its plain unblended rectangles.
        Bild* grund = Alloc_Bild(br, ho, Ui_Farbtiefe());
        if (grund) {
            Blit_Bild(hintergrund, x, y, br, ho, grund, 0, 0);
            Blend_Bild(grund, p, p, 0, 0, BLEND_MASKE, stufe);
            Free_Bild(grund);
        }
    }
    return p;
}

// The returned picture belongs to the caller; the cache gets its own copy of the pixels, so
// freeing the panel does not harm the cache.
Bild* Compose_Statistik_Panel(Bild* hintergrund, int br, int ho, const Statistik_Feld* felder, int anzahl, int panel)
{
    Bild* p = Compose_Panel(hintergrund, STATISTIK_PANEL_X, STATISTIK_PANEL_Y, br, ho, felder, anzahl);
    if (p) Store_Statistik_Panel(p, br, ho, panel);
    return p;
}

void Store_Statistik_Panel(Bild* panel, int br, int ho, int nummer)
{
    // without a cache the panel is composed every time
    if (!panel || !Statistik_Cache || br > STATISTIK_PANEL_BR || ho > STATISTIK_PANEL_HO) return;
    // The copy always starts at the cache's top left corner, so a smaller panel leaves older
    // pixels beyond br and ho. Whoever reads the cache back has to ask for the size that was
    // stored.
    Blit_Bild(panel, 0, 0, br, ho, Statistik_Cache, 0, 0);
    Set_Statistik_Komponiert(nummer);
}

// Returns a new picture, owned by the caller, with whatever panel was stored last. The flags are
// not looked at here; Statistik_Komponiert tells whether it is the wanted one. Null comes back
// without a cache or without memory.
Bild* Copy_Statistik_Cache(int br, int ho)
{
    if (!Statistik_Cache) return nullptr;
    Bild* p = Alloc_Bild(br, ho, Ui_Farbtiefe());
    if (p) Blit_Bild(Statistik_Cache, 0, 0, br, ho, p, 0, 0);
    return p;
}

// Clears the top ho rows over the full panel width; rows below keep their content.
void Statistik_Maske_Leeren(int ho)
{
    if (Statistik_Maske) Fill_Rect(Statistik_Maske, 0, 0, STATISTIK_PANEL_BR, ho, 0);
}

void Statistik_Maske_Auflegen(Bild* panel, int ho)
{
    if (Statistik_Maske && panel) Blit_Masked(Statistik_Maske, 0, 0, STATISTIK_PANEL_BR, ho, panel, 0, 0, 0);
}

namespace {
Regler_Callback alter_rueckruf = nullptr;
// A flag of its own is needed because the saved callback may itself be null, which could not be
// told from nothing saved.
bool rueckruf_gespeichert = false;
}  // namespace

// Only the first call saves the callback found in place; later calls just replace the current one.
// With A in place, setting B and then C still keeps A, and Free_Statistik_Seite brings A back.
void Set_Statistik_Rueckruf(Regler_Callback rueckruf)
{
    if (!rueckruf_gespeichert) {
        alter_rueckruf = Regler_Rueckruf;
        rueckruf_gespeichert = true;
    }
    Regler_Rueckruf = rueckruf;
}

// ---- The pages ----

TextButton Statistik_Unterseiten[STATISTIK_UNTERSEITEN];
// One bit mask per manager with the bit of the sub-page chosen last, 0 until one is chosen.
// Sub-page 8 gives 256, which is why a byte would not do.
uint16_t Moeglichkeiten_Modus[4] = {};

namespace {

// Index of the bar's last button and also a page value: it has no set-up, and Menu_Statistik
// returns at once when it finds it.
constexpr int ZURUECK = 8;
constexpr int FARBE = 1;  // the plate of the Statistik pages' buttons

// The order of the entries is the sub-page number that Get_Statistik_Unterseite returns, so moving
// one also changes which panel it opens. The grid has columns at x 204, 282 and 360 and rows at y
// 408, 430 and 452.
constexpr TextButton UNTERSEITEN_START[STATISTIK_UNTERSEITEN] = {
    {"M\x94glichkeiten", 204, 408, 1, 0, FARBE, 0}, {"Transfers", 282, 408, 1, 0, FARBE, 0},
    {"Kurven", 360, 408, 1, 0, FARBE, 0},           {"Ewige Tabelle", 204, 430, 1, 1, FARBE, 0},
    {"WM", 282, 430, 1, 0, FARBE, 0},               {"Finanzen", 360, 430, 1, 0, FARBE, 0},
    {"Rekorde", 204, 452, 1, 0, FARBE, 0},          {"Sieger", 282, 452, 1, 0, FARBE, 0},
    {"Minuten", 360, 452, 1, 0, FARBE, 0},
};

// A sub-page whose statistics are not built yet: the panel area above the
// sub-page buttons and the scroll-bar strip as the background has them.
void Leeres_Panel(Bild* arbeit, Bild* hintergrund)
{
    constexpr int HO = 340;
    if (!hintergrund) return;
    Copy_Statistik_Regler_Streifen(hintergrund);
    Blit_Bild(hintergrund, STATISTIK_PANEL_X, STATISTIK_PANEL_Y, STATISTIK_PANEL_BR, HO, &Screen_Bild,
              STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    // The work picture gets the same area as the screen, so copying it to the screen later does
    // not bring the former panel back.
    if (arbeit)
        Blit_Bild(hintergrund, STATISTIK_PANEL_X, STATISTIK_PANEL_Y, STATISTIK_PANEL_BR, HO, arbeit,
                  STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
}

// The selected sub-page's panel; `klick` when its button was just clicked.
void Unterseite_Zeigen(Bild* arbeit, Bild* hintergrund, bool klick)
{
    switch (Get_Statistik_Unterseite()) {
    case UNTERSEITE_EWIGE:
        Copy_Statistik_Regler_Streifen(hintergrund);
        Init_Ewige_Seite(Ewige_Knoepfe, Statistik_Maske, 0, Get_Ewige_Reiter());
        Get_Tabelle_Ewige(arbeit, hintergrund, 0);
        // After a click Handle_Statistik_Unterseite has already set this callback, so only the
        // page set-up does it here.
        if (!klick) Set_Ewige_Callback(Redraw_Tabelle_Ewige);
        break;
    case UNTERSEITE_MOEGLICHKEITEN: Get_Tabelle_Moeglichkeiten(arbeit, hintergrund, 1); break;
    case UNTERSEITE_TRANSFERS:
        Init_Transfer_Seite();
        Get_Tabelle_Transfer(arbeit, hintergrund, 0);
        Handle_Transfer_Regler();
        break;
    case UNTERSEITE_KURVEN: Get_Tabelle_Kurven(arbeit, hintergrund); break;
    case UNTERSEITE_WM:
        // On a page set-up Show_Statistik_Liste has run Init_WM_Liste beforehand; a click comes
        // without that step and has to start the list here.
        if (klick) {
            Init_WM_Liste();
            Forget_WM_Fahne();
        }
        Get_Tabelle_WM(arbeit, hintergrund);
        break;
    case UNTERSEITE_FINANZEN: Get_Tabelle_Finanzen(arbeit, hintergrund); break;
    case UNTERSEITE_REKORDE: Get_Tabelle_SerienRekorde(arbeit, hintergrund); break;
    case UNTERSEITE_SIEGER:
        Copy_Statistik_Regler_Streifen(hintergrund);
        // A click first passes on the chosen tab's competition and drops the old scroll bar;
        // Init_Sieger_Seite follows for both ways in.
        if (klick) {
            Set_Sieger_Wettbewerb(Get_Sieger_Reiter());
            Free_Sieger_Regler();
        }
        Init_Sieger_Seite(Get_Sieger_Reiter());
        Get_Tabelle_Sieger(arbeit, hintergrund, 0);
        break;
    case UNTERSEITE_MINUTEN: Get_Tabelle_Minuten(arbeit, hintergrund); break;
    default: Leeres_Panel(arbeit, hintergrund); break;
    }
}

// The common steps of every page's set-up around its own preparation and panel.
template <typename Vorbereiten, typename Panel>
void Seite_Aufbauen(Bild* arbeit, Bild* hintergrund, FButton* leiste, int seite, Vorbereiten vorbereiten, Panel panel)
{
    Show_UhrPointer();
    if (arbeit && hintergrund) Blit_Bild(hintergrund, 0, 0, 640, 480, arbeit, 0, 0);
    Statistik_Seite = seite;
    if (leiste) Select_Seite(leiste, seite);
    if (arbeit) {
        if (leiste) Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (seite == 4) Draw_TextButtons(arbeit, Torschuetzen_Optionen, 5);
        if (seite == 7) Draw_TextButtons(arbeit, Statistik_Unterseiten, STATISTIK_UNTERSEITEN);
        if (arbeit == Arbeits_Bild) Draw_Statuszeile();
        if (Screen_Da()) {
            Hide_Pointer();
            Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
            Show_Pointer();
        }
    }
    vorbereiten();
    // The flag is up only while a whole page is being set up. A sub-page click draws its panel
    // through Unterseite_Zeigen directly and finds it 0.
    Effekt_Seitenflag = 1;
    panel();
    Effekt_Seitenflag = 0;
    Show_StdPointer();
}

// Numbers outside 3 to 7 draw nothing and leave Statistik_Seite as it was, because only the
// set-ups change it.
void Seite_Zeigen(Bild* arbeit, FButton* leiste, int seite)
{
    Bild* hg = Global_Rasen_Bild;
    switch (seite) {
    case 3: Show_Statistik_Highscore(arbeit, hg, leiste); break;
    case 4: Show_Statistik_Torschuetzen(arbeit, hg, leiste); break;
    case 5: Show_Statistik_Fairplay(arbeit, hg, leiste); break;
    case 6: Show_Statistik_Erfolge(arbeit, hg, leiste); break;
    case 7: Show_Statistik_Liste(arbeit, hg, leiste); break;
    default: break;
    }
}

}  // namespace

void Show_Statistik_Highscore(Bild* arbeit, Bild* hintergrund, FButton* leiste)
{
    Seite_Aufbauen(arbeit, hintergrund, leiste, 3, [] { Init_Highscore_Seite(); },
                   [&] { Get_Tabelle_Highscore(arbeit, hintergrund, 0); });
}

void Show_Statistik_Torschuetzen(Bild* arbeit, Bild* hintergrund, FButton* leiste)
{
    Seite_Aufbauen(arbeit, hintergrund, leiste, 4, [] { Init_Torschuetzen_Seite(Torschuetzen_Optionen); },
                   [&] { Get_Tabelle_Torschuetzen(arbeit, hintergrund, 0); });
}

void Show_Statistik_Fairplay(Bild* arbeit, Bild* hintergrund, FButton* leiste)
{
    Seite_Aufbauen(arbeit, hintergrund, leiste, 5, [] { Init_Fairplay_Seite(Statistik_Maske); },
                   [&] {
                       Get_Tabelle_Fairplay(arbeit, hintergrund, 0);
                       Handle_Fairplay_Regler();
                   });
}

void Show_Statistik_Erfolge(Bild* arbeit, Bild* hintergrund, FButton* leiste)
{
    Seite_Aufbauen(arbeit, hintergrund, leiste, 6, [] {}, [&] { Show_Erfolge_Seite(arbeit, hintergrund); });
}

void Show_Statistik_Liste(Bild* arbeit, Bild* hintergrund, FButton* leiste)
{
    // The WM list is started whichever sub-page is selected, since the click path is not taken
    // when the page opens on WM.
    Seite_Aufbauen(arbeit, hintergrund, leiste, 7, [] { Init_WM_Liste(); },
                   [&] { Unterseite_Zeigen(arbeit, hintergrund, false); });
}

// The first selected button wins; with none selected the answer is the all-time table, so a valid
// sub-page always comes back.
int Get_Statistik_Unterseite()
{
    for (int i = 0; i < STATISTIK_UNTERSEITEN; i++)
        if (Statistik_Unterseiten[i].Gewaehlt) return i;
    return UNTERSEITE_EWIGE;
}

void Handle_Statistik_Unterseite(Bild* arbeit, int b)
{
    if (b < 0 || b >= STATISTIK_UNTERSEITEN) return;
    Set_Ewige_Callback(Redraw_Tabelle_Ewige);
    // The old sub-page's scroll bars and callback go before the new panel creates its own;
    // afterwards this would release the new ones.
    Free_Statistik_Seite();
    // A click on the button already selected skips the redraw of the buttons and the mask, but its
    // panel is still built anew below.
    if (!Statistik_Unterseiten[b].Gewaehlt) {
        Clear_Statistik_Auswahl(Statistik_Unterseiten, STATISTIK_UNTERSEITEN);
        Statistik_Unterseiten[b].Gewaehlt = 1;
        if (arbeit) Redraw_TextButtons(arbeit, Global_Rasen_Bild, Statistik_Unterseiten, STATISTIK_UNTERSEITEN);
        // The test keeps the index inside the four entries. Button 3, for example, stores 1 << 3 =
        // 8.
        if (Manager_Aktuell < 4) Moeglichkeiten_Modus[Manager_Aktuell] = uint16_t(1u << b);
    }
    Unterseite_Zeigen(arbeit, Global_Rasen_Bild, true);
}

void Handle_Statistik_Seite(Bild*& arbeit)
{
    Bild* hg = Global_Rasen_Bild;
    switch (Statistik_Seite) {
    case 3: Handle_Highscore_Scroll(); break;
    case 4: Handle_Torschuetzen_Seite(arbeit, hg); break;
    case 5: {
        const int z = Handle_Statistik_Zeile(arbeit);
        if (z >= 0) {
            // The strip from x 540 to 579 and y 60 to 399 is taken back from the screen before the
            // club info opens, so the work picture holds its current state.
            if (arbeit) Blit_Bild(&Screen_Bild, 540, 60, 40, 340, arbeit, 540, 60);
            Show_Zeile_Teaminfo(z);
            // Waits for the button to be let go, so that the same press is not taken for a new
            // click in the next round.
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
        Handle_Fairplay_Regler();
        break;
    }
    case 6:
        if (Manager_Aktuell < 4) Set_Warnlampen(Manager_Aktuell);
        Handle_Erfolge_Seite();
        break;
    case 7: {
        if (Manager_Aktuell < 4) Set_Warnlampen(Manager_Aktuell);
        const int b = Handle_TextButtons(arbeit, Statistik_Unterseiten, STATISTIK_UNTERSEITEN, 0, 0);
        if (b >= 0) Handle_Statistik_Unterseite(arbeit, b);
        // The selection is read again after the click, so a newly chosen sub-page gets its first
        // pass in the same round. Finances, records and minutes have no controls to serve.
        switch (Get_Statistik_Unterseite()) {
        case UNTERSEITE_EWIGE: Handle_Ewige_Seite(arbeit, hg); break;
        case UNTERSEITE_TRANSFERS: Handle_Transfer_Regler(); break;
        case UNTERSEITE_MOEGLICHKEITEN: Handle_Moeglichkeiten_Seite(arbeit, hg); break;
        case UNTERSEITE_KURVEN: Handle_Kurven_Seite(arbeit, hg); break;
        case UNTERSEITE_WM: Handle_WM_Seite(arbeit); break;
        case UNTERSEITE_SIEGER: Handle_Sieger_Seite(arbeit, hg); break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

void Handle_Statistik_Seite()
{
    Bild* arbeit = Arbeits_Bild;
    Handle_Statistik_Seite(arbeit);
}

// Releases the resources of every page, not just the shown one, so callers need not know which
// page was open. The saved callback is put back once; a second call finds the flag down and leaves
// Regler_Rueckruf alone.
void Free_Statistik_Seite()
{
    Free_WM_Regler();
    Free_Sieger_Regler();
    Free_Transfer_Regler();
    Free_Torschuetzen_Regler();
    Free_Fairplay_Regler();
    Free_Highscore_Liste();
    Free_Ewige_Regler();
    Free_Erfolge_Seite();
    Free_Weltkarte();
    if (rueckruf_gespeichert) {
        Regler_Rueckruf = alter_rueckruf;
        rueckruf_gespeichert = false;
    }
}

void Clear_Statistik_Auswahl(TextButton* knoepfe, int n)
{
    for (int i = 0; knoepfe && i < n; i++) knoepfe[i].Gewaehlt = 0;
}

// Writes eight bytes, two per manager with the low byte first, whatever the machine's byte order.
// The value 256 becomes 0 and 1, and Moeglichkeiten_Lesen makes 0 | 1 << 8 = 256 of them again.
void Moeglichkeiten_Schreiben(uint8_t* bytes)
{
    for (int m = 0; m < 4; m++) {
        bytes[2 * m] = uint8_t(Moeglichkeiten_Modus[m]);
        bytes[2 * m + 1] = uint8_t(Moeglichkeiten_Modus[m] >> 8);
    }
}

void Moeglichkeiten_Lesen(const uint8_t* bytes)
{
    for (int m = 0; m < 4; m++) Moeglichkeiten_Modus[m] = uint16_t(bytes[2 * m] | bytes[2 * m + 1] << 8);
}

// Leaves the bar, the sub-page selection and the managers' masks as they are;
// Menu_Statistik_Leiste_Reset sets the buttons back.
void Menu_Statistik_Reset()
{
    Free_Statistik_Seite();
    Close_Statistik_Panele();
    std::fill(std::begin(Zeilen_Farben), std::end(Zeilen_Farben), 0u);
    Statistik_Seite = 5;
}

namespace {

// A button's index is the page number handed to Seite_Zeigen: 3 to 7 have a set-up, 8 leaves the
// menu, and the unlabelled 0 to 2 lead to no page.
constexpr FButton STATISTIK_LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},             {"", 41, 39, 0, 0, 0},               {"", 16, 82, 0, 0, 0},
    {"High@score", 0, 129, 1, 0, 0},  {"Tor@sch\x81tzen", 0, 303, 1, 0, 0}, {"Fairplay", 16, 350, 1, 0, 0},
    {"Erfolge", 41, 393, 1, 0, 0},    {"Statistik", 73, 431, 1, 0, 0},     {"Haupt@Menu", 576, 416, 1, 0, 0},
};

}  // namespace

FButton Statistik_FButtons[FBUTTON_LEISTE];

void Menu_Statistik(Bild* arbeit, int, FButton* leiste)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    // the right press that leaves the menu, from where it was made
    Maus_Klicks rechts;
    rechts.Start();
    Open_Statistik_Panele();
    if (m.navigation >= 0) {
        // The last digit names the page, so 47 opens page 7. The code is then set to -1 so that it
        // is not followed a second time.
        Statistik_Seite = m.navigation % 10;
        m.navigation = -1;
    }
    if (Statistik_Seite != ZURUECK) Seite_Zeigen(arbeit, leiste, Statistik_Seite);
    Show_StdPointer();
    // without a mouse nobody can choose anything here
    if (Statistik_Seite != ZURUECK && Maus_Zustand.Treiber) {
        for (;;) {
            if (rechts.Zurueck()) break;
            const int b = Handle_FButtons(arbeit, leiste, FBUTTON_LEISTE);
            if (b >= 0) {
                // The old page is released before the way out is tested, so leaving by the bar and
                // changing the page both start from freed controls.
                Free_Statistik_Seite();
                if (b == ZURUECK) break;
                Seite_Zeigen(arbeit, leiste, b);
            }
            // The picture goes in by reference, so if a page puts another one in its place, the
            // following rounds work with that.
            Handle_Statistik_Seite(arbeit);
            if (!Untermenu_Runde_Ende(arbeit, leiste, 4, Statistik_Seite)) break;
        }
    }
    Free_Weltkarte();
    Close_Statistik_Panele();
    // This also covers the ways out that skip the release in the loop, such as the right click.
    // After the bar's exit it simply runs again.
    Free_Statistik_Seite();
}

void Menu_Statistik_Leiste_Reset()
{
    // Copies the constant start table into the live bar and makes page 5 the current one; the
    // sub-page buttons follow from their own table, with the all-time table selected.
    Untermenu_Leiste_Reset(Statistik_FButtons, STATISTIK_LEISTE, &Statistik_Seite, 5);
    std::copy(std::begin(UNTERSEITEN_START), std::end(UNTERSEITEN_START), Statistik_Unterseiten);
    Statistik_Ewige_Reset();
    Statistik_Torschuetzen_Reset();
    Statistik_Fairplay_Reset();
    Statistik_Historie_Reset();
    Statistik_Kurven_Reset();
    Statistik_WM_Reset();
}

namespace {
// the bar holds its start state from program load on
const int statistik_bereit = (Menu_Statistik_Leiste_Reset(), 0);
}  // namespace
