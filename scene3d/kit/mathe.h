#pragma once
// Fixed-point maths of the 3-D kit. The conventions (row vectors, "Pre_" order,
// the turning sense of angles, Fixed_Atan2's arguments) are written down in
// scene3d/kit/kit.h.

#include "scene3d/kit/kit.h"

// a x b and a / b in 16.16, saturated to the 32-bit range (b = 0 gives the
// largest value of a's sign).
br_scalar Fixed_Mul(br_scalar a, br_scalar b);
br_scalar Fixed_Div(br_scalar a, br_scalar b);
// Sine and cosine of an angle in 16.16.
br_scalar Fixed_Sin(br_angle a);
br_scalar Fixed_Cos(br_angle a);
// The angle of the vector with sine part a and cosine part b; 0 for (0, 0).
br_angle Fixed_Atan2(br_scalar a, br_scalar b);
// sqrt(a^2 + b^2) and sqrt(a^2 + b^2 + c^2), saturated.
br_scalar Fixed_Length2(br_scalar a, br_scalar b);
br_scalar Fixed_Length3(br_scalar a, br_scalar b, br_scalar c);

void Matrix34_Identity(br_matrix34* m);
// a x b (row vectors: a acts first).
void Matrix34_Mul(br_matrix34* out, const br_matrix34* a, const br_matrix34* b);
void Matrix34_Pre_Rotate_X(br_matrix34* m, br_angle a);
void Matrix34_Pre_Rotate_Y(br_matrix34* m, br_angle a);
void Matrix34_Pre_Rotate_Z(br_matrix34* m, br_angle a);
void Matrix34_Pre_Translate(br_matrix34* m, br_scalar x, br_scalar y, br_scalar z);
void Matrix34_Pre_Scale(br_matrix34* m, br_scalar x, br_scalar y, br_scalar z);
// The point p x m.
br_vector3 Matrix34_Apply_P(const br_matrix34* m, const br_vector3& p);

// The matrix of any transform. A look-up transform looks along `look` with
// `up` as near to the local y as it can be: local -z along look, local y in
// the plane of look and up.
void Matrix34_From_Transform(br_matrix34* m, const br_transform* t);
// The matrix put into the transform in the form of its type: a matrix as it
// stands; a translation or identity keeps the translation only; a look-up
// takes look = -row 2, up = row 1, t = row 3; a quaternion or Euler transform
// becomes a matrix transform.
void Transform_From_Matrix34(br_transform* t, const br_matrix34* m);
