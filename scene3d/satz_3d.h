#pragma once
// What the default 3-D set holds: its files, the textures with their exact
// sizes, the materials, the actors of the stadium tree and the player
// animation frames. The generator writes the set from these lists and the
// checker proves a set on disk against them.

#include <cstdint>
#include <string>
#include <vector>

// Paths below the game directory, lower case with '/'.
inline constexpr const char* SATZ3D_PALETTE = "3d/player/player.pal";
inline constexpr const char* SATZ3D_MATERIALIEN = "3d/matlib.c8";
inline constexpr const char* SATZ3D_MODELLE = "3d/elfm/elfm.mod";
inline constexpr const char* SATZ3D_AKTEURE = "3d/elfm/elfm.act";
inline constexpr const char* SATZ3D_ANIMATION = "3d/player/pl_anim.8";
inline constexpr int SATZ3D_FRAMES = 243;

struct Satz3D_Bild {
    std::string pfad;   // below the game directory
    uint16_t breite, hoehe;
};

// Every texture of "3d/hires" and "3d/lores" and the six panoramas of
// "3d/backgrnd", with the size each must have.
std::vector<Satz3D_Bild> Satz3D_Texturen();
std::vector<Satz3D_Bild> Satz3D_Panoramen();

// The materials of "matlib.c8".
std::vector<std::string> Satz3D_Materialien();
// The actors the stadium tree must hold (paths for Actor_Find_By_Path).
std::vector<std::string> Satz3D_Akteure();

// The player animations: {frame count, first frame} of actions 0-12; actions
// 11 and 12 store 8 views a phase, the others 5.
struct Spieler_Animation { uint8_t frames, erstes; };
extern const Spieler_Animation Spieler_Animationen[13];
// The pixel size (width, height) of each of the 243 sprite frames; a frame of
// w x h pixels is drawn on a billboard scaled by (w / 50, h / 81).
struct Sprite_Groesse { uint8_t breite, hoehe; };
extern const Sprite_Groesse Sprite_Groessen[SATZ3D_FRAMES];

// Loads the set below the game directory with the 3-D reader and returns what
// is missing or wrong (empty: the set is complete). Leaves the kit reset.
std::vector<std::string> Satz3D_Pruefen(const std::string& spiel);
