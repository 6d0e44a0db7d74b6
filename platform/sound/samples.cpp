// Sample handles of the sound kit: file samples, streams, and their mixing.

#include <algorithm>
#include <cstring>

#include "platform/sound/kit_intern.h"
#include "platform/sound/wav.h"

namespace kit {

namespace {

// A handle holds the slot number plus one in its low 8 bits and the slot's generation above them:
// 0x0503 means samples[2] in generation 5. Handle 0 names no slot, and a handle kept from an
// earlier use of the slot fails the generation compare. Callers hold the audio lock for as long as
// they use the pointer.
Sample* Sample_Finden(HSAMPLE h)
{
    uint32_t i = h & 0xFF;
    if (i == 0 || i > static_cast<uint32_t>(MAX_SAMPLES)) return nullptr;
    Sample& s = K().samples[i - 1];
    return s.belegt && s.generation == (h >> 8) ? &s : nullptr;
}

HSAMPLE Handle_Von(const Sample& s)
{
    return (s.generation << 8) | static_cast<uint32_t>(&s - K().samples + 1);
}

// Takes a free handle; under the audio lock.
Sample* Neu(HDIGDRIVER drv)
{
    Zustand& k = K();
    if (!k.gestartet || drv == 0 || drv != k.dig) return nullptr;
    for (Sample& s : k.samples) {
        if (s.belegt) continue;
        s = Sample{};
        s.belegt = true;
        s.generation = Naechste_Generation(k.sample_generation, 0xFFFFFF);
        return &s;
    }
    return nullptr;
}

// Back to defaults without making the handle stale: the generation is carried across the reset,
// while audio data, callback and settings go.
void Grundstellung(Sample& s)
{
    uint32_t gen = s.generation;
    s = Sample{};
    s.belegt = true;
    s.generation = gen;
}

// The callback runs after the lock is released, since it may call functions here that take the
// lock themselves. `user` carries the handle and not a pointer, so a slot released or reused in
// the meantime is recognised.
void Eos_Zustellen(void* user)
{
    HSAMPLE h = static_cast<HSAMPLE>(reinterpret_cast<uintptr_t>(user));
    AIL_sample_callback fn = nullptr;
    {
        Audio_Sperre sperre;
        Sample* s = Sample_Finden(h);
        // a sample restarted or released since its end raises nothing
        if (!s || !s->eos_offen || s->status != SMP_DONE) return;
        // Cleared before the call, so a second notice queued for the same handle delivers nothing.
        s->eos_offen = false;
        fn = s->eos;
    }
    if (fn) fn(h);
}

// Under the audio lock (mixer).
void Zu_Ende(Sample& s)
{
    // The lock is held here, so the callback is handed to Host_Post instead of being called from
    // the mixer.
    s.status = SMP_DONE;
    if (s.eos) {
        s.eos_offen = true;
        Host_Post(Eos_Zustellen, reinterpret_cast<void*>(static_cast<uintptr_t>(Handle_Von(s))));
    }
}

Pcm Quelle(const Sample& s, const std::vector<uint8_t>& d)
{
    Pcm p;
    p.daten = d.data();
    p.kanaele = s.kanaele;
    p.bits = s.bits;
    // Only whole frames count: 4410 bytes of 16-bit stereo at 4 bytes a frame give 1102 frames,
    // and the last 2 bytes are not played.
    p.frames = d.size() / (static_cast<size_t>(s.kanaele) * static_cast<size_t>(s.bits / 8));
    return p;
}

// Gains at 1 << 14 = full: the volume scales both sides, the pan turns the
// far side down while the near side stays full.
void Pegel(const Sample& s, int32_t& links, int32_t& rechts)
{
    // Pan 64 is the centre, with both sides full. Pan 96 leaves the left at 31 * 16384 / 63 =
    // 8061, and pan 127 silences it; the divisor is 63 because only 63 steps lie above the centre.
    int32_t pl = s.pan <= 64 ? 16384 : (127 - s.pan) * 16384 / 63;
    int32_t pr = s.pan >= 64 ? 16384 : s.pan * 16384 / 64;
    links = pl * s.volume / 127;
    rechts = pr * s.volume / 127;
}

// Adds one sample to the interleaved stereo sums in `acc`. Each pass mixes from the current source
// until the output is full or the source is used up; a used-up source leads to the next stream
// half, another round or the end, within the same call and without a gap.
void Sample_Mischen(Sample& s, int32_t* acc, int frames)
{
    int32_t links, rechts;
    Pegel(s, links, rechts);
    uint64_t schritt = Schritt(s.rate);
    int fertig = 0;
    while (s.status == SMP_PLAYING) {
        const std::vector<uint8_t>& d = s.stream ? s.haelfte[s.spielt_haelfte] : s.daten;
        Pcm p = Quelle(s, d);
        // Positions are 32.32 fixed point: the frame number in the upper half, the fraction
        // between frames in the lower.
        uint64_t ende = static_cast<uint64_t>(p.frames) << 32;
        if (p.frames > 0 && fertig < frames)
            fertig += Pcm_Mischen(p, s.pos, schritt, links, rechts, acc + 2 * static_cast<size_t>(fertig), frames - fertig);
        if (s.pos < ende) break;  // the output is full
        // The overrun is kept instead of starting at 0, so the pitch stays even across a seam:
        // ending at 100.5 in a source of 100 frames continues at 0.5.
        s.pos -= std::min(s.pos, ende);
        if (s.stream) {
            s.geladen[s.spielt_haelfte] = false;
            s.spielt_haelfte ^= 1;
            if (!s.geladen[s.spielt_haelfte]) Zu_Ende(s);
        } else if (p.frames == 0) {
            Zu_Ende(s);  // nothing to repeat
        } else if (s.loop_count == 0 || ++s.loops_gespielt < s.loop_count) {
            // the next round starts where this one ran over
        } else {
            // With a loop_count of 3 the counter reaches 1 and 2 for two further rounds, then 3
            // ends the sample: the count is the total number of rounds.
            Zu_Ende(s);
        }
    }
}

// A change to a live handle, under the audio lock; a stale handle is ignored.
template <typename Fn>
void Aendern(HSAMPLE h, Fn fn)
{
    Audio_Sperre sperre;
    if (Sample* s = Sample_Finden(h)) fn(*s);
}

// A value of a live handle, or `sonst` for a stale one.
template <typename Fn>
int32_t Lesen(HSAMPLE h, Fn fn, int32_t sonst)
{
    Audio_Sperre sperre;
    Sample* s = Sample_Finden(h);
    return s ? fn(*s) : sonst;
}

// Any other format value comes out as 8-bit mono; AIL_set_sample_type rejects those before it gets
// here.
void Format_Setzen(Sample& s, int32_t format)
{
    s.kanaele = (format == DIG_F_STEREO_8 || format == DIG_F_STEREO_16) ? 2 : 1;
    s.bits = (format == DIG_F_MONO_16 || format == DIG_F_STEREO_16) ? 16 : 8;
}

}  // namespace

void Samples_Mischen(int32_t* acc, int frames)
{
    for (Sample& s : K().samples)
        if (s.belegt && s.status == SMP_PLAYING) Sample_Mischen(s, acc, frames);
}

void Samples_Freigeben()
{
    Audio_Sperre sperre;
    for (Sample& s : K().samples) s = Sample{};
}

}  // namespace kit

using namespace kit;

HSAMPLE AIL_allocate_file_sample(HDIGDRIVER drv, const void* bild, uint32_t groesse, int32_t)
{
    Wav_Daten w;
    if (!Wav_Lesen(static_cast<const uint8_t*>(bild), groesse, &w)) return 0;
    // Copied before the lock is taken, which keeps the mixer's wait short; the caller's image is
    // not needed afterwards.
    std::vector<uint8_t> daten(w.pcm, w.pcm + w.laenge);
    Audio_Sperre sperre;
    Sample* s = Neu(drv);
    if (!s) return 0;
    s->kanaele = w.kanaele;
    s->bits = w.bits;
    s->rate = w.rate;
    s->daten = std::move(daten);
    return Handle_Von(*s);
}

HSAMPLE AIL_allocate_sample_handle(HDIGDRIVER drv)
{
    Audio_Sperre sperre;
    Sample* s = Neu(drv);
    return s ? Handle_Von(*s) : 0;
}

void AIL_release_sample_handle(HSAMPLE h)
{
    Aendern(h, [](Sample& s) { s = Sample{}; });
}

void AIL_init_sample(HSAMPLE h)
{
    Aendern(h, Grundstellung);
}

// Turns the handle into a stream fed by AIL_load_sample_buffer. File data is dropped and both
// halves count as free, so the next load starts playback.
void AIL_set_sample_type(HSAMPLE h, int32_t format, uint32_t)
{
    Audio_Sperre sperre;
    Sample* s = Sample_Finden(h);
    if (!s || format < DIG_F_MONO_8 || format > DIG_F_STEREO_16) return;
    Format_Setzen(*s, format);
    s->stream = true;
    s->daten.clear();
    s->geladen[0] = s->geladen[1] = false;
    s->status = SMP_DONE;
}

void AIL_set_sample_playback_rate(HSAMPLE h, int32_t rate)
{
    if (rate > 0) Aendern(h, [&](Sample& s) { s.rate = rate; });
}

int32_t AIL_sample_playback_rate(HSAMPLE h)
{
    return Lesen(h, [](const Sample& s) { return s.rate; }, 0);
}

void AIL_start_sample(HSAMPLE h)
{
    Audio_Sperre sperre;
    Sample* s = Sample_Finden(h);
    if (!s) return;
    s->pos = 0;
    s->loops_gespielt = 0;
    // An end notice already posted for the previous run finds the flag clear and stays silent.
    s->eos_offen = false;
    if (s->stream) {
        // a stream plays from its queued halves
        s->status = s->geladen[s->spielt_haelfte] ? SMP_PLAYING : SMP_DONE;
    } else {
        s->status = SMP_PLAYING;
    }
}

// Raises no end callback, as only Zu_Ende marks one as due.
void AIL_stop_sample(HSAMPLE h)
{
    Aendern(h, [](Sample& s) {
        if (s.status == SMP_PLAYING) s.status = SMP_STOPPED;
    });
}

int32_t AIL_sample_status(HSAMPLE h)
{
    return Lesen(h, [](const Sample& s) { return s.status; }, SMP_FREE);
}

void AIL_set_sample_loop_count(HSAMPLE h, int32_t count)
{
    // 0 repeats without end, and a negative count is taken as 0. Streams ignore the count.
    Aendern(h, [&](Sample& s) { s.loop_count = std::max(0, count); });
}

void AIL_set_sample_volume(HSAMPLE h, int32_t volume)
{
    Aendern(h, [&](Sample& s) { s.volume = std::clamp(volume, 0, 127); });
}

void AIL_set_sample_pan(HSAMPLE h, int32_t pan)
{
    Aendern(h, [&](Sample& s) { s.pan = std::clamp(pan, 0, 127); });
}

int32_t AIL_sample_volume(HSAMPLE h)
{
    return Lesen(h, [](const Sample& s) { return s.volume; }, 0);
}

int32_t AIL_sample_pan(HSAMPLE h)
{
    return Lesen(h, [](const Sample& s) { return s.pan; }, 0);
}

// Returns the callback it replaces. An end still waiting for delivery goes to the new callback, or
// is dropped when that is null.
AIL_sample_callback AIL_register_EOS_callback(HSAMPLE h, AIL_sample_callback fn)
{
    Audio_Sperre sperre;
    Sample* s = Sample_Finden(h);
    if (!s) return nullptr;
    AIL_sample_callback alt = s->eos;
    s->eos = fn;
    if (!fn) s->eos_offen = false;
    return alt;
}

int32_t AIL_minimum_sample_buffer_size(HDIGDRIVER drv, int32_t rate, int32_t format)
{
    if (drv == 0 || drv != K().dig || rate <= 0) return 0;
    Sample s;
    Format_Setzen(s, format);
    // a fortieth of a second, in whole blocks of 64 bytes
    int64_t bytes = static_cast<int64_t>(rate) * s.kanaele * (s.bits / 8) / 40;
    // For 22050 Hz in 16-bit stereo, 88200 / 40 = 2205 bytes are rounded up to 2240.
    return static_cast<int32_t>((bytes + 63) / 64 * 64);
}

int32_t AIL_sample_buffer_ready(HSAMPLE h)
{
    Audio_Sperre sperre;
    Sample* s = Sample_Finden(h);
    if (!s || !s->stream) return -1;
    // Halves are filled in turn; -1 tells the caller that the next one is still queued or playing.
    return s->geladen[s->naechste_ladung] ? -1 : s->naechste_ladung;
}

void AIL_load_sample_buffer(HSAMPLE h, uint32_t nummer, const void* puffer, uint32_t laenge)
{
    if (nummer > 1 || (laenge > 0 && !puffer)) return;
    const uint8_t* q = static_cast<const uint8_t*>(puffer);
    std::vector<uint8_t> kopie(q, q + laenge);
    Audio_Sperre sperre;
    Sample* s = Sample_Finden(h);
    // A half still queued or playing is left alone, since the mixer reads from it; the new data is
    // then dropped.
    if (!s || !s->stream || s->geladen[nummer]) return;
    size_t frame = static_cast<size_t>(s->kanaele) * static_cast<size_t>(s->bits / 8);
    kopie.resize(kopie.size() - kopie.size() % frame);
    if (kopie.empty()) return;
    s->haelfte[nummer] = std::move(kopie);
    s->geladen[nummer] = true;
    s->naechste_ladung = static_cast<int>(nummer) ^ 1;
    if (s->status != SMP_PLAYING) {
        // a stream that ran dry (or never ran) starts with what was queued
        s->spielt_haelfte = static_cast<int>(nummer);
        s->pos = 0;
        s->status = SMP_PLAYING;
        s->eos_offen = false;
    }
}
