#include "gfx/maus.h"

#include "system/bytes.h"

namespace {

// Larger than any pointer a screen could show, small enough that the sizes
// multiply without overflow.
constexpr int32_t POINTER_MAX_SEITE = 1024;

}  // namespace

bool Pointer_Datei_Lesen(const uint8_t* daten, size_t groesse, Pointer_Datei& p)
{
    Byte_Leser l(daten, groesse);
    for (int32_t* v : {&p.breite, &p.hoehe, &p.frames, &p.ticks, &p.hot_x, &p.hot_y}) *v = l.i32();
    if (!l.ok()) return false;
    for (int32_t v : {p.breite, p.hoehe, p.frames})
        if (v <= 0 || v > POINTER_MAX_SEITE) return false;
    size_t n = static_cast<size_t>(p.breite) * static_cast<size_t>(p.frames) * static_cast<size_t>(p.hoehe);
    if (l.left() < n + sizeof p.palette) return false;
    p.pixel.assign(l.here(), l.here() + n);
    l.skip(n);
    l.bytes(p.palette, sizeof p.palette);
    return l.ok();
}

std::vector<uint8_t> Pointer_Datei_Bytes(const Pointer_Datei& p)
{
    Byte_Schreiber s;
    for (int32_t v : {p.breite, p.hoehe, p.frames, p.ticks, p.hot_x, p.hot_y}) s.i32(v);
    s.bytes(p.pixel.data(), p.pixel.size());
    s.bytes(p.palette, sizeof p.palette);
    return s.data();
}

Maus_Zustand_Record Maus_Zustand;

// No pointer is ever current yet, so there is nothing to hide or show.
void Hide_Pointer() {}
void Show_Pointer() {}
