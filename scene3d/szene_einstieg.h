#pragma once
// The entry points of the 3-D goal scenes that the match engine calls: the
// 3-D set, the side panel, the stadium of a scene, the track builders by
// scene kind and the play loop.
//
// Least forms until the 3-D scenes are built: they build and show nothing,
// `Make_Torszene` reports success, and every call is noted (with its
// arguments) so that the hand-off of a recording can be checked.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/club/stadion_aussehen.h"

// Builds the 3-D set from the data root; releases it.
void Init_3D(const char* daten_wurzel);
void DeInit_3D();

// The side panel of the 3-D view: minute, score and both crests; and its
// buffers freed again (the two work pictures allocated where they were
// freed, the background copied onto the work picture).
void Draw_Szene_Tafel(int verein_a, int verein_b, int tore_a, int tore_b, int minute);
void DeInit_Anzeige();

// The stadium of a scene from its look record: checked (0 good, 1 a bad
// field), its parts attached, its textures loaded; the parts detached.
int Set_Stadion_Texturen(const Stadion_Aussehen_Satz* aussehen);
void Add_Stadion_Teile();
void Load_Stadion_Texturen();
void Remove_Stadion_Teile();

// The slot of the manager whose snapshot a scene may take (-1 none).
extern int32_t Snapshot_Slot;

// The track builders: a recorded open-play scene (true when the track could
// be built), a free kick (distance in metres, the lateral cell, 1 when team
// A takes it), a penalty and a corner (corner 0 or 1). Player ids 4095 none.
bool Make_Torszene(const uint8_t* aufnahme, int32_t laenge);
void Make_Freistoss_Szene(float distanz, int zelle, int angriff_a, int tor, int schuetze, int torwart);
void Make_Elfmeter_Szene(int angriff_a, int tor, int schuetze, int torwart);
void Make_Eckball_Szene(int angriff_a, int ecke, int tor, int schuetze, int passgeber, int torwart);
// Plays the built track until the viewer leaves it.
void Play_Szene_3D();

// ---- What the least forms noted (tests) --------------------------------------
struct Szene_3D_Aufruf {
    std::string name;
    std::vector<int32_t> werte;  // the arguments as numbers (a distance in whole metres)
};
const std::vector<Szene_3D_Aufruf>& Szene_3D_Aufrufe();
void Szene_3D_Aufrufe_Reset();
