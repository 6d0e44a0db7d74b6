#include "screens/club/umfeld.h"

#include <cstring>

uint8_t Umfeld_Kandidaten[UMFELD_KANDIDATEN];
uint8_t Umfeld_Eingestellt[UMFELD_KANDIDATEN];

void Free_Umfeld_Kandidaten(int m)
{
    for (int i = 0; i < UMFELD_KANDIDATEN; i++)
        if (Umfeld_Kandidaten[i] == m + 1) Umfeld_Kandidaten[i] = 0, Umfeld_Eingestellt[i] = 0;
}

void Umfeld_Reset()
{
    std::memset(Umfeld_Kandidaten, 0, sizeof Umfeld_Kandidaten);
    std::memset(Umfeld_Eingestellt, 0, sizeof Umfeld_Eingestellt);
}
