/*
 * Checks the search profiles that pick players from the transfer market, the profile suggested for
 * a squad, and the transfer ban. A profile is a row of bytes holding wishes and ranges; the filter
 * tests change a few bytes of a wide-open one and see whether the same midfielder still passes.
 * The later tests go through the manager's five stored profiles and look at the messages and news
 * that a find leaves behind.
 */
#include "business/suchprofil.h"

#include "support/angebot_welt.h"
#include "world/news.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace angebot_welt;

constexpr int PROFIL_SPIELER = 700;

class Suchprofil_Test : public Angebot_Welt {
protected:
    // The profile p is as wide as it gets: no wishes, lower bounds 0 and high upper bounds, so
    // whatever a row changes is the only reason for a refusal. Ages are held less 16: the player
    // of 24 is stored as 8, and the upper bound 31 means 47.
    void SetUp() override
    {
        Angebot_Welt::SetUp();
        std::memset(p, 0, sizeof p);
        p[SP_ALTER_MAX] = 31;
        p[SP_STAERKE_MAX] = 99;
        // a midfielder of 24, skills 60 and 40, form 48: strength 50
        Spieler_Setzen(PROFIL_SPIELER, 60, 40, POS_MITTELFELD, 8);
    }
    void Tendenz(int seite, int angriff)
    {
        uint32_t& a = Spieler_Wort_A[PROFIL_SPIELER];
        // The inner call sets the side and its result goes through the outer one, which sets the
        // attack, so the rest of the player's word is kept.
        a = Put_Feld(Put_Feld(a, A_LINKS_RECHTS, uint32_t(seite)), A_ABWEHR_ANGRIFF, uint32_t(angriff));
    }
    uint8_t p[26];
};

// Wishes within one group are alternatives and the groups must all be met. A group without a wish
// filters nothing, which is why an empty profile takes everyone.
TEST_F(Suchprofil_Test, A_Profile_Filters_By_Position_Age_Strength_Side_And_Price)
{
    uint8_t satz[TRANSFERMARKT_GROESSE] = {};
    Schreib_U16(satz + TM_VERKAEUFER, 33);
    const struct {
        const char* name;
        std::function<void(uint8_t*, uint8_t*)> setzen;
        int treffer;
    } faelle[] = {
        {"an empty profile accepts everyone", [](uint8_t*, uint8_t*) {}, 1},
        {"switched off", [](uint8_t* q, uint8_t*) { q[SP_TOR] = SP_AUS; }, 0},
        {"keepers only", [](uint8_t* q, uint8_t*) { q[SP_TOR] = 1; }, 0},
        {"keepers and midfielders", [](uint8_t* q, uint8_t*) { q[SP_TOR] = 1, q[SP_MITTELFELD] = 1; }, 1},
        {"too young for the ages", [](uint8_t* q, uint8_t*) { q[SP_ALTER_MIN] = 9; }, 0},
        {"the age range's ends count", [](uint8_t* q, uint8_t*) { q[SP_ALTER_MIN] = 8, q[SP_ALTER_MAX] = 8; }, 1},
        {"Ko, Te and form measured: 50", [](uint8_t* q, uint8_t*) { q[SP_STAERKE_MIN] = 50, q[SP_STAERKE_MAX] = 50; }, 1},
        {"none measured is all three", [](uint8_t* q, uint8_t*) { q[SP_STAERKE_MIN] = 51; }, 0},
        {"Ko alone: 60", [](uint8_t* q, uint8_t*) { q[SP_KO] = 1, q[SP_STAERKE_MIN] = 60; }, 1},
        {"Te alone: 40", [](uint8_t* q, uint8_t*) { q[SP_TE] = 1, q[SP_STAERKE_MIN] = 41; }, 0},
        {"form alone: (48 - 35) x 3 + 10", [](uint8_t* q, uint8_t*) { q[SP_FORM] = 1, q[SP_STAERKE_MIN] = 49, q[SP_STAERKE_MAX] = 49; }, 1},
        {"price: a listing of 100 is class 1", [](uint8_t* q, uint8_t*) { q[SP_PREIS] = 1; }, 0},
        {"price: up to class 1 accepted", [](uint8_t* q, uint8_t*) { q[SP_PREIS + 1] = 1; }, 1},
        {"price: a cheap listing passes", [](uint8_t* q, uint8_t* s) { q[SP_PREIS] = 1, s[TM_PROZENT] = 80; }, 1},
        {"no class set: any listing", [](uint8_t*, uint8_t* s) { s[TM_PROZENT] = 200; }, 1},
    };
    for (const auto& f : faelle) {
        uint8_t q[26];
        std::memcpy(q, p, sizeof q);
        // Rows may change the listing as well as the profile, so its percentage goes back to 100
        // before each one.
        satz[TM_PROZENT] = 100;
        f.setzen(q, satz);
        EXPECT_EQ(Check_Suchprofil_Satz(0, satz, PROFIL_SPIELER, q), f.treffer) << f.name;
    }

    // the pitch area: a wish for both sides (or both ends) filters neither
    const struct {
        const char* name;
        // The four bytes are quarters of the pitch: left defensive, left attacking, right
        // defensive, right attacking. Side and attack are judged separately. With {1, 0, 1, 0}
        // both sides are wanted, so side 6 passes, but only defensive players are, so attack 0 is
        // taken and attack 6 refused.
        int bytes[4];  // 11-14
        int seite, angriff, treffer;
    } raum[] = {
        {"left wanted, a right player", {1, 0, 0, 0}, 6, 3, 0},
        {"left wanted, a left player", {1, 0, 0, 0}, 1, 1, 1},
        {"left and right: no side filter", {1, 0, 1, 0}, 6, 0, 1},
        {"left and right, defensive both: attack still filtered", {1, 0, 1, 0}, 6, 6, 0},
        {"all four: nothing filtered", {1, 1, 1, 1}, 7, 7, 1},
        {"attacking wanted, a defender", {0, 1, 0, 0}, 0, 2, 0},
        {"right and attacking", {0, 0, 0, 1}, 5, 5, 1},
    };
    for (const auto& r : raum) {
        uint8_t q[26];
        std::memcpy(q, p, sizeof q);
        for (int i = 0; i < 4; i++) q[SP_LINKS_DEF + i] = uint8_t(r.bytes[i]);
        Tendenz(r.seite, r.angriff);
        // No listing is passed, so the answer rests on the player and the profile alone.
        EXPECT_EQ(Check_Suchprofil_Satz(0, nullptr, PROFIL_SPIELER, q), r.treffer) << r.name;
    }
}

TEST_F(Suchprofil_Test, The_Own_Listed_Player_Meets_Only_The_List_Filter_And_The_Watch_Reports_A_Find)
{
    uint8_t satz[TRANSFERMARKT_GROESSE] = {};
    satz[TM_PROZENT] = 100;
    Schreib_U16(satz + TM_VERKAEUFER, EIGEN | 0x8000);
    // With all five profiles switched off none could accept by its contents, so the hit at index 1
    // for the own club's listed player can only come from the list filter.
    for (int k = 0; k < 5; k++) Manager[0].Suchprofil[k][SP_TOR] = SP_AUS;
    for (int k = 0; k < 5; k++) EXPECT_EQ(Check_Suchprofil(0, satz, PROFIL_SPIELER, 0, k), k == 1) << "profile " << k;

    Schreib_U16(satz + TM_VERKAEUFER, 33);
    std::memcpy(Manager[0].Suchprofil[0], p, sizeof p);
    Requester_Reset();
    EXPECT_EQ(Check_Suchprofil(0, satz, PROFIL_SPIELER, 0, 0), 1);
    EXPECT_TRUE(Gemeldet("T858")) << "a message while the manager watches";
    // The fourth argument chooses how a find is reported: 0 shows a message at once, 1 writes a
    // news entry. Without a listing the profile still matches, but no second entry is written.
    EXPECT_EQ(Check_Suchprofil(0, satz, PROFIL_SPIELER, 1, 0), 1);
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 1u) << "the news of the weekly watch";
    EXPECT_EQ(Check_Suchprofil(0, nullptr, PROFIL_SPIELER, 1, 0), 1);
    EXPECT_EQ(News_Tabelle[1].Empfaenger, 0u) << "without a place nobody is told";
}

// The suggestion asks for lines that are short of players and for the weakest line. Midfield is
// two short, and of the two lines at 55 the first wins, so bytes 1 and 2 are set. The ages 2 and
// 12 stand for 18 to 28.
TEST_F(Suchprofil_Test, A_Suggestion_Asks_For_The_Gaps_Of_The_Squad)
{
    Kader_Aus(EIGEN, 2, 6, 5, 5, 1200);  // two midfielders short
    for (int i = 0; i < 18; i++) Spieler_Setzen(1200 + i, 70, 50, int(Get_Feld(Spieler_Wort_B[1200 + i], B_POSITION)));
    const int32_t linien[4] = {60, 55, 70, 55};  // the defence the first of the weakest lines
    uint8_t q[26];
    // The filler shows how far the function writes: it must set the first 18 bytes, zeros
    // included, and leave byte 18 alone.
    std::memset(q, 0xEE, sizeof q);
    Make_Suchprofil_Vorschlag(q, linien, EIGEN);
    const uint8_t erwartet[18] = {0, 1, 1, 0, 2, 12, 50, 70, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 18; i++) EXPECT_EQ(q[i], erwartet[i]) << "byte " << i;
    EXPECT_EQ(q[18], 0xEE) << "the rest stays";
}

// The condition is a number kept from bit 5 up, and only some values ban transfers: 1 does and
// brings the message, 2 does not. A test for non-zero would be wrong.
TEST_F(Suchprofil_Test, A_Transfer_Ban_Is_Told)
{
    Manager[0].Lizenz_Auflage = 1 << 5;
    EXPECT_EQ(Check_Transfersperre(&Manager[0]), 1);
    EXPECT_TRUE(Gemeldet("T1148"));
    Manager[0].Lizenz_Auflage = 2 << 5;
    EXPECT_EQ(Check_Transfersperre(&Manager[0]), 0);
}

}  // namespace
