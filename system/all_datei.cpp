#include "system/all_datei.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "platform/dos/dos.h"
#include "system/bytes.h"
#include "system/cache.h"
#include "system/fehler.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"

Allfcut_Eintrag Allfcut_Tabelle[ALLFCUT_ANZAHL];
uint8_t Paletten_Puffer[768];

namespace {

constexpr uint16_t ROT = 0xD000;
constexpr uint32_t PRUEFSUMMEN_FEHLER = 9500;
constexpr int32_t GROESSTE_SEITE = 0x7FFF;  // no picture of the game comes near it
constexpr const char* ALLFCUT_DATEI = "allfcut.lst";

void Trace(const char* format, const char* pfad, int stufe = 1, int32_t farbe = ROT)
{
    char zeile[300];
    std::snprintf(zeile, sizeof zeile, format, pfad);
    Debug_Zeile(zeile, stufe, farbe);
}

int Chunk_Index(int tiefe)
{
    switch (tiefe) {
    case 16: return ALL_CHUNK_16;
    case 15: return ALL_CHUNK_15;
    case 8: return ALL_CHUNK_8;
    default: return -1;
    }
}

// `All_Kopf`: the first 64 bytes of a ".all" file past its magic.
struct All_Kopf {
    int32_t br = 0, ho = 0;
    int32_t offset[ALL_TABELLE] = {};
};

// What one read of a ".all" file found before its chunk.
struct All_Datei : All_Kopf {
    std::vector<uint8_t> daten;
};

enum class Kopf_Fehler { KEINER, OFFEN, MAGIC, GROESSE };

Kopf_Fehler Kopf_Lesen(const char* pfad, All_Datei& d)
{
    if (!Datei_Lesen(pfad, d.daten)) return Kopf_Fehler::OFFEN;
    Byte_Leser r(d.daten);
    uint8_t magic[4];
    r.bytes(magic, 4);
    if (!r.ok() || std::memcmp(magic, "ALLF", 4) != 0) return Kopf_Fehler::MAGIC;
    const uint32_t br = r.u32(), ho = r.u32();
    for (int32_t& o : d.offset) o = r.i32();
    if (!r.ok() || (br == 0 && ho == 0) || br > GROESSTE_SEITE || ho > GROESSTE_SEITE) return Kopf_Fehler::GROESSE;
    d.br = static_cast<int32_t>(br);
    d.ho = static_cast<int32_t>(ho);
    return Kopf_Fehler::KEINER;
}

// Positions a reader on the body of the chunk at index; false when the chunk
// is absent or its head lies outside the file.
bool Chunk_Suchen(const All_Datei& d, int index, Byte_Leser& r, uint32_t& typ, uint32_t& laenge)
{
    const int32_t off = d.offset[index];
    if (off < ALL_KOPF_GROESSE || !r.seek(static_cast<size_t>(off))) return false;
    typ = r.u32();
    laenge = r.u32();
    return r.ok();
}

int64_t Pixel_Bytes(int32_t br, int32_t ho, int tiefe)
{
    return static_cast<int64_t>(br) * ho * Bytes_Pro_Pixel(tiefe);
}

// The palette of index 11 into the destination and the picture. The picture
// gets it also without a destination (a picture read uncleared would otherwise
// keep whatever its memory held); without a palette in the file it is black.
void Palette_Lesen(const All_Datei& d, uint8_t* palette, Bild* b)
{
    const int32_t off = d.offset[ALL_PALETTE];
    const bool da = off >= ALL_KOPF_GROESSE && static_cast<size_t>(off) + 768 <= d.daten.size();
    if (da && palette) std::memcpy(palette, d.daten.data() + off, 768);
    if (b && b->Map->Palette) {
        if (da)
            std::memcpy(b->Map->Palette, d.daten.data() + off, 768);
        else
            std::memset(b->Map->Palette, 0, 768);
        b->Map->Farben = da ? 256 : 0;
    }
}

bool Roh_Lesen(Byte_Leser& r, uint32_t laenge, Bild* b)
{
    const Bild_Map& m = *b->Map;
    if (static_cast<int64_t>(laenge) != Pixel_Bytes(m.Br, m.Ho, m.Tiefe) || r.left() < laenge ||
        static_cast<int64_t>(m.Zeilen_Bytes) * m.Ho != static_cast<int64_t>(laenge))
        return false;
    return r.bytes(m.Pixel, laenge);
}

bool Bild_Passt(const Bild* b, int br, int ho, int tiefe)
{
    const Bild_Map& m = *b->Map;
    return m.Br == br && m.Ho == ho && m.Tiefe == tiefe && !m.Gepackt && m.Pixel &&
           static_cast<int64_t>(m.Zeilen_Bytes) * m.Ho == Pixel_Bytes(br, ho, tiefe);
}

bool Datei_Schreiben(const char* pfad, const std::vector<uint8_t>& daten)
{
    FILE* f = fi_fopen(pfad, "wb+");
    if (!f) return false;
    bool ok = std::fwrite(daten.data(), 1, daten.size(), f) == daten.size();
    ok = fi_fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

// ---- Writing --------------------------------------------------------------------

void All_Kopf_Schreiben(Byte_Schreiber& w, uint32_t br, uint32_t ho)
{
    w.bytes("ALLF", 4);
    w.u32(br);
    w.u32(ho);
    for (int i = 0; i < ALL_TABELLE; i++) w.i32(-1);
}

void All_Chunk_Roh_Schreiben(Byte_Schreiber& w, int index, const Bild* b)
{
    const Bild_Map& m = *b->Map;
    const uint32_t n = static_cast<uint32_t>(Pixel_Bytes(m.Br, m.Ho, m.Tiefe));
    w.put_u32_at(12 + 4 * static_cast<size_t>(index), static_cast<uint32_t>(w.size()));
    w.u32(ALL_ROH);
    w.u32(n);
    const size_t zeile = static_cast<size_t>(m.Br) * Bytes_Pro_Pixel(m.Tiefe);
    for (int y = 0; y < m.Ho; y++) w.bytes(m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes, zeile);
}

uint32_t All_Pruefsumme(uint32_t laenge, const Pack_Kopf& kopf, const uint8_t* strom)
{
    uint32_t s = laenge + static_cast<uint32_t>(kopf.tail) + static_cast<uint32_t>(kopf.ungepackt) +
                 static_cast<uint32_t>(kopf.gepackt) + static_cast<uint32_t>(kopf.frei);
    for (int32_t i = 0; i < kopf.gepackt; i++) s += strom[i];
    return s;
}

void All_Chunk_Gepackt_Schreiben(Byte_Schreiber& w, int index, const Pack_Kopf& kopf, const uint8_t* strom,
                                 bool pruefsumme)
{
    const uint32_t n = static_cast<uint32_t>(PACK_KOPF_GROESSE + kopf.gepackt + (pruefsumme ? 4 : 0));
    w.put_u32_at(12 + 4 * static_cast<size_t>(index), static_cast<uint32_t>(w.size()));
    w.u32(ALL_GEPACKT);
    w.u32(n);
    Schreibe_Pack_Kopf(w, kopf);
    w.bytes(strom, static_cast<size_t>(kopf.gepackt));
    if (pruefsumme) w.u32(All_Pruefsumme(n, kopf, strom));
}

void All_Palette_Schreiben(Byte_Schreiber& w, const uint8_t* palette)
{
    w.put_u32_at(12 + 4 * ALL_PALETTE, static_cast<uint32_t>(w.size()));
    w.bytes(palette, 768);
}

int Save_All(const char* pfad, const Bild* p16, const Bild* p15, const Bild* p8)
{
    const Bild* bilder[3] = {p16, p15, p8};
    const Bild* letztes = nullptr;
    for (const Bild* b : bilder)
        if (b) {
            if (letztes && (b->Map->Br != letztes->Map->Br || b->Map->Ho != letztes->Map->Ho)) return 0;
            letztes = b;
        }
    if (!pfad || !letztes) return 0;
    // A packed picture is written unpacked.
    Bild* entpackt[3] = {};
    for (int i = 0; i < 3; i++)
        if (bilder[i] && bilder[i]->Map->Gepackt) {
            entpackt[i] = Bild_Entpacken(const_cast<Bild*>(bilder[i]), nullptr);
            bilder[i] = entpackt[i];
        }
    Byte_Schreiber w;
    All_Kopf_Schreiben(w, static_cast<uint32_t>(letztes->Map->Br), static_cast<uint32_t>(letztes->Map->Ho));
    const int tiefen[3] = {16, 15, 8};
    for (int i = 0; i < 3; i++)
        if (bilder[i] && bilder[i]->Map->Tiefe == tiefen[i]) All_Chunk_Roh_Schreiben(w, ALL_CHUNK_16 + i, bilder[i]);
    if (bilder[2] && bilder[2]->Map->Tiefe == 8 && bilder[2]->Map->Palette)
        All_Palette_Schreiben(w, bilder[2]->Map->Palette);
    for (Bild* b : entpackt) Free_Bild(b);
    // a cached picture of this file is out of date from now on
    Mem_Liste_Vergessen(pfad);
    if (!Datei_Schreiben(pfad, w.data())) return 0;
    Mem_Liste_Geschrieben(pfad);
    return 1;
}

// ---- Reading --------------------------------------------------------------------

namespace {

// The head of a packed chunk's body and its checksum: the stream's start in
// k.quelle, or false (a wrong checksum is program error 9500 + ho).
bool Chunk_Pruefen(Byte_Leser& r, int br, int ho, int tiefe, uint32_t laenge, Pack_Kopf& k)
{
    if (laenge < PACK_KOPF_GROESSE || r.left() < laenge) return false;
    k = Lese_Pack_Kopf(r);
    if (k.gepackt < 0 || static_cast<int64_t>(k.gepackt) + PACK_KOPF_GROESSE > laenge) return false;
    const int64_t rest = static_cast<int64_t>(laenge) - PACK_KOPF_GROESSE - k.gepackt;
    // with a checksum behind the packed bytes, all of it must be there
    if (rest != 0 && rest < 4) return false;
    if (k.ungepackt != Pixel_Bytes(br, ho, tiefe) || br <= 0 || ho <= 0 || k.ungepackt > Pack_Hoechstens(k.gepackt))
        return false;
    const uint8_t* strom = r.here();
    r.skip(static_cast<size_t>(k.gepackt));
    if (rest >= 4 && r.u32() != All_Pruefsumme(laenge, k, strom)) {
        Programm_Fehler(static_cast<uint16_t>(PRUEFSUMMEN_FEHLER + static_cast<uint32_t>(ho)));
        return false;
    }
    k.quelle = strom;
    return true;
}

}  // namespace

Bild* Read_All_Chunk(Bild* bild, Byte_Leser& r, int entpacken, int br, int ho, int tiefe, uint32_t laenge)
{
    const uint8_t* kopf_bytes = r.here();
    Pack_Kopf k;
    if (!Chunk_Pruefen(r, br, ho, tiefe, laenge, k)) return nullptr;
    const uint8_t* strom = k.quelle;

    Bild* neu = nullptr;
    if (entpacken) {
        if (!bild) bild = neu = Alloc_Bild(br, ho, tiefe | BILD_UNGELOESCHT);
        if (!bild || !Bild_Passt(bild, br, ho, tiefe)) return Free_Bild(neu);
        k.ziel = bild->Map->Pixel;
        if (Entpacken(k) < 0) return Free_Bild(neu);
        return bild;
    }
    const int32_t n = PACK_KOPF_GROESSE + k.gepackt;
    if (!bild) bild = neu = Alloc_Bild(n, 1, 8 | BILD_UNGELOESCHT);
    if (!bild) return nullptr;
    Bild_Map& m = *bild->Map;
    if (!m.Pixel || m.Gepackt || static_cast<int64_t>(m.Zeilen_Bytes) * m.Ho < n) return Free_Bild(neu);
    std::memcpy(m.Pixel, kopf_bytes, PACK_KOPF_GROESSE);
    std::memcpy(m.Pixel + PACK_KOPF_GROESSE, strom, static_cast<size_t>(k.gepackt));
    m.Br = br;
    m.Ho = ho;
    m.Tiefe = static_cast<uint8_t>(tiefe);
    m.Zeilen_Bytes = 2 * br;
    m.Palette = nullptr;
    m.Gepackt = 1;
    Mem_Liste_Reg_Breite = n;
    Mem_Liste_Reg_Hoehe = 1;
    return bild;
}

Bild* Load_All(const char* pfad, uint8_t* palette, int tiefe, int entpacken)
{
    if (!pfad) return nullptr;
    // A depth no chunk has (a run without a screen asks with 0) gives no
    // picture whatever the file holds: the file is not read for it. The pages
    // of a game played without a screen ask for their buttons every turn.
    if (Chunk_Index(tiefe) < 0) {
        Trace("nix:%s", File_Part(pfad));
        return nullptr;
    }
    if (Bild* b = static_cast<Bild*>(Mem_Liste_Find(nullptr, pfad, entpacken, 1, tiefe))) {
        if (tiefe == 8 && palette && b->Map->Palette) std::memcpy(palette, b->Map->Palette, 768);
        return b;
    }
    const char* teil = File_Part(pfad);
    All_Datei d;
    switch (Kopf_Lesen(pfad, d)) {
    case Kopf_Fehler::OFFEN: Trace("%s", teil); return nullptr;
    case Kopf_Fehler::MAGIC: Trace("KN:%s", teil); return nullptr;
    case Kopf_Fehler::GROESSE: Trace("XY:%s", teil); return nullptr;
    case Kopf_Fehler::KEINER: break;
    }
    Mem_Liste_Reg_Breite = d.br;
    Mem_Liste_Reg_Hoehe = d.ho;
    const int index = Chunk_Index(tiefe);
    // the traces of the three depths, in the order: absent, no memory, bad
    // packed chunk, other chunk type
    static const char* const MELDUNG[3][4] = {
        {"no16:%s", "mem:%s", "pack:%s", "??:%s"},
        {"no15:%s", "15mem:%s", "15pack:%s", "15??:%s"},
        {nullptr, "8BIT:%s", "8BIT:%s", "8??:%s"},
    };
    const char* const* meldung = MELDUNG[index - 1];
    Byte_Leser r(d.daten);
    uint32_t typ = 0, laenge = 0;
    if (!Chunk_Suchen(d, index, r, typ, laenge)) {
        if (meldung[0]) Trace(meldung[0], teil);
        return nullptr;
    }
    Bild* b = nullptr;
    if (typ == ALL_ROH) {
        // the raw pixels must all be in the file before room is taken for them
        if (int64_t(laenge) != Pixel_Bytes(d.br, d.ho, tiefe) || r.left() < laenge) {
            Trace(meldung[3], tiefe == 8 ? pfad : teil);
            return nullptr;
        }
        b = Alloc_Bild(d.br, d.ho, tiefe | BILD_UNGELOESCHT);
        if (!b) {
            Trace(meldung[1], teil);
            return nullptr;
        }
        if (!Roh_Lesen(r, laenge, b)) {
            Trace(meldung[3], tiefe == 8 ? pfad : teil);
            return Free_Bild(b);
        }
    } else if (typ == ALL_GEPACKT) {
        b = Read_All_Chunk(nullptr, r, entpacken, d.br, d.ho, tiefe, laenge);
        if (!b) {
            Trace(meldung[2], teil);
            return nullptr;
        }
    } else {
        Trace(meldung[3], tiefe == 8 ? pfad : teil);
        return nullptr;
    }
    if (tiefe == 8) Palette_Lesen(d, palette, b);
    Mem_Liste_Reg_Groesse = b->Map->Zeilen_Bytes * b->Map->Ho;
    Mem_Liste_Add_File(b, pfad, MEM_BILD);
    return b;
}

int Load_All_Into(Bild* bild, const char* pfad)
{
    if (!bild || !pfad) return 0;
    const Bild_Map& m = *bild->Map;
    if (Mem_Liste_Find(bild, pfad, 1, 1, m.Tiefe)) return 1;
    const char* teil = File_Part(pfad);
    All_Datei d;
    switch (Kopf_Lesen(pfad, d)) {
    case Kopf_Fehler::OFFEN: Trace("%s", teil); return 0;
    case Kopf_Fehler::MAGIC: Trace("KN:%s", teil); return 0;
    case Kopf_Fehler::GROESSE: Trace("XY:%s", teil); return 0;
    case Kopf_Fehler::KEINER: break;
    }
    if (d.br != m.Br || d.ho != m.Ho) {
        Trace("dxdy:%s", teil);
        return 0;
    }
    if (m.Tiefe != 16 && m.Tiefe != 15) {
        Trace("nix:%s", teil);
        return 0;
    }
    const bool t16 = m.Tiefe == 16;
    Byte_Leser r(d.daten);
    uint32_t typ = 0, laenge = 0;
    if (!Chunk_Suchen(d, Chunk_Index(m.Tiefe), r, typ, laenge)) {
        Trace(t16 ? "no16:%s" : "no15:%s", teil);
        return 0;
    }
    bool ok;
    if (typ == ALL_ROH)
        ok = !m.Gepackt && Roh_Lesen(r, laenge, bild);
    else if (typ == ALL_GEPACKT)
        ok = Read_All_Chunk(bild, r, 1, d.br, d.ho, m.Tiefe, laenge) != nullptr;
    else
        ok = false;
    if (!ok) Trace(t16 ? "??:%s" : "15??:%s", teil);
    return ok ? 1 : 0;
}

Bild* Load_All_Cut(const char* pfad, uint8_t* palette, int tiefe, int x, int y, int w, int h)
{
    if (Bild* b = Fastgfx_Cut(pfad, x, y, w, h, tiefe)) return b;
    return Load_All_Cut_Direct(pfad, palette, tiefe, x, y, w, h);
}

namespace {

// The sheet the first cuts of a picture come from. A game directory without
// cuts yet (a new installation) cuts the bars' eighteen pieces of one sheet,
// each in both depths, and every piece decoded the whole sheet again. Inside
// a Schnitt_Serie the decoded sheet is kept from one such cut to the next
// while they take it from the same unchanged file; a cut of another file, one
// the cut cache answers, or the series' end lets it go.
int Offene_Serien = 0;
struct Blatt {
    std::string pfad;
    Dos_Stand stand;
    Bild* bild[2] = {};  // 16 and 15 bits
};
Blatt Letztes_Blatt;

void Blatt_Freigeben()
{
    for (Bild*& b : Letztes_Blatt.bild) b = Free_Bild(b);
    Letztes_Blatt.pfad.clear();
}

// A cut not kept in a series unpacks its sheet and reads its file into
// buffers of the loader's own, used again from one cut to the next. A fresh
// sheet for every cut (a screen's first opening in a new installation cuts
// dozens) put half a megabyte of new pages under every one of them. A block
// of the sheet's size is still taken from the game's memory, and given back
// at once: the memory log's peak counts it as before, a shortage gives the
// same cleared piece, and the image cache makes room the same way. Buffers
// grown past a few megabytes are given back after the cut.
constexpr size_t PUFFER_BEHALTEN = size_t(4) << 20;

struct Schnitt_Puffer {
    std::vector<uint8_t> datei;
    std::unique_ptr<uint8_t[]> pixel;  // uncleared: the unpacking fills every byte
    size_t pixel_groesse = 0;
    Bild_Map map;
    Bild bild;
};
thread_local Schnitt_Puffer Puffer;

void Puffer_Begrenzen(std::vector<uint8_t>& v)
{
    if (v.capacity() > PUFFER_BEHALTEN) std::vector<uint8_t>().swap(v);
}

void Pixel_Begrenzen()
{
    if (Puffer.pixel_groesse <= PUFFER_BEHALTEN) return;
    Puffer.pixel.reset();
    Puffer.pixel_groesse = 0;
}

// The file's bytes in the reused buffer for as long as it lives.
struct Datei_Leihe {
    explicit Datei_Leihe(All_Datei& d) : d_(d) { d_.daten.swap(Puffer.datei); }
    ~Datei_Leihe()
    {
        d_.daten.swap(Puffer.datei);
        Puffer_Begrenzen(Puffer.datei);
    }
    Datei_Leihe(const Datei_Leihe&) = delete;
    Datei_Leihe& operator=(const Datei_Leihe&) = delete;
    All_Datei& d_;
};

// The packed chunk at the reader unpacked into the reused sheet, which the
// caller only reads from (it is no picture of the game's memory). Null as
// Read_All_Chunk gives it, or when the host has no room for the buffer.
Bild* Blatt_Entpacken(Byte_Leser& r, int br, int ho, int tiefe, uint32_t laenge)
{
    Pack_Kopf k;
    if (!Chunk_Pruefen(r, br, ho, tiefe, laenge, k)) return nullptr;
    Bild* platz = Alloc_Bild(br, ho, tiefe | BILD_UNGELOESCHT);
    if (!platz) return nullptr;
    Free_Bild(platz);
    const size_t n = static_cast<size_t>(k.ungepackt);
    if (Puffer.pixel_groesse < n) {
        Puffer.pixel.reset();
        Puffer.pixel_groesse = 0;
        Puffer.pixel.reset(new (std::nothrow) uint8_t[n]);
        if (!Puffer.pixel) return nullptr;
        Puffer.pixel_groesse = n;
    }
    Puffer.map = Bild_Map{};
    Puffer.map.Zeilen_Bytes = br * Bytes_Pro_Pixel(tiefe);
    Puffer.map.Ho = ho;
    Puffer.map.Br = br;
    Puffer.map.Tiefe = static_cast<uint8_t>(tiefe);
    Puffer.map.Pixel = Puffer.pixel.get();
    Puffer.bild = Bild{};
    Puffer.bild.Map = &Puffer.map;
    k.ziel = Puffer.pixel.get();
    if (Entpacken(k) >= 0) return &Puffer.bild;
    Pixel_Begrenzen();
    return nullptr;
}

Bild* Schnitt_Laden(const char* pfad, uint8_t* palette, int tiefe, int x, int y, int w, int h, bool blatt_halten)
{
    if (!pfad) return nullptr;
    const char* teil = File_Part(pfad);
    // as in Load_All: no file is read for a depth no chunk has
    if (Chunk_Index(tiefe) < 0) {
        Trace("Cnix:%s", teil);
        return nullptr;
    }
    const int32_t farbe = Farb_Tabelle[FARBE_TRACE_ROT];
    All_Datei d;
    const Datei_Leihe leihe(d);
    const int seite = tiefe == 16 ? 0 : 1;
    Dos_Stand stand;
    // the stand is taken before the file is read: bytes newer than it are
    // read again at the next cut, never older ones kept; and the sheet is
    // kept only by the rule for a kept file
    const bool halten = blatt_halten && Offene_Serien > 0 && (tiefe == 16 || tiefe == 15) && [&] {
        const int64_t uhr = Dos_Datei_Uhr();
        return Dos_Datei_Stand(pfad, stand) && Dos_Stand_Haelt(stand, uhr);
    }();
    Bild* blatt = halten && Letztes_Blatt.pfad == pfad && Letztes_Blatt.stand == stand ? Letztes_Blatt.bild[seite]
                                                                                        : nullptr;
    if (blatt) {
        d.br = blatt->Map->Br;
        d.ho = blatt->Map->Ho;
    } else {
        switch (Kopf_Lesen(pfad, d)) {
        case Kopf_Fehler::OFFEN: Trace("Cfp:%s", teil); return nullptr;
        case Kopf_Fehler::MAGIC: Trace("CKn:%s", teil); return nullptr;
        case Kopf_Fehler::GROESSE: Debug_Zeile("Falsche Werte 1!", -1, farbe); return nullptr;
        case Kopf_Fehler::KEINER: break;
        }
    }
    if (w == 0 && h == 0) {
        Debug_Zeile("Falsche Werte 2!", -1, farbe);
        return nullptr;
    }
    w = std::min(w, d.br);
    h = std::min(h, d.ho);
    if (static_cast<int64_t>(x) + w > d.br) w -= static_cast<int>(static_cast<int64_t>(x) + w - d.br);
    if (static_cast<int64_t>(y) + h > d.ho) h -= static_cast<int>(static_cast<int64_t>(y) + h - d.ho);
    // a rectangle starting outside the picture, or nothing left of it
    if (x < 0 || y < 0 || w <= 0 || h <= 0) {
        Debug_Zeile("Falsche Werte 2!", -1, farbe);
        return nullptr;
    }
    const int index = Chunk_Index(tiefe);
    Bild* b = Alloc_Bild(w, h, tiefe);
    if (!b) {
        Trace("Crp:%s", teil);
        return nullptr;
    }
    Mem_Liste_Reg_Breite = w;
    Mem_Liste_Reg_Hoehe = h;
    static const char* const MELDUNG[3][3] = {
        {"Cn16:%s", "C16?:%s", "C16m:%s"},
        {"Cn15:%s", "C15?:%s", "C15m:%s"},
        {"Cno8:%s", "C8??:%s", "C8m:%s"},
    };
    const char* const* meldung = MELDUNG[index - 1];
    const int32_t gruen = Farb_Tabelle[FARBE_SCHREIBFEHLER];
    if (blatt) {
        Blit_Bild(blatt, x, y, w, h, b, 0, 0);
        Debug_Zeile("Vor return", 1, gruen);
        return b;
    }
    Byte_Leser r(d.daten);
    uint32_t typ = 0, laenge = 0;
    if (!Chunk_Suchen(d, index, r, typ, laenge)) {
        Trace(meldung[0], teil);
        return Free_Bild(b);
    }
    const int bpp = Bytes_Pro_Pixel(tiefe);
    if (typ == ALL_ROH) {
        if (static_cast<int64_t>(laenge) != Pixel_Bytes(d.br, d.ho, tiefe) || r.left() < laenge) {
            Trace(meldung[1], teil);
            return Free_Bild(b);
        }
        if (tiefe == 16) {
            char zeile[32];
            std::snprintf(zeile, sizeof zeile, "fseek:%d", d.offset[index]);
            Debug_Zeile(zeile, 1, gruen);
        }
        const uint8_t* q = r.here();
        const size_t quell_zeile = static_cast<size_t>(d.br) * bpp;
        const size_t n = static_cast<size_t>(w) * bpp;
        for (int j = 0; j < h; j++)
            std::memcpy(b->Map->Pixel + static_cast<size_t>(j) * b->Map->Zeilen_Bytes,
                        q + static_cast<size_t>(y + j) * quell_zeile + static_cast<size_t>(x) * bpp, n);
        if (tiefe == 16) Debug_Zeile("Alles geladen", 1, gruen);
    } else if (typ == ALL_GEPACKT) {
        Bild* ganz = halten ? Read_All_Chunk(nullptr, r, 1, d.br, d.ho, tiefe, laenge)
                            : Blatt_Entpacken(r, d.br, d.ho, tiefe, laenge);
        if (!ganz) {
            // the cleared picture is still handed out
            Trace(meldung[2], teil);
            return b;
        }
        Blit_Bild(ganz, x, y, w, h, b, 0, 0);
        if (halten) {
            if (Letztes_Blatt.pfad != pfad || !(Letztes_Blatt.stand == stand)) Blatt_Freigeben();
            Letztes_Blatt.pfad = pfad;
            Letztes_Blatt.stand = stand;
            Free_Bild(Letztes_Blatt.bild[seite]);
            Letztes_Blatt.bild[seite] = ganz;
        } else {
            Pixel_Begrenzen();
        }
    } else {
        Trace(meldung[1], teil);
        return Free_Bild(b);
    }
    if (tiefe == 16 || (tiefe == 15 && typ == ALL_GEPACKT)) Debug_Zeile("Vor return", 1, gruen);
    if (tiefe == 8) Palette_Lesen(d, palette, b);
    return b;
}

}  // namespace

Bild* Load_All_Cut_Direct(const char* pfad, uint8_t* palette, int tiefe, int x, int y, int w, int h)
{
    return Schnitt_Laden(pfad, palette, tiefe, x, y, w, h, false);
}

Schnitt_Serie::Schnitt_Serie() { Offene_Serien++; }

Schnitt_Serie::~Schnitt_Serie()
{
    if (--Offene_Serien == 0) Blatt_Freigeben();
}

void Schnitt_Blatt_Vergessen() { Blatt_Freigeben(); }

// ---- The pre-cut cache ------------------------------------------------------------

namespace {

// The stem of a path: behind its last '\', up to '.' and at most 8 characters.
void Stamm(const char* pfad, char (&stamm)[9])
{
    const char* p = pfad;
    for (const char* c = pfad; *c; c++)
        if (*c == '\\') p = c + 1;
    size_t n = 0;
    while (n < 8 && p[n] && p[n] != '.') n++;
    std::memset(stamm, 0, sizeof stamm);
    std::memcpy(stamm, p, n);
}

// The cut file's name: the stem's first two characters and the entry number.
// A one-letter stem is filled with '_', so that its cut names stay distinct.
void Schnitt_Name(const char* stamm, int nummer, char (&name)[9])
{
    std::snprintf(name, sizeof name, "%c%c%d", stamm[0], stamm[1] ? stamm[1] : '_', nummer);
}

void Schnitt_Pfad(const char* name, char (&pfad)[PFAD_LAENGE + 16])
{
    std::snprintf(pfad, sizeof pfad, "%s\\%s.all", Pfad_Tabelle[DIR_FASTGFX], name);
}

}  // namespace

Bild* Fastgfx_Cut(const char* pfad, int x, int y, int w, int h, int tiefe)
{
    if (!pfad || std::strlen(pfad) < 5) return nullptr;
    char stamm[9];
    Stamm(pfad, stamm);
    int32_t key[2];
    Make_Mem_Key(stamm, &key[0], &key[1]);
    char schnitt[PFAD_LAENGE + 16];
    for (const Allfcut_Eintrag& e : Allfcut_Tabelle)
        if (e.stamm[0] && e.key[0] == key[0] && e.key[1] == key[1] && e.x == x && e.y == y && e.w == w && e.h == h) {
            Blatt_Freigeben();
            Schnitt_Pfad(e.name, schnitt);
            return Load_All(schnitt, Paletten_Puffer, tiefe, 1);
        }
    int nummer = 0;
    while (nummer < ALLFCUT_ANZAHL && Allfcut_Tabelle[nummer].stamm[0]) nummer++;
    const int32_t farbe = Farb_Tabelle[FARBE_TRACE_ROT];
    if (nummer == ALLFCUT_ANZAHL) {
        Debug_Zeile("\x9A" "berlauf!!", 1, farbe);
        return nullptr;
    }
    Allfcut_Eintrag& e = Allfcut_Tabelle[nummer];
    e = Allfcut_Eintrag{};
    std::memcpy(e.stamm, stamm, sizeof e.stamm);
    Schnitt_Name(stamm, nummer, e.name);
    e.key[0] = key[0];
    e.key[1] = key[1];
    e.x = x;
    e.y = y;
    e.w = w;
    e.h = h;
    Bild* p16 = Schnitt_Laden(pfad, nullptr, 16, x, y, w, h, true);
    Bild* p15 = Schnitt_Laden(pfad, nullptr, 15, x, y, w, h, true);
    if (p16 && p15) {
        Schnitt_Pfad(e.name, schnitt);
        if (Save_All(schnitt, p16, p15, nullptr)) {
            Debug_Zeile(File_Part(schnitt), 1, farbe);
            Debug_Zeile("Eingetragen!!", 1, farbe);
        }
    }
    // the piece just cut is the one asked for in its depth: no third decode
    Bild* gefragt = tiefe == 16 ? p16 : tiefe == 15 ? p15 : nullptr;
    if (gefragt != p16) Free_Bild(p16);
    if (gefragt != p15) Free_Bild(p15);
    return gefragt;
}

void Load_Allfcut()
{
    std::vector<uint8_t> d;
    if (!Datei_Lesen(Make_Path(ALLFCUT_DATEI, DIR_FASTGFX), d)) return;
    Byte_Leser r(d);
    for (int i = 0; i < ALLFCUT_ANZAHL; i++) {
        Allfcut_Eintrag e;
        r.bytes(e.stamm, 8);
        r.bytes(e.name, 8);
        e.key[0] = r.i32();
        e.key[1] = r.i32();
        e.x = r.i32();
        e.y = r.i32();
        e.w = r.i32();
        e.h = r.i32();
        // A short or damaged list: what is not there, or names a cut file
        // other than the entry's own, is a free entry (its rectangle is simply
        // cut again).
        char name[9];
        Schnitt_Name(e.stamm, i, name);
        int32_t key[2];
        Make_Mem_Key(e.stamm, &key[0], &key[1]);
        bool gut = r.ok() && e.stamm[0] && std::strcmp(name, e.name) == 0 && key[0] == e.key[0] && key[1] == e.key[1] &&
                   !std::strpbrk(e.stamm, "\\/:");
        Allfcut_Tabelle[i] = gut ? e : Allfcut_Eintrag{};
    }
}

void Save_Allfcut()
{
    Blatt_Freigeben();
    Byte_Schreiber w;
    for (const Allfcut_Eintrag& e : Allfcut_Tabelle) {
        w.bytes(e.stamm, 8);
        w.bytes(e.name, 8);
        w.i32(e.key[0]);
        w.i32(e.key[1]);
        w.i32(e.x);
        w.i32(e.y);
        w.i32(e.w);
        w.i32(e.h);
    }
    Datei_Schreiben(Make_Path(ALLFCUT_DATEI, DIR_FASTGFX), w.data());
}

void Allfcut_Reset()
{
    Blatt_Freigeben();
    for (Allfcut_Eintrag& e : Allfcut_Tabelle) e = Allfcut_Eintrag{};
}
