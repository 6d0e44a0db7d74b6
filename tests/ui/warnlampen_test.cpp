/*
 * Drives the strip of ten warning lamps at the top of the screen through mouse events and checks
 * the lamp returned, the page jumped to and the glow. Lamp i covers 32 x 32 pixels from x = 160 +
 * 32 * i, y = 0. A test places the pointer, calls Handle_Warnlampen, and then reads its result
 * together with Menu_Zustand.navigation or the screen. The last tests cover drawing the lit lamps
 * and the counted loading of the symbols.
 */
#include "ui/warnlampen.h"

#include "platform/dos/textscreen.h"
#include "support/druck_faelle.h"
#include "support/knopf_test.h"
#include "support/verzeichnis.h"
#include "system/pfade.h"

namespace {

// A game directory with the built pictures the strip needs (the cut cache
// writes into it, so the built one is left alone).
class Warnlampen_Test : public Knopf_Test {
protected:
    // Each lamp starts clickable, so a test switches off just what it needs. Global_Rasen_Bild
    // borrows the picture of the base class and does not own it.
    void SetUp() override
    {
        Knopf_Test::SetUp();
        Spiel_Kopie(dir, {"grafik/warnlamp.all", "grafik/saison.all", "grafik/buttons.all", "grafik/alpha11.img",
                          "grafik/alpha37.img"});
        Warnlampen_Reset();
        for (uint8_t& a : Warnlampen_Aktiv) a = 1;
        Global_Rasen_Bild = hintergrund;
    }
    void TearDown() override
    {
        // Cleared and not freed, because the picture belongs to the base class, which is torn down
        // last.
        Global_Rasen_Bild = nullptr;
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Free_Bild(Symbole.lampen);
        Warnlampen_Reset();
        Pfade_Reset();
        Knopf_Test::TearDown();
    }
    // Sends one pointer state, with knopf 0 meaning no button held. In that case the clock also
    // moves on by the shortest press time, so the next press in a loop is separate from this one.
    static void Drueber(int x, int y, int knopf = 0)
    {
        Host_Push_Event(Maus_Knopf(knopf, x, y));
        Host_Poll();
        if (!knopf) Host_Advance_Us(MAUS_MIN_DRUCK_US);
    }
    // Whether lamp i shows the clean background.
    bool Sauber(int i) const
    {
        // One pixel that differs from the background is enough to count as a glow.
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++)
                if (Screen(160 + 32 * i + x, y) != KNOPF_HINTERGRUND) return false;
        return true;
    }

    Temp_Verzeichnis dir;
};

TEST_F(Warnlampen_Test, EveryLampJumpsToItsPage)
{
    // Lamps 4, 5 and 6 share page 77, so the page alone could not tell them apart and the returned
    // index is checked as well.
    const int32_t codes[WARNLAMPEN] = {23, 27, 16, 75, 77, 77, 77, 76, 32, 17};
    for (int i = 0; i < WARNLAMPEN; i++) {
        Menu_Zustand.navigation = -1;
        Drueber(160 + 32 * i + 16, 16, 1);
        EXPECT_EQ(Handle_Warnlampen(), i) << "no wait for the release, lit or not";
        EXPECT_EQ(Menu_Zustand.navigation, codes[i]);
        Drueber(160 + 32 * i + 16, 16, 0);
    }
}

// Lamp 0 ends at x = 191 and lamp 1 begins at 192. Downwards the area still answers at y = 32, one
// row below the picture, but no longer at 33.
TEST_F(Warnlampen_Test, HitAreasEndAt31AndDoNotOverlap)
{
    struct Fall {
        int x, y, lampe;
    } faelle[] = {{160, 0, 0}, {191, 32, 0}, {192, 0, 1}, {479, 10, 9}, {480, 10, -1}, {159, 10, -1}, {170, 33, -1}};
    for (const Fall& f : faelle) {
        Drueber(f.x, f.y, 1);
        EXPECT_EQ(Handle_Warnlampen(), f.lampe) << f.x << "," << f.y;
        Drueber(f.x, f.y, 0);
    }
}

TEST_F(Warnlampen_Test, AClickableLampGlowsUnderThePointerOthersNeither)
{
    // Lamp 3 is the one that cannot be clicked. Lamp 2 next to it shows that the glow depends on
    // being clickable and not on being lit.
    Warnlampen_Aktiv[3] = 0;
    Drueber(160 + 2 * 32 + 5, 5);
    EXPECT_EQ(Handle_Warnlampen(), -1);
    EXPECT_FALSE(Sauber(2)) << "unlit but clickable: it glows";
    EXPECT_TRUE(Sauber(1));
    Drueber(160 + 3 * 32 + 5, 5);
    EXPECT_EQ(Handle_Warnlampen(), -1);
    EXPECT_TRUE(Sauber(2)) << "moving onto a lamp that cannot be clicked takes the glow away";
    EXPECT_TRUE(Sauber(3));
    Drueber(160 + 3 * 32 + 5, 5, 1);
    EXPECT_EQ(Handle_Warnlampen(), -1);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
}

// The press cases over neighbouring lamps, at both ends of the strip and in
// its middle: each left press jumps to the page of the lamp it was made on,
// once, never to the neighbour the hand went on to; a right press jumps nowhere.
class Warnlampen_Druck_Faelle : public Warnlampen_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Warnlampen_Druck_Faelle, EachPressJumpsForTheLampItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    // The first lamp of each pair is pressed, the second is where the hand goes on to.
    for (const auto& p : {std::pair{0, 1}, std::pair{4, 3}, std::pair{9, 8}}) {
        int zaehler[WARNLAMPEN] = {};
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, 160 + 32 * p.first + 16, 16, 160 + 32 * p.second + 16, 16);
        // Runs 20 ms past the end of the script in steps of 5 ms, so a late or repeated answer
        // would still be counted.
        while (Host_Time_Us() < ende + 20000) {
            Host_Advance_Us(5000);
            const int i = Handle_Warnlampen();
            if (i >= 0) zaehler[i]++;
        }
        EXPECT_EQ(zaehler[p.first], f.knopf == 1 ? f.druecke : 0) << "lamp " << p.first;
        EXPECT_EQ(zaehler[p.second], 0) << "its neighbour " << p.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Warnlampen_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Warnlampen_Test, TheModalFlagBlocksTheLamps)
{
    Menu_Zustand.modal = 1;
    Drueber(170, 10, 1);
    EXPECT_EQ(Handle_Warnlampen(), -1);
    EXPECT_TRUE(Sauber(0));
    EXPECT_EQ(Menu_Zustand.navigation, -1);
}

TEST_F(Warnlampen_Test, LitLampsGlowInTheStripOfBothPictures)
{
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "saison.all");
    Arbeits_Bild = Knopf_Flaeche(640, 480, 16, 0);
    Load_Symbole();
    ASSERT_NE(Symbole.lampen, nullptr) << "the generated lamp strip";
    // Cuts lamp i out as 32 rows of 64 bytes. This fits a picture 640 pixels wide with two bytes
    // each and no padding: lamp 4 starts at byte (160 + 128) * 2 = 576.
    auto lampe = [](const Bild* b, int i) {
        std::string s;
        for (int y = 0; y < 32; y++)
            s.append(reinterpret_cast<const char*>(b->Map->Pixel) + (y * 640 + 160 + 32 * i) * 2, 64);
        return s;
    };
    Draw_Warnlampen(Warnlampen_An);
    std::string aus = lampe(Arbeits_Bild, 4), anderer = lampe(Arbeits_Bild, 5);
    // Just lamp 4 is lit between the two draws, so lamp 5 has to stay as it was. The last
    // comparison shows that the background picture receives the same lamp as the working picture.
    Warnlampen_An[4] = 1;
    Draw_Warnlampen(Warnlampen_An);
    EXPECT_NE(lampe(Arbeits_Bild, 4), aus);
    EXPECT_EQ(lampe(Arbeits_Bild, 5), anderer);
    EXPECT_EQ(lampe(hintergrund, 4), lampe(Arbeits_Bild, 4));
    Free_Symbole();
    EXPECT_EQ(Symbole.lampen, nullptr);
}

// Two loads are balanced by two releases without a message. The third release takes the counter
// from 0 round to 255 and prints 7301, which is why the text output is recorded.
TEST(Symbole_Test, CountedLoadsAndAReleaseWithoutALoad)
{
    Warnlampen_Reset();
    Text_Mitschnitt(true);
    Load_Symbole();
    Load_Symbole();
    EXPECT_EQ(Symbole.zaehler[0], 2);
    Free_Symbole();
    Free_Symbole();
    EXPECT_EQ(Symbole.zaehler[4], 0);
    EXPECT_EQ(Text_Mitschnitt_Inhalt().find("7301"), std::string::npos);
    Free_Symbole();
    EXPECT_EQ(Symbole.zaehler[4], 255);
    EXPECT_NE(Text_Mitschnitt_Inhalt().find("7301"), std::string::npos);
    Text_Mitschnitt(false);
    Warnlampen_Reset();
}

}  // namespace
