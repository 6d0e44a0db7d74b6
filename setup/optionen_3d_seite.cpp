/*
 * Runs the 3-D options tab, thirteen picture buttons below a running preview. Show_Optionen_3D
 * sets up the page and starts the preview; each Handle_Optionen_3D pass then hands the result of
 * Hit_3D_Option to Set_3D_Option, which updates the flags, the preview and the buttons.
 * Leave_3D_Optionen ends the preview and frees the button picture. Passes and leaving do nothing
 * unless the tab is marked open. The work picture comes from the caller and is remembered for
 * erasing and redrawing, but not freed here.
 */
#include "setup/optionen_3d_seite.h"

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/vorschau_3d.h"
#include "setup/menu_optionen.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"

const Knopf_3D Knoepfe_3D[OPTIONEN_3D_FLAGGEN] = {
    {1, 1, 43, 27, 175, 385},     {1, 29, 43, 27, 175, 415},   {1, 57, 42, 27, 175, 444},
    {45, 1, 43, 27, 255, 385},    {45, 29, 43, 27, 255, 415},  {45, 57, 42, 27, 255, 444},
    {89, 1, 43, 27, 337, 385},    {89, 29, 43, 27, 337, 415},  {133, 1, 43, 27, 421, 385},
    {138, 32, 33, 21, 425, 416},  {143, 63, 22, 14, 430, 442}, {148, 94, 12, 8, 434, 463},
    {177, 1, 43, 27, 473, 385},
};

namespace {

constexpr int KNOPF_FLAECHE_X = 175, KNOPF_FLAECHE_Y = 385, KNOPF_FLAECHE_BR = 355, KNOPF_FLAECHE_HO = 110;
constexpr int VORSCHAU_HO = 325;
constexpr uint16_t RAHMEN_WENIG_SPEICHER = 2081;

bool offen = false;
Bild* arbeit_bild = nullptr;
Bild* knoepfe = nullptr;
int rahmen = -1;
Maus_Klicks klicks;  // the buttons' clicks

bool Wenig_Speicher() { return Start_Flags.LOWMEM != 0; }

// Low memory keeps the cheap settings: no detail, no shadows, no full screen.
bool Gesperrt(int k) { return Wenig_Speicher() && ((k >= 3 && k <= 6) || k == 12); }

// The frame lies one pixel outside the button: button 0 at 175, 385 with size 43 by 27 gets the
// corners 174, 384 and 218, 412. Erasing copies four one-pixel strips back from the work picture.
// In low memory the buttons go straight onto the screen, so a fixed colour is drawn over the frame
// instead.
void Rahmen_Zeichnen(int k, bool an)
{
    if (k < 0 || !Screen_Da()) return;
    const Knopf_3D& b = Knoepfe_3D[k];
    const int x1 = b.x - 1, y1 = b.y - 1, x2 = b.x + b.w, y2 = b.y + b.h;
    Hide_Pointer();
    if (an) {
        Draw_Frame(&Screen_Bild, x1, y1, x2, y2, static_cast<uint16_t>(Farb_Tabelle[43]));
    } else if (Wenig_Speicher() || !arbeit_bild) {
        Draw_Frame(&Screen_Bild, x1, y1, x2, y2, RAHMEN_WENIG_SPEICHER);
    } else {
        Blit_Bild(arbeit_bild, x1, y1, b.w + 2, 1, &Screen_Bild, x1, y1);
        Blit_Bild(arbeit_bild, x1, y2, b.w + 2, 1, &Screen_Bild, x1, y2);
        Blit_Bild(arbeit_bild, x1, y1, 1, b.h + 2, &Screen_Bild, x1, y1);
        Blit_Bild(arbeit_bild, x2, y1, 1, b.h + 2, &Screen_Bild, x2, y1);
    }
    Show_Pointer();
}

// Keeps at most one frame lit by erasing the old one before drawing the new. With -1 nothing new
// is drawn, so the call just clears.
void Hover(int k)
{
    if (k == rahmen) return;
    Rahmen_Zeichnen(rahmen, false);
    rahmen = k;
    Rahmen_Zeichnen(rahmen, true);
}

void Neu_Zeichnen()
{
    Show_UhrPointer();
    Draw_3D_Optionen(arbeit_bild, Global_Rasen_Bild);
    Show_StdPointer();
}

}  // namespace

void Show_Optionen_3D(Bild* arbeit, FButton* leiste)
{
    // Must come before the buttons are drawn, so that they show the low-memory flags.
    if (Wenig_Speicher()) Set_3D_Optionen_Low_Mem();
    Optionen_Seite_Vorbereiten(arbeit, leiste, OPT_3D);
    Protokoll("3d Menu");
    offen = true;
    arbeit_bild = arbeit;
    rahmen = -1;
    klicks.Start();
    knoepfe = Free_Bild(knoepfe);
    knoepfe = Load_All(Make_Path("3doptbut.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 1);
    // the preview covers the panel's title bar: the page keeps it without a title
    Bild* panel = Panel_Aufbau(nullptr);
    Panel_Zeigen(panel, arbeit, PANEL_BLENDEN);
    Free_Bild(panel);
    Draw_3D_Optionen(arbeit, Global_Rasen_Bild);
    RO_Init();
    Optionen_Seite_Fertig();
}

// In low memory, or without a work picture, the buttons are drawn directly on the screen.
// Otherwise they go into the work picture, and its preview and button areas are then copied over.
// Without the button picture, plain filled rectangles stand in.
void Draw_3D_Optionen(Bild* arbeit, Bild*)
{
    Bild* ziel = Wenig_Speicher() || !arbeit ? (Screen_Da() ? &Screen_Bild : nullptr) : arbeit;
    if (!ziel) return;
    for (int k = 0; k < OPTIONEN_3D_FLAGGEN; k++) {
        const Knopf_3D& b = Knoepfe_3D[k];
        if (knoepfe) Blit_Bild(knoepfe, b.cx, b.cy, b.w, b.h, ziel, b.x, b.y);
        else Fill_Rect(ziel, b.x, b.y, b.w, b.h, static_cast<uint16_t>(Farb_Tabelle[42]));
        if (!Optionen_3D[k]) Panel_Abdunkeln(ziel, b.x, b.y, b.w, b.h);
    }
    if (ziel != arbeit || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(arbeit, OPTIONEN_PANEL_X, OPTIONEN_PANEL_Y, OPTIONEN_PANEL_BR, VORSCHAU_HO, &Screen_Bild, OPTIONEN_PANEL_X,
              OPTIONEN_PANEL_Y);
    Blit_Bild(arbeit, KNOPF_FLAECHE_X, KNOPF_FLAECHE_Y, KNOPF_FLAECHE_BR, KNOPF_FLAECHE_HO, &Screen_Bild,
              KNOPF_FLAECHE_X, KNOPF_FLAECHE_Y);
    Show_Pointer();
}

int Hit_3D_Option()
{
    // one look at the mouse a pass: every poll of an idle loop may wait for
    // the next clock tick, and the preview wants its frames
    Maus_Klick k;
    bool klick = false;
    while (!klick && klicks.Naechster(&k)) klick = k.Taste == 1;
    const auto knopf_bei = [](int px, int py) {
        for (int k = 0; k < OPTIONEN_3D_FLAGGEN; k++) {
            const Knopf_3D& b = Knoepfe_3D[k];
            if (px >= b.x && px < b.x + b.w && py >= b.y && py < b.y + b.h) return k;
        }
        return -1;
    };
    Hover(knopf_bei(Maus_Zustand.Hot_X, Maus_Zustand.Hot_Y));
    // the button the press was made on: the pointer may have gone on since
    const int treffer = klick ? knopf_bei(k.X, k.Y) : -1;
    if (treffer < 0) return -1;
    // the press is the button's, spent for every other reader; a newer one
    // (a quick second click) is the player's next word
    Maus_Gehalten_Abwarten(1);
    Maus_Klick_Verbrauchen(k);
    // Takes the frame off before a redraw; the next pass lights it again if the pointer is still
    // there.
    Hover(-1);
    // A locked button has used up its press all the same, but -1 makes Set_3D_Option do nothing.
    return Gesperrt(treffer) ? -1 : treffer;
}

void Set_3D_Option(int k)
{
    if (k < 0 || k >= OPTIONEN_3D_FLAGGEN) return;
    const int g = Optionen_3D_Gruppe(k);
    // Read before the group is cleared, which would wipe the answer.
    const bool war = Optionen_3D[k] != 0;
    const bool vorschau = Vorschau_3D_Laeuft && Welt_3D.Gebaut;
    for (int i = OPTIONEN_3D_GRUPPEN[g]; i < OPTIONEN_3D_GRUPPEN[g + 1]; i++) Optionen_3D[i] = 0;
    // Flags 8 to 11 stand for window sizes 1 to 4, so flag 9 asks for size 2.
    if (k >= 8 && k <= 11 && vorschau) Set_3D_Fenster(k - 7);
    Optionen_3D[k] = 1;
    if (war) return;
    if (g == 0 && vorschau) {
        // Group 0 starts at flag 0, so k itself is the resolution number, 0 to 2.
        Set_3D_Aufloesung(k);
    } else if (g == 1 || g == 2) {
        Show_UhrPointer();
        // Flag k is already set here, so the restarted preview finds the new detail or shadow
        // choice.
        RO_DeInit();
        Pass_Through_3D(0);
        RO_Init();
        Show_StdPointer();
    }
    if (offen) Neu_Zeichnen();
}

void Handle_Optionen_3D()
{
    if (!offen) return;
    Show_Bilder_Sekunde();
    Set_3D_Option(Hit_3D_Option());
}

void Leave_3D_Optionen()
{
    if (!offen) return;
    offen = false;
    Show_UhrPointer();
    RO_DeInit();
    Show_StdPointer();
    knoepfe = Free_Bild(knoepfe);
    arbeit_bild = nullptr;
    rahmen = -1;
}

int Pass_Through_3D(int wert) { return wert; }
void Stub_Leer_3D() {}

// Set_3D_Option can start a preview while the tab is closed, and Leave_3D_Optionen returns early
// then, so the preview is ended here once more.
void Optionen_3D_Seite_Reset()
{
    Leave_3D_Optionen();
    RO_DeInit();
}
