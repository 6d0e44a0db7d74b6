/*
 * Adds up a human manager's running income and costs for one month, either as a forecast or as a
 * booking. The two monthly sums read Manager_Aktuell instead of taking a manager, so
 * Book_Laufende_Kosten switches it for the duration of its calls. When booking, each part goes to
 * its finance line and only the net balance is handed to Book_Geld. Calc_Werbe_Budget builds on
 * the forecast form and so leaves the finance lines alone.
 */
#include "business/kosten.h"

#include "business/kredit.h"
#include "business/praemien.h"
#include "business/stadion.h"
#include "business/werbung.h"
#include "world/datum.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"

#include <algorithm>

namespace {

constexpr int SLOT_TRIKOT = 14;
constexpr int SLOT_TV = 15;

// Adds a booked part to a money line (the lines wrap as 32-bit sums).
void Zeile(int m, int zeile, int64_t betrag)
{
    int32_t& z = Manager[m].Finanzzeilen[zeile];
    // The single amount is held to the 32-bit range first; only the running sum may wrap.
    z = int32_t(uint32_t(z) + uint32_t(int32_t(std::clamp<int64_t>(betrag, INT32_MIN, INT32_MAX))));
}

int32_t Begrenzt(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

int32_t Calc_Spielerkosten(int m, int flags)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || !Kader_Tabelle) return 0;
    Manager_Satz& mg = Manager[m];
    const int erreichbar = Calc_Platz_Erreichbar(mg.Verein, 4, nullptr);
    // Worked out once for the whole squad. Calc_Praemien_Monat would find the same figure by the
    // same rule if given -1, but again for each player.
    const int erwartet = erreichbar ? erreichbar + 1 : 11;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(mg.Verein, &erster, &anzahl);
    int64_t summe = 0;
    // Place i means the same player in the squad list and in the manager's contract records, so
    // the loop must stay within both.
    for (int i = 0; i < KADERPLATZ_PLAETZE && i < anzahl; i++) {
        if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) == KADER_LEER) continue;
        const Kaderplatz& k = Kaderplatz_Tabelle[m][i];
        // each player's own switch: the premium is reckoned afresh for every place
        const int64_t praemie =
            (flags & SPIELERKOSTEN_VERSICHERUNG) && !(k.Praemie & PRAEMIE_ERLASSEN) ? (k.Praemie & PRAEMIE_BETRAG) * 10 : 0;
        int64_t gehalt = (flags & SPIELERKOSTEN_GEHAELTER) ? k.Gehalt : 0;
        // Writes to the manager's season sums, so it belongs in the booking run only. Salary and
        // premium are 0 unless their own flags are set too, so this flag alone adds nothing.
        if (flags & SPIELERKOSTEN_SAISONSUMMEN) {
            mg.Gehaelter = Begrenzt(int64_t(mg.Gehaelter) + gehalt);
            mg.Praemien = Begrenzt(int64_t(mg.Praemien) + praemie);
        }
        // Added after the season sums, which keeps the expected bonuses out of mg.Gehaelter.
        if (flags & SPIELERKOSTEN_PRAEMIEN) gehalt += Calc_Praemien_Monat(m, erwartet, i, -1, 1);
        summe += gehalt + praemie;
    }
    return Begrenzt(summe);
}

int32_t Calc_Einnahmen_Monat(int buchen)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return 0;
    Manager_Satz& mg = Manager[m];
    const int32_t einrichtungen = Calc_Einrichtungen_Einnahme();
    int64_t summe = einrichtungen;
    if (buchen) Zeile(m, FINANZZEILE_STADIONEINNAHMEN, einrichtungen);
    for (int slot = 0; slot < WERBEPLAETZE; slot++) {
        const int32_t betrag = Get_Werbe_Betrag(mg.Werbeplatz[slot]);
        summe += betrag;
        if (buchen)
            Zeile(m,
                  slot == SLOT_TRIKOT ? FINANZZEILE_TRIKOTWERBUNG
                  : slot == SLOT_TV   ? FINANZZEILE_TV_RECHTE
                                      : FINANZZEILE_BANDENWERBUNG,
                  betrag);
    }
    // Rents, instalments and interest are booked by their own monthly and daily steps in the bank
    // code, so counting them here while booking would credit them twice.
    if (!buchen) {
        summe += Calc_Kredit_Prognose(m, PROGNOSE_EINNAHMEN, 0);
        // the interest of every day of this month at today's balance
        Calc_Datum(Tag_Absolut, nullptr, false);
        // Calc_Zinsen_Tag gives interest earned as a negative cost, so subtracting it raises the
        // income: a balance of 1,000,000 with no savings yields -27 a day, which adds 837 over 31
        // days.
        summe -= int64_t(Monatslaengen[std::clamp<int>(Datum_Monat, 1, 12) - 1]) * Calc_Zinsen_Tag(0);
    }
    return Begrenzt(summe);
}

int32_t Calc_Ausgaben_Monat(int buchen)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return 0;
    Manager_Satz& mg = Manager[m];
    const int32_t unterhalt = Calc_Stadion_Unterhalt(m);
    int64_t summe = unterhalt;
    if (buchen) Zeile(m, FINANZZEILE_STADIONUNTERHALT, unterhalt);
    // the first kind, the campaign, is paid when it is started
    for (int i = 1; i < 3; i++) {
        summe += mg.Marketing[i];
        if (buchen) Zeile(m, FINANZZEILE_OEFFENTLICHKEITSARBEIT + i - 1, mg.Marketing[i]);
    }
    // Bonuses are left out in both modes; Pay_Praemie books each one itself when it falls due.
    summe += Calc_Spielerkosten(m, buchen ? SPIELERKOSTEN_GEHAELTER | SPIELERKOSTEN_SAISONSUMMEN |
                                                SPIELERKOSTEN_VERSICHERUNG
                                          : SPIELERKOSTEN_GEHAELTER | SPIELERKOSTEN_VERSICHERUNG);
    const Abteilungen_Satz& a = Manager_Abteilungen[m];
    for (int i = 0; i < 6; i++) {
        summe += a.Budget[i];
        // The first three budgets share one finance line, the other three get consecutive lines of
        // their own.
        if (buchen) Zeile(m, i < 3 ? FINANZZEILE_JUGENDARBEIT : FINANZZEILE_CO_TRAINER + i - 3, a.Budget[i]);
    }
    // The forecast returns instalments as a negative figure, so subtracting it raises the costs:
    // 5,000 to pay comes back as -5,000.
    if (!buchen) summe -= Calc_Kredit_Prognose(m, PROGNOSE_RATEN, 0);
    // a loan remission (event 9) costs its value in thousands every month
    // until the season ends
    const int32_t extra = 1000 * mg.Ereignis[9];
    summe += extra;
    if (buchen) Zeile(m, FINANZZEILE_SONSTIGE_AUSGABEN, extra);
    return Begrenzt(std::max<int64_t>(summe, 0));
}

int32_t Calc_Werbe_Budget()
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return 0;
    const Manager_Satz& mg = Manager[m];
    // The monthly shortfall is taken times twelve, then divided by home matches and ticket price.
    // With nothing to add for the squad, 300,000 a month makes 3,600,000; 17 home matches and a
    // price of 20 give 211,764 and then 10,588 spectators.
    int64_t bedarf = (int64_t(Calc_Ausgaben_Monat(0)) - Calc_Einnahmen_Monat(0)) * 12 +
                     Calc_Spielerkosten(m, SPIELERKOSTEN_PRAEMIEN | SPIELERKOSTEN_VERSICHERUNG);
    const int liga = Get_Liga_Von_Verein(mg.Verein);
    // Half the league's rounds are played at home. Outside a known league this is 0, and the
    // division below is left out, as it is for a ticket price of 0.
    const int heimspiele = liga >= 0 && liga < LIGA_ANZAHL ? Liga_Status.Runden_Saison[liga] / 2 : 0;
    if (heimspiele > 0) bedarf /= heimspiele;
    if (mg.Eintrittspreis != 0) bedarf /= mg.Eintrittspreis;
    return Begrenzt(std::max<int64_t>(bedarf, 0));
}

void Book_Laufende_Kosten(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    const uint8_t aktuell = Manager_Aktuell;
    Manager_Aktuell = uint8_t(m);
    // Positive when costs exceed income, which is the sign Book_Geld takes for a payment.
    const int64_t saldo = int64_t(Calc_Ausgaben_Monat(1)) - Calc_Einnahmen_Monat(1);
    Book_Geld(m, Begrenzt(saldo), 1);
    Manager_Aktuell = aktuell;
}
