#include "business/praemien.h"

#include "business/spielerwert.h"
#include "business/versicherung.h"
#include "support/ein_mensch.h"
#include "support/saisonwechsel_welt.h"
#include "world/geld_historie.h"
#include "world/manager.h"
#include "world/vereins_historie.h"
#include "match/spielrunde.h"
#include "world/highscore.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

class Praemien_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Spielstufe = 5;
        Ein_Mensch(0);
        Manager[0].Kreditlinie = 1000000;
    }
    void TearDown() override { Free_Weltdaten(); }
    static Kaderplatz& Platz(int i) { return Kaderplatz_Tabelle[0][i]; }
};

TEST_F(Praemien_Test, Season_Bonus_Is_Paid_Once_And_Counted)
{
    Platz(0).Gehalt = 20000;
    Platz(0).Boni[PRAEMIE_MEISTER] = 10;
    EXPECT_EQ(Pay_Praemie(0, 0, PRAEMIE_MEISTER, 0), 10000u) << "only computed";
    EXPECT_EQ(Manager[0].Kontostand, 0);
    EXPECT_EQ(Pay_Praemie(0, 0, PRAEMIE_MEISTER, 1), 10000u);
    EXPECT_EQ(Manager[0].Kontostand, -10000) << "booked as a payment";
    EXPECT_EQ(Manager[0].Boni, 10000);
    EXPECT_EQ(Pay_Praemie(0, 0, PRAEMIE_MEISTER, 1), 0u) << "a season bonus is used up";
    // a per-match bonus stays and has no factor of five
    Platz(0).Boni[PRAEMIE_TOR] = 10;
    EXPECT_EQ(Pay_Praemie(0, 0, PRAEMIE_TOR, 1), 2000u);
    EXPECT_EQ(Pay_Praemie(0, 0, PRAEMIE_TOR, 1), 2000u);
    EXPECT_EQ(Manager[0].Boni, 14000);
}

// The season's bonus sum and the amount itself are held at the 32-bit
// range's end instead of wrapping: the largest salary the calculator takes at
// 255 % five times over, on a sum near 2^31; a negative salary pays nothing.
TEST_F(Praemien_Test, Bonus_Sums_Hold_At_The_Range_End)
{
    Platz(0).Gehalt = 99999999;
    Platz(0).Boni[PRAEMIE_MEISTER] = 255;
    Manager[0].Boni = 2145509042;
    EXPECT_EQ(Pay_Praemie(0, 0, PRAEMIE_MEISTER, 1), 1274999985u);
    EXPECT_EQ(Manager[0].Boni, INT32_MAX);
    Platz(1).Gehalt = -2058910399;
    Platz(1).Boni[PRAEMIE_TOR] = 200;
    EXPECT_EQ(Pay_Praemie(0, 1, PRAEMIE_TOR, 1), 0u);
    EXPECT_EQ(Manager[0].Boni, INT32_MAX);
}

TEST_F(Praemien_Test, Bonus_Cut_Lowers_Every_Payment)
{
    struct Fall {
        uint8_t kuerzung;
        uint32_t bezahlt;
    } faelle[] = {{0, 2000}, {0x01, 1400}, {0xE0, 0}, {0x20, 1200}};
    for (const Fall& f : faelle) {
        Manager[0].Ereignis[2] = f.kuerzung;
        Platz(1).Gehalt = 20000;
        Platz(1).Boni[PRAEMIE_EINSATZ] = 10;
        EXPECT_EQ(Pay_Praemie(0, 1, PRAEMIE_EINSATZ, 0), 2000u) << "no cut when only computed";
        EXPECT_EQ(Pay_Praemie(0, 1, PRAEMIE_EINSATZ, 1), f.bezahlt) << int(f.kuerzung);
    }
}

TEST_F(Praemien_Test, Season_Bonus_Of_The_Final_Place)
{
    // kinds 3-6 at 1, 2, 3, 4 percent of a salary of 10,000: 500, 1000, 1500, 2000 DM
    struct Fall {
        int verein, platz;
        uint32_t betrag;
    } faelle[] = {
        {0, 0, 500},    // champion of the top league: the title bonus
        {18, 0, 1000},  // first of the 2. Kernliga: top five
        {0, 4, 1000},  {0, 5, 1500}, {0, 9, 1500},
        {0, 10, 2000}, {0, 14, 2000}, {0, 15, 0},  // places 16-18 of the top league go down
        {18, 13, 2000}, {18, 14, 0},              // four go down from the 2. Kernliga
        {36, 15, 2000}, {36, 16, 0},              // two from a Regionalliga
    };
    for (const Fall& f : faelle) {
        Manager[0].Verein = uint16_t(f.verein);
        for (int k = 0; k < 4; k++) Platz(2).Boni[PRAEMIE_MEISTER + k] = uint8_t(k + 1);
        Platz(2).Gehalt = 10000;
        EXPECT_EQ(Pay_Saisonpraemie_Spieler(0, 2, f.platz, 0), f.betrag) << f.verein << " " << f.platz;
    }
}

TEST_F(Praemien_Test, Insurance_Pays_For_An_Injured_Insured_Player)
{
    EXPECT_EQ(Calc_Verletzungspauschale(200, 3, 0), 4000);
    EXPECT_EQ(Calc_Verletzungspauschale(200, 3, 1), 24000);
    const int spieler = 7;
    Kader_Tabelle[3] = spieler;
    Kaderplatz& k = Platz(3);
    k.Versicherung = uint8_t(3 << 6 | 12);  // level 3, 12 months
    k.Praemie = 200;
    struct Fall {
        int status, wochen;
        bool versichert;
        int32_t betrag;
    } faelle[] = {
        {4, 3, true, 4000},   // injured
        {0, 3, true, 0},      // banned, not injured
        {4, 0, true, 0},      // a code without weeks out
        {4, 3, false, 0},     // not insured
    };
    for (const Fall& f : faelle) {
        k.Versicherung = uint8_t(3 << 6 | (f.versichert ? 12 : 0));
        Spieler_Wort_A[spieler] = Put_Feld(0, A_STATUS, uint32_t(f.status));
        Spieler_Wort_B[spieler] = Put_Feld(0, B_AUSFALL, uint32_t(f.wochen));
        Manager[0].Kontostand = 0;
        EXPECT_EQ(Pay_Verletzten_Zahlung(0, 3, spieler), f.betrag);
        EXPECT_EQ(Manager[0].Kontostand, f.betrag) << "forced income";
    }
}

class Spielerwert_Test : public Praemien_Test {
protected:
    static constexpr int SPIELER = 11;
    static void Setze(int te, int ko, int alter, int position, int spiele = 0)
    {
        Spieler_Wort_A[SPIELER] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_2, uint32_t(te)), A_FAEHIGKEIT_1, uint32_t(ko));
        Spieler_Wort_B[SPIELER] = Put_Feld(Put_Feld(Put_Feld(0, B_ALTER, uint32_t(alter - 16)), B_POSITION,
                                                    uint32_t(position)),
                                           B_SPIELE, uint32_t(spiele));
        Spieler_Wort_C[SPIELER] = 0;
    }
    static std::pair<int32_t, int32_t> Wert(int jahre = 1, int prozent = 100, int modus = 0)
    {
        int32_t w = 0, g = 0;
        Calc_Spielerwert(SPIELER_REFERENZ | SPIELER, modus, prozent, &w, &g, jahre, 0);
        return {w, g};
    }
};

TEST_F(Spielerwert_Test, Value_And_Salary_Of_A_Midfielder_Of_25)
{
    Setze(50, 50, 25, 2);
    EXPECT_EQ(Wert(), std::make_pair(789734, 14800));
    // the same through a squad-table index
    Kader_Tabelle[40] = SPIELER;
    int32_t w = 0, g = 0;
    Calc_Spielerwert(40, 0, 100, &w, &g, 1, 0);
    EXPECT_EQ(w, 789734);
    EXPECT_EQ(Wert(1, 100, 1).first, 789734 / 4) << "a loan is worth a quarter";
    EXPECT_EQ(Wert(1, 50).first, 789734 / 2);
    EXPECT_GT(Wert(3).second, Wert(1).second) << "a young player asks more for a long contract";
    EXPECT_EQ(Wert(7), Wert(5)) << "more than five years count as five";
}

TEST_F(Spielerwert_Test, Old_Or_Weak_Players)
{
    Setze(70, 70, 36, 1);
    EXPECT_EQ(Wert(1).second, Wert(5).second) << "no growth at 35 and older";
    EXPECT_EQ(Wert(1).first, Wert(5).first);
    // a weak old keeper: rating 137 (age counted as 35), W = 35 x 137 x 117 / 10;
    // at half the percent his salary base is lifted to 50,000-80,000 / 40
    Setze(1, 1, 40, 0);
    EXPECT_EQ(Wert().first, 56101 * 110 / 100);
    for (int i = 0; i < 20; i++) {
        const auto [w, g] = Wert(1, 50);
        EXPECT_EQ(w, 56101 * 110 / 100 / 2);
        EXPECT_GE(g, 1200);
        EXPECT_LE(g, 2000);
    }
    // a keeper's position term is 10; appearances raise the multiplier by a quarter of them
    Setze(50, 50, 25, 0, 63);
    EXPECT_EQ(Wert().first, 789734 * 125 / 100);
    Setze(50, 50, 25, 0, 0);
    EXPECT_EQ(Wert().first, 789734 * 110 / 100);
}

}  // namespace

namespace {

// The final tournament's four best go into the history, newest first; the
// national coach of manager slot 0 earns his fee and his team's prize.
TEST_F(Praemien_Test, TheFinalTournamentPaysTheNationalCoach)
{
    Wettbewerb_Runde* finale = nullptr;
    for (Wettbewerb_Runde& r : Wettbewerb_Runden)
        if (r.Wettbewerb == WB_WM && (r.Flags & RUNDE_KO) && r.Teams == 2 && r.Naechste_Gruppe) finale = &r;
    ASSERT_NE(finale, nullptr);
    Wettbewerb_Runde& platz3 = Wettbewerb_Runden[finale->Naechste_Gruppe];
    finale->Sieger = NATIONALTEAM_HEIM + 3;
    finale->Zweiter = NATIONALTEAM_HEIM + 4;
    platz3.Sieger = NATIONALTEAM_HEIM;
    platz3.Zweiter = NATIONALTEAM_HEIM + 13;
    std::memset(Turnier_Platzierungen, 0, sizeof Turnier_Platzierungen);
    Turnier_Platzierungen[0][0] = 0x85;
    struct Fall {
        uint16_t verein;
        int32_t erhalten;
    } faelle[] = {{NATIONALTEAM_HEIM, 400000 + 300000}, {0, 0}};
    for (const Fall& f : faelle) {
        Manager[0].Verein = f.verein;
        Manager[0].Kontostand = 0;
        Book_Turnier_Platzierung();
        EXPECT_EQ(Manager[0].Kontostand, f.erhalten) << f.verein;
        const uint8_t erwartet[4] = {0x83, 0x84, 0x80, 0x8D};
        EXPECT_EQ(std::memcmp(Turnier_Platzierungen[0], erwartet, 4), 0);
    }
    EXPECT_EQ(Turnier_Platzierungen[2][0], 0x85) << "the older entries moved down";
}

// A bid's terms are rated before any squad place holds them.
TEST_F(Praemien_Test, ABidsBonusesAreRatedFromItsTerms)
{
    const int spieler = 9;
    Spieler_Wort_B[spieler] = Put_Feld(0, B_POSITION, POS_ANGRIFF);
    Praemien_Vertrag v;
    v.Gehalt = 12000;
    v.Boni[PRAEMIE_TOR] = 10;  // 1,200 a goal, 8 goals a season expected: 800 a month
    EXPECT_EQ(Calc_Praemien_Monat(0, 11, 5, spieler, 0, &v), 800);
    v.Boni[PRAEMIE_EINSATZ] = 20;  // 2,400 an appearance, 25 a season: 5,000 a month
    EXPECT_EQ(Calc_Praemien_Monat(0, 11, 5, spieler, 0, &v), 5800);
    EXPECT_EQ(Calc_Praemien_Monat(0, 11, 5, spieler, 0), 0) << "the squad place itself holds no bonuses";
}

}  // namespace

namespace {

TEST(Spiel_Ereignisse, CountedByClubAndKind)
{
    static Spielrunde r;
    r = Spielrunde{};
    r.Puffer = 1;
    r.Anzahl = 1;
    Add_Spiel_Ereignis(&r, 300, EREIGNIS_TOR, 5, 10);
    Add_Spiel_Ereignis(&r, 300, EREIGNIS_GELB, 6, 20);
    Add_Spiel_Ereignis(&r, 301, EREIGNIS_TOR, 7, 30);
    Add_Spiel_Ereignis(&r, 300, EREIGNIS_ROT, 5, 40);
    EXPECT_EQ(Count_Spiel_Ereignisse(&r, 300, EREIGNIS_TOR, EREIGNIS_TOR), 1);
    EXPECT_EQ(Count_Spiel_Ereignisse(&r, 300, EREIGNIS_GELB, EREIGNIS_ROT), 2);
    EXPECT_EQ(Count_Spiel_Ereignisse(&r, 301, EREIGNIS_TOR, EREIGNIS_GELB), 1);
    EXPECT_EQ(Count_Spiel_Ereignisse(&r, 302, EREIGNIS_TOR, EREIGNIS_GELB), 0);
    r.Ereignis_Anzahl = 0xFFFF;  // a damaged count reads no further than the list
    EXPECT_EQ(Count_Spiel_Ereignisse(&r, 300, EREIGNIS_TOR, EREIGNIS_TOR), 1);
    EXPECT_EQ(Count_Spiel_Ereignisse(nullptr, 300, EREIGNIS_TOR, EREIGNIS_TOR), 0);
}

}  // namespace
