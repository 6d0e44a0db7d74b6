#include "business/aktien.h"

#include "system/bytes.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

namespace {

uint32_t Basis(int s) { return Lese_U32(Aktien_Tabelle[s] + AKTIE_BASIS); }
int Kurs(int s, int eintrag) { return Lese_U16(Aktien_Tabelle[s] + AKTIE_KURSE + 2 * eintrag); }

// Every share at the same start: price, yesterday's price, base, trend phase.
void Setze_Aktien(int heute, int gestern, uint32_t basis)
{
    Aktien_Reset();
    for (int s = 0; s < AKTIEN_ANZAHL; s++) {
        uint8_t* a = Aktien_Tabelle[s];
        Schreibe_U16(a + AKTIE_HEUTE, uint16_t(heute));
        Schreibe_U16(a + AKTIE_GESTERN, uint16_t(gestern));
        Schreibe_U32(a + AKTIE_BASIS, basis);
        a[AKTIE_TREND] = 0;
        a[AKTIE_TAGE] = 5;
    }
}

// Far above 2,000 whatever the day draws: the share splits, the holdings
// double and the money spent stays.
TEST(Aktien, AShareAbove6000Splits)
{
    Zufall_Spiel_Zustand = 1234;
    Setze_Aktien(65535, 65535, 20000000);
    Set_Aktien_Bestand(3, 1, 40);
    Set_Aktien_Einkauf(3, 1, 120000);
    Calc_Aktienkurse();
    for (int s = 0; s < AKTIEN_ANZAHL; s++) {
        EXPECT_EQ(Get_Aktien_Kurs(s), 3000) << s;
        EXPECT_EQ(Basis(s), 300000u) << s;
        EXPECT_EQ(Kurs(s, 42), 65535) << "yesterday's price moved up";
    }
    EXPECT_EQ(Get_Aktien_Bestand(3, 1), 80);
    EXPECT_EQ(Get_Aktien_Einkauf(3, 1), 120000);
}

// A share at the bottom: its price never goes below 30, and a day that ends
// below the floor leaves it at 30 with the base at 3,000.
TEST(Aktien, ThePriceNeverFallsBelowTheFloor)
{
    int am_boden = 0;
    for (int32_t z = 0; z < 300; z++) {
        Zufall_Spiel_Zustand = z * 13331;
        Setze_Aktien(30, 30, 0);
        Calc_Aktienkurse();
        for (int s = 0; s < AKTIEN_ANZAHL; s++) {
            EXPECT_GE(Get_Aktien_Kurs(s), 30);
            EXPECT_EQ(Get_Aktien_Kurs(s) % 3, 0);
            if (Basis(s) == 3000 && Get_Aktien_Kurs(s) == 30) am_boden++;
        }
    }
    EXPECT_GT(am_boden, 0);
}

// A penny share (below 60 yesterday) cannot leap past 1,000 in one day, even
// when it returns to a high base; one at 60 can.
TEST(Aktien, APennyShareCannotLeapPast1000)
{
    struct Fall {
        int gestern;
        bool darf_springen;
    } faelle[] = {{57, false}, {60, true}};
    for (const Fall& f : faelle) {
        int ueber_1000 = 0;
        for (int32_t z = 0; z < 400; z++) {
            Zufall_Spiel_Zustand = z * 9973;
            Setze_Aktien(f.gestern, 30, 3000000);
            Calc_Aktienkurse();
            for (int s = 0; s < AKTIEN_ANZAHL; s++)
                if (Get_Aktien_Kurs(s) > 1000) ueber_1000++;
        }
        EXPECT_EQ(ueber_1000 > 0, f.darf_springen) << "yesterday " << f.gestern;
    }
}

TEST(Aktien, TheBaseGrowsEveryDayAndTheHistoryScrolls)
{
    Zufall_Spiel_Zustand = 77;
    Setze_Aktien(300, 300, 30000);
    for (int i = 0; i < 44; i++) Schreibe_U16(Aktien_Tabelle[0] + AKTIE_KURSE + 2 * i, uint16_t(100 + i));
    Calc_Aktienkurse();
    EXPECT_EQ(Kurs(0, 0), 101);
    EXPECT_EQ(Kurs(0, 41), 142);
    EXPECT_EQ(Kurs(0, 42), 143);
    int gewachsen = 0;
    for (int s = 0; s < AKTIEN_ANZAHL; s++) gewachsen += Basis(s) == 30009;
    EXPECT_GT(gewachsen, 6) << "most shares keep their grown base on a quiet day";
}

}  // namespace
