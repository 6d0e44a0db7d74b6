/*
 * Does the geometry and the random placing for the scene builders and writes the results into the
 * shared track, where an entity's frames lie in one block. The free-position searches test against
 * Belegte_Positionen but do not enter what they find, so the builder must add each place before it
 * searches for the next. Scenes repeat only if the random draws keep their number and order.
 */
#include "scene3d/szenen_hilfen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "match/szenen_namen.h"
#include "scene3d/szenen_track.h"
#include "world/zufall.h"

float Belegte_Positionen[BELEGTE_POSITIONEN][2];

namespace {

constexpr float SZENEN_PI = std::numbers::pi_v<float>;

int R() { return Get_Zufall_Spiel(0, 500); }

}  // namespace

void Fill_Track_Position(int entitaet, int erster, int ende, float x, float y, uint8_t phase, uint8_t aktion)
{
    // An entity's frames end at Frame_Anzahl: a fill never runs into the next entity.
    std::vector<Szenen_Element>& t = Szenen_Zustand.Track;
    const int basis = entitaet * Szenen_Zustand.Frame_Anzahl;
    const int von = basis + std::max(erster, 0);
    const int bis = basis + std::min<int>(ende, Szenen_Zustand.Frame_Anzahl);
    // a fill that starts outside the track writes nothing, one that runs out of it stops there
    if (von < 0 || von >= bis) return;
    // one place for every frame: converted once
    Szenen_Element el;
    Set_Element(el, x, y, phase, aktion);
    const size_t ende_index = std::min(static_cast<size_t>(bis), t.size());
    for (size_t i = static_cast<size_t>(von); i < ende_index; i++) {
        // With x exactly -1, Set_Element left el.x unset, so copying it would destroy the stored
        // x.
        if (x != -1.0f) t[i].x = el.x;
        t[i].y = el.y;
        t[i].phase = phase;
        t[i].aktion = aktion;
    }
}

float Calc_Richtung_Winkel(float dx, float dy)
{
    // atan covers only the half with dx > 0; dx = 0 would divide by zero, and dx < 0 needs the
    // half turn added below.
    if (dx == 0) return dy > 0 ? 5 * SZENEN_PI / 4 : SZENEN_PI / 4;
    float w = std::atan(dy / dx);
    if (dx < 0) w += SZENEN_PI;
    return w + 3 * SZENEN_PI / 4;
}

int Calc_Richtung_Sektor(float dx, float dy)
{
    // The pi / 8 centres each sector on its direction: +x gives (3 pi / 4 - pi / 8) / (pi / 4) =
    // 2.5, so 2. Just to the -x side of -y the quotient passes 8, which the modulo folds back to
    // 0.
    const int s = static_cast<int>((Calc_Richtung_Winkel(dx, dy) - SZENEN_PI / 8) / (SZENEN_PI / 4));
    return ((s % 8) + 8) % 8;
}

void Add_Belegte_Position(int i, float x, float y)
{
    if (i < 0 || i >= BELEGTE_POSITIONEN) return;
    Belegte_Positionen[i][0] = std::fabs(x);
    Belegte_Positionen[i][1] = std::fabs(y);
}

// Signs are dropped on both axes, so a player at (10, 5) also blocks (-10, -5).
bool Check_Position_Frei(int n, float x, float y)
{
    const float ax = std::fabs(x), ay = std::fabs(y);
    for (int i = 0; i < std::min(n, BELEGTE_POSITIONEN); i++) {
        const float dx = ax - Belegte_Positionen[i][0], dy = ay - Belegte_Positionen[i][1];
        if (dx * dx + dy * dy < 1.0f) return false;
    }
    return true;
}

int Find_Szenen_Spieler(int team, int k)
{
    const int von = team ? 11 : 0;
    if (k >= 0 && k < 3)
        for (int e = von; e < von + 11; e++)
            if (Szenen_Namen[e].nummer == Szenen_Namen_Nummern[k]) return e;
    // One past the goalkeeper's entity, also for a k outside 0 to 2.
    return von + 1;
}

bool Find_Freie_Position(int n, float x0, float w, float y0, float h, float& x, float& y)
{
    for (int versuch = 0; versuch < 30; versuch++) {
        x = x0 - R() * w / 501;
        y = y0 - R() * h / 501;
        if (Check_Position_Frei(n, x, y)) return true;
    }
    return false;
}

bool Find_Position_Strafraumrand(int n, int seite, float& x, float& y)
{
    for (int versuch = 0; versuch < 30; versuch++) {
        x = seite * (35.45f - R() * 0.8f / 501);
        y = 16.0f - R() * 32.0f / 501;
        // Keeps him out of the arc around the penalty spot at 41.5: at y = 0 the limit is 41.5 -
        // 9.1 = 32.4, so an x of 35 is pulled back to it. The test on y also keeps the root's
        // argument positive.
        if (std::fabs(y) < 9) {
            const float grenze = 41.5f - std::sqrt(82.8f - y * y);
            if (std::fabs(x) > grenze) x = seite * grenze;
        }
        if (Check_Position_Frei(n, x, y)) return true;
    }
    return false;
}

void Make_Spieler_Lauf(int entitaet, int erster, int ende, float x, float y, int seite)
{
    const float zx = seite * 48.5f;
    const float zy = 3.5f - R() * 7.0f / 501;
    const float dx = zx - x, dy = zy - y;
    const float d = std::max(std::hypot(dx, dy), 0.001f);
    // From 0.2 to just under 0.3 m a frame.
    float v = (8.0f + R() * 4.0f / 501) / 40;
    const float sx = dx * v / d, sy = dy * v / d;
    const int sektor = Calc_Richtung_Sektor(sx, sy);
    float p = 0;
    bool schaut_nicht = false, bremst = false;
    const int basis = entitaet * Szenen_Zustand.Frame_Anzahl;
    for (int f = std::max(erster, 0); f < std::min<int>(ende, Szenen_Zustand.Frame_Anzahl); f++) {
        if (seite * x < 48.5f && !bremst) {
            x += sx;
            y += sy;
            p += 2 * v;
            Set_Track_Element(basis + f, x, y, static_cast<uint8_t>(static_cast<int>(p + 4) % 6),
                              static_cast<uint8_t>(sektor << 4 | 1));
        } else if (seite * x >= 49.5f && v > 0) {
            // With steps that short, only a run that starts at 49.5 m or beyond gets here; he
            // stands still in sector 0.
            Set_Track_Element(basis + f, x, y, 0, 0);
        } else {
            v = std::max(v - 0.5f, 0.0f);
            x += dx * v / d;
            y += dy * v / d;
            if (v > 0) {
                p += 4 * v;
                Set_Track_Element(basis + f, x, y, static_cast<uint8_t>(static_cast<int>(p + 4) % 6),
                                  static_cast<uint8_t>(sektor << 4 | 8));
            } else {
                Set_Track_Element(basis + f, x, y, 0, static_cast<uint8_t>(sektor << 4));
            }
        }
        // Reads the ball at the same frame, so the ball's track has to be written before this run.
        if (!schaut_nicht && !bremst) {
            const Szenen_Element* ball = Track_Element(SZENEN_BALL, f);
            const float bx = ball ? static_cast<float>(ball->x / 256) - 52.5f : 0.0f;
            if (seite * bx > 50) schaut_nicht = true;
        } else if (!bremst) {
            if (R() * 8 / 501 > 7) bremst = true;
        }
    }
}

// Steps the ball along the ground, 0.1 slower each frame, and counts the frames n until either
// axis has covered its distance or the speed is used up.
float Calc_Flugzeit(const Torwart_Auftrag& a, float h1, float h2, float ux, float uy, float start_hoehe)
{
    float rx = std::fabs(a.Weg_X), ry = std::fabs(a.Weg_Y), s = a.Ball_Tempo;
    int n = 0;
    for (;;) {
        rx -= std::fabs(ux * s / 40);
        ry -= std::fabs(uy * s / 40);
        n++;
        if (rx < 0 || ry < 0) break;
        s -= 0.1f;
        if (s < 0) break;
    }
    const float h = h1 + R() * (h2 - h1) / 501 - start_hoehe;
    const float g = 0.5f * n * 0.4905f;
    // Solves for a rise of h in n + 1 steps of vz / 40, with vz falling 0.4905 a frame: n = 45 and
    // h = 2 give 80 / 46 + 11.04, about 12.8.
    float vz = h * 40 / (n + 1) + g;
    // A target well below the start would give too flat a flight; the floor and the cap of 25 take
    // precedence over the arrival height.
    if (vz < 0.75f * g) vz = 0.9f * g;
    return std::min(vz, 25.0f);
}
