#pragma once
// What the button kinds of the toolkit share: their pieces cut from the ".all"
// sheets, their masks and glows read from the raw "alpha%d.img" files, and the
// glow itself (a background area mixed with a glow face through a mask).

#include <cstdint>

#include "gfx/bild.h"

// The rectangle of the ".all" sheet in the graphics directory, in the screen's
// depth, its key colour made transparent; null when it cannot be had.
Bild* Knopf_Stueck(const char* datei, int x, int y, int w, int h);
// w x h pixels of the given depth read from the byte offset of a raw file in the
// graphics directory. A missing or short file leaves the picture cleared (a
// cleared mask mixes nothing in); null only when memory runs out.
Bild* Knopf_Roh(const char* datei, int32_t offset, int w, int h, int tiefe);
// Depth of the open screen (0 before a mode is set).
int Knopf_Screen_Tiefe();

// Takes the area (x, y) of the size of `flaeche` from the source into `flaeche`
// and mixes the glow into it through the mask (`ergebnis` receives the mix, then
// is copied back into `flaeche`). Without mask or glow the area stays plain.
void Knopf_Glanz(Bild* quelle, int x, int y, const Bild* maske, const Bild* glanz, Bild* flaeche, Bild* ergebnis);
// The w x h area (x, y) of the background put back on the screen; nothing
// without a background.
void Knopf_Zurueck(Bild* hintergrund, int x, int y, int w, int h);
// The piece (a shadow, a face) blended at level 6 into the area (x, y) of the
// picture where the piece is not transparent.
void Knopf_Blend(Bild* bild, const Bild* schatten, int x, int y);
// Whether a key was read into Tasten_Puffer that no rule of the page has
// acted on yet: a button that holds the round while the hand rests on it lets
// the round go on, so the page's key rules answer wherever the hand rests.
bool Knopf_Taste_Wartet();
