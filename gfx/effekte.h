#pragma once
// The effects kit of the interface: a picture's background colour made
// transparent, mixing a picture into a background through an 8-bit mask of 17
// levels (the alpha plates that give buttons, panels and frames their soft
// look), a colour stamped through the holes of a panel, the outline around a
// shape, a picture stamped along a line, a strip of frames played once, the
// bounce curve and the set-up of the three screen animations the timer plays.
//
// The drawing primitives, the frames, tints and the screen files are included
// here as well, so that a screen needs only this header for its effects.

#include <cstdint>

#include "gfx/bild.h"

// Makes the picture's key colour (its top-left pixel) transparent: pixels 0
// become 1, pixels of the key colour 0, so the zero-key blits leave the former
// background out. Null and the screen are ignored.
void Bild_Transparent(Bild* bild);

// ---- The screen animations (the table Anim_Slot lives with the pointer) --------
// Fills slot 0..2 and starts it: the frames lie side by side in the picture,
// frame n from x = n x abstand; after each shown frame the timer adds
// `schritt` (+1 or -1). Other slot numbers are ignored.
void Anim_Slot_Setzen(Bild* bild, int x, int y, int breite, int hoehe, int frames, int schritt, int abstand, int slot);
void Anim_Slot_Start(int slot);
void Anim_Slot_Stop(int slot);
// Stops the slot and clears every field of it.
void Anim_Slot_Loeschen(int slot);
// A slot that runs holds for the life of the object and runs again after it:
// a full-screen view covers the page whose pixels the slot's frames carry.
class Anim_Slot_Pause {
public:
    explicit Anim_Slot_Pause(int slot);
    ~Anim_Slot_Pause();
    Anim_Slot_Pause(const Anim_Slot_Pause&) = delete;
    Anim_Slot_Pause& operator=(const Anim_Slot_Pause&) = delete;

private:
    int slot_;
    bool lief_;
};

// Plays n frames of w x h (side by side in `frames`, whose key colour is made
// transparent) once at (x, y) of the destination.
void Wappen_Einblenden(Bild* ziel, Bild* frames, int x, int y, int w, int h, int n);
// Lays each of the n frames (br x ho, side by side, transparent where
// keyed) over the background's area at (x, y), into the strip: the
// animation slot plays it with a plain copy, under which a transparent
// pixel would show black.
void Frames_Ueber_Grund(Bild* frames, Bild* grund, int x, int y, int br, int ho, int n);

// Outline in an RGB565 colour around the non-zero pixels of a 15- or 16-bit
// picture: a one-pixel rim left, right and on the diagonals, none straight
// above or below. Only the top-left br x ho part counts (the whole picture
// when they are negative).
void Leuchtrand(Bild* bild, uint16_t farbe, int br = -1, int ho = -1);

// The whole stamp copied with its top-left corner at each point of the line:
// horizontal and vertical lines leave out their far end, others include both.
void Stempel_Linie(Bild* ziel, Bild* stempel, int x1, int y1, int x2, int y2);

// ---- Alpha plates --------------------------------------------------------------
// "alpha%d.img" in the picture directory, no header: the mask (w x h bytes,
// levels 0..16), then the picture in RGB555 and in RGB565 (2 x w x h bytes each).
constexpr const char* ALPHA_NAME = "alpha%d.img";
constexpr int ALPHA_STUFEN = 16;  // the highest mask level
constexpr int ALPHA_TYPEN = 43;   // plate types 0..42

struct Alpha_Platte_Art {
    int datei;  // the file number n of "alpha%d.img"; 0 = no plate
    int breite, hoehe;
};
// The plate of a type; a record with datei 0 for types without a plate.
Alpha_Platte_Art Alpha_Platte_Von_Typ(int typ);

// Where the mask's level is 0 the background, at 15 or 16 the plate, between
// them plate x level / 16 + background x (16 - level) / 16 per channel, into
// the destination; the layout is the screen's (16 or 15 bits, other depths:
// nothing). Null pictures: program error 4040; a mask narrower than the others
// 4041, lower 4042. Pictures that do not hold the pixels are left alone.
void Alpha_Mischen(const Bild* maske, const Bild* platte, const Bild* hintergrund, Bild* ziel);
// Part of plate file n as a new w x h picture: section 0 the mask (8 bits), 1
// the RGB555 pixels, 2 the RGB565 pixels; other sections null. A missing file
// leaves the picture cleared.
Bild* Alpha_Bild_Laden(int n, int teil, int w, int h);
// Lays the plate of the type over the background into the destination: 1 when
// it mixed, 0 otherwise.
int Alpha_Platte(int typ, Bild* hintergrund, Bild* ziel);
// Plate 0 or 1 with every mask level lowered by `menge`, which fades the plate
// toward the background; other types do nothing.
int Alpha_Platte_Gedimmt(int typ, Bild* hintergrund, Bild* ziel, int menge);

// Paints the colour into the destination's rectangle wherever the panel picture
// `maske` (standing at (100, 60) on the screen) is 0. 15- and 16-bit
// destinations only.
void Farbschluessel_Stempel(Bild* ziel, Bild* maske, int x, int y, int w, int h, uint16_t farbe);

// The y of the next step of a bounce arc: start s (0..8) gives the middle
// 17 - 2s steps of the full jump; `neu` starts a new arc.
int Get_Huepf_Versatz(int y, int start, int neu);
// Puts the bounce back to no arc (tests).
void Huepf_Reset();

// Fixed check points of the match code; they do nothing.
void Stub_Check_Punkt();
void Stub_Check_Nr(int n);
