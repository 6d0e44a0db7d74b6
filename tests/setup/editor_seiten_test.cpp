// The data editor's pages and dialogs on a screen, driven by scripted pointer
// moves and clicks: the strength panel, the colour picker, the nationality
// picker, the referee icons, the strength class of a player, the league
// choice of page "Verein", and the name search; the rules behind them
// (strength byte, typed capacity, the home-region key) on their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "setup/editor.h"
#include "setup/editor_daten.h"
#include "setup/editor_dialoge.h"
#include "setup/menu_optionen.h"
#include "setup/editor_rahmen.h"
#include "support/druck_runden.h"
#include "support/ui_spiel.h"
#include "platform/host/host.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "gfx/font.h"
#include "world/lookup.h"
#include "world/texte.h"
#include "world/weltdaten.h"

namespace {

// The panel writes the byte as the game reads it: class in bits 5-7, the
// three line marks in bits 3, 2, 1, the lean in bit 0.
TEST(Editor_Staerke, TheChoicesMakeTheByteTheGameReads)
{
    struct Fall {
        uint8_t alt;
        Staerke_Wahl wahl;
        uint8_t neu;
    } const faelle[] = {
        {0x68, {0, {-1, -1, 1}, -1}, 0x6A},    // only the "1" of "Sturm"
        {0x6F, {5, {-1, -1, -1}, -1}, 0xA0},   // the class alone
        {0x6B, {0, {-1, -1, -1}, -1}, 0x6B},   // nothing chosen
        {0xEE, {0, {0, -1, -1}, -1}, 0xE6},    // a "0" clears its mark only
        {0x45, {0, {-1, -1, -1}, 0}, 0x44},    // "Kondition" clears the lean
        {0x01, {7, {1, 1, 0}, 1}, 0xED},       // the class first, then the lines
    };
    for (const Fall& f : faelle) EXPECT_EQ(Staerke_Byte(f.alt, f.wahl), f.neu) << int(f.alt);
}

// A cup club's strength as the game shows it (its class text and the three
// line marks) follows what the panel chose.
TEST(Editor_Staerke, TheGameShowsTheClassAndMarksChosen)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    const int verein = 200;
    Vereins_Klasse[verein - ERSTER_POKAL_VEREIN] = Staerke_Byte(0, {6, {1, 0, 1}, 0});
    std::string text;
    Get_Vereinsname_Liga(text, verein, 0, 0);
    EXPECT_EQ(text, std::string(Get_Text(344 + 6)) + "(+-+)");
    Free_Weltdaten();
}

TEST(Editor_Stadion, ATypedCapacityBelow76000IsStoredANonNumberAs0)
{
    struct Fall {
        const char* text;
        uint32_t neu;
    } const faelle[] = {
        {"50000", 50000}, {"75999", 75999}, {"1", 1}, {" 42", 42}, {"0", 0},
        // 76,000 and more would read back as no stadium: refused
        {"76000", 1234}, {"99999999999999999999", 1234},
        {"", 0}, {"abc", 0}, {"12a", 0}, {"-5", 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Kapazitaet_Lesen(f.text, 1234), f.neu) << '"' << f.text << '"';
}

// The editor tab open on page "Allgemein"; left through another tab, so that
// nothing is asked at the end.
class Editor_Seiten : public Editor_Rahmen {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Editor_Rahmen::SetUp());
        Init_Editor(Arbeits_Bild, Optionen_FButtons);
        ASSERT_TRUE(Editor_Daten_Da());
    }
    void TearDown() override
    {
        Optionen_Seite = OPT_SAVELOAD;
        DeInit_Editor();
        Editor_Rahmen::TearDown();
    }
    void Seite(int knopf)
    {
        const TextButton& b = Editor_Seiten_Knoepfe[knopf];
        Klick(b.X + TEXTBUTTON_BR / 2, b.Y + TEXTBUTTON_HO / 2);
        ASSERT_EQ(Editor_Seite(), knopf);
    }
    // The pointer over each point in turn, then a click at the last.
    static void Zeigen_Und_Klicken(const std::vector<std::pair<int, int>>& punkte, int knopf = 1)
    {
        uint64_t t = Host_Time_Us();
        for (size_t i = 0; i + 1 < punkte.size(); i++) {
            t += 30000;
            Host_Script_Event(t, Maus_Bewegung(punkte[i].first, punkte[i].second));
        }
        Ui_Spiel_Klick(punkte.back().first, punkte.back().second, knopf, t);
    }
};

TEST_F(Editor_Seiten, StrengthPanelWritesOnlyWhatWasChosen)
{
    constexpr int X = 270, Y = 150;
    uint8_t byte = 0x68;
    Zeigen_Und_Klicken({{X + 150, Y + 40}});  // the "1" of "Sturm"
    Edit_Editor_Staerke(X, Y, &byte);
    EXPECT_EQ(byte, 0x6A);
    byte = 0x6F;
    Zeigen_Und_Klicken({{X + 160, Y + 7}, {X + 60, Y + 60}});  // class 5, then off the boxes
    Edit_Editor_Staerke(X, Y, &byte);
    EXPECT_EQ(byte, 0xA0);
}

TEST_F(Editor_Seiten, ColourPickerTakesTheColourUnderThePointerWithEitherButton)
{
    constexpr int X = 350, Y = 100;
    uint8_t byte = 0x21;
    Zeigen_Und_Klicken({{X + 75, Y + 55}}, 2);  // row 2, column 3: colour 11
    Edit_Vereinsfarbe(X, Y, &byte, 1);
    EXPECT_EQ(byte, 0xB1);
    Zeigen_Und_Klicken({{X + 15, Y + 15}, {X + 95, Y + 95}});  // colour 0, then outside
    Edit_Vereinsfarbe(X, Y, &byte, 0);
    EXPECT_EQ(byte, 0xB0) << "outside the squares the last row and column stay";
}

// The name of the country under the pointer replaces the one before: after
// passing over other flags the name bar shows what it shows when the pointer
// went straight to the last one, no piece of an earlier name about it.
TEST_F(Editor_Seiten, NationalityPickerShowsOnlyTheNameOfTheFlagUnderThePointer)
{
    constexpr int X = 100, Y = 100, BAR_Y = Y + 140, BAR_HO = 30, BAR_X = X + 5, BAR_BR = 200;
    static std::vector<uint16_t> leiste;
    // at every poll while the picker stands (its frame and dark band)
    auto mitschreiben = [](void*) {
        if (Screen(X, Y) != Farbe_565(42) || Screen(X + 2, Y + 2) != 0x100F) return;
        leiste.clear();
        for (int y = BAR_Y; y < BAR_Y + BAR_HO; y++)
            for (int x = BAR_X; x < BAR_X + BAR_BR; x++) leiste.push_back(Screen(x, y));
    };
    auto flagge = [](int f) { return std::pair{X + 10 + 25 * (f % 8) + 12, Y + 10 + 16 * (f / 8) + 8}; };
    leiste.clear();
    const int hook = Host_Poll_Hook_Add(mitschreiben, nullptr);
    // the names of flags 0 to 5 passed on the way, then flag 40
    Zeigen_Und_Klicken({flagge(0), flagge(1), flagge(2), flagge(3), flagge(4), flagge(5), flagge(40)});
    EXPECT_EQ(Edit_Editor_Nation(X, Y, 12), 40);
    const std::vector<uint16_t> nach_umweg = leiste;
    leiste.clear();
    Zeigen_Und_Klicken({{X + 4, Y + 60}, flagge(40)});  // beside the flags, then straight to 40
    EXPECT_EQ(Edit_Editor_Nation(X, Y, 12), 40);
    Host_Poll_Hook_Remove(hook);
    ASSERT_FALSE(leiste.empty()) << "the picker was seen";
    ASSERT_EQ(nach_umweg.size(), leiste.size());
    int anders = 0;
    for (size_t i = 0; i < leiste.size(); i++) anders += nach_umweg[i] != leiste[i];
    EXPECT_EQ(anders, 0) << "pixels of the names passed stay in the bar";
}

// A country's name stands whole in the bar, its umlaut too ("Rum\x84nien",
// not "Rumnien"): the ink spans the name's width in the bar's font.
TEST_F(Editor_Seiten, NationalityPickerWritesTheNameWithItsUmlaut)
{
    constexpr int X = 100, Y = 100, BAR_Y = Y + 140, BAR_HO = 30, BAR_X = X + 5, BAR_BR = 200;
    int land = -1;
    for (int n = 0; n < 62 && land < 0; n++)
        for (const char* p = Editor_Pools.Vereinsname[NATIONALTEAM_HEIM + n]; *p; p++)
            if (static_cast<unsigned char>(*p) > 127) land = n;
    ASSERT_GE(land, 0) << "a country with an umlaut";
    static int links, rechts;
    links = BAR_BR, rechts = -1;
    auto messen = [](void*) {
        if (Screen(X, Y) != Farbe_565(42) || Screen(X + 2, Y + 2) != 0x100F) return;
        links = BAR_BR, rechts = -1;  // the bar as it stands at the last poll
        for (int y = BAR_Y; y < BAR_Y + BAR_HO; y++)
            for (int x = 0; x < BAR_BR; x++)
                if (Screen(BAR_X + x, y) != Farbe_565(42)) links = std::min(links, x), rechts = std::max(rechts, x);
    };
    const int hook = Host_Poll_Hook_Add(messen, nullptr);
    Zeigen_Und_Klicken({{X + 10 + 25 * (land % 8) + 12, Y + 10 + 16 * (land / 8) + 8}});
    EXPECT_EQ(Edit_Editor_Nation(X, Y, land == 0 ? 1 : 0), land);
    Host_Poll_Hook_Remove(hook);
    const char* name = Editor_Pools.Vereinsname[NATIONALTEAM_HEIM + land];
    ASSERT_GE(rechts, links) << "the name was seen";
    EXPECT_NEAR(rechts - links + 1, Text_Width(Helv09, name), 2) << name;
    EXPECT_NEAR((links + rechts) / 2, BAR_BR / 2, 2) << "centred in the bar";
}

TEST_F(Editor_Seiten, NationalityPickerIgnoresTheLastTwoFlags)
{
    constexpr int X = 100, Y = 100;
    // flag 10 (row 1, column 2), then flag 62 (row 7, column 6) and a click there
    Zeigen_Und_Klicken({{X + 10 + 25 * 2 + 12, Y + 10 + 16 + 8}, {X + 10 + 25 * 6 + 12, Y + 10 + 16 * 7 + 8}});
    EXPECT_EQ(Edit_Editor_Nation(X, Y, 3), 10);
    Zeigen_Und_Klicken({{X + 250, Y + 190}});  // a click before any flag
    EXPECT_EQ(Edit_Editor_Nation(X, Y, 17), 17);

    const int spieler = 7;
    Set_Editor_Nationalitaet(spieler, 40);
    EXPECT_EQ(Get_Editor_Nationalitaet(spieler), 40);
    EXPECT_TRUE(Editor_Pools.Laenderspiele[spieler] & L_LAND_BIT5);
    Set_Editor_Nationalitaet(spieler, 5);
    EXPECT_EQ(Get_Editor_Nationalitaet(spieler), 5);
    EXPECT_FALSE(Editor_Pools.Laenderspiele[spieler] & L_LAND_BIT5);
}

TEST_F(Editor_Seiten, RefereeIconsSetTheirTwoBitsAndTheLinesBetweenThemNothing)
{
    ASSERT_NO_FATAL_FAILURE(Seite(EDITOR_SCHIRIS));
    uint8_t& wert = Editor_Pools.Schiri_Wert[2];
    wert = 0x02;
    Klick(285 + 29, 80 + 35);  // the line between the first two icons of row 2
    EXPECT_EQ(wert, 0x02);
    Klick(285 + 170, 80 + 35);  // column 5 of row 2
    EXPECT_EQ(wert, 0x0A) << "bits 3-4 become 1, bits 0-1 stay";
    Klick(285 + 29 * 3 + 10, 80 + 35);  // column 3
    EXPECT_EQ(wert, 0x0B);
}

TEST_F(Editor_Seiten, StrengthClassGoesRoundInFourClicks)
{
    const int spieler = Editor_Pools.Kader[Editor_Zustand.erster_links] & KADER_SPIELER_MASKE;
    ASSERT_LT(spieler, SPIELER_ANZAHL);
    uint8_t& klasse = Editor_Pools.Staerke_Klasse[spieler];
    klasse = 1;
    const int folge[4] = {2, 3, 0, 1};
    for (int n : folge) {
        Klick(260, 154 + 36 + 8);
        EXPECT_EQ(klasse, n);
    }
    klasse = 3;
    Klick(260, 154 + 36 + 8);
    EXPECT_EQ(klasse, 0) << "\"EGAL\" goes to the first class";
}

TEST_F(Editor_Seiten, LeagueChoiceListsItsClubsAndARightClickChoosesTheRightClub)
{
    ASSERT_NO_FATAL_FAILURE(Seite(EDITOR_VEREIN));
    Klick(200, 88 + 23 * 5 + 10);  // "1.Liga England"
    EXPECT_EQ(Editor_Zustand.verein_liga, 5);
    EXPECT_EQ(Editor_Regler[REGLER_VEREIN].Max_Y, 0);
    EXPECT_EQ(Editor_Zustand.scroll_vereine, 0);
    Klick(450, 80 + 24 * 3 + 10, 2);  // the fourth club, right button
    EXPECT_EQ(Editor_Zustand.rteam, LIGA_VEREINE_DEUTSCH + 3);
    EXPECT_EQ(Editor_Zustand.liga_rechts, 5);
    EXPECT_EQ(Editor_Zustand.lteam, 0);
    EXPECT_EQ(Editor_Seite(), EDITOR_ALLGEMEIN);
    EXPECT_EQ(Editor_Regler[REGLER_ALLGEMEIN_RECHTS].Max_Y, 11) << "a foreign squad of sixteen";
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(LIGA_VEREINE_DEUTSCH + 3, &erster, &anzahl);
    EXPECT_EQ(Editor_Zustand.erster_rechts, erster);
}

TEST_F(Editor_Seiten, NameSearchFindsEveryPlaceWhoseNameStartsWithTheText)
{
    Editor_Pools_Satz& e = Editor_Pools;
    for (int s = 0; s < SPIELER_ANZAHL; s++) std::strcpy(e.Spielername[s], "Xaver");
    std::vector<int> erwartet;
    const int plaetze[] = {5, 490, ERSTER_AUSLAND_PLATZ + 3, KADER_PLAETZE + 40};
    const char* const namen[] = {"Abcde", "Abc", "abc", "Abx"};
    for (int i = 0; i < 4; i++) {
        const int s = e.Kader[plaetze[i]] & KADER_SPIELER_MASKE;
        ASSERT_LT(s, SPIELER_ANZAHL);
        std::strcpy(e.Spielername[s], namen[i]);
    }
    EXPECT_EQ(Spieler_Suchen("Abc"), (std::vector<int>{5, 490})) << "case counts";
    EXPECT_EQ(Spieler_Suchen("Ab"), (std::vector<int>{5, 490, KADER_PLAETZE + 40})) << "the reserve places too";
    EXPECT_TRUE(Spieler_Suchen("").empty());
}

TEST_F(Editor_Seiten, SearchButtonShowsTheHitsAndReturnsToAllgemein)
{
    ASSERT_NO_FATAL_FAILURE(Seite(EDITOR_SCHIRIS));
    Editor_Pools_Satz& e = Editor_Pools;
    for (int s = 0; s < SPIELER_ANZAHL; s++) std::strcpy(e.Spielername[s], s < 7 ? "Abel" : "Xaver");
    const TextButton& b = Editor_Seiten_Knoepfe[EDITOR_SUCHEN];
    uint64_t t = Ui_Spiel_Klick(b.X + TEXTBUTTON_BR / 2, b.Y + TEXTBUTTON_HO / 2) + 20000;
    Host_Script_Event(t, Maus_Bewegung(20, 20));
    t = Ui_Spiel_Taste(0x1E, 'A', t + 200000);  // replaces "Suchtext"
    t = Ui_Spiel_Taste(0x30, 'b', t);
    t = Ui_Spiel_Taste(0x1C, 13, t);
    t = Ui_Spiel_Klick(20, 20, 1, t + 100000);  // after six hits
    t = Ui_Spiel_Klick(20, 20, 1, t + 100000);  // after the count
    while (Host_Time_Us() < t + 100000) Handle_Editor();
    EXPECT_EQ(Editor_Seite(), EDITOR_ALLGEMEIN);
    EXPECT_EQ(Spieler_Suchen("Ab").size(), 7u);
}

TEST_F(Editor_Seiten, HomeRegionKeyAllowsPointsOnTheMapOnly)
{
    EXPECT_EQ(Heimat_Punkt_Gueltig(244, 175), 1) << "the middle of the country";
    for (auto [x, y] : {std::pair{5, 5}, {30, 300}, {-1, 100}, {400, 100}, {200, 400}})
        EXPECT_EQ(Heimat_Punkt_Gueltig(x, y), 0) << x << "," << y;
}

}  // namespace

namespace {

TEST_F(Editor_Seiten, EitherTauschButtonExchangesTheTwoClubsOnce)
{
    Editor_Pools_Satz& e = Editor_Pools;
    const std::string links = e.Vereinsname[Editor_Zustand.lteam], rechts = e.Vereinsname[Editor_Zustand.rteam];
    ASSERT_NE(links, rechts);
    Klick(130, 142);  // left "Tausch"
    EXPECT_EQ(e.Vereinsname[Editor_Zustand.lteam], rechts);
    EXPECT_EQ(e.Vereinsname[Editor_Zustand.rteam], links);
    Klick(362, 142);  // right "Tausch"
    EXPECT_EQ(e.Vereinsname[Editor_Zustand.lteam], links);
}

// The strength panel's press cases on the general strength "3", the hand
// going on to the "4" beside it: the press chooses the box it was made on,
// never the neighbour; the panel takes either button.
class Editor_Staerke_Druck : public Editor_Seiten, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Editor_Staerke_Druck, APressChoosesTheBoxItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    constexpr int X = 270, Y = 150;
    uint8_t byte = 0x68;
    Staerke_Wahl drei;
    drei.allgemein = 3;
    f.skript(Host_Time_Us() + 50000, X + 114 + 22 + 3, Y + 7, X + 114 + 33 + 3, Y + 7);
    EXPECT_NE(Edit_Editor_Staerke(X, Y, &byte), 0);
    EXPECT_EQ(byte, Staerke_Byte(0x68, drei));
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Editor_Staerke_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// The press cases over two neighbouring page buttons of the editor: a press
// let go on its button opens that page, never the page of the button the
// hand went on to; one let go off it opens none, nor does a right press. (A
// second press on the page shown changes nothing.)
class Editor_Druck : public Editor_Seiten, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Editor_Druck, APressOpensThePageOfTheButtonItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    const auto runde = [] {
        const int vorher = Editor_Seite();
        Handle_Editor();
        return Editor_Seite() != vorher ? Editor_Seite() : -1;
    };
    const auto mitte = [](int k) {
        const TextButton& b = Editor_Seiten_Knoepfe[k];
        return std::pair{b.X + TEXTBUTTON_BR / 2, b.Y + TEXTBUTTON_HO / 2};
    };
    for (const auto& [k, n] : {std::pair{EDITOR_SCHIRIS, EDITOR_ZUSATZSPIELER}, std::pair{EDITOR_VEREIN, EDITOR_ZUSATZTEAMS}}) {
        SCOPED_TRACE(testing::Message() << "page " << k << ", the hand on to " << n);
        const auto [x, y] = mitte(k);
        const auto [nx, ny] = mitte(n);
        const Druck_Zaehlung z = Druck_Runden(f, x, y, nx, ny, k, n, runde, 5000, 20, 20);
        EXPECT_EQ(z.gedrueckt, std::min(Druck_Erwartet(f, true), 1));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Editor_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace

namespace {

// The press cases on the editor's dialogs for a club: each case is made on
// one place of the dialog with the hand going on to a neighbouring one, then
// a right press off the places closes a dialog that a left press leaves
// standing. The dialog
// takes the place pressed, never the one the hand went on to; whatever was
// pressed while it stood is its own and no click of the page below.
class Editor_Dialog_Druck : public Editor_Seiten, public testing::WithParamInterface<Druck_Fall> {
protected:
    // Scripts the case from (x, y) to (nx, ny) and, after a left one, the
    // right press at (ex, ey) that closes a dialog still standing (ex < 0:
    // none, the press closed it).
    static void Skript(int x, int y, int nx, int ny, int ex = -1, int ey = -1)
    {
        const uint64_t ende = GetParam().skript(Host_Time_Us() + 50000, x, y, nx, ny);
        if (ex >= 0 && Links()) Ui_Spiel_Klick(ex, ey, 2, ende + 200000);
    }
    // The dialog has gone: the script runs out, and a reader of the page
    // started then finds no press of the dialog's.
    static void Nichts_Danach()
    {
        Maus_Klicks seite;
        seite.Start();
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Maus_Klick k;
        EXPECT_FALSE(seite.Naechster(&k)) << "a press at " << k.X << "," << k.Y << " left for the page below";
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
    static bool Links() { return GetParam().knopf == 1; }
};

// The colour picker takes either button: the square pressed, colour 5, not
// colour 6 the hand went on to.
TEST_P(Editor_Dialog_Druck, TheColourPickerTakesTheSquarePressed)
{
    constexpr int X = 350, Y = 100;
    uint8_t byte = 0x20;
    Skript(X + 30 + 7, Y + 30 + 7, X + 50 + 7, Y + 30 + 7);
    EXPECT_NE(Edit_Vereinsfarbe(X, Y, &byte, 0), 0);
    EXPECT_EQ(byte, 0x25);
    Nichts_Danach();
}

// The stadium editor marks the look pressed (picture 1), not the one the
// hand went on to (picture 2); a right press closes it with the look it had.
TEST_P(Editor_Dialog_Druck, TheStadiumEditorMarksTheLookPressed)
{
    constexpr int BILD_X = 324 + 64, BILD_Y = 90 + 36, SCHRITT = 76;
    const int verein = Editor_Zustand.lteam;
    Editor_Pools.Stadion_Typ[verein] = 3;
    Skript(BILD_X, BILD_Y + SCHRITT, BILD_X, BILD_Y + 2 * SCHRITT, 200, 250);
    Edit_Vereinsstadion(Editor_Pools.Stadionname[verein], verein);
    EXPECT_EQ(Editor_Pools.Stadion_Typ[verein], Links() ? 1 : 3);
    Nichts_Danach();
}

// The home-region map sets the point pressed, not the one the hand went on
// to; a right press closes it with the point it had.
TEST_P(Editor_Dialog_Druck, TheHomeRegionMapSetsThePointPressed)
{
    constexpr int HEIMAT_X = 136, HEIMAT_Y = 76;
    const int verein = Editor_Zustand.lteam;
    Editor_Pools.Heimat_X[verein] = 0;
    Editor_Pools.Heimat_Y[verein] = 0;
    const int x = HEIMAT_X + 244, y = HEIMAT_Y + 175, nx = x + 20, ny = y + 20;
    ASSERT_EQ(Heimat_Punkt_Gueltig(x - HEIMAT_X, y - HEIMAT_Y), 1);
    ASSERT_EQ(Heimat_Punkt_Gueltig(nx - HEIMAT_X, ny - HEIMAT_Y), 1);
    Skript(x, y, nx, ny, HEIMAT_X + 40, HEIMAT_Y + 120);
    Edit_Heimatregion(Editor_Pools.Kurzname[verein], verein);
    EXPECT_EQ(Editor_Pools.Heimat_X[verein], Links() ? x : 100);
    EXPECT_EQ(Editor_Pools.Heimat_Y[verein], Links() ? y : 100);
    Nichts_Danach();
}

// A dialog opens under the pointer, and resting there chooses nothing; but
// a press made there without a move is a choice like any other: the
// colour picker takes the square pressed, the nationality picker the flag.
TEST_F(Editor_Seiten, APressWhereTheDialogOpenedUnderThePointerChoosesThere)
{
    constexpr int X = 350, Y = 100;
    const auto ohne_bewegung = [](int x, int y) {
        Host_Script_Event(Host_Time_Us() + 1000, Maus_Bewegung(x, y));
        while (Host_Events_Pending()) Host_Advance_Us(1000);
        Eingabe_Abfragen();
        const uint64_t t = Host_Time_Us() + 100000;
        Host_Script_Event(t, Maus_Knopf(1, x, y));
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x, y));
    };
    uint8_t byte = 0x20;
    ohne_bewegung(X + 30 + 7, Y + 30 + 7);  // colour 5
    EXPECT_NE(Edit_Vereinsfarbe(X, Y, &byte, 0), 0);
    EXPECT_EQ(byte, 0x25);
    ohne_bewegung(X + 10 + 25 * 3 + 12, Y + 10 + 16 * 2 + 8);  // flag 19
    EXPECT_EQ(Edit_Editor_Nation(X, Y, 4), 19);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Editor_Dialog_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
