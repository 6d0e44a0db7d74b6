#pragma once
// A scene recording of a few frames' worth of bytes with its end mark, for
// the tests that hand a scene on (the archives, the replay, the live display)
// without playing one.

#include <cstdint>

#include "match/szene_aufnahme.h"

inline void Kurze_Aufnahme(int frames)
{
    Start_Szene_Aufnahme();
    const int16_t spalten[23] = {5, 6, 7};
    const uint8_t zeilen[23] = {9, 10, 11};
    const uint8_t zustand[SZENEN_FRAME_ZUSTAND] = {1, 2, 3};
    for (int i = 0; i < frames; i++) Add_Szene_Frame(spalten, zeilen, zustand);
    End_Szene_Aufnahme(3);
}
