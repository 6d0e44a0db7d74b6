#pragma once
// The ".mov" movie: a file of fixed-size frames without a header. Each frame
// holds a palette, two 320x200 pictures in 256 colours coded together as 2x2
// cells (one code byte and 1..8 colours per cell), and its share of unsigned
// 8-bit sound.
//
// Decoding is bounded by the frame: a stream that would run past the frame,
// the code buffer or the picture buffer stops the frame there.

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int MOVIE_FRAME_BYTES = 43797;
constexpr int MOVIE_PALETTE_OFS = 4;        // colours 1..255, three 6-bit bytes each
constexpr int MOVIE_PALETTE_BYTES = 765;
constexpr int MOVIE_FARBEN_OFS = 769;       // the colour stream, then the packed codes
constexpr int MOVIE_STROM_MAX = 39500;      // A + B at most
constexpr int MOVIE_TON_OFS = 40269;
constexpr int MOVIE_TON_BYTES = 3528;
constexpr int MOVIE_BREITE = 320;
constexpr int MOVIE_HOEHE = 200;
constexpr int MOVIE_ZELLEN = 16000;          // 160 x 100 cells of 2x2 pixels
constexpr int MOVIE_BILD_BYTES = 64000;      // one decoded picture
constexpr int MOVIE_BILDER_BYTES = 128000;   // both pictures of a frame
constexpr int MOVIE_MUSTER = 154;            // valid codes 1..154

// Movie_Frame: one frame as it lies in the file (offsets above). A is the
// length of the colour stream, B that of the packed code stream.
struct Movie_Frame {
    uint8_t Daten[MOVIE_FRAME_BYTES];
};

// The pattern of code c (1..154): eight indexes into the cell's colours, top-left,
// top-right, bottom-left, bottom-right of picture 1, then the same of picture 2.
const uint8_t* Movie_Muster(int code);
// Colours code c takes from the colour stream (0 for code 0 and codes above 154).
int Movie_Muster_Farben(int code);

// Unpacks `laenge` bytes of packed code stream into at most `ziel_groesse`
// bytes. Returns the number of bytes written; a control byte whose data is
// missing, a copy that would overrun the destination or a repeat reaching
// before its start ends the unpacking there.
size_t Movie_Unpack(uint8_t* ziel, size_t ziel_groesse, const uint8_t* quelle, size_t laenge);

// Decodes the 16,000 codes into the picture buffer (128,000 bytes: picture 1,
// then picture 2, each in cell order bottom-left, bottom-right, top-left,
// top-right), taking the colours from the colour stream of `farben_laenge`
// bytes. Returns the number of cells decoded: code 0 or a colour stream
// running short stops the frame at that cell.
int Movie_Decode_Blocks(const uint8_t* farben, size_t farben_laenge, uint8_t* bilder, const uint8_t* codes);

// Both steps on a frame in memory: false when the frame breaks the format (the
// cells decoded up to there stay in the picture buffer).
bool Movie_Decode_Frame(const uint8_t* frame, uint8_t* codes, uint8_t* bilder);

// The number of frames in a movie file of the given length.
inline long Movie_Frame_Anzahl(long laenge) { return laenge < 0 ? 0 : laenge / MOVIE_FRAME_BYTES; }

// Byte of pixel (x, y) of picture 1 in the picture buffer; picture 2 adds 64,000.
inline int Movie_Pixel_Ofs(int x, int y)
{
    return 4 * (160 * (y / 2) + x / 2) + ((y % 2 == 0) ? 2 : 0) + x % 2;
}
