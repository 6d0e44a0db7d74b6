/*
 * Runs the transfer market page, with the manager's own squad on the left and the filtered market
 * players on the right. Init_Transfermarkt builds and sorts the candidates, sets up the sliders
 * and has Get_Tabelle_Transfermarkt draw the panel into the transfer buffer, from where it goes to
 * the work picture and the screen. The page's loop then polls the hit functions and the slider
 * handler; marking or scrolling redraws only the half concerned. Both halves share the state in
 * `s` and the Transfer_ arrays, where index 0 is the squad and 1 the market.
 */
#include "screens/squad/transfermarkt_seite.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/angebot.h"
#include "business/spielstaerke.h"
#include "business/suchprofil.h"
#include "business/transfermarkt.h"
#include "business/vertraege.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "match/spieltag.h"
#include "platform/host/host.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/schnellsprung.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/menu_spieler.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/portrait.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/wappen.h"
#include "ui/warnlampen.h"
#include "world/datum.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/umwerben.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

// Holds market places counted from ERSTER_TRANSFER_PLATZ, not player ids. Only the first
// Transfer_Anzahl entries are valid, and their order is the order on the screen.
uint16_t Transfer_Liste[TRANSFER_LISTE_MAX];
uint32_t Transfer_Schluessel[TRANSFER_LISTE_MAX];
int32_t Transfer_Anzahl;
int32_t Kader_Anzahl = TRANSFER_KADER_ZEILEN;
// Squad marks go by squad row, market marks by market place and not by position in the sorted
// list.
int32_t Transfer_Markiert_Kader[TRANSFER_KADER_MAX];
int32_t Transfer_Markiert_Markt[TRANSFER_LISTE_MAX];
int32_t Transfer_Erste_Zeile[2];
// The highest value the first visible row may take, so 0 when the list fits its rows; it is also
// the slider's range.
int32_t Transfer_Letzte_Zeile[2];
// The player and squad place picked on another page. Abwerben_Spieler clears the player before it
// opens the league table and reads both afterwards.
int32_t Karten_Spieler = KADER_LEER;
int32_t Karten_Platz = -1;

namespace {

// Drawing into the panel uses panel coordinates, while hit tests and the hover use screen
// coordinates. A row's top edge is thus 60 + 36 - 3 = 93 on the screen, a number that the
// functions below write out.
constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 320;
constexpr int ZEILE_Y = 36, ZEILE_ABSTAND = 55;
constexpr int FOTO_BR = 41, FOTO_HO = 46;
constexpr int LISTE_X = 223;  // the candidate half in the panel
constexpr int GELD_Y = 256;
constexpr int BAND_BR = 202, BAND_HO = 10;
constexpr int REGLER_Y = 155;
constexpr int REGLER_X[2] = {75, 545};
constexpr int32_t SPEICHER_KARTE = 70000000;  // free heap the player card wants beside the market
constexpr uint16_t TEXT_FARBE = 0x0821;
constexpr int FARBE_MARKIERT = 39, FARBE_ZEILE = 41, FARBE_BAND = 42, FARBE_RAHMEN = 43;

constexpr int TEXT_ABWERBEN_VOLL = 1150, TEXT_ABWERBEN_SCHON = 1151, TEXT_ABWERBEN_MARKT = 1152;
constexpr int TEXT_UMWERBEN_VOLL = 1153, TEXT_ABWERBEN_LEIHE = 1154, TEXT_ABWERBEN_SPERRE = 1155;
constexpr int TEXT_VERLIEHEN = 786;
constexpr int TEXT_POSITION = 473;

// What the page keeps between calls. The work picture and the button bar are only borrowed from
// the caller; the band, the photo strips and the sliders are released in DeInit_Transfermarkt.
struct Seite {
    Bild* arbeit = nullptr;
    FButton* leiste = nullptr;
    bool symbole = false;
    // The panel's ground under the money line, saved before any text is on it.
    Bild* band = nullptr;
    Bild* fotos[2] = {};  // own squad 984 x 46, candidates 1640 x 46
    Regler regler[2];
    // The visible row lit in each list, -1 for none.
    int hover[2] = {-1, -1};
    Maus_Klicks klicks[2];  // each list's clicks
    Maus_Klick druck[2];    // the press each list took last
    // Name field colours, indexed like the marks: by squad row here and by market place below.
    uint16_t farbe_kader[TRANSFER_KADER_MAX] = {};
    uint16_t farbe_markt[TRANSFER_LISTE_MAX] = {};
};
Seite s;

int Verein() { return Aktiver_Manager_Satz() ? Aktiver_Manager_Satz()->Verein : -1; }

void Kader_Bereich(int* erster, int* anzahl)
{
    *erster = 0;
    *anzahl = 0;
    // Without a manager, or with a national team, the range stays empty, so Kader_Platz answers -1
    // for every row.
    const int v = Verein();
    if (v >= 0 && v < NATIONALTEAM_HEIM) Get_Kader_Bereich(v, erster, anzahl);
}

// The player of a squad place, or KADER_LEER.
int Spieler_Von(int platz)
{
    // An entry carries flag bits beside the player id, so the mask has to come off before the id
    // is compared or used as an index.
    if (platz < 0 || platz >= KADER_TABELLE_GROESSE) return KADER_LEER;
    const int sp = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    return sp < SPIELER_ANZAHL ? sp : KADER_LEER;
}

// The squad place of own row r, -1 past the club's places.
int Kader_Platz(int r)
{
    int erster, anzahl;
    Kader_Bereich(&erster, &anzahl);
    return r >= 0 && r < anzahl ? erster + r : -1;
}

// Turns a visible row into its market place by way of the scroll position and the sorted list; -1
// for a row without a candidate.
int Markt_Platz_Von_Zeile(int zeile)
{
    const int i = Transfer_Erste_Zeile[1] + zeile;
    return zeile >= 0 && i < Transfer_Anzahl ? Transfer_Liste[i] : -1;
}

// The panel shown: plainly, or faded in at the levels 0, 2, ... 16, one level
// per screen refresh (a pressed left button jumps to the end).
void Panel_Zeigen(Bild* p, bool blenden)
{
    // The work picture gets the panel first, even without a screen: the hover later restores its
    // rows from there.
    if (s.arbeit) Blit_Bild(p, 0, 0, PANEL_BR, PANEL_HO, s.arbeit, PANEL_X, PANEL_Y);
    if (!Screen_Da()) return;
    Hide_Pointer();
    // Fading needs two extra pictures. If either cannot be had, the loop is skipped and the panel
    // appears at once through the last blit.
    Bild* alt = blenden ? Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe) : nullptr;
    Bild* mix = alt ? Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe) : nullptr;
    if (alt && mix) {
        Blit_Bild(&Screen_Bild, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, alt, 0, 0);
        // The loop blends the levels 0 to 14; the plain blit after it stands for level 16, and
        // also completes a fade that was cut short.
        for (int stufe = 0; stufe < 16; stufe += 2) {
            if (Get_Maus_Buttons() & 1) break;
            Blend_Bild(alt, p, mix, 0, 0, BLEND_MISCHEN, stufe);
            Blit_Bild(mix, 0, 0, PANEL_BR, PANEL_HO, &Screen_Bild, PANEL_X, PANEL_Y);
            Wait_Retrace(1);
        }
    }
    Free_Bild(alt);
    Free_Bild(mix);
    Blit_Bild(p, 0, 0, PANEL_BR, PANEL_HO, &Screen_Bild, PANEL_X, PANEL_Y);
    Show_Pointer();
}

// The strip of photos: own squad places, or the candidates' players.
void Fotos_Machen(int seite)
{
    // The strips are sized for the full lists, not for the visible rows, so scrolling only copies
    // another part and loads no photos. Photo i starts at x 41 * i.
    const int n = seite == 0 ? TRANSFER_KADER_MAX : TRANSFER_LISTE_MAX;
    if (!s.fotos[seite]) s.fotos[seite] = Alloc_Bild(FOTO_BR * n, FOTO_HO, Ui_Farbtiefe());
    Bild* b = s.fotos[seite];
    if (!b) return;
    // A strip being refilled still shows its old photos, and places without a player are not drawn
    // over below.
    Fill_Rect(b, 0, 0, FOTO_BR * n, FOTO_HO, 0);
    for (int i = 0; i < n; i++) {
        int sp = KADER_LEER;
        if (seite == 0) {
            sp = Spieler_Von(Kader_Platz(i));
        } else if (i < Transfer_Anzahl) {
            sp = Spieler_Von(ERSTER_TRANSFER_PLATZ + Transfer_Liste[i]);
        }
        if (sp != KADER_LEER) Draw_Spieler_Bild(sp, b, FOTO_BR * i, 0, FOTO_BR, FOTO_HO);
    }
}

// "Kondition Technik Form" of a player as the line below his name.
std::string Werte_Text(int sp, int links, int rechts, int werte)
{
    // Indexes the player tables unchecked; Draw_Transfer_Werte tests the id beforehand. The age is
    // stored less 16, so a stored 8 reads as 24 years. The four digits in each tag are an x
    // position.
    const uint32_t a = Spieler_Wort_A[sp], b = Spieler_Wort_B[sp];
    const int gruppe = int(Get_Feld(b, B_POSITION));
    char t[160];
    std::snprintf(t, sizeof t, "@TL%04d%s@TR%04d%d J.@TL%04d%u  %u  %u", links, Get_Text(TEXT_POSITION + gruppe), rechts,
                  int(Get_Feld(b, B_ALTER)) + 16, werte, unsigned(Get_Feld(a, A_FAEHIGKEIT_1)),
                  unsigned(Get_Feld(a, A_FAEHIGKEIT_2)), unsigned(Get_Feld(a, A_FORM)));
    return t;
}

void Kader_Zeichnen(Bild* p)
{
    const int m = Manager_Aktuell;
    for (int z = 0; z < TRANSFER_KADER_ZEILEN; z++) {
        // z counts rows on the screen and r rows of the squad: with first row 3, the third line
        // shows squad row 5. Photo, colour and Kaderplatz_Tabelle go by r, the position on the
        // panel by z.
        const int r = Transfer_Erste_Zeile[0] + z;
        const int y = ZEILE_Y + ZEILE_ABSTAND * z;
        const int platz = Kader_Platz(r);
        const int sp = Spieler_Von(platz);
        // A row without a player keeps the bare ground; the rows below it are still drawn.
        if (sp == KADER_LEER) continue;
        Fill_Rect(p, FOTO_BR + 2, y - 3, 213 - FOTO_BR - 2, ZEILE_ABSTAND - 3, Farbe_565(FARBE_BAND));
        Fill_Rect(p, FOTO_BR + 2, y - 2, 213 - FOTO_BR - 2, 13, r < TRANSFER_KADER_MAX ? s.farbe_kader[r] : Farbe_565(FARBE_ZEILE));
        if (s.fotos[0]) Blit_Bild(s.fotos[0], FOTO_BR * r, 0, FOTO_BR, FOTO_HO, p, 0, y - 3);
        const uint16_t eintrag = Kader_Tabelle[platz];
        std::string name;
        Get_Spielername(name, platz | NAME_NEU);
        char t[200];
        // Only players in the line-up or on the bench show a shirt number, which is stored from 0;
        // the others get a dash.
        if (eintrag & (KADER_ELF | KADER_BANK))
            std::snprintf(t, sizeof t, "@TR0058%u@TL0070%s", unsigned(Get_Feld(Spieler_Trikot[sp], T_NUMMER)) + 1,
                          name.c_str());
        else
            std::snprintf(t, sizeof t, "@TR0058-@TL0070%s", name.c_str());
        Draw_Text_Tags(p, t, 0, y, TEXT_FARBE, nullptr);
        Draw_Spieler_Status(p, eintrag, 180, y - 2, 0);
        // The height is stored less 168, so a stored 12 reads as 180 cm.
        std::snprintf(t, sizeof t, "@TR0102%u cm", unsigned(Get_Feld(Spieler_Wort_D[sp], D_GROESSE)) + 168);
        Draw_Text_Tags(p, t, 0, y + 16, TEXT_FARBE, nullptr);
        Draw_Charakter_Reihe(p, 107, y + 14, sp, 12, 0, 7);
        Draw_Transfer_Werte(p, sp, 48, 99, 136, y + 32);
        Draw_Staerke_Farbig(p, 193, y + 32, sp);
        // The table is indexed by manager slot and squad row, and either may lie outside it, hence
        // the tests.
        if (m >= 0 && m < MANAGER_SLOTS && r < KADERPLATZ_PLAETZE) Draw_Spieler_TD(p, &Kaderplatz_Tabelle[m][r], 48, y + 14);
        Draw_Spieler_LR(p, sp, 103, y + 30);
        Draw_Spieler_DO(p, sp, 119, y + 30);
    }
}

void Liste_Zeichnen(Bild* p)
{
    for (int z = 0; z < TRANSFER_LISTE_ZEILEN; z++) {
        const int i = Transfer_Erste_Zeile[1] + z;
        const int y = ZEILE_Y + ZEILE_ABSTAND * z;
        // The list has no gaps, so the first row past its end means that the remaining rows are
        // empty too.
        if (i >= Transfer_Anzahl) break;
        const int markt = Transfer_Liste[i];
        const int sp = Spieler_Von(ERSTER_TRANSFER_PLATZ + markt);
        if (sp == KADER_LEER) continue;
        Fill_Rect(p, LISTE_X + FOTO_BR + 2, y - 3, 213 - FOTO_BR - 2, ZEILE_ABSTAND - 3, Farbe_565(FARBE_BAND));
        // The colour is looked up by market place, but the photo below by list position, because
        // Fotos_Machen filled the strip in sorted order. Mixing up the two indexes would show
        // another player's mark or face.
        Fill_Rect(p, LISTE_X + FOTO_BR + 2, y - 2, 213 - FOTO_BR - 2, 13, s.farbe_markt[markt]);
        if (s.fotos[1]) Blit_Bild(s.fotos[1], FOTO_BR * i, 0, FOTO_BR, FOTO_HO, p, LISTE_X, y - 3);
        std::string name;
        Get_Spielername(name, (ERSTER_TRANSFER_PLATZ + markt) | NAME_NEU);
        Draw_Text(p, name.c_str(), 273, y, TEXT_FARBE);
        Draw_Transfer_Werte(p, sp, 272, 323, 330, y + 32);
        Draw_Staerke_Farbig(p, 387, y + 32, sp);
        // The seller's entry is masked before the comparison; KADER_LEER in it means a player
        // without a club, who gets neither club name nor crest.
        const int verkaeufer = Get_Transfer_Verkaeufer(Transfermarkt_Plaetze[markt]) & KADER_SPIELER_MASKE;
        if (verkaeufer == KADER_LEER) {
            Draw_Text(p, "Vereinslos", 273, y + 16, TEXT_FARBE);
        } else {
            std::string verein;
            Get_Vereinsname_Breite(verein, verkaeufer, 130);
            Draw_Text(p, verein.c_str(), 273, y + 16, Get_Vereinsfarbe(verkaeufer, TEXT_FARBE));
            Draw_Wappen_Klein(verkaeufer, p, 410, y + 18);
        }
        Draw_Fahne_Mini(p, Get_Spieler_Land(sp), 415, y - 2);
    }
}

Bild* Panel_Ziel() { return Transfer_Puffer; }

// The own squad's analysis: one bar per position group, each group's strength
// against the whole squad's, with the group's strength beside it.
void Analyse_Zeichnen(Bild* p, int verein)
{
    // The analysis fills one value per group; the four printed here stand 44 pixels apart, at x
    // 263, 307, 351 and 395.
    int32_t werte[KADER_GRUPPEN] = {};
    Load_Balken(0);
    Calc_Kader_Analyse(p, 248, 285, verein, 1, werte, 1, 20);
    Free_Balken();
    if (Helv08) Set_Font(p, Helv08, 0, 1);
    // white: they stand on the darkened ground, not on a row plate
    for (int g = 0; g < 4; g++) Draw_Text(p, std::to_string(werte[g]).c_str(), 263 + 44 * g, 289, 0xFFFF);
}

// Writes the asking fee of a market place for side 1, otherwise the manager's balance.
// Draw_Transfer_Geldzeile searches the result for the literal tags @TL0230 and @TR0431, so
// changing either position here means changing it there too.
void Geld_Text(char* t, size_t n, int seite, int platz)
{
    char betrag[64] = "";
    if (seite == 1 && platz >= 0 && platz < TRANSFERMARKT_PLAETZE)
        Betrag_Text(betrag, int32_t(Lies_U32(Transfermarkt_Plaetze[platz] + TM_FORDERUNG)), BETRAG_DM, "");
    else if (Aktiver_Manager_Satz())
        Betrag_Text(betrag, Aktiver_Manager_Satz()->Kontostand, BETRAG_DM, "");
    std::snprintf(t, n, "@TL0230%s@TR0431%s", seite == 1 ? "Abl\224sesumme:" : "Kontostand:", betrag);
}

// A hovered row's name field: its own colour, lit half-way to white.
uint16_t Zeilen_Glanz(uint16_t farbe) { return Mix_Color_565(8, farbe, 0xFFFF); }

// Lights or unlights one row's name field directly on the screen. The work picture is never
// touched, which is why switching off only has to copy the strip back from it.
void Zeile_Stempeln(int seite, int zeile, bool an)
{
    if (!Screen_Da() || !s.arbeit || zeile < 0) return;
    const int x = seite == 0 ? 165 : 368, br = seite == 0 ? 110 : 140;
    // The name field starts at 60 + 36 - 2 = 94 and is 13 high; a strip of 14 from 93 covers it
    // whole.
    const int y = 93 + ZEILE_ABSTAND * zeile;
    if (!an) {
        Blit_Bild(s.arbeit, x, y, br, 14, &Screen_Bild, x, y);
        return;
    }
    // the row's own colour: a marked row glows in the mark's colour, an
    // unmarked one in the plain row colour, on both lists
    uint16_t f = Farbe_565(FARBE_ZEILE);
    // This must be the very colour the row was drawn with, since the replacement below works on
    // pixels of that colour. That is why both list drawers and this function read the same colour
    // arrays.
    if (seite == 0) {
        const int r = Transfer_Erste_Zeile[0] + zeile;
        if (r < TRANSFER_KADER_MAX) f = s.farbe_kader[r];
    } else {
        const int markt = Markt_Platz_Von_Zeile(zeile);
        if (markt >= 0) f = s.farbe_markt[markt];
    }
    // The change is prepared in a small copy, so the screen gets the finished strip in one blit.
    Bild* b = Alloc_Bild(br, 14, Ui_Farbtiefe());
    if (!b) return;
    Blit_Bild(s.arbeit, x, y, br, 14, b, 0, 0);
    // only the field's ground lights up, to its colour half-way to white: a
    // colour laid over the whole field would sink the name into it (dark
    // red on the mark's red) or, on a plain row, only wash the name out
    const int tiefe = b->Map->Tiefe;
    Replace_Color(b, 0, 0, br, 14, Farbe_Fuer_Tiefe(f, tiefe), Farbe_Fuer_Tiefe(Zeilen_Glanz(f), tiefe));
    Hide_Pointer();
    Blit_Bild(b, 0, 0, br, 14, &Screen_Bild, x, y);
    Show_Pointer();
    Free_Bild(b);
}

// The row of a list at a point of the pointer's position, -1 none.
int Zeile_Bei(int seite, int mx, int my)
{
    const int x = seite == 0 ? 100 : 323;
    const int ho = seite == 0 ? 275 : 220;
    // Takes screen coordinates. A y of 210 gives (210 - 93) / 55 = 2, the third row. The edges
    // count as inside, so the row limit below also has to turn away a row number one too high.
    if (mx < x || mx > x + 213 || my < 93 || my > 93 + ho) return -1;
    const int zeile = (my - 93) / ZEILE_ABSTAND;
    // The market half ends at its last candidate, while in the squad half a row without a player
    // still counts as hit.
    const int max = seite == 0 ? TRANSFER_KADER_ZEILEN : std::min(TRANSFER_LISTE_ZEILEN, Transfer_Anzahl);
    return zeile < max ? zeile : -1;
}

// Does two jobs per poll: moves the hover to the row under the pointer, then looks for a left
// press. Returns the visible row pressed, or -1.
int Hit_Zeile(int seite)
{
    const int x = seite == 0 ? 100 : 323;
    const int ho = seite == 0 ? 275 : 220;
    int zeile = -1;
    if (Maus_In_Rect(x, 93, 213, ho)) zeile = Zeile_Bei(seite, x, Get_Maus_Y());
    // Draws only when the row changes, so resting the pointer costs nothing. The old row is
    // restored before the new one is lit.
    if (zeile != s.hover[seite]) {
        Zeile_Stempeln(seite, s.hover[seite], false);
        s.hover[seite] = zeile;
        Zeile_Stempeln(seite, zeile, true);
        // Over a candidate the money line shows his asking fee; leaving the list brings the
        // balance back.
        if (seite == 1) Draw_Transfer_Geldzeile(zeile >= 0 ? 1 : 0, Markt_Platz_Von_Zeile(zeile));
    }
    // the row the press was made on: the pointer may have gone on since
    Maus_Klick& k = s.druck[seite];
    // Takes clicks from the list's queue until a left press turns up, dropping those of other
    // buttons. As k refers to s.druck, the press stays there for Toggle_Transfer_Markierung to
    // wait on.
    bool links = false;
    while (!links && s.klicks[seite].Naechster(&k)) links = k.Taste == 1;
    if (!links || !Punkt_In_Rect(k.X, k.Y, x, 93, 213, ho)) return -1;
    return Zeile_Bei(seite, k.X, k.Y);
}

// The list sliders are those of the table pages, the own one on the left.
void Regler_Einrichten(int seite)
{
    Regler& r = s.regler[seite];
    Set_Listen_Regler(&r, std::max(Transfer_Letzte_Zeile[seite], 0),
                      seite == 0 ? Callback_Transfer_Scroll_Kader : Callback_Transfer_Scroll_Liste);
    r.X = int16_t(REGLER_X[seite]);
    r.Y = REGLER_Y;
}

// A rebuilt list may have pulled its first row back: the row shown, not the
// slider's last report, tells whether the list has to move.
void Scroll(int seite)
{
    // A negative slider value carries no position, so the list stays where it is.
    if (Regler_Wert < 0) return;
    const int erste = std::min(Regler_Wert, std::max(Transfer_Letzte_Zeile[seite], 0));
    // Nothing to do if the row is already at the top, which spares a redraw of the half.
    if (erste == Transfer_Erste_Zeile[seite]) return;
    Transfer_Erste_Zeile[seite] = erste;
    Get_Tabelle_Transfermarkt(s.arbeit, Global_Rasen_Bild, seite == 0 ? 1 : 2);
}

}  // namespace

// Rebuilds the market list from the manager's search filter and recalculates both scroll ranges.
// It clears the marks in both lists, so a selection does not outlive a call.
void Build_Transfer_Liste()
{
    Manager_Satz* mg = Aktiver_Manager_Satz();
    const int verein = Verein();
    // Counting at least one full page of rows keeps the scroll range below from turning negative
    // for a small or missing squad.
    Kader_Anzahl = std::max(verein >= 0 ? Count_Spieler_Einsatzbereit(verein, 2) : 0, TRANSFER_KADER_ZEILEN);
    Transfer_Letzte_Zeile[0] = Kader_Anzahl - TRANSFER_KADER_ZEILEN;
    std::fill(std::begin(Transfer_Markiert_Kader), std::end(Transfer_Markiert_Kader), 0);
    std::fill(std::begin(Transfer_Markiert_Markt), std::end(Transfer_Markiert_Markt), 0);
    std::fill(std::begin(s.farbe_kader), std::end(s.farbe_kader), Farbe_565(FARBE_ZEILE));
    std::fill(std::begin(s.farbe_markt), std::end(s.farbe_markt), Farbe_565(FARBE_ZEILE));
    Transfer_Anzahl = 0;
    // Without an active manager the loop does not start and the list stays empty.
    for (int i = 0; mg && i < TRANSFER_LISTE_MAX; i++) {
        const int sp = Spieler_Von(ERSTER_TRANSFER_PLATZ + i);
        if (sp == KADER_LEER) continue;
        // Clears the two top bits of the stored filter byte before it is tested, so 0xC5 becomes
        // 0x05. This changes the manager's record itself, not a copy.
        mg->Suchprofil[PROFIL_FILTER][SP_TOR] &= uint8_t(~0xC0);
        if (!Check_Suchprofil(Manager_Aktuell, Transfermarkt_Plaetze[i], sp, 0, PROFIL_FILTER)) continue;
        const uint32_t gruppe = Get_Feld(Spieler_Wort_B[sp], B_POSITION);
        Transfer_Liste[Transfer_Anzahl] = uint16_t(i);
        // One number sorts by position group first and by strength second. In group 2 a strength
        // of 90 gives 2048 + 512 - 90 = 2470 and one of 60 gives 2500, so the stronger player has
        // the smaller key, and group 3 lies well above both. The strength must stay at 512 or
        // below, or the key for group 0 would wrap around.
        Transfer_Schluessel[Transfer_Anzahl] =
            gruppe * 1024 + 512 - uint32_t(Calc_Spielerstaerke(Spieler_Wort_A[sp], 1));
        Transfer_Anzahl++;
    }
    if (Transfer_Anzahl > 1) Sortiere_Quick(Transfer_Liste, Transfer_Schluessel, uint16_t(Transfer_Anzahl), 1);
    Transfer_Letzte_Zeile[1] = std::max(Transfer_Anzahl - TRANSFER_LISTE_ZEILEN, 0);
    // The range has to be known before the first row is pulled back into it; a shorter list would
    // otherwise leave the view past its end.
    Transfer_Erste_Zeile[1] = std::min(Transfer_Erste_Zeile[1], Transfer_Letzte_Zeile[1]);
    Transfer_Erste_Zeile[0] = std::clamp(Transfer_Erste_Zeile[0], 0, std::max(Transfer_Letzte_Zeile[0], 0));
}

// Sets the page up from scratch, also after DeInit_Transfermarkt. A null argument keeps the
// picture or button bar given earlier.
void Init_Transfermarkt(Bild* arbeit, FButton* leiste)
{
    if (leiste) s.leiste = leiste;
    if (arbeit) s.arbeit = arbeit;
    Show_UhrPointer();
    // The flag pairs loading with freeing, so a second call without DeInit_Transfermarkt does not
    // load the symbols again.
    if (!s.symbole) {
        Load_Symbole();
        s.symbole = true;
    }
    if (!s.band) s.band = Alloc_Bild(BAND_BR, BAND_HO, Ui_Farbtiefe());
    Bild* hg = Global_Rasen_Bild;
    // The background covers the whole work picture, so buttons, club name and sliders have to be
    // drawn after it.
    if (s.arbeit && hg) Blit_Bild(hg, 0, 0, 640, 480, s.arbeit, 0, 0);
    Spieler_Seite = 0;
    // Both lists begin at the top again whenever the page is set up.
    Transfer_Erste_Zeile[0] = Transfer_Erste_Zeile[1] = 0;
    if (s.leiste) {
        for (int i = 0; i < 4; i++) s.leiste[i].Gewaehlt = 0;
        s.leiste[0].Gewaehlt = 1;
    }
    // The two modes are read back from the buttons' state, so they survive a new set-up of the
    // page.
    Transfer_Verkaufen = Transfer_Buttons[TB_VERKAUFEN].Gewaehlt ? 1 : 0;
    Transfer_Markiermodus = Transfer_Buttons[TB_MARKIEREN].Gewaehlt ? 1 : 0;
    if (s.arbeit) {
        if (s.leiste) Draw_FButtons(s.arbeit, s.leiste, FBUTTON_LEISTE);
        Draw_TextButtons(s.arbeit, Transfer_Buttons, TRANSFER_KNOEPFE);
        const int v = Verein();
        if (v >= 0 && Helv09) {
            std::string name;
            Get_Vereinsname(name, v | NAME_NEU);
            Set_Font(s.arbeit, Helv09, 0, 1);
            Draw_Text(s.arbeit, name.c_str(), 520, 3, 0xFFFF);
        }
    }
    std::string datum;
    Calc_Datum(Tag_Absolut, &datum, true);
    // Human managers are numbered from 1 in the title; 0 is passed for the others.
    Set_Titel(0, datum.c_str(), Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell + 1 : 0);
    s.hover[0] = s.hover[1] = -1;
    // the sliders' ranges come from the lists; they stand beside the panel,
    // so they go onto the work picture before it is shown
    Build_Transfer_Liste();
    Regler_Einrichten(0);
    Regler_Einrichten(1);
    Create_Transfer_Scroller(s.arbeit);
    if (s.arbeit && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(s.arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
    Get_Tabelle_Transfermarkt(s.arbeit, Global_Rasen_Bild, 3);
    Show_StdPointer();
}

// Releases the page's own pictures, symbols and sliders. The work picture and button bar stay
// noted, which lets Init_Transfermarkt run afterwards with null for them.
void DeInit_Transfermarkt()
{
    if (s.symbole) {
        Free_Symbole();
        s.symbole = false;
    }
    for (Regler& r : s.regler) Regler_Freigeben(&r);
    s.band = Free_Bild(s.band);
    for (Bild*& b : s.fotos) b = Free_Bild(b);
}

// Draws the panel as the bits of `modus` ask: 1 the squad half, 2 the market half, both together
// the whole panel with frames, analysis, footer and fade. Bit 4 also renews the candidates'
// photos, but only when the market half is drawn.
void Get_Tabelle_Transfermarkt(Bild* arbeit, Bild* hintergrund, int modus)
{
    if (arbeit) s.arbeit = arbeit;
    // Starts the click queues afresh, so presses meant for the old rows do not hit the new ones. A
    // caller who wants to keep them must save the queues, as Toggle_Transfer_Markierung does.
    for (Maus_Klicks& k : s.klicks) k.Start();
    // Abwerben_Spieler gives the buffer away for a while, so it is requested on each draw; without
    // it nothing is drawn.
    Alloc_Transfer_Puffer();
    Bild* p = Panel_Ziel();
    if (!p) return;
    const bool voll = (modus & 3) == 3;
    if (voll) Show_UhrPointer();
    Protokoll("Get_Tabelle_Transfermarkt");
    const int verein = Verein();
    if (verein >= 0 && verein < NATIONALTEAM_HEIM) Get_Staerke_MinMax(verein);
    // the panel's ground: the darkened background of the whole panel, or the
    // half drawn anew over what the work picture shows
    if (voll) {
        // Black is the ground that remains if there is no background or no memory for the blend.
        Fill_Rect(p, 0, 0, PANEL_BR, PANEL_HO, 0);
        if (hintergrund) {
            Bild* grund = Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe);
            Bild* teil = Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe);
            if (grund && teil) {
                Blit_Bild(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, grund, 0, 0);
                Fill_Rect(teil, 0, 0, PANEL_BR, PANEL_HO, 0x0841);
                // The level is the second picture's share out of 16, as in the panel's fade: 11
                // parts near-black to 5 parts background.
                Blend_Bild(grund, teil, teil, 0, 0, BLEND_MISCHEN, 11);
                Blit_Bild(teil, 0, 0, PANEL_BR, PANEL_HO, p, 0, 0);
            }
            Free_Bild(grund);
            Free_Bild(teil);
        }
    } else if (s.arbeit) {
        // A partial redraw starts from the panel as last shown, so the other half, the analysis
        // and the footer stay as they are.
        Blit_Bild(s.arbeit, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, p, 0, 0);
        Bild* grund = Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe);
        if (grund && hintergrund) {
            Blit_Bild(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, grund, 0, 0);
            Bild* teil = Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe);
            if (teil) {
                Fill_Rect(teil, 0, 0, PANEL_BR, PANEL_HO, 0x0841);
                Blend_Bild(grund, teil, teil, 0, 0, BLEND_MISCHEN, 11);
                // below the title band, whose last row would otherwise turn dark
                if (modus & 1) Blit_Bild(teil, 0, 16, 213, 283, p, 0, 16);
                // Ends at 16 + 232 = 248, above the money line's frame at 253, so the analysis,
                // which is only drawn in full mode, is not wiped out.
                if (modus & 2) Blit_Bild(teil, LISTE_X, 16, 213, 232, p, LISTE_X, 16);
                Free_Bild(teil);
            }
        }
        Free_Bild(grund);
    }
    const uint16_t rahmen = Farbe_565(FARBE_RAHMEN);
    if (voll) {
        Fill_Rect(p, 0, 0, PANEL_BR, 16, rahmen);
        Fill_Rect(p, 0, 303, 436, 14, rahmen);
        Fill_Rect(p, LISTE_X, 253, 213, 14, rahmen);
        if (verein >= 0 && verein < NATIONALTEAM_HEIM) Analyse_Zeichnen(p, verein);
    }
    if (modus & 1) Fill_Rect(p, 0, 16, 213, 14, rahmen);
    if (modus & 2) Fill_Rect(p, LISTE_X, 16, 213, 14, rahmen);
    if (Helv08) Set_Font(p, Helv08, 0, 1);
    Draw_Text_Tags(p, "@TZ0110Aufstellung@TZ0326Transfermarkt", 0, 19, TEXT_FARBE, nullptr);
    if (voll || (modus & 1)) {
        // The squad's strip is made once and then reused by scrolling and marking.
        if (!s.fotos[0]) Fotos_Machen(0);
        Kader_Zeichnen(p);
    }
    if (voll || (modus & 2)) {
        // The candidates' strip follows the sorted list, so a caller who has rebuilt the list
        // needs bit 4 to get matching photos.
        if (!s.fotos[1] || (modus & 4)) Fotos_Machen(1);
        Liste_Zeichnen(p);
    }
    // the band keeps the panel as it is under the money line, so that a new
    // balance or the hover's asking fee never lands on the old figure
    if (s.band && voll) Blit_Bild(p, 230, GELD_Y, BAND_BR, BAND_HO, s.band, 0, 0);
    else if (s.band) Blit_Bild(s.band, 0, 0, BAND_BR, BAND_HO, p, 230, GELD_Y);
    char t[128];
    Geld_Text(t, sizeof t, 0, -1);
    Draw_Text_Tags(p, t, 0, GELD_Y, TEXT_FARBE, nullptr);
    // Records what stands in each visible row, first the squad rows and then the market rows.
    // Empty rows are entered as -1 so that the numbering stays fixed; Show_Transfer_Spielerinfo
    // counts on it.
    Clear_Zeilenliste();
    for (int z = 0; z < TRANSFER_KADER_ZEILEN; z++) Add_Zeilen_Id(Kader_Platz(Transfer_Erste_Zeile[0] + z));
    for (int z = 0; z < TRANSFER_LISTE_ZEILEN; z++) {
        const int markt = Markt_Platz_Von_Zeile(z);
        Add_Zeilen_Id(markt < 0 ? -1 : ERSTER_TRANSFER_PLATZ + markt);
    }
    if (voll) {
        if (Aktiver_Manager_Satz()) {
            // today's date, not the headline: a page opened from here (the
            // league tables of "Abwerben") leaves its own headline behind
            std::string datum, club;
            Calc_Datum(Tag_Absolut, &datum, true);
            Get_Vereinsname(club, Aktiver_Manager_Satz()->Verein | NAME_NEU);
            Copy_String(datum.c_str(), club.c_str());
        }
        Draw_Tabelle_Fusszeile(p, 0, 304);
    }
    // Only the full panel fades in; a half appears at once, which keeps scrolling and marking
    // quick.
    Panel_Zeigen(p, voll);
    if (voll) Show_StdPointer();
}

// Renews the money line on the screen alone. The work picture keeps the balance drawn with the
// panel.
void Draw_Transfer_Geldzeile(int seite, int platz)
{
    if (!s.arbeit || !Screen_Da()) return;
    const int y = PANEL_Y + GELD_Y;
    Bild* b = Alloc_Bild(BAND_BR, BAND_HO + 4, Ui_Farbtiefe());
    if (!b) return;
    // Text goes onto a copy of the clean ground, so a short amount leaves no digits of a longer
    // one behind.
    if (s.band) Blit_Bild(s.band, 0, 0, BAND_BR, BAND_HO, b, 0, 0);
    else Blit_Bild(s.arbeit, PANEL_X + 230, y, BAND_BR, BAND_HO + 4, b, 0, 0);
    if (Helv08) Set_Font(b, Helv08, 0, 1);
    char t[128];
    Geld_Text(t, sizeof t, seite, platz);
    // the band starts at x 230 of the panel: move the tabs with it
    std::string text = t;
    // Panel x 230 is the band's x 0, and 431 - 230 = 201 is the right edge for the amount. Both
    // tags must be in the text, as replace throws when find comes back empty-handed.
    text.replace(text.find("@TL0230"), 7, "@TL0000");
    text.replace(text.find("@TR0431"), 7, "@TR0201");
    Draw_Text_Tags(b, text.c_str(), 0, 0, TEXT_FARBE, nullptr);
    Hide_Pointer();
    Blit_Bild(b, 0, 0, BAND_BR, BAND_HO, &Screen_Bild, PANEL_X + 230, y);
    Show_Pointer();
    Free_Bild(b);
}

// Besides reporting the pressed row, each call moves the hover, so it has to be polled even while
// nobody clicks.
int Hit_Transfer_Kader(Bild* arbeit)
{
    if (arbeit) s.arbeit = arbeit;
    return Hit_Zeile(0);
}

int Hit_Transfer_Liste(Bild* arbeit)
{
    if (arbeit) s.arbeit = arbeit;
    return Hit_Zeile(1);
}

// Flips the mark of a visible row and redraws its half. Call it after the hit function of the same
// side has reported a press, because the wait at the end uses that press.
void Toggle_Transfer_Markierung(int zeile, int seite)
{
    if (seite == 1) {
        const int markt = Markt_Platz_Von_Zeile(zeile);
        if (markt >= 0) {
            // The mark and the colour change together; drawing and hover read only the colour.
            Transfer_Markiert_Markt[markt] ^= 1;
            s.farbe_markt[markt] = Farbe_565(Transfer_Markiert_Markt[markt] ? FARBE_MARKIERT : FARBE_ZEILE);
        }
    } else {
        const int r = Transfer_Erste_Zeile[0] + zeile;
        // Rows without a squad place cannot be marked.
        if (zeile >= 0 && r < TRANSFER_KADER_MAX && Kader_Platz(r) >= 0) {
            Transfer_Markiert_Kader[r] ^= 1;
            s.farbe_kader[r] = Farbe_565(Transfer_Markiert_Kader[r] ? FARBE_MARKIERT : FARBE_ZEILE);
        }
    }
    // the same lists drawn again: a press made meanwhile is a quick player's
    // next click, on either list
    const Maus_Klicks gesehen[2] = {s.klicks[0], s.klicks[1]};
    Get_Tabelle_Transfermarkt(s.arbeit, Global_Rasen_Bild, seite == 0 ? 1 : 2);
    s.klicks[0] = gesehen[0];
    s.klicks[1] = gesehen[1];
    // the press is the row's: its own release ends it, and it alone is spent
    const Maus_Klick& k = s.druck[seite == 1 ? 1 : 0];
    // Holding the button must not flip the mark again and again, so the function stays here until
    // the release. A request to quit ends the wait too.
    while (!Maus_Klick_Los(k, nullptr, nullptr) && !Host_Quit_Requested()) {
    }
    Maus_Klick_Verbrauchen(k);
}

void Show_Transfer_Spielerinfo(int zeile, int seite)
{
    // with little heap the market's pictures make room for the card
    const bool knapp = Speicher_Frei_Abfragen() < SPEICHER_KARTE;
    // Freeing comes before the card opens, since the card is what needs the memory.
    if (knapp) DeInit_Transfermarkt();
    // The card is found through the recorded rows: market row 0 follows directly after the last
    // squad row.
    Show_Zeile_Spielerinfo(seite, zeile + TRANSFER_KADER_ZEILEN * seite);
    if (knapp) {
        // This way back sets the page up anew, with both lists at the top and the marks gone; with
        // enough memory they are kept.
        Init_Transfermarkt(s.arbeit, nullptr);
    } else {
        Create_Transfer_Scroller(s.arbeit);
        if (s.arbeit && Screen_Da()) {
            Hide_Pointer();
            Blit_Bild(s.arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
            Show_Pointer();
        }
    }
    // The screen was redrawn from the work picture, which holds no lit row, so the hover starts
    // from none.
    s.hover[0] = s.hover[1] = -1;
}

void Callback_Transfer_Scroll_Kader() { Scroll(0); }

void Callback_Transfer_Scroll_Liste() { Scroll(1); }

// Draws both sliders into a picture at their current positions, for a later copy to the screen.
void Create_Transfer_Scroller(Bild* arbeit)
{
    if (!arbeit) return;
    for (int seite = 0; seite < 2; seite++) {
        Regler& r = s.regler[seite];
        r.Max_Y = int16_t(std::max(Transfer_Letzte_Zeile[seite], 0));
        Regler_Zeichnen_Versetzt(&r, arbeit, 0, 0, 0, Transfer_Erste_Zeile[seite]);
    }
}

void Handle_Transfer_Scroller()
{
    if (!Screen_Da()) return;
    for (int seite = 0; seite < 2; seite++) {
        Regler& r = s.regler[seite];
        // a list that fits its rows has a slider that does not move
        r.Max_Y = int16_t(std::max(Transfer_Letzte_Zeile[seite], 0));
        // the sliders lie beside the panel and are handled on the screen
        // itself; a rebuilt list may have moved its first row
        Regler_Zeichnen(&r, &Screen_Bild, 0, Transfer_Erste_Zeile[seite]);
    }
}

// Lets the manager pick another club's player from the league tables and open talks with him.
// Returns 1 if the offer page was run, otherwise 0.
int Abwerben_Spieler()
{
    Manager_Satz* mg = Aktiver_Manager_Satz();
    if (!mg) return 0;
    const int m = Manager_Aktuell;
    // Targets are entered at the first -1, so a used last entry means that the list is full.
    if (mg->Abwerbe_Ziele[ABWERBE_ZIELE - 1] != -1) {
        Show_Hinweis(Get_Text(TEXT_ABWERBEN_VOLL));
        return 0;
    }
    if (Check_Transfersperre(mg)) {
        Show_Hinweis(Get_Text(TEXT_ABWERBEN_SPERRE));
        return 0;
    }
    // From here on each path must reach the end of the function, where the screen and the recorded
    // rows are fetched back; the refusals above return before anything is saved.
    void* zeilen = Save_Zeilenliste();
    Screen_Sichern("scall.tmp");
    int angebot = 0;
    if (!Transfer_Verkaufen) {
        Show_Hinweis(Get_Text(TEXT_ABWERBEN_LEIHE));
    } else {
        // Cleared first, so that leaving the tables without a pick is not taken for the pick of an
        // earlier visit.
        Karten_Spieler = KADER_LEER;
        Call_LigaStaerkenTabelle(0, 2);
        const int sp = Karten_Spieler & KADER_SPIELER_MASKE;
        const int platz = Karten_Platz;
        const int verein = platz >= 0 && platz < KADER_PLAETZE ? Get_Verein_Von_Platz(platz) : -1;
        // The place must still hold the very player reported, and he must not be in the manager's
        // own club. Otherwise the function ends without a message.
        const bool gewaehlt = sp < SPIELER_ANZAHL && Spieler_Von(platz) == sp && verein != mg->Verein;
        if (!gewaehlt) {
        } else if (Find_Leihspieler(sp) >= 0) {
            Show_Meldung(m, Get_Text(TEXT_VERLIEHEN));
        } else if (std::find(std::begin(mg->Abwerbe_Ziele), std::end(mg->Abwerbe_Ziele), int16_t(sp)) !=
                       std::end(mg->Abwerbe_Ziele) ||
                   Get_Vertragsangebot_Status(sp) == 2) {
            if (std::find(std::begin(mg->Abwerbe_Ziele), std::end(mg->Abwerbe_Ziele), int16_t(sp)) !=
                std::end(mg->Abwerbe_Ziele))
                Show_Hinweis(Get_Text(TEXT_ABWERBEN_SCHON));
            if (Get_Vertragsangebot_Status(sp) == 2) Show_Hinweis("Dieser Spieler hat bereits bei einem neuen Verein unterschrieben.");
        } else if (Get_Transferplatz_Nummer(platz) != 0) {
            Show_Hinweis(Get_Text(TEXT_ABWERBEN_MARKT));
        } else {
            std::string name;
            Get_Spielername(name, platz | NAME_NEU);
            char frage[200];
            std::snprintf(frage, sizeof frage, "Wollen Sie Spieler %s abwerben?", name.c_str());
            // 255 stands for no talks, whether the manager declined the question or the
            // calculation itself gave that value.
            const int bereit = Show_Anfrage(m, frage, 0x100) == 1 ? Calc_Wechselbereitschaft(sp, verein, m) : 255;
            if (bereit < 255) {
                const int slot = Find_Umwerben_Platz();
                if (slot >= UMWERBEN_SLOTS) {
                    Show_Hinweis(Get_Text(TEXT_UMWERBEN_VOLL));
                } else {
                    // The panel buffer is released while the offer page runs and requested again
                    // afterwards.
                    Free_Transfer_Puffer();
                    // Set only around the call, so that later offers do not run under this kind.
                    Angebot_Art = 1;
                    Set_Transfermarkt_Platz(platz, 0, bereit, Get_Zufall(80, 100), 0, slot);
                    Angebot_Art = 0;
                    Alloc_Transfer_Puffer();
                    // The slot served this one negotiation; emptying its place and its offer frees
                    // it for the next.
                    Kader_Tabelle[ERSTER_UMWERBE_PLATZ + slot] = KADER_LEER;
                    Umwerben_Angebot[slot] = -1;
                    angebot = 1;
                }
                for (int16_t& z : mg->Abwerbe_Ziele)
                    if (z == -1) {
                        z = int16_t(sp);
                        break;
                    }
            }
        }
    }
    Screen_Holen("scall.tmp");
    // The work picture takes over the restored screen, so that both agree again before the hover
    // copies from it.
    if (s.arbeit && Screen_Da()) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, s.arbeit, 0, 0);
    Restore_Zeilenliste(zeilen);
    return angebot;
}

// Puts all state back to its start values. It frees no pictures, so loaded ones have to go through
// DeInit_Transfermarkt first.
void Transfermarkt_Seite_Reset()
{
    for (Regler& r : s.regler) r = Regler{};
    s = Seite{};
    std::fill(std::begin(Transfer_Liste), std::end(Transfer_Liste), 0);
    std::fill(std::begin(Transfer_Schluessel), std::end(Transfer_Schluessel), 0);
    Transfer_Anzahl = 0;
    Kader_Anzahl = TRANSFER_KADER_ZEILEN;
    std::fill(std::begin(Transfer_Markiert_Kader), std::end(Transfer_Markiert_Kader), 0);
    std::fill(std::begin(Transfer_Markiert_Markt), std::end(Transfer_Markiert_Markt), 0);
    Transfer_Erste_Zeile[0] = Transfer_Erste_Zeile[1] = 0;
    Transfer_Letzte_Zeile[0] = Transfer_Letzte_Zeile[1] = 0;
    Karten_Spieler = KADER_LEER;
    Karten_Platz = -1;
}

// Draws position, age and the three values in one line, each at the x position given by the
// caller. The range test protects the unchecked table access in Werte_Text.
void Draw_Transfer_Werte(Bild* p, int spieler, int links, int rechts, int werte, int y)
{
    if (!p || spieler < 0 || spieler >= SPIELER_ANZAHL) return;
    Draw_Text_Tags(p, Werte_Text(spieler, links, rechts, werte).c_str(), 0, y, TEXT_FARBE, nullptr);
}
