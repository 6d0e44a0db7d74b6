#pragma once
// Icon buttons (`FButton`): the round 48 x 48 buttons of the menu bars. Every
// menu shows a bar of nine: eight on an arc along the left edge and one at the
// bottom right that leaves the menu. All share one face; the label tells them
// apart. A selected button (the page shown) glows, a disabled one is only a
// translucent disc, and the button under the pointer glows while it rests there.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/maus.h"

struct FButton {
    const char* Text = "";  // label; '@' breaks it, at most three lines
    int32_t X = 0, Y = 0;   // top-left corner of the face
    uint8_t Aktiv = 0;      // 0: disabled
    uint8_t Gewaehlt = 0;   // 1: the page this button stands for is shown
    uint16_t Frei = 0;
};

constexpr int FBUTTON_SEITE = 48;
constexpr int FBUTTON_GLANZ = 64;  // the glow covers (x - 8, y - 8), 64 x 64
constexpr int FBUTTON_LEISTE = 9;  // buttons in a menu bar
// The standard places of the nine buttons of a bar.
extern const int32_t FBUTTON_PLATZ[FBUTTON_LEISTE][2];

// Start-up step "Fussball buttons": the pictures into Menu_Zustand, each only
// when missing. Nothing on screens of 14 bits or less; in low-memory mode only
// the face.
void Load_FButtons();
void Free_FButtons();
// Kind 0 the face, 1 the piece at (224, 0) of "buttons.all"; other kinds null.
Bild* Load_FButton_Bild(int art);
// Part n of "alpha0.img": 0 hover mask, 1 press mask (8 bits), 2 / 3 press glow
// in 16 / 15 bits, 4 / 5 hover glow (in the screen's depth).
Bild* Load_FButton_Maske(int teil);
Bild* Load_FButton_Schatten();

// Draws the bar into a picture and forgets the hovered button.
void Draw_FButtons(Bild* bild, FButton* buttons, int anzahl);
// True when a bar of round buttons can take a press: its masks are loaded
// (or low memory does without them).
bool FButtons_Bereit();
// Polls the bar once: the index of the button a left press was made on (the
// oldest such press not taken yet), or -1. A pointer resting on a button that
// reacts makes it glow and the call returns: the page's round goes on. It
// does not return while a pressed button is held under the pointer. The
// background is the clean screen behind the bar; without it a glow is not
// taken away.
int Handle_FButtons(Bild* hintergrund, FButton* buttons, int anzahl);
// The active button, not the page shown, on whose circle the left click was
// made, or -1.
int FButton_Bei(const FButton* buttons, int anzahl, const Maus_Klick& k);
// The click sound of a round button (unless the settings silence it): for a
// screen that shows the bar while a loop of its own takes its presses (the
// dressing room's curve).
void FButton_Druck_Ton();
// The label centred on (cx, cy) in the third standard font.
void Draw_FButton_Label(Bild* bild, const FButton* button, int cx, int cy, uint16_t farbe);
