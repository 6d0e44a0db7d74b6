/*
 * Checks which warning lamps light up for a manager's situation. The fixture builds a calm world
 * in which no lamp is lit, a test changes one thing in it, and Set_Warnlampen then works out the
 * lamp array from the global tables. Because the state is global, each case of a table gets a
 * freshly built world.
 */
#include "business/warnlampen.h"

#include "business/aktien.h"
#include "support/ereignis_welt.h"
#include "system/bytes.h"
#include "ui/warnlampen.h"
#include "world/manager.h"
#include "world/spieltag.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int LAMPEN_VEREIN = 5;

// Manager 0 in his turn with everything in order: 11 in the line-up, 5 on
// the bench, rested players on long contracts, every advertising slot sold,
// a normal training plan and tactic, money and a sound licence.
class Warnlampen : public ::testing::Test {
protected:
    // Also called by the tests themselves to go back to the calm state between cases, so
    // everything a case may alter has to be set here.
    void SetUp() override
    {
        Ereignis_Welt_Start(LAMPEN_VEREIN);
        Zug_Laeuft = 1;
        Manager_Satz& mg = Manager[0];
        mg.Kontostand = 100000;
        mg.Kreditlinie = 0;
        mg.Sparbuch = 0;
        mg.Bonitaet = 50;
        mg.Lizenz_Auflage = 0;
        // Entry 5 is the running contract of an advertising slot, and 0 there means the slot is
        // free.
        for (auto& platz : mg.Werbeplatz) platz[5] = 12;
        for (uint8_t& b : mg.Trainingsplan) b = 2;
        mg.Taktik_Werte[7] = 8;
        Get_Kader_Bereich(LAMPEN_VEREIN, &erster, &anzahl);
        for (int i = 0; i < 16; i++) {
            Setze_Spieler(erster + i, 700 + i, 50);
            // The top bit puts a player in the eleven, the next one on the bench. Players 0 to 10
            // start and 11 to 15 sit out, which the cases below rely on when they pick an index.
            Kader_Tabelle[erster + i] |= i < 11 ? 0x8000 : 0x4000;
            Kaderplatz_Tabelle[0][i].Vertrag = 20;
            Kaderplatz_Tabelle[0][i].Erschoepfung = 40;
        }
    }
    void TearDown() override
    {
        Zug_Laeuft = 0;
        Ereignis_Welt_Ende();
    }
    int erster = 0, anzahl = 0;
};

TEST_F(Warnlampen, EachConditionLightsItsOwnLamp)
{
    // The calm state must be dark first; otherwise a lamp found lit later could not be put down to
    // its case.
    Set_Warnlampen(0);
    for (int i = 0; i < WARNLAMPEN; i++) ASSERT_EQ(Warnlampen_An[i], 0) << "lamp " << i << " in the calm state";

    Manager_Satz& mg = Manager[0];
    Kaderplatz* kp = Kaderplatz_Tabelle[0];
    struct Fall {
        int lampe;
        // Stored as a function because the change has to be made after SetUp has rebuilt the
        // world, not while the table is being filled.
        std::function<void()> setzen;
    } faelle[] = {
        {0, [] { Set_Aktien_Bestand(2, 0, 10); Set_Aktien_Einkauf(2, 0, 1000); Schreibe_U16(Aktien_Tabelle[2] + AKTIE_HEUTE, 101); }},
        {1, [&] { mg.Kontostand = -100001; mg.Kreditlinie = 100000; mg.Sparbuch = 1; }},
        {2, [&] { mg.Werbeplatz[9][5] = 0; }},
        {3, [&] { mg.Trainingsplan[5] = 3; }},
        {4, [&] { kp[10].Erschoepfung = 70; }},
        {5, [&] { Kader_Tabelle[erster + 3] &= 0x7FFF; }},
        {6, [&] { Kader_Tabelle[erster + 12] &= 0xBFFF; }},
        {7, [&] { mg.Taktik_Werte[7] = 9; }},
        {8, [&] { kp[15].Vertrag = 3; }},
        {9, [&] { mg.Lizenz_Auflage = 2 << 5 | 1; mg.Transfer_Netto = 100000; }},
    };
    for (const Fall& f : faelle) {
        SetUp();
        f.setzen();
        Set_Warnlampen(0);
        // All lamps are compared, so a condition that lights a second lamp fails as well. For lamp
        // 0, ten shares bought for 1000 in all are worth 1010 at a price of 101.
        for (int i = 0; i < WARNLAMPEN; i++)
            EXPECT_EQ(Warnlampen_An[i], i == f.lampe ? 1 : 0) << "condition of lamp " << f.lampe << ", lamp " << i;
        TearDown();
    }
    // The loop ended with a TearDown, and gtest will run another after the body, so a world is set
    // up for it again.
    SetUp();
}

// The near misses of the conditions leave every lamp dark, each one alone.
TEST_F(Warnlampen, TheEdgesOfTheConditionsStayDark)
{
    Manager_Satz& mg = Manager[0];
    Kaderplatz* kp = Kaderplatz_Tabelle[0];
    // Most rows sit one step from a case above. For the licence, the upper bits hold the kind and
    // the lower ones the amount: 2 << 5 | 2 caps spending at 200000, so 199999 stays dark, while
    // kind 3 sets no cap at all.
    struct Fall {
        const char* was;
        std::function<void()> setzen;
    } faelle[] = {
        {"a share at its purchase price",
         [] { Set_Aktien_Bestand(2, 0, 10); Set_Aktien_Einkauf(2, 0, 1000); Schreibe_U16(Aktien_Tabelle[2] + AKTIE_HEUTE, 100); }},
        {"at the end of the credit line, with savings", [&] { mg.Kontostand = -100000; mg.Kreditlinie = 100000; mg.Sparbuch = 1; }},
        {"beyond the credit line with nothing left to sell", [&] { mg.Kontostand = -100001; mg.Kreditlinie = 100000; }},
        {"a free slot with a follow-up contract", [&] { mg.Werbeplatz[9][5] = 0; mg.Werbeplatz[9][17] = 12; }},
        {"training emphasis of 14 in all", [&] { mg.Trainingsplan[3] = 0; mg.Trainingsplan[9] = 4; }},
        {"fatigue 69 in the eleven", [&] { kp[10].Erschoepfung = 69; }},
        {"a tired player on the bench", [&] { kp[11].Erschoepfung = 80; }},
        {"tactic 8", [&] { mg.Taktik_Werte[7] = 8; }},
        {"four months of contract left", [&] { kp[15].Vertrag = 4; }},
        {"net spending below the licence cap", [&] { mg.Lizenz_Auflage = 2 << 5 | 2; mg.Transfer_Netto = 199999; }},
        {"a points deduction", [&] { mg.Lizenz_Auflage = 3 << 5 | 2; mg.Transfer_Netto = 5000000; }},
    };
    for (const Fall& f : faelle) {
        SetUp();
        f.setzen();
        Set_Warnlampen(0);
        for (int i = 0; i < WARNLAMPEN; i++) EXPECT_EQ(Warnlampen_An[i], 0) << f.was << ", lamp " << i;
        TearDown();
    }
    SetUp();
}

// Outside a manager's turn, and for a manager who does not play, the lamps
// keep what they show.
TEST_F(Warnlampen, NothingChangesOutsideATurnOrForAnEmptySlot)
{
    // Tactic 9 would light lamp 7 for either manager. The last call, in the turn and for manager
    // 0, does light it, which proves that the first two were held back by the turn and the empty
    // slot.
    Manager[0].Taktik_Werte[7] = 9;
    Manager[1].Taktik_Werte[7] = 9;
    Zug_Laeuft = 0;
    Set_Warnlampen(0);
    EXPECT_EQ(Warnlampen_An[7], 0);
    Zug_Laeuft = 1;
    Set_Warnlampen(1);
    EXPECT_EQ(Warnlampen_An[7], 0);
    Set_Warnlampen(0);
    EXPECT_EQ(Warnlampen_An[7], 1);
}

}  // namespace
