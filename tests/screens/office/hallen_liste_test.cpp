#include "screens/office/hallen_liste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/primitive.h"
#include "screens/office/saison_tabellen.h"
#include "support/erstes_bild.h"
#include "support/bild_test.h"
#include "support/druck_faelle.h"
#include "support/knopf_test.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "world/hallenturnier.h"
#include "world/lookup.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

constexpr uint16_t GRUND = 0x2104;
constexpr int Y0 = 11;  // the first band of a full list: 145 - (26 x 9 + 34) / 2
// Where row r of the panel begins on the screen (the panel stands at (100, 60)).
constexpr int Zeile_Y(int r) { return 60 + Y0 + 18 + HALLEN_ZEILE_HO * r; }

// Twelve Kernliga clubs with series points: club 3 leads with 60, club 30 is
// last with 5; the champion (club 9, fixed entry) has only 8 points.
constexpr struct {
    int verein, punkte;
} PUNKTE[] = {{3, 60}, {12, 55}, {21, 50}, {1, 44}, {17, 40}, {25, 36},
              {5, 30}, {33, 24}, {19, 18}, {9, 8}, {28, 6}, {30, 5}};

class Hallen_Liste_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Knopf_Test::SetUp();
        Spiel_Kopie(dir, {"text/textd.blk", "grafik/buttons.all"});
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
        for (const auto& p : PUNKTE) Hallen_Punkte[p.verein] = uint16_t(p.punkte);
        Hallenturnier_Nr = 3;
        Hallen_Faktor = 4;
        std::fill(std::begin(Masters_Fest), std::end(Masters_Fest), uint16_t(0xFFFF));
        Masters_Fest[0] = 9;
        // short names "Klub 0" .. "Klub 39"
        for (int v = 0; v < HALLEN_VEREINE; v++) {
            offsets[v] = uint16_t(pool.size());
            pool += "Klub " + std::to_string(v);
            pool.push_back('\0');
        }
        alt_pool = Kurzname_Pool, alt_offset = Kurzname_Offset, alt_groesse = Kurzname_Pool_Groesse;
        Kurzname_Pool = pool.data();
        Kurzname_Offset = offsets;
        Kurzname_Pool_Groesse = int32_t(pool.size());
        Hallen_Ort = 14;
        Farb_Tabelle[41] = 0xFEFF;
        Farb_Tabelle[42] = 0x07FF;
        Farb_Tabelle[43] = 0xFEE0;
        Global_Rasen_Bild = Knopf_Flaeche(640, 480, 16, GRUND);
        arbeit = Knopf_Flaeche(640, 480, 16, 0);
        zeiger.Breite = zeiger.Hoehe = zeiger.Frames = 1;
        zeiger.Bild_Screen = Alloc_Bild(1, 1, 16);
        zeiger.Hintergrund = Alloc_Bild(1, 1, 16);
        Set_Pointer(&zeiger);
    }
    void TearDown() override
    {
        std::fill(std::begin(Masters_Fest), std::end(Masters_Fest), uint16_t(0));
        Kurzname_Pool = alt_pool, Kurzname_Offset = alt_offset, Kurzname_Pool_Groesse = alt_groesse;
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Free_Bild(arbeit);
        Farb_Tabelle[41] = Farb_Tabelle[42] = Farb_Tabelle[43] = 0;
        Titel_Text[0] = Untertitel_Text[0] = 0;
        Reset_Texte();
        // the pointer stays the current one until the mouse is closed, which
        // takes it off the screen: its pictures go after that
        Knopf_Test::TearDown();
        Free_Bild(zeiger.Bild_Screen);
        Free_Bild(zeiger.Hintergrund);
        Alles_Zuruecksetzen();
    }
    // A press on the scroll bar below its knob.
    static void Bar_Klick(uint64_t verzug = 5000) { Regler_Klick(555, 320, verzug); }
    // The indoor page's loop: a change the list reports draws the panel again.
    void Seite_Laufen()
    {
        while (Host_Events_Pending()) {
            if (Handle_Hallen_Liste()) Get_Tabelle_Hallenturnier(arbeit, Global_Rasen_Bild);
            Host_Advance_Us(2000);
        }
        if (Handle_Hallen_Liste()) Get_Tabelle_Hallenturnier(arbeit, Global_Rasen_Bild);
    }
    // Whether the text colour appears in the rectangle of the screen.
    static bool Hat_Text(int x, int y, int w, int h)
    {
        for (int py = y; py < y + h; py++)
            for (int px = x; px < x + w; px++)
                if (Screen(px, py) == SAISON_TEXTFARBE) return true;
        return false;
    }

    // The tournament line as it stands in the box, and as a line of the label
    // and the venue given stands alone in the panel's font: the text colour's
    // pixels of the box (x 276-439 of the panel).
    static std::vector<bool> Turnier_Zeile()
    {
        std::vector<bool> p;
        for (int y = Zeile_Y(0); y < Zeile_Y(0) + 24; y++)
            for (int x = 100 + 276; x < 100 + 440; x++) p.push_back(Screen(x, y) == SAISON_TEXTFARBE);
        return p;
    }
    static std::vector<bool> Turnier_Zeile_Allein(const std::string& ort)
    {
        Bild* b = Alloc_Bild(440, 24, 16);
        Fill_Rect(b, 0, 0, 440, 24, 0);
        Set_Font(b, Helv09, 0, 1);
        Draw_Text_Tags(b, ("@TL0282aktuelles Turnier:@TR0432" + ort).c_str(), 0, 7, SAISON_TEXTFARBE, nullptr);
        std::vector<bool> p;
        for (int y = 0; y < 24; y++)
            for (int x = 276; x < 440; x++) p.push_back(Px(b, x, y) == SAISON_TEXTFARBE);
        Free_Bild(b);
        return p;
    }

    Temp_Verzeichnis dir;
    std::string pool;
    uint16_t offsets[HALLEN_VEREINE] = {};
    char* alt_pool = nullptr;
    uint16_t* alt_offset = nullptr;
    int32_t alt_groesse = 0;
    Bild* arbeit = nullptr;
    Pointer zeiger;
};

TEST_F(Hallen_Liste_Test, TheStandingsShowNineClubsAndMarkTheMastersCandidates)
{
    Show_Hallen_Start(1);
    EXPECT_STREQ(Titel_Text, "Hallenserie nach 3 Turnieren");
    EXPECT_STREQ(Untertitel_Text, "Die besten Acht spielen das MASTERS");
    EXPECT_EQ(Hallen_Liste_Anzahl, 12) << "the clubs with points";
    EXPECT_EQ(Hallen_Regler.Max_Y, 3);
    Get_Tabelle_Hallenturnier(arbeit, Global_Rasen_Bild);
    EXPECT_EQ(Hallen_Liste_Gezeichnet, 0);

    // the champion and the seven best of the series are the candidates: rows
    // 1-7 and row 10 (the champion's 8 points), not rows 8 and 9
    const uint16_t markiert = Screen(100 + 12, Zeile_Y(0) + 2);
    const uint16_t normal = Screen(100 + 12, Zeile_Y(7) + 2);
    EXPECT_NE(markiert, normal);
    for (int r = 0; r < 7; r++) EXPECT_EQ(Screen(100 + 12, Zeile_Y(r) + 2), markiert) << "row " << r;
    EXPECT_EQ(Screen(100 + 12, Zeile_Y(8) + 2), normal);
    EXPECT_EQ(Tabelle_Zeilenfarben[6], 0xFEE0u);
    EXPECT_EQ(Tabelle_Zeilenfarben[7], 0xFEFFu);
    EXPECT_EQ(Screen(100 + 12, Zeile_Y(9) + 20), GRUND) << "nine rows and the footer band, no tenth row";

    // each row: place at the left, the club in its cell from x 54, the points
    // in the cell at x 220; the box to the right from x 276
    for (int r : {0, 8}) {
        EXPECT_TRUE(Hat_Text(100, Zeile_Y(r), 24, 24)) << "place, row " << r;
        EXPECT_TRUE(Hat_Text(100 + 60, Zeile_Y(r), 150, 24)) << "club, row " << r;
        EXPECT_TRUE(Hat_Text(100 + 220, Zeile_Y(r), 40, 24)) << "points, row " << r;
    }
    for (int k : {0, 2, 5}) EXPECT_TRUE(Hat_Text(100 + 276, Zeile_Y(k), 164, 24)) << "box line " << k;
    EXPECT_FALSE(Hat_Text(100 + 276, Zeile_Y(1), 164, 24)) << "a gap below the tournament line";
    EXPECT_TRUE(Hat_Text(100, 60 + Y0, 440, 16)) << "the heading";
    // the panel on the screen is left in the work picture as well
    for (int y : {Zeile_Y(0) + 9, Zeile_Y(4) + 12})
        for (int x : {105, 170, 240, 400}) {
            const uint8_t* p = arbeit->Map->Pixel + static_cast<size_t>(y) * arbeit->Map->Zeilen_Bytes + 2 * x;
            EXPECT_EQ(Screen(x, y), p[0] | p[1] << 8) << x << "," << y;
        }
    EXPECT_EQ(Screen_Hash(100, 60, 440, 320), 842743862u) << "picture hash";
}

// The venue stands whole when it fits beside its label with a narrow blank
// between them: "MASTERS" does. A venue that does not fit is shortened and
// ends in a "." that says so, with the full blank before it, never run into
// the label.
TEST_F(Hallen_Liste_Test, TheVenueStandsWholeOrEndsInAMark)
{
    struct Fall {
        const char* name;
        int turnier;
        const char* ort;   // the venue's short name
        const char* ganz;  // the line's venue when it fits, else null
    } faelle[] = {
        {"the MASTERS", 5, "Klub 14", "MASTERS"},
        {"a short venue", 3, "Klub 14", "Klub 14"},
        {"a long venue", 3, "Kranichsfeldhausen", nullptr},
        {"a long venue with a stop", 3, "St. Kranichsfeldhausen", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        offsets[Hallen_Ort] = uint16_t(pool.size());
        pool += f.ort;
        pool.push_back('\0');
        Kurzname_Pool = pool.data();
        Kurzname_Pool_Groesse = int32_t(pool.size());
        Hallenturnier_Nr = f.turnier;
        Show_Hallen_Start(1);
        Get_Tabelle_Hallenturnier(arbeit, Global_Rasen_Bild);
        const std::vector<bool> zeile = Turnier_Zeile();
        std::string gezeigt;
        if (f.ganz) {
            gezeigt = f.ganz;
            EXPECT_EQ(zeile, Turnier_Zeile_Allein(gezeigt)) << "the venue whole";
        } else {
            // one of its beginnings with the mark
            for (std::string k = f.ort; !k.empty() && gezeigt.empty(); k.pop_back())
                if (k.back() != ' ' && k.back() != '.' && zeile == Turnier_Zeile_Allein(k + ".")) gezeigt = k + ".";
            ASSERT_FALSE(gezeigt.empty()) << "no beginning of the venue with a mark";
            EXPECT_LT(gezeigt.size(), std::strlen(f.ort));
        }
        // the label and the venue stay apart: blanks of at least three columns
        // (wider than between two letters) part the runs of ink, one for
        // "aktuelles", one for "Turnier:" and one for each word of the venue
        int laeufe = 0, luecke = 3, vor_ort = 0;
        for (int x = 0; x < 164; x++) {
            bool tinte = false;
            for (int y = 0; y < 24; y++) tinte = tinte || zeile[size_t(y) * 164 + x];
            if (tinte && luecke >= 3 && ++laeufe == 3) vor_ort = luecke;
            luecke = tinte ? 0 : luecke + 1;
        }
        EXPECT_EQ(laeufe, 3 + std::count(gezeigt.begin(), gezeigt.end(), ' ')) << gezeigt;
        // a shortened venue loses letters, not the blank before it: it would
        // read as one word with the label
        if (!f.ganz) {
            EXPECT_GE(vor_ort, 7) << gezeigt;
        }
        Free_Hallen_Liste();
    }
}

TEST_F(Hallen_Liste_Test, AmongEqualPointsTheRowShownFirstIsTheCandidate)
{
    Hallen_Punkte[33] = 30;  // level with club 5 on the seventh place
    Show_Hallen_Start(1);
    ASSERT_EQ(Get_Hallen_Anzeige(), 9);
    ASSERT_EQ(Hallen_Punkte[Hallen_Tabelle[6]], 30);
    ASSERT_EQ(Hallen_Punkte[Hallen_Tabelle[7]], 30);
    EXPECT_EQ(Tabelle_Zeilenfarben[6], 0xFEE0u) << "club " << Hallen_Tabelle[6];
    EXPECT_EQ(Tabelle_Zeilenfarben[7], 0xFEFFu) << "club " << Hallen_Tabelle[7];
}

TEST_F(Hallen_Liste_Test, TheScrollBarMovesTheRowsUp)
{
    Show_Hallen_Start(1);
    Get_Tabelle_Hallenturnier(arbeit, Global_Rasen_Bild);
    const uint32_t zweite = Screen_Hash(100, Zeile_Y(1), 260, 24);
    const uint32_t neunte = Screen_Hash(100, Zeile_Y(8), 260, 24);
    Bar_Klick();
    Seite_Laufen();
    EXPECT_EQ(Hallen_Liste_Erste, 1);
    EXPECT_EQ(Hallen_Liste_Gezeichnet, 1);
    EXPECT_EQ(Screen_Hash(100, Zeile_Y(0), 260, 24), zweite) << "the second club moved up to the first row";
    EXPECT_EQ(Screen_Hash(100, Zeile_Y(7), 260, 24), neunte);
    for (int i = 0; i < 3; i++) {
        Bar_Klick();
        Seite_Laufen();
    }
    EXPECT_EQ(Hallen_Liste_Erste, 3) << "the last three clubs end the range";
    EXPECT_EQ(Get_Hallen_Anzeige(), 9);

    Free_Hallen_Liste();
    EXPECT_EQ(Hallen_Regler.Komposition, nullptr);
    Hallen_Liste_Erste = 0;
    Redraw_Tabelle_Hallenturnier();
    EXPECT_EQ(Hallen_Liste_Gezeichnet, 3) << "a freed list redraws nothing";
}

TEST_F(Hallen_Liste_Test, AShortListHasNoScrollBar)
{
    for (int i = 6; i < 12; i++) Hallen_Punkte[PUNKTE[i].verein] = 0;
    Show_Hallen_Start(1);
    Get_Tabelle_Hallenturnier(arbeit, Global_Rasen_Bild);
    EXPECT_EQ(Hallen_Liste_Anzahl, 6);
    EXPECT_EQ(Get_Hallen_Anzeige(), 6);
    Bar_Klick();
    Seite_Laufen();
    EXPECT_EQ(Hallen_Liste_Erste, 0);
    EXPECT_EQ(Hallen_Regler.Komposition, nullptr) << "no bar drawn";
}

TEST_F(Hallen_Liste_Test, OnceTheMastersIsFixedItsFieldIsMarked)
{
    // the fixed field holds the club with 6 points and leaves the second out
    Hallenturnier_Nr = 5;
    const uint16_t feld[] = {9, 3, 21, 1, 17, 25, 5, 28};
    std::copy(std::begin(feld), std::end(feld), Masters_Liste);
    Masters_Anzahl = 8;
    Show_Hallen_Start(1);
    EXPECT_STREQ(Titel_Text, "Hallenserie nach 5 Turnieren");
    ASSERT_EQ(Get_Hallen_Anzeige(), 9);
    EXPECT_EQ(Tabelle_Zeilenfarben[0], 0xFEE0u);
    EXPECT_EQ(Tabelle_Zeilenfarben[1], 0xFEFFu) << "club 12 stays out of the fixed field";
    Hallen_Liste_Erste = 3;
    ASSERT_EQ(Get_Hallen_Anzeige(), 9);
    EXPECT_EQ(Tabelle_Zeilenfarben[7], 0xFEE0u) << "club 28 plays the MASTERS";
}

TEST_F(Hallen_Liste_Test, TheMatchDayShowsTheStandingsUntilAClick)
{
    const uint32_t vorher = Screen_Hash(0, 0, 640, 480);
    // a press on the bar (once it has rolled in) scrolls, the press beside it
    // closes the screen
    Bar_Klick(400000);
    const uint64_t t = Host_Time_Us() + 800000;
    Host_Script_Event(t, Maus_Knopf(1, 300, 440));
    Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 300, 440));
    Show_Hallen_Tabelle(0);
    EXPECT_EQ(Hallen_Liste_Erste, 1) << "the bar was handled while the standings were shown";
    EXPECT_EQ(Hallen_Liste_Aktiv, 0);
    EXPECT_EQ(Hallen_Regler.Komposition, nullptr);
    EXPECT_EQ(Screen_Hash(0, 0, 640, 480), vorher) << "the screen as it was";
    EXPECT_EQ(Fenster_Stapel.Tiefe, 0);

    // a scripted run's simulated click closes it and is let go again, so that
    // the next wait for a release ends
    Auto_Klick = 1;
    Show_Hallen_Tabelle(0);
    EXPECT_EQ(Get_Maus_Buttons(), 0);
    Auto_Klick = 0;
    EXPECT_EQ(Screen_Hash(0, 0, 640, 480), vorher);

    // without a screen (a season run without graphics) nothing waits
    Grafik_An = 0;
    Show_Hallen_Tabelle(0);
    Grafik_An = 1;
    EXPECT_EQ(Hallen_Liste_Aktiv, 0);
}

// The standings come by themselves after the fifth tournament: a press 0.1 s
// after their first picture (the late half of a double click on the page
// before) leaves them standing, one at 0.3 s closes them at once.
TEST_F(Hallen_Liste_Test, TheStandingsTakeNoPressBeforeTheyHaveStoodAQuarterOfASecond)
{
    for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
        SCOPED_TRACE(f.wann);
        Erstes_Bild_Klick klick(300, 440, f, 300, 440);
        Show_Hallen_Tabelle(0);
        Erstes_Bild_Pruefen(klick, f);
    }
}

class Hallen_Druck_Faelle : public Hallen_Liste_Test, public testing::WithParamInterface<Druck_Fall> {};

// The standings that any click closes, a press made on their scroll bar with
// the hand going on beside it: the press is the bar's, however it ends, and
// the standings stay until the click beside the bar.
TEST_P(Hallen_Druck_Faelle, APressOnTheScrollBarDoesNotCloseTheStandings)
{
    const Druck_Fall& f = GetParam();
    const uint64_t ende = f.skript(Host_Time_Us() + 400000, 555, 320, 300, 440);
    const uint64_t zu = ende + 300000;
    Host_Script_Event(zu, Maus_Knopf(1, 300, 440));
    Host_Script_Event(zu + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 300, 440));
    Show_Hallen_Tabelle(0);
    EXPECT_GE(Host_Time_Us(), zu) << "a press on the bar closed the standings";
    EXPECT_EQ(Hallen_Liste_Aktiv, 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Hallen_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
