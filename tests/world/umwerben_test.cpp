/*
 * Plays a manager's turns until another club bids for one of his players, then checks the offer,
 * the cases where none may come, and what an answer does. The offer is spread over three tables
 * that must agree: a packed word in Umwerben_Angebot, the player's number on a private place of
 * Kader_Tabelle, and the bid on a transfer market place. Umwirb has to produce the offer before a
 * test can read them, and settling it clears the word and the private place again.
 */
#include "world/umwerben.h"

#include "business/transfermarkt.h"
#include "support/ein_mensch.h"
#include "support/saisonwechsel_welt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

namespace {

constexpr int UMWERBEN_VEREIN = 20;
constexpr int ERSTER = UMWERBEN_VEREIN * 24;

class Umwerben_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Init_Zufall(4711);
        Spielstufe = 5;
        Schwierigkeit = 3;
        Ein_Mensch(UMWERBEN_VEREIN);
        Manager[0].Kreditlinie = 1000000;
        // a squad of sixteen fit players of 70, their contracts in the place records
        for (int i = 0; i < 16; i++) {
            // Player 100 + i, squad place 480 + i and contract record i describe one man, so the
            // three indexes must stay in step.
            const int spieler = 100 + i;
            Kader_Tabelle[ERSTER + i] = uint16_t(spieler);
            Spieler_Wort_A[spieler] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 70), A_FAEHIGKEIT_2, 70);
            Spieler_Wort_B[spieler] = Put_Feld(Put_Feld(0, B_ALTER, 8), B_POSITION, uint32_t(i % 4));
            Kaderplatz_Tabelle[0][i].Gehalt = 20000;
            Kaderplatz_Tabelle[0][i].Vertrag = 24;
            Kaderplatz_Tabelle[0][i].Forderung = 100;
        }
    }
    void TearDown() override { Free_Weltdaten(); }

    // Courts until a club makes an offer (the chance is one in 49..71 a turn).
    static int Umwirb()
    {
        // Even at one in 71, 5000 turns would bring about 70 offers, so running out of turns
        // points to broken courting, not to bad luck.
        for (int n = 0; n < 5000; n++) {
            Handle_Spieler_Umwerben(0);
            if (Umwerben_Angebot[0] != -1) return 0;
        }
        return -1;
    }
    // Gives the place counted from the squad's start, not from the table's, or -1 when he is not
    // there.
    static int Im_Kader(int verein, int spieler)
    {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        for (int i = 0; i < anzahl; i++)
            if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) == spieler) return i;
        return -1;
    }
};

TEST_F(Umwerben_Test, A_Club_Courts_A_Player_With_An_Offer_On_The_Private_Place)
{
    ASSERT_EQ(Umwirb(), 0);
    // The player's number sits in the twelve bits from bit 10; the low five bits must be 0 for
    // this offer to manager 0.
    const uint32_t a = uint32_t(Umwerben_Angebot[0]);
    EXPECT_EQ(a & 0x1F, 0u);
    const int spieler = int((a >> 10) & 0xFFF);
    EXPECT_GE(Im_Kader(UMWERBEN_VEREIN, spieler), 0);
    EXPECT_EQ(Kader_Tabelle[ERSTER_UMWERBE_PLATZ], spieler);
    EXPECT_EQ(Find_Umwerben_Platz(), 1);
    EXPECT_EQ(Find_Umwerben_Angebot(spieler, 0), 1);
    EXPECT_EQ(Find_Umwerben_Angebot(spieler, -1), 1);
    EXPECT_EQ(Find_Umwerben_Angebot(spieler, 1), 0);

    const uint8_t* satz = Transfermarkt_Plaetze[TRANSFERMARKT_OEFFENTLICH];
    const Transfer_Gebot g = Get_Transfer_Gebot(satz, 0);
    EXPECT_GE(g.verein, 0);
    EXPECT_NE(g.verein, UMWERBEN_VEREIN);
    EXPECT_LT(g.verein, LIGA_VEREINE);
    const uint32_t forderung = uint32_t(satz[TM_FORDERUNG] | satz[TM_FORDERUNG + 1] << 8 | satz[TM_FORDERUNG + 2] << 16 |
                                        satz[TM_FORDERUNG + 3] << 24);
    EXPECT_GT(forderung, 0u);
    EXPECT_EQ(g.abloese % 10000, 0);
    // The bid is a multiple of 10,000, so the lower bound rounds the demand down first and allows
    // one more step. A demand of 1,234,567 gives at least 1,230,000 * 1.2 - 10,000 = 1,466,000 and
    // at most 1,851,850. The 64-bit products keep a large demand from overflowing.
    EXPECT_GE(int64_t(g.abloese), int64_t(forderung / 10000 * 10000) * 120 / 100 - 10000) << "a courting bid has the fee boost";
    EXPECT_LE(int64_t(g.abloese), int64_t(forderung) * 150 / 100);
    EXPECT_EQ(Get_Transfer_Gebot(satz, 1).verein, -1);
    // told by a message and in the news
    ASSERT_FALSE(Requester_Aufrufe().empty());
    EXPECT_EQ(Requester_Aufrufe().back().art, Requester_Art::MELDUNG);
    int news = 0;
    for (int i = 0; i < NEWS_LISTE; i++) news += News_Tabelle[i].Empfaenger != 0;
    EXPECT_EQ(news, 1);
}

TEST_F(Umwerben_Test, No_Courting_For_Easy_Games_National_Coaches_Or_Full_Slots)
{
    struct Fall {
        int schwierigkeit, verein;
        uint32_t modus;
        bool slots_voll;
    } faelle[] = {{1, UMWERBEN_VEREIN, SPIELMODUS_VEREIN, false},
                  {3, UMWERBEN_VEREIN, SPIELMODUS_NATIONAL, false},
                  {3, NATIONALTEAM_HEIM, SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL, false},
                  {3, UMWERBEN_VEREIN, SPIELMODUS_VEREIN, true}};
    for (const Fall& f : faelle) {
        Umwerben_Reset();
        Schwierigkeit = uint8_t(f.schwierigkeit);
        Spielmodus = f.modus;
        Manager[0].Verein = uint16_t(f.verein);
        // The value only has to differ from -1, the mark of a free slot. With the four slots taken
        // Find_Umwerben_Platz gives 4, and with none taken it gives 0.
        if (f.slots_voll)
            for (int32_t& s : Umwerben_Angebot) s = 0x12345;
        for (int n = 0; n < 1000; n++) Handle_Spieler_Umwerben(0);
        EXPECT_EQ(Find_Umwerben_Platz(), f.slots_voll ? 4 : 0);
    }
}

TEST_F(Umwerben_Test, A_Squad_Of_Injured_Players_Is_Not_Courted_And_Does_Not_Hang)
{
    // Status 3 on all sixteen leaves nobody to court. A choice that drew again until it met a fit
    // man would never return.
    for (int i = 0; i < 16; i++) Spieler_Wort_A[100 + i] = Put_Feld(Spieler_Wort_A[100 + i], A_STATUS, 3);
    for (int n = 0; n < 2000; n++) Handle_Spieler_Umwerben(0);
    EXPECT_EQ(Find_Umwerben_Platz(), 0);
}

TEST_F(Umwerben_Test, Answers_Settle_The_Offer)
{
    // a transfer offer is carried out; a salary offer keeps the player on yes
    struct Fall {
        bool gehalt;
        int antwort;
        bool bleibt;
    } faelle[] = {{false, 1, false}, {true, 1, true}, {true, 0, false}};
    for (const Fall& f : faelle) {
        // Each case needs an open offer and a full squad, so the fixture is rebuilt by hand; the
        // framework's own TearDown then frees the last world.
        TearDown();
        SetUp();
        ASSERT_EQ(Umwirb(), 0);
        const int spieler = int((uint32_t(Umwerben_Angebot[0]) >> 10) & 0xFFF);
        if (f.gehalt)
            Umwerben_Angebot[0] = int32_t(uint32_t(Umwerben_Angebot[0]) | UMWERBEN_GEHALT);
        else
            Umwerben_Angebot[0] = int32_t(uint32_t(Umwerben_Angebot[0]) & ~UMWERBEN_GEHALT);
        // the buyer is a club whose squad does not start at place 0, so a
        // player put at a place counted from the wrong start shows
        Transfermarkt_Plaetze[TRANSFERMARKT_OEFFENTLICH][TM_BIETER] = 30;
        Transfermarkt_Plaetze[TRANSFERMARKT_OEFFENTLICH][TM_BIETER + 1] = 0;
        // Read only after the bidder was changed to club 30, since the free place below is looked
        // up in this club's squad.
        const Transfer_Gebot g = Get_Transfer_Gebot(Transfermarkt_Plaetze[TRANSFERMARKT_OEFFENTLICH], 0);
        const int i = Im_Kader(UMWERBEN_VEREIN, spieler);
        // the player earns no less elsewhere, so no compensation is asked
        Kaderplatz_Tabelle[0][i].Gehalt = std::min(g.gehalt, 20000);
        const int32_t vorher = Manager[0].Kontostand;
        int k_erster = 0, k_anzahl = 0;
        Get_Kader_Bereich(g.verein, &k_erster, &k_anzahl);
        // Looked up before the answer, because the transfer fills this very place.
        const int frei = Find_Kaderplatz_Frei(k_erster, k_anzahl);
        ASSERT_GE(frei, 0);
        Manager_Aktuell = 0;
        Requester_Antworten({f.antwort});
        // The first argument counts over the whole squad table, the second is the contract within
        // the manager's own records; both must mean the same player. Answering 0 to a salary offer
        // lets him go for the fee, just like an accepted transfer.
        Ask_Umwerben_Angebot(ERSTER + i, &Kaderplatz_Tabelle[0][i]);
        EXPECT_EQ(Umwerben_Angebot[0], -1);
        EXPECT_EQ(Kader_Tabelle[ERSTER_UMWERBE_PLATZ], KADER_LEER);
        if (f.bleibt) {
            EXPECT_EQ(Im_Kader(UMWERBEN_VEREIN, spieler), i);
            EXPECT_EQ(Kaderplatz_Tabelle[0][i].Gehalt, g.gehalt);
            EXPECT_EQ(Manager[0].Kontostand, vorher);
        } else {
            EXPECT_EQ(Im_Kader(UMWERBEN_VEREIN, spieler), -1);
            EXPECT_EQ(Kader_Tabelle[frei] & KADER_SPIELER_MASKE, spieler) << "he takes the buyer's first free place";
            EXPECT_EQ(Kader_Tabelle[ERSTER + 15], KADER_LEER) << "the squad moved up";
            EXPECT_EQ(Manager[0].Kontostand, vorher + g.abloese) << "the fee is his income";
        }
    }
}

}  // namespace
