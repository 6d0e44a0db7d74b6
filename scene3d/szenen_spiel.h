#pragma once
// The play loop of a built 3-D scene: the 100-Hz clock advances the track,
// each frame is rendered with shadows, labels and the ticker and copied to the
// screen, and the side panel chooses cameras and labels, restarts the scene
// or leaves it. The crowd streams beside it; the snapshot moment is saved when
// the scene is left. On the virtual clock each frame lasts a 25th of a second.

#include <cstdint>

class Maus_Druck_Aufschub;

// The after-end counter: 0 while the scene runs, then counted up each frame
// from Get_Szenen_Nachlauf; the scene ends at 40.
constexpr int NACHLAUF_ENDE = 40;
extern int32_t Nachlauf_Zaehler;

// Frames rendered in the last play, and of them from the frame that reached
// the track's end on.
extern int32_t Szene_3D_Bilder, Szene_3D_Bilder_Nach_Ende;

// Plays the built track until it has run out or the viewer leaves; true when
// a scene was shown (false with 3-D scenes locked, no 3-D set or no track:
// then any track is freed). With bis_verlassen the scene stands at its end,
// its cameras and "Replay" still at hand, until the viewer leaves. The page
// the scene came over may hand in its hold-back (vorher): a press that
// reaches the game before the scene's first frame is drawn was made on that
// page, which the player still saw, and is kept for it, not given to the
// panel's buttons lying at the same place.
bool Play_Szene_3D_Loop(bool bis_verlassen = false, Maus_Druck_Aufschub* vorher = nullptr);

// The start of a match day: no manager has a snapshot yet and the slot is 0.
void Szenen_3D_Spieltag_Start();
