#include "world/neues_spiel.h"

#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"

uint8_t Einrichtung_Laeuft;

void Init_Ligen()
{
    int erster = 0;
    for (int l = 0; l < LIGEN; l++) {
        const Liga_Aufbau_Eintrag& a = Liga_Aufbau[l];
        Liga_Status.Erster_Verein[l] = static_cast<uint16_t>(erster);
        Liga_Status.Runden_Saison[l] = static_cast<uint8_t>(2 * a.teams - 2);
        erster += a.teams;
        Liganame[l] = Get_Text(a.name_text);
    }
}
