#include "screens/office/vereinswahl_seite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <algorithm>

#include <utility>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "screens/office/menu_statistik.h"
#include "system/fonts.h"
#include "support/grafik_test.h"
#include "support/wahl_schirm.h"
#include "business/vereinswahl.h"

namespace {

TEST(Vereinswahl_Seite, TheBlendLevelFollowsTheYesWithinTheStepsMargins)
{
    struct Fall {
        int ja, schritt, stufe;
    } faelle[] = {
        {0, 1, 0},    {50, 1, 8},   {100, 1, 16}, {99, 1, 15},  // margin 0: the plain share
        {7, 6, 0},    {93, 6, 16},  {50, 6, 8},               // margin 7: up to it all "no"
        {48, 30, 0},  {50, 30, 8},  {51, 30, 16},             // margin 49: only the last two points count
        {120, 10, 16}, {-5, 10, 0},                           // out of range
    };
    for (const Fall& f : faelle) EXPECT_EQ(Abstimmung_Blendstufe(f.ja, f.schritt), f.stufe) << f.ja << " " << f.schritt;
}

TEST(Vereinswahl_Seite, TheVotePictureIsMixedAtItsPlace)
{
    Grafik_Test_Modus(0x111);
    Abstimmung_Nein = Alloc_Bild(ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, 16);
    Abstimmung_Ja = Alloc_Bild(ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, 16);
    Fill_Rect(Abstimmung_Nein, 0, 0, ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, 0xF800);  // red
    Fill_Rect(Abstimmung_Ja, 0, 0, ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, 0x07E0);    // green
    Bild* panel = Alloc_Bild(440, 320, 16);
    auto pixel = [&](int x, int y) {
        uint16_t p;
        std::memcpy(&p, panel->Map->Pixel + (y * 440 + x) * 2, 2);
        return p;
    };
    Draw_Abstimmung_Bild(panel, 0, 0, 1, 100);
    EXPECT_EQ(pixel(121, 186), 0x07E0);
    EXPECT_EQ(pixel(121 + 197, 186 + 121), 0x07E0);
    EXPECT_EQ(pixel(120, 186), 0) << "nothing beside it";
    Draw_Abstimmung_Bild(panel, 0, 0, 1, 0);
    EXPECT_EQ(pixel(200, 250), 0xF800);
    Draw_Abstimmung_Bild(panel, 0, 0, 1, 50);
    EXPECT_EQ(pixel(200, 250), (15u << 11) | (31u << 5)) << "half of each";
    Free_Bild(panel);
    Abstimmung_Nein = Free_Bild(Abstimmung_Nein);
    Abstimmung_Ja = Free_Bild(Abstimmung_Ja);
    Grafik_Test_Ende();
}

}  // namespace

// ---- The panel on the screen ----------------------------------------------------

namespace {

class Vereinswahl_Panel_Test : public Wahl_Schirm {
protected:
    static uint16_t Panel(int x, int y) { return Screen(VEREINSWAHL_PANEL_X + x, VEREINSWAHL_PANEL_Y + y); }
    // Whether a bar of n units of a size class with pieces `br` wide stands at
    // panel (x, bottom y): its cap's top row in the bar's middle differs from
    // the empty panel, the row above it does not.
    void Balken_Pruefen(const Bild* leer, int x, int y, int n, int br, const char* was)
    {
        const int mx = x + br / 2, top = y - n + 1;
        auto leer_pixel = [&](int px, int py) {
            const uint8_t* p = leer->Map->Pixel + (static_cast<size_t>(py) * leer->Map->Zeilen_Bytes) + 2 * px;
            return static_cast<uint16_t>(p[0] | p[1] << 8);
        };
        EXPECT_NE(Panel(mx, top), leer_pixel(mx, top)) << was << " top at " << top;
        EXPECT_EQ(Panel(mx, top - 1), leer_pixel(mx, top - 1)) << was << " nothing above " << top;
    }
};

TEST_F(Vereinswahl_Panel_Test, EachStepShowsTheMembersBarsAndPicture)
{
    Vereinswahl_Stimmen[4] = {{30, 100, 1}, {70, 0, 99}, 44, 56};  // 0 and 100 drawn as 1 and 100
    Vereinswahl_Stimmen[29] = {{90, 90, 90}, {10, 10, 10}, 90, 10};
    Get_Tabelle_Vereinswahl();
    ASSERT_NE(Abstimmung_Nein, nullptr);
    ASSERT_NE(Abstimmung_Ja, nullptr);
    // the panel without values: the background blended under its cells
    EXPECT_NE(Panel(200, 160), Screen(VEREINSWAHL_PANEL_X + 200, 20)) << "heading band is not the background";
    Bild* leer = Alloc_Bild(VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO, 16);
    Blit_Bild(&Screen_Bild, VEREINSWAHL_PANEL_X, VEREINSWAHL_PANEL_Y, VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO, leer,
              0, 0);

    Draw_Vereinswahl_Schritt(5);
    const Vereinswahl_Stimme& s = Vereinswahl_Stimmen[4];
    const int ja[3] = {30, 100, 1}, nein[3] = {70, 1, 99};
    for (int r = 0; r < 3; r++) {
        Balken_Pruefen(leer, ABSTIMMUNG_JA_BALKEN_X[r], ABSTIMMUNG_BALKEN_Y, ja[r], 40, "yes bar");
        Balken_Pruefen(leer, ABSTIMMUNG_NEIN_BALKEN_X[r], ABSTIMMUNG_BALKEN_Y, nein[r], 40, "no bar");
    }
    // the overall bars (80 wide) left of and right of the picture
    Balken_Pruefen(leer, ABSTIMMUNG_GESAMT_JA_X, ABSTIMMUNG_GESAMT_Y, s.ja_gesamt, 30, "overall yes");
    Balken_Pruefen(leer, ABSTIMMUNG_GESAMT_NEIN_X + 50, ABSTIMMUNG_GESAMT_Y, s.nein_gesamt, 30, "overall no");
    // step 5 has the margin 6: 44 of 100 is level (44 - 6) x 16 / 88 = 6
    EXPECT_EQ(Abstimmung_Blendstufe(44, 5), 6);
    Bild* erwartet = Alloc_Bild(VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO, 16);
    Fill_Rect(erwartet, 0, 0, VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO, 0);
    Draw_Abstimmung_Bild(erwartet, 0, 0, 5, 44);
    for (auto [x, y] : {std::pair{130, 190}, std::pair{220, 250}, std::pair{310, 300}})
        EXPECT_EQ(Panel(x, y), Pixel16(erwartet, x, y)) << x << "," << y;
    Schirm_Ablegen("-wahl");
    EXPECT_EQ(Screen_Hash(VEREINSWAHL_PANEL_X, VEREINSWAHL_PANEL_Y, VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO),
              1346253770u) << "picture hash";

    // the last member: ninety per cent yes, the picture all "yes"
    Draw_Vereinswahl_Schritt(30);
    for (int r = 0; r < 3; r++) Balken_Pruefen(leer, ABSTIMMUNG_JA_BALKEN_X[r], ABSTIMMUNG_BALKEN_Y, 90, 40, "yes 90");
    EXPECT_EQ(Panel(220, 250), Pixel16(Abstimmung_Ja, 220 - ABSTIMMUNG_BILD_X, 250 - ABSTIMMUNG_BILD_Y));
    Free_Bild(erwartet);
    Free_Bild(leer);
}

// The overall shares print as "44%", centred over their bars: the sign is
// drawn, not left as a gap, in the white line and in its dark shadow 3
// pixels right and down.
TEST_F(Vereinswahl_Panel_Test, TheOverallSharesShowTheirPercentSign)
{
    const struct {
        int ja, nein;
    } faelle[] = {{44, 56}, {1, 100}, {100, 1}, {7, 93}};
    const struct {
        uint16_t farbe;
        int versatz;
        const char* was;
    } zeilen[] = {{0xFFFF, 0, "white line"}, {STATISTIK_TEXTFARBE, 3, "shadow"}};
    for (const auto& f : faelle) {
        Vereinswahl_Stimmen[0] = {{50, 50, 50}, {50, 50, 50}, f.ja, f.nein};
        Get_Tabelle_Vereinswahl();
        Draw_Vereinswahl_Schritt(1);
        for (const auto& z : zeilen)
            for (auto [wert, mitte] : {std::pair{f.ja, ABSTIMMUNG_PROZENT_JA_X}, std::pair{f.nein, ABSTIMMUNG_PROZENT_NEIN_X}}) {
                SCOPED_TRACE(std::string(z.was) + " " + std::to_string(wert));
                const int x0 = mitte + z.versatz, y0 = ABSTIMMUNG_PROZENT_Y + z.versatz;
                int links = 9999, rechts = -1;
                for (int y = y0; y < y0 + Helv11->Streifen->Map->Ho; y++)
                    for (int x = x0 - 30; x <= x0 + 30; x++)
                        if (Panel(x, y) == z.farbe) {
                            links = std::min(links, x);
                            rechts = std::max(rechts, x);
                        }
                ASSERT_GE(rechts, 0) << "the share is drawn";
                // the digits alone (each with its spacing) and the 6-pixel gap
                // the mark-up would leave for the sign are narrower
                const int ziffern = Text_Width(Helv11, std::to_string(wert).c_str());
                EXPECT_GT(rechts - links + 1, ziffern + 6) << "the sign follows the digits";
                EXPECT_NEAR((links + rechts) / 2.0, x0, 3.0) << "number and sign centred over the bar";
            }
    }
}

TEST_F(Vereinswahl_Panel_Test, TheThirtyStepsTakeTheirPausesAndTheClickEndsThePanel)
{
    Vereinswahl_Abstimmung({80, 80, 80});
    const uint64_t t0 = Host_Time_Us();
    Klick_Bei(t0 + 3200000, 600, 20);
    Waechter(t0 + 20000000);
    Show_Vorstandswahl();
    const uint64_t dauer = Host_Time_Us() - t0;
    EXPECT_GE(dauer, 30u * ABSTIMMUNG_PAUSE * 20000) << "thirty pauses of five ticks";
    EXPECT_LT(dauer, 5000000u) << "and the click ended it";
    EXPECT_EQ(Auto_Klick, 0) << "without the guard's help";
    EXPECT_EQ(Abstimmung_Nein, nullptr) << "the pictures are freed";
    // the last member's bars stay on the screen
    const int top = VEREINSWAHL_PANEL_Y + ABSTIMMUNG_BALKEN_Y - Vereinswahl_Stimmen[29].ja[0] + 1;
    EXPECT_NE(Screen(VEREINSWAHL_PANEL_X + 35, top), Screen(VEREINSWAHL_PANEL_X + 35, top - 1));
}

}  // namespace
