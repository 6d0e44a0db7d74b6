#include "setup/spielstand_pruefung.h"

#include <algorithm>

#include "business/leihe.h"
#include "world/formation.h"
#include "world/kalender.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/weltdaten.h"
#include "ui/rechner.h"

#include <vector>

namespace {

constexpr int RUNDEN_MAX = 38;  // a league of 20 clubs; the round histories hold 38
constexpr int HEIMSPIELE_MAX = 19;
constexpr int WOCHEN_MAX = 52;
constexpr int MONATE_MAX = 12;
constexpr int TRANSFERS_MAX = 30;

// The turn order: every entry names one of the four managers, and the first
// Manager_Anzahl entries name each manager in play once.
bool Zug_Reihenfolge_Gut()
{
    bool gesehen[MANAGER_MENSCHEN] = {};
    for (int i = 0; i < MANAGER_MENSCHEN; i++) {
        const uint16_t m = Zug_Reihenfolge[i];
        if (m >= MANAGER_MENSCHEN) return false;
        if (i >= Manager_Anzahl) continue;
        if (m >= Manager_Anzahl || gesehen[m]) return false;
        gesehen[m] = true;
    }
    return true;
}

bool Manager_Gut(const Manager_Satz& m, bool im_spiel)
{
    // the counts of his histories index them
    if (m.Runden_Anzahl > RUNDEN_MAX || m.Heimspiel_Anzahl > HEIMSPIELE_MAX || m.Wochen_Anzahl > WOCHEN_MAX ||
        m.Monate_Anzahl > MONATE_MAX || m.Transfer_Anzahl > TRANSFERS_MAX)
        return false;
    if (!im_spiel) return true;
    // his club, and the board's reference standing, a club number of the leagues
    if (m.Verein >= VEREINE_ANZAHL) return false;
    if (m.Vorstand_Ansehen < 0 || m.Vorstand_Ansehen > VEREINE_ANZAHL) return false;
    return true;
}

// The squad places of a manager in play: the salary is summed into his
// bonuses and costs (at most what the calculator can enter, so that 255 % of
// it five times over stays within 32 bits), the marking partner indexes his
// places, the group is eleven, bench or beyond, the position lies on the
// pitch.
bool Kaderplaetze_Gut(int m)
{
    for (const Kaderplatz& k : Kaderplatz_Tabelle[m]) {
        if (k.Gehalt < 0 || k.Gehalt > RECHNER_HOECHSTWERT) return false;
        if (k.Deckung >= KADERPLATZ_PLAETZE && k.Deckung != 255) return false;
        if (k.Gruppe > 2) return false;
        if (!Auf_Dem_Feld(k.Position_X, k.Position_Y)) return false;
    }
    return true;
}

// Every formation preset puts its eleven on the pitch: the automatic line-up
// copies them into the squad places, a computer club plays them as they are.
bool Formationen_Gut()
{
    for (const auto& manager : Formation_Tabelle)
        for (const auto& art : manager)
            for (const auto& preset : art)
                for (int i = 0; i < FORMATION_SPIELER; i++)
                    if (!Auf_Dem_Feld(preset[i], preset[FORMATION_SPIELER + i])) return false;
    return true;
}

// A loan names a player of the world lent by one club with a squad to
// another, and he stands in the borrower's squad: its end takes him out there
// and puts him into the owner's. A player is on loan once.
bool Leihen_Gut()
{
    if (!Kader_Tabelle) return true;
    std::vector<bool> verliehen(SPIELER_ANZAHL, false);
    for (const uint32_t leihe : Leihliste) {
        if (leihe == 0) continue;
        const uint32_t s = Get_Feld(leihe, LEIHE_SPIELER), besitzer = Get_Feld(leihe, LEIHE_BESITZER),
                       leiher = Get_Feld(leihe, LEIHE_LEIHER);
        if (s >= uint32_t(SPIELER_ANZAHL) || besitzer >= uint32_t(LIGA_VEREINE) || leiher >= uint32_t(LIGA_VEREINE) ||
            besitzer == leiher || verliehen[s])
            return false;
        verliehen[s] = true;
        if (!Steht_Im_Kader(int(leiher), int(s))) return false;
    }
    return true;
}

// A player stands in one club's squad or among the club-less at most once:
// two squads would both play, pay and sell him. The national squad, the
// market and courting places and the reserve places name players who stand
// in a squad as well.
bool Kader_Eindeutig()
{
    if (!Kader_Tabelle) return true;
    std::vector<bool> gesehen(SPIELER_ANZAHL, false);
    for (int i = 0; i < ERSTER_NATIONAL_PLATZ; i++) {
        if (i >= ERSTER_TRANSFER_PLATZ && i < ERSTER_FREI_INLAND_PLATZ) continue;
        const int s = Kader_Tabelle[i] & KADER_SPIELER_MASKE;
        if (s >= SPIELER_ANZAHL) continue;
        if (gesehen[size_t(s)]) return false;
        gesehen[size_t(s)] = true;
    }
    return true;
}

// The absolute day: a season runs 364 or 371 days from its first Saturday,
// so the day lies within the seasons played and the one under way. Every date
// is counted from it year by year.
bool Tag_Gut()
{
    return uint64_t(Tag_Absolut) <= (uint64_t(Saison_Nummer) + 1) * 371;
}

}  // namespace

bool Spielstand_Werte_Pruefen()
{
    if (Manager_Anzahl > MANAGER_MENSCHEN) return false;
    if (Manager_Aktuell >= MANAGER_SLOTS || Zug_Index > MANAGER_MENSCHEN) return false;
    if (!Zug_Reihenfolge_Gut()) return false;
    for (int m = 0; m < MANAGER_SLOTS; m++)
        if (!Manager_Gut(Manager[m], m < Manager_Anzahl)) return false;
    for (int m = 0; m < Manager_Anzahl; m++)
        if (!Kaderplaetze_Gut(m)) return false;
    if (!Kader_Eindeutig() || !Tag_Gut() || !Formationen_Gut() || !Leihen_Gut()) return false;
    // the clubs' first numbers carry the stadium capacities over to the loaded game
    if (Vereins_Identitaet && !Vereins_Identitaet_Gut()) return false;
    // a league's rounds played pick its column of the place history
    for (int l = 0; l < LIGA_ANZAHL; l++) {
        int grenze = std::min(RUNDEN_MAX, 3 * PLATZ_HISTORIE_WORTE);
        if (Liga_Status.Runden_Saison[l]) grenze = std::min<int>(grenze, Liga_Status.Runden_Saison[l]);
        if (Liga_Status.Runden_Gespielt[l] > grenze) return false;
    }
    if (Kalender_Cursor >= KALENDER_TAGE) return false;
    return true;
}
