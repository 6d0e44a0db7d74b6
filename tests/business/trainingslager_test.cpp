#include "business/trainingslager.h"

#include "business/tageslauf.h"
#include "support/ereignis_welt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

namespace {

constexpr int LAGER_VEREIN = 5;
constexpr int LAGER_SPIELER = 20;

class Trainingslager_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(LAGER_VEREIN);
        Vereins_Flags[LAGER_VEREIN] |= F_MENSCH;
        int e = 0, n = 0;
        Get_Kader_Bereich(LAGER_VEREIN, &e, &n);
        for (int i = 0; i < LAGER_SPIELER; i++) {
            Setze_Spieler(e + i, 700 + i, 50);
            Kaderplatz_Tabelle[0][i].Erschoepfung = 50;
        }
        for (uint8_t& b : Manager[0].Trainingsstufen) b = 100;
        Manager[0].Kontostand = 10000000;
    }
    void TearDown() override { Ereignis_Welt_Ende(); }
    // Books camp `lager` from `beginn` for `tage` days in slot 1 and runs today.
    static void Buche_Und_Starte(int lager, int beginn, int tage)
    {
        Manager[0].Lagerbuchung[LAGER_BEGINN][1] = int16_t(beginn);
        Manager[0].Lagerbuchung[LAGER_ENDE][1] = int16_t(beginn + tage - 1);
        Manager[0].Lagerbuchung[LAGER_ORT][1] = int16_t(lager);
        Kalender_Cursor = uint16_t(beginn);
        Calc_Trainingslager();
    }
    static int Summe_Ko_Te()
    {
        int s = 0;
        for (int i = 0; i < LAGER_SPIELER; i++)
            s += int(Get_Feld(Spieler_Wort_A[700 + i], A_FAEHIGKEIT_1) + Get_Feld(Spieler_Wort_A[700 + i], A_FAEHIGKEIT_2));
        return s;
    }
};

// The cost of a camp: price and 1,800 DM per player for each charged day,
// plus the flight abroad; abroad the two travel days are neither charged nor
// trained.
TEST_F(Trainingslager_Test, ACampIsChargedForItsTrainingDays)
{
    const struct Fall {
        int lager, tage;
        int32_t kosten;
    } faelle[] = {
        {0, 5, 5 * LAGER_SPIELER * 1800},
        {8, 5, 3 * LAGER_SPIELER * 1800 + LAGER_SPIELER * 1000},
        {15, 4, 2 * (250000 + LAGER_SPIELER * 1800) + LAGER_SPIELER * 3800},
        {3, 1, 50000 + LAGER_SPIELER * 1800},
    };
    for (const Fall& f : faelle) {
        const int32_t vorher = Manager[0].Kontostand, zeile = Manager[0].Finanzzeilen[FINANZZEILE_TRAININGSLAGER];
        const int lager_vorher = Manager[0].Trainingslager;
        Buche_Und_Starte(f.lager, 40, f.tage);
        EXPECT_EQ(vorher - Manager[0].Kontostand, f.kosten) << f.lager;
        EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_TRAININGSLAGER] - zeile, f.kosten) << f.lager;
        EXPECT_EQ(Manager[0].Trainingslager, lager_vorher + 1);
        EXPECT_EQ(Get_Lager_Tage(f.lager, 40, 40 + f.tage - 1), f.lager >= 8 ? f.tage - 2 : f.tage);
    }
    EXPECT_TRUE(Hat_News(0, "Fit und Munter kehren Sie zur\201ck!"));
    // the booking is not started again on another day
    const int32_t vorher = Manager[0].Kontostand;
    Kalender_Cursor = 41;
    Calc_Trainingslager();
    EXPECT_EQ(Manager[0].Kontostand, vorher);
}

// A camp the manager cannot pay has no effect at all and sends no news.
TEST_F(Trainingslager_Test, ARefusedCampHasNoEffect)
{
    Manager[0].Kontostand = 1000;
    Manager[0].Kreditlinie = 0;
    const int summe = Summe_Ko_Te();
    const uint8_t laune = Vereins_Flags[LAGER_VEREIN];
    Buche_Und_Starte(7, 40, 6);
    EXPECT_EQ(Manager[0].Kontostand, 1000);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_TRAININGSLAGER], 0);
    EXPECT_EQ(Manager[0].Trainingslager, 0);
    EXPECT_EQ(Summe_Ko_Te(), summe);
    EXPECT_EQ(Vereins_Flags[LAGER_VEREIN], laune);
    EXPECT_EQ(Anzahl_News(0), 0);
    bool hinweis = false;
    for (const Requester_Aufruf& r : Requester_Aufrufe())
        hinweis |= r.text.find("kein Geld f\201r das gebuchte Trainingslager") != std::string::npos;
    EXPECT_TRUE(hinweis);
}

// Camp days raise the club mood up to its top, train Kondition and Technik
// (the best camp with a hard programme more than the plainest) and keep every
// value within 0..99.
TEST_F(Trainingslager_Test, CampDaysTrainAndStayWithinTheirRanges)
{
    EXPECT_EQ(Calc_Lager_Anteil(12, 6), 14);
    EXPECT_EQ(Calc_Lager_Anteil(255, 255), 255 * 255 * 20 / 100);
    EXPECT_EQ(Calc_Lager_Anteil(256 + 12, 6), 14) << "bytes";
    Vereins_Flags[LAGER_VEREIN] = uint8_t(0xC0 | 40);
    const int summe = Summe_Ko_Te();
    for (int d = 0; d < 30; d++) Calc_Trainingslager_Tag(0, 15);
    EXPECT_EQ(Vereins_Flags[LAGER_VEREIN], 0xC0 | 47) << "the mood stops at 47, its top bits kept";
    EXPECT_GT(Summe_Ko_Te(), summe);
    for (int i = 0; i < LAGER_SPIELER; i++) {
        EXPECT_LE(Get_Feld(Spieler_Wort_A[700 + i], A_FAEHIGKEIT_1), 99u);
        EXPECT_LE(Kaderplatz_Tabelle[0][i].Erschoepfung, 99);
    }
}

}  // namespace
