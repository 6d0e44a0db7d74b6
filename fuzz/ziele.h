#pragma once
// The fuzz targets: one entry per reader of outside files, each feeding the
// bytes to the reader as the game does. Whatever the bytes, an entry returns;
// a crash, a leak or undefined behaviour under the sanitizers is a finding.
// The libFuzzer programs (fuzz/libfuzzer.cpp, clang only) and the replay of
// the corpora (fuzz/wiederholen.cpp, any compiler, run by ctest) share them.

#include <cstddef>
#include <cstdint>

struct Fuzz_Ziel {
    const char* name;  // also the corpus folder fuzz/korpus/<name>
    void (*lauf)(const uint8_t* daten, size_t groesse);
};

extern const Fuzz_Ziel FUZZ_ZIELE[];
extern const int FUZZ_ZIELE_ANZAHL;

// The target of that name, or null.
const Fuzz_Ziel* Fuzz_Ziel_Suchen(const char* name);

// Feeds one input to the target, as every driver does: each input starts
// from stores that kept nothing of files read before (the news texts, the
// goal-scene archives, the image cache, the kept pictures and files), so
// that an input fails or passes alone, whatever ran before it.
void Fuzz_Eingabe(const Fuzz_Ziel& ziel, const uint8_t* daten, size_t groesse);

// Writes the seeds that are made from the generated game directory into
// <ordner>/<target>/: saves of today's layout of a new game played a few
// days, the goal scenes and indexes those days stored, the high-score,
// settings and design files the game writes, and the 3-D files in the text
// form.
void Fuzz_Samen_Schreiben(const char* ordner);
