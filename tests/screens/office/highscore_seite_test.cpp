#include "screens/office/highscore_seite.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <utility>

#include "app/zuruecksetzen.h"
#include "gfx/bild.h"
#include "screens/office/menu_statistik.h"
#include "support/knopf_test.h"
#include "system/bytes.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "ui/portrait.h"
#include "ui/wappen.h"
#include "world/highscore.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"

namespace {

constexpr uint16_t HIGHSCORE_GRUND = 0x2104;
// Where row r of the panel begins on the screen (the panel stands at (100, 60)).
constexpr int Highscore_Zeile_Y(int r) { return 60 + 78 + 64 * r; }

uint16_t Pixel16(const Bild* b, int x, int y)
{
    const uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x;
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

class Highscore_Seite_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Knopf_Test::SetUp();
        Spiel_Kopie(dir, {"text/textd.blk", "grafik/statis.all", "grafik/pichisc.all", "grafik/buttons.all",
                          "grafik/rechner.all", "wappen/wappen.img", "manager/m01.pcx", "manager/m02.pcx",
                          "manager/m03.pcx"});
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
        Manager_Anzahl = 0;  // the update only reads and writes the list back
        Spiel_Kennung = 263;
        Farb_Tabelle[41] = 0xFEFF;
        Farb_Tabelle[43] = 0xFEE0;
        hintergrund_bild = Knopf_Flaeche(640, 480, 16, HIGHSCORE_GRUND);
        arbeit = Knopf_Flaeche(640, 480, 16, 0);
        Open_Statistik_Panele();
        zeiger = std::make_unique<Unsichtbarer_Zeiger>();
    }
    void TearDown() override
    {
        Auto_Klick = 0;
        Free_Bild(arbeit);
        Free_Bild(hintergrund_bild);
        Spiel_Kennung = 0;
        Farb_Tabelle[41] = Farb_Tabelle[43] = 0;
        Reset_Texte();
        Knopf_Test::TearDown();
        zeiger.reset();  // after the mouse is closed
        Alles_Zuruecksetzen();
    }
    // The list file of this configuration with n entries, best first.
    void Liste(int n)
    {
        Byte_Schreiber w;
        for (int i = 0; i < HIGHSCORE_PLAETZE; i++) {
            Highscore_Eintrag e{};
            if (i < n) {
                e.Punkte = 900 - 37 * i;
                std::snprintf(e.Manager, sizeof e.Manager, "Manager %c", 'A' + i);
                std::snprintf(e.Verein, sizeof e.Verein, "Verein %d", i + 1);
                e.Portrait = static_cast<uint8_t>(i % 3);
                e.Wappen = static_cast<uint16_t>(3 * i + 1);
                for (int t = 0; t < 7; t++) e.Titel[t] = static_cast<uint16_t>((i + t) % 4);
            }
            Highscore_Schreiben(w, e);
        }
        dir.schreibe("daten/high.263", std::string(w.data().begin(), w.data().end()));
    }
    // A press on the scroll bar below its knob, released a little later.
    static void Bar_Klick()
    {
        uint64_t t = Host_Time_Us() + 5000;
        Host_Script_Event(t, Maus_Knopf(1, 555, 320));
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 555, 320));
        Host_Script_Event(t + 2 * MAUS_MIN_DRUCK_US + 10000, Maus_Bewegung(20, 470));
    }
    // The menu's loop over the page until the script has run out.
    static void Seite_Laufen()
    {
        while (Host_Events_Pending()) {
            Handle_Statistik_Seite();
            Host_Advance_Us(2000);
        }
        Handle_Statistik_Seite();
    }
    Bild* hintergrund_bild = nullptr;
    Bild* arbeit = nullptr;
    std::unique_ptr<Unsichtbarer_Zeiger> zeiger;
    Temp_Verzeichnis dir;
};

TEST_F(Highscore_Seite_Test, TheListShowsFourEntriesAndScrollsByItsBar)
{
    Liste(7);
    Show_Statistik_Highscore(arbeit, hintergrund_bild);
    EXPECT_EQ(Highscore_Anzahl, 7);
    EXPECT_EQ(Get_Highscore_Zeilen(), 4);
    EXPECT_EQ(Highscore_Regler.Max_Y, 3) << "the scroll range: the count minus four";
    EXPECT_STREQ(Titel_Text, "Bestenliste");
    EXPECT_TRUE(dir.gibt_es("daten/high.263"));
    // the title icons over the rows' cells: the plate's centre, and the key
    // of the strip made transparent where the icon's corner lies
    EXPECT_EQ(Screen(100 + 263 + 12, Highscore_Zeile_Y(0) + 6 + 15), 0x7BF1) << "the plate's boss";
    EXPECT_NE(Screen(100 + 263, Highscore_Zeile_Y(0) + 6), 0xF81F);
    EXPECT_NE(Screen(100 + 263 + 12, Highscore_Zeile_Y(3) + 6 + 15), Screen(100 + 263 + 12, Highscore_Zeile_Y(4) + 6 + 15))
        << "four entries shown, the fifth not";
    // the crest (56 x 56) at x 72 and the portrait (54 x 58) at x 18 of the
    // panel, both from the row's top
    for (int r : {0, 2}) {
        Bild* wappen = Get_Wappen_Bild(3 * r + 1, 16);
        Bild* gesicht = Knopf_Flaeche(54, 58, 16, 0);
        ASSERT_TRUE(wappen && gesicht);
        Draw_Manager_Bild(r % 3, gesicht, 0, 0, 54, 58);
        for (auto [x, y] : {std::pair{28, 28}, std::pair{20, 40}}) {
            EXPECT_EQ(Screen(100 + 72 + x, Highscore_Zeile_Y(r) + y), Pixel16(wappen, x, y)) << "crest of row " << r;
            EXPECT_EQ(Screen(100 + 18 + x, Highscore_Zeile_Y(r) + y), Pixel16(gesicht, x, y)) << "portrait of row " << r;
        }
        Free_Bild(wappen);
        Free_Bild(gesicht);
    }
    // the panel on the screen is left in the work picture as well
    for (int y : {Highscore_Zeile_Y(0) + 10, Highscore_Zeile_Y(2) + 30})
        for (int x : {130, 200, 380}) EXPECT_EQ(Screen(x, y), Pixel16(arbeit, x, y)) << x << "," << y;
    EXPECT_EQ(Screen_Hash(100, 60, 440, 350), 923439700u) << "picture hash";

    const uint32_t zweite = Screen_Hash(100, Highscore_Zeile_Y(1), 440, 58);
    const uint32_t vierte = Screen_Hash(100, Highscore_Zeile_Y(3), 440, 58);
    Bar_Klick();
    Seite_Laufen();
    EXPECT_EQ(Highscore_Erster, 1);
    EXPECT_EQ(Highscore_Gezeichnet, 1);
    EXPECT_EQ(Screen_Hash(100, Highscore_Zeile_Y(0), 440, 58), zweite) << "the second entry moved up to the first row";
    EXPECT_EQ(Screen_Hash(100, Highscore_Zeile_Y(2), 440, 58), vierte);
    // two more steps reach the end of the range, a third does nothing
    for (int i = 0; i < 3; i++) {
        Bar_Klick();
        Seite_Laufen();
    }
    EXPECT_EQ(Highscore_Erster, 3);
    EXPECT_EQ(Highscore_Regler.Wert_Y, 3);
}

TEST_F(Highscore_Seite_Test, WithThreeEntriesThereIsNoScrollBar)
{
    Liste(3);
    Show_Statistik_Highscore(arbeit, hintergrund_bild);
    EXPECT_EQ(Highscore_Anzahl, 3);
    EXPECT_EQ(Get_Highscore_Zeilen(), 3);
    EXPECT_EQ(Highscore_Regler.Max_Y, 0);
    const uint32_t streifen = Screen_Hash(STATISTIK_REGLER_X, STATISTIK_REGLER_Y, STATISTIK_REGLER_BR, STATISTIK_REGLER_HO);
    Bar_Klick();
    Seite_Laufen();
    EXPECT_EQ(Screen_Hash(STATISTIK_REGLER_X, STATISTIK_REGLER_Y, STATISTIK_REGLER_BR, STATISTIK_REGLER_HO), streifen)
        << "nothing drawn where the bar would stand";
    EXPECT_EQ(Screen(STATISTIK_REGLER_X + 5, STATISTIK_REGLER_Y + 5), HIGHSCORE_GRUND) << "the background's strip";
    EXPECT_EQ(Highscore_Erster, 0);
    EXPECT_EQ(Highscore_Regler.Komposition, nullptr);
}

TEST_F(Highscore_Seite_Test, AGameWithoutIdentityPlaysTheNumberGame)
{
    Spiel_Kennung = 0;
    Auto_Klick = 1;  // the calculator takes its initial value 200, the click comes at once
    Show_Statistik_Highscore(arbeit, hintergrund_bild);
    EXPECT_EQ(Highscore_Anzahl, 0);
    EXPECT_FALSE(dir.gibt_es("daten/high.0"));
    // 53 dots a row from (4, 4), then rows from x 10 six pixels lower
    EXPECT_EQ(Screen(4, 4), 0xFFE0);
    EXPECT_EQ(Screen(628, 4), 0xFFE0);
    EXPECT_EQ(Screen(10, 10), 0xFFE0);
    EXPECT_EQ(Screen(634, 10), 0xFFE0);
    EXPECT_EQ(Screen(10 + 12 * 40, 22), 0xFFE0) << "the 200th dot";
    EXPECT_NE(Screen(10 + 12 * 41, 22), 0xFFE0);
    EXPECT_NE(Screen(16, 10), 0xFFE0);
}

}  // namespace
