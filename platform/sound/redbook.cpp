// The virtual CD drive: Red Book audio from track files on the data drive.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/dos/dos.h"
#include "platform/sound/kit_intern.h"
#include "platform/sound/wav.h"

namespace kit {

namespace {

// The data track ahead of the music: two seconds.
constexpr uint32_t DATEN_TRACK_FRAMES = 2 * REDBOOK_FRAMES_PRO_SEKUNDE;
constexpr int MAX_TRACKS = 99;
// Enough of a track file to find its format and data chunks.
constexpr size_t KOPF_BYTES = 4096;

std::string Ordner_Dos() { return std::string(DOS_SPIEL_VERZEICHNIS) + "\\CDAUDIO"; }

Laufwerk* Laufwerk_Finden(HREDBOOK h)
{
    uint32_t d = h & 0xFF;
    if (d == 0 || d > static_cast<uint32_t>(MAX_LAUFWERKE)) return nullptr;
    Laufwerk& l = K().laufwerk[d - 1];
    return l.offen && l.generation == (h >> 8) ? &l : nullptr;
}

bool Datei_Lesen(const std::string& host, size_t max, std::vector<uint8_t>& out)
{
    std::ifstream f(host, std::ios::binary);
    if (!f) return false;
    out.clear();
    if (max == 0) {
        // the whole file in one read, not character by character
        f.seekg(0, std::ios::end);
        const std::streamoff groesse = f.tellg();
        f.seekg(0, std::ios::beg);
        if (groesse < 0 || !f) return false;
        out.resize(static_cast<size_t>(groesse));
        f.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(groesse));
        out.resize(static_cast<size_t>(f.gcount()));
    } else {
        out.resize(max);
        f.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(max));
        out.resize(static_cast<size_t>(f.gcount()));
    }
    return true;
}

uint64_t Datei_Groesse(const std::string& host)
{
    std::ifstream f(host, std::ios::binary | std::ios::ate);
    return f ? static_cast<uint64_t>(f.tellg()) : 0;
}

// Length of a track file in Red Book frames, 0 when it is no WAV we play.
uint32_t Track_Frames(const std::string& host)
{
    std::vector<uint8_t> kopf;
    Wav_Daten w;
    if (!Datei_Lesen(host, KOPF_BYTES, kopf) || !Wav_Lesen(kopf.data(), kopf.size(), &w)) return 0;
    uint64_t offset = static_cast<uint64_t>(w.pcm - kopf.data());
    uint64_t da = Datei_Groesse(host);
    uint64_t bytes = std::min<uint64_t>(w.erklaert, da > offset ? da - offset : 0);
    uint64_t frame_bytes = static_cast<uint64_t>(w.kanaele) * static_cast<uint64_t>(w.bits / 8);
    uint64_t samples = bytes / frame_bytes;
    uint64_t rate = static_cast<uint64_t>(w.rate);
    return static_cast<uint32_t>((samples * REDBOOK_FRAMES_PRO_SEKUNDE + rate - 1) / rate);
}

void Disc_Lesen(Laufwerk& l)
{
    l.tracks.clear();
    std::string ordner = Ordner_Dos();
    std::vector<std::string> pfade(1);  // by track number - 1; track 1 has no file
    for (int n = 2; n <= MAX_TRACKS; n++) {
        char name[32];
        std::snprintf(name, sizeof name, "\\TRACK%02d.WAV", n);
        std::string dos = ordner + name;
        std::string host;
        if (Dos_Exists(dos.c_str()) && Dos_Host_Pfad(dos.c_str(), host)) {
            pfade.resize(static_cast<size_t>(n));
            pfade.back() = host;
        }
    }
    if (pfade.size() == 1) return;  // no audio on it: an empty drive
    Cd_Track daten;
    daten.ende = DATEN_TRACK_FRAMES;
    l.tracks.push_back(daten);
    for (size_t i = 1; i < pfade.size(); i++) {
        Cd_Track t;
        t.start = l.tracks.back().ende;
        t.host_pfad = pfade[i];
        t.ende = t.start + (t.host_pfad.empty() ? 0 : Track_Frames(t.host_pfad));
        l.tracks.push_back(t);
    }
}

void Ausgabe_Anhalten()
{
    {
        Audio_Sperre sperre;
        Cd_Wiedergabe& c = K().cd;
        c.aktiv = false;
        c.bild.reset();
        c.pcm = Pcm{};
        c.track = 0;
    }
    Ausgabe_Pruefen();
}

// The bytes of a track file: the kept ones while the file is unchanged, else
// read anew. Null when the file cannot be read.
std::shared_ptr<const std::vector<uint8_t>> Track_Bild(Laufwerk& l, const std::string& host)
{
    Dos_Stand stand;
    // the stand is taken before the bytes: a write meanwhile leaves it older
    // than what was read, so the next play reads again
    const int64_t uhr = Dos_Datei_Uhr();
    const bool da = !host.empty() && Dos_Host_Stand(host, stand);
    if (da && l.vorrat.bild && l.vorrat.host_pfad == host && l.vorrat.stand == stand) return l.vorrat.bild;
    // The next track is read into the old one's memory when nothing plays
    // from it any more: a match day changes tracks several times, and fresh
    // pages for every 7 MB track cost more than reading it.
    std::shared_ptr<std::vector<uint8_t>> bild;
    if (l.vorrat.bild && l.vorrat.bild.use_count() == 1)
        bild = std::const_pointer_cast<std::vector<uint8_t>>(l.vorrat.bild);
    // the old track goes before the new one is read: never two in memory
    l.vorrat = Cd_Vorrat{};
    if (!da) return nullptr;
    if (!bild) bild = std::make_shared<std::vector<uint8_t>>();
    // a larger file would take new memory beside the old
    if (bild->capacity() < stand.groesse) std::vector<uint8_t>().swap(*bild);
    K().cd_lesungen++;
    if (!Datei_Lesen(host, 0, *bild)) return nullptr;
    // a file too fresh for the rule for a kept file lends its memory to the
    // next track and is read again at the next play
    l.vorrat = Cd_Vorrat{Dos_Stand_Haelt(stand, uhr) ? host : std::string(), stand, bild};
    return bild;
}

}  // namespace

void Cd_Mischen(int32_t* acc, int frames)
{
    Cd_Wiedergabe& c = K().cd;
    if (!c.aktiv) return;
    Pcm p = c.pcm;
    p.frames = std::min(p.frames, c.ende);
    Pcm_Mischen(p, c.pos, Schritt(c.rate), 16384, 16384, acc, frames);
    if ((c.pos >> 32) >= p.frames) c.aktiv = false;
}

void Redbook_Reset()
{
    Ausgabe_Anhalten();
    for (Laufwerk& l : K().laufwerk) l = Laufwerk{};
    K().cd_lesungen = 0;
}

}  // namespace kit

using namespace kit;

uint32_t Kit_Cd_Lesungen() { return K().cd_lesungen; }

HREDBOOK AIL_redbook_open(uint32_t drive)
{
    // only the data drive exists, and only while its folder does
    if (drive != 0 || !Dos_Exists(Ordner_Dos().c_str())) return 0;
    Zustand& k = K();
    Laufwerk& l = k.laufwerk[drive];
    if (!l.offen) {
        l = Laufwerk{};
        l.offen = true;
        l.generation = Naechste_Generation(k.laufwerk_generation, 0xFFFFFF);
        Disc_Lesen(l);
    }
    return (l.generation << 8) | (drive + 1);
}

void AIL_redbook_close(HREDBOOK h)
{
    Laufwerk* l = Laufwerk_Finden(h);
    if (!l) return;
    Ausgabe_Anhalten();
    *l = Laufwerk{};
}

uint32_t AIL_redbook_tracks(HREDBOOK h)
{
    Laufwerk* l = Laufwerk_Finden(h);
    if (!l || l->schublade_offen) return 0;
    return static_cast<uint32_t>(l->tracks.size());
}

void AIL_redbook_track_info(HREDBOOK h, uint32_t track, uint32_t* start, uint32_t* end)
{
    uint32_t s = 0, e = 0;
    Laufwerk* l = Laufwerk_Finden(h);
    if (l && !l->schublade_offen && track >= 1 && track <= l->tracks.size()) {
        s = l->tracks[track - 1].start;
        e = l->tracks[track - 1].ende;
    }
    if (start) *start = s;
    if (end) *end = e;
}

uint32_t AIL_redbook_play(HREDBOOK h, uint32_t start, uint32_t end)
{
    Laufwerk* l = Laufwerk_Finden(h);
    if (!l || l->schublade_offen) return 0;
    Ausgabe_Anhalten();
    size_t t = 1;  // track 1 holds data, not music
    while (t < l->tracks.size() && !(start >= l->tracks[t].start && start < l->tracks[t].ende)) t++;
    if (t >= l->tracks.size() || end <= start) return 0;
    const Cd_Track& track = l->tracks[t];
    std::shared_ptr<const std::vector<uint8_t>> bild = Track_Bild(*l, track.host_pfad);
    Wav_Daten w;
    if (!bild || !Wav_Lesen(bild->data(), bild->size(), &w)) {
        l->vorrat = Cd_Vorrat{};  // a damaged file is not worth its memory
        return 0;
    }
    size_t frame_bytes = static_cast<size_t>(w.kanaele) * static_cast<size_t>(w.bits / 8);
    size_t frames = w.laenge / frame_bytes;
    auto sample = [&](uint32_t rb) {
        return static_cast<size_t>(static_cast<uint64_t>(rb - track.start) * static_cast<uint64_t>(w.rate) /
                                   REDBOOK_FRAMES_PRO_SEKUNDE);
    };
    size_t von = sample(start);
    size_t bis = std::min(frames, sample(std::min(end, track.ende)));
    if (von >= bis) return 0;
    {
        Audio_Sperre sperre;
        Cd_Wiedergabe& c = K().cd;
        c.pcm_offset = static_cast<size_t>(w.pcm - bild->data());
        c.bild = std::move(bild);
        c.pcm.daten = c.bild->data() + c.pcm_offset;
        c.pcm.frames = frames;
        c.pcm.kanaele = w.kanaele;
        c.pcm.bits = w.bits;
        c.rate = w.rate;
        c.pos = static_cast<uint64_t>(von) << 32;
        c.ende = bis;
        c.track = static_cast<uint32_t>(t + 1);
        c.aktiv = true;
    }
    Ausgabe_Pruefen();
    return 1;
}

uint32_t AIL_redbook_stop(HREDBOOK h)
{
    if (!Laufwerk_Finden(h)) return 0;
    Ausgabe_Anhalten();
    return 1;
}

uint32_t AIL_redbook_status(HREDBOOK h)
{
    if (!Laufwerk_Finden(h)) return REDBOOK_ERROR;
    Audio_Sperre sperre;
    return K().cd.aktiv ? REDBOOK_PLAYING : REDBOOK_STOPPED;
}

uint32_t AIL_redbook_track(HREDBOOK h)
{
    if (!Laufwerk_Finden(h)) return 0;
    Audio_Sperre sperre;
    return K().cd.aktiv ? K().cd.track : 0;
}

uint32_t AIL_redbook_id(HREDBOOK h)
{
    Laufwerk* l = Laufwerk_Finden(h);
    if (!l || l->schublade_offen) return 0;
    uint32_t id = 2166136261u;  // FNV-1a over the track layout
    for (const Cd_Track& t : l->tracks)
        for (uint32_t v : {t.start, t.ende})
            for (int b = 0; b < 4; b++) id = (id ^ ((v >> (8 * b)) & 0xFF)) * 16777619u;
    return id;
}

uint32_t AIL_redbook_eject(HREDBOOK h)
{
    Laufwerk* l = Laufwerk_Finden(h);
    if (!l) return 0;
    Ausgabe_Anhalten();
    l->schublade_offen = true;
    return 1;
}

uint32_t AIL_redbook_retract(HREDBOOK h)
{
    Laufwerk* l = Laufwerk_Finden(h);
    if (!l) return 0;
    if (l->schublade_offen) Disc_Lesen(*l);
    l->schublade_offen = false;
    return 1;
}
