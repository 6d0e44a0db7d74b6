/*
 * Runs one training day for the current human manager's squad and can rewrite his training plan.
 * Calc_Training turns the plan's levels into points, has Plane_Trainingstag work out the values
 * shared by a position group, and then Trainiere_Spieler moves each player's attributes, fatigue
 * and trend. The automatic plan comes after that, so it judges the squad as the day left it and
 * takes effect on the next training day. Attribute reads and writes go through
 * Set_Spieler_Attribut, which keeps the packed player words intact.
 */
#include "business/training.h"

#include <algorithm>
#include <array>

#include "business/abteilungen.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

struct Attribut_Feld {
    int wort;  // 0 the first word, 2 the third
    Bitfeld feld;
};
// Indexed by Training_Attribut, so the order must match that enum: two seven-bit skills, then
// seven two-bit traits.
constexpr Attribut_Feld ATTRIBUT_FELD[TRAINING_ATTRIBUTE] = {
    {0, {14, 127}}, {0, {7, 127}}, {2, {12, 3}}, {2, {10, 3}}, {2, {8, 3}},
    {2, {6, 3}},    {2, {4, 3}},   {2, {2, 3}},  {2, {0, 3}},
};

// The training points of a level 0-3.
constexpr int PUNKTE[4] = {0, 80, 100, 120};
// Fatigue change by the player's intensity and by the day's load.
constexpr int MUEDE_INTENSITAET[4] = {0, -4, 0, 4};
// Indexed by the load 0-8, where 4 is an ordinary day; 3 to 5 leave fatigue unchanged.
constexpr int MUEDE_LAST[9] = {-12, -9, -6, 0, 0, 0, 6, 9, 12};
// The trait each position group trains in its automatic programme.
constexpr int SCHLUESSEL_ATTRIBUT[4] = {TA_SPIEL, TA_ZWEIKAMPF, TA_PASS, TA_SCHUSS};

// Two normal levels, 100 + 100: the plan sum that neither raises nor lowers the load.
constexpr int NEUTRAL = 200;
constexpr int MUEDE_MIN = 24, MUEDE_MAX = 99;

uint32_t* Wort(int spieler, int wort) { return wort == 0 ? &Spieler_Wort_A[spieler] : &Spieler_Wort_C[spieler]; }

// The clamp keeps a level outside 0-3 from indexing past the table.
int Punkte(int stufe) { return PUNKTE[std::clamp(stufe, 0, 3)]; }

uint8_t& Automatik_Byte(int m) { return Formation_Wahl[m][FORMATION_WAHL_TRAINING]; }

// The club's players on their squad places: (squad entry, place index).
template <typename F> void Fuer_Kader(int m, F f)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
    anzahl = std::min(anzahl, KADERPLATZ_PLAETZE);
    for (int i = 0; i < anzahl; i++) {
        // The mask strips the entry's other bits. A number outside the player table is skipped,
        // but i still advances, so entry and squad place stay paired.
        const int p = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        if (p < SPIELER_ANZAHL) f(p, Kaderplatz_Tabelle[m][i]);
    }
}

// What a training day gives each position group, the same for every player of
// the squad: worked out once a day rather than once per player.
struct Trainingstag {
    int basis[4][TRAINING_ATTRIBUTE];  // points of the plan, special coach and rating
    bool leicht[4][TRAINING_ATTRIBUTE];  // a light plan that may cap a trait at 2
    int last[4];                       // the day's load by position group
    int extra[TRAINING_ATTRIBUTE];     // the focus's share in the fatigue
    int r, runden;
};

Trainingstag Plane_Trainingstag(int m, const int punkte[4][TRAINING_ATTRIBUTE], int r, int runden)
{
    const Manager_Satz& mg = Manager[m];
    Trainingstag t{};
    t.r = r;
    t.runden = runden;
    const bool frei = mg.Halbzeit[HZ_TRAININGSFREI] > 0;
    // the special coaches do not change during the day
    bool spezialtrainer[TRAINING_ATTRIBUTE];
    // Emphasis 1, 2 or 3 becomes a fatigue share of -2, 0 or +2.
    for (int a = 0; a < TRAINING_ATTRIBUTE; a++) {
        spezialtrainer[a] = Check_Spezialtrainer(m, a) != 0;
        t.extra[a] = 2 * mg.Trainingsplan[PLAN_SCHWERPUNKT + a] - 4;
    }
    for (int g = 0; g < 4; g++) {
        t.last[g] = 4;
        for (int a = 0; a < TRAINING_ATTRIBUTE; a++) {
            // On a day off the plan counts as 0 points: each attribute takes 10 off the load,
            // which ends far below 0 and is later clamped to 0, the strongest recovery.
            int v = frei ? 0 : punkte[g][a];
            if (v > NEUTRAL) t.last[g] += (v - NEUTRAL) / 20;
            if (v < NEUTRAL) t.last[g] -= (NEUTRAL - v) / 20;
            // Added after the load is counted, so a special coach improves the training without
            // tiring the group. The rating term is 0 at r = 550 and +5 at r = 1100.
            if (spezialtrainer[a]) v += SPEZIALTRAINER_PUNKTE;
            t.basis[g][a] = v + r / 110 - 5;
            t.leicht[g][a] = a >= 2 && punkte[g][a] < 110;
        }
    }
    return t;
}

// Training of one player on one training day.
void Trainiere_Spieler(const Trainingstag& t, int p, Kaderplatz& k)
{
    const int r = t.r, runden = t.runden;
    const uint32_t b = Spieler_Wort_B[p];
    const int g = int(Get_Feld(b, B_POSITION));
    const int e = int(Get_Feld(b, B_ALTER));
    const int spiele = int(Get_Feld(b, B_SPIELE));
    const int groesse = int(Get_Feld(Spieler_Wort_D[p], D_GROESSE));
    int f = k.Erschoepfung;
    int intensitaet = k.Training & 3;
    const int programm = k.Training >> 2;
    int aenderungen = 0, extra = 0;

    // Overrides the player's own intensity for this day only; k.Training is not changed. At r =
    // 1100 fatigue below 35 means high intensity, at r = 600 only below 25.
    if (r > 50) {
        if (f < 35 - (1100 - r) / 50) intensitaet = 3;
        if (f > 60) intensitaet = 1;
    }
    int besonders = -1, leidend = -1;
    if (programm > 0) {
        const int s = programm - 1;
        // A programme counts only while its attribute is below 3. In return another attribute,
        // drawn from the traits, suffers; the loop redraws until it differs from the trained one.
        if (s < TRAINING_ATTRIBUTE && Set_Spieler_Attribut(0, p, s, 0, 0, 0) < 3) {
            besonders = s;
            do leidend = Get_Zufall_Spiel(2, 8);
            while (leidend == s);
        }
    }
    // Fatigue up to 60 costs nothing; beyond that each point takes one off.
    const int frische = std::min(160 - f, 100);
    const int intensitaet_punkte = Punkte(intensitaet);
    const bool zu_wenig_spiele = spiele < runden / 3;
    for (int a = 0; a < TRAINING_ATTRIBUTE; a++) {
        if (Get_Zufall(0, 4) == 0) extra += t.extra[a];
        // 20 is the balance point. Plan 200, r = 550, normal intensity and fatigue 50 give (300 /
        // 3 + 100) / 2 - 80 = 20, no change; at fatigue 80 it is 10, a pull downwards of n = 10.
        int z = ((t.basis[g][a] + intensitaet_punkte) / 3 + frische) / 2 - 80;
        if (a == besonders) z += 8;
        if (a == leidend) z -= 8;
        int richtung = z >= 20 ? 1 : -1;
        int n = z >= 20 ? z - 20 : 20 - z;
        // Only gains are blocked, by too few games or more often with a higher B_ALTER; losses
        // still happen.
        if (richtung > 0 && (zu_wenig_spiele || Get_Zufall(13, 40) < e)) n = 0;
        int maximum = a < 2 ? 99 : 3;
        // The ceilings run against each other: a stored size of 20 allows 2 here and 1 for
        // TA_ZWEIKAMPF.
        if (a == TA_KOPFBALL) maximum = groesse / 10;
        if (a == TA_ZWEIKAMPF) maximum = 3 - groesse / 10;
        if (t.leicht[g][a] && Get_Zufall_Spiel(0, 50) == 0) maximum = 2;
        // The larger n, the likelier a step of one point. The write clamps to the ceiling, so a
        // value already above it is pulled down.
        if (Get_Zufall_Spiel(0, 8) == 0 && 15 * n > Get_Zufall_Spiel(0, 150))
            Set_Spieler_Attribut(1, p, a, richtung, 1, std::max(maximum, 0));
        // Counts the tendency even when no point was written; the trend below is built from it.
        if (n != 0) aenderungen += richtung;
    }
    const int last = std::clamp(t.last[g], 0, 8);
    extra = std::clamp(extra, -15, 15);
    f += MUEDE_INTENSITAET[intensitaet] + MUEDE_LAST[last] + extra;
    k.Erschoepfung = uint8_t(std::clamp(f, MUEDE_MIN, MUEDE_MAX));
    // Division truncates towards 0: three net gains divided by 4 give no trend, divided by 2 a
    // rising one. Stored as trend + 1 in the top two bits, the lower six kept.
    const int td = std::clamp(aenderungen / Get_Zufall_Spiel(1, 4), -1, 1);
    k.TD = uint8_t((k.TD & 0x3F) | ((td + 1) << 6));
}

}  // namespace

int Set_Spieler_Attribut(int schreiben, int spieler, int attribut, int wert, int addieren, int maximum)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || attribut < 0 || attribut >= TRAINING_ATTRIBUTE ||
        !Spieler_Wort_A || !Spieler_Wort_C)
        return 0;
    const Attribut_Feld& a = ATTRIBUT_FELD[attribut];
    uint32_t* w = Wort(spieler, a.wort);
    const int alt = int(Get_Feld(*w, a.feld));
    if (!schreiben) return alt;
    // When adding, wert is read as a signed byte, so 255 means -1. A negative maximum is raised to
    // 0 because std::clamp needs an upper bound not below the lower.
    const int neu = std::clamp(addieren ? alt + int(int8_t(wert)) : wert, 0, std::max(maximum, 0));
    *w = Put_Feld(*w, a.feld, uint32_t(neu));
    return 0;
}

void Calc_Training()
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN || !Kader_Tabelle || !Spieler_Wort_A) return;
    Manager_Satz& mg = Manager[m];
    int punkte[4][TRAINING_ATTRIBUTE];
    for (int g = 0; g < 4; g++)
        for (int a = 0; a < TRAINING_ATTRIBUTE; a++)
            punkte[g][a] = Punkte(mg.Trainingsplan[PLAN_INTENSITAET + g]) + Punkte(mg.Trainingsplan[PLAN_SCHWERPUNKT + a]);
    const int r = int16_t(mg.Bewertung[1]);
    // a national team plays in no league: its players are measured against
    // the rounds of the top league
    int liga = Get_Liga_Von_Verein(mg.Verein);
    if (liga < 0 || liga >= LIGA_ANZAHL) liga = 0;
    const int runden = Liga_Status.Runden_Gespielt[liga];
    const Trainingstag tag = Plane_Trainingstag(m, punkte, r, runden);
    Fuer_Kader(m, [&](int p, Kaderplatz& k) { Trainiere_Spieler(tag, p, k); });
    // Counted down only after the training, so a counter of 1 still makes this day free.
    if (mg.Halbzeit[HZ_TRAININGSFREI] > 0) mg.Halbzeit[HZ_TRAININGSFREI]--;
    if (Automatik_Byte(m) & TRAINING_AUTO_GRUPPEN) Set_Trainingsplan_Automatik(m);
}

void Set_Trainingsplan_Automatik(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || !Kader_Tabelle || !Spieler_Wort_A) return;
    uint8_t& auto_byte = Automatik_Byte(m);
    // A byte not yet set up gets all bits, which turns on the master switch and every automatic
    // part.
    if (!(auto_byte & TRAINING_AUTO_BEREIT)) auto_byte = 255;
    const uint8_t a_byte = auto_byte;
    if (!(a_byte & TRAINING_AUTO_AN)) return;
    Manager_Satz& mg = Manager[m];
    const int verein = mg.Verein;
    std::array<uint8_t, 13> plan;
    std::copy(std::begin(mg.Trainingsplan), std::end(mg.Trainingsplan), plan.begin());

    constexpr int STAERKE = STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_LAUNE;
    int16_t s_ganz = 0, s_gruppe[4] = {};
    uint8_t n = 0;
    Calc_Team_Staerke(verein, STAERKE | STAERKE_POSITIONEN, &s_ganz, &n);
    // The shift relies on the four position flags being neighbouring bits in group order.
    for (int g = 0; g < 4; g++) Calc_Team_Staerke(verein, STAERKE | (STAERKE_TOR << g), &s_gruppe[g], &n);
    if (a_byte & TRAINING_AUTO_GRUPPEN) {
        std::array<int, 4> schluessel, folge = {0, 1, 2, 3};
        for (int g = 0; g < 4; g++) {
            plan[PLAN_INTENSITAET + g] = 2;
            // Group strength in percent of the whole team; without a team strength all get 100 and
            // the intensities stay normal.
            schluessel[g] = s_ganz > 0 ? s_gruppe[g] * 100 / s_ganz : 100;
        }
        std::stable_sort(folge.begin(), folge.end(), [&](int x, int y) { return schluessel[x] < schluessel[y]; });
        // Each of the two weakest groups below 98 goes to high, and its counterpart from the
        // strong end to low: 94, 97, 101, 108 give 3, 3, 1, 1.
        for (int i = 0; i < 2; i++)
            if (schluessel[folge[i]] < 98) {
                plan[PLAN_INTENSITAET + folge[i]] = 3;
                plan[PLAN_INTENSITAET + folge[3 - i]] = 1;
            }
    }
    int16_t ko = 0, te = 0;
    Calc_Team_Staerke(verein, STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN, &ko, &n);
    Calc_Team_Staerke(verein, STAERKE_FAEHIGKEIT_2 | STAERKE_POSITIONEN, &te, &n);
    if (a_byte & TRAINING_AUTO_SCHWERPUNKTE) {
        plan[PLAN_SCHWERPUNKT + TA_KONDITION] = plan[PLAN_SCHWERPUNKT + TA_TECHNIK] = 2;
        // The weaker skill gets the emphasis only when the gap exceeds 1: 60 against 58 shifts it,
        // 60 against 59 does not.
        if (ko - 1 > te) plan[PLAN_SCHWERPUNKT + TA_KONDITION] = 1, plan[PLAN_SCHWERPUNKT + TA_TECHNIK] = 3;
        if (te - 1 > ko) plan[PLAN_SCHWERPUNKT + TA_KONDITION] = 3, plan[PLAN_SCHWERPUNKT + TA_TECHNIK] = 1;
        for (int a = TA_ECKBALL; a < TRAINING_ATTRIBUTE; a++) plan[PLAN_SCHWERPUNKT + a] = 2;
    }
    // Per trait, 50 plus the players at 0 minus those at 3; a higher number means a greater need.
    std::array<int, 7> zahl;
    zahl.fill(50);
    Fuer_Kader(m, [&](int p, Kaderplatz& k) {
        if (a_byte & TRAINING_AUTO_SPIELER) {
            const int i = k.Erschoepfung < 31 ? 3 : k.Erschoepfung > 60 ? 1 : 2;
            k.Training = uint8_t((k.Training & ~3) | i);
        }
        const int g = int(Get_Feld(Spieler_Wort_B[p], B_POSITION));
        for (int a = TA_ECKBALL; a < TRAINING_ATTRIBUTE; a++) {
            const int w = Set_Spieler_Attribut(0, p, a, 0, 0, 0);
            // Each group has one key trait, so at most one programme is written per player.
            // TA_PASS is stored as 6 << 2 = 24 beside the intensity bits; a key trait already at 3
            // leaves the old programme.
            if ((a_byte & TRAINING_AUTO_PROGRAMM) && a == SCHLUESSEL_ATTRIBUT[g] && w < 3)
                k.Training = uint8_t((k.Training & 3) | ((a + 1) << 2));
            if (w == 0) zahl[size_t(a - TA_ECKBALL)]++;
            if (w == 3) zahl[size_t(a - TA_ECKBALL)]--;
        }
    });
    if (a_byte & TRAINING_AUTO_SCHWERPUNKTE) {
        std::array<int, 7> folge = {0, 1, 2, 3, 4, 5, 6};
        std::stable_sort(folge.begin(), folge.end(), [&](int x, int y) { return zahl[size_t(x)] > zahl[size_t(y)]; });
        // Above 52 means at least three more players at 0 than at 3. The neediest trait is paired
        // with the least needy, and the middle one of the seven stays normal.
        for (int i = 0; i < 3; i++)
            if (zahl[size_t(folge[size_t(i)])] > 52) {
                plan[PLAN_SCHWERPUNKT + TA_ECKBALL + folge[size_t(i)]] = 3;
                plan[PLAN_SCHWERPUNKT + TA_ECKBALL + folge[size_t(6 - i)]] = 1;
            }
    }
    std::copy(plan.begin(), plan.end(), std::begin(mg.Trainingsplan));
}
