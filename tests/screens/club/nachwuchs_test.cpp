// The youth page: the funding slider's steps and knob, the place texts and
// the place curve of the recorded event days.

#include "screens/club/nachwuchs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "business/abteilungen.h"
#include "support/verein_seiten.h"

namespace {

class Nachwuchs_Test : public Verein_Seiten {};

// Each case is one knob position turned into a budget: a step is worth 600 for team 2, 480 for
// team 1 and 240 for team 0, so position 10 gives 6000, 4800 and 2400.
TEST_F(Nachwuchs_Test, ASliderStepIsWorthTheTeamsUnitTimesSixty)
{
    struct Fall {
        int team, pos;
        int32_t soll;
    } faelle[] = {{2, 10, 6000}, {1, 10, 4800}, {0, 10, 2400}, {0, 0, 0}, {2, FOERDER_STUFEN, 108000}};
    for (const Fall& f : faelle) {
        Nachwuchs_Reset();
        Nachwuchs_Team = f.team;
        Regler_Wert = f.pos;
        Callback_Foerderbetrag();
        EXPECT_EQ(Manager_Abteilungen[0].Budget[f.team], f.soll) << f.team << " at " << f.pos;
    }
    // outside a change nothing is stored
    Manager_Abteilungen[0].Budget[2] = 1234;
    // -1 stands for no change in progress; the callback must then leave the 1234 as it is, not
    // store a negative budget.
    Regler_Wert = -1;
    Callback_Foerderbetrag();
    EXPECT_EQ(Manager_Abteilungen[0].Budget[2], 1234);
    Regler_Wert = -1;
}

TEST_F(Nachwuchs_Test, ATeamsPanelPutsTheSliderAtItsFunding)
{
    Manager_Abteilungen[0].Budget[0] = 9600;
    Manager_Abteilungen[0].Budget[1] = 20000;
    // The last argument picks the team, and drawing its panel also moves the shared slider: 20000
    // / 480 is cut down to position 41, and 9600 / 240 gives 40 for team 0.
    Get_Tabelle_Nachwuchs_Knaben(nullptr, &Screen_Bild, 1);
    EXPECT_EQ(Foerder_Regler.Wert_X, 20000 / 480);
    Get_Tabelle_Nachwuchs_Knaben(nullptr, &Screen_Bild, 0);
    EXPECT_EQ(Nachwuchs_Team, 0);
    EXPECT_EQ(Foerder_Regler.Wert_X, 40);
    // a funding beyond the slider's end puts the knob at the end
    Manager_Abteilungen[0].Budget[0] = 5000000;
    Get_Tabelle_Nachwuchs_Knaben(nullptr, &Screen_Bild, 0);
    EXPECT_EQ(Foerder_Regler.Wert_X, FOERDER_STUFEN);
}

TEST(Nachwuchs_Platz_Text, PlaceAndLeagueAreCountedFromOne)
{
    // Both arguments count from zero; the digit before the dot is the place, and the "@TZ0220"
    // ahead of it is the same in both texts.
    EXPECT_EQ(Nachwuchs_Platz_Text(6, 1), "@TZ02207. Tabellenplatz in der 2. Liga");
    EXPECT_EQ(Nachwuchs_Platz_Text(0, 0), "@TZ02201. Tabellenplatz in der 1. Liga");
}

TEST_F(Nachwuchs_Test, ThePlaceCurveHasOnlyTheRecordedPlaces)
{
    Abteilungen_Satz& a = Manager_Abteilungen[0];
    // All bits set marks an entry as unrecorded, so the curve starts out with no points.
    std::memset(a.Rest, 0xFF, sizeof a.Rest);
    int32_t punkte[JUGEND_HISTORIE];
    EXPECT_EQ(Nachwuchs_Kurve(0, 1, punkte), 0);
    // Redraws the panel and counts the pixels of colour 2 in the curve's area.
    auto kurven_pixel = [&] {
        Get_Tabelle_Nachwuchs_Knaben(nullptr, &Screen_Bild, 1);
        int n = 0;
        for (int y = 100; y < 330; y++)
            for (int x = 124; x < 540; x++) n += Screen(x, y) == 2;
        return n;
    };
    EXPECT_EQ(kurven_pixel(), 0) << "no curve without a history";
    // three event days of the Jugend team: places 5, 14 and 13
    a.Wert[1] = 1;
    a.Qualitaet[1] = 60;
    for (int v : {5, 14, 13}) {
        // Team 1's places are the second block of four-byte entries: the block moves down by one
        // and the new place goes into its last entry, so the oldest comes out first.
        std::memmove(a.Rest + JUGEND_HISTORIE * 4, a.Rest + JUGEND_HISTORIE * 4 + 4, (JUGEND_HISTORIE - 1) * 4);
        const uint32_t u = uint32_t(v);
        std::memcpy(a.Rest + (2 * JUGEND_HISTORIE - 1) * 4, &u, 4);
    }
    ASSERT_EQ(Nachwuchs_Kurve(0, 1, punkte), 3);
    EXPECT_EQ(punkte[0], 5);
    EXPECT_EQ(punkte[2], 13);
    EXPECT_GT(kurven_pixel(), 8);
    // a full history shows its first 101 places
    for (int i = 0; i < JUGEND_HISTORIE; i++) {
        const uint32_t u = uint32_t(i % 36);
        std::memcpy(a.Rest + (JUGEND_HISTORIE + i) * 4, &u, 4);
    }
    EXPECT_EQ(Nachwuchs_Kurve(0, 1, punkte), JUGEND_HISTORIE - 1);
}

}  // namespace
