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
//
// The bars' round buttons act at the press, wherever the hand lets go; the
// match's buttons and those of a question's box are text buttons, whose
// release decides.
//
// A question the walk meets in a box is answered as a hesitant player
// answers it: a press on "Nein" slid off onto "Ja", then one on "Ja" slid
// off onto "Nein" (the press cases whose release falls off the button, in
// turn; neither is an answer: the box stays, the same box, and no other
// question comes), then a press resting on the answer the walk wants.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/requester.h"

struct Rundgang_Schritt {
    std::string knopf, nachbar;  // the button pressed and the one the hand goes on to
    int x = 0, y = 0, nx = 0, ny = 0;
    // A second quick press would act on its own: on the button at the same
    // place of the screen this press leads to, or opening it again. The
    // press then takes the next case instead of two quick presses.
    bool wechselt = false;
    // The button is a text button, whose own release decides: a press slid
    // off it opens nothing (its page's test shows that), so the press takes
    // the next case whose release falls on it.
    bool los_entscheidet = false;
    // What the press shows and keeps showing; empty: the press ends the
    // loop the walk runs in, which must not poll again after it. For a
    // press that brings a question: what the answer shows.
    std::function<bool()> steht;
    // The question the press brings up in a box (a piece of its text);
    // empty: none. It is answered by `antwort`: 1 the first button ("Ja"),
    // 2 the second ("Nein").
    std::string frage;
    int antwort = 2;
};

// A press on `knopf` at (x, y), the hand going on to `nachbar` at (nx, ny).
inline Rundgang_Schritt Rundgang_Druck(std::string knopf, std::string nachbar, int x, int y, int nx, int ny)
{
    Rundgang_Schritt s;
    s.knopf = std::move(knopf);
    s.nachbar = std::move(nachbar);
    s.x = x;
    s.y = y;
    s.nx = nx;
    s.ny = ny;
    return s;
}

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
    std::vector<std::string> fragen;     // the questions its presses brought and it answered, in turn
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
    // how a press is made: as the press case in turn has it, held on the
    // button and slid off before the release, or resting on the button
    enum class Art { FALL, ABGERUTSCHT, RUHIG };
    struct Druck {
        Rundgang_Schritt s;
        Art art = Art::FALL;
        std::string weg;  // what it means when what it showed gives way
        std::string weg_nicht_da = ": what it opens did not come";  // and when it does not come
    };
    static void Poll(void* self);
    void Weiter();
    void Aufgeben(const std::string& wie);
    void Frage_Merken(const std::string& text);
    void Antworten(Requester_Art art, int antwort, const std::function<bool()>& danach);
    bool Box_Unverhofft();
    bool Frage_Steht();
    const uint8_t* Box_Zeile(int y, size_t& bytes) const;
    void Box_Merken();
    bool Box_Wie_Gemerkt() const;
    static constexpr int BOX_ZEILEN = 84;

    size_t fall_, abrutsch_;  // the next press case, and the next of those slid off
    Zustand zustand_ = Zustand::STEHT;
    Druck druck_;
    std::deque<Druck> folge_;  // the presses a question brought, still to come
    std::string was_;
    size_t aufrufe_ = 0;  // the questions asked before the last press
    uint64_t frist_ = 0, los_ = 0, stand_seit_ = 0, raus_ = 0;  // los_: the script's last release
    int hook_ = -1;
    // the question standing: its text, the calls asked before it, and the
    // box's face once it stood (its rows' bytes)
    std::string frage_;
    size_t fragen_vorher_ = 0;
    std::vector<uint8_t> box_;
    bool box_gemerkt_ = false;
    std::function<bool()> danach_;  // what the answer to the question asked shows
};
