// The player insurance: premium and lump sums by level, the premium kept
// beside the squad place's flag bits, and the refusals in their order.

#include "business/versicherung.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "business/tageslauf.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

// The premium is 40 % of the salary at level 3. The lump sums are worked out from a tenth of it,
// the form in which the squad place stores it: 2000 * 20 = 40000, and six times that with the last
// argument at 1.
TEST(Versicherung, AmountsOfALevelThreeCoverForA50000DmPlayer)
{
    const int32_t praemie = Calc_Versicherung_Praemie(50000, 3);
    EXPECT_EQ(praemie, 20000);
    EXPECT_EQ(Calc_Verletzungspauschale(praemie / 10, 3, 0), 40000);
    EXPECT_EQ(Calc_Verletzungspauschale(praemie / 10, 3, 1), 240000);

    Kaderplatz k{};
    k.Gehalt = 50000;
    k.Praemie = PRAEMIE_GESPRAECH_ABGELEHNT;
    Set_Versicherung(k, 3, 12);
    EXPECT_EQ(Get_Versicherung_Monate(k), 12);
    EXPECT_EQ(Get_Versicherung_Stufe(k), 3);
    EXPECT_EQ(k.Praemie, PRAEMIE_GESPRAECH_ABGELEHNT | 2000) << "premium / 10 beside the kept flag";
    EXPECT_EQ(Check_Versicherung(k, -1), 810) << "a second purchase is refused";
}

// A tenth of 200000 is 20000, too much for the amount bits. Without the clamp the excess would
// spill into the flags that share the field.
TEST(Versicherung, ALargePremiumStaysOutOfTheFlagBits)
{
    Kaderplatz k{};
    k.Gehalt = 500000;  // 200,000 DM a month at level 3
    Set_Versicherung(k, 3, 60);
    EXPECT_EQ(k.Praemie, PRAEMIE_BETRAG) << "clamped, neither waived nor talks refused";
}

TEST(Versicherung, RefusalsInTheirOrder)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    const int sp = 7;
    Spieler_Wort_A[sp] = 0;
    struct Fall {
        uint8_t flags;
        uint8_t monate;
        uint32_t verletzung;
        int text;
    };
    // Each row drops the reason that decided the row before, while all later reasons still apply,
    // so the text number shows which check comes first. The last row has none left and gives 0, no
    // refusal.
    const Fall faelle[] = {
        {KADERPLATZ_KARRIEREENDE | KADERPLATZ_VERHANDELT, 5, 3, 808},
        {KADERPLATZ_VERHANDELT, 5, 3, 809},
        {0, 5, 3, 810},
        {0, 0, 3, 811},
        {0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        Kaderplatz k{};
        k.Flags = f.flags;
        k.Versicherung = f.monate;
        // The injury sits in the player's own word, not in the squad place, which is why this test
        // needs the world tables and a real player number.
        Spieler_Wort_A[sp] = Put_Feld(0, A_STATUS, f.verletzung);
        EXPECT_EQ(Check_Versicherung(k, sp), f.text) << int(f.flags) << " " << int(f.monate);
    }
    Free_Weltdaten();
}

}  // namespace
