/*
 * Draws one frame of the 3-D scene: a camera position and a look point are eased toward targets
 * that depend on the camera number, the panorama is painted, the player and ball actors are turned
 * to the camera, and the world and then the shadows are rendered. Set_Kamera picks the number and,
 * through Kamera_Einrichten, finds the camera actors; Draw_Szene_3D returns at once while they are
 * missing. Both work on Kamera_3D, whose eased values carry over from frame to frame, so a new
 * camera glides in from wherever the last one stood.
 */
#include "scene3d/kamera_3d.h"

#include <algorithm>
#include <cstring>

#include "scene3d/aufbau_3d.h"
#include "scene3d/kit/mathe.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/satz_3d.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/szenen_track.h"

namespace {
// Scalars are 16.16 fixed point: 25 becomes 25 x 65536 = 1638400.
constexpr br_scalar Kamera_Meter(double m) { return static_cast<br_scalar>(m * 65536.0); }
constexpr br_vector3 V(double x, double y, double z) { return {{Kamera_Meter(x), Kamera_Meter(y), Kamera_Meter(z)}}; }

// Row 3 of the matrix is the translation, so the actor's transform must already be in matrix form
// (see Auf_Matrix). A null actor gives the origin.
br_vector3 Position(const br_actor* a)
{
    return a ? br_vector3{{a->t.mat.m[3][0], a->t.mat.m[3][1], a->t.mat.m[3][2]}} : br_vector3{};
}

br_vector3 Minus(const br_vector3& a, const br_vector3& b)
{
    return {{a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2]}};
}

// a + (b - a) x f, each coordinate truncated.
br_vector3 Mischen(const br_vector3& a, const br_vector3& b, float f)
{
    // The difference is taken in double, so far apart coordinates cannot overflow. From 0 to 65536
    // with f = 0.13 gives 8519.
    br_vector3 r;
    for (int i = 0; i < 3; i++) r.v[i] = a.v[i] + static_cast<br_scalar>((static_cast<double>(b.v[i]) - a.v[i]) * f);
    return r;
}

// Draw_Szene_3D reads and writes t.mat directly, which needs the matrix form. The matrix is built
// in a local first because the conversion still reads the old transform.
void Auf_Matrix(br_actor* a)
{
    if (!a) return;
    br_matrix34 m;
    Matrix34_From_Transform(&m, &a->t);
    a->t.type = BR_TRANSFORM_MATRIX34;
    a->t.mat = m;
}

// Resets the rotation rows only; the position in row 3 survives, which Ausrichten relies on.
void Drehung_Identitaet(br_matrix34* m)
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) m->m[i][j] = i == j ? BR_ONE : 0;
}

// The dummy turned so that the camera below it (looking along its -z) looks
// along -v. Our kit turns +x toward +z about y, so the heading of v is the
// angle of (-v.x, v.z); the tilt turns about the dummy's own x.
void Ausrichten(br_matrix34* m, const br_vector3& v, br_scalar* laenge)
{
    const br_angle gier = Fixed_Atan2(-v.v[0], v.v[2]);
    // Only the horizontal part of v; this, not the full distance, is what laenge returns.
    const br_scalar h = Fixed_Length2(v.v[0], v.v[2]);
    const br_angle neigung = Fixed_Atan2(-v.v[1], h);
    Drehung_Identitaet(m);
    Matrix34_Pre_Rotate_Y(m, gier);
    Matrix34_Pre_Rotate_X(m, neigung);
    if (laenge) *laenge = h;
}
}  // namespace

// Camera 2 uses entry 0, camera 3 entry 1 or 2 by goal side, camera 4 entry 3; entry 4 takes the
// ball once the scene has ended.
const br_vector3 Kamera_Positionen[5] = {V(0, 25, -45), V(65, 5, 0), V(-65, 5, 0), V(0, 5, -45), V(0, -100, 0)};
const br_vector3 Flutlicht_Positionen[4] = {V(-85, 30, 69), V(85, 30, 69), V(-85, 30, -69), V(85, 30, -69)};

Kamera_3D_Satz Kamera_3D;

void Kamera_3D_Reset()
{
    Kamera_3D = Kamera_3D_Satz{};
    Kamera_3D.C = V(50, 5, 30);
}

namespace {
// Gives C its starting place before the program's first scene. It must stay below Kamera_3D, since
// objects of one source file are constructed in order.
struct Start {
    Start() { Kamera_3D_Reset(); }
} start;
}  // namespace

void Kamera_Einrichten()
{
    // The two actors are kept as plain pointers into the tree of Welt, so this has to run again
    // once that tree is replaced.
    Welt_3D_Satz& w = Welt_3D;
    w.Kamera_Dummy = Actor_Find_By_Path(w.Welt.get(), "CamDum_01");
    Auf_Matrix(w.Kamera_Dummy);
    w.Kamera = Actor_Find_By_Path(w.Welt.get(), "CamDum_01/Camera01");
    if (!w.Kamera || !w.Kamera->camera) return;
    Auf_Matrix(w.Kamera);
    br_camera& c = *w.Kamera->camera;
    c.type = 4;
    c.hither_z = BR_ONE / 2;
    c.yon_z = 500 * BR_ONE;
    // Width over height in 16.16: 640 x 480 gives 87381. The 64-bit product keeps large widths
    // from overflowing, and the lower bound of 1 prevents a division by zero.
    c.aspect = static_cast<br_scalar>(int64_t{w.Fenster_Breite} * BR_ONE / std::max(1, w.Fenster_Hoehe));
    c.field_of_view = 5460;
}

int Set_Kamera(int n)
{
    Kamera_3D_Satz& k = Kamera_3D;
    // Going back leaves the kit camera alone and keeps Gesichert, so a repeated -1 gives the same
    // number.
    if (n == -1) {
        if (k.Gesichert != -1) k.Nummer = k.Gesichert;
        return k.Nummer;
    }
    Kamera_Einrichten();
    if (k.Gesichert == -1) k.Gesichert = k.Nummer;
    if (Szenen_Zustand.Kamera_Vorgaben && n >= 1 && n <= 4) {
        const Kamera_Vorgabe& v = Szenen_Zustand.Vorgabe[n - 1];
        k.Vorgabe_Position = {{v.Position[0], v.Position[1], v.Position[2]}};
        k.Vorgabe_Blick = {{v.Blickpunkt[0], v.Blickpunkt[1], v.Blickpunkt[2]}};
        k.Vorgabe_Ball = v.Ball;
        // Each preset starts its own approach, also from another preset.
        if (k.Nummer != KAMERA_VORGABE) k.Gesichert = k.Nummer;
        // Between two presets Nummer stays at KAMERA_VORGABE, so Draw_Szene_3D would see no change
        // and keep the old target; -1 matches no camera and forces the setup.
        k.Eingerichtet = -1;
        n = KAMERA_VORGABE;
    }
    k.Nummer = n;
    return n;
}

void Set_Kamera_Blickpunkt(float x, float y, float z)
{
    Kamera_3D.Blickpunkt = {{static_cast<br_scalar>(x * 65536.0f), static_cast<br_scalar>(y * 65536.0f),
                             static_cast<br_scalar>(z * 65536.0f)}};
}

// The next frame still draws normally and records its yaw and matrix; the frames after it reuse
// them and move the ball out of sight.
void Set_Ball_Versteckt() { Kamera_3D.Ende = 1; }

void Draw_Panorama(br_pixelmap* farbe, br_angle gier)
{
    if (!farbe) return;
    const uint16_t boden = Stadion_3D.Boden_Farbe;
    const br_pixelmap* pano = Welt_3D.Panorama.get();
    if (!Welt_3D.Hintergrund || !pano || pano->width == 0) {
        Pixelmap_Fill(farbe, boden);
        return;
    }
    const int w = pano->width;
    const int grad = gier * 360 / 65536;
    // The panorama repeats three times a turn, so its width spans 120 degrees. With w = 320 and 90
    // degrees: (960 - 240) % 320 = 80 is the column at the left edge.
    int x0 = (3 * w - grad * 3 * w / 360) % w;
    if (x0 < 0) x0 += w;
    Pixelmap_Rectangle_Copy(farbe, 0, 0, pano, x0, 0, w - x0, pano->height);
    // The picture continues from column 0 after the wrap. The width asked for may exceed the
    // panorama; Pixelmap_Rectangle_Copy skips pixels outside it.
    Pixelmap_Rectangle_Copy(farbe, w - x0, 0, pano, 0, 0, farbe->width - (w - x0), pano->height);
    if (farbe->width > w) Pixelmap_Rectangle_Fill(farbe, w, 0, farbe->width - w, pano->height, boden);
    Pixelmap_Rectangle_Fill(farbe, 0, pano->height, farbe->width, farbe->height - pano->height, boden);
}

void Mix_Schatten(uint16_t* farbe, const uint16_t* schatten, int anzahl, int prozent)
{
    if (!farbe || !schatten) return;
    // the 32 levels of a channel once, not three divisions per shaded pixel
    uint16_t kanal[32];
    // Rounded to nearest: level 31 at 50 percent gives 1600 / 100 = 16. Above 100 percent a level
    // could pass 31 and spill into the next channel.
    for (int c = 0; c < 32; c++) kanal[c] = static_cast<uint16_t>((c * prozent + 50) / 100);
    for (int i = 0; i < anzahl; i++) {
        // most of the picture lies in no shadow: eight such pixels at a time
        if ((i & 7) == 0 && i + 8 <= anzahl) {
            uint64_t acht[2];
            std::memcpy(acht, schatten + i, sizeof acht);
            if ((acht[0] | acht[1]) == 0) {
                // Together with the loop's own i++ this advances by eight and keeps i on a
                // multiple of 8.
                i += 7;
                continue;
            }
        }
        if (!schatten[i]) continue;
        const int c = farbe[i];
        farbe[i] = static_cast<uint16_t>(kanal[c >> 10 & 31] << 10 | kanal[c >> 5 & 31] << 5 | kanal[c & 31]);
    }
}

void Draw_Szene_3D()
{
    Welt_3D_Satz& w = Welt_3D;
    Kamera_3D_Satz& k = Kamera_3D;
    br_actor* dummy = w.Kamera_Dummy;
    if (!w.Gebaut || !dummy || !w.Kamera || !w.Farbe || !w.Tiefe) return;
    br_matrix34& dm = dummy->t.mat;
    Pixelmap_Fill(w.Tiefe.get(), 0xFFFF);

    const int modus = k.Nummer;
    const bool neu = k.Eingerichtet != modus;
    k.Eingerichtet = modus;
    const br_vector3 ball = Ball_3D.position;
    // Without this the first look would swing in from the origin instead of starting on the ball.
    if (!k.L_Gesetzt) {
        k.L = ball;
        k.L_Gesetzt = 1;
    }
    const br_vector3 d = Minus(Position(dummy), ball);

    switch (modus) {
    case 1: {
        if (neu) {
            k.e = 0.13f;
            k.Ziel = Position(dummy);
        }
        // Draws the target a fifth of the way toward the ball each frame; d was measured before
        // the dummy moves.
        for (int i = 0; i < 3; i++) k.Ziel.v[i] -= d.v[i] / 5;
        br_scalar h;
        Ausrichten(&dm, Minus(k.Ziel, k.L), &h);
        // dm is only a scratch value here: moving it by 15 - h along its own z aims for 15 units
        // of horizontal distance. The result becomes the target, and the eased C replaces the
        // position below.
        Matrix34_Pre_Translate(&dm, 0, 0, -h);
        Matrix34_Pre_Translate(&dm, 0, 0, 15 * BR_ONE);
        k.Ziel = Position(dummy);
        k.Ziel.v[1] = std::clamp(k.Ziel.v[1], 8 * BR_ONE, 20 * BR_ONE);
        break;
    }
    case 2:
    case 3:
        if (neu) k.e = 0.13f;
        k.Ziel = modus == 2 ? Kamera_Positionen[0] : Kamera_Positionen[Szenen_Zustand.Tor_Seite == 1 ? 1 : 2];
        break;
    case 4:
        if (neu) {
            k.e = 0.13f;
            k.Ziel = Kamera_Positionen[3];
        }
        // Sideways the target leads C by a fifth of the way to the look point: C at 50 and L at 0
        // give 40. Height and depth stay as set up.
        k.Ziel.v[0] = k.C.v[0] - (k.C.v[0] - k.L.v[0]) / 5;
        break;
    case KAMERA_VORGABE:
        if (neu) {
            k.e = 0.13f;
            k.Ziel = k.Vorgabe_Position;
        }
        break;
    default:
        // Any other number holds the dummy where it is, while C still eases toward the origin and
        // L toward Blickpunkt.
        k.Halten = 1;
        k.e = 0.13f;
        k.Ziel = br_vector3{};
        break;
    }

    const br_vector3 tc = Minus(k.Ziel, k.C);
    // Within half a unit of the target the position rests. Otherwise e runs 0.13, 0.143, 0.157 and
    // then stays at 0.15.
    if (Fixed_Length3(tc.v[0], tc.v[1], tc.v[2]) > BR_ONE / 2) {
        k.e = k.e < 0.15f ? k.e * 1.1f : 0.15f;
        k.C = Mischen(k.C, k.Ziel, k.e);
    }
    if (!k.Halten)
        for (int i = 0; i < 3; i++) dm.m[3][i] = k.C.v[i];

    br_vector3 blick = ball;
    if (k.Halten) blick = k.Blickpunkt;
    else if (modus == KAMERA_VORGABE && !k.Vorgabe_Ball) blick = k.Vorgabe_Blick;
    k.k = k.k < 0.5f ? k.k + 0.02f : 0.5f;
    k.L = Mischen(k.L, blick, k.k);

    if (!k.Halten) Ausrichten(&dm, Minus(Position(dummy), k.L), nullptr);
    br_transform blick_t;
    // The type is set first because it tells the conversion which form to produce.
    blick_t.type = BR_TRANSFORM_LOOK_UP;
    Transform_From_Matrix34(&blick_t, &dm);
    br_angle gier = Fixed_Atan2(blick_t.look.v[0], blick_t.look.v[2]);
    if (k.Ende) {
        if (k.Ende_Gemerkt) gier = k.Ende_Gier;
        else k.Ende_Gier = gier;
    }
    k.Gier = gier;
    Draw_Panorama(w.Farbe.get(), gier);
    k.Halten = 0;

    // Adding 36855 units, about 202.5 degrees, centres the 45-degree sectors. Yaw 0 gives 202 / 45
    // = 4 and the largest yaw gives 12, so the result is not reduced to 0-7.
    const int sektor = static_cast<int>((int64_t{gier} + 36855) * 360 / 65536 / 45);
    k.Sektor = sektor;
    for (int i = 0; i < SPIELER_3D; i++) {
        Spieler_3D_Satz& s = Spieler_3D[i];
        if (!s.akteur || !s.material) continue;
        Set_Spieler_Richtung_Schatten(&dm, i, sektor);
        const int aktion = std::clamp(s.aktion, 0, 12);
        const int je = aktion >= 11 ? 8 : 5;
        // Actions 11 and 12 have eight views a phase, the others five: phase 2, view 3 lies 13 or
        // 19 frames past the first.
        int f = Spieler_Animationen[aktion].erstes + s.phase * je + s.sicht;
        if (f < 0 || f >= SATZ3D_FRAMES) f = 0;
        br_matrix34& bm = s.akteur->t.mat;
        // Taking over the dummy's rotation turns the flat figure to the camera and also wipes last
        // frame's scaling; the position row is kept.
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++) bm.m[r][c] = dm.m[r][c];
        s.material->colour_map = Spieler_Frames[f];
        const br_scalar sx = s.gespiegelt ? Sprite_Skalierung[f].v[0] : -Sprite_Skalierung[f].v[0];
        const br_scalar sy = Sprite_Skalierung[f].v[1];
        Matrix34_Pre_Scale(&bm, sx, sy, BR_ONE);
        for (int j = 0; j < SCHATTEN_MAX; j++) {
            if (!s.schatten[j] || !s.schatten_material[j]) continue;
            s.schatten_material[j]->colour_map = Spieler_Frames[f];
            Matrix34_Pre_Scale(&s.schatten[j]->t.mat, sx, sy, BR_ONE);
            Material_Update(s.schatten_material[j], 0x7FFF);
        }
        Material_Update(s.material.get(), 0x7FFF);
    }

    if (br_actor* b = Ball_3D.akteur) {
        br_matrix34& bm = b->t.mat;
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++) bm.m[r][c] = dm.m[r][c];
        // Shifted before the scaling, so the lift is a full quarter unit. The roll then uses 182
        // angle units a degree.
        Matrix34_Pre_Translate(&bm, 0, BR_ONE / 4, 0);
        Matrix34_Pre_Rotate_X(&bm, static_cast<br_angle>(Ball_3D.roll_grad * 182));
        Matrix34_Pre_Scale(&bm, BR_ONE / 4, BR_ONE / 4, BR_ONE / 4);
        if (b->material) {
            // Each roll frame moves the texture by an eighth: frame 3 gives -24576, or -0.375.
            b->material->map_transform.m[2][0] = -Ball_3D.roll_frame * BR_ONE / 8;
            Material_Update(b->material, 0x7FFF);
        }
    }

    if (k.Ende) {
        if (!k.Ende_Gemerkt) {
            k.Ende_Matrix = dm;
            k.Ende_Gemerkt = 1;
        } else {
            dm = k.Ende_Matrix;
            if (Ball_3D.akteur)
                for (int i = 0; i < 3; i++) Ball_3D.akteur->t.mat.m[3][i] = Kamera_Positionen[4].v[i];
        }
    } else {
        k.Ende_Gemerkt = 0;
    }

    Scene_Render(w.Welt.get(), w.Kamera, w.Farbe.get(), w.Tiefe.get());
    if (w.Schatten && w.Schatten_Welt && w.Schatten_Farbe) {
        // The camera hangs below the dummy, so moving the dummy lends it to the shadow world. The
        // depth buffer is deliberately not cleared between the passes, and the dummy must go back
        // or the next frame's world has no camera.
        Actor_Add_Child(w.Schatten_Welt.get(), Actor_Remove(dummy));
        Pixelmap_Fill(w.Schatten_Farbe.get(), 0);
        Scene_Render(w.Schatten_Welt.get(), w.Kamera, w.Schatten_Farbe.get(), w.Tiefe.get());
        Actor_Add_Child(w.Welt.get(), Actor_Remove(dummy));
    }
}
