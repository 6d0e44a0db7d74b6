#include "platform/host/host.h"
// ELF_X11: the host was built with its X code
#include "platform/host/zeiger_x11.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// after gtest: Xlib, which it brings along under X11, defines None
#include <SDL_syswm.h>

namespace {

int ticks = 0;
void Zaehle(void*) { ticks++; }
// An input handler that keeps each event's stamp in a std::vector<uint64_t>.
void Zeit_Merken(const Host_Event& ev, void* user) { static_cast<std::vector<uint64_t>*>(user)->push_back(ev.zeit); }

class Host_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Host_Open(HOST_MEMORY);
        Host_Reset();
        ticks = 0;
    }
    void TearDown() override { Host_Close(); }
};

}  // namespace

TEST_F(Host_Test, EighteenHertzTimerFiresEighteenTimesASecondAndCatchesUp)
{
    // the PC timer's 18.2 Hz: 54,925 microseconds a tick
    int t = Host_Timer_Add(54925, Zaehle, nullptr);
    ASSERT_GE(t, 0);
    for (int i = 0; i < 100; i++) Host_Advance_Us(10000);  // one second in small steps
    EXPECT_EQ(ticks, 18);
    Host_Advance_Us(5000000);  // a stall of five seconds
    EXPECT_EQ(ticks, 18 + 91);
    Host_Timer_Remove(t);
    Host_Advance_Us(1000000);
    EXPECT_EQ(ticks, 109);
}

// A loop that shows its frames itself: until the time it gives, poll points
// leave the display alone, and its wait to a frame's end shows nothing and
// delivers nothing; the next poll brings what fell due, at the same time.
TEST_F(Host_Test, AFramesOwnPresentAndWaitLeaveThePollsTheRest)
{
    struct Anzeige { int polls = 0, sofort = 0; } a;
    Host_Set_Video_Source(
        [](void* u) {
            auto* aa = static_cast<Anzeige*>(u);
            (Host_Video_Sofort() ? aa->sofort : aa->polls)++;
        },
        &a);
    const int t = Host_Timer_Add(10000, Zaehle, nullptr);
    Host_Present_Jetzt();
    EXPECT_EQ(a.sofort, 1);
    Host_Present_Selbst_Bis(Host_Time_Us() + 40000);
    Host_Warten_Us(30000);
    EXPECT_EQ(Host_Time_Us(), 30000u);
    EXPECT_EQ(ticks, 0) << "the wait runs no timer";
    Host_Poll();
    EXPECT_EQ(ticks, 3) << "the next poll runs what fell due";
    EXPECT_EQ(a.polls, 0) << "before the time given the poll leaves the display alone";
    Host_Warten_Us(10000);
    Host_Poll();
    EXPECT_EQ(a.polls, 1) << "from the time given on it looks again";
    Host_Present_Selbst_Bis(Host_Time_Us() + 40000);
    Host_Present_Selbst_Bis(0);
    Host_Poll();
    EXPECT_EQ(a.polls, 2) << "0 gives the display back at once";
    Host_Present_Selbst_Bis(Host_Time_Us() + 40000);
    Host_Reset();
    Host_Poll();
    EXPECT_EQ(a.polls, 3) << "nor does a reset machine keep it";
    Host_Timer_Remove(t);
    Host_Set_Video_Source(nullptr, nullptr);
}

TEST_F(Host_Test, ScriptedEventsArriveInTimeOrder)
{
    std::vector<int> seen;
    auto fn = [](const Host_Event& ev, void* user) { static_cast<std::vector<int>*>(user)->push_back(ev.x); };
    Host_Input_Handler_Add(fn, &seen);
    Host_Event a;
    a.art = HOST_EV_MOUSE_MOVE;
    a.x = 2;
    Host_Script_Event(2000, a);
    a.x = 1;
    Host_Script_Event(1000, a);
    Host_Poll();
    EXPECT_TRUE(seen.empty());
    Host_Advance_Us(1500);
    EXPECT_EQ(seen, std::vector<int>({1}));
    Host_Advance_Us(1000);
    EXPECT_EQ(seen, std::vector<int>({1, 2}));
}

// An event keeps the time it was made: a scripted one the time it was
// scripted for, a pushed one the time it was pushed, whenever a poll hands
// it over.
TEST_F(Host_Test, AnEventKeepsTheTimeItWasMade)
{
    std::vector<uint64_t> zeiten;
    Host_Input_Handler_Add(Zeit_Merken, &zeiten);
    Host_Event a;
    a.art = HOST_EV_MOUSE_BUTTON;
    Host_Script_Event(1000, a);
    Host_Warten_Us(3000);
    Host_Push_Event(a);
    Host_Warten_Us(40000);
    Host_Poll();
    std::sort(zeiten.begin(), zeiten.end());
    EXPECT_EQ(zeiten, std::vector<uint64_t>({1000, 3000}));
}

namespace {

void Druck_Um(uint64_t at_us)
{
    Host_Event druck;
    druck.art = HOST_EV_MOUSE_BUTTON;
    druck.buttons = 1;
    Host_Script_Event(at_us, druck);
}

}  // namespace

// The window's events are stamped by the pump that takes them in: a test that
// stamps scripted presses so sees which pump dated one, and a press made
// inside a wait is dated then only where the wait takes it in. Stamped at
// their own time they keep it whatever pumps.
TEST_F(Host_Test, StampedAsTheWindowStampsAScriptedEventIsDatedByThePumpThatTookItIn)
{
    struct Fall {
        const char* pumpe;
        void (*ablauf)();
        std::vector<uint64_t> wie_fenster, eigene;  // the stamps in either mode
    } const faelle[] = {
        {"a poll point",
         [] {
             Druck_Um(1000);
             Host_Set_Auto_Advance_Us(5000);
             Host_Poll();
         },
         {4999},
         {1000}},
        {"a reader's start, the press made before it",
         [] {
             Host_Warten_Us(5000);
             Druck_Um(1000);
             Host_Eingabe_Holen();
             Host_Set_Auto_Advance_Us(3000);
             Host_Poll();
         },
         {4999},
         {1000}},
        {"a wait, woken by each press made within it",
         [] {
             Druck_Um(100000);
             Druck_Um(300000);
             Druck_Um(1500000);
             Host_Delay_Ms(1000);
             EXPECT_EQ(Host_Time_Us(), 1000000u) << "the wait ends when asked";
             Host_Warten_Us(1000000);
             Host_Poll();
         },
         {99999, 299999, 1499999},
         {100000, 300000, 1500000}},
    };
    for (const bool wie_fenster : {true, false}) {
        for (const Fall& f : faelle) {
            Host_Reset();
            Host_Stempel_Wie_Fenster(wie_fenster);
            std::vector<uint64_t> zeiten;
            Host_Input_Handler_Add(Zeit_Merken, &zeiten);
            f.ablauf();
            EXPECT_EQ(zeiten, wie_fenster ? f.wie_fenster : f.eigene) << f.pumpe << (wie_fenster ? ", as the window" : "");
        }
    }
    // a reset machine stamps at the scripted time again
    Host_Stempel_Wie_Fenster(true);
    Host_Reset();
    std::vector<uint64_t> zeiten;
    Host_Input_Handler_Add(Zeit_Merken, &zeiten);
    Druck_Um(1000);
    Host_Advance_Us(5000);
    EXPECT_EQ(zeiten, std::vector<uint64_t>({1000}));
}

// ---- The end of the program ---------------------------------------------------------

namespace {

struct Ende_Zeuge {
    int laeufe = 0;
    int taub = 0;  // runs whose poll points delivered no input: nested in a delivery
    int eingaben = 0;
};
Ende_Zeuge zeuge;

void Eingabe_Zeuge(const Host_Event&, void*) { zeuge.eingaben++; }

void Ende_Handler(void*)
{
    zeuge.laeufe++;
    // the program's end polls as it shuts down, and must still get input
    int vorher = zeuge.eingaben;
    Host_Event taste;
    taste.art = HOST_EV_KEY_DOWN;
    Host_Push_Event(taste);
    Host_Poll();
    if (zeuge.eingaben == vorher) zeuge.taub++;
}

}  // namespace

TEST_F(Host_Test, AnEndRequestRunsTheQuitHandlerOnceOutsideTheDeliveryOfInput)
{
    Host_Catch_End_Signals();
    struct Fall {
        const char* was;
        void (*anfordern)();
    } faelle[] = {
        {"window closed", [] {
             Host_Event ev;
             ev.art = HOST_EV_QUIT;
             Host_Push_Event(ev);
         }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGHUP", [] { std::raise(SIGHUP); }},
    };
    for (const Fall& f : faelle) {
        Host_Reset();
        zeuge = Ende_Zeuge{};
        Host_Input_Handler_Add(Eingabe_Zeuge, nullptr);
        Host_Set_Quit_Handler(Ende_Handler, nullptr);
        Host_Poll();
        EXPECT_FALSE(Host_Quit_Requested()) << f.was;
        f.anfordern();
        Host_Event taste;
        taste.art = HOST_EV_KEY_DOWN;
        Host_Push_Event(taste);
        Host_Poll();
        EXPECT_TRUE(Host_Quit_Requested()) << f.was;
        EXPECT_EQ(zeuge.laeufe, 1) << f.was;
        EXPECT_EQ(zeuge.taub, 0) << f.was;
        Host_Poll();
        EXPECT_EQ(zeuge.laeufe, 1) << f.was;
    }
}

// ---- The window under SDL's dummy driver --------------------------------------------

TEST(Host_Fenster, APressAndItsReleaseFetchedTogetherAreBothDelivered)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    // a window case before may have left its input handler and clock pace
    Host_Reset();
    Host_Reset();
    std::vector<int> knoepfe;
    auto fn = [](const Host_Event& ev, void* user) {
        if (ev.art == HOST_EV_MOUSE_BUTTON) static_cast<std::vector<int>*>(user)->push_back(ev.buttons);
    };
    Host_Input_Handler_Add(fn, &knoepfe);
    // left down, right down, left up, right up: all waiting for one poll
    struct {
        Uint32 typ;
        Uint8 knopf;
    } const folge[] = {{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT},
                       {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT},
                       {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT},
                       {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT}};
    for (const auto& s : folge) {
        SDL_Event e{};
        e.type = s.typ;
        e.button.button = s.knopf;
        e.button.state = s.typ == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = 10;
        e.button.y = 20;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    Host_Poll();
    EXPECT_EQ(knoepfe, std::vector<int>({1, 3, 2, 0}));
    Host_Close();
}

namespace {

// An input handler that keeps the buttons held after each button event in
// a std::vector<int>.
void Knoepfe_Merken(const Host_Event& ev, void* user)
{
    if (ev.art == HOST_EV_MOUSE_BUTTON) static_cast<std::vector<int>*>(user)->push_back(ev.buttons);
}

// An input handler that keeps the stamps of the button events.
void Knopf_Zeit_Merken(const Host_Event& ev, void* user)
{
    if (ev.art == HOST_EV_MOUSE_BUTTON) static_cast<std::vector<uint64_t>*>(user)->push_back(ev.zeit);
}

SDL_Event Linker_Druck()
{
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    return e;
}

// The window, taking in the X server's events as SDL passes them on, and the
// buttons held after each of its button events.
struct Fenster_Mit_X {
    Fenster_Mit_X()
    {
        offen = Host_Open(HOST_WINDOW);
        Host_Reset();
        Host_Input_Handler_Add(Knoepfe_Merken, &knoepfe);
        vorher = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
    ~Fenster_Mit_X()
    {
        SDL_EventState(SDL_SYSWMEVENT, vorher);
        Host_Reset();
        Host_Close();
    }
    bool offen = false;
    Uint8 vorher = 0;
    std::vector<int> knoepfe;
};

}  // namespace

// Under X11 the window takes its moves as hints, and SDL gives a button event
// the pointer's place as the last hint told it: a hand that moved on after
// its hint (onto a bar's button, as a page came up) pressed there, and the
// press counted where the hand had been. The press counts where the server
// saw it; a button event the server's own did not come ahead of keeps SDL's
// place.
TEST(Host_Fenster, APressCountsWhereTheServerSawItNotWhereTheLastHintLeftThePointer)
{
#if defined(ELF_X11)
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    Host_Reset();
    std::vector<std::pair<int, int>> stellen;
    Host_Input_Handler_Add(
        [](const Host_Event& ev, void* user) {
            if (ev.art == HOST_EV_MOUSE_BUTTON)
                static_cast<std::vector<std::pair<int, int>>*>(user)->emplace_back(ev.x, ev.y);
        },
        &stellen);
    const Uint8 vorher = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_SysWMmsg meldungen[2]{};
    int n = 0;
    for (const bool unten : {true, false}) {
        SDL_SysWMmsg& m = meldungen[n++];
        m.subsystem = SDL_SYSWM_X11;
        m.msg.x11.event.type = unten ? ButtonPress : ButtonRelease;
        m.msg.x11.event.xbutton.button = Button1;
        m.msg.x11.event.xbutton.x = 300;
        m.msg.x11.event.xbutton.y = 200;
        SDL_Event e{};
        e.type = SDL_SYSWMEVENT;
        e.syswm.msg = &m;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        SDL_Event k = Linker_Druck();
        if (!unten) {
            k.type = SDL_MOUSEBUTTONUP;
            k.button.state = SDL_RELEASED;
        }
        k.button.x = 100;
        k.button.y = 100;
        ASSERT_EQ(SDL_PushEvent(&k), 1);
    }
    SDL_Event k = Linker_Druck();
    k.button.x = 50;
    k.button.y = 60;
    ASSERT_EQ(SDL_PushEvent(&k), 1);
    Host_Poll();
    SDL_EventState(SDL_SYSWMEVENT, vorher);
    const std::vector<std::pair<int, int>> soll = {{300, 200}, {300, 200}, {50, 60}};
    EXPECT_EQ(stellen, soll);
    Host_Reset();
    Host_Close();
#else
    GTEST_SKIP() << "built without the window's X code (SDL's X11 driver, Xlib and libXi)";
#endif
}

// The buttons follow the server's own word on them: the state field of a
// press, a release, a move or the hand's crossing of the window's edge says
// which were held before it. A button the window holds that the server has
// up was let go where the window heard nothing (see Tasten_Wie_Server): its
// release comes first, and the press after it is one. SDL's own event of a server's
// press is not taken, nor missed when SDL drops it (its state of the
// buttons was as stale).
TEST(Host_Fenster, TheButtonsFollowTheServersStateFieldsAndALostReleaseComesFirst)
{
#if defined(ELF_X11)
    Fenster_Mit_X fenster;
    ASSERT_TRUE(fenster.offen);
    std::vector<int>& knoepfe = fenster.knoepfe;
    // the server's events: type, button, state before it; and whether SDL's
    // own event of a press or release comes after it
    struct Server {
        int typ;
        unsigned int knopf;
        unsigned int zustand;
        bool sdl;
    };
    struct Fall {
        const char* was;
        std::vector<Server> folge;
        std::vector<int> soll;
    } const faelle[] = {
        {"a press and its release, SDL's events after each",
         {{ButtonPress, Button1, 0, true}, {ButtonRelease, Button1, Button1Mask, true}},
         {1, 0}},
        {"the next press's state says the left button was up",
         {{ButtonPress, Button1, 0, true}, {ButtonPress, Button1, 0, false}, {ButtonRelease, Button1, Button1Mask, true}},
         {1, 0, 1, 0}},
        {"a chord whose releases went past: the right's press says the left is up",
         {{ButtonPress, Button1, 0, true}, {ButtonPress, Button3, Button1Mask, true}, {ButtonPress, Button3, 0, false}},
         {1, 3, 0, 2}},
        {"the hand comes back into the window with no button held",
         {{ButtonPress, Button1, 0, true}, {EnterNotify, 0, 0, false}},
         {1, 0}},
        {"a move that holds the button is no release",
         {{ButtonPress, Button1, 0, true}, {MotionNotify, 0, Button1Mask, false}, {MotionNotify, 0, 0, false}},
         {1, 0}},
        {"a release of a button pressed outside the window is no change",
         {{ButtonRelease, Button3, Button3Mask, false}},
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        knoepfe.clear();
        std::vector<SDL_SysWMmsg> meldungen(f.folge.size());
        for (size_t i = 0; i < f.folge.size(); i++) {
            const Server& v = f.folge[i];
            SDL_SysWMmsg& m = meldungen[i];
            m.subsystem = SDL_SYSWM_X11;
            XEvent& x = m.msg.x11.event;
            x.type = v.typ;
            if (v.typ == EnterNotify) {
                x.xcrossing.state = v.zustand;
                x.xcrossing.x = x.xcrossing.y = 40;
            } else if (v.typ == MotionNotify) {
                x.xmotion.state = v.zustand;
                x.xmotion.x = x.xmotion.y = 40;
            } else {
                x.xbutton.type = v.typ;
                x.xbutton.button = v.knopf;
                x.xbutton.state = v.zustand;
                x.xbutton.x = x.xbutton.y = 40;
            }
            SDL_Event e{};
            e.type = SDL_SYSWMEVENT;
            e.syswm.msg = &m;
            ASSERT_EQ(SDL_PushEvent(&e), 1);
            if (!v.sdl) continue;
            SDL_Event k = Linker_Druck();
            k.button.button = v.knopf == Button3 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
            if (v.typ == ButtonRelease) {
                k.type = SDL_MOUSEBUTTONUP;
                k.button.state = SDL_RELEASED;
            }
            ASSERT_EQ(SDL_PushEvent(&k), 1);
        }
        Host_Poll();
        EXPECT_EQ(knoepfe, f.soll);
        // the next case begins with no button held
        SDL_SysWMmsg los{};
        los.subsystem = SDL_SYSWM_X11;
        los.msg.x11.event.type = EnterNotify;
        SDL_Event e{};
        e.type = SDL_SYSWMEVENT;
        e.syswm.msg = &los;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Host_Poll();
    }
#else
    GTEST_SKIP() << "built without the window's X code (SDL's X11 driver, Xlib and libXi)";
#endif
}

// A player who worked in another window clicks the game's window to bring it
// back: that click belongs to the desktop, and under a click-to-focus window
// manager the server sends the window's FocusIn (and the keyboard's state
// after it) and then the press. SDL drops a press within 10 ms of having
// taken the focus in (not a grab's focus, nor a child's), unless its
// click-through hint is set, and only the first press after it; the host,
// taking its presses from the server's events, keeps the same rule. The
// release of a dropped press changes nothing, and the next press acts. The
// events carry SDL's own stamps (its milliseconds).
TEST(Host_Fenster, TheClickThatGaveTheWindowTheFocusDoesNothing)
{
#if defined(ELF_X11)
    Fenster_Mit_X fenster;
    ASSERT_TRUE(fenster.offen);
    std::vector<int>& knoepfe = fenster.knoepfe;
    struct Fall {
        const char* was;
        int modus, detail;  // the FocusIn's
        Uint32 genommen_ms; // SDL's taking the FocusIn in (its questions to the server)
        Uint32 nach_ms;     // the press after that
        bool durch;         // the click-through hint set
        bool faellt;        // SDL drops the press
    } const faelle[] = {
        {"a press at once", NotifyNormal, NotifyNonlinear, 0, 0, false, true},
        {"a press 9 ms after", NotifyNormal, NotifyAncestor, 0, 9, false, true},
        {"a press 10 ms after", NotifyNormal, NotifyNonlinear, 0, 10, false, false},
        {"a press 150 ms after", NotifyNormal, NotifyNonlinear, 0, 150, false, false},
        {"a press at once, the focus taken in over 20 ms", NotifyNormal, NotifyNonlinear, 20, 0, false, true},
        {"the focus of a keyboard grab", NotifyGrab, NotifyNonlinear, 0, 0, false, false},
        {"the focus back after a keyboard grab", NotifyUngrab, NotifyNonlinear, 0, 0, false, false},
        {"the focus from a child window", NotifyNormal, NotifyInferior, 0, 0, false, false},
        {"the focus under the pointer", NotifyNormal, NotifyPointer, 0, 0, false, false},
        {"the click-through hint set", NotifyNormal, NotifyNonlinear, 0, 0, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        knoepfe.clear();
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, f.durch ? "1" : "0");
        const Uint32 jetzt = SDL_GetTicks();
        // the focus and the keyboard's state; the click, with SDL's events
        // where SDL gives them; a click at the same millisecond
        constexpr int N = 6;
        SDL_SysWMmsg meldungen[N]{};
        for (SDL_SysWMmsg& m : meldungen) m.subsystem = SDL_SYSWM_X11;
        XEvent& fokus = meldungen[0].msg.x11.event;
        fokus.type = FocusIn;
        fokus.xfocus.mode = f.modus;
        fokus.xfocus.detail = f.detail;
        meldungen[1].msg.x11.event.type = KeymapNotify;
        for (int i = 2; i < N; i++) {
            XButtonEvent& b = meldungen[i].msg.x11.event.xbutton;
            b.type = i % 2 ? ButtonRelease : ButtonPress;
            b.button = Button1;
            b.state = i % 2 ? Button1Mask : 0;
            b.x = b.y = 40;
        }
        const Uint32 stempel[N] = {jetzt - f.nach_ms - f.genommen_ms, jetzt - f.nach_ms, jetzt, jetzt, jetzt, jetzt};
        for (int i = 0; i < N; i++) {
            // added with their own stamps (SDL_PushEvent stamps them now)
            SDL_Event e{};
            e.type = SDL_SYSWMEVENT;
            e.syswm.timestamp = stempel[i];
            e.syswm.msg = &meldungen[i];
            ASSERT_EQ(SDL_PeepEvents(&e, 1, SDL_ADDEVENT, 0, 0), 1);
            if (i < 2 || (i < 4 && f.faellt)) continue;
            SDL_Event k = Linker_Druck();
            k.common.timestamp = jetzt;
            if (i % 2) {
                k.type = SDL_MOUSEBUTTONUP;
                k.button.state = SDL_RELEASED;
            }
            ASSERT_EQ(SDL_PeepEvents(&k, 1, SDL_ADDEVENT, 0, 0), 1);
        }
        Host_Poll();
        EXPECT_EQ(knoepfe, f.faellt ? std::vector<int>({1, 0}) : std::vector<int>({1, 0, 1, 0}));
    }
    SDL_ResetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH);
#else
    GTEST_SKIP() << "built without the window's X code (SDL's X11 driver, Xlib and libXi)";
#endif
}


// SDL stamps an event when it takes it in from the window, in its own
// milliseconds: the host dates it back from now by as much, so a press the
// window held while the game computed keeps its age however late a poll
// hands it over; and an event taken in before a page begins is stamped
// before the time read after it.
TEST(Host_Fenster, AnEventIsDatedWhenTheWindowTookItIn)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    Host_Reset();
    std::vector<uint64_t> zeiten;
    Host_Input_Handler_Add(Knopf_Zeit_Merken, &zeiten);
    constexpr Uint32 ALTER_MS = 200;
    // both clocks run longer than the age first: an event from before our
    // clock began would be dated at its start, and a host that took the
    // time of the poll would pass
    Host_Delay_Ms(ALTER_MS + 50);
    ASSERT_GE(SDL_GetTicks(), ALTER_MS + 50);
    SDL_Event e = Linker_Druck();
    // taken in 200 ms ago (as SDL stamps it; a push would stamp it now)
    e.common.timestamp = SDL_GetTicks() - ALTER_MS;
    const Uint32 alter_ms = SDL_GetTicks() - e.common.timestamp;
    ASSERT_GE(alter_ms, ALTER_MS);
    const uint64_t vorher = Host_Time_Us();
    ASSERT_EQ(SDL_PeepEvents(&e, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    Host_Eingabe_Holen();
    const uint64_t beginn = Host_Time_Us();
    Host_Poll();
    ASSERT_EQ(zeiten.size(), 2u);
    // the milliseconds of SDL's clock and of ours differ by one at most
    EXPECT_LE(zeiten[0] + uint64_t(alter_ms) * 1000, beginn + 2000) << "dated back by its age";
    EXPECT_GE(zeiten[0] + uint64_t(alter_ms) * 1000 + 2000, vorher);
    EXPECT_LT(zeiten[1], beginn) << "taken in before the page began";
    EXPECT_GE(zeiten[1] + 2000, vorher);
    Host_Reset();
    Host_Close();
}

// The window's events are taken in while the game waits (a pause, a tick, a
// presentation), as they come: a click made 100 ms into a 1-second wait is
// dated then, not when the wait ends, and the wait still lasts its second.
// (Under SDL's dummy driver the click is pushed from another thread, and SDL
// stamps it then; a host that took the time of the poll after the wait would
// date it a second late.)
TEST(Host_Fenster, AClickMadeInsideAWaitIsStampedWhenItWasMade)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    Host_Reset();
    std::vector<uint64_t> zeiten;
    Host_Input_Handler_Add(Knopf_Zeit_Merken, &zeiten);
    std::atomic<uint64_t> gemacht{0};
    std::thread hand([&gemacht] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event e = Linker_Druck();
        gemacht = Host_Time_Us();
        SDL_PushEvent(&e);
    });
    const uint64_t beginn = Host_Time_Us();
    Host_Delay_Ms(1000);
    const uint64_t ende = Host_Time_Us();
    hand.join();
    EXPECT_GE(ende, beginn + 1000000) << "the wait ends no sooner than asked";
    ASSERT_EQ(zeiten.size(), 1u);
    EXPECT_LE(zeiten[0], gemacht + 10000);
    EXPECT_GE(zeiten[0] + 10000, gemacht);
    Host_Reset();
    Host_Close();
}

namespace {

// An input handler that keeps x of each move and -1 for each button event.
void Hand_Merken(const Host_Event& ev, void* user)
{
    auto& folge = *static_cast<std::vector<int>*>(user);
    if (ev.art == HOST_EV_MOUSE_MOVE) folge.push_back(ev.x);
    if (ev.art == HOST_EV_MOUSE_BUTTON) folge.push_back(-1);
}

void Bewegen(int x)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = 5;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

}  // namespace

// A mouse that reports a thousand times a second ran a round of the screen's
// loop for each report. Moves of the hand that change no button are handed
// over a frame apart (the last of them: where the hand is), or at once ahead
// of a press; the first after a rest comes at once.
TEST(Host_Fenster, MovesOfTheHandComeAFrameApartOrAheadOfAPress)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    Host_Reset();
    std::vector<int> folge;
    Host_Input_Handler_Add(Hand_Merken, &folge);
    Bewegen(1);
    Host_Poll();
    const uint64_t erste = Host_Time_Us();
    EXPECT_EQ(folge, std::vector<int>({1})) << "the first move after a rest at once";
    Bewegen(2);
    Bewegen(3);
    Host_Poll();
    if (Host_Time_Us() < erste + 16000) {
        EXPECT_EQ(folge.size(), 1u) << "the next ones wait for the next frame";
    }
    SDL_Event druck = Linker_Druck();
    druck.button.x = 3;
    ASSERT_EQ(SDL_PushEvent(&druck), 1);
    Host_Poll();
    EXPECT_EQ(folge, std::vector<int>({1, 3, -1})) << "a press brings the last move ahead of it";
    const uint64_t druck_zeit = Host_Time_Us();
    Bewegen(4);
    Bewegen(5);
    while (folge.back() != 5 && Host_Time_Us() < druck_zeit + 1000000) Host_Poll();
    EXPECT_EQ(folge.back(), 5);
    EXPECT_EQ(folge.size(), 4u) << "folded into the last";
    EXPECT_GE(Host_Time_Us(), druck_zeit + 15000) << "a frame after the last hand-over";
    EXPECT_LT(Host_Time_Us(), druck_zeit + 50000) << "not at a tick";
    Host_Reset();
    Host_Close();
}

namespace {

// What the hand did, as handed over: "y479 drin" for a move (where, and
// whether the hand was in the window then), "raus" and "rein" for crossings.
void Kante_Merken(const Host_Event& ev, void* user)
{
    auto& folge = *static_cast<std::vector<std::string>*>(user);
    const std::string drin = Host_Hand_Im_Fenster() ? " drin" : " draussen";
    if (ev.art == HOST_EV_MOUSE_MOVE) folge.push_back("y" + std::to_string(ev.y) + drin);
    if (ev.art == HOST_EV_MOUSE_BUTTON) folge.push_back("knopf" + std::to_string(ev.buttons) + drin);
    if (ev.art == HOST_EV_HAND_RAUS) folge.push_back("raus" + drin);
    if (ev.art == HOST_EV_HAND_REIN) folge.push_back("rein" + drin);
}

void Fenster_Ereignis(SDL_WindowEventID art)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(art);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void Bewegen_Nach(int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 300;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

}  // namespace

// A hand that leaves the window leaves the pointer where the window last saw
// it, on its edge rows (SDL moves it there as it goes). The window says that
// the hand is out from the crossing on, handed over in order with its moves,
// until it comes back; a button held or let go outside changes nothing of
// it. A new window and a reset start with the hand in it.
TEST(Host_Fenster, AHandThatLeftTheWindowIsOutsideUntilItComesBack)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    Host_Reset();
    std::vector<std::string> folge;
    Host_Input_Handler_Add(Kante_Merken, &folge);
    EXPECT_TRUE(Host_Hand_Im_Fenster());
    const auto Ausliefern = [&](size_t n) {
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (folge.size() < n && std::chrono::steady_clock::now() < bis) Host_Poll();
    };
    Bewegen_Nach(470);
    Bewegen_Nach(479);
    Fenster_Ereignis(SDL_WINDOWEVENT_LEAVE);
    Ausliefern(2);
    EXPECT_EQ(folge, std::vector<std::string>({"y479 drin", "raus draussen"}));
    EXPECT_FALSE(Host_Hand_Im_Fenster());
    // outside, held by the server's grab: the pointer stays on the edge rows
    SDL_Event k = Linker_Druck();
    k.button.x = 300;
    k.button.y = 479;
    ASSERT_EQ(SDL_PushEvent(&k), 1);
    k.type = SDL_MOUSEBUTTONUP;
    k.button.state = SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&k), 1);
    Bewegen_Nach(479);
    Ausliefern(5);
    EXPECT_FALSE(Host_Hand_Im_Fenster()) << "a button outside brought the hand back in";
    Fenster_Ereignis(SDL_WINDOWEVENT_ENTER);
    Bewegen_Nach(300);
    Ausliefern(7);
    EXPECT_EQ(folge, std::vector<std::string>({"y479 drin", "raus draussen", "knopf1 draussen", "knopf0 draussen",
                                               "y479 draussen", "rein drin", "y300 drin"}));
    EXPECT_TRUE(Host_Hand_Im_Fenster());
    Fenster_Ereignis(SDL_WINDOWEVENT_LEAVE);
    Ausliefern(8);
    EXPECT_FALSE(Host_Hand_Im_Fenster());
    Host_Reset();
    EXPECT_TRUE(Host_Hand_Im_Fenster()) << "after a reset";
    Host_Input_Handler_Add(Kante_Merken, &folge);
    Fenster_Ereignis(SDL_WINDOWEVENT_LEAVE);
    Ausliefern(9);
    ASSERT_FALSE(Host_Hand_Im_Fenster());
    Host_Close();
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    EXPECT_TRUE(Host_Hand_Im_Fenster()) << "in a new window";
    Host_Reset();
    Host_Close();
}

namespace {

// Idle sleeps taken by `n` polls in a row, and the longest wait one of them
// was given (microseconds).
std::pair<uint64_t, uint64_t> Schlaefe_In_Polls(int n)
{
    const uint64_t vorher = Host_Idle_Schlaefe();
    Host_Idle_Frist_Max_Us();
    for (int i = 0; i < n; i++) Host_Poll();
    return {Host_Idle_Schlaefe() - vorher, Host_Idle_Frist_Max_Us()};
}

}  // namespace

// A menu round polls some ten times (each mouse read is a poll point):
// slept to the next tick at each, a press was answered some five ticks late;
// not sleeping at all after input, the office spun a core's eighth while the
// hand moved. After input the round runs on; after a press, a release or a
// key the rounds that follow each wait on the window's events, 10 ms at most,
// and after a move of the hand they sleep to the tick.
TEST(Host_Fenster, AfterInputARoundRunsOnThenTheScreenWaits)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    struct Fall {
        const char* name;
        Uint32 typ;
        Uint8 knopf;
        bool kurz;  // the waits after the round are short
    } const faelle[] = {{"right press", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, true},
                        {"left release", SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, true},
                        {"key", SDL_KEYDOWN, 0, true},
                        {"move", SDL_MOUSEMOTION, 0, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // a window case before may have left its input handler; no input since
        Host_Reset();
        // a tick every 40 ms: an idle screen sleeps up to it
        const int takt = Host_Timer_Add(40000, Zaehle, nullptr);
        const auto ruhig = Schlaefe_In_Polls(10);
        EXPECT_GT(ruhig.first, 0u) << "a screen nobody touches sleeps";
        EXPECT_GT(ruhig.second, 10000u) << "to the next tick";
        SDL_Event e{};
        e.type = f.typ;
        // (the event is a union: a key's fields lie over a button's)
        if (f.typ == SDL_KEYDOWN) {
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            e.key.keysym.sym = SDLK_ESCAPE;
        } else {
            e.button.button = f.knopf;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Host_Poll();
        EXPECT_EQ(Schlaefe_In_Polls(10).first, 0u) << "the round after input runs on";
        const auto danach = Schlaefe_In_Polls(15);
        EXPECT_GT(danach.first, 0u) << "and the rounds after it wait instead of spinning";
        if (f.kurz) EXPECT_LE(danach.second, 10000u) << "briefly";
        else EXPECT_GT(danach.second, 10000u) << "to the tick";
        Host_Timer_Remove(takt);
    }
    Host_Reset();
    Host_Close();
}

namespace {

// A screen's round that tests `stellen` places of the screen, one a poll
// point, from place `ab` on: `n` polls, the place after the last returned.
int Runde_Testen(int ab, int n, int stellen)
{
    for (int i = 0; i < n; i++, ab = ab % stellen + 1) {
        Host_Poll_Stelle(static_cast<uint64_t>(ab));
        Host_Poll();
    }
    return ab;
}

// Polls of the round from place `ab` on until one sleeps, at most
// `hoechstens`: how many, the one that slept among them (none slept:
// hoechstens + 1).
int Polls_Bis_Schlaf(int ab, int hoechstens, int stellen)
{
    const uint64_t vorher = Host_Idle_Schlaefe();
    for (int n = 1; n <= hoechstens; n++) {
        ab = Runde_Testen(ab, 1, stellen);
        if (Host_Idle_Schlaefe() != vorher) return n;
    }
    return hoechstens + 1;
}

}  // namespace

// A menu's round tests its buttons one by one, a poll point each, twenty and
// more a round: given ten polls after a move and then a sleep to the tick at
// each, the glow of the button the hand stopped on came 200-300 ms late. The
// round that takes input runs on until it tests a place again (that test runs
// too: a circle is taken where the hand stood before its poll), then the
// screen sleeps again; one whose places never come back runs on a while at
// most. A moment the screen waits for ends a sleep and is answered so too.
TEST(Host_Fenster, TheRoundThatTakesInputRunsOnUntilItTestsAPlaceAgain)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    constexpr int STELLEN = 25;
    struct Fall {
        const char* name;
        Uint32 typ;  // the input, or 0: a moment the screen waits for
        int stellen;  // the places of the round (0: a new one at each test)
    } const faelle[] = {{"a lone move", SDL_MOUSEMOTION, STELLEN},
                        {"a key", SDL_KEYDOWN, STELLEN},
                        {"a moment waited for", 0, STELLEN},
                        {"a round whose places never come back", SDL_MOUSEMOTION, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host_Reset();
        // the ticks seldom: a sleep waits for what it is given
        const int takt = Host_Timer_Add(f.typ ? 40000 : 1000000, Zaehle, nullptr);
        // the screen rests: its round sleeps
        ASSERT_LE(Polls_Bis_Schlaf(1, 100, STELLEN), 100);
        if (f.typ) {
            SDL_Event e{};
            e.type = f.typ;
            if (f.typ == SDL_KEYDOWN) e.key.keysym.scancode = SDL_SCANCODE_A;
            ASSERT_EQ(SDL_PushEvent(&e), 1);
        } else {
            Host_Idle_Frist_Max_Us();
            Host_Wecken(Host_Time_Us() + 20000);
            // the sleep before it ends in time, and the poll after finds it come
            Runde_Testen(STELLEN, 1, STELLEN);
            EXPECT_LE(Host_Idle_Frist_Max_Us(), 20000u) << "the sleep ends at the moment";
        }
        const uint64_t vorher = Host_Idle_Schlaefe();
        if (f.stellen == 0) {
            for (int i = 0; i < 100; i++) {
                Host_Poll_Stelle(static_cast<uint64_t>(1000 + i));
                Host_Poll();
            }
            EXPECT_EQ(Host_Idle_Schlaefe(), vorher) << "it runs on while it tests new places";
            int n = 0;
            while (n < 1000 && Host_Idle_Schlaefe() == vorher) {
                Host_Poll_Stelle(static_cast<uint64_t>(2000 + n++));
                Host_Poll();
            }
            EXPECT_LT(n, 1000) << "and still sleeps in the end";
        } else {
            // taken at place 1, the round runs back to it and on to place 1 again
            const int weiter = Runde_Testen(1, STELLEN + 1, STELLEN);
            EXPECT_EQ(Host_Idle_Schlaefe(), vorher) << "the round that took it ran on";
            // one of the next places sleeps (the poll of a tick does not)
            EXPECT_LE(Polls_Bis_Schlaf(weiter, 3, STELLEN), 3) << "then the screen sleeps again";
        }
        Host_Timer_Remove(takt);
    }
    Host_Reset();
    Host_Close();
}

// A round that tests one place twice (a hover, then its press) comes round
// at once; it still runs on as far as a round that tests no place, so that
// the tests after it see the input before the screen sleeps.
TEST(Host_Fenster, ARoundThatTestsAPlaceTwiceRunsOnNoLessThanOneThatTestsNone)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    Host_Reset();
    const int takt = Host_Timer_Add(40000, Zaehle, nullptr);
    ASSERT_LE(Polls_Bis_Schlaf(1, 100, 25), 100);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    const uint64_t vorher = Host_Idle_Schlaefe();
    Runde_Testen(1, 1, 25);
    Runde_Testen(1, 9, 25);  // place 1 again, then places 2 to 9
    EXPECT_EQ(Host_Idle_Schlaefe(), vorher) << "the round slept before its ten polls";
    EXPECT_LE(Polls_Bis_Schlaf(10, 3, 25), 3) << "then the screen sleeps again";
    Host_Timer_Remove(takt);
    Host_Reset();
    Host_Close();
}

namespace {

int64_t gemischt = 0;
void Mische(int16_t* out, int frames, void*)
{
    for (int i = 0; i < frames * 2; i++) out[i] = 0;
    gemischt += frames;
}

}  // namespace

TEST(Host_Fenster, OnTheVirtualClockTheWindowWaitsForNothingAndMixesOnThatClock)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    // a window case before may have left its input handler and clock pace
    Host_Reset();
    EXPECT_FALSE(Host_Virtual_Clock());
    Host_Set_Virtual_Clock(true);
    ASSERT_TRUE(Host_Virtual_Clock());
    const uint64_t t0 = Host_Time_Us();
    ticks = 0;
    int t = Host_Timer_Add(54925, Zaehle, nullptr);
    // polls without an advance: time stands, idle or not
    for (int i = 0; i < 50; i++) Host_Poll();
    EXPECT_EQ(Host_Time_Us(), t0);
    EXPECT_EQ(ticks, 0);
    // a delay of 50 s passes at once, every tick of it delivered
    Host_Delay_Ms(50 * 1000);
    EXPECT_EQ(Host_Time_Us(), t0 + 50000000);
    EXPECT_EQ(ticks, 910);
    Host_Timer_Remove(t);
    // the sound device (SDL's dummy driver) opens, if there is one, but the
    // mixing follows the clock either way
    gemischt = 0;
    Host_Audio_Open(44100, Mische, nullptr);
    Host_Advance_Us(500000);
    EXPECT_EQ(gemischt, 22050);
    Host_Set_Auto_Advance_Us(1000);
    for (int i = 0; i < 500; i++) Host_Poll();
    EXPECT_EQ(Host_Time_Us(), t0 + 51000000);
    EXPECT_EQ(gemischt, 44100);
    Host_Audio_Close();
    // back on the wall clock the time goes on from where it stood
    Host_Set_Virtual_Clock(false);
    EXPECT_GE(Host_Time_Us(), t0 + 51000000);
    Host_Close();
}

namespace {

int Threads()
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)e;
        n++;
    }
    return n;
}

}  // namespace

TEST(Host_Fenster, SdlsDummySoundDriverIsTheSilentDeviceWithoutAThread)
{
    const char* vorher = std::getenv("SDL_AUDIODRIVER");
    const std::string alt = vorher ? vorher : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    // a window case before may have left its input handler and clock pace
    Host_Reset();
    // (a device would start its thread on this clock too, only paused)
    Host_Set_Virtual_Clock(true);
    const int threads = Threads();
    gemischt = 0;
    // no device to play on, but the output is open and mixes as time passes
    EXPECT_FALSE(Host_Audio_Open(44100, Mische, nullptr));
    EXPECT_TRUE(Host_Audio_Is_Open());
    EXPECT_EQ(Threads(), threads);
    Host_Advance_Us(500000);
    EXPECT_EQ(gemischt, 22050);
    Host_Audio_Close();
    Host_Close();
    if (vorher)
        ::setenv("SDL_AUDIODRIVER", alt.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
}

namespace {

uint32_t Muster(int x, int y, uint32_t art) { return (art * 0x400000u + static_cast<uint32_t>(x) * 0x101u + static_cast<uint32_t>(y) * 0x10000u) & 0xFFFFFFu; }

// The window shows the frame over ziel_w x ziel_h in its middle, black
// around, with `frame` holding what should be shown: frame pixel
// (x * breite / ziel_w, y * hoehe / ziel_h) at (x, y) from the letter-box's
// edge on. Scaled by a whole factor that is exact; stretched beyond it, the
// stretch may take a neighbour of that pixel. The window is fenster_w x
// fenster_h (0: just the frame).
::testing::AssertionResult Zeigt(const std::vector<uint32_t>& frame, int breite, int hoehe, int ziel_w, int ziel_h,
                                 int fenster_w = 0, int fenster_h = 0)
{
    std::vector<uint32_t> fenster;
    int w = 0, h = 0;
    if (!Host_Window_Pixels(fenster, &w, &h)) return ::testing::AssertionFailure() << "no window pixels";
    if (fenster_w == 0) fenster_w = ziel_w;
    if (fenster_h == 0) fenster_h = ziel_h;
    if (w != fenster_w || h != fenster_h) return ::testing::AssertionFailure() << "window " << w << "x" << h;
    const bool ganz = ziel_w % breite == 0 && ziel_h % hoehe == 0 && ziel_w / breite == ziel_h / hoehe;
    const int nachbar = ganz ? 0 : 1;
    const int rand_x = (w - ziel_w) / 2, rand_y = (h - ziel_h) / 2;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const int fx = x - rand_x, fy = y - rand_y;
            const uint32_t ist = fenster[static_cast<size_t>(y) * w + x] & 0xFFFFFFu;
            if (fx < 0 || fy < 0 || fx >= ziel_w || fy >= ziel_h) {
                if (ist != 0) return ::testing::AssertionFailure() << "at " << x << "," << y << " beside the frame: " << std::hex << ist;
                continue;
            }
            const int px = fx * breite / ziel_w, py = fy * hoehe / ziel_h;
            bool gefunden = false;
            for (int dy = -nachbar; dy <= nachbar && !gefunden; dy++)
                for (int dx = -nachbar; dx <= nachbar && !gefunden; dx++) {
                    const int qx = px + dx, qy = py + dy;
                    gefunden = qx >= 0 && qy >= 0 && qx < breite && qy < hoehe &&
                               frame[static_cast<size_t>(qy) * breite + qx] == ist;
                }
            if (!gefunden)
                return ::testing::AssertionFailure() << "at " << x << "," << y << ": " << std::hex << ist << " for "
                                                     << frame[static_cast<size_t>(py) * breite + px];
        }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Host_Fenster, TheWindowShowsTheFrameScaledToFitAndTakesOnlyTheBands)
{
    ::setenv("ELFMARK_SCALE", "2", 1);
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    // a window case before may have left its input handler and clock pace
    Host_Reset();
    ::unsetenv("ELFMARK_SCALE");
    constexpr int BR = 64, HO = 48;
    std::vector<uint32_t> a(BR * HO), b(BR * HO);
    for (int y = 0; y < HO; y++)
        for (int x = 0; x < BR; x++) {
            a[static_cast<size_t>(y) * BR + x] = Muster(x, y, 1);
            b[static_cast<size_t>(y) * BR + x] = Muster(x, y, 2);
        }
    // a small frame in a 1280x960 window: scaled by 20, no letter-box left
    Host_Present(a.data(), BR, HO, BR);
    EXPECT_TRUE(Zeigt(a, BR, HO, BR * 20, HO * 20));
    // bands of another frame: only their rows change, and of a band with
    // columns only those (one reaching past the frame's edge is cut there)
    const Host_Band baender[] = {{0, 1}, {30, 5}, {10, 4, 7, 9}, {40, 2, 60, 10}};
    Host_Present_Baender(b.data(), BR, HO, BR, baender, 4);
    std::vector<uint32_t> soll = a;
    for (const Host_Band& band : baender)
        for (int y = band.y_von; y < band.y_von + band.zeilen; y++)
            for (int x = band.x_von; x < (band.spalten < 0 ? BR : std::min(BR, band.x_von + band.spalten)); x++)
                soll[static_cast<size_t>(y) * BR + x] = b[static_cast<size_t>(y) * BR + x];
    EXPECT_TRUE(Zeigt(soll, BR, HO, BR * 20, HO * 20));
    int fw = 0, fh = 0;
    EXPECT_EQ(Host_Last_Frame(&fw, &fh), soll);
    // a window of another size takes another factor, drawn whole at once
    SDL_Window* fenster = SDL_GetWindowFromID(1);
    if (!fenster) fenster = SDL_GetKeyboardFocus();
    ASSERT_NE(fenster, nullptr);
    // the mouse is reported in the frame's pixels, whatever the factor
    std::vector<Host_Event> maus;
    Host_Input_Handler_Add([](const Host_Event& ev, void* user) { static_cast<std::vector<Host_Event>*>(user)->push_back(ev); },
                           &maus);
    // whole factors first; a window that holds more than a whole factor in
    // both directions takes all it can in the frame's proportions (the frame
    // stretched, letter-boxed along the other side)
    struct Groesse {
        int w, h, ziel_w, ziel_h;
    };
    for (const Groesse g : {Groesse{BR * 3, HO * 3, BR * 3, HO * 3}, Groesse{BR * 2, HO * 2, BR * 2, HO * 2},
                            Groesse{BR, HO, BR, HO}, Groesse{200, 120, 160, 120}, Groesse{300, 200, 266, 200},
                            Groesse{BR * 2 + 1, HO * 3, BR * 2, HO * 2}}) {
        const int rand_x = (g.w - g.ziel_w) / 2, rand_y = (g.h - g.ziel_h) / 2;
        // the window's place of a frame pixel's first column or row
        const auto fx = [&](int x) { return rand_x + (x * g.ziel_w + BR - 1) / BR; };
        const auto fy = [&](int y) { return rand_y + (y * g.ziel_h + HO - 1) / HO; };
        SDL_SetWindowSize(fenster, g.w, g.h);
        Host_Poll();
        EXPECT_TRUE(Zeigt(soll, BR, HO, g.ziel_w, g.ziel_h, g.w, g.h)) << g.w << "x" << g.h;
        // a band afterwards lands where the whole frame's stretch put it
        const Host_Band band{20, 3, 12, 9};
        Host_Present_Baender(soll.data(), BR, HO, BR, &band, 1);
        EXPECT_TRUE(Zeigt(soll, BR, HO, g.ziel_w, g.ziel_h, g.w, g.h)) << g.w << "x" << g.h << " after a band";
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(fenster);
        e.motion.x = fx(41) - 1;
        e.motion.y = fy(30);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        e = SDL_Event{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(fenster);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = fx(10);
        e.button.y = fy(48) - 1;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        maus.clear();
        Host_Poll();
        ASSERT_EQ(maus.size(), 2u) << g.w;
        EXPECT_EQ(maus[0].art, HOST_EV_MOUSE_MOVE);
        EXPECT_EQ(maus[0].x, 40) << g.w;
        EXPECT_EQ(maus[0].y, 30) << g.w;
        EXPECT_EQ(maus[1].art, HOST_EV_MOUSE_BUTTON);
        EXPECT_EQ(maus[1].x, 10) << g.w;
        EXPECT_EQ(maus[1].y, 47) << g.w;
    }
    Host_Close();
}

// A window the desktop hides once the game has shown it (minimised, on
// another workspace) stays hidden through the game's pictures: shown again
// from a present, under X11 the game waits until the desktop maps it, and a
// desktop that keeps it hidden never does (a 3-D scene stood on its last
// picture). The pictures go on, and the window shows the latest when it is
// back.
TEST(Host_Fenster, AWindowTheDesktopHidStaysHiddenWhileThePicturesGoOn)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    // a window case before may have left its input handler and clock pace
    Host_Reset();
    // the one window there is (each opening makes a new one)
    SDL_Window* fenster = nullptr;
    for (Uint32 id = 1; id < 1000 && !fenster; id++) fenster = SDL_GetWindowFromID(id);
    ASSERT_NE(fenster, nullptr);
    const auto verborgen = [&] { return (SDL_GetWindowFlags(fenster) & SDL_WINDOW_HIDDEN) != 0; };
    constexpr int BR = 64, HO = 48;
    std::vector<uint32_t> bild(BR * HO);
    const auto malen = [&](uint32_t art) {
        for (int y = 0; y < HO; y++)
            for (int x = 0; x < BR; x++) bild[static_cast<size_t>(y) * BR + x] = Muster(x, y, art);
        Host_Present(bild.data(), BR, HO, BR);
    };
    EXPECT_TRUE(verborgen()) << "no picture yet";
    malen(1);
    EXPECT_FALSE(verborgen()) << "the first picture shows the window";
    SDL_HideWindow(fenster);
    Host_Poll();
    const uint64_t vorher = Host_Present_Count();
    for (uint32_t art = 2; art < 6; art++) malen(art);
    EXPECT_TRUE(verborgen()) << "the pictures showed the window the desktop hid";
    EXPECT_EQ(Host_Present_Count(), vorher + 4);
    SDL_ShowWindow(fenster);
    Host_Poll();
    EXPECT_TRUE(Zeigt(bild, BR, HO, BR * 10, HO * 10)) << "back with the latest picture";
    Host_Close();
}

TEST_F(Host_Test, WithoutCaptureTheMemoryHostMixesOnButKeepsNothing)
{
    gemischt = 0;
    Host_Audio_Open(44100, Mische, nullptr);
    Host_Advance_Us(500000);
    EXPECT_EQ(Host_Audio_Captured().size(), 2u * 22050);
    // a run with nobody listening: sounds still run their time
    Host_Audio_Capture(false);
    Host_Advance_Us(500000);
    EXPECT_EQ(gemischt, 44100);
    EXPECT_EQ(Host_Audio_Captured().size(), 2u * 22050);
    // the start state keeps everything again
    Host_Reset();
    Host_Audio_Open(44100, Mische, nullptr);
    Host_Advance_Us(500000);
    EXPECT_EQ(Host_Audio_Captured().size(), 2u * 22050);
    Host_Audio_Close();
}
