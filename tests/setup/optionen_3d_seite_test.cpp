// The 3-D options tab driven by scripted clicks: which buttons rebuild the
// preview and which apply at once, the refusals of low-memory mode, the
// preview drawn on the screen, and the flags in the save.

#include "setup/optionen_3d_seite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "scene3d/aufbau_3d.h"
#include "scene3d/vorschau_3d.h"
#include "setup/menu_optionen.h"
#include "setup/spielstand_bloecke.h"
#include "support/druck_runden.h"
#include "support/ui_spiel.h"
#include "system/bytes.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace fs = std::filesystem;

namespace {

class Optionen_3D_Seite_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Ui_Spiel::SetUp());
        fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / "3d", fs::path(dir.pfad()) / "3d");
        ASSERT_TRUE(Alloc_Weltdaten());
        Menu_Bilder();
        Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, 0x1234);
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        // the cheapest preview: half size, no background, no shadows, the smallest window
        Flaggen({2, 5, 7, 11});
    }
    void TearDown() override
    {
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }

    static void Flaggen(std::initializer_list<int> an)
    {
        std::fill(Optionen_3D, Optionen_3D + OPTIONEN_3D_FLAGGEN, 0);
        for (int k : an) Optionen_3D[k] = 1;
    }
    static std::vector<int> Gesetzt()
    {
        std::vector<int> v;
        for (int k = 0; k < OPTIONEN_3D_FLAGGEN; k++)
            if (Optionen_3D[k]) v.push_back(k);
        return v;
    }
    // A click on button k; the tab's hit test polled until the click is through.
    static void Klick(int k)
    {
        const Knopf_3D& b = Knoepfe_3D[k];
        const uint64_t ende = Ui_Spiel_Klick(b.x + b.w / 2, b.y + b.h / 2) + 20000;
        while (Host_Time_Us() < ende) Set_3D_Option(Hit_3D_Option());
    }
};

TEST_F(Optionen_3D_Seite_Test, EachButtonTakesItsGroupAndOnlyDetailAndShadowsRebuild)
{
    Show_Optionen_3D(Arbeits_Bild, Optionen_FButtons);
    ASSERT_TRUE(Welt_3D.Gebaut);
    ASSERT_EQ(Vorschau_3D_Aufbauten, 1);
    struct Fall {
        int knopf;
        std::vector<int> danach;
        int aufbauten;
        int fenster, render_breite;   // the preview's window option and render width at once
    };
    const Fall faelle[] = {
        {5, {2, 5, 7, 11}, 1, 4, 156},    // the chosen one: nothing restarts
        {11, {2, 5, 7, 11}, 1, 4, 156},
        {9, {2, 5, 7, 9}, 1, 2, 188},     // window 2 at once
        {0, {0, 5, 7, 9}, 1, 2, 376},     // full resolution at once
        {4, {0, 4, 7, 9}, 2, 2, 376},     // detail: rebuilt
        {6, {0, 4, 6, 9}, 3, 2, 376},     // shadows: rebuilt
        {12, {0, 4, 6, 12}, 3, 2, 376},   // full screen: the flag only
        {10, {0, 4, 6, 10}, 3, 3, 344},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Klick(f.knopf);
        EXPECT_EQ(Gesetzt(), f.danach);
        EXPECT_EQ(Vorschau_3D_Aufbauten, f.aufbauten);
        EXPECT_EQ(Welt_3D.Fenster, f.fenster);
        EXPECT_EQ(Welt_3D.Render_Breite, f.render_breite);
    }
    EXPECT_EQ(Welt_3D.Schatten, 1);
    Leave_3D_Optionen();
    EXPECT_FALSE(Vorschau_3D_Laeuft);
    EXPECT_FALSE(Welt_3D.Gebaut);
}

TEST_F(Optionen_3D_Seite_Test, LowMemoryOpensOnItsDefaultsAndRefusesTheCostlyButtons)
{
    Start_Flags.LOWMEM = 1;
    Flaggen({1, 3, 6, 10, 12});   // the full-screen flag stays beside window 1
    Show_Optionen_3D(Arbeits_Bild, Optionen_FButtons);
    EXPECT_EQ(Gesetzt(), (std::vector<int>{0, 5, 7, 8, 12}));
    for (int k : {3, 4, 6, 12}) {
        SCOPED_TRACE(k);
        Klick(k);
        EXPECT_EQ(Gesetzt(), (std::vector<int>{0, 5, 7, 8, 12}));
    }
    Klick(2);
    EXPECT_EQ(Gesetzt(), (std::vector<int>{2, 5, 7, 8, 12}));
    EXPECT_EQ(Vorschau_3D_Aufbauten, 1);
    EXPECT_TRUE(Optionen_3D_Gueltig(Optionen_3D)) << "the settings file takes this set back";
}

TEST_F(Optionen_3D_Seite_Test, TheMenuRunsThePreviewOnTheScreenAndLeavesTheGeneratorAlone)
{
    Zufall_Spiel_Zustand = 424242;
    // the menu on tab 2, left with a right click a little later
    Menu_Zustand.navigation = OPT_3D;
    Ui_Spiel_Klick(60, 250, 2, Host_Time_Us() + 200000);
    int16_t gegner[4] = {-1, -1, -1, -1};
    uint8_t art[4] = {};
    Menu_Optionen(Optionen_FButtons, gegner, art);
    EXPECT_EQ(Vorschau_3D_Aufbauten, 1);
    EXPECT_FALSE(Vorschau_3D_Laeuft) << "leaving the menu ends the preview";
    EXPECT_FALSE(Welt_3D.Gebaut);
    EXPECT_EQ(Zufall_Spiel_Zustand, 424242);
    // the preview stood in the panel: window 4 at ((78 + 86) & ~3, (70 + 36) & ~3)
    const Bild_Map& m = *Arbeits_Bild->Map;
    uint16_t panel;
    std::memcpy(&panel, m.Pixel + 150 * m.Zeilen_Bytes + 200 * 2, 2);
    EXPECT_NE(Screen(200, 150), panel);
}

TEST_F(Optionen_3D_Seite_Test, TheFlagsTravelWithTheSaveAndAnOldZeroBlockKeepsThem)
{
    const Spielstand_Block* block = nullptr;
    for (int i = 0; i < SPIELSTAND_BLOECKE; i++)
        if (std::string(Spielstand_Bloecke[i].name) == "Optionen_3D") block = &Spielstand_Bloecke[i];
    ASSERT_TRUE(block && block->schreiben && block->lesen);
    ASSERT_EQ(block->groesse, 60);
    Flaggen({1, 4, 7, 10});
    Optionen_3D[13] = 5;
    Byte_Schreiber w;
    block->schreiben(w);
    ASSERT_EQ(w.data().size(), 60u);
    Optionen_3D_Reset();
    Byte_Leser r(w.data().data(), w.data().size());
    EXPECT_TRUE(block->lesen(r));
    EXPECT_EQ(Gesetzt(), (std::vector<int>{1, 4, 7, 10}));
    EXPECT_EQ(Optionen_3D[13], 5);

    const std::vector<uint8_t> nullen(60, 0);
    Byte_Leser alt(nullen.data(), nullen.size());
    EXPECT_TRUE(block->lesen(alt));
    EXPECT_EQ(Gesetzt(), (std::vector<int>{1, 4, 7, 10}));
}

TEST(Optionen_3D_Werte, OneFlagAGroupOrTheFullScreenBesideAWindow)
{
    struct Fall {
        std::vector<int> an;
        bool gueltig;
    };
    const Fall faelle[] = {
        {{0, 3, 6, 8}, true},       {{2, 5, 7, 12}, true},       {{0, 5, 7, 8, 12}, true},
        {{0, 3, 6}, false},         {{0, 1, 3, 6, 8}, false},    {{0, 3, 6, 8, 9}, false},
        {{0, 3, 4, 6, 8}, false},   {{0, 3, 6, 7, 8}, false},
    };
    for (const Fall& f : faelle) {
        int32_t werte[OPTIONEN_3D_WERTE] = {};
        for (int k : f.an) werte[k] = 1;
        EXPECT_EQ(Optionen_3D_Gueltig(werte) != 0, f.gueltig) << ::testing::PrintToString(f.an);
    }
    int32_t zwei[OPTIONEN_3D_WERTE] = {1, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(Optionen_3D_Gueltig(zwei));
}

// The press cases over two neighbouring buttons: a press takes the button it
// was made on, once a press, never the one the hand went on to; a right
// press takes none.
class Optionen_3D_Druck : public Optionen_3D_Seite_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Optionen_3D_Druck, APressTakesTheButtonItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    Show_Optionen_3D(Arbeits_Bild, Optionen_FButtons);
    const auto mitte = [](int k) {
        const Knopf_3D& b = Knoepfe_3D[k];
        return std::pair{b.x + b.w / 2, b.y + b.h / 2};
    };
    for (const auto& [k, n] : {std::pair{0, 1}, std::pair{7, 6}}) {
        SCOPED_TRACE(testing::Message() << "button " << k << ", the hand on to " << n);
        const auto [x, y] = mitte(k);
        const auto [nx, ny] = mitte(n);
        const Druck_Zaehlung z = Druck_Runden(f, x, y, nx, ny, k, n, [] { return Hit_3D_Option(); });
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
    Leave_3D_Optionen();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Optionen_3D_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
