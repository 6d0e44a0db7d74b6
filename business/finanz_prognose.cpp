/*
 * Projects the money lines and the result of the current manager's season and keeps them in the
 * global Prognose_Werte. Calc_Prognose can load the manager's record first, then fixes the months,
 * days and home games for the mode, fills the lines, adds the gate income and sums up.
 * Prognose_Anforderung decides how much is redone: a full pass leaves it at ANFORDERUNG_SUMME, so
 * the next call keeps the lines as they stand and renews only gate income and result. Hochrechnen
 * adds onto the lines, so they must be refilled before it runs.
 */
#include "business/finanz_prognose.h"

#include <algorithm>
#include <cstring>

#include "business/kosten.h"
#include "business/kredit.h"
#include "business/spieltag_einnahmen.h"
#include "business/stadion.h"
#include "system/zahlen.h"
#include "world/datum.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/prognose.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"

Prognose_Werte_Satz Prognose_Werte;

namespace {

constexpr int BANDEN_SLOTS = 14;
constexpr int TRIKOT_PLATZ = 14, TV_PLATZ = 15;
constexpr int TEXT_TITEL = 742;
int32_t B32(int64_t v) { return Begrenzt_32(v); }

int32_t& W(int i) { return Prognose_Werte.Wert[i]; }

// The average attendance of the season's home games so far.
int32_t Zuschauer_Schnitt(const Manager_Satz& mg)
{
    // At most 19 games enter the average; without a home game the result is 0, which also avoids
    // dividing by zero.
    const int n = std::min<int>(mg.Heimspiel_Anzahl, 19);
    if (n == 0) return 0;
    int64_t s = 0;
    for (int i = 0; i < n; i++) s += mg.Heimspiel_Zuschauer[i];
    return B32(s / n);
}

int Liga_Heimspiele(const Manager_Satz& mg)
{
    const int liga = Get_Liga_Von_Verein(mg.Verein);
    return liga >= 0 && liga < LIGA_ANZAHL ? Liga_Status.Runden_Saison[liga] / 2 : 0;
}

// The projections of the period for the running contracts, the squad, the
// stadium, the budgets and the bank.
void Hochrechnen(int m, int monate, int tage, int heimspiele)
{
    Manager_Satz& mg = Manager[m];
    auto plus = [](int i, int64_t v) { W(i) = B32(int64_t(W(i)) + v); };
    const int64_t zins = int64_t(Calc_Zinsen_Tag(0)) * tage;
    if (zins > 0) plus(16, zins);
    else plus(5, -zins);
    plus(5, Calc_Kredit_Prognose(m, PROGNOSE_EINNAHMEN | PROGNOSE_MONATE, monate));
    plus(16, -int64_t(Calc_Kredit_Prognose(m, PROGNOSE_RATEN | PROGNOSE_MONATE, monate)));
    plus(0, int64_t(monate) * Get_Werbe_Betrag(mg.Werbeplatz[TRIKOT_PLATZ]));
    plus(2, int64_t(monate) * Get_Werbe_Betrag(mg.Werbeplatz[TV_PLATZ]));
    int belegt = 0;
    for (int s = 0; s < BANDEN_SLOTS; s++) {
        const int32_t betrag = Get_Werbe_Betrag(mg.Werbeplatz[s]);
        plus(1, int64_t(monate) * betrag);
        belegt += betrag != 0;
    }
    // empty boards are expected to sell at 80 % of the average
    const bool ohne = Schwierigkeit == 1 || (Saisons_Rest == 1 && Tag_Absolut == 0);
    if (belegt > 0 && belegt < BANDEN_SLOTS && !ohne && monate != 0) {
        const int64_t frei = int64_t(W(1)) / belegt * (BANDEN_SLOTS - belegt);
        plus(1, frei / monate * 80 / 100 * monate);
    }
    plus(7, int64_t(monate) * Calc_Spielerkosten(m, SPIELERKOSTEN_PRAEMIEN | SPIELERKOSTEN_GEHAELTER |
                                                        SPIELERKOSTEN_VERSICHERUNG));
    plus(8, int64_t(monate) * Calc_Stadion_Unterhalt(m));
    plus(4, int64_t(monate) * Calc_Einrichtungen_Einnahme());
    // Reads the spectator figure, which must therefore be set before Hochrechnen is called. The
    // yield of the home games is cut into twelfths and counted once per month of the period.
    const uint32_t spieltag = uint32_t(int64_t(heimspiele) * Calc_Einrichtungen_Spieltag(m, W(PW_ZUSCHAUER), 1));
    plus(4, int64_t(spieltag / 12) * monate);
    const Abteilungen_Satz& a = Manager_Abteilungen[m];
    plus(9, int64_t(monate) * (int64_t(a.Budget[0]) + a.Budget[1] + a.Budget[2]));
    for (int k = 0; k < 3; k++) plus(10 + k, int64_t(monate) * a.Budget[3 + k]);
    plus(14, int64_t(monate) * mg.Marketing[1]);
    plus(15, int64_t(monate) * mg.Marketing[2]);
}

}  // namespace

int Prognose_Restmonate(int monat)
{
    if (monat < 1 || monat > 12) return 0;
    // The season runs across the turn of the year: December gives 19 - 12 = 7, January 7 - 1 = 6.
    return monat >= 7 ? 19 - monat : 7 - monat;
}

int32_t Prognose_Zuschauer_Schnitt(int m)
{
    return m >= 0 && m < MANAGER_MENSCHEN ? Zuschauer_Schnitt(Manager[m]) : 0;
}

int Calc_Prognose(int gespeichert, int laden)
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN) return 1;
    const int m = Manager_Aktuell;
    Manager_Satz& mg = Manager[m];
    Prognose_Werte_Satz& p = Prognose_Werte;
    const int modus = gespeichert ? std::clamp<int>(mg.Prognose_Modus, PROGNOSE_BISHER, PROGNOSE_ZUKUNFT) : PROGNOSE_REAL;
    p.Modus = modus;

    if (laden) {
        for (int i = 0; i < PROGNOSE_ZEILEN; i++) {
            Prognose_Korrektur[m][i] = mg.Finanzplan[i];
            W(i) = 0;
        }
        p.Preis = W(PW_PREIS) = mg.Eintrittspreis;
        W(PW_HEIMSPIELE) = Liga_Heimspiele(mg);
        W(PW_WEITERE) = mg.Finanzplan[18];
        W(PW_ZUSCHAUER) = mg.Finanzplan[19];
        W(PW_KONTO) = mg.Kontostand;
        W(PW_SCHNITT) = Zuschauer_Schnitt(mg);
        Set_Titel(0, Get_Text(TEXT_TITEL), m + 1);
    }

    W(3) = modus == PROGNOSE_ZUKUNFT ? 0 : mg.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER];

    // the period
    int heimspiele = W(PW_HEIMSPIELE) + W(PW_WEITERE);
    int monate = 12, tage = 365;
    if (modus != PROGNOSE_ZUKUNFT) {
        if (modus == PROGNOSE_BISHER) heimspiele = 0;
        Calc_Datum(Tag_Absolut, nullptr, false);
        monate = Prognose_Restmonate(Datum_Monat);
        tage = 365 - (int(Tag_Absolut) - int(Saison_Basistag));
        // on 1 July after the season's first day the season is over
        if (Datum_Monat == 7 && Datum_Tag == 1 && Kalender_Cursor != 0) monate = tage = 0;
        // Home games already played are taken off; in "Bisher" this starts from 0, and the floor
        // below brings the negative number back to 0.
        heimspiele -= mg.Heimspiele_Art[0] + mg.Heimspiele_Art[1] + mg.Heimspiele_Art[2];
        heimspiele = std::max(heimspiele, 0);
    }
    p.Monate = monate;
    p.Tage = tage;

    // Only a full pass rebuilds the lines. With ANFORDERUNG_SUMME they keep their present values.
    if (Prognose_Anforderung != ANFORDERUNG_SUMME) {
        for (int i = 0; i < PROGNOSE_ZEILEN; i++) W(i) = modus == PROGNOSE_ZUKUNFT ? 0 : mg.Finanzzeilen[i];
        if (modus != PROGNOSE_ZUKUNFT) W(7) = B32(int64_t(mg.Boni) + mg.Gehaelter + mg.Praemien);
        // A correction is scaled up by the months left: with 6 months, 100,000 counts as 200,000.
        // Without months there is nothing to project, and the division is skipped.
        if (modus != PROGNOSE_BISHER && monate != 0)
            for (int i = 0; i < PROGNOSE_ZEILEN; i++)
                W(i) = B32(int64_t(W(i)) + int64_t(Prognose_Korrektur[m][i]) * 12 / monate);
        if (Prognose_Anforderung != ANFORDERUNG_OHNE_ZUSCHAUER) W(PW_ZUSCHAUER) = W(PW_SCHNITT);
        if (modus != PROGNOSE_BISHER) Hochrechnen(m, monate, tage, heimspiele);
        Prognose_Anforderung = ANFORDERUNG_SUMME;
    }

    // gate income; in "Real" the season-ticket holders have paid already
    int64_t dauerkarten = 0;
    // Season-ticket holders, at most as many as the spectators, are taken off at 70 % of the
    // ticket price for the league home games left. 10,000 holders, a price of 20 and 5 games take
    // off 7,000 * 20 * 5 = 700,000.
    if (modus == PROGNOSE_REAL) {
        const int64_t karten = mg.Verein < STADION_ANZAHL ? Dauerkarten[mg.Verein] : 0;
        const int64_t s = std::min<int64_t>(karten, W(PW_ZUSCHAUER));
        const int64_t g = std::max<int64_t>(int64_t(W(PW_HEIMSPIELE)) - mg.Heimspiele_Art[0], 0);
        dauerkarten = s * 70 / 100 * W(PW_PREIS) * g;
    }
    W(3) = B32(int64_t(W(3)) + int64_t(W(PW_PREIS)) * heimspiele * W(PW_ZUSCHAUER) - dauerkarten);

    // the result: a negative line counts as nothing
    int64_t ergebnis = 0;
    for (int i = 0; i < PROGNOSE_ZEILEN; i++) {
        W(i) = std::max(W(i), 0);
        ergebnis += i < 7 ? W(i) : -int64_t(W(i));
    }
    // Capital paid in is not earned, so it is kept out of the result, as the season-end accounting
    // also does.
    if (modus != PROGNOSE_ZUKUNFT) ergebnis -= mg.Kapitalzufuhr;
    // The amount is capped and stored without its sign, which goes into PW_VORZEICHEN; the record
    // gets both joined again.
    W(PW_ERGEBNIS) = int32_t(std::min<int64_t>(ergebnis < 0 ? -ergebnis : ergebnis, PROGNOSE_ERGEBNIS_GRENZE));
    W(PW_VORZEICHEN) = ergebnis >= 0;
    mg.Prognose = W(PW_VORZEICHEN) ? W(PW_ERGEBNIS) : -W(PW_ERGEBNIS);
    return W(PW_VORZEICHEN);
}

void Reset_Prognose()
{
    if (Manager_Aktuell < MANAGER_SLOTS)
        std::fill(std::begin(Prognose_Korrektur[Manager_Aktuell]), std::end(Prognose_Korrektur[Manager_Aktuell]), 0);
    Prognose_Anforderung = ANFORDERUNG_ALLES;
    Calc_Prognose(1, 1);
    // Must follow the call, which leaves ANFORDERUNG_SUMME behind. The next calculation then
    // rebuilds the lines without replacing the spectator figure by the average.
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
}

void Finanz_Prognose_Reset()
{
    Prognose_Werte = Prognose_Werte_Satz{};
    std::memset(Prognose_Korrektur, 0, sizeof Prognose_Korrektur);
    Prognose_Anforderung = ANFORDERUNG_ALLES;
}
