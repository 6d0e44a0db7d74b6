// The options menu's own pictures: the delegation page "auto_b.all" (440 x
// 370: twelve area cards, the line-up band and the eight preset buttons at
// the places the page uses), the ask switch plate "nachreq.all" (96 x 20),
// and the competition icons of the settings tab's display page: the five
// leagues in "optio_4.all", the nine cups in "einstopt.all", the indoor
// series, friendlies and moved matches and the three foreign tables in
// "3doptbu3.all", each at the cut the page takes.

#include <algorithm>

#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t GRUND_OBEN = Rgb(34, 40, 56), GRUND_UNTEN = Rgb(18, 22, 32);
constexpr uint16_t KARTE_OBEN = Rgb(70, 84, 116), KARTE_UNTEN = Rgb(44, 54, 78);
constexpr uint16_t BAND = Rgb(58, 70, 98), KNOPF = Rgb(30, 96, 60);
constexpr uint16_t PLATTE_OBEN = Rgb(236, 226, 190), PLATTE_UNTEN = Rgb(200, 186, 140);


bool Gen_Automatik(const Gen_Kontext& k)
{
    Leinwand l(440, 370);
    l.verlauf(0, 0, 440, 370, GRUND_OBEN, GRUND_UNTEN);
    // the area cards, in panel coordinates of the page's boxes
    const int spalten[4] = {0, 112, 223, 334};
    for (int z = 0; z < 3; z++)
        for (int x : spalten) {
            const int y = 105 * z;
            Leinwand karte(106, 100);
            karte.verlauf(0, 0, 106, 100, KARTE_OBEN, KARTE_UNTEN);
            karte.kante(0, 0, 106, 100, 2, true);
            l.einsetzen(karte, x, y);
        }
    l.verlauf(0, 317, 440, 24, BAND, KARTE_UNTEN);
    l.kante(0, 317, 440, 24, 2, true);
    const int presets[8] = {1, 56, 112, 168, 224, 279, 334, 389};
    for (int x : presets) {
        l.rechteck(x, 344, 50, 22, KNOPF);
        l.kante(x, 344, 50, 22, 1, true);
    }
    return Gen_Schreibe_Grafik(k, "auto_b.all", l);
}

bool Gen_Nachfrage(const Gen_Kontext& k)
{
    Leinwand l(96, 20);
    l.verlauf(0, 0, 96, 20, PLATTE_OBEN, PLATTE_UNTEN);
    l.kante(0, 0, 96, 20, 1, true);
    return Gen_Schreibe_Grafik(k, "nachreq.all", l);
}

// One competition icon: a raised plate with its short name, centred in (x, y, w, h).
void Icon(Leinwand& l, int x, int y, int w, int h, uint16_t oben, uint16_t unten, const char* name, int pixel)
{
    l.abgerundet(x + 1, y + 1, w - 2, h - 2, 4, unten);
    l.verlauf(x + 2, y + 2, w - 4, h / 2, oben, unten);
    l.kante(x + 1, y + 1, w - 2, h - 2, 1, true);
    l.text_schatten(x + w / 2, y + h / 2 + pixel / 3, name, pixel, Rgb(250, 246, 230), Rgb(0, 0, 0), 1, 1,
                    Schrift::FETT, Ausrichtung::MITTE);
}

bool Gen_Ligen(const Gen_Kontext& k)
{
    Leinwand l(240, 60);
    const char* namen[5] = {"1.", "2.", "RL A", "RL B", "OL"};
    const uint16_t farben[5] = {Rgb(190, 40, 40), Rgb(40, 90, 170), Rgb(40, 130, 70), Rgb(40, 130, 70), Rgb(130, 100, 40)};
    for (int i = 0; i < 5; i++)
        Icon(l, 48 * i, 32, 48, 28, Farbe_Mischen(farben[i], Rgb(255, 255, 255), 70), farben[i], namen[i], 11);
    return Gen_Schreibe_Grafik(k, "optio_4.all", l);
}

bool Gen_Pokale(const Gen_Kontext& k)
{
    Leinwand l(376, 222);
    // the nine cups, under the page's hot spots (panel x minus the icons' 32);
    // the hot spots of the WM-Qualifikation and the Europameisterschaft
    // overlap, so those two cards stand a little inside theirs, apart
    struct Pokal {
        int x, w;
        const char* name;
        uint16_t farbe;
    };
    const Pokal pokale[9] = {
        {3, 36, "DFB", Rgb(30, 110, 60)},  {46, 30, "UEFA", Rgb(40, 80, 160)}, {83, 33, "CL", Rgb(20, 40, 110)},
        {122, 37, "EC", Rgb(150, 110, 30)}, {165, 34, "WM", Rgb(170, 40, 40)}, {207, 22, "WQ", Rgb(140, 60, 60)},
        {234, 44, "EM", Rgb(40, 60, 150)},  {283, 29, "EQ", Rgb(60, 80, 140)}, {320, 39, "SC", Rgb(120, 120, 130)},
    };
    for (const Pokal& p : pokale) {
        Icon(l, p.x, 168, p.w, 54, Farbe_Mischen(p.farbe, Rgb(255, 255, 255), 80), p.farbe, "", 9);
        // a cup: bowl, stem and foot
        const double cx = p.x + p.w / 2.0;
        l.ellipse(cx, 184, std::min(10.0, p.w / 2.0 - 3), 7, Rgb(236, 200, 80));
        l.rechteck(static_cast<int>(cx) - 1, 190, 3, 8, Rgb(210, 170, 60));
        l.rechteck(static_cast<int>(cx) - 5, 198, 11, 3, Rgb(210, 170, 60));
        l.text_schatten(static_cast<int>(cx), 214, p.name, 9, Rgb(250, 246, 230), Rgb(0, 0, 0), 1, 1, Schrift::FETT,
                        Ausrichtung::MITTE);
    }
    return Gen_Schreibe_Grafik(k, "einstopt.all", l);
}

bool Gen_Sonderwettbewerbe(const Gen_Kontext& k)
{
    Leinwand l(210, 118);
    // moved matches, friendlies, indoor series: left to right
    const char* gross[3] = {"Verlegt", "Freund", "Halle"};
    const uint16_t farben[3] = {Rgb(110, 90, 60), Rgb(60, 120, 110), Rgb(120, 60, 120)};
    for (int i = 0; i < 3; i++)
        Icon(l, 70 * i, 0, 70, 60, Farbe_Mischen(farben[i], Rgb(255, 255, 255), 70), farben[i], gross[i], 12);
    // the foreign tables: Spain and France, England, Italy
    const char* klein[3] = {"E/F", "ENG", "ITA"};
    const uint16_t laender[3] = {Rgb(190, 150, 30), Rgb(170, 40, 50), Rgb(30, 130, 70)};
    const int x[3] = {0, 48, 95}, w[3] = {48, 47, 47};
    for (int i = 0; i < 3; i++)
        Icon(l, x[i], 85, w[i], 33, Farbe_Mischen(laender[i], Rgb(255, 255, 255), 70), laender[i], klein[i], 11);
    return Gen_Schreibe_Grafik(k, "3doptbu3.all", l);
}

bool Gen_Optionen_Alles(const Gen_Kontext& k)
{
    return Gen_Automatik(k) && Gen_Nachfrage(k) && Gen_Ligen(k) && Gen_Pokale(k) && Gen_Sonderwettbewerbe(k);
}

}  // namespace

ELF_GENERATOR("optionen", 33, Gen_Optionen_Alles);
