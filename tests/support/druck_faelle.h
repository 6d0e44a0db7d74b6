#pragma once
// The ways a press reaches a page, once for the tests of every page that takes
// clicks. A busy machine, or a quick hand, hands a press over together with
// the move after it; a press may be held across one round of the page or
// several, be let go before the page looks, come twice in quick turn, or be
// a right press, or be held on the button and slid off before the release. In
// every case the page acts on the button that was pressed, never on the
// neighbour the hand went on to, and loses none: a button whose press acts
// (an icon, a lamp, a field of the page) once for each press; a button whose
// release decides (a text button, an F-key, a requester's button) once for
// each press let go on it, and not at all for a press let go off it, and
// nothing else on the page acts on that press either; a key or preset of the
// calculator acts at the release of each left press made on it, wherever the
// hand lets go.
// Each page's test runs the table over one of its buttons and a neighbouring
// one (see the mouse's own test for the reader itself).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

struct Druck_Fall {
    const char* name;
    int knopf;    // the button pressed: 1 left, 2 right
    int druecke;  // presses made on the button
    // Scripts the case from time t on: the hand at (x, y), the press or
    // presses there, the hand on to (nx, ny). Returns a time after the last
    // release, with the hand resting on (nx, ny).
    uint64_t (*skript)(uint64_t t, int x, int y, int nx, int ny);
    // How long the button is held at the pressed place before the hand goes
    // on with the button still down (microseconds; 0 when the hand goes on
    // with the button let go, or arrives with the press): a drag on a page
    // that has one.
    uint64_t ziehen_nach = 0;
    // Whether each release falls on the button pressed (the hand goes on
    // after it) or away from it, where the hand has gone with the button down.
    bool los_auf_knopf = true;
    // Presses made on the neighbour, each of which acts there (-1: a burst,
    // of which any number may act); 0 in the cases of one place.
    int nachbar = 0;
    // Whether the case's last press falls on the neighbour (it shows last).
    bool zuletzt_nachbar = false;
    // How long a round of the page lasts: 0, the page's own quick round; or
    // a poll every so many microseconds, as on a loaded machine or with a
    // scene running, so that a press and the next come in at one poll.
    uint64_t runde_us = 0;
    // When the neighbour's press that shows last is made, after the case's
    // start (0: not timed). It acts within DRUCK_NACHBAR_BINNEN_US of that.
    uint64_t nachbar_gemacht = 0;
};

// A press after a burst acts as soon as a single one does.
constexpr uint64_t DRUCK_NACHBAR_BINNEN_US = 100000;
// How long after a burst the neighbour's press of Druck_Faelle_Zwei_Stellen's
// last case is made.
constexpr uint64_t SALVE_NACHBAR_NACH = 200000;

// The clicks a button whose release decides gets from the case's presses:
// each press, when it is let go on the button; none, when it is let go off it.
int Druck_Fall_Klicks(const Druck_Fall& f);
// The times a key or preset of the calculator acts on the case's presses:
// once for each left press made on it, let go on it or off it.
int Druck_Fall_Rechner_Klicks(const Druck_Fall& f);

// Every case; Druck_Faelle_Links those of the left button alone.
const std::vector<Druck_Fall>& Druck_Faelle();
const std::vector<Druck_Fall>& Druck_Faelle_Links();

// How long after the case's script ends a page's test leaves its next press
// of its own (the right press that leaves the menu): a moment at the page's
// own round; at a slow one the page serves the case press by press, each of
// its rounds many polls long, the presses of a burst too.
uint64_t Druck_Fall_Danach(const Druck_Fall& f);

// The cases of presses on two places of a page: a press on the button, then
// quickly one on its neighbour (both act, each where made); a resting press
// on the button after a burst of quick presses on the neighbour (it acts).
// Each runs with the page's own round and with slow rounds of 20 and 60 ms
// (runde_us). Last, a burst of 30 presses within 5 ms on the button (each
// counts) and a resting press on the neighbour 0.2 s after, which acts
// within DRUCK_NACHBAR_BINNEN_US of its making (nachbar_gemacht). A page's test runs them through the page's handler and the
// wait after it; a wait that spent the presses made after the one it
// waited out, or the newest one a slow round handed over with it, loses the
// second press.
const std::vector<Druck_Fall>& Druck_Faelle_Zwei_Stellen();

// A quick double click made before the page began, while the game computed:
// no poll takes it in before the page's first, and the driver hands its
// second press out later still. The case scripts it from t (now) and moves
// the clock on past it without a poll; the page begins when it returns, the
// hand gone on to (nx, ny). It acts on nothing: no button, no press anywhere.
// Returns a time after the driver handed all of it over.
extern const Druck_Fall DRUCK_VOR_DER_SEITE;

// A press made as a box (a question, a notice) appears, aimed at the page
// beneath: the third press of a quick triple click whose second opened the
// box. The case scripts from t, the box's first picture, a click at (x, y)
// within the box's first quarter second, the hand on to (nx, ny). It answers
// nothing, neither on a button nor as a press anywhere; a press made after
// the box has stood answers. Returns a time after the release.
extern const Druck_Fall DRUCK_BEIM_ERSCHEINEN;

// The case's name as a test's name.
std::string Druck_Fall_Name(const testing::TestParamInfo<Druck_Fall>& info);
// A case's description as a test's name: its letters and digits alone.
std::string Test_Name_Aus(const char* text);
void PrintTo(const Druck_Fall& f, std::ostream* os);
