#pragma once
// A player going through the game's pages by presses on their buttons, each
// made with the hand moving on at once to a neighbouring button (the press
// cases in turn), from a poll hook while the game runs its loops. The next
// press comes once the one before has been let go and has shown what it is
// to show, and that has stood a while without anything else happening. A press that shows nothing
// within its limit, or something else (the neighbour's page, its page and
// then another), is noted and the player leaves: the guard's auto-click is
// on, and every half second the player presses the bars' bottom-right
// button, the way out of every menu, so a walk never hangs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rundgang_Schritt {
    std::string knopf, nachbar;  // the button pressed and the one the hand goes on to
    int x = 0, y = 0, nx = 0, ny = 0;
    // A second quick press would act on its own: on the button at the same
    // place of the screen this press leads to, or opening it again. The
    // press then takes the next case instead of two quick presses.
    bool wechselt = false;
    // What the press shows and keeps showing; empty: the press ends the
    // loop the walk runs in, which must not poll again after it.
    std::function<bool()> steht;
};

class Rundgang {
public:
    // The presses go through the left button's press cases
    // (Druck_Faelle_Links) in turn from case `erster_fall` on, so that walks
    // from every first case press each button in every case, after presses
    // of other cases; a walk starts once the screen under it has stood a
    // while.
    explicit Rundgang(size_t erster_fall);
    virtual ~Rundgang();
    Rundgang(const Rundgang&) = delete;
    Rundgang& operator=(const Rundgang&) = delete;

    std::vector<std::string> fehler;     // what went wrong
    std::vector<std::string> gedrueckt;  // the buttons pressed, in turn
    // Every press was made and showed what it was to show (a last press that
    // ends the loop: it was made).
    bool Am_Ende() const { return zustand_ == Zustand::ENDE || zustand_ == Zustand::LETZTER; }

    static constexpr uint64_t STEHEN = 400000;   // a screen stands this long before the next press
    static constexpr uint64_t FRIST = 15000000;  // a press shows what it is to show within this

protected:
    // The next press, once the last one's screen has stood; false when the
    // walk is at its end.
    virtual bool Naechster(Rundgang_Schritt& s) = 0;

private:
    enum class Zustand { STEHT, WARTET, LETZTER, ENDE, AUS };
    static void Poll(void* self);
    void Weiter();
    void Aufgeben(const std::string& wie);

    size_t fall_;
    Zustand zustand_ = Zustand::STEHT;
    Rundgang_Schritt schritt_;
    std::string was_;
    uint64_t frist_ = 0, los_ = 0, stand_seit_ = 0, raus_ = 0;  // los_: the script's last release
    int hook_ = -1;
};
