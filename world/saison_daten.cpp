/*
 * Checks the season's start tables against each other and returns the faults as texts.
 * Pruefe_Saison_Daten spreads the calendar entries over an array with one word per day, after
 * Pruefe_Runden has gone through the stage records on their own. Pruefe_Kalender then compares
 * that array with fixed days and with the day counts that Benoetigte_Tage derives from the stage
 * chains. The checks share one fault list and go on after a fault, so a single run reports as much
 * as it can; the tables are only read.
 */
#include "world/saison_daten.h"

#include "world/kalender.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

// The arguments must match the format's specifiers. A text longer than 199 characters is cut off,
// not overrun.
template <class... A>
std::string Text(const char* format, A... a)
{
    char puffer[200];
    std::snprintf(puffer, sizeof puffer, format, a...);
    return puffer;
}

// Calendar days a competition needs: each stage its rounds, twice for two
// legs of a knock-out; the groups of a round and a final beside its match
// for third place share their days.
int Benoetigte_Tage(const Runde_Daten* runden, int id)
{
    // The walk starts at the first record that carries the id; a competition without a record
    // needs 0 days.
    int i = 0;
    while (i < WETTBEWERB_RUNDEN && runden[i].wettbewerb != id) i++;
    int tage = 0;
    // The step limit ends the walk even if the links form a circle, and the bound on i stops it at
    // a link outside the table, which Pruefe_Runden reports but does not repair.
    for (int schritte = 0; i < WETTBEWERB_RUNDEN && schritte < WETTBEWERB_RUNDEN; schritte++) {
        const Runde_Daten& r = runden[i];
        const bool ko = r.flags & RUNDE_KO;
        // Only a knock-out is doubled: 2 rounds with two legs take 4 days. A group's round count
        // already holds both halves, so 4 clubs meeting twice have 6 rounds and take 6 days.
        tage += r.runden * (ko && (r.flags & RUNDE_ZWEI_SPIELE) ? 2 : 1);
        // Link 0 means the end of the chain, so record 0 can never be a following stage.
        if (r.naechste == 0) break;
        i = r.naechste;
    }
    return tage;
}

// Takes the table as WETTBEWERB_RUNDEN records. The tests of a record are independent, so one bad
// record can add several texts.
void Pruefe_Runden(const Runde_Daten* runden, const Liste_Daten* listen, int listen_anzahl,
                   std::vector<std::string>& f)
{
    for (int id = 0; id < WETTBEWERBE; id++) {
        bool da = false;
        for (int i = 0; i < WETTBEWERB_RUNDEN; i++) da |= runden[i].wettbewerb == id;
        if (!da) f.push_back(Text("competition %d has no stage record", id));
    }
    for (int i = 0; i < WETTBEWERB_RUNDEN; i++) {
        const Runde_Daten& r = runden[i];
        if (r.naechste >= WETTBEWERB_RUNDEN || r.naechste_gruppe >= WETTBEWERB_RUNDEN || r.vorige >= WETTBEWERB_RUNDEN)
            f.push_back(Text("record %d links outside the table", i));
        // The `gesetzt` words lie directly before the list, so they too must not reach below word
        // 0 of the array.
        if (r.liste < 0 || r.liste + r.liste_anzahl > WETTBEWERB_VEREINE_WORTE || r.liste - r.gesetzt < 0)
            f.push_back(Text("record %d: club list outside its array", i));
        const bool ko = r.flags & RUNDE_KO;
        if (ko && r.liste_anzahl < 2 * r.teams) f.push_back(Text("record %d: a knock-out list needs 2 x teams words", i));
        if (!ko && r.liste_anzahl < r.teams) f.push_back(Text("record %d: the group list is shorter than its teams", i));
        // a knock-out round d keeps its pairings from word teams - teams / 2^d
        // on, so the last round ends before word teams - teams / 2^rounds
        const int worte = ko ? r.teams - (r.teams >> r.runden) : r.runden * r.teams / 2;
        // A negative first word means that the leg has no result array; whether it needs one is
        // decided below.
        for (int leg = 0; leg < 2; leg++) {
            const int erstes = leg ? r.ergebnis2 : r.ergebnis1;
            if (erstes < 0) continue;
            if (erstes + r.ergebnis_anzahl > WETTBEWERB_ERGEBNIS_WORTE)
                f.push_back(Text("record %d: results outside their array", i));
        }
        // The first leg's array is required of any record, and its size must cover one leg: a
        // knock-out of 64 clubs over 6 rounds needs 64 - 1 = 63 words, a group of 4 over 6 rounds
        // 6 * 4 / 2 = 12.
        if (r.ergebnis1 < 0 || r.ergebnis_anzahl < worte) f.push_back(Text("record %d: too few result words", i));
        if (ko && (r.flags & RUNDE_ZWEI_SPIELE) && r.ergebnis2 < 0) f.push_back(Text("record %d: two legs need two result arrays", i));
        if (!ko && r.teams > 0) {
            // The schedule covers one half, in which each club meets each other once: 4 clubs with
            // two legs have 6 rounds, halved to 3 = 4 - 1.
            const int halb = (r.flags & RUNDE_ZWEI_SPIELE) ? r.runden / 2 : r.runden;
            if (r.spielplan < 0 || halb != r.teams - 1) f.push_back(Text("record %d: the schedule does not fit the group", i));
        }
        // Each round halves the field: 8 clubs allow 3 rounds, a fourth would leave 8 >> 4 = 0.
        if (ko && r.teams > 0 && (r.teams >> r.runden) < 1) f.push_back(Text("record %d: more rounds than clubs", i));
        // the headline names a round by text 411 + base + 1 (+ the round of a
        // knock-out, - 1 for base 1 in its first round): from the last 16 on
        // the name must fit the clubs left (texts 414-417), unless the stage
        // is a qualifying round (base 7, "Qualifikation")
        for (int d = 0; ko && r.teams > 0 && r.darstellung != 7 && d < r.runden; d++) {
            const int n = r.teams >> d;
            // With 32 clubs and base 1 the first round gets text 412 and the second, with 16 clubs
            // left, 412 + 1 + 1 = 414 as wanted. With more than 16 clubs left `soll` is 0 and the
            // name is not tested.
            const int name = 412 + r.darstellung + d - (r.darstellung == 1 && d == 0 ? 1 : 0);
            const int soll = n == 2 ? 417 : n == 4 ? 416 : n == 8 ? 415 : n == 16 ? 414 : 0;
            if (soll && name != soll) f.push_back(Text("record %d: round %d of %d clubs is not named by text %d", i, d, n, soll));
        }
    }
    // record numbers the code reads
    const Runde_Daten& pokal = runden[0];
    if (pokal.wettbewerb != WB_DFB_POKAL || !(pokal.flags & RUNDE_KO) || pokal.teams != 64 || pokal.naechste != 0)
        f.push_back("record 0 must be the German cup: 64 clubs, knock-out, one stage");
    const Runde_Daten& wmq = runden[13];
    bool sieger_da = false, zweiter_da = false;
    for (int k = 0; k < listen_anzahl; k++) {
        for (int j = 0; j < listen[k].anzahl; j++) {
            // `erstes + j` is the word's place in the shared club array; only words inside the
            // group's own list can prove that a preset winner takes part.
            if (listen[k].erstes + j < wmq.liste || listen[k].erstes + j >= wmq.liste + wmq.teams) continue;
            sieger_da |= listen[k].vereine[j] == wmq.sieger;
            zweiter_da |= listen[k].vereine[j] == wmq.zweiter;
        }
    }
    if (wmq.wettbewerb != WB_WM_QUALI || (wmq.flags & RUNDE_KO) || wmq.qualifikanten != 2 ||
        wmq.sieger < NATIONALTEAM_HEIM || wmq.sieger >= VEREINE_ANZAHL || wmq.zweiter < NATIONALTEAM_HEIM ||
        wmq.zweiter >= VEREINE_ANZAHL || !sieger_da || !zweiter_da)
        f.push_back("record 13 must be the World Cup qualifier group with two preset winners from its list");
    // Pairs of record number and competition. Link 0 makes the stage the last one, and a winner
    // below NATIONALTEAM_HEIM is a club, not a national team.
    const int sieger_runden[3][2] = {{15, WB_UEFA_POKAL}, {19, WB_CHAMPIONS_LEAGUE}, {21, WB_POKALSIEGER}};
    for (const auto& s : sieger_runden) {
        const Runde_Daten& r = runden[s[0]];
        if (r.wettbewerb != s[1] || r.naechste != 0 || r.sieger >= NATIONALTEAM_HEIM)
            f.push_back(Text("record %d must be the decided last stage of competition %d", s[0], s[1]));
    }
}

// The last stage of a competition, -1 when it has no record.
int Letzte_Runde(const Runde_Daten* runden, int id)
{
    int i = 0;
    while (i < WETTBEWERB_RUNDEN && runden[i].wettbewerb != id) i++;
    // Unlike Benoetigte_Tage, a link outside the table counts as the end here, so the returned
    // index is valid. Links in a circle run into the step limit and give -1.
    for (int schritte = 0; i < WETTBEWERB_RUNDEN && schritte < WETTBEWERB_RUNDEN; schritte++) {
        if (runden[i].naechste == 0 || runden[i].naechste >= WETTBEWERB_RUNDEN) return i;
        i = runden[i].naechste;
    }
    return -1;
}

// The days the season is built around; every other event day may move.
struct Fester_Tag {
    // Compared as a whole word, so a day that carries a further event bit does not match.
    uint16_t wort;
    // In ascending order, because the days found are collected that way and the two lists are
    // compared element by element.
    std::vector<int> tage;
};
const Fester_Tag FESTE_TAGE[] = {
    {KALENDER_NATIONALKADER, {1}},
    {KALENDER_SOMMERPOKAL, {2, 4, 6, 8, 10, 12, 15, 17, 19, 23, 26, 30}},
    {0x2000, {14}},  // the Super-Cup
    {KALENDER_HALLE, {154, 155, 161, 162, 168, 169, 175, 176, 182, 183, 189, 190}},
    {KALENDER_AUFSTIEG, {318, 322, 325, 329, 332, 336}},
};
// Found by the cup's bit and not by the whole word, so other events may share these days.
constexpr int POKAL_TAGE[] = {35, 63, 126, 252, 287, 315};
constexpr int EREIGNIS_TAGE = 129;

void Pruefe_Kalender(const Runde_Daten* runden, const uint16_t* k, std::vector<std::string>& f)
{
    // Only words without the KALENDER_NACHHOLTAG bit are read as masks: bits 0 to 4 are leagues,
    // bit id + 5 is a competition.
    auto liga_tag = [](uint16_t w) { return !(w & KALENDER_NACHHOLTAG); };
    int ereignisse = 0;
    for (int d = 0; d < KALENDER_TAGE; d++) ereignisse += k[d] != 0;
    if (ereignisse != EREIGNIS_TAGE) f.push_back(Text("the calendar has %d event days, not %d", ereignisse, EREIGNIS_TAGE));
    for (const Fester_Tag& t : FESTE_TAGE) {
        std::vector<int> tage;
        for (int d = 0; d < KALENDER_TAGE; d++)
            if (k[d] == t.wort) tage.push_back(d);
        if (tage != t.tage) f.push_back(Text("the days of word 0x%04X are not the season's", t.wort));
    }
    std::vector<int> pokal;
    for (int d = 0; d < KALENDER_TAGE; d++)
        if (liga_tag(k[d]) && (k[d] & (1 << (WB_DFB_POKAL + 5)))) pokal.push_back(d);
    if (pokal != std::vector<int>(std::begin(POKAL_TAGE), std::end(POKAL_TAGE))) f.push_back("the German cup days are not the season's");
    // the summer cup's first two take the UEFA-Pokal's two empty places, so
    // it is decided before that cup's first day
    int letzter_sommertag = -1, erster_uefa_tag = -1;
    for (int d = 0; d < KALENDER_TAGE; d++) {
        if (k[d] == KALENDER_SOMMERPOKAL) letzter_sommertag = d;
        if (erster_uefa_tag < 0 && liga_tag(k[d]) && (k[d] & (1 << (WB_UEFA_POKAL + 5)))) erster_uefa_tag = d;
    }
    // Sharing a day is a fault too. With no UEFA-Pokal day the value stays -1 and the fault is
    // also reported.
    if (letzter_sommertag >= erster_uefa_tag) f.push_back("the summer cup is not decided before the UEFA-Pokal's first day");
    const int sommer_ende = Letzte_Runde(runden, WB_SOMMERPOKAL);
    if (sommer_ende < 0 || runden[sommer_ende].qualifikanten != 2)
        f.push_back("the summer cup's last stage must give the UEFA-Pokal's two empty places");
    for (int bit = 0; bit < 5; bit++) {
        int n = 0;
        for (int d = 0; d < KALENDER_TAGE; d++) n += liga_tag(k[d]) && (k[d] & (1 << bit));
        const int soll = bit < 4 ? 34 : 22;
        if (n != soll) f.push_back(Text("league bit %d is on %d days, not %d", bit, n, soll));
    }
    // These competitions have a bit of their own; those above WB_SUPERCUP are marked by a whole
    // code word and counted further down.
    for (int id = 0; id <= WB_SUPERCUP; id++) {
        int n = 0;
        for (int d = 0; d < KALENDER_TAGE; d++) n += liga_tag(k[d]) && (k[d] & (1 << (id + 5)));
        const int soll = Benoetigte_Tage(runden, id);
        if (n != soll) f.push_back(Text("competition %d is on %d days; its stages need %d", id, n, soll));
    }
    // The indoor series has a fixed number of days; the other two follow from their stage chains.
    const struct {
        uint16_t code;
        int id;
        int tage;
    } codes[3] = {{KALENDER_HALLE, WB_HALLE, 12},
                  {KALENDER_AUFSTIEG, WB_AUFSTIEG, Benoetigte_Tage(runden, WB_AUFSTIEG)},
                  {KALENDER_SOMMERPOKAL, WB_SOMMERPOKAL, Benoetigte_Tage(runden, WB_SOMMERPOKAL)}};
    for (const auto& c : codes) {
        int n = 0;
        for (int d = 0; d < KALENDER_TAGE; d++) n += k[d] == c.code;
        if (n != c.tage) f.push_back(Text("competition %d is on %d days; it needs %d", c.id, n, c.tage));
    }
    // the first Kernliga's first half ends before the indoor series
    int erster_hallentag = -1;
    for (int d = 0; d < KALENDER_TAGE && erster_hallentag < 0; d++)
        if (k[d] == KALENDER_HALLE) erster_hallentag = d;
    // Rounds are numbered by counting the days with bit 0. Of the 34 rounds 17 make the first
    // half, and since days only rise, rounds before 16 need no test.
    int runde = 0;
    for (int d = 0; d < KALENDER_TAGE; d++) {
        if (!liga_tag(k[d]) || !(k[d] & 1)) continue;
        runde++;
        if ((runde == 16 || runde == 17) && d > erster_hallentag)
            f.push_back(Text("round %d of the 1. Kernliga comes after the first indoor day", runde));
        if (runde == 18 && d < erster_hallentag) f.push_back("round 18 of the 1. Kernliga comes before the first indoor day");
    }
    for (int d = 0; d < KALENDER_TAGE; d++) {
        const uint16_t w = k[d];
        // 0x1E00 is bits 9 to 12, competitions 4 to 7. They may share a day among themselves, but
        // not with a league or another competition.
        if (liga_tag(w) && (w & 0x1E00) && (w & ~0x1E00))
            f.push_back(Text("day %d: a national-team day carries other events", d));
        if (d >= 150 && d <= 200 && liga_tag(w) && (w & 0x1F)) f.push_back(Text("day %d: a league plays in the winter break", d));
        if (d >= 358 && w != 0) f.push_back(Text("day %d: the days from 358 on must be empty", d));
    }
}

}  // namespace

// Record faults come first in the result, then those of the calendar entries, then those of the
// finished calendar.
std::vector<std::string> Pruefe_Saison_Daten(const Runde_Daten* runden, const Kalender_Tag* tage, int tage_anzahl,
                                             const Liste_Daten* listen, int listen_anzahl)
{
    std::vector<std::string> f;
    Pruefe_Runden(runden, listen, listen_anzahl, f);
    uint16_t k[KALENDER_TAGE] = {};
    for (int i = 0; i < tage_anzahl; i++) {
        // Such an entry is dropped, since storing it would write past the day array.
        if (tage[i].tag >= KALENDER_TAGE) {
            f.push_back(Text("calendar entry %d lies beyond the season", i));
            continue;
        }
        // The later entry replaces the earlier one, and the calendar checks see only that word.
        if (k[tage[i].tag]) f.push_back(Text("day %d is given twice", tage[i].tag));
        k[tage[i].tag] = tage[i].wort;
    }
    Pruefe_Kalender(runden, k, f);
    return f;
}

// Runs the same checks on the built-in start tables.
std::vector<std::string> Pruefe_Saison_Daten()
{
    return Pruefe_Saison_Daten(Runden_Start, Kalender_Start, KALENDER_START_ANZAHL, Listen_Start, LISTEN_START_ANZAHL);
}
