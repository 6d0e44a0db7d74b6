#include "world/spielzeit.h"

#include <cstdio>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "platform/video/vesa.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "world/zufall.h"

uint32_t Spielzeit_Start = 0;

namespace {

// The digit strip: every piece from y 1, 29 rows high.
constexpr int STUECK_Y = 1, STUECK_HO = 29;
constexpr int ZIFFER_BR = 22, ZIFFER_ABSTAND = 23;
struct Wort {
    int x, br;
};
constexpr Wort WOERTER[4] = {{230, 93}, {324, 107}, {432, 87}, {520, 101}};
constexpr int ZEIT_Y = 377;  // the row of the end picture the time is set into

// The run-time library's processor clock counts hundredths of a second.
uint32_t Prozessor_Uhr() { return static_cast<uint32_t>(Host_Time_Us() / 10000); }

int Stueck_Breite(int s) { return s < 10 ? ZIFFER_BR : WOERTER[s - 10].br; }
int Stueck_X(int s) { return s < 10 ? ZIFFER_ABSTAND * s : WOERTER[s - 10].x; }

}  // namespace

void Init_Spielzeit()
{
    Spielzeit_Start = Prozessor_Uhr() / 100;
    Host_Datum jetzt = Host_Local_Time();
    Init_Zufall(static_cast<uint32_t>(jetzt.sekunde * jetzt.minute));
}

int Spielzeit_Stuecke(uint32_t sekunden, int* stuecke, int* breite)
{
    // Past 99 hours the tens digit would run out of glyphs: the clock shows
    // 99 hours then.
    uint32_t h = sekunden / 3600, m = sekunden / 60 - 60 * h;
    if (h > 99) h = 99;
    int n = 0;
    auto zahl = [&](uint32_t v) {
        if (v >= 10) stuecke[n++] = int(v / 10);
        stuecke[n++] = int(v % 10);
    };
    if (h != 0) {
        zahl(h);
        stuecke[n++] = h == 1 ? SPIELZEIT_STUNDE : SPIELZEIT_STUNDEN;
    }
    zahl(m);
    stuecke[n++] = m == 1 ? SPIELZEIT_MINUTE : SPIELZEIT_MINUTEN;
    int w = 0;
    for (int i = 0; i < n; i++) w += Stueck_Breite(stuecke[i]);
    if (breite) *breite = w;
    return n;
}

void Show_Spielzeit()
{
    int tiefe = Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16;
    char pfad[PFAD_LAENGE];
    Bild* zahlen = Load_All(Make_Path("end_zahl.all", DIR_GRAFIK), nullptr, tiefe, 1);
    Bild* streifen = Alloc_Bild(640, STUECK_HO, tiefe);
    uint32_t vergangen = Prozessor_Uhr() / 100 - Spielzeit_Start;
    int stuecke[6], w = 0;
    int n = Spielzeit_Stuecke(vergangen, stuecke, &w);
    if (zahlen && streifen) {
        int x = 0;
        for (int i = 0; i < n; i++) {
            int s = stuecke[i];
            Blit_Bild(zahlen, Stueck_X(s), STUECK_Y, Stueck_Breite(s), STUECK_HO, streifen, x, 0);
            x += Stueck_Breite(s);
        }
    }
    if (!Global_Rasen_Bild) Global_Rasen_Bild = Alloc_Bild(640, 480, tiefe);
    if (Global_Rasen_Bild) {
        std::snprintf(pfad, sizeof pfad, "%s", Make_Path("sp_endpi.all", DIR_GRAFIK));
        Load_All_Into(Global_Rasen_Bild, pfad);
        if (zahlen && streifen) Blit_Bild(streifen, 0, 0, w, STUECK_HO, Global_Rasen_Bild, 320 - w / 2, ZEIT_Y);
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        // on the window now: an unattended run does not wait for the click,
        // and the shut-down after it draws nothing more
        Vesa_Present_Check(true);
        Schirm_Gezeigt("Spielzeit");
    }
    // the picture waits for the player's click: the arrow, whatever pointer
    // the last screen of the game left
    if (StdPointer) Set_Pointer(StdPointer);
    Klick_Warten();
    Free_Bild(streifen);
    Free_Bild(zahlen);
}
