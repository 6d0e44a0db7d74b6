#include "setup/menu_optionen.h"

#include "screens/office/untermenu.h"
#include "system/start.h"

namespace {

constexpr FButton LEISTE[FBUTTON_LEISTE] = {
    {"ELFM@beenden", 73, 1, 1, 0, 0},     {"Laden@Sichern", 41, 39, 1, 0, 0},    {"3DKonfi-@guration", 16, 82, 1, 0, 0},
    {"Einstel-@lungen", 0, 129, 1, 0, 0}, {"Editor", 0, 303, 1, 0, 0},           {"Automatik", 16, 350, 1, 0, 0},
    {"Neuer@Spieler", 41, 393, 1, 0, 0},  {"Vereins-@wechsel", 73, 431, 1, 0, 0}, {"Haupt@Menu", 576, 416, 1, 0, 0},
};

}  // namespace

FButton Optionen_FButtons[FBUTTON_LEISTE];
int32_t Optionen_Seite = 1;
uint8_t Beenden_Wunsch = 0;

void Menu_Optionen(FButton* leiste, int16_t*, uint8_t*)
{
    Beenden_Wunsch = 0;
    Run_Untermenu(Arbeits_Bild, leiste, &Optionen_Seite, 0);
}

void Menu_Optionen_Reset()
{
    for (int i = 0; i < FBUTTON_LEISTE; i++) Optionen_FButtons[i] = LEISTE[i];
    Optionen_Seite = 1;
    Beenden_Wunsch = 0;
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Menu_Optionen_Reset(), 0);
}  // namespace
