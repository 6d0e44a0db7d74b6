/*
 * Draws the stock exchange's graphics from pieces cut out of two picture files: texts, frames,
 * dividers, the price chart and the ticker strip. The two character sheets live in `boegen` and
 * are shared by the text methods, so Load_Boersen_Schrift has to succeed before Draw_Boersen_Text
 * puts out anything. Frames, dividers and the chart grid are loaded afresh on each call and freed
 * again. For the chart, Calc_Kurs_Spanne sets the scale, Draw_Kurs_Kurve plots into a picture of
 * its own and Draw_Kurs_Raster merges that into the grid. Build_Boersen_Ticker leaves its text in
 * Text_Puffer, and Make_Boersen_Laufschrift turns a text into the strip to scroll.
 */
#include "screens/club/boerse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "business/aktien.h"
#include "gfx/bild.h"
#include "gfx/bild_vorrat.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/text_puffer.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "world/texte.h"

namespace {

constexpr int TEXT_FIRMA = 166;  // the companies' names 166-177
// "boerse.all": the character sheet, the frame tile (8 x 8 corners around
// 2-pixel edges), the divider pieces.
constexpr int SCHRIFT_X = 448, SCHRIFT_Y = 0, SCHRIFT_BR = 192, SCHRIFT_HO = 94, SCHRIFT_SPALTEN = 32;
constexpr int KACHEL_X = 608, KACHEL_Y = 96, ECKE = 8, KANTE = 2, KACHEL = 2 * ECKE + KANTE;
constexpr int SENKRECHT_X = 450, SENKRECHT_Y = 12, SENKRECHT_BR = 2, SENKRECHT_HO = 12;
constexpr int WAAGRECHT_X = 577, WAAGRECHT_Y = 96, WAAGRECHT_BR = 8, WAAGRECHT_HO = 2;
constexpr uint16_t HELL_AB = 50000;
constexpr uint16_t RASTER_RAND = 0x1082;

// The character sheet and its bright copy.
enum { BOGEN, BOGEN_HELL, BOEGEN };
Bild_Vorrat boegen(BOEGEN);

const char* Boerse_Pfad() { return Make_Path("boerse.all", DIR_GRAFIK); }

bool Tiefe_15(const Bild* b) { return b && b->Map && b->Map->Tiefe == 15; }

// Zeilen_Bytes counts bytes, so the row offset is added before the cast to 16-bit pixels. The
// picture must have passed Zwei_Byte first.
uint16_t* Zeile(Bild* b, int y) { return reinterpret_cast<uint16_t*>(b->Map->Pixel + size_t(y) * b->Map->Zeilen_Bytes); }

// The condition for touching pixels through Zeile: unpacked and two bytes a pixel. Both 15 and 16
// bits qualify, but their colour values differ, hence the conversions next to each use.
bool Zwei_Byte(const Bild* b)
{
    return b && b->Map && b->Map->Pixel && !b->Map->Gepackt && (b->Map->Tiefe == 15 || b->Map->Tiefe == 16);
}

// A piece repeated over the rectangle.
void Kacheln(Bild* stueck, int sx, int sy, int sw, int sh, Bild* ziel, int x, int y, int w, int h)
{
    // A step of zero would keep the loops below from ending. A null piece is accepted, so the
    // divider methods need no check of their own.
    if (!stueck || sw <= 0 || sh <= 0) return;
    // The last column and row are cut to what is left, so a width of 11 with 8-pixel pieces draws
    // 8 and then 3.
    for (int yy = 0; yy < h; yy += sh)
        for (int xx = 0; xx < w; xx += sw)
            Blit_Masked(stueck, sx, sy, std::min(sw, w - xx), std::min(sh, h - yy), ziel, x + xx, y + yy, 0);
}

Bild* Lade_Raster() { return Load_All_Cut(Make_Path("raster.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 0, KURS_RASTER_BR, KURS_RASTER_HO); }

}  // namespace

Bild* Load_Boersen_Stueck(int x, int y, int w, int h, bool schluessel)
{
    Bild* b = Load_All_Cut(Boerse_Pfad(), nullptr, Ui_Farbtiefe(), x, y, w, h);
    // A piece of another size is given up, because the callers address fixed places inside it.
    if (b && (b->Map->Br != w || b->Map->Ho != h)) b = Free_Bild(b);
    if (b && schluessel) Bild_Transparent(b);
    return b;
}

int Load_Boersen_Schrift()
{
    // the sheets stay after a ticker strip is made (the office makes one
    // every day): taken again while their file stands as it did and the
    // depth is the same
    if (boegen.Pruefen(Boerse_Pfad(), Ui_Farbtiefe()) == Bild_Vorrat::GLEICH && boegen.Holen(BOGEN) &&
        boegen.Holen(BOGEN_HELL))
        return 1;
    Bild* schrift = Load_Boersen_Stueck(SCHRIFT_X, SCHRIFT_Y, SCHRIFT_BR, SCHRIFT_HO, true);
    // `boegen` takes the sheet before it is checked, so the failure path below can release both
    // through Free_Boersen_Schrift.
    boegen.Halten(BOGEN, schrift);
    // The bright copy needs direct pixel access. Any other format counts as a failed load, and the
    // normal sheet goes too.
    Bild* hell = schrift && Zwei_Byte(schrift) ? Alloc_Bild(SCHRIFT_BR, SCHRIFT_HO, schrift->Map->Tiefe) : nullptr;
    boegen.Halten(BOGEN_HELL, hell);
    if (!hell) {
        Free_Boersen_Schrift();
        return 0;
    }
    const bool t15 = Tiefe_15(schrift);
    // The comparison is on the whole pixel value, in which red holds the top bits. In RGB565 a red
    // of 25 or more passes whatever the rest, 23 or less fails, and at 24 green and blue decide.
    // The limit is converted for 15 bits so that it is in the same format as the pixels.
    const uint16_t grenze = t15 ? Color_565_To_555(HELL_AB) : HELL_AB;
    const uint16_t weiss = t15 ? 0x7FFF : 0xFFFF;
    for (int y = 0; y < SCHRIFT_HO; y++) {
        const uint16_t* q = Zeile(schrift, y);
        uint16_t* z = Zeile(hell, y);
        for (int x = 0; x < SCHRIFT_BR; x++) z[x] = q[x] >= grenze ? weiss : q[x];
    }
    return 1;
}

void Free_Boersen_Schrift() { boegen.Vergessen(); }

void Draw_Boersen_Text(Bild* ziel, const char* text, int x, int y, bool hell)
{
    Bild* bogen = boegen.Holen(hell ? BOGEN_HELL : BOGEN);
    if (!ziel || !text || !bogen) return;
    for (const char* c = text; *c; c++, x += BOERSE_ZEICHEN_BR) {
        // Through unsigned char the codes from 128 up, such as umlauts, stay positive and find
        // their cell.
        const int code = static_cast<unsigned char>(*c);
        if (code == ' ') continue;
        // 'A' is code 65: column 1 and row 2, so its cell starts at (6, 24).
        const int sx = BOERSE_ZEICHEN_BR * (code % SCHRIFT_SPALTEN), sy = BOERSE_ZEICHEN_HO * (code / SCHRIFT_SPALTEN);
        // The sheet is 94 high, not 8 x 12 = 96. Codes from 224 up start at y 84 and have 10 lines
        // left to copy.
        const int h = std::min(BOERSE_ZEICHEN_HO, SCHRIFT_HO - sy);
        if (h > 0) Blit_Masked(bogen, sx, sy, BOERSE_ZEICHEN_BR, h, ziel, x, y, 0);
    }
}

void Draw_Boersen_Text_Rechts(Bild* ziel, const char* text, int x, int y, bool hell)
{
    // Five characters ending at x 100 start at 100 - 30 = 70.
    if (text) Draw_Boersen_Text(ziel, text, x - BOERSE_ZEICHEN_BR * int(std::strlen(text)), y, hell);
}

void Draw_Boersen_Rahmen(Bild* ziel, int x, int y, int w, int h)
{
    // Below 18 pixels the four corners and an edge piece between them would no longer fit.
    if (!ziel || w < KACHEL || h < KACHEL) return;
    // The filling covers the whole rectangle and therefore comes before the masked edge pieces.
    // Without it the edges are still drawn.
    if (Bild* raster = Lade_Raster()) {
        for (int yy = 0; yy < h; yy += KURS_RASTER_HO)
            for (int xx = 0; xx < w; xx += KURS_RASTER_BR)
                Blit_Bild(raster, 0, 0, std::min(KURS_RASTER_BR, w - xx), std::min(KURS_RASTER_HO, h - yy), ziel, x + xx,
                          y + yy);
        Free_Bild(raster);
    }
    Bild* k = Load_Boersen_Stueck(KACHEL_X, KACHEL_Y, KACHEL, KACHEL, true);
    if (!k) return;
    // R is 10: in the 18-pixel tile the near corners take 0-7, the edge strips 8-9 and the far
    // corners 10-17.
    constexpr int R = ECKE + KANTE;  // the far corners' place in the tile
    Kacheln(k, ECKE, 0, KANTE, ECKE, ziel, x + ECKE, y, w - 2 * ECKE, ECKE);
    Kacheln(k, ECKE, R, KANTE, ECKE, ziel, x + ECKE, y + h - ECKE, w - 2 * ECKE, ECKE);
    Kacheln(k, 0, ECKE, ECKE, KANTE, ziel, x, y + ECKE, ECKE, h - 2 * ECKE);
    Kacheln(k, R, ECKE, ECKE, KANTE, ziel, x + w - ECKE, y + ECKE, ECKE, h - 2 * ECKE);
    Blit_Masked(k, 0, 0, ECKE, ECKE, ziel, x, y, 0);
    Blit_Masked(k, R, 0, ECKE, ECKE, ziel, x + w - ECKE, y, 0);
    Blit_Masked(k, 0, R, ECKE, ECKE, ziel, x, y + h - ECKE, 0);
    Blit_Masked(k, R, R, ECKE, ECKE, ziel, x + w - ECKE, y + h - ECKE, 0);
    Free_Bild(k);
}

void Draw_Boersen_Teiler_Senkrecht(Bild* ziel, int x, int y, int h)
{
    Bild* t = Load_Boersen_Stueck(SENKRECHT_X, SENKRECHT_Y, SENKRECHT_BR, SENKRECHT_HO, false);
    Kacheln(t, 0, 0, SENKRECHT_BR, SENKRECHT_HO, ziel, x, y, SENKRECHT_BR, h);
    Free_Bild(t);
}

void Draw_Boersen_Teiler_Waagrecht(Bild* ziel, int x, int y, int w)
{
    Bild* t = Load_Boersen_Stueck(WAAGRECHT_X, WAAGRECHT_Y, WAAGRECHT_BR, WAAGRECHT_HO, false);
    Kacheln(t, 0, 0, WAAGRECHT_BR, WAAGRECHT_HO, ziel, x, y, w, WAAGRECHT_HO);
    Free_Bild(t);
}

void Calc_Kurs_Spanne(const uint16_t* kurse, int anzahl, int* minimum, int* maximum)
{
    // Without prices the range starts at 0 to 0 and ends as 0 to 50.
    int lo = 0, hi = 0;
    if (kurse && anzahl > 0) {
        lo = hi = kurse[0];
        for (int i = 1; i < anzahl; i++) {
            lo = std::min<int>(lo, kurse[i]);
            hi = std::max<int>(hi, kurse[i]);
        }
    }
    // A single price of 100 becomes 75 to 125. A price of 20 sinks to 10 at the bottom and then
    // grows at the top alone, giving 10 to 60. The result is at least 50 wide, so Draw_Kurs_Kurve
    // can divide by it.
    while (hi - lo < 50) {
        hi++;
        if (lo > 10 && hi - lo < 50) lo--;
    }
    *minimum = lo;
    *maximum = hi;
}

void Draw_Kurs_Kurve(Bild* kurve, const uint16_t* kurse, int anzahl)
{
    // One price gives no line, and the x step divides by anzahl - 1.
    if (!Zwei_Byte(kurve) || !kurse || anzahl < 2) return;
    int lo, hi;
    Calc_Kurs_Spanne(kurse, anzahl, &lo, &hi);
    const uint16_t farbe = Tiefe_15(kurve) ? Color_565_To_555(KURS_FARBE) : KURS_FARBE;
    const int br = kurve->Map->Br, ho = kurve->Map->Ho;
    // The pen reaches one pixel right and down of its point, so each pixel is checked against the
    // picture. At y 199 of a 200-high chart its lower half falls away.
    auto stempel = [&](int x, int y) {
        for (int dy = 0; dy < 2; dy++)
            for (int dx = 0; dx < 2; dx++)
                if (x + dx >= 0 && x + dx < br && y + dy >= 0 && y + dy < ho) Zeile(kurve, y + dy)[x + dx] = farbe;
    };
    // The x step is a whole number: 30 prices stand 6 apart and end at x 175, 31 stand 5 apart and
    // end at 151. The lowest value lies on y 199 and the highest on 0; in a range of 75 to 125 a
    // price of 100 lands on y 100.
    auto punkt = [&](int i, int* x, int* y) {
        *x = (174 / (anzahl - 1)) * i + 1;
        *y = 199 - (kurse[i] - lo) * 199 / (hi - lo);
    };
    for (int i = 0; i + 1 < anzahl; i++) {
        int x0, y0, x1, y1;
        punkt(i, &x0, &y0);
        punkt(i + 1, &x1, &y1);
        // Bresenham's line with one error term for all directions, which is why dy is kept
        // negative.
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int fehler = dx + dy;
        for (;;) {
            // Stamped before the end test, so both end points are drawn even when they coincide.
            stempel(x0, y0);
            if (x0 == x1 && y0 == y1) break;
            // Both tests use the error from before either step, so one pass may move in x and y
            // together for a diagonal.
            const int e2 = 2 * fehler;
            if (e2 >= dy) {
                fehler += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                fehler += dx;
                y0 += sy;
            }
        }
    }
}

void Draw_Kurs_Raster(Bild* ziel, int x, int y, const uint16_t* kurse, int anzahl)
{
    Bild* raster = Lade_Raster();
    if (!raster) return;
    // A grid in another format is still shown, just without its curve.
    if (Zwei_Byte(raster)) {
        if (Bild* kurve = Alloc_Bild(KURS_RASTER_BR, KURS_RASTER_HO, raster->Map->Tiefe)) {
            Draw_Kurs_Kurve(kurve, kurse, anzahl);
            // Grid pixels at or below this value stay on top of the curve. In the curve picture a
            // zero means that nothing was drawn there.
            const uint16_t rand = Tiefe_15(raster) ? Color_565_To_555(RASTER_RAND) : RASTER_RAND;
            for (int yy = 0; yy < KURS_RASTER_HO; yy++) {
                const uint16_t* k = Zeile(kurve, yy);
                uint16_t* r = Zeile(raster, yy);
                for (int xx = 0; xx < KURS_RASTER_BR; xx++)
                    if (k[xx] && r[xx] > rand) r[xx] = k[xx];
            }
            Free_Bild(kurve);
        }
    }
    // On the screen the mouse pointer is taken away during the copy, so that the two do not draw
    // over each other.
    if (ziel == &Screen_Bild) {
        if (Screen_Da()) {
            Hide_Pointer();
            Blit_Bild(raster, 0, 0, KURS_RASTER_BR, KURS_RASTER_HO, ziel, x, y);
            Show_Pointer();
        }
    } else if (ziel) {
        Blit_Bild(raster, 0, 0, KURS_RASTER_BR, KURS_RASTER_HO, ziel, x, y);
    }
    Free_Bild(raster);
}

void Build_Boersen_Ticker()
{
    std::string t;
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        const int heute = Lese_U16(Aktien_Tabelle[a] + AKTIE_HEUTE);
        const int gestern = Lese_U16(Aktien_Tabelle[a] + AKTIE_GESTERN);
        char kurs[ZAHL_PUFFER + 1] = {}, aenderung[ZAHL_PUFFER + 1] = {};
        Zahl_Skaliert(kurs, heute, ZAHL_LEEREN | ZAHL_OHNE_PUNKTE);
        Zahl_Skaliert(aenderung, std::abs(heute - gestern), ZAHL_LEEREN | ZAHL_OHNE_PUNKTE);
        t += " ";
        // Names shorter than five characters are taken whole, so the entries can differ in length.
        t += std::string(Get_Text(TEXT_FIRMA + a)).substr(0, 5);
        t += " ";
        t += kurs;
        t += " ";
        // The sign is written here because the number is formatted from the absolute difference:
        // 120 today after 125 yesterday gives "-" and then the 5.
        t += heute > gestern ? "+" : heute < gestern ? "-" : "!";
        t += aenderung;
        t += " ";
    }
    // Replaces what Text_Puffer held; a text too long for it is cut off at the end.
    std::snprintf(Text_Puffer, TEXT_PUFFER_LAENGE, "%s", t.c_str());
}

Bild* Make_Boersen_Laufschrift(const char* text)
{
    if (!text) return nullptr;
    const int laenge = int(std::strlen(text));
    // The extra window width lets a window start anywhere from 0 to 6 x length and still be
    // filled.
    const int br = BOERSE_ZEICHEN_BR * laenge + TICKER_FENSTER_BR;
    Bild* b = Alloc_Bild(br, BOERSE_ZEICHEN_HO, Ui_Farbtiefe());
    if (!b) return nullptr;
    // Without the sheets the strip is still returned, but no text is drawn on it. The loop below
    // repeats the first stretch: ten characters are 60 wide in a strip of 484, so copies start at
    // 60, 120 and so on, and the one at 480 is cut to 4. An empty text skips the loop, whose step
    // would be zero.
    if (Load_Boersen_Schrift()) Draw_Boersen_Text(b, text, 0, 0);
    // a text shorter than the window repeats as often as it takes
    for (int x = BOERSE_ZEICHEN_BR * laenge; laenge > 0 && x < br; x += BOERSE_ZEICHEN_BR * laenge)
        Blit_Bild(b, 0, 0, std::min(BOERSE_ZEICHEN_BR * laenge, br - x), BOERSE_ZEICHEN_HO, b, x, 0);
    return b;
}
