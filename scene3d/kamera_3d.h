#pragma once
// The camera and the drawing of one frame of a 3-D scene. The camera state
// lives for the whole run: the eased position, the look point and both easing
// factors carry over from scene to scene.

#include <cstdint>

#include "scene3d/kit/kit.h"

// (0, 25, -45), (65, 5, 0), (-65, 5, 0), (0, 5, -45) and the ball's hiding place.
extern const br_vector3 Kamera_Positionen[5];
extern const br_vector3 Flutlicht_Positionen[4];

constexpr int KAMERA_VORGABE = 10;

struct Kamera_3D_Satz {
    int32_t Nummer = 1;          // 1-4 the user's, 10 a scene preset, 0 hold
    int32_t Gesichert = -1;      // restored by Set_Kamera(-1); -1 none yet
    int32_t Eingerichtet = 0;    // the camera whose target was set up last
    br_vector3 C;                // eased position
    float e = 0.13f;             // position easing
    br_vector3 L;                // look point
    int32_t L_Gesetzt = 0;
    float k = 0.04f;             // look easing
    br_vector3 Ziel;             // target
    int32_t Halten = 0;
    int32_t Ende = 0;            // the track has passed its last frame
    int32_t Ende_Gemerkt = 0;
    br_angle Ende_Gier = 0;
    br_matrix34 Ende_Matrix;
    br_vector3 Blickpunkt;       // Set_Kamera_Blickpunkt
    br_vector3 Vorgabe_Position, Vorgabe_Blick;
    int32_t Vorgabe_Ball = 0;
    br_angle Gier = 0;           // the view yaw of the last frame
    int32_t Sektor = 0;          // its view sector
};
extern Kamera_3D_Satz Kamera_3D;

// -1: the saved camera becomes current. Else sets the kit camera up and makes
// n current (a scene preset for 1-4 when the scene has presets). Returns it.
int Set_Kamera(int n);
// The kit camera of the set as every scene needs it (no change of number).
void Kamera_Einrichten();
void Draw_Szene_3D();
void Set_Kamera_Blickpunkt(float x, float y, float z);
void Set_Ball_Versteckt();
void Draw_Panorama(br_pixelmap* farbe, br_angle gier);
void Mix_Schatten(uint16_t* farbe, const uint16_t* schatten, int anzahl, int prozent);

// The camera state of a new run (tests, and the start of a replay).
void Kamera_3D_Reset();
