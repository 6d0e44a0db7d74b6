/*
 * Checks what building at a stadium costs and who bears it: block prices, the builder's discount,
 * the sponsor's share, the offer to hurry, refunds to season-ticket holders and the lock on
 * finished facilities. The functions work on global state (manager, stadium record, random
 * generator, requester), so the fixture resets it all and puts one human manager at club 5 with a
 * balance of 1,000,000. The tests then poke record bytes directly, call one function and read the
 * balance, the record or the logged requesters. Where a result is random, they check its range and
 * step, or replay the draws from the same seed.
 */
#include "business/stadionbau.h"

#include "support/ein_mensch.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "app/zuruecksetzen.h"

namespace {

class Stadionbau_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first, since the game level, the manager and the balance set below are part of
        // what it resets.
        Alles_Zuruecksetzen();
        Spielstufe = 4;
        Ein_Mensch(5, Mensch_Flagge::Lassen);
        Manager[0].Kontostand = 1000000;
    }
    void TearDown() override { Requester_Reset(); }
};

// Capacities are stored in thousands, targets are given in places. Block 0 costs 300 per added
// place, so 5 to 8,000 is 3,000 x 300 = 900,000; block 1 costs 350, so 2,000 x 350 = 700,000. A
// roof adds 90 and seats 135 per place, on all target places when new (8,000 x 90 = 720,000) but
// only on the added ones when the block already has them (3,000 x 90 = 270,000).
TEST_F(Stadionbau_Test, BlockCosts)
{
    uint8_t s[STADION_GROESSE] = {};
    s[ST_KAPAZITAET + 0] = 5;
    s[ST_KAPAZITAET + 1] = 3;
    const struct {
        const char* name;
        int block;
        uint8_t flags;
        int32_t ziel;
        int dach, sitze;
        int32_t kosten;
    } faelle[] = {
        {"5,000 to 8,000 with a new roof", 0, 0, 8000, 1, 0, 900000 + 720000},
        {"places only", 0, 0, 8000, 0, 0, 900000},
        {"a dearer block", 1, 0, 5000, 0, 0, 700000},
        {"new seats pay on all target places", 0, 0, 8000, 0, 1, 900000 + 1080000},
        {"seats already there: only the added places", 0, BLOCK_SITZE, 8000, 0, 1, 900000 + 405000},
        {"a roof already there: only the added places", 0, BLOCK_DACH, 8000, 1, 0, 900000 + 270000},
        {"a roof on the block as it stands", 0, 0, 5000, 1, 0, 450000},
        {"fewer places than now count as now", 0, 0, 1000, 0, 0, 0},
        {"a roof that is there costs nothing without new places", 0, BLOCK_DACH, 5000, 1, 0, 0},
    };
    for (const auto& f : faelle) {
        // Rewritten for each row, so a roof or seats from an earlier row do not cheapen a later
        // one on the same block.
        s[ST_BLOCK_FLAGS + f.block] = f.flags;
        EXPECT_EQ(Calc_Tribuene_Kosten(s, f.block, f.ziel, f.dach, f.sitze), f.kosten) << f.name;
    }
    char text[40];
    s[ST_BLOCK_FLAGS] = 0;
    EXPECT_STREQ(Format_Tribuene_Kosten(text, s, 0, 8000, 1, 0), "1.620.000  DM");
    EXPECT_EQ(Calc_Tribuene_Kosten(s, 8, 8000, 1, 1), 0) << "no block 8";
}

// The discount comes from the stored seed each time and leaves the game's
// generator where it was.
TEST_F(Stadionbau_Test, TheDiscountRepeatsAndLeavesTheGeneratorAlone)
{
    Angebots_Startwert = 1234567;
    const struct {
        uint16_t bewertung;
        int unten;
    } faelle[] = {{0, 0}, {550, 1}, {1100, 2}};
    // The rating moves the whole range: 0 gives 0 to 5, 550 gives 1 to 6 and 1100 gives 2 to 7.
    for (const auto& f : faelle) {
        Manager[0].Bewertung[5] = f.bewertung;
        // An arbitrary mark: the function draws from this same generator, so finding 777
        // afterwards shows that it put the state back.
        Zufall_Spiel_Zustand = 777;
        const int d = Get_Bau_Rabatt(0);
        EXPECT_GE(d, f.unten);
        EXPECT_LE(d, f.unten + 5);
        EXPECT_EQ(Zufall_Spiel_Zustand, 777);
        for (int i = 0; i < 5; i++) EXPECT_EQ(Get_Bau_Rabatt(0), d);
    }

    // the game's own numbers are the same whether the discount was drawn or not
    Zufall_Spiel_Zustand = 4242;
    int ohne[8];
    for (int& z : ohne) z = Get_Zufall_Spiel(0, 1000);
    Zufall_Spiel_Zustand = 4242;
    Get_Bau_Rabatt(0, 3);
    for (int z : ohne) EXPECT_EQ(Get_Zufall_Spiel(0, 1000), z);

    // the periphery's positions each have theirs: position i skips i draws
    std::set<int> rabatte;
    for (int i = 0; i < PERIPHERIE_GEZEIGT; i++) {
        // Replays the draw by hand: start from the stored seed, throw away i numbers, and the next
        // one is the discount. For position 2 that is the third draw. The rating of 550 is what
        // makes 1 to 6 the right range here.
        Zufall_Spiel_Zustand = Angebots_Startwert;
        for (int n = 0; n < i; n++) Get_Zufall_Spiel(0, 100);
        Manager[0].Bewertung[5] = 550;
        const int erwartet = Get_Zufall_Spiel(1, 6);
        EXPECT_EQ(Get_Bau_Rabatt(0, i), erwartet) << i;
        rabatte.insert(erwartet);
    }
    // Guards against a position that is ignored: if the skipping had no effect, the set would hold
    // a single value.
    EXPECT_GT(rabatte.size(), 1u);
}

// The sponsor sits packed in one event byte: the share class from bit 5 up, the cost class from
// bit 2 up. The cost class sets the limit below which he pays the full share, 26,000 for class 0
// and 351,000 for class 1; from there on he gives only 10 to 20 %. Paying with him clears the
// byte, so he helps with one building only.
TEST_F(Stadionbau_Test, TheStadiumSponsorPaysOnce)
{
    struct Fall {
        const char* name;
        uint8_t sponsor;
        int32_t kosten;
        int32_t anteil_min, anteil_max;
    } faelle[] = {
        {"class 0 below 26,000 DM: share class 2 pays 50 %", 2 << 5, 25000, 12500, 12500},
        {"class 0 from 26,000 DM on: 10-20 %", 2 << 5, 26000, 2600, 5200},
        {"class 1 below 351,000 DM", 2 << 5 | 1 << 2, 300000, 150000, 150000},
        {"class 1 above: 10-20 %", 2 << 5 | 1 << 2, 400000, 40000, 80000},
    };
    for (const Fall& f : faelle) {
        Manager[0].Kontostand = 1000000;
        Manager[0].Ereignis[1] = f.sponsor;
        ASSERT_EQ(Pay_Bau(f.kosten, 1), 1) << f.name;
        // The share is what the manager did not have to pay: at a cost of 25,000 the balance falls
        // to 987,500, so 12,500 came from the sponsor.
        const int32_t anteil = f.kosten - (1000000 - Manager[0].Kontostand);
        EXPECT_GE(anteil, f.anteil_min) << f.name;
        EXPECT_LE(anteil, f.anteil_max) << f.name;
        // Shares come in steps of 5 % of the cost, for 26,000 in steps of 1,300.
        EXPECT_EQ(anteil % (f.kosten / 20), 0) << f.name;
        EXPECT_EQ(Manager[0].Ereignis[1], 0) << f.name;
    }
    Manager[0].Kontostand = 1000000;
    ASSERT_EQ(Pay_Bau(300000, 1), 1);
    EXPECT_EQ(Manager[0].Kontostand, 700000) << "the sponsor is gone";

    Manager[0].Ereignis[1] = 2 << 5 | 1 << 2;
    EXPECT_EQ(Pay_Bau(100000, 0), 1);
    EXPECT_EQ(Manager[0].Ereignis[1], 2 << 5 | 1 << 2) << "a stand building does not call him";
    Manager[0].Kreditlinie = 0;
    EXPECT_EQ(Pay_Bau(5000000, 0), 0) << "beyond balance and credit line";
}

// Accepting raises the cost by 6 to 14 % in whole per cents and takes 5 to 20 of the 40 weeks off.
// Both values are passed by pointer and must stay untouched on a refusal; the question is asked
// once either way.
TEST_F(Stadionbau_Test, TheBuilderOffersToHurry)
{
    for (int ja : {1, 0}) {
        Requester_Reset();
        Requester_Antworten({ja});
        int wochen = 40;
        int32_t kosten = 1000000;
        Ask_Bau_Beschleunigung(&wochen, &kosten);
        ASSERT_EQ(Requester_Aufrufe().size(), 1u);
        if (ja) {
            EXPECT_GE(kosten, 1060000);
            EXPECT_LE(kosten, 1140000);
            EXPECT_EQ(kosten % 10000, 0);
            EXPECT_GE(wochen, 20);
            EXPECT_LE(wochen, 35);
        } else {
            EXPECT_EQ(kosten, 1000000);
            EXPECT_EQ(wochen, 40);
        }
    }
}

// Tickets above the usable capacity are cut, and a human manager refunds 20 per ticket for each
// round left. The rounds left are 17 less those played, but at most 15: with none played 15 count,
// with 5 played 12, which makes 1,000 x 20 x 12 = 240,000.
TEST_F(Stadionbau_Test, SeasonTicketsBeyondTheCapacity)
{
    const int liga = Get_Liga_Von_Verein(5);
    ASSERT_EQ(liga, 0);
    struct Fall {
        const char* name;
        int mensch;
        int gespielt;
        int32_t bezahlt;
    } faelle[] = {
        {"1,000 tickets, 15 rounds left at most", 1, 0, 1000 * 20 * 15},
        {"5 rounds played: 12 left", 1, 5, 1000 * 20 * 12},
        {"17 rounds played: nothing to pay", 1, 17, 0},
        {"a computer club pays nothing", 0, 3, 0},
    };
    for (const Fall& f : faelle) {
        Stadion_Reset();
        Requester_Reset();
        // With 0 managers club 5 belongs to the computer, although the manager record itself stays
        // filled.
        Manager_Anzahl = f.mensch;
        Manager[0].Kontostand = 1000000;
        Liga_Status.Runden_Gespielt[liga] = uint8_t(f.gespielt);
        uint8_t* s = Vereinsstadion[5];
        for (int b = 0; b < STADION_BLOECKE; b++) s[ST_KAPAZITAET + b] = 2;
        // A block under construction offers no places, so eight blocks of 2,000 leave 14,000 and
        // 1,000 of the 15,000 tickets are too many.
        s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL] = 4;  // block A is being built
        Dauerkarten[5] = 15000;
        Pay_Dauerkarten_Entschaedigung(5, s);
        EXPECT_EQ(s[ST_GESAMT], 14) << f.name;
        EXPECT_EQ(Dauerkarten[5], 14000) << f.name << ": cut back for every club";
        EXPECT_EQ(Manager[0].Kontostand, 1000000 - f.bezahlt) << f.name;
        // The human manager is told even when all rounds are played and the refund is 0.
        EXPECT_EQ(Requester_Aufrufe().size(), f.mensch ? 1u : 0u) << f.name;
        // The first call cut the tickets to the capacity, so the second finds no surplus and takes
        // nothing.
        Pay_Dauerkarten_Entschaedigung(5, s);
        EXPECT_EQ(Manager[0].Kontostand, 1000000 - f.bezahlt) << f.name << ": paid once";
    }
    Liga_Status = {};
}

// The lock goes by the level reached, not by the one being built: 0x10 carries the target in its
// high half and level 0 in its low half, so that facility still counts as open.
TEST_F(Stadionbau_Test, AFacilityAtItsHighestLevelIsLocked)
{
    uint8_t* s = Vereinsstadion[5];
    s[ST_HALLEN_STUFE + 0] = 4;         // at the top
    s[ST_HALLEN_STUFE + 1] = 2;         // can go on
    s[ST_HALLEN_STUFE + 2] = 0x10;      // being built up to its top
    Set_Sperr_Modi(5);
    EXPECT_EQ(Innenanlage_Ausbaubar[0], 0);
    EXPECT_EQ(Innenanlage_Ausbaubar[1], 1);
    EXPECT_EQ(Innenanlage_Ausbaubar[2], 1);
}

}  // namespace
