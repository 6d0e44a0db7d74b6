// The recorded speech, spoken by espeak-ng (German voice) at build time:
//   - the cup draw's phrases of data/sprache/saetze.txt;
//   - the name of every club that is announced ("cdsound/v%03d.wav" by speech
//     number, which are the office's crest chants as well);
//   - the phrases of the live commentary and of the press interviews, from
//     the phrase lists the build makes of their texts ("K..." in "komment",
//     "F..." and "A..." in "cdsound");
//   - the players' names by speech number for the commentary ("C"), the
//     questions ("S") and the answers ("AS"), all in "cdsound", read from
//     the world file of the game directory;
//   - the numbers: the commentary's distances ("komment/za%02d.wav", five
//     metres a step) and the questions' numbers ("cdsound/f24z2z%02d.wav").
// Every sample it may write is listed in "sprache.lst" of the game directory
// (file and text, tab-separated), also when espeak-ng is missing; then no
// sample is written and the game plays no speech. A sample whose text has
// not changed since the last run is not spoken again. The voice comes from
// the espeak-ng library when it can be loaded (one process, a few
// milliseconds a phrase), else from the espeak-ng program, four at a time.
//
//   gen_sprache <data directory> <game directory> <generated directory>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/cp437.h"
#include "tools/wav_schreiber.h"
#include "world/welt_datei.h"
#include "world/weltdaten.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int AUSGABE_RATE = 11025;  // speech needs no more
constexpr int ZAHLEN = 100;          // the names keep two digits of a number

struct Satz {
    std::string datei;  // below the game directory, lower case
    std::string text;   // UTF-8
};

std::string Klein(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Trimmen(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r");
    const size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// A plain file name: no way out of its folder.
bool Name_Sauber(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

bool Phrasen(const fs::path& datei, std::vector<Satz>& saetze)
{
    std::ifstream f(datei);
    if (!f) return false;
    std::string zeile;
    while (std::getline(f, zeile)) {
        zeile = Trimmen(zeile);
        if (zeile.empty() || zeile[0] == '#') continue;
        const size_t a = zeile.find('|'), b = zeile.find('|', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string name = Klein(zeile.substr(0, a)), ordner = zeile.substr(a + 1, b - a - 1);
        if (!Name_Sauber(name)) continue;
        if (ordner != "komment" && ordner != "cdsound") continue;
        saetze.push_back({ordner + "/" + name, zeile.substr(b + 1)});
    }
    return true;
}

// A phrase list of the translators: sample, three numbers and the text,
// separated by tabs; ';' starts a comment line.
bool Phrasenliste(const fs::path& datei, const std::string& ordner, std::vector<Satz>& saetze)
{
    std::ifstream f(datei);
    if (!f) return false;
    std::string zeile;
    while (std::getline(f, zeile)) {
        if (zeile.empty() || zeile[0] == ';') continue;
        const size_t a = zeile.find('\t'), b = zeile.rfind('\t');
        if (a == std::string::npos || b == a) continue;
        const std::string name = Klein(zeile.substr(0, a)), text = Trimmen(zeile.substr(b + 1));
        if (!Name_Sauber(name) || text.empty()) continue;
        saetze.push_back({ordner + "/" + name, text});
    }
    return true;
}

// The clubs below the national teams in club-number order: the first field
// of each data line. Club c has the speech number c + 1.
bool Vereine(const fs::path& datei, std::vector<Satz>& saetze)
{
    std::ifstream f(datei);
    if (!f) return false;
    std::string zeile;
    int c = 0;
    while (std::getline(f, zeile) && c < 357) {
        zeile = Trimmen(zeile);
        if (zeile.empty() || zeile[0] == '#') continue;
        char name[32];
        std::snprintf(name, sizeof name, "cdsound/v%03d.wav", c + 1);
        saetze.push_back({name, zeile.substr(0, zeile.find('|'))});
        c++;
    }
    return true;
}

// A speech number as the scripts write it: four digits, three when the first
// is 0.
std::string Nummer(int n)
{
    char z[8];
    std::snprintf(z, sizeof z, "%04d", n % 10000);
    return z[0] == '0' ? std::string(z + 1) : std::string(z);
}

// The players' names of the world file by speech number: "C", "S" and "AS"
// with the same words. False when the file cannot be read.
bool Spieler(const fs::path& datei, std::vector<Satz>& saetze)
{
    std::ifstream f(datei, std::ios::binary);
    if (!f) return false;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    static Welt_Datei w;
    int bloecke = 0;
    if (Read_Welt_Datei(bytes, &w, &bloecke) != Welt_Status::OK) return false;
    std::vector<uint16_t> nummer(SPIELER_ANZAHL);
    for (int p = 0; p < SPIELER_ANZAHL; p++)
        nummer[p] = bloecke > WB_SPRACHE_SPIELER ? w.sprache_spieler[p] : static_cast<uint16_t>(p + 1);
    std::map<std::string, bool> gesehen;
    for (int p = 0; p < SPIELER_ANZAHL && p < SPIELERNAMEN_ANZAHL; p++) {
        const std::string name = Trimmen(Cp437_To_Utf8(Get_Datei_Name(w, POOL_SPIELER, w.spielername_offset[p])));
        const std::string n = Klein(Nummer(nummer[p]));
        if (name.empty() || gesehen[n]) continue;
        gesehen[n] = true;
        for (const char* vorn : {"c", "s", "as"}) saetze.push_back({std::string("cdsound/") + vorn + n + ".wav", name});
    }
    return true;
}

void Zahlen(std::vector<Satz>& saetze)
{
    for (int n = 0; n < ZAHLEN; n++) {
        char name[40];
        std::snprintf(name, sizeof name, "komment/za%02d.wav", n);
        saetze.push_back({name, std::to_string(5 * n)});
        std::snprintf(name, sizeof name, "cdsound/f24z2z%02d.wav", n);
        saetze.push_back({name, std::to_string(n)});
    }
}

// ---- the voice -------------------------------------------------------------

// The espeak-ng library, loaded when it is there (its calls as it documents
// them; synchronous output hands the samples to the callback).
class Bibliothek {
public:
    Bibliothek()
    {
        h_ = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!h_) return;
        auto init = reinterpret_cast<int (*)(int, int, const char*, int)>(dlsym(h_, "espeak_Initialize"));
        auto rueckruf = reinterpret_cast<void (*)(int (*)(short*, int, void*))>(dlsym(h_, "espeak_SetSynthCallback"));
        auto stimme = reinterpret_cast<int (*)(const char*)>(dlsym(h_, "espeak_SetVoiceByName"));
        auto parameter = reinterpret_cast<int (*)(int, int, int)>(dlsym(h_, "espeak_SetParameter"));
        synth_ = reinterpret_cast<decltype(synth_)>(dlsym(h_, "espeak_Synth"));
        sync_ = reinterpret_cast<int (*)()>(dlsym(h_, "espeak_Synchronize"));
        if (!init || !rueckruf || !stimme || !parameter || !synth_ || !sync_) return;
        constexpr int SYNCHRON = 2, TEMPO = 1;
        rate_ = init(SYNCHRON, 0, nullptr, 0);
        if (rate_ <= 0 || stimme("de") != 0) return;
        rueckruf(&Sammeln);
        parameter(TEMPO, 150, 0);
        da_ = true;
    }
    bool da() const { return da_; }
    // The text spoken at 16 bits, mono, at the library's rate; false on an error.
    bool sprechen(const std::string& text, std::vector<int16_t>& pcm, int& rate)
    {
        constexpr int ZEICHEN = 1, UTF8 = 1;
        puffer().clear();
        if (synth_(text.c_str(), text.size() + 1, 0, ZEICHEN, 0, UTF8, nullptr, nullptr) != 0) return false;
        sync_();
        pcm = puffer();
        rate = rate_;
        return !pcm.empty();
    }

private:
    static std::vector<int16_t>& puffer()
    {
        static std::vector<int16_t> p;
        return p;
    }
    static int Sammeln(short* werte, int n, void*)
    {
        if (werte && n > 0) puffer().insert(puffer().end(), werte, werte + n);
        return 0;
    }
    void* h_ = nullptr;
    int (*synth_)(const void*, size_t, unsigned, int, unsigned, unsigned, unsigned*, void*) = nullptr;
    int (*sync_)() = nullptr;
    int rate_ = 0;
    bool da_ = false;
};

// Halves the rate (each pair averaged) and drops the silence at the end.
std::vector<int16_t> Verkleinern(const std::vector<int16_t>& pcm, int rate, int& neu)
{
    std::vector<int16_t> aus;
    if (rate >= 2 * AUSGABE_RATE) {
        for (size_t i = 0; i + 1 < pcm.size(); i += 2) aus.push_back(static_cast<int16_t>((pcm[i] + pcm[i + 1]) / 2));
        neu = rate / 2;
    } else {
        aus = pcm;
        neu = rate;
    }
    size_t ende = aus.size();
    while (ende > 0 && std::abs(aus[ende - 1]) < 64) ende--;
    aus.resize(std::min(aus.size(), ende + static_cast<size_t>(neu / 20)));
    if (aus.empty()) aus.assign(static_cast<size_t>(neu / 10), 0);
    return aus;
}

bool Programm_Da()
{
    const char* pfad = std::getenv("PATH");
    if (!pfad) return false;
    std::string p = pfad;
    size_t a = 0;
    while (a <= p.size()) {
        size_t b = p.find(':', a);
        if (b == std::string::npos) b = p.size();
        if (b > a && access((p.substr(a, b - a) + "/espeak-ng").c_str(), X_OK) == 0) return true;
        a = b + 1;
    }
    return false;
}

pid_t Starten(const fs::path& ziel, const std::string& text)
{
    std::string z = ziel.string();
    std::vector<std::string> args = {"espeak-ng", "-v", "de", "-s", "150", "-w", z, "--", text};
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Speaks through the program, four at a time; the number that failed.
int Mit_Programm(const fs::path& spiel, const std::vector<const Satz*>& auftrag)
{
    std::vector<pid_t> laufend;
    int fehlgeschlagen = 0;
    auto warten = [&] {
        int status = 0;
        const pid_t p = wait(&status);
        if (p > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) fehlgeschlagen++;
        std::erase(laufend, p);
    };
    for (const Satz* s : auftrag) {
        while (laufend.size() >= 4) warten();
        const pid_t p = Starten(spiel / s->datei, s->text);
        if (p < 0)
            fehlgeschlagen++;
        else
            laufend.push_back(p);
    }
    while (!laufend.empty()) warten();
    return fehlgeschlagen;
}

// Speaks through the library; a text said twice is spoken once and linked.
int Mit_Bibliothek(Bibliothek& b, const fs::path& spiel, const std::vector<const Satz*>& auftrag)
{
    std::map<std::string, fs::path> fertig;  // text -> the first file of it
    int fehlgeschlagen = 0;
    for (const Satz* s : auftrag) {
        const fs::path ziel = spiel / s->datei;
        std::error_code fehler;
        fs::remove(ziel, fehler);
        if (auto f = fertig.find(s->text); f != fertig.end()) {
            fs::create_hard_link(f->second, ziel, fehler);
            if (!fehler) continue;
            fehler.clear();
            fs::copy_file(f->second, ziel, fehler);
            if (!fehler) continue;
        }
        std::vector<int16_t> pcm;
        int rate = 0, neu = 0;
        if (!b.sprechen(s->text, pcm, rate)) {
            fehlgeschlagen++;
            continue;
        }
        const std::vector<int16_t> klein = Verkleinern(pcm, rate, neu);
        const std::vector<uint8_t> bytes = Wav_Schreiben(1, neu, 16, klein);
        std::ofstream f(ziel, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            fehlgeschlagen++;
            continue;
        }
        fertig[s->text] = ziel;
    }
    return fehlgeschlagen;
}

std::map<std::string, std::string> Alte_Liste(const fs::path& datei)
{
    std::map<std::string, std::string> alt;
    std::ifstream f(datei);
    std::string zeile;
    while (std::getline(f, zeile)) {
        const size_t t = zeile.find('\t');
        if (t != std::string::npos) alt[zeile.substr(0, t)] = zeile.substr(t + 1);
    }
    return alt;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: gen_sprache <data directory> <game directory> <generated directory>\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path daten = argv[1], spiel = argv[2], erzeugt = argv[3];
    std::vector<Satz> saetze;
    if (!Phrasen(daten / "sprache" / "saetze.txt", saetze) || !Vereine(daten / "welt" / "vereine.txt", saetze) ||
        !Phrasenliste(erzeugt / "kommentar_phrasen.txt", "komment", saetze) ||
        !Phrasenliste(erzeugt / "interview_phrasen.txt", "cdsound", saetze)) {
        std::fprintf(stderr, "gen_sprache: a phrase list or the club list cannot be read\n");
        return 1;
    }
    if (!Spieler(spiel / "daten" / "w5d.man", saetze)) {
        std::fprintf(stderr, "gen_sprache: the world file of the game directory cannot be read\n");
        return 1;
    }
    Zahlen(saetze);
    // one text a file: the first one listed wins
    std::vector<Satz> liste;
    std::map<std::string, bool> doppelt;
    for (Satz& s : saetze)
        if (!doppelt[s.datei]) {
            doppelt[s.datei] = true;
            liste.push_back(std::move(s));
        }

    const fs::path verzeichnis = spiel / "sprache.lst";
    const std::map<std::string, std::string> alt = Alte_Liste(verzeichnis);
    std::error_code fehler;
    fs::create_directories(spiel / "komment", fehler);
    fs::create_directories(spiel / "cdsound", fehler);
    std::vector<const Satz*> auftrag;
    for (const Satz& s : liste) {
        const auto a = alt.find(s.datei);
        if (a == alt.end() || a->second != s.text || !fs::exists(spiel / s.datei, fehler)) auftrag.push_back(&s);
    }

    Bibliothek bibliothek;
    int fehlgeschlagen = 0;
    if (!auftrag.empty() && bibliothek.da()) {
        fehlgeschlagen = Mit_Bibliothek(bibliothek, spiel, auftrag);
    } else if (!auftrag.empty() && Programm_Da()) {
        fehlgeschlagen = Mit_Programm(spiel, auftrag);
    } else if (!auftrag.empty()) {
        std::printf("gen_sprache: espeak-ng is not installed, the game gets no speech\n");
        auftrag.clear();
    }

    // the list of every sample; one that is missing is tried again next time
    std::ostringstream aus;
    for (const Satz& s : liste) aus << s.datei << "\t" << s.text << "\n";
    std::ofstream(verzeichnis, std::ios::binary) << aus.str();

    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("gen_sprache: %zu samples listed, %zu spoken in %.1f s", liste.size(), auftrag.size(), sekunden);
    if (fehlgeschlagen) std::printf(", %d could not be spoken", fehlgeschlagen);
    std::printf("\n");
    return 0;
}
