/*
 * Supplies the transfer market with players and lets clubs bid for them. The supply step splits a
 * random number of new listings between two free pools and two groups of clubs, then draws the
 * players by chance. A bid scores the clubs against one player, picks the best one that still has
 * a free squad place and writes its terms into the first free bidder slot, after which a human
 * manager may be asked. While a Bieter_Runde lives, squads and loans are read through the shared
 * `Runde`, but the standing bids are counted again for each bid. Many steps draw random numbers,
 * so adding, dropping or reordering a draw changes the results that follow.
 */
#include "business/assistent_transfer.h"

#include "business/spielerwert.h"
#include "business/transfermarkt.h"
#include "business/werbung.h"
#include "match/spieltag.h"
#include "system/fehler.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/platzkurve.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

uint8_t Verkauf_Wechsel;

namespace {

// Indexed by position group. The sums are 20 players for a German club and 15 for a foreign one.
const uint8_t MINIMUM_DEUTSCH[4] = {2, 6, 7, 5};
const uint8_t MINIMUM_AUSLAND[4] = {2, 4, 5, 4};
// The strength a club of the league should reach, and what its table place
// adds to it (0-based places).
const int LIGA_ZIEL[LIGEN] = {69, 46, 23, 23, 5, 80, 90, 75, 75};
const int PLATZ_ZIEL[20] = {23, 22, 21, 19, 18, 17, 16, 14, 13, 12, 11, 10, 9, 7, 6, 5, 4, 3, 2, 0};
// The public places a supply step fills at most.
constexpr int ANGEBOT_GRENZE = 37;

// The range test comes first, so -1 and other numbers outside the club table simply count as not
// human.
bool Ist_Mensch(int verein) { return verein >= 0 && verein < VEREINE_ANZAHL && (Vereins_Flags[verein] & F_MENSCH); }

// Returns the manager slot of the club or -1. A slot at or beyond MANAGER_SLOTS also gives -1, so
// callers may index `Manager` once they have tested for a negative result.
int Assistent_Mensch_Manager(int verein)
{
    int m = 255;
    return Get_Manager_Von_Verein(verein, &m) && m < MANAGER_SLOTS ? m : -1;
}

// A squad entry can carry further bits beside the player number, so it is masked before it is
// compared or used as an index.
int Spieler_Auf(int platz) { return Kader_Tabelle[platz] & KADER_SPIELER_MASKE; }
bool Besetzt(int platz) { return Spieler_Auf(platz) < SPIELER_ANZAHL; }

// The players standing on the 40 public places and the 4 private ones.
std::bitset<SPIELER_ANZAHL> Spieler_Am_Markt(int plaetze)
{
    std::bitset<SPIELER_ANZAHL> am_markt;
    for (int i = 0; i < plaetze; i++)
        if (Besetzt(ERSTER_TRANSFER_PLATZ + i)) am_markt.set(size_t(Spieler_Auf(ERSTER_TRANSFER_PLATZ + i)));
    return am_markt;
}

// Zero entries of the loan list are unused and are skipped before their player field can match.
bool Verliehen(int spieler)
{
    for (uint32_t l : Leihliste)
        if (l && int(Get_Feld(l, LEIHE_SPIELER)) == spieler) return true;
    return false;
}

// Two values of 0-3 packed into the club's state word, in bits 14-15 and 12-13. Set_Vereins_Taktik
// rewrites bits 8-11 of the same word and must leave these alone.
int Buying_Boldness(int verein) { return (Vereins_Zustand[verein] >> 14) & 3; }
int Selling_Reluctance(int verein) { return (Vereins_Zustand[verein] >> 12) & 3; }

// A computer club's pick: its score, and what the score is about.
struct Kandidat {
    int wert;
    int verein;
    int gruppe;
};
void Sortiere_Absteigend(std::vector<Kandidat>& k)
{
    // equal scores keep their order of arrival
    std::stable_sort(k.begin(), k.end(), [](const Kandidat& a, const Kandidat& b) { return a.wert > b.wert; });
}

// Whether the human manager's assistant buys on the market for him.
bool Assistent_Kauft(int m) { return m >= 0 && Manager[m].Automatik_Einstellungen[AUTOMATIK_TRANSFER] != 0; }

}  // namespace

const uint8_t* Get_Kader_Minimum(int verein)
{
    return verein >= 0 && verein < LIGA_VEREINE_DEUTSCH ? MINIMUM_DEUTSCH : MINIMUM_AUSLAND;
}

int Count_Auslaender(int verein, int erster, int anzahl, int land)
{
    if (!Kader_Tabelle) return 0;
    int n = 0;
    for (int i = 0; i < anzahl; i++) {
        const int spieler = Spieler_Auf(erster + i);
        if (spieler < SPIELER_ANZAHL && Get_Spieler_Land(spieler) != land) n++;
    }
    // A lent-out player still counts for his owner, although he stands in no squad entry of that
    // club.
    for (uint32_t l : Leihliste) {
        const int spieler = int(Get_Feld(l, LEIHE_SPIELER));
        if (l && int(Get_Feld(l, LEIHE_BESITZER)) == verein && spieler < SPIELER_ANZAHL && Get_Spieler_Land(spieler) != land)
            n++;
    }
    return n;
}

int Find_Freier_Spieler(int erster, int ende)
{
    if (!Kader_Tabelle) return 0;
    const std::bitset<SPIELER_ANZAHL> am_markt = Spieler_Am_Markt(TRANSFERMARKT_PLAETZE);
    std::vector<int> frei;
    for (int x = std::max(erster, 0); x < ende && x < KADER_TABELLE_GROESSE; x++) {
        const int spieler = Spieler_Auf(x);
        if (spieler < SPIELER_ANZAHL && !am_markt.test(size_t(spieler)) && !Verliehen(spieler)) frei.push_back(x);
    }
    // The result 0 means that nobody was found. Calc_Transfermarkt_Angebot relies on this to stop
    // drawing from an empty pool.
    if (frei.empty()) {
        Programm_Fehler(38);
        return 0;
    }
    return frei[size_t(Get_Zufall(0, int(frei.size()) - 1))];
}

// Works in two stages: the computer clubs of one parity are scored by their surplus, then the list
// is walked from the highest score down until a random draw in some squad hits a player who may be
// listed.
void Find_Verkaufs_Spieler(int erster, int ende)
{
    if (!Kader_Tabelle) return;
    // One table serves the whole range, chosen by its first club, so a range must not mix German
    // and foreign clubs.
    const uint8_t* minimum = Get_Kader_Minimum(erster);
    Verkauf_Wechsel ^= 1;
    std::vector<Kandidat> kandidaten;
    for (int c = erster + Verkauf_Wechsel; c < ende && c < LIGA_VEREINE; c += 2) {
        if (Ist_Mensch(c)) continue;
        int k_erster = 0, plaetze = 0;
        Get_Kader_Bereich(c, &k_erster, &plaetze);
        const int m = Count_Spieler_Einsatzbereit(c, 3);
        int n[4] = {};
        // The count also includes lent-out players and can exceed the squad's places, hence the
        // second bound, which keeps the loop out of the next club's entries.
        for (int i = 0; i < m && i < plaetze; i++)
            if (Besetzt(k_erster + i)) n[Get_Feld(Spieler_Wort_B[Spieler_Auf(k_erster + i)], B_POSITION)]++;
        int basis = 0, gruppe = 0;
        // Four keepers are always too many, three in half of the cases. The base of over 100 puts
        // such a club ahead of an ordinary surplus, which brings only 8 per player.
        if (n[0] > Get_Zufall(0, 1) + 2) {
            basis = n[0] + 100;
        } else {
            if (m < 14 || Get_Zufall(0, 2 * Selling_Reluctance(c) + 2) == 0) continue;
            int ueberschuss = 0;
            // The strict comparison lets the earlier group win a tie. Without any surplus the base
            // stays 0 and a random outfield group is offered.
            for (int g = 1; g < 4; g++)
                if (n[g] - minimum[g] > ueberschuss) ueberschuss = n[g] - minimum[g], gruppe = g;
            if (ueberschuss == 0) gruppe = Get_Zufall(1, 3);
            basis = 8 * ueberschuss;
            // A nearly full squad adds pressure to sell: with 24 places a German club counts as
            // full from 21, so 23 players add 8.
            const int voll = plaetze - (c < LIGA_VEREINE_DEUTSCH ? 3 : 2);
            if (m > voll) basis += 4 * (m - voll);
        }
        // Chance moves the base by up to 5 either way. A surplus of 3 gives a base of 24 and a
        // score between 76 and 116, so a club with a slightly smaller surplus can still come
        // first.
        const int wert = 4 * (basis + Get_Zufall(0, 5) - Get_Zufall(0, 5));
        kandidaten.push_back({wert, c, gruppe});
    }
    if (kandidaten.empty()) {
        // When no foreign club qualifies, a German one sells instead. That call starts at 0 and
        // therefore cannot recurse again; it also flips the parity once more.
        if (erster != 0)
            Find_Verkaufs_Spieler(0, LIGA_VEREINE_DEUTSCH);
        else
            Programm_Fehler(40);
        return;
    }
    Sortiere_Absteigend(kandidaten);
    const std::bitset<SPIELER_ANZAHL> am_markt = Spieler_Am_Markt(TRANSFERMARKT_PLAETZE);
    for (const Kandidat& k : kandidaten) {
        int k_erster = 0, plaetze = 0;
        Get_Kader_Bereich(k.verein, &k_erster, &plaetze);
        const int m = std::min(Count_Spieler_Einsatzbereit(k.verein, 2), plaetze);
        if (m <= 0) continue;
        // The draws are bounded because a squad may hold no player who passes the tests below; the
        // next best club then gets its turn.
        for (int versuch = 0; versuch < 35; versuch++) {
            const int x = k_erster + Get_Zufall(0, m - 1);
            const int spieler = Spieler_Auf(x);
            if (spieler >= SPIELER_ANZAHL) continue;
            const uint32_t b = Spieler_Wort_B[spieler];
            if (int(Get_Feld(b, B_POSITION)) != k.gruppe || (b & B_KADER_FLAG) || Verliehen(spieler) ||
                am_markt.test(size_t(spieler)))
                continue;
            Add_Transfermarkt_Spieler(x);
            return;
        }
    }
    // every candidate failed its draws: nobody is listed this time
}

// First decides how many players each of the four sources supplies, then fetches them. All shares
// are fixed before the first listing, so the counts taken here are not updated while places fill.
void Calc_Transfermarkt_Angebot()
{
    if (!Kader_Tabelle) return;
    const std::bitset<SPIELER_ANZAHL> am_markt = Spieler_Am_Markt(TRANSFERMARKT_OEFFENTLICH);
    int markt = 0;
    for (int i = 0; i < TRANSFERMARKT_OEFFENTLICH; i++) markt += Besetzt(ERSTER_TRANSFER_PLATZ + i);
    int verfuegbar[2] = {};  // domestic, foreign pool
    // The comparison serves as the index: 0 for the domestic pool, 1 for the foreign one.
    for (int x = ERSTER_FREI_INLAND_PLATZ; x < ERSTER_NATIONAL_PLATZ; x++)
        if (Besetzt(x) && !am_markt.test(size_t(Spieler_Auf(x)))) verfuegbar[x >= ERSTER_FREI_AUSLAND_PLATZ]++;

    int n = Get_Zufall(2, 22);
    // With 30 places taken and a draw of 15, only 7 remain to be shared out.
    if (markt + n > ANGEBOT_GRENZE) n = ANGEBOT_GRENZE - markt;
    if (n <= 0) return;
    // shares: domestic pool, domestic clubs, foreign pool, foreign clubs
    int s[4] = {};
    // a crowded pool is thinned first
    for (int zaehler = verfuegbar[0]; n > 0 && zaehler > 54; zaehler--) n--, s[0]++;
    // Each pool player above the threshold takes one of the n listings: 17 available foreign
    // players use up 3, if that many are left.
    for (int zaehler = verfuegbar[1]; n > 0 && zaehler > 14; zaehler--) n--, s[2]++;
    const int ANTEIL[4] = {47, 35, 10, 8};
    // The division rounds down, so part of n can be lost: a remaining 10 gives 4, 3, 1 and 0.
    for (int i = 0; i < 4; i++) s[i] += ANTEIL[i] * n / 100;
    // A pool cannot supply more than it holds, and half of the shortfall passes to the clubs of
    // the same side: a share of 9 with 5 available becomes 5, with 2 more from the clubs.
    if (s[0] > verfuegbar[0]) s[1] += (s[0] - verfuegbar[0]) / 2, s[0] = verfuegbar[0];
    if (s[2] > verfuegbar[1]) s[3] += (s[2] - verfuegbar[1]) / 2, s[2] = verfuegbar[1];
    // Small numbers vanish in the rounding, as n = 2 gives four zero shares, so German clubs step
    // in with 2 to 4 sales.
    if (s[0] + s[1] + s[2] + s[3] < 4) s[1] += Get_Zufall(2, 4);
    if (s[3] == 0 && s[1] != 0 && Get_Zufall(0, 10) == 5) s[1]--, s[3]++;

    // A drawn pool player may have a contract offer pending and is refused;
    // the draws are bounded so that such players cannot hold the step.
    const auto Pool = [](int anzahl, int erster, int ende) {
        for (int gelistet = 0, fehl = 0; gelistet < anzahl && fehl < 100;) {
            const int x = Find_Freier_Spieler(erster, ende);
            if (x == 0) return;  // the pool is empty
            if (Add_Transfermarkt_Spieler(x))
                gelistet++;
            else
                fehl++;
        }
    };
    Pool(s[0], ERSTER_FREI_INLAND_PLATZ, ERSTER_FREI_AUSLAND_PLATZ);
    // Each call flips Verkauf_Wechsel, so repeated calls alternate between the two halves of the
    // clubs.
    for (int i = 0; i < s[1]; i++) Find_Verkaufs_Spieler(0, LIGA_VEREINE_DEUTSCH);
    Pool(s[2], ERSTER_FREI_AUSLAND_PLATZ, ERSTER_NATIONAL_PLATZ);
    for (int i = 0; i < s[3]; i++) Find_Verkaufs_Spieler(LIGA_VEREINE_DEUTSCH, LIGA_VEREINE);
}

namespace {

// What a club's interest in a player reads of its squad: the players
// registered to it (injured and lent-out counted) and its four lines.
struct Kader_Lage {
    int registriert = 0;
    int staerke = 0;  // the sum of the four line averages
    int n[4] = {};
};

// The player count is passed in because the bidding has already counted the squad and need not do
// so twice.
Kader_Lage Lies_Kader_Lage(int verein, int registriert)
{
    Kader_Lage k;
    k.registriert = registriert;
    int16_t s[4] = {};
    uint8_t anzahl[4] = {};
    Calc_Team_Staerke_Gruppen(verein, STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2, s, anzahl);
    for (int g = 0; g < 4; g++) {
        k.staerke += s[g];
        k.n[g] = anzahl[g];
    }
    return k;
}

// Adds up the score by which clubs are ranked for a player. It contains random draws, so two calls
// with the same arguments can differ, and it can be negative.
int Kauf_Interesse(int verein, const Kader_Lage& k, int spieler, int gebote, int* ehrgeiz)
{
    const int c = verein;
    const bool deutsch = c < LIGA_VEREINE_DEUTSCH;
    const int land = deutsch ? 0 : Get_Liga_Stufe(c);
    const int e = Get_Spieler_Land(spieler);
    const uint32_t wa = Spieler_Wort_A[spieler];
    const int q = int(Get_Feld(Spieler_Wort_B[spieler], B_POSITION));
    const int a = int(Get_Feld(wa, A_FAEHIGKEIT_1) + Get_Feld(wa, A_FAEHIGKEIT_2)) / 2;
    const int r = k.registriert;
    const int* n = k.n;
    const int t = k.staerke / 4;
    // A nationality code above 4 earns the bonus at every club, a lower one only at clubs of that
    // country.
    int wert = (e == land || e > 4) ? 70 : 0;
    // a club behind the strength its table place asks for wants the better player
    int b = 0;
    const int liga = Get_Liga_Von_Verein(c);
    if (liga < LIGEN && Liga_Status.Runden_Gespielt[liga] > 10) {
        // In league 0 the leader's target is 69 + 23 = 92. With a team strength of 80 and a player
        // of 85 the gap b is 12; a player no better than the team leaves it at 0.
        const int ziel = LIGA_ZIEL[liga] + PLATZ_ZIEL[std::clamp(Get_Tabellenplatz(c), 0, 19)];
        if (t < ziel && t < a) b = ziel - t;
    }
    const int d = std::abs(a - t);
    // A gap b widens the accepted difference in strength. With b = 0 and d = 4 a draw of 5 to 13
    // gives 10 * 16 + 100 = 260 points, a draw of 3 or 4 costs 32. When the test passes, d is at
    // most b + 12, so the bonus never falls below 132.
    if (d < Get_Zufall(b + 3, b + 13))
        wert += (b + 14 - d) * 16 + 100;
    else
        wert -= 8 * d;
    // Each player above the minimum costs 256 points, while an exactly met minimum still earns 64.
    // A club with a single keeper has a need of 1, which becomes 2 + 4 = 6 and earns 384 for
    // another.
    const int bedarf = Get_Kader_Minimum(c)[q] - n[q];
    if (bedarf < 0) {
        wert += 256 * bedarf;
    } else {
        int v_bedarf = bedarf + 1;
        if (q == 0 && n[0] < 2) v_bedarf += 4 * (2 - n[0]);
        wert += 64 * v_bedarf;
        // These extras go only to a score that is already positive, so boldness cannot rescue an
        // unsuitable player.
        if (wert > 1) {
            if (t > Get_Zufall(90, 98) && d < Get_Zufall(0, 20)) wert += Get_Zufall(10, 40);
            wert += 16 * Buying_Boldness(c);
        }
    }
    const int l_min = deutsch ? 17 : 14;
    if (r < l_min) {
        // A German club with 13 players and 3 standing bids counts as 14 and lacks 3. It gains 384
        // points if the player is within 24 of its strength. One bid alone counts nothing, since
        // the half is rounded down.
        const int luecke = l_min - (r + gebote / 2);
        if (luecke > 0 && d < 5 * luecke + 10) wert += 128 * luecke;
    }
    if (ehrgeiz) *ehrgeiz = b;
    return wert;
}

}  // namespace

// Reads the squad afresh even while a round is open, so it neither uses nor fills the readings in
// `Runde`.
int Calc_Kauf_Interesse(int verein, int spieler, int gebote, int* ehrgeiz)
{
    return Kauf_Interesse(verein, Lies_Kader_Lage(verein, Count_Spieler_Einsatzbereit(verein, 3)), spieler, gebote, ehrgeiz);
}

int Count_Gebote_Am_Markt(int verein)
{
    int n = 0;
    for (int i = 0; i < TRANSFERMARKT_OEFFENTLICH; i++) {
        // The bidder slots of an empty place are ignored, whatever they still contain.
        if (!Besetzt(ERSTER_TRANSFER_PLATZ + i)) continue;
        for (int k = 0; k < TM_BIETER_ANZAHL; k++) n += Lies_I16(Transfermarkt_Plaetze[i] + TM_BIETER + 2 * k) == verein;
    }
    return n;
}

namespace {

// A bidding club's squad: the players registered to it and its foreign
// players for its country, each with the ones it has lent out.
struct Bieter_Kader {
    int registriert = 0;
    int auslaender = 0;
};

struct Bieter_Leihe {
    int besitzer;
    int land;  // the player's country, -1 for an entry without a player
};

// The loans as the bidding reads them.
std::vector<Bieter_Leihe> Lies_Bieter_Leihen()
{
    std::vector<Bieter_Leihe> leihen;
    for (uint32_t l : Leihliste) {
        if (!l) continue;
        const int spieler = int(Get_Feld(l, LEIHE_SPIELER));
        // An entry with an invalid player number is kept, because it still counts towards its
        // owner's squad size, but -1 keeps it out of the foreigners.
        leihen.push_back({int(Get_Feld(l, LEIHE_BESITZER)), spieler < SPIELER_ANZAHL ? Get_Spieler_Land(spieler) : -1});
    }
    return leihen;
}

// As Count_Spieler_Einsatzbereit (c, 3) and Count_Auslaender over the club's
// squad places, for the club's country.
Bieter_Kader Lies_Bieter_Kader(int c, int land, const std::vector<Bieter_Leihe>& leihen)
{
    Bieter_Kader k;
    int erster = 0, plaetze = 0;
    Get_Kader_Bereich(c, &erster, &plaetze);
    for (int i = erster; i < erster + plaetze; i++) {
        const int spieler = Spieler_Auf(i);
        // Only the empty mark is left out of the squad size; the range test below protects the
        // country lookup.
        if (spieler == KADER_LEER) continue;
        k.registriert++;
        if (spieler < SPIELER_ANZAHL && Get_Spieler_Land(spieler) != land) k.auslaender++;
    }
    for (const Bieter_Leihe& l : leihen) {
        if (l.besitzer != c) continue;
        k.registriert++;
        if (l.land >= 0 && l.land != land) k.auslaender++;
    }
    return k;
}

// The readings of the open round, club by club, each made when first asked.
struct Runden_Stand {
    // The number of living Bieter_Runde objects. At 0 nothing is kept and every bid reads for
    // itself.
    int tiefe = 0;
    bool leihen_gelesen = false;
    std::vector<Bieter_Leihe> leihen;
    bool kader_gelesen[LIGA_VEREINE] = {};
    bool lage_gelesen[LIGA_VEREINE] = {};
    Bieter_Kader kader[LIGA_VEREINE];
    Kader_Lage lage[LIGA_VEREINE];

    // Clearing the flags is enough for the two arrays: their old contents are not read again until
    // a new reading has replaced them.
    void Vergessen()
    {
        leihen_gelesen = false;
        leihen.clear();
        std::fill(std::begin(kader_gelesen), std::end(kader_gelesen), false);
        std::fill(std::begin(lage_gelesen), std::end(lage_gelesen), false);
    }
};
Runden_Stand Runde;

// What one bid reads of the market and the clubs. The standing bids are read
// for every bid; the squads once per bid, or once per round while one is open.
// No club's squad, loan or bid changes while the clubs are weighed.
struct Bieter_Markt {
    int gebote[LIGA_VEREINE] = {};  // bids standing on the public places
    std::vector<Bieter_Leihe> leihen;  // without a round

    // Counts the bids of all clubs in one pass. This is repeated for each bid, even in a round,
    // because the bid before may have filled a slot and so changed the squad size that
    // Kauf_Interesse assumes.
    Bieter_Markt()
    {
        for (int i = 0; i < TRANSFERMARKT_OEFFENTLICH; i++) {
            if (!Besetzt(ERSTER_TRANSFER_PLATZ + i)) continue;
            for (int k = 0; k < TM_BIETER_ANZAHL; k++) {
                const int c = Lies_I16(Transfermarkt_Plaetze[i] + TM_BIETER + 2 * k);
                if (c >= 0 && c < LIGA_VEREINE) gebote[c]++;
            }
        }
        if (Runde.tiefe == 0) {
            leihen = Lies_Bieter_Leihen();
        } else if (!Runde.leihen_gelesen) {
            Runde.leihen = Lies_Bieter_Leihen();
            Runde.leihen_gelesen = true;
        }
    }

    // The club's land is fixed, so a round keeps one reading per club.
    Bieter_Kader Kader(int c, int land) const
    {
        if (Runde.tiefe == 0) return Lies_Bieter_Kader(c, land, leihen);
        if (!Runde.kader_gelesen[c]) {
            Runde.kader[c] = Lies_Bieter_Kader(c, land, Runde.leihen);
            Runde.kader_gelesen[c] = true;
        }
        return Runde.kader[c];
    }

    // Within a round the player count of the first call is kept with the reading. It fits as long
    // as both flags of a club are dropped together, as is done when a player is placed at once.
    Kader_Lage Lage(int c, int registriert) const
    {
        if (Runde.tiefe == 0) return Lies_Kader_Lage(c, registriert);
        if (!Runde.lage_gelesen[c]) {
            Runde.lage[c] = Lies_Kader_Lage(c, registriert);
            Runde.lage_gelesen[c] = true;
        }
        return Runde.lage[c];
    }
};

}  // namespace

// Finds a free bidder slot, weighs the clubs, then either places the player directly or writes the
// bid, and last lets a human club's manager settings confirm or withdraw it.
void Handle_Assistent_Transfer(int x, uint8_t* satz, int zuschlag, int jahre)
{
    if (!Kader_Tabelle || !Spieler_Wort_A || x < 0 || x >= KADER_TABELLE_GROESSE) return;
    // j becomes the first free slot. The later check for clubs that already bid looks only at the
    // slots before it.
    int j = 0;
    if (satz) {
        while (j < TM_BIETER_ANZAHL && Lies_I16(satz + TM_BIETER + 2 * j) != -1) j++;
        if (j == TM_BIETER_ANZAHL) return;
    }
    const int spieler = Spieler_Auf(x);
    if (spieler >= SPIELER_ANZAHL) return;
    const int v = Get_Verein_Von_Platz(x);
    const int e = Get_Spieler_Land(spieler);
    const uint32_t wa = Spieler_Wort_A[spieler];
    const int verletzung = int(Get_Feld(wa, A_STATUS));
    const bool v_mensch = v >= 0 && Ist_Mensch(v);
    const int verkaeufer = satz ? Get_Transfer_Verkaeufer(satz) : -1;

    const Bieter_Markt markt;
    // Runs on across the clubs and is raised only for those that reach it with a player of foreign
    // nationality. The strict pass thus leaves out the 1st, 11th, 21st and so on of them.
    int uebersprungen = 0;
    Kandidat gewinner{0, -1, 0};
    int ehrgeiz_gewinner = 0;
    for (int durchgang = 0; durchgang < 2 && gewinner.verein < 0; durchgang++) {
        const bool streng = durchgang == 0;
        std::vector<Kandidat> kandidaten;
        std::vector<int> ehrgeiz(LIGA_VEREINE, 0);
        for (int c = 0; c < LIGA_VEREINE; c++) {
            if (c == v) continue;
            // A human club takes part only in bids for a place, and only when its assistant buys;
            // a player placed at once never goes to it.
            if (Ist_Mensch(c) && !(satz && Assistent_Kauft(Assistent_Mensch_Manager(c)))) continue;
            const bool deutsch = c < LIGA_VEREINE_DEUTSCH;
            const int land = deutsch ? 0 : Get_Liga_Stufe(c);
            // an injured player of a human club draws few bids, a badly injured one none
            if (v_mensch && satz && verletzung != 0 && (verletzung > 6 || Get_Zufall_Spiel(0, 15) != 0)) continue;
            if (streng && e < 5 && e != land && uebersprungen++ % 10 == 0) continue;
            const Bieter_Kader kader = markt.Kader(c, land);
            if (kader.registriert > (deutsch ? 21 : 15)) continue;
            // The strict pass accepts a German club with up to 4 foreigners, the relaxed one with
            // up to 6; for foreign clubs it is 3 and 5.
            if (e != land && kader.auslaender > (deutsch ? 6 : 5) - (streng ? 2 : 0)) continue;
            int b = 0;
            const int wert = Kauf_Interesse(c, markt.Lage(c, kader.registriert), spieler, markt.gebote[c], &b);
            ehrgeiz[size_t(c)] = b;
            // The offset does not affect the order and is taken off again before the score sets
            // the height of the bid.
            kandidaten.push_back({wert + 100000, c, 0});
        }
        Sortiere_Absteigend(kandidaten);
        // A club that already bids, sells the player or has no free squad place is passed over,
        // and the next best one is tried.
        for (const Kandidat& k : kandidaten) {
            const int c = k.verein;
            bool bietet = false;
            for (int i = 0; satz && i < j; i++) bietet |= Lies_I16(satz + TM_BIETER + 2 * i) == c;
            if (bietet || c == verkaeufer) continue;
            int k_erster = 0, plaetze = 0;
            Get_Kader_Bereich(c, &k_erster, &plaetze);
            if (Find_Kaderplatz_Frei(k_erster, plaetze) < 0) continue;
            gewinner = k;
            ehrgeiz_gewinner = ehrgeiz[size_t(c)];
            break;
        }
        if (satz) break;  // a bid for a place knows no relaxed pass
    }
    if (gewinner.verein < 0) {
        if (!satz) Programm_Fehler(42);
        return;
    }
    const int c = gewinner.verein;
    if (!satz) {
        int k_erster = 0, plaetze = 0;
        Get_Kader_Bereich(c, &k_erster, &plaetze);
        const int frei = Find_Kaderplatz_Frei(k_erster, plaetze);
        if (frei < 0) {
            Programm_Fehler(44);
            return;
        }
        Kader_Tabelle[frei] = uint16_t(spieler);
        Make_Aufstellung(c, AUFSTELLUNG_VOLL);
        // The new player makes this club's readings outdated; those of the other clubs and the
        // loans remain valid.
        Runde.kader_gelesen[c] = Runde.lage_gelesen[c] = false;
        return;
    }

    // The top bit is masked off, so the comparisons below see only the seller number.
    const int feld = Lies_I16(satz + TM_VERKAEUFER) & 0x7FFF;
    uint8_t monate = 0;
    if (feld == TM_VERKAEUFER_VERTRAG) {
        monate = uint8_t(std::clamp(jahre, 0, 10) * 12);
    } else {
        // a free player is never lent
        const bool leihe = feld != KEIN_VEREIN && Get_Zufall(0, 6) == 4;
        const int j_vertrag = leihe ? 1 : Get_Zufall(1, 4);
        monate = uint8_t(12 * j_vertrag | (leihe ? TM_LEIHE : 0));
        if (leihe && Get_Zufall(0, 10) > 7) monate = TM_LEIHE | 24;
    }
    // Club and months are stored before the asking values are fetched, since that call is given
    // only the place and the slot number.
    Schreib_U16(satz + TM_BIETER + 2 * j, uint32_t(c));
    satz[TM_GEBOT_MONATE + j] = monate;
    uint32_t forderung = 0, gehalt = 0;
    Get_Gebot_Forderung(satz, &forderung, &gehalt, j);
    // The score adds 0 to 4 steps and the boldness 0 to 3. A score of 250 and a boldness of 2 make
    // w = 5, so the bid lies between 90 and 120 percent.
    const int w = std::clamp((gewinner.wert - 100000) / 80, 0, 4) + Buying_Boldness(c);
    const int s_prozent = Get_Zufall(90, 95 + 5 * w);
    // A club behind its target pays more: 100 percent with a gap of 12 becomes 112. The boost
    // replaces this altogether and leaves the salary percent as it is.
    const int f_prozent = zuschlag ? Get_Zufall(120, 150) : s_prozent * (100 + ehrgeiz_gewinner) / 100;
    // Percent and rounding share one division: 110 percent of 1234567 becomes 1350000, rounded
    // down to 10000, and the salary is rounded down to 100 in the same way. The products need 64
    // bits, and the results are capped because they are later read as signed 32-bit amounts.
    const uint64_t abloese = uint64_t(f_prozent) * forderung / 1000000 * 10000;
    const uint64_t g_bieter = uint64_t(gehalt) * uint64_t(s_prozent) / 10000 * 100;
    Schreib_U32(satz + TM_GEBOT_ABLOESE + 4 * j, uint32_t(std::min<uint64_t>(abloese, INT32_MAX)));
    Schreib_U32(satz + TM_GEBOT_GEHALT + 4 * j, uint32_t(std::min<uint64_t>(g_bieter, INT32_MAX)));
    // Clears the seven bonus bytes of this slot, so that nothing of an earlier bidder carries
    // over.
    std::memset(satz + TM_GEBOT_BONI + 7 * j, 0, 7);

    const int m = Assistent_Mensch_Manager(c);
    if (m < 0 || !Ist_Mensch(c)) return;
    const Manager_Satz& mg = Manager[m];
    const int64_t geld =
        int64_t(mg.Kontostand) + (mg.Automatik_Einstellungen[AUTOMATIK_TRANSFER_KREDIT] ? mg.Kreditlinie : 0);
    // A fee above the account, plus the credit line if the manager allows its use, withdraws the
    // bid without a question or a message.
    bool zurueck = geld < int64_t(Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * j));
    std::string name;
    Get_Spielername(name, x);
    if (!zurueck && mg.Automatik_Einstellungen[AUTOMATIK_TRANSFER_FRAGEN]) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "Soll dem Transfermarktspieler\r%s ein Angebot gemacht werden\rAbl\224se: %s   Gehalt: %s?",
                      name.c_str(), Get_Betrag_DM(int32_t(Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * j))).c_str(),
                      Get_Betrag_DM(int32_t(Lies_U32(satz + TM_GEBOT_GEHALT + 4 * j))).c_str());
        // Any answer other than 1 withdraws the bid.
        zurueck = Show_Anfrage(m, text, 0) != 1;
    } else if (!zurueck) {
        Sende_Ereignis_News(m, "Kauf vorbereitet!",
                            "Ihr Assistent hat Spieler " + name +
                                " ein Angebot unterbreitet. Sie k\224nnen es im Transfermarkt \204ndern.");
    }
    // Emptying the bidder field is enough to free the slot, as the search for a free one looks
    // only at it; the next bid overwrites the other values.
    if (zurueck) Schreib_U16(satz + TM_BIETER + 2 * j, 0xFFFF);
}

Bieter_Runde::Bieter_Runde()
{
    if (Runde.tiefe++ == 0) Runde.Vergessen();
}

Bieter_Runde::~Bieter_Runde()
{
    // Bieter_Runde_Reset may have set the depth to 0 while a round was still alive, so it must not
    // be counted below 0 here.
    if (Runde.tiefe > 0 && --Runde.tiefe == 0) Runde.Vergessen();
}

void Bieter_Runde_Reset()
{
    Runde.tiefe = 0;
    Runde.Vergessen();
}

int Calc_Vereinsreiz(int verein)
{
    int l = Get_Liga_Bit_Von_Verein(verein);
    if (l == LIGA_KEINE) l = 0;
    int reiz = 50 - 10 * l;
    const int liga = Get_Liga_Von_Verein(verein);
    if (liga < LIGEN) {
        int8_t code[24] = {};
        Calc_Platz_Erreichbar(verein, 4, reinterpret_cast<uint8_t*>(code));
        const Platzkurve_Zonen z = Get_Platzkurve_Zonen(liga);
        // Both positions are limited to the 24 entries of `code`, since they serve as indexes into
        // it below.
        const int q = std::clamp(Liga_Aufbau[liga].teams - z.unten, 1, 24);
        const int p0 = liga == 0 ? 0 : std::clamp(z.oben, 0, 23);
        // A code of 1 or -1 weighs twice as much as a code of 0. In league 0, for example, entry 5
        // adds 20 for -1 and 10 for 0.
        for (const auto& [v, w] : {std::pair{1, 2}, std::pair{0, 1}}) {
            if (liga == 0 && code[5] == -v) reiz += 10 * w;
            if (code[q - 1] == v) reiz -= 5 * w;
            if (code[p0] == -v) reiz += 5 * w;
        }
    }
    return std::max(reiz, 0);
}

void Set_Vereins_Taktik(int verein)
{
    if (!Kader_Tabelle || !Vereins_Zustand || verein < 0 || verein >= VEREINE_ANZAHL) return;
    int erster = 0, plaetze = 0;
    Get_Kader_Bereich(verein, &erster, &plaetze);
    if (plaetze == 0) return;
    // A strength of at least 1 keeps the divisions below from dividing by zero.
    const auto Staerke = [verein](int flags) {
        int16_t s = 0;
        uint8_t n = 0;
        Calc_Team_Staerke(verein, flags, &s, &n);
        return std::max<int>(s, 1);
    };
    // Ko is the first skill, Te the second
    int r1 = 100 * Staerke(STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN) / Staerke(STAERKE_FAEHIGKEIT_2 | STAERKE_POSITIONEN);
    constexpr int LINIE = STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_LAUNE;
    int r2 = 100 * Staerke(LINIE | STAERKE_ABWEHR) / Staerke(LINIE | STAERKE_ANGRIFF);
    // Chance lowers the first ratio by a seventh to a half and raises the second by a sixth to a
    // half.
    r1 -= r1 / Get_Zufall(2, 7);
    r2 += r2 / Get_Zufall(2, 6);
    // Maps each ratio to 0-3 in steps of 25. A first ratio of 100 with a draw of 4 falls to 75 and
    // gives 1; a second of 100 with a draw of 5 rises to 120 and gives 2. The limits 51 and 149
    // keep the result within two bits.
    const int wahl1 = (std::clamp(r1, 51, 149) - 50) / 25, wahl2 = (std::clamp(r2, 51, 149) - 50) / 25;
    Vereins_Zustand[verein] = uint16_t((Vereins_Zustand[verein] & ~0x0F00u) | unsigned(wahl1) << 8 | unsigned(wahl2) << 10);
}
