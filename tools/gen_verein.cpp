// The pictures of the Verein menu's forecast and staff pages:
// - "picfina3.all": the 440 x 34 head of the forecast's inputs: a ledger band
//   with a rising curve, a ticket and a pocket calculator;
// - "picumfld.all": the three 131 x 89 staff categories side by side: the
//   co-trainer's board, the doctor's case and the masseur's bench;
// - "picumcot.all", "picumart.all", "picummas.all": ten 104 x 80 portraits
//   each of the candidates: trainers in track suits, doctors in white coats,
//   masseurs in polo shirts with a towel.

#include <cstdint>
#include <vector>

#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr int PORTRAIT_BR = 104, PORTRAIT_HO = 80, PORTRAITS = 10;
constexpr int KATEGORIE_BR = 131, KATEGORIE_HO = 89;

constexpr uint16_t WEISS = Rgb(250, 250, 250);
constexpr uint16_t PAPIER = Rgb(246, 240, 222);
constexpr uint16_t ROT = Rgb(196, 40, 40);

void Prognose_Kopf(Leinwand& l)
{
    l.verlauf(0, 0, l.br, l.ho, Rgb(54, 84, 60), Rgb(24, 48, 32));
    // ruled ledger paper on the left
    l.rechteck(6, 4, 150, 26, PAPIER);
    for (int y = 10; y < 30; y += 6) l.rechteck(8, y, 146, 1, Rgb(180, 196, 220));
    l.rechteck(40, 4, 1, 26, Rgb(220, 150, 150));
    const double kurve[] = {24, 20, 22, 16, 17, 12, 9, 8};
    for (int i = 0; i + 1 < 8; i++) l.linie(48 + 14 * i, kurve[i], 62 + 14 * i, kurve[i + 1], 1.6, ROT);
    // a ticket
    l.abgerundet(176, 7, 62, 21, 3, Rgb(238, 196, 70));
    l.rechteck(196, 9, 1, 17, Rgb(150, 104, 22));
    l.scheibe(186, 17.5, 4, Rgb(150, 104, 22));
    for (int i = 0; i < 3; i++) l.rechteck(202, 11 + 5 * i, 30, 2, Rgb(120, 80, 20));
    // a pocket calculator
    l.abgerundet(256, 3, 30, 28, 3, Rgb(50, 50, 58));
    l.rechteck(259, 6, 24, 7, Rgb(170, 196, 150));
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 4; c++) l.rechteck(259 + 6 * c, 16 + 5 * r, 4, 3, Rgb(200, 200, 210));
    // a stand of spectators: the heads of the crowd
    Kunst_Zufall z(31);
    for (int x = 304; x < 434; x += 6)
        for (int y = 8; y < 30; y += 7) l.scheibe(x + z.Bereich(0, 2), y + z.Bereich(0, 2), 2.4,
                                                  Farbe_Mischen(Rgb(200, 170, 140), Rgb(60, 60, 160), z.Bereich(0, 200)));
    l.kante(0, 0, l.br, l.ho, 1, true);
}

// One portrait: the candidate's face over his clothes of the kind (0
// trainer, 1 doctor, 2 masseur).
void Portrait(Leinwand& l, int x0, int art, int n)
{
    Kunst_Zufall z(uint32_t(1000 * art + n + 7));
    static const uint16_t HAUT[4] = {Rgb(240, 200, 170), Rgb(226, 180, 140), Rgb(190, 140, 100), Rgb(130, 90, 60)};
    static const uint16_t HAAR[5] = {Rgb(40, 30, 20), Rgb(110, 70, 30), Rgb(200, 170, 100), Rgb(150, 150, 150),
                                     Rgb(70, 50, 40)};
    static const uint16_t ANZUG[4] = {Rgb(30, 60, 150), Rgb(160, 30, 40), Rgb(30, 110, 60), Rgb(40, 40, 48)};
    const uint16_t haut = HAUT[z.Bereich(0, 3)], haar = HAAR[z.Bereich(0, 4)];
    const uint16_t grund = art == 0 ? Rgb(150, 190, 150) : art == 1 ? Rgb(190, 210, 232) : Rgb(226, 206, 170);
    l.verlauf(x0, 0, PORTRAIT_BR, PORTRAIT_HO, Farbe_Mischen(grund, WEISS, 90), grund);
    const double cx = x0 + PORTRAIT_BR / 2.0;
    // shoulders and clothes
    const uint16_t kleid = art == 0 ? ANZUG[n % 4] : art == 1 ? WEISS : Rgb(60 + 20 * (n % 5), 130, 170);
    l.ellipse(cx, 86, 40, 26, kleid);
    l.rechteck(int(cx) - 7, 56, 14, 10, haut);
    if (art == 0) {
        l.linie(cx - 30, 70, cx - 30, 80, 3, WEISS);
        l.linie(cx + 30, 70, cx + 30, 80, 3, WEISS);
    } else if (art == 1) {
        l.linie(cx - 6, 62, cx - 14, 80, 2, Rgb(60, 60, 60));
        l.linie(cx + 6, 62, cx + 14, 78, 2, Rgb(60, 60, 60));
        l.scheibe(cx + 14, 78, 3, Rgb(160, 160, 170));
        l.rechteck(int(cx) - 26, 68, 10, 4, ROT);
        l.rechteck(int(cx) - 23, 65, 4, 10, ROT);
    } else {
        l.linie(cx - 24, 62, cx + 26, 74, 6, WEISS);
    }
    // the head
    const double breit = 16 + z.Bereich(0, 3), hoch = 20 + z.Bereich(0, 3);
    l.ellipse(cx, 38, breit, hoch, haut);
    const int frisur = z.Bereich(0, 3);
    if (frisur != 3) l.ellipse(cx, 38 - hoch + 6 + frisur, breit + 1, 8 + 2 * frisur, haar);
    l.ellipse(cx, 38, breit - 2, hoch - 8, haut);
    // eyes, brows, nose and mouth
    for (int s : {-1, 1}) {
        l.scheibe(cx + s * 6.5, 36, 2, WEISS);
        l.scheibe(cx + s * 6.5, 36, 1.2, Rgb(40, 40, 60));
        l.linie(cx + s * 3.5, 32, cx + s * 10, 31.5, 1.2, haar);
    }
    l.linie(cx, 38, cx - 1.5, 45, 1.2, Farbe_Mischen(haut, Rgb(0, 0, 0), 70));
    l.linie(cx - 5, 50, cx + 5, 50, 1.4, Rgb(150, 70, 60));
    if (z.Bereich(0, 3) == 0) l.ellipse(cx, 52, 9, 5, haar, 200);  // a beard
    if (art == 1 && z.Bereich(0, 1) == 0) {
        for (int s : {-1, 1}) l.ring(cx + s * 6.5, 36, 3.5, 4.3, Rgb(30, 30, 30));
        l.linie(cx - 2.5, 36, cx + 2.5, 36, 0.8, Rgb(30, 30, 30));
    }
    l.kante(x0, 0, PORTRAIT_BR, PORTRAIT_HO, 1, true);
}

void Kategorie(Leinwand& l, int k)
{
    const int x0 = KATEGORIE_BR * k;
    static const uint16_t FARBEN[3] = {Rgb(60, 130, 70), Rgb(70, 110, 170), Rgb(170, 120, 70)};
    l.verlauf(x0, 0, KATEGORIE_BR, KATEGORIE_HO, Farbe_Mischen(FARBEN[k], WEISS, 110), FARBEN[k]);
    const double cx = x0 + KATEGORIE_BR / 2.0;
    if (k == 0) {
        // a tactics board with crosses and arrows, and a whistle
        l.rechteck(int(cx) - 40, 12, 80, 54, Rgb(30, 90, 50));
        l.kante(int(cx) - 40, 12, 80, 54, 2, true);
        l.rechteck(int(cx) - 1, 14, 1, 50, WEISS);
        l.ring(cx, 39, 9, 10, WEISS);
        for (int i = 0; i < 3; i++) {
            const double x = cx - 28 + 10 * i, y = 22 + 14 * i;
            l.linie(x - 3, y - 3, x + 3, y + 3, 1.4, WEISS);
            l.linie(x - 3, y + 3, x + 3, y - 3, 1.4, WEISS);
        }
        l.linie(cx + 12, 52, cx + 30, 26, 1.4, Rgb(240, 220, 60));
        l.ellipse(cx + 24, 76, 9, 5, Rgb(200, 200, 210));
        l.rechteck(int(cx) + 30, 74, 8, 4, Rgb(200, 200, 210));
    } else if (k == 1) {
        // a doctor's case with the red cross
        l.abgerundet(int(cx) - 40, 26, 80, 52, 6, Rgb(236, 236, 240));
        l.abgerundet(int(cx) - 14, 16, 28, 14, 4, Rgb(90, 90, 100));
        l.abgerundet(int(cx) - 10, 19, 20, 9, 3, Farbe_Mischen(FARBEN[1], WEISS, 110));
        l.rechteck(int(cx) - 5, 36, 10, 32, ROT);
        l.rechteck(int(cx) - 16, 47, 32, 10, ROT);
    } else {
        // a massage bench with a folded towel and a bottle of oil
        l.rechteck(int(cx) - 50, 46, 100, 10, Rgb(120, 70, 40));
        l.rechteck(int(cx) - 46, 56, 5, 26, Rgb(90, 50, 30));
        l.rechteck(int(cx) + 41, 56, 5, 26, Rgb(90, 50, 30));
        l.abgerundet(int(cx) - 48, 38, 96, 10, 4, Rgb(220, 60, 60));
        l.abgerundet(int(cx) - 20, 30, 40, 9, 3, WEISS);
        l.abgerundet(int(cx) + 28, 14, 12, 24, 3, Rgb(230, 200, 80));
        l.rechteck(int(cx) + 31, 8, 6, 7, Rgb(60, 60, 60));
    }
    l.kante(x0, 0, KATEGORIE_BR, KATEGORIE_HO, 2, true);
}

bool Gen_Verein_Bilder(const Gen_Kontext& k)
{
    Leinwand kopf(440, 34);
    Prognose_Kopf(kopf);
    if (!Gen_Schreibe_Grafik(k, "picfina3.all", kopf)) return false;
    Leinwand kategorien(3 * KATEGORIE_BR, KATEGORIE_HO);
    for (int i = 0; i < 3; i++) Kategorie(kategorien, i);
    if (!Gen_Schreibe_Grafik(k, "picumfld.all", kategorien)) return false;
    const char* const DATEIEN[3] = {"picumcot.all", "picumart.all", "picummas.all"};
    for (int art = 0; art < 3; art++) {
        Leinwand l(PORTRAIT_BR * PORTRAITS, PORTRAIT_HO);
        for (int n = 0; n < PORTRAITS; n++) Portrait(l, PORTRAIT_BR * n, art, n);
        if (!Gen_Schreibe_Grafik(k, DATEIEN[art], l)) return false;
    }
    return true;
}

}  // namespace

ELF_GENERATOR("Verein pictures", 31, Gen_Verein_Bilder);
ELF_EIGENER_BOGEN("picfina3.all", 440, 34);
ELF_EIGENER_BOGEN("picumfld.all", 393, 89);
ELF_EIGENER_BOGEN("picumcot.all", 1040, 80);
ELF_EIGENER_BOGEN("picumart.all", 1040, 80);
ELF_EIGENER_BOGEN("picummas.all", 1040, 80);
ELF_BOGEN_STUECKE({"picfina3.all", 0, 0, 440, 34, "forecast: the head of the inputs", nullptr, 0, BOGEN_OFFEN},
                  {"picumfld.all", 0, 0, 393, 89, "staff: the three categories", nullptr, 0, BOGEN_OFFEN},
                  {"picumcot.all", 0, 0, 1040, 80, "staff: the trainers", nullptr, 0, BOGEN_OFFEN},
                  {"picumart.all", 0, 0, 1040, 80, "staff: the doctors", nullptr, 0, BOGEN_OFFEN},
                  {"picummas.all", 0, 0, 1040, 80, "staff: the masseurs", nullptr, 0, BOGEN_OFFEN});
