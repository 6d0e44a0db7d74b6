/*
 * Rates a player from his attribute words and measures transfer bids against the asked terms.
 * Calc_Spielerwert grows the skills by age, turns them into two ratings through Bewertung and
 * scales these to fee and salary. Get_Gebot_Forderung derives what a bid must reach from the
 * transfer record, and Calc_Gebot_Prozent compares the bid with that. Divisions are mostly integer
 * steps between factors, so their order decides the rounding.
 */
#include "business/spielerwert.h"

#include "business/praemien.h"
#include "business/transfermarkt.h"

#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Growth of a skill per step by its tens, before the development factor.
const uint8_t WACHSTUM[10] = {6, 6, 6, 5, 5, 5, 4, 4, 3, 1};
// Bonus on a rating of 501-599 by its tens above 500: fee and salary.
const uint8_t BONUS_WERT[10] = {10, 15, 25, 40, 55, 70, 85, 100, 130, 160};
const uint8_t BONUS_GEHALT[10] = {10, 15, 20, 30, 40, 45, 55, 75, 85, 95};

int Spieler_Von_Referenz(int ref)
{
    if ((ref & SPIELER_REFERENZ) == SPIELER_REFERENZ) return ref & KADER_SPIELER_MASKE;
    if (ref < 0 || ref >= KADER_TABELLE_GROESSE || !Kader_Tabelle) return KADER_LEER;
    return Kader_Tabelle[ref] & KADER_SPIELER_MASKE;
}

// A skill of 100 or more (99 grown once) keeps the last step of the table.
int Wachse(int s, int d) { return s + d * WACHSTUM[std::min(s / 10, 9)] / 100; }

// The rating peaks at a = 11 and loses 2 points for each step away from it. Skills of 60 and 60 at
// a = 11 give 300 + 150 = 450, and so 113 * 450 * 156 / 10 = 793260.
int32_t Bewertung(int te, int ko, int a, const uint8_t* bonus, int oben)
{
    int r = std::clamp((te + ko) * 5 / 2 + 150 - 2 * std::abs(11 - a), 12, 620);
    // A rating of exactly 500 earns no bonus; 501-599 gives index 0-9, which keeps the lookup
    // inside the table.
    if (r > 599)
        r += oben;
    else if (r > 500)
        r += bonus[(r - 500) / 10];
    return (r / 4 + 1) * r * (r / 8 + 100) / 10;
}

}  // namespace

void Calc_Spielerwert(int platz, int modus, int prozent, int32_t* wert, int32_t* gehalt, int jahre,
                      int alter_gewicht)
{
    if (wert) *wert = 0;
    if (gehalt) *gehalt = 0;
    const int spieler = Spieler_Von_Referenz(platz);
    if (spieler >= SPIELER_ANZAHL || !Spieler_Wort_A) return;
    const uint32_t wa = Spieler_Wort_A[spieler], wb = Spieler_Wort_B[spieler], wc = Spieler_Wort_C[spieler];
    jahre = std::clamp(jahre, 1, 5);
    const int a = std::min(int(Get_Feld(wb, B_ALTER)) + 1, 20);
    // Growth is full up to a = 10, 90 at 11 and 0 at 20; the cap on a keeps it from turning
    // negative. At a = 15 it is 50, so a skill of 60 gains 50 * 4 / 100 = 2.
    const int d = a <= 10 ? 100 : 200 - 10 * a;
    const int te = int(Get_Feld(wa, A_FAEHIGKEIT_2)), ko = int(Get_Feld(wa, A_FAEHIGKEIT_1));

    const int32_t w_wert = Bewertung(Wachse(Wachse(te, d), d), Wachse(Wachse(ko, d), d), a, BONUS_WERT, 200);
    int te_g = te, ko_g = ko;
    // The salary looks ahead one step per contract year after the first, so a one-year contract
    // rates the present skills, while the fee takes two steps whatever the length.
    for (int j = 1; j < jahre; j++) te_g = Wachse(te_g, d), ko_g = Wachse(ko_g, d);
    const int32_t w_gehalt = Bewertung(te_g, ko_g, a, BONUS_GEHALT, 100);

    const int position = int(Get_Feld(wb, B_POSITION));
    const int x = int((wb >> 10) & 0x3F), y = int((wc >> 7) & 0x3F);
    const int lage = position == 0 ? 10 : (y + 3 * x) / 2 * position / 3 / 2;
    const int64_t m = 100 + int(Get_Feld(wb, B_SPIELE)) / 4 + lage;

    uint32_t basis = uint32_t(m * w_gehalt / 100 * prozent / 100);
    // Below the floor the basis is drawn anew on each call, so the same player can ask for
    // different salaries. Without age weight a basis of 50000 gives 1250 * 100 / 10000 * 100 =
    // 1200.
    if (basis < 50000) basis = uint32_t(Get_Zufall(50000, 80000));
    const uint32_t g = uint32_t(100 + (11 - a) * int8_t(alter_gewicht)) * (basis / 40) / 10000 * 100;
    int64_t v = m * w_wert / 100 * prozent / 100;
    if (modus == 1) v >>= 2;
    if (wert) *wert = int32_t(v);
    if (gehalt) *gehalt = int32_t(g);
}

void Calc_Spielerwert_Rund(int platz, int32_t* wert, int32_t* gehalt, int modus, int monate, int prozent)
{
    int32_t w = 0, g = 0;
    // 17 months count as one year and 18 as two; fewer than 6 give 0, which Calc_Spielerwert
    // raises to 1.
    Calc_Spielerwert(platz, modus, prozent, &w, &g, (monate + 6) / 12, 0);
    if (wert) *wert = w / 10000 * 10000;
    if (gehalt) *gehalt = g / 100 * 100;
}

void Get_Gebot_Forderung(const uint8_t* satz, uint32_t* abloese, uint32_t* gehalt, int k)
{
    bool leihe = false;
    uint32_t jahre = 1;
    if (k >= 0 && k < 4) {
        const uint8_t monate = satz[TM_GEBOT_MONATE + k];
        leihe = (monate & 0x80) != 0;
        // a bid of 0 months asks no more than one of twelve
        jahre = uint32_t(std::max((monate & 0x7F) - 1, 0) / 12);
    }
    uint32_t f = Lies_U32(satz + TM_FORDERUNG) / 10000 * 10000;
    if (leihe) f /= 4;
    // A bid of 12 months has jahre 0, one of 13 to 24 has 1. At 25 months a salary of 5000 becomes
    // 140 * 5000 / 10000 * 100 = 7000.
    const uint64_t g = uint64_t(100 + 20 * jahre) * Lies_U32(satz + TM_GEHALT) / 10000 * 100;
    if (abloese) *abloese = f;
    if (gehalt) *gehalt = uint32_t(std::min<uint64_t>(g, UINT32_MAX));
}

void Calc_Gebot_Prozent(int kader_index, const uint8_t* satz, int k, uint32_t* abloese_anteil, uint32_t* gehalt_anteil)
{
    uint32_t forderung = 0, gehalt = 0;
    Get_Gebot_Forderung(satz, &forderung, &gehalt, k);
    const uint64_t gebot_abloese = Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * k);
    uint64_t gebot_gehalt = Lies_U32(satz + TM_GEBOT_GEHALT + 4 * k);
    // a human club's bid counts the bonuses its contract promises on top of
    // the salary; a computer club's salary counts alone
    const int bieter = Lies_I16(satz + TM_BIETER + 2 * k);
    int m = 255;
    if (bieter >= 0 && Get_Manager_Von_Verein(bieter, &m) && m < MANAGER_MENSCHEN && Kader_Tabelle &&
        kader_index >= 0 && kader_index < KADER_TABELLE_GROESSE) {
        Praemien_Vertrag v;
        v.Gehalt = int32_t(std::min<uint64_t>(gebot_gehalt, INT32_MAX));
        v.Monate = satz[TM_GEBOT_MONATE + k];
        std::memcpy(v.Boni, satz + TM_GEBOT_BONI + 7 * k, sizeof v.Boni);
        const int spieler = Kader_Tabelle[kader_index] & KADER_SPIELER_MASKE;
        if (spieler < SPIELER_ANZAHL) gebot_gehalt += uint64_t(std::max(Calc_Praemien_Monat(m, -1, 0, spieler, 1, &v), 0));
    }
    // an asking value of 0 is met by any bid
    uint64_t f = forderung ? gebot_abloese * 100 / forderung : 100;
    uint64_t s = gehalt ? gebot_gehalt * 100 / gehalt : 100;
    // A fee share of 95 passes when the draw is 90-95 and drops to 0 above that; 100 or more
    // passes whatever is drawn.
    if (uint64_t(Get_Zufall(90, 100)) > f) f = 0;
    if (satz[TM_MIN_GEHALT] > s) s = 0;
    if (abloese_anteil) *abloese_anteil = uint32_t(std::min<uint64_t>(f, UINT32_MAX));
    if (gehalt_anteil) *gehalt_anteil = uint32_t(std::min<uint64_t>(s, UINT32_MAX));
}
