#pragma once
// Small helpers the statistics panels share: their font and the start of a
// panel composed anew every time.

#include <vector>

#include "gfx/font.h"
#include "screens/office/menu_statistik.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "ui/panel_effekt.h"

// The panels' font: "helv09.fnt", letter spacing 1.
inline void Statistik_Schrift(Bild* b)
{
    if (b && Helv09) Set_Font(b, Helv09, 0, 1);
}

// A panel without a scroll bar begins: its name to the protocol, the scroll
// bar's strip from the background, the row colours, the roll-in bands
// cleared but for the head band, which is the first cell.
inline std::vector<Statistik_Feld> Statistik_Panel_Beginn(const char* name, Bild* hintergrund)
{
    Protokoll(name);
    Copy_Statistik_Regler_Streifen(hintergrund);
    Fill_Zeilen_Farben();
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, STATISTIK_PANEL_BR, 16);
    return {{0, 0, STATISTIK_PANEL_BR, 16, Farbe_565(STATISTIK_FARBE_BAND)}};
}
