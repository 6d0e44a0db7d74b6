// The competition view: the round dots of a long knock-out round, the
// arrows of a stage with several rounds, a round not drawn yet, a
// two-legged tie with its first leg and its marks, and the stage map that
// picks a group.

#include "screens/office/wettbewerb_seite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "screens/office/menu_saison.h"
#include "screens/office/tabelle_zustand.h"
#include "setup/neues_spiel.h"
#include "support/druck_faelle.h"
#include "support/druck_runden.h"
#include "support/ein_mensch.h"
#include "system/protokoll.h"
#include "gfx/screen.h"
#include "gfx/primitive.h"
#include "support/knopf_test.h"
#include "support/saison_welt.h"
#include "support/saisonwechsel_welt.h"
#include "support/ui_spiel.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/einstellungen.h"
#include "system/farben.h"
#include "system/pfade.h"
#include "system/start.h"
#include "world/freundschaftsspiele.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/saison_stand.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "match/konferenz.h"
#include "ui/liga_auswahl.h"

namespace {

class Wettbewerb_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Ligen();
        Liga_Auswahl = {};
    }
    void TearDown() override
    {
        Free_Weltdaten();
        Init_Ligen();
        Liga_Auswahl = {};
        Ui_Spiel::TearDown();
    }
    static Wettbewerb_Runde& Stufe(int n) { return Wettbewerb_Runden[n]; }
    // Shows a stage as the view opens it.
    static void Zeigen(int n)
    {
        Wettbewerb_Ansicht.stufe = &Stufe(n);
        Wettbewerb_Ansicht.wettbewerb = uint8_t(Stufe(n).Wettbewerb);
        Show_Wettbewerb_Runde(Runden_Gitter, Liga_Auswahl);
    }
    static void Auswahl() { Handle_Wettbewerb_Auswahl(Runden_Gitter, nullptr, Liga_Auswahl); }
    // The Saison menu about to open on page 1 with stage n, for manager 0 of club 20.
    void Seite_Eins(Menu_Schirm& schirm, Bild*& arbeit, int n)
    {
        schirm.Auf(arbeit);
        Knopf_Masken();
        Ein_Mensch(20, Mensch_Flagge::Lassen);
        Set_Wettbewerb_Stufe(&Stufe(n));
        Menu_Zustand.navigation = 51;
    }
    static std::vector<int> Erste_Vereine()
    {
        std::vector<int> v;
        Ko_Zeile_Text k;
        for (int t = 0; Make_Ko_Zeile(t, k); t++) v.push_back(k.seite[0].verein);
        return v;
    }
};

TEST_F(Wettbewerb_Test, TheCupsFirstRoundPagesEightTiesADot)
{
    for (int i = 0; i < 64; i++) Stufe(0).Vereine[i] = uint16_t(i);
    Zeigen(0);
    EXPECT_EQ(Liga_Auswahl.Runden, 4) << "64 clubs: four dots";
    EXPECT_EQ(Liga_Auswahl.Pfeile, 1) << "six rounds";
    EXPECT_EQ(Get_Paarungen_Anzahl(), 8);
    EXPECT_EQ(Get_Paarungen_Zusatz(), 0);
    EXPECT_EQ(Erste_Vereine(), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14}));
    // dot 2: ties 17 to 24
    Liga_Auswahl.Runde = 2;
    Auswahl();
    Make_Runden_Gitter_Auswahl();
    EXPECT_EQ(Liga_Auswahl.Runde, 2);
    EXPECT_EQ(Erste_Vereine(), (std::vector<int>{32, 34, 36, 38, 40, 42, 44, 46}));
    // the next round starts on its first page, and it is not drawn yet
    Handle_Runde_Blaettern(2);
    Auswahl();
    Make_Runden_Gitter_Auswahl();
    EXPECT_EQ(Wettbewerb_Ansicht.runde, 1);
    EXPECT_EQ(Wettbewerb_Ansicht.seite, 0);
    EXPECT_EQ(Liga_Auswahl.Runde, 0);
    EXPECT_EQ(Liga_Auswahl.Runden, 2);
    EXPECT_EQ(Check_Runde_Fertig(), 0);
    EXPECT_EQ(Get_Paarungen_Anzahl(), 1) << "one line: text 1030";
    // back from the first round: the final
    Handle_Runde_Blaettern(1);
    Handle_Runde_Blaettern(1);
    EXPECT_EQ(Wettbewerb_Ansicht.runde, 5);
}

TEST_F(Wettbewerb_Test, AFinalShowsOneTieWithoutDotsAndASingleRoundNoArrows)
{
    const struct {
        int stufe, gespielt, dots, pfeile, ties;
    } faelle[] = {
        {0, 5, 0, 1, 1},   // the German cup's final: no dots, the arrows step back through the rounds
        {15, 0, 0, 0, 1},  // the UEFA-Pokal final: a single round, no arrows
        {30, 0, 0, 1, 8},  // the World Cup's last 16
    };
    for (const auto& f : faelle) {
        Stufe(f.stufe).Gespielt = uint8_t(f.gespielt);
        Zeigen(f.stufe);
        EXPECT_EQ(Liga_Auswahl.Runden, f.dots) << "stage " << f.stufe;
        EXPECT_EQ(Liga_Auswahl.Pfeile, f.pfeile) << "stage " << f.stufe;
        if (Check_Runde_Fertig()) {
            EXPECT_EQ(Get_Paarungen_Anzahl(), f.ties) << "stage " << f.stufe;
        }
    }
    // the final's pairing is drawn: one tie, a club named, the other to come
    Stufe(0).Vereine[Get_Runde_Start(&Stufe(0), 5)] = 7;
    Zeigen(0);
    Ko_Zeile_Text k;
    Ko_Zeile_Text zweite;
    EXPECT_FALSE(Make_Ko_Zeile(1, zweite));
    ASSERT_TRUE(Make_Ko_Zeile(0, k));
    EXPECT_EQ(k.seite[0].verein, 7);
    EXPECT_FALSE(k.seite[1].bekannt);
    EXPECT_EQ(k.seite[1].name, "Gegner wird noch ermittelt");
    EXPECT_EQ(k.seite[1].text, "");
}

TEST_F(Wettbewerb_Test, TheBookedFriendliesShowTheirDays)
{
    const uint16_t paare[4] = {20, 30, 40, 50};
    for (int i = 0; i < 4; i++) Stufe(20).Vereine[i] = paare[i];
    Stufe(20).Teams = 4;
    std::fill(std::begin(Freundschaftsspiel_Termine), std::end(Freundschaftsspiel_Termine), uint16_t(0));
    Freundschaftsspiel_Termine[0] = 30;
    Freundschaftsspiel_Termine[1] = 61;
    Zeigen(20);
    EXPECT_EQ(Get_Paarungen_Anzahl(), 2);
    EXPECT_EQ(Get_Paarungen_Zusatz(), 0);
    std::string tage[2];
    for (int t = 0; t < 2; t++) {
        Ko_Zeile_Text k;
        ASSERT_TRUE(Make_Ko_Zeile(t, k));
        EXPECT_EQ(k.seite[0].verein, paare[2 * t]);
        EXPECT_EQ(k.ergebnis.size(), 10u) << k.ergebnis;
        tage[t] = k.ergebnis;
    }
    EXPECT_NE(tage[0], tage[1]);
    std::fill(std::begin(Freundschaftsspiel_Termine), std::end(Freundschaftsspiel_Termine), uint16_t(0));
}

TEST_F(Wettbewerb_Test, ATwoLeggedTieOnPenaltiesShowsBothLegsAndItsWinner)
{
    // the UEFA-Pokal's first tie: club 10 won the first leg 1:0 at home to
    // club 20; the round end swapped the clubs and the legs' words
    Wettbewerb_Runde& s = Stufe(1);
    for (int i = 0; i < 64; i++) s.Vereine[i] = uint16_t(100 + i);
    s.Vereine[0] = 20;
    s.Vereine[1] = 10;
    s.Ergebnis[1][0] = Make_Ergebnis_Wort(1, 0, MARKE_NORMAL);
    s.Ergebnis[0][0] = WORT_OFFEN;
    s.Gespielt = 1;
    Zeigen(1);
    EXPECT_EQ(Wettbewerb_Ansicht.anderes_spiel, 1);
    Ko_Zeile_Text k;
    ASSERT_TRUE(Make_Ko_Zeile(0, k));
    EXPECT_EQ(k.ergebnis, "") << "between the legs line 1 has no result";
    EXPECT_EQ(k.hin, std::string("0:1") + std::string(Get_Text(780)).substr(0, 5));
    EXPECT_EQ(k.sieger, 2);

    // the second leg: 1:0 for club 20, 4:3 on penalties
    s.Ergebnis[0][0] = Make_Ergebnis_Wort(1 + 4, 0 + 3, MARKE_ELFMETER);
    s.Gespielt = 2;
    Zeigen(1);
    Handle_Runde_Blaettern(1);  // back to the first round
    ASSERT_EQ(Wettbewerb_Ansicht.runde, 0);
    Auswahl();
    ASSERT_TRUE(Make_Ko_Zeile(0, k));
    std::string elfmeter = Get_Text(4);
    elfmeter[2] = 'E';
    EXPECT_EQ(k.ergebnis, "5:3" + elfmeter);
    EXPECT_EQ(k.hin, std::string("0:1") + std::string(Get_Text(780)).substr(0, 5)) << "the goals of club 20 first";
    EXPECT_EQ(k.sieger, 0);
    EXPECT_EQ(k.seite[0].farbe, uint32_t(uint16_t(Farb_Tabelle[43])));
    EXPECT_EQ(k.seite[0].verein, 20);

    // the marks: " nV" after extra time, nothing after normal time
    std::string t;
    Add_Ergebnis_Zusatz(t, Make_Ergebnis_Wort(2, 1, MARKE_VERLAENGERUNG));
    std::string verlaengerung = Get_Text(4);
    verlaengerung[2] = 'V';
    EXPECT_EQ(t, verlaengerung);
    t.clear();
    Add_Ergebnis_Zusatz(t, Make_Ergebnis_Wort(2, 1, MARKE_NORMAL));
    EXPECT_EQ(t, "");
    // in the half-time of extra time the tie is not yet after extra time
    struct Fall {
        int minute;
        bool mark;
    } faelle[] = {{105, false}, {91, false}, {119, false}, {120, true}, {90, true}};
    for (const Fall& f : faelle) {
        Tabelle_Optionen.live_minute = uint8_t(f.minute);
        t.clear();
        Add_Ergebnis_Zusatz(t, Make_Ergebnis_Wort(2, 1, MARKE_VERLAENGERUNG));
        EXPECT_EQ(t, f.mark ? verlaengerung : "") << f.minute;
    }
    Tabelle_Optionen.live_minute = 0;
}

TEST_F(Wettbewerb_Test, TheMapPicksTheThirdGroupOfTheSecondStage)
{
    // the Champion's League: qualifying round, four groups, quarter- and
    // semi-finals, final
    Zeigen(2);
    const uint8_t karte[GITTER_REIHEN][GITTER_SPALTEN] = {
        {2, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}};
    for (int i = 0; i < GITTER_REIHEN; i++)
        for (int j = 0; j < GITTER_SPALTEN; j++) EXPECT_EQ(Runden_Gitter[i][j], karte[i][j]) << i << "," << j;
    // the qualifying round is played; group C's clubs are drawn
    Stufe(2).Gespielt = 2;
    for (int i = 0; i < 4; i++) Stufe(5).Vereine[i] = uint16_t(40 + i);
    Runden_Gitter[0][0] = 1;
    Runden_Gitter[1][2] = 2;
    Auswahl();
    EXPECT_EQ(Wettbewerb_Ansicht.stufe, &Stufe(5));
    EXPECT_EQ(Wettbewerb_Ansicht.index, 3);
    EXPECT_NE(Wettbewerb_Ansicht.titel.find("Gruppe 3"), std::string::npos) << Wettbewerb_Ansicht.titel;
    EXPECT_EQ(Get_Paarungen_Anzahl(), 2);
    EXPECT_EQ(Get_Paarungen_Zusatz(), 4);
    ASSERT_NE(Clear_Text_Panel(), nullptr);
    Draw_Paarungen_Liste(21, 100);
    ASSERT_EQ(Zeilen_Ids.anzahl, 4);
    std::set<int> vereine;
    for (int i = 0; i < 4; i++) vereine.insert(Get_Zeilen_Id(i));
    EXPECT_EQ(vereine, (std::set<int>{40, 41, 42, 43}));
    // a competition without a second stage has no map
    Zeigen(0);
    for (int i = 0; i < GITTER_REIHEN; i++)
        for (int j = 0; j < GITTER_SPALTEN; j++) EXPECT_EQ(Runden_Gitter[i][j], 0);
}

// ---- In the Saison menu ------------------------------------------------------------------

TEST_F(Wettbewerb_Test, PageOneOpensOnTheCompetitionAndTheMapClickShowsTheGroup)
{
    Stufe(2).Gespielt = 2;
    for (int i = 0; i < 4; i++) Stufe(5).Vereine[i] = uint16_t(40 + i);
    Bild* arbeit = nullptr;
    Menu_Schirm schirm;
    Seite_Eins(schirm, arbeit, 3);
    // group C: row 2 holds four cells from x 16, the third at x 48
    uint64_t t = Ui_Spiel_Klick(456 + 48 + 8, 388 + 16 + 8, 1, Host_Time_Us() + 300000);
    Ui_Spiel_Klick(600, 440, 1, t + 400000);
    Menu_Saison(arbeit, 0, Saison_FButtons);
    EXPECT_FALSE(schirm.Zu(arbeit));
    EXPECT_EQ(Saison_Seite, 1);
    EXPECT_EQ(Wettbewerb_Ansicht.stufe, &Stufe(5));
    EXPECT_EQ(Tabelle_Zustand.zeilen, 2) << "two pairings of group C";
    EXPECT_GE(Wettbewerb_Knoepfe_Anzahl, 6);
    EXPECT_EQ(Wettbewerbe_Aktiv_Liste[5], 7 - (Saison_Nummer + 3) % 4);
}

// The glow over dot 2 as the screen shows it: the pixels of the dot's cell
// (clear of the pointer, which rests at its lower right) that differ from the
// work picture, at most and at the last look.
struct Punkt_Blick {
    Bild* arbeit = nullptr;
    int hoechstens = 0, zuletzt = 0;
};
void Punkt_Ansehen(void* p)
{
    Punkt_Blick& b = *static_cast<Punkt_Blick*>(p);
    if (!b.arbeit || !Screen_Bild.Map) return;
    int n = 0;
    for (int y = PUNKTE_Y; y < PUNKTE_Y + 14; y++)
        for (int x = PUNKTE_X + 32; x < PUNKTE_X + 32 + 12; x++)
            n += Read_Pixel(&Screen_Bild, x, y) != Read_Pixel(b.arbeit, x, y);
    b.hoechstens = std::max(b.hoechstens, n);
    b.zuletzt = n;
}

TEST_F(Wettbewerb_Test, AHoveredRoundDotGlowsUntilThePointerLeavesAndPageOneTracesItsPolls)
{
    for (int i = 0; i < 64; i++) Stufe(0).Vereine[i] = uint16_t(i);
    Bild* arbeit = nullptr;
    Menu_Schirm schirm;
    Seite_Eins(schirm, arbeit, 0);
    dir.schreibe("protokol.txt", "");
    Start_Flags.PROTOKOLL = 1;
    Protokoll_Anlegen();
    const uint64_t t = Host_Time_Us() + 400000;
    Host_Script_Event(t, Maus_Bewegung(PUNKTE_X + 32 + 13, PUNKTE_Y + 15));
    Host_Script_Event(t + 300000, Maus_Bewegung(320, 300));
    Ui_Spiel_Klick(600, 440, 1, t + 600000);
    Punkt_Blick blick{arbeit};
    const int uhr = Host_Timer_Add(20000, Punkt_Ansehen, &blick);
    Menu_Saison(arbeit, 0, Saison_FButtons);
    Host_Timer_Remove(uhr);
    Start_Flags.PROTOKOLL = 0;
    EXPECT_FALSE(schirm.Zu(arbeit));
    EXPECT_EQ(Liga_Auswahl.Runden, 4);
    EXPECT_GT(blick.hoechstens, 20) << "the dot glowed under the pointer";
    EXPECT_EQ(blick.zuletzt, 0) << "and went out when it left";
    EXPECT_EQ(Liga_Auswahl.Runde, 0) << "hovering chose nothing";
    const std::string protokoll = dir.lese("protokol.txt");
    EXPECT_NE(protokoll.find("Hier war ich\r"), std::string::npos) << "each poll of the buttons is traced";
}

class Punkte_Druck_Faelle : public Wettbewerb_Test, public testing::WithParamInterface<Druck_Fall> {
protected:
    // The cup's first round on the Saison menu's page 1, the case played on
    // dot 2 with its neighbour 3 (a right press after it, when `rechts`),
    // run through the menu's loop.
    void Punkte_Spielen(const Druck_Fall& f, bool rechts)
    {
        for (int i = 0; i < 64; i++) Stufe(0).Vereine[i] = uint16_t(i);
        Bild* arbeit = nullptr;
        Menu_Schirm schirm;
        Seite_Eins(schirm, arbeit, 0);
        const int y = PUNKTE_Y + PUNKTE_HO / 2;
        const uint64_t ende = f.skript(Host_Time_Us() + 400000, PUNKTE_X + 16 * 2 + 7, y, PUNKTE_X + 16 * 3 + 7, y);
        if (rechts) Ui_Spiel_Klick(20, 300, 2, ende + Druck_Fall_Danach(f));
        Menu_Saison(arbeit, 0, Saison_FButtons);
        EXPECT_FALSE(schirm.Zu(arbeit));
    }
};

// The cup's first round on the Saison menu's page 1, a dot pressed with the
// hand going on to its neighbour: the page shows the dot's round, not the
// neighbour's; a right press leaves the menu and changes none.
TEST_P(Punkte_Druck_Faelle, TheDotPressedIsShownNotTheOneTheHandWentOnTo)
{
    const Druck_Fall& f = GetParam();
    Punkte_Spielen(f, f.knopf == 1);
    EXPECT_EQ(Liga_Auswahl.Runden, 4);
    EXPECT_EQ(Liga_Auswahl.Runde, f.knopf == 1 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Punkte_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// Presses on two round dots, run through the Saison menu's loop and the
// wait after a dot: the round of the press made last shows, the second of a
// quick pair acting too, and a resting press after a burst on the neighbour
// is served.
class Punkte_Zwei_Stellen : public Punkte_Druck_Faelle {};

TEST_P(Punkte_Zwei_Stellen, TheDotPressedLastIsShown)
{
    const Druck_Fall& f = GetParam();
    const Druck_Takt takt(f);
    Punkte_Spielen(f, true);
    EXPECT_EQ(Liga_Auswahl.Runde, f.zuletzt_nachbar ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Punkte_Zwei_Stellen, testing::ValuesIn(Druck_Faelle_Zwei_Stellen()),
                         Druck_Fall_Name);

}  // namespace

// A season's draws on a screen: the season change's, shown before the new
// season's first Saturday is reached, and the indoor series'.
class Saisonwechsel_Seite_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Saisonwechsel_Welt_Aufbauen());
        schirm.Auf(Arbeits_Bild);
    }
    void TearDown() override
    {
        schirm.Zu(Arbeits_Bild);
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    Menu_Schirm schirm;
};

// 1 July 1997: the German cup's first round is drawn for the season
// 1997/98, and its page dates the round in August 1997.
TEST_F(Saisonwechsel_Seite_Test, TheNewSeasonsCupDrawDatesItsRoundInTheNewSeason)
{
    Tag_Absolut = 360;
    Kalender_Cursor = 360;
    Saison_Basistag = 0;
    Saisons_Rest = 8;
    // of the draws only the German cup's is shown
    for (int id = 0; id < WETTBEWERBE; id++) Optionen_Matrix[Get_Optionen_Zeile_Wettbewerb(id)][0] = 1;
    Optionen_Matrix[Get_Optionen_Zeile_Wettbewerb(WB_DFB_POKAL)][0] = 0;
    // the right button leaves every page the change shows
    for (uint64_t t = Host_Time_Us() + 500000, n = 0; n < 600; n++, t += 500000) {
        Host_Script_Event(t, Maus_Knopf(2, 600, 20));
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 20));
    }
    static std::string datum;
    datum.clear();
    const int hook = Host_Poll_Hook_Add(
        [](void*) {
            const Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
            if (a.stufe && a.stufe->Wettbewerb == WB_DFB_POKAL && !a.datum.empty()) datum = a.datum;
        },
        nullptr);
    Handle_Saisonwechsel();
    Host_Poll_Hook_Remove(hook);
    EXPECT_EQ(Saison_Basistag, 364) << "Saturday, 5 July 1997";
    ASSERT_FALSE(datum.empty()) << "the cup's page was shown";
    EXPECT_EQ(datum, "09.08.1997");
    // once the season has started the pages date from its base day
    EXPECT_EQ(Kalender_Basistag(), 364u);
}

// The stage map stands inside the Saison pages' panel: the indoor series'
// cells wholly on the panel's ground, with any stage current (its lowest row,
// the final and the third-place match, stood below the panel's lower edge),
// and no competition's lowest row below that edge. (A row of five or six
// groups reaches past the panel's right edge: the map stands where the page
// puts it, at x 456.)
TEST_F(Saisonwechsel_Seite_Test, TheStageMapStandsInsideThePanel)
{
    constexpr int ZELLE = 16;
    Bild* grund = Load_All(Make_Path("hgsaison.all", DIR_GRAFIK), nullptr, 16, 1);
    ASSERT_NE(grund, nullptr);
    const auto pixel = [grund](int x, int y) {
        return Lese_U16(grund->Map->Pixel + y * grund->Map->Zeilen_Bytes + 2 * x);
    };
    const uint16_t panel = pixel(320, 240);
    int hallen_reihen = 0;
    for (int id = 0; id < WETTBEWERBE; id++) {
        // the indoor series with each of its stages current, the others with their first
        for (int index = 0; index < (id == WB_HALLE ? GITTER_REIHEN * GITTER_SPALTEN : 1); index++) {
            Wettbewerb_Runde* stufe = Find_Runde(id, index);
            if (!stufe || stufe->Wettbewerb != id) break;
            SCOPED_TRACE(std::to_string(id) + ", stage " + std::to_string(index));
            Set_Wettbewerb_Stufe(stufe);
            Make_Runden_Gitter(Runden_Gitter, Liga_Auswahl);
            for (int i = 0; i < GITTER_REIHEN; i++) {
                int n = 0;
                while (n < GITTER_SPALTEN && Runden_Gitter[i][n]) n++;
                if (n && id == WB_HALLE) hallen_reihen = std::max(hallen_reihen, i + 1);
                // the cells of a row stand centred in the map's 96 pixels
                for (int j = 0; j < n; j++) {
                    const int x = KARTE_X + 48 - 8 * n + ZELLE * j, y = KARTE_Y + ZELLE * i;
                    int daneben = 0;
                    for (int v = 0; v < ZELLE; v++)
                        for (int u = 0; u < ZELLE; u++)
                            daneben += pixel(id == WB_HALLE ? x + u : 320, y + v) != panel;
                    EXPECT_EQ(daneben, 0) << "row " << i << ", cell " << j;
                }
            }
        }
    }
    EXPECT_EQ(hallen_reihen, 3) << "groups, semi-finals, final and third place";
    Free_Bild(grund);
}

// The first day of each of the six indoor tournaments ends with the draw of
// its semi-finals; the other matches' page after it names the tournament (the
// sixth is the MASTERS), that round and the tournament's second day, where the
// semi-finals are played.
TEST_F(Saisonwechsel_Seite_Test, EachIndoorDrawsPageNamesItsSemiFinalsAndTheirDay)
{
    // of the draws only the indoor series' is shown, and no winner
    for (int id = 0; id < WETTBEWERBE; id++) Optionen_Matrix[Get_Optionen_Zeile_Wettbewerb(id)][0] = 1;
    Optionen_Matrix[Get_Optionen_Zeile_Wettbewerb(WB_HALLE)][0] = 0;
    Get_Option(ZELLE_SIEGER_ZEIGEN_AUS) = 1;
    int letzter = 0;
    for (int t = 0; t < KALENDER_TAGE; t++)
        if (Kalender[t] == KALENDER_HALLE) letzter = t;
    for (uint64_t t = Host_Time_Us() + 500000, n = 0; n < 400; n++, t += 500000) {
        Host_Script_Event(t, Maus_Knopf(2, 600, 20));
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 20));
    }
    // the headline of each page as it opens
    static std::vector<std::string> seiten;
    static bool offen;
    seiten.clear();
    offen = false;
    const int hook = Host_Poll_Hook_Add(
        [](void*) {
            const Wettbewerb_Ansicht_Satz& a = Wettbewerb_Ansicht;
            const bool jetzt = Menu_Zustand.modal && Saison_Seite == 1 && a.stufe;
            if (jetzt && !offen) seiten.push_back(a.titel + " | " + a.datum);
            offen = jetzt;
        },
        nullptr);
    Spiele_Tage_Ohne_Ligen(150, letzter + 1, Skript_Staerkere_Gewinnen);
    Host_Poll_Hook_Remove(hook);
    EXPECT_EQ(Hallenturnier_Nr, 5) << "the MASTERS was played";
    const std::vector<std::string> soll = {
        "Hallenturnier, Halbfinale | 08.12.1996", "Hallenturnier, Halbfinale | 15.12.1996",
        "Hallenturnier, Halbfinale | 22.12.1996", "Hallenturnier, Halbfinale | 29.12.1996",
        "Hallenturnier, Halbfinale | 05.01.1997", "Hallen-MASTERS, Halbfinale | 12.01.1997",
    };
    EXPECT_EQ(seiten, soll);
}

