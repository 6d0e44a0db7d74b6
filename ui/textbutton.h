#pragma once
// Text buttons (`TextButton`): the flat 72 x 16 buttons of the menu pages
// (option switches, filters, list choices, the requester's buttons), kept by the
// pages in groups of 1 to 16. A selected button glows in its colour with a white
// label; the button under the pointer glows while the pointer rests on it.
//
// One group per round: all groups share the one hover glow (Menu_Zustand's
// hovered index), so a page with several groups polls one of them a round,
// the one the press was made on or the pointer is over (TextButton_Gruppen).
// Two groups polled in one round would each take the other's glow away.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/maus.h"

struct TextButton {
    const char* Text = "";
    int32_t X = 0, Y = 0;  // top-left corner of the plate; the glow covers (x - 8, y - 8), 88 x 32
    uint8_t Aktiv = 0;     // 0: neither shown nor reacting
    uint8_t Gewaehlt = 0;  // the switch or radio state, kept by the page
    int8_t Farbe = 0;      // plate 0..10
    uint8_t Frei = 0;
};

constexpr int TEXTBUTTON_BR = 72, TEXTBUTTON_HO = 16;
constexpr int TEXTBUTTON_GLANZ_BR = 88, TEXTBUTTON_GLANZ_HO = 32;
constexpr int TEXTBUTTON_FARBEN = 11;
constexpr uint16_t TEXTBUTTON_GRAU = 0xA454;  // the label of an unselected button

// Start-up step "Normal Buttons": the pictures into Menu_Zustand, each only
// when missing; nothing on screens of 14 bits or less.
void Load_TextButtons();
void Free_TextButtons();
// Plate n (0..10), else null.
Bild* Load_TextButton_Platte(int n);
// Part n of "alpha1.img": 0 hover mask, 1 select mask (8 bits); from 2 on glows
// in the screen's depth (colour c: 4c + 2 in 16 bits, 4c + 3 in 15 bits).
Bild* Load_TextButton_Maske(int teil);
Bild* Load_TextButton_Schatten();

// Draws a group into a picture and forgets the hovered button.
void Draw_TextButtons(Bild* bild, TextButton* buttons, int anzahl);
// A group in screen coordinates drawn into a panel placed at (dx, dy).
void Draw_TextButtons_Versetzt(Bild* bild, TextButton* buttons, int anzahl, int dx, int dy);
// One button's hover glow with its label into a panel placed at (dx, dy).
void Draw_TextButton_Versetzt(Bild* bild, TextButton* button, int dx, int dy);
// After selected flags changed: the group's box from the background into the
// picture, the group drawn there, and the box shown on the screen.
void Redraw_TextButtons(Bild* bild, Bild* hintergrund, TextButton* buttons, int anzahl);
// Polls the group (hit areas moved by dx, dy; the background in the group's own
// coordinates): the index clicked or -1. A pointer resting on a button makes it
// glow and the call returns; a press taken on a button is waited out to its
// release in the call.
int Handle_TextButtons(Bild* hintergrund, TextButton* buttons, int anzahl, int dx, int dy);
// The same without the wait for the release: shows the glow, handles a press
// or a release, and returns; the index comes on the call that sees the
// release inside.
int Handle_TextButtons_Hover(Bild* hintergrund, TextButton* buttons, int anzahl, int dx, int dy);
// Both forms take a left press made on a button, wherever the hand went since,
// and its release decides: a click when it is let go on that button, none when
// it is let go off it. Either way the press was the button's: it is spent for
// every other reader.
// The active button of the group (hit areas moved by dx, dy) a left click was
// made on, or -1: a page's rule for a press anywhere passes over a press made
// on one of its buttons, which is the button's.
int TextButton_Bei(const TextButton* buttons, int anzahl, int dx, int dy, const Maus_Klick& k);
// The press the group at `buttons` took last (its number), for the wait for
// its release (Maus_Loslassen_Warten).
uint32_t TextButtons_Druck(const TextButton* buttons);
void Clear_TextButtons_Auswahl(TextButton* buttons, int n);

// One group of a page that holds several.
struct TextButton_Gruppe {
    TextButton* knoepfe = nullptr;
    int anzahl = 0;
};
// A page's groups of text buttons, polled one per round in the hover form:
// the group that holds a press made on one of its buttons (its release
// decides it), else the group a new press was made on (its glow area),
// else the one under the pointer, else the one polled last (which then takes
// its glow away).
class TextButton_Gruppen {
public:
    // The page begins: presses made before are none of its groups'.
    void Start();
    // The button clicked in the groups this round, or -1; *gruppe takes the
    // index of the group polled.
    int Abfragen(Bild* hintergrund, const TextButton_Gruppe* gruppen, int n, int* gruppe);

private:
    Maus_Klicks klicks_;
    int zuletzt_ = 0;
};
// A group of n active buttons in colour 3 with their labels and positions.
void Set_TextButtons(TextButton* buttons, int n, const char* const* texte, const int (*pos)[2]);
// Button i chosen alone in its group.
void Select_TextButton(TextButton* buttons, int n, int i);
// 1 when the eight attribute and position filters of the strengths page are all
// selected.
int Check_Staerken_Filter_Alle();
// The label in the fourth standard font at (cx - width / 2, cy - 6).
void Draw_TextButton_Label(Bild* bild, const TextButton* button, int cx, int cy, uint16_t farbe);

// The one saved font slot of the group functions (not nested).
void Save_Font_Zustand(const Bild* bild);
void Restore_Font_Zustand(Bild* bild);
