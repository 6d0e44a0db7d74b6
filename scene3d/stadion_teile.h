#pragma once
// The stadium from its look record: one stadium model serves every club; the
// record `Stadion_Aussehen` picks the textures (lawn, walls, railings, roofs,
// stands and crowd, the 14 boards), the kit colours and which optional parts
// of the eight stand blocks are attached.
//
// Set_Stadion_Texturen checks the record and turns it into texture names and
// part flags; Add_Stadion_Teile attaches the parts; Load_Stadion_Texturen
// loads the textures into fixed buffers and builds the kit shade tables.
// Init_Stadion_Teile prepares parts, buffers and tables once a build of the
// set; Remove_Stadion_Teile detaches the parts after the scene.

#include <cstdint>
#include <memory>

#include "match/stadion_aussehen_satz.h"
#include "scene3d/kit/kit.h"
#include "world/vereinsstadion.h"   // STADION_BLOECKE: the stand blocks of the stadium record

constexpr int STADION_TEILARTEN = 7, STADION_BANDEN = 14;
constexpr const char* TEXTUR_KEINE = "[NONE]";
constexpr br_colour RASEN_MARKE = 0x1B1125;   // kit colours that ask for shades of the lawn
constexpr uint16_t BODEN_GRUEN = 419, BODEN_SCHNEE = 26425;

// A fixed texture buffer: loading a texture copies its pixels in.
struct Textur_Puffer {
    uint8_t laden = 0;
    uint16_t breite = 0, hoehe = 0;
    br_pixelmap* bild = nullptr;       // 15-bit, owned by the set's kit memory
    br_material* material = nullptr;
};

// One optional part: the actor while detached, and whether it is to hang
// from the world root.
struct Stadion_Teil {
    std::unique_ptr<br_actor> frei;    // the actor while detached
    br_actor* akteur = nullptr;        // the actor, attached or not
    uint8_t anhaengen = 0;
};

enum : int { TEIL_TRIB_A, TEIL_TRIB_B, TEIL_DACH_A, TEIL_DACH_B, TEIL_WAND, TEIL_WAND_A, TEIL_RELING };
enum : int { TRIB_A1, TRIB_A2, TRIB_B1, TRIB_B2 };

struct Stadion_3D_Satz {
    // What Set_Stadion_Texturen chose.
    char Rasen[16] = "[NONE]", Wand[16] = "[NONE]", Mauer[16] = "[NONE]", Dach[16] = "[NONE]";
    char Reling[16] = "[NONE]", Top[16] = "[NONE]";
    char Tribuene[4][16] = {"[NONE]", "[NONE]", "[NONE]", "[NONE]"};
    char Werbung[STADION_BANDEN][16] = {};
    int32_t Schnee = 0;
    int32_t Oberrang = 0;              // some block has an upper tier
    br_colour Trikot[4][3] = {};       // keeper A, side A, keeper B, side B
    br_colour Rasen_Farbe = 0;
    uint8_t Dach_Variante[STADION_BLOECKE] = {};   // 1: the block shows stand variant 2
    uint8_t Laden_Dach3 = 0, Laden_Dach1 = 0, Laden_Dach2 = 0, Laden_Wand1 = 0, Laden_Wand2 = 0, Laden_TribB = 0;
    uint8_t Teil_Anhaengen[STADION_TEILARTEN][STADION_BLOECKE] = {};
    uint8_t Hallendach_Anhaengen = 0;
    uint16_t Boden_Farbe = BODEN_GRUEN;   // the panorama's ground (15-bit)

    // What Init_Stadion_Teile made for the current build of the set.
    Stadion_Teil Hallendach;
    Stadion_Teil Teile[STADION_TEILARTEN][STADION_BLOECKE];
    br_pixelmap* Trikot_Tabellen[4] = {};
    br_pixelmap* Schatten_Tabelle = nullptr;
    Textur_Puffer Ball, Rasen_Puffer, Dach3, TribA[2], TribB[2], Dach1, Dach2, Wand1, Wand2;
    Textur_Puffer Banden[STADION_BANDEN];
};
extern Stadion_3D_Satz Stadion_3D;

// 0 and "AOK" in the record's result text, or 1 and the message of the first
// bad field.
int Set_Stadion_Texturen(Stadion_Aussehen_Satz* aussehen);
void Init_Stadion_Teile();
void Add_Stadion_Teile();
void Remove_Stadion_Teile();
void Load_Stadion_Texturen();
br_actor* Find_Stadion_Actor(const char* name);
br_material* Find_Stadion_Material(const char* name);
// The texture from the high- or low-resolution folder, or null.
std::unique_ptr<br_pixelmap> Load_Textur(const char* name);
void Init_Textur_Puffer(Textur_Puffer* puffer, int breite, int hoehe, const char* material, int laden);
// Copies the texture into the buffer when it has the buffer's size.
void Load_Textur_Puffer(Textur_Puffer* puffer, const char* name);
// The kit's find hooks: a texture or shade table the kit does not know.
br_pixelmap* Find_Textur_Hook(const char* name);
br_pixelmap* Find_Shadetable_Hook(const char* name);

// Forgets the parts, buffers and tables of a released set (DeInit_3D).
void Stadion_3D_Freigeben();
// Tests: everything back to the start.
void Stadion_3D_Reset();
