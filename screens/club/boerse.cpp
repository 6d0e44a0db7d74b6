#include "screens/club/boerse.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "business/aktien.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "system/bytes.h"
#include "system/start.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "world/texte.h"

namespace {

constexpr int FENSTER_BR = 424, HO = 12, ZEICHEN_BR = 6;
constexpr int TEXT_FIRMA = 166;  // the companies' names 166-177

}  // namespace

void Build_Boersen_Ticker()
{
    std::string t;
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        const int heute = Lese_U16(Aktien_Tabelle[a] + AKTIE_HEUTE);
        const int gestern = Lese_U16(Aktien_Tabelle[a] + AKTIE_HEUTE - 2);
        char kurs[24] = {}, aenderung[24] = {};
        Zahl_Skaliert(kurs, heute, ZAHL_LEEREN);
        Zahl_Skaliert(aenderung, std::abs(heute - gestern), ZAHL_LEEREN);
        t += " ";
        t += std::string(Get_Text(TEXT_FIRMA + a)).substr(0, 5);
        t += " ";
        t += kurs;
        t += " ";
        t += heute > gestern ? "+" : heute < gestern ? "-" : "!";
        t += aenderung;
        t += " ";
    }
    std::snprintf(Text_Puffer, TEXT_PUFFER_LAENGE, "%s", t.c_str());
}

Bild* Make_Boersen_Laufschrift(const char* text)
{
    if (!text) return nullptr;
    const int laenge = int(std::strlen(text));
    const int br = ZEICHEN_BR * laenge + FENSTER_BR;
    Bild* b = Alloc_Bild(br, HO, Ui_Farbtiefe());
    if (!b) return nullptr;
    if (Helv09) {
        Set_Font(b, Helv09, 0, 1);
        Draw_Text(b, text, 0, 0, 0xFFE0);
    }
    Blit_Bild(b, 0, 0, FENSTER_BR, HO, b, ZEICHEN_BR * laenge, 0);
    return b;
}
