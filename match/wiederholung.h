#pragma once
// The replay of a stored goal scene and the 3-D scene of a recording: the
// film shown for a stored scene, the two builders (the one dispatch by scene
// kind that the live scene and the replay share, and the replay's own look)
// and the replay from the scorers' list and the team window, which lends the
// screen, the pictures, the game generator and the scenes' camera and gives
// them back.

#include <cstdint>
#include <vector>

// Replays scene n of "torsch" in 3-D, and puts screen, pictures and the game
// generator back as they were; a notice when it cannot be loaded.
void Replay_Torszene(int n);
// A stored scene as its replay shows it: an open-play goal stored with its
// header alone (a match nobody watched) filmed from that header (the
// shooter's run, the assist's pass when he is in the eleven, the shot from
// his distance past the keeper on his line); any other as it was stored.
std::vector<uint8_t> Torszene_Zum_Zeigen(const uint8_t* szene, int32_t laenge);

// The 3-D scene of a recording, shared by the live replay and the stored
// one: the names, shirts and stadium look of the recording applied, then
// the track built by the scene kind (0 the recorded frames, 1 a free kick
// whose lateral cell is drawn from zelle_von..zelle_bis, 2 a penalty, 3 a
// corner) with team A attacking when the recording's side is 0. False when
// no track could be built.
bool Baue_Szene_3D(const uint8_t* aufnahme, int32_t laenge, int tor, int zelle_von, int zelle_bis);

// The scene of a stored goal as its replay shows it: the film's own goal
// flag and free-kick cells, and a set piece opening on its camera behind
// the goal.
bool Baue_Wiederholung_3D(const uint8_t* film, int32_t laenge);
