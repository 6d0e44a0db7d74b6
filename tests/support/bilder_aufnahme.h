#pragma once
// For a whole-program run on the in-memory machine that looks at every frame
// it presents: each frame as a hash, and a game copy whose pointers cannot
// tell two pictures of one screen apart.

#include <cstdint>
#include <string>
#include <vector>

// The hashes of the frames presented so far, in order.
std::vector<uint64_t>& Aufgenommene_Bilder();
// The host's present watcher (Host_Set_Present_Beobachter) that fills them.
// From the first frame on the clock moves on far at every poll point, as on
// a slow machine, so that each one shows what is drawn by then, also a screen
// on its way.
void Bild_Aufnehmen(const std::vector<uint32_t>& frame, int breite, int hoehe, void*);
// The pointers of the game in `ordner` drawn with the see-through colour
// alone: an old screen's picture is the same wherever the hand stood on it.
// Empty, or the name of a pointer file that could not be read.
std::string Zeiger_Durchsichtig_Machen(const std::string& ordner);
