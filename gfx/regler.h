#pragma once
// The slider (`Regler`): the one value-picking control of the interface, a
// knob dragged along a horizontal or vertical track, also the scroll bar of
// the lists. The knob is a rolling ball: its picture turns one frame for every
// pixel it moves. Each slider is a static record of the screen that owns it;
// the screen calls Regler_Zeichnen once per pass of its input loop, which
// draws the slider the first time, follows a drag while the left button is
// held and reports every change to a callback through Regler_Wert.

#include <cstdint>

#include "gfx/bild.h"

using Regler_Callback = void (*)();

// One slider. A slider is vertical when its y maximum is greater than its y
// minimum, else horizontal. Screens fill the first block of fields; the rest
// is the slider's own bookkeeping.
struct Regler {
    Bild* Sheet = nullptr;        // the knob frames, cut from "buttons.all" on first use
    Bild* Komposition = nullptr;  // the area as last shown: background plus knob
    Bild* Hintergrund = nullptr;  // the area as it was when the slider was created
    int16_t Bahn_X = 0, Bahn_Y = 0;              // where the track picture goes in the target
    int16_t Bahn_Quelle_X = 0, Bahn_Quelle_Y = 0;  // the track picture's place in the sheet
    int16_t Bahn_Br = 0, Bahn_Ho = 0;  // track picture; width 0: a bevelled frame instead
    int16_t Bahn_Zeichnen = 0;         // not 0: draw the track picture at creation
    int16_t X = 0, Y = 0, Br = 0, Ho = 0;  // the slider's area in the target picture
    int16_t Sheet_X = 0, Sheet_Y = 0;  // first frame in the sheet; its top-left pixel is the key colour
    int16_t Knopf_Br = 0, Knopf_Ho = 0;  // one frame as drawn
    int16_t Frames_Je_Spalte = 0;   // frames in one column of the sheet
    int16_t Zeilen_Je_Schritt = 0;  // a frame step moves down one knob height every this many frames
    int16_t Frames = 0;             // 38 in the interface's sliders
    int16_t Versatz_X = 0, Versatz_Y = 0;  // from the area's corner to knob position 0
    int16_t Min_X = 0, Min_Y = 0, Max_X = 0, Max_Y = 0;  // value ranges; min = max: one value
    int16_t Frame = 0;                     // the frame shown
    int16_t Laenge_X = 0, Laenge_Y = 0;    // pixels for the knob's travel (the frame's size without track)
    int16_t Groesse_X = 0, Groesse_Y = 0;  // knob extent for the arithmetic; 0: length / values
    int16_t Neu_Zeichnen = 0;  // not 0: redraw on every call
    int16_t Einrollen = 0;     // not 0: the knob rolls in when the slider is created
    Regler_Callback Rueckruf = nullptr;  // null: Regler_Rueckruf during drags
    int16_t Pos_X = 0, Pos_Y = 0;    // where the knob was last drawn, from the knob offset; -1 redraws
    int16_t Wert_X = 0, Wert_Y = 0;  // current values, counted from the minimum
    int16_t Gez_Groesse_X = 0, Gez_Groesse_Y = 0;  // knob sizes at the last drawing
    int16_t Alt_Min_X = 0, Alt_Max_X = 0, Alt_Min_Y = 0, Alt_Max_Y = 0;  // ranges at the last drawing
    int16_t Sheet_Geteilt = 0;  // not 0: Regler_Freigeben leaves the sheet alone
};

// The value reported to the callback: minimum x + value x when the x range has
// more than one value, else minimum y + value y; -1 outside a change.
extern int Regler_Wert;
// The slider whose value is reported, or null.
extern Regler* Regler_Aktuell;
// The callback of sliders that have none: Regler_Anzeige at load; screens put
// their own redraw routine here while they are open and the old one back after.
extern Regler_Callback Regler_Rueckruf;

// The knob sheets in "buttons.all": horizontal and vertical sliders, and the
// shadow of the roll-in (knob-sized, at its corner).
constexpr int REGLER_SHEET_H[4] = {136, 60, 100, 180};
constexpr int REGLER_SHEET_V[4] = {96, 64, 40, 380};
constexpr int REGLER_SCHATTEN_X = 216, REGLER_SCHATTEN_Y = 120;
// Frames in one column of each sheet: the horizontal one is five columns of 9,
// the vertical one two of 19.
constexpr int REGLER_JE_SPALTE_H = 9, REGLER_JE_SPALTE_V = 19;

// Handles the slider for one pass of the screen loop: creates it the first
// time, follows a drag of the left button, and moves the knob to new values
// (0-based; -1 keeps the current one). 1 when a drag changed the value.
int Regler_Zeichnen(Regler* r, Bild* bild, int wert_x, int wert_y);
// Draws the slider into a picture whose origin lies at (dx, dy) of the screen
// (a page composed off screen), without mouse handling.
void Regler_Zeichnen_Versetzt(Regler* r, Bild* bild, int dx, int dy, int wert_x, int wert_y);
// Creates the pictures and draws the slider the first time; 1, or 0 when a
// picture or the sheet cannot be made (nothing drawn).
int Regler_Anlegen(Regler* r, Bild* bild, int wert_x, int wert_y);
// Places and draws the knob for the values, or for the pixel positions where
// they are not -1 (the value then follows from the position). With `rollen`
// the ball turns with the movement; without `erzwingen` nothing is drawn when
// the knob has not moved. 1 when it drew.
int Regler_Schleife(Regler* r, Bild* bild, int wert_x, int pos_x, int wert_y, int pos_y, int rollen, int erzwingen);
// The scroll bar of a list screen, once per pass of its loop: handles the
// slider on the screen; when its position (y for a vertical slider, else x)
// differs from *letzte, *letzte takes it and the result is 1, else 0.
int Handle_Liste_Scroll(Regler* r, int* letzte);
// Makes *r a fresh horizontal slider of the pages' kind (a 20 x 20 rolling
// ball of 38 frames) over (x, y, br, 20), values 0..max, at `wert`, with its
// callback; the old pictures are freed first.
void Regler_Ball_Einrichten(Regler* r, int x, int y, int br, int max, int wert, Regler_Callback rueckruf);
// The same for the vertical scroll bar of a list over (x, y, br, ho): values
// 0..max down the track, at `wert`.
void Regler_Liste_Einrichten(Regler* r, int x, int y, int br, int ho, int max, int wert, Regler_Callback rueckruf);
// Frees the pictures (the sheet unless shared) and nulls them in the record.
void Regler_Freigeben(Regler* r);
// The default callback: the value label above the knob while a drag lasts.
void Regler_Anzeige();

// Tests: globals back to their load state.
void Regler_Reset();
