#pragma once
// A click timed from a page's first picture on the window: the page the game
// puts up by itself counts its quarter second from there, as a player's hand
// does. From construction on, the first frame presented scripts a click at
// (x, y) `nach` later (the hand put there at once), let go when the case
// says, with the left button or
// another one (a page the right button ends), and a second, slower one
// at (x2, y2) a second and a half after the picture should the first be
// taken by nothing: whichever ends the page, the test goes on. A case of the
// window's stamping has the host stamp each event when a pump takes it in
// (a poll, a reader's start, a wait), as the window does, while it stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/host/host.h"
#include "platform/mouse/maustreiber.h"
#include "platform/video/vesa.h"
#include "support/maus_test.h"

// The two presses a page that came by itself is tried with: one 0.1 s after
// its first picture (the late half of a double click on the page before),
// which acts nowhere, and one after its quarter second, which acts at once.
// Each also with the window's stamping. A press made as the hand arrives on
// the place (it rested elsewhere since the picture; a bar's button under it
// has not glowed yet) acts at once too, 0.3 s or 1.0 s after the picture.
// An early press let go only after the quarter second is none either: the
// page that looks once its picture has stood a while (a series' pause) finds
// it and its release together, the release still held back for the press's
// shortest time.
struct Erstes_Bild_Fall {
    const char* wann;
    uint64_t nach;
    bool wirkt;
    bool fenster = false;    // stamped as the window stamps (Host_Stempel_Wie_Fenster)
    bool ankommend = false;  // the hand arrives with the press, from ERSTES_BILD_ANDERSWO off the place
    uint64_t los = 0;        // the release after the picture; 0: ERSTES_BILD_KURZ after the press
};
// How long a quick click holds its button: a little longer than the
// driver's shortest press.
constexpr uint64_t ERSTES_BILD_KURZ = MAUS_MIN_DRUCK_US + 5000;
inline uint64_t Erstes_Bild_Los(const Erstes_Bild_Fall& f) { return f.los ? f.los : f.nach + ERSTES_BILD_KURZ; }
inline const Erstes_Bild_Fall ERSTES_BILD_FAELLE[] = {
    {"0.1 s after it showed", 100000, false},
    {"0.3 s after it showed", 300000, true},
    {"0.1 s after it showed, stamped as the window stamps", 100000, false, true},
    {"0.3 s after it showed, stamped as the window stamps", 300000, true, true},
    {"0.3 s after it showed, the hand arriving with it", 300000, true, false, true},
    {"0.3 s after it showed, the hand arriving with it, stamped as the window stamps", 300000, true, true, true},
    {"1.0 s after it showed, the hand arriving with it, stamped as the window stamps", 1000000, true, true, true},
    {"0.1 s after it showed, let go at 0.4 s", 100000, false, false, false, 400000},
    {"0.23 s after it showed, let go at 0.28 s", 230000, false, false, false, 280000},
    {"0.1 s after it showed, let go at 0.4 s, stamped as the window stamps", 100000, false, true, false, 400000},
    {"0.23 s after it showed, let go at 0.28 s, stamped as the window stamps", 230000, false, true, false, 280000},
};
// How far up and left of the press the hand rests before it arrives.
constexpr int ERSTES_BILD_ANDERSWO = 90;

class Erstes_Bild_Klick {
public:
    Erstes_Bild_Klick(int x, int y, const Erstes_Bild_Fall& f, int x2, int y2, int taste = 1)
        : x_(x), y_(y), x2_(x2), y2_(y2), taste_(taste), nach_(f.nach), los_(Erstes_Bild_Los(f)),
          ankommend_(f.ankommend)
    {
        Host_Set_Present_Beobachter(&Erstes_Bild_Klick::Bild, this);
        Host_Stempel_Wie_Fenster(f.fenster);
    }
    ~Erstes_Bild_Klick()
    {
        Host_Set_Present_Beobachter(nullptr, nullptr);
        Host_Stempel_Wie_Fenster(false);
    }
    Erstes_Bild_Klick(const Erstes_Bild_Klick&) = delete;
    Erstes_Bild_Klick& operator=(const Erstes_Bild_Klick&) = delete;

    uint64_t bild = 0;     // when the first picture came (0: none yet)
    uint64_t druck = 0;    // the first click's press
    uint64_t spaeter = 0;  // the second click's press

private:
    static void Bild(const std::vector<uint32_t>&, int, int, void* user)
    {
        auto* k = static_cast<Erstes_Bild_Klick*>(user);
        if (k->bild) return;
        k->bild = Host_Time_Us();
        if (k->ankommend_) {
            // rests off the place from the picture on, and comes with the press
            Host_Script_Event(k->bild, Maus_Bewegung(std::max(k->x_ - ERSTES_BILD_ANDERSWO, 0),
                                                     std::max(k->y_ - ERSTES_BILD_ANDERSWO, 0)));
            Host_Script_Event(k->bild + k->nach_, Maus_Bewegung(k->x_, k->y_));
            Host_Script_Event(k->bild + k->nach_, Maus_Knopf(k->taste_, k->x_, k->y_));
            Host_Script_Event(k->bild + k->los_, Maus_Knopf(0, k->x_, k->y_));
            k->druck = k->bild + k->nach_;
        } else {
            k->druck = Klick(k->x_, k->y_, k->taste_, k->bild + k->nach_, k->bild + k->los_);
        }
        k->spaeter = Klick(k->x2_, k->y2_, k->taste_, k->bild + 1500000, k->bild + 1500000 + ERSTES_BILD_KURZ);
    }
    static uint64_t Klick(int x, int y, int taste, uint64_t druck, uint64_t los)
    {
        Host_Script_Event(druck - 20000, Maus_Bewegung(x, y));
        Host_Script_Event(druck, Maus_Knopf(taste, x, y));
        Host_Script_Event(los, Maus_Knopf(0, x, y));
        return druck;
    }
    int x_, y_, x2_, y2_, taste_;
    uint64_t nach_, los_;
    bool ankommend_;
};



// After the page went: it went by the first press when that one acts, else
// only by the second.
inline void Erstes_Bild_Pruefen(const Erstes_Bild_Klick& klick, const Erstes_Bild_Fall& f)
{
    ASSERT_NE(klick.bild, 0u) << "the page put up no picture";
    if (f.wirkt)
        EXPECT_LT(Host_Time_Us(), klick.spaeter) << "the press after the quarter second was lost";
    else
        EXPECT_GE(Host_Time_Us(), klick.spaeter) << "the early press acted on the page";
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // what the page left stands on the window, so that the next page's first
    // picture is a change the window shows (the window shows none while the
    // screen rests, and a page gone by a late click has just gone)
    Vesa_Present_Check(true);
}
