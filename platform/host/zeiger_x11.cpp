#include "platform/host/zeiger_x11.h"

#if defined(ELF_X11)

#include <SDL_syswm.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>

#include <cmath>
#include <ctime>
#include <vector>

namespace {

// how long after the window got the focus a press is still the click that
// gave it (SDL's X11 driver)
constexpr Uint32 FOKUS_KLICK_MS = 10;

struct Zeiger_X11 {
    // under X11 an idle poll point waits on the connection itself
    Display* x11 = nullptr;
    // when the connection was last looked at (wall clock)
    uint64_t gehorcht_us = 0;
    // The window's moves come as hints (see X11_Einrichten): the server sends
    // one until the pointer is asked for again.
    Window x11_fenster = 0;  // 0 while the moves come one by one
    long x11_maske = 0;      // the window's selection, moves as hints
    int zeiger_x = -1, zeiger_y = -1;  // where the pointer was asked for last
    bool gedrueckt = false;             // a button was down then, as the server says
    // hears the buttons the server holds when the pointer is asked for
    X11_Tasten_Fn tasten = nullptr;
    // A hand that moves is followed: the window selects no moves, and the
    // pointer is asked for once a frame until it stands (see X11_Folgen).
    bool folgen = false;
    // The window got the focus from elsewhere (at SDL's millisecond
    // `fokus_ms` once SDL has taken it in), and no press has come since
    // (see Fokus_Klick).
    enum { FOKUS_KEINER, FOKUS_KOMMT, FOKUS_DA } fokus = FOKUS_KEINER;
    Uint32 fokus_ms = 0;
    // The presses and releases as the devices themselves made them (see
    // Geraete_Hoeren), oldest first, until the server's own event of each
    // comes; XInput's major opcode, -1 without XInput 2.
    struct Geraete_Knopf {
        int art;  // XI_ButtonPress or XI_ButtonRelease
        unsigned int knopf;
        Time zeit;
        int wurzel_x, wurzel_y;
    };
    std::vector<Geraete_Knopf> geraete_knoepfe;
    int xi_opcode = -1;
    bool wacht = false;  // the event watch that reads them is set
};

Zeiger_X11& Z()
{
    static Zeiger_X11 z;
    return z;
}

// The host's button bits of an X button, and of the buttons an X state mask
// holds.
int Knopf_Bit(unsigned int knopf)
{
    return knopf == Button1 ? 1 : knopf == Button3 ? 2 : knopf == Button2 ? 4 : 0;
}

int Tasten(unsigned int maske)
{
    return (maske & Button1Mask ? 1 : 0) | (maske & Button3Mask ? 2 : 0) | (maske & Button2Mask ? 4 : 0);
}

// An X error passed over (the default handler ends the program).
int Kein_Fehler(Display*, XErrorEvent*) { return 0; }

// A window manager that lets the focus follow a click holds the pointer still
// at each press on the window (a grab that waits for its word) and then
// passes the press on. What the hand does meanwhile waits in the server, and
// when it comes it carries the place where the pointer stands then, not
// where it was made: a press on a button, slid off and let go, and a second
// press, all before the manager spoke (a burst of presses, or a manager held
// up on a loaded machine), came as a release and a press beside the buttons
// where the hand stopped, and a question took that press for its first
// answer. The devices' own events (XInput 2, on the window, for each pointer
// device but not the pointer they drive) are sent at once and keep their
// places; the server's event, which alone says whether a press is the
// window's, takes its place from the device's event of it (see
// Geraete_Ort).
void Geraete_Hoeren(Display* d, Window fenster)
{
    auto& z = Z();
    // (SDL's driver asked for its version of XInput 2 already; asked for
    // another, the server refuses)
    int ereignis = 0, fehler = 0;
    if (!fenster || !XQueryExtension(d, "XInputExtension", &z.xi_opcode, &ereignis, &fehler)) {
        z.xi_opcode = -1;
        return;
    }
    // A device gone since it was listed, or one whose presses on the window
    // another program hears already, is refused: that device's presses keep
    // the server's places.
    XSync(d, False);
    XErrorHandler vorher = XSetErrorHandler(Kein_Fehler);
    int n = 0;
    XIDeviceInfo* geraete = XIQueryDevice(d, XIAllDevices, &n);
    unsigned char knoepfe[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(knoepfe, XI_ButtonPress);
    XISetMask(knoepfe, XI_ButtonRelease);
    // (the pointer they drive not: the window would get no presses of its
    // own from the server, which SDL and the focus click go by)
    for (int i = 0; i < n; i++) {
        if (geraete[i].use != XISlavePointer) continue;
        XIEventMask m{geraete[i].deviceid, sizeof knoepfe, knoepfe};
        XISelectEvents(d, fenster, &m, 1);
    }
    if (geraete) XIFreeDeviceInfo(geraete);
    // a mouse plugged in later is heard too
    unsigned char baum[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(baum, XI_HierarchyChanged);
    XIEventMask m{XIAllDevices, sizeof baum, baum};
    XISelectEvents(d, DefaultRootWindow(d), &m, 1);
    XSync(d, False);
    XSetErrorHandler(vorher);
}

// SDL passes the devices' events on with their data only while it sends
// them: so they are read as they are sent.
int Geraete_Sehen(void*, SDL_Event* e)
{
    auto& z = Z();
    if (e->type != SDL_SYSWMEVENT || !e->syswm.msg || e->syswm.msg->subsystem != SDL_SYSWM_X11) return 1;
    const XGenericEventCookie& c = e->syswm.msg->msg.x11.event.xcookie;
    if (c.type != GenericEvent || c.extension != z.xi_opcode || !c.data || !z.x11) return 1;
    if (c.evtype == XI_HierarchyChanged) {
        const auto* h = static_cast<const XIHierarchyEvent*>(c.data);
        if (h->flags & (XISlaveAdded | XISlaveAttached | XIDeviceEnabled)) Geraete_Hoeren(z.x11, z.x11_fenster);
        return 1;
    }
    if (c.evtype != XI_ButtonPress && c.evtype != XI_ButtonRelease) return 1;
    const auto* g = static_cast<const XIDeviceEvent*>(c.data);
    // the server's event of it comes soon after, or, while a window manager
    // holds the pointer, after all the hand did meanwhile (a burst of a
    // hundred presses is kept whole); one whose event the window never gets
    // (a press the window manager keeps) is passed over then
    constexpr size_t HOECHSTENS = 256;
    if (z.geraete_knoepfe.size() >= HOECHSTENS) z.geraete_knoepfe.erase(z.geraete_knoepfe.begin());
    z.geraete_knoepfe.push_back({c.evtype, static_cast<unsigned int>(g->detail), g->time,
                                 static_cast<int>(std::floor(g->root_x)), static_cast<int>(std::floor(g->root_y))});
    return 1;
}

// Where the server's press or release `b` was made, in the window's pixels:
// the place of the device's event of it (the same button and time, the
// oldest such), or the server's own place when the device told nothing.
void Geraete_Ort(const XButtonEvent& b, int* x, int* y)
{
    auto& v = Z().geraete_knoepfe;
    const int art = b.type == ButtonPress ? XI_ButtonPress : XI_ButtonRelease;
    *x = b.x;
    *y = b.y;
    for (size_t i = 0; i < v.size(); i++) {
        if (v[i].art != art || v[i].knopf != b.button || v[i].zeit != b.time) continue;
        *x += v[i].wurzel_x - b.x_root;
        *y += v[i].wurzel_y - b.y_root;
        // those before it belong to events the window never got
        v.erase(v.begin(), v.begin() + static_cast<long>(i) + 1);
        return;
    }
}

// Under X11 the window takes its moves as hints: after one move the server
// sends no other until the pointer is asked for, so a fast mouse wakes a
// waiting screen at most once a hand-over, not a thousand times a second,
// and a press still wakes it at once. SDL 2.26 takes the moves through
// XInput 2 instead (on the window, with its touches, and every raw move of
// every device on the root window, read only in a relative mouse mode the
// game never uses), and those come one by one: its selections go, and the
// window's moves, presses and keys (and a touch screen's, as the server
// makes them into the pointer's) come as plain events. While a button is
// held the server's own grab keeps the window's selection, hints and all,
// and brings the release wherever it is made (SDL's capture, which asks for
// every move, is switched off in Host_Open).
void Zeiger_Hinweis_Einrichten(const SDL_SysWMinfo& wm)
{
    auto& z = Z();
    z.x11_fenster = 0;
    Display* const d = wm.info.x11.display;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, wm.info.x11.window, &a)) return;
    unsigned char nichts[XIMaskLen(XI_LASTEVENT)] = {};
    XIEventMask keine{XIAllMasterDevices, sizeof nichts, nichts};
    XISelectEvents(d, a.root, &keine, 1);
    XISelectEvents(d, wm.info.x11.window, &keine, 1);
    z.x11_maske = a.your_event_mask | PointerMotionHintMask;
    XSelectInput(d, wm.info.x11.window, z.x11_maske);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    z.x11_fenster = wm.info.x11.window;
    z.folgen = false;
    Geraete_Hoeren(d, z.x11_fenster);
    if (!z.wacht) SDL_AddEventWatch(Geraete_Sehen, nullptr);
    z.wacht = true;
}

// Where the pointer stands in the window now; true when it moved since it was
// last asked for.
bool Zeiger_Fragen()
{
    auto& z = Z();
    Window wurzel = 0, kind = 0;
    int wx = 0, wy = 0, x = 0, y = 0;
    unsigned int maske = 0;
    if (!XQueryPointer(z.x11, z.x11_fenster, &wurzel, &kind, &wx, &wy, &x, &y, &maske)) return false;
    const bool bewegt = x != z.zeiger_x || y != z.zeiger_y;
    z.zeiger_x = x;
    z.zeiger_y = y;
    z.gedrueckt = (maske & (Button1Mask | Button2Mask | Button3Mask)) != 0;
    // A release made before the answer came is in Xlib's queue by now, for
    // the next pump with its own place and time; with none there, a button
    // held that the server has up was let go where the window heard nothing
    // (while the hand is followed a button is held, so this is asked each
    // frame until it comes).
    if (z.tasten && QLength(z.x11) == 0) z.tasten(Tasten(maske), x, y);
    return bewegt;
}

// Where the pointer was asked for last.
bool Zeiger_Stelle(int* x, int* y)
{
    *x = Z().zeiger_x;
    *y = Z().zeiger_y;
    return true;
}

// The server's event `m`, which SDL took in at its millisecond `ms`. SDL
// counts the window's focus (not that of a grab of the keyboard, a desktop's
// hot key, nor its own child's) from when it has taken the FocusIn in, which
// asks the server twice for the keyboard's state: on a loaded machine that
// took over 10 ms while the press that came with the focus waited. So the
// focus counts from the next event SDL takes in (the server sends the
// keyboard's state right after a FocusIn).
void Fokus_Sehen(const XEvent& m, Uint32 ms)
{
    auto& z = Z();
    if (z.fokus == Zeiger_X11::FOKUS_KOMMT) {
        z.fokus = Zeiger_X11::FOKUS_DA;
        z.fokus_ms = ms;
    }
    if (m.type != FocusIn || m.xfocus.mode == NotifyGrab || m.xfocus.mode == NotifyUngrab ||
        m.xfocus.detail == NotifyInferior || m.xfocus.detail == NotifyPointer)
        return;
    z.fokus = Zeiger_X11::FOKUS_KOMMT;
}

// Whether a press of X button `knopf` at SDL's millisecond `ms` is the click
// that gave the window the focus, which belongs to the desktop: SDL drops a
// press within 10 ms of the focus coming unless its click-through hint is
// set, and the first press after the focus, of any button but a wheel's,
// ends the window's claim. (SDL's own event of it is passed over, so the
// host keeps SDL's rule itself.)
bool Fokus_Klick(unsigned int knopf, Uint32 ms)
{
    auto& z = Z();
    if ((knopf >= 4 && knopf <= 7) || z.fokus != Zeiger_X11::FOKUS_DA) return false;
    z.fokus = Zeiger_X11::FOKUS_KEINER;
    return static_cast<int32_t>(z.fokus_ms + FOKUS_KLICK_MS - ms) > 0 &&
           !SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE);
}

}  // namespace

void X11_Einrichten(SDL_Window* fenster, X11_Tasten_Fn tasten)
{
    Z().tasten = tasten;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(fenster, &wm) && wm.subsystem == SDL_SYSWM_X11) {
        Z().x11 = wm.info.x11.display;
        Zeiger_Hinweis_Einrichten(wm);
    }
}

void X11_Schliessen()
{
    auto& z = Z();
    z.x11 = nullptr;
    z.x11_fenster = 0;
    z.tasten = nullptr;
    z.folgen = false;
    z.fokus = Zeiger_X11::FOKUS_KEINER;
    z.zeiger_x = z.zeiger_y = -1;
    if (z.wacht) SDL_DelEventWatch(Geraete_Sehen, nullptr);
    z.wacht = false;
    z.geraete_knoepfe.clear();
    z.xi_opcode = -1;
}

// A hint only says that the hand moved (where it is, the next hand-over
// asks), and SDL's pump read the connection some six times for each, a round
// of system calls as costly as the rest of the hand-over: so the hints are
// taken here, without SDL's pump. A wait that woke reads what came first.
// What follows a press or a key stays for the pump, in order.
void X11_Hinweise_Nehmen(bool geweckt, void (*einreihen)(int x, int y, int tasten))
{
    auto& z = Z();
    if (!z.x11_fenster) return;
    if (geweckt && QLength(z.x11) == 0) XEventsQueued(z.x11, QueuedAfterReading);
    XEvent e;
    while (QLength(z.x11) > 0) {
        XPeekEvent(z.x11, &e);
        if (e.type != MotionNotify || e.xmotion.window != z.x11_fenster) break;
        XNextEvent(z.x11, &e);
        einreihen(e.xmotion.x, e.xmotion.y, Tasten(e.xmotion.state));
    }
}

// Xlib's queue is empty and nothing waits on the connection. The connection
// is looked at once a millisecond at most (unless a wait woke): a screen's
// round after a hand-over comes through some ten poll points within one, and
// each look is a system call. What came meanwhile is taken in by the next
// look or by the wait that follows.
bool X11_Still(uint64_t jetzt, bool geweckt)
{
    auto& z = Z();
    if (!z.x11) return false;
    if (QLength(z.x11) > 0) return false;
    if (!geweckt && jetzt - z.gehorcht_us < 1000) return true;
    z.gehorcht_us = jetzt;
    pollfd p{ConnectionNumber(z.x11), POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
}

// Moves of the window are handed over: the pointer is asked where it is now
// and the last of them takes that place. From then on the hand is followed:
// the window selects no moves (even a hint a frame woke a waiting screen once
// more for nothing but the news that the hand goes on moving) and the
// pointer is asked for at each hand-over instead (X11_Folgen).
bool X11_Nachfragen(int* x, int* y)
{
    auto& z = Z();
    if (!z.x11_fenster || !z.x11 || z.folgen) return false;
    Zeiger_Fragen();
    XSelectInput(z.x11, z.x11_fenster, z.x11_maske & ~(PointerMotionMask | PointerMotionHintMask));
    z.folgen = true;
    return Zeiger_Stelle(x, y);
}

bool X11_Folgt() { return Z().folgen; }

// Where the pointer stands now is queued when it moved. Once it stands with
// no button held, the window selects its moves as hints again and the
// pointer is asked for once more, so that a move made in between is not
// lost. While a button is held it is followed on: the server's grab of the
// press keeps the selection the window had then, and the moves of a drag
// would come no more. So is a hand pressed between the two questions (at
// rest on a slider's knob, then down): its grab may have taken the selection
// of no moves, and the drag went unseen to its release. Held as the server
// says, not as the window's events left the buttons: a window unmapped while
// a button was down (minimised in a drag) ends the grab, its release goes
// elsewhere, and the hand at rest was followed a frame at a time for good.
bool X11_Folgen(int* x, int* y)
{
    auto& z = Z();
    if (!z.folgen) return false;
    if (Zeiger_Fragen()) return Zeiger_Stelle(x, y);
    if (z.gedrueckt) return false;
    XSelectInput(z.x11, z.x11_fenster, z.x11_maske);
    const bool bewegt = Zeiger_Fragen();
    z.folgen = z.gedrueckt;
    if (z.folgen) XSelectInput(z.x11, z.x11_fenster, z.x11_maske & ~(PointerMotionMask | PointerMotionHintMask));
    return bewegt && Zeiger_Stelle(x, y);
}

// A move as the server sent it: SDL passes on none whose place it already
// knows, and without it the pointer would not be asked for again, nor the
// next move sent (see Zeiger_Hinweis_Einrichten). A press or release as the
// server made it: SDL gives its own event of it, which comes next, the place
// of the last move it knows, which with hints is where the hand was at the
// last hand-over, a frame's way behind a quick hand; and it drops one that
// changes nothing in its own state of the buttons, which is stale whenever a
// release went past the window; its place is where the device made it (see
// Geraete_Ort). The hand crossing the window's edge says which buttons it
// holds then. The click that gave the window the focus is
// a press of no button, and its release then changes nothing.
X11_Art X11_Meldung(const SDL_Event& e, X11_Hand* hand)
{
    if (!e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return X11_NICHTS;
    const XEvent& m = e.syswm.msg->msg.x11.event;
    Fokus_Sehen(m, e.common.timestamp);
    if (m.type == MotionNotify) {
        *hand = {m.xmotion.x, m.xmotion.y, Tasten(m.xmotion.state), 0, false};
        return X11_BEWEGUNG;
    }
    if (m.type == ButtonPress || m.type == ButtonRelease) {
        const unsigned int knopf = m.xbutton.button;
        const bool gedrueckt = m.type == ButtonPress;
        const bool fokus_klick = gedrueckt && Fokus_Klick(knopf, e.common.timestamp);
        if (knopf < Button1 || knopf > Button3) return X11_NICHTS;
        int x = 0, y = 0;
        Geraete_Ort(m.xbutton, &x, &y);
        *hand = {x, y, Tasten(m.xbutton.state), fokus_klick ? 0 : Knopf_Bit(knopf), gedrueckt};
        return X11_KNOPF;
    }
    if (m.type == EnterNotify || m.type == LeaveNotify) {
        *hand = {m.xcrossing.x, m.xcrossing.y, Tasten(m.xcrossing.state), 0, false};
        return X11_KANTE;
    }
    return X11_NICHTS;
}

// SDL's own wait pumps the connection three times around one wait, and the
// poll point after it once more: the idle office spent most of its time
// asking the server whether anything had come. So the wait is a `poll` on
// the connection; but a present waits for the server's reply, and Xlib keeps
// the events that came before that reply in its own queue, where the socket
// does not show them: then there is no wait.
bool X11_Horchen(uint64_t rest, bool* gekommen)
{
    Display* const d = Z().x11;
    if (!d) return false;
    if (QLength(d) > 0 || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        *gekommen = true;
        return true;
    }
    // to the microsecond: a wait for a hand-over or a tick that polled to
    // its last whole millisecond and slept the rest woke twice
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    const timespec frist{static_cast<time_t>(rest / 1000000), static_cast<long>(rest % 1000000) * 1000};
    *gekommen = ::ppoll(&p, 1, &frist, nullptr) > 0;
    return true;
}

#endif
