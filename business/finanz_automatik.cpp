/*
 * Manages a manager's money automatically once he has switched it on. A debt is met first from
 * savings and then by selling shares; after a reserve is set aside, a surplus may buy shares and
 * fill the savings book. The working balance b links the steps, so their order matters. Depending
 * on the settings, each transaction is confirmed by the manager or simply carried out.
 */
#include "business/finanz_automatik.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/aktien.h"
#include "business/kosten.h"
#include "business/sparbuch_buchung.h"
#include "business/vermoegen.h"
#include "system/zahlen.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/texte.h"

namespace {

constexpr int LABELS_SPARBUCH = 0x0203, LABELS_AKTIEN = 0x0302;
constexpr int TEXT_FIRMA = 166;
constexpr int32_t RESERVE_GRENZE = 1000000, SPAR_GRENZE = 1500000, SPAR_REST = 500000;

std::string Aktien_Frage(const char* was, int anzahl, int aktie)
{
    char t[300];
    std::snprintf(t, sizeof t, "Wollen Sie %d %s Aktien %s?\r Kurswert: %s", anzahl, Get_Text(TEXT_FIRMA + aktie), was,
                  Geld_String(Get_Aktien_Kurs(aktie)).c_str());
    return t;
}

}  // namespace

void Handle_Finanz_Automatik(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    Manager_Aktuell = uint8_t(m);
    Manager_Satz& mg = Manager[m];
    const uint8_t* bereich = mg.Automatik_Einstellungen + AUTOMATIK_ANLAGEN;
    if (!bereich[ANLAGEN_AN]) return;
    const bool fragen = bereich[ANLAGEN_NACHFRAGE] != 0;
    // With questions turned off every step counts as agreed, and no dialog opens.
    auto ja = [&](const std::string& frage, int labels) {
        return !fragen || Show_Anfrage(m, frage.c_str(), labels) == 1;
    };
    int32_t b = mg.Kontostand;

    // a debt covered from the savings
    if (b < 0 && mg.Sparbuch > 0) {
        // Takes the smaller of debt and savings. The debt is negated in 64 bits, where even the
        // lowest balance has a positive counterpart.
        const int32_t betrag = Begrenzt_32(std::min<int64_t>(-int64_t(b), mg.Sparbuch));
        if (ja("Wollen Sie Ihr Konto mit Ihren Spareinlagen ausgleichen?", LABELS_SPARBUCH)) {
            Book_Sparbuch(SPARBUCH_ABHEBEN, betrag);
            b = Begrenzt_32(int64_t(b) + betrag);
        }
        // the balance takes B as a booking like every other change: nothing
        // when the withdrawal booked it, nothing in a game without money
        if (b != mg.Kontostand) Book_Geld(m, Begrenzt_32(int64_t(mg.Kontostand) - b), 1);
    }

    // shares sold: to cover what is left of the debt, or a loss cut
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        const int bestand = Get_Aktien_Bestand(a, m);
        const int kurs = Get_Aktien_Kurs(a);
        if (bestand <= 0 || kurs == 0) continue;
        int anzahl;
        if (b >= 0) {
            // Without a debt, a holding is sold whole if its average purchase price is more than
            // 125 % of today's: bought at 130 and now at 100 it goes, at 125 it stays.
            const int64_t mittel = uint32_t(Get_Aktien_Einkauf(a, m)) / uint32_t(bestand);
            if (mittel * 100 / kurs <= 125) continue;
            anzahl = bestand;
        } else {
            // Rounded down, so a debt of 1,050 at a price of 100 sells 10 shares and leaves 50 for
            // the next company.
            anzahl = int(std::min<int64_t>(-int64_t(b) / kurs, bestand));
        }
        // Sell_Aktien receives just a count, so the company must be selected beforehand.
        Aktien_Auswahl = a;
        if (ja(Aktien_Frage("verkaufen", anzahl, a), LABELS_AKTIEN)) Sell_Aktien(anzahl);
        // Read again so that the next company sees what this sale has left of the debt.
        b = mg.Kontostand;
    }

    // a reserve for three months of running short
    const int32_t ausgaben = Calc_Ausgaben_Monat(0), einnahmen = Calc_Einnahmen_Monat(0);
    // Only the working figure shrinks, not the account: monthly costs of 300,000 against an income
    // of 200,000 hold back 300,000.
    if (ausgaben > einnahmen) b = Begrenzt_32(int64_t(b) - 3 * (int64_t(ausgaben) - einnahmen));
    if (b <= RESERVE_GRENZE) return;

    // a purchase of the first company the advisor would urge to buy
    if (bereich[ANLAGEN_AKTIENKAUF]) {
        for (int a = AKTIEN_ANZAHL - 1; a >= 0; a--) {
            const int kurs = Get_Aktien_Kurs(a);
            if (kurs <= 0 || Calc_Berater_Stufe(a) != 4) continue;
            // Refreshes the overview, whose aktien_einkauf figure limits the purchase below.
            Calc_Vermoegen();
            Aktien_Auswahl = a;
            // Shares may tie up a twentieth of balance plus credit line. With 3,000,000 together
            // and 50,000 already invested, 100,000 remains, or 500 shares at 200.
            const int64_t anzahl =
                ((int64_t(mg.Kontostand) + mg.Kreditlinie) / 20 - Vermoegen_Uebersicht.aktien_einkauf) / kurs;
            if (anzahl > 0 && ja(Aktien_Frage("kaufen", int(std::min<int64_t>(anzahl, AKTIEN_BESTAND_MAX)), a),
                                 LABELS_AKTIEN))
                Buy_Aktien(int(std::min<int64_t>(anzahl, AKTIEN_BESTAND_MAX)));
            // The search ends at the first suitable company, even if nothing was bought.
            break;
        }
    }

    // the surplus into the savings book
    if (b > SPAR_GRENZE) {
        // A b of 1,800,000 offers 1,300,000 for saving and leaves 500,000, on top of any reserve
        // already taken off.
        const int32_t betrag = b - SPAR_REST;
        char t[300];
        std::snprintf(t, sizeof t, "Ihr Konto weist gro\xE1""es Plus aus.\rWollen Sie %s auf Ihr Sparbuch einzahlen?",
                      Geld_String(betrag).c_str());
        if (ja(t, LABELS_SPARBUCH)) Book_Sparbuch(SPARBUCH_EINZAHLEN, betrag);
    }
}
