/*
 * Checks the helpers that turn player data into colours and picture rows: the green-to-red ramp,
 * the tendency cell, the strength range of a squad and the status picture. The squad test writes
 * into the shared world tables, which it must allocate first and free at the end.
 */
#include "business/spielstaerke.h"
#include "support/grafik_test.h"
#include "ui/spieler_icons.h"
#include "world/weltdaten.h"

namespace {

constexpr uint16_t ROT = 0xF800, GRUEN = 0x07C0;  // steps 61 and 0

TEST(Get_Farbe_Wertskala, TheRampRunsFromGreenToRed)
{
    // The step is (wert - least) * 61 / (max - least), with wert limited to the range, and 61 -
    // step when reversed. Red is the step up to 31, green 2 * (61 - step) up to 62. For 60 in
    // 0..99: 3660 / 99 = 36, so red 31 and green 50.
    struct Fall {
        int32_t wert, min, max;
        int umkehren;
        uint16_t farbe;
    } faelle[] = {
        {50, 50, 50, 0, ROT},  // least lowered to 49: step 61
        {50, 50, 50, 1, GRUEN},
        {10, 20, 80, 0, GRUEN},  // below the least: step 0
        {90, 20, 80, 0, ROT},
        {90, 20, 80, 1, GRUEN},
        {20, 20, 81, 0, GRUEN},
        {50, 20, 81, 0, static_cast<uint16_t>((30 << 11) | (62 << 5))},  // step 30: yellow
        {51, 20, 81, 0, static_cast<uint16_t>((31 << 11) | (60 << 5))},  // step 31
        {60, 0, 99, 0, static_cast<uint16_t>((31 << 11) | (50 << 5))},   // step 36
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Get_Farbe_Wertskala(f.wert, f.min, f.max, f.umkehren), f.farbe)
            << f.wert << " in " << f.min << ".." << f.max << (f.umkehren ? " reversed" : "");
}

TEST(Get_Farbe_Wertskala, ScreensOfEightBitsGetWhite)
{
    Grafik_Test_Modus(0x13);
    EXPECT_EQ(Get_Farbe_Wertskala(10, 0, 20, 0), 0xFFFF);
    Grafik_Test_Ende();
}

TEST(Tendenz_Zelle, ZeroAndOneShareTheFirstCell)
{
    const int zellen[8] = {0, 0, 1, 2, 3, 4, 5, 6};
    for (uint32_t v = 0; v < 8; v++) EXPECT_EQ(Tendenz_Zelle(v), zellen[v]) << v;
}

TEST(Get_Staerke_MinMax, TheRangeOfTheSquad)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(3, &erster, &anzahl);
    // skills 30 + 40 with form bits 6: (70) x 100 / 100 = 70, halved 35
    auto wort = [](uint32_t f1, uint32_t f2, uint32_t form) { return (f1 << 14) | (f2 << 7) | (form << 3); };
    Kader_Tabelle[erster] = 10;
    Spieler_Wort_A[10] = wort(30, 40, 6);
    Kader_Tabelle[erster + 1] = 11;
    Spieler_Wort_A[11] = wort(99, 99, 15);  // 198 x 109 / 100 = 215, halved 107, limited to 99
    Kader_Tabelle[erster + 2] = 12;
    Spieler_Wort_A[12] = wort(10, 12, 0);  // 22 x 94 / 100 = 20, halved 10
    EXPECT_EQ(Get_Staerke_MinMax(3), anzahl);
    EXPECT_EQ(Staerke_Min, 10);
    EXPECT_EQ(Staerke_Max, 99);
    EXPECT_EQ(Calc_Spielerstaerke(wort(30, 40, 6), 0), 70);
    Get_Staerke_MinMax(4);  // an empty squad
    // No player lowers the 99 or raises the 0, so an empty squad leaves the least above the
    // greatest.
    EXPECT_EQ(Staerke_Min, 99);
    EXPECT_EQ(Staerke_Max, 0);
    Free_Weltdaten();
    Spieler_Icons_Reset();
}

TEST(Get_Spieler_Status_Icon, TheRowsOfTheStatusPictures)
{
    // Entry bit 0x8000 wins over 0x4000, as 0xC000 gives row 0. Status 4 alone gives row 4, but
    // row 3 together with an ausfall of 2.
    struct Fall {
        uint32_t ausfall;
        uint16_t eintrag;
        int status;
        int8_t flag;
        int8_t zeile;
    } faelle[] = {
        {0, 0, 0, 1, 7},       {0, 0, 0, 0, 2},        {0, 0x4000, 0, 0, 1}, {0, 0x8000, 0, 0, 0},
        {0, 0xC000, 0, 0, 0},  {3, 0, 0, 0, 5},        {0, 0, 31, 0, 8},     {0, 0, 4, 0, 4},
        {2, 0, 4, 0, 3},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Get_Spieler_Status_Icon(f.ausfall << 16, f.eintrag, f.status, f.flag), f.zeile)
            << f.ausfall << " " << f.eintrag << " " << f.status << " " << int(f.flag);
}

}  // namespace
