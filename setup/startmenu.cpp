#include "setup/startmenu.h"

#include "world/weltdaten.h"

const uint8_t* StartMenu_Vorgabe;

void Show_StartMenu()
{
    if (StartMenu_Vorgabe) {
        for (int i = SM_VEREINSMODUS; i <= SM_SCHWIERIGKEIT; i++) StartMenu_Daten[i] = StartMenu_Vorgabe[i];
        for (int i = SM_VEREINE; i < SM_VEREINE + MANAGER_MENSCHEN; i++) StartMenu_Daten[i] = StartMenu_Vorgabe[i];
    } else {
        StartMenu_Daten[SM_VEREINSMODUS] = 1;
        StartMenu_Daten[SM_NATIONALMODUS] = 0;
        StartMenu_Daten[SM_MANAGER] = 0;
        StartMenu_Daten[SM_SAISONS] = 0;
    }
    StartMenu_Daten[SM_LADEN] = 0;
}

void StartMenu_Manager(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    if (StartMenu_Daten[SM_VEREINE + m] != 0xFF) StartMenu_Daten[SM_VEREIN] = StartMenu_Daten[SM_VEREINE + m];
    const int liga = Get_Liga_Von_Verein(StartMenu_Daten[SM_VEREIN]);
    StartMenu_Daten[SM_DRITTEL] = 1;
    StartMenu_Daten[SM_STARTLIGA] = uint8_t(liga < 5 ? liga + 1 : 1);
    for (int p = 0; p < 256; p++) {
        bool frei = true;
        for (int i = 0; i < m; i++) frei &= Manager[i].Portrait != p;
        if (frei) {
            Manager[m].Portrait = uint8_t(p);
            break;
        }
    }
}
