#include "ui/textbox.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <strings.h>

#include "gfx/blit.h"
#include "gfx/font.h"

Textbox_Zustand_Satz Textbox_Zustand;

namespace {

Textbox_Zustand_Satz& T = Textbox_Zustand;

// What Draw_Textbox has not handed on yet of the paragraph (null: nothing).
const char* absatz_rest = nullptr;
// While a paragraph's rest is measured nothing is drawn, and only the first
// split is decided beforehand (-1: none; 0 the word goes whole to the next
// line, 1 it is split); every later one is made wherever it fits.
bool messen = false;
int erzwungen = -1;

const char VOKALE[17] = {'A', 'E', 'I', 'O', 'U', 'a', 'e', 'i', 'o', 'u', '[', '{', ']', '}', '|', '|', 'y'};

// Letter groups a split must not cut, in the order they are tried. The last
// four keep "sch" with the consonant after it, which begins a syllable in
// German far more often than it ends one ("zuge-schnitten", "be-schreiben",
// "ge-schwächt"); "schl" is left out, since "Deutsch-land" and
// "mensch-lich" split after the "sch".
const char* const CLUSTER[] = {"sch", "ch",  "sp",  "bl",  "pl",   "fl",   "gl",   "cl",   "kl",
                               "phl", "br",  "pr",  "dr",  "tr",   "fr",   "vr",   "gr",   "cr",
                               "kr",  "phr", "str", "thr", "th",   "gn",   "kn",   "chp",  "chr",
                               "}b",  "ver", "st",  "schn", "schr", "schw", "schm"};

int Breite(Bild* bild, const char* text) { return bild && bild->Schrift ? Text_Width(bild->Schrift, text) : 0; }

int Laenge(const char* s) { return static_cast<int>(std::strlen(s)); }

// The line's left x and width at the current line y: beside the inset, on its
// wider side, while the line lies level with it.
void Box(int breite, int& x, int& w, int y)
{
    x = T.links_x;
    w = breite;
    if (T.inset_links == -1 || y < T.inset_oben || y > T.inset_unten) return;
    int links = T.inset_links - T.links_x, rechts = breite - (T.inset_rechts - T.links_x);
    if (links > rechts) {
        w = links;
    } else {
        x = T.inset_rechts;
        w = rechts;
    }
}

void Box(int breite, int& x, int& w) { Box(breite, x, w, T.zeile_y); }

void Leeren()
{
    T.zeile[0] = 0;
    T.worte = 0;
}

// After every line, drawn or not, the cursor position moves on past it.
void Cursor_Weiter(int laenge)
{
    T.cursor_pos -= laenge + 1;
    if (T.cursor_pos == -1) T.cursor_pos = 0;
}

// Draws the line (centred or from x), runs the cursor and counts its characters.
void Zeile_Zeichnen(Bild* bild, int x, int w, uint16_t farbe)
{
    if (messen) return;
    if (T.flags & TEXTBOX_ZENTRIERT)
        Draw_Text_Zentriert(bild, T.zeile, x, x + w, T.zeile_y, farbe);
    else
        Draw_Text(bild, T.zeile, x, T.zeile_y, farbe);
    Draw_Textbox_Cursor(bild, T.zeile, x, T.zeile_y, w);
}

bool Unten_Voll()
{
    if (T.unten_grenze && T.zeile_y + T.zeilen_hoehe > T.unten_grenze) {
        T.ueberlauf = 1;
        return true;
    }
    T.ueberlauf = 0;
    return false;
}

void Naechste_Zeile(int laenge)
{
    Cursor_Weiter(laenge);
    T.zeichen_gesamt += T.zeichen_zeile;
    T.zeichen_zeile = 0;
    T.zeile_y = static_cast<int16_t>(T.zeile_y + T.zeilen_hoehe + 1);
    Leeren();
}

// Closes a line that the next word did not fit: justifies it when asked, draws
// it, steps on. False when the bottom limit refused it (the line then stays).
bool Zeile_Schliessen(Bild* bild, int x, int w, uint16_t farbe)
{
    int luecken = --T.worte;
    std::fill(T.eingefuegt, T.eingefuegt + TEXTBOX_WORTE, 0);
    if ((T.flags & TEXTBOX_BLOCKSATZ) && luecken >= 1) {
        int laenge = Laenge(T.zeile);
        for (int i = 0; Breite(bild, T.zeile) < w && laenge + 1 < TEXTBOX_ZEILE; i = (i + 1) % luecken) {
            int stelle = T.wort_enden[i];
            Insert_Leerzeichen(T.zeile, stelle);
            laenge++;
            T.eingefuegt[i]++;
            for (int j = i + 1; j <= luecken; j++) T.wort_enden[j]++;
            if (stelle < T.cursor_pos) T.cursor_pos++;
        }
    }
    T.cursor_blanks = 0;
    for (int i = 0; i < luecken; i++)
        if (x + Get_Textbreite_Bis(bild, T.zeile, T.wort_enden[i]) < T.cursor_spalte_x) T.cursor_blanks += T.eingefuegt[i];
    if (Unten_Voll()) return false;
    int laenge = Laenge(T.zeile);
    if (Breite(bild, T.zeile) <= w + 1) Zeile_Zeichnen(bild, x, w, farbe);
    Naechste_Zeile(laenge);
    return true;
}

int Zeilen_Danach(Bild* bild, const char* wort, int breite, bool teilen);

void Wort_Dazu(Bild* bild, const char* eingabe, int breite, uint16_t farbe)
{
    char rest[TEXTBOX_WORT + 1];
    std::strncpy(rest, eingabe, TEXTBOX_WORT);
    rest[TEXTBOX_WORT] = 0;
    char* wort = rest;
    // an empty word (a second separator in a row) still adds its blank
    for (;;) {
        int x, w;
        Box(breite, x, w);
        int laenge = Laenge(T.zeile), wl = Laenge(wort);
        bool luecke = laenge > 0;
        if (laenge + luecke + wl < TEXTBOX_ZEILE) {
            char kandidat[TEXTBOX_ZEILE];
            std::memcpy(kandidat, T.zeile, laenge);
            if (luecke) kandidat[laenge] = ' ';
            std::memcpy(kandidat + laenge + luecke, wort, wl + 1);
            if (Breite(bild, kandidat) <= w - 4) {
                std::memcpy(T.zeile, kandidat, laenge + luecke + wl + 1);
                if (T.worte < TEXTBOX_WORTE) T.wort_enden[T.worte++] = static_cast<int16_t>(laenge + luecke + wl);
                return;
            }
        }
        if (wl == 0) return;
        int p = 0;
        int benutzt = Get_Textbreite_Bis(bild, T.zeile, laenge + 1);
        char ganz[TEXTBOX_WORT + 1];
        std::memcpy(ganz, wort, wl + 1);
        bool teilen = Find_Trennstelle(bild, wort, w - 8, benutzt, &p) == 1;
        // A split after a word on the line is made only where it saves a
        // line: else it leaves a fragment ("Ka-" / "der") where the whole
        // word would have stood. (The split of a word alone on its line
        // always saves one.)
        if (teilen && T.worte > 0) {
            if (messen && erzwungen >= 0) teilen = erzwungen == 1;
            else if (!messen) teilen = Zeilen_Danach(bild, ganz, breite, true) < Zeilen_Danach(bild, ganz, breite, false);
            erzwungen = -1;
            if (!teilen) std::memcpy(wort, ganz, wl + 1);  // "Zuk-ker" spelled back
        }
        if (!teilen && T.worte == 0) {
            p = wl / 2;  // nothing fits and no syllable helps: cut it
            teilen = true;
        }
        if (teilen && laenge + luecke + p + 2 >= TEXTBOX_ZEILE) teilen = false;  // no room left on the line
        if (teilen) {
            if (luecke) {
                T.zeile[laenge++] = ' ';
                T.worte++;
            }
            std::memcpy(T.zeile + laenge, wort, p + 1);
            T.zeile[laenge + p + 1] = '-';
            T.zeile[laenge + p + 2] = 0;
            T.zeichen_zeile += p + 1;
            T.trenn_laenge += p + 1;
            // the "-" and the blank the split did not consume
            if (T.cursor_pos > laenge + p) T.cursor_pos += 2;
            wort += p + 1;
            if (T.worte == 0) T.worte = 1;
        }
        if (!Zeile_Schliessen(bild, x, w, farbe)) return;  // full: the rest is dropped
        if (!*wort) return;
    }
}

void Absatz_Ende(Bild* bild, int breite, uint16_t farbe)
{
    int x, w;
    Box(breite, x, w);
    if (Unten_Voll()) return;
    int laenge = Laenge(T.zeile);
    Zeile_Zeichnen(bild, x, w, farbe);
    Naechste_Zeile(laenge);
}

}  // namespace

int Check_Vokal(char c)
{
    for (char v : VOKALE)
        if (c == v) return 1;
    return 0;
}

int Check_Silbe_Vokal(const char* teil, int n)
{
    if (n < 2) return 0;
    for (int i = 0; i < n; i++)
        if (Check_Vokal(teil[i])) return 1;
    return 0;
}

int Check_Trenn_Konsonanten(const char* wort, int p, int)
{
    if (Check_Vokal(wort[p + 1])) return 0;
    for (int k = p; k >= 0 && !Check_Vokal(wort[k]); k--)
        for (const char* c : CLUSTER) {
            int n = Laenge(c);
            if (k + n > p + 1 && strncasecmp(wort + k, c, n) == 0) return 0;
        }
    return 1;
}

int Check_Trennstelle(const char* wort, int p, int letzte)
{
    return Check_Silbe_Vokal(wort, p + 1) && Check_Silbe_Vokal(wort + p + 1, letzte - p) &&
           Check_Trenn_Konsonanten(wort, p, letzte);
}

int Find_Trennstelle(Bild* bild, char* wort, int grenze, int benutzt, int* position)
{
    int letzte = std::min(Laenge(wort), TEXTBOX_WORT) - 1;
    for (int p = letzte; p >= 0; p--) {
        if (!Check_Trennstelle(wort, p, letzte)) continue;
        if (Get_Textbreite_Bis(bild, wort, p + 1) + benutzt < grenze) {
            if (wort[p] == 'c' && wort[p + 1] == 'k') wort[p] = 'k';
            *position = p;
            return 1;
        }
        letzte = p;  // the part up to the later split must be a syllable itself
    }
    return 0;
}

void Insert_Leerzeichen(char* text, int position)
{
    int n = Laenge(text);
    if (position < 0 || position > n) return;
    std::memmove(text + position + 1, text + position, n - position + 1);
    text[position] = ' ';
}

void Draw_Text_Zentriert(Bild* bild, const char* text, int x1, int x2, int y, uint16_t farbe)
{
    Draw_Text(bild, text, ((x1 + x2) >> 1) - (Breite(bild, text) >> 1), y, farbe);
}

void Draw_Text_Mittig(Bild* bild, const char* text, int x, int y, uint16_t farbe)
{
    if (!bild) return;
    Draw_Text_Zentriert(bild, text, x, x, y - Font_Hoehe(bild->Schrift) / 2, farbe);
}

void Draw_Textbox_Cursor(Bild* bild, const char* text, int x, int y, int breite)
{
    if (!T.cursor_an || !bild) return;
    char zeile[TEXTBOX_CURSOR_ZEILE + 1];
    std::strncpy(zeile, text, TEXTBOX_CURSOR_ZEILE);
    zeile[TEXTBOX_CURSOR_ZEILE] = 0;
    int laenge = Laenge(zeile), schritt = T.zeilen_hoehe + 1;
    if ((T.cursor_bewegen == 1 && y == T.cursor_zeile_y - schritt) ||
        (T.cursor_bewegen == 2 && y == T.cursor_zeile_y + schritt)) {
        int n = 0;
        while (n < laenge && x + Get_Textbreite_Bis(bild, zeile, n + 1) <= T.cursor_spalte_x) n++;
        T.cursor_abs = T.zeichen_gesamt + n - T.cursor_blanks;
        T.cursor_pos = n;
        T.cursor_bewegen = 0;
    }
    if (T.cursor_bewegen == 1 && y == T.cursor_zeile_y) T.cursor_bewegen = 0;
    if (T.cursor_bewegen == 2 && T.letzte_zeile) T.cursor_bewegen = 0;
    if (T.cursor_bewegen || T.cursor_pos < -3 || (T.cursor_pos > laenge && !T.letzte_zeile)) return;
    int pos = std::clamp(T.cursor_pos, 0, laenge);
    int links = x + Get_Textbreite_Bis(bild, zeile, pos);
    if (pos == laenge && T.letzte_zeile == 2) links += 2;
    char unter[2] = {pos < laenge ? zeile[pos] : ' ', 0};
    int rechts = std::max(links + Breite(bild, unter) - 2, links + 1);
    int rand = x + breite, h = T.zeilen_hoehe;
    if (T.einfuegen) {
        int sx = std::max(std::min(links - 1, rand), x);
        Fill_Rect(bild, sx, y, 1, h, T.cursor_farbe);
        links = sx;
    } else {
        if (rechts > rand) {
            links = rand - 1;
            rechts = rand;
        }
        Fill_Rect(bild, links, y + h - 2, rechts - links + 1, 2, T.cursor_farbe);
    }
    if (!T.spalte_halten) T.cursor_spalte_x = links;
    T.cursor_zeile_y = y;
    T.cursor_pos = -3;
}

int16_t Handle_Textbox(Bild* bild, const char* wort, int breite, int x, int y, int modus, int flags, uint16_t farbe)
{
    if (!bild || !bild->Schrift) return T.zeile_y;
    const Font* f = bild->Schrift;
    const Bild* streifen = f->Streifen ? f->Streifen : f->Datei_Streifen;
    T.zeilen_hoehe = streifen && streifen->Map ? streifen->Map->Ho : 0;
    switch (modus) {
    case TEXTBOX_OEFFNEN:
        T.flags = static_cast<uint8_t>(flags);
        T.links_x = static_cast<int16_t>(x);
        T.oben_y = T.zeile_y = static_cast<int16_t>(y);
        Leeren();
        break;
    case TEXTBOX_WORT_DAZU:
        if (wort) Wort_Dazu(bild, wort, breite, farbe);
        break;
    case TEXTBOX_ABSATZ:
        Absatz_Ende(bild, breite, farbe);
        break;
    }
    return T.zeile_y;
}

namespace {

constexpr char NBSP = static_cast<char>(0xFF);

// The code page's non-breaking blank is 0xFF; its 0xA0 is the acute a of
// names like Vazquez, which a separator there tore into two words.
bool Trenner(char c) { return c == ' ' || c == '\r' || c == NBSP; }

int Wortlaenge(const char* p)
{
    int n = 0;
    while (p[n] && !Trenner(p[n]) && n < TEXTBOX_WORT) n++;
    return n;
}

// The lines the open line and the rest of the paragraph take when the word
// that does not fit is split on the open line (teilen) or goes whole to the
// next: laid out without drawing, every later split made wherever it fits,
// which gives the fewest lines the rest can take. The box is left as it was.
int Zeilen_Danach(Bild* bild, const char* wort, int breite, bool teilen)
{
    const auto vorher = std::make_unique<Textbox_Zustand_Satz>(T);
    const char* const rest = absatz_rest;
    messen = true;
    erzwungen = teilen ? 1 : 0;
    T.unten_grenze = 0;
    const int oben = T.zeile_y;
    Wort_Dazu(bild, wort, breite, 0);
    erzwungen = -1;
    const char* p = rest ? rest : "";
    if (*p == ' ' || *p == NBSP) p++;
    while (*p && *p != '\r') {
        char w[TEXTBOX_WORT + 1];
        const int n = Wortlaenge(p);
        std::memcpy(w, p, n);
        w[n] = 0;
        p += n;
        Wort_Dazu(bild, w, breite, 0);
        if (*p == ' ' || *p == NBSP) p++;
    }
    const int zeilen = (T.zeile_y - oben) / (T.zeilen_hoehe + 1) + (T.zeile[0] ? 1 : 0);
    messen = false;
    T = *vorher;
    return zeilen;
}

}  // namespace

int Draw_Textbox(Bild* bild, const char* text, int breite, uint16_t farbe)
{
    T.cursor_pos = T.cursor_abs;
    T.zeichen_zeile = T.zeichen_gesamt = 0;
    if (!text) return T.zeile_y & 0xFF;
    const char* p = text;
    while (*p) {
        // a word: the run up to a separator, handed on in pieces the engine takes
        char wort[TEXTBOX_WORT + 1];
        const int n = Wortlaenge(p);
        std::memcpy(wort, p, n);
        wort[n] = 0;
        p += n;
        T.trenn_laenge = 0;
        // whether a split saves a line depends on the words that follow
        absatz_rest = p;
        Handle_Textbox(bild, wort, breite, 0, 0, TEXTBOX_WORT_DAZU, 0, farbe);
        absatz_rest = nullptr;
        T.zeichen_zeile += n - T.trenn_laenge;
        T.trenn_laenge = 0;
        if (*p == '\r') {
            T.zeichen_zeile++;
            Handle_Textbox(bild, nullptr, breite, 0, 0, TEXTBOX_ABSATZ, 0, farbe);
            p++;
        }
        if (*p == ' ' || *p == NBSP) {
            T.zeichen_zeile++;
            p++;
        }
        if (!*p) break;
    }
    return T.zeile_y & 0xFF;
}

void Textbox_Reset() { T = Textbox_Zustand_Satz{}; }
