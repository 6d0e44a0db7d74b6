/*
 * Runs the bank: interest day by day, and rents and loan instalments month by month. Amounts
 * follow one sign rule, positive for a cost and negative for income, and Book_Geld is fed directly
 * with it. The finance lines are kept alongside by separate calls, so each booking here needs its
 * matching line entry. Loans live in Kredit_Matrix, where a rate of 0 marks a free place, and the
 * forecast reads the same matrix without changing it.
 */
#include "business/kredit.h"

#include "business/finanzen.h"
#include "business/immobilien.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/texte.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

Kredit Kredit_Matrix[4][5];

namespace {
// Per term in months the total to repay, in percent of the amount.
const int16_t FAKTOR[49] = {101, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
                            113, 114, 116, 117, 118, 119, 120, 122, 123, 124, 125, 126, 128,
                            129, 130, 132, 133, 134, 136, 137, 138, 140, 141, 143, 144, 145,
                            147, 148, 150, 151, 153, 154, 156, 158, 159, 161};
}

int32_t Calc_Kredit_Rate(int32_t monate, int32_t betrag)
{
    if (monate < 0) monate = 0;
    if (monate > 48) monate = 48;
    // The table starts at 101, so f - 100 below is never 0. For 100,000 over 12 months f is 112:
    // the total is 112,000, 10000 / 12 gives 833, and 1,120 * 833 / 100 gives an instalment of
    // 9,329.
    const int f = FAKTOR[monate];
    const int64_t summe = int64_t(betrag) * f / 100;
    return static_cast<int32_t>((summe / 100.0) * (10000 / (f - 100)) / 100.0);
}

namespace {

void Zeile_Plus(int m, int zeile, int64_t betrag)
{
    int32_t& z = Manager[m].Finanzzeilen[zeile];
    z = int32_t(uint32_t(z) + uint32_t(int32_t(betrag)));
}

// The day's interest of manager m; in booking mode the overdraft interest is
// booked on its own and the rest returned for the second booking.
int64_t Zinsen(int m, bool buchen)
{
    const Manager_Satz& mg = Manager[m];
    const int64_t b = mg.Kontostand, l = mg.Kreditlinie;
    int64_t kosten = 0;
    if (b < 0) {
        // The part of the overdraft beyond the credit line. With a balance of -150,000 and a line
        // of 100,000, x is -50,000 and costs 24 a day at 18 %; the 100,000 within the line costs
        // 32 at 12 %, 56 together. The negative divisor turns debts into positive costs.
        const int64_t x = b + l;
        if (x < 0) kosten = 18 * x / -36500;
        kosten += 12 * std::max(-l, b) / -36500;
        if (buchen) {
            Zeile_Plus(m, FINANZZEILE_ZINSEN_RATEN, kosten);
            Book_Geld(m, int32_t(kosten), 1);
            // Already booked, so it is cleared; otherwise the caller would charge the overdraft a
            // second time along with the savings interest.
            kosten = 0;
        }
    } else {
        kosten = b / -36500;
    }
    // Only full blocks of 10,000 earn interest: savings of 125,000 count as 12 blocks and bring 6
    // a day.
    kosten += 20000 * (int64_t(mg.Sparbuch) / 10000) / -36500;
    return kosten;
}

}  // namespace

int32_t Calc_Zinsen_Tag(int book)
{
    if (!book) return Manager_Aktuell < MANAGER_MENSCHEN ? int32_t(Zinsen(Manager_Aktuell, false)) : 0;
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        const int64_t kosten = Zinsen(m, true);
        // What is left here is credit interest, a negative cost, so the sign is turned for the
        // income line.
        Zeile_Plus(m, FINANZZEILE_ZINSEN_MIETEN, -kosten);
        Book_Geld(m, int32_t(kosten), 1);
        // Checked after the day's interest is booked, and again on each day the balance is still
        // above 100 million.
        if (Manager[m].Kontostand > 100000000) {
            // too much cash lying about attracts trouble
            const int32_t verlust = Get_Zufall(10000, 20000) * 1000;
            Sonstiges_Flag = 1;
            Book_Geld(m, verlust, 1);
            News_Kontext[KONTEXT_MANAGER] = Manager[m].Portrait;
            const std::string text = std::string(Get_Text(1114)) + Get_Betrag_DM(verlust) + Get_Text(1115);
            char puffer[NEWS_PUFFER];
            std::snprintf(puffer, NEWS_PUFFER - 20, "%s", text.c_str());
            Send_News(m, Add_News_Titel(puffer, "Dumm gelaufen!"));
        }
    }
    return 0;
}

void Calc_Immobilien_Kredite_Monat()
{
    // Comes first, so rents are credited before the instalments are taken.
    Calc_Immobilien_Monat();
    const int menschen = std::min<int>(Manager_Anzahl, MANAGER_MENSCHEN);
    for (int b = 0; b < menschen; b++)
        for (int l = 0; l <= menschen; l++) {
            Kredit& k = Kredit_Matrix[b][l];
            if (k.Rate == 0) continue;
            const int32_t rate = k.Rate;
            Book_Geld(b, rate, 1);
            Zeile_Plus(b, FINANZZEILE_ZINSEN_RATEN, rate);
            // Column 0 is the bank, which has no account to credit; column l belongs to manager l
            // - 1.
            if (l != 0) {
                Zeile_Plus(l - 1, FINANZZEILE_ZINSEN_MIETEN, rate);
                Book_Geld(l - 1, -rate, 1);
            }
            k.Getilgt = int32_t(uint32_t(k.Getilgt) + uint32_t(rate));
            // Clearing the entry sets Rate to 0 and so frees the place. A loan over 12 months is
            // cleared in the run that takes its twelfth instalment.
            if (++k.Bezahlt >= k.Laufzeit) k = Kredit{};
        }
}

int32_t Calc_Kredit_Prognose(int m, int flags, int monate)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return 0;
    const bool ueber_monate = (flags & PROGNOSE_MONATE) != 0;
    // the months a loan still runs, as the game keeps them: one byte
    auto faktor = [&](const Kredit& k) {
        // A loan with 5 months left counts 5 times in a 12-month forecast, not 12.
        return ueber_monate ? std::min<int64_t>(uint8_t(k.Laufzeit - k.Bezahlt), monate) : 1;
    };
    int64_t summe = 0;
    if (flags & PROGNOSE_EINNAHMEN) {
        int64_t mieten = 0;
        for (int c = 0; c < IMMOBILIEN_KATEGORIEN; c++)
            for (int p = 0; p < IMMOBILIEN_JE_KATEGORIE; p++)
                if (Immobilien_Tabelle[c][p] == m + 1) mieten += Calc_Immobilien_Miete(c, p);
        // Rents have no end date, so they count for the full span, at today's values without
        // growth.
        summe += ueber_monate ? mieten * monate : mieten;
        // Loans this manager has given stand in his column, one row per borrower; his own debts
        // are the row read below.
        for (const auto& zeile : Kredit_Matrix) summe += int64_t(zeile[m + 1].Rate) * faktor(zeile[m + 1]);
    }
    if (flags & PROGNOSE_RATEN)
        for (const Kredit& k : Kredit_Matrix[m]) summe -= int64_t(k.Rate) * faktor(k);
    return int32_t(uint32_t(uint64_t(summe)));
}

void Kredit_Reset() { std::memset(Kredit_Matrix, 0, sizeof Kredit_Matrix); }
