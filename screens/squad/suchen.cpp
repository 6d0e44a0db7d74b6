/*
 * Shows the search page and lets the manager edit a search profile on it, with the squad analysis
 * on the left and the criteria on the right. Show_Spieler_Suchen sets up the page and
 * Aktuelles_Suchprofil and has the panel composed; after that Suchen_Seite_Pass handles one round
 * of input per call. Changes go straight into the bytes of the profile block, then the touched
 * part is redrawn on the work picture and copied to the screen. `z` holds the pictures, hover
 * marks and click readers they share; the drawn analysis in it must be dropped with
 * Free_Such_Bilder when Kader_Analyse changes. The talent scout has a dialog with its own loop.
 */
#include "screens/squad/suchen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/spielstaerke.h"
#include "business/suchprofil.h"
#include "business/talent.h"
#include "business/transfermarkt.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/menu_spieler.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/textbutton.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "ui/textbox.h"

namespace {

// Places inside the panel; the screen place is PANEL_X or PANEL_Y more. The hit areas in
// Suchen_Seite_Pass and the bands of the slider callbacks are written as screen numbers, e.g. 322
// = 100 + 222 and 250 = 60 + 190, so they have to move together with these.
constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 340;
constexpr int TEAM_Y = 18, TEAM_BR = 218, TEAM_HO = 290;
constexpr int REIHE_Y = 32, REIHE_ABSTAND = 48;
constexpr int REGLER_BR = 144;
constexpr int ALTER_X = 296, ALTER_Y = 100, WERT_X = 296, WERT_Y = 148;
constexpr int SKILL_X = 222, SKILL_Y = 190, RAUM_X = 346, RAUM_Y = 242, PREIS_X = 296, PREIS_Y = 290;
constexpr int SPIELERWERT_Y = 310;
constexpr uint16_t TEXT_FARBE = 0x0821;
constexpr int FARBE_ZELLE = 41, FARBE_BAND = 42, FARBE_RAHMEN = 43;
constexpr int TEXT_AUTO_SUCHE = 1147;
constexpr int MARKT_PLAETZE = 40;
constexpr const char* PFEILE = "pfeile1.all";

// The scout dialog.
constexpr int DIALOG_X = 322, DIALOG_Y = 252, DIALOG_BR = 218, DIALOG_HO = 132;
// Screen coordinates, as for the buttons of the dialog.
constexpr int DAUER_X = 406, DAUER_Y = 306, DAUER_BR = 82;
// Indices into Talentsucher_Knoepfe; the order must stay that of the table.
enum : int { TS_INLAND = 0, TS_AUSLAND = 1, TS_ABBRUCH = 2, TS_SUCHEN = 3, TS_KNOEPFE = 4 };

struct Zustand {
    // Drawn once and then copied into each new panel until Free_Such_Bilder drops it.
    Bild* team = nullptr;    // the drawn team analysis, 218 x 290
    Bild* raum = nullptr;    // area toggles, 8 icons of 18 x 18
    Bild* preis = nullptr;   // price toggles: three off, three on, 44 x 16
    Bild* marker = nullptr;  // the range slider's handle, 8 x 20
    // Borrowed from the caller, who keeps ownership; nothing here frees it.
    Bild* arbeit = nullptr;
    // The cell lit in each group, -1 for none. Kept so that the screen is touched only when the
    // pointer changes cells.
    int hover_skill = -1, hover_raum = -1, hover_preis = -1;
    // each group's clicks: a cell is toggled where it was pressed
    Maus_Klicks klicks_skill, klicks_raum, klicks_preis;
    Regler dauer;
};
Zustand z;

// The places are screen coordinates, so the same table serves for the hit test; only drawing into
// the dialog picture shifts them. The choice of "Im Inland" and "Im Ausland" outlasts the dialog
// and is offered again the next time.
TextButton Talentsucher_Knoepfe[TS_KNOEPFE] = {
    {"Im Inland", 346, 272, 1, 1, 0, 0},
    {"Im Ausland", 444, 272, 1, 0, 0, 0},
    {"Abbruch", 346, 342, 1, 0, 0, 0},
    {"Suchen", 444, 342, 1, 0, 0, 0},
};

// Cuts a rectangle out of the arrow sheet as a new picture. The caller owns it and has to expect
// null.
Bild* Schnitt(int x, int y, int w, int h)
{
    Bild* b = Load_All_Cut(Make_Path(PFEILE, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), x, y, w, h);
    return b;
}

// The transparent colour of a strip, read from its top-left pixel; 0 when there is no picture.
uint32_t Schluessel(Bild* b) { return b ? Read_Pixel(b, 0, 0) : 0; }

// Loads the cut, draws it and frees it again on each call. That is slow for a whole column of
// icons, one reason to keep the finished analysis in z.team.
void Icon(Bild* ziel, int qx, int qy, int w, int h, int x, int y)
{
    Bild* b = Schnitt(qx, qy, w, h);
    if (!b) return;
    // the sheet's key colour sits in its top-left corner, outside every icon
    Bild* ecke = Schnitt(0, 176, 1, 1);
    Blit_Masked(b, 0, 0, w, h, ziel, x, y, ecke ? Schluessel(ecke) : 0);
    Free_Bild(ecke);
    Free_Bild(b);
}

void Such_Bilder_Laden()
{
    // Only what is null gets loaded, so each new panel may call this. The area strip holds four
    // icons off, then four on (8 * 18 = 144); the price strip three cells of 44 in two rows of 16.
    if (!z.raum) z.raum = Schnitt(0, 0, 144, 18);
    if (!z.preis) z.preis = Schnitt(0, 90, 132, 32);
    if (!z.marker) z.marker = Schnitt(0, 122, 8, 20);
}

// Text into the picture and the same rectangle onto the screen at (sx, sy).
void Zeigen(Bild* bild, int x, int y, int w, int h, int sx, int sy)
{
    if (!Screen_Da() || !bild) return;
    Hide_Pointer();
    Blit_Bild(bild, x, y, w, h, &Screen_Bild, sx, sy);
    Show_Pointer();
}

// A band blended at level 11 over the work picture at screen (x, y) with a
// text, shown on the screen.
void Band_Text(int x, int y, int w, int h, const char* text, int farbe)
{
    Bild* a = z.arbeit;
    if (!a || !Global_Rasen_Bild) return;
    Bild* grund = Alloc_Bild(w, h, a->Map->Tiefe);
    Bild* zelle = Alloc_Bild(w, h, a->Map->Tiefe);
    if (grund && zelle) {
        // The ground comes from the lawn picture and not from the work picture: there the previous
        // text would show through, and each repeat would blend over the last blend.
        Blit_Bild(Global_Rasen_Bild, x, y, w, h, grund, 0, 0);
        Fill_Rect(zelle, 0, 0, w, h, Farbe_565(farbe));
        Blend_Bild(grund, zelle, zelle, 0, 0, BLEND_MASKE, 11);
        if (Helv08) Set_Font(zelle, Helv08, 0, 1);
        Draw_Text_Tags(zelle, text, 0, 2, TEXT_FARBE, nullptr);
        Blit_Bild(zelle, 0, 0, w, h, a, x, y);
        Zeigen(a, x, y, w, h, x, y);
    }
    Free_Bild(grund);
    Free_Bild(zelle);
}

void Draw_Skills(Bild* b, int x, int y, const uint8_t* p)
{
    // `p` points at three consecutive bytes of the profile. A wanted skill gets a full bar of 18,
    // an unwanted one a bar of 0. The step of 74 is also the step of the hit test.
    static const char* const NAME[3] = {"Kondition", "Technik", "Form"};
    Load_Balken(0);
    for (int i = 0; i < 3; i++) {
        const int cx = x + 74 * i;
        Draw_Balken(b, cx + 17, y + 16, p[i] ? 18 : 0, 2);
        Draw_Text_Mittig(b, NAME[i], cx + 33, y + 20, TEXT_FARBE);
    }
    Free_Balken();
}

void Draw_Raum(Bild* b, int x, int y, const uint8_t* p)
{
    if (!z.raum) return;
    // An icon that is on lies four places further along the strip: area 2 switched on is cut at 18
    // * (2 + 4) = 108.
    for (int i = 0; i < 4; i++)
        Blit_Masked(z.raum, 18 * (i + (p[i] ? 4 : 0)), 0, 18, 18, b, x + 24 * i, y, Schluessel(z.raum));
}

void Draw_Preis(Bild* b, int x, int y, const uint8_t* p)
{
    if (!z.preis) return;
    // The lower row of the strip, from y 16, holds the cells switched on. They are copied without
    // a mask and so cover the old state completely.
    for (int i = 0; i < 3; i++) Blit_Bild(z.preis, 44 * i, p[i] ? 16 : 0, 44, 16, b, x + 46 * i, y);
}

std::string Bereich_Text(const uint8_t* p, int regler)
{
    char t[40];
    // Ages are stored less 16: the bytes 4 and 14 read "20 bis 30 J.". Strengths are shown as
    // stored.
    if (regler == BEREICH_ALTER) std::snprintf(t, sizeof t, "%d bis %d J.", p[SP_ALTER_MIN] + 16, p[SP_ALTER_MAX] + 16);
    else std::snprintf(t, sizeof t, "%d bis %d", p[SP_STAERKE_MIN], p[SP_STAERKE_MAX]);
    return t;
}

std::string Spielerwert_Text(const uint8_t* p)
{
    char betrag[64] = "";
    Betrag_Text(betrag, Calc_Spielerwert(p), BETRAG_DM, "");
    return betrag;
}

// The panel's frame and captions; the criteria add their fields.
Bild* Panel_Rahmen(Bild* hintergrund, bool kriterien)
{
    // With the criteria 49 fields are filled, without them 44. Nothing checks the bound, so added
    // fields have to be counted against the 64.
    Statistik_Feld f[64];
    int n = 0;
    const uint16_t zelle = Farbe_565(FARBE_ZELLE), band = Farbe_565(FARBE_BAND), rahmen = Farbe_565(FARBE_RAHMEN);
    f[n++] = {0, 0, 218, 16, rahmen};
    f[n++] = {222, 0, 218, 16, rahmen};
    for (int j = 0; j < 5; j++) f[n++] = {44 * j, 18, 42, 12, band};
    f[n++] = {222, 18, 218, 12, band};
    for (int r = 0; r < 6; r++) {
        const int y = REIHE_Y + REIHE_ABSTAND * r;
        // The last row is only 36 high, which ends it at 272 + 36 = 308, clear of the footer at
        // 324.
        for (int j = 0; j < 5; j++) f[n++] = {44 * j, y, 42, r == 5 ? 36 : 46, zelle};
        // Row 0 is left out because its caption band was already placed at y 18, level with the
        // column heads.
        if (r >= 1) f[n++] = {222, y, 218, 12, band};
        if (kriterien && (r == 1 || r == 2 || r == 5)) f[n++] = {222, y + 20, 70, 14, zelle};
        if (kriterien && r == 4) f[n++] = {222, y + 20, 120, 14, zelle};
    }
    if (kriterien) f[n++] = {222, 308, 218, 12, rahmen};
    f[n++] = {0, 324, 440, 16, rahmen};
    // The effect rectangles are shared by the panels. Those of the panel before are dropped and
    // one over the whole area takes their place.
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, PANEL_BR, PANEL_HO);
    return Compose_Panel(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, f, n);
}

// The footer names the search shown and the club: the texts left by the
// page shown before (a statistics panel, say) do not belong here.
void Fusszeile_Setzen(const uint8_t* profil)
{
    // In the order of the PROFIL_ numbers, which index the manager's blocks.
    static const char* const NAMEN[5] = {"Auto Suche", "Filter", "Jugend", "Auslaufend", "Talentsucher"};
    const Manager_Satz* m = Aktiver_Manager_Satz();
    // The panel without a profile belongs to the youth search, so that name is the default.
    int block = PROFIL_JUGEND;
    // The block is recognised by its address, not by its content. A copy of a profile would be
    // named "Jugend".
    if (m && profil)
        for (int k = 0; k < 5; k++)
            if (profil == m->Suchprofil[k]) block = k;
    std::string club;
    if (m && Vereinsname_Offset) Get_Vereinsname(club, m->Verein | NAME_NEU);
    Copy_String(NAMEN[block], club.c_str());
}

void Panel_Fertig(Bild* p, Bild* arbeit, Bild* hintergrund, const uint8_t* profil)
{
    // the clean frame stays in the composition picture: the toggles are
    // redrawn over it
    Alloc_Transfer_Puffer();
    // Has to come before any text is drawn: Block_Neu later takes its ground from this copy.
    if (Transfer_Puffer) Blit_Bild(p, 0, 0, PANEL_BR, PANEL_HO, Transfer_Puffer, 0, 0);
    if (Helv08) Set_Font(p, Helv08, 0, 1);
    Draw_Suchen_Titel(p);
    if (profil) {
        Draw_Skills(p, SKILL_X, SKILL_Y, profil + SP_KO);
        Draw_Raum(p, RAUM_X, RAUM_Y, profil + SP_LINKS_DEF);
        Draw_Preis(p, PREIS_X, PREIS_Y, profil + SP_PREIS);
        Draw_Text(p, Bereich_Text(profil, BEREICH_ALTER).c_str(), 224, 104, TEXT_FARBE);
        Draw_Text(p, Bereich_Text(profil, BEREICH_WERT).c_str(), 224, 152, TEXT_FARBE);
        Draw_Text(p, "Min Med Max", 224, 296, TEXT_FARBE);
        Draw_Text(p, "Links,Rechts,Def,Off", 224, 247, TEXT_FARBE);
        const std::string wert = "@TL0224Spielerwert:@TR0436" + Spielerwert_Text(profil);
        Draw_Text_Tags(p, wert.c_str(), 0, 312, TEXT_FARBE, nullptr);
    }
    // The analysis is copied from z.team if it is there; otherwise it is drawn into the panel and
    // cut out for the next time. Should that allocation fail, the panel is still complete and the
    // analysis is simply drawn again later.
    if (z.team) Blit_Bild(z.team, 0, 0, TEAM_BR, TEAM_HO, p, 0, TEAM_Y);
    else {
        Draw_Suchen_Mannschaft(p);
        z.team = Alloc_Bild(TEAM_BR, TEAM_HO, p->Map->Tiefe);
        if (z.team) Blit_Bild(p, 0, TEAM_Y, TEAM_BR, TEAM_HO, z.team, 0, 0);
    }
    // Sets the texts before the footer is drawn, or it would still carry those of the page before.
    Fusszeile_Setzen(profil);
    Draw_Tabelle_Fusszeile(p, 0, 326);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, PANEL_X, PANEL_Y);
    // the position buttons and sliders stand on the work picture
    if (arbeit) {
        // Drawn after SchowTabelle, as the panel would otherwise cover them.
        Draw_TextButtons(arbeit, Suchpositionen_Buttons, SUCHPOSITIONEN_KNOEPFE);
        if (profil) {
            Draw_Bereich_Regler(arbeit, PANEL_X + ALTER_X, PANEL_Y + ALTER_Y, REGLER_BR, profil[SP_ALTER_MIN],
                                profil[SP_ALTER_MAX], BEREICH_ALTER);
            Draw_Bereich_Regler(arbeit, PANEL_X + WERT_X, PANEL_Y + WERT_Y, REGLER_BR, profil[SP_STAERKE_MIN],
                                profil[SP_STAERKE_MAX], BEREICH_WERT);
        }
        Zeigen(arbeit, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, PANEL_X, PANEL_Y);
    }
    (void)hintergrund;
}

// A toggle hit test on the screen cells: hover glow and a click.
int Hit_Zellen(int x0, int y0, int dx, int w, int h, int anzahl, int* hover, Maus_Klicks& klicks)
{
    // The cells are narrower than their step, so a point in the gap between two gives -1.
    const auto bei = [&](int px, int py) {
        int i = -1;
        for (int k = 0; k < anzahl; k++)
            if (Punkt_In_Rect(px, py, x0 + dx * k, y0, w, h)) i = k;
        return i;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    const int i = bei(mx, my);
    if (i != *hover) {
        // The glow exists on the screen only. Copying the old cell back from the work picture,
        // with two pixels to spare on each side, removes it.
        if (*hover >= 0 && z.arbeit) Zeigen(z.arbeit, x0 + dx * *hover - 2, y0 - 2, w + 4, h + 4, x0 + dx * *hover - 2, y0 - 2);
        *hover = i;
        if (i >= 0 && Screen_Da()) {
            Hide_Pointer();
            Bereich_Aufhellen(&Screen_Bild, x0 + dx * i, y0, w, h, 40);
            Show_Pointer();
        }
    }
    // the cell the press was made on: the pointer may have gone on since
    Maus_Klick k;
    bool klick = false;
    while (!klick && klicks.Naechster(&k)) klick = k.Taste == 1;
    // A call uses up at most one left press of this group's reader; other buttons are passed over.
    // A press that hit none of the cells is not marked as spent, so the other groups can still
    // find it as theirs.
    const int gedrueckt = klick ? bei(k.X, k.Y) : -1;
    if (gedrueckt < 0) return -1;
    // the press is the cell's, spent for every other reader; a newer one
    // (a quick second click) toggles again
    Maus_Gehalten_Abwarten(1);
    Maus_Klick_Verbrauchen(k);
    return gedrueckt;
}

// The redrawn toggle block onto the work picture and the screen.
template <typename Fn>
void Block_Neu(int x, int y, int w, int h, Fn zeichnen)
{
    Bild* a = z.arbeit;
    if (!a) return;
    Bild* b = Alloc_Bild(w, h, a->Map->Tiefe);
    if (!b) return;
    // The clean frame is stored in panel coordinates, hence the subtraction. The work picture
    // still shows the old toggles and serves only when there is no buffer.
    if (Transfer_Puffer) Blit_Bild(Transfer_Puffer, x - PANEL_X, y - PANEL_Y, w, h, b, 0, 0);
    else Blit_Bild(a, x, y, w, h, b, 0, 0);
    if (Helv08) Set_Font(b, Helv08, 0, 1);
    // The callback draws from the block's own corner, not from that of the panel or the screen.
    zeichnen(b);
    Blit_Bild(b, 0, 0, w, h, a, x, y);
    Zeigen(a, x, y, w, h, x, y);
    Free_Bild(b);
}

// The youth search on the full page gets the panel without criteria. A modal page shows the
// criteria whatever mode button is chosen.
void Neues_Panel(Bild* arbeit, int modal)
{
    if (!modal && Suchmodus_Buttons[SM_JUGEND].Gewaehlt) Get_Tabelle_Suchen(arbeit, Global_Rasen_Bild);
    else Get_Tabelle_Suchen_Kriterien(arbeit, Global_Rasen_Bild, Aktuelles_Suchprofil);
}

// A search mode chosen alone; bit 6 of its block marks it switched off until
// "Suchen".
void Modus_Waehlen(int knopf, int block)
{
    static constexpr int MODI[4] = {SM_JUGEND, SM_TALENTSUCHER, SM_AUSLAUFEND, SM_AUTO};
    // "Vorschlag" and "Suchen" are actions and missing from the list, so their state is not
    // touched.
    for (int k : MODI) Suchmodus_Buttons[k].Gewaehlt = uint8_t(k == knopf);
    if (Manager_Satz* m = Aktiver_Manager_Satz()) m->Suchprofil[block][SP_TOR] |= SP_AUS;
}

// The button index of the mode chosen, -1 when none is. Should several be on, the first in this
// list wins.
int Gewaehlter_Modus()
{
    for (int k : {SM_JUGEND, SM_TALENTSUCHER, SM_AUSLAUFEND, SM_AUTO})
        if (Suchmodus_Buttons[k].Gewaehlt) return k;
    return -1;
}

void Auto_Suche()
{
    Show_Hinweis(Get_Text(TEXT_AUTO_SUCHE));
    for (int i = 0; i < MARKT_PLAETZE; i++) {
        // Place i of the market is entry ERSTER_TRANSFER_PLATZ + i of the squad table, and the
        // same i indexes Transfermarkt_Plaetze. The mask strips the other bits of the entry; a
        // number from SPIELER_ANZAHL up is no player, and the place is skipped.
        const int sp = Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE;
        if (sp >= SPIELER_ANZAHL) continue;
        Check_Suchprofil(Manager_Aktuell, Transfermarkt_Plaetze[i], sp, 0, PROFIL_AUTO);
    }
}

}  // namespace

// Moves the end nearer to the value: above the midpoint it sets `hi`, otherwise `lo`. With 4 and
// 14 the midpoint is 9, so 12 gives 4 to 12 and 9 gives 9 to 14. Neither end goes beyond schritte
// - 1.
void Set_Bereich_Wert(int n, uint8_t* lo, uint8_t* hi, int schritte)
{
    const unsigned u = unsigned(n);
    if (u > unsigned((*lo + *hi) / 2) && u != 0) *hi = uint8_t(std::min(u, unsigned(schritte - 1)));
    else *lo = uint8_t(std::min(u, unsigned(schritte - 1)));
    // The ends must stay apart. A pair that came in equal is spread: 7 and 7 with the value 7
    // becomes 6 and 7, while 0 and 0 with 0 becomes 0 and 1.
    if (*lo == *hi) {
        if (*lo > 0) (*lo)--;
        else (*hi)++;
    }
}

void Calc_Bereich_Regler(int maus_x, int x, int breite, uint8_t* lo, uint8_t* hi, int regler)
{
    const int schritte = BEREICH_SCHRITTE[regler & 1];
    // Sixteen pixels of the width are not travel, the same 16 as in Draw_Bereich_Regler, so
    // `breite` has to be larger than that. At a width of 144 and, say, 16 steps, a pointer 40
    // pixels in gives 40 * 16 / 128 = 5.
    const unsigned n = unsigned(maus_x - x) * unsigned(schritte) / unsigned(breite - 16);
    Set_Bereich_Wert(int(std::min(n, 0x7FFFFFFFu)), lo, hi, schritte);
}

void Draw_Bereich_Regler(Bild* bild, int x, int y, int breite, int lo, int hi, int regler)
{
    if (!bild) return;
    const int schritte = BEREICH_SCHRITTE[regler & 1];
    // On a picture 640 wide the coordinates are those of the lawn, and the strip is restored from
    // it first. Without that each redraw during a drag would blend over the last one and leave old
    // handles behind.
    if (Global_Rasen_Bild && bild->Map->Br == 640) Blit_Bild(Global_Rasen_Bild, x, y, breite, 20, bild, x, y);
    Bild* grund = Alloc_Bild(breite, 20, bild->Map->Tiefe);
    if (grund) {
        Blit_Bild(bild, x, y, breite, 20, grund, 0, 0);
        Bild* zelle = Alloc_Bild(breite, 20, bild->Map->Tiefe);
        if (zelle) {
            Fill_Rect(zelle, 0, 0, breite, 20, Farbe_565(FARBE_ZELLE));
            Blend_Bild(grund, zelle, zelle, 0, 0, BLEND_MASKE, 11);
            Blit_Bild(zelle, 0, 0, breite, 20, bild, x, y);
            Free_Bild(zelle);
        }
        Free_Bild(grund);
    }
    for (int t = 4; t < breite - 4; t += 4) Fill_Rect(bild, x + t, y + 6, 2, 8, Farbe_565(FARBE_BAND));
    // The left edges of the two handles, the inverse of Calc_Bereich_Regler: step 4 of 16 at a
    // width of 144 lies at 4 + 4 * 128 / 16 = 36.
    const int pl = 4 + lo * (breite - 16) / schritte, ph = 4 + hi * (breite - 16) / schritte;
    // Fills from the right edge of the lower handle, which is 8 wide, to the left edge of the
    // upper one; nothing is drawn when no gap is left.
    if (ph - pl > 8) Fill_Rect(bild, x + pl + 12 - 4, y + 6, ph - pl - 8, 8, Farbe_565(FARBE_RAHMEN));
    for (int pos : {pl, ph}) {
        // Without the handle picture a white bar of the same size marks the place.
        if (z.marker) Blit_Bild(z.marker, 0, 0, 8, 20, bild, x + pos, y);
        else Fill_Rect(bild, x + pos, y, 8, 20, 0xFFFF);
    }
}

// Returns -1 at once unless the left button is down over the slider. Otherwise it keeps control
// until the button is released, then returns 1, whether or not a value changed. Only the start is
// tested against the rectangle, so the drag goes on when the pointer slips off above or below.
int Hit_Bereich_Regler(Regler_Callback rueckruf, int x, int y, int breite, uint8_t* lo, uint8_t* hi, int regler)
{
    // the slider under the pointer follows the button held now
    if (!Maus_In_Rect(x, y, breite, 20) || !(Get_Maus_Buttons() & 1)) return -1;
    while (Get_Maus_Buttons() & 1) {
        const uint8_t alt_lo = *lo, alt_hi = *hi;
        Calc_Bereich_Regler(Get_Maus_X(), x, breite, lo, hi, regler);
        // Drawing and callback run only when a step changed, not on each turn of the loop.
        if (*lo != alt_lo || *hi != alt_hi) {
            if (z.arbeit) {
                Draw_Bereich_Regler(z.arbeit, x, y, breite, *lo, *hi, regler);
                Zeigen(z.arbeit, x, y, breite, 20, x, y);
            }
            if (rueckruf) rueckruf();
        }
        // Fetches new mouse input; without it the loop would never see the button come up.
        Eingabe_Abfragen();
    }
    return 1;
}

// Price estimate from the middle of both ranges, with ages as stored (less 16). Ages 4 and 14 and
// strengths 40 and 60 give a = 9 and s = 8 * 50 + 5 * 22 = 510; then 127 * 510 * 163 / 8 =
// 1319688, cut to 1310000. The order of the whole-number divisions matters for the result.
int32_t Calc_Spielerwert(const uint8_t* p)
{
    const int a = (p[SP_ALTER_MIN] + p[SP_ALTER_MAX]) / 2;
    int32_t s = 8 * ((p[SP_STAERKE_MIN] + p[SP_STAERKE_MAX]) / 2) + 5 * (31 - a);
    // The limits keep the product within 32 bits: 620 yields 2120000 at most, while 12 comes out
    // as 0 after the cut to full ten thousands.
    s = std::clamp<int32_t>(s, 12, 620);
    const int32_t preis = (s / 4) * s * (s / 8 + 100) / 8;
    return preis / 10000 * 10000;
}

void Draw_Spielerwert()
{
    if (!Aktuelles_Suchprofil) return;
    // Column 214 counts from the band, which begins at 222; that is column 436 of the panel, where
    // Panel_Fertig writes the same amount.
    const std::string t = "Spielerwert:@TR0214" + Spielerwert_Text(Aktuelles_Suchprofil);
    Band_Text(PANEL_X + 222, PANEL_Y + SPIELERWERT_Y, 218, 12, t.c_str(), FARBE_RAHMEN);
}

// Runs during a drag of the age slider. It has no arguments, so the slider must be writing into
// the block Aktuelles_Suchprofil points to. The player value depends on the ages and is redrawn
// too.
void Callback_Alter_Bereich()
{
    if (!Aktuelles_Suchprofil) return;
    // The screen place of the 70 x 14 cell that Panel_Rahmen puts at (222, 100).
    Band_Text(322, 160, 70, 14, Bereich_Text(Aktuelles_Suchprofil, BEREICH_ALTER).c_str(), FARBE_ZELLE);
    Draw_Spielerwert();
}

void Callback_Wert_Bereich()
{
    if (!Aktuelles_Suchprofil) return;
    // The strength cell one row further down, at (222, 148) in the panel.
    Band_Text(322, 208, 70, 14, Bereich_Text(Aktuelles_Suchprofil, BEREICH_WERT).c_str(), FARBE_ZELLE);
    Draw_Spielerwert();
}

void Draw_Suchen_Titel(Bild* p)
{
    Draw_Text_Tags(p, "@TZ0109Mannschaft@TZ0331Anforderungen", 0, 4, TEXT_FARBE, nullptr);
    Draw_Text_Tags(p, "@TZ0022Tor@TZ0066Abwehr@TZ0110Mitte@TZ0152Sturm@TZ0196}", 0, 20, TEXT_FARBE, nullptr);
    static const char* const RECHTS[6] = {"Spielerart", "Alter", "St\x84rke", "Spielertyp", "Raum", "Preisvorstellung"};
    for (int r = 0; r < 6; r++) {
        const std::string t = std::string("@TZ0331") + RECHTS[r];
        // Two pixels below the top of each caption band: row 3 has its band at 32 + 3 * 48 = 176
        // and its text at 178.
        Draw_Text_Tags(p, t.c_str(), 0, r == 0 ? 20 : 82 + 48 * (r - 1), TEXT_FARBE, nullptr);
    }
}

void Draw_Suchen_Mannschaft(Bild* p)
{
    const Kader_Analyse_Satz& k = Kader_Analyse;
    const int32_t* reihen[3] = {k.Anzahl, k.Alter, k.Staerke};
    Load_Balken(0);
    for (int r = 0; r < 3; r++) {
        const int y = 62 + 48 * r;
        const int32_t* w = reihen[r];
        // The scale comes from the first four columns alone; the fifth is clamped into it. With
        // 20, 80, 70 and 30 the value 70 gets a bar of 50 * 30 / 60 = 25.
        int32_t lo = *std::min_element(w, w + 4), hi = *std::max_element(w, w + 4);
        // Four equal values would otherwise lead to a division by zero; this way their bars have
        // height 0.
        if (hi == lo) hi++;
        for (int j = 0; j < 5; j++) {
            const int32_t v = std::clamp(w[j], lo, hi);
            Draw_Balken(p, 44 * j + 1, y, int((v - lo) * 30 / (hi - lo)), j == 4 ? 2 : 0);
            char t[24];
            // The figures are kept in tenths. Counts are shown whole, strengths with one decimal,
            // and ages get their 16 years back as 160 tenths: 95 becomes 255 and reads "25.5".
            if (r == 0) std::snprintf(t, sizeof t, "%d", w[j] / 10);
            else {
                const int32_t x = r == 1 ? w[j] + 160 : w[j];
                std::snprintf(t, sizeof t, "%d.%d", x / 10, std::abs(x % 10));
            }
            Draw_Text_Mittig(p, t, 44 * j + 18, y, TEXT_FARBE);
        }
    }
    for (int j = 0; j < 5; j++) {
        const int32_t q[3] = {k.Ko[j], k.Te[j], k.Form[j]};
        // Values of 0 to 99 are scaled to at most 42 pixels; 50 gives 21.
        for (int m = 0; m < 3; m++) Draw_Balken(p, 44 * j + 10 * m + 7, 216, int(std::clamp(q[m], 0, 99) * 42 / 99), m);
    }
    Free_Balken();
    for (int j = 0; j < 5; j++) {
        // The fifth column uses a second set of icons, 36 pixels further down the sheet: rows 54
        // and 72 instead of 18 and 36.
        const int satz = j == 4 ? 2 : 0;
        const int lr = std::clamp<int32_t>(k.Tendenz[j][1], 0, 4), d_o = std::clamp<int32_t>(k.Tendenz[j][0], 0, 4);
        Icon(p, 18 * lr, 18 + 18 * satz, 18, 18, 44 * j + 14, 232);
        Icon(p, 18 * d_o, 36 + 18 * satz, 18, 18, 44 * j + 14, 252);
        // The price class 0 to 2 is shown as one to three symbols side by side. The clamp keeps
        // them within the column: the third ends at 2 + 26 + 12 = 40.
        const int lohn = std::clamp<int32_t>(k.Preis[j], 0, 2);
        for (int i = 0; i <= lohn; i++) Icon(p, 12 * i, 142, 12, 36, 44 * j + 2 + 13 * i, 272);
    }
}

void Get_Tabelle_Suchen(Bild* arbeit, Bild* hintergrund) { Get_Tabelle_Suchen_Kriterien(arbeit, hintergrund, nullptr); }

void Get_Tabelle_Suchen_Kriterien(Bild* arbeit, Bild* hintergrund, uint8_t* profil)
{
    // both panels write the same name: the overview is the criteria panel
    // without a profile
    Protokoll("Get_Tabelle_Suchen");
    z.arbeit = arbeit;
    // Restarts the click readers, so that presses made before this panel do not toggle its cells.
    z.klicks_skill.Start();
    z.klicks_raum.Start();
    z.klicks_preis.Start();
    // Has to precede the drawing, because toggles whose strip is not loaded are left out without
    // notice.
    Such_Bilder_Laden();
    Bild* p = Panel_Rahmen(hintergrund, profil != nullptr);
    if (!p) return;
    Panel_Fertig(p, arbeit, hintergrund, profil);
    Free_Bild(p);
}

void Show_Spieler_Suchen(Bild* arbeit, FButton* leiste, uint8_t* profil, int modal)
{
    // The waiting pointer stays until the end of the function; an early return added in between
    // would have to bring the normal one back.
    Show_UhrPointer();
    z.arbeit = arbeit;
    if (arbeit && Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, arbeit, 0, 0);
    if (leiste) {
        for (int i = 0; i < FBUTTON_LEISTE; i++) leiste[i].Gewaehlt = 0;
        leiste[1].Gewaehlt = 1;
    }
    Spieler_Seite = 1;
    if (arbeit) {
        if (leiste) Draw_FButtons(arbeit, leiste, FBUTTON_LEISTE);
        if (!modal) Draw_TextButtons(arbeit, Suchmodus_Buttons, SUCHMODUS_KNOEPFE);
        if (const Manager_Satz* m = Aktiver_Manager_Satz(); m && Helv09) {
            std::string name;
            Get_Vereinsname(name, m->Verein | NAME_NEU);
            Set_Font(arbeit, Helv09, 0, 1);
            Draw_Text(arbeit, name.c_str(), 520, 3, 0xFFFF);
        }
        // The bare page goes on the screen first; the panel follows through its own drawing.
        Zeigen(arbeit, 0, 0, 640, 480, 0, 0);
    }
    // A caller without a profile gets the manager's filter block, so the criteria can still be
    // edited.
    if (!profil && Aktiver_Manager_Satz()) profil = Aktiver_Manager_Satz()->Suchprofil[PROFIL_FILTER];
    Aktuelles_Suchprofil = profil;
    // Brings the four position buttons in line with the block before the panel draws them. Only
    // bit 0 counts as the choice.
    if (profil)
        for (int i = 0; i < SUCHPOSITIONEN_KNOEPFE; i++) Suchpositionen_Buttons[i].Gewaehlt = uint8_t(profil[i] & 1);
    if (!modal && Suchmodus_Buttons[SM_JUGEND].Gewaehlt) Get_Tabelle_Suchen(arbeit, Global_Rasen_Bild);
    else Get_Tabelle_Suchen_Kriterien(arbeit, Global_Rasen_Bild, profil);
    Show_StdPointer();
}

// One round of input: mode buttons first (not on a modal page), then positions, toggles and
// sliders of the profile then current. It returns quickly except where a question, the scout
// dialog or a slider drag holds it.
void Suchen_Seite_Pass(Bild* arbeit, int modal)
{
    z.arbeit = arbeit;
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return;
    bool neu = false;
    if (!modal) {
        const int b = Handle_TextButtons(arbeit, Suchmodus_Buttons, SUCHMODUS_KNOEPFE, 0, 0);
        switch (b) {
        case SM_JUGEND:
        case SM_AUSLAUFEND:
        case SM_AUTO:
            // A click on the mode already chosen changes nothing and does not rebuild the panel.
            if (!Suchmodus_Buttons[b].Gewaehlt) {
                Modus_Waehlen(b, b == SM_JUGEND ? PROFIL_JUGEND : b == SM_AUSLAUFEND ? PROFIL_AUSLAUFEND : PROFIL_AUTO);
                neu = true;
            }
            break;
        case SM_TALENTSUCHER:
            if (Suchmodus_Buttons[b].Gewaehlt) break;
            // Weeks other than 0 mean that a search is running. Unless the manager agrees to end
            // it, the old mode and the search both stay.
            if (m->Talentsuche_Wochen != 0 &&
                Show_Anfrage(Manager_Aktuell, "Wollen Sie die aktuelle Talentsuche wirklich abbrechen?", 0x100) != 1)
                break;
            m->Talentsuche_Wochen = 0;
            Modus_Waehlen(b, PROFIL_TALENT);
            neu = true;
            break;
        case SM_VORSCHLAG:
            // Managers of a national team get no proposal; a club number from NATIONALTEAM_HEIM up
            // is left out. The proposal overwrites the block, so the panel has to be made anew.
            if (Aktuelles_Suchprofil && m->Verein < NATIONALTEAM_HEIM) {
                Make_Suchprofil_Vorschlag(Aktuelles_Suchprofil, Kader_Analyse.Staerke, m->Verein);
                neu = true;
            }
            break;
        case SM_SUCHEN: {
            // Clears bits 6 and 7 and keeps the rest, the position bit included: 0x41 becomes
            // 0x01. This switches on the search that Modus_Waehlen had marked as off.
            if (Aktuelles_Suchprofil) Aktuelles_Suchprofil[SP_TOR] &= uint8_t(~0xC0);
            const int modus = Gewaehlter_Modus();
            if (modus == SM_JUGEND) {
                if (Show_Anfrage(Manager_Aktuell,
                                 "Wollen Sie einen Spieler aus der eigenen Jugend in Ihren Kader aufnehmen?", 0x100) == 1)
                    Add_Jugendspieler(0, 0, 0);
            } else if (modus == SM_TALENTSUCHER) {
                Show_Talentsucher();
                // Weeks left standing after the dialog mean an order, and the page goes back to
                // the youth search. With 0 weeks the scout mode stays chosen.
                if (m->Talentsuche_Wochen != 0) {
                    Modus_Waehlen(SM_JUGEND, PROFIL_JUGEND);
                    neu = true;
                }
            } else if (modus == SM_AUSLAUFEND) {
                Ask_Vertragsende_Spieler();
            } else if (modus == SM_AUTO) {
                Auto_Suche();
            }
            break;
        }
        default: break;
        }
        if (b >= 0) {
            if (arbeit) Redraw_TextButtons(arbeit, Global_Rasen_Bild, Suchmodus_Buttons, SUCHMODUS_KNOEPFE);
            if (neu) {
                // The order counts: Select_Suchprofil sets the current block and makes the
                // analysis anew, Free_Such_Bilder then drops the picture of the old analysis, and
                // only after that may the panel be drawn.
                Select_Suchprofil(Suchmodus_Buttons);
                Free_Such_Bilder();
                Neues_Panel(arbeit, modal);
            }
        }
    }
    // Read only now, because a change of mode above may have pointed it at another block.
    uint8_t* p = Aktuelles_Suchprofil;
    if (!p) return;
    const int pos = Handle_TextButtons(arbeit, Suchpositionen_Buttons, SUCHPOSITIONEN_KNOEPFE, 0, 0);
    if (pos >= 0) {
        Suchpositionen_Buttons[pos].Gewaehlt ^= 1;
        // Replaces bit 0 alone, so that marks in the higher bits survive: 0x41 with the button
        // switched off becomes 0x40.
        p[pos] = uint8_t((p[pos] & ~1) | Suchpositionen_Buttons[pos].Gewaehlt);
        if (arbeit) Redraw_TextButtons(arbeit, Global_Rasen_Bild, Suchpositionen_Buttons, SUCHPOSITIONEN_KNOEPFE);
    }
    // The youth panel has no criteria, so toggles and sliders must not react there; the positions
    // above still do.
    if (!modal && Suchmodus_Buttons[SM_JUGEND].Gewaehlt) return;
    const int skill = Hit_Zellen(322, 250, 74, 72, 30, 3, &z.hover_skill, z.klicks_skill);
    if (skill >= 0) {
        p[SP_KO + skill] ^= 1;
        Block_Neu(322, 250, 222, 36, [&](Bild* b) { Draw_Skills(b, 0, 0, p + SP_KO); });
    }
    const int raum = Hit_Zellen(446, 302, 24, 18, 18, 4, &z.hover_raum, z.klicks_raum);
    if (raum >= 0) {
        p[SP_LINKS_DEF + raum] ^= 1;
        Block_Neu(446, 302, 94, 18, [&](Bild* b) { Draw_Raum(b, 0, 0, p + SP_LINKS_DEF); });
    }
    const int preis = Hit_Zellen(396, 350, 46, 44, 16, 3, &z.hover_preis, z.klicks_preis);
    if (preis >= 0) {
        // The price classes are cumulative: a click on "Med" gives 1, 1, 0. A click therefore
        // never leaves all three off.
        for (int i = 0; i < 3; i++) p[SP_PREIS + i] = uint8_t(i <= preis);
        Block_Neu(396, 350, 136, 16, [&](Bild* b) { Draw_Preis(b, 0, 0, p + SP_PREIS); });
    }
    // Both sliders write directly into the block; the callbacks only bring the texts up to date.
    Hit_Bereich_Regler(Callback_Alter_Bereich, PANEL_X + ALTER_X, PANEL_Y + ALTER_Y, REGLER_BR, p + SP_ALTER_MIN,
                       p + SP_ALTER_MAX, BEREICH_ALTER);
    Hit_Bereich_Regler(Callback_Wert_Bereich, PANEL_X + WERT_X, PANEL_Y + WERT_Y, REGLER_BR, p + SP_STAERKE_MIN,
                       p + SP_STAERKE_MAX, BEREICH_WERT);
}

int32_t Calc_Talentsuche_Kosten(int wochen, int ausland)
{
    // The surcharge for abroad is charged once, however long the search: three weeks abroad cost
    // three weekly rates plus one surcharge.
    return wochen * TALENTSUCHE_WOCHE_KOSTEN + (ausland ? TALENTSUCHE_AUSLAND_KOSTEN : 0);
}

// Orders the search for the weeks already entered in the manager's record and returns 1. The
// search inside the country adds nothing to the price.
int Book_Talentsucher(int inland, int ausland)
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return 0;
    const int32_t kosten = Calc_Talentsuche_Kosten(m->Talentsuche_Wochen, ausland);
    char betrag[64] = "";
    Betrag_Text(betrag, kosten, BETRAG_DM, "");
    char frage[300];
    std::snprintf(frage, sizeof frage,
                  "Wollen Sie einen Talentsucher nach Ihrem Wunschspieler suchen lassen? Gehalt und Spesen belaufen sich "
                  "bei %s.",
                  betrag);
    // The money is booked only after a yes, as the second test is not reached otherwise. A no and
    // a failed booking end alike: the weeks go back to 0, which Suchen_Seite_Pass reads as no
    // order.
    if (Show_Anfrage(Manager_Aktuell, frage, 0x100) != 1 || !Book_Geld(Manager_Aktuell, kosten, 0)) {
        m->Talentsuche_Wochen = 0;
        return 0;
    }
    m->Suchprofil[PROFIL_TALENT][SP_TOR] &= uint8_t(~0xC0);
    // Bit 0 stands for the home country, bit 1 for abroad; both together give 3.
    m->Talentsuche_Gebiet = uint8_t((inland ? 1 : 0) + (ausland ? 2 : 0));
    int bits = 0;
    for (int i = 0; i < SUCHPOSITIONEN_KNOEPFE; i++)
        if (Suchpositionen_Buttons[i].Gewaehlt) bits |= 1 << i;
    // One bit for each button: "Tor" and "Mittelfeld" give 1 + 4 = 5. With none chosen the scout
    // looks for all positions.
    m->Talentsuche_Positionen = uint8_t(bits ? bits : TALENT_ALLE_POSITIONEN);
    return 1;
}

// Places count from the dialog's corner: the number at 174 appears at 322 + 174 = 496 on the
// screen, the column where Callback_Suchdauer puts it.
void Draw_Suchdauer(Bild* dialog)
{
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!dialog || !m) return;
    if (Helv09) Set_Font(dialog, Helv09, 0, 1);
    Draw_Text(dialog, "Suchdauer", 18, 60, 0xFFFF);
    char t[16];
    std::snprintf(t, sizeof t, "%d W.", m->Talentsuche_Wochen);
    Draw_Text(dialog, t, 174, 60, 0xFFFF);
}

void Callback_Suchdauer()
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m || Regler_Wert < 0) return;
    // The slider counts from 0, the weeks from 1, so its leftmost place means one week. The value
    // goes straight into the manager's record.
    m->Talentsuche_Wochen = uint8_t(std::clamp(Regler_Wert + 1, 1, TALENTSUCHE_WOCHEN_MAX));
    char t[16];
    std::snprintf(t, sizeof t, "%d W.", m->Talentsuche_Wochen);
    // Only the screen is updated here. A later redraw of the dialog takes the weeks from the
    // record and so shows the same number.
    if (Screen_Da()) {
        Bild* b = Alloc_Bild(40, 14, Screen_Bild.Map->Tiefe);
        if (b) {
            Fill_Rect(b, 0, 0, 40, 14, Farbe_565(FARBE_RAHMEN));
            if (Helv09) Set_Font(b, Helv09, 0, 1);
            Draw_Text(b, t, 0, 1, 0xFFFF);
            Hide_Pointer();
            Blit_Bild(b, 0, 0, 40, 14, &Screen_Bild, 496, 310);
            Show_Pointer();
            Free_Bild(b);
        }
    }
}

// Runs the scout dialog in a loop of its own. While it is open the weeks in the record are the
// duration being chosen; "Abbruch" sets them to 0, and "Suchen" hands them to Book_Talentsucher.
void Show_Talentsucher()
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return;
    m->Talentsuche_Wochen = 1;
    Bild* unter = Screen_Da() ? Alloc_Bild(DIALOG_BR, DIALOG_HO, Screen_Bild.Map->Tiefe) : nullptr;
    // Made only when the screen beneath could be saved; without it nothing is drawn.
    Bild* dialog = unter ? Alloc_Bild(DIALOG_BR, DIALOG_HO, Screen_Bild.Map->Tiefe) : nullptr;
    auto zeichnen = [&]() {
        if (!dialog) return;
        // the plate lies over the panel's bare frame: the labels, toggles and
        // figures of the rows it covers would show through it
        if (Transfer_Puffer)
            Blit_Bild(Transfer_Puffer, DIALOG_X - PANEL_X, DIALOG_Y - PANEL_Y, DIALOG_BR, DIALOG_HO, dialog, 0, 0);
        else
            Blit_Bild(unter, 0, 0, DIALOG_BR, DIALOG_HO, dialog, 0, 0);
        Bild* platte = Alloc_Bild(DIALOG_BR, DIALOG_HO, dialog->Map->Tiefe);
        if (platte) {
            Fill_Rect(platte, 0, 0, DIALOG_BR, DIALOG_HO, 0x0841);
            Blend_Bild(dialog, platte, dialog, 0, 0, BLEND_MISCHEN, 10);
            Free_Bild(platte);
        }
        // Shifts the buttons by the dialog's corner, because their table holds screen coordinates.
        Draw_TextButtons_Versetzt(dialog, Talentsucher_Knoepfe, TS_KNOEPFE, DIALOG_X, DIALOG_Y);
        Draw_Suchdauer(dialog);
        Hide_Pointer();
        Blit_Bild(dialog, 0, 0, DIALOG_BR, DIALOG_HO, &Screen_Bild, DIALOG_X, DIALOG_Y);
        Show_Pointer();
    };
    // Must precede the first drawing, or the dialog itself would be saved as the background.
    if (unter) Blit_Bild(&Screen_Bild, DIALOG_X, DIALOG_Y, DIALOG_BR, DIALOG_HO, unter, 0, 0);
    zeichnen();
    // The last step is one less than the longest duration, since step 0 already means one week; it
    // starts there to match the 1 set above.
    Regler_Ball_Einrichten(&z.dauer, DAUER_X, DAUER_Y, DAUER_BR, TALENTSUCHE_WOCHEN_MAX - 1, 0, Callback_Suchdauer);
    // Without a mouse driver the dialog could not be operated, so the loop is not entered.
    bool ende = !Maus_Zustand.Treiber;
    if (!ende) Schirm_Gezeigt("Talentsucher");
    while (!ende) {
        // unattended: the dialog is left by its "Abbruch"
        const TextButton& abbruch = Talentsucher_Knoepfe[TS_ABBRUCH];
        Auto_Klick_Ziel(abbruch.X + TEXTBUTTON_BR / 2, abbruch.Y + TEXTBUTTON_HO / 2);
        Eingabe_Abfragen();
        if (Screen_Da()) Regler_Zeichnen(&z.dauer, &Screen_Bild, -1, 0);
        const int b = Handle_TextButtons(unter, Talentsucher_Knoepfe, TS_KNOEPFE, 0, 0);
        if (b == TS_INLAND || b == TS_AUSLAND) {
            // The two areas are switched independently, so both may be on. The whole dialog is
            // redrawn to show it.
            Talentsucher_Knoepfe[b].Gewaehlt ^= 1;
            zeichnen();
        } else if (b == TS_ABBRUCH) {
            m->Talentsuche_Wochen = 0;
            ende = true;
        } else if (b == TS_SUCHEN) {
            // The result is not needed here: the dialog closes either way, and the weeks in the
            // record tell the caller whether an order stands.
            Book_Talentsucher(Talentsucher_Knoepfe[TS_INLAND].Gewaehlt, Talentsucher_Knoepfe[TS_AUSLAND].Gewaehlt);
            ende = true;
        }
        if (Menu_Verlassen()) ende = true;
    }
    if (unter && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(unter, 0, 0, DIALOG_BR, DIALOG_HO, &Screen_Bild, DIALOG_X, DIALOG_Y);
        Show_Pointer();
    }
    Regler_Freigeben(&z.dauer);
    Free_Bild(unter);
    Free_Bild(dialog);
}

// The next panel loads the strips again and draws the analysis from the current Kader_Analyse. The
// hover marks go too, as the cells they refer to are about to be repainted.
void Free_Such_Bilder()
{
    z.team = Free_Bild(z.team);
    z.raum = Free_Bild(z.raum);
    z.preis = Free_Bild(z.preis);
    z.marker = Free_Bild(z.marker);
    z.hover_skill = z.hover_raum = z.hover_preis = -1;
}

void Suchen_Seite_Reset()
{
    // Sets the state to its initial values, which includes -1 for the hover marks.
    z = Zustand{};
    Talentsucher_Knoepfe[TS_INLAND].Gewaehlt = 1;
    Talentsucher_Knoepfe[TS_AUSLAND].Gewaehlt = 0;
}
