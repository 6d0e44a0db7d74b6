#include "presentation/anzeige_tafel.h"
#include "presentation/statistik_tafel.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/font.h"
#include "gfx/primitive.h"
#include "match/elfmeter.h"
#include "match/ergebnis.h"
#include "match/konferenz.h"
#include "match/schuetze.h"
#include "match/spiel_laeuft.h"
#include "match/spielzustand.h"
#include "match/szene_aufnahme.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/szene_einstieg.h"
#include "screens/squad/teamkabine_seite.h"
#include "gfx/bild.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spiel_anzeige.h"
#include "screens/office/schnellsprung.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "support/grafik_test.h"
#include "support/knopf_test.h"
#include "support/test_kader.h"
#include "platform/video/vesa.h"
#include "support/bilder_aufnahme.h"
#include "support/erstes_bild.h"
#include "support/ui_spiel.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

namespace {

class Anzeige_Tafel_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
        ASSERT_TRUE(Helv13);
        // the world's arrays, empty: clubs without names, squads without players
        Free_Weltdaten();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Position_Von_X();
        for (int i = 32; i < FARB_ANZAHL; i++) Farb_Tabelle[i] = 0xFFFF;
        Anzeige_Gesperrt = 0;
        Anzeige_Offen = 0;
        Arbeits_Bild = Alloc_Bild(640, 480, 16);
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
    }
    void TearDown() override
    {
        Close_Anzeige_Tafel();
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Anzeige_Gesperrt = 0;
        Anzeige_Offen = 0;
        Helv13 = Free_Font(Helv13);
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    // Whether any pixel of the rectangle of the work picture is not black.
    static bool Gemalt(int x, int y, int w, int h)
    {
        for (int py = y; py < y + h; py++)
            for (int px = x; px < x + w; px++)
                if (Read_Pixel(Arbeits_Bild, px, py)) return true;
        return false;
    }
    // The first column from x on in rows y..y+h-1 that holds a pixel.
    static int Erste_Spalte(Bild* b, int x, int y, int w, int h)
    {
        for (int px = x; px < x + w; px++)
            for (int py = y; py < y + h; py++)
                if (Read_Pixel(b, px, py)) return px;
        return -1;
    }
    // outlives the mouse, which is closed in the machine's tear-down
    std::unique_ptr<Unsichtbarer_Zeiger> zeiger;
    // the third small button (the match-day options grid), and the display
    // open with row G's first cell of the grid at 1
    static constexpr int RASTER_KNOPF_X = ANZEIGE_KNOPF_X + 2 * ANZEIGE_KNOPF_BR + 8, RASTER_KNOPF_Y = ANZEIGE_KNOPF_Y + 5;
    void Raster_Knopf_Bereit()
    {
        Init_Anzeige_Tafel();
        Anzeige_Offen = 1;
        Konferenz_Neu = 0;
        Optionen_Matrix[6][7] = 1;
        zeiger = std::make_unique<Unsichtbarer_Zeiger>();
    }
    // in the grid, scripted from ab on: a click on row G's number and a right
    // click to leave
    static void Im_Raster_Klicken(uint64_t ab)
    {
        const uint64_t t = Ui_Spiel_Klick(67 + 24 * 7 + 3, 25 + 10 * 6 + 4, 1, ab);
        Ui_Spiel_Klick(600, 400, 2, t + 300000);
    }
    // The day's one record: a cup tie of clubs 3 and 4 with the result word
    // given (its result words), the conference empty.
    static Spielrunde& Ein_Pokalspiel(uint16_t& wort)
    {
        Spielrunden_Reset();
        Konferenz_Reset();
        Spielrunde& r = Spielrunden[0];
        r.Art = 1;
        r.Anzahl = 1;
        r.Paare_Puffer[0] = 3;
        r.Paare_Puffer[1] = 4;
        r.Paare = r.Paare_Puffer;
        r.Ergebnis = &wort;
        Spielrunden_Anzahl = 1;
        return r;
    }
    // That cup tie on the open display: on the conference's first board,
    // whose goal list the ticker follows.
    static Spielrunde& Pokalspiel_Angezeigt(uint16_t& wort)
    {
        Spielrunde& r = Ein_Pokalspiel(wort);
        Init_Anzeige_Tafel();
        Anzeige_Offen = 1;
        Show_Konferenz_Statistik(1 | 2, 0, 0);
        Konferenz_Ticker_Tafel = 0;
        return r;
    }
    // The recording of a scene between clubs 3 and 4, with or without a goal
    // of the side given.
    static void Szene_Aufnehmen(int tor, int seite)
    {
        Start_Szene_Aufnahme();
        const int16_t spalten[23] = {5, 6, 7};
        const uint8_t zeilen[23] = {9, 10, 11};
        const uint8_t zustand[SZENEN_FRAME_ZUSTAND] = {1, 2, 3};
        for (int i = 0; i < 2; i++) Add_Szene_Frame(spalten, zeilen, zustand);
        End_Szene_Aufnahme(3);
        Spielzustand.Standard = 0;
        Write_Szene_Kopf(3, 4, 120, 121, tor, seite, 18, 130);
    }
    // A scene of the 50th minute between clubs 3 and 4, recorded and shown
    // (with Szenen_3D_Gesperrt set, by its stand-ins).
    static void Szene_Der_Minute()
    {
        Szene_Aufnehmen(1, 0);
        Show_Torszene_3D(3, 4, 50, 0, 0);
        Szenen_Aufnahme = Free_Szene_Aufnahme();
    }
    static std::vector<uint32_t> Pixel(Bild* b)
    {
        std::vector<uint32_t> v;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) v.push_back(Read_Pixel(b, x, y));
        return v;
    }
};

TEST_F(Anzeige_Tafel_Test, TheTickerLeavesEmptyLinesBlankAndShowsTheOthers)
{
    const char* zeilen[] = {"", "Tor durch Meier!", nullptr, "Ecke"};
    Draw_Anzeige_Ticker(zeilen, 4, 0);
    EXPECT_FALSE(Gemalt(26, 188, 312, 16));
    EXPECT_TRUE(Gemalt(26, 204, 312, 16));
    EXPECT_FALSE(Gemalt(26, 220, 312, 16));
    EXPECT_TRUE(Gemalt(26, 236, 312, 16));
    // centred, the second line starts further right
    const int links = Erste_Spalte(Arbeits_Bild, 20, 204, 320, 16);
    Draw_Anzeige_Ticker(zeilen, 4, 1);
    EXPECT_FALSE(Gemalt(26, 188, 312, 16));
    EXPECT_GT(Erste_Spalte(Arbeits_Bild, 20, 204, 320, 16), links + 40);
}

TEST_F(Anzeige_Tafel_Test, MinuteZeroShowsAsTheFirstMinuteAndReachesTheScreen)
{
    Draw_Anzeige_Minute(1);
    const std::vector<uint32_t> eins = Pixel(Arbeits_Bild);
    Draw_Anzeige_Minute(0);
    EXPECT_EQ(Pixel(Arbeits_Bild), eins);
    EXPECT_TRUE(Gemalt(34, 144, 290, 32));
    for (int y = 144; y < 176; y += 3)
        for (int x = 34; x < 324; x += 3) ASSERT_EQ(Screen(x, y), Read_Pixel(Arbeits_Bild, x, y)) << x << "," << y;
    Draw_Anzeige_Minute(2);
    EXPECT_NE(Pixel(Arbeits_Bild), eins);
}

TEST_F(Anzeige_Tafel_Test, TheScoreIsCentredOnItsBigDigits)
{
    // where the digit 1 starts inside its cell
    Bild* probe = Alloc_Bild(64, 48, 16);
    ASSERT_EQ(Draw_Bigfont(probe, "1", 0, 0), 1);
    const int rand = Erste_Spalte(probe, 0, 0, 64, 48);
    ASSERT_GE(rand, 0);
    Free_Bild(probe);
    struct Fall {
        int heim, gast, x;
    } faelle[] = {{10, 0, 115}, {10, 10, 99}, {1, 0, 131}};
    for (const Fall& f : faelle) {
        Draw_Anzeige_Ergebnis(0, 1, f.heim, f.gast, "", 3);
        // between the crests, in the digits' rows
        EXPECT_EQ(Erste_Spalte(Arbeits_Bild, 93, 58, 170, 48), f.x + rand) << f.heim << ":" << f.gast;
    }
}

TEST_F(Anzeige_Tafel_Test, AFullLineSendsThePlayerOnInItsOrder)
{
    struct Fall {
        const char* name;
        std::vector<int> zonen, linien;
    } faelle[] = {
        {"five defenders: the fifth in midfield", {1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}},
        {"five midfielders: the fifth in defence", {2, 2, 2, 2, 2}, {2, 2, 2, 2, 1}},
        {"five forwards: the fifth in midfield", {3, 3, 3, 3, 3}, {3, 3, 3, 3, 2}},
        {"five keepers: the fifth in defence", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}},
        {"defence and midfield full: a defender goes forward", {1, 1, 1, 1, 2, 2, 2, 2, 1}, {1, 1, 1, 1, 2, 2, 2, 2, 3}},
        {"all full: not shown",
         {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3},
         {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, -1}},
    };
    for (const Fall& f : faelle) {
        int belegt[4] = {};
        std::vector<int> linien;
        for (int z : f.zonen) linien.push_back(Startaufstellung_Linie(z, belegt));
        EXPECT_EQ(linien, f.linien) << f.name;
    }
    EXPECT_EQ(Startaufstellung_Foto_Y(3, 2), 240);
    EXPECT_EQ(Startaufstellung_Foto_Y(4, 0), 101);
}

TEST_F(Anzeige_Tafel_Test, TheBoardPutsAFifthDefenderInTheMidfieldColumnAndOrdersEachLineDownwards)
{
    // a human club's eleven by the pitch positions of its manager's squad places:
    // a keeper, five defenders, two midfielders, three forwards
    constexpr int VEREIN = 5;
    Manager_Reset();
    Ein_Mensch(VEREIN, Mensch_Flagge::Lassen);
    Test_Kader(VEREIN, 100, 50, 50);
    const int xy[11][2] = {{5, 88},   {60, 170}, {60, 20},  {60, 130}, {60, 70}, {60, 100},
                           {200, 60}, {200, 150}, {300, 40}, {300, 90}, {300, 160}};
    for (int i = 0; i < 11; i++) {
        Kaderplatz_Tabelle[0][i].Position_X = int16_t(xy[i][0]);
        Kaderplatz_Tabelle[0][i].Position_Y = int16_t(xy[i][1]);
    }
    struct Foto {
        int spieler, x, y;
        bool operator==(const Foto&) const = default;
    };
    // the fifth defender in squad order (place 5) joins the midfield, where
    // he stands between the two by his y
    const std::vector<Foto> heim = {{100, 44, 184},  {102, 114, 101}, {104, 114, 157}, {103, 114, 218},
                                    {101, 114, 280}, {106, 184, 119}, {105, 184, 179}, {107, 184, 240},
                                    {108, 262, 119}, {109, 262, 179}, {110, 262, 240}};
    for (int seite = 0; seite < 2; seite++) {
        Startaufstellung_Foto fotos[16];
        const int n = Get_Startaufstellung_Fotos(VEREIN, seite, fotos);
        std::vector<Foto> ist;
        for (int i = 0; i < n; i++) ist.push_back({fotos[i].spieler, fotos[i].x, fotos[i].y});
        std::vector<Foto> soll = heim;
        // the away side's columns mirror the home side's
        const int gast_x[] = {558, 482, 412, 342};
        if (seite)
            for (Foto& f : soll) f.x = gast_x[f.x == 44 ? 0 : f.x == 114 ? 1 : f.x == 184 ? 2 : 3];
        EXPECT_EQ(ist, soll) << "side " << seite;
    }
    Manager_Reset();
}

// The pre-match board covers the whole screen: nothing of the page before it
// shows round its edge (the office's stock ticker stood frozen there).
TEST_F(Anzeige_Tafel_Test, ThePreMatchBoardCoversTheScreenBeforeIt)
{
    constexpr uint16_t VORHER = 0x1234;
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, VORHER);
    Ui_Spiel_Klick(320, 240, 1, Ui_Spiel_Seite_Steht());
    Show_Startaufstellung(0, 1, nullptr);
    int vorher = 0, rand = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (Read_Pixel(&Screen_Bild, x, y) == VORHER) {
                vorher++;
                rand += x < 18 || x >= 622 || y < 18 || y >= 462;
            }
    EXPECT_EQ(vorher, 0) << rand << " of them round the board's edge";
}

// The line-up page comes by itself after "Zudada": a click 0.1 s after it
// shows (the late half of a double click on "Zudada") passes nothing, the page
// stands; one made once it has stood a quarter of a second goes on at once.
TEST_F(Anzeige_Tafel_Test, TheLineUpPageTakesNoClickBeforeItHasStoodAQuarterOfASecond)
{
    for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
        SCOPED_TRACE(f.wann);
        // the office's picture before it, on the window
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
        Vesa_Present_Check(true);
        Erstes_Bild_Klick klick(320, 240, f, 320, 240);
        Show_Startaufstellung(0, 1, nullptr);
        Erstes_Bild_Pruefen(klick, f);
    }
}

// The day's live display comes by itself after the line-up: a press on its
// "Optionen" button 0.1 s after its first picture (the late half of a double
// click on the page before) opens nothing at the minute's poll; one made once
// it has stood a quarter of a second opens the options grid.
TEST_F(Anzeige_Tafel_Test, TheDaysFirstDisplayTakesNoPressOnAButtonBeforeItHasStoodAQuarterOfASecond)
{
    zeiger = std::make_unique<Unsichtbarer_Zeiger>();
    // as the game hands it over at start-up; its match buttons open nothing
    Live_Anzeige_Anmelden([](const char*) { return 0; });
    for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
        SCOPED_TRACE(f.wann);
        Konferenz_Reset();
        Konferenz_Eingabe(1, 1);  // the segment's start, the display not yet open
        Optionen_Matrix[6][7] = 1;
        // the page before it, on the window
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
        Vesa_Present_Check(true);
        {
            // the second click, far later, lies on no button of the display
            Erstes_Bild_Klick klick(RASTER_KNOPF_X, RASTER_KNOPF_Y, f, 600, 300);
            Get_Spiel_Anzeige().Oeffnen(true);
            // the minutes run on, the window shows the display, until the
            // minute's poll after the press
            const uint64_t bis = Host_Time_Us() + 1000000;
            while (!klick.bild && Host_Time_Us() < bis) Host_Advance_Us(10000);
            if (!klick.bild) {
                ADD_FAILURE() << "the display put up no picture";
                break;
            }
            while (Host_Time_Us() < klick.bild + f.nach + 200000) Host_Advance_Us(10000);
            Im_Raster_Klicken(Host_Time_Us());
            Konferenz_Eingabe(5, 1);
            EXPECT_EQ(Optionen_Matrix[6][7], f.wirkt ? 2 : 1) << "the grid was opened and clicked";
            EXPECT_EQ(Konferenz_Neu, f.wirkt ? 1 : 0);
            while (Host_Events_Pending()) Host_Advance_Us(10000);
        }
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
        Maus_Druck_Loeschen();
        Get_Spiel_Anzeige().Schliessen();
    }
    Konferenz_Reset();
    Anzeige_Tafel_Reset();
}

TEST_F(Anzeige_Tafel_Test, ASuspendedDisplayLeavesScreenAndWorkPictureAlone)
{
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    ASSERT_TRUE(Get_Spiel_Anzeige().Offen());
    Anzeige_Gesperrt = 1;
    EXPECT_FALSE(Get_Spiel_Anzeige().Offen());
    const uint32_t schirm = Screen_Hash(0, 0, 640, 480);
    const std::vector<uint32_t> arbeit = Pixel(Arbeits_Bild);
    const char* zeilen[] = {"Tor!"};
    const int werte[ANZEIGE_WERTE] = {11, 2, 1, 0, 0, 10, 1, 0, 2, 1};
    Init_Anzeige_Tafel();
    Draw_Anzeige_Ergebnis(0, 1, 2, 1, "Stadion", 0);
    Draw_Anzeige_Minute(12);
    Draw_Anzeige_Ticker(zeilen, 1, 0);
    Draw_Anzeige_Statistik(0, 1, 2, 1, werte, 12000, 0xFFFF, 0x001F, 2, 1, 20);
    Get_Spiel_Anzeige().Ticker("Ecke");
    Refresh_Anzeige();
    EXPECT_EQ(Screen_Hash(0, 0, 640, 480), schirm);
    EXPECT_EQ(Pixel(Arbeits_Bild), arbeit);
    // open again, the same calls show
    Anzeige_Gesperrt = 0;
    Draw_Anzeige_Statistik(0, 1, 2, 1, werte, 12000, 0xFFFF, 0x001F, 2, 1, 20);
    Refresh_Anzeige();
    EXPECT_NE(Screen_Hash(356, 190, 114, 148), schirm);
    EXPECT_NE(Pixel(Arbeits_Bild), arbeit);
}

TEST_F(Anzeige_Tafel_Test, TheEnginesTickerScrollsUpAndTheDisplayGoesWithClosing)
{
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    for (int i = 1; i <= 11; i++) Get_Spiel_Anzeige().Ticker("Zeile " + std::to_string(i));
    EXPECT_EQ(Get_Anzeige_Ticker_Zeile(0), "Zeile 3");
    EXPECT_EQ(Get_Anzeige_Ticker_Zeile(8), "Zeile 11");
    EXPECT_TRUE(Gemalt(26, 188 + 16 * 8, 312, 16));
    Close_Anzeige_Tafel();
    EXPECT_FALSE(Get_Spiel_Anzeige().Offen());
    EXPECT_STREQ(Hintergrund_Name, "hghauptm.all");
}

// The four match buttons open what the game handed the display at start-up:
// nothing without it, the display as it stood when no button was clicked, and
// the display rebuilt over whatever the page drew when one was. The whole
// reset forgets the handler.
TEST_F(Anzeige_Tafel_Test, TheMatchButtonsOpenWhatTheGameHandedTheDisplay)
{
    static int gefragt, antwort;
    gefragt = 0;
    const Spiel_Unterbrechung seiten = [](const char* text) {
        gefragt++;
        EXPECT_STREQ(text, "Spiel ist unterbrochen");
        // the page draws over the whole display
        if (antwort) Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, 0x1234);
        return antwort;
    };
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    const std::vector<uint32_t> anzeige = Pixel(Arbeits_Bild);
    EXPECT_FALSE(Get_Spiel_Anzeige().Unterbrochen());
    Live_Anzeige_Anmelden(seiten);
    antwort = 0;
    EXPECT_FALSE(Get_Spiel_Anzeige().Unterbrochen());
    EXPECT_EQ(gefragt, 1);
    antwort = 1;
    EXPECT_TRUE(Get_Spiel_Anzeige().Unterbrochen());
    EXPECT_EQ(gefragt, 2);
    EXPECT_EQ(Anzeige_Offen, 1);
    EXPECT_EQ(Pixel(Arbeits_Bild), anzeige) << "the display is back";
    Anzeige_Tafel_Reset();
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    EXPECT_FALSE(Get_Spiel_Anzeige().Unterbrochen());
    EXPECT_EQ(gefragt, 2);
}

// The display opened afresh (after the break, a replay or a page) shows the
// watched pairing again with the next redraw of the goal list: its score
// panel, and its goals in the ticker, the lines before them gone.
TEST_F(Anzeige_Tafel_Test, TheGoalListBringsBackTheWatchedPairingsScoreAndGoals)
{
    uint16_t wort = Make_Ergebnis_Wort(1, 0, MARKE_NORMAL);
    Spielrunde& r = Ein_Pokalspiel(wort);
    Add_Tor(&r, 0, 0, KADER_LEER, 12);
    Konferenz_Liste.Anzahl = 1;
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    Get_Spiel_Anzeige().Ticker("aus der ersten Halbzeit");
    // the break opens the display again: the panel, the ticker are empty
    Init_Anzeige_Tafel();
    const auto Wie_Grund = [](int x, int y, int w, int h) {
        for (int py = y; py < y + h; py++)
            for (int px = x; px < x + w; px++)
                if (Read_Pixel(Arbeits_Bild, px, py) != Read_Pixel(Global_Rasen_Bild, px, py)) return false;
        return true;
    };
    ASSERT_TRUE(Wie_Grund(26, 28, 306, 112));
    Refresh_Konferenz_Torliste();
    EXPECT_FALSE(Wie_Grund(26, 28, 306, 112)) << "the score panel";
    std::vector<std::string> tore;
    Get_Torliste_Zeilen(&r, 0, tore);
    ASSERT_EQ(tore.size(), 1u);
    EXPECT_EQ(Get_Anzeige_Ticker_Zeile(0), tore[0]);
    for (int i = 1; i < ANZEIGE_TICKER_ZEILEN; i++) EXPECT_EQ(Get_Anzeige_Ticker_Zeile(i), "") << i;
    EXPECT_FALSE(Wie_Grund(26, 188, 312, 16)) << "the goal line drawn";
    // what comes next scrolls in below the goals
    Get_Spiel_Anzeige().Ticker("Ecke");
    EXPECT_EQ(Get_Anzeige_Ticker_Zeile(8), "Ecke");
    EXPECT_EQ(Get_Anzeige_Ticker_Zeile(0), tore[0]) << "the goal stays under the score";
    Konferenz_Reset();
    Spielrunden_Reset();
}

// The lines told after the goal list scroll below it. A list so long that a
// message of five lines (a shot's outcome, a substitution) would not fit
// below it scrolls up with them, its oldest goals first, until the message
// has its room; its latest goals stay.
TEST_F(Anzeige_Tafel_Test, ALongGoalListMakesRoomForAMessageOfFiveLines)
{
    uint16_t wort = Make_Ergebnis_Wort(8, 0, MARKE_NORMAL);
    Spielrunde& r = Ein_Pokalspiel(wort);
    for (int i = 0; i < 8; i++) Add_Tor(&r, 0, 0, KADER_LEER, 10 + i);
    Konferenz_Liste.Anzahl = 1;
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    Refresh_Konferenz_Torliste();
    std::vector<std::string> tore;
    Get_Torliste_Zeilen(&r, 0, tore);
    ASSERT_EQ(tore.size(), 8u);
    // g<i> the goal list's line i, m<i> the line told i-th, "-" a blank line
    const char* const gesagt[] = {"m0", "m1", "m2", "m3", "m4", "m5"};
    const char* const erwartet[] = {
        "g1 g2 g3 g4 g5 g6 g7 - m0", "g2 g3 g4 g5 g6 g7 - m0 m1",  "g3 g4 g5 g6 g7 - m0 m1 m2",
        "g4 g5 g6 g7 - m0 m1 m2 m3", "g4 g5 g6 g7 m0 m1 m2 m3 m4", "g4 g5 g6 g7 m1 m2 m3 m4 m5",
    };
    for (size_t n = 0; n < std::size(gesagt); n++) {
        SCOPED_TRACE(std::to_string(n + 1) + " lines told");
        Get_Spiel_Anzeige().Ticker(gesagt[n]);
        std::istringstream woerter(erwartet[n]);
        std::string w;
        for (int i = 0; i < ANZEIGE_TICKER_ZEILEN && woerter >> w; i++) {
            const std::string zeile = w == "-" ? std::string() : w[0] == 'g' ? tore[size_t(w[1] - '0')] : w;
            EXPECT_EQ(Get_Anzeige_Ticker_Zeile(i), zeile) << i;
        }
    }
    Konferenz_Reset();
    Spielrunden_Reset();
}

TEST_F(Anzeige_Tafel_Test, OpeningMarksTheScenePanelUndrawnAndPutsTheHallBehindAnIndoorTournament)
{
    struct Fall {
        int halle, nummer, erwartet;
    } faelle[] = {{0, 4, 4}, {1, 4, 1}, {0, 9, 6}};
    for (const Fall& f : faelle) {
        Szene_Tafel = Szene_Tafel_Zustand{};
        Szene_Tafel.kamera = Szene_Tafel.kamera_gezeigt = 2;
        Szene_Tafel.beschriftung = Szene_Tafel.beschriftung_gezeigt = 1;
        Szene_Tafel.knopf_hover = 0;
        Szene_Tafel.knopf_geklickt = 1;
        Szene_Tafel.knopf_maus_x = 0;
        Hallen_Spiel = uint8_t(f.halle);
        Anzeige_Hintergrund_Nr = f.nummer;
        Init_Anzeige_Tafel();
        EXPECT_EQ(Anzeige_Hintergrund_Nr, f.erwartet) << f.halle << " " << f.nummer;
        // the choices stay, what was drawn is forgotten
        EXPECT_EQ(Szene_Tafel.kamera, 2);
        EXPECT_EQ(Szene_Tafel.beschriftung, 1);
        EXPECT_EQ(Szene_Tafel.kamera_gezeigt, -1);
        EXPECT_EQ(Szene_Tafel.beschriftung_gezeigt, -1);
        EXPECT_EQ(Szene_Tafel.knoepfe_neu, 1);
    }
    Hallen_Spiel = 0;
    Anzeige_Hintergrund_Nr = 1;
    // the small buttons belong to the background, so restoring keeps them
    EXPECT_EQ(Read_Pixel(Global_Rasen_Bild, ANZEIGE_KNOPF_X + 1, ANZEIGE_KNOPF_Y), ANZEIGE_LINIE);
    EXPECT_EQ(Read_Pixel(Global_Rasen_Bild, ANZEIGE_KNOPF_X + 2 * ANZEIGE_KNOPF_BR + 1, ANZEIGE_KNOPF_Y), ANZEIGE_LINIE);
}

TEST_F(Anzeige_Tafel_Test, TheThirdSmallButtonOpensTheOptionsGridOfTheRunningMatch)
{
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    Konferenz_Neu = 0;
    Optionen_Matrix[6][7] = 1;
    const uint32_t vorher = Screen_Hash(0, 0, 640, 480);
    // the press on the third button, then in the grid a click on the left
    // part of row G's number and a right click to leave
    const int kx = ANZEIGE_KNOPF_X + 2 * ANZEIGE_KNOPF_BR + 8, ky = ANZEIGE_KNOPF_Y + 5;
    zeiger = std::make_unique<Unsichtbarer_Zeiger>();  // the reported position follows the mouse
    Maus_Bewegen(kx, ky);
    Host_Push_Event(Maus_Knopf(1, kx, ky));
    Host_Poll();
    Eingabe_Abfragen();
    uint64_t t = Host_Time_Us() + 50000;
    Host_Script_Event(t, Maus_Knopf(0, kx, ky));
    t = Ui_Spiel_Klick(67 + 24 * 7 + 3, 25 + 10 * 6 + 4, 1, t + 100000);
    Ui_Spiel_Klick(600, 400, 2, t + 300000);
    Konferenz_Eingabe(5, 1);
    EXPECT_EQ(Optionen_Matrix[6][7], 2);
    EXPECT_EQ(Konferenz_Neu, 1);
    EXPECT_EQ(Screen_Hash(0, 0, 640, 480), vorher) << "the display stands as before";
    // unattended the grid is not waited for
    Auto_Klick = 1;
    Get_Spiel_Anzeige().Spieltag_Optionen();
    Auto_Klick = 0;
    EXPECT_EQ(Optionen_Matrix[6][7], 2);
}

TEST_F(Anzeige_Tafel_Test, AShortClickOnASmallButtonBetweenTwoPollsCounts)
{
    Raster_Knopf_Bereit();
    const int kx = RASTER_KNOPF_X, ky = RASTER_KNOPF_Y;
    // pressed and let go while the minute was busy; by the poll the pointer has moved on
    Maus_Bewegen(kx, ky);
    Host_Push_Event(Maus_Knopf(1, kx, ky));
    Host_Poll();
    Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
    Host_Push_Event(Maus_Knopf(0, kx, ky));
    Host_Poll();
    Maus_Bewegen(600, 300);
    ASSERT_EQ(Maus_Zustand.Tasten, 0) << "press and release both delivered";
    Im_Raster_Klicken(Host_Time_Us() + 100000);
    Konferenz_Eingabe(5, 1);
    EXPECT_EQ(Optionen_Matrix[6][7], 2) << "the grid was opened and clicked";
    EXPECT_EQ(Konferenz_Neu, 1);
    while (Host_Events_Pending()) Host_Advance_Us(10000);
}

// While the minutes run the pointer turns between the arrow and the busy
// clock under a still hand; the clock clicks at its centre, the arrow at its
// tip, and either stands with its click point at the hand. A press with the
// hand on a small button opens its page whatever picture the pointer shows
// when the hand comes and when the button goes down: a quick click kept for
// the minute's poll, or a button still held there at the poll.
TEST_F(Anzeige_Tafel_Test, APressOnASmallButtonCountsWhereTheHandIsWhateverThePointerShows)
{
    Raster_Knopf_Bereit();
    Pointer* pfeil = zeiger->Zeiger();
    Unsichtbarer_Zeiger uhr_zeiger;
    Pointer* uhr = uhr_zeiger.Zeiger();
    uhr->Hot_X = 9;
    uhr->Hot_Y = 11;
    const int kx = RASTER_KNOPF_X, ky = RASTER_KNOPF_Y;
    struct Fall {
        Pointer* kommen;  // shown when the hand comes
        Pointer* druck;   // shown when the button goes down
        bool gehalten;
    } faelle[] = {
        {uhr, uhr, false},   {pfeil, uhr, false}, {uhr, pfeil, false}, {pfeil, pfeil, false},
        {uhr, uhr, true},    {pfeil, uhr, true},  {uhr, pfeil, true},  {pfeil, pfeil, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kommen == uhr ? "clock" : "arrow") + ", then " + (f.druck == uhr ? "clock" : "arrow") +
                     (f.gehalten ? ", held" : ", quick"));
        Optionen_Matrix[6][7] = 1;
        Konferenz_Neu = 0;
        Set_Pointer(f.kommen);
        Maus_Bewegen(kx, ky);
        Set_Pointer(f.druck);
        Host_Push_Event(Maus_Knopf(1, kx, ky));
        Host_Poll();
        if (f.gehalten) {
            Im_Raster_Klicken(Host_Time_Us() + 300000);
            Host_Script_Event(Host_Time_Us() + 100000, Maus_Knopf(0, kx, ky));
        } else {
            Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
            Host_Push_Event(Maus_Knopf(0, kx, ky));
            Host_Poll();
            Im_Raster_Klicken(Host_Time_Us() + 100000);
        }
        Konferenz_Eingabe(5, 1);
        EXPECT_EQ(Optionen_Matrix[6][7], 2) << "the grid was opened and clicked";
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Maus_Druck_Loeschen();
    }
    Set_Pointer(pfeil);
}

// After the "Optionen" button's click: in the grid a click on row G's
// number and a right click to leave, scripted; then the rest of the minute and
// the next one's first steps, which open the grid if the click reached them.
void Raster_Nach_Der_Minute()
{
    const uint64_t t = Ui_Spiel_Klick(67 + 24 * 7 + 3, 25 + 10 * 6 + 4, 1, Host_Time_Us() + 300000);
    Ui_Spiel_Klick(600, 400, 2, t + 300000);
    Get_Spiel_Anzeige().Neue_Minute(51, true);
    Konferenz_Eingabe(51, 1);
    EXPECT_EQ(Optionen_Matrix[6][7], 2) << "the grid was opened and clicked";
    while (Host_Events_Pending()) Host_Advance_Us(10000);
}

// A quick click on a button of the display made just before a 3-D scene comes
// up: the scene, the rest of the minute (whose polls see the button up), any
// number of scenes more and the next minute's poll leave the press to the
// display's buttons, which open their page.
TEST_F(Anzeige_Tafel_Test, AClickMadeJustBeforeScenesOpensItsPageAtTheNextMinute)
{
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    Szenen_3D_Gesperrt = 1;  // no 3-D set here: the scene goes to its stand-ins
    const int kx = ANZEIGE_KNOPF_X + 2 * ANZEIGE_KNOPF_BR + 8, ky = ANZEIGE_KNOPF_Y + 5;
    zeiger = std::make_unique<Unsichtbarer_Zeiger>();
    // a scene of the minute and the minute's steps after it
    const auto Szene = [] {
        Szene_Der_Minute();
        // the minute goes on between them: its polls see the buttons up
        for (int i = 0; i < 3; i++) Get_Maus_Buttons();
        Host_Advance_Us(2000000);
    };
    for (int szenen : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(szenen) + " scenes");
        Konferenz_Neu = 0;
        Optionen_Matrix[6][7] = 1;
        Maus_Bewegen(kx, ky);
        // pressed and let go while the minute was busy: the window hands both
        // events over at the next poll, which comes with the scene
        Host_Push_Event(Maus_Knopf(1, kx, ky));
        Host_Push_Event(Maus_Knopf(0, kx, ky));
        for (int i = 0; i < szenen; i++) Szene();
        Raster_Nach_Der_Minute();
    }
    Release_Szene_3D();
    Szenen_3D_Gesperrt = 0;
}

// A shown scene waits at its end for the player's click before the display
// comes back: that click ends the wait only, and a click on a button of the
// display made just before the scene, or while its set was built, still opens
// its page at the next minute.
TEST_F(Anzeige_Tafel_Test, AClickBeforeASceneSurvivesTheClickThatEndsTheScenesWait)
{
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    const int kx = ANZEIGE_KNOPF_X + 2 * ANZEIGE_KNOPF_BR + 8, ky = ANZEIGE_KNOPF_Y + 5;
    zeiger = std::make_unique<Unsichtbarer_Zeiger>();
    const auto Klick = [&] {
        Host_Push_Event(Maus_Knopf(1, kx, ky));
        Host_Push_Event(Maus_Knopf(0, kx, ky));
    };
    for (const bool beim_aufbau : {false, true}) {
        SCOPED_TRACE(beim_aufbau ? "while the set was built" : "before the scene");
        Konferenz_Neu = 0;
        Optionen_Matrix[6][7] = 1;
        Maus_Bewegen(kx, ky);
        if (!beim_aufbau) Klick();
        {
            Maus_Druck_Aufschub vorher;
            if (beim_aufbau) {
                Klick();
                Get_Maus_Buttons();  // a poll of the build
            }
            vorher.Nachholen();
            // the scene's last picture stands until a click
            Ui_Spiel_Klick(300, 200, 1, Host_Time_Us() + 300000);
            Klick_Warten();
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
        Raster_Nach_Der_Minute();
    }
}

// The live display comes back from a 3-D scene whole: the first picture the
// window shows after the scene holds the four statistics boards, the score
// panel with its crests and the minute as they stood before it, not the bare
// background with grey bars where the boards were.
TEST_F(Anzeige_Tafel_Test, AfterASceneTheFirstPictureShownHoldsTheBoardsAndTheScore)
{
    uint16_t wort = Make_Ergebnis_Wort(2, 1, MARKE_NORMAL);
    Spielrunde& r = Ein_Pokalspiel(wort);
    Init_Anzeige_Tafel();
    Anzeige_Offen = 1;
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    for (int t = 0; t < STATISTIK_TAFELN; t++) {
        Konferenz_Tafel_Werte w;
        w.heim = 3 + 2 * t;
        w.gast = 4 + 2 * t;
        w.tore_heim = t;
        w.tore_gast = 1;
        for (int i = 0; i < ANZEIGE_WERTE; i++) w.werte[i] = 11 - i + t;
        w.zuschauer = 20000 + t;
        anzeige.Statistik_Tafel(w, t, 2);
    }
    anzeige.Spielstand(&r, 0, 0);
    anzeige.Minute(50);
    Host_Present_Jetzt();
    int br = 0, ho = 0;
    const std::vector<uint32_t> vorher = Host_Last_Frame(&br, &ho);
    ASSERT_EQ(br, 640);
    struct Feld {
        const char* name;
        int x, y, w, h;
    };
    std::vector<Feld> felder = {{"score panel", 26, 28, 306, 112}, {"minute", 34, 144, 290, 32}};
    for (const Tafel_Punkt& t : Statistik_Tafel_Positionen)
        felder.push_back({"board", t.x, t.y, STATISTIK_TAFEL_BREITE, STATISTIK_TAFEL_HOEHE});
    // the fields hold something other than the background before the scene
    for (const Feld& f : felder) {
        bool gemalt = false;
        for (int y = f.y; y < f.y + f.h && !gemalt; y++)
            for (int x = f.x; x < f.x + f.w; x++)
                if (Read_Pixel(Arbeits_Bild, x, y) != Read_Pixel(Global_Rasen_Bild, x, y)) gemalt = true;
        ASSERT_TRUE(gemalt) << f.name << " at " << f.x << "," << f.y;
    }

    Szenen_3D_Gesperrt = 1;  // no 3-D set here: the scene goes to its stand-ins
    Szene_Der_Minute();
    Release_Szene_3D();
    Szenen_3D_Gesperrt = 0;
    // the next poll shows what the display put up on its return
    Host_Present_Jetzt();
    const std::vector<uint32_t> nachher = Host_Last_Frame(&br, &ho);
    ASSERT_EQ(br, 640);
    for (const Feld& f : felder) {
        int anders = 0;
        for (int y = f.y; y < f.y + f.h; y++)
            for (int x = f.x; x < f.x + f.w; x++) anders += vorher[size_t(y * br + x)] != nachher[size_t(y * br + x)];
        EXPECT_EQ(anders, 0) << f.name << " at " << f.x << "," << f.y;
    }
    Konferenz_Reset();
    Spielrunden_Reset();
}

// A field of the display's picture, and in how many of its pixels two
// pictures of 640 pixels a row differ.
struct Bild_Feld {
    const char* name;
    int x, y, w, h;
    bool neu = false;  // where a case asks: it differs from the picture before
};
int Anders(const std::vector<uint32_t>& eins, const std::vector<uint32_t>& zwei, const Bild_Feld& f)
{
    int n = 0;
    for (int y = f.y; y < f.y + f.h; y++)
        for (int x = f.x; x < f.x + f.w; x++) n += eins[size_t(y * 640 + x)] != zwei[size_t(y * 640 + x)];
    return n;
}

// A 3-D scene comes between a shot's booking and its count on the score; its
// panel shows the score with the goal. The live display's first picture after
// it, put up as the engine goes on with the shot's lines and their wait, shows
// the match as it stands after the scene as well: the score panel and the
// board with the scene's goal, and the goal list under the score with the
// goal's line (the shot's lines come in below it). So does its first picture
// after a scene that ends without a shot, in a match with goals. The engine's
// own picture once the goal is counted is what it must match.
TEST_F(Anzeige_Tafel_Test, TheFirstPictureAfterASceneShowsTheMatchAsItStandsItsGoalIncluded)
{
    struct Fall {
        const char* was;
        bool tor;
    } faelle[] = {{"a goal of the away side", true}, {"a scene that ends without a shot", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // a cup tie of clubs 3 and 4, 1:0 from the 12th minute, on the
        // conference's first board and in the ticker's goal list
        uint16_t wort = Make_Ergebnis_Wort(1, 0, MARKE_NORMAL);
        Spielrunde& r = Pokalspiel_Angezeigt(wort);
        Add_Tor(&r, 0, 0, KADER_LEER, 12);
        Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
        Refresh_Konferenz_Torliste();
        anzeige.Minute(50);
        Optionen_Matrix[12][8] = 20;  // the pause after a shot's first lines
        Optionen_Matrix[1][8] = 30;   // and after a goal
        Host_Present_Jetzt();
        int br = 0, ho = 0;
        const std::vector<uint32_t> vorher = Host_Last_Frame(&br, &ho);
        ASSERT_EQ(br, 640);

        // the chance of the 50th minute as the engine reports it: with a goal
        // booked in the goal list before its scene, counted after the shot's lines
        Chance_Bericht b;
        b.r = &r;
        b.minute = 50;
        b.e = 1;
        b.vereine[0] = 3;
        b.vereine[1] = 4;
        b.live = b.gezeigt = b.bild = b.szene = true;
        b.tor = f.tor;
        b.schuetze = b.passgeber = b.torwart = KEIN_SPIELER;
        if (f.tor) Add_Tor(&r, 0, 1, KADER_LEER, 50);
        Szene_Aufnehmen(f.tor ? 1 : 0, 1);
        // the scene's pictures stood on the window (no 3-D set here: the
        // scene itself goes to its stand-ins)
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0);
        Host_Present_Jetzt();
        Bilder_Aufnahme aufnahme;
        Szenen_3D_Gesperrt = 1;
        if (f.tor) anzeige.Szene_Aufgenommen(b);
        else anzeige.Szene_Ohne_Schuss(b);
        Szenen_Aufnahme = Free_Szene_Aufnahme();
        Release_Szene_3D();
        Szenen_3D_Gesperrt = 0;
        // from the display's return on, the engine's next steps
        aufnahme.an = true;
        if (f.tor) {
            EXPECT_EQ(Get_Anzeige_Ticker_Zeile(1), [&] {
                std::vector<std::string> tore;
                Get_Torliste_Zeilen(&r, 0, tore);
                return tore.size() == 2 ? tore[1] : std::string();
            }()) << "the goal's line under the score";
            anzeige.Schuss_Zeigen(b);
            int h = 0, g = 1;
            Access_Ergebnis(&r, 1, 0, &h, &g, 1, 0xFF, 0);
            anzeige.Ausgang_Zeigen(b);
        } else {
            anzeige.Szene_Gespielt(b);
            Host_Present_Jetzt();
        }
        aufnahme.an = false;
        // the engine's own picture of the match after the goal is counted
        Refresh_Konferenz_Torliste();
        Show_Konferenz_Statistik(2 | 4, 0, 0);
        Host_Present_Jetzt();
        const std::vector<uint32_t> stand = Host_Last_Frame(&br, &ho);
        ASSERT_FALSE(aufnahme.bilder.empty()) << "the display put up no picture on its return";
        const std::vector<uint32_t>& erstes = aufnahme.bilder.front();
        const Tafel_Punkt& t = Statistik_Tafel_Positionen[0];
        const Bild_Feld felder[] = {
            {"the score and the crests", 26, 28, 306, 96, f.tor},
            {"the board", t.x, t.y, STATISTIK_TAFEL_BREITE, STATISTIK_TAFEL_HOEHE, f.tor},
            {"the goal list", 26, 188, 312, 32, f.tor},
        };
        for (const Bild_Feld& feld : felder) {
            EXPECT_EQ(Anders(erstes, stand, feld), 0) << feld.name << " in the first picture";
            EXPECT_EQ(Anders(aufnahme.bilder.back(), stand, feld), 0) << feld.name << " in the last picture, counted";
            EXPECT_EQ(Anders(vorher, stand, feld) > 0, feld.neu) << feld.name << " before the scene";
        }
        Konferenz_Reset();
        Spielrunden_Reset();
    }
    Optionen_Matrix[12][8] = Optionen_Matrix[1][8] = 0;
}

// A page over the whole screen: the half-time break (the dressing room, its
// menu's pages), or the other matches' page the display's button opens.
struct Rueckkehr {
    const char* name;
    void (*lauf)();
};
class Anzeige_Rueckkehr_Test : public Anzeige_Tafel_Test, public testing::WithParamInterface<Rueckkehr> {};

// With the live display open, the display's first picture after such a page
// shows the match as it stood: the score panel, the boards, the goal list
// under the score and the minute; not a bare frame with the minute alone
// until the next minute draws the rest. What that minute draws then is what
// it shows from the start.
TEST_P(Anzeige_Rueckkehr_Test, TheFirstPictureAfterAPageShowsTheMatchAsItStands)
{
    // a cup tie of clubs 3 and 4, 1:0 from the 12th minute, on the
    // conference's first board and in the ticker's goal list; nobody's club
    // plays in it, so the break computes its values without a room
    uint16_t wort = Make_Ergebnis_Wort(1, 0, MARKE_NORMAL);
    Add_Tor(&Pokalspiel_Angezeigt(wort), 0, 0, KADER_LEER, 12);
    Refresh_Konferenz_Torliste();
    Get_Spiel_Anzeige().Minute(45);
    Host_Present_Jetzt();
    int br = 0, ho = 0;
    const std::vector<uint32_t> vorher = Host_Last_Frame(&br, &ho);
    ASSERT_EQ(br, 640);
    // the break's pages stood on the window and in both work pictures
    for (Bild* b : {&Screen_Bild, Arbeits_Bild, Global_Rasen_Bild}) Fill_Rect(b, 0, 0, 640, 480, 0);
    Host_Present_Jetzt();

    // the pictures from the display's return on (the other matches' page
    // closes the display while it stands)
    Bilder_Aufnahme aufnahme;
    aufnahme.marke = [] { return int(Anzeige_Offen); };
    aufnahme.an = true;
    GetParam().lauf();
    Host_Present_Jetzt();  // the next poll, before the next minute
    aufnahme.an = false;
    EXPECT_EQ(Anzeige_Offen, 1);
    EXPECT_EQ(Konferenz_Neu, 1) << "the conference draws its boards again";
    // the second half's first minute: the conference finds its boards gone
    // and draws them anew, and the goal list
    Show_Konferenz_Statistik(2 | 4, 0, 0);
    Refresh_Konferenz_Torliste();
    Host_Present_Jetzt();
    const std::vector<uint32_t> stand = Host_Last_Frame(&br, &ho);

    ASSERT_NE(std::count(aufnahme.marken.begin(), aufnahme.marken.end(), 1), 0)
        << "the display put up no picture after the page";
    const Tafel_Punkt& t = Statistik_Tafel_Positionen[0];
    const Bild_Feld felder[] = {
        {"the score and the crests", 26, 28, 306, 112},
        {"the minute", 34, 144, 290, 32},
        {"the board", t.x, t.y, STATISTIK_TAFEL_BREITE, STATISTIK_TAFEL_HOEHE},
        {"the goal list", 26, 188, 312, 16},
    };
    for (const Bild_Feld& f : felder) {
        ASSERT_GT(Anders(vorher, std::vector<uint32_t>(vorher.size(), 0), f), 0) << f.name << " stands before the break";
        for (size_t i = 0; i < aufnahme.bilder.size(); i++) {
            if (!aufnahme.marken[i]) continue;
            EXPECT_EQ(Anders(aufnahme.bilder[i], vorher, f), 0) << f.name << " in picture " << i << " after the page";
        }
        EXPECT_EQ(Anders(stand, vorher, f), 0) << f.name << " as the second half draws it";
    }
    Konferenz_Reset();
    Spielrunden_Reset();
}

const Rueckkehr RUECKKEHREN[] = {
    {"the half-time break", [] { Call_Teamkabine(); }},
    {"the other matches page",
     [] {
         Wettbewerb_Runde runde{};
         runde.Wettbewerb = WB_DFB_POKAL;
         const Live_Minute live(14);
         // left by the right button, its rounds on a clock that moves
         Ui_Spiel_Klick(600, 20, 2, Host_Time_Us() + 300000);
         const uint64_t schritt = Host_Auto_Advance_Us();
         Host_Set_Auto_Advance_Us(1000);
         Call_UebrigeSpiele(&runde, 0, false);
         Host_Set_Auto_Advance_Us(schritt);
     }},
};
INSTANTIATE_TEST_SUITE_P(Seiten, Anzeige_Rueckkehr_Test, testing::ValuesIn(RUECKKEHREN),
                         [](const testing::TestParamInfo<Rueckkehr>& info) { return Test_Name_Aus(info.param.name); });

// Each kick of a shoot-out in the live display has its 3-D scene, whose panel
// shows the tally with that kick. Back from the scene, the display shows that
// tally as well, on the score panel and on the pairing's board, and keeps it
// until the next kick's scene: not the tally from before the kick.
TEST_F(Anzeige_Tafel_Test, AfterAShootOutKicksSceneTheDisplayShowsTheTallyWithThatKick)
{
    // a cup tie of clubs 3 and 4 level after extra time, on the conference's
    // first board, its score panel up
    uint16_t wort = Make_Ergebnis_Wort(1, 1, MARKE_ELFMETER);
    Spielrunde& r = Pokalspiel_Angezeigt(wort);
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    anzeige.Spielstand(&r, 0, 3);
    Optionen_Matrix[12][8] = 20;  // the pauses around a kick
    Szene_3D_Aufrufe_Reset();
    // each frame with the number of kicks whose scene is over (-1 while a
    // scene holds the screen)
    Bilder_Aufnahme aufnahme;
    aufnahme.marke = [] {
        int szenen = 0;
        for (const Szene_3D_Aufruf& a : Szene_3D_Aufrufe()) szenen += a.name == "Draw_Szene_Tafel";
        return Arbeits_Bild ? szenen : -1;
    };
    aufnahme.an = true;
    Szenen_3D_Gesperrt = 1;  // no 3-D set here: the scenes go to their stand-ins
    Init_Zufall(5);
    uint8_t tally[2] = {0, 0};
    const uint16_t paar[2] = {3, 4};
    Play_Elfmeterschiessen(&r, 0, tally, paar, 1);
    Release_Szene_3D();
    Szenen_3D_Gesperrt = 0;
    aufnahme.an = false;
    std::vector<std::pair<int, int>> nach_kick;  // the tally each scene's panel showed
    for (const Szene_3D_Aufruf& a : Szene_3D_Aufrufe())
        if (a.name == "Draw_Szene_Tafel") nach_kick.emplace_back(a.werte[2], a.werte[3]);
    ASSERT_GE(nach_kick.size(), 6u);
    EXPECT_EQ(nach_kick.back(), std::make_pair(int(tally[0]), int(tally[1])));

    // the display's own picture of each tally: its score and the board's
    const Tafel_Punkt& t = Statistik_Tafel_Positionen[0];
    const Bild_Feld felder[] = {
        {"the score panel's score", 26, 58, 306, 48},
        {"the board's score", t.x, t.y, STATISTIK_TAFEL_BREITE, 16},
    };
    std::map<std::pair<int, int>, std::vector<uint32_t>> bilder_von;
    for (const std::pair<int, int>& s : nach_kick) {
        if (bilder_von.count(s)) continue;
        wort = Make_Ergebnis_Wort(s.first, s.second, MARKE_ELFMETER);
        Show_Konferenz_Statistik(2 | 4, 0, 0);
        anzeige.Spielstand(&r, 0, 3);
        Host_Present_Jetzt();
        int br = 0, ho = 0;
        bilder_von[s] = Host_Last_Frame(&br, &ho);
    }
    int geprueft = 0;
    for (size_t i = 0; i < aufnahme.bilder.size(); i++) {
        const int kicks = aufnahme.marken[i];
        if (kicks < 1) continue;
        const std::pair<int, int> s = nach_kick[size_t(kicks - 1)];
        const std::vector<uint32_t>& soll = bilder_von[s];
        for (const Bild_Feld& f : felder)
            EXPECT_EQ(Anders(aufnahme.bilder[i], soll, f), 0)
                << f.name << " in picture " << i << ", after kick " << kicks << " (" << s.first << ":" << s.second << ")";
        geprueft++;
    }
    // a kick whose picture is the one before it (a miss in sudden death) puts none up
    EXPECT_GT(geprueft, int(nach_kick.size()) / 2);
    EXPECT_EQ(aufnahme.marken.back(), int(nach_kick.size())) << "the last picture is after the last kick";
    Optionen_Matrix[12][8] = 0;
    Konferenz_Reset();
    Spielrunden_Reset();
}

TEST(Anzeige_Temperatur, StoredBytesAsDegrees)
{
    struct Fall {
        int wert, grad;
    } faelle[] = {{200, -56}, {60, 50}, {50, 50}, {21, 21}, {128, 50}, {129, -127}, {255, -1}};
    for (const Fall& f : faelle) EXPECT_EQ(Anzeige_Temperatur(f.wert), f.grad) << f.wert;
}

}  // namespace
