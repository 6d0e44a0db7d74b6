/*
 * Moves money between the active manager's account and savings and keeps the movements in parallel
 * arrays, oldest line first. Book_Sparbuch settles the amount, makes room for a line, writes it
 * and then moves the balances. Calc_Sparbuch_Salden rebuilds earlier balances from the present
 * savings alone, so the savings and the newest line must change by the same amount.
 */
#include "business/sparbuch_buchung.h"

#include <algorithm>
#include <string>

#include "system/zahlen.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/zufall.h"

int Get_Sparbuch_Anzahl(const Manager_Satz& m) { return std::clamp<int32_t>(m.Sparbuch_Anzahl, 0, SPARBUCH_EINTRAEGE); }

int Book_Sparbuch(int art, int32_t betrag)
{
    Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m || betrag < 0) return 0;
    int32_t grenze;
    if (art == SPARBUCH_EINZAHLEN) {
        if (m->Kontostand <= 0) {
            Show_Hinweis("Was wollen Sie denn einzahlen?\r Sie sind mittellos!");
            return 0;
        }
        grenze = m->Kontostand;
    } else {
        grenze = m->Sparbuch;
    }
    if (betrag == 0) {
        if (grenze <= 0) return 0;
        std::string titel;
        Get_Kontostand_Text(titel);
        betrag = Show_Rechner(titel.c_str(), 0, std::min(grenze, RECHNER_HOECHSTWERT) | RECHNER_MAX_MARKE, 10, 10, 0, 0);
        if (betrag <= 0) return 0;
    }
    // The sign is that of the savings: depositing 500 stores 500, withdrawing 500 stores -500.
    const int32_t wert = art == SPARBUCH_EINZAHLEN ? betrag : -betrag;
    int n = Get_Sparbuch_Anzahl(*m);
    if (n == SPARBUCH_EINTRAEGE) {
        // the oldest line drops out
        std::copy(m->Sparbuch_Betrag + 1, m->Sparbuch_Betrag + n, m->Sparbuch_Betrag);
        std::copy(m->Sparbuch_Datum + 1, m->Sparbuch_Datum + n, m->Sparbuch_Datum);
        std::copy(m->Sparbuch_Stempel + 1, m->Sparbuch_Stempel + n, m->Sparbuch_Stempel);
        n--;
    }
    m->Sparbuch_Betrag[n] = wert;
    m->Sparbuch_Datum[n] = int32_t(Tag_Absolut);
    m->Sparbuch_Stempel[n] = uint8_t(Get_Zufall(0, 3));
    Book_Geld(Manager_Aktuell, wert, 1);
    // the season's result leaves money put aside out
    m->Kontostand_Saisonstart = Begrenzt_32(int64_t(m->Kontostand_Saisonstart) - wert);
    m->Sparbuch = Begrenzt_32(int64_t(m->Sparbuch) + wert);
    // With twelve lines kept, n was lowered to 11 above, so the count stays at 12.
    m->Sparbuch_Anzahl = n + 1;
    return 1;
}

void Calc_Sparbuch_Salden(int32_t* salden)
{
    const Manager_Satz* m = Aktiver_Manager_Satz();
    if (!m) return;
    int64_t saldo = m->Sparbuch;
    // Savings of 700 after movements of 500, 300 and -100 give 700, then 800, then 500, filled
    // from the newest index down.
    for (int i = Get_Sparbuch_Anzahl(*m) - 1; i >= 0; i--) {
        salden[i] = Begrenzt_32(saldo);
        saldo -= m->Sparbuch_Betrag[i];
    }
}
