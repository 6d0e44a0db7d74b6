/*
 * Opens and closes graphics modes on an emulated VESA card and compares two views of the result:
 * the driver's globals (Screen_Bild, Screen_Treiber, Bank_Zustand) and what the card reports
 * through Vesa_Get_Anzeige. Most tests go through Grafik_Test_Modus, which takes the mode, a card
 * and a flag that rules out the linear buffer; those about detection call Grafik_Test_Start,
 * Init_Grafik and Screen_Open themselves, in that order. The state is global, so the fixture ends
 * it after each test, while the two window tests do their own set-up.
 */
#include "gfx/screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dos/dos.h"
#include "support/grafik_test.h"
#include "support/verzeichnis.h"

namespace {

class Screen_Test : public ::testing::Test {
protected:
    // GoogleTest calls this even when an ASSERT has cut the test body short, so the next test does
    // not inherit an open mode.
    void TearDown() override { Grafik_Test_Ende(); }
};

// Works on its own copy of the standard card, so other tests are not affected; a number the card
// does not list leaves the copy as it was.
Vesa_Karte Karte_Ohne(uint16_t modus)
{
    Vesa_Karte k = Vesa_Standard_Karte();
    std::erase_if(k.modi, [&](const Vesa_Modus& m) { return m.nummer == modus; });
    return k;
}

struct Modus_Fall {
    uint32_t modus;
    int breite, hoehe, tiefe;
    bool linear;
};

}  // namespace

TEST_F(Screen_Test, DefaultCardOpensEveryModeOfTheTable)
{
    const Modus_Fall faelle[] = {
        {0x111, 640, 480, 16, true},
        {0x110, 640, 480, 15, true},
        {0x114, 800, 600, 16, true},
        {0x13, 320, 200, 8, false},
    };
    for (const Modus_Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        Grafik_Test_Modus(f.modus);
        const Bild_Map& m = *Screen_Bild.Map;
        EXPECT_EQ(m.Br, f.breite);
        EXPECT_EQ(m.Ho, f.hoehe);
        EXPECT_EQ(m.Tiefe, f.tiefe);
        // Rows carry no padding: 640 pixels at 16 bits make 1280 bytes.
        EXPECT_EQ(m.Zeilen_Bytes, f.breite * Bytes_Pro_Pixel(f.tiefe));
        EXPECT_EQ(Screen_Bild.Screen_Marke, 255);
        EXPECT_EQ(m.Pixel, Screen_Adresse);
        // the linear modes point straight at the card's memory, mode 13h at the window
        uint8_t* erwartet = f.linear ? Vesa_Map_Physical(VESA_LFB_PHYSISCH, 1) : Vesa_Real_Ptr(0xA0000, 1);
        EXPECT_EQ(m.Pixel, erwartet);
        // The driver's mode word carries VESA's linear buffer bit, so 0x111 becomes 0x4111, while
        // the card reports the bare number below and the linear choice on its own.
        EXPECT_EQ(Screen_Treiber.Modus, f.linear ? (f.modus | 0x4000) : f.modus);
        EXPECT_EQ(Screen_Banked, 0u);
        EXPECT_EQ(Grafik_An, 1);
        Vesa_Anzeige a = Vesa_Get_Anzeige();
        EXPECT_TRUE(a.grafik);
        EXPECT_EQ(a.modus, f.modus);
        EXPECT_EQ(a.linear, f.linear);
    }
}

TEST_F(Screen_Test, ModeMissingFromTheCardIsRefusedAndKeepsTheOpenModesDepth)
{
    Grafik_Test_Modus(0x111, Karte_Ohne(0x110));
    EXPECT_NE(Screen_Treiber_Modi[0].Set_Funktion, 0u);
    EXPECT_NE(Screen_Treiber_Modi[1].Set_Funktion, 0u);
    EXPECT_NE(Screen_Treiber_Modi[2].Set_Funktion, 0u);
    // Taking 0x110 off the card leaves just this one of the four entries without a set function,
    // and opening that mode is then refused.
    EXPECT_EQ(Screen_Treiber_Modi[3].Set_Funktion, 0u);
    Text_Mitschnitt(true);
    EXPECT_EQ(Screen_Open(0x110), 0);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "Modus nicht vorhanden!\n");
    // the picture still describes the 16-bit mode that stays open
    EXPECT_EQ(Screen_Bild.Map->Tiefe, 16);
    EXPECT_EQ(Screen_Bild.Map->Br, 640);
    EXPECT_EQ(Screen_Bild.Map->Zeilen_Bytes, 1280);
    EXPECT_EQ(Vesa_Get_Anzeige().modus, 0x111);
}

TEST_F(Screen_Test, ModesOutsideTheDriverTableNeverOpen)
{
    Grafik_Test_Modus(0x111);
    // named in the mode list and offered by the card, but not in the driver's table
    EXPECT_EQ(Screen_Mode_Available(0x101), 0);
    Text_Mitschnitt(true);
    // A non-zero colour is planted so that the clearing done by the refused open can be seen.
    Screen_Palette[5] = 7;
    EXPECT_EQ(Screen_Open(0x101), 0);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "Modus nicht vorhanden!\n");
    EXPECT_EQ(Screen_Palette[5], 0);  // the palette is cleared all the same
    EXPECT_EQ(Map_VESA_LFB(0x117), nullptr);
    EXPECT_NE(Map_VESA_LFB(0x111), nullptr);
}

TEST_F(Screen_Test, DetectionFailsWithoutVgaOrVesa)
{
    Vesa_Karte keine_vga = Vesa_Standard_Karte();
    keine_vga.vga = false;
    Vesa_Karte keine_vesa = Vesa_Standard_Karte();
    keine_vesa.vesa = false;
    for (const Vesa_Karte& k : {keine_vga, keine_vesa}) {
        Grafik_Test_Start(k);
        EXPECT_EQ(Init_Grafik(), 0);
        EXPECT_EQ(Screen_Open(0x111), 0);
    }
}

TEST_F(Screen_Test, BankWindowIsUsedWithNolinearOrWithoutALinearBuffer)
{
    // The window covers 64 KB, and a bank is counted in steps of the card's granularity: at 4 KB
    // that is 64 / 4 = 16, so Bank_Tabelle[3] is 48. The standard card's step of 1 gives 3.
    Vesa_Karte fein = Vesa_Standard_Karte();
    fein.granularitaet_kb = 4;
    Vesa_Karte ohne_lfb = Vesa_Standard_Karte();
    for (Vesa_Modus& m : ohne_lfb.modi) m.linear = false;
    struct Fall {
        Vesa_Karte karte;
        bool nolinear;
        int schritt;
    };
    for (const Fall& f : {Fall{fein, true, 16}, Fall{ohne_lfb, false, 1}}) {
        Grafik_Test_Modus(0x111, f.karte, f.nolinear);
        EXPECT_EQ(Screen_Banked, 1u);
        EXPECT_EQ(Screen_Treiber.Modus, 0x111u);
        EXPECT_EQ(Screen_Bild.Map->Pixel, Vesa_Real_Ptr(0xA0000, 0x10000));
        EXPECT_EQ(Screen_Treiber.Fenster_Groesse, 0x10000u);
        for (int i = 0; i < BANK_EINTRAEGE; i++) EXPECT_EQ(Bank_Tabelle[i], i * f.schritt);
        EXPECT_FALSE(Vesa_Get_Anzeige().linear);
    }
}

TEST_F(Screen_Test, BankSwitchesGoThroughTheProtectedModeFunctionWhenTheCardHasOne)
{
    Vesa_Karte ohne_pm = Vesa_Standard_Karte();
    ohne_pm.pm_fenster = false;
    Grafik_Test_Modus(0x111, Vesa_Standard_Karte(), true);
    EXPECT_EQ(Screen_Treiber.Bank_Schreiben, &Bank_Write_PM);
    EXPECT_EQ(Screen_Treiber.Bank_Lesen, &Bank_Write_PM);  // one window reads and writes
    Grafik_Test_Modus(0x111, ohne_pm, true);
    EXPECT_EQ(Screen_Treiber.Bank_Schreiben, &Bank_Write_Int10);
    // either way the bank lands in the card's window
    Screen_Treiber.Bank_Schreiben(3);
    EXPECT_EQ(Vesa_Get_Anzeige().bank[0], 3);
}

TEST_F(Screen_Test, BankNumberFfffChangesNothing)
{
    Grafik_Test_Modus(0x111, Vesa_Standard_Karte(), true);
    for (Bank_Funktion op : {&Bank_Write_Int10, &Bank_Read_Int10, &Bank_Write_PM, &Bank_Read_PM}) {
        Bank_Write_Int10(2);
        // Bank_Write_Int10 leaves window 0 here, so a 1 set by hand shows whether the function
        // under test touches the field.
        Bank_Zustand.Letztes_Fenster = 1;
        // The counter is read after the preparing switch, which would otherwise be blamed on the
        // function under test.
        uint64_t wechsel = Vesa_Bank_Wechsel();
        op(0xFFFF);
        EXPECT_EQ(Bank_Zustand.Letztes_Fenster, 1);
        EXPECT_EQ(Bank_Zustand.Schreib_Bank, 2);
        EXPECT_EQ(Vesa_Bank_Wechsel(), wechsel);
    }
}

TEST_F(Screen_Test, BankIsSwitchedOnlyWhenItChanges)
{
    Grafik_Test_Modus(0x111, Vesa_Standard_Karte(), true);
    uint64_t wechsel = Vesa_Bank_Wechsel();
    Bank_Write_Int10(4);
    Bank_Write_Int10(4);
    // Only the first call reaches the card; the second finds bank 4 already set and is skipped.
    EXPECT_EQ(Vesa_Bank_Wechsel(), wechsel + 1);
    EXPECT_EQ(Bank_Zustand.Letztes_Fenster, 0);
}

TEST_F(Screen_Test, BankRestoreBringsBackTheBankOfTheInterruptedCode)
{
    Grafik_Test_Modus(0x111, Vesa_Standard_Karte(), true);
    Screen_Treiber.Bank_Schreiben(3);
    // Save and restore bracket drawing from interrupt time: bank 3 is remembered, 5 replaces it,
    // and the restore must put 3 back both in the driver's state and on the card.
    Bank_Save();
    EXPECT_EQ(Bank_Zustand.Irq_Zeichnen, 1);
    Screen_Treiber.Bank_Schreiben(5);  // drawing from interrupt time
    Bank_Restore();
    EXPECT_EQ(Bank_Zustand.Irq_Zeichnen, 0);
    EXPECT_EQ(Bank_Zustand.Schreib_Bank, 3);
    EXPECT_EQ(Vesa_Get_Anzeige().bank[0], 3);
}

TEST_F(Screen_Test, CloseReturnsToTextMode)
{
    Grafik_Test_Modus(0x111);
    Screen_Close();
    EXPECT_EQ(Grafik_An, 0);
    EXPECT_FALSE(Vesa_Get_Anzeige().grafik);
}

TEST_F(Screen_Test, DetectionLeavesNoDosMemoryBehind)
{
    Grafik_Test_Start();
    // Measured before detection, so that a block kept by either Init_Grafik or Screen_Open shows
    // up in the comparison.
    uint32_t frei = Dos_Block_Frei();
    ASSERT_EQ(Init_Grafik(), 1);
    ASSERT_EQ(Screen_Open(0x111), 3);
    EXPECT_EQ(Dos_Block_Frei(), frei);
}

// ---- The window ------------------------------------------------------------------
// Under SDL's dummy video driver (as the tests run) the window back end opens a
// real SDL window without a display.

TEST(Screen_Fenster, WindowShowsTheOpenModeAndGrowsForTheTestMode)
{
    ASSERT_TRUE(Host_Open(HOST_WINDOW));
    Vesa_Einbauen(Vesa_Standard_Karte());
    Screen_Reset();
    Start_Flags = Start_Schalter{};
    ASSERT_EQ(Init_Grafik(), 1);
    struct Fall {
        uint32_t modus;
        int breite, hoehe;
    };
    for (const Fall& f : {Fall{0x111, 640, 480}, Fall{0x114, 800, 600}}) {
        ASSERT_EQ(Screen_Open(f.modus), 3);
        // Pure red in 5-6-5 is 0xF800 and must arrive as 0xFF0000. Two pixels are painted, so
        // index 1 is the last red one and index 2 is still black, which catches a rectangle one
        // pixel too wide.
        Fill_Rect(&Screen_Bild, 0, 0, 2, 1, 0xF800);
        Vesa_Present_Check(true);
        int w = 0, h = 0;
        const std::vector<uint32_t>& bild = Host_Last_Frame(&w, &h);
        EXPECT_EQ(w, f.breite);
        EXPECT_EQ(h, f.hoehe);
        EXPECT_EQ(bild.at(1), 0xFF0000u);
        EXPECT_EQ(bild.at(2), 0u);
        Host_Window_Size(&w, &h);
        EXPECT_GE(w, f.breite);
        EXPECT_GE(h, f.hoehe);
    }
    Screen_Close();
    Host_Close();
    EXPECT_FALSE(Host_Is_Open());
}

TEST(Screen_Fenster, ProgramRunsInTheWindowModesAndEndsCleanly)
{
    // On the in-memory machine, whose clock moves on at every poll point
    // instead of waiting for the wall clock; the window host's whole run is
    // Start_Programm's. Each run ends, as a closed window would, once the
    // start-up is long over.
    for (const char* modus : {"C1", "testel"}) {
        Temp_Verzeichnis dir(ELF_GAMEDIR);
        // the auto-click answers the end picture's click wait
        Programm_Lauf lauf = Programm_Starten(ELF_PROGRAM, {modus, "NOVIDEO"}, dir.pfad(),
                                              {"SDL_VIDEODRIVER=dummy", "ELFMARK_AUTOKLICK=100", "ELFMARK_HOST=memory",
                                               "ELFMARK_ENDE_MS=20000"});
        EXPECT_EQ(lauf.code, 0) << modus << "\n" << lauf.ausgabe;
        // An exit code of 0 alone could come from a run that stopped early; the title line shows
        // that the program got going.
        EXPECT_NE(lauf.ausgabe.find("Elfmark, Quellwerk\n"), std::string::npos) << lauf.ausgabe;
    }
}
