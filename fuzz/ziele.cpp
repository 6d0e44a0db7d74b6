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
#include "gfx/blit.h"
#include "match/szene_aufnahme.h"
#include "match/spielzustand.h"
#include "match/torszenen.h"
#include "match/wiederholung.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/datenlader.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/satz_3d.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/stadion_teile.h"
#include "presentation/zeitung.h"
#include "screens/club/stadion_bild.h"
#include "screens/office/desktop.h"
#include "screens/office/menu_haupt.h"
#include "screens/office/highscore_seite.h"
#include "setup/editor_daten.h"
#include "setup/einstellungen_datei.h"
#include "setup/neues_spiel.h"
#include "setup/optionen.h"
#include "world/highscore.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/mouse/maustreiber.h"
#include "platform/video/vesa.h"
#include "gfx/pcx.h"
#include "media/movie.h"
#include "platform/host/host.h"
#include "platform/sound/kit.h"
#include "platform/sound/wav.h"
#include "platform/dos/dos.h"
#include "screens/office/kalender_seite.h"
#include "setup/spielstand.h"
#include "setup/spielstand_bloecke.h"
#include "setup/spielstand_transfer.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/fonts.h"
#include "system/packer.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "setup/startmenu.h"
#include "setup/vorraete.h"
#include "system/bytes.h"
#include "business/spielstaerke.h"
#include "match/schuetze.h"
#include "ui/ftasten.h"
#include "ui/requester.h"
#include "world/formation.h"
#include "ui/wappen.h"
#include "world/dataload.h"
#include "world/manager.h"
#include "world/news.h"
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
    if (kopie) {
        // the big folders the game only reads are linked, not copied: a copy
        // would cost every replay seconds
        static const char* const NUR_GELESEN[] = {"cdsound", "cdaudio", "komment", "sounds", "movie",
                                                  "wappen",  "3d",      "spbilder", "grafik"};
        for (const fs::directory_entry& e : fs::directory_iterator(ELF_GAMEDIR)) {
            const fs::path ziel = fs::path(dir) / e.path().filename();
            const std::string name = e.path().filename().string();
            if (std::any_of(std::begin(NUR_GELESEN), std::end(NUR_GELESEN), [&](const char* n) { return name == n; }))
                fs::create_directory_symlink(fs::absolute(e.path()), ziel);
            else
                fs::copy(e.path(), ziel, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    } else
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

// The files the inputs were written to (DOS paths, as the targets name them).
std::vector<std::string> eingabe_dateien;

// The bytes as a file of the empty game directory; its DOS path.
std::string Als_Datei(const char* name, int verzeichnis, const uint8_t* daten, size_t groesse)
{
    Umgebung();
    const std::string pfad = Make_Path(name, verzeichnis);
    Fuzz_Datei(pfad, daten, groesse);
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
    Fuzz_Datei("elfm.cfg", d, n);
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

// The runs of the match day a loaded save plays on: enough for the days'
// processing to read what the save brought, few enough that one input stays
// well under a second.
constexpr int SPIELEN_TAGE = 4;
int tage_gespielt = 0, halt_nach = 0;
int Nach_Tagen(int) { return ++tage_gespielt > halt_nach ? 1 : 0; }

// Empties the running game's slot folder: the goal-scene archives and news
// files an input's days write there would be read by the next input's days
// (its index numbered on from the last one's scenes), so that an input ran
// differently after another than alone.
void Slot_Leeren()
{
    char pfad[PFAD_LAENGE];
    std::string ordner = Get_Spielstand_Pfad(pfad, "");
    if (!ordner.empty() && ordner.back() == '\\') ordner.pop_back();
    std::string host;
    if (!Dos_Host_Pfad(ordner.c_str(), host)) std::abort();
    std::error_code fehler;
    std::vector<fs::directory_entry> eintraege;
    for (const fs::directory_entry& e : fs::directory_iterator(host, fehler)) eintraege.push_back(e);
    // through the DOS layer, which drops what it knew of the names
    for (const fs::directory_entry& e : eintraege) {
        const std::string dos = ordner + "\\" + e.path().filename().string();
        if (e.is_directory(fehler) ? Dos_Remove_Dir(dos.c_str()) != 0 : Dos_Remove(dos.c_str()) != 0) std::abort();
    }
}

// A save loaded into a running game as the load page does, then a few match
// days played on. The check sum is made to hold, so that the fuzzer's bytes
// reach the blocks; the running game is put back after every input, and
// every input starts from an empty slot folder.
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
    Slot_Leeren();
    std::vector<uint8_t> datei(d, d + n);
    std::vector<uint8_t> strom(datei.begin() + SPIELSTAND_STROM_ANFANG, datei.end() - 1);
    uint8_t k = datei[SPIELSTAND_STROM_ANFANG - 1], c = k;
    Spielstand_Entschluesseln(strom.data(), strom.size(), k, c);
    datei.back() = c;
    char pfad[PFAD_LAENGE];
    Fuzz_Datei(Get_Spielstand_Pfad(pfad, "game.ek"), datei.data(), datei.size());
    Spielstand_Reset();
    if (Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr) == 1) {
        tage_gespielt = 0;
        halt_nach = SPIELEN_TAGE;
        Go_Halt = Nach_Tagen;
        Go(1);
        Go_Halt = nullptr;
    }
    Spielstand_Uebernehmen(start);
}


// ---- 3-D data files ------------------------------------------------------------
// The kit reads every file through its file system: the input stands for the
// file "fuzz", every other name is the generated game directory's file.

const uint8_t* df_daten = nullptr;
size_t df_groesse = 0;

bool Df_Laden(const char* name, std::vector<uint8_t>& bytes)
{
    if (name && std::strcmp(name, "fuzz") == 0) {
        bytes.assign(df_daten, df_daten + df_groesse);
        return true;
    }
    return Kit3D_Host_Load(name, bytes);
}

// A damaged file's message; the load then delivers nothing and goes on.
void Df_Still(const char*) {}

constexpr int RENDER_BR = 64, RENDER_HO = 48;

// The kit with the generated set's materials and models registered (actor
// trees name them), a renderer and a world with a camera looking at the
// origin from 40 m.
struct Df_Welt {
    std::vector<std::unique_ptr<br_material>> materialien = std::vector<std::unique_ptr<br_material>>(200);
    std::vector<std::unique_ptr<br_model>> modelle = std::vector<std::unique_ptr<br_model>>(200);
    std::unique_ptr<br_actor> welt;
    br_actor* kamera = nullptr;
    std::unique_ptr<br_pixelmap> farbe, tiefe;

    Df_Welt()
    {
        Kit3D_Reset();
        Df_Reset();
        Kit3D_Filesystem_Set({Df_Laden, nullptr});
        Kit3D_Failure_Handler_Set(Df_Still);
        const std::string spiel = ELF_GAMEDIR;
        const int n_mat =
            Material_Load_Many((spiel + "/" + SATZ3D_MATERIALIEN).c_str(), materialien.data(), uint16_t(materialien.size()));
        for (int i = 0; i < n_mat; i++) Material_Add(materialien[size_t(i)].get());
        const int n_mod = Model_Load_Many((spiel + "/" + SATZ3D_MODELLE).c_str(), modelle.data(), uint16_t(modelle.size()));
        for (int i = 0; i < n_mod; i++) Model_Add(modelle[size_t(i)].get());
        if (!Renderer_Load(BR_PMT_RGB_555, BR_PMT_DEPTH_16)) std::abort();
        welt = Actor_Allocate(BR_ACTOR_NONE, "welt");
        kamera = Actor_Add_Child(welt.get(), Actor_Allocate(BR_ACTOR_CAMERA, "kamera"));
        kamera->t.type = BR_TRANSFORM_LOOK_UP;
        kamera->t.t = {{0, 10 * BR_ONE, 40 * BR_ONE}};
        kamera->t.look = {{0, -10 * BR_ONE, -40 * BR_ONE}};
        kamera->t.up = {{0, BR_ONE, 0}};
        kamera->camera->field_of_view = 5460;
        kamera->camera->hither_z = BR_ONE / 2;
        kamera->camera->yon_z = 500 * BR_ONE;
        kamera->camera->aspect = BR_ONE * RENDER_BR / RENDER_HO;
        farbe = Pixelmap_Allocate(BR_PMT_RGB_555, RENDER_BR, RENDER_HO);
        tiefe = Pixelmap_Allocate(BR_PMT_DEPTH_16, RENDER_BR, RENDER_HO);
    }
    // Renders the world with the actor put in for the picture; the actor
    // comes back to its owner.
    void Zeigen(std::unique_ptr<br_actor>& a)
    {
        if (!a) return;
        br_actor* drin = Actor_Add_Child(welt.get(), std::move(a));
        Pixelmap_Fill(farbe.get(), 0);
        Pixelmap_Fill(tiefe.get(), 0xFFFF);
        Scene_Render(welt.get(), kamera, farbe.get(), tiefe.get());
        a = Actor_Remove(drin);
    }
};

Df_Welt& Df_Bereit(const uint8_t* d, size_t n)
{
    static Df_Welt w;
    df_daten = d;
    df_groesse = n;
    Df_Reset();
    return w;
}

// A quad of two faces, 20 m wide, facing the camera, showing a material.
std::unique_ptr<br_actor> Flaeche(br_material* mat)
{
    static std::unique_ptr<br_model> quad = [] {
        auto m = Model_Allocate("fuzzquad");
        const br_scalar a = 10 * BR_ONE;
        m->vertices = {{{{-a, -a, 0}}, {{0, BR_ONE}}}, {{{a, -a, 0}}, {{BR_ONE, BR_ONE}}},
                       {{{a, a, 0}}, {{BR_ONE, 0}}}, {{{-a, a, 0}}, {{0, 0}}}};
        br_face f, g;
        f.vertices[0] = 0, f.vertices[1] = 1, f.vertices[2] = 2;
        g.vertices[0] = 0, g.vertices[1] = 2, g.vertices[2] = 3;
        m->faces = {f, g};
        return m;
    }();
    auto a = Actor_Allocate(BR_ACTOR_MODEL, "fuzzflaeche");
    a->model = quad.get();
    a->material = mat;
    return a;
}

// A picture shown as the texture and the shade table of a material, lit and
// unlit, as the scenes show stadium textures and player frames.
void Als_Textur_Zeigen(Df_Welt& w, br_pixelmap* pm)
{
    for (uint16_t flags : {uint16_t(0), uint16_t(BR_MATF_LIGHT | BR_MATF_SMOOTH)}) {
        auto mat = Material_Allocate("fuzztextur");
        mat->flags = flags;
        mat->colour_map = pm;
        mat->index_shade = pm;
        auto a = Flaeche(mat.get());
        w.Zeigen(a);
    }
}

void Ziel_Palette(const uint8_t* d, size_t n)
{
    Df_Bereit(d, n);
    std::unique_ptr<br_pixelmap> pm = Pixelmap_Load("fuzz");
    if (!pm) return;
    // the player palette is where the shirt colours are blended in
    std::swap(Welt_3D.Palette, pm);
    static std::unique_ptr<br_pixelmap> tabelle = Pixelmap_Allocate(BR_PMT_RGB_555, 256, 64);
    Make_Trikot_Shadetable(tabelle.get(), 0xFF0000, 0x00FF00, 0x0000FF);
    std::swap(Welt_3D.Palette, pm);
}

void Ziel_Textur(const uint8_t* d, size_t n)
{
    Df_Welt& w = Df_Bereit(d, n);
    std::unique_ptr<br_pixelmap> pm = Pixelmap_Load("fuzz");
    if (pm) Als_Textur_Zeigen(w, pm.get());
}

void Ziel_Animation(const uint8_t* d, size_t n)
{
    Df_Welt& w = Df_Bereit(d, n);
    std::vector<std::unique_ptr<br_pixelmap>> frames(SATZ3D_FRAMES);
    const int k = Pixelmap_Load_Many("fuzz", frames.data(), SATZ3D_FRAMES);
    for (int f = 0; f < k; f++)
        if (frames[size_t(f)]) Als_Textur_Zeigen(w, frames[size_t(f)].get());
}

void Ziel_Material(const uint8_t* d, size_t n)
{
    Df_Welt& w = Df_Bereit(d, n);
    std::vector<std::unique_ptr<br_material>> m(200);
    const int k = Material_Load_Many("fuzz", m.data(), uint16_t(m.size()));
    for (int i = 0; i < k; i++) {
        auto a = Flaeche(m[size_t(i)].get());
        w.Zeigen(a);
    }
}

void Ziel_Modell(const uint8_t* d, size_t n)
{
    Df_Welt& w = Df_Bereit(d, n);
    std::vector<std::unique_ptr<br_model>> m(200);
    const int k = Model_Load_Many("fuzz", m.data(), uint16_t(m.size()));
    for (int i = 0; i < k; i++) {
        if (!m[size_t(i)]) continue;
        auto a = Actor_Allocate(BR_ACTOR_MODEL, "fuzzmodell");
        a->model = m[size_t(i)].get();
        w.Zeigen(a);
    }
}

// Actor trees as the stadium's: the paths the set looks for, and the tree
// rendered from the fixed camera.
void Ziel_Akteur(const uint8_t* d, size_t n)
{
    Df_Welt& w = Df_Bereit(d, n);
    std::vector<std::unique_ptr<br_actor>> a(8);
    const int k = Actor_Load_Many("fuzz", a.data(), uint16_t(a.size()));
    for (int i = 0; i < k; i++) {
        if (!a[size_t(i)]) continue;
        for (const std::string& pfad : Satz3D_Akteure()) Actor_Find_By_Path(a[size_t(i)].get(), pfad.c_str());
        w.Zeigen(a[size_t(i)]);
    }
}

// ---- Files of the game directory ---------------------------------------------

// A settings file ".est" read as the settings tab reads it, the settings
// stored as leaving the tab stores them, and written back.
void Ziel_Einstellungen(const uint8_t* d, size_t n)
{
    const std::string pfad = Als_Datei("fuzz.est", DIR_SAVE, d, n);
    if (Einstellungen_Datei_Lesen(pfad.c_str()) == 1) {
        Store_Einstellungen();
        Einstellungen_Datei_Schreiben(Make_Path("zurueck.est", DIR_SAVE));
    }
}

// The high-score file of the running game: loaded, the managers entered and
// saved as the high-score page does, then every entry drawn.
void Ziel_Highscore(const uint8_t* d, size_t n)
{
    Spiel_Umgebung();
    if (Spiel_Kennung == 0) Spiel_Kennung = 1;
    Fuzz_Datei(Make_Path(("high." + std::to_string(Spiel_Kennung)).c_str(), DIR_DATEN), d, n);
    static Bild* bild = Alloc_Bild(640, 480, 16);
    Highscore_Anzahl = Make_Highscore_Seite();
    for (Highscore_Erster = 0; Highscore_Erster < HIGHSCORE_PLAETZE; Highscore_Erster += HIGHSCORE_SICHTBAR)
        Draw_Highscore_Zeilen(bild, 0);
    Highscore_Erster = 0;
    Free_Highscore_Liste();
}

// "stadion.img": the largest stadium, every facility and periphery item at
// its highest level, drawn in both views, so that every sprite is read.
void Ziel_Stadion(const uint8_t* d, size_t n)
{
    Als_Datei("stadion.img", DIR_GRAFIK, d, n);
    static Bild* bild = Alloc_Bild(640, 480, 16);
    int8_t zustand[STADION_ZUSTAND_BYTES];
    for (int i = 0; i < STADION_ZUSTAND_BYTES; i++) zustand[i] = 7;
    for (int b = 0; b < 8; b++) {
        zustand[SZ_RAENGE + b] = 3;
        zustand[SZ_DACH + b] = int8_t(b % 2 ? 3 : 0);
        zustand[SZ_SITZE + b] = int8_t(b % 3 == 0);
    }
    int8_t stufen[8];
    for (int i = 0; i < 8; i++) stufen[i] = int8_t(i % 4 + 1);
    Blit_Stadion_Image(bild, 0, 18, zustand);
    Blit_Stadion_Peripherie(bild, 0, 18, zustand, stufen);
    Free_Stadion_Sprites();
}

// A desktop design ".hpt": loaded in the running game, the desktop drawn,
// every widget's drag picture made and its place checked against the limits.
void Ziel_Design(const uint8_t* d, size_t n)
{
    Spiel_Umgebung();
    if (!Arbeits_Bild) Arbeits_Bild = Alloc_Bild(640, 480, 16);
    const std::string pfad = Make_Path("fuzz.hpt", DIR_TMP);
    Fuzz_Datei(pfad, d, n);
    Load_Design(pfad.c_str());
    Draw_Desktop();
    for (int i = 0; i < Desktop_Anzahl; i++) {
        Free_Bild(Make_Widget_Bild(i));
        const Widget_Satz w = Get_Widget(i);
        int x = w.x, y = w.y;
        Clamp_Widget_Platz(&x, &y, w.br, w.ho, 640, 480);
    }
    Desktop_Standard(Desktop_Widget);
}

// The data editor's copy of "W5D.MAN": read, every player's nationality
// taken, two clubs exchanged and back, and the file's bytes made anew.
void Ziel_Editor(const uint8_t* d, size_t n)
{
    Umgebung();
    static const bool da = Alloc_Editor_Daten() == 1;
    if (!da) std::abort();
    if (Load_Editor_Daten(std::vector<uint8_t>(d, d + n)) != Editor_Lesen::OK) return;
    volatile int summe = 0;
    for (int s = 0; s < SPIELER_ANZAHL; s++) summe = summe + Get_Editor_Nationalitaet(s);
    Swap_Editor_Eintraege(0, 167);
    Swap_Editor_Eintraege(0, 167);
    std::vector<uint8_t> bytes;
    Editor_Datei_Bytes(&bytes);
}

// ---- Goal-scene archives -------------------------------------------------------

// The archive "torsch" of the running game's slot, created; its DOS path.
std::string Archiv()
{
    char archiv[PFAD_LAENGE];
    Get_Spielstand_Pfad(archiv, "torsch");
    std::string host;
    if (!Dos_Host_Pfad(archiv, host)) std::abort();
    fs::create_directories(host);
    return archiv;
}

// An archive's index "list.dat": looked up with open and narrow filters and
// skips, a scorer's scenes deleted, a scene appended.
void Ziel_Torliste(const uint8_t* d, size_t n)
{
    Umgebung();
    static const std::string archiv = Archiv();
    Fuzz_Datei(archiv + "\\list.dat", d, n);
    Torszenen_Vergessen();
    Torszenen_Abfrage suche[3];
    suche[1].ueberspringen = 3;
    suche[2].heim = suche[2].gast = 5;
    Update_Torszenen_Liste(archiv.c_str(), TORSZENEN_SUCHEN, suche, 3);
    Torszenen_Abfrage loeschen;
    loeschen.schuetze = suche[0].nummer >= 0 ? suche[0].schuetze : 1;
    loeschen.ueberspringen = -2;
    Update_Torszenen_Liste(archiv.c_str(), TORSZENEN_LOESCHEN, &loeschen, 1);
    Torszenen_Abfrage neu;
    neu.schuetze = 7, neu.heim = 1, neu.gast = 2, neu.tag = 100;
    Update_Torszenen_Liste(archiv.c_str(), TORSZENEN_ANHAENGEN, &neu, 1);
    Torszenen_Abfrage alle;
    Update_Torszenen_Liste(archiv.c_str(), TORSZENEN_SUCHEN, &alle, 1);
}

// A scene file of the archive: loaded as the replay loads it and its 3-D
// scene built on the running game's 3-D set (built once).
void Ziel_Torszene(const uint8_t* d, size_t n)
{
    Spiel_Umgebung();
    static const std::string archiv = Archiv();
    static const bool drei_d = [] {
        Init_3D(Start_Verzeichnis);
        return Welt_3D.Gebaut != 0;
    }();
    Fuzz_Datei(archiv + "\\0", d, n);
    int32_t laenge = 0;
    uint8_t* szene = Load_Torszene(archiv.c_str(), 0, &laenge);
    if (!szene) return;
    Szenen_Aufnahme = Set_Szene_Aufnahme(szene, laenge);
    if (drei_d) {
        Baue_Wiederholung_3D(szene, laenge);
        Remove_Stadion_Teile();
    }
    Szenen_Aufnahme = Free_Szene_Aufnahme();
    Free_Torszene(szene);
}

// ---- Files the running game writes and reads back ----------------------------------

// The two fonts the newspaper and the calendar write with.
void Schriften()
{
    if (!Helv09) Helv09 = Load_Font(Make_Path("helv09.fnt", DIR_FONT), 0, 16);
    if (!Helv13) Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
}

// A news file "news<slot>.nws" of the running game's slot: the item printed
// on a newspaper page as the newspaper prints it (headline, sender, date, the
// picture its kind and number name, the body round it), then its text taken
// into a save's news block.
void Ziel_News(const uint8_t* d, size_t n)
{
    Spiel_Umgebung();
    Schriften();
    static Bild* seite = Alloc_Bild(640, 480, 16);
    char pfad[PFAD_LAENGE];
    Get_Spielstand_Pfad(pfad, "news7.nws");
    Fuzz_Datei(pfad, d, n);
    // slot 7 alone holds an item, sent to all, so that the save reads one file
    static News_Eintrag tabelle[NEWS_PLAETZE];
    std::memcpy(tabelle, News_Tabelle, sizeof tabelle);
    std::memset(News_Tabelle, 0, sizeof News_Tabelle);
    News_Tabelle[7].Empfaenger = NEWS_AN_ALLE | 1;
    News_Tabelle[7].Tag_Tief = 100;
    Drucke_News(seite, 7, 20, 40, 300, 460);
    Drucke_News(seite, 7, 20, 400, 120, 440);
    Byte_Schreiber w;
    News_Texte_Schreiben(w);
    std::memcpy(News_Tabelle, tabelle, sizeof tabelle);
}

// The drag limits "hmmask.dat": loaded as the main menu loads them, then every
// widget size dragged over a grid of places on the screen.
void Ziel_Hmmask(const uint8_t* d, size_t n)
{
    Umgebung();
    fs::create_directories(std::string(umgebung_dir) + "/daten");
    Fuzz_Datei(Make_Path("hmmask.dat", DIR_DATEN), d, n);
    Open_Hmmask();
    volatile int summe = 0;
    for (int w = 1; w <= 641; w += 80)
        for (int h = 1; h <= 481; h += 60)
            for (int y = -50; y < 530; y += 7)
                for (int x = -50; x < 700; x += 90) {
                    int nx = x, ny = y;
                    Clamp_Widget_Platz(&nx, &ny, w, h, 640, 480);
                    summe = summe + nx + ny;
                }
    Close_Hmmask();
}

// The crest cache "wappen.img" (plain or packed): every crest read from it in
// both depths, as the pages draw them, and drawn onto a page.
void Ziel_Wappen(const uint8_t* d, size_t n)
{
    Umgebung();
    fs::create_directories(std::string(umgebung_dir) + "/wappen");
    Fuzz_Datei(Make_Path("wappen.img", DIR_WAPPEN), d, n);
    // the image cache would hand the last input's crests back
    Mem_Liste_Reset();
    static Bild* seite[2] = {Alloc_Bild(640, 480, 15), Alloc_Bild(640, 480, 16)};
    for (int t = 0; t < 2; t++)
        for (int k = 0; k < WAPPEN_ANZAHL; k++) {
            Bild* b = Get_Wappen_Bild(k, 15 + t);
            if (b) Blit_Masked(b, 0, 0, WAPPEN_SEITE, WAPPEN_SEITE, seite[t], k % 11 * WAPPEN_SEITE, k / 11 * 40, 0);
            Free_Bild(b);
        }
    Mem_Liste_Reset();
}

// The calendar of the Termine pages with one of its temporary files given
// ("kalender.tmp", the picture of its texts, or "koord.tmp", its cells) and
// the other as the game writes it: the panel drawn, every day's cell asked.
const uint8_t KALENDER_MONATE[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void Kalender_Zeigen(const char* name, const uint8_t* d, size_t n)
{
    Spiel_Umgebung();
    Schriften();
    static Bild* arbeit = Alloc_Bild(640, 480, 16);
    static Bild* hintergrund = Alloc_Bild(640, 480, 16);
    static uint8_t arten[KALENDER_SAETZE];
    // both files as the game writes them, once
    static std::vector<uint8_t> kalender, koord;
    if (kalender.empty()) {
        for (int i = 0; i < KALENDER_SAETZE; i++) arten[i] = uint8_t(i % 6);
        Make_Kalender(KALENDER_MONATE, 2);
        std::string host;
        for (const auto& [datei, bytes] : {std::pair{"kalender.tmp", &kalender}, std::pair{"koord.tmp", &koord}}) {
            if (!Dos_Host_Pfad(Make_Path(datei, DIR_TMP), host)) std::abort();
            std::ifstream f(host, std::ios::binary);
            bytes->assign(std::istreambuf_iterator<char>(f), {});
            if (bytes->empty()) std::abort();
        }
    }
    const bool bild = std::strcmp(name, "kalender.tmp") == 0;
    const std::vector<uint8_t>& andere = bild ? koord : kalender;
    Fuzz_Datei(Make_Path(bild ? "koord.tmp" : "kalender.tmp", DIR_TMP), andere.data(), andere.size());
    Fuzz_Datei(Make_Path(name, DIR_TMP), d, n);
    Mem_Liste_Reset();
    Free_Kalender();
    Get_Tabelle_Kalender(arbeit, hintergrund, KALENDER_MONATE, 2, arten, "Termine", 2);
    volatile int summe = 0;
    for (int tag = -1; tag <= 366; tag++) {
        int x = 0, y = 0;
        if (Kalender_Zelle(tag, &x, &y)) summe = summe + x + y;
    }
    Free_Kalender();
    Mem_Liste_Reset();
}

// The formation file "W5.DAT" as the start reads it; whether it is refused or
// not, its places go into every manager's presets as a damaged table would
// hold them, and the team strength, the shooter's choice and the squad's
// places of the first league's clubs are asked on them.
void Ziel_Formation(const uint8_t* d, size_t n)
{
    Spiel_Umgebung();
    static int32_t vorher[FORMATION_MANAGER][FORMATION_ARTEN][FORMATION_PRESETS][2 * FORMATION_SPIELER];
    std::memcpy(vorher, Formation_Tabelle, sizeof vorher);
    Formation_Daten f{};
    Read_Formation_Datei(std::vector<uint8_t>(d, d + n), &f);
    for (auto& m : Formation_Tabelle) std::memcpy(m, f.pos, sizeof f.pos);
    volatile int summe = 0;
    for (int verein = 0; verein < 18; verein++) {
        summe = summe + Calc_Mannschaftsstaerke(verein, 0) + Find_Schuetze(verein, ROLLE_SCHUETZE, KEIN_SPIELER) +
                Find_Schuetze(verein, ROLLE_PASSGEBER, KEIN_SPIELER);
        for (int i = 0; i < FORMATION_SPIELER; i++) {
            int x = 0, y = 0;
            Get_Spieler_Position(-1, verein, i, &x, &y);
            summe = summe + 19 * x / 350 + 8 * y / 177;
        }
    }
    std::memcpy(Formation_Tabelle, vorher, sizeof vorher);
}

// A manager's F-key slot file "ftast0.dat" of the running game's slot: read
// as the main menu reads it, the bar drawn with its labels, and (when the
// mouse starts on the in-memory machine) the pointer moved over the bar.
void Ziel_FTasten(const uint8_t* d, size_t n)
{
    Spiel_Umgebung();
    static Bild* bild = Alloc_Bild(640, 480, 16);
    static const bool maus = [] {
        Schriften();
        if (!Helv11) Helv11 = Load_Font(Make_Path("helv11.fnt", DIR_FONT), 0, 16);
        if (!Global_Rasen_Bild) Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
        // a graphics card and a screen of the in-memory machine, then the mouse
        Host_Open(HOST_MEMORY);
        Vesa_Einbauen(Vesa_Standard_Karte());
        if (Init_Grafik() != 1 || Screen_Open(0x111) != 3) return false;
        Maus_Treiber_Neu();
        return Init_Maus() == 1;
    }();
    char pfad[PFAD_LAENGE];
    Get_Spielstand_Pfad(pfad, "ftast0.dat");
    Fuzz_Datei(pfad, d, n);
    FTaste slots[FTASTEN_ANZAHL];
    if (!Load_FTasten_Datei(0, slots)) return;
    Draw_FTasten(bild, slots);
    if (!maus) return;
    for (int y = 85; y <= 395; y += 6)
        for (int x = 530; x <= 640; x += 11) {
            Host_Event ev;
            ev.art = HOST_EV_MOUSE_MOVE;
            ev.x = x;
            ev.y = y;
            Host_Push_Event(ev);
            Host_Poll();
            Handle_FTasten(slots, -1, nullptr);
        }
}

void Ziel_Kalender(const uint8_t* d, size_t n) { Kalender_Zeigen("kalender.tmp", d, n); }
void Ziel_Koord(const uint8_t* d, size_t n) { Kalender_Zeigen("koord.tmp", d, n); }

}  // namespace

// fuzz/ziele.txt names them for the build and fuzz/laufen.sh; the test
// Fuzz_Ziele holds the two to the same targets
const Fuzz_Ziel FUZZ_ZIELE[] = {
    {"pcx", Ziel_Pcx},       {"all", Ziel_All},         {"packer", Ziel_Packer},
    {"texte", Ziel_Texte},   {"font", Ziel_Font},       {"pointer", Ziel_Pointer},
    {"welt", Ziel_Welt},     {"grafinfo", Ziel_Grafinfo}, {"spielstand", Ziel_Spielstand},
    {"spielen", Ziel_Spielen}, {"cfg", Ziel_Cfg},         {"wav", Ziel_Wav},
    {"mov", Ziel_Mov},       {"material", Ziel_Material}, {"modell", Ziel_Modell},
    {"akteur", Ziel_Akteur}, {"palette", Ziel_Palette},   {"animation", Ziel_Animation},
    {"textur", Ziel_Textur}, {"einstellungen", Ziel_Einstellungen}, {"torliste", Ziel_Torliste},
    {"torszene", Ziel_Torszene}, {"highscore", Ziel_Highscore}, {"stadion", Ziel_Stadion},
    {"design", Ziel_Design}, {"editor", Ziel_Editor},   {"news", Ziel_News},
    {"hmmask", Ziel_Hmmask}, {"wappen", Ziel_Wappen},   {"kalender", Ziel_Kalender},
    {"koord", Ziel_Koord},   {"formation", Ziel_Formation}, {"ftasten", Ziel_FTasten},
};
const int FUZZ_ZIELE_ANZAHL = int(sizeof FUZZ_ZIELE / sizeof FUZZ_ZIELE[0]);

const Fuzz_Ziel* Fuzz_Ziel_Suchen(const char* name)
{
    for (const Fuzz_Ziel& z : FUZZ_ZIELE)
        if (std::strcmp(z.name, name) == 0) return &z;
    return nullptr;
}

void Fuzz_Datei(const std::string& pfad, const uint8_t* daten, size_t groesse)
{
    std::string host;
    if (!Dos_Host_Pfad(pfad.c_str(), host)) std::abort();
    std::ofstream f(host, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(daten), std::streamsize(groesse));
    if (std::find(eingabe_dateien.begin(), eingabe_dateien.end(), pfad) == eingabe_dateien.end())
        eingabe_dateien.push_back(pfad);
}

void Fuzz_Eingabe(const Fuzz_Ziel& ziel, const uint8_t* daten, size_t groesse)
{
    // what a store kept of the last input's files (and the room of its
    // blocks) would decide this one's way: an empty text read into a store
    // that had held a longer one never met the empty copy
    Vorraete_Vergessen();
    // The image cache forgets the inputs' files alone. What it holds of the
    // game's own files is the same whatever input had it read, and each
    // entry is checked against its file's stand at every hit: emptying it
    // all made every input read and unpack the pages' pictures again, four
    // to seven times the work of the reader fuzzed.
    for (const std::string& pfad : eingabe_dateien) Mem_Liste_Vergessen(pfad.c_str());
    ziel.lauf(daten, groesse);
}

// ---- Seeds -----------------------------------------------------------------------

namespace {

// Copies the file of the DOS path to the folder; false when it is missing.
bool Kopieren(const std::string& dos, const fs::path& ziel)
{
    std::string host;
    std::error_code fehler;
    if (!Dos_Host_Pfad(dos.c_str(), host) || !fs::is_regular_file(host, fehler)) return false;
    fs::create_directories(ziel.parent_path());
    fs::copy_file(host, ziel, fs::copy_options::overwrite_existing, fehler);
    return !fehler;
}

// The game's save "game.ek" of the running game's slot, copied.
void Sichern(const fs::path& ziel)
{
    char pfad[PFAD_LAENGE];
    Get_Spielstand_Pfad(pfad, "game.ek");
    if (Write_Spielstand(pfad) != 1 || !Kopieren(pfad, ziel)) std::abort();
}

// Plays on for that many runs of the match day.
void Spielen(int tage, bool weiter)
{
    tage_gespielt = 0;
    halt_nach = tage;
    Go_Halt = Nach_Tagen;
    Go(weiter ? 1 : 0);
    Go_Halt = nullptr;
}

// The 3-D file of the game directory in the text form.
template <class T, class Laden, class Speichern>
void Als_Text(const char* quelle, const fs::path& ziel, Laden laden, Speichern speichern)
{
    std::vector<std::unique_ptr<T>> objekte(200);
    const int n = laden((std::string(ELF_GAMEDIR) + "/" + quelle).c_str(), objekte.data(), uint16_t(objekte.size()));
    std::vector<const T*> zeiger;
    for (int i = 0; i < n; i++) zeiger.push_back(objekte[size_t(i)].get());
    fs::create_directories(ziel.parent_path());
    if (n == 0 || speichern(ziel.c_str(), zeiger.data(), n, DF_FORM_TEXT) != n) std::abort();
}

}  // namespace

void Fuzz_Samen_Schreiben(const char* ordner)
{
    const fs::path aus(ordner);
    Spiel_Umgebung();

    // the 3-D reader's text form, which the generated set does not use
    Df_Bereit(nullptr, 0);
    Kit3D_Filesystem_Set({Kit3D_Host_Load, Kit3D_Host_Save});
    Als_Text<br_material>(SATZ3D_MATERIALIEN, aus / "material" / "matlib.txt", Material_Load_Many, Material_Save_Many);
    Als_Text<br_model>(SATZ3D_MODELLE, aus / "modell" / "elfm.txt", Model_Load_Many,
                       [](const char* n, const br_model* const* m, int k, int f) { return Model_Save_Many(n, m, k, f); });
    Als_Text<br_actor>(SATZ3D_AKTEURE, aus / "akteur" / "elfm.txt", Actor_Load_Many, Actor_Save_Many);
    Als_Text<br_pixelmap>(SATZ3D_PALETTE, aus / "palette" / "player.txt", Pixelmap_Load_Many, Pixelmap_Save_Many);
    Kit3D_Filesystem_Set({Df_Laden, nullptr});

    // saves of today's layout: the new game, a few days in, a month in
    Sichern(aus / "spielstand" / "tag-0.ek");
    Spielen(3, false);
    Sichern(aus / "spielstand" / "tag-3.ek");
    Spielen(30, true);
    Sichern(aus / "spielstand" / "tag-33.ek");

    // the goal scenes the days stored
    char archiv[PFAD_LAENGE];
    int szenen = 0;
    for (const char* name : {"torsch", "spschau"}) {
        Get_Spielstand_Pfad(archiv, name);
        Kopieren(std::string(archiv) + "\\list.dat", aus / "torliste" / (std::string(name) + ".dat"));
        for (int i = 0; i < 200 && szenen < 6; i += 37) {
            char datei[16];
            szenen += Kopieren(std::string(archiv) + "\\" + Get_Torszene_Name(datei, i),
                               aus / "torszene" / (std::string(name) + "-" + std::to_string(i)));
        }
    }

    // and a watched goal: the days above were played unwatched, and their
    // scenes hold a header alone
    Get_Spielstand_Pfad(archiv, "torsch");
    Start_Szene_Aufnahme();
    for (int f = 0; f < 12; f++) {
        int16_t spalten[23];
        uint8_t zeilen[23], zustand[SZENEN_FRAME_ZUSTAND] = {};
        for (int i = 0; i < 23; i++) {
            spalten[i] = int16_t(4 + (i * 7 + f) % 36);
            zeilen[i] = uint8_t(2 + (i * 5 + f) % 20);
        }
        zustand[0] = uint8_t(f % 4);
        Add_Szene_Frame(spalten, zeilen, zustand);
    }
    End_Szene_Aufnahme(1);
    Spielzustand.Standard = 0;
    const int beobachtet = Save_Torszene(archiv, 0, 1, Kader_Tabelle[0] & 0xFFF, Kader_Tabelle[1] & 0xFFF, 1, 0, 20,
                                         Kader_Tabelle[24] & 0xFFF, nullptr);
    char datei[16];
    if (beobachtet < 1 ||
        !Kopieren(std::string(archiv) + "\\" + Get_Torszene_Name(datei, beobachtet - 1), aus / "torszene" / "beobachtet"))
        std::abort();
    Szenen_Aufnahme_Reset();

    // the news files the days wrote
    for (int slot = 0, kopiert = 0; slot < NEWS_LISTE && kopiert < 6; slot++) {
        char datei[24];
        std::snprintf(datei, sizeof datei, "news%d.nws", slot);
        Get_Spielstand_Pfad(archiv, datei);
        kopiert += Kopieren(archiv, aus / "news" / datei);
    }
    // the calendar's temporary files
    Schriften();
    Make_Kalender(KALENDER_MONATE, 2);
    if (!Kopieren(Make_Path("kalender.tmp", DIR_TMP), aus / "kalender" / "kalender.tmp") ||
        !Kopieren(Make_Path("koord.tmp", DIR_TMP), aus / "koord" / "koord.tmp"))
        std::abort();

    // the high-score file with the manager entered, a settings file, a design
    if (Spiel_Kennung == 0) Spiel_Kennung = 1;
    Show_Highscore(0);
    Kopieren(Make_Path(("high." + std::to_string(Spiel_Kennung)).c_str(), DIR_DATEN), aus / "highscore" / "high.1");
    if (Einstellungen_Datei_Schreiben(Make_Path("einstell.est", DIR_SAVE)) != 1 ||
        !Kopieren(Make_Path("einstell.est", DIR_SAVE), aus / "einstellungen" / "einstell.est"))
        std::abort();
    Desktop_Standard(Desktop_Widget);
    Save_Design(Make_Path("design.hpt", DIR_TMP));
    if (!Kopieren(Make_Path("design.hpt", DIR_TMP), aus / "design" / "design.hpt")) std::abort();

    // an F-key slot file with two slots filled
    FTaste slots[FTASTEN_ANZAHL];
    FTasten_Reset();
    std::memcpy(slots, FTasten, sizeof slots);
    std::strcpy(slots[2].Text, "Tabelle");
    slots[2].Belegt = 1;
    slots[2].Ziel = 57;
    std::strcpy(slots[9].Text, "Hauptmen\x81");
    slots[9].Belegt = 1;
    slots[9].Ziel = 90;
    Get_Spielstand_Pfad(archiv, "ftast0.dat");
    if (Save_FTasten_Datei(0, slots) != 1 || !Kopieren(archiv, aus / "ftasten" / "ftast0.dat")) std::abort();
}
