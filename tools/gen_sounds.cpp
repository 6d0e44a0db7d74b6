// The game's sounds, synthesised: the button, requester and calculator effects
// in "sound", the crowd and ball sounds of the 3-D scenes and the settings page
// in "sounds", three music tracks of the CD in "cdaudio", and the sound kit's
// driver files in "drivers".

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/generator.h"
#include "tools/wav_schreiber.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int EFFEKT_RATE = 22050;
constexpr int CD_RATE = 44100;
// The crowd stream starts up to 14,000,000 bytes into its data (a random point
// of the 3-D scenes); the file runs on a few seconds beyond that.
constexpr double POEBEL_SEKUNDEN = 165.0;

using Spur = std::vector<float>;

// A small deterministic noise source (xorshift).
struct Rauschen {
    uint32_t s;
    explicit Rauschen(uint32_t saat) : s(saat ? saat : 1) {}
    uint32_t zahl()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float eins() { return static_cast<float>(zahl() >> 8) / 16777216.0f; }  // 0..1
    float wert() { return eins() * 2.0f - 1.0f; }                            // -1..1
};

// Second-order filter (the usual cookbook forms).
struct Filter {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    float operator()(float x)
    {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }
};

enum Filter_Art { TIEFPASS, HOCHPASS, BANDPASS };

Filter Neuer_Filter(Filter_Art art, double rate, double hz, double q)
{
    double w = 2 * PI * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    double b0, b1, b2;
    if (art == TIEFPASS) {
        b0 = (1 - c) / 2;
        b1 = 1 - c;
        b2 = b0;
    } else if (art == HOCHPASS) {
        b0 = (1 + c) / 2;
        b1 = -(1 + c);
        b2 = b0;
    } else {
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
    }
    double a0 = 1 + alpha;
    Filter f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

size_t Frames(int rate, double sekunden) { return static_cast<size_t>(sekunden * rate); }

double Midi_Hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Scales the tracks so that the loudest sample reaches `spitze`, and
// interleaves them as 16-bit values.
std::vector<int16_t> Pcm(const std::vector<const Spur*>& spuren, float spitze)
{
    float max = 1e-6f;
    for (const Spur* s : spuren)
        for (float v : *s) max = std::max(max, std::fabs(v));
    float faktor = spitze * 32767.0f / max;
    size_t n = spuren[0]->size();
    std::vector<int16_t> out;
    out.reserve(n * spuren.size());
    for (size_t i = 0; i < n; i++)
        for (const Spur* s : spuren) out.push_back(static_cast<int16_t>(std::lrint((*s)[i] * faktor)));
    return out;
}

bool Schreibe_Mono(const Gen_Kontext& k, const std::string& rel, const Spur& s, float spitze)
{
    return Gen_Schreibe(k, rel, Wav_Schreiben(1, EFFEKT_RATE, 16, Pcm({&s}, spitze)));
}

bool Schreibe_Stereo(const Gen_Kontext& k, const std::string& rel, int rate, const Spur& l, const Spur& r, float spitze)
{
    return Gen_Schreibe(k, rel, Wav_Schreiben(2, rate, 16, Pcm({&l, &r}, spitze)));
}

// ---- effects --------------------------------------------------------------------

// A short struck tone: partials of the base frequency dying away, with a
// touch of noise at the attack.
void Schlag(Spur& s, int rate, double start, double hz, double abkling, std::initializer_list<float> partial,
            float pegel, uint32_t saat)
{
    Rauschen r(saat);
    size_t von = Frames(rate, start);
    for (size_t i = von; i < s.size(); i++) {
        double t = static_cast<double>(i - von) / rate;
        double huelle = std::exp(-t / abkling);
        if (huelle < 1e-4) break;
        double v = 0;
        int h = 1;
        for (float a : partial) v += a * std::sin(2 * PI * hz * h++ * t);
        double anschlag = t < 0.003 ? r.wert() * (1 - t / 0.003) * 0.4 : 0;
        s[i] += static_cast<float>(pegel * (v * huelle + anschlag));
    }
}

Spur Effekt(double sekunden) { return Spur(Frames(EFFEKT_RATE, sekunden), 0.0f); }

bool Gen_Effekte(const Gen_Kontext& k)
{
    struct Ton {
        double start, hz, abkling;
    };
    struct Klang {
        const char* datei;
        double dauer;
        std::vector<Ton> toene;
        std::initializer_list<float> partial;
        float spitze;
    };
    const Klang klaenge[] = {
        {"sound/fx08.wav", 0.06, {{0, 1800, 0.008}}, {1.0f, 0.2f}, 0.6f},               // text button
        {"sound/fx10.wav", 0.08, {{0, 1200, 0.012}}, {1.0f, 0.5f, 0.2f}, 0.6f},         // icon button
        {"sound/fx14.wav", 0.05, {{0, 2600, 0.006}}, {1.0f, 0.0f, 0.3f}, 0.5f},         // calculator key
        {"sound/fx15.wav", 0.12, {{0, 2200, 0.006}, {0.06, 2200, 0.006}}, {1.0f}, 0.5f},  // preset field
        {"sound/fx18.wav", 0.45, {{0, 659.3, 0.09}, {0.12, 880.0, 0.15}}, {1.0f, 0.35f, 0.1f}, 0.7f},  // question
        {"sound/fx19.wav", 0.40, {{0, 1046.5, 0.12}}, {1.0f, 0.3f, 0.1f}, 0.7f},                       // notice
        {"sound/fx20.wav", 0.45, {{0, 880.0, 0.09}, {0.12, 659.3, 0.15}}, {1.0f, 0.35f, 0.1f}, 0.7f},  // message
    };
    uint32_t saat = 8;
    for (const Klang& kl : klaenge) {
        Spur s = Effekt(kl.dauer);
        for (const Ton& t : kl.toene) Schlag(s, EFFEKT_RATE, t.start, t.hz, t.abkling, kl.partial, 1.0f, saat++);
        if (!Schreibe_Mono(k, kl.datei, s, kl.spitze)) return false;
    }

    // the kick: a thump falling in pitch
    Spur ball = Effekt(0.25);
    {
        Rauschen r(11);
        double phase = 0;
        for (size_t i = 0; i < ball.size(); i++) {
            double t = static_cast<double>(i) / EFFEKT_RATE;
            phase += 2 * PI * (55 + 110 * std::exp(-t / 0.03)) / EFFEKT_RATE;
            ball[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.06) + (t < 0.006 ? r.wert() * 0.6 : 0));
        }
    }
    if (!Schreibe_Mono(k, "sounds/ball.wav", ball, 0.9f)) return false;

    // the crowd's sigh at a miss and its roar at a goal: filtered noise under
    // an envelope, the sigh's vowel sinking
    struct Menge {
        const char* datei;
        double dauer, anstieg, halten, hz_von, hz_bis;
        float spitze;
    };
    const Menge mengen[] = {
        {"sounds/daneben.wav", 2.0, 0.25, 0.4, 620, 380, 0.7f},
        {"sounds/torph2.wav", 3.5, 0.15, 2.4, 900, 1100, 0.9f},
    };
    for (const Menge& m : mengen) {
        Spur l = Effekt(m.dauer), r = Effekt(m.dauer);
        Spur* seiten[2] = {&l, &r};
        for (int seite = 0; seite < 2; seite++) {
            Rauschen z(static_cast<uint32_t>(40 + seite));
            Filter tief = Neuer_Filter(TIEFPASS, EFFEKT_RATE, 3000, 0.7);
            Filter band;
            for (size_t i = 0; i < l.size(); i++) {
                double t = static_cast<double>(i) / EFFEKT_RATE;
                double anteil = t / m.dauer;
                // the band moves slowly, so its filter is made anew every few milliseconds
                if (i % 64 == 0) {
                    Filter neu = Neuer_Filter(BANDPASS, EFFEKT_RATE, m.hz_von + (m.hz_bis - m.hz_von) * anteil, 1.2);
                    neu.z1 = band.z1;
                    neu.z2 = band.z2;
                    band = neu;
                }
                double huelle = t < m.anstieg ? t / m.anstieg
                                : t < m.anstieg + m.halten
                                    ? 1.0
                                    : std::exp(-(t - m.anstieg - m.halten) / 0.35);
                float x = z.wert();
                (*seiten[seite])[i] = static_cast<float>((band(x) * 1.5 + tief(x) * 0.25) * huelle);
            }
        }
        if (!Schreibe_Stereo(k, m.datei, EFFEKT_RATE, l, r, m.spitze)) return false;
    }
    return true;
}

// ---- the crowd stream -------------------------------------------------------------

// Murmur of the stands, swelling and ebbing, with chants ("Elf-mark!" and three
// claps) every 25 seconds and a whistle now and then.
bool Gen_Poebel(const Gen_Kontext& k)
{
    const int rate = EFFEKT_RATE;
    const size_t n = Frames(rate, POEBEL_SEKUNDEN);
    Spur l(n), r(n);
    Rauschen gemein(101), zl(102), zr(103);
    Filter fl = Neuer_Filter(TIEFPASS, rate, 650, 0.7), fr = Neuer_Filter(TIEFPASS, rate, 650, 0.7);
    Filter bl = Neuer_Filter(BANDPASS, rate, 320, 0.8), br = Neuer_Filter(BANDPASS, rate, 320, 0.8);
    for (size_t i = 0; i < n; i++) {
        double t = static_cast<double>(i) / rate;
        double welle = 0.75 + 0.15 * std::sin(2 * PI * 0.05 * t) + 0.1 * std::sin(2 * PI * 0.13 * t + 1.0);
        float g = gemein.wert() * 0.4f;
        float a = g + zl.wert() * 0.6f, b = g + zr.wert() * 0.6f;
        l[i] = static_cast<float>((fl(a) + bl(a) * 0.8) * welle * 0.5);
        r[i] = static_cast<float>((fr(b) + br(b) * 0.8) * welle * 0.5);
    }

    // chants: six voices a little apart on two vowels, then claps on the beat
    Rauschen klatsch(104);
    for (double anfang = 8.0; anfang + 8.0 < POEBEL_SEKUNDEN; anfang += 25.0) {
        for (int ruf = 0; ruf < 4; ruf++) {
            double takt = anfang + ruf * 2.0;  // one call and three claps in two seconds
            for (int silbe = 0; silbe < 2; silbe++) {
                double start = takt + silbe * 0.3, dauer = 0.28;
                double hz_f1 = silbe == 0 ? 500 : 780, hz_f2 = silbe == 0 ? 1800 : 1150;
                Filter f1 = Neuer_Filter(BANDPASS, rate, hz_f1, 4), f2 = Neuer_Filter(BANDPASS, rate, hz_f2, 5);
                double phase[6] = {0.1, 0.5, 0.9, 0.3, 0.7, 0.2};
                size_t von = Frames(rate, start), bis = std::min(n, Frames(rate, start + dauer));
                for (size_t i = von; i < bis; i++) {
                    double t = static_cast<double>(i - von) / rate;
                    double v = 0;
                    for (int s = 0; s < 6; s++) {
                        phase[s] += (200.0 + (silbe ? -15 : 0)) * (1 + 0.012 * (s - 2.5)) / rate;
                        v += phase[s] - std::floor(phase[s]) - 0.5;
                    }
                    double huelle = std::min(1.0, std::min(t / 0.03, (dauer - t) / 0.05));
                    float x = static_cast<float>(v * huelle);
                    float stimme = f1(x) * 1.2f + f2(x) * 0.6f;
                    l[i] += stimme * 0.9f;
                    r[i] += stimme * 0.8f;
                }
            }
            for (int c = 0; c < 3; c++) {
                Filter band = Neuer_Filter(BANDPASS, rate, 1500, 1.0);
                size_t von = Frames(rate, takt + 0.9 + c * 0.33);
                for (size_t i = von; i < std::min(n, von + Frames(rate, 0.05)); i++) {
                    double t = static_cast<double>(i - von) / rate;
                    float x = band(klatsch.wert()) * static_cast<float>(std::exp(-t / 0.012)) * 0.8f;
                    l[i] += x;
                    r[i] += x;
                }
            }
        }
    }

    // whistles
    Rauschen wahl(105);
    for (double t0 = 3.0; t0 < POEBEL_SEKUNDEN - 1; t0 += 6.0 + wahl.eins() * 9.0) {
        double hz = 2400 + wahl.eins() * 700, dauer = 0.3 + wahl.eins() * 0.4;
        float links = wahl.eins();
        size_t von = Frames(rate, t0);
        double phase = 0;
        for (size_t i = von; i < std::min(n, von + Frames(rate, dauer)); i++) {
            double t = static_cast<double>(i - von) / rate;
            phase += 2 * PI * hz * (1 + 0.08 * t / dauer) / rate;
            float x = static_cast<float>(std::sin(phase) * std::min(1.0, std::min(t / 0.02, (dauer - t) / 0.05)) * 0.08);
            l[i] += x * links;
            r[i] += x * (1 - links);
        }
    }
    return Schreibe_Stereo(k, "sounds/poebel.wav", rate, l, r, 0.7f);
}

// ---- CD tracks --------------------------------------------------------------------

// Sine table for the many notes of the music: one turn is 2^32 of phase.
struct Sinus {
    static constexpr int BITS = 12;
    float t[1 << BITS];
    Sinus()
    {
        for (int i = 0; i < (1 << BITS); i++) t[i] = static_cast<float>(std::sin(2 * PI * i / (1 << BITS)));
    }
    float operator()(uint32_t phase) const { return t[phase >> (32 - BITS)]; }
    // at a time in seconds for a frequency
    float operator()(double hz, double t_s) const
    {
        double z = hz * t_s;
        return (*this)(static_cast<uint32_t>((z - std::floor(z)) * 4294967296.0));
    }
};

struct Stueck {
    const char* datei;
    int bpm;
    int grundton;             // MIDI number of the key's root
    int folge[4];             // scale degrees of the chords, one a bar
    uint32_t saat;
    int takte;
};

// One note into both tracks: harmonics with falling amplitude, an envelope of
// attack and decay, placed in the stereo field.
void Note(Spur& l, Spur& r, const Sinus& sin, double start, double dauer, double hz, float pegel, float pan,
          int harmonische, double anschlag, double abkling, double vibrato)
{
    size_t von = Frames(CD_RATE, start), bis = std::min(l.size(), Frames(CD_RATE, start + dauer + abkling * 3));
    float gl = pegel * (1 - pan), gr = pegel * pan;
    const double schritt = hz / CD_RATE * 4294967296.0;
    const double ausklang = std::exp(-1.0 / (abkling * CD_RATE));
    uint32_t phase = 0;
    double huelle = 0;
    for (size_t i = von; i < bis; i++) {
        double t = static_cast<double>(i - von) / CD_RATE;
        huelle = t < anschlag ? t / anschlag : t < dauer ? 1.0 : huelle * ausklang;
        double vib = vibrato != 0 ? vibrato * sin(5.5, t) : 0;
        phase += static_cast<uint32_t>(schritt * (1 + vib));
        float v = 0;
        for (int h = 1; h <= harmonische; h++) v += sin(phase * static_cast<uint32_t>(h)) / static_cast<float>(h);
        v *= static_cast<float>(huelle);
        l[i] += v * gl;
        r[i] += v * gr;
    }
}

bool Gen_Track(const Gen_Kontext& k, const Stueck& st, const Sinus& sin)
{
    static const int DUR[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int PENTA[5] = {0, 2, 4, 7, 9};
    const double schlag = 60.0 / st.bpm;
    const double takt = 4 * schlag;
    const double laenge = st.takte * takt + 2.0;
    const size_t n = Frames(CD_RATE, laenge);
    Spur l(n), r(n);
    Rauschen z(st.saat);
    auto stufe = [&](int grad, int oktave) {
        return st.grundton + DUR[grad % 7] + 12 * (grad / 7) + 12 * oktave;
    };

    // a melody of two four-bar phrases, played A A B A
    int phrase[2][32];
    for (int p = 0; p < 2; p++) {
        int stelle = 2;
        for (int i = 0; i < 32; i++) {
            stelle = std::clamp(stelle + static_cast<int>(z.zahl() % 5) - 2, 0, 9);
            phrase[p][i] = z.eins() < 0.22f ? -1 : stelle;
        }
    }

    for (int t = 0; t < st.takte; t++) {
        double anfang = t * takt;
        int grad = st.folge[t % 4];
        // chord pad, a little wide
        for (int ton = 0; ton < 3; ton++) {
            double hz = Midi_Hz(stufe(grad + 2 * ton, 0));
            Note(l, r, sin, anfang, takt * 0.95, hz, 0.05f, 0.35f, 4, 0.15, 0.3, 0.002);
            Note(l, r, sin, anfang, takt * 0.95, hz * 1.003, 0.05f, 0.65f, 4, 0.15, 0.3, 0.002);
        }
        // bass on every beat, the fifth on the last
        for (int b = 0; b < 4; b++) {
            int note = stufe(grad, -2) + (b == 3 ? 7 : 0);
            Note(l, r, sin, anfang + b * schlag, schlag * 0.4, Midi_Hz(note), 0.22f, 0.5f, 2, 0.005, 0.12, 0);
        }
        // melody in eighths
        const int* mel = phrase[(t / 4) % 4 == 2 ? 1 : 0];
        for (int e = 0; e < 8; e++) {
            int v = mel[(t % 4) * 8 + e];
            if (v < 0 || t < 2 || t >= st.takte - 1) continue;  // the tune joins after the intro
            int note = st.grundton + 12 + PENTA[v % 5] + 12 * (v / 5);
            Note(l, r, sin, anfang + e * schlag / 2, schlag * 0.35, Midi_Hz(note), 0.11f, 0.6f, 3, 0.01, 0.08, 0.004);
        }
        // drums: kick on 1 and 3, snare on 2 and 4, hi-hat on every eighth
        for (int e = 0; e < 8; e++) {
            size_t von = Frames(CD_RATE, anfang + e * schlag / 2);
            if (e % 4 == 0) {
                uint32_t phase = 0;
                for (size_t i = von; i < std::min(n, von + Frames(CD_RATE, 0.3)); i++) {
                    double s = static_cast<double>(i - von) / CD_RATE;
                    phase += static_cast<uint32_t>((45 + 90 * std::exp(-s / 0.025)) / CD_RATE * 4294967296.0);
                    float x = sin(phase) * static_cast<float>(std::exp(-s / 0.09)) * 0.45f;
                    l[i] += x;
                    r[i] += x;
                }
            }
            Filter hoch = Neuer_Filter(HOCHPASS, CD_RATE, 7000, 0.7);
            Filter band = Neuer_Filter(BANDPASS, CD_RATE, 1800, 0.8);
            bool snare = e % 4 == 2;
            double abkling = snare ? 0.09 : 0.025;
            for (size_t i = von; i < std::min(n, von + Frames(CD_RATE, abkling * 5)); i++) {
                double s = static_cast<double>(i - von) / CD_RATE;
                float x = z.wert();
                float v = snare ? band(x) * 0.5f + sin(180.0, s) * 0.1f : hoch(x) * 0.07f;
                v *= static_cast<float>(std::exp(-s / abkling));
                l[i] += v * (snare ? 1.0f : 0.7f);
                r[i] += v;
            }
        }
    }
    // fade in and out
    for (size_t i = 0; i < n; i++) {
        double t = static_cast<double>(i) / CD_RATE;
        double f = std::min({1.0, t / 0.5, (laenge - t) / 2.5});
        l[i] *= static_cast<float>(std::max(0.0, f));
        r[i] *= static_cast<float>(std::max(0.0, f));
    }
    return Schreibe_Stereo(k, st.datei, CD_RATE, l, r, 0.85f);
}

bool Gen_Cd(const Gen_Kontext& k)
{
    // track 2 at start-up, the others for the menus, the half time and the
    // sports programme
    const Stueck stuecke[] = {
        {"cdaudio/track02.wav", 112, 60, {0, 4, 5, 3}, 2002, 20},
        {"cdaudio/track03.wav", 128, 57, {5, 3, 0, 4}, 3003, 22},
        {"cdaudio/track04.wav", 96, 65, {0, 3, 1, 4}, 4004, 16},
    };
    Sinus sin;
    for (const Stueck& st : stuecke)
        if (!Gen_Track(k, st, sin)) return false;
    return true;
}

// ---- the spoken test sample ---------------------------------------------------------

// The 16-bit mono samples and rate of a canonical or chunked PCM WAV image;
// false when it is not one.
bool Wav_Lesen(const std::vector<uint8_t>& d, std::vector<int16_t>& pcm, int& rate)
{
    auto u16 = [&](size_t p) { return static_cast<uint32_t>(d[p] | d[p + 1] << 8); };
    auto u32 = [&](size_t p) { return u16(p) | u16(p + 2) << 16; };
    if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF") return false;
    uint32_t kanaele = 0, bits = 0;
    for (size_t p = 12; p + 8 <= d.size();) {
        const std::string id(d.begin() + static_cast<long>(p), d.begin() + static_cast<long>(p) + 4);
        // espeak-ng may leave the data size open: take what is there
        const size_t n = std::min<size_t>(u32(p + 4), d.size() - p - 8);
        if (id == "fmt " && n >= 16) {
            kanaele = u16(p + 10);
            rate = static_cast<int>(u32(p + 12));
            bits = u16(p + 22);
        } else if (id == "data") {
            if (kanaele == 0 || bits != 16 || rate <= 0) return false;
            for (size_t i = p + 8; i + 2 * kanaele <= p + 8 + n; i += 2 * kanaele)
                pcm.push_back(static_cast<int16_t>(u16(i)));
            return !pcm.empty();
        }
        p += 8 + n + (n & 1);
    }
    return false;
}

// "k63z01z1.wav", the speech sample the settings' sound page tests the
// commentary volume with: spoken by espeak-ng when the build machine has it,
// else half a second of silence, so that the page always finds its file.
bool Gen_Sprachprobe(const Gen_Kontext& k)
{
    std::vector<int16_t> pcm;
    int rate = EFFEKT_RATE;
    const std::string tmp = k.spiel + "/k63z01z1.tmp";
    // the path goes into a shell command: only plain paths are passed on
    const bool sauber = tmp.find_first_of("'\\\"$`") == std::string::npos;
    if (sauber && std::system("command -v espeak-ng >/dev/null 2>&1") == 0) {
        const std::string befehl = "espeak-ng -v de -s 150 -w '" + tmp + "' 'Und da ist der Ball im Tor!' >/dev/null 2>&1";
        if (std::system(befehl.c_str()) == 0) {
            std::ifstream f(tmp, std::ios::binary);
            const std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            if (!Wav_Lesen(d, pcm, rate)) pcm.clear();
        }
        std::remove(tmp.c_str());
    }
    if (pcm.empty()) {
        rate = EFFEKT_RATE;
        pcm.assign(static_cast<size_t>(rate / 2), 0);
    }
    return Gen_Schreibe(k, "komment/k63z01z1.wav", Wav_Schreiben(1, rate, 16, pcm));
}

// ---- the kit's driver files ----------------------------------------------------------

bool Gen_Treiber(const Gen_Kontext& k)
{
    // The card named here is what the movie player is told; the host's audio
    // device stands in for it.
    return Gen_Schreibe_Text(k, "drivers/dig.ini",
                             "; Digital sound driver\r\n"
                             "DEVICE_NAME   Creative Labs Sound Blaster 16\r\n"
                             "DRIVER_NAME   SB16.DIG\r\n"
                             "IO_ADDR       220\r\n"
                             "IRQ           5\r\n"
                             "DMA_8_BIT     1\r\n"
                             "DMA_16_BIT    5\r\n") &&
           Gen_Schreibe_Text(k, "drivers/mdi.ini",
                             "; Music driver\r\n"
                             "DEVICE_NAME   Creative Labs Sound Blaster 16 (OPL-3)\r\n"
                             "DRIVER_NAME   OPL3.MDI\r\n"
                             "IO_ADDR       388\r\n");
}

}  // namespace

ELF_GENERATOR("sound effects", 40, Gen_Effekte);
ELF_GENERATOR("crowd stream", 41, Gen_Poebel);
ELF_GENERATOR("cd audio", 42, Gen_Cd);
ELF_GENERATOR("sound drivers", 43, Gen_Treiber);
ELF_GENERATOR("speech test sample", 44, Gen_Sprachprobe);
