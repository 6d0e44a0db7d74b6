#include "platform/host/host.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/host/cp437.h"
#include "platform/host/zeiger_x11.h"

namespace {

struct Timer {
    uint32_t period = 0;
    uint64_t next_due = 0;
    Host_Callback fn = nullptr;
    void* user = nullptr;
    bool used = false;
    bool enabled = false;
    bool weckt = true;
};

struct Hook {
    Host_Callback fn = nullptr;
    void* user = nullptr;
    bool used = false;
};

struct Input_Handler {
    Host_Event_Fn fn = nullptr;
    void* user = nullptr;
    bool used = false;
};

struct Scripted {
    uint64_t at;
    uint64_t order;
    Host_Event ev;
};

struct Posted {
    Host_Callback fn;
    void* user;
};

// An end signal only sets this; the next poll point turns it into a request.
volatile std::sig_atomic_t end_signal = 0;

void End_Signal(int) { end_signal = 1; }

// Longest sleep of an idle poll point where the window's input cannot wake it:
// short enough that a click is answered at once.
constexpr uint64_t MAX_SCHLAF_US = 10000;
// Longest sleep of one that input (or a driver without input) wakes: the next
// timer tick ends it sooner (the mouse driver ticks 18 times a second).
constexpr uint64_t MAX_SCHLAF_WACH_US = 100000;
// After input a screen answers in the round that takes it: its loop polls
// many times a round (each mouse read and each test of a place is a poll
// point), and an idle sleep to the next tick at each of them held a round to
// a tick a poll: a press waited for the round to reach its check, and the
// glow of a button that the hand stopped on came some 200-300 ms after the
// hand in a menu whose round polls twenty times, where it was given the ten
// polls after a move. So after input the idle poll points run on until the
// round comes round: until it tests a place of the screen (a button's
// rectangle or circle, Host_Poll_Stelle) that it tested since the input, by
// then every test of the round has seen it; the poll point of that test runs
// on too (a circle is taken where the hand stood before its poll). A round
// that tests no place runs on for RUNDE_POLLS poll points, one that never
// comes back to a place it tested for RUNDE_POLLS_MAX at most, and none for
// fewer than RUNDE_POLLS. A moment the
// screen waits for (Host_Wecken) opens such a round as well. For this long
// after a press, a release or a key, what the screen does with it (the next
// page built) is not held to the tick either: after each round one poll
// point waits on the window's events for MAX_SCHLAF_NACH_EINGABE_US at most
// (new input ends the wait at once). Not sleeping at all instead, the office
// took an eighth of a core while the hand moved over it; a short wait at
// every poll point while the hand moved, a twentieth.
constexpr uint64_t WACH_NACH_EINGABE_US = 150000;
constexpr uint64_t MAX_SCHLAF_NACH_EINGABE_US = 10000;
constexpr int RUNDE_POLLS = 10;
constexpr int RUNDE_POLLS_MAX = 200;
// The places a round's answer remembers (more are not compared).
constexpr int RUNDE_STELLEN = 64;

// The screen's round that has input (or a moment it waited for) to answer:
// its idle poll points run on until it comes round (see Idle_Sleep).
struct Antwort {
    bool offen = false;
    bool herum = false;       // it tested a place again
    bool herum_hier = false;  // at this poll point
    int polls = 0;            // idle poll points it ran on
    int n = 0;                // places tested since it opened
    uint64_t stellen[RUNDE_STELLEN] = {};
};

// A poll point this close on the last pump takes the window's events only when
// the X server sent some (see Pump_Window_Events).
constexpr uint64_t PUMP_NAH_US = 20000;
// Moves of the hand that change no button are handed to the screen at the
// screen's pace: at most once a frame (the display presents at most sixty
// times a second), the last of them taking the place where the hand is then,
// or at once with the next press, release or key. A mouse that reports a
// thousand times a second ran a round of the screen's loop for each report
// (a tenth of a core in the office); handed over only at the mouse driver's
// tick (18 a second) the drawn pointer, the glow under it and a dragged
// slider jumped some 55 pixels at a time behind a quick hand.
constexpr uint64_t BEWEGUNG_TAKT_US = 16667;

// How an idle poll point of the window waits (after the video driver).
enum Schlaf_Art {
    SCHLAF_KURZ,     // plain sleeps of at most MAX_SCHLAF_US
    SCHLAF_TREIBER,  // SDL waits in the driver: input ends the sleep at once
    SCHLAF_STUMM,    // a driver without input (dummy, offscreen): only posted work wakes
};

// Longest stall whose timer ticks are still all delivered; beyond it (a machine
// suspended for hours) the timers start counting afresh.
constexpr uint64_t MAX_NACHHOLEN_US = 60ull * 1000 * 1000;

struct Host_State {
    bool open = false;
    Host_Backend backend = HOST_MEMORY;

    // time
    bool virtuell = true;  // the clock moves only when told (always in memory)
    uint64_t virtual_us = 0;
    uint64_t auto_advance = 0;
    std::chrono::steady_clock::time_point start;

    std::vector<Timer> timers;
    std::vector<Hook> hooks;
    std::vector<Input_Handler> handlers;
    std::vector<Host_Event> queue;
    std::vector<Scripted> script;
    uint64_t script_order = 0;
    bool wie_fenster = false;  // scripted events stamped when a pump takes them in
    bool hand_drin = true;     // the hand in the window, as the crossings handed over say
    Host_Callback quit_fn = nullptr;
    void* quit_user = nullptr;
    bool quit_requested = false;
    bool quit_run = false;  // the handler ran (it runs once)

    std::mutex post_mutex;
    std::condition_variable post_da;  // posted work wakes a sleeping poll point
    std::vector<Posted> posted;
    Schlaf_Art schlaf = SCHLAF_KURZ;
    // when the window's events were last pumped (wall clock)
    uint64_t gepumpt_us = 0;

    int poll_depth = 0;
    uint64_t last_poll_end = 0;
    // until this time (wall clock) poll points do not sleep: input came
    uint64_t wach_bis = 0;
    // moves of the hand in the queue are handed over from this time on (wall clock)
    uint64_t bewegung_ab = 0;
    Antwort antwort;
    uint64_t stelle = 0;    // the place the next poll point tests (Host_Poll_Stelle)
    uint64_t wecken = 0;    // a moment the screen waits for (Host_Wecken), 0: none
    uint64_t schlaefe = 0;  // idle sleeps taken since the program started
    uint64_t wecker = 0;    // waits on the window woken by something come (tests)
    uint64_t frist_max = 0;  // the longest wait one was given since it was asked (tests)

    // video
    std::vector<uint32_t> frame;
    int frame_w = 0, frame_h = 0;
    uint64_t present_count = 0;
    uint64_t present_us = 0;  // when the last frame was presented
    Host_Callback video_fn = nullptr;
    void* video_user = nullptr;
    bool video_sofort = false;  // the display is asked from a wait: present now
    uint64_t selbst_bis = 0;    // polls before this time leave the display alone
    SDL_Window* window = nullptr;
    bool fenster_gezeigt = false;  // the program has shown its window (it does so once)
    // The window's own surface as the frame was last drawn into it: it keeps
    // what it holds between presents, so a present draws only its bands. A
    // new surface (the window resized or made again), another frame size or
    // factor takes all of the frame.
    SDL_Surface* flaeche = nullptr;
    int flaeche_w = 0, flaeche_h = 0;
    int bild_w = 0, bild_h = 0;  // the frame size drawn
    int faktor = 1;              // the factor the frame is scaled by
    int rand_x = 0, rand_y = 0;  // where the scaled frame starts (letter-box)
    // The size the frame takes in the window: the whole factor's, or, where
    // the window holds more than that in both directions, as much as keeps
    // the frame's proportions. Then the frame is scaled by the whole factor
    // into `gestreckt` and stretched from there the rest of the way.
    int ziel_w = 0, ziel_h = 0;
    SDL_Surface* gestreckt = nullptr;
    std::vector<uint32_t> zeile;  // one scaled row, for a surface of another pixel format

    // audio
    bool audio_open = false;
    bool audio_device = false;
    SDL_AudioDeviceID audio_id = 0;
    int audio_rate = 0;
    Host_Mix_Fn mix = nullptr;
    void* mix_user = nullptr;
    uint64_t audio_start = 0;
    uint64_t audio_frames_done = 0;
    std::vector<int16_t> captured;
    bool capture = true;
    std::mutex audio_mutex;

    // the buttons as the window's events left them: a press and its release
    // fetched at one poll must both be seen, so the state at fetch time will
    // not do
    int buttons = 0;
    // The server's own event of a press or release was taken (see
    // Knopf_Vom_Server): SDL's event of it, when one comes next in the same
    // pump, is the same press or release.
    bool knopf_genommen = false;

    // keyboard translation of the window back end
    uint8_t pending_scancode = 0;
    uint8_t pending_shift = 0;
};

Host_State& H()
{
    static Host_State s;
    return s;
}

uint64_t Wall_Us()
{
    auto d = std::chrono::steady_clock::now() - H().start;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

void Sdl_Audio_Callback(void* user, Uint8* stream, int len)
{
    (void)user;
    auto& h = H();
    std::lock_guard<std::mutex> lock(h.audio_mutex);
    std::fill(stream, stream + len, 0);
    if (h.mix) h.mix(reinterpret_cast<int16_t*>(stream), len / 4, h.mix_user);
}

// Silent device and memory back end: the mixer runs at poll points for the
// time that has passed.
void Mix_Virtual()
{
    auto& h = H();
    if (!h.audio_open || (h.audio_device && !h.virtuell) || !h.mix) return;
    uint64_t now = Host_Time_Us();
    uint64_t soll = (now - h.audio_start) * static_cast<uint64_t>(h.audio_rate) / 1000000;
    std::vector<int16_t> buf;
    while (h.audio_frames_done < soll) {
        int frames = static_cast<int>(std::min<uint64_t>(soll - h.audio_frames_done, 4096));
        buf.assign(static_cast<size_t>(frames) * 2, 0);
        {
            std::lock_guard<std::mutex> lock(h.audio_mutex);
            h.mix(buf.data(), frames, h.mix_user);
        }
        if (h.backend == HOST_MEMORY && h.capture) h.captured.insert(h.captured.end(), buf.begin(), buf.end());
        h.audio_frames_done += static_cast<uint64_t>(frames);
    }
}

bool Gesetzt(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

// A window needs somewhere to be shown. SDL would otherwise fall to a driver
// that draws nowhere.
bool Anzeige_Da()
{
    return Gesetzt("SDL_VIDEODRIVER") || Gesetzt("DISPLAY") || Gesetzt("WAYLAND_DISPLAY");
}

// Keeps the terminal free of what the audio libraries print while they look
// for devices (a machine without sound is no fault of the game's).
class Stderr_Stumm {
public:
    Stderr_Stumm()
    {
        std::fflush(stderr);
        alt_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (alt_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~Stderr_Stumm()
    {
        std::fflush(stderr);
        if (alt_ < 0) return;
        ::dup2(alt_, STDERR_FILENO);
        ::close(alt_);
    }
    Stderr_Stumm(const Stderr_Stumm&) = delete;
    Stderr_Stumm& operator=(const Stderr_Stumm&) = delete;

private:
    int alt_ = -1;
};

bool Audio_Subsystem_Starten()
{
    Stderr_Stumm stumm;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// The audio device: stereo, signed 16 bits; null callback for a probe.
SDL_AudioDeviceID Geraet_Oeffnen(int rate, SDL_AudioCallback callback)
{
    SDL_AudioSpec want{}, got{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = callback;
    Stderr_Stumm stumm;
    return SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
}

uint8_t Shift_State(Uint16 mod)
{
    uint8_t s = 0;
    if (mod & KMOD_SHIFT) s |= HOST_SHIFT;
    if (mod & KMOD_CTRL) s |= HOST_CTRL;
    if (mod & KMOD_ALT) s |= HOST_ALT;
    return s;
}

// DOS scan codes (set 1) of the keys the game reads.
uint8_t Dos_Scancode(SDL_Scancode sc)
{
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return static_cast<uint8_t>(0x3B + (sc - SDL_SCANCODE_F1));
    switch (sc) {
    case SDL_SCANCODE_ESCAPE: return 0x01;
    case SDL_SCANCODE_1: return 0x02;
    case SDL_SCANCODE_2: return 0x03;
    case SDL_SCANCODE_3: return 0x04;
    case SDL_SCANCODE_4: return 0x05;
    case SDL_SCANCODE_5: return 0x06;
    case SDL_SCANCODE_6: return 0x07;
    case SDL_SCANCODE_7: return 0x08;
    case SDL_SCANCODE_8: return 0x09;
    case SDL_SCANCODE_9: return 0x0A;
    case SDL_SCANCODE_0: return 0x0B;
    case SDL_SCANCODE_MINUS: return 0x0C;
    case SDL_SCANCODE_EQUALS: return 0x0D;
    case SDL_SCANCODE_BACKSPACE: return 0x0E;
    case SDL_SCANCODE_TAB: return 0x0F;
    case SDL_SCANCODE_Q: return 0x10;
    case SDL_SCANCODE_W: return 0x11;
    case SDL_SCANCODE_E: return 0x12;
    case SDL_SCANCODE_R: return 0x13;
    case SDL_SCANCODE_T: return 0x14;
    case SDL_SCANCODE_Y: return 0x15;
    case SDL_SCANCODE_U: return 0x16;
    case SDL_SCANCODE_I: return 0x17;
    case SDL_SCANCODE_O: return 0x18;
    case SDL_SCANCODE_P: return 0x19;
    case SDL_SCANCODE_LEFTBRACKET: return 0x1A;
    case SDL_SCANCODE_RIGHTBRACKET: return 0x1B;
    case SDL_SCANCODE_RETURN: return 0x1C;
    case SDL_SCANCODE_KP_ENTER: return 0x1C;
    case SDL_SCANCODE_A: return 0x1E;
    case SDL_SCANCODE_S: return 0x1F;
    case SDL_SCANCODE_D: return 0x20;
    case SDL_SCANCODE_F: return 0x21;
    case SDL_SCANCODE_G: return 0x22;
    case SDL_SCANCODE_H: return 0x23;
    case SDL_SCANCODE_J: return 0x24;
    case SDL_SCANCODE_K: return 0x25;
    case SDL_SCANCODE_L: return 0x26;
    case SDL_SCANCODE_SEMICOLON: return 0x27;
    case SDL_SCANCODE_APOSTROPHE: return 0x28;
    case SDL_SCANCODE_GRAVE: return 0x29;
    case SDL_SCANCODE_BACKSLASH: return 0x2B;
    case SDL_SCANCODE_Z: return 0x2C;
    case SDL_SCANCODE_X: return 0x2D;
    case SDL_SCANCODE_C: return 0x2E;
    case SDL_SCANCODE_V: return 0x2F;
    case SDL_SCANCODE_B: return 0x30;
    case SDL_SCANCODE_N: return 0x31;
    case SDL_SCANCODE_M: return 0x32;
    case SDL_SCANCODE_COMMA: return 0x33;
    case SDL_SCANCODE_PERIOD: return 0x34;
    case SDL_SCANCODE_SLASH: return 0x35;
    case SDL_SCANCODE_KP_MULTIPLY: return 0x37;
    case SDL_SCANCODE_SPACE: return 0x39;
    case SDL_SCANCODE_KP_MINUS: return 0x4A;
    case SDL_SCANCODE_KP_PLUS: return 0x4E;
    case SDL_SCANCODE_F11: return 0x57;
    case SDL_SCANCODE_F12: return 0x58;
    case SDL_SCANCODE_HOME: return 0x47;
    case SDL_SCANCODE_UP: return 0x48;
    case SDL_SCANCODE_PAGEUP: return 0x49;
    case SDL_SCANCODE_LEFT: return 0x4B;
    case SDL_SCANCODE_RIGHT: return 0x4D;
    case SDL_SCANCODE_END: return 0x4F;
    case SDL_SCANCODE_DOWN: return 0x50;
    case SDL_SCANCODE_PAGEDOWN: return 0x51;
    case SDL_SCANCODE_INSERT: return 0x52;
    case SDL_SCANCODE_DELETE: return 0x53;
    case SDL_SCANCODE_NONUSBACKSLASH: return 0x56;
    default: return 0;
    }
}

// Keys whose character arrives as text input (so that the keyboard layout,
// umlauts included, is honoured); the key-down is held back until then.
bool Kommt_Als_Text(SDL_Keycode k, Uint16 mod)
{
    if (mod & (KMOD_CTRL | KMOD_ALT)) return false;
    return k >= 0x20 && k < 0x7F && k != SDLK_DELETE ? true : (k >= 0xA0 && k < 0x100);
}

uint8_t Control_Ascii(SDL_Keycode k, Uint16 mod)
{
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: break;
    }
    if ((mod & KMOD_CTRL) && k >= 'a' && k <= 'z') return static_cast<uint8_t>(k - 'a' + 1);
    return 0;
}

// A place on the window's surface as the frame's pixel: the frame starts
// after the letter-box and takes ziel_w x ziel_h of the surface.
int Frame_X(int x)
{
    const auto& h = H();
    if (h.bild_w <= 0 || h.ziel_w <= 0) return (x - h.rand_x) / h.faktor;
    return int(int64_t(x - h.rand_x) * h.bild_w / h.ziel_w);
}

int Frame_Y(int y)
{
    const auto& h = H();
    if (h.bild_h <= 0 || h.ziel_h <= 0) return (y - h.rand_y) / h.faktor;
    return int(int64_t(y - h.rand_y) * h.bild_h / h.ziel_h);
}

// One window event as the game sees it (several or none for some).
void Fenster_Zeichnen(const uint32_t* pixels, int breite, int hoehe, int pitch_pixel, const Host_Band* teile,
                      int anzahl);

// A change of the buttons at a place of the window, taken in at `zeit`.
void Knopf_Einreihen(int x, int y, uint64_t zeit)
{
    auto& h = H();
    Host_Event ev;
    ev.art = HOST_EV_MOUSE_BUTTON;
    ev.zeit = zeit;
    ev.x = Frame_X(x);
    ev.y = Frame_Y(y);
    ev.buttons = h.buttons;
    h.queue.push_back(ev);
}

// The server says which buttons are held at (x, y) (the window's pixels):
// one the host still holds that the server has up was let go where the
// window heard nothing of it, and its release comes now, there. SDL gives
// up the server's grab of a press when it takes in the hand's coming into
// the window after the press was made (a hand that comes in and presses at
// once), and a release made outside then went to whatever window the hand
// was over: the button stayed down for the game, and SDL, whose own state
// said so too, dropped its next press. A button the server holds that
// the host does not was pressed outside the window: no press of the game's.
void Tasten_Wie_Server(int server, int x, int y, uint64_t zeit)
{
    auto& h = H();
    if (!(h.buttons & ~server)) return;
    h.buttons &= server;
    Knopf_Einreihen(x, y, zeit);
}

// A press or release as the server made it, at its own place, on the
// buttons its own state field says were held before it; SDL's event of it
// is not taken (see X11_Meldung). A press of no button (the click that gave
// the window the focus) changes nothing, nor does the release of it.
void Knopf_Vom_Server(const X11_Hand& m, uint64_t zeit)
{
    auto& h = H();
    h.knopf_genommen = true;
    const int vorher = h.buttons;
    if (m.gedrueckt)
        h.buttons |= m.knopf;
    else
        h.buttons &= ~m.knopf;
    if (h.buttons != vorher) Knopf_Einreihen(m.x, m.y, zeit);
}

void Window_Event(const SDL_Event& e, uint64_t zeit)
{
    auto& h = H();
    Host_Event ev;
    ev.zeit = zeit;
    switch (e.type) {
    case SDL_QUIT:
        ev.art = HOST_EV_QUIT;
        h.queue.push_back(ev);
        break;
    case SDL_MOUSEMOTION:
        ev.art = HOST_EV_MOUSE_MOVE;
        // the window gives the place on its surface
        ev.x = Frame_X(e.motion.x);
        ev.y = Frame_Y(e.motion.y);
        h.queue.push_back(ev);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int bit = e.button.button == SDL_BUTTON_LEFT     ? 1
                  : e.button.button == SDL_BUTTON_RIGHT  ? 2
                  : e.button.button == SDL_BUTTON_MIDDLE ? 4
                                                         : 0;
        if (!bit) break;
        // the server's own event of it came first and was taken
        if (std::exchange(h.knopf_genommen, false)) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            h.buttons |= bit;
        else
            h.buttons &= ~bit;
        ev.art = HOST_EV_MOUSE_BUTTON;
        ev.x = Frame_X(e.button.x);
        ev.y = Frame_Y(e.button.y);
        ev.buttons = h.buttons;
        h.queue.push_back(ev);
        break;
    }
    case SDL_KEYDOWN: {
        uint8_t sc = Dos_Scancode(e.key.keysym.scancode);
        Uint16 mod = e.key.keysym.mod;
        if (Kommt_Als_Text(e.key.keysym.sym, mod)) {
            h.pending_scancode = sc;
            h.pending_shift = Shift_State(mod);
            break;
        }
        ev.art = HOST_EV_KEY_DOWN;
        ev.scancode = sc;
        ev.ascii = Control_Ascii(e.key.keysym.sym, mod);
        ev.shift = Shift_State(mod);
        if (sc || ev.ascii) h.queue.push_back(ev);
        break;
    }
    case SDL_TEXTINPUT: {
        std::string_view t(e.text.text);
        for (size_t pos = 0; pos < t.size();) {
            int c = Unicode_To_Cp437(Utf8_Decode(t, pos));
            if (c <= 0) continue;
            Host_Event k;
            k.zeit = zeit;
            k.art = HOST_EV_KEY_DOWN;
            k.scancode = h.pending_scancode;
            k.ascii = static_cast<uint8_t>(c);
            k.shift = h.pending_shift;
            h.queue.push_back(k);
        }
        h.pending_scancode = 0;
        break;
    }
    case SDL_KEYUP:
        ev.art = HOST_EV_KEY_UP;
        ev.scancode = Dos_Scancode(e.key.keysym.scancode);
        ev.shift = Shift_State(e.key.keysym.mod);
        h.queue.push_back(ev);
        break;
    case SDL_SYSWMEVENT: {
        X11_Hand m;
        const X11_Art art = X11_Meldung(e, &m);
        if (art != X11_NICHTS) Tasten_Wie_Server(m.tasten, m.x, m.y, zeit);
        if (art == X11_KNOPF) Knopf_Vom_Server(m, zeit);
        if (art != X11_BEWEGUNG) break;
        ev.art = HOST_EV_MOUSE_MOVE;
        ev.x = Frame_X(m.x);
        ev.y = Frame_Y(m.y);
        h.queue.push_back(ev);
        break;
    }
    case SDL_WINDOWEVENT:
        // the hand over the edge, in order with its moves: the window's last
        // move before it left holds the pointer on the edge rows
        if (e.window.event == SDL_WINDOWEVENT_LEAVE || e.window.event == SDL_WINDOWEVENT_ENTER) {
            ev.art = e.window.event == SDL_WINDOWEVENT_LEAVE ? HOST_EV_HAND_RAUS : HOST_EV_HAND_REIN;
            h.queue.push_back(ev);
        }
        // a new or uncovered window surface holds nothing: all of it again
        // (a new size may take another factor)
        if ((e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
            h.window && h.flaeche && !h.frame.empty()) {
            const Host_Band ganz{0, h.frame_h};
            h.flaeche = nullptr;
            Fenster_Zeichnen(h.frame.data(), h.frame_w, h.frame_h, h.frame_w, &ganz, 1);
        }
        break;
    default:
        break;
    }
}

// A window's event is stamped just before the time of the pump that took it
// in: a page that begins after the pump (on a clock that has not moved) finds
// it made before it.
uint64_t Stempel_Beim_Pumpen(uint64_t jetzt_us, uint64_t vor_us)
{
    return jetzt_us > vor_us ? jetzt_us - std::max<uint64_t>(vor_us, 1) : 0;
}

// A move of the hand to a place in the window, taken in now, for the next
// hand-over.
void Bewegung_Einreihen(int x, int y)
{
    Host_Event ev;
    ev.art = HOST_EV_MOUSE_MOVE;
    ev.x = Frame_X(x);
    ev.y = Frame_Y(y);
    ev.zeit = Stempel_Beim_Pumpen(Host_Time_Us(), 0);
    H().queue.push_back(ev);
}

// A hint of a move, with the buttons the server says are held there.
void Hinweis_Einreihen(int x, int y, int tasten)
{
    Tasten_Wie_Server(tasten, x, y, Stempel_Beim_Pumpen(Host_Time_Us(), 0));
    Bewegung_Einreihen(x, y);
}

// The pointer asked for says which buttons are held, with nothing else come.
void Tasten_Beim_Fragen(int server, int x, int y)
{
    Tasten_Wie_Server(server, x, y, Stempel_Beim_Pumpen(Host_Time_Us(), 0));
}


// Scripted events in time order (a stable sort: those of one time as
// scripted).
void Skript_Ordnen()
{
    std::stable_sort(H().script.begin(), H().script.end(), [](const Scripted& a, const Scripted& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
}

// The scripted events made by now into the queue: stamped now, as the window
// stamps what a pump takes in (Host_Stempel_Wie_Fenster), or at their own
// time.
void Skript_Einholen(bool wie_fenster)
{
    auto& h = H();
    if (h.script.empty()) return;
    const uint64_t now = Host_Time_Us();
    Skript_Ordnen();
    size_t n = 0;
    for (; n < h.script.size() && h.script[n].at <= now; n++) {
        h.queue.push_back(h.script[n].ev);
        if (wie_fenster) h.queue.back().zeit = Stempel_Beim_Pumpen(now, 0);
    }
    h.script.erase(h.script.begin(), h.script.begin() + static_cast<long>(n));
}

// `geweckt`: a wait woke because something came, which is taken in at once.
void Pump_Window_Events(bool geweckt = false)
{
    auto& h = H();
    if (h.wie_fenster) Skript_Einholen(true);
    if (h.backend != HOST_WINDOW || !h.window) return;
    // One pump per poll point, then the queue in batches: every SDL_PollEvent
    // would ask the X server again, mostly to hear that nothing is waiting.
    // Under X11 a poll point close on one that pumped, with nothing come
    // from the server since, leaves SDL's pump out: it would only ask the
    // server again (six reads that find nothing, each time the idle office's
    // loop comes round after a present, each hand-over of the hand's moves).
    // The pump still runs at least every PUMP_NAH_US, so what SDL gathers
    // besides the server's events (an input method's answers) is not held
    // back longer.
    const uint64_t jetzt = Wall_Us();
    X11_Hinweise_Nehmen(geweckt, Hinweis_Einreihen);
    if (!(jetzt - h.gepumpt_us < PUMP_NAH_US && X11_Still(jetzt, geweckt))) {
        h.gepumpt_us = jetzt;
        SDL_PumpEvents();
    }
    // SDL stamps an event with its own milliseconds when it takes it in: the
    // host's clock goes back from now by as much. An event is stamped before
    // now, so a page that begins after this pump (on a virtual clock that has
    // not moved too) finds it made before it.
    const uint64_t jetzt_us = Host_Time_Us();
    const Uint32 ticks = SDL_GetTicks();
    const auto zeit = [&](Uint32 stempel) {
        const int32_t her = static_cast<int32_t>(ticks - stempel);
        return Stempel_Beim_Pumpen(jetzt_us, her > 0 ? static_cast<uint64_t>(her) * 1000 : 0);
    };
    SDL_Event stapel[32];
    int n = 0;
    while ((n = SDL_PeepEvents(stapel, 32, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
        for (int i = 0; i < n; i++) Window_Event(stapel[i], zeit(stapel[i].common.timestamp));
    }
    // SDL's event of a server's button event comes in the same pump, or never
    h.knopf_genommen = false;
}

// Whether the queue holds a press, a release, a key or a close: input the
// screen answers at once. Moves of the hand alone can wait for the next
// round.
bool Druck_Wartet()
{
    for (const Host_Event& ev : H().queue)
        if (ev.art != HOST_EV_MOUSE_MOVE) return true;
    return false;
}

// Moves of the window are handed over: under X11 the last of them takes the
// place where the pointer stands now, and from then on the hand is followed
// (see X11_Nachfragen).
void Zeiger_Nachfragen()
{
    auto& h = H();
    bool bewegt = false;
    for (const Host_Event& ev : h.queue) bewegt |= ev.art == HOST_EV_MOUSE_MOVE;
    int x = 0, y = 0;
    if (!bewegt || !X11_Nachfragen(&x, &y)) return;
    if (h.queue.back().art == HOST_EV_MOUSE_MOVE) {
        h.queue.back().x = Frame_X(x);
        h.queue.back().y = Frame_Y(y);
    }
}

// A followed hand at a hand-over: where the pointer stands now is queued when
// it moved (see X11_Folgen).
void Zeiger_Folgen()
{
    if (int x = 0, y = 0; X11_Folgen(&x, &y)) Bewegung_Einreihen(x, y);
}

// What a poll point delivered: nothing, moves of the hand alone, or a press,
// a release or a key.
enum Eingabe_Art { EINGABE_KEINE, EINGABE_BEWEGUNG, EINGABE_DRUCK };

Eingabe_Art Deliver_Input()
{
    auto& h = H();
    // scripted events that fell due, in time order (taken in by the pump
    // where they are stamped as the window's)
    if (!h.wie_fenster) Skript_Einholen(false);
    // the window's moves of the hand at the screen's pace, unless a press
    // comes with them
    const bool fenster = h.backend == HOST_WINDOW && !h.virtuell;
    if (h.queue.empty() && !(fenster && X11_Folgt())) return EINGABE_KEINE;
    if (fenster) {
        const uint64_t jetzt = Wall_Us();
        if (jetzt < h.bewegung_ab && !Druck_Wartet()) return EINGABE_KEINE;
        if (jetzt >= h.bewegung_ab) Zeiger_Folgen();
        if (h.queue.empty()) {
            // a followed hand that stood: the next look a frame on
            h.bewegung_ab = jetzt + BEWEGUNG_TAKT_US;
            return EINGABE_KEINE;
        }
        // the next hand-over a frame after this one was due, so that the
        // pace does not slip by each wake-up's lateness (after a rest, or a
        // round longer than a frame, a frame from now). Not with a timer's
        // tick that comes sooner: each tick then made a hand-over more, with
        // its question to the server and its look at the screen.
        const uint64_t faellig = jetzt - h.bewegung_ab < BEWEGUNG_TAKT_US ? h.bewegung_ab : jetzt;
        h.bewegung_ab = faellig + BEWEGUNG_TAKT_US;
        Zeiger_Nachfragen();
    }
    std::vector<Host_Event> q;
    q.swap(h.queue);
    Eingabe_Art art = EINGABE_BEWEGUNG;
    for (size_t k = 0; k < q.size(); k++) {
        const Host_Event& ev = q[k];
        // of moves in a row the last says where the hand is
        if (fenster && ev.art == HOST_EV_MOUSE_MOVE && k + 1 < q.size() && q[k + 1].art == HOST_EV_MOUSE_MOVE)
            continue;
        if (ev.art == HOST_EV_HAND_RAUS || ev.art == HOST_EV_HAND_REIN) h.hand_drin = ev.art == HOST_EV_HAND_REIN;
        for (size_t i = 0; i < h.handlers.size(); i++)
            if (h.handlers[i].used) h.handlers[i].fn(ev, h.handlers[i].user);
        if (ev.art == HOST_EV_QUIT) h.quit_requested = true;
        if (ev.art != HOST_EV_MOUSE_MOVE) art = EINGABE_DRUCK;
    }
    return art;
}

bool Run_Timers()
{
    auto& h = H();
    uint64_t now = Host_Time_Us();
    bool any = false;
    for (;;) {
        Timer* next = nullptr;
        for (Timer& t : h.timers) {
            if (!t.used || !t.enabled || t.period == 0) continue;
            if (now > t.next_due + MAX_NACHHOLEN_US) t.next_due = now;
            if (t.next_due <= now && (!next || t.next_due < next->next_due)) next = &t;
        }
        if (!next) break;
        next->next_due += next->period;
        any |= next->weckt;
        Host_Callback fn = next->fn;
        void* user = next->user;
        fn(user);  // may add or remove timers: `next` is not used after this
    }
    return any;
}

// A band held within a frame of breite x hoehe, its columns counted out.
Host_Band Im_Bild(Host_Band b, int breite, int hoehe)
{
    b.y_von = std::clamp(b.y_von, 0, hoehe);
    b.zeilen = std::clamp(b.zeilen, 0, hoehe - b.y_von);
    b.x_von = std::clamp(b.x_von, 0, breite);
    b.spalten = std::clamp(b.spalten < 0 ? breite : b.spalten, 0, breite - b.x_von);
    return b;
}

// The band of the frame into a surface, each pixel and row repeated `faktor`
// times, from (rand_x, rand_y) on. The surface of an X11 window is 0x00RRGGBB
// like the frame; another format takes each row converted.
void Flaeche_Fuellen(SDL_Surface* f, int rand_x, int rand_y, const uint32_t* pixels, int pitch_pixel,
                     const Host_Band& b, int faktor)
{
    auto& h = H();
    const int breite = b.spalten * faktor;
    const bool gleich = f->format->format == SDL_PIXELFORMAT_RGB888;
    if (!gleich) h.zeile.resize(static_cast<size_t>(breite));
    auto* z = static_cast<uint8_t*>(f->pixels) + static_cast<size_t>(rand_y + b.y_von * faktor) * f->pitch +
              static_cast<size_t>(rand_x + b.x_von * faktor) * f->format->BytesPerPixel;
    for (int y = 0; y < b.zeilen; y++) {
        const uint32_t* q = pixels + static_cast<size_t>(b.y_von + y) * static_cast<size_t>(pitch_pixel) + b.x_von;
        uint32_t* zeile = gleich ? reinterpret_cast<uint32_t*>(z) : h.zeile.data();
        if (faktor == 1) {
            std::copy_n(q, b.spalten, zeile);
        } else if (faktor == 2) {
            // the common case in a loop the compiler widens
            for (int x = 0; x < b.spalten; x++) zeile[2 * x] = zeile[2 * x + 1] = q[x];
        } else {
            for (int x = 0; x < b.spalten; x++) std::fill_n(zeile + static_cast<size_t>(x) * faktor, faktor, q[x]);
        }
        if (!gleich)
            SDL_ConvertPixels(breite, 1, SDL_PIXELFORMAT_RGB888, zeile, breite * 4, f->format->format, z, f->pitch);
        const uint8_t* erste = z;
        z += f->pitch;
        // the row's other copies from the first
        for (int k = 1; k < faktor; k++, z += f->pitch)
            std::memcpy(z, erste, static_cast<size_t>(breite) * f->format->BytesPerPixel);
    }
}

// Puts the bands of the frame into the window. The frame is scaled by the
// largest whole factor that fits and letter-boxed, straight into the window's
// own surface, and only the bands' rectangles go to the screen. (Through
// SDL's software renderer each present copied a texture into that surface
// and sent the whole surface: most of what a 3-D scene's present cost; SDL's
// stretch of the bands, pixel by pixel, cost more still.)
void Fenster_Zeichnen(const uint32_t* pixels, int breite, int hoehe, int pitch_pixel, const Host_Band* teile,
                      int anzahl)
{
    auto& h = H();
    const Host_Band ganz{0, hoehe, 0, breite};
    if (h.bild_w != breite || h.bild_h != hoehe) {
        // a mode larger than the window (800x600 in a 640x480 window) grows it,
        // so the picture is never scaled below its own size
        int ww = 0, wh = 0;
        SDL_GetWindowSize(h.window, &ww, &wh);
        if (ww < breite || wh < hoehe) {
            int scale = 1;
            if (const char* e = std::getenv("ELFMARK_SCALE")) scale = std::clamp(std::atoi(e), 1, 8);
            SDL_SetWindowSize(h.window, breite * scale, hoehe * scale);
        }
    }
    // The window stays hidden while the program is in text mode and is shown
    // with the first picture, once. One the desktop hides later (minimised,
    // on another workspace) is left so: showing it from a present waits,
    // under X11, until the desktop maps it, and a desktop that keeps it
    // hidden never does; the game stood there, a 3-D scene on its last
    // picture. Its pictures still go to its surface, and when it comes back
    // its expose draws all of it again.
    if (!h.fenster_gezeigt) {
        h.fenster_gezeigt = true;
        if (SDL_GetWindowFlags(h.window) & SDL_WINDOW_HIDDEN) SDL_ShowWindow(h.window);
    }
    SDL_Surface* f = SDL_GetWindowSurface(h.window);
    if (!f || f->w <= 0 || f->h <= 0 || f->format->BytesPerPixel < 1) return;
    const int faktor = std::max(1, std::min(f->w / breite, f->h / hoehe));
    bool alles = false;
    if (f != h.flaeche || f->w != h.flaeche_w || f->h != h.flaeche_h || h.bild_w != breite || h.bild_h != hoehe ||
        h.faktor != faktor) {
        h.flaeche = f;
        h.flaeche_w = f->w;
        h.flaeche_h = f->h;
        h.bild_w = breite;
        h.bild_h = hoehe;
        h.faktor = faktor;
        // as much of the window as the frame's proportions allow
        int64_t zw = f->w, zh = int64_t(f->w) * hoehe / breite;
        if (zh > f->h) {
            zh = f->h;
            zw = int64_t(f->h) * breite / hoehe;
        }
        const bool strecken = zw > int64_t(breite) * faktor && zh > int64_t(hoehe) * faktor;
        h.ziel_w = strecken ? int(zw) : breite * faktor;
        h.ziel_h = strecken ? int(zh) : hoehe * faktor;
        if (h.gestreckt && (!strecken || h.gestreckt->w != breite * faktor || h.gestreckt->h != hoehe * faktor)) {
            SDL_FreeSurface(h.gestreckt);
            h.gestreckt = nullptr;
        }
        if (strecken && !h.gestreckt)
            h.gestreckt = SDL_CreateRGBSurfaceWithFormat(0, breite * faktor, hoehe * faktor, 32, SDL_PIXELFORMAT_RGB888);
        if (strecken && !h.gestreckt) h.ziel_w = breite * faktor, h.ziel_h = hoehe * faktor;
        h.rand_x = std::max(0, (f->w - h.ziel_w) / 2);
        h.rand_y = std::max(0, (f->h - h.ziel_h) / 2);
        teile = &ganz;
        anzahl = 1;
        alles = true;
    }
    if (alles) SDL_FillRect(f, nullptr, SDL_MapRGB(f->format, 0, 0, 0));
    SDL_Rect rechtecke[16];
    int n = 0;
    if (h.gestreckt) {
        // by the whole factor into the stretch's source, and from there each
        // band onto the window: a column or row of the frame lands where the
        // whole frame's stretch puts it
        for (int i = 0; i < anzahl; i++) {
            const Host_Band b = Im_Bild(teile[i], breite, hoehe);
            if (b.zeilen == 0 || b.spalten == 0) continue;
            Flaeche_Fuellen(h.gestreckt, 0, 0, pixels, pitch_pixel, b, faktor);
            const int x0 = int(int64_t(b.x_von) * h.ziel_w / breite), x1 = int(int64_t(b.x_von + b.spalten) * h.ziel_w / breite);
            const int y0 = int(int64_t(b.y_von) * h.ziel_h / hoehe), y1 = int(int64_t(b.y_von + b.zeilen) * h.ziel_h / hoehe);
            SDL_Rect von{b.x_von * faktor, b.y_von * faktor, b.spalten * faktor, b.zeilen * faktor};
            SDL_Rect nach{h.rand_x + x0, h.rand_y + y0, x1 - x0, y1 - y0};
            if (nach.w <= 0 || nach.h <= 0) continue;
            SDL_BlitScaled(h.gestreckt, &von, f, &nach);
            if (n < static_cast<int>(std::size(rechtecke))) rechtecke[n++] = nach;
            else alles = true;
        }
    } else {
        const bool sperren = SDL_MUSTLOCK(f);
        if (sperren && SDL_LockSurface(f) != 0) return;
        // a frame larger than the surface (the window could not grow) is cut
        const int sicht_w = std::min(breite, (f->w - h.rand_x) / faktor), sicht_h = std::min(hoehe, (f->h - h.rand_y) / faktor);
        for (int i = 0; i < anzahl; i++) {
            const Host_Band b = Im_Bild(teile[i], sicht_w, sicht_h);
            if (b.zeilen == 0 || b.spalten == 0) continue;
            Flaeche_Fuellen(f, h.rand_x, h.rand_y, pixels, pitch_pixel, b, faktor);
            if (n < static_cast<int>(std::size(rechtecke)))
                rechtecke[n++] = SDL_Rect{h.rand_x + b.x_von * faktor, h.rand_y + b.y_von * faktor, b.spalten * faktor,
                                          b.zeilen * faktor};
            else
                alles = true;
        }
        if (sperren) SDL_UnlockSurface(f);
    }
    if (alles) SDL_UpdateWindowSurface(h.window);
    else if (n > 0) SDL_UpdateWindowSurfaceRects(h.window, rechtecke, n);
}

// Waits on the window for at most `rest` microseconds; true when something
// may have come (the caller pumps then). Under X11 it waits on the server's
// connection (X11_Horchen); elsewhere in SDL, and a rest below a millisecond
// is slept: what comes in it is the next pump's.
bool Fenster_Horchen(uint64_t rest)
{
    auto& h = H();
    const auto schlafen = [](uint64_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); };
    if (h.schlaf == SCHLAF_KURZ) {
        // drivers that cannot block: waiting on SDL's queue would poll every
        // millisecond
        schlafen(std::min(rest, MAX_SCHLAF_US));
        return true;
    }
    if (bool gekommen = false; X11_Horchen(rest, &gekommen)) return gekommen;
    if (rest < 1000) {
        schlafen(rest);
        return false;
    }
    const int ms = static_cast<int>(std::min<uint64_t>(rest / 1000, 1u << 30));
    // the event stays queued for the pump
    return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

// Waits on the window's events until `bis` (wall clock) and takes in what
// comes as it comes: each press and key is stamped within moments of its
// making, whatever the game does meanwhile, and queued for the next poll
// point; nothing is delivered, run or presented here. An idle poll point
// (`bis_druck`) also ends it at the first press, release, key or close, and
// when a move of the hand held back falls due; a wait runs to its end.
void Fenster_Warten(uint64_t bis, bool bis_druck)
{
    auto& h = H();
    for (;;) {
        if (bis_druck && Druck_Wartet()) return;
        if (bis_druck && (!h.queue.empty() || X11_Folgt())) bis = std::min(bis, h.bewegung_ab);
        const uint64_t jetzt = Wall_Us();
        if (jetzt >= bis) return;
        if (Fenster_Horchen(bis - jetzt)) {
            h.wecker++;
            Pump_Window_Events(true);
        }
    }
}

// The screen's round has input, or a moment it waited for, to answer.
void Antwort_Oeffnen()
{
    auto& a = H().antwort;
    a.offen = true;
    a.herum = a.herum_hier = false;
    a.polls = 0;
    a.n = 0;
}

// The place the poll point tests (0: none): a round that tests one it tested
// since it opened has come round.
void Stelle_Sehen(uint64_t stelle)
{
    auto& a = H().antwort;
    a.herum_hier = false;
    if (!a.offen || a.herum || stelle == 0) return;
    if (std::find(a.stellen, a.stellen + a.n, stelle) != a.stellen + a.n) {
        a.herum = a.herum_hier = true;
        return;
    }
    if (a.n < RUNDE_STELLEN) a.stellen[a.n++] = stelle;
}

// A poll point with nothing to do that follows closely on the last one is a
// screen waiting for the player: it sleeps until the next timer tick falls
// due. Where input can wake it (SDL waits in the X11 or Wayland driver) or
// where no input comes (the dummy driver) nothing else needs it earlier;
// otherwise it wakes every MAX_SCHLAF_US to look for input. Each wake-up costs
// about as much as the poll itself: a screen waiting for a click spent most of
// its time waking up every 10 ms. Moves of the hand do not end the sleep:
// they are taken in and handed over when they fall due (BEWEGUNG_TAKT_US).
// The round that has input to answer runs on first (see RUNDE_POLLS).
void Idle_Sleep()
{
    auto& h = H();
    uint64_t now = Wall_Us();
    if (now - h.last_poll_end >= 2000) return;
    if (Antwort& a = h.antwort; a.offen) {
        const int hoechstens = a.n > 0 ? RUNDE_POLLS_MAX : RUNDE_POLLS;
        // never fewer than RUNDE_POLLS: a round that tests one place twice
        // (a hover and its press) comes round early, before its other tests
        if (a.polls < RUNDE_POLLS || (a.herum ? a.herum_hier : a.polls < hoechstens)) {
            a.polls++;
            return;
        }
        a.offen = false;
    }
    const bool wach = now < h.wach_bis;
    if (wach) Antwort_Oeffnen();
    const uint64_t laengstens = wach ? MAX_SCHLAF_NACH_EINGABE_US
                                : h.schlaf == SCHLAF_KURZ ? MAX_SCHLAF_US
                                                          : MAX_SCHLAF_WACH_US;
    uint64_t bis = now + laengstens;
    for (const Timer& t : h.timers)
        if (t.used && t.enabled && t.period && t.weckt) bis = std::min(bis, t.next_due);
    if (h.wecken) bis = std::min(bis, h.wecken);
    if (!h.queue.empty() || X11_Folgt()) bis = std::min(bis, h.bewegung_ab);
    // to the microsecond: a wait that ends short of the tick finds nothing
    // come and sleeps once more
    const uint64_t frist = std::max<uint64_t>(bis - std::min(bis, now), 1000);
    std::unique_lock<std::mutex> lock(h.post_mutex);
    if (!h.posted.empty()) return;
    h.schlaefe++;
    h.frist_max = std::max(h.frist_max, frist);
    if (h.schlaf == SCHLAF_STUMM) {
        // a signal does not end this wait: its request is seen after it, well
        // within the two seconds a close may take
        h.post_da.wait_for(lock, std::chrono::microseconds(frist));
        return;
    }
    // posted work waits for the next timer tick at most
    lock.unlock();
    Fenster_Warten(std::max(bis, now + 1000), true);
}

// How the video driver SDL chose lets an idle poll point wait.
Schlaf_Art Schlaf_Fuer_Treiber()
{
    const char* t = SDL_GetCurrentVideoDriver();
    if (!t) return SCHLAF_KURZ;
    if (std::strcmp(t, "dummy") == 0 || std::strcmp(t, "offscreen") == 0) return SCHLAF_STUMM;
    if (std::strcmp(t, "x11") == 0 || std::strcmp(t, "wayland") == 0) return SCHLAF_TREIBER;
    return SCHLAF_KURZ;
}

bool Run_Posted()
{
    auto& h = H();
    std::vector<Posted> work;
    {
        std::lock_guard<std::mutex> lock(h.post_mutex);
        work.swap(h.posted);
    }
    for (const Posted& p : work) p.fn(p.user);
    return !work.empty();
}

}  // namespace

bool Host_Open(Host_Backend backend)
{
    auto& h = H();
    if (h.open) Host_Close();
    h.backend = backend;
    h.start = std::chrono::steady_clock::now();
    h.virtual_us = 0;
    h.virtuell = backend == HOST_MEMORY;
    h.wach_bis = 0;
    h.bewegung_ab = 0;
    h.antwort = {};
    h.stelle = 0;
    h.wecken = 0;
    h.hand_drin = true;
    if (backend == HOST_WINDOW) {
        if (!Anzeige_Da()) return false;
        // the end signals are the program's (Host_Catch_End_Signals), not SDL's
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL grabs the pointer while a button is held, asking for every
        // move: a slider dragged with a fast mouse ran a round of its page for
        // each. The server's own grab of a press already brings the release
        // made outside the window, and keeps the moves' hints.
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        int scale = 1;
        if (const char* s = std::getenv("ELFMARK_SCALE")) scale = std::clamp(std::atoi(s), 1, 8);
        h.window = SDL_CreateWindow("Elfmark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale,
                                    480 * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (!h.window) {
            SDL_Quit();
            return false;
        }
        // A 640x480 picture needs no graphics card: the window's own surface
        // in memory (shared with the X server where it can be). An
        // accelerated one loads the whole GL stack, some 80 MB resident, for
        // nothing the game draws. Drivers without a frame buffer of their own
        // (Wayland) get SDL's on a renderer.
        const char* treiber = SDL_GetCurrentVideoDriver();
        const bool eigener = treiber && (std::strcmp(treiber, "x11") == 0 || std::strcmp(treiber, "dummy") == 0 ||
                                         std::strcmp(treiber, "offscreen") == 0);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, eigener ? "0" : "1");
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
        h.schlaf = Schlaf_Fuer_Treiber();
        if (h.schlaf == SCHLAF_TREIBER) X11_Einrichten(h.window, Tasten_Beim_Fragen);
        h.gepumpt_us = 0;
    }
    h.open = true;
    return true;
}

void Host_Close()
{
    auto& h = H();
    Host_Audio_Close();
    if (h.window) SDL_DestroyWindow(h.window);
    if (h.backend == HOST_WINDOW && h.open) SDL_Quit();
    h.window = nullptr;
    h.fenster_gezeigt = false;
    h.flaeche = nullptr;
    h.flaeche_w = h.flaeche_h = 0;
    h.bild_w = h.bild_h = 0;
    h.faktor = 1;
    h.rand_x = h.rand_y = 0;
    h.ziel_w = h.ziel_h = 0;
    if (h.gestreckt) SDL_FreeSurface(h.gestreckt);
    h.gestreckt = nullptr;
    X11_Schliessen();
    h.open = false;
}

bool Host_Is_Open() { return H().open; }
Host_Backend Host_Get_Backend() { return H().backend; }

void Host_Reset()
{
    auto& h = H();
    Host_Audio_Close();
    h.virtual_us = 0;
    h.auto_advance = 0;
    h.timers.clear();
    h.hooks.clear();
    h.handlers.clear();
    h.queue.clear();
    h.script.clear();
    h.wie_fenster = false;
    h.hand_drin = true;
    h.quit_fn = nullptr;
    h.quit_requested = false;
    h.quit_run = false;
    end_signal = 0;
    h.buttons = 0;
    h.knopf_genommen = false;
    {
        std::lock_guard<std::mutex> lock(h.post_mutex);
        h.posted.clear();
    }
    h.poll_depth = 0;
    h.wach_bis = 0;
    h.bewegung_ab = 0;
    h.antwort = {};
    h.stelle = 0;
    h.wecken = 0;
    h.frame.clear();
    h.frame_w = h.frame_h = 0;
    h.present_count = 0;
    h.present_us = 0;
    h.selbst_bis = 0;
    h.captured.clear();
    h.capture = true;
    h.start = std::chrono::steady_clock::now();
}

uint64_t Host_Time_Us()
{
    auto& h = H();
    return h.virtuell ? h.virtual_us : Wall_Us();
}

void Host_Set_Virtual_Clock(bool an)
{
    auto& h = H();
    if (h.backend == HOST_MEMORY || an == h.virtuell) return;
    // the clock goes on from where it stands, so that timers keep their pace
    if (an) {
        h.virtual_us = Wall_Us();
    } else {
        h.start = std::chrono::steady_clock::now() - std::chrono::microseconds(h.virtual_us);
    }
    h.virtuell = an;
}

bool Host_Virtual_Clock() { return H().virtuell; }

void Host_Advance_Us(uint64_t us)
{
    // The card's memory was the screen: what was drawn before a wait stood on
    // it for the whole wait. So the display shows it now, not when the wait
    // ends (a presentation's picture would come only after its own pause).
    if (us >= WARTEN_ZEIGEN_US) Host_Present_Jetzt();
    Host_Warten_Us(us);
    Host_Poll();
}

void Host_Warten_Us(uint64_t us)
{
    auto& h = H();
    if (!h.virtuell) {
        // the window's events are taken in as they come, stamped then
        if (h.backend == HOST_WINDOW && h.window && h.schlaf != SCHLAF_STUMM && us > 0)
            Fenster_Warten(Wall_Us() + us, false);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(us));
        return;
    }
    const uint64_t ende = h.virtual_us + us;
    // as the window's wait: woken by each event made within it, which it
    // takes in then
    if (h.wie_fenster && us > 0) {
        for (;;) {
            Pump_Window_Events();  // (what stays is in time order)
            if (h.script.empty() || h.script.front().at > ende) break;
            h.virtual_us = h.script.front().at;
        }
    }
    h.virtual_us = ende;
}

void Host_Set_Auto_Advance_Us(uint64_t us) { H().auto_advance = us; }
uint64_t Host_Auto_Advance_Us() { return H().auto_advance; }

void Host_Delay_Ms(uint32_t ms) { Host_Advance_Us(static_cast<uint64_t>(ms) * 1000); }

Host_Datum Host_Local_Time()
{
    Host_Datum d{};
    if (H().virtuell) {
        uint64_t s = H().virtual_us / 1000000;
        d = {1996, 7, 6, 12, 0, 0};
        d.sekunde = static_cast<int>(s % 60);
        d.minute = static_cast<int>((s / 60) % 60);
        d.stunde = static_cast<int>((12 + s / 3600) % 24);
        return d;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    d.jahr = tm.tm_year + 1900;
    d.monat = tm.tm_mon + 1;
    d.tag = tm.tm_mday;
    d.stunde = tm.tm_hour;
    d.minute = tm.tm_min;
    d.sekunde = tm.tm_sec;
    return d;
}

int Host_Timer_Add(uint32_t period_us, Host_Callback fn, void* user)
{
    auto& h = H();
    if (!fn || period_us == 0) return -1;
    size_t i = 0;
    while (i < h.timers.size() && h.timers[i].used) i++;
    if (i == h.timers.size()) h.timers.emplace_back();
    Timer& t = h.timers[i];
    t = Timer{period_us, Host_Time_Us() + period_us, fn, user, true, true};
    return static_cast<int>(i);
}

void Host_Timer_Set_Period(int handle, uint32_t period_us)
{
    auto& h = H();
    if (handle < 0 || static_cast<size_t>(handle) >= h.timers.size() || period_us == 0) return;
    Timer& t = h.timers[static_cast<size_t>(handle)];
    t.period = period_us;
    t.next_due = Host_Time_Us() + period_us;
}

void Host_Timer_Weckt(int handle, bool an)
{
    auto& h = H();
    if (handle >= 0 && static_cast<size_t>(handle) < h.timers.size()) h.timers[static_cast<size_t>(handle)].weckt = an;
}

bool Host_Timer_Weckt_An(int handle)
{
    auto& h = H();
    if (handle < 0 || static_cast<size_t>(handle) >= h.timers.size()) return false;
    const Timer& t = h.timers[static_cast<size_t>(handle)];
    return t.used && t.weckt;
}

void Host_Timer_Remove(int handle)
{
    auto& h = H();
    if (handle < 0 || static_cast<size_t>(handle) >= h.timers.size()) return;
    h.timers[static_cast<size_t>(handle)] = Timer{};
}

void Host_Timer_Enable(int handle, bool on)
{
    auto& h = H();
    if (handle < 0 || static_cast<size_t>(handle) >= h.timers.size()) return;
    Timer& t = h.timers[static_cast<size_t>(handle)];
    if (!t.used) return;
    if (on && !t.enabled) t.next_due = Host_Time_Us() + t.period;
    t.enabled = on;
}

void Host_Post(Host_Callback fn, void* user)
{
    if (!fn) return;
    auto& h = H();
    std::lock_guard<std::mutex> lock(h.post_mutex);
    h.posted.push_back({fn, user});
    h.post_da.notify_one();
}

int Host_Poll_Hook_Add(Host_Callback fn, void* user)
{
    auto& h = H();
    size_t i = 0;
    while (i < h.hooks.size() && h.hooks[i].used) i++;
    if (i == h.hooks.size()) h.hooks.emplace_back();
    h.hooks[i] = Hook{fn, user, true};
    return static_cast<int>(i);
}

void Host_Poll_Hook_Remove(int handle)
{
    auto& h = H();
    if (handle < 0 || static_cast<size_t>(handle) >= h.hooks.size()) return;
    h.hooks[static_cast<size_t>(handle)] = Hook{};
}

void Host_Poll()
{
    auto& h = H();
    if (h.poll_depth > 0) {
        // A poll point inside interrupt-time work: only gather events, so
        // nothing runs nested.
        Pump_Window_Events();
        return;
    }
    h.poll_depth++;
    const uint64_t stelle = std::exchange(h.stelle, 0);
    if (h.virtuell) h.virtual_us += h.auto_advance;
    Pump_Window_Events();
    const Eingabe_Art eingabe = Deliver_Input();
    bool busy = eingabe != EINGABE_KEINE;
    if (busy && !h.virtuell) {
        Antwort_Oeffnen();
        if (eingabe == EINGABE_DRUCK) h.wach_bis = Wall_Us() + WACH_NACH_EINGABE_US;
    }
    if (h.wecken && Host_Time_Us() >= h.wecken) {
        h.wecken = 0;
        busy = true;
        if (!h.virtuell) Antwort_Oeffnen();
    }
    Stelle_Sehen(stelle);
    busy |= Run_Timers();
    busy |= Run_Posted();
    Mix_Virtual();
    for (size_t i = 0; i < h.hooks.size(); i++)
        if (h.hooks[i].used) h.hooks[i].fn(h.hooks[i].user);
    // Moves handed over are shown in this round: the pointer was drawn where
    // the hand is, and the display, which looks at most once a frame, may
    // have looked just before (at a tick) and would show it a frame late.
    if (h.video_fn && Host_Time_Us() >= h.selbst_bis) {
        h.video_sofort = eingabe == EINGABE_BEWEGUNG && !h.virtuell;
        h.video_fn(h.video_user);
        h.video_sofort = false;
    }
    if (end_signal) h.quit_requested = true;
    if (h.backend == HOST_WINDOW && !h.virtuell && !busy && !h.quit_requested) Idle_Sleep();
    h.last_poll_end = Host_Time_Us();
    h.poll_depth--;
    // the end runs here, outside every delivery, and only once: its own
    // poll points come back through this line
    if (h.quit_requested && h.quit_fn && !h.quit_run) {
        h.quit_run = true;
        h.quit_fn(h.quit_user);
    }
}

void Host_Poll_Stelle(uint64_t stelle) { H().stelle = stelle; }

void Host_Wecken(uint64_t zeit_us)
{
    auto& h = H();
    if (h.wecken == 0 || zeit_us < h.wecken) h.wecken = std::max<uint64_t>(zeit_us, 1);
}

uint64_t Host_Idle_Schlaefe() { return H().schlaefe; }

uint64_t Host_Fenster_Wecker() { return H().wecker; }

uint64_t Host_Idle_Frist_Max_Us() { return std::exchange(H().frist_max, 0); }

int Host_Input_Handler_Add(Host_Event_Fn fn, void* user)
{
    auto& h = H();
    size_t i = 0;
    while (i < h.handlers.size() && h.handlers[i].used) i++;
    if (i == h.handlers.size()) h.handlers.emplace_back();
    h.handlers[i] = Input_Handler{fn, user, true};
    return static_cast<int>(i);
}

void Host_Input_Handler_Remove(int handle)
{
    auto& h = H();
    if (handle < 0 || static_cast<size_t>(handle) >= h.handlers.size()) return;
    h.handlers[static_cast<size_t>(handle)] = Input_Handler{};
}

void Host_Push_Event(const Host_Event& ev)
{
    Host_Event e = ev;
    e.zeit = Host_Time_Us();
    H().queue.push_back(e);
}

void Host_Eingabe_Holen()
{
    // only gathers: what it takes is delivered by the next poll point
    Pump_Window_Events();
}

void Host_Script_Event(uint64_t at_us, const Host_Event& ev)
{
    auto& h = H();
    // made at the time it is scripted for, whenever a poll hands it over
    Host_Event e = ev;
    e.zeit = at_us;
    h.script.push_back({at_us, h.script_order++, e});
}

void Host_Stempel_Wie_Fenster(bool an) { H().wie_fenster = an; }

size_t Host_Events_Pending() { return H().queue.size() + H().script.size(); }

bool Host_Hand_Im_Fenster() { return H().hand_drin; }

void Host_Set_Quit_Handler(Host_Callback fn, void* user)
{
    H().quit_fn = fn;
    H().quit_user = user;
}

bool Host_Quit_Requested()
{
    auto& h = H();
    if (end_signal) h.quit_requested = true;
    return h.quit_requested;
}

void Host_Catch_End_Signals()
{
    struct sigaction sa {};
    sa.sa_handler = End_Signal;
    sigemptyset(&sa.sa_mask);
    // no SA_RESTART: a wait for a key on the terminal wakes up and gives up
    sa.sa_flags = 0;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

namespace {

struct {
    Host_Bild_Fn fn = nullptr;
    void* user = nullptr;
} present_beobachter;

}  // namespace

void Host_Set_Present_Beobachter(Host_Bild_Fn fn, void* user)
{
    present_beobachter.fn = fn;
    present_beobachter.user = user;
}

void Host_Present(const uint32_t* pixels, int breite, int hoehe, int pitch_pixel)
{
    Host_Present_Zeilen(pixels, breite, hoehe, pitch_pixel, 0, hoehe);
}

void Host_Present_Zeilen(const uint32_t* pixels, int breite, int hoehe, int pitch_pixel, int y_von, int zeilen)
{
    const Host_Band band{y_von, zeilen};
    Host_Present_Baender(pixels, breite, hoehe, pitch_pixel, &band, 1);
}

void Host_Present_Baender(const uint32_t* pixels, int breite, int hoehe, int pitch_pixel, const Host_Band* baender,
                          int anzahl)
{
    auto& h = H();
    if (!pixels || breite <= 0 || hoehe <= 0) return;
    const size_t groesse = static_cast<size_t>(breite) * static_cast<size_t>(hoehe);
    // the bands within the frame; a frame of another size is taken whole
    std::vector<Host_Band> teile;
    const Host_Band ganz{0, hoehe};
    if (h.frame_w != breite || h.frame_h != hoehe || h.frame.size() != groesse || !baender) {
        baender = &ganz;
        anzahl = 1;
    }
    for (int i = 0; i < anzahl; i++) {
        Host_Band b = Im_Bild(baender[i], breite, hoehe);
        if (b.zeilen > 0 && b.spalten > 0) teile.push_back(b);
    }
    const bool eigene = pixels == h.frame.data() && h.frame.size() == groesse && pitch_pixel == breite;
    h.frame.resize(groesse);
    // a source that converted into the host's copy has nothing to copy
    if (!eigene)
        for (const Host_Band& b : teile)
            for (int y = b.y_von; y < b.y_von + b.zeilen; y++)
                std::copy_n(pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch_pixel) + b.x_von, b.spalten,
                            h.frame.begin() + static_cast<long>(y) * breite + b.x_von);
    h.frame_w = breite;
    h.frame_h = hoehe;
    h.present_count++;
    h.present_us = Host_Time_Us();
    if (present_beobachter.fn) present_beobachter.fn(h.frame, breite, hoehe, present_beobachter.user);
    if (h.backend != HOST_WINDOW || !h.window) return;
    Fenster_Zeichnen(pixels, breite, hoehe, pitch_pixel, teile.data(), static_cast<int>(teile.size()));
}

uint32_t* Host_Frame_Puffer(int breite, int hoehe, bool* erhalten)
{
    auto& h = H();
    const size_t groesse = static_cast<size_t>(std::max(breite, 0)) * static_cast<size_t>(std::max(hoehe, 0));
    const bool gleich = h.frame_w == breite && h.frame_h == hoehe && h.frame.size() == groesse;
    if (!gleich) h.frame.assign(groesse, 0);
    if (erhalten) *erhalten = gleich;
    return h.frame.data();
}

const std::vector<uint32_t>& Host_Last_Frame(int* breite, int* hoehe)
{
    if (breite) *breite = H().frame_w;
    if (hoehe) *hoehe = H().frame_h;
    return H().frame;
}

uint64_t Host_Present_Count() { return H().present_count; }
uint64_t Host_Present_Zeit_Us() { return H().present_us; }

bool Host_Window_Pixels(std::vector<uint32_t>& pixel, int* breite, int* hoehe)
{
    auto& h = H();
    SDL_Surface* f = h.window ? SDL_GetWindowSurface(h.window) : nullptr;
    if (!f) return false;
    // the whole surface, letter-box and all
    const int w = f->w, hh = f->h;
    pixel.assign(static_cast<size_t>(w) * static_cast<size_t>(hh), 0);
    const bool sperren = SDL_MUSTLOCK(f);
    if (sperren && SDL_LockSurface(f) != 0) return false;
    const bool ok = SDL_ConvertPixels(w, hh, f->format->format, f->pixels, f->pitch, SDL_PIXELFORMAT_RGB888,
                                      pixel.data(), w * 4) == 0;
    if (sperren) SDL_UnlockSurface(f);
    for (uint32_t& p : pixel) p &= 0xFFFFFF;
    if (breite) *breite = w;
    if (hoehe) *hoehe = hh;
    return ok;
}

void Host_Window_Size(int* breite, int* hoehe)
{
    int w = 0, h = 0;
    if (H().window) SDL_GetWindowSize(H().window, &w, &h);
    if (breite) *breite = w;
    if (hoehe) *hoehe = h;
}

bool Host_Video_Sofort() { return H().video_sofort; }

void Host_Present_Jetzt()
{
    auto& h = H();
    if (!h.video_fn || h.poll_depth > 0) return;
    h.video_sofort = true;
    h.video_fn(h.video_user);
    h.video_sofort = false;
}

void Host_Present_Selbst_Bis(uint64_t bis_us) { H().selbst_bis = bis_us; }

void Host_Set_Video_Source(Host_Callback fn, void* user)
{
    H().video_fn = fn;
    H().video_user = user;
}

bool Host_Audio_Open(int rate, Host_Mix_Fn mix, void* user)
{
    auto& h = H();
    Host_Audio_Close();
    if (rate <= 0 || !mix) return false;
    h.mix = mix;
    h.mix_user = user;
    h.audio_rate = rate;
    h.audio_open = true;
    h.audio_device = false;
    h.audio_start = Host_Time_Us();
    h.audio_frames_done = 0;
    if (h.backend == HOST_WINDOW && Audio_Subsystem_Starten()) {
        // SDL's dummy driver plays to nowhere, as the silent device does, but
        // its thread woke some forty times a second for it: as much as the
        // whole idle office cost. The silent device mixes at the poll points.
        const char* treiber = SDL_GetCurrentAudioDriver();
        h.audio_id = treiber && std::strcmp(treiber, "dummy") == 0 ? 0 : Geraet_Oeffnen(rate, Sdl_Audio_Callback);
        if (h.audio_id != 0) {
            h.audio_device = true;
            // on the virtual clock the device stays paused (silent) and the
            // mixer runs at poll points for the time that passed, as in memory:
            // a sample then ends on the game's clock, not the device's
            if (!h.virtuell) SDL_PauseAudioDevice(h.audio_id, 0);
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    return h.audio_device;
}

void Host_Audio_Close()
{
    auto& h = H();
    if (h.audio_device) {
        SDL_CloseAudioDevice(h.audio_id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    h.audio_id = 0;
    h.audio_device = false;
    h.audio_open = false;
    std::lock_guard<std::mutex> lock(h.audio_mutex);
    h.mix = nullptr;
    h.mix_user = nullptr;
}

bool Host_Audio_Is_Open() { return H().audio_open; }

bool Host_Audio_Device_Present()
{
    auto& h = H();
    if (h.backend != HOST_WINDOW || !h.open) return false;
    if (h.audio_device) return true;
    if (!Audio_Subsystem_Starten()) return false;
    SDL_AudioDeviceID id = Geraet_Oeffnen(44100, nullptr);
    if (id != 0) SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return id != 0;
}
int Host_Audio_Rate() { return H().audio_open ? H().audio_rate : 0; }
void Host_Audio_Lock() { H().audio_mutex.lock(); }
void Host_Audio_Unlock() { H().audio_mutex.unlock(); }
const std::vector<int16_t>& Host_Audio_Captured() { return H().captured; }
void Host_Audio_Clear_Captured() { H().captured.clear(); }
void Host_Audio_Capture(bool an) { H().capture = an; }
