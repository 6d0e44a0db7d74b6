/*
 * Works out ten conditions for one manager in a fresh array, compares them with the lamps last
 * shown and redraws only on a difference. Small helpers scan his shares, advertising slots and
 * squad; the others are read from his record or asked of the finance and licence functions.
 */
#include "business/warnlampen.h"

#include "business/aktien.h"
#include "business/finanzen.h"
#include "ui/warnlampen.h"
#include "world/manager.h"
#include "world/spieltag.h"
#include "world/weltdaten.h"

#include <cstdint>

namespace {

enum : uint16_t { KADER_AUFGESTELLT = 0x8000, KADER_ERSATZ = 0x4000 };

bool Aktie_Im_Gewinn(int m)
{
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        const int stueck = Get_Aktien_Bestand(a, m);
        // Compares with the average price paid, in whole numbers: 1000 paid for 300 shares gives
        // 3, so a price of 4 is a profit. Testing the count first avoids a division by zero.
        if (stueck > 0 && Get_Aktien_Kurs(a) > Get_Aktien_Einkauf(a, m) / stueck) return true;
    }
    return false;
}

bool Werbeplatz_Frei(const Manager_Satz& mg)
{
    // months left of the running and of the follow-up contract
    for (const auto& platz : mg.Werbeplatz)
        if (platz[5] == 0 && platz[12 + 5] == 0) return true;
    return false;
}

// Lamps 4, 5, 6 and 8, from manager m's squad.
void Kader_Lampen(int m, int32_t* an)
{
    if (!Kader_Tabelle) return;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
    int aufgestellt = 0, ersatz = 0;
    for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
        const uint16_t eintrag = Kader_Tabelle[erster + i];
        // The upper bits carry line-up marks, so an empty place is recognised by its KADER_LEER
        // bits alone.
        if ((eintrag & KADER_LEER) == KADER_LEER) continue;
        const Kaderplatz& k = Kaderplatz_Tabelle[m][i];
        if (i < 11 && k.Erschoepfung > 69) an[4] = 1;
        if (eintrag & KADER_AUFGESTELLT) aufgestellt++;
        if (eintrag & KADER_ERSATZ) ersatz++;
        if (k.Vertrag < 4) an[8] = 1;
    }
    an[5] = aufgestellt < 11;
    an[6] = ersatz < 5;
}

}  // namespace

void Set_Warnlampen(int m)
{
    if (m < 0 || m >= Manager_Anzahl || m >= MANAGER_MENSCHEN || !Zug_Laeuft) return;
    const Manager_Satz& mg = Manager[m];
    int32_t an[WARNLAMPEN] = {};
    an[0] = Aktie_Im_Gewinn(m);
    // Widened to 64 bits so that negating the credit line cannot overflow.
    an[1] = int64_t(mg.Kontostand) < -int64_t(mg.Kreditlinie) &&
            Calc_Finanz_Summe_Von(m, FINANZ_SPARBUCH | FINANZ_IMMOBILIEN | FINANZ_AKTIEN, 0, 0) != 0;
    an[2] = Werbeplatz_Frei(mg);
    int training = 0;
    // Seven plan entries are summed, so the lamp lights when they average more than 2.
    for (int i = 3; i <= 9; i++) training += mg.Trainingsplan[i];
    an[3] = training > 14;
    Kader_Lampen(m, an);
    an[7] = mg.Taktik_Werte[7] > 8;
    an[9] = Lizenz_Pruefen(mg);
    bool anders = false;
    for (int i = 0; i < WARNLAMPEN; i++)
        if (Warnlampen_An[i] != an[i]) {
            Warnlampen_An[i] = an[i];
            anders = true;
        }
    if (anders) Draw_Warnlampen(Warnlampen_An);
}
