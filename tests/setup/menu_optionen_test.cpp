// The options menu driven by scripted input: the one-line text box, the quit
// flow with its two questions, the save page's clicks, the delegation's
// buffers and refusals, and the fifth manager who cannot join.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/office/schnellsprung.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "setup/automatik.h"
#include "setup/menu_optionen.h"
#include "setup/optionen_rahmen.h"
#include "setup/saveload_seite.h"
#include "setup/spielstand.h"
#include "setup/textfeld.h"
#include "support/druck_faelle.h"
#include "support/druck_runden.h"
#include "support/knopf_test.h"
#include "support/spiel_lauf.h"
#include "support/ui_spiel.h"
#include "gfx/bild.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "ui/fbutton.h"
#include "ui/requester.h"
#include "ui/wappen.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace fs = std::filesystem;

namespace {

constexpr uint8_t RUECK = 0x0E, EINGABE = 0x1C;

class Optionen_Test : public Optionen_Rahmen {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Optionen_Rahmen::SetUp());
        Spielstand_Gesichert = 0;
        std::memset(Formation_Wahl, 0, sizeof Formation_Wahl);
        std::memset(Manager[0].Automatik_Einstellungen, 0, sizeof Manager[0].Automatik_Einstellungen);
    }

    // The menu opened on `tab` through the navigation code, then a right
    // click (which leaves it wherever it still runs).
    void Menu_Auf(int tab)
    {
        Menu_Zustand.navigation = tab;
        Ui_Spiel_Klick(320, 20, 2, Host_Time_Us() + 400000);
        int16_t gegner[4] = {-1, -1, -1, -1};
        uint8_t art[4] = {};
        Menu_Optionen(Optionen_FButtons, gegner, art);
    }

    // The icons' masks and glows, plain areas (freed with the bar's pictures).
    static void Icon_Masken()
    {
        Menu_Zustand_Satz& m = Menu_Zustand;
        m.icon_hover_maske = Knopf_Flaeche(64, 64, 8, 16);
        m.icon_druck_maske = Knopf_Flaeche(64, 64, 8, 16);
        m.icon_hover_glanz = Knopf_Flaeche(64, 64, 16, KNOPF_HOVER);
        m.icon_druck_glanz = Knopf_Flaeche(64, 64, 16, KNOPF_DRUCK);
    }

    bool Gefragt(const char* teil) const
    {
        for (const Requester_Aufruf& a : Requester_Aufrufe())
            if (a.text.find(teil) != std::string::npos) return true;
        return false;
    }
};

// ---- The one-line text box --------------------------------------------------------

TEST_F(Optionen_Test, TextBoxTakesNoCharacterAtItsMaximumUntilOneIsDeleted)
{
    char text[16] = "einstell";
    uint64_t t = Ui_Spiel_Taste(0, 'x');
    t = Ui_Spiel_Taste(0, 'y', t);
    t = Ui_Spiel_Taste(RUECK, 8, t);
    t = Ui_Spiel_Taste(0, 'z', t);
    t = Ui_Spiel_Taste(0, 'w', t);
    Ui_Spiel_Taste(EINGABE, 13, t);
    EXPECT_EQ(Edit_Textfeld(270, 410, text, 8), 1);
    EXPECT_STREQ(text, "einstelz");
}

TEST_F(Optionen_Test, TextBoxTypingReplacesTheDefaultAndLeavesNoTrace)
{
    const uint16_t vorher = Screen(300, 415);
    char text[16] = "design";
    uint64_t t = Ui_Spiel_Taste(0, 'a');
    t = Ui_Spiel_Taste(0, 'b', t);
    Ui_Spiel_Taste(EINGABE, 13, t);
    EXPECT_EQ(Edit_Textfeld(270, 410, text, 8), 1);
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(Screen(300, 415), vorher);
}

TEST_F(Optionen_Test, TextBoxInitKeepsTheOldTextWhenEmptied)
{
    char text[TEXTFELD_INIT_MAX + 1] = "Alt";
    uint64_t t = 0;
    for (int i = 0; i < 5; i++) t = Ui_Spiel_Taste(RUECK, 8, t);
    Ui_Spiel_Taste(EINGABE, 13, t);
    Edit_Textfeld_Init(100, 100, text);
    EXPECT_STREQ(text, "Alt");
}

// ---- Quitting ----------------------------------------------------------------------

TEST_F(Optionen_Test, QuitInASavedGameAsksOnce)
{
    Spielstand_Gesichert = 1;
    Requester_Antworten({1});
    Menu_Auf(OPT_BEENDEN);
    EXPECT_EQ(Beenden_Wunsch, 1);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_TRUE(Gefragt("wirklich schon beenden"));
}

TEST_F(Optionen_Test, QuitQuestionPaths)
{
    struct Fall {
        const char* name;
        std::vector<int> antworten;
        int beenden;
        size_t fragen;
    } faelle[] = {
        {"no to quitting stays in the menu", {0}, 0, 1},
        {"yes, then no to saving quits", {1, 0}, 1, 2},
        // the save page opens; leaving it without a save does not quit
        {"yes, then yes to saving, then leaving", {1, 1}, 0, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Requester_Reset();
        Beenden_Wunsch = 0;
        Requester_Antworten(f.antworten);
        Menu_Auf(OPT_BEENDEN);
        EXPECT_EQ(Beenden_Wunsch, f.beenden);
        EXPECT_EQ(Requester_Aufrufe().size(), f.fragen);
    }
}

// The quit button pressed on the menu's pages, the pointer resting on it for
// half a second first: a short press, and one whose release comes with the
// press at the same poll, are both the first press taken. (The 3-D page asks
// about its missing data here, so it is left out.)
TEST_F(Optionen_Test, TheFirstPressOnTheQuitButtonIsTakenOnEveryPage)
{
    Icon_Masken();
    const int x = 73 + 24, y = 1 + 24;  // the circle's centre
    for (int seite : {OPT_SAVELOAD, OPT_EINSTELLUNGEN, OPT_AUTOMATIK})
        for (uint64_t dauer : {uint64_t(0), uint64_t(10000), uint64_t(150000)}) {
            SCOPED_TRACE("page " + std::to_string(seite) + ", press of " + std::to_string(dauer) + " us");
            Requester_Reset();
            Requester_Antworten({0});
            Menu_Zustand.navigation = seite;
            const uint64_t t = Host_Time_Us() + 200000;
            Host_Script_Event(t, Maus_Bewegung(x, y));
            Host_Script_Event(t + 500000, Maus_Knopf(1, x, y));
            Host_Script_Event(t + 500000 + dauer, Maus_Knopf(0, x, y));
            Ui_Spiel_Klick(320, 300, 2, t + 1500000);
            int16_t gegner[4] = {-1, -1, -1, -1};
            uint8_t art[4] = {};
            Menu_Optionen(Optionen_FButtons, gegner, art);
            EXPECT_TRUE(Gefragt("wirklich schon beenden"));
            EXPECT_EQ(Requester_Aufrufe().size(), 1u);
            while (Host_Events_Pending()) {
                Host_Advance_Us(10000);
                Host_Poll();
            }
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
    Free_FButtons();
}

// A quick double click on the quit button: the first press brings the quit
// question, the second falls on it as it appears (made on the button, which
// the box does not cover, so outside the box's buttons). It is no "Ja": the
// question stands until a press made once it stood answers it.
TEST_F(Optionen_Test, ThePressMadeAsTheQuitQuestionAppearsIsNoAnswer)
{
    Icon_Masken();
    Knopf_Masken();
    const int x = 73 + 24, y = 1 + 24;  // the quit button's centre
    Requester_Reset();
    Beenden_Wunsch = 0;
    Menu_Zustand.navigation = OPT_SAVELOAD;
    const uint64_t t = Host_Time_Us() + 200000;
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + 500000, Maus_Knopf(1, x, y));
    Host_Script_Event(t + 540000, Maus_Knopf(0, x, y));
    const uint64_t ende = DRUCK_BEIM_ERSCHEINEN.skript(t + 540000, x, y, x, y);
    // then "Nein", and a right press that leaves the menu
    const uint64_t nein = Ui_Spiel_Klick(REQ_X + 248 + 36, REQ_Y + 120 + 8, 1, ende + 300000);
    Ui_Spiel_Klick(320, 300, 2, nein + 300000);
    int16_t gegner[4] = {-1, -1, -1, -1};
    uint8_t art[4] = {};
    Menu_Optionen(Optionen_FButtons, gegner, art);
    EXPECT_EQ(Beenden_Wunsch, 0);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u) << Requester_Aufrufe().back().text;
    EXPECT_TRUE(Gefragt("wirklich schon beenden"));
    Free_FButtons();
}

// ---- A further manager ---------------------------------------------------------------

TEST_F(Optionen_Test, AFifthManagerIsRefusedAndTheMenuReturnsOnTheSavePage)
{
    Manager_Anzahl = 4;
    Manager_Aktuell = 2;
    Menu_Auf(OPT_NEUER_SPIELER);
    EXPECT_TRUE(Gefragt("Sie spielen schon mit vier Spielern"));
    EXPECT_EQ(Optionen_Seite, OPT_SAVELOAD);
    EXPECT_EQ(Manager_Aktuell, 2);
}

// ---- The save page --------------------------------------------------------------------

class SaveLoad_Test : public Optionen_Test {
protected:
    void Slot_Datei(int slot, const char* name, size_t n)
    {
        const fs::path d = fs::path(dir.pfad()) / "save" / ("spiel" + std::to_string(slot));
        fs::create_directories(d);
        std::ofstream(d / name, std::ios::binary) << std::string(n, '\0');
    }
    // A click on row i of the page, handled by the page's passes.
    int Zeile_Klicken(int i)
    {
        Get_Tabelle_SaveLoad(Arbeits_Bild, Global_Rasen_Bild);
        const uint64_t ende = Ui_Spiel_Klick(300, SAVELOAD_ZEILE_Y + 20 + SAVELOAD_ZEILE_HO * i);
        int ergebnis = 0;
        while (Host_Time_Us() < ende + 50000) ergebnis |= Handle_SaveLoad_Seite(Arbeits_Bild, nullptr, nullptr);
        Free_SaveLoad();
        return ergebnis;
    }
};

// The press cases over two neighbouring rows: a press takes the slot it was
// made on, once a press, never the one the hand went on to; a right press
// takes none.
// The automatic page's press cases over two neighbouring fields: a press
// switches the field it was made on, once a press, never the one the hand
// went on to; a right press switches none.
// The press cases on the bar's automatic icon, the hand going on to the
// settings': a left press opens the automatic page, never the settings; a
// right press, wherever it is made, leaves the menu from the save page. A
// right click then leaves the page opened.
class Optionen_Druck : public Optionen_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Optionen_Druck, APressOnAnIconOpensItsPageAndARightPressLeaves)
{
    const Druck_Fall& f = GetParam();
    Icon_Masken();
    Menu_Zustand.navigation = OPT_SAVELOAD;
    const uint64_t t = f.skript(Host_Time_Us() + 500000, FBUTTON_PLATZ[OPT_AUTOMATIK][0] + 24,
                                FBUTTON_PLATZ[OPT_AUTOMATIK][1] + 24, FBUTTON_PLATZ[OPT_EINSTELLUNGEN][0] + 24,
                                FBUTTON_PLATZ[OPT_EINSTELLUNGEN][1] + 24);
    if (f.knopf == 1) Ui_Spiel_Klick(320, 20, 2, t + 800000);
    int16_t gegner[4] = {-1, -1, -1, -1};
    uint8_t art[4] = {};
    Menu_Optionen(Optionen_FButtons, gegner, art);
    EXPECT_EQ(Optionen_Seite, f.knopf == 1 ? OPT_AUTOMATIK : OPT_SAVELOAD);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    Free_FButtons();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Optionen_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

class Automatik_Druck : public Optionen_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Automatik_Druck, APressSwitchesTheFieldItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    Load_Automatik();
    Get_Tabelle_Automatik(Arbeits_Bild, Global_Rasen_Bild);
    // what a pass of the page switched
    const auto runde = [] {
        uint8_t vorher[AUTO_FELDER];
        std::copy(std::begin(Automatik_Puffer.an), std::begin(Automatik_Puffer.an) + AUTO_FELDER, vorher);
        Handle_Automatik_Seite(Arbeits_Bild);
        for (int i = 0; i < AUTO_FELDER; i++)
            if (Automatik_Puffer.an[i] != vorher[i]) return i;
        return -1;
    };
    for (const auto& [feld, nachbar] : {std::pair{0, 1}, std::pair{2, 1}}) {
        SCOPED_TRACE(testing::Message() << "field " << feld << ", the hand on to " << nachbar);
        const Druck_Zaehlung z = Druck_Runden(f, 153 + 111 * feld, 75, 153 + 111 * nachbar, 75, feld, nachbar, runde);
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
    Leave_Automatik();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Automatik_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// A slider dragged and let go, and at once a quick click on a field, the hand
// going on: the page is drawn again for the slider, and the field's press,
// made meanwhile, still switches it, once.
TEST_F(Optionen_Test, AQuickClickAfterASliderDragStillSwitchesTheField)
{
    Load_Automatik();
    Automatik_Puffer.regler[0] = 0;
    Get_Tabelle_Automatik(Arbeits_Bild, Global_Rasen_Bild);
    const uint8_t vorher = Automatik_Puffer.an[0];
    constexpr int KNOPF_X = 216 + 10, KNOPF_Y = 241 + 10;
    uint64_t t = Host_Time_Us() + 50000;
    Host_Script_Event(t, Maus_Bewegung(KNOPF_X, KNOPF_Y));
    Host_Script_Event(t + 50000, Maus_Knopf(1, KNOPF_X, KNOPF_Y));
    for (int s = 1; s <= 5; s++) Host_Script_Event(t + 50000 + 20000 * s, Maus_Bewegung(KNOPF_X + 10 * s, KNOPF_Y));
    t += 200000;
    Host_Script_Event(t, Maus_Knopf(0, KNOPF_X + 50, KNOPF_Y));
    Host_Script_Event(t, Maus_Bewegung(153, 75));
    Host_Script_Event(t + 1000, Maus_Knopf(1, 153, 75));
    Host_Script_Event(t + 11000, Maus_Knopf(0, 153, 75));
    Host_Script_Event(t + 11000, Maus_Bewegung(600, 460));
    int umgeschaltet = 0;
    while (Host_Time_Us() < t + 500000 || Host_Events_Pending()) {
        Host_Advance_Us(5000);
        const uint8_t an = Automatik_Puffer.an[0];
        Handle_Automatik_Seite(Arbeits_Bild);
        umgeschaltet += Automatik_Puffer.an[0] != an;
    }
    EXPECT_GT(Automatik_Puffer.regler[0], 0) << "the slider was dragged";
    EXPECT_EQ(umgeschaltet, 1);
    EXPECT_NE(Automatik_Puffer.an[0], vorher);
    Leave_Automatik();
}

class SaveLoad_Druck : public SaveLoad_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(SaveLoad_Druck, APressTakesTheRowItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    Get_Tabelle_SaveLoad(Arbeits_Bild, Global_Rasen_Bild);
    const auto y = [](int i) { return SAVELOAD_ZEILE_Y + 20 + SAVELOAD_ZEILE_HO * i; };
    for (const auto& [zeile, nachbar] : {std::pair{1, 2}, std::pair{4, 3}}) {
        SCOPED_TRACE(testing::Message() << "row " << zeile << ", the hand on to " << nachbar);
        const Druck_Zaehlung z = Druck_Runden(f, 300, y(zeile), 300, y(nachbar), zeile, nachbar,
                                              [] { return Hit_SaveLoad_Slot(Arbeits_Bild); });
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
    Free_SaveLoad();
}

INSTANTIATE_TEST_SUITE_P(Faelle, SaveLoad_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(SaveLoad_Test, RowsReadFreeShortAndWholeInfoFiles)
{
    Slot_Datei(2, "grafinfo.sav", 100);
    Slot_Datei(3, "grafinfo.sav", GRAFINFO_GROESSE);
    Grafinfo info{};
    EXPECT_EQ(SaveLoad_Slot_Lesen(1, info), 0);
    EXPECT_EQ(SaveLoad_Slot_Lesen(2, info), -1);
    EXPECT_EQ(SaveLoad_Slot_Lesen(3, info), 1);
    EXPECT_EQ(SaveLoad_Slot_Lesen(20, info), 0);  // the running game's slot is not on the page
}

// The page's title band reads as the options pages' title with the page's
// own question, and not as another title would.
TEST_F(SaveLoad_Test, TheTitleAsksLoadOrSave)
{
    Get_Tabelle_SaveLoad(Arbeits_Bild, Global_Rasen_Bild);
    auto gleich = [&](const char* titel) {
        Bild* soll = Panel_Aufbau(titel);
        bool ok = soll != nullptr;
        for (int y = 0; ok && y < 16; y++)
            for (int x = 0; ok && x < OPTIONEN_PANEL_BR; x++)
                ok = Read_Pixel(Arbeits_Bild, OPTIONEN_PANEL_X + x, OPTIONEN_PANEL_Y + y) == Read_Pixel(soll, x, y);
        Free_Bild(soll);
        return ok;
    };
    EXPECT_TRUE(gleich("@TZ0220Laden oder Speichern ?"));
    EXPECT_FALSE(gleich("@TZ0220SaveLoad"));
    Free_SaveLoad();
}

// The page as the start menu's "Laden" opens it stands whole on the main
// menu's background (around and under its panel nothing of the start menu is
// left); once it is left the start menu's screen is back whole and the
// background stays the main menu's picture for the game that goes on.
std::vector<uint16_t> Laden_Rand;  // right of the panel and between the icons while the page stood
void Laden_Rand_Sehen(void*)
{
    Laden_Rand.clear();
    for (int y = OPTIONEN_PANEL_Y; y < OPTIONEN_PANEL_Y + OPTIONEN_PANEL_HO; y++)
        for (int x = 570; x < 640; x++) Laden_Rand.push_back(static_cast<uint16_t>(Read_Pixel(&Screen_Bild, x, y)));
    for (int y = 180; y < 300; y++)
        for (int x = 0; x < 90; x++) Laden_Rand.push_back(static_cast<uint16_t>(Read_Pixel(&Screen_Bild, x, y)));
}

TEST_F(SaveLoad_Test, TheStartMenusLoadPageStandsOnTheMainMenuPictureAndGivesTheStartMenuBack)
{
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);  // the start menu
    Laden_Rand.clear();
    const int uhr = Host_Timer_Add(300000, Laden_Rand_Sehen, nullptr);
    Ui_Spiel_Klick(320, 20, 2, Host_Time_Us() + 600000);
    EXPECT_EQ(Call_Laden(0, 1), 0);
    Host_Timer_Remove(uhr);
    Bild* haupt = Load_All(Make_Path("hghauptm.all", DIR_GRAFIK), nullptr, 16, 1);
    ASSERT_TRUE(haupt);
    std::vector<uint16_t> soll;
    for (int y = OPTIONEN_PANEL_Y; y < OPTIONEN_PANEL_Y + OPTIONEN_PANEL_HO; y++)
        for (int x = 570; x < 640; x++) soll.push_back(static_cast<uint16_t>(Read_Pixel(haupt, x, y)));
    for (int y = 180; y < 300; y++)
        for (int x = 0; x < 90; x++) soll.push_back(static_cast<uint16_t>(Read_Pixel(haupt, x, y)));
    EXPECT_EQ(Laden_Rand, soll) << "the main menu's picture stands around the panel and between the icons";
    EXPECT_EQ(Read_Pixel(&Screen_Bild, 300, 200), 0x1234) << "the start menu is back";
    EXPECT_EQ(Read_Pixel(&Screen_Bild, 600, 20), 0x1234);
    EXPECT_STREQ(Hintergrund_Name, "hghauptm.all");
    EXPECT_EQ(std::memcmp(haupt->Map->Pixel, Global_Rasen_Bild->Map->Pixel, size_t(640) * 480 * 2), 0)
        << "the main menu's picture is the background after the jump";
    Free_Bild(haupt);
}

TEST_F(SaveLoad_Test, ScrollBarShowsSlotsFifteenToNineteenAtMost)
{
    Get_Tabelle_SaveLoad(Arbeits_Bild, Global_Rasen_Bild);
    for (int wert : {15, 40}) {
        Regler_Wert = wert;
        Callback_SaveLoad_Scroll();
        EXPECT_EQ(SaveLoad_Erster, 15);
    }
    Regler_Wert = -1;
    Free_SaveLoad();
}

TEST_F(SaveLoad_Test, LoadOnlyModeTurnsASaveClickIntoLoading)
{
    Knopf_Masken();
    Nur_Laden = 1;
    EXPECT_EQ(Zeile_Klicken(0), 0);
    EXPECT_EQ(SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt, 1);
    EXPECT_EQ(SaveLoad_Knoepfe[SAVELOAD_SPEICHERN].Gewaehlt, 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    EXPECT_FALSE(fs::exists(fs::path(dir.pfad()) / "save" / "spiel0" / "game.ek"));
}

TEST_F(SaveLoad_Test, AGameFileWithoutItsInfoIsNotOverwrittenWithoutAQuestion)
{
    Knopf_Masken();
    Slot_Datei(1, "game.ek", 500);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Requester_Antworten({0});
    EXPECT_EQ(Zeile_Klicken(1), 0);
    EXPECT_TRUE(Gefragt("wirklich \x81" "berschreiben"));
    EXPECT_EQ(fs::file_size(fs::path(dir.pfad()) / "save" / "spiel1" / "game.ek"), 500u);
}

TEST_F(SaveLoad_Test, LoadingAFreeSlotDoesNothing)
{
    Knopf_Masken();
    SaveLoad_Knoepfe[SAVELOAD_SPEICHERN].Gewaehlt = 0;
    SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt = 1;
    Slot_Datei(2, "game.ek", 500);  // a game without its info file cannot be loaded
    EXPECT_EQ(Zeile_Klicken(2), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

// A click on a row acts at once in the chosen mode; only the questions of the
// page's rule come first: overwriting another used slot, loading over a game
// not saved. Saving into the running game's own slot and loading with the
// game saved ask nothing.
TEST_F(SaveLoad_Test, AClickActsAtOnceAfterTheQuestionsOfTheChosenMode)
{
    Knopf_Masken();
    const char* const UEBERSCHREIBEN = "wirklich \x81" "berschreiben";
    const char* const UNGESICHERT = "noch nicht gespeichert.\rWollen Sie wirklich laden";
    struct Fall {
        const char* was;
        int knopf, eigener_slot, gesichert;
        std::vector<int> antworten;
        const char* frage;   // the question asked first, or none
        const char* danach;  // the box that tells what came of the click, or none
    } faelle[] = {
        {"saving into another used slot, answered no", SAVELOAD_SPEICHERN, 0, 0, {0}, UEBERSCHREIBEN, nullptr},
        {"loading over a game not saved, answered no", SAVELOAD_LADEN, 0, 0, {0}, UNGESICHERT, nullptr},
        {"loading with the game saved", SAVELOAD_LADEN, 0, 1, {}, nullptr, "kein Elfmark-Spielstand"},
        {"saving into the running game's slot", SAVELOAD_SPEICHERN, 1, 0, {}, nullptr, "korrekt gespeichert"},
    };
    Slot_Datei(1, "grafinfo.sav", GRAFINFO_GROESSE);
    Slot_Datei(1, "game.ek", 500);  // no game the loader takes: a load says so and changes nothing
    const fs::path spiel = fs::path(dir.pfad()) / "save" / "spiel1" / "game.ek";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Requester_Reset();
        Requester_Antworten(f.antworten);
        SaveLoad_Knoepfe[SAVELOAD_SPEICHERN].Gewaehlt = f.knopf == SAVELOAD_SPEICHERN;
        SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt = f.knopf == SAVELOAD_LADEN;
        Spielstand_Nummer = f.eigener_slot ? 1 : SPIELSTAND_LAUFEND;
        Spielstand_Gesichert = f.gesichert;
        Get_Tabelle_SaveLoad(Arbeits_Bild, Global_Rasen_Bild);
        uint64_t t = Ui_Spiel_Klick(300, SAVELOAD_ZEILE_Y + 20 + SAVELOAD_ZEILE_HO * 1);
        t = Ui_Spiel_Taste(EINGABE, 13, t + 200000);   // the comment as it stands, should it be asked
        t = Ui_Spiel_Klick(320, 240, 2, t + 300000);  // and the box that follows goes
        while (Host_Time_Us() < t + 50000) Handle_SaveLoad_Seite(Arbeits_Bild, nullptr, nullptr);
        Free_SaveLoad();
        while (Host_Events_Pending()) Host_Poll();
        EXPECT_EQ(Gefragt(UEBERSCHREIBEN) || Gefragt(UNGESICHERT), f.frage != nullptr);
        if (f.frage) {
            EXPECT_TRUE(Gefragt(f.frage));
        }
        if (f.danach) EXPECT_TRUE(Gefragt(f.danach));
        else EXPECT_EQ(Requester_Aufrufe().size(), 1u) << "nothing after the answer no";
        if (f.knopf == SAVELOAD_LADEN || !f.eigener_slot) EXPECT_EQ(fs::file_size(spiel), 500u) << "the slot's game stays";
        else EXPECT_GT(fs::file_size(spiel), 500u) << "the running game was written";
    }
    Spielstand_Gesichert = 0;
}

// A load not taken says why in one message, and the running game stands as
// it was: the game just saved (taken before in this run), a file that is no
// save, one of another version, a cut one of another game, one that cannot
// be opened. Nothing was read into the game, so no second box says it might
// be damaged.
TEST_F(SaveLoad_Test, ALoadNotTakenSaysWhyInOneMessage)
{
    Knopf_Masken();
    Manager[0].Verein = 5;
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Slot_Datei(SPIELSTAND_LAUFEND, "news3.nws", 9);  // the running game's folder
    ASSERT_EQ(Save_Spielstand(1, "Derby"), 1);
    const fs::path spiel = fs::path(dir.pfad()) / "save" / "spiel1" / "game.ek";
    std::ifstream ein(spiel, std::ios::binary);
    const std::string gesichert((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    ASSERT_GT(gesichert.size(), 2000u);
    std::string version = gesichert, kurz = gesichert.substr(0, 2000);
    version[186 + 1] = '1';  // "V1.00"
    kurz[192] = char(kurz[192] + 1);  // another game's identity
    struct Fall {
        const char* was;
        std::string datei;
        bool ordner;  // a folder stands in the file's place
        std::string meldung;
    } const faelle[] = {
        {"the game just saved", gesichert, false, Get_Text(657)},
        {"no save", std::string(500, '\0'), false, Get_Text(658)},
        {"another version", version, false, Get_Text(659)},
        {"cut", kurz, false, SPIELSTAND_BESCHAEDIGT},
        {"a folder in the file's place", "", true, SPIELSTAND_NICHT_OFFEN},
    };
    const uint32_t tag = Tag_Absolut;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::remove_all(spiel);
        if (f.ordner) fs::create_directory(spiel);
        else std::ofstream(spiel, std::ios::binary) << f.datei;
        Requester_Reset();
        Spielstand_Gesichert = 1;
        SaveLoad_Knoepfe[SAVELOAD_SPEICHERN].Gewaehlt = 0;
        SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt = 1;
        Get_Tabelle_SaveLoad(Arbeits_Bild, Global_Rasen_Bild);
        uint64_t t = Ui_Spiel_Klick(300, SAVELOAD_ZEILE_Y + 20 + SAVELOAD_ZEILE_HO * 1);
        // the message goes; a second box would take the second press
        t = Ui_Spiel_Klick(320, 240, 2, t + 300000);
        t = Ui_Spiel_Klick(320, 240, 2, t + 300000);
        int ergebnis = 0;
        while (Host_Time_Us() < t + 50000) ergebnis |= Handle_SaveLoad_Seite(Arbeits_Bild, nullptr, nullptr);
        Free_SaveLoad();
        EXPECT_EQ(ergebnis, 0);
        std::string boxen;
        for (const Requester_Aufruf& a : Requester_Aufrufe()) boxen += "[" + a.text + "] ";
        ASSERT_EQ(Requester_Aufrufe().size(), 1u) << boxen;
        EXPECT_EQ(Requester_Aufrufe()[0].text, f.meldung);
        EXPECT_EQ(Spielstand_Nummer, 1) << "the running game's slot stays";
        EXPECT_EQ(Manager[0].Verein, 5);
        EXPECT_EQ(Tag_Absolut, tag);
    }
    Spielstand_Gesichert = 0;
}

// The game saved through the page, the comment typed in the row: into slot 3,
// then into slot 7, which takes slot 3's own files along.
TEST_F(SaveLoad_Test, SavingIntoSlot3ThenSlot7CarriesTheGamesFilesAndWritesItsInfo)
{
    Knopf_Masken();
    Manager[0].Verein = 5;
    Manager[0].Portrait = 6;
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Slot_Datei(SPIELSTAND_LAUFEND, "news3.nws", 9);
    const fs::path save = fs::path(dir.pfad()) / "save";
    struct Schritt {
        int erster, zeile, slot;
        const char* kommentar;
    } schritte[] = {{0, 3, 3, "Derby"}, {5, 2, 7, "Pokal"}};
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.slot);
        Get_Tabelle_SaveLoad(Arbeits_Bild, Global_Rasen_Bild);
        Regler_Wert = s.erster;
        Callback_SaveLoad_Scroll();
        Regler_Wert = -1;
        uint64_t t = Ui_Spiel_Klick(300, SAVELOAD_ZEILE_Y + 20 + SAVELOAD_ZEILE_HO * s.zeile);
        t += 200000;
        for (const char* c = s.kommentar; *c; c++) t = Ui_Spiel_Taste(0, uint8_t(*c), t);
        t = Ui_Spiel_Taste(EINGABE, 13, t);
        t = Ui_Spiel_Klick(320, 240, 2, t + 300000);  // the message goes (a left click could hit a row)
        int ergebnis = 0;
        while (Host_Time_Us() < t + 50000) ergebnis |= Handle_SaveLoad_Seite(Arbeits_Bild, nullptr, nullptr);
        Free_SaveLoad();
        EXPECT_EQ(ergebnis, 1);
        EXPECT_EQ(Spielstand_Nummer, s.slot);
        EXPECT_TRUE(Gefragt("korrekt gespeichert"));
        Requester_Reset();
    }
    const fs::path sieben = save / "spiel7";
    EXPECT_EQ(fs::file_size(sieben / "news3.nws"), 9u) << "the running game's files came along twice";
    EXPECT_GT(fs::file_size(sieben / "game.ek"), 0u);
    EXPECT_TRUE(fs::exists(save / "spiel3" / "game.ek")) << "slot 3 keeps its game";
    std::ifstream ein(sieben / "grafinfo.sav", std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    ASSERT_EQ(b.size(), size_t(GRAFINFO_GROESSE));
    auto wort = [&b](size_t at) {
        int32_t w;
        std::memcpy(&w, b.data() + at, 4);
        return w;
    };
    EXPECT_EQ(wort(0), 6) << "the portrait of the manager who saved";
    EXPECT_EQ(std::string(b.data() + 4), "Pokal");
    EXPECT_EQ(b[4 + GRAFINFO_ZEILE - 1], 0);
    int32_t flagge = 0;
    EXPECT_EQ(wort(4 + 4 * GRAFINFO_ZEILE), Get_Wappen_Nummer(5, &flagge));
    for (int m = 1; m < 4; m++) EXPECT_EQ(wort(4 + 4 * GRAFINFO_ZEILE + 4 * size_t(m)), -1) << m;
    Grafinfo drei{};
    ASSERT_EQ(SaveLoad_Slot_Lesen(3, drei), 1);
    EXPECT_STREQ(drei.zeilen[0], "Derby");
}

// However far the scroll bar goes, the last row is slot 19 (the running
// game's slot 20 is not on the page): a save there lands in "spiel19".
TEST_F(SaveLoad_Test, TheLastRowAtTheScrollBarsEndIsSlot19)
{
    Knopf_Masken();
    Manager[0].Verein = 5;
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Slot_Datei(SPIELSTAND_LAUFEND, "news3.nws", 9);
    Get_Tabelle_SaveLoad(Arbeits_Bild, Global_Rasen_Bild);
    Regler_Wert = 40;
    Callback_SaveLoad_Scroll();
    Regler_Wert = -1;
    uint64_t t = Ui_Spiel_Klick(300, SAVELOAD_ZEILE_Y + 20 + SAVELOAD_ZEILE_HO * (SAVELOAD_ZEILEN - 1));
    t = Ui_Spiel_Taste(EINGABE, 13, t + 200000);
    t = Ui_Spiel_Klick(320, 240, 2, t + 300000);
    int ergebnis = 0;
    while (Host_Time_Us() < t + 50000) ergebnis |= Handle_SaveLoad_Seite(Arbeits_Bild, nullptr, nullptr);
    Free_SaveLoad();
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(Check_Spielstand(19), 1);
    EXPECT_EQ(Check_Spielstand(SPIELSTAND_LAUFEND), 0);
    Grafinfo info{};
    ASSERT_EQ(SaveLoad_Slot_Lesen(19, info), 1);
    EXPECT_STREQ(info.zeilen[0], "Leeres Kommentarfeld") << "Enter alone keeps the offered comment";
}

// ---- Delegation ------------------------------------------------------------------------

TEST_F(Optionen_Test, DelegatedLineUpWithoutAPresetStoresPresetOne)
{
    Load_Automatik();
    EXPECT_EQ(Automatik_Puffer.an[AUTO_AUFSTELLUNG], 0);
    Automatik_Puffer.an[AUTO_AUFSTELLUNG] = 1;
    Automatik_Puffer.an[2] = 1;
    Formation_Wahl[0][4] = 0x15;
    Store_Automatik();
    EXPECT_EQ(Formation_Wahl[0][0], 1);
    EXPECT_EQ(Formation_Wahl[0][4], 0x95);  // training in bit 7, the rest kept
    Automatik_Puffer.formation[3] = 1;
    Store_Automatik();
    EXPECT_EQ(Formation_Wahl[0][0], 4);
}

// Leaving the delegation with the line-up turned on and no preset chosen
// stores preset 1 and makes the club's eleven from it.
TEST_F(Optionen_Test, LeavingWithTheLineUpDelegatedMakesTheElevenFromPresetOne)
{
    Manager[0].Verein = 5;
    Vereins_Flags[5] |= F_MENSCH;
    for (int i = 0; i < 24; i++) Kader_Tabelle[5 * 24 + i] = uint16_t(i < 18 ? 100 + i : 0xFFF);
    for (int p = 100; p < 118; p++) Set_Spieler_Land(p, 0);
    Load_Automatik();
    Automatik_Puffer.an[AUTO_AUFSTELLUNG] = 1;
    Leave_Automatik();
    EXPECT_EQ(Formation_Wahl[0][0], 1);
    int elf = 0;
    for (int i = 0; i < 24; i++) elf += (Kader_Tabelle[5 * 24 + i] & KADER_ELF) != 0;
    EXPECT_EQ(elf, 11);
}

TEST_F(Optionen_Test, DelegationRecordRoundTripsThroughTheBuffers)
{
    Load_Automatik();
    Automatik_Puffer.an[4] = 1;           // Transfers
    Automatik_Puffer.nachfrage[6] = 1;    // Stadionausbau asks
    Automatik_Puffer.nachfrage[10] = 1;   // the balance's warning lives only in the buffer
    Automatik_Puffer.regler[0] = 42;
    Automatik_Puffer.ausgaben = 3000000;
    Store_Automatik();
    const uint8_t* e = Manager[0].Automatik_Einstellungen;
    EXPECT_EQ(e[AUTO_SATZ * AUTO_TRANSFERS + AUTO_AN], 1);
    EXPECT_EQ(e[AUTO_SATZ * AUTO_STADIONAUSBAU + AUTO_NACHFRAGE], 1);
    EXPECT_EQ(e[AUTO_SATZ * AUTO_BILANZ + AUTO_NACHFRAGE], 0);
    EXPECT_EQ(e[AUTO_SATZ * AUTO_WERBUNG + AUTO_WERT], 42);
    Automatik_Puffer = Automatik_Puffer_Satz{};
    Automatik_Puffer.nachfrage[10] = 1;
    Load_Automatik();
    EXPECT_EQ(Automatik_Puffer.an[4], 1);
    EXPECT_EQ(Automatik_Puffer.nachfrage[6], 1);
    EXPECT_EQ(Automatik_Puffer.nachfrage[10], 1);  // the same for every manager
    EXPECT_EQ(Automatik_Puffer.regler[0], 42);
    EXPECT_EQ(Automatik_Puffer.ausgaben, 3000000);
}

TEST_F(Optionen_Test, NationalCoachAloneDelegatesOnlyTacticsSubstitutionsAndTraining)
{
    Spielmodus = SPIELMODUS_NATIONAL;
    for (int f = 0; f < AUTO_FELDER; f++) {
        SCOPED_TRACE(AUTO_NAMEN[f]);
        Requester_Reset();
        Automatik_Puffer = Automatik_Puffer_Satz{};
        Ui_Spiel_Klick(320, 240, 1, Ui_Spiel_Box_Steht());  // closes the notice
        EXPECT_EQ(Automatik_Umschalten(f), f <= 2 ? 1 : 0);
        EXPECT_EQ(Automatik_Puffer.an[f], f <= 2 ? 1 : 0);
        EXPECT_EQ(Gefragt("nur f\x81r Vereinsmannschaften"), f > 2);
    }
}

TEST_F(Optionen_Test, LeavingTheMenuStoresTheDelegationEvenWhenItsTabWasNotShown)
{
    Menu_Auf(OPT_SAVELOAD);
    EXPECT_EQ(Formation_Wahl[0][2], 0);
    Automatik_Puffer.an[0] = 1;
    Leave_Optionen_Seite();
    EXPECT_EQ(Formation_Wahl[0][2], 1);
}

}  // namespace

namespace {

// "Neuer@Spieler" in a game of one manager: the start menu (two managers now)
// and the new manager's set-up screen with its club choice run from the
// options menu, which then returns to the main menu on the save page.
TEST(Neuer_Spieler, WithOneManagerTheStartMenuAndTheClubChoiceSetUpTheNewOne)
{
    Spiel_Vorgabe v;
    v.antworten = {1, 1, 1, 1};  // the set-up's questions, whatever screen an earlier test left
    Spiel_Lauf lauf(v);
    ASSERT_EQ(Manager_Anzahl, 1);
    Klick_Schirm schirm;
    const int verein0 = Manager[0].Verein;
    const int zelle = verein0 == 3 ? 2 : 3;  // a crest of the first league not taken
    uint64_t t = Host_Time_Us() + 500000;
    t = Skript_Klick(t, 186, 192);              // the managers' stack: two
    t = Skript_Klick(t, 570, 400);              // "weiter"
    t = Skript_Klick(t + 500000, 200, 200);     // the new manager's club card
    t = Skript_Klick(t + 500000, 35 + 70 * zelle, 30);
    t = Skript_Klick(t + 500000, 570, 400);     // start
    // should a screen still wait long after the script, the auto-click ends it
    const int waechter =
        Host_Timer_Add(static_cast<uint32_t>(t + 20000000 - Host_Time_Us()), [](void*) { Auto_Klick = 1; }, nullptr);
    Menu_Optionen_Reset();
    Manager_Aktuell = 0;  // his turn
    Menu_Zustand.navigation = OPT_NEUER_SPIELER;
    int16_t gegner[4] = {-1, -1, -1, -1};
    uint8_t art[4] = {};
    Menu_Optionen(Optionen_FButtons, gegner, art);
    Host_Timer_Remove(waechter);
    EXPECT_EQ(Auto_Klick, 0) << "a screen ran on after its script";
    Auto_Klick = 0;
    EXPECT_FALSE(Host_Events_Pending()) << "every click was taken";
    EXPECT_EQ(Manager_Anzahl, 2);
    EXPECT_EQ(Manager_Aktuell, 0) << "the turn stays with the manager who opened the menu";
    EXPECT_EQ(Manager[0].Verein, verein0);
    EXPECT_NE(Manager[1].Verein, verein0);
    EXPECT_TRUE(Vereins_Flags[Manager[1].Verein] & F_MENSCH);
    EXPECT_EQ(Optionen_Seite, OPT_SAVELOAD);
    Menu_Optionen_Reset();
}

}  // namespace
