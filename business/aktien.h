#pragma once
// The twelve shares (`Aktien_Tabelle`, 12 records of 120 bytes, saved raw):
// base value, the DM each manager spent on his holding, the price history
// with today's price last, the holdings per manager and the trend.
//
// The prices move every day: trends, jumps, a slowly rising base value, a
// floor and splits.

#include <cstdint>

constexpr int AKTIEN_ANZAHL = 12;
constexpr int AKTIE_GROESSE = 120;
extern uint8_t Aktien_Tabelle[AKTIEN_ANZAHL][AKTIE_GROESSE];

constexpr int AKTIE_BASIS = 0;         // uint32: base value, about 100 x the price the share drifts to
constexpr int AKTIE_EINKAUF = 4;       // 4 x int32: DM spent on the holding, per manager
constexpr int AKTIE_KURSE = 20;        // 44 x uint16: price history, oldest first
constexpr int AKTIE_KURSE_ANZAHL = 44;
constexpr int AKTIE_GESTERN = 104;     // uint16: yesterday's price
constexpr int AKTIE_HEUTE = 106;       // uint16: today's price (the last entry)
constexpr int AKTIE_BESTAND = 108;     // 4 x uint16: holdings per manager, at most 9,999
constexpr int AKTIEN_BESTAND_MAX = 9999;
constexpr int AKTIE_TREND = 116;       // uint8: 0 falling, 2 rising
constexpr int AKTIE_TAGE = 117;        // uint8: days left of the trend phase

int Get_Aktien_Kurs(int aktie);
int Get_Aktien_Bestand(int aktie, int m);
void Set_Aktien_Bestand(int aktie, int m, int stueck);
void Set_Aktien_Einkauf(int aktie, int m, int32_t dm);
int32_t Get_Aktien_Einkauf(int aktie, int m);
// The worth of manager m's holdings at today's prices.
int32_t Calc_Aktien_Wert(int m);

// The day's move of all twelve prices.
void Calc_Aktienkurse();

// `Aktien_Auswahl`: the selected company 0-11, one for all managers; the
// share page and the automatic finance actions pick it, the purchase and the
// sale below act on it.
extern int32_t Aktien_Auswahl;
// The selection, brought back into 0-11.
int Get_Aktien_Auswahl();

// Buys shares of the selected company for the active manager: count 0 asks
// with the calculator up to what he may buy (all he holds may not cost more
// than a twentieth of balance plus credit line, nor may he hold more than
// 9,999). Price plus 1.5 % fee are paid. The shares bought (0 for none).
int Buy_Aktien(int anzahl);
// Sells shares of the selected company (count 0 asks, starting at all he
// holds): the proceeds come in without fee, his purchase total falls by the
// cost share of the shares sold. The shares sold (0 for none).
int Sell_Aktien(int anzahl);
// The advisor's level 0 ("Sofort verkaufen!") to 4 ("Unbedingt kaufen!") for
// a company from its trend and its price against the fair price, before his
// own whim moves it.
int Calc_Berater_Stufe(int aktie);

void Aktien_Reset();
// The selection back to the first company.
void Aktien_Auswahl_Reset();
