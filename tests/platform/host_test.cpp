#include "platform/host/host.h"

#include <gtest/gtest.h>

namespace {

int ticks = 0;
void Zaehle(void*) { ticks++; }

class Host_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Host_Open(HOST_MEMORY);
        Host_Reset();
        ticks = 0;
    }
    void TearDown() override { Host_Close(); }
};

}  // namespace

TEST_F(Host_Test, EighteenHertzTimerFiresEighteenTimesASecondAndCatchesUp)
{
    // the PC timer's 18.2 Hz: 54,925 microseconds a tick
    int t = Host_Timer_Add(54925, Zaehle, nullptr);
    ASSERT_GE(t, 0);
    for (int i = 0; i < 100; i++) Host_Advance_Us(10000);  // one second in small steps
    EXPECT_EQ(ticks, 18);
    Host_Advance_Us(5000000);  // a stall of five seconds
    EXPECT_EQ(ticks, 18 + 91);
    Host_Timer_Remove(t);
    Host_Advance_Us(1000000);
    EXPECT_EQ(ticks, 109);
}

TEST_F(Host_Test, ScriptedEventsArriveInTimeOrder)
{
    std::vector<int> seen;
    auto fn = [](const Host_Event& ev, void* user) { static_cast<std::vector<int>*>(user)->push_back(ev.x); };
    Host_Input_Handler_Add(fn, &seen);
    Host_Event a;
    a.art = HOST_EV_MOUSE_MOVE;
    a.x = 2;
    Host_Script_Event(2000, a);
    a.x = 1;
    Host_Script_Event(1000, a);
    Host_Poll();
    EXPECT_TRUE(seen.empty());
    Host_Advance_Us(1500);
    EXPECT_EQ(seen, std::vector<int>({1}));
    Host_Advance_Us(1000);
    EXPECT_EQ(seen, std::vector<int>({1, 2}));
}
