#include "platform/mouse/maustreiber.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/host.h"
#include "support/maus_test.h"

namespace {

struct Aufruf {
    int bedingung, tasten, x, y;
    bool operator==(const Aufruf&) const = default;
};
std::vector<Aufruf> aufrufe;
void Merken(int bedingung, int tasten, int x, int y) { aufrufe.push_back({bedingung, tasten, x, y}); }

class Maustreiber_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Host_Open(HOST_MEMORY);
        Host_Reset();
        Maus_Treiber_Neu();
        aufrufe.clear();
        ASSERT_EQ(Maus_Treiber_Reset(), 0xFFFF);
        Maus_Treiber_Grenzen_X(0, 640 * 4);
        Maus_Treiber_Grenzen_Y(0, 480 * 4);
        Maus_Treiber_Handler(0xFF, Merken);
    }
    void TearDown() override { Host_Close(); }

    static void Taste(int tasten, int x, int y) { Host_Push_Event(Maus_Knopf(tasten, x, y)); }
    static void Bewegung(int x, int y) { Host_Push_Event(Maus_Bewegung(x, y)); }
};

}  // namespace

// The release comes late, but where it was made; the hand stays where it went.
TEST_F(Maustreiber_Test, AQuickReleaseIsHeldBackUntilThePressHasBeenSeenLongEnough)
{
    Bewegung(10, 20);
    Host_Poll();
    aufrufe.clear();
    Taste(1, 10, 20);
    Taste(0, 10, 20);
    Host_Poll();
    EXPECT_EQ(aufrufe, (std::vector<Aufruf>{{MAUS_LINKS_GEDRUECKT, 1, 40, 80}}));
    EXPECT_EQ(Maus_Treiber_Status(nullptr, nullptr), 1);
    Bewegung(11, 20);  // moves are not held back behind the button
    Host_Advance_Us(MAUS_MIN_DRUCK_US - 1);
    EXPECT_EQ(Maus_Treiber_Status(nullptr, nullptr), 1);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[1].bedingung, MAUS_BEWEGT);
    Host_Advance_Us(1);
    ASSERT_EQ(aufrufe.size(), 3u);
    EXPECT_EQ(aufrufe[2], (Aufruf{MAUS_LINKS_LOS, 0, 40, 80}));
    int x = 0, y = 0;
    EXPECT_EQ(Maus_Treiber_Status(&x, &y), 0);
    EXPECT_EQ(x, 44) << "the position stays with the hand";
    EXPECT_EQ(y, 80);
}

// A burst of 30 clicks within a few milliseconds (a bouncing button, a macro
// mouse) reaches the handler at one poll, each press with its own release;
// only the last release waits out the shortest press, and a press made after
// the burst is not held behind it.
TEST_F(Maustreiber_Test, ABurstOfClicksIsHandedOutAtOnce)
{
    Bewegung(10, 20);
    Host_Poll();
    aufrufe.clear();
    for (int i = 0; i < 30; i++) {
        Taste(1, 10, 20);
        Taste(0, 10, 20);
    }
    Host_Poll();
    int gedrueckt = 0, los = 0;
    for (const Aufruf& a : aufrufe) {
        gedrueckt += a.bedingung == MAUS_LINKS_GEDRUECKT;
        los += a.bedingung == MAUS_LINKS_LOS;
    }
    EXPECT_EQ(gedrueckt, 30);
    EXPECT_EQ(los, 29) << "the last release waits out the shortest press";
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    ASSERT_EQ(aufrufe.back().bedingung, MAUS_LINKS_LOS);
    Taste(1, 40, 20);
    Host_Poll();
    EXPECT_EQ(aufrufe.back(), (Aufruf{MAUS_LINKS_GEDRUECKT, 1, 160, 80})) << "the press after the burst at once";
}

// Two quick clicks, the hand gone on before the driver hands out the second
// release: each release and press carries the place where it was made, and
// no move takes the hand back there. The first release does not wait out
// the shortest press: the second press behind it shows the button down.
TEST_F(Maustreiber_Test, HeldBackButtonChangesKeepTheirOwnPlaceAndLeaveTheHand)
{
    Bewegung(10, 20);
    Host_Poll();
    aufrufe.clear();
    Taste(1, 10, 20);
    Taste(0, 10, 20);
    Taste(1, 12, 20);
    Taste(0, 12, 21);
    Bewegung(100, 200);
    Host_Poll();
    Host_Advance_Us(MAUS_MIN_DRUCK_US);  // the second release
    const std::vector<Aufruf> erwartet = {
        {MAUS_LINKS_GEDRUECKT, 1, 40, 80},
        {MAUS_BEWEGT, 1, 48, 80},  // the events' own moves are not held back
        {MAUS_LINKS_LOS, 0, 40, 80},
        {MAUS_LINKS_GEDRUECKT, 1, 48, 80},
        {MAUS_BEWEGT, 1, 48, 84},
        {MAUS_BEWEGT, 1, 400, 800},
        {MAUS_LINKS_LOS, 0, 48, 84},
    };
    EXPECT_EQ(aufrufe, erwartet);
    int x = 0, y = 0;
    Maus_Treiber_Status(&x, &y);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 800);
}

TEST_F(Maustreiber_Test, EventsBehindAHeldBackReleaseKeepTheirOrder)
{
    Taste(1, 0, 0);
    Taste(0, 0, 0);
    Taste(2, 0, 0);  // a right press right after: not before the left release
    Host_Poll();
    aufrufe.clear();
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[0].bedingung, MAUS_LINKS_LOS);
    EXPECT_EQ(aufrufe[1].bedingung, MAUS_RECHTS_GEDRUECKT);
}

TEST_F(Maustreiber_Test, AReleaseAfterALongPressComesAtOnce)
{
    Taste(1, 0, 0);
    Host_Poll();
    Host_Advance_Us(200000);
    aufrufe.clear();
    Taste(0, 0, 0);
    Host_Poll();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].bedingung, MAUS_LINKS_LOS);
}

TEST_F(Maustreiber_Test, PositionIsCountedInUnitsAndStopsAtTheLimitsBothEndsIncluded)
{
    struct Fall {
        int px, py, ux, uy;
    } faelle[] = {{0, 0, 0, 0}, {640, 480, 2560, 1920}, {900, 700, 2560, 1920}, {-5, -1, 0, 0}, {1, 2, 4, 8}};
    for (const Fall& f : faelle) {
        Bewegung(f.px, f.py);
        Host_Poll();
        int x = -1, y = -1;
        Maus_Treiber_Status(&x, &y);
        EXPECT_EQ(x, f.ux) << f.px;
        EXPECT_EQ(y, f.uy) << f.py;
    }
}

TEST_F(Maustreiber_Test, HandlerIsCalledOnlyForConditionsInItsMask)
{
    Maus_Treiber_Handler(MAUS_LINKS_GEDRUECKT, Merken);
    Bewegung(3, 3);
    Taste(1, 3, 3);
    Taste(0, 3, 3);
    Host_Poll();
    Host_Advance_Us(MAUS_MIN_DRUCK_US);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].bedingung, MAUS_LINKS_GEDRUECKT);
}

TEST_F(Maustreiber_Test, SavedStateBringsBackHandlerLimitsAndPosition)
{
    std::vector<uint8_t> puffer(static_cast<size_t>(Maus_Treiber_Zustand_Groesse()));
    Maus_Treiber_Setze_Position(100, 200);
    Maus_Treiber_Zustand_Sichern(puffer.data());
    Maus_Treiber_Reset();  // drops the handler and the limits
    Bewegung(700, 10);
    Host_Poll();
    EXPECT_TRUE(aufrufe.empty());
    Maus_Treiber_Zustand_Laden(puffer.data());
    int x, y;
    Maus_Treiber_Status(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    Bewegung(700, 10);
    Host_Poll();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].x, 2560);
}

TEST_F(Maustreiber_Test, NoDriverAnswersTheResetWithZero)
{
    Maus_Treiber_Installiert(false);
    EXPECT_EQ(Maus_Treiber_Reset(), 0);
    Maus_Treiber_Installiert(true);
    EXPECT_EQ(Maus_Treiber_Reset(), 0xFFFF);
}

TEST_F(Maustreiber_Test, MotionCountersFollowTheRatioAndKeepTheRemainder)
{
    Maus_Treiber_Verhaeltnis(2, 2);  // 2 mickeys per 8 pixels
    Bewegung(100, 100);
    Host_Poll();
    int dx, dy;
    Maus_Treiber_Bewegung(&dx, &dy);
    Bewegung(110, 96);
    Host_Poll();
    Maus_Treiber_Bewegung(&dx, &dy);
    EXPECT_EQ(dx, 2);   // 10 pixels: 2.5 mickeys
    EXPECT_EQ(dy, -1);  // -4 pixels: -1 mickey
    Bewegung(112, 96);
    Host_Poll();
    Maus_Treiber_Bewegung(&dx, &dy);
    EXPECT_EQ(dx, 1);  // the half mickey left over plus another half
}
