#include "app/zuruecksetzen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/bild.h"
#include "platform/host/host.h"
#include "screens/office/liga_tabelle.h"
#include "screens/office/menu_saison.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "support/spiel_ordner.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/schirm_bilder.h"
#include "ui/menu_zustand.h"
#include "ui/s_buttons.h"
#include "world/manager.h"
#include "world/weltdaten.h"

// A game under way in every layer (an open game folder, the world's records,
// options changed, a work picture, the clock run on): the
// reset brings back what the process had at load, frees what the layers held
// without leaving a pointer to a freed block, and the machine starts again on it.
TEST(Alles_Zuruecksetzen, EveryLayerGoesBackToItsLoadStateAndTheGameStartsAgain)
{
    Alles_Zuruecksetzen();
    uint8_t matrix[sizeof Optionen_Matrix];
    std::memcpy(matrix, Optionen_Matrix, sizeof matrix);
    const int32_t navigation = Menu_Zustand.navigation;

    Spiel_Ordner ordner;
    ordner.oeffnen();
    ASSERT_TRUE(Host_Open(HOST_MEMORY));
    Host_Advance_Us(5000000);
    ASSERT_TRUE(Alloc_Weltdaten());
    Manager_Anzahl = 2;
    Spielstufe = 1;
    Optionen_Matrix[16][4] ^= 1;
    Menu_Zustand.navigation = 57;
    Arbeits_Bild = Alloc_Bild(64, 32, 16);
    // the world file's tables beside its records: a referee's strictness
    // left here changes the next world's matches
    Schiedsrichter_Tabelle[1] = 0x98;
    Vereins_Klasse[0] = 0x60;
    Pokal_Byte[0] = 3;
    Trikotfarbe[0] = 7;
    Auto_Klick = 1;

    Alles_Zuruecksetzen();

    struct Fall {
        const char* was;
        bool zurueck;
    };
    const Fall faelle[] = {
        {"no managers", Manager_Anzahl == 0},
        {"the level of program start", Spielstufe == 5},
        {"the option grid as loaded", std::memcmp(matrix, Optionen_Matrix, sizeof matrix) == 0},
        {"no navigation pending", Menu_Zustand.navigation == navigation},
        {"no work picture", Arbeits_Bild == nullptr},
        {"the world's records given back", Weltdaten[0] == nullptr && Spieler_Wort_B == nullptr},
        {"the world's tables empty", Schiedsrichter_Tabelle[1] == 0 && Vereins_Klasse[0] == 0 && Pokal_Byte[0] == 0 &&
                                         Trikotfarbe[0] == 0},
        {"the auto-click off", Auto_Klick == 0},
        {"nothing in the memory log", Mem_Log.Belegt == 0},
        {"no directory table", Pfad_Tabelle[DIR_GRAFIK][0] == '\0'},
        {"the clock at 0", Host_Time_Us() == 0},
    };
    for (const Fall& f : faelle) EXPECT_TRUE(f.zurueck) << f.was;

    // twice in a row frees nothing twice; the folder and the world open again
    Alles_Zuruecksetzen();
    ordner.oeffnen();
    ASSERT_TRUE(Alloc_Weltdaten());
    Free_Weltdaten();
    Host_Close();
}

// The season bar announces its button groups to the button store when it is
// reset: the store must be emptied before, or a manager's buttons are no
// longer kept when he hands over.
TEST(Alles_Zuruecksetzen, TheSeasonBarsButtonsStayKeptInTheStore)
{
    Alles_Zuruecksetzen();
    Tabelle_Knoepfe[TK_HEIM].Gewaehlt = 1;
    Set_S_Buttons(2);
    Menu_Saison_Leiste_Reset();
    ASSERT_EQ(Tabelle_Knoepfe[TK_HEIM].Gewaehlt, 0);
    Get_S_Buttons(2);
    EXPECT_EQ(Tabelle_Knoepfe[TK_HEIM].Gewaehlt, 1);
    Alles_Zuruecksetzen();
}
