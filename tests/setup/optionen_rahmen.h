#pragma once
// The options menu on a screen: the world allocated (the status line names the
// manager's club), the menu pictures on a plain background, the menu and the
// pages it opens at their start, and one manager at a club without a squad
// (its line-up only places coordinates).

#include <gtest/gtest.h>

#include "gfx/blit.h"
#include "support/ein_mensch.h"
#include "support/ui_spiel.h"
#include "world/manager.h"
#include "world/weltdaten.h"

class Optionen_Rahmen : public Ui_Spiel {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Ui_Spiel::SetUp());
        ASSERT_TRUE(Alloc_Weltdaten());
        ASSERT_NO_FATAL_FAILURE(Menu_Bilder());
        Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, 0x1234);
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Spielmodus = SPIELMODUS_VEREIN;
        Ein_Mensch(LIGA_VEREINE, Mensch_Flagge::Lassen);
    }
    void TearDown() override
    {
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
};
