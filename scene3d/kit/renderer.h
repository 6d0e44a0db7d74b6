#pragma once
// The kit's software renderer: draws an actor tree as seen by a camera actor
// into a 15-bit colour pixelmap and a 16-bit depth pixelmap.
//
// Everything past the matrices is integer arithmetic, so the same scene gives
// the same pixels with every compiler (the tests compare hashes of pictures).
//
// - A camera looks along its local -z with +y up. Every camera is drawn in
//   perspective (the game's type code 4 too); `field_of_view` is the angle
//   from the top to the bottom edge of the picture, `aspect` the width of the
//   view over its height (a half-width render keeps the view's aspect and so
//   squeezes the picture). The camera's chain of actors must be rigid (turns
//   and moves only).
// - Depth: 0 at the hither plane, 0xFFFF at yon, linear in the distance along
//   the view. A pixel is drawn when it is nearer than the buffer's value; the
//   caller clears the depth buffer (0xFFFF) before the first pass.
// - A face is seen from the side where its vertices run counter-clockwise;
//   the back side is not drawn unless the material is two-sided (0x0100).
// - Textures: 15-bit textures as they are; 8-bit textures through the
//   material's shade table (256 x 64, 15-bit: row = light level, 48 = the plain
//   colour, 63 nearly white), or their own palette without one. Index 0 is a
//   hole: neither colour nor depth is written there. Texture co-ordinates go
//   through the material's map transform and wrap around.
// - Light: a lit material (0x0001) gets ka + kd x the cosine between the face
//   and the first enabled direct light; unlit materials show their plain
//   colours (level 48). A direct light shines along its local -z.
// - Texturing is perspective-correct at every 16th pixel of a span and linear
//   between.

#include <cstdint>

#include "scene3d/kit/kit.h"

// Prepares the renderer for the colour and depth pixel types; only 15-bit
// RGB 5-5-5 with 16-bit depth exists. False for any other pair.
bool Renderer_Load(uint8_t colour_type, uint8_t depth_type);
void Renderer_Unload();
bool Renderer_Loaded();

// Lights take part in rendering once enabled; the renderer keeps the actor
// pointer until it is disabled (or the renderer unloaded).
void Light_Enable(br_actor* light);
void Light_Disable(br_actor* light);

// Draws the tree below root (root included) as the camera actor sees it.
// Nothing happens without a loaded renderer, a camera record or buffers of the
// right types and sizes (the depth buffer as large as the colour buffer).
void Scene_Render(br_actor* root, br_actor* camera, br_pixelmap* colour, br_pixelmap* depth);

// The pixel of a world point in the picture of the last Scene_Render; false
// when the point lies behind the hither plane or nothing was rendered yet.
bool Point_To_Screen(const br_vector3& world, int* x, int* y);

// The matrix from the actor's space to the space of the tree's top actor.
void Actor_To_World(br_matrix34* m, const br_actor* a);
