/*
 * Draws and runs the active manager's training page, which shows one of two panels: levels for
 * four groups and nine attributes, or a scrolling player list with a programme and a load each.
 * Show_Setup_Training builds the page; after that Training_Seite_Pass handles the buttons and acts
 * on presses the Hit_ functions report. A manual change goes into Training_Werte, which the
 * drawing reads, and into the stored plan. Painting runs from s.grund to s.panel, then to the work
 * picture and screen, so hover marks put on the screen alone can be wiped from the work picture.
 * Training_DeInit frees the page's pictures.
 */
#include "screens/squad/training_seite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "business/spielstaerke.h"
#include "business/training.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/spieltag.h"
#include "screens/office/menu_statistik.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/spieler_icons.h"
#include "world/formation.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"

TextButton Training_Buttons[TRAINING_KNOEPFE];
// Unpacked copy of the stored training bytes. Load_Training_Werte refills it, so a change made
// here alone is lost at the next reload.
Training_Werte_Satz Training_Werte;
// List place shown in the top row: visible row r belongs to place Training_Oben + r.
int32_t Training_Oben;
Regler Training_Regler;

namespace {

// Drawing into s.panel counts from the panel's corner, while mouse positions and the Hit_
// functions count from the screen's. The two differ by (100, 60).
constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 340;
constexpr int GRUPPEN = 4, STUFEN = 3;
// The group pictures hang at different heights. The lowest ends at 70 + 140 = 210, just above the
// bar at BALKEN_Y.
constexpr int GRUPPE_Y[GRUPPEN] = {20, 50, 30, 70};
constexpr int GRUPPE_BR = 118, GRUPPE_HO = 140, KNOPF = 32;
constexpr int MARKE = 12, ICON_BR = 24, ICON_HO = 16;
constexpr int BALKEN_Y = 212, FUSS_Y = 324;
// Five rows of 60 from y 20 end at 320, above FUSS_Y.
constexpr int ZEILEN = 5, ZEILE_HO = 60, LISTE_Y = 20;
constexpr int FOTO_BR = 52, FOTO_HO = 56;
// Strength out of 16 at which an unlit button or marker is blended over the background.
constexpr int UNLIT_STUFE = 6;
constexpr uint16_t TEXT = 0x0821;

constexpr const char* STATIS = "statis.all";
constexpr const char* TRAINING = "training.all";

// Indexed by attribute, in the same order as the icons in s.icons and the bytes from
// PLAN_SCHWERPUNKT on.
constexpr const char* ATTRIBUT_NAME[TRAINING_ATTRIBUTE] = {"Kondition", "Technik", "Eckball",
                                                           "Kopfball",  "Zweikampf", "Pa\xE1",
                                                           "Schu\xE1",  "Schnelligkeit", "Spiel"};

constexpr const char* KNOPF_TEXT[TRAINING_KNOEPFE] = {"Team", "Spieler", "Auto Typ", "Auto Art", "Auto Inten",
                                                      "Auto Sonder"};
constexpr int KNOPF_XY[TRAINING_KNOEPFE][2] = {{220, 410}, {348, 410}, {138, 430},
                                               {220, 430}, {348, 430}, {430, 430}};

// The page's private state. The pictures are owned here and freed by Training_DeInit, except
// `arbeit`, which belongs to the caller and is merely remembered for redraws and for wiping hover
// marks.
struct Seite {
    bool spieler_icons = false;  // the page holds its use of the player icons
    Bild* icons = nullptr;    // the nine attribute icons, one below the other
    Bild* marken = nullptr;   // the level marker: normal at x 0, warning at x 12
    Bild* cursor = nullptr;   // the marker cursor
    Bild* gruppen = nullptr;  // the four group pictures side by side
    Bild* knoepfe = nullptr;  // the level button: normal at y 0, warning at y 32
    Bild* grund = nullptr;    // the panel without values: bars over the mixed background
    Bild* panel = nullptr;    // the panel as shown
    Bild* fotos = nullptr;    // the players' photos side by side
    int fotos_n = 0;
    Bild* arbeit = nullptr;
    // Field under the pointer for each kind, -1 for none. All but hover_name, which is a plain
    // row, hold 10 * row (or group, or attribute) + column.
    int hover_team = -1, hover_skill = -1, hover_name = -1, hover_prog = -1, hover_last = -1;
    // the presses since the panel was shown, one reader for each kind of field
    Maus_Klicks team_klicks, skill_klicks, name_klicks, prog_klicks, last_klicks;
    int anzahl = 0;  // players in the list
    int erster = 0;  // the club's first squad entry
    // Slider value the list was last drawn for, so that the scroll callback can skip a redraw when
    // nothing moved.
    int regler_wert = -1;
};
Seite s;

// The active manager's byte of automatic toggles, one bit each from bit 0 up; null when no manager
// is active, which callers must rule out before reading it.
uint8_t* Auto_Byte()
{
    const int m = Aktiver_Manager();
    return m >= 0 ? &Formation_Wahl[m][FORMATION_WAHL_TRAINING] : nullptr;
}

Bild* Schnitt(const char* datei, int x, int y, int w, int h)
{
    Bild* b = Load_All_Cut(Make_Path(datei, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), x, y, w, h);
    Bild_Transparent(b);
    return b;
}

void Bilder_Laden()
{
    // Each picture is loaded just when its pointer is null, so both panels can call this on every
    // build without loading twice.
    if (!s.icons) s.icons = Schnitt(STATIS, 376, 32, ICON_BR, ICON_HO * TRAINING_ATTRIBUTE);
    if (!s.marken) s.marken = Schnitt(STATIS, 376, 176, 2 * MARKE, MARKE);
    if (!s.cursor) s.cursor = Schnitt(STATIS, 408, 224, 16, 16);
    if (!s.gruppen) s.gruppen = Schnitt(TRAINING, 0, 0, 476, GRUPPE_HO);
    if (!s.knoepfe) s.knoepfe = Schnitt(TRAINING, 0, 142, 64, 64);
    // the player icons once for the page's life: the page is built anew on each switch
    if (!s.spieler_icons) Load_Spieler_Icons();
    s.spieler_icons = true;
}

// The picture's piece over the target, where the piece is not transparent:
// at full strength, or at `stufe` of 16 over what lies there.
void Stempel(Bild* q, int sx, int sy, int w, int h, Bild* z, int zx, int zy, int stufe = 16)
{
    if (!q || !z) return;
    if (stufe >= 16) {
        Blit_Masked(q, sx, sy, w, h, z, zx, zy, 0);
        return;
    }
    // The blend writes 16-bit pixels directly, so both pictures must share a depth of 15 or 16;
    // with anything else nothing is drawn.
    const int t = z->Map->Tiefe;
    if (q->Map->Tiefe != t || (t != 15 && t != 16)) return;
    for (int y = 0; y < h; y++) {
        const int qy = sy + y, ty = zy + y;
        // Rows and columns outside either picture are skipped one by one, so a piece hanging over
        // an edge is clipped instead of writing past the buffer.
        if (qy < 0 || qy >= q->Map->Ho || ty < 0 || ty >= z->Map->Ho) continue;
        for (int x = 0; x < w; x++) {
            const int qx = sx + x, tx = zx + x;
            if (qx < 0 || qx >= q->Map->Br || tx < 0 || tx >= z->Map->Br) continue;
            const uint16_t p = uint16_t(Read_Pixel(q, qx, qy));
            // Colour 0 is the transparent one and leaves the target pixel as it was.
            if (!p) continue;
            const uint16_t g = uint16_t(Read_Pixel(z, tx, ty));
            // Zeilen_Bytes counts bytes, but tx is added after the cast and counts 16-bit pixels.
            // With 880 bytes a row, pixel (5, 2) lies at byte 2 * 880 + 5 * 2 = 1770.
            uint16_t* ziel = reinterpret_cast<uint16_t*>(z->Map->Pixel + size_t(ty) * size_t(z->Map->Zeilen_Bytes)) + tx;
            *ziel = t == 16 ? Mix_Color_565(stufe, p, g) : Mix_Color_555(stufe, p, g);
        }
    }
}

// A rectangle of the panel picture to the work picture and the screen.
void Zeigen(int x, int y, int w, int h)
{
    if (!s.panel) return;
    // The work picture is kept equal to the panel, because Zurueck later restores the screen from
    // it; skipping this would bring old values back when the pointer leaves a field.
    if (s.arbeit) Blit_Bild(s.panel, x, y, w, h, s.arbeit, PANEL_X + x, PANEL_Y + y);
    if (Screen_Da()) {
        // The pointer is taken off the screen while pixels under it change, otherwise its saved
        // background would be put back over the new picture.
        Hide_Pointer();
        Blit_Bild(s.panel, x, y, w, h, &Screen_Bild, PANEL_X + x, PANEL_Y + y);
        Show_Pointer();
    }
}

// A rectangle of the screen put back from the work picture.
void Zurueck(int x, int y, int w, int h)
{
    // Takes screen coordinates, unlike Zeigen, since the work picture and the screen share the
    // same layout.
    if (!s.arbeit || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(s.arbeit, x, y, w, h, &Screen_Bild, x, y);
    Show_Pointer();
}

void Leuchten(int x, int y, int w, int h, uint16_t farbe)
{
    // The two nested one-pixel frames go to the screen and not to the work picture, which is what
    // lets Zurueck remove them.
    if (!Screen_Da()) return;
    Hide_Pointer();
    Draw_Frame(&Screen_Bild, x, y, x + w - 1, y + h - 1, farbe);
    Draw_Frame(&Screen_Bild, x + 1, y + 1, x + w - 2, y + h - 2, farbe);
    Show_Pointer();
}

// The cursor moves onto the hovered marker; the marker left gets its place back.
template <typename Ort> void Cursor_Wechsel(int& hover, int neu, Ort ort)
{
    // While the pointer stays on one field nothing is redrawn, which avoids flicker. On a change
    // the old place is restored before the new cursor is drawn, so neighbouring fields cannot wipe
    // the fresh cursor.
    if (neu == hover) return;
    int x = 0, y = 0;
    if (hover >= 0) {
        ort(hover, &x, &y);
        Zurueck(x, y, 16, 16);
    }
    hover = neu;
    if (neu >= 0 && s.cursor && Screen_Da()) {
        ort(neu, &x, &y);
        Hide_Pointer();
        Blit_Masked(s.cursor, 0, 0, 16, 16, &Screen_Bild, x, y, 0);
        Show_Pointer();
    }
}

// The right and bottom edges are excluded: x 10 with w 16 covers 10 to 25.
bool In(int mx, int my, int x, int y, int w, int h) { return mx >= x && mx < x + w && my >= y && my < y + h; }

// The field the first of the reader's left presses was made on, as `bei`
// finds it; -1 none.
template <class Bei>
int Gedrueckt(Maus_Klicks& klicks, Bei bei)
{
    int x = 0, y = 0;
    // Presses that hit none of the fields are used up and dropped. The loop stops at the first
    // hit, so later presses stay for the next call.
    while (klicks.Links(&x, &y))
        if (const int f = bei(x, y); f >= 0) return f;
    return -1;
}

// A level marker (lit or unlit, normal or warning form) at (x, y) of the panel.
void Marke(Bild* p, int x, int y, bool an, bool warnung)
{
    // The unlit form is a blend, so the clean background must be put back before this call.
    // Painted over a lit marker it would still show that marker through.
    if (an)
        Stempel(s.marken, warnung ? MARKE : 0, 0, MARKE, MARKE, p, x, y);
    else
        Draw_Training_Hintergrund(p, x, y, warnung);
}

// ---- The group panel's parts ------------------------------------------------------

int Attribut_Spalte(int i) { return i / 5; }
// With Attribut_Spalte this lays the nine attributes out in columns of five and four: attribute 7
// is in column 1, row 2.
int Attribut_Reihe(int i) { return i % 5; }

void Gruppen_Malen(Bild* p)
{
    // Restores the whole band between the header and the lower bar, because the faint buttons are
    // blended and would grow stronger with each repaint.
    if (s.grund) Blit_Bild(s.grund, 0, GRUPPE_Y[0], PANEL_BR, BALKEN_Y - GRUPPE_Y[0], p, 0, GRUPPE_Y[0]);
    // The warning look belongs to the four groups together: levels 3, 2, 2, 2 sum to 1 and switch
    // all twelve buttons, while 3, 1, 2, 2 sum to 0 and do not.
    const bool warnung = Calc_Trainingssumme(Training_Werte.gruppe, GRUPPEN) > 0;
    for (int i = 0; i < GRUPPEN; i++) {
        // The pictures lie 119 apart in the source but 110 apart on the panel. At 118 wide they
        // overlap by 8, so the loop order decides which one lies on top.
        Stempel(s.gruppen, 119 * i, 0, GRUPPE_BR, GRUPPE_HO, p, 110 * i, GRUPPE_Y[i]);
        for (int k = 0; k < STUFEN; k++) {
            const int x = 110 * i + 30 * k + 8, y = GRUPPE_Y[i] + 110;
            // A level lights the buttons up to it: level 2 lights k 0 and 1 and leaves k 2 faint.
            if (k < Training_Werte.gruppe[i])
                Stempel(s.knoepfe, 0, warnung ? KNOPF : 0, KNOPF, KNOPF, p, x, y);
            else
                Stempel(s.knoepfe, 0, warnung ? KNOPF : 0, KNOPF, KNOPF, p, x, y, UNLIT_STUFE);
        }
    }
}

void Marken_Malen(Bild* p)
{
    // One changed level can switch the warning for all nine attributes, so a change repaints all
    // 27 markers and not just its own row.
    const bool warnung = Calc_Trainingssumme(Training_Werte.schwerpunkt, TRAINING_ATTRIBUTE) > 0;
    for (int i = 0; i < TRAINING_ATTRIBUTE; i++) {
        const int c = Attribut_Spalte(i), r = Attribut_Reihe(i);
        for (int k = 0; k < STUFEN; k++) {
            // Attribute 7 with k 1 gives x = 150 + 230 + 20 = 400 and y = 236 + 36 = 272.
            // Hit_Training_Skill holds the same grid moved by the panel's corner; change both
            // together.
            const int x = 150 + 230 * c + 20 * k, y = 236 + 18 * r;
            if (s.grund) Blit_Bild(s.grund, x, y, MARKE, MARKE, p, x, y);
            Marke(p, x, y, k < Training_Werte.schwerpunkt[i], warnung);
        }
    }
}

void Attribute_Malen(Bild* p)
{
    if (Helv09) Set_Font(p, Helv09, 0, 1);
    for (int i = 0; i < TRAINING_ATTRIBUTE; i++) {
        const int c = Attribut_Spalte(i), r = Attribut_Reihe(i);
        Stempel(s.icons, 0, ICON_HO * i, ICON_BR, ICON_HO, p, 230 * c, 232 + 18 * r);
        if (Helv09) Draw_Text(p, ATTRIBUT_NAME[i], 28 + 230 * c, 236 + 18 * r, TEXT);
    }
}

void Kopf_Malen(Bild* p)
{
    if (!Helv09) return;
    Set_Font(p, Helv09, 0, 1);
    Draw_Text_Tags(p, "@TZ0220Training", 0, 4, TEXT, nullptr);
}

// The panel's background: the bars over the darkened background.
Bild* Grund(Bild* hintergrund, const Statistik_Feld* felder, int n)
{
    // The background is composed anew for each build, since the two panels have different bars,
    // while s.panel keeps its size and is reused.
    Free_Bild(s.grund);
    s.grund = Compose_Panel(hintergrund ? hintergrund : Global_Rasen_Bild, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, felder,
                            n, 11);
    if (!s.grund) return nullptr;
    if (!s.panel) s.panel = Alloc_Bild(PANEL_BR, PANEL_HO, s.grund->Map->Tiefe);
    if (!s.panel) return nullptr;
    // s.panel starts as a copy. Values are painted on the copy alone, so s.grund stays free of
    // them and can restore any spot.
    Blit_Bild(s.grund, 0, 0, PANEL_BR, PANEL_HO, s.panel, 0, 0);
    return s.panel;
}

// ---- The player panel's parts -------------------------------------------------

int Spieler_Von(int platz)
{
    // Gives -1 for a place outside the list and for a number beyond the player table. The squad
    // entry also carries flag bits, which the mask removes.
    if (!Kader_Tabelle || platz < 0 || platz >= s.anzahl) return -1;
    const int p = Kader_Tabelle[s.erster + platz] & KADER_SPIELER_MASKE;
    return p < SPIELER_ANZAHL ? p : -1;
}

void Spieler_Liste_Holen()
{
    const int m = Aktiver_Manager();
    // Cleared first, so that without an active manager the list is empty and no old squad stays
    // visible.
    s.anzahl = 0;
    s.erster = 0;
    if (m < 0 || !Kader_Tabelle) return;
    int n = 0;
    Get_Kader_Bereich(Manager[m].Verein, &s.erster, &n);
    // The count is held within the club's squad range and within KADERPLATZ_PLAETZE, the number of
    // places Load_Training_Werte fills.
    s.anzahl = std::clamp(Count_Spieler_Einsatzbereit(Manager[m].Verein, 2), 0, std::min(n, KADERPLATZ_PLAETZE));
}

// Highest value for Training_Oben: 18 players give 13, five or fewer give 0.
int Scroll_Bereich() { return std::max(s.anzahl - ZEILEN, 0); }

void Fotos_Machen()
{
    if (s.fotos && s.fotos_n == s.anzahl) return;
    s.fotos = Free_Bild(s.fotos);
    s.fotos_n = s.anzahl;
    if (s.anzahl <= 0) return;
    // One wide strip holds the photo of list place i at x 52 * i. Scrolling then copies from it
    // and needs no portrait drawn again.
    s.fotos = Alloc_Bild(FOTO_BR * s.anzahl, FOTO_HO, Ui_Farbtiefe());
    if (!s.fotos) return;
    for (int i = 0; i < s.anzahl; i++) {
        const int p = Spieler_Von(i);
        if (p >= 0) Draw_Spieler_Bild(p, s.fotos, FOTO_BR * i, 0, FOTO_BR, FOTO_HO);
    }
}

// Top of visible row r inside the panel, for example 140 for row 2. The Hit_ functions use the
// same steps from 80, which is this plus the panel's 60.
int Zeile_Y(int r) { return LISTE_Y + ZEILE_HO * r; }

// `platz` is the list place that selects the values; `y` is the top of the visible row. Each
// marker's spot is cleaned from s.grund first because unlit ones are blended.
void Zeile_Marken_Malen(Bild* p, int platz, int y)
{
    for (int j = 0; j < TRAINING_ATTRIBUTE; j++) {
        // The nine programmes fill a 3 by 3 grid column by column: j 5 is in column 1, row 2, so x
        // = 346 and my = y + 42.
        const int x = 298 + 48 * (j / 3), my = y + 4 + 19 * (j % 3);
        if (s.grund) Blit_Bild(s.grund, x, my, MARKE, MARKE, p, x, my);
        // Programme 0 means none, so the stored number is one above the marker's index and at most
        // one marker is lit.
        Marke(p, x, my, Training_Werte.programm[platz] == j + 1, false);
    }
    for (int k = 0; k < STUFEN; k++) {
        const int x = 188 + 20 * k, my = y + 23;
        if (s.grund) Blit_Bild(s.grund, x, my, MARKE, MARKE, p, x, my);
        // The load works as a bar and not as a choice: load 2 lights the first two markers.
        Marke(p, x, my, k < Training_Werte.last[platz], false);
    }
}

void Liste_Zeigen()
{
    Zeigen(0, LISTE_Y, PANEL_BR, ZEILE_HO * ZEILEN);
}

}  // namespace

int Calc_Trainingssumme(const uint8_t* werte, int n)
{
    // Level 2 counts as neutral, 3 adds one and 1 takes one away. Levels 3, 3, 2, 1 give 1; levels
    // 1, 1, 1, 3 give -2, which is returned as 0.
    int summe = 0;
    for (int i = 0; i < n; i++) summe += int(werte[i]) - 2;
    return std::max(summe, 0);
}

void Store_Training_Optionen(TextButton* k)
{
    uint8_t* a = Auto_Byte();
    if (!a) return;
    // The two top bits are kept, the rest is rebuilt from the four toggles. With the first and
    // third on, 0xC9 becomes 0xC0 | 1 | 4 = 0xC5.
    uint8_t b = uint8_t(*a & 0xC0);
    for (int i = 0; i < 4; i++)
        if (k[TK_AUTO_TYP + i].Gewaehlt) b = uint8_t(b | (1 << i));
    *a = b;
}

void Load_Training_Werte()
{
    const int m = Aktiver_Manager();
    if (m < 0) return;
    for (int i = 0; i < KADERPLATZ_PLAETZE; i++) {
        // One byte holds both values: the load in the two low bits, the programme above them. 0x17
        // is programme 5 with load 3.
        const uint8_t t = Kaderplatz_Tabelle[m][i].Training;
        Training_Werte.programm[i] = uint8_t(t >> 2);
        Training_Werte.last[i] = uint8_t(t & 3);
    }
    for (int g = 0; g < GRUPPEN; g++) Training_Werte.gruppe[g] = Manager[m].Trainingsplan[PLAN_INTENSITAET + g];
    for (int a = 0; a < TRAINING_ATTRIBUTE; a++)
        Training_Werte.schwerpunkt[a] = Manager[m].Trainingsplan[PLAN_SCHWERPUNKT + a];
}

void Load_Training_Optionen(TextButton* k, int neu_zeichnen)
{
    const int m = Aktiver_Manager();
    if (m < 0) return;
    // The automatics run first because they may rewrite the plan; the copy taken next then shows
    // their result.
    Set_Trainingsplan_Automatik(m);
    Load_Training_Werte();
    // Auto_Byte is null just when no manager is active, which the check above has ruled out.
    const uint8_t a = *Auto_Byte();
    for (int i = 0; i < 4; i++) k[TK_AUTO_TYP + i].Gewaehlt = (a >> i) & 1;
    if (neu_zeichnen && s.arbeit) Redraw_TextButtons(s.arbeit, Global_Rasen_Bild, k, TRAINING_KNOEPFE);
}

void Draw_Training_Hintergrund(Bild* bild, int x, int y, int warnung)
{
    // Blends the lit marker's picture faintly. It needs s.marken loaded; before Bilder_Laden has
    // run it draws nothing.
    Stempel(s.marken, warnung ? MARKE : 0, 0, MARKE, MARKE, bild, x, y, UNLIT_STUFE);
}

// ---- The group panel ------------------------------------------------------------

void Get_Tabelle_Training_Team(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Training_Team");
    s.arbeit = arbeit;
    Bilder_Laden();
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, PANEL_BR, PANEL_HO);
    std::vector<Statistik_Feld> felder{{0, 0, PANEL_BR, 16, Farbe_565(43)},
                                       {0, BALKEN_Y, PANEL_BR, 16, Farbe_565(43)},
                                       {0, FUSS_Y, PANEL_BR, 16, Farbe_565(43)}};
    // One bar behind each attribute name, starting where the 24 pixel wide icon ends.
    for (int i = 0; i < TRAINING_ATTRIBUTE; i++)
        felder.push_back({24 + 230 * Attribut_Spalte(i), 232 + 18 * Attribut_Reihe(i), 116, 16, Farbe_565(41)});
    Bild* p = Grund(hintergrund, felder.data(), int(felder.size()));
    if (!p) return;
    // Everything is painted into the finished s.panel before SchowTabelle brings it into view, so
    // no half-built panel appears.
    Kopf_Malen(p);
    Marken_Malen(p);
    Gruppen_Malen(p);
    Attribute_Malen(p);
    // The new panel covers old highlights, so they are forgotten. Otherwise the next hover change
    // would try to restore a mark that is gone.
    s.hover_team = s.hover_skill = -1;
    if (arbeit) SchowTabelle(p, arbeit, PANEL_BLENDEN, PANEL_X, PANEL_Y);
}

void Draw_Training_Team()
{
    if (!s.panel) return;
    Gruppen_Malen(s.panel);
    // 190 rows from y 20 reach 210, the lower end of the lowest group picture.
    Zeigen(0, GRUPPE_Y[0], PANEL_BR, 190);
}

void Draw_Training_Skills()
{
    if (!s.panel) return;
    Marken_Malen(s.panel);
    // Just the two marker columns are copied, since names and icons do not change with the levels.
    Zeigen(150, 232, 60, 90);
    Zeigen(380, 232, 60, 90);
}

int Hit_Training_Team(int* gruppe, int* stufe)
{
    // The buttons' panel places moved by (100, 60). Fields are 31 wide but 30 apart, so x 138 lies
    // in both k 0 and k 1 of group 0, and the first match, k 0, wins. Group 2 with k 1 is reported
    // as 21.
    auto bei = [](int x, int y) {
        for (int i = 0; i < GRUPPEN; i++)
            for (int k = 0; k < STUFEN; k++)
                if (In(x, y, 108 + 110 * i + 30 * k, 170 + GRUPPE_Y[i], 31, 32)) return 10 * i + k;
        return -1;
    };
    // The highlight follows where the pointer is now, while a press counts at the place where it
    // was made, even if the pointer has since moved on.
    const int neu = bei(Maus_Zustand.Hot_X, Maus_Zustand.Hot_Y);
    if (neu != s.hover_team) {
        if (s.hover_team >= 0) {
            const int i = s.hover_team / 10, k = s.hover_team % 10;
            Zurueck(108 + 110 * i + 30 * k, 170 + GRUPPE_Y[i], KNOPF, KNOPF);
        }
        s.hover_team = neu;
        if (neu >= 0) Leuchten(108 + 110 * (neu / 10) + 30 * (neu % 10), 170 + GRUPPE_Y[neu / 10], KNOPF, KNOPF,
                               0xFFFF);
    }
    const int d = Gedrueckt(s.team_klicks, bei);
    // Without a press the output arguments stay untouched, so callers must test the result before
    // using them.
    if (d < 0) return -1;
    *gruppe = d / 10;
    *stufe = d % 10;
    return d;
}

int Hit_Training_Skill(int* attribut, int* stufe)
{
    auto bei = [](int x, int y) {
        for (int i = 0; i < TRAINING_ATTRIBUTE; i++)
            for (int k = 0; k < STUFEN; k++)
                if (In(x, y, 250 + 230 * Attribut_Spalte(i) + 20 * k, 296 + 18 * Attribut_Reihe(i), MARKE, MARKE))
                    return 10 * i + k;
        return -1;
    };
    const int neu = bei(Maus_Zustand.Hot_X, Maus_Zustand.Hot_Y);
    // The cursor is 16 wide and the marker 12, so it starts two pixels further left and up to sit
    // centred.
    auto ort = [](int h, int* x, int* y) {
        *x = 250 + 230 * Attribut_Spalte(h / 10) + 20 * (h % 10) - 2;
        *y = 296 + 18 * Attribut_Reihe(h / 10) - 2;
    };
    Cursor_Wechsel(s.hover_skill, neu, ort);
    const int d = Gedrueckt(s.skill_klicks, bei);
    if (d < 0) return -1;
    *attribut = d / 10;
    *stufe = d % 10;
    return d;
}

void Training_DeInit()
{
    if (s.icons || s.grund || s.panel) Protokoll("Training De Init!");
    for (Bild** b : {&s.icons, &s.marken, &s.cursor, &s.gruppen, &s.knoepfe, &s.grund, &s.panel, &s.fotos})
        *b = Free_Bild(*b);
    s.fotos_n = 0;
    // The flag pairs each Load_Spieler_Icons with one Free_Spieler_Icons, however often the panels
    // were rebuilt or this is called.
    if (s.spieler_icons) Free_Spieler_Icons();
    s.spieler_icons = false;
    Regler_Freigeben(&Training_Regler);
    s.hover_team = s.hover_skill = s.hover_name = s.hover_prog = s.hover_last = -1;
    s.regler_wert = -1;
}

// ---- The player panel -----------------------------------------------------------

int Training_Zeilen() { return std::min(s.anzahl, ZEILEN); }

// Paints one player into s.panel at height y and shows nothing by itself; the caller copies the
// finished list out. `zeile` counts visible rows from 0.
void Draw_Training_Spieler(int zeile, int y)
{
    Bild* p = s.panel;
    const int platz = Training_Oben + zeile;
    const int sp = Spieler_Von(platz);
    if (!p || sp < 0) return;
    if (s.fotos) Blit_Bild(s.fotos, FOTO_BR * platz, 0, FOTO_BR, FOTO_HO, p, 0, y);
    const Kaderplatz& k = Kaderplatz_Tabelle[Aktiver_Manager()][platz];
    if (Helv09) {
        Set_Font(p, Helv09, 0, 1);
        // A player in the eleven or on the bench shows a shirt number, stored from 0 and printed
        // from 1; anyone else gets a dash.
        const uint16_t eintrag = Kader_Tabelle[s.erster + platz];
        char text[120];
        if (eintrag & (KADER_BANK | KADER_ELF))
            std::snprintf(text, sizeof text, "@TR0068%d", int(Get_Feld(Spieler_Trikot[sp], T_NUMMER)) + 1);
        else
            std::snprintf(text, sizeof text, "@TR0068-");
        Draw_Text_Tags(p, text, 0, y + 4, TEXT, nullptr);
        std::string name;
        Get_Spielername(name, NAME_NEU | (s.erster + platz));
        Draw_Text(p, name.c_str(), 72, y + 4, TEXT);
        // Exhaustion is printed in a colour taken from a scale running from 0 to 80.
        std::snprintf(text, sizeof text, "@TR0167%d", int(k.Erschoepfung));
        Draw_Text_Tags(p, text, 0, y + 3, Get_Farbe_Wertskala(k.Erschoepfung, 0, 80, 0), nullptr);
        const uint32_t a = Spieler_Wort_A[sp];
        const int pos = int(Get_Feld(Spieler_Wort_B[sp], B_POSITION));
        std::snprintf(text, sizeof text, "@TL0072%s@TR0167%d,%d,%d  %d", Get_Text(473 + pos),
                      int(Get_Feld(a, A_FAEHIGKEIT_1)), int(Get_Feld(a, A_FAEHIGKEIT_2)), int(Get_Feld(a, A_FORM)),
                      int(Calc_Spielerstaerke(a, 1)));
        Draw_Text_Tags(p, text, 0, y + 20, TEXT, nullptr);
    }
    Draw_Spieler_TD(p, &k, 56, y + 17);
    if (Helv08) {
        Set_Font(p, Helv08, 0, 1);
        Draw_Text_Tags(p, "@TZ0067E.@TZ0084F.@TZ0100Z.@TZ0116R.@TZ0132S.@TZ0147S.@TZ0163M.", 0, y + 33, TEXT, nullptr);
    }
    Draw_Charakter_Reihe(p, 58, y + 41, sp, 16, 0, 7);
    for (int j = 0; j < TRAINING_ATTRIBUTE; j++)
        Stempel(s.icons, 0, ICON_HO * j, ICON_BR, ICON_HO, p, 270 + 48 * (j / 3), y + 2 + 19 * (j % 3));
    // The icons end at x 294 of the first column and the markers start at 298, so cleaning a
    // marker's spot leaves its icon intact.
    Zeile_Marken_Malen(p, platz, y);
}

void Draw_Training_Liste(Bild* liste, Bild*, int y)
{
    Clear_Zeilenliste();
    if (!liste) return;
    // All five rows are cleaned even when fewer players follow. The rows themselves are painted
    // into s.panel, so `liste` must be that same picture, as the calls here see to.
    if (s.grund) Blit_Bild(s.grund, 0, y, PANEL_BR, ZEILE_HO * ZEILEN, liste, 0, y);
    for (int r = 0; r < Training_Zeilen(); r++) {
        // Ids are added in row order, so the row number Hit_Training_Spieler returns is also the
        // index in this list.
        Add_Zeilen_Id(s.erster + Training_Oben + r);
        Draw_Training_Spieler(r, y + ZEILE_HO * r);
    }
}

void Draw_Training_Zeile(int eintrag, int zeile)
{
    if (!s.panel || zeile < 0 || zeile >= Training_Zeilen()) return;
    const int y = Zeile_Y(zeile);
    // The values come from list place `eintrag` but are painted at visible row `zeile`; after
    // scrolling the two differ by Training_Oben.
    Zeile_Marken_Malen(s.panel, eintrag, y);
    Zeigen(180, y, 260, ZEILE_HO);
}

void Callback_Training_Scroll()
{
    const int w = Regler_Wert;
    // Negative values and an unmoved slider end here, which saves redrawing five rows for nothing.
    if (w < 0 || w == s.regler_wert) return;
    s.regler_wert = w;
    Training_Oben = std::min(w, Scroll_Bereich());
    Draw_Training_Liste(s.panel, nullptr, LISTE_Y);
    Zeigen(0, LISTE_Y, PANEL_BR, ZEILE_HO * ZEILEN);
}

void Get_Tabelle_Training_Spieler(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Training_Spieler");
    s.arbeit = arbeit;
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, PANEL_BR, PANEL_HO);
    Bilder_Laden();
    // The order matters: the list gives s.anzahl, from which the photo strip, the number of rows
    // and the slider's range follow.
    Spieler_Liste_Holen();
    Fotos_Machen();
    Training_Oben = 0;
    // Matches the list drawn from the top below, so a first callback with value 0 causes no second
    // drawing.
    s.regler_wert = 0;
    const int zeilen = Training_Zeilen();
    std::vector<Statistik_Feld> felder{{0, 0, PANEL_BR, 16, Farbe_565(43)}};
    for (int r = 0; r < zeilen; r++) {
        felder.push_back({54, Zeile_Y(r), 118, 14, Farbe_565(41)});
        felder.push_back({54, Zeile_Y(r) + 16, 118, 14, Farbe_565(42)});
    }
    // Closes the list right under its last row: with three players at y 200, with five or more at
    // y 320.
    felder.push_back({0, Zeile_Y(zeilen), PANEL_BR, 4, Farbe_565(43)});
    Bild* p = Grund(hintergrund, felder.data(), int(felder.size()));
    if (!p) return;
    Kopf_Malen(p);
    Draw_Training_Liste(p, nullptr, LISTE_Y);
    s.hover_name = s.hover_prog = s.hover_last = -1;
    Set_Listen_Regler(&Training_Regler, Scroll_Bereich(), Callback_Training_Scroll);
    if (arbeit) SchowTabelle(p, arbeit, PANEL_BLENDEN, PANEL_X, PANEL_Y);
}

int Hit_Training_Spieler()
{
    // The name bar of each visible row, at panel x 54 moved by 100. The result is a visible row,
    // not a list place.
    auto bei = [](int x, int y) {
        int z = -1;
        for (int r = 0; r < Training_Zeilen(); r++)
            if (In(x, y, 154, 80 + ZEILE_HO * r, 118, 14)) z = r;
        return z;
    };
    const int neu = bei(Maus_Zustand.Hot_X, Maus_Zustand.Hot_Y);
    if (neu != s.hover_name) {
        if (s.hover_name >= 0) Zurueck(154, 80 + ZEILE_HO * s.hover_name, 118, 14);
        s.hover_name = neu;
        if (neu >= 0) Leuchten(154, 80 + ZEILE_HO * neu, 118, 14, Farbe_565(43));
    }
    return Gedrueckt(s.name_klicks, bei);
}

int Hit_Training_Programm(int* zeile, int* programm, int* frei)
{
    // Fields are the 16 by 16 cursor squares, two pixels outside the markers: 396 = 100 + 298 - 2
    // and 82 = 60 + 20 + 4 - 2. Packing row and programme as 10 * r + j works because j stays
    // below 9.
    auto bei = [](int x, int y) {
        for (int r = 0; r < Training_Zeilen(); r++)
            for (int j = 0; j < TRAINING_ATTRIBUTE; j++)
                if (In(x, y, 396 + 48 * (j / 3), 82 + 19 * (j % 3) + ZEILE_HO * r, 16, 16)) return 10 * r + j;
        return -1;
    };
    const int neu = bei(Maus_Zustand.Hot_X, Maus_Zustand.Hot_Y);
    // Undoes the packing: h 37 is row 3, programme 7, so x = 396 + 48 * 2 = 492 and y = 82 + 19 +
    // 180 = 281.
    auto ort = [](int h, int* x, int* y) {
        *x = 396 + 48 * (h % 10 / 3);
        *y = 82 + 19 * (h % 10 % 3) + ZEILE_HO * (h / 10);
    };
    Cursor_Wechsel(s.hover_prog, neu, ort);
    if (frei) *frei = 0;
    const int d = Gedrueckt(s.prog_klicks, bei);
    if (d < 0) return -1;
    *zeile = d / 10;
    *programm = d % 10;
    return d;
}

int Hit_Training_Intensitaet(int* zeile, int* last)
{
    // The three load markers with a two pixel margin: 286 = 100 + 188 - 2 and 101 = 60 + 20 + 23 -
    // 2.
    auto bei = [](int x, int y) {
        for (int r = 0; r < Training_Zeilen(); r++)
            for (int k = 0; k < STUFEN; k++)
                if (In(x, y, 286 + 20 * k, 101 + ZEILE_HO * r, 16, 16)) return 10 * r + k;
        return -1;
    };
    const int neu = bei(Maus_Zustand.Hot_X, Maus_Zustand.Hot_Y);
    if (neu != s.hover_last) {
        if (s.hover_last >= 0) Zurueck(286 + 20 * (s.hover_last % 10), 101 + ZEILE_HO * (s.hover_last / 10), 16, 16);
        s.hover_last = neu;
        if (neu >= 0) Leuchten(286 + 20 * (neu % 10), 101 + ZEILE_HO * (neu / 10), 16, 16, 0xFFFF);
    }
    const int d = Gedrueckt(s.last_klicks, bei);
    if (d < 0) return -1;
    *zeile = d / 10;
    *last = d % 10;
    return d;
}

// ---- The page ---------------------------------------------------------------------

namespace {

// The panel's fields begin their reading: presses made before are not theirs.
void Klicks_Beginnen()
{
    for (Maus_Klicks* k : {&s.team_klicks, &s.skill_klicks, &s.name_klicks, &s.prog_klicks, &s.last_klicks})
        k->Start();
}

void Panel_Zeigen(Bild* arbeit)
{
    Klicks_Beginnen();
    if (Training_Buttons[TK_TEAM].Gewaehlt) {
        Get_Tabelle_Training_Team(arbeit, Global_Rasen_Bild);
    } else {
        Get_Tabelle_Training_Spieler(arbeit, Global_Rasen_Bild);
        // The slider stands right of the panel, so it is not part of s.panel and has to be drawn
        // separately once the panel is up.
        if (Screen_Da()) Regler_Zeichnen(&Training_Regler, &Screen_Bild, -1, 0);
    }
}

// The automatics' bit of a manual change is cleared; when its toggle was on,
// the toggles are read again, which shows it off.
void Hand_Aenderung(int knopf)
{
    uint8_t* a = Auto_Byte();
    if (!a) return;
    *a = uint8_t(*a & ~(1 << (knopf - TK_AUTO_TYP)));
    // The reload runs the automatics again and refills Training_Werte from the stored plan.
    // Callers must therefore have stored the manual change first, and the bit must already be
    // clear, or the new value would be overwritten.
    if (Training_Buttons[knopf].Gewaehlt) Load_Training_Optionen(Training_Buttons, 1);
}

void Spieler_Ereignisse()
{
    const int m = Aktiver_Manager();
    if (s.anzahl > ZEILEN && Screen_Da()) Regler_Zeichnen(&Training_Regler, &Screen_Bild, -1, -1);
    const int name = Hit_Training_Spieler();
    if (name >= 0) {
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        // The player card covers the page, so the screen is saved to a file before it and fetched
        // back afterwards.
        Screen_Sichern("scall.tmp");
        Show_Zeile_Spielerinfo(0, name);
        Screen_Holen("scall.tmp");
        // the presses made on the card were its own
        Klicks_Beginnen();
        return;
    }
    int r = 0, j = 0;
    if (Hit_Training_Programm(&r, &j, nullptr) >= 0) {
        const int platz = Training_Oben + r;
        Kaderplatz& k = Kaderplatz_Tabelle[m][platz];
        // Pressing the lit programme again switches it off; pressing another replaces it.
        const int neu = Training_Werte.programm[platz] == j + 1 ? 0 : j + 1;
        Training_Werte.programm[platz] = uint8_t(neu);
        // The load in the low two bits is kept. From 0x17, pressing j 6 gives 3 | (7 << 2) = 0x1F.
        k.Training = uint8_t((k.Training & 3) | (neu << 2));
        Draw_Training_Zeile(platz, r);
        Hand_Aenderung(TK_AUTO_SONDER);
        // one flip a press, however long it is held; two quick presses flip
        // it back, so no wait for the release spends the second
        return;
    }
    int last = 0;
    if (Hit_Training_Intensitaet(&r, &last) >= 0) {
        const int platz = Training_Oben + r;
        Kaderplatz& k = Kaderplatz_Tabelle[m][platz];
        Training_Werte.last[platz] = uint8_t(last + 1);
        // Here the programme bits stay and the load is replaced: 0x17 with the first marker
        // pressed becomes 0x15. A press sets 1 to 3, never 0.
        k.Training = uint8_t((k.Training & ~3) | (last + 1));
        Draw_Training_Zeile(platz, r);
        Hand_Aenderung(TK_AUTO_INTEN);
    }
}

void Team_Ereignisse()
{
    const int m = Aktiver_Manager();
    int i = 0, k = 0;
    if (Hit_Training_Team(&i, &k) >= 0) {
        // Button k stands for level k + 1. The copy is for drawing, the plan entry keeps the value
        // through the next reload.
        Training_Werte.gruppe[i] = uint8_t(k + 1);
        Manager[m].Trainingsplan[PLAN_INTENSITAET + i] = uint8_t(k + 1);
        Draw_Training_Team();
        Hand_Aenderung(TK_AUTO_TYP);
    }
    if (Hit_Training_Skill(&i, &k) >= 0) {
        Training_Werte.schwerpunkt[i] = uint8_t(k + 1);
        Manager[m].Trainingsplan[PLAN_SCHWERPUNKT + i] = uint8_t(k + 1);
        Draw_Training_Skills();
        Hand_Aenderung(TK_AUTO_ART);
    }
}

}  // namespace

void Show_Setup_Training(Bild* arbeit)
{
    s.arbeit = arbeit;
    Load_Training_Optionen(Training_Buttons, 0);
    if (arbeit) Draw_TextButtons(arbeit, Training_Buttons, TRAINING_KNOEPFE);
    // Just the strip with the buttons, the lowest 80 rows, is copied here; Panel_Zeigen brings up
    // the panel itself.
    if (arbeit && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(arbeit, 0, 400, 640, 80, &Screen_Bild, 0, 400);
        Show_Pointer();
    }
    Panel_Zeigen(arbeit);
}

void Training_Seite_Pass(Bild* arbeit)
{
    const int m = Aktiver_Manager();
    if (m < 0) return;
    s.arbeit = arbeit;
    const int b = Handle_TextButtons_Hover(arbeit, Training_Buttons, TRAINING_KNOEPFE, 0, 0);
    bool wechsel = false;
    if (b == TK_TEAM || b == TK_SPIELER) {
        // Team and player buttons work as a pair with exactly one chosen, so pressing the chosen
        // one changes nothing.
        if (!Training_Buttons[b].Gewaehlt) {
            Training_Buttons[b].Gewaehlt = 1;
            Training_Buttons[b == TK_TEAM ? TK_SPIELER : TK_TEAM].Gewaehlt = 0;
            wechsel = true;
        }
    } else if (b >= TK_AUTO_TYP) {
        Training_Buttons[b].Gewaehlt ^= 1;
        // The toggles must be stored before the automatics run, as those work from the manager's
        // data, and the values are read after that so the redraw shows the result.
        Store_Training_Optionen(Training_Buttons);
        Set_Trainingsplan_Automatik(m);
        Load_Training_Werte();
        if (!wechsel && Training_Buttons[TK_TEAM].Gewaehlt) {
            Draw_Training_Team();
            Draw_Training_Skills();
        } else if (!wechsel && s.panel) {
            Draw_Training_Liste(s.panel, nullptr, LISTE_Y);
            Liste_Zeigen();
        }
    }
    if (b >= 0 && arbeit) Redraw_TextButtons(arbeit, Global_Rasen_Bild, Training_Buttons, TRAINING_KNOEPFE);
    if (wechsel) {
        if (Training_Buttons[TK_TEAM].Gewaehlt) {
            // The slider at x 545 lies outside the panel, which ends at 540, so the team panel
            // would not cover it. Its place is restored on the screen and in the work picture.
            Regler_Freigeben(&Training_Regler);
            if (Screen_Da() && Global_Rasen_Bild)
                Blit_Bild(Global_Rasen_Bild, 545, 155, 20, 176, &Screen_Bild, 545, 155);
            if (arbeit && Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, 545, 155, 20, 176, arbeit, 545, 155);
        }
        Panel_Zeigen(arbeit);
        // The new panel has only just begun reading presses, so its fields are first asked in the
        // next pass.
        return;
    }
    if (Training_Buttons[TK_SPIELER].Gewaehlt)
        Spieler_Ereignisse();
    else
        Team_Ereignisse();
}

void Training_Reset()
{
    // Must come before s is overwritten below, or the pictures it points to would be lost without
    // being freed. At program load it finds the pointers null, because s is defined above and
    // already initialised.
    Training_DeInit();
    for (int i = 0; i < TRAINING_KNOEPFE; i++) {
        Training_Buttons[i] = TextButton{};
        Training_Buttons[i].Text = KNOPF_TEXT[i];
        Training_Buttons[i].X = KNOPF_XY[i][0];
        Training_Buttons[i].Y = KNOPF_XY[i][1];
        Training_Buttons[i].Aktiv = 1;
    }
    Training_Buttons[TK_TEAM].Gewaehlt = 1;
    Training_Werte = Training_Werte_Satz{};
    Training_Oben = 0;
    Training_Regler = Regler{};
    s = Seite{};
}

namespace {
// the buttons hold their start state from program load on
const int training_bereit = (Training_Reset(), 0);
}  // namespace
