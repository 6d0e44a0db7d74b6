/*
 * Derives each league's run-time fields from Liga_Aufbau, numbering the clubs consecutively across
 * leagues.
 */
#include "world/neues_spiel.h"

#include "screens/office/spielplan.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"

uint8_t Einrichtung_Laeuft;

void Init_Ligen()
{
    int erster = 0;
    for (int l = 0; l < LIGEN; l++) {
        Liga_Status.Erster_Verein[l] = uint16_t(erster);
        // Each pair meets twice: 18 teams give 2 * 18 - 2 = 34 rounds.
        Liga_Status.Runden_Saison[l] = uint8_t(2 * Liga_Aufbau[l].teams - 2);
        Liganame[l] = Get_Text(Liga_Aufbau[l].name_text);
        Spielplan_Zeiger[l] = Get_Spielplan(Liga_Aufbau[l].teams);
        erster += Liga_Aufbau[l].teams;
    }
}
