#include "support/druck_faelle.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "platform/mouse/maustreiber.h"
#include "support/maus_test.h"

namespace {

// the first event comes a little after t: the page stands by then
constexpr uint64_t VOR = 200000;
// a release the driver delivers at once: the button was down long enough
constexpr uint64_t GEHALTEN = MAUS_MIN_DRUCK_US + 20000;

// Down and up at (x, y), the hand on to (nx, ny) in the same moment: the
// page's next poll gets all three, the press and release already past.
uint64_t Weg_Vor_Der_Runde(uint64_t t, int x, int y, int nx, int ny)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR + GEHALTEN, Maus_Knopf(0, x, y));
    Host_Script_Event(t + VOR + GEHALTEN, Maus_Bewegung(nx, ny));
    return t + VOR + GEHALTEN + 100000;
}

// The press of `knopf` comes together with the move: the hand is elsewhere
// when the page first sees the button down, and lets go there.
uint64_t Knopf_Mit_Der_Bewegung(int knopf, uint64_t t, int x, int y, int nx, int ny)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(knopf, x, y));
    Host_Script_Event(t + VOR, Maus_Bewegung(nx, ny));
    Host_Script_Event(t + VOR + GEHALTEN, Maus_Knopf(0, nx, ny));
    return t + VOR + GEHALTEN + 100000;
}

uint64_t Mit_Der_Bewegung(uint64_t t, int x, int y, int nx, int ny)
{
    return Knopf_Mit_Der_Bewegung(1, t, x, y, nx, ny);
}

// Held on the button across one round of the page and let go after the
// hand has gone on.
uint64_t Gehalten_Eine_Runde(uint64_t t, int x, int y, int nx, int ny)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR + GEHALTEN, Maus_Bewegung(nx, ny));
    Host_Script_Event(t + VOR + GEHALTEN + 20000, Maus_Knopf(0, nx, ny));
    return t + VOR + GEHALTEN + 120000;
}

// Held for a long while, many rounds, then the hand goes on with the button
// still down and lets go there.
uint64_t Gehalten_Viele_Runden(uint64_t t, int x, int y, int nx, int ny)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR + 600000, Maus_Bewegung(nx, ny));
    Host_Script_Event(t + VOR + 700000, Maus_Knopf(0, nx, ny));
    return t + VOR + 800000;
}

// Down and up at once (the driver still shows it down for its shortest
// press), the hand going on a moment later.
uint64_t Los_Vor_Der_Runde(uint64_t t, int x, int y, int nx, int ny)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(0, x, y));
    Host_Script_Event(t + VOR + GEHALTEN, Maus_Bewegung(nx, ny));
    return t + VOR + GEHALTEN + 100000;
}

// Two quick presses on the button, the second as soon as the driver let the
// first go, the hand going on with the second's release.
uint64_t Zwei_Schnell(uint64_t t, int x, int y, int nx, int ny)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(0, x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(0, x, y));
    Host_Script_Event(t + VOR + 2 * GEHALTEN, Maus_Bewegung(nx, ny));
    return t + VOR + 2 * GEHALTEN + 100000;
}

// A right press with the hand going on at once.
uint64_t Rechts_Und_Weg(uint64_t t, int x, int y, int nx, int ny)
{
    return Knopf_Mit_Der_Bewegung(2, t, x, y, nx, ny);
}

// Two quick clicks on the button (let go sooner than the driver shows a
// button up), the hand going on the moment the second is let go: the driver
// hands the first release and the whole second click over after the move.
uint64_t Zwei_Schnell_Und_Weg(uint64_t t, int x, int y, int nx, int ny)
{
    constexpr uint64_t TIPP = 10000;
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR + TIPP, Maus_Knopf(0, x, y));
    Host_Script_Event(t + VOR + 2 * TIPP, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR + 3 * TIPP, Maus_Knopf(0, x, y));
    Host_Script_Event(t + VOR + 3 * TIPP, Maus_Bewegung(nx, ny));
    return t + VOR + 3 * TIPP + 2 * GEHALTEN + 100000;
}

// Pressed on the button and held there a while (the page shows it pressed),
// then slid off in a few steps onto the neighbour with the button down, and
// let go there.
uint64_t Abgerutscht(uint64_t t, int x, int y, int nx, int ny)
{
    constexpr uint64_t HALTEN = 250000, SCHRITT = 20000;
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    uint64_t z = t + VOR + HALTEN;
    for (int s = 1; s <= 4; s++, z += SCHRITT)
        Host_Script_Event(z, Maus_Bewegung(x + (nx - x) * s / 4, y + (ny - y) * s / 4));
    Host_Script_Event(z + SCHRITT, Maus_Knopf(0, nx, ny));
    return z + SCHRITT + 100000;
}

// A press on the button and, as quickly as a hand goes, one on the
// neighbour: the first release, the move and the second press come in
// before the driver has shown the first press its shortest while, so the
// page meets the second press while it waits out the first.
uint64_t Hier_Dann_Nachbar(uint64_t t, int x, int y, int nx, int ny)
{
    constexpr uint64_t TIPP = 10000;
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + VOR, Maus_Knopf(1, x, y));
    Host_Script_Event(t + VOR + TIPP, Maus_Knopf(0, x, y));
    Host_Script_Event(t + VOR + 2 * TIPP, Maus_Bewegung(nx, ny));
    Host_Script_Event(t + VOR + 3 * TIPP, Maus_Knopf(1, nx, ny));
    Host_Script_Event(t + VOR + 4 * TIPP, Maus_Knopf(0, nx, ny));
    return t + VOR + 4 * TIPP + 2 * GEHALTEN + 100000;
}

// Presses in a burst, each let go at once.
constexpr int SALVE = 30;

// A burst of quick presses on the neighbour, then, a moment after, a press
// on the button held as a resting hand holds it. A slow round works the
// burst off a press a round, the resting press behind it.
uint64_t Ruhig_Nach_Salve(uint64_t t, int x, int y, int nx, int ny)
{
    constexpr uint64_t TIPP = 10000, PAUSE = 500000, RUHE = 150000;
    Host_Script_Event(t, Maus_Bewegung(nx, ny));
    uint64_t z = t + VOR;
    for (int i = 0; i < SALVE; i++, z += 2 * TIPP) {
        Host_Script_Event(z, Maus_Knopf(1, nx, ny));
        Host_Script_Event(z + TIPP, Maus_Knopf(0, nx, ny));
    }
    z += PAUSE;
    Host_Script_Event(z, Maus_Bewegung(x, y));
    Host_Script_Event(z + TIPP, Maus_Knopf(1, x, y));
    Host_Script_Event(z + TIPP + RUHE, Maus_Knopf(0, x, y));
    return std::max(z + TIPP + RUHE, t + VOR + uint64_t(SALVE + 1) * 2 * GEHALTEN) + 100000;
}

// A burst of 30 presses on the button within 5 ms (a bouncing button, a
// macro mouse), then, 0.2 s after it, a press on the neighbour held as a
// resting hand holds it. The burst holds nothing back: the neighbour's press
// acts as soon as a single one would.
uint64_t Nachbar_Nach_Salve(uint64_t t, int x, int y, int nx, int ny)
{
    constexpr uint64_t ABSTAND = 160, RUHE = 150000;
    Host_Script_Event(t, Maus_Bewegung(x, y));
    uint64_t z = t + VOR;
    for (int i = 0; i < SALVE; i++, z += ABSTAND) {
        Host_Script_Event(z, Maus_Knopf(1, x, y));
        Host_Script_Event(z + ABSTAND / 2, Maus_Knopf(0, x, y));
    }
    Host_Script_Event(t + VOR + SALVE_NACHBAR_NACH - 20000, Maus_Bewegung(nx, ny));
    Host_Script_Event(t + VOR + SALVE_NACHBAR_NACH, Maus_Knopf(1, nx, ny));
    Host_Script_Event(t + VOR + SALVE_NACHBAR_NACH + RUHE, Maus_Knopf(0, nx, ny));
    return t + VOR + SALVE_NACHBAR_NACH + RUHE + 100000;
}

// A click 100 ms after t, shorter than the driver shows a press, the hand
// going on at its release.
uint64_t Beim_Erscheinen(uint64_t t, int x, int y, int nx, int ny)
{
    constexpr uint64_t NACH = 100000, TIPP = 40000;
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + NACH, Maus_Knopf(1, x, y));
    Host_Script_Event(t + NACH + TIPP, Maus_Knopf(0, x, y));
    Host_Script_Event(t + NACH + TIPP, Maus_Bewegung(nx, ny));
    return t + NACH + TIPP + GEHALTEN;
}

// A quick double click while the game computes: the clock moves on past it
// with no poll and no wait taking it in (it is scripted once the clock has
// passed it), so the page's first pump takes it in: where the host stamps as
// the window does, the page's start, else its first poll.
uint64_t Vor_Der_Seite(uint64_t t, int x, int y, int nx, int ny)
{
    constexpr uint64_t TIPP = 10000;
    const uint64_t seite = t + 5 * TIPP;
    if (Host_Time_Us() < seite) Host_Warten_Us(seite - Host_Time_Us());
    Host_Script_Event(t, Maus_Bewegung(x, y));
    for (int i = 0; i < 2; i++) {
        Host_Script_Event(t + (2 * i + 1) * TIPP, Maus_Knopf(1, x, y));
        Host_Script_Event(t + (2 * i + 2) * TIPP, Maus_Knopf(0, x, y));
    }
    Host_Script_Event(t + 4 * TIPP, Maus_Bewegung(nx, ny));
    return seite + 2 * GEHALTEN + 100000;
}

constexpr uint64_t LANGSAM = 20000, SEHR_LANGSAM = 60000;

}  // namespace

const std::vector<Druck_Fall>& Druck_Faelle_Zwei_Stellen()
{
    static const std::vector<Druck_Fall> faelle = {
        {"a press on the button then quickly one on its neighbour", 1, 1, Hier_Dann_Nachbar, 0, true, 1, true},
        {"a press on the button then quickly one on its neighbour, rounds of 20 ms", 1, 1, Hier_Dann_Nachbar, 0,
         true, 1, true, LANGSAM},
        {"a press on the button then quickly one on its neighbour, rounds of 60 ms", 1, 1, Hier_Dann_Nachbar, 0,
         true, 1, true, SEHR_LANGSAM},
        {"a resting press after a burst of 30 quick presses", 1, 1, Ruhig_Nach_Salve, 0, true, -1, false},
        {"a resting press after a burst of 30 quick presses, rounds of 20 ms", 1, 1, Ruhig_Nach_Salve, 0, true, -1,
         false, LANGSAM},
        {"a resting press after a burst of 30 quick presses, rounds of 60 ms", 1, 1, Ruhig_Nach_Salve, 0, true, -1,
         false, SEHR_LANGSAM},
        {"a burst of 30 presses within 5 ms, a resting press on the neighbour 0.2 s after", 1, SALVE,
         Nachbar_Nach_Salve, 0, true, 1, true, 0, VOR + SALVE_NACHBAR_NACH},
    };
    return faelle;
}

const Druck_Fall DRUCK_VOR_DER_SEITE = {"a double click made before the page began, taken in at its first poll", 1, 2,
                                        Vor_Der_Seite};

const Druck_Fall DRUCK_BEIM_ERSCHEINEN = {"a press made as a question appears", 1, 1, Beim_Erscheinen};

// No two cases of two presses stand side by side: a walk that must not press
// twice at one place takes the next case instead.
const std::vector<Druck_Fall>& Druck_Faelle()
{
    static const std::vector<Druck_Fall> faelle = {
        {"pressed and let go, the hand gone on before the page looks", 1, 1, Weg_Vor_Der_Runde},
        {"the press arriving with the move", 1, 1, Mit_Der_Bewegung, 0, false},
        {"held across a round, let go after the hand went on", 1, 1, Gehalten_Eine_Runde, GEHALTEN, false},
        {"held across many rounds, let go after the hand went on", 1, 1, Gehalten_Viele_Runden, 600000, false},
        {"let go before the page looks", 1, 1, Los_Vor_Der_Runde},
        {"two quick presses, the second as soon as the first is let go", 1, 2, Zwei_Schnell},
        {"held on the button and slid off before the release", 1, 1, Abgerutscht, 250000, false},
        {"two quick presses, the hand moving on at once", 1, 2, Zwei_Schnell_Und_Weg},
        {"a right press, the hand going on", 2, 1, Rechts_Und_Weg, 0, false},
    };
    return faelle;
}

const std::vector<Druck_Fall>& Druck_Faelle_Links()
{
    static const std::vector<Druck_Fall> links = [] {
        std::vector<Druck_Fall> v;
        for (const Druck_Fall& f : Druck_Faelle())
            if (f.knopf == 1) v.push_back(f);
        return v;
    }();
    return links;
}

uint64_t Druck_Fall_Danach(const Druck_Fall& f)
{
    constexpr uint64_t POLLS = 500;
    return f.runde_us ? POLLS * f.runde_us : 100000;
}

int Druck_Fall_Klicks(const Druck_Fall& f) { return f.los_auf_knopf ? f.druecke : 0; }

int Druck_Fall_Rechner_Klicks(const Druck_Fall& f) { return f.knopf == 1 ? f.druecke : 0; }

std::string Druck_Fall_Name(const testing::TestParamInfo<Druck_Fall>& info)
{
    std::string name;
    bool gross = true;
    for (const char* c = info.param.name; *c; c++) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            gross = true;
            continue;
        }
        name += gross ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
        gross = false;
    }
    return name;
}

std::string Test_Name_Aus(const char* text)
{
    std::string name;
    for (const char* c = text; *c; c++)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

void PrintTo(const Druck_Fall& f, std::ostream* os) { *os << f.name; }
