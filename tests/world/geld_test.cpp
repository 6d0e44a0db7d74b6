/*
 * Checks the booking of money to a manager's account and the text of his balance. A table drives
 * Book_Geld through income, payments, the credit limit, forced payments and level 0, comparing the
 * return value, the balance, two money lines, the shared Sonstiges_Flag and the dialogs shown.
 * Bookings go to manager 1 while manager 0 is in turn, so a mix-up of the two shows.
 */
#include "world/geld.h"

#include "ui/requester.h"
#include "world/manager.h"
#include "world/texte.h"

#include <gtest/gtest.h>

#include <climits>

#include "app/zuruecksetzen.h"

namespace {

class Geld_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Spielstufe = 4;
        Manager_Anzahl = 2;
        Manager_Aktuell = 0;
    }
};

struct Buchung_Fall {
    const char* name;
    uint8_t stufe;
    int32_t kontostand;
    int32_t kredit;
    // A positive amount is a payment and a negative one income, so -300 raises the balance by 300.
    int32_t betrag;
    int force;
    uint8_t sonstiges;
    int ergebnis;
    int32_t kontostand_danach;
    int32_t einnahmen_danach;  // money line 6
    int32_t ausgaben_danach;   // money line 17
    // The flag is used up by a booking and by a refusal alike; at level 0, where nothing is
    // booked, it stays set.
    uint8_t sonstiges_danach;
    bool hinweis;
};

// A payment passes while it is no more than balance plus credit: with 1000 + 500 an amount of 1500
// goes through and 1501 is refused. At a balance of -10 without credit even 0 is refused. In the
// last case the sum of two INT32_MAX does not fit 32 bits, so the comparison needs a wider type.
const Buchung_Fall faelle[] = {
    {"income is never refused", 4, -5000000, 0, -300, 0, 0, 1, -4999700, 0, 0, 0, false},
    {"payment within the limit", 4, 1000, 500, 700, 0, 0, 1, 300, 0, 0, 0, false},
    {"payment exactly at the limit", 4, 1000, 500, 1500, 0, 0, 1, -500, 0, 0, 0, false},
    {"payment one above the limit", 4, 1000, 500, 1501, 0, 0, 0, 1000, 0, 0, 0, true},
    {"forced overdraft", 4, 1000, 500, 9000, 1, 0, 1, -8000, 0, 0, 0, false},
    {"zero amount is a payment within the limit", 4, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, false},
    {"zero amount beyond an overdrawn limit", 4, -10, 0, 0, 0, 0, 0, -10, 0, 0, 0, true},
    {"level 0 books nothing, even forced", 0, 1000, 0, 9000, 1, 1, 1, 1000, 0, 0, 1, false},
    {"level 0 income books nothing", 0, 1000, 0, -9000, 0, 0, 1, 1000, 0, 0, 0, false},
    {"other income counts in line 6", 4, 0, 0, -250, 0, 1, 1, 250, 250, 0, 0, false},
    {"other payment counts in line 17", 4, 1000, 0, 400, 0, 1, 1, 600, 0, 400, 0, false},
    {"refusal clears the other flag", 4, 0, 0, 400, 0, 1, 0, 0, 0, 0, 0, true},
    {"limit does not wrap round", 4, INT32_MAX, INT32_MAX, 1000, 0, 0, 1, INT32_MAX - 1000, 0, 0, 0, false},
};

}  // namespace

TEST_F(Geld_Test, BookingCases)
{
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each row needs a fresh world, as balances, money lines and the record of dialogs would
        // otherwise carry over from the row before; the check for exactly one notice depends on
        // it.
        SetUp();
        Spielstufe = f.stufe;
        Manager[1].Kontostand = f.kontostand;
        Manager[1].Kreditlinie = f.kredit;
        Sonstiges_Flag = f.sonstiges;

        EXPECT_EQ(Book_Geld(1, f.betrag, f.force), f.ergebnis);
        EXPECT_EQ(Manager[1].Kontostand, f.kontostand_danach);
        EXPECT_EQ(Manager[1].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN], f.einnahmen_danach);
        EXPECT_EQ(Manager[1].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], f.ausgaben_danach);
        EXPECT_EQ(Sonstiges_Flag, f.sonstiges_danach);
        EXPECT_EQ(Manager_Aktuell, 0) << "the manager in turn is restored";
        if (f.hinweis) {
            ASSERT_EQ(Requester_Aufrufe().size(), 1u);
            EXPECT_EQ(Requester_Aufrufe()[0].art, Requester_Art::HINWEIS);
            EXPECT_EQ(Requester_Aufrufe()[0].manager, 1) << "the notice goes to the paying manager";
            EXPECT_STREQ(Requester_Aufrufe()[0].text.c_str(), Get_Text(681));
        } else {
            EXPECT_TRUE(Requester_Aufrufe().empty());
        }
    }
}

TEST_F(Geld_Test, AfterARefusalTheNextBookingIsNotOther)
{
    Manager[0].Kontostand = 100;
    Sonstiges_Flag = 1;
    EXPECT_EQ(Book_Geld(0, 5000, 0), 0);
    // Had the refused 5000 left the flag set, these 50 would land in the line of other expenses.
    EXPECT_EQ(Book_Geld(0, 50, 0), 1);
    EXPECT_EQ(Manager[0].Kontostand, 50);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], 0);
}

TEST_F(Geld_Test, BalanceTextOfTheManagerInTurn)
{
    Manager[1].Kontostand = -1500000;
    Manager_Aktuell = 1;
    // The old content shows that the text is replaced and not appended to.
    std::string text = "alt";
    Get_Kontostand_Text(text);
    EXPECT_EQ(text, std::string(Get_Text(682)) + "-1.500.000  DM");
}
