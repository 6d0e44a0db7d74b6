/*
 * Keeps a byte record of match results for each club and derives texts, rankings and season
 * prizes. A finished match enters through Add_Vereinsstatistik, which updates series, record
 * results and league totals inside the block Vereins_Historie and then raises the managers' best
 * series. The rankings read the squad table, player words and card words instead, and
 * Give_Saison_Praemien takes its winners from them. Make_Bestenliste builds its result in the one
 * global Bestenliste, so each call overwrites the last. Until the block is allocated, updates do
 * nothing and the lookups return null or 0.
 */
#include "world/vereins_historie.h"

#include "business/praemien.h"
#include "match/karten.h"
#include "system/speicher.h"
#include "system/zahlen.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/saisonende.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

uint8_t* Vereins_Historie;
Bestenliste_Eintrag Bestenliste[BESTENLISTE_PLAETZE];

namespace {

// Low byte first and put together by hand, so the layout does not depend on the machine's byte
// order: 0x2C, 0x01 reads as 300.
uint16_t Lies16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void Schreib16(uint8_t* p, int v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Add16(uint8_t* p, int v) { Schreib16(p, Lies16(p) + v); }

// A series counter grows by one (it stays at 255) or starts again.
void Serie(uint8_t* h, int s, int venue, bool weiter)
{
    // Counter 0 covers all matches and counter venue those at that venue, so a home match leaves
    // the away counter as it stands. Series 3 with venue 2 touches bytes 9 and 11.
    for (int k : {0, venue}) {
        uint8_t& z = h[VH_SERIEN + 3 * s + k];
        z = weiter ? uint8_t(z < 255 ? z + 1 : 255) : 0;
    }
}

// All seven series are updated after each match, because the ones a result does not continue must
// fall to 0. A 2:0 win lengthens wins, unbeaten and no goal conceded; a 0:0 lengthens all but wins
// and defeats.
void Add_Serien(uint8_t* h, int venue, int eigene, int andere)
{
    const bool sieg = eigene > andere, remis = eigene == andere, niederlage = eigene < andere;
    Serie(h, SERIE_SIEGE, venue, sieg);
    Serie(h, SERIE_NIEDERLAGEN, venue, niederlage);
    Serie(h, SERIE_UNENTSCHIEDEN, venue, remis);
    Serie(h, SERIE_OHNE_SIEG, venue, !sieg);
    Serie(h, SERIE_UNGESCHLAGEN, venue, !niederlage);
    Serie(h, SERIE_OHNE_GEGENTOR, venue, andere == 0);
    Serie(h, SERIE_OHNE_TOR, venue, eigene == 0);
}

// The goals come from the club's own view, so the caller swaps them for the away side. A 2:1 at
// three points adds 2 goals, 1 conceded, 3 points and 1 win.
void Add_Liga_Summen(uint8_t* h, int eigene, int andere, int sieg_punkte)
{
    if (!h) return;
    Add16(h + VH_TORE, eigene);
    Add16(h + VH_GEGENTORE, andere);
    if (eigene > andere) {
        Add16(h + VH_PUNKTE, sieg_punkte);
        Add16(h + VH_SIEGE, 1);
    } else if (eigene == andere) {
        Add16(h + VH_PUNKTE, 1);
        Add16(h + VH_UNENTSCHIEDEN, 1);
    } else {
        Add16(h + VH_NIEDERLAGEN, 1);
    }
}

// Each human manager of the club keeps the longest series he has seen.
void Add_Bestleistungen(int verein, const uint8_t* h)
{
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        if (Manager[m].Verein != verein) continue;
        // Compared counter by counter. The club's counter is taken at its full length, so a run
        // that began before the manager joined counts for him too.
        for (int i = 0; i < VH_SERIEN_BYTES; i++)
            Manager[m].Bestleistungen[i] = std::max(Manager[m].Bestleistungen[i], h[VH_SERIEN + i]);
    }
}

// Clubs of the German leagues below the first fall between the two ranges: they get series and
// records but no league totals.
bool Liga_Summen_Zaehlen(int verein)
{
    return verein < Liga_Aufbau[0].teams ||
           (verein >= LIGA_VEREINE_DEUTSCH && verein < LIGA_VEREINE);
}

// Rows are the leagues 0-4, columns the awards 0-2, so award 2 in league 1 is 170000.
const int32_t PRAEMIEN[5][3] = {
    {300000, 200000, 250000}, {200000, 150000, 170000}, {150000, 100000, 120000},
    {150000, 100000, 120000}, {100000, 70000, 90000},
};

}  // namespace

// The pointer goes straight into the shared block: club 2 starts at byte 156. It must not be kept
// across Free_Vereins_Historie.
uint8_t* Get_Vereins_Historie(int verein)
{
    if (!Vereins_Historie || verein < 0 || verein >= VEREINS_HISTORIE_VEREINE) return nullptr;
    return Vereins_Historie + verein * VEREINS_HISTORIE_GROESSE;
}

// The offset is not checked and must be one of the 16-bit fields. A result of 0 can also mean that
// the club has no record.
int Get_Historie_Wort(int verein, int offset)
{
    const uint8_t* h = Get_Vereins_Historie(verein);
    return h ? Lies16(h + offset) : 0;
}

// The weights choose what is measured: 1, 1 the goal difference, 1, 0 the home goals, 0, -1 the
// away goals. With kleiner set the smaller value wins, otherwise the larger.
void Check_Rekord(int verein, int slot, int heim, int gast, int kleiner, int gewicht_heim, int gewicht_gast, int gegner)
{
    uint8_t* h = Get_Vereins_Historie(verein);
    if (!h || slot < 0 || slot >= 8) return;
    // a record nibble holds at most 15 goals
    heim = std::clamp(heim, 0, 15);
    gast = std::clamp(gast, 0, 15);
    const int alt_h = h[VH_REKORDE + slot] >> 4, alt_a = h[VH_REKORDE + slot] & 15;
    // An empty record counts as 0:0, so the first value on the right side of 0 beats it.
    const int neu = heim * gewicht_heim - gast * gewicht_gast;
    const int alt = alt_h * gewicht_heim - alt_a * gewicht_gast;
    // Strict comparison: an equal result keeps the older opponent and day.
    if (kleiner ? !(neu < alt) : !(neu > alt)) return;
    const int wh = std::abs(gewicht_heim), wa = std::abs(gewicht_gast);
    // The absolute weights drop the goals that were not measured. A 2:4 with weights 0, -1 is
    // stored as 4, a 4:1 with 1, 1 as 65; at 15:15 the byte is just full at 255.
    h[VH_REKORDE + slot] = uint8_t(16 * (heim * wh) + gast * wa);
    Schreib16(h + VH_GEGNER + 2 * slot, gegner >= 0 && gegner < VEREINE_ANZAHL && Vereinsname_Offset
                                            ? Vereinsname_Offset[gegner] : 0);
    Schreib16(h + VH_TAG + 2 * slot, int(std::min<uint32_t>(Tag_Absolut, 65535)));
}

// Works on both clubs of the pairing; a club without a record is skipped while the other is still
// updated. The totals also stay unchanged when the friendly bit of today's competitions is set.
void Add_Vereinsstatistik(uint32_t paarung, uint32_t ergebnis)
{
    // Bit number is competition plus 5. The test is on the day's competitions, not on this
    // pairing.
    if (Wettbewerbe_Heute & (1u << (WB_HALLE + 5))) return;
    const int heim = int(paarung & 0xFFFF), gast = int(paarung >> 16);
    const int H = int(ergebnis & 0xFF), A = int((ergebnis >> 8) & 0xFF);
    uint8_t* hh = Get_Vereins_Historie(heim);
    uint8_t* hg = Get_Vereins_Historie(gast);
    // Only a league match changes the league totals: both clubs in the same
    // league (a friendly between two clubs of one league is not told apart).
    if (hh && hg && Liga_Summen_Zaehlen(heim) && Get_Liga_Von_Verein(heim) == Get_Liga_Von_Verein(gast) &&
        !(Wettbewerbe_Heute & (1u << (WB_FREUNDSCHAFT + 5)))) {
        // every league of the world counts three points for a win
        Add_Liga_Summen(hh, H, A, 3);
        Add_Liga_Summen(hg, A, H, 3);
    }
    // Both sides are entered from their own view: venue 1 with H, A for the host, venue 2 with the
    // goals swapped for the guest.
    if (hh) Add_Serien(hh, 1, H, A);
    if (hg) Add_Serien(hg, 2, A, H);

    // Goals are passed as home, away for the guest too, which Get_Rekord_Text relies on when it
    // turns them round. Slots 2 and 3 are the host's most goals scored and conceded at home, 6 and
    // 7 the guest's most scored and conceded away.
    Check_Rekord(heim, 2, H, A, 0, 1, 0, gast);
    Check_Rekord(gast, 7, H, A, 0, 1, 0, heim);
    Check_Rekord(heim, 3, H, A, 0, 0, -1, gast);
    Check_Rekord(gast, 6, H, A, 0, 0, -1, heim);
    // A home win can be the host's highest home win (slot 0) and the guest's heaviest away defeat
    // (slot 5).
    if (H > A) {
        Check_Rekord(heim, 0, H, A, 0, 1, 1, gast);
        Check_Rekord(gast, 5, H, A, 0, 1, 1, heim);
    } else if (H < A) {
        // Here H - A is negative, so the smallest value is the widest margin: 0:3 gives -3 and
        // replaces a stored 1:3 with -2. A draw reaches neither branch.
        Check_Rekord(heim, 1, H, A, 1, 1, 1, gast);
        Check_Rekord(gast, 4, H, A, 1, 1, 1, heim);
    }
    // Has to follow Add_Serien, since it reads the counters this match has just changed.
    if (hh) Add_Bestleistungen(heim, hh);
    if (hg) Add_Bestleistungen(gast, hg);
}

int Get_Rekord_Text(int verein, int slot, std::string& text)
{
    const uint8_t* h = Get_Vereins_Historie(verein);
    if (!h || slot < 0 || slot >= 8) return 0;
    const int b = h[VH_REKORDE + slot];
    // Byte 0 means that no result has been stored, as a stored one has at least one goal.
    if (b == 0) {
        text += Get_Text(326);
        return 0;
    }
    const int oben = b >> 4, unten = b & 15;
    char zahl[16];
    if (slot == 0 || slot == 1 || slot == 4 || slot == 5) {
        const bool heim = slot < 2;
        // The club's own goals come first. Slots 4 and 5 are away results, so byte 0x13, a 1:3,
        // reads "3:1".
        std::snprintf(zahl, sizeof zahl, "%d:%d", heim ? oben : unten, heim ? unten : oben);
    } else {
        // The single-number slots fill one half of the byte and leave the other 0, so the half
        // that is not 0 is the number.
        std::snprintf(zahl, sizeof zahl, "%d", oben ? oben : unten);
    }
    text += zahl;
    text += Get_Text(715);
    text += Get_Pool_Name(Vereinsname_Pool, Vereinsname_Pool_Groesse, Lies16(h + VH_GEGNER + 2 * slot));
    return b;
}

// Reckoned in whole tenths and cut, not rounded: 37 goals in 15 matches give 370 / 15 = 24, shown
// as "2.4". A club with no table slot or no match played shows 0.0.
void Get_Statistik_Quote_Text(std::string& text, int verein, int art)
{
    const int liga = Get_Liga_Von_Verein(verein);
    const int slot = liga < LIGEN ? verein - Liga_Status.Erster_Verein[liga] : -1;
    int tore = 0, gegen = 0;
    if (slot >= 0 && slot < TABELLE_TEAMS) {
        const int n = Tabelle_Spiele(Tabelle_Zaehler.Spiele[slot]);
        if (n) {
            tore = Tabelle_Zaehler.Tore[slot] * 10 / n;
            gegen = Tabelle_Zaehler.Gegentore[slot] * 10 / n;
        }
    }
    char t[32];
    if (art == 0)
        std::snprintf(t, sizeof t, "%d.%d", tore / 10, tore % 10);
    else if (art == 3)
        std::snprintf(t, sizeof t, "%d.%d:%d.%d", tore / 10, tore % 10, gegen / 10, gegen % 10);
    else
        std::snprintf(t, sizeof t, "%d.%d", gegen / 10, gegen % 10);
    text += t;
}

// One pass over the squads of the league with insertion into a sorted list of ten. Platz is the
// squad table index, not the player number. With neither BESTE_TORE nor BESTE_VORLAGEN in auswahl
// the list stays empty.
Bestenliste_Eintrag* Make_Bestenliste(int liga, int auswahl)
{
    for (auto& e : Bestenliste) e = {KADER_LEER, KADER_LEER, 0, 0};
    int wert[BESTENLISTE_PLAETZE] = {};
    if (liga < 0 || liga >= LIGEN || !Kader_Tabelle) return Bestenliste;
    const int erster = Liga_Status.Erster_Verein[liga];
    for (int v = erster; v < erster + Liga_Aufbau[liga].teams; v++) {
        if ((auswahl & BESTE_NUR_MENSCHEN) && !(Vereins_Flags[v] & F_MENSCH)) continue;
        int p0, n;
        Get_Kader_Bereich(v, &p0, &n);
        for (int p = p0; p < p0 + n; p++) {
            const int s = Kader_Tabelle[p] & KADER_SPIELER_MASKE;
            // A masked value outside the player range would index past the player words.
            if (s >= SPIELER_ANZAHL) continue;
            const int tore = int(Get_Feld(Spieler_Wort_B[s], B_TORE));
            const int vorlagen = int(Get_Feld(Spieler_Wort_C[s], C_VORLAGEN));
            const int w = ((auswahl & BESTE_TORE) ? tore : 0) + ((auswahl & BESTE_VORLAGEN) ? vorlagen : 0);
            if (w == 0) continue;
            // Equal values are passed over, so of two level players the one met first stays ahead.
            // With values 9, 7, 7 a new 7 goes to index 3.
            int i = 0;
            while (i < BESTENLISTE_PLAETZE && wert[i] >= w) i++;
            if (i == BESTENLISTE_PLAETZE) continue;
            // Moves from the end so that no entry is overwritten before it is copied; the tenth
            // drops out. wert must move in step with the list.
            for (int j = BESTENLISTE_PLAETZE - 1; j > i; j--) {
                Bestenliste[j] = Bestenliste[j - 1];
                wert[j] = wert[j - 1];
            }
            Bestenliste[i] = {uint16_t(p), uint16_t(v), uint16_t(tore), uint16_t(vorlagen)};
            wert[i] = w;
        }
    }
    return Bestenliste;
}

// With 20 yellow, 2 yellow-red and 1 red card the sum is 20 + 2 + 4 = 26.
uint32_t Get_Fairplay_Punkte(int verein)
{
    const uint32_t w = verein >= 0 && verein < KARTEN_VEREINE ? Vereins_Karten[verein] : 0;
    return uint32_t(Karten_Gelb(w) + Karten_Gelb_Rot(w) + 4 * Karten_Rot(w));
}

// The two arrays are sorted together, so punkte[i] still belongs to vereine[i] afterwards.
int Make_Fairplay_Liste(int liga, uint16_t* vereine, uint32_t* punkte)
{
    if (liga < 0 || liga >= LIGEN) return 0;
    const int erster = Liga_Status.Erster_Verein[liga];
    const int n = Liga_Aufbau[liga].teams;
    for (int i = 0; i < n; i++) {
        vereine[i] = uint16_t(erster + i);
        punkte[i] = Get_Fairplay_Punkte(erster + i);
    }
    Sortiere_Quick(vereine, punkte, uint16_t(n), 1);
    return n;
}

// KEIN_VEREIN for an invalid league. The second parameter is not read.
int Make_Spieler_Rangliste(int liga, int)
{
    uint16_t vereine[TABELLE_TEAMS];
    uint32_t punkte[TABELLE_TEAMS];
    return Make_Fairplay_Liste(liga, vereine, punkte) ? vereine[0] : KEIN_VEREIN;
}

int32_t Saison_Praemie(int award, int liga)
{
    if (award < 0 || award > 2 || liga < 0 || liga > 4) return 0;
    return PRAEMIEN[liga][award];
}

// Reads the goal, assist and card fields as they stand, so it has to run before they are cleared
// for a new season.
void Give_Saison_Praemien()
{
    for (int a = 0; a < 3; a++) {
        for (int l = 0; l < 5; l++) {
            int verein;
            if (a == 2)
                verein = Make_Spieler_Rangliste(l, 0);
            else
                verein = Make_Bestenliste(l, a == 0 ? BESTE_TORE : BESTE_TORE | BESTE_VORLAGEN)[0].Verein;
            // All human managers are checked, so two at the same club would each receive the news
            // and the prize.
            for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
                if (Manager[m].Verein != verein) continue;
                const int32_t praemie = Saison_Praemie(a, l);
                std::string text = Get_Text(707);
                text += Get_Text(a < 2 ? 107 : 108);
                text += Get_Text(708);
                text += Get_Text(104 + a);
                text += Get_Text(709);
                Get_Liganame(text, l);
                text += Get_Text(710);
                char betrag[64] = "";
                Betrag_Text(betrag, praemie, BETRAG_DM, ".");
                text += betrag;
                // Leaves room for the terminating zero in a news buffer.
                text.resize(std::min<size_t>(text.size(), NEWS_PUFFER - 1));
                Send_News(m, text.c_str());
                Sonstiges_Flag = 1;
                Book_Geld(m, -praemie, 1);
            }
        }
    }
}

void Free_Vereins_Historie() { Vereins_Historie = static_cast<uint8_t*>(Mem_Free(Vereins_Historie)); }

void Vereins_Historie_Reset()
{
    Free_Vereins_Historie();
    for (auto& e : Bestenliste) e = {KADER_LEER, KADER_LEER, 0, 0};
}

// The tests run from the best bonus down and the first hit counts, so one place earns one kind.
// First place outside league 0 falls through to the top-five bonus.
int Get_Saisonpraemie_Art(int m, int q)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || q < 0) return -1;
    const int liga = Get_Liga_Von_Verein(Manager[m].Verein);
    if (liga == 0 && q == 0) return PRAEMIE_MEISTER;
    if (q < 5) return PRAEMIE_PLATZ_5;
    if (q < 10) return PRAEMIE_PLATZ_10;
    // With 18 teams and 3 relegation places, q 10 to 14 earn this bonus. Leagues beyond 4 have
    // none.
    if (liga >= 0 && liga < 5 && q < Liga_Aufbau[liga].teams - Abstiegsplaetze[liga]) return PRAEMIE_KLASSE;
    return -1;
}

uint32_t Pay_Saisonpraemie_Spieler(int m, int platz, int q, int zahlen)
{
    const int art = Get_Saisonpraemie_Art(m, q);
    return art < 0 ? 0 : Pay_Praemie(m, platz, art, zahlen);
}
