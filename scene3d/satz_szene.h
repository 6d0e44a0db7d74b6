#pragma once
// A still scene of the default 3-D set at full detail: the stadium with every
// stand part, 22 players with their shadows and the ball, seen from the
// camera position above the touch line. The tests compare its picture with a
// golden image and the benchmark renders it; it builds nothing the goal
// scenes need.

#include <memory>
#include <string>
#include <vector>

#include "scene3d/kit/kit.h"

struct Satz3D_Szene {
    std::vector<std::unique_ptr<br_pixelmap>> bilder;   // palette, textures, frames, tables
    std::vector<std::unique_ptr<br_material>> materialien;
    std::vector<std::unique_ptr<br_model>> modelle;
    std::unique_ptr<br_actor> welt, schatten;
    br_actor* kamera = nullptr;
    std::unique_ptr<br_pixelmap> farbe, schatten_farbe, tiefe;
};

// Loads the set below the game directory and builds the scene for a picture of
// width x height; null when the set cannot be loaded. The kit's registries
// hold the scene's materials and models until Kit3D_Reset.
std::unique_ptr<Satz3D_Szene> Satz3D_Szene_Bauen(const std::string& spiel, int breite, int hoehe);
// One frame: the main pass over a cleared depth buffer, then the shadow pass.
void Satz3D_Szene_Rendern(Satz3D_Szene& s);
