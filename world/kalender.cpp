/*
 * Keeps one word per season day and moves league matches to later dates. Booking a match changes
 * three things together: its mark in Liga_Ergebnisse, a slot in Nachholspiele and the
 * KALENDER_NACHHOLTAG bit of the new day. When that day comes, Add_Nachholspiele_Heute copies the
 * pairings into a competition stage, and Clear_Nachholspiele in mode 0 carries the results back
 * and frees the slots. Both go through the slots in index order, which is how a result finds its
 * match again. A slot with day 0 is free.
 */
#include "world/kalender.h"

#include "business/trainingslager.h"
#include "system/einstellungen.h"
#include "ui/requester.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/spielplan.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>

uint16_t Kalender[KALENDER_TAGE];
const Kalender_Tag Kalender_Start[] = {
#include "data/saison/kalender.inc"
};
const int KALENDER_START_ANZAHL = sizeof Kalender_Start / sizeof Kalender_Start[0];
Nachholspiel Nachholspiele[NACHHOL_PLAETZE];

void Kalender_Reset()
{
    std::fill(std::begin(Kalender), std::end(Kalender), 0);
    for (const Kalender_Tag& t : Kalender_Start) Kalender[t.tag] = t.wort;
}

void Nachholspiele_Reset() { std::fill(std::begin(Nachholspiele), std::end(Nachholspiele), Nachholspiel{}); }

bool Get_Liga_Paarung(int liga, int runde, int paarung, uint16_t* heim, uint16_t* gast)
{
    if (liga < 0 || liga >= LIGA_ANZAHL || paarung < 0 || paarung >= ERGEBNIS_PAARUNGEN) return false;
    uint16_t paare[2 * ERGEBNIS_PAARUNGEN];
    // Places the schedule does not fill keep KEIN_VEREIN, which is how a missing match is
    // recognised at the end.
    std::fill(std::begin(paare), std::end(paare), uint16_t(KEIN_VEREIN));
    // Rounds are counted from 0 here and from 1 in the schedule call. The whole round is built
    // even though one pairing is wanted.
    Get_Paarungen(paare, runde + 1, Liga_Status.Runden_Saison[liga] / 2, Spielplan_Zeiger[liga],
                  Liga_Status.Erster_Verein[liga]);
    *heim = paare[2 * paarung];
    *gast = paare[2 * paarung + 1];
    return *heim != KEIN_VEREIN;
}

void Calc_Spielausfall_Wetter(int tag, int liga)
{
    if (Get_Option(ZELLE_SPIELAUSFAELLE_AUS) || liga < 0 || liga >= 5 || tag < 110 || tag > 230) return;
    // The limit falls by one for every ten full days away from day 170: day 170 gives 9, day 145
    // gives 9 - 2 = 7, days 110 and 230 give 3. The next line lowers it by one half of the time,
    // and the number of cancellations is then drawn from 0 up to it.
    int n = 9 - std::abs(tag - 170) / 10;
    if (n != 0 && Get_Zufall(0, 1) == 1) n--;
    int anzahl = std::min<int>(Get_Zufall(0, n), Get_Option(ZELLE_MAX_SPIELAUSFAELLE));
    const int runde = Liga_Status.Runden_Gespielt[liga];
    if (runde >= ERGEBNIS_RUNDEN) return;
    const int paarungen = std::min(Liga_Aufbau[liga].teams / 2, ERGEBNIS_PAARUNGEN);
    // Each pass books at most one match, trying one random pairing per free slot. A pass without a
    // booking ends the run, so the loop cannot go on forever when slots or dates run out.
    while (anzahl > 0) {
        bool gebucht = false;
        for (int slot = 0; slot < NACHHOL_PLAETZE && !gebucht; slot++) {
            if (Nachholspiele[slot].Tag != 0) continue;
            const int p = Get_Zufall(0, paarungen - 1);
            // A match cancelled in an earlier pass no longer carries the open mark, so it cannot
            // be booked twice.
            if (Is_Liga_Marke(Liga_Ergebnisse[liga][runde][p], ERGEBNIS_OFFEN) &&
                Find_Nachholtermin(tag, liga, p, slot, ERGEBNIS_VERLEGT, runde))
                gebucht = true;
        }
        if (!gebucht) return;
        anzahl--;
    }
}

namespace {

bool Im_Trainingslager(uint16_t verein, int tag)
{
    int m;
    return Get_Manager_Von_Verein(verein, &m) && m < MANAGER_SLOTS && Find_Trainingslager(m, tag);
}

}  // namespace

int Find_Nachholtermin(int tag, int liga, int paarung, int slot, int code, int runde)
{
    // Only the range of the slot is checked, not whether it is in use; a booking overwrites it, so
    // the caller has to pass a free one.
    if (slot < 0 || slot >= NACHHOL_PLAETZE || runde < 0 || runde >= ERGEBNIS_RUNDEN) return 0;
    uint16_t heim, gast;
    if (!Get_Liga_Paarung(liga, runde, paarung, &heim, &gast)) return 0;
    const bool automatisch = code != ERGEBNIS_ABGESAGT;
    for (int c = automatisch ? tag + 5 : tag; c < NACHHOL_LETZTER_TAG; c++) {
        if (c < 0) continue;
        if (automatisch && c >= Winterpause_Tage[0] && c <= Winterpause_Tage[1]) c = Winterpause_Tage[1] + 1;
        // The jump over the winter break can pass the last day, which the loop condition has not
        // tested yet.
        if (c >= NACHHOL_LETZTER_TAG) break;
        // A day is free when it and the next day are empty and the day before has at most foreign
        // league matches. A day that already holds only postponed matches is accepted without
        // looking at its neighbours.
        const bool frei = Kalender[c] == 0 && (c == 0 || (Kalender[c - 1] & ~KALENDER_AUSLAND) == 0) && Kalender[c + 1] == 0;
        if (!frei && Kalender[c] != KALENDER_NACHHOLTAG) continue;
        if (Im_Trainingslager(heim, c) || Im_Trainingslager(gast, c)) continue;
        // Every suitable day is passed over half of the time, which spreads the new dates. The
        // search can therefore reach the end and return 0 although days were available.
        if (automatisch && Get_Zufall_Spiel(0, 1) != 0) continue;
        int belegt = 0;
        bool verweigert = false;
        for (const Nachholspiel& n : Nachholspiele) {
            if (n.Tag != c) continue;
            uint16_t h, g;
            const bool gleich = Get_Liga_Paarung(n.Liga, n.Runde, n.Paarung, &h, &g) &&
                                (h == heim || h == gast || g == heim || g == gast);
            // Eight matches already on the day, or one involving either club, rule it out.
            if (++belegt >= NACHHOL_PRO_TAG || gleich) {
                verweigert = true;
                break;
            }
        }
        if (verweigert) {
            // At the user's request a full day or a clash ends the search with a message; the
            // automatic search tries the next day instead.
            if (!automatisch) {
                Show_Hinweis(Get_Text(1006));
                return 0;
            }
            continue;
        }
        Nachholspiele[slot] = {uint16_t(c), uint8_t(runde), uint8_t(liga), uint8_t(paarung), 0};
        Liga_Ergebnisse[liga][runde][paarung] = uint8_t(code);
        Kalender[c] |= KALENDER_NACHHOLTAG;
        return 1;
    }
    return 0;
}

int Find_Nachholspiel(int tag, int verein, int liga)
{
    for (int i = 0; i < NACHHOL_PLAETZE; i++) {
        const Nachholspiel& n = Nachholspiele[i];
        uint16_t h, g;
        // Free slots carry day 0, so a search for day 0 must not match them.
        if (n.Tag == tag && tag != 0 && n.Liga == liga && Get_Liga_Paarung(n.Liga, n.Runde, n.Paarung, &h, &g) &&
            (h == verein || g == verein))
            return i + 1;
    }
    return 0;
}

void Add_Nachholspiele_Heute()
{
    Wettbewerb_Runde* s = Find_Runde(WB_VERLEGT, 0);
    if (!s) return;
    s->Teams = 0;
    s->Gespielt = 0;
    // Results are set to open first, so that a match left unplayed is not mistaken for one with a
    // score.
    if (s->Ergebnis[0]) std::fill(s->Ergebnis[0], s->Ergebnis[0] + s->Ergebnis_Anzahl, WORT_OFFEN);
    for (const Nachholspiel& n : Nachholspiele) {
        uint16_t h, g;
        // A pairing is added only while both of its clubs fit into the stage. Teams counts clubs,
        // so it grows by two per match.
        if (n.Tag == 0 || n.Tag != Kalender_Cursor || s->Teams + 2 > s->Vereine_Anzahl) continue;
        if (!Get_Liga_Paarung(n.Liga, n.Runde, n.Paarung, &h, &g)) continue;
        s->Vereine[s->Teams] = h;
        s->Vereine[s->Teams + 1] = g;
        s->Teams = uint8_t(s->Teams + 2);
    }
}

void Clear_Nachholspiele(int modus, int tag, int verein)
{
    if (modus == 0) {
        const Wettbewerb_Runde* s = Find_Runde(WB_VERLEGT, 0);
        int k = 0;
        for (Nachholspiel& n : Nachholspiele) {
            if (n.Tag == 0 || n.Tag != tag) continue;
            if (s && s->Ergebnis[0] && k < s->Ergebnis_Anzahl && n.Runde < ERGEBNIS_RUNDEN &&
                n.Paarung < ERGEBNIS_PAARUNGEN && n.Liga < ERGEBNIS_LIGEN) {
                const uint16_t w = s->Ergebnis[0][k];
                // a match that was not played keeps its postponed mark
                if (Is_Wort_Gespielt(w))
                    Liga_Ergebnisse[n.Liga][n.Runde][n.Paarung] = Make_Liga_Ergebnis(Wort_Tore_Heim(w), Wort_Tore_Gast(w));
            }
            // The counter moves on for each match of the day, even when no result was taken over,
            // to stay in step with the stage.
            k++;
            n = {};
        }
        // The stage leaves today's list only after its results have been copied.
        Remove_Wettbewerb_Heute(WB_VERLEGT);
        return;
    }
    bool rest = false;
    for (Nachholspiel& n : Nachholspiele) {
        if (n.Tag == 0 || n.Tag != tag) continue;
        uint16_t h, g;
        if (Get_Liga_Paarung(n.Liga, n.Runde, n.Paarung, &h, &g) && (h == verein || g == verein)) {
            if (n.Runde < ERGEBNIS_RUNDEN && n.Liga < ERGEBNIS_LIGEN) Liga_Ergebnisse[n.Liga][n.Runde][n.Paarung] = ERGEBNIS_OFFEN;
            n = {};
        } else {
            rest = true;
        }
    }
    // The day keeps its mark while another club's match is still booked on it.
    if (!rest && tag >= 0 && tag < KALENDER_TAGE) Kalender[tag] &= uint16_t(~KALENDER_NACHHOLTAG);
}

void Kalender_Schreiben(Byte_Schreiber& w)
{
    // The block is 366 * 2 + 40 * 6 = 972 bytes, and Kalender_Lesen must read it in the same
    // order.
    for (uint16_t t : Kalender) w.u16(t);
    for (const Nachholspiel& n : Nachholspiele) {
        w.u16(n.Tag);
        w.u8(n.Runde);
        w.u8(n.Liga);
        w.u8(n.Paarung);
        w.u8(n.Frei);
    }
}

bool Kalender_Lesen(Byte_Leser& r)
{
    // Everything is read into local copies first, so a short read changes neither table.
    uint16_t tage[KALENDER_TAGE];
    Nachholspiel spiele[NACHHOL_PLAETZE];
    for (uint16_t& t : tage) t = r.u16();
    for (Nachholspiel& n : spiele) {
        n.Tag = r.u16();
        n.Runde = r.u8();
        n.Liga = r.u8();
        n.Paarung = r.u8();
        n.Frei = r.u8();
        // A dropped match becomes a free slot with day 0, so its numbers are never used as indexes
        // into the results.
        if (n.Tag >= KALENDER_TAGE || n.Runde >= ERGEBNIS_RUNDEN || n.Liga >= 5 || n.Paarung >= ERGEBNIS_PAARUNGEN) n = {};
    }
    if (!r.ok()) return false;
    std::copy(std::begin(tage), std::end(tage), Kalender);
    std::copy(std::begin(spiele), std::end(spiele), Nachholspiele);
    return true;
}
