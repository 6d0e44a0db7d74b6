// The pictures of the auction screen "Transferentscheidung" (its background
// is the Spieler menu's "hgspiele.all"):
// - "ent_balk.all" (375 x 70): the plate below the panel with the sunken
//   groove in which the gauge's red bar grows (the bar stands at (27, 30) of
//   the plate, 309 x 10), with a tick every tenth of the way.
// - "entsch.all" (160 x 160): the ball that runs to the leading bidder, 64
//   frames of 20 x 20, eight to a row; frame i is frame 0 turned clockwise by
//   i / 64 of a full turn. Pixel value 0 around the ball is transparent.

#include <cmath>
#include <utility>
#include <vector>

#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr int BALK_BR = 375, BALK_HO = 70;
constexpr int RILLE_X = 27, RILLE_Y = 30, RILLE_BR = 309, RILLE_HO = 10;
constexpr int SPRITE = 20, FRAMES = 64, JE_ZEILE = 8;

bool Gen_Balken(const Gen_Kontext& k)
{
    Leinwand l(BALK_BR, BALK_HO, Rgb(0, 0, 0));
    l.abgerundet(0, 0, BALK_BR, BALK_HO, 12, Rgb(24, 36, 70));
    l.abgerundet(2, 2, BALK_BR - 4, BALK_HO - 4, 10, Rgb(44, 64, 118));
    l.verlauf(6, 6, BALK_BR - 12, BALK_HO - 12, Rgb(70, 96, 156), Rgb(28, 42, 84));
    // the groove: dark, sunken, one pixel wider than the bar on every side
    l.rechteck(RILLE_X - 3, RILLE_Y - 3, RILLE_BR + 6, RILLE_HO + 6, Rgb(14, 20, 40));
    l.kante(RILLE_X - 3, RILLE_Y - 3, RILLE_BR + 6, RILLE_HO + 6, 2, false);
    l.rechteck(RILLE_X, RILLE_Y, RILLE_BR, RILLE_HO, Rgb(6, 8, 18));
    for (int i = 0; i <= 10; i++) {
        const int x = RILLE_X + i * (RILLE_BR - 1) / 10;
        l.rechteck(x, RILLE_Y + RILLE_HO + 5, 1, i % 5 == 0 ? 7 : 4, Rgb(226, 184, 72));
        l.rechteck(x, RILLE_Y - 11, 1, i % 5 == 0 ? 7 : 4, Rgb(226, 184, 72));
    }
    return Gen_Schreibe_Grafik(k, "ent_balk.all", l);
}

// One ball frame at (x0, y0) turned by `winkel` (radians, clockwise on the
// screen): a white ball with a black patch in the middle and five around it.
void Ball(Leinwand& l, int x0, int y0, double winkel)
{
    const double cx = x0 + SPRITE / 2.0, cy = y0 + SPRITE / 2.0;
    l.scheibe(cx, cy, 9.2, Rgb(40, 40, 48));
    l.scheibe(cx, cy, 8.4, Rgb(244, 244, 236));
    const auto Flecken = [&](double mx, double my, double r, double dreh) {
        std::vector<std::pair<double, double>> ecken;
        for (int e = 0; e < 5; e++) {
            const double a = dreh + e * 2 * M_PI / 5;
            ecken.push_back({mx + r * std::sin(a), my - r * std::cos(a)});
        }
        l.polygon(ecken, Rgb(24, 24, 30));
    };
    Flecken(cx, cy, 3.0, winkel);
    for (int e = 0; e < 5; e++) {
        const double a = winkel + M_PI / 5 + e * 2 * M_PI / 5;
        const double mx = cx + 7.6 * std::sin(a), my = cy - 7.6 * std::cos(a);
        // the outer patches lie on the ball's edge: only their inner half shows
        Flecken(mx, my, 2.4, a + M_PI);
    }
    // a highlight that stays where the light is while the ball turns
    l.ellipse(cx - 3, cy - 3.5, 2.2, 1.6, Rgb(255, 255, 255), 150);
    // the corners stay clear: only the ball itself is drawn
    for (int y = 0; y < SPRITE; y++)
        for (int x = 0; x < SPRITE; x++) {
            const double dx = x + 0.5 - SPRITE / 2.0, dy = y + 0.5 - SPRITE / 2.0;
            if (dx * dx + dy * dy > 9.6 * 9.6) l.set(x0 + x, y0 + y, 0);
        }
}

bool Gen_Ball(const Gen_Kontext& k)
{
    Leinwand l(SPRITE * JE_ZEILE, SPRITE * FRAMES / JE_ZEILE, 0);
    for (int i = 0; i < FRAMES; i++)
        Ball(l, (i % JE_ZEILE) * SPRITE, (i / JE_ZEILE) * SPRITE, i * 2 * M_PI / FRAMES);
    return Gen_Schreibe_Grafik(k, "entsch.all", l);
}

bool Gen_Auktion(const Gen_Kontext& k) { return Gen_Balken(k) && Gen_Ball(k); }

}  // namespace

ELF_GENERATOR("auktion", 34, Gen_Auktion);
