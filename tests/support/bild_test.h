#pragma once
// Pictures for the drawing tests: 16-bit pixel access, filled pictures, the
// screen's pixels in video memory, and a fixture on a 640x480 16-bit screen
// that frees the pictures a test hands it.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "gfx/bild.h"
#include "platform/dos/dos.h"
#include "support/grafik_test.h"
#include "support/verzeichnis.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/start.h"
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

// The same on a game directory whose picture directory holds the alpha plates
// of the default data set (the directory table built, install level 1).
class Bild_Datei_Test : public Bild_Test {
protected:
    void SetUp() override
    {
        Bild_Test::SetUp();
        namespace fs = std::filesystem;
        dir.schreibe("elfm.cfg", "1");
        fs::create_directories(dir.datei("grafik"));
        for (const auto& e : fs::directory_iterator(fs::path(ELF_GAMEDIR) / "grafik"))
            if (e.path().filename().string().rfind("alpha", 0) == 0)
                fs::copy_file(e.path(), fs::path(dir.datei("grafik")) / e.path().filename());
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Start_Reset();
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
    }
    void TearDown() override
    {
        Mem_Liste_Reset();
        Bild_Test::TearDown();
        Pfade_Reset();
        Start_Reset();
        Dos_Reset();
    }
    Temp_Verzeichnis dir;
};
