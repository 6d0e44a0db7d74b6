#include "business/tageslauf.h"

#include "support/ereignis_welt.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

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

}  // namespace
