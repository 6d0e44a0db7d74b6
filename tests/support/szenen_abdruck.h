#pragma once
// The fingerprint of a built 3-D scene: every element of the track, the
// scene state the playback reads (frames, comments, roar, ball-out frame,
// who is present, snapshot, camera presets, labels), every key frame with
// its events, and the game generator's state after the build, so that a
// scene built with other draws or in another order shows as well.
//
// The recorded scenes' fixtures (tests/fixtures/torszene-*.bin): recordings
// of open-play chances as the match engine wrote them in a played season.

#include <cstdint>
#include <string>
#include <vector>

// A fingerprint of Szenen_Zustand and the generator; key frames point into
// the recording at `aufnahme` (null for a set piece) and count by offset.
uint64_t Szenen_Abdruck(const uint8_t* aufnahme);

// A fixture's bytes (empty when it cannot be read).
std::vector<uint8_t> Fixture_Lesen(const std::string& name);
