/*
 * Builds the film track of a recorded scene. Baue decodes each recorded frame into a key frame,
 * adjusts positions, splits the way of every entity into intervals of 40 track frames, shifts the
 * players' timing and writes the elements frame by frame. The order matters: the players' frames
 * come before the ball's, because the ball step reads their positions and turns the kicker; the
 * shot then looks for that kick, and turning and separation work on finished frames. The result
 * lands in the global Szenen_Zustand, which also owns the key frames the builder only points to.
 */
#include "scene3d/torszene_3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "scene3d/kamera_3d.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_hilfen.h"
#include "scene3d/szenen_ton.h"
#include "scene3d/torwart_3d.h"
#include "world/zufall.h"

// Ball_Frames calls the loader through this variable, so another one can be put in its place.
Kommentar_Lader Szenen_Kommentar_Laden = Load_Kommentar;

namespace {

// Bytes per recorded frame; Baue steps through the recording by this.
constexpr int FRAME_GROESSE = 245;
// Track frames between two key frames. Zeiten moves frames between a player's intervals but keeps
// their sum, so the recorded part has 40 x n_int frames.
constexpr int KF_ABSTAND = 40;
// Metres per recorded cell: cell 43 lies at 43 x 2.44186 = 105 m, the far goal line, and cell 25
// at 25 x 2.8 = 70 m, the far touch line.
constexpr float ZELLE_X = 2.44186f;
constexpr float ZELLE_Y = 2.8f;
constexpr int SPIELER = 22;

// One interval of one entity between key frame c and c + 1.
struct Track_Segment {
    // The start, in metres from the corner origin, as key frame c has it.
    float x = 0, y = 0;
    float dx = 0, dy = 0;
    float Laenge = 0;
    int8_t Richtung = 0;
    uint8_t Angepasst = 0;
    // How many later intervals were merged into this one; Ball_Frames needs it to step over their
    // key frames.
    uint8_t Verbunden = 0;
    uint8_t Partner = 0xFF;
    // Frames stood before the walk. Wartezeit + Dauer is the interval's share of the track; Dauer
    // must stay at least 1, since the step per frame is divided by it.
    int16_t Wartezeit = 0;
    int16_t Dauer = KF_ABSTAND;
};

// Packs an element's first byte: sector 3 with action 8 gives 0x38. Element_Sektor and
// Element_Aktion take it apart again.
uint8_t Byte(int sektor, int aktion) { return static_cast<uint8_t>((sektor & 15) << 4 | (aktion & 15)); }
int Team(int e) { return e < 11 ? 0 : 1; }
bool Ist_Torwart(int e) { return e == 0 || e == 11; }
// Track units to pitch metres from the centre spot: 13440 / 256 - 52.5 = 0 is the halfway line.
float MX(const Szenen_Element& e) { return e.x / 256.0f - 52.5f; }
float MY(const Szenen_Element& e) { return e.y / 256.0f - 35.0f; }
// A difference of sectors taken in -3..4.
int Sektor_Differenz(int a, int b)
{
    // The second modulo lifts negative remainders: a = 0, b = 7 gives -7, then 1, one sector up. a
    // = 7, b = 0 gives 7, which becomes -1. Opposite sectors give 4, never -4.
    int d = ((a - b) % 8 + 8) % 8;
    return d > 4 ? d - 8 : d;
}

// The working data of one build. Baue fills kf, n_int, af and fa and calls the steps in their
// fixed order; each step reads what the earlier ones left in seg or in the track.
struct Torszene_Bau {
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    // Pointers into the list owned by s.Keyframes, in recording order, so that a step can look one
    // or two key frames ahead by index.
    std::vector<Track_Keyframe*> kf;
    std::vector<Track_Segment> seg[SZENEN_ENTITAETEN];
    int n_int = 0;
    // All frames of the track, with the extra ones for a shot; af counts the recorded part alone,
    // so af <= fa.
    int fa = 0;
    int af = 0;

    // Stops below fa because frame fa of entity e has the same index as frame 0 of entity e + 1.
    Szenen_Element* El(int e, int f) { return (f >= 0 && f < fa) ? Track_Element(e, f) : nullptr; }

    void Anpassen(int d);
    void Torwarte_Heraus();
    void Intervalle();
    void Zeiten(int e);
    void Ball_Verbinden();
    void Laeufe_Ohne_Halt(int e);
    void Spieler_Frames(int e);
    void Ball_Frames();
    void Schuss(int richtung);
    void Drehen(int e);
    void Trennen();
};

// ---- Key frames ----------------------------------------------------------------

void Torszene_Bau::Anpassen(int d)
{
    // Works on each key frame with its successor, so the last one is left as it is. Positions in
    // key frame k belong to the events in k + 1: the holder named there has the ball while
    // interval k runs. Ball_Frames reads its events with the same offset.
    for (size_t k = 0; k + 1 < kf.size(); k++) {
        Track_Keyframe& a = *kf[k];
        const Track_Keyframe& n = *kf[k + 1];
        // A pass along the ground arrives with action 0; Ball_Frames kicks only on action 1 or a
        // shot.
        if (a.Ziel_Spieler && a.Aktion == 0) a.Aktion = 1;
        for (int i = 0; i < 11; i++) {
            for (int j = 11; j < SPIELER; j++) {
                // Exact comparison of floats works here because both values are the same cell
                // number times the same constant. Once moved, player i matches nobody else in that
                // cell.
                if (!s.Anwesend[i] || !s.Anwesend[j] || a.x[i] != a.x[j] || a.y[i] != a.y[j]) continue;
                a.Partner[i] = static_cast<uint8_t>(j);
                a.Partner[j] = static_cast<uint8_t>(i);
                // Each steps toward his own goal; the ball goes with its holder.
                a.x[i] += 0.4f * d;
                // The two now stand 0.8 m apart, more than the 0.3 m below which Trennen pushes.
                a.x[j] -= 0.4f * d;
                if (n.Ball_Halter == i + 1) a.x[SZENEN_BALL] = a.x[i], a.y[SZENEN_BALL] = a.y[i];
                if (n.Ball_Halter == j + 1) a.x[SZENEN_BALL] = a.x[j], a.y[SZENEN_BALL] = a.y[j];
                a.Angepasst[j] = 1;
                // The mark keeps Ball_Verbinden from merging the ball's interval here into the one
                // before, so the ball really passes through this position.
                a.Angepasst[SZENEN_BALL] = 1;
            }
        }
        // Holder numbers are entity + 1, so 1 to 22 are players and 0 is nobody.
        if (n.Ball_Halter && n.Ball_Halter <= SPIELER) {
            const int h = n.Ball_Halter - 1;
            a.Angepasst[h] = a.Angepasst[SZENEN_BALL] = 1;
            a.x[SZENEN_BALL] = a.x[h];
            a.y[SZENEN_BALL] = a.y[h];
        }
        // Actions 9 and 10 name a second player; with the mark, Zeiten does not shift frames out
        // of or into his interval at random.
        if ((n.Aktion == 9 || n.Aktion == 10) && n.Zweiter_Spieler && n.Zweiter_Spieler <= SPIELER)
            a.Angepasst[n.Zweiter_Spieler - 1] = 1;
    }
}

void Torszene_Bau::Torwarte_Heraus()
{
    // Runs after Anpassen, since a goalkeeper marked there must keep his place. The last three key
    // frames are left out, so he is back at his recorded position for the end of the scene.
    for (size_t k = 0; k + 3 < kf.size(); k++) {
        Track_Keyframe& a = *kf[k];
        for (int g : {0, 11}) {
            // Only a goalkeeper within 3 m of an end line is moved, which means cells 0, 1, 42 and
            // 43.
            if (a.Angepasst[g] || !(a.x[g] < 3 || a.x[g] > 102)) continue;
            const float tx = a.x[g] < 3 ? 0.0f : 105.0f, ty = 35.0f;
            const float bx = a.x[SZENEN_BALL] - tx, by = a.y[SZENEN_BALL] - ty;
            // The point reached is 6 m from the goal's middle on the line to the ball: with the
            // ball 30 m straight in front, he stands 6 m out. The distance is cut to whole metres,
            // so 30.8 m counts as 30 and gives 6.16 m. The test for more than 25 also rules out a
            // division by zero.
            const int d = static_cast<int>(std::hypot(bx, by));
            if (d > 25) {
                a.x[g] = tx + 6 * bx / d;
                a.y[g] = ty + 6 * by / d;
            }
        }
    }
}

void Torszene_Bau::Intervalle()
{
    // Copies positions and marks out of the key frames, so every adjustment of them has to be
    // finished before this runs.
    for (int e = 0; e < SZENEN_ENTITAETEN; e++) {
        seg[e].assign(static_cast<size_t>(n_int), Track_Segment{});
        for (int c = 0; c < n_int; c++) {
            const Track_Keyframe& a = *kf[static_cast<size_t>(c)];
            const Track_Keyframe& b = *kf[static_cast<size_t>(c) + 1];
            Track_Segment& g = seg[e][static_cast<size_t>(c)];
            g.x = a.x[e], g.y = a.y[e];
            g.dx = b.x[e] - a.x[e], g.dy = b.y[e] - a.y[e];
            // Cells are over 2.4 m wide, so such small ways come from adjustments like the 0.4 m
            // side step of a pair. Without this the player would shuffle to and fro; the next
            // interval starts at its own key frame's position anyway.
            if (std::fabs(g.dx) < 0.8f && std::fabs(g.dy) < 0.8f) g.dx = g.dy = 0;
            g.Laenge = std::hypot(g.dx, g.dy);
            g.Angepasst = a.Angepasst[e];
            g.Partner = a.Partner[e];
            // Whoever moves faces his way. A standing outfield player keeps the direction of the
            // interval before; a goalkeeper, and everybody in the first interval, looks to the
            // ball.
            if (g.dx != 0 || g.dy != 0)
                g.Richtung = static_cast<int8_t>(Calc_Richtung_Sektor(g.dx, g.dy));
            else if (e < SPIELER && !Ist_Torwart(e) && c > 0)
                g.Richtung = seg[e][static_cast<size_t>(c) - 1].Richtung;
            else
                g.Richtung = static_cast<int8_t>(
                    Calc_Richtung_Sektor(a.x[SZENEN_BALL] - a.x[e], a.y[SZENEN_BALL] - a.y[e]));
        }
    }
}

// ---- Timing ----------------------------------------------------------------------

void Torszene_Bau::Zeiten(int e)
{
    // Three passes change how long each interval of this player lasts. Frames only move between
    // intervals or from walking to waiting, so the sum stays 40 x n_int and all players end
    // together.
    std::vector<Track_Segment>& g = seg[e];
    const int n = n_int;
    // A random shift of frames to a neighbour interval.
    for (int c = 1; c + 1 < n; c++) {
        Track_Segment& t = g[static_cast<size_t>(c)];
        const bool vor = g[static_cast<size_t>(c) - 1].Angepasst, nach = g[static_cast<size_t>(c) + 1].Angepasst;
        // With both neighbours marked there is nobody to give frames to; the sign changes below
        // count on at least one being free.
        if (t.Angepasst || (vor && nach)) continue;
        const int h = t.Dauer / 2;
        // A positive v gives frames to the next interval, a negative one to the previous. With
        // Dauer 40 a draw of 5 makes v = 15: 25 frames stay here and the next interval grows to
        // 55.
        int v = h - Get_Zufall_Spiel(0, t.Dauer - 1);
        if (v > 0 && nach) v = -v;
        if (v < 0 && vor) v = -v;
        Track_Segment& ziel = v > 0 ? g[static_cast<size_t>(c) + 1] : g[static_cast<size_t>(c) - 1];
        // At least one frame stays in the interval.
        const int m = std::min(std::abs(v), t.Dauer - 1);
        t.Dauer = static_cast<int16_t>(t.Dauer - m);
        ziel.Dauer = static_cast<int16_t>(ziel.Dauer + m);
    }
    // Speed limit: a fast interval borrows frames, every lender keeps one.
    auto tempo = [](const Track_Segment& t, int dauer) { return dauer > 0 ? t.Laenge * 80 / dauer : 1e9f; };
    // The measure is length x 80 / frames, with 24 as the limit. A way of 6 cells, 14.65 m, in 40
    // frames gives 29.3; with 9 borrowed frames it is 23.9. The last interval does not borrow, but
    // it may lend.
    for (int c = 0; c + 1 < n; c++) {
        Track_Segment& t = g[static_cast<size_t>(c)];
        if (tempo(t, t.Dauer) <= 24) continue;
        // The next interval is asked first. The loop only counts in k; the durations change after
        // it.
        int geber = c + 1, k = 0;
        bool neu = false;
        for (;;) {
            const Track_Segment& l = g[static_cast<size_t>(geber)];
            if (tempo(t, t.Dauer + k) < 24) break;
            const int rest = l.Dauer - k - 1;
            // A lender must not be driven over the limit itself. When the next interval can give
            // no more, the count starts again at 0 with the previous one, so frames are never
            // taken from both. If that one runs dry too, the frames counted so far are used.
            if (rest < 1 || tempo(l, rest) > 24) {
                if (!neu && c > 0) {
                    neu = true;
                    geber = c - 1;
                    k = 0;
                    continue;
                }
                break;
            }
            k++;
        }
        t.Dauer = static_cast<int16_t>(t.Dauer + k);
        g[static_cast<size_t>(geber)].Dauer = static_cast<int16_t>(g[static_cast<size_t>(geber)].Dauer - k);
    }
    // Slow start: a short way is waited for and then walked.
    for (Track_Segment& t : g) {
        // Frames pass from walking to waiting until the measure reaches 4: a way of 1 m in 40
        // frames gives 2, so he waits 20 frames and walks 20. A standing player has 0 and is left
        // alone.
        float v = tempo(t, t.Dauer);
        while (v > 0 && v < 4 && t.Dauer > 1) {
            t.Wartezeit++;
            t.Dauer--;
            v = tempo(t, t.Dauer);
        }
    }
}

void Torszene_Bau::Ball_Verbinden()
{
    // Joins each unmarked interval to the one before, so the ball crosses key frames where nobody
    // touches it in one flight. With only the first of three marked, one interval of 120 frames
    // remains. From here on an index into the ball's intervals is no longer a key-frame number.
    std::vector<Track_Segment>& g = seg[SZENEN_BALL];
    for (size_t c = 1; c < g.size();) {
        if (g[c].Angepasst) {
            c++;
            continue;
        }
        Track_Segment& v = g[c - 1];
        v.Dauer = static_cast<int16_t>(v.Dauer + g[c].Dauer);
        v.dx += g[c].dx, v.dy += g[c].dy, v.Laenge += g[c].Laenge;
        v.Angepasst = g[c].Angepasst;
        v.Verbunden++;
        // The index stays where it is, because the next interval has moved up into this place.
        g.erase(g.begin() + static_cast<std::ptrdiff_t>(c));
    }
}

void Torszene_Bau::Laeufe_Ohne_Halt(int e)
{
    // Needs the waiting times from Zeiten. Where two intervals run on in about the same direction,
    // the second one's wait is handed to the first, so that he does not stop between them; the sum
    // of frames is unchanged.
    std::vector<Track_Segment>& g = seg[e];
    auto vz = [](float a) { return a > 0 ? 1 : a < 0 ? -1 : 0; };
    for (int c = 1; c + 1 < n_int; c++) {
        Track_Segment& t = g[static_cast<size_t>(c)];
        Track_Segment& v = g[static_cast<size_t>(c) - 1];
        if (t.Angepasst) continue;
        bool weiter = false;
        // Ways without a y part are compared by sign alone, as the slope test divides by dy.
        // Slopes may differ by less than 0.3, and the signs must agree, since opposite ways have
        // the same slope.
        if (t.dy == 0 && v.dy == 0)
            weiter = vz(t.dx) == vz(v.dx);
        else if (t.dy != 0 && v.dy != 0)
            weiter = std::fabs(t.dx / t.dy - v.dx / v.dy) < 0.3f && vz(t.dx) == vz(v.dx) && vz(t.dy) == vz(v.dy);
        if (!weiter) continue;
        v.Wartezeit = static_cast<int16_t>(v.Wartezeit + t.Wartezeit);
        t.Wartezeit = 0;
    }
}

// ---- The players' frames ---------------------------------------------------------

enum Reaktion_Art { KEINE, REAKTION_A, REAKTION_B, HALTER };

void Torszene_Bau::Spieler_Frames(int e)
{
    // Pairs of action and phase from which REAKTION_B picks at random.
    static const uint8_t posen[6][2] = {{11, 1}, {12, 1}, {8, 0}, {8, 3}, {1, 1}, {1, 4}};
    const std::vector<Track_Segment>& g = seg[e];
    // his frames; the recorded part lies inside the track (af <= fa)
    Szenen_Element* zeile = El(e, 0);
    if (!zeile) return;
    // The frame counter and the running reaction live across intervals: a reaction begun near the
    // end of one goes on in the next.
    int f = 0;
    Reaktion_Art laeuft = KEINE;
    int r_frame = 0, r_sektor = 0, pose = 0;
    for (int c = 0; c < n_int; c++) {
        const Track_Segment& t = g[static_cast<size_t>(c)];
        // The events of interval c are in key frame c + 1, so this is a look at the following
        // interval. Its reactions have to start before the current one ends.
        const Track_Keyframe* ev = static_cast<size_t>(c) + 2 < kf.size() ? kf[static_cast<size_t>(c) + 2] : nullptr;
        const int gesamt = t.Wartezeit + t.Dauer;
        // Reactions, counted as frames before the interval's end.
        Reaktion_Art plan = KEINE;
        // The countdown below never falls under 1, so -1 means no start.
        int plan_rest = -1, pass_rest = -1;
        if (ev) {
            const int zweiter = ev->Zweiter_Spieler ? ev->Zweiter_Spieler - 1 : -1;
            if (zweiter == e) {
                // A second player who comes from more than 4 m away starts 26 frames early; of the
                // reaction's 60 frames, 34 then fall after the interval's end.
                if (t.Laenge > 4) plan = REAKTION_A, plan_rest = 26;
                else plan = REAKTION_B, plan_rest = 10;
            } else if (ev->Ball_Halter == e + 1 && ev->Aktion == 9 && zweiter >= 0 && zweiter < SPIELER) {
                if (seg[zweiter][static_cast<size_t>(c)].Laenge > 8) pass_rest = 4;
                else plan = REAKTION_B, plan_rest = 10;
            } else if (zweiter >= 0 && laeuft == KEINE) {
                // Everybody else reacts too, but without breaking off a reaction that is still
                // running as the interval begins.
                plan = REAKTION_B, plan_rest = 10;
            }
        }
        const bool steht = t.Laenge * 1.2f < 0.5f;
        // Metres per frame. Zeiten leaves at least one frame in every interval, so the division
        // holds.
        const float sx = t.dx / t.Dauer, sy = t.dy / t.Dauer;
        const float w = std::hypot(sx, sy);
        // More than 4 m in 40 frames counts as running.
        const bool rennt = w * 40 > 4;
        // Carries the leg movement on from the last frame if he was already walking or running;
        // otherwise it begins at phase 4.
        int basis = 4;
        if (const Szenen_Element* vor = El(e, f - 1)) {
            const int a = Element_Aktion(*vor);
            if (a == 1 || a == 8) basis = vor->phase;
        }
        float x = t.x - 52.5f, y = t.y - 35.0f, zaehler = 0;
        for (int i = 0; i < gesamt && f < af; i++, f++) {
            int aktion = 0, phase = 0;
            if (i >= t.Wartezeit) {
                // The first moving frame still shows the start position, so 40 frames make 39
                // steps. The fortieth is the opening frame of the next interval, which starts at
                // its key frame.
                if (i > t.Wartezeit) {
                    x += sx, y += sy;
                    // The phase follows the distance, not the time: 2 phases per metre running, 4
                    // walking, in a cycle of 6.
                    zaehler += (rennt ? 2 : 4) * w;
                }
                if (!steht) {
                    aktion = rennt ? 1 : 8;
                    phase = static_cast<int>(basis + zaehler) % 6;
                }
            }
            int sektor = t.Richtung;
            // Counts this frame too, so the last one has 1. An interval shorter than plan_rest
            // never meets it, and the planned reaction does not take place.
            const int rest = gesamt - i;
            if (rest == plan_rest && plan != KEINE) {
                laeuft = plan, r_frame = 0, r_sektor = t.Richtung;
            }
            if (rest == pass_rest) {
                const Track_Segment* nx = static_cast<size_t>(c) + 1 < g.size() ? &g[static_cast<size_t>(c) + 1] : nullptr;
                // Weighs the coming way with 0.6 and the present one with 0.4 and cuts to whole
                // metres. Only when both come out as 0 does he count as standing: 1 m next and 0.9
                // m now give 0.96, so 0.
                const int mx = static_cast<int>(std::fabs(0.6f * (nx ? nx->dx : 0)) + std::fabs(0.4f * t.dx));
                const int my = static_cast<int>(std::fabs(0.6f * (nx ? nx->dy : 0)) + std::fabs(0.4f * t.dy));
                if (std::hypot(mx, my) < 1) laeuft = HALTER, r_frame = 0;
                else if (laeuft == KEINE) laeuft = REAKTION_B, r_frame = 0;
            }
            // A reaction replaces action and phase only; x and y go on along the way.
            switch (laeuft) {
            case REAKTION_A:
                aktion = 3, sektor = r_sektor;
                // The four phases last 5, 5, 43 and 7 frames. The sector stays the one he had at
                // the start.
                phase = r_frame < 5 ? 0 : r_frame < 10 ? 1 : r_frame < 53 ? 2 : 3;
                if (++r_frame >= 60) laeuft = KEINE;
                break;
            case REAKTION_B: {
                // A new pose is drawn at frames 0, 8 and 16 of the 20 and shown in the second to
                // sixth frame of each group of eight; between them he stands.
                if (r_frame % 8 == 0) pose = Get_Zufall_Spiel(0, 5);
                const int b = r_frame % 8;
                if (b >= 1 && b <= 5) aktion = posen[pose][0], phase = posen[pose][1];
                else aktion = 0, phase = 0;
                if (++r_frame >= 20) laeuft = KEINE;
                break;
            }
            case HALTER:
                if (r_frame < 50) aktion = 5, phase = r_frame < 5 ? 0 : r_frame < 11 ? 1 : r_frame < 20 ? 2 : 3;
                else aktion = 3, phase = 3;
                if (++r_frame >= 60) laeuft = KEINE;
                break;
            case KEINE: break;
            }
            Set_Element(zeile[f], x, y, static_cast<uint8_t>(phase), Byte(sektor, aktion));
        }
    }
}

// ---- The ball --------------------------------------------------------------------

void Torszene_Bau::Ball_Frames()
{
    // Walks through the merged intervals, turning the holder into his kick, computing the flight
    // and placing the comments on the way. The players' frames must be written already, since both
    // the aim and the receiver's place are read from them.
    const std::vector<Track_Segment>& g = seg[SZENEN_BALL];
    int f = 0;
    size_t k = 0;   // the key frame that opens the interval
    // Frames of speech left, frames of silence after it, and the frame where the next comment is
    // due, -1 for none.
    int sprechen = 0, pause = 0, geplant = -1;
    const Track_Keyframe* geplant_kf = nullptr;
    float x = 0, y = 0, h = 0;
    // The silence only starts to run down once the speech is over.
    auto zaehle = [&]() {
        if (sprechen > 0) sprechen--;
        else if (pause > 0) pause--;
    };
    for (size_t c = 0; c < g.size(); c++) {
        const Track_Segment& t = g[c];
        const Track_Keyframe* ev = k + 1 < kf.size() ? kf[k + 1] : nullptr;
        const int start = f;
        x = t.x - 52.5f, y = t.y - 35.0f, h = 0;
        zaehle();

        const int halter = ev && ev->Ball_Halter && ev->Ball_Halter <= SPIELER ? ev->Ball_Halter - 1 : -1;
        const int ziel = ev && ev->Ziel_Spieler && ev->Ziel_Spieler <= SPIELER ? ev->Ziel_Spieler - 1 : -1;

        // The kick: the holder turns toward the target and kicks as the interval starts.
        if (halter >= 0 && (ev->Aktion == 1 || ev->Schuss)) {
            int richtung;
            const Szenen_Element* hs = El(halter, start);
            const Szenen_Element* zs = ziel >= 0 ? El(ziel, start) : nullptr;
            // Aims at where the receiver is when the interval begins; without a receiver the
            // holder faces the ball's own way.
            if (hs && zs) richtung = Calc_Richtung_Sektor(MX(*zs) - MX(*hs), MY(*zs) - MY(*hs));
            else richtung = Calc_Richtung_Sektor(t.dx, t.dy);
            int blick = hs ? Element_Sektor(*hs) : richtung;
            int countdown = t.Dauer;
            float schritt = -1;
            // Starts 40 frames before the interval, so the turn is done in time. With Dauer 40 the
            // kick begins two frames before the interval and fills six frames.
            for (int fr = start - KF_ABSTAND; fr < af && schritt < 2; fr++) {
                countdown--;
                const int links = Sektor_Differenz(richtung, blick);
                // Three frames per sector: a turn of 4 sectors starts when 12 frames are left, one
                // of a single sector at 3. Adding 7 modulo 8 is one sector back without going
                // negative.
                if (links != 0 && 3 * std::abs(links) + 1 > countdown) blick = (blick + (links > 0 ? 1 : 7)) % 8;
                if (countdown <= 1 && schritt < 0) schritt = 0.4f;
                Szenen_Element* el = El(halter, fr);
                // In the first interval these frames lie before the track. The kick still
                // advances, so it keeps its timing.
                if (!el) {
                    if (schritt >= 0) schritt += 0.3f;
                    continue;
                }
                if (schritt >= 0) {
                    // Action 2 marks the kick; Schuss searches for it later to find the moment of
                    // the shot.
                    el->aktion = Byte(blick, 2);
                    el->phase = static_cast<uint8_t>(schritt);
                    schritt += 0.3f;
                } else {
                    el->aktion = Byte(blick, Element_Aktion(*el));
                }
            }
        }

        // The flight: one leg, or two for a pass to a team-mate.
        float vz = 0;
        // One straight part of the way: its number of steps, the time it is scaled by, the way to
        // cover, and whether it runs at even speed.
        struct Bein {
            int frames;
            float T, mx, my;
            bool erstes;
        } beine[2];
        int n_beine = 1;
        if (ziel >= 0 && halter >= 0) {
            vz = 1.0f + Get_Zufall_Spiel(0, 500) * 2.0f / 501;
            // With Dauer 40 the times are 16.4 and 24.6, which make 15 and 24 steps; with the
            // opening frame that is 40.
            const float t1 = 0.4f * (t.Dauer + 1), t2 = 0.6f * (t.Dauer + 1);
            const int n1 = std::max(static_cast<int>(t1 - 1), 0);
            // Where the receiver stands when the first leg ends, in whole metres, so the ball
            // meets him in mid-run.
            const Szenen_Element* ze = El(ziel, start + 1 + n1 - 1);
            float ex = x, ey = y;
            if (ze) ex = static_cast<float>(ze->x / 256) - 52.5f, ey = static_cast<float>(ze->y / 256) - 35.0f;
            beine[0] = {n1, t1, ex - x, ey - y, true};
            float nx, ny;
            // The second leg leads to the start of the next interval. After the last interval
            // there is none, and the ball comes back by 0.4 of the first leg.
            if (c + 1 < g.size()) nx = g[c + 1].x - 52.5f - ex, ny = g[c + 1].y - 35.0f - ey;
            else nx = -0.4f * (ex - x), ny = -0.4f * (ey - y);
            beine[1] = {static_cast<int>(t2), t2, nx, ny, false};
            n_beine = 2;
        } else {
            if (ev && ev->Aktion == 1) {
                vz = 2.5f + Get_Zufall_Spiel(0, 500) * 3.0f / 501;
                // A short ball is hardly lifted.
                if (t.Laenge < 2) vz /= 1.8f;
                // Adds to the division before: under 1 m the lift is divided by 3.24 in all.
                if (t.Laenge < 1) vz /= 1.8f;
            }
            // Dauer steps of one (Dauer + 1)th each: the last step of the way is left to the next
            // interval's opening frame.
            beine[0] = {t.Dauer, static_cast<float>(t.Dauer + 1), t.dx, t.dy, true};
        }

        // Commentary: scheduled 3 frames before the end of the current leg.
        const char* text = ev ? ev->Kommentar : nullptr;
        // A comment starts only when nobody speaks and none is planned. The silence after a
        // comment is broken only by a text that begins with 1, 2 or 3.
        if (ev && sprechen == 0 && geplant < 0 &&
            (pause == 0 || (text && (text[0] == '1' || text[0] == '2' || text[0] == '3')))) {
            geplant = start + beine[0].frames - 3;
            geplant_kf = ev;
        }

        // Writes one frame of the ball after starting a comment that is due, then runs the speech
        // counters down. The legs change x, y and h before each call.
        auto ball_frame = [&](int fr) {
            if (fr == geplant && geplant_kf) {
                // The count is -1 while the scene has no comment, but the first slot is 0.
                const int n = std::max(s.Kommentar_Anzahl, 0);
                // Remains 10000 when no slot is left. Nothing is entered then, yet sprechen
                // becomes 3333, so no further comment is planned for that many frames.
                int l = 10000;
                if (n < SZENEN_KOMMENTARE - 1) {
                    const char* tx = geplant_kf->Kommentar;
                    l = Szenen_Kommentar_Laden(n, tx, tx ? tx + 80 : nullptr);
                    if (l != 10000) {
                        s.Kommentar_Frames[n] = fr;
                        s.Kommentar_Anzahl = n + 1;
                    }
                }
                // A length of 90 gives 30 frames of speech, followed by a silence of at least 20.
                if (l > 0) sprechen = l / 3, pause = Get_Zufall_Spiel(0, 29) + 20;
                geplant = -1;
                geplant_kf = nullptr;
            }
            // The height goes into two bytes, the high one in the phase: 1.5 m is 384, so 1 and
            // 128. Frames from af on are not written here.
            if (fr >= 0 && fr < af) Set_Track_Element(SZENEN_BALL * fa + fr, x, y,
                                                       static_cast<uint8_t>(static_cast<int>(h * 256) >> 8),
                                                       static_cast<uint8_t>(static_cast<int>(h * 256) & 0xFF));
            zaehle();
        };
        if (geplant >= 0 && geplant < start) geplant = start;
        // The opening frame shows the key frame's position before any step is made.
        ball_frame(f++);
        for (int b = 0; b < n_beine; b++) {
            const Bein& bein = beine[b];
            for (int j = 0; j < bein.frames; j++) {
                const float links = static_cast<float>(bein.frames - j);
                // The second leg slows down evenly. With 24 steps and T = 24.6 the factors add up
                // to about 24.4, so some 99 percent of the way is covered.
                const float faktor = bein.erstes ? 1.0f : 2 * links / bein.T;
                x += faktor * bein.mx / bein.T;
                y += faktor * bein.my / bein.T;
                h += vz * 0.05f;
                vz -= 0.367875f;
                // On the ground the ball springs up with 30 percent of its speed: falling at 3 it
                // rises at 0.9. Falling at 1.5 would give 0.45, under the 0.5 limit, and it rolls
                // on.
                if (h < 0) {
                    vz = -0.3f * vz;
                    h = 0;
                    if (vz < 0.5f) vz = 0, h = 0;
                }
                ball_frame(f++);
            }
        }
        // The interval's frames are complete even when the legs came out short.
        while (f < start + t.Dauer) ball_frame(f++);
        // A single leg writes Dauer + 1 frames; stepping back lets the next interval's opening
        // frame overwrite the extra one.
        f = start + t.Dauer;
        // Steps over the key frames swallowed by the merge, so that k again opens the next
        // interval.
        k += 1 + t.Verbunden;
    }
    // In the frames added for a shot the ball lies where it ended, until Make_Torwart_Track is
    // called.
    for (; f < fa; f++) Set_Track_Element(SZENEN_BALL * fa + f, x, y, 0, 0);
    // Speech that outlasts the scene is reported to the play state.
    if (sprechen > 0) s.Kommentar_Laeuft = 1;
}

// ---- The shot ---------------------------------------------------------------------

void Torszene_Bau::Schuss(int)
{
    // Baue calls this only with a holder from 1 to 22 in the last key frame, so the shooter's
    // number is valid.
    const Track_Keyframe& letzter = *kf.back();
    const int schuetze = letzter.Ball_Halter - 1;
    int schuss = -1;
    for (int f = af - 1; f >= 0; f--) {
        const Szenen_Element* el = El(schuetze, f);
        if (el && Element_Aktion(*el) == 2) {
            schuss = f;
            break;
        }
    }
    // The shot is set 4 frames before the last kick frame, and not before frame 0. If the last
    // interval starts at 160, the kick fills 158 to 163 and the shot is at 159. In a scene of one
    // interval the kick ends at frame 3, which gives 0.
    schuss = std::max((schuss >= 0 ? schuss : af - 1) - 4, 0);

    Torwart_Auftrag a;
    a.Schuss_Frame = static_cast<int16_t>(schuss);
    const Szenen_Element* ball = El(SZENEN_BALL, schuss);
    a.Ball_X = ball ? static_cast<float>(ball->x / 256) - 52.5f : 0.0f;
    a.Ball_Y = ball ? static_cast<float>(ball->y / 256) - 35.0f : 0.0f;
    a.Ball_Z = 0;
    // The distance to the end line plus 40: from x = 37.5 that is 55.
    a.Ball_Tempo = (52.5f - std::fabs(a.Ball_X)) + 40;
    a.Seite = static_cast<int8_t>(schuetze < 11 ? 1 : -1);
    a.Tor_X = a.Seite * 51.5f;
    auto r = []() { return Get_Zufall_Spiel(0, 500); };
    if (s.Tor) {
        if (r() * 5 / 501 > 4) {
            a.Ziel_Y = 2 - r() * 4.0f / 501;
        } else {
            // Spreads the aim over 2 to 3.2 m on either side of the goal's middle: values above 0
            // move out by 2, the others by -2.
            const float t = 1.2f - r() * 2.4f / 501;
            a.Ziel_Y = t > 0 ? t + 2 : t - 2;
        }
    } else {
        // Without a goal the aim lies anywhere from 5 down to about -5 m.
        a.Ziel_Y = 5 - r() * 10.0f / 501;
    }
    a.Kurve = 0;
    a.Schuetze = static_cast<int8_t>(schuetze);
    a.Schuetze_Anlauf = 0;
    a.Ziel_Spieler = -1;
    // The scorer runs toward the camera's eye; before any frame was drawn the
    // eye is where camera 2 stands.
    const br_vector3& auge = Kamera_3D.L_Gesetzt ? Kamera_3D.C : Kamera_Positionen[0];
    // The eye is in 16.16 fixed point, with height as its second part and the pitch's y as its
    // third, hence the swapped indices.
    a.Jubel_Punkt_X = static_cast<float>(auge.v[0]) / 65536.0f;
    a.Jubel_Punkt_Y = static_cast<float>(auge.v[2]) / 65536.0f;
    a.Jubel_Punkt_Z = static_cast<float>(auge.v[1]) / 65536.0f;
    a.Torwart_Aktiv = 1;
    a.Steh_Start = af - 41;
    a.Torwart_Auf_Linie = 0;
    // The goalkeeper of the team that did not shoot.
    const int torwart = a.Seite > 0 ? 11 : 0;
    const Szenen_Element* tw = El(torwart, schuss);
    a.Torwart_X = tw ? MX(*tw) : a.Seite * 52.0f;
    a.Torwart_Y = tw ? MY(*tw) : 0.0f;
    a.Frame_Anzahl = static_cast<int16_t>(fa);

    // Every player stands on from two frames before the end of the recorded part.
    for (int e = 0; e < SPIELER; e++) {
        // Spieler_Frames stops at af, and the added frames are still zero, which is the pitch
        // corner. They are filled before Make_Torwart_Track is called, so this copy cannot cover
        // what that call does.
        const Szenen_Element* q = El(e, af - 2);
        if (!q) continue;
        const Szenen_Element kopie = *q;
        for (int f = af - 1; f < fa; f++) *El(e, f) = kopie;
    }
    const int ende = Make_Torwart_Track(a);
    // Playback runs 40 frames past the returned frame, but not beyond the track.
    s.Frame_Ende = static_cast<int16_t>(std::min(ende + 40, fa));
}

// ---- Smoothing --------------------------------------------------------------------

void Torszene_Bau::Drehen(int e)
{
    // the recorded part lies inside the track: af <= fa
    Szenen_Element* z = El(e, 0);
    if (!z) return;
    // Each frame is compared with the one before, already smoothed, so a sharp turn spreads over
    // several frames. It has to run after Ball_Frames, which also changes sectors.
    for (int f = 1; f < af; f++) {
        Szenen_Element& el = z[f];
        const int alt = Element_Sektor(z[f - 1]);
        const int d = Sektor_Differenz(Element_Sektor(el), alt);
        if (std::abs(d) <= 1) continue;
        // Odd frames turn by one sector, even ones hold. From 0 to 4 beginning at frame 10: 0, 1,
        // 1, 2, 2, 3, and at frame 16 the last single sector passes the test above.
        const int neu = f % 2 ? (alt + (d > 0 ? 1 : 7)) % 8 : alt;
        el.aktion = Byte(neu, Element_Aktion(el));
    }
}

// The pairs of players, both free to be pushed (present, standing, walking
// or running), who stand within 76/256 m of each other in x and in y, as
// i x 32 + j with i < j, in the order of i and then j. `ordnung` holds every
// player as (x + 32768) x 32 + entity, ordered; the order is kept from frame
// to frame: players move little between frames, so sorting it again costs
// about a pass.
int Nahe_Paare(const int16_t* px, const int16_t* py, const bool* frei, uint32_t* ordnung, uint16_t* paare)
{
    // Refreshes the keys in last frame's order. The offset makes x non-negative, so unsigned
    // comparison follows x; the low five bits hold the entity and settle ties. `ordnung` must name
    // every player exactly once.
    for (int a = 0; a < SPIELER; a++) {
        const uint32_t e = ordnung[a] & 31;
        ordnung[a] = static_cast<uint32_t>(px[e] + 32768) << 5 | e;
    }
    for (int a = 1; a < SPIELER; a++) {
        const uint32_t schluessel = ordnung[a];
        int b = a;
        for (; b > 0 && ordnung[b - 1] > schluessel; b--) ordnung[b] = ordnung[b - 1];
        ordnung[b] = schluessel;
    }
    int n = 0;
    for (int a = 0; a < SPIELER; a++) {
        const int i = static_cast<int>(ordnung[a] & 31);
        if (!frei[i]) continue;
        // 0.3 m is 76.8 units, so whole differences up to 76 cover every distance below it. The
        // list is ordered by x, and the inner loop can stop at the first player beyond.
        const uint32_t grenze = (ordnung[a] >> 5) + 76;
        for (int b = a + 1; b < SPIELER && (ordnung[b] >> 5) <= grenze; b++) {
            const int j = static_cast<int>(ordnung[b] & 31);
            if (!frei[j] || std::abs(py[i] - py[j]) > 76) continue;
            // Players 3 and 14 become 3 x 32 + 14 = 110, whichever was met first.
            paare[n++] = static_cast<uint16_t>(std::min(i, j) * 32 + std::max(i, j));
        }
    }
    std::sort(paare, paare + n);
    return n;
}

void Torszene_Bau::Trennen()
{
    // Only standing, running and walking players may be pushed; kicks and the other actions keep
    // their place.
    auto geht = [](const Szenen_Element& e) {
        const int a = Element_Aktion(e);
        return a == 0 || a == 1 || a == 8;
    };
    auto abstand = [&](int i, int j, int f) {
        const Szenen_Element *a = El(i, f), *b = El(j, f);
        return std::hypot((a->x - b->x) / 256.0f, (a->y - b->y) / 256.0f);
    };
    // Two players closer than 0.3 m are pushed apart, pair by pair in the
    // order of their numbers. Only pairs near each other in x and y can be
    // that close, and they are few: those are found by the order along x,
    // found again whenever a push moved anybody.
    uint32_t ordnung[SPIELER];
    // Any order naming each player once will do; the first call sorts it.
    for (int e = 0; e < SPIELER; e++) ordnung[e] = static_cast<uint32_t>(e);
    int16_t px[SPIELER], py[SPIELER];
    bool frei[SPIELER];
    uint16_t paare[SPIELER * (SPIELER - 1) / 2];
    // each player's frames (the recorded part lies inside the track: af <= fa)
    Szenen_Element* zeile[SPIELER];
    for (int e = 0; e < SPIELER; e++) zeile[e] = El(e, 0);
    for (int f = 0; f < af; f++) {
        auto laden = [&] {
            for (int e = 0; e < SPIELER; e++) {
                const Szenen_Element& el = zeile[e][f];
                px[e] = el.x, py[e] = el.y;
            }
        };
        // Stays valid for the whole frame, since a push changes x and y but not the action.
        for (int e = 0; e < SPIELER; e++) frei[e] = s.Anwesend[e] && geht(zeile[e][f]);
        laden();
        int anzahl = Nahe_Paare(px, py, frei, ordnung, paare);
        for (int q = 0; q < anzahl; q++) {
            const int i = paare[q] / 32, j = paare[q] % 32;
            // The search works with a square: 70 units apart both in x and in y is 0.39 m and
            // needs no push.
            if (std::hypot((px[i] - px[j]) / 256.0f, (py[i] - py[j]) / 256.0f) >= 0.3f) continue;
            // The moment of their closest approach.
            float naechst = 42;
            int k = 0;
            // Goes forward as long as the gap shrinks. The first frame where it does not ends the
            // search, and k - 1 is the closest one.
            while (f + k < af) {
                const float d = abstand(i, j, f + k);
                if (d >= naechst) break;
                naechst = d;
                k++;
            }
            k = std::max(k - 1, 0);
            const Szenen_Element &ai = *El(i, f + k), &bj = *El(j, f + k);
            float rx = static_cast<float>(ai.x - bj.x), ry = static_cast<float>(ai.y - bj.y);
            auto bewegung = [&](int e, int& mx, int& my) {
                mx = my = 0;
                if (f == 0) return;
                mx = El(e, f)->x - El(e, f - 1)->x;
                my = El(e, f)->y - El(e, f - 1)->y;
            };
            int ix, iy, jx, jy;
            bewegung(i, ix, iy);
            bewegung(j, jx, jy);
            // Zero when the steps are parallel or one player does not move. The direction then
            // comes from a step instead of from the gap. 64 bits are needed because a difference
            // of two coordinates can reach 65535, and the product of two would overflow an int.
            if (int64_t{ix} * jy - int64_t{iy} * jx == 0) {
                if (iy > 0 || ix > 0) rx = static_cast<float>(iy), ry = static_cast<float>(ix);
                else rx = static_cast<float>(jy), ry = static_cast<float>(jx);
            }
            const float l = std::hypot(rx, ry);
            // No step to go by, as in frame 0: no direction, no push and no division by zero.
            if (l <= 0) continue;
            rx /= l, ry /= l;
            // What is missing to 0.3 m at the closest moment, always above 0 here. Both players
            // are moved by this amount, in opposite directions.
            const float p = 0.3f - naechst;
            auto schiebe = [&](int fr, float menge) {
                Szenen_Element* ei = El(i, fr);
                Szenen_Element* ej = El(j, fr);
                if (!ei || !ej || fr >= af) return;
                ei->x = static_cast<int16_t>(ei->x + static_cast<int>(rx * menge * 256));
                ei->y = static_cast<int16_t>(ei->y + static_cast<int>(ry * menge * 256));
                ej->x = static_cast<int16_t>(ej->x - static_cast<int>(rx * menge * 256));
                ej->y = static_cast<int16_t>(ej->y - static_cast<int>(ry * menge * 256));
            };
            schiebe(f + k, p);
            // The push fades by 0.05 m per frame on both sides, so nobody jumps: a gap of 0.1 m
            // gives 0.2 at the closest frame, then 0.15, 0.1 and 0.05.
            for (int m = 1; p - 0.05f * m > 0; m++) {
                schiebe(f + k - m, p - 0.05f * m);
                schiebe(f + k + m, p - 0.05f * m);
            }
            // The push may have moved this frame's players: the pairs after
            // this one are taken from where everybody stands now.
            const uint16_t dieses = paare[q];
            laden();
            anzahl = Nahe_Paare(px, py, frei, ordnung, paare);
            // Goes on with the first pair after this one, even if the new list no longer has it.
            // Pairs are thus taken in rising order and the loop ends, although the list is
            // rebuilt.
            q = static_cast<int>(std::upper_bound(paare, paare + anzahl, dieses) - paare) - 1;
        }
    }
}

bool Baue(const uint8_t* aufnahme, int32_t laenge)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    // 1. The state of a new recorded scene.
    Szene_Neu_Anfangen(0);
    if (!aufnahme || laenge < 4) return false;

    // 2. One key frame per recorded frame, up to the end mark.
    Torszene_Bau bau;
    // The header's bytes 2 and 3, low byte first, hold the offset of the first frame.
    int p = aufnahme[2] | aufnahme[3] << 8;
    int ausgang = 0;
    Track_Keyframe* letzter = nullptr;
    bool halter_gesehen = false;
    while (p >= 0) {
        if (p + 3 <= laenge && aufnahme[p] == 0xFF && aufnahme[p + 1] == 0xFE && aufnahme[p + 2] == 0xFF) {
            // The byte after the mark tells how the scene ended; it counts as 0 if the recording
            // stops before it.
            ausgang = p + 3 < laenge ? aufnahme[p + 3] : 0;
            break;
        }
        if (p + FRAME_GROESSE > laenge) break;   // a cut recording ends here
        const uint8_t* frame = aufnahme + p;
        const int q = p + FRAME_GROESSE;
        // Only a complete frame may serve as the next one: Keyframe_Aus_Frame reads its holder to
        // find who receives a pass.
        const bool naechster = q + FRAME_GROESSE <= laenge &&
                               !(aufnahme[q] == 0xFF && aufnahme[q + 1] == 0xFE && aufnahme[q + 2] == 0xFF);
        auto k = std::make_unique<Track_Keyframe>();
        Keyframe_Aus_Frame(frame, naechster ? aufnahme + q : nullptr, *k);
        // An x cell of 0 means not on the pitch in this frame; one frame with another value makes
        // the entity present for the scene.
        for (int e = 0; e < SZENEN_ENTITAETEN; e++)
            if (frame[e]) s.Anwesend[e] = 1;
        if (!halter_gesehen && k->Ball_Halter && k->Ball_Halter <= SPIELER) {
            halter_gesehen = true;
            s.Label_Spieler[0] = static_cast<uint8_t>(k->Ball_Halter - 1);
        }
        // Taken before the move: the list owns the node, while the builder and the tail pointer
        // only borrow it.
        Track_Keyframe* roh = k.get();
        if (letzter) letzter->Naechster = std::move(k);
        else s.Keyframes = std::move(k);
        letzter = roh;
        bau.kf.push_back(roh);
        p = q;
    }
    s.Tor = ausgang == 1 ? 1 : 0;
    s.Ball_Aus = ausgang == 2 || ausgang == 5 ? 1 : 0;
    // A single key frame has no interval; the track stays empty.
    if (bau.kf.size() < 2) return false;

    // 3. Which way team A plays; 4. partners, holders and tacklers tied up.
    const int d = bau.kf[0]->x[0] > bau.kf[0]->x[11] ? 1 : -1;
    // Comes before the goalkeepers' step, which leaves everybody marked here in place.
    bau.Anpassen(d);
    // 5. Goalkeepers come off their line while the ball is far.
    bau.Torwarte_Heraus();
    // 6. A scene that ends with a shot (or the ball over the end line near a goal).
    Track_Keyframe& ende = *bau.kf.back();
    if (ende.Aus == 1 && std::fabs(ende.x[SZENEN_BALL] - 52.5f) > 45) ende.Schuss = 1;
    // Needs a player on the ball, because Schuss takes the shooter from the last key frame.
    const bool schuss = (ende.Schuss || s.Tor) && ende.Ball_Halter && ende.Ball_Halter <= SPIELER;
    // Anpassen does not reach the last key frame, so the kick is set here. Without action 1
    // Ball_Frames would not lift the ball.
    if (schuss && ende.Aktion == 0) ende.Aktion = 1;

    // 7.-10. Intervals and their timing.
    bau.n_int = static_cast<int>(bau.kf.size()) - 1;
    // From here the order is fixed: Zeiten needs the lengths, and the runs without a stop need the
    // waits that Zeiten sets.
    bau.Intervalle();
    for (int e = 0; e < SPIELER; e++) bau.Zeiten(e);
    bau.Ball_Verbinden();
    for (int e = 0; e < SPIELER; e++) bau.Laeufe_Ohne_Halt(e);

    // 11. The track.
    bau.af = KF_ABSTAND * bau.n_int;
    // A shot adds 5 x 40 frames: ten key frames make 9 intervals, so af = 360 and fa = 560.
    bau.fa = KF_ABSTAND * (bau.n_int + (schuss ? 5 : 0));
    // Checked before the counts are narrowed to 16 bits.
    if (bau.fa > 32000) return false;
    s.Aufnahme_Frames = static_cast<int16_t>(bau.af);
    // Must be set before anything is written, since Track_Element computes its index from it.
    s.Frame_Anzahl = s.Frame_Ende = static_cast<int16_t>(bau.fa);
    s.Track.assign(static_cast<size_t>(bau.fa + 1) * SZENEN_ENTITAETEN, Szenen_Element{});

    // 12., 13. Players, then the ball.
    for (int e = 0; e < SPIELER; e++) bau.Spieler_Frames(e);
    bau.Ball_Frames();
    // 14. The shot with the goalkeeper's reaction.
    if (schuss) bau.Schuss(d);
    // 15., 16. Turning and separation.
    for (int e = 0; e < SPIELER; e++) bau.Drehen(e);
    // Comes after every step that sets positions, so none of them can undo a push.
    bau.Trennen();
    s.Aktuelles_Frame = -1;
    return true;
}

}  // namespace

void Keyframe_Aus_Frame(const uint8_t* frame, const uint8_t* naechster, Track_Keyframe& k)
{
    // A frame begins with 23 x cells and 23 y cells, one byte each; the event bytes start at 46.
    for (int e = 0; e < SZENEN_ENTITAETEN; e++) {
        k.x[e] = frame[e] * ZELLE_X;
        k.y[e] = frame[SZENEN_ENTITAETEN + e] * ZELLE_Y;
        k.Angepasst[e] = 0;
        k.Partner[e] = 0xFF;
    }
    const uint8_t* z = frame + 46;
    const int halter = z[0], aktion = z[1], ende = z[2], in_luft = z[4], tackler = z[5], verloren = z[6], tor = z[7];
    k.Ball_Halter = static_cast<uint8_t>(halter);
    k.Aus = static_cast<uint8_t>(ende == 1 || ende == 2 ? ende : 0);
    k.Frei[0] = z[3];
    k.Frei[1] = z[4];
    k.Zweiter_Spieler = static_cast<uint8_t>(tackler);
    k.Frei2 = z[6];
    // Set by event action 0 or by the goal byte.
    k.Schuss = static_cast<uint8_t>(aktion == 0 || tor ? 1 : 0);
    k.Ziel_Spieler = 0;
    // The receiver of a pass is not recorded. He is taken to be the holder in the next frame, if
    // both are players of the same team; otherwise the target stays 0.
    if (aktion == 1 && naechster && halter) {
        const int neu = naechster[46];
        if (neu && neu <= SPIELER && halter <= SPIELER && Team(neu - 1) == Team(halter - 1))
            k.Ziel_Spieler = static_cast<uint8_t>(neu);
    }
    // The first match wins: a ball in the air counts as a kick even with a tackler there. A tackle
    // gives 9 if the ball was lost and 10 if not.
    if (!halter) k.Aktion = 0xFF;
    else if ((aktion == 0 || aktion == 1) && in_luft) k.Aktion = 1;
    else if (tackler && verloren) k.Aktion = 9;
    else if (tackler) k.Aktion = 10;
    else k.Aktion = 0;
    // Points into the recording, so that buffer has to outlive the key frames' use. From byte 85
    // to the frame's end are 160 bytes, 80 for the text and 80 for the script.
    k.Kommentar = reinterpret_cast<const char*>(frame + 85);
    k.Naechster.reset();
}

bool Make_Torszene(const uint8_t* aufnahme, int32_t laenge)
{
    Szene_3D_Notieren("Make_Torszene", {laenge});
    // Catches failed allocations from the key frames to the track; other exceptions pass through
    // to the caller.
    try {
        return Baue(aufnahme, laenge);
    } catch (const std::bad_alloc&) {
        // No scene to play: what was built is dropped.
        Szenen_Zustand.Track.clear();
        // With no frames and an empty track, Track_Element answers null for every entity.
        Szenen_Zustand.Frame_Anzahl = Szenen_Zustand.Frame_Ende = 0;
        return false;
    }
}
