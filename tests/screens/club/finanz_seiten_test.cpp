// The shares, deposit and property pages driven through the Finanzen menu as
// a player drives them: the mouse scripted, the boxes answered.

#include "screens/club/menu_finanzen.h"

#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/immobilien.h"
#include "gfx/bild.h"
#include "screens/club/festgeld_seite.h"
#include "screens/club/immobilien_seite.h"
#include "support/finanz_spiel.h"
#include "system/bytes.h"
#include "system/schirm_bilder.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "world/weltdaten.h"

namespace {

class Finanz_Seiten_Test : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        Knopf_Masken();
        Load_FButtons();
        Manager[0].Verein = KEIN_VEREIN;
        Manager[0].Kontostand = 2000000;
        for (int a = 0; a < AKTIEN_ANZAHL; a++)
            for (int i = 0; i < AKTIE_KURSE_ANZAHL; i++)
                Schreibe_U16(Aktien_Tabelle[a] + AKTIE_KURSE + 2 * i, uint16_t(100 + 10 * a + i % 5));
        arbeit = Alloc_Bild(640, 480, 16);
        ASSERT_NE(arbeit, nullptr);
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
        ASSERT_NE(Global_Rasen_Bild, nullptr);
    }
    void TearDown() override
    {
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Free_Bild(arbeit);
        Free_FButtons();
        Finanz_Spiel::TearDown();
    }
    // The menu on page 20 + seite; a right click long after the script leaves it.
    void Lauf(int seite, uint64_t ende)
    {
        Menu_Zustand.navigation = 20 + seite;
        Ui_Spiel_Klick(600, 20, 2, ende + 2000000);
        Menu_Finanzen(arbeit, 0, Finanzen_FButtons);
    }
    Bild* arbeit = nullptr;
};

TEST_F(Finanz_Seiten_Test, AClickOnACompanySelectsItAndKaufenBuysIt)
{
    // row 5 of the table, then "kaufen" and 200 in the calculator
    uint64_t t = Ui_Spiel_Klick(150, 104 + 14 * 5 + 6, 1, Host_Time_Us() + 500000);
    t = Ui_Spiel_Klick(348 + 36, 420 + 8, 1, t + 500000);
    t = Ui_Spiel_Zahl(200, t + 800000);
    Lauf(3, t);
    EXPECT_EQ(Aktien_Auswahl, 5);
    EXPECT_EQ(Get_Aktien_Bestand(5, 0), 200);
    const int kurs = Get_Aktien_Kurs(5);
    EXPECT_EQ(Manager[0].Kontostand, 2000000 - 200 * kurs - 200 * kurs * 15 / 1000);
}

TEST_F(Finanz_Seiten_Test, AClickOnAnOfferBuysItAndDepotShowsIt)
{
    Set_Festgeld(Festgeld_Angebote[0], Festgeld{300000, 0, 71, 1, 9});
    Requester_Antworten({1});
    // offer row 0, the surcharge message clicked away, then "Depot"
    uint64_t t = Ui_Spiel_Klick(300, 60 + 120 + 6, 1, Host_Time_Us() + 500000);
    t = Ui_Spiel_Klick(320, 240, 1, t + 800000);
    t = Ui_Spiel_Klick(348 + 36, 410 + 8, 1, t + 800000);
    Lauf(2, t);
    EXPECT_EQ(Get_Festgeld(Manager[0].Festgeld[0]).Betrag, 300000);
    EXPECT_EQ(Manager[0].Kontostand, 2000000 - 305000);
    EXPECT_EQ(Festgeld_Depot_Gezeigt(), 1);
}

TEST_F(Finanz_Seiten_Test, AClickOnAPropertyBuysItAndATabChoosesTheCategory)
{
    Immobilien_Preis[2][6] = 400000;
    Requester_Antworten({1});
    // the third tab, then object 6 (second row, second column), its messages
    uint64_t t = Ui_Spiel_Klick(100 + 74 * 2 + 30, 98 + 20, 1, Host_Time_Us() + 500000);
    t = Ui_Spiel_Klick(105 + 86 + 40, 164 + 99 + 40, 1, t + 800000);
    t = Ui_Spiel_Klick(320, 240, 1, t + 800000);
    Lauf(4, t);
    EXPECT_EQ(Immobilien_Kategorie, 2);
    EXPECT_EQ(Immobilien_Tabelle[2][6], 1);
    EXPECT_LT(Manager[0].Kontostand, 2000000 - 400000);
}

}  // namespace
