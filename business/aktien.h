#pragma once
// The twelve shares (`Aktien_Tabelle`, 12 records of 120 bytes, saved raw):
// base value, the DM each manager spent on his holding, the price history
// with today's price last, the holdings per manager and the trend.
//
// Least form: the table and its fields; the club business adds the daily
// price moves and the share page.

#include <cstdint>

constexpr int AKTIEN_ANZAHL = 12;
constexpr int AKTIE_GROESSE = 120;
extern uint8_t Aktien_Tabelle[AKTIEN_ANZAHL][AKTIE_GROESSE];

constexpr int AKTIE_EINKAUF = 4;       // 4 x int32: DM spent on the holding, per manager
constexpr int AKTIE_KURSE = 20;        // 44 x uint16: price history, oldest first
constexpr int AKTIE_HEUTE = 106;       // uint16: today's price (the last entry)
constexpr int AKTIE_BESTAND = 108;     // 4 x uint16: holdings per manager, at most 9,999
constexpr int AKTIEN_BESTAND_MAX = 9999;

int Get_Aktien_Kurs(int aktie);
int Get_Aktien_Bestand(int aktie, int m);
void Set_Aktien_Bestand(int aktie, int m, int stueck);
void Set_Aktien_Einkauf(int aktie, int m, int32_t dm);
// The worth of manager m's holdings at today's prices.
int32_t Calc_Aktien_Wert(int m);

void Aktien_Reset();
