#include "match/spiel_anzeige.h"

#include <gtest/gtest.h>

#include "app/zuruecksetzen.h"
#include "support/maus_test.h"
#include "support/druck_ausklingen.h"

namespace {

// The click after a scene or at full time goes on, however it is made and
// let go, and is the wait's: the display's buttons and boards beside, each
// reading its own clicks, do not take it again when the match goes on (a
// quick player's second press stays theirs).
class Warte_Klick_Test : public testing::TestWithParam<Druck_Fall> {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Maus_Test_Start();
        Host_Set_Auto_Advance_Us(1000);
    }
    void TearDown() override
    {
        Host_Set_Auto_Advance_Us(0);
        Maus_Test_Ende();
        Alles_Zuruecksetzen();
    }
};

TEST_P(Warte_Klick_Test, APressGoesOnOnceAndIsNoButtonsClick)
{
    const Druck_Fall& f = GetParam();
    Spiel_Anzeige anzeige;
    Maus_Klicks knoepfe;
    knoepfe.Start();
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, 100, 100, 300, 200);
    anzeige.Warte_Klick();
    EXPECT_LT(Host_Time_Us(), ende) << "the first press went on";
    Druck_Fall_Ausklingen(ende);
    int danach = 0;
    while (knoepfe.Naechster(nullptr)) danach++;
    EXPECT_EQ(danach, f.druecke - 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Warte_Klick_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
