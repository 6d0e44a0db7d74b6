#pragma once
// A scene pitch for tests: two league clubs with eleven starters and a bench
// each (home side 0, away side 1), their attribute words, model positions,
// kit bytes and, on demand, a human manager with his squad places; and a
// scene set up on chosen cells, so that the rules of a scene can be tried
// on a few players at a time.

#include <cstdint>
#include <vector>

#include "match/szene_feld.h"
#include "world/manager.h"

// A scene player on a cell: scene index 0..21 and cell.
struct Feld_Spieler {
    int index, x, y;
};

class Szenen_Welt {
public:
    static constexpr int HEIM = 5, GAST = 6;  // the clubs of sides 0 and 1

    // Allocates the world and puts the match, the scene and the random
    // generators back to their start; both clubs are computer clubs with
    // skills 50 and form 50, shirt numbers 1..16, kits 0x21 and 0x43.
    Szenen_Welt();
    ~Szenen_Welt();
    Szenen_Welt(const Szenen_Welt&) = delete;
    Szenen_Welt& operator=(const Szenen_Welt&) = delete;

    static int Verein(int seite) { return seite ? GAST : HEIM; }
    // The player number of squad place `platz` (0..15) of a side, and of a scene index.
    static int Spieler(int seite, int platz) { return 100 + 20 * seite + platz; }
    static int Spieler_Von(int index) { return Spieler(Szenen_Seite(index), index - Erster_Index(Szenen_Seite(index))); }
    // The attribute words of the player of a scene index.
    uint32_t& Wort_A(int index);
    uint32_t& Wort_B(int index);
    uint32_t& Wort_C(int index);
    // The squad-table entry of a side's place.
    uint16_t& Eintrag(int seite, int platz);
    // The side's place leaves the eleven (a gap in the scene).
    void Ohne(int seite, int platz);
    void Trikot(int seite, uint8_t farben);
    // The model position (x 0..350, y 0..177) of a side's place in the
    // pairing's conference slot.
    void Modell(int seite, int platz, int x, int y);
    // Every place of a side on one model position (a formation is not needed
    // for most tests): keeper at (0, 88), the others spread over the pitch.
    void Formation(int seite);
    // The side's club gets a human manager (slot = side); his squad places
    // mark nobody and have middle sliders.
    void Mensch(int seite);
    Kaderplatz& Platz(int seite, int platz);

    // The clubs of the pairing, as Init_Szene takes them.
    const uint16_t* Vereine() const { return vereine_; }
    bool Init(int angriff) { return Init_Szene(vereine_, angriff); }

    // A scene without the set-up's draws: exactly the listed players on
    // their cells (zones of a computer club around them), the ball on (bx, by),
    // side `angriff` attacking, the ball path computed.
    void Szene(int angriff, const std::vector<Feld_Spieler>& spieler, int bx, int by);

private:
    uint16_t vereine_[2] = {HEIM, GAST};
};
