// The right press that goes back, as every menu and page asks for it: taken
// from the menu's own reader once let go, spent for every other reader, and
// none of the menu's when a page inside it answered it first.

#include "gfx/maus.h"

#include "support/knopf_test.h"

namespace {

class Zurueck_Test : public Knopf_Test {
protected:
    // The clock on to time t, the events due by then delivered.
    static void Bis(uint64_t t)
    {
        while (Host_Time_Us() < t) {
            Host_Advance_Us(5000);
            Host_Poll();
        }
    }
};

// A right press goes back only once it has been let go, then never again;
// a left press made after it stays for the page.
TEST_F(Zurueck_Test, ARightPressGoesBackOnceLetGoAndIsSpent)
{
    Maus_Klicks menu, seite;
    menu.Start();
    seite.Start();
    const uint64_t t = Host_Time_Us();
    Host_Script_Event(t + 100000, Maus_Knopf(2, 300, 200));
    Host_Script_Event(t + 300000, Maus_Knopf(0, 300, 200));
    Skript_Klick(t + 300000, 100, 100, 1);
    Bis(t + 150000);
    EXPECT_TRUE(menu.Zurueck());
    EXPECT_GE(Host_Time_Us(), t + 300000) << "before its release";
    Bis(t + 800000);
    EXPECT_FALSE(menu.Zurueck());
    Maus_Klick k;
    ASSERT_TRUE(seite.Naechster(&k));
    EXPECT_EQ(k.Taste, 1) << "the left press made after it stays the page's";
    EXPECT_FALSE(seite.Naechster(&k));
}

// A page inside the menu that answers a right press itself (closes its own
// list, gives a box its second answer) spends it: the menu stays.
TEST_F(Zurueck_Test, APageThatTookTheRightPressFirstKeepsTheMenu)
{
    Maus_Klicks menu, seite;
    menu.Start();
    seite.Start();
    Bis(Skript_Klick(Host_Time_Us(), 300, 200, 2));
    Maus_Klick k;
    ASSERT_TRUE(seite.Naechster(&k));
    EXPECT_EQ(k.Taste, 2);
    Maus_Klick_Verbrauchen(k);
    EXPECT_FALSE(menu.Zurueck());
}

}  // namespace
