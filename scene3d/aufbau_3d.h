#pragma once
// The 3-D set: everything a goal scene needs before its first frame. The kit
// with the renderer, the player palette, the material library, the stadium
// models and actor tree with its light and camera, the render buffers for the
// chosen view size and resolution, the background panorama, the 22 player
// billboards and the ball with their shadows, the animation frames, the scene
// sounds, the scene clock and the optional stadium parts.
//
// Init_3D builds it, DeInit_3D releases it. The match's scene routines build
// it once a match day and keep their own flag that it stands; the options
// preview builds it around the 3-D options tab.
//
// A damaged or incomplete 3-D data set never ends a game: the first build of
// a run loads through a failure handler of its own; when anything fails the
// set is released, 3-D scenes are off for the rest of the run (one notice),
// and the callers show the scene as they do with 3-D scenes switched off.

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/bild.h"
#include "scene3d/kit/kit.h"

constexpr int MATERIALIEN_3D = 200, MODELLE_3D = 200;
constexpr int SZENEN_SAMPLES = 3;   // the kick, the miss, the goal roar
enum : int { SAMPLE_BALL = 0, SAMPLE_DANEBEN = 1, SAMPLE_JUBEL = 2 };

// What the kit holds for the set beyond the named objects below: shadows,
// texture buffers, shade tables, animation frames, textures loaded on demand.
// Free_3D_Memory_All frees it last first.
struct Kit_Speicher_Satz {
    std::vector<std::unique_ptr<br_pixelmap>> bilder;
    std::vector<std::unique_ptr<br_material>> materialien;
    std::vector<std::unique_ptr<br_model>> modelle;
    std::vector<std::unique_ptr<br_actor>> akteure;
};

struct Welt_3D_Satz {
    char Wurzel[200] = {};        // the data root
    char Name[8] = "ELFM";        // the set's name
    int32_t Aufloesung = 0;       // 0 full, 1 half width, 2 half width and height
    int32_t Hintergrund = 1;      // the panorama is drawn (and the lawn tiles stay)
    int32_t Hires = 0;            // high-resolution textures
    int32_t Schatten = 1;
    int32_t Fenster = 1;          // view-size option 0-5
    int32_t Szenen_Sound = 0;
    int32_t Vorschau = 0;         // set while the options preview builds the set
    int32_t Erster_Aufbau = 1;    // camera 1 is chosen at the first build of a run only
    int32_t Fenster_Breite = 408, Fenster_Hoehe = 292, Fenster_X = 30, Fenster_Y = 34;
    int32_t Render_Breite = 0, Render_Hoehe = 0;

    std::unique_ptr<br_pixelmap> Farbe, Schatten_Farbe, Tiefe, Panorama, Ticker, Palette;
    // Views of the colour and shadow buffers for the screen layer's blitters.
    Bild_Map Farb_Map, Schatten_Map;
    Bild Farb_Bild, Schatten_Bild;

    std::vector<std::unique_ptr<br_material>> Materialien;
    std::vector<std::unique_ptr<br_model>> Modelle;
    br_actor* Stadion = nullptr;                     // below Welt
    std::unique_ptr<br_actor> Welt, Schatten_Welt;   // the world root and the shadow root
    br_actor* Licht = nullptr;
    br_actor* Kamera_Dummy = nullptr;
    br_actor* Kamera = nullptr;

    int32_t Samples[SZENEN_SAMPLES] = {-1, -1, -1};
    int32_t Sample_Handles[SZENEN_SAMPLES] = {-1, -1, -1};

    Kit_Speicher_Satz Kit;
    int32_t Gebaut = 0;           // 1 between a successful Init_3D and DeInit_3D
};
extern Welt_3D_Satz Welt_3D;

// 1 once a build failed in this run: 3-D scenes stay off.
extern int32_t Szenen_3D_Gesperrt;
// The view sizes by option: width, height, x and y offset on the screen.
struct Fenster_3D { int16_t breite, hoehe, x, y; };
extern const Fenster_3D Fenster_Groessen[6];

void Init_3D(const char* wurzel);
void DeInit_3D();
void Set_3D_Fenster(int option);
void Set_3D_Aufloesung(int aufloesung);
// False when the colour or the depth buffer could not be made.
bool Alloc_Render_Puffer(int breite, int hoehe);
void Free_Render_Puffer();
void Load_Materialien();
void Free_Materialien();
void Load_Hintergrund(const char* name);
void Load_Stadion(const char* name);
void Free_Stadion();
void Enable_Licht();
// Frees everything the kit still holds for the set, last first; the number
// of objects freed.
int Free_3D_Memory_All();
// The panorama file for a resolution state and view-size option.
const char* Hintergrund_Datei(int aufloesung, int fenster);

// Tests: the set released and every setting back to its start (a new run).
void Welt_3D_Reset();
