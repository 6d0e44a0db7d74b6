#include "presentation/zeitung.h"

#include "support/ereignis_welt.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

namespace {

constexpr int VEREIN = 5;

class Zeitung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(VEREIN);
        Saisonende_Flag = 1;
    }
    void TearDown() override
    {
        Saisonende_Flag = 0;
        Ereignis_Welt_Ende();
    }
    // The club's final place (1-based) after the league's last round.
    static void Setze_Platz(int platz)
    {
        Liga_Status.Runden_Gespielt[0] = 1;
        Platz_Historie[VEREIN * PLATZ_HISTORIE_WORTE] = uint16_t(platz - 1);
    }
};

// The premium of event 6: 50,000 DM x (4 - L') x (v - q + 1) for a place q
// at or above the promised place v, with L' the level lowered above 2.
TEST_F(Zeitung_Test, ThePlacePremiumPaysForEveryPlaceAboveThePromisedOne)
{
    struct Fall {
        int versprochen, platz, liga;
        int32_t praemie;
    } faelle[] = {
        {5, 1, 0, 50000 * 4 * 5},
        {5, 5, 0, 50000 * 4 * 1},
        {5, 6, 0, 0},
        {10, 3, 1, 50000 * 3 * 8},
        {7, 7, 3, 50000 * 2 * 1},  // the Oberliga pays as the Regionalliga
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.versprochen << " " << f.platz << " " << f.liga);
        News_Reset();
        Manager[0].Liga = uint8_t(f.liga);
        Manager[0].Ereignis[6] = uint8_t(f.versprochen);
        Setze_Platz(f.platz);
        const int32_t vorher = Manager[0].Kontostand;
        Check_Zeitung_Praemie();
        EXPECT_EQ(Manager[0].Kontostand - vorher, f.praemie);
        EXPECT_EQ(Manager[0].Ereignis[6], 0);
        EXPECT_TRUE(Hat_News(0, "Wahnsinn!"));
    }
}

TEST_F(Zeitung_Test, OnlyTheSeasonEndDaySettlesThePremium)
{
    Saisonende_Flag = 0;
    Manager[0].Ereignis[6] = 5;
    Setze_Platz(1);
    const int32_t vorher = Manager[0].Kontostand;
    Check_Zeitung_Praemie();
    EXPECT_EQ(Manager[0].Kontostand, vorher);
    EXPECT_EQ(Manager[0].Ereignis[6], 5);
    EXPECT_EQ(Anzahl_News(0), 0);
}

TEST_F(Zeitung_Test, UnreadNewsOpenThePaperExceptForTheNationalCoach)
{
    News_Ungelesen = 1u << 0 | 1u << 2;
    Manager[0].Verein = NATIONALTEAM_HEIM;
    Check_Zeitung_Praemie();
    EXPECT_EQ(News_Ungelesen, 1u << 0 | 1u << 2);
    Manager[0].Verein = VEREIN;
    Check_Zeitung_Praemie();
    EXPECT_EQ(News_Ungelesen, 1u << 2) << "only the current manager has read his paper";
}

}  // namespace
