#include "ui/textbutton.h"

#include <algorithm>
#include <utility>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "media/sound.h"
#include "platform/host/host.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/fonts.h"
#include "system/start.h"
#include "ui/knopf_bilder.h"
#include "ui/menu_zustand.h"
#include "ui/s_buttons.h"

namespace {

constexpr int TEXTBUTTON_MASKE_BYTES = TEXTBUTTON_GLANZ_BR * TEXTBUTTON_GLANZ_HO;  // 2,816
constexpr int GLANZ_BYTES = 2 * TEXTBUTTON_MASKE_BYTES;                            // 5,632

bool Textbutton_Wenig_Speicher() { return Start_Flags.LOWMEM != 0; }

// In low-memory mode only plates 0 and 7 to 10 are loaded; the page keeps the
// changed colour.
void Farbe_Pruefen(TextButton& b)
{
    if (Textbutton_Wenig_Speicher() && b.Farbe >= 1 && b.Farbe <= 6) b.Farbe = 0;
}

int Farbe_Von(const TextButton& b) { return b.Farbe >= 0 && b.Farbe < TEXTBUTTON_FARBEN ? b.Farbe : 0; }

// Each group reads its own clicks: the groups of one page each see every
// press and judge it against their own buttons. A page holds a few groups;
// the reader of one not polled for the longest gives way to a new one.
// The hover form keeps with the group's reader, between its calls, the press
// it took held on one of the group's buttons: the release decides it, when
// that group is polled again. Another group polled or drawn meanwhile has no
// part in it (it would take the press for its own button of that number).
struct Gruppen_Leser {
    const TextButton* gruppe = nullptr;
    Maus_Klicks klicks;
    uint64_t zuletzt = 0;
    int gedrueckt = -1;  // the button holding the press, or -1
    Maus_Klick klick;    // and that press
    int glanz = -1;      // the group's button that glows under the hand, or -1
};
constexpr int GRUPPEN_LESER = 32;
Gruppen_Leser Leser[GRUPPEN_LESER];
uint64_t Leser_Uhr = 0;

Gruppen_Leser& Leser_Von(const TextButton* gruppe)
{
    Gruppen_Leser* alt = &Leser[0];
    for (Gruppen_Leser& l : Leser) {
        if (l.gruppe == gruppe) {
            l.zuletzt = ++Leser_Uhr;
            return l;
        }
        if (l.zuletzt < alt->zuletzt) alt = &l;
    }
    *alt = Gruppen_Leser{};
    alt->gruppe = gruppe;
    alt->zuletzt = ++Leser_Uhr;
    return *alt;
}

struct Font_Slot {
    Font* font = nullptr;
    int32_t stil = 0;
} Gemerkt;

bool Im_Feld(const TextButton& b, int dx, int dy)
{
    return Maus_In_Rect(b.X + dx, b.Y + dy, TEXTBUTTON_BR, TEXTBUTTON_HO) != 0;
}

bool Druck_Auf(const TextButton& b, int x, int y, int dx, int dy)
{
    return x >= b.X + dx && x <= b.X + dx + TEXTBUTTON_BR && y >= b.Y + dy && y <= b.Y + dy + TEXTBUTTON_HO;
}

}  // namespace

int TextButton_Bei(const TextButton* buttons, int anzahl, int dx, int dy, const Maus_Klick& k)
{
    if (k.Taste != 1 || !buttons) return -1;
    for (int i = 0; i < anzahl; i++)
        if (buttons[i].Aktiv && Druck_Auf(buttons[i], k.X, k.Y, dx, dy)) return i;
    return -1;
}

void Save_Font_Zustand(const Bild* bild)
{
    if (!bild) return;
    Gemerkt.font = bild->Schrift;
    Gemerkt.stil = bild->Text_Stil;
}

void Restore_Font_Zustand(Bild* bild)
{
    if (!bild) return;
    bild->Schrift = Gemerkt.font;
    bild->Text_Stil = Gemerkt.stil;
}

Bild* Load_TextButton_Platte(int n)
{
    static const int16_t PLATTEN_Y[6] = {384, 400, 416, 432, 448, 464};
    static const int16_t NEU_Y[4] = {0, 32, 64, 16};
    if (n == 0) return Knopf_Stueck("buttons.all", 0, 384, TEXTBUTTON_BR, TEXTBUTTON_HO);
    if (n >= 1 && n <= 6) return Knopf_Stueck("saison.all", 176, PLATTEN_Y[n - 1], TEXTBUTTON_BR, TEXTBUTTON_HO);
    if (n >= 7 && n <= 10) return Knopf_Stueck("butneu.all", 176, NEU_Y[n - 7], TEXTBUTTON_BR, TEXTBUTTON_HO);
    return nullptr;
}

Bild* Load_TextButton_Maske(int teil)
{
    if (teil < 0 || teil > 4 * TEXTBUTTON_FARBEN + 1) return nullptr;
    if (teil < 2) return Knopf_Roh("alpha1.img", teil * TEXTBUTTON_MASKE_BYTES, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, 8);
    return Knopf_Roh("alpha1.img", (teil - 1) * GLANZ_BYTES, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO,
                     Knopf_Screen_Tiefe());
}

Bild* Load_TextButton_Schatten() { return Knopf_Stueck("buttons.all", 0, 400, TEXTBUTTON_BR, TEXTBUTTON_HO); }

void Load_TextButtons()
{
    int tiefe = Knopf_Screen_Tiefe();
    if (tiefe <= 14) return;
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!m.text_hover_maske) m.text_hover_maske = Load_TextButton_Maske(0);
    if (!m.text_auswahl_maske) m.text_auswahl_maske = Load_TextButton_Maske(1);
    for (int c = 0; c < TEXTBUTTON_FARBEN; c++) {
        if (c >= 1 && c <= 6 && Textbutton_Wenig_Speicher()) continue;
        if (!m.text_glanz[c]) m.text_glanz[c] = Load_TextButton_Maske(4 * c + (tiefe == 16 ? 2 : 3));
        if (!m.text_platte[c]) m.text_platte[c] = Load_TextButton_Platte(c);
    }
    if (!m.text_schatten) m.text_schatten = Load_TextButton_Schatten();
}

void Free_TextButtons()
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    m.text_hover_maske = Free_Bild(m.text_hover_maske);
    m.text_auswahl_maske = Free_Bild(m.text_auswahl_maske);
    for (int c = 0; c < TEXTBUTTON_FARBEN; c++) {
        m.text_glanz[c] = Free_Bild(m.text_glanz[c]);
        m.text_glanz2[c] = Free_Bild(m.text_glanz2[c]);
        m.text_platte[c] = Free_Bild(m.text_platte[c]);
    }
    m.text_schatten = Free_Bild(m.text_schatten);
}

void Draw_TextButton_Label(Bild* bild, const TextButton* button, int cx, int cy, uint16_t farbe)
{
    if (!bild || !button || !button->Text || !Helv08) return;
    Set_Font(bild, Helv08, TEXT_UMRISS_DUNKEL, 1);
    Draw_Text(bild, button->Text, cx - Text_Width(Helv08, button->Text) / 2, cy - 6, farbe);
}

void Draw_TextButtons(Bild* bild, TextButton* buttons, int anzahl)
{
    if (!bild) return;
    const Menu_Zustand_Satz& m = Menu_Zustand;
    bool schatten = !Optionen_Schalter[OPTION_KEINE_BUTTON_SCHATTEN] && !Textbutton_Wenig_Speicher() && Knopf_Screen_Tiefe() >= 15;
    Save_Font_Zustand(bild);
    for (int i = 0; i < anzahl; i++) {
        TextButton& b = buttons[i];
        Farbe_Pruefen(b);
        if (!b.Aktiv) continue;
        if (schatten) Knopf_Blend(bild, m.text_schatten, b.X + 3, b.Y + 3);
        int c = Farbe_Von(b);
        if (m.text_platte[c]) Blit_Masked(m.text_platte[c], 0, 0, TEXTBUTTON_BR, TEXTBUTTON_HO, bild, b.X, b.Y, 0);
        uint16_t farbe = TEXTBUTTON_GRAU;
        if (b.Gewaehlt) {
            Bild* a = Alloc_Bild(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, Knopf_Screen_Tiefe());
            Bild* e = Alloc_Bild(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, Knopf_Screen_Tiefe());
            if (a && e && m.text_auswahl_maske && m.text_glanz[c]) {
                Knopf_Glanz(bild, b.X - 8, b.Y - 8, m.text_auswahl_maske, m.text_glanz[c], a, e);
                Blit_Bild(a, 0, 0, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, bild, b.X - 8, b.Y - 8);
            }
            Free_Bild(a);
            Free_Bild(e);
            farbe = 0xFFFF;
        }
        Draw_TextButton_Label(bild, &b, b.X + 36, b.Y + 8, farbe);
    }
    Restore_Font_Zustand(bild);
    Menu_Zustand.text_hover = -1;
    // a group drawn stands anew: a press made before, or held since, is no
    // click of it, and none of its buttons glows: a glow remembered from the
    // group's last showing (another dialog's) would be taken away from a
    // button drawn plain, with the background over it
    Gruppen_Leser& l = Leser_Von(buttons);
    l.klicks.Start();
    l.gedrueckt = -1;
    l.glanz = -1;
}

void Draw_TextButtons_Versetzt(Bild* bild, TextButton* buttons, int anzahl, int dx, int dy)
{
    for (int i = 0; i < anzahl; i++) {
        buttons[i].X -= dx;
        buttons[i].Y -= dy;
    }
    Draw_TextButtons(bild, buttons, anzahl);
    for (int i = 0; i < anzahl; i++) {
        buttons[i].X += dx;
        buttons[i].Y += dy;
    }
}

void Draw_TextButton_Versetzt(Bild* bild, TextButton* button, int dx, int dy)
{
    if (!bild || !button) return;
    const Menu_Zustand_Satz& m = Menu_Zustand;
    Farbe_Pruefen(*button);
    int x = button->X - dx - 8, y = button->Y - dy - 8;
    Bild* a = Alloc_Bild(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, Knopf_Screen_Tiefe());
    Bild* e = Alloc_Bild(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, Knopf_Screen_Tiefe());
    if (a && e) {
        Save_Font_Zustand(bild);
        Knopf_Glanz(bild, x, y, m.text_hover_maske, m.text_glanz[Farbe_Von(*button)], a, e);
        Draw_TextButton_Label(a, button, 44, 16, 0xFFFF);
        Blit_Bild(a, 0, 0, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, bild, x, y);
        Restore_Font_Zustand(bild);
    }
    Free_Bild(a);
    Free_Bild(e);
}

void Redraw_TextButtons(Bild* bild, Bild* hintergrund, TextButton* buttons, int anzahl)
{
    int links = 1000, oben = 1000, rechts = -1, unten = -1;
    for (int i = 0; i < anzahl; i++) {
        const TextButton& b = buttons[i];
        if (!b.Aktiv) continue;
        links = std::min(links, b.X - 8);
        oben = std::min(oben, b.Y - 8);
        rechts = std::max(rechts, b.X + 88);
        unten = std::max(unten, b.Y + 24);
    }
    Menu_Zustand.text_hover = -1;
    if (rechts < 0 || !bild || !hintergrund) return;
    Blit_Bild(hintergrund, links, oben, rechts - links, unten - oben, bild, links, oben);
    // the same group shown again: a press made while the page changed is a
    // quick player's next click, and one held on a button is still its
    Gruppen_Leser gesehen = Leser_Von(buttons);
    gesehen.glanz = -1;  // the drawing took it
    Draw_TextButtons(bild, buttons, anzahl);
    Leser_Von(buttons) = gesehen;
    Blit_Bild(bild, links, oben, rechts - links, unten - oben, &Screen_Bild, links, oben);
}

namespace {

// The button's glow area from the background, mixed through the hover mask or
// (selected or pressed) the select mask, labelled white and shown at its place.
void Glanz_Zeigen(Bild* hintergrund, const TextButton& b, bool auswahl, int dx, int dy, Bild* a, Bild* e)
{
    const Menu_Zustand_Satz& m = Menu_Zustand;
    Knopf_Glanz(hintergrund ? hintergrund : &Screen_Bild, b.X - 8, b.Y - 8,
                auswahl ? m.text_auswahl_maske : m.text_hover_maske, m.text_glanz[Farbe_Von(b)], a, e);
    Draw_TextButton_Label(a, &b, 44, 16, 0xFFFF);
    Blit_Bild(a, 0, 0, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, &Screen_Bild, b.X - 8 + dx, b.Y - 8 + dy);
}

void Glanz_Weg(Bild* hintergrund, const TextButton& b, int dx, int dy)
{
    if (hintergrund)
        Blit_Bild(hintergrund, b.X - 8, b.Y - 8, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, &Screen_Bild,
                  b.X - 8 + dx, b.Y - 8 + dy);
}

void Klick_Ton()
{
    if (!Sound_Einstellungen[SOUND_KEIN_KLICK_TEXTBUTTON])
        Play_Sample_File(Make_Path("fx08.wav", DIR_SOUND), 255, 0, -1, -1);
}

// The button under the pointer, or -1.
int Knopf_Unter_Maus(TextButton* buttons, int anzahl, int dx, int dy, int ab)
{
    for (int i = ab; i < anzahl; i++)
        if (buttons[i].Aktiv && Im_Feld(buttons[i], dx, dy)) return i;
    return -1;
}

struct Arbeit {
    Bild* a = Alloc_Bild(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, Knopf_Screen_Tiefe());
    Bild* e = Alloc_Bild(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, Knopf_Screen_Tiefe());
    ~Arbeit()
    {
        Free_Bild(a);
        Free_Bild(e);
    }
    bool da() const { return a && e; }
};

// Takes the glow off the other hovered button and shows this one's.
void Glanz_Wechsel(Bild* hintergrund, TextButton* buttons, int anzahl, int i, bool auswahl, int dx, int dy, Arbeit& w)
{
    int h = Menu_Zustand.text_hover;
    if (h >= 0 && h != i && h < anzahl) Glanz_Weg(hintergrund, buttons[h], dx, dy);
    if (w.da()) Glanz_Zeigen(hintergrund, buttons[i], auswahl, dx, dy, w.a, w.e);
}

// The pointer left the button: glow off, nothing hovered.
void Verlassen(Bild* hintergrund, const TextButton& b, int dx, int dy)
{
    Glanz_Weg(hintergrund, b, dx, dy);
    Menu_Zustand.text_hover = -1;
}

// A click on button i, the glow as the hand leaves it: hovered when it
// rests there, else gone.
int Geklickt(Bild* hintergrund, TextButton* buttons, int anzahl, int i, int dx, int dy)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (Im_Feld(buttons[i], dx, dy)) {
        if (m.text_hover != i) {
            Arbeit w;
            Glanz_Wechsel(hintergrund, buttons, anzahl, i, buttons[i].Gewaehlt, dx, dy, w);
        }
        m.text_hover = i;
    } else if (m.text_hover >= 0 && m.text_hover < anzahl) {
        Verlassen(hintergrund, buttons[m.text_hover], dx, dy);
    }
    return i;
}

// The press k on button i, held: it shows pressed while the hand is on the
// button and not while it is off (`neu`: not yet shown). True once it has
// been let go.
bool Gehalten_Zeigen(Bild* hintergrund, TextButton* buttons, int anzahl, int i, int dx, int dy, const Maus_Klick& k,
                     int* lx, int* ly, bool neu = false)
{
    if (Maus_Klick_Los(k, lx, ly)) return true;
    Menu_Zustand_Satz& m = Menu_Zustand;
    const bool auf = Im_Feld(buttons[i], dx, dy);
    if (auf && (neu || m.text_hover != i)) {
        Arbeit w;
        Glanz_Wechsel(hintergrund, buttons, anzahl, i, true, dx, dy, w);
        m.text_hover = i;
    } else if (!auf && m.text_hover == i) {
        Verlassen(hintergrund, buttons[i], dx, dy);
    }
    return false;
}

// The release of the press k made on button i decides: a click when it was
// let go on the button, none when it was let go off it, whatever the hand did
// meanwhile and however late the group looks. Either way the press was the
// button's: it is spent for every other reader.
int Entschieden(Bild* hintergrund, TextButton* buttons, int anzahl, int i, int dx, int dy, const Maus_Klick& k,
                int lx, int ly)
{
    Maus_Klick_Verbrauchen(k);
    // the pressed glow goes; a hand resting on the button clicked gets the
    // hover glow again
    if (Menu_Zustand.text_hover == i) Verlassen(hintergrund, buttons[i], dx, dy);
    return Druck_Auf(buttons[i], lx, ly, dx, dy) ? Geklickt(hintergrund, buttons, anzahl, i, dx, dy) : -1;
}

// A left press made on button i: it sounds, and the group waits for its
// release (a close request ends the wait: no click).
int Gedrueckt(Bild* hintergrund, TextButton* buttons, int anzahl, int i, int dx, int dy, const Maus_Klick& k)
{
    Farbe_Pruefen(buttons[i]);
    Klick_Ton();
    int lx = -1, ly = -1;
    bool neu = true;
    while (!Gehalten_Zeigen(hintergrund, buttons, anzahl, i, dx, dy, k, &lx, &ly, std::exchange(neu, false)))
        if (Host_Quit_Requested()) {
            lx = ly = -1;
            break;
        }
    return Entschieden(hintergrund, buttons, anzahl, i, dx, dy, k, lx, ly);
}

// Unattended, the auto-click's finger goes down where its script put the hand,
// at a turn that every read of the buttons moves on: the group waits for it
// on the button under the hand as it waits for nothing else (another button
// held, a right press, ends the wait: it is the page's; so does a key), or a
// page's reads between two of the group's could let it go down and up
// unseen, round after round.
int Finger_Abwarten(Bild* hintergrund, TextButton* buttons, int anzahl, int i, int dx, int dy, Gruppen_Leser& l)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (i < 0 || m.text_hover == i) return -1;
    TextButton& b = buttons[i];
    Farbe_Pruefen(b);
    {
        Arbeit w;
        Glanz_Wechsel(hintergrund, buttons, anzahl, i, b.Gewaehlt, dx, dy, w);
    }
    m.text_hover = l.glanz = i;
    Maus_Klick k;
    bool gekommen = false;
    while (Im_Feld(b, dx, dy) && !(Get_Maus_Gehalten() & ~1) && !Knopf_Taste_Wartet())
        if ((gekommen = l.klicks.Naechster(&k))) break;
    if (!gekommen) {
        if (!Im_Feld(b, dx, dy)) {
            Verlassen(hintergrund, b, dx, dy);
            l.glanz = -1;
        }
        return -1;
    }
    const int j = TextButton_Bei(buttons, anzahl, dx, dy, k);
    if (j < 0) return -1;
    const int r = Gedrueckt(hintergrund, buttons, anzahl, j, dx, dy, k);
    l.glanz = m.text_hover;
    return r;
}

}  // namespace

int Handle_TextButtons(Bild* hintergrund, TextButton* buttons, int anzahl, int dx, int dy)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!m.text_hover_maske || !m.text_auswahl_maske) return -1;
    // a press counts for the button it was made on, wherever the hand went
    Gruppen_Leser& l = Leser_Von(buttons);
    Maus_Klick k;
    while (l.klicks.Naechster(&k)) {
        const int i = TextButton_Bei(buttons, anzahl, dx, dy, k);
        if (i < 0) continue;
        const int r = Gedrueckt(hintergrund, buttons, anzahl, i, dx, dy, k);
        l.glanz = m.text_hover;
        return r;
    }
    // The glow follows the hand and the round goes on: a hand resting on a
    // button holds no page; its press is taken above in the next round. Each
    // group takes its own glow away, also when the hand went on to another
    // group's button (a group drawn again lost its glow with the drawing).
    const int i = Knopf_Unter_Maus(buttons, anzahl, dx, dy, 0);
    if (Auto_Klick) return Finger_Abwarten(hintergrund, buttons, anzahl, i, dx, dy, l);
    if (i >= 0 && i == l.glanz && m.text_hover == i) return -1;
    if (l.glanz >= 0 && l.glanz < anzahl && l.glanz != i) {
        Glanz_Weg(hintergrund, buttons[l.glanz], dx, dy);
        if (m.text_hover == l.glanz) m.text_hover = -1;
    }
    l.glanz = i;
    if (i < 0) return -1;
    TextButton& b = buttons[i];
    Farbe_Pruefen(b);
    Arbeit w;
    Glanz_Wechsel(hintergrund, buttons, anzahl, i, b.Gewaehlt, dx, dy, w);
    m.text_hover = i;
    return -1;
}

int Handle_TextButtons_Hover(Bild* hintergrund, TextButton* buttons, int anzahl, int dx, int dy)
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    if (!m.text_hover_maske || !m.text_auswahl_maske) return -1;
    Gruppen_Leser& l = Leser_Von(buttons);
    if (l.gedrueckt >= anzahl) l.gedrueckt = -1;
    // the press taken on a button, held: its release decides, where it is
    // made; another rule of the page that acted on it meanwhile (the match's
    // minute takes its presses at the press) made it no click of the button
    if (l.gedrueckt >= 0 && Maus_Klick_Verbraucht(l.klick)) {
        if (m.text_hover == l.gedrueckt) Verlassen(hintergrund, buttons[l.gedrueckt], dx, dy);
        l.gedrueckt = -1;
    }
    if (l.gedrueckt >= 0) {
        const int i = l.gedrueckt;
        int lx = -1, ly = -1;
        if (!Gehalten_Zeigen(hintergrund, buttons, anzahl, i, dx, dy, l.klick, &lx, &ly)) return -1;
        l.gedrueckt = -1;
        return Entschieden(hintergrund, buttons, anzahl, i, dx, dy, l.klick, lx, ly);
    }
    Maus_Klick k;
    while (l.klicks.Naechster(&k)) {
        const int i = TextButton_Bei(buttons, anzahl, dx, dy, k);
        if (i < 0) continue;
        Farbe_Pruefen(buttons[i]);
        Klick_Ton();
        int lx = -1, ly = -1;
        if (Gehalten_Zeigen(hintergrund, buttons, anzahl, i, dx, dy, k, &lx, &ly, true))
            return Entschieden(hintergrund, buttons, anzahl, i, dx, dy, k, lx, ly);
        l.gedrueckt = i;
        l.klick = k;
        return -1;
    }
    // the glow follows the hand
    const int i = Knopf_Unter_Maus(buttons, anzahl, dx, dy, 0);
    if (i < 0) {
        if (m.text_hover >= 0 && m.text_hover < anzahl) Verlassen(hintergrund, buttons[m.text_hover], dx, dy);
        return -1;
    }
    if (m.text_hover != i) {
        Farbe_Pruefen(buttons[i]);
        Arbeit w;
        Glanz_Wechsel(hintergrund, buttons, anzahl, i, buttons[i].Gewaehlt, dx, dy, w);
        m.text_hover = i;
    }
    return -1;
}

namespace {

bool Ueber_Gruppe(const TextButton_Gruppe& g, int x, int y)
{
    for (int i = 0; i < g.anzahl; i++) {
        const TextButton& b = g.knoepfe[i];
        if (b.Aktiv && x >= b.X - 8 && x < b.X - 8 + TEXTBUTTON_GLANZ_BR && y >= b.Y - 8 &&
            y < b.Y - 8 + TEXTBUTTON_GLANZ_HO)
            return true;
    }
    return false;
}

// Whether the group's reader holds a press taken on one of its buttons,
// without making the group a reader of its own.
bool Haelt_Druck(const TextButton_Gruppe& g)
{
    for (const Gruppen_Leser& l : Leser)
        if (l.gruppe == g.knoepfe) return l.gedrueckt >= 0 && l.gedrueckt < g.anzahl;
    return false;
}

}  // namespace

void TextButton_Gruppen::Start()
{
    klicks_.Start();
    zuletzt_ = 0;
}

int TextButton_Gruppen::Abfragen(Bild* hintergrund, const TextButton_Gruppe* gruppen, int n, int* gruppe)
{
    if (!gruppen || n <= 0) {
        if (gruppe) *gruppe = -1;
        return -1;
    }
    int g = zuletzt_ < n ? zuletzt_ : 0;
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    for (int i = 0; i < n; i++)
        if (Ueber_Gruppe(gruppen[i], mx, my)) g = i;
    // a press goes to the group it was made on, wherever the hand went since
    Maus_Klick k;
    while (klicks_.Naechster(&k))
        for (int i = 0; i < n; i++)
            if (Ueber_Gruppe(gruppen[i], k.X, k.Y)) g = i;
    for (int i = 0; i < n; i++)
        if (Haelt_Druck(gruppen[i])) g = i;
    zuletzt_ = g;
    if (gruppe) *gruppe = g;
    return Handle_TextButtons_Hover(hintergrund, gruppen[g].knoepfe, gruppen[g].anzahl, 0, 0);
}

uint32_t TextButtons_Druck(const TextButton* buttons) { return Leser_Von(buttons).klicks.Genommen(); }

void Clear_TextButtons_Auswahl(TextButton* buttons, int n)
{
    for (int i = 0; i < n; i++) buttons[i].Gewaehlt = 0;
}

void Set_TextButtons(TextButton* buttons, int n, const char* const* texte, const int (*pos)[2])
{
    for (int i = 0; i < n; i++) {
        buttons[i].Text = texte[i];
        buttons[i].X = pos[i][0];
        buttons[i].Y = pos[i][1];
        buttons[i].Aktiv = 1;
        buttons[i].Farbe = 3;
    }
}

void Select_TextButton(TextButton* buttons, int n, int i)
{
    Clear_TextButtons_Auswahl(buttons, n);
    if (i >= 0 && i < n) buttons[i].Gewaehlt = 1;
}

int Check_Staerken_Filter_Alle()
{
    // Kondition, Torwart, Technik, Abwehr, Form, Mittelfeld, Moral, Sturm
    static const int FILTER[8] = {0, 1, 3, 4, 6, 7, 9, 10};
    const TextButton* g = S_Buttons_Gruppe_Von(S_GRUPPE_STAERKEN);
    if (!g) return 0;
    for (int i : FILTER)
        if (!g[i].Gewaehlt) return 0;
    return 1;
}
