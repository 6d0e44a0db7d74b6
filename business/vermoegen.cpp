/*
 * Gathers the active manager's deposits, property and shares into one global summary, with lists
 * of the entries he holds and their totals.
 */
#include "business/vermoegen.h"

#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/immobilien.h"
#include "system/zahlen.h"
#include "world/manager.h"

Vermoegen_Satz Vermoegen_Uebersicht;

Immobilien_Summe Calc_Immobilien_Summe(int m, int kategorie)
{
    Immobilien_Summe s;
    // Owners are stored as manager number plus one, so 0 stays free for property without an owner.
    for (int p = 0; p < IMMOBILIEN_JE_KATEGORIE; p++)
        if (Immobilien_Tabelle[kategorie][p] == m + 1) {
            s.kauf += Immobilien_Kaufpreis[kategorie][p];
            s.wert += Immobilien_Wert[kategorie][p];
            s.anzahl++;
        }
    return s;
}

void Calc_Vermoegen()
{
    Vermoegen_Satz& v = Vermoegen_Uebersicht;
    // Cleared first, so that without an active manager the summary is empty rather than left from
    // an earlier call.
    v = Vermoegen_Satz{};
    const int m = Aktiver_Manager();
    if (m < 0) return;
    // Added up in 64 bits and limited to 32 only at the end, so that large holdings cannot
    // overflow on the way.
    int64_t summe = 0;
    for (int i = 0; i < FESTGELD_SLOTS; i++) {
        const Festgeld f = Get_Festgeld(Manager[m].Festgeld[i]);
        if (f.Betrag == 0) continue;
        // Used slots are packed from the front: deposits in slots 0 and 3 give the list 0, 3 and a
        // count of 2.
        v.festgeld[v.festgeld_anzahl++] = i;
        summe += f.Betrag;
    }
    v.festgeld_summe = Begrenzt_32(summe);
    int64_t differenz = 0;
    for (int c = 0; c < IMMOBILIEN_KATEGORIEN; c++) {
        const Immobilien_Summe s = Calc_Immobilien_Summe(m, c);
        if (s.anzahl == 0) continue;
        v.immobilien[v.immobilien_anzahl++] = c;
        differenz += s.wert - s.kauf;
    }
    v.immobilien_differenz = Begrenzt_32(differenz);
    int64_t einkauf = 0;
    differenz = 0;
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        const int n = Get_Aktien_Bestand(a, m);
        if (n <= 0) continue;
        v.aktien[v.aktien_anzahl++] = a;
        einkauf += Get_Aktien_Einkauf(a, m);
        // The purchase value covers the whole holding: 30 shares at 120 bought for 3,000 give a
        // gain of 600.
        differenz += int64_t(n) * Get_Aktien_Kurs(a) - Get_Aktien_Einkauf(a, m);
    }
    v.aktien_einkauf = Begrenzt_32(einkauf);
    v.aktien_differenz = Begrenzt_32(differenz);
}
