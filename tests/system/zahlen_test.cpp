/*
 * Checks number formatting, amounts, a key-driven sort, small integer helpers and a few stubs by
 * comparing exact results. The formatting cases pin one flag layout: the low six bits ask for a
 * width, 0x40 drops the thousands dots, 0x80 clears the destination before writing, and 0x100 adds
 * the currency. Sorting works on two parallel arrays, so its tests check the keys and the items
 * that must travel with them.
 */
#include "system/zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

TEST(Zahlen, FormattedNumbers)
{
    // Width counts digits and sign but not dots. Each missing digit gives one '%' and each dot the
    // full width would have held gives a leading space; a minus sign precedes both. For -1234 at
    // width 7, sign and four digits leave two '%', and one of two possible dots is unused, hence
    // "- %%1.234".
    struct Fall {
        int32_t wert;
        int flags;
        const char* text;
    } faelle[] = {
        {1234, 0x07, " %%%1.234"},
        {1234, 0x47, "%%%1234"},
        {-5, 0x03, "-%5"},
        {0, 0x02, "%0"},
        {0, 0x01, "0"},
        {1234567, 0x07, "1.234.567"},
        {1234567, 0x01, "1.234.567"},  // a value wider than its width is not cut
        {7, 0x08, "  %%%%%%%7"},
        {-1234, 0x07, "- %%1.234"},
        {-1234567, 0x08, "-1.234.567"},
        {1000, 0x04, "1.000"},
        {999, 0x04, " %999"},
        {INT32_MIN, 0x01, "-2.147.483.648"},
        {INT32_MAX, 0x41, "2147483647"},
        // width 63 is cut to 18, the widest whose text fits the buffer
        {42, 0x3F, "     %%%%%%%%%%%%%%%%42"},
    };
    for (const Fall& f : faelle) EXPECT_STREQ(Zahl_Formatieren(nullptr, f.wert, f.flags), f.text) << f.wert;
}

TEST(Zahlen, TheWidestWidthStillFitsTheBuffer)
{
    for (int flags : {0x3F, 0x7F}) {
        for (int32_t wert : {0, -1, INT32_MIN, INT32_MAX}) {
            size_t n = std::strlen(Zahl_Formatieren(nullptr, wert, flags));
            // Strictly less, because the terminating zero needs a byte too.
            EXPECT_LT(n, size_t(ZAHL_PUFFER)) << flags << " " << wert;
        }
    }
}

TEST(Zahlen, DestinationIsAppendedToOrCleared)
{
    char ziel[64] = "Kasse: ";
    // Without 0x80 the text goes behind what ziel already holds; the returned pointer shows the
    // number alone, not the joined string.
    char* r = Zahl_Text(ziel, 250, 0x03);
    EXPECT_STREQ(ziel, "Kasse: 250");
    EXPECT_STREQ(r, "250");  // the number buffer
    Zahl_Text(ziel, 5, 0x81);
    EXPECT_STREQ(ziel, "5");
    Zahl_Skaliert(ziel, -20, 0x82);
    EXPECT_STREQ(ziel, "-20");
}

TEST(Zahlen, Amounts)
{
    // 0x100 puts "  DM" directly after the number, and the suffix follows it.
    struct Fall {
        int32_t wert;
        uint16_t flags;
        const char* suffix;
        const char* text;
    } faelle[] = {
        {1500000, 0x181, "", "1.500.000  DM"},
        {1500000, 0x189, "", "%%1.500.000  DM"},
        {-250000, 0x188, "", "- %250.000  DM"},
        {1500000, 0x181, " pro Jahr", "1.500.000  DM pro Jahr"},
        {1500, 0x081, "%", "1.500%"},
        {1500, 0x0C1, "", "1500"},
    };
    for (const Fall& f : faelle) {
        // Every case above sets 0x80, so "alt" must vanish from the result.
        char ziel[64] = "alt";
        Betrag_Text(ziel, f.wert, f.flags, f.suffix);
        EXPECT_STREQ(ziel, f.text) << f.wert << " " << f.flags;
    }
    char ziel[64] = "Preis ";
    Betrag_Text(ziel, 20, 0x102, "");
    EXPECT_STREQ(ziel, "Preis 20  DM");
}

TEST(Zahlen, SortMovesItemsWithTheirKeys)
{
    std::vector<uint32_t> keys = {5, 0xFFFFFFFF, 3, 3, 9, 0, 7, 1, 3, 8, 2};
    for (int auf : {0, 1}) {
        std::vector<uint32_t> k = keys;
        std::vector<uint16_t> items;
        // Items start as their own index, so keys[items[i]] later finds the key each one began
        // with. Equal keys, such as the three 3s, may therefore end in any order.
        for (size_t i = 0; i < k.size(); i++) items.push_back(uint16_t(i));
        Sortiere_Quick(items.data(), k.data(), uint16_t(k.size()), auf);
        std::vector<uint32_t> erwartet = keys;
        if (auf)
            std::sort(erwartet.begin(), erwartet.end());
        else
            std::sort(erwartet.rbegin(), erwartet.rend());
        EXPECT_EQ(k, erwartet) << auf;
        for (size_t i = 0; i < k.size(); i++) EXPECT_EQ(keys[items[i]], k[i]) << auf << " " << i;
        // keys compare unsigned: 0xFFFFFFFF is the largest
        EXPECT_EQ(auf ? k.back() : k.front(), 0xFFFFFFFFu);
    }
}

TEST(Zahlen, SortLargeAndDegenerateInputs)
{
    // sorted, reversed and all-equal runs of the size of the player table
    for (int art = 0; art < 3; art++) {
        std::vector<uint32_t> k(2574);
        std::vector<uint16_t> items(k.size());
        for (size_t i = 0; i < k.size(); i++) {
            // The sort below is descending, so art 0 arrives fully reversed, art 1 already in
            // order and art 2 all equal, classic worst cases for a quicksort with a naive pivot.
            k[i] = art == 0 ? uint32_t(i) : art == 1 ? uint32_t(k.size() - i) : 7u;
            items[i] = uint16_t(i);
        }
        Sortiere_Quick(items.data(), k.data(), uint16_t(k.size()), 0);
        EXPECT_TRUE(std::is_sorted(k.rbegin(), k.rend())) << art;
        std::vector<uint16_t> s = items;
        std::sort(s.begin(), s.end());
        for (size_t i = 0; i < s.size(); i++) ASSERT_EQ(s[i], i) << art;  // a permutation
    }
    uint32_t k1[1] = {4};
    uint16_t i1[1] = {9};
    // Lengths 1 and 0 must return with both arrays untouched.
    Sortiere_Quick(i1, k1, 1, 1);
    Sortiere_Quick(i1, k1, 0, 1);
    EXPECT_EQ(i1[0], 9);
    EXPECT_EQ(k1[0], 4u);
}

TEST(Zahlen, ClampSwapDistance)
{
    int8_t c = -5;
    Clamp_Char(&c, 0, 99);
    EXPECT_EQ(c, 0);
    c = 120;
    Clamp_Char(&c, 0, 99);
    EXPECT_EQ(c, 99);
    int32_t i = 5;
    // With crossed bounds the upper one wins: 5 becomes 10, then 3.
    Clamp_Int(&i, 10, 3);  // raised first, then lowered
    EXPECT_EQ(i, 3);
    int16_t s = -300;
    Clamp_Short(&s, -200, 200);
    EXPECT_EQ(s, -200);
    EXPECT_EQ(Calc_Abstand(-3, 4), 7);
    // The true distance, 2147483648, does not fit int32_t, so this one result is negative.
    EXPECT_EQ(Calc_Abstand(INT32_MIN, 0), INT32_MIN);  // wraps as 32 bits do, without overflow
    int32_t a = 1, b = 2;
    Swap_Int(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(Zahlen, OldLineInputTakesNothing)
{
    char text[16] = "Pfad";
    // The call returns 0 and also empties the buffer, so the previous "Pfad" is lost.
    EXPECT_EQ(Zeile_Eingeben_Alt(text, 0, 0, 12, 100, 0, 0, 1), 0);
    EXPECT_STREQ(text, "");
    Stub_Palette_Setzen(Null_Fenster, nullptr);
    EXPECT_EQ(Stub_Paletten_Zustand, 2);
    EXPECT_EQ(Stub_Auswahl(nullptr, 3), -1);
    EXPECT_EQ(Stub_Text_Breite(Null_Fenster, "x", 1), -1);
}
