#include "screens/club/uebersicht.h"

#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/immobilien.h"
#include "business/vermoegen.h"
#include "screens/club/finanz_seite.h"
#include "support/ui_spiel.h"
#include "world/manager.h"

#include <cstring>
#include <string>

namespace {

class Uebersicht_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Manager_Anzahl = 1;
        Manager_Aktuell = 0;
    }
    void TearDown() override
    {
        Free_Uebersicht_Bilder();
        Ui_Spiel::TearDown();
    }
    static void Aktie(int a, int stueck, int kurs, int32_t einkauf)
    {
        Set_Aktien_Bestand(a, 0, stueck);
        Set_Aktien_Einkauf(a, 0, einkauf);
        const uint16_t k = uint16_t(kurs);
        std::memcpy(&Aktien_Tabelle[a][AKTIE_HEUTE], &k, 2);
    }
    static void Haus(int c, int p, int32_t kauf, int32_t wert)
    {
        Immobilien_Tabelle[c][p] = 1;
        Immobilien_Kaufpreis[c][p] = kauf;
        Immobilien_Wert[c][p] = wert;
    }
    static bool Endet(const std::string& s, const std::string& ende)
    {
        return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
    }
};

// The bracket behind the property and the share line gives what the holdings
// gained since they were bought, and the info band names the same amount a
// "Gewinn" when it rose and a "Verlust" when it fell: a rise of either is
// never a minus in the bracket beside a gain in the band.
TEST_F(Uebersicht_Test, BracketAndBandTellTheSameGainOrLoss)
{
    const struct Fall {
        int32_t kauf, wert;  // purchase and value today of the property and of the shares
        const char* klammer;
        const char* band;
    } faelle[] = {
        {200000, 230000, "@TR0436(30.000  DM)", "30.000  DM  Gewinn"},
        {200000, 170000, "@TR0436(-30.000  DM)", "30.000  DM  Verlust"},
        {200000, 200000, "@TR0436(0  DM)", "0  DM  Gewinn"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        Haus(1, 3, f.kauf, f.wert);
        Aktie(4, 100, f.wert / 100, f.kauf);
        Calc_Vermoegen();
        std::string z[VERMOEGEN_ZEILEN];
        Format_Vermoegen_Zeile(z);
        EXPECT_TRUE(Endet(z[2], f.klammer)) << z[2];
        EXPECT_TRUE(Endet(z[3], f.klammer)) << z[3];
        EXPECT_NE(Format_Aktien_Zeile(UEBERSICHT_IMMOBILIEN, 0, 1).find(f.band), std::string::npos)
            << Format_Aktien_Zeile(UEBERSICHT_IMMOBILIEN, 0, 1);
        EXPECT_NE(Format_Aktien_Zeile(UEBERSICHT_AKTIEN, 0, 1).find(f.band), std::string::npos)
            << Format_Aktien_Zeile(UEBERSICHT_AKTIEN, 0, 1);
    }
    std::string z[VERMOEGEN_ZEILEN];
    Format_Vermoegen_Zeile(z);
    EXPECT_EQ(z[0].find('('), std::string::npos) << z[0];
    // the worth counts both at their value today
    EXPECT_NE(z[5].find("400.000"), std::string::npos) << z[5];
    EXPECT_EQ(Format_Aktien_Zeile(UEBERSICHT_AKTIEN, 1, 1), "");
    EXPECT_EQ(Format_Aktien_Zeile(UEBERSICHT_FESTGELD, 0, 1), "");
}

TEST_F(Uebersicht_Test, SectionsCountTheirRows)
{
    Aktie(0, 10, 50, 400);
    Aktie(5, 10, 50, 400);
    Aktie(11, 10, 50, 400);
    Haus(0, 0, 1000, 1000);
    Festgeld f{};
    f.Betrag = 100000;
    f.Laufzeit = 2;
    Set_Festgeld(Manager[0].Festgeld[3], f);
    Set_Festgeld(Manager[0].Festgeld[7], f);
    Calc_Vermoegen();
    EXPECT_EQ(Vermoegen_Uebersicht.aktien_anzahl, 3);
    EXPECT_EQ(Vermoegen_Uebersicht.aktien[2], 11);
    EXPECT_EQ(Vermoegen_Uebersicht.festgeld_summe, 200000);
    EXPECT_EQ(Vermoegen_Uebersicht.festgeld[1], 7);
    const struct {
        int offen;
        int zeilen[3];
    } faelle[] = {{UEBERSICHT_IMMOBILIEN, {1, 0, 0}}, {UEBERSICHT_AKTIEN, {0, 2, 0}}, {UEBERSICHT_FESTGELD, {0, 0, 2}}};
    for (const auto& f : faelle) {
        int z[3];
        Calc_Uebersicht_Zeilen(f.offen, z);
        for (int i = 0; i < 3; i++) EXPECT_EQ(z[i], f.zeilen[i]) << f.offen << " " << i;
    }
}

// The block is centred on y 180 of the panel: with n rows open it is
// 14 n + 162 high.
TEST_F(Uebersicht_Test, TheBlockIsCentred)
{
    Get_Tabelle_Finanzuebersicht(nullptr, nullptr, UEBERSICHT_IMMOBILIEN);
    EXPECT_EQ(Uebersicht_Band_Y[0], FINANZ_PANEL_Y + (180 - 81) + 50);
    Aktie(0, 10, 50, 400);
    Aktie(5, 10, 50, 400);
    Aktie(11, 10, 50, 400);
    Get_Tabelle_Finanzuebersicht(nullptr, nullptr, UEBERSICHT_AKTIEN);
    const int top = 180 - (14 * 2 + 162) / 2;
    EXPECT_EQ(Uebersicht_Band_Y[0], FINANZ_PANEL_Y + top + 50);
    EXPECT_EQ(Uebersicht_Band_Y[1], Uebersicht_Band_Y[0] + 18);
    EXPECT_EQ(Uebersicht_Band_Y[2], Uebersicht_Band_Y[1] + 18 + 2 * 14 + 4);
}

}  // namespace
