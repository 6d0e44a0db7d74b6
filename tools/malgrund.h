#pragma once
// A small RGB565 canvas for the crest, flag and toolkit generators: filled shapes with
// coordinates in pixels (doubles, sampled at pixel centres), and the step to a
// game picture.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct Bild;

constexpr uint16_t Farbe565(int r, int g, int b)
{
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

class Malgrund {
public:
    Malgrund(int br, int ho, uint16_t grund = 0) : br_(br), ho_(ho), px_(static_cast<size_t>(br * ho), grund) {}
    int Br() const { return br_; }
    int Ho() const { return ho_; }
    uint16_t Get(int x, int y) const { return Innen(x, y) ? px_[static_cast<size_t>(y * br_ + x)] : 0; }
    void Set(int x, int y, uint16_t c)
    {
        if (Innen(x, y)) px_[static_cast<size_t>(y * br_ + x)] = c;
    }
    bool Innen(int x, int y) const { return x >= 0 && y >= 0 && x < br_ && y < ho_; }
    // Every pixel whose centre (x + 0.5, y + 0.5) the test accepts.
    void Fuellen(const std::function<bool(double, double)>& innen, uint16_t c);
    void Rechteck(double x, double y, double w, double h, uint16_t c);
    void Ellipse(double cx, double cy, double rx, double ry, uint16_t c);
    void Polygon(const std::vector<std::pair<double, double>>& ecken, uint16_t c);
    // A five-pointed star of outer radius r.
    void Stern(double cx, double cy, double r, uint16_t c);
    // A line of the given width.
    void Linie(double x1, double y1, double x2, double y2, double breite, uint16_t c);
    // Pixels of colour `innen` next to one of another colour become `rand`.
    void Umranden(uint16_t innen_farbe, uint16_t rand, uint16_t grund);
    // The picture copied in at (x, y).
    void Einsetzen(const Malgrund& l, int x, int y);
    // A new 16-bit game picture (null when memory runs out).
    Bild* Als_Bild() const;
    const std::vector<uint16_t>& Pixel() const { return px_; }

private:
    int br_, ho_;
    std::vector<uint16_t> px_;
};

// A fixed palette for 8-bit chunks and PCX files: a 6 x 7 x 6 colour cube and a
// grey ramp (6-bit values, 768 bytes).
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
