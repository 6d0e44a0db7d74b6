#include "screens/squad/formation_seite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "screens/squad/aufstellung_team.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/test_kader.h"
#include "ui/requester.h"
#include "world/formation.h"
#include "world/gegner_bilanz.h"
#include "world/manager.h"
#include "world/texte.h"

namespace {

constexpr int FORMATION_VEREIN = 5;
constexpr int BALKEN_Y = 300;  // inside the bar at (100, 292)
constexpr int FELD_X[8] = {0, 54, 109, 164, 219, 273, 328, 383};

// The preset bar of the line-up page driven by scripted presses: manager 0
// with club 5 and a full eleven; presets 0-3 given and available.
class Formation_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Knopf_Test::SetUp();
        zeiger = std::make_unique<Unsichtbarer_Zeiger>();
        ASSERT_TRUE(Alloc_Weltdaten());
        Texte[1081 + TEXT_BASIS] = "Text 1081";
        Ein_Mensch(FORMATION_VEREIN);
        Manager[0].Formationen_Feld = 0x0F;
        Test_Kader(FORMATION_VEREIN, 100, 50, 50);
        for (int i = 0; i < 11; i++) Kaderplatz_Tabelle[0][i].Position_X = int16_t(20 * i + 4);
        Heute_Gegner[0] = -1;
        Init_TeamVars();
    }
    void TearDown() override
    {
        Texte[1081 + TEXT_BASIS] = nullptr;
        Free_Weltdaten();
        Knopf_Test::TearDown();
        zeiger.reset();
        Alles_Zuruecksetzen();
    }
    std::unique_ptr<Unsichtbarer_Zeiger> zeiger;
    // A press on preset field p held for `ms` milliseconds, then the bar's
    // step of the page's pass until the script has run out.
    // A notice waits for a click: `quittieren` scripts one after the release.
    static void Druck(int p, int ms, bool quittieren = false)
    {
        const int x = 100 + FELD_X[p] + 20;
        const uint64_t t = Host_Time_Us() + 20000;
        Host_Script_Event(t, Maus_Knopf(1, x, BALKEN_Y));
        Host_Script_Event(t + uint64_t(ms) * 1000, Maus_Knopf(0, x, BALKEN_Y));
        Host_Script_Event(t + uint64_t(ms) * 1000 + 20000, Maus_Bewegung(600, 5));
        if (quittieren) {
            Host_Script_Event(t + uint64_t(ms) * 1000 + 200000, Maus_Knopf(1, 600, 5));
            Host_Script_Event(t + uint64_t(ms) * 1000 + 300000, Maus_Knopf(0, 600, 5));
        }
        while (Host_Events_Pending()) {
            Eingabe_Abfragen();
            Automatikbalken_Pass();
            Host_Advance_Us(1000);
        }
    }
};

TEST_F(Formation_Test, AHeldPressStoresTheElevenAsAPresetOfItsOwn)
{
    Druck(5, 1300);
    EXPECT_EQ(Formation_Wahl[0][0], 6) << "stored and chosen";
    EXPECT_EQ(Manager[0].Formationen_Feld, 0x0F | 1 << 5);
    EXPECT_EQ(Formation_Tabelle[0][0][5][10], 204);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

TEST_F(Formation_Test, WithoutAFullElevenNothingIsStored)
{
    Test_Kader_Eintrag(FORMATION_VEREIN, 7) &= uint16_t(~KADER_ELF);
    Druck(5, 1300, true);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, "Text 1081");
    EXPECT_EQ(Formation_Wahl[0][0], 0);
    EXPECT_EQ(Manager[0].Formationen_Feld, 0x0F);
    EXPECT_EQ(Formation_Tabelle[0][0][5][10], 0);
}

TEST_F(Formation_Test, AShortClickChoosesAGivenPresetAndAHeldOneDoesNot)
{
    Druck(1, 1300);
    EXPECT_EQ(Formation_Wahl[0][0], 0) << "a given preset cannot be overwritten";
    Druck(2, 100);
    EXPECT_EQ(Formation_Wahl[0][0], 3);
    Druck(6, 100);
    EXPECT_EQ(Formation_Wahl[0][0], 3) << "preset 6 is not available";
}

// A short press on a preset chooses it, wherever the hand goes after it:
// never the preset beside it the hand went on to, and a second quick press
// on the chosen preset changes nothing. A right press chooses none.
// The weights dialog's "Ok" stands on the dialog: the hand passing over it
// and going on leaves it there, its glow taken off onto the dialog, not onto
// the page under the dialog.
TEST_F(Formation_Test, TheWeightsDialogsOkStaysWhenTheHandPassesOverIt)
{
    constexpr uint16_t SEITE = KNOPF_DRUCK;  // the page under the dialog
    Temp_Verzeichnis dir;
    Spiel_Kopie(dir, {"grafik/aufauto.all"});
    Text_Knopf_Bilder();
    Arbeits_Bild = Knopf_Flaeche(640, 480, 16, SEITE);
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    static std::vector<uint16_t> flaeche;
    flaeche.clear();
    const uint64_t t = Host_Time_Us();
    Host_Script_Event(t + 300000, Maus_Bewegung(449 + 36, 352 + 8));
    Host_Script_Event(t + 600000, Maus_Bewegung(120, 330));
    const int zeit = Host_Timer_Add(900000, [](void*) {
        if (!flaeche.empty()) return;
        for (int y = 352 - 8; y < 352 + 24; y++)
            for (int x = 449 - 8; x < 449 + 80; x++) flaeche.push_back(Screen(x, y));
    }, nullptr);
    Host_Script_Event(t + 1200000, Maus_Knopf(2, 120, 330));
    Host_Script_Event(t + 1300000, Maus_Knopf(0, 120, 330));
    Show_Aufstellung_Automatik();
    Host_Timer_Remove(zeit);
    Arbeits_Bild = Free_Bild(Arbeits_Bild);
    Free_TextButtons();
    ASSERT_FALSE(flaeche.empty()) << "the dialog stood";
    EXPECT_EQ(std::count(flaeche.begin(), flaeche.end(), SEITE), 0) << "the page shows through where \"Ok\" stood";
}

class Formation_Druck_Test : public Formation_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Formation_Druck_Test, APressChoosesThePresetPressed)
{
    const Druck_Fall& f = GetParam();
    for (const int p : {2, 1}) {
        SCOPED_TRACE(p);
        Formation_Wahl[0][0] = 0;
        // the preset beside it, on the other side for the second
        const int n = p == 2 ? 3 : 0;
        const uint64_t ende = f.skript(Host_Time_Us() + 20000, 100 + FELD_X[p] + 20, BALKEN_Y, 100 + FELD_X[n] + 20, BALKEN_Y);
        while (Host_Time_Us() < ende || Host_Events_Pending()) {
            Eingabe_Abfragen();
            Automatikbalken_Pass();
            Host_Advance_Us(1000);
        }
        EXPECT_EQ(Formation_Wahl[0][0], f.knopf == 1 ? p + 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Formation_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
