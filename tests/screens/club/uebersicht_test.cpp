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

// The property figure is purchase minus value, the share figure value minus
// purchase.
TEST_F(Uebersicht_Test, TheBracketsShowPropertyAndShareFigures)
{
    Haus(1, 3, 200000, 230000);
    Aktie(4, 100, 120, 10000);
    Calc_Vermoegen();
    std::string z[VERMOEGEN_ZEILEN];
    Format_Vermoegen_Zeile(z);
    EXPECT_TRUE(Endet(z[2], "@TR0436(-30.000  DM)")) << z[2];
    EXPECT_TRUE(Endet(z[3], "@TR0436(2.000  DM)")) << z[3];
    EXPECT_EQ(z[0].find('('), std::string::npos) << z[0];
    // the worth counts both at their value today
    EXPECT_NE(z[5].find("242.000"), std::string::npos) << z[5];
    // and the long forms call the rise of either a gain
    EXPECT_NE(Format_Aktien_Zeile(UEBERSICHT_IMMOBILIEN, 0, 1).find("30.000  DM  Gewinn"), std::string::npos);
    EXPECT_NE(Format_Aktien_Zeile(UEBERSICHT_AKTIEN, 0, 1).find("2.000  DM  Gewinn"), std::string::npos);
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
