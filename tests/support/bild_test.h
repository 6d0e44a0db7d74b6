#pragma once
// Pictures for the drawing tests: 16-bit pixel access, filled pictures, the
// screen's pixels in video memory, and a fixture on a 640x480 16-bit screen
// that frees the pictures a test hands it.

#include <gtest/gtest.h>

#include <vector>

#include "gfx/bild.h"
#include "support/grafik_test.h"
#include "system/bytes.h"
#include "system/speicher.h"

inline uint16_t Px(const Bild* b, int x, int y)
{
    return Lese_U16(b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x);
}
inline void Setze(Bild* b, int x, int y, uint16_t v) { Schreibe_U16(b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x, v); }

// A 15- or 16-bit picture of one colour.
inline Bild* Voll(int br, int ho, uint16_t farbe, int tiefe = 16)
{
    Bild* b = Alloc_Bild(br, ho, tiefe);
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) Setze(b, x, y, farbe);
    return b;
}

// The screen's 16-bit pixel (x, y) in video memory.
inline uint16_t Screen_Px(int x, int y)
{
    return Vram16(static_cast<size_t>(y) * Screen_Treiber.Zeilen_Bytes + 2 * static_cast<size_t>(x));
}

class Bild_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Speicher_Reset();
        Grafik_Test_Modus(0x111);
    }
    void TearDown() override
    {
        for (Bild* b : bilder) Free_Bild(b);
        Grafik_Test_Ende();
        Speicher_Reset();
    }
    // The picture is freed when the test ends.
    Bild* Halten(Bild* b)
    {
        bilder.push_back(b);
        return b;
    }
    std::vector<Bild*> bilder;
};
