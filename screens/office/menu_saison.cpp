#include "screens/office/menu_saison.h"

#include "screens/office/untermenu.h"

#include "screens/office/termine.h"
#include "world/buchung.h"
#include "world/freundschaftsspiele.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

int Gebuchte()
{
    int n = 0;
    for (uint16_t t : Freundschaftsspiel_Termine) n += t != 0;
    return n;
}

}  // namespace

int Handle_Freundschaftsspiel_Klick(int verein)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN || verein < 0 || verein >= VEREINE_ANZAHL) return 0;
    const int eigener = Manager[m].Verein;
    if (eigener == NATIONALTEAM_HEIM && verein <= NATIONALTEAM_HEIM && verein != eigener) return 0;
    if (!Handle_Freundschaftsspiel_Anfrage(verein)) return 0;
    const int vorher = Gebuchte();
    Call_Kalender(BUCHUNG_FREUNDSCHAFT, eigener, verein);
    Book_Freundschaftsspiel(Buchung_Tag);
    return Gebuchte() > vorher ? 1 : 0;
}

namespace {

constexpr FButton SAISON_LEISTE[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},           {"\x9a" "brige@Spiele", 41, 39, 1, 0, 0}, {"Freund@schafts@spiele", 16, 82, 1, 0, 0},
    {"Liga@spiele", 0, 129, 1, 0, 0}, {"Hallen@turnier", 0, 303, 1, 0, 0},   {"", 16, 350, 0, 0, 0},
    {"St\x84rken", 41, 393, 1, 0, 0}, {"Tabelle", 73, 431, 1, 0, 0},       {"Haupt@Menu", 576, 416, 1, 0, 0},
};

}  // namespace

FButton Saison_FButtons[FBUTTON_LEISTE];
int32_t Saison_Seite = 7;

void Menu_Saison(Bild* arbeit, int, FButton* leiste)
{
    Run_Untermenu(arbeit, leiste, &Saison_Seite, 5);
}

void Menu_Saison_Leiste_Reset()
{
    Untermenu_Leiste_Reset(Saison_FButtons, SAISON_LEISTE, &Saison_Seite, 7);
}

namespace {
// the bar holds its start state from program load on
const int saison_bereit = (Menu_Saison_Leiste_Reset(), 0);
}  // namespace
