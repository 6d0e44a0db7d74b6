#pragma once
// The host machine under the game: clock, interrupt-rate timers, input events,
// the window and the audio device. This is the only module that knows SDL2.
//
// Two back ends:
//  - HOST_WINDOW: an SDL2 window and audio device, wall-clock time. SDL's dummy
//    drivers (SDL_VIDEODRIVER=dummy) give a headless run of the real program;
//    on the virtual clock (Host_Set_Virtual_Clock) such a run waits for nothing.
//  - HOST_MEMORY: for tests. Time is virtual and moves only when a test (or a
//    delay) advances it; input is scripted; audio is mixed into a buffer.
//
// Timer callbacks, the mouse event handler, end-of-sample callbacks and the
// movie tick never interrupt the game and never run on another thread: the
// host notes what fell due and runs it on the main thread at the next poll
// point (Host_Poll, called from input polls, retrace waits, delays, sound status
// and movie frame reads). Only the audio device's mixing runs on its own thread.

#include <cstddef>
#include <cstdint>
#include <vector>

enum Host_Backend { HOST_MEMORY = 0, HOST_WINDOW = 1 };

// Opens the host. HOST_WINDOW falls back to nothing: it returns false when SDL
// cannot start its video, and when there is no display to show the window on
// (neither DISPLAY nor WAYLAND_DISPLAY set, and no SDL_VIDEODRIVER chosen):
// an invisible window would leave the player with nothing. Opening again first
// closes.
bool Host_Open(Host_Backend backend);
void Host_Close();
bool Host_Is_Open();
Host_Backend Host_Get_Backend();

// Puts the in-memory host back to its start state (clock 0, no timers, no
// events, no audio, nothing captured). Tests call it between cases.
void Host_Reset();

// ---- Time --------------------------------------------------------------------
// Microseconds since Host_Open (virtual on the memory back end).
uint64_t Host_Time_Us();
// The window back end on the virtual clock of the memory back end (which always
// has it): time moves only by Host_Advance_Us, delays and the auto-advance,
// idle poll points do not sleep, and the sound device stays silent while the
// mixer runs on that clock. For tests and unattended runs of the whole
// program; Host_Open starts on the wall clock. Switching goes on from the
// time the clock shows.
void Host_Set_Virtual_Clock(bool an);
bool Host_Virtual_Clock();
// Virtual clock: moves it on and runs a poll point, so every timer tick that
// fell due is delivered. Wall clock: sleeps, then polls.
void Host_Advance_Us(uint64_t us);
// Virtual clock: each poll point also advances it by this much (0 by default),
// so screen loops that wait for time make progress in tests.
void Host_Set_Auto_Advance_Us(uint64_t us);
uint64_t Host_Auto_Advance_Us();
// A delay that is a poll point: sleeps (wall clock) or advances virtual time.
void Host_Delay_Ms(uint32_t ms);
// A wait that is no poll point and shows nothing: waits on the window's events
// (wall clock) or advances virtual time, no sooner than asked. For a loop that
// polls once a round anyway: what falls due in the wait (input, timer ticks,
// posted work) is delivered by its next poll, at the same time on the clock;
// but the window's events are taken in as they come, so a press made inside
// the wait is stamped when it was made, not when the wait ends.
void Host_Warten_Us(uint64_t us);
// Local wall-clock date and time (virtual clock: a fixed date, 6 July 1996
// 12:00:00, plus the clock), for the random seed and file dates.
struct Host_Datum {
    int jahr, monat, tag, stunde, minute, sekunde;
};
Host_Datum Host_Local_Time();

// ---- Interrupt-time work -----------------------------------------------------
using Host_Callback = void (*)(void* user);

// Registers a periodic timer. Every tick that fell due is delivered at poll
// points, in order, also after a stall. Returns a handle >= 0, or -1.
int Host_Timer_Add(uint32_t period_us, Host_Callback fn, void* user);
void Host_Timer_Set_Period(int handle, uint32_t period_us);
void Host_Timer_Remove(int handle);
// Stops delivery of a timer without removing it (and starts it again, counting
// from now).
void Host_Timer_Enable(int handle, bool on);
// A timer that only counts need not wake a poll point waiting for the player:
// off, its ticks still fall due and are all delivered at the next poll, but
// an idle poll point sleeps through them (on by default).
void Host_Timer_Weckt(int handle, bool an);
// Whether the timer is in use and wakes a waiting poll point.
bool Host_Timer_Weckt_An(int handle);

// Queues work for the main thread. Safe to call from any thread (the audio
// thread posts its end-of-sample events here).
void Host_Post(Host_Callback fn, void* user);

// Functions run at every poll point after the timers (video presentation,
// sound bookkeeping). Returns a handle >= 0.
int Host_Poll_Hook_Add(Host_Callback fn, void* user);
void Host_Poll_Hook_Remove(int handle);

// The poll point: pumps window events, delivers input events to the input
// handlers, runs timer ticks that fell due, posted work and the poll hooks.
// Re-entrant calls (a poll point reached from inside a callback) only pump
// events. On the window back end a poll point with nothing to do that follows
// closely on the last one sleeps until the next timer tick (at most 10 ms), so
// an idle screen does not burn a core; after input was delivered the round of
// the screen's loop that takes it runs on until it comes round (see
// Host_Poll_Stelle), and for a short while after a press or a key only then
// one poll point waits on the window's events (10 ms at most), so the screen
// answers at once and still does not spin. Moves of the hand that change no button
// neither end such a sleep nor run a round of their own: the window hands
// them over at most once a frame (the last of them, where the hand is then),
// or at once ahead of a press, a release or a key.
void Host_Poll();
// The next poll point tests a place of the screen (a button's rectangle or
// circle; any number but 0 that names it). After input the screen's round
// runs on without the idle sleep until it tests a place it tested since:
// then every test of the round has seen the input, and the glow of a button
// the hand stopped on is drawn in the round that took the move.
void Host_Poll_Stelle(uint64_t stelle);
// A moment the screen waits for (a rest of the hand that ends then; Host
// clock): an idle sleep ends by then, and the round whose poll point finds it
// come runs on to its answer, as after input. The earliest one asked for
// counts; it is forgotten once it came.
void Host_Wecken(uint64_t zeit_us);
// Number of idle sleeps the poll points took since the program started. For
// tests.
uint64_t Host_Idle_Schlaefe();
// Number of times a wait on the window's events woke because something came
// from the window, since the program started. For tests.
uint64_t Host_Fenster_Wecker();
// The longest wait an idle sleep was given since the last call, in
// microseconds. For tests.
uint64_t Host_Idle_Frist_Max_Us();

// ---- Input -------------------------------------------------------------------
enum Host_Event_Art {
    HOST_EV_KEY_DOWN = 1,
    HOST_EV_KEY_UP = 2,
    HOST_EV_MOUSE_MOVE = 3,    // x, y in screen coordinates
    HOST_EV_MOUSE_BUTTON = 4,  // buttons: bit 0 left, bit 1 right, bit 2 middle (new state)
    HOST_EV_QUIT = 5,          // the window was closed
    HOST_EV_HAND_RAUS = 6,     // the hand left the window over its edge
    HOST_EV_HAND_REIN = 7,     // and came back into it
};

// Shift state bits of key events, as the BIOS keeps them.
enum : uint8_t {
    HOST_SHIFT = 0x01,
    HOST_CTRL = 0x04,
    HOST_ALT = 0x08,
};

struct Host_Event {
    int art = 0;
    uint8_t scancode = 0;   // DOS scan code of the key
    uint8_t ascii = 0;      // character in code page 437, 0 for keys without one
    uint8_t shift = 0;      // HOST_SHIFT / HOST_CTRL / HOST_ALT
    int x = 0, y = 0;
    int buttons = 0;
    // When it was made (host microseconds), as near as the machine tells: the
    // window's events when the window took them in, a scripted one at the
    // time it was scripted for (or as the window's, Host_Stempel_Wie_Fenster),
    // a pushed one when pushed. A poll that hands it over later leaves it
    // alone.
    uint64_t zeit = 0;
};

using Host_Event_Fn = void (*)(const Host_Event& ev, void* user);
// Input handlers see every event in order at the poll point that delivers it.
int Host_Input_Handler_Add(Host_Event_Fn fn, void* user);
void Host_Input_Handler_Remove(int handle);

// Queues an event as if it came from the machine now (scripted input).
void Host_Push_Event(const Host_Event& ev);
// Takes in what the window holds (a pump of its events, stamped with when
// they came), without delivering them, running anything due or presenting a
// frame: where a page begins, every press and key made before is stamped
// before the time read after this call. The memory back end's scripted
// events carry their time already: nothing to do there (unless stamped as
// the window stamps, below).
void Host_Eingabe_Holen();
// Queues an event to be delivered at the first poll point at or after the
// given host time (memory back end scripts).
void Host_Script_Event(uint64_t at_us, const Host_Event& ev);
// Scripted events stamped as the window stamps its own (off after
// Host_Reset): not at the time they are scripted for but when a pump takes
// them in, just before that pump's time, as SDL does. The pumps are the
// window's: every poll point, a reader's start (Host_Eingabe_Holen) and a
// wait (Host_Warten_Us and the delays), which wakes at each scripted time
// inside it to take that event in. So a test sees which pump dated a press.
void Host_Stempel_Wie_Fenster(bool an);
// Number of scripted or pushed events not delivered yet.
size_t Host_Events_Pending();
// Whether the hand is in the window, as the poll points have handed its
// crossings of the edge over, in order with its moves: a hand that left
// leaves the pointer where the window last saw it, on its edge rows. True
// where the hand cannot leave (a full screen, a driver without a pointer,
// the memory back end unless a script says otherwise) and after Host_Open
// and Host_Reset.
bool Host_Hand_Im_Fenster();

// ---- The end of the program ---------------------------------------------------
// Closing the window and the system's end signals (SIGTERM, SIGHUP) ask the
// program to end. The request is only noted where it comes in: the quit handler
// runs once, at the first outermost poll point after it, never nested in the
// delivery of input or of a timer. So the program's own end still finds a
// machine that polls, draws and closes its files.
void Host_Set_Quit_Handler(Host_Callback fn, void* user);
// Whether the program was asked to end (waits for a click give up then).
bool Host_Quit_Requested();
// From now on SIGTERM and SIGHUP ask the program to end instead of killing it.
void Host_Catch_End_Signals();

// ---- Video -------------------------------------------------------------------
// Hands a finished frame (0x00RRGGBB pixels) to the window. The window scales
// it by a whole number and letter-boxes it. The memory back end keeps a copy.
void Host_Present(const uint32_t* pixels, int breite, int hoehe, int pitch_pixel);
// The same when only the rows y_von .. y_von + zeilen - 1 differ from the
// frame presented last (a frame of another size is taken whole).
void Host_Present_Zeilen(const uint32_t* pixels, int breite, int hoehe, int pitch_pixel, int y_von, int zeilen);
// The same for several such bands of rows at once (in any order; one frame).
// A band may cover only the columns x_von .. x_von + spalten - 1 of its rows
// (spalten < 0: to the end of the row).
struct Host_Band {
    int y_von = 0, zeilen = 0;
    int x_von = 0, spalten = -1;
};
void Host_Present_Baender(const uint32_t* pixels, int breite, int hoehe, int pitch_pixel, const Host_Band* baender,
                          int anzahl);
// The host's own copy of the frame, breite x hoehe, for a video source to
// convert into directly: presenting these pixels then copies nothing. With
// *erhalten true it still holds the frame presented last; otherwise (another
// size, a reset) its pixels are undefined and the whole frame is to be written
// and presented.
uint32_t* Host_Frame_Puffer(int breite, int hoehe, bool* erhalten);
// Last presented frame (memory and window back ends alike) and its size.
const std::vector<uint32_t>& Host_Last_Frame(int* breite, int* hoehe);
// What the window shows (window back end): its pixels as 0x00RRGGBB, the
// letter-box included; false without a window. For tests.
bool Host_Window_Pixels(std::vector<uint32_t>& pixel, int* breite, int* hoehe);
// Size of the window on the desktop (window back end; 0 x 0 without one).
void Host_Window_Size(int* breite, int* hoehe);
// Number of frames presented since Host_Open.
uint64_t Host_Present_Count();
// The host's time (Host_Time_Us) when the last of them was presented.
uint64_t Host_Present_Zeit_Us();
// Tests and tools that look at every frame the program presents (not only the
// one standing at a poll): `fn` gets the host's copy of each frame as it is
// presented, on either back end; nullptr for none.
using Host_Bild_Fn = void (*)(const std::vector<uint32_t>& frame, int breite, int hoehe, void* user);
void Host_Set_Present_Beobachter(Host_Bild_Fn fn, void* user);
// The machine's display (the graphics card): run at every poll point after the
// poll hooks, so the window follows the visible page. One source; it belongs to
// the machine, so Host_Reset keeps it.
// A wait of at least this long (two ticks) first has the video source present what is
// drawn (Host_Video_Sofort true during that call), then waits.
constexpr uint64_t WARTEN_ZEIGEN_US = 40000;
void Host_Set_Video_Source(Host_Callback fn, void* user);
bool Host_Video_Sofort();
// Has the video source present what is drawn, now (Host_Video_Sofort true
// during that call); nothing inside a poll point.
void Host_Present_Jetzt();
// Until this time (on Host_Time_Us) the program presents its frames itself,
// as a 3-D scene does at each frame's end: poll points before it leave the
// display alone, so a frame is compared and shown once. It runs out by itself
// (a loop left early leaves the polls no picture behind for long); 0 gives the
// display back to the polls at once.
void Host_Present_Selbst_Bis(uint64_t bis_us);

// ---- Audio -------------------------------------------------------------------
// Mix callback: fills `frames` stereo frames of signed 16-bit samples. On the
// window back end it runs on the audio thread; elsewhere at poll points.
using Host_Mix_Fn = void (*)(int16_t* out, int frames, void* user);

// Opens the audio device at the given rate (stereo, 16-bit). Without a device
// (or on the memory back end) a silent device still calls the mixer as time
// passes, so samples end and streams run. Returns true when a real device opened.
bool Host_Audio_Open(int rate, Host_Mix_Fn mix, void* user);
void Host_Audio_Close();
bool Host_Audio_Is_Open();
// Whether the machine has a sound device to play on (the memory back end has
// none). The audio library's complaints about missing devices stay off the
// terminal.
bool Host_Audio_Device_Present();
int Host_Audio_Rate();
// Guards the mixer's state against the audio thread.
void Host_Audio_Lock();
void Host_Audio_Unlock();
// Memory back end: everything mixed so far (interleaved stereo), and a way to
// clear it.
const std::vector<int16_t>& Host_Audio_Captured();
void Host_Audio_Clear_Captured();
// Whether the memory back end keeps what it mixes (on after Host_Reset). A
// run with nobody to listen switches it off: the mixer still runs, so sounds
// end on time, but a season of sound is some 500 MB held for nothing.
void Host_Audio_Capture(bool an);
