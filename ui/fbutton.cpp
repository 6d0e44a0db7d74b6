#include "ui/fbutton.h"

#include <cstring>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "media/sound.h"
#include "screens/office/uhr.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/knopf_bilder.h"
#include "ui/menu_zustand.h"

const int32_t FBUTTON_PLATZ[FBUTTON_LEISTE][2] = {{73, 1},   {41, 39},   {16, 82},  {0, 129},  {0, 303},
                                                   {16, 350}, {41, 393}, {73, 431}, {576, 416}};

namespace {

constexpr int MASKE_BYTES = FBUTTON_GLANZ * FBUTTON_GLANZ;

bool Wenig_Speicher() { return Start_Flags.LOWMEM != 0; }

void Laden(Bild*& ziel, Bild* (*lader)(int), int n)
{
    if (!ziel) ziel = lader(n);
}

}  // namespace

Bild* Load_FButton_Bild(int art)
{
    if (art == 0) return Knopf_Stueck("buttons.all", 128, 0, FBUTTON_SEITE, FBUTTON_SEITE);
    if (art == 1) return Knopf_Stueck("buttons.all", 224, 0, FBUTTON_SEITE, FBUTTON_SEITE);
    return nullptr;
}

Bild* Load_FButton_Maske(int teil)
{
    if (teil < 0 || teil > 5) return nullptr;
    int32_t offset = teil < 2 ? teil * MASKE_BYTES : 2 * MASKE_BYTES + (teil - 2) * 2 * MASKE_BYTES;
    int tiefe = teil < 2 ? 8 : Knopf_Screen_Tiefe();
    return Knopf_Roh("alpha0.img", offset, FBUTTON_GLANZ, FBUTTON_GLANZ, tiefe);
}

Bild* Load_FButton_Schatten() { return Knopf_Stueck("buttons.all", 176, 0, FBUTTON_SEITE, FBUTTON_SEITE); }

void Load_FButtons()
{
    int tiefe = Knopf_Screen_Tiefe();
    if (tiefe <= 14) return;
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!Wenig_Speicher()) {
        Laden(m.icon_hover_maske, Load_FButton_Maske, 0);
        Laden(m.icon_druck_maske, Load_FButton_Maske, 1);
        Laden(m.icon_druck_glanz, Load_FButton_Maske, tiefe == 16 ? 2 : 3);
        Laden(m.icon_hover_glanz, Load_FButton_Maske, tiefe == 16 ? 4 : 5);
        if (!m.icon_schatten) m.icon_schatten = Load_FButton_Schatten();
    }
    Laden(m.icon_gesicht, Load_FButton_Bild, 0);
}

void Free_FButtons()
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    for (Bild** b : {&m.icon_hover_maske, &m.icon_druck_maske, &m.icon_druck_glanz, &m.icon_hover_glanz,
                     &m.icon_gesicht, &m.icon_schatten})
        *b = Free_Bild(*b);
}

void Draw_FButton_Label(Bild* bild, const FButton* button, int cx, int cy, uint16_t farbe)
{
    if (!bild || !button || !button->Text || !Helv09) return;
    char text[257];
    std::strncpy(text, button->Text, 256);
    text[256] = 0;
    char* zeilen[3] = {text, nullptr, nullptr};
    int n = 1;
    for (char* p = text; *p && n < 3; p++)
        if (*p == '@') {
            *p = 0;
            zeilen[n++] = p + 1;
        }
    Set_Font(bild, Helv09, TEXT_UMRISS_DUNKEL, 1);
    int y = cy - 4 - 5 * (n - 1);
    for (int i = 0; i < n; i++, y += 10) Draw_Text(bild, zeilen[i], cx - (Text_Width(Helv09, zeilen[i]) >> 1), y, farbe);
}

void Draw_FButtons(Bild* bild, FButton* buttons, int anzahl)
{
    const Menu_Zustand_Satz& m = Menu_Zustand;
    bool schatten = !Optionen_Schalter[OPTION_KEINE_BUTTON_SCHATTEN] && !Wenig_Speicher();
    for (int i = 0; i < anzahl; i++) {
        FButton& b = buttons[i];
        Debug_Zeile("FButton Beg", 1, Farb_Tabelle[FARBE_SCHREIBFEHLER]);
        if (schatten) Knopf_Blend(bild, m.icon_schatten, b.X + 6, b.Y + 6);
        if (!b.Aktiv) {
            Knopf_Blend(bild, m.icon_gesicht, b.X, b.Y);
        } else {
            if (m.icon_gesicht) Blit_Masked(m.icon_gesicht, 0, 0, FBUTTON_SEITE, FBUTTON_SEITE, bild, b.X, b.Y, 0);
            Draw_FButton_Label(bild, &b, b.X + 24, b.Y + 24, Farbe_565(41));
            if (b.Gewaehlt) {
                if (!Wenig_Speicher()) {
                    Bild* a = Alloc_Bild(FBUTTON_GLANZ, FBUTTON_GLANZ, Knopf_Screen_Tiefe());
                    Bild* e = Alloc_Bild(FBUTTON_GLANZ, FBUTTON_GLANZ, Knopf_Screen_Tiefe());
                    if (a && e && m.icon_druck_maske && m.icon_druck_glanz) {
                        Knopf_Glanz(bild, b.X - 8, b.Y - 8, m.icon_druck_maske, m.icon_druck_glanz, a, e);
                        Blit_Bild(a, 0, 0, FBUTTON_GLANZ, FBUTTON_GLANZ, bild, b.X - 8, b.Y - 8);
                    }
                    Free_Bild(a);
                    Free_Bild(e);
                    Draw_FButton_Label(bild, &b, b.X + 24, b.Y + 24, Farbe_565(41));
                } else {
                    Draw_FButton_Label(bild, &b, b.X + 24, b.Y + 24, Farbe_565(39));
                }
            }
        }
        Debug_Zeile("FButton End", 1, Farb_Tabelle[FARBE_SCHREIBFEHLER]);
    }
    Menu_Zustand.icon_hover = -1;
}

namespace {

// The button's glow area taken from the background (the screen when there is
// none), mixed for hover or press, labelled and put on the screen.
void Glanz_Zeigen(Bild* hintergrund, const FButton& b, bool gedrueckt, Bild* a, Bild* e)
{
    const Menu_Zustand_Satz& m = Menu_Zustand;
    Bild* quelle = hintergrund ? hintergrund : &Screen_Bild;
    uint16_t farbe;
    if (Wenig_Speicher()) {
        Knopf_Glanz(quelle, b.X - 8, b.Y - 8, nullptr, nullptr, a, e);
        farbe = Farbe_565(gedrueckt ? 39 : 43);
    } else {
        Knopf_Glanz(quelle, b.X - 8, b.Y - 8, gedrueckt ? m.icon_druck_maske : m.icon_hover_maske,
                    gedrueckt ? m.icon_druck_glanz : m.icon_hover_glanz, a, e);
        farbe = Farbe_565(gedrueckt ? 43 : 41);
    }
    Draw_FButton_Label(a, &b, 32, 32, farbe);
    Blit_Bild(a, 0, 0, FBUTTON_GLANZ, FBUTTON_GLANZ, &Screen_Bild, b.X - 8, b.Y - 8);
}

bool Im_Kreis(const FButton& b) { return Maus_In_Circle(b.X + 24, b.Y + 24, FBUTTON_SEITE) != 0; }

bool Im_Kreis_Bei(const FButton& b, int x, int y)
{
    const int64_t dx = x - (b.X + 24), dy = y - (b.Y + 24);
    const int64_t halb = FBUTTON_SEITE / 2;
    return dx * dx + dy * dy < halb * halb;
}

// The glow of the button that had it goes.
void Glanz_Weg(Bild* hintergrund, const FButton* buttons, int anzahl)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (m.icon_hover >= 0 && m.icon_hover < anzahl)
        Knopf_Zurueck(hintergrund, buttons[m.icon_hover].X - 8, buttons[m.icon_hover].Y - 8, FBUTTON_GLANZ,
                      FBUTTON_GLANZ);
    m.icon_hover = -1;
}

// The turn clock was drawn over the ninth button's glow (it lies on the
// clock face): the glow goes on top again.
void Glanz_Ueber_Uhr(Bild* hintergrund, const FButton& b, int i, Bild* a, Bild* e)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!m.uhr_gezeichnet) return;
    if (i == 8 && !Wenig_Speicher() && a && e) {
        Glanz_Zeigen(hintergrund, b, false, a, e);
        Draw_FButton_Label(&Screen_Bild, &b, b.X + 24, b.Y + 24, Farbe_565(43));
    }
    m.uhr_gezeichnet = 0;
}

// Button i glows, pressed or hovered; another one's glow goes.
void Glanz_An(Bild* hintergrund, const FButton* buttons, int anzahl, int i, bool gedrueckt, Bild* a, Bild* e)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (m.icon_hover != i) Glanz_Weg(hintergrund, buttons, anzahl);
    if (i == 8) {
        Draw_Uhr(hintergrund);
        Draw_Uhr(Arbeits_Bild);
    }
    if (a && e) Glanz_Zeigen(hintergrund, buttons[i], gedrueckt, a, e);
    m.icon_hover = i;
}

struct Glanz_Bilder {
    Bild* a = Alloc_Bild(FBUTTON_GLANZ, FBUTTON_GLANZ, Knopf_Screen_Tiefe());
    Bild* e = Alloc_Bild(FBUTTON_GLANZ, FBUTTON_GLANZ, Knopf_Screen_Tiefe());
    Glanz_Bilder() = default;
    Glanz_Bilder(const Glanz_Bilder&) = delete;
    Glanz_Bilder& operator=(const Glanz_Bilder&) = delete;
    ~Glanz_Bilder()
    {
        Free_Bild(a);
        Free_Bild(e);
    }
};

// A left press on button i: it sounds, and glows pressed while the button is
// held on it. The press is the click, wherever the hand lets go; a click ends
// one thing, so its press is spent for every reader (a newer press that
// waits, a quick player's next click, stays).
int Genommen(Bild* hintergrund, const FButton* buttons, int anzahl, int i, const Maus_Klick& k)
{
    FButton_Druck_Ton();
    const FButton& b = buttons[i];
    if (!Im_Kreis(b)) {
        Glanz_Weg(hintergrund, buttons, anzahl);
    } else {
        Glanz_Bilder g;
        Glanz_An(hintergrund, buttons, anzahl, i, true, g.a, g.e);
        while (Im_Kreis(b) && (Get_Maus_Gehalten() & 1)) Glanz_Ueber_Uhr(hintergrund, b, i, g.a, g.e);
        if (!Im_Kreis(b)) Glanz_Weg(hintergrund, buttons, anzahl);
    }
    Maus_Klick_Verbrauchen(k);
    return i;
}

// Unattended, the auto-click's finger goes down where its script put the hand,
// at a turn that every read of the buttons moves on: the bar waits for it
// there as it waits for nothing else, or a page's reads between two of the
// bar's could let it go down and up unseen, round after round.
int Finger_Abwarten(Bild* hintergrund, const FButton* buttons, int anzahl, int i)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (m.icon_hover == i) return -1;
    const FButton& b = buttons[i];
    Maus_Klick k;
    bool gedrueckt = false;
    {
        Glanz_Bilder g;
        Glanz_An(hintergrund, buttons, anzahl, i, false, g.a, g.e);
        while (Im_Kreis(b) && !(gedrueckt = m.icon_klicks.Naechster(&k)) && !Knopf_Taste_Wartet())
            Glanz_Ueber_Uhr(hintergrund, b, i, g.a, g.e);
        if (!Im_Kreis(b)) Glanz_Weg(hintergrund, buttons, anzahl);
    }
    if (!gedrueckt) return -1;
    const int j = FButton_Bei(buttons, anzahl, k);
    return j >= 0 ? Genommen(hintergrund, buttons, anzahl, j, k) : -1;
}

}  // namespace

bool FButtons_Bereit()
{
    const Menu_Zustand_Satz& m = Menu_Zustand;
    return Wenig_Speicher() || (m.icon_hover_maske && m.icon_druck_maske && m.icon_druck_glanz);
}

int FButton_Bei(const FButton* buttons, int anzahl, const Maus_Klick& k)
{
    if (!buttons || k.Taste != 1) return -1;
    for (int i = 0; i < anzahl; i++)
        if (buttons[i].Aktiv && !buttons[i].Gewaehlt && Im_Kreis_Bei(buttons[i], k.X, k.Y)) return i;
    return -1;
}

int Handle_FButtons(Bild* hintergrund, FButton* buttons, int anzahl)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!FButtons_Bereit()) return -1;
    // A press counts for the button it was made on, whatever the hand did
    // before the bar looked: gone on to a neighbour, or let go elsewhere.
    Maus_Klick k;
    while (m.icon_klicks.Naechster(&k)) {
        const int i = FButton_Bei(buttons, anzahl, k);
        if (i >= 0) return Genommen(hintergrund, buttons, anzahl, i, k);
    }
    // The glow follows the hand and the round goes on: a hand resting on a
    // button holds no page (a page the game puts up does its own first work
    // wherever the hand rests). The press it makes there is taken above, in
    // the page's next round; the page's loop sleeps meanwhile in the poll's
    // idle wait, which input and the timers' ticks end.
    for (int i = 0; i < anzahl; i++) {
        const FButton& b = buttons[i];
        if (!b.Aktiv || b.Gewaehlt || !Im_Kreis(b)) continue;
        if (Auto_Klick) return Finger_Abwarten(hintergrund, buttons, anzahl, i);
        if (m.icon_hover != i) {
            Glanz_Bilder g;
            Glanz_An(hintergrund, buttons, anzahl, i, false, g.a, g.e);
        } else if (i == 8 && m.uhr_gezeichnet) {
            Glanz_Bilder g;
            Glanz_Ueber_Uhr(hintergrund, b, i, g.a, g.e);
        }
        m.uhr_gezeichnet = 0;
        return -1;
    }
    // the hand left the button that glows
    Glanz_Weg(hintergrund, buttons, anzahl);
    return -1;
}

void FButton_Druck_Ton()
{
    if (!Sound_Einstellungen[SOUND_KEIN_KLICK_ICONBUTTON])
        Play_Sample_File(Make_Path("fx10.wav", DIR_SOUND), 255, 0, -1, -1);
}
