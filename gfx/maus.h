#pragma once
// The mouse and the pointer the game draws itself: the mouse driver's services,
// the pointer pictures, the state shared by the main code, the mouse event
// handler and the 18-Hz timer callback, and the hit tests of the screens.
//
// The event handler and the timer callback run at the host's poll points (the
// machine ran them at interrupt time). They still keep to the rules of that
// time: the busy word makes pointer drawing exclusive, the main-draw flag keeps
// them off the screen while the main code draws, and what a tick may not draw
// is skipped, not queued.
//
// When a press or a key counts, in one place. Each is judged by when it was
// made (its stamp), against these cut-offs, and counts for no reader when it
// lies before one of them:
// - a reader's start (Maus_Klicks::Start): a press made before its page
//   began is not the page's;
// - the first picture: a screen that stands before the player by itself, a
//   box (a question, a notice) or a page the game puts up (the caller says so
//   first, Maus_Seite_Von_Selbst: after "Zudada" the match day's pages, the
//   contracts talk, the pools, the season's end, the next office), takes no
//   press made before it had stood a player's reaction time,
//   MAUS_BOX_REAKTION_US, from its own first whole picture (Maus_Erstes_Bild;
//   for a page, the first frame that shows more than the pointer over the
//   screen before, however slowly it builds, and until then no press counts):
//   the press was aimed at the screen before (the late half of a double click);
// - the time cut-off (Frei_Ab), which the first picture moves there and
//   Maus_Druck_Loeschen to now;
// - the spent number (Verbraucht_Bis): the presses up to it are spent, by the
//   wait for a release and by Maus_Druck_Loeschen; beside it a button that
//   took a press spends that press alone;
// - the keys': a box takes no key made before its first picture's cut-off
//   (Taste_Zeit), and the live display's: no key typed before it stood again
//   (match/konferenz, Anzeige_Wieder_Da), nor one typed while a 3-D scene
//   held the screen; a key typed on the display before a scene came up still
//   counts after it, whatever was typed during the scene.
// The outs: a page that shows nothing new (the same picture again) stands
// from the caller's word once a reader asks; a page the player opens calls
// nothing and takes a quick press at once; the auto-click moves no cut-off,
// its clicks keep their pace; a button still held as a screen ends is held
// whenever it went down, a click the hand let go is none, however late it
// was handed over (Maus_Gehalten_Am_Ende).
//
// How a page reads the mouse, in one rule: a page takes its presses from a
// reader (`Maus_Klicks`) and judges each at the place where it was made, once;
// the hand now and the buttons held now are for what happens while a button
// is down, never for what was clicked. There is one store of presses.
//
// The event handler keeps every press as an event (`Maus_Klick`: its button,
// the hot spot at the press, its number, and its own release once it came),
// the last MAUS_KLICK_SPEICHER of them. A page Starts its reader when it is
// built (the start polls nothing and shows nothing) and takes Naechster each
// round; several readers of one page each see every press and judge it
// against their own buttons. A busy machine or a quick hand hands a press
// over together with the move after it, so the hand when the page looks is
// not where the player clicked; numbered, a press is neither taken twice by
// one reader nor lost when two come within one round.
//
// A press belongs to the button it was made on, once. A button whose release
// decides (a text button, an F-key, a requester's button) clicks when the
// press and its own release both lie on it (Maus_Klick_Los): a press slid off
// and let go elsewhere is no click. A key or a preset of the calculator acts
// at the release of a press made on it, wherever the hand lets go. An icon, a
// lamp or a field of a page acts at the press.
// Either way the press the button took is spent for every other reader and
// any-press rule (Maus_Klick_Verbrauchen). A rule for a press anywhere takes
// its presses from a reader too and passes over a press made on a button.
// The right press that goes back is the reader's Zurueck: a page that
// answers a right press itself spends it first, and the menu stays.
//
// After a press was taken, the one wait for its release (Maus_Loslassen_Warten
// in system/eingabe.h) is told that press (Maus_Klicks::Genommen of the
// reader that handed it over), waits it out and spends the presses up to it;
// a newer press stays for the page, also one handed over with it.
// A screen that comes up by itself (a goal scene) holds back the presses not
// yet spent and gives them back in order (Maus_Druck_Aufschub).
//
// Get_Maus_Buttons and Get_Maus_Gehalten are the buttons held now (or the
// auto-click's simulated button); Maus_In_Rect, Maus_In_Circle, Get_Maus_X/Y,
// Maus_Hot_Spot the hand now: for a slider's grip, a drag, the glow under the
// pointer. A bar or a group of text buttons keeps its own reader; a page that
// takes its own clicks runs the press table (tests/support/druck_faelle).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/bild.h"

// A pointer: frames side by side in its pictures.
struct Pointer {
    int32_t Breite = 0, Hoehe = 0;  // one frame
    int32_t Frames = 0;
    int32_t Ticks = 0;              // the frame changes every Ticks + 1 timer ticks
    int32_t Hot_X = 0, Hot_Y = 0;   // click point from the top-left corner: it is drawn at the hand
    int32_t Frame = 0;              // current frame
    Bild* Bild8 = nullptr;          // 8 bits, the file's 32 colours as palette
    Bild* Bild_Screen = nullptr;    // the same in the screen's depth: what is drawn
    Bild* Hintergrund = nullptr;    // one frame of screen under the drawn pointer
};

extern Pointer* StdPointer;  // the normal pointer
extern Pointer* UhrPointer;  // the busy pointer while a screen is built
extern Pointer* KrzPointer;  // the cross-hair of a few screens
extern Pointer* Letzter_Pointer;  // the pointer last given to Set_Pointer

// `Maus_Zustand`: the state of the pointer system.
struct Maus_Zustand_Record {
    uint16_t Tasten = 0;      // button at the last event: 0, 1 left, 2 right, 4 middle
    int16_t Sim_Tasten = 0;   // 0, or a button value + 1 that Get_Maus_Buttons reports instead
    uint8_t Meldungen = 1;    // start-up failures are printed on the text screen
    uint8_t Treiber = 0;      // 1 while the driver is in use
    uint8_t Sichtbar = 0;     // 1 while the pointer image is on the screen
    uint8_t Versteckt = 0;    // 1 while Hide_Pointer_Once holds the pointer hidden
    uint8_t Zeichen_Schutz = 0;  // 1 while Hide_Pointer or Show_Pointer draws
    int32_t Sim_An = 0, Sim_X = 0, Sim_Y = 0;  // the simulated mouse of the test tools
    volatile int32_t Haupt_Zeichnet = 0;  // 1 while the main code draws on the visible screen
    uint8_t* Treiber_Zustand = nullptr;  // the driver's state before Init_Maus
    int32_t Gezeichnet_X = -1, Gezeichnet_Y = -1;  // top-left of the drawn pointer image
    int32_t Ticks = 0;        // timer ticks since the last frame change
    Pointer* Aktuell = nullptr;
    const char* Meldung_Kein_Treiber = "Kein Maustreiber gefunden\n";
    const char* Meldung_Keine_Grafik = "Grafik noch nicht initialisiert\n";
    int32_t Timer_Tiefe = 0, Handler_Tiefe = 0;
    int32_t Busy = 0;         // 1 while anybody draws or changes the pointer image
    int32_t Uhr_Subtick = 0;  // 0..2, paces the clock's hand
    int32_t Ueberlappt = 0, Punkte_Geaendert = 0;  // scratch of one tick
    Bild Irq_Screen;          // the screen as the handlers see it
    Bild_Map Irq_Map;
    int32_t Neu_X = 0, Neu_Y = 0;  // latest driver position, clamped to the screen: the hand
    int32_t Timer_Handle = -1;
    int32_t Pointer_Br = 0, Pointer_Ho = 0;  // size of the current pointer
    int32_t Gemeldet_X = 0, Gemeldet_Y = 0;  // the hand when the image was last drawn (Get_Maus_X/Y)
    int32_t Hot_X = 0, Hot_Y = 0;            // the hand as the hit tests see it
    uint32_t Druck_Nummer = 0;               // counts the presses: the last one's number
    uint32_t Neustarts = 0;                  // counts Maus_Reset_Zustand: a reader begun before is none of now
    int32_t Los_X = 0, Los_Y = 0;            // the hot spot at the last release
    uint32_t Verbraucht_Bis = 0;             // presses up to this number are spent for every reader
    uint64_t Frei_Ab = 0;        // presses made before this (host microseconds) count for no reader
    uint64_t Seite_Bilder = 0;   // a page that comes by itself: its first frame's count; 0 once seen
};
extern Maus_Zustand_Record Maus_Zustand;

// `Anim_Slot`: the three timed screen animations the timer callback plays by
// itself straight onto the screen. The effects code sets them up; the main code
// starts and stops a slot with single stores of its run flag, set last.
constexpr int ANIM_SLOTS = 3;
struct Anim_Slot_Record {
    int32_t Laeuft = 0;           // 1 while the timer plays the slot
    int32_t Breite = 0, Hoehe = 0;  // one frame
    int32_t Frames = 0;
    Bild* Streifen = nullptr;     // the frames side by side
    int32_t Frame = 0;            // shown next
    int32_t Abstand = 0;          // frame n starts at x = n x Abstand
    int32_t X = 0, Y = 0;         // place on the screen
    int32_t Schritt = 1;          // +1 or -1 after each shown frame
    int32_t Periode = 1;          // in timer ticks
};
extern Anim_Slot_Record Anim_Slot[ANIM_SLOTS];

// ---- The turn clock --------------------------------------------------------------
// The clock a manager's turn runs against: the timer callback moves its hand
// and marks its cells, and draws it straight onto the screen. Its fields are
// shared with the timer callback; each is one 32-bit word that both sides
// read and write whole. The menus' shared state holds the record and hands it
// over here; until then the timer has no clock to move.
constexpr int UHR_ZELLEN = 60;
// Screen position of the turn clock's face and of its cell (0, 0).
constexpr int UHR_X = 564, UHR_Y = 404;
constexpr int UHR_ZELLE_X = UHR_X + 4, UHR_ZELLE_Y = UHR_Y + 4;
constexpr int UHR_ZELLE_SEITE = 8;
struct Zug_Uhr_Satz {
    int32_t uhr_zeiger = 0;          // hand index 59..0
    int32_t uhr_punkt = 0;           // next cell to mark, 59..0
    int32_t uhr_an = 0;              // 0: no turn clock
    int32_t uhr_zeiger_vorher = -1;  // cell the hand was last drawn in, -1 none
    int32_t uhr_zellen[UHR_ZELLEN] = {};  // 0 empty, -1 marked
    int32_t uhr_punkte_je_runde = 0;      // cells one turn of the hand marks
    int32_t uhr_abgelaufen = 0;           // time up: every menu loop leaves
    int32_t uhr_gezeichnet = 0;           // the timer drew the clock since the icon buttons last looked
    int32_t uhr_positionen[UHR_ZELLEN][2] = {};  // cell x, y from UHR_ZELLE_X, UHR_ZELLE_Y
    Bild* uhr_bild = nullptr;                    // the clock face, 72 x 72
    Bild* uhr_streifen = nullptr;  // 480 x 24: per cell 8 columns; rows 0-7 hand, 8-15 marked, 16-23 empty
};
void Set_Maus_Uhr(Zug_Uhr_Satz* uhr);

// ---- Start and end -------------------------------------------------------------
// Prints "Suche Maustreiber: " and whether one was found; 1 found, 0 not.
int Find_Maus_Treiber();
// Starts pointer handling on the open screen: 1, or 0 (no screen, no driver).
int Init_Maus();
int Maus_Open();
void Exit_Maus();
void Maus_Close();

// ---- Pointer pictures ----------------------------------------------------------
// Loads a ".ptr" file for a screen of the given depth (8, 15 or 16); null when
// it cannot be read or a picture cannot be made (nothing left allocated).
// *kaputt (when given) tells whether the file was there but damaged.
Pointer* Load_Pointer_File(const char* pfad, int tiefe, bool* kaputt = nullptr);
// Frees the pictures and the record; null is ignored. Returns null.
Pointer* Free_Pointer(Pointer* p);
void Set_Pointer(Pointer* p);
void Set_Pointer_Image(Pointer* p);
void Hide_Pointer();
void Show_Pointer();
// Hide the pointer for a longer stretch: meanwhile no other show or hide acts.
void Hide_Pointer_Once();
void Show_Pointer_Again();
void Pointer_Off();
void Pointer_On();

// ---- Clicks --------------------------------------------------------------------
// A press as the event handler saw it come.
struct Maus_Klick {
    int Taste = 0;          // 1 left, 2 right, 4 middle
    int32_t X = 0, Y = 0;   // the hot spot at the press: where it counts
    uint32_t Nummer = 0;    // the press's number (Maus_Druck_Nummer)
};

// The presses the handler keeps for the readers; an older one is gone.
constexpr int MAUS_KLICK_SPEICHER = 64;

// A player's reaction time: how long a box, or a page the game puts up by
// itself, stands before a press answers it.
constexpr uint64_t MAUS_BOX_REAKTION_US = 250000;

// A page's reader of clicks (see the top of this file). Each reader takes
// each press once, the oldest first; several readers of one page (a bar and
// the page beside it) each see every press and judge it against their own
// buttons. A press spent for all (the cut-offs above, a button that took
// it) is no reader's.
// The auto-click's simulated button has no events: its going down is a
// click where the hand is.
class Maus_Klicks {
public:
    // The page begins: presses made before are not its own, also one that
    // came in before and that the driver hands out later, behind a release it
    // holds back (the quick second click on the button that opened the
    // page), and one the window still holds (made while the game computed):
    // the start takes in the window's events first, so they are stamped
    // before it (Host_Eingabe_Holen). It reads nothing else and polls
    // nothing: a poll shows the screen as it stands, and a page starts its
    // reader while it is built.
    void Start();
    // The next press this reader has not taken; false when none came.
    bool Naechster(Maus_Klick* k);
    // The number of the press this reader handed over last (since its start:
    // the last press made before it), for the wait for its release.
    uint32_t Genommen() const { return genommen_; }
    // The next left press, and where it was made: the hit test of a round
    // that only takes left clicks (the other buttons' presses pass). False
    // when none came.
    bool Links(int* x, int* y);
    // The right press that goes back (leaves the page, the menu, the box
    // with its second answer): true on the next right press this reader has
    // not taken that no other rule spent, once it has been let go; it is
    // then spent for every other reader. Left presses pass, for the page.
    // A page that answers a right press itself claims it first by spending
    // it (Maus_Klick_Verbrauchen) before the menu around it asks here.
    bool Zurueck();

private:
    uint32_t nummer_ = 0;
    uint32_t genommen_ = 0;
    uint64_t ab_ = 0;  // when the page began (host microseconds)
    uint32_t neustart_ = 0;  // Maus_Zustand.Neustarts when it began
    bool sim_unten_ = false;
};
// The press held now: the latest press, while its button is down (its button,
// the place where it was made, its number), for what acts while the button
// is down (a slider's knob, a drag). False when no button is held. The
// auto-click's simulated button is a press where the hand is.
bool Maus_Gehaltener_Druck(Maus_Klick* k);
// Whether the click was made in x..x+w, y..y+h (both edges included), with
// the given button (0: any).
bool Klick_In_Rect(const Maus_Klick& k, int x, int y, int w, int h, int taste = 1);
// Whether the press has been let go, and where its own release was made
// (a poll point): false while it is held. A button whose release decides
// waits for it and clicks only when both lie on the button. A press let go
// so long ago that its release is no longer kept counts as let go off every
// button (-1, -1); the auto-click's simulated button lets go where the hand is.
bool Maus_Klick_Los(const Maus_Klick& k, int* x, int* y);
// A press that a button took, whether it ended in a click or not, is spent
// for every other reader and for the waits and any-press checks that read
// the buttons: no other rule of the page acts on it again.
void Maus_Klick_Verbrauchen(const Maus_Klick& k);
// Whether the press has been spent for every reader since it was made: another
// rule of the page acted on it, or a screen opened. A button that took it held
// and waits for its release across rounds lets it go then.
bool Maus_Klick_Verbraucht(const Maus_Klick& k);
// The click of a button whose release decides, once the press k was made on
// it: waits until k has been let go (a close request ends the wait: no
// click), spends it, and tells whether the release lies in x..x+w, y..y+h.
bool Maus_Klick_Los_In_Rect(const Maus_Klick& k, int x, int y, int w, int h);

// ---- Input ---------------------------------------------------------------------
// The buttons held down now: 0 none, 1 left, 2 right, 4 middle (left before
// right before middle), or the auto-click's simulated button while it runs.
// Also reads a waiting key: "$" saves a screenshot and is not seen by the
// caller. A click made between two looks is not seen here: clicks come from
// a reader (Maus_Klicks).
int Get_Maus_Buttons();
// The same: the name the checks use that tell a press still held after a wait.
int Get_Maus_Gehalten();
// The buttons held as a screen ends, for a rule of a hold (the season end's
// right button): a button held counts whenever it went down, also before the
// screen; a click the hand let go, which the driver still shows down for its
// shortest press (a press taken in with its release after a wait), is no
// hold, whenever it was made: one made while the screen stood is the
// screen's reader's.
int Maus_Gehalten_Am_Ende();
// Reads a waiting key as every mouse poll does ("$" the screenshot), without
// taking the buttons: for polls that only keep the machine going.
void Poll_Maus();
// Where the hand stood when the pointer was last drawn: the click point,
// whatever picture the pointer shows.
int Get_Maus_X();
int Get_Maus_Y();
// Every press made so far counts no more, for any reader: the click ended one
// thing (a page that opens, a button whose click closes a box). Also one no
// poll handed over yet: the window's events are taken in first, and a press
// made before now is spent whenever it is handed over.
void Maus_Druck_Loeschen();
// Spends the presses up to number `bis` for every reader; newer ones stay.
void Maus_Druck_Verbrauchen_Bis(uint32_t bis);
// The number of the last press: a page that waits after a click tells by it
// whether the button held now is still that press or a new one.
uint32_t Maus_Druck_Nummer();
// Where the buttons were last let go: a release counts where it was made too,
// even when the pointer has moved on before a poll saw it.
void Maus_Los_Stelle(int* x, int* y);
// A screen with input of its own that comes up by itself (a goal scene) keeps
// out the presses made before it that no reader has spent, and gives them
// back when it ends, in the order they were made, each with its own place and
// release: clicks made just before a scene starts are served after it, the
// first first. Presses made during the screen and left unspent follow them.
class Maus_Druck_Aufschub {
public:
    Maus_Druck_Aufschub();
    ~Maus_Druck_Aufschub();
    Maus_Druck_Aufschub(const Maus_Druck_Aufschub&) = delete;
    Maus_Druck_Aufschub& operator=(const Maus_Druck_Aufschub&) = delete;
    // Keeps out the presses made since, while the screen was built (a set
    // loaded for a scene): they are no presses of the screen's own input,
    // which starts after, and the screen's closing waits would spend them.
    void Nachholen();

    struct Gehalten {
        int taste = 0;
        int32_t x = 0, y = 0;
        uint32_t nummer = 0;  // its number in the queue, for its release
    };

private:
    void Halten();
    Gehalten gehalten_[MAUS_KLICK_SPEICHER];
    int anzahl_ = 0;
    uint32_t bis_ = 0;  // the presses up to this one were looked at
};
// A screen that opens spends the presses made before it: they brought it, or
// belong to the screens before it (an impatient second click, a click made
// where nothing took it), and must not act on a button that happens to lie at
// the same place. A press made while it builds counts. Maus_Vorher_Verbrauchen
// spends them at the start of the build and gives the buttons still held from
// them; Maus_Gehalten_Abwarten waits until those are let go, once the screen
// stands (unattended runs and a request to end do not wait).
int Maus_Vorher_Verbrauchen();
void Maus_Gehalten_Abwarten(int tasten);
// The one rule of a screen that stands before the player by itself (a box, a
// page the game puts up), called right after its first whole picture was
// presented: no press made before it had stood MAUS_BOX_REAKTION_US from
// then counts for any reader, neither on its buttons nor as a press
// anywhere, however late a poll hands it over. Returns that moment (a box
// takes no key made before it either); nothing while the auto-click runs
// (0): its clicks keep their pace.
uint64_t Maus_Erstes_Bild();
// A caller that puts a page up by itself, not chosen by the player (the
// match day's pages after "Zudada", the contracts talk of the month's run,
// the season's end), says so before the page: the first frame presented
// from here on that shows more than the screen before (not only the pointer,
// the busy one put up while the page builds) is the page's first picture
// and calls Maus_Erstes_Bild (a presentation that puts its picture up and
// then waits is seen at the poll after, dated by when it was presented);
// until then no press counts, however long it builds. A page that shows
// nothing new stands from here once a reader asks. Pages the player opens
// himself never call it.
void Maus_Seite_Von_Selbst();
// 1 when the hot spot lies in x..x+w, y..y+h, both edges included.
int Maus_In_Rect(int x, int y, int w, int h);
// The same test for a point (a press's place, Maus_Klick's X/Y).
int Punkt_In_Rect(int px, int py, int x, int y, int w, int h);
// The hot spot as the round's last poll left it, without a poll of its own:
// for a hit test right after a poll that read the buttons (each poll pumps
// the window and may present the page).
void Maus_Hot_Spot(int* x, int* y);
// 1 when the hot spot lies less than half the diameter from the centre (the
// centre itself always counts).
int Maus_In_Circle(int cx, int cy, int d);
// The same test for a point (a press's place, Maus_Klick's X/Y).
int Punkt_In_Circle(int px, int py, int cx, int cy, int d);
void Set_Maus_Limits(int x1, int y1, int x2, int y2);
void Set_Maus_Pos(int x, int y);
// The previous reported position minus the current one, and the driver's
// button bits.
void Get_Maus_Delta(int* dx, int* dy, int* tasten);
// Waits until the position or the button changes.
void Wait_Maus_Change();

// ---- The driver's services (do nothing while the driver is not in use, except
// the reset and the state save and restore) ----------------------------------------
int Maus_Reset();
void Set_Maus_Cursor(int an);
int Get_Maus_Status();
void Set_Maus_Pos_Raw(int x, int y);
int Get_Maus_State_Size();
void Save_Maus_State();
void Restore_Maus_State();
void Set_Maus_Handler();
void Set_Maus_Ratio(int mx, int my);
void Set_Maus_Rate(int n);

// ---- Callbacks -----------------------------------------------------------------
// Called by the mouse driver for every event (condition mask, button bits,
// position in driver units).
void Mouse_Event_Handler(int bedingung, int tasten, int x, int y);
// The 18-Hz timer: pointer frames, the animation slots and the turn clock.
int Timer_Interrupt();

// Ticks of the pointer timer per second.
constexpr int MAUS_TIMER_HZ = 18;

// Puts the pointer system back to its state at program load (tests); pointers
// are forgotten, not freed, and a reader begun before takes the presses made
// from here on.
void Maus_Reset_Zustand();

// ---- The ".ptr" file -----------------------------------------------------------
// Six little-endian i32 (frame width, height, frame count, ticks per frame,
// hot-spot x and y), then the 8-bit pixels row by row with all frames side by
// side in a row, then 32 palette entries of red, green, blue in 0..63.
constexpr int POINTER_FARBEN = 32;

struct Pointer_Datei {
    int32_t breite = 0, hoehe = 0, frames = 0, ticks = 0, hot_x = 0, hot_y = 0;
    std::vector<uint8_t> pixel;  // breite x frames x hoehe
    uint8_t palette[POINTER_FARBEN * 3] = {};
};

// Reads a pointer file held in memory. False for sizes that are not positive
// (or absurdly large) and for a file that is cut short.
bool Pointer_Datei_Lesen(const uint8_t* daten, size_t groesse, Pointer_Datei& p);
std::vector<uint8_t> Pointer_Datei_Bytes(const Pointer_Datei& p);
