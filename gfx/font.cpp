#include "gfx/font.h"

#include "system/bytes.h"

bool Font_Datei_Lesen(const uint8_t* daten, size_t groesse, Font_Datei& f)
{
    Byte_Leser l(daten, groesse);
    l.skip(4);
    l.bytes(f.palette, FONT_PALETTE_BYTES);
    f.erstes = l.u8();
    f.letztes = l.u8();
    f.hoehe = l.u16();
    f.wert = l.i16();
    if (!l.ok() || f.letztes < f.erstes) return false;
    size_t n = static_cast<size_t>(f.letztes - f.erstes + 1);
    f.positionen.resize(n);
    for (uint16_t& p : f.positionen) p = l.u16();
    f.breiten.resize(n);
    l.bytes(f.breiten.data(), n);
    f.streifen_breite = l.u16();
    f.tiefe = l.u8();
    size_t pixel = static_cast<size_t>(f.streifen_breite) * f.hoehe;
    if (!l.ok() || l.left() < pixel) return false;
    f.pixel.assign(l.here(), l.here() + pixel);
    for (size_t i = 0; i < n; i++)
        if (f.positionen[i] + f.breiten[i] > f.streifen_breite) return false;
    return true;
}

std::vector<uint8_t> Font_Datei_Bytes(const Font_Datei& f)
{
    Byte_Schreiber s;
    s.zeros(4);
    s.bytes(f.palette, FONT_PALETTE_BYTES);
    s.u8(f.erstes);
    s.u8(f.letztes);
    s.u16(f.hoehe);
    s.i16(f.wert);
    for (uint16_t p : f.positionen) s.u16(p);
    s.bytes(f.breiten.data(), f.breiten.size());
    s.u16(f.streifen_breite);
    s.u8(f.tiefe);
    s.bytes(f.pixel.data(), f.pixel.size());
    return s.data();
}
