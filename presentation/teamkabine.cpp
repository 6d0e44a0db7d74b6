/*
 * Runs the dressing-room break at half-time. For each human manager whose club plays, a motivation
 * value wanders step by step while threats and promises clicked on the page bend its slope, and
 * the value reached is stored on the manager. Call_Teamkabine drives this: it sets the start value
 * and the buttons' reactions, then steps, draws and polls the mouse, and ends in Menu_Halbzeit.
 * Handle_Spiel_Unterbrechung opens that same menu from the running match. Drawing goes to
 * Arbeits_Bild first and is then copied to the screen; the background in Global_Rasen_Bild must be
 * loaded before panel or buttons are drawn.
 */
#include "presentation/teamkabine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/ergebnis.h"
#include "match/spielrunde.h"
#include "media/cd_audio.h"
#include "presentation/anzeige_tafel.h"
#include "platform/host/host.h"
#include "screens/squad/taktik.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

// The one running break, shared by the steps and the drawing: c is the motivation (1 to 399 once
// stepped), d its change per step, t the steps until a new d is drawn. Each manager's turn
// overwrites reactions and counters, but c is carried on into the next manager's start value.
Kabine_Zustand Kabine;

namespace {

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 280;
// Counted from the panel's corner, not the screen's: the plot begins at screen (120, 80). The
// button field below is in screen coordinates.
constexpr int PLOT_X = 20, PLOT_Y = 20, PLOT_BR = 400, PLOT_HO = 240;
constexpr int KNOPF_FELD_X = 100, KNOPF_FELD_Y = 350, KNOPF_FELD_BR = 440, KNOPF_FELD_HO = 130;
constexpr uint16_t DUNKEL = 0x0821;
constexpr uint16_t KURVE = 2;  // the curve line
constexpr int MISCH = 11;      // the panels' level over the background

// A threat's starting reaction by the squad's training level in its area.
constexpr int DROHUNG_VON[4] = {1, 1, 3, 4}, DROHUNG_BIS[4] = {3, 3, 5, 7};
// What a click adds to the slope, by the reaction (0 to 10) of its button. Reaction 4 is the peak
// with +5, 7 has no effect, and from 8 on the click does harm, down to -10.
constexpr int STEIGUNG[11] = {1, 2, 3, 4, 5, 3, 2, 0, -3, -8, -10};
// Screen corners of the crests, indexed by manager number; drawing and hit test both read them, so
// a moved crest stays clickable.
constexpr int WAPPEN_POS[MANAGER_MENSCHEN][2] = {{516, 3}, {551, 58}, {576, 114}, {586, 170}};
constexpr int WAPPEN_GROESSE = 56;

struct Knopf_Platz {
    int x, y, w, h;
};
Knopf_Platz Knopf(int b)
{
    // Threats stand in a row of five and a row of four that is shifted right by one place: button
    // 6 lies at x 176 + 28 + 28 = 232, y 427. The 16 rows cover the symbol alone; the counter
    // drawn 18 rows below its top is not clickable.
    if (b < 9) return {176 + 28 * (b % 5) + 28 * (b / 5), 377 + 50 * (b / 5), 24, 16};
    switch (b) {
    case KABINE_SIEG: return {329, 377, 82, 40};
    case KABINE_WICHTIG: return {426, 377, 92, 40};
    case KABINE_PRAEMIE: return {329, 424, 82, 20};
    default: return {426, 424, 92, 20};
    }
}
// Where each promise picture lies in "tkabpic.all".
constexpr int BILD_QUELLE[4][2] = {{0, 0}, {94, 0}, {0, 42}, {94, 42}};

// The exit of the half-time menu: its label by mode, on a plate at the foot.
constexpr Knopf_Platz AUSGANG{548, 436, 84, 36};

Bild* panel = nullptr;        // the dressing-room panel with its bars
// Copied from the panel once its bars and texts are drawn; each redraw of the curve starts from
// it, so old fill and glow do not add up.
Bild* plot_grund = nullptr;   // the plot area's background
Bild* knopf_bilder = nullptr;  // "tkabpic.all"
Bild* drohungen = nullptr;    // the strip of threat symbols
int kabine_manager = -1;

uint16_t Farbe(int i) { return static_cast<uint16_t>(Farb_Tabelle[i] & 0xFFFF); }
int Tiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16; }

// Hands out a reference, so callers count straight into the manager's half-time fields, which
// outlast the break, unlike the counters in Kabine.
int32_t& Feld(int m, int f) { return Manager[m].Halbzeit[f]; }

void Mitte(Bild* b, const char* text, int x, int y, uint16_t farbe) { Draw_Text_Mitte(b, text, x, y, farbe); }

// The rectangle mixed with a colour plate at the panels' level.
void Platte(Bild* b, int x, int y, int w, int h, uint16_t farbe, int stufe)
{
    // The mixing below reads and writes 16-bit pixels, so a picture of another depth is left as it
    // is. The loops clip the plate to the picture.
    if (!b || !b->Map || b->Map->Tiefe != 16) return;
    for (int py = std::max(y, 0); py < y + h && py < b->Map->Ho; py++) {
        auto* zeile = reinterpret_cast<uint16_t*>(b->Map->Pixel + static_cast<size_t>(py) * b->Map->Zeilen_Bytes);
        for (int px = std::max(x, 0); px < x + w && px < b->Map->Br; px++)
            zeile[px] = Mix_Color_565(stufe, farbe, zeile[px]);
    }
}

void Zeigen(int x, int y, int w, int h)
{
    // Without a work page or a screen nothing is copied, so the drawing code may call this
    // unconditionally.
    if (Arbeits_Bild && Screen_Bild.Map) Blit_Bild(Arbeits_Bild, x, y, w, h, &Screen_Bild, x, y);
}

// The text written upright into the panel (reading upwards).
void Hochkant(const char* text, int x, int y, uint16_t grund)
{
    Bild* b = Alloc_Bild(100, 16, 16);
    if (!b) return;
    Fill_Rect(b, 0, 0, 100, 16, grund);
    Set_Font(b, Helv13, 0, 1);
    Mitte(b, text, 50, 1, DUNKEL);
    Rotate_Bild(b, 1);
    // Width and height are read from the map after the turn, since the picture no longer stands
    // 100 by 16.
    Blit_Bild(b, 0, 0, b->Map->Br, b->Map->Ho, panel, x, y);
    Free_Bild(b);
}

// The pairing of the club today: its round, index and side, or false.
bool Finde_Paarung(int verein, Spielrunde** runde, int* paarung, int* seite)
{
    // Takes the first pairing found. Home and away clubs alternate in Paare, so pairing 3 has its
    // home club at index 6 and its away club at 7. When false comes back the three results are
    // untouched and must not be read.
    for (int k = 0; k < Spielrunden_Anzahl && k < SPIELRUNDEN_MAX; k++) {
        Spielrunde* r = &Spielrunden[k];
        if (!r->Paare) continue;
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++)
            for (int s = 0; s < 2; s++)
                if (r->Paare[2 * p + s] == verein) {
                    *runde = r;
                    *paarung = p;
                    *seite = s;
                    return true;
                }
    }
    return false;
}

bool Spielt_Heute(int m)
{
    Spielrunde* r;
    int p, s;
    // The range test comes first, so that a number outside the human managers does not index the
    // table.
    return m >= 0 && m < MANAGER_MENSCHEN && Finde_Paarung(Manager[m].Verein, &r, &p, &s);
}

void Zeichne_Ausgang(const char* label)
{
    if (!Arbeits_Bild) return;
    Platte(Arbeits_Bild, AUSGANG.x, AUSGANG.y, AUSGANG.w, AUSGANG.h, Farbe(43), MISCH);
    Draw_Frame(Arbeits_Bild, AUSGANG.x, AUSGANG.y, AUSGANG.x + AUSGANG.w, AUSGANG.y + AUSGANG.h, Farbe(41));
    Set_Font(Arbeits_Bild, Helv11, TEXT_UMRISS_DUNKEL, 1);
    // '@' breaks the label into two lines
    std::string s = label;
    const size_t at = s.find('@');
    const int mx = AUSGANG.x + AUSGANG.w / 2;
    if (at == std::string::npos) {
        Mitte(Arbeits_Bild, s.c_str(), mx, AUSGANG.y + 12, 0xFFFF);
    } else {
        Mitte(Arbeits_Bild, s.substr(0, at).c_str(), mx, AUSGANG.y + 4, 0xFFFF);
        Mitte(Arbeits_Bild, s.substr(at + 1).c_str(), mx, AUSGANG.y + 19, 0xFFFF);
    }
    Zeigen(AUSGANG.x, AUSGANG.y, AUSGANG.w, AUSGANG.h);
}

// Left and top edge count as inside, right and bottom edge do not, so touching rectangles do not
// both answer.
bool Im(const Knopf_Platz& k, int x, int y) { return x >= k.x && x < k.x + k.w && y >= k.y && y < k.y + k.h; }

}  // namespace

// ---- The steps of the break -------------------------------------------------------------

int Kabine_Steigung(int r) { return STEIGUNG[std::clamp(r, 0, 10)]; }

int Kabine_Hoehe(int c)
{
    // Turns a motivation into a plot row, where high values lie at the top: 1 gives row 239, 200
    // gives 239 - 119 = 120, 399 gives row 1. Row 0, which a value of 400 would give, is moved to
    // 1.
    const int y = 239 - c * 239 / 400;
    return y == 0 ? 1 : y;
}

int Kabine_Startwert(int c, int tore, int gegentore)
{
    // The value passed in is the one the manager before ended with, or 200 for the first. Each
    // goal of lead or deficit counts 20: from 200 and two goals down the value is 160 before the
    // random part. The two loops then bring it into 30 to 170; they cannot undo each other,
    // because their steps are far smaller than that range.
    c += Get_Zufall_Spiel(0, 30) - 15;
    c += 20 * (tore - gegentore);
    // a side far behind climbs back to 30 in small random steps
    while (c < 30) c += Get_Zufall(3, 6);
    while (c > 170) c -= Get_Zufall(3, 6);
    return c;
}

void Kabine_Reaktionen_Start(int m)
{
    // Entries 4 to 12 of the training plan belong to the nine threats. The better an area is
    // trained, the higher the reaction starts: at level 3 it begins at 4 or more, so the first
    // threat may be at the peak slope but the following ones soon turn against the manager.
    for (int i = 0; i < 9; i++) {
        const int stufe = std::clamp<int>(Manager[m].Trainingsplan[4 + i], 0, 3);
        Kabine.reaktion[i] = Get_Zufall_Spiel(DROHUNG_VON[stufe], DROHUNG_BIS[stufe]);
    }
    Kabine.reaktion[KABINE_SIEG] = Get_Zufall(5, 7);
    // Reads the appeals kept from earlier breaks, so it depends on being called before
    // Call_Teamkabine takes one off. With more than four of them the first appeal starts at 7 or
    // 8, where it brings nothing or does harm.
    Kabine.reaktion[KABINE_WICHTIG] = Feld(m, HZ_APPELLE) > 4 ? Get_Zufall(7, 8) : Get_Zufall(5, 7);
    Kabine.reaktion[KABINE_PRAEMIE] = 0;
    Kabine.reaktion[KABINE_FREI] = Get_Zufall_Spiel(0, 4);
    std::fill(Kabine.zaehler, Kabine.zaehler + KABINE_BUTTONS, 0);
    // The bonus on the manager is not reset here; this mark lets Kabine_Klick measure what this
    // break alone has added.
    Kabine.praemie_start = Feld(m, HZ_PRAEMIE);
}

void Kabine_Schritt(int s)
{
    if (Get_Zufall(0, 20) == 0) Kabine.d -= 1;
    // When the countdown ends, a new slope replaces d completely, including what clicks have added
    // to it. A click therefore works only until the next draw of t, and late in a stretch it is
    // worth little.
    if (--Kabine.t <= 0) {
        Kabine.t = Get_Zufall_Spiel(10, 20);
        Kabine.d = Get_Zufall_Spiel(0, 6) - 3;
    }
    // The value stays within 1 to 399, which keeps the plot row within 1 to 239. With c 200 and d
    // -2 the step gives 198 and row 121.
    Kabine.c = std::clamp(Kabine.c + Kabine.d, 1, 399);
    if (s >= 0 && s < KABINE_SCHRITTE) Kabine.kurve[s] = Kabine_Hoehe(Kabine.c);
}

void Kabine_Klick(int m, int b)
{
    if (b < 0 || b >= KABINE_BUTTONS || m < 0 || m >= MANAGER_SLOTS) return;
    int r = Kabine.reaktion[b];
    // The slope uses the reaction from before this click; what is worked out below shows only at
    // the next click on the same button. A threat at reaction 3 adds 4 now and then stands at 4 or
    // 5.
    Kabine.d += Kabine_Steigung(r);
    if (b < 9) {
        Kabine.zaehler[b]++;
        // Counts across threat buttons and breaks; Call_Teamkabine takes three off per break.
        // Above five, the clicked button goes to at least 7 and then one or two higher, so its
        // next use lowers the slope by 3 or 8. The cap of 9 keeps threats off the worst entry.
        Feld(m, HZ_DROHUNGEN)++;
        // threats wear out: the sixth of a break no longer helps
        if (r < 7 && Feld(m, HZ_DROHUNGEN) > 5) r = 7;
        r = std::min(r + Get_Zufall_Spiel(1, 2), 9);
    } else if (b == KABINE_SIEG) {
        // Capped at 7, whose slope is 0: however often it is repeated, this promise stops helping
        // but does not harm.
        r = std::min(r + Get_Zufall_Spiel(1, 2), 7);
        Kabine.zaehler[b]++;
    } else if (b == KABINE_WICHTIG) {
        // The cap of 4 pulls a starting reaction of 5 to 7 down to the best slope, so a second
        // appeal adds 5. As soon as the kept count passes four, the reaction is set to 7 and
        // further appeals bring nothing.
        r = std::min(r + Get_Zufall_Spiel(1, 2), 4);
        if (++Feld(m, HZ_APPELLE) > 4) r = 7;
        Kabine.zaehler[b]++;
    } else if (b == KABINE_PRAEMIE) {
        Kabine.zaehler[b] += 500;
        Feld(m, HZ_PRAEMIE) += 500;
        // The bonus starts at reaction 0, so successive clicks add 1, 2, 3, 4, 5, 3, 2, 0 and then
        // turn negative. The eleventh click makes 5500 in this break; from there a draw can put
        // the reaction back to 6, which is worth +2 again.
        if (Feld(m, HZ_PRAEMIE) - Kabine.praemie_start > 5000 && Get_Zufall_Spiel(0, 2) == 0)
            r = 6;
        else
            r += 1;
        if (Feld(m, HZ_APPELLE) > 7) r = 7;
    } else {
        Kabine.zaehler[b]++;
        Feld(m, HZ_TRAININGSFREI)++;
        r += 1;
        if (Feld(m, HZ_APPELLE) > 7) r = 7;
    }
    // 10 is the last entry of the slope table.
    Kabine.reaktion[b] = std::min(r, 10);
}

// ---- The screen --------------------------------------------------------------------------

void Get_Tabelle_Teamkabine(const char* kopf)
{
    Debug_Zeile("Get_Tabelle_Teamkabine", 3, 0xFFFF);
    panel = Free_Bild(panel);
    plot_grund = Free_Bild(plot_grund);
    panel = Alloc_Bild(PANEL_BR, PANEL_HO, 16);
    plot_grund = Alloc_Bild(PLOT_BR, PLOT_HO, 16);
    // The pictures may be missing after this return; Draw_Motivationskurve tests for both and then
    // draws nothing.
    if (!panel || !plot_grund || !Global_Rasen_Bild) return;
    Blit_Bild(Global_Rasen_Bild, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, panel, 0, 0);
    Platte(panel, 0, 0, PANEL_BR, 16, Farbe(43), MISCH);
    Platte(panel, 0, 264, PANEL_BR, 16, Farbe(43), MISCH);
    Platte(panel, 0, 20, 18, 240, Farbe(41), MISCH);
    Platte(panel, 422, 20, 18, 240, Farbe(41), MISCH);
    Set_Font(panel, Helv13, 0, 1);
    Draw_Text_Tags(panel, "@TZ0220Mannschafts-Motivation", 0, 2, DUNKEL, nullptr);
    Set_Font(panel, Helv11, 0, 1);
    Draw_Text_Tags(panel, kopf ? kopf : "", 0, 266, DUNKEL, nullptr);
    // The bar's own colour is read at the spot where the text will lie and fills the text's box,
    // so the box does not show against the bar.
    Hochkant("Pausenanfang", 1, 90, static_cast<uint16_t>(Read_Pixel(panel, 1, 90)));
    Hochkant("Pausenende", 423, 90, static_cast<uint16_t>(Read_Pixel(panel, 423, 90)));
    // Has to come after the background is in the panel and before any curve is drawn into it.
    Blit_Bild(panel, PLOT_X, PLOT_Y, PLOT_BR, PLOT_HO, plot_grund, 0, 0);
    Kabine.gezeichnet = 0;
    if (Arbeits_Bild) Blit_Bild(panel, 0, 0, PANEL_BR, PANEL_HO, Arbeits_Bild, PANEL_X, PANEL_Y);
    Zeigen(PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO);
}

void Draw_Motivationskurve(int n, int fertig)
{
    if (!panel || !plot_grund) return;
    n = std::clamp(n, 0, KABINE_SCHRITTE);
    // the plot is drawn afresh from its background: the fill below the line,
    // the band lines, the curve and the glow of the current step
    Blit_Bild(plot_grund, 0, 0, PLOT_BR, PLOT_HO, panel, PLOT_X, PLOT_Y);
    auto* px = reinterpret_cast<uint16_t*>(panel->Map->Pixel);
    // The distance between two rows in pixels, taken from the row bytes, which may be more than
    // the visible width.
    const int br = panel->Map->Zeilen_Bytes / 2;
    const uint16_t band[3] = {Farbe(39), Farbe(41), Farbe(32)};
    for (int s = 0; s < n; s++) {
        const int y0 = s > 0 ? Kabine.kurve[s - 1] : Kabine.kurve[s], y1 = Kabine.kurve[s];
        // A step is two columns wide but fills four, so neighbours overlap: step 10 covers columns
        // 18 to 21, step 11 covers 20 to 23. The shared columns are mixed twice and come out
        // stronger. The upper edge runs evenly between the two rows: from 120 to 116 it is 120,
        // 119, 118, 117.
        for (int x = 2 * s - 2; x < 2 * s + 2; x++) {
            if (x < 0 || x >= PLOT_BR) continue;
            const int oben = y0 + (y1 - y0) * (x - (2 * s - 2)) / 4;
            for (int y = std::max(oben, 0); y < PLOT_HO; y++) {
                // The band is chosen by row, not by the step's value. Seen as motivation, the
                // lowest band reaches up to 133, the middle one from 134 to 267.
                const int b = y >= 160 ? 0 : y >= 80 ? 1 : 2;
                uint16_t& p = px[(PLOT_Y + y) * br + PLOT_X + x];
                p = Mix_Color_565(MISCH, band[b], p);
            }
        }
    }
    Draw_Line(panel, PLOT_X, PLOT_Y + 80, PLOT_X + PLOT_BR, PLOT_Y + 80, 0);
    Draw_Line(panel, PLOT_X, PLOT_Y + 160, PLOT_X + PLOT_BR, PLOT_Y + 160, 0);
    for (int s = 1; s < n; s++)
        Draw_Line(panel, PLOT_X + 2 * (s - 1), Kabine.kurve[s - 1] + PLOT_Y, PLOT_X + 2 + 2 * s,
                  Kabine.kurve[s] + PLOT_Y, KURVE);
    // Fourteen columns ending at the tip of the curve, their level rising towards the left from 1
    // to 8. For n 50 they are panel columns 108 to 121, which is 88 to 101 of the plot. The
    // finished curve is drawn without them.
    if (!fertig)
        for (int i = 0; i < 14; i++) {
            const int x = 2 * n + 8 + i;
            if (x < PLOT_X || x >= PLOT_X + PLOT_BR) continue;
            for (int y = PLOT_Y; y < PLOT_Y + PLOT_HO; y++) {
                uint16_t& p = px[y * br + x];
                p = Mix_Color_565(8 - 8 * i / 14, Farbe(43), p);
            }
        }
    Kabine.gezeichnet = n;
    if (Arbeits_Bild) Blit_Bild(panel, PLOT_X, PLOT_Y, PLOT_BR, PLOT_HO, Arbeits_Bild, PANEL_X + PLOT_X, PANEL_Y + PLOT_Y);
    Zeigen(PANEL_X + PLOT_X, PANEL_Y + PLOT_Y, PLOT_BR, PLOT_HO);
}

void Draw_Kabine_Buttons()
{
    if (!Arbeits_Bild || !Global_Rasen_Bild) return;
    // The background is put back first, because the counters are redrawn after each click and a
    // new number would otherwise lie on top of the old one.
    Blit_Bild(Global_Rasen_Bild, KNOPF_FELD_X, KNOPF_FELD_Y, KNOPF_FELD_BR, KNOPF_FELD_HO, Arbeits_Bild, KNOPF_FELD_X,
              KNOPF_FELD_Y);
    // Loaded at the first drawing and kept until Free_Teamkabine, so the redraw after a click does
    // not load them again.
    if (!knopf_bilder) knopf_bilder = Load_All(Make_Path("tkabpic.all", DIR_GRAFIK), nullptr, Tiefe(), 1);
    if (!drohungen) drohungen = Load_All_Cut(Make_Path("statis.all", DIR_GRAFIK), nullptr, Tiefe(), 376, 32, 24, 144);
    for (int i = 0; i < 4 && knopf_bilder; i++) {
        // Relies on the four promises having consecutive numbers, in the order of BILD_QUELLE.
        const Knopf_Platz k = Knopf(KABINE_SIEG + i);
        Blit_Bild(knopf_bilder, BILD_QUELLE[i][0], BILD_QUELLE[i][1], k.w, k.h, Arbeits_Bild, k.x, k.y);
    }
    Set_Font(Arbeits_Bild, Helv13, TEXT_UMRISS_WEISS, 1);
    Draw_Text_Tags_Box(Arbeits_Bild, "@TZ0220Androhungen@TZ0440Versprechungen", 0, 350, DUNKEL, nullptr);
    Set_Font(Arbeits_Bild, Helv09, TEXT_UMRISS_DUNKEL, 1);
    const uint16_t hell = Farbe(43);
    Mitte(Arbeits_Bild, "Wir werden", 370, 383, hell);
    Mitte(Arbeits_Bild, "siegen!", 370, 395, hell);
    Mitte(Arbeits_Bild, "Wichtiges", 472, 383, hell);
    Mitte(Arbeits_Bild, "Spiel!", 472, 395, hell);
    Mitte(Arbeits_Bild, "Pr\x84mie", 370, 428, hell);
    Mitte(Arbeits_Bild, "Trainingsfrei", 472, 428, hell);
    Set_Font(Arbeits_Bild, Helv09, 0, 1);
    char text[32];
    for (int i = 0; i < 9; i++) {
        const Knopf_Platz k = Knopf(i);
        if (drohungen) Blit_Bild(drohungen, 0, 16 * i, 24, 16, Arbeits_Bild, k.x, k.y);
        Platte(Arbeits_Bild, k.x, k.y + 18, 24, 16, Farbe(41), MISCH);
        std::snprintf(text, sizeof text, "%d", Kabine.zaehler[i]);
        Mitte(Arbeits_Bild, text, k.x + 12, k.y + 20, DUNKEL);
    }
    Set_Font(Arbeits_Bild, Helv09, TEXT_UMRISS_DUNKEL, 1);
    std::snprintf(text, sizeof text, "%d DM", Kabine.zaehler[KABINE_PRAEMIE]);
    Draw_Text_Right(Arbeits_Bild, text, 407, 446, hell);
    std::snprintf(text, sizeof text, "%d Tage", Kabine.zaehler[KABINE_FREI]);
    Draw_Text_Right(Arbeits_Bild, text, 480, 446, hell);
    Zeigen(KNOPF_FELD_X, KNOPF_FELD_Y, KNOPF_FELD_BR, KNOPF_FELD_HO);
}

int Hit_Kabine_Button()
{
    const int x = Get_Maus_X(), y = Get_Maus_Y();
    // Answers the button under the mouse only while the left button is down. It does not wait for
    // the release, so the curve keeps running during a click.
    for (int b = 0; b < KABINE_BUTTONS; b++)
        if (Im(Knopf(b), x, y)) return Get_Maus_Buttons() & 1 ? b : -1;
    return -1;
}

void Draw_Manager_Wappen()
{
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        Draw_Wappen(Manager[m].Verein, Arbeits_Bild, WAPPEN_POS[m][0], WAPPEN_POS[m][1]);
        Zeigen(WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE);
    }
}

void Draw_Manager_Wappen_Aktiv(int manager)
{
    if (!Arbeits_Bild || !Global_Rasen_Bild) return;
    // The crest places are restored before drawing, since darkening mixes into what is already
    // there and would grow deeper with each change of manager.
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        Blit_Bild(Global_Rasen_Bild, WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE, Arbeits_Bild,
                  WAPPEN_POS[m][0], WAPPEN_POS[m][1]);
    Draw_Manager_Wappen();
    // the others darkened
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        if (m != manager) {
            Platte(Arbeits_Bild, WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE, 0, 6);
            Zeigen(WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE);
        }
}

int Hit_Manager_Wappen()
{
    if (!(Get_Maus_Buttons() & 1)) return -1;
    // The position is taken before waiting for the release, so the place of the press decides even
    // if the hand moves on.
    const int x = Get_Maus_X(), y = Get_Maus_Y();
    Maus_Loslassen_Warten();
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        if (Im({WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE}, x, y)) return m;
    return -1;
}

void Draw_Kabine_Manager(int, int manager)
{
    kabine_manager = manager;
    Draw_Manager_Wappen_Aktiv(manager);
}

void Init_Teamkabine(const char* kopf)
{
    Set_Pointer(UhrPointer);
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "tkabine.all");
    const int tiefe = Tiefe();
    if (!Global_Rasen_Bild) Global_Rasen_Bild = Alloc_Bild(640, 480, tiefe);
    if (!Arbeits_Bild) Arbeits_Bild = Alloc_Bild(640, 480, tiefe);
    if (!Global_Rasen_Bild || !Arbeits_Bild) return;
    // The background must be loaded before the two calls below, which cut their own grounds out of
    // it. The counters they show come from Kabine, so Kabine_Reaktionen_Start has to run before
    // this.
    Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Zeigen(0, 0, 640, 480);
    Draw_Kabine_Buttons();
    Get_Tabelle_Teamkabine(kopf);
    Set_Pointer(StdPointer);
}

void Free_Teamkabine()
{
    // Storing the result back lets this run several times in one break, and lets the buttons load
    // their pictures afresh for the next manager.
    panel = Free_Bild(panel);
    plot_grund = Free_Bild(plot_grund);
    knopf_bilder = Free_Bild(knopf_bilder);
    drohungen = Free_Bild(drohungen);
}

void Leave_Halbzeit_Seite() { Free_Teamkabine(); }

// ---- The break and the menu ----------------------------------------------------------------

void Menu_Halbzeit(int modus, const char* kopf)
{
    Debug_Zeile("Menu_Halbzeit", 3, 0xFFFF);
    // The first label is written as two literals because the c after \x84 is a hex digit and would
    // be read as part of the escape.
    const char* label = modus == 0 ? "N\x84""chster@Spieler" : modus == 1 ? "Zweite@Halbzeit" : "Weiter";
    // From mode 33 on, a click on a crest changes the current manager for the time of the menu;
    // this value is put back on leaving.
    const int gemerkt = Manager_Aktuell;
    if (modus >= 33 && Arbeits_Bild) {
        // from the running match: the office background with the headline
        Set_Font(Arbeits_Bild, Helv13, TEXT_UMRISS_DUNKEL, 1);
        if (kopf) Draw_Text_Tags_Box(Arbeits_Bild, kopf, 0, 30, Farbe(43), nullptr);
        Zeigen(0, 0, 640, 480);
        Draw_Manager_Wappen_Aktiv(Manager_Aktuell);
    }
    Zeichne_Ausgang(label);
    Set_Pointer(StdPointer);
    // The press that led here must be let go first, or it could count as a click on the exit.
    Maus_Loslassen_Warten();
    if (modus == 37 && Arbeits_Bild) {
        // the tactics board of the Setup menu, until the exit or a right click
        Get_Tabelle_Taktik(Arbeits_Bild, Global_Rasen_Bild);
        for (;;) {
            Eingabe_Abfragen();
            const int knopf = Get_Maus_Buttons();
            int16_t mx = 0, my = 0;
            Maus_Position(&mx, &my);
            if (knopf == 2 || (knopf == 1 && Im(AUSGANG, mx, my)) || Auto_Klick || Host_Quit_Requested()) break;
            Taktik_Seite_Pass(Arbeits_Bild);
        }
        Maus_Loslassen_Warten();
        DeInit_Taktik();
        Leave_Halbzeit_Seite();
        Manager_Aktuell = static_cast<uint8_t>(gemerkt);
        return;
    }
    int x = 0, y = 0;
    // Anything but a result of 1 ends the menu as the exit does. In modes 0 and 1 other clicks are
    // ignored; from 33 on a crest picks its manager, provided his club plays today.
    while (Warte_Maus_Klick(&x, &y) == 1) {
        if (Im(AUSGANG, x, y)) break;
        if (modus < 33) continue;
        const int m = Hit_Manager_Wappen();
        if (m < 0) continue;
        if (Spielt_Heute(m)) {
            Manager_Aktuell = static_cast<uint8_t>(m);
            Draw_Manager_Wappen_Aktiv(m);
        } else {
            Show_Hinweis("Ihr Team spielt heute leider nicht.");
        }
    }
    Maus_Loslassen_Warten();
    Leave_Halbzeit_Seite();
    if (modus >= 33) Manager_Aktuell = static_cast<uint8_t>(gemerkt);
}

void Call_Teamkabine()
{
    if (Spielmodus == 2) return;
    Push_PrgPos("Kabine");
    const uint8_t gemerkt = Manager_Aktuell;
    if (Start_Flags.Install_Stufe == 2) CD_Play_Track(Get_Zufall(1, 5));
    char kopf[250] = "";
    Kabine.c = 200;
    Kabine.t = Get_Zufall_Spiel(10, 20);
    Kabine.d = Get_Zufall_Spiel(0, 6) - 3;
    bool gezeigt = false;
    int letzter = -1;
    // Found in advance, because the exit of the last manager's menu leads to the second half while
    // the others' leads to the next player.
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        if (Spielt_Heute(m)) letzter = m;
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        Manager_Aktuell = static_cast<uint8_t>(m);
        // Set before the pairing is looked for, so a manager without a match keeps this middle
        // value.
        Feld(m, HZ_MOTIVATION) = 200;
        Spielrunde* r;
        int p, seite;
        if (!Finde_Paarung(Manager[m].Verein, &r, &p, &seite)) continue;
        int h = 0, g = 0;
        Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
        if (h >= 12 && g >= 12) continue;
        std::string heim, gast;
        Get_Vereinsname(heim, r->Paare[2 * p]);
        Get_Vereinsname(gast, r->Paare[2 * p + 1]);
        std::snprintf(kopf, sizeof kopf, "@TL0004%s gegen %s@TR0435Halbzeitstand %d:%d", heim.c_str(), gast.c_str(), h,
                      g);
        // Goals are swapped for the away side, so the manager's own come first: at 0:2 an away
        // manager starts with +40.
        Kabine.c = Kabine_Startwert(Kabine.c, seite ? g : h, seite ? h : g);
        Kabine_Reaktionen_Start(m);
        // without a screen (a headless run) or with nobody at the mouse (the
        // auto-click of an unattended run) the break runs as if the manager had
        // looked away at once, and no menu waits
        const bool schirm = Grafik_An && Screen_Bild.Map && !Auto_Klick;
        if (schirm) {
            Init_Teamkabine(kopf);
            gezeigt = true;
            Draw_Kabine_Manager(-1, m);
            Draw_Kabine_Buttons();
        }
        // Old threats and appeals fade between breaks, with or without a screen: six threats count
        // as three in the next break. This has to precede the steps, whose clicks read both
        // counts.
        Feld(m, HZ_DROHUNGEN) = std::max(Feld(m, HZ_DROHUNGEN) - 3, 0);
        if (Feld(m, HZ_APPELLE) > 0) Feld(m, HZ_APPELLE)--;
        bool zuschauen = schirm;
        // The full number of steps runs even when nobody watches; skipping ends the drawing, the
        // clicks and the waiting, but the value still drifts to its end.
        for (int s = 0; s < KABINE_SCHRITTE; s++) {
            Kabine_Schritt(s);
            if (!zuschauen) continue;
            Draw_Motivationskurve(s + 1, 0);
            const int b = Hit_Kabine_Button();
            if (b >= 0) {
                Kabine_Klick(m, b);
                Draw_Kabine_Buttons();
            }
            Wait_Ticks(1);
            // the right button skips the rest of the break
            if (Get_Maus_Buttons() & 2) zuschauen = false;
        }
        Feld(m, HZ_MOTIVATION) = Kabine.c;
        if (!schirm) continue;
        Draw_Motivationskurve(KABINE_SCHRITTE, 1);
        if (Screen_Bild.Map && Global_Rasen_Bild && Arbeits_Bild) {
            // The finished page becomes the background of the menu. It must be saved before the
            // crests are redrawn, as their places are restored from Global_Rasen_Bild. The panel's
            // pictures can then go, because the curve is part of this copy.
            Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Global_Rasen_Bild, 0, 0);
            Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        }
        Free_Teamkabine();
        Draw_Manager_Wappen_Aktiv(m);
        Menu_Halbzeit(m == letzter ? 1 : 0, kopf);
    }
    // The break has overwritten the shared background, so the scoreboard is rebuilt when it is
    // open; otherwise the office background returns if a page was shown.
    if (Anzeige_Offen) {
        Init_Anzeige_Tafel();
        Refresh_Anzeige();
    } else if (gezeigt && Global_Rasen_Bild && Arbeits_Bild) {
        std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
        Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Zeigen(0, 0, 640, 480);
    }
    Free_Teamkabine();
    Manager_Aktuell = gemerkt;
    if (Start_Flags.Install_Stufe == 2) CD_Stop();
    Pop_PrgPos();
}

int Handle_Spiel_Unterbrechung(const char* text)
{
    // The menu mode for each button of the match menu, by button index; 37 is the tactics board.
    static constexpr int MODUS[SPIEL_MENU_BUTTONS] = {37, 35, 36, 33};
    if (!Global_Rasen_Bild || !Anzeige_Offen || Anzeige_Gesperrt) return 0;
    const int b = Handle_TextButtons_Hover(Global_Rasen_Bild, Spiel_Menu_Buttons, SPIEL_MENU_BUTTONS, 0, 0);
    if (b < 0 || b >= SPIEL_MENU_BUTTONS) return 0;
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
    Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    if (Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Menu_Halbzeit(MODUS[b], text);
    // Tells the caller that the menu was shown and has replaced the page; 0 means that nothing was
    // drawn over.
    return 1;
}
