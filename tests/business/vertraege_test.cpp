#include "business/vertraege.h"
#include "business/tageslauf.h"

#include "business/spielerwert.h"
#include "support/angebot_welt.h"
#include "system/bytes.h"
#include "world/leihliste.h"
#include "world/news.h"

#include <gtest/gtest.h>

namespace {

using namespace angebot_welt;

constexpr int VERKAEUFER = 10;  // a German computer club
constexpr int ERSTE = 1000;     // its first player

class Vertraege_Test : public Angebot_Welt {};

// A club lets a player go only when it can spare him: it keeps 17 players
// available, its keepers above their minimum and the player's group at most
// two short of its minimum. A player it can spare asks 130 % and more with
// each player his group lacks, less with each it has over, more by the square
// of half his lead over the squad's average strength, less (at most 20) when
// he is weaker.
TEST_F(Vertraege_Test, Willingness_Follows_The_Squad_And_The_Strength)
{
    const struct {
        const char* name;
        int tor, abwehr, mittel, angriff;
        int spieler;     // index in the squad
        int ko, te;      // his skills
        int von, bis;    // the demand, 255 a refusal
    } faelle[] = {
        {"exactly the keeper minimum: no keeper goes", 2, 6, 7, 5, 0, 50, 50, 255, 255},
        {"a keeper above the minimum: 24 less", 3, 6, 7, 5, 0, 50, 50, 116 + 12, 116 + 20},
        {"the group three short: refused", 2, 3, 7, 5, 2, 50, 50, 255, 255},
        {"the group two short: 16 more a player", 2, 4, 7, 6, 2, 50, 50, 162 + 12, 162 + 20},
        {"two over the minimum: 24 less each", 2, 8, 7, 5, 2, 50, 50, 92 + 12, 92 + 20},
        {"a tenth stronger: plus 5 squared", 2, 6, 7, 5, 2, 56, 54, 155 + 12, 155 + 20},
        {"weaker: at most 20 less", 2, 6, 7, 5, 2, 40, 40, 111 + 12, 111 + 20},
        {"fewer than 17 available: refused", 2, 6, 6, 2, 2, 50, 50, 255, 255},
    };
    for (const auto& f : faelle) {
        Kader_Aus(VERKAEUFER, f.tor, f.abwehr, f.mittel, f.angriff, ERSTE);
        const int spieler = ERSTE + f.spieler;
        Spieler_Setzen(spieler, f.ko, f.te, int(Get_Feld(Spieler_Wort_B[spieler], B_POSITION)));
        const int w = Calc_Wechselbereitschaft(spieler, VERKAEUFER, -1);
        EXPECT_GE(w, f.von) << f.name;
        EXPECT_LE(w, f.bis) << f.name;
    }
    EXPECT_TRUE(Requester_Aufrufe().empty()) << "without a manager nobody is told";

    // a manager hears the reason; a human club's player is always willing
    Kader_Aus(VERKAEUFER, 2, 6, 7, 5, ERSTE);
    EXPECT_EQ(Calc_Wechselbereitschaft(ERSTE, VERKAEUFER, 0), 255);
    EXPECT_TRUE(Gemeldet("T1158"));
    Vereins_Flags[VERKAEUFER] |= F_MENSCH;
    EXPECT_EQ(Calc_Wechselbereitschaft(ERSTE, VERKAEUFER, 0), 100);
}

// An injured player is not available: a group whose players are all out is
// left out of the average instead of dividing by nothing.
TEST_F(Vertraege_Test, A_Group_With_Nobody_Available_Is_Left_Out_Of_The_Average)
{
    Kader_Aus(VERKAEUFER, 2, 8, 8, 5, ERSTE);
    for (int i = 18; i < 23; i++) Spieler_Wort_B[ERSTE + i] = Put_Feld(Spieler_Wort_B[ERSTE + i], B_AUSFALL, 3);
    // the defender's group has two over; his strength equals the average
    const int w = Calc_Wechselbereitschaft(ERSTE + 2, VERKAEUFER, -1);
    EXPECT_GE(w, 92 + 12);
    EXPECT_LE(w, 92 + 20);
}

TEST_F(Vertraege_Test, The_Offer_Table_Keeps_One_Offer_A_Player_Until_It_Is_Removed)
{
    const uint8_t boni[7] = {1, 2, 3, 4, 5, 6, 7};
    Platz(3, 77, VERKAEUFER, 100000, 10000);
    const int i = Set_Vertragsangebot(-1, 77, VERKAEUFER, EIGEN, 20000, boni, 24, 0);
    ASSERT_EQ(i, 0);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 3], KADER_LEER) << "a promised player leaves the market";
    EXPECT_EQ(Find_Vertragsangebot(77), 0);
    EXPECT_EQ(Get_Vertragsangebot_Status(77), 0);
    EXPECT_EQ(Vertragsangebote[0].Boni[6], 7);
    EXPECT_EQ(Set_Vertragsangebot(0, -1, -1, -1, -1, nullptr, -1, 2), 0) << "-1 keeps a field";
    EXPECT_EQ(Get_Vertragsangebot_Status(77), 2);
    EXPECT_EQ(Vertragsangebote[0].Gehalt, 20000);

    Leihliste[0] = Put_Feld(0, LEIHE_SPIELER, 88);
    EXPECT_EQ(Set_Vertragsangebot(-1, 88, VERKAEUFER, EIGEN, 20000, nullptr, 24, 0), -3);
    for (int k = 1; k < VERTRAGSANGEBOTE; k++) ASSERT_EQ(Set_Vertragsangebot(-1, 100 + k, 1, 2, 1000, nullptr, 12, 0), k);
    EXPECT_EQ(Set_Vertragsangebot(-1, 99, 1, 2, 1000, nullptr, 12, 0), -1) << "a full table stores nothing";

    // the offering human manager hears of the refusal; a computer club does not
    Remove_Vertragsangebot(0, 1);
    EXPECT_EQ(Find_Vertragsangebot(77), -1);
    EXPECT_EQ(Get_Vertragsangebot_Status(77), -1);
    int n = 0;
    for (const News_Eintrag& e : News_Tabelle) n += e.Empfaenger != 0;
    EXPECT_EQ(n, 1);
    Remove_Vertragsangebot(1, 1);
    int m = 0;
    for (const News_Eintrag& e : News_Tabelle) m += e.Empfaenger != 0;
    EXPECT_EQ(m, 1);
}

TEST_F(Vertraege_Test, The_Offers_Go_With_The_Saved_Game)
{
    const uint8_t boni[7] = {1, 0, 0, 0, 0, 0, 9};
    Set_Vertragsangebot(-1, 77, VERKAEUFER, EIGEN, 20000, boni, 36, 2);
    Byte_Schreiber w;
    Vertragsangebote_Schreiben(w);
    ASSERT_EQ(int32_t(w.data().size()), VERTRAGSANGEBOTE_BYTES);
    Vertragsangebote_Reset();
    Byte_Leser r(w.data());
    ASSERT_TRUE(Vertragsangebote_Lesen(r));
    EXPECT_EQ(Find_Vertragsangebot(77), 0);
    EXPECT_EQ(Vertragsangebote[0].Monate, 36);
    EXPECT_EQ(Vertragsangebote[0].Boni[6], 9);
    EXPECT_EQ(Vertragsangebote[0].Status, 2);

    // a pending offer for no player is damage, and the table stays
    std::vector<uint8_t> kaputt = w.data();
    kaputt[19] = 0xFF;
    kaputt[20] = 0x7F;  // player 32767 of offer 1
    kaputt[25] = 1;     // with a salary
    Byte_Leser k(kaputt);
    EXPECT_FALSE(Vertragsangebote_Lesen(k));
    EXPECT_EQ(Find_Vertragsangebot(77), 0);
    Byte_Leser kurz(w.data().data(), 100);
    EXPECT_FALSE(Vertragsangebote_Lesen(kurz));
}

class Verlaengerung_Test : public Angebot_Welt {};

// The player extends when he is willing and in a good mood; a much better
// offer elsewhere makes him refuse, a poorer one only lends its length.
TEST_F(Verlaengerung_Test, A_Contract_Is_Extended_Unless_A_Better_Offer_Waits)
{
    constexpr int VEREIN = 10, SPIELER = 1002;
    Kader_Aus(VEREIN, 2, 7, 8, 6, 1000);
    const int x = VEREIN * KADER_DEUTSCH + 2;
    for (int i = 0; i < 5; i++) {
        const int monate = Ask_Vertragsverlaengerung(VEREIN, x, 1, -1);
        EXPECT_TRUE(monate == 12 || monate == 24 || monate == 36) << monate;
        EXPECT_EQ(int(Get_Feld(Spieler_Wort_D[SPIELER], D_VERTRAG)), monate);
    }
    int32_t e = 0;
    Calc_Spielerwert(x, 0, 100, nullptr, &e, 3, 0);
    ASSERT_GT(e, 0);
    ASSERT_EQ(Set_Vertragsangebot(-1, SPIELER, VEREIN, EIGEN, 10 * e, nullptr, 30, 0), 0);
    EXPECT_EQ(Ask_Vertragsverlaengerung(VEREIN, x, 1, -1), 0) << "ten times his salary elsewhere";
    EXPECT_EQ(Find_Vertragsangebot(SPIELER), 0);
    Vertragsangebote[0].Gehalt = e / 2;
    EXPECT_EQ(Ask_Vertragsverlaengerung(VEREIN, x, 1, -1), 30) << "the other offer's length";
    EXPECT_EQ(Find_Vertragsangebot(SPIELER), -1) << "the other offer is turned down";
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 1u);
}

// A manager who wants to be asked before his assistant extends a contract
// gets the question: "No" leaves the contract as it was, "Yes" extends it
// and writes the new salary into the squad place.
TEST_F(Verlaengerung_Test, The_Manager_Is_Asked_When_He_Wants_To_Be)
{
    constexpr int SPIELER = 1202;
    Kader_Aus(EIGEN, 2, 7, 8, 6, 1200);
    const int x = EIGEN * KADER_DEUTSCH + 2;
    Manager[0].Automatik_Einstellungen[AUTOMATIK_VERTRAEGE + 1] = 1;
    Spieler_Wort_D[SPIELER] = Put_Feld(Spieler_Wort_D[SPIELER], D_VERTRAG, 1);
    Kaderplatz_Tabelle[0][2].Gehalt = 1;
    Requester_Antworten({0});
    EXPECT_EQ(Ask_Vertragsverlaengerung(EIGEN, x, 1, 0), 255);
    EXPECT_EQ(Get_Feld(Spieler_Wort_D[SPIELER], D_VERTRAG), 1u);
    EXPECT_EQ(Kaderplatz_Tabelle[0][2].Gehalt, 1);
    Requester_Antworten({1});
    const int monate = Ask_Vertragsverlaengerung(EIGEN, x, 1, 0);
    EXPECT_TRUE(monate == 12 || monate == 24 || monate == 36) << monate;
    EXPECT_EQ(int(Get_Feld(Spieler_Wort_D[SPIELER], D_VERTRAG)), monate);
    EXPECT_GT(Kaderplatz_Tabelle[0][2].Gehalt, 1);
}

}  // namespace
