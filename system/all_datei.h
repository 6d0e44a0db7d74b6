#pragma once
// The ".all" picture container and the pre-cut cache.
//
// A ".all" file holds one picture in up to three colour depths, little-endian:
//   0   4   magic "ALLF"
//   4   4   u32 width
//   8   4   u32 height
//   12  52  13 i32 offsets from the file start, -1 = absent: index 1 the 16-bit
//           chunk (RGB565), 2 the 15-bit chunk (RGB555), 3 the 8-bit chunk
//           (palette indices), 11 the palette (768 bytes, 6-bit R, G, B, bare)
//   64  ... chunks and palette where their offsets say
// A chunk (All_Chunk) is u32 type (0 raw, 1 packed), u32 length n and n bytes:
// raw, the rows top to bottom; packed, a Pack_Kopf, its packed bytes and, only
// when n is larger than 24 plus the packed size, a u32 checksum (n plus the four
// counts of the Pack_Kopf plus every packed byte, wrapping).
//
// Rectangles of pictures are cut once and kept as small ".all" files (16 and
// 15 bits, raw) in the fastgfx directory, listed in "allfcut.lst" there.

#include <cstdint>

#include "system/packer.h"

struct Bild;
class Byte_Leser;
class Byte_Schreiber;

constexpr int ALL_KOPF_GROESSE = 64;
constexpr int ALL_TABELLE = 13;
enum : int { ALL_CHUNK_16 = 1, ALL_CHUNK_15 = 2, ALL_CHUNK_8 = 3, ALL_PALETTE = 11 };
enum : uint32_t { ALL_ROH = 0, ALL_GEPACKT = 1 };

// A whole picture in depth 16, 15 or 8, through the image cache, or null. For
// depth 8 the palette goes to `palette` (when given) and into the picture.
// With entpacken 0 a packed chunk stays packed in memory.
Bild* Load_All(const char* pfad, uint8_t* palette, int tiefe, int entpacken);
// `Paletten_Puffer`: the shared palette destination of picture loads, scratch
// that holds the palette of the last picture loaded into it.
extern uint8_t Paletten_Puffer[768];
// Into an existing 16- or 15-bit picture of the file's size, in its own depth;
// 1 on success. Registers nothing.
int Load_All_Into(Bild* bild, const char* pfad);
// A new picture with the rectangle of the file's picture, clipped to it, served
// from the pre-cut cache when it can be; null for a rectangle that starts
// outside the picture or is empty.
Bild* Load_All_Cut(const char* pfad, uint8_t* palette, int tiefe, int x, int y, int w, int h);
// The same straight from the file.
Bild* Load_All_Cut_Direct(const char* pfad, uint8_t* palette, int tiefe, int x, int y, int w, int h);
// Reads the body of a packed chunk of laenge bytes at the reader's position.
// entpacken: into `bild` or a new br x ho picture of the depth; else into a
// picture kept packed (a new one, or `bild` when its pixel area is large
// enough). Null when the chunk is damaged, its unpacked size is not
// br x ho x bytes per pixel, the checksum is wrong (program error 9500 + ho)
// or memory runs out; a picture allocated here is freed then.
Bild* Read_All_Chunk(Bild* bild, Byte_Leser& r, int entpacken, int br, int ho, int tiefe, uint32_t laenge);
// Writes a ".all" file with a raw chunk for each picture given (null skips it)
// and the 8-bit picture's palette; the header takes the size of the last
// picture given. The file's cache entries are dropped first. 1 on success, 0
// when the pictures differ in size, none is given or the file cannot be written.
int Save_All(const char* pfad, const Bild* p16, const Bild* p15, const Bild* p8);

// The file form, shared with the data generators.
// Magic, size and an offset table of -1 (the chunks follow at offset 64).
void All_Kopf_Schreiben(Byte_Schreiber& w, uint32_t br, uint32_t ho);
// A raw chunk of the picture's pixels at the end of w; enters its offset.
void All_Chunk_Roh_Schreiben(Byte_Schreiber& w, int index, const Bild* b);
// A packed chunk: header, stream and, when wanted, the checksum.
void All_Chunk_Gepackt_Schreiben(Byte_Schreiber& w, int index, const Pack_Kopf& kopf, const uint8_t* strom,
                                 bool pruefsumme);
// The 768 palette bytes at the end of w; enters their offset.
void All_Palette_Schreiben(Byte_Schreiber& w, const uint8_t* palette);
uint32_t All_Pruefsumme(uint32_t laenge, const Pack_Kopf& kopf, const uint8_t* strom);

// ---- The pre-cut cache ----------------------------------------------------------
constexpr int ALLFCUT_ANZAHL = 700;
constexpr int ALLFCUT_SATZ = 40;  // bytes of an entry in "allfcut.lst"

// One cut rectangle. Free while stamm[0] is 0.
struct Allfcut_Eintrag {
    char stamm[9] = {};  // source file without directory, up to '.', at most 8
    char name[9] = {};   // the cut file without ".all": "%c%c%d" of the stem and the entry
    int32_t key[2] = {0, 0};  // the stem's cache key
    int32_t x = 0, y = 0, w = 0, h = 0;
};
extern Allfcut_Eintrag Allfcut_Tabelle[ALLFCUT_ANZAHL];

// The cut file of a rectangle when one exists; a rectangle met for the first
// time is cut, written and entered, and its piece returned in 16 or 15 bits
// (null for another depth, and when the table is full).
Bild* Fastgfx_Cut(const char* pfad, int x, int y, int w, int h, int tiefe);
// A run of cuts from one sheet (the bars' eighteen pieces): while one lives,
// the first cuts of a sheet decode it once per depth instead of once per
// piece; its end lets the decoded sheet go.
struct Schnitt_Serie {
    Schnitt_Serie();
    ~Schnitt_Serie();
    Schnitt_Serie(const Schnitt_Serie&) = delete;
    Schnitt_Serie& operator=(const Schnitt_Serie&) = delete;
};
// The sheet a series keeps is let go: the series' next cut decodes its file
// again.
void Schnitt_Blatt_Vergessen();
// "allfcut.lst" of the fastgfx directory: read at start (when it exists),
// written at the end. An entry that does not make sense is read as free.
void Load_Allfcut();
void Save_Allfcut();

// Tests: the table empty again.
void Allfcut_Reset();
