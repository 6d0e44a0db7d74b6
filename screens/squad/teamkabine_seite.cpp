#include "screens/squad/teamkabine_seite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/ergebnis.h"
#include "match/konferenz.h"
#include "match/spielrunde.h"
#include "media/cd_audio.h"
#include "presentation/anzeige_tafel.h"
#include "screens/office/menu_saison.h"
#include "screens/office/statuszeile.h"
#include "screens/office/untermenu.h"
#include "screens/squad/aufstellung.h"
#include "screens/squad/menu_setup.h"
#include "screens/squad/taktik.h"
#include "setup/einstellungen_seite.h"
#include "setup/menu_optionen.h"
#include "setup/optionen.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "ui/fbutton.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/zufall.h"
#include "system/einstellungen.h"

Kabine_Zustand Kabine;

namespace {

constexpr int TEAMKABINE_PANEL_X = 100, TEAMKABINE_PANEL_Y = 60, TEAMKABINE_PANEL_BR = 440, TEAMKABINE_PANEL_HO = 280;
constexpr int PLOT_X = 20, PLOT_Y = 20, PLOT_BR = 400, PLOT_HO = 240;
constexpr int KNOPF_FELD_X = 100, KNOPF_FELD_Y = 350, KNOPF_FELD_BR = 440, KNOPF_FELD_HO = 130;
constexpr uint16_t TEAMKABINE_DUNKEL = 0x0821;
constexpr uint16_t KURVE = 2;  // the curve line
constexpr int MISCH = 11;      // the panels' level over the background

// A threat's starting reaction by the squad's training level in its area.
constexpr int DROHUNG_VON[4] = {1, 1, 3, 4}, DROHUNG_BIS[4] = {3, 3, 5, 7};
constexpr int STEIGUNG[11] = {1, 2, 3, 4, 5, 3, 2, 0, -3, -8, -10};
constexpr int WAPPEN_POS[MANAGER_MENSCHEN][2] = {{516, 3}, {551, 58}, {576, 114}, {586, 170}};
constexpr int WAPPEN_GROESSE = 56;
// "Teamkabine" among the game functions: set, nobody goes into the room

struct Knopf_Platz {
    int x, y, w, h;
};
// Where an unattended run clicks in the room, and where its pointer then rests
// (over the curve, away from every button).
constexpr int AUTO_KABINE_KNOPF = 0;
constexpr int AUTO_KABINE_RUHE_X = 320, AUTO_KABINE_RUHE_Y = 250;
Knopf_Platz Kabinen_Knopf(int b)
{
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

Bild* panel = nullptr;        // the dressing-room panel with its bars
Bild* plot_grund = nullptr;   // the plot area's background
// The plot's background with the fills of the first `flaeche_schritte` steps
// laid on it, for the curve those steps had: the curve grows a step a tick,
// and laying every step's fill again at each tick cost the square of its length.
Bild* plot_flaeche = nullptr;
int flaeche_schritte = 0;
int flaeche_kurve[KABINE_SCHRITTE] = {};

void Flaeche_Vergessen()
{
    plot_flaeche = Free_Bild(plot_flaeche);
    flaeche_schritte = 0;
}
Bild* knopf_bilder = nullptr;  // "tkabpic.all"
Bild* drohungen = nullptr;    // the strip of threat symbols
int kabine_manager = -1;
Bild* wappen_frames = nullptr;  // the animated crest or flag of the manager in the room
int hover_knopf = -1;           // the button framed under the pointer
Maus_Klicks kabine_klicks;  // the presses on the room's buttons

int Teamkabine_Tiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16; }

int32_t& Teamkabine_Feld(int m, int f) { return Manager[m].Halbzeit[f]; }

void Teamkabine_Mitte(Bild* b, const char* text, int x, int y, uint16_t farbe) { Draw_Text_Mitte(b, text, x, y, farbe); }

// The rectangle mixed with a colour plate at the panels' level.
void Platte(Bild* b, int x, int y, int w, int h, uint16_t farbe, int stufe)
{
    if (!b || !b->Map || b->Map->Tiefe != 16) return;
    for (int py = std::max(y, 0); py < y + h && py < b->Map->Ho; py++) {
        auto* zeile = reinterpret_cast<uint16_t*>(b->Map->Pixel + static_cast<size_t>(py) * b->Map->Zeilen_Bytes);
        for (int px = std::max(x, 0); px < x + w && px < b->Map->Br; px++)
            zeile[px] = Mix_Color_565(stufe, farbe, zeile[px]);
    }
}

void Teamkabine_Zeigen(int x, int y, int w, int h)
{
    if (Arbeits_Bild && Screen_Bild.Map) Blit_Bild(Arbeits_Bild, x, y, w, h, &Screen_Bild, x, y);
}

// The text written upright into the panel (reading upwards).
void Hochkant(const char* text, int x, int y, uint16_t grund)
{
    Bild* b = Alloc_Bild(100, 16, 16);
    if (!b) return;
    Fill_Rect(b, 0, 0, 100, 16, grund);
    Set_Font(b, Helv13, 0, 1);
    Teamkabine_Mitte(b, text, 50, 1, TEAMKABINE_DUNKEL);
    Rotate_Bild(b, 1);
    Blit_Bild(b, 0, 0, b->Map->Br, b->Map->Ho, panel, x, y);
    Free_Bild(b);
}

// The pairing of the club today: its round, index and side, or false.
bool Finde_Paarung(int verein, Spielrunde** runde, int* paarung, int* seite)
{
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
    return m >= 0 && m < MANAGER_MENSCHEN && Finde_Paarung(Manager[m].Verein, &r, &p, &s);
}

bool Kabine_Im(const Knopf_Platz& k, int x, int y) { return x >= k.x && x < k.x + k.w && y >= k.y && y < k.y + k.h; }

}  // namespace

// ---- The steps of the break -------------------------------------------------------------

int Kabine_Steigung(int r) { return STEIGUNG[std::clamp(r, 0, 10)]; }

int Kabine_Hoehe(int c)
{
    const int y = 239 - c * 239 / 400;
    return y == 0 ? 1 : y;
}

int Kabine_Startwert(int c, int tore, int gegentore)
{
    c += Get_Zufall_Spiel(0, 30) - 15;
    c += 20 * (tore - gegentore);
    // a side far behind climbs back to 30 in small random steps
    while (c < 30) c += Get_Zufall(3, 6);
    while (c > 170) c -= Get_Zufall(3, 6);
    return c;
}

void Kabine_Reaktionen_Start(int m)
{
    for (int i = 0; i < 9; i++) {
        const int stufe = std::clamp<int>(Manager[m].Trainingsplan[4 + i], 0, 3);
        Kabine.reaktion[i] = Get_Zufall_Spiel(DROHUNG_VON[stufe], DROHUNG_BIS[stufe]);
    }
    Kabine.reaktion[KABINE_SIEG] = Get_Zufall(5, 7);
    Kabine.reaktion[KABINE_WICHTIG] = Teamkabine_Feld(m, HZ_APPELLE) > 4 ? Get_Zufall(7, 8) : Get_Zufall(5, 7);
    Kabine.reaktion[KABINE_PRAEMIE] = 0;
    Kabine.reaktion[KABINE_FREI] = Get_Zufall_Spiel(0, 4);
    std::fill(Kabine.zaehler, Kabine.zaehler + KABINE_BUTTONS, 0);
    Kabine.praemie_start = Teamkabine_Feld(m, HZ_PRAEMIE);
}

void Kabine_Schritt(int s)
{
    if (Get_Zufall(0, 20) == 0) Kabine.d -= 1;
    if (--Kabine.t <= 0) {
        Kabine.t = Get_Zufall_Spiel(10, 20);
        Kabine.d = Get_Zufall_Spiel(0, 6) - 3;
    }
    Kabine.c = std::clamp(Kabine.c + Kabine.d, 1, 399);
    if (s >= 0 && s < KABINE_SCHRITTE) Kabine.kurve[s] = Kabine_Hoehe(Kabine.c);
}

void Kabine_Klick(int m, int b)
{
    if (b < 0 || b >= KABINE_BUTTONS || m < 0 || m >= MANAGER_SLOTS) return;
    int r = Kabine.reaktion[b];
    Kabine.d += Kabine_Steigung(r);
    if (b < 9) {
        Kabine.zaehler[b]++;
        Teamkabine_Feld(m, HZ_DROHUNGEN)++;
        // threats wear out: the sixth of a break no longer helps
        if (r < 7 && Teamkabine_Feld(m, HZ_DROHUNGEN) > 5) r = 7;
        r = std::min(r + Get_Zufall_Spiel(1, 2), 9);
    } else if (b == KABINE_SIEG) {
        r = std::min(r + Get_Zufall_Spiel(1, 2), 7);
        Kabine.zaehler[b]++;
    } else if (b == KABINE_WICHTIG) {
        r = std::min(r + Get_Zufall_Spiel(1, 2), 4);
        if (++Teamkabine_Feld(m, HZ_APPELLE) > 4) r = 7;
        Kabine.zaehler[b]++;
    } else if (b == KABINE_PRAEMIE) {
        Kabine.zaehler[b] += 500;
        Teamkabine_Feld(m, HZ_PRAEMIE) += 500;
        if (Teamkabine_Feld(m, HZ_PRAEMIE) - Kabine.praemie_start > 5000 && Get_Zufall_Spiel(0, 2) == 0)
            r = 6;
        else
            r += 1;
        if (Teamkabine_Feld(m, HZ_APPELLE) > 7) r = 7;
    } else {
        Kabine.zaehler[b]++;
        Teamkabine_Feld(m, HZ_TRAININGSFREI)++;
        r += 1;
        if (Teamkabine_Feld(m, HZ_APPELLE) > 7) r = 7;
    }
    Kabine.reaktion[b] = std::min(r, 10);
}

// ---- The screen --------------------------------------------------------------------------

void Get_Tabelle_Teamkabine(const char* kopf)
{
    Debug_Zeile("Get_Tabelle_Teamkabine", 3, 0xFFFF);
    panel = Free_Bild(panel);
    plot_grund = Free_Bild(plot_grund);
    Flaeche_Vergessen();
    panel = Alloc_Bild(TEAMKABINE_PANEL_BR, TEAMKABINE_PANEL_HO, 16);
    plot_grund = Alloc_Bild(PLOT_BR, PLOT_HO, 16);
    if (!panel || !plot_grund || !Global_Rasen_Bild) return;
    Blit_Bild(Global_Rasen_Bild, TEAMKABINE_PANEL_X, TEAMKABINE_PANEL_Y, TEAMKABINE_PANEL_BR, TEAMKABINE_PANEL_HO, panel, 0, 0);
    Platte(panel, 0, 0, TEAMKABINE_PANEL_BR, 16, Farbe_565(43), MISCH);
    Platte(panel, 0, 264, TEAMKABINE_PANEL_BR, 16, Farbe_565(43), MISCH);
    Platte(panel, 0, 20, 18, 240, Farbe_565(41), MISCH);
    Platte(panel, 422, 20, 18, 240, Farbe_565(41), MISCH);
    Set_Font(panel, Helv13, 0, 1);
    Draw_Text_Tags(panel, "@TZ0220Mannschafts-Motivation", 0, 2, TEAMKABINE_DUNKEL, nullptr);
    Set_Font(panel, Helv11, 0, 1);
    Draw_Text_Tags(panel, kopf ? kopf : "", 0, 266, TEAMKABINE_DUNKEL, nullptr);
    Hochkant("Pausenanfang", 1, 90, static_cast<uint16_t>(Read_Pixel(panel, 1, 90)));
    Hochkant("Pausenende", 423, 90, static_cast<uint16_t>(Read_Pixel(panel, 423, 90)));
    Blit_Bild(panel, PLOT_X, PLOT_Y, PLOT_BR, PLOT_HO, plot_grund, 0, 0);
    Kabine.gezeichnet = 0;
    if (Arbeits_Bild) Blit_Bild(panel, 0, 0, TEAMKABINE_PANEL_BR, TEAMKABINE_PANEL_HO, Arbeits_Bild, TEAMKABINE_PANEL_X, TEAMKABINE_PANEL_Y);
    Teamkabine_Zeigen(TEAMKABINE_PANEL_X, TEAMKABINE_PANEL_Y, TEAMKABINE_PANEL_BR, TEAMKABINE_PANEL_HO);
}

namespace {

// The fill below the curve of step s, laid over the plot at (x0, y0) of b.
void Schritt_Flaeche(Bild* b, int x0, int y0, int s)
{
    auto* px = reinterpret_cast<uint16_t*>(b->Map->Pixel);
    const int br = b->Map->Zeilen_Bytes / 2;
    const uint16_t band[3] = {Farbe_565(39), Farbe_565(41), Farbe_565(32)};
    const int ya = s > 0 ? Kabine.kurve[s - 1] : Kabine.kurve[s], yb = Kabine.kurve[s];
    for (int x = 2 * s - 2; x < 2 * s + 2; x++) {
        if (x < 0 || x >= PLOT_BR) continue;
        const int oben = ya + (yb - ya) * (x - (2 * s - 2)) / 4;
        for (int y = std::max(oben, 0); y < PLOT_HO; y++) {
            const int k = y >= 160 ? 0 : y >= 80 ? 1 : 2;
            uint16_t& p = px[(y0 + y) * br + x0 + x];
            p = Mix_Color_565(MISCH, band[k], p);
        }
    }
}

}  // namespace

void Draw_Motivationskurve(int n, int fertig)
{
    if (!panel || !plot_grund) return;
    n = std::clamp(n, 0, KABINE_SCHRITTE);
    // the plot is drawn afresh from its background: the fill below the line,
    // the band lines, the curve and the glow of the current step. The fills
    // of the steps drawn before are kept while their part of the curve
    // stands; they are laid in the same order either way.
    int k = flaeche_schritte <= n ? flaeche_schritte : 0;
    for (int s = 0; s < k; s++)
        if (flaeche_kurve[s] != Kabine.kurve[s]) k = 0;
    if (k == 0) {
        if (!plot_flaeche) plot_flaeche = Alloc_Bild(PLOT_BR, PLOT_HO, 16);
        if (plot_flaeche) Blit_Bild(plot_grund, 0, 0, PLOT_BR, PLOT_HO, plot_flaeche, 0, 0);
    }
    if (plot_flaeche) {
        for (int s = k; s < n; s++) {
            Schritt_Flaeche(plot_flaeche, 0, 0, s);
            flaeche_kurve[s] = Kabine.kurve[s];
        }
        flaeche_schritte = n;
        Blit_Bild(plot_flaeche, 0, 0, PLOT_BR, PLOT_HO, panel, PLOT_X, PLOT_Y);
    } else {
        Blit_Bild(plot_grund, 0, 0, PLOT_BR, PLOT_HO, panel, PLOT_X, PLOT_Y);
        for (int s = 0; s < n; s++) Schritt_Flaeche(panel, PLOT_X, PLOT_Y, s);
    }
    auto* px = reinterpret_cast<uint16_t*>(panel->Map->Pixel);
    const int br = panel->Map->Zeilen_Bytes / 2;
    Draw_Line(panel, PLOT_X, PLOT_Y + 80, PLOT_X + PLOT_BR, PLOT_Y + 80, 0);
    Draw_Line(panel, PLOT_X, PLOT_Y + 160, PLOT_X + PLOT_BR, PLOT_Y + 160, 0);
    for (int s = 1; s < n; s++)
        Draw_Line(panel, PLOT_X + 2 * (s - 1), Kabine.kurve[s - 1] + PLOT_Y, PLOT_X + 2 + 2 * s,
                  Kabine.kurve[s] + PLOT_Y, KURVE);
    if (!fertig)
        for (int i = 0; i < 14; i++) {
            const int x = 2 * n + 8 + i;
            if (x < PLOT_X || x >= PLOT_X + PLOT_BR) continue;
            for (int y = PLOT_Y; y < PLOT_Y + PLOT_HO; y++) {
                uint16_t& p = px[y * br + x];
                p = Mix_Color_565(8 - 8 * i / 14, Farbe_565(43), p);
            }
        }
    Kabine.gezeichnet = n;
    if (Arbeits_Bild) Blit_Bild(panel, PLOT_X, PLOT_Y, PLOT_BR, PLOT_HO, Arbeits_Bild, TEAMKABINE_PANEL_X + PLOT_X, TEAMKABINE_PANEL_Y + PLOT_Y);
    Teamkabine_Zeigen(TEAMKABINE_PANEL_X + PLOT_X, TEAMKABINE_PANEL_Y + PLOT_Y, PLOT_BR, PLOT_HO);
}

void Draw_Kabine_Buttons()
{
    if (!Arbeits_Bild || !Global_Rasen_Bild) return;
    Blit_Bild(Global_Rasen_Bild, KNOPF_FELD_X, KNOPF_FELD_Y, KNOPF_FELD_BR, KNOPF_FELD_HO, Arbeits_Bild, KNOPF_FELD_X,
              KNOPF_FELD_Y);
    if (!knopf_bilder) knopf_bilder = Load_All(Make_Path("tkabpic.all", DIR_GRAFIK), nullptr, Teamkabine_Tiefe(), 1);
    if (!drohungen) drohungen = Load_All_Cut(Make_Path("statis.all", DIR_GRAFIK), nullptr, Teamkabine_Tiefe(), 376, 32, 24, 144);
    for (int i = 0; i < 4 && knopf_bilder; i++) {
        const Knopf_Platz k = Kabinen_Knopf(KABINE_SIEG + i);
        Blit_Bild(knopf_bilder, BILD_QUELLE[i][0], BILD_QUELLE[i][1], k.w, k.h, Arbeits_Bild, k.x, k.y);
    }
    Set_Font(Arbeits_Bild, Helv13, TEXT_UMRISS_WEISS, 1);
    Draw_Text_Tags_Box(Arbeits_Bild, "@TZ0220Androhungen@TZ0440Versprechungen", 0, 350, TEAMKABINE_DUNKEL, nullptr);
    Set_Font(Arbeits_Bild, Helv09, TEXT_UMRISS_DUNKEL, 1);
    const uint16_t hell = Farbe_565(43);
    Teamkabine_Mitte(Arbeits_Bild, "Wir werden", 370, 383, hell);
    Teamkabine_Mitte(Arbeits_Bild, "siegen!", 370, 395, hell);
    Teamkabine_Mitte(Arbeits_Bild, "Wichtiges", 472, 383, hell);
    Teamkabine_Mitte(Arbeits_Bild, "Spiel!", 472, 395, hell);
    Teamkabine_Mitte(Arbeits_Bild, "Pr\x84mie", 370, 428, hell);
    Teamkabine_Mitte(Arbeits_Bild, "Trainingsfrei", 472, 428, hell);
    Set_Font(Arbeits_Bild, Helv09, 0, 1);
    char text[32];
    for (int i = 0; i < 9; i++) {
        const Knopf_Platz k = Kabinen_Knopf(i);
        if (drohungen) Blit_Bild(drohungen, 0, 16 * i, 24, 16, Arbeits_Bild, k.x, k.y);
        Platte(Arbeits_Bild, k.x, k.y + 18, 24, 16, Farbe_565(41), MISCH);
        std::snprintf(text, sizeof text, "%d", Kabine.zaehler[i]);
        Teamkabine_Mitte(Arbeits_Bild, text, k.x + 12, k.y + 20, TEAMKABINE_DUNKEL);
    }
    Set_Font(Arbeits_Bild, Helv09, TEXT_UMRISS_DUNKEL, 1);
    std::snprintf(text, sizeof text, "%d DM", Kabine.zaehler[KABINE_PRAEMIE]);
    Draw_Text_Right(Arbeits_Bild, text, 407, 446, hell);
    Draw_Text_Right(Arbeits_Bild, Trainingsfrei_Text(Kabine.zaehler[KABINE_FREI]).c_str(), 480, 446, hell);
    Teamkabine_Zeigen(KNOPF_FELD_X, KNOPF_FELD_Y, KNOPF_FELD_BR, KNOPF_FELD_HO);
}

std::string Trainingsfrei_Text(int tage) { return std::to_string(tage) + (tage == 1 ? " Tag" : " Tage"); }

namespace {
// The soft frame around a button, straight onto the screen; -1 takes the
// frame of the framed one away again.
void Knopf_Rahmen(int b)
{
    if (!Screen_Bild.Map || !Arbeits_Bild) return;
    Hide_Pointer();
    if (hover_knopf >= 0) {
        const Knopf_Platz k = Kabinen_Knopf(hover_knopf);
        Blit_Bild(Arbeits_Bild, k.x - 2, k.y - 2, k.w + 4, k.h + 4, &Screen_Bild, k.x - 2, k.y - 2);
    }
    hover_knopf = b;
    if (b >= 0) {
        const Knopf_Platz k = Kabinen_Knopf(b);
        Platte(&Screen_Bild, k.x - 2, k.y - 2, k.w + 4, 2, Farbe_565(43), 8);
        Platte(&Screen_Bild, k.x - 2, k.y + k.h, k.w + 4, 2, Farbe_565(43), 8);
        Platte(&Screen_Bild, k.x - 2, k.y, 2, k.h, Farbe_565(43), 8);
        Platte(&Screen_Bild, k.x + k.w, k.y, 2, k.h, Farbe_565(43), 8);
    }
    Show_Pointer();
}
}  // namespace

namespace {
int Knopf_Unter(int x, int y)
{
    for (int b = 0; b < KABINE_BUTTONS; b++)
        if (Kabine_Im(Kabinen_Knopf(b), x, y)) return b;
    return -1;
}

}  // namespace

int Hit_Kabine_Button()
{
    // One press is one use of the button it was made on, however many steps
    // of the curve it is held for and wherever the hand has gone when the
    // room looks; a press elsewhere (the bar's exit) is not the room's.
    int b = -1;
    Maus_Klick k;
    while (b < 0 && kabine_klicks.Naechster(&k))
        if (k.Taste == 1) b = Knopf_Unter(k.X, k.Y);
    int x = 0, y = 0;
    Maus_Hot_Spot(&x, &y);
    const int unter = Knopf_Unter(x, y);
    if (unter != hover_knopf) Knopf_Rahmen(unter);
    return b;
}

int Get_Kabine_Hover() { return hover_knopf; }

namespace {
// The status line's club name ends left of the first manager's crest: at
// the line's end the crest lay over its first letters ("FC").
void Name_Neben_Wappen() { Statuszeile_Name_Rechts(WAPPEN_POS[0][0]); }
}  // namespace

void Draw_Manager_Wappen()
{
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        Draw_Wappen(Manager[m].Verein, Arbeits_Bild, WAPPEN_POS[m][0], WAPPEN_POS[m][1]);
        Teamkabine_Zeigen(WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE);
    }
}

void Draw_Manager_Wappen_Aktiv(int manager)
{
    if (!Arbeits_Bild || !Global_Rasen_Bild) return;
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        Blit_Bild(Global_Rasen_Bild, WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE, Arbeits_Bild,
                  WAPPEN_POS[m][0], WAPPEN_POS[m][1]);
    Draw_Manager_Wappen();
    // the others darkened
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        if (m != manager) {
            Platte(Arbeits_Bild, WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE, 0, 6);
            Teamkabine_Zeigen(WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE);
        }
}

int Hit_Manager_Wappen(Maus_Klicks& klicks)
{
    int x = 0, y = 0;
    while (klicks.Links(&x, &y))
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
            if (Kabine_Im({WAPPEN_POS[m][0], WAPPEN_POS[m][1], WAPPEN_GROESSE, WAPPEN_GROESSE}, x, y)) {
                // a crest answers after the button is released; a press
                // elsewhere belongs to the page
                Maus_Loslassen_Warten(klicks.Genommen());
                return m;
            }
    return -1;
}

void Kabine_Wappen_Stop()
{
    Anim_Slot_Loeschen(0);
    wappen_frames = Free_Bild(wappen_frames);
}

void Draw_Kabine_Manager(int, int manager)
{
    Kabine_Wappen_Stop();
    kabine_manager = manager;
    Draw_Manager_Wappen_Aktiv(manager);
    if (manager < 0 || manager >= MANAGER_MENSCHEN || !Screen_Da()) return;
    // the crest turns (played backwards), a flag waves (forwards)
    int32_t flagge = 0;
    wappen_frames = Load_Wappen_Oder_Fahne(Manager[manager].Verein, Teamkabine_Tiefe(), &flagge);
    if (!wappen_frames) return;
    const int br = flagge ? FAHNE_BR : WAPPEN_SEITE, ho = flagge ? FAHNE_HO : WAPPEN_SEITE;
    const int n = flagge ? FAHNE_FRAMES : WAPPEN_FRAMES;
    const int x = WAPPEN_POS[manager][0], y = WAPPEN_POS[manager][1];
    if (Global_Rasen_Bild) {
        Blit_Bild(Global_Rasen_Bild, x, y, br, ho, &Screen_Bild, x, y);
        if (Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, x, y, br, ho, Arbeits_Bild, x, y);
    }
    Wappen_Einblenden(&Screen_Bild, wappen_frames, x, y, br, ho, n);
    Frames_Ueber_Grund(wappen_frames, Global_Rasen_Bild, x, y, br, ho, n);
    // The composing leaves the crest's edge on the screen, and the work
    // picture holds the bare wall: until the slot's first tick, for as long
    // as it holds (the pointer hidden) and wherever the room is copied from
    // its work picture, the manager's crest was missing. It stands face-on.
    Wappen_Vorn_Legen(wappen_frames, flagge != 0, br, ho, n, &Screen_Bild, x, y);
    Wappen_Vorn_Legen(wappen_frames, flagge != 0, br, ho, n, Arbeits_Bild, x, y);
    Anim_Slot_Setzen(wappen_frames, x, y, br, ho, n, flagge ? 1 : -1, br, 0);
}

void Init_Teamkabine(const char* kopf)
{
    Set_Pointer(UhrPointer);
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "tkabine.all");
    const int tiefe = Teamkabine_Tiefe();
    if (!Global_Rasen_Bild) Global_Rasen_Bild = Alloc_Bild(640, 480, tiefe);
    if (!Arbeits_Bild) Arbeits_Bild = Alloc_Bild(640, 480, tiefe);
    if (!Global_Rasen_Bild || !Arbeits_Bild) return;
    Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    // the bar with the dressing room lit, and the status line
    Select_Seite(Halbzeit_FButtons, 1);
    // into the background too: the button field restored from it keeps the
    // bar's last icon whole
    Draw_FButtons(Global_Rasen_Bild, Halbzeit_FButtons, FBUTTON_LEISTE);
    Draw_FButtons(Arbeits_Bild, Halbzeit_FButtons, FBUTTON_LEISTE);
    Name_Neben_Wappen();
    Draw_Statuszeile();
    Teamkabine_Zeigen(0, 0, 640, 480);
    hover_knopf = -1;
    // a press from the screen before opens no promise here (the break spends
    // the match's before it opens the room); one made while the room builds
    // is the room's
    kabine_klicks.Start();
    Draw_Kabine_Buttons();
    Get_Tabelle_Teamkabine(kopf);
    Set_Pointer(StdPointer);
}

void Free_Teamkabine()
{
    Statuszeile_Name_Rechts(640);
    panel = Free_Bild(panel);
    plot_grund = Free_Bild(plot_grund);
    Flaeche_Vergessen();
    knopf_bilder = Free_Bild(knopf_bilder);
    drohungen = Free_Bild(drohungen);
}


// ---- The break and the menu ----------------------------------------------------------------

FButton Halbzeit_FButtons[FBUTTON_LEISTE];

namespace {

// The pages of the half-time menu by their bar slot.
enum : int {
    HZ_SEITE_KABINE = 1, HZ_SEITE_3D = 2, HZ_SEITE_EINSTELLUNGEN = 3, HZ_SEITE_ERGEBNISSE = 4, HZ_SEITE_TABELLE = 5,
    HZ_SEITE_AUFSTELLUNG = 6, HZ_SEITE_TAKTIK = 7, HZ_AUSGANG = 8
};
// The Saison pages behind "Liga" and "Tabelle".
constexpr int SAISON_ERGEBNISSE = 3, SAISON_TABELLE = 7;
// The rounds an unattended run gives the half-time menu at most.
constexpr int AUTO_HALBZEIT_RUNDEN = 400;

int seite_offen = 0;               // the page shown, 0 none
bool einstellungen_gezeigt = false;  // the settings page was shown in this menu
std::string kabine_kopf;           // the headline of the break, for page 1 again

// The background of a page into both work pictures.
void Hintergrund_Laden(const char* name)
{
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", name);
    if (Global_Rasen_Bild) Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    if (Global_Rasen_Bild && Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
}

// The steps every page shares: its background, the bar with the page's
// button lit, the status line and the managers' crests, all on the screen.
void Seite_Rahmen(int seite, const char* hintergrund)
{
    Show_UhrPointer();
    Name_Neben_Wappen();
    Hintergrund_Laden(hintergrund);
    Select_Seite(Halbzeit_FButtons, seite);
    if (Arbeits_Bild) Draw_FButtons(Arbeits_Bild, Halbzeit_FButtons, FBUTTON_LEISTE);
    Draw_Statuszeile();
    if (Arbeits_Bild && Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Show_Pointer();
    }
}

void Halbzeit_Seite_Pass(int seite)
{
    switch (seite) {
    case HZ_SEITE_EINSTELLUNGEN: Handle_Einstellungen(); break;
    case HZ_SEITE_ERGEBNISSE:
    case HZ_SEITE_TABELLE: Saison_Seite_Pass(Arbeits_Bild); break;
    case HZ_SEITE_AUFSTELLUNG: Aufstellung_Seite_Pass(Arbeits_Bild); break;
    case HZ_SEITE_TAKTIK: Taktik_Seite_Pass(Arbeits_Bild); break;
    default: break;
    }
}

}  // namespace

void Halbzeit_Leiste(int modus)
{
    static constexpr const char* TEXTE[FBUTTON_LEISTE] = {
        "", "Teamkabine", "3D-Einstel-@lungen", "Einstel-@lungen", "Liga", "Tabelle", "Aufstel@lung", "Taktik", ""};
    for (int i = 0; i < FBUTTON_LEISTE; i++) {
        FButton& b = Halbzeit_FButtons[i];
        b = {TEXTE[i], FBUTTON_PLATZ[i][0], FBUTTON_PLATZ[i][1], uint8_t(i != 0 && i != HZ_SEITE_3D), 0, 0};
    }
    Halbzeit_FButtons[HZ_AUSGANG].Text = modus == 0 ? "N\x84" "chster@Spieler" : modus == 1 ? "Zweite@Halbzeit" : "Weiter";
    // from the running match there was no break to look back on
    if (modus >= 33) Halbzeit_FButtons[HZ_SEITE_KABINE].Aktiv = 0;
}

void Show_Halbzeit_Kabine()
{
    seite_offen = HZ_SEITE_KABINE;
    Init_Teamkabine(kabine_kopf.c_str());
    Draw_Motivationskurve(KABINE_SCHRITTE, 1);
    Draw_Manager_Wappen_Aktiv(Manager_Aktuell);
}

void Show_Halbzeit_Einstellungen()
{
    seite_offen = HZ_SEITE_EINSTELLUNGEN;
    // the options menu's tab stays where its manager left it
    const int32_t tab = Optionen_Seite;
    Name_Neben_Wappen();
    Hintergrund_Laden("hgoption.all");
    Show_Optionen_Einstellungen(Arbeits_Bild, Halbzeit_FButtons);
    Optionen_Seite = tab;
    einstellungen_gezeigt = true;
    Draw_Manager_Wappen_Aktiv(Manager_Aktuell);
}

namespace {
void Saison_Seite_Zeigen(int seite, int saison_seite)
{
    seite_offen = seite;
    const int32_t gemerkt = Saison_Seite;
    // the Saison page draws the bar and the status line itself
    Show_UhrPointer();
    Name_Neben_Wappen();
    Hintergrund_Laden("hgsaison.all");
    if (!Saison_Seite_Oeffnen(Arbeits_Bild, Halbzeit_FButtons, saison_seite, seite))
        Show_Hinweis("Nicht genug Speicher");
    Saison_Seite = gemerkt;
    Draw_Manager_Wappen_Aktiv(Manager_Aktuell);
}
}  // namespace

void Show_Halbzeit_Ergebnisse() { Saison_Seite_Zeigen(HZ_SEITE_ERGEBNISSE, SAISON_ERGEBNISSE); }
void Show_Halbzeit_Tabelle() { Saison_Seite_Zeigen(HZ_SEITE_TABELLE, SAISON_TABELLE); }

void Show_Halbzeit_Aufstellung()
{
    seite_offen = HZ_SEITE_AUFSTELLUNG;
    Seite_Rahmen(HZ_SEITE_AUFSTELLUNG, "hgsetup.all");
    if (Arbeits_Bild) {
        Draw_TextButtons(Arbeits_Bild, Aufstellung_Buttons, AUFSTELLUNG_KNOEPFE);
        if (Screen_Da()) Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    }
    Draw_Manager_Wappen_Aktiv(Manager_Aktuell);
    Get_Tabelle_Aufstellung(Arbeits_Bild, Global_Rasen_Bild);
    Show_StdPointer();
}

void Show_Halbzeit_Taktik()
{
    seite_offen = HZ_SEITE_TAKTIK;
    Seite_Rahmen(HZ_SEITE_TAKTIK, "hgsetup.all");
    Draw_Manager_Wappen_Aktiv(Manager_Aktuell);
    Get_Tabelle_Taktik(Arbeits_Bild, Global_Rasen_Bild);
    Show_StdPointer();
}

void Show_Halbzeit_Seite(int seite)
{
    switch (seite) {
    case HZ_SEITE_KABINE: Show_Halbzeit_Kabine(); break;
    case HZ_SEITE_EINSTELLUNGEN: Show_Halbzeit_Einstellungen(); break;
    case HZ_SEITE_ERGEBNISSE: Show_Halbzeit_Ergebnisse(); break;
    case HZ_SEITE_TABELLE: Show_Halbzeit_Tabelle(); break;
    case HZ_SEITE_AUFSTELLUNG: Show_Halbzeit_Aufstellung(); break;
    case HZ_SEITE_TAKTIK: Show_Halbzeit_Taktik(); break;
    default: break;
    }
    Show_StdPointer();
}

int Get_Halbzeit_Seite() { return seite_offen; }

void Leave_Halbzeit_Seite()
{
    switch (seite_offen) {
    case HZ_SEITE_EINSTELLUNGEN: DeInit_Einstellungen(); break;
    case HZ_SEITE_ERGEBNISSE:
    case HZ_SEITE_TABELLE: Saison_Seite_Schliessen(); break;
    case HZ_SEITE_AUFSTELLUNG: DeInit_Aufstellung(); break;
    case HZ_SEITE_TAKTIK: DeInit_Taktik(); break;
    default: break;
    }
    Kabine_Wappen_Stop();
    Free_Teamkabine();
    seite_offen = 0;
}

void Menu_Halbzeit(int modus, const char* kopf)
{
    Debug_Zeile("Menu_Halbzeit", 3, 0xFFFF);
    const uint8_t gemerkt = Manager_Aktuell;
    const bool halbzeit = modus < 33;
    if (kopf && halbzeit) kabine_kopf = kopf;
    einstellungen_gezeigt = false;
    Halbzeit_Leiste(modus);
    int seite = halbzeit ? HZ_SEITE_KABINE : std::clamp<int>(modus - 30, HZ_SEITE_EINSTELLUNGEN, HZ_SEITE_TAKTIK);
    // What was pressed up to the last poll brought the menu (the right button
    // that cut the break short, the live display's button): it is spent, and a
    // button still held from it is waited out once the page stands. A click
    // made while the page builds belongs to the menu.
    const int vorher_gehalten = Maus_Vorher_Verbrauchen();
    // the break comes by itself when the first half is computed, at once:
    // the late press of a double click on "Zudada", made where "Zweite
    // Halbzeit" lies, is not the player's word on the break
    if (halbzeit) Maus_Seite_Von_Selbst();
    Maus_Klicks wappen_klicks;
    wappen_klicks.Start();
    Show_Halbzeit_Seite(seite);
    Maus_Gehalten_Abwarten(vorher_gehalten);
    if (Screen_Da()) Schirm_Gezeigt("Menu_Halbzeit");
    // without a mouse nobody chooses anything here
    bool ende = !Maus_Zustand.Treiber;
    // unattended, the player looks at one page (the table) and goes on; a
    // bound on the rounds keeps a script that misses its button from holding
    // the run
    int auto_schritt = 0, auto_runden = 0;
    // a right press anywhere leaves the menu; the pages and the bar read
    // their own presses
    Maus_Klicks rechts_klicks;
    rechts_klicks.Start();
    while (!ende) {
        if (Modal_Abfragen()) break;
        if (rechts_klicks.Zurueck()) break;
        if (Auto_Klick) {
            if (++auto_runden > AUTO_HALBZEIT_RUNDEN) break;
            const FButton& k = Halbzeit_FButtons[auto_schritt == 0 && halbzeit ? HZ_SEITE_TABELLE : HZ_AUSGANG];
            Auto_Klick_Ziel(k.X + 24, k.Y + 24);
        }
        const int b = Handle_FButtons(Arbeits_Bild, Halbzeit_FButtons, FBUTTON_LEISTE);
        if (b == HZ_SEITE_TABELLE) auto_schritt = 1;
        if (b == HZ_AUSGANG) break;
        if (b > 0 && b < HZ_AUSGANG && b != seite && Halbzeit_FButtons[b].Aktiv) {
            Leave_Halbzeit_Seite();
            seite = b;
            Show_Halbzeit_Seite(seite);
            continue;
        }
        // unattended the page is looked at, not worked: its own clicks would
        // land wherever the pointer stands on its way to the exit
        if (!Auto_Klick) Halbzeit_Seite_Pass(seite);
        if (halbzeit) continue;
        // outside half-time another manager of a playing club may be chosen
        const int m = Hit_Manager_Wappen(wappen_klicks);
        if (m < 0 || m == Manager_Aktuell) continue;
        if (Spielt_Heute(m)) {
            Leave_Halbzeit_Seite();
            Manager_Aktuell = static_cast<uint8_t>(m);
            Show_Halbzeit_Seite(seite);
        } else {
            Show_Hinweis("Ihr Team spielt heute leider nicht.");
            rechts_klicks.Start();
        }
    }
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    Leave_Halbzeit_Seite();
    if (einstellungen_gezeigt) {
        Store_Einstellungen();
        // the next turn's office takes the settings from the button store:
        // what was changed here, between two turns, goes there too
        Set_S_Buttons_Einstellungen();
        Einstellungen_Offen = 0;
    }
    if (!halbzeit) Manager_Aktuell = gemerkt;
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
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        if (Spielt_Heute(m)) letzter = m;
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        Manager_Aktuell = static_cast<uint8_t>(m);
        Teamkabine_Feld(m, HZ_MOTIVATION) = 200;
        if (Optionen_Schalter[OPTION_KABINE_AUS]) continue;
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
        Kabine.c = Kabine_Startwert(Kabine.c, seite ? g : h, seite ? h : g);
        Kabine_Reaktionen_Start(m);
        // without a screen (a headless run) the break runs as if the manager had
        // looked away at once, and no menu waits
        const bool schirm = Grafik_An && Screen_Bild.Map;
        if (schirm) {
            Halbzeit_Leiste(m == letzter ? 1 : 0);
            // over the curve only the room's buttons and the bar's exit answer:
            // the pages open in the menu after it, and until then look not ready
            for (int i = 0; i < HZ_AUSGANG; i++)
                if (i != HZ_SEITE_KABINE) Halbzeit_FButtons[i].Aktiv = 0;
            // only presses made in the room count for its promises; and the
            // room comes by itself as the first half ends: the late press of
            // a double click on "Zudada", made where the bar's exit lies, is
            // no word of the player's, nor his leave to skip the break
            Maus_Druck_Loeschen();
            Maus_Seite_Von_Selbst();
            Init_Teamkabine(kopf);
            gezeigt = true;
            Draw_Kabine_Manager(-1, m);
            Draw_Kabine_Buttons();
            Schirm_Gezeigt("Teamkabine");
        }
        Teamkabine_Feld(m, HZ_DROHUNGEN) = std::max(Teamkabine_Feld(m, HZ_DROHUNGEN) - 3, 0);
        if (Teamkabine_Feld(m, HZ_APPELLE) > 0) Teamkabine_Feld(m, HZ_APPELLE)--;
        bool zuschauen = schirm;
        // the bar's exit button stands ready over the curve: a click on it
        // ends the break as its menu would, the rest of the curve unwatched.
        // Unattended, the player says one thing to his team (the first of the
        // appeals) and then watches the curve with the pointer aside
        bool weiter = false;
        bool gesagt = false;
        Maus_Klicks ausgang_klicks;  // the exit's presses; the room's buttons read theirs
        ausgang_klicks.Start();
        for (int s = 0; s < KABINE_SCHRITTE; s++) {
            Kabine_Schritt(s);
            if (!zuschauen) continue;
            if (Auto_Klick) {
                const Knopf_Platz k = Kabinen_Knopf(AUTO_KABINE_KNOPF);
                if (gesagt) Auto_Klick_Ziel(AUTO_KABINE_RUHE_X, AUTO_KABINE_RUHE_Y);
                else Auto_Klick_Ziel(k.x + k.w / 2, k.y + k.h / 2);
            }
            bool ausgang = false;
            for (Maus_Klick k; !ausgang && ausgang_klicks.Naechster(&k);) {
                ausgang = FButton_Bei(&Halbzeit_FButtons[HZ_AUSGANG], 1, k) == 0;
                // the right button skips the rest of the break
                if (k.Taste == 2) zuschauen = false;
            }
            if (ausgang) {
                FButton_Druck_Ton();
                Maus_Druck_Loeschen();
                Maus_Loslassen_Warten(ausgang_klicks.Genommen());
                zuschauen = false;
                weiter = true;
                continue;
            }
            Draw_Motivationskurve(s + 1, 0);
            // two presses within one step are two words to the team
            for (int b; (b = Hit_Kabine_Button()) >= 0;) {
                Kabine_Klick(m, b);
                Draw_Kabine_Buttons();
                gesagt = true;
            }
            Wait_Ticks(1);
        }
        Teamkabine_Feld(m, HZ_MOTIVATION) = Kabine.c;
        if (!schirm) continue;
        Draw_Motivationskurve(KABINE_SCHRITTE, 1);
        Kabine_Wappen_Stop();
        Knopf_Rahmen(-1);
        if (Screen_Bild.Map && Global_Rasen_Bild && Arbeits_Bild) {
            Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Global_Rasen_Bild, 0, 0);
            Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        }
        Free_Teamkabine();
        Draw_Manager_Wappen_Aktiv(m);
        if (!weiter) Menu_Halbzeit(m == letzter ? 1 : 0, kopf);
    }
    if (Anzeige_Offen) {
        // as the match stands from its first picture on: rebuilt bare, it
        // stood without score and boards until the second half's first minute
        Anzeige_Zurueckholen();
        // the conference draws its boards again with that minute
        Konferenz_Neu = 1;
    } else if (gezeigt && Global_Rasen_Bild && Arbeits_Bild) {
        // Without the live display no screen of the matches lies under the
        // break. The office's background goes back, but the menu's last
        // picture stays on the screen (and in the work picture) until the
        // next page draws its own: put up, the bare office room stood for a
        // frame or two between the menu and that page.
        std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
        Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
        if (Screen_Da()) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    }
    Free_Teamkabine();
    Manager_Aktuell = gemerkt;
    if (Start_Flags.Install_Stufe == 2) CD_Stop();
    Pop_PrgPos();
}

int Handle_Spiel_Unterbrechung(const char* text)
{
    static constexpr int MODUS[SPIEL_MENU_BUTTONS] = {37, 35, 36, 33};
    if (!Global_Rasen_Bild || !Anzeige_Offen || Anzeige_Gesperrt) return 0;
    // the match polls its buttons once a minute: a left press since the last
    // poll made on a button is that button's, and its own release decides, as
    // on every text button: let go off the button, it opens nothing
    const Maus_Klick druck{Konferenz_Druck.taste, Konferenz_Druck.x, Konferenz_Druck.y, Konferenz_Druck.nummer};
    int b = TextButton_Bei(Spiel_Menu_Buttons, SPIEL_MENU_BUTTONS, 0, 0, druck);
    if (b >= 0) {
        Konferenz_Druck = {};
        const TextButton& k = Spiel_Menu_Buttons[b];
        if (!Maus_Klick_Los_In_Rect(druck, k.X, k.Y, TEXTBUTTON_BR, TEXTBUTTON_HO)) return 0;
    } else {
        b = Handle_TextButtons_Hover(Global_Rasen_Bild, Spiel_Menu_Buttons, SPIEL_MENU_BUTTONS, 0, 0);
    }
    if (b < 0 || b >= SPIEL_MENU_BUTTONS) return 0;
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
    Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    if (Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    // every exchange on the line-up page is now a substitution
    Aufstellung_Im_Spiel = 1;
    Menu_Halbzeit(MODUS[b], text);
    Aufstellung_Im_Spiel = 0;
    return 1;
}
