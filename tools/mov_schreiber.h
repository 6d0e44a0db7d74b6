#pragma once
// The movie encoder: pictures, palette and sound to ".mov" frames.
//
// Every cell of a frame gets the pattern that is cheapest for the frame's
// budget (colour stream + packed code stream at most 39,500 bytes): a
// pattern that reproduces the cell's eight pixels exactly where the budget
// allows, else the one that trades the least error for the colours saved.

#include <cstddef>
#include <cstdint>
#include <vector>

struct Mov_Frame_Quelle {
    const uint8_t* bild1 = nullptr;    // 320 x 200 palette indexes, row after row
    const uint8_t* bild2 = nullptr;    // shown a tick after picture 1
    const uint8_t* palette = nullptr;  // 256 x (red, green, blue), 0..63; entry 0 is not stored
    const uint8_t* ton = nullptr;      // 3,528 unsigned 8-bit samples, null for silence
};

// One frame of 43,797 bytes. `fehler` (when given) receives the summed squared
// colour error of the cells that could not be kept exact.
std::vector<uint8_t> Mov_Frame_Kodieren(const Mov_Frame_Quelle& q, uint64_t* fehler = nullptr);

// Packs bytes into the movie's copy-or-repeat stream (the inverse of
// Movie_Unpack).
std::vector<uint8_t> Mov_Packen(const uint8_t* daten, size_t n);
