#include "presentation/saisonende_seite.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/panel_effekt.h"
#include "ui/wappen.h"
#include "world/lookup.h"

int16_t Praesentation_Pause = PRAESENTATION_PAUSE;

namespace {

constexpr uint16_t SCHATTEN = 0x0821;
constexpr int SAISONENDE_MAUS_RECHTS = 2;

uint16_t Textfarbe() { return Farbe_565(43); }

// The panel of one presentation screen with what it needs around it; the
// work picture is made for the screen when there is none and freed with it.
struct Praesentation_Panel {
    Bild* panel = nullptr;
    Bild* kratz = nullptr;
    bool eigene_arbeit = false;

    Praesentation_Panel()
    {
        if (!Grafik_An || !Screen_Bild.Map || !Global_Rasen_Bild || !Global_Rasen_Bild->Map) return;
        const int tiefe = Global_Rasen_Bild->Map->Tiefe;
        panel = Alloc_Bild(PRAESENTATION_BR, PRAESENTATION_HO, tiefe);
        kratz = Alloc_Bild(PRAESENTATION_BR, PRAESENTATION_HO, tiefe);
        Clear_Effekt_Rechtecke();
        Add_Effekt_Rechteck(0, 0, PRAESENTATION_BR, PRAESENTATION_HO);
        if (!Arbeits_Bild) {
            Arbeits_Bild = Alloc_Bild(640, 480, tiefe);
            if (Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
            eigene_arbeit = Arbeits_Bild != nullptr;
        }
        if (panel && Helv13) Set_Font(panel, Helv13, 0, 2);
    }
    ~Praesentation_Panel()
    {
        Free_Bild(panel);
        Free_Bild(kratz);
        if (eigene_arbeit) Arbeits_Bild = Free_Bild(Arbeits_Bild);
    }
    bool bereit() const { return panel && kratz && Arbeits_Bild; }

    // One screen: the darkened background, the crest, the two lines (each
    // with its shadow 4 pixels right and below), shown in the mode, then the
    // pause.
    void zeigen(int verein, const std::string& oben, const std::string& unten_schatten,
                const std::string& unten, int modus, bool leeren)
    {
        if (!bereit()) return;
        Schirm_Gezeigt("Saisonende");
        if (leeren) Fill_Rect(panel, 0, 0, PRAESENTATION_BR, PRAESENTATION_HO, 0);
        Blit_Bild(Global_Rasen_Bild, PRAESENTATION_X, PRAESENTATION_Y, PRAESENTATION_BR, PRAESENTATION_HO, kratz, 0, 0);
        Blend_Bild(panel, kratz, panel, 0, 0, BLEND_MASKE, 11);
        Draw_Wappen_Gross(verein, panel, 92, 50);
        Draw_Text_Tags(panel, ("@TZ0224" + oben).c_str(), 0, 4, SCHATTEN, nullptr);
        Draw_Text_Tags(panel, ("@TZ0220" + oben).c_str(), 0, 0, Textfarbe(), nullptr);
        Draw_Text_Tags(panel, unten_schatten.c_str(), 0, 320, SCHATTEN, nullptr);
        Draw_Text_Tags(panel, unten.c_str(), 0, 316, Textfarbe(), nullptr);
        SchowTabelle(panel, Arbeits_Bild, modus, PRAESENTATION_X, PRAESENTATION_Y);
        Wait_Ticks(Praesentation_Pause);
    }
};

// The buttons of a screen: those pressed while it stood, from its reader,
// and those held at its end, whenever they went down (a player who holds the
// right button through the series); the right button alone shortens the
// pause. A click the hand let go is no hold, though the driver may still
// show it down: one made before the screen had stood its time (the late half
// of a double click) counts for nothing.
int Ende(Maus_Klicks& klicks)
{
    int knoepfe = Maus_Gehalten_Am_Ende();
    Maus_Klick k;
    while (klicks.Naechster(&k)) knoepfe |= k.Taste;
    if (knoepfe == SAISONENDE_MAUS_RECHTS) Praesentation_Pause = PRAESENTATION_PAUSE_KURZ;
    return knoepfe;
}

std::string Vereinsname(int verein)
{
    std::string n;
    Get_Vereinsname(n, NAME_NEU | (verein & 0xFFF));
    return n;
}

}  // namespace

const char* Praesentation_Hintergrund_Name(int index, char* puffer, int groesse)
{
    static const int N[10] = {0, 2, 3, 4, 5, 6, 6, 7, 7, 9};
    if (index < 0 || index > 9 || !puffer || groesse < 16) return nullptr;
    if (index == 0)
        std::snprintf(puffer, static_cast<size_t>(groesse), "hghauptm.all");
    else
        std::snprintf(puffer, static_cast<size_t>(groesse), "teiln_%d.all", N[index]);
    return puffer;
}

void Set_Praesentation_Hintergrund(int index)
{
    Praesentation_Pause = PRAESENTATION_PAUSE;
    char name[16];
    if (!Praesentation_Hintergrund_Name(index, name, sizeof name) || !Global_Rasen_Bild) return;
    Load_All_Into(Global_Rasen_Bild, Make_Path(name, DIR_GRAFIK));
    if (Grafik_An && Screen_Bild.Map) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
}

Grund_Merker::Grund_Merker() : zurueck_(Schirm_Seite_Auf())
{
    std::memcpy(name_, Hintergrund_Name, sizeof name_);
    if (zurueck_) schirm_ = Bild_Kopie(&Screen_Bild);
    rasen_ = Bild_Kopie(Global_Rasen_Bild);
    if (zurueck_) arbeit_ = Bild_Kopie(Arbeits_Bild);
}

Grund_Merker::~Grund_Merker()
{
    Schirm_Seite_Zu();
    std::memcpy(Hintergrund_Name, name_, sizeof name_);
    Bild_Zurueck(rasen_, Global_Rasen_Bild);
    Bild_Zurueck(arbeit_, Arbeits_Bild);
    Bild_Zurueck(schirm_, &Screen_Bild);
}

Praesentation_Ohne_Zeiger::Praesentation_Ohne_Zeiger()
{
    versteckt = Maus_Zustand.Versteckt == 0;
    if (versteckt) Hide_Pointer_Once();
}

Praesentation_Ohne_Zeiger::~Praesentation_Ohne_Zeiger()
{
    if (versteckt) Show_Pointer_Again();
}

int Show_Sieger(const char* ueberschrift, const char* zusatz, int verein)
{
    Maus_Klicks klicks;
    klicks.Start();
    {
        Praesentation_Ohne_Zeiger ohne;
        Praesentation_Panel p;
        if (!p.bereit()) return Ende(klicks);
        const std::string oben = std::string(ueberschrift ? ueberschrift : "") + " " + (zusatz ? zusatz : "");
        const std::string name = Vereinsname(verein);
        p.zeigen(verein, oben, "@TZ0224" + name, "@TZ0220" + name, PANEL_DIREKT, false);
    }
    return Ende(klicks);
}

int Show_Auf_Absteiger(const char* liga, int absteiger, int aufsteiger)
{
    Maus_Klicks klicks;
    klicks.Start();
    {
        Praesentation_Ohne_Zeiger ohne;
        Praesentation_Panel p;
        if (!p.bereit()) return Ende(klicks);
        const std::string l = liga ? liga : "";
        for (int i = 0; i < 2; i++) {
            const int verein = i == 0 ? absteiger : aufsteiger;
            const std::string name = Vereinsname(verein);
            p.zeigen(verein, i == 0 ? "Absteiger" : "Aufsteiger", "@TL0008" + l + "@TR0440" + name,
                     "@TL0004" + l + "@TR0436" + name, i == 0 ? PANEL_DIREKT : PANEL_BLENDEN, true);
        }
    }
    return Ende(klicks);
}
