// The movies: the intro and the film clips of the office screens, short
// animations of our own (a football, light rays, rings, coins, sparks) with a
// jingle each, encoded into ".mov" files in "movie".

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "media/movie.h"
#include "tools/generator.h"
#include "tools/mov_schreiber.h"

namespace {

// Each clip is built from a row of a table: a 256-colour palette, a soundtrack synthesised in one
// go, and two indexed pictures per frame, all passed to the frame encoder. The encoded frames are
// joined in order and written as one file. Drawing works in palette indices, so the painting
// functions and the palette builder must agree on the same index blocks. Each picture is a pure
// function of its position in the clip and starts with a full background, so nothing carries over
// from the picture before. Four generator instances split the table between them.
constexpr double PI = 3.14159265358979323846;
constexpr int TON_RATE = 22222;

// Palette layout of every movie.
constexpr int HG_DUNKEL = 1;    // 96 background levels
// The blocks lie end to end: 1 to 96, 97 to 192, 193 to 223, 224 to 255. Changing one size means
// moving every block after it, and the last one already ends at the top of a byte.
constexpr int HG_HELL = 97;     // 96 levels of the same lit by a ray
constexpr int BALL = 193;       // 31 greys of the ball
constexpr int AKZENT = 224;     // 32 levels of the accent colour
constexpr int STUFEN = 96;

enum Bewegung { FLUG, RINGE, EXPLOSION, MUENZEN, DREHUNG };
enum Melodie { FANFARE, SIEG, KNALL, MOLL, JINGLE };

struct Film {
    const char* datei;
    int frames;
    double farbe[3];    // background colour, 0..1
    double akzent[3];
    Bewegung bewegung;
    Melodie melodie;
};

// The order counts: a row's position decides which share encodes it and which noise seed its sound
// gets. Moving a row therefore changes the noise in the clips that have some.
constexpr Film FILME[] = {
    {"intro.mov", 20, {0.10, 0.45, 0.15}, {1.0, 0.85, 0.25}, FLUG, FANFARE},
    {"supercup.mov", 8, {0.45, 0.10, 0.10}, {1.0, 0.85, 0.25}, RINGE, SIEG},
    {"champagn.mov", 8, {0.35, 0.30, 0.05}, {1.0, 0.95, 0.70}, RINGE, SIEG},
    {"credits.mov", 8, {0.05, 0.05, 0.25}, {0.70, 0.85, 1.0}, DREHUNG, JINGLE},
    {"dfbpokal.mov", 8, {0.10, 0.35, 0.10}, {1.0, 0.85, 0.25}, RINGE, SIEG},
    {"empokal.mov", 8, {0.05, 0.15, 0.45}, {1.0, 0.85, 0.25}, RINGE, SIEG},
    {"hallenme.mov", 8, {0.30, 0.20, 0.10}, {1.0, 0.85, 0.25}, FLUG, SIEG},
    {"ballexpl.mov", 8, {0.20, 0.05, 0.05}, {1.0, 0.55, 0.10}, EXPLOSION, KNALL},
    {"landesme.mov", 8, {0.10, 0.30, 0.30}, {1.0, 0.85, 0.25}, RINGE, SIEG},
    {"meister.mov", 8, {0.40, 0.30, 0.05}, {1.0, 0.90, 0.35}, RINGE, FANFARE},
    {"pokalsie.mov", 8, {0.10, 0.40, 0.20}, {1.0, 0.85, 0.25}, FLUG, SIEG},
    {"steuer1.mov", 8, {0.30, 0.05, 0.05}, {0.95, 0.80, 0.30}, MUENZEN, MOLL},
    {"steuer2.mov", 8, {0.25, 0.10, 0.20}, {0.95, 0.80, 0.30}, MUENZEN, MOLL},
    {"steuer3.mov", 8, {0.15, 0.15, 0.15}, {0.95, 0.80, 0.30}, MUENZEN, MOLL},
    {"steuer4.mov", 8, {0.20, 0.05, 0.10}, {0.95, 0.80, 0.30}, MUENZEN, MOLL},
    {"tv.mov", 8, {0.05, 0.10, 0.35}, {0.60, 0.90, 1.0}, DREHUNG, JINGLE},
    {"uefa_cup.mov", 8, {0.05, 0.20, 0.40}, {0.90, 0.90, 0.95}, RINGE, SIEG},
    {"vertrag.mov", 8, {0.10, 0.20, 0.30}, {0.90, 0.90, 0.60}, DREHUNG, JINGLE},
    {"worldcup.mov", 8, {0.35, 0.25, 0.05}, {1.0, 0.85, 0.25}, RINGE, FANFARE},
};

// Turns 0..1 into the 6-bit range 0..63, rounded to nearest and clamped: 0.45 gives 28.
uint8_t Dac(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 63.0), 0L, 63L)); }

// Index 0 belongs to no block and stays black from the zero fill.
std::vector<uint8_t> Palette(const Film& f)
{
    std::vector<uint8_t> pal(768, 0);
    auto setzen = [&](int i, double r, double g, double b) {
        pal[static_cast<size_t>(i) * 3] = Dac(r);
        pal[static_cast<size_t>(i) * 3 + 1] = Dac(g);
        pal[static_cast<size_t>(i) * 3 + 2] = Dac(b);
    };
    for (int i = 0; i < STUFEN; i++) {
        double s = 0.25 + 0.75 * i / (STUFEN - 1);
        setzen(HG_DUNKEL + i, f.farbe[0] * s, f.farbe[1] * s, f.farbe[2] * s);
        // The ray adds the same amount to red, green and blue, so it pulls the colour towards
        // white. The amount grows with the level, from 0 to 0.35, so rays vanish in the darkest
        // level.
        double h = 0.35 * i / (STUFEN - 1);
        setzen(HG_HELL + i, f.farbe[0] * s + h, f.farbe[1] * s + h, f.farbe[2] * s + h);
    }
    for (int i = 0; i < 31; i++) {
        double s = i / 30.0;
        setzen(BALL + i, s, s, s);
    }
    for (int i = 0; i < 32; i++) {
        double s = 0.3 + 0.7 * i / 31.0;
        setzen(AKZENT + i, f.akzent[0] * s, f.akzent[1] * s, f.akzent[2] * s);
    }
    return pal;
}

// Pixels outside the picture are dropped, which lets shapes hang over the edge without clipping of
// their own. The colour is cut to a byte unchecked, so callers must keep it within 0..255.
struct Leinwand {
    std::vector<uint8_t> px = std::vector<uint8_t>(MOVIE_BREITE * MOVIE_HOEHE);
    void setzen(int x, int y, int farbe)
    {
        if (x >= 0 && x < MOVIE_BREITE && y >= 0 && y < MOVIE_HOEHE)
            px[static_cast<size_t>(y * MOVIE_BREITE + x)] = static_cast<uint8_t>(farbe);
    }
};

// Background: a gradient, lit by turning rays; worked out per 2x2 cell so that
// the cells stay plain.
void Hintergrund(Leinwand& l, double t, double drehung)
{
    for (int cy = 0; cy < MOVIE_HOEHE / 2; cy++)
        for (int cx = 0; cx < MOVIE_BREITE / 2; cx++) {
            // Level 95 at the top row of cells down to 0 at the bottom one.
            int stufe = (STUFEN - 1) - cy * (STUFEN - 1) / (MOVIE_HOEHE / 2 - 1);
            double w = std::atan2(cy * 2.0 - 100.0, cx * 2.0 - 160.0) + drehung * t;
            // Eight rays around (160, 100), each lit for a bit under a third of its period. The
            // factor must stay a whole number, otherwise a seam shows on the left where atan2
            // jumps from pi to -pi.
            bool strahl = std::sin(w * 8) > 0.55;
            int farbe = (strahl ? HG_HELL : HG_DUNKEL) + stufe;
            for (int k = 0; k < 4; k++) l.setzen(cx * 2 + k % 2, cy * 2 + k / 2, farbe);
        }
}

// A football: a shaded sphere with the twelve black pentagons of the classic
// ball (the corners of an icosahedron), turning about a tilted axis.
void Ball(Leinwand& l, double mx, double my, double r, double drehung)
{
    constexpr double PHI = 1.6180339887498949;
    static const double ecken[12][3] = {
        {0, 1, PHI}, {0, 1, -PHI}, {0, -1, PHI}, {0, -1, -PHI}, {1, PHI, 0}, {1, -PHI, 0},
        {-1, PHI, 0}, {-1, -PHI, 0}, {PHI, 0, 1}, {PHI, 0, -1}, {-PHI, 0, 1}, {-PHI, 0, -1},
    };
    const double laenge = std::sqrt(1 + PHI * PHI);
    // A point is black when its angle to a corner direction is below 0.36 radians; comparing
    // cosines saves an acos per corner.
    const double fleck = std::cos(0.36);
    double cd = std::cos(drehung), sd = std::sin(drehung), ck = std::cos(0.4), sk = std::sin(0.4);
    for (int y = static_cast<int>(my - r) - 1; y <= static_cast<int>(my + r) + 1; y++)
        for (int x = static_cast<int>(mx - r) - 1; x <= static_cast<int>(mx + r) + 1; x++) {
            double dx = (x + 0.5 - mx) / r, dy = (y + 0.5 - my) / r;
            double d2 = dx * dx + dy * dy;
            // Besides cutting the disc out, this keeps the root below from going negative.
            if (d2 > 1.0) continue;
            double dz = std::sqrt(1.0 - d2);
            // Light falls from the upper left front, as y runs downwards. It uses the unrotated
            // point, so the shading stands still while the spots turn. The clamp keeps the grey
            // index within the 31 entries.
            double licht = std::clamp(0.25 + 0.75 * (-0.4 * dx - 0.5 * dy + 0.77 * dz), 0.05, 1.0);
            // the point in the ball's own frame: spin about y, then the tilt about x
            double px = dx * cd + dz * sd, pz = -dx * sd + dz * cd;
            // This needs pz from the spin alone, so it must come before the next line overwrites
            // pz with the tilted value.
            double py = dy * ck - pz * sk;
            pz = dy * sk + pz * ck;
            bool schwarz = false;
            for (const auto& e : ecken)
                schwarz |= (px * e[0] + py * e[1] + pz * e[2]) / laenge > fleck;
            double g = schwarz ? licht * 0.15 : licht;
            l.setzen(x, y, BALL + static_cast<int>(std::lround(g * 30)));
        }
}

// Draws a band reaching breite to either side of radius r, fading to half brightness at its edges:
// with hell 1.0 the level runs from 31 in the middle to 15. If r is smaller than breite the hole
// closes and a small disc remains.
void Ring(Leinwand& l, double mx, double my, double r, double breite, double hell)
{
    for (int y = static_cast<int>(my - r - breite); y <= static_cast<int>(my + r + breite); y++)
        for (int x = static_cast<int>(mx - r - breite); x <= static_cast<int>(mx + r + breite); x++) {
            double d = std::hypot(x + 0.5 - mx, y + 0.5 - my);
            if (std::fabs(d - r) <= breite)
                l.setzen(x, y, AKZENT + std::clamp(static_cast<int>(hell * 31 * (1.0 - std::fabs(d - r) / breite / 2)), 0, 31));
        }
}

// Fills an ellipse; both radii are divisors and must be above zero, which is why callers add a
// small constant to a width that swings through zero.
void Scheibe(Leinwand& l, double mx, double my, double rx, double ry)
{
    for (int y = static_cast<int>(my - ry); y <= static_cast<int>(my + ry); y++)
        for (int x = static_cast<int>(mx - rx); x <= static_cast<int>(mx + rx); x++) {
            double dx = (x + 0.5 - mx) / rx, dy = (y + 0.5 - my) / ry;
            double d = dx * dx + dy * dy;
            // No clamp is needed: inside the ellipse dx * dy stays within half of d, so the level
            // lies between 11 and 31.
            if (d <= 1.0) l.setzen(x, y, AKZENT + static_cast<int>(31 * (1.0 - 0.5 * d) - 8 * dx * dy));
        }
}

// Picture t of n (two per frame).
void Bild(const Film& f, int t, int n, Leinwand& l)
{
    // u runs from 0 at the first picture to exactly 1 at the last; a single picture would divide
    // by zero and gets 0.
    double u = n > 1 ? static_cast<double>(t) / (n - 1) : 0.0;
    Hintergrund(l, u, f.bewegung == DREHUNG ? 3.0 : 1.2);
    switch (f.bewegung) {
    case FLUG: {
        // In from the left, two bounces, to rest in the middle.
        double x = -30 + 190 * std::min(1.0, u * 1.25);
        // The ball starts at y = 40 and touches the ground line y = 150 at u = 0.2, 0.6 and 1.0.
        // The factor 1 - u lowers each arc: its peak is y = 84 at u = 0.4 and 128 at u = 0.8.
        double sprung = std::fabs(std::cos(u * PI * 2.5)) * (1.0 - u);
        double y = 150 - 110 * sprung;
        Ring(l, 160, 100, 20 + 130 * u, 3 + 4 * u, 1.0 - 0.6 * u);
        Ball(l, x, y, 24, u * 12);
        break;
    }
    case RINGE:
        for (int k = 0; k < 3; k++) {
            // Three rings 60 apart grow and wrap to the centre at 180. At u = 1 the radii are
            // again 0, 60 and 120, as at the start.
            double r = std::fmod(u * 180 + k * 60, 180);
            Ring(l, 160, 100, r, 4, 1.0 - r / 200);
        }
        Scheibe(l, 160, 100, 30 + 6 * std::sin(u * PI * 4), 30);
        break;
    case EXPLOSION:
        if (u < 0.4) {
            Ball(l, 160, 100, 20 + 40 * u, u * 6);
        } else {
            // Restarts the time at 0 for the burst, so that s reaches 1 with the last picture.
            double s = (u - 0.4) / 0.6;
            for (int k = 0; k < 24; k++) {
                double w = k * 2 * PI / 24 + 0.3 * (k % 3);
                // (k * 7) % 5 spreads the sparks over five speeds, from 0.6 to 1.0 of the full
                // one; at s = 1 they stand 110 to 170 from the centre.
                double r = 20 + 150 * s * (0.6 + 0.4 * ((k * 7) % 5) / 4.0);
                Scheibe(l, 160 + r * std::cos(w), 100 + r * std::sin(w), 5 - 3 * s, 5 - 3 * s);
            }
            Ring(l, 160, 100, 30 + 160 * s, 6, 1.0 - s);
        }
        break;
    case MUENZEN:
        for (int k = 0; k < 7; k++) {
            double x = 30 + k * 43;
            // Coins wrap from y = 240 to -20, where they are still hidden above the top edge. For
            // the first two coins the fmod argument starts negative and keeps its sign, which only
            // places them higher up.
            double y = std::fmod(-40 + u * 260 + k * 37, 260) - 20;
            Scheibe(l, x, y, 14 * std::fabs(std::cos(u * PI * 3 + k)) + 2, 14);
        }
        break;
    case DREHUNG:
        Ring(l, 160, 100, 70, 5, 0.9);
        Ball(l, 160 + 70 * std::cos(u * 2 * PI), 100 + 70 * std::sin(u * 2 * PI), 16, u * 10);
        Scheibe(l, 160, 100, 22 * std::fabs(std::cos(u * PI * 2)) + 3, 22);
        break;
    }
}

// ---- Sound --------------------------------------------------------------------

struct Note {
    // Start and length are in seconds; notes with the same start sound together as a chord.
    double start, dauer, hz;
};

std::vector<Note> Noten(Melodie m)
{
    constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A4 = 440.0, C6 = 1046.5, G4 = 392.0,
                     F4 = 349.23, E4 = 329.63, C4 = 261.63, Es5 = 622.25, B4 = 493.88;
    switch (m) {
    case FANFARE:
        return {{0.0, 0.25, G4}, {0.25, 0.25, C5}, {0.5, 0.25, E5}, {0.75, 0.6, G5},
                {1.4, 0.2, E5}, {1.6, 1.4, C6}, {1.6, 1.4, G5}};
    case SIEG:
        return {{0.0, 0.2, C5}, {0.2, 0.2, E5}, {0.4, 0.2, G5}, {0.6, 0.7, C6}, {0.6, 0.7, E5}};
    case KNALL:
        return {{0.0, 0.5, B4}, {0.3, 0.6, F4}};
    case MOLL:
        return {{0.0, 0.3, C5}, {0.3, 0.3, Es5}, {0.6, 0.3, D5}, {0.9, 0.4, A4}, {0.9, 0.4, E4}};
    case JINGLE:
        return {{0.0, 0.2, G5}, {0.2, 0.2, E5}, {0.4, 0.6, C5}, {0.4, 0.6, C4}};
    }
    return {};
}

std::vector<uint8_t> Ton(const Film& f, uint32_t saat)
{
    size_t n = static_cast<size_t>(f.frames) * MOVIE_TON_BYTES;
    std::vector<double> s(n, 0.0);
    for (const Note& no : Noten(f.melodie)) {
        auto a = static_cast<size_t>(no.start * TON_RATE);
        // Notes running past the end of the clip are cut; one that starts after it gives an empty
        // loop.
        auto e = std::min(n, static_cast<size_t>((no.start + no.dauer) * TON_RATE));
        for (size_t i = a; i < e; i++) {
            double t = static_cast<double>(i - a) / TON_RATE;
            // The volume rises over 5 ms, which avoids a click, then decays to about 8 percent at
            // the note's end.
            double huelle = std::min(1.0, t * 200) * std::exp(-t * 2.5 / no.dauer);
            double w = 2 * PI * no.hz * t;
            s[i] += 0.22 * huelle * (std::sin(w) + 0.35 * std::sin(2 * w) + 0.15 * std::sin(3 * w));
        }
    }
    // Crowd noise under the winners' clips, a bang for the exploding ball.
    uint32_t z = saat | 1;
    double tief = 0;
    for (size_t i = 0; i < n; i++) {
        // A xorshift generator: a zero state would stay zero for good, hence the lowest bit set in
        // the seed. Fixed seeds make the noise the same on every run.
        z ^= z << 13;
        z ^= z >> 17;
        z ^= z << 5;
        // The upper 24 bits become a value from -1 up to just below 1.
        double r = static_cast<double>(z >> 8) / 8388608.0 - 1.0;
        // A simple low-pass: tief moves 8 percent of the way to each new value, turning hiss into
        // a dull rumble.
        tief += (r - tief) * 0.08;
        double t = static_cast<double>(i) / TON_RATE;
        if (f.melodie == SIEG || f.melodie == FANFARE) s[i] += 0.25 * tief * std::min(1.0, t * 2);
        if (f.melodie == KNALL && t > 0.5) s[i] += 0.9 * tief * std::exp(-(t - 0.5) * 4);
    }
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; i++) {
        // The last tenth of a second fades out.
        double ende = std::min(1.0, static_cast<double>(n - i) / (0.1 * TON_RATE));
        // Unsigned 8-bit samples with silence at 128; notes and noise can add up beyond the range,
        // so the sum is clamped instead of wrapping round.
        out[i] = static_cast<uint8_t>(std::clamp(std::lround(128 + 127 * s[i] * ende), 0L, 255L));
    }
    return out;
}

// The films are encoded in shares side by side, every fourth film a share:
// elfgen runs the generators of a step each in a process of its own, and the
// films one after the other were the longest generator of the whole run.
constexpr int FILM_TEILE = 4;

template <int TEIL>
bool Gen_Movies(const Gen_Kontext& k)
{
    static_assert(TEIL < FILM_TEILE);
    constexpr int ANZAHL = static_cast<int>(sizeof FILME / sizeof FILME[0]);
    // Share 0 takes rows 0, 4, 8, 12 and 16, share 1 rows 1, 5, 9 and so on, so no row is encoded
    // twice.
    for (int n = TEIL; n < ANZAHL; n += FILM_TEILE) {
        const Film& f = FILME[n];
        std::vector<uint8_t> pal = Palette(f);
        // each film's sound has a seed of its own, its place in the list
        std::vector<uint8_t> ton = Ton(f, static_cast<uint32_t>(n + 1) * 2654435761u);
        std::vector<uint8_t> datei;
        Leinwand b1, b2;
        for (int i = 0; i < f.frames; i++) {
            Bild(f, 2 * i, 2 * f.frames, b1);
            Bild(f, 2 * i + 1, 2 * f.frames, b2);
            // The source holds bare pointers into the canvases, palette and sound, which must stay
            // alive and unchanged until the frame is encoded.
            Mov_Frame_Quelle q;
            q.bild1 = b1.px.data();
            q.bild2 = b2.px.data();
            q.palette = pal.data();
            // Ton returns exactly frames * MOVIE_TON_BYTES samples, so the last frame's slice ends
            // at the end of the buffer.
            q.ton = ton.data() + static_cast<size_t>(i) * MOVIE_TON_BYTES;
            std::vector<uint8_t> frame = Mov_Frame_Kodieren(q);
            datei.insert(datei.end(), frame.begin(), frame.end());
        }
        // A failed write ends this share at once, leaving its later films unwritten.
        if (!Gen_Schreibe(k, std::string("movie/") + f.datei, datei)) return false;
    }
    return true;
}

}  // namespace

// There must be one registration for each share number below FILM_TEILE; raising that constant
// alone would leave films out without any error.
ELF_GENERATOR("movies", 50, Gen_Movies<0>);
ELF_GENERATOR("movies 2", 50, Gen_Movies<1>);
ELF_GENERATOR("movies 3", 50, Gen_Movies<2>);
ELF_GENERATOR("movies 4", 50, Gen_Movies<3>);
