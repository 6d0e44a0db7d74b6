#include "screens/club/menu_finanzen.h"

#include "screens/office/untermenu.h"

namespace {

constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},          {"", 41, 39, 0, 0, 0},      {"Festgeld", 16, 82, 1, 0, 0},
    {"Aktien", 0, 129, 1, 0, 0},   {"Immo@bilien", 0, 303, 1, 0, 0}, {"Kredit", 16, 350, 1, 0, 0},
    {"Spar@buch", 41, 393, 1, 0, 0}, {"Finanz@\x81" "ber@sicht", 73, 431, 1, 0, 0}, {"Haupt@Menu", 576, 416, 1, 0, 0},
};

}  // namespace

FButton Finanzen_FButtons[FBUTTON_LEISTE];
int32_t Finanzen_Seite = 5;

void Menu_Finanzen(Bild* arbeit, int, FButton* leiste)
{
    Run_Untermenu(arbeit, leiste, &Finanzen_Seite, 2);
}

void Menu_Finanzen_Reset()
{
    Untermenu_Leiste_Reset(Finanzen_FButtons, LEISTE, &Finanzen_Seite, 5);
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Menu_Finanzen_Reset(), 0);
}  // namespace
