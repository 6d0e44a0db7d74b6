/*
 * Computes a manager's mood index from ten weighted meters, and sets squad places' training points
 * and grades with the game generator's draws.
 */
#include "match/stimmung.h"

#include "match/spieltag.h"
#include "world/manager.h"
#include "world/zufall.h"

#include <algorithm>

namespace {

// The weights of the ten meters in the four kinds of index.
constexpr int8_t Index_Gewichte[4][10] = {
    {10, 4, 4, 2, 6, 7, 0, 0, 2, 0},
    {0, 8, 6, 2, 0, 3, 8, 10, 5, 2},
    {2, 1, 0, 10, 5, 7, 3, 2, 7, 1},
    {4, 0, 0, 7, 9, 3, 3, 0, 8, 1},
};

constexpr int NOTE_SCHRITT = 42;  // points per grade

}  // namespace

void Get_Stimmung_Index(int m, int art, int* wert)
{
    if (!wert || m < 0 || m >= MANAGER_SLOTS || art < 0 || art > 3) return;
    int summe = 0;
    // A meter at 100 is neutral. For kind 0, a first meter of 110 adds 10 * 10 = 100, so a value
    // of 100 becomes (100 + 1000) / 10 = 110.
    for (int i = 0; i < 10; i++) summe += Index_Gewichte[art][i] * (Stimmungswerte[m][i] - 100);
    *wert = std::clamp((summe + 10 * *wert) / 10, 0, 200);
}

void Change_Spieler_Stimmung(int m, int platz)
{
    if (m < 0 || m >= MANAGER_SLOTS || platz < 0 || platz >= KADERPLATZ_PLAETZE) return;
    uint8_t* b = Kaderplatz_Tabelle[m][platz].Bytes_0;
    if (Get_Zufall_Spiel(0, 3) == 0)
        b[KADERPLATZ_TRAININGSPUNKTE] = uint8_t(std::clamp(b[KADERPLATZ_TRAININGSPUNKTE] + 60 - Get_Zufall_Spiel(0, 30), 0, 255));
    // This draw shifts the grade only and is not stored. The cap of 251 keeps v / 42 at 5 at most,
    // so the grade never falls below 1.
    const int v = std::clamp(b[KADERPLATZ_TRAININGSPUNKTE] + 60 - Get_Zufall_Spiel(0, 30), 0, 251);
    b[KADERPLATZ_NOTE] = uint8_t(6 - v / NOTE_SCHRITT);
}

void Change_Kader_Stimmung(int m)
{
    for (int i = 0; i < KADERPLATZ_PLAETZE; i++) Change_Spieler_Stimmung(m, i);
}
