// A 3-D goal scene as a match shows it, played headless through the real play
// loop with the live display's panel around it and a pointer moving over the
// panel: the default stadium at full resolution, full detail, shadows on, in
// the largest view; a corner that ends in a goal (kick, goal roar and the
// after-end run included), the crowd's "poebel.wav" streamed in a loop beside
// it and refilled every frame, the sound kit mixing as the clock runs, the
// frame copied to the screen and presented. The in-memory host's virtual clock
// gives each frame the scenes' own 25th of a second, so nothing waits.
//
// The generated game directory has no sounds: the crowd file is made here,
// 60 s of 22.05 kHz 16-bit stereo noise, larger than the stream's buffer so
// that it is read in many pieces and wraps.
//
// Target: under 15 % of one core at the scenes' 25 frames a second (the
// "core_share_pct" counter: CPU time per frame x 25). "cpu_ms_per_frame" is
// the CPU time of one frame, "fps" the rate the share is taken at,
// "presents/frame" how many presents the frames made (the memory host converts
// the page like the window does but uploads nothing, so a window costs a
// little more). "reads/s" are the process's read calls per second of scene
// (the crowd stream, the panel's pictures and anything else the loop reads),
// "bytes/read" their mean size, both from /proc/self/io less the probe's own;
// the kernel counts no smallest size: "strace -e trace=read" on this bench
// shows each call's size.
//
// Torszene_Im_Fenster plays the same scene in a real window (DISPLAY needed:
// Xvfb is enough) on the virtual clock: there each poll pumps the window's
// events and each present uploads and scales the page. ELFMARK_SCALE=2 gives
// the window twice the size. Torszene_Im_Fenster_Echtzeit plays it there on
// the wall clock, as a match does: the frames' waits are slept, and its share
// of a core is the one to hold beside the game's own while a scene plays.
//
// Torszene_Bauen builds the recorded chances of tests/fixtures (a goal, a foul,
// the ball over the end line, a chance without an end, the ball over the touch
// line) into their tracks, as a match with 3-D scenes does for every chance it
// shows, without the 3-D set or sound: "us_per_scene" is the CPU time of one
// build, "frames/scene" the frames of a track.
//
// Praesentieren_Im_Fenster hands the window a scene's view (408 x 300 of the
// 640 x 480 frame) again and again, two frames in turn, and reports the CPU
// time of one present ("us_per_present"): the window's own share of a scene,
// at the scale ELFMARK_SCALE gives.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "match/stadion_aussehen_satz.h"
#include "media/sound.h"
#include "platform/dos/dos.h"
#include "platform/dos/keyboard.h"
#include "platform/host/host.h"
#include "platform/mouse/maustreiber.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/kit/kit.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_spiel.h"
#include "scene3d/szenen_tafel.h"
#include "scene3d/szenen_ton.h"
#include "scene3d/szenen_track.h"
#include "scene3d/torszene_3d.h"
#include "scene3d/vorschau_3d.h"
#include "setup/optionen_3d.h"
#include "support/grafik_test.h"
#include "support/maus_test.h"
#include "support/prozess_zeit.h"
#include "support/szenen_abdruck.h"
#include "support/verzeichnis.h"
#include "support/wav_bild.h"
#include "support/welt_3d_laden.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace fs = std::filesystem;

namespace {

constexpr double SZENEN_BILDRATE = 25.0;   // the play loop's frame on the virtual clock: 40 ms

// The read calls and bytes the process has made so far (0, 0 where the
// kernel does not tell).
struct Lese_Stand {
    double aufrufe = 0, bytes = 0;
};
Lese_Stand Lese_Zaehler()
{
    Lese_Stand l;
    std::ifstream io("/proc/self/io");
    std::string name;
    double wert = 0;
    while (io >> name >> wert) {
        if (name == "syscr:") l.aufrufe = wert;
        else if (name == "rchar:") l.bytes = wert;
    }
    return l;
}

// 60 s of crowd noise: 22.05 kHz, 16-bit stereo.
std::vector<uint8_t> Publikum_Wav()
{
    constexpr int RATE = 22050;
    std::vector<int16_t> werte(static_cast<size_t>(RATE) * 60 * 2);
    std::minstd_rand zufall(91);
    std::uniform_int_distribution<int> rauschen(-3000, 3000);
    for (int16_t& w : werte) w = static_cast<int16_t>(rauschen(zufall));
    return Wav_Bild({2, RATE, 16, "", 0}, werte);
}

// The game's folders of the built game linked into a fresh one, the sound
// driver's settings and the crowd file added; the host, the 640x480 16-bit
// screen, the mouse, the paths and the sound kit started.
bool Maschine_Starten(Temp_Verzeichnis& dir, Host_Backend host = HOST_MEMORY, bool echte_uhr = false)
{
    for (const char* ordner : {"grafik", "wappen", "manager", "spbilder", "font", "text", "daten"})
        fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / ordner, fs::path(dir.pfad()) / ordner);
    dir.schreibe("elfm.cfg", "3");
    dir.schreibe("fastgfx/.keep", "");
    dir.schreibe("tmp/.keep", "");
    dir.schreibe("sounds/.keep", "");
    dir.schreibe("drivers/dig.ini", "DEVICE_NAME Creative Labs Sound Blaster 16\nIO_ADDR 220\n");
    if (!Datei_Schreiben(dir.datei("sounds/poebel.wav"), Publikum_Wav())) return false;

    Alles_Zuruecksetzen();
    Maus_Reset_Zustand();
    if (host == HOST_WINDOW) {
        // the same machine in a real window, on the virtual clock or on the
        // wall clock as a match plays: each present uploads the page and every
        // poll pumps the window's events
        if (!Host_Open(HOST_WINDOW)) return false;
        Host_Set_Virtual_Clock(!echte_uhr);
        Vesa_Einbauen(Vesa_Standard_Karte());
        Screen_Reset();
        Blit_Reset();
        Start_Flags = Start_Schalter{};
        if (Init_Grafik() != 1 || Screen_Open(0x111) != 3) return false;
    } else {
        Grafik_Test_Modus(0x111);
    }
    Maus_Treiber_Neu();
    Dos_Tastatur_Neu();
    Eingabe_Reset();
    if (Init_Maus() != 1 || !Dos_Open(dir.pfad().c_str())) return false;
    Get_Dir(Start_Verzeichnis);
    if (Init_Pfade(-1) != 1) return false;
    Host_Set_Auto_Advance_Us(1000);
    Sound_Status.midi_off = 1;
    if (Init_Sound(1, 1, 1) != 1) return false;
    // nobody listens: the mixer runs, but keeps nothing
    Host_Audio_Capture(false);
    return true;
}

void Maschine_Anhalten()
{
    Host_Set_Auto_Advance_Us(0);
    Exit_Maus();
    Maus_Reset_Zustand();
    Grafik_Test_Ende();
    Alles_Zuruecksetzen();
}

void Torszene_Spielen(benchmark::State& state, Host_Backend host, bool echte_uhr = false)
{
    Temp_Verzeichnis dir;
    if (!Maschine_Starten(dir, host, echte_uhr)) {
        state.SkipWithError("the machine did not start (paths, mouse or sound driver)");
        Maschine_Anhalten();
        return;
    }
    Kit3D_Filesystem_Set({Welt_3D_Laden, Kit3D_Host_Save});
    // the clubs the panel shows the crests of
    Alloc_Weltdaten();
    for (int i = 0; i < OPTIONEN_3D_FLAGGEN; i++) Optionen_3D[i] = 0;
    Optionen_3D[0] = Optionen_3D[3] = Optionen_3D[6] = Optionen_3D[12] = 1;
    Init_3D(ELF_GAMEDIR);
    Bild* arbeit = Alloc_Bild(640, 480, 16);
    Bild* rasen = Alloc_Bild(640, 480, 16);
    Arbeits_Bild = arbeit;
    Global_Rasen_Bild = rasen;
    if (!Welt_3D.Gebaut || !Welt_3D.Szenen_Sound) {
        state.SkipWithError(Welt_3D.Gebaut ? "no scene sounds" : "the 3-D set did not load");
    } else {
        // the stadium as a match sets it for its scenes
        Stadion_Aussehen_Satz aussehen = Default_Stadion_Aussehen();
        Set_Stadion_Texturen(&aussehen);
        Add_Stadion_Teile();
        Load_Stadion_Texturen();
        double cpu = 0, bilder = 0, sekunden = 0, praesentiert = 0;
        // the reads the probe makes itself, taken off each scene's count
        const Lese_Stand probe0 = Lese_Zaehler(), probe1 = Lese_Zaehler();
        const Lese_Stand probe{probe1.aufrufe - probe0.aufrufe, probe1.bytes - probe0.bytes};
        Lese_Stand lesen;
        bool gestreamt = true;
        for (auto _ : state) {
            state.PauseTiming();
            // a corner that ends in a goal: the kick, the goal roar and the after-end run
            const bool gebaut = Make_Eckball_Szene(1, 0, 1, 12, -1, 0);
            state.ResumeTiming();
            if (!gebaut) {
                state.SkipWithError("the corner did not build");
                break;
            }
            // the panel of the live display, as a match draws it, and a
            // player's pointer wandering over it (hovering its buttons, the
            // cameras and the labels, clicking none) while the scene plays
            Draw_Szene_Tafel(1, 2, 0, 1, 57);
            for (int i = 0; i < 60; i++) {
                static constexpr int WEG[4][2] = {{190, 447}, {290, 447}, {420, 450}, {600, 440}};
                Host_Script_Event(Host_Time_Us() + 150000 * uint64_t(i), Maus_Bewegung(WEG[i % 4][0], WEG[i % 4][1]));
            }
            const Lese_Stand l0 = Lese_Zaehler();
            const uint64_t t0 = Host_Time_Us(), p0 = Host_Present_Count();
            const double c0 = Prozess_Cpu_Sekunden();
            Play_Szene_3D();
            cpu += Prozess_Cpu_Sekunden() - c0;
            sekunden += static_cast<double>(Host_Time_Us() - t0) * 1e-6;
            praesentiert += static_cast<double>(Host_Present_Count() - p0);
            const Lese_Stand l1 = Lese_Zaehler();
            lesen.aufrufe += l1.aufrufe - l0.aufrufe - probe.aufrufe;
            lesen.bytes += l1.bytes - l0.bytes - probe.bytes;
            bilder += Szene_3D_Bilder;
            gestreamt = gestreamt && Sample_Slot[STREAM_SLOT].handle == 0;
            state.PauseTiming();
            while (Host_Events_Pending()) Host_Advance_Us(150000);
            state.ResumeTiming();
        }
        if (bilder > 0) {
            const double pro_bild = cpu / bilder;
            state.counters["frames"] = bilder / static_cast<double>(state.iterations());
            state.counters["cpu_ms_per_frame"] = pro_bild * 1e3;
            state.counters["fps"] = SZENEN_BILDRATE;
            state.counters["core_share_pct"] = pro_bild * SZENEN_BILDRATE * 100.0;
            state.counters["presents/frame"] = praesentiert / bilder;
            state.counters["scene_s"] = sekunden / static_cast<double>(state.iterations());
            if (sekunden > 0) state.counters["reads/s"] = lesen.aufrufe / sekunden;
            if (lesen.aufrufe > 0) state.counters["bytes/read"] = lesen.bytes / lesen.aufrufe;
        }
        if (!gestreamt) state.SkipWithError("the crowd stream was left open");
        Remove_Stadion_Teile();
    }
    DeInit_3D();
    Szenen_Tafel_Freigeben();
    Arbeits_Bild = Free_Bild(arbeit);
    Global_Rasen_Bild = Free_Bild(rasen);
    Free_Weltdaten();
    Maschine_Anhalten();
}
void Torszene(benchmark::State& state) { Torszene_Spielen(state, HOST_MEMORY); }
BENCHMARK(Torszene)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same scene in a window (a display is needed: Xvfb is enough; skipped
// without one): what the panel's polls and the presents cost there.
void Torszene_Im_Fenster(benchmark::State& state)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb)");
        return;
    }
    Torszene_Spielen(state, HOST_WINDOW);
}
BENCHMARK(Torszene_Im_Fenster)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same scene in a window on the wall clock, as a match shows it: each
// frame waits for its 25th of a second asleep, the window's events come as
// the server sends them. Its "core_share_pct" is what the game's process
// pays while a scene plays (the scene's seconds are real: about 7 s an
// iteration).
void Torszene_Im_Fenster_Echtzeit(benchmark::State& state)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb)");
        return;
    }
    Torszene_Spielen(state, HOST_WINDOW, true);
}
BENCHMARK(Torszene_Im_Fenster_Echtzeit)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void Torszene_Bauen(benchmark::State& state)
{
    struct Aufnahme {
        std::vector<uint8_t> bytes;
        int32_t zufall;
    };
    std::vector<Aufnahme> aufnahmen;
    for (const auto& [datei, zufall] : {std::pair{"torszene-tor.bin", 86000}, std::pair{"torszene-foul.bin", 729879},
                                        std::pair{"torszene-toraus.bin", 3364375},
                                        std::pair{"torszene-ohne-ausgang.bin", 149783},
                                        std::pair{"torszene-seitenaus.bin", 1769239}}) {
        aufnahmen.push_back({Fixture_Lesen(datei), zufall});
        if (aufnahmen.back().bytes.empty()) {
            state.SkipWithError("a recorded chance is missing from tests/fixtures");
            return;
        }
    }
    Alles_Zuruecksetzen();
    // the comments are the play loop's: here each speaks a second
    Szenen_Kommentar_Laden = [](int, const char*, const char*) { return 75; };
    double cpu = 0, szenen = 0, frames = 0;
    for (auto _ : state) {
        const double c0 = Prozess_Cpu_Sekunden();
        for (const Aufnahme& a : aufnahmen) {
            Zufall_Spiel_Zustand = a.zufall;
            if (!Make_Torszene(a.bytes.data(), static_cast<int32_t>(a.bytes.size()))) {
                state.SkipWithError("a recorded chance did not build");
                break;
            }
            frames += Szenen_Zustand.Frame_Anzahl;
            szenen++;
        }
        cpu += Prozess_Cpu_Sekunden() - c0;
    }
    if (szenen > 0) {
        state.counters["us_per_scene"] = cpu / szenen * 1e6;
        state.counters["frames/scene"] = frames / szenen;
    }
    Szenen_Kommentar_Laden = Load_Kommentar;
    Alles_Zuruecksetzen();
}
BENCHMARK(Torszene_Bauen)->Unit(benchmark::kMicrosecond);
void Praesentieren_Im_Fenster(benchmark::State& state)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb)");
        return;
    }
    if (!Host_Open(HOST_WINDOW)) {
        state.SkipWithError("no window");
        return;
    }
    Host_Reset();
    Host_Set_Virtual_Clock(true);
    constexpr int BREITE = 640, HOEHE = 480, RUNDE = 500;
    std::vector<uint32_t> a(static_cast<size_t>(BREITE) * HOEHE), b(a.size());
    std::minstd_rand zufall(7);
    for (size_t i = 0; i < a.size(); i++) {
        a[i] = static_cast<uint32_t>(zufall()) & 0xFFFFFF;
        b[i] = ~a[i] & 0xFFFFFF;
    }
    Host_Present(a.data(), BREITE, HOEHE, BREITE);
    // the view where a scene in its largest size lies
    const Host_Band sicht{34, 300, 30, 408};
    double cpu = 0, anzahl = 0;
    for (auto _ : state) {
        const double c0 = Prozess_Cpu_Sekunden();
        for (int i = 0; i < RUNDE; i++) Host_Present_Baender(i % 2 ? a.data() : b.data(), BREITE, HOEHE, BREITE, &sicht, 1);
        cpu += Prozess_Cpu_Sekunden() - c0;
        anzahl += RUNDE;
    }
    state.counters["us_per_present"] = cpu / anzahl * 1e6;
    Host_Close();
    Host_Reset();
}
BENCHMARK(Praesentieren_Im_Fenster)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace
