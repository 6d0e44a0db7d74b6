/*
 * Gives the colour of a simplified flag at one point, with u running from left to right and v from
 * top to bottom, both as fractions of the flag's size. Nothing is stored between calls, so a
 * caller can sample at any resolution and in any order. Each flag is a chain of tests from the
 * front layer to the back: the first shape that contains the point decides, and the stripes or
 * ground come last. Swapping two tests therefore changes what covers what.
 */
#include "tools/fahnen.h"

#include <cmath>

#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHWARZ = Rgb(16, 16, 16), WEISS = Rgb(250, 250, 250), ROT = Rgb(214, 24, 32),
                   GOLD = Rgb(255, 204, 0), BLAU = Rgb(0, 56, 168), HELLBLAU = Rgb(108, 172, 228),
                   GRUEN = Rgb(0, 140, 69), DUNKELGRUEN = Rgb(0, 98, 51), ORANGE = Rgb(255, 136, 62),
                   GELB = Rgb(252, 220, 0), BRAUN = Rgb(140, 90, 40), KUPFER = Rgb(212, 120, 40);

// Stripes across (quer) or along the flag, with relative widths.
uint16_t Streifen(double t, std::initializer_list<uint16_t> farben, std::initializer_list<double> anteile = {})
{
    // The caller picks the direction: passing v gives horizontal bands, passing u upright ones.
    // The shares need not add up to 1, as they are divided by their sum: {1, 2, 1} puts the
    // borders at 0.25 and 0.75, so t 0.5 takes the second colour.
    double summe = 0;
    for (double a : anteile) summe += a;
    size_t i = 0;
    if (anteile.size() == farben.size()) {
        double pos = 0;
        for (double a : anteile) {
            pos += a / summe;
            if (t < pos) break;
            i++;
        }
    } else {
        // Without one share per colour the stripes are equally wide: with three colours, t 0.4
        // gives 1.2 and so index 1. The cast needs t to be 0 or more.
        i = static_cast<size_t>(t * static_cast<double>(farben.size()));
    }
    // At t 1.0 the index is one past the end, in both ways of counting; the last colour takes that
    // edge.
    if (i >= farben.size()) i = farben.size() - 1;
    return *(farben.begin() + i);
}

bool Scheibe(double u, double v, double cx, double cy, double r)
{
    // Horizontal distances are stretched by 1.5, so the disc is round on a flag of 3:2 and r is a
    // fraction of the height. A radius of 0.3 reaches 0.2 to each side in u.
    double dx = (u - cx) * 1.5, dy = v - cy;
    return dx * dx + dy * dy <= r * r;
}

bool Stern(double u, double v, double cx, double cy, double r)
{
    double dx = (u - cx) * 1.5, dy = v - cy;
    // The quarter turn makes angle 0 point upwards, because v grows downwards; one tip of the star
    // therefore stands on top.
    double w = std::atan2(dy, dx) + M_PI / 2, d = std::sqrt(dx * dx + dy * dy);
    // Folds the angle into one of five equal sectors, giving -36 to 36 degrees from the nearest
    // tip. The added 10 pi are 25 whole sectors: they shift nothing, but keep the value positive,
    // as fmod would otherwise return a negative remainder.
    double seg = std::fmod(w + M_PI / 5 + 10 * M_PI, 2 * M_PI / 5) - M_PI / 5;
    // The outline falls evenly with the angle from r at a tip to 0.42 r in the notch between two
    // tips.
    double grenze = r * (0.42 + 0.58 * (1 - std::fabs(seg) / (M_PI / 5)));
    return d <= grenze;
}

// A Nordic cross: the upright at u 0.3..0.42, the bar at v 0.4..0.6.
bool Nordkreuz(double u, double v, double breite)
{
    // breite is half the bar's thickness in v; dividing by 1.5 makes the upright equally thick on
    // a 3:2 flag. With 0.09 the upright covers u 0.30 to 0.42 and the bar v 0.41 to 0.59.
    return std::fabs(u - 0.36) < breite / 1.5 || std::fabs(v - 0.5) < breite;
}

// A simplified Union flag in the rectangle (0..cu, 0..cv).
uint16_t Union(double u, double v, double cu, double cv)
{
    // Scales the point to 0..1 within the rectangle. Each white test is a wider copy of the red
    // one before it, so only a white border is left of it, and the upright cross lies over the
    // diagonals.
    double x = u / cu, y = v / cv;
    if (std::fabs(x - 0.5) < 0.1 || std::fabs(y - 0.5) < 0.15) return ROT;
    if (std::fabs(x - 0.5) < 0.17 || std::fabs(y - 0.5) < 0.25) return WEISS;
    if (std::fabs(x - y) < 0.07 || std::fabs(x - (1 - y)) < 0.07) return ROT;
    if (std::fabs(x - y) < 0.14 || std::fabs(x - (1 - y)) < 0.14) return WEISS;
    return BLAU;
}

}  // namespace

uint16_t Fahne_Farbe(int land, double u, double v)
{
    switch (land) {
    case 0: return Streifen(v, {SCHWARZ, ROT, GOLD});
    case 1: return std::fabs(u - 0.5) < 0.09 || std::fabs(v - 0.5) < 0.12 ? ROT : WEISS;
    case 2: return Streifen(u, {GRUEN, WEISS, ROT});
    case 3: return Streifen(u, {BLAU, WEISS, ROT});
    case 4: return Streifen(v, {ROT, GELB, ROT}, {1, 2, 1});
    case 5: return Streifen(v, {ROT, WEISS, BLAU});
    case 6: return Streifen(u, {SCHWARZ, GELB, ROT});
    case 7: return Nordkreuz(u, v, 0.08) ? WEISS : ROT;
    case 8: return Nordkreuz(u, v, 0.09) ? GELB : BLAU;
    case 9: return Streifen(v, {WEISS, BLAU, ROT});
    case 10: return Streifen(v, {WEISS, ROT});
    case 11:
        // Both arms stop short of the edges. Their limits differ by about 1.5 between u and v,
        // which makes the cross equal-armed on a 3:2 flag.
        return (std::fabs(u - 0.5) < 0.07 && std::fabs(v - 0.5) < 0.3) || (std::fabs(v - 0.5) < 0.1 && std::fabs(u - 0.5) < 0.2)
                   ? WEISS
                   : ROT;
    case 12: return Streifen(v, {ROT, WEISS, ROT});
    case 13: return std::fabs(u - v) < 0.1 || std::fabs(u - (1 - v)) < 0.1 ? WEISS : BLAU;
    case 14:
        if (Scheibe(u, v, 0.5, 0.5, 0.12)) return ROT;
        return std::fabs(u - 0.5) < 0.07 || std::fabs(v - 0.5) < 0.1 ? ROT : WEISS;
    case 15: return Streifen(u, {GRUEN, WEISS, ORANGE});
    case 16:
        if (Scheibe(u, v, 0.5, 0.55, 0.22)) return ROT;
        return Streifen(v, {WEISS, GRUEN});
    case 17:
        // The corner ends at v 0.56, just past the fifth of nine stripes (5/9 = 0.556). Even
        // stripes are blue, so blue is both first and last.
        if (u < 0.38 && v < 0.56) return std::fabs(u - 0.19) < 0.05 || std::fabs(v - 0.28) < 0.07 ? WEISS : BLAU;
        return static_cast<int>(v * 9) % 2 ? WEISS : BLAU;
    case 18: return Scheibe(u, v, 0.5, 0.45, 0.2) ? KUPFER : WEISS;
    case 19: return u < 0.5 ? WEISS : ROT;
    case 20:
        // The narrow cross is tested first; the wider one behind it shows only as a white edge.
        if (Nordkreuz(u, v, 0.06)) return BLAU;
        return Nordkreuz(u, v, 0.11) ? WEISS : ROT;
    case 21:
        if (Scheibe(u, v, 0.4, 0.5, 0.2)) return GELB;
        return u < 0.4 ? DUNKELGRUEN : ROT;
    case 22: return Nordkreuz(u, v, 0.09) ? BLAU : WEISS;
    case 23:
        if (Stern(u, v, 0.55, 0.5, 0.12)) return WEISS;
        // A crescent: the disc without a smaller one moved to the right. The smaller disc reaches
        // u 0.563, past the larger one's 0.547, so the shape is open on that side.
        if (Scheibe(u, v, 0.38, 0.5, 0.25) && !Scheibe(u, v, 0.43, 0.5, 0.2)) return WEISS;
        return ROT;
    case 24: return Streifen(v, {ROT, WEISS, HELLBLAU});
    case 25:
        // A triangle on the left edge with its tip at u 0.5 in mid-height: at v 0.25 it reaches u
        // 0.25, at the top and bottom 0.
        if (u < 0.5 * (1 - std::fabs(v - 0.5) * 2)) return BLAU;
        return Streifen(v, {WEISS, ROT});
    case 26:
        if (u > 0.22 && u < 0.42 && v > 0.25 && v < 0.75) return ROT;
        return Streifen(v, {WEISS, BLAU, ROT});
    case 27: return Streifen(v, {ROT, WEISS, GRUEN});
    case 28: return Streifen(u, {BLAU, GELB, ROT});
    case 29:
        if (u > 0.4 && u < 0.6 && v > 0.3 && v < 0.65)
            return (static_cast<int>((u - 0.4) * 25) + static_cast<int>((v - 0.3) * 17)) % 2 ? WEISS : ROT;
        return Streifen(v, {ROT, WEISS, BLAU});
    case 30: return Streifen(v, {WEISS, GRUEN, ROT});
    case 31: return Streifen(v, {GELB, GRUEN, ROT});
    case 32:
        if (Scheibe(u, v, 0.5, 0.5, 0.22)) return BLAU;
        // The sum of the two distances gives a rhombus, from u 0.22 to 0.78 and v 0.08 to 0.92.
        if (std::fabs(u - 0.5) * 1.5 + std::fabs(v - 0.5) < 0.42) return GELB;
        return GRUEN;
    case 33:
        if (Scheibe(u, v, 0.5, 0.5, 0.09)) return GELB;
        return Streifen(v, {HELLBLAU, WEISS, HELLBLAU});
    case 34:
        if (u < 0.35 && v < 0.55) return Scheibe(u, v, 0.17, 0.27, 0.15) ? GELB : WEISS;
        return static_cast<int>(v * 9) % 2 ? BLAU : WEISS;
    case 35: return Streifen(u, {ROT, WEISS, ROT});
    case 36:
        // Every third cell of a fine grid is white, a pattern in place of single stars. The corner
        // ends at about seven of the thirteen stripes below (7/13 = 0.538).
        if (u < 0.4 && v < 0.54) return (static_cast<int>(u * 30) + static_cast<int>(v * 22)) % 3 == 0 ? WEISS : BLAU;
        return static_cast<int>(v * 13) % 2 ? WEISS : ROT;
    case 37:
        if (u < 0.5 && v < 0.5) return Union(u, v, 0.5, 0.5);
        if (Stern(u, v, 0.25, 0.75, 0.1) || Stern(u, v, 0.75, 0.3, 0.07) || Stern(u, v, 0.85, 0.6, 0.07) ||
            Stern(u, v, 0.7, 0.8, 0.07))
            return WEISS;
        return BLAU;
    case 38:
        if (u < 0.33 && v < 0.5) return Stern(u, v, 0.165, 0.25, 0.15) ? WEISS : BLAU;
        return Streifen(v, {WEISS, ROT});
    case 39:
        if (Scheibe(u, v, 0.5, 0.5, 0.14)) return BRAUN;
        return Streifen(u, {GRUEN, WEISS, ROT});
    case 40:
        // The dividing line slopes through the disc's centre: at u 0.6 it lies at v 0.55, with red
        // above it.
        if (Scheibe(u, v, 0.5, 0.5, 0.22)) return v < 0.5 + (u - 0.5) * 0.5 ? ROT : BLAU;
        if ((std::fabs(u - 0.18) < 0.06 || std::fabs(u - 0.82) < 0.06) && std::fabs(v - 0.5) > 0.12 && std::fabs(v - 0.5) < 0.35)
            return SCHWARZ;
        return WEISS;
    case 41:
        if (Stern(u, v, 0.5, 0.5, 0.13)) return GELB;
        return Streifen(u, {GRUEN, ROT, GELB});
    // Only the band between two stars of the same centre is green; the inner star shows the ground
    // again.
    case 42: return Stern(u, v, 0.5, 0.5, 0.22) && !Stern(u, v, 0.5, 0.5, 0.14) ? GRUEN : ROT;
    case 43:
        if (Stern(u, v, 0.17, 0.27, 0.16) || Stern(u, v, 0.33, 0.1, 0.05) || Stern(u, v, 0.4, 0.22, 0.05) ||
            Stern(u, v, 0.4, 0.38, 0.05) || Stern(u, v, 0.33, 0.5, 0.05))
            return GELB;
        return ROT;
    case 44: return Streifen(v, {GELB, BLAU, ROT}, {2, 1, 1});
    case 45: return Streifen(u, {GRUEN, WEISS, GRUEN});
    case 46: return Streifen(v, {ROT, GELB, GRUEN});
    case 47:
        if (Stern(u, v, 0.5, 0.5, 0.2)) return ROT;
        return Streifen(u, {ROT, WEISS, ROT}, {1, 2, 1});
    case 48: return Streifen(v, {ROT, WEISS});
    case 49:
        // A triangle with its tip at v 0.3 that widens downwards to 0.168 in u on each side at v
        // 0.72. Above the tip the right side is negative, so nothing matches.
        if (std::fabs(u - 0.5) * 1.5 < (v - 0.3) * 0.6 && v < 0.72) return GRUEN;
        return Streifen(v, {ROT, WEISS, ROT}, {1, 2, 1});
    case 50:
        // Columns a fortieth of the width, with every third left out, give a broken band of
        // strokes.
        if (v > 0.3 && v < 0.48 && u > 0.2 && u < 0.8 && static_cast<int>(u * 40) % 3) return WEISS;
        if (std::fabs(v - 0.66) < 0.03 && u > 0.25 && u < 0.75) return WEISS;
        return GRUEN;
    case 51: return Scheibe(u, v, 0.5, 0.5, 0.3) ? ROT : WEISS;
    case 52:
        // The band is taller than the stars' radius of 0.08, so it cuts nothing off and only
        // spares the star tests elsewhere.
        if (std::fabs(v - 0.5) < 0.1 && (Stern(u, v, 0.3, 0.5, 0.08) || Stern(u, v, 0.5, 0.5, 0.08) || Stern(u, v, 0.7, 0.5, 0.08)))
            return GRUEN;
        return Streifen(v, {ROT, WEISS, SCHWARZ});
    case 53:
        // The black field is 0.15 wide at the top and bottom and 0.35 in mid-height; the second
        // condition cuts its corners off at a slant.
        if (u < 0.25 - 0.1 * std::fabs(v - 0.5) * 2 + 0.1 && (u < 0.15 || std::fabs(v - 0.5) < 0.5 - (u - 0.15) * 1.7))
            return SCHWARZ;
        return Streifen(v, {GRUEN, WEISS, ROT});
    case 54:
        if (Scheibe(u, v, 0.5, 0.5, 0.11)) return GOLD;
        return Streifen(v, {ROT, WEISS, SCHWARZ});
    case 55:
        // The corner is exactly three of the five stripes high.
        if (u < 0.4 && v < 0.6) return Stern(u, v, 0.2, 0.3, 0.2) ? WEISS : ROT;
        return static_cast<int>(v * 5) % 2 ? GELB : GRUEN;
    case 56:
        if (Stern(u, v, 0.5, 0.5, 0.14)) return SCHWARZ;
        return Streifen(v, {ROT, GELB, GRUEN});
    case 57:
        if (u < 0.5 * (1 - std::fabs(v - 0.5) * 2)) return Stern(u, v, 0.16, 0.5, 0.07) ? WEISS : ROT;
        return Streifen(v, {SCHWARZ, WEISS, GRUEN});
    case 58:
        // The green shape contains the black triangle and must come after it: in mid-height black
        // ends at u 0.4, and green goes on as a bar to the right edge.
        if (u < 0.4 * (1 - std::fabs(v - 0.5) * 2)) return SCHWARZ;
        if (u < 0.5 * (1 - std::fabs(v - 0.5) * 2) + 0.05 || (std::fabs(v - 0.5) < 0.1 && u > 0.3)) return GRUEN;
        return v < 0.5 ? ROT : BLAU;
    case 59:
        if (std::fabs(v - 0.5) < 0.12 && (Stern(u, v, 0.35, 0.5, 0.09) || Stern(u, v, 0.65, 0.5, 0.09))) return GRUEN;
        return Streifen(v, {ROT, WEISS, SCHWARZ});
    case 60:
        if (u < 0.5 && v < 0.5) return Union(u, v, 0.5, 0.5);
        if (Stern(u, v, 0.75, 0.25, 0.07) || Stern(u, v, 0.65, 0.5, 0.07) || Stern(u, v, 0.85, 0.45, 0.06) ||
            Stern(u, v, 0.75, 0.78, 0.08))
            return ROT;
        return BLAU;
    case 61:
        if ((v > 0.1 && v < 0.22) || (v > 0.78 && v < 0.9)) return BLAU;
        if (Scheibe(u, v, 0.5, 0.5, 0.2) && !Scheibe(u, v, 0.5, 0.5, 0.15)) return BLAU;
        return WEISS;
    // Any number outside 0..61 gets a plain grey.
    default: return Rgb(128, 128, 128);
    }
}
