/*
 * Picks the national squad by value and lends manager slot 0 to the national coach. Both parts
 * rest on Swap_Manager_Platz, which exchanges slot 0 with the parking slot and, called again with
 * the same pair, puts everything back. Nationaltrainer_Tausch records whether a coach is swapped
 * in: Start_Nationaltrainer sets it, End_Nationaltrainer clears it, and Make_Nationalkader reads
 * it to decide whether it must swap for itself while the line-up is made.
 */
#include "world/nationalteam.h"

#include "business/spielstaerke.h"
#include "match/schuetze.h"
#include "world/dataload.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/prognose.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int KADER_QUOTE[4] = {3, 5, 7, 5};
constexpr int QUOTE_MAX = 7;
constexpr int PARKPLATZ = 4;

}  // namespace

void Clear_Nationalkader()
{
    for (int i = 0; i < KADER_DEUTSCH; i++) Kader_Tabelle[ERSTER_NATIONAL_PLATZ + i] = KADER_LEER;
}

int Is_Nationalspieler(int platz)
{
    if (platz < 0 || platz >= KADER_TABELLE_GROESSE) return 0;
    const int s = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    // A number outside the player range means nobody stands here; without this test an empty place
    // could match an empty national one.
    if (s >= SPIELER_ANZAHL) return 0;
    for (int i = 0; i < KADER_DEUTSCH; i++)
        if ((Kader_Tabelle[ERSTER_NATIONAL_PLATZ + i] & KADER_SPIELER_MASKE) == s) return 1;
    return 0;
}

int Calc_Nationalspieler_Wert(int platz)
{
    const int s = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    if (s >= SPIELER_ANZAHL) return 0;
    const uint32_t a = Spieler_Wort_A[s], b = Spieler_Wort_B[s];
    if (Get_Feld(a, A_STATUS) != 0 && Get_Feld(b, B_AUSFALL) != 0) return 0;
    if (Get_Spieler_Land(s) != 0) return 0;
    int wert = Calc_Spielerstaerke(a, 0);
    const int pos = int(Get_Feld(b, B_POSITION));
    // The half is cut to a whole number: 9 goals and 5 assists add 9 + 2 = 11.
    if (pos == POS_MITTELFELD || pos == POS_ANGRIFF)
        wert += int(Get_Feld(b, B_TORE)) + int(Get_Feld(Spieler_Wort_C[s], C_VORLAGEN)) / 2;
    if (platz >= ERSTER_AUSLAND_PLATZ) wert = wert * 11 / 10;
    return wert;
}

int Make_Nationalkader()
{
    Clear_Nationalkader();
    Start_Nationaltrainer();
    // True when no coach is swapped in, so this call makes the swap itself and must undo it before
    // returning.
    const bool getauscht = !Nationaltrainer_Tausch;
    if (getauscht) Swap_Manager_Platz(PARKPLATZ, 0);

    // per position the best values, smallest kept last
    int wert[4][QUOTE_MAX] = {}, platz[4][QUOTE_MAX] = {};
    for (int p = 0; p < ERSTER_TRANSFER_PLATZ; p++) {
        const int w = Calc_Nationalspieler_Wert(p);
        if (w <= 0) continue;
        const int pos = int(Get_Feld(Spieler_Wort_B[Kader_Tabelle[p] & KADER_SPIELER_MASKE], B_POSITION));
        const int n = KADER_QUOTE[pos];
        // An unfilled place holds 0; once the quota is full, a tie with the last value does not
        // get in.
        if (w <= wert[pos][n - 1]) continue;
        // enters behind every value at least as big, so earlier finds rank higher
        int i = n - 1;
        // With keepers at 80, 70, 60, a 75 pushes out the 60 and gives 80, 75, 70.
        while (i > 0 && wert[pos][i - 1] < w) {
            wert[pos][i] = wert[pos][i - 1];
            platz[pos][i] = platz[pos][i - 1];
            i--;
        }
        wert[pos][i] = w;
        platz[pos][i] = p;
    }
    for (int pos = 0; pos < 4; pos++)
        for (int i = KADER_QUOTE[pos] - 1; i >= 0; i--)
            if (wert[pos][i] > 0) Add_Spieler_Kader(0, platz[pos][i], -1, ERSTER_NATIONAL_PLATZ);

    // The choice is set to 1 just for this line-up, then put back.
    const uint8_t wahl = Formation_Wahl[0][0];
    Formation_Wahl[0][0] = 1;
    Make_Aufstellung(NATIONALTEAM_HEIM, AUFSTELLUNG_MENSCH);
    Formation_Wahl[0][0] = wahl;
    if (getauscht) Swap_Manager_Platz(PARKPLATZ, 0);
    return Nationaltrainer_Tausch;
}

void Swap_Manager_Platz(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= MANAGER_SLOTS || b >= MANAGER_SLOTS) return;
    std::swap(Manager[a], Manager[b]);
    std::swap(Kaderplatz_Tabelle[a], Kaderplatz_Tabelle[b]);
    // the shots counted against and for his club belong to the club's record
    std::swap(Schuss_Tabelle[a], Schuss_Tabelle[b]);
    std::swap(Prognose_Korrektur[a], Prognose_Korrektur[b]);
    // the office layout goes with its manager
    std::swap(Hotspot_Tabelle[a], Hotspot_Tabelle[b]);
}

void Start_Nationaltrainer()
{
    // A second start while one is in force could swap the records back and overwrite the saved
    // count with 1.
    if (!(Spielmodus & SPIELMODUS_NATIONAL) || Nationaltrainer_Tausch) return;
    Manager_Anzahl_Gesichert = Manager_Anzahl;
    if (Kalender_Cursor == 1) Vereins_Flags[NATIONALTEAM_HEIM] &= uint8_t(~F_MENSCH);
    const int anzahl = std::min<int>(Manager_Anzahl, MANAGER_MENSCHEN);
    for (int i = 0; i < anzahl; i++) {
        if (!(Manager[i].Nationaltrainer || Spielmodus == SPIELMODUS_NATIONAL ||
              (anzahl == 1 && Spielmodus == (SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL))))
            continue;
        // Copied before the swap, so the record that arrives in slot 0 bears the coach's name and
        // portrait.
        std::memcpy(Manager[PARKPLATZ].Name, Manager[i].Name, sizeof Manager[i].Name);
        Manager[PARKPLATZ].Portrait = Manager[i].Portrait;
        Manager_Anzahl = 1;
        Swap_Manager_Platz(PARKPLATZ, 0);
        Manager[0].Verein = NATIONALTEAM_HEIM;
        Make_Aufstellung(NATIONALTEAM_HEIM, AUFSTELLUNG_MENSCH);
        Nationaltrainer_Tausch = 1;
        if (Kalender_Cursor == 1) Vereins_Flags[NATIONALTEAM_HEIM] |= F_MENSCH;
        break;
    }
}

void End_Nationaltrainer()
{
    if (!Nationaltrainer_Tausch || !(Spielmodus & SPIELMODUS_NATIONAL)) return;
    // The same exchange again: the club's record returns to slot 0, the coach's to the parking
    // slot.
    Swap_Manager_Platz(PARKPLATZ, 0);
    Manager_Anzahl = Manager_Anzahl_Gesichert;
    Nationaltrainer_Tausch = 0;
}
