#include "match/spielstart.h"

#include <gtest/gtest.h>

#include <cstring>

#include "match/ergebnis.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "support/spiel_runde.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

namespace {

// Cup clubs of equal class play each other: many level ties.
class Spielstart_Test : public Spieltag_Welt {
protected:
    // One competition record of 32 pairings of cup clubs.
    Spielrunde& Runde(uint8_t flags, const uint16_t* anders)
    {
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = WB_DFB_POKAL + 1;
        r.Flags = flags;
        r.Anzahl = RUNDE_PAARUNGEN_MAX;
        for (int i = 0; i < 2 * RUNDE_PAARUNGEN_MAX; i++) r.Paare_Puffer[i] = uint16_t(ERSTER_POKAL_VEREIN + i);
        r.Paare = r.Paare_Puffer;
        std::fill(std::begin(worte), std::end(worte), WORT_OFFEN);
        r.Ergebnis = worte;
        if (anders) {
            std::copy(anders, anders + RUNDE_PAARUNGEN_MAX, andere);
            r.Ergebnis_Anderes = andere;
        }
        Spielrunden_Anzahl = 1;
        return r;
    }
    uint16_t worte[RUNDE_PAARUNGEN_MAX];
    uint16_t andere[RUNDE_PAARUNGEN_MAX];
};

TEST_F(Spielstart_Test, ADecidingTieAlwaysHasAWinnerAndItsMark)
{
    struct Fall {
        const char* name;
        uint8_t flags;
        bool zwei;
    } faelle[] = {
        {"single match", SR_HEIMPLATZ | RUNDE_KO | SR_ENTSCHEIDUNG, false},
        {"second leg with away goals", SR_HEIMPLATZ | RUNDE_KO | SR_ENTSCHEIDUNG | SR_ZWEI_SPIELE | SR_AUSWAERTSTORE, true},
    };
    int verlaengert = 0, elfmeter = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int saat = 1; saat <= 20; saat++) {
            Init_Zufall(uint32_t(saat));
            uint16_t hin[RUNDE_PAARUNGEN_MAX];
            for (int p = 0; p < RUNDE_PAARUNGEN_MAX; p++) hin[p] = Make_Ergebnis_Wort(p % 3, p % 2, 0);
            Spielrunde& r = Runde(f.flags, f.zwei ? hin : nullptr);
            Spielstart();
            for (int p = 0; p < RUNDE_PAARUNGEN_MAX; p++) {
                ASSERT_TRUE(Is_Wort_Gespielt(worte[p]));
                EXPECT_NE(Get_Runden_Sieger(worte, r.Ergebnis_Anderes, p, r.Flags), 2) << "pairing " << p;
                const int marke = Wort_Marke(worte[p]);
                verlaengert += marke == MARKE_VERLAENGERUNG;
                elfmeter += marke == MARKE_ELFMETER;
                // the whistle goes in stoppage time, after extra time at 121
                if (marke == MARKE_NORMAL) {
                    EXPECT_GE(r.Abpfiff[p], 91);
                    EXPECT_LE(r.Abpfiff[p], 94);
                } else {
                    EXPECT_EQ(r.Abpfiff[p], 121);
                }
                EXPECT_TRUE(r.Entschieden & (1u << p));
            }
        }
    }
    EXPECT_GT(verlaengert, 0);
    EXPECT_GT(elfmeter, 0);
}

TEST_F(Spielstart_Test, AFirstLegMayEndLevelAndGoesToNoExtraTime)
{
    Runde(SR_HEIMPLATZ | RUNDE_KO | SR_ZWEI_SPIELE, nullptr);
    Spielstart();
    int remis = 0;
    for (uint16_t w : worte) {
        EXPECT_EQ(Wort_Marke(w), MARKE_NORMAL);
        remis += Wort_Tore_Heim(w) == Wort_Tore_Gast(w);
    }
    EXPECT_GT(remis, 0);
}

TEST_F(Spielstart_Test, LeagueRoundsScoreOnlyUnplayedMatchesAndListTheGoals)
{
    Liga_Ergebnisse_Reset();
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    r.Art = 0;
    r.Flags = SR_HEIMPLATZ;
    r.Liga = 5;
    r.Anzahl = 6;
    for (int i = 0; i < 12; i++) r.Paare_Puffer[i] = uint16_t(90 + i);
    r.Paare = r.Paare_Puffer;
    r.Liga_Ergebnis = Liga_Ergebnisse[5][0];
    r.Liga_Ergebnis[2] = ERGEBNIS_VERLEGT;
    Spielrunden_Anzahl = 1;
    Spielstart();
    int tore = 0;
    for (int p = 0; p < 6; p++) {
        if (p == 2) {
            EXPECT_EQ(r.Liga_Ergebnis[p], ERGEBNIS_VERLEGT) << "a postponed match waits for its new date";
            continue;
        }
        const uint8_t e = r.Liga_Ergebnis[p];
        ASSERT_TRUE(Is_Liga_Ergebnis(e));
        int gelistet = 0;
        for (uint8_t m : r.Bericht[p].Tor_Minute) gelistet += m != 0;
        EXPECT_EQ(gelistet, std::min(TORLISTE_PLAETZE, Liga_Tore_Heim(e) + Liga_Tore_Gast(e)));
        tore += Liga_Tore_Heim(e) + Liga_Tore_Gast(e);
    }
    EXPECT_EQ(uint32_t(tore), r.Tore);
}

TEST_F(Spielstart_Test, AFullGoalListDropsItsOldestGoal)
{
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    for (int i = 1; i <= 12; i++) Add_Tor(&r, 0, i & 1, 100 + i, i);
    EXPECT_EQ(r.Bericht[0].Tor_Minute[0], 2);
    EXPECT_EQ(r.Bericht[0].Tor_Schuetze[0], 102);
    EXPECT_EQ(r.Bericht[0].Tor_Minute[10], 12);
    EXPECT_EQ(r.Bericht[0].Tor_Seite[10], 0);
}

TEST_F(Spielstart_Test, AManagersResultsGoIntoHisRecords)
{
    Manager_Anzahl = 1;
    Spielstufe = 4;
    Manager_Satz& m = Manager[0];
    m.Verein = 90;
    m.Liga = 3;  // Oberliga: the premium counts level 2
    m.Ereignis[3] = 5;
    m.Kontostand = 0;
    std::memset(Gegner_Bilanz_Tabelle[0], 0xFF, sizeof Gegner_Bilanz_Tabelle[0]);
    Spielrunde& r = Spielrunden[0];
    std::memset(&r, 0, sizeof r);
    const uint16_t paare[6] = {90, 91, 92, 90, 90, 357};
    std::copy(paare, paare + 6, r.Paare_Puffer);
    r.Paare = r.Paare_Puffer;
    r.Anzahl = 3;

    Set_Manager_Ergebnis(&r, 0, 2, 1);  // a home win in the league
    EXPECT_EQ(m.Kontostand, 10000) << "5 x (4 - 2) x 1,000 DM";
    Set_Manager_Ergebnis(&r, 1, 3, 0);  // an away defeat
    EXPECT_EQ(m.Kontostand, 10000);
    r.Art = WB_DFB_POKAL + 1;
    Set_Manager_Ergebnis(&r, 2, 4, 0);  // a cup win against a national team
    EXPECT_EQ(m.Kontostand, 10000) << "the premium is for league wins";

    EXPECT_EQ(m.Letzte_Ergebnisse[0], 4);
    EXPECT_EQ(m.Letzte_Ergebnisse[1], 3);
    EXPECT_EQ(m.Letzte_Ergebnisse[2], 2 + 16 * 1);
    EXPECT_EQ(m.Letzte_Paarungen[0], 90);
    EXPECT_EQ(m.Letzte_Paarungen[1], 357);
    EXPECT_EQ(m.Letzte_Paarungen[4], 90);
    EXPECT_EQ(m.Letzte_Paarungen[5], 91);
    EXPECT_EQ(Gegner_Bilanz_Tabelle[0][91][0], 2 + 16 * 1) << "home half: own goals first";
    EXPECT_EQ(Gegner_Bilanz_Tabelle[0][92][5], 0 + 16 * 3) << "away half";
    EXPECT_EQ(Gegner_Bilanz_Tabelle[0][92][0], 0xFF);
}

}  // namespace
