#include "world/freundschaftsspiele.h"

#include <cstring>

uint16_t Freundschaftsspiel_Termine[FREUNDSCHAFTSSPIELE_MAX];
uint16_t Freundschaftsspiel_Paare[FREUNDSCHAFTSSPIELE_MAX][2];

namespace {
constexpr int NATIONALTEAM = 357;
}

int Is_Termin_Belegt(int a, int b, uint16_t w, int tag)
{
    if (w != 0 && w != KALENDER_FREUNDSCHAFTSSPIEL && !(w & KALENDER_BUCHBAR)) return 1;
    for (int i = 0; i < FREUNDSCHAFTSSPIELE_MAX; i++) {
        if (Freundschaftsspiel_Termine[i] != tag || tag == 0) continue;
        for (int seite = 0; seite < 2; seite++) {
            int v = Freundschaftsspiel_Paare[i][seite];
            if (v == NATIONALTEAM || v == a || v == b) return 1;
        }
    }
    return 0;
}

void Freundschaftsspiele_Reset()
{
    std::memset(Freundschaftsspiel_Termine, 0, sizeof Freundschaftsspiel_Termine);
    std::memset(Freundschaftsspiel_Paare, 0, sizeof Freundschaftsspiel_Paare);
}
