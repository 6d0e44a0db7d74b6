/*
 * Shows an interview as a full-screen page and lets the player pick one of three answers with the
 * mouse. Get_Tabelle_Interview saves the work picture and draws background, guests and gauges;
 * then Waehle_Interview_Antwort runs for each question and Draw_Interview_Tachos can refresh the
 * gauges, until Free_Interview puts the saved picture back. While the open flag is unset, choosing
 * returns 0 and the gauges are not drawn. Drawing goes to Arbeits_Bild first and is copied to the
 * screen afterwards.
 */
#include "presentation/interview.h"

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/interview.h"
#include "match/spieltag.h"
#include "platform/host/host.h"
#include "presentation/tacho.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "ui/textbox.h"
#include "world/manager.h"

#include <algorithm>
#include <cstdio>
#include <string>

// Neighbouring hit areas overlap: the first covers y 71 to 170, the second starts at 153. The
// choice loop lets the later one win, so a click at (320, 160) gives the second answer.
const Interview_Bereich Interview_Antwort_Bereiche[3] = {{309, 71, 256, 100}, {303, 153, 259, 119}, {302, 251, 260, 100}};

namespace {

constexpr Interview_Bereich PANEL{100, 20, 440, 340};
constexpr Interview_Bereich FRAGE{120, 170, 180, 150};
constexpr Interview_Bereich STATUS{100, 461, 440, 12};
// The text areas inside the answer boxes.
constexpr Interview_Bereich TEXTE[3] = {{348, 107, 184, 40}, {348, 184, 184, 60}, {348, 280, 184, 40}};
// Where the least form draws its answer boxes: inside the hit areas, apart.
constexpr Interview_Bereich KAESTEN[3] = {{330, 92, 206, 62}, {330, 172, 206, 78}, {330, 268, 206, 62}};
constexpr int GAST_Y = 376, GAST_X = 100, GAST_BR = 80, TACHO_Y = 350, TACHO_X = 104;

bool offen = false;
Bild* hintergrund = nullptr;  // the interview's background
Bild* gerettet = nullptr;     // the work picture as it was before
int manager = 0;
int hervorgehoben = -1;  // the answer box shown lit
int gast = -1;           // the guest named in the status line

uint16_t Farbe(int i) { return static_cast<uint16_t>(Farb_Tabelle[i] & 0xFFFF); }
// The panel and the boxes darken what lies below them, so that light text stands out.
constexpr uint16_t DUNKEL = 0x0000, BLAU = 0x0010;

void Zeigen(int x, int y, int w, int h)
{
    if (Arbeits_Bild && Screen_Bild.Map) Blit_Bild(Arbeits_Bild, x, y, w, h, &Screen_Bild, x, y);
}

// Mixes into what is already there, so a second pass over the same area darkens it further;
// redraws restore the area from the background first. The rectangle is clipped to the picture (x =
// -5 with w = 20 touches columns 0 to 14), and a picture of another depth than 16 bits stays
// unchanged.
void Mischen(int x, int y, int w, int h, uint16_t farbe, int stufe)
{
    Bild* b = Arbeits_Bild;
    if (!b || !b->Map || b->Map->Tiefe != 16) return;
    for (int py = std::max(y, 0); py < y + h && py < b->Map->Ho; py++) {
        auto* zeile = reinterpret_cast<uint16_t*>(b->Map->Pixel + static_cast<size_t>(py) * b->Map->Zeilen_Bytes);
        for (int px = std::max(x, 0); px < x + w && px < b->Map->Br; px++)
            zeile[px] = Mix_Color_565(stufe, farbe, zeile[px]);
    }
}

void Absatz(const char* text, const Interview_Bereich& a, uint16_t farbe)
{
    if (!Arbeits_Bild || !text) return;
    Set_Font(Arbeits_Bild, Helv09 ? Helv09 : Helv11, 0, 1);
    Handle_Textbox(Arbeits_Bild, "", a.w, a.x, a.y, TEXTBOX_OEFFNEN, 0, farbe);
    // The lower limit sits in the shared text box state: it is set for this area and cleared at
    // the end so that it does not carry over to later boxes.
    Textbox_Zustand.unten_grenze = a.y + a.h;
    Draw_Textbox(Arbeits_Bild, text, a.w, farbe);
    Handle_Textbox(Arbeits_Bild, "", a.w, a.x, a.y, TEXTBOX_ABSATZ, 0, farbe);
    Textbox_Zustand.unten_grenze = 0;
}

// Only the frame is redrawn, so the text inside survives; the unlit colour is the one Kasten draws
// with.
void Rahmen(int i, bool hell)
{
    const Interview_Bereich& k = KAESTEN[i];
    Draw_Frame(Arbeits_Bild, k.x, k.y, k.x + k.w - 1, k.y + k.h - 1, hell ? 0xFFFF : Farbe(41));
    Zeigen(k.x, k.y, k.w, k.h);
}

void Kasten(int i)
{
    const Interview_Bereich& k = KAESTEN[i];
    Mischen(k.x, k.y, k.w, k.h, BLAU, 12);
    Draw_Frame(Arbeits_Bild, k.x, k.y, k.x + k.w - 1, k.y + k.h - 1, Farbe(41));
}

// The right and lower edges are exclusive: guest plate 0 covers x 100 to 179, and 180 to 189 is
// the gap before plate 1.
bool Im(const Interview_Bereich& a, int x, int y) { return x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h; }

void Status(const char* text)
{
    if (!Arbeits_Bild || !hintergrund) return;
    Blit_Bild(hintergrund, STATUS.x, STATUS.y, STATUS.w, STATUS.h, Arbeits_Bild, STATUS.x, STATUS.y);
    Mischen(STATUS.x, STATUS.y, STATUS.w, STATUS.h, DUNKEL, 11);
    if (text && *text) {
        Set_Font(Arbeits_Bild, Helv09 ? Helv09 : Helv11, 0, 1);
        Draw_Text_Tags_Box(Arbeits_Bild, text, STATUS.x, STATUS.y, Farbe(41), nullptr);
    }
    Zeigen(STATUS.x, STATUS.y, STATUS.w, STATUS.h);
}

}  // namespace

int Interview_Schirm_Offen() { return offen ? 1 : 0; }

void Get_Tabelle_Interview(int m, int journalist)
{
    Protokoll("Get_Tabelle_Interview");
    (void)journalist;
    // The state is reset before the early return, so a page that cannot be shown counts as closed.
    offen = false;
    manager = m;
    hervorgehoben = gast = -1;
    if (!Grafik_An || !Screen_Bild.Map || !Arbeits_Bild || !Arbeits_Bild->Map || Auto_Klick) return;
    const int tiefe = Arbeits_Bild->Map->Tiefe;
    hintergrund = Alloc_Bild(640, 480, tiefe);
    gerettet = Alloc_Bild(640, 480, tiefe);
    if (!hintergrund || !gerettet) {
        // The open flag is still unset here, so the cleanup frees the pictures without copying the
        // unfilled saved one back.
        Free_Interview();
        return;
    }
    offen = true;
    // The work picture has to be saved before the background covers it.
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, gerettet, 0, 0);
    Load_All_Into(hintergrund, Make_Path("hghauptm.all", DIR_GRAFIK));
    Blit_Bild(hintergrund, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Mischen(PANEL.x, PANEL.y, PANEL.w, PANEL.h, DUNKEL, 11);
    Draw_Frame(Arbeits_Bild, PANEL.x, PANEL.y, PANEL.x + PANEL.w - 1, PANEL.y + PANEL.h - 1, Farbe(41));
    // the guests: a plate with the name each, their gauges above them
    for (int i = 0; i < INTERVIEW_GAESTE; i++) {
        const int x = GAST_X + 90 * i;
        Mischen(x, GAST_Y, GAST_BR, GAST_BR, DUNKEL, 11);
        Draw_Frame(Arbeits_Bild, x, GAST_Y, x + GAST_BR - 1, GAST_Y + GAST_BR - 1, Farbe(41));
        Absatz(Interview_Personen[i], {x + 4, GAST_Y + 30, GAST_BR - 8, 40}, Farbe(41));
    }
    if (m >= 0 && m < MANAGER_SLOTS) Draw_Tacho(Arbeits_Bild, TACHO_X, TACHO_Y, Stimmungswerte[m], INTERVIEW_GAESTE);
    Zeigen(0, 0, 640, 480);
    Status("");
    Set_Pointer(StdPointer);
    Maus_Loslassen_Warten();
}

void Draw_Interview_Tachos(const uint8_t* werte)
{
    if (!offen || !Arbeits_Bild || !werte) return;
    // Wipes the old gauges first; the width reaches from gauge 0 to gauge 4, which stand 90 pixels
    // apart.
    Blit_Bild(hintergrund, TACHO_X, TACHO_Y, 90 * 4 + TACHO_BR, TACHO_HO, Arbeits_Bild, TACHO_X, TACHO_Y);
    Draw_Tacho(Arbeits_Bild, TACHO_X, TACHO_Y, werte, INTERVIEW_GAESTE);
    Zeigen(TACHO_X, TACHO_Y, 90 * 4 + TACHO_BR, TACHO_HO);
}

int Waehle_Interview_Antwort(const char* journalist, const char* frage, const char* const antworten[3])
{
    if (!offen || !Arbeits_Bild || Auto_Klick) return 0;
    // the panel again, the speech box with the question, the boxes
    Blit_Bild(hintergrund, PANEL.x, PANEL.y, PANEL.w, PANEL.h, Arbeits_Bild, PANEL.x, PANEL.y);
    Mischen(PANEL.x, PANEL.y, PANEL.w, PANEL.h, DUNKEL, 11);
    Draw_Frame(Arbeits_Bild, PANEL.x, PANEL.y, PANEL.x + PANEL.w - 1, PANEL.y + PANEL.h - 1, Farbe(41));
    std::string kopf = std::string(journalist ? journalist : "") + ": " + (frage ? frage : "");
    Absatz(kopf.c_str(), FRAGE, Farbe(41));
    std::string name = manager >= 0 && manager < MANAGER_SLOTS ? std::string(Manager[manager].Name) + ":" : "";
    Absatz(name.c_str(), {FRAGE.x, FRAGE.y + FRAGE.h + 4, FRAGE.w, 14}, Farbe(41));
    for (int i = 0; i < 3; i++) {
        Kasten(i);
        Absatz(antworten[i], TEXTE[i], Farbe(41));
    }
    Zeigen(PANEL.x, PANEL.y, PANEL.w, PANEL.h);
    // The boxes were just redrawn with plain frames; keeping the old index would leave the box
    // under a resting pointer unlit.
    hervorgehoben = -1;
    // The loop tests whether the button is down, not for a new press, so a button still held from
    // before would choose at once.
    Maus_Loslassen_Warten();
    // Stays 0, the first answer, when a quit request or Auto_Klick ends the loop.
    int gewaehlt = 0;
    for (;;) {
        Eingabe_Abfragen();
        if (Auto_Klick || Host_Quit_Requested()) break;
        const int x = Get_Maus_X(), y = Get_Maus_Y();
        int g = -1;
        for (int i = 0; i < INTERVIEW_GAESTE; i++)
            if (Im({GAST_X + 90 * i, GAST_Y, GAST_BR, GAST_BR}, x, y)) g = i;
        // The status line is redrawn only when the pointer moves onto another plate or off one,
        // not on each pass.
        if (g != gast) {
            gast = g;
            char zeile[80] = "";
            if (g >= 0) std::snprintf(zeile, sizeof zeile, "@TL0004%s", Interview_Personen[g]);
            Status(zeile);
        }
        int a = -1;
        for (int i = 0; i < 3; i++)
            if (Im(Interview_Antwort_Bereiche[i], x, y)) a = i;
        if (a != hervorgehoben) {
            if (hervorgehoben >= 0) Rahmen(hervorgehoben, false);
            if (a >= 0) Rahmen(a, true);
            hervorgehoben = a;
        }
        if (a >= 0 && (Get_Maus_Buttons() & 1)) {
            gewaehlt = a;
            break;
        }
        Wait_Ticks(1);
    }
    Maus_Loslassen_Warten();
    return gewaehlt;
}

void Free_Interview()
{
    // The saved picture holds valid content only if the page was opened, so nothing is copied back
    // otherwise.
    if (offen && Arbeits_Bild && gerettet) {
        Blit_Bild(gerettet, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Zeigen(0, 0, 640, 480);
    }
    Free_Bild(hintergrund);
    Free_Bild(gerettet);
    hintergrund = gerettet = nullptr;
    offen = false;
    hervorgehoben = gast = -1;
}
