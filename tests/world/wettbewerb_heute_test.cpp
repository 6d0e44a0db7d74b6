// Today's competitions from the calendar's day word: the competition bits,
// the options that switch foreign leagues and indoor tournaments off, the
// friendly and national-team codes and the four-season cycle.

#include "world/wettbewerb_heute.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "app/zuruecksetzen.h"
#include "system/einstellungen.h"
#include "world/manager.h"
#include "world/saison_stand.h"

namespace {

class Wettbewerb_Heute_Test : public ::testing::Test {
protected:
    void SetUp() override { Alles_Zuruecksetzen(); }
    void TearDown() override { Alles_Zuruecksetzen(); }
};

TEST_F(Wettbewerb_Heute_Test, DayWordsBecomeTodaysCompetitions)
{
    struct Fall {
        uint16_t wort;
        int saison;
        uint32_t modus;
        int option;  // 1 foreign leagues off, 2 indoor tournaments off
        uint32_t maske;
    } faelle[] = {
        {0x000F, 0, 1, 0, 0x000F},
        {0x0010, 0, 1, 1, 0},                    // the foreign leagues switched off
        {0x8013, 0, 1, 0, 0x0013},               // bit 15 is never a competition
        {0x4041, 0, 1, 0, 0x8040},               // a friendly keeps the cup bits of its day
        {0x4002, 0, 1, 0, 1u << 16},
        {0x4002, 0, 1, 2, 0},
        {0x4004, 0, 1, 0, 1u << 18},
        {0x4005, 0, 1, 0, 1u << 19},
        {0x4006, 0, 3, 0, 1u << 23},
        {0x4006, 0, 1, 0, 0},                    // no national coach
        {0x4000, 0, 1, 0, 0x4000},               // postponed matches: competition 9
        {0x0A00, 0, 1, 0, 1u << 9},              // the World Cup's season
        {0x0A00, 2, 1, 0, 1u << 11},             // the European Championship's season
        {0x1400, 0, 1, 0, 0},
        {0x1400, 1, 1, 0, 1u << 12},             // EM Qualifikation
        {0x1401, 3, 1, 0, 1u << 10},             // WM-Qualifikation; other bits dropped
        {0x0400, 7, 1, 0, 1u << 10},             // the cycle repeats every four seasons
    };
    for (const Fall& f : faelle) {
        Saison_Nummer = uint16_t(f.saison);
        Spielmodus = f.modus;
        Get_Option(ZELLE_EURO_LIGEN_AUS) = f.option == 1;
        Option_Halle_Aus = f.option == 2;
        EXPECT_EQ(Get_Wettbewerbe_Heute(f.wort), f.maske) << std::hex << f.wort << " season " << std::dec << f.saison;
    }
}

}  // namespace
