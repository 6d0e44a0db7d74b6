// The newspaper's pictures: the manager's paper "zeitung.all" (the page
// 421 x 364 with the masthead, whose colour at (40, 10) is the bar behind some
// short headlines; the button strip at (422, 0), 44 x 143; the line between
// two items at (422, 144), 194 x 2), the match-day page "zeitung2.all"
// (630 x 411), and the advertisements: seven small ones (199 x 81) and two
// large ones (199 x 165).

#include <cstdio>
#include <string>
#include <vector>

#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t PAPIER = Rgb(238, 233, 218);
constexpr uint16_t PAPIER_DUNKEL = Rgb(214, 207, 188);
constexpr uint16_t DRUCK = Rgb(24, 24, 28);
constexpr uint16_t KOPF = Rgb(128, 24, 28);  // the masthead, and the bar colour
constexpr uint16_t GRAU = Rgb(120, 116, 106);


// A sheet of paper with a faint grain and a darker rim.
void Papier(Leinwand& l, int x, int y, int w, int h, uint32_t saat)
{
    l.rechteck(x, y, w, h, PAPIER);
    Kunst_Zufall z(saat);
    for (int i = 0; i < w * h / 18; i++) {
        const int px = x + z.Bereich(0, w - 1), py = y + z.Bereich(0, h - 1);
        l.mischen(px, py, PAPIER_DUNKEL, z.Bereich(60, 160));
    }
    l.rechteck(x, y, w, 1, PAPIER_DUNKEL);
    l.rechteck(x, y + h - 1, w, 1, PAPIER_DUNKEL);
    l.rechteck(x, y, 1, h, PAPIER_DUNKEL);
    l.rechteck(x + w - 1, y, 1, h, PAPIER_DUNKEL);
}

// The masthead: a red band with the paper's name (hoch high, ending at
// 4 + hoch), a rule, the issue line and a double rule; its bottom is at 4 +
// hoch + 34.
void Kopf(Leinwand& l, int x, int w, int hoch, const char* name, const char* zeile)
{
    const int u = 4 + hoch;
    l.rechteck(x + 6, 4, w - 12, hoch, KOPF);
    l.text_schatten(x + w / 2, u - hoch / 5, name, hoch * 3 / 4, PAPIER, Rgb(60, 8, 10), 2, 2, Schrift::SERIF_FETT,
                    Ausrichtung::MITTE);
    l.rechteck(x + 6, u + 6, w - 12, 2, DRUCK);
    l.text(x + w / 2, u + 21, zeile, 11, DRUCK, Schrift::NORMAL, Ausrichtung::MITTE);
    l.rechteck(x + 6, u + 26, w - 12, 1, DRUCK);
    l.rechteck(x + 6, u + 29, w - 12, 1, DRUCK);
}

void Knopf(Leinwand& l, int x, int y, int w, bool gedrueckt, const char* text, int groesse)
{
    const int d = gedrueckt ? 1 : 0;
    l.rechteck(x, y, w, 17, gedrueckt ? Rgb(190, 182, 160) : Rgb(226, 220, 202));
    l.kante(x, y, w, 17, 1, !gedrueckt);
    l.text(x + w / 2 + d, y + 13 + d, text, groesse, gedrueckt ? KOPF : DRUCK, Schrift::FETT, Ausrichtung::MITTE);
}

void Pfeil(Leinwand& l, int x, int y, bool gedrueckt, bool rechts)
{
    const int d = gedrueckt ? 1 : 0;
    l.rechteck(x, y, 21, 17, gedrueckt ? Rgb(190, 182, 160) : Rgb(226, 220, 202));
    l.kante(x, y, 21, 17, 1, !gedrueckt);
    const double mx = x + 10.5 + d, my = y + 8.5 + d;
    const uint16_t c = gedrueckt ? KOPF : DRUCK;
    if (rechts)
        l.polygon({{mx - 4, my - 5}, {mx + 5, my}, {mx - 4, my + 5}}, c);
    else
        l.polygon({{mx + 4, my - 5}, {mx - 5, my}, {mx + 4, my + 5}}, c);
}

bool Gen_Zeitung_Seite(const Gen_Kontext& k)
{
    Leinwand l(640, 364, 0);
    Papier(l, 0, 0, 421, 364, 17);
    Kopf(l, 0, 421, 46, "Elfmark Kurier", "Die Zeitung f\u00fcr den Fu\u00dfballmanager  \u00b7  Preis 3 DM");
    // the column rule and the foot rule above the buttons
    l.rechteck(211, 86, 1, 252, GRAU);
    l.rechteck(6, 340, 409, 1, DRUCK);
    // the button strip: normal and pressed pictures of the four buttons
    const int sx = 422;
    Pfeil(l, sx, 0, false, false);
    Pfeil(l, sx, 18, false, true);
    Pfeil(l, sx, 36, true, false);
    Pfeil(l, sx, 54, true, true);
    Knopf(l, sx, 72, 38, false, "Behalten", 7);
    Knopf(l, sx, 90, 38, true, "Behalten", 7);
    Knopf(l, sx, 108, 44, false, "L\u00f6schen", 9);
    Knopf(l, sx, 126, 44, true, "L\u00f6schen", 9);
    // the line between two items
    l.rechteck(sx, 144, 194, 1, GRAU);
    l.rechteck(sx, 145, 194, 1, PAPIER_DUNKEL);
    return Gen_Schreibe_Grafik(k, "zeitung.all", l);
}

bool Gen_Zeitung_Spieltag(const Gen_Kontext& k)
{
    Leinwand l(630, 411, 0);
    Papier(l, 0, 0, 630, 411, 29);
    Kopf(l, 0, 630, 24, "Elfmark Sportblatt", "Sonderausgabe zum Spieltag  \u00b7  Alle Spiele, alle Tore");
    // the photo's frame at (410, 60), 200 x 180, and the report's rule
    l.rechteck(406, 56, 208, 188, GRAU);
    l.rechteck(408, 58, 204, 184, PAPIER_DUNKEL);
    // the caption keeps to the right of the report column, which the game
    // writes from x 20 to 470 of the page below the rules: centred under the
    // photo it stood on the end of the report's first lines
    l.text(612, 256, "Foto: Elfmark Sportblatt", 9, GRAU, Schrift::NORMAL, Ausrichtung::RECHTS);
    l.rechteck(14, 240, 380, 1, DRUCK);
    l.rechteck(14, 243, 380, 1, DRUCK);
    return Gen_Schreibe_Grafik(k, "zeitung2.all", l);
}

// The advertisements: a coloured panel, a name, a slogan, a simple emblem.
struct Anzeige {
    const char* datei;
    const char* name;
    const char* spruch;
    uint16_t grund, schrift;
    int form;  // 0 disc, 1 star, 2 stripes, 3 ring
};
const Anzeige KLEIN[7] = {
    {"brauereig.all", "Kronen-Pils", "Das Bier der Sieger", Rgb(40, 90, 50), Rgb(250, 230, 150), 0},
    {"autohausg.all", "Autohaus Brandt", "Neu- und Gebrauchtwagen", Rgb(30, 50, 110), Rgb(240, 240, 240), 2},
    {"sportg.all", "Sport-Krause", "Schuhe, B\u00e4lle, Trikots", Rgb(200, 120, 20), Rgb(30, 20, 10), 1},
    {"reiseng.all", "Sonnenreisen", "Zum Trainingslager in den S\u00fcden", Rgb(30, 130, 170), Rgb(255, 250, 200), 0},
    {"versichg.all", "Fels-Versicherung", "Sicher ist sicher", Rgb(90, 90, 100), Rgb(240, 240, 240), 3},
    {"zeitschg.all", "Kicker-Woche", "Jeden Montag neu am Kiosk", Rgb(170, 30, 40), Rgb(255, 255, 255), 2},
    {"getraenkg.all", "Quellfrisch", "Durst ist schlimmer als Abstieg", Rgb(60, 140, 200), Rgb(255, 255, 255), 3},
};
const Anzeige GROSS[2] = {
    {"bankg.all", "Stadtbank", "Wir finanzieren Ihren Stadionausbau", Rgb(20, 60, 80), Rgb(240, 220, 140), 3},
    {"elektrog.all", "Elektro-Maier", "Fernseher f\u00fcr die Sportschau", Rgb(60, 40, 100), Rgb(250, 250, 250), 1},
};

void Emblem(Leinwand& l, int form, double cx, double cy, double r, uint16_t c)
{
    switch (form) {
    case 0: l.scheibe(cx, cy, r, c); break;
    case 1: l.stern(cx, cy, r, c); break;
    case 2:
        for (int i = 0; i < 3; i++) l.rechteck(int(cx - r), int(cy - r + i * r * 0.75), int(2 * r), int(r / 3), c);
        break;
    default: l.ring(cx, cy, r * 0.6, r, c); break;
    }
}

bool Gen_Anzeige(const Gen_Kontext& k, const Anzeige& a, int ho)
{
    Leinwand l(199, ho, 0);
    l.rechteck(0, 0, 199, ho, PAPIER);
    l.rechteck(3, 3, 193, ho - 6, a.grund);
    l.rechteck(6, 6, 187, ho - 12, a.grund);
    l.kante(3, 3, 193, ho - 6, 2, true);
    const bool gross = ho > 100;
    Emblem(l, a.form, gross ? 99 : 30, gross ? 48 : ho / 2.0, gross ? 26 : 17, a.schrift);
    if (gross) {
        l.text(99, 100, a.name, 22, a.schrift, Schrift::SERIF_FETT, Ausrichtung::MITTE);
        l.text(99, 124, a.spruch, 10, a.schrift, Schrift::NORMAL, Ausrichtung::MITTE);
        l.text(99, 148, "Anzeige", 9, a.schrift, Schrift::NORMAL, Ausrichtung::MITTE);
    } else {
        l.text(118, 38, a.name, 15, a.schrift, Schrift::FETT, Ausrichtung::MITTE);
        l.text(118, 58, a.spruch, 9, a.schrift, Schrift::NORMAL, Ausrichtung::MITTE);
    }
    return Gen_Schreibe_Grafik(k, a.datei, l);
}

bool Gen_Zeitung(const Gen_Kontext& k)
{
    bool ok = Gen_Zeitung_Seite(k) && Gen_Zeitung_Spieltag(k);
    for (const Anzeige& a : KLEIN) ok = ok && Gen_Anzeige(k, a, 81);
    for (const Anzeige& a : GROSS) ok = ok && Gen_Anzeige(k, a, 165);
    return ok;
}

}  // namespace

ELF_GENERATOR("zeitung", 34, Gen_Zeitung);
ELF_EIGENER_BOGEN("zeitung.all", 640, 364);

ELF_BOGEN_STUECKE({"zeitung.all", 0, 0, 421, 364, "newspaper page", nullptr, 0, BOGEN_OFFEN},
                  {"zeitung.all", 422, 0, 44, 143, "newspaper button strip", nullptr, 0, BOGEN_OFFEN},
                  {"zeitung.all", 422, 144, 194, 2, "newspaper item separator", nullptr, 0, BOGEN_OFFEN});
