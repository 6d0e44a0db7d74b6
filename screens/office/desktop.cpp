#include "screens/office/desktop.h"

#include <cstdio>
#include <cstring>

#include "system/bytes.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/start.h"

uint8_t Liga_Auswahl[LIGA_AUSWAHL_BYTES];
uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];
uint8_t Desktop_Design[DESKTOP_DESIGN_SLOTS][DESKTOP_DESIGN_BYTES];

namespace {

struct Widget_Vorgabe {
    int32_t x, y, br, ho;
    uint8_t sichtbar;
    int8_t ebene;
    uint8_t rahmen;  // 1 for the framed widgets
};

// Widgets 0..13 and the ticker switch (14); records 15..19 stay empty.
constexpr Widget_Vorgabe STANDARD[] = {
    {440, 40, 100, 100, 1, 0, 1},   // manager's face
    {446, 140, -1, -1, 1, 1, 0},    // manager's name
    {216, 278, 72, 72, 1, 2, 1},    // opponent's crest
    {296, 294, -1, -1, 1, 3, 0},    // opponent's name
    {140, 42, 108, 76, 1, 4, 0},    // date sheet
    {296, 320, -1, -1, 1, 5, 0},    // opponent's information line
    {408, 156, -1, -1, 1, 6, 0},    // own club's information line
    {220, 172, 356, 50, 1, 7, 1},   // next match
    {150, 368, 356, 118, 1, 8, 1},  // last results
    {64, 246, 152, 124, 1, 9, 1},   // opponent's season curve
    {276, 40, 152, 124, 1, 10, 1},  // own season curve
    {68, 120, 164, 126, 1, 11, 1},  // account box
    {218, 226, 356, 50, 1, 12, 1},  // previous meetings
    {218, 226, DESKTOP_IMAGE_BR, DESKTOP_IMAGE_HO, 1, 12, 1},  // club-image gauge
    {218, 226, 356, 50, 1, 12, 1},  // ticker switch
};

}  // namespace

void Desktop_Standard(uint8_t ziel[DESKTOP_WIDGET_BYTES])
{
    Byte_Schreiber s;
    for (const Widget_Vorgabe& w : STANDARD) {
        s.i32(w.x);
        s.i32(w.y);
        s.i32(w.br);
        s.i32(w.ho);
        s.u8(w.sichtbar);
        s.u8(static_cast<uint8_t>(w.ebene));
        s.u8(0);
        s.u8(w.rahmen);
    }
    s.zeros(DESKTOP_WIDGET_BYTES - s.size());
    std::memcpy(ziel, s.data().data(), DESKTOP_WIDGET_BYTES);
}

void Load_Design(const char* pfad)
{
    FILE* f = pfad ? fi_fopen(pfad, "rb") : nullptr;
    if (f) {
        fi_fread(Desktop_Widget, 1, DESKTOP_WIDGET_BYTES, f);
        fi_fclose(f);
        Debug_Zeile("design geladen", 1, Farb_Tabelle[FARBE_STANDARD]);
    } else {
        Debug_Zeile(pfad ? pfad : "", 1, Farb_Tabelle[FARBE_STANDARD]);
    }
    uint8_t* satz = Desktop_Widget + DESKTOP_IMAGE_WIDGET * DESKTOP_WIDGET_SATZ;
    Schreibe_U32(satz + 8, DESKTOP_IMAGE_BR);
    Schreibe_U32(satz + 12, DESKTOP_IMAGE_HO);
}
