// The player's demands and his answer to a contract offer.

#include "screens/squad/vertrag_antwort.h"

#include <gtest/gtest.h>

#include <cstring>

#include "business/tageslauf.h"
#include "business/vertraege.h"
#include "match/interview.h"
#include "support/angebot_welt.h"
#include "world/manager.h"

using namespace angebot_welt;

namespace {

// Row of the player under test. It indexes Kaderplatz_Tabelle[0] directly, but counts from
// Vertrag_Erster_Platz in Kader_Tabelle, so k() and spieler() must use it together to mean the
// same man.
constexpr int ZEILE = 3;
constexpr int SEEDS = 400;

// Fixture for one player's talks. A test usually saves him with Sichern, then for each seed calls
// Holen, Forderung, fills the Angebot_ globals and calls Handle_Vertrag_Antwort. The results the
// tests tell apart are 1 for agreed, 255 for refused, 0 for no negotiation with him and -1 for a
// contract signed elsewhere.
class Vertrag_Antwort : public Angebot_Welt {
protected:
    void SetUp() override
    {
        Angebot_Welt::SetUp();
        Spielstufe = 5;
        Kader_Aus(EIGEN, 2, 6, 6, 4, 100);
        Set_Vertrag_Auswahl();
        // 24 months, 20,000 and a demand level of 100 are the baseline that later expectations
        // count from, such as 105 after a refusal. The bonuses start at zero, so a test that wants
        // one lowered has to set it first.
        k().Vertrag = 24;
        k().Gehalt = 20000;
        k().Forderung = 100;
        std::memset(k().Boni, 0, sizeof k().Boni);
    }
    static Kaderplatz& k() { return Kaderplatz_Tabelle[0][ZEILE]; }
    // The squad entry carries flag bits beside the player number; the mask strips them so that the
    // result can index the Spieler_Wort tables.
    static int spieler() { return Kader_Tabelle[Vertrag_Erster_Platz + ZEILE] & KADER_SPIELER_MASKE; }

    // The player's state as the answer leaves it, to restore between seeds.
    struct Stand {
        // The contract length is held twice, in the squad row and in the D_VERTRAG field of the
        // player's fourth word, and an agreement writes both. Restoring one without the other
        // would leave them contradicting each other.
        Kaderplatz platz;
        uint32_t wort_d;
    };
    static Stand Sichern() { return {k(), Spieler_Wort_D[spieler()]}; }
    // Also drops a pending wish and the recorded messages, so that Gemeldet answers for the
    // current seed. The balance, rival offers and press questions are not restored; tests that
    // change them must reset them themselves.
    static void Holen(const Stand& s)
    {
        k() = s.platz;
        Spieler_Wort_D[spieler()] = s.wort_d;
        Vertragswunsch = KEIN_VERTRAGSWUNSCH;
        Requester_Reset();
    }
    // The demand for the length, after the seed's generator state is set.
    static int32_t Forderung(int seed, int jahre)
    {
        // Seeding directly before the calculation makes the demand repeatable, and the answer then
        // draws on from the same generator state. The demand for three years is Forderungen[2]; it
        // is -1 where he refuses that length.
        Init_Zufall(uint32_t(seed));
        Calc_Vertrag_Forderung(ZEILE);
        Angebot_Jahre = jahre;
        return Forderungen[jahre - 1];
    }
};

TEST_F(Vertrag_Antwort, RaisedBonusesAtTheSameTermsAreAlwaysAgreedAndLoweredOnesAlwaysRefused)
{
    k().Boni[0] = 5;
    k().Boni[4] = 4;
    const Stand start = Sichern();
    for (int seed = 1; seed <= SEEDS; seed++) {
        Holen(start);
        Forderung(seed, 2);
        // Two years equal the 24 months he has and the pay is unchanged, so the first bonus, 9
        // instead of 5, is the sole difference.
        Angebot_Gehalt = k().Gehalt;
        Angebot_Praemien.Boni[0] = 9;
        ASSERT_EQ(Handle_Vertrag_Antwort(ZEILE), 1) << "seed " << seed;
        EXPECT_EQ(k().Boni[0], 9);
        EXPECT_TRUE(Gemeldet("T818"));

        Holen(start);
        const int32_t d = Forderung(seed, 3);
        Angebot_Gehalt = 10 * d;  // far more than he asks
        Angebot_Praemien.Boni[0] = 50;
        // 3 against his present 4: one lowered bonus outweighs ten times the demanded salary and
        // the other bonus raised from 5 to 50.
        Angebot_Praemien.Boni[4] = 3;  // one season bonus lower
        ASSERT_EQ(Handle_Vertrag_Antwort(ZEILE), 255) << "seed " << seed;
        EXPECT_TRUE(Gemeldet("T814"));
        EXPECT_TRUE(k().Praemie & PRAEMIE_GESPRAECH_ABGELEHNT) << "no more talks for now";
        EXPECT_EQ(k().Forderung, 105);
        EXPECT_EQ(k().Gehalt, 20000);
        EXPECT_EQ(k().Boni[4], 4);
    }
}

TEST_F(Vertrag_Antwort, ASalaryOfAtMostSixtyPercentIsRefusedWhateverTheBonuses)
{
    const Stand start = Sichern();
    for (int seed = 1; seed <= SEEDS; seed++) {
        Holen(start);
        const int32_t d = Forderung(seed, 3);
        ASSERT_GT(d, 0);
        // The division rounds down, so the offer never exceeds sixty percent: a demand of 20,001
        // gives 12,000.
        Angebot_Gehalt = d * 60 / 100;
        std::memset(Angebot_Praemien.Boni, 90, sizeof Angebot_Praemien.Boni);
        EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 255) << "seed " << seed;
        EXPECT_EQ(k().Vertrag, 24);
    }
}

// Without bonuses the worth is the salary; every question is answered "no",
// so an agreement can only be direct.
TEST_F(Vertrag_Antwort, LoyaltyLowersTheMoodToSixtyEightPercentAtMost)
{
    struct Fall {
        int monate_im_verein;
        int prozent;
        bool manchmal_einig;
    };
    // The pairs sit on both sides of the limit: after 48 months 68 % succeeds in some seed and 67
    // % in none; for a newcomer the step lies between 79 % and 80 %.
    const Fall faelle[] = {{48, 68, true}, {48, 67, false}, {0, 80, true}, {0, 79, false}};
    for (const Fall& f : faelle) {
        // Set before the snapshot, so that Holen keeps these months for every seed of the case.
        k().Monate = uint8_t(f.monate_im_verein);
        const Stand start = Sichern();
        int einig = 0;
        for (int seed = 1; seed <= 2000; seed++) {
            Holen(start);
            const int32_t d = Forderung(seed, 3);
            // Rounds up, so the offer is not a fraction below the percentage under test: 68 % of
            // 20,001 is 13,600.68 and becomes 13,601. The product is formed in 64 bits because a
            // large demand times 80 could overflow 32.
            Angebot_Gehalt = int32_t((int64_t(d) * f.prozent + 99) / 100);
            Requester_Antworten(std::vector<int>(4, 0));
            const int a = Handle_Vertrag_Antwort(ZEILE);
            if (a == 1) {
                einig++;
                EXPECT_EQ(k().Gehalt, Angebot_Gehalt);
                EXPECT_EQ(k().Vertrag, 36);
                EXPECT_EQ(Get_Feld(Spieler_Wort_D[spieler()], D_VERTRAG), 36u);
                EXPECT_GE(k().Forderung, 100);
            }
        }
        if (f.manchmal_einig)
            EXPECT_GT(einig, 0) << f.monate_im_verein << " months, " << f.prozent << " %";
        else
            EXPECT_EQ(einig, 0) << f.monate_im_verein << " months, " << f.prozent << " %";
    }
}

TEST_F(Vertrag_Antwort, AContractSignedElsewhereEndsTheTalks)
{
    const uint8_t boni[7] = {};
    // The last argument separates this case from the rival offer in the next test: with 2 he has
    // already signed and the talks end at -1, with 0 he can still be won.
    const int o = Set_Vertragsangebot(-1, spieler(), EIGEN, 7, 30000, boni, 24, 2);
    ASSERT_GE(o, 0);
    const Stand start = Sichern();
    Forderung(1, 2);
    Angebot_Gehalt = 100000;
    EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), -1);
    EXPECT_TRUE(Gemeldet("einen Nachfolgevertrag unterschrieben."));
    EXPECT_EQ(std::memcmp(&k(), &start.platz, sizeof(Kaderplatz)), 0) << "nothing changes";
    EXPECT_EQ(Find_Vertragsangebot(spieler()), o);
}

TEST_F(Vertrag_Antwort, ARivalOfferMustBeMatchedAndGoesOnAgreement)
{
    const uint8_t boni[7] = {};
    const int o = Set_Vertragsangebot(-1, spieler(), EIGEN, 7, 50000, boni, 24, 0);
    ASSERT_GE(o, 0);
    const Stand start = Sichern();
    Forderung(2, 2);
    // Just under the rival's 50,000. The offer table is outside Holen's reach, so the second
    // attempt with the same seed still meets the rival.
    Angebot_Gehalt = 49000;
    EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 255) << "less than the rival";
    Holen(start);
    Forderung(2, 2);
    Angebot_Gehalt = 400000;
    EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 1);
    EXPECT_EQ(Find_Vertragsangebot(spieler()), -1) << "the rival offer is withdrawn";
}

TEST_F(Vertrag_Antwort, AWishedContractAsksTheCurrentSalaryAndIsAgreedAtIt)
{
    k().Vertrag = 12;
    const Stand start = Sichern();
    int gefragt = 0;
    for (int seed = 1; seed <= 60; seed++) {
        Holen(start);
        // The wish names the row as marker plus row number. It has to follow Holen, which clears
        // it, and precede Set_Vertrag_Auswahl, which announces it. Forderung is not used here
        // because it would reseed after the selection and overwrite Angebot_Jahre.
        Vertragswunsch = uint8_t(VERTRAGSWUNSCH_MARKE + ZEILE);
        Init_Zufall(uint32_t(seed));
        Set_Vertrag_Auswahl();
        EXPECT_TRUE(Gemeldet("T784"));
        EXPECT_EQ(Angebot_Jahre, 1);
        EXPECT_NE(Wunsch_Jahre, 1) << "he never wishes the length he has";
        Calc_Vertrag_Forderung(ZEILE);
        for (int y = 1; y <= Wunsch_Jahre; y++) EXPECT_EQ(Forderungen[y - 1], 20000) << y << " years";
        // Such a seed gives no longer contract to agree on; gefragt makes sure that the loop did
        // not skip them all.
        if (Wunsch_Jahre < 2) continue;
        gefragt++;
        Angebot_Jahre = Wunsch_Jahre;
        Angebot_Gehalt = 20000;
        EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 1) << "seed " << seed;
        EXPECT_EQ(k().Vertrag, 12 * Wunsch_Jahre);
        EXPECT_EQ(Vertragswunsch, KEIN_VERTRAGSWUNSCH) << "the wish is answered";
    }
    EXPECT_GT(gefragt, 0);
}

// A player signs no contract whose last year he would begin older than 35:
// the age is the field of his second word plus 16.
TEST_F(Vertrag_Antwort, AnOldPlayerRefusesTheLengthsThatRunPastThirtyFive)
{
    const struct Fall {
        int alter;
        int laengste;  // the longest length he signs, 0 none
    } faelle[] = {{20, 5}, {31, 5}, {32, 4}, {34, 2}, {35, 1}, {36, 0}, {47, 0}};
    // The last year begins at age + years - 1, which may be at most 35: at 32 four years end with
    // 35 and are signed, a fifth would begin at 36 and is refused.
    for (const Fall& f : faelle) {
        Spieler_Wort_B[spieler()] = Put_Feld(Spieler_Wort_B[spieler()], B_ALTER, uint32_t(f.alter - 16));
        Forderung(1, 1);
        for (int y = 1; y <= 5; y++) {
            if (y <= f.laengste)
                EXPECT_GT(Forderungen[y - 1], 0) << "age " << f.alter << ", " << y << " years";
            else
                EXPECT_EQ(Forderungen[y - 1], -1) << "age " << f.alter << ", " << y << " years";
        }
    }
    // a wish of his own is heard whatever his age
    Vertragswunsch = uint8_t(VERTRAGSWUNSCH_MARKE | ZEILE);
    // The player still has the last case's age of 47, for which every length was refused a moment
    // ago.
    Forderung(1, 1);
    for (int32_t d : Forderungen) EXPECT_GT(d, 0);
    Vertragswunsch = KEIN_VERTRAGSWUNSCH;
}

TEST_F(Vertrag_Antwort, RefusedLengthsAndBlockedPlayers)
{
    Spieler_Wort_B[spieler()] = Put_Feld(Spieler_Wort_B[spieler()], B_ALTER, 34 - 16);
    Forderung(1, 1);
    EXPECT_GT(Forderungen[1], 0);
    EXPECT_EQ(Forderungen[2], -1) << "a 34-year-old signs two years at most";
    Angebot_Jahre = 3;
    Angebot_Gehalt = 1000000;
    EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 255) << "a refused length is always refused";

    k().Flags |= KADERPLATZ_VERHANDELT;
    Forderung(1, 1);
    for (int32_t f : Forderungen) EXPECT_EQ(f, -1);
    // Plain assignment drops KADERPLATZ_VERHANDELT, so the 0 below is due to the retirement flag;
    // clearing the flags afterwards does the same for the missing contract.
    k().Flags = KADERPLATZ_KARRIEREENDE;
    EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 0) << "a retiring player does not negotiate";
    k().Flags = 0;
    k().Vertrag = KEIN_VERTRAG;
    EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 0);
}

// The questions the talks leave for the press name the player: a contract
// well above his worth (question 51) and a refusal (question 50, one time in
// eight); the answer to the refusal's question raises his demand.
TEST_F(Vertrag_Antwort, ThePressAsksAboutThePlayerOfTheTalks)
{
    // Returns the player named by the given question among manager 0's slots, or -1 if it is not
    // there. The number is stored low byte first: 300 is 44 and 1.
    auto gefragt = [](int frage) {
        for (const uint8_t* slot : Interview_Fragen[0])
            if (slot[FRAGE_NUMMER] == frage) return int(slot[FRAGE_SPIELER] | slot[FRAGE_SPIELER + 1] << 8);
        return -1;
    };
    Interview_Reset();
    const Stand start = Sichern();
    Angebot_Jahre = 2;
    Angebot_Gehalt = Forderung(1, 2) * 4;
    // Equal bonuses rule out the refusal that a lowered one brings, leaving the fourfold salary to
    // decide.
    std::memcpy(Angebot_Praemien.Boni, k().Boni, sizeof k().Boni);
    EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 1);
    EXPECT_EQ(gefragt(51), spieler()) << "a contract above his worth";
    EXPECT_EQ(Interview_Spieler, KADER_LEER) << "later questions name nobody";

    int abgelehnt = -1;
    for (int seed = 1; seed <= SEEDS && abgelehnt < 0; seed++) {
        Holen(start);
        Interview_Reset();
        const int32_t d = Forderung(seed, 3);
        // Half the demand lies below the sixty percent limit, so each seed refuses and just the
        // press question is left to chance. The loop stops at the first seed that leaves one.
        Angebot_Gehalt = d / 2;
        EXPECT_EQ(Handle_Vertrag_Antwort(ZEILE), 255);
        abgelehnt = gefragt(50);
    }
    ASSERT_EQ(abgelehnt, spieler()) << "a refusal is asked about in some seed";
    // Read after the refusal, which has already raised the level, so that the 10 comes from the
    // interview answer alone.
    const uint8_t forderung = k().Forderung;
    // The talks leave this at KADER_LEER, so the player has to be named again before the answer
    // can take effect on him.
    Interview_Spieler = abgelehnt;
    Set_Interview_Wirkung(0, 50 - 1, 2);
    EXPECT_EQ(k().Forderung, forderung + 10) << "he wants more money";
}

// A weak player asks little, so no bonus raise is worth his while: his
// counter-demand is a car, and a car the club cannot pay ends the talks.
TEST_F(Vertrag_Antwort, ACarThatCannotBePaidTurnsIntoARefusal)
{
    Spieler_Setzen(spieler(), 10, 10, 2);
    k().Gehalt = 1000;
    struct Fall {
        int32_t konto;
        int erwartet;
    };
    for (const Fall f : {Fall{0, 255}, Fall{5000000, 1}}) {
        const Stand start = Sichern();
        int autos = 0;
        for (int seed = 1; seed <= SEEDS; seed++) {
            Holen(start);
            // Set anew for each seed, since a car bought in an earlier one has reduced the
            // balance. With no credit line the balance alone decides whether he gets it.
            Manager[0].Kontostand = f.konto;
            Manager[0].Kreditlinie = 0;
            const int32_t d = Forderung(seed, 3);
            // 65 % lies above the limit of certain refusal and below the 68 % that the loyalty
            // test finds to be the least agreed directly, which leaves room for a counter-demand.
            Angebot_Gehalt = d * 65 / 100;
            Requester_Antworten({1});
            const int a = Handle_Vertrag_Antwort(ZEILE);
            if (!Gemeldet("Sportwagen")) continue;
            autos++;
            EXPECT_EQ(a, f.erwartet) << "seed " << seed;
            if (f.erwartet == 1) EXPECT_LT(Manager[0].Kontostand, f.konto) << "the car is paid";
            else EXPECT_EQ(k().Vertrag, 24);
        }
        EXPECT_GT(autos, 0) << "balance " << f.konto;
        // Gives the next case the untouched player, because its snapshot is taken from whatever
        // the last seed left.
        Holen(start);
    }
}

}  // namespace
