#include "business/aktien.h"

#include "system/bytes.h"
#include "world/zufall.h"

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

int32_t Get_Aktien_Einkauf(int aktie, int m)
{
    return Gueltig(aktie, m) ? int32_t(Lese_U32(Aktien_Tabelle[aktie] + AKTIE_EINKAUF + 4 * m)) : 0;
}

namespace {

int r(int a, int b) { return Get_Zufall_Spiel(a, b); }
// -1 or +1, drawn before the size of a move
int Vorzeichen() { return 2 * r(0, 1) - 1; }

void Aktie_Tag(int s)
{
    uint8_t* a = Aktien_Tabelle[s];
    uint32_t basis = Lese_U32(a + AKTIE_BASIS);
    int v = Lies16(a + AKTIE_HEUTE) / 3;
    const int ziel = int(basis / 300);
    int trend = a[AKTIE_TREND];

    v += trend - 1;
    if (v < 10) v = 10;
    if (a[AKTIE_TAGE] > 0) a[AKTIE_TAGE]--;
    if (a[AKTIE_TAGE] == 0) {
        trend = 2 * r(0, 1);
        a[AKTIE_TREND] = uint8_t(trend);
        a[AKTIE_TAGE] = uint8_t(trend == 0 ? r(2, 8) : r(2, 9));
    }
    // big jumps: the later shares are the wilder ones
    if (r(0, 400 - 25 * s) == 0) {
        const int z = Vorzeichen();
        v += z * r(v / 5, v / 2);
        if (r(0, 3) != 0) {
            const int y = Vorzeichen();
            basis = uint32_t(int64_t(300) * v + y * 3000);
        }
    }
    if (r(0, 22 - s) == 0) {
        const int z = Vorzeichen();
        v += z * r(2, 10);
        if (r(0, 3) == 0) {
            const int y = Vorzeichen();
            basis = uint32_t(basis + uint32_t(y * r(2, 10) * 300));
        }
    }
    if (r(0, 90) == 0 && (v - ziel > 20 || ziel - v > 20)) {
        const int z = Vorzeichen();
        v = ziel + z * r(2, 10);
    }
    if (r(0, 1) == 1) v += r(0, 2) - 1;
    if ((v > ziel || r(0, 1) == 1) && trend == 2) v--;
    if ((v < ziel || r(0, 1) == 1) && trend == 0) v++;

    std::memmove(a + AKTIE_KURSE, a + AKTIE_KURSE + 2, 2 * (AKTIE_KURSE_ANZAHL - 1));
    if (v < 10) {
        v = 10;
        basis = 3000;
    }
    if (v > 2000) {
        // a split: twice the shares at half the price; the money spent stays,
        // so the average purchase price halves
        v = 1000;
        basis = 300000;
        for (int m = 0; m < 4; m++) {
            const int stueck = 2 * Get_Aktien_Bestand(s, m);
            Set_Aktien_Bestand(s, m, stueck > 0xFFFF ? 0xFFFF : stueck);
        }
    }
    // a penny share cannot leap past 1,000 in one day
    const int gestern = Lies16(a + AKTIE_GESTERN);
    if (gestern < 60 && 3 * v > 1000) v = gestern / 3;
    Schreibe_U16(a + AKTIE_HEUTE, uint16_t(3 * v));
    Schreibe_U32(a + AKTIE_BASIS, basis);
}

}  // namespace

void Calc_Aktienkurse()
{
    for (auto& a : Aktien_Tabelle) {
        const uint32_t basis = Lese_U32(a + AKTIE_BASIS);
        Schreibe_U32(a + AKTIE_BASIS, basis + basis * 3u / 10000u);
    }
    for (int s = 0; s < AKTIEN_ANZAHL; s++) Aktie_Tag(s);
}

int32_t Calc_Aktien_Wert(int m)
{
    uint32_t summe = 0;
    for (int k = 0; k < AKTIEN_ANZAHL; k++) summe += uint32_t(Get_Aktien_Bestand(k, m)) * uint32_t(Get_Aktien_Kurs(k));
    return int32_t(summe);
}

void Aktien_Reset() { std::memset(Aktien_Tabelle, 0, sizeof Aktien_Tabelle); }
