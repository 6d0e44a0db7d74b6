// The stadium data tab: its curves, the record table with its detail line,
// the three price sliders and the tab driven through the Verein menu.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/primitive.h"
#include "gfx/regler.h"
#include "screens/club/menu_verein.h"
#include "screens/club/stadion_ausbau.h"
#include "screens/club/stadion_daten.h"
#include "screens/office/menu_statistik.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "system/schirm_bilder.h"
#include "ui/menu_zustand.h"
#include "world/manager.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"

namespace {

constexpr int STADION_VEREIN = 5;

uint16_t Pixel16(const Bild* b, int x, int y) { return uint16_t(Read_Pixel(b, x, y)); }

class Stadion_Daten_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(STADION_VEREIN, Mensch_Flagge::Lassen);
        Manager_Satz& m = Manager[0];
        m.Kontostand = 5000000;
        m.Eintrittspreis = 20;
        m.Topspiel_Zuschlag = 3;
        Dauerkarten_Preis[STADION_VEREIN] = 300;
        Dauerkarten[STADION_VEREIN] = 12000;
        for (int b = 0; b < 8; b++) Vereinsstadion[STADION_VEREIN][ST_KAPAZITAET + b] = 5;
        Vereinsstadion[STADION_VEREIN][ST_GESAMT] = 40;
        // the opponents' names
        std::string block(1, '\0');
        for (int v = 0; v < 3; v++) {
            Vereinsname_Offset[v] = uint16_t(block.size());
            block += "Gegner " + std::to_string(v);
            block += '\0';
        }
        ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, int32_t(block.size())));
        std::memcpy(Vereinsname_Pool, block.data(), block.size());
        Knopf_Masken();
        zeiger = new Unsichtbarer_Zeiger;
        Menu_Bilder();
    }
    void TearDown() override
    {
        Free_Stadion_Regler();
        Free_Weltdaten();
        Ui_Spiel::TearDown();
        delete zeiger;
    }
    Unsichtbarer_Zeiger* zeiger = nullptr;

    static void Heimspiele(std::initializer_list<std::pair<int32_t, int>> spiele)
    {
        Manager_Satz& m = Manager[0];
        m.Heimspiel_Anzahl = 0;
        for (auto [zuschauer, preis] : spiele) {
            m.Heimspiel_Zuschauer[m.Heimspiel_Anzahl] = zuschauer;
            m.Heimspiel_Preis[m.Heimspiel_Anzahl] = uint8_t(preis);
            m.Heimspiel_Anzahl++;
        }
    }
    static std::vector<int32_t> Hoehen(int c)
    {
        return {Kurven_Daten.Hoehe[c], Kurven_Daten.Hoehe[c] + Kurven_Daten.Anzahl[c]};
    }
    // Pixels of a colour in the curve field of the work picture.
    static int Kurven_Pixel(uint16_t farbe)
    {
        int n = 0;
        for (int y = 180; y < 260; y++)
            for (int x = 100; x < 540; x++) n += Pixel16(Arbeits_Bild, x, y) == farbe;
        return n;
    }
};

// ---- the curves -----------------------------------------------------------------------

TEST_F(Stadion_Daten_Test, CurvesScaleAgainstTheirRangeOrSpreadOverTheField)
{
    struct Fall {
        const char* was;
        std::initializer_list<std::pair<int32_t, int>> spiele;
        int absolut, kurve;
        std::vector<int32_t> hoehen;
    };
    const Fall faelle[] = {
        {"equal points, relative", {{12000, 20}, {12000, 20}, {12000, 20}}, 0, 0, {35, 35, 35}},
        {"largest at the top, smallest at the base", {{100, 20}, {400, 20}, {250, 20}}, 0, 0, {0, 70, 35}},
        // absolute: the capacity of 40,000 is the attendance curve's top
        {"attendance against the capacity", {{20000, 20}, {40000, 20}, {50000, 20}}, 1, 0, {28, 56, 70}},
        {"prices against 25 DM", {{1000, 20}, {1000, 25}}, 1, 2, {56, 70}},
        // 1,200,000 DM is a large value: 1,200,000 x 7 / 1,750,000 = 4, times 10
        {"gate against 1,750,000 DM", {{60000, 20}, {1000, 10}}, 1, 3, {40, 0}},
        {"equal points, relative gate", {{1000, 10}, {1000, 10}}, 0, 3, {35, 35}},
    };
    for (const Fall& f : faelle) {
        Heimspiele(f.spiele);
        Calc_Stadion_Kurven(f.absolut);
        EXPECT_EQ(Hoehen(f.kurve), f.hoehen) << f.was;
    }
}

TEST_F(Stadion_Daten_Test, TheWeeklyCurvesTakeAllFiftyTwoWeeks)
{
    Manager_Satz& m = Manager[0];
    m.Wochen_Anzahl = 52;
    for (int i = 0; i < 52; i++) {
        m.Wochen_Zuschauer[i] = uint8_t(i);
        m.Wochen_Stadionkosten[i] = i == 0 ? -11000 : 170200;
    }
    Calc_Stadion_Kurven(1);
    ASSERT_EQ(Kurven_Daten.Anzahl[4], 52);
    ASSERT_EQ(Kurven_Daten.Anzahl[5], 52);
    EXPECT_EQ(Kurven_Daten.Hoehe[4][51], 5100 * 70 / 22800);
    // the upkeep runs from -11,000 to 170,200: the base is not taken off
    EXPECT_EQ(Kurven_Daten.Hoehe[5][0], -11000 * 70 / 181200);
    EXPECT_EQ(Kurven_Daten.Hoehe[5][51], 170200 * 70 / 181200);
    // a damaged count draws from the history only
    m.Wochen_Anzahl = 200;
    m.Heimspiel_Anzahl = 200;
    Calc_Stadion_Kurven(0);
    EXPECT_EQ(Kurven_Daten.Anzahl[4], 52);
    EXPECT_EQ(Kurven_Daten.Anzahl[0], 19);
}

TEST_F(Stadion_Daten_Test, ACurveNeedsTwoPointsToBeDrawn)
{
    constexpr uint16_t ZUSCHAUER_FARBE = 2016;
    // only the attendance curve
    for (int c = 1; c < STADION_KURVEN; c++) Stadion_Daten_Knoepfe[c].Gewaehlt = 0;
    Heimspiele({{12000, 20}});
    Get_Tabelle_Stadion_Daten(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_EQ(Kurven_Pixel(ZUSCHAUER_FARBE), 0);

    // two equal points, relative: a flat line at height 35 from x 3
    Heimspiele({{12000, 20}, {12000, 20}});
    Stadion_Daten_Knoepfe[DATEN_ABSOLUT].Gewaehlt = 0;
    Stadion_Daten_Knoepfe[DATEN_RELATIV].Gewaehlt = 1;
    Get_Tabelle_Stadion_Daten(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_GT(Kurven_Pixel(ZUSCHAUER_FARBE), 400);
    EXPECT_EQ(Pixel16(Arbeits_Bild, 100 + 3, 60 + 190 - 35), ZUSCHAUER_FARBE);
    EXPECT_EQ(Pixel16(Arbeits_Bild, 100 + 300, 60 + 190 - 35 + 3), ZUSCHAUER_FARBE);
    EXPECT_NE(Pixel16(Arbeits_Bild, 100 + 300, 60 + 190 - 35 - 1), ZUSCHAUER_FARBE);

    // its switch off: not drawn
    Stadion_Daten_Knoepfe[0].Gewaehlt = 0;
    Get_Tabelle_Stadion_Daten(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_EQ(Kurven_Pixel(ZUSCHAUER_FARBE), 0);
}

// ---- the record table -----------------------------------------------------------------

TEST_F(Stadion_Daten_Test, ARecordCellShowsItsOpponentAndDayAndAnEmptyCellNothing)
{
    Manager_Satz& m = Manager[0];
    m.Rekord_Zuschauer[1][0] = 38000;
    m.Rekord_Zuschauer[1][1] = 10;  // 16 July 1996
    m.Rekord_Gegner_Zuschauer[1] = Vereinsname_Offset[2];
    m.Rekord_Einnahmen[0][0] = 760000;
    m.Rekord_Einnahmen[0][1] = 365 + 200;
    m.Rekord_Gegner_Einnahmen[0] = Vereinsname_Offset[1];
    m.Heimspiele_Art[0] = 3;
    struct Fall {
        int zeile, spalte;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 1, "@TL0004Im Spiel gegen Gegner 2 am 16.07.96"},
        {1, 0, "@TL0004Im Spiel gegen Gegner 1 am 22.01.98"},
        {0, 0, ""},   // no record
        {1, 2, ""},
        {2, 0, ""},   // rows without a detail line
        {-1, -1, ""},
        {0, 3, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Draw_Spieltag_Zeilen(nullptr, 0, f.spalte, f.zeile), f.text) << f.zeile << "," << f.spalte;
}

TEST_F(Stadion_Daten_Test, ThePointerFindsTheTableCells)
{
    struct Fall {
        int x, y, zeile, spalte;
    };
    const Fall faelle[] = {
        {194, 92, 0, 0},  {307, 104, 0, 0},  {310, 106, 1, 1}, {426, 92 + 14 * 5, 5, 2},
        {539, 174, 5, 2}, {539, 175, -1, -1}, {308, 92, -1, -1}, {194, 105, -1, -1}, {193, 92, -1, -1}, {194, 176, -1, -1},
    };
    for (const Fall& f : faelle) {
        Maus_Bewegen(f.x, f.y);
        int r = 9, k = 9;
        Hit_Rekord_Zelle(&r, &k);
        EXPECT_EQ(r, f.zeile) << f.x << "," << f.y;
        EXPECT_EQ(k, f.spalte) << f.x << "," << f.y;
    }
}

// ---- the sliders ----------------------------------------------------------------------

TEST_F(Stadion_Daten_Test, TheSlidersSetTheirPricesAndRedrawOnlyForANewValue)
{
    Get_Tabelle_Stadion_Daten(Arbeits_Bild, Global_Rasen_Bild);
    struct Fall {
        Regler_Callback rueckruf;
        int wert;
        int erwartet;
        int anzeige_y;
    };
    auto preis = [](Regler_Callback r) -> int {
        if (r == Callback_Eintritt) return Manager[0].Eintrittspreis;
        if (r == Callback_Dauerkarten) return Dauerkarten_Preis[STADION_VEREIN];
        return Manager[0].Topspiel_Zuschlag;
    };
    const Fall faelle[] = {
        {Callback_Eintritt, 0, 5, 320},      {Callback_Eintritt, 30, 35, 320},
        {Callback_Dauerkarten, 0, 1, 340},   {Callback_Dauerkarten, 799, 800, 340},
        {Callback_Topzuschlag, 0, 1, 360},   {Callback_Topzuschlag, 14, 15, 360},
    };
    for (const Fall& f : faelle) {
        Regler_Wert = f.wert;
        f.rueckruf();
        EXPECT_EQ(preis(f.rueckruf), f.erwartet);
        // the same value again: nothing stored, nothing drawn
        Fill_Rect(Arbeits_Bild, 348, f.anzeige_y, 40, 16, 0x1234);
        if (f.rueckruf == Callback_Eintritt) Manager[0].Eintrittspreis = 9;
        f.rueckruf();
        EXPECT_EQ(Pixel16(Arbeits_Bild, 349, f.anzeige_y + 1), 0x1234) << f.wert;
        if (f.rueckruf == Callback_Eintritt) {
            EXPECT_EQ(Manager[0].Eintrittspreis, 9);
        }
        // below 0: nothing either
        Regler_Wert = -1;
        f.rueckruf();
        EXPECT_EQ(Pixel16(Arbeits_Bild, 349, f.anzeige_y + 1), 0x1234) << f.wert;
        // a new value draws the display again
        Regler_Wert = f.wert == 0 ? 1 : f.wert - 1;
        f.rueckruf();
        EXPECT_NE(Pixel16(Arbeits_Bild, 349, f.anzeige_y + 1), 0x1234) << f.wert;
    }
    Regler_Wert = -1;
}

// The widest price of each slider stands whole in its 40-wide value cell: the
// display starts at the cell, so a wider text loses its first digit there.
TEST_F(Stadion_Daten_Test, TheHighestPricesFitTheirValueCells)
{
    Get_Tabelle_Stadion_Daten(Arbeits_Bild, Global_Rasen_Bild);
    const struct {
        Regler_Callback rueckruf;
        int wert, y;
    } faelle[] = {{Callback_Eintritt, 30, 320}, {Callback_Dauerkarten, 799, 340}, {Callback_Topzuschlag, 14, 360}};
    for (const auto& f : faelle) {
        Regler_Wert = f.wert - 1;
        f.rueckruf();
        Regler_Wert = f.wert;
        f.rueckruf();
        int tinte = 0;
        for (int y = f.y; y < f.y + 16; y++) {
            for (int x : {348, 387}) EXPECT_NE(Pixel16(Arbeits_Bild, x, y), STATISTIK_TEXTFARBE) << f.wert << " at " << x;
            for (int x = 348; x < 388; x++) tinte += Pixel16(Arbeits_Bild, x, y) == STATISTIK_TEXTFARBE;
        }
        EXPECT_GT(tinte, 40) << f.wert;
    }
    Regler_Wert = -1;
}

// ---- the tab in the Verein menu -------------------------------------------------------

TEST_F(Stadion_Daten_Test, ASurchargeNeverSetIsTheLowestShownAndCharged)
{
    // a new game leaves the byte 0: the page shows 1-15 DM, the slider at its start
    struct Fall {
        int byte, zuschlag;
    } faelle[] = {{0, 1}, {1, 1}, {15, 15}, {200, 15}};
    for (const Fall& f : faelle) {
        Manager[0].Topspiel_Zuschlag = uint8_t(f.byte);
        EXPECT_EQ(Get_Topzuschlag(Manager[0]), f.zuschlag) << f.byte;
    }
    // switching it on charges what is shown
    Manager[0].Topspiel_Zuschlag = 0;
    Manager[0].Topspiel_An = 0;
    Stadion_Daten_Knoepfe[DATEN_AKTIVIEREN].Gewaehlt = 0;
    Handle_Stadion_Daten(Arbeits_Bild, DATEN_AKTIVIEREN);
    EXPECT_EQ(Manager[0].Topspiel_An, 1);
    EXPECT_EQ(Manager[0].Topspiel_Zuschlag, 1);
}

TEST_F(Stadion_Daten_Test, TheTabsSwitchesAndTheTicketSliderWorkInThePage)
{
    Heimspiele({{12000, 20}, {15000, 22}});
    Menu_Zustand.navigation = 15;
    uint64_t t = Host_Time_Us() + 3000000;  // once the page stands
    // "Daten", "Aktivieren", "Relativ", "Zuschauer"
    // (a pass of the menu takes some 30 ms: the pointer rests before and
    // after the press, so that the button sees it come and go)
    for (auto [x, y] : {std::pair{356, 440}, {468, 368}, {488, 300}, {216, 280}}) {
        t += 600000;
        Host_Script_Event(t, Maus_Bewegung(x, y));
        Host_Script_Event(t + 200000, Maus_Knopf(1, x, y));
        Host_Script_Event(t + 400000, Maus_Knopf(0, x, y));
        t += 400000;
    }
    // the ticket slider's knob (price 20: value 15 of 0-30) dragged to the right end
    t += 600000;
    const int knopf_x = 184 + 10 + 15 * 140 / 30;
    Host_Script_Event(t, Maus_Bewegung(knopf_x, 330));
    Host_Script_Event(t + 20000, Maus_Knopf(1, knopf_x, 330));
    for (int i = 1; i <= 10; i++) Host_Script_Event(t + 20000 + 20000 * i, Maus_Bewegung(knopf_x + 20 * i, 330));
    Host_Script_Event(t + 260000, Maus_Knopf(0, knopf_x + 200, 330));
    Ui_Spiel_Klick(320, 470, 2, t + 400000);
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);

    EXPECT_EQ(Verein_Seite, 5);
    EXPECT_EQ(Manager[0].Topspiel_An, 1);
    EXPECT_EQ(Stadion_Daten_Knoepfe[DATEN_AKTIVIEREN].Gewaehlt, 1);
    EXPECT_EQ(Stadion_Daten_Knoepfe[DATEN_RELATIV].Gewaehlt, 1);
    EXPECT_EQ(Stadion_Daten_Knoepfe[DATEN_ABSOLUT].Gewaehlt, 0);
    EXPECT_EQ(Stadion_Daten_Knoepfe[0].Gewaehlt, 0);
    EXPECT_EQ(Stadion_Daten_Knoepfe[1].Gewaehlt, 1);
    EXPECT_EQ(Manager[0].Eintrittspreis, 35);
    EXPECT_EQ(Dauerkarten_Preis[STADION_VEREIN], 300) << "the other sliders stay";
    EXPECT_EQ(Manager[0].Topspiel_Zuschlag, 3);
    EXPECT_EQ(Stadion_Regler[0].Komposition, nullptr) << "freed on leaving";
}

}  // namespace
