/*
 * Builds and tears down the 3-D set for the match scenes: render buffers, materials, stadium
 * actors, players, ball, sounds and camera, with the shared state held in Welt_3D. Init_3D reads
 * the option flags, loads materials before the stadium, checks that the needed parts are there,
 * then makes the moving pieces; a failure on the way ends in DeInit_3D and a lock on further
 * builds. DeInit_3D runs the other way and does nothing unless Gebaut is set. Window size and
 * resolution can be changed separately, and either change makes the buffers anew.
 */
#include "scene3d/aufbau_3d.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/screen.h"
#include "media/sound.h"
#include "scene3d/datenlader.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/uhr_3d.h"
#include "setup/optionen_3d.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "ui/requester.h"

Welt_3D_Satz Welt_3D;
// Nonzero makes Init_3D return at once. A failed build sets it, and Welt_3D_Reset clears it.
int32_t Szenen_3D_Gesperrt = 0;

// Width, height, x, y, indexed by Welt_3D.Fenster. Entries 1 to 5 share one horizontal centre: 30
// + 408/2 and 94 + 280/2 both give 234.
const Fenster_3D Fenster_Groessen[6] = {
    {640, 398, 0, 0}, {408, 292, 30, 34}, {376, 282, 46, 46}, {344, 258, 62, 58}, {312, 234, 78, 70}, {280, 210, 94, 82},
};

namespace {

// Messages of the kit's failure path while the set is built.
std::string bau_fehler;
// Counts the failures of one build. Init_3D zeroes it before loading and tests it twice, so a
// failure after the first test still counts.
int bau_fehler_anzahl = 0;
void Bau_Fehler(const char* m)
{
    // The first message is kept, since later ones may just follow from it; a null message still
    // counts as a failure.
    if (bau_fehler_anzahl++ == 0) bau_fehler = m ? m : "";
}

// Puts up to three parts into a path; arguments the format does not use are ignored. Paths over
// 511 characters are cut, and a formatting error gives an empty path.
std::string Pfad(const char* fmt, const char* a = "", const char* b = "", const char* c = "")
{
    char p[512];
    if (std::snprintf(p, sizeof p, fmt, a, b, c) < 0) p[0] = 0;
    return p;
}

// Points a Bild at the pixels of a pixelmap without owning them. The view holds until that
// pixelmap is freed, so it must be set again after each allocation; a null pixelmap leaves an
// empty map with just the depth filled in.
void Bild_Sicht(Bild& bild, Bild_Map& map, br_pixelmap* pm)
{
    map = Bild_Map{};
    if (pm) {
        map.Zeilen_Bytes = pm->row_bytes;
        map.Ho = pm->height;
        map.Br = pm->width;
        map.Pixel = pm->pixels.data();
    }
    map.Tiefe = 15;
    bild.Map = &map;
}

// The order is the index into Welt_3D.Samples and Sample_Handles.
const char* const SAMPLE_DATEIEN[SZENEN_SAMPLES] = {"BALL.WAV", "DANEBEN.WAV", "TORPH2.WAV"};

}  // namespace

// Picks the panorama file by resolution and by full or smaller window: resolution 1 with window 0
// gives BG320240.15, with windows 1 to 5 BG204152.15.
const char* Hintergrund_Datei(int aufloesung, int fenster)
{
    const bool gross = fenster == 0;
    switch (aufloesung) {
    case 1: return gross ? "BG320240.15" : "BG204152.15";
    case 2: return gross ? "BG320120.15" : "BG204076.15";
    default: return gross ? "BG640240.15" : "BG408152.15";
    }
}

// An option outside 0 to 5 keeps the present window, but the buffers are still made anew.
void Set_3D_Fenster(int option)
{
    if (option >= 0 && option <= 5) {
        const Fenster_3D& f = Fenster_Groessen[option];
        Welt_3D.Fenster = option;
        Welt_3D.Fenster_Breite = f.breite;
        Welt_3D.Fenster_Hoehe = f.hoehe;
        Welt_3D.Fenster_X = f.x;
        Welt_3D.Fenster_Y = f.y;
    }
    Set_3D_Aufloesung(Welt_3D.Aufloesung);
}

void Set_3D_Aufloesung(int aufloesung)
{
    Welt_3D_Satz& w = Welt_3D;
    w.Aufloesung = aufloesung;
    // Resolution 1 halves the width, 2 halves the height as well: window 1 (408 x 292) renders at
    // 204 x 292 or 204 x 146.
    w.Render_Breite = aufloesung >= 1 ? w.Fenster_Breite / 2 : w.Fenster_Breite;
    w.Render_Hoehe = aufloesung >= 2 ? w.Fenster_Hoehe / 2 : w.Fenster_Hoehe;
    Alloc_Render_Puffer(w.Render_Breite, w.Render_Hoehe);
    // The old views pointed into buffers just freed, so both are set again here. Without shadows
    // the second one comes out empty.
    Bild_Sicht(w.Farb_Bild, w.Farb_Map, w.Farbe.get());
    Bild_Sicht(w.Schatten_Bild, w.Schatten_Map, w.Schatten_Farbe.get());
}

void Free_Render_Puffer()
{
    Welt_3D.Farbe.reset();
    Welt_3D.Schatten_Farbe.reset();
    Welt_3D.Tiefe.reset();
}

bool Alloc_Render_Puffer(int breite, int hoehe)
{
    // The old buffers go even when the new size is refused, so after a false return no earlier
    // picture is left to draw into.
    Free_Render_Puffer();
    if (breite <= 0 || hoehe <= 0 || breite > 0xFFFF || hoehe > 0xFFFF) return false;
    const auto b = static_cast<uint16_t>(breite), h = static_cast<uint16_t>(hoehe);
    if (Welt_3D.Schatten) Welt_3D.Schatten_Farbe = Pixelmap_Allocate(BR_PMT_RGB_555, b, h);
    Welt_3D.Farbe = Pixelmap_Allocate(BR_PMT_RGB_555, b, h);
    Welt_3D.Tiefe = Pixelmap_Allocate(BR_PMT_DEPTH_16, b, h);
    // The shadow buffer does not enter into the result.
    return Welt_3D.Farbe && Welt_3D.Tiefe;
}

void Load_Materialien()
{
    Welt_3D_Satz& w = Welt_3D;
    if (!Renderer_Load(BR_PMT_RGB_555, BR_PMT_DEPTH_16)) BrFatal("Failed to load renderer");
    Ticker_Rahmen_Neu = 1;
    w.Palette = Pixelmap_Load(Pfad("%s\\3d\\player\\player.pal", w.Wurzel).c_str());
    std::vector<std::unique_ptr<br_material>> mats(MATERIALIEN_3D);
    const int n = Material_Load_Many(Pfad("%s\\3d\\matlib.C8", w.Wurzel).c_str(), mats.data(), MATERIALIEN_3D);
    bool spieler = false;
    for (int i = 0; i < n; i++) {
        // The first material named SPIELER keeps its lighting; the others, a second one of that
        // name included, are drawn unlit.
        br_material* m = mats[static_cast<size_t>(i)].get();
        if (!spieler && m->identifier == "SPIELER") {
            spieler = true;
            m->ka = 0xA666;
        } else {
            m->flags &= static_cast<uint16_t>(~BR_MATF_LIGHT);
        }
        // These take the keeper-A kit table, which is only made later.
        if (m->colour_map) m->index_shade = nullptr;
        w.Materialien.push_back(std::move(mats[static_cast<size_t>(i)]));
    }
    // Registered before Load_Stadion runs, so that the stadium's models can find their materials
    // by name.
    for (auto& m : w.Materialien) Material_Add(m.get());
    w.Ticker = Pixelmap_Allocate(BR_PMT_RGB_555, 408, 14);
}

void Free_Materialien()
{
    Welt_3D_Satz& w = Welt_3D;
    for (auto& m : w.Materialien) {
        // Out of the registry while the object still lives, as the registry holds plain pointers.
        Material_Remove(m.get());
        if (m->colour_map) {
            Map_Remove(m->colour_map);
            // A texture buffer that several materials shared is freed once.
            br_pixelmap* bild = m->colour_map;
            for (auto& n : w.Materialien)
                if (n->colour_map == bild) n->colour_map = nullptr;
            // The texture is owned by Kit.bilder, so erasing its entry there frees it; one not
            // found in the list is left alone.
            auto& liste = w.Kit.bilder;
            auto it = std::find_if(liste.begin(), liste.end(), [bild](const auto& p) { return p.get() == bild; });
            if (it != liste.end()) liste.erase(it);
        }
        m->index_shade = nullptr;
    }
    w.Materialien.clear();
    Free_Render_Puffer();
    w.Panorama.reset();
    w.Ticker.reset();
    w.Palette.reset();
    Renderer_Unload();
    w.Farb_Map = Bild_Map{};
    w.Schatten_Map = Bild_Map{};
    Stadion_3D_Freigeben();
}

void Load_Hintergrund(const char* name)
{
    if (!Welt_3D.Hintergrund || !name) return;
    // The old panorama is dropped first, so a failed load leaves none.
    Welt_3D.Panorama.reset();
    Welt_3D.Panorama = Pixelmap_Load(Pfad("%s\\3D\\BACKGRND\\%s", Welt_3D.Wurzel, name).c_str());
}

void Enable_Licht()
{
    br_actor* licht = Actor_Find_By_Path(Welt_3D.Welt.get(), "Light01");
    if (!licht || !licht->light) return;
    licht->light->type = BR_LIGHT_DIRECT;
    licht->light->attenuation_c = BR_ONE / 2;
    Light_Enable(licht);
    Welt_3D.Licht = licht;
}

void Load_Stadion(const char* name)
{
    Welt_3D_Satz& w = Welt_3D;
    // The root must exist first, because the stadium tree, the light and the camera dummy are hung
    // below it.
    w.Welt = Actor_Allocate(BR_ACTOR_NONE, "Welt");
    if (w.Schatten) w.Schatten_Welt = Actor_Allocate(BR_ACTOR_NONE, "Schatten");
    std::vector<std::unique_ptr<br_model>> mods(MODELLE_3D);
    const int n = Model_Load_Many(Pfad("%s\\3d\\%s\\%s.MOD", w.Wurzel, name, name).c_str(), mods.data(), MODELLE_3D);
    for (int i = 0; i < n; i++) w.Modelle.push_back(std::move(mods[static_cast<size_t>(i)]));
    std::vector<br_model*> zeiger;
    for (auto& m : w.Modelle) zeiger.push_back(m.get());
    // Models are registered before the actor file is read, since its actors refer to them by name.
    // An early return leaves Stadion null, which Init_3D treats as a failed build.
    if (n == 0 || Model_Add_Many(zeiger.data(), n) != n) return;
    std::unique_ptr<br_actor> baum;
    if (Actor_Load_Many(Pfad("%s\\3d\\%s\\%s.ACT", w.Wurzel, name, name).c_str(), &baum, 1) < 1 || !baum) return;
    w.Stadion = Actor_Add_Child(w.Welt.get(), std::move(baum));
    if (br_actor* licht = Actor_Find_By_Path(w.Stadion, "Light01")) {
        // Moved from the stadium to directly below the root, where Enable_Licht looks for
        // "Light01".
        Actor_Add_Child(w.Welt.get(), Actor_Remove(licht));
        Enable_Licht();
    }
    // Moved up likewise, so the path "CamDum_01/Camera01" resolves from the root.
    if (br_actor* dummy = Actor_Find_By_Path(w.Stadion, "CamDum_01")) Actor_Add_Child(w.Welt.get(), Actor_Remove(dummy));
    w.Kamera_Dummy = Actor_Find_By_Path(w.Welt.get(), "CamDum_01");
    w.Kamera = Actor_Find_By_Path(w.Welt.get(), "CamDum_01/Camera01");
    if (!w.Hintergrund) {
        // The lowest detail level draws no lawn tiles; they stay allocated.
        for (int i = 1; i <= 18; i++) {
            char n2[16];
            std::snprintf(n2, sizeof n2, "rasen%02d", i);
            if (br_actor* a = Actor_Find_By_Path(w.Stadion, n2)) w.Kit.akteure.push_back(Actor_Remove(a));
        }
    }
}

void Free_Stadion()
{
    Welt_3D_Satz& w = Welt_3D;
    for (auto& m : w.Modelle) Model_Remove(m.get());
    // The light is switched off while its actor still exists; the root then takes the whole tree
    // with it, and the models go after the actors that point at them.
    if (w.Licht) Light_Disable(w.Licht);
    w.Welt.reset();
    w.Modelle.clear();
    w.Stadion = w.Licht = w.Kamera_Dummy = w.Kamera = nullptr;
}

// Frees what the kit lists and the shadow root still hold and returns the number of objects
// released.
int Free_3D_Memory_All()
{
    Kit_Speicher_Satz& k = Welt_3D.Kit;
    int n = 0;
    // Actors first: they point at models and materials.
    if (Welt_3D.Schatten_Welt) {
        Welt_3D.Schatten_Welt.reset();
        n++;
    }
    while (!k.akteure.empty()) k.akteure.pop_back(), n++;
    while (!k.modelle.empty()) k.modelle.pop_back(), n++;
    while (!k.materialien.empty()) k.materialien.pop_back(), n++;
    while (!k.bilder.empty()) k.bilder.pop_back(), n++;
    return n;
}

void Init_3D(const char* wurzel)
{
    Welt_3D_Satz& w = Welt_3D;
    if (Szenen_3D_Gesperrt || w.Gebaut) return;
    std::snprintf(w.Wurzel, sizeof w.Wurzel, "%s", wurzel ? wurzel : "");
    std::snprintf(w.Name, sizeof w.Name, "ELFM");
    // One of the three settings being set, the preview, or digital sound being off is enough to
    // silence the scenes.
    w.Szenen_Sound = !(Sound_Einstellungen[13] || Sound_Einstellungen[14] || Sound_Einstellungen[15]) && !w.Vorschau &&
                     !Sound_Status.digital_off;
    // Flags are read upwards, so a later one wins within its group: with 3 and 5 both set, the
    // background is off. Flags 8 to 11 choose windows 1 to 4, flag 12 the full window; a group
    // with no flag set keeps its old value.
    for (int i = 0; i < OPTIONEN_3D_FLAGGEN; i++) {
        if (!Optionen_3D[i]) continue;
        if (i <= 2) w.Aufloesung = i;
        else if (i == 3) w.Hintergrund = 1, w.Hires = 1;
        else if (i == 4) w.Hintergrund = 1, w.Hires = 0;
        else if (i == 5) w.Hintergrund = 0, w.Hires = 0;
        else if (i == 6) w.Schatten = 1;
        else if (i == 7) w.Schatten = 0;
        else w.Fenster = i == 12 ? 0 : i - 7;
    }
    // The preview never uses the full window.
    if (w.Vorschau && w.Fenster == 0) w.Fenster = 1;

    bau_fehler.clear();
    bau_fehler_anzahl = 0;
    const br_failure_cbfn alter_handler = Kit3D_Failure_Handler_Set(Bau_Fehler);
    Map_Find_Failed_Hook(Find_Textur_Hook);
    Table_Find_Failed_Hook(Find_Shadetable_Hook);
    Load_Materialien();
    const char* hintergrund = Hintergrund_Datei(w.Aufloesung, w.Fenster);
    if (w.Hintergrund) Load_Hintergrund(hintergrund);
    Load_Stadion(w.Name);

    // Holds the first missing part, for the log; the tests run from the palette to the camera.
    const char* fehlt = nullptr;
    if (!w.Palette) fehlt = "player.pal";
    else if (!Material_Find("SPIELER")) fehlt = "SPIELER";
    else if (!w.Stadion) fehlt = "ELFM.ACT";
    else if (!Actor_Find_By_Path(w.Welt.get(), "Light01")) fehlt = "Light01";
    else if (!w.Kamera_Dummy || !w.Kamera || !w.Kamera->camera) fehlt = "CamDum_01/Camera01";
    if (!fehlt && !bau_fehler_anzahl) {
        w.Gebaut = 1;
        Set_3D_Fenster(w.Fenster);
        Enable_Licht();
        for (int i = 0; i < SPIELER_3D; i++) Make_Spieler(i);
        Make_Ball();
        Load_Spieler_Animation();
        if (w.Schatten)
            for (int i = 0; i < SPIELER_3D; i++) Make_Spieler_Schatten(i);
        if (w.Szenen_Sound)
            for (int i = 0; i < SZENEN_SAMPLES; i++) w.Samples[i] = Preload_Sample(Make_Path(SAMPLE_DATEIEN[i], DIR_SOUNDS));
        Start_Timer_3D();
        Init_Stadion_Teile();
        // A first build chooses camera 1; later ones just set up the camera again.
        if (w.Erster_Aufbau) {
            w.Erster_Aufbau = 0;
            Set_Kamera(1);
        } else {
            Kamera_Einrichten();
        }
    }
    // Restored before the teardown, so failures in there go to the earlier handler.
    Kit3D_Failure_Handler_Set(alter_handler);
    if (fehlt || bau_fehler_anzahl) {
        // The scenes are shown as with 3-D switched off for the rest of the run.
        char text[300];
        std::snprintf(text, sizeof text, "3-D: %s", bau_fehler_anzahl ? bau_fehler.c_str() : fehlt);
        Protokoll(text);
        // DeInit_3D returns at once when Gebaut is 0, so it is set here to get a half-built set
        // freed.
        w.Gebaut = 1;
        DeInit_3D();
        Szenen_3D_Gesperrt = 1;
        if (Grafik_An)
            Show_Hinweis("Die 3-D-Daten sind besch\x84" "digt oder unvollst\x84ndig.\rDie Torszenen werden ohne 3-D gezeigt.");
    }
}

void DeInit_3D()
{
    Welt_3D_Satz& w = Welt_3D;
    if (!w.Gebaut) return;
    Stop_Timer_3D();
    if (w.Szenen_Sound)
        for (int i = 0; i < SZENEN_SAMPLES; i++) {
            // -1 means no handle; resetting it keeps a second teardown from stopping the same
            // sample again.
            if (w.Sample_Handles[i] != -1) {
                Stop_Sample(w.Sample_Handles[i]);
                w.Sample_Handles[i] = -1;
            }
            if (w.Samples[i] >= 0) w.Samples[i] = Free_Sample(w.Samples[i]);
            w.Samples[i] = -1;
        }
    for (int i = 0; i < SPIELER_3D; i++) Remove_Spieler(i);
    Remove_Ball();
    Remove_Stadion_Teile();
    Free_Stadion();
    Free_Materialien();
    Spieler_3D_Freigeben();
    // The kit ends: its registries and hooks go, then whatever it still holds.
    Kit3D_End();
    Free_3D_Memory_All();
    w.Gebaut = 0;
}

void Welt_3D_Reset()
{
    // Pieces made without a full Init_3D count as built too, otherwise DeInit_3D would skip them
    // and the fresh record below would replace their pointers with no orderly teardown.
    Welt_3D.Gebaut = Welt_3D.Gebaut || Welt_3D.Welt || Welt_3D.Farbe;
    DeInit_3D();
    Welt_3D = Welt_3D_Satz{};
    Szenen_3D_Gesperrt = 0;
    Stadion_3D_Reset();
    Kamera_3D_Reset();
}
