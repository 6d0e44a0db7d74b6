#pragma once
// Portraits of the human managers ("m%02d.pcx" in the manager directory) and
// photos of the players ("%04d.pcx" in the player-photo directory). Both are
// read when needed, converted to the screen's depth and scaled into the box the
// caller asks for; nothing is kept. They are never transparent: a pixel 0 of
// the file becomes 1.

#include "gfx/bild.h"

constexpr int PORTRAIT_BR = 104, PORTRAIT_HO = 112;
constexpr int PORTRAIT_ERSATZ = 13;        // the file of a portrait index below 0
constexpr int SPIELERBILD_ERSATZ_BR = 40, SPIELERBILD_ERSATZ_HO = 64;
constexpr int SPIELERBILD_MODUL = 2599;    // player numbers above wrap round

// A new 104 x 112 picture of the portrait in the screen's depth (black where
// the file is missing); null only without memory.
Bild* Load_Manager_Bild(int index);
void Draw_Manager_Bild(int index, Bild* ziel, int x, int y, int w, int h);
// A new picture of the photo, the 40 x 64 placeholder "Kein Bild" when there is
// none, or null while photos are switched off.
Bild* Load_Spieler_Bild(int spieler);
void Draw_Spieler_Bild(int spieler, Bild* ziel, int x, int y, int w, int h);

// The file names: "m01.pcx" for index 0 (index below 0: m13.pcx), "0042.pcx"
// for player 42 after the wrap.
void Manager_Bild_Name(char* ziel, int index);
void Spieler_Bild_Name(char* ziel, int spieler);
