#include "business/praemien.h"

#include "business/werbung.h"
#include "system/zahlen.h"
#include "world/datum.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/team.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"

#include <algorithm>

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

bool Gueltig(int m, int platz) { return m >= 0 && m < MANAGER_MENSCHEN && platz >= 0 && platz < KADERPLATZ_PLAETZE; }

}  // namespace

uint32_t Pay_Praemie(int m, int platz, int art, int zahlen)
{
    if (!Gueltig(m, platz) || art < 0 || art > PRAEMIE_KLASSE) return 0;
    Kaderplatz& k = Kaderplatz_Tabelle[m][platz];
    if (k.Boni[art] == 0) return 0;
    uint32_t betrag = uint32_t(k.Boni[art]) * uint32_t(k.Gehalt) / 100 * (art >= PRAEMIE_MEISTER ? SAISON_FAKTOR : 1);
    if (!zahlen) return betrag;
    Manager_Satz& mg = Manager[m];
    if (const uint8_t kuerzung = mg.Ereignis[2]; kuerzung != 0)
        betrag -= uint32_t(uint64_t(betrag) * (((kuerzung >> 5) & 7) + 3) * 10 / 100);
    Book_Geld(m, int32_t(betrag), 1);
    mg.Boni += int32_t(betrag);
    if (art >= PRAEMIE_MEISTER) k.Boni[art] = 0;
    return betrag;
}

int32_t Calc_Praemien_Monat(int m, int platz_erwartet, int platz, int staerke)
{
    if (!Gueltig(m, platz) || !Kader_Tabelle) return 0;
    const Manager_Satz& mg = Manager[m];
    const Kaderplatz& k = Kaderplatz_Tabelle[m][platz];
    if (platz_erwartet == -1) {
        const int erreichbar = Calc_Platz_Erreichbar(mg.Verein, 4, nullptr);
        platz_erwartet = erreichbar ? erreichbar + 1 : 11;
    }
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(mg.Verein, &erster, &anzahl);
    const int spieler = Kader_Tabelle[erster + platz] & KADER_SPIELER_MASKE;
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
        summe = Begrenzt_32(summe + int64_t(k.Boni[art]) * k.Gehalt / 100 * anzahl_art / 12);
    }
    const int monate = k.Vertrag & 0x3F;
    Calc_Datum(Tag_Absolut, nullptr, false);
    if (monate != 0 && monate <= SAISON_MONATE[std::clamp<int>(Datum_Monat, 1, 12) - 1])
        summe = Begrenzt_32(summe + int64_t(Pay_Saisonpraemie_Spieler(m, platz, platz_erwartet, 0)) / monate);
    return summe;
}

void Book_Turnier_Platzierung() {}
