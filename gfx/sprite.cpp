/*
 * Packs a picture into a stream of runs and draws it back through a temporary picture. Make_Sprite
 * encodes row by row into a vector, then copies header and stream into one block; Draw_Sprite
 * decodes the stream and leaves masking and clipping to Blit_Masked. Codes and pixels share one
 * width, taken from Tiefe, so encoder and decoder must change together.
 */
#include "gfx/sprite.h"

#include <cstring>
#include <new>
#include <vector>

#include "gfx/blit.h"
#include "gfx/primitive.h"
#include "system/bytes.h"
#include "system/speicher.h"

namespace {

// One code or pixel: a byte for 8 bits, a little-endian word otherwise.
void Wert_Schreiben(std::vector<uint8_t>& d, int bpp, uint32_t v)
{
    d.push_back(static_cast<uint8_t>(v));
    if (bpp == 2) d.push_back(static_cast<uint8_t>(v >> 8));
}

uint32_t Pixel_Lesen(const uint8_t* p, int bpp) { return bpp == 1 ? *p : Lese_U16(p); }

}  // namespace

Sprite* Make_Sprite(const Bild* bild)
{
    if (!bild || !bild->Map || Ist_Screen_Bild(bild)) return nullptr;
    const Bild_Map& m = *bild->Map;
    if ((m.Tiefe != 8 && m.Tiefe != 15 && m.Tiefe != 16) || m.Br <= 0 || m.Ho <= 0) return nullptr;
    int bpp = Bytes_Pro_Pixel(m.Tiefe);
    // Zeilen_Bytes may exceed the visible row; such padding is stepped over and never encoded. The
    // 64-bit product keeps a huge width from overflowing.
    if (static_cast<int64_t>(m.Br) * bpp > m.Zeilen_Bytes ||
        !Bild_Haelt(bild, static_cast<size_t>(m.Zeilen_Bytes) * static_cast<size_t>(m.Ho)))
        return nullptr;
    std::vector<uint8_t> d;
    for (int y = 0; y < m.Ho; y++) {
        const uint8_t* zeile = m.Pixel + static_cast<size_t>(y) * static_cast<size_t>(m.Zeilen_Bytes);
        int x = 0;
        while (x < m.Br) {
            bool leer = Pixel_Lesen(zeile + x * bpp, bpp) == 0;
            int n = 0;
            while (x + n < m.Br && n < SPRITE_LAUF && (Pixel_Lesen(zeile + (x + n) * bpp, bpp) == 0) == leer) n++;
            // At 8 bits the row 0 0 0 5 7 becomes 3, 130, 5, 7. A gap of 130 zeros becomes two
            // codes, 126 and 4.
            Wert_Schreiben(d, bpp, leer ? static_cast<uint32_t>(n) : 128u + static_cast<uint32_t>(n));
            if (!leer)
                for (int i = 0; i < n; i++) Wert_Schreiben(d, bpp, Pixel_Lesen(zeile + (x + i) * bpp, bpp));
            x += n;
        }
    }
    // Groesse is a signed 32-bit field, and the limit also keeps the allocation size below within
    // uint32_t.
    if (d.size() > INT32_MAX) return nullptr;
    auto* block = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(sizeof(Sprite) + d.size())));
    if (!block) return nullptr;
    Sprite* s = new (block) Sprite{};
    // Daten points into the sprite's own block, so it must not be freed separately.
    s->Daten = block + sizeof(Sprite);
    std::memcpy(s->Daten, d.data(), d.size());
    s->Breite = m.Br;
    s->Hoehe = m.Ho;
    s->Groesse = static_cast<int32_t>(d.size());
    s->Tiefe = m.Tiefe;
    return s;
}

void Draw_Sprite(const Sprite* sprite, Bild* ziel, int x, int y)
{
    if (!sprite || !ziel || !sprite->Daten || sprite->Breite <= 0 || sprite->Hoehe <= 0) return;
    // unpacked into a picture whose 0 pixels the zero-key copy leaves out; the
    // copy clips and reaches the screen
    Bild* b = Alloc_Bild(sprite->Breite, sprite->Hoehe, sprite->Tiefe);
    if (!b) return;
    int bpp = Bytes_Pro_Pixel(sprite->Tiefe);
    const uint8_t* p = sprite->Daten;
    const uint8_t* ende = p + sprite->Groesse;
    for (int j = 0; j < sprite->Hoehe && p < ende; j++) {
        uint8_t* zeile = b->Map->Pixel + static_cast<size_t>(j) * static_cast<size_t>(b->Map->Zeilen_Bytes);
        int i = 0;
        while (i < sprite->Breite && p + bpp <= ende) {
            uint32_t code = Pixel_Lesen(p, bpp);
            p += bpp;
            int n = static_cast<int>(code & 0x7F);
            // Keeps the copy inside the row: at width 10 with i = 8, a run of 3 is refused.
            if (n == 0 || n > SPRITE_LAUF || i + n > sprite->Breite) break;  // a damaged sprite
            if (code & 0x80) {
                // The check above bounds the target, this one the source.
                if (p + static_cast<ptrdiff_t>(n) * bpp > ende) break;
                std::memcpy(zeile + static_cast<size_t>(i) * bpp, p, static_cast<size_t>(n) * bpp);
                p += static_cast<ptrdiff_t>(n) * bpp;
            }
            i += n;
        }
    }
    Blit_Masked(b, 0, 0, sprite->Breite, sprite->Hoehe, ziel, x, y, 0);
    Free_Bild(b);
}

Sprite* Free_Sprite(Sprite* sprite)
{
    // The Sprite sits at the start of its block, so this releases header and stream together.
    if (sprite) Mem_Free(reinterpret_cast<uint8_t*>(sprite));
    return nullptr;
}
