#pragma once
// Sound playback: effects played from WAV files, preloaded samples played many
// times, chains of preloaded samples played one after another (spoken
// commentary), one WAV file streamed from disk with double buffering (crowd
// chants), the sound system's start and shut-down, and the sound card's
// settings for the movie player. Everything goes through the sound kit
// (platform/sound/kit.h). Music is switched off for good: the start always
// marks MIDI off, so every music operation returns at once.
//
// Operations refuse quietly (-1 or nothing). A new sound replaces the
// lowest-numbered playing sound of equal or lower priority; button clicks use
// priority 255.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/sound/kit.h"

constexpr int SAMPLE_SLOTS = 73;
constexpr int PLAY_SLOTS = 8;          // slots 0..7 hold the copies that play
constexpr int PRELOAD_ERSTER = 8;      // slots 8..71 hold preloaded samples
constexpr int PRELOAD_LETZTER = 71;
constexpr int STREAM_SLOT = 72;        // the WAV stream's slot
constexpr int SAMPLE_KETTE = 64000;    // stands for the sample chain
constexpr int PAN_BREITE = 640;        // the pan width W the game uses

// One slot of `Sample_Slot`. Clearing a slot sets data to null and size,
// priority and playing to 0; pan, volume, rate and handle stay.
struct Sample_Slot_Satz {
    uint8_t* data = nullptr;  // the WAV file image (Mem_Alloc); slot 72: the stream's double buffer
    int32_t size = 0;         // bytes at data
    int32_t priority = 0;     // of a sound in a play slot; 0 for preloads
    int32_t playing = 0;      // 1 after the slot's sound was started
    int32_t pan = 0;          // kit pan of this slot as a chain entry
    int32_t volume = 0;       // kit volume of this slot as a chain entry
    int32_t rate = 0;         // playback rate the kit reported at the start
    HSAMPLE handle = 0;       // the kit's handle while the slot's sound plays
};
extern Sample_Slot_Satz Sample_Slot[SAMPLE_SLOTS];

// `Sound_Status`: the sound layer's flags and small state.
struct Sound_Status_Satz {
    int32_t digital_off = 0;    // 1: no digital sound (NOSOUND, or no driver)
    int32_t midi_off = 0;       // 1: no music; set before every sound start
    int32_t digital_ready = 0;  // 1 after the digital driver was installed
    int32_t midi_ready = 0;     // 1 after a music driver was installed (never)
    int32_t music_playing = 0;
    int32_t cd_track = 0;       // last CD audio track started
    int32_t sound_started = 0;  // 1 between Init_Sound and Close_Sound
    // The sample chain: a copy of the caller's list of slot numbers, taken when
    // the chain starts.
    std::vector<int32_t> chain_list;
    int32_t chain_count = 0;
    int32_t chain_position = 0;  // entry that plays; equal to the count once ended
    int32_t chain_loop = 0;      // 1: starts again after the last entry
    int32_t chain_depth = 0;     // entries into the chain's end handler not yet left
    void* music_image = nullptr;
    int32_t stream_loop = 0;         // 1: the stream starts again at its data after the end
    int32_t stream_rewound = 0;      // 1 right after the start or a rewind
    int32_t stream_data_offset = 0;  // offset of the stream's data in its file (44)
};
extern Sound_Status_Satz Sound_Status;

// `Soundkarte_Werte`: the sound card's settings, music value then digital value.
enum : int {
    SK_MUSIK_PORT = 0,
    SK_DIGI_PORT = 1,
    SK_MUSIK_IRQ = 2,
    SK_DIGI_IRQ = 3,
    SK_MUSIK_DMA8 = 4,
    SK_DIGI_DMA8 = 5,
    SK_MUSIK_DMA16 = 6,
    SK_DIGI_DMA16 = 7,
};
extern int32_t Soundkarte_Werte[8];

// The driver files of the kit, relative to the current directory.
inline constexpr const char* DIG_INI = "DRIVERS\\dig.ini";
inline constexpr const char* MDI_INI = "DRIVERS\\mdi.ini";

// Starts the kit (its timer service runs from here on, also with digital sound
// off) and installs the digital driver unless digital sound is off. 1 when a
// driver was installed, else -1.
int Init_Sound(int stereo, int bits16, int quiet);
// Stops every sound and shuts the kit down (its timers end with it).
// Preloaded samples keep their images.
void Close_Sound();
// Starts the sound kit as the start switches say (music always off; no
// digital sound with NOSOUND); quiet 1 gives no start-up report.
void Start_Sound(int leise);

// Loads the file into a play slot and plays it; the slot 0..7 or -1.
// loop != 0 repeats until stopped; pan and volume below 0 leave the kit's.
int Play_Sample_File(const char* pfad, int priority, int loop, int pan, int volume);
// Loads the file into the first free slot 8..71; the slot or -1.
int Preload_Sample(const char* pfad);
// Plays a copy of a loaded sample (slot 8..72) in a play slot; the play slot or -1.
int Play_Sample(int slot, int priority, int loop, int pan, int volume);
// Frees a loaded sample (slot 8..71); -1.
int Free_Sample(int slot);
// Stops the slot's sound (slot 0..71), releases its handle, frees and clears
// the slot; -1.
int Stop_Sample(int slot);
void Stop_All_Samples();
// 3 playing, 1 free, 2 loaded without handle, 0 invalid or chain ended, -1
// otherwise (and with digital sound off). A poll point.
int Get_Sample_Status(int slot);
// Volume in percent of the slot, the stream (72) or the chain (64000).
void Set_Sample_Volume(int ziel, int prozent);
// Pan position 0..640 (left to right) of the slot, the stream or the chain.
void Set_Sample_Pan(int ziel, int position);
// Plays preloaded samples one after another, each once; 64000 or -1.
int Play_Sample_Chain(int anzahl, const int32_t* liste, int loop, int pan, int volume);
void Stop_Sample_Chain();

// Starts streaming a WAV file from `start_offset` bytes into its data; the
// buffer size is written to *puffer_groesse. 72 or -1.
int Start_Stream(const char* pfad, int loop, int pan, int volume, int32_t* puffer_groesse, int32_t start_offset);
// Refills the free half of the stream buffer; ends the stream when the kit no
// longer plays it. Called from the owner's screen loop.
void Service_Stream();
void Stop_Stream();
// 44 for a canonical PCM WAV header (channels, rate and bits returned), else
// -1 (no file) .. -9 (bits neither 8 nor 16).
int Check_Wave_Header(const char* pfad, int32_t* kanaele, int32_t* rate, int32_t* bits);
// Fills Soundkarte_Werte from "BLASTER" or the driver files: 0, 1 (no
// "DRIVERS"), 2 (no "mdi.ini"), 3 (no "dig.ini").
int Soundkarte_Erkennen();
// Changes the playback rate by a percentage.
void Freq_Digi_Sound(int ziel, int prozent);
// Length of the slot's image in fiftieths of a second at 22,000 bytes a second.
int32_t Sample_Length(int slot);
// Waits (at poll points) until the sample no longer plays.
void Warte_Sample_Ende(HSAMPLE s);
// Sets the pan width W (at least 1).
void Set_Pan_Breite(int breite);

// Music: no music driver is ever installed, so these return at once.
int Play_Music_File(const char* pfad);
void Stop_Music();
void Set_Music_Volume(int prozent);
void Fade_Music_Out();
void Fade_Music_In();

// The chain's end-of-sample handler (called by the kit at a poll point).
void Sample_Chain_Callback(HSAMPLE s);

// Tests: the sound layer and the kit back to their load state.
void Sound_Reset();
