#include "world/geld_historie.h"

#include "business/sparbuch_buchung.h"
#include "business/stadion.h"
#include "screens/club/stadion_ausbau.h"
#include "screens/club/stadion_daten.h"
#include "screens/office/statistik_kurven.h"
#include "support/spiel_lauf.h"
#include "support/saisonwechsel_welt.h"
#include "system/bytes.h"
#include "world/manager.h"
#include "world/stadion_alterung.h"
#include "world/team.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
        m.Sparbuch = w * 10;
        Add_Finanz_Historie(1);
        EXPECT_EQ(m.Wochen_Anzahl, std::min(w, 52));
    }
    EXPECT_EQ(m.Wochen_Kontostand[0], 2000);
    EXPECT_EQ(m.Wochen_Kontostand[51], 53000);
    // the wealth leaves the balance out: here the savings alone
    EXPECT_EQ(m.Wochen_Vermoegen[0], 20);
    EXPECT_EQ(m.Wochen_Vermoegen[51], 530);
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

// A new game played some weeks: the weekly run stores each week's stadium
// upkeep and the wealth beside the account. An indoor facility ordered at the
// start raises the upkeep from the week its building ends, and the stadium
// tab's "Kosten" curve with it; savings put aside stand in every week's
// wealth alone, whatever the balance does.
TEST(Historie_Lauf, TheWeeksStoreTheStadiumsUpkeepAndTheWealthBesideTheAccount)
{
    constexpr int32_t SPAREN = 250000;
    constexpr int32_t OHNE_HALLEN = 74400;        // the surroundings alone
    constexpr int32_t MIT_HALLE = 74400 + 13000;  // and the first level of facility 0
    constexpr int KOSTEN_KURVE = 5;
    constexpr int WOCHEN = 20;
    Spiel_Lauf lauf(Spiel_Vorgabe{});
    int ab = -1;  // the first week after the fixture's start
    int32_t konto_min = INT32_MAX, konto_max = INT32_MIN;
    lauf.Go_Bis([&](int) {
        Manager_Satz& m = Manager[0];
        if (ab < 0) {
            ab = m.Wochen_Anzahl;
            Manager_Aktuell = 0;
            // a stadium without indoor facilities, and the first level of
            // facility 0 ordered as the building tab does
            uint8_t* s = Vereinsstadion[m.Verein];
            for (int k = 0; k < INNENANLAGEN; k++) s[ST_HALLEN_STUFE + k] = 0;
            EXPECT_EQ(Innenanlage_Bauen(0, 0, 100), 1);
            EXPECT_EQ(Book_Sparbuch(SPARBUCH_EINZAHLEN, SPAREN), 1);
        }
        konto_min = std::min(konto_min, m.Kontostand);
        konto_max = std::max(konto_max, m.Kontostand);
        return m.Wochen_Anzahl >= ab + WOCHEN;
    });
    ASSERT_GE(ab, 0);
    const Manager_Satz& m = Manager[0];
    const int n = m.Wochen_Anzahl;
    ASSERT_GE(n, ab + WOCHEN);
    EXPECT_LT(konto_min, konto_max) << "the balance moved meanwhile";

    // the upkeep steps up once, the week the building ends
    const std::vector<int32_t> kosten(m.Wochen_Stadionkosten + ab, m.Wochen_Stadionkosten + n);
    const int vorher = int(std::find(kosten.begin(), kosten.end(), MIT_HALLE) - kosten.begin());
    EXPECT_GT(vorher, 0) << "the building takes weeks";
    EXPECT_LT(vorher, int(kosten.size())) << "and ended within the run";
    std::vector<int32_t> soll(kosten.size(), MIT_HALLE);
    std::fill(soll.begin(), soll.begin() + vorher, OHNE_HALLEN);
    EXPECT_EQ(kosten, soll);
    EXPECT_EQ(std::vector<int32_t>(m.Wochen_Vermoegen + ab, m.Wochen_Vermoegen + n),
              std::vector<int32_t>(kosten.size(), SPAREN));

    // the tab's "Kosten" curve against 170,200 over -11,000 (the base not
    // taken off): 74,400 at height 28, 87,400 at 33
    Manager_Aktuell = 0;
    Calc_Stadion_Kurven(1);
    ASSERT_EQ(Kurven_Daten.Anzahl[KOSTEN_KURVE], n);
    std::vector<int32_t> hoehen(kosten.size(), 33);
    std::fill(hoehen.begin(), hoehen.begin() + vorher, 28);
    EXPECT_EQ(std::vector<int32_t>(Kurven_Daten.Hoehe[KOSTEN_KURVE] + ab, Kurven_Daten.Hoehe[KOSTEN_KURVE] + n),
              hoehen);

    // the Statistik page's "Vermögen" curve ends where its assets line stands
    const Kurven_Grenzen_Satz g = Kurven_Grenzen(KURVE_VERMOEGEN);
    ASSERT_EQ(g.anzahl, n);
    EXPECT_EQ(g.wert[n - 1], Get_Finanzen_Betrag(1));
    EXPECT_EQ(Get_Finanzen_Betrag(1), SPAREN);
}

}  // namespace
