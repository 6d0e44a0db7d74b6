/*
 * Brings up the screen mode and fills what drawing relies on: font slots, pointer slots and
 * entries of Farb_Tabelle. The screen has to be open before fonts or pointers load, because both
 * loaders take their depth from Screen_Bild. A mode change therefore frees both sets, reopens the
 * screen and loads them again. Colours are read as raw 16-bit pixels out of small pictures, with
 * the interface entries filled before the team sets.
 */
#include "app/grafik_start.h"

#include <cstdio>
#include <string>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/dos/textscreen.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/ende.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/start.h"

namespace {

// The literal is split after \x94 because a hex escape takes in every hex digit that follows, and
// the "ff" would join it.
void Nicht_Geoeffnet(const std::string& pfad) { Text_Printf("Konnte %s nicht \x94" "ffnen\n", pfad.c_str()); }

// A file that is there but cannot be read is damaged: "could not open" would
// send the player looking for a file that is in its place.
void Datei_Fehlerhaft(const std::string& pfad) { Text_Printf("DATENFILE FEHLERHAFT: %s\n", pfad.c_str()); }

}  // namespace

void Load_Fonts()
{
    if (!Init_Text_Scratch()) Programm_Ende("Font Fehler", 1);
    struct {
        const char* datei;
        Font** slot;
    } const FONTS[] = {{"helv09.fnt", &Helv09}, {"helv08.fnt", &Helv08}, {"helv11.fnt", &Helv11}, {"helv13.fnt", &Helv13}};
    for (const auto& f : FONTS) {
        std::string pfad = Make_Path(f.datei, DIR_FONT);
        *f.slot = Load_Font(pfad.c_str(), 0, Screen_Bild.Map->Tiefe);
        if (!*f.slot) Nicht_Geoeffnet(pfad);
    }
}

// Run this before a second Load_Fonts, which overwrites the four slots without looking at what
// they held.
void Free_Fonts()
{
    struct {
        const char* label;
        Font** slot;
    } const FONTS[] = {{"Helv09", &Helv09}, {"Helv11", &Helv11}, {"Helv13", &Helv13}, {"Helv08", &Helv08}};
    for (const auto& f : FONTS) {
        Protokoll(f.label);
        *f.slot = Free_Font(*f.slot);
    }
    Free_Text_Scratch();
}

void Load_Pointer_Set()
{
    // Built anew on each call, so the busy pointer's file follows LOWMEM as it stands at that
    // moment.
    struct {
        const char* label;
        const char* datei;
        Pointer** slot;
    } const POINTER[] = {
        {"StdPointer", "std.ptr", &StdPointer},
        {"UhrPointer", Start_Flags.LOWMEM ? "low.ptr" : "uhr.ptr", &UhrPointer},
        {"KrzPointer", "krz.ptr", &KrzPointer},
    };
    for (const auto& p : POINTER) {
        Protokoll(p.label);
        std::string pfad = Make_Path(p.datei, DIR_PTR);
        // Reset for each pointer, so one damaged file does not change the message for the next.
        bool kaputt = false;
        *p.slot = Load_Pointer_File(pfad.c_str(), Screen_Bild.Map->Tiefe, &kaputt);
        if (*p.slot) continue;
        if (kaputt)
            Datei_Fehlerhaft(pfad);
        else
            Nicht_Geoeffnet(pfad);
    }
}

void Free_Pointer_Set()
{
    StdPointer = Free_Pointer(StdPointer);
    UhrPointer = Free_Pointer(UhrPointer);
    KrzPointer = Free_Pointer(KrzPointer);
}

namespace {

// Reads a pixel low byte first: bytes 0x73, 0x06 give 0x0673. Nothing is checked here, so callers
// must first make sure of a 16-bit picture that contains x and y.
uint16_t Pixel16(const Bild* b, int x, int y)
{
    const uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Fills one team colour set from its picture: colour i is the pixel at x 31,
// row i. A picture that is missing or smaller leaves the set as it is.
void Trikot_Satz(const char* datei, int erster, const char* spur)
{
    Bild* b = Load_All(Make_Path(datei, DIR_GRAFIK), nullptr, 16, 1);
    // The width must be exactly 32, which makes x 31 the last column; extra rows below the
    // sixteenth are ignored.
    if (b && b->Map->Tiefe == 16 && b->Map->Br == 32 && b->Map->Ho >= 16) {
        for (int i = 0; i < 16; i++) {
            Farb_Tabelle[erster + i] = Pixel16(b, 31, i);
            char zeile[24];
            std::snprintf(zeile, sizeof zeile, "%s %d", spur, int(Farb_Tabelle[erster + i]));
            Debug_Zeile(zeile, 1, Farb_Tabelle[FARBE_TRACE_ROT]);
        }
    }
    Free_Bild(b);
}

}  // namespace

void Load_Farben()
{
    // The interface colours come from the row of "colozel.all"; these
    // defaults stand when it cannot be read. 34 and 40 are fixed.
    struct Eintrag {
        int nummer, x;
        int32_t vorgabe;  // -1: none, the entry keeps its value
    } const EINTRAEGE[] = {
        {32, 9, 0x0673},  {33, 1, -1},      {35, 9, -1},      {36, 13, 0xDAF0}, {37, 2, -1},
        {38, 11, 0xFCB9}, {39, 12, 0xD000}, {41, 8, 0xFEFF},  {42, 10, 0xAEFF}, {43, 14, 0xFEE0},
    };
    Bild* zeile = Load_All_Cut(Make_Path("colozel.all", DIR_GRAFIK), nullptr, 16, 0, 0, 32, 1);
    bool gelesen = zeile && zeile->Map->Tiefe == 16 && zeile->Map->Br >= 32 && zeile->Map->Ho >= 1;
    // With the row unread, entry 32 becomes 0x0673 while entry 33, whose default is -1, keeps its
    // old value.
    for (const Eintrag& e : EINTRAEGE) {
        if (gelesen)
            Farb_Tabelle[e.nummer] = Pixel16(zeile, e.x, 0);
        else if (e.vorgabe >= 0)
            Farb_Tabelle[e.nummer] = e.vorgabe;
    }
    Farb_Tabelle[34] = 0x5F5F;
    Farb_Tabelle[40] = 0xD666;
    Free_Bild(zeile);
    Load_Trikotfarben();
}

void Load_Trikotfarben()
{
    Trikot_Satz("tricol1a.all", FARBE_TEAM_A, "T1");
    Trikot_Satz("tricol1b.all", FARBE_TEAM_B, "T2");
}

void Grafik_Starten()
{
    if (!Init_Grafik()) Programm_Ende("Keine VESA Modes...\n", 1);
    int32_t modus = 0;
    if (Start_Flags.testel) {
        modus = 0x114;
        if (!Screen_Open(modus)) Programm_Ende("16Bit Mode: Screen_Open() Fehler\n", 1);
    } else if (Start_Flags.C1) {
        modus = 0x111;
        if (!Screen_Open(modus)) Programm_Ende("16Bit Mode: Screen_Open() Fehler\n", 1);
    } else if (Start_Flags.C2) {
        modus = 0x110;
        if (!Screen_Open(modus)) Programm_Ende("15Bit Mode: Screen_Open() Fehler\n", 1);
    } else {
        // Zero marks that no mode has opened; it survives the loop only if all three attempts
        // fail, 0x101 being the last.
        modus = 0;
        for (int32_t m : {0x111, 0x110, 0x101}) {
            if (Screen_Open(uint32_t(m))) {
                modus = m;
                break;
            }
        }
        if (!modus) Programm_Ende("Screen_Open() Fehler\n", 1);
    }
    Start_Flags.Screen_Modus = modus;
}

int Change_Screen_Mode(int modus)
{
    // Taken before the screen changes, and set again only after the new limits are in place.
    int x = Get_Maus_X(), y = Get_Maus_Y();
    Hide_Pointer();
    // pointers and fonts live in the screen's depth: made again for the new mode
    Free_Pointer_Set();
    Free_Fonts();
    Wait_Retrace(1);
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0);
    Wait_Retrace(1);
    int ok = Screen_Open(uint32_t(modus)) ? 1 : 0;
    // A failed open leaves the recorded mode alone, yet fonts and pointers are still reloaded
    // below, since both sets were already freed.
    if (ok) Start_Flags.Screen_Modus = modus;
    Load_Fonts();
    Load_Pointer_Set();
    Set_Pointer(StdPointer);
    Set_Maus_Limits(0, 0, Screen_Breite, Screen_Hoehe);
    Set_Maus_Pos(x, y);
    Show_Pointer();
    return ok;
}

