#include "business/spielstaerke.h"

#include <algorithm>

#include "world/weltdaten.h"

int Calc_Mannschaftsstaerke(int, int) { return 0; }

int32_t Calc_Spielerstaerke(uint32_t wort_a, int modus)
{
    const int32_t s = int32_t(((wort_a >> 14) & 0x7F) + ((wort_a >> 7) & 0x7F)) * int32_t(94 + ((wort_a >> 3) & 0xF)) / 100;
    return modus ? std::clamp<int32_t>(s / 2, 0, 99) : s;
}

int8_t Get_Spieler_Status_Icon(uint32_t wort_b, uint16_t kader_eintrag, int status, int8_t flag)
{
    if (flag) return 7;
    const uint32_t ausfall = (wort_b >> 16) & 0x1F;
    if (status == 0 && ausfall == 0)
        return static_cast<int8_t>(2 - 2 * ((kader_eintrag >> 15) & 1) - ((kader_eintrag >> 14) & 1));
    if (status == 0) return 5;
    if (status == 31) return 8;
    if (ausfall == 0) return 4;
    return 3;
}

void Calc_Kader_Analyse(Bild*, int, int, int verein, int, int32_t* werte, int, int)
{
    if (!werte) return;
    int32_t summe[5] = {}, anzahl[5] = {};
    int erster = 0, n = 0;
    Get_Kader_Bereich(verein, &erster, &n);
    for (int i = 0; i < n && Kader_Tabelle && Spieler_Wort_A && Spieler_Wort_B; i++) {
        const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        if (spieler >= SPIELER_ANZAHL) continue;
        const int32_t s = Calc_Spielerstaerke(Spieler_Wort_A[spieler], 1);
        const int gruppe = static_cast<int>(Get_Feld(Spieler_Wort_B[spieler], B_POSITION)) & 3;
        summe[gruppe] += s;
        anzahl[gruppe]++;
        summe[4] += s;
        anzahl[4]++;
    }
    for (int g = 0; g < 5; g++) werte[g] = anzahl[g] ? summe[g] / anzahl[g] : 0;
}
