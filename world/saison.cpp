#include "world/saison.h"

#include "world/lookup.h"
#include "world/manager.h"

#include <algorithm>
#include <cstring>

uint32_t Tag_Absolut;
uint8_t Zug_Index;
uint8_t Aufstellung_Sperre;
uint16_t Titel_Historie[TITEL_ZEILEN][TITEL_SAISONS];
uint16_t Saison_Nummer;
uint16_t Kalender_Cursor;

void Add_Titel_Historie(int verein, int zeile)
{
    if (zeile < 0 || zeile >= TITEL_ZEILEN) return;
    Titel_Historie[zeile][std::min<int>(Saison_Nummer, TITEL_SAISONS - 1)] = uint16_t(verein);
    int m;
    if (zeile < 7 && Get_Manager_Von_Verein(verein, &m)) Manager[m].Titel[zeile]++;
}

void Saison_Reset()
{
    Tag_Absolut = 0;
    Zug_Index = 0;
    Aufstellung_Sperre = 0;
    Saison_Nummer = 0;
    Kalender_Cursor = 0;
    std::memset(Titel_Historie, 0xFF, sizeof Titel_Historie);
}
