#pragma once
// ZSoft PCX pictures: the players' photos and the sources of several
// converters. Read are 8 bits per pixel with 1 plane (256 colours, the palette
// behind the pixels) and with 3 planes (24 bits, each line plane by plane).
//
// Header fields used: byte 0 manufacturer (0Ah), 2 encoding (0 plain, else
// run-length), 3 bits per pixel, u16 xmin, ymin, xmax, ymax at 4..11, byte 65
// planes, u16 bytes per line at 66. In a run-length line a byte of C0h or more
// is a count (its low 6 bits) for the byte that follows; any other byte stands
// for itself.

#include <cstdint>
#include <vector>

struct Bild;

constexpr int PCX_KOPF = 128;
// The largest picture read: the game's largest screen.
constexpr int PCX_BREITE_MAX = 1024;
constexpr int PCX_HOEHE_MAX = 768;

// A new picture (depth 8 with its palette as 6-bit values, or 24) or null. On
// a file that is no PCX file (or one of a kind not read, or a picture larger
// than the largest screen or than its data could fill) "Kein PCX-File", and
// when memory runs out "Nicht genügend Speicher", goes to `fehler` when given.
// A missing or unreadable file gives null and no text. Damaged run-length data
// never writes outside the picture; the picture keeps what fitted.
Bild* Load_PCX(const char* pfad, char* fehler);
// Writes the rectangle of the picture as a run-length PCX file of one plane
// with the picture's depth as bits per pixel, and its palette (scaled to
// 8 bits) when it has one; true colour goes in three planes of red, green
// and blue, as the reader takes it back. 1 on success; 0 with "Kann PCX-File nicht
// schreiben" or "Nicht genügend Speicher" in `fehler`.
int Save_PCX(Bild* bild, const char* pfad, int x, int y, int br, int ho, char* fehler);

// The file form, shared with the data generators.
// The bytes of a PCX file of the whole picture as Save_PCX writes it.
std::vector<uint8_t> Pcx_Bytes(const Bild* bild);
// The 128-byte header: version 5, run-length coded, window (0, 0, br-1, ho-1).
void Pcx_Kopf_Schreiben(std::vector<uint8_t>& aus, int bits, int ebenen, int br, int ho, int zeilen_bytes);
// One line (n bytes) run-length coded: runs of up to 63 equal bytes.
void Pcx_Zeile_Packen(std::vector<uint8_t>& aus, const uint8_t* zeile, int n);
