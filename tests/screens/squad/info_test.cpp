// The player card, the team-information window and the club information
// screen, driven headless through scripted input on the virtual clock.

#include "screens/squad/info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "business/leihe.h"
#include "business/tageslauf.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "gfx/bild.h"
#include "match/spieltag.h"
#include "platform/dos/dos.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/squad/teaminfo.h"
#include "screens/squad/transfermarkt_seite.h"
#include "screens/squad/vereinsinfo.h"
#include "setup/neues_spiel.h"
#include "support/druck_runden.h"
#include "support/ein_mensch.h"
#include "support/test_kader.h"
#include "support/ui_spiel.h"
#include "system/bytes.h"
#include "system/cache.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/protokoll.h"
#include "ui/requester.h"
#include "world/gegner_bilanz.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/tabelle.h"
#include "world/manager.h"
#include "world/nationalteam.h"
#include "world/weltdaten.h"

namespace {

constexpr int INFO_VEREIN = 5, ANDERER = 9;

// Manager 0 at club 5 with sixteen players from number 100, club 9 with
// sixteen from 200, a 640 x 480 work picture.
class Info_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        for (int i = 0; i < KADER_TABELLE_GROESSE; i++) Kader_Tabelle[i] = KADER_LEER;
        Ein_Mensch(INFO_VEREIN);
        Test_Kader(INFO_VEREIN, 100, 50, 50);
        Test_Kader(ANDERER, 200, 40, 40);
        Arbeits_Bild = Alloc_Bild(640, 480, 16);
        ASSERT_NE(Arbeits_Bild, nullptr);
        Knopf_Masken();
    }
    void TearDown() override
    {
        Auto_Klick = 0;
        Start_Flags.PROTOKOLL = 0;
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }

    // The screen point of row i of the team window with n rows.
    static int Zeile_Y(int n, int i) { return DATEN_Y + Get_Daten_Oben(n) + 18 + DATEN_ZEILE_ABSTAND * i + 6; }

    // A right click after everything scripted so far: it leaves a screen.
    static uint64_t Rechtsklick(uint64_t ab) { return Ui_Spiel_Klick(600, 20, 2, ab); }

    std::string Protokoll_Text()
    {
        std::ifstream f(dir.pfad() + "/protokol.txt", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// ---- The nomination of the national coach ----

class Nominierung_Test : public Info_Test {
protected:
    void SetUp() override
    {
        Info_Test::SetUp();
        Spielmodus = SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL;
        Manager[0].Verein = NATIONALTEAM_HEIM;
        Nationaltrainer_Tausch = 1;
        Auto_Klick = 1;  // the notices close at once
    }
    void TearDown() override
    {
        Nationaltrainer_Tausch = 0;
        Info_Test::TearDown();
    }
    // The national squad holds the first n players of club 5 and club 9.
    void Kader_Mit(int n)
    {
        Clear_Nationalkader();
        for (int i = 0; i < n; i++) {
            const int s = 300 + i;
            Spieler_Wort_A[s] = Put_Feld(0, A_FAEHIGKEIT_1, 50);
            Kader_Tabelle[ERSTER_NATIONAL_PLATZ + i] = uint16_t(s);
        }
    }
};

TEST_F(Nominierung_Test, TheTwentyThirdIsAddedTheTwentyFourthRefusedAForeignerNever)
{
    int erster, n;
    Get_Kader_Bereich(INFO_VEREIN, &erster, &n);
    Kader_Mit(22);
    EXPECT_EQ(Nominiere_Spieler(erster + 1), 1);
    EXPECT_TRUE(Is_Nationalspieler(erster + 1)) << "the 23rd player";
    EXPECT_EQ(Count_Spieler_Einsatzbereit(NATIONALTEAM_HEIM, 2), 23);

    EXPECT_EQ(Nominiere_Spieler(erster + 2), 0);
    EXPECT_FALSE(Is_Nationalspieler(erster + 2));
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, "Mehr Spieler d\x81rfen Sie nicht nominieren.");
    EXPECT_EQ(Count_Spieler_Einsatzbereit(NATIONALTEAM_HEIM, 2), 23) << "the squad stays as it was";

    Kader_Mit(5);
    Set_Spieler_Land(103, 7);
    Nominiere_Spieler(erster + 3);
    EXPECT_FALSE(Is_Nationalspieler(erster + 3)) << "a foreign player is never added";
    EXPECT_EQ(Count_Spieler_Einsatzbereit(NATIONALTEAM_HEIM, 2), 5);
}

TEST_F(Nominierung_Test, ANominatedPlayerIsTakenOffAgain)
{
    int erster, n;
    Get_Kader_Bereich(INFO_VEREIN, &erster, &n);
    Kader_Mit(3);
    Nominiere_Spieler(erster + 4);
    ASSERT_TRUE(Is_Nationalspieler(erster + 4));
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 2] = uint16_t(104);  // his club offers him
    Nominiere_Spieler(erster + 4);
    EXPECT_FALSE(Is_Nationalspieler(erster + 4));
    EXPECT_EQ(Count_Spieler_Einsatzbereit(NATIONALTEAM_HEIM, 2), 3);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 2], 104) << "the market listing stays";
}

// ---- The history curves ----

TEST(Spieler_Kurve, ScalesOfTheCurves)
{
    struct Fall {
        const char* name;
        std::vector<int32_t> werte;
        int absolut;
        int32_t mindestens;
        int32_t oben, unten;
        std::vector<int32_t> punkte;
    } faelle[] = {
        {"a flat series lies at 50 of the relative scale", {80, 80, 80}, 0, 255, 100, 0, {85, 85, 85}},
        {"a series of zeros too", {0, 0}, 0, 255, 100, 0, {85, 85}},
        {"relative from the least to the greatest", {10, 60, 110}, 0, 255, 100, 0, {0, 85, 170}},
        {"absolute runs from 0 to at least 255", {51, 102}, 1, 255, 255, 0, {34, 68}},
        {"the sum's scale runs to at least 765", {153, 306}, 1, 765, 765, 0, {34, 68}},
        {"a larger value raises the top", {300, 600}, 1, 255, 600, 0, {85, 170}},
        {"one entry keeps its point", {200}, 1, 255, 255, 0, {133}},
    };
    for (const Fall& f : faelle) {
        Spieler_Kurve k;
        Calc_Spieler_Kurve(f.werte.data(), int(f.werte.size()), f.absolut, f.mindestens, k);
        EXPECT_EQ(k.anzahl, int(f.werte.size())) << f.name;
        EXPECT_EQ(k.oben, f.oben) << f.name;
        EXPECT_EQ(k.unten, f.unten) << f.name;
        EXPECT_EQ(std::vector<int32_t>(k.punkt, k.punkt + k.anzahl), f.punkte) << f.name;
    }
}

TEST_F(Info_Test, OneRecordedEntryDrawsNoCurveTwoDo)
{
    int erster, n;
    Get_Kader_Bereich(INFO_VEREIN, &erster, &n);
    Kaderplatz& k = Kaderplatz_Tabelle[0][2];
    for (int j = 0; j < 3; j++) {
        Kaderplatz_Verlauf(k, 0, j) = uint8_t(100 + j);
        Kaderplatz_Verlauf(k, 1, j) = uint8_t(50);
        Kaderplatz_Verlauf(k, 2, j) = uint8_t(20 * j);
    }
    Manager[0].Monate_Anzahl = 1;
    Calc_Spieler_Kurven(erster + 2, 1);
    for (const Spieler_Kurve& c : Spieler_Kurven) {
        EXPECT_EQ(c.anzahl, 1);
        EXPECT_EQ(Draw_Spieler_Kurve(Arbeits_Bild, c, 0xFFFF), 0);
    }
    Manager[0].Monate_Anzahl = 3;
    Calc_Spieler_Kurven(erster + 2, 1);
    EXPECT_EQ(Spieler_Kurven[3].oben, 765);
    EXPECT_EQ(Spieler_Kurven[3].punkt[2], (102 + 50 + 40) * 170 / 765) << "the sum of the three";
    EXPECT_GT(Draw_Spieler_Kurve(Arbeits_Bild, Spieler_Kurven[0], 0xFFFF), 0);

    // another club's player has no history: no curves at all
    int anderer, m;
    Get_Kader_Bereich(ANDERER, &anderer, &m);
    Calc_Spieler_Kurven(anderer, 1);
    EXPECT_EQ(Spieler_Kurven[0].anzahl, 0);
}

// ---- The team window's list ----

TEST_F(Info_Test, TwoLentOutPlayersAreTheLastRowsOnBluePlates)
{
    Set_Leihgabe(0, 120, 0, Kaderplatz_Tabelle[0][3]);
    Set_Leihgabe(3, 121, 1, Kaderplatz_Tabelle[0][4]);  // another manager's
    Set_Leihgabe(5, 122, 0, Kaderplatz_Tabelle[0][5]);
    Add_Leihspieler(205, ANDERER, INFO_VEREIN, 6);           // borrowed by us
    Test_Kader_Eintrag(INFO_VEREIN, 16) = 205;
    Build_Daten_Liste(INFO_VEREIN);
    ASSERT_EQ(Daten_Liste.anzahl, 24);
    EXPECT_EQ(Daten_Liste.regulaer, 22);
    EXPECT_EQ(Daten_Liste.eintrag[22], 120);
    EXPECT_EQ(Daten_Liste.eintrag[23], 122);
    for (int z : {22, 23}) {
        EXPECT_EQ(Daten_Liste.name_farbe[z], DATEN_PLATTE_VERLIEHEN);
        EXPECT_EQ(Daten_Liste.status_farbe[z], DATEN_FARBE_ELF);
        EXPECT_EQ(Daten_Liste.satz[z], &Leihgaben_Kaderplatz[z == 22 ? 0 : 5]);
    }
    EXPECT_EQ(Daten_Liste.eintrag[17], KADER_LEER) << "an empty place inside the list is an empty row";
    EXPECT_EQ(Daten_Liste.status_farbe[16], DATEN_FARBE_LEIHE) << "a borrowed player";
    EXPECT_EQ(Daten_Liste.status_farbe[0], DATEN_FARBE_ELF);
    EXPECT_EQ(Daten_Liste.status_farbe[11], DATEN_FARBE_BANK);
    EXPECT_EQ(Daten_Liste.satz[0], &Kaderplatz_Tabelle[0][0]);
    EXPECT_EQ(Daten_Liste.name_farbe[1], DATEN_PLATTE_ABWEHR);
    EXPECT_EQ(Get_Daten_Oben(24), 0) << "24 rows start at the top of the panel";
    EXPECT_EQ(Get_Daten_Oben(16), 51);

    Build_Daten_Liste(ANDERER);
    EXPECT_EQ(Daten_Liste.anzahl, 16);
    EXPECT_EQ(Daten_Liste.satz[0], nullptr) << "a computer club has no records";
    Build_Daten_Liste(200);
    EXPECT_EQ(Daten_Liste.anzahl, 0) << "a cup club has no squad";
}

TEST_F(Info_Test, StatusColoursOfTheSquadEntries)
{
    struct Fall {
        uint16_t flags;
        int32_t farbe;
    } faelle[] = {
        {KADER_ELF, DATEN_FARBE_ELF},
        {KADER_BANK, DATEN_FARBE_BANK},
        {KADER_ELF | 0x1000, DATEN_FARBE_GESPERRT},
        {0, DATEN_FARBE_LEIHE},
    };
    for (const Fall& f : faelle) {
        Test_Kader_Eintrag(ANDERER, 0) = uint16_t(200 | f.flags);
        Build_Daten_Liste(ANDERER);
        EXPECT_EQ(Daten_Liste.status_farbe[0], f.farbe) << f.flags;
    }
}

// A name whose status colour sinks into its row's plate is printed in the
// row printer's colour: the bench's 0x7B0F cannot be read on the defence's
// mauve plate 0xA454; where it stands out it stays.
TEST_F(Info_Test, ANameUnreadableOnItsPlateTakesThePrintersColour)
{
    const std::string name = "Hammer";
    ASSERT_TRUE(Alloc_Namenpool(&Spielername_Pool, &Spielername_Pool_Groesse, int32_t(name.size()) + 2));
    std::memcpy(Spielername_Pool + 1, name.c_str(), name.size() + 1);
    for (int s = 200; s < 216; s++) Spielername_Offset[s] = 1;
    const int32_t torwart = Farb_Tabelle[41];
    Farb_Tabelle[41] = 0xFFFF;  // a white keeper's plate
    struct Fall {
        int platz;
        uint16_t soll;
    } faelle[] = {
        {12, 0x0821},              // a bench defender
        {1, DATEN_FARBE_ELF},      // a defender of the eleven stands out
        {11, DATEN_FARBE_BANK},    // a bench keeper on his light plate
    };
    Build_Daten_Liste(ANDERER);
    Bild* text = Alloc_Bild(DATEN_BR, 20, 16);
    ASSERT_NE(text, nullptr);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.platz);
        Fill_Rect(text, 0, 0, DATEN_BR, 20, 0);
        Set_Font(text, Helv08, 0, 1);
        Draw_Daten_Zeile(text, f.platz, 0, 2);
        int soll = 0, status = 0;
        for (int y = 0; y < 20; y++)
            for (int x = 21; x < 100; x++) {
                const uint16_t c = Lese_U16(text->Map->Pixel + y * text->Map->Zeilen_Bytes + 2 * x);
                soll += c == f.soll;
                status += c == uint16_t(Daten_Liste.status_farbe[f.platz]) && c != f.soll;
            }
        EXPECT_GT(soll, 20) << "the name is printed in its readable colour";
        EXPECT_EQ(status, 0);
    }
    Free_Bild(text);
    Farb_Tabelle[41] = torwart;
}

TEST(Markierung, ThePlateColoursRunTheStates)
{
    const int farben[] = {2, 3, 4, 5, 6, 7, 8, 9};
    const int zustaende[] = {0, 0, 0, 1, 3, 2, 0, 1};
    for (int i = 0; i < 8; i++) EXPECT_EQ(Get_Markierung_Zustand(farben[i]), zustaende[i]) << farben[i];
    // state 3 is only shown; the plate's colours never lead back to it
    for (int z = 0; z < 3; z++) EXPECT_EQ(Get_Markierung_Zustand(Get_Markierung_Farbe(z)), z);
}

// ---- The team window in play ----

TEST_F(Info_Test, ClicksOnTheMarkerPlateRunTheStatesZeroOneTwoZero)
{
    for (int klicks = 1; klicks <= 3; klicks++) {
        Vereins_Flags[ANDERER] = 0x15;
        uint64_t t = Host_Time_Us() + 200000;
        for (int i = 0; i < klicks; i++) t = Ui_Spiel_Klick(178 + 36, 460 + 8, 1, t + 100000);
        Rechtsklick(t + 200000);
        Show_Team_Information(1, ANDERER);
        static const int ZUSTAND[4] = {0, 1, 2, 0};
        EXPECT_EQ(Vereins_Flags[ANDERER] >> 6, ZUSTAND[klicks]) << klicks << " clicks";
        EXPECT_EQ(Vereins_Flags[ANDERER] & 0x3F, 0x15) << "bits 0-5 are kept";
    }
}

// The marker plate and the goal-scene plate say what they do: each carries
// a label in its inside, as the buttons above them do.
TEST_F(Info_Test, TheMarkerAndGoalScenePlatesCarryLabels)
{
    static std::vector<uint16_t> reihe;
    static uint64_t ab;
    reihe.clear();
    ab = Host_Time_Us() + 900000;  // the window stands, the right click still to come
    const int zeit = Host_Timer_Add(100000, [](void*) {
        if (Host_Time_Us() < ab || Host_Time_Us() > ab + 300000) return;
        reihe.clear();
        for (int y = 460; y < 476; y++)
            for (int x = 178; x < 178 + 294; x++) reihe.push_back(Screen(x, y));
    }, nullptr);
    Rechtsklick(Host_Time_Us() + 1500000);
    Show_Team_Information(1, ANDERER);
    Host_Timer_Remove(zeit);
    ASSERT_EQ(reihe.size(), size_t(16 * 294));
    // the colour of the letters: what "Statistik" beside them has most of after its plate
    const auto zaehlen = [&](int x0) {
        std::map<uint16_t, int> farben;
        for (int y = 2; y < 14; y++)
            for (int x = x0 + 6; x < x0 + 66; x++) farben[reihe[size_t(y * 294 + x)]]++;
        return farben;
    };
    std::vector<std::pair<int, uint16_t>> statistik;
    for (const auto& [f, n] : zaehlen(196)) statistik.push_back({n, f});
    std::sort(statistik.rbegin(), statistik.rend());
    ASSERT_GE(statistik.size(), 2u);
    const uint16_t schrift = statistik[1].second;
    for (int x0 : {0, 98}) EXPECT_GT(zaehlen(x0)[schrift], 15) << "plate at " << 178 + x0 << " has no label";
}

// The window names the current manager's club at the top right; after a
// match day whose boards were watched for a computer club no human manager is
// current, and no club ("N.N.") is named.
TEST_F(Info_Test, TheWindowNamesTheClubOfTheCurrentManagerOnly)
{
    struct Fall {
        const char* name;
        uint8_t aktuell;
        bool name_da;
    } faelle[] = {
        {"manager 0 is current", 0, true},
        {"no human manager is current", 255, false},
        {"a slot past the managers of the game", 1, false},
    };
    const char block[] = "\0Klub";
    ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, int32_t(sizeof block)));
    std::memcpy(Vereinsname_Pool, block, sizeof block);
    Vereinsname_Offset[INFO_VEREIN] = 1;
    ASSERT_TRUE(Alloc_Daten());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Manager_Aktuell = f.aktuell;
        Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, 0);
        Show_Daten_Seite(1, ANDERER);
        int weiss = 0;
        for (int y = 0; y < 18; y++)
            for (int x = 500; x < 640; x++)
                weiss += Lese_U16(Arbeits_Bild->Map->Pixel + y * Arbeits_Bild->Map->Zeilen_Bytes + 2 * x) != 0;
        EXPECT_EQ(weiss > 0, f.name_da);
    }
    Manager_Aktuell = 0;
    Free_Daten();
}

TEST_F(Info_Test, DatenAOnPageASwitchesToPageB)
{
    Start_Flags.PROTOKOLL = 1;
    Protokoll_Anlegen();
    // after the page has faded in
    const uint64_t t = Ui_Spiel_Klick(178 + 36, 438 + 8, 1, Host_Time_Us() + 600000);
    Rechtsklick(t + 200000);
    Show_Team_Information(1, ANDERER);
    const std::string p = Protokoll_Text();
    const size_t a = p.find("Get_Tabelle_Daten_A"), b = p.find("Get_Tabelle_Daten_B");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
}

TEST_F(Info_Test, APressHeldOnAnotherClubsRowOpensTheCard)
{
    const int y = Zeile_Y(16, 3);
    uint64_t t = Host_Time_Us() + 200000;
    Host_Script_Event(t, Maus_Bewegung(300, y));
    Host_Script_Event(t + 20000, Maus_Knopf(1, 300, y));
    Host_Script_Event(t + 420000, Maus_Knopf(0, 300, y));
    t = Rechtsklick(t + 1000000);  // leaves the card
    Rechtsklick(t + 500000);       // leaves the window
    Show_Team_Information(1, ANDERER);
    EXPECT_EQ(Karten_Spieler, 203);
    EXPECT_EQ(Karten_Platz, 24 * ANDERER + 3);
    EXPECT_EQ(std::string(Fusszeile_Links), "") << "the footer texts are put back";
}

TEST_F(Info_Test, DraggingARowOntoItselfOrOutsideSwapsNothing)
{
    std::vector<uint16_t> vorher(Kader_Tabelle + 24 * INFO_VEREIN, Kader_Tabelle + 24 * INFO_VEREIN + 24);
    for (int ziel_y : {Zeile_Y(16, 2) + 3, 460}) {
        const int y = Zeile_Y(16, 2);
        uint64_t t = Host_Time_Us() + 200000;
        Host_Script_Event(t, Maus_Bewegung(300, y));
        Host_Script_Event(t + 20000, Maus_Knopf(1, 300, y));
        Host_Script_Event(t + 300000, Maus_Bewegung(310, ziel_y));
        Host_Script_Event(t + 400000, Maus_Knopf(0, 310, ziel_y));
        Rechtsklick(t + 900000);
        Karten_Spieler = KADER_LEER;
        Show_Team_Information(1, INFO_VEREIN);
        EXPECT_EQ(std::vector<uint16_t>(Kader_Tabelle + 24 * INFO_VEREIN, Kader_Tabelle + 24 * INFO_VEREIN + 24), vorher);
        EXPECT_EQ(Karten_Spieler, int(KADER_LEER)) << "a drag opens no card";
    }
}

TEST_F(Info_Test, AShortClickOnTheOwnClubOpensTheCardOfTheRow)
{
    const uint64_t t = Ui_Spiel_Klick(300, Zeile_Y(16, 5), 1, Host_Time_Us() + 200000);
    Rechtsklick(Rechtsklick(t + 800000) + 500000);
    Show_Team_Information(1, INFO_VEREIN);
    EXPECT_EQ(Karten_Spieler, 105);
}

TEST_F(Info_Test, ThePressThatOpensTheWindowPicksNoRowThere)
{
    // a list opens the window while its row's button is still down, over
    // what becomes a row of the window
    const int y = Zeile_Y(16, 3);
    const uint64_t t = Host_Time_Us() + 20000;
    Host_Script_Event(t, Maus_Bewegung(300, y));
    Host_Script_Event(t + 10000, Maus_Knopf(1, 300, y));
    Host_Advance_Us(40000);
    Host_Poll();
    ASSERT_EQ(Get_Maus_Gehalten(), 1);
    Host_Script_Event(t + 400000, Maus_Knopf(0, 300, y));
    Rechtsklick(Rechtsklick(t + 1000000) + 500000);
    Karten_Spieler = KADER_LEER;
    Show_Team_Information(1, ANDERER);
    EXPECT_EQ(Karten_Spieler, KADER_LEER) << "no player card opened";
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

// Each way out of the window takes a quick click, wherever in the window's
// round it falls: the rounds here are slow (every poll moves the clock 10 ms,
// as a busy window host's poll points may wait), longer than the mouse driver
// holds a release.
TEST_F(Info_Test, AQuickClickOnEachWayOutLeavesTheWindow)
{
    struct Fall {
        const char* was;
        int x, y, knopf;
    } faelle[] = {
        {"Zur\x81" "ck", 374 + 36, 438 + 8, 1},
        {"a right click", 600, 20, 2},
    };
    Host_Set_Auto_Advance_Us(10000);
    Karten_Spieler = KADER_LEER;
    for (const Fall& f : faelle) {
        for (uint64_t verzug = 0; verzug < 300000; verzug += 50000) {
            const uint64_t los = Ui_Spiel_Kurzklick(f.x, f.y, f.knopf, Host_Time_Us() + 1500000, 300000 + verzug);
            // when the quick click is lost, a right press held for a second
            // ends the window later
            const uint64_t notfall = los + 3000000;
            Host_Script_Event(notfall, Maus_Knopf(2, 600, 20));
            Host_Script_Event(notfall + 1000000, Maus_Knopf(0, 600, 20));
            Show_Team_Information(1, ANDERER);
            EXPECT_LT(Host_Time_Us(), notfall) << f.was << ", " << verzug / 1000 << " ms later";
            EXPECT_EQ(Karten_Spieler, KADER_LEER) << f.was << ": no card was opened";
            while (Host_Events_Pending()) Host_Advance_Us(10000);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
    }
}

// The team window's press cases over two rows of another club: a press takes
// the row it was made on, once a press, never the row the hand went on to
// (a held press of another club's row is no drag); a right press takes none.
class Teaminfo_Druck : public Info_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Teaminfo_Druck, APressTakesTheRowItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    ASSERT_TRUE(Alloc_Daten());
    Show_Daten_Seite(1, ANDERER);
    for (const auto& [zeile, nachbar] : {std::pair{3, 4}, std::pair{6, 5}}) {
        SCOPED_TRACE(testing::Message() << "row " << zeile << ", the hand on to " << nachbar);
        const Druck_Zaehlung z = Druck_Runden(f, 300, Zeile_Y(16, zeile), 300, Zeile_Y(16, nachbar), zeile, nachbar, [] {
            Eingabe_Abfragen();
            return Hit_Daten_Zeile(Arbeits_Bild, ANDERER);
        });
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
    Free_Daten();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Teaminfo_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// ---- The player card ----

// The card's press cases on "Zurück", the hand going on to "Statistik": a
// press let go on "Zurück" leaves the card, a right press anywhere too; one
// let go off it leaves nothing (a right click then does), and "Statistik"
// is never taken (it would name the missing statistics).
class Karte_Druck : public Info_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Karte_Druck, APressOnTheBackButtonLeavesTheCardNeverTheStatistics)
{
    const Druck_Fall& f = GetParam();
    const uint64_t t = f.skript(Host_Time_Us() + 500000, 220 + 36, 412 + 8, 348 + 36, 412 + 8);
    const uint64_t rechts = t + 500000;
    Rechtsklick(rechts);
    Show_Spieler_Info(0, 24 * INFO_VEREIN);
    EXPECT_EQ(Host_Time_Us() < rechts, f.knopf == 2 || Druck_Erwartet(f, true) > 0) << "left by the case itself";
    EXPECT_TRUE(Requester_Aufrufe().empty());
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Karte_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Info_Test, TheCardOfAMarketRowShowsThePlayerOfThatPlace)
{
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 4] = 210;
    Clear_Zeilenliste();
    Add_Zeilen_Id(ERSTER_TRANSFER_PLATZ + 4);
    Rechtsklick(Host_Time_Us() + 200000);
    EXPECT_EQ(Show_Zeile_Spielerinfo(1, 0), 1);
    EXPECT_EQ(Karten_Spieler, 210);
    EXPECT_EQ(Karten_Platz, ERSTER_TRANSFER_PLATZ + 4);
    EXPECT_EQ(Zeilen_Ids.anzahl, 1) << "the row-id list is put back";
}

// The views with a pointer shown: the timer plays the animation slots only
// beside one.
class Info_Zeiger_Test : public Info_Test {
protected:
    void SetUp() override
    {
        Info_Test::SetUp();
        // the timer plays the slots only beside a pointer that is shown
        zeiger.Breite = zeiger.Hoehe = zeiger.Frames = 1;
        zeiger.Bild_Screen = Alloc_Bild(1, 1, 16);
        zeiger.Hintergrund = Alloc_Bild(1, 1, 16);
        Set_Pointer(&zeiger);
        StdPointer = UhrPointer = &zeiger;
        Show_Pointer();
    }
    void TearDown() override
    {
        StdPointer = std_vorher;
        UhrPointer = uhr_vorher;
        Info_Test::TearDown();
    }
    // the pointer stays the current one until the mouse is closed
    void Nach_Maus_Ende() override
    {
        Free_Bild(zeiger.Bild_Screen);
        Free_Bild(zeiger.Hintergrund);
    }
    Pointer zeiger;
    Pointer* const std_vorher = StdPointer;
    Pointer* const uhr_vorher = UhrPointer;
};

// A crest turning in slot 0 (the menu's) holds while a full-screen view
// covers the screen: its frames carry the page under the view. It turns again
// once the view is left.
TEST_F(Info_Zeiger_Test, ACrestTurningBehindAFullScreenViewHoldsUntilItCloses)
{
    constexpr int X = 565, Y = 25, SEITE = 56, FRAMES = 97;
    Bild* streifen = Alloc_Bild(SEITE, SEITE, 16);
    ASSERT_NE(streifen, nullptr);
    Fill_Rect(streifen, 0, 0, SEITE, SEITE, 0xF800);
    struct Fall {
        const char* name;
        void (*oeffnen)();
        bool karte_bleibt;  // the view leaves its picture on the screen
    } faelle[] = {
        {"the player card", [] { Show_Spieler_Info(0, 24 * INFO_VEREIN); }, true},
        {"the club screen", [] { Show_Vereinsinfo(ANDERER); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // every frame the same picture: the frame count shows whether it played
        Anim_Slot_Setzen(streifen, X, Y, SEITE, SEITE, FRAMES, 1, 0, 0);
        Rechtsklick(Host_Time_Us() + 500000);
        f.oeffnen();
        EXPECT_EQ(Anim_Slot[0].Frame, 0) << "no frame was played over the view";
        EXPECT_EQ(Anim_Slot[0].Laeuft, 1);
        if (f.karte_bleibt) {
            int fremd = 0;
            for (int y = Y; y < Y + SEITE; y++)
                for (int x = X; x < X + SEITE; x++)
                    fremd += Lese_U16(Screen_Bild.Map->Pixel + y * Screen_Bild.Map->Zeilen_Bytes + 2 * x) !=
                             Lese_U16(Arbeits_Bild->Map->Pixel + y * Arbeits_Bild->Map->Zeilen_Bytes + 2 * x);
            EXPECT_EQ(fremd, 0) << "the card's corner shows the card";
        }
        Anim_Slot_Loeschen(0);
    }
    Free_Bild(streifen);
}

// ---- The club information screen ----

TEST_F(Info_Test, HeadToHeadTendencyAndHand)
{
    uint8_t* b = Gegner_Bilanz_Tabelle[0][ANDERER];
    std::fill(b, b + 10, 255);
    EXPECT_EQ(Calc_Vereinsinfo_Tendenz(ANDERER, VEREINSINFO_GESAMT), 0) << "never met";
    EXPECT_EQ(Get_Vereinsinfo_Hand(0), 2) << "the middle hand";
    b[5] = 0x31;  // home 3:1
    b[6] = 0x21;  // home 2:1
    b[0] = 0x02;  // away 0:2
    b[1] = 0x11;  // away 1:1
    struct Fall {
        int modus, summe, hand;
    } faelle[] = {{VEREINSINFO_HEIM, 2, 3}, {VEREINSINFO_AUSWAERTS, -1, 2}, {VEREINSINFO_GESAMT, 1, 2}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(Calc_Vereinsinfo_Tendenz(ANDERER, f.modus), f.summe) << f.modus;
        EXPECT_EQ(Get_Vereinsinfo_Hand(f.summe), f.hand) << f.modus;
    }
    EXPECT_EQ(Get_Vereinsinfo_Hand(9), 4);
    EXPECT_EQ(Get_Vereinsinfo_Hand(-9), 0);
    std::string t;
    Get_Vereinsinfo_Bilanz(t, ANDERER);
    EXPECT_EQ(t, std::string(Get_Text(321)) + "3:1,2:1" + Get_Text(322) + Get_Text(323) + "0:2,1:1");
}

// The place line names the league "in der" takes, a foreign one with its
// country; the goals line keeps scored and conceded per game apart.
TEST_F(Info_Test, ThePlaceLineNamesTheLeagueAndTheGoalsLineKeepsItsNumbersApart)
{
    Init_Ligen();
    for (int liga : {0, 5, 8}) {
        SCOPED_TRACE(liga);
        const int verein = Liga_Status.Erster_Verein[liga] + 2;
        Tabelle_Zaehler.Spiele[2] = uint16_t(3 << 11 | 10);
        const std::string erwartet = std::string("4") + Get_Text(714) + Get_Text(liga == 0 ? 406 : 410);
        const std::string zeile = Vereinsinfo_Platz_Zeile(verein);
        EXPECT_EQ(zeile.substr(0, erwartet.size()), erwartet) << zeile;
    }
    const int verein = Liga_Status.Erster_Verein[0] + 2;
    Tabelle_Zaehler.Tore[2] = 14;
    Tabelle_Zaehler.Gegentore[2] = 8;
    EXPECT_EQ(Vereinsinfo_Quote_Zeile(verein, VEREINSINFO_HEIM),
              std::string(Get_Text(314)) + Get_Text(304) + ": 1.4 : 0.8");
}

TEST_F(Info_Test, TheOwnClubAndTheNationalTeamGetNoHeadToHead)
{
    std::fill(Gegner_Bilanz_Tabelle[0][INFO_VEREIN], Gegner_Bilanz_Tabelle[0][INFO_VEREIN] + 10, 0x30);
    for (int verein : {INFO_VEREIN, int(NATIONALTEAM_HEIM)}) {
        std::string t;
        Get_Vereinsinfo_Bilanz(t, verein);
        EXPECT_EQ(t, "") << verein;
        EXPECT_EQ(Calc_Vereinsinfo_Tendenz(verein, VEREINSINFO_GESAMT), 0) << verein;
    }
}

// The screen as the club screen shows it, looked at while it is open.
uint16_t gesehen = 0;
void Hinsehen(void*) { gesehen = Vram16(size_t(240 * 640 + 10) * 2); }

TEST_F(Info_Test, TheClubScreenDrawsItsPictureOrWithLittleMemoryThePlate)
{
    uint64_t t = Rechtsklick(Host_Time_Us() + 200000);
    int uhr = Host_Timer_Add(uint32_t(t - 100000 - Host_Time_Us()), Hinsehen, nullptr);
    Show_Vereinsinfo(ANDERER);
    Host_Timer_Remove(uhr);
    const uint16_t mit_bild = gesehen;
    EXPECT_EQ(Spinfo_Speicher_Frei(), 1);

    Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, 0);
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0);
    // room for the plate, not for the full-screen picture's test; the image
    // cache gives back what it holds (the plates the first showing kept) when
    // memory runs short, so it starts empty
    Mem_Liste_Free_All(0);
    Dos_Heap_Budget(size_t(1) << 40);
    Dos_Heap_Budget((size_t(1) << 40) - Dos_Heap_Frei() + 1900000);
    EXPECT_EQ(Spinfo_Speicher_Frei(), 0);
    t = Rechtsklick(Host_Time_Us() + 200000);
    uhr = Host_Timer_Add(uint32_t(t - 100000 - Host_Time_Us()), Hinsehen, nullptr);
    Show_Vereinsinfo(ANDERER);
    Host_Timer_Remove(uhr);
    Dos_Heap_Budget(0);
    EXPECT_NE(gesehen, mit_bild) << "the plate over the dark screen, not the picture";
}

// The screen it was opened from (the offer screen, say) stands whole again
// when the club screen is left, not only where its caller redraws.
TEST_F(Info_Test, LeavingTheClubScreenPutsTheWholeScreenUnderItBack)
{
    Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, 0x1234);
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Rechtsklick(Host_Time_Us() + 200000);
    Show_Vereinsinfo(ANDERER);
    int anders = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) anders += Screen(x, y) != 0x1234;
    EXPECT_EQ(anders, 0) << "pixels of the club screen left over";
    const uint8_t* mitte = Arbeits_Bild->Map->Pixel + 240 * Arbeits_Bild->Map->Zeilen_Bytes + 2 * 320;
    EXPECT_EQ(mitte[0] | mitte[1] << 8, 0x1234) << "the work picture as it was";
}

// The club view's press cases on "Zurück", the hand going on to "Auswärts"
// above it: a press let go on "Zurück" leaves the view, a right press
// anywhere too; one let go off it leaves nothing (a right click then does),
// and the view is never switched to the away games.
class Vereinsinfo_Druck : public Info_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Vereinsinfo_Druck, APressOnTheBackButtonLeavesTheViewNeverTheNeighbour)
{
    const Druck_Fall& f = GetParam();
    Start_Flags.PROTOKOLL = 1;
    Protokoll_Anlegen();
    const uint64_t t = f.skript(Host_Time_Us() + 500000, 276 + 36, 425 + 8, 276 + 36, 380 + 8);
    const uint64_t rechts = t + 500000;
    Rechtsklick(rechts);
    Show_Vereinsinfo(ANDERER);
    EXPECT_EQ(Host_Time_Us() < rechts, f.knopf == 2 || Druck_Erwartet(f, true) > 0) << "left by the case itself";
    const std::string p = Protokoll_Text();
    size_t n = 0;
    for (size_t i = p.find("Draw_Vereinsinfo"); i != std::string::npos; i = p.find("Draw_Vereinsinfo", i + 1)) n++;
    EXPECT_EQ(n, 1u) << "drawn on opening only";
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Vereinsinfo_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Info_Test, TheViewButtonsSelectOneViewAlone)
{
    Start_Flags.PROTOKOLL = 1;
    Protokoll_Anlegen();
    uint64_t t = Ui_Spiel_Klick(374 + 36, 380 + 8, 1, Host_Time_Us() + 200000);
    t = Ui_Spiel_Klick(276 + 36, 425 + 8, 1, t + 300000);  // "Zurück"
    Show_Vereinsinfo(ANDERER);
    const std::string p = Protokoll_Text();
    size_t n = 0;
    for (size_t i = p.find("Draw_Vereinsinfo"); i != std::string::npos; i = p.find("Draw_Vereinsinfo", i + 1)) n++;
    EXPECT_EQ(n, 2u) << "drawn on opening and for the new view";
}

}  // namespace
