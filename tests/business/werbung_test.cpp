/*
 * Runs the advertising code and the reachable-place forecast for manager 0 in a small event world
 * that is built before each test and taken down after it. Contracts and offers are raw byte
 * records: the tests write them with Vertrag or Schreibe_U32, let Make_Werbeangebote or
 * Calc_Werbung_Monat work on them, and read the amounts back. An amount of 0 marks a free record
 * throughout. The forecast test instead fills a league's results by hand and counts the news that
 * come out.
 */
#include "business/werbung.h"

#include "support/ereignis_welt.h"
#include "system/bytes.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/spielplan.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Clears the whole record before writing, so a slot used in an earlier round keeps no old bytes.
// With betrag 0 the slot counts as free, whatever the other bytes say.
void Vertrag(uint8_t* p, int32_t betrag, int nummer, int monate, int option = 0)
{
    std::memset(p, 0, WERBUNG_GROESSE);
    Schreibe_U32(p + WERBUNG_BETRAG, uint32_t(betrag));
    p[WERBUNG_NUMMER] = uint8_t(nummer);
    p[WERBUNG_MONATE] = uint8_t(monate);
    p[WERBUNG_OPTION] = uint8_t(option);
}

int32_t Betrag(const uint8_t* p) { return Get_Werbe_Betrag(p); }

class Werbung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(5);
        Schwierigkeit = 2;
        Saisons_Rest = 5;
        Manager_Aktuell = 0;
    }
    void TearDown() override { Ereignis_Welt_Ende(); }
    static Manager_Satz& M() { return Manager[0]; }
};

TEST_F(Werbung_Test, OffersStayWithinTheirKindsLimits)
{
    // Summed over all 300 rounds, so that the limits below cannot pass merely because no
    // television offer ever came.
    int tv_gesehen = 0;
    for (int i = 0; i < 300; i++) {
        Make_Werbeangebote(0);
        int tv = 0;
        for (int n = 0; n < WERBE_ANGEBOTE; n++) {
            // Werbe_Angebot is one flat array with WERBE_ANGEBOTE records for each kind, so the
            // records of kind 2 start at 2 * WERBE_ANGEBOTE.
            const uint8_t* o = M().Werbe_Angebot[2 * WERBE_ANGEBOTE + n];
            if (Betrag(o) == 0) continue;
            tv++;
            EXPECT_LT(n, 5) << "television makes five offers at most";
        }
        tv_gesehen += tv;
        for (int n = 0; n < WERBE_ANGEBOTE; n++) {
            const uint8_t* o = M().Werbe_Angebot[n];
            if (Betrag(o) == 0) continue;
            // For an offer of this first kind the number byte says how many boards it wants, one
            // to three.
            EXPECT_GE(o[WERBUNG_NUMMER], 1);
            EXPECT_LE(o[WERBUNG_NUMMER], 3);
            EXPECT_TRUE(o[WERBUNG_MONATE] == 12 || o[WERBUNG_MONATE] == 24);
        }
    }
    EXPECT_GT(tv_gesehen, 0);
    for (const uint8_t* p : M().Werbeplatz) EXPECT_EQ(Betrag(p), 0) << "nothing signed without delegation";
    // A kind of 7 is answered with KEIN_ANGEBOT, the same answer as for a kind whose records are
    // all empty.
    EXPECT_EQ(Get_Bestes_Sponsorangebot(0, 7), KEIN_ANGEBOT);
    std::memset(M().Werbe_Angebot, 0, sizeof M().Werbe_Angebot);
    EXPECT_EQ(Get_Bestes_Sponsorangebot(0, 1), KEIN_ANGEBOT);
    // The result counts within the kind: records 2 and 6 of kind 1 both hold 500 and record 4
    // holds 400, so the answer is 6 and not WERBE_ANGEBOTE + 6.
    Schreibe_U32(M().Werbe_Angebot[WERBE_ANGEBOTE + 2], 500);
    Schreibe_U32(M().Werbe_Angebot[WERBE_ANGEBOTE + 6], 500);
    Schreibe_U32(M().Werbe_Angebot[WERBE_ANGEBOTE + 4], 400);
    EXPECT_EQ(Get_Bestes_Sponsorangebot(0, 1), 6) << "the later of equal offers";
}

// The assistant signs only what fits: with two free boards an offer of three
// is left, and the twelve running contracts stay where they are.
TEST_F(Werbung_Test, TheAssistantSignsOnlyOffersThatFit)
{
    M().Automatik_Einstellungen[24] = 1;  // advertising delegated, without asking
    int drei_gesehen = 0, unterschrieben = 0;
    for (int i = 0; i < 200; i++) {
        // The boards are rebuilt in every round because signing changes them. Slots 0 to 11 get
        // running contracts numbered 100 to 111, and the rest are free.
        for (int b = 0; b < BANDEN; b++) {
            Vertrag(M().Werbeplatz[b], b < 12 ? 900000 : 0, b < 12 ? 100 + b : 0, b < 12 ? 24 : 0);
            // the follow-up parts are taken
            Vertrag(M().Werbeplatz[b] + WERBUNG_FOLGEVERTRAG, b < 12 ? 800000 : 0, 90, 12);
        }
        Werbe_Nummer = 0;
        Make_Werbeangebote(0);
        int alt = 0, neu = 0;
        for (int b = 0; b < BANDEN; b++) {
            // An old contract is known by both its amount and its number from 100 up; whatever
            // else has an amount must have been signed in this round.
            const uint8_t* p = M().Werbeplatz[b];
            if (Betrag(p) == 900000 && p[WERBUNG_NUMMER] >= 100) alt++;
            else if (Betrag(p) != 0) neu++;
        }
        EXPECT_EQ(alt, 12);
        EXPECT_LE(neu, 2);
        unterschrieben += neu;
        // Offers that were not signed stay in Werbe_Angebot, so a three-board offer still found
        // here was passed over.
        for (int n = 0; n < WERBE_ANGEBOTE; n++)
            if (Betrag(M().Werbe_Angebot[n]) != 0 && M().Werbe_Angebot[n][WERBUNG_NUMMER] == 3) drei_gesehen++;
    }
    EXPECT_GT(drei_gesehen, 0) << "offers of three boards came and were left";
    EXPECT_GT(unterschrieben, 0);
}

TEST_F(Werbung_Test, ContractsRunOutAndFollowUpsMoveUp)
{
    uint8_t* trikot = M().Werbeplatz[WERBEPLATZ_TRIKOT];
    // One month is left, so the first monthly run already brings the contract to its end.
    Vertrag(trikot, 5000, 0, 1, 12);  // an option of twelve months
    Vertrag(trikot + WERBUNG_FOLGEVERTRAG, 7000, 0, 12);
    Calc_Werbung_Monat();
    EXPECT_EQ(Betrag(trikot), 5000) << "the option waits for the manager";
    EXPECT_TRUE(Hat_News(0, "Entscheidung erwartet"));
    Calc_Werbung_Monat();
    EXPECT_EQ(Betrag(trikot), 5000);
    // The refusal is a bit added to the option byte, so the months stored there stay. Only with
    // this answer does the ended contract give way at the next run.
    trikot[WERBUNG_OPTION] |= WERBUNG_ABGELEHNT;
    Calc_Werbung_Monat();
    EXPECT_EQ(Betrag(trikot), 7000) << "the follow-up contract takes the free slot";
    EXPECT_EQ(Betrag(trikot + WERBUNG_FOLGEVERTRAG), 0);

    // boards: every slot taken; a two-board follow-up waits for two free boards
    for (int b = 0; b < BANDEN; b++) Vertrag(M().Werbeplatz[b], 1000 * (20 - b), b + 1, b >= 12 ? 1 : 10);
    // Two slots carrying the same number 50 form one contract over two boards, which may only move
    // up as a whole.
    Vertrag(M().Werbeplatz[0] + WERBUNG_FOLGEVERTRAG, 9000, 50, 12);
    Vertrag(M().Werbeplatz[1] + WERBUNG_FOLGEVERTRAG, 9000, 50, 12);
    M().Werbeplatz[13][WERBUNG_MONATE] = 5;  // only slot 12's contract ends
    Calc_Werbung_Monat();
    int zweier = 0;
    // The amount is checked too, because a number left in a free record would not be a contract.
    for (int b = 0; b < BANDEN; b++) zweier += M().Werbeplatz[b][WERBUNG_NUMMER] == 50 && Betrag(M().Werbeplatz[b]);
    EXPECT_EQ(zweier, 0) << "one free board is too few";
    // The contract is looked up by its number 14, given to slot 13 above, so the test holds even
    // if the boards have changed places.
    for (int b = 0; b < BANDEN; b++)
        if (M().Werbeplatz[b][WERBUNG_NUMMER] == 14) M().Werbeplatz[b][WERBUNG_MONATE] = 1;
    Calc_Werbung_Monat();
    for (int b = 0; b < BANDEN; b++) zweier += M().Werbeplatz[b][WERBUNG_NUMMER] == 50 && Betrag(M().Werbeplatz[b]);
    EXPECT_EQ(zweier, 2) << "both boards of the contract moved up";
    for (int b = 0; b < BANDEN; b++) EXPECT_EQ(Betrag(M().Werbeplatz[b] + WERBUNG_FOLGEVERTRAG), 0);
}

TEST_F(Werbung_Test, ReachablePlacesSendTheirNewsOncePerSeason)
{
    const int saison = Liga_Status.Runden_Saison[0];
    ASSERT_GT(saison, 4);
    // With a single round played the answer is 0 and no news goes out.
    Liga_Status.Runden_Gespielt[0] = 1;
    const int vorher = Anzahl_News(0);
    uint8_t puffer[24];
    EXPECT_EQ(Calc_Platz_Erreichbar(M().Verein, 1, puffer), 0) << "before the second round";
    EXPECT_EQ(Anzahl_News(0), vorher);

    // the club listed first has won every match, with one round to go
    Spielplan_Zeiger[0] = Get_Spielplan(Liga_Aufbau[0].teams);
    Liga_Ergebnisse_Reset();
    // Get_Paarungen counts rounds from 1 while Liga_Ergebnisse counts them from 0, hence d + 1 in
    // one and d in the other. The last round stays unplayed.
    for (int d = 0; d < saison - 1; d++) {
        uint16_t paare[20];
        Get_Paarungen(paare, d + 1, saison / 2, Spielplan_Zeiger[0], Liga_Status.Erster_Verein[0]);
        for (int k = 0; k < Liga_Aufbau[0].teams / 2; k++) {
            // The club with the lower number wins each match 1:0, at home or away. The league's
            // first club therefore wins all its matches, and the others line up behind it.
            const bool heim = paare[2 * k] < paare[2 * k + 1];
            Liga_Ergebnisse[0][d][k] = Make_Liga_Ergebnis(heim ? 1 : 0, heim ? 0 : 1);
        }
    }
    Liga_Status.Runden_Gespielt[0] = uint8_t(saison - 1);
    int gesendet = 0;
    for (int c = 0; c < Liga_Aufbau[0].teams; c++) {
        M().Verein = uint16_t(Liga_Status.Erster_Verein[0] + c);
        // Platz_News remembers which news have gone out; clearing it lets each club in turn start
        // as if none had.
        M().Platz_News = 0;
        const int a = Anzahl_News(0);
        const int r = Calc_Platz_Erreichbar(M().Verein, 1, puffer);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, Liga_Aufbau[0].teams);
        const int b = Anzahl_News(0);
        // Asking again must give the same place and, with Platz_News now filled, add no news.
        EXPECT_EQ(Calc_Platz_Erreichbar(M().Verein, 1, puffer), r);
        EXPECT_EQ(Anzahl_News(0), b) << "each goal's news goes out once";
        gesendet += b - a;
        // Here the function is asked for a projection and gets no buffer. The place found above is
        // the best still reachable, so the projection may equal it but not be a smaller number.
        const int prognose = Calc_Platz_Erreichbar(M().Verein, 4, nullptr);
        EXPECT_GE(prognose, r) << "the projection lies among the reachable places";
    }
    EXPECT_GT(gesendet, 0);
    M().Verein = uint16_t(Liga_Status.Erster_Verein[0]);
    M().Platz_News = 0;
    EXPECT_EQ(Calc_Platz_Erreichbar(M().Verein, 1, puffer), 1);
    EXPECT_TRUE(Hat_News(0, "Toll!"));
    // Only the low six bits are compared; of these, bits 4 and 5 must be set and the lower four
    // clear.
    EXPECT_EQ(M().Platz_News & 0x3F, 0x30) << "top places and staying up are secured; the runner-up can still draw level";
}

}  // namespace
