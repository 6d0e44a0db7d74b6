/*
 * Simulates a shot frame by frame and writes ball, goalkeeper and shooter into the track shared
 * through Szenen_Zustand. Make_Torwart_Track builds one Flug around the caller's order; Einrichten
 * picks the keeper's case and the flight values, Fliegen moves the ball, and on arrival Aktion
 * writes the reaction and may turn or stop the ball. A header or volley ends the first leg, and
 * the same two steps then run again for the shot at goal. Einrichten must come before Fliegen in
 * both legs, and the order's ball position and speed change as the flight goes on.
 */
#include "scene3d/torwart_3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene3d/szenen_hilfen.h"
#include "scene3d/szenen_track.h"
#include "world/zufall.h"

namespace {

int Torwart_Zufall() { return Get_Zufall_Spiel(0, 500); }

// Sector in the high four bits, action in the low four: sector 3 with action 9 gives 0x39.
uint8_t Torwart_Byte(int sektor, int aktion) { return static_cast<uint8_t>((sektor & 15) << 4 | (aktion & 15)); }

// One frame of one entity, only inside that entity's frames.
void Setze(int e, int f, float x, float y, int phase, uint8_t aktion)
{
    // The track holds one block of n frames per entity. With 400 frames, entity 2 starts at 800,
    // and frame 400 of it would already be entity 3's first, hence the range check.
    const int n = Szenen_Zustand.Frame_Anzahl;
    if (f < 0 || f >= n) return;
    Set_Track_Element(e * n + f, x, y, static_cast<uint8_t>(phase), aktion);
}

// The ball has no phase or action, so these two bytes carry its height in 1/256 m, high byte
// first: 1.1 m becomes 281, phase 1 and action 25. Clamping keeps a negative height from wrapping
// round.
void Setze_Ball(int f, float x, float y, float hoehe)
{
    const int h = std::clamp(static_cast<int>(hoehe * 256), 0, 0xFFFF);
    Setze(SZENEN_BALL, f, x, y, h >> 8, static_cast<uint8_t>(h & 0xFF));
}

// Track positions are 1/256 m counted from a corner of the pitch; subtracting half the length
// gives centre metres, so 13440 is x = 0.
float Meter_X(const Szenen_Element& e) { return e.x / 256.0f - 52.5f; }
float Meter_Y(const Szenen_Element& e) { return e.y / 256.0f - 35.0f; }

enum Fall : int { FANGEN = 0, ABWEHREN = 1, HECHT_HALB = 2, STEHT = 3, HECHT = 5, STILL = 7, KOPF = 10, VOLLEY = 11 };

// Working state of the flight, kept across both legs. It holds the order and the scene state by
// reference, so what it changes there is seen by the caller at once.
struct Flug {
    Torwart_Auftrag& a;
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    int seite = 1;
    int torwart = 11;
    int tw_sektor = 0;
    float kx = 0, ky = 0;
    int fall = STILL;
    // (ux, uy) is the unit direction of flight and (px, py) the unit vector across it, along which
    // the swerve is drawn.
    float ux = 0, uy = 0, px = 0, py = 0;
    // The climb speed is in metres per 40 frames like the order's speeds; the height is in metres.
    float vz = 0, hoehe = 0;
    // Distance still to go on each axis, counted down by Fliegen until one runs out, and the leg's
    // full length l0 as the base for the swerve.
    float dx = 0, dy = 0, l0 = 1;
    bool gefangen = false;
    bool ziel_erledigt = false;
    bool ende = false;        // the leg ended with a header or volley
    bool angekommen = false;  // the leg's first arrival is done
    bool netz_beruehrt = false;
    bool ankunft_gesetzt = false;
    int ball_frei_ab = 0;     // the ball's frames before this one are written by an action
    int frame = 0;
    int anlauf_sektor = 0;

    explicit Flug(Torwart_Auftrag& auftrag) : a(auftrag) {}

    // True only in a first leg toward a team-mate. Once ziel_erledigt is set, the same code treats
    // the flight as a shot at goal.
    bool Mit_Ziel() const { return a.Ziel_Spieler >= 0 && !ziel_erledigt; }

    void Einrichten();
    void Anlauf(float x0, float y0);
    void Fliegen();
    void Aktion(int f);
    void Rutschen(int f, float y, int aktion, const int* phasen, int anzahl);
    int Jubel();
};

void Flug::Einrichten()
{
    a.Tor = static_cast<uint8_t>(s.Tor ? 1 : 0);
    const float x0 = a.Ball_X, y0 = a.Ball_Y;
    // px is made non-negative below, so this sign bends a ball near the attacked goal line back
    // toward the middle of the pitch, not over the line.
    if (std::fabs(a.Ball_X) > 45) a.Kurve = -seite * std::fabs(a.Kurve);

    // A keeper on his line is placed from frame 0; otherwise only the frames from the shot on are
    // written and his earlier track stays as it is.
    if (a.Torwart_Auf_Linie) {
        kx = seite * 52.0f, ky = 0;
        Fill_Track_Position(torwart, 0, a.Frame_Anzahl, kx, ky, 0, Torwart_Byte(tw_sektor, 0));
    } else {
        kx = a.Torwart_X, ky = a.Torwart_Y;
        Fill_Track_Position(torwart, a.Schuss_Frame, a.Frame_Anzahl, kx, ky, 0, Torwart_Byte(tw_sektor, 0));
    }

    // The case chosen here also sets h1 and h2, the two heights from which Calc_Flugzeit works out
    // the starting climb speed.
    float h1 = 0.4f, h2 = 1.8f;
    const float az = std::fabs(a.Ziel_Y);
    if (Mit_Ziel()) {
        fall = a.Kopfball ? KOPF : VOLLEY;
        h1 = a.Kopfball ? 1.8f : 0.0f;
        h2 = a.Kopfball ? 2.0f : 1.4f;
    } else if (a.Tor) {
        fall = HECHT_HALB, h1 = 0.5f, h2 = 2.2f;
        // The shot comes from behind a keeper who left his line.
        if (!a.Torwart_Auf_Linie && seite * x0 > seite * kx) fall = STEHT;
    } else if (Torwart_Zufall() * 5 / 501 > 4 || s.Ball_Aus || (!a.Torwart_Auf_Linie && a.Torwart_X == -1.0f)) {
        fall = HECHT, h1 = az < 3.8f ? 2.9f : 0.4f, h2 = 4.0f;
        if (az < 3.8f) s.Abwehr_Kommentar = 1;
    } else if (az < 0.8f) {
        fall = FANGEN, h1 = 1.5f, h2 = 1.7f;
    } else if (az < 1.6f) {
        fall = ABWEHREN, h1 = 1.6f, h2 = 1.8f;
    } else if (az > 4.5f) {
        fall = STEHT, h1 = 0.5f, h2 = 3.0f;
        s.Abwehr_Kommentar = 0;
    } else {
        fall = HECHT_HALB, h1 = 0.4f, h2 = 1.8f;
        if (az > 4.2f && Torwart_Zufall() * 2 / 501 > 1) s.Abwehr_Kommentar = 1;
    }
    // Comes after the choice of heights, so the ball keeps its arc even when the keeper's case is
    // replaced.
    if (!a.Torwart_Aktiv) fall = STILL;

    float zx = a.Tor_X, zy = a.Ziel_Y;
    if (Mit_Ziel()) {
        zx = a.Ziel_Punkt_X, zy = a.Ziel_Punkt_Y;
    } else if (fall == HECHT_HALB) {
        if (zy > 3.2f) zy = 3.3f;
        if (zy < -3.2f) zy = -3.2f;
    } else if (fall == FANGEN || fall == ABWEHREN) {
        zx = kx, zy = ky;
    }
    a.Weg_X = zx - a.Ball_X;
    a.Weg_Y = zy - a.Ball_Y;
    // A ball already at its aim point has no direction; the test leaves a zero vector instead of
    // dividing by zero.
    const float weg = std::hypot(a.Weg_X, a.Weg_Y);
    ux = weg > 0 ? a.Weg_X / weg : 0.0f;
    uy = weg > 0 ? a.Weg_Y / weg : 0.0f;
    px = uy, py = -ux;
    if (px < 0) px = -px, py = -py;
    // A swerve of more than a tenth of the way is cut to a tenth of itself: 3 m over 20 m becomes
    // 0.3 m, while 3 m over 40 m stays.
    if (10 * std::fabs(a.Kurve) > weg) a.Kurve /= 10;

    vz = Calc_Flugzeit(a, h1, h2, ux, uy, a.Ball_Z);
    hoehe = a.Ball_Z;
    dx = std::fabs(a.Weg_X);
    dy = std::fabs(a.Weg_Y);
    // A shot exactly along x has no way to go in y. Without this small rest, which never shrinks
    // because uy is 0, Fliegen would take the first frame as the arrival.
    if (uy == 0 && dy == 0) dy = 0.01f;
    l0 = std::max(std::hypot(dx, dy), 0.001f);
    gefangen = ende = angekommen = netz_beruehrt = false;
    Anlauf(x0, y0);
}

// The shooter's run-up: 5 to 7 m behind the ball on the line from the middle
// of the goal; the kick's contact falls on the shot frame. Drawn every time,
// written when the order asks for it.
void Flug::Anlauf(float x0, float y0)
{
    const float ziel = seite * 52.0f;
    const float d = std::max(std::hypot(ziel - x0, y0), 0.001f);
    // k scales the vector from ball to goal to the run-up's length. With the ball at (32, 0), the
    // goal at x = 52 and draws of 0, d is 20 and k 0.25, so he starts at x = 32 + 1 - 5 = 28.
    const float k = (5.0f + Torwart_Zufall() * 2.0f / 501) / d;
    const float sx = x0 + (1.0f - Torwart_Zufall() * 2.0f / 501) - (ziel - x0) * k;
    const float sy = y0 + (1.0f - Torwart_Zufall() * 2.0f / 501) + y0 * k;
    const float schritt_x = (x0 - sx) / 40, schritt_y = (y0 - sy) / 40;
    anlauf_sektor = Calc_Richtung_Sektor(schritt_x, schritt_y);
    // The second leg starts from the team-mate's place; writing again would move the shooter's
    // run-up there.
    if (!a.Schuetze_Anlauf || (a.Ziel_Spieler >= 0 && ziel_erledigt)) return;

    const int e = a.Schuetze;
    Fill_Track_Position(e, a.Steh_Start, a.Schuss_Frame - 40, sx, sy, 0, Torwart_Byte(anlauf_sektor, 0));
    const float laenge = std::hypot(schritt_x, schritt_y);
    float x = sx, y = sy, zaehler = -0.1f, weg = 0;
    bool tritt = false;
    for (int t = 0; t < 56; t++) {
        // The pace rises from 0 to nearly 2 steps a frame, which adds up to 39 of the 40 steps
        // when the shot frame comes. It then falls by 0.125 a frame, carrying him another 17
        // steps, so he runs out past the ball.
        const float f = t < 40 ? t / 40.0f * 2 : 2 - (t - 40) * 5 / 40.0f;
        x += schritt_x * f;
        y += schritt_y * f;
        weg += laenge * f;
        const int frame_nr = a.Schuss_Frame - 40 + t;
        // The counter goes 0.3, 0.7, 1.1, 1.5, 1.9 from t = 38 to 42: five kick frames with phases
        // 0, 0, 1, 1, 1, so phase 1 begins at t = 40, the shot frame.
        if (t >= 38 && zaehler < 2) {
            zaehler += 0.4f;
            tritt = zaehler < 2;
        } else {
            tritt = false;
        }
        if (tritt)
            Setze(e, frame_nr, x, y, static_cast<int>(zaehler), Torwart_Byte(anlauf_sektor, 2));
        else
            Setze(e, frame_nr, x, y, static_cast<int>(4 + 2 * weg) % 6, Torwart_Byte(anlauf_sektor, 8));
    }
    Fill_Track_Position(e, a.Schuss_Frame + 16, a.Frame_Anzahl, x, y, 0, Torwart_Byte(anlauf_sektor, 0));
}

// Before the arrival the keeper slides sideways from ky to y at 0.1 m a
// frame; phases count back from the frame before it.
void Flug::Rutschen(int f, float y, int aktion, const int* phasen, int anzahl)
{
    const float weg = std::fabs(y - ky);
    const float richtung = y > ky ? 1.0f : -1.0f;
    // The small deduction keeps rounding from adding a step to an exact multiple of 0.1 m. For
    // 0.25 m there are 3 steps, standing 0.1, 0.2 and 0.25 m short of y, so the earliest one lies
    // on ky.
    const int schritte = static_cast<int>(std::ceil(weg / 0.1f - 1e-4f));
    // A keeper off his line must not be changed before the shot frame, since his earlier frames
    // were not written here.
    const int frueh = a.Torwart_Auf_Linie ? 0 : a.Schuss_Frame;
    for (int j = 0; j < schritte; j++) {
        const int fr = f - 1 - j;
        if (fr < frueh) break;
        const float py2 = y - richtung * std::min(0.1f * (j + 1), weg);
        Setze(torwart, fr, kx, py2, j < anzahl ? phasen[j] : 0, Torwart_Byte(tw_sektor, aktion));
    }
}

void Flug::Aktion(int f)
{
    const float y = a.Ball_Y;
    const bool hoch = std::fabs(a.Ziel_Y) > 4.7f || (std::fabs(a.Ziel_Y) > 4.2f && Torwart_Zufall() * 2 / 501 > 1);
    switch (fall) {
    case FANGEN: {
        // The ball is held 0.4 m in front of him. Speed 0 together with gefangen makes Fliegen
        // stop at its next frame.
        a.Ball_X = seite * (std::fabs(kx) - 0.4f);
        a.Ball_Tempo = 0, vz = 0, gefangen = true;
        static const int phasen[4] = {2, 2, 3, 3};
        for (int i = 0; i < 4; i++) {
            Setze(torwart, f + i, kx, y, phasen[i], Torwart_Byte(tw_sektor, 9));
            Setze_Ball(f + i, a.Ball_X, y, i < 2 ? 1.6f : 1.1f);
        }
        hoehe = 1.1f;
        // Keeps Fliegen and the final fill from overwriting the four ball frames just written.
        ball_frei_ab = f + 4;
        Fill_Track_Position(torwart, f + 4, a.Frame_Anzahl, kx, y, 3, Torwart_Byte(tw_sektor, 9));
        static const int vorher[1] = {1};
        Rutschen(f, y, 9, vorher, 1);
        break;
    }
    case ABWEHREN: {
        // dx is below zero when the ball has flown past its mark, and 0.8 of that is thrown back:
        // kx 52 and dx -0.5 give 52 - 0.3 - 0.4 = 51.3. Turning ux then sends the ball back out,
        // at half speed and climbing.
        a.Ball_X = seite * (std::fabs(kx) - 0.3f + 0.8f * dx);
        ux = -ux, vz = 1.2f * std::fabs(vz), a.Ball_Tempo *= 0.5f;
        for (int i = 0; i < 4; i++) Setze(torwart, f + i, kx, y, 3, Torwart_Byte(tw_sektor, 10));
        Fill_Track_Position(torwart, f + 4, a.Frame_Anzahl, kx, y, 0, Torwart_Byte(tw_sektor, 0));
        static const int vorher[5] = {3, 2, 2, 1, 1};
        Rutschen(f, y, 10, vorher, 5);
        break;
    }
    case HECHT_HALB:
    case HECHT: {
        // Applies to goals too, where the ball flies on slower. A ball turned away below loses a
        // further fifth: 30 becomes 15, then 12.
        if (fall == HECHT_HALB) a.Ball_Tempo *= 0.5f;
        float hecht_y;
        if (!a.Tor && fall == HECHT_HALB && !hoch) {
            a.Ball_X = seite * (std::fabs(kx) - 0.3f + 0.8f * dx);
            ux = -ux, uy *= 1.5f, a.Ball_Tempo *= 0.8f;
            hecht_y = y > 0 ? y - 1 : y + 1;
        } else if (s.Standard_Art == 1) {
            hecht_y = Torwart_Zufall() * 2 / 501 > 1 ? ky - 2.0f * seite : ky + 2.0f * seite;
        } else {
            // He dives 2 m toward the ball's side, whichever goal he keeps.
            hecht_y = y > 0 ? ky + 2.0f : ky - 2.0f;
        }
        // Multiplying by seite mirrors the choice between the goals: diving to y = -2 at the +x
        // goal and to y = 2 at the -x goal both give action 12.
        const int aktion = seite * hecht_y < 0 ? 12 : 11;
        for (int i = 0; i < 8; i++) Setze(torwart, f + i, kx, hecht_y, 5, Torwart_Byte(tw_sektor, aktion));
        Fill_Track_Position(torwart, f + 8, a.Frame_Anzahl, kx, hecht_y, 0, Torwart_Byte(tw_sektor, 0));
        // The dive is written backwards from the arrival. From ky = 0 to 2 m he is at 24/13, about
        // 1.85 m, one frame before it and at 6/13, about 0.46 m, ten frames before it.
        static const int phasen[10] = {4, 4, 3, 3, 3, 3, 2, 2, 1, 1};
        for (int j = 0; j < 10; j++) {
            const int k = 9 - j;   // a - 10 + k
            Setze(torwart, f - 1 - j, kx, ky + (3 + k) * (hecht_y - ky) / 13, phasen[j], Torwart_Byte(tw_sektor, aktion));
        }
        break;
    }
    case STEHT:
        Fill_Track_Position(torwart, a.Steh_Start, a.Frame_Anzahl, kx, ky, 0, Torwart_Byte(tw_sektor, 0));
        if (!a.Tor) s.Abwehr_Kommentar = 1;
        break;
    case STILL:
        if (!a.Tor) s.Abwehr_Kommentar = 1;
        break;
    case KOPF:
    case VOLLEY: {
        const int e = a.Ziel_Spieler;
        const int n = s.Frame_Anzahl;
        if (fall == KOPF) {
            // The facing is read where the header begins, before its frames are overwritten, so he
            // keeps the direction he had. The clamp keeps the lookup inside his track.
            const Szenen_Element* el = Track_Element(e, std::clamp(f - 8, 0, std::max(n - 1, 0)));
            const int sektor = el ? Element_Sektor(*el) : 0;
            for (int fr = f - 8; fr <= f + 7; fr++)
                Setze(e, fr, a.Ziel_Punkt_X, a.Ziel_Punkt_Y, (fr - (f - 8)) / 4, Torwart_Byte(sektor, 4));
        } else {
            const Szenen_Element* el = Track_Element(e, std::clamp(f - 3, 0, std::max(n - 1, 0)));
            const int sektor = el ? Element_Sektor(*el) : 0;
            // The arrival frame f is the last one of phase 0; phase 1 follows the contact.
            for (int i = 0; i < 8; i++) Setze(e, f - 3 + i, a.Ziel_Punkt_X, a.Ziel_Punkt_Y, i < 4 ? 0 : 1, Torwart_Byte(sektor, 2));
        }
        // Puts the ball exactly on the meeting point, from which the second leg sets out.
        a.Ball_X = a.Ziel_Punkt_X, a.Ball_Y = a.Ziel_Punkt_Y;
        ende = true;
        break;
    }
    default:
        break;
    }
}

void Flug::Fliegen()
{
    for (; frame < a.Frame_Anzahl && !ende; frame++) {
        // A ball at rest ends the loop early, and frame then tells the caller where its fill has
        // to begin.
        const bool bewegt = a.Ball_Tempo > 0 || ((hoehe > 0 || vz != 0) && !gefangen);
        if (!bewegt) break;
        const int f = frame;
        const float mx = a.Ball_Tempo * ux / 40, my = a.Ball_Tempo * uy / 40;
        a.Ball_X += mx;
        a.Ball_Y += my;
        if (dx >= 0) dx -= std::fabs(mx);
        if (dy >= 0) dy -= std::fabs(my);
        if (!gefangen && (hoehe > 0 || vz > 0)) {
            hoehe += vz / 40;
            vz -= 0.4905f;
            if (hoehe >= 15 && vz > 0) vz = 0;
        }
        if (std::fabs(a.Ball_X) > 59 || std::fabs(a.Ball_Y) > 44.5f) {
            if (std::fabs(a.Ball_X) > 59) a.Ball_X = seite * 58.8f;
            if (std::fabs(a.Ball_Y) > 44.5f) a.Ball_Y = a.Ball_Y > 0 ? 44.3f : -44.3f;
            a.Ball_Tempo = 0, vz = 0, ux = uy = 0, hoehe = 0;
            s.Ball_Weg_Frame = f;
        }
        // A bounce keeps 0.3 of the speed: falling at 6 it rises at 1.8, while 1.5 would give
        // 0.45, under the 0.5 limit, and the ball stays down.
        if (hoehe < 0) {
            vz = -0.3f * vz;
            hoehe = 0;
            if (vz < 0.5f) vz = 0, hoehe = 0;
        }
        // Either axis running out counts as arrival. The flag allows one per leg, because dx and
        // dy stay at or below zero afterwards.
        if (!angekommen && (dx <= 0 || dy <= 0)) {
            angekommen = true;
            if (!Mit_Ziel() && !ankunft_gesetzt) {
                ankunft_gesetzt = true;
                a.Ankunft_Frame = f;
                if (a.Tor) s.Jubel_Frame = f, s.Jubel_Gespielt = 0;
            }
            if (!Mit_Ziel() && !a.Tor) {
                if (std::fabs(a.Ball_Y) < 3.7f && hoehe < 2.3f && (fall == STEHT || fall == HECHT || fall == 6 || fall == STILL))
                    fall = HECHT_HALB;
                if (hoehe > 2.4f) fall = STILL;
            }
            s.Snapshot_Frame = f + 10 - Get_Zufall_Spiel(0, 19);
            s.Snapshot_Wert = 3 * a.Tor + 2 + 2 * s.Kamera_Vorgaben;
            Aktion(f);
            if (ende) {
                Setze_Ball(f, a.Ball_X, a.Ball_Y, hoehe);
                // The second leg must begin on the next frame, or it would write over the contact
                // frame.
                frame++;
                return;
            }
        }
        if (seite * a.Ball_X > 52.5f && std::fabs(a.Ball_Y) < 6) {
            if (a.Tor) {
                if (hoehe > 2.3f) hoehe = 2.3f, vz = 0;
                // The back of the net leans forward with height: 55 m at the ground, 53.8 m for a
                // ball 2 m up. A ball at 54.2 there is set back to 53.8 - 0.1 = 53.7.
                const float d = 55 - 0.6f * hoehe;
                if (std::fabs(a.Ball_X) > d) {
                    a.Ball_X = seite * (d - (std::fabs(a.Ball_X) - d) * 0.25f);
                    a.Ball_Tempo *= 0.4f;
                    ux *= -0.2f;
                    // Only the first touch sets the climb speed; later ones would otherwise keep
                    // pushing the ball down or up.
                    if (!netz_beruehrt) {
                        netz_beruehrt = true;
                        vz = hoehe > 0.5f ? -3.0f : 1.0f;
                        if (hoehe > 1.5f) a.Ball_Tempo *= 0.2f;
                    }
                }
                if (std::fabs(a.Ball_Y) > 3.5f) {
                    // Half the overshoot is folded back at the side net: 3.9 m becomes 3.3 m.
                    const float b = 3.5f - (std::fabs(a.Ball_Y) - 3.5f) * 0.5f;
                    a.Ball_Y = a.Ball_Y > 0 ? b : -b;
                    a.Ball_Tempo *= 0.5f;
                    uy = -uy;
                }
            } else if (seite * a.Ball_X > 60) {
                a.Ball_X = seite * (60 - (seite * a.Ball_X - 60) * 0.25f);
                a.Ball_Tempo *= 0.1f;
                vz = std::min(vz, 0.0f);
                ux = 0;
            } else if (std::fabs(a.Ball_Y) < 3.6f && std::fabs(a.Ball_X) > 52.5f && std::fabs(a.Ball_X) < 55 && hoehe < 2.2f) {
                ux *= 0.2f;
                uy = (a.Ball_Y > 0 ? -1.0f : 1.0f) * std::fabs(uy) * 0.2f;
            }
        }
        // Rolling costs ten times as much speed per frame as flying: a ball rolling at 20 stops
        // after 20 frames.
        a.Ball_Tempo = std::max(a.Ball_Tempo - (hoehe > 0.3f ? 0.1f : 1.0f), 0.0f);
        float bx = a.Ball_X, by = a.Ball_Y;
        if (dx > 0 && dy > 0) {
            // The swerve goes only into the written position, so arrival and net tests use the
            // straight path. The sine is 0 at both ends and 1 halfway, where the full Kurve shows.
            const float versatz = std::sin(std::hypot(dx, dy) / l0 * std::numbers::pi_v<float>) * a.Kurve;
            bx += px * versatz, by += py * versatz;
        }
        if (f >= ball_frei_ab) Setze_Ball(f, bx, by, hoehe);
    }
}

// The scorer's run toward the celebration point and his cheer; returns his
// last written frame.
int Flug::Jubel()
{
    const int e = a.Schuetze;
    const int start = a.Schuss_Frame + 16;
    if (!a.Tor || Torwart_Zufall() * 3 / 501 <= 2) return start;
    const Szenen_Element* el = Track_Element(e, std::clamp(start, 0, std::max(a.Frame_Anzahl - 1, 0)));
    if (!el) return start;
    float x = Meter_X(*el), y = Meter_Y(*el);
    const float zx = a.Jubel_Punkt_X - x, zy = a.Jubel_Punkt_Y - y;
    const float d = std::max(std::hypot(zx, zy), 0.001f);
    float sx = zx / d * 0.3f, sy = zy / d * 0.3f;
    const int ziel_sektor = Calc_Richtung_Sektor(zx, zy);
    int sektor = anlauf_sektor;
    int lauf = std::min(static_cast<int>((d - 20) / 0.3f), 20);
    int f = start, n = 0, b = 0, zaehlungen = 0;
    for (; f < a.Frame_Anzahl; f++, n++) {
        if (sektor != ziel_sektor && (n & 2) == 0) sektor = (sektor + 1) % 8;
        if (lauf > 0) {
            x += sx, y += sy;
            Setze(e, f, x, y, static_cast<int>((n + 1) * 0.48f + 4) % 6, Torwart_Byte(sektor, 1));
            lauf--;
            continue;
        }
        if (zaehlungen >= 4 || f >= a.Frame_Anzahl - 6) break;
        x += sx, y += sy;
        if (zaehlungen > 0) sx *= 0.7f, sy *= 0.7f;
        Setze(e, f, x, y, b / 10, Torwart_Byte(sektor, 6));
        if (++b == 30) b = 10, zaehlungen++;
    }
    for (int i = 0; i < 6 && f < a.Frame_Anzahl; i++, f++) Setze(e, f, x, y, 0, Torwart_Byte(sektor, 6));
    Fill_Track_Position(e, f, a.Frame_Anzahl, x, y, 0, Torwart_Byte(sektor, 0));
    return f - 1;
}

}  // namespace

int Make_Torwart_Track(Torwart_Auftrag& a)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    s.Abwehr_Kommentar = 0;
    // The fills below run up to this count, so it must not exceed the length of an entity's block.
    a.Frame_Anzahl = std::min(a.Frame_Anzahl, s.Frame_Anzahl);
    Flug flug(a);
    flug.seite = a.Seite >= 0 ? 1 : -1;
    flug.torwart = flug.seite > 0 ? 11 : 0;
    // He faces away from his own goal, against the direction of attack.
    flug.tw_sektor = Calc_Richtung_Sektor(-flug.seite * 41.0f, 0);
    flug.frame = std::max<int>(a.Schuss_Frame, 0);
    const bool gerade = a.Ziel_Spieler < 0;

    flug.Einrichten();
    flug.Fliegen();
    if (flug.ende) {
        // After a header or volley the ball goes on straight at goal.
        flug.ziel_erledigt = true;
        a.Kurve = 0;
        a.Ball_Tempo = 30.0f + Torwart_Zufall() * 20.0f / 501;
        a.Ball_Z = flug.hoehe;
        flug.Einrichten();
        flug.Fliegen();
    }
    const int flug_ende = flug.frame;
    float bx = a.Ball_X == -1.0f ? flug.seite * 52.0f : a.Ball_X;
    Fill_Track_Position(SZENEN_BALL, std::max(flug_ende, flug.ball_frei_ab), a.Frame_Anzahl, bx, a.Ball_Y, 0, 0);
    // The fill above wrote height 0; a ball still in the air, such as one held at 1.1 m after a
    // catch, gets its height back here.
    if (flug.hoehe > 0) {
        for (int f = std::max(flug_ende, flug.ball_frei_ab); f < a.Frame_Anzahl; f++) Setze_Ball(f, bx, a.Ball_Y, flug.hoehe);
    }
    const int schuetze_ende = gerade ? flug.Jubel() : a.Schuss_Frame + 16;
    return std::max(flug_ende, schuetze_ende + 6);
}
