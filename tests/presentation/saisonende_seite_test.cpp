#include "presentation/saisonende_seite.h"

#include <gtest/gtest.h>

#include "app/grafik_start.h"
#include "gfx/font.h"
#include "gfx/primitive.h"
#include "platform/host/host.h"
#include "platform/video/vesa.h"
#include "support/druck_ausklingen.h"
#include "support/erstes_bild.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "world/saisonende.h"
#include "world/weltdaten.h"

namespace {

class Saisonende_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
    }
    void TearDown() override
    {
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    // Milliseconds a call takes on the virtual clock.
    template <class F>
    static double Dauer_Ms(F f)
    {
        const uint64_t t = Host_Time_Us();
        f();
        return double(Host_Time_Us() - t) / 1000.0;
    }
    // The season-end screens shown since it was set to 0.
    static int& Schirme()
    {
        static int n = 0;
        return n;
    }
    static void Schirme_Zaehlen()
    {
        Schirme() = 0;
        Schirm_Beobachter = [](const char* schirm) { Schirme() += std::string(schirm) == "Saisonende"; };
    }
};

TEST_F(Saisonende_Test, HoldingTheRightButtonShortensEveryScreenUntilTheNextBackground)
{
    Set_Praesentation_Hintergrund(1);
    EXPECT_EQ(Praesentation_Pause, PRAESENTATION_PAUSE);
    const double lang = Dauer_Ms([] { Show_Sieger("DFB-Pokal", "Sieger", 3); });
    EXPECT_GE(lang, 50 * 20);
    // the right button goes down during the next screen and stays down
    Host_Script_Event(Host_Time_Us() + 100000, Maus_Knopf(2, 300, 300));
    EXPECT_EQ(Show_Sieger("DFB-Pokal", "Sieger", 4), 2);
    EXPECT_EQ(Praesentation_Pause, PRAESENTATION_PAUSE_KURZ);
    const double kurz = Dauer_Ms([] { Show_Sieger("DFB-Pokal", "Sieger", 5); });
    EXPECT_LT(kurz, lang);
    EXPECT_GE(kurz, 10 * 20);
    Host_Script_Event(Host_Time_Us() + 1000, Maus_Knopf(0, 300, 300));
    Set_Praesentation_Hintergrund(0);
    EXPECT_EQ(Praesentation_Pause, PRAESENTATION_PAUSE);
}

// A press made while a series of winners runs, however it is made and let
// go, ends the series after the club shown; a right press also shortens
// the pause of the screens after. The series comes by itself: the press
// comes once it has stood its quarter second, within the first club.
class Saisonende_Druck_Test : public Saisonende_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Saisonende_Druck_Test, APressEndsTheSeriesAfterTheClubShown)
{
    const Druck_Fall& f = GetParam();
    Schirme_Zaehlen();
    const uint16_t vereine[4] = {3, 4, 5, 6};
    f.skript(Ui_Spiel_Seite_Steht(), 320, 240, 400, 300);
    Show_Teilnehmer(0, 1, vereine, 4);
    Schirm_Beobachter = nullptr;
    Druck_Fall_Ausklingen();
    EXPECT_EQ(Schirme(), 1);
    EXPECT_EQ(Praesentation_Pause, f.knopf == 2 ? PRAESENTATION_PAUSE_KURZ : PRAESENTATION_PAUSE);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Saisonende_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// The season's end puts its series up by itself, a winner's after the last
// match's results, the relegated and promoted pairs after the last day: a
// press 0.1 s after its first picture (the late half of a double click on
// the page before) acts nowhere, every club of the winners comes and a right
// press shortens no pause, also where the club's screen ends right after the
// release the driver held back, and also one let go only after the quarter
// second (the screen's end finds the press and its release together, the
// release held back: the hand holds nothing); one made once the page has
// stood a quarter of a second ends the winners after the club shown, a right
// one shortens the pauses. The series ends only after the club shown, past the later
// second click the other pages' tests add (Erstes_Bild_Klick), so the one
// press is made here.
TEST_F(Saisonende_Test, TheSeriesTakesNoPressBeforeItHasStoodAQuarterOfASecond)
{
    struct Klick_Nach_Bild {
        uint64_t nach, los;
        int knopf;
        bool da = false;
    };
    void (*sieger)() = [] {
        const uint16_t vereine[3] = {3, 4, 5};
        Show_Teilnehmer(0, 1, vereine, 3);
    };
    bool (*kurz)() = [] { return Praesentation_Pause == PRAESENTATION_PAUSE_KURZ; };
    const struct {
        const char* seite;
        int knopf;
        void (*zeigen)();
        bool (*gewirkt)();
    } seiten[] = {
        {"winners", 1, sieger, [] { return Schirme() == 1; }},
        // a quick right press, let go long before the club's screen ends
        {"winners, the right button", 2, sieger, kurz},
        {"relegated and promoted", 2,
         [] {
             const uint16_t ab[1] = {17}, auf[1] = {18};
             Call_Auf_Absteiger(0, ab, auf, 1);
         },
         kurz},
    };
    for (const auto& seite : seiten)
        for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
            SCOPED_TRACE(std::string(seite.seite) + ", " + f.wann);
            // the results' picture before it, on the window
            Set_Praesentation_Hintergrund(0);
            Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
            Vesa_Present_Check(true);
            Klick_Nach_Bild k{f.nach, Erstes_Bild_Los(f), seite.knopf};
            Host_Set_Present_Beobachter(
                [](const std::vector<uint32_t>&, int, int, void* u) {
                    auto* k = static_cast<Klick_Nach_Bild*>(u);
                    if (k->da) return;
                    k->da = true;
                    // the press itself `nach` after the picture, the hand there before
                    const uint64_t bild = Host_Time_Us();
                    Host_Script_Event(bild + k->nach - 20000, Maus_Bewegung(320, 240));
                    Host_Script_Event(bild + k->nach, Maus_Knopf(k->knopf, 320, 240));
                    Host_Script_Event(bild + k->los, Maus_Knopf(0, 320, 240));
                },
                &k);
            Schirme_Zaehlen();
            Host_Stempel_Wie_Fenster(f.fenster);
            seite.zeigen();
            Host_Stempel_Wie_Fenster(false);
            Host_Set_Present_Beobachter(nullptr, nullptr);
            Schirm_Beobachter = nullptr;
            Druck_Fall_Ausklingen();
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
            ASSERT_TRUE(k.da) << "the page put up no picture";
            EXPECT_EQ(seite.gewirkt(), f.wirkt);
        }
}

// The right button held down from before a series (0.3 s before it, on the
// page before) until after it is held at the end of the first screen,
// whenever it went down: the winners end after the club shown, and every
// screen after it pauses 10 ticks instead of 50, the pairs after the first
// one (a boundary's pairs go on to their end). Also as the window stamps.
TEST_F(Saisonende_Test, ARightButtonHeldFromBeforeASeriesEndsItAndShortensTheLaterScreens)
{
    static std::vector<uint64_t> zeiten;
    const struct {
        const char* name;
        void (*zeigen)();
        size_t schirme;
    } serien[] = {
        {"winners",
         [] {
             const uint16_t vereine[3] = {3, 4, 5};
             Show_Teilnehmer(0, 1, vereine, 3);
         },
         1},
        {"relegated and promoted",
         [] {
             Set_Praesentation_Hintergrund(0);
             const uint16_t ab[3] = {17, 19, 21}, auf[3] = {18, 20, 22};
             Call_Auf_Absteiger(0, ab, auf, 3);
         },
         6},
    };
    for (const auto& serie : serien)
        for (const bool fenster : {false, true}) {
            SCOPED_TRACE(std::string(serie.name) + (fenster ? ", stamped as the window stamps" : ""));
            Set_Praesentation_Hintergrund(0);
            Vesa_Present_Check(true);
            zeiten.clear();
            Schirm_Beobachter = [](const char* schirm) {
                if (std::string(schirm) == "Saisonende") zeiten.push_back(Host_Time_Us());
            };
            Host_Stempel_Wie_Fenster(fenster);
            Host_Script_Event(Host_Time_Us() + 10000, Maus_Knopf(2, 320, 240));
            Host_Script_Event(Host_Time_Us() + 60000000, Maus_Knopf(0, 320, 240));
            for (const uint64_t bis = Host_Time_Us() + 310000; Host_Time_Us() < bis;) {
                Host_Advance_Us(10000);
                Host_Poll();
            }
            ASSERT_EQ(Get_Maus_Gehalten(), 2);
            const uint64_t ende = Host_Time_Us() + 60000000;
            serie.zeigen();
            Host_Stempel_Wie_Fenster(false);
            Schirm_Beobachter = nullptr;
            EXPECT_EQ(Praesentation_Pause, PRAESENTATION_PAUSE_KURZ);
            ASSERT_EQ(zeiten.size(), serie.schirme);
            // a screen's pause: from its picture to the next one's (the
            // pairs wait 20 ticks more between two pairs); the first pair's
            // two screens pause in full, the hold is read at its end
            for (size_t i = 1; i < zeiten.size(); i++) {
                const uint64_t pause = (zeiten[i] - zeiten[i - 1]) / 20000 - (i % 2 == 0 ? 20 : 0);
                EXPECT_EQ(pause, i <= 2 ? uint64_t(PRAESENTATION_PAUSE) : uint64_t(PRAESENTATION_PAUSE_KURZ))
                    << "screen " << i;
            }
            ASSERT_LT(Host_Time_Us(), ende);
            Druck_Fall_Ausklingen();
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
}

TEST_F(Saisonende_Test, ThePairShowsTheRelegatedClubPlainlyThenThePromotedOneWithAFade)
{
    Set_Praesentation_Hintergrund(0);
    // without a work picture the screen makes its own and leaves none
    ASSERT_EQ(Arbeits_Bild, nullptr);
    const double ms = Dauer_Ms([] { Show_Auf_Absteiger("1. Kernliga", 17, 18); });
    EXPECT_EQ(Arbeits_Bild, nullptr);
    EXPECT_GE(ms, 2 * 50 * 20);
    // the panel on the screen is the promoted club's: its crest is not the relegated one's
    const uint16_t mitte = Screen(100 + 92 + 128, 60 + 50 + 128);
    Arbeits_Bild = Alloc_Bild(640, 480, 16);
    Bild* vorher = Arbeits_Bild;
    Show_Sieger("Meister", "Sieger", 17);
    EXPECT_EQ(Arbeits_Bild, vorher);
    EXPECT_NE(Screen(100 + 92 + 128, 60 + 50 + 128), 0) << mitte;
}

// Each screen stands on the window for its whole pause: a look at the window
// during the pause finds the screen that waits, not the picture before it
// (the promoted club of a pair, the last screen of a series, would else
// flash by as the next one comes).
TEST_F(Saisonende_Test, EachScreenIsOnTheWindowDuringItsPause)
{
    struct Blicke {
        std::vector<std::vector<uint32_t>> bilder;
    } blicke;
    const int uhr = Host_Timer_Add(200000, [](void* u) {
        int br = 0, ho = 0;
        static_cast<Blicke*>(u)->bilder.push_back(Host_Last_Frame(&br, &ho));
    }, &blicke);
    auto gezeigt = [] {
        std::vector<uint32_t> seite;
        int br = 0, ho = 0;
        Vesa_Sichtbare_Seite(seite, &br, &ho);
        return seite;
    };
    Set_Praesentation_Hintergrund(0);
    const std::vector<uint32_t> hintergrund = gezeigt();
    const struct {
        const char* name;
        void (*zeigen)();
    } faelle[] = {
        {"winner", [] { Show_Sieger("Meister", "Sieger", 3); }},
        {"relegated and promoted", [] { Show_Auf_Absteiger("1. Kernliga", 17, 18); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        blicke.bilder.clear();
        f.zeigen();
        const std::vector<uint32_t> am_ende = gezeigt();
        ASSERT_NE(am_ende, hintergrund) << "a panel was drawn";
        ASSERT_FALSE(blicke.bilder.empty());
        EXPECT_EQ(blicke.bilder.back(), am_ende) << "the window shows the screen while it waits";
    }
    Host_Timer_Remove(uhr);
}

// A background serves several competitions (the Super-Cup and the MASTERS
// share the European championship's picture): it carries no title of its
// own, the screen writes the competition's name itself. Above the panel each
// row of the band where a title would stand is one colour.
TEST_F(Saisonende_Test, NoBackgroundCarriesACompetitionsTitle)
{
    for (int index = 1; index <= 9; index++) {
        SCOPED_TRACE(index);
        Set_Praesentation_Hintergrund(index);
        ASSERT_NE(Read_Pixel(Global_Rasen_Bild, 320, 200), 0u) << "the picture is there";
        int bunte_zeilen = 0;
        for (int y = 10; y < PRAESENTATION_Y; y++) {
            const uint32_t links = Read_Pixel(Global_Rasen_Bild, 200, y);
            for (int x = 200; x < 440; x++)
                if (Read_Pixel(Global_Rasen_Bild, x, y) != links) {
                    bunte_zeilen++;
                    break;
                }
        }
        EXPECT_EQ(bunte_zeilen, 0);
    }
}

// The league champion and the relegated and promoted clubs stand on the
// office. Their two lines have a dark shadow 4 pixels off: on a light ground
// it reads as a second copy of the line, so the ground under both lines
// (the darkened panel) is dark wherever no letter stands.
TEST_F(Saisonende_Test, TheOfficeLinesAndTheirShadowsStandOnADarkGround)
{
    Load_Farben();
    Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
    ASSERT_TRUE(Helv13);
    const uint16_t schrift = Farbe_565(43);
    const int zeilen = Helv13->Streifen->Map->Ho + 4;
    const struct {
        const char* name;
        void (*zeigen)();
    } faelle[] = {
        {"champion", [] { Show_Sieger("1. Kernliga", "Meister", 3); }},
        {"relegated and promoted", [] { Show_Auf_Absteiger("2. Kernliga", 17, 18); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Set_Praesentation_Hintergrund(0);
        f.zeigen();
        int schrift_pixel = 0, helle = 0;
        for (int y0 : {PRAESENTATION_Y, PRAESENTATION_Y + 316})
            for (int y = y0; y < y0 + zeilen; y++)
                for (int x = PRAESENTATION_X; x < PRAESENTATION_X + PRAESENTATION_BR; x++) {
                    const uint16_t p = Screen(x, y);
                    if (p == schrift) {
                        schrift_pixel++;
                        continue;
                    }
                    const int r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
                    if (std::max({r, g, b}) > 110) helle++;
                }
        EXPECT_GT(schrift_pixel, 50) << "the lines are drawn";
        EXPECT_EQ(helle, 0) << "light pixels beside the lines";
    }
    Helv13 = Free_Font(Helv13);
}

TEST(Saisonende, BackgroundNames)
{
    char p[16];
    const char* const namen[10] = {"hghauptm.all", "teiln_2.all", "teiln_3.all", "teiln_4.all", "teiln_5.all",
                                   "teiln_6.all",  "teiln_6.all", "teiln_7.all", "teiln_7.all", "teiln_9.all"};
    for (int i = 0; i < 10; i++) EXPECT_STREQ(Praesentation_Hintergrund_Name(i, p, sizeof p), namen[i]);
    EXPECT_EQ(Praesentation_Hintergrund_Name(10, p, sizeof p), nullptr);
    EXPECT_EQ(Praesentation_Hintergrund_Name(-1, p, sizeof p), nullptr);
}

}  // namespace

