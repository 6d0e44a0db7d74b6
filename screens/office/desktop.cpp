#include "screens/office/desktop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "system/bytes.h"
#include "system/datei_vorrat.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/text_puffer.h"
#include "business/finanzen.h"
#include "gfx/bild_vorrat.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "presentation/tacho.h"
#include "screens/club/boerse.h"
#include "screens/office/menu_haupt.h"
#include "screens/office/statuszeile.h"
#include "screens/office/ticker.h"
#include "screens/office/uhr.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/speicher.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/requester.h"
#include "ui/textbox.h"
#include "platform/host/host.h"
#include "setup/textfeld.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "ui/datei_laden.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/portrait.h"
#include "ui/wappen.h"
#include "world/datum.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/platzkurve.h"
#include "world/saison_stand.h"
#include "world/texte.h"

int32_t Desktop_Anzahl = 14;
uint8_t* Hmmask = nullptr;
const int32_t Palette_Widget[14] = {10, 9, 11, 13, 4, 8, 12, 6, 5, 7, 2, 0, 3, 14};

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
    // the own curve stands left of where it could: its frame would lie over
    // the top of the club's information line beside the manager's face
    {252, 40, 152, 124, 1, 10, 1},  // own season curve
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

namespace {

// A record a file brought may place and size a widget on the screen only
// (-1: not yet known): beyond it, drawing, hit tests and the drag would
// reckon far off the screen's edges and past the range of their numbers.
bool Design_Satz_Gueltig(const uint8_t* s)
{
    auto feld = [&](int o) { return int32_t(Lese_U32(s + o)); };
    return feld(0) >= -1 && feld(0) <= 640 && feld(4) >= -1 && feld(4) <= 480 && feld(8) >= -1 && feld(8) <= 640 &&
           feld(12) >= -1 && feld(12) <= 480;
}

}  // namespace

bool Load_Design(const char* pfad)
{
    FILE* f = pfad ? fi_fopen(pfad, "rb") : nullptr;
    bool geladen = false;
    if (f) {
        uint8_t neu[DESKTOP_WIDGET_BYTES];
        std::memcpy(neu, Desktop_Widget, sizeof neu);
        const size_t n = fi_fread(neu, 1, DESKTOP_WIDGET_BYTES, f);
        fi_fclose(f);
        uint8_t* satz = neu + DESKTOP_IMAGE_WIDGET * DESKTOP_WIDGET_SATZ;
        Schreibe_U32(satz + 8, DESKTOP_IMAGE_BR);
        Schreibe_U32(satz + 12, DESKTOP_IMAGE_HO);
        geladen = true;
        for (size_t r = 0; r * DESKTOP_WIDGET_SATZ < n; r++) geladen &= Design_Satz_Gueltig(neu + r * DESKTOP_WIDGET_SATZ);
        if (geladen) std::memcpy(Desktop_Widget, neu, sizeof neu);
        Debug_Zeile(geladen ? "design geladen" : "design beschaedigt", 1, Farb_Tabelle[FARBE_STANDARD]);
    } else {
        Debug_Zeile(pfad ? pfad : "", 1, Farb_Tabelle[FARBE_STANDARD]);
    }
    uint8_t* satz = Desktop_Widget + DESKTOP_IMAGE_WIDGET * DESKTOP_WIDGET_SATZ;
    Schreibe_U32(satz + 8, DESKTOP_IMAGE_BR);
    Schreibe_U32(satz + 12, DESKTOP_IMAGE_HO);
    return geladen;
}

namespace {

constexpr int OBEN = 36, UNTEN = 440;  // the widgets stay between these lines
constexpr int BAND_BR = 340;
constexpr int ERGEBNIS_HO = 102;  // the results band picture, also the ghost of a drag
constexpr uint16_t FAST_SCHWARZ = 0x0821, GELB = 0xFFE0, WEISS = 0xFFFF;
constexpr int ZEITUNG_X = 10, ZEITUNG_Y = 4, ZEITUNG_BR = 39, ZEITUNG_HO = 33;
// The "rechner.all" pieces of the date sheet and the account box.
constexpr int BLATT_X = 204, BLATT_Y = 0, BLATT_BR = 108, BLATT_HO = 76;
constexpr int BUCHSTABEN_X = 416, BUCHSTABEN_Y = 0, BUCHSTABEN_BR = 224, BUCHSTABEN_HO = 80;
constexpr int ZIFFERN_X = 434, ZIFFERN_Y = 80, ZIFFERN_BR = 180, ZIFFERN_HO = 27, ZIFFER_BR = 18;
constexpr int KASTEN_X = 204, KASTEN_Y = 76, KASTEN_BR = 148, KASTEN_HO = 108;
// the steps of the price bar in the account box on the desk
constexpr int KASTEN_SCHRITTE = 30;
constexpr int BALKEN_X = 204, BALKEN_Y = 184, BALKEN_BR = 324, BALKEN_HO = 24;
constexpr int LEER_X = 226, LEER_Y = 155, LEER_BR = 124;
constexpr int PREIS_MIN = 5, PREIS_SCHRITT = 4;
// The palette.
constexpr int PALETTE_X = 128, PALETTE_Y = 432, ICON = 24, ICONS = 16;
// The screen area the palette slides into.
constexpr int FLAECHE_X = 120, FLAECHE_Y = 408, FLAECHE_BR = 400, FLAECHE_HO = 72;
constexpr int RETRACE_MS = 14;  // one picture at 70 Hz
// The design name box: at most eight characters.
constexpr int DESIGN_NAME_X = 270, DESIGN_NAME_Y = 410, DESIGN_NAME_MAX = 8;

uint8_t* Satz(int n) { return Desktop_Widget + n * DESKTOP_WIDGET_SATZ; }

// The desktop's three colours beyond the interface entries of the colour
// table: 44 the light bands, 45 the opponent's texts, 46 the manager's own.
uint16_t Farbe(int i)
{
    switch (i) {
    case 44: return 0xBDF7;
    case 45: return 0xFCD3;
    case 46: return 0xFEA0;
    default: return i >= 0 && i < FARB_ANZAHL ? uint16_t(Farb_Tabelle[i] & 0xFFFF) : 0xFFFF;
    }
}

int Eigener_Verein() { return Manager_Aktuell < MANAGER_SLOTS ? Manager[Manager_Aktuell].Verein : -1; }

// ---- What the desk keeps from one day to the next ----
//
// The office opens every day, and each opening drew its desk from the files
// again: every piece of "rechner.all" cut, the portrait read and scaled, the
// opponent's crest read out of the whole crest file (the office's largest
// cost in a season after its crest). A picture is kept with what it was made
// of (its file as it stands, the depth, its size and number) and taken again
// while all of that is the same, so a day's desk costs only what changed: one
// look at each file per drawing. The pieces are every desk's; the portrait and
// the opponent's crest each human manager's own, as the desks of a game of
// several managers open in turn.

// The pieces of "rechner.all" the desk draws: the date sheet, its letters and
// digits, the account box and its price bar.
enum { STUECK_BLATT, STUECK_BUCHSTABEN, STUECK_ZIFFERN, STUECK_KASTEN, STUECK_BALKEN, STUECKE };
constexpr int STUECK_RECHTECK[STUECKE][4] = {
    {BLATT_X, BLATT_Y, BLATT_BR, BLATT_HO},         {BUCHSTABEN_X, BUCHSTABEN_Y, BUCHSTABEN_BR, BUCHSTABEN_HO},
    {ZIFFERN_X, ZIFFERN_Y, ZIFFERN_BR, ZIFFERN_HO}, {KASTEN_X, KASTEN_Y, KASTEN_BR, KASTEN_HO},
    {BALKEN_X, BALKEN_Y, BALKEN_BR, BALKEN_HO},
};
struct Desk_Vorrat {
    Bild_Vorrat stuecke{STUECKE};  // cut from "rechner.all" as it stood at the drawing's look
    Bild_Vorrat portrait[MANAGER_MENSCHEN];
    Bild_Vorrat gegner_wappen[MANAGER_MENSCHEN];
    Bild_Vorrat zeitung;  // the newspaper on the desk, shared while an office is open
    bool zeitung_offen = false;
};
Desk_Vorrat desk_vorrat;

// The desk of the manager now at it (the national coach's and the start's
// share the first).
int Vorrat_Platz() { return Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0; }

std::string Rechner_Pfad() { return Make_Path("rechner.all", DIR_GRAFIK); }

Bild* Rechner_Schnitt(int x, int y, int w, int h)
{
    return Load_All_Cut(Rechner_Pfad().c_str(), Paletten_Puffer, Ui_Farbtiefe(), x, y, w, h);
}

// Once per drawing: the pieces go when their file or the depth changed.
void Stuecke_Pruefen() { desk_vorrat.stuecke.Pruefen(Rechner_Pfad(), Ui_Farbtiefe()); }

// A new picture of piece i, which the caller frees; null without one.
Bild* Rechner_Stueck(int i)
{
    const int* r = STUECK_RECHTECK[i];
    Bild_Vorrat& v = desk_vorrat.stuecke;
    Bild* b = v.Holen(i);
    if (!b) {
        b = Rechner_Schnitt(r[0], r[1], r[2], r[3]);
        // a file missing or too fresh at the look is not kept
        if (!v.Haelt()) return b;
        v.Halten(i, b);
    }
    // the copy writes every pixel: clearing it first would cost as much again
    if (!b || !b->Map || b->Map->Gepackt) return Bild_Kopie(b);
    Bild* k = Alloc_Bild(b->Map->Br, b->Map->Ho, b->Map->Tiefe | BILD_UNGELOESCHT);
    if (k) Blit_Bild(b, 0, 0, b->Map->Br, b->Map->Ho, k, 0, 0);
    return k;
}

// The picture `zeichnen` makes of a file: the kept one while it is made of the
// same, else drawn into a new picture of br x ho (cleared: pixel 0 stays
// see-through) and kept. Null when none could be made.
template <class Zeichnen>
Bild* Gehalten_Bild(Bild_Vorrat& v, const std::string& pfad, int32_t nummer, int br, int ho, Zeichnen zeichnen)
{
    const int tiefe = Ui_Farbtiefe();
    const auto blick = v.Pruefen(pfad, tiefe, nummer, br, ho);
    if (blick == Bild_Vorrat::GLEICH && v.Holen(0)) return v.Holen(0);
    if (blick == Bild_Vorrat::FLUECHTIG || br <= 0 || ho <= 0) return nullptr;
    Bild* b = Alloc_Bild(br, ho, tiefe);
    if (!b) return nullptr;
    zeichnen(b);
    v.Halten(0, b);
    return b;
}


void Text_Widget(int n, const std::string& text, uint16_t farbe)
{
    Widget_Satz w = Get_Widget(n);
    if (!Helv13) return;
    Set_Font(Arbeits_Bild, Helv13, 17, 2);
    Draw_Text(Arbeits_Bild, text.c_str(), w.x, w.y, farbe);
    w.br = Text_Width(Helv13, text.c_str()) + 2;
    w.ho = Font_Hoehe(Helv13);
    Set_Widget(n, w);
}

std::string Vereins_Name(int verein)
{
    std::string s;
    if (verein >= 0) Get_Vereinsname(s, verein);
    return s;
}

// Translucent bands over the desktop: the band picture mixed into a copy of
// the work picture at (x + 8, y + 8); the caller writes on it and puts it back.
Bild* Band_Bild(int x, int y, int ho, const int (*baender)[3], int anzahl)
{
    const int tiefe = Arbeits_Bild->Map->Tiefe;
    Bild* band = Alloc_Bild(BAND_BR, ho, tiefe);
    Bild* grund = Alloc_Bild(BAND_BR, ho, tiefe);
    if (!band || !grund) {
        Free_Bild(band);
        return Free_Bild(grund);
    }
    for (int i = 0; i < anzahl; i++) Fill_Rect(band, 0, baender[i][0], BAND_BR, baender[i][1], Farbe(baender[i][2]));
    Blit_Bild(Arbeits_Bild, x + 8, y + 8, BAND_BR, ho, grund, 0, 0);
    Blend_Bild(grund, band, grund, 0, 0, BLEND_MASKE, 11);
    Free_Bild(band);
    return grund;
}

void Band_Zurueck(Bild* b, int x, int y)
{
    Blit_Bild(b, 0, 0, b->Map->Br, b->Map->Ho, Arbeits_Bild, x + 8, y + 8);
    Free_Bild(b);
}

// The two lines of widgets 7 and 12 on their translucent bands, mixed with
// the desktop at the widget's place; the caller puts it back or drags it.
Bild* Zwei_Zeilen_Bild(int n, const std::string& a, const std::string& b, bool tags)
{
    const Widget_Satz w = Get_Widget(n);
    const int baender[2][3] = {{0, 16, 46}, {18, 16, 44}};
    Bild* bb = Band_Bild(w.x, w.y, 34, baender, 2);
    if (!bb || !Helv09) return bb;
    Set_Font(bb, Helv09, 1, 1);
    const std::string* z[2] = {&a, &b};
    for (int i = 0; i < 2; i++) {
        if (tags) {
            const std::string t = "@TZ0170" + *z[i];
            Draw_Text_Tags(bb, t.c_str(), 0, 4 + 18 * i, FAST_SCHWARZ, nullptr);
        } else {
            Draw_Text_Zentriert(bb, z[i]->c_str(), BAND_BR / 2, BAND_BR / 2, 4 + 18 * i, FAST_SCHWARZ);
        }
    }
    return bb;
}

void Zwei_Zeilen(int n, const std::string& a, const std::string& b, bool tags)
{
    const Widget_Satz w = Get_Widget(n);
    Bild* bb = Zwei_Zeilen_Bild(n, a, b, tags);
    if (!bb) return;
    Band_Zurueck(bb, w.x, w.y);
    Rahmen_Zeichnen(Arbeits_Bild, w.x, w.y, w.br, w.ho, 1);
}

// The results are counted up to the first pairing of a club against itself:
// an empty entry (0 against 0) ends the list.
int Ergebnis_Anzahl(const Manager_Satz& m)
{
    int n = 0;
    while (n < 6 && m.Letzte_Paarungen[2 * n] != m.Letzte_Paarungen[2 * n + 1]) n++;
    return n;
}

void Ergebnis_Titel(Bild* bb, int anzahl)
{
    if (!Helv09) return;
    Set_Font(bb, Helv09, 1, 1);
    char titel[64];
    if (anzahl == 1)
        std::snprintf(titel, sizeof titel, "das Ergebnis des letzten Spiels:");
    else if (anzahl)
        std::snprintf(titel, sizeof titel, "die Ergebnisse der letzten %d Spiele:", anzahl);
    else
        std::snprintf(titel, sizeof titel, "noch keine Ergebnisse...");
    Draw_Text_Zentriert(bb, titel, BAND_BR / 2, BAND_BR / 2, 4, FAST_SCHWARZ);
}

// Where a result row puts its parts: the desktop lays them out in one line,
// the drag's ghost the score one row lower.
struct Ergebnis_Spalten {
    int strich, gast, tore, tore_tiefer;
};
constexpr Ergebnis_Spalten ERGEBNIS_DESKTOP = {116, 123, 304, 0};
constexpr Ergebnis_Spalten ERGEBNIS_GEIST = {93, 100, 187, 13};

void Ergebnis_Zeilen(Bild* bb, const Manager_Satz& m, int anzahl, const Ergebnis_Spalten& sp)
{
    if (!Helv09) return;
    Set_Font(bb, Helv09, 1, 1);
    for (int i = 0; i < anzahl; i++) {
        const int y = 20 + 14 * i;
        const int heim = m.Letzte_Paarungen[2 * i], gast = m.Letzte_Paarungen[2 * i + 1];
        Draw_Text(bb, Vereins_Name(heim).c_str(), 0, y, Get_Vereinsfarbe(heim, FAST_SCHWARZ));
        Draw_Text(bb, "-", sp.strich, y, WEISS);
        Draw_Text(bb, Vereins_Name(gast).c_str(), sp.gast, y, Get_Vereinsfarbe(gast, FAST_SCHWARZ));
        char tore[8];
        const uint8_t e = m.Letzte_Ergebnisse[i];
        std::snprintf(tore, sizeof tore, "%d:%d", e & 0x0F, e >> 4);
        Draw_Text(bb, tore, sp.tore, y + sp.tore_tiefer, FAST_SCHWARZ);
    }
}

int Eigene_Ergebnisse() { return Manager_Aktuell < MANAGER_SLOTS ? Ergebnis_Anzahl(Manager[Manager_Aktuell]) : 0; }

void Letzte_Ergebnisse(int n)
{
    Widget_Satz w = Get_Widget(n);
    const int anzahl = Eigene_Ergebnisse();
    // six rows at the built-in place reach the ticker, which the timer draws
    // over the desk: the list then stands where a drag would hold its ghost,
    // above line 440, and every row reads
    if (Get_Widget(DESKTOP_TICKER).sichtbar && w.y + 24 + 14 * anzahl > TICKER_OBEN)
        Clamp_Widget_Platz(&w.x, &w.y, BAND_BR, ERGEBNIS_HO, 640, 480);
    int baender[7][3] = {{0, 16, 46}};
    for (int i = 0; i < anzahl; i++) {
        baender[i + 1][0] = 18 + 14 * i;
        baender[i + 1][1] = 12;
        baender[i + 1][2] = 44;
    }
    Bild* bb = Band_Bild(w.x, w.y, ERGEBNIS_HO, baender, anzahl + 1);
    if (!bb) return;
    Ergebnis_Titel(bb, anzahl);
    if (anzahl) Ergebnis_Zeilen(bb, Manager[Manager_Aktuell], anzahl, ERGEBNIS_DESKTOP);
    Band_Zurueck(bb, w.x, w.y);
    w.ho = 14 * anzahl + 32;
    Set_Widget(n, w);
    Rahmen_Zeichnen(Arbeits_Bild, w.x, w.y, w.br, w.ho, 1);
}

Bild* Blatt_Leer() { return Rechner_Stueck(STUECK_BLATT); }

void Datumsblatt(int n)
{
    const Widget_Satz w = Get_Widget(n);
    Bild* blatt = Blatt_Leer();
    Bild* buchstaben = Rechner_Stueck(STUECK_BUCHSTABEN);
    Bild* ziffern = Rechner_Stueck(STUECK_ZIFFERN);
    if (blatt && buchstaben && ziffern) {
        Calc_Datum(Tag_Absolut, nullptr, false);
        std::string monat = Get_Text(246 + Datum_Monat);
        if (monat.size() > 4) monat.resize(4);
        char jahr[8];
        std::snprintf(jahr, sizeof jahr, "%04d", Datum_Jahr % 10000);
        Draw_Text_Sheet(buchstaben, 7, 10, 32, 0, 0, blatt, monat.c_str(), 69, 13);
        Draw_Text_Sheet(buchstaben, 7, 10, 32, 0, 0, blatt, jahr, 69, 33);
        Draw_Text_Sheet(buchstaben, 7, 10, 32, 0, 0, blatt, Get_Text(383 + Datum_Wochentag), 12, 53);
        Blit_Bild(ziffern, ZIFFER_BR * (Datum_Tag / 10), 0, ZIFFER_BR, ZIFFERN_HO, blatt, 13, 14);
        Blit_Bild(ziffern, ZIFFER_BR * (Datum_Tag % 10), 0, ZIFFER_BR, ZIFFERN_HO, blatt, 34, 14);
        Bild_Transparent(blatt);
        Blit_Masked(blatt, 0, 0, BLATT_BR, BLATT_HO, Arbeits_Bild, w.x, w.y, 0);
    }
    Free_Bild(blatt);
    Free_Bild(buchstaben);
    Free_Bild(ziffern);
}

int Preis_Schritte(int preis, int max)
{
    int s = preis - PREIS_MIN;
    return s < 0 ? 0 : s > max ? max : s;
}

// The account box 148 x 108 with the price bar (at most `schritte` steps
// filled) and the two balances; null without the box.
Bild* Kasten_Bild(int schritte, int32_t konto, int32_t sparbuch)
{
    if (Manager_Aktuell >= MANAGER_SLOTS) return nullptr;
    Bild* kasten = Rechner_Stueck(STUECK_KASTEN);
    if (!kasten) return nullptr;
    const Manager_Satz& m = Manager[Manager_Aktuell];
    if (Bild* balken = Rechner_Stueck(STUECK_BALKEN)) {
        Blit_Bild(balken, 0, 0, Preis_Schritte(m.Eintrittspreis, schritte) * PREIS_SCHRITT, BALKEN_HO, kasten, 22, 79);
        Free_Bild(balken);
    }
    if (Helv09) {
        Set_Font(kasten, Helv09, 17, 2);
        Draw_Text(kasten, Get_Text(-147), 6, 40, GELB);
        char t[48] = {};
        Betrag_Text(t, konto, BETRAG_DM, "");
        Draw_Text_Right(kasten, t, 140, 6, GELB);
        t[0] = 0;
        Betrag_Text(t, sparbuch, BETRAG_DM, "");
        Draw_Text_Right(kasten, t, 140, 20, GELB);
    }
    return kasten;
}

Bild* Kasten_Bild(int schritte)
{
    if (Manager_Aktuell >= MANAGER_SLOTS) return nullptr;
    const Manager_Satz& m = Manager[Manager_Aktuell];
    return Kasten_Bild(schritte, m.Kontostand, m.Sparbuch);
}

void Konto_Kasten(int n)
{
    const Widget_Satz w = Get_Widget(n);
    if (Bild* kasten = Kasten_Bild(KASTEN_SCHRITTE)) {
        Blit_Bild(kasten, 0, 0, KASTEN_BR, KASTEN_HO, Arbeits_Bild, w.x + 8, w.y + 8);
        Free_Bild(kasten);
    }
    Rahmen_Zeichnen(Arbeits_Bild, w.x, w.y, w.br, w.ho, 1);
}

// A club's place curve and name into a picture whose widget corner is (x, y).
void Kurve_Mit_Name(Bild* ziel, int x, int y, int ho, int verein, uint16_t farbe)
{
    Draw_Platzkurve(ziel, x + 16, y + 88, verein);
    if (!Helv11) return;
    Set_Font(ziel, Helv11, 17, 1);
    Draw_Text(ziel, Vereins_Name(verein).c_str(), x + 10, y + ho - 20, farbe);
}

void Saisonkurve(int n, int verein, uint16_t farbe)
{
    const Widget_Satz w = Get_Widget(n);
    if (verein < 0) return;
    Kurve_Mit_Name(Arbeits_Bild, w.x, w.y, w.ho, verein, farbe);
    Rahmen_Zeichnen(Arbeits_Bild, w.x, w.y, w.br, w.ho, 1);
}

void Tacho_Zeichnen(Bild* ziel, int x, int y)
{
    if (Manager_Aktuell >= MANAGER_SLOTS) return;
    const int ansehen = Calc_Vereinsansehen(Manager_Aktuell);
    const uint8_t wert = uint8_t(std::clamp(2 * ansehen, 0, 200));
    Draw_Tacho(ziel, x, y, &wert, 1);
}

std::string Manager_Name()
{
    return Manager_Aktuell < MANAGER_SLOTS ? std::string(Manager[Manager_Aktuell].Name) : std::string();
}

// The text a text widget shows, with its colour.
std::string Widget_Text(int n, uint16_t* farbe)
{
    switch (n) {
    case 1: *farbe = Farbe(46); return Manager_Name();
    case 3: *farbe = Farbe(45); return Vereins_Name(Naechster_Gegner);
    case 5: *farbe = Farbe(45); return Get_Desktop_Infotext(Naechster_Gegner);
    default: *farbe = Farbe(46); return Get_Desktop_Infotext(Eigener_Verein());
    }
}

void Widget_Zeichnen(int n)
{
    const Widget_Satz w = Get_Widget(n);
    const int gegner = Naechster_Gegner;
    switch (n) {
    case 0:
        if (Manager_Aktuell < MANAGER_SLOTS) {
            const int index = Manager[Manager_Aktuell].Portrait, br = w.br - 16, ho = w.ho - 16;
            char name[16];
            Manager_Bild_Name(name, index);
            Bild* b = Gehalten_Bild(desk_vorrat.portrait[Vorrat_Platz()], Make_Path(name, DIR_MANAGER), index, br, ho,
                                    [&](Bild* z) { Draw_Manager_Bild(index, z, 0, 0, br, ho); });
            if (b) Blit_Bild(b, 0, 0, br, ho, Arbeits_Bild, w.x + 8, w.y + 8);
            else Draw_Manager_Bild(index, Arbeits_Bild, w.x + 8, w.y + 8, br, ho);
        }
        Rahmen_Zeichnen(Arbeits_Bild, w.x, w.y, w.br, w.ho, 1);
        break;
    case 1:
    case 3:
    case 5:
    case 6: {
        uint16_t farbe = 0;
        const std::string text = Widget_Text(n, &farbe);
        Text_Widget(n, text, farbe);
        break;
    }
    case 2:
        if (gegner >= 0) {
            int32_t flagge = 0;
            const int32_t nummer = Get_Wappen_Nummer(gegner, &flagge);
            // drawn masked into a cleared picture and from it masked again:
            // the same pixels as drawn straight onto the desk
            Bild* b = Gehalten_Bild(desk_vorrat.gegner_wappen[Vorrat_Platz()], Wappen_Quelle(gegner),
                                    flagge ? -2 - nummer : nummer, WAPPEN_SEITE, WAPPEN_SEITE,
                                    [&](Bild* z) { Draw_Wappen_Einzeln(gegner, z, 0, 0); });
            if (b) Blit_Masked(b, 0, 0, WAPPEN_SEITE, WAPPEN_SEITE, Arbeits_Bild, w.x + 8, w.y + 8, 0);
            else Draw_Wappen(gegner, Arbeits_Bild, w.x + 8, w.y + 8);
        }
        Rahmen_Zeichnen(Arbeits_Bild, w.x, w.y, w.br, w.ho, 1);
        break;
    case 4: Datumsblatt(n); break;
    case 7: {
        std::string a, b;
        Make_Naechstes_Spiel_Text(a, b);
        Zwei_Zeilen(n, a, b, false);
        break;
    }
    case 8: Letzte_Ergebnisse(n); break;
    case 9: Saisonkurve(n, gegner, Farbe(45)); break;
    case 10: Saisonkurve(n, Eigener_Verein(), Farbe(46)); break;
    case 11: Konto_Kasten(n); break;
    case 12: {
        std::string a, b;
        Make_Gegner_Bilanz_Text(a, b);
        Zwei_Zeilen(n, a, b, true);
        break;
    }
    case 13: Tacho_Zeichnen(Arbeits_Bild, w.x, w.y); break;
    default: break;
    }
}

}  // namespace

Widget_Satz Get_Widget(int n)
{
    const uint8_t* s = Satz(n);
    return {int32_t(Lese_U32(s)), int32_t(Lese_U32(s + 4)), int32_t(Lese_U32(s + 8)), int32_t(Lese_U32(s + 12)),
            s[16], int8_t(s[17])};
}

void Set_Widget(int n, const Widget_Satz& w)
{
    uint8_t* s = Satz(n);
    Schreibe_U32(s, uint32_t(w.x));
    Schreibe_U32(s + 4, uint32_t(w.y));
    Schreibe_U32(s + 8, uint32_t(w.br));
    Schreibe_U32(s + 12, uint32_t(w.ho));
    s[16] = w.sichtbar;
    s[17] = uint8_t(w.ebene);
}

void Draw_Desktop()
{
    Bild* hg = Global_Rasen_Bild;
    if (!Arbeits_Bild) return;
    Stuecke_Pruefen();
    // a piece not cut yet (a new game directory) comes from one reading of
    // its sheet, not one for every piece
    const Schnitt_Serie serie;
    if (hg) Blit_Bild(hg, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    if (Bild* z = Zeitung_Icon) Blit_Bild(z, 0, 0, ZEITUNG_BR, ZEITUNG_HO, Arbeits_Bild, ZEITUNG_X, ZEITUNG_Y);
    Draw_FButtons(Arbeits_Bild, Haupt_FButtons, FBUTTON_LEISTE);
    Draw_Statuszeile();
    for (int ebene = 0; ebene < Desktop_Anzahl; ebene++)
        for (int n = 0; n < Desktop_Anzahl; n++) {
            const Widget_Satz w = Get_Widget(n);
            if (w.sichtbar && w.ebene == ebene) Widget_Zeichnen(n);
        }
    if (Get_Widget(DESKTOP_TICKER).sichtbar) {
        Build_Boersen_Ticker();
        if (!Ticker_Streifen) Ticker_Streifen = Make_Boersen_Laufschrift(Text_Puffer);
    }
}

namespace {

// A widget the desk draws: visible, on one of the levels it draws.
bool Gezeichnet(int n)
{
    const Widget_Satz w = Get_Widget(n);
    return n < Desktop_Anzahl && w.sichtbar && w.ebene >= 0 && w.ebene < Desktop_Anzahl;
}

struct Rechteck {
    int x = 0, y = 0, br = 0, ho = 0;
};

const uint8_t* Pixel_Bei(const Bild_Map& m, int x, int y)
{
    return m.Pixel + size_t(y) * size_t(m.Zeilen_Bytes) + size_t(x) * size_t(Bytes_Pro_Pixel(m.Tiefe));
}

// Two pictures whose pixels can be set side by side byte for byte.
bool Vergleichbar(const Bild* a, const Bild* b)
{
    return a && b && a->Map && b->Map && a->Map->Pixel && b->Map->Pixel && !a->Map->Gepackt && !b->Map->Gepackt &&
           a->Map->Tiefe == b->Map->Tiefe && !Ist_Screen_Bild(a) && !Ist_Screen_Bild(b);
}

// The smallest rectangle holding every pixel in which a and b (of one size)
// differ; empty (br 0) when none does.
Rechteck Unterschied(const Bild* a, const Bild* b)
{
    const Bild_Map& ma = *a->Map;
    const int bpp = Bytes_Pro_Pixel(ma.Tiefe);
    const size_t zeile = size_t(ma.Br) * size_t(bpp);
    int x0 = ma.Br, x1 = -1, y0 = ma.Ho, y1 = -1;
    for (int y = 0; y < ma.Ho; y++) {
        const uint8_t* pa = Pixel_Bei(ma, 0, y);
        const uint8_t* pb = Pixel_Bei(*b->Map, 0, y);
        if (std::memcmp(pa, pb, zeile) == 0) continue;
        const auto vorn = std::mismatch(pa, pa + zeile, pb).first - pa;
        const auto hinten = std::mismatch(std::make_reverse_iterator(pa + zeile), std::make_reverse_iterator(pa),
                                          std::make_reverse_iterator(pb + zeile))
                                .first;
        const auto letztes = hinten.base() - 1 - pa;
        x0 = std::min(x0, int(vorn / bpp));
        x1 = std::max(x1, int(letztes / bpp));
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Whether `ziel` shows rectangle r of `quelle` at (zx + r.x, zy + r.y) pixel
// for pixel; false where the rectangle runs off it.
bool Zeigt(const Bild* ziel, int zx, int zy, const Bild* quelle, const Rechteck& r)
{
    const Bild_Map& mz = *ziel->Map;
    if (zx + r.x < 0 || zy + r.y < 0 || zx + r.x + r.br > mz.Br || zy + r.y + r.ho > mz.Ho) return false;
    const size_t zeile = size_t(r.br) * size_t(Bytes_Pro_Pixel(mz.Tiefe));
    for (int y = r.y; y < r.y + r.ho; y++)
        if (std::memcmp(Pixel_Bei(mz, zx + r.x, zy + y), Pixel_Bei(*quelle->Map, r.x, y), zeile) != 0) return false;
    return true;
}

}  // namespace

bool Konto_Nachzeichnen(int32_t konto, int32_t sparbuch)
{
    const int m = Manager_Aktuell;
    if (!Arbeits_Bild || m >= MANAGER_SLOTS) return true;
    // the club-image gauge reads the balance too; reckoned as the desk drawn
    // anew reckons it, it must stand still
    if (Gezeichnet(DESKTOP_IMAGE_WIDGET)) {
        const int gezeigt = Manager[m].Ansehen;
        if (Calc_Vereinsansehen(m) != gezeigt) return false;
    }
    if (!Gezeichnet(DESKTOP_KONTO_WIDGET)) return true;
    const Widget_Satz w = Get_Widget(DESKTOP_KONTO_WIDGET);
    Bild* alt = Kasten_Bild(KASTEN_SCHRITTE, konto, sparbuch);
    Bild* neu = Kasten_Bild(KASTEN_SCHRITTE);
    bool gelungen = !alt && !neu;
    if (Vergleichbar(alt, neu) && Vergleichbar(neu, Arbeits_Bild)) {
        // the figures that changed, where the desk still shows them as drawn:
        // a widget stacked over them, or the clock, wants the desk drawn whole
        const Rechteck r = Unterschied(alt, neu);
        const int x = w.x + 8, y = w.y + 8;
        gelungen = r.br == 0 || Zeigt(Arbeits_Bild, x, y, alt, r);
        if (r.br > 0 && gelungen) {
            Blit_Bild(neu, r.x, r.y, r.br, r.ho, Arbeits_Bild, x + r.x, y + r.y);
            if (Screen_Da()) {
                Hide_Pointer();
                Blit_Bild(Arbeits_Bild, x + r.x, y + r.y, r.br, r.ho, &Screen_Bild, x + r.x, y + r.y);
                Show_Pointer();
            }
        }
    }
    Free_Bild(alt);
    Free_Bild(neu);
    return gelungen;
}

Bild* Make_Widget_Bild(int n)
{
    if (n < 0 || n >= Desktop_Anzahl || !Arbeits_Bild) return nullptr;
    const Widget_Satz w = Get_Widget(n);
    const int tiefe = Arbeits_Bild->Map->Tiefe;
    const int gegner = Naechster_Gegner;
    // the ghost of the drag: a picture of the widget's content alone, its
    // empty pixels see-through
    switch (n) {
    case 4: return Blatt_Leer();
    case 7: {
        Bild* b = Alloc_Bild(BAND_BR + 8, 42, tiefe);
        if (!b) return nullptr;
        Fill_Rect(b, 8, 8, BAND_BR, 16, Farbe(46));
        Fill_Rect(b, 8, 26, BAND_BR, 16, Farbe(44));
        if (Helv09) {
            std::string a, z;
            Make_Naechstes_Spiel_Text(a, z);
            Set_Font(b, Helv09, 1, 1);
            Draw_Text_Zentriert(b, a.c_str(), BAND_BR / 2, BAND_BR / 2, 12, FAST_SCHWARZ);
            Draw_Text_Zentriert(b, z.c_str(), BAND_BR / 2, BAND_BR / 2, 30, FAST_SCHWARZ);
        }
        return b;
    }
    case 8: {
        Bild* b = Alloc_Bild(BAND_BR, ERGEBNIS_HO, tiefe);
        if (!b) return nullptr;
        const int anzahl = Eigene_Ergebnisse();
        Fill_Rect(b, 0, 0, BAND_BR, 16, Farbe(46));
        for (int i = 0; i < anzahl; i++) Fill_Rect(b, 0, 18 + 14 * i, BAND_BR, 12, Farbe(44));
        Ergebnis_Titel(b, anzahl);
        if (anzahl) Ergebnis_Zeilen(b, Manager[Manager_Aktuell], anzahl, ERGEBNIS_GEIST);
        return b;
    }
    case 11: {
        Bild* b = Alloc_Bild(144, 134, tiefe);
        Bild* kasten = b ? Kasten_Bild(20) : nullptr;
        if (kasten) Blit_Bild(kasten, 0, 0, KASTEN_BR, KASTEN_HO, b, 8, 8);
        Free_Bild(kasten);
        return b;
    }
    case 12: {
        Bild* b = Alloc_Bild(BAND_BR + 16, 50, tiefe);
        if (!b) return nullptr;
        std::string a, z;
        Make_Gegner_Bilanz_Text(a, z);
        if (Bild* bb = Zwei_Zeilen_Bild(n, a, z, true)) {
            Blit_Bild(bb, 0, 0, bb->Map->Br, bb->Map->Ho, b, 8, 8);
            Free_Bild(bb);
        }
        return b;
    }
    case DESKTOP_IMAGE_WIDGET: {
        Bild* b = Alloc_Bild(DESKTOP_IMAGE_BR, DESKTOP_IMAGE_HO, tiefe);
        if (b) Tacho_Zeichnen(b, 0, 0);
        return b;
    }
    default: break;
    }
    // the rest take the widget's own size
    if (w.br <= 0 || w.ho <= 0) return nullptr;
    Bild* b = Alloc_Bild(w.br, w.ho, tiefe);
    if (!b) return nullptr;
    switch (n) {
    case 0:
        if (Manager_Aktuell < MANAGER_SLOTS)
            Draw_Manager_Bild(Manager[Manager_Aktuell].Portrait, b, 8, 8, w.br - 16, w.ho - 16);
        break;
    case 1:
    case 3:
    case 5:
    case 6:
        if (Helv13) {
            uint16_t farbe = 0;
            // the own club's line says something of its own while it moves
            const std::string text = n == 6 ? std::string("Hmm.. jaaah... verschieb mich..") : Widget_Text(n, &farbe);
            if (n == 6) farbe = Farbe(46);
            Set_Font(b, Helv13, 17, 2);
            Draw_Text(b, text.c_str(), 0, 0, farbe);
        }
        break;
    case 2:
        if (gegner >= 0) Draw_Wappen(gegner, b, 8, 8);
        break;
    case 9:
        if (gegner >= 0) Kurve_Mit_Name(b, 0, 0, w.ho, gegner, Farbe(45));
        break;
    case 10:
        if (Eigener_Verein() >= 0) Kurve_Mit_Name(b, 0, 0, w.ho, Eigener_Verein(), Farbe(46));
        break;
    default: break;
    }
    return b;
}

void Clamp_Widget_Platz(int* nx, int* ny, int w, int h, int br, int ho)
{
    int x = *nx, y = *ny;
    if (x + w > br) x = br - w;
    if (y + h > ho) y = ho - h;
    if (x < 0) x = 0;
    if (y < OBEN) y = OBEN;
    if (y + h > UNTEN) y = UNTEN - h;
    if (Hmmask && int32_t(Lese_U32(Hmmask)) != 0) {
        for (int zeile : {y, y + h}) {
            const int r = zeile - HMMASK_ERSTE_ZEILE;
            if (r < 0 || (r + 1) * 16 > HMMASK_BYTES) continue;
            const int links = int32_t(Lese_U32(Hmmask + 16 * r));
            const int rechts = int32_t(Lese_U32(Hmmask + 16 * r + 8));
            if (x < links) x = links;
            if (x + w > rechts) x = rechts - w;
        }
    }
    *nx = x;
    *ny = y;
}

void Drag_Desktop_Widget(Bild* arbeit, Bild* bild, int gx, int gy, int* x, int* y)
{
    if (!arbeit || !bild) return;
    const int w = bild->Map->Br, h = bild->Map->Ho;
    Bild* t = Alloc_Bild(w, h, arbeit->Map->Tiefe);
    Bild* b = Alloc_Bild(arbeit->Map->Br, arbeit->Map->Ho, arbeit->Map->Tiefe);
    if (!t || !b) {
        Free_Bild(t);
        Free_Bild(b);
        return;
    }
    Set_Pointer(KrzPointer ? KrzPointer : StdPointer);
    Blit_Bild(arbeit, 0, 0, arbeit->Map->Br, arbeit->Map->Ho, b, 0, 0);
    int ax = *x, ay = *y;
    // the widget's picture with its top-left at the hand's place less the grip
    const auto Schritt = [&](int hx, int hy) {
        int nx = hx - gx, ny = hy - gy;
        Clamp_Widget_Platz(&nx, &ny, w, h, arbeit->Map->Br, arbeit->Map->Ho);
        if (nx == ax && ny == ay) return;
        Blit_Bild(arbeit, nx, ny, w, h, t, 0, 0);
        Blend_Bild(t, bild, t, 0, 0, BLEND_MASKE, 8);
        Blit_Bild(t, 0, 0, w, h, b, nx, ny);
        const int x1 = std::min(ax, nx), y1 = std::min(ay, ny);
        const int x2 = std::max(ax, nx) + w, y2 = std::max(ay, ny) + h;
        if (Screen_Da()) {
            Hide_Pointer();
            Blit_Bild(b, x1, y1, x2 - x1, y2 - y1, &Screen_Bild, x1, y1);
            Show_Pointer();
        }
        Blit_Bild(arbeit, x1, y1, x2 - x1, y2 - y1, b, x1, y1);
        ax = nx;
        ay = ny;
    };
    // The widget follows the hand while the button is held now; it comes to
    // rest where the button was let go. A click let go before the desk
    // looked is no drag, wherever the hand went since.
    while (Get_Maus_Gehalten() != 0) {
        int hx = 0, hy = 0;
        Maus_Hot_Spot(&hx, &hy);
        Schritt(hx, hy);
    }
    // the auto-click's simulated button lets go where the hand is
    int lx = 0, ly = 0;
    if (Maus_Zustand.Sim_Tasten != 0)
        Maus_Hot_Spot(&lx, &ly);
    else
        Maus_Los_Stelle(&lx, &ly);
    Schritt(lx, ly);
    Debug_Zeile("Ende Verschieben", 1, Farb_Tabelle[42]);
    Free_Bild(t);
    Free_Bild(b);
    *x = ax;
    *y = ay;
    Set_Pointer(StdPointer);
}

void Find_Desktop_Widget(const Maus_Klick& k)
{
    // the widget is the one pressed on; the drag then follows the hand
    const int mx = k.X, my = k.Y;
    for (int ebene = Desktop_Anzahl - 1; ebene >= 0; ebene--)
        for (int n = 0; n < Desktop_Anzahl; n++) {
            Widget_Satz w = Get_Widget(n);
            if (!w.sichtbar || w.ebene != ebene || w.br < 0 || w.ho < 0) continue;
            if (mx < w.x || mx > w.x + w.br || my < w.y || my > w.y + w.ho) continue;
            Bild* b = Make_Widget_Bild(n);
            if (b) {
                int x = w.x, y = w.y;
                Drag_Desktop_Widget(Arbeits_Bild, b, mx - w.x, my - w.y, &x, &y);
                Free_Bild(b);
                // a click is no drag: the right click that ends a page lands
                // here, and going on top would bury what lies on the widget
                // (the club-image gauge on the previous meetings) for good
                if (x == w.x && y == w.y) return;
                w.x = x;
                w.y = y;
            }
            for (int k = w.ebene + 1; k < Desktop_Anzahl; k++)
                for (int j = 0; j < Desktop_Anzahl; j++) {
                    Widget_Satz o = Get_Widget(j);
                    if (j != n && o.ebene == k) {
                        o.ebene = int8_t(k - 1);
                        Set_Widget(j, o);
                        break;
                    }
                }
            w.ebene = int8_t(Desktop_Anzahl - 1);
            Set_Widget(n, w);
            Draw_Desktop();
            if (Screen_Da()) {
                Hide_Pointer();
                Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
                Show_Pointer();
            }
            return;
        }
}

bool Handle_Desktop_Eintritt(const Maus_Klick& k)
{
    const Widget_Satz w = Get_Widget(11);
    if (!w.sichtbar || Manager_Aktuell >= MANAGER_SLOTS) return false;
    const int bx = w.x + 22, by = w.y + 60;
    if (!Klick_In_Rect(k, bx, by, 124, 50)) return false;
    // the slider's press is its own: the account widget under it would take
    // it as a grab and drop the panel where the slide was let go
    Maus_Klick_Verbrauchen(k);
    Manager_Satz& m = Manager[Manager_Aktuell];
    const int vorher = m.Eintrittspreis;
    Bild* leer = Rechner_Schnitt(LEER_X, LEER_Y, LEER_BR, BALKEN_HO);
    Bild* voll = Rechner_Stueck(STUECK_BALKEN);
    int gezeigt = -1;
    // the price where the press was made, then where the held button is
    // slid to (a slider follows the hand)
    int x = k.X;
    for (;;) {
        const int preis = Eintrittspreis_Bei(x - bx);
        m.Eintrittspreis = uint8_t(preis);
        if (preis != gezeigt && Screen_Da()) {
            gezeigt = preis;
            Hide_Pointer();
            if (leer) Blit_Bild(leer, 0, 0, LEER_BR, BALKEN_HO, &Screen_Bild, w.x + 30, w.y + 87);
            if (voll) Blit_Bild(voll, 0, 0, Preis_Schritte(preis, 30) * PREIS_SCHRITT, BALKEN_HO, &Screen_Bild, w.x + 30, w.y + 87);
            Show_Pointer();
        }
        // a quick click let go before the desk looked and a next press held
        // now: the next press is a slide of its own
        if (Get_Maus_Gehalten() != 1 || Maus_Druck_Nummer() != k.Nummer || !Maus_In_Rect(bx, by, 124, 50)) break;
        x = Get_Maus_X();
    }
    Free_Bild(leer);
    Free_Bild(voll);
    if (m.Eintrittspreis != vorher) Draw_Desktop();
    return true;
}


int Eintrittspreis_Bei(int dx) { return dx / PREIS_SCHRITT + PREIS_MIN; }

void Show_Desktop_Palette()
{
    if (!Screen_Da()) return;
    const int tiefe = Screen_Bild.Map->Tiefe;
    char pfad[PFAD_LAENGE];
    std::snprintf(pfad, sizeof pfad, "%s", Make_Path("buttons2.all", DIR_GRAFIK));
    Bild* streifen = Load_All_Cut(pfad, Paletten_Puffer, Ui_Farbtiefe(), 0, 0, ICON * ICONS, 2 * ICON);
    Bild* reihe = Alloc_Bild(ICON * ICONS, ICON, tiefe);
    Bild* grund = Alloc_Bild(FLAECHE_BR, FLAECHE_HO, tiefe);
    Bild* bild = Alloc_Bild(FLAECHE_BR, FLAECHE_HO, tiefe);
    if (streifen && reihe && grund && bild) {
        // a shown widget's icon from the upper row, a hidden one's from the lower
        for (int i = 0; i < ICONS; i++) {
            const bool an = i >= 14 || Get_Widget(Palette_Widget[i]).sichtbar;
            Blit_Bild(streifen, ICON * i, an ? 0 : ICON, ICON, ICON, reihe, ICON * i, 0);
        }
        Hide_Pointer();
        Blit_Bild(&Screen_Bild, FLAECHE_X, FLAECHE_Y, FLAECHE_BR, FLAECHE_HO, grund, 0, 0);
        Show_Pointer();
        // the row grows out of the bottom edge, its shadow under it; the last
        // frame has it whole where its icons are clicked
        for (int s = 2; s <= ICON; s += 2) {
            Blit_Bild(grund, 0, 0, FLAECHE_BR, FLAECHE_HO, bild, 0, 0);
            Bild* klein = Alloc_Bild(ICON * ICONS, s, tiefe);
            if (klein) {
                Scale_Bild(reihe, klein, ICON * ICONS, s);
                Schatten_Zeichnen(klein, bild, 12, FLAECHE_HO - ICON - s + 4, 80);
                Blit_Bild(klein, 0, 0, ICON * ICONS, s, bild, PALETTE_X - FLAECHE_X, FLAECHE_HO - ICON - s);
                Free_Bild(klein);
            }
            Hide_Pointer();
            Blit_Bild(bild, 0, 0, FLAECHE_BR, FLAECHE_HO, &Screen_Bild, FLAECHE_X, FLAECHE_Y);
            Show_Pointer();
            Host_Delay_Ms(RETRACE_MS * 3);
        }
    }
    Free_Bild(streifen);
    Free_Bild(reihe);
    Free_Bild(grund);
    Free_Bild(bild);
}

namespace {

// Waits, polling the input and keeping the clock going, while `weiter` holds.
template <class F>
void Palette_Warten(F weiter)
{
    while (weiter()) {
        Eingabe_Abfragen();
        Draw_Uhr(Arbeits_Bild);
    }
}

}  // namespace

int Handle_Desktop_Palette()
{
    if (!Screen_Da()) return -1;
    constexpr int GX = PALETTE_X - 4, GY = PALETTE_Y - 4, GBR = ICON * ICONS + 8, GHO = ICON + 8;
    Bild* gerettet = Alloc_Bild(GBR, GHO, Screen_Bild.Map->Tiefe);
    if (!gerettet) return -1;
    Hide_Pointer();
    Blit_Bild(&Screen_Bild, GX, GY, GBR, GHO, gerettet, 0, 0);
    Show_Pointer();
    int wahl = -1;
    bool ende = false;
    // a right press ends the palette, a left one chooses the icon it was
    // made on, wherever the hand went since; the frame follows the hand
    Maus_Klicks klicks;
    klicks.Start();
    Maus_Klick k;
    const auto Klick = [&] {
        if (k.Taste & 2) ende = true;
        for (int i = 0; i < ICONS && k.Taste == 1; i++)
            if (Klick_In_Rect(k, PALETTE_X + ICON * i, PALETTE_Y, ICON - 1, ICON - 2)) {
                wahl = i;
                ende = true;
            }
    };
    while (!ende) {
        Eingabe_Abfragen();
        while (!ende && klicks.Naechster(&k)) Klick();
        for (int i = 0; i < ICONS && !ende; i++) {
            const int ix = PALETTE_X + ICON * i;
            if (!Maus_In_Rect(ix, PALETTE_Y, ICON - 1, ICON - 2)) continue;
            Hide_Pointer();
            Rahmen_Weich(gerettet, ix - GX, PALETTE_Y - GY, ICON, ICON - 1, &Screen_Bild, ix, PALETTE_Y);
            Show_Pointer();
            bool gekommen = false;
            Palette_Warten([&] {
                gekommen = klicks.Naechster(&k);
                return !gekommen && Maus_In_Rect(ix, PALETTE_Y, ICON - 1, ICON - 2);
            });
            if (gekommen) Klick();
            Hide_Pointer();
            Blit_Bild_Rand4(gerettet, ix - GX, PALETTE_Y - GY, ICON, ICON - 1, &Screen_Bild, ix, PALETTE_Y);
            Show_Pointer();
            Palette_Warten([] { return Get_Maus_Gehalten() != 0; });
        }
        Draw_Uhr(Arbeits_Bild);
    }
    Free_Bild(gerettet);
    // the presses made while the palette stood were its own: the desk below
    // does not take them again
    Palette_Warten([] { return Get_Maus_Gehalten() != 0; });
    Maus_Druck_Loeschen();
    // the palette goes: the desktop as it stands in the work picture
    if (Arbeits_Bild) {
        Hide_Pointer();
        Blit_Bild(Arbeits_Bild, PALETTE_X, PALETTE_Y, ICON * ICONS + 4, 2 * ICON, &Screen_Bild, PALETTE_X, PALETTE_Y);
        Show_Pointer();
    }
    return wahl;
}

namespace {

void Design_Speichern()
{
    if (Helv09) {
        if (Screen_Da()) Set_Font(&Screen_Bild, Helv09, 0, 1);
        if (Arbeits_Bild) Set_Font(Arbeits_Bild, Helv09, 0, 1);
    }
    // the name names a design file of the temporary directory and nothing else
    const std::string datei = Dateiname_Eingeben(DESIGN_NAME_X, DESIGN_NAME_Y, "design", DESIGN_NAME_MAX, Design_Name_Gueltig,
                                                 "Dieser Name ist f\201r ein Design nicht erlaubt.", ".hpt");
    if (!datei.empty()) Save_Design(Make_Path(datei.c_str(), DIR_TMP));
}

}  // namespace

void Handle_Palette_Wahl()
{
    Show_Desktop_Palette();
    const int icon = Handle_Desktop_Palette();
    if (icon >= 0 && icon < 14) {
        const int n = Palette_Widget[icon];
        Widget_Satz w = Get_Widget(n);
        w.sichtbar = !w.sichtbar;
        Set_Widget(n, w);
        if (n == 0) {
            Widget_Satz name = Get_Widget(1);
            name.sichtbar = w.sichtbar;
            Set_Widget(1, name);
        }
        if (n == DESKTOP_TICKER) {
            if (Menu_Zustand.ticker_laeuft)
                Stop_Ticker();
            else
                Start_Ticker();
        }
    } else if (icon == 14) {
        Design_Speichern();
    } else if (icon == 15) {
        // the chooser lists only the temporary directory's designs
        char start[PFAD_LAENGE], datei[PFAD_LAENGE] = {};
        std::snprintf(start, sizeof start, "%s", Make_Path("", DIR_TMP));
        if (Show_Datei_Laden(148, 240, start, "*.hpt", datei) && !Load_Design(datei))
            Show_Hinweis("Diese Design-Datei ist besch\x84""digt und wurde nicht gelesen.");
    }
    Draw_Desktop();
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
    Draw_Uhr(Arbeits_Bild);
    Draw_Uhr(Global_Rasen_Bild);
    if (Menu_Zustand.ticker_laeuft) Start_Ticker();
}

int Design_Name_Gueltig(const char* name)
{
    if (!name || !*name) return 0;
    if (std::strstr(name, "..")) return 0;
    for (const char* p = name; *p; p++)
        if (*p == '/' || *p == '\\' || *p == ':') return 0;
    return 1;
}

void Save_Design(const char* pfad)
{
    FILE* f = pfad ? fi_fopen(pfad, "wb+") : nullptr;
    if (!f) return;
    std::fwrite(Desktop_Widget, 1, DESKTOP_WIDGET_BYTES, f);
    fi_fclose(f);
    Debug_Zeile("design gespeichert", 1, Farb_Tabelle[FARBE_STANDARD]);
}

namespace {
// The office opens every day and the drag limits seldom change.
Datei_Vorrat hmmask_vorrat(1, true);
}  // namespace

void Load_Hmmask(uint8_t* puffer)
{
    if (hmmask_vorrat.Lesen(Make_Path("hmmask.dat", DIR_DATEN), puffer, HMMASK_BYTES) < 0) return;
    // A limit off the screen is a damaged mask: it counts as none, and the
    // widgets move freely (the drag's sums stay on the screen).
    for (int r = 0; r < HMMASK_BYTES / 16; r++)
        for (int feld : {0, 8}) {
            const int32_t grenze = int32_t(Lese_U32(puffer + 16 * r + feld));
            if (grenze < 0 || grenze > HMMASK_BREITE) {
                std::memset(puffer, 0, HMMASK_BYTES);
                return;
            }
        }
}

void Open_Hmmask()
{
    Close_Hmmask();
    Hmmask = static_cast<uint8_t*>(Mem_Alloc(HMMASK_BYTES));
    if (!Hmmask) return;
    std::memset(Hmmask, 0, HMMASK_BYTES);
    Load_Hmmask(Hmmask);
}

void Close_Hmmask() { Hmmask = static_cast<uint8_t*>(Mem_Free(Hmmask)); }

void Show_Rasen()
{
    if (!Screen_Da()) return;
    Bild* b = Load_All_Cut(Make_Path("rasen.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 0, 0, 640, 480);
    if (!b) return;
    Hide_Pointer();
    Blit_Bild(b, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Show_Pointer();
    Free_Bild(b);
}

Bild* Zeitung_Icon_Holen()
{
    const std::string pfad = Make_Path("kicker.all", DIR_GRAFIK);
    Bild_Vorrat& v = desk_vorrat.zeitung;
    const int tiefe = Ui_Farbtiefe();
    const auto blick = v.Pruefen(pfad, tiefe, -1, ZEITUNG_BR, ZEITUNG_HO);
    if (!(blick == Bild_Vorrat::GLEICH && v.Holen(0))) {
        Bild* b = Load_All_Cut(pfad.c_str(), Paletten_Puffer, tiefe, 0, 0, ZEITUNG_BR, ZEITUNG_HO);
        // the picture of a file missing or too fresh to keep (what the cut
        // cache still has) is the caller's
        if (blick == Bild_Vorrat::FLUECHTIG || !b) return b;
        v.Halten(0, b);
    }
    desk_vorrat.zeitung_offen = true;
    return v.Holen(0);
}

Bild* Zeitung_Icon_Abgeben(Bild* icon)
{
    if (icon != desk_vorrat.zeitung.Holen(0)) return Free_Bild(icon);
    desk_vorrat.zeitung_offen = false;
    return nullptr;
}

void Desktop_Vorrat_Vergessen()
{
    // an office still open keeps drawing its newspaper: it goes at the close
    if (!desk_vorrat.zeitung_offen) desk_vorrat.zeitung.Vergessen();
    desk_vorrat.stuecke.Vergessen();
    for (int i = 0; i < MANAGER_MENSCHEN; i++) {
        desk_vorrat.portrait[i].Vergessen();
        desk_vorrat.gegner_wappen[i].Vergessen();
    }
}

size_t Desktop_Vorrat_Bytes(int platz)
{
    if (platz < 0) return desk_vorrat.stuecke.Bytes() + desk_vorrat.zeitung.Bytes();
    if (platz < MANAGER_MENSCHEN) return desk_vorrat.portrait[platz].Bytes() + desk_vorrat.gegner_wappen[platz].Bytes();
    return 0;
}

void Hmmask_Vorrat_Vergessen()
{
    hmmask_vorrat.Leeren();
}

void Desktop_Reset()
{
    // the strip is a block of the memory log, whose reset frees it: a pointer
    // left to it would free the block that next gets its address
    Free_Ticker();
    Desktop_Vorrat_Vergessen();
    Desktop_Standard(Desktop_Widget);
    Desktop_Anzahl = 14;
    Close_Hmmask();
    hmmask_vorrat.Leeren();
}
