#include "business/leihe.h"

#include <cstring>

uint32_t Leihliste[LEIHEN_ANZAHL];
uint8_t Leih_Monate[LEIHEN_ANZAHL];
uint16_t Leihgaben_Spieler[LEIHGABEN_ANZAHL];
uint8_t Leihgaben_Manager[LEIHGABEN_ANZAHL];
Kaderplatz Leihgaben_Kaderplatz[LEIHGABEN_ANZAHL];

int Find_Leihgabe_Frei()
{
    for (int i = 0; i < LEIHGABEN_ANZAHL; i++)
        if ((Leihgaben_Spieler[i] & KADER_SPIELER_MASKE) >= SPIELER_ANZAHL) return i;
    return -1;
}

void Set_Leihgabe(int i, int spieler, int manager, const Kaderplatz& platz)
{
    if (i < 0 || i >= LEIHGABEN_ANZAHL) return;
    Leihgaben_Spieler[i] = uint16_t(spieler);
    Leihgaben_Manager[i] = uint8_t(manager);
    Leihgaben_Kaderplatz[i] = platz;
}

int Add_Leihspieler(int, int, int, int) { return 1; }
void Add_Transfer_Historie(int, int, int, int, int32_t, int) {}

void Leihe_Reset()
{
    std::memset(Leihliste, 0, sizeof Leihliste);
    std::memset(Leih_Monate, 0, sizeof Leih_Monate);
    for (uint16_t& s : Leihgaben_Spieler) s = KADER_LEER;
    std::memset(Leihgaben_Manager, 0, sizeof Leihgaben_Manager);
    std::memset(Leihgaben_Kaderplatz, 0, sizeof Leihgaben_Kaderplatz);
}

int Find_Leihspieler(int spieler)
{
    for (int i = 0; i < LEIHEN_ANZAHL; i++)
        if (Leihliste[i] && int(Get_Feld(Leihliste[i], LEIHE_SPIELER)) == spieler) return i;
    return -1;
}
