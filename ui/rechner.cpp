/*
 * Runs the calculator window in which a player enters a number, and returns the number or -1.
 * Show_Rechner saves the screen, loads the pictures, works out the presets with Rechner_Vorgaben
 * and then loops over keys, pointer and clicks until OK or cancel. Fields are drawn into the
 * window picture first, and Fenster_Zeigen then copies that picture to the screen at Rechner_X,
 * Rechner_Y. The loaded pictures and hover marks are shared by the whole file, so only one
 * calculator can stand at a time. Rechner_Freigeben gives everything back on each way out.
 */
#include "ui/rechner.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "media/sound.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/start.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "world/texte.h"
#include "gfx/primitive.h"
#include "platform/host/host.h"

// The window's place outlives a showing: a drag writes it, and the next calculator opens there.
int32_t Rechner_X = 218, Rechner_Y = 148;

namespace {

constexpr int TASTE_BR = 32, TASTE_HO = 20;
constexpr int FELD_BR = 84, FELD_HO = 11, TITEL_BR = 140;
constexpr int ZELLE_BR = 7, ZELLE_HO = 10, ZELLEN_ZEILE = 32;
constexpr int PFEIL_BR = 14, PFEIL_HO = 4;
constexpr int TITELLEISTE_HO = 30;
constexpr int TEXT_ABBRUCH = 1102;

// The index is the action Show_Rechner carries out: 0..8 are the digits 1..9, 9 is the digit 0, 10
// drops the last digit, 11 returns to the start value, 12 clears to 0, 13 is OK and 14 cancels.
constexpr Rechner_Rechteck TASTEN[RECHNER_TASTEN] = {
    {5, 97, 32, 20},   {37, 97, 32, 20},  {69, 97, 32, 20},   {5, 117, 32, 20},  {37, 117, 32, 20},
    {69, 117, 32, 20}, {5, 137, 32, 20},  {37, 137, 32, 20},  {69, 137, 32, 20}, {5, 157, 32, 20},
    {37, 157, 32, 20}, {69, 157, 32, 20}, {104, 157, 32, 20}, {136, 157, 32, 20}, {168, 157, 32, 20},
};
// Field 0 is the title, 1..8 show presets 0..7, and 9 shows the value being entered. Code that
// goes from a field to its preset subtracts 1.
constexpr Rechner_Rechteck FELDER[RECHNER_FELDER] = {
    {12, 14, 140, 11}, {13, 37, 84, 11},  {12, 57, 84, 11},   {12, 77, 84, 11},  {108, 37, 84, 11},
    {108, 57, 84, 11}, {108, 77, 84, 11}, {108, 102, 84, 11}, {108, 122, 84, 11}, {108, 142, 84, 11},
};
// The arrows belong to fields 7 and 8, the presets for the minimum and the maximum.
constexpr int PFEIL_Y[2] = {101, 121};
constexpr int PFEIL_X = 106;

Bild* pfeile[2] = {};
Bild* sheet = nullptr;
Bild* feld_titel = nullptr;
Bild* feld_zahl = nullptr;
Bild* tasten[RECHNER_TASTEN] = {};
// 1 for the field under the pointer. Draw_Rechner_Feld reads it when called without a text, so it
// must be set before that call.
uint8_t hover[RECHNER_FELDER] = {};

const char* Datei() { return Make_Path("rechner.all", DIR_GRAFIK); }

Bild* Schnitt(int x, int y, int w, int h, int tiefe)
{
    char pfad[PFAD_LAENGE];
    std::snprintf(pfad, sizeof pfad, "%s", Datei());
    return Load_All_Cut(pfad, Paletten_Puffer, tiefe, x, y, w, h);
}

void Klang(const char* name)
{
    if (!Sound_Einstellungen[SOUND_KEIN_KLICK_RECHNER]) Play_Sample_File(Make_Path(name, DIR_SOUND), 255, 0, -1, -1);
}

// Both edges included, as the pointer's hit tests count them.
bool In_Rechteck(int px, int py, int x, int y, int w, int h)
{
    return px >= x && px <= x + w && py >= y && py <= y + h;
}

// The first preset field (1..8) whose area holds the point, or -1.
int Feld_Bei(int px, int py)
{
    for (int f = 1; f <= 8; f++)
        if (In_Rechteck(px, py, Rechner_X + FELDER[f].x, Rechner_Y + FELDER[f].y, FELD_BR, 12)) return f;
    return -1;
}

void Fenster_Zeigen(Bild* fenster)
{
    Blit_Masked(fenster, 0, 0, RECHNER_BR, RECHNER_HO, &Screen_Bild, Rechner_X, Rechner_Y, 0);
}

// Counts the digits of the entry. Zero counts as none, so the first digit typed replaces it and
// backspace has nothing to remove.
int Stellen(int64_t wert)
{
    if (wert <= 0) return 0;
    char text[ZAHL_PUFFER] = "";
    Zahl_Text(text, static_cast<int32_t>(wert), 0xC1);
    return static_cast<int>(std::strlen(text));
}

void Zahl_Feld(Bild* fenster, int feld, int64_t wert)
{
    // A cancelled entry is -1 and shows a word in place of a number.
    if (wert < 0) {
        Draw_Rechner_Feld(fenster, feld, Get_Text(TEXT_ABBRUCH));
        return;
    }
    // printed as money is, with thousands points in cells of their own: a
    // one-pixel mark under the digits merged with the foot of a "2" or a "1"
    // ("3.520000"); "99.999.999" still fits the field's twelve cells
    char text[ZAHL_PUFFER] = "";
    Zahl_Text(text, static_cast<int32_t>(wert), 0x01);
    Draw_Rechner_Feld(fenster, feld, text);
}

}  // namespace

Rechner_Rechteck Rechner_Taste_Rechteck(int taste)
{
    return taste >= 0 && taste < RECHNER_TASTEN ? TASTEN[taste] : Rechner_Rechteck{0, 0, 0, 0};
}

Rechner_Rechteck Rechner_Feld_Rechteck(int feld)
{
    return feld >= 0 && feld < RECHNER_FELDER ? FELDER[feld] : Rechner_Rechteck{0, 0, 0, 0};
}

// Works out the eight presets: 0..5 form a series, 6 is the minimum and 7 the maximum. A p0 of -2
// spreads the series over the range, -1 centres it on v, and any other value starts it at p0 and
// continues with value * m + a. The sums run in 64 bits so that they can pass the 32-bit range
// before they are tested.
Rechner_Vorgaben_Satz Rechner_Vorgaben(int32_t minimum, int32_t maximum, int32_t p0, int32_t m, int32_t a, int32_t v)
{
    Rechner_Vorgaben_Satz s;
    // The mark is a flag carried inside maximum and has to go before maximum is compared with
    // anything.
    maximum &= ~RECHNER_MAX_MARKE;
    if (v > maximum) v = maximum;
    int64_t erste = p0, mal = m, plus = a;
    if (p0 == -2) {
        // The step is a seventh of the range cut to its leading digit. For 100..10000, q is 1414
        // and u 1000, so the first preset is (100 + 1414 + 500) / 1000 * 1000 = 2000 and the step
        // 1000, giving 2000 up to 7000.
        const int64_t q = (static_cast<int64_t>(maximum) - minimum) / 7;
        int64_t u = 1;
        while (u * 10 <= q) u *= 10;
        erste = (minimum + q + u / 2) / u * u;
        plus = q / u * u;
        mal = 1;
    } else if (p0 == -1) {
        const int64_t basis = m > 0 ? m : 1;
        int64_t schritt = 1;
        // A start of 0 has no size to derive a step from; it becomes 1, which is also the value
        // the calculator opens with.
        if (v == 0) {
            v = 1;
        } else {
            // Looks for a step of about a tenth of v, using smaller units while the result is 0.
            // With m = 1000 and v = 5000, b = 1000 gives 0 and b = 100 gives 100 * (50 / 10) =
            // 500. Below 10 the step is 1, which also guarantees that the loop ends.
            for (int64_t b = basis;; b /= 10) {
                if (b < 10) {
                    schritt = 1;
                    break;
                }
                schritt = b * ((v / b) / 10);
                if (schritt != 0) break;
            }
        }
        // Starting three steps lower makes v, rounded down to the unit, the fourth preset: 5000
        // with step 500 gives 3500, 4000, 4500, 5000, 5500, 6000.
        erste = v / basis * basis - 3 * schritt;
        mal = 1;
        plus = schritt;
    }
    if (v > RECHNER_HOECHSTWERT) v = RECHNER_HOECHSTWERT;
    // The maximum must be capped before the loop, which tests every preset against it and offers
    // it as the last one.
    if (maximum > RECHNER_HOECHSTWERT) maximum = RECHNER_HOECHSTWERT;
    int64_t lauf = erste;
    for (int i = 0; i < RECHNER_VORGABEN; i++) {
        // The running value itself is raised, so the series goes on from the minimum: -2 with step
        // 1 and minimum 0 gives 0, 1, 2 and so on.
        if (lauf < minimum) lauf = minimum;
        int64_t wert = i == 6 ? minimum : i == 7 ? maximum : lauf;
        // A preset above the maximum is marked invalid, which leaves its field blank and makes a
        // click on it do nothing.
        s.gueltig[i] = wert <= maximum;
        s.wert[i] = s.gueltig[i] ? static_cast<int32_t>(wert) : 0;
        // beyond the range the series only grows: keep it from running away
        lauf = lauf > RECHNER_HOECHSTWERT ? lauf : lauf * mal + plus;
    }
    s.maximum = maximum;
    s.start = v;
    return s;
}

// Gives back the window, or null with nothing kept: if an arrow or the character sheet is missing,
// the pieces already loaded are freed too.
Bild* Load_Rechner_Bild(int tiefe)
{
    Bild* fenster = Schnitt(0, 0, RECHNER_BR, RECHNER_HO, tiefe);
    // A window of another size counts as missing, because the later copies use the fixed size.
    if (fenster && (fenster->Map->Br != RECHNER_BR || fenster->Map->Ho != RECHNER_HO)) fenster = Free_Bild(fenster);
    for (int i = 0; i < 2 && fenster; i++) {
        pfeile[i] = Alloc_Bild(PFEIL_BR, PFEIL_HO, tiefe);
        if (pfeile[i]) Blit_Bild(fenster, PFEIL_X, PFEIL_Y[i], PFEIL_BR, PFEIL_HO, pfeile[i], 0, 0);
    }
    // The characters stand in the same file from x = 416 on: 32 cells of 7 pixels make 224
    // columns, and 80 rows hold 8 lines of cells.
    if (fenster) sheet = Schnitt(416, 0, ZELLE_BR * ZELLEN_ZEILE, 80, tiefe);
    if (!fenster || !pfeile[0] || !pfeile[1] || !sheet) {
        for (Bild*& p : pfeile) p = Free_Bild(p);
        sheet = Free_Bild(sheet);
        return Free_Bild(fenster);
    }
    Bild_Transparent(fenster);
    return fenster;
}

// The empty backgrounds come from the file and not from the window picture, which soon carries
// text. Field 1's background serves all number fields. After a 0 one of the two may still be
// loaded, and the caller must free it.
int Load_Rechner_Felder()
{
    feld_titel = Schnitt(FELDER[0].x, FELDER[0].y, TITEL_BR, FELD_HO, Ui_Farbtiefe());
    feld_zahl = Schnitt(FELDER[1].x, FELDER[1].y, FELD_BR, FELD_HO, Ui_Farbtiefe());
    return feld_titel && feld_zahl ? 1 : 0;
}

void Free_Rechner_Felder()
{
    feld_titel = Free_Bild(feld_titel);
    feld_zahl = Free_Bild(feld_zahl);
}

int Load_Rechner_Tasten()
{
    for (int t = 0; t < RECHNER_TASTEN; t++) {
        // The face shown while a key is pressed lies in the file exactly one window height below
        // the key.
        tasten[t] = Schnitt(TASTEN[t].x, TASTEN[t].y + RECHNER_HO, TASTE_BR, TASTE_HO, Ui_Farbtiefe());
        if (!tasten[t]) {
            Free_Rechner_Tasten();
            return 0;
        }
    }
    return 1;
}

void Free_Rechner_Tasten()
{
    for (Bild*& b : tasten) b = Free_Bild(b);
}

// Writes a text into a field of the window picture; the caller still has to show the window. A
// null text touches only the left end, where it draws or wipes the hover mark, while an empty text
// clears the whole field.
void Draw_Rechner_Feld(Bild* fenster, int feld, const char* text)
{
    if (!fenster || feld < 0 || feld >= RECHNER_FELDER) return;
    const Rechner_Rechteck r = FELDER[feld];
    Bild* grund = feld == 0 ? feld_titel : feld_zahl;
    if (!text) {
        // 14 pixels are the two cells of "->".
        if (grund) Blit_Bild(grund, 0, 0, 14, FELD_HO, fenster, r.x, r.y);
        if (feld >= 1 && feld <= 8 && hover[feld]) {
            if (feld <= 6)
                Draw_Text_Sheet(sheet, ZELLE_BR, ZELLE_HO, ZELLEN_ZEILE, 0, 0, fenster, "->", r.x, r.y + 1);
            else if (pfeile[feld - 7])
                Blit_Bild(pfeile[feld - 7], 0, 0, PFEIL_BR, PFEIL_HO, fenster, PFEIL_X, PFEIL_Y[feld - 7]);
        }
        return;
    }
    if (grund) Blit_Bild(grund, 0, 0, grund->Map->Br, FELD_HO, fenster, r.x, r.y);
    const int laenge = static_cast<int>(std::strlen(text));
    if (feld == 0) {
        // a title that reaches into the field's last cell, which its bevel
        // covers, moves its cells one pixel closer (a cell's last column is
        // its gap); what still does not fit is cut at the field's end rather
        // than written over the window's frame
        std::string titel = text;
        int abstand = 0;
        // 140 pixels less one cell leave 133, so 19 characters fit at full width. A title of 20 or
        // more moves to 6 pixels a character and is cut after 133 / 6 = 22.
        if (laenge * ZELLE_BR > TITEL_BR - ZELLE_BR) {
            abstand = -1;
            titel.resize(std::min<size_t>(titel.size(), (TITEL_BR - ZELLE_BR) / (ZELLE_BR - 1)));
        }
        Draw_Text_Sheet(sheet, ZELLE_BR, ZELLE_HO, ZELLEN_ZEILE, abstand, 0, fenster, titel.c_str(), r.x, r.y + 1);
        return;
    }
    // Numbers are set flush right: two characters start 84 - 14 = 70 pixels into the field.
    Draw_Text_Sheet(sheet, ZELLE_BR, ZELLE_HO, ZELLEN_ZEILE, 0, 0, fenster, text, r.x + FELD_BR - ZELLE_BR * laenge,
                    r.y + 1);
}

// Moves the window while the left button is held and writes the final place to neu_x and neu_y.
// These must point to Rechner_X and Rechner_Y, because the closing Fenster_Zeigen draws at those.
void Drag_Rechner(Bild* hintergrund, Bild* fenster, int x, int y, int px, int py, int32_t* neu_x, int32_t* neu_y)
{
    Set_Pointer(KrzPointer);
    // the window is held where it was pressed; the drag follows the hand
    const int dx = px - x, dy = py - y;
    int alt_x = x, alt_y = y;
    Bild* arbeit = Alloc_Bild(RECHNER_BR, RECHNER_HO, fenster->Map->Tiefe);
    // the button held now: a click let go already moves nothing
    while (Get_Maus_Gehalten() == 1) {
        int nx = Maus_Zustand.Hot_X - dx, ny = Maus_Zustand.Hot_Y - dy;
        if (nx < 0) nx = 0;
        // The window stays within the left 564 columns and the 480 rows of the screen.
        if (nx > 564 - RECHNER_BR) nx = 564 - RECHNER_BR;
        if (ny < 0) ny = 0;
        if (ny > 480 - RECHNER_HO) ny = 480 - RECHNER_HO;
        // Without the scratch picture the window stays put, and the loop just waits for the
        // release.
        if ((nx == alt_x && ny == alt_y) || !arbeit) continue;
        // The old place is restored before the new one is put together, since the two usually
        // overlap.
        Blit_Bild(hintergrund, alt_x, alt_y, RECHNER_BR, RECHNER_HO, &Screen_Bild, alt_x, alt_y);
        Blit_Bild(hintergrund, nx, ny, RECHNER_BR, RECHNER_HO, arbeit, 0, 0);
        Blend_Bild(arbeit, fenster, arbeit, nx, ny, BLEND_MASKE, 8);
        Blit_Bild(arbeit, 0, 0, RECHNER_BR, RECHNER_HO, &Screen_Bild, nx, ny);
        alt_x = nx;
        alt_y = ny;
    }
    Free_Bild(arbeit);
    Set_Pointer(StdPointer);
    Blit_Bild(hintergrund, x, y, RECHNER_BR, RECHNER_HO, &Screen_Bild, x, y);
    *neu_x = alt_x;
    *neu_y = alt_y;
    Fenster_Zeigen(fenster);
}

namespace {

// Everything the calculator took for one showing, on every way out.
void Rechner_Freigeben(Bild* fenster, Bild* hintergrund)
{
    Free_Rechner_Felder();
    Free_Rechner_Tasten();
    for (Bild*& p : pfeile) p = Free_Bild(p);
    sheet = Free_Bild(sheet);
    Free_Bild(fenster);
    Free_Bild(hintergrund);
}

}  // namespace

// Returns the chosen value, or -1 both when the player cancels and when the pictures or the memory
// cannot be had.
int32_t Show_Rechner(const char* titel, int32_t minimum, int32_t maximum, int32_t p0, int32_t m, int32_t a, int32_t v)
{
    Bild* hintergrund = Alloc_Bild(640, 480, Ui_Farbtiefe());
    if (hintergrund) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, hintergrund, 0, 0);
    Bild* fenster = hintergrund ? Load_Rechner_Bild(Ui_Farbtiefe()) : nullptr;
    if (!fenster || !Load_Rechner_Felder() || !Load_Rechner_Tasten()) {
        Rechner_Freigeben(fenster, hintergrund);
        return -1;
    }
    // Remembered so that the animation is started again at the end only if it was running here.
    const bool anim = Anim_Slot[1].Laeuft != 0;
    if (anim) Anim_Slot_Stop(1);
    // Marks left from an earlier showing would not match the freshly loaded window.
    std::memset(hover, 0, sizeof hover);

    const Rechner_Vorgaben_Satz vorgaben = Rechner_Vorgaben(minimum, maximum, p0, m, a, v);
    // From here on the maximum is the one without the mark and with the cap, and every entry is
    // held to it.
    maximum = vorgaben.maximum;
    const int64_t start = vorgaben.start;
    int64_t wert = start;
    for (int i = 0; i < RECHNER_VORGABEN; i++) {
        if (vorgaben.gueltig[i])
            Zahl_Feld(fenster, i + 1, vorgaben.wert[i]);
        else
            Draw_Rechner_Feld(fenster, i + 1, "");
    }
    Draw_Rechner_Feld(fenster, 0, titel ? titel : "");
    Zahl_Feld(fenster, 9, wert);
    int stellen = Stellen(wert);
    Fenster_Zeigen(fenster);

    // a scripted run clicks OK at once, and again when the first OK raised
    // the value to the minimum
    bool fertig = Auto_Klick != 0;
    if (fertig && wert < minimum) wert = minimum;
    Maus_Klicks klicks;
    klicks.Start();
    while (!fertig) {
        int aktion = -1;  // a key 0..14
        int vorgabe = -1;
        Taste_Lesen();
        const int taste = Tasten_Puffer.Taste;
        // The key is taken out at once, so the next round does not act on it again.
        Tasten_Puffer.Taste = -1;
        Tasten_Puffer.Erweitert = -1;
        // '1'..'9' become actions 0..8 and '0' becomes 9; '7' gives 6.
        if (taste >= '0' && taste <= '9') aktion = taste == '0' ? 9 : taste - '1';
        // 8, 13 and 32 are backspace, Enter and space.
        if (taste == 8 && stellen > 0) aktion = 10;
        if (taste == 13) aktion = 13;
        if (taste == 32) aktion = 12;

        // hover marks
        Poll_Maus();
        int mx = 0, my = 0;
        Maus_Hot_Spot(&mx, &my);
        const int unter = Feld_Bei(mx, my);
        for (int f = 1; f <= 8; f++) {
            const uint8_t soll = f == unter;
            // Only fields whose mark changes are redrawn: moving from field 2 to field 3 redraws
            // those two.
            if (hover[f] == soll) continue;
            hover[f] = soll;
            if (soll)
                Draw_Rechner_Feld(fenster, f, nullptr);
            else if (vorgaben.gueltig[f - 1])
                Zahl_Feld(fenster, f, vorgaben.wert[f - 1]);
            else
                Draw_Rechner_Feld(fenster, f, "");
            Fenster_Zeigen(fenster);
        }

        // a press counts where it was made, one a round: moved onto a field
        // and pressed at once, the mark may still stand on the field before
        Maus_Klick k;
        const int knopf = klicks.Naechster(&k) ? k.Taste : 0;
        if (knopf == 1) {
            const int px = k.X, py = k.Y;
            // The title bar is tested first; a press there never reaches a key or a preset.
            if (In_Rechteck(px, py, Rechner_X, Rechner_Y, RECHNER_BR, TITELLEISTE_HO)) {
                if (!Start_Flags.LOWMEM)
                    Drag_Rechner(hintergrund, fenster, Rechner_X, Rechner_Y, px, py, &Rechner_X, &Rechner_Y);
                Maus_Loslassen_Warten(k.Nummer);
            } else {
                // a key or a preset acts at the release, wherever the hand
                // lets go: the press made on it is its own (a window closed
                // meanwhile ends the wait, and nothing acts)
                bool auf_taste = false;
                // A key typed in the same round wins: with aktion already set, the press acts on
                // neither a key nor a preset. Neighbouring keys share their edge column, and the
                // lower index takes it.
                for (int t = 0; t < RECHNER_TASTEN && aktion < 0 && !auf_taste; t++) {
                    const int tx = Rechner_X + TASTEN[t].x, ty = Rechner_Y + TASTEN[t].y;
                    if (!In_Rechteck(px, py, tx, ty, TASTE_BR, TASTE_HO)) continue;
                    auf_taste = true;
                    Blit_Bild(tasten[t], 0, 0, TASTE_BR, TASTE_HO, &Screen_Bild, tx, ty);
                    Klang("fx14.wav");
                    Maus_Klick_Los_In_Rect(k, tx, ty, TASTE_BR, TASTE_HO);
                    if (!Host_Quit_Requested()) aktion = t;
                    Fenster_Zeigen(fenster);
                }
                const int feld = aktion < 0 && !auf_taste ? Feld_Bei(px, py) : -1;
                if (feld >= 1) {
                    Klang("fx15.wav");
                    Maus_Klick_Los_In_Rect(k, Rechner_X + FELDER[feld].x, Rechner_Y + FELDER[feld].y, FELD_BR, 12);
                    if (!Host_Quit_Requested()) vorgabe = feld - 1;
                }
            }
        } else if (knopf == 2) {
            Maus_Loslassen_Warten(k.Nummer);
            // The right button cancels like key 14.
            wert = -1;
            fertig = true;
            break;
        }

        bool geaendert = false;
        if (vorgabe >= 0 && vorgaben.gueltig[vorgabe]) {
            wert = vorgaben.wert[vorgabe];
            geaendert = true;
        }
        if (aktion >= 0 && aktion <= 9) {
            // An eleventh digit is ignored. The product can exceed 32 bits, as 300000000 * 10
            // does, so wert has 64 and is cut to the maximum below.
            if (stellen < 10) wert = wert * 10 + (aktion == 9 ? 0 : aktion + 1);
            geaendert = true;
        } else if (aktion == 10) {
            wert /= 10;
            geaendert = true;
        } else if (aktion == 11) {
            wert = start;
            geaendert = true;
        } else if (aktion == 12) {
            wert = 0;
            stellen = 0;
            geaendert = true;
        } else if (aktion == 13) {
            // OK on too small a value raises it and keeps the window open, so the player sees the
            // change. With a minimum of 500 and an entry of 20, the first OK shows 500 and the
            // second returns it.
            if (wert < minimum) {
                wert = minimum;
                geaendert = true;
            } else {
                fertig = true;
            }
        } else if (aktion == 14) {
            wert = -1;
            fertig = true;
            geaendert = true;
        }
        if (geaendert) {
            // The cap comes before the digits are counted, so stellen matches the value on
            // display.
            if (wert > maximum) wert = maximum;
            stellen = Stellen(wert);
            Zahl_Feld(fenster, 9, wert);
            Fenster_Zeigen(fenster);
        }
    }

    // the presses made while the calculator stood were its own: a press
    // beside it, on a button of the page below, is no click of that page
    // once the calculator has gone
    Maus_Druck_Loeschen();
    // The page must be back on the screen before the animation starts drawing on it again.
    Blit_Bild(hintergrund, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    if (anim) Anim_Slot_Start(1);
    Rechner_Freigeben(fenster, hintergrund);
    // The cast loses nothing, as wert is -1 or within the 32-bit limits.
    return static_cast<int32_t>(wert);
}

void Rechner_Reset()
{
    Rechner_X = 218;
    Rechner_Y = 148;
}
