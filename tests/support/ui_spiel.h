#pragma once
// A machine for the toolkit's modal boxes: a 640x480 16-bit screen with the
// mouse, and a game directory whose picture, crest, portrait, font and text
// folders are those of the built game (linked, read only) while the pre-cut
// cache and the temporary folder are the test's own. The interface fonts and
// the texts are loaded; every poll advances the clock a little.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/font.h"
#include "platform/dos/dos.h"
#include "support/maus_test.h"
#include "support/verzeichnis.h"
#include "system/pfade.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/menu_zustand.h"
#include "ui/textbutton.h"
#include "world/texte.h"

// From now on: the pointer moves to (x, y), the button(s) go down there and
// come up again a little later. Returns the time of the release.
inline uint64_t Ui_Spiel_Klick(int x, int y, int knopf = 1, uint64_t ab = 0)
{
    uint64_t t = (ab ? ab : Host_Time_Us()) + 30000;
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + 20000, Maus_Knopf(knopf, x, y));
    Host_Script_Event(t + 20000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x, y));
    return t + 20000 + MAUS_MIN_DRUCK_US + 5000;
}

// The time from which a box (a question, a notice) asked for now takes a
// press: one made sooner was aimed at the page beneath and answers nothing.
inline uint64_t Ui_Spiel_Box_Steht() { return Host_Time_Us() + MAUS_BOX_REAKTION_US; }
// The same for a page the game puts up by itself (the match day's), with the
// time its build may take on the test's clock.
inline uint64_t Ui_Spiel_Seite_Steht() { return Host_Time_Us() + MAUS_BOX_REAKTION_US + 200000; }

// A click of 10 ms at (x, y), the pointer put there `ruhe` before: shorter
// than the mouse driver holds a release, so a busy loop sees it only through
// the press the event handler keeps. Returns the time of the release.
inline uint64_t Ui_Spiel_Kurzklick(int x, int y, int knopf, uint64_t ab, uint64_t ruhe = 100000)
{
    Host_Script_Event(ab, Maus_Bewegung(x, y));
    Host_Script_Event(ab + ruhe, Maus_Knopf(knopf, x, y));
    Host_Script_Event(ab + ruhe + 10000, Maus_Knopf(0, x, y));
    return ab + ruhe + 10000;
}

// A key with its character, pressed and released.
inline uint64_t Ui_Spiel_Taste(uint8_t scancode, uint8_t ascii, uint64_t ab = 0)
{
    uint64_t t = (ab ? ab : Host_Time_Us()) + 30000;
    Host_Event ev;
    ev.art = HOST_EV_KEY_DOWN;
    ev.scancode = scancode;
    ev.ascii = ascii;
    Host_Script_Event(t, ev);
    ev.art = HOST_EV_KEY_UP;
    Host_Script_Event(t + 10000, ev);
    return t + 10000;
}

// A number for the calculator: its display cleared (Space), the digits, Enter.
inline uint64_t Ui_Spiel_Zahl(int32_t wert, uint64_t ab = 0)
{
    uint64_t t = Ui_Spiel_Taste(0x39, ' ', ab);
    for (char c : std::to_string(wert)) t = Ui_Spiel_Taste(c == '0' ? 0x0B : uint8_t(c - '0' + 1), uint8_t(c), t);
    return Ui_Spiel_Taste(0x1C, 13, t);
}

class Ui_Spiel : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        for (const char* ordner : {"grafik", "wappen", "manager", "spbilder", "font", "text", "sound", "daten"})
            fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / ordner, fs::path(dir.pfad()) / ordner);
        dir.schreibe("elfm.cfg", "3");
        dir.schreibe("fastgfx/.keep", "");
        dir.schreibe("tmp/.keep", "");
        Alles_Zuruecksetzen();
        Maus_Test_Start();
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
        Helv08 = Load_Font(Make_Path("helv08.fnt", DIR_FONT), 0, 16);
        Helv09 = Load_Font(Make_Path("helv09.fnt", DIR_FONT), 0, 16);
        Helv11 = Load_Font(Make_Path("helv11.fnt", DIR_FONT), 0, 16);
        ASSERT_TRUE(Helv08 && Helv09 && Helv11);
        ASSERT_EQ(Init_Text_Scratch(), 1);
        Load_TextButtons();
        Host_Set_Auto_Advance_Us(1000);
    }
    void TearDown() override
    {
        Host_Set_Auto_Advance_Us(0);
        for (Bild** b : masken) *b = Free_Bild(*b);
        masken.clear();
        if (menu_bilder) {
            Arbeits_Bild = Free_Bild(Arbeits_Bild);
            Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
            menu_bilder = false;
        }
        Free_TextButtons();
        Helv08 = Free_Font(Helv08);
        Helv09 = Free_Font(Helv09);
        Helv11 = Free_Font(Helv11);
        Maus_Test_Ende();
        Nach_Maus_Ende();
        Alles_Zuruecksetzen();
    }
    // What a test frees once the mouse is closed (the pictures of a pointer
    // it set stay on the screen until then), before the whole game is reset.
    virtual void Nach_Maus_Ende() {}

    // Masks of full level in place of missing button pictures, so that text
    // buttons react; taken away again at the end.
    void Knopf_Masken()
    {
        for (Bild** b : {&Menu_Zustand.text_hover_maske, &Menu_Zustand.text_auswahl_maske}) {
            if (*b) continue;
            *b = Alloc_Bild(TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, 8);
            Fill_Mem((*b)->Map->Pixel, 16, TEXTBUTTON_GLANZ_BR * TEXTBUTTON_GLANZ_HO);
            masken.push_back(b);
        }
    }

    // The menus' work picture and background (640 x 480), freed at the end.
    void Menu_Bilder()
    {
        Arbeits_Bild = Alloc_Bild(640, 480, 16);
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
        menu_bilder = true;
        ASSERT_TRUE(Arbeits_Bild && Global_Rasen_Bild);
    }

    static uint16_t Screen(int x, int y) { return Vram16(static_cast<size_t>(y * 640 + x) * 2); }

    Temp_Verzeichnis dir;
    std::vector<Bild**> masken;
    bool menu_bilder = false;
};
