#pragma once
// A machine for the toolkit's button tests: a 640x480 16-bit screen with the
// mouse, the interface fonts of the built game, and button pictures made in code
// (a blue background, masks of full level, red hover and green press glows), so
// that what a button shows can be read off the screen.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "gfx/blit.h"
#include "ui/fbutton.h"
#include "system/eingabe.h"
#include "platform/host/host.h"
#include "gfx/maus.h"
#include "gfx/font.h"
#include "platform/dos/dos.h"
#include "system/einstellungen.h"
#include "support/maus_test.h"
#include "support/verzeichnis.h"
#include "system/pfade.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/speicher.h"
#include "system/start.h"
#include "ui/menu_zustand.h"
#include "ui/textbutton.h"

constexpr uint16_t KNOPF_HINTERGRUND = 0x001F;  // blue
constexpr uint16_t KNOPF_HOVER = 0xF800;        // red
constexpr uint16_t KNOPF_DRUCK = 0x07E0;        // green

// A picture of one colour (or, for 8 bits, one level).
inline Bild* Knopf_Flaeche(int br, int ho, int tiefe, uint16_t wert)
{
    Bild* b = Alloc_Bild(br, ho, tiefe);
    if (tiefe == 8)
        Fill_Mem(b->Map->Pixel, static_cast<uint8_t>(wert), static_cast<size_t>(br) * ho);
    else
        Fill_Rect(b, 0, 0, br, ho, wert);
    return b;
}

// Pictures for text buttons: the hover mask covers only the upper 16 rows,
// the select mask all 32, every colour's glow is red. The toolkit frees them.
inline void Text_Knopf_Bilder()
{
    Menu_Zustand_Satz& m = Menu_Zustand;
    m.text_hover_maske = Knopf_Flaeche(88, 32, 8, 0);
    Fill_Mem(m.text_hover_maske->Map->Pixel, 16, 88 * 16);
    m.text_auswahl_maske = Knopf_Flaeche(88, 32, 8, 16);
    for (int c = 0; c < TEXTBUTTON_FARBEN; c++) m.text_glanz[c] = Knopf_Flaeche(88, 32, 16, KNOPF_HOVER);
}

// An invisible one-pixel pointer, so that the reported position follows the
// mouse and no pointer shows in the screen's pictures. It stays the current
// pointer until the mouse is closed, which takes it off the screen: destroy it
// after that.
class Unsichtbarer_Zeiger {
public:
    Unsichtbarer_Zeiger()
    {
        zeiger_.Breite = zeiger_.Hoehe = zeiger_.Frames = 1;
        zeiger_.Bild_Screen = Alloc_Bild(1, 1, 16);
        zeiger_.Hintergrund = Alloc_Bild(1, 1, 16);
        Set_Pointer(&zeiger_);
    }
    ~Unsichtbarer_Zeiger()
    {
        // a fixture's member goes after its TearDown: a reset of the memory
        // log there has freed the pictures already, and their addresses may
        // be another block's by now
        if (resets_ != Speicher_Resets()) return;
        Free_Bild(zeiger_.Bild_Screen);
        Free_Bild(zeiger_.Hintergrund);
    }
    Pointer* Zeiger() { return &zeiger_; }
    Unsichtbarer_Zeiger(const Unsichtbarer_Zeiger&) = delete;
    Unsichtbarer_Zeiger& operator=(const Unsichtbarer_Zeiger&) = delete;

private:
    Pointer zeiger_;
    uint32_t resets_ = Speicher_Resets();
};

// What a menu loop needs in a test: the background and the work picture, the
// F-key bar, an invisible pointer (the timer moves the clock only while a
// pointer is set) and a guard: a loop that never ends would hang the run, so
// after a minute of virtual time the test tools' auto-click kicks off, and
// Zu reports that it had to.
class Menu_Schirm {
public:
    // Allocates Global_Rasen_Bild (filled with 0x1234) and the work picture.
    void Auf(Bild*& arbeit)
    {
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
        arbeit = Alloc_Bild(640, 480, 16);
        Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, 0x1234);
        Load_FButtons();
        zeiger_ = std::make_unique<Unsichtbarer_Zeiger>();
        waechter_ = Host_Timer_Add(60000000, [](void*) { Auto_Klick = 1; }, nullptr);
    }
    // Frees what Auf made; true when only the guard ended the loop.
    bool Zu(Bild*& arbeit)
    {
        const bool wache = Auto_Klick != 0;
        Auto_Klick = 0;
        Host_Timer_Remove(waechter_);
        Free_FButtons();
        Exit_Maus();
        zeiger_.reset();
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        arbeit = Free_Bild(arbeit);
        return wache;
    }

private:
    int waechter_ = -1;
    std::unique_ptr<Unsichtbarer_Zeiger> zeiger_;
};

class Knopf_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Maus_Test_Start();
        Menu_Zustand_Reset();
        Optionen_Reset();
        Spiel_Verlinken(spiel_, ELF_GAMEDIR);
        ASSERT_TRUE(Dos_Open(spiel_.pfad().c_str()));
        Helv08 = Load_Font("C:\\ELFM\\FONT\\HELV08.FNT", 0, 16);
        Helv09 = Load_Font("C:\\ELFM\\FONT\\HELV09.FNT", 0, 16);
        ASSERT_TRUE(Helv08 && Helv09);
        ASSERT_EQ(Init_Text_Scratch(), 1);
        hintergrund = Knopf_Flaeche(640, 480, 16, KNOPF_HINTERGRUND);
        Blit_Bild(hintergrund, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        Host_Set_Auto_Advance_Us(1000);
    }
    void TearDown() override
    {
        Host_Set_Auto_Advance_Us(0);
        Free_Bild(hintergrund);
        Helv08 = Free_Font(Helv08);
        Helv09 = Free_Font(Helv09);
        Font_Reset();
        Maus_Test_Ende();
    }

    // the test's own game folder (the button pictures cut on first use land
    // in its "fastgfx")
    Temp_Verzeichnis spiel_;

    static uint16_t Screen(int x, int y) { return Vram16(static_cast<size_t>(y * 640 + x) * 2); }

    // Scripts from now on: the left button down at (x, y), then released at
    // (rx, ry), then the pointer far away at (600, 5). Every poll advances the
    // clock by 1 ms, so the press comes after a few dozen polls.
    static void Klick(int x, int y, int rx, int ry)
    {
        uint64_t t = Host_Time_Us() + 50000;
        Host_Script_Event(t, Maus_Knopf(1, x, y));
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, rx, ry));
        Host_Script_Event(t + 2 * MAUS_MIN_DRUCK_US + 10000, Maus_Bewegung(600, 5));
    }
    static void Klick(int x, int y) { Klick(x, y, x, y); }
    // A press on a scroll bar at (x, y) after `verzug` microseconds, released a
    // little later, then the pointer away in the bottom-left corner.
    static void Regler_Klick(int x, int y, uint64_t verzug = 5000)
    {
        uint64_t t = Host_Time_Us() + verzug;
        Host_Script_Event(t, Maus_Knopf(1, x, y));
        Host_Script_Event(t + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x, y));
        Host_Script_Event(t + 2 * MAUS_MIN_DRUCK_US + 10000, Maus_Bewegung(20, 470));
    }

    // A screen loop: polls until the poll gives a button or the script has run out.
    template <typename Fn>
    static int Schleife(Fn abfragen)
    {
        for (;;) {
            int r = abfragen();
            if (r != -1 || !Host_Events_Pending()) return r;
            Host_Advance_Us(1000);
        }
    }

    Bild* hintergrund = nullptr;
};

// A game directory in a temporary folder with the given files of the built one
// (loading pictures writes cut files into the game directory, so the built one
// is left alone), the directory table built on it.
inline void Spiel_Kopie(Temp_Verzeichnis& dir, std::initializer_list<const char*> dateien)
{
    for (const char* datei : dateien) {
        std::ifstream ein(std::string(ELF_GAMEDIR) + "/" + datei, std::ios::binary);
        std::stringstream s;
        s << ein.rdbuf();
        ASSERT_FALSE(s.str().empty()) << datei;
        dir.schreibe(datei, s.str());
    }
    dir.schreibe("elfm.cfg", "3");
    dir.schreibe("fastgfx/leer", "");
    dir.schreibe("save/spiel20/leer", "");
    ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    Get_Dir(Start_Verzeichnis);
    ASSERT_EQ(Init_Pfade(-1), 1);
}
