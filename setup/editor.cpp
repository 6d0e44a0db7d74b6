/*
 * Edits a working copy of clubs, players and referees on five tabbed pages. Init_Editor loads the
 * copy into Editor_Pools, Handle_Editor then runs once per pass, and DeInit_Editor asks whether to
 * save or to put replaced pictures back before it frees the copy. Within a pass one click is
 * taken, the open page's hit test turns it into a spot number, and the page's click handler
 * decodes that number, changes the copy and rebuilds the page. Editor_Zustand holds the scrolls
 * and chosen clubs, while bilder holds the pictures behind highlights and restores.
 */
#include "setup/editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/bild.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "media/cd_audio.h"
#include "platform/dos/dos.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/untermenu.h"
#include "setup/editor_daten.h"
#include "setup/editor_dialoge.h"
#include "setup/startmenu.h"
#include "setup/textfeld.h"
#include "system/eingabe.h"
#include "ui/datei_laden.h"
#include "setup/menu_optionen.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/requester.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"

// scroll_links and scroll_rechts serve several pages with different ranges, so Seite_Oeffnen must
// reset them before one of those pages is shown.
Editor_Zustand_Satz Editor_Zustand;
TextButton Editor_Seiten_Knoepfe[EDITOR_SEITEN];
TextButton Editor_Unterseiten_Knoepfe[EDITOR_UNTERSEITEN];
// Indexed by the REGLER_ numbers; the callback finds a slider's number from its position in this
// array, so the sliders must stay in one block.
Regler Editor_Regler[EDITOR_REGLER];

namespace {

constexpr int PANEL_X = OPTIONEN_PANEL_X, PANEL_Y = OPTIONEN_PANEL_Y;
constexpr int PANEL_BR = OPTIONEN_PANEL_BR, PANEL_HO = OPTIONEN_PANEL_HO;
// The same rectangle places the sliders and wipes their tracks with lawn in Regler_Der_Seite.
constexpr int REGLER_Y = 155, REGLER_BR = 20, REGLER_HO = 176;
constexpr int REGLER_LINKS = 75, REGLER_RECHTS = 545;
constexpr int LISTE_RECHTS_ZUSATZ = 22;  // the right reserve list starts at reserve player 22

constexpr const char* FALSCHE_DATEI = "FALSCHES ODAK-DATENFILE!!";
constexpr const char* DATEI_FEHLT = "DATENFILE FEHLT: W5D.MAN";
constexpr const char* NICHT_GESPEICHERT =
    "Die Daten konnten nicht gespeichert werden. Die alte Datei W5D.MAN bleibt erhalten.";

// The clubs of each "Zusatzteams" sub-page.
constexpr int UNTERSEITE_ERSTER[EDITOR_UNTERSEITEN] = {LIGA_VEREINE, ERSTER_POKAL_VEREIN, NATIONALTEAM_HEIM};
// Runs parallel to UNTERSEITE_ERSTER. Each count must be at least ZUSATZTEAMS_ZEILEN, because
// Regler_Max subtracts the visible rows from it to get the largest scroll.
constexpr int UNTERSEITE_ANZAHL[EDITOR_UNTERSEITEN] = {WEITERE_STADION_VEREINE, POKAL_VEREINE, NATIONALTEAMS};
// Two columns of nine rows each; row 9 is the top of the right column.
constexpr int ZUSATZTEAMS_ZEILEN = 18;

// Indexed by the page number like SEITEN_PROTOKOLL, so both must keep the order of the tab
// buttons.
const char* const SEITEN_TITEL[EDITOR_SEITEN] = {
    "@TZ0220Editor: Vereine", "@TZ0220Editor: Zusatzteams", "@TZ0220Editor: Allgemein",
    "@TZ0220Editor: Schiedsrichter", "@TZ0220Editor: Zusatzspieler", "",
};
const char* const SEITEN_PROTOKOLL[EDITOR_SEITEN] = {
    "Get_Tabelle_Editor_Verein", "Get_Tabelle_Editor", "Get_Tabelle_Editor_Allgemein", "Get_Tabelle_Editor",
    "Get_Tabelle_Editor_Zusatzspieler", "",
};

// The pictures the open tab holds.
struct Bilder {
    // Panel-sized, with 0 for no text; Stempeln recolours a field wherever this layer is not 0.
    Bild* text = nullptr;       // the page's texts, stamped for highlights
    Bild* klassen = nullptr;    // three strength-class icons
    Bild* schiris = nullptr;    // referee icons
    Bild* arbeit = nullptr;     // the menu's work picture (not owned)
    FButton* leiste = nullptr;  // the menu's bar (not owned)
};
Bilder bilder;

// A slider moved: the page's lists are drawn again on the next pass.
bool listen_neu = false;
// The editor's clicks: each pass takes one, and every hot spot of the page
// judges it where it was pressed (the hand may have gone on since).
Maus_Klicks klicks;
// Valid only while runde_da is set. Handle_Editor refills both once per pass, so all hot spots
// judge the same press.
Maus_Klick runde_klick;
bool runde_da = false;

// The hot-spot states of the grids.
int32_t zustand_a[44], zustand_b[61], zustand_seite[40], zustand_liste[62];

// 0 means not yet tested since the page was drawn, 1 highlighted, -1 plain. From 0 the next hit
// test paints the spot whichever way the mouse stands, so a fresh page starts without assumptions
// about what the screen shows.
void Zustaende_Loeschen()
{
    std::fill(std::begin(zustand_a), std::end(zustand_a), 0);
    std::fill(std::begin(zustand_b), std::end(zustand_b), 0);
    std::fill(std::begin(zustand_seite), std::end(zustand_seite), 0);
    std::fill(std::begin(zustand_liste), std::end(zustand_liste), 0);
}

// The label order fixes the page and sub-page numbers, since the index Handle_TextButtons returns
// is used directly as either one.
void Knoepfe_Einrichten()
{
    static const char* const SEITEN[EDITOR_SEITEN] = {"Verein", "Zusatzteams", "Allgemein",
                                                      "Schiris", "Zusatzspieler", "Suchen"};
    static const int SEITEN_POS[EDITOR_SEITEN][2] = {{204, 418}, {282, 418}, {360, 418},
                                                     {204, 440}, {282, 440}, {360, 440}};
    static const char* const UNTER[EDITOR_UNTERSEITEN] = {"Deutschland", "Europa", "WM"};
    static const int UNTER_POS[EDITOR_UNTERSEITEN][2] = {{204, 318}, {282, 318}, {360, 318}};
    Set_TextButtons(Editor_Seiten_Knoepfe, EDITOR_SEITEN, SEITEN, SEITEN_POS);
    Set_TextButtons(Editor_Unterseiten_Knoepfe, EDITOR_UNTERSEITEN, UNTER, UNTER_POS);
}

// The selected button is the only record of the open page; Editor_Seite reads it back from there.
void Seite_Waehlen(int seite) { Select_TextButton(Editor_Seiten_Knoepfe, EDITOR_SEITEN, seite); }

// ---- Sliders ----------------------------------------------------------------

bool Links_Liga(int liga) { return liga >= 0 && liga <= 4; }

// Four bands are visible, so a scroll of 16 brings up the 20th squad place (16 + 3, counted from
// 0) and 11 the 15th. Places past a smaller squad come out of Allgemein_Platz as -1 and stay
// blank.
int Allgemein_Max(int liga) { return Links_Liga(liga) ? 16 : 11; }

// The largest scroll of each list, in general its length less the visible rows: a league of 18
// clubs with 12 rows gives 6, one of 12 gives 0. The left reserve list ends at 17 + 4 = player 21,
// just before the right one begins at 22.
int Regler_Max(int r)
{
    const Editor_Zustand_Satz& z = Editor_Zustand;
    switch (r) {
    case REGLER_ZUSATZTEAMS: return UNTERSEITE_ANZAHL[std::clamp(z.unterseite, 0, 2)] - ZUSATZTEAMS_ZEILEN;
    case REGLER_SCHIRIS: return 30;
    case REGLER_ZUSATZ_LINKS: return 17;
    case REGLER_ZUSATZ_RECHTS: return 27;
    case REGLER_VEREIN: return Links_Liga(z.verein_liga) ? 6 : 0;
    case REGLER_ALLGEMEIN_LINKS: return Allgemein_Max(z.liga_links);
    default: return Allgemein_Max(z.liga_rechts);
    }
}

// Each slider stores its value as the scroll of its list.
void Regler_Rueckmeldung()
{
    // A negative value or no active slider means there is nothing to store, and the array position
    // below could not be worked out.
    if (Regler_Wert < 0 || !Regler_Aktuell) return;
    Editor_Zustand_Satz& z = Editor_Zustand;
    // The distance from the start of Editor_Regler is the slider's number.
    const int r = static_cast<int>(Regler_Aktuell - Editor_Regler);
    switch (r) {
    case REGLER_ZUSATZTEAMS: z.scroll_rechts = Regler_Wert; break;
    case REGLER_SCHIRIS: z.scroll_schiris = Regler_Wert; break;
    case REGLER_ZUSATZ_LINKS: z.scroll_links = Regler_Wert; break;
    // The slider counts from 0 but the right list from 22: value 5 is stored as scroll 27.
    // Regler_Wert_Von takes the 22 off again.
    case REGLER_ZUSATZ_RECHTS: z.scroll_rechts = Regler_Wert + LISTE_RECHTS_ZUSATZ; break;
    case REGLER_VEREIN: z.scroll_vereine = Regler_Wert; break;
    case REGLER_ALLGEMEIN_LINKS: z.scroll_links = Regler_Wert; break;
    case REGLER_ALLGEMEIN_RECHTS: z.scroll_rechts = Regler_Wert; break;
    default: break;
    }
    // The callback only leaves a mark; Handle_Editor rebuilds the page once the slider has been
    // drawn, not from inside the slider's own code.
    listen_neu = true;
}

// Several sliders share x 545, which works because Regler_Der_Seite frees all of them before it
// sets up those of one page.
void Regler_Anlegen_Editor(int r)
{
    static constexpr int X[EDITOR_REGLER] = {REGLER_RECHTS, REGLER_RECHTS, REGLER_LINKS, REGLER_RECHTS,
                                             REGLER_RECHTS, REGLER_LINKS, REGLER_RECHTS};
    Regler& g = Editor_Regler[r];
    Set_Listen_Regler(&g, Regler_Max(r), Regler_Rueckmeldung);
    g.X = static_cast<int16_t>(X[r]);
    g.Y = REGLER_Y;
}

// Each slider goes back to its default state after the release, so those of the other pages stay
// blank until their page sets them up.
void Regler_Alle_Freigeben()
{
    for (Regler& r : Editor_Regler) {
        Regler_Freigeben(&r);
        r = Regler{};
    }
}

// The sliders of a page.
std::vector<int> Seiten_Regler(int seite)
{
    switch (seite) {
    case EDITOR_ZUSATZTEAMS: return {REGLER_ZUSATZTEAMS};
    case EDITOR_SCHIRIS: return {REGLER_SCHIRIS};
    case EDITOR_ZUSATZSPIELER: return {REGLER_ZUSATZ_LINKS, REGLER_ZUSATZ_RECHTS};
    case EDITOR_VEREIN: return {REGLER_VEREIN};
    case EDITOR_ALLGEMEIN: return {REGLER_ALLGEMEIN_LINKS, REGLER_ALLGEMEIN_RECHTS};
    default: return {};
    }
}

// The reverse of Regler_Rueckmeldung: the stored scroll as a slider value. For the right reserve
// list scroll 30 gives 8, and anything below 22 gives 0 instead of a negative position.
int Regler_Wert_Von(int r)
{
    const Editor_Zustand_Satz& z = Editor_Zustand;
    switch (r) {
    case REGLER_ZUSATZTEAMS: return z.scroll_rechts;
    case REGLER_SCHIRIS: return z.scroll_schiris;
    case REGLER_ZUSATZ_RECHTS: return std::max(z.scroll_rechts - LISTE_RECHTS_ZUSATZ, 0);
    case REGLER_VEREIN: return z.scroll_vereine;
    case REGLER_ALLGEMEIN_RECHTS: return z.scroll_rechts;
    default: return z.scroll_links;
    }
}

// The tracks at x 75 and 545 back to the lawn, then the page's sliders fresh.
void Regler_Der_Seite(int seite)
{
    // The lawn goes to the work picture as well as the screen, as later restores copy from the
    // work picture and would otherwise bring an old track back.
    if (Screen_Da() && Global_Rasen_Bild) {
        Hide_Pointer();
        for (int x : {REGLER_LINKS, REGLER_RECHTS}) {
            Blit_Bild(Global_Rasen_Bild, x, REGLER_Y, REGLER_BR, REGLER_HO, &Screen_Bild, x, REGLER_Y);
            if (bilder.arbeit) Blit_Bild(Global_Rasen_Bild, x, REGLER_Y, REGLER_BR, REGLER_HO, bilder.arbeit, x, REGLER_Y);
        }
        Show_Pointer();
    }
    // The old page's sliders go first, then the new ones are drawn at their stored scroll. The
    // scrolls must therefore be set before this is called.
    Regler_Alle_Freigeben();
    for (int r : Seiten_Regler(seite)) {
        Regler_Anlegen_Editor(r);
        if (Screen_Da()) Regler_Zeichnen(&Editor_Regler[r], &Screen_Bild, 0, Regler_Wert_Von(r));
    }
}

// ---- Pages ------------------------------------------------------------------

// Light grey text on dark plates: the highlights stamp the texts in the
// lighter interface colours 41 (near white) and 42 (light blue).
constexpr uint16_t TEXTFARBE = 0xB5B6;
constexpr uint16_t PLATTE = 0x2946, BAND = 0x18E4;
// Any value but 0 would do, since Stempeln only asks whether a pixel is set and puts in its own
// colour.
constexpr uint16_t TEXT_MARKE = 0xFFFF;  // a text pixel in the text layer
constexpr int KLASSE_BR = 54, KLASSE_HO = 24;
// Number of the first position name; position p shows text 473 + p.
constexpr int TEXT_POSITION = 473;

// A text into the panel and, for the highlights, into the text layer (both at
// screen position x, y).
void Text(Bild* panel, const char* text, int x, int y)
{
    // Nothing is drawn for a missing or empty text, so callers may pass names without testing
    // them.
    if (!text || !text[0]) return;
    Draw_Text(panel, text, x - PANEL_X, y - PANEL_Y, TEXTFARBE);
    // Drawn at the same offset as in the panel, so that one subtraction of PANEL_X and PANEL_Y
    // leads from a screen field to its letters.
    if (bilder.text) Draw_Text(bilder.text, text, x - PANEL_X, y - PANEL_Y, TEXT_MARKE);
}

// The crest of a club as the copy numbers it.
void Wappen_Der_Kopie(int verein, Bild* ziel, int x, int y)
{
    if (!Wappen_Nummer || verein < 0 || verein >= VEREINE_ANZAHL) return;
    // Draw_Wappen is given only the club, so the copy's crest number is lent to the world's table
    // for the call. It must be put back right after, or an unsaved edit would stay in the running
    // game.
    const uint16_t welt = Wappen_Nummer[verein];
    Wappen_Nummer[verein] = Editor_Pools.Wappen[verein];
    Draw_Wappen(verein, ziel, x, y);
    Wappen_Nummer[verein] = welt;
}

// The first club of a league: leagues 0-4 have 18 clubs each, the foreign ones from 5 on have 12.
// League 3 starts at 54, league 6 at LIGA_VEREINE_DEUTSCH + 12.
int Liga_Erster(int liga) { return liga < 5 ? 18 * liga : LIGA_VEREINE_DEUTSCH + 12 * (liga - 5); }

// The player of a squad place of the copy, -1 for an empty place.
int Spieler_Auf(int platz)
{
    // Without a loaded copy every place counts as empty, which keeps the callers away from the
    // pools.
    if (!Editor_Daten_Da() || platz < 0 || platz >= KADER_TABELLE_GROESSE) return -1;
    // Only the masked bits are the player number; a number from SPIELER_ANZAHL up marks an empty
    // place.
    const int spieler = Editor_Pools.Kader[platz] & KADER_SPIELER_MASKE;
    return spieler < SPIELER_ANZAHL ? spieler : -1;
}

// One player band at top y: photo, name, country with its flag, position and
// strength class; dx 0 left, 232 right.
void Spieler_Band(Bild* panel, int spieler, int y, int dx)
{
    // The caller must pass a valid player number, as it indexes the pools unchecked; the callers
    // drop -1 first.
    const Editor_Pools_Satz& e = Editor_Pools;
    Fill_Rect(panel, 166 + dx - PANEL_X, y - PANEL_Y, 124, 54, PLATTE);
    Draw_Spieler_Bild(spieler, panel, 110 + dx - PANEL_X, y - PANEL_Y, 50, 54);
    Text(panel, e.Spielername[spieler], 168 + dx, y + 2);
    const int land = Get_Editor_Nationalitaet(spieler);
    if (Fahnen_Mini) Draw_Fahne_Mini(panel, land, 168 + dx - PANEL_X, y + 20 - PANEL_Y);
    // A country has no name table of its own here: its name is that of its national team, at
    // NATIONALTEAM_HEIM + land in the club list.
    if (NATIONALTEAM_HEIM + land < VEREINE_ANZAHL) Text(panel, e.Vereinsname[NATIONALTEAM_HEIM + land], 190 + dx, y + 20);
    Text(panel, Get_Text(TEXT_POSITION + static_cast<int>(Get_Feld(e.Wort_B[spieler], B_POSITION))), 168 + dx, y + 38);
    const int klasse = e.Staerke_Klasse[spieler];
    // Classes 0-2 have an icon, 54 points apart in the sheet, so class 2 is cut at x 108. From 3
    // on the word stands in its place.
    if (klasse >= 3) Text(panel, "EGAL", 242 + dx, y + 38);
    else if (bilder.klassen)
        Blit_Masked(bilder.klassen, KLASSE_BR * klasse, 0, KLASSE_BR, KLASSE_HO, panel, 238 + dx - PANEL_X,
                    y + 33 - PANEL_Y, 0);
}

// The squad place of band i of a side of page "Allgemein", -1 past the squad.
int Allgemein_Platz(int verein, int erster, int scroll, int i)
{
    // Both ends are checked against the club's own squad, so a scroll past it never shows a
    // neighbour's players. With a squad of 5 places from 100, first 100, scroll 3 and band 1 give
    // 104, while band 2 gives 105 and thus -1.
    int anfang = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &anfang, &anzahl);
    const int platz = erster + scroll + i;
    return platz >= anfang && platz < anfang + anzahl ? platz : -1;
}

// One side of page "Allgemein": club, league, place, short and stadium name,
// and four players of the squad from the side's scroll on.
void Allgemein_Seite(Bild* panel, int verein, int erster, int scroll, int dx)
{
    // Only league clubs have a squad, a place and a stadium to show; any other number leaves the
    // side blank.
    if (verein < 0 || verein >= LIGA_VEREINE) return;
    const Editor_Pools_Satz& e = Editor_Pools;
    Fill_Rect(panel, 162 + dx - PANEL_X, 80 - PANEL_Y, 146, 70, BAND);
    Fill_Rect(panel, 100 + dx - PANEL_X, 134 - PANEL_Y, 60, 16, PLATTE);
    // Drawn through the copy's crest number, so a swap shows at once although the world still
    // holds the old one.
    Wappen_Der_Kopie(verein, panel, 101 + dx - PANEL_X, 77 - PANEL_Y);
    Text(panel, e.Vereinsname[verein], 166 + dx, 84);
    const int liga = Get_Liga_Von_Verein(verein);
    std::string liganame;
    if (liga >= 0 && liga < LIGEN) Get_Liganame(liganame, liga);
    Text(panel, liganame.c_str(), 166 + dx, 102);
    char zeile[32];
    // The place is the club's position within its league block: club 20 in league 1, whose block
    // starts at 18, is shown as 3.
    std::snprintf(zeile, sizeof zeile, "%d. Platz", verein - Liga_Erster(liga) + 1);
    Text(panel, zeile, 166 + dx, 120);
    Text(panel, e.Kurzname[verein], 228 + dx, 120);
    Text(panel, "Tausch", 112 + dx, 138);
    Text(panel, e.Stadionname[verein], 166 + dx, 138);
    for (int i = 0; i < 4; i++) {
        // A place past the squad or without a player leaves its band empty and does not move the
        // others up.
        const int spieler = Spieler_Auf(Allgemein_Platz(verein, erster, scroll, i));
        if (spieler >= 0) Spieler_Band(panel, spieler, 154 + 56 * i, dx);
    }
}

void Allgemein_Zeichnen(Bild* panel)
{
    // Both sides share one routine; the right one lies 232 points further on, the same offset the
    // hit tests and click handlers use.
    const Editor_Zustand_Satz& z = Editor_Zustand;
    Allgemein_Seite(panel, z.lteam, z.erster_links, z.scroll_links, 0);
    Allgemein_Seite(panel, z.rteam, z.erster_rechts, z.scroll_rechts, 232);
}

// ---- "Zusatzteams" -------------------------------------------------------------

// The club of row r (0-17) of the current sub-page, -1 past its clubs.
int Zusatzteam(int r)
{
    // The sub-page is clamped before it indexes the two tables. Row 3 at scroll 5 is the ninth
    // club of the sub-page, its first club + 8.
    const Editor_Zustand_Satz& z = Editor_Zustand;
    const int u = std::clamp(z.unterseite, 0, EDITOR_UNTERSEITEN - 1);
    const int n = z.scroll_rechts + r;
    return n >= 0 && n < UNTERSEITE_ANZAHL[u] ? UNTERSEITE_ERSTER[u] + n : -1;
}

void Zusatzteams_Zeichnen(Bild* panel)
{
    const Editor_Pools_Satz& e = Editor_Pools;
    const bool deutschland = Editor_Zustand.unterseite == EDITOR_DEUTSCHLAND;
    for (int r = 0; r < ZUSATZTEAMS_ZEILEN; r++) {
        const int verein = Zusatzteam(r);
        if (verein < 0) continue;
        // Rows 0-8 fill the left column and 9-17 the right: row 11 stands at dx 232 and y 80 + 24
        // * 2 = 128. Hit_Editor_Seite relies on the same grid.
        const int dx = r < 9 ? 0 : 232, y = 80 + 24 * (r % 9);
        if (deutschland) {
            // The crest number is lent and taken back as in Wappen_Der_Kopie, here for the small
            // crest.
            const uint16_t welt = Wappen_Nummer ? Wappen_Nummer[verein] : 0;
            if (Wappen_Nummer) Wappen_Nummer[verein] = e.Wappen[verein];
            Draw_Wappen_Klein(verein, panel, 103 + dx - PANEL_X, y - 2 - PANEL_Y);
            if (Wappen_Nummer) Wappen_Nummer[verein] = welt;
            if (Fahnen_Mini) Draw_Fahne_Mini(panel, Get_Editor_Nationalitaet(0), 288 + dx - PANEL_X, y + 4 - PANEL_Y);
        } else {
            // Teamstaerke begins at ERSTER_POKAL_VEREIN, so it may be read only on the two
            // sub-pages whose clubs start there or later.
            const uint8_t b = e.Teamstaerke[verein - ERSTER_POKAL_VEREIN];
            char ziffern[8];
            // Five digits: the class, then 1 or 0 for three line bits and the technique bit. Class
            // 2 with the first line bit and technique set reads 21001.
            std::snprintf(ziffern, sizeof ziffern, "%d%d%d%d%d", b >> STAERKE_KLASSE_SHIFT,
                          (b & STAERKE_LINIE_BIT[0]) != 0, (b & STAERKE_LINIE_BIT[1]) != 0,
                          (b & STAERKE_LINIE_BIT[2]) != 0, (b & STAERKE_TECHNIK_BIT) != 0);
            Text(panel, ziffern, 273 + dx, y + 4);
        }
        Text(panel, e.Vereinsname[verein], 130 + dx, y + 4);
    }
}

// ---- "Schiris" -----------------------------------------------------------------

constexpr int SCHIRI_ZEILEN = 20, SCHIRI_ICON_BR = 28, SCHIRI_ICON_HO = 15;

void Schiris_Zeichnen(Bild* panel)
{
    const Editor_Pools_Satz& e = Editor_Pools;
    for (int r = 0; r < SCHIRI_ZEILEN; r++) {
        const int schiri = Editor_Zustand.scroll_schiris + r;
        // The list may end inside the page; rows past the last referee are skipped.
        if (schiri < 0 || schiri >= SCHIEDSRICHTER_ANZAHL) continue;
        const int y = 80 + 14 * r;
        Text(panel, e.Schiriname[schiri], 102, y + 1);
        Text(panel, "Qualit\x84t:", 228, y + 1);
        if (!bilder.schiris) continue;
        // Two marks of 0-3 share the byte, one in bits 0-1 and one in bits 3-4: 0x1A holds 2 and
        // 3. Handle_Editor_Schiri writes them back in the same layout.
        const int wert[2] = {e.Schiri_Wert[schiri] & 3, (e.Schiri_Wert[schiri] >> 3) & 3};
        // Each mark is a row of four icons. The sheet holds them in pairs 58 wide, the plain one
        // first and the chosen one 29 further on: with mark 2, icon 2 is cut at 58 * 2 + 29 = 145.
        // The second mark uses the sheet's second row, 15 down.
        for (int g = 0; g < 2; g++)
            for (int j = 0; j < 4; j++)
                Blit_Masked(bilder.schiris, 58 * j + (j == wert[g] ? 29 : 0), 15 * g, SCHIRI_ICON_BR, SCHIRI_ICON_HO,
                            panel, (g ? 415 : 285) + 29 * j - PANEL_X, y - PANEL_Y, 0);
    }
}

// ---- "Verein" ------------------------------------------------------------------

const char* const LIGA_KNOPF[LIGEN] = {"1. Kernliga",    "2. Kernliga",    "Regionalliga A",
                                       "Regionalliga B", "Oberliga",       "1.Liga England",
                                       "1.Liga Italien", "1.Liga Frankreich", "1.Liga Spanien"};

// Must agree with the block sizes in Liga_Erster, or rows would run into the next league.
int Liga_Groesse(int liga) { return liga < 5 ? 18 : 12; }

// The club of row r of the league on page "Verein", -1 past the league.
int Verein_Zeile(int r)
{
    // League 1 at scroll 6 and row 11 gives n = 17 and club 18 + 17 = 35, the last of that league;
    // one more returns -1.
    const Editor_Zustand_Satz& z = Editor_Zustand;
    const int liga = std::clamp(z.verein_liga, 0, LIGEN - 1);
    const int n = z.scroll_vereine + r;
    return n >= 0 && n < Liga_Groesse(liga) ? Liga_Erster(liga) + n : -1;
}

void Verein_Zeichnen(Bild* panel)
{
    const Editor_Pools_Satz& e = Editor_Pools;
    const Editor_Zustand_Satz& z = Editor_Zustand;
    // Loaded for this one drawing and freed after the nine league buttons; without it the labels
    // fall back to the ordinary text.
    Bild* font = Load_All(Make_Path("font23.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 1);
    for (int j = 0; j < LIGEN; j++) {
        const int y = 88 + 23 * j;
        // The open league has a light plate and dark letters, the reverse of the others.
        Fill_Rect(panel, 100 - PANEL_X + 2, y - PANEL_Y, 206, 22, j == z.verein_liga ? Farbe_565(42) : PLATTE);
        const uint16_t farbe = j == z.verein_liga ? BAND : TEXTFARBE;
        if (font) Draw_Sheet_Label(font, panel, LIGA_KNOPF[j], 100 - PANEL_X, 87 + 23 * j - PANEL_Y, 210, farbe);
        else Text(panel, LIGA_KNOPF[j], 110, y + 4);
    }
    Free_Bild(font);
    char zeile[40];
    std::snprintf(zeile, sizeof zeile, "Teamnummer: %d ", Verein_Zeile(0));
    Protokoll("Vereinswahl");
    Protokoll(zeile);
    for (int r = 0; r < 12; r++) {
        const int verein = Verein_Zeile(r);
        if (verein < 0) continue;
        std::snprintf(zeile, sizeof zeile, "Logonummer: %d ", e.Wappen[verein]);
        Protokoll(zeile);
        const int y = 80 + 24 * r;
        Fill_Rect(panel, 384 - PANEL_X, y - PANEL_Y, 135, 22, PLATTE);
        // The small crest again needs the copy's number in the world's table while it is drawn,
        // and the old one back afterwards.
        const uint16_t welt = Wappen_Nummer ? Wappen_Nummer[verein] : 0;
        if (Wappen_Nummer) Wappen_Nummer[verein] = e.Wappen[verein];
        Draw_Wappen_Klein(verein, panel, 357 - PANEL_X, 78 + 24 * r - PANEL_Y);
        if (Wappen_Nummer) Wappen_Nummer[verein] = welt;
        Text(panel, e.Vereinsname[verein], 390, 84 + 24 * r);
        for (int h = 0; h < 2; h++) {
            // Two colours share the byte: the low half paints the upper box, the high half the
            // lower one. 0x3A shows colour 10 above colour 3.
            const int f = h ? e.Trikotfarbe[verein] >> 4 : e.Trikotfarbe[verein] & 15;
            // A 10 x 10 box in colour 0 under one of 8 x 8 leaves a frame one point wide.
            // Hit_Editor_Liste tests the same 10 x 10 squares.
            Fill_Rect(panel, 521 - PANEL_X, 81 + 10 * h + 24 * r - PANEL_Y, 10, 10, 0);
            Fill_Rect(panel, 522 - PANEL_X, 82 + 10 * h + 24 * r - PANEL_Y, 8, 8, Farbe_565(FARBE_TEAM_A + f));
        }
    }
}

// ---- "Zusatzspieler" -------------------------------------------------------------

constexpr int ZUSATZ_BAENDER = 5;

// The reserve player of band k (0-4) of the left or right list, -1 past them.
int Zusatzspieler(int k, bool rechts)
{
    // Reserve players follow the club squads in the squad table, from place KADER_PLAETZE on; band
    // 0 of the right list at scroll 22 is place KADER_PLAETZE + 22.
    const Editor_Zustand_Satz& z = Editor_Zustand;
    const int n = (rechts ? z.scroll_rechts : z.scroll_links) + k;
    return n >= 0 && n < RESERVE_SPIELER ? Spieler_Auf(KADER_PLAETZE + n) : -1;
}

void Zusatzspieler_Zeichnen(Bild* panel)
{
    for (int seite = 0; seite < 2; seite++)
        for (int k = 0; k < ZUSATZ_BAENDER; k++) {
            const int spieler = Zusatzspieler(k, seite == 1);
            if (spieler >= 0) Spieler_Band(panel, spieler, 80 + 56 * k, 232 * seite);
        }
}

// Builds a page: its panel and text layer, faded in. The pages' contents are
// drawn by their own builders; the frame gives each its plate and title.
void Seite_Bauen(int seite, int modus = PANEL_BLENDEN)
{
    Protokoll(SEITEN_PROTOKOLL[seite]);
    // The layer is reused by every page, so the old texts must go or they would shine through the
    // next page's highlights.
    if (bilder.text) Fill_Rect(bilder.text, 0, 0, PANEL_BR, PANEL_HO, 0);
    Bild* panel = Panel_Aufbau(SEITEN_TITEL[seite]);
    if (!panel) return;
    if (seite == EDITOR_ZUSATZTEAMS)
        Draw_TextButtons_Versetzt(panel, Editor_Unterseiten_Knoepfe, EDITOR_UNTERSEITEN, PANEL_X, PANEL_Y);
    if (Editor_Daten_Da()) {
        if (Helv09) {
            // Panel and text layer get the same font, otherwise a highlight would not lie on the
            // letters it recolours.
            Set_Font(panel, Helv09, 0, 1);
            if (bilder.text) Set_Font(bilder.text, Helv09, 0, 1);
        }
        switch (seite) {
        case EDITOR_ALLGEMEIN: Allgemein_Zeichnen(panel); break;
        case EDITOR_ZUSATZTEAMS: Zusatzteams_Zeichnen(panel); break;
        case EDITOR_SCHIRIS: Schiris_Zeichnen(panel); break;
        case EDITOR_VEREIN: Verein_Zeichnen(panel); break;
        case EDITOR_ZUSATZSPIELER: Zusatzspieler_Zeichnen(panel); break;
        default: break;
        }
    }
    // The finished panel is handed over together with the work picture, which the hover code needs
    // as its image of the plain page; only then may the panel be freed.
    Panel_Zeigen(panel, bilder.arbeit, modus);
    Free_Bild(panel);
    // The new page shows no highlight yet, so the states of the old one no longer hold.
    Zustaende_Loeschen();
}

void Seite_Oeffnen(int seite)
{
    // The scrolls come first, because the sliders are drawn at them and the page's rows are picked
    // by them.
    Editor_Zustand_Satz& z = Editor_Zustand;
    switch (seite) {
    case EDITOR_ZUSATZTEAMS:
    case EDITOR_ALLGEMEIN: z.scroll_links = z.scroll_rechts = 0; break;
    case EDITOR_ZUSATZSPIELER:
        z.scroll_links = 0;
        // The right list's scroll includes its start, so its top position is 22 and not 0.
        z.scroll_rechts = LISTE_RECHTS_ZUSATZ;
        break;
    // The club and referee pages have scrolls of their own and open where they were left.
    default: break;
    }
    // the panel as it stands goes into the work picture before it changes
    if (bilder.arbeit && Screen_Da())
        Blit_Bild(&Screen_Bild, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, bilder.arbeit, PANEL_X, PANEL_Y);
    Regler_Der_Seite(seite);
    Seite_Bauen(seite);
}

void Seitenleiste_Zeigen()
{
    if (bilder.arbeit) Redraw_TextButtons(bilder.arbeit, Global_Rasen_Bild, Editor_Seiten_Knoepfe, EDITOR_SEITEN);
}

// Must follow each change of lteam or rteam. With a stale first place Allgemein_Platz would look
// for places outside the new club's squad and find none.
void Kader_Anfang_Neu()
{
    Editor_Zustand_Satz& z = Editor_Zustand;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(z.lteam, &erster, &anzahl);
    z.erster_links = static_cast<uint16_t>(erster);
    Get_Kader_Bereich(z.rteam, &erster, &anzahl);
    z.erster_rechts = static_cast<uint16_t>(erster);
}

// ---- Hot spots ----------------------------------------------------------------

// The highlight of a plain field: its text in the colour, stamped through the
// text layer onto the field as the work picture shows it.
void Stempeln(int x, int y, int w, int h, uint16_t farbe)
{
    if (!Screen_Da() || !bilder.arbeit) return;
    // The field is put together aside and reaches the screen in one copy, so the plain state does
    // not flash in between.
    Bild* teil = Alloc_Bild(w, h, Ui_Farbtiefe());
    if (!teil) return;
    // Taken from the work picture and not from the screen, so an earlier highlight is never part
    // of it.
    Blit_Bild(bilder.arbeit, x, y, w, h, teil, 0, 0);
    const Bild* t = bilder.text;
    // The stamping works on pixels of two bytes. Without a text layer, or at a lower colour depth,
    // the plain field is shown and the click still works.
    if (t && t->Map && t->Map->Pixel && teil->Map->Tiefe >= 15 && t->Map->Tiefe >= 15) {
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                // From the field's screen position to the text layer's: the layer starts at the
                // panel's corner.
                const int tx = x - PANEL_X + i, ty = y - PANEL_Y + j;
                // A field may reach over the panel's edge; that part has no text and is left as
                // copied.
                if (tx < 0 || ty < 0 || tx >= t->Map->Br || ty >= t->Map->Ho) continue;
                uint16_t p;
                std::memcpy(&p, t->Map->Pixel + ty * t->Map->Zeilen_Bytes + tx * 2, 2);
                if (p) std::memcpy(teil->Map->Pixel + j * teil->Map->Zeilen_Bytes + i * 2, &farbe, 2);
            }
    }
    Hide_Pointer();
    Blit_Bild(teil, 0, 0, w, h, &Screen_Bild, x, y);
    Show_Pointer();
    Free_Bild(teil);
}

// Takes a highlight off by copying the area from the work picture, which therefore must never
// receive a highlight itself.
void Zurueck(int x, int y, int w, int h)
{
    if (!Screen_Da() || !bilder.arbeit) return;
    Hide_Pointer();
    Blit_Bild(bilder.arbeit, x, y, w, h, &Screen_Bild, x, y);
    Show_Pointer();
}

// An empty rectangle is never hit. The reduction by 1 matches the click test in Hot_Spot, so hover
// and click cover the same points.
bool Drinnen(int x, int y, int w, int h) { return w > 0 && h > 0 && Maus_In_Rect(x, y, w - 1, h - 1); }

// The button of the last click a hot spot reported (1 left, 2 right).
int letzter_knopf = 0;

// The common test: hover, highlight, and the click by the given buttons.
int Hot_Spot(int32_t* zustand, int x, int y, int w, int h, int rand_x, int rand_y, int farbe, bool rahmen,
             int knoepfe)
{
    // Hover follows the mouse as it is now, while the click further down is judged where it was
    // pressed; the two can differ within one pass.
    if (Drinnen(x, y, w, h)) {
        // Painted only on entering. A tint repeated on every pass would be laid over the one
        // already on the screen.
        if (*zustand != 1) {
            if (rahmen) {
                if (Screen_Da()) {
                    Hide_Pointer();
                    Bereich_Toenen(&Screen_Bild, x - rand_x, y - rand_y, w + 2 * rand_x, h + 2 * rand_y,
                                   static_cast<uint16_t>(farbe), 50);
                    Show_Pointer();
                }
            } else {
                Stempeln(x, y, w, h, static_cast<uint16_t>(farbe));
            }
        }
        *zustand = 1;
    } else {
        // State 0 also ends up here, so the first pass after a new page copies every spot the
        // mouse is not on from the work picture. The margin is included because the tint covered
        // it too.
        if (*zustand != -1) Zurueck(x - rand_x, y - rand_y, w + 2 * rand_x, h + 2 * rand_y);
        *zustand = -1;
    }
    // knoepfe is a mask: 1 takes the left button, 2 the right, 3 either.
    if (!runde_da || !(runde_klick.Taste & knoepfe) || !Klick_In_Rect(runde_klick, x, y, w - 1, h - 1, 0)) return -1;
    letzter_knopf = runde_klick.Taste;
    return 1;
}

// Tests the spots in order; the last that reports a click wins.
template <typename Fn>
int Letzter(int anzahl, Fn spot)
{
    int treffer = -1;
    for (int i = 0; i < anzahl; i++)
        if (spot(i) == 1) treffer = i;
    return treffer;
}

// ---- Photos ------------------------------------------------------------------

void Bild_Pfade(int spieler, char* pcx, char* sav)
{
    // The backup's name has four digits, so players 10000 apart would share one; Backup_Bild and
    // Restore_Bild refuse numbers from 10000 up for that reason. Both buffers must hold
    // PFAD_LAENGE characters.
    char name[16];
    Spieler_Bild_Name(name, spieler);
    std::snprintf(pcx, PFAD_LAENGE, "%s", Make_Path(name, DIR_SPBILDER));
    std::snprintf(name, sizeof name, "%04d.sav", spieler % 10000);
    std::snprintf(sav, PFAD_LAENGE, "%s", Make_Path(name, DIR_SPBILDER));
}

// A copy of a file under a temporary name of the target's directory, renamed
// over the target when complete.
bool Kopieren(const char* quelle, const char* ziel)
{
    std::vector<uint8_t> bytes;
    if (!Datei_Lesen(quelle, bytes)) return false;
    std::string temp = ziel;
    // The target's directory is kept and only the name replaced: bilder\0012.sav is written as
    // bilder\edbild.tmp first. Without a separator the temporary file has no directory part.
    const size_t schnitt = temp.find_last_of("\\/");
    temp = temp.substr(0, schnitt == std::string::npos ? 0 : schnitt + 1) + "edbild.tmp";
    FILE* f = Dos_fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool gut = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands on the left so that it runs even after a failed write; the other way round the
    // file would stay open.
    gut = std::fclose(f) == 0 && gut;
    if (gut) gut = Dos_Rename(temp.c_str(), ziel) == 0;
    if (!gut) Dos_Remove(temp.c_str());
    // A picture cached under the target's name no longer matches the file, so the next drawing has
    // to read it anew.
    Mem_Liste_Vergessen(ziel);
    return gut;
}

// ---- Leaving -------------------------------------------------------------------

void Aenderungen_Verwerfen()
{
    // Photos and crests are replaced on disk during the visit, unlike the rest of the copy, so
    // dropping the copy does not undo them. The lists end at their first negative entry.
    for (int32_t spieler : Geaenderte_Bilder) {
        if (spieler < 0) break;
        char pcx[PFAD_LAENGE], sav[PFAD_LAENGE];
        Bild_Pfade(spieler, pcx, sav);
        // without a backup the player had no photo: the imported one goes
        if (Dos_Exists(sav)) {
            // The backup is deleted only after a successful restore, as until then it is the one
            // copy of the old photo.
            if (Restore_Bild(spieler)) Dos_Remove(sav);
        } else {
            Dos_Remove(pcx);
            Mem_Liste_Vergessen(pcx);
        }
    }
    for (int32_t verein : Geaenderte_Wappen) {
        if (verein < 0) break;
        // The crest number comes from the copy, so this must run before Free_Editor_Daten.
        if (!Wappen_Nummer || !Editor_Daten_Da() || verein >= VEREINE_ANZAHL) continue;
        // the crest files are those of the copy's crest number for the club
        const uint16_t welt = Wappen_Nummer[verein];
        Wappen_Nummer[verein] = Editor_Pools.Wappen[verein];
        WappenTauschZurueck(verein);
        Wappen_Nummer[verein] = welt;
        char zeile[32];
        std::snprintf(zeile, sizeof zeile, "Restore: %d", verein);
        Protokoll(zeile);
    }
}

// The freed fields are overwritten with what Free_Bild returns, as DeInit_Editor reads the same
// three pointers to tell whether anything is left to release.
void Bilder_Freigeben()
{
    bilder.text = Free_Bild(bilder.text);
    bilder.klassen = Free_Bild(bilder.klassen);
    bilder.schiris = Free_Bild(bilder.schiris);
}

}  // namespace

// The search button opens no page, so it is left out of the loop; with no other button selected
// the general page counts as open.
int Editor_Seite()
{
    for (int i = 0; i < EDITOR_SUCHEN; i++)
        if (Editor_Seiten_Knoepfe[i].Gewaehlt) return i;
    return EDITOR_ALLGEMEIN;
}

// Highlights the text itself and takes the left button only.
int Hit_Editor_Knopf(int32_t* zustand, int x, int y, int w, int h, int farbe)
{
    return Hot_Spot(zustand, x, y, w, h, 0, 0, farbe, false, 1);
}

// Differs from Hit_Editor_Knopf only in the mask 3: the right button counts as well, and
// letzter_knopf tells which one it was.
int Hit_Editor_Knopf_Bild(int32_t* zustand, int x, int y, int w, int h, int farbe)
{
    return Hot_Spot(zustand, x, y, w, h, 0, 0, farbe, false, 3);
}

// For pictures and boxes without text: the area is tinted, widened by the margins, while clicks
// count only inside the field.
int Hit_Editor_Knopf_Rahmen(int32_t* zustand, int x, int y, int w, int h, int rand_x, int rand_y, int farbe)
{
    return Hot_Spot(zustand, x, y, w, h, rand_x, rand_y, farbe, true, 1);
}

// Returns the spot number that Allgemein_Klick decodes: 0-9 for the club fields, then from 12 on
// blocks of four, one per band, alternating left and right. The right side's name in band 1 is 24
// + 1 = 25.
int Hit_Editor_Knoepfe_A()
{
    struct Feld {
        int index, x, y, w, h, farbe;
        bool rahmen;
    };
    // Built at the first call and kept, since the positions never change; the colours are worked
    // out on each call.
    static std::vector<Feld> felder = [] {
        std::vector<Feld> f = {
            {0, 162, 80, 146, 16, 41, false},  {1, 394, 80, 146, 16, 41, false},  {2, 394, 134, 146, 16, 41, false},
            {3, 162, 134, 146, 16, 41, false}, {4, 100, 134, 60, 16, 41, false},  {5, 332, 134, 60, 16, 41, false},
            {6, 224, 116, 84, 16, 41, false},  {7, 456, 116, 84, 16, 41, false},  {8, 101, 77, 56, 56, 43, true},
            {9, 333, 77, 56, 56, 43, true},
        };
        for (int i = 0; i < 4; i++) {
            const int y = 154 + 56 * i;
            f.push_back({12 + i, 110, y, 50, 54, 43, true});
            f.push_back({16 + i, 342, y, 50, 54, 43, true});
            f.push_back({20 + i, 168, y, 120, 16, 42, false});
            f.push_back({24 + i, 400, y, 120, 16, 42, false});
            f.push_back({28 + i, 168, y + 18, 120, 16, 41, false});
            f.push_back({32 + i, 400, y + 18, 120, 16, 41, false});
            f.push_back({36 + i, 242, y + 36, 46, 16, 41, false});
            f.push_back({40 + i, 474, y + 36, 46, 16, 41, false});
        }
        // Sorted by number so that the spots are tested in that order, and the highest number wins
        // should two report the same click.
        std::sort(f.begin(), f.end(), [](const Feld& a, const Feld& b) { return a.index < b.index; });
        return f;
    }();
    int treffer = -1;
    for (const Feld& f : felder) {
        int32_t* z = &zustand_a[f.index];
        const int r = f.rahmen ? Hit_Editor_Knopf_Rahmen(z, f.x, f.y, f.w, f.h, 0, 0, Farbe_565(f.farbe))
                               : Hit_Editor_Knopf(z, f.x, f.y, f.w, f.h, Farbe_565(f.farbe));
        if (r == 1) treffer = f.index;
    }
    return treffer;
}

// Returns 1-50 for the text fields, 25 per side and 5 per band, and 51-60 for the photos. The
// country (field 1) of band 2 on the right is 26 + 10 + 1 = 37.
int Hit_Editor_Knoepfe_B()
{
    int treffer = -1;
    for (int seite = 0; seite < 2; seite++) {
        const int dx = 232 * seite, basis = 1 + 25 * seite;
        for (int k = 0; k < 5; k++) {
            const int y = 80 + 56 * k;
            struct {
                int x, y, w, farbe;
            } const felder[5] = {{168, y, 120, 42}, {168, y + 18, 120, 41}, {168, y + 36, 28, 41},
                                 {198, y + 36, 42, 41}, {242, y + 36, 46, 41}};
            for (int f = 0; f < 5; f++) {
                const int index = basis + 5 * k + f;
                if (Hit_Editor_Knopf(&zustand_b[index], felder[f].x + dx, felder[f].y, felder[f].w, 16,
                                     Farbe_565(felder[f].farbe)) == 1)
                    treffer = index;
            }
        }
    }
    for (int seite = 0; seite < 2; seite++)
        for (int k = 0; k < 5; k++) {
            const int index = 51 + 5 * seite + k;
            if (Hit_Editor_Knopf_Rahmen(&zustand_b[index], 110 + 232 * seite, 80 + 56 * k, 50, 54, 0, 0, Farbe_565(43)) ==
                1)
                treffer = index;
        }
    return treffer;
}

// Returns 1-9 and 10-18 for the names on the left and right, 20-28 and 30-38 for the strengths
// beside them. modus is the sub-page plus 1.
int Hit_Editor_Seite(int modus)
{
    int treffer = -1;
    const uint16_t farbe = Farbe_565(41);
    for (int r = 0; r < 9; r++) {
        const int y = 80 + 24 * r;
        if (Hit_Editor_Knopf(&zustand_seite[r], 128, y, 120, 20, farbe) == 1) treffer = 1 + r;
        if (Hit_Editor_Knopf(&zustand_seite[9 + r], 360, y, 120, 20, farbe) == 1) treffer = 10 + r;
        if (modus == 1) {
            // The first sub-page shows no strengths. Their states go to 0, so they are painted
            // afresh when another sub-page brings them back.
            zustand_seite[18 + r] = zustand_seite[27 + r] = 0;
            continue;
        }
        if (Hit_Editor_Knopf(&zustand_seite[18 + r], 270, y, 38, 20, farbe) == 1) treffer = 20 + r;
        if (Hit_Editor_Knopf(&zustand_seite[27 + r], 502, y, 38, 20, farbe) == 1) treffer = 30 + r;
    }
    return treffer;
}

// Returns 1-12 for the club rows, 13-21 for the leagues, 30-41 for the upper and 50-61 for the
// lower colour box. Only the club rows take both buttons, because the button picks the side the
// club goes to.
int Hit_Editor_Liste()
{
    int treffer = -1;
    const uint16_t farbe = Farbe_565(41), rahmen = Farbe_565(43);
    for (int r = 0; r < 12; r++)
        if (Hit_Editor_Knopf_Bild(&zustand_liste[r], 384, 80 + 24 * r, 135, 22, farbe) == 1) treffer = 1 + r;
    for (int j = 0; j < 9; j++)
        if (Hit_Editor_Knopf_Rahmen(&zustand_liste[12 + j], 100, 88 + 23 * j, 210, 22, 0, 0, rahmen) == 1)
            treffer = 13 + j;
    for (int r = 0; r < 12; r++) {
        if (Hit_Editor_Knopf_Rahmen(&zustand_liste[21 + r], 521, 81 + 24 * r, 10, 10, 0, 0, rahmen) == 1)
            treffer = 30 + r;
        if (Hit_Editor_Knopf_Rahmen(&zustand_liste[33 + r], 521, 91 + 24 * r, 10, 10, 0, 0, rahmen) == 1)
            treffer = 50 + r;
    }
    return treffer;
}

// 0 stands for two cases, no photo to keep and a failed copy; Foto_Importieren tells them apart by
// looking for the photo file.
int Backup_Bild(int spieler)
{
    if (spieler < 0 || spieler >= 10000) return 0;
    char pcx[PFAD_LAENGE], sav[PFAD_LAENGE];
    Bild_Pfade(spieler, pcx, sav);
    // a backup left from an earlier visit must not come back for a photo
    // that did not exist
    if (!Dos_Exists(pcx)) {
        Dos_Remove(sav);
        return 0;
    }
    return Kopieren(pcx, sav) ? 1 : 0;
}

// The backup stays in place; the caller removes it once this returns 1.
int Restore_Bild(int spieler)
{
    if (spieler < 0 || spieler >= 10000) return 0;
    char pcx[PFAD_LAENGE], sav[PFAD_LAENGE];
    Bild_Pfade(spieler, pcx, sav);
    return Kopieren(sav, pcx) ? 1 : 0;
}

namespace {

// A name edited in place once the click that chose it is over.
void Feld_Bearbeiten(int x, int y, char* text)
{
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    Edit_Textfeld_Init(x, y, text);
}

// After an edit: the page again, straight without the fade, and the click over.
void Neu_Bauen(int seite)
{
    Seite_Bauen(seite, PANEL_DIREKT);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

void Nationalitaet_Waehlen(int spieler, int x, int y)
{
    if (spieler < 0) return;
    // The dialog's result is stored unchecked, so it has to hand back the old country when none is
    // chosen.
    Set_Editor_Nationalitaet(spieler, Edit_Editor_Nation(x, y, Get_Editor_Nationalitaet(spieler)));
}

void Klasse_Weiter(int spieler)
{
    if (spieler < 0) return;
    uint8_t& k = Editor_Pools.Staerke_Klasse[spieler];
    // Steps 0, 1, 2, 3 and back to 0, where 3 is the class shown without an icon. A stored value
    // above 3 also returns to 0.
    k = static_cast<uint8_t>(k >= 3 ? 0 : k + 1);
}

// A player's photo from a chosen PCX file; the old one is kept once per visit
// so that a "no" at the exit puts it back.
void Foto_Importieren(int spieler)
{
    if (spieler < 0) return;
    if (Start_Flags.Install_Stufe < 2) {
        Show_Hinweis("Diese Funktion ist nur in\rbei maximaler\rInstallation verf\x81gbar");
        return;
    }
    char datei[PFAD_LAENGE] = {};
    if (!Show_Datei_Laden(150, 150, Pfad_Tabelle[DIR_SPBILDER], "*.pcx", datei)) return;
    char zeile[40];
    std::snprintf(zeile, sizeof zeile, "Spielernummer: %d", spieler);
    Protokoll(zeile);
    // Only the first import for a player in a visit makes a backup. A second one would overwrite
    // the original photo's backup with the picture imported before.
    if (std::find(std::begin(Geaenderte_Bilder), std::end(Geaenderte_Bilder), spieler) == std::end(Geaenderte_Bilder)) {
        // no change without the way back: a full list or a photo that
        // cannot be backed up keeps the photo as it is
        char pcx[PFAD_LAENGE], sav[PFAD_LAENGE];
        Bild_Pfade(spieler, pcx, sav);
        // A failed backup stops the import only if there is a photo to lose; a player without one
        // goes on.
        if (!Backup_Bild(spieler) && Dos_Exists(pcx)) return;
        if (!Editor_Aenderung_Merken(Geaenderte_Bilder, spieler)) {
            // Without an entry in the list the exit would not find this backup, so it is removed
            // again and the import dropped.
            Dos_Remove(sav);
            return;
        }
    }
    Import_Bild(datei, spieler);
}

void Wappen_Importieren(int verein, bool links)
{
    if (verein < 0 || verein >= VEREINE_ANZAHL) return;
    Editor_Aenderung_Merken(Geaenderte_Wappen, verein);
    char zeile[40];
    if (links) {
        std::snprintf(zeile, sizeof zeile, "Tausche: %d", verein);
        Protokoll(zeile);
    }
    char datei[PFAD_LAENGE] = {};
    if (!Show_Datei_Laden(150, 150, Pfad_Tabelle[DIR_WAPPEN], "*.pcx", datei) || !Wappen_Nummer) return;
    // WappenTausch gets only the file and the club, so the copy's crest number stands in the
    // world's table during the call. Aenderungen_Verwerfen does the same, so that both work on the
    // same crest.
    const uint16_t welt = Wappen_Nummer[verein];
    Wappen_Nummer[verein] = Editor_Pools.Wappen[verein];
    WappenTausch(datei, verein);
    Wappen_Nummer[verein] = welt;
    std::snprintf(zeile, sizeof zeile, "Team: %d", verein);
    Protokoll(zeile);
}

void Allgemein_Klick(int i)
{
    Editor_Zustand_Satz& z = Editor_Zustand;
    Editor_Pools_Satz& e = Editor_Pools;
    // Above 11 the blocks of four alternate between the sides: 25 gives (25 - 12) / 4 = 3, which
    // is odd and so the right side, and band (25 - 12) % 4 = 1.
    const bool rechts = (i <= 9) ? (i == 1 || i == 2 || i == 5 || i == 7 || i == 9) : ((i - 12) / 4) % 2 == 1;
    const int verein = rechts ? z.rteam : z.lteam;
    const int dx = rechts ? 232 : 0;
    if (verein < 0 || verein >= LIGA_VEREINE) return;
    const int band = (i - 12) % 4;
    // -1 for the club fields and for an empty band; each player action below has to cope with it.
    const int spieler =
        i >= 12 ? Spieler_Auf(Allgemein_Platz(verein, rechts ? z.erster_rechts : z.erster_links,
                                              rechts ? z.scroll_rechts : z.scroll_links, band))
                : -1;
    switch (i) {
    case 0:
    case 1: Feld_Bearbeiten(162 + dx, 80, e.Vereinsname[verein]); break;
    case 2:
    case 3: Edit_Vereinsstadion(e.Stadionname[verein], verein); break;
    case 4:
    case 5:
        // Both clubs must be in leagues 0-4 and differ, so a foreign league never exchanges a club
        // with a domestic one. Otherwise the click does nothing but rebuild the page.
        if (Links_Liga(z.liga_links) && Links_Liga(z.liga_rechts) && z.lteam < LIGA_VEREINE_DEUTSCH &&
            z.rteam < LIGA_VEREINE_DEUTSCH && z.lteam != z.rteam)
            Swap_Editor_Eintraege(z.lteam, z.rteam);
        break;
    case 6:
    case 7: Edit_Heimatregion(e.Kurzname[verein], verein); break;
    case 8:
    case 9: Wappen_Importieren(verein, !rechts); break;
    default:
        // 12-19 are photos, 20-27 names, 28-35 countries and 36-43 classes; a number in none of
        // these blocks is logged and changes nothing.
        if (i >= 12 && i < 20) Foto_Importieren(spieler);
        else if (i >= 20 && i < 28 && spieler >= 0) Feld_Bearbeiten(160 + dx, 150 + 56 * band, e.Spielername[spieler]);
        else if (i >= 28 && i < 36) Nationalitaet_Waehlen(spieler, 100 + dx, 100 + 56 * band);
        else if (i >= 36 && i < 44) Klasse_Weiter(spieler);
        else {
            Protokoll("Fehler bei Editor!!");
            return;
        }
        break;
    }
    Neu_Bauen(EDITOR_ALLGEMEIN);
}

void Zusatzteams_Klick(int k)
{
    Editor_Pools_Satz& e = Editor_Pools;
    int r = -1, dx = 0;
    bool staerke = false;
    if (k >= 1 && k <= 9) r = k - 1;
    else if (k >= 10 && k <= 18) r = k - 10, dx = 232;
    else if (k >= 20 && k <= 28) r = k - 20, staerke = true;
    else if (k >= 30 && k <= 38) r = k - 30, dx = 232, staerke = true;
    if (r < 0) return;
    // r counts within its column, so the right one adds 9: code 33 gives r = 3 and row 12. The
    // boxes are placed by r alone, since both columns have the same heights.
    const int verein = Zusatzteam(r + (dx ? 9 : 0));
    if (verein < 0) return;
    if (!staerke) Feld_Bearbeiten(128 + dx, 80 + 24 * r, e.Vereinsname[verein]);
    else if (verein >= ERSTER_POKAL_VEREIN)
        Edit_Editor_Staerke(dx ? 400 : 270, 95 + 24 * r, &e.Teamstaerke[verein - ERSTER_POKAL_VEREIN]);
    Neu_Bauen(EDITOR_ZUSATZTEAMS);
}

void Verein_Klick(int k, int knopf)
{
    Editor_Zustand_Satz& z = Editor_Zustand;
    if (k >= 1 && k <= 12) {
        const int verein = Verein_Zeile(k - 1);
        if (verein < 0) return;
        // The right button puts the club on the right side, any other on the left, together with
        // its league, which sets that side's slider range.
        if (knopf == 2) {
            z.rteam = verein;
            z.liga_rechts = z.verein_liga;
        } else {
            z.lteam = verein;
            z.liga_links = z.verein_liga;
        }
        // Needs the new club numbers, so it comes after them and before the page is drawn.
        Kader_Anfang_Neu();
        z.scroll_links = z.scroll_rechts = 0;
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        Seite_Waehlen(EDITOR_ALLGEMEIN);
        Seitenleiste_Zeigen();
        Seite_Oeffnen(EDITOR_ALLGEMEIN);
        // Handle_Editor set the flag for this page just before; with the general page already
        // built it would only be drawn a second time.
        z.refresh_allgemein = 0;
        return;
    }
    if (k >= 13 && k <= 21) {
        z.verein_liga = k - 13;
        // The old scroll could lie past the end of a league of 12 clubs.
        z.scroll_vereine = 0;
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        // The slider is set up again because its range changes with the league, 6 or 0.
        Regler_Der_Seite(EDITOR_VEREIN);
        Seite_Bauen(EDITOR_VEREIN, PANEL_DIREKT);
        return;
    }
    // Codes 50-61 are the lower boxes, 30-41 the upper ones. The last argument of
    // Edit_Vereinsfarbe carries that choice, as both colours share one byte.
    const bool zweite = k >= 50 && k <= 61;
    const int r = zweite ? k - 50 : k - 30;
    const int verein = (k >= 30 && k <= 41) || zweite ? Verein_Zeile(r) : -1;
    if (verein < 0) {
        Protokoll("Fehler bei Editor Verein!");
        return;
    }
    Edit_Vereinsfarbe(350, 10 + 23 * r, &Editor_Pools.Trikotfarbe[verein], zweite ? 1 : 0);
    Neu_Bauen(EDITOR_VEREIN);
}

void Zusatzspieler_Klick(int k)
{
    Editor_Pools_Satz& e = Editor_Pools;
    const bool rechts = (k >= 26 && k <= 50) || (k >= 56 && k <= 60);
    const int dx = rechts ? 232 : 0;
    // The photos have their own block of codes and are dealt with before the field arithmetic,
    // which holds for 1-50 only.
    if (k >= 51 && k <= 60) {
        Foto_Importieren(Zusatzspieler((k - 51) % 5, rechts));
        Neu_Bauen(EDITOR_ZUSATZSPIELER);
        return;
    }
    if (k < 1 || k > 50) {
        Protokoll("Fehler bei Editor Zusatz!");
        return;
    }
    // Undoes the numbering of Hit_Editor_Knoepfe_B: 37 gives n = 36 % 25 = 11, so band 2 and field
    // 1.
    const int n = (k - 1) % 25, band = n / 5, feld = n % 5;
    const int spieler = Zusatzspieler(band, rechts);
    if (spieler < 0) return;
    const int y = 80 + 56 * band;
    switch (feld) {
    case 0: Feld_Bearbeiten(160 + dx, y, e.Spielername[spieler]); break;
    case 1: Nationalitaet_Waehlen(spieler, 100 + dx, y); break;
    case 4:
        Klasse_Weiter(spieler);
        Protokoll("Stern");
        break;
    default: {
        char zeile[12];
        std::snprintf(zeile, sizeof zeile, "%d", k);
        Protokoll(zeile);
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        return;
    }
    }
    Neu_Bauen(EDITOR_ZUSATZSPIELER);
}

int32_t zustand_schiri[SCHIRI_ZEILEN];

}  // namespace

// Returns the row 0-19 of a clicked name, 255 when a mark was changed here, else -1. The caller
// edits the name, while marks are already written on return.
int Handle_Editor_Schiri()
{
    Editor_Pools_Satz& e = Editor_Pools;
    const Editor_Zustand_Satz& z = Editor_Zustand;
    int zeile = -1;
    for (int r = 0; r < SCHIRI_ZEILEN; r++)
        if (Hit_Editor_Knopf(&zustand_schiri[r], 100, 80 + 14 * r, 123, 12, Farbe_565(41)) == 1) zeile = r;
    if (zeile >= 0) return zeile;
    if (!runde_da || runde_klick.Taste != 1 || !Editor_Daten_Da()) return -1;
    Protokoll("Handle_Editor_Schiri");
    // Counted from the corner of the first icon, at 285, 80.
    const int X = runde_klick.X - 285, Y = runde_klick.Y - 80;
    char text[40];
    std::snprintf(text, sizeof text, "X: %d Y: %d", X, Y);
    Protokoll(text);
    int reihe = -1, spalte = -1;
    // Both comparisons are strict, so a click exactly on the line between two rows belongs to
    // neither and is dropped.
    for (int r = 0; r < SCHIRI_ZEILEN; r++)
        if (14 * r < Y && Y < 14 * r + 14) reihe = r;
    for (int q = 0; q < 8; q++) {
        // Columns 4-7 are the second mark, moved on by the gap between the groups. X = 165 falls
        // in column 5 (160 to 189), which is value 1 of the second mark.
        const int von = q < 4 ? 29 * q : 29 * q + 15;
        if (von < X && X < von + 29) spalte = q;
    }
    const int schiri = z.scroll_schiris + reihe;
    if (reihe < 0 || spalte < 0 || schiri >= SCHIEDSRICHTER_ANZAHL) return -1;
    std::snprintf(text, sizeof text, "Reihe: %d Spalte: %d", reihe, spalte);
    Protokoll(text);
    // Each branch keeps the other mark's bits: 0x1A with column 1 becomes 0x18 | 1 = 0x19, with
    // column 6 it becomes 0x02 | 2 << 3 = 0x12.
    const uint8_t alt = e.Schiri_Wert[schiri];
    if (spalte < 4) {
        e.Schiri_Wert[schiri] = static_cast<uint8_t>((alt & 0x18) | spalte);
        Protokoll("links");
    } else {
        e.Schiri_Wert[schiri] = static_cast<uint8_t>((alt & 0x03) | ((spalte - 4) << 3));
        Protokoll("rechts");
    }
    return 255;
}

void Init_Editor(Bild* arbeit, FButton* leiste)
{
    Editor_Zustand_Satz& z = Editor_Zustand;
    bilder.arbeit = arbeit;
    bilder.leiste = leiste;
    CD_Stop();
    z.erledigt = 0;
    z.offen = 0;
    // The lists belong to one visit; entries left from an earlier one would be rolled back at this
    // exit.
    Editor_Aenderungen_Leeren();
    Kader_Anfang_Neu();
    Knoepfe_Einrichten();

    Protokoll("Alloc_Editor_Daten");
    // Also stands when the memory for the copy cannot be had, so that case ends in the same notice
    // as a missing file.
    Editor_Lesen gelesen = Editor_Lesen::FEHLT;
    if (Alloc_Editor_Daten()) {
        Protokoll("Load_Editor_Daten");
        gelesen = Load_Editor_Daten();
        Protokoll("Editor Daten geladen");
    }

    Optionen_Seite_Vorbereiten(arbeit, leiste, OPT_EDITOR);
    if (gelesen != Editor_Lesen::OK) {
        // without a sound copy there is nothing to edit and nothing to save
        Free_Editor_Daten();
        // Keeps DeInit_Editor from asking about changes, while offen stays 0 and makes
        // Handle_Editor return at once.
        z.erledigt = 1;
        Bild* panel = Panel_Aufbau("@TZ0220Editor");
        Panel_Zeigen(panel, arbeit, PANEL_BLENDEN);
        Free_Bild(panel);
        Optionen_Seite_Fertig();
        Show_Hinweis(gelesen == Editor_Lesen::DEFEKT ? FALSCHE_DATEI : DATEI_FEHLT);
        return;
    }
    z.offen = 1;
    // Clicks from before the page opened do not count on it.
    klicks.Start();
    const int tiefe = Ui_Farbtiefe();
    bilder.text = Alloc_Bild(PANEL_BR, PANEL_HO, tiefe);
    if (bilder.text) Fill_Rect(bilder.text, 0, 0, PANEL_BR, PANEL_HO, 0);
    // 162 wide for three icons of 54.
    bilder.klassen = Load_All_Cut(Make_Path("tlqual.all", DIR_GRAFIK), nullptr, tiefe, 0, 28, 162, 24);
    // 232 wide for four pairs of 58, the layout Schiris_Zeichnen cuts from.
    bilder.schiris = Load_All_Cut(Make_Path("schiri.all", DIR_GRAFIK), nullptr, tiefe, 343, 189, 232, 32);
    // the top-left pixel is the key: transparent from here on
    Bild_Transparent(bilder.klassen);
    Bild_Transparent(bilder.schiris);

    Seite_Waehlen(EDITOR_ALLGEMEIN);
    for (int i = 0; i < EDITOR_UNTERSEITEN; i++) Editor_Unterseiten_Knoepfe[i].Gewaehlt = i == z.unterseite;
    if (arbeit) {
        Draw_TextButtons(arbeit, Editor_Seiten_Knoepfe, EDITOR_SEITEN);
        if (Screen_Da()) {
            Hide_Pointer();
            Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
            Show_Pointer();
        }
    }
    // Same order as on a change of page: scrolls, sliders at those scrolls, then the page itself.
    z.scroll_links = z.scroll_rechts = 0;
    Regler_Der_Seite(EDITOR_ALLGEMEIN);
    Seite_Bauen(EDITOR_ALLGEMEIN);
    Optionen_Seite_Fertig();
}

namespace {

// A click's work, then the page takes its clicks afresh: what was pressed in
// the dialogs and boxes the work opened is not the page's.
void Nach_Klick(void (*arbeit)(int), int i)
{
    arbeit(i);
    klicks.Start();
}

}  // namespace

void Handle_Editor()
{
    Editor_Zustand_Satz& z = Editor_Zustand;
    if (!z.offen) return;
    Bild* arbeit = bilder.arbeit;
    // Kept to see below whether this pass changed the page, as the sliders then have to be changed
    // too.
    const int vorher = Editor_Seite();
    if (arbeit) {
        const int k = Handle_TextButtons(arbeit, Editor_Seiten_Knoepfe, EDITOR_SEITEN, 0, 0);
        // The search is a dialog and not a page. Afterwards the general page is selected and
        // marked for a rebuild, which the switch below carries out in the same pass.
        if (k == EDITOR_SUCHEN) {
            Editor_Namenssuche();
            Seite_Waehlen(EDITOR_ALLGEMEIN);
            Seitenleiste_Zeigen();
            z.refresh_allgemein = 1;
        } else if (k >= 0 && k != vorher) {
            Seite_Waehlen(k);
            Seitenleiste_Zeigen();
            Seite_Oeffnen(k);
        }
    }
    const int seite = Editor_Seite();
    // Taken once per pass and before any hot spot is tested; further clicks wait for the next
    // pass.
    runde_da = klicks.Naechster(&runde_klick);
    if (Screen_Da())
        for (int r : Seiten_Regler(seite)) {
            // The range is renewed each pass because it depends on the league or sub-page chosen
            // meanwhile.
            Editor_Regler[r].Max_Y = static_cast<int16_t>(Regler_Max(r));
            Regler_Zeichnen(&Editor_Regler[r], &Screen_Bild, 0, -1);
        }
    // Set by the slider callback; clearing it first lets a later movement ask for another rebuild.
    if (listen_neu) {
        listen_neu = false;
        char zeile[32];
        std::snprintf(zeile, sizeof zeile, "Global Wert: %d", seite == EDITOR_ALLGEMEIN ? z.scroll_links : z.scroll_rechts);
        if (seite == EDITOR_ALLGEMEIN) Protokoll(zeile);
        Seite_Bauen(seite, PANEL_DIREKT);
    }
    switch (seite) {
    case EDITOR_ALLGEMEIN:
        if (z.refresh_allgemein) {
            z.refresh_allgemein = 0;
            Protokoll("Refresh!");
            // After a search from another page the sliders there are still the old ones; on the
            // general page itself they already stand.
            if (seite != vorher) Regler_Der_Seite(EDITOR_ALLGEMEIN);
            Seite_Bauen(EDITOR_ALLGEMEIN);
        }
        if (const int i = Hit_Editor_Knoepfe_A(); i >= 0) Nach_Klick(Allgemein_Klick, i);
        break;
    case EDITOR_ZUSATZTEAMS: {
        const int k = Handle_TextButtons(arbeit, Editor_Unterseiten_Knoepfe, EDITOR_UNTERSEITEN, 0, 0);
        if (k >= 0 && k != z.unterseite) {
            z.unterseite = k;
            Select_TextButton(Editor_Unterseiten_Knoepfe, EDITOR_UNTERSEITEN, k);
            // The sub-pages differ in length, so the scroll starts at 0 and the slider gets its
            // new range before the rows are drawn.
            z.scroll_rechts = 0;
            Editor_Regler[REGLER_ZUSATZTEAMS].Max_Y = static_cast<int16_t>(Regler_Max(REGLER_ZUSATZTEAMS));
            if (Screen_Da()) Regler_Zeichnen(&Editor_Regler[REGLER_ZUSATZTEAMS], &Screen_Bild, 0, 0);
            z.redraw_zusatzteams = 1;
        }
        if (const int t = Hit_Editor_Seite(z.unterseite + 1); t >= 0) Nach_Klick(Zusatzteams_Klick, t);
        // Only a change of sub-page needs this; a click on a club has already rebuilt the page in
        // Zusatzteams_Klick.
        if (z.redraw_zusatzteams) {
            z.redraw_zusatzteams = 0;
            Seite_Bauen(EDITOR_ZUSATZTEAMS);
        }
        break;
    }
    case EDITOR_SCHIRIS: {
        const int r = Handle_Editor_Schiri();
        // 255 means a mark was set: no name is edited, but the page is still rebuilt below.
        if (r >= 0 && r < SCHIRI_ZEILEN) {
            const int schiri = z.scroll_schiris + r;
            if (schiri < SCHIEDSRICHTER_ANZAHL) Feld_Bearbeiten(100, 80 + 14 * r, Editor_Pools.Schiriname[schiri]);
            klicks.Start();
        }
        if (r >= 0) Neu_Bauen(EDITOR_SCHIRIS);
        break;
    }
    case EDITOR_VEREIN:
        // Set on every pass here, so the general page is built anew when it is next shown.
        z.refresh_allgemein = 1;
        if (const int k = Hit_Editor_Liste(); k >= 0) {
            Verein_Klick(k, letzter_knopf);
            klicks.Start();
        }
        break;
    case EDITOR_ZUSATZSPIELER:
        if (const int k = Hit_Editor_Knoepfe_B(); k >= 0) Nach_Klick(Zusatzspieler_Klick, k);
        break;
    default: break;
    }
}

void DeInit_Editor()
{
    Editor_Zustand_Satz& z = Editor_Zustand;
    // A loaded copy counts as open as well, so it is freed even if the page never got that far. A
    // second call finds nothing left and returns.
    const bool offen = z.offen || Editor_Daten_Da();
    if (!offen && !bilder.text && !bilder.klassen && !bilder.schiris) return;
    Protokoll("DEINIT");
    Bilder_Freigeben();
    Regler_Alle_Freigeben();
    // The question comes only on leaving the editor's own page with a copy in memory and the visit
    // not yet settled.
    if (!z.erledigt && Optionen_Seite == OPT_EDITOR && Editor_Daten_Da()) {
        // The question box needs a human manager; any other current number falls back to the
        // first.
        const int m = Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0;
        if (Show_Anfrage(m, "\x8e""nderungen speichern?", 0x0100) == 1) {
            // The copy is freed below even after a failed save, so the changes are lost after this
            // notice.
            if (!Save_Editor_Daten()) Show_Hinweis(NICHT_GESPEICHERT);
        } else {
            Aenderungen_Verwerfen();
        }
    }
    z.erledigt = 1;
    z.offen = 0;
    // Last, because both saving and putting the pictures back read the copy.
    Free_Editor_Daten();
}

// Back to the start without a question: nothing is saved and replaced photos are not restored. The
// pictures are freed before bilder is cleared, or their pointers would be lost.
void Editor_Reset()
{
    Bilder_Freigeben();
    Regler_Alle_Freigeben();
    Free_Editor_Daten();
    Editor_Zustand = Editor_Zustand_Satz{};
    bilder = Bilder{};
    listen_neu = false;
    Zustaende_Loeschen();
    Editor_Aenderungen_Leeren();
    Knoepfe_Einrichten();
    Seite_Waehlen(EDITOR_ALLGEMEIN);
    Editor_Unterseiten_Knoepfe[EDITOR_DEUTSCHLAND].Gewaehlt = 1;
}
