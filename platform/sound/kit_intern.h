#pragma once
// State shared by the parts of the sound kit. Everything the mixer reads is
// changed only under the host's audio lock (Audio_Sperre); the mixer itself
// runs with that lock held.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "platform/sound/kit.h"

namespace kit {

constexpr int MAX_SAMPLES = 32;
constexpr int MAX_TIMER = 16;
constexpr int MAX_PREFERENZ = 64;
constexpr int MAX_LAUFWERKE = 4;

// PCM frames as the mixer reads them.
struct Pcm {
    const uint8_t* daten = nullptr;
    size_t frames = 0;
    int kanaele = 1;
    int bits = 8;
};

struct Sample {
    bool belegt = false;
    uint32_t generation = 0;
    int32_t status = SMP_DONE;
    int kanaele = 1;
    int bits = 8;
    int32_t rate = 11025;
    std::vector<uint8_t> daten;  // a file sample's PCM data
    // stream: two halves, played in the order they were loaded
    bool stream = false;
    std::vector<uint8_t> haelfte[2];
    bool geladen[2] = {false, false};
    int naechste_ladung = 0;
    int spielt_haelfte = 0;
    uint64_t pos = 0;  // frames, 32.32 fixed point
    int32_t loop_count = 1;
    int32_t loops_gespielt = 0;
    int32_t volume = 127;
    int32_t pan = 64;
    AIL_sample_callback eos = nullptr;
    bool eos_offen = false;  // an end event is on its way to the main thread
};

// The CD drive's audio output: one track's PCM, played up to an end frame.
struct Cd_Wiedergabe {
    bool aktiv = false;
    std::shared_ptr<const std::vector<uint8_t>> bild;  // the track file
    size_t pcm_offset = 0;
    Pcm pcm;
    int32_t rate = 44100;
    uint64_t pos = 0;
    size_t ende = 0;  // frames
    uint32_t track = 0;
};

struct Timer {
    bool belegt = false;
    uint32_t generation = 0;
    AIL_timer_callback fn = nullptr;
    uint32_t user = 0;
    uint32_t hz = 100;
    int host = -1;  // the host timer while it runs
    bool weckt = false;  // its ticks wake a poll point waiting for the player
};

struct Cd_Track {
    uint32_t start = 0, ende = 0;  // Red Book frames
    std::string host_pfad;         // empty: no file for this track
};

// The track file read last, kept while the file shows the stand it had: the
// menus and the film player start the same track again and again, and a track
// file is megabytes. One track at most, so a stopped drive holds no more than
// a playing one.
struct Cd_Vorrat {
    std::string host_pfad;  // empty: the rule for a kept file refused it (only its memory is kept)
    Dos_Stand stand;
    std::shared_ptr<const std::vector<uint8_t>> bild;
};

struct Laufwerk {
    bool offen = false;
    uint32_t generation = 0;
    bool schublade_offen = false;
    std::vector<Cd_Track> tracks;  // index 0 is track 1
    Cd_Vorrat vorrat;
};

struct Zustand {
    bool gestartet = false;
    int32_t preferenz[MAX_PREFERENZ] = {};
    HDIGDRIVER dig = 0;
    uint32_t dig_generation = 0;
    Sample samples[MAX_SAMPLES];
    uint32_t sample_generation = 0;
    Timer timer[MAX_TIMER];
    uint32_t timer_generation = 0;
    Laufwerk laufwerk[MAX_LAUFWERKE];
    uint32_t laufwerk_generation = 0;
    Cd_Wiedergabe cd;
    uint32_t cd_lesungen = 0;  // track files read whole (Kit_Cd_Lesungen)
    bool ausgabe_offen = false;
    // The mixer's level: below 1 while the voices together pass full scale
    // (mixer thread, under the audio lock).
    double pegel = 1.0;
};

Zustand& K();

struct Audio_Sperre {
    Audio_Sperre() { Host_Audio_Lock(); }
    ~Audio_Sperre() { Host_Audio_Unlock(); }
    Audio_Sperre(const Audio_Sperre&) = delete;
    Audio_Sperre& operator=(const Audio_Sperre&) = delete;
};

// The mix callback of the host audio device.
void Mischen(int16_t* out, int frames, void* user);
// Opens the host audio device while a driver is installed or the CD plays,
// closes it when neither. Main thread, without the audio lock.
void Ausgabe_Pruefen();
// Mixes `max` frames of p from pos (32.32) on with the step into acc (stereo
// pairs) at the given gains (1 << 14 = full). Stops at the end of p; returns
// the frames mixed.
int Pcm_Mischen(const Pcm& p, uint64_t& pos, uint64_t schritt, int32_t links, int32_t rechts, int32_t* acc, int max);
// The next generation number for a handle (never 0), kept within the mask so
// that it fits beside the slot number in the handle.
uint32_t Naechste_Generation(uint32_t& zaehler, uint32_t maske);
// Step per output frame for a source rate.
uint64_t Schritt(int32_t rate);
// Releases every sample handle (shut-down, reset). Takes the audio lock.
void Samples_Freigeben();
// Mixes the samples and the CD into acc.
void Samples_Mischen(int32_t* acc, int frames);
void Cd_Mischen(int32_t* acc, int frames);
// Stops the CD output and forgets the drives (reset).
void Redbook_Reset();

}  // namespace kit
