#pragma once
// The season-end presentations: a competition's winner or participants, and
// the relegated and promoted clubs of each boundary of the league pyramid.
// One club a screen: its large crest in a darkened panel at (100, 60) with a
// heading above and its name below, each line with a shadow.

#include <cstdint>

#include "system/schirm_bilder.h"

struct Bild;

// `Praesentation_Pause`: how long each screen stays, in ticks of 20 ms. 50
// when a presentation starts; holding the right button alone while a screen
// ends lowers it to 10 until the next background.
extern int16_t Praesentation_Pause;
constexpr int PRAESENTATION_PAUSE = 50, PRAESENTATION_PAUSE_KURZ = 10;
constexpr int PRAESENTATION_X = 100, PRAESENTATION_Y = 60, PRAESENTATION_BR = 440, PRAESENTATION_HO = 340;

// The background's file name of index 0..9: 0 the office, 1..9 the
// competitions' "teiln_%d.all"; null for other indexes.
const char* Praesentation_Hintergrund_Name(int index, char* puffer, int groesse);
// Pause back to 50; the background of the index into Global_Rasen_Bild and
// onto the screen.
void Set_Praesentation_Hintergrund(int index);
// One club of a winner or participant presentation: "heading caption" above
// its crest, its name below. Returns the mouse buttons at the screen's end.
int Show_Sieger(const char* ueberschrift, const char* zusatz, int verein);
// One pair of a boundary: the relegated club plainly, then the promoted one
// with a cross-fade, each under its word and with the league's name. Returns
// the mouse buttons at the end.
int Show_Auf_Absteiger(const char* liga, int absteiger, int aufsteiger);

// While it lives, the pointer stays off the screens of a series (the busy
// pointer of a match day would sit on the crests); one already hidden stays
// so afterwards.
struct Praesentation_Ohne_Zeiger {
    Praesentation_Ohne_Zeiger();
    ~Praesentation_Ohne_Zeiger();
    Praesentation_Ohne_Zeiger(const Praesentation_Ohne_Zeiger&) = delete;
    Praesentation_Ohne_Zeiger& operator=(const Praesentation_Ohne_Zeiger&) = delete;
    bool versteckt = false;
};

// A presentation stands on its own picture in the screen, the background and
// the work picture alike; what the day opens after it (the round's other
// matches, the contracts talk of the next morning) draws from those pictures
// and restores the screen it found. While it lives, the three and the
// background's name are kept and given back as they were found; a picture
// freed or replaced meanwhile takes nothing. Made with the pointer hidden,
// or the screen given back would carry the pointer where it stood.
class Grund_Merker {
public:
    Grund_Merker();
    ~Grund_Merker();
    Grund_Merker(const Grund_Merker&) = delete;
    Grund_Merker& operator=(const Grund_Merker&) = delete;

private:
    char name_[sizeof Hintergrund_Name];
    bool zurueck_;  // the screen and the work picture too (see Schirm_Seite_Auf)
    Bild* schirm_ = nullptr;
    Bild* rasen_ = nullptr;
    Bild* arbeit_ = nullptr;
};
