#pragma once
// The program's own LZ packer. Packed pictures in ".all" files and packed "IMAG"
// raw images are stored with it.
//
// The stream runs backwards: the packer walks its input from the last byte to the
// first and writes its stream from the end of its output buffer downward; the
// unpacker reads the stream from its last byte and rebuilds the output from its
// last byte to its first. In reading order a stream is
//   - T raw bytes (the tail count) that become the last T output bytes;
//   - then items, each led by a code byte k:
//       k < 0x80          k, b              match, offset b*4 + (k>>5), length (k&31)+2
//       0x80 <= k < 0xFF  k, n bytes        literal run of n = (k&0x7F)+1 bytes
//       k = 0xFF          k, b1, b2, b3, b4 match, offset b2*4 + (b1>>5),
//                                           length (b1&31) + 2 + b3 + 256*b4
// A match of length L and offset o at write position w fills w, w-1, ... w-L+1,
// each byte from the one o+L above it, so it only ever copies finished output.

#include <cstdint>

struct Bild;
class Byte_Leser;
class Byte_Schreiber;

constexpr int32_t PACK_KOPF_GROESSE = 24;  // bytes of a Pack_Kopf in a file
constexpr int32_t PACK_ZU_GROSS = 90000000;  // Packen: the stream does not fit

// Pack_Kopf: the header of every packed body. In a file it is 24 bytes: the four
// counts, then two pointer fields whose stored values mean nothing.
struct Pack_Kopf {
    int32_t tail = 0;       // bytes at the end of the data stored raw, without code bytes
    int32_t ungepackt = 0;  // unpacked size U
    int32_t gepackt = 0;    // packed size P: stream bytes behind the header
    int32_t frei = 0;       // not interpreted; part of the ".all" chunk checksum
    const uint8_t* quelle = nullptr;  // at run time: the P packed bytes
    uint8_t* ziel = nullptr;          // at run time: room for the U unpacked bytes
};

// The most bytes a stream of `gepackt` bytes can unpack to: its tail raw, the
// rest as longest matches, 65,568 bytes for every 5 stream bytes. A header
// claiming more is damaged; its word alone never decides what is taken.
int64_t Pack_Hoechstens(int32_t gepackt);

// Reads / writes the 24-byte file form (the pointers are read as nothing and
// written as zero).
Pack_Kopf Lese_Pack_Kopf(Byte_Leser& r);
void Schreibe_Pack_Kopf(Byte_Schreiber& w, const Pack_Kopf& k);

// Unpacks the P bytes at kopf.quelle into the U bytes at kopf.ziel. The caller
// provides exactly that room (sized from the header). Every copy is bounded to
// it: a damaged stream (counts out of range, an item cut short, a match reaching
// outside the output, or an output left unfilled) gives -1. Otherwise returns U.
int32_t Entpacken(const Pack_Kopf& kopf);

// Packs groesse bytes of quelle into the end of ausgabe (also groesse bytes);
// the stream occupies the top of the buffer. Returns the number of stream bytes,
// PACK_ZU_GROSS when they would not fit, or 0 for a null buffer or size 0.
// The tail count goes to *tail when given.
int32_t Packen(const uint8_t* quelle, uint8_t* ausgabe, int32_t groesse, int32_t* tail = nullptr);

// For a raw block whose body is a Pack_Kopf and its packed bytes (laenge bytes
// in all, as a packed "IMAG" body): a new Mem_Alloc block of the unpacked size,
// which goes to *ungepackt. Null when the body is short or damaged or memory
// runs out. The caller frees the block.
uint8_t* Block_Entpacken(const uint8_t* koerper, int32_t laenge, int32_t* ungepackt);

// Unpacks a picture kept packed in memory (its pixel area holds the Pack_Kopf
// and the packed bytes) into ziel, or into a new picture of the packed
// picture's width, height and depth when ziel is null. The packed picture is
// left as it is. A given ziel must have exactly that width, height and depth.
// Returns the destination; null when it does not fit, memory runs out or the
// stream is damaged (a picture allocated here is freed again).
Bild* Bild_Entpacken(Bild* gepackt, Bild* ziel);

// Packs groesse bytes: uses the given header or a new one from Mem_Alloc, and a
// new output block of groesse bytes (kopf->ziel) whose top kopf->gepackt bytes
// hold the stream. When packing does not pay the data is stored raw (packed
// size and tail count both groesse). Null when an allocation fails. The caller
// frees kopf->ziel and a header made here.
Pack_Kopf* Pack_Block(Pack_Kopf* kopf, const uint8_t* quelle, int32_t groesse);

// 1 (at load): Packen prints its progress "Packe daten: %d%%\r" every 500 input
// bytes. The data generators switch it off to keep the build log readable.
extern int Packen_Fortschritt;
