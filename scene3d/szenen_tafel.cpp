#include "scene3d/szenen_tafel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/szene_einstieg.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/wappen.h"

TextButton Szene_Tafel_Knoepfe[2] = {
    {"Replay", 160, 440, 1, 0, 3, 0},
    {"Zur\201ck", 260, 440, 1, 0, 3, 0},
};

namespace {

const char* const LABEL_TEXTE[4] = {"1  -  11", "1            2", "NAME", "OHNE"};
// the middle of the selector's frame, from its left edge
constexpr int LABEL_MITTE = 28;

// The camera frame and the strip of lit number buttons of "kamera.all".
Bild* rahmen = nullptr;
Bild* nummern = nullptr;

int Tiefe()
{
    return Farbtiefe ? Farbtiefe : Screen_Bild.Map && Screen_Bild.Map->Tiefe ? Screen_Bild.Map->Tiefe : 16;
}

Bild* Cut(const char* name, int x, int y, int w, int h)
{
    return Load_All_Cut(Make_Path(name, DIR_GRAFIK), nullptr, Tiefe(), x, y, w, h);
}

void Kamera_Bilder()
{
    if (!rahmen) {
        rahmen = Cut("kamera.all", 75, 1, 72, 64);
        Bild_Transparent(rahmen);
    }
    if (!nummern) {
        nummern = Cut("kamera.all", 0, 67, 84, 20);
        Bild_Transparent(nummern);
    }
}

// Both edges included, as the pointer's hit tests count them; a rectangle
// with a negative corner holds nothing.
bool Im_Feld(int px, int py, int x, int y, int w, int h)
{
    auto u = [](int v) { return static_cast<uint32_t>(v); };
    return u(x) <= u(px) && u(px) <= u(x + w) && u(y) <= u(py) && u(py) <= u(y + h);
}

void Vollbild_Anlegen(Bild*& bild)
{
    if (!bild) bild = Alloc_Bild(640, 480, Tiefe());
}

}  // namespace

void Draw_Szene_Tafel(int verein_a, int verein_b, int tore_a, int tore_b, int minute)
{
    Szene_3D_Notieren("Draw_Szene_Tafel", {verein_a, verein_b, tore_a, tore_b, minute});
    Bild* arbeit = Arbeits_Bild;
    if (!arbeit || !Global_Rasen_Bild) return;
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, arbeit, 0, 0);
    // the match bar and the display's frame lines stay behind: only the
    // panel's own two buttons and its line show, and no line crosses the
    // score or the minute
    Anzeige_Grund_Legen(arbeit);
    Draw_TextButtons(arbeit, Szene_Tafel_Knoepfe, 2);
    char text[32];
    if (Helv13) {
        Set_Font(arbeit, Helv13, TEXT_UMRISS_DUNKEL, 1);
        std::snprintf(text, sizeof text, "%d. Minute", minute);
        Draw_Text(arbeit, text, 536 - Text_Width(Helv13, text) / 2, 176, Farbe_565(43));
    }
    std::snprintf(text, sizeof text, "%d:%d", tore_a, tore_b);
    Draw_Bigfont(arbeit, text, 537 - 16 * static_cast<int>(std::strlen(text)), 110);
    Draw_Wappen(verein_a, arbeit, 470, 40);
    Draw_Wappen(verein_b, arbeit, 554, 40);
    Szene_Tafel.knoepfe_neu = 1;
    Fill_Rect(arbeit, 460, 204, 154, 2, 0xFD40);
    if (Screen_Bild.Map) Blit_Bild(arbeit, 0, 0, 640, 480, &Screen_Bild, 0, 0);
}

void Kamera_Refresh(Bild* schirm, int eintrag)
{
    Protokoll("Kamera Refresh");
    if (eintrag < 0 || eintrag > 3 || !schirm) return;
    Kamera_Bilder();
    Bild* stueck = Cut("kamera.all", 150, 0, 232, 64);
    if (!stueck) return;
    const int x = TAFEL_KAMERA_X[eintrag];
    if (rahmen) Blit_Masked(rahmen, 0, 0, 72, 64, stueck, x - 347, 0, 0);
    if (nummern) Blit_Masked(nummern, 21 * eintrag, 0, 21, 20, stueck, x - 325, 35, 0);
    Blit_Bild(stueck, 0, 0, 232, 64, schirm, 344, 415);
    Free_Bild(stueck);
}

void Refresh_Text_Symbole(Bild* schirm, int eintrag)
{
    Protokoll("Refresh Text Symbole");
    if (!schirm) return;
    Bild* stueck = Cut("hinter_1.all", TAFEL_LABEL_X, TAFEL_LABEL_Y, 58, 62);
    if (!stueck) return;
    // The words in the small font, each centred in its entry's row of the
    // frame: the large one stood over the frame's rim ("1  -  11", "OHNE").
    if (Helv09) {
        Set_Font(stueck, Helv09, 2, 1);
        const int oben = std::max(0, (TAFEL_LABEL_HO - Font_Hoehe(Helv09)) / 2) + 2;
        for (int i = 0; i < 4; i++) {
            const int x = LABEL_MITTE - Text_Width(Helv09, LABEL_TEXTE[i]) / 2;
            const int y = oben + TAFEL_LABEL_SCHRITT * i;
            Draw_Text(stueck, LABEL_TEXTE[i], x, y, 0x0821);
            if (i == eintrag) Draw_Text(stueck, LABEL_TEXTE[i], x, y - 2, Farbe_565(43));
        }
    }
    Blit_Bild(stueck, 0, 0, 58, 62, schirm, TAFEL_LABEL_X, TAFEL_LABEL_Y);
    Free_Bild(stueck);
}

void Button_Refresh(Bild* schirm, int x, int y, int hervor)
{
    Protokoll("Button Refresh");
    if (!schirm) return;
    Bild* stueck = Cut("hinter_1.all", TAFEL_KNOPF_FELD_X, TAFEL_KNOPF_FELD_Y, 192, 32);
    if (!stueck) return;
    for (int i = 0; i < 2; i++) Szene_Tafel_Knoepfe[i].Gewaehlt = i == hervor ? 1 : 0;
    Draw_TextButtons_Versetzt(stueck, Szene_Tafel_Knoepfe, 2, TAFEL_KNOPF_FELD_X, TAFEL_KNOPF_FELD_Y);
    Blit_Bild(stueck, 0, 0, 192, 32, schirm, x, y);
    Free_Bild(stueck);
    for (TextButton& b : Szene_Tafel_Knoepfe) b.Gewaehlt = 0;
}

int Hit_Text_Symbole(bool links, int x, int y)
{
    Szene_Tafel_Zustand& t = Szene_Tafel;
    if (t.beschriftung_gezeigt != t.beschriftung) {
        Refresh_Text_Symbole(&Screen_Bild, t.beschriftung);
        t.beschriftung_gezeigt = t.beschriftung;
        return t.beschriftung + 4;
    }
    if (!links) return -1;
    for (int i = 0; i < 4; i++) {
        if (!Im_Feld(x, y, TAFEL_LABEL_X, TAFEL_LABEL_Y + TAFEL_LABEL_SCHRITT * i, TAFEL_LABEL_BR, TAFEL_LABEL_HO))
            continue;
        if (i == t.beschriftung) return -1;
        t.beschriftung = t.beschriftung_gezeigt = i;
        Refresh_Text_Symbole(&Screen_Bild, i);
        return i + 4;
    }
    return -1;
}

namespace {

int Knopf_Bei(int x, int y)
{
    for (int i = 0; i < 2; i++) {
        const TextButton& b = Szene_Tafel_Knoepfe[i];
        if (Im_Feld(x, y, b.X, b.Y, TEXTBUTTON_BR, TEXTBUTTON_HO)) return i;
    }
    return -1;
}

}  // namespace

int Hit_Anzeige_Buttons(bool links, int x, int y)
{
    Szene_Tafel_Zustand& t = Szene_Tafel;
    // the glow follows the pointer, hit-tested again only when it moved
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    if (mx != t.knopf_maus_x || my != t.knopf_maus_y) {
        t.knopf_maus_x = mx;
        t.knopf_maus_y = my;
        t.knopf_ueber = Knopf_Bei(mx, my);
    }
    const int ueber = t.knopf_ueber;
    if (ueber < 0) {
        if (t.knopf_hover != -1 || t.knopf_geklickt != -1) Button_Refresh(&Screen_Bild, TAFEL_KNOPF_FELD_X, TAFEL_KNOPF_FELD_Y, -1);
        t.knopf_hover = t.knopf_geklickt = -1;
    } else if (ueber != t.knopf_hover) {
        Button_Refresh(&Screen_Bild, TAFEL_KNOPF_FELD_X, TAFEL_KNOPF_FELD_Y, ueber);
        Draw_TextButton_Versetzt(&Screen_Bild, &Szene_Tafel_Knoepfe[ueber], 0, 0);
        t.knopf_hover = ueber;
    }
    // a button pressed answers once: pressed again, it answers only after
    // the pointer has left both buttons
    const int auf = links ? Knopf_Bei(x, y) : -1;
    if (auf < 0 || auf == t.knopf_geklickt) return -1;
    t.knopf_geklickt = auf;
    return auf + 8;
}

int Handle_Anzeige_Eingabe(int* alte_tasten)
{
    Szene_Tafel_Zustand& t = Szene_Tafel;
    if (t.kamera < 0 || t.kamera > 3) t.kamera = 0;
    if (t.beschriftung < 0 || t.beschriftung > 3) t.beschriftung = 3;
    // the mouse once a frame: each poll pumps the window and may present the
    // page, which a frame drawn after it replaces at once. The frame that
    // first draws the panel begins its reading (a press made before the
    // scene is none of its panel's); one that draws the selectors again
    // leaves a press to the next.
    Maus_Klick k;
    bool neu = false;
    if (t.kamera_gezeigt < 0) {
        Poll_Maus();
        t.klicks.Start();
    } else if (t.kamera_gezeigt != t.kamera) Poll_Maus();
    else neu = t.klicks.Naechster(&k);
    // the right button leaves while it is held, as a right press does
    int tasten = Maus_Zustand.Tasten;
    if (alte_tasten) {
        // the driver shows even a quick click held for a while: held on
        // from the page before, it would leave the scene at once
        if (neu) *alte_tasten = 0;
        *alte_tasten &= tasten;
        tasten &= ~*alte_tasten;
    }
    if ((tasten & 2) || (neu && k.Taste == 2)) return 9;
    if (t.kamera_gezeigt != t.kamera) {
        Kamera_Refresh(&Screen_Bild, t.kamera);
        t.kamera_gezeigt = t.kamera;
        Button_Refresh(&Screen_Bild, TAFEL_KNOPF_FELD_X, TAFEL_KNOPF_FELD_Y, -1);
        t.knoepfe_neu = 0;
        Refresh_Text_Symbole(&Screen_Bild, t.beschriftung);
        t.beschriftung_gezeigt = t.beschriftung;
        t.knopf_hover = -1;
        return t.kamera;
    }
    // a left press counts where it was made (moved onto an entry and pressed
    // at once, or pressed and gone on), once
    const bool links = neu && k.Taste == 1;
    const int x = links ? k.X : 0, y = links ? k.Y : 0;
    if (links) {
        for (int i = 0; i < 4; i++) {
            if (!Im_Feld(x, y, TAFEL_KAMERA_X[i], TAFEL_KAMERA_Y, TAFEL_KAMERA_BR, TAFEL_KAMERA_HO)) continue;
            if (i == t.kamera) return -1;
            Kamera_Refresh(&Screen_Bild, i);
            t.kamera = t.kamera_gezeigt = i;
            return i;
        }
    }
    const int label = Hit_Text_Symbole(links, x, y);
    if (label >= 0) return label;
    return Hit_Anzeige_Buttons(links, x, y);
}

void DeInit_Anzeige()
{
    Szene_3D_Notieren("DeInit_Anzeige");
    Szene_Tafel.knoepfe_neu = 1;
    Vollbild_Anlegen(Global_Rasen_Bild);
    Vollbild_Anlegen(Arbeits_Bild);
    if (Global_Rasen_Bild && Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
}

void Szenen_Tafel_Freigeben()
{
    rahmen = Free_Bild(rahmen);
    nummern = Free_Bild(nummern);
}
