#pragma once
// The entry points of the 3-D goal scenes that the match engine calls: the
// track builders by scene kind and the play of a built track. The 3-D set
// (scene3d/aufbau_3d.h), the stadium of a scene (scene3d/stadion_teile.h) and
// the side panel (scene3d/szenen_tafel.h) have headers of their own.
//
// The builders live in their own files (torszene_3d, standards_3d), the play
// loop in szenen_spiel. Every call is noted (with its arguments) so that the
// hand-off of a recording can be checked.

#include <cstdint>
#include <string>
#include <vector>

class Maus_Druck_Aufschub;  // gfx/maus.h: the page's kept press

// The slot of the manager whose snapshot a scene may take (-1 none).
extern int32_t Snapshot_Slot;

// The track builders, each true when the track could be built: a recorded
// open-play scene, a free kick (distance in metres, the lateral cell 0-24, 1
// when team A takes it), a penalty and a corner (corner 0 or 1; no taker: -1
// or 4095). Player ids 4095 none. The set pieces live in standards_3d.cpp.
bool Make_Torszene(const uint8_t* aufnahme, int32_t laenge);
bool Make_Freistoss_Szene(float distanz, int zelle, int angriff_a, int tor, int schuetze, int torwart);
bool Make_Elfmeter_Szene(int angriff_a, int tor, int schuetze, int torwart);
bool Make_Eckball_Szene(int angriff_a, int ecke, int tor, int schuetze, int passgeber, int torwart);
// Plays the built track until the viewer leaves it; true when a scene was
// shown (with 3-D scenes locked or no track nothing is shown, so nobody is
// asked to click it away). A match's scene runs out by itself and the match
// waits for its click; a replay (bis_verlassen) stands at its end until it is
// left. vorher: the hold-back of the page the scene came over (see
// Play_Szene_3D_Loop).
bool Play_Szene_3D(bool bis_verlassen = false, Maus_Druck_Aufschub* vorher = nullptr);

// ---- What the entry points noted (tests) -------------------------------------
struct Szene_3D_Aufruf {
    std::string name;
    std::vector<int32_t> werte;  // the arguments as numbers (a distance in whole metres)
};
// Every entry point notes its call first (the builders in their own files too);
// the newest MITSCHRIFT_MAX calls (system/protokoll.h) are kept.
void Szene_3D_Notieren(const char* name, std::vector<int32_t> werte = {});
const std::vector<Szene_3D_Aufruf>& Szene_3D_Aufrufe();
void Szene_3D_Aufrufe_Reset();
