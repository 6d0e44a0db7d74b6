#include "screens/squad/toto_seite.h"

#include <gtest/gtest.h>

#include "business/toto.h"
#include "screens/office/schnellsprung.h"
#include "screens/squad/menu_setup.h"
#include "support/druck_faelle.h"
#include "support/grafik_test.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/stadion_alterung.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

constexpr uint64_t TOTO_PAUSE = 300000;

// The screen point inside tip field j of row i.
int Feld_X(int j) { return 291 + 20 * j + 9; }
int Zeile_Y(int i) { return 75 + 20 * i + 9; }

// The pools page of manager 0 with an empty coupon, driven pass by pass as
// the Setup loop drives it.
class Toto_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Manager_Anzahl = 1;
        Manager_Aktuell = 0;
        Toto_Aktuell = &Toto_Tipp[0];
        for (uint8_t& t : Toto_Tipp[0].Tipp) t = TIPP_HEIM;
        schirm.Auf(Arbeits_Bild);
    }
    void TearDown() override
    {
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "the menu ended only by the guard";
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    void Aufbauen() { Get_Tabelle_Toto(Arbeits_Bild, Global_Rasen_Bild, Toto_Tipp[0].Tipp, Toto_Zeile); }
    // The page's passes until the script has run out.
    void Seite()
    {
        while (Host_Events_Pending()) {
            Eingabe_Abfragen();
            Toto_Seite_Pass(Arbeits_Bild);
        }
        for (int i = 0; i < 50; i++) {
            Eingabe_Abfragen();
            Toto_Seite_Pass(Arbeits_Bild);
        }
    }
    // Clicks on tip fields (row, tip) one after another.
    void Klicks(std::initializer_list<std::pair<int, int>> felder)
    {
        uint64_t t = 0;
        for (auto [i, j] : felder) t = Ui_Spiel_Klick(Feld_X(j), Zeile_Y(i), 1, t ? t + TOTO_PAUSE : 0);
        Host_Script_Event(t + TOTO_PAUSE, Maus_Bewegung(600, 20));
        Seite();
    }
    Menu_Schirm schirm;
};

TEST_F(Toto_Test, AFixtureIsNeverLeftWithoutATip)
{
    Toto_Tipp[0].Tipp[0] = TIPP_REMIS;
    Aufbauen();
    Klicks({{0, 1}});
    EXPECT_EQ(Toto_Tipp[0].Tipp[0], TIPP_HEIM) << "clearing the only tip leaves \"1\"";
}

TEST_F(Toto_Test, AllThreeTipsOfAFixtureCanBeMarked)
{
    Aufbauen();
    Klicks({{0, 1}, {0, 2}});
    EXPECT_EQ(Toto_Tipp[0].Tipp[0], TIPP_HEIM | TIPP_REMIS | TIPP_GAST);
    EXPECT_EQ(Toto_Tipp[0].Tipp[1], TIPP_HEIM) << "the other rows stay";
}

TEST_F(Toto_Test, TheFirstTipSetsAStakeOnlyWhenThereIsNone)
{
    struct Fall {
        int32_t vorher, nachher;
    };
    for (const Fall f : {Fall{0, 20000}, Fall{50000, 50000}, Fall{10000, 10000}}) {
        SCOPED_TRACE(f.vorher);
        Toto_Tipp[0].Einsatz = f.vorher;
        Aufbauen();
        Klicks({{0, 2}, {0, 1}});
        EXPECT_EQ(Toto_Tipp[0].Einsatz, f.nachher);
    }
}

TEST_F(Toto_Test, APressOnAnotherRowMakesItCurrentAndMarksTheHeldField)
{
    Aufbauen();
    ASSERT_EQ(Toto_Zeile, 0);
    // one press, held a while, on row 3's away field
    const uint64_t t = Host_Time_Us() + 30000;
    Host_Script_Event(t, Maus_Bewegung(Feld_X(2), Zeile_Y(3)));
    Host_Script_Event(t + 20000, Maus_Knopf(1, Feld_X(2), Zeile_Y(3)));
    Host_Script_Event(t + 400000, Maus_Knopf(0, Feld_X(2), Zeile_Y(3)));
    Seite();
    EXPECT_EQ(Toto_Zeile, 3);
    EXPECT_EQ(Toto_Tipp[0].Tipp[3], TIPP_HEIM | TIPP_GAST);
    EXPECT_EQ(Toto_Tipp[0].Tipp[0], TIPP_HEIM) << "the row current before is untouched";
}

// A press on a tip field marks or clears that field, once a press, in its
// row, wherever the hand went after it (onto the field beside it, or the row
// below, which it then makes current): never the field the hand went on to.
// A right press marks nothing.
class Toto_Druck_Test : public Toto_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Toto_Druck_Test, APressMarksTheFieldPressed)
{
    const Druck_Fall& f = GetParam();
    Aufbauen();
    // row 0's draw, the hand on to its away field; row 3's away field, the
    // hand on to row 4's
    uint64_t t = f.skript(Host_Time_Us() + 30000, Feld_X(1), Zeile_Y(0), Feld_X(2), Zeile_Y(0));
    t = f.skript(t, Feld_X(2), Zeile_Y(3), Feld_X(2), Zeile_Y(4));
    Host_Script_Event(t + TOTO_PAUSE, Maus_Bewegung(600, 20));
    Seite();
    const bool gesetzt = f.knopf == 1 && f.druecke % 2 == 1;
    for (int i = 0; i < TOTO_SPIELE; i++) {
        const uint8_t erwartet = i == 0 && gesetzt ? TIPP_HEIM | TIPP_REMIS
                                 : i == 3 && gesetzt ? TIPP_HEIM | TIPP_GAST
                                                     : TIPP_HEIM;
        EXPECT_EQ(Toto_Tipp[0].Tipp[i], erwartet) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Toto_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Toto_Test, TheResultMarkersStandBesideTheTipsOnlyWhenResultsAreGiven)
{
    uint8_t ergebnis[TOTO_SPIELE];
    for (int i = 0; i < TOTO_SPIELE; i++) ergebnis[i] = uint8_t(i % 3);
    auto zelle = [](int i, int j) { return Screen_Hash(291 + 20 * j, 75 + 20 * i, 18, 18); };
    Aufbauen();
    uint32_t ohne[TOTO_SPIELE][3];
    for (int i = 0; i < TOTO_SPIELE; i++)
        for (int j = 0; j < 3; j++) ohne[i][j] = zelle(i, j);
    Toto_Ergebnis_Anzeige = ergebnis;
    Aufbauen();
    for (int i = 0; i < TOTO_SPIELE; i++)
        for (int j = 0; j < 3; j++)
            if (j == ergebnis[i]) EXPECT_NE(zelle(i, j), ohne[i][j]) << "row " << i << " shows its result";
            else EXPECT_EQ(zelle(i, j), ohne[i][j]) << "row " << i << ", field " << j;
}

TEST_F(Toto_Test, TheMarksLookTheSameEveryTimeAndLeaveTheGameSequenceAlone)
{
    for (uint8_t& t : Toto_Tipp[0].Tipp) t = 7;
    Angebots_Startwert = 4242;
    Zufall_Spiel_Zustand = 99;
    int ohne[5];
    for (int& z : ohne) z = Get_Zufall_Spiel(0, 1000);
    Zufall_Spiel_Zustand = 99;
    Aufbauen();
    const uint32_t erstes = Screen_Hash(100, 60, 440, 350);
    Zufall_Spiel_Zustand = 5;
    Aufbauen();
    EXPECT_EQ(Screen_Hash(100, 60, 440, 350), erstes);
    Zufall_Spiel_Zustand = 99;
    Aufbauen();
    for (int z : ohne) EXPECT_EQ(Get_Zufall_Spiel(0, 1000), z);
}

// The whole road: the pools evaluation's jump shows the page modally, where
// a tip can be marked, and "Weiter" leaves with the results view off again.
TEST_F(Toto_Test, CallTotoOpensThePoolsPageWithTheResults)
{
    Setup_Seite = 6;
    uint64_t t = Ui_Spiel_Klick(Feld_X(1), Zeile_Y(0), 1, Host_Time_Us() + TOTO_PAUSE);
    Ui_Spiel_Klick(576 + 24, 416 + 24, 1, t + TOTO_PAUSE);
    Call_TOTO(0);
    EXPECT_EQ(Toto_Tipp[0].Tipp[0], TIPP_HEIM | TIPP_REMIS);
    EXPECT_EQ(Setup_Seite, 6) << "the page shown before comes back";
    EXPECT_EQ(Toto_Ergebnis_Gezeigt, 0);
    EXPECT_EQ(Toto_Ergebnis_Anzeige, nullptr);
}

TEST_F(Toto_Test, WithoutElevenFixturesTheToToIconOnlyShowsANotice)
{
    uint64_t t = Ui_Spiel_Klick(24, 303 + 24, 1, Host_Time_Us() + TOTO_PAUSE);
    t = Ui_Spiel_Klick(320, 240, 1, t + TOTO_PAUSE);  // the notice goes
    Ui_Spiel_Klick(576 + 24, 416 + 24, 1, t + TOTO_PAUSE);
    Setup_Seite = 6;
    Menu_Setup(Arbeits_Bild, 0, Setup_FButtons, 0);
    EXPECT_EQ(Setup_Seite, 6) << "the tactics page stays";
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, Get_Text(1139));
}

}  // namespace
