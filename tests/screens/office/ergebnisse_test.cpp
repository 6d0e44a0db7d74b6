// The results page of the Saison menu: a club's games and the postponed
// games page by page, the search for a home game, the first legs of the
// second half, the forecast and today's pairings under "Daten B".

#include "screens/office/ergebnisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "match/spielrunde.h"
#include "screens/office/menu_saison.h"
#include "screens/office/tabelle_zustand.h"
#include "setup/neues_spiel.h"
#include "support/ui_spiel.h"
#include "system/bytes.h"
#include "system/farben.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "ui/liga_auswahl.h"

namespace {

class Ergebnisse_Test : public Ui_Spiel {
protected:
    // The 18 clubs make nine pairings a matchday, and two played rounds leave index 2 as the next
    // one. The uneven 3:1 lets the tests tell whose goals stand first. If the allocation fails,
    // the assertion leaves SetUp before any result is written, and GoogleTest skips the test body.
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Ligen();
        Liga_Auswahl = {};
        // the Kernliga, 18 clubs, after two rounds
        for (int k = 0; k < 9; k++) {
            Liga_Ergebnisse[0][0][k] = Make_Liga_Ergebnis(3, 1);
            Liga_Ergebnisse[0][1][k] = Make_Liga_Ergebnis(0, 0);
        }
        Liga_Status.Runden_Gespielt[0] = 2;
    }
    // One of the radio buttons (and "Daten A" or "Daten B") alone.
    static void Knopf(int radio, int daten = EK_DATEN_A, bool tip = false)
    {
        // All buttons are cleared first so that no earlier choice stays on; a negative radio
        // leaves the radio buttons off. Only the buttons change here: the page takes them over
        // with Init_Ergebnisse_Optionen or Neu.
        for (TextButton& k : Ergebnis_Knoepfe) k.Gewaehlt = 0;
        if (radio >= 0) Ergebnis_Knoepfe[radio].Gewaehlt = 1;
        Ergebnis_Knoepfe[daten].Gewaehlt = 1;
        Ergebnis_Knoepfe[EK_COMPUTERTIP].Gewaehlt = tip ? 1 : 0;
    }
    static void Neu() { Set_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl); }
    // The matchdays of the rows now listed, counted from 0. Get_Ergebnisse_Rest gives the number
    // of rows on the page, which is 4 on the last page of a club's 34 games.
    static std::vector<int> Spieltage()
    {
        std::vector<int> d;
        for (int i = 0; i < Get_Ergebnisse_Rest(); i++) d.push_back(Ergebnis_Zustand.zeilen[i].spieltag);
        return d;
    }
    // The end is left out: Folge(30, 34) is 30, 31, 32, 33.
    static std::vector<int> Folge(int von, int bis)
    {
        std::vector<int> d;
        for (int i = von; i < bis; i++) d.push_back(i);
        return d;
    }
};

TEST_F(Ergebnisse_Test, OpeningShowsTheMatchdayAfterTheLastPlayed)
{
    Knopf(EK_PAARUNGEN);
    Init_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
    EXPECT_EQ(Ergebnis_Zustand.spieltag, 2);
    EXPECT_EQ(Get_Ergebnisse_Rest(), 9);
    // the arrows page the matchdays round the season
    Ergebnis_Zustand.spieltag = 0;
    // Direction 1 pages back and 2 forward. 18 clubs play 2 * 17 = 34 matchdays, indexes 0 to 33,
    // so back from 0 lands on 33 and forward from there on 0 again.
    Handle_Ergebnisse_Blaettern(1);
    EXPECT_EQ(Ergebnis_Zustand.spieltag, 33);
    Handle_Ergebnisse_Blaettern(2);
    EXPECT_EQ(Ergebnis_Zustand.spieltag, 0);
    // a matchday beyond the season is the last one
    Ergebnis_Zustand.spieltag = 40;
    // Building the list also brings the index into range, so a value set by hand is corrected too:
    // 40 becomes 33.
    Calc_Ergebnis_Liste();
    EXPECT_EQ(Ergebnis_Zustand.spieltag, 33);
}

TEST_F(Ergebnisse_Test, AClubsGamesTenAPageAndBackFromTheFirstPageToTheLast)
{
    Knopf(EK_SPIELE_VON);
    Init_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
    ASSERT_EQ(Get_Ergebnisse_Rest(), 9) << "no club chosen yet: the matchday";
    const int verein = Ergebnis_Zustand.zeilen[4].gast;
    // A click counts the fields as row * 2, plus 1 for the away club: field 9 is the guest of row
    // 4, the club noted just before.
    Handle_Ergebnis_Klick(4 * 2 + 1);
    Neu();
    // forward through the whole season: 34 games in matchday order
    std::vector<int> alle;
    // 34 games make pages of 10, 10, 10 and 4. Each pass reads a page and then turns it, so the
    // fourth turn leads round to the first page again.
    for (int seite = 0; seite < 4; seite++) {
        const std::vector<int> d = Spieltage();
        EXPECT_EQ(int(d.size()), seite < 3 ? 10 : 4) << "page " << seite;
        alle.insert(alle.end(), d.begin(), d.end());
        for (int i = 0; i < Get_Ergebnisse_Rest(); i++) {
            const Ergebnis_Zeile& r = Ergebnis_Zustand.zeilen[i];
            EXPECT_TRUE(r.heim == verein || r.gast == verein) << "page " << seite << " row " << i;
        }
        Handle_Ergebnisse_Blaettern(2);
        Neu();
    }
    EXPECT_EQ(alle, Folge(0, 34));
    EXPECT_EQ(Spieltage(), Folge(0, 10)) << "forward from the last page: the first";
    Handle_Ergebnisse_Blaettern(1);
    Neu();
    EXPECT_EQ(Spieltage(), Folge(30, 34)) << "back from the first page: games 31 to 34";
    // the played games carry their results, the others their matchday and date
    Handle_Ergebnisse_Blaettern(1);
    // Three steps lead back from the last page to the first, from game 30 to 20, 10 and 0; the
    // options need to be taken over only once, after the last step.
    Handle_Ergebnisse_Blaettern(1);
    Handle_Ergebnisse_Blaettern(1);
    Neu();
    ASSERT_EQ(Spieltage(), Folge(0, 10));
    Ergebnis_Zeilen_Text t;
    ASSERT_TRUE(Make_Ergebnis_Zeile(0, t));
    EXPECT_EQ(t.a, "3:1");
    ASSERT_TRUE(Make_Ergebnis_Zeile(5, t));
    // Matchdays count from 0 inside and from 1 in the text, with two digits: row 5 is matchday 5
    // and reads "06".
    EXPECT_EQ(t.b, std::string("06") + Get_Text(779));
    EXPECT_EQ(t.a.front(), '(');
    EXPECT_EQ(t.breite, 15);
}

TEST_F(Ergebnisse_Test, PostponedGamesPageOntoThemselves)
{
    Knopf(EK_NACHHOLSPIELE);
    Init_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
    EXPECT_EQ(Get_Ergebnisse_Rest(), 0) << "none postponed: an empty list";
    // Ten games fill exactly one page, the case where a page count off by one would lead to an
    // empty second page.
    const int tage[10][2] = {{2, 0}, {2, 5}, {3, 1}, {5, 8}, {9, 2}, {12, 4}, {17, 0}, {20, 3}, {25, 7}, {33, 8}};
    for (const auto& t : tage) Liga_Ergebnisse[0][t[0]][t[1]] = ERGEBNIS_VERLEGT;
    Liga_Ergebnisse[0][20][3] = ERGEBNIS_ABGESAGT | 0x30;  // a cancellation counts, whatever its bits 4-5
    Neu();
    std::vector<int> erste = Spieltage();
    ASSERT_EQ(erste.size(), 10u);
    for (int richtung : {2, 1, 1, 2}) {
        Handle_Ergebnisse_Blaettern(richtung);
        Neu();
        EXPECT_EQ(Spieltage(), erste) << "direction " << richtung;
    }
    // a postponed game with a new date shows it, one without shows nothing
    Nachholspiele[0] = {150, 5, 0, 8, 0};
    Ergebnis_Zeilen_Text t;
    // The new date is entered for matchday 5 and pairing 8, which is row 3 of the list. Row 2, the
    // game of matchday 3, has no entry, so its text stays empty with width 0.
    ASSERT_TRUE(Make_Ergebnis_Zeile(3, t));
    EXPECT_EQ(Ergebnis_Zustand.zeilen[3].spieltag, 5);
    EXPECT_EQ(t.a.size(), 10u) << t.a;
    EXPECT_EQ(t.breite, 15);
    ASSERT_TRUE(Make_Ergebnis_Zeile(2, t));
    EXPECT_EQ(t.a, "");
    EXPECT_EQ(t.breite, 0);
}

TEST_F(Ergebnisse_Test, TheSearchFindsTheMatchdayOfAHomeGame)
{
    Knopf(EK_SUCHEN);
    Init_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
    // The two clubs come from different pairings of this matchday. They do not meet here, so the
    // search has to move to another matchday to succeed.
    const int a = Ergebnis_Zustand.zeilen[3].heim;
    const int b = Ergebnis_Zustand.zeilen[6].gast;
    Handle_Ergebnis_Klick(3 * 2);
    Neu();
    EXPECT_EQ(Ergebnis_Zustand.schritt, 1);
    EXPECT_EQ(Ergebnis_Zustand.verein1, a);
    // The first click chose the home club and set schritt to 1; this one chooses the opponent and
    // ends the search, which sets it back to 0.
    Handle_Ergebnis_Klick(6 * 2 + 1);
    Neu();
    EXPECT_EQ(Ergebnis_Zustand.schritt, 0);
    bool gefunden = false;
    for (int i = 0; i < Get_Ergebnisse_Rest(); i++)
        gefunden = gefunden || (Ergebnis_Zustand.zeilen[i].heim == a && Ergebnis_Zustand.zeilen[i].gast == b);
    EXPECT_TRUE(gefunden) << "matchday " << Ergebnis_Zustand.spieltag << " has " << a << " at home to " << b;
    // the picked clubs stand out
    Ergebnis_Zeilen_Text t;
    for (int i = 0; i < Get_Ergebnisse_Rest(); i++) {
        ASSERT_TRUE(Make_Ergebnis_Zeile(i, t));
        if (Ergebnis_Zustand.zeilen[i].heim == a) {
            // farbe[0] is the colour of the home club; 0xF800 is pure red in a 16-bit 5-6-5
            // colour.
            EXPECT_EQ(t.farbe[0], 0xF800u);
        }
    }
}

TEST_F(Ergebnisse_Test, TheSecondHalfShowsTheFirstLegsWithTheGoalsOfItsHomeClubFirst)
{
    Knopf(EK_PAARUNGEN);
    Init_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
    Ergebnis_Zustand.spieltag = 0;
    Calc_Ergebnis_Liste();
    std::vector<std::pair<int, int>> hin;
    for (int i = 0; i < 9; i++) hin.push_back({Ergebnis_Zustand.zeilen[i].heim, Ergebnis_Zustand.zeilen[i].gast});
    // Matchday 17 opens the second half and repeats matchday 0 row by row, with home and away
    // exchanged.
    Ergebnis_Zustand.spieltag = 17;
    Calc_Ergebnis_Liste();
    EXPECT_EQ(Ergebnis_Zustand.rueckrunde, 1);
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(Ergebnis_Zustand.zeilen[i].heim, hin[i].second) << "row " << i;
        EXPECT_EQ(Ergebnis_Zustand.zeilen[i].gast, hin[i].first) << "row " << i;
        Ergebnis_Zeilen_Text t;
        ASSERT_TRUE(Make_Ergebnis_Zeile(i, t));
        // The first leg ended 3:1 for the club that is now the guest, so from the side of the
        // present home club it reads 1:3.
        EXPECT_EQ(t.b, std::string("1:3") + Get_Text(780)) << "row " << i;
    }
    // "Daten B" leaves the first legs out
    Knopf(EK_PAARUNGEN, EK_DATEN_B);
    Neu();
    Ergebnis_Zeilen_Text t;
    ASSERT_TRUE(Make_Ergebnis_Zeile(0, t));
    EXPECT_EQ(t.b, "");
}

TEST_F(Ergebnisse_Test, TheForecastFillsOnlyOpenGames)
{
    Knopf(EK_PAARUNGEN, EK_DATEN_A, true);
    Init_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
    ASSERT_EQ(Ergebnis_Zustand.spieltag, 2);
    EXPECT_EQ(Ergebnis_Zustand.prognose, 1);
    // Is_Liga_Ergebnis tells a score from a mark such as ERGEBNIS_OFFEN. The test asks only that a
    // score has been filled in, not which one.
    for (int i = 0; i < 9; i++) EXPECT_TRUE(Is_Liga_Ergebnis(Ergebnis_Zustand.zeilen[i].ergebnis)) << i;
    EXPECT_EQ(Liga_Ergebnisse[0][2][0], ERGEBNIS_OFFEN) << "the results themselves stay open";
    // a played matchday keeps its results
    Ergebnis_Zustand.spieltag = 0;
    // Matchday 0 is fully played, so nothing is left to predict: the call returns 0 and the stored
    // 3:1 stays, although the forecast button is still on.
    EXPECT_EQ(Set_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl), 0);
    EXPECT_EQ(Ergebnis_Zustand.prognose, 0);
    for (int i = 0; i < 9; i++) EXPECT_EQ(Ergebnis_Zustand.zeilen[i].ergebnis, Make_Liga_Ergebnis(3, 1));
    // a club's list: the played games real, the open ones predicted
    Knopf(EK_SPIELE_VON, EK_DATEN_A, true);
    Neu();
    Handle_Ergebnis_Klick(0);
    Ergebnis_Zustand.spieltag = 2;
    Neu();
    EXPECT_EQ(Ergebnis_Zustand.prognose, 1);
    ASSERT_EQ(Get_Ergebnisse_Rest(), 10);
    EXPECT_EQ(Ergebnis_Zustand.zeilen[0].ergebnis, Make_Liga_Ergebnis(3, 1));
    EXPECT_EQ(Ergebnis_Zustand.zeilen[1].ergebnis, Make_Liga_Ergebnis(0, 0));
    // The page covers matchdays 0 to 9. Two of them are played and keep their scores, so the
    // forecast begins at row 2.
    for (int i = 2; i < 10; i++) EXPECT_TRUE(Is_Liga_Ergebnis(Ergebnis_Zustand.zeilen[i].ergebnis)) << i;
}

TEST_F(Ergebnisse_Test, DatenBShowsRefereeWeatherAndTemperatureOfTodaysPairings)
{
    Knopf(EK_PAARUNGEN, EK_DATEN_B);
    Init_Ergebnisse_Optionen(Ergebnis_Knoepfe, Liga_Auswahl);
    ASSERT_EQ(Ergebnis_Zustand.spieltag, 2);
    // today's round of the Kernliga: its pairs, weather and referees
    Spielrunde& r = Spielrunden[0];
    r.Art = 0;
    r.Liga = 0;
    r.Anzahl = 9;
    // The pairs lie in one flat array, the home club at 2 i and the guest at 2 i + 1. They are
    // copied from the listed rows, so that the round matches the matchday on the page.
    r.Paare = r.Paare_Puffer;
    for (int i = 0; i < 9; i++) {
        r.Paare_Puffer[2 * i] = Ergebnis_Zustand.zeilen[i].heim;
        r.Paare_Puffer[2 * i + 1] = Ergebnis_Zustand.zeilen[i].gast;
        // i % 8 goes through the codes 0 to 7 and gives pairing 8 the code 0 again. The
        // temperatures run from -5 to 19, so both signs are drawn.
        r.Wetter[i] = uint8_t(i % 8);
        r.Temperatur[i] = int8_t(i * 3 - 5);
        r.Schiedsrichter[i] = uint8_t(i + 1);
    }
    Spielrunden_Anzahl = 1;
    // Seven bytes hold the six letters of the name and its closing null.
    ASSERT_TRUE(Alloc_Namenpool(&Schiedsrichtername_Pool, &Schiedsrichtername_Pool_Groesse, 7));
    std::memcpy(Schiedsrichtername_Pool, "Krause", 7);
    // Pairing 2 has referee 2 + 1 = 3, so entry 3 is the one filled for the row read below.
    Schiedsrichter_Offset[3] = 0;
    Schiedsrichter_Tabelle[3] = 2 | (1 << 3);
    // The list was first built before this round existed; building it again is what connects it
    // with today's round and sets heute.
    Calc_Ergebnis_Liste();
    ASSERT_NE(Ergebnis_Zustand.heute, nullptr);

    Ergebnis_Zeilen_Text t;
    ASSERT_TRUE(Make_Ergebnis_Zeile(2, t));
    EXPECT_TRUE(t.heute);
    EXPECT_EQ(t.seite[0], std::string("Krause (") + Get_Text(400) + ", " + Get_Text(403) + ")");
    EXPECT_EQ(t.seite[1], "");

    // each weather code's row of the symbols lands in the result field
    Bild* wetter = Alloc_Bild(64, 182, 16);
    ASSERT_NE(wetter, nullptr);
    // Each row of symbols, 26 pixels high, gets a colour of its own from 0x1000 to 0x1006, so one
    // pixel on the panel tells which row was copied.
    for (int reihe = 0; reihe < 7; reihe++)
        for (int y = 0; y < 26 && 26 * reihe + y < 182; y++)
            for (int x = 0; x < 64; x++)
                Schreibe_U16(wetter->Map->Pixel + size_t(26 * reihe + y) * wetter->Map->Zeilen_Bytes + 2 * x,
                             uint16_t(0x1000 + reihe));
    Bild* text = Clear_Text_Panel();
    ASSERT_NE(text, nullptr);
    Set_Font(text, Helv09, 0, 1);
    const int y = 30;
    Draw_Ergebnis_Liste(nullptr, y, wetter);
    auto pixel = [&](int px, int py) { return Lese_U16(text->Map->Pixel + size_t(py) * text->Map->Zeilen_Bytes + 2 * px); };
    const uint16_t grad = uint16_t(Farb_Tabelle[43]);
    for (int i = 0; i < 9; i++) {
        const int w = i % 8;
        // Eight codes share seven rows of symbols: codes up to 4 use the row of their own number
        // and higher ones the row before it, so 4 and 5 both show row 4 and 7 shows row 6. The
        // pairings stand 27 pixels apart.
        EXPECT_EQ(pixel(380, y + 27 * i - 3 + 2), 0x1000 + (w > 4 ? w - 1 : w)) << "pairing " << i;
        // The temperature is searched by its colour in the lower part of the cell. One pixel is
        // enough, so the shape of the digits does not matter.
        bool temperatur = false;
        for (int py = y + 27 * i + 12; py < y + 27 * i + 24; py++)
            for (int px = 400; px <= 436; px++) temperatur = temperatur || pixel(px, py) == grad;
        EXPECT_TRUE(temperatur) << "pairing " << i;
    }
    Free_Bild(wetter);

    // a played round is no match of today
    Knopf(EK_PAARUNGEN, EK_DATEN_A);
    // The round set up above stays as it is; choosing "Daten A" in place of "Daten B" is enough
    // for the row no longer to count as today's.
    Neu();
    ASSERT_TRUE(Make_Ergebnis_Zeile(2, t));
    EXPECT_FALSE(t.heute);
}

TEST(Ergebnisse_Liga, TheMatchDaysPresetSetsTheSelector)
{
    // Leagues 0 to 4 are domestic, and from 5 on they are foreign and counted from 0 again: 8
    // becomes foreign league 8 - 5 = 3. Get_Auswahl_Liga turns the selector back into the number,
    // so both directions are covered.
    const struct {
        int liga, ausland, inland, ausland_liga;
    } faelle[] = {{0, 0, 0, 0}, {4, 0, 4, 0}, {5, 1, 0, 0}, {8, 1, 0, 3}};
    for (const auto& f : faelle) {
        Liga_Auswahl = {};
        // Runden starts at 3 so that the 0 expected below shows that the preset clears it.
        Liga_Auswahl.Runden = 3;
        Init_Ergebnisse_Liga(nullptr, f.liga);
        EXPECT_EQ(Liga_Auswahl.Ausland, f.ausland) << f.liga;
        EXPECT_EQ(Get_Auswahl_Liga(Liga_Auswahl), f.liga);
        EXPECT_EQ(Liga_Auswahl.Pfeile, 1);
        EXPECT_EQ(Liga_Auswahl.Runden, 0);
    }
    // No fixture tidies up after this test, so it empties the global selector itself.
    Liga_Auswahl = {};
}

}  // namespace
