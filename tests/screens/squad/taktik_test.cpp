#include "screens/squad/taktik.h"

#include <gtest/gtest.h>

#include "gfx/primitive.h"
#include "screens/squad/teamkabine_seite.h"
#include "screens/squad/menu_setup.h"
#include "support/druck_runden.h"
#include "support/ein_mensch.h"
#include "support/grafik_test.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "gfx/bild.h"
#include "system/schirm_bilder.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/stadion_alterung.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

constexpr int TAKTIK_MENU_X = 576 + 24, TAKTIK_MENU_Y = 416 + 24;
constexpr int TAKTIK_FELD_X = 210, TAKTIK_FELD_Y = 197;          // the small pitch, hot-spot 3
constexpr int PRAEMIE_X = 400, PRAEMIE_Y = 280;    // the bonus slip, hot-spot 11
constexpr uint64_t PAUSE = 400000;

// The tactics board of manager 0 (club 5) in the Setup menu, driven by
// scripted clicks.
class Taktik_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(5, Mensch_Flagge::Lassen);
        Manager[0].Taktik_Werte[0] = 3;
        for (int p = 1; p <= 10; p++) {
            Kaderplatz_Tabelle[0][p].Position_X = int16_t(30 * p);
            Kaderplatz_Tabelle[0][p].Position_Y = int16_t(15 * p);
        }
        schirm.Auf(Arbeits_Bild);
    }
    void TearDown() override
    {
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "the menu ended only by the guard";
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    // The menu on the tactics page; the scripted clicks, then "Haupt@Menu".
    void Lauf(uint64_t t)
    {
        Ui_Spiel_Klick(TAKTIK_MENU_X, TAKTIK_MENU_Y, 1, t + PAUSE);
        Setup_Seite = 6;
        Menu_Setup(Arbeits_Bild, 0, Setup_FButtons, 0);
    }
    Menu_Schirm schirm;
};

TEST_F(Taktik_Test, FourClicksOnThePitchGoRoundTheBasicTacticAndEndItsDelegation)
{
    Formation_Wahl[0][2] = 1;
    uint64_t t = 0;
    for (int i = 0; i < 4; i++) t = Ui_Spiel_Klick(TAKTIK_FELD_X, TAKTIK_FELD_Y, 1, t ? t + PAUSE : 0);
    Lauf(t);
    EXPECT_EQ(Manager[0].Taktik_Werte[0], 3) << "3, 0, 1, 2, 3: one step per click";
    EXPECT_EQ(Formation_Wahl[0][2], 0) << "the tactics delegation stays off";
}

TEST_F(Taktik_Test, ACardLyingAtTheFootIsPinnedToTheBoardAndMovesThere)
{
    // the card of byte 6 (hot-spot 6) lies at the foot while off: the first
    // click there pins it, the second finds nothing left to click
    const Taktik_Rechteck liegt = TAKTIK_KARTE_LIEGT[2];
    uint64_t t = Ui_Spiel_Klick(liegt.x + 40, liegt.y + 15);
    t = Ui_Spiel_Klick(liegt.x + 40, liegt.y + 15, 1, t + PAUSE);
    Lauf(t);
    EXPECT_EQ(Manager[0].Taktik_Werte[6], 1);
    EXPECT_EQ(Taktik_Hotspot[6].x, TAKTIK_HOTSPOT_START[6].x);
    EXPECT_EQ(Taktik_Hotspot[6].y, TAKTIK_HOTSPOT_START[6].y);
}

TEST_F(Taktik_Test, TheCalculatorSetsTheBonusToTheEdgesOfItsRange)
{
    for (int32_t wert : {0, 500000, 750000}) {
        SCOPED_TRACE(wert);
        Manager[0].Halbzeit[HZ_PRAEMIE] = 1234;
        uint64_t t = Ui_Spiel_Klick(PRAEMIE_X, PRAEMIE_Y);
        t = Ui_Spiel_Zahl(wert, t + PAUSE);
        Lauf(t);
        EXPECT_EQ(Manager[0].Halbzeit[HZ_PRAEMIE], wert > 500000 ? 500000 : wert);
    }
}

// The gauge's value by the pointer row, read through the hit test as the
// page reads it.
TEST_F(Taktik_Test, TheGaugeMapsPointerRowsToSteps)
{
    struct Fall {
        int y, wert;
    };
    constexpr Fall faelle[] = {{320, 0}, {350, 0}, {351, 0}, {356, 0}, {357, 1}, {362, 1}, {363, 2}, {404, 8}, {405, 9}, {408, 9}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.y);
        Host_Push_Event(Maus_Knopf(1, 400, f.y));
        Eingabe_Abfragen();
        int wert = -1;
        EXPECT_EQ(Hit_Taktik(&wert), 10);
        EXPECT_EQ(wert, f.wert);
        // held for the driver's shortest press, so that the next is a press of its own
        Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
        Host_Push_Event(Maus_Knopf(0, 400, f.y));
        Eingabe_Abfragen();
    }
    // below the hot-spot nothing is hit
    Host_Push_Event(Maus_Knopf(1, 400, 409 + 30));
    Eingabe_Abfragen();
    int wert = -1;
    EXPECT_EQ(Hit_Taktik(&wert), -1);
    Host_Push_Event(Maus_Knopf(0, 400, 439));
    Eingabe_Abfragen();
}

TEST_F(Taktik_Test, TheBoardLooksTheSameEveryTimeAndLeavesTheGameSequenceAlone)
{
    Angebots_Startwert = 123456;
    Zufall_Spiel_Zustand = 777;
    int ohne[5];
    for (int& z : ohne) z = Get_Zufall_Spiel(0, 1000);

    Zufall_Spiel_Zustand = 777;
    Get_Tabelle_Taktik(Arbeits_Bild, Global_Rasen_Bild);
    const uint32_t erstes = Screen_Hash(100, 60, 440, 420);
    int32_t deko[8];
    std::copy(Taktik_Deko, Taktik_Deko + 8, deko);
    Get_Tabelle_Taktik(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_EQ(Screen_Hash(100, 60, 440, 420), erstes);
    for (int z : ohne) EXPECT_EQ(Get_Zufall_Spiel(0, 1000), z);

    // another game state draws the same decorations; another seed others
    Zufall_Spiel_Zustand = 31337;
    Get_Tabelle_Taktik(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_TRUE(std::equal(deko, deko + 8, Taktik_Deko));
    Angebots_Startwert = 654321;
    Get_Tabelle_Taktik(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_FALSE(std::equal(deko, deko + 8, Taktik_Deko));
}

// From the running match the "Taktik" button shows the same board.
TEST_F(Taktik_Test, TheHalfTimeMenuShowsTheBoardFromTheMatch)
{
    const uint64_t t = Ui_Spiel_Klick(TAKTIK_FELD_X, TAKTIK_FELD_Y);
    Ui_Spiel_Klick(590, 454, 1, t + PAUSE);  // the exit button
    Menu_Halbzeit(37, "Taktik");
    EXPECT_EQ(Manager[0].Taktik_Werte[0], 0);
    EXPECT_EQ(Formation_Wahl[0][2], 0);
}

TEST_F(Taktik_Test, TheHoverTintTurnsOnlyDarkPixelsRed)
{
    Bild* b = Alloc_Bild(4, 1, 16);
    const uint16_t vorher[4] = {0x0000, 8419, 8420, 0xFFFF};
    for (int i = 0; i < 4; i++) Write_Pixel(b, i, 0, vorher[i]);
    Tint_Taktik_Rot(b, 0, 0, 4, 1, TAKTIK_LINIE_MAX, TAKTIK_ROT);
    EXPECT_EQ(Read_Pixel(b, 0, 0), TAKTIK_ROT);
    EXPECT_EQ(Read_Pixel(b, 1, 0), TAKTIK_ROT);
    EXPECT_EQ(Read_Pixel(b, 2, 0), 8420u);
    EXPECT_EQ(Read_Pixel(b, 3, 0), 0xFFFFu);
    Free_Bild(b);
}

// A press on a hot-spot of the board (the small pitch, the bonus slip) is
// taken for that hot-spot once a press, wherever the hand went on to: never
// the hot-spot beside it. A right press is none.
class Taktik_Druck_Test : public Taktik_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Taktik_Druck_Test, APressIsTakenForTheHotSpotItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    Get_Tabelle_Taktik(Arbeits_Bild, Global_Rasen_Bild);
    const auto mitte = [](int h) {
        const Taktik_Rechteck r = Taktik_Hotspot[h];
        return std::pair{r.x + r.w / 2, r.y + r.h / 2};
    };
    for (const auto& [h, n] : {std::pair{3, 11}, std::pair{11, 3}}) {
        SCOPED_TRACE(testing::Message() << "hot-spot " << h << ", the hand on to " << n);
        const auto [x, y] = mitte(h);
        const auto [nx, ny] = mitte(n);
        const Druck_Zaehlung z = Druck_Runden(f, x, y, nx, ny, h, n, [] {
            Eingabe_Abfragen();
            return Hit_Taktik(nullptr);
        });
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
    DeInit_Taktik();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Taktik_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
