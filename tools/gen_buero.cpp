// The office's own pictures: the backgrounds of the eight submenus (the office
// wall with a free panel at (100, 60), 440 x 360, the Saison menu's 440 x 400),
// the bare grass "rasen.all",
// and as pieces of the sheet registry the newspaper icon "kicker.all", the
// desktop palette "buttons2.all" and the gauge frames "tacho.all"; and the
// drag limits "hmmask.dat" of the desktop.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "system/bytes.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"
#include "ui/fbutton.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t WEISS = Rgb(250, 250, 250);
constexpr uint16_t TINTE = Rgb(20, 24, 32);
constexpr uint16_t RASEN = Rgb(38, 128, 58);
constexpr uint16_t RASEN_HELL = Rgb(50, 148, 70);


void Ins_Bild(const Leinwand& l, Bild* b)
{
    for (int y = 0; y < l.ho && y < b->Map->Ho; y++)
        for (int x = 0; x < l.br && x < b->Map->Br; x++) {
            const uint16_t c = l.px[static_cast<size_t>(y * l.br + x)];
            Schreibe_U16(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x, c);
        }
}

// ---- Submenu backgrounds ----

struct Hintergrund {
    const char* datei;
    uint16_t wand_oben, wand_unten;
    int panel_ho = 360;
};
// No title below the panel: every menu's pages put their buttons there (the
// save page's radio pair, the scorers' options, the balance's, the market's,
// the shares' and the training's button rows, the table's switches). The
// Saison pages' panel reaches further down: their third row of competition
// buttons ends at y 454 and the competitions' stage map, four rows of cells
// from y 388, at 452.
const Hintergrund HINTERGRUENDE[8] = {
    {"hgoption.all", Rgb(70, 80, 100), Rgb(40, 46, 60)},   {"hgverein.all", Rgb(120, 40, 40), Rgb(64, 20, 20)},
    {"hgfinanz.all", Rgb(40, 96, 70), Rgb(20, 52, 38)},    {"hgspiele.all", Rgb(40, 70, 130), Rgb(20, 36, 76)},
    {"hgstatis.all", Rgb(90, 60, 120), Rgb(48, 30, 70)},   {"hgsaison.all", Rgb(36, 110, 60), Rgb(18, 60, 30), 400},
    {"hgtermin.all", Rgb(140, 100, 40), Rgb(80, 54, 20)},  {"hgsetup.all", Rgb(50, 110, 120), Rgb(24, 60, 66)},
};

bool Gen_Hintergrund(const Gen_Kontext& k, const Hintergrund& h)
{
    Leinwand l(640, 480);
    l.verlauf(0, 0, 640, 480, h.wand_oben, h.wand_unten);
    for (int y = 0; y < 480; y += 24) l.abdunkeln(0, y, 640, 1, 12);
    // the free panel where a page shows its tables
    l.abgerundet(92, 52, 456, h.panel_ho + 16, 10, Farbe_Mischen(h.wand_unten, TINTE, 8));
    l.rechteck(100, 60, 440, h.panel_ho, Farbe_Mischen(h.wand_oben, WEISS, 3));
    l.kante(100, 60, 440, h.panel_ho, 2, false);
    return Gen_Schreibe_Grafik(k, h.datei, l);
}

// The bare ground that the top-right corner shows before the game ends.
bool Gen_Rasen(const Gen_Kontext& k)
{
    Leinwand l(640, 480);
    for (int y = 0, n = 0; y < 480; y += 40, n++) l.rechteck(0, y, 640, 40, n % 2 ? RASEN : RASEN_HELL);
    l.linie(0, 240, 640, 240, 3, WEISS, 220);
    l.ring(320, 240, 70, 73, WEISS);
    return Gen_Schreibe_Grafik(k, "rasen.all", l);
}

// The drag limits: per screen line from 36 down a record of 16 bytes (left
// limit, -, right limit, -); the widgets keep right of the faces of the icon
// arc on the line and reach into the F-key bar no further than the built-in
// design's bands (the next match and the previous meetings end at 576). The
// built-in design lies inside them: a limit short of a widget would move it
// at the first click on it (the account box stands 4 pixels right of
// "Finanzen", the opponent's curve right beside "Saison").
bool Gen_Hmmask(const Gen_Kontext& k)
{
    Byte_Schreiber s;
    for (int zeile = 36; zeile <= 442; zeile++) {
        // the arc stands furthest left in the middle of the screen; "Zudada",
        // the bar's last button, stands on the right
        int links = 0;
        for (int i = 0; i < FBUTTON_LEISTE - 1; i++)
            if (zeile >= FBUTTON_PLATZ[i][1] && zeile < FBUTTON_PLATZ[i][1] + FBUTTON_SEITE)
                links = std::max(links, FBUTTON_PLATZ[i][0] + FBUTTON_SEITE);
        s.i32(links);
        s.i32(0);
        s.i32(zeile < 90 || zeile > 390 ? 636 : 576);
        s.i32(0);
    }
    return Gen_Schreibe(k, "daten/hmmask.dat", s.data());
}

bool Gen_Buero_Bilder(const Gen_Kontext& k)
{
    for (const Hintergrund& h : HINTERGRUENDE)
        if (!Gen_Hintergrund(k, h)) return false;
    return Gen_Rasen(k) && Gen_Hmmask(k);
}

// ---- Sheet pieces ----

// The folded newspaper in the top-left corner.
void Kicker(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, Rgb(60, 40, 26));
    l.polygon({{3, 4}, {35, 2}, {37, 29}, {5, 31}}, Rgb(236, 232, 214));
    l.rechteck(7, 6, 26, 6, Rgb(200, 30, 36));
    l.text(20, 11, "KICK", 7, WEISS, Schrift::FETT, Ausrichtung::MITTE);
    for (int i = 0; i < 5; i++) l.linie(8, 16 + 3 * i, 32, 15 + 3 * i, 1, Rgb(90, 90, 100));
    Ins_Bild(l, b);
}

// The picture of palette icon i (the widget `Palette_Widget` names for it,
// then saving and loading a design) in ink c, centred on (cx, cy). Own and
// opponent's things are told apart by the tile colour, not the picture; LOCH
// cuts holes into the picture.
constexpr uint16_t LOCH = Rgb(0, 0, 0);  // cut out of a picture: the tile shows there

void Palette_Symbol(Leinwand& l, int i, double cx, double cy, uint16_t c)
{
    const int x = static_cast<int>(cx), y = static_cast<int>(cy);
    switch (i) {
    case 0:  // own season curve
    case 1:  // the opponent's season curve
        l.linie(cx - 7, cy + 4, cx - 3, cy - 2, 1.6, c);
        l.linie(cx - 3, cy - 2, cx + 1, cy + 2, 1.6, c);
        l.linie(cx + 1, cy + 2, cx + 7, cy - 5, 1.6, c);
        l.rechteck(x - 8, y - 7, 1, 14, c);
        l.rechteck(x - 8, y + 6, 16, 1, c);
        break;
    case 2:  // the account box: a coin stack
        for (int k = 0; k < 3; k++) l.rechteck(x - 6, y + 5 - 3 * k, 12, 2, c);
        l.ellipse(cx, cy - 4, 6, 2.5, c);
        break;
    case 3:  // the club-image gauge
        l.ring(cx, cy + 4, 6, 8, c);
        l.rechteck(x - 9, y + 4, 19, 4, LOCH);
        l.linie(cx, cy + 4, cx + 4, cy - 2, 1.6, c);
        break;
    case 4:  // the date sheet
        l.rechteck(x - 6, y - 6, 13, 13, c);
        l.rechteck(x - 5, y - 2, 11, 8, LOCH);
        l.rechteck(x - 3, y - 8, 2, 4, c);
        l.rechteck(x + 2, y - 8, 2, 4, c);
        break;
    case 5:  // the last results: rows of a list
    case 6:  // the meetings with the opponent: two rows and a colon
        for (int z = 0; z < (i == 5 ? 4 : 2); z++) l.rechteck(x - 7, y - 6 + 4 * z, 14, 2, c);
        if (i == 6) {
            l.scheibe(cx, cy + 3, 1.2, c);
            l.scheibe(cx, cy + 6, 1.2, c);
        }
        break;
    case 7:  // the own information line
    case 8:  // the opponent's information line
        l.ring(cx, cy, 6.5, 8, c);
        l.scheibe(cx, cy - 3.5, 1.3, c);
        l.rechteck(x - 1, y - 1, 2, 6, c);
        break;
    case 9:  // the next match: a ball
        l.ring(cx, cy, 6.5, 8, c);
        l.polygon({{cx, cy - 3}, {cx + 3, cy - 1}, {cx + 2, cy + 2.5}, {cx - 2, cy + 2.5}, {cx - 3, cy - 1}}, c);
        break;
    case 10:  // the opponent's crest: a shield
        l.polygon({{cx - 6, cy - 7}, {cx + 6, cy - 7}, {cx + 6, cy + 1}, {cx, cy + 8}, {cx - 6, cy + 1}}, c);
        break;
    case 11:  // the manager's face
        l.scheibe(cx, cy - 3, 3.8, c);
        l.ellipse(cx, cy + 7, 7, 4.5, c);
        break;
    case 12:  // the opponent's name: a name tag
        l.rechteck(x - 8, y - 4, 16, 9, c);
        l.rechteck(x - 6, y - 1, 10, 1, LOCH);
        l.rechteck(x - 6, y + 2, 7, 1, LOCH);
        break;
    case 13:  // the stock-exchange ticker: a tape with its arrow
        l.rechteck(x - 8, y - 3, 12, 7, c);
        l.polygon({{cx + 4, cy - 6}, {cx + 9, cy + 0.5}, {cx + 4, cy + 7}}, c);
        break;
    case 14:  // save the design: a diskette
        l.rechteck(x - 7, y - 7, 14, 14, c);
        l.rechteck(x - 4, y - 7, 8, 5, LOCH);
        l.rechteck(x - 5, y + 1, 10, 5, LOCH);
        break;
    default:  // load one: a folder
        l.rechteck(x - 8, y - 5, 7, 3, c);
        l.rechteck(x - 8, y - 3, 16, 10, c);
        break;
    }
}

// The 16 palette icons: upper row a shown widget, lower row a hidden one;
// 14 saves, 15 loads a design. Own things on green, the opponent's on red.
void Palette(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, TINTE);
    // the icons whose widget is about the opponent
    const bool GEGNER[16] = {false, true, false, false, false, false, true,  false,
                             true,  false, true, false, true,  false, false, false};
    for (int reihe = 0; reihe < 2; reihe++)
        for (int i = 0; i < 16; i++) {
            const int x = 24 * i, y = 24 * reihe;
            const bool an = reihe == 0 || i >= 14;
            const uint16_t f = i >= 14   ? Rgb(70, 120, 200)
                               : !an     ? Rgb(90, 90, 96)
                               : GEGNER[i] ? Rgb(170, 60, 50)
                                           : Rgb(60, 150, 80);
            l.abgerundet(x + 1, y + 1, 22, 22, 4, f);
            l.kante(x + 1, y + 1, 22, 22, 1, true);
            Leinwand teil(24, 24, f);
            Palette_Symbol(teil, i, 12, 12, an ? WEISS : Rgb(170, 170, 176));
            for (int ty = 3; ty < 21; ty++)
                for (int tx = 3; tx < 21; tx++) {
                    const uint16_t p = teil.get(tx, ty);
                    l.set(x + tx, y + ty, p == LOCH ? f : p);
                }
        }
    Ins_Bild(l, b);
}

}  // namespace

// Gauge frames side by side: a half dial with a needle from far left (frame
// 0) to far right (frame 20), on the key colour.
bool Gen_Tacho(const Gen_Kontext& k)
{
    Leinwand l(72 * 21, 25, SCHLUESSEL);
    l.hart = true;
    for (int f = 0; f < 21; f++) {
        const double cx = 72 * f + 36, cy = 24;
        for (int s = 0; s < 30; s++) {
            const double a = M_PI * (1 - s / 29.0);
            const uint16_t c = s < 10 ? Rgb(200, 50, 40) : s < 20 ? Rgb(230, 200, 50) : Rgb(60, 170, 70);
            l.linie_hart(cx + 24 * std::cos(a), cy - 1 - 20 * std::sin(a), cx + 33 * std::cos(a),
                         cy - 1 - 22 * std::sin(a), 2, c);
        }
        const double a = M_PI * (1 - f / 20.0);
        l.linie_hart(cx, cy - 1, cx + 26 * std::cos(a), cy - 1 - 20 * std::sin(a), 2, WEISS);
        l.rechteck_hart(cx - 3, cy - 3, 6, 3, TINTE);
        l.rechteck_hart(72 * f, 0, 1, 1, SCHLUESSEL);
    }
    return Gen_Schreibe_Grafik(k, "tacho.all", l);
}

namespace {

bool Gen_Buero_Alles(const Gen_Kontext& k) { return Gen_Buero_Bilder(k) && Gen_Tacho(k); }

struct Tacho_Anmelden {
    Tacho_Anmelden()
    {
        for (int f = 0; f < 21; f++)
            Bogen_Stuecke().push_back({"tacho.all", 72 * f, 0, 72, 25, "gauge frame", nullptr, 0, BOGEN_GESCHLUESSELT});
    }
} tacho_anmelden;

}  // namespace

ELF_GENERATOR("buero", 31, Gen_Buero_Alles);
ELF_EIGENER_BOGEN("tacho.all", 72 * 21, 25);

ELF_BOGEN_STUECKE(
    {"kicker.all", 0, 0, 39, 33, "office newspaper icon", Kicker, 0, BOGEN_OFFEN},
    {"buttons2.all", 0, 0, 384, 48, "desktop palette icons", Palette, 0, BOGEN_OFFEN});
