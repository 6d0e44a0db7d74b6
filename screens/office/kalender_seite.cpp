/*
 * Shows the season calendar and picks days with the mouse. Make_Kalender renders the day numbers
 * into a picture file and each cell's corner into a coordinate file; Get_Tabelle_Kalender loads
 * both into Kalender_Zustand, colours the cells and lays the numbers over them. Cells count from 1
 * July, season days from up to six cells later, so picking and painting convert between them by an
 * offset. The picker needs the loaded coordinates, draws its marks straight on the screen, undoes
 * them from the page picture and remembers the marked cell between calls. Free_Kalender releases
 * the loaded data.
 */
#include "screens/office/kalender_seite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"

const int KALENDER_FARBE[6] = {41, 38, 42, 43, 39, 32};

Kalender_Zustand_Satz Kalender_Zustand;

namespace {

// The calendar's clicks: read from its loading on.
Maus_Klicks Kalender_Klicks;

constexpr int MONATE = 12;
constexpr const char* KALENDER_DATEI = "kalender.tmp";
constexpr const char* KOORD_DATEI = "koord.tmp";
constexpr const char* PFEIL_DATEI = "pfeilsp.all";
constexpr int PFEIL = 24, PFEILE = 16;
// The hover area of modes 0 to 2 on the screen.
constexpr int FELD_X1 = 100, FELD_Y1 = 76, FELD_X2 = 534, FELD_Y2 = 400;

const char* const WOCHENTAGE[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
const char* const MONATSNAMEN[12] = {"Januar", "Februar", "M\x84rz",     "April",   "Mai",      "Juni",
                                     "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// What the tests and the status line keep beside the record.
struct Neben {
    std::string status;
    int wochentag = -1;  // given to Make_Kalender
    int versatz = 0;     // the kinds offset of the panel shown last
    int zeiger_tag = -1, zeiger_klick = 0;
};
// Survives Free_Kalender, so the status text and the weekday can still be read after the page has
// closed.
Neben N;

Font* Schrift() { return Helv09 ? Helv09 : Screen_Bild.Schrift; }

// The kinds offset: the cell of the season's day 0 for the weekday of 1 July.
int Versatz(int wochentag)
{
    // Gives the cell of the first Saturday in July. 1 July on a Monday (0) gives 5, so day 0 is 6
    // July; on a Saturday (5) it gives 0, and on a Sunday (6) it gives 6, which is 7 July.
    static const int O[8] = {5, 4, 3, 2, 1, 0, 6, 7};
    return O[((wochentag % 7) + 7) % 7];
}

int Saison_Tage(const uint8_t* l)
{
    int n = 0;
    for (int m = 0; m < MONATE; m++) n += l[m];
    return n;
}

Bild* Lade_Kalender_Bild()
{
    Bild* b = Load_All_Cut_Direct(Make_Path(KALENDER_DATEI, DIR_TMP), nullptr, Ui_Farbtiefe(), 0, 0, KALENDER_BR,
                                  KALENDER_HO);
    // a picture of another size is no calendar
    if (b && (b->Map->Br != KALENDER_BR || b->Map->Ho != KALENDER_HO)) b = Free_Bild(b);
    return b;
}

// Both files into the record; made anew when either is missing or damaged.
bool Kalender_Laden(const uint8_t* monatslaengen, int wochentag)
{
    Kalender_Zustand_Satz& z = Kalender_Zustand;
    Kalender_Klicks.Start();
    z.bild = Free_Bild(z.bild);
    z.bild = Lade_Kalender_Bild();
    // The coordinates stay loaded until Free_Kalender, and files found on disk are not compared
    // with monatslaengen or wochentag. Other month lengths or another weekday therefore need
    // Free_Kalender and a new Make_Kalender before the panel is drawn.
    if (!z.koord) z.koord = Load_Kalender_Koord();
    if ((!z.bild || !z.koord) && monatslaengen) {
        // Make_Kalender writes both files, so both are read again to keep the picture and the
        // corners from the same run.
        Make_Kalender(monatslaengen, wochentag);
        z.bild = Free_Bild(z.bild);
        z.bild = Lade_Kalender_Bild();
        if (z.koord) Mem_Free(z.koord);
        z.koord = Load_Kalender_Koord();
    }
    return z.bild && z.koord;
}

void Schirm_Blit(Bild* quelle, int sx, int sy, int w, int h, int zx, int zy)
{
    if (!quelle || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(quelle, sx, sy, w, h, &Screen_Bild, zx, zy);
    Show_Pointer();
}

// The cell's kind (-1 none) with the offset o.
int Art(const uint8_t* arten, int zelle, int o)
{
    // Cell 3 with offset 5 lies two days before the season and has no kind; the map is read for at
    // most 366 days.
    const int i = zelle - o;
    if (!arten || i < 0 || i >= 366) return -1;
    return arten[i];
}

uint16_t Art_Farbe(int art) { return Farbe_565(KALENDER_FARBE[art >= 0 && art <= 5 ? art : 0]); }

void Zelle_Ecke(int zelle, int* x, int* y)
{
    *x = Kalender_Zustand.koord[zelle].x + KALENDER_X;
    *y = Kalender_Zustand.koord[zelle].y + KALENDER_Y;
}

// The cell's kind colour at full strength wherever the calendar has no text.
void Hervorheben(int zelle, const uint8_t* arten, int o)
{
    int x = 0, y = 0;
    Zelle_Ecke(zelle, &x, &y);
    if (!Screen_Da()) return;
    Hide_Pointer();
    Farbschluessel_Stempel(&Screen_Bild, Kalender_Zustand.bild, x, y, KALENDER_ZELLE, KALENDER_ZELLE,
                           Art_Farbe(Art(arten, zelle, o)));
    Show_Pointer();
}

// Undoes a mark on one cell; the page picture has the screen's layout, so the same corner serves
// as source and target.
void Zuruecksetzen(Bild* seite, int zelle)
{
    int x = 0, y = 0;
    Zelle_Ecke(zelle, &x, &y);
    Schirm_Blit(seite, x, y, KALENDER_ZELLE, KALENDER_ZELLE, x, y);
}

void Fuellen(int zelle, uint16_t farbe)
{
    int x = 0, y = 0;
    Zelle_Ecke(zelle, &x, &y);
    if (!Screen_Da()) return;
    Hide_Pointer();
    Fill_Rect(&Screen_Bild, x, y, KALENDER_ZELLE, KALENDER_ZELLE, farbe);
    Show_Pointer();
}

int Zelle_Unter(int mx, int my)
{
    const Kalender_Koord* k = Kalender_Zustand.koord;
    for (int i = 0; i < KALENDER_SAETZE; i++) {
        if (k[i].x < 0) continue;
        const int x = k[i].x + KALENDER_X, y = k[i].y + KALENDER_Y;
        if (mx >= x && mx < x + KALENDER_ZELLE && my >= y && my < y + KALENDER_ZELLE) return i;
    }
    return -1;
}

void Panel_Zurueck(Bild* seite) { Schirm_Blit(seite, KALENDER_X, KALENDER_Y, KALENDER_BR, KALENDER_HO, KALENDER_X, KALENDER_Y); }

// The red line from the start cell's centre to the tip and the arrow sprite.
void Pfeil_Malen(int x1, int y1, int x2, int y2)
{
    if (!Screen_Da()) return;
    Bild* stempel = Alloc_Bild(4, 4, Screen_Bild.Map->Tiefe);
    Hide_Pointer();
    if (stempel) {
        Fill_Rect(stempel, 0, 0, 4, 4, KALENDER_ROT);
        Stempel_Linie(&Screen_Bild, stempel, x1, y1, x2, y2);
        Free_Bild(stempel);
    }
    Bild* p = Kalender_Zustand.pfeile;
    // The sprites lie side by side in the order of Get_Pfeil_Richtung: direction 4 is cut out at x
    // = 4 * 24 = 96.
    if (p) Blit_Masked(p, PFEIL * Get_Pfeil_Richtung(x1, y1, x2, y2), 0, PFEIL, PFEIL, &Screen_Bild, x2 - 9, y2 - 11, 0);
    Show_Pointer();
}

void Pfeile_Laden()
{
    Kalender_Zustand_Satz& z = Kalender_Zustand;
    if (z.pfeile) return;
    z.pfeile = Load_All_Cut_Direct(Make_Path(PFEIL_DATEI, DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 0, PFEIL * PFEILE, PFEIL);
    if (z.pfeile) Bild_Transparent(z.pfeile);
}

void Vergessen()
{
    Kalender_Zustand_Satz& z = Kalender_Zustand;
    z.zelle = -1;
    z.lauf_ende = -1;
    z.spitze_x = z.spitze_y = -1;
}

// Modes 0 to 2.
int Tag_Waehlen(Bild* seite, int modus, int s, const uint8_t* arten, int o, int mx, int my)
{
    // z.zelle carries the state between calls: 0 and up is the marked cell, -1 no mark, -2 an
    // arrow that ends at the free pointer rather than on a cell.
    Kalender_Zustand_Satz& z = Kalender_Zustand;
    const bool im_feld = mx >= FELD_X1 && mx <= FELD_X2 && my >= FELD_Y1 && my <= FELD_Y2;
    const bool pfeil = modus == 2 && s >= 0;
    if (!im_feld) {
        if (z.zelle >= 0) Zuruecksetzen(seite, z.zelle);
        if (pfeil && (z.zelle != -1 || z.spitze_x >= 0)) Panel_Zurueck(seite);
        Vergessen();
        return -1;
    }
    int i = Zelle_Unter(mx, my);
    if (pfeil && i >= 0 && Art(arten, i, o) != 2) i = -1;
    const int vorher = z.zelle;
    if (i >= 0 && i != vorher) {
        if (vorher >= 0) {
            Wait_Retrace(1);
            Zuruecksetzen(seite, vorher);
        }
        if (pfeil) {
            // The whole panel is restored because the old arrow may cross other cells; the start
            // and target cells are then filled again before the new arrow goes over them.
            Panel_Zurueck(seite);
            if (s + o < KALENDER_SAETZE && z.koord[s + o].x >= 0) Fuellen(s + o, Farbe_565(42));
            Fuellen(i, Farbe_565(43));
            Zelle_Ecke(i, &z.zelle_x, &z.zelle_y);
        } else {
            Hervorheben(i, arten, o);
            Zelle_Ecke(i, &z.zelle_x, &z.zelle_y);
        }
        z.zelle = i;
    } else if (i < 0 && !pfeil && vorher >= 0) {
        // off the cells: the highlight goes
        Zuruecksetzen(seite, vorher);
        Vergessen();
    }
    // The arrow is redrawn only when its tip moves, and not at all while the pointer stays within
    // one target cell. On a cell the tip snaps to 5 pixels in from the corner; elsewhere the panel
    // is restored here first, as the block above does so only for a new cell.
    if (pfeil && !(i >= 0 && i == vorher) && s + o < KALENDER_SAETZE && z.koord[s + o].x >= 0) {
        const int tx = i >= 0 ? z.zelle_x + 5 : mx, ty = i >= 0 ? z.zelle_y + 5 : my;
        if (tx != z.spitze_x || ty != z.spitze_y) {
            if (i < 0) Panel_Zurueck(seite);
            int sx = 0, sy = 0;
            Zelle_Ecke(s + o, &sx, &sy);
            Pfeil_Malen(sx + 5, sy + 5, tx, ty);
            if (i < 0) z.zelle = -2;
            z.spitze_x = tx;
            z.spitze_y = ty;
        }
    }
    // Without an arrow, a July cell before the season gives a negative day: cell 3 with offset 5
    // gives -2. Handle_Kalender_Tag takes no click on it.
    return z.zelle >= 0 ? z.zelle - o : -1;
}

// Mode 3: the camp's range.
int Lager_Waehlen(Bild* seite, int s, const uint8_t* arten, int o, int mx, int my, bool links)
{
    Kalender_Zustand_Satz& z = Kalender_Zustand;
    int i = Zelle_Unter(mx, my);
    if (s < 0) {
        if (i >= 0 && Art(arten, i, o) != 2) i = -1;
        if (i != z.zelle) {
            if (z.zelle >= 0) Zuruecksetzen(seite, z.zelle);
            if (i >= 0) {
                Hervorheben(i, arten, o);
                Zelle_Ecke(i, &z.zelle_x, &z.zelle_y);
            }
            z.zelle = i;
        }
        const int ergebnis = z.zelle >= 0 ? z.zelle - o : -1;
        // Forgetting the cell makes the next call, now with a first day, mark the run even if the
        // pointer has not moved.
        if (links) z.zelle = -1;
        return ergebnis;
    }
    const int g = s + o;
    if (i >= 0 && i != z.zelle) {
        z.lauf_ende = i;
        if (i >= g) {
            // Marks bookable cells from the first day up to the pointer and clears those behind
            // it, which a longer run may have marked earlier. With offset 5, first day 10, the
            // pointer on cell 20 and cells 15 to 17 bookable but 18 not, lauf_ende is 17.
            for (int j = g; j < KALENDER_SAETZE && z.koord[j].x >= 0 && Art(arten, j, o) == 2; j++) {
                if (j <= i) {
                    Hervorheben(j, arten, o);
                    z.lauf_ende = j;
                } else {
                    Zuruecksetzen(seite, j);
                }
            }
        } else {
            for (int j = g + 1; j < KALENDER_SAETZE && z.koord[j].x >= 0 && Art(arten, j, o) == 2; j++)
                Zuruecksetzen(seite, j);
        }
        z.zelle = i;
    }
    // A click answers the end of the run, day 12 for cell 17 with offset 5; without a click the
    // pointer's own day is returned.
    if (links) {
        z.zelle = -1;
        return z.lauf_ende >= 0 ? z.lauf_ende - o : -1;
    }
    return i >= 0 ? i - o : -1;
}

}  // namespace

// Renders the calendar for the month lengths l, January first, and the weekday w0 of 1 July, then
// saves it in 16 and 15 bit form. The coordinates are written even without a font, in which case
// the picture has no text.
void Make_Kalender(const uint8_t* l, int w0)
{
    N.wochentag = w0;
    if (!l) return;
    Bild* p16 = Alloc_Bild(KALENDER_BR, KALENDER_HO, 16);
    Bild* p15 = Alloc_Bild(KALENDER_BR, KALENDER_HO, 15);
    std::vector<Kalender_Koord> koord(KALENDER_SAETZE);
    if (p16 && p15) {
        Font* f = Schrift();
        if (f) Set_Font(p16, f, 0, 1);
        char zeile[48];
        int b = ((w0 % 7) + 7) % 7, n = 0;
        for (int m = 0; m < MONATE; m++) {
            const int laenge = l[(m + 6) % 12];
            for (int d = 1; d <= laenge; d++) {
                const int c = (b + d - 1) % 7, r = (b + d - 1) / 7;
                const int x = KALENDER_MONAT_BR * (m % 4) + KALENDER_RASTER * c;
                const int y = KALENDER_MONAT_HO * (m / 4) + KALENDER_RASTER * r + 18;
                std::snprintf(zeile, sizeof zeile, "@TZ%4d%d", x + 7, d);
                if (f) Draw_Text_Tags(p16, zeile, 0, y + 21, c == 6 ? KALENDER_ROT : KALENDER_TINTE, nullptr);
                // The corner lies 35 rows below the block's top plus the row's share, the same
                // grid that Get_Tabelle_Kalender uses for its blank cells, so both must change
                // together. Days past the table's end get a number but no record.
                if (n < KALENDER_SAETZE) koord[n++] = {x, y + 17};
            }
            // The next month starts where this one ends: after a 31-day July from column 2, August
            // starts in column 5.
            b = (b + laenge) % 7;
        }
        for (int k = 0; k < 4 && f; k++)
            for (int j = 0; j < 7; j++) {
                std::snprintf(zeile, sizeof zeile, "@TZ%4d%s", KALENDER_MONAT_BR * k + KALENDER_RASTER * j + 7,
                              WOCHENTAGE[j]);
                Draw_Text_Tags(p16, zeile, 1, 4, j == 6 ? KALENDER_ROT : KALENDER_TINTE, nullptr);
            }
        for (int m = 0; m < MONATE && f; m++) {
            std::snprintf(zeile, sizeof zeile, "@TZ%4d%s", KALENDER_MONAT_BR * (m % 4) + 52, MONATSNAMEN[(m + 6) % 12]);
            Draw_Text_Tags(p16, zeile, 0, KALENDER_MONAT_HO * (m / 4) + 22, 0xFFFF, nullptr);
        }
        Convert_Bild(p16, p15, 0);
        Save_All(Make_Path(KALENDER_DATEI, DIR_TMP), p16, p15, nullptr);
        Save_Kalender_Koord(koord.data());
    }
    Free_Bild(p16);
    Free_Bild(p15);
}

// Returns a table from Mem_Alloc, which the caller frees with Mem_Free, or null when the file is
// missing or too short.
Kalender_Koord* Load_Kalender_Koord()
{
    FILE* f = Data_Open(KOORD_DATEI, 0, DIR_TMP);
    if (!f) return nullptr;
    std::vector<uint8_t> daten(KALENDER_KOORD_BYTES);
    const int32_t n = Data_Read(f, daten.data(), KALENDER_KOORD_BYTES);
    Data_Close(f);
    if (n != KALENDER_KOORD_BYTES) return nullptr;
    auto* t = static_cast<Kalender_Koord*>(Mem_Alloc(sizeof(Kalender_Koord) * KALENDER_SAETZE));
    if (!t) return nullptr;
    Byte_Leser r(daten);
    for (int i = 0; i < KALENDER_SAETZE; i++) {
        t[i].x = r.i32();
        t[i].y = r.i32();
        // a corner that would put the cell outside the picture is no cell
        if (t[i].x < 0 || t[i].y < 0 || t[i].x > KALENDER_BR - KALENDER_ZELLE || t[i].y > KALENDER_HO - KALENDER_ZELLE)
            t[i] = Kalender_Koord{};
    }
    return t;
}

void Save_Kalender_Koord(const Kalender_Koord* t)
{
    if (!t) return;
    Byte_Schreiber w;
    for (int i = 0; i < KALENDER_SAETZE; i++) {
        w.i32(t[i].x);
        w.i32(t[i].y);
    }
    FILE* f = Data_Open(KOORD_DATEI, 1, DIR_TMP);
    if (!f) return;
    Data_Write(f, w.data().data(), static_cast<int32_t>(w.size()));
    Data_Close(f);
}

void Get_Tabelle_Kalender(Bild* arbeit, Bild* hintergrund, const uint8_t* l, int wochentag, const uint8_t* arten,
                          const char* status, int erste_zelle)
{
    Kalender_Zustand_Satz& z = Kalender_Zustand;
    Protokoll("Get_Tabelle_Kalender");
    Clear_Effekt_Rechtecke();
    N.status = status ? status : "";
    N.versatz = Versatz(wochentag);
    Vergessen();
    if (!l || !Kalender_Laden(l, wochentag)) return;
    std::vector<Statistik_Feld> felder;
    const uint16_t band = Farbe_565(43), zelle = Farbe_565(41);
    for (int k = 0; k < 4; k++) felder.push_back({KALENDER_MONAT_BR * k, 0, 105, 16, band});
    felder.push_back({0, KALENDER_STATUS_Y, KALENDER_STATUS_BR, KALENDER_STATUS_HO, band});
    for (int m = 0; m < MONATE; m++) {
        const int x = KALENDER_MONAT_BR * (m % 4), y = KALENDER_MONAT_HO * (m / 4);
        felder.push_back({x, y + 18, 105, 16, KALENDER_TINTE});
        for (int j = 0; j < 42; j++)
            felder.push_back({x + KALENDER_RASTER * (j % 7), y + KALENDER_RASTER * (j / 7) + 35, KALENDER_ZELLE,
                              KALENDER_ZELLE, zelle});
    }
    const int tage = Saison_Tage(l);
    // arten starts with season day 0, which lands on erste_zelle. The picker uses
    // Versatz(wochentag) instead, so the two must agree or a picked day differs from the one
    // coloured.
    for (int i = 0; arten && i < tage - erste_zelle && i < 366; i++) {
        const int c = erste_zelle + i;
        if (c < 0 || c >= KALENDER_SAETZE || z.koord[c].x < 0) continue;
        felder.push_back({z.koord[c].x, z.koord[c].y, KALENDER_ZELLE, KALENDER_ZELLE, Art_Farbe(arten[i])});
    }
    Add_Effekt_Rechteck(0, 0, KALENDER_BR, 16);
    for (int y : {18, 128, 238}) Add_Effekt_Rechteck(0, y, KALENDER_BR, 106);
    Add_Effekt_Rechteck(0, KALENDER_STATUS_Y, KALENDER_BR, KALENDER_STATUS_HO);
    Bild* p = Compose_Panel(hintergrund, KALENDER_X, KALENDER_Y, KALENDER_BR, KALENDER_HO, felder.data(),
                            static_cast<int>(felder.size()), 11);
    if (!p) return;
    // Taken before any text is printed, so that the saved band stays blank and
    // Draw_Kalender_Statuszeile can wipe the old line with it. It is kept until Free_Kalender.
    if (!z.status) {
        z.status = Alloc_Bild(KALENDER_STATUS_BR, KALENDER_STATUS_HO, p->Map->Tiefe);
        if (z.status) Blit_Bild(p, 0, KALENDER_STATUS_Y, KALENDER_STATUS_BR, KALENDER_STATUS_HO, z.status, 0, 0);
    }
    if (Font* f = Schrift()) {
        Set_Font(p, f, 0, 1);
        Draw_Text_Tags(p, N.status.c_str(), 0, KALENDER_STATUS_Y + 2, KALENDER_TINTE, nullptr);
    }
    // The day numbers and names come last, since the coloured cells would otherwise cover them.
    Blit_Masked(z.bild, 0, 0, KALENDER_BR, KALENDER_HO, p, 0, 0, 0);
    if (arbeit) SchowTabelle(p, arbeit, PANEL_BLENDEN, KALENDER_X, KALENDER_Y);
    Free_Bild(p);
}

void Draw_Kalender_Statuszeile(const char* text)
{
    N.status = text ? text : "";
    Bild* band = Kalender_Zustand.status;
    if (!band || !Screen_Da()) return;
    Bild* b = Alloc_Bild(KALENDER_STATUS_BR, KALENDER_STATUS_HO, band->Map->Tiefe);
    if (!b) return;
    Blit_Bild(band, 0, 0, KALENDER_STATUS_BR, KALENDER_STATUS_HO, b, 0, 0);
    if (Font* f = Schrift()) {
        Set_Font(b, f, 0, 1);
        Draw_Text_Tags(b, N.status.c_str(), 0, 2, KALENDER_TINTE, nullptr);
    }
    Schirm_Blit(b, 0, 0, KALENDER_STATUS_BR, KALENDER_STATUS_HO, KALENDER_X, KALENDER_Y + KALENDER_STATUS_Y);
    Free_Bild(b);
}

int Handle_Kalender_Tag(Bild* seite, int modus, int start, const uint8_t*, int wochentag, const uint8_t* arten,
                        int* klick)
{
    if (N.zeiger_tag != -1 || N.zeiger_klick) {
        if (klick) *klick = N.zeiger_klick;
        return N.zeiger_tag;
    }
    if (klick) *klick = 0;
    Kalender_Zustand_Satz& z = Kalender_Zustand;
    if (!z.koord) return -1;
    const int o = Versatz(wochentag);
    // a day is clicked where the press was made (a later press waits for
    // the next round); without one the mark follows the hand
    Maus_Klick k;
    // Presses of other buttons are dropped on the way to the first left one.
    bool links = false;
    while (!links && Kalender_Klicks.Naechster(&k)) links = k.Taste == 1;
    int mx = k.X, my = k.Y;
    if (!links) Maus_Hot_Spot(&mx, &my);
    if (modus == 3) {
        const int d = Lager_Waehlen(seite, start, arten, o, mx, my, links);
        // Unlike in the other modes, a press counts here even off the days, so a click can come
        // with the answer -1.
        if (klick && links) *klick = 1;
        return d;
    }
    if (modus == 2) Pfeile_Laden();
    const int d = Tag_Waehlen(seite, modus, start, arten, o, mx, my);
    if (klick && links && d >= 0) *klick = 1;
    return d;
}

// Sixteen directions clockwise from straight up: 0 up, 4 right, 8 down, 12 left. Two equal points
// give 0.
int Get_Pfeil_Richtung(int x1, int y1, int x2, int y2)
{
    const int dx = x1 - x2, dy = y1 - y2;
    // atan times pi, cut to a whole number, splits a quarter circle into steps 0 to 4; a vertical
    // line is set to 0 to avoid dividing by zero. A tip 10 right and 10 up gives -2.47, so 2, and
    // then 4 - 2 = 2.
    int e = dx == 0 ? 0 : std::abs(static_cast<int>(std::trunc(std::atan(double(dy) / double(dx)) * 3.14159265)));
    if (dy >= 0 && dx < 0) e = 4 - e;
    // Straight down meets this condition and the next, so their order counts: 0 becomes 4, then 12
    // - 4 = 8.
    if (dy < 0 && dx <= 0) e = e + 4;
    if (dy < 0 && dx >= 0) e = 12 - e;
    if (dy >= 0 && dx > 0) e = e + 12;
    // A steep line up and to the left reaches 4 + 12 = 16, which is straight up again.
    return e >= 16 ? 0 : e;
}

void Free_Kalender()
{
    Kalender_Zustand_Satz& z = Kalender_Zustand;
    z.bild = Free_Bild(z.bild);
    z.status = Free_Bild(z.status);
    z.pfeile = Free_Bild(z.pfeile);
    if (z.koord) Mem_Free(z.koord);
    z.koord = nullptr;
    Vergessen();
}

// Uses the offset of the panel shown last: with offset 5, day 0 is cell 5. July cells before the
// season have no day here and give false.
bool Kalender_Zelle(int tag, int* x, int* y)
{
    const int c = tag + N.versatz;
    const Kalender_Koord* k = Kalender_Zustand.koord;
    if (!k || tag < 0 || c >= KALENDER_SAETZE || k[c].x < 0) return false;
    *x = k[c].x + KALENDER_X;
    *y = k[c].y + KALENDER_Y;
    return true;
}

const std::string& Kalender_Statuszeile() { return N.status; }
int Kalender_Wochentag() { return N.wochentag; }

// Tag -1 with klick 0 gives the picker back to the mouse.
void Kalender_Zeiger(int tag, int klick)
{
    N.zeiger_tag = tag;
    N.zeiger_klick = klick;
}

void Kalender_Seite_Reset()
{
    Free_Kalender();
    N = Neben{};
}
