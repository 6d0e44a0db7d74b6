// The pictures of the stadium pages:
// - "stadion.img": the sprites of the bird's-eye stadium and of its
//   surroundings (150 offsets, then per sprite width, height, RGB565 and
//   RGB555 pixels; 0 is transparent), each drawn to fit its place;
// - "ausbau.all": the roof and seats marks of the block icons;
// - "ausbaub.all": the periphery icons by level, the two pictures under the
//   periphery view and the roof and seats pictures of the stand dialog;
// - "ausbauc.all": the facility icons by level and the block icon;
// - "ausbaud.all": the pictures of a facility's levels in the options;
// - "abcdefgh.all": the block letters A-H.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

// Two routes produce the pictures. Stadion_Img collects the numbered canvases from Sprites, which
// the small drawing functions fill, and serialises them behind a table of offsets that Gen_Stadion
// writes out as one file. The sheet pictures go another way: the constructor of a static object
// enters each piece with its sheet, rectangle, drawing function and a number n. Each drawing
// function paints a canvas of the registered size and copies it onto the Bild it is handed. For
// icons and level pictures n packs row and level as 8 x row + level, so both sides must keep to
// that packing.
constexpr int STADION_BR = 384, STADION_HO = 208;
// Needed only for the block letters; the sprites of stadion.img mark transparency with the value 0
// instead.
constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t GRAS = Rgb(70, 130, 60);
constexpr uint16_t GRAS_HELL = Rgb(96, 160, 80);
constexpr uint16_t ERDE = Rgb(150, 130, 96);
constexpr uint16_t BETON = Rgb(176, 172, 164);
constexpr uint16_t BETON_DUNKEL = Rgb(118, 114, 108);
constexpr uint16_t DACH = Rgb(196, 200, 210);
constexpr uint16_t DACH_DUNKEL = Rgb(120, 126, 140);
constexpr uint16_t SITZ_ROT = Rgb(200, 40, 40);
constexpr uint16_t SITZ_BLAU = Rgb(40, 80, 190);
constexpr uint16_t KREIDE = Rgb(250, 250, 250);
constexpr uint16_t STRASSE = Rgb(90, 90, 96);
constexpr uint16_t ZIEGEL = Rgb(170, 80, 56);
constexpr uint16_t GLAS = Rgb(120, 170, 210);
constexpr uint16_t TEXT = Rgb(20, 24, 40);

// ---- "stadion.img" ---------------------------------------------------------------

struct Sprite {
    // Index into the offset table, so it must be unique and lie between 0 and STADION_SPRITES - 1.
    int nummer;
    Leinwand l;
};

// The stand boxes: tier 1-3 of the horizontal blocks, turned for the side ones.
int Teil_Rang(int teil) { return teil == 7 ? 3 : (teil + 1) / 2; }
// These slots swap width and height in Stand, and their step lines run vertically.
bool Seitlich(int slot) { return slot == 2 || slot == 4 || slot == 5 || slot == 6; }

// For teil 1-6, two parts share a tier, the odd one with a roof and the even one without; teil 7
// is the seat overlay. Tier 1 is 48 x 24, tier 2 is 64 x 40 and tier 3 is 80 x 56, turned for side
// slots.
Leinwand Stand(int teil, int slot)
{
    // Teil 7 counts as tier 3, so the seat overlay has exactly the size of parts 5 and 6.
    const int rang = Teil_Rang(teil);
    const int lang = 32 + 16 * rang, tief = 8 + 16 * rang;
    const bool seite = Seitlich(slot);
    const int w = seite ? tief : lang, h = seite ? lang : tief;
    Leinwand l(w, h);
    l.hart = true;
    // This must return before the roof test below, since 7 is odd and would otherwise get concrete
    // and a roof.
    if (teil == 7) {
        // seats: coloured rows on the steps, the rest left transparent
        for (int y = 2; y < h - 1; y += 4)
            for (int x = 2; x < w - 1; x += 3) l.set(x, y, (x / 3 + y / 4) % 5 ? SITZ_ROT : SITZ_BLAU);
        return l;
    }
    // Odd parts are roofed: teil 3 is tier 2 with a roof, teil 4 the same tier without.
    const bool dach = teil % 2 == 1;
    l.rechteck(0, 0, w, h, BETON);
    // the steps, one line every four pixels
    for (int i = 2; i < (seite ? w : h); i += 4) {
        if (seite) l.rechteck(i, 0, 1, h, BETON_DUNKEL);
        else l.rechteck(0, i, w, 1, BETON_DUNKEL);
    }
    if (dach) {
        // The roof covers a strip 12, 16 or 20 pixels deep for tiers 1 to 3, so the steps in front
        // of it stay visible.
        const int d = 8 + 4 * rang;
        // Slots 4 and 6 have the roof at the right edge, 2 and 5 at the left; below, slot 7 has it
        // at the bottom and the other horizontal slots at the top.
        if (seite) l.rechteck(slot == 4 || slot == 6 ? w - d : 0, 0, d, h, DACH);
        else l.rechteck(0, slot == 7 ? h - d : 0, w, d, DACH);
    }
    l.umranden(0, DACH_DUNKEL, 0);
    return l;
}

Leinwand Kasten(int w, int h, uint16_t farbe, uint16_t rand)
{
    Leinwand l(w, h);
    l.hart = true;
    l.rechteck(0, 0, w, h, farbe);
    l.umranden(0, rand, 0);
    return l;
}

// Each level keeps the markings of the one before: 0 is bare earth, 1 adds the outline and halfway
// line, 2 the centre circle, 3 short lines at both ends.
Leinwand Rasen(int stufe)
{
    constexpr int W = 112, H = 56;
    Leinwand l(W, H);
    l.hart = true;
    const uint16_t a = stufe == 0 ? ERDE : GRAS, b = stufe == 0 ? Rgb(166, 146, 110) : GRAS_HELL;
    // Fourteen stripes of 8 pixels fill the 112 columns; those with an odd index take the lighter
    // colour b.
    for (int x = 0; x < W; x += 8) l.rechteck(x, 0, 8, H, (x / 8) % 2 ? b : a);
    if (stufe >= 1) {
        l.linie_hart(2, 2, W - 2, 2, 1, KREIDE);
        l.linie_hart(2, H - 3, W - 2, H - 3, 1, KREIDE);
        l.linie_hart(2, 2, 2, H - 3, 1, KREIDE);
        l.linie_hart(W - 3, 2, W - 3, H - 3, 1, KREIDE);
        l.linie_hart(W / 2, 2, W / 2, H - 3, 1, KREIDE);
    }
    if (stufe >= 2) l.ring(W / 2.0, H / 2.0, 8, 9, KREIDE);
    if (stufe >= 3) {
        // With H = 56 the lines lie on rows 18 and 38. The right pair starts at 96 and ends on the
        // side line at column 109.
        l.rechteck(2, H / 2 - 10, 14, 1, KREIDE);
        l.rechteck(W - 16, H / 2 - 10, 14, 1, KREIDE);
        l.rechteck(2, H / 2 + 10, 14, 1, KREIDE);
        l.rechteck(W - 16, H / 2 + 10, 14, 1, KREIDE);
    }
    return l;
}

Leinwand Mast(int stufe)
{
    // Levels 1 to 4 give masts 24, 30, 36 and 42 pixels high.
    const int h = 18 + 6 * stufe;
    Leinwand l(10, h);
    l.hart = true;
    l.rechteck(4, 4, 2, h - 4, BETON_DUNKEL);
    // Drawn after the pole, because from level 2 on the lamp head is taller than 4 rows and covers
    // the pole's top.
    l.rechteck(0, 0, 10, 4 + stufe / 2, Rgb(250, 240, 150));
    return l;
}

Leinwand Haus(int w, int h, uint16_t wand, uint16_t dach)
{
    Leinwand l(w, h);
    l.hart = true;
    // The wall takes what the rounded-down third leaves over: a height of 40 gives 13 roof rows
    // and 27 wall rows, without a gap.
    l.rechteck(0, h / 3, w, h - h / 3, wand);
    l.rechteck(0, 0, w, h / 3, dach);
    // The condition keeps each window clear of the right edge: a width of 24 gives windows at 4
    // and 12, but none at 20.
    for (int x = 4; x + 4 < w; x += 8) l.rechteck(x, h / 3 + 4, 4, 4, GLAS);
    l.umranden(0, TEXT, 0);
    return l;
}

// Two of every three pixels along a row are set and the third stays transparent, so whatever lies
// beneath shows through in diagonal lines.
Leinwand Schleier(int stufe)
{
    Leinwand l(176, 40);
    l.hart = true;
    const uint16_t f = stufe == 1 ? Rgb(250, 120, 60) : stufe == 2 ? Rgb(250, 170, 60) : Rgb(250, 220, 80);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 176; x++)
            if ((x + y) % 3 != 0) l.set(x, y, f);
    return l;
}

// The numbers are fixed slots in the file, so a sprite can't be renumbered on its own. Slots 2-5,
// 92 and 116-149 stay without a sprite, and Stadion_Img fills their offsets.
std::vector<Sprite> Sprites()
{
    std::vector<Sprite> s;
    // the ground and the surroundings
    Leinwand boden(STADION_BR, STADION_HO, GRAS);
    boden.rechteck(60, 24, 264, 168, Rgb(120, 150, 100));
    s.push_back({0, boden});
    s.push_back({1, Haus(56, 40, Rgb(220, 210, 190), ZIEGEL)});
    for (int st = 1; st <= 4; st++) s.push_back({5 + st, Kasten(24 + 8 * st, 12 + 4 * st, Rgb(30, 30, 36), KREIDE)});
    // Four identical masts per level: level 1 takes numbers 10-13, level 4 takes 22-25, and the
    // stands follow from 26.
    for (int st = 1; st <= 4; st++)
        for (int i = 0; i < 4; i++) s.push_back({10 + 4 * (st - 1) + i, Mast(st)});
    for (int teil = 1; teil <= 7; teil++)
        for (int slot = 0; slot < 8; slot++) s.push_back({26 + 8 * (teil - 1) + slot, Stand(teil, slot)});
    s.push_back({82, Kasten(64, 12, Rgb(60, 64, 72), KREIDE)});
    // periphery: parking, transport, stands, kiosks, buildings
    for (int st = 1; st <= 4; st++) {
        Leinwand p = Kasten(48 + 8 * st, st <= 2 ? 40 : 56, STRASSE, KREIDE);
        // Bay lines every 6 pixels, kept 4 rows off the top and bottom edges.
        for (int x = 6; x < p.br - 4; x += 6) p.rechteck(x, 4, 1, p.ho - 8, KREIDE);
        s.push_back({82 + st, p});
    }
    s.push_back({87, Kasten(112, 16, STRASSE, KREIDE)});
    s.push_back({88, Kasten(STADION_BR, 12, STRASSE, Rgb(240, 220, 80))});
    s.push_back({89, Kasten(112, 24, STRASSE, KREIDE)});
    s.push_back({90, Kasten(STADION_BR, 20, STRASSE, Rgb(240, 220, 80))});
    s.push_back({91, Haus(48, 32, Rgb(200, 200, 210), Rgb(80, 90, 110))});
    for (int i = 1; i <= 4; i++) s.push_back({92 + i, Haus(20, 16, Rgb(240, 230, 200), Rgb(200, 60, 60))});
    for (int i = 1; i <= 4; i++) s.push_back({96 + i, Haus(24, 16, Rgb(230, 230, 240), Rgb(60, 120, 200))});
    s.push_back({101, Haus(96, 48, Rgb(210, 200, 180), ZIEGEL)});
    s.push_back({102, Haus(64, 48, Rgb(200, 220, 200), Rgb(60, 120, 80))});
    s.push_back({103, Haus(56, 40, Rgb(230, 220, 160), Rgb(120, 100, 60))});
    s.push_back({104, Haus(64, 40, Rgb(220, 200, 220), Rgb(120, 60, 120))});
    Leinwand umgebung(STADION_BR + 10, STADION_HO, GRAS);
    for (int y = 0; y < STADION_HO; y += 16) umgebung.rechteck(0, y, STADION_BR + 10, 1, GRAS_HELL);
    s.push_back({105, umgebung});
    // The numbers run backwards: the earth pitch of level 0 is 109, the fully marked one of level
    // 3 is 106.
    for (int st = 0; st <= 3; st++) s.push_back({109 - st, Rasen(st)});
    // Each level fills two neighbouring slots with the same picture: 110 and 111, 112 and 113, 114
    // and 115.
    for (int st = 1; st <= 3; st++) {
        s.push_back({2 * st + 108, Schleier(st)});
        s.push_back({2 * st + 109, Schleier(st)});
    }
    return s;
}

// Also fixes where the data begins: the table takes 150 x 4 = 600 bytes, so the first sprite's
// offset is 600.
constexpr int STADION_SPRITES = 150;

// All values are little-endian. A sprite takes 8 + 4 x width x height bytes, as its pixels are
// stored twice; sprite 0 (384 x 208) therefore takes 319496, and sprite 1 starts at 320096.
std::vector<uint8_t> Stadion_Img()
{
    std::vector<Sprite> s = Sprites();
    // Puts the pixel data in number order, with the ground first; the pitches, for one, are added
    // in descending order. The offsets are stored by number and would be right in any order.
    std::sort(s.begin(), s.end(), [](const Sprite& a, const Sprite& b) { return a.nummer < b.nummer; });
    std::vector<uint8_t> out(STADION_SPRITES * 4, 0);
    // Overwrites four bytes already present, so it serves only the table reserved at the front;
    // push32 appends.
    auto u32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) out[at + i] = uint8_t(v >> (8 * i));
    };
    auto push32 = [&](uint32_t v) {
        for (int i = 0; i < 4; i++) out.push_back(uint8_t(v >> (8 * i)));
    };
    for (const Sprite& sp : s) {
        // Must come before the pushes, while the size of out is still the position of this
        // sprite's width.
        u32(size_t(sp.nummer) * 4, uint32_t(out.size()));
        push32(uint32_t(sp.l.br));
        push32(uint32_t(sp.l.ho));
        for (uint16_t p : sp.l.px) {
            out.push_back(uint8_t(p));
            out.push_back(uint8_t(p >> 8));
        }
        for (uint16_t p : sp.l.px) {
            // RGB555; a colour that would become 0 keeps a trace of blue
            uint16_t q = uint16_t(((p >> 1) & 0x7FE0) | (p & 0x1F));
            // This happens only for 0x0020, the lowest green bit alone, which the shift drops;
            // stored as 0 it would turn transparent.
            if (p != 0 && q == 0) q = 1;
            out.push_back(uint8_t(q));
            out.push_back(uint8_t(q >> 8));
        }
    }
    // the slots no sprite uses point at the first sprite
    for (int n = 0; n < STADION_SPRITES; n++)
        if (!std::any_of(s.begin(), s.end(), [n](const Sprite& sp) { return sp.nummer == n; }))
            u32(size_t(n) * 4, out[0] | out[1] << 8 | out[2] << 16 | uint32_t(out[3]) << 24);
    return out;
}

bool Gen_Stadion(const Gen_Kontext& k) { return Gen_Schreibe(k, "grafik/stadion.img", Stadion_Img()); }

// ---- the sheets ------------------------------------------------------------------

void Icon(Leinwand& l, uint16_t farbe, int stufe, const std::string& zeichen)
{
    l.verlauf(0, 0, l.br, l.ho, Farbe_Mischen(farbe, KREIDE, 90), farbe);
    // One yellow square per level, from the right edge leftwards: on a 68-pixel icon they start at
    // x 60, 53, 46 and 39. Level 0 has none.
    for (int i = 0; i < stufe; i++) l.rechteck(l.br - 8 - 7 * i, l.ho - 7, 5, 5, Rgb(250, 210, 60));
    l.text(4, l.ho - 7, zeichen, 10, TEXT, Schrift::FETT);
    l.kante(0, 0, l.br, l.ho, 1, true);
}

// Indexed by facility, in the same order as ANLAGEN_ZEICHEN and ANLAGEN_STUFEN; a change of order
// has to be made in all three.
const uint16_t ANLAGEN_FARBE[8] = {Rgb(230, 220, 120), Rgb(120, 120, 140), Rgb(210, 170, 130), Rgb(150, 170, 190),
                                   Rgb(110, 180, 90),  Rgb(150, 200, 220), Rgb(200, 150, 110), Rgb(220, 130, 90)};
const char* const ANLAGEN_ZEICHEN[8] = {"Licht", "Tafel", "Video", "Presse", "Rasen", "Sanit\u00e4r", "Unterbau", "Sicher."};
// Indexed by periphery position, in step with PERIPHERIE_ZEICHEN and PERIPHERIE_STUFEN.
const uint16_t PERIPHERIE_FARBE[8] = {Rgb(140, 140, 150), Rgb(200, 190, 150), Rgb(230, 200, 150), Rgb(180, 210, 230),
                                      Rgb(200, 160, 140), Rgb(170, 200, 170), Rgb(210, 180, 210), Rgb(200, 200, 120)};
const char* const PERIPHERIE_ZEICHEN[8] = {"Parken", "Verkehr", "Imbiss", "Fanshop", "U-Bahn", "Freizeit", "Training", "Hotel"};

// Unpacks n as facility and level: 35 is 4 x 8 + 3, the "Rasen" icon with three squares. Levels
// above 7 would spill into the next facility.
void Anlage_Icon(Bild* b, int n)
{
    Leinwand l(68, 24);
    Icon(l, ANLAGEN_FARBE[n / 8], n % 8, ANLAGEN_ZEICHEN[n / 8]);
    Leinwand_Auf_Bild(l, b);
}

void Peripherie_Icon(Bild* b, int n)
{
    Leinwand l(68, 24);
    Icon(l, PERIPHERIE_FARBE[n / 8], n % 8, PERIPHERIE_ZEICHEN[n / 8]);
    Leinwand_Auf_Bild(l, b);
}

// The number is ignored; the parameter is there to match the other drawing functions in the
// registry.
void Block_Icon(Bild* b, int)
{
    Leinwand l(68, 24);
    l.verlauf(0, 0, 68, 24, Rgb(220, 220, 226), Rgb(160, 164, 176));
    l.kante(0, 0, 68, 24, 1, true);
    Leinwand_Auf_Bild(l, b);
}

void Stufen_Bild(Bild* b, int n)
{
    // n = facility x 8 + level
    const int k = n / 8, st = n % 8;
    Leinwand l(68, 46, Farbe_Mischen(ANLAGEN_FARBE[k], KREIDE, 120));
    for (int i = 0; i < st; i++) {
        // The bars share a baseline at row 42 and grow by 7 rows each, from 10 to 31 at level 4. A
        // fifth would start at x 66 and no longer fit the 68 columns.
        const int h = 10 + 7 * i;
        l.rechteck(6 + 15 * i, 42 - h, 12, h, ANLAGEN_FARBE[k]);
        l.kante(6 + 15 * i, 42 - h, 12, h, 1, true);
    }
    l.kante(0, 0, 68, 46, 1, true);
    Leinwand_Auf_Bild(l, b);
}

void Marke(Bild* b, int n)
{
    Leinwand l(12, 12, n == 0 ? DACH_DUNKEL : SITZ_ROT);
    if (n == 0) l.polygon({{1, 8}, {6, 2}, {11, 8}}, DACH);
    else l.rechteck(3, 3, 6, 6, Rgb(250, 250, 250));
    Leinwand_Auf_Bild(l, b);
}

void Unten_Bilder(Bild* b, int)
{
    Leinwand l(272, 68, Rgb(60, 70, 80));
    for (int i = 0; i < 2; i++) {
        // Each half is 136 pixels wide; the 132-pixel gradient leaves 2 pixels of background on
        // either side.
        const int x = 136 * i;
        l.verlauf(x + 2, 2, 132, 62, i ? Rgb(120, 170, 110) : Rgb(230, 200, 120), i ? Rgb(60, 110, 60) : Rgb(170, 120, 60));
        l.text(x + 8, 20, i ? "Ausgaben" : "Einnahmen", 12, TEXT, Schrift::FETT);
    }
    Leinwand_Auf_Bild(l, b);
}

void Dach_Sitz(Bild* b, int)
{
    // roof with, roof without; seats with, seats without (90 x 80 each)
    Leinwand l(180, 160, Rgb(200, 204, 212));
    for (int i = 0; i < 4; i++) {
        // i runs row by row: the column tells with from without, the row roof from seats.
        const int x = 90 * (i % 2), y = 80 * (i / 2);
        const bool mit = i % 2 == 0;
        l.rechteck(x + 2, y + 2, 86, 76, mit ? Rgb(226, 236, 226) : Rgb(226, 214, 214));
        if (i / 2 == 0) {
            l.rechteck(x + 10, y + 50, 70, 20, BETON);
            if (mit) l.polygon({{double(x + 6), double(y + 48)}, {double(x + 45), double(y + 14)}, {double(x + 84), double(y + 48)}}, DACH_DUNKEL);
        } else {
            l.rechteck(x + 10, y + 30, 70, 40, BETON);
            if (mit)
                for (int r = 0; r < 4; r++)
                    for (int c = 0; c < 10; c++) l.rechteck(x + 13 + 7 * c, y + 33 + 10 * r, 5, 6, SITZ_ROT);
        }
        // A red diagonal strikes out the "without" pictures; it is drawn last so that it lies over
        // the stand.
        if (!mit) l.linie(x + 10, y + 10, x + 80, y + 70, 3, Rgb(200, 30, 30));
        l.kante(x, y, 90, 80, 2, true);
    }
    Leinwand_Auf_Bild(l, b);
}

void Buchstabe(Bild* b, int n)
{
    Leinwand l(20, 24, SCHLUESSEL);
    // Hard edges keep the rim from blending with the key colour, which would leave tinted pixels
    // that no longer match it.
    l.hart = true;
    l.scheibe(10, 12, 9, Rgb(250, 250, 240));
    l.ring(10, 12, 8, 9.5, TEXT);
    l.text(10, 18, std::string(1, char('A' + n)), 13, TEXT, Schrift::FETT, Ausrichtung::MITTE);
    Leinwand_Auf_Bild(l, b);
}

// The levels each icon row shows: facilities 0-7, periphery positions 0-7.
const int ANLAGEN_STUFEN[8] = {4, 4, 1, 1, 3, 3, 3, 3};
// Highest level per position. Level 0 gets an icon too, so a 4 here means five icons in the row.
const int PERIPHERIE_STUFEN[8] = {4, 3, 4, 4, 1, 1, 1, 1};

struct Stuecke_Anmeldung {
    // Runs during static initialisation, through the object defined with the struct. It only
    // records the pieces and their drawing functions; nothing is painted here.
    Stuecke_Anmeldung()
    {
        // Has to be a reference, or the pieces would go into a copy that is lost when the
        // constructor ends.
        auto& v = Bogen_Stuecke();
        for (int k = 0; k < 8; k++)
            for (int st = 0; st <= ANLAGEN_STUFEN[k]; st++)
                v.push_back({"ausbauc.all", 68 * st, 24 * k, 68, 24, "stadium: facility icon", Anlage_Icon, 8 * k + st,
                             BOGEN_OFFEN});
        // Eight rows of 24 pixels end at 192, so this icon lies directly below them.
        v.push_back({"ausbauc.all", 0, 192, 68, 24, "stadium: block icon", Block_Icon, 0, BOGEN_OFFEN});
        for (int i = 0; i < 8; i++)
            for (int st = 0; st <= PERIPHERIE_STUFEN[i]; st++)
                v.push_back({"ausbaub.all", 68 * st, 24 * i, 68, 24, "stadium: periphery icon", Peripherie_Icon,
                             8 * i + st, BOGEN_OFFEN});
        v.push_back({"ausbaub.all", 0, 192, 272, 68, "stadium: pictures under the periphery", Unten_Bilder, 0,
                     BOGEN_OFFEN});
        // The pictures above end at row 260, which leaves four rows free before this piece.
        v.push_back({"ausbaub.all", 0, 264, 180, 160, "stadium: roof and seats", Dach_Sitz, 0, BOGEN_OFFEN});
        // Starts at level 1, unlike the icons, so this loop enters nothing in the first 68 columns
        // of the sheet.
        for (int k = 0; k < 8; k++)
            for (int st = 1; st <= ANLAGEN_STUFEN[k]; st++)
                v.push_back({"ausbaud.all", 68 * st, 46 * k, 68, 46, "stadium: facility level", Stufen_Bild, 8 * k + st,
                             BOGEN_OFFEN});
        v.push_back({"ausbau.all", 608, 24, 12, 12, "stadium: roof mark", Marke, 0, BOGEN_OFFEN});
        v.push_back({"ausbau.all", 620, 24, 12, 12, "stadium: seats mark", Marke, 1, BOGEN_OFFEN});
        // The index is also the letter: Buchstabe adds it to 'A', so the eight pieces give A to H
        // from left to right.
        for (int i = 0; i < 8; i++)
            v.push_back({"abcdefgh.all", 20 * i, 0, 20, 24, "stadium: block letter", Buchstabe, i});
    }
} stuecke_anmeldung;

}  // namespace

// Covers only the raw sprite file; the sheet pieces are entered by stuecke_anmeldung above.
ELF_GENERATOR("stadion.img", 34, Gen_Stadion);
