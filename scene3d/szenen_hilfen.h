#pragma once
// Small operations the scene builders share: writing the scene's track,
// turning a movement into a facing, finding the entity of a named player,
// drawing free positions that keep players apart, placing players on the
// edge of the penalty area, a run toward goal, and the lift a ball needs to
// arrive at a given height. Every random number comes from the game's
// generator, so that a scene built again from the same state is the same.
//
// Centre metres: x along the pitch (goal lines at +-52.5), y across it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "scene3d/szenen_track.h"
#include "scene3d/torwart_3d.h"

constexpr int BELEGTE_POSITIONEN = 20;

// The positions placed so far by the running builder, as (|x|, |y|); the
// builder keeps the count itself.
extern float Belegte_Positionen[BELEGTE_POSITIONEN][2];

// Metres from the corner origin as the track holds them: x 256, truncated,
// held to the 16 bits.
inline int16_t Track_Wert(float m)
{
    const float v = std::clamp(m * 256.0f, -32768.0f, 32767.0f);
    return static_cast<int16_t>(v);
}

// Writes one element: x, y as (metres + 52.5 or 35) x 256, truncated (x
// exactly -1 leaves the stored x), the phase byte and the action byte (sector
// x 16 + action; for the ball the height's high and low byte). The builders
// write every frame of every player through it: inline.
inline void Set_Element(Szenen_Element& el, float x, float y, uint8_t phase, uint8_t aktion)
{
    if (x != -1.0f) el.x = Track_Wert(x + 52.5f);
    el.y = Track_Wert(y + 35.0f);
    el.phase = phase;
    el.aktion = aktion;
}

// The same for element `index` of the track (entity x Frame_Anzahl + frame).
// False, writing nothing, beyond the track.
inline bool Set_Track_Element(int index, float x, float y, uint8_t phase, uint8_t aktion)
{
    std::vector<Szenen_Element>& t = Szenen_Zustand.Track;
    if (index < 0 || static_cast<size_t>(index) >= t.size()) return false;
    Set_Element(t[static_cast<size_t>(index)], x, y, phase, aktion);
    return true;
}
// The same for the frames erster .. ende - 1 of an entity.
void Fill_Track_Position(int entitaet, int erster, int ende, float x, float y, uint8_t phase, uint8_t aktion);
// The direction of (dx, dy) from +x toward +y, plus 3 pi / 4, in radians.
float Calc_Richtung_Winkel(float dx, float dy);
// The 45-degree sector of a movement: 0 toward -y (and no movement), 2 +x,
// 4 +y, 6 -x.
int Calc_Richtung_Sektor(float dx, float dy);
void Add_Belegte_Position(int i, float x, float y);
// True when (|x|, |y|) is at least 1 m from each of the first n placed ones.
bool Check_Position_Frei(int n, float x, float y);
// The entity of the recording's special player k (0 shooter, 1 passer or
// corner taker, 2 goalkeeper) on side `team` (0: 0-10, 1: 11-21), by shirt
// number; that side's first field player when none matches.
int Find_Szenen_Spieler(int team, int k);
// Up to 30 tries of (x0 - r w / 501, y0 - r h / 501) until one is free; the
// last try stays in x, y. True when one was free.
bool Find_Freie_Position(int n, float x0, float w, float y0, float h, float& x, float& y);
// Up to 30 tries on the edge of the penalty area toward side x 52.5, outside
// the arc; true when one was free.
bool Find_Position_Strafraumrand(int n, int seite, float& x, float& y);
// A run from (x, y) toward a point 4 m in front of the goal at seite x 52.5,
// frames erster .. ende - 1; he slows down once the ball is near that goal.
void Make_Spieler_Lauf(int entitaet, int erster, int ende, float x, float y, int seite);
// The vertical speed that takes the order's ball from the start height to
// an arrival height between h1 and h2 along the direction (ux, uy).
float Calc_Flugzeit(const Torwart_Auftrag& auftrag, float h1, float h2, float ux, float uy, float start_hoehe);
