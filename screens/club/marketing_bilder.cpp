// The marketing page's pictures and panels: the board strip, the shirt in the
// club's colours, the TV tile, the class row, the income and contract boxes.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "business/kosten.h"
#include "business/werbung.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "screens/club/marketing.h"
#include "screens/club/menu_verein.h"
#include "screens/office/menu_statistik.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"

namespace {

Marketing_Zustand_Satz& Z = Marketing_Zustand;

// Drawing into a panel uses coordinates relative to its corner at (100, 60), drawing on the screen
// or the work picture uses absolute ones. The logo at (156, 220) in the panel is therefore at
// (256, 280) on the screen.
constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 340;
constexpr uint16_t TEXTFARBE = STATISTIK_TEXTFARBE;
constexpr int BOX_BR = 146;
constexpr int SALDO_X = 0, VERTRAG_X = 294, BOX_Y = 210, BOX_HO = 58;
constexpr int LOGO_X = 156, LOGO_Y = 220;
constexpr int KATEGORIEN_Y = 260;
constexpr int TRIKOT_BR = 302, TRIKOT_HO = 191;
constexpr int TV_BR = 86, TV_HO = 64, TV_ABSTAND = 88;
constexpr int SAT_X = 246, SAT_Y = 112, SAT_BR = 160, SAT_HO = 148, SAT_FRAMES = 7;
constexpr int SAT_SLOT = 1;  // the timer's animation slot of the pages

// Depth 0 stands for the current screen depth. The caller owns the picture and has to cope with
// null when it could not be loaded.
Bild* Lade(const char* name, int tiefe = 0)
{
    return Load_All(Make_Path(name, DIR_GRAFIK), nullptr, tiefe ? tiefe : Ui_Farbtiefe(), 1);
}

Bild* Lade_Transparent(const char* name)
{
    Bild* b = Lade(name);
    if (b) Bild_Transparent(b);
    return b;
}

// The picture centred on (x, y), colour 0 left out.
void Mittig(Bild* b, Bild* ziel, int x, int y)
{
    if (b && ziel) Blit_Masked(b, 0, 0, b->Map->Br, b->Map->Ho, ziel, x - b->Map->Br / 2, y - b->Map->Ho / 2, 0);
}

// Columns come from tags inside the text: TL, TR and TZ followed by four digits place what follows
// left-aligned, right-aligned or centred at that column. The number must keep its four digits,
// hence the %04d in the callers.
void Text(Bild* bild, const char* text, int x, int y)
{
    if (!bild) return;
    if (Helv09) Set_Font(bild, Helv09, 0, 1);
    Draw_Text_Tags(bild, text, x, y, TEXTFARBE, nullptr);
}

// The footer line of a panel: the headline's texts left and right.
void Fusszeile(Bild* panel, int x, int y)
{
    // The 20 spare characters hold the two tags of seven characters each and the terminator.
    char text[2 * TITEL_LAENGE + 20];
    std::snprintf(text, sizeof text, "@TL0008%s@TR0432%s", Titel_Text, Untertitel_Text);
    Text(panel, text, x, y);
}

// Shows a part of the panel-built picture on the screen and in the work
// picture at screen position (x, y).
void Zeige(Bild* quelle, int sx, int sy, int w, int h, int x, int y)
{
    if (!quelle) return;
    // The work picture receives the same pixels as the screen, since Highlight_Weg and Box_Neu
    // later read it back as the current state of the page.
    if (Z.Arbeit) Blit_Bild(quelle, sx, sy, w, h, Z.Arbeit, x, y);
    if (Screen_Da()) {
        // The pointer is taken off the screen during the copy, so that it is neither painted over
        // nor left behind as a stale image.
        Hide_Pointer();
        Blit_Bild(quelle, sx, sy, w, h, &Screen_Bild, x, y);
        Show_Pointer();
    }
}

// Logos are stored under the offer number, not the list position, so readers must go through
// Z.Liste first. Offer 2 loads "wauswC.all", or "wtvlwC.all" for TV, into Z.Logos[2]. The old
// logos are freed first because kinds share the array.
void Lade_Angebots_Logos()
{
    for (Bild*& b : Z.Logos) b = Free_Bild(b);
    char name[16];
    for (int i = 0; i < Z.Liste_Anzahl; i++) {
        const int n = Z.Liste[i];
        std::snprintf(name, sizeof name, Z.Art == MARKETING_TV ? "wtvlw%c.all" : "wausw%c.all", 'A' + n);
        Z.Logos[n] = Lade(name);
    }
}

void Regler_Einrichten(Regler& r, int x, int y, int br, int max, Regler_Callback rueckruf)
{
    Regler_Ball_Einrichten(&r, x, y, br, max, 0, rueckruf);
}

// The common frame of the boards, shirt and TV panels (and the investments').
Bild* Rahmen_Panel(Bild* hintergrund, bool mit_boxen)
{
    const auto zelle = uint16_t(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
    const auto band = uint16_t(Farb_Tabelle[STATISTIK_FARBE_BAND]);
    std::vector<Statistik_Feld> felder{{0, 0, PANEL_BR, 16, band}, {0, 18, PANEL_BR, 190, zelle}};
    if (mit_boxen) {
        for (int x : {SALDO_X, VERTRAG_X}) {
            felder.push_back({x, BOX_Y, BOX_BR, 12, band});
            // These rows fit the texts of both boxes, which start two pixels below a cell's top:
            // the text at BOX_Y + 18 is 228, inside the cell at 226.
            for (int y : {226, 240, 254}) felder.push_back({x, y, BOX_BR, 12, zelle});
        }
        felder.push_back({0, 270, BOX_BR, 30, zelle});
    } else {
        // Three cells of 146 with a gap of one pixel fill the width exactly: the last starts at
        // 294 and ends at 440.
        for (int k = 0; k < 3; k++) felder.push_back({147 * k, 210, 146, 60, zelle});
    }
    felder.push_back({0, 304, PANEL_BR, 16, band});
    // The rectangles are collected in a shared list, so those of an earlier panel have to go
    // first. The three bands added here run from 0 to 210, 304 and 340 and cover the panel's
    // height without a gap.
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, PANEL_BR, 210);
    Add_Effekt_Rechteck(0, 210, PANEL_BR, 94);
    Add_Effekt_Rechteck(0, 304, PANEL_BR, 36);
    Bild* p = Compose_Panel(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, felder.data(), int(felder.size()));
    if (!p) return nullptr;
    // the boxes' empty cells, for redrawing a box without a new panel
    Z.Boxen_Grund = Free_Bild(Z.Boxen_Grund);
    // Copied before the box texts are drawn; taken later, the copy would carry old figures into
    // each redraw of a box.
    if (mit_boxen && (Z.Boxen_Grund = Alloc_Bild(PANEL_BR, BOX_HO, Ui_Farbtiefe())))
        Blit_Bild(p, 0, BOX_Y, PANEL_BR, BOX_HO, Z.Boxen_Grund, 0, 0);
    Text(p, "@TZ0220Marketing", 0, 4);
    return p;
}

// The boxes, the offer logo and slider, the buttons and the class row of a
// boards, shirt or TV panel.
void Panel_Unterteil(Bild* p, TextButton* knoepfe, int anzahl)
{
    // Needs the state left by Panel_Vorbereiten: the offer list and its logos, the shown record
    // and the running boards' letters.
    Draw_Marketing_Saldo(p, BOX_Y);
    Draw_Werbevertrag(p, VERTRAG_X, BOX_Y);
    if (Z.Liste_Anzahl > 0 && Z.Gezeigt) {
        const int n = Z.Liste[Z.Liste_Pos];
        if (Bild* logo = Z.Logos[n]) Blit_Bild(logo, 0, 0, logo->Map->Br, logo->Map->Ho, p, LOGO_X, LOGO_Y);
    }
    // One offer leaves nothing to choose, so the slider appears from two on. Its values are list
    // positions: three offers give 0 to 2.
    if (Z.Liste_Anzahl > 1) {
        Regler_Einrichten(Z.Angebot_Regler, 248, 308, 144, Z.Liste_Anzahl - 1, Callback_Werbe_Angebot);
        Regler_Zeichnen_Versetzt(&Z.Angebot_Regler, p, PANEL_X, PANEL_Y, Z.Liste_Pos, -1);
    }
    // The buttons are defined in screen coordinates, so the panel's corner is passed along to
    // shift them into the panel picture.
    if (knoepfe) Draw_TextButtons_Versetzt(p, knoepfe, anzahl, PANEL_X, PANEL_Y);
    Draw_Werbe_Kategorien(p, 0, KATEGORIEN_Y, Z.Buchstabe_Laufend, Z.Klasse);
    Fusszeile(p, 0, 308);
}

void Panel_Zeigen(Bild* p, Bild* ziel)
{
    // Set before the panel is shown, as the later partial redraws write into this picture. It
    // belongs to the caller and is not freed with the page.
    Z.Arbeit = ziel;
    SchowTabelle(p, ziel, PANEL_BLENDEN, PANEL_X, PANEL_Y);
}

// The cross-checked state every boards, shirt or TV panel starts with.
void Panel_Vorbereiten(int art)
{
    // The kind comes first because the steps below read it, and the logos come last because they
    // need the finished offer list. Z.Letzter_Wert takes the starting position so that the
    // slider's first report of it causes no redraw.
    Z.Art = art;
    Z.Laufend = 0;
    Build_Werbe_Angebote();
    Z.Ist_Angebot = Z.Gezeigt != nullptr;
    Z.Letzter_Wert = Z.Liste_Pos;
    Build_Marketing_Status();
    Lade_Angebots_Logos();
}

}  // namespace

// ---- The strip ---------------------------------------------------------------------

void Draw_Banden_Streifen(const uint8_t* buchstaben, const uint8_t* frei)
{
    // The strip is allocated once and painted over on later calls. If the allocation fails, the
    // board spans keep their former values and Hit_Banden finds no board.
    if (!Z.Streifen) Z.Streifen = Alloc_Bild(STREIFEN_BR, STREIFEN_HO, Ui_Farbtiefe());
    if (!Z.Streifen) return;
    int x = 0;
    // Returns the width of the piece drawn at x. A missing picture gives 0, so its board gets an
    // empty span that the mouse can't hit and the next piece closes up.
    auto stueck = [&](const char* name) -> int {
        Bild* b = Lade(name);
        int br = 0;
        if (b) {
            br = b->Map->Br;
            Blit_Bild(b, 0, 0, br, b->Map->Ho, Z.Streifen, x, 0);
            Free_Bild(b);
        }
        return br;
    };
    x += stueck("bandex00.all");
    char name[16];
    for (int i = 0; i < BANDEN; i++) {
        Banden_Datei_Name(name, i, buchstaben[i]);
        // Start and end are kept in strip pixels, independent of scrolling; Banden_Spanne converts
        // them to the screen. The end is exclusive and equals the start of the next board.
        Z.Banden_Von[i] = x;
        const int br = stueck(name);
        if (frei[i]) Bereich_Aufhellen(Z.Streifen, x, 0, br, STREIFEN_HO, 50);
        x += br;
        Z.Banden_Bis[i] = x;
    }
    stueck("bandex15.all");
}

// Repainting wipes out the brightened board on the screen, so the highlight is forgotten here and
// set anew by the next Hit_Banden.
void Refresh_Banden_Streifen()
{
    Draw_Banden_Streifen(Z.Buchstabe, Z.Frei);
    Z.Hervorgehoben = -1;
    Zeige(Z.Streifen, Z.Scroll, 0, STREIFEN_FENSTER_BR, STREIFEN_HO, STREIFEN_FENSTER_X, STREIFEN_FENSTER_Y);
}

void Callback_Banden_Scroll()
{
    if (Regler_Wert < 0) return;
    // At the limit of 840 the 440-pixel window ends exactly at the strip's right edge, 1280, so
    // the copy stays inside the picture.
    Z.Scroll = std::clamp(Regler_Wert, 0, STREIFEN_SCROLL_MAX);
    Z.Hervorgehoben = -1;
    Zeige(Z.Streifen, Z.Scroll, 0, STREIFEN_FENSTER_BR, STREIFEN_HO, STREIFEN_FENSTER_X, STREIFEN_FENSTER_Y);
}

namespace {

// Board i's visible span on the screen, clipped to the window; false when
// none of it is visible.
bool Banden_Spanne(int i, int* x0, int* x1)
{
    *x0 = std::max(Z.Banden_Von[i] - Z.Scroll + STREIFEN_FENSTER_X, STREIFEN_FENSTER_X);
    *x1 = std::min(Z.Banden_Bis[i] - Z.Scroll + STREIFEN_FENSTER_X, STREIFEN_FENSTER_X + STREIFEN_FENSTER_BR);
    // A board at 300 to 380 in the strip with scroll 350 would reach from 50 to 130 on the screen
    // and is clipped to 100 to 130. With scroll 400 the end falls to 80, left of the clipped
    // start, and the board counts as hidden.
    return *x1 > *x0;
}

// the hidden corner's clicks
Maus_Klicks ecke_klicks;

// The brightening exists on the screen alone, so copying the board's span from the work picture
// brings back the normal look. The index is cleared even if nothing could be copied.
void Highlight_Weg()
{
    if (Z.Hervorgehoben < 0) return;
    int x0, x1;
    if (Banden_Spanne(Z.Hervorgehoben, &x0, &x1) && Z.Arbeit && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(Z.Arbeit, x0, STREIFEN_FENSTER_Y, x1 - x0, STREIFEN_HO, &Screen_Bild, x0, STREIFEN_FENSTER_Y);
        Show_Pointer();
    }
    Z.Hervorgehoben = -1;
}

}  // namespace

int Hit_Banden()
{
    // the hidden corner: new offers at once
    int kx = 0, ky = 0;
    while (ecke_klicks.Links(&kx, &ky))
        if (Punkt_In_Rect(kx, ky, 0, 0, 1, 1)) Make_Werbeangebote(Manager_Aktuell);
    // Leaving the window also ends the highlight, otherwise the last board would stay bright.
    if (!Z.Streifen || !Maus_In_Rect(STREIFEN_FENSTER_X, STREIFEN_FENSTER_Y, STREIFEN_FENSTER_BR, STREIFEN_HO)) {
        Highlight_Weg();
        return -1;
    }
    const int mx = Get_Maus_X();
    for (int i = 0; i < BANDEN; i++) {
        int x0, x1;
        // The right edge is exclusive, so a pixel between two neighbours belongs to one board.
        if (!Banden_Spanne(i, &x0, &x1) || mx < x0 || mx >= x1) continue;
        // Brightening works on the pixels already on the screen, so doing it again on each pass
        // would make the board brighter and brighter. It therefore happens once, when the mouse
        // enters another board.
        if (i != Z.Hervorgehoben) {
            Highlight_Weg();
            if (Screen_Da()) {
                Hide_Pointer();
                Bereich_Aufhellen(&Screen_Bild, x0, STREIFEN_FENSTER_Y, x1 - x0, STREIFEN_HO, 50);
                Show_Pointer();
            }
            Z.Hervorgehoben = i;
        }
        return i;
    }
    // Reached when the mouse is over one of the strip's end pieces, which belong to no board.
    Highlight_Weg();
    return -1;
}

// ---- Offer list and boxes ------------------------------------------------------------

void Callback_Werbe_Angebot()
{
    const int v = Regler_Wert;
    // An unchanged position is dropped to avoid redrawing while the slider is held still, and a
    // position beyond the list would read a stale entry.
    if (v < 0 || v == Z.Letzter_Wert || v >= Z.Liste_Anzahl) return;
    Z.Letzter_Wert = v;
    Z.Liste_Pos = v;
    const int n = Z.Liste[v];
    if (Bild* logo = Z.Logos[n]) Zeige(logo, 0, 0, logo->Map->Br, logo->Map->Ho, PANEL_X + LOGO_X, PANEL_Y + LOGO_Y);
    Z.Gezeigt = Get_Werbe_Angebot(Z.Art, n);
    // Marks the number byte as boards wanted, so Draw_Werbevertrag prints it directly and does not
    // count slots. It must be set before the box is redrawn.
    Z.Ist_Angebot = 1;
    Z.Laufend = 0;
    Refresh_Werbevertrag();
}

void Draw_Marketing_Saldo(Bild* bild, int y)
{
    const int32_t ein = Calc_Einnahmen_Monat(0), aus = Calc_Ausgaben_Monat(0);
    char text[96];
    // The literal is split because a hex escape takes in all hex digits that follow: without the
    // break, the b and e of "bersch" would become part of the escape.
    Text(bild, "@TL0004\x9A" "bersch" "u\xE1", 0, y + 2);
    std::snprintf(text, sizeof text, "@TL0004Einnahmen@TR0142%s", Get_Betrag_DM(ein).c_str());
    Text(bild, text, 0, y + 18);
    std::snprintf(text, sizeof text, "@TL0004Ausgaben@TR0142%s", Get_Betrag_DM(aus).c_str());
    Text(bild, text, 0, y + 32);
    // The difference is taken in 64 bits and capped at the top: 2000000000 less -500000000 would
    // be 2500000000 and is shown as 2147483647.
    std::snprintf(text, sizeof text, "@TL0004Saldo@TR0142%s",
                  Get_Betrag_DM(int32_t(int64_t(ein) - aus > INT32_MAX ? INT32_MAX : int64_t(ein) - aus)).c_str());
    Text(bild, text, 0, y + 46);
}

namespace {

// Redraws a box over its empty cells.
void Box_Neu(int x, void (*zeichnen)(Bild*))
{
    // The box is finished in a picture of its own and then copied in one go, so the screen doesn't
    // show it half drawn.
    Bild* p = Alloc_Bild(BOX_BR, BOX_HO, Ui_Farbtiefe());
    if (!p) return;
    // The saved empty cells are the preferred ground, as they carry no text. The work picture
    // stands in when that copy could not be allocated.
    if (Z.Boxen_Grund)
        Blit_Bild(Z.Boxen_Grund, x, 0, BOX_BR, BOX_HO, p, 0, 0);
    else if (Z.Arbeit)
        Blit_Bild(Z.Arbeit, PANEL_X + x, PANEL_Y + BOX_Y, BOX_BR, BOX_HO, p, 0, 0);
    zeichnen(p);
    Zeige(p, 0, 0, BOX_BR, BOX_HO, PANEL_X + x, PANEL_Y + BOX_Y);
    Free_Bild(p);
}

}  // namespace

// The box picture starts at the box's own top edge, so the offset is 0 here and BOX_Y when drawing
// into a panel.
void Refresh_Marketing_Saldo()
{
    Box_Neu(SALDO_X, [](Bild* p) { Draw_Marketing_Saldo(p, 0); });
}

void Draw_Werbevertrag(Bild* bild, int x, int y)
{
    const uint8_t* v = Z.Gezeigt;
    // Without a record, or with one whose amount is 0, the box keeps its empty cells.
    if (!v || Get_Werbe_Betrag(v) == 0) return;
    char text[160];
    // The TV sponsors have a separate run of ten names after those for boards and shirt, so the
    // same sponsor index means a different name per kind.
    const int namen = Z.Art == MARKETING_TV ? 152 : 142;
    std::snprintf(text, sizeof text, "@TL%04d%s", x + 4, Get_Text(namen + v[WERBUNG_FIRMA]));
    Text(bild, text, 0, y + 2);
    // The top bit of the option byte is a flag and must not count as months.
    const int monate = v[WERBUNG_MONATE], option = v[WERBUNG_OPTION] & 0x7F;
    char dauer[48];
    // The bracket gives the term with the option included: 6 months with an option of 12 reads "6
    // Monate (18)".
    if (option)
        std::snprintf(dauer, sizeof dauer, "%d Monat%s (%d)", monate, monate > 1 ? "e" : "", monate + option);
    else
        std::snprintf(dauer, sizeof dauer, "%d Monat%s", monate, monate > 1 ? "e" : "");
    std::snprintf(text, sizeof text, "@TL%04dDauer@TR%04d%s", x + 4, x + 142, dauer);
    Text(bild, text, 0, y + 18);
    if (Z.Art == MARKETING_BANDEN) {
        // An offer states its board count in the number byte. In a signed record that byte is the
        // contract number, so the boards carrying it are counted in the viewed half.
        const int bretter = Z.Ist_Angebot ? v[WERBUNG_NUMMER] : Count_Sponsor_Banden(Z.Ansicht, v[WERBUNG_NUMMER]);
        std::snprintf(text, sizeof text, "@TL%04dBanden@TR%04d%d", x + 4, x + 142, bretter);
        Text(bild, text, 0, y + 32);
    }
    std::snprintf(text, sizeof text, "@TL%04d%s@TR%04d%s", x + 4, Z.Laufend ? "Einnahme" : "Angebot", x + 142,
                  Get_Betrag_DM(Get_Werbe_Betrag(v)).c_str());
    Text(bild, text, 0, y + 46);
}

void Refresh_Werbevertrag()
{
    Box_Neu(VERTRAG_X, [](Bild* p) { Draw_Werbevertrag(p, 0, 0); });
}

// ---- Shirt and TV --------------------------------------------------------------------

Bild* Draw_Trikot(int a, int b)
{
    a = std::clamp(a, 0, 15);
    b = std::clamp(b, 0, 15);
    Bild* farben = Lade("tricol1a.all");
    // Loaded at depth 8 because the loops below read one byte per pixel as a shade number,
    // stepping by Zeilen_Bytes from row to row.
    Bild* oben = Lade("atrikot.all", 8);
    Bild* unten = Lade("btrikot.all", 8);
    Bild* t = Alloc_Bild(TRIKOT_BR, TRIKOT_HO, Ui_Farbtiefe());
    if (t && farben && oben && unten) {
        auto schattierung = [&](int reihe, int c) {
            const auto f = uint16_t(Read_Pixel(farben, c, reihe));
            return uint16_t(f ? f : 1);  // a shade of 0 would be transparent
        };
        // The smallest of the three sizes bounds the loops, so neither mask is read nor the target
        // written past its edge.
        const int br = std::min({TRIKOT_BR, oben->Map->Br, unten->Map->Br});
        const int ho = std::min({TRIKOT_HO, oben->Map->Ho, unten->Map->Ho});
        for (int y = 0; y < ho; y++)
            for (int x = 0; x < br; x++) {
                const int c = oben->Map->Pixel[y * oben->Map->Zeilen_Bytes + x];
                if (c >= 1 && c <= 31) Write_Pixel(t, x, y, schattierung(b, c));
            }
        for (int y = 0; y < ho; y++)
            for (int x = 0; x < br; x++) {
                const int c = unten->Map->Pixel[y * unten->Map->Zeilen_Bytes + x];
                // Fills just the pixels the upper mask left at 0. This depends on the new picture
                // starting at 0 and on schattierung not returning 0.
                if (c >= 1 && c <= 31 && Read_Pixel(t, x, y) == 0) Write_Pixel(t, x, y, schattierung(a, c));
            }
    }
    Free_Bild(farben);
    Free_Bild(oben);
    Free_Bild(unten);
    return t;
}

void Draw_Trikot_Logo(Bild* bild, int x, int y, int logo)
{
    // Logos count from 1, with 0 for none: 1 loads "t0A.all", 10 loads "t0J.all".
    if (logo <= 0 || logo > 10) return;
    char name[16];
    std::snprintf(name, sizeof name, "t0%c.all", 'A' + logo - 1);
    Bild* b = Lade_Transparent(name);
    Mittig(b, bild, x, y);
    Free_Bild(b);
}

namespace {

Bild* Trikot_Zusammensetzen(int logo)
{
    Manager_Satz& mg = Manager[std::min<int>(Manager_Aktuell, MANAGER_MENSCHEN - 1)];
    // The coloured shirt is kept for later calls and takes no notice of a change of club.
    // Free_Tabelle_Marketing has to run before another club's shirt can appear.
    if (!Z.Trikot_Bild) {
        const uint8_t f = mg.Verein < VEREINE_ANZAHL ? Trikotfarbe[mg.Verein] : 0;
        // The club's colour byte is split into two rows: 0x3A gives a = 10 for the lower mask and
        // b = 3 for the upper one.
        Z.Trikot_Bild = Draw_Trikot(f & 15, f >> 4);
    }
    Bild* p = Alloc_Bild(304, 192, Ui_Farbtiefe());
    if (!p) return nullptr;
    if (Z.Trikot_Bild) Blit_Bild(Z.Trikot_Bild, 0, 0, TRIKOT_BR, TRIKOT_HO, p, 0, 0);
    // Drawn after the shirt so that it lies on top; 152 is the middle of the 304-pixel picture.
    Draw_Trikot_Logo(p, 152, 100, logo);
    if (mg.Verein < VEREINE_ANZAHL) Draw_Wappen_Klein(mg.Verein, p, 178, 46);
    return p;
}

}  // namespace

void Refresh_Trikot(int logo)
{
    Bild* p = Trikot_Zusammensetzen(logo);
    if (!p) return;
    // Screen position (168, 80) is panel position (68, 20), where the shirt panel places the same
    // picture. The shirt's pixels are not 0, so they cover the former logo while the surroundings
    // stay.
    if (Z.Arbeit) Blit_Masked(p, 0, 0, 304, 192, Z.Arbeit, 168, 80, 0);
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Masked(p, 0, 0, 304, 192, &Screen_Bild, 168, 80, 0);
        Show_Pointer();
    }
    Free_Bild(p);
}

void Draw_TV_Werbung(Bild* bild, int x, int y, int logo)
{
    if (logo < 0 || !bild) return;
    // The picture holds its tiles side by side, 86 wide at a spacing of 88, and one is cut out:
    // logo 2 starts at x 176. Tile 0 is the one for no sponsor.
    Bild* b = Load_All_Cut(Make_Path("tvwerbe.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), TV_ABSTAND * logo, 0, TV_BR,
                           TV_HO);
    if (b) Blit_Bild(b, 0, 0, b->Map->Br, b->Map->Ho, bild, x, y);
    Free_Bild(b);
}

void Refresh_TV_Werbung(int logo)
{
    Bild* p = Alloc_Bild(TV_BR, TV_HO, Ui_Farbtiefe());
    if (!p) return;
    Draw_TV_Werbung(p, 0, 0, logo);
    // Matches (313, 36) inside the panel, where Get_Tabelle_Marketing_TV draws the tile. Both
    // places have to change together.
    Zeige(p, 0, 0, TV_BR, TV_HO, 413, 96);
    Free_Bild(p);
}

void Draw_Werbe_Kategorien(Bild* bild, int x, int y, const uint8_t* buchstaben, const uint8_t* klassen)
{
    if (!bild) return;
    Bild* kz[6] = {};
    char name[16];
    for (int d = 0; d < 6; d++) {
        std::snprintf(name, sizeof name, "bkz%d.all", d);
        kz[d] = Lade_Transparent(name);
    }
    auto setze = [&](Bild* b, int px, int py) {
        if (b) Blit_Masked(b, 0, 0, b->Map->Br, b->Map->Ho, bild, px, py, 0);
    };
    // Drawn first as the ground of the row; the marks of the sold boards are laid over it.
    setze(kz[0], x + 2, y + 10);
    // Boards stand four pixels apart, so board 13 is at x + 56. The class picks the mark, and a
    // board without a sponsor leaves the ground visible.
    for (int i = 0; i < BANDEN; i++)
        if (buchstaben[i] != KEIN_BUCHSTABE) setze(kz[std::min<int>(klassen[i], 5)], x + 4 + 4 * i, y + 10);
    for (Bild* b : kz) Free_Bild(b);
    const Manager_Satz& mg = Manager[std::min<int>(Manager_Aktuell, MANAGER_MENSCHEN - 1)];
    int logos[2] = {};
    for (int k = 0; k < 2; k++) {
        // Reads the running half directly, so the row shows current contracts even while the page
        // is in the follow-up view.
        const uint8_t* p = mg.Werbeplatz[k == 0 ? WERBEPLATZ_TRIKOT : WERBEPLATZ_TV];
        logos[k] = Get_Werbe_Betrag(p) != 0 ? std::min<int>(p[WERBUNG_FIRMA], 9) + 1 : 0;
    }
    for (int k = 0; k < 2; k++) {
        // The first letter is t for the shirt and v for TV: sponsor index 2 gives "tkzC.all" or
        // "vkzC.all", no contract gives "tkz0.all" or "vkz0.all".
        if (logos[k])
            std::snprintf(name, sizeof name, "%ckz%c.all", k ? 'v' : 't', 'A' + logos[k] - 1);
        else
            std::snprintf(name, sizeof name, "%ckz0.all", k ? 'v' : 't');
        Bild* b = Lade_Transparent(name);
        setze(b, x + 70 + 38 * k, y + 10);
        Free_Bild(b);
    }
}

void Stop_Satellit()
{
    if (Z.Satellit_Anim) Anim_Slot_Stop(SAT_SLOT);
}

void Start_Satellit()
{
    // With LOWMEM set the TV panel doesn't set up the animation, so it must not be started after a
    // dialog either.
    if (Z.Satellit_Anim && !Start_Flags.LOWMEM) Anim_Slot_Start(SAT_SLOT);
}

// ---- Panels --------------------------------------------------------------------------

void Get_Tabelle_Marketing_Banden(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Marketing_Banden");
    ecke_klicks.Start();
    // Fills the letters and free flags that the strip is drawn from, so it has to come before
    // Draw_Banden_Streifen.
    Panel_Vorbereiten(MARKETING_BANDEN);
    Draw_Banden_Streifen(Z.Buchstabe, Z.Frei);
    Z.Hervorgehoben = -1;
    Bild* p = Rahmen_Panel(hintergrund, true);
    if (!p) return;
    // The scroll position survives a rebuild of the panel, so the same part of the strip stays in
    // view after signing an offer. Row 20 of the panel is row 80 of the screen, the window's top.
    if (Z.Streifen) Blit_Bild(Z.Streifen, Z.Scroll, 0, STREIFEN_FENSTER_BR, STREIFEN_HO, p, 0, 20);
    Regler_Einrichten(Z.Scroll_Regler, 220, 242, 200, STREIFEN_SCROLL_MAX, Callback_Banden_Scroll);
    Regler_Zeichnen_Versetzt(&Z.Scroll_Regler, p, PANEL_X, PANEL_Y, Z.Scroll, -1);
    Panel_Unterteil(p, Marketing_Aktionen, 3);
    Panel_Zeigen(p, ziel);
    Free_Bild(p);
}

void Get_Tabelle_Marketing_Trikot(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Marketing_Trikot");
    Panel_Vorbereiten(MARKETING_TRIKOT);
    Bild* p = Rahmen_Panel(hintergrund, true);
    if (!p) return;
    // the shirt's boxes are composed on a cleared layer and laid over the panel
    if (!Z.Trikot_Panel) Z.Trikot_Panel = Alloc_Bild(PANEL_BR, PANEL_HO, Ui_Farbtiefe());
    // If the extra layer could not be allocated, the shirt is drawn straight onto the panel.
    Bild* lage = Z.Trikot_Panel ? Z.Trikot_Panel : p;
    // The layer is reused, so the last shirt has to be wiped. Colour 0 is left out when the layer
    // is laid over the panel, which keeps the cells beneath visible.
    if (Z.Trikot_Panel) Fill_Rect(lage, 0, 0, PANEL_BR, PANEL_HO, 0);
    Bild* t = Trikot_Zusammensetzen(Z.Trikot_Logo);
    if (t) Blit_Masked(t, 0, 0, 304, 192, lage, 220 - 304 / 2, 20, 0);
    Free_Bild(t);
    if (Z.Trikot_Panel) Blit_Masked(lage, 0, 0, PANEL_BR, PANEL_HO, p, 0, 0, 0);
    Panel_Unterteil(p, Marketing_Aktionen, 3);
    Panel_Zeigen(p, ziel);
    Free_Bild(p);
}

void Get_Tabelle_Marketing_TV(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Marketing_TV");
    Panel_Vorbereiten(MARKETING_TV);
    Bild* p = Rahmen_Panel(hintergrund, true);
    if (!p) return;
    if (Bild* s = Lade("satelit.all")) {
        // The size is capped at 420 by 180 so that a larger picture can't run over the panel's
        // edge or into the boxes at row 210.
        Blit_Bild(s, 0, 0, std::min(420, s->Map->Br), std::min(180, s->Map->Ho), p, 10, 20);
        Free_Bild(s);
    }
    Draw_TV_Werbung(p, 313, 36, Z.TV_Logo);
    Panel_Unterteil(p, Marketing_Aktionen, 3);
    Panel_Zeigen(p, ziel);
    Free_Bild(p);
    // The still picture is already in the panel, so the page is complete without the animation.
    if (Start_Flags.LOWMEM) return;
    if (!Z.Satellit_Anim) Z.Satellit_Anim = Lade("satanim.all");
    // Set up after the panel has been shown, as the panel would otherwise be drawn over the first
    // frame.
    if (Z.Satellit_Anim && Screen_Da())
        Anim_Slot_Setzen(Z.Satellit_Anim, SAT_X, SAT_Y, SAT_BR, SAT_HO, SAT_FRAMES, 1, SAT_BR, SAT_SLOT);
}

void Get_Tabelle_Marketing_Investitionen(Bild* ziel, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Marketing_Investitionen");
    Z.Art = MARKETING_INVESTITIONEN;
    // This page has no contract record. A pointer left from another kind would still be accepted
    // by Get_Gezeigter_Platz.
    Z.Gezeigt = nullptr;
    Z.Laufend = 0;
    Bild* p = Rahmen_Panel(hintergrund, false);
    if (!p) return;
    if (Bild* bilder = Lade("picinves.all")) {
        // The source columns are 140 apart and the panel's 147, in step with the three cells that
        // Rahmen_Panel draws below.
        for (int k = 0; k < 3; k++) Blit_Bild(bilder, 140 * k, 0, 140, 180, p, 147 * k, 20);
        Free_Bild(bilder);
    }
    const Manager_Satz& mg = Manager[std::min<int>(Manager_Aktuell, MANAGER_MENSCHEN - 1)];
    const std::string titel[3] = {"Fanartikel", Get_Text(643), Get_Text(644)};
    char text[160];
    for (int k = 0; k < 3; k++) {
        // The centres come to 71, 218 and 365, one for each cell.
        const int mitte = 71 + 147 * k;
        std::snprintf(text, sizeof text, "@TZ%04d%s", mitte, titel[k].c_str());
        Text(p, text, 0, 212);
        std::snprintf(text, sizeof text, "@TZ%04dAusgaben dieser Saison", mitte);
        Text(p, text, 0, 228);
        std::snprintf(text, sizeof text, "@TZ%04d%s", mitte, Get_Betrag_DM(mg.Marketing_Ausgaben[k]).c_str());
        Text(p, text, 0, 242);
        std::snprintf(text, sizeof text, "@TZ%04dAktuell: %s", mitte, Get_Betrag_DM(mg.Marketing[k]).c_str());
        Text(p, text, 0, 258);
    }
    Draw_TextButtons_Versetzt(p, Marketing_Investieren_Knoepfe, 3, PANEL_X, PANEL_Y);
    Fusszeile(p, 0, 308);
    Panel_Zeigen(p, ziel);
    Free_Bild(p);
}

void Get_Tabelle_Marketing(Bild* ziel, Bild* hintergrund)
{
    switch (Z.Art) {
    case MARKETING_BANDEN: Get_Tabelle_Marketing_Banden(ziel, hintergrund); break;
    case MARKETING_TRIKOT: Get_Tabelle_Marketing_Trikot(ziel, hintergrund); break;
    case MARKETING_TV: Get_Tabelle_Marketing_TV(ziel, hintergrund); break;
    // Takes the investments as well as a kind out of range.
    default: Get_Tabelle_Marketing_Investitionen(ziel, hintergrund); break;
    }
}

void Free_Tabelle_Marketing()
{
    // The slot still refers to the picture, so it is removed before the picture is freed.
    if (Z.Satellit_Anim) Anim_Slot_Loeschen(SAT_SLOT);
    Z.Satellit_Anim = Free_Bild(Z.Satellit_Anim);
    Z.Streifen = Free_Bild(Z.Streifen);
    Z.Trikot_Bild = Free_Bild(Z.Trikot_Bild);
    Z.Trikot_Panel = Free_Bild(Z.Trikot_Panel);
    Z.Boxen_Grund = Free_Bild(Z.Boxen_Grund);
    Regler_Freigeben(&Z.Scroll_Regler);
    Regler_Freigeben(&Z.Angebot_Regler);
    // The pointers take Free_Bild's result, which lets the builders' null checks load or allocate
    // the pictures anew on the next visit.
    for (Bild*& b : Z.Logos) b = Free_Bild(b);
    Z.Hervorgehoben = -1;
}

void Marketing_Reset()
{
    // Has to come before the assignment, which overwrites the pointers and would leave the
    // pictures without an owner. Z is a reference, so the shared state itself is reset.
    Free_Tabelle_Marketing();
    Z = Marketing_Zustand_Satz{};
}
