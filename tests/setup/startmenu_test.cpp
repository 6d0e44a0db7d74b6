// The new-game set-up by clicks: the start menu's stacks, switches and locks,
// the write-back into the game's frame, the club choice with its fall-back to
// a free club, the manager's set-up screen and the portrait and name choice;
// and the import of an own portrait, which takes only a sound PCX picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/pcx.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "setup/managerwahl.h"
#include "setup/neues_spiel.h"
#include "setup/startmenu.h"
#include "support/druck_faelle.h"
#include "support/spiel_lauf.h"
#include "support/spiel_ordner.h"
#include "support/wahl_schirm.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "tools/bild_schreiber.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

// The start menu's hot spots and boxes.
constexpr int STAPEL1[2] = {186, 192}, STAPEL2[2] = {317, 101}, STAPEL3[2] = {447, 191};
constexpr int MODUS[2] = {316, 237}, VEREIN_SCHALTER[2] = {232, 345}, NATIONAL_SCHALTER[2] = {400, 343};
constexpr int LADEN[2] = {70, 400}, WEITER[2] = {570, 400};
// The manager's set-up screen.
constexpr int START[2] = {570, 400}, DRITTEL[2] = {317, 101}, LIGA[2] = {316, 237}, VEREIN_KARTE[2] = {200, 200};
// The portrait choice.
constexpr int ABBRUCH[2] = {405, 415}, OK[2] = {575, 415}, NAME_FELD[2] = {450, 342};
int Kopf_Mitte_X(int p) { return (p % 4) * 85 + 41; }
int Kopf_Mitte_Y(int p) { return (p / 4) * 100 + 45; }

struct Klick {
    int x, y, knopf = 1;
    // where the hand goes in the instant of the press, before the screen
    // looks (a busy machine hands both over together); -1: it stays
    int weg_x = -1, weg_y = -1;
};

// From time t on: the pointer at (x, y); a little later the left button goes
// down there and the hand on to (weg_x, weg_y) at once, where the button is
// let go. Returns a time after the release.
uint64_t Druck_Und_Weg(uint64_t t, int x, int y, int weg_x, int weg_y)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + 200000, Maus_Knopf(1, x, y));
    Host_Script_Event(t + 200000, Maus_Bewegung(weg_x, weg_y));
    Host_Script_Event(t + 200000 + MAUS_MIN_DRUCK_US + 20000, Maus_Knopf(0, weg_x, weg_y));
    return t + 300000 + MAUS_MIN_DRUCK_US;
}

class Startmenu_Schirm : public Wahl_Schirm {
protected:
    void SetUp() override
    {
        Wahl_Schirm::SetUp();
        Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
        ASSERT_TRUE(Helv13);
        Global_Rasen_Bild = grund;
        Arbeits_Bild = arbeit;
        Init_Ligen();
        std::memset(satz, 0, sizeof satz);
        for (int i = SM_PORTRAIT; i < SM_PORTRAIT + 8; i++) satz[i] = 0xFF;
        for (int m = 0; m < MANAGER_MENSCHEN; m++) {
            std::snprintf(Manager[m].Name, sizeof Manager[m].Name, "Manager %d", m + 1);
            Manager[m].Portrait = uint8_t(m);
        }
        Manager_Aktuell = 0;
    }
    void TearDown() override
    {
        Global_Rasen_Bild = nullptr;
        Arbeits_Bild = nullptr;
        Helv13 = Free_Font(Helv13);
        Wahl_Schirm::TearDown();
    }

    // The new game's start values as the driver sets them.
    void Neues_Spiel()
    {
        satz[SM_VEREINSMODUS] = 1;
        satz[SM_MANAGER] = 0;
        satz[SM_SAISONS] = 4;
        satz[SM_STUFE] = 4;
        satz[SM_SCHWIERIGKEIT] = 3;
        satz[SM_DRITTEL] = 1;
        satz[SM_STARTLIGA] = 1;
    }

    // The clicks from now on, then a way out should the screen still run
    // long after them: the pointer onto its exit and the auto-click.
    void Skript(const std::vector<Klick>& klicks, int aus_x, int aus_y)
    {
        uint64_t t = Host_Time_Us() + 50000;
        for (const Klick& k : klicks)
            t = k.weg_x >= 0 ? Druck_Und_Weg(t, k.x, k.y, k.weg_x, k.weg_y) : Klick_Bei(t, k.x, k.y, k.knopf);
        Host_Script_Event(t + 20000000, Maus_Bewegung(aus_x, aus_y));
        Waechter(t + 20100000);
    }
    void Keine_Rettung_Gebraucht() { EXPECT_EQ(Auto_Klick, 0) << "the screen ran on after its script"; }

    uint8_t satz[STARTMENU_GROESSE];
};

// ---- The start menu -----------------------------------------------------------------

TEST_F(Startmenu_Schirm, PressesOnTheStacksAndSwitchesSetTheFieldsAndTheDriverTakesThem)
{
    Neues_Spiel();
    Skript({{STAPEL1[0], STAPEL1[1]},
            {STAPEL1[0], STAPEL1[1]},
            {STAPEL2[0], STAPEL2[1]},
            {STAPEL3[0], STAPEL3[1], 2},
            {NATIONAL_SCHALTER[0], NATIONAL_SCHALTER[1]},
            {WEITER[0], WEITER[1]}},
           WEITER[0], WEITER[1]);
    EXPECT_EQ(StartMenu(satz), 0);
    Keine_Rettung_Gebraucht();
    EXPECT_EQ(satz[SM_MANAGER], 2);
    EXPECT_EQ(satz[SM_SAISONS], 5);
    EXPECT_EQ(satz[SM_STUFE], 3);
    EXPECT_EQ(satz[SM_VEREINSMODUS], 1);
    EXPECT_EQ(satz[SM_NATIONALMODUS], 1);
    EXPECT_EQ(satz[SM_SCHWIERIGKEIT], 3);
    EXPECT_EQ(satz[SM_LADEN], 0);

    std::memcpy(StartMenu_Daten, satz, sizeof satz);
    StartMenu_Uebernehmen(0, 0);
    EXPECT_EQ(Manager_Anzahl, 3);
    EXPECT_EQ(Saisons_Rest, 6);
    EXPECT_EQ(Spielstufe, 3);
    EXPECT_EQ(Spielmodus, 3u);
    EXPECT_EQ(Schwierigkeit, 3);
    EXPECT_EQ(Spiel_Kennung, 6 * 4 + 3 + 3 * 64);
}

TEST_F(Startmenu_Schirm, OneOfTheTwoGamesIsAlwaysChosen)
{
    struct Fall {
        int verein, national;
        const int* schalter;
        int verein_nach, national_nach;
    } faelle[] = {
        {1, 0, VEREIN_SCHALTER, 0, 1},    // the only mode off: the other comes on
        {0, 1, NATIONAL_SCHALTER, 1, 0},
        {1, 0, NATIONAL_SCHALTER, 1, 1},  // both may be on
        {1, 1, VEREIN_SCHALTER, 0, 1},
    };
    for (const Fall& f : faelle) {
        Neues_Spiel();
        satz[SM_VEREINSMODUS] = uint8_t(f.verein);
        satz[SM_NATIONALMODUS] = uint8_t(f.national);
        satz[SM_MANAGER] = 2;
        Skript({{f.schalter[0], f.schalter[1]}, {WEITER[0], WEITER[1]}}, WEITER[0], WEITER[1]);
        StartMenu(satz);
        Keine_Rettung_Gebraucht();
        EXPECT_EQ(satz[SM_VEREINSMODUS], f.verein_nach) << f.verein << f.national;
        EXPECT_EQ(satz[SM_NATIONALMODUS], f.national_nach) << f.verein << f.national;
        // the national coach alone is one manager
        EXPECT_EQ(satz[SM_MANAGER], f.national_nach && !f.verein_nach ? 0 : 2) << f.verein << f.national;
    }
}

TEST_F(Startmenu_Schirm, StacksRunRoundBothWaysAndTheTopLevelShowsTen)
{
    Neues_Spiel();
    satz[SM_STUFE] = 8;
    satz[SM_SCHWIERIGKEIT] = 1;
    Skript({{STAPEL1[0], STAPEL1[1], 2},  // 1 manager, lowered: 4
            {STAPEL2[0], STAPEL2[1], 2},
            {MODUS[0], MODUS[1], 2},      // complexity 1, lowered: 3
            {STAPEL3[0], STAPEL3[1]},     // level 9: shown as "10"
            {WEITER[0], WEITER[1]}},
           WEITER[0], WEITER[1]);
    StartMenu(satz);
    Keine_Rettung_Gebraucht();
    EXPECT_EQ(satz[SM_MANAGER], 3);
    EXPECT_EQ(satz[SM_SAISONS], 3);
    EXPECT_EQ(satz[SM_SCHWIERIGKEIT], 3);
    EXPECT_EQ(satz[SM_STUFE], 9);
    // the "10" is two glyphs of the strip: the ink of its "1" in both boxes
    Bild* streifen = Load_All(Make_Path("nummer3.all", DIR_GRAFIK), Paletten_Puffer, 16, 1);
    ASSERT_TRUE(streifen);
    std::map<uint16_t, int> farben;
    for (int y = 0; y < 40; y++)
        for (int x = 24; x < 48; x++) farben[Pixel16(streifen, x, y)]++;
    farben.erase(Pixel16(streifen, 0, 0));
    const uint16_t tinte =
        std::max_element(farben.begin(), farben.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    Free_Bild(streifen);
    int links = 0, rechts = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 24; x++) {
            links += Screen(424 + 54 + x, 174 - 36 + y) == tinte;
            rechts += Screen(440 + 54 + x, 178 - 36 + y) == tinte;
        }
    EXPECT_GT(links, 20);
    EXPECT_GT(rechts, 20);
}

TEST_F(Startmenu_Schirm, LadenSetsTheLoadWishAndLeaves)
{
    Neues_Spiel();
    Skript({{LADEN[0], LADEN[1]}}, WEITER[0], WEITER[1]);
    StartMenu(satz);
    Keine_Rettung_Gebraucht();
    EXPECT_EQ(satz[SM_LADEN], 1);
}

TEST_F(Startmenu_Schirm, AJoiningManagerMayOnlyAddManagers)
{
    // two managers play: the driver's locks for a joining manager
    Neues_Spiel();
    satz[SM_MANAGER] = 1;
    satz[SM_SPIELEN_SCHON] = 2;
    satz[SM_SPERRE_VEREIN] = satz[SM_SPERRE_NATIONAL] = 1;
    satz[SM_SPERRE_STAPEL2] = satz[SM_SPERRE_MODUS] = 1;
    Skript({{STAPEL1[0], STAPEL1[1]},  // 3 managers
            {STAPEL1[0], STAPEL1[1]},  // 4
            {STAPEL1[0], STAPEL1[1]},  // back to the 2 playing
            {STAPEL1[0], STAPEL1[1]},  // 3
            {VEREIN_SCHALTER[0], VEREIN_SCHALTER[1]},
            {NATIONAL_SCHALTER[0], NATIONAL_SCHALTER[1]},
            {STAPEL2[0], STAPEL2[1]},
            {MODUS[0], MODUS[1]},
            {MODUS[0], MODUS[1], 2},
            {LADEN[0], LADEN[1]},
            {STAPEL3[0], STAPEL3[1]},
            {WEITER[0], WEITER[1]}},
           WEITER[0], WEITER[1]);
    StartMenu(satz);
    Keine_Rettung_Gebraucht();
    EXPECT_EQ(satz[SM_MANAGER], 2);
    EXPECT_EQ(satz[SM_VEREINSMODUS], 1);
    EXPECT_EQ(satz[SM_NATIONALMODUS], 0);
    EXPECT_EQ(satz[SM_SAISONS], 4);
    EXPECT_EQ(satz[SM_SCHWIERIGKEIT], 3);
    EXPECT_EQ(satz[SM_LADEN], 0) << "\"Laden\" is not there while managers play";
    EXPECT_EQ(satz[SM_STUFE], 5);
    // nor is it drawn: the box's corner shows the background
    Bild* hintergrund = Load_All(Make_Path("menu1.all", DIR_GRAFIK), Paletten_Puffer, 16, 1);
    ASSERT_TRUE(hintergrund);
    int anders = 0;
    for (int y = 330; y < 473; y++)
        for (int x = 0; x < 140; x++) anders += Pixel16(hintergrund, x, y) != Screen(x, y);
    Free_Bild(hintergrund);
    EXPECT_EQ(anders, 0);

    // the joining manager changed the level: the game leaves the high-score list
    std::memcpy(StartMenu_Daten, satz, sizeof satz);
    StartMenu_Uebernehmen(2, uint16_t(5 * 4 + 3 + 4 * 64));
    EXPECT_EQ(Manager_Anzahl, 3);
    EXPECT_EQ(Spiel_Kennung, 0);
    satz[SM_STUFE] = 4;
    std::memcpy(StartMenu_Daten, satz, sizeof satz);
    StartMenu_Uebernehmen(2, uint16_t(5 * 4 + 3 + 4 * 64));
    EXPECT_EQ(Spiel_Kennung, 5 * 4 + 3 + 4 * 64) << "the same frame keeps the list";
}

TEST_F(Startmenu_Schirm, WithoutABackgroundTheStartMenuChangesNothing)
{
    Neues_Spiel();
    uint8_t vorher[STARTMENU_GROESSE];
    std::memcpy(vorher, satz, sizeof satz);
    Global_Rasen_Bild = nullptr;
    EXPECT_EQ(StartMenu(satz), 0);
    EXPECT_EQ(std::memcmp(vorher, satz, sizeof satz), 0);
}

// ---- The club choice ------------------------------------------------------------------

TEST_F(Startmenu_Schirm, ClubChoiceGivesAFreeClubOrKeepsTheOldOne)
{
    const int liga2 = Liga_Status.Erster_Verein[1];
    struct Fall {
        const char* was;
        int gegeben;
        std::vector<Klick> klicks;
        int erwartet;
    } faelle[] = {
        {"a crest of the league shown", 5, {{35 + 70 * 2, 30 + 60}}, 7},
        {"a club the first manager holds: the smallest free one", 5, {{35 + 70 * 3, 30}}, 1},
        {"another league's button, then its first crest", 5, {{500, 170 + 10}, {30, 30}}, liga2},
        {"the right button keeps the club", 5, {{35, 30, 2}}, 5},
    };
    Manager_Aktuell = 2;
    satz[SM_VEREINE + 0] = 3;
    satz[SM_VEREINE + 1] = 0;
    for (const Fall& f : faelle) {
        Skript(f.klicks, 35, 30);
        EXPECT_EQ(Show_Vereinswahl(f.gegeben, satz), f.erwartet) << f.was;
        Keine_Rettung_Gebraucht();
    }
}

TEST_F(Startmenu_Schirm, AnotherLeaguesButtonLeavesNoCutOffClubNameInTheNameField)
{
    Bild* verein = Load_All(Make_Path("verein.all", DIR_GRAFIK), Paletten_Puffer, 16, 1);
    ASSERT_TRUE(verein);
    // a crest hovered writes its name; the league button then redraws the
    // crest area, which reaches into the name field; the right button leaves
    uint64_t t = Host_Time_Us() + 50000;
    Host_Script_Event(t, Maus_Bewegung(35, 30));
    t = Klick_Bei(t + 100000, 500, 170 + 10);
    Host_Script_Event(t + 100000, Maus_Bewegung(500, 300));
    t = Klick_Bei(t + 200000, 500, 300, 2);
    Waechter(t + 20000000);
    Manager_Aktuell = 0;
    EXPECT_EQ(Show_Vereinswahl(5, satz), 5);
    Keine_Rettung_Gebraucht();
    int anders = 0;
    for (int y = 446; y < 446 + 23; y++)
        for (int x = 365; x < 640; x++) anders += Pixel16(verein, x, y) != Screen(x, y);
    Free_Bild(verein);
    EXPECT_EQ(anders, 0) << "the field shows the background until a crest of the new league is hovered";
}

// ---- The manager's set-up screen -----------------------------------------------------

TEST_F(Startmenu_Schirm, SetUpScreenTurnsTheThirdAndTheLeagueAndOpensTheClubChoice)
{
    Neues_Spiel();
    Manager_Aktuell = 1;
    satz[SM_PORTRAIT + 0] = 0;
    satz[SM_VEREINE + 0] = 0;
    satz[SM_VEREIN] = 4;
    Skript({{DRITTEL[0], DRITTEL[1]},        // middle: upper
            {DRITTEL[0], DRITTEL[1]},        // past the upper: lower
            {LIGA[0], LIGA[1], 2},           // league 1 lowered: 5
            {VEREIN_KARTE[0], VEREIN_KARTE[1]},
            {35 + 70, 30},                   // the club choice: the second crest
            {START[0], START[1]}},
           START[0], START[1]);
    EXPECT_EQ(StartMenu_Manager(satz), 0);
    Keine_Rettung_Gebraucht();
    EXPECT_EQ(satz[SM_DRITTEL], 0);
    EXPECT_EQ(satz[SM_STARTLIGA], 5);
    EXPECT_EQ(satz[SM_VEREIN], 1);
    EXPECT_EQ(satz[SM_PORTRAIT + 1], 1) << "no portrait yet: the smallest free one";
    EXPECT_EQ(Manager[1].Portrait, 1);

    // the next manager starts from this one's third and league
    Manager_Aktuell = 2;
    satz[SM_VEREINE + 1] = 1;
    Skript({{START[0], START[1]}}, START[0], START[1]);
    StartMenu_Manager(satz);
    EXPECT_EQ(satz[SM_DRITTEL], 0);
    EXPECT_EQ(satz[SM_STARTLIGA], 5);
    EXPECT_EQ(satz[SM_PORTRAIT + 2], 2);
}

TEST_F(Startmenu_Schirm, WithoutAScreenTheSetUpKeepsTheClubInItsOwnLeague)
{
    Global_Rasen_Bild = nullptr;
    Manager_Aktuell = 0;
    satz[SM_VEREIN] = uint8_t(Liga_Status.Erster_Verein[2] + 3);
    satz[SM_STARTLIGA] = 1;
    StartMenu_Manager(satz);
    EXPECT_EQ(satz[SM_STARTLIGA], 3);
    EXPECT_EQ(satz[SM_DRITTEL], 1);
    EXPECT_EQ(satz[SM_PORTRAIT], 0);
}

// ---- A press the hand has left -----------------------------------------------------------

// A press counts for the control it was made on, also when the hand has gone
// on before the screen looked: "Start" pressed with the hand on its way to the
// middle of the screen does not turn the league card.
enum class Wahl_Seite { MENU, EINRICHTUNG, VEREINSWAHL, MANAGERWAHL };
struct Druck_Und_Weg_Fall {
    const char* was;
    Wahl_Seite seite;
    std::vector<Klick> klicks;
    int aus[2];   // the screen's exit: the way out should a press be taken elsewhere
    int feld;     // the record's field that tells, -1 the screen's result
    int erwartet;
};
const Druck_Und_Weg_Fall DRUCK_FAELLE[] = {
    {"Weiter, the hand onto the Modus card", Wahl_Seite::MENU,
     {{WEITER[0], WEITER[1], 1, MODUS[0], MODUS[1]}}, {WEITER[0], WEITER[1]}, SM_SCHWIERIGKEIT, 3},
    {"the Modus card, the hand onto Weiter", Wahl_Seite::MENU,
     {{MODUS[0], MODUS[1], 1, WEITER[0], WEITER[1]}, {WEITER[0], WEITER[1]}}, {WEITER[0], WEITER[1]},
     SM_SCHWIERIGKEIT, 1},
    {"Start, the hand onto the league card", Wahl_Seite::EINRICHTUNG,
     {{START[0], START[1], 1, LIGA[0], LIGA[1]}}, {START[0], START[1]}, SM_STARTLIGA, 1},
    {"the league card, the hand onto Start", Wahl_Seite::EINRICHTUNG,
     {{LIGA[0], LIGA[1], 1, START[0], START[1]}, {START[0], START[1]}}, {START[0], START[1]}, SM_STARTLIGA, 2},
    {"the second crest, the hand onto the fourth", Wahl_Seite::VEREINSWAHL,
     {{35 + 70, 30, 1, 35 + 70 * 3, 30}}, {35, 30}, -1, 1},
    {"a crest, the hand onto another league's button", Wahl_Seite::VEREINSWAHL,
     {{35 + 70 * 2, 30, 1, 500, 170 + 10}}, {35, 30}, -1, 2},
    {"portrait 7, the hand onto ABBRUCH", Wahl_Seite::MANAGERWAHL,
     {{Kopf_Mitte_X(7), Kopf_Mitte_Y(7), 1, ABBRUCH[0], ABBRUCH[1]}, {OK[0], OK[1]}}, {OK[0], OK[1]}, SM_PORTRAIT, 7},
};

void PrintTo(const Druck_Und_Weg_Fall& f, std::ostream* os) { *os << f.was; }

class Druck_Und_Weg_Schirm : public Startmenu_Schirm, public testing::WithParamInterface<Druck_Und_Weg_Fall> {};

TEST_P(Druck_Und_Weg_Schirm, APressCountsWhereItWasMadeThoughTheHandHasGoneOn)
{
    const Druck_Und_Weg_Fall& f = GetParam();
    Neues_Spiel();
    satz[SM_VEREIN] = 0;
    satz[SM_PORTRAIT] = 0;
    Manager[0].Portrait = 0;
    Manager_Aktuell = 0;
    Skript(f.klicks, f.aus[0], f.aus[1]);
    int ergebnis = -1;
    switch (f.seite) {
    case Wahl_Seite::MENU: ergebnis = StartMenu(satz); break;
    case Wahl_Seite::EINRICHTUNG: ergebnis = StartMenu_Manager(satz); break;
    case Wahl_Seite::VEREINSWAHL: ergebnis = Show_Vereinswahl(5, satz); break;
    case Wahl_Seite::MANAGERWAHL: Show_Managerwahl(satz); break;
    }
    Keine_Rettung_Gebraucht();
    EXPECT_EQ(f.feld < 0 ? ergebnis : satz[f.feld], f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Druck_Und_Weg_Schirm, testing::ValuesIn(DRUCK_FAELLE),
                         [](const testing::TestParamInfo<Druck_Und_Weg_Fall>& info) {
                             return Test_Name_Aus(info.param.was);
                         });

// The press table over the club choice's crests: a left press chooses the
// club of the crest it was made on, never the one the hand went on to; a
// right press keeps the club given.
class Vereinswahl_Druck : public Startmenu_Schirm, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Vereinswahl_Druck, APressChoosesTheCrestItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    Neues_Spiel();
    const uint64_t t = f.skript(Host_Time_Us() + 50000, 35 + 70, 30, 35 + 70 * 2, 30);
    Host_Script_Event(t + 20000000, Maus_Bewegung(35, 30));
    Waechter(t + 20100000);
    EXPECT_EQ(Show_Vereinswahl(5, satz), f.knopf == 1 ? 1 : 5);
    Keine_Rettung_Gebraucht();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Vereinswahl_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// ---- The portrait and name choice ---------------------------------------------------------

// The press table over the manager's portraits: a left press takes the
// portrait it was made on, never the one the hand went on to; a right press
// takes none. "OK" then leaves.
class Managerwahl_Druck : public Startmenu_Schirm, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Managerwahl_Druck, APressTakesThePortraitItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    Neues_Spiel();
    satz[SM_PORTRAIT] = 0;
    Manager[0].Portrait = 0;
    Manager_Aktuell = 0;
    uint64_t t = f.skript(Host_Time_Us() + 50000, Kopf_Mitte_X(6), Kopf_Mitte_Y(6), Kopf_Mitte_X(7), Kopf_Mitte_Y(7));
    t = Klick_Bei(t + 300000, OK[0], OK[1]);
    Host_Script_Event(t + 20000000, Maus_Bewegung(OK[0], OK[1]));
    Waechter(t + 20100000);
    Show_Managerwahl(satz);
    EXPECT_EQ(satz[SM_PORTRAIT], f.knopf == 1 ? 6 : 0);
    Keine_Rettung_Gebraucht();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Managerwahl_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Startmenu_Schirm, PortraitChoiceTakesAFreePortraitAndCancelPutsNameAndPortraitBack)
{
    Manager_Aktuell = 1;
    satz[SM_PORTRAIT + 0] = 2;  // the first manager holds portrait 2
    satz[SM_PORTRAIT + 1] = 1;
    Manager[1].Portrait = 1;

    // a held portrait cannot be picked; a free one can
    Skript({{Kopf_Mitte_X(2), Kopf_Mitte_Y(2)}, {OK[0], OK[1]}}, OK[0], OK[1]);
    Show_Managerwahl(satz);
    Keine_Rettung_Gebraucht();
    EXPECT_EQ(Manager[1].Portrait, 1);
    Skript({{Kopf_Mitte_X(7), Kopf_Mitte_Y(7)}, {OK[0], OK[1]}}, OK[0], OK[1]);
    Show_Managerwahl(satz);
    EXPECT_EQ(Manager[1].Portrait, 7);
    EXPECT_EQ(satz[SM_PORTRAIT + 1], 7);

    // a new name typed and a new portrait, then "ABBRUCH" or "OK"
    auto tippen_und = [&](const int* knopf) {
        uint64_t t = Host_Time_Us() + 50000;
        t = Klick_Bei(t, Kopf_Mitte_X(9), Kopf_Mitte_Y(9));
        t = Klick_Bei(t, NAME_FELD[0], NAME_FELD[1]);
        t = Ui_Spiel_Taste(0x18, 'O', t + 200000);
        t = Ui_Spiel_Taste(0x14, 't', t);
        t = Ui_Spiel_Taste(0x1C, 13, t);
        t = Klick_Bei(t + 200000, knopf[0], knopf[1]);
        Host_Script_Event(t + 20000000, Maus_Bewegung(OK[0], OK[1]));
        Waechter(t + 20100000);
        Show_Managerwahl(satz);
        Keine_Rettung_Gebraucht();
    };
    tippen_und(ABBRUCH);
    EXPECT_STREQ(Manager[1].Name, "Manager 2");
    EXPECT_EQ(Manager[1].Portrait, 7);
    EXPECT_EQ(satz[SM_PORTRAIT + 1], 7);
    tippen_und(OK);
    EXPECT_STREQ(Manager[1].Name, "Ot");
    EXPECT_EQ(Manager[1].Portrait, 9);
}

// The old name leaves the field when the typing starts: the new one stands on
// the bare background, not over the old one.
std::vector<uint16_t> Name_Feld;
void Name_Feld_Sehen(void*)
{
    Name_Feld.clear();
    for (int y = 341; y < 355; y++)
        for (int x = 430; x < 600; x++) Name_Feld.push_back(Vram16(size_t(y * 640 + x) * 2));
}

TEST_F(Startmenu_Schirm, ANameIsTypedIntoTheBareFieldNotOverTheOldOne)
{
    Manager_Aktuell = 1;
    std::snprintf(Manager[1].Name, sizeof Manager[1].Name, "%s", "Wilhelm Mustermann");
    uint64_t t = Klick_Bei(Host_Time_Us() + 50000, NAME_FELD[0], NAME_FELD[1]);
    t = Ui_Spiel_Taste(0x18, 'O', t + 200000);
    const int uhr = Host_Timer_Add(uint32_t(t + 100000 - Host_Time_Us()), Name_Feld_Sehen, nullptr);
    t = Ui_Spiel_Taste(0x1C, 13, t + 200000);
    t = Klick_Bei(t + 200000, OK[0], OK[1]);
    Host_Script_Event(t + 20000000, Maus_Bewegung(OK[0], OK[1]));
    Waechter(t + 20100000);
    Show_Managerwahl(satz);
    Host_Timer_Remove(uhr);
    Keine_Rettung_Gebraucht();
    EXPECT_STREQ(Manager[1].Name, "O");
    Bild* leer = Load_All(Make_Path("manager.all", DIR_GRAFIK), nullptr, 16, 1);
    ASSERT_NE(leer, nullptr);
    ASSERT_EQ(Name_Feld.size(), size_t(14 * 170)) << "the field was looked at while the name was typed";
    int alt = 0;
    for (int y = 0; y < 14; y++)
        for (int x = 0; x < 170; x++) alt += Name_Feld[size_t(y * 170 + x)] != Pixel16(leer, 430 + x, 341 + y);
    EXPECT_EQ(alt, 0) << "pixels of the old name beside the new one";
    Free_Bild(leer);
}

TEST_F(Startmenu_Schirm, InLowMemoryAHeldPortraitGivesWayAtOk)
{
    Start_Flags.LOWMEM = 1;
    Manager_Aktuell = 1;
    satz[SM_PORTRAIT + 0] = 2;
    satz[SM_PORTRAIT + 1] = 1;
    Manager[1].Portrait = 1;
    Skript({{Kopf_Mitte_X(2), Kopf_Mitte_Y(2)}, {OK[0], OK[1]}}, OK[0], OK[1]);
    Show_Managerwahl(satz);
    Keine_Rettung_Gebraucht();
    EXPECT_EQ(Manager[1].Portrait, 1);
    EXPECT_EQ(satz[SM_PORTRAIT + 1], 1);
    Skript({{Kopf_Mitte_X(5), Kopf_Mitte_Y(5)}, {OK[0], OK[1]}}, OK[0], OK[1]);
    Show_Managerwahl(satz);
    EXPECT_EQ(Manager[1].Portrait, 5);
}

TEST_F(Startmenu_Schirm, HoverShowsACellInFullColour)
{
    Bild* dunkel = Alloc_Bild(640, 480, 16);
    Bild* voll = Alloc_Bild(640, 480, 16);
    Fill_Rect(dunkel, 0, 0, 640, 480, 0x1111);
    Fill_Rect(voll, 0, 0, 640, 480, 0x7777);
    int zustand = 0;
    Maus_Bewegen(20, 20);
    EXPECT_EQ(Hit_Portrait_Feld(dunkel, voll, &zustand, 0, 0, 82, 90), 1);
    EXPECT_EQ(Screen(40, 40), 0x7777);
    Maus_Bewegen(200, 300);
    EXPECT_EQ(Hit_Portrait_Feld(dunkel, voll, &zustand, 0, 0, 82, 90), 0);
    EXPECT_EQ(Screen(40, 40), 0x1111);
    Free_Bild(dunkel);
    Free_Bild(voll);
}

// ---- The own portrait -------------------------------------------------------------------

class Managerbild_Import : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        // no screen: the notice is recorded, not shown and waited for
        ordner.oeffnen();
        manager = ordner.pfad() + "/manager";
        std::filesystem::create_directories(manager);
        std::ofstream(manager + "/m05.pcx", std::ios::binary) << "the old portrait";
    }
    void TearDown() override { Requester_Reset(); }

    std::map<std::string, std::string> Inhalt() const
    {
        std::map<std::string, std::string> m;
        for (const auto& e : std::filesystem::directory_iterator(manager)) {
            std::ifstream f(e.path(), std::ios::binary);
            m[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
        }
        return m;
    }
    void Datei(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::ofstream(ordner.pfad() + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static std::vector<uint8_t> Pcx(int br, int ho)
    {
        Bild* b = Alloc_Bild(br, ho, 24);
        std::memset(b->Map->Pixel, 0x40, size_t(b->Map->Zeilen_Bytes) * size_t(ho));
        std::vector<uint8_t> bytes = Pcx_Datei(b);
        Free_Bild(b);
        return bytes;
    }

    Spiel_Ordner ordner;
    std::string manager;
};

TEST_F(Managerbild_Import, OnlyASoundPcxPictureReplacesThePortrait)
{
    std::vector<uint8_t> zu_gross = Pcx(8, 8);
    const std::vector<uint8_t> kurz(zu_gross.begin(), zu_gross.begin() + 40);
    zu_gross[8] = 0x80;  // x max 640: 641 columns
    zu_gross[9] = 0x02;
    struct Fall {
        const char* was;
        std::vector<uint8_t> bytes;
    } faelle[] = {
        {"a text file", {'k', 'e', 'i', 'n', ' ', 'P', 'C', 'X'}},
        {"a PCX header larger than the screen", zu_gross},
        {"a PCX file cut short", kurz},
        {"more than 2 MB", std::vector<uint8_t>(2 * 1024 * 1024 + 1, 0x0A)},
    };
    const auto vorher = Inhalt();
    for (const Fall& f : faelle) {
        Datei("bild.pcx", f.bytes);
        Requester_Reset();
        EXPECT_EQ(Import_Managerbild("C:\\ELFM\\BILD.PCX", 5), 0) << f.was;
        EXPECT_EQ(Inhalt(), vorher) << f.was;
        ASSERT_EQ(Requester_Aufrufe().size(), 1u) << f.was;
        EXPECT_EQ(Requester_Aufrufe()[0].art, Requester_Art::HINWEIS) << f.was;
    }
    EXPECT_EQ(Import_Managerbild("C:\\ELFM\\FEHLT.PCX", 5), 0);
    EXPECT_EQ(Inhalt(), vorher);

    Datei("bild.pcx", Pcx(30, 20));
    EXPECT_EQ(Import_Managerbild("C:\\ELFM\\BILD.PCX", 5), 1);
    const auto nachher = Inhalt();
    ASSERT_EQ(nachher.size(), 1u) << "no temporary file is left";
    Bild* neu = Load_PCX(Make_Path("m05.pcx", DIR_MANAGER), nullptr);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->Map->Br, 30);
    EXPECT_EQ(neu->Map->Ho, 20);
    Free_Bild(neu);
}

// ---- A new game from the world load on ---------------------------------------------------

// The auto-click from a second after a script's last click (time t) on, for
// the pages nobody sits at; its end when the run is over.
int Auto_Klick_Ab(uint64_t t)
{
    return Host_Timer_Add(static_cast<uint32_t>(t + 1000000 - Host_Time_Us()), [](void*) { Auto_Klick = 1; }, nullptr);
}
void Auto_Klick_Aus(int waechter)
{
    if (waechter >= 0) Host_Timer_Remove(waechter);
    Auto_Klick = 0;
}

// The set-up as a player goes through it: the start menu (one season, two
// managers), the first manager's set-up left as it is, the second one's club
// chosen in the club choice; then the game plays.
TEST(Neues_Spiel_Per_Klick, TheScreensSetUpTheGameThatThenPlays)
{
    // The screen, the pointer and the pictures come after the game folder is
    // open (its opening and closing free every block still held) and go
    // before the season runs, which plays without a screen.
    std::optional<Klick_Schirm> schirm;
    Bild* rasen_vorher = nullptr;
    int waechter = -1;
    Spiel_Vorgabe v;
    v.schirm = true;
    v.antworten = {0, 0};
    v.vor_dem_start = [&] {
        schirm.emplace();
            uint64_t t = Host_Time_Us() + 50000;
        for (int i = 0; i < 4; i++) t = Skript_Klick(t, STAPEL2[0], STAPEL2[1], 2);  // five seasons down to one
        t = Skript_Klick(t, STAPEL1[0], STAPEL1[1]);                              // two managers
        t = Skript_Klick(t, WEITER[0], WEITER[1]);
        t = Skript_Klick(t + 500000, START[0], START[1]);
        t = Skript_Klick(t + 500000, VEREIN_KARTE[0], VEREIN_KARTE[1]);
        t = Skript_Klick(t + 500000, 35 + 70 * 3, 30);  // the fourth crest of the first league
        rasen_vorher = Global_Rasen_Bild;
        t = Skript_Klick(t + 500000, START[0], START[1]);
        // the new season's presentations, its draws and the pairings page
        // then go on by themselves, as nobody sits at the screen
        waechter = Auto_Klick_Ab(t);
    };
    Spiel_Lauf lauf(v);
    Auto_Klick_Aus(waechter);
    EXPECT_FALSE(Host_Events_Pending()) << "every click was taken";
    // the set-up's last two questions (local derbies, stadium sizes) stood on
    // the title picture, not on the last of the season's presentations nor on
    // an empty screen
    if (Bild* titel = Load_All(Make_Path("start.all", DIR_GRAFIK), nullptr, 16, 1)) {
        int anders = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) anders += Read_Pixel(&Screen_Bild, x, y) != Read_Pixel(titel, x, y);
        EXPECT_EQ(anders, 0) << "pixels beside the title picture";
        Free_Bild(titel);
    } else {
        ADD_FAILURE() << "no title picture";
    }
    EXPECT_EQ(Manager_Anzahl, 2);
    EXPECT_EQ(Saisons_Rest, 1);
    EXPECT_EQ(Spielmodus, SPIELMODUS_VEREIN);
    EXPECT_NE(Manager[0].Portrait, Manager[1].Portrait);
    EXPECT_NE(Manager[0].Verein, Manager[1].Verein);
    EXPECT_TRUE(Vereins_Flags[Manager[1].Verein] & F_MENSCH);
    ASSERT_EQ(Global_Rasen_Bild, rasen_vorher);
    // (the season's presentations lay their own backgrounds into the picture;
    // the office lays its own again when a turn opens it)
    schirm.reset();
    // nobody sits at the screen while the season runs: every page that
    // would wait for a click (interviews, round-up) goes on by itself
    Auto_Klick = 1;
    EXPECT_TRUE(lauf.Go_Bis([](int tag) { return tag > 20; })) << "the new game plays";
    Auto_Klick = 0;
}


// The league card decides where the club plays, whatever the seed and
// whatever game this process set up before: the default club with the card
// left at the 1. Kernliga stays in it, one press takes it to the 2.
// Kernliga. The first run is the earlier game that moved the club down. A
// press on "Start" with the hand gone on to the middle of the screen before
// the screen looked (a busy machine) starts the game as the card showed it,
// and "Start" pressed once more meets the season's first page.
TEST(Neues_Spiel_Per_Klick, TheLeagueCardHoldsOverSeedsAndAfterAnEarlierGame)
{
    struct Fall {
        uint32_t saat;
        int liga_klicks;
        bool weg;  // "Start" pressed with the hand on its way to the league card
        int liga;
    };
    const Fall faelle[] = {{7, 1, false, 1}, {7, 0, false, 0}, {1, 0, false, 0}, {2, 0, true, 0},
                           {3, 0, false, 0}, {4, 1, false, 1}, {5, 0, true, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "seed " << f.saat << ", presses on the league card " << f.liga_klicks
                                        << (f.weg ? ", the hand gone on from \"Start\"" : ""));
        std::optional<Klick_Schirm> schirm;
        int waechter = -1;
        Spiel_Vorgabe v;
        v.schirm = true;
        v.saat = f.saat;
        v.antworten = {0, 0};
        v.vor_dem_start = [&] {
            schirm.emplace();
            uint64_t t = Host_Time_Us() + 50000;
            t = Skript_Klick(t, WEITER[0], WEITER[1]);
            for (int i = 0; i < f.liga_klicks; i++) t = Skript_Klick(t + 500000, LIGA[0], LIGA[1]);
            if (f.weg) t = Druck_Und_Weg(t + 500000, START[0], START[1], LIGA[0], LIGA[1]);
            t = Skript_Klick(t + 500000, START[0], START[1]);
            waechter = Auto_Klick_Ab(t);
        };
        Spiel_Lauf lauf(v);
        Auto_Klick_Aus(waechter);
        schirm.reset();
        const int verein = Manager[0].Verein;
        EXPECT_EQ(Vereins_Identitaet[verein], 0) << "the default club";
        EXPECT_EQ(Get_Liga_Von_Verein(verein), f.liga);
        EXPECT_EQ(Manager[0].Liga, f.liga);
        // the 2. Kernliga's place goes to a club of its own; the 1. Kernliga
        // keeps its clubs
        for (int c = 0; c < Liga_Aufbau[0].teams; c++)
            EXPECT_EQ(Get_Liga_Von_Verein(Vereins_Identitaet[c]) == 0, f.liga == 0 || c != 0) << "slot " << c;
        // and the season that follows plays the club where it was put
        Auto_Klick = 1;
        EXPECT_TRUE(lauf.Go_Bis([](int tag) { return tag > 3; }));
        Auto_Klick = 0;
        EXPECT_EQ(Get_Liga_Von_Verein(Manager[0].Verein), f.liga);
    }
}

}  // namespace
