#include "screens/squad/menu_setup.h"

#include "screens/office/untermenu.h"

namespace {

constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},        {"", 41, 39, 0, 0, 0},        {"", 16, 82, 0, 0, 0},
    {"", 0, 129, 0, 0, 0},       {"TOTO", 0, 303, 1, 0, 0},    {"Training", 16, 350, 1, 0, 0},
    {"Taktik", 41, 393, 1, 0, 0}, {"Aufstel@lung", 73, 431, 1, 0, 0}, {"Haupt@Menu", 576, 416, 1, 0, 0},
};

}  // namespace

FButton Setup_FButtons[FBUTTON_LEISTE];
int32_t Setup_Seite = 5;

void Menu_Setup(Bild* arbeit, int, FButton* leiste, int)
{
    Run_Untermenu(arbeit, leiste, &Setup_Seite, 7);
}

void Menu_Setup_Reset()
{
    Untermenu_Leiste_Reset(Setup_FButtons, LEISTE, &Setup_Seite, 5);
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Menu_Setup_Reset(), 0);
}  // namespace
