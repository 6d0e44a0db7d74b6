#pragma once
// The scene's sounds, comments and snapshot as the track playback calls them.
// Least form: the calls are noted (the play loop will play them); the log
// lets tests see what a step asked for.

#include <string>
#include <vector>

void Play_Szenen_Sound(int art, int wert);   // art: SAMPLE_BALL, SAMPLE_DANEBEN, SAMPLE_JUBEL
void Play_Kommentar(int n);
void Free_Kommentar(int n);
void Save_Snapshot_Kamera(const char* name);

// "sound art wert", "kommentar n", "snapshot name", in call order.
extern std::vector<std::string> Szenen_Ton_Log;
