#include "business/finanzen.h"

#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/kredit.h"
#include "world/manager.h"

#include <algorithm>

int32_t Calc_Finanz_Summe(int maske, int, int geldgeber)
{
    if (Manager_Aktuell >= MANAGER_SLOTS) return 0;
    const Manager_Satz& m = Manager[Manager_Aktuell];
    uint32_t summe = 0;
    if (maske & FINANZ_KONTO) summe += uint32_t(m.Kontostand);
    if (maske & FINANZ_SPARBUCH) summe += uint32_t(m.Sparbuch);
    if (maske & FINANZ_KREDITLINIE) summe += uint32_t(m.Kreditlinie);
    if (maske & FINANZ_AKTIEN) summe += uint32_t(Calc_Aktien_Wert(Manager_Aktuell));
    if (maske & FINANZ_FESTGELD) summe += uint32_t(Calc_Festgeld_Summe(Manager_Aktuell));
    if ((maske & FINANZ_KREDITE) && Manager_Aktuell < MANAGER_MENSCHEN)
        for (int g = 0; g < 5; g++) {
            const Kredit& k = Kredit_Matrix[Manager_Aktuell][g];
            if ((geldgeber & (1 << g)) && k.Rate != 0) summe -= uint32_t(k.Summe) - uint32_t(k.Getilgt);
        }
    return int32_t(summe);
}

int Lizenz_Pruefen(const Manager_Satz&) { return 0; }

int Calc_Vereinsansehen(int m)
{
    Manager_Satz& mg = Manager[m];
    const int32_t konto = std::clamp<int32_t>(mg.Kontostand / 50000 + 50, 0, 100);
    const int ansehen = 25 * (mg.Bewertung[4] * 100 / 1100) / 100 + 50 * (mg.Bewertung[0] * 100 / 1100) / 100 +
                        15 * konto / 100 + 10 * mg.Bonitaet / 100;
    mg.Ansehen = uint8_t(std::min(ansehen, 100));
    return mg.Ansehen;
}
