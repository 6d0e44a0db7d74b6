// The office: the enable rules of the menus by game level, the page check, the
// turn that ends only by a press on "Zudada", the foreigner rule at kick-off,
// the corner that ends the game only when the manager says so, the desktop's
// drag limits, designs and ticker, and the desktop's texts.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/zuruecksetzen.h"
#include "business/finanzen.h"
#include "screens/club/menu_finanzen.h"
#include "screens/club/menu_verein.h"
#include "screens/office/desktop.h"
#include "screens/office/menu_haupt.h"
#include "screens/office/menu_saison.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/statuszeile.h"
#include "screens/office/termine.h"
#include "screens/office/ticker.h"
#include "screens/squad/menu_setup.h"
#include "screens/squad/menu_spieler.h"
#include "setup/editor.h"
#include "setup/editor_daten.h"
#include "setup/menu_optionen.h"
#include "setup/spielstand.h"
#include "presentation/zeitung.h"
#include "support/bild_test.h"
#include "support/datei_aenderungen.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/rundgang.h"
#include "support/spielstand_datei.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "platform/dos/dos.h"
#include "system/cache.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "ui/fbutton.h"
#include "ui/s_buttons.h"
#include "ui/textbox.h"
#include "ui/requester.h"
#include "system/eingabe.h"
#include "ui/wappen.h"
#include "ui/warnlampen.h"
#include "world/formation.h"
#include "world/gegner_bilanz.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"

namespace {

// ---- Enable rules ----------------------------------------------------------------

struct Knopf {
    const char* name;
    FButton* leiste;
    int slot;
};
const Knopf KNOEPFE[] = {
    {"Saison Freundschaftsspiele", Saison_FButtons, 2}, {"Saison Hallenturnier", Saison_FButtons, 4},
    {"Statistik Highscore", Statistik_FButtons, 3},     {"Spieler Suchen", Spieler_FButtons, 1},
    {"Spieler Vertraege", Spieler_FButtons, 2},         {"Termine Verlegen", Termine_FButtons, 5},
    {"Termine Trainingslager", Termine_FButtons, 6},    {"Setup TOTO", Setup_FButtons, 4},
    {"Setup Training", Setup_FButtons, 5},              {"Finanzen Festgeld", Finanzen_FButtons, 2},
    {"Finanzen Kredit", Finanzen_FButtons, 5},          {"Finanzen Uebersicht", Finanzen_FButtons, 7},
    {"Verein Umfeld", Verein_FButtons, 4},              {"Verein Marketing", Verein_FButtons, 6},
    {"Verein Bilanz", Verein_FButtons, 7},              {"Optionen Vereinswechsel", Optionen_FButtons, 7},
};

TEST(Set_Menu_Freigaben, EachLevelOpensItsPagesAndLamps)
{
    // per button: levels 1, 2, 3, the national coach (-1: as it was before)
    const int soll[][4] = {
        {0, 0, 1, -1}, {0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, 0},
        {1, 1, 1, 0},  {0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {1, 1, 1, 0}, {0, 0, 1, 0},
        {1, 1, 1, 0},  {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 1, 0},
    };
    // lamps 0-9 per case; lamps 2, 5, 6, 7 keep the 7 they were given
    const int lampen[4][WARNLAMPEN] = {
        {0, 0, 7, 0, 0, 7, 7, 7, 0, 0},
        {0, 0, 7, 1, 1, 7, 7, 7, 1, 0},
        {1, 1, 7, 1, 1, 7, 7, 7, 1, 1},
        {0, 0, 7, 0, 0, 7, 7, 7, 0, 0},
    };
    for (int fall = 0; fall < 4; fall++)
        for (uint8_t vorher : {uint8_t(0), uint8_t(1)}) {
            SCOPED_TRACE(::testing::Message() << "case " << fall << ", enabled before " << int(vorher));
            Alles_Zuruecksetzen();
            for (const Knopf& k : KNOEPFE) k.leiste[k.slot].Aktiv = vorher;
            for (uint8_t& l : Warnlampen_Aktiv) l = 7;
            Nationaltrainer_Tausch = fall == 3;
            Set_Menu_Freigaben(fall == 3 ? 3 : fall + 1);  // the swap wins over the level
            for (size_t i = 0; i < std::size(KNOEPFE); i++) {
                const int s = soll[i][fall];
                EXPECT_EQ(KNOEPFE[i].leiste[KNOEPFE[i].slot].Aktiv, s < 0 ? vorher : s) << KNOEPFE[i].name;
            }
            for (int l = 0; l < WARNLAMPEN; l++) EXPECT_EQ(Warnlampen_Aktiv[l], lampen[fall][l]) << "lamp " << l;
            for (const TextButton& t : Transfer_Buttons) EXPECT_EQ(t.Aktiv, fall == 3 ? 0 : 1) << t.Text;
        }
    Alles_Zuruecksetzen();
}

TEST(Set_Menu_Freigaben, LevelZeroChangesOnlyTheTransferButtons)
{
    Alles_Zuruecksetzen();
    for (const Knopf& k : KNOEPFE) k.leiste[k.slot].Aktiv = 0;
    for (uint8_t& l : Warnlampen_Aktiv) l = 5;
    for (TextButton& t : Transfer_Buttons) t.Aktiv = 0;
    Set_Menu_Freigaben(0);
    for (const Knopf& k : KNOEPFE) EXPECT_EQ(k.leiste[k.slot].Aktiv, 0) << k.name;
    for (uint8_t l : Warnlampen_Aktiv) EXPECT_EQ(l, 5);
    for (const TextButton& t : Transfer_Buttons) EXPECT_EQ(t.Aktiv, 1) << t.Text;
    Alles_Zuruecksetzen();
}

TEST(Find_Erste_Seite, ADisabledRememberedPageOpensTheFirstEnabledOne)
{
    Alles_Zuruecksetzen();
    Set_Menu_Freigaben(1);  // Spieler: "Transfer" on, "Suchen" and "Verträge" off
    int32_t seite = 1;
    Find_Erste_Seite(Spieler_FButtons, &seite);
    EXPECT_EQ(seite, 0);
    seite = 7;  // Setup: "Aufstellung" stays enabled at level 1
    Find_Erste_Seite(Setup_FButtons, &seite);
    EXPECT_EQ(seite, 7);
    FButton leer[FBUTTON_LEISTE] = {};
    seite = 4;
    Find_Erste_Seite(leer, &seite);
    EXPECT_EQ(seite, 4) << "no enabled button: the page stays";
    Alles_Zuruecksetzen();
}

// ---- The turn ----------------------------------------------------------------------

constexpr int ZUDADA_X = 600, ZUDADA_Y = 440;

class Buero_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Start_Flags.NOVIDEO = 1;
        Schwierigkeit = 3;
        Ein_Mensch(5, Mensch_Flagge::Lassen);
        std::snprintf(Manager[0].Name, sizeof Manager[0].Name, "Test");
        // the club's squad: players 100-117 of the home country, the first
        // eleven in the places 0-10
        for (int i = 0; i < 24; i++) Kader_Tabelle[5 * 24 + i] = uint16_t(i < 18 ? 100 + i : 0xFFF);
        for (int p = 100; p < 118; p++) Set_Spieler_Land(p, 0);
        schirm.Auf(Arbeits_Bild);
    }
    void TearDown() override
    {
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "the turn ended only by the guard";
        Optionen_Matrix[7][7] = 0;
        Land_Markiert[7] = 1;
        Ui_Spiel::TearDown();
    }
    void Auslaender(int n)
    {
        // nationality 7 counts as foreign once the options take its mark away
        Land_Markiert[7] = 0;
        for (int p = 100; p < 100 + n; p++) Set_Spieler_Land(p, 7);
    }
    // The data folder is the build's own, shared by every test that runs at
    // the same time; a test that writes into it works on a copy of its own.
    std::string Eigene_Daten(const char* name)
    {
        namespace fs = std::filesystem;
        const fs::path daten = fs::path(dir.pfad()) / "daten";
        fs::remove(daten);
        fs::copy(fs::path(ELF_GAMEDIR) / "daten", daten, fs::copy_options::recursive);
        std::string host;
        EXPECT_TRUE(Dos_Host_Pfad(Make_Path(name, DIR_DATEN), host));
        EXPECT_EQ(fs::path(host).parent_path(), daten);
        return host;
    }
    // The lines of the protocol that hold `text`.
    size_t Protokoll_Zaehlen(const std::string& text) const
    {
        const std::string p = dir.lese("protokol.txt");
        size_t n = 0;
        for (size_t i = p.find(text); i != std::string::npos; i = p.find(text, i + 1)) n++;
        return n;
    }
    Menu_Schirm schirm;
    int16_t gegner[4] = {-1, -1, -1, -1};
    uint8_t art[4] = {33, 33, 33, 33};
};

TEST_F(Buero_Test, TheTurnGoesOnUntilZudadaIsPressed)
{
    // a click on the desk first: the turn goes on
    const uint64_t t = Ui_Spiel_Klick(300, 465);
    const uint64_t zudada = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 200000);
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
    EXPECT_GE(Host_Time_Us(), zudada - 30000) << "the turn ended before the press on Zudada";
    EXPECT_EQ(Menu_Zustand.uhr_an, 0);
    EXPECT_EQ(Menu_Zustand.uhr_abgelaufen, 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

// A quick press on "Zudada" made after the office before closed and before
// this one opens (an impatient second click, a click on a screen between two
// turns that took none) is no press of this desk, whether the pointer stays
// there or has moved on: the next manager's turn goes on until he presses it.
// So is a double click made while the day was computed, with no poll between
// the turns: the office's first poll takes it in from the window.
TEST_F(Buero_Test, APressMadeBeforeTheOfficeOpensDoesNotEndTheTurn)
{
    for (const bool gepollt : {true, false})
        for (const bool bleibt : {true, false}) {
            SCOPED_TRACE(gepollt ? "the screens between the turns polled" : "no poll between the turns");
            SCOPED_TRACE(bleibt ? "the pointer stays on Zudada" : "the pointer has moved on");
            uint64_t t = 0;
            if (gepollt) {
                t = Ui_Spiel_Kurzklick(ZUDADA_X, ZUDADA_Y, 1, Host_Time_Us() + 10000);
                if (!bleibt) Host_Script_Event(t + 20000, Maus_Bewegung(300, 240));
                // the screens between the turns take no press
                while (Host_Time_Us() < t + 40000) Poll_Maus();
            } else {
                t = DRUCK_VOR_DER_SEITE.skript(Host_Time_Us(), ZUDADA_X, ZUDADA_Y, bleibt ? ZUDADA_X : 300,
                                               bleibt ? ZUDADA_Y : 240);
            }
            const uint64_t zudada = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 1000000);
            EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
            EXPECT_GE(Host_Time_Us(), zudada - 30000) << "the turn ended on the press made before the office";
        }
}

// A double click on "Zudada" with the next manager's desk opening at once (no
// newspaper between): the second press, 0.08 s after the first, lands on his
// "Zudada" while his office builds or has just come up. A hand-over between
// two managers' desks takes no press made before the new one stood a moment;
// the same manager's desk opened again is no hand-over.
TEST_F(Buero_Test, ADoubleClickOnZudadaEndsOnlyTheTurnItWasMadeOn)
{
    Manager_Anzahl = 2;
    Manager[1].Verein = 9;
    Vereins_Flags[9] |= F_MENSCH;
    std::snprintf(Manager[1].Name, sizeof Manager[1].Name, "Zweiter");
    for (int i = 0; i < 24; i++) Kader_Tabelle[9 * 24 + i] = uint16_t(i < 18 ? 200 + i : 0xFFF);
    for (int p = 200; p < 218; p++) Set_Spieler_Land(p, 0);
    const auto Doppelklick = [](uint64_t ab) {
        const uint64_t t = Ui_Spiel_Kurzklick(ZUDADA_X, ZUDADA_Y, 1, ab, 20000);
        Ui_Spiel_Kurzklick(ZUDADA_X, ZUDADA_Y, 1, t + 80000 - 30000, 20000);
    };
    // manager 0's desk, then manager 1's: his turn goes on to his own press
    Doppelklick(Host_Time_Us() + 300000);
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
    uint64_t zudada = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, Host_Time_Us() + 1500000);
    EXPECT_EQ(Menu_Haupt(1, gegner, art), 0);
    EXPECT_GE(Host_Time_Us(), zudada - 30000) << "the second press of the double click ended manager 1's turn";
    // and back to manager 0 the same way
    Doppelklick(Host_Time_Us() + 300000);
    EXPECT_EQ(Menu_Haupt(1, gegner, art), 0);
    zudada = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, Host_Time_Us() + 1500000);
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
    EXPECT_GE(Host_Time_Us(), zudada - 30000) << "the second press of the double click ended manager 0's turn";
    // one manager's desk opened again takes a press at once, once it has
    // stood the quarter second of a page that came by itself
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    const uint64_t frueh = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, Ui_Spiel_Seite_Steht());
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
    EXPECT_LT(Host_Time_Us(), frueh + 300000) << "the same manager's desk waited as for a hand-over";
    Manager_Anzahl = 1;
}

TEST_F(Buero_Test, FourForeignersAreRefusedWhileTimeIsLeft)
{
    Auslaender(4);
    Requester_Antworten({1});  // the corner's question: yes, end the game
    uint64_t t = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, Ui_Spiel_Seite_Steht());
    t = Ui_Spiel_Klick(320, 240, 1, t + 300000);  // the notice goes
    Ui_Spiel_Klick(639, 0, 1, t + 300000);
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 1) << "only the corner ended it";
    ASSERT_FALSE(Requester_Aufrufe().empty());
    EXPECT_EQ(Requester_Aufrufe()[0].text, "Zu viele Ausl\x84nder im Team!");
    EXPECT_EQ(Zaehle_Auslaender_Elf(5), 4);
}

TEST_F(Buero_Test, WhenTheClockRunsOutTheTurnEndsWithTheAutomaticLineUp)
{
    Auslaender(4);
    Formation_Wahl[0][0] = 3;
    Optionen_Matrix[7][7] = 60;  // one sweep marks every cell
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
    EXPECT_EQ(Formation_Wahl[0][0], 3) << "the preset is back after the line-up";
    int elf = 0;
    for (int i = 0; i < 24; i++) elf += (Kader_Tabelle[5 * 24 + i] & KADER_ELF) != 0;
    EXPECT_EQ(elf, 11) << "the computer chose an eleven";
    EXPECT_TRUE(Requester_Aufrufe().empty()) << "no notice once the time is up";
    EXPECT_EQ(Menu_Zustand.uhr_abgelaufen, 0);
}

// The corner's question ends the game on "Ja" alone: a left click beside it
// (on the desk below the box) keeps the game, as a right click or "Nein" do.
TEST_F(Buero_Test, TheCornerEndsTheGameOnlyWhenTheManagerSaysSo)
{
    Knopf_Masken();
    struct Fall {
        const char* was;
        int x, y, knopf;
        bool ende;
    } faelle[] = {
        {"a left click on the desk below the box", 360, 330, 1, false},
        {"a left click on the desk beside the box", 40, 200, 1, false},
        {"a right click on the desk", 360, 330, 2, false},
        {"Nein", 412, 228, 1, false},
        {"Ja", 212, 228, 1, true},
    };
    for (const Fall& f : faelle) {
        const uint64_t ecke = Ui_Spiel_Klick(639, 0, 1, Ui_Spiel_Seite_Steht());
        const uint64_t antwort = Ui_Spiel_Klick(f.x, f.y, f.knopf, ecke + MAUS_BOX_REAKTION_US + 300000);
        if (!f.ende) Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, antwort + 300000);
        EXPECT_EQ(Menu_Haupt(0, gegner, art), f.ende ? 1 : 0) << f.was;
        EXPECT_GE(Host_Time_Us(), antwort) << f.was << ": the office closed before the answer";
        ASSERT_EQ(Requester_Aufrufe().size(), 1u) << f.was;
        EXPECT_EQ(Requester_Aufrufe()[0].text, "Wollen Sie das Spiel wirklich beenden?");
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Requester_Reset();
    }
}

TEST_F(Buero_Test, AnIconOpensItsSubmenuAndHauptMenuComesBack)
{
    // "Saison", in it "Tabelle" is shown; "Haupt@Menu" back, then kick-off
    uint64_t t = Ui_Spiel_Klick(16 + 24, 350 + 24, 1, Ui_Spiel_Seite_Steht());
    t = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 300000);
    Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 300000);
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
    EXPECT_EQ(Saison_Seite, 7);
    EXPECT_EQ(Saison_FButtons[7].Gewaehlt, 1);
    EXPECT_EQ(std::string(Hintergrund_Name), "hghauptm.all") << "the office's background again";
}

TEST_F(Buero_Test, BackFromASubmenuTheTurningCrestStandsOnTheOfficeAgain)
{
    // "Saison", "Haupt@Menu", a moment in the office for the crest to turn,
    // then kick-off
    uint64_t t = Ui_Spiel_Klick(16 + 24, 350 + 24, 1, Ui_Spiel_Seite_Steht());
    t = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 300000);
    Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 600000);
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
    Bild* buero = Load_All(Make_Path("hghauptm.all", DIR_GRAFIK), nullptr, 16, 1);
    Bild* saison = Load_All(Make_Path("hgsaison.all", DIR_GRAFIK), nullptr, 16, 1);
    ASSERT_TRUE(buero && saison);
    auto pixel = [](const Bild* b, int x, int y) {
        return Lese_U16(b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x);
    };
    // where the two backgrounds differ round the crest, the screen shows the office's
    int wie_buero = 0, wie_saison = 0;
    for (int y = 25; y < 25 + 56; y++)
        for (int x = 565; x < 565 + 56; x++) {
            const uint16_t b = pixel(buero, x, y), s = pixel(saison, x, y), sc = pixel(&Screen_Bild, x, y);
            if (b == s) continue;
            wie_buero += sc == b;
            wie_saison += sc == s;
        }
    EXPECT_GT(wie_buero, 0);
    EXPECT_EQ(wie_saison, 0) << "the submenu's background shows round the crest";
    Free_Bild(buero);
    Free_Bild(saison);
}

// The press cases on "Saison", the hand going on to its neighbour "Termine"
// or onto the desk's widgets: "Saison" opens, once for the press (a second
// quick press belongs to the menu it opened), never the neighbour, and a
// right press opens nothing. "Haupt@Menu" and then "Zudada" lie at the same
// place: a lost press would end the turn on the first of them.
std::vector<std::string> Gezeigte_Schirme;

class Buero_Druck_Faelle : public Buero_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Buero_Druck_Faelle, APressOnTheBarOpensTheMenuItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    const int x = FBUTTON_PLATZ[5][0] + 24, y = FBUTTON_PLATZ[5][1] + 24;
    const int weiter[][2] = {{FBUTTON_PLATZ[6][0] + 24, FBUTTON_PLATZ[6][1] + 24}, {330, 300}};
    // a busy machine: every poll costs 20 ms
    Host_Set_Auto_Advance_Us(20000);
    Schirm_Beobachter = [](const char* schirm) { Gezeigte_Schirme.push_back(schirm); };
    for (const auto& n : weiter) {
        SCOPED_TRACE(n[0]);
        Gezeigte_Schirme.clear();
        uint64_t t = f.skript(Host_Time_Us() + 300000, x, y, n[0], n[1]);
        t = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 300000);
        Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 300000);
        EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
        const std::vector<std::string> soll =
            f.knopf == 1 ? std::vector<std::string>{"Menu_Haupt", "Menu_Saison"} : std::vector<std::string>{"Menu_Haupt"};
        EXPECT_EQ(Gezeigte_Schirme, soll);
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
    Schirm_Beobachter = nullptr;
    Host_Set_Auto_Advance_Us(1000);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Buero_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// The hand comes onto "Saison", presses and goes on onto the desk all in one
// moment (a quick hand, or a busy machine that hands the events over
// together): the bar never saw the pointer on its button, and the desk's
// widget lies where the hand went. "Saison" opens, each time.
TEST_F(Buero_Test, APressWithTheHandArrivingAndGoingOnAtOnceOpensItsMenu)
{
    const int x = FBUTTON_PLATZ[5][0] + 24, y = FBUTTON_PLATZ[5][1] + 24;
    // a busy machine: every poll costs 20 ms, so the press is over before
    // the round's first look
    Host_Set_Auto_Advance_Us(20000);
    Schirm_Beobachter = [](const char* schirm) { Gezeigte_Schirme.push_back(schirm); };
    for (const auto& n : {std::pair{300, 240}, std::pair{330, 300}, std::pair{FBUTTON_PLATZ[6][0] + 24, FBUTTON_PLATZ[6][1] + 24}}) {
        SCOPED_TRACE(n.first);
        Gezeigte_Schirme.clear();
        const uint64_t t = Host_Time_Us() + 300000;
        Host_Script_Event(t, Maus_Bewegung(x, y));
        Host_Script_Event(t, Maus_Knopf(1, x, y));
        Host_Script_Event(t, Maus_Knopf(0, x, y));
        Host_Script_Event(t, Maus_Bewegung(n.first, n.second));
        const uint64_t z = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 300000);
        Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, z + 300000);
        EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
        EXPECT_EQ(Gezeigte_Schirme, (std::vector<std::string>{"Menu_Haupt", "Menu_Saison"}));
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
    Schirm_Beobachter = nullptr;
    Host_Set_Auto_Advance_Us(1000);
}

// The paper waiting as the office opens is paid as it opens, after the desk
// was drawn, and closes onto that picture: the screen the player then sees
// shows the balance less its price (the season's place bonus with it), as the
// desk drawn anew does, not the balance from before. The box's changed figures
// are drawn again alone while nothing lies over them: the desk is drawn once,
// as on a day without the paper. A widget stacked over the figures, and the
// club-image gauge moved by the money, have it drawn whole.
TEST_F(Buero_Test, AfterTheWaitingPaperTheAccountShowsTheBalanceLessItsPrice)
{
    struct Fall {
        const char* name;
        bool zeitung, ueber_den_zahlen, praemie;
        int zeichnungen;  // of the desk, in the turn
    } faelle[] = {
        {"no paper", false, false, false, 1},
        {"the paper", true, false, false, 1},
        {"the previous meetings over the figures", true, true, false, 2},
        {"the place bonus moves the gauge", true, false, true, 2},
    };
    Start_Flags.PROTOKOLL = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Desktop_Standard(Desktop_Widget);
        if (f.ueber_den_zahlen) {
            Widget_Satz w = Get_Widget(12);
            w.x = 60;
            w.y = 130;
            Set_Widget(12, w);
        }
        // the office takes its desk from the manager's store
        Set_S_Buttons(0);
        News_Ungelesen = f.zeitung ? 1u : 0u;
        // the gauge reads the balance in steps of 50,000 DM: a bonus of
        // eighteen places at the third level moves it from here
        Manager[0].Kontostand = 100003;
        Manager[0].Liga = 2;
        Saisonende_Flag = f.praemie;
        Manager[0].Ereignis[6] = f.praemie ? 18 : 0;
        const int32_t vorher = Manager[0].Kontostand;
        const uint8_t ansehen = Calc_Vereinsansehen(0);
        const size_t zeilen = Protokoll_Zaehlen("FButton Beg");
        // a right press closes the paper (one that closed at once leaves it
        // to the empty desk)
        const uint64_t t = Ui_Spiel_Klick(300, 465, 2, Host_Time_Us() + 1000000);
        const uint64_t z = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 300000);
        Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, z + 300000);
        EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
        Free_Ticker();
        Saisonende_Flag = 0;
        if (f.praemie) {
            EXPECT_GT(Manager[0].Kontostand, vorher);
            EXPECT_NE(Manager[0].Ansehen, ansehen) << "the bonus left the gauge where it stood";
        } else {
            EXPECT_EQ(Manager[0].Kontostand, vorher - (f.zeitung ? ZEITUNG_PREIS : 0));
        }
        EXPECT_EQ(News_Ungelesen, 0u);
        EXPECT_EQ(Protokoll_Zaehlen("FButton Beg") - zeilen, size_t(f.zeichnungen) * FBUTTON_LEISTE)
            << "desks drawn in the turn";
        // the desk the player sees against the desk drawn now: the account
        // box, the widgets over it and the gauge
        std::vector<uint16_t> gezeigt, neu;
        const auto Kaesten = [&](const std::function<uint16_t(int, int)>& px, std::vector<uint16_t>& v) {
            for (int n : {DESKTOP_KONTO_WIDGET, 12, DESKTOP_IMAGE_WIDGET}) {
                const Widget_Satz w = Get_Widget(n);
                for (int y = w.y; y < w.y + w.ho; y++)
                    for (int x = w.x; x < w.x + w.br; x++) v.push_back(px(x, y));
            }
        };
        Kaesten(Screen_Px, gezeigt);
        Draw_Desktop();
        Kaesten([](int x, int y) { return Px(Arbeits_Bild, x, y); }, neu);
        EXPECT_TRUE(gezeigt == neu) << "the screen shows another desk than the desk drawn now";
    }
}

// ---- Desktop -------------------------------------------------------------------------

TEST(Desktop, DragsStopAtTheScreenLinesAndTheMaskLimits)
{
    uint8_t maske[HMMASK_BYTES] = {};
    for (int r = 0; r < HMMASK_BYTES / 16; r++) {
        Schreibe_U32(maske + 16 * r, 200);
        Schreibe_U32(maske + 16 * r + 8, 600);
    }
    struct Fall {
        bool mit_maske;
        int x, y, w, h, soll_x, soll_y;
    } faelle[] = {
        {false, 50, 10, 100, 50, 50, 36},     // above line 36
        {false, 50, 420, 100, 50, 50, 390},   // below line 440
        {false, 600, 100, 100, 50, 540, 100}, // off the right edge
        {true, 100, 100, 100, 50, 200, 100},  // left of the mask's limit
        {true, 550, 100, 100, 50, 500, 100},  // beyond the mask's right limit
    };
    for (const Fall& f : faelle) {
        Hmmask = f.mit_maske ? maske : nullptr;
        int x = f.x, y = f.y;
        Clamp_Widget_Platz(&x, &y, f.w, f.h, 640, 480);
        EXPECT_EQ(x, f.soll_x) << f.x << "," << f.y;
        EXPECT_EQ(y, f.soll_y) << f.x << "," << f.y;
    }
    // a cleared mask is no mask
    std::memset(maske, 0, sizeof maske);
    Hmmask = maske;
    int x = 100, y = 100;
    Clamp_Widget_Platz(&x, &y, 100, 50, 640, 480);
    EXPECT_EQ(x, 100);
    Hmmask = nullptr;
}

TEST_F(Buero_Test, AMaskWithALimitOffTheScreenIsNoMask)
{
    // a damaged mask with a limit near the ends of the number range made the
    // drag's sums overflow; it is refused and the widgets move freely
    struct Fall {
        int32_t links, rechts;
        int soll_x;
    } faelle[] = {{200, 600, 200}, {0, 640, 200}, {-5, 600, 100}, {200, 641, 100}, {INT32_MAX, 600, 100},
                  {200, INT32_MIN, 100}};
    const std::string host = Eigene_Daten("hmmask.dat");
    for (const Fall& f : faelle) {
        Byte_Schreiber w;
        for (int r = 0; r < HMMASK_BYTES / 16; r++) {
            // the damage in the last line of the mask
            const bool letzte = r == HMMASK_BYTES / 16 - 1;
            w.i32(letzte ? f.links : 200);
            w.i32(0);
            w.i32(letzte ? f.rechts : 600);
            w.i32(0);
        }
        std::ofstream(host, std::ios::binary).write(reinterpret_cast<const char*>(w.data().data()),
                                                   std::streamsize(w.size()));
        Open_Hmmask();
        ASSERT_TRUE(Hmmask);
        int x = 100, y = 100;
        Clamp_Widget_Platz(&x, &y, 100, 50, 640, 480);
        EXPECT_EQ(x, f.soll_x) << f.links << " " << f.rechts;
        Close_Hmmask();
    }
}

TEST_F(Buero_Test, AKeptMaskGivesWayToEveryChangeOfItsFile)
{
    // the openings take the limits again while the file stands as read; a
    // change of any kind must show at the next opening
    namespace fs = std::filesystem;
    const std::string host = Eigene_Daten("hmmask.dat");
    const fs::path ordner = fs::path(host).parent_path();
    auto maske = [](int32_t links, int zeilen) {
        Byte_Schreiber w;
        for (int r = 0; r < zeilen; r++) {
            w.i32(links);
            w.i32(0);
            w.i32(600);
            w.i32(0);
        }
        return std::string(reinterpret_cast<const char*>(w.data().data()), w.size());
    };
    auto schreibe = [](const fs::path& p, const std::string& inhalt) {
        std::ofstream(p, std::ios::binary).write(inhalt.data(), std::streamsize(inhalt.size()));
    };
    auto links_nach_oeffnen = [] {
        Open_Hmmask();
        int x = 100, y = 100;
        if (Hmmask) Clamp_Widget_Platz(&x, &y, 100, 50, 640, 480);
        Close_Hmmask();
        return x;
    };
    const std::string a = maske(200, HMMASK_BYTES / 16), b = maske(300, HMMASK_BYTES / 16);
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        int soll_x;
    } faelle[] = {
        {"rewritten shorter", [&] { schreibe(host, maske(300, HMMASK_BYTES / 16 - 1)); }, 300},
        {"replaced by another file", [&] {
             schreibe(host + ".neu", b);
             fs::rename(host + ".neu", host);
         }, 300},
        {"deleted", [&] { fs::remove(host); }, 100},
        {"its folder replaced", [&] {
             fs::rename(ordner, ordner.string() + ".alt");
             fs::copy(ordner.string() + ".alt", ordner, fs::copy_options::recursive);
             schreibe(host + ".neu", b);
             fs::rename(host + ".neu", host);
         }, 300},
        // in-place writes within one step of the file clock keep their times:
        // only the whole reset can tell
        {"the whole reset", [&] {
             schreibe(host, b);
             Desktop_Reset();
         }, 300},
    };
    for (const Fall& f : faelle) {
        schreibe(host, a);
        // the file was written long before the first opening
        Dos_Datei_Uhr_Vor(int64_t(10) * 1000000000);
        EXPECT_EQ(links_nach_oeffnen(), 200) << f.was;
        EXPECT_EQ(links_nach_oeffnen(), 200) << f.was << ": kept";
        f.aendern();
        EXPECT_EQ(links_nach_oeffnen(), f.soll_x) << f.was;
        Dos_Datei_Uhr_Vor(0);
    }
}

TEST(Desktop, ThePriceSliderRunsFrom5To36)
{
    EXPECT_EQ(Eintrittspreis_Bei(0), 5);
    EXPECT_EQ(Eintrittspreis_Bei(124), 36) << "the last pixel column";
}

TEST(Desktop, DesignNamesStayInTheTemporaryDirectory)
{
    for (const char* gut : {"design", "meins1"}) EXPECT_EQ(Design_Name_Gueltig(gut), 1) << gut;
    for (const char* schlecht : {"", "../x", "a/b", "a\\b", "c:x", ".."})
        EXPECT_EQ(Design_Name_Gueltig(schlecht), 0) << schlecht;
}

class Design_Datei : public Buero_Test {};

TEST_F(Design_Datei, ASavedDesignLoadsByteForByteWithTheGaugeAt72x25)
{
    // every widget somewhere else on the screen, every byte behind the
    // places and sizes different
    for (int i = 0; i < DESKTOP_WIDGET_BYTES; i++) Desktop_Widget[i] = uint8_t(i * 7);
    for (int n = 0; n < DESKTOP_WIDGET_BYTES / DESKTOP_WIDGET_SATZ; n++)
        for (int k = 0; k < 4; k++) Schreibe_U32(Desktop_Widget + n * DESKTOP_WIDGET_SATZ + 4 * k, uint32_t(n * 17 + k * 5));
    uint8_t vorher[DESKTOP_WIDGET_BYTES];
    const int gauge = DESKTOP_IMAGE_WIDGET * DESKTOP_WIDGET_SATZ;
    Schreibe_U32(Desktop_Widget + gauge + 8, 72);
    Schreibe_U32(Desktop_Widget + gauge + 12, 25);
    std::memcpy(vorher, Desktop_Widget, sizeof vorher);
    Save_Design(Make_Path("design.hpt", DIR_TMP));
    std::memset(Desktop_Widget, 0, DESKTOP_WIDGET_BYTES);
    Load_Design(Make_Path("design.hpt", DIR_TMP));
    EXPECT_EQ(std::memcmp(vorher, Desktop_Widget, DESKTOP_WIDGET_BYTES), 0);
    EXPECT_EQ(dir.lese("tmp/design.hpt").size(), size_t(DESKTOP_WIDGET_BYTES));
}

TEST_F(Design_Datei, ATickerStartedBeforeItsStripStaysSilentUntilRestarted)
{
    Free_Ticker();
    Start_Ticker();
    EXPECT_EQ(Menu_Zustand.ticker_laeuft, 1);
    EXPECT_EQ(Anim_Slot[1].Laeuft, 0);
    Ticker_Streifen = Alloc_Bild(1000, 12, 16);
    Start_Ticker();
    EXPECT_EQ(Anim_Slot[1].Laeuft, 0) << "still silent";
    Stop_Ticker();
    Start_Ticker();
    EXPECT_EQ(Anim_Slot[1].Laeuft, 1);
    EXPECT_EQ(Anim_Slot[1].Frames, (1000 - 424) / 2);
    Free_Ticker();
    EXPECT_EQ(Anim_Slot[1].Laeuft, 0);
    EXPECT_EQ(Ticker_Streifen, nullptr);
}

// ---- Drag pictures, the drag, the palette -----------------------------------------------

// Each widget's ghost has the size of what moves: the bands and boxes their
// own, the rest the widget's; a text widget not yet drawn cannot be grabbed.
TEST_F(Buero_Test, EachWidgetsGhostHasTheSizeOfWhatMoves)
{
    struct Fall {
        int widget, br, ho;
    } faelle[] = {
        {0, 100, 100}, {1, -1, -1},  {2, 72, 72},   {4, 108, 76},  {7, 348, 42},
        {8, 340, 102}, {9, 152, 124}, {11, 144, 134}, {12, 356, 50}, {13, 72, 25},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.widget);
        Bild* b = Make_Widget_Bild(f.widget);
        if (f.br < 0) {
            EXPECT_EQ(b, nullptr);
            continue;
        }
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Map->Br, f.br);
        EXPECT_EQ(b->Map->Ho, f.ho);
        Free_Bild(b);
    }
}

// The ghost is the content alone: around the bands of the next match stays
// a see-through margin; without an opponent his curve's ghost is empty.
TEST_F(Buero_Test, AGhostIsTheContentAloneWithItsMarginSeeThrough)
{
    Naechster_Gegner = -1;
    auto pixel = [](Bild* b, int x, int y) { return Lese_U16(b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x); };
    Bild* b = Make_Widget_Bild(7);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pixel(b, 0, 0), 0);
    EXPECT_EQ(pixel(b, 347, 4), 0);
    EXPECT_EQ(pixel(b, 3, 30), 0);
    EXPECT_NE(pixel(b, 9, 9), 0) << "the upper band";
    EXPECT_NE(pixel(b, 9, 27), 0) << "the lower band";
    EXPECT_NE(pixel(b, 9, 9), pixel(b, 9, 27));
    Free_Bild(b);
    b = Make_Widget_Bild(9);
    ASSERT_NE(b, nullptr);
    bool leer = true;
    for (int y = 0; y < b->Map->Ho; y++)
        for (int x = 0; x < b->Map->Br; x++) leer &= pixel(b, x, y) == 0;
    EXPECT_TRUE(leer);
    Free_Bild(b);
}

// The next match's two lines stand on their bands, each centred on x 170 from
// the band's top.
TEST_F(Buero_Test, TheNextMatchLinesStandCentredOnTheirBands)
{
    struct Fall {
        int art;
        const char* zeile1;
    } faelle[] = {{0, "1. Kernliga"}, {1, "2. Kernliga"}};
    auto tinte = [](Bild* b, int x, int y) {
        return Lese_U16(b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x) == 0x0821;
    };
    const int vorher = Naechstes_Spiel_Art;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile1);
        Naechstes_Spiel_Art = f.art;
        std::string a, z;
        Make_Naechstes_Spiel_Text(a, z);
        EXPECT_EQ(a, f.zeile1);
        Bild* ist = Make_Widget_Bild(7);
        Bild* soll = Alloc_Bild(348, 42, 16);
        ASSERT_TRUE(ist && soll);
        Fill_Rect(soll, 0, 0, 348, 42, 0);
        Set_Font(soll, Helv09, 1, 1);
        Draw_Text_Zentriert(soll, a.c_str(), 170, 170, 12, 0x0821);
        Draw_Text_Zentriert(soll, z.c_str(), 170, 170, 30, 0x0821);
        int anders = 0, oben = 42;
        for (int y = 0; y < 42; y++)
            for (int x = 0; x < 348; x++) {
                anders += tinte(ist, x, y) != tinte(soll, x, y);
                if (tinte(ist, x, y)) oben = std::min(oben, y);
            }
        EXPECT_EQ(anders, 0);
        EXPECT_GE(oben, 8) << "no ink above the upper band";
        Free_Bild(ist);
        Free_Bild(soll);
    }
    Naechstes_Spiel_Art = vorher;
}

// The last results widget lists the manager's pairings up to the first empty
// one (a club against itself) and grows a row per result.
TEST_F(Buero_Test, TheLastResultsWidgetListsThePairingsUpToTheFirstEmptyOne)
{
    struct Fall {
        const char* name;
        int paare;  // pairings filled from the newest
        int leer;   // then this entry empty (-1: none)
        int anzahl;
        const char* titel;
    } faelle[] = {
        {"none", 0, -1, 0, "noch keine Ergebnisse..."},
        {"one: the title speaks of one game", 1, -1, 1, "das Ergebnis des letzten Spiels:"},
        {"three", 3, -1, 3, "die Ergebnisse der letzten 3 Spiele:"},
        {"a gap ends the list", 4, 2, 2, "die Ergebnisse der letzten 2 Spiele:"},
        {"all six", 6, -1, 6, "die Ergebnisse der letzten 6 Spiele:"},
    };
    // the ink of a title as the band's font writes it, for the title row's
    const auto tinte = [](const Bild* b, int x0, int y0) {
        int n = 0;
        for (int y = y0; y < y0 + 12; y++)
            for (int x = x0; x < x0 + 340; x++)
                n += Lese_U16(b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x) == 0x0821;
        return n;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Manager_Satz& m = Manager[0];
        std::memset(m.Letzte_Paarungen, 0, sizeof m.Letzte_Paarungen);
        std::memset(m.Letzte_Ergebnisse, 0, sizeof m.Letzte_Ergebnisse);
        for (int i = 0; i < f.paare; i++) {
            m.Letzte_Paarungen[2 * i] = 5;
            m.Letzte_Paarungen[2 * i + 1] = uint16_t(i == f.leer ? 5 : 6 + i);
            m.Letzte_Ergebnisse[i] = uint8_t(i + 16 * (i + 1));
        }
        Draw_Desktop();
        const Widget_Satz w = Get_Widget(8);
        EXPECT_EQ(w.ho, 14 * f.anzahl + 32);
        Bild* soll = Alloc_Bild(340, 16, 16);
        ASSERT_TRUE(soll);
        Fill_Rect(soll, 0, 0, 340, 16, 0);
        Set_Font(soll, Helv09, 1, 1);
        Draw_Text_Zentriert(soll, f.titel, 170, 170, 4, 0x0821);
        EXPECT_EQ(tinte(Arbeits_Bild, w.x + 8, w.y + 8 + 2), tinte(soll, 0, 2));
        Free_Bild(soll);
        // the last row's band carries the score at its right end
        if (f.anzahl) {
            bool schrift = false;
            const int y = w.y + 8 + 20 + 14 * (f.anzahl - 1);
            for (int dy = 0; dy < 10; dy++)
                for (int x = w.x + 8 + 304; x < w.x + 8 + 330; x++)
                    schrift |= Lese_U16(Arbeits_Bild->Map->Pixel + (y + dy) * Arbeits_Bild->Map->Zeilen_Bytes + 2 * x) ==
                               0x0821;
            EXPECT_TRUE(schrift);
        }
    }
}

// The ticker runs over the desk's foot from line 468. Six results at the
// built-in place would put the last row under it: the list then stands where a
// drag holds its ghost (340 x 102 above line 440); fewer rows, or the ticker
// switched off, leave it where it was.
TEST_F(Buero_Test, EveryResultRowStandsAboveTheTicker)
{
    struct Fall {
        const char* name;
        int anzahl;
        bool ticker;
        int y;
    } faelle[] = {
        {"six rows under a running ticker rise", 6, true, 440 - 102},
        {"five rows end above the ticker", 5, true, 368},
        {"without the ticker six rows stay", 6, false, 368},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Desktop_Standard(Desktop_Widget);
        Widget_Satz t = Get_Widget(DESKTOP_TICKER);
        t.sichtbar = f.ticker;
        Set_Widget(DESKTOP_TICKER, t);
        Manager_Satz& m = Manager[0];
        std::memset(m.Letzte_Paarungen, 0, sizeof m.Letzte_Paarungen);
        std::memset(m.Letzte_Ergebnisse, 0, sizeof m.Letzte_Ergebnisse);
        for (int i = 0; i < f.anzahl; i++) {
            m.Letzte_Paarungen[2 * i] = 5;
            m.Letzte_Paarungen[2 * i + 1] = uint16_t(6 + i);
            m.Letzte_Ergebnisse[i] = uint8_t(1 + 16 * (i % 3));
        }
        Draw_Desktop();
        const Widget_Satz w = Get_Widget(8);
        EXPECT_EQ(w.x, 150);
        EXPECT_EQ(w.y, f.y) << "the place is kept, so the hit test finds the list where it stands";
        // the last row's score is drawn where the record says
        const int zeile = w.y + 8 + 20 + 14 * (f.anzahl - 1);
        bool schrift = false;
        for (int y = zeile; y < zeile + 10 && y < 480; y++)
            for (int x = w.x + 8 + 304; x < w.x + 8 + 330; x++)
                schrift |= Lese_U16(Arbeits_Bild->Map->Pixel + y * Arbeits_Bild->Map->Zeilen_Bytes + 2 * x) == 0x0821;
        EXPECT_TRUE(schrift);
        if (f.ticker) {
            EXPECT_LE(zeile + 10, TICKER_OBEN);
        }
    }
    Desktop_Standard(Desktop_Widget);
}

// The desk takes its presses, each where it was made, until the clock
// reaches `ende`.
void Desk_Bis(uint64_t ende)
{
    Maus_Klicks klicks;
    klicks.Start();
    while (Host_Time_Us() < ende) {
        Eingabe_Abfragen();
        Maus_Klick k;
        while (klicks.Naechster(&k)) Find_Desktop_Widget(k);
    }
}

// A press on the previous meetings drags them up against line 36; the dragged
// widget goes on top, the one above it moves a level down.
TEST_F(Buero_Test, ADraggedWidgetStopsAtLine36AndGoesOnTop)
{
    Draw_Desktop();
    Widget_Satz gesicht = Get_Widget(0);
    gesicht.ebene = 13;  // the face lies above the meetings
    Set_Widget(0, gesicht);
    const uint64_t t = Host_Time_Us() + 30000;
    Host_Script_Event(t, Maus_Bewegung(300, 240));
    Host_Script_Event(t + 10000, Maus_Knopf(1, 300, 240));
    Host_Script_Event(t + 40000, Maus_Bewegung(330, 120));
    Host_Script_Event(t + 70000, Maus_Bewegung(350, 10));
    Host_Script_Event(t + 100000, Maus_Knopf(0, 350, 10));
    Desk_Bis(t + 150000);
    const Widget_Satz w = Get_Widget(12);
    EXPECT_EQ(w.x, 218 + 50);
    EXPECT_EQ(w.y, 36);
    EXPECT_EQ(w.ebene, 13);
    EXPECT_EQ(Get_Widget(0).ebene, 12);
    EXPECT_EQ(Get_Widget(13).ebene, 12) << "on the meetings' old level, not above it";
}

// A click on a widget that does not move the pointer (the right click that
// ends a page lands on the desktop so) leaves the desktop as it was: the
// built-in design lies inside the generated drag limits, so no widget jumps,
// and nothing is restacked, so the club-image gauge stays above the previous
// meetings it sits on.
TEST_F(Buero_Test, AClickWithoutMovingLeavesEveryWidgetWhereItWas)
{
    Open_Hmmask();
    Draw_Desktop();
    // on the meetings beside the gauge, and inside the top-left corner of
    // every widget (the account box and the opponent's curve stand close to
    // the icon arc)
    std::vector<std::pair<int, int>> stellen = {{400, 240}};
    for (int n = 0; n <= DESKTOP_IMAGE_WIDGET; n++) stellen.emplace_back(Get_Widget(n).x + 2, Get_Widget(n).y + 2);
    for (const int knopf : {2, 1})
        for (const auto& [x, y] : stellen) {
            SCOPED_TRACE(testing::Message() << "button " << knopf << " at " << x << "," << y);
            uint8_t vorher[DESKTOP_WIDGET_BYTES];
            std::memcpy(vorher, Desktop_Widget, sizeof vorher);
            const uint64_t t = Host_Time_Us() + 30000;
            Host_Script_Event(t, Maus_Bewegung(x, y));
            Host_Script_Event(t + 10000, Maus_Knopf(knopf, x, y));
            Host_Script_Event(t + 60000, Maus_Knopf(0, x, y));
            Desk_Bis(t + 100000);
            for (int n = 0; n <= DESKTOP_IMAGE_WIDGET; n++) {
                const Widget_Satz w = Get_Widget(n);
                const uint8_t* a = vorher + n * DESKTOP_WIDGET_SATZ;
                EXPECT_EQ(w.x, int32_t(Lese_U32(a))) << "widget " << n;
                EXPECT_EQ(w.y, int32_t(Lese_U32(a + 4))) << "widget " << n;
                EXPECT_EQ(w.ebene, int8_t(a[17])) << "widget " << n;
            }
        }
    Close_Hmmask();
    // the strip the drawing made goes with this test's memory
    Free_Ticker();
}

// The ticker's strip is a block of the memory log, whose reset gives it
// back: the office's reset lets go of it and of the animation playing it.
// A pointer left to it freed, at the next office's close, whatever block had
// its address by then (a font's: the desk then drew with freed glyphs).
TEST_F(Buero_Test, TheOfficesResetLetsGoOfTheTickersStrip)
{
    for (const bool laeuft : {false, true}) {
        SCOPED_TRACE(laeuft ? "the ticker running" : "the strip only drawn");
        Draw_Desktop();
        ASSERT_NE(Ticker_Streifen, nullptr);
        if (laeuft) {
            Start_Ticker();
            ASSERT_EQ(Anim_Slot[1].Laeuft, 1);
        }
        Desktop_Reset();
        EXPECT_EQ(Ticker_Streifen, nullptr);
        EXPECT_EQ(Menu_Zustand.ticker_laeuft, 0);
        EXPECT_EQ(Anim_Slot[1].Laeuft, 0);
    }
}

// The press cases on the previous meetings, the hand going on below them: the
// widget follows the hand only while the button is down there (a drag); a
// click let go before the hand went on leaves it where it was, however late
// the desk looks.
class Buero_Widget_Druck_Faelle : public Buero_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Buero_Widget_Druck_Faelle, AWidgetMovesOnlyWithTheButtonDown)
{
    const Druck_Fall& f = GetParam();
    Open_Hmmask();
    Draw_Desktop();
    const Widget_Satz vorher = Get_Widget(12);
    // a busy machine: the desk looks only every 20 ms
    Host_Set_Auto_Advance_Us(20000);
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, 400, 240, 400, 330);
    Desk_Bis(ende + 50000);
    Host_Set_Auto_Advance_Us(1000);
    const Widget_Satz w = Get_Widget(12);
    EXPECT_EQ(w.x, vorher.x);
    if (f.los_auf_knopf)
        EXPECT_EQ(w.y, vorher.y) << "a click moved the widget to where the hand went";
    else
        EXPECT_EQ(w.y, vorher.y + 90) << "the drag did not follow the hand";
    Close_Hmmask();
    Free_Ticker();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Buero_Widget_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// Presses on the account panel in the office: a press on the price bars is
// the slider's, which sets the price where the hand is while the press is
// held on the bars, and the panel stays where it stands however far the hand
// slides; a press on the panel's frame drags the panel, and moves no price.
// A slide let go away from where it was pressed once dropped the whole panel
// there too, as a grab of the same press.
TEST_F(Buero_Test, APressOnThePriceBarsSlidesThePriceAndOneOnTheFrameDragsThePanel)
{
    // each case's office takes the built-in design from the manager's store
    const auto Standard = [] {
        Desktop_Standard(Desktop_Widget);
        Set_S_Buttons(0);
    };
    Standard();
    const Widget_Satz konto = Get_Widget(11);
    const int balken_x = konto.x + 22, balken_y = konto.y + 87 + 12;
    struct Fall {
        const char* was;
        int x, y, nx, ny;  // pressed at (x, y), the hand on to (nx, ny) with the button down
        int preis;
        int dx, dy;        // where the panel goes
    } faelle[] = {
        {"a click on the bars", balken_x + 40, balken_y, balken_x + 40, balken_y, Eintrittspreis_Bei(40), 0, 0},
        {"a slide along the bars", balken_x + 40, balken_y, balken_x + 100, balken_y, Eintrittspreis_Bei(100), 0, 0},
        {"a slide left and down the bars", balken_x + 100, balken_y, balken_x + 8, balken_y + 10,
         Eintrittspreis_Bei(8), 0, 0},
        {"a slide off the bars and away", balken_x + 40, balken_y, balken_x + 200, balken_y + 150,
         Eintrittspreis_Bei(40), 0, 0},
        {"a click on the frame", konto.x + 60, konto.y + 20, konto.x + 60, konto.y + 20, 20, 0, 0},
        {"a drag on the frame", konto.x + 60, konto.y + 20, konto.x + 120, konto.y + 60, 20, 60, 40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Standard();
        Manager[0].Eintrittspreis = 20;
        const uint64_t t = Host_Time_Us() + 300000;
        Host_Script_Event(t, Maus_Bewegung(f.x, f.y));
        Host_Script_Event(t + 50000, Maus_Knopf(1, f.x, f.y));
        Host_Script_Event(t + 150000, Maus_Bewegung(f.nx, f.ny));
        Host_Script_Event(t + 250000, Maus_Knopf(0, f.nx, f.ny));
        const uint64_t z = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 300000);
        Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, z + 300000);
        EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
        const Widget_Satz w = Get_Widget(11);
        EXPECT_EQ(w.x, konto.x + f.dx);
        EXPECT_EQ(w.y, konto.y + f.dy);
        EXPECT_EQ(Manager[0].Eintrittspreis, f.preis);
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
    Free_Ticker();
}

// The press cases on the palette's icons, the hand going on to the next icon:
// the palette chooses the icon pressed, never the neighbour, and a right
// press ends it choosing none. Its presses are its own: the desk's reader
// takes none of them after it.
class Palette_Druck_Faelle : public Buero_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Palette_Druck_Faelle, TheIconPressedIsChosenAndTheDeskTakesNoneOfItsPresses)
{
    const Druck_Fall& f = GetParam();
    Open_Hmmask();
    Draw_Desktop();
    // icons of 24 pixels from x = 128 on, at y = 432
    const int y = 432 + 11;
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, 128 + 24 * 2 + 12, y, 128 + 24 * 3 + 12, y);
    Maus_Klicks tisch;
    tisch.Start();
    EXPECT_EQ(Handle_Desktop_Palette(), f.knopf == 1 ? 2 : -1);
    while (Host_Time_Us() < ende + 50000) Host_Advance_Us(5000);
    EXPECT_FALSE(tisch.Naechster(nullptr)) << "the desk took a press made on the palette";
    Close_Hmmask();
    Free_Ticker();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Palette_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// A pointer on the bottom edge brings in the palette: an icon switches its
// widget, the design icon asks for a name and saves under it in "tmp"; a name
// that reaches out of that directory is refused.
TEST_F(Buero_Test, ThePaletteSwitchesWidgetsAndSavesDesignsUnderTheTypedName)
{
    struct Fall {
        const char* name;
        int icon;
        std::string getippt;
        const char* datei;  // the design file, or null
    } faelle[] = {
        {"icon 0: the own season curve", 0, "", nullptr},
        {"a name out of the directory", 14, "a\\b", nullptr},
        {"a design under a name of its own", 14, "mein", "tmp/mein.hpt"},
        {"the name as offered", 14, "", "tmp/design.hpt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Requester_Reset();
        Desktop_Reset();
        Set_S_Buttons(0);  // the manager's own design is the built-in one
        uint64_t t = Host_Time_Us() + 30000;
        Host_Script_Event(t, Maus_Bewegung(300, 478));
        t = Ui_Spiel_Klick(128 + 24 * f.icon + 12, 444, 1, t + 1500000);
        if (f.icon == 14) {
            t += 300000;
            for (char c : f.getippt) t = Ui_Spiel_Taste(0, uint8_t(c), t);
            t = Ui_Spiel_Taste(0x1C, 13, t);
            if (!f.datei) t = Ui_Spiel_Klick(320, 240, 1, t + 300000);  // the notice goes
        }
        Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 500000);
        EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
        if (f.icon == 0) {
            EXPECT_EQ(Get_Widget(10).sichtbar, 0);
            EXPECT_EQ(Get_Widget(9).sichtbar, 1);
        }
        if (f.datei) {
            EXPECT_EQ(dir.lese(f.datei).size(), size_t(DESKTOP_WIDGET_BYTES));
        }
        if (f.icon == 14 && !f.datei) {
            ASSERT_EQ(Requester_Aufrufe().size(), 1u);
            EXPECT_NE(Requester_Aufrufe()[0].text.find("nicht erlaubt"), std::string::npos);
            for (const auto& e : std::filesystem::directory_iterator(dir.datei("tmp")))
                EXPECT_NE(e.path().extension(), ".hpt") << e.path();
        }
        if (f.icon != 14 || f.datei) {
            EXPECT_TRUE(Requester_Aufrufe().empty());
        }
    }
}

// A hand that leaves the window through its foot, between x 128 and 512,
// leaves the pointer on the bottom rows, where the window last saw it: that
// is no pointer on the strip, and the player coming back finds the desk as he
// left it. A slow hand crosses the strip's rows on its way out. One that
// rests on the strip in the window, or comes back onto it, brings in the
// palette; its first icon switches the own season curve.
TEST_F(Buero_Test, OnlyAHandInTheWindowBringsInThePalette)
{
    struct Fall {
        const char* name;
        bool raus;       // the hand leaves the window
        int druck;       // the buttons it holds as it leaves, let go outside
        uint64_t quer;   // how long it crosses the strip's rows on its way out
        int zurueck_y;   // where it comes back in
        bool palette;
    } faelle[] = {
        {"resting on the strip", false, 0, 0, 0, true},
        {"out through the foot", true, 0, 0, 300, false},
        {"slowly out through the foot", true, 0, 60000, 300, false},
        {"out through the foot holding a button", true, 1, 0, 300, false},
        {"back in onto the strip", true, 0, 0, 479, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Desktop_Reset();
        Set_S_Buttons(0);  // the manager's own design is the built-in one
        uint64_t t = Ui_Spiel_Seite_Steht();
        if (f.druck) {
            Host_Script_Event(t, Maus_Bewegung(300, 470));
            Host_Script_Event(t + 20000, Maus_Knopf(f.druck, 300, 470));
            t += 100000;
        }
        // a row a frame or two
        for (int y = 477; f.quer && y < 479; y++) Host_Script_Event(t + f.quer * (y - 477) / 2, Maus_Bewegung(300, y));
        t += f.quer;
        // the window's last move as the hand goes out holds it on the bottom
        // rows, in the same hand-over as the crossing
        Host_Script_Event(t, Maus_Bewegung(300, 479));
        if (f.raus) {
            Host_Script_Event(t, Hand_Kante(true));
            if (f.druck) Host_Script_Event(t + 300000, Maus_Knopf(0, 300, 479));
            t += 2000000;
            Host_Script_Event(t, Hand_Kante(false));
            Host_Script_Event(t, Maus_Bewegung(300, f.zurueck_y));
        }
        t = Ui_Spiel_Klick(128 + 12, 444, 1, t + 1500000);
        const uint64_t zudada = Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, t + 500000);
        EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
        EXPECT_LT(Host_Time_Us(), zudada + 300000) << "a palette stood in the way of Zudada";
        EXPECT_EQ(Get_Widget(10).sichtbar, f.palette ? 0 : 1)
            << (f.palette ? "no palette came in" : "the palette came in for a hand outside the window");
        EXPECT_TRUE(Host_Hand_Im_Fenster());
    }
}

// ---- Texts ----------------------------------------------------------------------------

TEST_F(Design_Datei, TheMeetingsWithTheOpponentAtThisVenue)
{
    struct Fall {
        int gegner;
        std::vector<uint8_t> heim;
        const char* zeile1;
        const char* zeile2;
    } faelle[] = {
        {20, {0x12, 0x30, 0x11}, nullptr, "2:1, 0:3, 1:1"},
        {20, {}, nullptr, nullptr},
        {200, {}, "Keine Infos verf\x81gbar.", nullptr},
    };
    for (const Fall& f : faelle) {
        std::memset(Gegner_Bilanz_Tabelle, 0xFF, sizeof Gegner_Bilanz_Tabelle);
        for (size_t i = 0; i < f.heim.size(); i++) Gegner_Bilanz_Tabelle[0][f.gegner][i] = f.heim[i];
        Naechster_Gegner = f.gegner;
        std::string a, b;
        Make_Gegner_Bilanz_Text(a, b);
        if (f.zeile1) {
            EXPECT_EQ(a, f.zeile1);
        } else {
            EXPECT_EQ(a.rfind(Get_Text(1053), 0), 0u) << a;
        }
        if (f.zeile2) {
            EXPECT_EQ(b, f.zeile2);
        } else if (f.gegner < 168) {
            EXPECT_EQ(b, Get_Text(1056));
        } else {
            std::string kurz;
            Get_Vereinsname_Kurz(f.gegner, kurz);
            EXPECT_EQ(b, kurz) << "the opponent's short name";
        }
    }
    Naechster_Gegner = -1;
    std::string a = "x", b = "y";
    Make_Gegner_Bilanz_Text(a, b);
    EXPECT_TRUE(a.empty() && b.empty());
}

// The crest tests' background: the desk in one colour (0x1234) instead of
// the office's picture, which comes back at the end with the crest freed.
class Wappen_Test_Grund {
public:
    Wappen_Test_Grund() : vorher_(Global_Rasen_Bild)
    {
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
        Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, 0x1234);
    }
    ~Wappen_Test_Grund()
    {
        Free_Menu_Wappen();
        Free_Bild(Global_Rasen_Bild);
        Global_Rasen_Bild = vorher_;
    }
    Wappen_Test_Grund(const Wappen_Test_Grund&) = delete;
    Wappen_Test_Grund& operator=(const Wappen_Test_Grund&) = delete;

private:
    Bild* vorher_;
};

TEST_F(Design_Datei, TheTurningCrestCarriesTheDeskWhereItIsSeeThrough)
{
    // the slot plays the strip with a plain copy: a see-through pixel left in
    // it would show black on the desk
    const Wappen_Test_Grund grund;
    Load_Menu_Wappen();
    const Bild* strip = Anim_Slot[0].Streifen;
    ASSERT_NE(strip, nullptr) << "the crest turns";
    int schreibtisch = 0;
    for (int y = 0; y < Anim_Slot[0].Hoehe; y++)
        for (int x = 0; x < Anim_Slot[0].Breite * Anim_Slot[0].Frames; x++) {
            const uint16_t p = Lese_U16(strip->Map->Pixel + y * strip->Map->Zeilen_Bytes + 2 * x);
            ASSERT_NE(p, 0) << x << "," << y;
            schreibtisch += p == 0x1234;
        }
    EXPECT_GT(schreibtisch, 0) << "the desk shows round the crest";
}

// Behind the turning crest the background holds the crest face-on (the
// composing's last frame is the crest's edge, a one-pixel line that every
// copy of a page showed in the corner), and a crest laid again over the same
// background (the options page after a change of club) starts from the clean
// square: none of the crest before stands behind the new one's frames.
TEST_F(Design_Datei, TheBackgroundHoldsTheCrestFaceOnAndANewCrestStartsFromTheCleanSquare)
{
    const Wappen_Test_Grund grund;
    const auto pixel = [](const Bild* b, int x, int y) { return Lese_U16(b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x); };
    std::vector<uint16_t> erstes;
    const uint16_t nummern[2] = {Wappen_Nummer[5], Wappen_Nummer[9]};
    Wappen_Nummer[5] = 5;
    Wappen_Nummer[9] = 9;
    for (int verein : {5, 9}) {
        SCOPED_TRACE(verein);
        Manager[0].Verein = verein;
        Load_Menu_Wappen();
        const Bild* strip = Anim_Slot[0].Streifen;
        ASSERT_NE(strip, nullptr);
        std::vector<uint16_t> vorn, hinten;
        int kante = 0;
        for (int y = 0; y < 56; y++)
            for (int x = 0; x < 56; x++) {
                vorn.push_back(pixel(strip, 32 * 56 + x, y));
                hinten.push_back(pixel(Global_Rasen_Bild, 565 + x, 25 + y));
                kante += pixel(strip, x, y) != 0x1234;
            }
        EXPECT_EQ(hinten, vorn) << "the background holds the face-on frame";
        EXPECT_LE(kante, 56) << "the edge frame shows one column of crest on the clean ground";
        if (erstes.empty()) erstes = vorn;
        else EXPECT_NE(vorn, erstes) << "two clubs, two crests";
    }
    Manager[0].Verein = 5;
    Wappen_Nummer[5] = nummern[0];
    Wappen_Nummer[9] = nummern[1];
}

// The crest's pictures wait from one opening of the office to the next (each
// day opens it) and are taken again only while they are the club's crest from
// its file as it stands: another club, a strip file changed on disk, or a
// reset gives the new crest.
TEST_F(Design_Datei, AKeptCrestIsTakenAgainOnlyWhileClubAndFileAreTheSame)
{
    namespace fs = std::filesystem;
    // a crest folder of the test's own, whose strip can be changed
    fs::remove(fs::path(dir.pfad()) / "wappen");
    fs::create_directory(fs::path(dir.pfad()) / "wappen");
    const uint16_t nummern[2] = {Wappen_Nummer[5], Wappen_Nummer[9]};
    Wappen_Nummer[5] = 5;
    Wappen_Nummer[9] = 9;
    char name[2][16];
    int32_t flagge = 0;
    Wappen_Strip_Name(name[0], Get_Wappen_Nummer(5, &flagge));
    Wappen_Strip_Name(name[1], Get_Wappen_Nummer(9, &flagge));
    for (const char* n : name) fs::copy_file(fs::path(ELF_GAMEDIR) / "wappen" / n, fs::path(dir.pfad()) / "wappen" / n);
    const Alte_Dateien alte;  // as the data set's strips: the office keeps them
    const Wappen_Test_Grund grund;
    // the face-on frame of the crest an opening shows
    const auto vorn = [] {
        Load_Menu_Wappen();
        std::vector<uint16_t> v;
        if (const Bild* s = Anim_Slot[0].Streifen)
            for (int y = 0; y < 56; y++)
                for (int x = 0; x < 56; x++) v.push_back(Lese_U16(s->Map->Pixel + y * s->Map->Zeilen_Bytes + 2 * (32 * 56 + x)));
        Free_Menu_Wappen();
        return v;
    };
    Manager[0].Verein = 9;
    const std::vector<uint16_t> neun = vorn();
    Manager[0].Verein = 5;
    const std::vector<uint16_t> fuenf = vorn();
    ASSERT_FALSE(fuenf.empty());
    ASSERT_NE(fuenf, neun) << "two clubs, two crests";
    EXPECT_EQ(vorn(), fuenf) << "the same crest again";
    // club 5's strip file now holds club 9's crest
    fs::copy_file(fs::path(dir.pfad()) / "wappen" / name[1], fs::path(dir.pfad()) / "wappen" / name[0],
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(vorn(), neun) << "the changed file";
    // the whole reset (a new game, the end) gives the kept pictures back
    const size_t behalten = Dos_Heap_Frei();
    Menu_Wappen_Reset();
    EXPECT_GE(Dos_Heap_Frei() - behalten, size_t(2 * WAPPEN_SEITE * WAPPEN_SEITE * WAPPEN_FRAMES * 2));
    Wappen_Nummer[5] = nummern[0];
    Wappen_Nummer[9] = nummern[1];
}

// In a game of several managers the offices open in turn: each keeps its
// own crest for its next opening, so the two strips wait side by side, but
// the frames laid from them anew at every opening wait once, for whichever
// office opens next.
TEST_F(Design_Datei, EveryManagersOfficeKeepsItsOwnCrest)
{
    const Wappen_Test_Grund grund;
    const uint8_t aktuell = Manager_Aktuell;
    const int32_t vereine[2] = {Manager[0].Verein, Manager[1].Verein};
    const uint16_t nummern[2] = {Wappen_Nummer[5], Wappen_Nummer[9]};
    Wappen_Nummer[5] = 5;
    Wappen_Nummer[9] = 9;
    Manager[0].Verein = 5;
    Manager[1].Verein = 9;
    for (int tag = 0; tag < 2; tag++)
        for (uint8_t m : {uint8_t(0), uint8_t(1)}) {
            Manager_Aktuell = m;
            Load_Menu_Wappen();
            Free_Menu_Wappen();
        }
    // the offices hold the strips: the image cache keeps no third picture of them
    for (int verein : {5, 9}) {
        int32_t flagge = 0;
        char name[16];
        Wappen_Strip_Name(name, Get_Wappen_Nummer(verein, &flagge));
        int32_t key[2];
        Make_Mem_Key(name, &key[0], &key[1]);
        for (const Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next)
            EXPECT_FALSE(e->objekt && e->art == MEM_BILD && e->key[0] == key[0] && e->key[1] == key[1]) << name;
    }
    const size_t gehalten = Dos_Heap_Frei();
    Menu_Wappen_Reset();
    const size_t bild = size_t(WAPPEN_SEITE * WAPPEN_SEITE * WAPPEN_FRAMES * 2);
    // each crest's strip and one frames picture
    EXPECT_GE(Dos_Heap_Frei() - gehalten, 3 * bild) << "both crests waited for their offices";
    EXPECT_LT(Dos_Heap_Frei() - gehalten, 4 * bild) << "one frames picture waits, not one for each office";
    Manager_Aktuell = aktuell;
    Manager[0].Verein = vereine[0];
    Manager[1].Verein = vereine[1];
    Wappen_Nummer[5] = nummern[0];
    Wappen_Nummer[9] = nummern[1];
}

// An office opened without a background (before the first page is laid)
// shows frames nothing was laid into: a kept crest whose frames were laid over
// the last opening's background starts blank again, as a new one does.
TEST_F(Design_Datei, AKeptCrestWithoutABackgroundStartsBlank)
{
    Bild* grund = Global_Rasen_Bild;
    const uint16_t nummer = Wappen_Nummer[5];
    Wappen_Nummer[5] = 5;
    const int32_t verein = Manager[0].Verein;
    Manager[0].Verein = 5;
    const auto leer = [] {
        const Bild* s = Anim_Slot[0].Streifen;
        if (!s) return false;
        for (int y = 0; y < s->Map->Ho; y++)
            for (int x = 0; x < s->Map->Zeilen_Bytes; x++)
                if (s->Map->Pixel[size_t(y) * s->Map->Zeilen_Bytes + x]) return false;
        return true;
    };
    Menu_Wappen_Reset();
    {
        const Wappen_Test_Grund mit_grund;
        Load_Menu_Wappen();
        EXPECT_FALSE(leer()) << "laid over the background";
        Free_Menu_Wappen();
    }
    Global_Rasen_Bild = nullptr;
    for (int tag = 0; tag < 2; tag++) {
        Load_Menu_Wappen();
        EXPECT_TRUE(leer()) << "day " << tag;
        Free_Menu_Wappen();
    }
    Menu_Wappen_Reset();
    Global_Rasen_Bild = grund;
    Manager[0].Verein = verein;
    Wappen_Nummer[5] = nummer;
}

// The still crest (low memory, or the display setting) lies on the office's
// background too: the office's next redraw from it (after the newspaper, a
// notice) keeps the crest in its corner.
TEST_F(Design_Datei, TheStillCrestLiesOnTheBackgroundTheOfficeRedrawsFrom)
{
    const Wappen_Test_Grund grund;
    Bild* soll = Alloc_Bild(640, 480, 16);
    Fill_Rect(soll, 0, 0, 640, 480, 0x1234);
    Draw_Wappen(Manager[0].Verein, soll, 565, 25);
    Optionen_Schalter[10] = 1;
    Load_Menu_Wappen();
    Optionen_Schalter[10] = 0;
    EXPECT_EQ(Anim_Slot[0].Streifen, nullptr) << "nothing turns";
    int anders = 0, wappen = 0;
    for (int y = 25; y < 81; y++)
        for (int x = 565; x < 621; x++) {
            const size_t i = size_t(y) * 1280 + 2 * size_t(x);
            anders += std::memcmp(Global_Rasen_Bild->Map->Pixel + i, soll->Map->Pixel + i, 2) != 0;
            wappen += Lese_U16(soll->Map->Pixel + i) != 0x1234;
        }
    EXPECT_GT(wappen, 0) << "the club has a crest";
    EXPECT_EQ(anders, 0);
    Free_Bild(soll);
}

// ---- The desk kept from one day to the next --------------------------------------

// The work picture's pixels after a drawing of the desk.
std::vector<uint8_t> Desk_Pixel()
{
    Draw_Desktop();
    const Bild_Map& m = *Arbeits_Bild->Map;
    return std::vector<uint8_t>(m.Pixel, m.Pixel + size_t(m.Zeilen_Bytes) * size_t(m.Ho));
}

class Desk_Vorrat_Test : public Design_Datei {
protected:
    void SetUp() override
    {
        Design_Datei::SetUp();
        namespace fs = std::filesystem;
        // a portrait folder of the test's own, whose files can be changed
        const fs::path manager = fs::path(dir.pfad()) / "manager";
        fs::remove(manager);
        fs::copy(fs::path(ELF_GAMEDIR) / "manager", manager);
        Desktop_Standard(Desktop_Widget);
        Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
        ASSERT_NE(Helv13, nullptr);
        // two human managers, the first at the desk and 9 his next opponent
        Manager_Anzahl = 2;
        Manager[0].Portrait = 0;
        Manager[1].Verein = 9;
        Manager[1].Portrait = 3;
        std::snprintf(Manager[1].Name, sizeof Manager[1].Name, "Zwei");
        Naechster_Gegner = 9;
        for (int i = 0; i < 3; i++) {
            nummern[i] = Wappen_Nummer[VEREINE[i]];
            Wappen_Nummer[VEREINE[i]] = uint16_t(VEREINE[i]);
        }
        // a few rounds played: the season curves have bars
        Liga_Status.Runden_Gespielt[0] = 6;
        for (int verein : VEREINE)
            for (int i = 0; i < 2; i++) Platz_Historie[verein * PLATZ_HISTORIE_WORTE + i] = uint16_t(0x1C61 + verein * 3 * i);
    }
    void TearDown() override
    {
        Helv13 = Free_Font(Helv13);
        Naechster_Gegner = -1;
        Manager_Aktuell = 0;
        for (int i = 0; i < 3; i++) Wappen_Nummer[VEREINE[i]] = nummern[i];
        Buero_Bilder_Vergessen();
        Design_Datei::TearDown();
    }
    static size_t Gehalten()
    {
        return Desktop_Vorrat_Bytes(-1) + Desktop_Vorrat_Bytes(0) + Desktop_Vorrat_Bytes(1);
    }
    // the manager's club and the opponents, each with a crest of its own
    static constexpr int VEREINE[3] = {5, 9, 12};
    uint16_t nummern[3] = {};  // their crests before
};

// Whatever changed since the last day, the desk drawn from the pictures kept
// since then is the desk drawn from the files.
TEST_F(Desk_Vorrat_Test, TheDeskFromItsKeptPicturesIsTheDeskFromTheFiles)
{
    namespace fs = std::filesystem;
    const fs::path manager = fs::path(dir.pfad()) / "manager";
    struct Schritt {
        const char* name;
        std::function<void()> tun;
    };
    const Schritt schritte[] = {
        {"the same day again", [] {}},
        {"the next day: the date, the account and the curves",
         [] {
             Tag_Absolut++;
             Manager[0].Kontostand += 123456;
             Manager[0].Eintrittspreis = 20;
             Liga_Status.Runden_Gespielt[0]++;
         }},
        {"another opponent", [] { Naechster_Gegner = 12; }},
        {"a national team as the opponent: its flag", [] { Naechster_Gegner = NATIONALTEAM_HEIM + 3; }},
        {"the second manager's desk", [] { Manager_Aktuell = 1; }},
        {"the first manager's desk again", [] { Manager_Aktuell = 0; }},
        {"his portrait's file replaced",
         [&] { fs::copy_file(manager / "m07.pcx", manager / "m01.pcx", fs::copy_options::overwrite_existing); }},
        {"another portrait", [] { Manager[0].Portrait = 5; }},
        {"a larger face widget",
         [] {
             Widget_Satz w = Get_Widget(0);
             w.br += 20;
             w.ho += 10;
             Set_Widget(0, w);
         }},
        {"another club for the manager", [] { Manager[0].Verein = 12; }},
    };
    Desk_Pixel();
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        s.tun();
        const std::vector<uint8_t> gehalten = Desk_Pixel();
        EXPECT_GT(Desktop_Vorrat_Bytes(-1), 0u) << "the pieces are kept";
        EXPECT_GT(Desktop_Vorrat_Bytes(Manager_Aktuell), 0u) << "so are the face and the opponent's crest";
        Buero_Bilder_Vergessen();
        ASSERT_EQ(Gehalten(), 0u);
        EXPECT_TRUE(gehalten == Desk_Pixel());
    }
    Manager[0].Verein = 5;
}

// The kept pictures stay from one turn to the next and go with a load (they
// were made for the game before it), the game's end and the reset.
TEST_F(Desk_Vorrat_Test, TheKeptPicturesGoWithALoadTheGamesEndAndTheReset)
{
    const std::string spielstand = Make_Path("vorrat.ek", DIR_TMP);
    struct Fall {
        const char* name;
        std::function<void()> tun;
        bool bleibt;
    };
    const Fall faelle[] = {
        {"a turn ended by Zudada",
         [this] {
             Ui_Spiel_Klick(ZUDADA_X, ZUDADA_Y, 1, Ui_Spiel_Seite_Steht());
             EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
         },
         true},
        {"a load",
         [&] {
             Neuer_Programmlauf();
             EXPECT_EQ(Read_Spielstand(spielstand.c_str(), 1, nullptr, nullptr), 1);
         },
         false},
        {"the game's end from the office",
         [this] {
             Requester_Antworten({1});
             Ui_Spiel_Klick(639, 0, 1, Ui_Spiel_Seite_Steht());
             EXPECT_EQ(Menu_Haupt(0, gegner, art), 1);
         },
         false},
        {"the office's reset", [] { Desktop_Reset(); }, false},
    };
    ASSERT_EQ(Write_Spielstand(spielstand.c_str()), 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // the desk of the built-in design (a load brings the saved one)
        Desktop_Standard(Desktop_Widget);
        Desk_Pixel();
        ASSERT_GT(Gehalten(), 0u);
        f.tun();
        if (f.bleibt) EXPECT_GT(Gehalten(), 0u);
        else EXPECT_EQ(Gehalten(), 0u);
    }
}

TEST_F(Design_Datei, NoStatusLineWhileNoHumanManagerIsCurrent)
{
    Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, 0x1234);
    Manager_Aktuell = 1;  // only one human manager plays
    Draw_Statuszeile();
    for (int x = 400; x < 640; x++)
        for (int y = 0; y < 480; y += 5) ASSERT_EQ(Lese_U16(Arbeits_Bild->Map->Pixel + y * Arbeits_Bild->Map->Zeilen_Bytes + 2 * x), 0x1234);
    Manager_Aktuell = 0;
    Draw_Statuszeile();
    bool gezeichnet = false;
    // the version "1.30" at (540, 455)
    for (int x = 540; x < 600 && !gezeichnet; x++)
        for (int y = 455; y < 470; y++)
            gezeichnet |= Lese_U16(Arbeits_Bild->Map->Pixel + y * Arbeits_Bild->Map->Zeilen_Bytes + 2 * x) != 0x1234;
    EXPECT_TRUE(gezeichnet);
}

}  // namespace

// No text line of the built-in desk lies under the frame of a widget drawn
// after it: the club's information line beside the face stays whole.
TEST_F(Buero_Test, NoTextOfTheBuiltInDeskLiesUnderALaterFrame)
{
    Desktop_Standard(Desktop_Widget);
    Naechster_Gegner = 9;
    Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
    ASSERT_NE(Helv13, nullptr);
    Draw_Desktop();
    Helv13 = Free_Font(Helv13);
    const int texte[] = {1, 3, 5, 6};
    const int rahmen[] = {0, 2, 7, 8, 9, 10, 11, 12};
    for (int t : texte) {
        const Widget_Satz a = Get_Widget(t);
        if (t == 6) {
            ASSERT_GT(a.br, 2) << "the information line was drawn";
        }
        for (int r : rahmen) {
            const Widget_Satz b = Get_Widget(r);
            if (b.ebene <= a.ebene) continue;
            const bool ueber = a.x < b.x + b.br && b.x < a.x + a.br && a.y < b.y + b.ho && b.y < a.y + a.ho;
            EXPECT_FALSE(ueber) << "text widget " << t << " lies under the frame of widget " << r;
        }
    }
    Naechster_Gegner = -1;
}

// ---- Every press of the office's bars, the hand moving on at once ------------------

namespace {

// The office's round menus by the slot of their button on its bar: the
// background each shows, its bar and its page.
struct Buero_Untermenu {
    const char* name;
    const char* hintergrund;
    FButton* leiste;
    int32_t* seite;
};
const Buero_Untermenu BUERO_UNTERMENUS[HAUPT_ZUDADA] = {
    {"Optionen", "hgoption.all", Optionen_FButtons, &Optionen_Seite},
    {"Verein", "hgverein.all", Verein_FButtons, &Verein_Seite},
    {"Finanzen", "hgfinanz.all", Finanzen_FButtons, &Finanzen_Seite},
    {"Spieler", "hgspiele.all", Spieler_FButtons, &Spieler_Seite},
    {"Statistik", "hgstatis.all", Statistik_FButtons, &Statistik_Seite},
    {"Saison", "hgsaison.all", Saison_FButtons, &Saison_Seite},
    {"Termine", "hgtermin.all", Termine_FButtons, &Termine_Seite},
    {"Setup", "hgsetup.all", Setup_FButtons, &Setup_Seite},
};
constexpr int UNTERMENU_ZURUECK = FBUTTON_LEISTE - 1;  // "Haupt@Menu", where the office has "Zudada"

// A player going through one round menu from the office: its button on the
// office's bar, every active button of its bar (a page shown already too: it
// shows again), "Haupt@Menu" back and "Zudada", the hand going on each time
// to the bar's next active button.
class Buero_Rundgang : public Rundgang {
public:
    Buero_Rundgang(int untermenu, size_t erster_fall)
        : Rundgang(erster_fall), nummer_(untermenu), u_(BUERO_UNTERMENUS[untermenu])
    {
    }

private:
    static bool Hintergrund_Ist(const char* name) { return std::strcmp(Hintergrund_Name, name) == 0; }

    static Rundgang_Schritt Druck(const FButton* leiste, int i, int anzahl)
    {
        int n = i;
        for (int d = 1; d < anzahl && n == i; d++)
            if (leiste[(i + d) % anzahl].Aktiv) n = (i + d) % anzahl;
        return Rundgang_Druck(leiste[i].Text, leiste[n].Text, leiste[i].X + 24, leiste[i].Y + 24,
                              leiste[n].X + 24, leiste[n].Y + 24);
    }

    // Left out: the toto page shows only with the week's toto matches, which
    // this world has not (its button leads to the training page); "Neuer
    // Spieler" leaves the menu for a new manager's set-up screens, which
    // their own tests walk.
    static bool Ausgelassen(const Buero_Untermenu& u, int knopf)
    {
        return (u.leiste == Setup_FButtons && knopf == 4) ||
               (u.leiste == Optionen_FButtons && knopf == OPT_NEUER_SPIELER);
    }

    bool Naechster(Rundgang_Schritt& s) override
    {
        const Buero_Untermenu& u = u_;
        if (schritt_ == 0) {
            s = Druck(Haupt_FButtons, nummer_, HAUPT_ZUDADA);
            s.wechselt = true;
            s.steht = [&u] { return Hintergrund_Ist(u.hintergrund); };
        } else if (knopf_ < UNTERMENU_ZURUECK) {
            // leaving the data editor with its data loaded asks whether to
            // keep the changes: no, the world file stays as it is
            const bool editor_fragt = u.leiste == Optionen_FButtons && Optionen_Seite == OPT_EDITOR &&
                                      Editor_Zustand.offen && !Editor_Zustand.erledigt && Editor_Daten_Da();
            do knopf_++;
            while (knopf_ < UNTERMENU_ZURUECK && (!u.leiste[knopf_].Aktiv || Ausgelassen(u, knopf_)));
            s = Druck(u.leiste, knopf_, FBUTTON_LEISTE);
            if (editor_fragt) s.frage = "nderungen speichern?";
            if (u.leiste == Optionen_FButtons && knopf_ == OPT_BEENDEN) {
                // the quit question: no, the game goes on on the page it
                // stands over
                const int32_t vorher = *u.seite == OPT_BEENDEN ? int32_t(OPT_SAVELOAD) : *u.seite;
                s.frage = "wirklich schon beenden?";
                s.steht = [&u, vorher] { return *u.seite == vorher && !Beenden_Wunsch; };
            } else if (knopf_ < UNTERMENU_ZURUECK) {
                // some pages bring a background of their own
                const int seite = knopf_;
                s.steht = [&u, seite] { return !Hintergrund_Ist("hghauptm.all") && *u.seite == seite; };
            } else {
                s.wechselt = true;
                s.steht = [] { return Hintergrund_Ist("hghauptm.all"); };
            }
        } else if (!zudada_) {
            zudada_ = true;
            s = Druck(Haupt_FButtons, HAUPT_ZUDADA, FBUTTON_LEISTE);
            s.wechselt = true;
        } else {
            return false;
        }
        schritt_++;
        return true;
    }

    int nummer_;
    const Buero_Untermenu& u_;
    int schritt_ = 0, knopf_ = -1;
    bool zudada_ = false;
};

// a round menu and the press case its walk starts with
class Buero_Rundgang_Test : public Buero_Test, public ::testing::WithParamInterface<std::tuple<int, size_t>> {};

TEST_P(Buero_Rundgang_Test, EveryPressOnTheBarsActsOnTheButtonPressedThoughTheHandMovesOnAtOnce)
{
    const auto [untermenu, fall] = GetParam();
    // the high-score page with a game's identity: its list, which it keeps
    // up to date in the data folder, rather than the number game a game
    // without one plays in a box
    Spiel_Kennung = 3 + 64;
    Eigene_Daten("high.67");
    // the options menu opens on the save page, not on a quit question a
    // walk before left standing
    Optionen_Seite = OPT_SAVELOAD;
    Beenden_Wunsch = 0;
    Buero_Rundgang rundgang(untermenu, fall);
    EXPECT_EQ(Menu_Haupt(0, gegner, art), 0);
    EXPECT_EQ(rundgang.fehler, std::vector<std::string>{});
    EXPECT_TRUE(rundgang.Am_Ende()) << "the turn ended before \"Zudada\"";
    ASSERT_GE(rundgang.gedrueckt.size(), 4u);
    EXPECT_EQ(rundgang.gedrueckt.back(), std::string(Haupt_FButtons[HAUPT_ZUDADA].Text));
    // the options menu asks whether to quit, and on leaving the data editor
    // whether to keep its changes; the game went on
    std::vector<std::string> fragen;
    if (BUERO_UNTERMENUS[untermenu].leiste == Optionen_FButtons)
        fragen = {"wirklich schon beenden?", "nderungen speichern?"};
    EXPECT_EQ(rundgang.fragen, fragen);
    EXPECT_EQ(Beenden_Wunsch, 0);
    Optionen_Seite = OPT_SAVELOAD;
    Beenden_Wunsch = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Buero, Buero_Rundgang_Test,
    ::testing::Combine(::testing::Range(0, HAUPT_ZUDADA), ::testing::Range(size_t(0), Druck_Faelle_Links().size())),
    [](const ::testing::TestParamInfo<std::tuple<int, size_t>>& info) {
        const Druck_Fall& fall = Druck_Faelle_Links()[std::get<1>(info.param)];
        return std::string(BUERO_UNTERMENUS[std::get<0>(info.param)].name) + "_From" +
               Druck_Fall_Name(::testing::TestParamInfo<Druck_Fall>(fall, info.index));
    });

}  // namespace
