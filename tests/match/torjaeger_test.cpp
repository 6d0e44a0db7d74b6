/*
 * Tests the ranked scorer list and the question loop that steps through a scorer's stored goals.
 * Each case first writes players into the squad tables and, where needed, goals into the scene
 * index. Only then does it build the list, because rows take their order and their first stored
 * goal from that data. Choosing a scene works on a row of the built list and moves the scene kept
 * there, so later steps depend on earlier ones. Scripted requester answers stand in for the
 * player, and the recorded questions are checked afterwards.
 */
#include "match/torjaeger.h"

#include <gtest/gtest.h>

#include <string>

#include "match/torszenen.h"
#include "match/torszenen_rahmen.h"
#include "support/ein_mensch.h"
#include "ui/requester.h"
#include "world/lookup.h"
#include "world/weltdaten.h"

namespace {

class Torjaeger_Test : public Torszenen_Rahmen {
protected:
    void SetUp() override
    {
        Torszenen_Rahmen::SetUp();
        // The list is global, so it is emptied here; otherwise rows and chosen scenes of an
        // earlier test would remain.
        Torjaegerliste = Torjaeger_Liste{};
    }
    // Squad place i of club c holds player p with goals and assists.
    static void Spieler(int verein, int platz, int spieler, int tore, int vorlagen)
    {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        ASSERT_LT(platz, anzahl);
        Kader_Tabelle[erster + platz] = uint16_t(spieler);
        // Put_Feld starts from 0, so the whole word is replaced and a second call for the same
        // player does not add to his numbers.
        Spieler_Wort_B[spieler] = Put_Feld(0, B_TORE, uint32_t(tore));
        Spieler_Wort_C[spieler] = Put_Feld(0, C_VORLAGEN, uint32_t(vorlagen));
    }
    // Stored goals of the scorer: index lines (and no files).
    void Tore(int spieler, int anzahl)
    {
        // Goal i gets day 30 + i, minute 10 + i and home score i + 1, so a question's text tells
        // which goal it shows: the second is minute 11 at 2 : 0.
        for (int i = 0; i < anzahl; i++) {
            Torszenen_Abfrage a;
            a.schuetze = spieler;
            a.heim = 1;
            a.gast = 2;
            a.tag = 30 + i;
            a.minute = 10 + i;
            a.tore_heim = i + 1;
            ASSERT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_ANHAENGEN, &a, 1), 1);
        }
    }
};

TEST_F(Torjaeger_Test, List_Is_Sorted_With_Equal_Sums_In_Visiting_Order)
{
    Spieler(0, 0, 100, 5, 0);
    Spieler(0, 3, 101, 7, 1);
    Spieler(1, 0, 102, 5, 4);
    Spieler(2, 1, 103, 0, 9);
    Spieler(90, 0, 104, 20, 0);  // a foreign league
    Tore(102, 2);
    Tore(101, 1);

    // Goals alone count here: 101 has 7, while 100 and 102 tie on 5 and stay in club order. 103
    // has only assists and is left out.
    Make_Torjaegerliste(0, 2);
    ASSERT_EQ(Torjaegerliste.anzahl, 3);
    const int reihe[] = {101, 100, 102};
    for (int i = 0; i < 3; i++) EXPECT_EQ(Torjaegerliste.eintrag[i].spieler, reihe[i]) << i;
    EXPECT_EQ(Torjaegerliste.eintrag[0].gespeichert, 1);
    EXPECT_EQ(Torjaegerliste.eintrag[1].gespeichert, 0);
    EXPECT_EQ(Torjaegerliste.eintrag[2].gespeichert, 2);
    EXPECT_EQ(Torjaegerliste.eintrag[2].szene.minute, 10);  // the first of them
    EXPECT_EQ(Torjaegerliste.eintrag[2].verein, 1);
    EXPECT_EQ(Torjaegerliste.ueberschrift, 110);
    EXPECT_EQ(Torjaegerliste.unterzeile, 113);

    // With the 4 added, assists count too: 102 comes to 5 + 4 and 103 to 0 + 9, so 103 now enters
    // the list.
    Make_Torjaegerliste(0, 2 | 4);
    ASSERT_EQ(Torjaegerliste.anzahl, 4);
    const int scorer[] = {102, 103, 101, 100};  // 9, 9, 8, 5
    for (int i = 0; i < 4; i++) EXPECT_EQ(Torjaegerliste.eintrag[i].spieler, scorer[i]) << i;
    EXPECT_EQ(Torjaegerliste.ueberschrift, 112);

    // only human managers' clubs
    Ein_Mensch(2, Mensch_Flagge::Lassen);
    Make_Torjaegerliste(0, 1 | 4);
    ASSERT_EQ(Torjaegerliste.anzahl, 1);
    EXPECT_EQ(Torjaegerliste.eintrag[0].spieler, 103);
    EXPECT_EQ(Torjaegerliste.unterzeile, 114);
}

TEST_F(Torjaeger_Test, List_Keeps_The_Best_Twenty_And_Gives_The_Scroll_Limit)
{
    // Players 0 to 17 take the first place of clubs 0 to 17, the other six the second place of
    // clubs 0 to 5. Goals run from 1 to 7, and four players (i = 0, 7, 14, 21) have just 1.
    for (int i = 0; i < 24; i++) Spieler(i % 18, i / 18, 200 + i, 1 + i % 7, 0);
    Ein_Mensch(5, Mensch_Flagge::Lassen);
    const uint8_t knoepfe[5] = {1, 0, 0, 1, 0};
    EXPECT_EQ(Init_Torjaegerliste(knoepfe), 16);
    // A full list shows that these buttons take in the whole league; club 5 alone has only two of
    // the scorers.
    ASSERT_EQ(Torjaegerliste.anzahl, TORJAEGER_MAX);
    for (int i = 1; i < TORJAEGER_MAX; i++)
        EXPECT_GE(Torjaegerliste.eintrag[i - 1].tore, Torjaegerliste.eintrag[i].tore) << i;
    EXPECT_EQ(Torjaegerliste.eintrag[TORJAEGER_MAX - 1].tore, 2);  // the four 1s dropped out
}

TEST_F(Torjaeger_Test, Stepping_Wraps_To_The_First_Goal)
{
    Spieler(0, 0, 100, 3, 0);
    Tore(100, 3);
    Make_Torjaegerliste(0, 2);
    ASSERT_EQ(Torjaegerliste.eintrag[0].gespeichert, 3);
    // the row shows the first goal: "mehr" goes on from there, and after
    // the third comes the first again
    EXPECT_EQ(Torjaegerliste.eintrag[0].szene.nummer, 0);
    // Three times 0 steps on and the 1 takes the goal shown, so four questions are asked and the
    // second goal, number 1, is kept in the row.
    Requester_Antworten({0, 0, 0, 1});
    EXPECT_EQ(Choose_Torszene(0), 1);
    const auto& fragen = Requester_Aufrufe();
    ASSERT_EQ(fragen.size(), 4u);
    const int minuten[4] = {11, 12, 10, 11};
    for (int i = 0; i < 4; i++)
        EXPECT_NE(fragen[size_t(i)].text.find(std::to_string(minuten[i]) + ".Minute"), std::string::npos) << i;
    EXPECT_NE(fragen[0].text.find("\r2  :  0"), std::string::npos);
    EXPECT_EQ(Torjaegerliste.eintrag[0].szene.nummer, 1);
    EXPECT_EQ(Torjaegerliste.eintrag[0].szene.tag, 31);
    // the next choice starts after the chosen goal
    Requester_Reset();
    Requester_Antworten({1});
    EXPECT_EQ(Choose_Torszene(0), 1);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_NE(Requester_Aufrufe()[0].text.find("12.Minute"), std::string::npos);
    EXPECT_EQ(Torjaegerliste.eintrag[0].szene.nummer, 2);

    // a scorer without stored goals asks nothing
    Spieler(0, 1, 101, 1, 0);
    // The list is rebuilt so that 101 gets a row; with 1 goal against 3 he stands in row 1.
    Make_Torjaegerliste(0, 2);
    Requester_Reset();
    EXPECT_EQ(Choose_Torszene(1), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

// A pairing whose names do not fit one line of the question is asked with
// the short names, so that minute and score stay in the box.
TEST_F(Torjaeger_Test, A_Long_Pairing_Is_Asked_With_The_Short_Names)
{
    Namen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, Vereinsname_Offset,
          {{1, "Sportgemeinschaft Elbsandstein"}, {2, "1. FC Rheinfelsen"}, {3, "SV Ost"}, {4, "TuS West"}});
    Namen(&Kurzname_Pool, &Kurzname_Pool_Groesse, Kurzname_Offset,
          {{1, "Elbsandstein"}, {2, "Rheinfelsen"}, {3, "Ost"}, {4, "West"}});
    Spieler(0, 0, 100, 2, 0);
    // The first stored goal is the short pairing 3 against 4, the second the long one 1 against 2.
    // As stepping begins after the first goal, the long pairing is asked first and the short one
    // after the wrap.
    for (int i = 0; i < 2; i++) {
        Torszenen_Abfrage a;
        a.schuetze = 100;
        a.heim = i ? 1 : 3;
        a.gast = i ? 2 : 4;
        a.tag = 30;
        a.minute = 20 + i;
        ASSERT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_ANHAENGEN, &a, 1), 1);
    }
    Make_Torjaegerliste(0, 2);
    Requester_Antworten({0, 1});
    EXPECT_EQ(Choose_Torszene(0), 1);
    ASSERT_EQ(Requester_Aufrufe().size(), 2u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, "Spiel:\rElbsandstein-Rheinfelsen\r21.Minute\r0  :  0");
    // The short pairing keeps its full names, so the choice of names is made anew for each
    // question.
    EXPECT_EQ(Requester_Aufrufe()[1].text, "Spiel:\rSV Ost-TuS West\r20.Minute\r0  :  0");
}

}  // namespace
