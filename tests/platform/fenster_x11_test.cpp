// The window's own paths in a real X server: a private Xvfb of the window's
// size, the hand moved and pressed through XTest, so that every event goes
// through the server, SDL's X11 driver and the host's wait on the connection.
// These tests run on the real clock by necessity; each takes about a second.
// What a test checks it waits for, at most two seconds, and a check that
// something does not come waits for a sign that the window took in all the
// hand did before (Eingeholt), not for a pause that a loaded machine outlasts.
#include "platform/host/host.h"
// ELF_X11: the host was built with its X code
#include "platform/host/zeiger_x11.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#if defined(ELF_XTEST) && defined(ELF_X11)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#if defined(ELF_XTEST) && defined(ELF_X11)

// What the window's handler saw: each event with the host's time when it
// was delivered.
struct Gesehen {
    Host_Event ev;
    uint64_t geliefert;
};

// When moves of the hand were last handed over (the hand's thread reads it).
std::atomic<uint64_t> letzte_uebergabe{0};

void Merken(const Host_Event& ev, void* user)
{
    static_cast<std::vector<Gesehen>*>(user)->push_back({ev, Host_Time_Us()});
    if (ev.art == HOST_EV_MOUSE_MOVE) letzte_uebergabe = Host_Time_Us();
}

void Warten_Bis(uint64_t us)
{
    const uint64_t jetzt = Host_Time_Us();
    if (us > jetzt) std::this_thread::sleep_for(std::chrono::microseconds(us - jetzt));
}

// The sign the tests send the window after what the hand did (see
// Eingeholt): the last that came, by its number.
Atom zeichen_art = None;
long zeichen_gekommen = 0;
Uint32 zeichen_ms = 0;  // when SDL took it in

int Zeichen_Sehen(void*, SDL_Event* e)
{
    if (e->type != SDL_SYSWMEVENT || !e->syswm.msg || e->syswm.msg->subsystem != SDL_SYSWM_X11) return 1;
    const XEvent& m = e->syswm.msg->msg.x11.event;
    if (m.type == ClientMessage && m.xclient.message_type == zeichen_art) {
        zeichen_gekommen = m.xclient.data.l[0];
        zeichen_ms = e->common.timestamp;
    }
    return 1;
}

// The window's size, and the screen's: larger, so that the hand can press
// and let go outside the window. The window stands where the server put it
// (found once it shows); the hand's places are given in the window's.
constexpr int BREITE = 640, HOEHE = 480;
constexpr int SCHIRM_BREITE = 1024, SCHIRM_HOEHE = 768;

class Host_X11 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        grund_ = "Xvfb is not installed (scripts/deps.sh --test installs it): the window's X11 paths go untested";
        if (!Auf_Pfad("Xvfb")) return;
        grund_ = "Xvfb did not start";
        int rohr[2];
        if (pipe(rohr) != 0) return;
        const pid_t pid = fork();
        if (pid == 0) {
            ::close(rohr[0]);
            const std::string fd = std::to_string(rohr[1]);
            const std::string schirm = std::to_string(SCHIRM_BREITE) + "x" + std::to_string(SCHIRM_HOEHE) + "x24";
            // its complaints (no keyboard layout files) are no fault of ours
            freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", schirm.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(rohr[1]);
        if (pid < 0) {
            ::close(rohr[0]);
            return;
        }
        xvfb_ = pid;
        // the server writes its display number once it takes connections
        std::string nummer;
        pollfd p{rohr[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, 10000) > 0 && ::read(rohr[0], &c, 1) == 1 && c != '\n') nummer += c;
        ::close(rohr[0]);
        if (nummer.empty()) return;
        alt_anzeige_ = Variable("DISPLAY");
        alt_treiber_ = Variable("SDL_VIDEODRIVER");
        setenv("DISPLAY", (":" + nummer).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        hand_ = XOpenDisplay(nullptr);
        if (!hand_) return;
        zeichen_art = XInternAtom(hand_, "ELF_TEST_ZEICHEN", False);
        grund_.clear();
    }

    static void TearDownTestSuite()
    {
        if (hand_) XCloseDisplay(hand_);
        hand_ = nullptr;
        Zuruecksetzen("DISPLAY", alt_anzeige_);
        Zuruecksetzen("SDL_VIDEODRIVER", alt_treiber_);
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
        xvfb_ = -1;
    }

    void SetUp() override
    {
        if (!grund_.empty()) GTEST_SKIP() << grund_;
        ASSERT_TRUE(Host_Open(HOST_WINDOW));
        Host_Reset();
        SDL_AddEventWatch(Zeichen_Sehen, nullptr);
        // the first picture shows the window
        const std::vector<uint32_t> bild(size_t(BREITE) * HOEHE, 0);
        Host_Present(bild.data(), BREITE, HOEHE, BREITE);
        ASSERT_TRUE(Fenster_Finden()) << "the window did not show";
        Host_Input_Handler_Add(Merken, &gesehen_);
        // the mouse driver's tick, which wakes a waiting page 18 times a second
        takt_ = Host_Timer_Add(54925, [](void*) {}, nullptr);
        Hin(10, 10);
        ASSERT_TRUE(Eingeholt()) << "the window's first events";
        // SDL gives the window the focus as it shows it (there is no window
        // manager), and a press within 10 ms of that is the click that gave
        // it (Fokus_Klick): a test's first press comes later
        const Uint32 fokus = zeichen_ms;
        Pollen_Bis_Dass([fokus] { return SDL_GetTicks() - fokus > 10; });
        gesehen_.clear();
    }

    void TearDown() override
    {
        if (!grund_.empty()) return;
        // a button a failed test left held is let go, so that the next
        // begins with none
        Window w = 0;
        int i = 0;
        unsigned int maske = 0;
        XQueryPointer(hand_, DefaultRootWindow(hand_), &w, &w, &i, &i, &i, &i, &maske);
        for (unsigned int knopf = 1; knopf <= 3; knopf++)
            if (maske & (Button1Mask << (knopf - 1))) Knopf(false, knopf);
        SDL_DelEventWatch(Zeichen_Sehen, nullptr);
        Host_Reset();
        Host_Close();
    }

    // How long a test waits for what it checks: far longer than the window
    // takes even on a machine loaded with forty busy loops.
    static constexpr uint64_t FRIST_US = 2000000;

    // The page polls until `da` says that what the test waits for has come,
    // FRIST_US at most; whether it came.
    template <class Bedingung>
    static bool Pollen_Bis_Dass(Bedingung da)
    {
        const uint64_t bis = Host_Time_Us() + FRIST_US;
        while (!da()) {
            if (Host_Time_Us() >= bis) return false;
            Host_Poll();
        }
        return true;
    }

    // The hand's thread runs `fuehren` while the page polls, to its end.
    template <class Hand>
    static void Hand_Fuehren(Hand fuehren)
    {
        std::atomic<bool> fertig{false};
        std::thread hand([&fuehren, &fertig] {
            fuehren();
            fertig = true;
        });
        while (!fertig) Host_Poll();
        hand.join();
    }

    // Whether the window took in all the hand did so far: a message sent to
    // it now, which the server hands on after the events of all that, has
    // come, and nothing waits to be handed over.
    static bool Eingeholt()
    {
        XClientMessageEvent m{};
        m.type = ClientMessage;
        m.window = fenster_;
        m.message_type = zeichen_art;
        m.format = 32;
        m.data.l[0] = ++zeichen_gesendet_;
        XSendEvent(hand_, fenster_, False, NoEventMask, reinterpret_cast<XEvent*>(&m));
        XFlush(hand_);
        const long nummer = zeichen_gesendet_;
        return Pollen_Bis_Dass([nummer] { return zeichen_gekommen >= nummer && Host_Events_Pending() == 0; });
    }

    // A page waiting for the player until `bis`: poll points, nothing else.
    static void Pollen_Bis(uint64_t bis)
    {
        while (Host_Time_Us() < bis) Host_Poll();
    }

    static void Hin(int x, int y)
    {
        XTestFakeMotionEvent(hand_, -1, fenster_x_ + x, fenster_y_ + y, 0);
        XFlush(hand_);
    }

    static Display* Hand() { return hand_; }
    // SDL's window (the host's one, numbered on with each test's)
    static SDL_Window* Sdl_Fenster()
    {
        SDL_Window* fenster = nullptr;
        for (Uint32 id = 1; id < 1000 && !fenster; id++) fenster = SDL_GetWindowFromID(id);
        return fenster;
    }
    static Window Spielfenster() { return fenster_; }
    static int Fx() { return fenster_x_; }
    static int Fy() { return fenster_y_; }
    static void Knopf(bool unten, unsigned int knopf = 1)
    {
        XTestFakeButtonEvent(hand_, knopf, unten, 0);
        XFlush(hand_);
    }

    // Where the window stands on the screen, once the server shows it (the
    // one window of the screen).
    static bool Fenster_Finden()
    {
        const Window wurzel = DefaultRootWindow(hand_);
        for (int versuch = 0; versuch < 200; versuch++) {
            Window w = 0, eltern = 0, *kinder = nullptr;
            unsigned int n = 0;
            bool da = false;
            if (XQueryTree(hand_, wurzel, &w, &eltern, &kinder, &n)) {
                for (unsigned int i = 0; i < n && !da; i++) {
                    XWindowAttributes a{};
                    Window kind = 0;
                    if (!XGetWindowAttributes(hand_, kinder[i], &a) || a.map_state != IsViewable) continue;
                    da = XTranslateCoordinates(hand_, kinder[i], wurzel, 0, 0, &fenster_x_, &fenster_y_, &kind);
                    if (da) fenster_ = kinder[i];
                }
                if (kinder) XFree(kinder);
            }
            if (da) return true;
            Host_Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Where the hand is `t` ms into a sweep: one pixel a millisecond along
    // row 200, from x 20 to 620 and back.
    static int Hand_X(int t) { return 20 + (t % 1200 < 600 ? t % 1200 : 1200 - t % 1200); }

    // The hand sweeps for `ms` milliseconds from `start`, and goes down and
    // up at each of the times in `druecke` (ms after start; made at the
    // host's time given back in `gemacht`): just after the next hand-over of
    // its moves, when the one after is a frame away.
    static void Fegen(uint64_t start, int ms, const std::vector<int>& druecke, std::vector<uint64_t>* gemacht)
    {
        size_t d = 0;
        bool unten = false;
        for (int t = 0; t <= ms; t++) {
            Warten_Bis(start + uint64_t(t) * 1000);
            Hin(Hand_X(t), 200);
            if (unten) {
                Knopf(false);
                unten = false;
            }
            if (d < druecke.size() && t == druecke[d]) {
                const uint64_t vorher = letzte_uebergabe;
                for (int i = 0; i < 50 && letzte_uebergabe == vorher; i++) Warten_Bis(Host_Time_Us() + 1000);
                gemacht->push_back(Host_Time_Us());
                Knopf(true);
                unten = true;
                d++;
            }
        }
    }

    std::vector<Gesehen> Knoepfe() const
    {
        std::vector<Gesehen> k;
        for (const Gesehen& g : gesehen_)
            if (g.ev.art == HOST_EV_MOUSE_BUTTON && g.ev.buttons) k.push_back(g);
        return k;
    }

    // The buttons held after each change handed over.
    std::vector<int> Tasten() const
    {
        std::vector<int> t;
        for (const Gesehen& g : gesehen_)
            if (g.ev.art == HOST_EV_MOUSE_BUTTON) t.push_back(g.ev.buttons);
        return t;
    }

    // Whether the last change of the buttons handed over left `knoepfe` held.
    bool Zuletzt_Gehalten(int knoepfe) const
    {
        const std::vector<int> t = Tasten();
        return !t.empty() && t.back() == knoepfe;
    }

    // Whether the last move handed over put the pointer at (x, y).
    bool Zuletzt_Bei(int x, int y) const
    {
        for (auto g = gesehen_.rbegin(); g != gesehen_.rend(); ++g)
            if (g->ev.art == HOST_EV_MOUSE_MOVE) return g->ev.x == x && g->ev.y == y;
        return false;
    }

    std::vector<Gesehen> gesehen_;
    int takt_ = -1;

private:
    static bool Auf_Pfad(const char* name)
    {
        const char* pfad = std::getenv("PATH");
        std::string rest = pfad ? pfad : "";
        for (size_t a = 0; a <= rest.size();) {
            size_t e = rest.find(':', a);
            if (e == std::string::npos) e = rest.size();
            const std::string datei = rest.substr(a, e - a) + "/" + name;
            if (e > a && access(datei.c_str(), X_OK) == 0) return true;
            a = e + 1;
        }
        return false;
    }

    static std::pair<bool, std::string> Variable(const char* name)
    {
        const char* v = std::getenv(name);
        return {v != nullptr, v ? v : ""};
    }

    static void Zuruecksetzen(const char* name, const std::pair<bool, std::string>& alt)
    {
        if (alt.first) setenv(name, alt.second.c_str(), 1);
        else unsetenv(name);
    }

    static inline std::string grund_;
    static inline pid_t xvfb_ = -1;
    static inline Display* hand_ = nullptr;
    static inline int fenster_x_ = 0, fenster_y_ = 0;
    static inline Window fenster_ = 0;
    static inline long zeichen_gesendet_ = 0;
    static inline std::pair<bool, std::string> alt_anzeige_, alt_treiber_;
};

#endif

}  // namespace

#if defined(ELF_XTEST) && defined(ELF_X11)

// The window's events are taken in while the game waits (a pause, a tick, a
// presentation): clicks made 100, 400 and 700 ms into a one-second wait are
// dated when they were made, not when the wait ends, and the wait still lasts
// its second. Two of the three within 100 ms, so that one click the loaded
// machine held up does not count: beside six busy loops a wait woke 20-30
// ms after a click, and a click taken in only when the wait ends is 300 ms
// late or more.
TEST_F(Host_X11, AClickMadeInsideAWaitIsStampedWhenItWasMade)
{
    constexpr int KLICKS = 3;
    std::array<std::atomic<uint64_t>, KLICKS> vor{}, nach{};
    const uint64_t beginn = Host_Time_Us();
    std::thread finger([&vor, &nach, beginn] {
        for (int i = 0; i < KLICKS; i++) {
            const uint64_t bei = beginn + 100000 + uint64_t(i) * 300000;
            Warten_Bis(bei);
            vor[i] = Host_Time_Us();
            Knopf(true);
            nach[i] = Host_Time_Us();
            Warten_Bis(bei + 50000);
            Knopf(false);
        }
    });
    Host_Delay_Ms(1000);
    const uint64_t ende = Host_Time_Us();
    finger.join();
    EXPECT_GE(ende, beginn + 1000000) << "the wait ends no sooner than asked";
    // a click the loaded machine held up past the wait comes after it
    Pollen_Bis_Dass([this] { return Knoepfe().size() >= KLICKS; });
    const auto k = Knoepfe();
    ASSERT_EQ(k.size(), size_t(KLICKS)) << "clicks handed over in two seconds";
    int richtig = 0;
    std::string stempel;
    for (int i = 0; i < KLICKS; i++) {
        const uint64_t zeit = k[i].ev.zeit;
        richtig += zeit + 10000 >= vor[i] && zeit <= nach[i] + 100000;
        stempel += " " + std::to_string((int64_t(zeit) - int64_t(beginn)) / 1000);
    }
    EXPECT_GE(richtig, KLICKS - 1) << "stamped (ms into the wait):" << stempel << ", made at 100, 400 and 700";
}

// A mouse that reports a thousand times a second: its moves reach the page
// at the screen's pace (the last of each batch, where the hand is), and
// neither a move nor a batch of them wakes the waiting page each time, nor
// while a button is held (a slider dragged). With no button the hand is
// followed, so the window wakes the wait hardly at all: a hint each frame
// woke it some fifty times a second more, for nothing but the news that the
// hand goes on moving.
TEST_F(Host_X11, MovesAtAThousandASecondAreHandedOverAtTheScreensPaceAndFolded)
{
    for (const bool gehalten : {false, true}) {
        SCOPED_TRACE(gehalten ? "the button held" : "no button");
        const int MS = gehalten ? 1000 : 2000;
        gesehen_.clear();
        if (gehalten) {
            // pressed with the hand at rest, as on a slider's knob
            Knopf(true);
            ASSERT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Gehalten(1); })) << "the press handed over";
        }
        const uint64_t wecker = Host_Fenster_Wecker();
        const uint64_t start = Host_Time_Us() + 20000;
        Hand_Fuehren([start, MS] {
            std::vector<uint64_t> gemacht;
            Fegen(start, MS, {}, &gemacht);
        });
        // the hand's last place comes with the hand-over after it stood
        const bool gestanden = Pollen_Bis_Dass([this, MS] { return Zuletzt_Bei(Hand_X(MS), 200); });
        const uint64_t gewacht = Host_Fenster_Wecker() - wecker;
        if (gehalten) {
            Knopf(false);
            EXPECT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Gehalten(0); })) << "the release handed over";
        }
        int uebergaben = 0;
        for (const Gesehen& g : gesehen_)
            uebergaben += g.ev.art == HOST_EV_MOUSE_MOVE && g.geliefert > start && g.geliefert <= start + MS * 1000;
        // sixty a second at the screen's pace, 55 or more beside six busy
        // loops; at the mouse driver's tick alone eighteen
        EXPECT_GE(uebergaben, 30 * MS / 1000) << "handed over at the screen's pace";
        EXPECT_LE(uebergaben, 100 * MS / 1000) << "folded";
        EXPECT_LE(gewacht, 200u * MS / 1000) << "the page's waits woke for the moves one by one";
        if (!gehalten) {
            EXPECT_LE(gewacht, 20u) << "the hand followed, the window woke the wait for its hints";
        }
        EXPECT_TRUE(gestanden) << "the pointer stands where the hand stopped (not handed over in two seconds)";
        ASSERT_TRUE(Eingeholt());
    }
}

// A button pressed while the hand moves, and held on as it goes (a slider's
// knob taken in passing): the hand, followed with no button, is followed on
// through the drag, which reaches the page at the screen's pace, the
// pointer ending where the hand let go.
TEST_F(Host_X11, AButtonPressedWhileTheHandMovesDragsOnAtTheScreensPace)
{
    const uint64_t start = Host_Time_Us() + 20000;
    Hand_Fuehren([start] {
        for (int t = 0; t <= 1000; t++) {
            Warten_Bis(start + uint64_t(t) * 1000);
            Hin(Hand_X(t), 200);
            if (t == 400) Knopf(true);
        }
    });
    // let go once the hand's last place is handed over
    Pollen_Bis_Dass([this] { return Zuletzt_Bei(Hand_X(1000), 200); });
    Knopf(false);
    ASSERT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Gehalten(0); })) << "the release handed over";
    int gezogen = 0, zuletzt = -1;
    bool unten = false;
    for (const Gesehen& g : gesehen_) {
        if (g.ev.art == HOST_EV_MOUSE_BUTTON) unten = g.ev.buttons != 0;
        if (g.ev.art != HOST_EV_MOUSE_MOVE || !unten) continue;
        gezogen += g.geliefert > start + 450000 && g.geliefert <= start + 1000000;
        zuletzt = g.ev.x;
    }
    // some thirty at the screen's pace in the last 550 ms
    EXPECT_GE(gezogen, 15) << "the drag's moves handed over";
    EXPECT_EQ(zuletzt, Hand_X(1000)) << "the pointer stands where the hand let go (not handed over in two seconds)";
}

// A hand that goes down through the window's foot and on (to a taskbar,
// another window) leaves the pointer on the bottom rows: the window says it
// is out from its crossing on, also when it held a button there (the press's
// grab brings its moves and the release made outside), until it comes back.
TEST_F(Host_X11, AHandOutThroughTheFootIsOutsideUntilItComesBack)
{
    for (const bool gehalten : {false, true}) {
        SCOPED_TRACE(gehalten ? "a button held" : "no button");
        Hin(300, 440);
        ASSERT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Bei(300, 440); })) << "the move handed over";
        ASSERT_TRUE(Host_Hand_Im_Fenster());
        gesehen_.clear();
        if (gehalten) {
            Knopf(true);
            ASSERT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Gehalten(1); })) << "the press handed over";
        }
        // two pixels a millisecond, out to 80 rows below the window
        const uint64_t start = Host_Time_Us() + 20000;
        Hand_Fuehren([start] {
            for (int t = 0; t <= 60; t++) {
                Warten_Bis(start + uint64_t(t) * 1000);
                Hin(300, 440 + 2 * t);
            }
        });
        Pollen_Bis_Dass([] { return !Host_Hand_Im_Fenster(); });
        if (gehalten) {
            Knopf(false);
            EXPECT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Gehalten(0); })) << "the release handed over";
        }
        // and nothing after it brings the hand back
        ASSERT_TRUE(Eingeholt());
        std::string folge;
        for (const Gesehen& g : gesehen_) {
            if (g.ev.art == HOST_EV_HAND_RAUS) folge += " raus";
            if (g.ev.art == HOST_EV_HAND_REIN) folge += " rein";
        }
        EXPECT_FALSE(Host_Hand_Im_Fenster()) << "the crossings:" << folge;
        EXPECT_NE(folge.find("raus"), std::string::npos);
        Hin(300, 300);
        EXPECT_TRUE(Pollen_Bis_Dass([] { return Host_Hand_Im_Fenster(); })) << "back in the window (not in two seconds)";
    }
}

// A window unmapped while a button is down (minimised in a drag) loses the
// release: the server ends the press's grab and sends the release elsewhere.
// The hand, followed while it dragged, is then at rest, and the page sleeps
// to the mouse driver's tick again (some eighteen sleeps a second), not a
// frame at a time (some eighty) for good.
TEST_F(Host_X11, AWindowUnmappedMidDragLetsTheHandAtRestSleepToTheTick)
{
    SDL_Window* const fenster = Sdl_Fenster();
    ASSERT_NE(fenster, nullptr);
    Knopf(true);
    ASSERT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Gehalten(1); })) << "the press handed over";
    const uint64_t start = Host_Time_Us() + 20000;
    Hand_Fuehren([start] {
        std::vector<uint64_t> gemacht;
        Fegen(start, 300, {}, &gemacht);
    });
    SDL_HideWindow(fenster);
    Knopf(false);
    // the unmapping and the release taken in, the sleeps of the next second
    // counted
    ASSERT_TRUE(Eingeholt());
    const uint64_t schlaefe = Host_Idle_Schlaefe();
    Pollen_Bis(Host_Time_Us() + 1000000);
    EXPECT_LE(Host_Idle_Schlaefe() - schlaefe, 40u) << "the hand at rest followed a frame at a time";
    EXPECT_EQ(Knoepfe().size(), 1u) << "the press is seen, once";
}

// A press made while the hand moves is delivered at once, not at the next
// hand-over of the moves, and the hand's last place comes ahead of it.
TEST_F(Host_X11, APressMadeWhileTheHandMovesIsDeliveredAtOnce)
{
    // without the tick, whose round would take a press held back with it
    Host_Timer_Remove(takt_);
    // further apart than the rounds that wait only briefly after a press
    const std::vector<int> druecke = {100, 300, 500, 700, 900};
    const uint64_t start = Host_Time_Us() + 20000;
    std::vector<uint64_t> gemacht;
    Hand_Fuehren([start, &druecke, &gemacht] { Fegen(start, 1000, druecke, &gemacht); });
    Pollen_Bis_Dass([this, &druecke] { return Knoepfe().size() >= druecke.size(); });
    const auto k = Knoepfe();
    ASSERT_EQ(k.size(), druecke.size()) << "presses handed over in two seconds; the buttons went "
                                        << ::testing::PrintToString(Tasten());
    std::vector<double> spaet;
    for (size_t i = 0; i < k.size(); i++) {
        spaet.push_back((k[i].geliefert - gemacht[i]) / 1000.0);
        EXPECT_EQ(k[i].ev.x, Hand_X(druecke[i])) << "press " << i << " made where the hand was";
    }
    // Made just after a hand-over of the moves: a press held for the next
    // one waits most of a frame (16.7 ms). The middle of five, so that one
    // press the loaded machine held up does not count.
    std::vector<double> sortiert = spaet;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_LE(sortiert[sortiert.size() / 2], 8.0) << "delivered late (ms): " << ::testing::PrintToString(spaet);
}


// A release made outside the window is not lost, nor is the next press,
// after a hand that came in and pressed at once (why it went to no window of
// ours: Tasten_Wie_Server). The buttons follow the server: the release comes
// while the hand is still outside, and the next press inside is one.
TEST_F(Host_X11, AReleaseMadeOutsideTheWindowIsNotLostNorTheNextPress)
{
    struct Fall {
        const char* was;
        bool akkord;  // the right button pressed and let go outside while the left is held
    } const faelle[] = {
        {"the left button let go outside", false},
        {"a chord across the window's edge", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Hin(-60, 126);
        ASSERT_TRUE(Pollen_Bis_Dass([] { return !Host_Hand_Im_Fenster(); })) << "the hand out of the window";
        ASSERT_TRUE(Eingeholt());
        // in from outside and down at once, then out again
        Hin(308, 355);
        Knopf(true);
        ASSERT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Gehalten(1); })) << "the press handed over";
        Hin(103 - Fx(), 30 - Fy());
        ASSERT_TRUE(Eingeholt());
        if (f.akkord) {
            Knopf(true, 3);
            ASSERT_TRUE(Eingeholt());
            Knopf(false, 3);
            ASSERT_TRUE(Eingeholt());
        }
        Knopf(false);
        // the release, and nothing after it
        Pollen_Bis_Dass([this] { return Zuletzt_Gehalten(0); });
        ASSERT_TRUE(Eingeholt());
        EXPECT_TRUE(Zuletzt_Gehalten(0)) << "with the hand still outside; the buttons went"
                                         << ::testing::PrintToString(Tasten());
        gesehen_.clear();
        // a resting press inside
        Hin(300, 300);
        ASSERT_TRUE(Pollen_Bis_Dass([this] { return Zuletzt_Bei(300, 300); })) << "the move handed over";
        ASSERT_TRUE(Eingeholt());
        Knopf(true);
        ASSERT_TRUE(Eingeholt());
        Knopf(false);
        ASSERT_TRUE(Eingeholt());
        EXPECT_EQ(Tasten(), std::vector<int>({1, 0})) << "the next press and its release";
        gesehen_.clear();
    }
}

namespace {

// SDL's own word on the left button's presses: the server's presses and
// releases as SDL passes them on, and the presses SDL gives as its own.
struct Sdl_Druecke {
    int server = 0, los = 0, eigene = 0;
};

int Sdl_Druecke_Zaehlen(void* user, SDL_Event* e)
{
    auto& z = *static_cast<Sdl_Druecke*>(user);
    if (e->type == SDL_MOUSEBUTTONDOWN && e->button.button == SDL_BUTTON_LEFT) z.eigene++;
    if (e->type != SDL_SYSWMEVENT || !e->syswm.msg || e->syswm.msg->subsystem != SDL_SYSWM_X11) return 1;
    const XEvent& m = e->syswm.msg->msg.x11.event;
    if ((m.type == ButtonPress || m.type == ButtonRelease) && m.xbutton.button == Button1)
        (m.type == ButtonPress ? z.server : z.los)++;
    return 1;
}

}  // namespace

// A player who worked in another window clicks the game's window to bring
// it back: the click that gives the focus belongs to the desktop. As a
// click-to-focus window manager passes it on, the window gets the focus and
// the press comes at once (FocusIn, then ButtonPress, in one batch). SDL
// drops such a press by its own clock (within 10 ms of the focus), which a
// loaded machine may stretch: so each click does what SDL makes of it, and
// SDL drops two of three; the press after one acts, and so does a press made
// 150 ms after the focus came.
TEST_F(Host_X11, TheClickThatGaveTheWindowTheFocusDoesNothing)
{
    Display* const d = Hand();
    const Window anderes = XCreateSimpleWindow(d, DefaultRootWindow(d), SCHIRM_BREITE - 40, SCHIRM_HOEHE - 40, 20,
                                               20, 0, 0, 0);
    XMapWindow(d, anderes);
    XSync(d, False);
    Sdl_Druecke sdl;
    SDL_AddEventWatch(Sdl_Druecke_Zaehlen, &sdl);
    SDL_Window* const fenster = Sdl_Fenster();
    ASSERT_NE(fenster, nullptr);
    Hin(300, 300);
    ASSERT_TRUE(Eingeholt());
    // a click, its release made once SDL took the press in, polled until
    // the window took in all of it; whether SDL gave the press as its own
    const auto druecken = [&sdl] {
        const Sdl_Druecke vorher = sdl;
        Knopf(true);
        Pollen_Bis_Dass([&sdl, &vorher] { return sdl.server > vorher.server; });
        Knopf(false);
        Pollen_Bis_Dass([&sdl, &vorher] { return sdl.los > vorher.los; });
        EXPECT_TRUE(Eingeholt());
        EXPECT_EQ(sdl.server, vorher.server + 1) << "the server's press seen";
        EXPECT_EQ(sdl.los, vorher.los + 1) << "the server's release seen";
        return sdl.eigene > vorher.eigene;
    };
    // The focus goes elsewhere (as SDL sees it) and comes back: the click
    // made with it, or `vorher_ms` after SDL took it in.
    const auto fokus_klick = [this, anderes, fenster, &druecken](int vorher_ms) {
        XSetInputFocus(Hand(), anderes, RevertToParent, CurrentTime);
        XSync(Hand(), False);
        EXPECT_TRUE(Pollen_Bis_Dass([fenster] { return SDL_GetKeyboardFocus() != fenster; })) << "the focus gone";
        EXPECT_TRUE(Eingeholt());
        gesehen_.clear();
        XSetInputFocus(Hand(), Spielfenster(), RevertToParent, CurrentTime);
        if (vorher_ms) {
            XSync(Hand(), False);
            EXPECT_TRUE(Pollen_Bis_Dass([fenster] { return SDL_GetKeyboardFocus() == fenster; })) << "the focus back";
            Pollen_Bis(Host_Time_Us() + uint64_t(vorher_ms) * 1000);
        }
        return druecken();
    };
    const std::vector<int> klick = {1, 0};
    int gefallen = 0;
    for (int i = 0; i < 3; i++) {
        const bool sdl_nimmt = fokus_klick(0);
        gefallen += !sdl_nimmt;
        EXPECT_EQ(Tasten(), sdl_nimmt ? klick : std::vector<int>()) << "focus click " << i << " as SDL has it";
    }
    EXPECT_GE(gefallen, 2) << "focus clicks SDL dropped of three";
    gesehen_.clear();
    EXPECT_TRUE(druecken());
    EXPECT_EQ(Tasten(), klick) << "the press after it";
    EXPECT_TRUE(fokus_klick(150));
    EXPECT_EQ(Tasten(), klick) << "a press 150 ms after the focus";
    SDL_DelEventWatch(Sdl_Druecke_Zaehlen, &sdl);
    XDestroyWindow(d, anderes);
    XSync(d, False);
}


// A window manager that lets the focus follow a click holds the pointer at
// each press on the window until it has passed the press on; what the hand
// did meanwhile the server hands on afterwards at the place where the
// pointer stands then. Two presses, each made on one place and let go
// beside it, sent while the manager holds the first (here: a grab of this
// test's own that waits for its word): each comes where it was made, and so
// does its release.
TEST_F(Host_X11, PressesMadeWhileTheWindowManagerHoldsThePointerKeepTheirPlaces)
{
    Display* const wm = XOpenDisplay(nullptr);
    ASSERT_TRUE(wm);
    XGrabButton(wm, Button1, AnyModifier, Spielfenster(), False, ButtonPressMask, GrabModeSync, GrabModeAsync, None,
                None);
    XSync(wm, False);
    struct Druck {
        int x, y, los_x, los_y;
    } const druecke[] = {{403, 234, 20, 20}, {428, 232, 620, 460}};
    for (const Druck& d : druecke) {
        XTestFakeMotionEvent(Hand(), -1, Fx() + d.x, Fy() + d.y, 0);
        XTestFakeButtonEvent(Hand(), 1, True, 0);
        XTestFakeMotionEvent(Hand(), -1, Fx() + d.los_x, Fy() + d.los_y, 0);
        XTestFakeButtonEvent(Hand(), 1, False, 0);
    }
    XSync(Hand(), False);
    // the manager passes each press it holds on; the window polls until it
    // has the four events
    const auto knoepfe = [this] {
        std::vector<std::array<int, 3>> k;
        for (const Gesehen& g : gesehen_)
            if (g.ev.art == HOST_EV_MOUSE_BUTTON) k.push_back({g.ev.x, g.ev.y, g.ev.buttons});
        return k;
    };
    const uint64_t bis = Host_Time_Us() + 3000000;
    while (knoepfe().size() < 4 && Host_Time_Us() < bis) {
        while (XPending(wm)) {
            XEvent e;
            XNextEvent(wm, &e);
            if (e.type == ButtonPress) XAllowEvents(wm, ReplayPointer, CurrentTime);
        }
        XFlush(wm);
        Host_Poll();
    }
    XUngrabButton(wm, Button1, AnyModifier, Spielfenster());
    XCloseDisplay(wm);
    const std::vector<std::array<int, 3>> erwartet = {{403, 234, 1}, {20, 20, 0}, {428, 232, 1}, {620, 460, 0}};
    EXPECT_EQ(knoepfe(), erwartet) << "each press and release at its place (x, y, buttons held)";
}

#else

TEST(Host_X11, NeedsXlibAndXTest)
{
    GTEST_SKIP() << "built without Xlib, libXi or XTest (libx11-dev, libxi-dev, libxtst-dev), or SDL without its X11 "
                    "driver: the window's X11 paths go untested";
}

#endif
