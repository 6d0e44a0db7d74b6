#include "screens/office/erfolge.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "support/grafik_test.h"
#include "support/muster_font.h"
#include "support/verzeichnis.h"
#include "world/erfolge.h"
#include "world/manager.h"
#include "world/neues_spiel.h"
#include "world/saison.h"
#include "world/texte.h"

namespace {

class Erfolge_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Ligen();
        Manager[0] = Manager_Satz{};
        std::memset(Manager[0].Saisonbilanz, 0xFF, sizeof Manager[0].Saisonbilanz);
        Manager[0].Verein = 40;  // a club of the first Regionalliga
        Manager_Aktuell = 0;
        Saison_Nummer = 5;
        Liga_Status.Runden_Gespielt[0] = 3;
    }
    void TearDown() override
    {
        Liga_Status.Runden_Gespielt[0] = 0;
        Saison_Nummer = 0;
    }
    static void Bilanz(int s, int liga, int pokal, int europa)
    {
        Manager[0].Saisonbilanz[s][0] = static_cast<uint8_t>(liga);
        Manager[0].Saisonbilanz[s][1] = static_cast<uint8_t>(pokal);
        Manager[0].Saisonbilanz[s][2] = static_cast<uint8_t>(europa);
    }
};

}  // namespace

namespace {

class Erfolge_Zeilen_Test : public Erfolge_Test {
protected:
    void SetUp() override
    {
        Erfolge_Test::SetUp();
        Grafik_Test_Modus(0x111);
        font = Muster_Font_Laden(dir);
        ASSERT_NE(font, nullptr);
        Set_Font(&Screen_Bild, font, 0, 1);
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x0010);
        Save_Erfolge_Zeilen();
    }
    void TearDown() override
    {
        Free_Erfolge_Zeilen();
        Screen_Bild.Schrift = nullptr;
        Free_Font(font);
        Font_Reset();
        Grafik_Test_Ende();
        Erfolge_Test::TearDown();
    }
    // FNV-1a over the 440 x 14 strip of a row on the screen.
    static uint32_t Zeile(int reihe)
    {
        uint32_t h = 2166136261u;
        for (int y = 0; y < 14; y++)
            for (int x = 100; x < 540; x++) {
                h ^= Vram16(static_cast<size_t>((ERFOLGE_ZEILE_Y[reihe] + y) * 640 + x) * 2);
                h *= 16777619u;
            }
        return h;
    }
    Temp_Verzeichnis dir;
    Font* font = nullptr;
};

TEST_F(Erfolge_Zeilen_Test, TheThreeLinesOfASeasonAndTheEmptyOnes)
{
    const uint32_t leer = Zeile(0);
    EXPECT_EQ(Zeile(1), Zeile(2)) << "the rows' background";
    Get_Erfolge_Saisons();
    EXPECT_EQ(Erfolge_Saisons, 5);
    Bilanz(2, 37, 3, (1 << 5) | 2);
    Draw_Erfolge_Eintrag(2);
    const uint32_t gezeichnet[3] = {Zeile(0), Zeile(1), Zeile(2)};
    for (uint32_t h : gezeichnet) EXPECT_NE(h, leer);
    EXPECT_EQ(gezeichnet[0] ^ gezeichnet[1] ^ gezeichnet[2], 959066483u) << "picture hash";
    // a season beyond the shown ones leaves the rows empty
    Draw_Erfolge_Eintrag(6);
    EXPECT_EQ(Zeile(0), leer);
    EXPECT_EQ(Zeile(2), leer);
}

}  // namespace
