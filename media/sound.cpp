#include "media/sound.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "system/bytes.h"
#include "system/dos.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/start.h"

Sample_Slot_Satz Sample_Slot[SAMPLE_SLOTS];
Sound_Status_Satz Sound_Status;
int32_t Soundkarte_Werte[8];

namespace {

constexpr int32_t WEISS = 0xFFFF;
constexpr int WAV_KOPF = 44;
// the highest slot Get_Sample_Status answers for
constexpr int STATUS_GRENZE = 8;

HDIGDRIVER dig_treiber = 0;
HMDIDRIVER mdi_treiber = 0;
FILE* stream_datei = nullptr;
int32_t stream_laenge = 0;
// The stream's file is read in blocks of this buffer: unbuffered, the
// library's stream hands a refill over one byte per read call, tens of
// thousands of calls a second while a crowd chant plays. One stream at a
// time, so one buffer serves.
char stream_puffer[64 * 1024];
uint8_t wav_kopf[WAV_KOPF];
int pan_breite = PAN_BREITE;

bool Slot_Gueltig(int slot) { return slot >= 0 && slot < SAMPLE_SLOTS; }

void Slot_Leeren(Sample_Slot_Satz& s)
{
    s.data = nullptr;
    s.size = 0;
    s.priority = 0;
    s.playing = 0;
}

// Stops and releases the slot's sound, frees its image and clears it.
void Slot_Freigeben(Sample_Slot_Satz& s)
{
    AIL_stop_sample(s.handle);
    AIL_release_sample_handle(s.handle);
    Mem_Free(s.data);
    Slot_Leeren(s);
}

// Finished sounds free their play slots lazily, here.
void Fertige_Freigeben()
{
    for (int i = 0; i < PLAY_SLOTS; i++) {
        Sample_Slot_Satz& s = Sample_Slot[i];
        if (s.data && AIL_sample_status(s.handle) != SMP_PLAYING) Slot_Freigeben(s);
    }
}

// A play slot with `groesse` bytes for a sound of this priority, or -1.
int Get_Sample_Slot(int32_t groesse, int32_t priority)
{
    Fertige_Freigeben();
    uint32_t bytes = static_cast<uint32_t>(std::max(groesse, 0));
    int gewaehlt = -1;
    for (int i = 0; i < PLAY_SLOTS && gewaehlt < 0; i++) {
        Sample_Slot_Satz& s = Sample_Slot[i];
        if (s.data) continue;
        s.data = static_cast<uint8_t*>(Mem_Alloc(bytes));
        if (!s.data) return -1;
        gewaehlt = i;
    }
    // all eight hold data: first a slot whose sound no longer plays, then the
    // lowest one of equal or lower priority, whose sound is cut off
    for (int runde = 0; runde < 2 && gewaehlt < 0; runde++) {
        for (int i = 0; i < PLAY_SLOTS && gewaehlt < 0; i++) {
            Sample_Slot_Satz& s = Sample_Slot[i];
            bool frei = runde == 0 ? AIL_sample_status(s.handle) != SMP_PLAYING : s.priority <= priority;
            if (!frei) continue;
            Slot_Freigeben(s);
            s.data = static_cast<uint8_t*>(Mem_Alloc(bytes));
            if (s.data) gewaehlt = i;
        }
    }
    if (gewaehlt < 0) return -1;
    Sample_Slot[gewaehlt].size = groesse;
    Sample_Slot[gewaehlt].priority = priority;
    return gewaehlt;
}

int32_t Datei_Laenge(FILE* f)
{
    long alt = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    long laenge = std::ftell(f);
    std::fseek(f, alt, SEEK_SET);
    return laenge < 0 ? 0 : static_cast<int32_t>(std::min<long>(laenge, INT32_MAX));
}

void Trace_Rate(int32_t rate)
{
    char zeile[32];
    std::snprintf(zeile, sizeof zeile, "freq=%d", static_cast<int>(rate));
    Debug_Zeile(zeile, 1, WEISS);
}

// Starts the image of play slot `slot` with the kit; false (slot freed and
// cleared) when the kit takes no handle for it.
bool Play_Slot_Starten(int slot, int loop, int pan, int volume)
{
    Sample_Slot_Satz& s = Sample_Slot[slot];
    s.handle = AIL_allocate_file_sample(dig_treiber, s.data, static_cast<uint32_t>(s.size), -1);
    if (!s.handle) {
        Mem_Free(s.data);
        Slot_Leeren(s);
        return false;
    }
    AIL_start_sample(s.handle);
    AIL_set_sample_loop_count(s.handle, loop ? 0 : 1);
    s.rate = AIL_sample_playback_rate(s.handle);
    s.playing = 1;
    if (pan >= 0) Set_Sample_Pan(slot, pan);
    if (volume >= 0) Set_Sample_Volume(slot, volume);
    return true;
}

// The handle of the chain entry that plays, or 0 when the chain has ended.
HSAMPLE Ketten_Handle()
{
    const Sound_Status_Satz& st = Sound_Status;
    if (st.chain_position >= st.chain_count || st.chain_position < 0) return 0;
    int slot = st.chain_list[static_cast<size_t>(st.chain_position)];
    return Slot_Gueltig(slot) ? Sample_Slot[slot].handle : 0;
}

// The chain's end handler runs at poll points on the main thread and never
// inside another operation of this module, so nobody has to wait for its
// depth to fall to 0 here.

void Kette_Beenden() { Sound_Status.chain_position = Sound_Status.chain_count; }

// Sets a per-slot value on the slot's handle, or for the chain on every
// entry's slot and on the entry that plays.
template <typename Setzen, typename Merken>
void Auf_Ziel(int ziel, int32_t wert, Setzen setzen, Merken merken)
{
    if (ziel == SAMPLE_KETTE) {
        for (int32_t slot : Sound_Status.chain_list)
            if (Slot_Gueltig(slot)) merken(Sample_Slot[slot], wert);
        if (HSAMPLE h = Ketten_Handle()) setzen(h, wert);
    } else if (Slot_Gueltig(ziel) && Sample_Slot[ziel].data) {
        setzen(Sample_Slot[ziel].handle, wert);
    }
}

int32_t Neue_Rate(int32_t r, int prozent) { return std::max<int32_t>(1, r + prozent * (r / 100)); }

// The number after `key` on a driver-file line: blanks and '=' skipped,
// hexadecimal for the port; negative values become 0.
int32_t Ini_Wert(const char* zeile, const char* key, int basis)
{
    const char* p = std::strstr(zeile, key) + std::strlen(key);
    while (*p == ' ' || *p == '\t' || *p == '=') p++;
    long v = std::strtol(p, nullptr, basis);
    return v < 0 || v > INT32_MAX ? 0 : static_cast<int32_t>(v);
}

// Reads one driver file line by line into the music (spalte 0) or digital
// (spalte 1) values. False when it cannot be opened.
bool Ini_Lesen(const char* pfad, int spalte)
{
    FILE* f = Dos_fopen(pfad, "rt");
    if (!f) return false;
    bool digital = spalte == 1;
    bool creative = !digital;
    char zeile[80];
    while (std::fgets(zeile, sizeof zeile, f)) {
        zeile[std::strcspn(zeile, "\r\n")] = 0;
        if (std::strlen(zeile) <= 4 || std::strchr(zeile, ';')) continue;
        // the digital driver's values count from its card's line on
        if (!creative && std::strstr(zeile, "Creative")) creative = true;
        if (!creative) continue;
        int32_t* w = Soundkarte_Werte;
        if (std::strstr(zeile, "IO_ADDR")) {
            if (!digital || w[SK_DIGI_PORT] == 0) w[SK_MUSIK_PORT + spalte] = Ini_Wert(zeile, "IO_ADDR", 16);
        } else if (std::strstr(zeile, "IRQ")) {
            if (!digital || w[SK_DIGI_IRQ] == 0) w[SK_MUSIK_IRQ + spalte] = Ini_Wert(zeile, "IRQ", 10);
        } else if (std::strstr(zeile, "DMA_8_BIT")) {
            if (!digital || w[SK_DIGI_DMA8] <= 0) w[SK_MUSIK_DMA8 + spalte] = Ini_Wert(zeile, "DMA_8_BIT", 10);
        } else if (std::strstr(zeile, "DMA_16_BIT")) {
            w[SK_MUSIK_DMA16 + spalte] = Ini_Wert(zeile, "DMA_16_BIT", 10);
        }
    }
    std::fclose(f);
    return true;
}

// The BLASTER value: A port (3 hex digits), I irq and D dma (2 decimal digits).
void Blaster_Lesen(const char* wert)
{
    size_t n = std::min<size_t>(std::strlen(wert), 79);
    bool a = false, i = false, d = false;
    auto zahl = [&](size_t pos, size_t stellen, int basis) {
        std::string teil(wert + pos + 1, std::min(stellen, n - pos - 1));
        return static_cast<int32_t>(std::strtol(teil.c_str(), nullptr, basis));
    };
    for (size_t p = 0; p < n && !(a && i && d); p++) {
        if (wert[p] == 'A' && !a) {
            Soundkarte_Werte[SK_DIGI_PORT] = zahl(p, 3, 16);
            a = true;
        } else if (wert[p] == 'I' && !i) {
            Soundkarte_Werte[SK_DIGI_IRQ] = zahl(p, 2, 10);
            i = true;
        } else if (wert[p] == 'D' && !d) {
            Soundkarte_Werte[SK_DIGI_DMA8] = zahl(p, 2, 10);
            d = true;
        }
    }
}

}  // namespace

int Init_Sound(int stereo, int bits16, int quiet)
{
    Sound_Status_Satz& st = Sound_Status;
    Free_DOS_Speicher_32K();
    AIL_startup();
    AIL_set_GTL_filename_prefix("FAT");
    st.sound_started = 1;
    AIL_set_preference(DIG_USE_STEREO, stereo ? 1 : 0);
    AIL_set_preference(1, 1);
    AIL_set_preference(DIG_USE_16_BITS, bits16 ? 1 : 0);
    AIL_set_preference(17, 0);

    // The driver files are looked up by path; the current directory stays.
    bool midi = false, digital = false;
    if (!st.midi_off) midi = Datei_Vorhanden(MDI_INI) && AIL_install_MDI_INI(&mdi_treiber, MDI_INI) == 0;
    if (!st.digital_off) digital = Datei_Vorhanden(DIG_INI) && AIL_install_DIG_INI(&dig_treiber, DIG_INI) == 0;

    if (!st.digital_off) {
        st.digital_ready = digital ? 1 : 0;
        if (!digital) {
            st.digital_off = 1;
            if (!quiet) Text_Printf("Bitte benutzen Sie SETSOUND um einen DIG-Soundtreiber zu w\x84hlen.\n");
        }
    }
    if (!st.midi_off) {
        st.midi_ready = midi ? 1 : 0;
        if (midi) {
            st.music_playing = 0;
        } else if (!quiet) {
            Text_Printf("Bitte benutzen Sie SETSOUND um einen MIDI-Soundtreiber zu w\x84hlen.\n");
        }
    }
    Reserve_DOS_Speicher_32K();
    return midi || digital ? 1 : -1;
}

void Close_Sound()
{
    Sound_Status_Satz& st = Sound_Status;
    if (!st.sound_started) return;
    Stop_All_Samples();
    // The shut-down takes the chain's and the stream's handles with it: the
    // chain ends (nobody waits for it forever) and the stream lets go of its
    // buffer and file.
    Stop_Sample_Chain();
    Stop_Stream();
    Stop_Music();
    AIL_shutdown();
    dig_treiber = 0;
    mdi_treiber = 0;
    st.digital_ready = 0;
    st.midi_ready = 0;
    st.sound_started = 0;
}

int Play_Sample_File(const char* pfad, int priority, int loop, int pan, int volume)
{
    if (Sound_Status.digital_off || !Sound_Status.digital_ready || !pfad) return -1;
    FILE* f = Dos_fopen(pfad, "rb");
    if (!f) return -1;
    int32_t laenge = Datei_Laenge(f);
    int slot = Get_Sample_Slot(laenge, priority);
    if (slot >= 0) {
        Sample_Slot_Satz& s = Sample_Slot[slot];
        s.size = static_cast<int32_t>(std::fread(s.data, 1, static_cast<size_t>(laenge), f));
        if (Play_Slot_Starten(slot, loop, pan, volume))
            Trace_Rate(s.rate);
        else
            slot = -1;
    }
    std::fclose(f);
    return slot;
}

int Preload_Sample(const char* pfad)
{
    if (Sound_Status.digital_off || !Sound_Status.digital_ready || !pfad) return -1;
    FILE* f = Dos_fopen(pfad, "rb");
    if (!f) return -1;
    int32_t laenge = Datei_Laenge(f);
    int gewaehlt = -1;
    for (int i = PRELOAD_ERSTER; i <= PRELOAD_LETZTER; i++) {
        Sample_Slot_Satz& s = Sample_Slot[i];
        if (s.data) continue;
        s.data = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(laenge)));
        if (s.data) {
            s.priority = 0;
            s.size = static_cast<int32_t>(std::fread(s.data, 1, static_cast<size_t>(laenge), f));
            gewaehlt = i;
        }
        break;
    }
    std::fclose(f);
    return gewaehlt;
}

int Play_Sample(int slot, int priority, int loop, int pan, int volume)
{
    if (Sound_Status.digital_off || slot < PRELOAD_ERSTER || slot > STREAM_SLOT) return -1;
    const Sample_Slot_Satz& quelle = Sample_Slot[slot];
    if (!quelle.data) return -1;
    int ziel = Get_Sample_Slot(quelle.size, priority);
    if (ziel < 0) return -1;
    std::memcpy(Sample_Slot[ziel].data, quelle.data, static_cast<size_t>(quelle.size));
    if (!Play_Slot_Starten(ziel, loop, pan, volume)) return -1;
    Debug_Zeile("Freq_Digi_Sound", 1, WEISS);
    Trace_Rate(Sample_Slot[ziel].rate);
    return ziel;
}

int Free_Sample(int slot)
{
    // the stream's slot belongs to the stream routines
    if (slot < PRELOAD_ERSTER || slot > PRELOAD_LETZTER) return -1;
    Sample_Slot_Satz& s = Sample_Slot[slot];
    Mem_Free(s.data);
    Slot_Leeren(s);
    return -1;
}

int Stop_Sample(int slot)
{
    if (Sound_Status.digital_off) return -1;
    Fertige_Freigeben();
    if (slot < 0 || slot >= STREAM_SLOT) return -1;
    Slot_Freigeben(Sample_Slot[slot]);
    return -1;
}

void Stop_All_Samples()
{
    if (Sound_Status.digital_off) return;
    for (int i = 0; i < PLAY_SLOTS; i++)
        if (Sample_Slot[i].data) Slot_Freigeben(Sample_Slot[i]);
}

int Get_Sample_Status(int slot)
{
    // waiting loops ask this: it is where the end of a chain entry arrives
    Host_Poll();
    if (Sound_Status.digital_off) return -1;
    Fertige_Freigeben();
    if (slot == SAMPLE_KETTE) return Sound_Status.chain_position < Sound_Status.chain_count ? 3 : 0;
    if (slot < 0 || slot > STATUS_GRENZE) return 0;
    const Sample_Slot_Satz& s = Sample_Slot[slot];
    if (!s.data) return 1;
    if (!s.handle) return 2;
    if (AIL_sample_status(s.handle) == SMP_PLAYING) return 3;
    return -1;
}

void Set_Sample_Volume(int ziel, int prozent)
{
    if (Sound_Status.digital_off || !Sound_Status.digital_ready) return;
    int32_t v = std::clamp(static_cast<int32_t>(static_cast<int64_t>(prozent) * 127 / 100), 0, 127);
    Auf_Ziel(ziel, v, AIL_set_sample_volume, [](Sample_Slot_Satz& s, int32_t w) { s.volume = w; });
}

void Set_Sample_Pan(int ziel, int position)
{
    if (Sound_Status.digital_off || !Sound_Status.digital_ready) return;
    int p = position < 1 ? 0 : std::min(position, pan_breite);
    int32_t kit = (12700 / pan_breite) * p / 100;
    Auf_Ziel(ziel, kit, AIL_set_sample_pan, [](Sample_Slot_Satz& s, int32_t w) { s.pan = w; });
}

int Play_Sample_Chain(int anzahl, const int32_t* liste, int loop, int pan, int volume)
{
    Sound_Status_Satz& st = Sound_Status;
    if (st.digital_off || anzahl < 1 || !liste) return -1;
    for (int i = 0; i < anzahl; i++)
        if (!Slot_Gueltig(liste[i]) || !Sample_Slot[liste[i]].data) return -1;
    // one chain at a time: one still playing would drive the new one's steps
    if (st.chain_position < st.chain_count) Stop_Sample_Chain();
    for (int i = 0; i < anzahl; i++) {
        Sample_Slot[liste[i]].pan = pan;
        Sample_Slot[liste[i]].volume = volume;
    }
    st.chain_list.assign(liste, liste + anzahl);
    st.chain_count = anzahl;
    st.chain_position = 0;
    st.chain_loop = loop;
    Sample_Slot_Satz& erster = Sample_Slot[liste[0]];
    erster.handle = AIL_allocate_file_sample(dig_treiber, erster.data, static_cast<uint32_t>(erster.size), -1);
    if (!erster.handle) {
        Kette_Beenden();
        return -1;
    }
    erster.rate = AIL_sample_playback_rate(erster.handle);
    if (pan >= 0) Set_Sample_Pan(SAMPLE_KETTE, pan);
    if (volume >= 0) Set_Sample_Volume(SAMPLE_KETTE, volume);
    AIL_register_EOS_callback(erster.handle, Sample_Chain_Callback);
    AIL_set_sample_loop_count(erster.handle, 1);
    AIL_start_sample(erster.handle);
    Debug_Zeile("start sample", 1, WEISS);
    return SAMPLE_KETTE;
}

void Sample_Chain_Callback(HSAMPLE fertig)
{
    Sound_Status_Satz& st = Sound_Status;
    if (++st.chain_depth != 1) {
        st.chain_depth--;
        return;
    }
    AIL_register_EOS_callback(fertig, nullptr);
    AIL_release_sample_handle(fertig);
    if (fertig != Ketten_Handle()) {
        st.chain_depth = 0;  // not the chain's entry (a stopped chain's last event)
        return;
    }
    // the released handle leaves the slot: it reads as a preload again
    Sample_Slot[st.chain_list[static_cast<size_t>(st.chain_position)]].handle = 0;
    st.chain_position++;
    if (st.chain_position >= st.chain_count) {
        if (!st.chain_loop || st.chain_count < 1) {
            st.chain_depth = 0;
            return;
        }
        st.chain_position = 0;
    }
    int slot = st.chain_list[static_cast<size_t>(st.chain_position)];
    Sample_Slot_Satz& s = Sample_Slot[slot];
    s.handle = s.data ? AIL_allocate_file_sample(dig_treiber, s.data, static_cast<uint32_t>(s.size), -1) : 0;
    if (!s.handle) {
        // an entry that cannot start ends the chain, so its waiters go on
        Kette_Beenden();
        st.chain_depth = 0;
        return;
    }
    if (s.pan >= 0) AIL_set_sample_pan(s.handle, s.pan);
    if (s.volume >= 0) AIL_set_sample_volume(s.handle, s.volume);
    AIL_set_sample_loop_count(s.handle, 1);
    // the handler goes on before the start, so even the shortest entry reports its end
    AIL_register_EOS_callback(s.handle, Sample_Chain_Callback);
    AIL_start_sample(s.handle);
    st.chain_depth--;
}

void Stop_Sample_Chain()
{
    Sound_Status_Satz& st = Sound_Status;
    if (st.digital_off) return;
    if (HSAMPLE h = Ketten_Handle()) {
        AIL_stop_sample(h);
        AIL_register_EOS_callback(h, nullptr);
        AIL_release_sample_handle(h);
        Sample_Slot[st.chain_list[static_cast<size_t>(st.chain_position)]].handle = 0;
    }
    st.chain_list.clear();
    st.chain_count = 0;
    st.chain_position = 0;
}

int Start_Stream(const char* pfad, int loop, int pan, int volume, int32_t* puffer_groesse, int32_t start_offset)
{
    Sound_Status_Satz& st = Sound_Status;
    Sample_Slot_Satz& s = Sample_Slot[STREAM_SLOT];
    if (st.digital_off || !st.digital_ready || s.data) return -1;
    int32_t kanaele = 0, rate = 0, bits = 0;
    int offset = Check_Wave_Header(pfad, &kanaele, &rate, &bits);
    if (offset < 0) return -1;
    int32_t format = DIG_F_MONO_8;
    if (kanaele == 1 && bits == 16) format = DIG_F_MONO_16;
    if (kanaele == 2) format = bits == 8 ? DIG_F_STEREO_8 : DIG_F_STEREO_16;

    int32_t groesse = AIL_minimum_sample_buffer_size(dig_treiber, rate, format) * 32;
    if (puffer_groesse) *puffer_groesse = groesse;
    s.data = static_cast<uint8_t*>(Mss_Mem_Alloc_Locked(static_cast<uint32_t>(groesse)));
    if (!s.data) return -1;
    s.size = groesse;
    s.handle = AIL_allocate_sample_handle(dig_treiber);
    FILE* f = s.handle ? Dos_fopen(pfad, "rb") : nullptr;
    if (!f) {
        AIL_release_sample_handle(s.handle);
        Mss_Mem_Free_Locked(s.data);
        Slot_Leeren(s);
        s.handle = 0;
        return -1;
    }
    AIL_init_sample(s.handle);
    AIL_set_sample_type(s.handle, format, 0);
    AIL_set_sample_playback_rate(s.handle, rate);
    std::setvbuf(f, stream_puffer, _IOFBF, sizeof stream_puffer);
    st.stream_data_offset = offset;
    stream_datei = f;
    stream_laenge = Datei_Laenge(f);
    std::fseek(f, static_cast<long>(offset) + std::max<int32_t>(start_offset, 0), SEEK_SET);
    st.stream_rewound = 1;
    s.playing = 1;
    s.rate = AIL_sample_playback_rate(s.handle);
    if (pan >= 0) Set_Sample_Pan(STREAM_SLOT, pan);
    if (volume >= 0) Set_Sample_Volume(STREAM_SLOT, volume);
    Service_Stream();
    st.stream_loop = loop ? 1 : 0;
    return STREAM_SLOT;
}

void Service_Stream()
{
    Sound_Status_Satz& st = Sound_Status;
    Sample_Slot_Satz& s = Sample_Slot[STREAM_SLOT];
    if (st.digital_off || !s.handle || !stream_datei) return;
    int32_t haelfte = AIL_sample_buffer_ready(s.handle);
    if (haelfte == 0 || haelfte == 1) {
        size_t halb = static_cast<size_t>(s.size / 2);
        uint8_t* ziel = s.data + static_cast<size_t>(haelfte) * halb;
        size_t gelesen = std::fread(ziel, 1, halb, stream_datei);
        AIL_load_sample_buffer(s.handle, static_cast<uint32_t>(haelfte), ziel, static_cast<uint32_t>(gelesen));
        bool am_ende = std::ftell(stream_datei) >= stream_laenge;
        if (!am_ende) st.stream_rewound = 0;
        // back to the data, not to the start offset; a file whose data fit into
        // one half therefore plays once
        if (!st.stream_rewound && am_ende && st.stream_loop) {
            std::fseek(stream_datei, st.stream_data_offset, SEEK_SET);
            st.stream_rewound = 1;
        }
    }
    if (AIL_sample_status(s.handle) != SMP_PLAYING) Stop_Stream();
}

void Stop_Stream()
{
    Sound_Status_Satz& st = Sound_Status;
    Sample_Slot_Satz& s = Sample_Slot[STREAM_SLOT];
    if (st.digital_off || !s.handle) return;
    AIL_stop_sample(s.handle);
    AIL_release_sample_handle(s.handle);
    Mss_Mem_Free_Locked(s.data);
    Slot_Leeren(s);
    s.handle = 0;
    if (stream_datei) std::fclose(stream_datei);
    stream_datei = nullptr;
    stream_laenge = 0;
    st.stream_loop = 0;
    st.stream_rewound = 0;
    st.stream_data_offset = 0;
}

int Check_Wave_Header(const char* pfad, int32_t* kanaele, int32_t* rate, int32_t* bits)
{
    FILE* f = pfad ? Dos_fopen(pfad, "rb") : nullptr;
    if (!f) return -1;
    size_t gelesen = std::fread(wav_kopf, 1, WAV_KOPF, f);
    std::fclose(f);
    if (gelesen < WAV_KOPF) return -2;
    auto ist = [](size_t pos, const char* k) { return std::memcmp(wav_kopf + pos, k, 4) == 0; };
    if (!ist(0, "RIFF")) return -3;
    if (!ist(12, "fmt ")) return -4;
    if (!ist(8, "WAVE")) return -5;
    if (!ist(36, "data")) return -6;
    Byte_Leser r(wav_kopf, WAV_KOPF);
    r.seek(20);
    uint16_t tag = r.u16();
    int16_t k = r.i16();
    int32_t hz = r.i32();
    r.seek(34);
    uint16_t b = r.u16();
    if (tag != 1) return -7;
    if (k > 2) return -8;
    if (b != 8 && b != 16) return -9;
    if (kanaele) *kanaele = k;
    if (rate) *rate = hz;
    if (bits) *bits = b;
    return WAV_KOPF;
}

int Soundkarte_Erkennen()
{
    std::fill(std::begin(Soundkarte_Werte), std::end(Soundkarte_Werte), 0);
    if (const char* blaster = std::getenv("BLASTER")) {
        Blaster_Lesen(blaster);
        return 0;
    }
    // the driver files are read by path; the current directory stays
    if (!Dos_Exists("DRIVERS")) return 1;
    int ergebnis = 0;
    if (!Ini_Lesen(MDI_INI, 0)) ergebnis = 2;
    if (!Ini_Lesen(DIG_INI, 1)) ergebnis = 3;
    return ergebnis;
}

void Freq_Digi_Sound(int ziel, int prozent)
{
    if (ziel == SAMPLE_KETTE) {
        if (HSAMPLE h = Ketten_Handle()) AIL_set_sample_playback_rate(h, Neue_Rate(AIL_sample_playback_rate(h), prozent));
        return;
    }
    if (!Slot_Gueltig(ziel)) return;
    Sample_Slot_Satz& s = Sample_Slot[ziel];
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, "Freq_Digi_Sound %d", static_cast<int>(s.rate));
    Debug_Zeile(zeile, 1, WEISS);
    if (s.data) AIL_set_sample_playback_rate(s.handle, Neue_Rate(s.rate, prozent));
}

int32_t Sample_Length(int slot)
{
    if (!Slot_Gueltig(slot)) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(Sample_Slot[slot].size) * 50 / 22000);
}

void Warte_Sample_Ende(HSAMPLE s)
{
    while (AIL_sample_status(s) == SMP_PLAYING) Host_Poll();
}

void Set_Pan_Breite(int breite)
{
    if (breite >= 1) pan_breite = breite;
}

int Play_Music_File(const char*)
{
    // The kit brings no music driver, so nothing below the ready check could run.
    if (!Sound_Status.midi_ready) return -1;
    return -1;
}

void Stop_Music()
{
    Sound_Status.music_playing = 0;
    Mem_Free(Sound_Status.music_image);
    Sound_Status.music_image = nullptr;
}

void Set_Music_Volume(int) {}
void Fade_Music_Out() {}
void Fade_Music_In() {}

void Sound_Reset()
{
    Kit_Reset();
    if (stream_datei) std::fclose(stream_datei);
    stream_datei = nullptr;
    stream_laenge = 0;
    for (int i = 0; i < SAMPLE_SLOTS; i++) {
        if (i == STREAM_SLOT)
            Mss_Mem_Free_Locked(Sample_Slot[i].data);
        else
            Mem_Free(Sample_Slot[i].data);
        Sample_Slot[i] = Sample_Slot_Satz{};
    }
    Sound_Status = Sound_Status_Satz{};
    std::fill(std::begin(Soundkarte_Werte), std::end(Soundkarte_Werte), 0);
    dig_treiber = 0;
    mdi_treiber = 0;
    pan_breite = PAN_BREITE;
}

void Start_Sound(int leise)
{
    Sound_Status.midi_off = 1;
    if (Start_Flags.NOSOUND) Sound_Status.digital_off = 1;
    int stereo = (Start_Flags.MONO && !Start_Flags.STEREO) ? 0 : 1;
    Init_Sound(stereo, stereo, leise);
}
