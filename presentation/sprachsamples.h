#pragma once
// Recorded speech: a speech script (ui/textvorlage.h) turned into the names
// of its samples, and the samples of an interview question or answer or of a
// cup-draw announcement played one after another.
//
// Names by the script's letter (digits as the code writes them):
//   F  T row,seg  "F" row2 "Z" seg1      S n  "S" n          Z n  "F24Z2Z" n2
//   A  T r,s,var  "A" r2 "Z" var1 "Z" s1 S n  "AS" n         E n  "V" n3
//   L  T row,seg  "G" row2 "Z" seg1 (komment)                E n  "V" n3
//   K  T r,s,var  "K" r2 "Z" var2 "Z" s1 S n  "C" n          Z n  "ZA" n2
// (row2 the last two digits, seg1 the last one ...; "S" numbers keep four
// digits, or three when the first is 0.) Every name ends in ".WAV"; all but
// the cup draw's phrases lie in "cdsound".

constexpr int SPRACHSAMPLE_NAME = 13;   // an 8.3 name and its NUL
constexpr int SPRACHSAMPLES_MAX = 10;   // samples one script plays at most
constexpr int KOMMENTAR_SAMPLES_MAX = 4;

struct Sprachsample {
    char name[SPRACHSAMPLE_NAME];
    int verzeichnis;  // the data directory
};

// The samples of a script, at most `max`; the count. Codes its letter does
// not list give none; a null or foreign script none at all.
int Sprachsample_Namen(const char* skript, Sprachsample* samples, int max);

// Plays an F, A or L script: preloads its first ten samples, plays them in
// turn (a key or a mouse button ends the one playing; one that failed to load
// ends the playing), frees them. Returns the key that stopped it, else 0.
int Play_Sprachsamples(const char* skript);
// Called with every script Play_Sprachsamples is given (tests listen here).
extern void (*Sprachskript_Beobachter)(const char* skript);
// Notes once in the log that a speech sample is missing, so that the game
// plays no speech (the samples are made at build time when espeak-ng is
// installed). Nothing while digital sound is off.
void Sprache_Fehlt(const char* name);
