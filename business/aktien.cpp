#include "business/aktien.h"

#include <cstring>

uint8_t Aktien_Tabelle[AKTIEN_ANZAHL][AKTIE_GROESSE];

namespace {

bool Gueltig(int aktie, int m) { return aktie >= 0 && aktie < AKTIEN_ANZAHL && m >= 0 && m < 4; }
int Lies16(const uint8_t* p) { return p[0] | p[1] << 8; }

}  // namespace

int Get_Aktien_Kurs(int aktie)
{
    return aktie >= 0 && aktie < AKTIEN_ANZAHL ? Lies16(Aktien_Tabelle[aktie] + AKTIE_HEUTE) : 0;
}

int Get_Aktien_Bestand(int aktie, int m)
{
    return Gueltig(aktie, m) ? Lies16(Aktien_Tabelle[aktie] + AKTIE_BESTAND + 2 * m) : 0;
}

void Set_Aktien_Bestand(int aktie, int m, int stueck)
{
    if (!Gueltig(aktie, m)) return;
    uint8_t* p = Aktien_Tabelle[aktie] + AKTIE_BESTAND + 2 * m;
    p[0] = uint8_t(stueck);
    p[1] = uint8_t(stueck >> 8);
}

void Set_Aktien_Einkauf(int aktie, int m, int32_t dm)
{
    if (!Gueltig(aktie, m)) return;
    for (int i = 0; i < 4; i++) Aktien_Tabelle[aktie][AKTIE_EINKAUF + 4 * m + i] = uint8_t(uint32_t(dm) >> (8 * i));
}

int32_t Calc_Aktien_Wert(int m)
{
    uint32_t summe = 0;
    for (int k = 0; k < AKTIEN_ANZAHL; k++) summe += uint32_t(Get_Aktien_Bestand(k, m)) * uint32_t(Get_Aktien_Kurs(k));
    return int32_t(summe);
}

void Aktien_Reset() { std::memset(Aktien_Tabelle, 0, sizeof Aktien_Tabelle); }
