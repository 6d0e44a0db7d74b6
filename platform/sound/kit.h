#pragma once
// The sound kit: the digital-audio services the game was written against,
// standing in for the sound card, its driver and the CD-ROM's audio output.
//
// One mixer feeds the host audio device: sample handles (whole WAV images or
// double-buffered streams; 8-bit unsigned or 16-bit signed, mono or stereo,
// any rate, resampled to the device), and the Red Book audio of the virtual
// CD drive. On the window back end the mixer runs on the audio thread; the
// in-memory back end and a machine without an audio device run it at poll
// points for the time that passed, so samples end and streams drain there too.
//
// The end-of-sample callback and the timer service's callbacks never run on
// the audio thread: they run on the main thread at the next poll point.
//
// Handles carry a generation: a handle kept after its release (or after the
// kit's shut-down) no longer names anything, and every call with it does
// nothing (a status query answers SMP_FREE).

#include <cstdint>

using HSAMPLE = uint32_t;     // 0: none
using HDIGDRIVER = uint32_t;  // 0: none
using HMDIDRIVER = uint32_t;  // 0: none
using HREDBOOK = uint32_t;    // 0: none
using HTIMER = int32_t;       // -1: none

using AIL_sample_callback = void (*)(HSAMPLE s);
using AIL_timer_callback = void (*)(uint32_t user);

// Sample status.
enum : int32_t {
    SMP_FREE = 1,     // no such handle
    SMP_DONE = 2,     // allocated; not started, or played to its end
    SMP_PLAYING = 4,
    SMP_STOPPED = 8,  // stopped by AIL_stop_sample
};

// Sample formats of AIL_set_sample_type and AIL_minimum_sample_buffer_size.
enum : int32_t {
    DIG_F_MONO_8 = 0,
    DIG_F_MONO_16 = 1,
    DIG_F_STEREO_8 = 2,
    DIG_F_STEREO_16 = 3,
};

// Preferences the kit honours: mono output mixes both channels into one,
// 8-bit output drops the low byte of every mixed sample. Other numbers are
// kept and have no effect.
enum : uint32_t {
    DIG_USE_STEREO = 7,
    DIG_USE_16_BITS = 8,
};

// Red Book drive status.
enum : uint32_t {
    REDBOOK_ERROR = 0,
    REDBOOK_PLAYING = 1,
    REDBOOK_STOPPED = 3,
};

// Frames of the mixed output per second.
inline constexpr int KIT_AUSGABE_RATE = 44100;
// Red Book positions count frames of 1/75 second.
inline constexpr uint32_t REDBOOK_FRAMES_PRO_SEKUNDE = 75;

// ---- Start and shut-down --------------------------------------------------------
// Makes the kit ready for driver installation and its timer service usable.
// Returns 1.
int32_t AIL_startup();
// Releases the drivers, every sample handle and every timer. The Red Book
// drive is not the kit's driver and keeps playing.
void AIL_shutdown();
void AIL_set_GTL_filename_prefix(const char* prefix);
// Sets a preference; returns its former value.
int32_t AIL_set_preference(uint32_t number, int32_t value);

// Installs the digital driver described by the driver file at `ini_pfad`
// (a DOS path; the host's audio device stands in for every card the file may
// name). 0 when installed, else -1 (kit not started, file missing).
int32_t AIL_install_DIG_INI(HDIGDRIVER* drv, const char* ini_pfad);
// The kit brings no music synthesiser: always -1.
int32_t AIL_install_MDI_INI(HMDIDRIVER* drv, const char* ini_pfad);

// ---- Samples --------------------------------------------------------------------
// A handle set up from a WAV file image (PCM, 8 or 16 bits, 1 or 2 channels):
// format, rate and data taken from it, volume 127, pan 64 (centre), played
// once. The kit keeps its own copy of the data. 0 when the image is no such
// WAV, the driver is unknown or every handle is in use. `block` is ignored
// (the game passes -1: the first sound of the file).
HSAMPLE AIL_allocate_file_sample(HDIGDRIVER drv, const void* bild, uint32_t groesse, int32_t block);
// An empty handle for a stream, or 0.
HSAMPLE AIL_allocate_sample_handle(HDIGDRIVER drv);
void AIL_release_sample_handle(HSAMPLE s);
// Back to the defaults of a fresh handle: no data, mono 8-bit at 11,025 Hz,
// volume 127, pan 64, played once, no end callback.
void AIL_init_sample(HSAMPLE s);
// format: DIG_F_*; flags: 0 (the WAV convention: 8-bit unsigned, 16-bit signed).
void AIL_set_sample_type(HSAMPLE s, int32_t format, uint32_t flags);
void AIL_set_sample_playback_rate(HSAMPLE s, int32_t rate);
int32_t AIL_sample_playback_rate(HSAMPLE s);
// Plays from the start.
void AIL_start_sample(HSAMPLE s);
void AIL_stop_sample(HSAMPLE s);
int32_t AIL_sample_status(HSAMPLE s);
// 0 repeats until stopped, n plays n times.
void AIL_set_sample_loop_count(HSAMPLE s, int32_t count);
// Volume and pan 0..127 (pan 0 left, 64 centre, 127 right); values outside are
// clamped. They take effect at once.
void AIL_set_sample_volume(HSAMPLE s, int32_t volume);
void AIL_set_sample_pan(HSAMPLE s, int32_t pan);
int32_t AIL_sample_volume(HSAMPLE s);
int32_t AIL_sample_pan(HSAMPLE s);
// The handler called at the poll point after the sample played to its end
// (null removes it). Returns the former handler.
AIL_sample_callback AIL_register_EOS_callback(HSAMPLE s, AIL_sample_callback fn);

// ---- Streams (double buffering) -------------------------------------------------
// The smallest buffer in bytes worth queueing for this rate and format.
int32_t AIL_minimum_sample_buffer_size(HDIGDRIVER drv, int32_t rate, int32_t format);
// The number (0 or 1) of the buffer half that may be loaded next, or -1 when
// both are queued.
int32_t AIL_sample_buffer_ready(HSAMPLE s);
// Queues `laenge` bytes as half `nummer` (the kit copies them); the sample
// plays while halves are queued, one after the other without a gap. Loading
// nothing (0 bytes) queues nothing.
void AIL_load_sample_buffer(HSAMPLE s, uint32_t nummer, const void* puffer, uint32_t laenge);

// Memory that the mixer may read while the game runs (plain heap memory here).
void* Mss_Mem_Alloc_Locked(uint32_t groesse);
void Mss_Mem_Free_Locked(void* block);

// ---- Timer service --------------------------------------------------------------
// A timer for the callback, stopped; -1 when the kit is not started or every
// timer is taken. Every timer is released by AIL_shutdown.
HTIMER AIL_register_timer(AIL_timer_callback fn);
void AIL_set_timer_user(HTIMER t, uint32_t user);
void AIL_set_timer_frequency(HTIMER t, uint32_t hz);
// From now on the callback is called at the timer's rate (at poll points,
// every tick that fell due).
void AIL_start_timer(HTIMER t);
void AIL_stop_timer(HTIMER t);
void AIL_release_timer_handle(HTIMER t);
// Our own switch, not the kit's: a timer's ticks wake a poll point that waits
// for the player (off when registered; kept over a stop and start).
void Kit_Timer_Weckt(HTIMER t, bool an);
// Whether the timer runs and its ticks wake a waiting poll point.
bool Kit_Timer_Weckt_An(HTIMER t);

// ---- Red Book audio of the virtual CD drive ---------------------------------------
// Drive 0 is the data drive's "cdaudio" folder (C:\ELFM\CDAUDIO): when it
// exists there is a drive, and its files "track02.wav" .. "trackNN.wav" are
// the disc's audio tracks; track 1 is the data track. The disc has as many
// tracks as the highest track file's number (none: an empty drive). Drives 1-3
// do not exist. Positions are Red Book frames counted from the disc's start.
HREDBOOK AIL_redbook_open(uint32_t drive);
void AIL_redbook_close(HREDBOOK h);
uint32_t AIL_redbook_tracks(HREDBOOK h);
void AIL_redbook_track_info(HREDBOOK h, uint32_t track, uint32_t* start, uint32_t* end);
// Plays from `start` to `end`, stopping at the end of the track `start` lies
// in. 1 when playing starts; 0 for a range on the data track or no track.
uint32_t AIL_redbook_play(HREDBOOK h, uint32_t start, uint32_t end);
uint32_t AIL_redbook_stop(HREDBOOK h);
uint32_t AIL_redbook_status(HREDBOOK h);
// The number of the track that plays, 0 when none.
uint32_t AIL_redbook_track(HREDBOOK h);
// An identification number of the disc, derived from its track layout.
uint32_t AIL_redbook_id(HREDBOOK h);
// The tray: open stops the music and leaves no disc until it closes again.
uint32_t AIL_redbook_eject(HREDBOOK h);
uint32_t AIL_redbook_retract(HREDBOOK h);

// ---- For tests --------------------------------------------------------------------
// How many times a track file of the CD drive was read whole since Kit_Reset.
uint32_t Kit_Cd_Lesungen();
// Back to the start state: shut down, timers removed, drive closed, audio
// device closed. Call it before Host_Reset.
void Kit_Reset();
