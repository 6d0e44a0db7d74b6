/*
 * Checks how a manager's board votes on him and how he moves to another club. Ratings for finance,
 * team and organisation are summed into a vote, a seeded generator fills the global offer list,
 * and the change of club takes the entry at the chosen index, asks its questions and then rewrites
 * the manager's record. The tests share the global world tables, so the offers must be generated
 * and an index set before a change is called directly. The fixture rebuilds the world for each
 * test and seats manager 0 at club 40.
 */
#include "business/vereinswahl.h"

#include "business/abteilungen.h"
#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/finanz_prognose.h"
#include "business/trainingslager.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "support/ein_mensch.h"
#include "support/saisonwechsel_welt.h"
#include "ui/requester.h"
#include "world/datum.h"
#include "world/gegner_bilanz.h"
#include "world/manager.h"
#include "world/prognose.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace {

class Vereinswahl_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed start ends SetUp here, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Ein_Mensch(40);
        // Strength falls with the club number so that the clubs can be told apart by their squads:
        // club 0 gets skill 90, club 40 gets 90 - 20 = 70. Integer division gives clubs 40 and 41
        // the same value.
        for (int v = 0; v < LIGA_VEREINE_DEUTSCH; v++)
            for (int i = 0; i < 11; i++) {
                // Player numbers run in steps of 20 a club while the squad table runs in steps of
                // KADER_DEUTSCH, so the two indices must not be swapped.
                const int s = v * 20 + i;
                Kader_Tabelle[v * KADER_DEUTSCH + i] = uint16_t(s);
                Spieler_Wort_A[s] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 90 - v / 2), A_FAEHIGKEIT_2, 90 - v / 2);
            }
    }
    void TearDown() override { Free_Weltdaten(); }
};

// The three ratings add up to at most 300, and half of that is a tie. A sum of 151 gives 51
// whatever the seed, 147 gives 147 / 3 = 49, and a tie goes to 49 or 51 by chance.
TEST_F(Vereinswahl_Test, Ratings_Summing_To_150_Are_Decided_By_The_Draw)
{
    struct Fall {
        Vereinswahl_Wertung w;
        std::set<int> ergebnisse;
    } faelle[] = {
        {{50, 50, 50}, {49, 51}},
        {{100, 30, 20}, {49, 51}},
        {{51, 50, 50}, {51}},
        {{110, 0, 0}, {34}},   // 110 drops to 100; 33 : 66 rounds up to 34 : 66
        {{49, 50, 50}, {49, 51}},  // 149: 49 : 50 rounds up to a tie as well
        {{47, 50, 50}, {49}},
    };
    for (const Fall& f : faelle) {
        std::set<int> gesehen;
        // The set collects each result seen over 200 seeds. Comparing whole sets demands that both
        // outcomes of a tie turn up, and that a clear vote never varies.
        for (int saat = 0; saat < 200; saat++) {
            Zufall_Spiel_Zustand = saat * 19997;
            gesehen.insert(Vereinswahl_Abstimmung(f.w));
        }
        EXPECT_EQ(gesehen, f.ergebnisse) << f.w.finanz << " " << f.w.team << " " << f.w.organisation;
    }
}

TEST_F(Vereinswahl_Test, Every_Member_Votes_To_At_Least_100)
{
    for (int s : {0, 5, 33, 70}) {
        int ja, nein;
        // The third rating lies above 100 on purpose: the yes share must still stay within 0 to
        // 100. Rounding may push the two shares together to 101, but they must never fall short of
        // 100.
        Calc_Stimme({10, 60, 110}, s, &ja, &nein);
        EXPECT_GE(ja + nein, 100);
        EXPECT_LE(ja + nein, 101);
        EXPECT_GE(ja, 0);
        EXPECT_LE(ja, 100);
    }
}

TEST_F(Vereinswahl_Test, Ratings_Follow_Standing_And_Balance)
{
    Manager_Satz& m = Manager[0];
    m.Liga_Vorjahr = 2;
    m.Runden_Platz[33] = 4;
    // The expected place is kept as a club number, the first club of the league plus the place
    // counted from 0. An offset of 4 therefore matches the final place 4 set above.
    m.Vorstand_Ansehen = Liga_Status.Erster_Verein[2] + 4;  // exactly where he stood
    m.Kontostand = 500000;
    m.Vorstand_Vermoegen = 500000;
    Vereinswahl_Wertung w = Calc_Vereinswahl_Wertung(0);
    // 200 / 7 is cut to 28, and the 10 added at the end makes 38. The percentage adjustments
    // tested below work on the 28, before that 10 goes on.
    EXPECT_EQ(w.team, (4 * 50) / 7 + 10);
    // Balance and recorded wealth are equal, so nothing moves the finance rating from its middle:
    // 50 + 10 = 60.
    EXPECT_EQ(w.finanz, 60);
    EXPECT_EQ(m.Vorstand_Vermoegen, 500000);
    // the half-time talk: a second counter with a motivation above 120 pulls
    // the team rating towards 100
    for (int32_t motivation : {120, 121}) {
        // With motivation 121 the rating becomes (90 * 28 + 1000) / 100 = 35, plus 10 is 45. At
        // exactly 120 it stays at 38.
        m.Halbzeit[HZ_DROHUNGEN] = 2;
        m.Halbzeit[HZ_MOTIVATION] = motivation;
        // Set again before each call so that every case starts from the same expected place,
        // whatever the previous call left in the record.
        m.Vorstand_Ansehen = Liga_Status.Erster_Verein[2] + 4;
        EXPECT_EQ(Calc_Vereinswahl_Wertung(0).team, motivation > 120 ? (90 * (4 * 50 / 7) + 1000) / 100 + 10 : 4 * 50 / 7 + 10);
    }
    m.Halbzeit[HZ_DROHUNGEN] = 0;
    // a second training camp booked: only its first day counts
    struct Lager {
        int zeile, buchung;
        // The first case gives (85 * 28 + 1500) / 100 = 38, plus 10 is 48; the other three leave
        // the plain 38.
        int32_t team;
    } lager[] = {{LAGER_BEGINN, 1, (85 * (4 * 50 / 7) + 1500) / 100 + 10},
                 {LAGER_BEGINN, 0, 4 * 50 / 7 + 10},
                 {LAGER_ENDE, 0, 4 * 50 / 7 + 10},
                 {LAGER_ENDE, 1, 4 * 50 / 7 + 10}};
    for (const Lager& l : lager) {
        // Clears the booking of the previous case, which would otherwise still count in this one.
        std::memset(m.Lagerbuchung, 0, sizeof m.Lagerbuchung);
        m.Lagerbuchung[l.zeile][l.buchung] = 40;
        m.Vorstand_Ansehen = Liga_Status.Erster_Verein[2] + 4;
        EXPECT_EQ(Calc_Vereinswahl_Wertung(0).team, l.team) << l.zeile << " " << l.buchung;
    }
    std::memset(m.Lagerbuchung, 0, sizeof m.Lagerbuchung);
    // the debt still to repay counts against his wealth
    Kredit_Matrix[0][0] = Kredit{300000, 330000, 10000, 33, 0, 0};
    // The amount to repay, 330000, is taken off the balance of 500000, leaving 170000. That is
    // 330000 less than the recorded wealth, so the rating loses 11 points: 50 - 11 + 10 = 49. The
    // call also stores the new wealth, the base for the next comparison.
    m.Vorstand_Vermoegen = 500000;
    w = Calc_Vereinswahl_Wertung(0);
    EXPECT_EQ(w.finanz, (170000 - 500000) / 30000 + 50 + 10);
    EXPECT_EQ(m.Vorstand_Vermoegen, 170000);
    Kredit_Matrix[0][0] = Kredit{};
    // a balance above a million lowers the finance rating by 15 %
    m.Kontostand = 1500000;
    // The balance counts towards wealth with no more than a million, so the wealth is unchanged
    // and the rating starts at 50. The 15 % cut gives 42, plus 10 is 52; counting the full 1500000
    // would give a higher figure.
    m.Vorstand_Vermoegen = 1000000;
    w = Calc_Vereinswahl_Wertung(0);
    EXPECT_EQ(w.finanz, 85 * 50 / 100 + 10);
}

TEST_F(Vereinswahl_Test, Offers_Repeat_For_The_Same_Start_Value)
{
    // The generator state is set to a known value because the offers draw from their own start
    // value, and the game's random sequence must go on as if no list had been made.
    Zufall_Spiel_Zustand = 1234;
    const int n = Generate_Vereins_Angebote(777777);
    EXPECT_EQ(Zufall_Spiel_Zustand, 1234) << "the game generator is left as it was";
    ASSERT_GE(n, 1);
    ASSERT_LE(n, ANGEBOTE_MAX);
    EXPECT_GE(Vereins_Angebote[0].verein, 80);
    EXPECT_LE(Vereins_Angebote[0].verein, 89);
    // The second call writes into the same global table, so the first list has to be copied before
    // the two can be compared.
    Vereins_Angebot erste[ANGEBOTE_MAX];
    std::copy(Vereins_Angebote, Vereins_Angebote + n, erste);
    for (int i = 0; i < n; i++) {
        EXPECT_NE(Vereins_Angebote[i].verein, 40) << "never his own club";
        // Whole steps of 100000 matter later: the deposits are made in the same steps and must use
        // up the amount without a remainder.
        EXPECT_EQ(Vereins_Angebote[i].wertpapiere % 100000, 0);
    }
    EXPECT_EQ(Generate_Vereins_Angebote(777777), n);
    for (int i = 0; i < n; i++) EXPECT_EQ(Vereins_Angebote[i].verein, erste[i].verein);
    // other start values give other lists
    std::set<int> erste_vereine;
    for (int saat = 0; saat < 50; saat++) {
        Generate_Vereins_Angebote(saat * 80011);
        erste_vereine.insert(Vereins_Angebote[0].verein);
    }
    EXPECT_GT(erste_vereine.size(), 3u);
}

// A last place against an expected title and a wealth fallen from 3000000 to a debt push the
// ratings down far enough for a certain dismissal. The season record and today's opponent get
// values beforehand so that their reset can be seen.
TEST_F(Vereinswahl_Test, Dismissal_Ends_At_A_New_Club)
{
    Spielmodus = SPIELMODUS_VEREIN;
    Manager_Satz& m = Manager[0];
    m.Liga_Vorjahr = 2;
    m.Runden_Platz[33] = 17;
    m.Vorstand_Ansehen = Liga_Status.Erster_Verein[2];  // he was to win the league and came last
    m.Kontostand = -2000000;
    m.Vorstand_Vermoegen = 3000000;
    std::snprintf(m.Name, sizeof m.Name, "Hans");
    m.Saisonbilanz[0][0] = 3;
    Heute_Gegner[0] = 41;
    // No answers are queued, and the questions then let the change go through.
    Requester_Reset();
    EXPECT_EQ(Handle_Vereinswahl(), 0);
    EXPECT_NE(m.Verein, 40);
    EXPECT_TRUE(Vereins_Flags[m.Verein] & F_MENSCH);
    EXPECT_FALSE(Vereins_Flags[40] & F_MENSCH);
    EXPECT_EQ(Requester_Aufrufe().size(), 3u) << "asked three times";
    // By the encoding of the expected place, the new board expects him eleventh, counting from 0.
    EXPECT_EQ(m.Vorstand_Ansehen, Liga_Status.Erster_Verein[m.Liga] + 10);
    for (const auto& a : Requester_Aufrufe()) EXPECT_EQ(a.art, Requester_Art::FRAGE);
    // he took the new club over with a new record: name kept, the offer's
    // balance, his career records begun anew
    EXPECT_STREQ(m.Name, "Hans");
    EXPECT_EQ(m.Kontostand, Vereins_Angebote[Angebot_Gewaehlt].konto);
    EXPECT_EQ(m.Kontostand_Saisonstart, m.Kontostand);
    EXPECT_EQ(m.Liga, Get_Liga_Von_Verein(m.Verein));
    EXPECT_EQ(m.Saisonbilanz[0][0], 0xFF);
    EXPECT_EQ(m.Abwerbe_Ziele[0], -1);
    EXPECT_EQ(m.Formationen_Feld, 15);
    EXPECT_EQ(Heute_Gegner[0], -1) << "the new club plays no match of his today";
    // in the national-team game nothing happens
    Spielmodus = SPIELMODUS_NATIONAL;
    // 51 is also what a won vote returns, so a caller sees the same result as for a manager who
    // keeps his post.
    EXPECT_EQ(Handle_Vereinswahl(), 51);
}

TEST_F(Vereinswahl_Test, A_No_To_Any_Question_Changes_Nothing)
{
    Generate_Vereins_Angebote(4242);
    Angebot_Gewaehlt = 0;
    const int32_t konto = Manager[0].Kontostand = 12345;
    // Each round says no to a different question. The count of nein + 1 shows that the questions
    // stop at the first no, and the checks after it show that nothing was written before all three
    // were answered.
    for (int nein = 0; nein < 3; nein++) {
        std::vector<int> antworten = {1, 1, 1};
        antworten[nein] = 0;
        Requester_Reset();
        Requester_Antworten(antworten);
        EXPECT_EQ(Change_Verein(), 0);
        EXPECT_EQ(Requester_Aufrufe().size(), size_t(nein + 1));
        EXPECT_EQ(Manager[0].Verein, 40);
        EXPECT_EQ(Manager[0].Kontostand, konto);
        EXPECT_TRUE(Vereins_Flags[40] & F_MENSCH);
    }
    Requester_Reset();
    // Owners are stored as manager number plus 1, with 0 for nobody, so 1 stands for manager 0.
    Immobilien_Tabelle[2][3] = 1;  // his
    Immobilien_Tabelle[2][4] = 2;  // another manager's
    Kredit_Matrix[0][0] = Kredit{100000, 120000, 5000, 24, 2, 10000};
    EXPECT_EQ(Change_Verein(), 1);
    EXPECT_EQ(Immobilien_Tabelle[2][3], 0);
    EXPECT_EQ(Immobilien_Tabelle[2][4], 2);
    EXPECT_EQ(Kredit_Matrix[0][0].Rate, 0);
    EXPECT_EQ(Manager[0].Verein, Vereins_Angebote[0].verein);
    EXPECT_EQ(Manager[0].Kontostand, Vereins_Angebote[0].konto);
}

// The new club's season forecast is worked out with the change: the licence
// test and the sponsors' standing measure the season by it. It is the
// forecast of the new club as it stands, the old club's bank loan gone: for
// the rest of the season during it, and for the whole coming season at the
// season change's board vote, when the calendar says the old one is over.
TEST_F(Vereinswahl_Test, The_New_Club_Comes_With_Its_Season_Forecast)
{
    // Walks day by day to the next 1 July, reading the month and day that Calc_Datum leaves in
    // globals. The limit of 400 days covers a full year from any start.
    uint32_t erster_juli = Tag_Absolut + 1;
    for (; erster_juli < Tag_Absolut + 400; erster_juli++) {
        Calc_Datum(erster_juli, nullptr, false);
        if (Datum_Monat == 7 && Datum_Tag == 1) break;
    }
    const struct Fall {
        const char* name;
        uint32_t tag;
        uint16_t kalender;
        // The value -1 for the months means that any positive number will do, as the rest of the
        // season depends on the start day.
        int modus;  // the forecast it must equal
        int monate;
    } faelle[] = {
        {"during the season", Tag_Absolut, 0, PROGNOSE_REAL, -1},
        {"at the season change", erster_juli, 5, PROGNOSE_ZUKUNFT, 12},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tag_Absolut = f.tag;
        Kalender_Cursor = f.kalender;
        Generate_Vereins_Angebote(4242);
        Angebot_Gewaehlt = 0;
        // Zero and another mode are put in first, so that the checks below prove that the change
        // itself worked out a forecast.
        Manager[0].Prognose = 0;
        Manager[0].Prognose_Modus = PROGNOSE_BISHER;
        Kredit_Matrix[0][0] = Kredit{1000000, 1200000, 50000, 24, 2, 10000};
        // The previous case moved him to another club, so the flag is set at whichever club he has
        // now.
        Vereins_Flags[Manager[0].Verein] |= F_MENSCH;
        Requester_Reset();
        ASSERT_EQ(Change_Verein(), 1);
        // Kept in a copy because the calculation below overwrites the field. The forecast is then
        // repeated in the mode expected for this case and must come to the same amount.
        const int32_t prognose = Manager[0].Prognose;
        EXPECT_NE(prognose, 0);
        EXPECT_EQ(Manager[0].Prognose_Modus, PROGNOSE_REAL);
        Manager_Aktuell = 0;
        Manager[0].Prognose_Modus = f.modus;
        Prognose_Anforderung = ANFORDERUNG_ALLES;
        Calc_Prognose(1, 1);
        EXPECT_EQ(Manager[0].Prognose, prognose);
        if (f.monate >= 0) { EXPECT_EQ(Prognose_Werte.Monate, f.monate); }
        else { EXPECT_GT(Prognose_Werte.Monate, 0); }
    }
}

TEST_F(Vereinswahl_Test, The_New_Club_Hands_Out_Deposits_And_Shares)
{
    struct Fall {
        int32_t wertpapiere;
        // Upper limit for the number of deposits: 300000 could be split into three lots of 100000,
        // but no more than two are allowed.
        int max_festgelder;
    } faelle[] = {{0, 0}, {100000, 1}, {1000000, 5}, {300000, 2}};
    // Every share needs a price here, since packets are charged against the portfolio by their
    // worth.
    for (int k = 0; k < AKTIEN_ANZAHL; k++) Aktien_Tabelle[k][AKTIE_HEUTE] = uint8_t(50 + 10 * k);
    for (const Fall& f : faelle) {
        Generate_Vereins_Angebote(4242);
        Angebot_Gewaehlt = 0;
        Vereins_Angebote[0].wertpapiere = f.wertpapiere;
        Vereins_Angebote[0].aktien = 200000;
        Manager_Aktuell = 0;
        Vereins_Flags[Manager[0].Verein] |= F_MENSCH;
        // his old deposits and shares go, whatever the new club brings
        Set_Festgeld(Manager[0].Festgeld[9], Festgeld{777, 1, 1, 1, 1});
        Set_Aktien_Bestand(3, 0, 4444);
        Set_Aktien_Bestand(3, 1, 55);
        // The same owner code as for property: entry 4 belongs to manager 0 and must be freed,
        // entry 5 to manager 1 and must stay.
        Umfeld_Kandidaten[4] = 1;
        Umfeld_Eingestellt[4] = 1;
        Umfeld_Kandidaten[5] = 2;
        Requester_Reset();
        ASSERT_EQ(Change_Verein(), 1);
        int n = 0;
        int32_t summe = 0;
        for (int i = 0; i < FESTGELD_SLOTS; i++) {
            const Festgeld d = Get_Festgeld(Manager[0].Festgeld[i]);
            // An amount of zero marks an empty slot.
            if (d.Betrag == 0) continue;
            n++;
            summe += d.Betrag;
            EXPECT_EQ(d.Betrag % 100000, 0);
            EXPECT_GE(d.Faellig - int32_t(Tag_Absolut), 200);
            EXPECT_LE(d.Faellig - int32_t(Tag_Absolut), 3000);
            EXPECT_GE(d.Zinssatz, 50);
            EXPECT_LE(d.Zinssatz, 90);
            EXPECT_LE(d.Ausgeber, 5);
            EXPECT_GE(d.Laufzeit, 1);
        }
        EXPECT_EQ(summe, f.wertpapiere) << "the securities are used up exactly";
        EXPECT_LE(n, f.max_festgelder);
        if (f.wertpapiere >= 200000) { EXPECT_GE(n, 1); }
        // shares handed out; every packet counts his whole holding of that
        // share against the portfolio, so the worth is no more than the
        // portfolio plus the last holding
        int stueck = 0;
        for (int k = 0; k < AKTIEN_ANZAHL; k++) stueck += Get_Aktien_Bestand(k, 0);
        EXPECT_GE(stueck, 20);
        EXPECT_GT(Calc_Aktien_Wert(0), 0);
        EXPECT_LE(Calc_Aktien_Wert(0), 200000 + 4444 * 160);
        EXPECT_EQ(Get_Aktien_Bestand(3, 1), 55) << "another manager's shares stay";
        EXPECT_EQ(Umfeld_Kandidaten[4], 0);
        EXPECT_EQ(Umfeld_Eingestellt[4], 0);
        EXPECT_EQ(Umfeld_Kandidaten[5], 2);
        // The recorded wealth must match the new holdings, with the balance capped at a million,
        // or the next vote would measure him against the old club's figures.
        EXPECT_EQ(Manager[0].Vorstand_Vermoegen,
                  std::min<int32_t>(Manager[0].Kontostand, 1000000) + summe + Calc_Aktien_Wert(0));
        for (int k = 0; k < AKTIEN_ANZAHL; k++) Set_Aktien_Bestand(k, 0, 0);
    }
}

// Without prices a packet costs nothing and the portfolio never shrinks, so the limit of a hundred
// packets has to end the loop. At 20 to 40 shares each that makes 2000 to 4000 shares.
TEST_F(Vereinswahl_Test, A_Portfolio_Of_Shares_Without_Price_Ends)
{
    Aktien_Reset();
    Generate_Vereins_Angebote(4242);
    Angebot_Gewaehlt = 0;
    Vereins_Angebote[0].aktien = 500000;
    Requester_Reset();
    ASSERT_EQ(Change_Verein(), 1);
    int stueck = 0;
    for (int k = 0; k < AKTIEN_ANZAHL; k++) {
        stueck += Get_Aktien_Bestand(k, 0);
        EXPECT_LE(Get_Aktien_Bestand(k, 0), AKTIEN_BESTAND_MAX);
    }
    EXPECT_GE(stueck, 100 * 20) << "a hundred packets are handed out, then it stops";
    EXPECT_LE(stueck, 100 * 40);
}

}  // namespace
