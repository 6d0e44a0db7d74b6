/*
 * Moves the prices of the shares once a day and lets the active manager trade the selected one.
 * All state lies in the raw bytes of `Aktien_Tabelle`, which the getters and setters read and
 * write low byte first. Calc_Aktienkurse raises the base values and then lets Aktie_Tag draw each
 * new price, which is pulled towards its base. Buy_Aktien and Sell_Aktien check the count, book
 * the money and keep holding, purchase total and season-start balance in step.
 */
#include "business/aktien.h"

#include "business/vermoegen.h"
#include "match/interview.h"
#include "system/bytes.h"
#include "system/zahlen.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstring>
#include <string>

uint8_t Aktien_Tabelle[AKTIEN_ANZAHL][AKTIE_GROESSE];
int32_t Aktien_Auswahl = 0;

namespace {

// A record has room for four managers, so a higher index would reach into the next field.
bool Gueltig(int aktie, int m) { return aktie >= 0 && aktie < AKTIEN_ANZAHL && m >= 0 && m < 4; }
int Lies16(const uint8_t* p) { return p[0] | p[1] << 8; }

constexpr int TEXT_AKTIEN_DEPOT_VOLL = 1127;
constexpr int INTERVIEW_AKTIEN_VERLUST = 43;

// The calculator's title: the balance.
std::string Aktien_Rechner_Titel()
{
    std::string t;
    Get_Kontostand_Text(t);
    return t;
}

}  // namespace

int Get_Aktien_Kurs(int aktie)
{
    return aktie >= 0 && aktie < AKTIEN_ANZAHL ? Lies16(Aktien_Tabelle[aktie] + AKTIE_HEUTE) : 0;
}

int Get_Aktien_Bestand(int aktie, int m)
{
    return Gueltig(aktie, m) ? Lies16(Aktien_Tabelle[aktie] + AKTIE_BESTAND + 2 * m) : 0;
}

// Only the low 16 bits are kept: 65,536 would be stored as 0, so callers cap the count first.
void Set_Aktien_Bestand(int aktie, int m, int stueck)
{
    if (!Gueltig(aktie, m)) return;
    uint8_t* p = Aktien_Tabelle[aktie] + AKTIE_BESTAND + 2 * m;
    p[0] = uint8_t(stueck);
    p[1] = uint8_t(stueck >> 8);
}

void Set_Aktien_Einkauf(int aktie, int m, int32_t dm)
{
    if (!Gueltig(aktie, m)) return;
    for (int i = 0; i < 4; i++) Aktien_Tabelle[aktie][AKTIE_EINKAUF + 4 * m + i] = uint8_t(uint32_t(dm) >> (8 * i));
}

int32_t Get_Aktien_Einkauf(int aktie, int m)
{
    return Gueltig(aktie, m) ? int32_t(Lese_U32(Aktien_Tabelle[aktie] + AKTIE_EINKAUF + 4 * m)) : 0;
}

namespace {

int r(int a, int b) { return Get_Zufall_Spiel(a, b); }
// -1 or +1, drawn before the size of a move
int Vorzeichen() { return 2 * r(0, 1) - 1; }

// Calculates in thirds of a DM price: a price of 300 gives v = 100, and a base of 30,000 gives the
// target 100. The target is fixed before the jumps, so a base changed today pulls only from the
// next day on.
void Aktie_Tag(int s)
{
    uint8_t* a = Aktien_Tabelle[s];
    uint32_t basis = Lese_U32(a + AKTIE_BASIS);
    int v = Lies16(a + AKTIE_HEUTE) / 3;
    const int ziel = int(basis / 300);
    int trend = a[AKTIE_TREND];

    // Trend 0 takes a point off and trend 2 adds one. The last two steps before the history shift
    // work against the trend, always when the price is already past the target and otherwise on a
    // coin toss.
    v += trend - 1;
    if (v < 10) v = 10;
    if (a[AKTIE_TAGE] > 0) a[AKTIE_TAGE]--;
    if (a[AKTIE_TAGE] == 0) {
        trend = 2 * r(0, 1);
        a[AKTIE_TREND] = uint8_t(trend);
        a[AKTIE_TAGE] = uint8_t(trend == 0 ? r(2, 8) : r(2, 9));
    }
    // big jumps: the later shares are the wilder ones
    if (r(0, 400 - 25 * s) == 0) {
        // Sign and size are drawn in separate statements, because C++ does not fix which operand
        // of a product is evaluated first and the draws would lose their order.
        const int z = Vorzeichen();
        v += z * r(v / 5, v / 2);
        if (r(0, 3) != 0) {
            const int y = Vorzeichen();
            // In most cases the target follows the jump, to 10 points above or below the new v.
            // Otherwise the old target stays and pulls the price back.
            basis = uint32_t(int64_t(300) * v + y * 3000);
        }
    }
    if (r(0, 22 - s) == 0) {
        const int z = Vorzeichen();
        v += z * r(2, 10);
        if (r(0, 3) == 0) {
            const int y = Vorzeichen();
            basis = uint32_t(basis + uint32_t(y * r(2, 10) * 300));
        }
    }
    if (r(0, 90) == 0 && (v - ziel > 20 || ziel - v > 20)) {
        const int z = Vorzeichen();
        v = ziel + z * r(2, 10);
    }
    if (r(0, 1) == 1) v += r(0, 2) - 1;
    if ((v > ziel || r(0, 1) == 1) && trend == 2) v--;
    if ((v < ziel || r(0, 1) == 1) && trend == 0) v++;

    // Has to run before yesterday's price is read below: the shift drops the oldest entry and puts
    // the last price into the place of AKTIE_GESTERN.
    std::memmove(a + AKTIE_KURSE, a + AKTIE_KURSE + 2, 2 * (AKTIE_KURSE_ANZAHL - 1));
    if (v < 10) {
        v = 10;
        basis = 3000;
    }
    if (v > 2000) {
        // a split: twice the shares at half the price; the money spent stays,
        // so the average purchase price halves
        v = 1000;
        basis = 300000;
        for (int m = 0; m < 4; m++) {
            // A split may lift a holding over AKTIEN_BESTAND_MAX, for example from 6,000 to
            // 12,000. Only the 16-bit counter limits it here.
            const int stueck = 2 * Get_Aktien_Bestand(s, m);
            Set_Aktien_Bestand(s, m, stueck > 0xFFFF ? 0xFFFF : stueck);
        }
    }
    // a penny share cannot leap past 1,000 in one day
    const int gestern = Lies16(a + AKTIE_GESTERN);
    if (gestern < 60 && 3 * v > 1000) v = gestern / 3;
    Schreibe_U16(a + AKTIE_HEUTE, uint16_t(3 * v));
    Schreibe_U32(a + AKTIE_BASIS, basis);
}

}  // namespace

void Calc_Aktienkurse()
{
    for (auto& a : Aktien_Tabelle) {
        const uint32_t basis = Lese_U32(a + AKTIE_BASIS);
        // Adds 0.03 % a day, rounded down: 30,000 grows by 9, while a base under 3,334 does not
        // grow.
        Schreibe_U32(a + AKTIE_BASIS, basis + basis * 3u / 10000u);
    }
    for (int s = 0; s < AKTIEN_ANZAHL; s++) Aktie_Tag(s);
}

int32_t Calc_Aktien_Wert(int m)
{
    uint32_t summe = 0;
    for (int k = 0; k < AKTIEN_ANZAHL; k++) summe += uint32_t(Get_Aktien_Bestand(k, m)) * uint32_t(Get_Aktien_Kurs(k));
    return int32_t(summe);
}

int Get_Aktien_Auswahl() { return std::clamp<int32_t>(Aktien_Auswahl, 0, AKTIEN_ANZAHL - 1); }

int Buy_Aktien(int anzahl)
{
    const int m = Aktiver_Manager();
    if (m < 0 || anzahl < 0) return 0;
    const int a = Get_Aktien_Auswahl();
    Calc_Vermoegen();
    const int kurs = Get_Aktien_Kurs(a);
    if (kurs <= 0) return 0;
    Manager_Satz& mg = Manager[m];
    const int64_t mittel = int64_t(mg.Kontostand) + mg.Kreditlinie;
    const int bestand = Get_Aktien_Bestand(a, m);
    // With 2,000,000 DM of means the limit is 100,000. If 40,000 are already spent and the price
    // is 300, n is 200.
    int64_t n = (mittel / 20 - Vermoegen_Uebersicht.aktien_einkauf) / kurs;
    if (n + bestand > AKTIEN_BESTAND_MAX) n = AKTIEN_BESTAND_MAX - bestand;
    if (n <= 0) {
        // Means of 200 DM at a price of 300 give 0 here and no hint; 400 DM give 1 and show it.
        if (mittel / kurs != 0) Show_Hinweis(Get_Text(TEXT_AKTIEN_DEPOT_VOLL));
        return 0;
    }
    if (anzahl == 0) {
        anzahl = Show_Rechner(Aktien_Rechner_Titel().c_str(), 0, int32_t(n), 20, 1, 20, 0);
        if (anzahl <= 0) return 0;
    }
    // no holding grows past what its counter keeps
    anzahl = std::min(anzahl, AKTIEN_BESTAND_MAX - bestand);
    if (anzahl <= 0) return 0;
    int64_t kosten = int64_t(anzahl) * kurs;
    // 100 shares at 300 cost 30,000 plus a fee of 450. The fee also enters the purchase total.
    kosten += kosten * 15 / 1000;
    // the shares only once they are paid for
    if (!Book_Geld(m, Begrenzt_32(kosten), 0)) return 0;
    Set_Aktien_Bestand(a, m, bestand + anzahl);
    // The season-start balance moves with the booking, so share trades do not show in the
    // difference between the two.
    mg.Kontostand_Saisonstart = Begrenzt_32(mg.Kontostand_Saisonstart - kosten);
    Set_Aktien_Einkauf(a, m, Begrenzt_32(int64_t(Get_Aktien_Einkauf(a, m)) + kosten));
    return anzahl;
}

int Sell_Aktien(int anzahl)
{
    const int m = Aktiver_Manager();
    if (m < 0 || anzahl < 0) return 0;
    const int a = Get_Aktien_Auswahl();
    const int bestand = Get_Aktien_Bestand(a, m);
    if (bestand <= 0) return 0;
    if (anzahl == 0) {
        anzahl = Show_Rechner(Aktien_Rechner_Titel().c_str(), 0, bestand, 20, 1, 20, bestand);
        if (anzahl <= 0) return 0;
    }
    anzahl = std::min(anzahl, bestand);
    const uint32_t einkauf = uint32_t(Get_Aktien_Einkauf(a, m));
    // A total of 30,450 for 100 shares gives 304 each, so 40 shares take 12,160 off. The rounded
    // part stays in the total.
    const int64_t anteil = int64_t(einkauf / uint32_t(bestand)) * anzahl;
    Set_Aktien_Einkauf(a, m, int32_t(einkauf - uint32_t(anteil)));
    const int64_t erloes = int64_t(anzahl) * Get_Aktien_Kurs(a);
    // a heavy loss makes the press ask
    if (anteil - 50000 > erloes) Add_Interviewfrage(m, INTERVIEW_AKTIEN_VERLUST);
    Set_Aktien_Bestand(a, m, bestand - anzahl);
    Book_Geld(m, Begrenzt_32(-erloes), 1);
    Manager_Satz& mg = Manager[m];
    mg.Kontostand_Saisonstart = Begrenzt_32(mg.Kontostand_Saisonstart + erloes);
    return anzahl;
}

// Trend gives -1 or +1, but counts nothing with under three days left. With a fair price of 300
// and a lasting rise, a price of 290 gives level 4, 320 gives 2 and 340 gives 0, since a gap over
// 30 overrides the trend.
int Calc_Berater_Stufe(int aktie)
{
    if (aktie < 0 || aktie >= AKTIEN_ANZAHL) return 2;
    const uint8_t* s = Aktien_Tabelle[aktie];
    int stufe = int(s[AKTIE_TREND]) - 1;
    if (s[AKTIE_TAGE] < 3) stufe = 0;
    const int fair = uint16_t(Lese_U32(s + AKTIE_BASIS) / 100);
    const int kurs = Get_Aktien_Kurs(aktie);
    if (kurs < fair - 5) stufe++;
    if (kurs > fair + 5) stufe--;
    if (kurs < fair - 30) stufe = 2;
    if (kurs > fair + 30) stufe = -2;
    return std::clamp(stufe + 2, 0, 4);
}

// In an emptied table every price is 0, and Buy_Aktien refuses until a day's move has set one.
void Aktien_Reset() { std::memset(Aktien_Tabelle, 0, sizeof Aktien_Tabelle); }

void Aktien_Auswahl_Reset() { Aktien_Auswahl = 0; }
