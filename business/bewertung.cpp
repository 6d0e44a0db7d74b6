#include "business/bewertung.h"

#include "world/manager.h"

#include <cstring>

uint8_t Bewertung_Verlauf[4][BEWERTUNG_ARTEN][10];

void Add_Bewertung_Verlauf(int m, int v, int k)
{
    if (m < 0 || m >= 4 || k < 0 || k >= BEWERTUNG_ARTEN) return;
    uint8_t* werte = Bewertung_Verlauf[m][k];
    std::memmove(werte + 1, werte, 9);
    werte[0] = uint8_t(v);
    int summe = 0;
    for (int i = 0; i < 10; i++) summe += (100 - 10 * i) * werte[i] / 100;
    Manager[m].Bewertung[k] = uint16_t(summe);
}

void Bewertung_Reset() { std::memset(Bewertung_Verlauf, 100, sizeof Bewertung_Verlauf); }
