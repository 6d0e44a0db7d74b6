#include "world/geld_historie.h"

#include "business/stadion.h"
#include "support/saisonwechsel_welt.h"
#include "system/bytes.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"

#include <gtest/gtest.h>

namespace {

class Historie_Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Saisonwechsel_Welt_Start()); }
    void TearDown() override { Free_Weltdaten(); }
};

TEST_F(Historie_Test, The_53rd_Week_Drops_The_Oldest)
{
    Manager_Satz& m = Manager[1];
    for (int w = 1; w <= 53; w++) {
        m.Kontostand = w * 1000;
        Add_Finanz_Historie(1);
        EXPECT_EQ(m.Wochen_Anzahl, std::min(w, 52));
    }
    EXPECT_EQ(m.Wochen_Kontostand[0], 2000);
    EXPECT_EQ(m.Wochen_Kontostand[51], 53000);
    EXPECT_EQ(m.Wochen_Vermoegen[51], 53000);
    // a week's advertising sums the running contracts of all 16 slots; the
    // stadium's appeal is stored doubled
    m.Verein = 3;
    for (int slot : {0, 13, 15}) Schreibe_U32(m.Werbeplatz[slot] + WERBUNG_BETRAG, uint32_t(1000 * (slot + 1)));
    Schreibe_U32(m.Werbeplatz[4] + 12 + WERBUNG_BETRAG, 99999);  // a follow-up contract pays nothing yet
    Add_Finanz_Historie(1);
    EXPECT_EQ(m.Wochen_Werbung[51], 1000 + 14000 + 16000);
    EXPECT_EQ(m.Wochen_Zuschauer[51], std::min(255, 2 * Calc_Stadion_Reiz(3, 0)));
}

TEST_F(Historie_Test, Place_History_Without_A_Place_Takes_The_Middle)
{
    Manager_Satz& m = Manager[0];
    m.Verein = 20;  // 2. Kernliga, no round played yet
    Add_Platz_Historie(0);
    EXPECT_EQ(m.Runden_Anzahl, 1);
    EXPECT_EQ(m.Runden_Platz[0], (18 - 1) / 2);
    // a played round: the stored table place
    Liga_Status.Runden_Gespielt[1] = 1;
    Platz_Historie[20 * PLATZ_HISTORIE_WORTE] = 4;
    for (int r = 0; r < 38; r++) Add_Platz_Historie(0);
    EXPECT_EQ(m.Runden_Anzahl, 38);
    EXPECT_EQ(m.Runden_Platz[0], 4) << "the oldest entry dropped";
    EXPECT_EQ(m.Runden_Platz[37], 4);
}

// Beside the place goes the squad's strength, the figure of 1-99 the
// Statistik curve charts, whatever the place.
TEST_F(Historie_Test, Place_History_Keeps_The_Squads_Strength)
{
    Manager_Satz& m = Manager[0];
    m.Verein = 20;
    Liga_Status.Runden_Gespielt[1] = 1;
    int16_t soll = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(20, 0xFF, &soll, &n);
    ASSERT_GT(soll, 0);
    for (int platz : {1, 4, 17}) {
        SCOPED_TRACE(platz);
        Platz_Historie[20 * PLATZ_HISTORIE_WORTE] = uint16_t(platz - 1);
        Add_Platz_Historie(0);
        EXPECT_EQ(m.Runden_Staerke[m.Runden_Anzahl - 1], soll);
    }
}

}  // namespace
