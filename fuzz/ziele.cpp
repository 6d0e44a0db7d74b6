#include "fuzz/ziele.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/pcx.h"
#include "media/movie.h"
#include "platform/host/host.h"
#include "platform/sound/kit.h"
#include "platform/sound/wav.h"
#include "platform/dos/dos.h"
#include "setup/spielstand.h"
#include "setup/spielstand_bloecke.h"
#include "setup/spielstand_transfer.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/packer.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/start.h"
#include "setup/startmenu.h"
#include "system/bytes.h"
#include "ui/requester.h"
#include "world/dataload.h"
#include "world/manager.h"
#include "world/neues_spiel.h"
#include "world/saison.h"
#include "world/texte.h"
#include "world/zufall.h"
#include "world/welt_datei.h"
#include "world/weltdaten.h"

namespace fs = std::filesystem;

namespace {

char umgebung_dir[] = "/tmp/elf_fuzz_XXXXXX";

void Umgebung_Entfernen()
{
    std::error_code fehler;
    fs::remove_all(umgebung_dir, fehler);
}

// A temporary game directory opened as C:\ELFM with the running game's save
// slot: a copy of the generated one, or (kopie false) an empty one at
// install level 3. Once per process; removed at its end.
void Ordner_Oeffnen(bool kopie)
{
    const char* dir = mkdtemp(umgebung_dir);
    if (!dir) std::abort();
    std::atexit(Umgebung_Entfernen);
    if (kopie)
        fs::copy(ELF_GAMEDIR, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    else
        std::ofstream(std::string(dir) + "/elfm.cfg") << "3";
    fs::create_directories(std::string(dir) + "/save/spiel20");
    fs::create_directories(std::string(dir) + "/grafik");
    if (!Dos_Open(dir)) std::abort();
    Get_Dir(Start_Verzeichnis);
    if (Init_Pfade(-1) != 1) std::abort();
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
}

// The empty directory and a world to load saves into.
void Umgebung()
{
    static bool offen = false;
    if (offen) return;
    offen = true;
    Ordner_Oeffnen(false);
    if (!Alloc_Weltdaten()) std::abort();
}

// The bytes as a file of the game directory; its DOS path.
std::string Als_Datei(const char* name, int verzeichnis, const uint8_t* daten, size_t groesse)
{
    Umgebung();
    const std::string pfad = Make_Path(name, verzeichnis);
    std::string host;
    if (!Dos_Host_Pfad(pfad.c_str(), host)) std::abort();
    std::ofstream f(host, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(daten), std::streamsize(groesse));
    return pfad;
}

void Ziel_Pcx(const uint8_t* d, size_t n)
{
    const std::string pfad = Als_Datei("fuzz.pcx", DIR_GRAFIK, d, n);
    char fehler[64];
    Free_Bild(Load_PCX(pfad.c_str(), fehler));
}

void Ziel_All(const uint8_t* d, size_t n)
{
    const std::string pfad = Als_Datei("fuzz.all", DIR_GRAFIK, d, n);
    uint8_t palette[768];
    // every depth, packed pictures unpacked and kept packed; the picture is
    // the caller's, and the image cache, which would hand a copy of the first
    // one back, is emptied after each
    for (int tiefe : {8, 15, 16})
        for (int entpacken : {0, 1}) {
            Free_Bild(Load_All(pfad.c_str(), palette, tiefe, entpacken));
            Mem_Liste_Reset();
        }
}

void Ziel_Packer(const uint8_t* d, size_t n)
{
    int32_t ungepackt = 0;
    Mem_Free(Block_Entpacken(d, int32_t(std::min<size_t>(n, INT32_MAX)), &ungepackt));
}

void Ziel_Texte(const uint8_t* d, size_t n)
{
    Parse_Texte(d, n);
    Reset_Texte();
}

void Ziel_Font(const uint8_t* d, size_t n)
{
    Font_Datei f;
    Font_Datei_Lesen(d, n, f);
}

void Ziel_Pointer(const uint8_t* d, size_t n)
{
    Pointer_Datei p;
    Pointer_Datei_Lesen(d, n, p);
}

void Ziel_Welt(const uint8_t* d, size_t n)
{
    static Welt_Datei w;
    Read_Welt_Datei(std::vector<uint8_t>(d, d + n), &w);
}

void Ziel_Grafinfo(const uint8_t* d, size_t n)
{
    FILE* f = fmemopen(const_cast<uint8_t*>(d), n, "rb");
    if (!f) return;
    Grafinfo info{};
    Read_Grafinfo(f, info);
    std::fclose(f);
}

// The settings file "elfm.cfg" as the start-up reads it, and the path table
// built from a level it accepts.
void Ziel_Cfg(const uint8_t* d, size_t n)
{
    Umgebung();
    std::string host;
    if (!Dos_Host_Pfad("elfm.cfg", host)) std::abort();
    std::ofstream(host, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(d), std::streamsize(n));
    uint8_t ziffer = 0;
    if (Konfig_Lesen(&ziffer) >= 0) Init_Pfade(-1);
}

// The sound kit on the in-memory machine with its driver file in place.
HDIGDRIVER Kit_Bereit()
{
    Umgebung();
    std::string host;
    fs::create_directories(std::string(umgebung_dir) + "/drivers");
    if (!Dos_Host_Pfad("drivers\\dig.ini", host)) std::abort();
    std::ofstream(host) << "x\n";
    Host_Open(HOST_MEMORY);
    AIL_startup();
    HDIGDRIVER drv = 0;
    if (AIL_install_DIG_INI(&drv, "drivers\\dig.ini") != 0) std::abort();
    return drv;
}

// A WAV image: read, every sample byte it points at touched, then played as
// the game plays a sound file for a fifth of a second of mixing.
void Ziel_Wav(const uint8_t* d, size_t n)
{
    static HDIGDRIVER drv = Kit_Bereit();
    Wav_Daten w;
    if (Wav_Lesen(d, n, &w)) {
        volatile uint8_t summe = 0;
        for (size_t i = 0; i < w.laenge; i++) summe = uint8_t(summe + w.pcm[i]);
    }
    HSAMPLE s = AIL_allocate_file_sample(drv, d, uint32_t(std::min<size_t>(n, UINT32_MAX)), -1);
    if (s) {
        AIL_start_sample(s);
        Host_Advance_Us(200000);
        AIL_release_sample_handle(s);
    }
    Host_Audio_Clear_Captured();
}

// A ".mov" film: every whole frame decoded as the player decodes it; a file
// shorter than one frame is read as the player reads a frame cut short, with
// zeros behind it.
void Ziel_Mov(const uint8_t* d, size_t n)
{
    static std::vector<uint8_t> frame(MOVIE_FRAME_BYTES), codes(MOVIE_ZELLEN), bilder(MOVIE_BILDER_BYTES);
    const size_t ganz = n / MOVIE_FRAME_BYTES;
    for (size_t i = 0; i < std::max<size_t>(ganz, 1); i++) {
        const size_t ab = i * MOVIE_FRAME_BYTES, da = std::min<size_t>(n - ab, MOVIE_FRAME_BYTES);
        std::memcpy(frame.data(), d + ab, da);
        std::memset(frame.data() + da, 0, MOVIE_FRAME_BYTES - da);
        Movie_Decode_Frame(frame.data(), codes.data(), bilder.data());
    }
}

// A whole save file: its stream unscrambled with its key byte and installed
// as a load would (the check sum is left out, so that the fuzzer reaches the
// blocks and the value checks behind it).
void Ziel_Spielstand(const uint8_t* d, size_t n)
{
    Umgebung();
    if (n < size_t(SPIELSTAND_STROM_ANFANG) + 1) return;
    std::vector<uint8_t> strom(d + SPIELSTAND_STROM_ANFANG, d + n - 1);
    uint8_t k = d[SPIELSTAND_STROM_ANFANG - 1], c = k;
    Spielstand_Entschluesseln(strom.data(), strom.size(), k, c);
    Spielstand_Uebernehmen(strom);
}

// A new game of one manager set up on a copy of the generated game directory.
void Spiel_Umgebung()
{
    static bool offen = false;
    if (offen) return;
    offen = true;
    Ordner_Oeffnen(true);
    Init_Zufall(1);
    DataLoad();
    static uint8_t vorgabe[STARTMENU_GROESSE] = {};
    vorgabe[SM_VEREINSMODUS] = 1;
    vorgabe[SM_STUFE] = 4;
    vorgabe[SM_SCHWIERIGKEIT] = 3;
    vorgabe[SM_SAISONS] = 7;  // endless
    for (int m = 0; m < 4; m++) vorgabe[SM_VEREINE + m] = 255;
    StartMenu_Vorgabe = vorgabe;
    // no one answers the set-up's questions: the first choice each time
    Requester_Antworten({});
    if (DataInit() != 0) std::abort();
    StartMenu_Vorgabe = nullptr;
}

int tage_gespielt = 0;
int Nach_Zwoelf_Tagen(int) { return ++tage_gespielt > 12 ? 1 : 0; }

// A save loaded into a running game as the load page does, then twelve match
// days played on. The check sum is made to hold, so that the fuzzer's bytes
// reach the blocks; the running game is put back after every input.
void Ziel_Spielen(const uint8_t* d, size_t n)
{
    static std::vector<uint8_t> start;
    if (start.empty()) {
        Spiel_Umgebung();
        Byte_Schreiber w;
        Spielstand_Daten_Schreiben(w);
        start = w.data();
    }
    if (n < size_t(SPIELSTAND_STROM_ANFANG) + 1) return;
    std::vector<uint8_t> datei(d, d + n);
    std::vector<uint8_t> strom(datei.begin() + SPIELSTAND_STROM_ANFANG, datei.end() - 1);
    uint8_t k = datei[SPIELSTAND_STROM_ANFANG - 1], c = k;
    Spielstand_Entschluesseln(strom.data(), strom.size(), k, c);
    datei.back() = c;
    char pfad[PFAD_LAENGE];
    std::string host;
    if (!Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), host)) std::abort();
    std::ofstream(host, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(datei.data()),
                                                                  std::streamsize(datei.size()));
    Spielstand_Reset();
    if (Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr) == 1) {
        tage_gespielt = 0;
        Go_Halt = Nach_Zwoelf_Tagen;
        Go(1);
        Go_Halt = nullptr;
    }
    Spielstand_Uebernehmen(start);
}

}  // namespace

const Fuzz_Ziel FUZZ_ZIELE[] = {
    {"pcx", Ziel_Pcx},       {"all", Ziel_All},         {"packer", Ziel_Packer},
    {"texte", Ziel_Texte},   {"font", Ziel_Font},       {"pointer", Ziel_Pointer},
    {"welt", Ziel_Welt},     {"grafinfo", Ziel_Grafinfo}, {"spielstand", Ziel_Spielstand},
    {"spielen", Ziel_Spielen}, {"cfg", Ziel_Cfg},         {"wav", Ziel_Wav},
    {"mov", Ziel_Mov},
};
const int FUZZ_ZIELE_ANZAHL = int(sizeof FUZZ_ZIELE / sizeof FUZZ_ZIELE[0]);

const Fuzz_Ziel* Fuzz_Ziel_Suchen(const char* name)
{
    for (const Fuzz_Ziel& z : FUZZ_ZIELE)
        if (std::strcmp(z.name, name) == 0) return &z;
    return nullptr;
}
