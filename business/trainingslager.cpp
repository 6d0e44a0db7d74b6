/*
 * Runs booked training camps in one go on the day they begin. Calc_Trainingslager looks through
 * the bookings of the human managers and hands each one that starts on Kalender_Cursor to
 * Starte_Lager, which books the cost, applies Calc_Trainingslager_Tag once per charged day and
 * sends a news item. If the money is refused, the camp has no effect on the squad. Manager_Aktuell
 * and Tag_Absolut are changed only for the time of the work and put back.
 */
#include "business/trainingslager.h"

#include <algorithm>
#include <cstdio>

#include "business/finanzen.h"
#include "business/tageslauf.h"
#include "ui/requester.h"
#include "world/buchung.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

const Trainingslager_Satz Trainingslager_Tabelle[TRAININGSLAGER_ANZAHL] = {
    {{1, 3, 1, 1}, 0, 0},           {{3, 1, 2, 2}, 30000, 0},      {{2, 4, 3, 2}, 50000, 0},
    {{1, 3, 4, 4}, 50000, 0},       {{3, 3, 4, 3}, 80000, 0},      {{4, 3, 3, 4}, 100000, 0},
    {{5, 3, 5, 4}, 150000, 0},      {{4, 5, 5, 5}, 200000, 0},     {{6, 4, 3, 1}, 0, 1000},
    {{1, 6, 4, 5}, 10000, 1300},    {{5, 4, 1, 5}, 60000, 1700},   {{6, 2, 6, 1}, 60000, 2000},
    {{5, 3, 5, 4}, 90000, 2400},    {{5, 3, 3, 6}, 120000, 3000},  {{6, 4, 6, 6}, 170000, 3400},
    {{6, 6, 6, 6}, 250000, 3800},
};

namespace {

// The steps a camp day moves a value by, drawn by index.
constexpr int SCHRITTE[24] = {-3, -2, -2, -2, -1, -1, -1, -1, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5};
constexpr int LAUNE_MAX = 47;
enum Programm { PROG_KONDITION, PROG_TECHNIK, PROG_SPIEL, PROG_ERHOLUNG };

int Lager_Nummer(int lager) { return std::clamp(lager, 0, TRAININGSLAGER_ANZAHL - 1); }

// The day's change of a value with factor f: the index is drawn up to f + 8,
// from 8 on for a factor of 0 or more, and the table ends at its last step.
int Schritt(int f)
{
    // Factor 4 draws index 8 to 12, steps 0 to 1; factor -6 draws 0 to 2, steps -3 to -2. The
    // factor must not fall below -8, or the draw would have its upper end under its lower one.
    const int r = f < 0 ? Get_Zufall(0, f + 8) : Get_Zufall(8, f + 8);
    return SCHRITTE[std::clamp(r, 0, 23)];
}

void Starte_Lager(int m, int slot)
{
    Manager_Satz& mg = Manager[m];
    const int lager = Lager_Nummer(mg.Lagerbuchung[LAGER_ORT][slot]);
    const Trainingslager_Satz& t = Trainingslager_Tabelle[lager];
    int16_t staerke = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(mg.Verein, STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN, &staerke, &n);
    const int spieler = std::max<int>(n, 1);
    const int tage = Get_Lager_Tage(lager, mg.Lagerbuchung[LAGER_BEGINN][slot], mg.Lagerbuchung[LAGER_ENDE][slot]);
    // The flight is paid once per player, the rest per day: 20 players for 5 days at camp 8 cost
    // (0 + 20 * 1800) * 5 + 20 * 1000 = 200000. The sum is built in 64 bits and capped before it
    // becomes the 32-bit amount.
    const int64_t kosten = (int64_t(t.preis_tag) + int64_t(spieler) * LAGER_KOSTEN_SPIELER) * tage +
                           int64_t(spieler) * t.flug_spieler;
    const int32_t betrag = int32_t(std::min<int64_t>(kosten, INT32_MAX));
    if (!Book_Geld(m, betrag, 0)) {
        Show_Hinweis("Sie haben leider kein Geld f\201r das gebuchte Trainingslager.");
        return;
    }
    mg.Finanzzeilen[FINANZZEILE_TRAININGSLAGER] += betrag;
    // Counts the camps in the low seven bits, going from 127 back to 0, and leaves the top bit as
    // it was.
    mg.Trainingslager = uint8_t((mg.Trainingslager & 0x80) | (((mg.Trainingslager & 0x7F) + 1) & 0x7F));
    for (int d = 0; d < tage; d++) Calc_Trainingslager_Tag(m, lager);

    std::string verein;
    Get_Vereinsname(verein, mg.Verein | NAME_NEU);
    char tage_text[16];
    std::snprintf(tage_text, sizeof tage_text, "%d Tag%s", tage, tage > 1 ? "e" : "");
    char text[NEWS_PUFFER];
    std::snprintf(text, sizeof text, "%s besuchte f\201r %s das Trainingslager %s. Eine Willkommene Abwechslung im Liga-Alltag.",
                  verein.c_str(), tage_text, Get_Trainingslager_Name(lager).c_str());
    // the news is dated on the team's return
    Tag_Absolut += uint32_t(tage);
    Send_News(m, Add_News_Titel(text, "Fit und Munter kehren Sie zur\201ck!"));
    Tag_Absolut -= uint32_t(tage);
}

}  // namespace

std::string Get_Trainingslager_Name(int lager)
{
    if (lager >= 0 && lager < ERSTES_AUSLANDSLAGER) return Get_Text(215 + lager);
    if (lager >= ERSTES_AUSLANDSLAGER && lager < TRAININGSLAGER_ANZAHL)
        return Lager_Ausland_Namen[lager - ERSTES_AUSLANDSLAGER];
    return "";
}

int Find_Trainingslager(int manager, int tag)
{
    if (tag == 0 || manager < 0 || manager >= MANAGER_SLOTS) return 0;
    const auto& b = Manager[manager].Lagerbuchung;
    for (int i = 0; i < 3; i++)
        if (b[LAGER_BEGINN][i] != 0 && b[LAGER_BEGINN][i] <= tag && tag <= b[LAGER_ENDE][i]) return i + 1;
    return 0;
}

int Calc_Lager_Anteil(int a, int b) { return (a & 0xFF) * (b & 0xFF) * 20 / 100; }

int Get_Lager_Tage(int lager, int beginn, int ende)
{
    int tage = ende - beginn + 1;
    if (lager >= ERSTES_AUSLANDSLAGER) tage -= 2;
    return std::max(tage, 0);
}

void Calc_Trainingslager_Tag(int m, int lager)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || !Kader_Tabelle || !Spieler_Wort_A) return;
    const Manager_Satz& mg = Manager[m];
    const int k = Lager_Nummer(lager);
    const Trainingslager_Satz& t = Trainingslager_Tabelle[k];
    const int verein = mg.Verein;
    if (verein >= 0 && verein < VEREINE_ANZAHL && Vereins_Flags) {
        uint8_t& flags = Vereins_Flags[verein];
        const int laune = std::clamp(int(Get_Feld(flags, F_LAUNE)) + Calc_Lager_Anteil(12, t.q[2]), 0, LAUNE_MAX);
        flags = uint8_t(Put_Feld(flags, F_LAUNE, uint32_t(laune)));
    }
    // A level of 50 gives 57 * 15 / 100 = 8; with a camp quality of 3 the factor becomes 8 * 3 *
    // 20 / 100 = 4.
    auto v = [&](int i) { return (int(mg.Trainingsstufen[i]) + 7) * 15 / 100; };
    const int f_ko = Calc_Lager_Anteil(v(PROG_KONDITION), t.q[1]);
    const int f_te = Calc_Lager_Anteil(v(PROG_TECHNIK), t.q[0]);
    // The 7 taken off makes this factor negative at weak camps; as vorzeichen turns the step
    // round, a negative step raises the fatigue.
    const int f_er = Calc_Lager_Anteil(v(PROG_ERHOLUNG), t.q[3]) - 7;

    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    // Place i of the squad range and Kaderplatz_Tabelle[m][i] belong to the same player, so the
    // loop may not run past the second table.
    anzahl = std::min(anzahl, KADERPLATZ_PLAETZE);
    for (int i = 0; i < anzahl; i++) {
        const int p = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        if (p >= SPIELER_ANZAHL) continue;
        Kaderplatz& kp = Kaderplatz_Tabelle[m][i];
        const int e = int(Get_Feld(Spieler_Wort_B[p], B_ALTER));
        // Full chance up to a B_ALTER of 14, then 10 less per step: 18 gives 60, and from 24 on it
        // is 0.
        const int h = e < 14 ? 100 : std::max(100 - 10 * (e - 14), 0);
        uint32_t& a = Spieler_Wort_A[p];
        int werte[3] = {int(Get_Feld(a, A_FAEHIGKEIT_1)), int(Get_Feld(a, A_FAEHIGKEIT_2)), kp.Erschoepfung};
        const int faktor[3] = {f_ko, f_te, f_er};
        const int vorzeichen[3] = {1, 1, -1};
        for (int z = 0; z < 3; z++) {
            // A value can move only when three draws agree, and && skips the later draws after a
            // failed one. The last limit rises with the camp number: 80 to 84 at camp 0, 87 to 91
            // at camp 15.
            if (Get_Zufall(0, 2) == 0 && Get_Zufall(0, 100) <= h && werte[z] < Get_Zufall(80, 84) + k / 2)
                werte[z] += vorzeichen[z] * Schritt(faktor[z]);
            werte[z] = std::clamp(werte[z], 0, 99);
        }
        a = Put_Feld(Put_Feld(a, A_FAEHIGKEIT_1, uint32_t(werte[0])), A_FAEHIGKEIT_2, uint32_t(werte[1]));
        kp.Erschoepfung = uint8_t(werte[2]);
    }
}

void Calc_Trainingslager()
{
    const uint8_t aktuell = Manager_Aktuell;
    const int menschen = std::min<int>(Manager_Anzahl, MANAGER_MENSCHEN);
    for (int m = 0; m < menschen; m++) {
        Manager_Aktuell = uint8_t(m);
        for (int slot = 0; slot < 3; slot++) {
            const int beginn = Manager[m].Lagerbuchung[LAGER_BEGINN][slot];
            // Only the first day starts a camp, so a booking is worked off once though it spans
            // several days.
            if (beginn != 0 && beginn == Kalender_Cursor) Starte_Lager(m, slot);
        }
    }
    Manager_Aktuell = aktuell;
}
