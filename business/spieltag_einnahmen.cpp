#include "business/spieltag_einnahmen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "business/stadion.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "system/fehler.h"
#include "system/zahlen.h"
#include "world/formation.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

namespace {

// Tables by the league index L (0 1. Kernliga, 1 2. Kernliga, 2 the
// Regionalligen, 3 the Oberliga; every other club counts as 0).
constexpr int32_t BASIS_ZUSCHAUER[4] = {15000, 8000, 3000, 1500};
constexpr int32_t JE_STAERKEPUNKT[4] = {240, 180, 150, 125};
constexpr int32_t STAERKE_ABZUG[4] = {70, 48, 29, 14};
constexpr int32_t NORMALPREIS[4] = {20, 18, 16, 14};
constexpr int32_t NACHFRAGE_TEILER[4] = {166, 130, 80, 32};
constexpr int32_t REIZ_ABZUG_MENSCH[4] = {80, 40, 20, 5};
constexpr int32_t REIZ_ABZUG_COMPUTER[4] = {50, 20, 5, 1};
constexpr int32_t KAPAZITAET_OHNE_STADION[4] = {35000, 15000, 8000, 6000};

// Above these crowds a missing item of 0-9 keeps spectators away; items 0
// and 4 grow with their level and cost spectators even when present.
constexpr int32_t EINRICHTUNG_SCHWELLE[10] = {25000, 30000, 30000, 25000, 15000, 23000, 10000, 15000, 20000, 25000};
constexpr int32_t EINRICHTUNG_JE_STUFE[10] = {12000, 0, 0, 0, 10000, 0, 0, 0, 0, 0};

// Percent of the crowd that each of the items 0-13 takes per level.
constexpr int32_t EINRICHTUNG_PROZENT[14] = {0, 5, 10, 3, 5, 15, 3, 3, 3, 3, 2, 2, 2, 2};

constexpr int32_t NEUTRAL_PREIS = 22;
constexpr int32_t NEUTRAL_HOECHSTENS = 74000;
constexpr int32_t POKAL_NEUTRAL_KAPAZITAET = 76000;
constexpr int DERBY_ENTFERNUNG = 20;
constexpr int DAUERKARTEN_ANTEIL = 70;  // percent of the holders who come
constexpr int SICHERHEIT_TEIL = 21;  // the indoor item whose level keeps a riot down

int Liga_Index(int verein)
{
    if (verein < 0 || verein >= LIGA_VEREINE_DEUTSCH) return 0;
    return std::clamp(Get_Liga_Bit_Von_Verein(verein), 0, 3);
}

int Mensch_Von(int verein)
{
    int m = -1;
    if (!Get_Manager_Von_Verein(verein, &m) || m < 0 || m >= MANAGER_SLOTS) return -1;
    return m;
}

int32_t Mal_Prozent(int64_t wert, int64_t faktor) { return Begrenzt_32(wert * faktor / 100); }

// Today's competition of the pairing being prepared: the league and what
// counts like it (postponed league matches, the promotion round) fill the
// league home statistics.
bool Zaehlt_Als_Liga()
{
    if (Aktuelle_Spielrunde) {
        const int art = Aktuelle_Spielrunde->Art;
        return art == 0 || art - 1 == WB_VERLEGT || art - 1 == WB_AUFSTIEG;
    }
    return Wettbewerb_Heute_Id == 0 || Wettbewerb_Heute_Id == WB_AUFSTIEG;
}

// The statistics of match kind k of manager m: count, crowd, gate.
void Add_Heimstatistik(Manager_Satz& mg, int k, int32_t zuschauer, int32_t tor)
{
    mg.Heimspiele_Art[k] = uint8_t(mg.Heimspiele_Art[k] + 1);
    mg.Saison_Zuschauer[k] = Begrenzt_32(int64_t(mg.Saison_Zuschauer[k]) + zuschauer);
    mg.Saison_Einnahmen[k] = Begrenzt_32(int64_t(mg.Saison_Einnahmen[k]) + tor);
}

// The three per-match lists of the league home matches take one more; when
// all 19 are used the oldest goes.
void Add_Heimspiel_Liste(Manager_Satz& mg, int32_t zuschauer, int preis, int32_t einrichtungen)
{
    constexpr int N = int(sizeof mg.Heimspiel_Preis);
    int i = mg.Heimspiel_Anzahl;
    if (i >= N) {
        std::copy(mg.Heimspiel_Zuschauer + 1, mg.Heimspiel_Zuschauer + N, mg.Heimspiel_Zuschauer);
        std::copy(mg.Heimspiel_Preis + 1, mg.Heimspiel_Preis + N, mg.Heimspiel_Preis);
        std::copy(mg.Heimspiel_Einnahmen + 1, mg.Heimspiel_Einnahmen + N, mg.Heimspiel_Einnahmen);
        i = N - 1;
    } else {
        mg.Heimspiel_Anzahl = uint8_t(i + 1);
    }
    mg.Heimspiel_Zuschauer[i] = zuschauer;
    mg.Heimspiel_Preis[i] = uint8_t(std::clamp(preis, 0, 255));
    mg.Heimspiel_Einnahmen[i] = einrichtungen;
}

}  // namespace

void Next_Formation_Auto()
{
    for (int m = 0; m < Manager_Anzahl && m < FORMATION_MANAGER; m++) {
        uint8_t& wahl = Formation_Wahl[m][0];
        if (wahl == 0 || wahl > FORMATION_PRESETS) continue;
        const uint8_t maske = Hallen_Spiel ? Manager[m].Formationen_Halle : Manager[m].Formationen_Feld;
        if (maske == 0) continue;
        for (int i = 0; i < FORMATION_PRESETS; i++) {
            const int preset = (wahl - 1 + i) % FORMATION_PRESETS;
            if (maske & (1u << preset)) {
                wahl = uint8_t(preset + 1);
                break;
            }
        }
    }
}

int Stub_Eins() { return 1; }

int Check_Einrichtung(int teil, const uint8_t* stadion)
{
    if (!stadion || teil < 0 || teil >= ERSTER_BLOCK_TEIL || stadion[ST_LEBENSDAUER + teil] == 0) return 0;
    return teil < ERSTER_HALLEN_TEIL ? Get_Stadion_Stufe(stadion, teil) : 1;
}

int32_t Calc_Einrichtungen_Spieltag(int m, int32_t zuschauer, int ohne_rauschen)
{
    if (m < 0 || m >= MANAGER_SLOTS) return 0;
    const int verein = Manager[m].Verein;
    if (verein >= STADION_ANZAHL) return 0;
    const uint8_t* s = Vereinsstadion[verein];
    int64_t summe = 0;
    for (int j = 0; j < ERSTER_HALLEN_TEIL; j++)
        summe += int64_t(EINRICHTUNG_PROZENT[j]) * zuschauer * Check_Einrichtung(j, s) / 100;
    if (summe != 0 && !ohne_rauschen) summe = Get_Zufall(85, 115) * summe / 100;
    return Begrenzt_32(summe);
}

int Calc_Spieltag_Einnahmen(int heim, int gast, int flags, int temperatur, int wetter)
{
    if (heim < 0 || heim >= VEREINE_ANZAHL || gast < 0 || gast >= VEREINE_ANZAHL) return 0;

    // 1. strength, table place and league of the away club, then of the home
    // club (the home club's call leaves its best player's value)
    int16_t staerke[2] = {};  // 0 home, 1 away
    int platz[2] = {}, liga[2] = {};
    for (int seite = 1; seite >= 0; seite--) {
        const int verein = seite ? gast : heim;
        uint8_t anzahl = 0;
        Calc_Team_Staerke(verein, 503, &staerke[seite], &anzahl);
        platz[seite] = Get_Tabellenplatz(verein);
        if (platz[seite] < 0) platz[seite] = Get_Zufall(2, 5);
        liga[seite] = Liga_Index(verein);
    }
    const int32_t bester = Team_Bester_Wert;
    const int L = liga[0];

    // 2. the human managers of both clubs
    const int mh = Mensch_Von(heim);
    const int ma = Mensch_Von(gast);
    const int32_t x = mh >= 0 ? REIZ_ABZUG_MENSCH[L] : REIZ_ABZUG_COMPUTER[L];
    const bool delegiert = mh >= 0 && Manager[mh].Automatik_Einstellungen[AUTOMATIK_EINTRITTSPREIS] != 0;

    int32_t preis = NORMALPREIS[L];
    int32_t zuschauer = 0;
    int32_t kapazitaet = 0;
    int64_t sitze = 1, andere = 1;

    if (flags & EINNAHMEN_NEUTRAL) {
        // 3. neutral ground: the crowd follows the match's importance
        zuschauer = ((flags & EINNAHMEN_BEDEUTUNG) + Get_Zufall(3, 10)) * 2500;
        if (flags & EINNAHMEN_DECKEL) zuschauer = std::min(zuschauer, NEUTRAL_HOECHSTENS);
        preis = NEUTRAL_PREIS;
    } else {
        // 4. the base, a local derby, a star in a weak team
        int64_t basis = BASIS_ZUSCHAUER[L];
        if (Lokalderby_Schalter && heim < STADION_VEREINE && gast < STADION_VEREINE && Zuschauer_Basis_Heim &&
            Zuschauer_Basis_Gast) {
            int64_t dx = std::abs(int(Zuschauer_Basis_Heim[heim]) - int(Zuschauer_Basis_Heim[gast]));
            int64_t dy = std::abs(int(Zuschauer_Basis_Gast[heim]) - int(Zuschauer_Basis_Gast[gast]));
            if (dx == 0) dx = 1;
            if (dy == 0) dy = 1;
            if (dx * dx + dy * dy < DERBY_ENTFERNUNG * DERBY_ENTFERNUNG) basis += BASIS_ZUSCHAUER[L] / 2;
        }
        if (mh >= 0 && bester - 10 > staerke[0]) basis += 2000;

        // 5. the club's standing, its rating and the ticket price
        int32_t ansehen = 50, bewertung = 550;
        if (mh >= 0) {
            Manager_Satz& mg = Manager[mh];
            ansehen = mg.Ansehen;
            bewertung = mg.Bewertung[0];
            preis = mg.Eintrittspreis + (mg.Topspiel_An ? mg.Topspiel_Zuschlag : 0);
            if (delegiert) {
                preis = NORMALPREIS[L];
                mg.Eintrittspreis = uint8_t(preis);
            }
        }

        // 6. the strength of both teams above their league's usual
        int32_t summe = 0, summe2 = 0;
        for (int seite = 0; seite < 2; seite++) {
            summe2 += staerke[seite];
            summe += std::clamp<int32_t>(staerke[seite] - STAERKE_ABZUG[liga[seite]], 0, 30);
        }
        basis += int64_t(summe) * JE_STAERKEPUNKT[L];

        // 7.-8. the table places, a top match of the first league, standing
        int64_t p = (40 - platz[0] - platz[1]) * 2;
        if (liga[0] == 0 && liga[1] == 0 && Get_Zufall(60, 66) < p) p = p * Get_Zufall(110, 125) / 100;
        p += (ansehen / (L + 1)) / 4 + ((bewertung / 5) / (L + 1)) / 4;
        basis = basis * (p + 80) / 100;

        // 9. leagues apart: a bigger club draws, a smaller one does not
        if (liga[0] > liga[1]) basis += 500 * (liga[0] - liga[1]) + 2500 * (4 - liga[0]);
        else if (liga[0] < liga[1]) basis -= 4000 * (4 - liga[1]);

        const bool stadion = heim < LIGA_VEREINE_DEUTSCH;
        if (stadion) {
            // 10. the stadium: missing items, weather under the roof, comfort
            const uint8_t* s = Vereinsstadion[heim];
            int dach = 0;
            const int32_t reiz = Calc_Stadion_Reiz(heim, 1, &dach) - x;
            for (int j = 0; j < 10; j++) {
                const int stufe = Check_Einrichtung(j, s);
                const int64_t schwelle = int64_t(EINRICHTUNG_JE_STUFE[j]) * stufe + EINRICHTUNG_SCHWELLE[j];
                if (basis > schwelle && (stufe == 0 || j == 0 || j == 4)) basis -= basis / Get_Zufall(10, 20);
            }
            const int64_t u = int64_t(wetter) * 8 * (100 - dach) / 100;
            basis = ((basis / 2 + (100 - u) * (basis / 2) / 100) * (temperatur + 90) / 100) / 2;
            basis += basis * Get_Zufall(reiz + 90, reiz + 110) / 100;
            kapazitaet = s[ST_GESAMT] * 1000;
        } else {
            // 11. a club without a stadium record: a capacity by its league
            const int32_t m = KAPAZITAET_OHNE_STADION[L];
            kapazitaet = (Get_Zufall(m - m / 4, m + m / 4) / 500) * 500;
            if ((flags & EINNAHMEN_NEUTRAL) && (flags & EINNAHMEN_POKAL)) kapazitaet = POKAL_NEUTRAL_KAPAZITAET;
        }

        // 12. the finance level
        const int d = (9 - Spielstufe) * 2;
        basis = basis * Get_Zufall(d + 85, d + 95) / 100;

        // 13. the importance; the special value counts as a league match at
        // 70 % and sheds every other flag
        int bedeutung = flags & EINNAHMEN_BEDEUTUNG;
        if (bedeutung == EINNAHMEN_SONDERSPIEL) {
            bedeutung = -10;
            flags = 0;
        }
        bedeutung = std::min(bedeutung, 20);
        basis = basis * (3 * bedeutung + 100) / 100;

        // 14. the price against the demand; the assistant raises the price
        // while the fans would pay more
        const int64_t fans = std::clamp<int64_t>(((flags & EINNAHMEN_BEDEUTUNG) + 100) * int64_t(summe2) / 100, 0, 180);
        int64_t nachfrage = fans * 100 / NACHFRAGE_TEILER[L];
        int64_t verhaeltnis = int64_t(preis) * 100 / NORMALPREIS[L];
        while (verhaeltnis < nachfrage && delegiert && preis < 255) {
            preis++;
            Manager[mh].Eintrittspreis = uint8_t(preis);
            verhaeltnis = int64_t(preis) * 100 / NORMALPREIS[L];
        }
        if (verhaeltnis > nachfrage) verhaeltnis += verhaeltnis / 4;
        if (verhaeltnis < nachfrage) verhaeltnis += verhaeltnis / 8;
        nachfrage = std::clamp<int64_t>(nachfrage, 30, 180);
        basis = basis * (nachfrage + 100 - verhaeltnis) / 100;

        // 15. an uneven stadium (blocks closed for building count empty)
        if (stadion) {
            const uint8_t* s = Vereinsstadion[heim];
            const int64_t je_block = std::max(1, s[ST_GESAMT] / STADION_BLOECKE);
            int64_t abweichung = 0;
            for (int b = 0; b < STADION_BLOECKE; b++) {
                const bool im_bau = s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] != 0;
                const int64_t offen = im_bau ? 0 : s[ST_KAPAZITAET + b];
                abweichung += std::llabs(100 - offen * 100 / je_block);
                if (s[ST_BLOCK_FLAGS + b] & BLOCK_SITZE) sitze += offen;
                else andere += offen;
            }
            abweichung /= STADION_BLOECKE;
            if (Get_Zufall(140, 180) < abweichung) {
                abweichung = std::clamp<int64_t>(abweichung, 150, 250) - 150;
                basis -= (abweichung / 2) * basis / 100;
            }
        }

        // 16. a spread, and never an empty ground
        basis = std::clamp<int64_t>(basis, INT32_MIN / 2, INT32_MAX / 2);
        if (flags & EINNAHMEN_STREUUNG) basis = Get_Zufall(int(basis - basis / 4), int(basis + basis / 4));
        if (basis < 100) basis = Get_Zufall(100, 500);

        // 17. whole hundreds, at most the capacity
        zuschauer = Begrenzt_32(((basis + 100) / 100) * 100);
        zuschauer = std::min(zuschauer, kapazitaet);

        // a packed ground with too few seats can riot
        if (mh >= 0 && zuschauer > Mal_Prozent(kapazitaet, Get_Zufall(75, 100)) &&
            Get_Zufall(0, Manager[mh].Liga + 1) == 0 && stadion) {
            Manager_Satz& mg = Manager[mh];
            const int64_t q = sitze * 100 / andere;
            mg.Wenig_Sitzplaetze = q < 30;
            const int sicherheit = Get_Stadion_Stufe(Vereinsstadion[heim], SICHERHEIT_TEIL);
            if (q < Get_Zufall_Spiel(80, 120) && sicherheit < 3 && Get_Zufall(0, 4 * sicherheit) == 0) {
                const int32_t schaden = Get_Zufall(zuschauer / 30, zuschauer / 10) * 100;
                const std::string text = std::string(Get_Text(994)) + Get_Betrag_DM(schaden) + Get_Text(995);
                Send_News_Titel(mh, "Schwere Verw\x81stungen!", text.c_str());
                Sonstiges_Flag = 1;
                Book_Geld(mh, schaden, 1);
            }
        }
    }

    // 18. the gate; shared on neutral ground and in the national cup
    int32_t tor = Begrenzt_32(int64_t(preis) * zuschauer);
    if (flags & (EINNAHMEN_NEUTRAL | EINNAHMEN_POKAL)) tor /= 2;

    // 19. a cup tie with a human club may bring extra takings
    if ((mh >= 0 || ma >= 0) && (flags & EINNAHMEN_POKAL)) {
        if (Get_Zufall(30000, 40000) > tor) tor = Get_Zufall(30000, 40000);
        const int32_t extra = Begrenzt_32(int64_t(Get_Zufall(12, 15)) * tor / 10);
        const std::string text = std::string(Get_Text(996)) + Get_Betrag_DM(extra) + " (+ " +
                                 Get_Betrag_DM(extra - tor) + ").";
        if (mh >= 0) Send_News_Titel(mh, "Zusatzeinnahme!", text.c_str());
        if (ma >= 0 && ma != mh) Send_News_Titel(ma, "Zusatzeinnahme!", text.c_str());
        tor = extra;
    }

    // 20. the match kind: 0 league and the rest, 1 national cup, 2 Europe
    int k = 2 * ((flags & EINNAHMEN_EUROPA) != 0) + ((flags & EINNAHMEN_POKAL) != 0);
    if (k > 2) {
        Programm_Fehler(101);
        k = 2;
    }

    // 21. the home club's books
    if (mh >= 0 && heim != NATIONALTEAM_HEIM) {
        Manager_Satz& mg = Manager[mh];
        Book_Geld(mh, -tor, 1);
        mg.Finanzzeilen[3] = Begrenzt_32(int64_t(mg.Finanzzeilen[3]) + tor);
        const int32_t einrichtungen = Calc_Einrichtungen_Spieltag(mh, zuschauer, 0);
        Book_Geld(mh, -einrichtungen, 1);
        mg.Finanzzeilen[4] = Begrenzt_32(int64_t(mg.Finanzzeilen[4]) + einrichtungen);
        if (k != 0 || Zaehlt_Als_Liga()) {
            Add_Heimstatistik(mg, k, zuschauer, tor);
            const uint16_t gegner = Vereinsname_Offset ? Vereinsname_Offset[gast] : 0;
            if (zuschauer > mg.Rekord_Zuschauer[k][0]) {
                mg.Rekord_Zuschauer[k][0] = zuschauer;
                mg.Rekord_Zuschauer[k][1] = int32_t(Tag_Absolut);
                mg.Rekord_Gegner_Zuschauer[k] = gegner;
            }
            if (tor > mg.Rekord_Einnahmen[k][0]) {
                mg.Rekord_Einnahmen[k][0] = tor;
                mg.Rekord_Einnahmen[k][1] = int32_t(Tag_Absolut);
                mg.Rekord_Gegner_Einnahmen[k] = gegner;
            }
            if (k == 0) {
                Add_Heimspiel_Liste(mg, zuschauer, preis, einrichtungen);
                // the season-ticket holders paid in summer: their share goes back
                const int32_t karten = heim < STADION_ANZAHL ? Dauerkarten[heim] : 0;
                const int32_t anteil =
                    Begrenzt_32(int64_t(std::min(karten, zuschauer)) * DAUERKARTEN_ANTEIL / 100 * preis);
                Book_Geld(mh, anteil, 1);
                mg.Saison_Einnahmen[0] = Begrenzt_32(int64_t(mg.Saison_Einnahmen[0]) - anteil);
                mg.Finanzzeilen[3] = Begrenzt_32(int64_t(mg.Finanzzeilen[3]) - anteil);
            }
        }
    }

    // 22. a human away club gets its share of a shared gate
    if (ma >= 0 && (flags & (EINNAHMEN_NEUTRAL | EINNAHMEN_POKAL)) && gast != NATIONALTEAM_HEIM) {
        Manager_Satz& mg = Manager[ma];
        Book_Geld(ma, -tor, 1);
        mg.Finanzzeilen[3] = Begrenzt_32(int64_t(mg.Finanzzeilen[3]) + tor);
        Add_Heimstatistik(mg, k, zuschauer, tor);
    }
    return zuschauer;
}
