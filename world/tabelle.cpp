/*
 * Builds league and group tables in one shared set of counters, Tabelle_Zaehler. A computation
 * clears the counters, walks the match days, turns a day's pairings into slots, adds the results
 * and sorts after chosen days; the previous place is simply what the sort before the last one
 * wrote. The packed games word holds both places above the games count, so adding a result and
 * sorting must each preserve the other's bits. League tables are also kept in a ring of copies
 * together with their inputs, and a hit is copied back into the shared counters instead of being
 * computed.
 */
#include "world/tabelle.h"

#include "system/zahlen.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/spielplan.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <algorithm>
#include <cstring>
#include <iterator>

Tabelle_Zaehler_Satz Tabelle_Zaehler;
uint8_t Tabelle_Vorplatz_Bekannt;

void Clear_Tabelle() { Tabelle_Zaehler = {}; }

void Tabelle_Reset()
{
    Clear_Tabelle();
    Tabelle_Vorplatz_Bekannt = 0;
    Liga_Tabellen_Vergessen();
}

void Add_Tabellen_Ergebnis(const int slots[2], const int tore[2], int art, int bonus)
{
    // One slot out of range drops the match for both sides. Calc_Gruppentabelle relies on this: it
    // fills its pairings with 20 beforehand, so a pair the schedule leaves out adds nothing.
    if (slots[0] < 0 || slots[1] < 0 || slots[0] >= TABELLE_TEAMS || slots[1] >= TABELLE_TEAMS) return;
    auto& t = Tabelle_Zaehler;
    for (int seite = 0; seite < 2; seite++) {
        // With art 0 or 3 neither test holds and both sides count.
        if ((art == TABELLE_HEIM && seite == 1) || (art == TABELLE_GAST && seite == 0)) continue;
        const int s = slots[seite];
        const int eigene = tore[seite] & 31;
        const int andere = tore[1 - seite] & 31;
        t.Tore[s] = uint8_t(t.Tore[s] + eigene);
        t.Gegentore[s] = uint8_t(t.Gegentore[s] + andere);
        // The count wraps inside its own six bits, 63 going to 0, so it cannot carry into the
        // previous place that starts at bit 6.
        t.Spiele[s] = uint16_t((t.Spiele[s] & ~63u) | ((t.Spiele[s] + 1) & 63));
        uint32_t form;
        if (eigene > andere) {
            t.Siege[s]++;
            t.Punkte[s] = int8_t(t.Punkte[s] + 2 + bonus);
            form = FORM_SIEG;
        } else if (eigene == andere) {
            // A draw has no counter of its own; it shows as games less wins and losses. The bonus
            // applies to wins alone.
            t.Punkte[s] = int8_t(t.Punkte[s] + 1);
            form = FORM_UNENTSCHIEDEN;
        } else {
            t.Niederlagen[s]++;
            form = FORM_NIEDERLAGE;
        }
        // A home win and then an away draw give 3, then 3 x 8 + 4 + 2 = 30. Ten whole games fit in
        // the 32 bits; older ones are shifted out at the top.
        t.Form[s] = (t.Form[s] << 3) | (uint32_t(seite) * 4 + form);
    }
}

void Add_Tabellen_Verlegt(int slot)
{
    if (slot < 0 || slot >= TABELLE_TEAMS) return;
    // Code 4 cannot be taken for an away result, since those run from 5 to 7. Games and points
    // stay as they are.
    Tabelle_Zaehler.Form[slot] = (Tabelle_Zaehler.Form[slot] << 3) | FORM_VERLEGT;
}

// For 15 points from 10 games with 20:12 goals the parts are 15, then 128 + 30 - 20 = 138, then
// 256 + 8 = 264, then 20. Leaving out the goals for also takes them out of the difference, because
// both terms use the same local value.
uint32_t Calc_Tabellen_Schluessel(int slot, int flags)
{
    const auto& t = Tabelle_Zaehler;
    const int tore = (flags & SCHLUESSEL_OHNE_TORE) ? 0 : t.Tore[slot];
    const int gegen = (flags & SCHLUESSEL_OHNE_GEGENTORE) ? 0 : t.Gegentore[slot];
    // Both goal counts are bytes, so the difference term lies between 1 and 511 and fits its nine
    // bits without a borrow.
    uint32_t key = uint32_t(tore) | (uint32_t(256 + tore - gegen) << 8);
    if (!(flags & SCHLUESSEL_OHNE_PUNKTE)) {
        const int punkte = std::max<int>(t.Punkte[slot], 0);
        const int spiele = Tabelle_Spiele(t.Spiele[slot]);
        // the games term stays inside its 8 bits, so it never spills into
        // the points above it
        const int vorsprung = std::clamp(128 + 2 * punkte - 2 * spiele, 0, 255);
        key |= (uint32_t(vorsprung) << 17) | (uint32_t(std::min(punkte, 127)) << 25);
    }
    return key;
}

void Sort_Tabelle(int n, int flags)
{
    n = std::clamp(n, 0, TABELLE_TEAMS);
    uint16_t slots[TABELLE_TEAMS];
    uint32_t keys[TABELLE_TEAMS];
    bool ungeordnet = false;
    for (int j = 0; j < n; j++) {
        slots[j] = uint16_t(j);
        keys[j] = Calc_Tabellen_Schluessel(j, flags);
        // Equal neighbours do not count as out of order, so an already ordered table skips the
        // sort and level teams keep their slot order.
        if (j > 0 && keys[j] > keys[j - 1]) ungeordnet = true;
    }
    if (ungeordnet) Sortiere_Quick(slots, keys, uint16_t(n), 0);
    Tabelle_Vorplatz_Bekannt = 0;
    for (int k = 0; k < n; k++) {
        uint16_t& s = Tabelle_Zaehler.Spiele[slots[k]];
        const int alt = Tabelle_Platz(s);
        // After Clear_Tabelle all places are 0, so the first sort leaves the flag at 0; the next
        // one finds places other than 0 as soon as there are two teams.
        if (alt != 0) Tabelle_Vorplatz_Bekannt = 1;
        // The old place moves down to bits 6-10 and the new one goes in from bit 11. A team with 5
        // games that climbs from place 3 to 1 gets 2048 + 192 + 5 = 2245.
        s = uint16_t(k * 2048 + alt * 64 + Tabelle_Spiele(s));
    }
}

void Sort_Tabelle_Liga(int liga, int flags)
{
    if (liga >= 0 && liga < LIGEN) Sort_Tabelle(Liga_Aufbau[liga].teams, flags);
}

void Sort_Tabelle(const Wettbewerb_Runde* runde, int flags)
{
    if (runde) Sort_Tabelle(runde->Teams, flags);
}

int Get_Tabellen_Slot(int n, int platz)
{
    for (int s = 0; s < n && s < TABELLE_TEAMS; s++)
        if (Tabelle_Platz(Tabelle_Zaehler.Spiele[s]) == platz) return s;
    return -1;
}

void Calc_Gruppentabelle(const Wettbewerb_Runde* runde)
{
    Clear_Tabelle();
    if (!runde) return;
    const int teams = std::min<int>(runde->Teams, TABELLE_TEAMS);
    const int bonus = (runde->Flags & RUNDE_DREI_PUNKTE) ? 1 : 0;
    // With all keys equal this numbers the places in slot order, so a group without a result still
    // has distinct places.
    Sort_Tabelle(teams, 0);
    const int r = runde->Gespielt;
    const int halb = (runde->Flags & RUNDE_ZWEI_SPIELE) ? runde->Runden / 2 : runde->Runden;
    for (int d = 0; d < runde->Runden; d++) {
        uint16_t paare[TABELLE_TEAMS];
        std::fill(std::begin(paare), std::end(paare), uint16_t(TABELLE_TEAMS));
        Get_Paarungen(paare, d + 1, halb, runde->Spielplan, 0);
        bool neu = false;
        for (int p = 0; p < teams / 2; p++) {
            // Results lie day after day with teams / 2 entries each: for 4 teams, day index 2
            // starts at entry 4.
            const int index = teams * d / 2 + p;
            if (!runde->Ergebnis[0] || index >= runde->Ergebnis_Anzahl) break;
            const uint16_t w = runde->Ergebnis[0][index];
            if (!Is_Wort_Gespielt(w)) continue;
            const int slots[2] = {paare[2 * p], paare[2 * p + 1]};
            const int tore[2] = {Wort_Tore_Heim(w), Wort_Tore_Gast(w)};
            Add_Tabellen_Ergebnis(slots, tore, TABELLE_BEIDE, bonus);
            neu = true;
        }
        // Sorting after the last two days played makes the earlier order the previous place: with
        // 4 days played it sorts at d = 2 and d = 3. Days beyond the played count are sorted only
        // if they brought a result.
        if ((r >= 3 && d == r - 2) || d == r - 1 || (d > r - 1 && neu)) Sort_Tabelle(teams, 0);
    }
}

uint8_t Tabelle_Bereich[2];

namespace {

// A league's table is asked for many times a day with nothing changed between:
// every human manager's turn, his line-up's strength, his interview and his
// bookings each ask which places his club can still reach, and all managers
// of a league ask for the same table. A computed table is kept with
// everything it was computed from: the range and rule, the league's stand,
// the points its clubs start with (the deductions) and the result bytes of
// the range. It is handed out again only while all of that is the same, so a
// result entered, a game loaded or a new season never meets an old table.
struct Liga_Tabelle_Quelle {
    int liga = -1, von = 0, bis = 0, art = 0, flags = 0, bonus = 0;
    int gespielt = 0, saison = 0, erster = 0;
    const char* const* plan = nullptr;
    int8_t start_punkte[TABELLE_TEAMS] = {};
    // The schedule is compared by its address, not its text, which is why Calc_Tabelle keeps
    // tables of fixed schedules only.
    bool operator==(const Liga_Tabelle_Quelle&) const = default;
};
struct Liga_Tabelle_Vorrat {
    bool belegt = false;
    Liga_Tabelle_Quelle quelle;
    // Rows sit at their own match-day index, and just the rows of the kept range are filled; the
    // others may be left from an earlier entry.
    uint8_t ergebnisse[ERGEBNIS_RUNDEN][ERGEBNIS_PAARUNGEN] = {};
    Tabelle_Zaehler_Satz zaehler = {};
    bool sortiert = false;  // a computation without a sort leaves the flag below alone
    uint8_t vorplatz_bekannt = 0;
};
// The tables of a day: a full and a recent-form table for each league a
// manager plays in, and the tables the season engine asks for.
constexpr int LIGA_TABELLEN_VORRAT = 16;
Liga_Tabelle_Vorrat liga_tabellen[LIGA_TABELLEN_VORRAT];
int liga_tabelle_naechste = 0;
uint32_t gerechnet = 0;

// The result bytes of the match days [von, bis) of a league, as one block.
const uint8_t* Tabelle_Ergebnis_Block(int liga, int von) { return &Liga_Ergebnisse[liga][von][0]; }
size_t Tabelle_Ergebnis_Bytes(int von, int bis) { return von < bis ? size_t(bis - von) * ERGEBNIS_PAARUNGEN : 0; }

Liga_Tabelle_Vorrat* Liga_Tabelle_Finden(const Liga_Tabelle_Quelle& q)
{
    // The comparison of the inputs comes first, so the range and league are known to agree before
    // bytes are compared. An empty range has no bytes and matches on the inputs alone.
    const size_t n = Tabelle_Ergebnis_Bytes(q.von, q.bis);
    for (Liga_Tabelle_Vorrat& v : liga_tabellen)
        if (v.belegt && v.quelle == q &&
            (n == 0 || std::memcmp(&v.ergebnisse[q.von][0], Tabelle_Ergebnis_Block(q.liga, q.von), n) == 0))
            return &v;
    return nullptr;
}

void Liga_Tabelle_Behalten(const Liga_Tabelle_Quelle& q, bool sortiert)
{
    Liga_Tabelle_Vorrat& v = liga_tabellen[liga_tabelle_naechste];
    // The entries are reused in turn, so the one written longest ago is overwritten.
    liga_tabelle_naechste = (liga_tabelle_naechste + 1) % LIGA_TABELLEN_VORRAT;
    v.belegt = true;
    v.quelle = q;
    const size_t n = Tabelle_Ergebnis_Bytes(q.von, q.bis);
    if (n) std::memcpy(&v.ergebnisse[q.von][0], Tabelle_Ergebnis_Block(q.liga, q.von), n);
    v.zaehler = Tabelle_Zaehler;
    v.sortiert = sortiert;
    v.vorplatz_bekannt = Tabelle_Vorplatz_Bekannt;
}

// Only the game's own schedules are fixed; a set of somebody else's may change.
bool Ist_Fester_Spielplan(const char* const* plan)
{
    for (const char* const* s : Spielplan_Texte)
        if (s == plan) return true;
    return plan == nullptr;
}

}  // namespace

void Liga_Tabellen_Vergessen()
{
    for (Liga_Tabelle_Vorrat& v : liga_tabellen) v.belegt = false;
    liga_tabelle_naechste = 0;
}

uint32_t Liga_Tabellen_Gerechnet() { return gerechnet; }

void Calc_Tabelle(int liga, int von, int bis, int modus, int regel)
{
    int flags = 0, bonus = regel;
    // A rule of 5 gives flags 2 (leave out goals for) and a win bonus of 1; a rule of 1 is just
    // the bonus.
    if (regel & 0x0E) {
        flags = regel >> 1;
        bonus = regel & 1;
    }
    Clear_Tabelle();
    // An unknown league leaves an empty table behind, and Tabelle_Bereich as it was.
    if (liga < 0 || liga >= LIGEN) return;
    const int teams = std::min<int>(Liga_Aufbau[liga].teams, TABELLE_TEAMS);
    const int erster = Liga_Status.Erster_Verein[liga];
    if (modus & 4) {
        // a licence condition of kind 3 takes points off
        for (int i = 0; i < teams; i++) {
            int m;
            if (!Get_Manager_Von_Verein(erster + i, &m) || m >= MANAGER_SLOTS) continue;
            const uint8_t auflage = Manager[m].Lizenz_Auflage;
            // The top three bits are the kind, the low five the points: 100 is kind 3 with 4
            // points off. This runs before the look-up, so the deductions become part of what a
            // kept table is matched by.
            if ((auflage >> 5) == 3) Tabelle_Zaehler.Punkte[i] = int8_t(Tabelle_Zaehler.Punkte[i] - (auflage & 31));
        }
        modus &= ~4;
    }
    const int p = Liga_Status.Runden_Gespielt[liga];
    const int vorletzte = p - 1 > 1 ? p - 2 : -1;
    const int letzte = p > 0 ? p - 1 : 0;
    const int saison = std::min<int>(Liga_Status.Runden_Saison[liga], ERGEBNIS_RUNDEN);
    bis = std::max(std::min(bis, saison), 1);
    // The start is not held below the end. An empty range skips the loop, so nothing is added or
    // sorted.
    von = std::max(von, 0);
    Tabelle_Bereich[0] = uint8_t(von);
    Tabelle_Bereich[1] = uint8_t(bis);
    Liga_Tabelle_Quelle q;
    const bool behalten = Ist_Fester_Spielplan(Spielplan_Zeiger[liga]);
    if (behalten) {
        q = {liga, von, bis, modus & 3, flags, bonus, p, saison, erster, Spielplan_Zeiger[liga], {}};
        std::copy(std::begin(Tabelle_Zaehler.Punkte), std::end(Tabelle_Zaehler.Punkte), q.start_punkte);
        if (const Liga_Tabelle_Vorrat* v = Liga_Tabelle_Finden(q)) {
            Tabelle_Zaehler = v->zaehler;
            if (v->sortiert) Tabelle_Vorplatz_Bekannt = v->vorplatz_bekannt;
            return;
        }
    }
    gerechnet++;
    bool sortiert = false;
    for (int d = von; d < bis; d++) {
        uint16_t paare[2 * ERGEBNIS_PAARUNGEN];
        std::fill(std::begin(paare), std::end(paare), uint16_t(KEIN_VEREIN));
        Get_Paarungen(paare, d + 1, saison / 2, Spielplan_Zeiger[liga], erster);
        bool neu = false;
        for (int k = 0; k < teams / 2 && k < ERGEBNIS_PAARUNGEN; k++) {
            // Club numbers become slots by taking off the league's first club.
            const int slots[2] = {paare[2 * k] - erster, paare[2 * k + 1] - erster};
            const uint8_t b = Liga_Ergebnisse[liga][d][k];
            if (Is_Liga_Ergebnis(b)) {
                const int tore[2] = {Liga_Tore_Heim(b), Liga_Tore_Gast(b)};
                Add_Tabellen_Ergebnis(slots, tore, modus & 3, bonus);
                neu = true;
            } else if (Is_Liga_Marke(b, ERGEBNIS_VERLEGT)) {
                Add_Tabellen_Verlegt(slots[0]);
                Add_Tabellen_Verlegt(slots[1]);
            }
        }
        // The last two days of the range are sorted in any case, so the previous place is the one
        // before the range's last day.
        if (d + 2 >= bis || d == vorletzte || d == letzte || (d > letzte && neu)) {
            Sort_Tabelle(teams, flags);
            sortiert = true;
        }
    }
    // Negative points must last until here, or a deduction would be partly forgiven: 4 points off
    // and one win at 2 make -2, shown as 0, and a second win then makes 0 as well.
    for (int i = 0; i < TABELLE_TEAMS; i++) Tabelle_Zaehler.Punkte[i] = std::max<int8_t>(Tabelle_Zaehler.Punkte[i], 0);
    // Stored after the points were raised to 0, so a kept table equals a computed one.
    if (behalten) Liga_Tabelle_Behalten(q, sortiert);
}
