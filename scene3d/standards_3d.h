#pragma once
// The set pieces as 400-frame films: a direct free kick with its wall, a
// penalty, and a corner with a header or volley at goal. Each builder places
// all 22 players and the ball, sets the four camera presets, hands the shot
// to the goalkeeper's track and prepares the two comments. Every random
// number comes from the game's generator.
//
// Centre metres: x along the pitch (goal lines at +-52.5), y across it.
// Entities 0-10 are team A (0 its goalkeeper), 11-21 team B, 22 the ball.

#include "scene3d/torwart_3d.h"

constexpr int STANDARD_FRAMES = 400;
// A player number the match engine gives for nobody.
constexpr int STANDARD_KEIN_SPIELER = 4095;

// The order of the last set piece built, as the goalkeeper's track left it
// (tests and the preview read it).
extern Torwart_Auftrag Standard_Auftrag;

// The builders themselves are declared with the other entry points in
// scene3d/szene_einstieg.h: Make_Freistoss_Szene, Make_Elfmeter_Szene,
// Make_Eckball_Szene, each false when the track could not be allocated.
