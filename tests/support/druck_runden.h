#pragma once
// A press case run over a page that takes its own clicks, round by round as
// the page's loop runs: the case is made on one of the page's buttons (or
// rows, fields) with the hand going on to a neighbour, and what each round
// took is counted. The page's test says what a round is (its hit test, or
// one pass of its loop) and what the case owes the button.

#include <cstdint>
#include <vector>

#include "support/druck_faelle.h"
#include "support/maus_test.h"

struct Druck_Zaehlung {
    int gedrueckt = 0;  // rounds that took the button pressed
    int nachbar = 0;    // rounds that took the neighbour the hand went on to
    int andere = 0;     // rounds that took anything else
};

// What one round took: nothing (-1), one thing, or several (a page that
// works off every press its round brings).
inline std::vector<int> Druck_Genommen(int r) { return r < 0 ? std::vector<int>{} : std::vector<int>{r}; }
inline std::vector<int> Druck_Genommen(std::vector<int> r) { return r; }

// When Druck_Runden called now starts its case (its script's t).
inline uint64_t Druck_Runden_Start() { return Host_Time_Us() + 1000; }

// Runs the case from (x, y) to (nx, ny); `runde` is one round of the page and
// returns what it took (-1 for nothing), or a list of what it took. The rounds go on until the script is over and
// a while after it, `takt` apart on the virtual clock (the case's slow round
// instead, when it has one). A page whose buttons
// hold the round while the hand rests on one gets a resting place off them
// (ruhe_x, ruhe_y), where the hand goes once the case is over.
template <typename Runde>
Druck_Zaehlung Druck_Runden(const Druck_Fall& f, int x, int y, int nx, int ny, int gedrueckt, int nachbar,
                            Runde runde, uint64_t takt = 5000, int ruhe_x = -1, int ruhe_y = -1)
{
    Druck_Zaehlung z;
    if (f.runde_us) takt = f.runde_us;
    const uint64_t ende = f.skript(Druck_Runden_Start(), x, y, nx, ny);
    if (ruhe_x >= 0) Host_Script_Event(ende, Maus_Bewegung(ruhe_x, ruhe_y));
    while (Host_Time_Us() < ende + 50000 || Host_Events_Pending()) {
        Host_Advance_Us(takt);
        for (int r : Druck_Genommen(runde())) {
            if (r == gedrueckt) z.gedrueckt++;
            else if (r == nachbar) z.nachbar++;
            else z.andere++;
        }
    }
    return z;
}

// A page's loop run by itself (a menu's) takes the case's slow round while
// this stands: each poll point moves the clock on by it. The page's own pace
// comes back after.
class Druck_Takt {
public:
    explicit Druck_Takt(const Druck_Fall& f) : eigener_(Host_Auto_Advance_Us())
    {
        if (f.runde_us) Host_Set_Auto_Advance_Us(f.runde_us);
    }
    ~Druck_Takt() { Host_Set_Auto_Advance_Us(eigener_); }
    Druck_Takt(const Druck_Takt&) = delete;
    Druck_Takt& operator=(const Druck_Takt&) = delete;

private:
    uint64_t eigener_;
};

// What the case owes the button pressed: one take for each left press; none
// for a right press; and for a button whose release decides (a text button,
// an F-key), only the presses let go on it.
inline int Druck_Erwartet(const Druck_Fall& f, bool los_entscheidet)
{
    if (f.knopf != 1) return 0;
    return los_entscheidet ? Druck_Fall_Klicks(f) : f.druecke;
}
