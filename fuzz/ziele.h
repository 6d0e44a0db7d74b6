#pragma once
// The fuzz targets: one entry per reader of outside files, each feeding the
// bytes to the reader as the game does. Whatever the bytes, an entry returns;
// a crash, a leak or undefined behaviour under the sanitizers is a finding.
// The libFuzzer programs (fuzz/libfuzzer.cpp, clang only) and the replay of
// the corpora (fuzz/wiederholen.cpp, any compiler, run by ctest) share them.

#include <cstddef>
#include <cstdint>
#include <string>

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
// goal-scene archives, the kept pictures and files) and from an image cache
// that holds nothing of the files inputs were written to, so that an input
// fails or passes alone, whatever ran before it. The cache keeps the game's
// own files from one input to the next.
void Fuzz_Eingabe(const Fuzz_Ziel& ziel, const uint8_t* daten, size_t groesse);
// The bytes of an input as the file of that DOS path (the game directory
// open): every target writes its inputs so, and the next input starts
// without what the image cache kept of them.
void Fuzz_Datei(const std::string& pfad, const uint8_t* daten, size_t groesse);

// Writes the seeds that are made from the generated game directory into
// <ordner>/<target>/: saves of today's layout of a new game played a few
// days, the goal scenes and indexes those days stored, the high-score,
// settings and design files the game writes, and the 3-D files in the text
// form.
void Fuzz_Samen_Schreiben(const char* ordner);
