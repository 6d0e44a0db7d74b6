#include "world/spieltag.h"

#include "world/manager.h"
#include "world/saison.h"
#include "world/zufall.h"

#include <algorithm>
#include <utility>

uint16_t Zug_Reihenfolge[4];

void Set_Saisonbilanz(int m, int k, int wert)
{
    if (m < 0 || m >= MANAGER_SLOTS || k < 0 || k > 2) return;
    uint8_t& b = Manager[m].Saisonbilanz[std::min<int>(Saison_Nummer, 48)][k];
    b = wert == 0xFF ? uint8_t(b + 1) : uint8_t(wert);
}

void Shuffle_Liste(int n, uint16_t* liste)
{
    for (int i = 0; i < n; i++) std::swap(liste[i], liste[Get_Zufall_Spiel(0, n - 1)]);
}
