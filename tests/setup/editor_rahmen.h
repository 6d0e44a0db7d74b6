#pragma once
// The options menu's editor tab on a screen: a game directory whose "daten"
// is a copy of its own (the editor writes there), the world allocated, the
// menu pictures and one manager; clicks are scripted and the editor's passes
// run until each is over.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "setup/editor.h"
#include "support/ein_mensch.h"
#include "support/ui_spiel.h"
#include "world/weltdaten.h"

class Editor_Rahmen : public Ui_Spiel {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        ASSERT_NO_FATAL_FAILURE(Ui_Spiel::SetUp());
        const fs::path daten = fs::path(dir.pfad()) / "daten";
        fs::remove(daten);
        fs::copy(fs::path(ELF_GAMEDIR) / "daten", daten);
        std::ifstream f(daten / "w5d.man", std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(f), {});
        ASSERT_TRUE(Alloc_Weltdaten());
        ASSERT_NO_FATAL_FAILURE(Menu_Bilder());
        Knopf_Masken();
        Ein_Mensch(LIGA_VEREINE, Mensch_Flagge::Lassen);
    }
    void TearDown() override
    {
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    // One click (button 1 left, 2 right), the pointer then off the buttons,
    // with editor passes until it is over (a page button waits while the
    // pointer rests on it).
    void Klick(int x, int y, int knopf = 1)
    {
        const uint64_t los = Ui_Spiel_Klick(x, y, knopf) + 20000;
        Host_Script_Event(los, Maus_Bewegung(20, 20));
        const uint64_t ende = los + 50000;
        while (Host_Time_Us() < ende) Handle_Editor();
    }
    std::vector<uint8_t> original;
};
