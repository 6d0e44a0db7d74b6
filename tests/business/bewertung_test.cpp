#include "business/bewertung.h"

#include <gtest/gtest.h>

#include "world/manager.h"

namespace {

// The weighted rating: the newest value counts fully, each older one 10 %
// less, every term cut on its own.
TEST(Bewertung_Verlauf, PushingAValueWeighsTheTenNewest)
{
    struct Fall {
        const char* name;
        int wert;
        int anzahl;  // pushes into a neutral history
        int bewertung;
    } faelle[] = {
        {"neutral", 100, 10, 550},
        {"one push of 200", 200, 1, 650},
        {"ten pushes of 200", 200, 10, 1100},
        {"ten pushes of 0", 0, 10, 0},
        {"ones: only the newest term survives the cut", 1, 10, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Manager_Reset();
        Bewertung_Reset();
        for (int i = 0; i < f.anzahl; i++) Add_Bewertung_Verlauf(2, f.wert, 4);
        EXPECT_EQ(Manager[2].Bewertung[4], f.bewertung);
        EXPECT_EQ(Bewertung_Verlauf[2][4][0], f.wert);
        EXPECT_EQ(Bewertung_Verlauf[2][3][0], 100) << "other kinds stay";
    }
    Add_Bewertung_Verlauf(2, 7, 0);
    Add_Bewertung_Verlauf(2, 9, 0);
    EXPECT_EQ(Bewertung_Verlauf[2][0][0], 9);
    EXPECT_EQ(Bewertung_Verlauf[2][0][1], 7);
    EXPECT_EQ(Bewertung_Verlauf[2][0][9], 100) << "the oldest value moved out";
}

}  // namespace
