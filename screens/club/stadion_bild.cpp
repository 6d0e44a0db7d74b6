/*
 * Turns a club's stadium record into a display state of 40 bytes and paints that state from the
 * sprites of stadion.img. Set_Stadion_Bild_Peripherie fills the periphery bytes and hands over to
 * Set_Stadion_Bild for the rest; the Blit routines just read the state passed in, so a setter has
 * to run first. They open the file, draw sprite after sprite and close it again, and their order
 * of drawing decides which part covers which. The sprite in use sits in the shared slots gehalten
 * until it is freed.
 */
#include "screens/club/stadion_bild.h"

#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/primitive.h"
#include "match/ergebnis.h"
#include "match/spieltag.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/farben.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"

int8_t Stadion_Bild_Zustand[STADION_ZUSTAND_BYTES];
Bild* Stadion_Dach_Sitz_Bild = nullptr;

namespace {

constexpr int BILD_MAX_BR = 640, BILD_MAX_HO = 480;

// The sprites a composing routine holds (two for the blended pieces).
Bild* gehalten[2] = {};

// Indexed by the shown position, gives the item's place in the record: position 2 reads ST_STUFE +
// 6, position 3 reads ST_STUFE + 10.
const uint8_t PERIPHERIE_ORDNUNG[8] = {4, 0, 6, 10, 2, 3, 1, 5};
// The blocks back to front, so that nearer stands cover farther ones.
const uint8_t BLOCK_FOLGE[8] = {0, 2, 7, 1, 3, 6, 4, 5};
// The slot of block b in the part rows of the file.
const uint8_t BLOCK_SLOT[8] = {0, 3, 1, 4, 6, 7, 5, 2};

struct Punkt {
    int16_t x, y;
};
// Per slot the places of parts 1-2, 3, 4, 5-6 and 7.
const Punkt TEIL_ORT[8][5] = {
    {{96, 48}, {80, 32}, {80, 32}, {80, 16}, {80, 16}},
    {{208, 48}, {208, 32}, {208, 32}, {208, 16}, {208, 16}},
    {{80, 64}, {64, 48}, {64, 64}, {64, 48}, {64, 48}},
    {{160, 48}, {160, 32}, {160, 32}, {160, 16}, {160, 16}},
    {{256, 64}, {272, 48}, {272, 64}, {288, 48}, {272, 48}},
    {{80, 112}, {80, 112}, {80, 112}, {64, 112}, {64, 96}},
    {{224, 112}, {224, 112}, {224, 112}, {224, 112}, {224, 96}},
    {{144, 144}, {144, 144}, {144, 144}, {144, 144}, {144, 128}},
};
const uint8_t TEIL_SPALTE[8] = {0, 0, 0, 1, 2, 3, 3, 4};  // part 1-7 → column

// Facility 0 by level 1-4: the first sprite and the places of its four.
const Punkt ANLAGE_0_ORT[4][4] = {
    {{112, 64}, {256, 64}, {112, 112}, {256, 112}},
    {{112, 48}, {240, 48}, {112, 96}, {256, 96}},
    {{112, 48}, {240, 48}, {96, 80}, {240, 80}},
    {{112, 32}, {240, 32}, {96, 80}, {240, 80}},
};

// Draws sprite n masked at (x, y) and frees it at once.
void Zeichne(const Stadion_Datei& d, int n, Bild* ziel, int x, int y)
{
    // A sprite that fails to load is skipped and the rest of the picture still gets drawn. Freeing
    // clears both slots, so a caller must not keep a picture in gehalten across this call.
    gehalten[0] = Load_Stadion_Sprite(d, n);
    if (gehalten[0]) Blit_Masked(gehalten[0], 0, 0, gehalten[0]->Map->Br, gehalten[0]->Map->Ho, ziel, x, y, 0);
    Free_Stadion_Sprites();
}

// Sprite n mixed into the picture at (x, y) at level 8: the area under it is
// copied out, the sprite mixed in where it has pixels, the area copied back.
void Zeichne_Geblendet(const Stadion_Datei& d, int n, Bild* ziel, int x, int y)
{
    gehalten[0] = Load_Stadion_Sprite(d, n);
    if (gehalten[0]) {
        const int w = gehalten[0]->Map->Br, h = gehalten[0]->Map->Ho;
        gehalten[1] = Alloc_Bild(w, h, gehalten[0]->Map->Tiefe);
        if (gehalten[1]) {
            Blit_Bild(ziel, x, y, w, h, gehalten[1], 0, 0);
            Blend_Bild(gehalten[1], gehalten[0], gehalten[1], 0, 0, BLEND_MASKE, 8);
            Blit_Bild(gehalten[1], 0, 0, w, h, ziel, x, y);
        }
    }
    Free_Stadion_Sprites();
}

int Anlage(const uint8_t* s, int k, int geplant)
{
    // The low three bits hold the built level, bits 4 to 6 the level under way. 0x32 gives 3 with
    // geplant and 2 without; 0x02 gives 2 either way, as a planned 0 falls back to the built
    // level.
    const uint8_t b = s[ST_HALLEN_STUFE + k];
    int wert = geplant ? (b >> 4) & 7 : 0;
    if (wert == 0) wert = b & 7;
    return wert;
}

}  // namespace

bool Open_Stadion_Datei(Stadion_Datei& d, int anzahl)
{
    // Resets d before any test, so a failure returns with datei null. A handle still open in d
    // would be lost here and has to be closed first.
    d = Stadion_Datei{};
    if (anzahl < 0 || anzahl > STADION_SPRITES) return false;
    FILE* f = fi_fopen(Make_Path("stadion.img", DIR_GRAFIK), "rb");
    if (!f) return false;
    uint8_t kopf[STADION_SPRITES * 4];
    std::fseek(f, 0, SEEK_END);
    const long laenge = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    // The length is tested before reading; a failing ftell gives -1 and ends here too. The upper
    // bound is needed because laenge is kept in 32 bits.
    if (laenge < anzahl * 4 || laenge > INT32_MAX ||
        fi_fread(kopf, 1, size_t(anzahl) * 4, f) != size_t(anzahl) * 4) {
        fi_fclose(f);
        return false;
    }
    Byte_Leser r(kopf, size_t(anzahl) * 4);
    for (int i = 0; i < anzahl; i++) d.offset[i] = r.i32();
    d.datei = f;
    d.anzahl = anzahl;
    d.laenge = int32_t(laenge);
    return true;
}

void Close_Stadion_Datei(Stadion_Datei& d)
{
    if (d.datei) fi_fclose(d.datei);
    d.datei = nullptr;
}

Bild* Load_Stadion_Sprite(const Stadion_Datei& d, int nummer)
{
    if (!d.datei || nummer < 0 || nummer >= d.anzahl) return nullptr;
    const int32_t offset = d.offset[nummer];
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, "Seek: %d", offset);
    Debug_Zeile(zeile, 1, Farb_Tabelle[FARBE_STANDARD]);
    if (offset < 0 || int64_t(offset) + 8 > d.laenge || std::fseek(d.datei, offset, SEEK_SET) != 0) return nullptr;
    uint8_t masse[8];
    if (fi_fread(masse, 1, 8, d.datei) != 8) return nullptr;
    Byte_Leser r(masse, 8);
    const int32_t w = r.i32(), h = r.i32();
    std::snprintf(zeile, sizeof zeile, "dx %d  dy %d", w, h);
    Debug_Zeile(zeile, 1, Farb_Tabelle[FARBE_STANDARD]);
    if (w <= 0 || h <= 0 || w > BILD_MAX_BR || h > BILD_MAX_HO) return nullptr;
    const int64_t block = int64_t(w) * h * 2;
    // Both pixel copies must lie inside the file, whichever is read: a 100 x 50 sprite needs 8 + 2
    // * 10000 bytes from its offset.
    if (int64_t(offset) + 8 + 2 * block > d.laenge) return nullptr;
    const int tiefe = Screen_Farbtiefe() == 15 ? 15 : 16;
    Bild* b = Alloc_Bild(w, h, tiefe | BILD_UNGELOESCHT);
    if (!b) return nullptr;
    // The file position is now at the RGB565 copy; for a 15-bit screen that copy is skipped to
    // reach the RGB555 one.
    if (tiefe == 15) std::fseek(d.datei, long(block), SEEK_CUR);
    if (fi_fread(b->Map->Pixel, 1, size_t(block), d.datei) != size_t(block)) return Free_Bild(b);
    // the file is little-endian like the pixels of a picture
    return b;
}

void Free_Stadion_Sprites()
{
    for (Bild*& b : gehalten) b = Free_Bild(b);
}

void Free_Stadion_Bild() { Stadion_Dach_Sitz_Bild = Free_Bild(Stadion_Dach_Sitz_Bild); }

void Set_Stadion_Bild(int geplant, int verein)
{
    int8_t* z = Stadion_Bild_Zustand;
    // Clears up to SZ_PERIPHERIE and no further, so the periphery levels written just before by
    // Set_Stadion_Bild_Peripherie survive. For a club without a record these zeros are the result.
    std::memset(z, 0, SZ_PERIPHERIE);
    if (verein < 0 || verein >= STADION_ANZAHL) return;
    const uint8_t* s = Vereinsstadion[verein];
    static const uint8_t FELD[8] = {SZ_ANLAGE_0, SZ_ANLAGE_1, SZ_ANLAGE_2, SZ_ANLAGE_3,
                                    SZ_ANLAGE_4, SZ_ANLAGE_5, SZ_ANLAGE_6, SZ_ANLAGE_7};
    for (int k = 0; k < 8; k++) {
        int wert = Anlage(s, k, geplant);
        // Facilities 2 and 3 look the same at levels 1 and 2: 1 stays 1, 2 becomes 1, 3 becomes 2.
        if ((k == 2 || k == 3) && wert > 1) wert--;
        z[FELD[k]] = int8_t(wert);
    }
    for (int b = 0; b < STADION_BLOECKE; b++) {
        const bool im_bau = s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] != 0;
        // A block under construction is left out of the current view; its bytes keep the zeros
        // from the memset.
        if (im_bau && !geplant) continue;
        const int c = im_bau ? s[ST_KAPAZITAET_NEU + b] : s[ST_KAPAZITAET + b];
        // The coming roof and seats flags are in the upper four bits and are shifted down to where
        // the BLOCK_ masks test them.
        const int flags = im_bau ? s[ST_BLOCK_FLAGS + b] >> 4 : s[ST_BLOCK_FLAGS + b];
        if (c == 0) continue;
        const int dd = c > 1 ? c - 1 : c;
        // Tiers follow the share of the block's maximum. With a maximum of 8, a capacity of 3
        // gives 2 * 3 / 8 + 1 = 1, 4 gives 2 and 8 gives 7 * 3 / 8 + 1 = 3. Without taking one off
        // first, a full block would get 4.
        const int raenge = dd * 3 / Stadion_Block_Max[b] + 1;
        z[SZ_RAENGE + b] = int8_t(raenge);
        z[SZ_DACH + b] = int8_t(flags & BLOCK_DACH ? raenge : 0);
        z[SZ_SITZE + b] = int8_t(flags & BLOCK_SITZE ? 1 : 0);
    }
}

void Set_Stadion_Bild_Peripherie(int geplant)
{
    const int m = Manager_Aktuell;
    // With -1 the periphery levels become 0 and Set_Stadion_Bild leaves the bare ground.
    const int verein = m < MANAGER_MENSCHEN ? Manager[m].Verein : -1;
    for (int i = 0; i < 8; i++) {
        int wert = 0;
        if (verein >= 0 && verein < STADION_ANZAHL) {
            const uint8_t b = Vereinsstadion[verein][ST_STUFE + PERIPHERIE_ORDNUNG[i]];
            // The upper four bits are the level under way: 0x21 gives 2 with geplant and 1
            // without, 0x01 gives 1 both times.
            wert = geplant && (b >> 4) ? b >> 4 : b & 0x0F;
        }
        Stadion_Bild_Zustand[SZ_PERIPHERIE + i] = int8_t(wert);
    }
    Set_Stadion_Bild(geplant, verein);
}

void Place_Stadion_Teil(const Stadion_Datei& d, int teil, int block, Bild* ziel, int x, int y)
{
    if (teil < 1 || teil > 7 || block < 0 || block >= 8) return;
    const int slot = BLOCK_SLOT[block];
    const Punkt p = TEIL_ORT[slot][TEIL_SPALTE[teil - 1]];
    // The stand sprites run from 26 to 81, eight slots per part: part 2 of block 2 has slot 1 and
    // so sprite 26 + 8 + 1 = 35.
    Zeichne(d, 26 + 8 * (teil - 1) + slot, ziel, x + p.x, y + p.y);
}

void Blit_Stadion_Image(Bild* ziel, int x, int y, const int8_t* z)
{
    if (!ziel || !z) return;
    Stadion_Datei d;
    if (!Open_Stadion_Datei(d, STADION_SPRITES)) return;
    Stub_Speicher_Marke(1, "Blit_Stadion_Image");
    Zeichne(d, 0, ziel, x, y);
    const int rasen = z[SZ_ANLAGE_4];
    // The sprites count backwards: level 0 takes 109, level 3 takes 106. Level 0 is drawn as well,
    // unlike with the other facilities here.
    if (rasen >= 0 && rasen <= 3) Zeichne(d, 109 - rasen, ziel, x + 134, y + 74);
    if (z[SZ_ANLAGE_2] > 0) Zeichne(d, 1, ziel, x + 64, y);
    switch (z[SZ_ANLAGE_1]) {
    case 1: Zeichne(d, 6, ziel, x + 176, y); break;
    case 2: Zeichne(d, 7, ziel, x + 176, y); break;
    case 3: Zeichne(d, 8, ziel, x + 160, y); break;
    // Starts 16 rows above y, so the caller has to leave room there.
    case 4: Zeichne(d, 9, ziel, x + 160, y - 16); break;
    default: break;
    }
    // Tier t is part 2t - 1 with a roof and 2t without: two open tiers draw parts 2 and 4, three
    // roofed ones parts 1, 3 and 5.
    for (int b : BLOCK_FOLGE)
        for (int t = 1; t <= z[SZ_RAENGE + b] && t <= 3; t++)
            Place_Stadion_Teil(d, z[SZ_DACH + b] >= t ? 2 * t - 1 : 2 * t, b, ziel, x, y);
    if (z[SZ_ANLAGE_3] > 0) Zeichne(d, 82, ziel, x + 160, y + 16);
    const int bank = z[SZ_ANLAGE_7];
    // Facility 7 is mixed in as two pieces, sprite 110, 112 or 114 here and 111, 113 or 115
    // further down, so that facility 0 lies over the first and under the second.
    if (bank >= 1 && bank <= 3) Zeichne_Geblendet(d, 2 * bank + 108, ziel, x + 104, y + 62);
    const int licht = z[SZ_ANLAGE_0];
    if (licht >= 1 && licht <= 4)
        for (int i = 0; i < 4; i++) {
            const Punkt p = ANLAGE_0_ORT[licht - 1][i];
            Zeichne(d, 10 + 4 * (licht - 1) + i, ziel, x + p.x, y + p.y);
        }
    if (bank >= 1 && bank <= 3) Zeichne_Geblendet(d, 2 * bank + 109, ziel, x + 104, y + 108);
    for (int b = 0; b < 8; b++)
        if (z[SZ_SITZE + b]) Place_Stadion_Teil(d, 7, b, ziel, x, y);
    Close_Stadion_Datei(d);
    Free_Stadion_Sprites();
    Stub_Speicher_Marke(0, nullptr);
}

void Blit_Stadion_Peripherie(Bild* ziel, int x, int y, const int8_t* z, const int8_t* l)
{
    if (!ziel || !z || !l) return;
    Stadion_Datei d;
    if (!Open_Stadion_Datei(d, STADION_PERIPHERIE_SPRITES)) return;
    gehalten[0] = Load_Stadion_Sprite(d, 105);
    if (gehalten[0] && gehalten[0]->Map->Br > 10)
        Blit_Bild(gehalten[0], 10, 0, gehalten[0]->Map->Br - 10, gehalten[0]->Map->Ho, ziel, x, y);
    Free_Stadion_Sprites();
    // the stadium in miniature
    const int tiefe = Screen_Farbtiefe() == 15 ? 15 : 16;
    // The 18 rows on top leave room for the sprite that Blit_Stadion_Image draws 16 rows above its
    // y.
    Bild* gross = Alloc_Bild(384, 226, tiefe);
    Bild* klein = Alloc_Bild(144, 96, tiefe);
    if (gross && klein) {
        // Opens the file a second time for itself while d stays open. The two pictures are local
        // and not held in gehalten, because the sprites drawn inside this call would free them.
        Blit_Stadion_Image(gross, 0, 18, z);
        Scale_Bild(gross, klein, 144, 96);
        Blit_Masked(klein, 0, 0, 144, 92, ziel, x + 120, y, 0);
    }
    Free_Bild(gross);
    Free_Bild(klein);
    switch (l[0]) {
    case 1: Zeichne(d, 83, ziel, x + 32, y + 16); break;
    case 2: Zeichne(d, 84, ziel, x + 32, y + 16); break;
    case 3: Zeichne(d, 85, ziel, x + 32, y); break;
    case 4: Zeichne(d, 86, ziel, x + 32, y); break;
    default: break;
    }
    static const Punkt ITEM_6[4] = {{152, 80}, {176, 80}, {196, 70}, {216, 80}};
    static const Punkt ITEM_10[4] = {{320, 112}, {320, 128}, {336, 144}, {336, 160}};
    for (int i = 1; i <= l[2] && i <= 4; i++) Zeichne(d, 92 + i, ziel, x + ITEM_6[i - 1].x, y + ITEM_6[i - 1].y);
    for (int i = 1; i <= l[3] && i <= 4; i++) Zeichne(d, 96 + i, ziel, x + ITEM_10[i - 1].x, y + ITEM_10[i - 1].y);
    if (l[1] >= 1) {
        Zeichne(d, 87, ziel, x + 272, y + 112);
        Zeichne(d, 88, ziel, x, y + 160);
    }
    // Level 2 adds to what level 1 drew; sprite 90 goes to the same spot as 88 and is laid over
    // it.
    if (l[1] >= 2) {
        Zeichne(d, 89, ziel, x + 256, y + 80);
        Zeichne(d, 90, ziel, x, y + 160);
    }
    if (l[1] >= 3) Zeichne(d, 91, ziel, x + 208, y + 80);
    if (l[4] > 0) Zeichne(d, 101, ziel, x + 240, y);
    if (l[5] > 0) Zeichne(d, 102, ziel, x + 16, y + 96);
    if (l[6] > 0) Zeichne(d, 103, ziel, x + 96, y + 96);
    if (l[7] > 0) Zeichne(d, 104, ziel, x + 160, y + 96);
    Close_Stadion_Datei(d);
    Free_Stadion_Sprites();
}

void Draw_Stadion_Titel()
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return;
    const int verein = Manager[m].Verein;
    std::string name, ort;
    Get_Vereinsname(name, verein);
    // The flag is 0 while the venue text is made and is then put back, so other code finds it
    // unchanged.
    const uint8_t halle = Hallen_Spiel;
    Hallen_Spiel = 0;
    Get_Spielort_Text(verein, ort);
    Hallen_Spiel = halle;
    const int gesamt = verein >= 0 && verein < STADION_ANZAHL ? Vereinsstadion[verein][ST_GESAMT] : 0;
    ort += " - " + std::to_string(gesamt * 1000) + Get_Text(939);
    Set_Titel(0, name.c_str(), ort.c_str());
}
