#include "business/tageslauf.h"

#include "business/finanzen.h"
#include "business/leihe.h"
#include "screens/squad/vertraege_seite.h"
#include "support/angebot_welt.h"
#include "support/ereignis_welt.h"
#include "world/geld.h"
#include "world/leihliste.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// A loan remission (event 9 of value v) costs v thousand DM in every month's
// running costs, for each manager who has one, until the byte is cleared; the
// rest of the running costs is the same for managers in the same position.
TEST(Tageslauf, TheMonthlyCostsBookTheLoanRemissionOfEveryManager)
{
    Ereignis_Welt_Start(5);
    Manager_Anzahl = 3;
    const uint8_t erlass[3] = {40, 0, 70};
    for (int m = 0; m < 3; m++) {
        Manager[m].Verein = uint16_t(5 + m);
        Manager[m].Kontostand = 10000;  // the costs are forced: the balance may go below zero
        Manager[m].Ereignis[9] = erlass[m];
        std::memset(Manager[m].Finanzzeilen, 0, sizeof Manager[m].Finanzzeilen);
        Manager_Abteilungen[m] = Manager_Abteilungen[0];
        std::memcpy(Manager[m].Werbeplatz, Manager[0].Werbeplatz, sizeof Manager[0].Werbeplatz);
        Manager[m].Marketing[1] = Manager[m].Marketing[2] = 0;
    }
    Manager[3].Ereignis[9] = 30;  // no manager plays in this slot
    Calc_Vertraege_Monat();
    const int32_t grund = 10000 - Manager[1].Kontostand;
    EXPECT_GE(grund, 74400) << "the stadium's upkeep at least";
    EXPECT_EQ(10000 - Manager[0].Kontostand, grund + 40000);
    EXPECT_EQ(10000 - Manager[2].Kontostand, grund + 70000);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], 40000);
    EXPECT_EQ(Manager[1].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], 0);
    Calc_Vertraege_Monat();
    EXPECT_EQ(Manager[0].Kontostand, 10000 - 2 * (grund + 40000)) << "every month again";

    // a national coach without a club: nobody pays running costs this month
    const int32_t vorher = Manager[1].Kontostand;
    Manager[0].Verein = NATIONALTEAM_HEIM;
    Calc_Vertraege_Monat();
    EXPECT_EQ(Manager[1].Kontostand, vorher);
    Ereignis_Welt_Ende();
}

// The season-end accounting sells the season tickets, which pays the
// champion's manager his premium; the club that was champion earlier (or
// club 0, the start value) gets nothing for it.
TEST(Tageslauf, TheSeasonEndPaysTheChampionsManagerOnly)
{
    struct Fall {
        int verein, meister;
        int32_t praemie;
    } faelle[] = {{5, 5, 700000}, {0, 3, 0}, {5, 0, 0}};
    for (const Fall& f : faelle) {
        Ereignis_Welt_Start(f.verein);
        for (Wettbewerb_Runde& r : Wettbewerb_Runden) r.Sieger = 0xFFF;
        Masters_Fest[0] = uint16_t(f.meister);
        Letzte_Sieger[0] = 0;
        const int32_t vorher = Manager[0].Kontostand;
        Manager[0].Kontostand_Saisonstart = vorher;  // a season without profit: no tax
        Calc_Saisonabschluss_Finanzen();
        EXPECT_EQ(Manager[0].Kontostand - vorher, f.praemie) << "club " << f.verein << ", champion " << f.meister;
        EXPECT_EQ(Hat_News(0, "Riesenfete!"), f.praemie != 0);
        Ereignis_Welt_Ende();
    }
}

// The monthly run on a human club (manager 0 at club 5) and a computer club.
class Monatslauf : public ::testing::Test {
protected:
    static constexpr int MENSCH = 5, COMPUTER = 20;
    void SetUp() override
    {
        Ereignis_Welt_Start(MENSCH);
        Vereins_Flags[MENSCH] |= F_MENSCH;
        gebucht = abfindung = 0;
        Book_Geld_Beobachter = [](int m, int32_t betrag) {
            if (m == 0) gebucht += betrag;
        };
        Gutschrift_Beobachter = [](int m, int32_t betrag) {
            if (m == 0) abfindung += betrag;
        };
    }
    void TearDown() override
    {
        Book_Geld_Beobachter = nullptr;
        Gutschrift_Beobachter = nullptr;
        Ereignis_Welt_Ende();
    }
    // A player of the club at its squad index i with the contract months.
    static int Spieler(int verein, int i, int spieler, int monate)
    {
        int e = 0, n = 0;
        Get_Kader_Bereich(verein, &e, &n);
        Setze_Spieler(e + i, spieler, 60);
        Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_VERTRAG, uint32_t(monate));
        return e + i;
    }
    static bool Im_Kader(int verein, int spieler) { return angebot_welt::Im_Kader(verein, spieler) >= 0; }
    static int64_t gebucht, abfindung;
};
int64_t Monatslauf::gebucht, Monatslauf::abfindung;

// A computer club never loses a player to his contract's end: he is extended
// or, refusing, stays with 0 months and is asked again the next month.
TEST_F(Monatslauf, AComputerClubsPlayerIsNeverLostAtContractEnd)
{
    for (int i = 0; i < 10; i++) Spieler(COMPUTER, i, 900 + i, i % 2);
    for (int monat = 0; monat < 6; monat++) {
        Calc_Vertraege_Monat();
        for (int i = 0; i < 10; i++) ASSERT_TRUE(Im_Kader(COMPUTER, 900 + i)) << "month " << monat << " player " << i;
    }
}

// A player who announced his retirement leaves at his contract's end; his
// club's manager gets the severance on the balance without a booking or a
// money line, and the player starts afresh in the free pool.
TEST_F(Monatslauf, ARetiringPlayersClubGetsTheSeveranceWithoutAFinanceLine)
{
    const int x = Spieler(MENSCH, 0, 700, 1);
    Spieler(MENSCH, 1, 701, 30);
    Kaderplatz_Tabelle[0][0].Flags |= KADERPLATZ_KARRIEREENDE;
    Spieler_Wort_B[700] = Put_Feld(Spieler_Wort_B[700], B_ALTER, 17);
    const int32_t vorher = Manager[0].Kontostand;
    const int32_t zeilen[2] = {Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN],
                               Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN]};
    Calc_Vertraege_Monat();
    EXPECT_GT(abfindung, 0);
    EXPECT_EQ(abfindung % 10000, 0);
    EXPECT_EQ(Manager[0].Kontostand, vorher - gebucht + abfindung);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN], zeilen[0]);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], zeilen[1]);
    EXPECT_TRUE(Hat_News(0, "Karriere beendet!"));
    EXPECT_TRUE(Hat_News(0, "Abfindung erhalten"));
    EXPECT_FALSE(Im_Kader(MENSCH, 700));
    EXPECT_EQ(Kader_Tabelle[x] & KADER_SPIELER_MASKE, 701) << "the squad closes up";
    EXPECT_LE(Get_Feld(Spieler_Wort_B[700], B_ALTER), 8u) << "he comes back young";
    bool im_pool = false;
    for (int i = ERSTER_FREI_INLAND_PLATZ; i < ERSTER_NATIONAL_PLATZ; i++) im_pool |= Kader_Tabelle[i] == 700;
    EXPECT_TRUE(im_pool);
}

// The squad's charts get one month a month for the first twelve months and
// then scroll: the oldest month drops out and the newest is last.
TEST_F(Monatslauf, TheChartsFillOneSlotAMonthThenScroll)
{
    Spieler(MENSCH, 0, 700, 40);
    Kaderplatz& k = Kaderplatz_Tabelle[0][0];
    for (int monat = 0; monat < 15; monat++) {
        Spieler_Wort_A[700] = Put_Feld(Spieler_Wort_A[700], A_FORM, uint32_t(8 * (monat + 1)));
        Calc_Vertraege_Monat();
        EXPECT_EQ(Manager[0].Monate_Anzahl, std::min(monat + 1, 12));
        const int h = std::min(monat, 11);
        EXPECT_EQ(Kaderplatz_Verlauf(k, VERLAUF_FORM, h), std::min(8 * (monat + 1) * 140 / 90, 255)) << monat;
        if (monat >= 1) {
            EXPECT_EQ(Kaderplatz_Verlauf(k, VERLAUF_FORM, h - 1), std::min(8 * monat * 140 / 90, 255)) << monat;
        }
        EXPECT_EQ(Kaderplatz_Verlauf(k, VERLAUF_KOENNEN, h), (60 + 60) * 3 / 2 * 255 / 300);
        EXPECT_EQ(Kaderplatz_Monate(k), monat + 1);
        EXPECT_EQ(k.Flags & KADERPLATZ_MONAT_ERLEDIGT, 0) << "the handled mark lasts one run";
    }
    EXPECT_EQ(Kaderplatz_Verlauf(k, VERLAUF_FORM, 0), 4 * 8 * 140 / 90) << "months 1-3 scrolled out";
}

// A manager who coaches only the national team has none of the managers'
// month, while the loans still end.
TEST_F(Monatslauf, ANationalCoachOnlyGetsNoneOfTheManagersMonth)
{
    Spieler(COMPUTER, 0, 700, 20);
    ASSERT_EQ(Add_Leihspieler(700, 30, COMPUTER, 1), 1);
    Manager[0].Verein = NATIONALTEAM_HEIM;
    Manager[0].Monate_Anzahl = 3;
    const int32_t vorher = Manager[0].Kontostand;
    Calc_Vertraege_Monat();
    EXPECT_EQ(Manager[0].Monate_Anzahl, 3);
    EXPECT_EQ(Manager[0].Kontostand, vorher);
    EXPECT_EQ(gebucht, 0);
    EXPECT_TRUE(Im_Kader(30, 700)) << "the loan ended";
    EXPECT_EQ(Find_Leihspieler(700), -1);
}

// A human manager is warned a month ahead; at the end the contracts page
// opens for him, and a player whose months are 0 stays in the squad.
TEST_F(Monatslauf, AHumanManagerIsWarnedAndAskedAtContractEnd)
{
    Spieler(MENSCH, 0, 700, 2);
    Calc_Vertraege_Monat();
    EXPECT_TRUE(Hat_News(0, "Vertrag l\204uft aus!"));
    EXPECT_EQ(Kaderplatz_Tabelle[0][0].Vertrag, 1);
    const int aufrufe = Vertraege_Aufrufe();
    Calc_Vertraege_Monat();
    EXPECT_EQ(Vertraege_Aufrufe(), aufrufe + 1);
    EXPECT_TRUE(Im_Kader(MENSCH, 700));
    EXPECT_EQ(Kaderplatz_Tabelle[0][0].Vertrag, 0);
}

}  // namespace
