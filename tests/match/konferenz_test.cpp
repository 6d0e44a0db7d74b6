#include "gfx/maus.h"
#include "match/konferenz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "match/spiel_laeuft.h"
#include "match/szene_aufnahme.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/szene_einstieg.h"
#include "match/spielzustand.h"
#include "setup/optionen.h"
#include "match/spiel_anzeige.h"
#include "presentation/sporttv.h"
#include "presentation/statistik_tafel.h"
#include "presentation/tafel.h"
#include "screens/office/schnellsprung.h"
#include "screens/office/wettbewerb_seite.h"
#include "support/maus_test.h"
#include "support/druck_ausklingen.h"
#include "support/kurze_aufnahme.h"
#include "support/spiel_runde.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "system/einstellungen.h"
#include "ui/liga_auswahl.h"

namespace {

// A display that notes the boards drawn.
struct Tafel_Anzeige : Spiel_Anzeige {
    std::vector<int> tafeln;
    bool marke = true;
    bool Tafel_Marke() override
    {
        const bool war = marke;
        marke = true;
        return war;
    }
    // the home club each board place shows, -1 bare background
    int platz[STATISTIK_TAFELN] = {-1, -1, -1, -1};
    void Statistik_Tafel(const Konferenz_Tafel_Werte& w, int tafel, int) override
    {
        tafeln.push_back(tafel);
        platz[tafel] = w.heim;
    }
    void Tafeln_Leeren() override
    {
        for (int& h : platz) h = -1;
    }
    int Gezeigt(int heim) const
    {
        int n = 0;
        for (int h : platz) n += h == heim;
        return n;
    }
    bool offen = false;
    int geoeffnet = 0;
    bool Offen() const override { return offen; }
    void Oeffnen(bool) override
    {
        offen = true;
        geoeffnet++;
    }
    void Schliessen() override { offen = false; }
};

class Konferenz_Test : public Spieltag_Welt {
protected:
    void SetUp() override
    {
        Spieltag_Welt::SetUp();
        Spiel_Einstellungen = Spiel_Einstellungen_Satz{};
        // the line-ups of the conference slots are not what is tested here
        Aufstellung_Sperre = 1;
    }
    void TearDown() override
    {
        Aufstellung_Sperre = 0;
        Spieltag_Welt::TearDown();
    }
    // An open display and four pairings, 1 and 3 watched with a human home club.
    Spielrunde& Zwei_Menschen(Tafel_Anzeige& anzeige)
    {
        anzeige.offen = true;
        Set_Spiel_Anzeige(&anzeige);
        Spielrunde& r = Test_Spielrunde(worte, 4, SR_HEIMPLATZ);
        for (int p : {1, 3}) {
            r.Konferenz[p] = 1;
            Vereins_Flags[r.Paare[2 * p]] |= F_MENSCH;
        }
        return r;
    }
    uint16_t worte[RUNDE_PAARUNGEN_MAX];
};

TEST_F(Konferenz_Test, OnlyPairingsWithAHumanClubJoinAndAtMostSix)
{
    Spielrunde& r = Test_Spielrunde(worte, 8, SR_HEIMPLATZ);
    Aktuelle_Spielrunde = &r;
    EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[0], r.Paare[1]), 0) << "two computer clubs";
    EXPECT_EQ(r.Konferenz[0], 0);
    for (int p = 1; p < 8; p++) Vereins_Flags[r.Paare[2 * p + (p & 1)]] |= F_MENSCH;
    // "Spielanzeige zeigen" switched off on the "Modus" page
    Einstellungen_Bloecke.spielmodi[0] = 1;
    Store_Einstellungen();
    EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[2], r.Paare[3]), 0) << "live scenes off";
    Einstellungen_Bloecke.spielmodi[0] = 0;
    Store_Einstellungen();
    for (int p = 1; p <= 6; p++) EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[2 * p], r.Paare[2 * p + 1]), 1) << p;
    EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[2], r.Paare[3]), 0) << "listed already";
    EXPECT_EQ(Add_Konferenz_Spiel(r.Paare[14], r.Paare[15]), 0) << "a seventh gets no slot";
    EXPECT_EQ(r.Konferenz[7], 0);
    EXPECT_EQ(Spielzustand.Konferenz_Anzahl, 6);
    EXPECT_EQ(Find_Konferenz_Platz(uint32_t(r.Paare[6]) << 16 | 400), 2) << "either club of the pair";
    EXPECT_EQ(Find_Konferenz_Platz(uint32_t(r.Paare[0])), 6) << "not listed: the count";
    EXPECT_EQ(Spielzustand.Konferenz_Platz, 6);
}

TEST_F(Konferenz_Test, BoardsAreAddedUpdatedAndStartAgainWhenTheScreenWasDrawnOver)
{
    Tafel_Anzeige anzeige;
    Set_Spiel_Anzeige(&anzeige);
    Test_Spielrunde(worte, 8, SR_HEIMPLATZ);
    EXPECT_EQ(Show_Konferenz_Statistik(2, 0, 3), 1);
    EXPECT_EQ(Show_Konferenz_Statistik(2, 0, 5), 1);
    EXPECT_EQ(Show_Konferenz_Statistik(6, 0, 5), 1) << "the board already showing it";
    EXPECT_EQ(Show_Konferenz_Statistik(6, 0, 6), 0) << "no board shows it";
    EXPECT_EQ(Konferenz_Liste.Anzahl, 2);
    EXPECT_EQ((std::vector<int>{0, 1, 1}), anzeige.tafeln);
    anzeige.marke = false;  // something drew over the screen
    EXPECT_EQ(Show_Konferenz_Statistik(6, 0, 5), 1) << "the update becomes a new first board";
    EXPECT_EQ(Konferenz_Liste.Anzahl, 1);
    EXPECT_EQ(Konferenz_Liste.Paarung[0], 5);
    for (int p = 0; p < 8; p++) Show_Konferenz_Statistik(0, 0, p);
    EXPECT_EQ(Konferenz_Liste.Anzahl, 6) << "six boards at most";
    EXPECT_EQ(Show_Konferenz_Statistik(3, 0, 2), 1) << "the reset bit starts again";
    EXPECT_EQ(Konferenz_Liste.Anzahl, 1);
}

// A display whose boards were drawn over (a results page) or never came back
// (its human pairing was over before extra time) gets the watched human
// pairings' boards again, before anyone waits on it; one whose boards stand
// is left alone.
TEST_F(Konferenz_Test, AnEmptyDisplayGetsTheWatchedPairingsBoardsBack)
{
    Tafel_Anzeige anzeige;
    Spielrunde& r = Zwei_Menschen(anzeige);
    r.Konferenz[2] = 1;  // watched, but no human club
    r.Entschieden = 1u << 3;
    EXPECT_TRUE(Konferenz_Stand_Zeigen(nullptr));
    EXPECT_EQ((std::vector<int>{0, 1}), anzeige.tafeln);
    EXPECT_EQ(Konferenz_Liste.Paarung[0], 1);
    EXPECT_EQ(Konferenz_Liste.Paarung[1], 3);
    EXPECT_FALSE(Konferenz_Stand_Zeigen(nullptr)) << "the boards stand";
    anzeige.marke = false;  // a page drew over them
    EXPECT_TRUE(Konferenz_Stand_Zeigen(nullptr));
    EXPECT_EQ(Konferenz_Liste.Anzahl, 2);
    anzeige.offen = false;
    Konferenz_Liste.Anzahl = 0;
    EXPECT_FALSE(Konferenz_Stand_Zeigen(nullptr)) << "nothing to draw on";
}

// Two watched human ties; the first ends in stoppage time while the other
// plays on. The redraw puts the running tie on the first place: its old
// place must not show it a second time, and the full-time wait shows both.
TEST_F(Konferenz_Test, AnEndedTieLeavesNoStaleBoardAndComesBackAtFullTime)
{
    Tafel_Anzeige anzeige;
    Spielrunde& r = Zwei_Menschen(anzeige);
    const int erste = r.Paare[2], zweite = r.Paare[6];
    uint32_t beendet[SPIELRUNDEN_MAX] = {};
    int geaendert = 0, gezeigt = 0;
    uint8_t neu = 1;
    Update_Konferenz(beendet, &geaendert, &gezeigt, &neu, 1, 89);
    EXPECT_EQ(anzeige.platz[0], erste);
    EXPECT_EQ(anzeige.platz[1], zweite);
    beendet[0] = 1u << 1;
    neu = 1;
    Update_Konferenz(beendet, &geaendert, &gezeigt, &neu, 1, 92);
    EXPECT_EQ(anzeige.platz[0], zweite);
    EXPECT_EQ(anzeige.Gezeigt(zweite), 1) << "the running tie at its old place too";
    EXPECT_EQ(anzeige.Gezeigt(erste), 0);
    beendet[0] |= 1u << 3;
    EXPECT_TRUE(Konferenz_Stand_Zeigen(beendet)) << "a watched tie has no board at full time";
    EXPECT_EQ(anzeige.Gezeigt(erste), 1);
    EXPECT_EQ(anzeige.Gezeigt(zweite), 1);
    EXPECT_FALSE(Konferenz_Stand_Zeigen(beendet)) << "now every board stands";
}

TEST_F(Konferenz_Test, TheBoardValuesCountTheEventsOfEachSide)
{
    Spielrunde& r = Test_Spielrunde(worte, 1, SR_HEIMPLATZ);
    const int heim = r.Paare[0], gast = r.Paare[1];
    Add_Spiel_Ereignis(&r, heim, EREIGNIS_TOR, 1, 10);
    Add_Spiel_Ereignis(&r, heim, EREIGNIS_SCHUSS, 1, 11);
    Add_Spiel_Ereignis(&r, gast, EREIGNIS_GELB, 2, 12);
    Add_Spiel_Ereignis(&r, gast, EREIGNIS_GELB_ROT, 2, 13);
    Add_Spiel_Ereignis(&r, gast, EREIGNIS_ROT, 3, 14);
    r.Chancen[0] = 4;
    r.Zuschauer[0] = 12345;
    worte[0] = Make_Ergebnis_Wort(1, 0, 0);
    Konferenz_Tafel_Werte w;
    Get_Konferenz_Tafel_Werte(&r, 0, w, nullptr);
    EXPECT_EQ(w.tore_heim, 1);
    EXPECT_EQ(w.werte[1], 4);
    EXPECT_EQ(w.werte[2], 2) << "goals and shots are shots";
    EXPECT_EQ(w.werte[5 + 3], 1);
    EXPECT_EQ(w.werte[5 + 4], 2) << "yellow-red and red are sendings-off";
    EXPECT_EQ(w.zuschauer, 12345);
    EXPECT_FALSE(w.ausverkauft) << "no stadium of its own";
}

TEST_F(Konferenz_Test, ARedrawKeepsEveryWatchedPairingListedUpToSix)
{
    Tafel_Anzeige anzeige;
    Set_Spiel_Anzeige(&anzeige);
    // pairings 0-6 have a human club, pairing 7 two computer clubs
    Spielrunde& r = Test_Spielrunde(worte, 8, SR_HEIMPLATZ);
    for (int p = 0; p < 7; p++) Vereins_Flags[r.Paare[2 * p + (p & 1)]] |= F_MENSCH;
    uint32_t beendet[SPIELRUNDEN_MAX] = {};
    int geaendert = 0, mensch = 0;
    uint8_t neu = 1;
    Update_Konferenz(beendet, &geaendert, &mensch, &neu, 1, 1);
    EXPECT_EQ(neu, 0);
    EXPECT_EQ(geaendert, 1);
    EXPECT_EQ(mensch, 1);
    EXPECT_TRUE(anzeige.offen) << "the first redraw of the day opens the live display";
    ASSERT_EQ(Spielzustand.Konferenz_Anzahl, KONFERENZ_MAX) << "the list is not emptied before each pairing";
    for (int i = 0; i < KONFERENZ_MAX; i++) EXPECT_EQ(Konferenz_Vereine[i], r.Paare[2 * i]) << i;
    for (int p = 0; p < 8; p++) EXPECT_EQ(r.Konferenz[p], p < KONFERENZ_MAX ? 1 : 0) << "a seventh gets no slot: " << p;
    EXPECT_EQ(Konferenz_Liste.Anzahl, KONFERENZ_MAX);
    EXPECT_LT(Konferenz_Ticker_Tafel, KONFERENZ_MAX);
    EXPECT_EQ(Konferenz_Ticker_Minute, 1);

    // minute 7: pairing 2 has ended; the redraw starts the boards again, the
    // list keeps its pairings
    beendet[0] = 1u << 2;
    neu = 1;
    anzeige.tafeln.clear();
    Update_Konferenz(beendet, &geaendert, &mensch, &neu, 1, 7);
    EXPECT_EQ(Spielzustand.Konferenz_Anzahl, KONFERENZ_MAX);
    EXPECT_EQ(Konferenz_Liste.Anzahl, KONFERENZ_MAX);
    for (int b = 0; b < KONFERENZ_MAX; b++) EXPECT_NE(Konferenz_Liste.Paarung[b], 2) << b;
    EXPECT_EQ(Konferenz_Ticker_Minute, 1) << "minute 7 picks no new goal list";

    // without the redraw flag nothing is drawn, and no scenes: nobody is shown
    anzeige.tafeln.clear();
    geaendert = mensch = 0;
    Update_Konferenz(beendet, &geaendert, &mensch, &neu, 0, 8);
    EXPECT_TRUE(anzeige.tafeln.empty());
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(mensch, 0);
}

// The league pages from the match day: what steps aside while they are open.
struct Verzweiger_Beobachtung {
    int aufrufe = 0, art = -1, minute = -1, liga = -1;
    int tabellen_minute = -1;  // the minute the table pages count the running day by
    bool anzeige_offen = true, sporttv = true, szene_3d = true;
    // the pages were put up as the game's own: a press before they stood a
    // quarter of a second holds back (the player's click opens them at once)
    bool von_selbst = false;
};
Verzweiger_Beobachtung verzweiger;
Tafel_Anzeige* verzweiger_anzeige = nullptr;

TEST_F(Konferenz_Test, TheJumpIntoTheLeaguePagesClosesTheMatchDaysScreensAndOpensThemAgain)
{
    Tafel_Anzeige anzeige;
    Set_Spiel_Anzeige(&anzeige);
    verzweiger_anzeige = &anzeige;
    Spielrunde& r = Test_Spielrunde(worte, 2, SR_HEIMPLATZ);
    r.Art = 0;
    Aktuelle_Spielrunde = &r;
    Call_LigaStaerkenTabelle_Beobachter = [](int art) {
        verzweiger.aufrufe++;
        verzweiger.art = art;
        verzweiger.minute = Verzweiger_Minute;
        verzweiger.tabellen_minute = Tabelle_Optionen.live_minute;
        verzweiger.liga = Liga_Auswahl.Ausland ? 5 + Liga_Auswahl.Ausland_Liga : Liga_Auswahl.Inland_Liga;
        verzweiger.anzeige_offen = verzweiger_anzeige->offen;
        verzweiger.sporttv = SportTV_Aktiv != 0;
        verzweiger.szene_3d = Szene_3D_Geladen != 0;
        verzweiger.von_selbst = Maus_Zustand.Seite_Bilder != 0;
    };
    struct Fall {
        int a, b;
        bool seite_aus;  // the options switch this page off for the league
        int aufrufe, art, minute;
        int liga;  // the record's league, which the pages open on
    } faelle[] = {
        {1, 90, false, 1, 2, 90, 3},   // after the matches: the table page
        {1, 90, true, 0, -1, -1, 0},   // switched off for this competition
        {1, 45, false, 0, -1, -1, 0},  // never at half time after a segment
        {2, 90, false, 1, 0, 90, 1},   // the end of a segment: column 2
        {2, 214, true, 1, 0, 14, 0},   // a click in minute 14 ignores the switches
        {1, 90, false, 1, 2, 90, 6},   // a foreign league
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.b);
        verzweiger = {};
        r.Liga = uint8_t(f.liga);
        Liga_Auswahl = {};
        Liga_Auswahl.Inland_Liga = 4;
        anzeige.offen = true;
        anzeige.geoeffnet = 0;
        SportTV_Aktiv = 0;  // without a screen the round-up cannot come back
        Szene_3D_Geladen = 1;
        std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
        const int spalte = f.a - 1 + (f.a == 2 && (f.b == 90 || f.b == 120));
        if (f.seite_aus) Optionen_Matrix[Get_Liga_Optionen_Zeile(r.Liga)][spalte] = 1;
        Maus_Reset_Zustand();
        Verzweiger(f.a, f.b);
        EXPECT_EQ(verzweiger.aufrufe, f.aufrufe);
        if (f.aufrufe) {
            EXPECT_EQ(verzweiger.von_selbst, f.b < 200) << "the match's break puts them up, a click opens them";
        }
        if (!f.aufrufe) {
            EXPECT_TRUE(Szene_3D_Geladen) << "nothing steps aside for a page not shown";
            continue;
        }
        EXPECT_EQ(verzweiger.art, f.art);
        EXPECT_EQ(verzweiger.minute, f.minute);
        EXPECT_EQ(verzweiger.tabellen_minute, f.minute) << "the day's results count in the table";
        EXPECT_EQ(verzweiger.liga, f.liga);
        EXPECT_FALSE(verzweiger.anzeige_offen);
        EXPECT_FALSE(verzweiger.szene_3d);
        EXPECT_TRUE(anzeige.offen) << "the live display comes back";
        EXPECT_EQ(Verzweiger_Minute, 0);
        EXPECT_EQ(Tabelle_Optionen.live_minute, 0);
    }
    // a running round-up steps aside for the pages
    verzweiger = {};
    std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
    SportTV_Aktiv = 1;
    Verzweiger(1, 90);
    EXPECT_EQ(verzweiger.aufrufe, 1);
    EXPECT_FALSE(verzweiger.sporttv);
    Call_LigaStaerkenTabelle_Beobachter = nullptr;
    verzweiger_anzeige = nullptr;
    SportTV_Aktiv = 0;
    Szene_3D_Geladen = 0;
    std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
}

// The settings' display page has one card for the tables of England, one for
// Italien and one for Spanien and Frankreich together. With one card lit on
// a page (the table after the round, the half-time or the final results),
// the match day brings up that page for the card's leagues alone.
TEST_F(Konferenz_Test, EachForeignLeaguesPagesFollowTheCardThatNamesIt)
{
    Spielrunde& r = Test_Spielrunde(worte, 2, SR_HEIMPLATZ);
    r.Art = 0;
    Aktuelle_Spielrunde = &r;
    Call_LigaStaerkenTabelle_Beobachter = [](int) {
        verzweiger.aufrufe++;
        verzweiger.liga = Liga_Auswahl.Ausland ? 5 + Liga_Auswahl.Ausland_Liga : Liga_Auswahl.Inland_Liga;
    };
    constexpr int ENGLAND = 5, ITALIEN = 6, FRANKREICH = 7, SPANIEN = 8;
    struct Karte {
        const char* name;
        int zeile;
        std::vector<int> ligen;  // the leagues whose pages come with it lit
    } karten[] = {{"E/F", 17, {FRANKREICH, SPANIEN}}, {"ENG", 18, {ENGLAND}}, {"ITA", 19, {ITALIEN}}};
    struct Seite {
        const char* name;
        int a, b, spalte;
    } seiten[] = {{"table", 1, 90, 0}, {"half-time results", 2, 45, 1}, {"final results", 2, 90, 2}};
    for (const Karte& k : karten)
        for (const Seite& s : seiten)
            for (int liga : {ENGLAND, ITALIEN, FRANKREICH, SPANIEN}) {
                SCOPED_TRACE(std::string("only ") + k.name + " lit, the " + s.name + " of league " + std::to_string(liga));
                std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
                for (const Karte& aus : karten) Optionen_Matrix[aus.zeile][s.spalte] = aus.zeile == k.zeile ? 0 : 1;
                r.Liga = uint8_t(liga);
                Liga_Auswahl = {};
                verzweiger = {};
                Verzweiger(s.a, s.b);
                const bool kommt = std::find(k.ligen.begin(), k.ligen.end(), liga) != k.ligen.end();
                EXPECT_EQ(verzweiger.aufrufe, kommt ? 1 : 0);
                if (kommt) {
                    EXPECT_EQ(verzweiger.liga, liga);
                }
            }
    Call_LigaStaerkenTabelle_Beobachter = nullptr;
    std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
}

// The match day with the mouse, the keys and the jump's pages watched.
class Konferenz_Maus_Test : public Konferenz_Test {
protected:
    void SetUp() override
    {
        Konferenz_Test::SetUp();
        Maus_Test_Start();
    }
    void TearDown() override
    {
        Call_LigaStaerkenTabelle_Beobachter = nullptr;
        Host_Stempel_Wie_Fenster(false);
        Maus_Test_Ende();
        Konferenz_Test::TearDown();
    }
};

// The display's buttons at its top left act at the press: "Optionen"
// pressed, the hand gone on to the jump into the league pages beside it,
// opens the options grid (once a minute: the minute's presses are the
// match's), and never makes the jump.
class Konferenz_Druck_Test : public Konferenz_Maus_Test, public testing::WithParamInterface<Druck_Fall> {
protected:
    struct Knopf_Anzeige : Tafel_Anzeige {
        int optionen = 0;
        void Spieltag_Optionen() override { optionen++; }
    };
    static int& Spruenge()
    {
        static int n = 0;
        return n;
    }
};

TEST_P(Konferenz_Druck_Test, OptionenPressedOpensTheGridAndNeverTheJumpBeside)
{
    const Druck_Fall& f = GetParam();
    constexpr int BR = 21, Y = 57;  // the buttons' width, the middle of their row
    Knopf_Anzeige anzeige;
    anzeige.offen = true;
    Set_Spiel_Anzeige(&anzeige);
    Spielrunde& r = Test_Spielrunde(worte, 2, SR_HEIMPLATZ);
    r.Art = 0;
    Aktuelle_Spielrunde = &r;
    Spruenge() = 0;
    Call_LigaStaerkenTabelle_Beobachter = [](int) { Spruenge()++; };
    Konferenz_Eingabe(1, 1);
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, 2 * BR + BR / 2, Y, BR + BR / 2, Y);
    for (int minute = 2; Host_Time_Us() < ende + 200000; minute++) {
        Host_Advance_Us(50000);
        Konferenz_Eingabe(minute, 1);
    }
    EXPECT_GE(anzeige.optionen, 1);
    EXPECT_LE(anzeige.optionen, f.druecke);
    EXPECT_EQ(Spruenge(), 0);
    Set_Spiel_Anzeige(nullptr);
}

// A day whose matches nobody watches (the player's club has the day off, the
// display stays closed) runs its minutes without a look at the mouse: each
// look is a poll of the window, and a poll that finds nothing to do waits,
// so the office left by "Zudada" stood for seconds as if the press had done
// nothing.
TEST_F(Konferenz_Test, MinutesWithTheDisplayClosedPollNothing)
{
    Maus_Test_Start();
    Tafel_Anzeige anzeige;  // closed
    Set_Spiel_Anzeige(&anzeige);
    int polls = 0;
    const int haken = Host_Poll_Hook_Add([](void* u) { ++*static_cast<int*>(u); }, &polls);
    const uint64_t vorher = Host_Time_Us();
    for (int minute = 1; minute <= 90; minute++) Konferenz_Eingabe(minute, 1);
    Host_Poll_Hook_Remove(haken);
    EXPECT_EQ(polls, 0);
    EXPECT_EQ(Host_Time_Us(), vorher) << "no minute waited";
    Set_Spiel_Anzeige(nullptr);
    Maus_Test_Ende();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Konferenz_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// A key typed while a page the display opened stands is that page's: the
// page's own polls read it, and the display's next minutes do not take it
// for theirs. A "t" typed again on the league pages (they seemed slow to
// come) opened them anew the moment "Weiter" closed them. A key typed once
// the display stands again opens the page at once.
class Konferenz_Taste_Test : public Konferenz_Maus_Test {
protected:
    // "t" (the results' key), "g" (the table's) or "x" (none of the
    // display's), typed `nach` from now
    static void T_Tippen(uint64_t nach, char taste = 't')
    {
        Host_Event ev;
        ev.art = HOST_EV_KEY_DOWN;
        ev.scancode = taste == 'g' ? 0x22 : taste == 'x' ? 0x2D : 0x14;
        ev.ascii = uint8_t(taste);
        Host_Script_Event(Host_Time_Us() + nach, ev);
        ev.art = HOST_EV_KEY_UP;
        Host_Script_Event(Host_Time_Us() + nach + 40000, ev);
    }
    // A quick click `nach` from now on the display's small button k (0 the
    // league pages, "Tab", 1 the other results, "Erg"), the hand coming
    // with it.
    static void Knopf_Klicken(uint64_t nach, int k)
    {
        const int x = 21 * k + 10, y = 57;
        const uint64_t t = Host_Time_Us() + nach;
        Host_Script_Event(t, Maus_Bewegung(x, y));
        Host_Script_Event(t, Maus_Knopf(1, x, y));
        Host_Script_Event(t + 40000, Maus_Knopf(0, x, y));
    }
    struct Seite {
        int geoeffnet = 0;
        bool nochmal = false;  // "t" typed again on the page
    };
    static Seite& S()
    {
        static Seite s;
        return s;
    }
};

TEST_F(Konferenz_Taste_Test, AKeyTypedOnThePageItOpenedDoesNotOpenItAgain)
{
    struct Fall {
        const char* name;
        bool auf_der_seite;  // typed again while the page stands, else after it closed
        bool fenster;        // stamped as the window stamps
        int geoeffnet;
    } faelle[] = {
        {"typed again on the page", true, false, 1},
        {"typed again on the page, stamped as the window stamps", true, true, 1},
        {"typed after the page closed", false, false, 2},
        {"typed after the page closed, stamped as the window stamps", false, true, 2},
    };
    Tafel_Anzeige anzeige;
    Set_Spiel_Anzeige(&anzeige);
    Spielrunde& r = Test_Spielrunde(worte, 2, SR_HEIMPLATZ);
    r.Art = 0;
    Aktuelle_Spielrunde = &r;
    // the page stands 0.4 s, its rounds polling the mouse (and so the
    // keys), and is left by "Weiter"
    Call_LigaStaerkenTabelle_Beobachter = [](int) {
        if (S().geoeffnet++ == 0 && S().nochmal) T_Tippen(100000);
        for (int i = 0; i < 40; i++) {
            Host_Advance_Us(10000);
            Get_Maus_Buttons();
        }
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host_Stempel_Wie_Fenster(f.fenster);
        anzeige.offen = true;
        S() = {0, f.auf_der_seite};
        Konferenz_Eingabe(1, 1);
        T_Tippen(10000);
        int minute = 2;
        for (; S().geoeffnet == 0 && minute < 20; minute++) {
            Host_Advance_Us(50000);
            Konferenz_Eingabe(minute, 1);
        }
        ASSERT_EQ(S().geoeffnet, 1) << "the key opened the page";
        if (!f.auf_der_seite) T_Tippen(100000);
        for (const int bis = minute + 20; minute < bis; minute++) {
            Host_Advance_Us(50000);
            Konferenz_Eingabe(minute, 1);
        }
        EXPECT_EQ(S().geoeffnet, f.geoeffnet);
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Tasten_Leeren();
    }
    Set_Spiel_Anzeige(nullptr);
}

// A key typed before the half began (in the half-time break, whose own polls
// leave it in the key buffer, or in the office) is none of the display's, as
// a press from before the half is none; one typed once the half runs opens
// its page at once.
TEST_F(Konferenz_Taste_Test, AKeyTypedBeforeTheHalfBeganOpensNoPage)
{
    Tafel_Anzeige anzeige;
    Set_Spiel_Anzeige(&anzeige);
    Spielrunde& r = Test_Spielrunde(worte, 2, SR_HEIMPLATZ);
    r.Art = 0;
    Aktuelle_Spielrunde = &r;
    Call_LigaStaerkenTabelle_Beobachter = [](int) { S().geoeffnet++; };
    for (const bool fenster : {false, true}) {
        SCOPED_TRACE(fenster ? "stamped as the window stamps" : "stamped exactly");
        Host_Stempel_Wie_Fenster(fenster);
        anzeige.offen = true;
        S() = {};
        // the break: its page polls the keys while it stands
        T_Tippen(10000);
        for (int i = 0; i < 20; i++) {
            Host_Advance_Us(10000);
            Get_Maus_Buttons();
        }
        Konferenz_Eingabe(46, 46);
        int minute = 47;
        for (const int bis = minute + 10; minute < bis; minute++) {
            Host_Advance_Us(50000);
            Konferenz_Eingabe(minute, 46);
        }
        EXPECT_EQ(S().geoeffnet, 0) << "a key from the break opened the page";
        T_Tippen(10000);
        for (const int bis = minute + 10; minute < bis; minute++) {
            Host_Advance_Us(50000);
            Konferenz_Eingabe(minute, 46);
        }
        EXPECT_EQ(S().geoeffnet, 1) << "a key typed in the half opened its page";
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Tasten_Leeren();
    }
    Set_Spiel_Anzeige(nullptr);
}

// The player's own press on the display, its buttons "Tab" and "Erg" or the
// keys "g" and "t", opens the other matches' page in the first half of a cup
// match as in a league match. The match-day options' cards decide only the
// pages the day brings by itself, and by default every cup's first half,
// and the European cups' second, is dark.
TEST_F(Konferenz_Taste_Test, ThePlayersPressOpensTheOtherMatchesInEveryKindOfMatch)
{
    struct Art {
        const char* name;
        int wettbewerb;  // -1 a league match
    } const arten[] = {
        {"league", -1},
        {"DFB-Pokal", WB_DFB_POKAL},
        {"UEFA-Pokal", WB_UEFA_POKAL},
        {"Champions League", WB_CHAMPIONS_LEAGUE},
        {"Pokalsieger", WB_POKALSIEGER},
        {"Supercup", WB_SUPERCUP},
    };
    struct Weg {
        const char* name;
        char taste;  // 0: a click on the button
        int knopf;
    } const wege[] = {{"g", 'g', 0}, {"t", 't', 1}, {"Tab", 0, 0}, {"Erg", 0, 1}};
    Tafel_Anzeige anzeige;
    Set_Spiel_Anzeige(&anzeige);
    Spielrunde& r = Test_Spielrunde(worte, 2, SR_HEIMPLATZ);
    Aktuelle_Spielrunde = &r;
    Wettbewerb_Runde runde{};
    Call_LigaStaerkenTabelle_Beobachter = [](int) { S().geoeffnet++; };
    Optionen_Reset();
    for (const Art& a : arten)
        for (const Weg& w : wege) {
            SCOPED_TRACE(std::string(a.name) + ", " + w.name);
            r.Art = a.wettbewerb < 0 ? 0 : 1;
            runde.Wettbewerb = int16_t(a.wettbewerb);
            r.Runde = a.wettbewerb < 0 ? nullptr : &runde;
            Wettbewerb_Ansicht_Reset();
            anzeige.offen = true;
            S() = {};
            // the minutes take presses from the third on
            for (int minute = 1; minute <= 3; minute++) Konferenz_Eingabe(minute, 1);
            if (w.taste) T_Tippen(10000, w.taste);
            else Knopf_Klicken(10000, w.knopf);
            for (int minute = 4; minute < 8; minute++) {
                Host_Advance_Us(50000);
                Konferenz_Eingabe(minute, 1);
            }
            if (a.wettbewerb < 0) {
                EXPECT_EQ(S().geoeffnet, 1) << "the league's pages";
            } else {
                EXPECT_EQ(Wettbewerb_Ansicht.stufe, &runde) << "the round's other matches";
            }
            while (Host_Events_Pending()) Host_Advance_Us(10000);
            Tasten_Leeren();
        }
    r.Runde = nullptr;
    Wettbewerb_Ansicht_Reset();
    Set_Spiel_Anzeige(nullptr);
}

// A key typed or a press made on the display's place of "Tab" while a 3-D
// scene holds the screen is the scene's: the display back after it opens
// nothing for it. Typed or made on the display before the scene came up
// (the minute had read the keys already) or once the display stands again,
// they open the page at the display's next minute, whatever was typed while
// the scene stood.
TEST_F(Konferenz_Taste_Test, AKeyOrPressMadeDuringASceneOpensNothingAfterIt)
{
    struct Fall {
        const char* name;
        bool taste;    // "t", else a click on "Tab"
        bool fenster;  // stamped as the window stamps
        bool vorher;   // made before the scene came up, else while it stood
        char dazu = 0;  // a key typed while the scene stood besides the one before it
    } const faelle[] = {
        {"t during the scene", true, false, false},
        {"t during the scene, stamped as the window stamps", true, true, false},
        {"Tab during the scene", false, false, false},
        {"Tab during the scene, stamped as the window stamps", false, true, false},
        {"t before the scene", true, false, true},
        {"t before the scene, stamped as the window stamps", true, true, true},
        {"Tab before the scene", false, false, true},
        {"Tab before the scene, stamped as the window stamps", false, true, true},
        {"t before the scene, x during it", true, false, true, 'x'},
        {"t before the scene, x during it, stamped as the window stamps", true, true, true, 'x'},
        {"t before the scene, t during it", true, false, true, 't'},
        {"Tab before the scene, x during it", false, false, true, 'x'},
    };
    Tafel_Anzeige anzeige;
    Set_Spiel_Anzeige(&anzeige);
    Spielrunde& r = Test_Spielrunde(worte, 2, SR_HEIMPLATZ);
    r.Art = 0;
    uint8_t liga_ergebnisse[2] = {};  // the scene's header reads the score
    r.Liga_Ergebnis = liga_ergebnisse;
    Aktuelle_Spielrunde = &r;
    Call_LigaStaerkenTabelle_Beobachter = [](int) { S().geoeffnet++; };
    // while the scene's panel stands (no 3-D set here: the scene goes to
    // its stand-ins), the key or the click, once
    static const Fall* waehrend = nullptr;
    const int haken = Host_Poll_Hook_Add(
        [](void*) {
            const std::vector<Szene_3D_Aufruf>& a = Szene_3D_Aufrufe();
            if (!waehrend || a.empty() || a.back().name == "DeInit_Anzeige") return;
            if (waehrend->dazu) T_Tippen(1000, waehrend->dazu);
            else if (waehrend->taste) T_Tippen(1000);
            else Knopf_Klicken(1000, 0);
            waehrend = nullptr;
        },
        nullptr);
    Szenen_3D_Gesperrt = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host_Stempel_Wie_Fenster(f.fenster);
        anzeige.offen = true;
        S() = {};
        Konferenz_Eingabe(1, 1);
        int minute = 2;
        for (; minute < 5; minute++) {
            Host_Advance_Us(50000);
            Konferenz_Eingabe(minute, 1);
        }
        // a scene of the minute, whose polls take some time
        Szene_3D_Aufrufe_Reset();
        Kurze_Aufnahme(2);
        Write_Szene_Kopf(r.Paare[0], r.Paare[1], 120, 121, 1, 0, 18, 130);
        if (f.vorher) {
            // the minute goes on with its lines and waits before the scene
            if (f.taste) T_Tippen(10000);
            else Knopf_Klicken(10000, 0);
            for (int i = 0; i < 10; i++) {
                Host_Advance_Us(10000);
                Get_Maus_Buttons();
            }
            if (f.dazu) waehrend = &f;
        } else {
            waehrend = &f;
        }
        Host_Set_Auto_Advance_Us(5000);
        Show_Torszene_3D(r.Paare[0], r.Paare[1], minute, 0, 0);
        Host_Set_Auto_Advance_Us(0);
        Szenen_Aufnahme = Free_Szene_Aufnahme();
        ASSERT_EQ(waehrend, nullptr) << "made while the scene stood";
        for (const int bis = minute + 10; minute < bis; minute++) {
            Host_Advance_Us(50000);
            Konferenz_Eingabe(minute, 1);
        }
        EXPECT_EQ(S().geoeffnet, f.vorher ? 1 : 0);
        S() = {};
        // and once the display stands again
        if (f.taste) T_Tippen(10000);
        else Knopf_Klicken(10000, 0);
        Host_Advance_Us(50000);
        Konferenz_Eingabe(minute++, 1);
        EXPECT_EQ(S().geoeffnet, 1) << "made after the scene, at the next minute";
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Tasten_Leeren();
    }
    Szenen_3D_Gesperrt = 0;
    Host_Poll_Hook_Remove(haken);
    Release_Szene_3D();
    Set_Spiel_Anzeige(nullptr);
}

TEST(Statistik_Tafel_Test, ABoardsLeftHalfIsTheHomeClubItsRightHalfTheAwayClub)
{
    struct Fall {
        int x, y, tafel, seite;
    } faelle[] = {
        {356, 30, 0, 0}, {412, 100, 0, 0}, {413, 100, 0, 1}, {469, 177, 0, 1}, {470, 100, -1, 0},
        {496, 30, 1, 0}, {600, 190, 3, 1},  {356, 337, 2, 0}, {356, 338, -1, 0}, {100, 57, -1, 0},
    };
    for (const Fall& f : faelle) {
        int seite = 0;
        EXPECT_EQ(Statistik_Tafel_Treffer(f.x, f.y, &seite), f.tafel) << f.x << "," << f.y;
        if (f.tafel >= 0) { EXPECT_EQ(seite, f.seite) << f.x << "," << f.y; }
    }
}

}  // namespace
