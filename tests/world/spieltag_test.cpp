#include "world/spieltag.h"

#include "support/ein_mensch.h"
#include "system/einstellungen.h"
#include "support/saisonwechsel_welt.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

namespace {

// A day of the foreign leagues: records are made and played, but the one
// manager's German club rests. He gets a turn only when the options send him
// into the menu on every event day; the round is played and closed either way.
TEST(Spieltag_Test, AManagerWhoseClubRestsGetsATurnOnlyWhenTheOptionsAskForEveryDay)
{
    const struct {
        uint8_t jeder_spieltag;
        int zug_index;
    } faelle[] = {{0, 7}, {1, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.jeder_spieltag));
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Spielmodus = SPIELMODUS_VEREIN;
        Ein_Mensch(12, Mensch_Flagge::Lassen);
        Option_Autosave = 0;
        Option_Zug_Jeder_Spieltag = f.jeder_spieltag;
        Kalender_Cursor = 40;
        Kalender[40] = KALENDER_AUSLAND;
        Zug_Index = 7;
        EXPECT_EQ(Spieltag(0), 0);
        EXPECT_EQ(Zug_Index, f.zug_index);
        for (int l = 5; l < LIGEN; l++) EXPECT_EQ(Liga_Status.Runden_Gespielt[l], 1) << "league " << l;
        EXPECT_EQ(Liga_Status.Runden_Gespielt[0], 0);
        Free_Weltdaten();
    }
    Optionen_Reset();
}

}  // namespace
