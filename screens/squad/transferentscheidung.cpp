/*
 * Runs the final bidding round for one player, in which a gauge fills while a ball rolls from the
 * middle of the panel to the slot in the lead. Show_Transferentscheidung drives it: Aufbauen
 * composes the screen and keeps a copy without amounts, then each pass draws, takes clicks, moves
 * the gauge and lets human and computer clubs raise. Raises are written straight into the caller's
 * market record, so they outlast the screen. Auktion_Zustand carries the run, while the copy in b
 * is the background from which figures, bar and gauge are restored. Abbauen frees the pictures
 * after the loop.
 */
#include "screens/squad/transferentscheidung.h"

#include "business/assistent_transfer.h"
#include "business/spielerwert.h"
#include "business/spielstaerke.h"
#include "business/transfermarkt.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/teaminfo.h"
#include "screens/squad/transfermarkt_seite.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/fbutton.h"
#include "ui/portrait.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/datum.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Target, bar and button places are screen pixels, but portrait_x counts from the panel's left
// edge, because the portrait is drawn into the panel's own picture: 108 there is 208 on the
// screen, inside the bar that starts at 200. The last entry is the middle, where the ball rests
// while no bid is chosen; it has a target and no bar or button.
const Auktion_Slot AUKTION_SLOTS[5] = {
    {222, 166, 200, 139, 60, 108, 125, 165},
    {384, 166, 376, 139, 60, 288, 446, 165},
    {222, 274, 200, 251, 64, 108, 125, 295},
    {384, 274, 376, 251, 64, 288, 446, 295},
    {307, 227, 0, 0, 0, 0, 0, 0},
};
// Shared by the loop and the drawing helpers: wahl is the slot now favoured, ziel the one the ball
// is travelling to. The two differ while the ball rolls back after a change of lead.
Auktion_Lauf Auktion_Zustand;

namespace {

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 340;
constexpr int BALKEN_BR = 64;
constexpr int ANZEIGE_X = 167, ANZEIGE_Y = 430, ANZEIGE_BR = 309, ANZEIGE_HO = 10;
constexpr int LEISTE_X = 140, LEISTE_Y = 400, LEISTE_BR = 375, LEISTE_HO = 70;
constexpr int MITTE_PLATTE_X = 220, MITTE_PLATTE_Y = 163;
constexpr int PLATTE_BALKEN = 23, PLATTE_MITTE = 27;
constexpr int TEXT_JAHR = 801;
constexpr uint16_t ROT = 0xD000, WEISS = 0xFFFF, GELB = 0xFFE0, TEXT_FARBE = 0x0821;
constexpr uint16_t LEIH_FARBE = 31503;  // the captions and amounts of a loan bid
constexpr int ZEILE = 11;               // line spacing of a slot's figures
constexpr int BLOCK_BR = 95;            // a slot's figures beside its bar: "Gehalt auf 3 Jahre" fits
// The ball turns against the clock on its way to the upper slots and with it
// to the lower ones and the middle.
constexpr int DREHUNG[5] = {-1, -1, 1, 1, 1};

// The seller's choice is refused by the board below this value.
const char* const VORSTAND_NEIN = "Diesem geringen Angebot stimmt der Vorstand leider nicht zu.";

// The index is the bid slot, so the order must match AUKTION_SLOTS. The positions repeat that
// table's button places, and Block_Y sets the figures by the table, so a moved button has to be
// changed in both.
TextButton knoepfe[4] = {
    {"+ 5 Prozent", 125, 165, 0, 0, 0, 0},
    {"+ 5 Prozent", 446, 165, 0, 0, 0, 0},
    {"+ 5 Prozent", 125, 295, 0, 0, 0, 0},
    {"+ 5 Prozent", 446, 295, 0, 0, 0, 0},
};
FButton leiste[FBUTTON_LEISTE];

// A computed width is at least 0, so -1 matches none of them and makes the next call of
// Draw_Auktion_Anzeige paint.
int anzeige_breite = -1;  // the bar's width as last drawn

struct Bilder {
    Bild* leer = nullptr;    // the composed screen without figures, highlight and ball
    Bild* sprite = nullptr;  // the 64 ball frames
};
Bilder b;

// Bidders are signed 16-bit club numbers and -1 marks an empty slot; the loops over the bids test
// for it before they use a slot's other fields.
int Bieter(const uint8_t* satz, int k) { return Lies_I16(satz + TM_BIETER + 2 * k); }
uint32_t Gehalt(const uint8_t* satz, int k) { return Lies_U32(satz + TM_GEBOT_GEHALT + 4 * k); }
uint32_t Abloese(const uint8_t* satz, int k) { return Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * k); }

// The place of the record among the 44, -1 when it is none of them.
int Platz_Von(const uint8_t* satz)
{
    // The comparison is by address, not by content. A copy of a market record therefore yields -1,
    // and with that the computer clubs make no raises and Rate_Bieter scores all bids 0.
    for (int i = 0; i < TRANSFERMARKT_PLAETZE; i++)
        if (satz == Transfermarkt_Plaetze[i]) return i;
    return -1;
}

std::string Spielername(int spieler)
{
    return spieler >= 0 && spieler < SPIELER_ANZAHL && Spielername_Pool
               ? std::string(Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]))
               : std::string();
}

// Gives the manager's index for a club under human control, and -1 for an empty slot, a number out
// of range or a computer club. Callers can pass a bidder without checking it first.
int Mensch_Manager(int verein)
{
    if (verein < 0 || verein >= VEREINE_ANZAHL || !(Vereins_Flags[verein] & F_MENSCH)) return -1;
    int m = 255;
    return Get_Manager_Von_Verein(verein, &m) && m < MANAGER_SLOTS ? m : -1;
}

std::string Betrag(uint32_t wert)
{
    // The stored amount is unsigned but the formatter gets a signed number, so it is capped first;
    // without the cap, anything above 2,147,483,647 would turn negative.
    char t[48];
    Betrag_Text(t, int32_t(std::min<uint32_t>(wert, INT32_MAX)), BETRAG_DM | ZAHL_LEEREN, "");
    return t;
}

// The block of a slot's figures: left of the left bars, right of the right
// ones; the upper slots below their buttons, the lower ones above.
int Block_X(int k) { return k % 2 == 0 ? PANEL_X + 4 : AUKTION_SLOTS[k].balken_x + BALKEN_BR + 4; }
// The upper blocks start at 165 + 22 = 187. The lower ones start at 295 - 44 - 8 = 243, so their
// four lines of 11 pixels end 8 pixels above the button.
int Block_Y(int k) { return k < 2 ? AUKTION_SLOTS[k].knopf_y + 22 : AUKTION_SLOTS[k].knopf_y - 4 * ZEILE - 8; }

// The pointer is taken off before the screen is overwritten and put back afterwards, so that it is
// not caught up in the copied area.
void Zeigen(int x, int y, int w, int h)
{
    if (!Screen_Da() || !Arbeits_Bild) return;
    Hide_Pointer();
    Blit_Bild(Arbeits_Bild, x, y, w, h, &Screen_Bild, x, y);
    Show_Pointer();
}

// The player block at the top of the panel: photo, name, club with its small
// crest, the values line of the market list and the flag.
void Spieler_Zeichnen(Bild* p, int spieler, int verkaeufer)
{
    const int x0 = 120, y0 = 24;
    Draw_Spieler_Bild(spieler, p, x0, y0 - 3, 41, 46);
    const std::string name = Spielername(spieler);
    Set_Font(p, Helv08, 0, 1);
    Draw_Text(p, name.c_str(), x0 + 50, y0, TEXT_FARBE);
    if (verkaeufer == KEIN_VEREIN) {
        Draw_Text(p, "Vereinslos", x0 + 50, y0 + 14, TEXT_FARBE);
    } else {
        std::string verein;
        Get_Vereinsname(verein, verkaeufer);
        Draw_Text(p, verein.c_str(), x0 + 50, y0 + 14, TEXT_FARBE);
        Draw_Wappen_Klein(verkaeufer, p, x0 + 258, y0 + 14);
    }
    Draw_Transfer_Werte(p, spieler, x0 + 49, x0 + 100, x0 + 107, y0 + 28);
    Draw_Staerke_Farbig(p, x0 + 164, y0 + 28, spieler);
    Draw_Fahne_Mini(p, Get_Spieler_Land(spieler), x0 + 286, y0 - 2);
}

// The panel with everything that does not change while the gauge runs.
void Panel_Zeichnen(Bild* p, const uint8_t* satz, int spieler)
{
    // The panel picture already holds the page background, so blending it with a nearly black
    // picture darkens it and leaves the background showing through. If the allocation fails the
    // panel just stays undarkened.
    Bild* dunkel = Alloc_Bild(PANEL_BR, PANEL_HO, p->Map->Tiefe);
    if (dunkel) {
        Fill_Rect(dunkel, 0, 0, PANEL_BR, PANEL_HO, 0x0841);
        Blend_Bild(p, dunkel, p, 0, 0, BLEND_MISCHEN, 11);
        Free_Bild(dunkel);
    }
    const uint16_t band = uint16_t(Farb_Tabelle[43]), zeile = uint16_t(Farb_Tabelle[41]);
    Fill_Rect(p, 0, 0, PANEL_BR, 16, band);
    if (Bild* mitte = Alloc_Bild(200, 144, p->Map->Tiefe)) {
        const int mx = MITTE_PLATTE_X - PANEL_X, my = MITTE_PLATTE_Y - PANEL_Y;
        Blit_Bild(p, mx, my, 200, 144, mitte, 0, 0);
        Alpha_Platte(PLATTE_MITTE, mitte, mitte);
        Blit_Bild(mitte, 0, 0, 200, 144, p, mx, my);
        Free_Bild(mitte);
    }
    Fill_Rect(p, 8, 20, 424, 52, zeile);
    const int verkaeufer = Get_Transfer_Verkaeufer(satz);
    if (Helv08) Spieler_Zeichnen(p, spieler, verkaeufer);
    if (Helv11) {
        Set_Font(p, Helv11, 0, 1);
        Draw_Text_Tags(p, "@TZ0220Gebote", 0, 2, WEISS, nullptr);
    }
    for (int k = 0; k < TM_BIETER_ANZAHL; k++) {
        const int verein = Bieter(satz, k);
        if (verein == -1) continue;
        const Auktion_Slot& s = AUKTION_SLOTS[k];
        const int bx = s.balken_x - PANEL_X, by = s.balken_y - PANEL_Y;
        Fill_Rect(p, bx, by, BALKEN_BR, s.balken_ho, band);
        Fill_Rect(p, bx + 2, by + 2, BALKEN_BR - 4, s.balken_ho - 4, 0x0841);
        const int m = Mensch_Manager(verein);
        if (m >= 0 && m < MANAGER_MENSCHEN) {
            const int px = s.portrait_x;
            // Centres the 57-pixel portrait on the bar's height: 1 pixel down in a bar of 60, 3
            // pixels down in one of 64.
            const int py = by + (s.balken_ho - 57) / 2;
            Draw_Manager_Bild(Manager[m].Portrait, p, px, py, 42, 57);
            if (Helv11) {
                char nr[4];
                std::snprintf(nr, sizeof nr, "%d", k + 1);
                Set_Font(p, Helv11, 0, 1);
                Draw_Text(p, nr, px + 46, py + 2, GELB);
            }
        } else {
            Draw_Wappen(verein, p, bx + 4, by + (s.balken_ho - WAPPEN_SEITE) / 2);
        }
        // the figures' plate; the amounts are written while the gauge runs
        const int tx = Block_X(k) - PANEL_X, ty = Block_Y(k) - PANEL_Y;
        Fill_Rect(p, tx - 2, ty - 2, BLOCK_BR, 4 * ZEILE + 4, zeile);
        if (!Helv08) continue;
        // The low seven bits are the length in months, and the loan flag is tested separately. The
        // years shown are rounded up: 12 months give 1 year, 13 give 2.
        const uint8_t monate = satz[TM_GEBOT_MONATE + k];
        const uint16_t farbe = (monate & TM_LEIHE) ? LEIH_FARBE : TEXT_FARBE;
        std::string jahre;
        Get_Zahl_Text(jahre, ((monate & 0x7F) - 1) / 12 + 1, 0, Get_Text(TEXT_JAHR), "e", "");
        Set_Font(p, Helv08, 0, 1);
        Draw_Text(p, ("Gehalt auf " + jahre).c_str(), tx, ty, farbe);
        Draw_Text(p, "Abl\x94sesumme", tx, ty + 2 * ZEILE, farbe);
    }
    Fill_Rect(p, 0, 321, 436, 14, band);
    Draw_Tabelle_Fusszeile(p, 0, 322);
}

// The figures of every bid, the leader's (or the last computer raiser's) in
// red, and the plate over the leader's bar; into the work picture and onto
// the screen.
void Gebote_Zeichnen(const uint8_t* satz)
{
    if (!Arbeits_Bild || !b.leer) return;
    const Auktion_Lauf& z = Auktion_Zustand;
    // A computer raise is marked even when that club has not taken the lead. Once a human raises,
    // computer goes back to -1 and the red returns to the slot in wahl.
    const int rot = z.computer >= 0 ? z.computer : z.wahl;
    for (int k = 0; k < TM_BIETER_ANZAHL; k++) {
        if (Bieter(satz, k) == -1) continue;
        const Auktion_Slot& s = AUKTION_SLOTS[k];
        // The clean bar is put back before the plate goes on. The plate is worked into the pixels
        // beneath it, so drawing it over an earlier one would add up, and a slot that lost the
        // lead would keep its highlight.
        Blit_Bild(b.leer, s.balken_x, s.balken_y, BALKEN_BR, s.balken_ho, Arbeits_Bild, s.balken_x, s.balken_y);
        if (k == z.wahl) Draw_Bieter_Balken(k, Arbeits_Bild, 0, 0);
        const int tx = Block_X(k), ty = Block_Y(k);
        Blit_Bild(b.leer, tx - 2, ty - 2, BLOCK_BR, 4 * ZEILE + 4, Arbeits_Bild, tx - 2, ty - 2);
        if (Helv08) {
            const bool leihe = satz[TM_GEBOT_MONATE + k] & TM_LEIHE;
            const uint16_t farbe = k == rot ? ROT : leihe ? LEIH_FARBE : TEXT_FARBE;
            Set_Font(Arbeits_Bild, Helv08, 0, 1);
            const int rechts = tx + BLOCK_BR - 6;
            Draw_Text_Right(Arbeits_Bild, Betrag(Gehalt(satz, k)).c_str(), rechts, ty + ZEILE, farbe);
            Draw_Text_Right(Arbeits_Bild, Betrag(Abloese(satz, k)).c_str(), rechts, ty + 3 * ZEILE, farbe);
        }
        Zeigen(s.balken_x, s.balken_y, BALKEN_BR, s.balken_ho);
        Zeigen(tx - 2, ty - 2, BLOCK_BR, 4 * ZEILE + 4);
    }
}

// The ball at its place: the old place restored from the work picture, the
// frame put on the screen.
void Sprite_Zeichnen(int alt_x, int alt_y)
{
    // The ball is put on the screen and not into the work picture, which is why copying its old
    // square from there wipes it out. Gebote_Zeichnen can paint over the ball, so the loop calls
    // this straight after it.
    if (!Screen_Da() || !Arbeits_Bild) return;
    const Auktion_Lauf& z = Auktion_Zustand;
    Hide_Pointer();
    Blit_Bild(Arbeits_Bild, alt_x, alt_y, AUKTION_SPRITE, AUKTION_SPRITE, &Screen_Bild, alt_x, alt_y);
    if (b.sprite) {
        const int f = z.frame;
        // The frames lie in rows of eight: frame 13 is column 5 of row 1.
        Blit_Masked(b.sprite, (f % 8) * AUKTION_SPRITE, (f / 8) * AUKTION_SPRITE, AUKTION_SPRITE, AUKTION_SPRITE,
                    &Screen_Bild, z.x, z.y, 0);
    }
    Show_Pointer();
}

void Aufbauen(const uint8_t* satz, int spieler)
{
    if (!Screen_Da() || !Arbeits_Bild) return;
    Show_UhrPointer();
    const int tiefe = Arbeits_Bild->Map->Tiefe;
    if (Bild* hg = Load_All(Make_Path("hgspiele.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1)) {
        Blit_Bild(hg, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Free_Bild(hg);
    } else if (Global_Rasen_Bild) {
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    }
    if (Bild* balk = Load_All(Make_Path("ent_balk.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1)) {
        Blit_Bild(balk, 0, 0, LEISTE_BR, LEISTE_HO, Arbeits_Bild, LEISTE_X, LEISTE_Y);
        Free_Bild(balk);
    }
    b.sprite = Load_All(Make_Path("entsch.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 1);
    for (int i = 0; i < FBUTTON_LEISTE; i++) {
        leiste[i] = FButton{};
        leiste[i].X = FBUTTON_PLATZ[i][0];
        leiste[i].Y = FBUTTON_PLATZ[i][1];
    }
    Draw_FButtons(Arbeits_Bild, leiste, FBUTTON_LEISTE);
    if (Manager_Aktuell < MANAGER_SLOTS && Helv09) {
        std::string name;
        Get_Vereinsname(name, Manager[Manager_Aktuell].Verein);
        Set_Font(Arbeits_Bild, Helv09, 0, 1);
        Draw_Text(Arbeits_Bild, name.c_str(), 520, 3, WEISS);
    }
    if (Helv11) {
        const std::string name = Spielername(spieler);
        Set_Font(Arbeits_Bild, Helv11, 0, 1);
        Draw_Text(Arbeits_Bild, name.c_str(), 320 - Text_Width(Helv11, name.c_str()) / 2, 18, WEISS);
    }
    // The panel is drawn in a picture of its own that starts as a cut-out of the background, so
    // Panel_Zeichnen works with coordinates less PANEL_X and PANEL_Y.
    if (Bild* p = Alloc_Bild(PANEL_BR, PANEL_HO, tiefe)) {
        Blit_Bild(Arbeits_Bild, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, p, 0, 0);
        Panel_Zeichnen(p, satz, spieler);
        Blit_Bild(p, 0, 0, PANEL_BR, PANEL_HO, Arbeits_Bild, PANEL_X, PANEL_Y);
        Free_Bild(p);
    }
    // a human bidder raises by his button; the others show none
    for (int k = 0; k < 4; k++) {
        const int m = Mensch_Manager(Bieter(satz, k));
        // With Manager_Aktuell at 255 the buttons of all human bidders work; otherwise just the
        // one of the manager whose turn it is.
        knoepfe[k].Aktiv = m >= 0 && (Manager_Aktuell == 255 || m == Manager_Aktuell) ? 1 : 0;
    }
    Draw_TextButtons(Arbeits_Bild, knoepfe, 4);
    // The copy must be taken after the panel and buttons are drawn and before the first amounts,
    // bar highlight or gauge, since it is what those are erased with.
    b.leer = Alloc_Bild(640, 480, tiefe);
    if (b.leer) Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, b.leer, 0, 0);
    Zeigen(0, 0, 640, 480);
    anzeige_breite = -1;
    Show_StdPointer();
}

void Abbauen()
{
    b.leer = Free_Bild(b.leer);
    b.sprite = Free_Bild(b.sprite);
    anzeige_breite = -1;
}

// The seller's click on the slot of a bid: the board turns a fee down that
// is too low for the player's value.
bool Vorstand_Stimmt_Zu(const uint8_t* satz, int spieler, int k)
{
    // The fee counts one and a half times, so for a purchase a value of 3,000,000 DM is met from a
    // fee of 2,000,000. For a loan the result is cut to a third before the comparison. The product
    // is formed in 64 bits because fees above about 28.6 million would overflow 32. A negative
    // value counts as 0, which accepts every bid.
    int32_t wert = 0, gehalt = 0;
    Calc_Spielerwert(0xC000 | spieler, 0, 100, &wert, &gehalt, 1, 0);
    uint64_t gebot = uint64_t(Abloese(satz, k)) * 150 / 100;
    if (satz[TM_GEBOT_MONATE + k] & TM_LEIHE) gebot /= 3;
    return gebot >= uint64_t(std::max<int32_t>(wert, 0));
}

// A click counts within 30 pixels of a slot's target point. These squares do not overlap, so the
// order of the search does not matter; empty slots are passed over.
int Slot_Bei(const uint8_t* satz, int px, int py)
{
    for (int k = 0; k < TM_BIETER_ANZAHL; k++) {
        if (Bieter(satz, k) == -1) continue;
        const Auktion_Slot& s = AUKTION_SLOTS[k];
        if (Punkt_In_Rect(px, py, s.ziel_x - 30, s.ziel_y - 30, 60, 60)) return k;
    }
    return -1;
}

}  // namespace

// Raises salary and fee together by a twentieth: 1,000,000 becomes 1,050,000. The division drops
// fractions, so an amount below 20 stays as it is. The sum is formed in 64 bits so that the cap
// sees the true value and not a wrapped one.
void Raise_Gebot(uint8_t* satz, int k)
{
    if (!satz || k < 0 || k >= TM_BIETER_ANZAHL) return;
    for (int feld : {TM_GEBOT_GEHALT, TM_GEBOT_ABLOESE}) {
        const uint32_t alt = Lies_U32(satz + feld + 4 * k);
        // an amount stays a signed 32-bit DM figure
        Schreib_U32(satz + feld + 4 * k, uint32_t(std::min<uint64_t>(uint64_t(alt) + alt / 20, INT32_MAX)));
    }
}

int Rate_Bieter(uint8_t* satz)
{
    if (!satz) return AUKTION_NIEMAND;
    const int platz = Platz_Von(satz);
    const uint8_t aktuell = Manager_Aktuell;
    // The bids are rated with Manager_Aktuell at 0 whoever's turn it is. The old value has to be
    // back before the function returns, as the rest of the game reads this global.
    Manager_Aktuell = 0;
    struct Wertung {
        uint32_t wert;
        int k;
    };
    std::vector<Wertung> reihe;
    for (int k = 0; k < TM_BIETER_ANZAHL; k++) {
        if (Bieter(satz, k) == -1) continue;
        // Places outside the public part of the market are not rated. All their bids score 0, and
        // the lowest filled slot wins.
        const uint32_t wert =
            platz >= 0 && platz < TRANSFERMARKT_OEFFENTLICH ? Calc_Gebot_Wertung(ERSTER_TRANSFER_PLATZ + platz, satz, k) : 0;
        reihe.push_back({wert, k});
    }
    Manager_Aktuell = aktuell;
    if (reihe.empty()) return AUKTION_NIEMAND;
    // The sort is stable, so of two equal ratings the lower slot stays in front and the lead does
    // not jump between ties.
    std::stable_sort(reihe.begin(), reihe.end(), [](const Wertung& a, const Wertung& b) { return a.wert > b.wert; });
    return reihe.front().k;
}

// Lets computer clubs raise at random, up to a private limit worked out afresh for each attempt.
// The slot in ausgenommen, the current favourite, does not bid against itself; while a seller has
// not chosen, that is the middle and no bidder is left out. Returns the raising slot plus 1, or 0
// for none; if several raise in one call, the last is reported.
int Calc_Computer_Gebote(uint8_t* satz, int spieler, int ausgenommen)
{
    const int platz = satz ? Platz_Von(satz) : -1;
    if (platz < 0 || spieler < 0 || spieler >= SPIELER_ANZAHL || !Spieler_Wort_A || !Vereins_Zustand) return 0;
    int ergebnis = 0;
    for (int k = 0; k < TM_BIETER_ANZAHL; k++) {
        const int c = Bieter(satz, k);
        if (c < 0 || c >= LIGA_VEREINE || k == ausgenommen) continue;
        // Keeps raises rare: for a given bidder about one call in 640 gets past this roll, and the
        // costly rating below is skipped otherwise.
        if (Get_Zufall(0, 640) != 0) continue;
        if (Vereins_Flags[c] & F_MENSCH) continue;
        int bedarf = 0;
        const int w = Calc_Kauf_Interesse(c, spieler, Count_Gebote_Am_Markt(c), &bedarf);
        const int klasse = (Vereins_Zustand[c] >> 14) & 3;
        const int stufe = std::clamp(w / 80, 0, 4);
        // p is the percentage of the player's value the club will go to. Its upper bound grows by
        // 5 for each step of interest and of klasse, from 95 to 130 before the extras: interest of
        // 400 or more adds 2 to 8, otherwise klasse 3 adds 1 to 6.
        int p = Get_Zufall(90, 5 * (stufe + klasse) + 95) + Get_Zufall(0, 2);
        if (w / 80 > 4)
            p += Get_Zufall(2, 8);
        else if (klasse == 3)
            p += Get_Zufall(1, 6);
        // Need raises the limit for the fee but not for the salary: bedarf 20 with p 110 gives 120
        // * 110 / 100 = 132 percent.
        const int f = (bedarf + 100) * p / 100;
        const uint8_t monate = satz[TM_GEBOT_MONATE + k];
        int32_t wert = 0, gehalt = 0;
        Calc_Spielerwert(ERSTER_TRANSFER_PLATZ + platz, (monate & TM_LEIHE) ? 1 : 0, 100, &wert, &gehalt,
                         ((monate & 0x7F) + 6) / 12, 0);
        // Takes f percent and rounds down to full 10,000 DM by dividing first: 2,000,000 * 132 /
        // 1,000,000 = 264, times 10,000 is 2,640,000. The salary limit below is rounded down to
        // full 100 DM in the same way.
        const uint64_t abloese_grenze = uint64_t(std::max(wert, 0)) * uint64_t(f) / 1000000 * 10000;
        const uint64_t gehalt_grenze = uint64_t(std::max(gehalt, 0)) * uint64_t(p) / 10000 * 100;
        // Both amounts need room, because a raise moves both. The limit is tested before the
        // raise, so the new bid may pass it: 2,600,000 under a limit of 2,640,000 becomes
        // 2,730,000.
        if (abloese_grenze > Abloese(satz, k) && gehalt_grenze > Gehalt(satz, k)) {
            Raise_Gebot(satz, k);
            ergebnis = k + 1;
        }
    }
    return ergebnis;
}

// dx and dy are the screen position of the picture's upper left corner, 0 and 0 for the work
// picture. The bar is cut out, tinted and put back, so that the plate affects this area alone.
void Draw_Bieter_Balken(int k, Bild* bild, int dx, int dy)
{
    if (!bild || k < 0 || k >= TM_BIETER_ANZAHL) return;
    const Auktion_Slot& s = AUKTION_SLOTS[k];
    Bild* teil = Alloc_Bild(BALKEN_BR, s.balken_ho, bild->Map->Tiefe);
    if (!teil) return;
    Blit_Bild(bild, s.balken_x - dx, s.balken_y - dy, BALKEN_BR, s.balken_ho, teil, 0, 0);
    Alpha_Platte(PLATTE_BALKEN + k, teil, teil);
    Blit_Bild(teil, 0, 0, BALKEN_BR, s.balken_ho, bild, s.balken_x - dx, s.balken_y - dy);
    Free_Bild(teil);
}

void Draw_Auktion_Anzeige(int zaehler)
{
    // Steps are scaled to the 309 pixels of the bar, so a half-full gauge is 154 wide. Several
    // steps can share a width, and those calls return without drawing.
    const int breite = std::clamp(zaehler, 0, AUKTION_SCHRITTE) * ANZEIGE_BR / AUKTION_SCHRITTE;
    if (breite == anzeige_breite) return;
    anzeige_breite = breite;
    if (!Screen_Da() || !Arbeits_Bild) return;
    if (b.leer) Blit_Bild(b.leer, ANZEIGE_X, ANZEIGE_Y, ANZEIGE_BR, ANZEIGE_HO, Arbeits_Bild, ANZEIGE_X, ANZEIGE_Y);
    if (breite > 0) Fill_Rect(Arbeits_Bild, ANZEIGE_X, ANZEIGE_Y, breite, ANZEIGE_HO, ROT);
    Zeigen(ANZEIGE_X, ANZEIGE_Y, ANZEIGE_BR, ANZEIGE_HO);
}

int Show_Transferentscheidung(uint8_t* satz, int spieler, int fuehrend, int verkaeufer, int sichern)
{
    Protokoll("Show_Transferentscheidung");
    // A record without a bidder in slot 0 counts as having no bids at all, even if later slots are
    // filled.
    if (!satz || spieler < 0 || spieler >= SPIELER_ANZAHL || Bieter(satz, 0) == -1) return AUKTION_NIEMAND;
    if (fuehrend < 0 || fuehrend >= TM_BIETER_ANZAHL || Bieter(satz, fuehrend) == -1) fuehrend = Rate_Bieter(satz);
    // nobody watches the gauge: the leading bid wins
    if (!Screen_Da() || !Arbeits_Bild) return fuehrend;

    Schirm_Gezeigt("Transferentscheidung");
    Auktion_Lauf& z = Auktion_Zustand;
    z = Auktion_Lauf{};
    z.verkaeufer = verkaeufer != 0;
    // A selling manager starts with no bid chosen, so the ball stays in the middle until his
    // click. Otherwise the leading bid is the favourite from the start.
    z.wahl = z.verkaeufer ? AUKTION_MITTE : fuehrend;
    z.ziel = z.wahl;
    z.x = AUKTION_SLOTS[AUKTION_MITTE].ziel_x;
    z.y = AUKTION_SLOTS[AUKTION_MITTE].ziel_y;
    const int tiefe = Arbeits_Bild->Map->Tiefe;
    const int32_t bytes = 640 * 480 * Bytes_Pro_Pixel(tiefe);
    // The screen, the work picture and the lawn picture go to temporary files and are read back at
    // the end. A caller that passes 0 has to redraw its page itself.
    if (sichern) {
        Screen_Sichern("scall.tmp");
        Block_Schreiben("rasen.tmp", Arbeits_Bild->Map->Pixel, bytes);
        if (Global_Rasen_Bild) Block_Schreiben("rasen2.tmp", Global_Rasen_Bild->Map->Pixel, bytes);
    }
    Save_Fusszeile();
    std::string datum;
    Calc_Datum(Tag_Absolut, &datum, true);
    Copy_String("Transferentscheidung", datum.c_str());
    Aufbauen(satz, spieler);

    bool neu = true;
    // the seller's clicks, each on the bid it was made on
    Maus_Klicks klicks;
    klicks.Start();
    uint64_t takt = Host_Time_Us();
    int ergebnis = AUKTION_NIEMAND;
    bool gewaehlt = false;  // unattended: the seller's click is taken
    for (;;) {
        // unattended: a seller takes the leading bid, then the pointer rests
        // in the middle, off every bid and button
        const Auktion_Slot& ziel = AUKTION_SLOTS[z.verkaeufer && !gewaehlt ? fuehrend : AUKTION_MITTE];
        Auto_Klick_Ziel(ziel.ziel_x, ziel.ziel_y);
        if (Modal_Abfragen()) {
            // the window closed: decided as it stands
            ergebnis = z.wahl == AUKTION_MITTE ? AUKTION_NIEMAND : z.wahl;
            break;
        }
        Draw_Auktion_Anzeige(z.zaehler);
        if (neu) {
            neu = false;
            Gebote_Zeichnen(satz);
            Sprite_Zeichnen(z.x, z.y);
            // When the favourite changes on the way, the gauge runs backwards and the ball returns
            // along its old line. A gauge at 40 needs 40 steps to reach the middle before it
            // starts for the new slot; if the old favourite regains the lead before that, it turns
            // forward again from where it is.
            if (z.zaehler > 0) z.richtung = z.wahl == z.ziel ? 1 : -1;
            // The full gauge is acted on here, one pass after it filled, so the last figures and
            // the ball's final place are on the screen first. If a seller let it run out without
            // choosing, the middle has won and nobody gets the player.
            if (z.zaehler >= AUKTION_SCHRITTE) {
                ergebnis = z.gewinner == AUKTION_MITTE ? AUKTION_NIEMAND : z.gewinner;
                break;
            }
        }
        Maus_Klick klick;
        const int maus = klicks.Naechster(&klick) ? klick.Taste : 0;
        if (z.verkaeufer && maus == 1) {
            gewaehlt = true;
            const int k = Slot_Bei(satz, klick.X, klick.Y);
            if (k >= 0 && k != z.wahl) {
                if (Vorstand_Stimmt_Zu(satz, spieler, k)) {
                    z.wahl = k;
                    neu = true;
                } else {
                    Show_Hinweis(VORSTAND_NEIN);
                    takt = Host_Time_Us();  // the gauge stood while the notice was read
                    klicks.Start();
                }
            }
        }
        // The right button calls the sale off just while no bid is chosen. After that the seller
        // can switch to another bid but not go back to none.
        if (z.verkaeufer && z.wahl == AUKTION_MITTE && maus == 2) {
            Maus_Loslassen_Warten(klick.Nummer);
            ergebnis = AUKTION_NIEMAND;
            break;
        }

        // The gauge moves one step for every 5 ms while the seller has not
        // chosen, else for every millisecond: the time a pass takes decides
        // how many steps it makes, so the run keeps its pace however long the
        // screen's poll waits.
        const uint64_t jetzt = Host_Time_Us();
        const uint64_t schritt_us = z.verkaeufer && z.wahl == AUKTION_MITTE ? 5000 : 1000;
        const int schritte = int(std::min<uint64_t>((jetzt - takt) / schritt_us, AUKTION_SCHRITTE));
        // The clock moves on by the counted steps alone, so the remainder carries over: 12.7 ms at
        // 5 ms a step make 2 steps and leave 2.7 ms for the next pass.
        takt += uint64_t(schritte) * schritt_us;
        const int alt_x = z.x, alt_y = z.y;
        // A new choice stops the steps of this pass, because the direction is set in the drawing
        // branch at the top of the loop and steps taken before that would go the wrong way.
        for (int i = 0; i < schritte && !neu; i++) {
            z.durchlaeufe++;
            z.zaehler += z.richtung;
            if (z.zaehler <= 0) {
                z.zaehler = 0;
                z.frame = 0;
                // The target changes in the middle and nowhere else during the run, so the ball
                // does not jump from one line to another.
                z.ziel = z.wahl;
                z.richtung = 1;
            } else if (z.zaehler >= AUKTION_SCHRITTE) {
                z.zaehler = AUKTION_SCHRITTE;
                // The winner is fixed at the moment the gauge fills. A button raise later in this
                // pass still changes the record and perhaps wahl, but no longer the result.
                z.gewinner = z.wahl;
                neu = true;
            }
            // the ball follows on the line from the middle, turning as it rolls
            const Auktion_Slot& mitte = AUKTION_SLOTS[AUKTION_MITTE];
            const Auktion_Slot& ziel = AUKTION_SLOTS[std::clamp(z.ziel, 0, AUKTION_MITTE)];
            // For slot 0 the ball goes from (307, 227) to (222, 166), and at half the steps it is
            // at 307 - 42 = 265 and 227 - 30 = 197. With the middle as target both differences are
            // 0 and it stands still.
            const int x = mitte.ziel_x - (mitte.ziel_x - ziel.ziel_x) * z.zaehler / AUKTION_SCHRITTE;
            const int y = mitte.ziel_y - (mitte.ziel_y - ziel.ziel_y) * z.zaehler / AUKTION_SCHRITTE;
            // The frame advances when the ball has moved by a pixel, so it does not spin on the
            // spot. Multiplying by richtung turns it the other way when it rolls back, and adding
            // AUKTION_FRAMES keeps the remainder from going negative: frame 0 turned by -1 becomes
            // the last frame.
            if (x != z.x || y != z.y)
                z.frame = (z.frame + DREHUNG[std::clamp(z.ziel, 0, AUKTION_MITTE)] * z.richtung + AUKTION_FRAMES) %
                          AUKTION_FRAMES;
            z.x = x;
            z.y = y;
        }
        if (z.x != alt_x || z.y != alt_y) Sprite_Zeichnen(alt_x, alt_y);

        bool erhoeht = false;
        const int knopf = Handle_TextButtons_Hover(b.leer ? b.leer : Arbeits_Bild, knoepfe, 4, 0, 0);
        if (knopf >= 0 && knoepfe[knopf].Aktiv && Bieter(satz, knopf) != -1) {
            Raise_Gebot(satz, knopf);
            z.computer = -1;
            erhoeht = true;
        }
        if (z.zaehler < AUKTION_SCHRITTE) {
            const int k = Calc_Computer_Gebote(satz, spieler, z.wahl);
            if (k > 0) {
                z.computer = k - 1;
                erhoeht = true;
            }
        }
        if (erhoeht) {
            // Without a human seller the bids are rated again after any raise, which may change
            // the favourite and send the ball back. A seller's own choice is left alone, whatever
            // the others bid.
            if (!z.verkaeufer) z.wahl = Rate_Bieter(satz);
            neu = true;
        }
    }
    Abbauen();
    Restore_Fusszeile();
    Maus_Loslassen_Warten(Klick_Warten());
    if (sichern) {
        if (Global_Rasen_Bild) Block_Lesen("rasen2.tmp", Global_Rasen_Bild->Map->Pixel, bytes);
        Block_Lesen("rasen.tmp", Arbeits_Bild->Map->Pixel, bytes);
        Screen_Holen("scall.tmp");
    }
    return ergebnis;
}

// Puts the module back to its state before a run; the buttons are switched off as well, since
// their Aktiv flags belong to the bidders of the last record.
void Transferentscheidung_Reset()
{
    Abbauen();
    Auktion_Zustand = Auktion_Lauf{};
    for (TextButton& k : knoepfe) k.Aktiv = 0;
}
