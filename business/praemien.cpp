#include "business/praemien.h"

#include "business/werbung.h"
#include "match/spielrunde.h"
#include "system/zahlen.h"
#include "world/datum.h"
#include "world/geld.h"
#include "world/highscore.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr int SAISON_FAKTOR = 5;
// Per-match bonuses expected in a season: goals by position, won or drawn
// matches (a draw counts once, a win twice), appearances.
const int ERWARTET_TORE[4] = {0, 2, 4, 8};
constexpr int ERWARTET_ERGEBNIS = 34;
constexpr int ERWARTET_EINSATZ = 25;
// How much a weaker team than the player lowers the expected count, per kind.
const int STAERKE_ABZUG[3] = {1, 0, 5};
// Months left in the season by calendar month 1-12 (the season ends in June).
const int SAISON_MONATE[12] = {6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7};

bool Praemie_Gueltig(int m, int platz) { return m >= 0 && m < MANAGER_MENSCHEN && platz >= 0 && platz < KADERPLATZ_PLAETZE; }

}  // namespace

Praemien_Vertrag Get_Kaderplatz_Vertrag(int m, int platz)
{
    Praemien_Vertrag v;
    if (!Praemie_Gueltig(m, platz)) return v;
    const Kaderplatz& k = Kaderplatz_Tabelle[m][platz];
    v.Gehalt = k.Gehalt;
    v.Monate = k.Vertrag & 0x3F;
    std::copy(std::begin(k.Boni), std::end(k.Boni), v.Boni);
    return v;
}

namespace {

// percentage x salary / 100, five times that for the season kinds
uint32_t Praemie_Betrag(const Praemien_Vertrag& v, int art)
{
    // formed in 64 bits and held within the 32-bit amount the booking takes
    const int64_t betrag =
        int64_t(v.Boni[art]) * std::max<int32_t>(v.Gehalt, 0) / 100 * (art >= PRAEMIE_MEISTER ? SAISON_FAKTOR : 1);
    return uint32_t(Begrenzt_32(betrag));
}

}  // namespace

uint32_t Pay_Praemie(int m, int platz, int art, int zahlen)
{
    if (!Praemie_Gueltig(m, platz) || art < 0 || art > PRAEMIE_KLASSE) return 0;
    Kaderplatz& k = Kaderplatz_Tabelle[m][platz];
    if (k.Boni[art] == 0) return 0;
    uint32_t betrag = Praemie_Betrag(Get_Kaderplatz_Vertrag(m, platz), art);
    if (!zahlen) return betrag;
    Manager_Satz& mg = Manager[m];
    if (const uint8_t kuerzung = mg.Ereignis[2]; kuerzung != 0)
        betrag -= uint32_t(uint64_t(betrag) * (((kuerzung >> 5) & 7) + 3) * 10 / 100);
    Book_Geld(m, int32_t(betrag), 1);
    mg.Boni = Begrenzt_32(int64_t(mg.Boni) + betrag);
    if (art >= PRAEMIE_MEISTER) k.Boni[art] = 0;
    return betrag;
}

int32_t Calc_Praemien_Monat(int m, int platz_erwartet, int platz, int spieler, int staerke,
                            const Praemien_Vertrag* vertrag)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || !Kader_Tabelle) return 0;
    const Manager_Satz& mg = Manager[m];
    const Praemien_Vertrag v = vertrag ? *vertrag : Get_Kaderplatz_Vertrag(m, platz);
    if (platz_erwartet == -1) {
        const int erreichbar = Calc_Platz_Erreichbar(mg.Verein, 4, nullptr);
        platz_erwartet = erreichbar ? erreichbar + 1 : 11;
    }
    if (spieler < 0) {
        if (!Praemie_Gueltig(m, platz)) return 0;
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(mg.Verein, &erster, &anzahl);
        spieler = Kader_Tabelle[erster + platz] & KADER_SPIELER_MASKE;
    }
    if (spieler >= SPIELER_ANZAHL) return 0;
    const uint32_t wa = Spieler_Wort_A[spieler];
    int d = 0;
    if (staerke) {
        int16_t team = 0;
        uint8_t n = 0;
        Calc_Team_Staerke(mg.Verein, 499, &team, &n);
        d = std::max(team - int(Get_Feld(wa, A_FAEHIGKEIT_1) + Get_Feld(wa, A_FAEHIGKEIT_2)) / 2, -1);
    }
    const int erwartet[3] = {ERWARTET_TORE[Get_Feld(Spieler_Wort_B[spieler], B_POSITION)], ERWARTET_ERGEBNIS,
                             ERWARTET_EINSATZ};
    int32_t summe = 0;
    for (int art = 0; art < 3; art++) {
        const int anzahl_art = std::max(erwartet[art] - (staerke ? STAERKE_ABZUG[art] * d : 0), 0);
        // a bonus of up to 255 % of a large salary passes 2^31 before the division
        summe = Begrenzt_32(summe + int64_t(v.Boni[art]) * v.Gehalt / 100 * anzahl_art / 12);
    }
    const int monate = v.Monate & 0x3F;
    Calc_Datum(Tag_Absolut, nullptr, false);
    if (monate != 0 && monate <= SAISON_MONATE[std::clamp<int>(Datum_Monat, 1, 12) - 1]) {
        const int art = Get_Saisonpraemie_Art(m, platz_erwartet);
        if (art >= 0) summe = Begrenzt_32(summe + int64_t(Praemie_Betrag(v, art)) / monate);
    }
    return summe;
}

namespace {

// The national teams' final tournament pays by place 1-4.
const int32_t TURNIER_PREIS[4] = {1000000, 600000, 300000, 200000};
constexpr int32_t NATIONALTRAINER_HONORAR = 400000;

}  // namespace

void Book_Turnier_Platzierung()
{
    // the final is the tournament's two-team knock-out stage; the match for
    // third place is the group that follows it
    const Wettbewerb_Runde* finale = nullptr;
    for (const Wettbewerb_Runde& r : Wettbewerb_Runden)
        if (r.Wettbewerb == WB_WM && (r.Flags & RUNDE_KO) && r.Teams == 2 && r.Naechste_Gruppe != 0 &&
            r.Naechste_Gruppe < WETTBEWERB_RUNDEN)
            finale = &r;
    if (!finale) return;
    const Wettbewerb_Runde& platz3 = Wettbewerb_Runden[finale->Naechste_Gruppe];
    const uint16_t vier[4] = {finale->Sieger, finale->Zweiter, platz3.Sieger, platz3.Zweiter};
    std::memmove(Turnier_Platzierungen[1], Turnier_Platzierungen[0], sizeof Turnier_Platzierungen - sizeof Turnier_Platzierungen[0]);
    for (int i = 0; i < 4; i++)
        Turnier_Platzierungen[0][i] =
            vier[i] >= NATIONALTEAM_HEIM && vier[i] < NATIONALTEAM_HEIM + NATIONALTEAMS ? uint8_t(0x80 | (vier[i] - NATIONALTEAM_HEIM)) : 0;
    if (Manager[0].Verein != NATIONALTEAM_HEIM) return;
    Book_Geld(0, -NATIONALTRAINER_HONORAR, 1);
    for (int i = 0; i < 4; i++)
        if (vier[i] == NATIONALTEAM_HEIM) Book_Geld(0, -TURNIER_PREIS[i], 1);
}

int Count_Spiel_Ereignisse(const Spielrunde* runde, int verein, int art_a, int art_b)
{
    if (!runde) return 0;
    int n = 0;
    const int worte = std::min<int>(runde->Ereignis_Anzahl, EREIGNIS_MAX);
    for (int i = 0; i + 1 < worte; i += 2) {
        const Spiel_Ereignis e = Get_Spiel_Ereignis(*runde, i);
        if (e.verein == verein && (e.art == art_a || e.art == art_b)) n++;
    }
    return n;
}
