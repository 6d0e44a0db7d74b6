/*
 * Modal dialogs for editing the data copy in Editor_Pools, drawn straight onto the 640x480 screen.
 * A dialog saves the screen area it covers, paints its own picture, waits until the opening press
 * is released, polls the mouse, then puts the area back and waits for the last release, so that
 * one press does not act twice. Nationality, strength and kit colour follow the pointer and close
 * on a press, through a shared loop that hands back the press number. Stadium and home region stay
 * open over several clicks in loops of their own and write into the pools by club number. The name
 * search pages through squad places whose player name begins with a typed text, and the photo
 * import builds the numbered target path and passes the file on.
 */
#include "setup/editor_dialoge.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "setup/bild_import.h"
#include "setup/editor_daten.h"
#include "setup/textfeld.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "gfx/bild.h"
#include "ui/textbox.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/texteingabe.h"
#include "world/weltdaten.h"

namespace {

constexpr uint16_t WEISS = 0xFFFF, SCHWARZ = 0x0000, DUNKELBLAU = 0x100F;
constexpr uint16_t TEXT_HELL = 0xEF7D, TEXT_DUNKEL = 0x2104;

// The loops of the dialogs end when no one is left at the mouse.
bool Aufhoeren() { return Auto_Klick || Host_Quit_Requested(); }

// What a dialog covers, kept to put back.
struct Abdeckung {
    // Stays null when there was no memory for the copy; the dialog still runs, but Zurueck then
    // has nothing to put back.
    Bild* bild = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
};

// The area is cut to the 640x480 screen, so callers may ask for more than fits: x = 500 with w =
// 300 keeps a width of 140. Zurueck uses the cut values, not the ones asked for.
Abdeckung Sichern(int x, int y, int w, int h)
{
    Abdeckung a;
    a.x = std::clamp(x, 0, 639);
    a.y = std::clamp(y, 0, 479);
    a.w = std::min(w, 640 - a.x);
    a.h = std::min(h, 480 - a.y);
    a.bild = Alloc_Bild(a.w, a.h, Ui_Farbtiefe());
    if (a.bild) {
        // The pointer is drawn on the screen itself, so it is hidden during the copy; otherwise
        // its image would be kept and put back later as a stain.
        Hide_Pointer();
        Blit_Bild(&Screen_Bild, a.x, a.y, a.w, a.h, a.bild, 0, 0);
        Show_Pointer();
    }
    return a;
}

// Ends the life of the copy as well as showing it, so it belongs at the end of every path on which
// Sichern was called, the early returns included.
void Zurueck(Abdeckung& a)
{
    if (a.bild) {
        Hide_Pointer();
        Blit_Bild(a.bild, 0, 0, a.w, a.h, &Screen_Bild, a.x, a.y);
        Show_Pointer();
    }
    a.bild = Free_Bild(a.bild);
}

void Zeigen(Bild* b, int sx, int sy, int w, int h, int x, int y)
{
    if (!b) return;
    Hide_Pointer();
    Blit_Bild(b, sx, sy, w, h, &Screen_Bild, x, y);
    Show_Pointer();
}

// A font that was not loaded leaves the picture's current font in place.
void Schrift(Bild* b, Font* f = Helv09)
{
    if (b && f) Set_Font(b, f, 0, 1);
}

// Takes a width and height and turns them into the inclusive corners Draw_Frame is given: x = 9
// with w = 17 ends at column 25.
void Rahmen(Bild* b, int x, int y, int w, int h, uint16_t farbe)
{
    Draw_Frame(b, x, y, x + w - 1, y + h - 1, farbe);
}

// The click point of the pointer (after a poll).
int Zeiger_X() { return Maus_Zustand.Hot_X; }
int Zeiger_Y() { return Maus_Zustand.Hot_Y; }

// The first button pressed after the release, with the pointer's places
// reported to `bewegt` once it has moved from where the dialog found it (a
// dialog opens under the pointer, which chooses nothing by resting there),
// and the press's own place; returns the button (0 when the loop gave up)
// and gives the press's number for the wait for its release.
template <typename Fn>
int Klick_Schleife(uint32_t& druck, Fn bewegt)
{
    Maus_Klicks klicks;
    klicks.Start();
    const int start_x = Zeiger_X(), start_y = Zeiger_Y();
    bool bewegt_seit_start = false;
    for (;;) {
        Maus_Klick k;
        // The mask lets only buttons 1 and 2 count; both choose and close in the dialogs that use
        // this loop.
        const bool klick = klicks.Naechster(&k) && (k.Taste & 3);
        // the click chooses where it was made: the hand may have gone on since
        const int x = klick ? k.X : Zeiger_X(), y = klick ? k.Y : Zeiger_Y();
        // Once set it stays set, so going back to the starting point counts as pointing there.
        bewegt_seit_start = bewegt_seit_start || x != start_x || y != start_y;
        // resting where the dialog opened chooses nothing, a press there does
        if (bewegt_seit_start || klick) bewegt(x, y);
        // Taken on each pass, before both returns, so the caller has a valid number for its
        // release wait even when the loop gives up. The press is tested first, so one already made
        // still counts when the program is ending.
        druck = klicks.Genommen();
        if (klick) return k.Taste;
        if (Aufhoeren()) return 0;
    }
}

// ---- Home-region window ---------------------------------------------------------------

constexpr int HEIMAT_X = 136, HEIMAT_Y = 76, HEIMAT_BR = 368, HEIMAT_HO = 328;
// Map and name field are in screen coordinates, unlike the button below. The map fills the right
// part of the window: 196 + 308 and 136 + 368 both end at 504.
constexpr int KARTE_X = 196, KARTE_Y = 76, KARTE_BR = 308, KARTE_HO = 328;
constexpr int NAME_X = 150, NAME_Y = 162, NAME_BR = 120, NAME_HO = 30;
constexpr int OK_X = 14, OK_Y = 250;  // the button in the window

// Coordinates count from the mask's top left corner. A missing mask, a point outside it or a
// picture of less than 15 bits gives false; in a palette picture a pixel would be an index and
// could not be compared with 0xFFFF.
bool Maske_Weiss(const Bild* maske, int fx, int fy)
{
    if (!maske || !maske->Map || !maske->Map->Pixel || maske->Map->Tiefe < 15) return false;
    if (fx < 0 || fy < 0 || fx >= maske->Map->Br || fy >= maske->Map->Ho) return false;
    return Read_Pixel(maske, fx, fy) == 0xFFFF;
}

}  // namespace

// ---- Nationality ------------------------------------------------------------------

int Edit_Editor_Nation(int x, int y, int start)
{
    // The clamped value is also the result when there is no screen or no memory, so the caller
    // gets a number in range in those cases too.
    int wahl = std::clamp(start, 0, EDITOR_NATIONEN - 1);
    if (!Screen_Da()) return wahl;
    constexpr int BR = 210, HO = 173;
    Abdeckung a = Sichern(x, y, 300, 200);
    Bild* box = Alloc_Bild(BR, HO, Ui_Farbtiefe());
    if (!box) {
        Zurueck(a);
        return wahl;
    }
    Fill_Rect(box, 0, 0, BR, HO, WEISS);
    Fill_Rect(box, 0, 0, BR, 72, DUNKELBLAU);
    Fill_Rect(box, 5, 140, 200, 30, Farbe_565(42));
    Rahmen(box, 0, 0, BR, HO, Farbe_565(42));
    // Eight flags to a row, 25 pixels apart across and 16 down: flag 13 stands in column 5, row 1,
    // at 135, 26. The hit test below uses the same grid and has to change with it.
    for (int f = 0; f < 64; f++)
        if (Fahnen_Mini) Draw_Fahne_Mini(box, f, 10 + 25 * (f % 8), 10 + 16 * (f / 8));
    Schrift(box);
    int gezeigt = -1;
    // the name stands in the middle of its strip: centred on the strip's top
    // row its upper half lay above the strip, where the next name's strip
    // did not clear it, and the names passed piled up there
    constexpr int NAME_Y = 150, NAME_HO = 14;
    auto name_zeigen = [&] {
        // The strip is wiped before each name, or a shorter name would leave the ends of a longer
        // one standing.
        Fill_Rect(box, 5, NAME_Y, 200, NAME_HO, Farbe_565(42));
        // centred on the strip by the mark-up's centre tab (its positions
        // count from the box's left edge): the plain centring skips every
        // code above 127 and wrote "Rumnien", "Trkei"
        if (Editor_Daten_Da()) {
            // The tag takes 7 characters and a name at most 19, which with the closing NUL makes
            // 27 of the 28 bytes.
            char zeile[EDITOR_NAME + 8];
            std::snprintf(zeile, sizeof zeile, "@TZ%04d%s", 5 + 100, Editor_Pools.Vereinsname[NATIONALTEAM_HEIM + wahl]);
            Draw_Text_Tags(box, zeile, 5, NAME_Y + (NAME_HO - Font_Hoehe(Helv09)) / 2, TEXT_DUNKEL, nullptr);
        }
        Zeigen(box, 0, 0, BR, HO, x, y);
        // Remembers what is on the screen, so that moving within one flag does not redraw the box.
        gezeigt = wahl;
    };
    name_zeigen();
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    uint32_t druck = 0;
    Klick_Schleife(druck, [&](int px, int py) {
        // Taking 10 off the pointer lines it up with the grid's origin in the box. A point 40
        // right and 30 below the box corner gives 30 and 20, so column 1, row 1 and nation 9. The
        // comparisons are strict, so a point exactly on a grid line belongs to no cell.
        const int qx = px - 10, qy = py - 10;
        int r = -1, c = -1;
        for (int i = 0; i < 8; i++) {
            if (y + 16 * i < qy && qy < y + 16 * i + 16) r = i;
            if (x + 25 * i < qx && qx < x + 25 * i + 25) c = i;
        }
        // Outside the grid the last choice stands. A press there therefore returns the flag last
        // passed over, not the one the dialog started with.
        if (r >= 0 && c >= 0 && 8 * r + c < EDITOR_NATIONEN) wahl = 8 * r + c;
        if (wahl != gezeigt) name_zeigen();
    });
    Free_Bild(box);
    Zurueck(a);
    Maus_Loslassen_Warten(druck);
    // There is no cancel: the last choice is returned whichever button was pressed, and also when
    // the loop gave up.
    return wahl;
}

// ---- Strength ------------------------------------------------------------------------

uint8_t Staerke_Byte(uint8_t alt, const Staerke_Wahl& wahl)
{
    uint8_t b = alt;
    // A general strength of 1-7 replaces the whole byte, dropping the old line and technique bits.
    // It must come before the steps below, which set the chosen bits again; after them it would
    // wipe them out. Other values keep the old byte.
    if (wahl.allgemein >= 1 && wahl.allgemein <= 7) b = static_cast<uint8_t>(wahl.allgemein << STAERKE_KLASSE_SHIFT);
    // 1 sets the bit and 0 clears it; another value leaves the bit as the step above left it.
    for (int l = 0; l < 3; l++) {
        const uint8_t bit = STAERKE_LINIE_BIT[l];
        if (wahl.linie[l] == 1) b = static_cast<uint8_t>(b | bit);
        else if (wahl.linie[l] == 0) b = static_cast<uint8_t>(b & ~bit);
    }
    if (wahl.technik == 1) b = static_cast<uint8_t>(b | STAERKE_TECHNIK_BIT);
    else if (wahl.technik == 0) b = static_cast<uint8_t>(b & ~STAERKE_TECHNIK_BIT);
    return b;
}

int Edit_Editor_Staerke(int x, int y, uint8_t* byte)
{
    // A result of 0 means that the byte was not touched; otherwise the result is the button that
    // closed the dialog.
    if (!byte || !Screen_Da()) return 0;
    constexpr int BR = 212, HO = 72;
    struct Kasten {
        int x, y, w, h;
    };
    // general strength 1-7, then "0" and "1" of the three lines, then
    // "Kondition" and "Technik"
    Kasten kaesten[15];
    // The index of a box carries its meaning, for the highlighting and the hit test alike: 0-6
    // general strength, 7-12 pairs for the lines, 13 and 14 the last pair. Moving an entry means
    // changing both places.
    for (int i = 0; i < 7; i++) kaesten[i] = {114 + 11 * i, 3, 7, 9};
    for (int l = 0; l < 3; l++) {
        kaesten[7 + 2 * l] = {136, 14 + 11 * l, 7, 11};
        kaesten[8 + 2 * l] = {147, 14 + 11 * l, 7, 11};
    }
    kaesten[13] = {36, 47, 50, 11};
    kaesten[14] = {112, 47, 50, 11};
    Abdeckung a = Sichern(x, y, 300, 200);
    // The first picture is the finished background with its labels; the second is rebuilt from it
    // at each change, which also removes the old highlights.
    Bild* grund = Alloc_Bild(BR, HO, Ui_Farbtiefe());
    Bild* tafel = Alloc_Bild(BR, HO, Ui_Farbtiefe());
    if (!grund || !tafel) {
        Free_Bild(grund);
        Free_Bild(tafel);
        Zurueck(a);
        return 0;
    }
    Blit_Bild(&Screen_Bild, x, y, BR, HO, grund, 0, 0);
    Bereich_Toenen(grund, 0, 0, BR, HO, Farbe_565(41), 94);
    Rahmen(grund, 0, 0, BR, HO, Farbe_565(42));
    Schrift(grund);
    static const char* const ZEILEN[4] = {"Allgemeine St\x84rke:", "Tor und Abwehr:", "Mittelfeld:", "Sturm:"};
    for (int z = 0; z < 4; z++) Draw_Text_Right(grund, ZEILEN[z], 100, 2 + 11 * z, TEXT_DUNKEL);
    Staerke_Wahl wahl;
    auto zeichnen = [&] {
        Blit_Bild(grund, 0, 0, BR, HO, tafel, 0, 0);
        Schrift(tafel);
        const bool an[15] = {
            wahl.allgemein == 1, wahl.allgemein == 2, wahl.allgemein == 3, wahl.allgemein == 4,
            wahl.allgemein == 5, wahl.allgemein == 6, wahl.allgemein == 7, wahl.linie[0] == 0,
            wahl.linie[0] == 1, wahl.linie[1] == 0, wahl.linie[1] == 1, wahl.linie[2] == 0,
            wahl.linie[2] == 1, wahl.technik == 0, wahl.technik == 1,
        };
        for (int k = 0; k < 15; k++) {
            const Kasten& q = kaesten[k];
            if (an[k]) Fill_Rect(tafel, q.x - 1, q.y, q.w + 2, q.h, Farbe_565(42));
            char t[4];
            const char* text = t;
            if (k < 7) std::snprintf(t, sizeof t, "%d", k + 1);
            else if (k < 13) std::snprintf(t, sizeof t, "%d", (k - 7) % 2);
            else text = k == 13 ? "Kondition" : "Technik";
            Draw_Text(tafel, text, q.x, q.y - (k < 7 ? 1 : 0), an[k] ? TEXT_HELL : TEXT_DUNKEL);
        }
        Zeigen(tafel, 0, 0, BR, HO, x, y);
    };
    zeichnen();
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    uint32_t druck = 0;
    // Passing over a box already selects it. The groups are independent, so choices gathered on
    // the way add up, and the press closes the dialog wherever it falls.
    const int knopf = Klick_Schleife(druck, [&](int px, int py) {
        for (int k = 0; k < 15; k++) {
            const Kasten& q = kaesten[k];
            if (!Punkt_In_Rect(px, py, x + q.x, y + q.y, q.w - 1, q.h - 1)) continue;
            // The index is turned back into a choice: box 10 gives line (10 - 7) / 2 = 1 and value
            // (10 - 7) % 2 = 1, so midfield is switched on.
            Staerke_Wahl neu = wahl;
            if (k < 7) neu.allgemein = k + 1;
            else if (k < 13) neu.linie[(k - 7) / 2] = (k - 7) % 2;
            else neu.technik = k - 13;
            if (std::memcmp(&neu, &wahl, sizeof neu) != 0) {
                wahl = neu;
                zeichnen();
            }
        }
    });
    // The byte is written once, at the end; when the loop gives up without a press it keeps its
    // old value.
    if (knopf) *byte = Staerke_Byte(*byte, wahl);
    Free_Bild(grund);
    Free_Bild(tafel);
    Zurueck(a);
    Maus_Loslassen_Warten(druck);
    return knopf;
}

// ---- Kit colour ----------------------------------------------------------------------

int Edit_Vereinsfarbe(int x, int y, uint8_t* byte, int nibble)
{
    if (!byte || !Screen_Da()) return 0;
    Abdeckung a = Sichern(x, y, 300, 200);
    Bild* box = Alloc_Bild(100, 100, Ui_Farbtiefe());
    if (!box) {
        Zurueck(a);
        return 0;
    }
    Fill_Rect(box, 0, 0, 100, 100, WEISS);
    Rahmen(box, 0, 0, 100, 100, Farbe_565(42));
    // Sixteen fields in a 4 x 4 grid with a pitch of 20; the index f is the value later stored in
    // the half byte.
    for (int f = 0; f < 16; f++) {
        Fill_Rect(box, 10 + 20 * (f % 4), 10 + 20 * (f / 4), 15, 15, Farbe_565(FARBE_TEAM_A + f));
        Rahmen(box, 9 + 20 * (f % 4), 9 + 20 * (f / 4), 17, 17, SCHWARZ);
    }
    Zeigen(box, 0, 0, 100, 100, x, y);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    int r = 0, c = 0;
    uint32_t druck = 0;
    // Row and column are followed separately and keep their last value outside the grid. The gap
    // beside a field counts as part of it: a point 55 right and 35 below the box corner gives
    // column 2, row 1, hence colour 6.
    const int knopf = Klick_Schleife(druck, [&](int px, int py) {
        for (int i = 0; i < 4; i++) {
            if (y + 10 + 20 * i < py && py < y + 30 + 20 * i) r = i;
            if (x + 10 + 20 * i < px && px < x + 30 + 20 * i) c = i;
        }
    });
    if (knopf) {
        // The byte holds two colours and the other one must survive. Colour 6 put into 0x3A gives
        // 0x6A when nibble is set and 0x36 when it is 0.
        const uint8_t f = static_cast<uint8_t>(4 * r + c);
        *byte = nibble ? static_cast<uint8_t>((*byte & 0x0F) | (f << 4)) : static_cast<uint8_t>((*byte & 0xF0) | f);
    }
    Free_Bild(box);
    Zurueck(a);
    Maus_Loslassen_Warten(druck);
    return knopf;
}

// ---- Stadium ---------------------------------------------------------------------------

uint32_t Kapazitaet_Lesen(const char* text, uint32_t alt)
{
    // Blanks around the number are allowed. No text at all returns the old value, while an empty
    // or otherwise unreadable one returns 0: " 5000 " gives 5000, "12a" gives 0.
    if (!text) return alt;
    while (*text == ' ') text++;
    // The first character must be a digit, which also keeps out a minus sign; strtoul would accept
    // it and wrap the value round to a huge number.
    if (*text < '0' || *text > '9') return 0;
    char* ende = nullptr;
    // A number too long for the type comes back as the largest unsigned long and so falls under
    // the limit check below, which keeps the old capacity.
    const unsigned long wert = std::strtoul(text, &ende, 10);
    while (ende && *ende == ' ') ende++;
    if (!ende || *ende) return 0;
    // the editor reads 76,000 and more back as no stadium at all: such a
    // number is refused rather than stored and lost
    if (wert > 75999) return alt;
    return static_cast<uint32_t>(wert);
}

// Edits the name in place, so the buffer needs room for EDITOR_STADIONNAME bytes. Capacity and
// name change as soon as their field is left; the right button closes the dialog but takes nothing
// back.
void Edit_Vereinsstadion(char* name, int verein)
{
    if (!name || !Editor_Daten_Da() || verein < 0 || verein >= STADION_VEREINE || !Screen_Da()) return;
    constexpr int TX = 172, TY = 76, TBR = 295, THO = 328;
    constexpr int BILD_X = 324, BILD_Y = 90, BILD_BR = 128, BILD_HO = 72, BILD_SCHRITT = 76;
    const int tiefe = Ui_Farbtiefe();
    const char* datei = Make_Path("stadionw.all", DIR_GRAFIK);
    char pfad[PFAD_LAENGE];
    std::snprintf(pfad, sizeof pfad, "%s", datei);
    Bild* tafel = Load_All_Cut(pfad, nullptr, tiefe, 0, 0, TBR, THO);
    Bild* bilder[4] = {};
    // The four looks lie below one another in the same picture file, 73 rows apart though 72 high:
    // look 2 starts at row 146.
    for (int i = 0; i < 4; i++) bilder[i] = Load_All_Cut(pfad, nullptr, tiefe, 425, 73 * i, BILD_BR, BILD_HO);
    Bild* bild = Alloc_Bild(TBR, THO, tiefe);
    auto freigeben = [&] {
        Free_Bild(tafel);
        for (Bild* b : bilder) Free_Bild(b);
        Free_Bild(bild);
    };
    // One missing picture is enough to give up. This happens before the screen or the pools are
    // touched, so only the pictures need freeing.
    if (!tafel || !bild || std::find(std::begin(bilder), std::end(bilder), nullptr) != std::end(bilder)) {
        freigeben();
        return;
    }
    Editor_Pools_Satz& e = Editor_Pools;
    // The type is used as an index into the four pictures, so a value above 3 has to go before the
    // first drawing.
    if (e.Stadion_Typ[verein] > 3) e.Stadion_Typ[verein] = 0;
    if (e.Stadion_Kapazitaet[verein] >= 76000) e.Stadion_Kapazitaet[verein] = 0;
    // The first is the look chosen by a click and gets the frame; the second is the one under the
    // pointer and is merely shown in colour.
    int markiert = e.Stadion_Typ[verein], hell = markiert;
    Abdeckung a = Sichern(TX, TY, TBR, THO);
    auto zeichnen = [&] {
        Blit_Bild(tafel, 0, 0, TBR, THO, bild, 0, 0);
        Schrift(bild, Helv11 ? Helv11 : Helv09);
        // Positions are written as screen coordinates less the window's corner, here 14 and 13, so
        // they can be compared with the click rectangles below, which use the same screen numbers.
        Draw_Text(bild, "Vereinsstadion", 186 - TX, 89 - TY, TEXT_HELL);
        Schrift(bild);
        char zahl[16];
        std::snprintf(zahl, sizeof zahl, "%u", e.Stadion_Kapazitaet[verein]);
        Draw_Text(bild, zahl, 186 - TX, 115 - TY, TEXT_DUNKEL);
        Draw_Text(bild, name, 186 - TX, 168 - TY, TEXT_DUNKEL);
        for (int i = 0; i < 4; i++) {
            const int zx = BILD_X - TX, zy = BILD_Y + BILD_SCHRITT * i - TY;
            if (i == markiert || i == hell) Blit_Bild(bilder[i], 0, 0, BILD_BR, BILD_HO, bild, zx, zy);
            else Blit_Effect(bilder[i], 0, 0, BILD_BR, BILD_HO, bild, zx, zy, EFFEKT_GRAU, 0, 0, 0, 0);
            if (i == markiert) Rahmen(bild, zx - 2, zy - 2, BILD_BR + 4, BILD_HO + 4, Farbe_565(42));
        }
        Zeigen(bild, 0, 0, TBR, THO, TX, TY);
    };
    zeichnen();
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    auto bild_bei = [&](int px, int py) {
        for (int i = 0; i < 4; i++)
            if (Punkt_In_Rect(px, py, BILD_X, BILD_Y + BILD_SCHRITT * i, BILD_BR - 1, BILD_HO - 1)) return i;
        // The pictures are 76 rows apart but 72 high, so the gaps between them, like the rest of
        // the window, give -1.
        return -1;
    };
    Maus_Klicks klicks;
    klicks.Start();
    for (;;) {
        // a click counts where it was made: the hand may have gone on since
        Maus_Klick k;
        const int t = klicks.Naechster(&k) ? k.Taste : 0;
        if (t == 2 || Aufhoeren()) break;
        const int i = t == 1 ? bild_bei(k.X, k.Y) : bild_bei(Zeiger_X(), Zeiger_Y());
        if (t == 1) {
            if (i >= 0) {
                markiert = hell = i;
                zeichnen();
            } else if (Klick_In_Rect(k, 186, 115, 139, 14)) {
                // The press must be over before the text field opens, or the field could take it
                // for its own.
                Maus_Loslassen_Warten(k.Nummer);
                char text[TEXTFELD_INIT_MAX + 1];
                std::snprintf(text, sizeof text, "%u", e.Stadion_Kapazitaet[verein]);
                Edit_Textfeld(186, 115, text, TEXTFELD_INIT_MAX);
                // The present capacity goes in as the fallback, so an entry of 76,000 or more
                // leaves it unchanged.
                e.Stadion_Kapazitaet[verein] = Kapazitaet_Lesen(text, e.Stadion_Kapazitaet[verein]);
                zeichnen();
            } else if (Klick_In_Rect(k, 186, 168, 139, 14)) {
                Maus_Loslassen_Warten(k.Nummer);
                // The limit leaves one byte of the slot for the closing NUL.
                Edit_Textfeld(186, 168, name, EDITOR_STADIONNAME - 1);
                zeichnen();
            }
            Maus_Loslassen_Warten(k.Nummer);
        } else {
            // Off the pictures the highlight returns to the chosen look.
            const int neu = i >= 0 ? i : markiert;
            if (neu != hell) {
                hell = neu;
                zeichnen();
            }
        }
    }
    // the look is the one clicked, not the last one the pointer crossed
    e.Stadion_Typ[verein] = static_cast<uint8_t>(markiert);
    Zurueck(a);
    freigeben();
    Maus_Loslassen_Warten(klicks.Genommen());
}

// ---- Home region -------------------------------------------------------------------------

int Heimat_Punkt_Gueltig(int fx, int fy)
{
    // The point counts from the window's corner, not the screen's. The mask is loaded for this one
    // question and freed again; if it cannot be loaded, the point counts as not valid.
    Bild* maske = Load_All_Cut(Make_Path("regimask.all", DIR_GRAFIK), nullptr, 16, 0, 0, HEIMAT_BR, HEIMAT_HO);
    const int gut = Maske_Weiss(maske, fx, fy) ? 1 : 0;
    Free_Bild(maske);
    return gut;
}

void Edit_Heimatregion(char* kurzname, int verein)
{
    if (!kurzname || !Editor_Daten_Da() || verein < 0 || verein >= STADION_VEREINE || !Screen_Da()) return;
    const int tiefe = Ui_Farbtiefe();
    Bild* fenster = Load_All_Cut(Make_Path("heimatw.all", DIR_GRAFIK), nullptr, tiefe, 0, 0, HEIMAT_BR, HEIMAT_HO);
    // Loaded with 16 bits whatever the screen's depth, because the test for white compares with a
    // 16-bit value.
    Bild* maske = Load_All_Cut(Make_Path("regimask.all", DIR_GRAFIK), nullptr, 16, 0, 0, HEIMAT_BR, HEIMAT_HO);
    Bild* marke = Load_All_Cut(Make_Path("traini2.all", DIR_GRAFIK), nullptr, tiefe, 0, 66, 30, 34);
    Bild* knopf = Load_All_Cut(Make_Path("buttons.all", DIR_GRAFIK), nullptr, tiefe, 0, 416, 90, 64);
    Bild* bild = Alloc_Bild(HEIMAT_BR, HEIMAT_HO, tiefe);
    auto freigeben = [&] {
        for (Bild* b : {fenster, maske, marke, knopf, bild}) Free_Bild(b);
    };
    // The button picture may be missing: the window then opens without it, and its area still
    // reacts to clicks.
    if (!fenster || !maske || !marke || !bild) {
        freigeben();
        return;
    }
    Schrift(fenster, Helv11 ? Helv11 : Helv09);
    Draw_Text(fenster, "Heimatregion", 25, 14, TEXT_HELL);
    Draw_Text(fenster, "ausw\x84hlen", 30, 29, TEXT_HELL);
    if (knopf) Blit_Masked(knopf, 0, 0, 90, 64, fenster, OK_X, OK_Y, Read_Pixel(knopf, 0, 0));
    Editor_Pools_Satz& e = Editor_Pools;
    // The pools keep the place in screen coordinates. Drawing and the mask test subtract the
    // window's corner, so 336, 240 becomes 200, 164 in the window.
    int px = e.Heimat_X[verein], py = e.Heimat_Y[verein];
    // A place of 0 or off the screen is replaced by 100, each coordinate for itself. 100 lies left
    // of the window (100 - 136 = -36), so no marker is drawn until a place is clicked.
    if (px == 0 || px >= 640) px = 100;
    if (py == 0 || py >= 480) py = 100;
    const uint32_t marke_key = Read_Pixel(marke, 0, 0);
    auto zeichnen = [&] {
        Blit_Bild(fenster, 0, 0, HEIMAT_BR, HEIMAT_HO, bild, 0, 0);
        Schrift(bild);
        Fill_Rect(bild, NAME_X - HEIMAT_X + 2, NAME_Y - HEIMAT_Y + 4, NAME_BR - 4, 16, 0xFFFF);
        Draw_Text(bild, kurzname, NAME_X - HEIMAT_X + 4, NAME_Y + 4 - HEIMAT_Y, TEXT_DUNKEL);
        const int mx = px - HEIMAT_X, my = py - HEIMAT_Y;
        if (mx >= 0 && my >= 0 && mx < HEIMAT_BR && my < HEIMAT_HO) {
            // The marker is 30 x 34 pixels and its foot is the place: 15 to the left centres it,
            // 33 up puts its bottom row on the point.
            Blit_Masked(marke, 0, 0, 30, 34, bild, mx - 15, my - 33, marke_key);
            // The caption is held inside the window: at mx = 350 it would start at 362 and is
            // moved back to 308, and near the top edge it stays at row 2 or below.
            Draw_Text(bild, kurzname, std::min(mx + 12, HEIMAT_BR - 60), std::max(my - 30, 2), 0xFFE0);
        }
        Zeigen(bild, 0, 0, HEIMAT_BR, HEIMAT_HO, HEIMAT_X, HEIMAT_Y);
    };
    Abdeckung a = Sichern(HEIMAT_X, HEIMAT_Y, HEIMAT_BR, HEIMAT_HO);
    zeichnen();
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    Maus_Klicks klicks;
    klicks.Start();
    for (;;) {
        // a click counts where it was made: the hand may have gone on since
        Maus_Klick k;
        const int t = klicks.Naechster(&k) ? k.Taste : 0;
        if (t == 2 || Aufhoeren()) break;
        if (t != 1) continue;
        const int mx = k.X, my = k.Y;
        if (Klick_In_Rect(k, HEIMAT_X + OK_X, HEIMAT_Y + OK_Y, 89, 63)) break;
        if (Klick_In_Rect(k, NAME_X, NAME_Y, NAME_BR - 1, NAME_HO - 1)) {
            Maus_Loslassen_Warten(k.Nummer);
            Edit_Textfeld(NAME_X, NAME_Y + 4, kurzname, EDITOR_NAME - 1);
            zeichnen();
        } else if (Klick_In_Rect(k, KARTE_X, KARTE_Y, KARTE_BR - 1, KARTE_HO - 1) && mx != px && my != py &&
                   Maske_Weiss(maske, mx - HEIMAT_X, my - HEIMAT_Y)) {
            px = mx;
            py = my;
            zeichnen();
        }
        Maus_Loslassen_Warten(k.Nummer);
    }
    // Every way out of the loop comes here, so the right button also keeps the last place clicked.
    e.Heimat_X[verein] = static_cast<uint16_t>(px);
    e.Heimat_Y[verein] = static_cast<uint16_t>(py);
    Zurueck(a);
    freigeben();
    Maus_Loslassen_Warten(klicks.Genommen());
}

// ---- Name search -----------------------------------------------------------------------------

void Find_Spielername(char* text)
{
    // The text is both the preset and the result, and the buffer needs EDITOR_NAME bytes.
    if (!text || !Screen_Da()) return;
    constexpr int X = 220, Y = 203, BR = 201, HO = 74;
    Bild* box = Load_All_Cut(Make_Path("optio_1.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 115, 221, BR, HO);
    Abdeckung a = Sichern(X, Y, BR, HO);
    if (box) {
        Schrift(box);
        Draw_Text_Mittig(box, "Suche Spielername", BR / 2, 13, TEXT_DUNKEL);
        Blit_Masked(box, 0, 0, BR, HO, &Screen_Bild, X, Y, Read_Pixel(box, 0, 0));
    }
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // Without the work picture there is no input and the text stays as it came in. The picture is
    // shared, so its font state is saved before and restored after.
    if (Arbeits_Bild) {
        Save_Font_Zustand(Arbeits_Bild);
        Schrift(Arbeits_Bild);
        Handle_Texteingabe(text, EDITOR_NAME - 1, 245, Y + 40, 150, 14, TEXT_DUNKEL, Farbe_565(42));
        Restore_Font_Zustand(Arbeits_Bild);
    }
    Free_Bild(box);
    // the work picture under the box as the screen was before it
    if (a.bild && Arbeits_Bild) Blit_Bild(a.bild, 0, 0, a.w, a.h, Arbeits_Bild, a.x, a.y);
    Zurueck(a);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

// Returns squad places, not player numbers, in ascending order; a player entered at two places is
// found twice. The text must match the start of the name, capitals included.
std::vector<int> Spieler_Suchen(const char* text)
{
    std::vector<int> treffer;
    // An empty text would match every name, since strncmp over 0 characters reports equality; it
    // therefore finds nothing.
    if (!text || !text[0] || !Editor_Daten_Da()) return treffer;
    const size_t n = std::strlen(text);
    for (int platz = 0; platz < KADER_TABELLE_GROESSE; platz++) {
        const int spieler = Editor_Pools.Kader[platz] & KADER_SPIELER_MASKE;
        // A place may hold a number beyond the players; it is skipped, as it would read past the
        // end of the name array.
        if (spieler >= SPIELER_ANZAHL) continue;
        if (std::strncmp(Editor_Pools.Spielername[spieler], text, n) == 0) treffer.push_back(platz);
    }
    return treffer;
}

void Editor_Namenssuche()
{
    if (!Screen_Da() || !Editor_Daten_Da()) return;
    constexpr int X = 220, Y = 148, BR = 200, HO = 187;
    // Saved before the search box opens, because both boxes cover partly the same area and this
    // copy must show the screen without either.
    Abdeckung a = Sichern(X, Y, BR, HO);
    Bild* box = Load_All_Cut(Make_Path("optio_1.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 343, 0, BR, HO);
    Bild* bild = Alloc_Bild(BR, HO, Ui_Farbtiefe());
    char text[EDITOR_NAME] = "Suchtext";
    Find_Spielername(text);
    if (text[0] && bild) {
        const uint32_t key = box ? Read_Pixel(box, 0, 0) : 0;
        auto leeren = [&] {
            // The saved screen goes in first, so that it shows through where the box picture has
            // its key colour.
            if (a.bild) Blit_Bild(a.bild, 0, 0, a.w, a.h, bild, 0, 0);
            if (box) Blit_Masked(box, 0, 0, BR, HO, bild, 0, 0, key);
            else Fill_Rect(bild, 0, 0, BR, HO, WEISS);
            Schrift(bild);
        };
        auto zeigen_warten = [&] {
            Zeigen(bild, 0, 0, BR, HO, X, Y);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            // the next left press goes on, one press a page of names
            Maus_Klicks klicks;
            klicks.Start();
            // Only a left press turns the page; when the program is ending the wait stops as well,
            // so the remaining pages run through.
            while (!klicks.Links(nullptr, nullptr) && !Aufhoeren()) {
            }
            Maus_Loslassen_Warten(klicks.Genommen());
        };
        leeren();
        // The row is counted in screen coordinates and starts 4 below the box's top. An entry
        // takes 26 rows for name and club, so six end at 308 and leave room for the prompt at 311.
        int y = 152, gefunden = 0;
        for (int platz : Spieler_Suchen(text)) {
            const int spieler = Editor_Pools.Kader[platz] & KADER_SPIELER_MASKE;
            // The club follows from the place in the squad table, not from the player; places from
            // KADER_PLAETZE on that give no club are labelled as extra players.
            const int verein = Get_Verein_Von_Platz(platz);
            Draw_Text(bild, Editor_Pools.Spielername[spieler], 225 - X, y - Y, TEXT_DUNKEL);
            const char* club = verein >= 0 && verein < VEREINE_ANZAHL ? Editor_Pools.Vereinsname[verein]
                               : platz >= KADER_PLAETZE                ? "Zusatzspieler"
                                                                       : "";
            Draw_Text(bild, club, 240 - X, y + 12 - Y, 0x4A69);
            y += 26;
            // Eight hits fill one page of six, then two more stand above the total at row 204.
            // With exactly six, the total gets a page to itself.
            if (++gefunden % 6 == 0) {
                Draw_Text(bild, "Bitte Maustaste dr\x81""cken!", 225 - X, y + 3 - Y, 0x8000);
                zeigen_warten();
                leeren();
                y = 152;
            }
        }
        char zeile[40];
        std::snprintf(zeile, sizeof zeile, "%d Namen gefunden!", gefunden);
        Draw_Text(bild, zeile, 225 - X, y - Y, 0x8000);
        zeigen_warten();
    }
    Free_Bild(box);
    Free_Bild(bild);
    Zurueck(a);
}

// ---- Photos -----------------------------------------------------------------------------------

int Import_Bild(const char* pfad, int nummer)
{
    // The limit keeps the number to the four digits of the file name: 42 becomes "0042.pcx".
    if (!pfad || nummer < 0 || nummer > 9999) return 0;
    char name[16], ziel[PFAD_LAENGE], temp[PFAD_LAENGE];
    std::snprintf(name, sizeof name, "%04d.pcx", nummer);
    // Target and temporary file lie in the same directory, and both paths are copied into buffers
    // of their own because they are needed together below.
    std::snprintf(ziel, sizeof ziel, "%s", Make_Path(name, DIR_SPBILDER));
    std::snprintf(temp, sizeof temp, "%s", Make_Path("edbild.tmp", DIR_SPBILDER));
    Protokoll(ziel);
    return Pcx_Importieren(pfad, ziel, temp);
}
