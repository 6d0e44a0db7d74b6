/*
 * Does the kit's 16.16 arithmetic, angles and matrix products, and turns transforms into matrices
 * and back. Products and roots are worked out in 64 bits or in double and come back to 32 bits
 * through Saettigen, which holds a result that is too large at the end of the range. The Pre_
 * operations build a small matrix and hand it through Pre_Mul to Matrix34_Mul, where all matrix
 * products are made. No state is kept between calls.
 */
#include "scene3d/kit/mathe.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr double PI = 3.14159265358979323846;

br_scalar Saettigen(double x)
{
    // The cast is undefined for a double outside the range, and NaN would pass both comparisons
    // below, so all three cases are caught first.
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<br_scalar>::max();
    if (x <= -2147483648.0) return std::numeric_limits<br_scalar>::min();
    return static_cast<br_scalar>(x);
}

br_scalar Saettigen(int64_t x)
{
    if (x > std::numeric_limits<br_scalar>::max()) return std::numeric_limits<br_scalar>::max();
    if (x < std::numeric_limits<br_scalar>::min()) return std::numeric_limits<br_scalar>::min();
    return static_cast<br_scalar>(x);
}

// The sum of three products of 32-bit values: each product fits in 64 bits,
// their sum need not (only a damaged file's entries come near), so it is
// held at the ends.
int64_t Summe_Satt(const int64_t p[3])
{
    int64_t s = p[0];
    for (int k = 1; k < 3; k++) {
        if (p[k] > 0 && s > std::numeric_limits<int64_t>::max() - p[k]) s = std::numeric_limits<int64_t>::max();
        else if (p[k] < 0 && s < std::numeric_limits<int64_t>::min() - p[k]) s = std::numeric_limits<int64_t>::min();
        else s += p[k];
    }
    return s;
}

// Rounding to the nearest step keeps the main angles exact: std::cos of a quarter turn gives a
// tiny non-zero number, which becomes 0 here.
br_scalar Zu_Fixed(double x) { return Saettigen(std::round(x * BR_ONE)); }
double Zu_Double(br_scalar x) { return x / 65536.0; }

void Pre_Mul(br_matrix34* m, const br_matrix34& op)
{
    br_matrix34 r;
    Matrix34_Mul(&r, &op, m);
    *m = r;
}

// Rotation turning axis i toward axis j by angle a.
br_matrix34 Drehung(int i, int j, br_angle a)
{
    br_matrix34 r;
    Matrix34_Identity(&r);
    const br_scalar s = Fixed_Sin(a), c = Fixed_Cos(a);
    // Row i is where axis i goes: for a quarter turn (16384) s is 65536 and c is 0, so row i
    // becomes the unit vector of axis j.
    r.m[i][i] = c;
    r.m[i][j] = s;
    r.m[j][i] = -s;
    r.m[j][j] = c;
    return r;
}

void Normieren(double v[3])
{
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l > 0)
        for (int i = 0; i < 3; i++) v[i] /= l;
}

void Kreuz(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}
}  // namespace

// The division truncates toward zero where a shift would round down: -1 x 1 gives 0, not -1.
br_scalar Fixed_Mul(br_scalar a, br_scalar b) { return Saettigen((int64_t{a} * b) / BR_ONE); }

br_scalar Fixed_Div(br_scalar a, br_scalar b)
{
    if (b == 0) return a < 0 ? std::numeric_limits<br_scalar>::min() : std::numeric_limits<br_scalar>::max();
    // Scaling a up before the division keeps the fraction: 1.0 / 2.0 is 65536 x 65536 / 131072 =
    // 32768.
    return Saettigen((int64_t{a} * BR_ONE) / b);
}

br_scalar Fixed_Sin(br_angle a) { return Zu_Fixed(std::sin(a * (2 * PI / 65536.0))); }
br_scalar Fixed_Cos(br_angle a) { return Zu_Fixed(std::cos(a * (2 * PI / 65536.0))); }

br_angle Fixed_Atan2(br_scalar a, br_scalar b)
{
    if (a == 0 && b == 0) return 0;
    double w = std::atan2(static_cast<double>(a), static_cast<double>(b)) * (65536.0 / (2 * PI));
    long r = std::lround(w);
    // The rounded angle runs from -32768 to 32768; the mask folds the negative half into the full
    // turn, so -16384 becomes 49152.
    return static_cast<br_angle>(static_cast<unsigned long>(r) & 0xFFFF);
}

br_scalar Fixed_Length2(br_scalar a, br_scalar b)
{
    const double x = a, y = b;
    return Saettigen(std::floor(std::sqrt(x * x + y * y)));
}

br_scalar Fixed_Length3(br_scalar a, br_scalar b, br_scalar c)
{
    const double x = a, y = b, z = c;
    return Saettigen(std::floor(std::sqrt(x * x + y * y + z * z)));
}

void Matrix34_Identity(br_matrix34* m)
{
    *m = br_matrix34{};
    for (int i = 0; i < 3; i++) m->m[i][i] = BR_ONE;
}

void Matrix34_Mul(br_matrix34* out, const br_matrix34* a, const br_matrix34* b)
{
    // The result is collected in a local, so `out` may be the same matrix as a or b.
    br_matrix34 r;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 3; j++) {
            int64_t p[3];
            for (int k = 0; k < 3; k++) p[k] = int64_t{a->m[i][k]} * b->m[k][j];
            int64_t s = Summe_Satt(p) / BR_ONE;
            // Row 3 of a is a point and takes b's translation as well; the other rows are
            // directions and do not.
            if (i == 3) s += b->m[3][j];
            r.m[i][j] = Saettigen(s);
        }
    *out = r;
}

void Matrix34_Pre_Rotate_X(br_matrix34* m, br_angle a) { Pre_Mul(m, Drehung(1, 2, a)); }
void Matrix34_Pre_Rotate_Y(br_matrix34* m, br_angle a) { Pre_Mul(m, Drehung(0, 2, a)); }
void Matrix34_Pre_Rotate_Z(br_matrix34* m, br_angle a) { Pre_Mul(m, Drehung(0, 1, a)); }

void Matrix34_Pre_Translate(br_matrix34* m, br_scalar x, br_scalar y, br_scalar z)
{
    br_matrix34 t;
    Matrix34_Identity(&t);
    t.m[3][0] = x;
    t.m[3][1] = y;
    t.m[3][2] = z;
    Pre_Mul(m, t);
}

void Matrix34_Pre_Scale(br_matrix34* m, br_scalar x, br_scalar y, br_scalar z)
{
    br_matrix34 s;
    s.m[0][0] = x;
    s.m[1][1] = y;
    s.m[2][2] = z;
    Pre_Mul(m, s);
}

br_vector3 Matrix34_Apply_P(const br_matrix34* m, const br_vector3& p)
{
    br_vector3 r;
    for (int j = 0; j < 3; j++) {
        int64_t q[3];
        for (int k = 0; k < 3; k++) q[k] = int64_t{p.v[k]} * m->m[k][j];
        r.v[j] = Saettigen(Summe_Satt(q) / BR_ONE + m->m[3][j]);
    }
    return r;
}

void Matrix34_From_Transform(br_matrix34* m, const br_transform* t)
{
    // Stays as the rotation for types that set none and for an Euler order with axis code 3.
    Matrix34_Identity(m);
    switch (t->type) {
    case BR_TRANSFORM_MATRIX34:
    case BR_TRANSFORM_MATRIX34_LP:
        *m = t->mat;
        // A matrix brings its own translation; going on to the end would overwrite it with t->t.
        return;
    case BR_TRANSFORM_QUAT: {
        const double x = Zu_Double(t->quat[0]), y = Zu_Double(t->quat[1]), z = Zu_Double(t->quat[2]),
                     w = Zu_Double(t->quat[3]);
        // The rotation of the unit quaternion, written for row vectors.
        const double r[3][3] = {
            {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
            {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
            {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)},
        };
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) m->m[i][j] = Zu_Fixed(r[i][j]);
        break;
    }
    case BR_TRANSFORM_EULER: {
        // Bits 0-1 name the first axis, bit 2 which of the other two follows, bit 3 whether the
        // first axis comes again, bit 4 moving axes. BR_EULER_YXZ_S is 5: first axis 1, second (1
        // + 1 + 1) % 3 = 0, third 3 - 1 - 0 = 2. BR_EULER_XYZ_R is 22: axes 2, 1, 0 with the
        // angles c, b, a.
        const uint8_t o = t->euler.order;
        const int erste = o & 3;
        // Axis code 3 names no axis: no order has it, and the reader refuses
        // it; a transform made in memory with it turns nothing.
        if (erste > 2) break;
        const int zweite = (erste + 1 + ((o >> 2) & 1)) % 3;
        const int dritte = (o & 8) ? erste : 3 - erste - zweite;
        const int achse[3] = {erste, zweite, dritte};
        // Turns about moving axes are the turns about fixed axes made in the
        // other order: the order code then names the fixed axes, and the
        // angles go with them from the other end.
        const bool bewegt = (o & 16) != 0;
        const br_angle w[3] = {bewegt ? t->euler.c : t->euler.a, t->euler.b, bewegt ? t->euler.a : t->euler.c};
        void (*dreh[3])(br_matrix34*, br_angle) = {Matrix34_Pre_Rotate_X, Matrix34_Pre_Rotate_Y, Matrix34_Pre_Rotate_Z};
        // Pre_ puts each turn in front, so the last turn goes in first.
        for (int i = 2; i >= 0; i--) dreh[achse[i]](m, w[i]);
        break;
    }
    case BR_TRANSFORM_LOOK_UP: {
        double z[3], up[3], x[3], y[3];
        for (int i = 0; i < 3; i++) {
            z[i] = -Zu_Double(t->look.v[i]);
            up[i] = Zu_Double(t->up.v[i]);
        }
        Normieren(z);
        Kreuz(up, z, x);
        Normieren(x);
        // z and x are perpendicular, so y needs no scaling. Look (0, 0, -1) with up (0, 1, 0)
        // gives z = (0, 0, 1), x = (1, 0, 0), y = (0, 1, 0): the identity.
        Kreuz(z, x, y);
        for (int i = 0; i < 3; i++) {
            m->m[0][i] = Zu_Fixed(x[i]);
            m->m[1][i] = Zu_Fixed(y[i]);
            m->m[2][i] = Zu_Fixed(z[i]);
        }
        break;
    }
    default:
        break;
    }
    if (t->type != BR_TRANSFORM_IDENTITY)
        for (int i = 0; i < 3; i++) m->m[3][i] = t->t.v[i];
}

void Transform_From_Matrix34(br_transform* t, const br_matrix34* m)
{
    switch (t->type) {
    case BR_TRANSFORM_QUAT:
    case BR_TRANSFORM_EULER:
        // The matrix is not split back into a quaternion or angles; the new type makes
        // Matrix34_From_Transform read `mat` from now on.
        t->type = BR_TRANSFORM_MATRIX34;
        [[fallthrough]];
    case BR_TRANSFORM_MATRIX34:
    case BR_TRANSFORM_MATRIX34_LP:
        t->mat = *m;
        return;
    case BR_TRANSFORM_LOOK_UP:
        for (int i = 0; i < 3; i++) {
            t->look.v[i] = -m->m[2][i];
            t->up.v[i] = m->m[1][i];
        }
        break;
    default:
        break;
    }
    for (int i = 0; i < 3; i++) t->t.v[i] = m->m[3][i];
}
