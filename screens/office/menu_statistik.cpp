#include "screens/office/menu_statistik.h"

#include "screens/office/untermenu.h"

#include <algorithm>
#include <iterator>

#include "gfx/blit.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/office/erfolge.h"
#include "screens/office/highscore_seite.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"

Bild* Statistik_Cache = nullptr;
Bild* Statistik_Maske = nullptr;
uint8_t Statistik_Komponiert[STATISTIK_PANELE] = {};
uint32_t Zeilen_Farben[STATISTIK_ZEILEN_FARBEN] = {};
int32_t Statistik_Seite = 5;

void Set_Listen_Regler(Regler* r, int max, Regler_Callback rueckruf)
{
    Regler_Freigeben(r);
    *r = Regler{};
    r->X = STATISTIK_REGLER_X;
    r->Y = STATISTIK_REGLER_Y;
    r->Br = STATISTIK_REGLER_BR;
    r->Ho = STATISTIK_REGLER_HO;
    r->Laenge_X = STATISTIK_REGLER_BR;
    r->Laenge_Y = STATISTIK_REGLER_HO;
    r->Knopf_Br = r->Knopf_Ho = 20;
    r->Groesse_Y = 20;
    r->Frames = 38;
    r->Frames_Je_Spalte = 19;
    r->Zeilen_Je_Schritt = 1;
    r->Max_Y = static_cast<int16_t>(max);
    r->Rueckruf = rueckruf;
}

void Open_Statistik_Panele()
{
    Close_Statistik_Panele();
    Statistik_Cache = Alloc_Bild(STATISTIK_PANEL_BR, STATISTIK_PANEL_HO, Ui_Farbtiefe());
    Statistik_Maske = Alloc_Bild(STATISTIK_PANEL_BR, STATISTIK_PANEL_HO, Ui_Farbtiefe());
}

void Close_Statistik_Panele()
{
    Statistik_Cache = Free_Bild(Statistik_Cache);
    Statistik_Maske = Free_Bild(Statistik_Maske);
    std::fill(std::begin(Statistik_Komponiert), std::end(Statistik_Komponiert), 0);
}

void Set_Statistik_Komponiert(int panel)
{
    std::fill(std::begin(Statistik_Komponiert), std::end(Statistik_Komponiert), 0);
    if (panel >= 0 && panel < STATISTIK_PANELE) Statistik_Komponiert[panel] = 1;
}

void Fill_Zeilen_Farben()
{
    std::fill(std::begin(Zeilen_Farben), std::end(Zeilen_Farben), static_cast<uint32_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]));
}

void Copy_Statistik_Regler_Streifen(Bild* hintergrund)
{
    if (hintergrund)
        Blit_Bild(hintergrund, STATISTIK_REGLER_X, STATISTIK_REGLER_Y, STATISTIK_REGLER_BR, STATISTIK_REGLER_HO,
                  &Screen_Bild, STATISTIK_REGLER_X, STATISTIK_REGLER_Y);
}

Bild* Compose_Panel(Bild* hintergrund, int x, int y, int br, int ho, const Statistik_Feld* felder, int anzahl,
                    int stufe)
{
    Bild* p = Alloc_Bild(br, ho, Ui_Farbtiefe());
    if (!p) return nullptr;
    Fill_Rect(p, 0, 0, br, ho, 0);
    for (int i = 0; i < anzahl; i++) Fill_Rect(p, felder[i].x, felder[i].y, felder[i].w, felder[i].h, felder[i].farbe);
    if (hintergrund) {
        Bild* grund = Alloc_Bild(br, ho, Ui_Farbtiefe());
        if (grund) {
            Blit_Bild(hintergrund, x, y, br, ho, grund, 0, 0);
            Blend_Bild(grund, p, p, 0, 0, BLEND_MASKE, stufe);
            Free_Bild(grund);
        }
    }
    return p;
}

Bild* Compose_Statistik_Panel(Bild* hintergrund, int br, int ho, const Statistik_Feld* felder, int anzahl, int panel)
{
    Bild* p = Compose_Panel(hintergrund, STATISTIK_PANEL_X, STATISTIK_PANEL_Y, br, ho, felder, anzahl);
    if (!p) return nullptr;
    // without a cache the panel is composed every time
    if (Statistik_Cache && br <= STATISTIK_PANEL_BR && ho <= STATISTIK_PANEL_HO) {
        Blit_Bild(p, 0, 0, br, ho, Statistik_Cache, 0, 0);
        Set_Statistik_Komponiert(panel);
    }
    return p;
}

Bild* Copy_Statistik_Cache(int br, int ho)
{
    if (!Statistik_Cache) return nullptr;
    Bild* p = Alloc_Bild(br, ho, Ui_Farbtiefe());
    if (p) Blit_Bild(Statistik_Cache, 0, 0, br, ho, p, 0, 0);
    return p;
}

void Show_Statistik_Highscore(Bild* arbeit, Bild* hintergrund)
{
    if (arbeit && hintergrund) Blit_Bild(hintergrund, 0, 0, 640, 480, arbeit, 0, 0);
    Statistik_Seite = 3;
    if (arbeit) Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Init_Highscore_Seite();
    Effekt_Seitenflag = 1;
    Get_Tabelle_Highscore(arbeit, hintergrund, 0);
    Effekt_Seitenflag = 0;
}

void Show_Statistik_Erfolge(Bild* arbeit, Bild* hintergrund)
{
    if (arbeit && hintergrund) Blit_Bild(hintergrund, 0, 0, 640, 480, arbeit, 0, 0);
    Statistik_Seite = 6;
    if (arbeit) Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Effekt_Seitenflag = 1;
    Show_Erfolge_Seite(arbeit, hintergrund);
    Effekt_Seitenflag = 0;
}

void Handle_Statistik_Seite()
{
    if (Statistik_Seite == 3) Handle_Highscore_Scroll();
    if (Statistik_Seite == 6) Handle_Erfolge_Seite();
}

void Free_Statistik_Seite()
{
    Free_Highscore_Liste();
    Free_Erfolge_Seite();
}

void Menu_Statistik_Reset()
{
    Free_Statistik_Seite();
    Close_Statistik_Panele();
    std::fill(std::begin(Zeilen_Farben), std::end(Zeilen_Farben), 0u);
    Statistik_Seite = 5;
}

namespace {

constexpr FButton STATISTIK_LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},             {"", 41, 39, 0, 0, 0},               {"", 16, 82, 0, 0, 0},
    {"High@score", 0, 129, 1, 0, 0},  {"Tor@sch\x81tzen", 0, 303, 1, 0, 0}, {"Fairplay", 16, 350, 1, 0, 0},
    {"Erfolge", 41, 393, 1, 0, 0},    {"Statistik", 73, 431, 1, 0, 0},     {"Haupt@Menu", 576, 416, 1, 0, 0},
};

}  // namespace

FButton Statistik_FButtons[FBUTTON_LEISTE];

void Menu_Statistik(Bild* arbeit, int, FButton* leiste)
{
    Run_Untermenu(arbeit, leiste, &Statistik_Seite, 4);
}

void Menu_Statistik_Leiste_Reset()
{
    Untermenu_Leiste_Reset(Statistik_FButtons, STATISTIK_LEISTE, &Statistik_Seite, 5);
}

namespace {
// the bar holds its start state from program load on
const int statistik_bereit = (Menu_Statistik_Leiste_Reset(), 0);
}  // namespace
