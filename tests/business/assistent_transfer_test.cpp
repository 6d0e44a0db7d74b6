#include "business/assistent_transfer.h"

#include "business/transfermarkt.h"
#include "support/saisonwechsel_welt.h"
#include "support/spiel_lauf.h"
#include "world/leihliste.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

int Markt_Anzahl()
{
    int n = 0;
    for (int i = 0; i < TRANSFERMARKT_OEFFENTLICH; i++)
        n += (Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL;
    return n;
}

// Players of ids erste_id.. in the club's first n places, positions by the
// table (repeated), skills 60.
void Assistent_Kader(int verein, int n, int erste_id, const std::vector<int>& positionen)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++) {
        const int s = erste_id + i;
        Kader_Tabelle[erster + i] = i < n ? uint16_t(s) : KADER_LEER;
        if (i >= n) continue;
        Spieler_Wort_A[s] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 60), A_FAEHIGKEIT_2, 60);
        Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, uint32_t(positionen[size_t(i) % positionen.size()]));
    }
}

class Assistent_Transfer_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Init_Zufall(99);
        for (int c = 0; c < LIGA_VEREINE; c++) Assistent_Kader(c, 0, 0, {0});
        for (int x = ERSTER_TRANSFER_PLATZ; x < ERSTER_NATIONAL_PLATZ; x++) Kader_Tabelle[x] = KADER_LEER;
    }
    void TearDown() override { Free_Weltdaten(); }

    // Every German club with 22 players of all positions, every foreign club
    // with 12 outfield players (too few to sell any).
    static void Volle_Ligen()
    {
        for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++) Assistent_Kader(c, 22, 22 * c, {0, 1, 1, 2, 2, 2, 3, 3});
        for (int c = LIGA_VEREINE_DEUTSCH; c < LIGA_VEREINE; c++)
            Assistent_Kader(c, 12, 1980 + 12 * (c - LIGA_VEREINE_DEUTSCH), {1, 2, 3});
    }
    static void Pool(int anzahl)
    {
        for (int i = 0; i < anzahl; i++) Kader_Tabelle[ERSTER_FREI_INLAND_PLATZ + i] = uint16_t(100 + i);
    }
};

TEST_F(Assistent_Transfer_Test, The_Supply_Step_Fills_The_Market_By_Its_Shares)
{
    // 37 players on the public places: nobody more
    Volle_Ligen();
    Pool(20);
    for (int i = 0; i < 37; i++) Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = uint16_t(2300 + i);
    Calc_Transfermarkt_Angebot();
    EXPECT_EQ(Markt_Anzahl(), 37);

    // 35: the two places left are too few a share, so 2-4 surplus players of
    // the clubs are asked for (a foreign club's share falls back on the German
    // clubs when no foreign club has a surplus)
    for (uint32_t saat = 1; saat <= 20; saat++) {
        SetUp();
        Volle_Ligen();
        for (int i = 0; i < 35; i++) Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = uint16_t(2300 + i);
        Init_Zufall(saat);
        Calc_Transfermarkt_Angebot();
        EXPECT_GE(Markt_Anzahl(), 37) << saat;
        EXPECT_LE(Markt_Anzahl(), 39) << saat;
        for (int i = 35; i < TRANSFERMARKT_OEFFENTLICH; i++) {
            const uint8_t* satz = Transfermarkt_Plaetze[i];
            if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL) {
                EXPECT_LT(Get_Transfer_Verkaeufer(satz), LIGA_VEREINE_DEUTSCH) << saat;
            }
        }
        TearDown();
    }
}

// A domestic pool of 70 free players gives its first 16 to the market before
// the percent split.
TEST_F(Assistent_Transfer_Test, A_Crowded_Pool_Is_Thinned_First)
{
    for (uint32_t saat = 1; saat <= 20; saat++) {
        SetUp();
        Pool(70);
        Init_Zufall(saat);
        const int n = Get_Zufall(2, 22);
        Init_Zufall(saat);
        Calc_Transfermarkt_Angebot();
        int aus_pool = 0;
        for (int i = 0; i < TRANSFERMARKT_OEFFENTLICH; i++)
            aus_pool += Get_Transfer_Verkaeufer(Transfermarkt_Plaetze[i]) == KEIN_VEREIN &&
                        (Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL;
        const int erwartet = std::min(n, 16) + (n > 16 ? 47 * (n - 16) / 100 : 0);
        EXPECT_EQ(aus_pool, erwartet) << "n = " << n;
        TearDown();
    }
}

// A club with fewer than 14 registered players sells no outfield player; a
// keeper only when it has more than its two (or three).
TEST_F(Assistent_Transfer_Test, A_Small_Squad_Sells_No_Outfield_Player)
{
    const struct Fall {
        int spieler;
        std::vector<int> positionen;
        bool verkauft;
    } faelle[] = {
        {13, {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3}, false},
        {14, {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, true},
        {13, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}, true},  // four keepers: one goes
    };
    for (const Fall& f : faelle) {
        SetUp();
        // an even and an odd club, for both turns of the alternation
        Assistent_Kader(10, f.spieler, 500, f.positionen);
        Assistent_Kader(11, f.spieler, 530, f.positionen);
        bool gelistet = false;
        for (int i = 0; i < 40 && !gelistet; i++) {
            Find_Verkaufs_Spieler(0, LIGA_VEREINE_DEUTSCH);
            gelistet = Markt_Anzahl() > 0;
        }
        EXPECT_EQ(gelistet, f.verkauft) << f.spieler;
        if (gelistet && f.spieler == 13) {
            const int spieler = Kader_Tabelle[ERSTER_TRANSFER_PLATZ] & KADER_SPIELER_MASKE;
            EXPECT_EQ(Get_Feld(Spieler_Wort_B[spieler], B_POSITION), 0u);
        }
        TearDown();
    }
}

// A club's players lent out count to its squad and to its foreigners when
// it is weighed for a player: two clubs alike in all but their loans, the
// one that would come first by number is passed over when its loans take it
// above 21 players or above 4 foreigners (the strict pass).
TEST_F(Assistent_Transfer_Test, A_Clubs_Lent_Out_Players_Count_When_It_Is_Weighed)
{
    constexpr int A = 31, B = 32, NEU = 2400;  // not a tenth club (skipped for a foreigner)
    const struct Fall {
        const char* was;
        int kader;         // players in each of the two squads
        int auslaender;    // foreign players in A's squad
        int land_neu;      // the country of the player to be placed
    } faelle[] = {
        {"squad size", 20, 0, 0},
        {"foreigners", 18, 3, 1},
    };
    for (const Fall& f : faelle) {
        SetUp();
        for (int l = 0; l < LIGEN; l++) Liga_Status.Runden_Gespielt[l] = 0;
        // every other club full (over 21 or 15 players): it is not weighed
        for (int c = 0; c < LIGA_VEREINE; c++) {
            Assistent_Kader(c, c < LIGA_VEREINE_DEUTSCH ? 24 : 16, 0, {0, 1, 1, 2, 2, 2, 3, 3});
            Vereins_Zustand[c] &= uint16_t(~0xC000u);  // no club bolder than another
        }
        for (int c : {A, B}) {
            ASSERT_FALSE(Vereins_Flags[c] & F_MENSCH);
            Assistent_Kader(c, f.kader, 100 + 30 * (c - A), {0, 1, 1, 2, 2, 2, 3, 3});
        }
        for (int i = 0; i < 24; i++) Set_Spieler_Land(i, 0);
        for (int i = 0; i < f.kader; i++) Set_Spieler_Land(100 + i, i < f.auslaender ? 2 : 0);
        for (int i = 0; i < f.kader; i++) Set_Spieler_Land(130 + i, 0);
        // A has lent two players (foreigners in the second case) to club 0
        for (int i = 0; i < 2; i++) {
            const int geliehen = 2300 + i;
            Spieler_Wort_A[geliehen] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 60), A_FAEHIGKEIT_2, 60);
            Set_Spieler_Land(geliehen, f.auslaender ? 2 : 0);
            Leihliste[i] = Put_Feld(Put_Feld(Put_Feld(0, LEIHE_SPIELER, uint32_t(geliehen)), LEIHE_BESITZER, A), LEIHE_LEIHER, 0);
        }
        Spieler_Wort_A[NEU] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 60), A_FAEHIGKEIT_2, 60);
        Spieler_Wort_B[NEU] = Put_Feld(0, B_POSITION, 2);
        Set_Spieler_Land(NEU, f.land_neu);
        Kader_Tabelle[ERSTER_FREI_INLAND_PLATZ] = uint16_t(NEU);

        Handle_Assistent_Transfer(ERSTER_FREI_INLAND_PLATZ, nullptr, 0, 0);
        const auto im_kader = [](int c) {
            for (int i = 0; i < KADER_DEUTSCH; i++)
                if ((Kader_Tabelle[KADER_DEUTSCH * c + i] & KADER_SPIELER_MASKE) == NEU) return true;
            return false;
        };
        EXPECT_FALSE(im_kader(A)) << f.was;
        EXPECT_TRUE(im_kader(B)) << f.was;

        // without its loans A would have been the first choice
        Leihliste[0] = Leihliste[1] = 0;
        for (int c : {A, B}) Assistent_Kader(c, f.kader, 100 + 30 * (c - A), {0, 1, 1, 2, 2, 2, 3, 3});
        Handle_Assistent_Transfer(ERSTER_FREI_INLAND_PLATZ, nullptr, 0, 0);
        EXPECT_TRUE(im_kader(A)) << f.was << ", without loans";
        TearDown();
    }
}

// A round of bids reads each club once, and again once a player placed at
// once changed its squad; the next round reads the clubs as they stand then.
TEST_F(Assistent_Transfer_Test, A_Round_Of_Bids_Reads_The_Clubs_As_They_Stand)
{
    constexpr int A = 31, B = 32, NEU = 2400, FREI = 2401;
    for (int l = 0; l < LIGEN; l++) Liga_Status.Runden_Gespielt[l] = 0;
    // every other club full: it is not weighed
    for (int c = 0; c < LIGA_VEREINE; c++) {
        Assistent_Kader(c, c < LIGA_VEREINE_DEUTSCH ? 24 : 16, 0, {0, 1, 1, 2, 2, 2, 3, 3});
        Vereins_Zustand[c] &= uint16_t(~0xC000u);
    }
    for (int i = 0; i < 24; i++) Set_Spieler_Land(i, 0);
    // two clubs alike with 21 players: the first by number is chosen
    const auto zwei_vereine = [] {
        Assistent_Kader(A, 21, 100, {0, 1, 1, 2, 2, 2, 3, 3});
        Assistent_Kader(B, 21, 130, {0, 1, 1, 2, 2, 2, 3, 3});
    };
    zwei_vereine();
    for (int i = 0; i < 21; i++) Set_Spieler_Land(100 + i, 0), Set_Spieler_Land(130 + i, 0);
    for (int s : {NEU, FREI}) {
        Spieler_Wort_A[s] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 60), A_FAEHIGKEIT_2, 60);
        Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, 2);
        Set_Spieler_Land(s, 0);
    }
    // NEU, a free player, stands on the first public place
    Transfermarkt_Reset();
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ] = uint16_t(NEU);
    uint8_t* satz = Transfermarkt_Plaetze[0];
    Schreib_U16(satz + TM_VERKAEUFER, KEIN_VEREIN);
    const auto erster_bieter = [&] {
        for (int k = 0; k < TM_BIETER_ANZAHL; k++) Schreib_U16(satz + TM_BIETER + 2 * k, 0xFFFF);
        Handle_Assistent_Transfer(ERSTER_TRANSFER_PLATZ, satz, 0, -1);
        return int(Lies_I16(satz + TM_BIETER));
    };
    {
        const Bieter_Runde runde;
        EXPECT_EQ(erster_bieter(), A);
        // FREI, placed at once, goes to A: 22 players, too many to bid
        Kader_Tabelle[ERSTER_FREI_INLAND_PLATZ] = uint16_t(FREI);
        Handle_Assistent_Transfer(ERSTER_FREI_INLAND_PLATZ, nullptr, 0, 0);
        EXPECT_EQ(erster_bieter(), B) << "A's new squad is read again";
    }
    zwei_vereine();  // FREI leaves A again
    {
        const Bieter_Runde runde;
        EXPECT_EQ(erster_bieter(), A) << "the next round reads A anew";
    }
    EXPECT_EQ(erster_bieter(), A) << "without a round";
}

// Three whole seasons with the market running: players change clubs, but no
// player stands in two squads, no squad falls low, the market never
// overflows.
TEST(Assistent_Transfer_Lauf, Three_Seasons_Of_Trading_Keep_The_Squads_Sound)
{
    Spiel_Vorgabe v;
    v.saisons = 3;
    v.vereine[0] = 30;
    Spiel_Lauf lauf(v);
    std::vector<int> verein_von(SPIELER_ANZAHL, -1);
    const auto Vereine = [&] {
        std::vector<int> r(SPIELER_ANZAHL, -1);
        for (int c = 0; c < LIGA_VEREINE; c++) {
            int erster = 0, anzahl = 0;
            Get_Kader_Bereich(c, &erster, &anzahl);
            for (int i = 0; i < anzahl; i++) {
                const int s = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
                if (s >= SPIELER_ANZAHL) continue;
                EXPECT_EQ(r[size_t(s)], -1) << "player " << s << " in clubs " << r[size_t(s)] << " and " << c;
                r[size_t(s)] = c;
            }
        }
        return r;
    };
    // the players on the public places the day before
    const auto Am_Markt = [] {
        std::vector<bool> r(SPIELER_ANZAHL, false);
        for (int i = 0; i < TRANSFERMARKT_OEFFENTLICH; i++) {
            const int s = Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE;
            if (s < SPIELER_ANZAHL) r[size_t(s)] = true;
        }
        return r;
    };
    verein_von = Vereine();
    std::vector<bool> am_markt = Am_Markt();
    int wechsel = 0, kleinster_kader = 99;
    EXPECT_FALSE(lauf.Go_Bis([&](int) {
        const std::vector<int> jetzt = Vereine();
        // a listed player who now plays for another club was sold
        for (int s = 0; s < SPIELER_ANZAHL; s++)
            wechsel += am_markt[size_t(s)] && jetzt[size_t(s)] >= 0 && jetzt[size_t(s)] != verein_von[size_t(s)];
        verein_von = jetzt;
        am_markt = Am_Markt();
        EXPECT_LE(Markt_Anzahl(), TRANSFERMARKT_OEFFENTLICH);
        for (int c = 0; c < LIGA_VEREINE; c++) {
            int erster = 0, anzahl = 0, n = 0;
            Get_Kader_Bereich(c, &erster, &anzahl);
            for (int i = 0; i < anzahl; i++) n += (Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL;
            kleinster_kader = std::min(kleinster_kader, n);
        }
        return false;
    }));
    EXPECT_EQ(Saison_Nummer, 3);
    EXPECT_GT(wechsel, 50) << "players were sold on the market";
    EXPECT_GE(kleinster_kader, 11) << "every club can still field a team";
}

}  // namespace
