#pragma once
// The frames the window is handed, for a test that looks at them: whole, with
// a mark each, while a recorder is switched on; or, for a whole-program run on
// the in-memory machine, every frame as a hash, with a game copy whose
// pointers cannot tell two pictures of one screen apart.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The frames of 640 pixels a row the window is handed while `an`, each with
// what `marke` said when it was handed over (0 without it). The host's
// present watcher while the recorder lives.
class Bilder_Aufnahme {
public:
    Bilder_Aufnahme();
    ~Bilder_Aufnahme();
    Bilder_Aufnahme(const Bilder_Aufnahme&) = delete;
    Bilder_Aufnahme& operator=(const Bilder_Aufnahme&) = delete;

    bool an = false;
    std::function<int()> marke;
    std::vector<std::vector<uint32_t>> bilder;
    std::vector<int> marken;

private:
    static void Bild(const std::vector<uint32_t>& frame, int breite, int, void* user);
};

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
