#include "scene3d/standards_3d.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "match/szenen_namen.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_hilfen.h"
#include "scene3d/szenen_ton.h"
#include "scene3d/szenen_track.h"
#include "world/zufall.h"

Torwart_Auftrag Standard_Auftrag;

namespace {

constexpr double PI = 3.14159265358979323846;
// Redrawing a place "until it is free" gives up after this many tries and
// takes the last one: a crowded pitch never hangs the build.
constexpr int VERSUCHE = 500;

// r x k / 501, r drawn anew from the game's generator.
double R(double k) { return Get_Zufall_Spiel(0, 500) * k / 501.0; }

struct Punkt {
    double x = 0, y = 0;
};
Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y}; }
Punkt operator-(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y}; }
Punkt operator*(double k, Punkt a) { return {k * a.x, k * a.y}; }
double Laenge(Punkt a) { return std::hypot(a.x, a.y); }

// The state of the set piece being built.
struct Bau {
    int seite = 1;           // +1 the attack goes toward +x
    int angriff = 0;         // the attacking side: 0 team A, 1 team B
    Punkt ball;
    int c = 0;               // entries of the occupied-position table
    bool benutzt[SZENEN_ENTITAETEN] = {};

    // The goalkeepers are placed by the shot's track and their own rule.
    explicit Bau(int angriff_a) : seite(angriff_a ? 1 : -1), angriff(angriff_a ? 0 : 1)
    {
        benutzt[0] = benutzt[11] = true;
    }
    // The ball lies at p until the kick; the scene's half is the attacked one.
    void Ball_Liegt(Punkt p, int schuss_frame)
    {
        ball = p;
        Szenen_Zustand.Tor_Seite = seite > 0 ? 1 : 0;
        Fill_Track_Position(SZENEN_BALL, 0, schuss_frame, float(p.x), float(p.y), 0, 0);
    }

    int Erster(int team) const { return team ? 11 : 0; }
    int Abwehr() const { return 1 - angriff; }
    // The next field player of the side not placed yet, or -1.
    int Naechster(int team)
    {
        for (int e = Erster(team) + 1; e < Erster(team) + 11; e++)
            if (!benutzt[e]) {
                benutzt[e] = true;
                return e;
            }
        return -1;
    }
    bool Frei(double x, double y) const { return Check_Position_Frei(c, float(x), float(y)); }
    void Belegen(double x, double y)
    {
        // the table holds 20 places; later ones stand without keeping others off
        if (c < BELEGTE_POSITIONEN) Add_Belegte_Position(c++, float(x), float(y));
    }
};

uint8_t Aktion(double dx, double dy, int aktion = 0)
{
    return static_cast<uint8_t>(Calc_Richtung_Sektor(float(dx), float(dy)) << 4 | aktion);
}

// Entity e standing at (x, y) from frame von to bis - 1, facing (zx, zy).
void Stehen(int e, double x, double y, double zx, double zy, int von = 0, int bis = STANDARD_FRAMES)
{
    Fill_Track_Position(e, von, bis, float(x), float(y), 0, Aktion(zx - x, zy - y));
}

// The attacking side's goalkeeper in the middle of his own line, facing the field.
void Eigener_Torwart(const Bau& b)
{
    const int e = b.Erster(b.angriff);
    Fill_Track_Position(e, 0, STANDARD_FRAMES, float(-b.seite * 52.0), 0, 0, Aktion(b.seite, 0));
}

void Vorgabe(int n, double px, double ph, double py, double lx, double lh, double ly, bool ball)
{
    Kamera_Vorgabe& v = Szenen_Zustand.Vorgabe[n - 1];
    const double p[3] = {px, ph, py}, l[3] = {lx, lh, ly};
    for (int i = 0; i < 3; i++) {
        v.Position[i] = static_cast<int32_t>(p[i] * 65536.0);
        v.Blickpunkt[i] = static_cast<int32_t>(l[i] * 65536.0);
    }
    v.Ball = ball ? 1 : 0;
}

// The state of a new set-piece scene with an empty track of 400 frames;
// throws std::bad_alloc when the track cannot be had.
void Szene_Anfangen(int art, int tor)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    Szene_Neu_Anfangen(art);
    std::fill(std::begin(s.Anwesend), std::end(s.Anwesend), 1);
    s.Tor = tor ? 1 : 0;
    s.Tempo = 2.0f;
    s.Kamera_Vorgaben = 1;
    s.Track.assign(static_cast<size_t>(STANDARD_FRAMES + 1) * SZENEN_ENTITAETEN, Szenen_Element{});
    s.Frame_Anzahl = STANDARD_FRAMES;
    s.Aktuelles_Frame = 0;
}

// A failed allocation leaves no scene behind.
void Szene_Verwerfen()
{
    Szenen_Zustand.Track.clear();
    Szenen_Zustand.Frame_Anzahl = Szenen_Zustand.Frame_Ende = 0;
}

// The aim at the goal line after the shot (free kick and corner).
double Ziel_Y(int tor)
{
    if (!tor) return 5 - R(10);
    if (R(5) > 4) return 2 - R(4);
    const double t = 1.5 - R(3);
    return t > 0 ? t + 2 : t - 2;
}

void Auftrag_Anfangen(Torwart_Auftrag& a, const Bau& b, int schuss_frame, int schuetze)
{
    a = Torwart_Auftrag{};
    a.Schuss_Frame = static_cast<int16_t>(schuss_frame);
    a.Ball_X = float(b.ball.x);
    a.Ball_Y = float(b.ball.y);
    a.Ball_Z = 0;
    a.Tor_X = float(b.seite * 51.5);
    a.Schuetze = static_cast<int8_t>(schuetze);
    a.Schuetze_Anlauf = 1;
    a.Ziel_Spieler = -1;
    a.Seite = static_cast<int8_t>(b.seite);
    a.Frame_Anzahl = STANDARD_FRAMES;
    a.Torwart_Aktiv = 1;
    a.Torwart_Auf_Linie = 1;
    a.Steh_Start = 0;
}

// Two defenders, then n attackers, near the halfway line, standing, facing the ball.
void An_Der_Mittellinie(Bau& b, int verteidiger, int angreifer)
{
    for (int i = 0; i < verteidiger + angreifer; i++) {
        const int e = b.Naechster(i < verteidiger ? b.Abwehr() : b.angriff);
        if (e < 0) continue;
        double x = 0, y = 0;
        for (int v = 0; v < VERSUCHE; v++) {
            x = -b.seite * (2 - R(8));
            y = 30 - R(60);
            if (b.Frei(x, y)) break;
        }
        Stehen(e, x, y, b.ball.x, b.ball.y);
        b.Belegen(x, y);
    }
}

// A marker for the attacker at (x, y): a step a growing by seite x 0.5 each
// attempt, his x at most `grenze` toward the goal, searched 0.2 m in x and
// 2a in y from y - a; `passt` may refuse a place besides. His place.
template <typename Passt>
Punkt Decker_Platz(Bau& b, double x, double y, double grenze, Passt passt)
{
    float dx = 0, dy = 0;
    double a = 0;
    for (int v = 0; v < VERSUCHE; v++) {
        a += b.seite * 0.5;
        double xc = x - a;
        if (b.seite * xc > grenze) xc = b.seite * grenze;
        const bool frei = Find_Freie_Position(b.c, float(xc), 0.2f, float(y - a), float(2 * a), dx, dy);
        if (frei && passt(dx, dy)) break;
    }
    return {dx, dy};
}

// Pens the two comments of the scene: at frame 1 and 40 frames after the kick.
// A goal's line names the club of the side that takes the set piece.
void Kommentare(const Bau& b, int art, int s1, int s2, int s3, int tor, int schuss_frame)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    Make_Szenen_Kommentar(art, s1, s2, s3, tor, s.Abwehr_Kommentar, Szenen_Vereine[b.angriff]);
    s.Kommentar_Anzahl = 2;
    s.Kommentar_Frames[0] = 1;
    s.Kommentar_Frames[1] = schuss_frame + 40;
}

int Ende_Begrenzt(int ende) { return std::clamp(ende, 1, int(STANDARD_FRAMES)); }

// ---- Free kick ----------------------------------------------------------------

void Freistoss(double distanz, int zelle, int angriff_a, int tor, int schuetze, int torwart)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    Szene_Anfangen(2, tor);
    // a damaged header never puts the ball on the goal line or off the pitch
    distanz = std::isfinite(distanz) ? std::clamp(distanz, 11.0, 100.0) : 20.0;
    zelle = std::clamp(zelle, 0, 24);
    Bau b(angriff_a);
    const int nehmer = Find_Szenen_Spieler(b.angriff, 0);
    b.benutzt[nehmer] = true;
    const int schuss_frame = static_cast<int>(40 + R(60));
    b.Ball_Liegt({b.seite * (52.5 - distanz), zelle * 70.0 / 25 - 35}, schuss_frame);

    Torwart_Auftrag& a = Standard_Auftrag;
    Auftrag_Anfangen(a, b, schuss_frame, nehmer);
    a.Ball_Tempo = float(distanz + 35);
    a.Ziel_Y = float(Ziel_Y(tor));

    const Punkt v = Punkt{b.seite * 52.0, 0} - b.ball;
    const Punkt u = (1 / Laenge(v)) * v;
    const Punkt w{u.y, -u.x};
    const Punkt j = b.ball.y > 0 ? b.ball - 18 * u - 5 * w : b.ball - 18 * u + 5 * w;
    Vorgabe(1, j.x, 4, j.y, b.seite * 51.5, 0, 0, false);
    Vorgabe(2, b.seite * 42.5, 8, 35, 0, 0, 0, true);
    Vorgabe(3, 0, 16, -35, 0, 0, 0, true);
    Vorgabe(4, b.seite * 70, 5, b.ball.y < 0 ? 3 : -3, 0, 0, 0, true);

    const int k = std::fabs(b.ball.x) > 30 ? 5 : std::fabs(b.ball.x) > 25 ? 4 : 3;
    a.Kurve = float(0.35 * k * u.y / std::sin(9 * PI / Laenge(v)));
    a.Jubel_Punkt_X = float(j.x);
    a.Jubel_Punkt_Y = float(j.y);
    a.Jubel_Punkt_Z = 4;
    s.Label_Spieler[0] = static_cast<uint8_t>(nehmer);
    s.Frame_Ende = static_cast<int16_t>(Ende_Begrenzt(Make_Torwart_Track(a)));

    Eigener_Torwart(b);

    // the wall, 9 m toward the goal's middle, 0.7 m apart
    const Punkt mauer = b.ball + 9 * u;
    for (int i = 0; i < k; i++) {
        const int e = b.Naechster(b.Abwehr());
        if (e < 0) break;
        const Punkt p = b.ball + 9 * u + (0.7 * (i - k / 2)) * w;
        Stehen(e, p.x, p.y, b.ball.x, b.ball.y);
        b.Belegen(p.x, p.y);
    }
    An_Der_Mittellinie(b, 1, 4);

    // one or two attackers beside the ball
    const double l = std::max(36.5, b.seite * mauer.x);
    const int m = static_cast<int>(1 + R(1.9));
    double o = 0;
    for (int i = 0; i < m; i++) {
        const int e = b.Naechster(b.angriff);
        if (e < 0) break;
        Punkt p;
        for (int t = 0; t < VERSUCHE; t++) {
            const double d = 3 + R(4.5);
            if (m == 1) {
                const double q = R(2);
                o = q < 1 ? q - 3 : q;
            } else if (i == 0) {
                o = 1 + R(2);
            }
            p = b.ball - d * u - (i == 1 ? -o : o) * w;
            if (b.Frei(p.x, p.y)) break;
        }
        Stehen(e, p.x, p.y, b.ball.x, b.ball.y);
        b.Belegen(p.x, p.y);
    }

    // runners into the box, each with his marker
    for (int e; (e = b.Naechster(b.angriff)) >= 0;) {
        double x = 0, y = 0;
        for (int t = 0; t < VERSUCHE; t++) {
            x = b.seite * (l - R(12));
            y = 16 - R(32);
            if (Laenge(Punkt{x, y} - b.ball) >= 10 && b.Frei(x, y)) break;
        }
        const int f = static_cast<int>(R(25) + schuss_frame - 15);
        Stehen(e, x, y, b.ball.x, b.ball.y, 0, f);
        Make_Spieler_Lauf(e, f, STANDARD_FRAMES, float(x), float(y), b.seite);
        b.Belegen(x, y);
        const int d = b.Naechster(b.Abwehr());
        if (d < 0) continue;
        // the marker keeps the 10 m as well
        const Punkt ball = b.ball;
        const Punkt p = Decker_Platz(b, x, y, 42.5, [ball](float px, float py) { return Laenge(Punkt{px, py} - ball) >= 10; });
        const int fd = static_cast<int>(R(5) + 2 + f);
        Stehen(d, p.x, p.y, b.ball.x, b.ball.y, 0, fd);
        Make_Spieler_Lauf(d, fd, STANDARD_FRAMES, float(p.x), float(p.y), b.seite);
        b.Belegen(p.x, p.y);
    }

    // the other defenders back in their half of the box
    for (int e; (e = b.Naechster(b.Abwehr())) >= 0;) {
        double x = 0, y = 0;
        for (int t = 0; t < VERSUCHE; t++) {
            x = b.seite * (l - R(16));
            y = 26 - R(52);
            if (Laenge(Punkt{x, y} - b.ball) >= 10 && b.Frei(x, y)) break;
        }
        Stehen(e, x, y, b.ball.x, b.ball.y);
        b.Belegen(x, y);
    }
    s.Aktuelles_Frame = 0;
    Kommentare(b, 1, schuetze, schuetze, torwart, tor, schuss_frame);
}

// ---- Penalty ------------------------------------------------------------------

// Outside the arc of the penalty area toward seite x 52.5.
bool Vor_Dem_Bogen(int seite, double x, double y)
{
    return Laenge(Punkt{x - seite * 41.5, y}) >= std::sqrt(82.8) && seite * x < 36;
}

void Elfmeter(int angriff_a, int tor, int schuetze, int torwart)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    Szene_Anfangen(1, tor);
    Bau b(angriff_a);
    const int nehmer = Find_Szenen_Spieler(b.angriff, 0);
    b.benutzt[nehmer] = true;
    const int schuss_frame = static_cast<int>(40 + R(1.5));
    b.Ball_Liegt({b.seite * 41.5, 0}, schuss_frame);

    Vorgabe(1, b.seite * 22, 4, 5, b.seite * 51.5, 0, 0, false);
    Vorgabe(2, b.seite * 30, 4, 20, b.seite * 51.5, 0, -3.5, true);
    Vorgabe(3, b.seite * 10, 8, -20, b.seite * 51.5, 0, 3.5, true);
    Vorgabe(4, b.seite * 65, 1.6, 6, b.seite * 35.5, 0, -2, true);

    Torwart_Auftrag& a = Standard_Auftrag;
    Auftrag_Anfangen(a, b, schuss_frame, nehmer);
    a.Ball_Tempo = float(40 + R(30));
    if (tor) {
        if (R(4) > 3) {
            a.Ziel_Y = float(2 - R(4));
        } else {
            const double t = 1.5 - R(3);
            a.Ziel_Y = float(t > 0 ? t + 1.9 : t - 1.9);
        }
    } else if (R(4) > 3) {
        a.Ziel_Y = float(5 - R(10));
    } else {
        const double t = 3.5 - R(7);
        a.Ziel_Y = float(t > 0 ? t + 1.5 : t - 1.5);
    }
    a.Kurve = 0;
    a.Jubel_Punkt_X = float(b.seite * 22);
    a.Jubel_Punkt_Y = 5;
    a.Jubel_Punkt_Z = 4;
    s.Label_Spieler[0] = static_cast<uint8_t>(nehmer);
    s.Frame_Ende = static_cast<int16_t>(Ende_Begrenzt(Make_Torwart_Track(a)));

    Eigener_Torwart(b);
    const double zx = b.seite * 51.5;
    float x = 0, y = 0;
    for (int i = 0; i < 2; i++) {   // two defenders just into the attacked half
        const int e = b.Naechster(b.Abwehr());
        Find_Freie_Position(b.c, 0, 12, 30, 60, x, y);
        x = float(b.seite * std::fabs(x));
        Stehen(e, x, y, zx, 0);
        b.Belegen(x, y);
    }
    for (int i = 0; i < 4; i++) {   // four attackers about the halfway line
        const int e = b.Naechster(b.angriff);
        if (e < 0) break;
        Find_Freie_Position(b.c, 2, 8, 30, 60, x, y);
        x = float(-b.seite * x);
        Stehen(e, x, y, zx, 0);
        b.Belegen(x, y);
    }
    // the rest on the edge of the box, every attacker with his marker
    for (int e; (e = b.Naechster(b.angriff)) >= 0;) {
        Find_Position_Strafraumrand(b.c, b.seite, x, y);
        Stehen(e, x, y, zx, 0);
        b.Belegen(x, y);
        const int d = b.Naechster(b.Abwehr());
        if (d < 0) continue;
        const int seite = b.seite;
        const Punkt p = Decker_Platz(b, x, y, 35.45, [seite](float px, float py) { return Vor_Dem_Bogen(seite, px, py); });
        Stehen(d, p.x, p.y, zx, 0);
        b.Belegen(p.x, p.y);
    }
    for (int e; (e = b.Naechster(b.Abwehr())) >= 0;) {
        Find_Position_Strafraumrand(b.c, b.seite, x, y);
        Stehen(e, x, y, zx, 0);
        b.Belegen(x, y);
    }
    s.Aktuelles_Frame = 0;
    Kommentare(b, 0, schuetze, schuetze, torwart, tor, schuss_frame);
}

// ---- Corner -------------------------------------------------------------------

void Eckball(int angriff_a, int ecke, int tor, int schuetze, int passgeber, int torwart)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    Szene_Anfangen(3, tor);
    for (int e = 0; e < SZENEN_ENTITAETEN; e++)
        Fill_Track_Position(e, 0, STANDARD_FRAMES, float(2.5 - e / 5), float(2.5 - e % 5), 0, 0);
    Bau b(angriff_a);
    const bool mit_nehmer = passgeber >= 0 && passgeber != STANDARD_KEIN_SPIELER;
    const int erster = b.Erster(b.angriff);
    int nehmer = erster + 1, ziel = erster + 2;
    if (mit_nehmer) {
        nehmer = Find_Szenen_Spieler(b.angriff, 1);
        ziel = Find_Szenen_Spieler(b.angriff, 0);
        // one man cannot take the corner and meet it too
        if (ziel == nehmer) ziel = nehmer == erster + 1 ? erster + 2 : erster + 1;
    }
    b.benutzt[nehmer] = b.benutzt[ziel] = true;
    const int schuss_frame = static_cast<int>(40 + R(60));
    b.Ball_Liegt({b.seite * 52.2, ecke ? 34.8 : -34.8}, schuss_frame);

    Torwart_Auftrag& a = Standard_Auftrag;
    Auftrag_Anfangen(a, b, schuss_frame, nehmer);
    a.Ball_Tempo = float(50 + R(30));
    a.Kurve = 2.0f;
    a.Ziel_Y = float(Ziel_Y(tor));
    a.Ziel_Spieler = static_cast<int8_t>(ziel);
    a.Kopfball = static_cast<uint8_t>(R(2));
    s.Label_Spieler[0] = static_cast<uint8_t>(nehmer);
    s.Label_Spieler[1] = static_cast<uint8_t>(ziel);

    An_Der_Mittellinie(b, 2, 3);
    for (double py : {3.3, -3.2}) {   // two defenders on the posts
        const int e = b.Naechster(b.Abwehr());
        Stehen(e, b.seite * 52.2, py, b.ball.x, b.ball.y);
        b.Belegen(b.seite * 52.2, py);
    }

    // the target of the cross first, then the others, each with a marker
    for (int n = 0;; n++) {
        const int e = n == 0 ? ziel : b.Naechster(b.angriff);
        if (e < 0) break;
        double x = 0, y = 0;
        int f = STANDARD_FRAMES;
        for (int t = 0; t < VERSUCHE; t++) {
            if (n == 0) {
                x = b.seite * (45.5 - R(10));
                y = 20 - R(40);
            } else if (R(4) > 3) {
                for (int t2 = 0; t2 < VERSUCHE; t2++) {
                    x = b.seite * (50 - R(20));
                    y = 26 - R(52);
                    if (Laenge(Punkt{x, y} - b.ball) >= 5) break;
                }
            } else {
                x = b.seite * (47.5 - R(10));
                y = 4 - R(8);
            }
            if (b.Frei(x, y)) break;
        }
        if (n == 0) {
            a.Ziel_Punkt_X = float(x);
            a.Ziel_Punkt_Y = float(y);
            a.Kopfball = std::fabs(x) > 48.5 ? 1 : std::fabs(x) > 42.5 ? static_cast<uint8_t>(R(2)) : 0;
            Stehen(e, x, y, b.ball.x, b.ball.y);
        } else {
            f = schuss_frame - 5 + Get_Zufall_Spiel(0, 9);
            Stehen(e, x, y, b.ball.x, b.ball.y, 0, f);
            Make_Spieler_Lauf(e, f, STANDARD_FRAMES, float(x), float(y), b.seite);
        }
        b.Belegen(x, y);
        const int d = b.Naechster(b.Abwehr());
        if (d < 0) continue;
        const Punkt p = Decker_Platz(b, x, y, 42.5, [](float, float) { return true; });
        if (n == 0) {
            Stehen(d, p.x, p.y, b.ball.x, b.ball.y);
        } else {
            const int fd = static_cast<int>(R(4) + 2 + f);
            Stehen(d, p.x, p.y, b.ball.x, b.ball.y, 0, fd);
            Make_Spieler_Lauf(d, fd, STANDARD_FRAMES, float(p.x), float(p.y), b.seite);
        }
        b.Belegen(p.x, p.y);
    }

    s.Frame_Ende = static_cast<int16_t>(Ende_Begrenzt(Make_Torwart_Track(a)));
    Eigener_Torwart(b);

    const int g = ecke == 0 ? 1 : -1;
    const Punkt v = Punkt{b.seite * 52.0, 0} - b.ball;
    const Punkt u = (1 / Laenge(v)) * v;
    const Punkt w{u.y, -u.x};
    const bool links = (ecke == 1 && !angriff_a) || (ecke == 0 && angriff_a);
    const Punkt j = links ? b.ball - 20 * u - 7 * w : b.ball - 20 * u + 7 * w;
    Vorgabe(1, j.x, 4, j.y, b.seite * 51.5, 0, 0, false);
    Vorgabe(2, b.seite * 20, 8, 20 * g, b.seite * 51.5, 0, -18 * g, true);
    Vorgabe(3, -b.seite * 10, 20, 20 * g, b.seite * 51.5, 0, 0, true);
    Vorgabe(4, b.seite * 60, 2.4, 4.5 * g, b.seite * 51.5, 0, -35 * g, true);
    s.Aktuelles_Frame = 0;
    if (mit_nehmer) Kommentare(b, 2, schuetze, passgeber, torwart, tor, schuss_frame);
}

// Runs a builder; a track that cannot be had gives no scene.
template <typename F>
bool Bauen(F bauen)
{
    try {
        bauen();
        return true;
    } catch (const std::bad_alloc&) {
        Szene_Verwerfen();
        return false;
    }
}

}  // namespace

bool Make_Freistoss_Szene(float distanz, int zelle, int angriff_a, int tor, int schuetze, int torwart)
{
    Szene_3D_Notieren("Make_Freistoss_Szene", {int32_t(distanz), zelle, angriff_a, tor, schuetze, torwart});
    return Bauen([&] { Freistoss(distanz, zelle, angriff_a, tor, schuetze, torwart); });
}

bool Make_Elfmeter_Szene(int angriff_a, int tor, int schuetze, int torwart)
{
    Szene_3D_Notieren("Make_Elfmeter_Szene", {angriff_a, tor, schuetze, torwart});
    return Bauen([&] { Elfmeter(angriff_a, tor, schuetze, torwart); });
}

bool Make_Eckball_Szene(int angriff_a, int ecke, int tor, int schuetze, int passgeber, int torwart)
{
    Szene_3D_Notieren("Make_Eckball_Szene", {angriff_a, ecke, tor, schuetze, passgeber, torwart});
    return Bauen([&] { Eckball(angriff_a, ecke, tor, schuetze, passgeber, torwart); });
}
