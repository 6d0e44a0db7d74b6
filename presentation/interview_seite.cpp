#include "presentation/interview_seite.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "match/interview.h"
#include "match/spieltag.h"
#include "presentation/sprachsamples.h"
#include "presentation/tacho.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/textbox.h"
#include "world/manager.h"

const Interview_Bereich Interview_Antwort_Bereiche[3] = {{309, 71, 256, 100}, {303, 153, 259, 119}, {302, 251, 260, 100}};

namespace {

constexpr Interview_Bereich PANEL{100, 20, 440, 340};
// The speech box: the question may run below the 80 pixels of the box, so the
// part kept for restoring reaches down to the panel's foot.
constexpr Interview_Bereich FRAGE{120, 170, 180, 185};
constexpr int FRAGE_BR = 180;
constexpr Interview_Bereich STATUS{100, 461, 440, 12};
// The answers' text areas, the boxes' places and their cuts in "antwort.all".
constexpr Interview_Bereich TEXTE[3] = {{348, 107, 184, 40}, {348, 184, 184, 60}, {348, 280, 184, 40}};
constexpr Interview_Bereich KASTEN_SCHNITT[3] = {{0, 0, 230, 82}, {0, 83, 232, 93}, {0, 177, 234, 75}};
constexpr int KASTEN_X[3] = {322, 317, 317}, KASTEN_Y[3] = {85, 169, 266};
constexpr Interview_Bereich ANTWORTEN{320, 64, 232, 271};
constexpr int GAST_Y = 376, GAST_X = 100, GAST_BR = 80, TACHO_Y = 350, TACHO_X = 104;
constexpr int STREIFEN_BR = 410, STREIFEN_HO = 48;
constexpr int STREIFEN_Y[4] = {140, 192, 244, 296};
constexpr int PLATTE_PANEL = 31, PLATTE_ANTWORT = 33;
constexpr int PLATTE_BR = 436, PLATTE_HO = 311;

bool offen = false;
bool zurueck = true;  // the work picture and the screen go back at the end
Bild* hintergrund = nullptr;  // the interview's background
Bild* gerettet = nullptr;     // the work picture as it was before
Bild* aufgebaut = nullptr;    // the screen as built, before questions and answers
int manager = 0;
int hell_antwort = -1;
int hell_gast = -1;
std::string antwort_text[3];  // the answers shown, written again over a highlight

constexpr uint16_t TINTE = 0x0000;
// the answers' text on the light boxes (0 would leave the font's own colour)
constexpr uint16_t SCHRIFT_DUNKEL = 0x0821;

void Zeigen(int x, int y, int w, int h)
{
    if (Arbeits_Bild && Screen_Bild.Map) Blit_Bild(Arbeits_Bild, x, y, w, h, &Screen_Bild, x, y);
}
void Zeigen(const Interview_Bereich& a) { Zeigen(a.x, a.y, a.w, a.h); }

bool Im(const Interview_Bereich& a, int x, int y) { return x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h; }

// Mixes the rectangle of the picture with a plain colour at the level.
void Mischen(Bild* b, int x, int y, int w, int h, uint16_t farbe, int stufe)
{
    Bild* flach = Alloc_Bild(w, h, b->Map->Tiefe);
    Bild* teil = Alloc_Bild(w, h, b->Map->Tiefe);
    if (flach && teil) {
        Fill_Rect(flach, 0, 0, w, h, farbe);
        Blit_Bild(b, x, y, w, h, teil, 0, 0);
        Blend_Bild(flach, teil, teil, 0, 0, BLEND_MISCHEN, stufe);
        Blit_Bild(teil, 0, 0, w, h, b, x, y);
    }
    Free_Bild(flach);
    Free_Bild(teil);
}

// An alpha plate over the rectangle of the source, into the destination.
void Platte(int typ, Bild* quelle, int x, int y, int w, int h, Bild* ziel)
{
    Bild* teil = Alloc_Bild(w, h, quelle->Map->Tiefe);
    if (teil) {
        Blit_Bild(quelle, x, y, w, h, teil, 0, 0);
        Alpha_Platte(typ, teil, teil);
        Blit_Bild(teil, 0, 0, w, h, ziel, x, y);
    }
    Free_Bild(teil);
}

// Words laid out in the area from (x, y) on; the y below the last line.
int Absatz(const char* text, int x, int y, int w, int unten, uint16_t farbe)
{
    if (!Arbeits_Bild || !text) return y;
    Set_Font(Arbeits_Bild, Helv09 ? Helv09 : Helv11, 0, 1);
    Handle_Textbox(Arbeits_Bild, "", w, x, y, TEXTBOX_OEFFNEN, 0, farbe);
    Textbox_Zustand.unten_grenze = unten;
    Draw_Textbox(Arbeits_Bild, text, w, farbe);
    Handle_Textbox(Arbeits_Bild, "", w, x, y, TEXTBOX_ABSATZ, 0, farbe);
    Textbox_Zustand.unten_grenze = 0;
    return Textbox_Zustand.zeile_y;
}

// The panel: the background darkened, the plate, the journalist's strip.
void Panel_Bauen(Bild* panel, int journalist)
{
    Blit_Bild(hintergrund, PANEL.x, PANEL.y, PANEL.w, PANEL.h, panel, 0, 0);
    Mischen(panel, 0, 0, PANEL.w, PANEL.h, TINTE, 11);
    Platte(PLATTE_PANEL, panel, 0, 0, PLATTE_BR, PLATTE_HO, panel);
    const int j = std::clamp(journalist, 0, 3);
    Bild* streifen = Load_All_Cut(Make_Path("elements.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 0,
                                  STREIFEN_Y[j], STREIFEN_BR, STREIFEN_HO);
    if (streifen) Blit_Bild(streifen, 0, 0, STREIFEN_BR, STREIFEN_HO, panel, 11, 5);
    Free_Bild(streifen);
}

// Fades the panel in over five steps (a left click jumps to the last), or
// shows it at once when the panels are shown plainly.
void Panel_Einblenden(Bild* panel)
{
    Blit_Bild(panel, 0, 0, PANEL.w, PANEL.h, Arbeits_Bild, PANEL.x, PANEL.y);
    Bild* unten = Alloc_Bild(PANEL.w, PANEL.h, panel->Map->Tiefe);
    Bild* schritt = Alloc_Bild(PANEL.w, PANEL.h, panel->Map->Tiefe);
    if (unten && schritt && Get_Panel_Modus(PANEL_BLENDEN) != PANEL_DIREKT) {
        Blit_Bild(hintergrund, PANEL.x, PANEL.y, PANEL.w, PANEL.h, unten, 0, 0);
        Maus_Klicks klicks;
        klicks.Start();
        for (int stufe = 0; stufe <= 16; stufe += 4) {
            if (klicks.Links(nullptr, nullptr)) stufe = 16;
            Blend_Bild(unten, panel, schritt, 0, 0, BLEND_MISCHEN, stufe);
            Blit_Bild(schritt, 0, 0, PANEL.w, PANEL.h, &Screen_Bild, PANEL.x, PANEL.y);
            Wait_Ticks(1);
        }
    }
    Free_Bild(unten);
    Free_Bild(schritt);
    Zeigen(PANEL);
}

// The highlight covers the box with its plate; the answer is written again
// over the plate, which would leave it too faint to read. The work picture
// keeps the box without the highlight.
void Kasten_Hell(int i, bool an)
{
    const Interview_Bereich& b = Interview_Antwort_Bereiche[i];
    Bild* ohne = an ? Alloc_Bild(b.w, b.h, Arbeits_Bild->Map->Tiefe) : nullptr;
    if (!ohne) {
        Zeigen(b);
        return;
    }
    Blit_Bild(Arbeits_Bild, b.x, b.y, b.w, b.h, ohne, 0, 0);
    Platte(PLATTE_ANTWORT + i, Arbeits_Bild, b.x, b.y, b.w, b.h, Arbeits_Bild);
    const Interview_Bereich& t = TEXTE[i];
    if (!antwort_text[i].empty()) Absatz(antwort_text[i].c_str(), t.x, t.y, t.w, t.y + t.h, SCHRIFT_DUNKEL);
    Zeigen(b);
    Blit_Bild(ohne, 0, 0, b.w, b.h, Arbeits_Bild, b.x, b.y);
    Free_Bild(ohne);
}

void Gast_Hell(int i, bool an)
{
    const Interview_Bereich g = Interview_Gast_Bereich(i);
    if (an)
        Rahmen_Weich(Arbeits_Bild, g.x, g.y, g.w, g.h, &Screen_Bild, g.x, g.y);
    else
        Blit_Bild_Rand4(Arbeits_Bild, g.x, g.y, g.w, g.h, &Screen_Bild, g.x, g.y);
}

void Sprechen(const char* skript)
{
    if (skript && skript[0] && skript[1]) Play_Sprachsamples(skript);
}

}  // namespace

Interview_Bereich Interview_Gast_Bereich(int i) { return {GAST_X + 90 * i, GAST_Y, GAST_BR, GAST_BR}; }
int Interview_Schirm_Offen() { return offen ? 1 : 0; }
int Interview_Antwort_Hell() { return hell_antwort; }
int Interview_Gast_Hell() { return hell_gast; }

void Get_Tabelle_Interview(int m, int journalist)
{
    Protokoll("Get_Tabelle_Interview");
    Free_Interview();
    manager = m;
    if (!Grafik_An || !Screen_Bild.Map || !Arbeits_Bild || !Arbeits_Bild->Map) return;
    Schirm_Gezeigt("Interview");
    Maus_Seite_Von_Selbst();
    const int tiefe = Arbeits_Bild->Map->Tiefe;
    hintergrund = Alloc_Bild(640, 480, tiefe);
    gerettet = Alloc_Bild(640, 480, tiefe);
    aufgebaut = Alloc_Bild(640, 480, tiefe);
    Bild* panel = Alloc_Bild(PANEL.w, PANEL.h, tiefe);
    if (!hintergrund || !gerettet || !aufgebaut || !panel) {
        Free_Bild(panel);
        Free_Interview();
        return;
    }
    offen = true;
    zurueck = Schirm_Seite_Auf();
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, gerettet, 0, 0);
    Load_All_Into(hintergrund, Make_Path("hghauptm.all", DIR_GRAFIK));
    // the guests and their gauges
    Bild* gaeste = Load_All_Cut(Make_Path("promis.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 0, 0,
                                GAST_BR * INTERVIEW_GAESTE, GAST_BR);
    if (gaeste)
        for (int i = 0; i < INTERVIEW_GAESTE; i++)
            Blit_Bild(gaeste, GAST_BR * i, 0, GAST_BR, GAST_BR, hintergrund, GAST_X + 90 * i, GAST_Y);
    Free_Bild(gaeste);
    Blit_Bild(hintergrund, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    if (m >= 0 && m < MANAGER_SLOTS) Draw_Tacho(Arbeits_Bild, TACHO_X, TACHO_Y, Stimmungswerte[m], INTERVIEW_GAESTE);
    Draw_Interview_Statuszeile("", 0);
    Zeigen(0, 0, 640, 480);

    Panel_Bauen(panel, journalist);
    Panel_Einblenden(panel);
    Free_Bild(panel);
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, aufgebaut, 0, 0);
    Set_Pointer(StdPointer);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

void Draw_Interview_Frage(const char* journalist, const char* frage)
{
    if (!offen) return;
    Blit_Bild(aufgebaut, FRAGE.x, FRAGE.y, FRAGE.w, FRAGE.h, Arbeits_Bild, FRAGE.x, FRAGE.y);
    const int unten = FRAGE.y + FRAGE.h;
    const std::string kopf = std::string(journalist ? journalist : "") + ": " + (frage ? frage : "");
    int y = Absatz(kopf.c_str(), FRAGE.x, FRAGE.y, FRAGE_BR, unten, Farbe_565(41));
    const std::string name =
        manager >= 0 && manager < MANAGER_SLOTS ? std::string(Manager[manager].Name) + ": " : std::string();
    Absatz(name.c_str(), FRAGE.x, y + 4, FRAGE_BR, unten, Farbe_565(43));
    Zeigen(FRAGE);
}

void Draw_Antwort_Felder(Bild* bild)
{
    if (!bild) return;
    for (int i = 0; i < 3; i++) {
        const Interview_Bereich& s = KASTEN_SCHNITT[i];
        Bild* k = Load_All_Cut(Make_Path("antwort.all", DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), s.x, s.y, s.w,
                               s.h);
        if (!k) continue;
        Bild_Transparent(k);
        Schatten_Zeichnen(k, bild, KASTEN_X[i] + 10, KASTEN_Y[i] + 10, 20);
        Blit_Masked(k, 0, 0, s.w, s.h, bild, KASTEN_X[i], KASTEN_Y[i], 0);
        Free_Bild(k);
    }
}

void Draw_Interview_Antworten(const char* const antworten[3])
{
    if (!offen) return;
    // the panel behind the boxes as it was built
    Blit_Bild(aufgebaut, ANTWORTEN.x, ANTWORTEN.y, ANTWORTEN.w, ANTWORTEN.h + 20, Arbeits_Bild, ANTWORTEN.x,
              ANTWORTEN.y);
    Draw_Antwort_Felder(Arbeits_Bild);
    for (int i = 0; i < 3; i++) {
        const Interview_Bereich& t = TEXTE[i];
        antwort_text[i] = antworten && antworten[i] ? antworten[i] : "";
        if (!antwort_text[i].empty()) Absatz(antwort_text[i].c_str(), t.x, t.y, t.w, t.y + t.h, SCHRIFT_DUNKEL);
    }
    Zeigen(ANTWORTEN);
    hell_antwort = -1;
}

namespace {
// The answer box at a point, -1 none; where two boxes overlap, the lower.
int Antwort_Bei(int x, int y)
{
    int a = -1;
    for (int i = 0; i < 3; i++)
        if (Im(Interview_Antwort_Bereiche[i], x, y)) a = i;
    return a;
}
}  // namespace

int Hit_Interview_Antwort(Maus_Klicks& klicks)
{
    if (!offen) return -1;
    int16_t x, y;
    Maus_Position(&x, &y);
    const int a = Antwort_Bei(x, y);
    if (a != hell_antwort) {
        if (hell_antwort >= 0) Kasten_Hell(hell_antwort, false);
        if (a >= 0) Kasten_Hell(a, true);
        hell_antwort = a;
    }
    int px = 0, py = 0;
    while (klicks.Links(&px, &py))
        if (const int k = Antwort_Bei(px, py); k >= 0) return k;
    return -1;
}

int Hit_Interview_Person()
{
    if (!offen) return -1;
    int16_t x, y;
    Maus_Position(&x, &y);
    int g = -1;
    for (int i = 0; i < INTERVIEW_GAESTE; i++)
        if (Im(Interview_Gast_Bereich(i), x, y)) g = i;
    if (g != hell_gast) {
        if (hell_gast >= 0) Gast_Hell(hell_gast, false);
        if (g >= 0) Gast_Hell(g, true);
        hell_gast = g;
    }
    return hell_gast;
}

void Draw_Interview_Statuszeile(const char* text, int zeigen)
{
    if (!Arbeits_Bild || !hintergrund) return;
    // the strip of its own, so that the text's places count from its left edge
    Bild* streifen = Alloc_Bild(STATUS.w, STATUS.h, Arbeits_Bild->Map->Tiefe);
    if (!streifen) return;
    Blit_Bild(hintergrund, STATUS.x, STATUS.y, STATUS.w, STATUS.h, streifen, 0, 0);
    Mischen(streifen, 0, 0, STATUS.w, STATUS.h, TINTE, 11);
    if (text && *text) {
        Set_Font(streifen, Helv09 ? Helv09 : Helv11, 0, 1);
        Draw_Text_Tags(streifen, text, 0, 0, Farbe_565(41), nullptr);
    }
    Blit_Bild(streifen, 0, 0, STATUS.w, STATUS.h, Arbeits_Bild, STATUS.x, STATUS.y);
    Free_Bild(streifen);
    if (zeigen) Zeigen(STATUS);
}

void Draw_Interview_Tachos(const uint8_t* werte)
{
    if (!offen || !Arbeits_Bild || !werte) return;
    Blit_Bild(hintergrund, TACHO_X, TACHO_Y, 90 * 4 + TACHO_BR, TACHO_HO, Arbeits_Bild, TACHO_X, TACHO_Y);
    Draw_Tacho(Arbeits_Bild, TACHO_X, TACHO_Y, werte, INTERVIEW_GAESTE);
    Zeigen(TACHO_X, TACHO_Y, 90 * 4 + TACHO_BR, TACHO_HO);
}

int Waehle_Interview_Antwort(const char* journalist, const char* frage, const char* const antworten[3],
                             const char* const* skripte)
{
    if (!offen || !Arbeits_Bild) return 0;
    Draw_Interview_Frage(journalist, frage);
    Draw_Interview_Antworten(antworten);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // an answer is given where it was pressed, however soon the hand goes on;
    // one pressed while the question is read out counts
    Maus_Klicks klicks;
    klicks.Start();
    if (skripte) Sprechen(skripte[0]);
    int gewaehlt = 0;
    // unattended: the hand goes to the first answer and gives it (the
    // simulated button may read down at every look, no press of its own)
    const Interview_Bereich& erste = Interview_Antwort_Bereiche[0];
    for (;;) {
        Auto_Klick_Ziel(erste.x + erste.w / 2, erste.y + erste.h / 2);
        if (Modal_Abfragen()) break;
        const int vorher = hell_gast;
        const int g = Hit_Interview_Person();
        if (g != vorher) {
            char zeile[80] = "";
            if (g >= 0) std::snprintf(zeile, sizeof zeile, "@TL0004%s", Interview_Personen[g]);
            Draw_Interview_Statuszeile(zeile, 1);
        }
        int a = Hit_Interview_Antwort(klicks);
        if (a < 0 && Auto_Klick) a = 0;
        if (a >= 0) {
            gewaehlt = a;
            if (skripte) Sprechen(skripte[1 + a]);
            break;
        }
        Wait_Ticks(1);
    }
    Maus_Loslassen_Warten(klicks.Genommen());
    if (hell_antwort >= 0) Kasten_Hell(hell_antwort, false);
    if (hell_gast >= 0) Gast_Hell(hell_gast, false);
    hell_antwort = hell_gast = -1;
    return gewaehlt;
}

void Free_Interview()
{
    if (offen) Schirm_Seite_Zu();
    if (offen && zurueck && Arbeits_Bild && gerettet) {
        Blit_Bild(gerettet, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Zeigen(0, 0, 640, 480);
    }
    Free_Bild(hintergrund);
    Free_Bild(gerettet);
    Free_Bild(aufgebaut);
    hintergrund = gerettet = aufgebaut = nullptr;
    offen = false;
    hell_antwort = hell_gast = -1;
    for (std::string& t : antwort_text) t.clear();
}
