#include "gfx/regler.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/fonts.h"
#include "system/zahlen.h"
#include "world/zufall.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"

int Regler_Wert = -1;
Regler* Regler_Aktuell = nullptr;
Regler_Callback Regler_Rueckruf = Regler_Anzeige;

namespace {

uint32_t knopf_key = 0;     // the knob sheets' transparent colour
uint8_t beim_anlegen = 0;   // Regler_Anlegen draws the knob for the first time
uint8_t versetzt = 0;       // Regler_Zeichnen_Versetzt draws

// The value label of a drag: the screen under it, its place, and the knob
// position it was drawn for. The saved rectangle is 15 x 7 at least, and
// grown to hold the label's text in the interface font (whose digits reach
// below the seventh row), so that nothing of the label stays behind.
constexpr int ANZEIGE_BR = 15, ANZEIGE_HO = 7;
constexpr const char* ANZEIGE_LAENGSTE = "88.888";
constexpr int KEINE_POS = -32768;
struct Anzeige_Zustand {
    Bild* bild = nullptr;
    Regler* regler = nullptr;
    int x = 0, y = 0, br = 0, ho = 0;
    bool gesichert = false;
    int knopf_pos = KEINE_POS;
};
Anzeige_Zustand anzeige;

// The roll-in starts below the screen and takes 41 steps.
constexpr int ROLL_START_Y = 520, ROLL_SCHRITTE = 40;

int Neue_Tiefe(const Bild* bild)
{
    return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : bild->Map->Tiefe;
}

bool Regler_Ist_Screen(const Bild* b)
{
    return b == &Screen_Bild || (b && b->Map && Screen_Bild.Map && b->Map->Pixel == Screen_Bild.Map->Pixel);
}

// A rectangle of "buttons.all" in the screen's depth (through the pre-cut
// cache), or null.
Bild* Buttons_Schnitt(int x, int y, int w, int h)
{
    int tiefe = Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16;
    return Load_All_Cut(Make_Path("buttons.all", DIR_GRAFIK), nullptr, tiefe, x, y, w, h);
}

// One axis of the placing arithmetic.
struct Achse {
    int laenge;  // L: pixels of travel
    int werte;   // N: number of values
    int knopf;   // K: the knob's extent
    int spanne;  // maximum - minimum
};

Achse X_Achse(const Regler* r)
{
    Achse a{r->Laenge_X, std::abs(r->Max_X - r->Min_X) + 1, r->Groesse_X, r->Max_X - r->Min_X};
    if (a.knopf == 0) a.knopf = a.laenge / a.werte;
    return a;
}

Achse Y_Achse(const Regler* r)
{
    Achse a{r->Laenge_Y, std::abs(r->Max_Y - r->Min_Y) + 1, r->Groesse_Y, r->Max_Y - r->Min_Y};
    if (a.knopf == 0) a.knopf = a.laenge / a.werte;
    return a;
}

// The knob position of a value; with `mittig` a knob narrower than one value's
// share sits in the middle of that share. In 64 bits: a caller's value may lie
// far outside the range before it is brought in.
int64_t Pos_Aus_Wert(const Achse& a, int64_t wert, bool mittig)
{
    bool schmal = mittig && a.laenge / a.werte > a.knopf;
    if (a.werte > 1) {
        int64_t p = wert * (a.laenge - a.knopf) / (a.werte - 1);
        if (schmal) p += ((a.laenge - a.knopf) / (a.werte - 1)) / 2 - a.knopf / 2;
        return p;
    }
    return schmal ? a.laenge / 2 - a.knopf / 2 : 0;
}

// Places the knob on one axis for a value, or for a position (not -1) from
// which the value follows. `wert` holds the value on return.
int Achse_Setzen(const Achse& a, int& wert, int pos)
{
    int weg = a.laenge - a.knopf;
    int64_t p;
    if (pos == -1) {
        p = Pos_Aus_Wert(a, wert, true);
    } else {
        p = std::max(std::min(pos, weg), 0);
        wert = weg > 0 ? static_cast<int>(p * a.werte / weg) : 0;
    }
    p = std::min<int64_t>(p, weg);
    if (wert > a.spanne) {
        wert = a.spanne;
        p = Pos_Aus_Wert(a, wert, false);
    }
    if (wert < 0) {
        wert = 0;
        p = 0;
    }
    // the last value lies flush with the end of the track
    if (wert == a.werte - 1 && p + 1 == weg) p++;
    return static_cast<int>(p);
}

// Where frame f lies in the sheet. Frames 0 and 1 show the same cell.
void Frame_Zelle(const Regler* r, int f, int& x, int& y)
{
    x = r->Sheet_X;
    y = r->Sheet_Y;
    for (int k = 1; k < f; k++) {
        if (r->Zeilen_Je_Schritt > 0 && k % r->Zeilen_Je_Schritt == 0) y += r->Knopf_Ho;
        if (r->Frames_Je_Spalte > 0 && k % r->Frames_Je_Spalte == 0) {
            x += r->Knopf_Br;
            y = r->Sheet_Y;
        }
    }
}

void Knopf_Legen(const Regler* r, int frame, Bild* ziel, int x, int y)
{
    int fx, fy;
    Frame_Zelle(r, frame, fx, fy);
    Blit_Masked(r->Sheet, fx, fy, r->Knopf_Br, r->Knopf_Ho, ziel, x, y, knopf_key);
}

int Naechster_Frame(int frame, int schritte, int frames)
{
    if (frames <= 0) return frame;
    return ((frame + schritte) % frames + frames) % frames;
}

// The knob rolls onto the screen from below, bouncing above its shadow, and
// stops at (ende_x, ende_y) showing `ende_frame`. A mouse button skips to the end.
void Einrollen(const Regler* r, int ende_x, int ende_y, int ende_frame)
{
    int kb = r->Knopf_Br, kh = r->Knopf_Ho;
    int start_x = Get_Zufall_Spiel(0, 640);
    Bild* schatten = Buttons_Schnitt(REGLER_SCHATTEN_X, REGLER_SCHATTEN_Y, kb, kh);
    Bild_Transparent(schatten);
    int tiefe = Neue_Tiefe(&Screen_Bild);
    Bild* unter_schatten = Alloc_Bild(kb, kh, tiefe);
    Bild* unter_knopf = Alloc_Bild(kb, kh, tiefe);
    Bild* gemischt = Alloc_Bild(kb, kh, tiefe);
    int pause = Get_Zufall_Spiel(10, 35);

    // worked out backwards from where the knob comes to rest
    struct Schritt {
        int x, schatten_y, knopf_y, frame;
    } weg[ROLL_SCHRITTE + 1];
    weg[ROLL_SCHRITTE] = {ende_x, ende_y, ende_y, ende_frame};
    bool neu = true;
    for (int s = ROLL_SCHRITTE - 1; s >= 0; s--) {
        Schritt& w = weg[s];
        w.x = start_x + (ende_x - start_x) * s / ROLL_SCHRITTE;
        w.schatten_y = ROLL_START_Y + (ende_y - ROLL_START_Y) * s / ROLL_SCHRITTE;
        w.knopf_y = Get_Huepf_Versatz(w.schatten_y, s / 7, neu ? 1 : 0) - 2;
        neu = false;
        // one frame on for every 3 pixels, or part of 3, the ball rolled up since
        int tiefer = w.schatten_y - weg[s + 1].schatten_y;
        w.frame = Naechster_Frame(weg[s + 1].frame, tiefer > 0 ? (tiefer + 2) / 3 : 0, r->Frames);
    }

    // a button held, or a press made meanwhile (let go again between two
    // steps), puts the ball at its end at once; the press stays the player's
    // click on whatever lies under it
    Maus_Klicks klicks;
    klicks.Start();
    const Schritt* vorher = nullptr;
    for (int s = 0; s <= ROLL_SCHRITTE; s++) {
        if (klicks.Naechster(nullptr) || Get_Maus_Gehalten() != 0) s = ROLL_SCHRITTE;
        Host_Delay_Ms(static_cast<uint32_t>(pause));
        const Schritt& w = weg[s];
        if (vorher) {
            Blit_Bild(unter_knopf, 0, 0, kb, kh, &Screen_Bild, vorher->x, vorher->knopf_y);
            Blit_Bild(unter_schatten, 0, 0, kb, kh, &Screen_Bild, vorher->x, vorher->schatten_y);
        }
        Blit_Bild(&Screen_Bild, w.x, w.schatten_y, kb, kh, unter_schatten, 0, 0);
        Blit_Bild(&Screen_Bild, w.x, w.knopf_y, kb, kh, unter_knopf, 0, 0);
        if (schatten && unter_schatten && gemischt) {
            Blend_Bild(unter_schatten, schatten, gemischt, 0, 0, 2, 9);
            Blit_Masked(gemischt, 0, 0, kb, kh, &Screen_Bild, w.x, w.schatten_y, 0);
        }
        Knopf_Legen(r, w.frame, &Screen_Bild, w.x, w.knopf_y);
        vorher = &w;
    }
    Free_Bild(schatten);
    Free_Bild(unter_schatten);
    Free_Bild(unter_knopf);
    Free_Bild(gemischt);
}

void Anzeige_Anlegen(int tiefe)
{
    anzeige.br = ANZEIGE_BR;
    anzeige.ho = ANZEIGE_HO;
    if (Helv09 && Helv09->Streifen) {
        anzeige.br = std::max(anzeige.br, Text_Width(Helv09, ANZEIGE_LAENGSTE));
        anzeige.ho = std::max(anzeige.ho, Helv09->Streifen->Map->Ho);
    }
    anzeige.bild = Alloc_Bild(anzeige.br, anzeige.ho, tiefe);
}

void Rueckruf_Geben(const Regler* r)
{
    Regler_Callback cb = r->Rueckruf ? r->Rueckruf : Regler_Rueckruf;
    if (cb) cb();
}

// One axis of a drag pass. The knob is grabbed where the pointer first lies on
// it and then follows the pointer; a press beside it steps the value by one,
// or to an end when it lies outside the track.
struct Griff {
    bool gefasst = false;
    int versatz = 0;
};

void Ziehen(Griff& g, int maus, int knopf_pos, int knopf_groesse, int laenge, int spanne, int aktuell, int& wert,
            int& pos)
{
    if (!g.gefasst && maus >= knopf_pos && maus < knopf_pos + knopf_groesse) {
        g.gefasst = true;
        g.versatz = maus - knopf_pos;
    }
    wert = aktuell;
    pos = -1;
    if (g.gefasst) {
        pos = std::max(maus - g.versatz, 0);
    } else if (maus < 0) {
        wert = 0;
    } else if (maus >= laenge) {
        wert = spanne;
    } else {
        wert = maus < knopf_pos ? aktuell - 1 : aktuell + 1;
    }
}

}  // namespace

int Regler_Schleife(Regler* r, Bild* bild, int wert_x, int pos_x, int wert_y, int pos_y, int rollen, int erzwingen)
{
    if (!r || !bild) return 0;
    if (wert_x == -1) r->Pos_X = -1;
    Achse ax = X_Achse(r), ay = Y_Achse(r);
    int px = Achse_Setzen(ax, wert_x, pos_x);
    int py = Achse_Setzen(ay, wert_y, pos_y);
    r->Wert_X = static_cast<int16_t>(wert_x);
    r->Wert_Y = static_cast<int16_t>(wert_y);
    if (!erzwingen && px == r->Pos_X && py == r->Pos_Y && ax.knopf == r->Gez_Groesse_X && ay.knopf == r->Gez_Groesse_Y)
        return 0;
    if (!r->Sheet || !r->Komposition || !r->Hintergrund) return 0;

    int frame = r->Frame;
    if (rollen) {
        // the ball turns one frame per pixel; up and down count only without
        // a sideways move
        int schritte = px - r->Pos_X;
        if (schritte == 0) schritte = py - r->Pos_Y;
        frame = Naechster_Frame(frame, schritte, r->Frames);
    }
    Blit_Bild(r->Hintergrund, 0, 0, r->Br, r->Ho, r->Komposition, 0, 0);
    r->Pos_X = static_cast<int16_t>(px);
    r->Pos_Y = static_cast<int16_t>(py);
    r->Gez_Groesse_X = static_cast<int16_t>(ax.knopf);
    r->Gez_Groesse_Y = static_cast<int16_t>(ay.knopf);
    Knopf_Legen(r, frame, r->Komposition, r->Versatz_X + px, r->Versatz_Y + py);
    // The roll-in plays on the screen; a slider created in an off-screen page
    // just appears there.
    if (beim_anlegen && r->Einrollen && Optionen_Schalter[OPTION_SCROLLBALL] == 0 && Regler_Ist_Screen(bild))
        Einrollen(r, r->X + r->Versatz_X + px, r->Y + r->Versatz_Y + py, frame);
    else
        Blit_Bild(r->Komposition, 0, 0, r->Br, r->Ho, bild, r->X, r->Y);
    r->Frame = static_cast<int16_t>(frame);
    return 1;
}

int Regler_Anlegen(Regler* r, Bild* bild, int wert_x, int wert_y)
{
    if (!r || !bild || !bild->Map) return 0;
    if (r->Sheet) {
        r->Komposition = Free_Bild(r->Komposition);
        r->Hintergrund = Free_Bild(r->Hintergrund);
    }
    int tiefe = Neue_Tiefe(bild);
    r->Komposition = Alloc_Bild(r->Br, r->Ho, tiefe);
    r->Hintergrund = Alloc_Bild(r->Br, r->Ho, tiefe);
    bool mehrere = r->Max_X != r->Min_X || r->Max_Y != r->Min_Y;
    if (r->Komposition && r->Hintergrund && !r->Sheet && mehrere) {
        const int* q = r->Max_Y > r->Min_Y ? REGLER_SHEET_V : REGLER_SHEET_H;
        r->Sheet = Buttons_Schnitt(q[0], q[1], q[2], q[3]);
        if (r->Bahn_Br == 0) Rahmen_Zeichnen(bild, r->X, r->Y, r->Laenge_X, r->Laenge_Y, 0);
    }
    if (!r->Komposition || !r->Hintergrund || !r->Sheet) {
        r->Komposition = Free_Bild(r->Komposition);
        r->Hintergrund = Free_Bild(r->Hintergrund);
        return 0;
    }
    knopf_key = Read_Pixel(r->Sheet, r->Sheet_X, r->Sheet_Y);
    r->Gez_Groesse_X = r->Gez_Groesse_Y = 0;
    if (r->Bahn_Zeichnen)
        Blit_Bild(r->Sheet, r->Bahn_Quelle_X, r->Bahn_Quelle_Y, r->Bahn_Br, r->Bahn_Ho, bild, r->Bahn_X, r->Bahn_Y);
    Blit_Bild(bild, r->X, r->Y, r->Br, r->Ho, r->Hintergrund, 0, 0);
    beim_anlegen = 1;
    Regler_Schleife(r, bild, wert_x - r->Min_X, -1, wert_y - r->Min_Y, -1, 0, 1);
    beim_anlegen = 0;
    return 1;
}

int Regler_Zeichnen(Regler* r, Bild* bild, int wert_x, int wert_y)
{
    if (!r || !bild) return 0;
    anzeige.knopf_pos = KEINE_POS;
    if (!r->Sheet || !r->Komposition) {
        if (Regler_Anlegen(r, bild, wert_x, wert_y) && !versetzt && r->Rueckruf) r->Rueckruf();
        return 0;
    }
    if (!versetzt) {
        if (wert_x == -1) wert_x = r->Wert_X;
        if (wert_y == -1) wert_y = r->Wert_Y;
    }

    bool geaendert = false, gezogen = false;
    Maus_Klick druck;  // the press that took the knob
    Griff gx, gy;
    while (!versetzt && (gezogen || Maus_In_Rect(r->X - 4, r->Y - 2, r->Br + 8, r->Ho + 4)) &&
           Get_Maus_Buttons() == 1) {
        if (!gezogen) {
            // a press made off the slider is not its own, though the pointer
            // stood on it when the round looked (it came with the press); nor
            // is one another rule of the page took
            if (!Maus_Gehaltener_Druck(&druck) || druck.Taste != 1 || Maus_Klick_Verbraucht(druck) ||
                !Punkt_In_Rect(druck.X, druck.Y, r->X - 4, r->Y - 2, r->Br + 8, r->Ho + 4))
                break;
            // the knob is taken where the button went down, though the
            // pointer has moved on before the round came here
            const int dx = druck.X - r->X;
            const int dy = druck.Y - r->Y;
            int w, pos;
            Ziehen(gx, dx, r->Pos_X, r->Gez_Groesse_X, r->Laenge_X, r->Max_X - r->Min_X, r->Wert_X, w, pos);
            Ziehen(gy, dy, r->Pos_Y, r->Gez_Groesse_Y, r->Laenge_Y, r->Max_Y - r->Min_Y, r->Wert_Y, w, pos);
        }
        gezogen = true;
        if (anzeige.regler != r || !anzeige.bild) {
            anzeige.regler = r;
            if (!anzeige.bild) Anzeige_Anlegen(Neue_Tiefe(bild));
            anzeige.gesichert = false;
        }
        Eingabe_Abfragen();
        int mx = Get_Maus_X() - r->X, my = Get_Maus_Y() - r->Y;
        int vx, px, vy, py;
        Ziehen(gx, mx, r->Pos_X, r->Gez_Groesse_X, r->Laenge_X, r->Max_X - r->Min_X, r->Wert_X, vx, px);
        Ziehen(gy, my, r->Pos_Y, r->Gez_Groesse_Y, r->Laenge_Y, r->Max_Y - r->Min_Y, r->Wert_Y, vy, py);
        int vorher = r->Wert_X + r->Wert_Y;
        Regler_Schleife(r, bild, vx, px, vy, py, 1, 0);
        if (r->Wert_X + r->Wert_Y != vorher) {
            Regler_Wert = r->Max_X != r->Min_X ? r->Min_X + r->Wert_X : r->Min_Y + r->Wert_Y;
            Regler_Aktuell = r;
            Rueckruf_Geben(r);
            geaendert = true;
        }
        // a press beside the knob steps once per click
        if (!gx.gefasst || !gy.gefasst) Maus_Loslassen_Warten(druck.Nummer);
    }
    Regler_Wert = -1;
    Regler_Aktuell = nullptr;
    // the end of a drag is reported once (the default label takes itself
    // away); the press was the slider's, no other rule of the page acts on it
    if (gezogen) {
        Rueckruf_Geben(r);
        Maus_Klick_Verbrauchen(druck);
    }
    anzeige.bild = Free_Bild(anzeige.bild);
    anzeige.regler = nullptr;

    // After a drag the slider keeps the value the drag chose, whatever the
    // caller passed from before it.
    if (geaendert) {
        wert_x = r->Wert_X;
        wert_y = r->Wert_Y;
    }
    int pos_x = -1, pos_y = -1;
    if (versetzt && wert_x == -1 && wert_y == -1) {
        pos_x = r->Pos_X;
        pos_y = r->Pos_Y;
    }
    bool anders = wert_x != r->Wert_X || wert_y != r->Wert_Y || r->Min_X != r->Alt_Min_X || r->Max_X != r->Alt_Max_X ||
                  r->Min_Y != r->Alt_Min_Y || r->Max_Y != r->Alt_Max_Y;
    // the redraw flag draws even a knob that has not moved
    if (anders || r->Neu_Zeichnen || versetzt)
        Regler_Schleife(r, bild, wert_x, pos_x, wert_y, pos_y, 1, versetzt || r->Neu_Zeichnen);
    r->Alt_Min_X = r->Min_X;
    r->Alt_Max_X = r->Max_X;
    r->Alt_Min_Y = r->Min_Y;
    r->Alt_Max_Y = r->Max_Y;
    return geaendert ? 1 : 0;
}

void Regler_Zeichnen_Versetzt(Regler* r, Bild* bild, int dx, int dy, int wert_x, int wert_y)
{
    if (!r || !bild) return;
    r->X = static_cast<int16_t>(r->X - dx);
    r->Y = static_cast<int16_t>(r->Y - dy);
    if (r->Sheet && r->Bahn_Br == 0) Rahmen_Zeichnen(bild, r->X, r->Y, r->Laenge_X, r->Laenge_Y, 0);
    versetzt = 1;
    Regler_Zeichnen(r, bild, wert_x, wert_y);
    versetzt = 0;
    r->X = static_cast<int16_t>(r->X + dx);
    r->Y = static_cast<int16_t>(r->Y + dy);
}

void Regler_Freigeben(Regler* r)
{
    if (!r || !r->Sheet) return;
    if (!r->Sheet_Geteilt) Free_Bild(r->Sheet);
    r->Sheet = nullptr;
    r->Komposition = Free_Bild(r->Komposition);
    r->Hintergrund = Free_Bild(r->Hintergrund);
}

void Regler_Anzeige()
{
    Regler* r = anzeige.regler;
    if (!anzeige.bild || !r) return;
    int knopf = r->Pos_X + r->Pos_Y;
    if (knopf == anzeige.knopf_pos && Regler_Wert >= 0) return;
    if (anzeige.gesichert) Blit_Bild(anzeige.bild, 0, 0, anzeige.br, anzeige.ho, &Screen_Bild, anzeige.x, anzeige.y);
    anzeige.x = r->X + r->Versatz_X + r->Pos_X - 13;
    anzeige.y = r->Y + r->Versatz_Y + r->Pos_Y - 7;
    Blit_Bild(&Screen_Bild, anzeige.x, anzeige.y, anzeige.br, anzeige.ho, anzeige.bild, 0, 0);
    anzeige.gesichert = true;
    if (Regler_Wert >= 0 && Helv09) {
        char text[ZAHL_PUFFER + 8] = {};
        Betrag_Text(text, Regler_Wert + 1, ZAHL_LEEREN | 1, "");
        // the screen's own font and style stay as they were
        Font* schrift = Screen_Bild.Schrift;
        int32_t stil = Screen_Bild.Text_Stil;
        Set_Font(&Screen_Bild, Helv09, 0, 1);
        Draw_Text_Fast(&Screen_Bild, text, anzeige.x, anzeige.y, 0xFFFF);
        Screen_Bild.Schrift = schrift;
        Screen_Bild.Text_Stil = stil;
    }
    anzeige.knopf_pos = knopf;
}

void Regler_Ball_Einrichten(Regler* r, int x, int y, int br, int max, int wert, Regler_Callback rueckruf)
{
    Regler_Freigeben(r);
    *r = Regler{};
    r->X = static_cast<int16_t>(x);
    r->Y = static_cast<int16_t>(y);
    r->Br = static_cast<int16_t>(br);
    r->Ho = 20;
    r->Knopf_Br = r->Knopf_Ho = 20;
    // the horizontal sheet: read with the vertical one's 19 a column, the
    // frames from 10 on lay below the sheet and the ball vanished where the
    // drag happened to leave it on one of them
    r->Frames_Je_Spalte = REGLER_JE_SPALTE_H;
    r->Zeilen_Je_Schritt = 1;
    r->Frames = 38;
    r->Max_X = static_cast<int16_t>(max);
    r->Laenge_X = static_cast<int16_t>(br);
    r->Laenge_Y = 20;
    r->Groesse_X = 20;
    r->Wert_X = static_cast<int16_t>(std::clamp(wert, 0, std::max(max, 0)));
    r->Rueckruf = rueckruf;
}

void Regler_Liste_Einrichten(Regler* r, int x, int y, int br, int ho, int max, int wert, Regler_Callback rueckruf)
{
    Regler_Freigeben(r);
    *r = Regler{};
    r->X = static_cast<int16_t>(x);
    r->Y = static_cast<int16_t>(y);
    r->Br = static_cast<int16_t>(br);
    r->Ho = static_cast<int16_t>(ho);
    r->Laenge_X = static_cast<int16_t>(br);
    r->Laenge_Y = static_cast<int16_t>(ho);
    r->Knopf_Br = r->Knopf_Ho = 20;
    r->Groesse_Y = 20;
    r->Frames = 38;
    r->Frames_Je_Spalte = REGLER_JE_SPALTE_V;
    r->Zeilen_Je_Schritt = 1;
    r->Max_Y = static_cast<int16_t>(max);
    r->Wert_Y = static_cast<int16_t>(std::clamp(wert, 0, std::max(max, 0)));
    r->Rueckruf = rueckruf;
}

void Regler_Reset()
{
    Regler_Wert = -1;
    Regler_Aktuell = nullptr;
    Regler_Rueckruf = Regler_Anzeige;
    knopf_key = 0;
    beim_anlegen = versetzt = 0;
    Free_Bild(anzeige.bild);
    anzeige = Anzeige_Zustand{};
}

int Handle_Liste_Scroll(Regler* r, int* letzte)
{
    if (!r || !letzte) return 0;
    Regler_Zeichnen(r, &Screen_Bild, -1, -1);
    const int pos = r->Max_Y > r->Min_Y ? r->Wert_Y : r->Wert_X;
    if (pos == *letzte) return 0;
    *letzte = pos;
    return 1;
}
