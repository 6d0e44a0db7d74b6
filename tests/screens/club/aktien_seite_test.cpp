#include "screens/club/aktien_seite.h"

#include "business/aktien.h"
#include "gfx/bild.h"
#include "screens/club/boerse.h"
#include "support/finanz_spiel.h"
#include "system/bytes.h"
#include "system/text_puffer.h"
#include "ui/requester.h"
#include "world/texte.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class Aktien_Test : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        for (int a = 0; a < AKTIEN_ANZAHL; a++) Kurs(a, 100);
    }
    // every price of the history, the fair price the same
    static void Kurs(int a, int kurs)
    {
        for (int i = 0; i < AKTIE_KURSE_ANZAHL; i++) Schreibe_U16(Aktien_Tabelle[a] + AKTIE_KURSE + 2 * i, uint16_t(kurs));
        Schreibe_U32(Aktien_Tabelle[a] + AKTIE_BASIS, uint32_t(kurs * 100));
    }
};

// 2,000,000 DM and no credit line buy at most a twentieth: 1,000 shares at
// 100, with the fee 101,500 DM; then the depot is full.
TEST_F(Aktien_Test, ATwentiethOfTheMoneyAtMostWithTheFee)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = m.Kontostand_Saisonstart = 2000000;
    Ui_Spiel_Zahl(99999);  // the calculator keeps to its maximum
    EXPECT_EQ(Buy_Aktien(0), 1000);
    EXPECT_EQ(Get_Aktien_Bestand(0, 0), 1000);
    EXPECT_EQ(Get_Aktien_Einkauf(0, 0), 101500);
    EXPECT_EQ(m.Kontostand, 2000000 - 101500);
    EXPECT_EQ(m.Kontostand_Saisonstart, 2000000 - 101500);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    // nothing more: the notice, and no money moves
    Aktien_Auswahl = 5;
    Klicks(1);
    EXPECT_EQ(Buy_Aktien(10), 0);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_NE(Requester_Aufrufe()[0].text.find("Zwanzigstel"), std::string::npos);
    EXPECT_EQ(m.Kontostand, 2000000 - 101500);
    EXPECT_EQ(Get_Aktien_Bestand(5, 0), 0);
}

TEST_F(Aktien_Test, NoMoneyForOneShareBuysSilentlyNothing)
{
    Manager[0].Kontostand = 99;
    EXPECT_EQ(Buy_Aktien(0), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

TEST_F(Aktien_Test, AHoldingNeverGrowsPastItsCounter)
{
    Manager[0].Kontostand = 2000000000;
    Set_Aktien_Bestand(0, 0, 9990);
    Set_Aktien_Einkauf(0, 0, 999000);
    EXPECT_EQ(Buy_Aktien(50), 9);
    EXPECT_EQ(Get_Aktien_Bestand(0, 0), 9999);
}

TEST_F(Aktien_Test, ARefusedPaymentBuysNoShares)
{
    Manager[0].Kontostand = 1000000;
    // a given count beyond the means: the booking is refused
    Klicks(1);
    EXPECT_EQ(Buy_Aktien(9999), 0);
    EXPECT_EQ(Get_Aktien_Bestand(0, 0), 0);
    EXPECT_EQ(Get_Aktien_Einkauf(0, 0), 0);
    EXPECT_EQ(Manager[0].Kontostand, 1000000);
}

// 10 of 40 shares bought for 4,060: the cost share is 4,060 / 40 = 101 x 10.
TEST_F(Aktien_Test, SellingTakesTheCostShareAndNoFee)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = m.Kontostand_Saisonstart = 5000;
    Set_Aktien_Bestand(0, 0, 40);
    Set_Aktien_Einkauf(0, 0, 4060);
    EXPECT_EQ(Sell_Aktien(10), 10);
    EXPECT_EQ(Get_Aktien_Einkauf(0, 0), 4060 - 1010);
    EXPECT_EQ(Get_Aktien_Bestand(0, 0), 30);
    EXPECT_EQ(m.Kontostand, 6000);
    EXPECT_EQ(m.Kontostand_Saisonstart, 6000);
    // the calculator starts at all he holds
    Ui_Spiel_Taste(0x1C, 13);
    EXPECT_EQ(Sell_Aktien(0), 30);
    EXPECT_EQ(Get_Aktien_Bestand(0, 0), 0);
    EXPECT_EQ(m.Kontostand, 9000);
    EXPECT_EQ(Sell_Aktien(0), 0);
}

TEST_F(Aktien_Test, TheAdvisorsLevelFromTrendAndFairPrice)
{
    struct Fall {
        int trend, tage, kurs, stufe;
    } faelle[] = {
        {2, 5, 100, 3},  // rising
        {0, 5, 100, 1},  // falling
        {2, 2, 100, 2},  // the trend ends soon: no matter
        {2, 5, 90, 4},   // rising and cheap
        {0, 5, 90, 2},   // falling but cheap
        {0, 5, 111, 0},  // falling and dear
        {0, 5, 60, 4},   // far below the fair price whatever the trend
        {2, 5, 140, 0},  // far above
        {2, 5, 105, 3},  // within five of it
    };
    for (const Fall& f : faelle) {
        Kurs(3, 100);
        Schreibe_U16(Aktien_Tabelle[3] + AKTIE_HEUTE, uint16_t(f.kurs));
        Aktien_Tabelle[3][AKTIE_TREND] = uint8_t(f.trend);
        Aktien_Tabelle[3][AKTIE_TAGE] = uint8_t(f.tage);
        EXPECT_EQ(Calc_Berater_Stufe(3), f.stufe) << f.trend << " " << f.tage << " " << f.kurs;
    }
}

TEST_F(Aktien_Test, TheAdvisorIsPaidEvenIntoTheRed)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = 1000;
    Kurs(2, 120);
    Aktien_Auswahl = 2;
    Calc_Berater_Rat();
    EXPECT_EQ(m.Kontostand, 1000 - 3000);
    EXPECT_EQ(m.Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], 3000);
}

TEST_F(Aktien_Test, TheChartOfFlatPricesSpansFiftyAroundThem)
{
    std::vector<uint16_t> kurse(AKTIE_KURSE_ANZAHL, 100);
    int lo, hi;
    Calc_Kurs_Spanne(kurse.data(), int(kurse.size()), &lo, &hi);
    EXPECT_EQ(lo, 75);
    EXPECT_EQ(hi, 125);
    // a cheap share is not stretched below 10
    std::vector<uint16_t> billig(AKTIE_KURSE_ANZAHL, 12);
    Calc_Kurs_Spanne(billig.data(), int(billig.size()), &lo, &hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 60);
    // the line in the middle: rows 100 and 101 from x 1 to 174
    Bild* kurve = Alloc_Bild(KURS_RASTER_BR, KURS_RASTER_HO, 16);
    ASSERT_NE(kurve, nullptr);
    Draw_Kurs_Kurve(kurve, kurse.data(), int(kurse.size()));
    auto px = [&](int x, int y) { return reinterpret_cast<uint16_t*>(kurve->Map->Pixel + y * kurve->Map->Zeilen_Bytes)[x]; };
    int gesetzt = 0;
    for (int y = 0; y < KURS_RASTER_HO; y++)
        for (int x = 0; x < KURS_RASTER_BR; x++)
            if (px(x, y)) {
                gesetzt++;
                EXPECT_TRUE(y == 100 || y == 101) << x << "," << y;
                EXPECT_EQ(px(x, y), KURS_FARBE);
            }
    EXPECT_EQ(gesetzt, 2 * 174);
    EXPECT_NE(px(1, 100), 0);
    EXPECT_NE(px(174, 101), 0);
    Free_Bild(kurve);
}

// A row's name ends before the "Kurs" column: the companies of the data set
// fit whole; a longer name keeps its longest word, not its first fourteen
// characters.
TEST_F(Aktien_Test, ACompanyNameTooLongForItsColumnKeepsItsLongestWord)
{
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        const std::string voll = Get_Text(166 + a), name = Get_Aktien_Name(a);
        SCOPED_TRACE(voll);
        EXPECT_LE(int(name.size()) * BOERSE_ZEICHEN_BR, 86);
        EXPECT_EQ(name, voll);
    }
    struct Fall {
        const char* voll;
        const char* name;
    } faelle[] = {
        {"Luftreederei Adler", "Luftreederei"},  // not "Luftreederei A"
        {"Rhein-Versicherung", "Rhein-Versiche"},  // one word: two characters at a time
        {"Hansa Linie", "Hansa Linie"},
    };
    const char* const alt = Texte[TEXT_BASIS + 177];
    for (const Fall& f : faelle) {
        Texte[TEXT_BASIS + 177] = f.voll;
        EXPECT_EQ(Get_Aktien_Name(11), f.name);
    }
    Texte[TEXT_BASIS + 177] = alt;
}

TEST_F(Aktien_Test, TheTickerTellsPriceAndChange)
{
    Schreibe_U16(Aktien_Tabelle[1] + AKTIE_HEUTE, 112);   // up 12
    Schreibe_U16(Aktien_Tabelle[2] + AKTIE_GESTERN, 107);  // down 7
    Build_Boersen_Ticker();
    const std::string t = Text_Puffer;
    EXPECT_EQ(t.rfind(" Alpen 100 !0 ", 0), 0u) << t;
    EXPECT_NE(t.find(" Chemi 112 +12 "), std::string::npos) << t;
    EXPECT_NE(t.find(" Autow 100 -7 "), std::string::npos) << t;
}

TEST_F(Aktien_Test, TheStripRepeatsItsStartBehindTheText)
{
    Build_Boersen_Ticker();
    const int laenge = int(std::strlen(Text_Puffer));
    Bild* b = Make_Boersen_Laufschrift(Text_Puffer);
    ASSERT_NE(b, nullptr);
    const int text_br = BOERSE_ZEICHEN_BR * laenge;
    ASSERT_EQ(b->Map->Br, text_br + TICKER_FENSTER_BR);
    ASSERT_EQ(b->Map->Ho, BOERSE_ZEICHEN_HO);
    const int bpp = Bytes_Pro_Pixel(b->Map->Tiefe);
    bool etwas = false;
    for (int y = 0; y < BOERSE_ZEICHEN_HO; y++) {
        const uint8_t* z = b->Map->Pixel + y * b->Map->Zeilen_Bytes;
        EXPECT_EQ(std::memcmp(z, z + text_br * bpp, size_t(TICKER_FENSTER_BR) * bpp), 0) << y;
        for (int x = 0; x < text_br * bpp; x++) etwas = etwas || z[x];
    }
    // the characters were drawn
    EXPECT_TRUE(etwas);
    Free_Bild(b);
}

}  // namespace
