#include "business/talent.h"

#include "world/weltdaten.h"

int Find_Talent(const uint8_t*) { return 0; }

bool Add_Talent_Kader(int) { return false; }

int Calc_Spieler_Staerke(int spieler, int maske, int skala, int, int, int)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spieler_Wort_A) return 0;
    const uint32_t a = Spieler_Wort_A[spieler];
    int wert = 0, n = 0;
    if (maske & 1) wert += Get_Feld(a, A_FAEHIGKEIT_1), n++;
    if (maske & 2) wert += Get_Feld(a, A_FAEHIGKEIT_2), n++;
    return n ? wert * skala / (100 * n) : 0;
}
