#include "presentation/zeitung.h"

#include "gfx/font.h"
#include "gfx/bild.h"
#include "gfx/primitive.h"
#include "system/speicher.h"
#include "system/zahlen.h"
#include "platform/dos/dos.h"
#include "support/druck_faelle.h"
#include "support/erstes_bild.h"
#include "support/ereignis_welt.h"
#include "support/knopf_test.h"
#include "support/maus_test.h"
#include "system/pfade.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/zuruecksetzen.h"


namespace {

constexpr int ZEITUNG_VEREIN = 5;

class Zeitung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(ZEITUNG_VEREIN);
        Saisonende_Flag = 1;
        // the built game's pictures, fonts and texts beside the test's own save slot
        namespace fs = std::filesystem;
        const fs::path spiel = Dos_Host_Spiel_Verzeichnis();
        for (const char* ordner : {"grafik", "text", "font", "wappen", "manager", "spbilder"})
            fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / ordner, spiel / ordner);
        fs::create_directory(spiel / "fastgfx");
        fs::create_directory(spiel / "tmp");
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
    }
    void TearDown() override
    {
        Saisonende_Flag = 0;
        Ereignis_Welt_Ende();
        Alles_Zuruecksetzen();
    }
    // The club's final place (1-based) after the league's last round.
    static void Setze_Platz(int platz)
    {
        Liga_Status.Runden_Gespielt[0] = 1;
        Platz_Historie[ZEITUNG_VEREIN * PLATZ_HISTORIE_WORTE] = uint16_t(platz - 1);
    }
    // The text of the item last posted to manager 0.
    static std::string Letzter_Text()
    {
        int slot = -1;
        for (int s = 0; s < NEWS_LISTE; s++)
            if (News_Tabelle[s].Empfaenger & 1u) slot = s;
        if (slot < 0) return "";
        int32_t id = 0;
        char* t = Load_News_Text(slot, nullptr, nullptr, &id);
        std::string s = t ? t : "";
        Mem_Free(t);
        return s;
    }
    // n items to manager 0, slot i posted on day `tage[i]`.
    static void Posten(int n, const int* tage = nullptr)
    {
        for (int i = 0; i < n; i++) {
            Tag_Absolut = tage ? uint32_t(tage[i]) : uint32_t(10 + i);
            char text[NEWS_PUFFER];
            std::snprintf(text, sizeof text, "Kurze Meldung Nummer %d.", i);
            Send_News(0, Add_News_Titel(text, "Neues"));
        }
    }
};

// The premium of event 6: 50,000 DM x (4 - L') x (v - q + 1) for a place q
// at or above the promised place v, with L' the level lowered above 2.
TEST_F(Zeitung_Test, ThePlacePremiumPaysForEveryPlaceAboveThePromisedOne)
{
    struct Fall {
        int versprochen, platz, liga;
        int32_t praemie;
    } faelle[] = {
        {5, 1, 0, 50000 * 4 * 5},
        {5, 3, 0, 600000},
        {5, 5, 0, 50000 * 4 * 1},
        {5, 6, 0, 0},
        {10, 3, 1, 50000 * 3 * 8},
        {5, 3, 3, 300000},  // the Oberliga pays as the Regionalliga
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.versprochen << " " << f.platz << " " << f.liga);
        News_Reset();
        Manager[0].Liga = uint8_t(f.liga);
        Manager[0].Ereignis[6] = uint8_t(f.versprochen);
        Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN] = 0;
        Setze_Platz(f.platz);
        const int32_t vorher = Manager[0].Kontostand;
        Check_Zeitung_Praemie();
        EXPECT_EQ(Manager[0].Kontostand - vorher, f.praemie - ZEITUNG_PREIS) << "the news opened the paper";
        EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN], f.praemie);
        EXPECT_EQ(Manager[0].Ereignis[6], 0);
        EXPECT_TRUE(Hat_News(0, "Wahnsinn!"));
    }
}

TEST_F(Zeitung_Test, ThePremiumNewsNamesAmountPlaceAndTarget)
{
    Manager[0].Liga = 3;
    Manager[0].Ereignis[6] = 5;
    Setze_Platz(3);
    Check_Zeitung_Praemie();
    char betrag[64] = "";
    Betrag_Text(betrag, 300000, BETRAG_DM | 1, Get_Text(973));
    const std::string erwartet = std::string("Wahnsinn!\x01") + Get_Text(1061) + betrag + "3" + Get_Text(1062) + "5" +
                                 Get_Text(1063);
    EXPECT_EQ(Letzter_Text(), erwartet);
    EXPECT_NE(std::string(Get_Text(1061)), "");

    News_Reset();
    Manager[0].Ereignis[6] = 2;
    Check_Zeitung_Praemie();
    EXPECT_EQ(Letzter_Text(), std::string("Wahnsinn!\x01") + Get_Text(1064) + "2" + Get_Text(1065));
}

TEST_F(Zeitung_Test, OnlyTheSeasonEndDaySettlesThePremium)
{
    Saisonende_Flag = 0;
    Manager[0].Ereignis[6] = 5;
    Setze_Platz(1);
    const int32_t vorher = Manager[0].Kontostand;
    Check_Zeitung_Praemie();
    EXPECT_EQ(Manager[0].Kontostand, vorher);
    EXPECT_EQ(Manager[0].Ereignis[6], 5);
    EXPECT_EQ(Anzahl_News(0), 0);
}

// Without a screen, or without its pictures, the paper closes at once: it
// is paid all the same, to the other expenses, and counts as read.
TEST_F(Zeitung_Test, EveryOpeningCostsThreeMarksEvenWhenItClosesAtOnce)
{
    News_Ungelesen = 1u << 0 | 1u << 2;
    Manager[0].Verein = NATIONALTEAM_HEIM;
    Check_Zeitung_Praemie();
    EXPECT_EQ(News_Ungelesen, 1u << 0 | 1u << 2) << "the national coach reads no paper";
    Manager[0].Verein = ZEITUNG_VEREIN;
    const int32_t vorher = Manager[0].Kontostand;
    Check_Zeitung_Praemie();
    EXPECT_EQ(News_Ungelesen, 1u << 2) << "only the current manager has read his paper";
    EXPECT_EQ(Manager[0].Kontostand, vorher - ZEITUNG_PREIS);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], ZEITUNG_PREIS);
    Show_Zeitung();
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], 2 * ZEITUNG_PREIS);
}

TEST_F(Zeitung_Test, ItemsAreSortedOldestFirstByDayThenSlot)
{
    const int tage[5] = {30, 10, 20, 10, 5};
    Posten(5, tage);
    Zeitung_Markieren(0, 2, 0);
    uint16_t liste[NEWS_LISTE];
    int behalten = 0;
    ASSERT_EQ(Zeitung_Sammeln(0, liste, &behalten), 5);
    EXPECT_EQ(behalten, 1);
    const uint16_t erwartet[5] = {4, 1, 3, 2, 0};
    for (int i = 0; i < 5; i++) EXPECT_EQ(liste[i], erwartet[i]) << i;
    EXPECT_EQ(Zeitung_Sammeln(1, liste, nullptr), 0);
}

// Page starts of the back and forward buttons: nine items open on 5..8.
TEST_F(Zeitung_Test, PagesTurnAndWrapRound)
{
    struct Fall {
        bool vor;
        int start, gezeigt, anzahl, neu;
    } faelle[] = {
        {true, 5, 4, 9, 0},   // forward from the last page wraps to item 0
        {false, 0, 4, 9, 5},  // back from the first goes to the newest page
        {true, 0, 4, 9, 4},   {true, 4, 4, 9, 5},  // fewer than four would remain
        {true, 0, 2, 9, 2},   // items that did not fit come again
        {false, 5, 4, 9, 1},  {false, 2, 4, 9, 0}, {true, 0, 3, 3, 0}, {false, 0, 3, 3, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.vor << " " << f.start << " " << f.gezeigt << " " << f.anzahl);
        EXPECT_EQ(f.vor ? Zeitung_Vor(f.start, f.gezeigt, f.anzahl) : Zeitung_Zurueck(f.start, f.anzahl), f.neu);
    }
}

TEST_F(Zeitung_Test, FiveItemsCanBeKeptAndAKeptItemCannotBeDeleted)
{
    Posten(7);
    for (int s = 0; s < ZEITUNG_BEHALTEN_MAX; s++) EXPECT_EQ(Zeitung_Markieren(0, s, s), 1);
    EXPECT_EQ(Zeitung_Markieren(0, 5, 5), 0) << "a sixth mark is refused";
    EXPECT_EQ(News_Tabelle[5].Behalten, 0u);
    EXPECT_EQ(Zeitung_Markieren(0, 4, 5), 1) << "a kept item can always be released";
    EXPECT_EQ(News_Tabelle[4].Behalten, 0u);

    EXPECT_EQ(Zeitung_Loeschen(0, 0), 0);
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 1u);
    EXPECT_EQ(Zeitung_Loeschen(0, 4), 1);
    EXPECT_EQ(News_Tabelle[4].Empfaenger, 0u);
}

TEST_F(Zeitung_Test, DeletingTheLastHumanRecipientEmptiesTheSlotAndItsScene)
{
    Manager_Anzahl = 2;
    Tag_Absolut = 3;
    char text[NEWS_PUFFER] = "An alle Manager.";
    const int slot = Send_News(-1, Add_News_Titel(text, "Rundbrief"));
    ASSERT_EQ(News_Tabelle[slot].Empfaenger, NEWS_AN_ALLE | 3u);
    char name[24], pfad[256];
    std::snprintf(name, sizeof name, "tor%d.all", slot);
    Get_Spielstand_Pfad(pfad, name);
    FILE* f = Dos_fopen(pfad, "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    EXPECT_EQ(Zeitung_Loeschen(0, slot), 1);
    EXPECT_EQ(News_Tabelle[slot].Empfaenger, NEWS_AN_ALLE | 2u);
    EXPECT_TRUE(Dos_Exists(pfad));
    EXPECT_EQ(Zeitung_Loeschen(1, slot), 1);
    EXPECT_EQ(News_Tabelle[slot].Empfaenger, 0u);
    EXPECT_FALSE(Dos_Exists(pfad));
}

// A headline shorter than 25 characters sets the advertisement counter from
// the sum of its codes; the remainder by 5 decides its bar.
TEST_F(Zeitung_Test, ShortHeadlinesSetTheCounterAndTheirBar)
{
    Helv09 = Load_Font(Make_Path("helv09.fnt", DIR_FONT), 0, 16);
    Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
    ASSERT_TRUE(Helv09 && Helv13);
    ASSERT_EQ(Init_Text_Scratch(), 1);
    Bild* seite = Alloc_Bild(ZEITUNG_BR, ZEITUNG_HO, 16);
    struct Fall {
        int summe;  // of the 24 characters
        uint16_t balken;
    } faelle[] = {{1002, 0x0821}, {1004, 0x8410}, {1000, 0x1234}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.summe);
        News_Reset();
        // 24 characters of '*' (42) and ')' (41)
        const int sterne = f.summe - 24 * 41;
        const std::string titel = std::string(size_t(sterne), '*') + std::string(size_t(24 - sterne), ')');
        char text[NEWS_PUFFER] = "Text.";
        const int slot = Send_News(0, Add_News_Titel(text, titel.c_str()));
        Fill_Rect(seite, 0, 0, ZEITUNG_BR, ZEITUNG_HO, 0x1234);
        const int unten = Drucke_News(seite, slot, 12, 90, 207, 337);
        EXPECT_GT(unten, 90);
        EXPECT_EQ(Zeitung_Werbezaehler, f.summe % 50);
        EXPECT_EQ(Read_Pixel(seite, 205, 89), f.balken) << "the row above the headline";
    }
    EXPECT_EQ(Drucke_News(seite, 399, 12, 90, 207, 337), 0) << "an empty slot";
    News_Tabelle[399].Empfaenger = 1;
    EXPECT_EQ(Drucke_News(seite, 399, 12, 90, 207, 337), -1) << "a slot without its text";
    EXPECT_EQ(Drucke_News(seite, 0, 12, 300, 207, 310), 0) << "an item that does not fit";
    Free_Bild(seite);
    Free_Text_Scratch();
    Helv09 = Free_Font(Helv09);
    Helv13 = Free_Font(Helv13);
    Font_Reset();
}

// The viewer on a screen, driven by the mouse: the buttons, the modes and
// the click on an item of the page.
class Zeitung_Schirm_Test : public Zeitung_Test {
protected:
    void SetUp() override
    {
        Zeitung_Test::SetUp();
        Maus_Test_Start();
        Helv09 = Load_Font(Make_Path("helv09.fnt", DIR_FONT), 0, 16);
        Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
        ASSERT_TRUE(Helv09 && Helv13);
        ASSERT_EQ(Init_Text_Scratch(), 1);
        zeiger = std::make_unique<Unsichtbarer_Zeiger>();
        Arbeits_Bild = Alloc_Bild(640, 480, 16);
        Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, 0x1234);
        Host_Set_Auto_Advance_Us(1000);
        waechter = Host_Timer_Add(60000000, [](void*) { Auto_Klick = 1; }, nullptr);
    }
    void TearDown() override
    {
        Host_Timer_Remove(waechter);
        EXPECT_EQ(Auto_Klick, 0) << "the paper did not close by itself";
        Auto_Klick = 0;
        Host_Set_Auto_Advance_Us(0);
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Free_Text_Scratch();
        Helv09 = Free_Font(Helv09);
        Helv13 = Free_Font(Helv13);
        Font_Reset();
        Maus_Test_Ende();
        zeiger.reset();
        Zeitung_Test::TearDown();
    }
    static constexpr int VOR_X = ZEITUNG_X + 400, BEHALTEN_X = ZEITUNG_X + 40;
    static constexpr int LOESCHEN_X = ZEITUNG_X + 90, KNOPF_Y = ZEITUNG_Y + 350;
    static constexpr int ERSTES_X = ZEITUNG_X + 100, ERSTES_Y = ZEITUNG_Y + 100;
    // Clicks one after the other, then a right click that closes the paper;
    // the first once the paper, which comes by itself, has stood its time.
    static void Klicks(std::initializer_list<std::pair<int, int>> punkte)
    {
        uint64_t t = Host_Time_Us() + MAUS_BOX_REAKTION_US;
        for (auto [x, y] : punkte) t = Ui_Klick(x, y, 1, t);
        Ui_Klick(5, 5, 2, t);
    }
    static uint64_t Ui_Klick(int x, int y, int knopf, uint64_t ab)
    {
        uint64_t t = (ab ? ab : Host_Time_Us()) + 200000;
        Host_Script_Event(t, Maus_Bewegung(x, y));
        Host_Script_Event(t + 20000, Maus_Knopf(knopf, x, y));
        Host_Script_Event(t + 20000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x, y));
        return t + 20000 + MAUS_MIN_DRUCK_US + 5000;
    }
    std::unique_ptr<Unsichtbarer_Zeiger> zeiger;
    int waechter = -1;
};

TEST_F(Zeitung_Schirm_Test, TheFirstAreaOfTheNewestPageHoldsItemFive)
{
    Posten(9);
    Klicks({{BEHALTEN_X, KNOPF_Y}, {ERSTES_X, ERSTES_Y}});
    Show_Zeitung();
    for (int s = 0; s < 9; s++) EXPECT_EQ(News_Tabelle[s].Behalten, s == 5 ? 1u : 0u) << s;
    EXPECT_EQ(News_Ungelesen & 1u, 0u);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], ZEITUNG_PREIS);
}

TEST_F(Zeitung_Schirm_Test, ForwardFromTheNewestPageWrapsToTheOldest)
{
    Posten(9);
    Klicks({{VOR_X, KNOPF_Y}, {LOESCHEN_X, KNOPF_Y}, {ERSTES_X, ERSTES_Y}});
    Show_Zeitung();
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 0u) << "item 0 was deleted";
    for (int s = 1; s < 9; s++) EXPECT_EQ(News_Tabelle[s].Empfaenger, 1u) << s;
}

TEST_F(Zeitung_Schirm_Test, AnEmptyPaperShowsTheOpeningItemsAndLocksTheModes)
{
    Klicks({{BEHALTEN_X, KNOPF_Y}, {ERSTES_X, ERSTES_Y}});
    Show_Zeitung();
    for (int s = 0; s < NEWS_LISTE; s++) EXPECT_EQ(News_Tabelle[s].Empfaenger, 0u) << s;
    EXPECT_EQ(News_Ungelesen, 0u);
}

// The paper comes by itself after the day, as the office opens: a press
// beside it 0.1 s after its first picture (the late half of a double click
// on the page before) acts nowhere, one at 0.3 s closes it at once. Opened
// from the desk, a quick press closes it at once.
TEST_F(Zeitung_Schirm_Test, ThePaperAfterTheDayHoldsBackAPressBeforeItsQuarterSecond)
{
    for (const bool von_selbst : {true, false})
        for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
            SCOPED_TRACE(std::string(von_selbst ? "after the day, " : "from the desk, ") + f.wann);
            Posten(2);
            Erstes_Bild_Klick klick(50, 240, f, 50, 240);
            if (von_selbst) Check_Zeitung_Praemie();
            else Show_Zeitung();
            Erstes_Bild_Pruefen(klick, {f.wann, f.nach, f.wirkt || !von_selbst, f.fenster});
        }
}

// "Behalten" pressed with the hand gone on at once to "L\224schen" beside it
// switches its own mode, once a press (two quick presses switch it back on
// and off), and the click on the page's first item then keeps it; a right
// press closes the paper.
class Zeitung_Druck_Test : public Zeitung_Schirm_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Zeitung_Druck_Test, AModeButtonSwitchesItsModeOncePerPress)
{
    const Druck_Fall& f = GetParam();
    Posten(9);
    const uint64_t t = f.skript(Host_Time_Us() + 200000, BEHALTEN_X, KNOPF_Y, LOESCHEN_X, KNOPF_Y);
    Ui_Klick(5, 5, 2, Ui_Klick(ERSTES_X, ERSTES_Y, 1, t));
    Show_Zeitung();
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    const bool behalten = f.knopf == 1 && f.druecke % 2 == 1;
    for (int s = 0; s < 9; s++) {
        EXPECT_EQ(News_Tabelle[s].Behalten, behalten && s == 5 ? 1u : 0u) << s;
        EXPECT_EQ(News_Tabelle[s].Empfaenger, 1u) << s << ": nothing deleted";
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zeitung_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
