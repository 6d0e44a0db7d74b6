/*
 * Pushes form values into a per-manager, per-kind history and condenses that history into the
 * rating kept in the manager record. Separately, it adjusts a three-bit field inside a club's
 * tactic word.
 */
#include "business/bewertung.h"

#include "world/manager.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstring>

uint8_t Bewertung_Verlauf[4][BEWERTUNG_ARTEN][BEWERTUNG_WERTE];

namespace {

constexpr int TAKTIK_ART_SHIFT = 9;
constexpr uint16_t TAKTIK_ART_MASKE = 7u << TAKTIK_ART_SHIFT;

}  // namespace

void Add_Bewertung_Verlauf(int m, int wert, int art)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || art < 0 || art >= BEWERTUNG_ARTEN) return;
    // the easiest level keeps every rating neutral
    if (Schwierigkeit == 1) wert = 100;
    uint8_t* werte = Bewertung_Verlauf[m][art];
    // The ranges overlap, so memcpy would not do; the oldest value drops off the end.
    std::memmove(werte + 1, werte, BEWERTUNG_WERTE - 1);
    werte[0] = uint8_t(std::clamp(wert, 0, 255));
    int summe = 0;
    for (int i = 0; i < BEWERTUNG_WERTE; i++) summe += (100 - 10 * i) * werte[i] / 100;
    Manager[m].Bewertung[art] = uint16_t(summe);
}

void Change_Vereins_Taktikwert(int verein, int delta)
{
    if (!Vereins_Taktikwort || verein < 0 || verein >= VEREINE_ANZAHL) return;
    uint16_t& wort = Vereins_Taktikwort[verein];
    // Clamping before the shift back keeps a carry out of the neighbouring bits: 6 moved by 3
    // gives 7.
    const int art = std::clamp(int((wort & TAKTIK_ART_MASKE) >> TAKTIK_ART_SHIFT) + delta, 0, 7);
    wort = uint16_t((wort & ~TAKTIK_ART_MASKE) | (art << TAKTIK_ART_SHIFT));
}

void Bewertung_Reset() { std::memset(Bewertung_Verlauf, 100, sizeof Bewertung_Verlauf); }
