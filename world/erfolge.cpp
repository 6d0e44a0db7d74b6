/*
 * Turns the packed season records of the current manager into text lines and chart bars. Both
 * paths get the league result through Get_Liga_Wert but read the two cup bytes straight from
 * Saisonbilanz. Get_Erfolge_Saisons has to run before Make_Erfolge_Eintrag, which leaves seasons
 * beyond Erfolge_Saisons blank.
 */
#include "world/erfolge.h"

#include "world/manager.h"
#include "world/saison.h"
#include "world/texte.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstdio>

int Erfolge_Saisons;
const uint8_t Erfolge_Farben[5] = {5, 0, 3, 1, 4};

namespace {

constexpr int TIER_PLAETZE = 18;
constexpr int FARBE_TEXT = 0x69;
constexpr int FARBE_TITEL = 0xFFE0;

const Manager_Satz& Aktueller_Manager() { return Manager[Manager_Aktuell < MANAGER_SLOTS ? Manager_Aktuell : 0]; }

bool Kernliga_Begonnen() { return Liga_Status.Runden_Gespielt[0] > 0; }

}  // namespace

int Get_Erfolge_Saisons()
{
    Erfolge_Saisons = std::min<int>(Saison_Nummer, 48);
    return 1;
}

int Get_Liga_Wert(int saison)
{
    const Manager_Satz& m = Aktueller_Manager();
    if (saison < 0 || saison >= TITEL_SAISONS) return 0xFF;
    if (saison == std::min<int>(Saison_Nummer, 48) && !Kernliga_Begonnen()) {
        const int liga = Get_Liga_Von_Verein(m.Verein);
        // With a first value of 18 and 18 teams this yields 27, which Get_Saisonbilanz_Text reads
        // as place 9 of tier 1.
        if (liga < LIGEN) return Liga_Status.Erster_Verein[liga] + Liga_Aufbau[liga].teams / 2;
    }
    return m.Saisonbilanz[saison][0];
}

int Get_Saisonbilanz_Text(int saison, std::string& text)
{
    const int v = Get_Liga_Wert(saison);
    if (v >= 0xFE) return FARBE_TEXT;
    if (v == 0) {
        text += Get_Text(1032);
        return FARBE_TITEL;
    }
    // the value counts places across the tiers, both Regionalligen alike, so
    // the tier gives the league: 1-18, 19-36, 37-54 the Regionalliga, 55-72
    const int tier = std::min((v - 1) / TIER_PLAETZE, 3);
    // A value of 40 gives tier 2 and place 4. Tier 3 skips to league 4 because leagues 2 and 3
    // share tier 2.
    const int liga = tier < 3 ? tier : 4;
    const int platz = (v - 1) % TIER_PLAETZE + 1;
    char zahl[8];
    // A one-digit place gets a percent sign in front: 4 comes out as "%4." and 12 as "12."
    std::snprintf(zahl, sizeof zahl, platz < 10 ? "%%%d." : "%d.", platz);
    text += zahl;
    text += Get_Text(1031);
    text += Get_Text(406 + liga);
    return FARBE_TEXT;
}

void Make_Erfolge_Eintrag(int saison, std::string zeilen[3])
{
    const Manager_Satz& m = Aktueller_Manager();
    const long jahr = 1996L + saison + m.Saisons_Entfallen;
    for (int z = 0; z < 3; z++) zeilen[z].clear();
    if (saison > Erfolge_Saisons || saison < 0 || saison >= TITEL_SAISONS) return;
    std::string text[3];
    if (m.Saisonbilanz[saison][0] == 0xFF) {
        for (auto& t : text) t = Get_Text(1035);
    } else {
        Get_Saisonbilanz_Text(saison, text[0]);
        for (int z = 1; z < 3; z++) {
            const int b = m.Saisonbilanz[saison][z];
            // The byte packs a result code in the low five bits and a cup index in the top three:
            // 71 splits into c = 7 and k = 2, giving text 10 and, on the European line, text 426
            // as well.
            const int c = b & 31, k = b >> 5;
            const bool runde_19 = z == 2 && k == 1 && c == 3;
            text[z] = std::string(Get_Text(7 + z)) + ": ";
            text[z] += Get_Text(c == 7 ? 10 : runde_19 ? 19 : 11 + c % 8);
            if (z == 2 && c != 0 && !runde_19) {
                text[z] += Get_Text(1036);
                text[z] += Get_Text(424 + k);
            }
        }
    }
    for (int z = 0; z < 3; z++) {
        char kopf[48];
        std::snprintf(kopf, sizeof kopf, "@TZ0027%ld@TL0064@C%d", jahr, z);
        zeilen[z] = kopf + text[z];
    }
}

int Get_Erfolge_Balken(int saison, Erfolge_Balken* balken)
{
    const Manager_Satz& m = Aktueller_Manager();
    if (saison < 0 || saison >= TITEL_SAISONS) return 0;
    const int x = 9 * saison + 8;
    int n = 0;
    const int v = Get_Liga_Wert(saison);
    if (v < 0xFE) {
        const bool meister = m.Saisonbilanz[saison][0] == 0 && Kernliga_Begonnen();
        int y = 106;
        // The bar grows with the distance from 72 and is cut into tiers stacked at falling y: v =
        // 30 leaves 42, drawn as 18, 18 and 6 pieces at y 106, 88 and 70. Four tiers and two cup
        // bars are the most, so balken needs room for six.
        for (int rest = 72 - v, stufe = 0; rest > 0 && stufe < 4; stufe++) {
            const int h = std::min(rest, TIER_PLAETZE);
            balken[n++] = {x, y, h, meister ? 4 : stufe};
            y -= h;
            rest -= h;
        }
    }
    const int pokal = m.Saisonbilanz[saison][1];
    if (pokal != 0 && pokal != 0xFF) balken[n++] = {x, 194, 3 * pokal, pokal == 7 ? 4 : 2};
    const int europa = m.Saisonbilanz[saison][2];
    if (europa != 0xFF && (europa & 31)) balken[n++] = {x, 282, 3 * (europa & 31), (europa & 31) == 7 ? 4 : europa >> 5};
    return n;
}
