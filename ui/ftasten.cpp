#include "ui/ftasten.h"

#include <algorithm>
#include <array>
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
#include "system/speicher.h"
#include "system/start.h"
#include "ui/knopf_bilder.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "ui/textbox.h"
#include "world/manager.h"

FTaste FTasten[FTASTEN_ANZAHL];

namespace {

constexpr int32_t PLAETZE[FTASTEN_ANZAHL][3] = {{546, 93, 94},  {560, 117, 80}, {570, 141, 70}, {578, 165, 62},
                                                {584, 189, 56}, {584, 269, 56}, {578, 293, 62}, {570, 317, 70},
                                                {560, 341, 80}, {546, 365, 94}};
constexpr int SCHIRM_BR = 640, SCHIRM_HO = 480;
constexpr int HAELFTE_BR = 94, HAELFTE_HO = 118;
constexpr int FTASTEN_MASKE_BYTES = FTASTE_BAND_BR * 320;  // 31,360
// A label keeps two pixels clear of its slot's rounded left end and ends four
// pixels before the window's edge.
constexpr int RAND_LINKS = 2, RECHTS = SCHIRM_BR - 4;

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

// A label's words: the button's line breaks and blanks part them (after the
// blank a hyphen became, "Nach @wuchs", the break stands for nothing more).
std::vector<std::string> Woerter(const char* text)
{
    std::vector<std::string> w(1);
    for (const char* p = text; *p; p++) {
        if (*p != '@' && *p != ' ') w.back() += *p;
        else if (!w.back().empty()) w.emplace_back();
    }
    if (w.back().empty()) w.pop_back();
    return w;
}

std::string Verbunden(const std::vector<std::string>& w, size_t von, size_t bis, const char* fuge = " ")
{
    std::string s;
    for (size_t k = von; k < bis; k++) {
        if (k > von) s += fuge;
        s += w[k];
    }
    return s;
}

// A box of pixels, ends included.
struct Kasten {
    int links, oben, rechts, unten;
    bool Trifft(const Kasten& k, int luft) const
    {
        return links <= k.rechts + luft && k.links <= rechts + luft && oben <= k.unten + luft && k.oben <= unten + luft;
    }
};

// The first and last row of the font's strip that hold ink of the text's
// glyphs (lowercase descenders included); -1 and -2 when there is none.
std::pair<int, int> Tinte_Zeilen(const Font* f, const std::string& text)
{
    int erste = -1, letzte = -2;
    if (!f || !f->Streifen || !f->Streifen->Map) return {erste, letzte};
    const Bild_Map& m = *f->Streifen->Map;
    const int bpp = Bytes_Pro_Pixel(m.Tiefe);
    for (unsigned char c : text) {
        if (c < f->Erstes || c > f->Letztes) continue;
        const int x0 = f->Positionen[c - f->Erstes], w = f->Breiten[c - f->Erstes];
        for (int y = 0; y < m.Ho; y++) {
            const uint8_t* p = m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes + static_cast<size_t>(x0) * bpp;
            if (std::any_of(p, p + static_cast<size_t>(w) * bpp, [](uint8_t b) { return b != 0; })) {
                if (erste < 0 || y < erste) erste = y;
                letzte = std::max(letzte, y);
            }
        }
    }
    return {erste, letzte};
}

// What a text drawn at (x, y) with the dark outline covers: the outline
// takes a pixel on every side of the ink, which stands one pixel in.
Kasten Text_Kasten(Font* f, const std::string& text, int x, int y)
{
    f->Abstand = 1;
    const auto [erste, letzte] = Tinte_Zeilen(f, text);
    return {x, y + erste, x + Text_Width(f, text.c_str()), y + letzte + 2};
}

// The key's name at the right of the slot's lower half.
struct Tastenname {
    char text[8];
    int x, y;
};
Tastenname Tastenname_Von(int i)
{
    Tastenname n{};
    std::snprintf(n.text, sizeof n.text, "F%d", i + 1);
    Helv09->Abstand = 1;
    n.x = 640 - Text_Width(Helv09, n.text) - 15;
    n.y = Slot_Y(i) + 12;
    return n;
}

// The rows of two lines one under the other, a row apart, the first
// starting at the slot's top y.
std::array<int, 2> Zwei_Zeilen(const Font* f, int y)
{
    const auto [oben, unten] = Tinte_Zeilen(f, "H");
    return {y - oben, y - oben + (unten - oben + 4)};
}

// How a slot's label stands: a font and one or two lines, and whether the
// key's name stands beside it.
struct Satz {
    Font* font = nullptr;
    std::string zeile[2];
    int zeilen = 0;
    int x = 0, y[2] = {};
    bool name = true;
};

// The label in the second standard font starts 15 pixels into its slot, on
// one line. The slots are narrow (those at the ends of the arcs leave some 40
// pixels from there to the window's edge) and a page draws beside them, over
// anything that reaches left of a slot, so a label that will not stand there
// whole takes the first of these that keeps it inside its slot, clear of the
// window's edge and of the key's name: moved left, in the third and then the
// fourth standard font, then on two lines at a break between its words. On
// the short slots some labels fit none of them beside the name, which then
// gives way; only after that is a word split at a syllable with a hyphen.
// A label no way takes whole is cut at the slot's end.
Satz Satz_Von(const FTaste& s, int i)
{
    const std::vector<std::string> w = Woerter(s.Text);
    Satz satz;
    if (w.empty() || !Helv11) return satz;
    const int Y = Slot_Y(i);
    const int links = s.X + RAND_LINKS;
    const Kasten flaeche{links, Y - 1, RECHTS, Y + 22};
    Kasten name{SCHIRM_BR, Y, SCHIRM_BR, Y};
    if (Helv09) {
        const Tastenname n = Tastenname_Von(i);
        name = Text_Kasten(Helv09, n.text, n.x, n.y);
    }
    // the lines at the rows y and at most 15 pixels into the slot: as far
    // right as each line keeps inside and clear of the name
    auto legen = [&](Font* f, const std::string* zeile, int zeilen, const int* y, bool mit_name) {
        int x = s.X + 15;
        for (int k = 0; k < zeilen; k++) {
            const Kasten b = Text_Kasten(f, zeile[k], 0, y[k]);
            if (b.oben < flaeche.oben || b.unten > flaeche.unten) return false;
            int ende = RECHTS;
            if (mit_name && Kasten{flaeche.links, b.oben, flaeche.rechts, b.unten}.Trifft(name, 1))
                ende = name.links - 2;
            x = std::min(x, ende - b.rechts);
        }
        if (x < links) return false;
        satz.font = f;
        satz.zeilen = zeilen;
        satz.x = x;
        satz.name = true;
        for (int k = 0; k < zeilen; k++) {
            satz.zeile[k] = zeile[k];
            satz.y[k] = y[k];
            // the name gives way only to a line that would touch it
            if (Text_Kasten(f, zeile[k], x, y[k]).Trifft(name, 1)) satz.name = false;
        }
        return true;
    };
    // two lines: between words first, then inside a word where German
    // hyphenation allows, the wider line as narrow as can be
    // a button breaks a long word over three lines ("Freund@schafts@spiele"):
    // its parts stand as the word they make, split over two lines with a
    // hyphen
    const bool ein_wort = w.size() > 2;
    const char* fuge = ein_wort ? "" : " ";
    std::vector<std::pair<std::string, std::string>> zwei, getrennt;
    for (size_t k = 1; k < w.size(); k++)
        zwei.emplace_back(Verbunden(w, 0, k, fuge) + (ein_wort ? "-" : ""), Verbunden(w, k, w.size(), fuge));
    for (size_t k = 0; k < w.size(); k++) {
        const std::string& wort = w[k];
        // from the word's end, as the text box splits: the part up to a later
        // split must be a syllable of its own
        int letzte = static_cast<int>(wort.size()) - 1;
        for (int p = letzte - 1; p >= 0; p--) {
            if (!Check_Trennstelle(wort.c_str(), p, letzte)) continue;
            letzte = p;
            if (wort[p] == 'c' && wort[p + 1] == 'k') continue;
            std::string vorn = Verbunden(w, 0, k, fuge);
            if (!vorn.empty()) vorn += fuge;
            vorn.append(wort, 0, static_cast<size_t>(p) + 1);
            vorn += '-';
            std::string hinten = wort.substr(static_cast<size_t>(p) + 1);
            if (k + 1 < w.size()) {
                hinten += fuge;
                hinten += Verbunden(w, k + 1, w.size(), fuge);
            }
            getrennt.emplace_back(vorn, hinten);
        }
    }
    const std::string ganz = Verbunden(w, 0, w.size(), fuge);
    // the key's name gives way to a label's words before a word is split
    for (const auto* art : {&zwei, &getrennt})
        for (bool mit_name : {true, false}) {
            for (Font* f : {Helv11, Helv09, Helv08}) {
                const int y[1] = {Y};
                if (art == &zwei && f && legen(f, &ganz, 1, y, mit_name)) return satz;
            }
            for (Font* f : {Helv09, Helv08}) {
                if (!f) continue;
                f->Abstand = 1;
                auto breite = [f](const std::pair<std::string, std::string>& z) {
                    return std::max(Text_Width(f, z.first.c_str()), Text_Width(f, z.second.c_str()));
                };
                // the words' breaks the wider line narrowest first; a word's
                // splits as the text box takes them
                std::vector<std::pair<std::string, std::string>> folge = *art;
                if (art == &zwei)
                    std::stable_sort(folge.begin(), folge.end(),
                                     [&](const auto& a, const auto& b) { return breite(a) < breite(b); });
                for (const auto& z : folge) {
                    const std::string zeile[2] = {z.first, z.second};
                    if (legen(f, zeile, 2, Zwei_Zeilen(f, Y).data(), mit_name)) return satz;
                }
            }
        }
    // none fits even alone (a word of three parts on the shortest slots): the smallest
    // font, on two lines at the break that leaves the wider line narrowest,
    // each line cut where the slot ends
    Font* f = Helv08 ? Helv08 : Helv11;
    f->Abstand = 1;
    std::pair<std::string, std::string> z{ganz, ""};
    auto breite = [f](const std::pair<std::string, std::string>& z) {
        return std::max(Text_Width(f, z.first.c_str()), Text_Width(f, z.second.c_str()));
    };
    if (Helv08)
        for (const auto& k : zwei)
            if (z.second.empty() || breite(k) < breite(z)) z = k;
    satz.font = f;
    satz.name = false;
    satz.x = links;
    satz.zeilen = z.second.empty() ? 1 : 2;
    const std::array<int, 2> y = Zwei_Zeilen(f, Y);
    satz.y[0] = satz.zeilen == 1 ? Y : y[0];
    satz.y[1] = y[1];
    satz.zeile[0] = z.first;
    satz.zeile[1] = z.second;
    for (std::string& zeile : satz.zeile)
        while (!zeile.empty() && Text_Kasten(f, zeile, links, 0).rechts > RECHTS) zeile.pop_back();
    return satz;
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

// The bar's own pixels: each slot's rectangle with a row above and below it,
// where its label and its band of the bar reach. Left of them, beside the
// short slots, the page draws (a result bar, a scroll bar), and only the
// glow's halo may stand there.
bool In_Leiste(const FTaste* slots, int x, int y)
{
    for (int i = 0; i < FTASTEN_ANZAHL; i++) {
        const FTaste& s = slots[i];
        if (Slot_Da(s) && x >= s.X && x < s.X + s.W && y >= s.Y - 1 && y <= s.Y + s.H + 1) return true;
    }
    return false;
}

uint8_t* Pixel_Bei(Bild* b, int x, int y)
{
    const Bild_Map& m = *b->Map;
    return m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes + static_cast<size_t>(x) * Bytes_Pro_Pixel(m.Tiefe);
}

// The pixels the last glow put beside the bar, with what it put there: only
// these go back to the background, and only while the screen still shows
// them (a page drawn since keeps its own).
struct Glanz_Spur {
    int links = 0, oben = 0, rechts = -1, unten = -1;
    std::vector<int> x, y;
    std::vector<uint32_t> wert;
};
Glanz_Spur glanz_spur;

// The screen's pixels go through a picture of the background's depth: the
// screen may be a window onto the card, and the pointer keeps out of them.
void Spur_Zurueck()
{
    Bild* hg = Global_Rasen_Bild;
    const Glanz_Spur spur = std::move(glanz_spur);
    glanz_spur = {};
    if (spur.x.empty() || !hg || !hg->Map) return;
    const int br = spur.rechts - spur.links + 1, ho = spur.unten - spur.oben + 1;
    Bild* schirm = Alloc_Bild(br, ho, hg->Map->Tiefe);
    Bild* grund = Alloc_Bild(br, ho, hg->Map->Tiefe);
    if (schirm && grund) {
        Blit_Bild(&Screen_Bild, spur.links, spur.oben, br, ho, schirm, 0, 0);
        Blit_Bild(hg, spur.links, spur.oben, br, ho, grund, 0, 0);
        const int bpp = Bytes_Pro_Pixel(hg->Map->Tiefe);
        for (size_t k = 0; k < spur.x.size(); k++) {
            const int x = spur.x[k] - spur.links, y = spur.y[k] - spur.oben;
            uint8_t* p = Pixel_Bei(schirm, x, y);
            uint32_t v = 0;
            std::memcpy(&v, p, bpp);
            if (v == spur.wert[k]) std::memcpy(p, Pixel_Bei(grund, x, y), bpp);
        }
        Blit_Bild(schirm, 0, 0, br, ho, &Screen_Bild, spur.links, spur.oben);
    }
    Free_Bild(schirm);
    Free_Bild(grund);
}

// The bar comes back from the background: its own pixels, and beside it
// those the glow put there.
void Alle_Zurueck(const FTaste* slots)
{
    Spur_Zurueck();
    if (!Global_Rasen_Bild) return;
    for (int i = 0; i < FTASTEN_ANZAHL; i++) {
        const FTaste& s = slots[i];
        if (Slot_Da(s)) Blit_Bild(Global_Rasen_Bild, s.X, s.Y - 1, s.W, s.H + 3, &Screen_Bild, s.X, s.Y - 1);
    }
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

// The hover or press glow of slot i on the screen. Its halo reaches four
// pixels left of the slot and over the rows beside it: there it stands only
// where the screen shows the background, never over what the page drew.
void Glanz(const FTaste* slots, int i, bool druck)
{
    const FTaste& s = slots[i];
    if (Ftasten_Wenig_Speicher() || !Slot_Da(s)) return;
    const Menu_Zustand_Satz& m = Menu_Zustand;
    Bild* gesicht = Band(m.ftasten_bilder[druck ? 2 : 0], i);
    Bild* maske = Band(m.ftasten_bilder[druck ? 3 : 1], i);
    Bild* flaeche = Alloc_Bild(FTASTE_BAND_BR, FTASTE_BAND_HO, Knopf_Screen_Tiefe());
    Bild* ergebnis = Alloc_Bild(FTASTE_BAND_BR, FTASTE_BAND_HO, Knopf_Screen_Tiefe());
    Bild* hg = Global_Rasen_Bild;
    if (gesicht && maske && flaeche && ergebnis) {
        Knopf_Glanz(hg ? hg : &Screen_Bild, 542, s.Y - 4, maske, gesicht, flaeche, ergebnis);
        const int ab = FTASTE_BAND_BR - s.W - 4, x0 = SCHIRM_BR - s.W - 4, y0 = s.Y - 4, br = s.W + 4;
        Spur_Zurueck();
        const bool vergleichbar = hg && hg->Map && Screen_Bild.Map && hg->Map->Tiefe == flaeche->Map->Tiefe;
        Bild* schirm = vergleichbar ? Alloc_Bild(br, FTASTE_BAND_HO, hg->Map->Tiefe) : nullptr;
        Bild* grund = vergleichbar ? Alloc_Bild(br, FTASTE_BAND_HO, hg->Map->Tiefe) : nullptr;
        if (schirm && grund) {
            // the glow over the screen as it stands: the bar's own pixels
            // all, beside it those that show the background
            Blit_Bild(&Screen_Bild, x0, y0, br, FTASTE_BAND_HO, schirm, 0, 0);
            Blit_Bild(hg, x0, y0, br, FTASTE_BAND_HO, grund, 0, 0);
            const int bpp = Bytes_Pro_Pixel(hg->Map->Tiefe);
            Glanz_Spur& spur = glanz_spur;
            spur.links = x0, spur.oben = y0, spur.rechts = x0 + br - 1, spur.unten = y0 + FTASTE_BAND_HO - 1;
            const Bild_Map& sm = *Screen_Bild.Map;
            for (int y = std::max(y0, 0); y < std::min(y0 + FTASTE_BAND_HO, std::min(sm.Ho, hg->Map->Ho)); y++)
                for (int x = std::max(x0, 0); x < std::min(x0 + br, std::min(sm.Br, hg->Map->Br)); x++) {
                    uint8_t* p = Pixel_Bei(schirm, x - x0, y - y0);
                    const uint8_t* neu = Pixel_Bei(flaeche, ab + x - x0, y - y0);
                    const bool eigen = In_Leiste(slots, x, y);
                    if (!eigen && std::memcmp(p, Pixel_Bei(grund, x - x0, y - y0), bpp) != 0) continue;
                    std::memcpy(p, neu, bpp);
                    if (eigen) continue;
                    uint32_t v = 0;
                    std::memcpy(&v, neu, bpp);
                    spur.x.push_back(x);
                    spur.y.push_back(y);
                    spur.wert.push_back(v);
                }
            Blit_Bild(schirm, 0, 0, br, FTASTE_BAND_HO, &Screen_Bild, x0, y0);
        } else {
            Blit_Bild(flaeche, ab, 0, br, FTASTE_BAND_HO, &Screen_Bild, x0, y0);
        }
        Free_Bild(schirm);
        Free_Bild(grund);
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

namespace {

// Everything the bar draws into a picture: the halves and the labels, a row
// above the first slot and below the last included.
constexpr int BEREICH_X = 546, BEREICH_Y = 92, BEREICH_BR = SCHIRM_BR - BEREICH_X, BEREICH_HO = 389 - BEREICH_Y;

// The ground under the bar as the picture held it before the bar was drawn,
// and the bar's area as drawn: a slot filled again is drawn over the clean
// ground, not over its old label. The copy belongs to the picture it was
// taken from only while that picture's area still stands as drawn; each
// background a menu loads anew gives a new one.
struct Leisten_Grund {
    const Bild* bild = nullptr;
    Bild* sauber = nullptr;
    Bild* gezeichnet = nullptr;
    uint32_t resets = 0;  // Speicher_Resets when the copies were made
};
Leisten_Grund grund;

// The copies are blocks of the memory log: once its reset freed them they
// are gone, and a pointer left to them would read, or free, the block's
// next owner.
void Grund_Pruefen()
{
    if (grund.resets == Speicher_Resets()) return;
    grund = Leisten_Grund{};
    grund.resets = Speicher_Resets();
}

Bild* Bereich_Kopie(Bild* bild)
{
    Bild* b = Alloc_Bild(BEREICH_BR, BEREICH_HO, bild->Map->Tiefe);
    if (b) Blit_Bild(bild, BEREICH_X, BEREICH_Y, BEREICH_BR, BEREICH_HO, b, 0, 0);
    return b;
}

bool Gleich(const Bild* a, const Bild* b)
{
    if (!a || !b || a->Map->Tiefe != b->Map->Tiefe || a->Map->Br != b->Map->Br || a->Map->Ho != b->Map->Ho)
        return false;
    return std::memcmp(a->Map->Pixel, b->Map->Pixel, static_cast<size_t>(a->Map->Zeilen_Bytes) * a->Map->Ho) == 0;
}

void Grund_Vergessen()
{
    Grund_Pruefen();
    grund.sauber = Free_Bild(grund.sauber);
    grund.gezeichnet = Free_Bild(grund.gezeichnet);
    grund.bild = nullptr;
}

// The clean ground under the bar into the picture before the bar is drawn:
// the kept one where the picture still shows the bar as last drawn there,
// else the picture's own (a background just loaded), kept for next time.
void Grund_Legen(Bild* bild)
{
    Grund_Pruefen();
    if (grund.bild == bild && grund.sauber && grund.gezeichnet) {
        Bild* jetzt = Bereich_Kopie(bild);
        const bool unveraendert = Gleich(jetzt, grund.gezeichnet);
        Free_Bild(jetzt);
        if (unveraendert) {
            Blit_Bild(grund.sauber, 0, 0, BEREICH_BR, BEREICH_HO, bild, BEREICH_X, BEREICH_Y);
            return;
        }
    }
    Grund_Vergessen();
    grund.bild = bild;
    grund.sauber = Bereich_Kopie(bild);
}

}  // namespace

void FTasten_Vorrat_Vergessen()
{
    ftasten_vorrat.Leeren();
}

void FTasten_Reset()
{
    ftasten_vorrat.Leeren();
    Grund_Vergessen();
    glanz_spur = {};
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
    Grund_Vergessen();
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
    Grund_Legen(bild);
    Haelfte(bild, slots, 0, 0, 93);
    Haelfte(bild, slots, 1, 5, 269);
    Satz satz[FTASTEN_ANZAHL];
    for (int i = 0; i < FTASTEN_ANZAHL; i++)
        if (slots[i].Belegt && Slot_Da(slots[i])) satz[i] = Satz_Von(slots[i], i);
    if (Helv09) {
        Set_Font(bild, Helv09, 17, 1);
        for (int i = 0; i < FTASTEN_ANZAHL; i++) {
            if (!satz[i].name) continue;
            const Tastenname n = Tastenname_Von(i);
            Draw_Text(bild, n.text, n.x, n.y, 0xFFFF);
        }
    }
    for (const Satz& z : satz) {
        if (!z.zeilen) continue;
        Set_Font(bild, z.font, TEXT_UMRISS_DUNKEL, 1);
        for (int k = 0; k < z.zeilen; k++) Draw_Text(bild, z.zeile[k].c_str(), z.x, z.y[k], 0xFFFF);
    }
    grund.gezeichnet = Free_Bild(grund.gezeichnet);
    grund.gezeichnet = Bereich_Kopie(bild);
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
        Glanz(slots, unter, false);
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
            Maus_Loslassen_Warten(k.Nummer);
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
            if (auf) Glanz(slots, gedrueckt, true);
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
                Glanz(slots, i, true);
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
