/*
 * Paints on a 16-bit pixel buffer by testing pixel centres: each shape supplies a yes-or-no test,
 * and one fill loop writes the colour where it passes. Stars and lines become corner lists first
 * and go through the polygon test. Drawings can then be outlined, pasted into one another and
 * copied into an allocated game picture. The palette builder at the end touches no canvas.
 */
#include "tools/malgrund.h"

#include <cmath>
#include <cstring>

#include "gfx/bild.h"

void Malgrund::Fuellen(const std::function<bool(double, double)>& innen, uint16_t c)
{
    for (int y = 0; y < ho_; y++)
        for (int x = 0; x < br_; x++)
            if (innen(x + 0.5, y + 0.5)) px_[static_cast<size_t>(y * br_ + x)] = c;
}

void Malgrund::Rechteck(double x, double y, double w, double h, uint16_t c)
{
    // The right and bottom edges are left out, so rectangles side by side share no pixels: x 2 and
    // w 3 fill columns 2, 3 and 4.
    Fuellen([&](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; }, c);
}

void Malgrund::Ellipse(double cx, double cy, double rx, double ry, uint16_t c)
{
    Fuellen(
        [&](double px, double py) {
            double dx = (px - cx) / rx, dy = (py - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        },
        c);
}

void Malgrund::Polygon(const std::vector<std::pair<double, double>>& e, uint16_t c)
{
    Fuellen(
        [&](double px, double py) {
            bool in = false;
            for (size_t i = 0, j = e.size() - 1; i < e.size(); j = i++) {
                // Even-odd rule: each edge crossed to the right of the point flips `in`. Only
                // edges with ends on different sides of py count, so level edges never reach the
                // division.
                if ((e[i].second > py) != (e[j].second > py) &&
                    px < (e[j].first - e[i].first) * (py - e[i].second) / (e[j].second - e[i].second) + e[i].first)
                    in = !in;
            }
            return in;
        },
        c);
}

void Malgrund::Stern(double cx, double cy, double r, uint16_t c)
{
    std::vector<std::pair<double, double>> e;
    for (int i = 0; i < 10; i++) {
        // Even corners lie at r, odd ones at 0.4 r, 36 degrees apart; the first points up because
        // y grows downwards.
        double w = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.4 : r;
        e.emplace_back(cx + rr * std::cos(w), cy + rr * std::sin(w));
    }
    Polygon(e, c);
}

void Malgrund::Linie(double x1, double y1, double x2, double y2, double breite, uint16_t c)
{
    double dx = x2 - x1, dy = y2 - y1, l = std::sqrt(dx * dx + dy * dy);
    if (l <= 0) return;
    // Half the width along the line's normal: (0, 0) to (10, 0) with width 2 gives (0, 1), so the
    // corners lie at y 1 and -1.
    double nx = -dy / l * breite / 2, ny = dx / l * breite / 2;
    Polygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}, c);
}

void Malgrund::Umranden(uint16_t innen_farbe, uint16_t rand, uint16_t grund)
{
    // Tests read px_ while changes go to the copy; otherwise, with `rand` equal to `grund`, each
    // changed pixel would expose its neighbours and the shape would be eaten away.
    std::vector<uint16_t> neu = px_;
    for (int y = 0; y < ho_; y++)
        for (int x = 0; x < br_; x++) {
            if (Get(x, y) == grund) continue;
            bool aussen = false;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                if (!Innen(x + dx, y + dy) || Get(x + dx, y + dy) == grund) aussen = true;
            if (aussen && (innen_farbe == 0 || Get(x, y) == innen_farbe)) neu[static_cast<size_t>(y * br_ + x)] = rand;
        }
    px_ = neu;
}

void Malgrund::Einsetzen(const Malgrund& l, int x, int y)
{
    for (int py = 0; py < l.Ho(); py++)
        for (int px = 0; px < l.Br(); px++) Set(x + px, y + py, l.Get(px, py));
}

Bild* Malgrund::Als_Bild() const
{
    Bild* b = Alloc_Bild(br_, ho_, 16);
    if (!b) return nullptr;
    // Row by row, because the picture's row stride may differ from br_ * 2.
    for (int y = 0; y < ho_; y++)
        std::memcpy(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes, &px_[static_cast<size_t>(y * br_)],
                    static_cast<size_t>(br_) * 2);
    return b;
}

const uint8_t* Generator_Palette()
{
    static uint8_t pal[768];
    static bool fertig = false;
    if (!fertig) {
        // The cube fills entries 0 to 251, index r * 42 + g * 6 + b; the loop after it adds the
        // greys 16, 28, 40 and 52.
        int i = 0;
        for (int r = 0; r < 6; r++)
            for (int g = 0; g < 7; g++)
                for (int b = 0; b < 6; b++, i++) {
                    pal[3 * i] = static_cast<uint8_t>(r * 63 / 5);
                    pal[3 * i + 1] = static_cast<uint8_t>(g * 63 / 6);
                    pal[3 * i + 2] = static_cast<uint8_t>(b * 63 / 5);
                }
        for (; i < 256; i++) {
            const uint8_t v = static_cast<uint8_t>(16 + (i - 252) * 12);
            pal[3 * i] = pal[3 * i + 1] = pal[3 * i + 2] = v;
        }
        fertig = true;
    }
    return pal;
}
