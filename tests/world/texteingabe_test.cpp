#include "world/texteingabe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "support/maus_test.h"
#include "support/muster_font.h"
#include "support/druck_ausklingen.h"
#include "support/verzeichnis.h"
#include "system/schirm_bilder.h"
#include "ui/textbox.h"
#include "world/lookup.h"

namespace {

// A key as the keyboard sends it: scan code, character, shift state.
struct Taste {
    uint8_t sc, ascii, shift;
};
constexpr Taste POS1{0x47, 0, 0}, LINKS{0x4B, 0, 0}, RECHTS{0x4D, 0, 0}, ENDE{0x4F, 0, 0}, EINFG{0x52, 0, 0}, ENTF{0x53, 0, 0}, RUECK{0x0E, 8, 0}, ENTER{0x1C, 13, 0},
    STRG_LINKS{0x4B, 0, HOST_CTRL}, STRG_RECHTS{0x4D, 0, HOST_CTRL}, STRG_HOCH{0x48, 0, HOST_CTRL},
    STRG_RUNTER{0x50, 0, HOST_CTRL};
Taste Z(char c) { return {0x1E, static_cast<uint8_t>(c), 0}; }

constexpr int FX = 100, FY = 200;  // the field's place
constexpr uint16_t EINGABE_GRUND = 0x001F;

class Texteingabe_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Maus_Test_Start();
        font = Muster_Font_Laden(dir);
        ASSERT_NE(font, nullptr);
        Arbeits_Bild = Alloc_Bild(640, 480, 16);
        Set_Font(Arbeits_Bild, font, 0, 1);
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, EINGABE_GRUND);
        Host_Set_Auto_Advance_Us(1000);
    }
    void TearDown() override
    {
        Host_Set_Auto_Advance_Us(0);
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Free_Font(font);
        Maus_Test_Ende();
        Alles_Zuruecksetzen();
    }

    // Types the keys one every 10 ms, then presses a button (0: none; the
    // input must then end by a key).
    static void Tippen(const std::vector<Taste>& tasten, int knopf)
    {
        // after the release of a button that ended an earlier input
        uint64_t t = Host_Time_Us() + MAUS_MIN_DRUCK_US + 20000;
        for (const Taste& k : tasten) {
            Host_Event ev;
            ev.art = HOST_EV_KEY_DOWN;
            ev.scancode = k.sc;
            ev.ascii = k.ascii;
            ev.shift = k.shift;
            Host_Script_Event(t, ev);
            t += 10000;
        }
        if (knopf) {
            Host_Script_Event(t + 10000, Maus_Knopf(knopf, 600, 5));
            Host_Script_Event(t + 10000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 5));
        }
    }
    int Eingabe(char* text, int maximum, int breite, int hoehe)
    {
        return Handle_Texteingabe(text, maximum, FX, FY, breite, hoehe, 0xFFFF, 0xFFE0);
    }

    Temp_Verzeichnis dir;
    Font* font = nullptr;
};

TEST_F(Texteingabe_Test, EditingKeysOfAOneLineField)
{
    struct Fall {
        const char* name;
        const char* vorher;
        int maximum;
        std::vector<Taste> tasten;
        const char* nachher;
    } faelle[] = {
        {"the first character replaces a preset text", "Hans", 24, {Z('X'), Z('y')}, "Xy"},
        {"a cursor key keeps it, even one that does not move", "Hans", 24, {RECHTS, Z('X')}, "HansX"},
        {"Home", "Hans", 24, {POS1, Z('X')}, "XHans"},
        {"End", "Hans", 24, {POS1, ENDE, Z('X')}, "HansX"},
        {"left and Backspace", "Hans", 24, {LINKS, RUECK}, "Has"},
        {"Backspace keeps the rest", "Hans", 24, {RUECK, Z('X')}, "HanX"},
        {"Delete", "Hans", 24, {POS1, ENTF}, "ans"},
        {"Backspace at the start does nothing", "Hans", 24, {POS1, RUECK, RUECK}, "Hans"},
        {"Delete at the end does nothing", "Hans", 24, {ENDE, ENTF, Z('X')}, "HansX"},
        {"left stops at 0, right at the end", "ab", 24, {LINKS, LINKS, LINKS, Z('X'), RECHTS, RECHTS, RECHTS, Z('Y')},
         "XabY"},
        {"overwrite", "Hans", 24, {POS1, EINFG, Z('X'), Z('Y')}, "XYns"},
        {"overwrite at the end lengthens", "Hans", 24, {EINFG, Z('X')}, "HansX"},
        {"insert back on", "Hans", 24, {POS1, EINFG, EINFG, Z('X')}, "XHans"},
        {"the maximum refuses, also the replacing first key", "Hans", 4, {Z('X'), RUECK, Z('Y'), Z('Z')}, "HanY"},
        {"Ctrl left: start of the line", "Hans", 24, {STRG_LINKS, Z('X')}, "XHans"},
        {"Ctrl right: end of the line", "Hans", 24, {POS1, STRG_RECHTS, Z('X')}, "HansX"},
        {"Ctrl up and down: start and end of the text", "Hans", 24, {STRG_HOCH, Z('X'), STRG_RUNTER, Z('Y')},
         "XHansY"},
        {"characters outside the field's class are refused", "", 24, {Z('a'), Z('_'), Z('#'), Z('!')}, "a!"},
    };
    for (const Fall& f : faelle) {
        char text[32] = {};
        std::strcpy(text, f.vorher);
        std::vector<Taste> tasten = f.tasten;
        tasten.push_back(ENTER);
        Tippen(tasten, 0);
        EXPECT_EQ(Eingabe(text, f.maximum, 200, 9), 1) << f.name;
        EXPECT_STREQ(text, f.nachher) << f.name;
        EXPECT_EQ(Fenster_Stapel.Tiefe, 0) << f.name;
        EXPECT_EQ(Textbox_Zustand.unten_grenze, 0) << f.name;
    }
}

TEST_F(Texteingabe_Test, TheButtonsEndTheInputAndTheTextKeepsItsChanges)
{
    char text[32] = "Hans";
    Tippen({RECHTS, Z('i')}, 2);
    EXPECT_EQ(Eingabe(text, 24, 200, 9), 0);
    EXPECT_STREQ(text, "Hansi");
    Tippen({RUECK}, 1);
    EXPECT_EQ(Eingabe(text, 24, 200, 9), 1);
    EXPECT_STREQ(text, "Hans");
}

// A press ends the input, the left one taking the text, the right one
// cancelling; the press is the input's, and the page around it, reading its
// own clicks, gets none but a quick player's second press.
class Texteingabe_Druck_Test : public Texteingabe_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Texteingabe_Druck_Test, APressEndsTheInputOnceAndIsNotThePagesClick)
{
    const Druck_Fall& f = GetParam();
    char text[32] = "Hans";
    Maus_Klicks seite;
    seite.Start();
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, FX + 10, FY + 4, FX + 300, FY + 100);
    EXPECT_EQ(Eingabe(text, 24, 200, 9), f.knopf == 1 ? 1 : 0);
    Druck_Fall_Ausklingen(ende);
    int danach = 0;
    while (seite.Naechster(nullptr)) danach++;
    EXPECT_EQ(danach, f.druecke - 1);
    EXPECT_STREQ(text, "Hans");
}

INSTANTIATE_TEST_SUITE_P(Faelle, Texteingabe_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Texteingabe_Test, EnterInATallFieldBreaksTheLineUntilTheTextNoLongerFits)
{
    // two lines of 9 pixels: "ab", a break, "c" fits; a second break would need a third line
    char text[32] = "ab";
    Tippen({RECHTS, ENTER, Z('c'), ENTER}, 2);
    EXPECT_EQ(Eingabe(text, 24, 200, 18), 0);
    EXPECT_STREQ(text, "ab\rc");
}

TEST_F(Texteingabe_Test, AKeystrokeThatOverflowsTheFieldIsTakenBack)
{
    // a box 30 pixels wide holds five characters of 5 with the cursor behind them
    char text[32] = "";
    Tippen({Z('a'), Z('b'), Z('c'), Z('d'), Z('e'), Z('f'), Z('g'), Z('h')}, 1);
    EXPECT_EQ(Eingabe(text, 24, 30, 9), 1);
    EXPECT_STREQ(text, "abcde");
    // in overwrite mode at the end the terminator is put back
    Tippen({EINFG, Z('g'), POS1, Z('X')}, 1);
    EXPECT_EQ(Eingabe(text, 24, 30, 9), 1);
    EXPECT_STREQ(text, "Xbcde");
}

TEST_F(Texteingabe_Test, TheFieldShowsTheTextAndTheCursorOverTheSavedBackground)
{
    // the field lies over a pattern that must show around the text
    for (int y = 0; y < 40; y++) Fill_Rect(&Screen_Bild, FX, FY + y, 200, 1, static_cast<uint16_t>(0x0821 * (y % 7)));
    char text[32] = "Elfmark";
    Save_Fenster(FX, FY, 200, 18);
    Textbox_Zustand.cursor_an = 1;
    Textbox_Zustand.einfuegen = 1;
    Textbox_Zustand.cursor_farbe = 0xFFE0;
    Textbox_Zustand.cursor_abs = 3;
    Textbox_Zustand.unten_grenze = FY + 18;
    Draw_Texteingabe(text, FX, FY, 200, 18, 0xFFFF);
    // the bar cursor one pixel before the fourth character
    for (int y = 0; y < 8; y++) EXPECT_EQ(Vram16(static_cast<size_t>((FY + y) * 640 + FX + 14) * 2), 0xFFE0) << y;
    // the row below the text shows the saved pattern
    EXPECT_EQ(Vram16(static_cast<size_t>((FY + 12) * 640 + FX + 50) * 2), 0x0821 * 5);
    EXPECT_EQ(Screen_Hash(FX, FY, 200, 18), 1344004993u) << "picture hash";
    Free_Fenster();
}

}  // namespace
