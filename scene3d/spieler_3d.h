#pragma once
// The 22 players and the ball of a 3-D scene: flat quads (billboards) that
// always face the camera. A player's quad shows one of the 243 sprite frames,
// chosen each frame from its action, phase and the angle it is seen from; the
// frames are palette pictures, and each side's kit colours come in through a
// shade table built from the palette. Shadows are quads lying on the lawn,
// cast away from a floodlight. Names or shirt numbers can be drawn over the
// players.
//
// Players: 0 keeper of side A, 1-10 side A, 11 keeper of side B, 12-21 side B.

#include <cstdint>
#include <memory>
#include <string>

#include "scene3d/kit/kit.h"
#include "scene3d/satz_3d.h"

constexpr int SPIELER_3D = 22;
constexpr int SCHATTEN_MAX = 1;   // shadows per player with shadows on

struct Spieler_3D_Satz {
    std::unique_ptr<br_material> material;
    std::unique_ptr<br_model> model;
    br_actor* akteur = nullptr;
    br_material* schatten_material[SCHATTEN_MAX] = {};
    br_actor* schatten[SCHATTEN_MAX] = {};
    br_vector3 position;
    int32_t richtung = 0, aktion = 0, phase = 0;
    int32_t sicht = 0, gespiegelt = 0;
};
extern Spieler_3D_Satz Spieler_3D[SPIELER_3D];

struct Ball_3D_Satz {
    std::unique_ptr<br_model> model, schatten_model;
    br_actor* akteur = nullptr;
    br_actor* schatten = nullptr;
    br_vector3 position;
    int32_t roll_grad = 0;    // roll angle in degrees
    int32_t roll_frame = 0;   // texture frame 0-7
};
extern Ball_3D_Satz Ball_3D;

// The 243 sprite frames (registered as textures).
extern br_pixelmap* Spieler_Frames[SATZ3D_FRAMES];
// The billboard scale of each frame: (width / 50, height / 81) in 16.16.
extern const br_vector2* const Sprite_Skalierung;

// The labels: shirt number (-1 no player) and name of each player, and the
// mode (0 none, 1 names of the two players of the moment, 2 all names,
// 3 numbers of the two, 4 all numbers).
extern int32_t Label_Modus;

void Make_Billboard(br_model* model, br_scalar w, br_scalar b, br_scalar t);
void Make_Spieler_Material(int i);
void Make_Spieler(int i);
void Make_Schatten_Material(int i, int j);
void Make_Spieler_Schatten(int i);
void Remove_Spieler(int i);
void Make_Ball();
void Remove_Ball();
void Load_Spieler_Animation();
void Set_Spieler_Position(int i, const br_vector3& position, int richtung);
void Set_Spieler_Aktion(int i, int aktion, int phase);
void Set_Ball_Position(const br_vector3& position);
// The sprite view of player i for the frame's view sector, and its shadows
// turned away from their floodlights.
void Set_Spieler_Richtung_Schatten(const br_matrix34* dummy, int i, int sektor);
void Make_Trikot_Shadetable(br_pixelmap* tabelle, br_colour a, br_colour b, br_colour c);
void Set_Farbverlauf(int von, int bis, br_colour farbe);
// A colour at light level 0-63 (48 the plain colour), as 0xRRGGBB.
br_colour Calc_Schattierung(br_colour farbe, int stufe);
void Draw_Spieler_Label(int i, const char* text);
void Draw_Namen();
// The label text with umlauts written out ("ae", ..., "ss"), at most about 37 characters.
void Label_Umschreiben(const char* text, char* ziel, int groesse);
// The umlauts (screen code page and ISO-8859-1) written as "ae", ..., "ss";
// pieces are appended while the text holds at most `grenze` characters.
std::string Umlaute_Umschreiben(const char* text, size_t grenze);

// Forgets the frames and the players of a released set.
void Spieler_3D_Freigeben();
