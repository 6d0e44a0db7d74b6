#include "ui/ftasten.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/primitive.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "system/bytes.h"
#include "system/datei_vorrat.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/knopf_bilder.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "world/manager.h"

FTaste FTasten[FTASTEN_ANZAHL];

namespace {

constexpr int32_t PLAETZE[FTASTEN_ANZAHL][3] = {{546, 93, 94},  {560, 117, 80}, {570, 141, 70}, {578, 165, 62},
                                                {584, 189, 56}, {584, 269, 56}, {578, 293, 62}, {570, 317, 70},
                                                {560, 341, 80}, {546, 365, 94}};
constexpr int SCHIRM_BR = 640, SCHIRM_HO = 480;
constexpr int HAELFTE_BR = 94, HAELFTE_HO = 118;
constexpr int FTASTEN_MASKE_BYTES = FTASTE_BAND_BR * 320;  // 31,360

// Submenu k's icon-button bar in the button store.
constexpr int LEISTE_VON_MENU[8] = {S_LEISTE_OPTIONEN, S_LEISTE_VEREIN,   S_LEISTE_FINANZEN, S_LEISTE_SPIELER,
                                    S_LEISTE_STATISTIK, S_LEISTE_SAISON, S_LEISTE_TERMINE,  S_LEISTE_SETUP};

const char* const NICHT_VERFUEGBAR = "Diese Funktion ist momentan nicht verf\x81gbar";
const char* const HAUPTMENUE = "Hauptmen\x81";

bool Ftasten_Wenig_Speicher() { return Start_Flags.LOWMEM != 0; }

void Datei_Pfad(char* buf, int m)
{
    char name[16];
    std::snprintf(name, sizeof name, "ftast%d.dat", m);
    Get_Spielstand_Pfad(buf, name);
}

// One half of the bar: slots erster..erster+4 at (546, y0).
void Haelfte(Bild* bild, const FTaste* slots, int n, int erster, int y0)
{
    Bild* stueck = Load_FTasten_Bild(n);
    if (!stueck) return;
    if (Ftasten_Wenig_Speicher()) {
        Blit_Masked(stueck, 0, 0, HAELFTE_BR, HAELFTE_HO, bild, 546, y0, 0);
    } else {
        for (int i = 0; i < 5; i++)
            if (!slots[erster + i].Belegt)
                Clear_Bild_Farbe(stueck, 0, 24 * i, stueck->Map->Br, std::min(24, stueck->Map->Ho - 24 * i));
        Bild* grund = Alloc_Bild(HAELFTE_BR, HAELFTE_HO, bild->Map->Tiefe);
        if (grund) {
            Blit_Bild(bild, 546, y0, HAELFTE_BR, HAELFTE_HO, grund, 0, 0);
            Blend_Bild(grund, stueck, grund, 0, 0, 2, 8);
            Blit_Bild(grund, 0, 0, HAELFTE_BR, HAELFTE_HO, bild, 546, y0);
            Free_Bild(grund);
        }
    }
    Free_Bild(stueck);
}

int Slot_Y(int i) { return i < 5 ? 93 + 24 * i : 269 + 24 * (i - 5); }

// A label as its slot shows it: the button's line break stands between its
// two words ("Laden@Sichern" reads "Laden Sichern"), and after the blank a
// hyphen became ("Nach @wuchs") it stands for nothing.
std::string Beschriftung(const char* text)
{
    std::string s;
    for (const char* p = text; *p; p++) {
        if (*p != '@') s += *p;
        else if (!s.empty() && s.back() != ' ') s += ' ';
    }
    return s;
}

// The label starts 15 pixels into its slot; one that would run past the
// window's right edge from there (the short slots in the middle of the bar
// leave some 40 pixels) ends RAND pixels before it instead.
int Beschriftung_X(const FTaste& s, int breite)
{
    constexpr int RAND = 4;
    return std::min(s.X + 15, SCHIRM_BR - RAND - breite);
}

// The file gives each slot its rectangle: one off the screen or of no size
// (only a damaged file holds one) counts as no slot, so that no sum over its
// corners leaves 32 bits.
bool Slot_Da(const FTaste& s)
{
    return s.X >= 0 && s.Y >= 0 && s.W > 0 && s.H > 0 && int64_t(s.X) + s.W <= SCHIRM_BR &&
           int64_t(s.Y) + s.H <= SCHIRM_HO;
}

// The slot at (x, y), or -1.
int Slot_Bei(const FTaste* slots, int x, int y)
{
    if (!Punkt_In_Rect(x, y, 536, 90, 104, 300)) return -1;
    for (int i = 0; i < FTASTEN_ANZAHL; i++)
        if (Slot_Da(slots[i]) && Punkt_In_Rect(x, y, slots[i].X, slots[i].Y, slots[i].W, slots[i].H)) return i;
    return -1;
}

// The F-keys' clicks: one reader for the keys of every menu.
Maus_Klicks FTasten_Klicks;

// A slot comes back from the background. A label that on the short slots
// reaches left of the slot keeps there what the page drew over it: brought
// back from the background, its rows would cut notches into a page's result
// bars or scroll bar beside the bar.
void Slot_Zurueck(const FTaste& s)
{
    if (!Global_Rasen_Bild || !Slot_Da(s)) return;
    Blit_Bild(Global_Rasen_Bild, s.X - 4, s.Y - 8, s.W + 4, s.H + 16, &Screen_Bild, s.X - 4, s.Y - 8);
}

void Alle_Zurueck(const FTaste* slots)
{
    for (int i = 0; i < FTASTEN_ANZAHL; i++) Slot_Zurueck(slots[i]);
}

// Band i of a 98 x 320 picture.
Bild* Band(const Bild* quelle, int i)
{
    if (!quelle) return nullptr;
    Bild* b = Alloc_Bild(FTASTE_BAND_BR, FTASTE_BAND_HO, quelle->Map->Tiefe);
    if (!b) return nullptr;
    const Bild_Map& q = *quelle->Map;
    size_t zeile = static_cast<size_t>(b->Map->Zeilen_Bytes);
    for (int y = 0; y < FTASTE_BAND_HO && 32 * i + y < q.Ho; y++)
        std::memcpy(b->Map->Pixel + y * zeile, q.Pixel + static_cast<size_t>(32 * i + y) * q.Zeilen_Bytes,
                    std::min<size_t>(zeile, q.Zeilen_Bytes));
    return b;
}

// The hover or press glow of slot i on the screen.
void Glanz(const FTaste& s, int i, bool druck)
{
    if (Ftasten_Wenig_Speicher() || !Slot_Da(s)) return;
    const Menu_Zustand_Satz& m = Menu_Zustand;
    Bild* gesicht = Band(m.ftasten_bilder[druck ? 2 : 0], i);
    Bild* maske = Band(m.ftasten_bilder[druck ? 3 : 1], i);
    Bild* flaeche = Alloc_Bild(FTASTE_BAND_BR, FTASTE_BAND_HO, Knopf_Screen_Tiefe());
    Bild* ergebnis = Alloc_Bild(FTASTE_BAND_BR, FTASTE_BAND_HO, Knopf_Screen_Tiefe());
    if (gesicht && maske && flaeche && ergebnis) {
        Knopf_Glanz(Global_Rasen_Bild ? Global_Rasen_Bild : &Screen_Bild, 542, s.Y - 4, maske, gesicht, flaeche,
                    ergebnis);
        int ab = FTASTE_BAND_BR - s.W - 4;
        Blit_Bild(flaeche, ab, 0, s.W + 4, FTASTE_BAND_HO, &Screen_Bild, 640 - s.W - 4, s.Y - 4);
    }
    for (Bild* b : {gesicht, maske, flaeche, ergebnis}) Free_Bild(b);
}

// The jump of a slot, when its page can be reached now.
bool Sprung(FTaste* slots, int i)
{
    int ziel = static_cast<uint8_t>(slots[i].Ziel);
    int k = ziel / 10, p = ziel % 10;
    bool erlaubt = true;
    if (k >= 0 && k <= 7) {
        // a bar has nine buttons; a page number beyond them comes only from a damaged file
        const FButton* leiste = S_Buttons_Leiste_Von(LEISTE_VON_MENU[k]);
        erlaubt = p < FBUTTON_LEISTE && (!leiste || leiste[p].Aktiv);
    }
    if (!erlaubt) {
        Show_Meldung(Manager_Aktuell, NICHT_VERFUEGBAR);
        Menu_Zustand.ftaste_hover = -1;
        return false;
    }
    Menu_Zustand.navigation = ziel;
    return true;
}

// Fills slot s with the page shown now; false when no page can be named.
bool Belegen(FTaste* slots, int s, int untermenu, const FButton* leiste)
{
    if (untermenu < 0) return false;
    FTaste& t = slots[s];
    if (untermenu == 9) {
        std::snprintf(t.Text, sizeof t.Text, "%s", HAUPTMENUE);
        t.Ziel = 90;
    } else {
        int j = -1;
        for (int i = 0; leiste && i < FBUTTON_LEISTE && j < 0; i++)
            if (leiste[i].Gewaehlt) j = i;
        if (j < 0) return false;  // a bar with no page shown names nothing
        std::snprintf(t.Text, sizeof t.Text, "%s", leiste[j].Text ? leiste[j].Text : "");
        for (char* c = t.Text; *c; c++)
            if (*c == '-') *c = ' ';
        t.Ziel = static_cast<int8_t>(untermenu * 10 + j);
    }
    t.Belegt = 1;
    if (Global_Rasen_Bild) Draw_FTasten(Global_Rasen_Bild, slots);
    Alle_Zurueck(slots);
    Save_FTasten_Datei(Manager_Aktuell, slots);
    return true;
}

}  // namespace

namespace {
// Every opening of the office reads its manager's slot file, which changes
// only through the slot editor (or from outside); a file the game writes is
// read anew.
Datei_Vorrat ftasten_vorrat(8, false);
}  // namespace

void FTasten_Vorrat_Vergessen()
{
    ftasten_vorrat.Leeren();
}

void FTasten_Reset()
{
    ftasten_vorrat.Leeren();
    FTasten_Klicks = Maus_Klicks{};
    for (int i = 0; i < FTASTEN_ANZAHL; i++) {
        FTasten[i] = FTaste{};
        FTasten[i].X = PLAETZE[i][0];
        FTasten[i].Y = PLAETZE[i][1];
        FTasten[i].W = PLAETZE[i][2];
        FTasten[i].H = 22;
    }
}

namespace {
const bool FTASTEN_ANFANG = (FTasten_Reset(), true);
}

Bild* Load_FTasten_Maske(int n)
{
    if (n < 0 || n > 1) return nullptr;
    return Knopf_Roh("alpha50.img", n * FTASTEN_MASKE_BYTES, FTASTE_BAND_BR, 320, 8);
}

Bild* Load_FTasten_Bild(int n)
{
    switch (n) {
    case 0: return Knopf_Stueck("buttons.all", 442, 241, HAELFTE_BR, HAELFTE_HO);
    case 1: return Knopf_Stueck("buttons.all", 442, 361, HAELFTE_BR, HAELFTE_HO);
    case 2: return Knopf_Stueck("buttons.all", 230, 160, FTASTE_BAND_BR, 320);
    case 3: return Knopf_Stueck("buttons.all", 334, 160, FTASTE_BAND_BR, 320);
    case 4: return Load_FTasten_Maske(0);
    case 5: return Load_FTasten_Maske(1);
    default: return nullptr;
    }
}

void Load_FTasten()
{
    if (Ftasten_Wenig_Speicher()) return;
    // in Menu_Zustand: hover face, hover mask, press face, press mask
    static const int BILD[4] = {2, 4, 3, 5};
    for (int i = 0; i < 4; i++)
        if (!Menu_Zustand.ftasten_bilder[i]) Menu_Zustand.ftasten_bilder[i] = Load_FTasten_Bild(BILD[i]);
}

void Free_FTasten()
{
    for (Bild*& b : Menu_Zustand.ftasten_bilder) b = Free_Bild(b);
}

int Load_FTasten_Datei(int m, FTaste* slots)
{
    char pfad[256];
    Datei_Pfad(pfad, m);
    uint8_t daten[FTASTEN_DATEI_BYTES + 1];
    const long n = ftasten_vorrat.Lesen(pfad, daten, sizeof daten);
    if (n != FTASTEN_DATEI_BYTES) return 0;  // none, or not a slot file: the slots stay
    Byte_Leser l(daten, size_t(n));
    for (int i = 0; i < FTASTEN_ANZAHL; i++) {
        FTaste& s = slots[i];
        l.bytes(s.Text, sizeof s.Text);
        s.Text[sizeof s.Text - 1] = 0;
        s.X = l.i32();
        s.Y = l.i32();
        s.W = l.i32();
        s.H = l.i32();
        s.Belegt = l.u8();
        s.Aktiv = l.u8();
        s.Ziel = l.i8();
        s.Frei = l.u8();
    }
    return 1;
}

int Save_FTasten_Datei(int m, const FTaste* slots)
{
    Byte_Schreiber w;
    for (int i = 0; i < FTASTEN_ANZAHL; i++) {
        const FTaste& s = slots[i];
        w.bytes(s.Text, sizeof s.Text);
        w.i32(s.X);
        w.i32(s.Y);
        w.i32(s.W);
        w.i32(s.H);
        w.u8(s.Belegt);
        w.u8(s.Aktiv);
        w.i8(s.Ziel);
        w.u8(s.Frei);
    }
    char pfad[256];
    Datei_Pfad(pfad, m);
    // whatever comes of the write, the file is read anew next time
    ftasten_vorrat.Vergessen(pfad);
    FILE* f = fi_fopen(pfad, "wb");
    if (!f) return 0;
    size_t n = std::fwrite(w.data().data(), 1, w.size(), f);
    fi_fclose(f);
    return n == w.size() ? 1 : 0;
}

void Clear_Bild_Farbe(Bild* bild, int x, int y, int w, int h)
{
    if (!bild || !bild->Map) return;
    Bild_Map& m = *bild->Map;
    if (m.Tiefe != 15 && m.Tiefe != 16) return;
    // the reference pixel lies 4 places before (x, y + 10) in row order
    int64_t ref = static_cast<int64_t>(y + 10) * m.Br + x - 4;
    if (ref < 0 || ref >= static_cast<int64_t>(m.Br) * m.Ho) return;
    uint16_t key;
    std::memcpy(&key, m.Pixel + 2 * ref, 2);
    for (int yy = std::max(y, 0); yy < std::min(y + h, m.Ho); yy++)
        for (int xx = std::max(x, 0); xx < std::min(x + w, m.Br); xx++) {
            uint8_t* p = m.Pixel + static_cast<size_t>(yy) * m.Zeilen_Bytes + 2 * xx;
            uint16_t v;
            std::memcpy(&v, p, 2);
            if (v == key) std::memset(p, 0, 2);
        }
}

void Draw_FTasten(Bild* bild, const FTaste* slots)
{
    if (!bild || !bild->Map) return;
    Haelfte(bild, slots, 0, 0, 93);
    Haelfte(bild, slots, 1, 5, 269);
    if (Helv09) {
        Set_Font(bild, Helv09, 17, 1);
        for (int i = 0; i < FTASTEN_ANZAHL; i++) {
            char name[8];
            std::snprintf(name, sizeof name, "F%d", i + 1);
            Draw_Text(bild, name, 640 - Text_Width(Helv09, name) - 15, i < 5 ? 105 + 24 * i : 281 + 24 * (i - 5), 0xFFFF);
        }
    }
    if (Helv11) {
        Set_Font(bild, Helv11, TEXT_UMRISS_DUNKEL, 1);
        for (int i = 0; i < FTASTEN_ANZAHL; i++) {
            if (!slots[i].Belegt || !Slot_Da(slots[i])) continue;
            const std::string text = Beschriftung(slots[i].Text);
            Draw_Text(bild, text.c_str(), Beschriftung_X(slots[i], Text_Width(Helv11, text.c_str())), Slot_Y(i), 0xFFFF);
        }
    }
}

int Handle_FTasten(FTaste* slots, int untermenu, const FButton* leiste)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    // the slot a left press was made on, wherever the hand went since (a
    // later press waits for the next poll); the presses made while a quick
    // jump holds the keys still are none of theirs
    int gedrueckt = -1;
    Maus_Klick k;
    while (gedrueckt < 0 && FTasten_Klicks.Naechster(&k))
        if (k.Taste == 1 && !m.modal) gedrueckt = Slot_Bei(slots, k.X, k.Y);
    if (m.modal) return -1;
    // the glow follows the hand
    int x = 0, y = 0;
    Maus_Hot_Spot(&x, &y);
    const int unter = Slot_Bei(slots, x, y);
    if (unter >= 0 && unter != m.ftaste_hover) {
        Alle_Zurueck(slots);
        Glanz(slots[unter], unter, false);
        m.ftaste_hover = unter;
    } else if (unter < 0 && m.ftaste_hover >= 0) {
        Alle_Zurueck(slots);
        m.ftaste_hover = -1;
    }
    if (gedrueckt >= 0) {
        FTaste& s = slots[gedrueckt];
        if (!s.Belegt) {
            Belegen(slots, gedrueckt, untermenu, leiste);
            Maus_Klick_Verbrauchen(k);
            Maus_Loslassen_Warten();
            return -1;
        }
        // the press shows pressed while it is held on its slot, and its
        // release decides: a jump when let go on the slot, none when let go
        // off it, whatever the hand did meanwhile (a close request: none)
        int lx = -1, ly = -1;
        bool gezeigt = false;
        while (!Maus_Klick_Los(k, &lx, &ly)) {
            if (Host_Quit_Requested()) {
                lx = ly = -1;
                break;
            }
            const bool auf = Maus_In_Rect(s.X, s.Y, s.W, s.H) != 0;
            if (auf == gezeigt) continue;
            Alle_Zurueck(slots);
            if (auf) Glanz(s, gedrueckt, true);
            gezeigt = auf;
        }
        Maus_Klick_Verbrauchen(k);
        // the glows go; the hover glow comes back with the next look
        Alle_Zurueck(slots);
        m.ftaste_hover = -1;
        if (!Punkt_In_Rect(lx, ly, s.X, s.Y, s.W, s.H)) return -1;
        if (Sprung(slots, gedrueckt)) return gedrueckt;
    }
    Taste_Lesen();
    int code = Tasten_Puffer.Erweitert;
    if (Tasten_Puffer.Taste == 0 && code >= 0) {
        int ergebnis = -1;
        bool f_taste = true;
        if (code >= 84 && code <= 93) {
            Belegen(slots, code - 84, untermenu, leiste);
        } else if (code >= 59 && code <= 68) {
            int i = code - 59;
            if (slots[i].Belegt) {
                Alle_Zurueck(slots);
                Glanz(slots[i], i, true);
                for (int n = 0; n < 10; n++) Wait_Retrace(1);
                Alle_Zurueck(slots);
                if (Sprung(slots, i)) ergebnis = i;
            } else {
                Belegen(slots, i, untermenu, leiste);
            }
        } else {
            f_taste = false;
        }
        if (f_taste) {
            Tasten_Reset();
            return ergebnis;
        }
    }
    return -1;
}
