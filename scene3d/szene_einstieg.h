#pragma once
// The entry points of the 3-D goal scenes that the match engine calls: the
// life of the 3-D set around a scene (the set, the stadium, the side panel,
// the camera), the track builders by scene kind and the play of a built
// track. The live scene and the replay reach the 3-D scenes through this
// header alone.
//
// The set (aufbau_3d), the stadium (stadion_teile), the side panel
// (szenen_tafel) and the camera (kamera_3d) have headers of their own; the
// builders live in their own files (torszene_3d, standards_3d), the play
// loop in szenen_spiel. The builders, the play and the side panel note their
// calls (with their arguments) so that the hand-off of a recording can be
// checked.

#include <cstdint>
#include <string>
#include <vector>

class Maus_Druck_Aufschub;    // gfx/maus.h: the page's presses held back
struct Stadion_Aussehen_Satz;  // match/stadion_aussehen_satz.h

// ---- The 3-D set around a scene ----------------------------------------------
// Loads the 3-D set from the game directory (Init_3D); releases it with all
// it holds (DeInit_3D).
void Szene_3D_Laden(const char* wurzel);
void Szene_3D_Entladen();
// The stadium of a scene from its look: its textures chosen, its parts put
// into the set and their textures loaded; the parts taken out after the
// scene.
void Szene_Stadion_Aufbauen(Stadion_Aussehen_Satz* aussehen);
void Szene_Stadion_Abbauen();
// The side panel drawn over the live display's screen (Draw_Szene_Tafel);
// after the scene the two work pictures back with the background
// (DeInit_Anzeige).
void Szene_Tafel_Zeigen(int heim, int gast, int tore_heim, int tore_gast, int minute);
void Szene_Tafel_Schliessen();
// The camera of the match scenes, lent out: it starts as in a new run
// (Kamera_3D_Reset) until it is given back as it stood.
void Szene_Kamera_Leihen();
void Szene_Kamera_Zurueckgeben();
// The built scene opens on its camera behind the goal (the fourth preset),
// and its first camera moves to that one's button.
void Szene_Hinter_Tor_Zuerst();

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
