#include "business/leihe.h"

#include <cstring>

uint32_t Leihliste[LEIHEN_ANZAHL];
uint8_t Leih_Monate[LEIHEN_ANZAHL];

void Leihe_Reset()
{
    std::memset(Leihliste, 0, sizeof Leihliste);
    std::memset(Leih_Monate, 0, sizeof Leih_Monate);
}
