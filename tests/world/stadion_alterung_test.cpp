/*
 * Drives the weekly stadium handlers for one club and checks what they do to its record: ageing,
 * finished works, damage events and building offers. The tests write single bytes of that record,
 * run a handler and read back the record, the news, the requester calls and the club's balance.
 * Ageing needs an order of calls: the call for club 0 moves the shared week counter, and the call
 * for the club then acts on the new value. Events and offers depend on chance, so those tests
 * repeat the handler many times and put the record back wherever one try must not affect the next.
 */
#include "world/stadion_alterung.h"

#include "support/ereignis_welt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/vereinsstadion.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Must not be 0, because the tests use the ageing call for club 0 to step the week counter.
constexpr int ALTERUNG_VEREIN = 5;

class Stadion_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(ALTERUNG_VEREIN);
        // 40 is the starting lifetime of each item and 9 the places of each block in thousands.
        // The run-down test relies on the first (40 - 2 = 38), the works test on the second (7 * 9
        // for the blocks not being built).
        Setze_Stadion(ALTERUNG_VEREIN, 40, 9);
    }
    void TearDown() override { Ereignis_Welt_Ende(); }

    // Points into the live record, so a handler's changes show through it at once. It is set when
    // the fixture is constructed, before SetUp runs; tests therefore copy bytes into the record
    // and never replace it.
    uint8_t* s = Vereinsstadion[ALTERUNG_VEREIN];

    // One weekly ageing of the club in the week that brings the counter to 0.
    void Woche_Null()
    {
        // From 11 the call for club 0 wraps the counter to 0, the week in which items age. It has
        // to come before the club's own call, which would otherwise still see week 11.
        Wochen_Zaehler = 11;
        Handle_Stadion_Alterung(0);
        // A failed ASSERT leaves only this helper: the club is then not aged, but the calling test
        // goes on.
        ASSERT_EQ(Wochen_Zaehler, 0);
        Handle_Stadion_Alterung(ALTERUNG_VEREIN);
    }
};

// One row of the wear table: the state of an item before its lifetime runs out, and what must be
// left of it afterwards.
struct Verschleiss_Fall {
    const char* name;
    int teil;
    uint8_t stufe;      // level byte (items 0-21) or block capacity
    uint8_t bauwochen;
    // Compared with the low four bits of the byte only.
    uint8_t stufe_danach;
    int lebensdauer_danach;  // -1: any new lifetime of 4 x the lowest
    bool news;
};

// The block rows agree with a third of the places in whole thousands: 9 / 3 = 3 and 2 / 3 = 0. A
// new lifetime goes with something being left to wear, so the facility at level 0 and the empty
// block stay at 0.
const Verschleiss_Fall verschleiss[] = {
    {"a facility falls to level 0", 3, 2, 0, 0, 0, true},
    {"an indoor installation above level 1 loses a level and lives again", 14, 3, 0, 2, 4 * 12, true},
    {"an indoor installation at level 1 stays worn out", 15, 1, 0, 1, 0, false},
    {"a block of 9,000 places keeps 3,000 and lives again", 22, 9, 0, 3, 4 * 30, true},
    {"a block of 2,000 places keeps none and gets no new lifetime", 23, 2, 0, 0, 0, true},
    {"an item under construction does not age", 3, 2, 5, 2, 1, false},
};

TEST_F(Stadion_Test, AnItemOfLifetimeOneWearsOutInTheCounterZeroWeek)
{
    for (const Verschleiss_Fall& f : verschleiss) {
        SCOPED_TRACE(f.name);
        // A fresh stadium for each row, so that the wear of the row before does not count again.
        Setze_Stadion(ALTERUNG_VEREIN, 40, 9);
        s[ST_LEBENSDAUER + f.teil] = 1;
        s[ST_BAUWOCHEN + f.teil] = f.bauwochen;
        const bool block = f.teil >= ERSTER_BLOCK_TEIL;
        // A reference, so that the check after the week reads the byte the handler changed. Blocks
        // keep their places in an array of their own, counted from the first block item: item 23
        // is block 1.
        uint8_t& wert = block ? s[ST_KAPAZITAET + f.teil - ERSTER_BLOCK_TEIL] : Stadion_Stufe_Byte(s, f.teil);
        wert = f.stufe;
        // News of earlier rows stays in the list, so only its growth during this row tells whether
        // the item reported anything.
        const int news_vorher = Anzahl_News(0);
        Woche_Null();
        // The high four bits can hold the target level of running works and are masked off.
        EXPECT_EQ(wert & 0x0F, f.stufe_danach);
        if (f.bauwochen == 0) EXPECT_EQ(s[ST_LEBENSDAUER + f.teil], f.lebensdauer_danach);
        else EXPECT_EQ(s[ST_LEBENSDAUER + f.teil], 1) << "no ageing while building";
        EXPECT_EQ(Anzahl_News(0) > news_vorher, f.news);
    }
}

TEST_F(Stadion_Test, LifetimesRunDownOnceInTwelveWeeks)
{
    // Any 24 steps of a counter that runs through twelve values meet 0 exactly twice, whatever it
    // starts from, so each lifetime goes from 40 to 38.
    for (int woche = 0; woche < 24; woche++) {
        Handle_Stadion_Alterung(0);
        Handle_Stadion_Alterung(ALTERUNG_VEREIN);
    }
    for (int t = 0; t < STADION_TEILE; t++) EXPECT_EQ(s[ST_LEBENSDAUER + t], 38) << "item " << t;
    EXPECT_TRUE(Hat_News(0, "Altersschwach!") == false);
}

TEST_F(Stadion_Test, WorksFinishAfterTheirWeeks)
{
    // block 2 grows from 9 to 11 thousand with seats only; facility 6 goes to level 3
    s[ST_BAUWOCHEN + 24] = 2;
    // The low four bits are the block's present flags and the high four those it gets when the
    // work is done. It has a roof now and ends with seats only, so the new flags replace the old
    // ones and are not added to them.
    s[ST_BLOCK_FLAGS + 2] = BLOCK_SITZE << 4 | BLOCK_DACH;
    s[ST_KAPAZITAET_NEU + 2] = 11;
    s[ST_BAUWOCHEN + 6] = 1;
    // Level 1 now, level 3 after the work, packed in the same way.
    s[ST_STUFE + 6] = 3 << 4 | 1;
    // A week other than 0, so no ageing mixes with the works. Only the club's own call follows,
    // which leaves the counter alone.
    Wochen_Zaehler = 5;
    Handle_Stadion_Alterung(ALTERUNG_VEREIN);
    EXPECT_EQ(s[ST_STUFE + 6], 3);
    // The new lifetime is drawn, so only its range of 28 to 48 can be checked.
    EXPECT_GE(s[ST_LEBENSDAUER + 6], 4 * 7);
    EXPECT_LE(s[ST_LEBENSDAUER + 6], 4 * 12);
    EXPECT_EQ(s[ST_KAPAZITAET + 2], 9) << "one week to go";
    EXPECT_EQ(s[ST_GESAMT], 7 * 9) << "a block being built holds no spectators";
    Handle_Stadion_Alterung(ALTERUNG_VEREIN);
    EXPECT_EQ(s[ST_KAPAZITAET + 2], 11);
    EXPECT_EQ(s[ST_KAPAZITAET_NEU + 2], 0);
    EXPECT_EQ(s[ST_BLOCK_FLAGS + 2], BLOCK_SITZE);
    // 63 + 11 = 74: the finished block counts again, with its new size.
    EXPECT_EQ(s[ST_GESAMT], 7 * 9 + 11);
    EXPECT_TRUE(Hat_News(0, "Ausbau abgeschlossen!"));
}

// Damage events, drawn until one happens: the club's record is put back
// before each try so that the outcome shows what one event did.
template <class Pruefe>
int Bis_Ein_Schaden(int versuche, Pruefe pruefe)
{
    // The snapshot serves twice: it is the state each try starts from and the state the check
    // compares with.
    uint8_t vorher[STADION_GROESSE];
    std::memcpy(vorher, Vereinsstadion[ALTERUNG_VEREIN], STADION_GROESSE);
    int schaeden = 0;
    // All tries are made; the loop does not stop at the first damage, so the result says how many
    // tries changed the record.
    for (int i = 0; i < versuche; i++) {
        std::memcpy(Vereinsstadion[ALTERUNG_VEREIN], vorher, STADION_GROESSE);
        // Set again before each try, because a damage event clears it to 0.
        Manager[0].Ereignis[8] = 9;
        Handle_Stadion_Ereignisse(ALTERUNG_VEREIN);
        // A try that leaves all bytes equal counts as no damage, and the check is not called for
        // it.
        if (std::memcmp(Vereinsstadion[ALTERUNG_VEREIN], vorher, STADION_GROESSE) == 0) continue;
        schaeden++;
        pruefe(vorher);
    }
    return schaeden;
}

TEST_F(Stadion_Test, AForcedEventIsNeverTheCatastrophe)
{
    Spielstufe = 0;  // no event but the forced one
    const int n = Bis_Ein_Schaden(4000, [&](const uint8_t* vorher) {
        // The flags hold seats and roof, so equal flags in each damaged record mean that no block
        // was torn out.
        for (int b = 0; b < STADION_BLOECKE; b++) EXPECT_EQ(s[ST_BLOCK_FLAGS + b], vorher[ST_BLOCK_FLAGS + b]);
        EXPECT_EQ(Manager[0].Ereignis[8], 0) << "the forced event clears the unpaid repair";
    });
    // Without a minimum the test would also pass if no damage happened and the check never ran.
    EXPECT_GT(n, 20);
}

// The catastrophe tears out a block's seats and leaves its roof standing.
TEST_F(Stadion_Test, TheCatastropheTearsOutTheSeatsAndLeavesTheRoof)
{
    Spielstufe = 200;  // every week brings an event
    // Both flags set, so that losing only the seats leaves exactly BLOCK_DACH.
    for (int b = 0; b < STADION_BLOECKE; b++) s[ST_BLOCK_FLAGS + b] = BLOCK_SITZE | BLOCK_DACH;
    uint8_t vorher[STADION_GROESSE];
    std::memcpy(vorher, s, STADION_GROESSE);
    int katastrophen = 0;
    for (int i = 0; i < 3000 && katastrophen < 3; i++) {
        // Puts the seats back before each week; otherwise blocks already hit would have nothing
        // left to lose.
        std::memcpy(s, vorher, STADION_GROESSE);
        Handle_Stadion_Ereignisse(ALTERUNG_VEREIN);
        for (int b = 0; b < STADION_BLOECKE; b++) {
            // Other events leave the flags as they are, so a changed flag byte is what marks the
            // catastrophe.
            if (s[ST_BLOCK_FLAGS + b] == vorher[ST_BLOCK_FLAGS + b]) continue;
            katastrophen++;
            EXPECT_EQ(s[ST_BLOCK_FLAGS + b], BLOCK_DACH) << "the roof stays, the seats are gone";
        }
    }
    EXPECT_EQ(katastrophen, 3);
    EXPECT_TRUE(Hat_News(0, "Stadionkatastrophe!"));

    // a block with a roof and no seats has nothing to lose
    for (int b = 0; b < STADION_BLOECKE; b++) vorher[ST_BLOCK_FLAGS + b] = BLOCK_DACH;
    // The bare roofs were written into the snapshot and not into the record, because each pass
    // copies the snapshot over the record.
    for (int i = 0; i < 1000; i++) {
        std::memcpy(s, vorher, STADION_GROESSE);
        Handle_Stadion_Ereignisse(ALTERUNG_VEREIN);
        for (int b = 0; b < STADION_BLOECKE; b++) ASSERT_EQ(s[ST_BLOCK_FLAGS + b], BLOCK_DACH);
    }
}

TEST_F(Stadion_Test, AnItemOfLifetimeOneAlwaysTakesHeavyDamage)
{
    Spielstufe = 0;
    // With 1 left on each item, the result does not depend on which one the event picks.
    for (int t = 0; t < STADION_TEILE; t++) s[ST_LEBENSDAUER + t] = 1;
    const int n = Bis_Ein_Schaden(4000, [&](const uint8_t* vorher) {
        int beschaedigt = 0;
        for (int t = 0; t < STADION_TEILE; t++)
            if (s[ST_LEBENSDAUER + t] != vorher[ST_LEBENSDAUER + t]) {
                EXPECT_EQ(s[ST_LEBENSDAUER + t], 0);
                beschaedigt++;
            }
        // One event wears out one item at most. Zero is allowed, since the change that counted as
        // damage may lie elsewhere in the record.
        EXPECT_LE(beschaedigt, 1);
    });
    EXPECT_GT(n, 20);
}

TEST_F(Stadion_Test, AStadiumWithoutPlacesLosesNoBlock)
{
    Spielstufe = 0;
    // Blocks with a lifetime of 1 would take heavy damage if the event picked them, so unchanged
    // places show that none was picked.
    for (int b = 0; b < STADION_BLOECKE; b++) s[ST_LEBENSDAUER + ERSTER_BLOCK_TEIL + b] = 1;
    s[ST_GESAMT] = 0;
    // the blocks still have places, but a stadium of total 0 is not searched
    Bis_Ein_Schaden(4000, [&](const uint8_t* vorher) {
        for (int b = 0; b < STADION_BLOECKE; b++) EXPECT_EQ(s[ST_KAPAZITAET + b], vorher[ST_KAPAZITAET + b]);
    });
}

// The offer: a small stadium whose blocks can all grow, a rich club.
class Stadion_Angebot_Test : public Stadion_Test {
protected:
    // The base SetUp has to run first: it starts the world and sets a stadium of 9,000 per block,
    // which the smaller one then replaces.
    void SetUp() override
    {
        Stadion_Test::SetUp();
        Setze_Stadion(ALTERUNG_VEREIN, 40, 3);
        for (int t = 0; t < ERSTER_BLOCK_TEIL; t++) s[ST_LEBENSDAUER + t] = 0;
        // a balance above 1,000,000 DM would make the club too fine for an offer
        Manager[0].Kontostand = 900000;
        Manager[0].Kreditlinie = 5000000;
        Spielstufe = 1;  // at level 0 no money moves
    }
    // Counts the items with building weeks left; each comparison adds 0 or 1.
    int Gebaut() const
    {
        int n = 0;
        for (int t = 0; t < STADION_TEILE; t++) n += s[ST_BAUWOCHEN + t] != 0;
        return n;
    }
};

TEST_F(Stadion_Angebot_Test, NoOfferWithoutDelegation)
{
    for (int i = 0; i < 300; i++) Handle_Stadion_Ereignisse(ALTERUNG_VEREIN);
    EXPECT_EQ(Gebaut(), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

TEST_F(Stadion_Angebot_Test, DelegationWithoutAskingBuildsAndPays)
{
    Manager[0].Automatik_Einstellungen[AUTOMATIK_STADIONAUSBAU] = 1;
    // Stops at the first building, which is why exactly one item may be under construction
    // afterwards.
    for (int i = 0; i < 300 && Gebaut() == 0; i++) Handle_Stadion_Ereignisse(ALTERUNG_VEREIN);
    ASSERT_EQ(Gebaut(), 1);
    EXPECT_TRUE(Requester_Aufrufe().empty()) << "no question";
    EXPECT_LT(Manager[0].Kontostand, 900000);
    int block = -1;
    // Stays at -1 if the work went to something other than a block, and the ASSERT then stops
    // before -1 is used as an index.
    for (int b = 0; b < STADION_BLOECKE; b++)
        if (s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b]) block = b;
    ASSERT_GE(block, 0) << "the stadium is below the league's smallest size: a block is offered";
    EXPECT_GT(s[ST_KAPAZITAET_NEU + block], 3);
    EXPECT_EQ(s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + block], Stadion_Bauteile[ERSTER_BLOCK_TEIL + block].wochen);
    EXPECT_EQ(Manager_Aktuell, 0) << "the current manager is put back";
}

TEST_F(Stadion_Angebot_Test, AskingMeansAQuestionAndNoMeansNoBuilding)
{
    Manager[0].Automatik_Einstellungen[AUTOMATIK_STADIONAUSBAU] = 1;
    // The setting after the delegation itself makes the manager be asked first.
    Manager[0].Automatik_Einstellungen[AUTOMATIK_STADIONAUSBAU + 1] = 1;
    // One 0 for each possible week. 0 is the refusal, so neither the building weeks nor the
    // balance may change.
    Requester_Antworten(std::vector<int>(300, 0));
    for (int i = 0; i < 300 && Requester_Aufrufe().empty(); i++) Handle_Stadion_Ereignisse(ALTERUNG_VEREIN);
    ASSERT_FALSE(Requester_Aufrufe().empty());
    EXPECT_NE(Requester_Aufrufe()[0].text.find("Wollen Sie Ihr Stadion ausbauen"), std::string::npos);
    EXPECT_EQ(Gebaut(), 0);
    EXPECT_EQ(Manager[0].Kontostand, 900000);
}

TEST_F(Stadion_Angebot_Test, ABlockAtItsLargestIsNeverOffered)
{
    Manager_Anzahl = 0;  // a computer club builds without asking
    Manager[0].Verein = 0;
    for (int b = 0; b < STADION_BLOECKE; b++) s[ST_KAPAZITAET + b] = Block_Kapazitaet_Max[b];
    // The total is stored apart from the block sizes written above and has to be set by hand.
    s[ST_GESAMT] = 76;
    for (int i = 0; i < 500; i++) {
        // Calls the offer directly, so each of the 500 passes tries one and none is spent on a
        // damage event.
        Handle_Stadion_Angebot(ALTERUNG_VEREIN);
        for (int b = 0; b < STADION_BLOECKE; b++) ASSERT_EQ(s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b], 0);
    }
}

TEST(Stadion_Sicherung, WeekCounterAndStoredStateComeBack)
{
    Wochen_Zaehler = 7;
    Angebots_Startwert = 1234567;
    Byte_Schreiber w;
    Stadion_Alterung_Schreiben(w);
    // Without the reset between writing and reading, the values would still be there even if
    // reading did nothing.
    Stadion_Alterung_Reset();
    Byte_Leser r(w.data());
    ASSERT_TRUE(Stadion_Alterung_Lesen(r));
    EXPECT_EQ(Wochen_Zaehler, 7);
    EXPECT_EQ(Angebots_Startwert, 1234567);
    // Three bytes are less than was written: reading must report failure when the data ends early.
    Byte_Leser kurz(w.data().data(), 3);
    EXPECT_FALSE(Stadion_Alterung_Lesen(kurz));
}

}  // namespace
