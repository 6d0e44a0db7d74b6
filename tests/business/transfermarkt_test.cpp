#include "business/transfermarkt.h"

#include "business/assistent_transfer.h"

#include "business/leihe.h"
#include "support/saisonwechsel_welt.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int SPIELER = ERSTER_RESERVE_SPIELER;  // the listed player, free

class Transfermarkt_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Transfermarkt_Reset();
        Leihe_Reset();
        Init_Zufall(4711);
    }
    void TearDown() override { Free_Weltdaten(); }

    // A squad of strong players, the first `fremd` of them from a country
    // outside the five league countries, the others of `land`.
    static void Kader(int verein, int spieler, int land, int fremd)
    {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        for (int i = 0; i < anzahl - 1; i++) {
            const int s = 1000 + 30 * (verein % 40) + i;
            Kader_Tabelle[erster + i] = uint16_t(s | (i < 11 ? KADER_ELF : 0));
            Spieler_Wort_A[s] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 95), A_FAEHIGKEIT_2, 95);
            Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, uint32_t(i % 4));
            Set_Spieler_Land(s, i < fremd ? 33 : land);
        }
        Spieler_Wort_A[spieler] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 95), A_FAEHIGKEIT_2, 95);
    }
    // The place's first bidder after the weekly bid for a free player of `land`.
    static int Bieter(int land)
    {
        Set_Spieler_Land(SPIELER, land);
        uint8_t* satz = Transfermarkt_Plaetze[0];
        std::memset(satz, 0, TRANSFERMARKT_GROESSE);
        std::memset(satz + TM_BIETER, 0xFF, 8);
        satz[TM_VERKAEUFER] = uint8_t(KEIN_VEREIN);
        satz[TM_VERKAEUFER + 1] = uint8_t(KEIN_VEREIN >> 8);
        Kader_Tabelle[ERSTER_TRANSFER_PLATZ] = uint16_t(SPIELER);
        Handle_Assistent_Transfer(ERSTER_TRANSFER_PLATZ, satz, 0, -1);
        return Get_Transfer_Gebot(satz, 0).verein;
    }
};

// The strongest club bids unless it holds more players from elsewhere than
// its country allows in a bid for a place: 3 at a foreign club, 4 at a
// German one; players it has lent out count too.
TEST_F(Transfermarkt_Test, A_Club_With_Too_Many_Players_From_Elsewhere_Bids_Only_For_Its_Own)
{
    constexpr int SPANIEN = 126;  // a club of the fourth foreign league
    constexpr int DEUTSCH = 10;
    const struct Fall {
        int verein, land, fremd, verliehen, spieler_land;
        bool bietet;
    } faelle[] = {
        {SPANIEN, 4, 3, 0, 33, true},   // three from elsewhere: still room
        {SPANIEN, 4, 4, 0, 33, false},  // four: no further one
        {SPANIEN, 4, 4, 0, 4, true},    // a home player is always welcome
        {SPANIEN, 4, 3, 1, 33, false},  // the lent-out player counts
        {SPANIEN, 4, 3, 0, 0, true},    // a German at a Spanish club is from elsewhere: the fourth
        {SPANIEN, 4, 4, 0, 0, false},
        {DEUTSCH, 0, 4, 0, 33, true},
        {DEUTSCH, 0, 5, 0, 33, false},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Kader(f.verein, SPIELER, f.land, f.fremd);
        if (f.verliehen) {
            const int s = 2000;
            Set_Spieler_Land(s, 33);
            Leihliste[7] = Put_Feld(Put_Feld(Put_Feld(0, LEIHE_SPIELER, s), LEIHE_BESITZER, uint32_t(f.verein)), LEIHE_LEIHER, 3);
        }
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(f.verein, &erster, &anzahl);
        EXPECT_EQ(Count_Auslaender(f.verein, erster, anzahl, f.land), f.fremd + f.verliehen);
        const int bieter = Bieter(f.spieler_land);
        EXPECT_EQ(bieter == f.verein, f.bietet) << f.verein << " with " << f.fremd << "+" << f.verliehen
                                               << " from elsewhere, player of country " << f.spieler_land;
        EXPECT_GE(bieter, 0) << "some club bids";
        TearDown();
    }
}

}  // namespace
