#include "screens/office/liga_tabelle.h"

#include "match/ergebnis.h"
#include "screens/office/spielplan.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/tabelle.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <iterator>

uint8_t Tabelle_Bereich[2];

void Calc_Tabelle(int liga, int von, int bis, int modus, int regel)
{
    int flags = 0, bonus = regel;
    if (regel & 0x0E) {
        flags = regel >> 1;
        bonus = regel & 1;
    }
    Clear_Tabelle();
    if (liga < 0 || liga >= LIGEN) return;
    const int teams = std::min<int>(Liga_Aufbau[liga].teams, TABELLE_TEAMS);
    const int erster = Liga_Status.Erster_Verein[liga];
    if (modus & 4) {
        // a licence condition of kind 3 takes points off
        for (int i = 0; i < teams; i++) {
            int m;
            if (!Get_Manager_Von_Verein(erster + i, &m) || m >= MANAGER_SLOTS) continue;
            const uint8_t auflage = Manager[m].Lizenz_Auflage;
            if ((auflage >> 5) == 3) Tabelle_Zaehler.Punkte[i] = int8_t(Tabelle_Zaehler.Punkte[i] - (auflage & 31));
        }
        modus &= ~4;
    }
    const int p = Liga_Status.Runden_Gespielt[liga];
    const int vorletzte = p - 1 > 1 ? p - 2 : -1;
    const int letzte = p > 0 ? p - 1 : 0;
    const int saison = std::min<int>(Liga_Status.Runden_Saison[liga], ERGEBNIS_RUNDEN);
    bis = std::max(std::min(bis, saison), 1);
    von = std::max(von, 0);
    Tabelle_Bereich[0] = uint8_t(von);
    Tabelle_Bereich[1] = uint8_t(bis);
    for (int d = von; d < bis; d++) {
        uint16_t paare[2 * ERGEBNIS_PAARUNGEN];
        std::fill(std::begin(paare), std::end(paare), uint16_t(KEIN_VEREIN));
        Get_Paarungen(paare, d + 1, saison / 2, Spielplan_Zeiger[liga], erster);
        bool neu = false;
        for (int k = 0; k < teams / 2 && k < ERGEBNIS_PAARUNGEN; k++) {
            const int slots[2] = {paare[2 * k] - erster, paare[2 * k + 1] - erster};
            const uint8_t b = Liga_Ergebnisse[liga][d][k];
            if (Is_Liga_Ergebnis(b)) {
                const int tore[2] = {Liga_Tore_Heim(b), Liga_Tore_Gast(b)};
                Add_Tabellen_Ergebnis(slots, tore, modus & 3, bonus);
                neu = true;
            } else if (Is_Liga_Marke(b, ERGEBNIS_VERLEGT)) {
                Add_Tabellen_Verlegt(slots[0]);
                Add_Tabellen_Verlegt(slots[1]);
            }
        }
        if (d + 2 >= bis || d == vorletzte || d == letzte || (d > letzte && neu)) Sort_Tabelle(teams, flags);
    }
    for (int i = 0; i < TABELLE_TEAMS; i++) Tabelle_Zaehler.Punkte[i] = std::max<int8_t>(Tabelle_Zaehler.Punkte[i], 0);
}
