#include "platform/mouse/maustreiber.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

#include "platform/host/host.h"
#include "system/bytes.h"

namespace {

struct Zurueckgehalten {
    Host_Event ev;
    uint64_t faellig;
    uint64_t gekommen;  // when the event was made (its stamp)
};

struct Treiber {
    bool installiert = true;
    int host_handle = -1;  // our input handler at the host, -1 while detached
    int hook_handle = -1;
    uint64_t gedrueckt_seit[3] = {};
    std::vector<Zurueckgehalten> warteschlange;  // button events held back, in order
    uint64_t ereignis_zeit = 0;  // when the button change being handed out came in
    bool gibt_aus = false;       // while the handler is given a button change

    int x = 0, y = 0;  // units
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    int tasten = 0;
    bool cursor = false;
    int maske = 0;
    Maus_Handler handler = nullptr;
    int mickey_x = 8, mickey_y = 16;  // mickeys per 8 pixels
    int64_t zaehler_x = 0, zaehler_y = 0;  // pixel deltas times mickeys per 8 pixels
    int letzte_pixel_x = -1, letzte_pixel_y = -1;
    int rate = 4;
    int empf_h = 50, empf_v = 50, empf_schwelle = 50;
};

Treiber& T()
{
    static Treiber t;
    return t;
}

void Grundzustand(Treiber& t)
{
    t.min_x = 0;
    t.max_x = 640 * MAUS_EINHEITEN_JE_PIXEL - 1;
    t.min_y = 0;
    t.max_y = 480 * MAUS_EINHEITEN_JE_PIXEL - 1;
    t.x = (t.min_x + t.max_x) / 2;
    t.y = (t.min_y + t.max_y) / 2;
    t.cursor = false;
    t.maske = 0;
    t.handler = nullptr;
    t.mickey_x = 8;
    t.mickey_y = 16;
    t.zaehler_x = t.zaehler_y = 0;
    t.rate = 4;
}

void Klemmen(Treiber& t)
{
    t.x = std::clamp(t.x, t.min_x, t.max_x);
    t.y = std::clamp(t.y, t.min_y, t.max_y);
}

// Condition bits of a change of the button state.
int Tasten_Bedingung(int alt, int neu)
{
    static const int gedrueckt[3] = {MAUS_LINKS_GEDRUECKT, MAUS_RECHTS_GEDRUECKT, MAUS_MITTE_GEDRUECKT};
    static const int los[3] = {MAUS_LINKS_LOS, MAUS_RECHTS_LOS, MAUS_MITTE_LOS};
    int b = 0;
    for (int i = 0; i < 3; i++) {
        int bit = 1 << i;
        if ((neu & bit) && !(alt & bit)) b |= gedrueckt[i];
        if (!(neu & bit) && (alt & bit)) b |= los[i];
    }
    return b;
}

// The hand moves: the position, the motion counters and a move event.
void Bewegung(int px, int py)
{
    Treiber& t = T();
    // the motion counters follow the hand, the position stops at the limits
    if (t.letzte_pixel_x >= 0) {
        t.zaehler_x += static_cast<int64_t>(px - t.letzte_pixel_x) * t.mickey_x;
        t.zaehler_y += static_cast<int64_t>(py - t.letzte_pixel_y) * t.mickey_y;
    }
    t.letzte_pixel_x = px;
    t.letzte_pixel_y = py;
    const int alt_x = t.x, alt_y = t.y;
    t.x = px * MAUS_EINHEITEN_JE_PIXEL;
    t.y = py * MAUS_EINHEITEN_JE_PIXEL;
    Klemmen(t);
    const bool bewegt = t.x != alt_x || t.y != alt_y;
    if (bewegt && t.handler && (t.maske & MAUS_BEWEGT)) t.handler(MAUS_BEWEGT, t.tasten, t.x, t.y);
}

// A button change, handed out when it falls due. It carries the place where
// it was made, while the position stays where the last move put the hand: a
// release made on a button and handed out once the hand has gone on is still
// a release on that button, and the hand does not jump back to it. Nor does
// it lose the moment it came in: a press handed out late was still made
// before a page that began meanwhile.
void Knopf(const Host_Event& ev, uint64_t gekommen)
{
    Treiber& t = T();
    const int neu = ev.buttons & 7;
    const int bedingung = Tasten_Bedingung(t.tasten, neu);
    for (int i = 0; i < 3; i++)
        if ((neu & ~t.tasten) & (1 << i)) t.gedrueckt_seit[i] = Host_Time_Us();
    t.tasten = neu;
    const int x = std::clamp(ev.x * MAUS_EINHEITEN_JE_PIXEL, t.min_x, t.max_x);
    const int y = std::clamp(ev.y * MAUS_EINHEITEN_JE_PIXEL, t.min_y, t.max_y);
    if (!t.handler || !(bedingung & t.maske)) return;
    t.ereignis_zeit = gekommen;
    t.gibt_aus = true;
    t.handler(bedingung, t.tasten, x, y);
    t.gibt_aus = false;
}

// When a button event may be delivered: a release not before the press has
// been seen for the shortest press time.
uint64_t Faellig(const Treiber& t, int alt, int neu)
{
    uint64_t f = 0;
    for (int i = 0; i < 3; i++)
        if ((alt & ~neu) & (1 << i)) f = std::max(f, t.gedrueckt_seit[i] + MAUS_MIN_DRUCK_US);
    return f;
}

// Whether a press of the same button comes behind queue entry n: the button
// goes down again, so a loop that polls the buttons sees it down anyway.
bool Wieder_Gedrueckt(const Treiber& t, size_t n)
{
    int tasten = t.warteschlange[n].ev.buttons & 7;
    const int los = t.tasten & ~tasten;
    for (size_t i = n + 1; i < t.warteschlange.size(); i++) {
        const int neu = t.warteschlange[i].ev.buttons & 7;
        if (neu & ~tasten & los) return true;
        tasten = neu;
    }
    return false;
}

// Delivers the held-back events that fell due, in order. A release with a
// press of its button behind it (a burst, a quick double click) goes at
// once: held back, each press of a burst would wait out the shortest press
// of every one before it, and a press made after the burst with them.
void Nachliefern(void*)
{
    Treiber& t = T();
    size_t n = 0;
    while (n < t.warteschlange.size()) {
        Zurueckgehalten& z = t.warteschlange[n];
        // the state before this event is the state after the ones delivered
        if (z.faellig == 0) z.faellig = Faellig(t, t.tasten, z.ev.buttons & 7);
        if (z.faellig > Host_Time_Us() && !Wieder_Gedrueckt(t, n)) break;
        Knopf(z.ev, z.gekommen);
        n++;
    }
    t.warteschlange.erase(t.warteschlange.begin(), t.warteschlange.begin() + static_cast<long>(n));
}

void Host_Ereignis(const Host_Event& ev, void*)
{
    Treiber& t = T();
    if (ev.art == HOST_EV_MOUSE_MOVE) {
        Bewegung(ev.x, ev.y);
    } else if (ev.art == HOST_EV_MOUSE_BUTTON) {
        // the position goes on at once; only the button change may wait
        Bewegung(ev.x, ev.y);
        // made when the machine says, not when this poll hands it over: a
        // press made while the game computed, taken from the window only at
        // the next page's first poll, was still made before that page. Every
        // event carries the moment it was made, never one to come (0 for one
        // made before the clock's start, as the window's pump stamps it).
        assert(ev.zeit <= Host_Time_Us());
        t.warteschlange.push_back({ev, 0, ev.zeit});
        Nachliefern(nullptr);
    }
}

void Anmelden(Treiber& t)
{
    if (t.host_handle < 0) t.host_handle = Host_Input_Handler_Add(Host_Ereignis, nullptr);
    if (t.hook_handle < 0) t.hook_handle = Host_Poll_Hook_Add(Nachliefern, nullptr);
}

constexpr int ZUSTAND_GROESSE = 64;

}  // namespace

int Maus_Treiber_Reset()
{
    Treiber& t = T();
    if (!t.installiert) return 0;
    Anmelden(t);
    Grundzustand(t);
    // The reset drops the handler, not the hand: a button change still held
    // back (a quick click's release) changes the buttons now, with no
    // handler to call. Dropped, the button read down for good though the
    // hand had let go, and the next press of it was no change.
    for (const Zurueckgehalten& z : t.warteschlange) Knopf(z.ev, z.gekommen);
    t.warteschlange.clear();
    return 0xFFFF;
}

void Maus_Treiber_Cursor(bool sichtbar) { T().cursor = sichtbar; }
bool Maus_Treiber_Cursor_Sichtbar() { return T().cursor; }

uint64_t Maus_Treiber_Ereignis_Zeit()
{
    const Treiber& t = T();
    return t.gibt_aus ? t.ereignis_zeit : Host_Time_Us();
}

int Maus_Treiber_Tasten_Jetzt()
{
    const Treiber& t = T();
    // the changes wait in order: the last one is the hand's state
    return t.warteschlange.empty() ? t.tasten : t.warteschlange.back().ev.buttons & 7;
}

int Maus_Treiber_Status(int* x, int* y)
{
    Treiber& t = T();
    if (x) *x = t.x;
    if (y) *y = t.y;
    return t.tasten;
}

void Maus_Treiber_Setze_Position(int x, int y)
{
    Treiber& t = T();
    t.x = x;
    t.y = y;
    Klemmen(t);
}

void Maus_Treiber_Hand(int x, int y)
{
    Treiber& t = T();
    t.letzte_pixel_x = x;
    t.letzte_pixel_y = y;
}

void Maus_Treiber_Finger(int tasten)
{
    Treiber& t = T();
    // a driver that takes no events of the window takes none of the finger
    if (t.host_handle < 0) return;
    Host_Event ev;
    ev.art = HOST_EV_MOUSE_BUTTON;
    ev.x = t.letzte_pixel_x >= 0 ? t.letzte_pixel_x : t.x / MAUS_EINHEITEN_JE_PIXEL;
    ev.y = t.letzte_pixel_y >= 0 ? t.letzte_pixel_y : t.y / MAUS_EINHEITEN_JE_PIXEL;
    ev.buttons = tasten;
    ev.zeit = Host_Time_Us();
    Host_Ereignis(ev, nullptr);
}

void Maus_Treiber_Grenzen_X(int min, int max)
{
    Treiber& t = T();
    t.min_x = std::min(min, max);
    t.max_x = std::max(min, max);
    Klemmen(t);
}

void Maus_Treiber_Grenzen_Y(int min, int max)
{
    Treiber& t = T();
    t.min_y = std::min(min, max);
    t.max_y = std::max(min, max);
    Klemmen(t);
}

void Maus_Treiber_Bewegung(int* dx, int* dy)
{
    Treiber& t = T();
    // whole mickeys leave the counters, the rest stays for the next call
    int64_t mx = t.zaehler_x / 8, my = t.zaehler_y / 8;
    t.zaehler_x -= mx * 8;
    t.zaehler_y -= my * 8;
    if (dx) *dx = static_cast<int>(mx);
    if (dy) *dy = static_cast<int>(my);
}

void Maus_Treiber_Handler(int maske, Maus_Handler fn)
{
    Treiber& t = T();
    t.maske = fn ? maske : 0;
    t.handler = fn;
}

void Maus_Treiber_Verhaeltnis(int mx, int my)
{
    Treiber& t = T();
    if (mx > 0) t.mickey_x = mx;
    if (my > 0) t.mickey_y = my;
}

int Maus_Treiber_Zustand_Groesse() { return ZUSTAND_GROESSE; }

void Maus_Treiber_Zustand_Sichern(uint8_t* puffer)
{
    if (!puffer) return;
    const Treiber& t = T();
    Byte_Schreiber s;
    for (int v : {t.x, t.y, t.min_x, t.max_x, t.min_y, t.max_y, t.maske, t.mickey_x, t.mickey_y, t.rate,
                  t.cursor ? 1 : 0})
        s.i32(v);
    uint64_t h = reinterpret_cast<uintptr_t>(t.handler);
    s.u32(static_cast<uint32_t>(h));
    s.u32(static_cast<uint32_t>(h >> 32));
    s.zeros(ZUSTAND_GROESSE - s.size());
    std::copy(s.data().begin(), s.data().end(), puffer);
}

void Maus_Treiber_Zustand_Laden(const uint8_t* puffer)
{
    if (!puffer) return;
    Treiber& t = T();
    Byte_Leser l(puffer, ZUSTAND_GROESSE);
    for (int* v : {&t.x, &t.y, &t.min_x, &t.max_x, &t.min_y, &t.max_y, &t.maske, &t.mickey_x, &t.mickey_y, &t.rate})
        *v = l.i32();
    t.cursor = l.i32() != 0;
    uint64_t h = l.u32();
    h |= static_cast<uint64_t>(l.u32()) << 32;
    t.handler = reinterpret_cast<Maus_Handler>(static_cast<uintptr_t>(h));
    Klemmen(t);
}

void Maus_Treiber_Empfindlichkeit(int h, int v, int schwelle)
{
    Treiber& t = T();
    t.empf_h = h;
    t.empf_v = v;
    t.empf_schwelle = schwelle;
}

void Maus_Treiber_Rate(int code) { T().rate = code; }
int Maus_Treiber_Get_Rate() { return T().rate; }

void Maus_Treiber_Installiert(bool ja) { T().installiert = ja; }

void Maus_Treiber_Neu()
{
    // the host's handler list was emptied by Host_Reset: only forget our handle
    Treiber& t = T();
    t = Treiber{};
    Grundzustand(t);
}
