/*
 * Checks how the three bytes a manager keeps for each season (league, cup, European cup) become
 * chart bars, text lines and the season picked with the pointer. A test writes a season's bytes,
 * then compares the computed bars and text, or draws and compares pixels and hashes of the screen.
 * Tests that draw the rows or the chart directly call Get_Erfolge_Saisons first, which sets the
 * last season shown. The input is global: the manager's record, the season number and the count of
 * played rounds decide a result together, so the fixtures set them up before each test.
 */
#include "screens/office/erfolge.h"

#include <gtest/gtest.h>

#include <memory>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "screens/office/menu_statistik.h"
#include "setup/neues_spiel.h"
#include "system/farben.h"
#include "support/grafik_test.h"
#include "support/knopf_test.h"
#include "support/muster_font.h"
#include "support/verzeichnis.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"

namespace {

class Erfolge_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Ligen();
        Manager[0] = Manager_Satz{};
        // 0xFF in the league byte stands for a season without a record, whose league line is
        // empty; a zeroed byte would read as a title.
        std::memset(Manager[0].Saisonbilanz, 0xFF, sizeof Manager[0].Saisonbilanz);
        Manager[0].Verein = 40;  // a club of the first Regionalliga
        Manager_Aktuell = 0;
        Saison_Nummer = 5;
        // With rounds played, the stored league value of the running season counts as it stands
        // and a title is drawn in gold. Tests of the time before the first match day set this back
        // to 0 themselves.
        Liga_Status.Runden_Gespielt[0] = 3;
    }
    void TearDown() override
    {
        Liga_Status.Runden_Gespielt[0] = 0;
        Saison_Nummer = 0;
    }
    // The European byte packs two things: the kind of cup from bit 5 up and the round in the low
    // five bits, so (1 << 5) | 2 is round 2 of kind 1.
    static void Bilanz(int s, int liga, int pokal, int europa)
    {
        Manager[0].Saisonbilanz[s][0] = static_cast<uint8_t>(liga);
        Manager[0].Saisonbilanz[s][1] = static_cast<uint8_t>(pokal);
        Manager[0].Saisonbilanz[s][2] = static_cast<uint8_t>(europa);
    }
};

TEST_F(Erfolge_Test, TheBarsOfASeason)
{
    // A league value v from 0 to 72 gives 72 - v units, cut from the bottom up into pieces of 18:
    // value 1 leaves 71, so 18 + 18 + 18 + 17 at y 106, 88, 70 and 52. A cup gets 3 units a round:
    // round 3 has 9, and a win, stored as 7, has 21 in colour 4.
    struct Fall {
        const char* name;
        int liga, pokal, europa;
        std::vector<Erfolge_Balken> balken;  // x is 9 s + 8 for season 2
    } faelle[] = {
        {"champion of the 1. Kernliga: three full tiers and 17", 1, 0, 0,
         {{26, 106, 18, 5}, {26, 88, 18, 0}, {26, 70, 18, 3}, {26, 52, 17, 1}}},
        {"the title mark after the first match day: every tier gold", 0, 0, 0,
         {{26, 106, 18, 4}, {26, 88, 18, 4}, {26, 70, 18, 4}, {26, 52, 18, 4}}},
        {"first of the Oberliga", 55, 0, 0, {{26, 106, 17, 5}}},
        {"last of the Oberliga: no bar", 72, 0, 0, {}},
        {"no place yet", 0xFE, 0, 0, {}},
        {"the cup in round 3", 0xFE, 3, 0, {{26, 194, 9, 3}}},
        {"the cup won", 0xFE, 7, 0, {{26, 194, 21, 4}}},
        {"the second European cup in round 2", 0xFE, 0, (1 << 5) | 2, {{26, 282, 6, 0}}},
        {"the third European cup won", 0xFE, 0, (2 << 5) | 7, {{26, 282, 21, 4}}},
    };
    for (const Fall& f : faelle) {
        Bilanz(2, f.liga, f.pokal, f.europa);
        // Six places cover the fullest season: four league tiers, one cup bar and one European
        // bar.
        Erfolge_Balken balken[6];
        const int n = Get_Erfolge_Balken(2, balken);
        // The count is asserted because the loop below indexes the expected bars up to n; a larger
        // n would read past the end of the vector.
        ASSERT_EQ(n, static_cast<int>(f.balken.size())) << f.name;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(balken[i].x, f.balken[i].x) << f.name << " " << i;
            EXPECT_EQ(balken[i].y, f.balken[i].y) << f.name << " " << i;
            EXPECT_EQ(balken[i].n, f.balken[i].n) << f.name << " " << i;
            EXPECT_EQ(balken[i].farbe, f.balken[i].farbe) << f.name << " " << i;
        }
    }
}

// Club 40 plays in the tier with the values 37 to 54, so the middle is 36 + 9 = 45 and the stored
// 0xFE is passed over. That leaves 72 - 45 = 27 units, in pieces of 18 and 9. Once a round has
// been played, the stored value is returned again.
TEST_F(Erfolge_Test, BeforeTheFirstMatchDayTheRunningSeasonStandsInTheMiddleOfTheLeague)
{
    Bilanz(5, 0xFE, 0, 0);
    Liga_Status.Runden_Gespielt[0] = 0;
    EXPECT_EQ(Get_Erfolge_Ligawert(5), 36 + 9);
    Erfolge_Balken balken[6];
    ASSERT_EQ(Get_Erfolge_Balken(5, balken), 2);
    EXPECT_EQ(balken[0].n + balken[1].n, 72 - 45);
    // a title mark of a past season keeps the tier colours until the first match day
    Bilanz(2, 0, 0, 0);
    // The title fills all four tiers even now; only the gold waits. The lowest piece has colour 5
    // here and colour 4 in TheBarsOfASeason, where rounds have been played.
    ASSERT_EQ(Get_Erfolge_Balken(2, balken), 4);
    EXPECT_EQ(balken[0].farbe, 5);
    Liga_Status.Runden_Gespielt[0] = 1;
    EXPECT_EQ(Get_Erfolge_Ligawert(5), 0xFE);
}

// The match day writes 1-18, 19-36, 37-54 for either Regionalliga and 55-72
// for the Oberliga; the line reads the tier back through the club slot v - 1,
// whose league's name text is the tier's (the Regionalliga B slots carry the
// Oberliga's name text).
TEST_F(Erfolge_Test, TheLeagueLineOfEachTier)
{
    // The place is (v - 1) % 18 + 1 and the tier (v - 1) / 18: value 64 gives 63 % 18 + 1 = 10 and
    // 63 / 18 = 3, the fourth name, 409. Both ends of each tier are listed, where a shift by one
    // would show.
    struct Fall {
        int wert;
        const char* platz;
        int name;
    } faelle[] = {
        {1, "%1.", 406}, {18, "18.", 406}, {19, "%1.", 407}, {36, "18.", 407},
        {37, "%1.", 408}, {54, "18.", 408}, {55, "%1.", 409}, {64, "10.", 409}, {72, "18.", 409},
    };
    for (const Fall& f : faelle) {
        Bilanz(1, f.wert, 0, 0);
        std::string text;
        EXPECT_EQ(Get_Saisonbilanz_Text(1, text), ERFOLGE_FARBE_TEXT);
        // Both sides take their words from Get_Text, so this checks the text numbers and the order
        // of the parts, whatever the table holds.
        EXPECT_EQ(text, std::string(f.platz) + Get_Text(1031) + Get_Text(f.name)) << "value " << f.wert;
    }
}

TEST_F(Erfolge_Test, TheLeagueLineOfASeason)
{
    std::string text;
    Bilanz(1, 37, 0, 0);
    EXPECT_EQ(Get_Saisonbilanz_Text(1, text), ERFOLGE_FARBE_TEXT);
    EXPECT_EQ(text, std::string("%1.") + Get_Text(1031) + Get_Text(408));
    Bilanz(1, 30, 0, 0);
    Get_Saisonbilanz_Text(1, text);
    EXPECT_EQ(text, std::string("12.") + Get_Text(1031) + Get_Text(407));
    Bilanz(1, 0, 0, 0);
    EXPECT_EQ(Get_Saisonbilanz_Text(1, text), ERFOLGE_FARBE_MEISTER);
    EXPECT_EQ(text, Get_Text(1032));
    // The string still holds the title line from the step before, so the empty result shows that
    // the function clears it.
    Bilanz(1, 0xFF, 0, 0);
    EXPECT_EQ(Get_Saisonbilanz_Text(1, text), ERFOLGE_FARBE_TEXT);
    EXPECT_EQ(text, "");
}

}  // namespace

namespace {

class Erfolge_Zeilen_Test : public Erfolge_Test {
protected:
    void SetUp() override
    {
        Erfolge_Test::SetUp();
        Grafik_Test_Modus(0x111);
        font = Muster_Font_Laden(dir);
        ASSERT_NE(font, nullptr);
        Set_Font(&Screen_Bild, font, 0, 1);
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x0010);
        // The fill has to come before the save: rows that are emptied later are expected to look
        // just as they do at this point.
        Save_Erfolge_Zeilen();
    }
    void TearDown() override
    {
        Free_Erfolge_Zeilen();
        // The screen lets go of the font before it is freed, so that it is not left with a pointer
        // to released memory.
        Screen_Bild.Schrift = nullptr;
        Free_Font(font);
        Font_Reset();
        Grafik_Test_Ende();
        Erfolge_Test::TearDown();
    }
    // FNV-1a over the 440 x 14 strip of a row on the screen.
    static uint32_t Zeile(int reihe)
    {
        return Screen_Hash(100, ERFOLGE_ZEILE_Y[reihe], 440, 14);
    }
    Temp_Verzeichnis dir;
    Font* font = nullptr;
};

TEST_F(Erfolge_Zeilen_Test, TheThreeLinesOfASeasonAndTheEmptyOnes)
{
    const uint32_t leer = Zeile(0);
    EXPECT_EQ(Zeile(1), Zeile(2)) << "the rows' background";
    Get_Erfolge_Saisons();
    EXPECT_EQ(Erfolge_Saisons, 5);
    Bilanz(2, 37, 3, (1 << 5) | 2);
    Draw_Erfolge_Eintrag(2);
    const uint32_t gezeichnet[3] = {Zeile(0), Zeile(1), Zeile(2)};
    for (uint32_t h : gezeichnet) EXPECT_NE(h, leer);
    EXPECT_EQ(gezeichnet[0] ^ gezeichnet[1] ^ gezeichnet[2], 959066483u) << "picture hash";
    // a season beyond the shown ones leaves the rows empty
    Draw_Erfolge_Eintrag(6);
    EXPECT_EQ(Zeile(0), leer);
    EXPECT_EQ(Zeile(2), leer);
}

}  // namespace

namespace {

class Erfolge_Grafik_Test : public Erfolge_Test {
protected:
    void SetUp() override
    {
        Erfolge_Test::SetUp();
        Grafik_Test_Modus(0x111);
        Spiel_Kopie(dir, {"grafik/rechner.all"});
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x0010);
    }
    void TearDown() override
    {
        Pfade_Reset();
        Grafik_Test_Ende();
        Erfolge_Test::TearDown();
    }
    // The screen has two bytes a pixel and 640 pixels a row: point (12, 37) lies at byte (37 * 640
    // + 12) * 2 = 47384.
    static uint16_t Punkt(int x, int y) { return Vram16(static_cast<size_t>(y * 640 + x) * 2); }
    Temp_Verzeichnis dir;
};

TEST_F(Erfolge_Grafik_Test, TheChartOfTheShownSeasons)
{
    Bilanz(0, 1, 7, (1 << 5) | 2);  // champion value 1, cup won, round 2 of cup kind 1
    Bilanz(1, 72, 0, 0);            // last of the Oberliga: no league bar
    Bilanz(2, 55, 2, 0);            // first of the Oberliga: 17 units
    Bilanz(5, 0, 0, 0);             // the title
    Get_Erfolge_Saisons();
    Draw_Erfolge_Grafik(&Screen_Bild);
    // The middle of a season's column, which is 9 pixels wide: season 2 starts at 26 and is probed
    // at 30.
    auto x = [](int s) { return 9 * s + 8 + 4; };
    // 71 units of season 0 rise from 106 to 36; season 2's 17 to 90
    EXPECT_NE(Punkt(x(0), 106 - 69), 0x0010);
    // A bar is probed a little below its top and a little above it, for season 0 at y 37 and 30,
    // so a changed height shows while the exact edge row does not matter.
    EXPECT_EQ(Punkt(x(0), 106 - 76), 0x0010);
    EXPECT_NE(Punkt(x(2), 106 - 15), 0x0010);
    EXPECT_EQ(Punkt(x(2), 106 - 22), 0x0010);
    EXPECT_EQ(Punkt(x(1), 106 - 2), 0x0010) << "no bar for value 72";
    EXPECT_NE(Punkt(x(0), ERFOLGE_POKAL_Y - 19), 0x0010) << "a won cup has 21 units";
    EXPECT_NE(Punkt(x(0), ERFOLGE_EUROPA_Y - 4), 0x0010);
    EXPECT_EQ(Punkt(x(0), ERFOLGE_EUROPA_Y - 11), 0x0010);
    EXPECT_EQ(Punkt(x(6), 106), 0x0010) << "beyond the shown seasons";
    EXPECT_EQ(Screen_Hash(0, 0, 70, 300), 2562410232u) << "picture hash";
}

}  // namespace

namespace {

// The page of the Statistik menu, driven by the pointer.
class Erfolge_Seite_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Knopf_Test::SetUp();
        Spiel_Kopie(dir, {"grafik/rechner.all", "text/textd.blk"});
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
        Init_Ligen();
        Manager[0] = Manager_Satz{};
        std::memset(Manager[0].Saisonbilanz, 0xFF, sizeof Manager[0].Saisonbilanz);
        Manager[0].Verein = 40;
        Manager_Aktuell = 0;
        Saison_Nummer = 5;
        Liga_Status.Runden_Gespielt[0] = 3;
        // Season 1 has no league bar (72) and season 4 no league record. Season 5 is a title with
        // cup round 1, so its first text row is gold and its second is not.
        const uint8_t bilanz[6][3] = {{1, 7, (1 << 5) | 2}, {72, 0, 0}, {55, 2, 0}, {37, 3, 2}, {0xFF, 0, 0}, {0, 1, 0}};
        for (int s = 0; s < 6; s++) std::memcpy(Manager[0].Saisonbilanz[s], bilanz[s], 3);
        Farb_Tabelle[41] = 0xFEFF;
        Farb_Tabelle[43] = 0xFEE0;
        arbeit = Knopf_Flaeche(640, 480, 16, 0);
        Open_Statistik_Panele();
        zeiger = std::make_unique<Unsichtbarer_Zeiger>();
    }
    void TearDown() override
    {
        Free_Bild(arbeit);
        Farb_Tabelle[41] = Farb_Tabelle[43] = 0;
        Liga_Status.Runden_Gespielt[0] = 0;
        Saison_Nummer = 0;
        Reset_Texte();
        Knopf_Test::TearDown();
        zeiger.reset();  // after the mouse is closed
        Alles_Zuruecksetzen();
    }
    static uint32_t Zeilen()
    {
        uint32_t h = 0;
        // Multiplying by 31 before each addition makes the order of the rows count, which a plain
        // sum would lose.
        for (int y : ERFOLGE_ZEILE_Y) h = h * 31 + Screen_Hash(100, y, 440, 14);
        return h;
    }
    // The pointer moves there, and the menu's loop runs the page until the
    // script has run out.
    static void Zeiger_Auf(int x, int y)
    {
        Host_Script_Event(Host_Time_Us() + 5000, Maus_Bewegung(x, y));
        while (Host_Events_Pending()) {
            Handle_Statistik_Seite();
            Host_Advance_Us(1000);
        }
        // The loop ends once the queue is empty, which can happen in the time step that delivers
        // the move. This last call lets the page see the new position.
        Handle_Statistik_Seite();
    }
    static int Spalte(int s) { return 100 + 9 * s + 8 + 4; }
    // Pixels of the colour in a text row.
    static int Gold(int reihe)
    {
        int n = 0;
        for (int y = ERFOLGE_ZEILE_Y[reihe]; y < ERFOLGE_ZEILE_Y[reihe] + 14; y++)
            for (int x = 100; x < 540; x++) n += Screen(x, y) == ERFOLGE_FARBE_MEISTER;
        return n;
    }
    Bild* arbeit = nullptr;
    std::unique_ptr<Unsichtbarer_Zeiger> zeiger;
    Temp_Verzeichnis dir;
};

// Season s starts at x 100 + 8 + 9 s, so 108 to 116 belong to season 0 and 117 to season 1. 108 +
// 54 would be season 6, after the running one, and gives -1, as do the heights 59 and 400 outside
// the charts.
TEST_F(Erfolge_Seite_Test, TheSeasonUnderThePointer)
{
    Get_Erfolge_Saisons();
    struct Fall {
        int x, y, saison;
    } faelle[] = {
        {108, 100, 0},  {116, 100, 0},  {117, 100, 1},  {107, 100, -1}, {108 + 45, 371, 5},
        {108 + 54, 100, -1}, {110, 59, -1}, {110, 400, -1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Get_Erfolge_Saison_Bei(f.x, f.y), f.saison) << f.x << "," << f.y;
}

TEST_F(Erfolge_Seite_Test, ThePageShowsTheChartAndTheLinesOfTheSeasonUnderThePointer)
{
    Show_Statistik_Erfolge(arbeit, hintergrund);
    EXPECT_EQ(Erfolge_Gezeigt, 5) << "the last shown season first";
    // the chart stands on the panel: season 0's 71 units from 166 up, season 2's 17
    const uint16_t zelle = Screen(100 + 2, 60 + 100);
    EXPECT_NE(Screen(Spalte(0), 166 - 69), zelle);
    EXPECT_EQ(Screen(Spalte(0), 166 - 76), Screen(Spalte(1), 166 - 76));
    EXPECT_NE(Screen(Spalte(2), 166 - 15), zelle);
    EXPECT_EQ(Screen(Spalte(2), 166 - 22), zelle);
    EXPECT_NE(Screen(Spalte(0), 60 + ERFOLGE_POKAL_Y - 19), Screen(Spalte(1), 60 + ERFOLGE_POKAL_Y - 19))
        << "a won cup";
    EXPECT_EQ(Screen_Hash(100, 60, 440, ERFOLGE_PANEL_HO), 1412783080u) << "picture hash";
    const uint32_t fuenf = Zeilen();
    EXPECT_GT(Gold(0), 0) << "the title line of season 5 in gold";
    EXPECT_EQ(Gold(1), 0);

    Zeiger_Auf(Spalte(2), 60 + 90);
    EXPECT_EQ(Erfolge_Gezeigt, 2);
    const uint32_t zwei = Zeilen();
    EXPECT_NE(zwei, fuenf);
    EXPECT_EQ(Gold(0), 0) << "a place in the Oberliga";
    Zeiger_Auf(Spalte(9), 60 + 90);  // beyond the shown seasons: empty lines
    // The page takes the column as it is, even one after the last season: 9 here, while
    // Get_Erfolge_Saison_Bei answers -1 already for column 6.
    EXPECT_EQ(Erfolge_Gezeigt, 9);
    const uint32_t leer = Zeilen();
    EXPECT_NE(leer, zwei);
    // Season 2 fills the lines again first. Coming straight from the empty column 9, the next
    // check could not tell emptied rows from rows left alone.
    Zeiger_Auf(Spalte(2), 60 + 90);
    Zeiger_Auf(300, 420);  // off the charts: the lines are emptied
    EXPECT_EQ(Erfolge_Gezeigt, -1);
    EXPECT_EQ(Zeilen(), leer);
    EXPECT_EQ(Find_Erfolge_Spalte(), -1);
    Zeiger_Auf(Spalte(5), 60 + 200);  // the cup chart's column
    // A column of the cup chart is reported with 100 added, so season 5 comes back as 105; the
    // lines are the same ones the league chart shows for it.
    EXPECT_EQ(Find_Erfolge_Spalte(), 105);
    EXPECT_EQ(Zeilen(), fuenf);
    // what the rows show is season 2's three lines
    Draw_Erfolge_Eintrag(2);
    EXPECT_EQ(Zeilen(), zwei);
}

}  // namespace
