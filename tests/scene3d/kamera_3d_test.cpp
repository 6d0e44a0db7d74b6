/*
 * Checks how the scene's camera picks its target, travels, aims and freezes, and how shadows,
 * panorama and one complete picture come out. A test chooses a camera, places the ball, draws
 * frames with Draw_Szene_3D and reads the outcome from the globals Kamera_3D, Ball_3D and Welt_3D.
 * Each draw advances the camera by one step, so the number of frames drawn is part of what a test
 * says. Tests that draw must call Bauen first; the shadow mix works on plain arrays and needs no
 * scene.
 */
#include "scene3d/kamera_3d.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "scene3d/aufbau_3d.h"
#include "scene3d/kit/mathe.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/szenen_track.h"
#include "welt_3d_umgebung.h"

namespace {

// Coordinates are metres scaled by 65536, so 0.5 becomes 32768 and 2.5 becomes 163840; the cast
// drops any finer fraction.
br_vector3 V(double x, double y, double z)
{
    return {{static_cast<br_scalar>(x * 65536), static_cast<br_scalar>(y * 65536), static_cast<br_scalar>(z * 65536)}};
}

br_scalar Abstand(const br_vector3& a, const br_vector3& b)
{
    return Fixed_Length3(a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2]);
}

class Kamera_3D_Test : public Welt_3D_Umgebung {
protected:
    // A fatal ASSERT only leaves the function it stands in. Callers therefore wrap this in
    // ASSERT_NO_FATAL_FAILURE, or they would go on with a half-built world.
    void Bauen()
    {
        Init_3D(wurzel.c_str());
        ASSERT_TRUE(Welt_3D.Gebaut);
        Stadion_Aussehen_Satz s = Vorgabe_Stadion();
        ASSERT_EQ(Set_Stadion_Texturen(&s), 0);
        Add_Stadion_Teile();
        Load_Stadion_Texturen();
    }
};

TEST_F(Kamera_3D_Test, CameraThreeHeadsForTheGoalOfTheBallsHalf)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    for (int seite : {1, 0}) {
        SCOPED_TRACE(seite);
        Szenen_Zustand.Tor_Seite = static_cast<uint8_t>(seite);
        Set_Kamera(3);
        // The ball lies on the side that Tor_Seite names: x 40 with the goal at 65, or x -40 with
        // the goal at -65.
        Set_Ball_Position(V(seite ? 40 : -40, 0, 5));
        const br_vector3 ziel = seite ? V(65, 5, 0) : V(-65, 5, 0);
        br_scalar vorher = Abstand(Kamera_3D.C, ziel);
        for (int i = 0; i < 60; i++) {
            Draw_Szene_3D();
            EXPECT_EQ(Abstand(Kamera_3D.Ziel, ziel), 0);
            const br_scalar jetzt = Abstand(Kamera_3D.C, ziel);
            // The distance before the frame decides which rule applies to that frame. Above half a
            // metre the step must bring the camera strictly closer, otherwise it must not move at
            // all.
            if (vorher > BR_ONE / 2) {
                EXPECT_LT(jetzt, vorher);
            } else {
                EXPECT_EQ(jetzt, vorher) << "within half a metre it rests";
            }
            vorher = jetzt;
        }
        // One frame with camera 2 in between, so the second pass enters camera 3 afresh instead of
        // finding it already chosen.
        Set_Kamera(2);
        Draw_Szene_3D();
    }
}

TEST_F(Kamera_3D_Test, CameraOneFollowsTheBallBetweenEightAndTwentyMetres)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    Set_Kamera(1);
    // Midfield, both ends of the pitch and a ball 30 m up, which is above the upper limit of 20.
    // The limits apply to the target height, so they must hold from the first frame after the ball
    // jumps and not just once the camera has arrived.
    const br_vector3 baelle[] = {V(0, 0, 0), V(50, 0, 30), V(-52, 2.5, -34), V(10, 30, 0), V(-30, 0, 20)};
    for (const br_vector3& b : baelle)
        for (int i = 0; i < 25; i++) {
            Set_Ball_Position(b);
            Draw_Szene_3D();
            EXPECT_GE(Kamera_3D.Ziel.v[1], 8 * BR_ONE);
            EXPECT_LE(Kamera_3D.Ziel.v[1], 20 * BR_ONE);
        }
}

TEST_F(Kamera_3D_Test, WithinHalfAMetreOfItsTargetTheCameraRests)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    Set_Kamera(2);
    // Completes the switch to camera 2 before position and e are set by hand below.
    Draw_Szene_3D();
    Kamera_3D.C = Kamera_Positionen[0];
    // 0.4 m off the target, just inside the half metre in which neither the position nor e may
    // change.
    Kamera_3D.C.v[0] += BR_ONE * 4 / 10;
    Kamera_3D.e = 0.14f;
    const br_vector3 c = Kamera_3D.C;
    Draw_Szene_3D();
    EXPECT_EQ(Abstand(Kamera_3D.C, c), 0);
    EXPECT_FLOAT_EQ(Kamera_3D.e, 0.14f);
    // Now 1.4 m away, so the camera sets off again and that single frame multiplies e by 1.1, from
    // 0.14 to 0.154.
    Kamera_3D.C.v[0] += BR_ONE;
    Draw_Szene_3D();
    EXPECT_FLOAT_EQ(Kamera_3D.e, 0.14f * 1.1f);
}

TEST_F(Kamera_3D_Test, TheCameraLooksAtTheBall)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        Set_Kamera(n);
        const br_vector3 ball = V(20, 0.5, 6);
        Set_Ball_Position(ball);
        // Enough frames for position and view to settle; the ball must then project to within 8
        // pixels of the picture's centre.
        for (int i = 0; i < 200; i++) Draw_Szene_3D();
        int x, y;
        ASSERT_TRUE(Point_To_Screen(Ball_3D.position, &x, &y));
        EXPECT_NEAR(x, Welt_3D.Farbe->width / 2, 8);
        EXPECT_NEAR(y, Welt_3D.Farbe->height / 2, 8);
        // Seen from the camera at z -45, +x lies to the left and the far
        // touch line higher up.
        if (n == 2) {
            int x2, y2;
            ASSERT_TRUE(Point_To_Screen(V(30, 0.5, 6), &x2, &y2));
            EXPECT_LT(x2, x);
            ASSERT_TRUE(Point_To_Screen(V(20, 0.5, 30), &x2, &y2));
            EXPECT_LT(y2, y);
        }
    }
}

// The ball faces the camera like the players and rolls about its own x axis:
// that axis stays the camera's, the other two turn with the roll.
TEST_F(Kamera_3D_Test, TheBallRollsAboutItsXAxis)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    Set_Kamera(2);
    Set_Ball_Position(V(10, 0, 0));
    for (int grad : {0, 90, 270}) {
        SCOPED_TRACE(grad);
        Ball_3D.roll_grad = grad;
        Draw_Szene_3D();
        const br_matrix34& d = Welt_3D.Kamera_Dummy->t.mat;
        const br_matrix34& b = Ball_3D.akteur->t.mat;
        for (int c = 0; c < 3; c++) {
            // The ball's rows are a quarter as long as the camera's, hence the factor 4. It also
            // magnifies rounding: a tolerance of 64 leaves 16 units, of 65536 to the whole, in the
            // ball's own entry.
            EXPECT_NEAR(4 * b.m[0][c], d.m[0][c], 64) << "x row, column " << c;
            // a quarter turn lays the y axis along the camera's z axis
            const br_scalar y_soll = grad == 0 ? d.m[1][c] : grad == 90 ? d.m[2][c] : -d.m[2][c];
            EXPECT_NEAR(4 * b.m[1][c], y_soll, 64) << "y row, column " << c;
        }
    }
    // The loop leaves 270 in the shared ball state.
    Ball_3D.roll_grad = 0;
}

TEST_F(Kamera_3D_Test, AfterTheEndThePictureFreezesAndTheBallGoes)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    Set_Kamera(4);
    Set_Ball_Position(V(10, 0, 0));
    for (int i = 0; i < 5; i++) Draw_Szene_3D();
    // The freeze takes hold one frame late: the next draw still shows the ball, and the camera
    // values saved after it are the ones that must stay.
    Set_Ball_Versteckt();
    Draw_Szene_3D();
    const br_angle gier = Kamera_3D.Gier;
    const br_matrix34 m = Welt_3D.Kamera_Dummy->t.mat;
    EXPECT_NE(Ball_3D.akteur->t.mat.m[3][1], -100 * BR_ONE) << "the first frame after the end still shows the ball";
    for (int i = 0; i < 3; i++) {
        // The ball moves on to x 30, 40 and 50, so a camera that still followed it would turn.
        // Setting a position does not end the freeze, and the ball stays parked at y -100.
        Set_Ball_Position(V(30 + 10 * i, 0, 20));
        Draw_Szene_3D();
        EXPECT_EQ(Kamera_3D.Gier, gier);
        EXPECT_EQ(Ball_3D.akteur->t.mat.m[3][1], -100 * BR_ONE);
        for (int r = 0; r < 4; r++)
            for (int c = 0; c < 3; c++) EXPECT_EQ(Welt_3D.Kamera_Dummy->t.mat.m[r][c], m.m[r][c]);
    }
    // Clearing Ende is enough to bring the ball back with the next frame.
    Kamera_3D.Ende = 0;
    Draw_Szene_3D();
    EXPECT_NE(Ball_3D.akteur->t.mat.m[3][1], -100 * BR_ONE);
}

TEST_F(Kamera_3D_Test, PresetsTakeOverCamerasOneToFourAndGiveBackTheOldOne)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    // Chosen before the presets are switched on; this is the number that Set_Kamera(-1) has to
    // restore.
    Set_Kamera(3);
    Szenen_Zustand.Kamera_Vorgaben = 1;
    for (int n = 0; n < 4; n++) {
        // Entry n serves camera n + 1: camera 1 gets x 10 and camera 2 gets x 20.
        Szenen_Zustand.Vorgabe[n].Position[0] = (n + 1) * 10 * BR_ONE;
        Szenen_Zustand.Vorgabe[n].Position[1] = 6 * BR_ONE;
    }
    Szenen_Zustand.Vorgabe[1].Ball = 1;
    EXPECT_EQ(Set_Kamera(1), KAMERA_VORGABE);
    Draw_Szene_3D();
    EXPECT_EQ(Kamera_3D.Ziel.v[0], 10 * BR_ONE);
    EXPECT_EQ(Set_Kamera(2), KAMERA_VORGABE);
    Draw_Szene_3D();
    EXPECT_EQ(Kamera_3D.Ziel.v[0], 20 * BR_ONE) << "each preset its own target";
    // Two presets were chosen in between, and neither may replace the remembered 3.
    EXPECT_EQ(Set_Kamera(-1), 3);
    EXPECT_EQ(Kamera_3D.Nummer, 3);
}

TEST_F(Kamera_3D_Test, ShadowsDarkenToSixtyPercentRounded)
{
    uint16_t farbe[4] = {0x7FFF, 0x0421, 0x7FFF, 0x2108};
    // Any value but 0 marks a shadow and its size has no effect: 1, 5 and 0x7FFF darken alike,
    // while the 0 leaves the third pixel as it was.
    const uint16_t schatten[4] = {1, 5, 0, 0x7FFF};
    Mix_Schatten(farbe, schatten, 4, 60);
    EXPECT_EQ(farbe[0], 19 << 10 | 19 << 5 | 19);   // 31 x 0.6 = 18.6
    EXPECT_EQ(farbe[1], 1 << 10 | 1 << 5 | 1);      // 0.6
    EXPECT_EQ(farbe[2], 0x7FFF);
    EXPECT_EQ(farbe[3], 5 << 10 | 5 << 5 | 5);      // 8 x 0.6 = 4.8
}

TEST_F(Kamera_3D_Test, ThePanoramaTurnsWithTheViewAndTheGroundFillsBelow)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    const br_pixelmap* pano = Welt_3D.Panorama.get();
    ASSERT_TRUE(pano);
    const int w = pano->width;
    for (br_angle gier : {br_angle{0}, br_angle{16384}, br_angle{40000}}) {
        SCOPED_TRACE(gier);
        Draw_Panorama(Welt_3D.Farbe.get(), gier);
        const int grad = gier * 360 / 65536;
        // The panorama repeats three times in a full turn. With w = 400, a gier of 16384 is 90
        // degrees, and (1200 - 300) % 400 starts at column 100. Since grad stays below 360, the
        // dividend stays positive.
        const int x0 = (3 * w - grad * 3 * w / 360) % w;
        // The last column is there for the wrap: once x0 is above 0, x0 + w - 1 runs past the
        // right edge and continues at the left.
        for (int x : {0, 17, w - 1})
            EXPECT_EQ(Pixelmap_Pixel(Welt_3D.Farbe.get(), x, 3), Pixelmap_Pixel(pano, (x0 + x) % w, 3));
        EXPECT_EQ(Pixelmap_Pixel(Welt_3D.Farbe.get(), 5, pano->height), BODEN_GRUEN);
    }
}

// A still of the default stadium from camera 2: 22 players, their shadows
// and the ball. The checksum fixes the picture; ELF_SZENENBILD=file.ppm
// writes it for a look.
TEST_F(Kamera_3D_Test, TheDefaultStadiumFromCameraTwoMatchesItsChecksum)
{
    ASSERT_NO_FATAL_FAILURE(Bauen());
    Set_Kamera(2);
    static const double aufstellung[11][2] = {{-50, 0}, {-35, -20}, {-37, -7}, {-36, 7}, {-34, 21}, {-15, -25},
                                              {-18, -8}, {-16, 9}, {-14, 24}, {-3, -4}, {-2, 6}};
    for (int i = 0; i < 22; i++) {
        const int k = i % 11;
        // The second team is the first one mirrored in x and z, with its own shift. Player 0
        // stands at x -50 + 20 = -30, player 11 at 50 - 5 = 45.
        const double x = i < 11 ? aufstellung[k][0] + 20 : -aufstellung[k][0] - 5;
        const double z = i < 11 ? aufstellung[k][1] : -aufstellung[k][1];
        // Direction, action and step depend on i alone, so every run draws the same picture.
        Set_Spieler_Position(i, V(x, 0, z), (i * 3) % 8);
        Set_Spieler_Aktion(i, i % 3 == 0 ? 0 : (i % 3 == 1 ? 1 : 8), i % 6);
    }
    Set_Ball_Position(V(20, 0, 6));
    // Position and look-at point are set by hand because only one frame is drawn; the picture must
    // not depend on how far the camera would have travelled.
    Kamera_3D.C = Kamera_Positionen[0];
    Kamera_3D.L = Ball_3D.position;
    Kamera_3D.L_Gesetzt = 1;
    Draw_Szene_3D();
    // The shadows lie in a picture of their own and are mixed in here, before the checksum. The
    // length counts 16-bit pixels, not bytes.
    Mix_Schatten(reinterpret_cast<uint16_t*>(Welt_3D.Farbe->pixels.data()),
                 reinterpret_cast<const uint16_t*>(Welt_3D.Schatten_Farbe->pixels.data()),
                 Welt_3D.Farbe->width * Welt_3D.Farbe->height, 60);
    const br_pixelmap& bild = *Welt_3D.Farbe;
    if (const char* ziel = std::getenv("ELF_SZENENBILD"))
        if (FILE* f = std::fopen(ziel, "wb")) {
            std::fprintf(f, "P6 %d %d 255\n", bild.width, bild.height);
            for (int y = 0; y < bild.height; y++)
                for (int x = 0; x < bild.width; x++) {
                    const uint32_t c = Pixelmap_Pixel(&bild, x, y);
                    // Each 5-bit channel is shifted up to 8 bits, so full white is written as 248.
                    // The shift binds tighter than the mask, which makes this (c >> 10) & 31.
                    const unsigned char rgb[3] = {static_cast<unsigned char>((c >> 10 & 31) << 3),
                                                  static_cast<unsigned char>((c >> 5 & 31) << 3),
                                                  static_cast<unsigned char>((c & 31) << 3)};
                    std::fwrite(rgb, 1, 3, f);
                }
            std::fclose(f);
        }
    EXPECT_EQ(bild.width, 408);
    // Covers the lineup, the camera and the shadow strength together; a deliberate change to any
    // of them needs a new number here.
    EXPECT_EQ(Hash(bild), 3065307095u);
}

}  // namespace
