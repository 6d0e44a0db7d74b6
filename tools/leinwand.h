#pragma once
// The drawing surface of the picture generators: an RGB565 canvas with the few
// shapes our pictures are made of (gradients, rounded panels, discs, rings,
// thick lines) and words set in DejaVu through FreeType, smoothed into the
// background; and hard shapes sampled at pixel centres for the crests, flags
// and toolkit pictures, whose rims must stay in plain colours. Everything is
// integer arithmetic or rounded the same way on every machine, so the same
// recipe gives the same bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct Bild;

// An RGB565 colour from 8-bit red, green and blue.
constexpr uint16_t Rgb(int r, int g, int b)
{
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
// Mixes b into a at level 0..255 (255 gives b).
uint16_t Farbe_Mischen(uint16_t a, uint16_t b, int stufe);

enum class Schrift { NORMAL, FETT, SERIF_FETT };
enum class Ausrichtung { LINKS, MITTE, RECHTS };

struct Leinwand {
    int br = 0, ho = 0;
    std::vector<uint16_t> px;
    // Hard edges: no smoothing into the background. For pieces drawn on a
    // key colour, whose rim must not take on the key's hue.
    bool hart = false;

    Leinwand(int b, int h, uint16_t grund = 0);
    bool innen(int x, int y) const { return x >= 0 && y >= 0 && x < br && y < ho; }
    uint16_t get(int x, int y) const { return innen(x, y) ? px[static_cast<size_t>(y * br + x)] : 0; }
    void set(int x, int y, uint16_t c)
    {
        if (innen(x, y)) px[static_cast<size_t>(y * br + x)] = c;
    }
    // The level of a rim pixel covered to level d (hard edges: all or nothing).
    int rand_stufe(int d) const { return hart ? (d >= 128 ? 255 : 0) : d; }
    // Lays c over the pixel at level 0..255.
    void mischen(int x, int y, uint16_t c, int stufe);

    void rechteck(int x, int y, int w, int h, uint16_t c);
    // Top colour to bottom colour (senkrecht) or left to right.
    void verlauf(int x, int y, int w, int h, uint16_t von, uint16_t bis, bool senkrecht = true);
    // A panel with rounded corners of radius r, smoothed at its rim.
    void abgerundet(int x, int y, int w, int h, int r, uint16_t c);
    // A disc (or ellipse with rx != ry) centred on (cx, cy) in half pixels:
    // centre (2 cx) / 2. Smoothed at its rim.
    void ellipse(double cx, double cy, double rx, double ry, uint16_t c, int stufe = 255);
    void scheibe(double cx, double cy, double r, uint16_t c) { ellipse(cx, cy, r, r, c); }
    // The band between radius r1 and r2.
    void ring(double cx, double cy, double r1, double r2, uint16_t c);
    // A line of the given thickness with round ends, smoothed.
    void linie(double x0, double y0, double x1, double y1, double dicke, uint16_t c, int stufe = 255);
    // A filled convex or concave polygon (even-odd), not smoothed.
    void polygon(const std::vector<std::pair<double, double>>& ecken, uint16_t c, int stufe = 255);
    // Darkens (stufe < 0) or lightens the rectangle by |stufe| / 255.
    void abdunkeln(int x, int y, int w, int h, int stufe);
    // A bevel: light top and left edges, dark bottom and right, d pixels wide.
    void kante(int x, int y, int w, int h, int d, bool erhaben);
    // Copies a rectangle of another canvas; pixels equal to `schluessel` are
    // left out when `mit_schluessel`.
    void kopieren(const Leinwand& q, int qx, int qy, int w, int h, int zx, int zy, bool mit_schluessel = false,
                  uint16_t schluessel = 0);
    // The whole of another canvas copied in at (x, y).
    void einsetzen(const Leinwand& q, int x, int y) { kopieren(q, 0, 0, q.br, q.ho, x, y); }

    // Hard shapes: every pixel whose centre (x + 0.5, y + 0.5) lies inside
    // takes the colour, the others keep theirs. Coordinates in pixels.
    void fuellen(const std::function<bool(double, double)>& innen_form, uint16_t c);
    void rechteck_hart(double x, double y, double w, double h, uint16_t c);
    void ellipse_hart(double cx, double cy, double rx, double ry, uint16_t c);
    // A five-pointed star of outer radius r, point up.
    void stern(double cx, double cy, double r, uint16_t c);
    // A line of the given width with square ends.
    void linie_hart(double x0, double y0, double x1, double y1, double breite, uint16_t c);
    // Pixels of colour `innen_farbe` (any colour but `grund` when 0) next to
    // a `grund` pixel or the canvas edge become `rand`.
    void umranden(uint16_t innen_farbe, uint16_t rand, uint16_t grund);

    // A UTF-8 text with its baseline at y; returns its advance width. Without
    // FreeType nothing is drawn and the width is 0.
    int text(int x, int y, const std::string& utf8, int pixel, uint16_t c, Schrift s = Schrift::NORMAL,
             Ausrichtung a = Ausrichtung::LINKS);
    // The text with a soft shadow (dx, dy) behind it.
    int text_schatten(int x, int y, const std::string& utf8, int pixel, uint16_t c, uint16_t schatten, int dx,
                      int dy, Schrift s = Schrift::NORMAL, Ausrichtung a = Ausrichtung::LINKS);
};

// What a code page 437 byte of a text or name draws, as UTF-8: its letter or
// symbol; empty for the controls and the blank.
std::string Cp437_Zeichen_Utf8(int c);

// The advance width a text would take.
int Text_Breite(const std::string& utf8, int pixel, Schrift s = Schrift::NORMAL);

// The canvas as a new 16-bit picture; null when memory runs out.
Bild* Leinwand_Bild(const Leinwand& l);
// The canvas into the top-left of a 16-bit picture, clipped to it (the
// painters of the sheet registry).
void Leinwand_Auf_Bild(const Leinwand& l, Bild* b);
// A ".all" file of the canvas in all three depths (packed), the 8-bit chunk
// through a fixed colour cube (black first, then 6 x 7 x 6 colours).
std::vector<uint8_t> Leinwand_All(const Leinwand& l);

// The palette of the toolkit's 8-bit chunks and PCX files: a 6 x 7 x 6 colour
// cube from entry 0 and a grey ramp (6-bit values, 768 bytes).
const uint8_t* Generator_Palette();

// Deterministic pseudo-random numbers for the art.
class Kunst_Zufall {
public:
    explicit Kunst_Zufall(uint32_t saat) : s_(saat * 2654435761u + 1u) {}
    uint32_t Next()
    {
        s_ = s_ * 1664525u + 1013904223u;
        return s_ >> 8;
    }
    int Bereich(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t s_;
};
