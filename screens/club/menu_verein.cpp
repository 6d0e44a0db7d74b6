#include "screens/club/menu_verein.h"

#include "screens/office/untermenu.h"

namespace {

constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},          {"", 41, 39, 0, 0, 0},       {"", 16, 82, 0, 0, 0},
    {"Nach-@wuchs", 0, 129, 1, 0, 0}, {"Umfeld", 0, 303, 1, 0, 0}, {"Stadion", 16, 350, 1, 0, 0},
    {"Marketing", 41, 393, 1, 0, 0}, {"Bilanz", 73, 431, 1, 0, 0}, {"Haupt@Menu", 576, 416, 1, 0, 0},
};

}  // namespace

FButton Verein_FButtons[FBUTTON_LEISTE];
int32_t Verein_Seite = 7;

void Menu_Verein(Bild* arbeit, int, FButton* leiste)
{
    Run_Untermenu(arbeit, leiste, &Verein_Seite, 1);
}

void Menu_Verein_Reset()
{
    Untermenu_Leiste_Reset(Verein_FButtons, LEISTE, &Verein_Seite, 7);
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Menu_Verein_Reset(), 0);
}  // namespace
