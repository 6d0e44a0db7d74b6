/*
 * Turns a club's stadium record into figures: a season-ticket sale, a comfort score, and monthly
 * upkeep and income. The sale changes stored state: it writes the club's price and ticket count
 * and, for a managed club, the manager's money, season sums and news, while the other calculations
 * return a number for the caller to use. They work on the club's Vereinsstadion record, whose
 * capacities count in thousands. The two monthly sums fetch it through Manager_Stadion and give 0
 * when there is none.
 */
#include "business/stadion.h"

#include "business/spieltag_einnahmen.h"
#include "system/zahlen.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/texte.h"

#include "business/ereignisse.h"
#include "world/stadion_alterung.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Season-ticket tables by the club's league 0-4.
constexpr int32_t DAUERKARTEN_ANSEHEN_ABZUG[5] = {50, 40, 30, 30, 20};
constexpr int32_t DAUERKARTEN_BASIS[5] = {5000, 2000, 1000, 1000, 300};
constexpr int32_t DAUERKARTEN_NORMALPREIS[5] = {300, 270, 240, 240, 225};

}  // namespace

void Calc_Dauerkarten(int verein)
{
    if (verein < 0 || verein >= LIGA_VEREINE_DEUTSCH) return;
    int m = -1;
    // From here on m = -1 stands for a club without a manager; the price, the buyers' reaction and
    // the booking below all branch on it.
    if (!Get_Manager_Von_Verein(verein, &m) || m < 0 || m >= MANAGER_SLOTS) m = -1;
    const int l = std::clamp(Get_Liga_Von_Verein(verein), 0, 4);

    const int a = std::max(0, Calc_Vereins_Ansehen(verein, 1) - DAUERKARTEN_ANSEHEN_ABZUG[l]);
    // League 0 with a standing of 80 gives a = 30; a draw of 35 makes 5,000 + 10,500 = 15,500
    // tickets, and a Spielstufe of 2 then leaves 90 %, 13,950.
    int64_t verkauft = DAUERKARTEN_BASIS[l] + int64_t(Get_Zufall(a, a + 10)) * 300;
    verkauft = (100 - 5 * int64_t(Spielstufe)) * verkauft / 100;

    if (m < 0 || Dauerkarten_Preis[verein] == 0) Dauerkarten_Preis[verein] = uint16_t(DAUERKARTEN_NORMALPREIS[l]);
    const int32_t preis = Dauerkarten_Preis[verein];
    if (m >= 0) {
        // a price above the usual costs buyers, one below wins them; the
        // usual price itself sells 3 % more than a computer club does
        const int32_t dd = preis - DAUERKARTEN_NORMALPREIS[l];
        // In league 0 a price of 340 is 40 too high and loses 3-40 % of the buyers. At 300 both
        // bounds are 3, so r is -3 and 103 % remain. The cap of 80 limits the gain to 180 %.
        const int r = dd > 0 ? Get_Zufall(3, std::clamp(dd, 3, 80)) : -Get_Zufall(3, std::clamp(-dd, 3, 80));
        verkauft = (100 - r) * verkauft / 100;
    }
    verkauft = std::clamp<int64_t>(verkauft, 0, int64_t(Vereinsstadion[verein][ST_GESAMT]) * 90000 / 100);
    // A capacity byte of 255 would allow 229,500 tickets, more than the 16-bit counter holds,
    // hence the second limit.
    Dauerkarten[verein] = uint16_t(std::min<int64_t>(verkauft, UINT16_MAX));

    if (m >= 0) {
        Manager_Satz& mg = Manager[m];
        // Reckoned from the stored count, after both limits, so the money matches the tickets that
        // exist.
        const int32_t einnahme = Begrenzt_32(int64_t(preis) * Dauerkarten[verein]);
        // Book_Geld takes costs as positive amounts, so income goes in negated.
        Book_Geld(m, -einnahme, 1);
        mg.Saison_Einnahmen[0] = Begrenzt_32(int64_t(mg.Saison_Einnahmen[0]) + einnahme);
        int32_t& eintritt = mg.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER];
        eintritt = Begrenzt_32(int64_t(eintritt) + einnahme);
        News_Kontext[KONTEXT_VEREIN] = mg.Verein;
        char zahl[ZAHL_PUFFER + 1] = "";
        Zahl_Text(zahl, Dauerkarten[verein], 0);
        const std::string text = std::string(Get_Text(991)) + zahl + Get_Text(992) + Get_Betrag_DM(einnahme) +
                                 Get_Text(993);
        Send_News_Titel(m, "Finanzspritze!", text.c_str());
    }
}

int Calc_Stadion_Reiz(int verein, int zufall, int* dach)
{
    if (dach) *dach = 0;
    if (verein < 0 || verein >= LIGA_VEREINE_DEUTSCH) return 0;
    // the simplest game level knows no stadium building: the league alone counts
    if (Schwierigkeit == 1) return 80 - 20 * std::clamp(Get_Liga_Bit_Von_Verein(verein), 0, 3);
    const uint8_t* s = Vereinsstadion[verein];
    int32_t wert = 20;
    for (int i = 0; i < ERSTER_BLOCK_TEIL; i++) {
        if (s[ST_LEBENSDAUER + i] == 0) continue;
        // of the indoor items two count only by being there
        const bool nur_da = i < ERSTER_HALLEN_TEIL || i == 16 || i == 17;
        // Check_Einrichtung still gives items 0-13 their level; 16 and 17 are the ones that it
        // reduces to 1.
        wert += (nur_da ? Check_Einrichtung(i, s) : Get_Stadion_Stufe(s, i)) * Stadion_Bauteile[i].gewicht;
    }
    int abzug = 0, sitze = 0, dacher = 0;
    for (int b = 0; b < STADION_BLOECKE; b++) {
        // With zufall set, a block under construction costs 10-12 % of the score and adds no seats
        // or roof. Even eight such blocks take at most 96 %, so the factor stays positive.
        if (s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] != 0 && zufall) {
            abzug += Get_Zufall(10, 12);
            continue;
        }
        const uint8_t f = s[ST_BLOCK_FLAGS + b] & 0x07;
        if (f & BLOCK_SITZE) sitze += s[ST_KAPAZITAET + b];
        if (f & BLOCK_DACH) dacher += s[ST_KAPAZITAET + b];
    }
    wert = (100 - abzug) * wert / 100;
    const int gesamt = s[ST_GESAMT];
    // A stadium with no usable places would divide by zero; it gets no bonus and dach keeps its 0.
    if (gesamt != 0) {
        const int dach_anteil = dacher * 100 / gesamt;
        // 60 % seats add 15 points and an 80 % roof adds 5.
        wert += sitze * 100 / gesamt / 4 + dach_anteil / 16;
        if (dach) *dach = dach_anteil;
    }
    // Rescales the sum: the bare base of 20 gives 15 + 24 = 39, while 114 stays 114.
    return static_cast<int>(90 * wert / 114 + 24);
}

namespace {

// DM a month for each of items 0-13, and per level of the indoor items 14-21
const int32_t UNTERHALT_FEST[ERSTER_HALLEN_TEIL] = {2000, 10000, 10000, 8000, 4000, 20000, 2500,
                                                    2500, 2500,  2500,  2600, 2600, 2600, 2600};
const int32_t UNTERHALT_HALLE[ERSTER_BLOCK_TEIL - ERSTER_HALLEN_TEIL] = {13000, 9000, 9000, 8000,
                                                                         1000,  1500, 1500, 2000};
// DM a month per level that items 0-5 earn
constexpr int EINNAHME_TEILE = 6;
const int32_t EINRICHTUNG_EINNAHME[EINNAHME_TEILE] = {0, 5000, 5000, 4800, 2400, 8000};

// The stadium record of manager m's club; null for the national coach, who
// has none, and for a slot out of range.
const uint8_t* Manager_Stadion(int m)
{
    if (m < 0 || m >= MANAGER_SLOTS) return nullptr;
    const int verein = Manager[m].Verein;
    return verein < STADION_ANZAHL ? Vereinsstadion[verein] : nullptr;
}

}  // namespace

// The fixed amounts alone come to 74,400 DM. The low three bits of an indoor byte are its level,
// so item 14 at level 2 adds 26,000.
int32_t Calc_Stadion_Unterhalt(int m)
{
    const uint8_t* s = Manager_Stadion(m);
    if (!s) return 0;
    int32_t summe = 0;
    for (int32_t betrag : UNTERHALT_FEST) summe += betrag;
    for (int i = ERSTER_HALLEN_TEIL; i < ERSTER_BLOCK_TEIL; i++)
        summe += (s[ST_HALLEN_STUFE + i - ERSTER_HALLEN_TEIL] & 7) * UNTERHALT_HALLE[i - ERSTER_HALLEN_TEIL];
    return summe;
}

// Reads Manager_Aktuell, so that must be set to the wanted manager first. An item with lifetime 0
// earns nothing even if a level is still stored; item 4 at level 4 brings 9,600 DM.
int32_t Calc_Einrichtungen_Einnahme()
{
    const uint8_t* s = Manager_Stadion(Manager_Aktuell);
    if (!s) return 0;
    int32_t summe = 0;
    for (int i = 0; i < EINNAHME_TEILE; i++)
        if (s[ST_LEBENSDAUER + i] != 0) summe += Get_Stadion_Stufe(s, i) * EINRICHTUNG_EINNAHME[i];
    return summe;
}
