#include "presentation/auslosung_seite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "match/kommentar.h"
#include "presentation/sprachsamples.h"
#include "support/druck_ausklingen.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "ui/textvorlage.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

std::vector<std::string> Namen(const char* skript, int max = SPRACHSAMPLES_MAX)
{
    Sprachsample s[SPRACHSAMPLES_MAX];
    std::vector<std::string> v;
    const int n = Sprachsample_Namen(skript, s, max);
    for (int i = 0; i < n; i++) v.push_back(std::string(s[i].name) + (s[i].verzeichnis == DIR_KOMMENT ? "@k" : ""));
    return v;
}

TEST(Sprachsamples, ScriptsNameTheirSamplesByTheirLetter)
{
    struct Fall {
        const char* skript;
        std::vector<std::string> namen;
    };
    const Fall faelle[] = {
        {"K T0005X0001X0004 S0123 ", {"K05Z04Z1.WAV", "C123.WAV"}},
        {"K S1234 Z0005 N0007 E0003 ", {"C1234.WAV", "ZA05.WAV"}},
        {"F T0012X0002 S1234 Z0004 E0005 N0001 ", {"F12Z2.WAV", "S1234.WAV", "F24Z2Z04.WAV"}},
        {"A T0012X0003X0005 S1234 S0077 E0042 ", {"A12Z5Z3.WAV", "AS1234.WAV", "AS077.WAV", "V042.WAV"}},
        {"L T0012X0001 E0041 S0001 Z0002 ", {"G12Z1.WAV@k", "V041.WAV"}},
        // the direct pairing script: second league at home, Oberliga away, h = 0
        {"L T0002X0001 E0019 T0004X0002 E0060 ", {"G02Z1.WAV@k", "V019.WAV", "G04Z2.WAV@k", "V060.WAV"}},
        {"Q T0001X0001 ", {}},
        {"", {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Namen(f.skript), f.namen) << f.skript;
    EXPECT_TRUE(Namen(nullptr).empty());
    // at most the asked number
    EXPECT_EQ(Namen("A E0001 E0002 E0003 E0004 E0005 ", 3).size(), 3u);
}

TEST(Sprachsamples, TheCommentaryNamesAtMostFourOfAKScript)
{
    char namen[4][13];
    EXPECT_EQ(Make_Kommentar_Samples("K T0005X0001X0004 S0123 ", namen), 2);
    EXPECT_STREQ(namen[0], "K05Z04Z1.WAV");
    EXPECT_STREQ(namen[1], "C123.WAV");
    EXPECT_EQ(Make_Kommentar_Samples("K S0001 S0002 S0003 S0004 S0005 ", namen), 4);
    EXPECT_STREQ(namen[3], "C004.WAV");
    EXPECT_EQ(Make_Kommentar_Samples("F S0001 ", namen), 0);
    EXPECT_EQ(Make_Kommentar_Samples(nullptr, namen), 0);
}

// Every sample the cup draw can name is in the phrase list the build speaks,
// and every template that is spoken has at most nine literal segments.
TEST(Sprachsamples, ThePhraseListHoldsEverySampleTheDrawCanName)
{
    std::set<std::string> liste;
    std::ifstream f(std::string(ELF_SOURCE_DIR) + "/data/sprache/saetze.txt");
    ASSERT_TRUE(f);
    std::string zeile;
    while (std::getline(f, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::string name = zeile.substr(0, zeile.find('|'));
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        liste.insert(name);
    }
    auto fehlt = [&](std::string name) {
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        return liste.count(name) == 0;
    };
    // the templates, expanded as the draw expands them
    char puffer[SPRACH_PUFFER_GROESSE], linie[200];
    const Sprach_Puffer_Record vorher = Sprach_Puffer;
    Vorlage_Personen p;
    p.verein[0] = p.verein[1] = -1;
    for (int n = 1; n <= AUSLOSUNG_TEXTE; n++) {
        Sprach_Puffer.Modus = SPRACHE_AUSLOSUNG;
        Sprach_Puffer.Puffer[0] = puffer;
        Sprach_Puffer.Index = 0;
        Sprach_Puffer.Zeile = n - 1;
        Sprach_Puffer.Segment = -1;
        Start_Sprachskript();
        Expand_Textbaustein(Auslosung_Texte[n - 1], linie, sizeof linie, nullptr, 0, &p);
        EXPECT_LE(Sprach_Puffer.Segment + 1, 9) << n;
        for (const std::string& s : Namen(puffer))
            if (s.find("@k") != std::string::npos) {
                EXPECT_FALSE(fehlt(s.substr(0, s.size() - 2))) << s;
            }
    }
    Sprach_Puffer = vorher;
    // the direct script's rows
    for (int l = 0; l < 4; l++) {
        EXPECT_FALSE(fehlt("G0" + std::to_string(l + 1) + "Z1.WAV")) << l;
        EXPECT_FALSE(fehlt("G0" + std::to_string(l + 5) + "Z1.WAV")) << l;
        EXPECT_FALSE(fehlt("G0" + std::to_string(l + 1) + "Z2.WAV")) << l;
    }
    // the introductions of every competition, round and greeting
    for (int b = 0; b <= 6; b++) EXPECT_FALSE(fehlt("g" + std::to_string(b + 32) + "z1.wav"));
    for (int b : {3, 5, 6}) EXPECT_FALSE(fehlt("g" + std::to_string(b + 32) + "z2.wav"));
    for (int w = 0; w < 15; w++) EXPECT_FALSE(fehlt("g" + std::to_string(Auslosung_Intro_Sample(w)) + "z1.wav")) << w;
    for (int r = 1; r <= 7; r++) {
        EXPECT_FALSE(fehlt("g" + std::to_string(r + 48) + "z1.wav")) << r;
        EXPECT_FALSE(fehlt("g" + std::to_string(r + 55) + "z1.wav")) << r;
    }
}

// The draw on a screen, with the spoken scripts listened to.
class Auslosung_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        for (int v = 0; v < VEREINE_ANZAHL; v++) Vereins_Sprachnummer[v] = uint16_t(v + 1);
        Menu_Bilder();
        Auto_Klick = 0;
        skripte().clear();
        Sprachskript_Beobachter = [](const char* s) { skripte().push_back(s); };
        runde.Wettbewerb = 0;
    }
    void TearDown() override
    {
        Sprachskript_Beobachter = nullptr;
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    static std::vector<std::string>& skripte()
    {
        static std::vector<std::string> s;
        return s;
    }
    static int Codes(const std::string& s, char c)
    {
        int n = 0;
        for (size_t i = 1; i < s.size(); i++) n += s[i] == c && s[i - 1] == ' ';
        return n;
    }
    Wettbewerb_Runde runde{};
};

TEST_F(Auslosung_Test, ATopClubDrawnAtHomeAgainstARegionalligaClubPlaysAway)
{
    runde.Flags = RUNDE_KO | RUNDE_VERLAENGERUNG;
    // club 0 plays in the top league, club 40 in a Regionalliga
    uint16_t vereine[2] = {0, 40};
    Show_Auslosung(&runde, "DFB-Pokal", 0, AUSLOSUNG_PAARUNGEN, 1, vereine, 2);
    EXPECT_EQ(vereine[0], 40);
    EXPECT_EQ(vereine[1], 0);
    // the pairing was introduced, naming the Regionalliga club (speech number 41)
    ASSERT_GE(skripte().size(), 1u);
    EXPECT_NE(skripte()[0].find("E0041"), std::string::npos) << skripte()[0];
    EXPECT_NE(skripte()[0].find("E0001"), std::string::npos) << skripte()[0];
    // home named first: by the direct script, or a template with %a in front
    const size_t heim = skripte()[0].find("E0041"), gast = skripte()[0].find("E0001");
    const bool a_vorn = heim < gast;
    EXPECT_TRUE(a_vorn || skripte()[0].find("T0015") != std::string::npos ||
                skripte()[0].find("T0016") != std::string::npos || skripte()[0].find("T0017") != std::string::npos ||
                skripte()[0].find("T0018") != std::string::npos || skripte()[0].find("T0019") != std::string::npos)
        << skripte()[0];
}

TEST_F(Auslosung_Test, NationalTeamsAndOpenPlacesAreShownButNotSpoken)
{
    struct Fall {
        uint8_t flags;
        std::vector<uint16_t> vereine;
    };
    const Fall faelle[] = {
        {RUNDE_KO | RUNDE_VERLAENGERUNG, {360, 361}},
        {RUNDE_KO, {360, 361}},
        {RUNDE_KO, {AUSLOSUNG_OFFEN, 3, 4, 5}},
    };
    for (const Fall& f : faelle) {
        skripte().clear();
        runde.Flags = f.flags;
        std::vector<uint16_t> v = f.vereine;
        Show_Auslosung(&runde, "WM", 4, AUSLOSUNG_PAARUNGEN, 0, v.data(), int(v.size()));
        EXPECT_TRUE(skripte().empty()) << skripte().front();
        EXPECT_EQ(v, f.vereine);
    }
    // without the flag each club is announced alone
    skripte().clear();
    runde.Flags = RUNDE_KO;
    uint16_t vereine[2] = {3, 4};
    Show_Auslosung(&runde, "DFB-Pokal", 0, AUSLOSUNG_PAARUNGEN, 0, vereine, 2);
    ASSERT_GE(skripte().size(), 2u);
    EXPECT_EQ(skripte()[0], "L E0004 ");
    EXPECT_EQ(skripte()[1], "L E0005 ");
}

TEST_F(Auslosung_Test, AGroupListSpeaksOneMoreClubEachTimeAndNeverOverrunsItsBuffer)
{
    uint16_t vier[4] = {1, 2, 3, 4};
    Show_Auslosung(&runde, "UEFA-Pokal", 1, AUSLOSUNG_LISTE, 1, vier, 4);
    ASSERT_EQ(skripte().size(), 4u);
    for (int i = 0; i < 4; i++) EXPECT_EQ(Codes(skripte()[size_t(i)], 'E'), i + 1) << skripte()[size_t(i)];
    EXPECT_EQ(skripte()[3], "L E0002 E0003 E0004 E0005 ");

    skripte().clear();
    std::vector<uint16_t> viele(40);
    for (int i = 0; i < 40; i++) viele[size_t(i)] = uint16_t(100 + i);
    Show_Auslosung(&runde, "UEFA-Pokal", 1, AUSLOSUNG_LISTE, 0, viele.data(), 40);
    ASSERT_EQ(skripte().size(), 40u);
    for (const std::string& s : skripte()) {
        EXPECT_LT(s.size(), size_t(AUSLOSUNG_PUFFER));
        EXPECT_EQ((s.size() - 2) % 6, 0u) << s;  // whole codes only
    }
    EXPECT_EQ(Codes(skripte().back(), 'E'), 32);
}

// The day goes on over the screen the draw found: what opens next (the round's
// other matches, the match-day newspaper, a question box) must not stand on
// the competition's picture, neither on the screen nor in the pictures it
// restores from.
TEST_F(Auslosung_Test, TheDrawGivesTheScreenAndItsPicturesBackAsItFoundThem)
{
    constexpr uint16_t SCHIRM = 0x1234, RASEN = 0x2345, ARBEIT = 0x3456;
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, SCHIRM);
    Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, RASEN);
    Fill_Rect(Arbeits_Bild, 0, 0, 640, 480, ARBEIT);
    auto abweichend = [](auto pixel, uint16_t farbe) {
        int n = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) n += pixel(x, y) != farbe;
        return n;
    };
    auto bild = [](Bild* b) {
        return [b](int x, int y) { return reinterpret_cast<const uint16_t*>(b->Map->Pixel + y * b->Map->Zeilen_Bytes)[x]; };
    };
    runde.Flags = RUNDE_KO;
    uint16_t vereine[4] = {3, 4, 5, 6};
    Show_Auslosung(&runde, "DFB-Pokal", 0, AUSLOSUNG_PAARUNGEN, 1, vereine, 4);
    EXPECT_EQ(abweichend(Screen, SCHIRM), 0);
    EXPECT_EQ(abweichend(bild(Global_Rasen_Bild), RASEN), 0);
    EXPECT_EQ(abweichend(bild(Arbeits_Bild), ARBEIT), 0);
    EXPECT_STREQ(Hintergrund_Name, "hghauptm.all");
}

// A right press made while the first club is shown, however it is made and
// let go, ends the presentation after that club; a left press goes by.
class Auslosung_Druck_Test : public Auslosung_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Auslosung_Druck_Test, ARightPressEndsTheListAfterTheClubShown)
{
    const Druck_Fall& f = GetParam();
    Optionen_Matrix[8][8] = 20;
    uint16_t vereine[4] = {1, 2, 3, 4};
    // once the page, which came by itself, has stood its quarter second: it
    // counts from the first picture, which the page shows a moment after the call
    f.skript(Host_Time_Us() + MAUS_BOX_REAKTION_US + 300000, 320, 200, 400, 300);
    Show_Auslosung(&runde, "UEFA-Pokal", 1, AUSLOSUNG_LISTE, 1, vereine, 4);
    Druck_Fall_Ausklingen();
    EXPECT_EQ(skripte().size(), f.knopf == 2 ? 1u : 4u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Auslosung_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST(Auslosung, LeagueTagsAndPictures)
{
    const char* const tags[] = {"KL", "2", "RL", "RL", "OL", "E", "I", "F", "S", "", ""};
    for (int l = 0; l <= 10; l++) EXPECT_STREQ(Auslosung_Liga_Kuerzel(l), tags[l]) << l;
    const int bild[15] = {2, 3, 4, 5, 6, 6, 7, 7, 8, 8, 8, 8, 8, 8, 9};
    for (int w = 0; w < 15; w++) EXPECT_EQ(Auslosung_Bild_Nummer(w), bild[w]) << w;
}

}  // namespace
