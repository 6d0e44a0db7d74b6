#pragma once
// The side panel around a 3-D scene: the live display's frame with the minute,
// the score in big digits, both crests, the selector of the four cameras, the
// selector of the four label modes and the buttons "Replay" and "Zur\201ck".
// The chosen entries are the live display's `Szene_Tafel` state and stay from
// scene to scene.

#include "ui/textbutton.h"

// The hot spots on the screen.
constexpr int TAFEL_KAMERA_X[4] = {347, 402, 458, 513};
constexpr int TAFEL_KAMERA_Y = 420, TAFEL_KAMERA_BR = 54, TAFEL_KAMERA_HO = 60;
constexpr int TAFEL_LABEL_X = 582, TAFEL_LABEL_Y = 418, TAFEL_LABEL_SCHRITT = 14, TAFEL_LABEL_BR = 54,
              TAFEL_LABEL_HO = 13;
constexpr int TAFEL_KNOPF_FELD_X = 152, TAFEL_KNOPF_FELD_Y = 432;
extern TextButton Szene_Tafel_Knoepfe[2];   // "Replay" at (160, 440), "Zurück" at (260, 440)

// Draws the static panel into the work picture and onto the screen.
void Draw_Szene_Tafel(int verein_a, int verein_b, int tore_a, int tore_b, int minute);
// Polled once a frame: 0-3 camera 1-4, 4-7 label entry 0-3, 8 "Replay", 9
// "Zurück" or the right mouse button, -1 nothing. It reads the mouse once:
// the panel's next press (Szene_Tafel.klicks, begun as the panel is first
// drawn) is judged where it was made, a second press of the frame is the
// next frame's; a right button held leaves too. alte_tasten: the buttons
// still held from a press the page before the scene kept; they read up here
// until let go or pressed anew (the mark is cleared then).
int Handle_Anzeige_Eingabe(int* alte_tasten = nullptr);
// The label entries and the two buttons, with a left press made at (x, y) or
// none.
int Hit_Text_Symbole(bool links, int x, int y);
int Hit_Anzeige_Buttons(bool links, int x, int y);
void Kamera_Refresh(Bild* schirm, int eintrag);
void Refresh_Text_Symbole(Bild* schirm, int eintrag);
void Button_Refresh(Bild* schirm, int x, int y, int hervor);
// The two work pictures back (where the scenes freed them) with the
// background copied onto the work picture.
void DeInit_Anzeige();
// Frees the camera selector's pictures (the play loop when it ends, tests).
void Szenen_Tafel_Freigeben();
