#include "scene3d/aufbau_3d.h"
#include "presentation/sporttv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/primitive.h"
#include "match/spiel_laeuft.h"
#include "match/spielrunde.h"
#include "presentation/anzeige_tafel.h"
#include "match/spiel_anzeige.h"
#include "platform/video/vesa.h"
#include "presentation/tafel.h"
#include "system/einstellungen.h"
#include "support/paarung.h"
#include "support/druck_ausklingen.h"
#include "support/erstes_bild.h"
#include "support/ui_spiel.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "world/liga_ergebnisse.h"
#include "world/weltdaten.h"

namespace {

// A 640x480 screen with the mouse, the built game's pictures, an empty world
// and the round-up running.
class SportTV_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Szenen_3D_Gesperrt = 1;  // no 3-D set here: the scenes go to their stand-ins
        Free_Weltdaten();
        ASSERT_TRUE(Alloc_Weltdaten());
        // the page's interface colours, all light
        std::fill(Farb_Tabelle + 32, Farb_Tabelle + FARB_ANZAHL, 0xFFFF);
        Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
        ASSERT_TRUE(Helv13);
        Start_Flags.NOVIDEO = 1;
        Menu_Bilder();
        SportTV_Aktiv = 1;
    }
    void TearDown() override
    {
        Helv13 = Free_Font(Helv13);
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }

    // Whether the round-up left a temporary file of its replays.
    bool Temp_Datei(const char* name) const
    {
        for (const auto& e : std::filesystem::directory_iterator(dir.datei("tmp"))) {
            std::string n = e.path().filename().string();
            for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
            if (n == name) return true;
        }
        return false;
    }
    void Temp_Leeren() const
    {
        for (const char* n : {"hg.tmp", "ghg.tmp", "rhg.tmp", "HG.tmp", "GHG.tmp", "RHG.tmp"})
            std::filesystem::remove(dir.datei(std::string("tmp/") + n));
    }

    // The screen's pixels of a rectangle.
    static std::vector<uint16_t> Schirm(int x, int y, int w, int h)
    {
        std::vector<uint16_t> v;
        for (int py = y; py < y + h; py++)
            for (int px = x; px < x + w; px++) v.push_back(Screen(px, py));
        return v;
    }
    // What the match page leaves on the screen: the score, the event list and
    // the two rows of symbols (not the minute scale with the time bar).
    static std::vector<uint16_t> Seite_Ende()
    {
        std::vector<uint16_t> v = Schirm(190, 54, 260, 56);
        for (auto teil : {Schirm(68, 149, 506, 120), Schirm(68, 284, 508, 22), Schirm(68, 323, 508, 23)})
            v.insert(v.end(), teil.begin(), teil.end());
        return v;
    }

};

TEST_F(SportTV_Test, TheListShowsTheLastTwelveLinesWithTheSetPieceInPlaceOfAMissingPlayer)
{
    struct Fall {
        const char* name;
        uint8_t art, schuss;
        int32_t zweiter;
        const char* erwartet;
    } faelle[] = {
        {"penalty without taker", SPORTTV_TOR, SCHUSS_ELFMETER, 4095, "(Elfmeter)"},
        {"free kick without taker", SPORTTV_SCHUSS, SCHUSS_FREISTOSS, 4095, "(Freisto\xE1)"},
        {"open play without passer", SPORTTV_TOR, SCHUSS_SPIEL, 4095, "(---)"},
        {"corner without taker", SPORTTV_TOR, SCHUSS_ECKE, 4095, "(---)"},
        {"yellow card", SPORTTV_GELB, SCHUSS_KEINER, 4095, "Gelbe Karte"},
        {"red card", SPORTTV_ROT, SCHUSS_KEINER, 4095, "Rote Karte"},
    };
    for (const Fall& f : faelle) {
        SportTV_Zeile z;
        z.art = f.art;
        z.schuss = f.schuss;
        z.zweiter = f.zweiter;
        z.minute = 33;
        std::string texte[SPORTTV_ZEILEN_SICHTBAR];
        ASSERT_EQ(Get_SportTV_Zeilen_Texte(&z, 1, texte), 1);
        EXPECT_NE(texte[0].find(f.erwartet), std::string::npos) << f.name << ": " << texte[0];
        EXPECT_NE(texte[0].find("33.Min."), std::string::npos) << f.name;
    }

    // fourteen lines: the first two are gone
    SportTV_Zeile zeilen[14];
    for (int i = 0; i < 14; i++) {
        zeilen[i].art = SPORTTV_TOR;
        zeilen[i].minute = uint8_t(i + 1);
        zeilen[i].seite = uint8_t(i % 2);
        zeilen[i].zweiter = 4095;
    }
    std::string texte[SPORTTV_ZEILEN_SICHTBAR];
    ASSERT_EQ(Get_SportTV_Zeilen_Texte(zeilen, 14, texte), SPORTTV_ZEILEN_SICHTBAR);
    // the minute right-aligned at the end of its side's half, the away side's
    // lines in the right half
    EXPECT_NE(texte[0].find("@TR 2403.Min."), std::string::npos) << texte[0];
    EXPECT_NE(texte[11].find("@TR 48414.Min."), std::string::npos) << texte[11];
    EXPECT_EQ(texte[0].rfind("@TL  22", 0), 0u) << texte[0];
    EXPECT_EQ(texte[1].rfind("@TL 266", 0), 0u) << texte[1];
}

// The round-up's pages come by themselves after the match day: a click 0.1 s
// after a page's first picture (the late half of a double click on the page
// before) passes nothing, the page stands; one made once it has stood a
// quarter of a second goes on at once: a page leaves, the timeline goes by
// to its end.
TEST_F(SportTV_Test, ThePagesTakeNoClickBeforeTheyHaveStoodAQuarterOfASecond)
{
    Optionen_Matrix[3][6] = 1;   // every pairing in full
    Optionen_Matrix[7][8] = 20;  // 20 ticks a minute
    const struct {
        const char* name;
        void (*zeigen)();
    } seiten[] = {
        {"the day's figures", [] { Show_SportTV_Ergebnis("Der Spieltag", 3, 1, 23456, 7); }},
        {"the timeline",
         [] {
             Tafel_Eintraege.anzahl = 0;
             Draw_SportTV_Tabelle("Stadion", 23456, 40, 41, 90);
             Show_SportTV_Zeitleiste(90);
         }},
    };
    for (const auto& seite : seiten)
        for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
            SCOPED_TRACE(std::string(seite.name) + ", " + f.wann);
            Host_Advance_Us(100000);
            Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
            Vesa_Present_Check(true);
            Erstes_Bild_Klick klick(300, 200, f, 300, 200);
            seite.zeigen();
            Erstes_Bild_Pruefen(klick, f);
        }
}

// A press made while the timeline runs, however it is made and let go,
// finishes it at once: no replay follows; the click after leaves the page.
class SportTV_Druck_Test : public SportTV_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(SportTV_Druck_Test, APressFinishesTheTimeline)
{
    const Druck_Fall& f = GetParam();
    Optionen_Matrix[3][6] = 1;   // every pairing in full
    Optionen_Matrix[7][8] = 20;  // 20 ticks a minute
    Tafel_Eintraege.anzahl = 0;
    Add_Tafel_Eintrag(50, 1, 0, 0, 0, SCHUSS_ELFMETER, 1, 4, 4095);
    Add_Tafel_Eintrag(85, 1, 1, 0, 0, SCHUSS_FREISTOSS, 1, 6, 4095);
    const uint64_t ende = f.skript(Host_Time_Us() + 2000000, 300, 200, 400, 300);
    Ui_Spiel_Klick(300, 200, 1, ende + 2000000);
    Show_SportTV_Spiel("Stadion", 23456, 40, 41, 90);
    Druck_Fall_Ausklingen();
    EXPECT_TRUE(SportTV_Stand.schnell);
    EXPECT_EQ(SportTV_Stand.wiederholungen, 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SportTV_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(SportTV_Test, AClickDuringTheTimelineFinishesItAtOnceWithTheFinalPicture)
{
    Optionen_Matrix[3][6] = 1;  // every pairing in full
    Optionen_Matrix[7][8] = 20;  // 20 ticks a minute
    auto lauf = [](uint64_t klick_ms, uint64_t ende_ms) {
        Tafel_Eintraege.anzahl = 0;
        Add_Tafel_Eintrag(10, 0, 0, 0, 0, SCHUSS_SPIEL, 0, 1, 4095);
        Add_Tafel_Eintrag(30, 0, 1, 0, 0, SCHUSS_SPIEL, 0, 2, 3);
        Add_Tafel_Eintrag(50, 1, 0, 0, 0, SCHUSS_ELFMETER, 1, 4, 4095);
        Add_Tafel_Eintrag(70, 1, 0, 1, 0, SCHUSS_KEINER, 0, 5, 4095);
        Add_Tafel_Eintrag(85, 1, 1, 0, 0, SCHUSS_FREISTOSS, 1, 6, 4095);
        const uint64_t start = Host_Time_Us();
        if (klick_ms) Ui_Spiel_Klick(300, 200, 1, start + klick_ms * 1000);
        Ui_Spiel_Klick(300, 200, 1, start + ende_ms * 1000);
        Show_SportTV_Spiel("Stadion", 23456, 40, 41, 90);
        return (Host_Time_Us() - start) / 1000;
    };

    const uint64_t kurz = lauf(2000, 4000);
    EXPECT_LT(kurz, 4500u) << "the page ended with the second click";
    EXPECT_TRUE(SportTV_Stand.schnell);
    EXPECT_EQ(SportTV_Stand.wiederholungen, 0) << "no replay after the click";
    EXPECT_FALSE(Temp_Datei("hg.tmp"));
    const SportTV_Stand_Satz geklickt = SportTV_Stand;
    const std::vector<uint16_t> bild_geklickt = Seite_Ende();

    const uint64_t lang = lauf(0, 90000);
    EXPECT_GT(lang, 38000u) << "95 minutes of 20 ticks";
    EXPECT_FALSE(SportTV_Stand.schnell);
    EXPECT_EQ(SportTV_Stand.wiederholungen, 2);
    EXPECT_TRUE(Temp_Datei("hg.tmp"));

    // the same end either way
    ASSERT_EQ(geklickt.anzahl, 3);
    ASSERT_EQ(SportTV_Stand.anzahl, 3);
    const uint8_t arten[3] = {SPORTTV_TOR, SPORTTV_GELB, SPORTTV_TOR};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(geklickt.zeilen[i].art, arten[i]);
        EXPECT_EQ(SportTV_Stand.zeilen[i].art, arten[i]);
        EXPECT_EQ(geklickt.zeilen[i].minute, SportTV_Stand.zeilen[i].minute);
    }
    EXPECT_EQ(geklickt.tore[0], 1);
    EXPECT_EQ(geklickt.tore[1], 1);
    EXPECT_EQ(SportTV_Stand.tore[0], 1);
    EXPECT_EQ(SportTV_Stand.tore[1], 1);
    EXPECT_TRUE(bild_geklickt == Seite_Ende()) << "symbols, list and score as at the end of a full run";
}

TEST_F(SportTV_Test, TheReplaySwitchDecidesWhetherABoardsSetPiecesAreReplayed)
{
    Optionen_Matrix[3][6] = 1;
    Optionen_Matrix[7][8] = 0;
    for (int schalter : {1, 0}) {
        SCOPED_TRACE(schalter);
        Temp_Leeren();
        Optionen_Matrix[4][6] = uint8_t(schalter);
        Spielrunde& r = Eine_Liga_Paarung(40, 41);
        r.Abpfiff[0] = 92;
        // a missed penalty with no taker named
        Add_Spiel_Ereignis(&r, 41, EREIGNIS_SCHUSS, 7, 50);
        Add_Spiel_Ereignis(&r, 41, EREIGNIS_ELFMETER, 4095, 11);
        Ui_Spiel_Klick(300, 200, 1, Host_Time_Us() + 20000 * 1000);
        Tafel(&r, 0);
        EXPECT_EQ(SportTV_Stand.wiederholungen, schalter ? 0 : 1);
        EXPECT_EQ(Szene_3D_Geladen, 0) << "the page lets go of the 3-D set its replays loaded";
        EXPECT_EQ(Temp_Datei("hg.tmp"), schalter == 0);
        EXPECT_EQ(Temp_Datei("rhg.tmp"), schalter == 0);
        EXPECT_EQ(SportTV_Stand.anzahl, 0) << "a miss leaves no line";
        EXPECT_EQ(Tafel_Eintraege.anzahl, 0) << "the page frees the items";
    }
}

TEST_F(SportTV_Test, APairingWithoutEventsShowsAnEmptyListAndWritesNoResult)
{
    Optionen_Matrix[3][6] = 1;
    Optionen_Matrix[7][8] = 0;
    Spielrunde& r = Eine_Liga_Paarung(40, 41);
    r.Abpfiff[0] = 92;
    r.Liga_Ergebnis[0] = Make_Liga_Ergebnis(3, 2);
    const uint64_t start = Host_Time_Us();
    Ui_Spiel_Klick(300, 200, 1, start + 3000 * 1000);
    Tafel(&r, 0);
    EXPECT_GE(Host_Time_Us() - start, 3000u * 1000) << "the page waited for its click";
    EXPECT_EQ(r.Liga_Ergebnis[0], Make_Liga_Ergebnis(3, 2));
    EXPECT_EQ(SportTV_Stand.anzahl, 0);
    // the list's area shows the page as composed, without a line
    for (int y = 149; y < 269; y += 2)
        for (int x = 68; x < 574; x++) ASSERT_EQ(Screen(x, y), Read_Pixel(Arbeits_Bild, x, y)) << x << "," << y;
}

TEST_F(SportTV_Test, TheRoundUpOpensOnlyWhenItIsOnAndHasAPageOfARoundToShow)
{
    struct Fall {
        const char* name;
        uint8_t aus, zeile0, zeile1;  // cell 1/6 and column 3 of the two records' rows
        int ohne;  // bits 0-2: cells 5/6, 6/6, 7/6 (no match page, team of the day, overview)
        bool offen;
    } faelle[] = {
        {"one of two rounds in it", 0, 1, 0, 0, true},
        {"no round in it", 0, 1, 1, 0, false},
        {"switched off", 1, 0, 0, 0, false},
        {"no page to show", 0, 0, 0, 7, false},
        {"only the match pages", 0, 0, 0, 6, true},
        {"only the team of the day", 0, 0, 0, 5, true},
        {"only the overview", 0, 0, 0, 3, true},
    };
    // a game in a window: the live display answers the engine
    Live_Anzeige_Anmelden(nullptr);
    for (const Fall& f : faelle) {
        SportTV_Reset();
        Spielrunden[0] = Spielrunde{};
        Spielrunden[1] = Spielrunde{};
        Spielrunden[1].Liga = 1;
        Spielrunden_Anzahl = 2;
        Optionen_Matrix[1][6] = f.aus;
        Optionen_Matrix[0][3] = f.zeile0;
        Optionen_Matrix[1][3] = f.zeile1;
        for (int b = 0; b < 3; b++) Optionen_Matrix[5 + b][6] = uint8_t(f.ohne >> b & 1);
        Start_SportTV();
        EXPECT_EQ(SportTV_Aktiv != 0, f.offen) << f.name;
        if (SportTV_Aktiv) {
            EXPECT_STREQ(Hintergrund_Name, "sptvba1.all") << f.name;
            EXPECT_EQ(Anim_Slot[0].Laeuft, 1) << "the logo runs";
            End_SportTV();
            EXPECT_EQ(Anim_Slot[0].Laeuft, 0);
        }
    }
    Set_Spiel_Anzeige(nullptr);
    Optionen_Matrix[1][6] = 0;
    Optionen_Matrix[0][3] = 0;
    Start_SportTV();
    EXPECT_EQ(SportTV_Aktiv, 0) << "without the live display (no window) the round-up stays shut";
}

}  // namespace
