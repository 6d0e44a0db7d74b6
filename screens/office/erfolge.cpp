#include "screens/office/erfolge.h"

#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "world/erfolge.h"

namespace {

constexpr uint32_t TEXT_FARBE = 0x69;
Bild* zeilen_grund[3] = {};
uint32_t liga_farbe = TEXT_FARBE;  // colour 0 of the rows: the league line's (gold for a title)

}  // namespace

void Save_Erfolge_Zeilen()
{
    if (!Screen_Bild.Map) return;
    for (int i = 0; i < 3; i++) {
        if (!zeilen_grund[i]) zeilen_grund[i] = Alloc_Bild(ERFOLGE_ZEILE_BR, ERFOLGE_ZEILE_HO, Screen_Bild.Map->Tiefe);
        if (zeilen_grund[i])
            Blit_Bild(&Screen_Bild, ERFOLGE_ZEILE_X, ERFOLGE_ZEILE_Y[i], ERFOLGE_ZEILE_BR, ERFOLGE_ZEILE_HO,
                      zeilen_grund[i], 0, 0);
    }
}

void Free_Erfolge_Zeilen()
{
    for (Bild*& b : zeilen_grund) b = Free_Bild(b);
}

void Draw_Erfolge_Zeile(const char* text, int zeile)
{
    if (zeile < 0 || zeile > 2 || !zeilen_grund[zeile] || !Screen_Bild.Map) return;
    Bild* streifen = Alloc_Bild(ERFOLGE_ZEILE_BR, ERFOLGE_ZEILE_HO, zeilen_grund[zeile]->Map->Tiefe);
    if (!streifen) return;
    Blit_Bild(zeilen_grund[zeile], 0, 0, ERFOLGE_ZEILE_BR, ERFOLGE_ZEILE_HO, streifen, 0, 0);
    streifen->Schrift = Screen_Bild.Schrift;
    streifen->Text_Stil = Screen_Bild.Text_Stil;
    const uint32_t farben[3] = {liga_farbe, TEXT_FARBE, TEXT_FARBE};
    Draw_Text_Tags(streifen, text ? text : "", 0, 0, TEXT_FARBE, farben);
    Blit_Bild(streifen, 0, 0, ERFOLGE_ZEILE_BR, ERFOLGE_ZEILE_HO, &Screen_Bild, ERFOLGE_ZEILE_X, ERFOLGE_ZEILE_Y[zeile]);
    Free_Bild(streifen);
}

void Draw_Erfolge_Eintrag(int saison)
{
    std::string zeilen[3], liga;
    liga_farbe = static_cast<uint32_t>(Get_Saisonbilanz_Text(saison, liga));
    Make_Erfolge_Eintrag(saison, zeilen);
    for (int z = 0; z < 3; z++) Draw_Erfolge_Zeile(zeilen[z].c_str(), z);
    liga_farbe = TEXT_FARBE;
}
