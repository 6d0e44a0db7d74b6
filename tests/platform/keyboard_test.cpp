/*
 * Pushes key events into the in-memory host and checks what the DOS style calls Dos_Kbhit and
 * Dos_Getch make of them. SetUp opens and resets the host before it renews the keyboard state, so
 * each test starts from the same point. Taste puts an event in, Alles_Lesen drains the buffer
 * again, and the tests compare values, order and key times.
 */
#include "platform/dos/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/host.h"

namespace {

class Keyboard_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Host_Open(HOST_MEMORY);
        Host_Reset();
        Dos_Tastatur_Neu();
    }
    void TearDown() override { Host_Close(); }

    static void Taste(uint8_t scancode, uint8_t ascii, uint8_t shift = 0)
    {
        Host_Event ev;
        ev.art = HOST_EV_KEY_DOWN;
        ev.scancode = scancode;
        ev.ascii = ascii;
        ev.shift = shift;
        Host_Push_Event(ev);
    }
    // Everything the library calls read, in order.
    static std::vector<int> Alles_Lesen()
    {
        // An extended key comes as two values, 0 and then a code, so the loop relies on Dos_Kbhit
        // staying true between the two: F1 gives {0, 59}.
        std::vector<int> v;
        while (Dos_Kbhit()) v.push_back(Dos_Getch());
        return v;
    }
};

}  // namespace

TEST_F(Keyboard_Test, KeysReadAsTheLibraryGivesThem)
{
    struct Fall {
        const char* name;
        uint8_t sc, ascii, shift;
        std::vector<int> gelesen;
    } faelle[] = {
        {"F1", 0x3B, 0, 0, {0, 59}},
        {"F10", 0x44, 0, 0, {0, 68}},
        {"Shift-F1", 0x3B, 0, HOST_SHIFT, {0, 84}},
        {"Shift-F10", 0x44, 0, HOST_SHIFT, {0, 93}},
        {"Ctrl-F1", 0x3B, 0, HOST_CTRL, {0, 0x5E}},
        {"Alt-F1", 0x3B, 0, HOST_ALT, {0, 0x68}},
        {"F12", 0x58, 0, 0, {0, 0x86}},
        {"a", 0x1E, 'a', 0, {0x61}},
        {"umlaut", 0x28, 0x84, 0, {0x84}},
        {"Enter", 0x1C, 13, 0, {13}},
        {"Escape", 0x01, 27, 0, {27}},
        {"cursor up", 0x48, 0, 0, {0, 0x48}},
        {"Ctrl-left", 0x4B, 0, HOST_CTRL, {0, 0x73}},
        {"Shift-Tab", 0x0F, 9, HOST_SHIFT, {0, 15}},
        {"Alt-1", 0x02, 0, HOST_ALT, {0, 0x78}},
        {"lone modifier", 0, 0, HOST_SHIFT, {}},
    };
    for (const Fall& f : faelle) {
        Taste(f.sc, f.ascii, f.shift);
        EXPECT_EQ(Alles_Lesen(), f.gelesen) << f.name;
    }
}

TEST_F(Keyboard_Test, KeysComeOutInTheOrderTypedAndAFullBufferDropsTheRest)
{
    for (int i = 0; i < 20; i++) Taste(0x1E, static_cast<uint8_t>('a' + i));
    std::vector<int> v = Alles_Lesen();
    // Fifteen of the 20 keys fit: 'a' to 'o' come out, and the five typed last are lost, not the
    // oldest.
    ASSERT_EQ(v.size(), 15u);
    for (int i = 0; i < 15; i++) EXPECT_EQ(v[static_cast<size_t>(i)], 'a' + i);
}

// A key keeps the time it was made, not the poll that handed it over; one
// laid in by the program, the time it was laid in.
TEST_F(Keyboard_Test, AKeyKeepsTheTimeItWasMade)
{
    Dos_Kbhit();
    Host_Event ev;
    ev.art = HOST_EV_KEY_DOWN;
    ev.scancode = 0x1C;
    ev.ascii = 13;
    Host_Script_Event(1000, ev);
    Host_Warten_Us(50000);
    ASSERT_TRUE(Dos_Kbhit());
    EXPECT_EQ(Dos_Getch(), 13);
    EXPECT_EQ(Dos_Taste_Zeit(), 1000u);
    Host_Warten_Us(20000);
    // Laid in at 50000 + 20000 = 70000 us and read 30000 us later; the first of the two times
    // counts. The low byte 0x20 is what Dos_Getch gives.
    ASSERT_TRUE(Bios_Taste_Ablegen(0x3920));
    Host_Warten_Us(30000);
    EXPECT_EQ(Dos_Getch(), 0x20);
    EXPECT_EQ(Dos_Taste_Zeit(), 70000u);
}

TEST_F(Keyboard_Test, KeyUpAndMouseEventsLeaveTheBufferEmpty)
{
    Host_Event ev;
    ev.art = HOST_EV_KEY_UP;
    ev.scancode = 0x1E;
    Host_Push_Event(ev);
    ev.art = HOST_EV_MOUSE_BUTTON;
    ev.buttons = 1;
    Host_Push_Event(ev);
    EXPECT_EQ(Dos_Kbhit(), 0);
}
