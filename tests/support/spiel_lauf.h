#pragma once
// A whole game without a screen: a new game set up from given start data in a
// copy of the generated game directory, `Go` run until a condition holds, and
// the tables and results as text for comparing runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Spiel_Ordner;

// The start data of a new game.
struct Spiel_Vorgabe {
    int manager = 1;          // human managers 1-4
    int saisons = 1;          // 8 or more: endless
    int stufe = 4;            // level 0-9
    int schwierigkeit = 3;
    int vereine[4] = {255, 255, 255, 255};  // the managers' clubs, 255 the dialog's choice
    int modus = 1;            // bit 0 club game, bit 1 national coach
    uint32_t saat = 1;        // the library generator's seed
    // answers to the set-up's questions in order (1 the first choice, 0 the
    // second); questions beyond them get the first choice
    std::vector<int> antworten;
    // Set up through the start menu and the manager's set-up screens instead
    // of the start data above; `vor_dem_start` runs after the world is
    // loaded and before the set-up (a test opens its screen and scripts the
    // clicks there).
    bool schirm = false;
    std::function<void()> vor_dem_start;
    // The copy of the game directory left to stand first, as a player's
    // installation stands (Abstehen_Lassen): a bench times the game, not the
    // files just copied.
    bool abgestanden = false;
};

class Spiel_Lauf {
public:
    // Loads the world and sets up the new game (DataLoad, DataInit).
    explicit Spiel_Lauf(const Spiel_Vorgabe& vorgabe);
    ~Spiel_Lauf();
    Spiel_Lauf(const Spiel_Lauf&) = delete;
    Spiel_Lauf& operator=(const Spiel_Lauf&) = delete;

    // Runs Go. Before every run of the match day `halt` is asked with the
    // calendar day; true ends Go there. Returns true when `halt` ended it,
    // false when the game ended by itself.
    bool Go_Bis(const std::function<bool(int kalender_tag)>& halt);

private:
    std::unique_ptr<Spiel_Ordner> dir_;
};

// Settings of the run that hold for its whole length: `einstellen` (which
// may call this again) runs again before the first match day of every later
// season, since a season's end puts some of the game's switches back. The
// run's end forgets it.
void Einstellungen_Halten(void (*einstellen)());

// Plays a halted (or loaded) game on with Go(1) for `tage` more runs of the
// match day. True when it got that far, false when the game ended first.
bool Weiter_Spielen(int tage);

// Every league's table over its whole season, one line per place:
// "league place club games wins draws losses goals:against points".
std::string Tabellen_Text();
// Every league result byte and every competition result word, in hex.
std::string Ergebnisse_Text();
