#pragma once
// The office desktop: fourteen information widgets between the icon arc and
// the F-key bar that the manager switches on and off, drags about and stacks
// (his face and name, the next opponent's crest, name, line and season
// curve, his own club's line and curve, the date sheet, the next match, the
// last results, the account with the ticket-price slider, the previous
// meetings and the club-image gauge), the ticker switch, the design files
// ".hpt" and the drag limits of "hmmask.dat".

#include <cstddef>
#include <cstdint>

#include "gfx/maus.h"
#include "ui/s_buttons.h"

struct Bild;

// `Desktop_Anzahl`: the records that are drawn and hit-tested.
extern int32_t Desktop_Anzahl;
// The club-image gauge: its size is fixed whatever a design says.
constexpr int DESKTOP_IMAGE_WIDGET = 13;
constexpr int DESKTOP_IMAGE_BR = 72;
constexpr int DESKTOP_IMAGE_HO = 25;
// The account box with the balances and the ticket-price slider.
constexpr int DESKTOP_KONTO_WIDGET = 11;

// One widget record, read and written field by field.
struct Widget_Satz {
    int32_t x, y, br, ho;
    uint8_t sichtbar;
    int8_t ebene;
};
Widget_Satz Get_Widget(int n);
void Set_Widget(int n, const Widget_Satz& w);

// `Palette_Widget`: the widget each palette icon 0..13 switches (13 the
// ticker switch; widget 1 goes with widget 0).
extern const int32_t Palette_Widget[14];

// The built-in design (used when no design is loaded) as the 400 bytes of a
// design file.
void Desktop_Standard(uint8_t ziel[DESKTOP_WIDGET_BYTES]);

// Builds the office in the work picture: background, newspaper icon, icon
// buttons, status line and every visible widget level by level.
void Draw_Desktop();
// After money moved with the desk drawn (`konto` and `sparbuch` the balances
// it was drawn with): the account box's figures that changed go into the work
// picture and onto the screen as the desk drawn anew shows them. False when
// only the desk drawn whole shows the money as it stands: something drawn
// after the box lies over those figures (a widget stacked over it, the
// clock), or the club-image gauge, which reads the balance too, moved.
bool Konto_Nachzeichnen(int32_t konto, int32_t sparbuch);
// A press made on a visible widget drags it while the button is held (the
// dragged one goes on top) and redraws the desktop.
void Find_Desktop_Widget(const Maus_Klick& k);
// A new picture of widget n's content for the drag, or null.
Bild* Make_Widget_Bild(int n);
// The drag of a picture from (x, y) until the buttons are released; x and y
// come back as the last place.
void Drag_Desktop_Widget(Bild* arbeit, Bild* bild, int gx, int gy, int* x, int* y);
// Where a widget w x h may stand when the pointer puts its corner at
// (nx, ny) on a picture of br x ho: inside the picture, between lines 36 and
// 440, and within the drag mask's limits of its top and bottom lines.
void Clamp_Widget_Platz(int* nx, int* ny, int w, int h, int br, int ho);
// The ticket-price slider of the account widget: a left press made on it sets
// the price there, and the price follows the hand while that press is held
// and the hand stays on the slider. True when the press was the slider's: it
// is then spent, and no drag of the widget under it takes it too.
bool Handle_Desktop_Eintritt(const Maus_Klick& k);
// The price at a pointer dx pixels right of the slider's start: 5 to 36.
int Eintrittspreis_Bei(int dx);
// Palette: the icon row slides in from the bottom edge; the choice (0-15, -1
// none) switches a widget, saves (14) or loads (15) a design.
void Show_Desktop_Palette();
int Handle_Desktop_Palette();
void Handle_Palette_Wahl();
// Writes / reads the 400-byte table. Reading takes the file as far as it
// reaches, unless a record it brings places or sizes a widget off the
// screen (x and width -1..640, y and height -1..480): then the table stays
// as it was. It sets the gauge to 72 x 25 whether the file opened or not;
// true when the file was taken.
void Save_Design(const char* pfad);
bool Load_Design(const char* pfad);
// A design name as typed: a file of the temporary directory only. 0 when it
// holds a path separator, "..", or nothing.
int Design_Name_Gueltig(const char* name);

// The drag mask "hmmask.dat": one record of 16 bytes per screen line from line
// 36 (left limit, -, right limit, -). The buffer holds 407 lines.
constexpr int HMMASK_BYTES = 6520;
constexpr int HMMASK_ERSTE_ZEILE = 36;
constexpr int HMMASK_BREITE = 640;  // limits lie on the screen: 0..640
// Reads the file into the buffer (at most its size); nothing when missing. A
// mask with a limit off the screen is damaged and left cleared (no mask).
void Load_Hmmask(uint8_t* puffer);
// The office's mask buffer: allocated, cleared and loaded; freed again.
void Open_Hmmask();
void Close_Hmmask();
// The mask file kept is read anew next time.
void Hmmask_Vorrat_Vergessen();
// The mask in use (null: no mask; a mask counts only when its first left
// limit is not 0).
extern uint8_t* Hmmask;

// The bare background "rasen.all" on the screen.
void Show_Rasen();

// Tests: the widget table and the mask back to their start, the kept
// pictures and the ticker's strip freed.
void Desktop_Reset();
// The desk's pictures kept from one day to the next are freed (a load, a new
// game, the game's end).
void Desktop_Vorrat_Vergessen();
// The newspaper's picture on the desk ("kicker.all"): the one kept while the
// file and the depth are as they were, shared, so it is given back with
// Zeitung_Icon_Abgeben (null when none could be cut).
Bild* Zeitung_Icon_Holen();
// Gives the picture back (frees it when it was not the kept one): null.
Bild* Zeitung_Icon_Abgeben(Bild* icon);
// Bytes of pixels the desk keeps: the pieces every desk shares (platz -1) or
// human manager platz's own (portrait and the opponent's crest).
size_t Desktop_Vorrat_Bytes(int platz);
