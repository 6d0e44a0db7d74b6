// Three whole seasons without a screen: the season changes move clubs through
// the pyramid, age the players and keep the high-score file.
#include "support/spiel_lauf.h"
#include "world/highscore.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/saisonende.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::set<int> Identitaeten(int von, int bis)
{
    std::set<int> s;
    for (int v = von; v < bis; v++) s.insert(Vereins_Identitaet[v]);
    return s;
}

TEST(Saisonwechsel_Lauf, Three_Seasons_Move_Clubs_Age_Players_And_Keep_The_High_Scores)
{
    Spiel_Vorgabe v;
    v.saisons = 3;
    v.vereine[0] = 30;
    Spiel_Lauf lauf(v);
    ASSERT_NE(Spiel_Kennung, 0);
    const int verein = Manager[0].Verein;
    std::vector<std::set<int>> ligen;
    for (int l = 0; l < 5; l++) ligen.push_back(Identitaeten(l * 18, l * 18 + 18));
    const std::set<int> amateure = Identitaeten(AMATEUR_ERSTER, AMATEUR_LETZTER + 1);
    // the human club's players neither retire nor move
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    const int spieler = Kader_Tabelle[erster] & KADER_SPIELER_MASKE;
    ASSERT_LT(spieler, SPIELER_ANZAHL);
    const uint32_t alter = Get_Feld(Spieler_Wort_B[spieler], B_ALTER);
    int wechsel = 0;
    std::vector<int> aufsteiger_b3;
    int alter_saison = Saison_Nummer;
    EXPECT_FALSE(lauf.Go_Bis([&](int) {
        if (Saison_Nummer != alter_saison) {
            alter_saison = Saison_Nummer;
            wechsel++;
            EXPECT_EQ(Letzter_Auf_Abstieg[0].anzahl, 3);
            EXPECT_EQ(Letzter_Auf_Abstieg[2].anzahl, 4);
            // a human club relegated from the Oberliga stays and is no pair
            const int b3 = Letzter_Auf_Abstieg[3].anzahl;
            EXPECT_TRUE(b3 == 3 || (b3 == 2 && Get_Liga_Von_Verein(Manager[0].Verein) == 4)) << b3;
            const int b1 = Letzter_Auf_Abstieg[1].anzahl;
            EXPECT_TRUE(b1 == 2 || b1 == 4) << b1;
        }
        return false;
    }));
    EXPECT_EQ(wechsel, 2) << "the third change ends the game";
    EXPECT_EQ(Saison_Nummer, 3);

    // every league exchanged clubs, and amateurs reached the Oberliga
    for (int l = 0; l < 5; l++) EXPECT_NE(Identitaeten(l * 18, l * 18 + 18), ligen[l]) << l;
    int aus_pool = 0;
    for (int id : Identitaeten(72, 90)) aus_pool += amateure.count(id);
    EXPECT_GE(aus_pool, 3);

    // three season starts aged the human club's player by three years
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[spieler], B_ALTER), alter + 3);
    // old players of computer clubs left for the free pool as young ones
    int pool = 0;
    for (int p = ERSTER_FREI_INLAND_PLATZ; p < ERSTER_FREI_AUSLAND_PLATZ; p++) pool += Kader_Tabelle[p] != KADER_LEER;
    EXPECT_GT(pool, 0);

    // the national teams played their tournaments: a World Cup or European
    // Championship winner stands in the title history
    int turniere = 0;
    for (int s = 0; s < 3; s++)
        for (int zeile : {5, 6}) turniere += Titel_Historie[zeile][s] >= NATIONALTEAM_HEIM && Titel_Historie[zeile][s] < VEREINE_ANZAHL;
    EXPECT_GE(turniere, 1);

    // the high-score file holds the manager (once per club he ran: players
    // sold to courting clubs may cost him his job)
    Highscore_Reset();
    Load_Save_Highscore(0);
    EXPECT_GT(Highscore_Liste[0].Punkte, 0);
    for (const auto& e : Highscore_Liste)
        if (e.Punkte > 0) EXPECT_STREQ(e.Manager, Manager[0].Name);
}

}  // namespace
