/*
 * Checks the per-manager store of button flags: Set_S_Buttons copies the announced button arrays,
 * Liga_Auswahl and Desktop_Widget into a manager's slot, and Get_S_Buttons copies them back. The
 * fixture announces two bars and two groups, Muster fills the live state with values derived from
 * a manager number, and Ist_Muster tells whether that state is back. The option and sound settings
 * are kept once for all managers. A bar or group must be announced before a load can reach its
 * flags.
 */
#include "ui/s_buttons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "system/einstellungen.h"
#include "ui/liga_auswahl.h"

namespace {

class S_Buttons_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        S_Buttons_Reset();
        Optionen_Reset();
        S_Buttons_Leiste(S_LEISTE_HAUPT, haupt);
        S_Buttons_Leiste(S_LEISTE_VEREIN, verein);
        S_Buttons_Gruppe(1, gruppe1);
        S_Buttons_Gruppe(53, gruppe53);
    }
    void TearDown() override
    {
        S_Buttons_Reset();
        Optionen_Reset();
    }
    // Gives every announced flag a pattern of the manager's number.
    void Muster(int m)
    {
        // For m = 1 this selects main button 1, Verein button 2 and group 1's buttons 2, 5 and 8,
        // so mixed-up bars, groups or slots show.
        for (int i = 0; i < 9; i++) {
            haupt[i].Gewaehlt = static_cast<uint8_t>(i == m);
            verein[i].Gewaehlt = static_cast<uint8_t>(i == m + 1);
            gruppe1[i].Gewaehlt = static_cast<uint8_t>((i + m) % 3 == 0);
        }
        // Four buttons for five managers: 4 % 4 selects button 0 again, so managers 0 and 4 differ
        // only in the other patterns.
        for (int i = 0; i < 4; i++) gruppe53[i].Gewaehlt = static_cast<uint8_t>(i == m % 4);
        Liga_Auswahl.Pfeile = 10 + m;
        std::memset(Desktop_Widget, 20 + m, DESKTOP_WIDGET_BYTES);
    }
    bool Ist_Muster(int m) const
    {
        for (int i = 0; i < 9; i++)
            if (haupt[i].Gewaehlt != (i == m) || verein[i].Gewaehlt != (i == m + 1) ||
                gruppe1[i].Gewaehlt != ((i + m) % 3 == 0))
                return false;
        for (int i = 0; i < 4; i++)
            if (gruppe53[i].Gewaehlt != (i == m % 4)) return false;
        return Liga_Auswahl.Pfeile == 10 + m && Desktop_Widget[399] == 20 + m;
    }

    FButton haupt[9], verein[9];
    TextButton gruppe1[9], gruppe53[4];
};

TEST_F(S_Buttons_Test, TheGroupTableFillsTheFlagPartExactly)
{
    int summe = 0;
    for (int g = 1; g <= S_BUTTONS_GRUPPEN; g++) summe += S_Buttons_Gruppe_Groesse(g);
    EXPECT_EQ(summe, 247);
    EXPECT_EQ(S_Buttons_Gruppe_Groesse(24), 9) << "the Verein bar";
    EXPECT_EQ(Get_S_Buttons_Groesse(), 7780);
}

TEST_F(S_Buttons_Test, EachManagerGetsBackHisOwnFlagsAndTheLastSettings)
{
    for (int m = 0; m < S_BUTTONS_SLOTS; m++) {
        Muster(m);
        Optionen_Schalter[OPTION_KEINE_BUTTON_SCHATTEN] = static_cast<uint8_t>(m);
        Sound_Einstellungen[SOUND_KEIN_KLICK_ICONBUTTON] = static_cast<uint8_t>(m + 1);
        Set_S_Buttons(m);
    }
    // Pattern 3 is put in first as foreign state, and manager 3 is left out so that no check can
    // pass without a load.
    for (int m : {2, 0, 4, 1}) {
        Muster(3);
        Optionen_Schalter[OPTION_KEINE_BUTTON_SCHATTEN] = 99;
        Get_S_Buttons(m);
        EXPECT_TRUE(Ist_Muster(m)) << m;
        EXPECT_EQ(Optionen_Schalter[OPTION_KEINE_BUTTON_SCHATTEN], 4) << "the settings stored last, by anyone";
        EXPECT_EQ(Sound_Einstellungen[SOUND_KEIN_KLICK_ICONBUTTON], 5);
    }
}

TEST_F(S_Buttons_Test, TheVereinBarComesBackFromItsGroupPlace)
{
    Muster(1);
    Set_S_Buttons(1);
    const uint8_t* slot = S_Buttons_Speicher[1];
    // both places hold the flags; the group place (group 24) follows groups 1..23
    int gruppe24 = 90;
    for (int g = 1; g < 24; g++) gruppe24 += S_Buttons_Gruppe_Groesse(g);
    // Muster(1) selects Verein button 2; the bars take nine bytes each and this one is the ninth,
    // hence 8 * 9 + 2 = 74.
    EXPECT_EQ(slot[8 * 9 + 2], 1);
    EXPECT_EQ(slot[gruppe24 + 2], 1);
    S_Buttons_Speicher[1][8 * 9 + 2] = 0;  // the bar place alone changed
    // Clears verein[2] in the live array, so the 1 expected below can come only from the group
    // place.
    Muster(0);
    Get_S_Buttons(1);
    EXPECT_EQ(verein[2].Gewaehlt, 1);
}

TEST_F(S_Buttons_Test, LayoutOfASlot)
{
    Muster(2);
    Optionen_Schalter[0] = 0x41;
    Set_S_Buttons(3);
    const uint8_t* slot = S_Buttons_Speicher[3];
    EXPECT_EQ(slot[2], 1) << "main bar, button 2";
    EXPECT_EQ(slot[90 + 2], 0);
    EXPECT_EQ(slot[90 + 1], 1) << "group 1, button 1: (1 + 2) % 3 == 0";
    // Group 53 holds the last 4 of the 247 flags, so it starts at 90 + 243 = 333, and 2 % 4
    // selects its button 2.
    EXPECT_EQ(slot[90 + 243 + 2], 1) << "group 53 closes the flag part";
    EXPECT_EQ(slot[591], 0) << "the gap is not written";
    EXPECT_EQ(slot[592 + 20], 12) << "Liga_Auswahl, its arrows field, little-endian";
    EXPECT_EQ(slot[592 + 21], 0);
    EXPECT_EQ(slot[616], 22);
    EXPECT_EQ(slot[1016], 0) << "the settings live in slot 0 only";
    EXPECT_EQ(S_Buttons_Speicher[0][1016], 0x41);
}

TEST_F(S_Buttons_Test, TheWholeStoreTravelsWithTheSaveGame)
{
    for (int m = 0; m < S_BUTTONS_SLOTS; m++) {
        Muster(m);
        Set_S_Buttons(m);
    }
    std::vector<uint8_t> gespeichert(Get_S_Buttons_Groesse());
    Copy_S_Buttons_Aus(gespeichert.data());
    S_Buttons_Reset();
    Copy_S_Buttons_Ein(gespeichert.data());
    // Announced again after the reset, because the loads below must find the arrays they write
    // into.
    S_Buttons_Leiste(S_LEISTE_HAUPT, haupt);
    S_Buttons_Leiste(S_LEISTE_VEREIN, verein);
    S_Buttons_Gruppe(1, gruppe1);
    S_Buttons_Gruppe(53, gruppe53);
    for (int m = 0; m < S_BUTTONS_SLOTS; m++) {
        Get_S_Buttons(m);
        EXPECT_TRUE(Ist_Muster(m)) << m;
    }
}

TEST_F(S_Buttons_Test, ClearButtonsEmptiesBothKinds)
{
    FButton f[2] = {{"A", 1, 2, 1, 1, 0}, {"B", 3, 4, 1, 0, 0}};
    TextButton t[1] = {{"C", 5, 6, 1, 1, 2, 0}};
    Clear_Buttons(f, 2);
    Clear_Buttons(t, 1);
    EXPECT_STREQ(f[1].Text, "");
    EXPECT_EQ(f[0].Aktiv + f[0].Gewaehlt + f[1].Aktiv, 0);
    EXPECT_EQ(f[1].X, 3) << "places stay";
    EXPECT_EQ(t[0].Aktiv + t[0].Gewaehlt, 0);
    EXPECT_EQ(t[0].Farbe, 2);
}

}  // namespace
