#pragma once
// The register of the pieces the game cuts from shared picture sheets
// ("buttons.all" and its kin): where each piece lies, so that the generators
// draw every piece in its place and no two pieces claim the same pixels. The
// picture generators check their sheets against it before writing them, and
// the data checker checks the written files. Code that cuts a new piece from a
// shared sheet adds it here.

#include <string>
#include <vector>

enum class Rechteck_Art {
    STUECK,  // a piece of its own: must lie inside the picture and overlap no other piece
    BOGEN,   // a sheet cut whole whose cells are registered as pieces: only kept inside
};

struct Rechteck {
    const char* datei;  // the picture file, as the game names it
    const char* name;   // what the piece is
    int x, y, w, h;
    Rechteck_Art art;
};

// The smallest size a picture file of the system layer must have.
struct Bild_Mass {
    const char* datei;
    int br, ho;
};

const std::vector<Rechteck>& Rechteck_Register();
const std::vector<Bild_Mass>& Bild_Masse();
// The registered rectangles of one file.
std::vector<Rechteck> Rechtecke_Von(const std::string& datei);
// The faults of a file of the given size: each a line naming the pieces. Empty
// when every piece lies inside and no two pieces overlap.
std::vector<std::string> Rechtecke_Pruefen(const std::string& datei, int br, int ho);
