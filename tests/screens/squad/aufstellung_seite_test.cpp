// The line-up board's own players driven by scripted presses through the
// page's pass, as the Setup menu and the half-time menu run it.

#include "screens/squad/aufstellung.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "screens/squad/aufstellung_team.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/test_kader.h"
#include "support/ui_spiel.h"
#include "world/gegner_bilanz.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

constexpr int SEITE_VEREIN = 5;
// the second and third bench plates, side by side in the row at the top
constexpr int PLATTE_Y = 60 + 22;
constexpr int PLATTE_X[2] = {100 + 32 + 16, 100 + 2 * 32 + 16};
// a press on a player not marked picks him up when still held after this
constexpr uint64_t PICK_UP_US = 200000;

// Manager 0 with club 5 and a full squad before a match, the eleven low on
// the pitch (none reaches into the bench row); the board built.
class Aufstellung_Seite_Test : public Ui_Spiel, public testing::WithParamInterface<Druck_Fall> {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Knopf_Masken();
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(SEITE_VEREIN);
        Test_Kader(SEITE_VEREIN, 100, 50, 50);
        for (int i = 0; i < 11; i++) {
            Kaderplatz_Tabelle[0][i].Position_X = int16_t(30 * i + 10);
            Kaderplatz_Tabelle[0][i].Position_Y = 120;
        }
        Heute_Gegner[0] = -1;
        schirm.Auf(Arbeits_Bild);
        Get_Tabelle_Aufstellung(Arbeits_Bild, Global_Rasen_Bild);
    }
    void TearDown() override
    {
        DeInit_Aufstellung();
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild));
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    static std::vector<int> Spieler()
    {
        std::vector<int> v;
        for (int i = 0; i < 24; i++) v.push_back(Test_Kader_Eintrag(SEITE_VEREIN, i) & KADER_SPIELER_MASKE);
        return v;
    }
    // The page's passes until the script has run out.
    void Laufen(uint64_t ende)
    {
        while (Host_Time_Us() < ende || Host_Events_Pending()) {
            Eingabe_Abfragen();
            Aufstellung_Seite_Pass(Arbeits_Bild);
            Host_Advance_Us(1000);
        }
    }
    Menu_Schirm schirm;
};

// A left press on a bench player acts on him, wherever the hand went on to
// (the player beside him): a click marks him, a click on the marked player
// is a drag that ends where it began, so it moves nobody and takes the mark
// away; only a press held while the hand goes on (on a player not marked:
// held past the pick-up) drags him onto the neighbour. A right press does
// nothing. Two quick clicks mark him and take the mark away again, each
// where it was made.
TEST_P(Aufstellung_Seite_Test, APressActsOnThePlayerPressed)
{
    const Druck_Fall& f = GetParam();
    const Aufstellung_Team& t = Aufstellung_Teams[0];
    const int p = Find_Aufstellung_Platz(t, PLATTE_X[0], PLATTE_Y), n = Find_Aufstellung_Platz(t, PLATTE_X[1], PLATTE_Y);
    ASSERT_GE(p, 0);
    ASSERT_GE(n, 0);
    ASSERT_NE(p, n);
    for (const bool markiert : {false, true}) {
        SCOPED_TRACE(markiert ? "the player marked before" : "no player marked");
        if (markiert) Mark_Aufstellung_Slot(p);
        ASSERT_EQ(Aufstellung_Aktuell, markiert ? p : -1);
        // the marked player is picked up at once, another one after a hold
        const bool gezogen = f.knopf == 1 && f.ziehen_nach > (markiert ? 0 : PICK_UP_US);
        std::vector<int> erwartet = Spieler();
        int aktuell = markiert ? p : -1;
        if (gezogen) {
            std::swap(erwartet[p], erwartet[n]);
            aktuell = -1;
        } else if (f.knopf == 1) {
            // each click marks him, or takes the mark away
            aktuell = ((markiert ? 1 : 0) + f.druecke) % 2 ? p : -1;
        }
        Laufen(f.skript(Host_Time_Us() + 20000, PLATTE_X[0], PLATTE_Y, PLATTE_X[1], PLATTE_Y));
        EXPECT_EQ(Aufstellung_Aktuell, aktuell);
        EXPECT_EQ(Spieler(), erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Aufstellung_Seite_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
