// The Statistik menu: its loop as the office opens it, the fair-play list,
// the all-time table, the scorers panel and the sub-page choice that the
// saved game keeps.

#include "screens/office/menu_statistik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/maus.h"
#include "gfx/bild.h"
#include "match/karten.h"
#include "match/torjaeger.h"
#include "screens/office/statistik_ewige.h"
#include "screens/office/statistik_fairplay.h"
#include "screens/office/statistik_torschuetzen.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/teaminfo.h"
#include "screens/squad/transfermarkt_seite.h"
#include "setup/neues_spiel.h"
#include "setup/spielstand_bloecke.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "system/bytes.h"
#include "system/farben.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"

namespace {

constexpr uint16_t ZELLE = 0x7BEF, BAND = 0x39E7, ZELLE_2 = 0x5AEB;

class Statistik_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        historie.assign(size_t(VEREINS_HISTORIE_VEREINE) * VEREINS_HISTORIE_GROESSE, 0);
        Vereins_Historie = historie.data();
        Init_Ligen();
        Ein_Mensch(Liga_Status.Erster_Verein[5] + 3, Mensch_Flagge::Lassen);
        Manager[0].Liga = 5;  // a foreign league of twelve clubs
        Farb_Tabelle[STATISTIK_FARBE_ZELLE] = ZELLE;
        Farb_Tabelle[STATISTIK_FARBE_ZELLE_2] = ZELLE_2;
        Farb_Tabelle[STATISTIK_FARBE_BAND] = BAND;
        std::fill(std::begin(Moeglichkeiten_Modus), std::end(Moeglichkeiten_Modus), 0);
        schirm.Auf(arbeit);
        Knopf_Masken();
    }
    void TearDown() override
    {
        EXPECT_FALSE(schirm.Zu(arbeit)) << "the menu ended only by the guard";
        Torjaegerliste = Torjaeger_Liste{};
        Free_Weltdaten();
        Vereins_Historie = nullptr;
        for (int f : {STATISTIK_FARBE_ZELLE, STATISTIK_FARBE_ZELLE_2, STATISTIK_FARBE_BAND}) Farb_Tabelle[f] = 0;
        Init_Ligen();
        Ui_Spiel::TearDown();
    }
    // The pointer at (x, y) with the buttons, seen by the mouse driver.
    static void Zeiger(int x, int y, int knopf = 0)
    {
        Host_Script_Event(Host_Time_Us() + 1000, Maus_Knopf(knopf, x, y));
        Host_Advance_Us(3000);
        Get_Maus_Buttons();
    }
    // The scorers' list with one player's goals, a stored scene among them.
    static Torjaeger_Eintrag& Ein_Schuetze(int tore)
    {
        Torjaeger_Liste& l = Torjaegerliste;
        l = Torjaeger_Liste{};
        l.flags = 2;
        l.anzahl = 1;
        l.eintrag[0].spieler = 10;
        l.eintrag[0].tore = uint8_t(tore);
        l.eintrag[0].gespeichert = 1;
        return l.eintrag[0];
    }
    // A club record's league totals.
    static void Bilanz(int verein, int punkte, int tore, int gegen, int s, int u, int n)
    {
        uint8_t* h = Get_Vereins_Historie(verein);
        const int werte[6][2] = {{VH_PUNKTE, punkte}, {VH_TORE, tore},         {VH_GEGENTORE, gegen},
                                 {VH_SIEGE, s},       {VH_UNENTSCHIEDEN, u}, {VH_NIEDERLAGEN, n}};
        for (const auto& w : werte) Schreibe_U16(h + w[0], uint16_t(w[1]));
    }
    Bild* arbeit = nullptr;
    Menu_Schirm schirm;
    std::vector<uint8_t> historie;
};

// ---- The menu in play ----------------------------------------------------------

int Statistik_Spruenge = 0;
void Statistik_Springen(void*)
{
    // first a jump to the page shown, then one to the high-score page
    if (Statistik_Spruenge < 2) Menu_Zustand.navigation = ++Statistik_Spruenge == 1 ? 45 : 43;
}

TEST_F(Statistik_Test, TheFirstOpeningShowsFairPlayAJumpToItStaysAndAnyOtherLeaves)
{
    Statistik_Spruenge = 0;
    const int sprung = Host_Timer_Add(300000, Statistik_Springen, nullptr);
    Menu_Statistik(arbeit, 0, Statistik_FButtons);
    Host_Timer_Remove(sprung);
    EXPECT_EQ(Statistik_Spruenge, 2) << "the jump to page 5 kept the menu open";
    EXPECT_EQ(Statistik_Seite, 5);
    EXPECT_EQ(Statistik_FButtons[5].Gewaehlt, 1);
    EXPECT_EQ(Menu_Zustand.navigation, 43) << "left with the jump pending for the main menu";
    EXPECT_EQ(Fairplay_Liste.anzahl, 12);
    EXPECT_EQ(Statistik_Cache, nullptr) << "the panel pictures are freed on leaving";
    EXPECT_EQ(Regler_Rueckruf, Regler_Anzeige) << "the default scroll callback is put back";
}

TEST_F(Statistik_Test, ARightClickLeavesAfterTheRelease)
{
    const uint64_t los = Ui_Spiel_Klick(320, 240, 2, Host_Time_Us() + 300000);
    Menu_Statistik(arbeit, 0, Statistik_FButtons);
    EXPECT_GE(Host_Time_Us(), los);
    EXPECT_EQ(Get_Maus_Buttons(), 0);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
}

TEST_F(Statistik_Test, TheBarReachesTheStatistikPageWithTheAllTimeTable)
{
    Bilanz(3, 40, 30, 20, 10, 10, 14);
    uint64_t t = Ui_Spiel_Klick(73 + 24, 431 + 24, 1, Host_Time_Us() + 300000);  // "Statistik"
    Ui_Spiel_Klick(600, 440, 1, t + 400000);                                     // "Haupt@Menu"
    Menu_Statistik(arbeit, 0, Statistik_FButtons);
    EXPECT_EQ(Statistik_Seite, 7);
    EXPECT_EQ(Get_Statistik_Unterseite(), UNTERSEITE_EWIGE);
    ASSERT_EQ(Ewige_Liste.anzahl, 1);
    EXPECT_EQ(Ewige_Liste.vereine[0], 3);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
}

// ---- Fair play -------------------------------------------------------------------

TEST_F(Statistik_Test, FairPlayPointsRankTheLeagueAndTheRowsNeverRunPastItsEnd)
{
    const int erster = Liga_Status.Erster_Verein[5];
    struct Fall {
        int gelb, gelb_rot, rot, punkte;
    };
    const Fall faelle[] = {{9, 0, 0, 9}, {0, 3, 0, 3}, {0, 0, 2, 8}, {2, 1, 1, 7}, {0, 0, 0, 0}};
    for (int i = 0; i < 12; i++) Vereins_Karten[erster + i] = 20u;  // 20 yellow cards each
    for (int i = 0; i < 5; i++)
        Vereins_Karten[erster + i] = uint32_t(faelle[i].gelb | faelle[i].gelb_rot << 8 | faelle[i].rot << 16);
    ASSERT_EQ(Calc_Fairplay_Tabelle(5), 12);
    const std::vector<int> folge = {4, 1, 3, 2, 0};
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(Fairplay_Liste.vereine[k], erster + folge[size_t(k)]) << "place " << k;
        EXPECT_EQ(Fairplay_Liste.punkte[k], uint32_t(faelle[folge[size_t(k)]].punkte)) << "place " << k;
    }
    Open_Statistik_Panele();
    Show_Statistik_Fairplay(arbeit, Global_Rasen_Bild);
    EXPECT_EQ(Fairplay_Regler.Max_Y, 2) << "twelve clubs, ten rows";
    Fairplay_Liste.erster = 7;
    Draw_Fairplay_Zeilen(nullptr, FAIRPLAY_OBEN);
    EXPECT_EQ(Fairplay_Liste.erster, 2);
    ASSERT_EQ(Zeilen_Ids.anzahl, 10);
    EXPECT_EQ(Get_Zeilen_Id(9), Fairplay_Liste.vereine[11]) << "the last row is the last club";
}

class Fairplay_Druck_Faelle : public Statistik_Test, public testing::WithParamInterface<Druck_Fall> {};

// The fair-play rows, each pressed with the hand going on to the next: the
// page, reading once a round, takes the row pressed, once for each press,
// never the neighbour; a right press takes none.
TEST_P(Fairplay_Druck_Faelle, ARowPressedCountsOnceForThatRowThoughTheHandWentOn)
{
    const Druck_Fall& f = GetParam();
    Open_Statistik_Panele();
    Show_Statistik_Fairplay(arbeit, Global_Rasen_Bild);
    const int x = FAIRPLAY_HOVER_X + 100, y = FAIRPLAY_HOVER_Y + FAIRPLAY_ZEILE_HO * 3 + 10;
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, x, y, x, y + FAIRPLAY_ZEILE_HO);
    std::vector<int> zeilen;
    while (Host_Time_Us() < ende + 50000) {
        Host_Advance_Us(5000);
        const int r = Handle_Statistik_Zeile(arbeit);
        if (r >= 0) zeilen.push_back(r);
    }
    EXPECT_EQ(zeilen, std::vector<int>(f.knopf == 1 ? size_t(f.druecke) : 0, 3));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Fairplay_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Statistik_Test, AHoveredFairPlayRowGlowsAroundItsTextAndAClickNamesIt)
{
    Open_Statistik_Panele();
    Show_Statistik_Fairplay(arbeit, Global_Rasen_Bild);
    const int y = FAIRPLAY_HOVER_Y + FAIRPLAY_ZEILE_HO * 2 + 20;  // row 2, below its text
    const int x = FAIRPLAY_HOVER_X + 200;
    ASSERT_NE(Screen(x, y), ZELLE) << "the panel shows the cell blended";
    Zeiger(x, y);
    EXPECT_EQ(Handle_Statistik_Zeile(arbeit), -1) << "no button: nothing clicked";
    EXPECT_EQ(Fairplay_Hover, 2);
    EXPECT_EQ(Screen(x, y), ZELLE) << "the row glows in its colour";
    Zeiger(x, y, 1);
    EXPECT_EQ(Handle_Statistik_Zeile(arbeit), 2);
    Zeiger(x, y - FAIRPLAY_ZEILE_HO * 2 - 40);  // above the list
    EXPECT_EQ(Handle_Statistik_Zeile(arbeit), -1);
    EXPECT_EQ(Fairplay_Hover, -1);
    const uint8_t* w = arbeit->Map->Pixel + size_t(y) * arbeit->Map->Zeilen_Bytes + 2 * x;
    EXPECT_EQ(Screen(x, y), Lese_U16(w)) << "the row is given back";
    Zeiger(30, 30, 1);
    EXPECT_EQ(Handle_Statistik_Zeile(arbeit), -1) << "a click outside the list";
    Zeiger(30, 30, 0);
}

// Another manager's club stands in a colour that reads on the row's cell: his
// grey on the grey cell would not, and the plain text colour takes its place.
TEST_F(Statistik_Test, AnotherManagersClubReadsOnItsFairPlayRow)
{
    const int erster = Liga_Status.Erster_Verein[5];
    Manager_Anzahl = 2;
    Manager[1].Verein = uint8_t(erster + 6);
    std::strcpy(Manager[1].Name, "Zweiter");
    const char namen[] = "\0FC Zweiter";
    ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, int32_t(sizeof namen)));
    std::memcpy(Vereinsname_Pool, namen, sizeof namen);
    Vereinsname_Offset[erster + 6] = 1;
    const uint32_t alt = Farb_Tabelle[37];
    Farb_Tabelle[37] = 0x8410;  // a grey beside the cell's
    ASSERT_EQ(Calc_Fairplay_Tabelle(5), 12);
    Bild* b = Alloc_Bild(STATISTIK_PANEL_BR, FAIRPLAY_PANEL_HO, 16);
    ASSERT_NE(b, nullptr);
    Fill_Rect(b, 0, 0, STATISTIK_PANEL_BR, FAIRPLAY_PANEL_HO, ZELLE);
    Draw_Fairplay_Zeilen(b, FAIRPLAY_OBEN);
    int r = -1;
    for (int i = 0; i < 10; i++)
        if (Get_Zeilen_Id(i) == erster + 6) r = i;
    ASSERT_GE(r, 0);
    int grau = 0, text = 0;
    for (int y = FAIRPLAY_OBEN + 18 + FAIRPLAY_ZEILE_HO * r; y < FAIRPLAY_OBEN + 18 + FAIRPLAY_ZEILE_HO * (r + 1); y++)
        for (int x = 54; x < 268; x++) {
            const uint16_t c = Lese_U16(b->Map->Pixel + size_t(y) * b->Map->Zeilen_Bytes + 2 * x);
            grau += c == 0x8410;
            text += c == STATISTIK_TEXTFARBE;
        }
    EXPECT_EQ(grau, 0);
    EXPECT_GT(text, 0) << "the name is written";
    Free_Bild(b);
    Farb_Tabelle[37] = alt;
    Manager_Anzahl = 1;
}

// A click on a fair-play row in the menu opens the information window of
// that row's club; the menu goes on after it.
TEST_F(Statistik_Test, AClickOnAFairPlayRowOpensThatClubsTeamInformation)
{
    const int erster = Liga_Status.Erster_Verein[5];
    for (int i = 0; i < 12; i++) Vereins_Karten[erster + i] = uint32_t(12 - i);  // the last club the fairest
    Arbeits_Bild = arbeit;
    static int fenster;
    fenster = 0;
    const int blick = Host_Timer_Add(10000, [](void*) {
        fenster += std::strcmp(Fusszeile_Links, "Team-Information") == 0;
    }, nullptr);
    const int x = FAIRPLAY_HOVER_X + 100, y = FAIRPLAY_HOVER_Y + FAIRPLAY_ZEILE_HO * 2 + 12;
    uint64_t t = Ui_Spiel_Klick(x, y, 1, Host_Time_Us() + 400000);
    t = Ui_Spiel_Klick(320, 240, 2, t + 600000);  // closes the window
    Ui_Spiel_Klick(320, 240, 2, t + 600000);      // leaves the menu
    Menu_Statistik(arbeit, 0, Statistik_FButtons);
    Host_Timer_Remove(blick);
    Arbeits_Bild = nullptr;
    EXPECT_GT(fenster, 0) << "the team window was open";
    ASSERT_EQ(Fairplay_Liste.vereine[2], erster + 9);
    int platz = 0, plaetze = 0;
    Get_Kader_Bereich(erster + 9, &platz, &plaetze);
    EXPECT_EQ(Daten_Liste.erster_platz, platz) << "the window listed the club of row 2";
    EXPECT_EQ(Statistik_Seite, 5);
}

// Quick clicks, on slow rounds (each poll moves the clock 10 ms): the row's
// click opens the window and is over before the window takes clicks (it
// opens no player card there), "Zur\x81ck" closes the window and a right
// click leaves the menu, each at once.
TEST_F(Statistik_Test, QuickClicksOpenTheTeamWindowFromAFairPlayRowAndLeaveIt)
{
    const int erster = Liga_Status.Erster_Verein[5];
    for (int i = 0; i < 12; i++) Vereins_Karten[erster + i] = uint32_t(12 - i);
    Arbeits_Bild = arbeit;
    Karten_Spieler = KADER_LEER;
    static uint64_t offen_bis;
    offen_bis = 0;
    const int blick = Host_Timer_Add(10000, [](void*) {
        if (std::strcmp(Fusszeile_Links, "Team-Information") == 0) offen_bis = Host_Time_Us();
    }, nullptr);
    Host_Set_Auto_Advance_Us(10000);
    const int x = FAIRPLAY_HOVER_X + 100, y = FAIRPLAY_HOVER_Y + FAIRPLAY_ZEILE_HO * 2 + 12;
    const uint64_t auf = Ui_Spiel_Kurzklick(x, y, 1, Host_Time_Us() + 1000000, 400000);
    const uint64_t zurueck = Ui_Spiel_Kurzklick(374 + 36, 438 + 8, 1, auf + 2000000, 400000);
    const uint64_t raus = Ui_Spiel_Kurzklick(320, 240, 2, zurueck + 2000000, 400000);
    Menu_Statistik(arbeit, 0, Statistik_FButtons);
    const uint64_t ende = Host_Time_Us();
    Host_Timer_Remove(blick);
    Arbeits_Bild = nullptr;
    EXPECT_GT(offen_bis, auf) << "the team window was open";
    EXPECT_LT(offen_bis, zurueck + 300000) << "\"Zur\x81" "ck\" closed it";
    EXPECT_LT(ende, raus + 1000000) << "the right click left the menu";
    EXPECT_EQ(Karten_Spieler, KADER_LEER) << "the opening click opened no player card";
    int platz = 0, plaetze = 0;
    Get_Kader_Bereich(erster + 9, &platz, &plaetze);
    EXPECT_EQ(Daten_Liste.erster_platz, platz) << "the window listed the club of row 2";
}

// ---- The all-time table -------------------------------------------------------------

TEST_F(Statistik_Test, TheAllTimeTableRanksByPointsDifferenceAndGoals)
{
    // club: points, goals, against, wins, draws, losses
    Bilanz(5, 50, 40, 30, 15, 5, 10);    // 50, +10, 40
    Bilanz(7, 50, 60, 50, 15, 5, 10);    // 50, +10, 60: before 5
    Bilanz(9, 50, 40, 30, 15, 5, 10);    // as 5: after it
    Bilanz(11, 60, 10, 30, 20, 0, 10);   // most points
    Bilanz(12, 50, 50, 30, 15, 5, 10);   // 50, +20
    Bilanz(13, 0, 0, 0, 0, 0, 0);        // no league match: missing
    Bilanz(150, 10, 5, 5, 3, 1, 6);      // the German range's second part
    Bilanz(95, 70, 5, 5, 20, 10, 0);     // England: not German
    Ewige_Liste.reiter = 0;
    Ewige_Liste.relativ = 0;
    Calc_Ewige_Tabelle();
    const std::vector<int> soll = {11, 12, 7, 5, 9, 150};
    ASSERT_EQ(Ewige_Liste.anzahl, int(soll.size()));
    for (size_t k = 0; k < soll.size(); k++) EXPECT_EQ(Ewige_Liste.vereine[k], soll[k]) << "place " << k;

    // a tab click builds the foreign league's table
    Ewige_Knoepfe[1].Gewaehlt = 0;
    Init_Ewige_Seite(Ewige_Knoepfe, nullptr, 0, 0);
    EXPECT_EQ(Set_Ewige_Tabelle(Ewige_Knoepfe, nullptr, 0, 1), 1);
    ASSERT_EQ(Ewige_Liste.anzahl, 1);
    EXPECT_EQ(Ewige_Liste.vereine[0], 95);
    EXPECT_EQ(Set_Ewige_Tabelle(Ewige_Knoepfe, nullptr, 0, -1), 0) << "the same tab again";
}

TEST_F(Statistik_Test, RelativeValuesAreTenthsPerSeason)
{
    Liga_Status.Runden_Saison[0] = 34;
    Bilanz(4, 100, 68, 34, 30, 10, 28);  // 68 games
    Ewige_Knoepfe[0].Gewaehlt = 0;
    Ewige_Knoepfe[1].Gewaehlt = 1;
    Set_Ewige_Tabelle(Ewige_Knoepfe, nullptr, 0, 0);
    ASSERT_EQ(Ewige_Liste.anzahl, 1);
    EXPECT_EQ(Ewige_Liste.punkte[0] & 0xFFFF, 500u) << "50.0 points per season";
    EXPECT_EQ(Ewige_Liste.tore[0] & 0xFFFF, 340u) << "34.0 goals";
    EXPECT_EQ(Ewige_Liste.tore[0] >> 16, 32000u + 170u) << "+17.0";
}

TEST_F(Statistik_Test, ACountryTabClickSelectsItAlone)
{
    Open_Statistik_Panele();
    Bilanz(3, 40, 30, 20, 10, 10, 14);
    Init_Ewige_Seite(Ewige_Knoepfe, Statistik_Maske, 0, 0);
    Get_Tabelle_Ewige(arbeit, Global_Rasen_Bild, 0);
    ASSERT_GT(Ewige_Reiter_Feld[3][0], 0);
    Zeiger(Ewige_Reiter_Feld[3][0] + 5, Ewige_Reiter_Feld[3][1] + 5, 1);
    EXPECT_EQ(Handle_Ewige_Reiter(), 3);
    EXPECT_EQ(Get_Ewige_Reiter(), 3);
    EXPECT_EQ(Statistik_Komponiert[PANEL_EWIGE], 0);
    Zeiger(30, 30, 0);
}

class Reiter_Druck_Faelle : public Statistik_Test, public testing::WithParamInterface<Druck_Fall> {};

// The all-time table's country tabs, each pressed with the hand going on to
// its neighbour: the page, reading once a round, takes the tab pressed, once
// for each press, and never the neighbour.
TEST_P(Reiter_Druck_Faelle, ATabPressedCountsOnceForThatTabThoughTheHandWentOn)
{
    const Druck_Fall& f = GetParam();
    Open_Statistik_Panele();
    Bilanz(3, 40, 30, 20, 10, 10, 14);
    Init_Ewige_Seite(Ewige_Knoepfe, Statistik_Maske, 0, 0);
    Get_Tabelle_Ewige(arbeit, Global_Rasen_Bild, 0);
    const struct {
        int gedrueckt, nachbar;
    } paare[] = {{1, 2}, {3, 2}, {4, 3}};
    for (const auto& p : paare) {
        SCOPED_TRACE(testing::Message() << "tab " << p.gedrueckt << ", the hand on to " << p.nachbar);
        const int32_t* a = Ewige_Reiter_Feld[p.gedrueckt];
        const int32_t* b = Ewige_Reiter_Feld[p.nachbar];
        ASSERT_GT(a[0], 0);
        ASSERT_GT(b[0], 0);
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, a[0] + a[2] / 2, a[1] + a[3] / 2, b[0] + b[2] / 2,
                                       b[1] + b[3] / 2);
        int treffer[EWIGE_REITER] = {};
        while (Host_Time_Us() < ende + 50000) {
            Host_Advance_Us(5000);
            Host_Poll();
            const int r = Handle_Ewige_Reiter();
            if (r >= 0) treffer[r]++;
        }
        EXPECT_EQ(treffer[p.gedrueckt], f.knopf == 1 ? f.druecke : 0);
        EXPECT_EQ(treffer[p.nachbar], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Reiter_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// A tab clicked on the page rebuilds the table for that country's clubs and
// shows it anew.
TEST_F(Statistik_Test, ATabClickOnThePageRebuildsTheTableForThatCountry)
{
    Open_Statistik_Panele();
    Bilanz(3, 40, 30, 20, 10, 10, 14);    // German
    Bilanz(120, 30, 20, 20, 8, 6, 6);     // the third foreign league
    Bilanz(118, 35, 25, 20, 9, 8, 3);
    Init_Ewige_Seite(Ewige_Knoepfe, Statistik_Maske, 0, 0);
    Get_Tabelle_Ewige(arbeit, Global_Rasen_Bild, 0);
    ASSERT_EQ(Ewige_Liste.anzahl, 1);
    const int x = Ewige_Reiter_Feld[3][0] + 5, y = Ewige_Reiter_Feld[3][1] + 5;
    Zeiger(x, y, 1);
    Host_Script_Event(Host_Time_Us() + 5000, Maus_Knopf(0, x, y));
    Handle_Ewige_Seite(arbeit, Global_Rasen_Bild);
    EXPECT_EQ(Ewige_Liste.reiter, 3);
    ASSERT_EQ(Ewige_Liste.anzahl, 2);
    EXPECT_EQ(Ewige_Liste.vereine[0], 118);
    EXPECT_EQ(Ewige_Liste.vereine[1], 120);
    EXPECT_EQ(Statistik_Komponiert[PANEL_EWIGE], 1) << "the panel was composed anew";
    EXPECT_EQ(Ewige_Regler.Max_Y, 0);
}

// ---- The sub-pages and the saved option ----------------------------------------

TEST_F(Statistik_Test, ChoosingPossibilitiesAnewResetsItsOptionAndTheWordIsSaved)
{
    Open_Statistik_Panele();
    Handle_Statistik_Unterseite(arbeit, UNTERSEITE_TRANSFERS);
    EXPECT_EQ(Moeglichkeiten_Modus[0], 2) << "the sub-page's bit";
    Handle_Statistik_Unterseite(arbeit, UNTERSEITE_MOEGLICHKEITEN);
    EXPECT_EQ(Moeglichkeiten_Modus[0], 1) << "\"Theoretisch\"";
    Moeglichkeiten_Modus[0] = 8;  // "letzten 10" chosen on the panel
    Handle_Statistik_Unterseite(arbeit, UNTERSEITE_MOEGLICHKEITEN);
    EXPECT_EQ(Moeglichkeiten_Modus[0], 8) << "chosen while selected: the option stays";
    int n = 0;
    for (const TextButton& k : Statistik_Unterseiten) n += k.Gewaehlt;
    EXPECT_EQ(n, 1);

    const Spielstand_Block* block = nullptr;
    for (int i = 0; i < SPIELSTAND_BLOECKE; i++)
        if (std::strcmp(Spielstand_Bloecke[i].name, "Moeglichkeiten_Modus") == 0) block = &Spielstand_Bloecke[i];
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->spaeter) << "added at the end of the save: an older save may lack it";
    Moeglichkeiten_Modus[2] = 0x0104;
    Byte_Schreiber w;
    block->schreiben(w);
    ASSERT_EQ(w.data().size(), 8u);
    EXPECT_EQ(w.data(), (std::vector<uint8_t>{8, 0, 0, 0, 4, 1, 0, 0}));
    std::fill(std::begin(Moeglichkeiten_Modus), std::end(Moeglichkeiten_Modus), 0);
    Byte_Leser r(w.data().data(), w.data().size());
    ASSERT_TRUE(block->lesen(r));
    EXPECT_EQ(Moeglichkeiten_Modus[0], 8);
    EXPECT_EQ(Moeglichkeiten_Modus[2], 0x0104);
    block->fehlt();
    EXPECT_EQ(Moeglichkeiten_Modus[0], 0) << "an older save has none chosen";
}

// ---- Scorers -------------------------------------------------------------------------

TEST_F(Statistik_Test, ScorerRowButtonsFollowTheStoredScenes)
{
    Open_Statistik_Panele();
    Torjaeger_Liste& l = Torjaegerliste;
    l = Torjaeger_Liste{};
    l.flags = 2 | 4;
    const int gespeichert[5] = {0, 1, 2, 5, 1};
    for (int i = 0; i < 5; i++) {
        Torjaeger_Eintrag& e = l.eintrag[i];
        e.spieler = uint16_t(10 + i);
        e.verein = int16_t(i);
        e.tore = uint8_t(9 - i);
        e.vorlagen = 2;
        e.gespeichert = gespeichert[i];
        e.szene.heim = i;
        e.szene.gast = 20 + i;
        e.szene.minute = 30 + i;
    }
    l.anzahl = 5;
    Set_Listen_Regler(&Torschuetzen_Regler, 1, nullptr);
    Get_Tabelle_Torschuetzen(arbeit, Global_Rasen_Bild, 0);
    EXPECT_EQ(Torschuetzen_Anzahl, 4);
    for (int r = 0; r < 4; r++) {
        const TextButton& mehr = Torschuetzen_Knoepfe[r];
        const TextButton& ansehen = Torschuetzen_Knoepfe[4 + r];
        EXPECT_EQ(mehr.Aktiv, gespeichert[r] >= 2 ? 1 : 0) << "row " << r;
        EXPECT_EQ(ansehen.Aktiv, gespeichert[r] >= 1 ? 1 : 0) << "row " << r;
        EXPECT_EQ(mehr.Gewaehlt + ansehen.Gewaehlt, 0);
        const int c = 60 + TORSCHUETZEN_ZEILEN_Y + 18 + TORSCHUETZEN_ZEILE_HO * r;
        EXPECT_EQ(mehr.X, 372);
        EXPECT_EQ(mehr.Y, c + 44) << "screen coordinates";
        EXPECT_EQ(ansehen.X, 458);
    }
}

// A row's button clicked as the menu's round handles the page: the pointer
// resting on it first or arriving with the press, and the button let go at
// once (both at one poll), quickly, or after a while. Each is the one click.
TEST_F(Statistik_Test, EveryClickOnAScorerRowButtonIsTakenInTheMenusRound)
{
    struct Fall {
        const char* was;
        uint64_t ruhe, dauer;
    } const faelle[] = {
        {"resting, let go at once", 500000, 0},
        {"resting, a bare click", 500000, 10000},
        {"resting, held", 500000, 150000},
        {"arriving, let go at once", 0, 0},
        {"arriving, held", 0, 150000},
    };
    Open_Statistik_Panele();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Statistik_Torschuetzen_Reset();
        Init_Torschuetzen_Seite(Torschuetzen_Optionen);
        Torjaeger_Eintrag& e = Ein_Schuetze(3);
        e.gespeichert = 2;  // "mehr" looks for the next stored goal: there is none
        Set_Listen_Regler(&Torschuetzen_Regler, 1, nullptr);
        Get_Tabelle_Torschuetzen(arbeit, Global_Rasen_Bild, 0);
        const TextButton& mehr = Torschuetzen_Knoepfe[0];
        ASSERT_EQ(mehr.Aktiv, 1);
        const int x = mehr.X + 20, y = mehr.Y + 6;
        Maus_Bewegen(600, 20);
        const uint64_t t = Host_Time_Us() + 20000;
        Host_Script_Event(t, Maus_Bewegung(x, y));
        Host_Script_Event(t + f.ruhe, Maus_Knopf(1, x, y));
        Host_Script_Event(t + f.ruhe + f.dauer, Maus_Knopf(0, x, y));
        while (Host_Time_Us() < t + f.ruhe + f.dauer + 300000 && Torjaegerliste.eintrag[0].gespeichert == 2) {
            if (Get_Maus_Buttons() == 2) break;
            Handle_FButtons(arbeit, Statistik_FButtons, FBUTTON_LEISTE);
            Handle_Torschuetzen_Seite(arbeit, Global_Rasen_Bild);
        }
        EXPECT_EQ(Torjaegerliste.eintrag[0].gespeichert, 0) << "the click searched the archive";
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
    Statistik_Torschuetzen_Reset();
}

// "Manager" chosen on the page: the footer names the managers' clubs, as the
// rebuilt list does, not the whole league the page opened with.
TEST_F(Statistik_Test, ChoosingTheManagersClubsRenamesTheFooter)
{
    Open_Statistik_Panele();
    Statistik_Torschuetzen_Reset();
    Init_Torschuetzen_Seite(Torschuetzen_Optionen);
    Get_Tabelle_Torschuetzen(arbeit, Global_Rasen_Bild, 0);
    EXPECT_STREQ(Fusszeile_Rechts, Get_Text(113));
    const int x = 282 + 36, y = 440 + 8;  // "Manager"
    Zeiger(x, y, 1);
    Host_Script_Event(Host_Time_Us() + 5000, Maus_Knopf(0, x, y));
    Handle_Torschuetzen_Seite(arbeit, Global_Rasen_Bild);
    ASSERT_EQ(Torschuetzen_Optionen[4].Gewaehlt, 1);
    EXPECT_STREQ(Fusszeile_Rechts, Get_Text(114));
    EXPECT_STREQ(Untertitel_Text, Get_Text(114));
    Statistik_Torschuetzen_Reset();
}

// The pointer that leaves an option button after a click takes its glow off
// and leaves the buttons standing: neither "Manager" vanishes nor the end of
// "Gesamte Liga" beside it ("Gesamte Lig").
TEST_F(Statistik_Test, LeavingAnOptionButtonLeavesTheGroupStanding)
{
    Open_Statistik_Panele();
    Statistik_Torschuetzen_Reset();
    Show_Statistik_Torschuetzen(arbeit, Global_Rasen_Bild, Statistik_FButtons);
    const int x = 282 + 36, y = 440 + 8;  // "Manager"
    const uint64_t t = Ui_Spiel_Klick(x, y, 1, Host_Time_Us() + 20000);
    Host_Script_Event(t + 20000, Maus_Bewegung(320, 300));
    while (Host_Time_Us() < t + 80000) Handle_Torschuetzen_Seite(arbeit, Global_Rasen_Bild);
    ASSERT_EQ(Torschuetzen_Optionen[4].Gewaehlt, 1);
    int anders = 0, gezeichnet = 0;
    // the group's whole row: both plates and the glow margin between them
    for (int py = 440; py < 456; py++)
        for (int px = 204; px < 354; px++) {
            const uint16_t soll = Lese_U16(arbeit->Map->Pixel + py * arbeit->Map->Zeilen_Bytes + 2 * px);
            anders += Screen(px, py) != soll;
            gezeichnet += soll != 0x1234;
        }
    EXPECT_GT(gezeichnet, 72 * 16) << "the work picture holds both plates";
    EXPECT_EQ(anders, 0) << "the screen shows what the work picture holds";
    Statistik_Torschuetzen_Reset();
}

// A black picture of the scorer panel's size.
Bild* Leeres_Panel()
{
    Bild* b = Alloc_Bild(440, TORSCHUETZEN_PANEL_HO, 16);
    if (b) Fill_Rect(b, 0, 0, 440, TORSCHUETZEN_PANEL_HO, 0);
    return b;
}

// The pixels of the stored goal's column (x 266 on) in rows y0..y1 that differ.
int Anders_Rechts(const Bild* a, const Bild* b, int y0, int y1)
{
    int anders = 0;
    for (int y = y0; y < y1; y++)
        for (int x = 266; x < 440; x++) {
            const uint8_t* p = a->Map->Pixel + y * a->Map->Zeilen_Bytes + 2 * x;
            const uint8_t* q = b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x;
            anders += p[0] != q[0] || p[1] != q[1];
        }
    return anders;
}

// The clubs of a scorer's stored goal are fitted to their 80 pixels in the
// panel's font: the status line's larger font left on the work picture cut
// "Hammerstein" to "Hammerste".
TEST_F(Statistik_Test, TheClubsOfAStoredGoalAreFittedInTheFontTheyArePrintedIn)
{
    std::string kurz("Hammerstein");
    kurz += '\0';
    kurz += "Lindenau";
    kurz += '\0';
    ASSERT_TRUE(Alloc_Namenpool(&Kurzname_Pool, &Kurzname_Pool_Groesse, int32_t(kurz.size())));
    std::memcpy(Kurzname_Pool, kurz.data(), kurz.size());
    Kurzname_Offset[3] = 0;
    Kurzname_Offset[4] = 12;
    // the scorer's own club: a long name that must end before its crest
    const std::string lang = "Sportvereinigung Hammerstein-Lindenau 1904";
    ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, int32_t(lang.size() + 1)));
    std::memcpy(Vereinsname_Pool, lang.c_str(), lang.size() + 1);
    Vereinsname_Offset[3] = 0;
    Helv09->Abstand = 1;
    ASSERT_LE(Text_Width(Helv09, "Hammerstein"), 80) << "the name fits the panel's font";
    Torjaeger_Eintrag& e = Ein_Schuetze(3);
    e.verein = 3;
    e.szene.heim = 3;
    e.szene.gast = 4;
    Set_Torschuetzen_Anzahl();
    // the status line's font, as every office page leaves it on the work picture
    Arbeits_Bild = arbeit;
    Set_Font(arbeit, Helv11, 0x11, 2);
    Bild* maske = Leeres_Panel();
    Bild* soll = Leeres_Panel();
    ASSERT_TRUE(maske && soll);
    Draw_Torschuetzen_Zeilen(nullptr, maske, TORSCHUETZEN_ZEILEN_Y);
    EXPECT_EQ(arbeit->Schrift, Helv11) << "the work picture keeps its font";
    Set_Font(soll, Helv09, 0, 1);
    const int c = TORSCHUETZEN_ZEILEN_Y + 18;
    Draw_Text_Tags(soll, "@TL0270Hammerstein@TZ0352-@TL0364Lindenau", 0, c + 6, STATISTIK_TEXTFARBE, nullptr);
    EXPECT_EQ(Anders_Rechts(maske, soll, c + 6, c + 20), 0) << "the two clubs' names as the panel's font fits them";
    int am_wappen = 0, name = 0;
    for (int y = c + 26; y < c + 40; y++)
        for (int x = 82; x < 266; x++) {
            const uint8_t* a = maske->Map->Pixel + y * maske->Map->Zeilen_Bytes + 2 * x;
            (x < 204 ? name : am_wappen) += a[0] != 0 || a[1] != 0;
        }
    EXPECT_GT(name, 0) << "the club's name is there";
    EXPECT_EQ(am_wappen, 0) << "and ends before the crest at x 208";
    Free_Bild(maske);
    Free_Bild(soll);
    Arbeits_Bild = nullptr;
    Torjaegerliste = Torjaeger_Liste{};
}

// A stored goal's row shows the day it was scored: the archive counts the
// days of the season from its first day, not of the game from its start.
TEST_F(Statistik_Test, AStoredGoalsRowShowsItsOwnDate)
{
    struct Fall {
        int basistag, tag;
        const char* datum;
    };
    // the first season began on 20 July 1996; a season a year on
    const Fall faelle[] = {{14, 21, "10.08.1996"}, {0, 35, "10.08.1996"}, {371, 29, "10.08.1997"}};
    const uint16_t basistag = Saison_Basistag;
    Helv09->Abstand = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum);
        Saison_Basistag = uint16_t(f.basistag);
        Torjaeger_Eintrag& e = Ein_Schuetze(1);
        e.szene.tag = f.tag;
        e.szene.minute = 91;
        e.szene.tore_heim = 2;
        e.szene.tore_gast = 1;
        Set_Torschuetzen_Anzahl();
        Arbeits_Bild = arbeit;
        Bild* maske = Leeres_Panel();
        Bild* soll = Leeres_Panel();
        Bild* leer = Leeres_Panel();
        ASSERT_TRUE(maske && soll && leer);
        Draw_Torschuetzen_Zeilen(nullptr, maske, TORSCHUETZEN_ZEILEN_Y);
        Set_Font(soll, Helv09, 0, 1);
        const int c = TORSCHUETZEN_ZEILEN_Y + 18;
        const std::string zeile = std::string("@TL0270") + f.datum + "@TZ035291. Min.@TZ04092:1";
        Draw_Text_Tags(soll, zeile.c_str(), 0, c + 26, STATISTIK_TEXTFARBE, nullptr);
        EXPECT_GT(Anders_Rechts(soll, leer, c + 26, c + 40), 0);
        EXPECT_EQ(Anders_Rechts(maske, soll, c + 26, c + 40), 0) << "date, minute and score as the goal's own";
        Free_Bild(leer);
        Free_Bild(maske);
        Free_Bild(soll);
    }
    Saison_Basistag = basistag;
    Arbeits_Bild = nullptr;
    Torjaegerliste = Torjaeger_Liste{};
}

TEST(Statistik_Optionen, TheScorerOptionsAreTwoRadioGroups)
{
    struct Fall {
        const char* was;
        std::vector<int> klicks;
        std::vector<int> an;
        int neu;  // what the last click reported
    };
    const Fall faelle[] = {
        {"assists", {1}, {1, 3}, 1},
        {"both, then the managers' clubs", {2, 4}, {2, 4}, 1},
        {"the selected one changes nothing", {0}, {0, 3}, 0},
        {"back to the whole league", {4, 3}, {0, 3}, 1},
    };
    for (const Fall& f : faelle) {
        Statistik_Torschuetzen_Reset();
        int neu = -1;
        for (int b : f.klicks) neu = Handle_Torschuetzen_Option(b);
        std::vector<int> an;
        for (int i = 0; i < 5; i++)
            if (Torschuetzen_Optionen[i].Gewaehlt) an.push_back(i);
        EXPECT_EQ(an, f.an) << f.was;
        EXPECT_EQ(neu, f.neu) << f.was;
    }
    Statistik_Torschuetzen_Reset();
}

}  // namespace
