#pragma once
// The recorded goal scene: a scene the match engine played on its grid and
// recorded tick by tick becomes a 3-D film. One key frame per recorded
// frame, 40 track frames between two key frames; players run, walk, react
// and kick, the ball flies and bounces, and a scene that ends with a shot
// gets the goalkeeper's reaction and the scorer's celebration.

#include <cstdint>

#include "scene3d/szenen_track.h"

// A key frame from one recorded frame (245 bytes) and the frame after it
// (null for the last one):
//   x = the column byte (column + 1, 0 absent) x 2.44186, y = the row x 2.8;
//   Ball_Halter = byte 46; Aus = byte 48 when it is 1 or 2, else 0;
//   Zweiter_Spieler = byte 51 (the tackler); Schuss = byte 47 is 0 (a shot)
//   or the goal flag byte 53 is set; Ziel_Spieler = for a pass (byte 47 = 1)
//   the next frame's holder when he is of the passer's side, else 0;
//   Aktion = 0xFF without a holder, 1 for a pass or shot with the ball in the
//   air (byte 50), 9 when a tackler is named and the holder lost the duel
//   (byte 52), 10 when a tackler is named and he kept the ball, else 0.
// Angepasst 0, Partner 0xFF; the commentary is the frame's line.
void Keyframe_Aus_Frame(const uint8_t* frame, const uint8_t* naechster, Track_Keyframe& k);

// The speaking length of a prepared comment (0 without text or speech,
// 10,000 when it is refused): the play loop's Load_Kommentar; tests put
// their own in. It gets the key frame's two 80-byte fields, the line and its
// script, which a damaged scene may leave without their NUL.
using Kommentar_Lader = int (*)(int n, const char* text, const char* skript);
extern Kommentar_Lader Szenen_Kommentar_Laden;
