/*
 * Adds up a manager's wealth and settles his finances at the season end. Calc_Finanz_Summe_Von is
 * the common base: the licence test and the licence conditions both weigh its sum, less the
 * remaining debt and plus the value of the manager's name. Calc_Saisonabschluss_Finanzen takes the
 * human managers one by one through condition, premiums, credit rating and tax or refund, and only
 * then clears the season's figures. That order matters, because the earlier steps read the
 * forecast, the opening balance and last season's tax, which the later ones overwrite.
 */
#include "business/finanzen.h"

#include "business/abteilungen.h"

#include "business/aktien.h"
#include "business/bewertung.h"
#include "business/festgeld.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/stadion.h"
#include "business/talent.h"
#include "match/stimmung.h"
#include "media/film.h"
#include "system/zahlen.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

int32_t Calc_Finanz_Summe_Von(int m, int maske, int flag, int geldgeber)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return 0;
    const Manager_Satz& mg = Manager[m];
    // Only the exact value FINANZ_ALLES is expanded; combined with other bits it has no effect.
    // 0xBF leaves out the credit line, which would replace the sum.
    if (maske == FINANZ_ALLES) maske = 0xBF;
    // the game's sum is a 32-bit word and wraps as one
    uint32_t summe = 0;
    if (maske & FINANZ_KONTO) summe += uint32_t(mg.Kontostand);
    if (maske & FINANZ_SPARBUCH) summe += uint32_t(mg.Sparbuch);
    if ((maske & FINANZ_IMMOBILIEN) && flag == 0) summe += uint32_t(Calc_Immobilien_Wert(m));
    if (maske & FINANZ_AKTIEN) {
        if (flag == 0) {
            summe += uint32_t(Calc_Aktien_Wert(m));
        } else if (flag == 1) {
            for (int a = 0; a < AKTIEN_ANZAHL; a++) summe += uint32_t(Get_Aktien_Bestand(a, m));
        }
    }
    if (maske & FINANZ_KREDITE)
        for (int g = 0; g < 5; g++) {
            if (!(geldgeber & (1 << g))) continue;
            const Kredit& k = Kredit_Matrix[m][g];
            // alone the remaining debt; among other items every loan weighs
            // with its full sum to repay
            if (maske == FINANZ_KREDITE) summe += uint32_t(k.Summe) - uint32_t(k.Getilgt);
            else summe -= uint32_t(k.Summe);
        }
    if (maske & FINANZ_KREDITLINIE) summe = uint32_t(mg.Kreditlinie);
    if (maske & FINANZ_FESTGELD) summe += uint32_t(Calc_Festgeld_Summe(m));
    return int32_t(summe);
}

int32_t Calc_Finanz_Summe(int maske, int flag, int geldgeber)
{
    return Calc_Finanz_Summe_Von(Manager_Aktuell, maske, flag, geldgeber);
}

namespace {

// A licence condition is one byte: the kind in the upper three bits, a number from 0 to 31 in the
// lower five. A transfer cap of 12 is 2 * 32 + 12 = 76.
constexpr int LIZENZ_ART_SHIFT = 5;
constexpr uint8_t LIZENZ_ANZAHL = 0x1F;
enum { LIZENZ_KEINE = 0, LIZENZ_TRANSFERSPERRE = 1, LIZENZ_TRANSFERGRENZE = 2, LIZENZ_PUNKTABZUG = 3 };

// Finds the index from the address, so the reference must be the element of Manager itself; a copy
// has no valid index.
int Index_Von(const Manager_Satz& m)
{
    const std::ptrdiff_t i = &m - Manager;
    return i >= 0 && i < MANAGER_SLOTS ? int(i) : -1;
}

// The press's mood of kind art about manager m, 100 when it is neutral.
int Stimmungs_Index(int m, int art)
{
    int wert = 100;
    Get_Stimmung_Index(m, art, &wert);
    return wert;
}

// What the bank thinks the manager's name is worth.
int64_t Ruf_Wert(int m) { return int64_t(Manager[m].Bonitaet) * Stimmungs_Index(m, 2) * 800; }

// With the loan bit alone the sum is the debt still open, as a positive number, so callers
// subtract it.
int64_t Restschuld(int m) { return Calc_Finanz_Summe_Von(m, FINANZ_KREDITE, 0, FINANZ_ALLE_GELDGEBER); }

std::string Zahl(int32_t n)
{
    char puffer[ZAHL_PUFFER + 1] = "";
    Zahl_Text(puffer, n, 0);
    return puffer;
}

void News(int m, const char* titel, const std::string& text)
{
    char puffer[NEWS_PUFFER];
    // The text is cut so that the title and two more characters still fit. The title must be
    // clearly shorter than NEWS_PUFFER, or the unsigned size would wrap.
    std::snprintf(puffer, NEWS_PUFFER - std::strlen(titel) - 2, "%s", text.c_str());
    Send_News(m, Add_News_Titel(puffer, titel));
}

// Profit tax: the first 100,000 DM free, each next 100,000 at 10 % more, all
// above 500,000 at 50 %.
int32_t Gewinnsteuer(int32_t gewinn)
{
    int64_t rest = gewinn, steuer = 0;
    // A profit of 350,000 pays 0 + 10,000 + 20,000 + 15,000 = 45,000; 700,000 pays 100,000 for the
    // five slices and another 100,000 for the rest. A loss pays nothing.
    for (int i = 0; i < 5 && rest > 0; i++) {
        const int64_t scheibe = std::min<int64_t>(rest, 100000);
        steuer += scheibe / 10 * i;
        rest -= scheibe;
    }
    if (rest > 0) steuer += rest / 10 * 5;
    return int32_t(steuer);
}

// The season's tax of manager m, with the offer of the tax trick; books it.
void Steuer(int m, int32_t gewinn)
{
    Manager_Satz& mg = Manager[m];
    int32_t steuer = Gewinnsteuer(gewinn);
    int32_t strafe = 0;
    // From 10,000,000 DM of tax, reached at a profit of 20,300,000, the tax is booked without
    // message or question.
    if (steuer < 10000000) {
        const std::string meldung =
            std::string(Get_Text(719)) + Get_Betrag_DM(gewinn) + Get_Text(720) + Get_Betrag_DM(steuer) + ").";
        Show_Meldung(m, meldung.c_str());
        if (Show_Anfrage(m, Get_Text(721), ANFRAGE_JA_NEIN) == 1) {
            std::string text;
            // A draw of 8 or more means the trick fails: the full tax stays due, a penalty of
            // 100,000 to 300,000 comes on top, and the credit rating drops by 10, though not below
            // 0.
            if (Get_Zufall_Spiel(1, 10) >= 8) {
                Play_Film(14);
                strafe = Get_Zufall(1, 3) * 100000;
                text = std::string(Get_Text(722)) + Get_Betrag_DM(strafe) + Get_Text(723);
                if (m < MANAGER_MENSCHEN) std::memset(Bewertung_Verlauf[m][4], 0, sizeof Bewertung_Verlauf[m][4]);
                mg.Bonitaet = uint8_t(std::max(0, mg.Bonitaet - 10));
            } else {
                Play_Film(10 + Get_Zufall(1, 3));
                text = std::string(Get_Text(724)) + Get_Betrag_DM(steuer) + Get_Text(725);
                // The tax falls to 60 to 90 %, rounded down to tens: 45,670 at a draw of 7 becomes
                // 31,960. The text above must name the old amount, so it is built first.
                steuer = steuer / 10 * Get_Zufall_Spiel(6, 9) / 10 * 10;
                text += Get_Betrag_DM(steuer) + Get_Text(726);
            }
            Show_Meldung(m, text.c_str());
        }
    }
    // Profit and tax are kept as the basis of a refund after a later poor season. The penalty is
    // not part of them and so is not refunded.
    mg.Gewinn_Versteuert = gewinn;
    mg.Steuer_Letzte = steuer;
    Book_Geld(m, int32_t(int64_t(steuer) + strafe), 1);
}

// After a poor season part of the last tax comes back, the more the poorer.
void Steuerrueckzahlung(int m, int32_t gewinn)
{
    Manager_Satz& mg = Manager[m];
    const int64_t basis = mg.Gewinn_Versteuert / 100;
    // a damaged record must not divide by zero
    if (basis == 0) return;
    // After a taxed profit of 350,000 with 45,000 tax, a loss of 50,000 gives beide = 300,000 and
    // v = 450 * 100 / 3,500 * 1,000 = 12,000, so 33,000 comes back. Once both results together are
    // 200,000 or less, v is 0 and the whole tax returns.
    const int64_t beide = std::max<int64_t>(int64_t(gewinn) + mg.Gewinn_Versteuert, 200000);
    const int64_t v = std::max<int64_t>(mg.Steuer_Letzte / 100 * ((beide - 200000) / 1000) / basis * 1000, 0);
    const int64_t zurueck = mg.Steuer_Letzte - v;
    if (zurueck <= 0) return;
    News(m, "Steuerr\x81""ckzahlung!", std::string(Get_Text(727)) + Get_Betrag_DM(int32_t(zurueck)) + ".");
    Gutschrift_Direkt(m, int32_t(zurueck));
}

// Sets the credit rating from how the profit compares with the forecast, then averages it with the
// press mood and derives the credit line. It must run before the season end clears the forecast.
void Bonitaet_Pruefen(int m, int32_t gewinn)
{
    Manager_Satz& mg = Manager[m];
    const int64_t prognose = mg.Prognose;
    const int64_t abstand = int64_t(gewinn) - prognose;
    const int64_t g = (abstand < 0 ? -abstand : abstand) / 200000;
    int64_t s = 0;
    // The tolerated gap is 2,000,000 less 100,000 per Spielstufe. At Spielstufe 3, a loss of
    // 500,000 against a forecast of 2,000,000 exceeds 1,700,000 and costs 2,500,000 / 200,000 = 12
    // points.
    if (gewinn < 0 && (10 - int64_t(Spielstufe)) * 100000 + gewinn + 1000000 < prognose) s = -g;
    const int64_t nah = int64_t(gewinn) + 800000 - prognose;
    // Counts when the forecast lies less than 700,000 below or 2,300,000 above the profit. A
    // profit of 1,000,000 with a forecast of 900,000 earns 4 points.
    if (gewinn > 0 && (nah < 0 ? -nah : nah) < 1500000) s = gewinn / 250000 - g;
    s = std::clamp<int64_t>(s + mg.Bonitaet, 0, 100);
    s = (s + Stimmungs_Index(m, 3)) / 2;
    // The press mood may lift the average above 100, so this limit only makes it fit the byte. A
    // value of 75 gives a credit line of 1,500,000.
    s = std::clamp<int64_t>(s, 0, 255);
    mg.Kreditlinie = int32_t(s * 20000);
    News(m, "Bonit\x84tspr\x81""fung!", std::string(Get_Text(717)) + Get_Betrag_DM(mg.Kreditlinie) + Get_Text(718));
    mg.Bonitaet = uint8_t(s);
}

}  // namespace

int Lizenz_Pruefen(const Manager_Satz& mg)
{
    const int m = Index_Von(mg);
    if (m < 0 || m >= MANAGER_MENSCHEN) return 0;
    // 0x8F takes account, savings, property, shares and fixed deposits. Loans are left out of the
    // mask because among other items they would weigh with their full sum; Restschuld takes off
    // only the open part.
    const int64_t wert = int64_t(Calc_Finanz_Summe_Von(m, 0x8F, 0, FINANZ_ALLE_GELDGEBER)) - Restschuld(m) + Ruf_Wert(m);
    if (wert < -4000000) return 1;
    // Reaching the cap already counts as breaking it: with 12 stored, net spending of 1,200,000 is
    // refused.
    if ((mg.Lizenz_Auflage >> LIZENZ_ART_SHIFT) == LIZENZ_TRANSFERGRENZE &&
        int64_t(mg.Lizenz_Auflage & LIZENZ_ANZAHL) * 100000 <= mg.Transfer_Netto)
        return 1;
    return 0;
}

void Set_Lizenz_Auflagen()
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[m];
    int64_t wert = int64_t(Calc_Finanz_Summe_Von(m, 0x0F, 0, FINANZ_ALLE_GELDGEBER)) - Restschuld(m) +
                   Get_Zufall_Spiel(500000, 1000000);
    // A manager whose licence is refused gets no condition on top.
    if (Lizenz_Pruefen(mg)) return;
    const int64_t ergebnis = int64_t(mg.Kontostand) - mg.Kontostand_Saisonstart;
    // on the easier levels a missed forecast is no concern of the federation
    if (Schwierigkeit < 3) mg.Prognose = int32_t(ergebnis);
    // Missed means more than 1,000,000 below the forecast. Where the forecast was just replaced by
    // the result, this cannot be true.
    const bool verfehlt = int64_t(mg.Prognose) - 1000000 > ergebnis;
    if (verfehlt && mg.Bonitaet < 60) wert -= 1500000;
    wert += Ruf_Wert(m);
    if (!((verfehlt && Get_Zufall(0, 1) == 1) || wert < -3000000)) return;

    struct Auflage {
        int von, bis, faktor;
        bool geld;
    };
    // Smallest and largest draw, the factor for the amount, and whether the message shows it as
    // money. The second row gives a cap of 800,000 to 1,500,000, the last a fine of 200,000 to
    // 500,000.
    static constexpr Auflage AUFLAGEN[4] = {{4, 8, 1, false}, {8, 15, 100000, true}, {2, 6, 1, false}, {4, 10, 50000, true}};
    const int k = Get_Zufall_Spiel(0, 3);
    std::string text = k == 0 || k == 3 ? Get_Text(704) : "";
    text += Get_Text(96 + k);
    const int n = Get_Zufall_Spiel(AUFLAGEN[k].von, AUFLAGEN[k].bis);
    const int32_t betrag = n * AUFLAGEN[k].faktor;
    text += AUFLAGEN[k].geld ? Get_Betrag_DM(betrag) : Zahl(betrag);
    text += Get_Text(100 + k);
    switch (k) {
    // The transfer ban stores one less than the number in the message; the other two stored kinds
    // keep n itself, the cap in units of 100,000 as Lizenz_Pruefen reads it.
    case 0: Lizenz_Auflage_Neu[m] = uint8_t(LIZENZ_TRANSFERSPERRE << LIZENZ_ART_SHIFT | (n - 1)); break;
    case 1: Lizenz_Auflage_Neu[m] = uint8_t(LIZENZ_TRANSFERGRENZE << LIZENZ_ART_SHIFT | n); break;
    case 2: Lizenz_Auflage_Neu[m] = uint8_t(LIZENZ_PUNKTABZUG << LIZENZ_ART_SHIFT | n); break;
    default:
        Sonstiges_Flag = 1;
        Book_Geld(m, betrag, 1);
        break;
    }
    News(m, "DFB Auflagen!", text);
}

void Calc_Saisonabschluss_Finanzen()
{
    int bester_platz = 100, kandidat = -1;
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        // Set_Lizenz_Auflagen takes no manager argument and works on Manager_Aktuell, so it has to
        // be set first.
        Manager_Aktuell = uint8_t(m);
        Manager_Satz& mg = Manager[m];
        std::memset(mg.Saison_Einnahmen, 0, sizeof mg.Saison_Einnahmen);
        Calc_Abteilungen_Saison();
        Lizenz_Auflage_Neu[m] = 0;
        Set_Lizenz_Auflagen();
        mg.Trainingslager = 0;
        if (Manager_Anzahl > 1) mg.Nationaltrainer = 0;
        const int platz = Get_Tabellenplatz(mg.Verein);
        const int liga = Get_Liga_Von_Verein(mg.Verein);
        if (Kader_Tabelle) {
            int erster = 0, anzahl = 0;
            Get_Kader_Bereich(mg.Verein, &erster, &anzahl);
            for (int i = 0; i < KADERPLATZ_PLAETZE && i < anzahl; i++)
                if ((Kader_Tabelle[erster + i] & KADER_LEER) != KADER_LEER) Pay_Saisonpraemie_Spieler(m, i, platz, 1);
        }
        if (Schwierigkeit == 1 && Add_Jugendspieler(1, 0, 0)) Send_News(m, Get_Text(716));
        // the best-placed manager of the top league is the national coach's candidate
        if (liga == 0 && platz < bester_platz) {
            if (kandidat >= 0) Manager[kandidat].Nationaltrainer = 0;
            mg.Nationaltrainer = 1;
            kandidat = m;
            bester_platz = platz;
        }
        // Capital paid in raises the opening balance and so stays untaxed: opening 1,000,000, paid
        // in 500,000 and a balance of 1,700,000 leave a profit of 200,000.
        mg.Kontostand_Saisonstart = int32_t(uint32_t(mg.Kontostand_Saisonstart) + uint32_t(mg.Kapitalzufuhr));
        mg.Kapitalzufuhr = 0;
        const int64_t roh = int64_t(mg.Kontostand) - mg.Kontostand_Saisonstart;
        const int32_t gewinn = int32_t(std::clamp<int64_t>(roh / 100 * 100, INT32_MIN + 100, INT32_MAX));
        Bonitaet_Pruefen(m, gewinn);
        if (gewinn > 100000) Steuer(m, gewinn);
        if (gewinn < 100000 && mg.Gewinn_Versteuert != 0 && mg.Steuer_Letzte != 0) Steuerrueckzahlung(m, gewinn);
        // Follows the refund, which still needs the old profit. Clearing it makes sure one taxed
        // season is refunded at most once.
        if (gewinn <= 100000) mg.Gewinn_Versteuert = 0;
        mg.Prognose = 0;
        // Taken after tax and refund are booked, so that neither counts in the new season's
        // profit.
        mg.Kontostand_Saisonstart = mg.Kontostand;
        std::memset(mg.Finanzzeilen, 0, sizeof mg.Finanzzeilen);
    }
    Manager_Aktuell = 0;
    // the season-ticket sale pays last season's premiums
    for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++) Calc_Dauerkarten(c);
}

int Calc_Vereinsansehen(int m)
{
    Manager_Satz& mg = Manager[m];
    // An even balance gives 50 points; 2,500,000 DM in plus or minus reaches 100 or 0.
    const int32_t konto = std::clamp<int32_t>(mg.Kontostand / 50000 + 50, 0, 100);
    // The weights 25, 50, 15 and 10 add up to 100, and each part is rounded down by itself.
    // Ratings of 550 and 880, an even balance and a credit rating of 60 give 12 + 40 + 7 + 6 = 65.
    const int ansehen = 25 * (mg.Bewertung[4] * 100 / 1100) / 100 + 50 * (mg.Bewertung[0] * 100 / 1100) / 100 +
                        15 * konto / 100 + 10 * mg.Bonitaet / 100;
    mg.Ansehen = uint8_t(std::min(ansehen, 100));
    return mg.Ansehen;
}
