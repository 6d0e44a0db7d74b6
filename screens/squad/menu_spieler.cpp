#include "screens/squad/menu_spieler.h"

#include "screens/office/untermenu.h"

namespace {

constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"Transfer", 73, 1, 1, 0, 0},   {"Suchen", 41, 39, 1, 0, 0}, {"Vertr\x84ge", 16, 82, 1, 0, 0},
    {"", 0, 129, 0, 0, 0},          {"", 0, 303, 0, 0, 0},       {"", 16, 350, 0, 0, 0},
    {"", 41, 393, 0, 0, 0},         {"", 73, 431, 0, 0, 0},      {"Haupt@Menu", 576, 416, 1, 0, 0},
};
const char* const TRANSFER_TEXTE[TRANSFER_KNOEPFE] = {"Abwerben", "Verkaufen", "Verleihen", "Markieren",
                                                      "Transfer", "Filter",    "Abbruch"};
constexpr int32_t TRANSFER_XY[TRANSFER_KNOEPFE][2] = {{182, 415}, {260, 415}, {260, 439}, {338, 415},
                                                      {416, 415}, {338, 439}, {416, 439}};

}  // namespace

FButton Spieler_FButtons[FBUTTON_LEISTE];
int32_t Spieler_Seite = 1;
TextButton Transfer_Knoepfe[TRANSFER_KNOEPFE];

void Menu_Spieler(Bild* arbeit, int, FButton* leiste, int)
{
    Run_Untermenu(arbeit, leiste, &Spieler_Seite, 3);
}

void Menu_Spieler_Reset()
{
    Untermenu_Leiste_Reset(Spieler_FButtons, LEISTE, &Spieler_Seite, 1);
    for (int i = 0; i < TRANSFER_KNOEPFE; i++) {
        Transfer_Knoepfe[i] = TextButton{};
        Transfer_Knoepfe[i].Text = TRANSFER_TEXTE[i];
        Transfer_Knoepfe[i].X = TRANSFER_XY[i][0];
        Transfer_Knoepfe[i].Y = TRANSFER_XY[i][1];
        Transfer_Knoepfe[i].Aktiv = 1;
    }
    Transfer_Knoepfe[1].Gewaehlt = 1;
}

namespace {
// the tables hold their start state from program load on
const int bereit = (Menu_Spieler_Reset(), 0);
}  // namespace
