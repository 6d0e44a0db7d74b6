#include "match/spielrunde.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "match/spieltag.h"
#include "support/spiel_lauf.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

TEST(Spielrunden, ADayOfLeaguesAndAFirstLegBuildsItsRecordsAndShareOutTheReferees)
{
    Spiel_Vorgabe v;
    v.vereine[0] = 20;  // a club of the 2. Kernliga
    Spiel_Lauf lauf(v);
    const int mein = Manager[0].Verein;
    Kalender_Cursor = 30;
    Wettbewerbe_Heute = (1u << 0) | (1u << 1) | (1u << 2) | (1u << (WB_UEFA_POKAL + 5));
    int16_t gegner[4];
    uint8_t status[4];
    Init_Spiele_Heute(gegner, status, 1);

    // leagues 0 and 1, both Regionalligen, the UEFA-Pokal's first round
    ASSERT_EQ(Spielrunden_Anzahl, 5);
    int paarungen = 0;
    std::set<int> schiris;
    int ohne = 0;
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        const Spielrunde& r = Spielrunden[k];
        for (int p = 0; p < r.Anzahl; p++, paarungen++) {
            if (r.Schiedsrichter[p] == 0) {
                ohne++;
                continue;
            }
            EXPECT_TRUE(schiris.insert(r.Schiedsrichter[p]).second) << "referee twice on one day";
            EXPECT_LT(r.Wetter[p], 8);
        }
    }
    EXPECT_EQ(paarungen, 4 * 9 + 32);
    EXPECT_EQ(int(schiris.size()), SCHIEDSRICHTER_ANZAHL - 1) << "every referee once";
    EXPECT_EQ(ohne, paarungen - (SCHIEDSRICHTER_ANZAHL - 1));

    const Spielrunde& uefa = Spielrunden[4];
    EXPECT_EQ(uefa.Art, WB_UEFA_POKAL + 1);
    EXPECT_EQ(uefa.Anzahl, 32);
    EXPECT_FALSE(uefa.Flags & SR_ENTSCHEIDUNG) << "a first leg decides nothing";
    EXPECT_TRUE(uefa.Ergebnis_Anderes != nullptr);

    // the manager's club plays in the 2. Kernliga today
    EXPECT_EQ(status[0], 1);
    const Spielrunde& zweite = Spielrunden[1];
    bool gefunden = false;
    for (int i = 0; i < 2 * zweite.Anzahl; i++)
        if (zweite.Paare[i] == mein) {
            gefunden = true;
            EXPECT_EQ(gegner[0], zweite.Paare[i ^ 1]);
            EXPECT_EQ(Manager[0].Heim_Gast, i & 1);
        }
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(status[1], STATUS_NICHT_DABEI);
}

TEST(Spielrunden, ADayNeverBuildsMoreThanSixRecords)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    Kalender_Cursor = 30;
    Wettbewerbe_Heute = 0x1F | (1u << (WB_UEFA_POKAL + 5));
    int16_t gegner[4];
    uint8_t status[4];
    Init_Spiele_Heute(gegner, status, 1);
    EXPECT_EQ(Spielrunden_Anzahl, SPIELRUNDEN_MAX);
}

TEST(Spielrunden, RebuildingALoadedDayKeepsWeatherTemperatureAndReferees)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    Kalender_Cursor = 150;
    Wettbewerbe_Heute = 0x0F;
    int16_t gegner[4];
    uint8_t status[4];
    Init_Spiele_Heute(gegner, status, 1);
    ASSERT_EQ(Spielrunden_Anzahl, 5);
    Spielrunde vorher[SPIELRUNDEN_MAX];
    std::copy(std::begin(Spielrunden), std::end(Spielrunden), vorher);
    Init_Spiele_Heute(gegner, status, 0);
    ASSERT_EQ(Spielrunden_Anzahl, 5);
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(0, std::memcmp(vorher[k].Wetter, Spielrunden[k].Wetter, sizeof vorher[k].Wetter)) << k;
        EXPECT_EQ(0, std::memcmp(vorher[k].Temperatur, Spielrunden[k].Temperatur, sizeof vorher[k].Temperatur)) << k;
        EXPECT_EQ(0, std::memcmp(vorher[k].Schiedsrichter, Spielrunden[k].Schiedsrichter, sizeof vorher[k].Schiedsrichter));
    }
    // a new day draws them anew
    Init_Spiele_Heute(gegner, status, 1);
    int gleich = 0;
    for (int k = 0; k < 5; k++)
        gleich += std::memcmp(vorher[k].Temperatur, Spielrunden[k].Temperatur, sizeof vorher[k].Temperatur) == 0;
    EXPECT_LT(gleich, 5);
}

TEST(Spielrunden, TheSeasonEndBuildsNothing)
{
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    Saisonende_Flag = 1;
    Wettbewerbe_Heute = 1;
    int16_t gegner[4] = {5, 5, 5, 5};
    uint8_t status[4];
    Spielrunden_Anzahl = 3;
    Init_Spiele_Heute(gegner, status, 1);
    for (int m = 0; m < 4; m++) {
        EXPECT_EQ(status[m], STATUS_SAISONENDE);
        EXPECT_EQ(gegner[m], -1);
    }
    Saisonende_Flag = 0;
}

}  // namespace
