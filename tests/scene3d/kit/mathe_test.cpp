#include "scene3d/kit/mathe.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr br_scalar M = BR_ONE;   // one metre
constexpr br_scalar NAH = 4;      // a few units of 1/65536 rounding

br_vector3 P(br_scalar x, br_scalar y, br_scalar z) { return br_vector3{{x, y, z}}; }

void Nah(const br_vector3& a, const br_vector3& b, const char* was)
{
    for (int i = 0; i < 3; i++) EXPECT_NEAR(a.v[i], b.v[i], NAH) << was << ", component " << i;
}

void Nah(const br_matrix34& a, const br_matrix34& b, const char* was)
{
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 3; j++) EXPECT_NEAR(a.m[i][j], b.m[i][j], NAH) << was << ", m[" << i << "][" << j << "]";
}

br_matrix34 Einheit()
{
    br_matrix34 m;
    Matrix34_Identity(&m);
    return m;
}

TEST(Kit_Mathe, QuarterTurnsTurnTheAxesAsTheKitDocuments)
{
    struct Fall {
        void (*drehen)(br_matrix34*, br_angle);
        br_vector3 von, nach;
        const char* was;
    } faelle[] = {
        {Matrix34_Pre_Rotate_Y, P(M, 0, 0), P(0, 0, M), "about y, +x goes to +z"},
        {Matrix34_Pre_Rotate_Y, P(0, 0, M), P(-M, 0, 0), "about y, +z goes to -x"},
        {Matrix34_Pre_Rotate_X, P(0, M, 0), P(0, 0, M), "about x, +y goes to +z"},
        {Matrix34_Pre_Rotate_Z, P(M, 0, 0), P(0, M, 0), "about z, +x goes to +y"},
    };
    for (const Fall& f : faelle) {
        br_matrix34 m = Einheit();
        f.drehen(&m, 16384);
        Nah(Matrix34_Apply_P(&m, f.von), f.nach, f.was);
    }
}

TEST(Kit_Mathe, PreOperationsActOnThePointBeforeWhatTheMatrixDid)
{
    // M := Rotate x Translate: the point turns first and is moved after.
    br_matrix34 m = Einheit();
    Matrix34_Pre_Translate(&m, M, 0, 0);
    Matrix34_Pre_Rotate_Y(&m, 16384);
    Nah(Matrix34_Apply_P(&m, P(M, 0, 0)), P(M, 0, M), "rotate, then translate");
    EXPECT_EQ(m.m[3][0], M) << "the translation stays in row 3";

    br_matrix34 s = Einheit();
    Matrix34_Pre_Translate(&s, 0, 2 * M, 0);
    Matrix34_Pre_Scale(&s, 3 * M, 3 * M, 3 * M);
    Nah(Matrix34_Apply_P(&s, P(0, M, 0)), P(0, 5 * M, 0), "scale, then translate");
}

TEST(Kit_Mathe, Atan2GivesTheAngleOfSinePartAndCosinePart)
{
    struct Fall {
        br_scalar a, b;
        br_angle winkel;
    } faelle[] = {
        {0, M, 0}, {M, 0, 16384}, {0, -M, 32768}, {-M, 0, 49152}, {M, M, 8192}, {-M, M, 57344}, {0, 0, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Fixed_Atan2(f.a, f.b), f.winkel) << f.a << ", " << f.b;
}

TEST(Kit_Mathe, AtanAndRotationAgreeOnTheTurningSense)
{
    // Turning +x about y by the angle of (sin, cos) = (z, x) of a point brings
    // it onto that point's direction: what the camera code relies on.
    const br_scalar x = 3 * M, z = 4 * M;
    br_matrix34 m = Einheit();
    Matrix34_Pre_Rotate_Y(&m, Fixed_Atan2(z, x));
    const br_vector3 r = Matrix34_Apply_P(&m, P(5 * M, 0, 0));
    EXPECT_NEAR(r.v[0], x, 40);
    EXPECT_NEAR(r.v[2], z, 40);
}

TEST(Kit_Mathe, LengthsAreExactAndDoNotOverflow)
{
    EXPECT_EQ(Fixed_Length2(3 * M, 4 * M), 5 * M);
    EXPECT_EQ(Fixed_Length3(2 * M, 3 * M, 6 * M), 7 * M);
    EXPECT_EQ(Fixed_Length2(-3 * M, -4 * M), 5 * M);
    // Squares of lengths beyond 181 m no longer fit in 32 bits.
    EXPECT_EQ(Fixed_Length2(300 * M, 400 * M), 500 * M);
    EXPECT_EQ(Fixed_Length3(INT32_MIN, INT32_MIN, INT32_MIN), INT32_MAX) << "saturated, not wrapped";
}

TEST(Kit_Mathe, LookUpTransformKeepsTheMatrixOfARotation)
{
    br_matrix34 m = Einheit();
    Matrix34_Pre_Rotate_Z(&m, 3000);
    Matrix34_Pre_Rotate_Y(&m, 20000);
    m.m[3][0] = 10 * M;
    m.m[3][1] = 5 * M;
    m.m[3][2] = -45 * M;

    br_transform t;
    t.type = BR_TRANSFORM_LOOK_UP;
    Transform_From_Matrix34(&t, &m);
    EXPECT_EQ(t.type, BR_TRANSFORM_LOOK_UP);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(t.look.v[i], -m.m[2][i]) << "look is along local -z";
        EXPECT_EQ(t.up.v[i], m.m[1][i]);
        EXPECT_EQ(t.t.v[i], m.m[3][i]);
    }
    br_matrix34 zurueck;
    Matrix34_From_Transform(&zurueck, &t);
    Nah(zurueck, m, "look-up back to a matrix");
}

TEST(Kit_Mathe, EulerAndQuaternionTransformsGiveTheirRotations)
{
    const br_angle a = 5000, b = 12000, c = 30000;
    br_matrix34 erwartet = Einheit();   // x by a, then y by b, then z by c
    Matrix34_Pre_Rotate_Z(&erwartet, c);
    Matrix34_Pre_Rotate_Y(&erwartet, b);
    Matrix34_Pre_Rotate_X(&erwartet, a);

    br_transform t;
    t.type = BR_TRANSFORM_EULER;
    t.euler = {BR_EULER_XYZ_S, a, b, c};
    br_matrix34 m;
    Matrix34_From_Transform(&m, &t);
    Nah(m, erwartet, "XYZ about fixed axes");

    // z, then y, then x about the moving axes is x, y, z about fixed ones.
    t.euler = {BR_EULER_ZYX_R, c, b, a};
    Matrix34_From_Transform(&m, &t);
    Nah(m, erwartet, "ZYX about moving axes");

    // A quarter turn about x as a quaternion (right-handed, like the x turn).
    t.type = BR_TRANSFORM_QUAT;
    t.quat[0] = 46341;   // sin 45 degrees
    t.quat[1] = t.quat[2] = 0;
    t.quat[3] = 46341;
    t.t = P(M, 0, 0);
    Matrix34_From_Transform(&m, &t);
    Nah(Matrix34_Apply_P(&m, P(0, M, 0)), P(M, 0, M), "quaternion turn, then its translation");
}

TEST(Kit_Mathe, AnEulerOrderThatNamesNoAxisTurnsNothing)
{
    // Axis code 3 is no order; the reader refuses it, and a transform made
    // in memory with it keeps its translation and turns nothing.
    for (const uint8_t order : {uint8_t{3}, uint8_t{7}, uint8_t{0x1B}, uint8_t{0xFF}}) {
        br_transform t;
        t.type = BR_TRANSFORM_EULER;
        t.euler = {order, 5000, 12000, 30000};
        t.t = P(M, 2 * M, 3 * M);
        br_matrix34 m;
        Matrix34_From_Transform(&m, &t);
        br_matrix34 erwartet = Einheit();
        erwartet.m[3][0] = M, erwartet.m[3][1] = 2 * M, erwartet.m[3][2] = 3 * M;
        SCOPED_TRACE(order);
        Nah(m, erwartet, "an order of no axis");
    }
}

TEST(Kit_Mathe, MulAndDivSaturateInsteadOfOverflowing)
{
    EXPECT_EQ(Fixed_Mul(2 * M, 3 * M), 6 * M);
    EXPECT_EQ(Fixed_Div(6 * M, 4 * M), M + M / 2);
    EXPECT_EQ(Fixed_Mul(30000 * M, 30000 * M), INT32_MAX);
    EXPECT_EQ(Fixed_Div(-M, 0), INT32_MIN);
}

// Three products of entries near 2^31 pass 2^63 together (a damaged actor
// file's matrix): the product of matrices and a point's transform are held
// at the ends, and a sum that comes back within range stays exact.
TEST(Kit_Mathe, SumsOfThreeProductsSaturateInsteadOfOverflowing)
{
    const struct Fall {
        br_scalar a[3], b[3];  // a row of the left matrix, a column of the right one
        br_scalar erwartet;
    } faelle[] = {
        {{INT32_MAX, INT32_MAX, INT32_MAX}, {INT32_MAX, INT32_MAX, INT32_MAX}, INT32_MAX},
        {{INT32_MIN, INT32_MIN, INT32_MIN}, {INT32_MIN, INT32_MIN, INT32_MIN}, INT32_MAX},
        {{INT32_MIN, INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX, INT32_MAX}, INT32_MIN},
        {{INT32_MAX, INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MAX, INT32_MAX}, INT32_MAX},
        {{INT32_MAX, INT32_MIN, 0}, {INT32_MAX, INT32_MAX, INT32_MAX}, br_scalar(-(int64_t{INT32_MAX} / M))},
        {{2 * M, 3 * M, -M}, {M, M, M}, 4 * M},
    };
    for (const Fall& f : faelle) {
        br_matrix34 a{}, b{};
        for (int k = 0; k < 3; k++) {
            a.m[0][k] = f.a[k];
            b.m[k][0] = f.b[k];
        }
        br_matrix34 r;
        Matrix34_Mul(&r, &a, &b);
        EXPECT_EQ(r.m[0][0], f.erwartet) << f.a[0] << " " << f.b[0];
        const br_vector3 p = Matrix34_Apply_P(&b, P(f.a[0], f.a[1], f.a[2]));
        EXPECT_EQ(p.v[0], f.erwartet) << f.a[0] << " " << f.b[0];
    }
}

}  // namespace
