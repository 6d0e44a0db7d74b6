// The options menu's own pictures: the delegation page "auto_b.all" (440 x
// 370: twelve area cards, the line-up band and the eight preset buttons at
// the places the page uses) and the ask switch plate "nachreq.all" (96 x 20).

#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t GRUND_OBEN = Rgb(34, 40, 56), GRUND_UNTEN = Rgb(18, 22, 32);
constexpr uint16_t KARTE_OBEN = Rgb(70, 84, 116), KARTE_UNTEN = Rgb(44, 54, 78);
constexpr uint16_t BAND = Rgb(58, 70, 98), KNOPF = Rgb(30, 96, 60);
constexpr uint16_t PLATTE_OBEN = Rgb(236, 226, 190), PLATTE_UNTEN = Rgb(200, 186, 140);

bool Schreibe(const Gen_Kontext& k, const char* datei, const Leinwand& l)
{
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, std::string("grafik/") + datei, bytes);
}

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
    return Schreibe(k, "auto_b.all", l);
}

bool Gen_Nachfrage(const Gen_Kontext& k)
{
    Leinwand l(96, 20);
    l.verlauf(0, 0, 96, 20, PLATTE_OBEN, PLATTE_UNTEN);
    l.kante(0, 0, 96, 20, 1, true);
    return Schreibe(k, "nachreq.all", l);
}

bool Gen_Optionen_Alles(const Gen_Kontext& k) { return Gen_Automatik(k) && Gen_Nachfrage(k); }

}  // namespace

ELF_GENERATOR("optionen", 33, Gen_Optionen_Alles);
