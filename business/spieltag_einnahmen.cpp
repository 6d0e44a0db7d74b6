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
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

namespace {

// Tables by the league index L (0 1. Kernliga, 1 2. Kernliga, 2 the
// Regionalligen, 3 the Oberliga; every other club counts as 0).
constexpr int32_t BASIS_ZUSCHAUER[4] = {15000, 8000, 3000, 1500};
constexpr int32_t JE_STAERKEPUNKT[4] = {240, 180, 150, 125};
constexpr int32_t EINNAHMEN_STAERKE_ABZUG[4] = {70, 48, 29, 14};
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

namespace {

// The gate of one pairing as it is worked out.
struct Einnahmen_Lage {
    int heim, gast;
    int flags;
    int temperatur, wetter;
    int16_t staerke[2] = {};  // 0 home, 1 away
    int platz[2] = {}, liga[2] = {};
    int32_t bester = 0;       // the home club's best player's value
    int L = 0;                // the home club's league index
    int mh = -1, ma = -1;     // the human managers of home and away club
    int32_t reiz_abzug = 0;
    bool delegiert = false;   // the assistant sets the home club's price
    int32_t preis = 0;
    int32_t zuschauer = 0;
    int32_t kapazitaet = 0;
    int64_t sitze = 1, andere = 1;  // seats and other places of the open blocks
    int64_t basis = 0;        // the crowd as it is estimated
    int32_t summe2 = 0;       // both teams' strengths
    bool stadion = false;     // the home club has a stadium record
    int32_t tor = 0;          // the gate
    int k = 0;                // the match kind of the statistics
};

// Strength, table place and league of the away club, then of the home club
// (the home club's call leaves its best player's value), and the human
// managers of both.
Einnahmen_Lage Vereine_Einschaetzen(int heim, int gast, int flags, int temperatur, int wetter)
{
    Einnahmen_Lage e;
    e.heim = heim;
    e.gast = gast;
    e.flags = flags;
    e.temperatur = temperatur;
    e.wetter = wetter;
    for (int seite = 1; seite >= 0; seite--) {
        const int verein = seite ? gast : heim;
        uint8_t anzahl = 0;
        Calc_Team_Staerke(verein, 503, &e.staerke[seite], &anzahl);
        e.platz[seite] = Get_Tabellenplatz(verein);
        if (e.platz[seite] < 0) e.platz[seite] = Get_Zufall(2, 5);
        e.liga[seite] = Liga_Index(verein);
    }
    e.bester = Team_Bester_Wert;
    e.L = e.liga[0];
    e.mh = Mensch_Von(heim);
    e.ma = Mensch_Von(gast);
    e.reiz_abzug = e.mh >= 0 ? REIZ_ABZUG_MENSCH[e.L] : REIZ_ABZUG_COMPUTER[e.L];
    e.delegiert = e.mh >= 0 && Manager[e.mh].Automatik_Einstellungen[AUTOMATIK_EINTRITTSPREIS] != 0;
    e.preis = NORMALPREIS[e.L];
    return e;
}

// Neutral ground: the crowd follows the match's importance.
void Auf_Neutralem_Platz(Einnahmen_Lage& e)
{
    e.zuschauer = ((e.flags & EINNAHMEN_BEDEUTUNG) + Get_Zufall(3, 10)) * 2500;
    if (e.flags & EINNAHMEN_DECKEL) e.zuschauer = std::min(e.zuschauer, NEUTRAL_HOECHSTENS);
    e.preis = NEUTRAL_PREIS;
}

// The base by the league, a local derby, a star in a weak team.
void Basis_Zuschauer(Einnahmen_Lage& e)
{
    const int heim = e.heim, gast = e.gast;
    e.basis = BASIS_ZUSCHAUER[e.L];
    if (Lokalderby_Schalter && heim < STADION_VEREINE && gast < STADION_VEREINE && Zuschauer_Basis_Heim &&
        Zuschauer_Basis_Gast) {
        int64_t dx = std::abs(int(Zuschauer_Basis_Heim[heim]) - int(Zuschauer_Basis_Heim[gast]));
        int64_t dy = std::abs(int(Zuschauer_Basis_Gast[heim]) - int(Zuschauer_Basis_Gast[gast]));
        if (dx == 0) dx = 1;
        if (dy == 0) dy = 1;
        if (dx * dx + dy * dy < DERBY_ENTFERNUNG * DERBY_ENTFERNUNG) e.basis += BASIS_ZUSCHAUER[e.L] / 2;
    }
    if (e.mh >= 0 && e.bester - 10 > e.staerke[0]) e.basis += 2000;
}

// The teams above their league's usual, the table places (a top match of the
// first league draws more), the club's standing and its rating, and
// leagues apart: a bigger club draws, a smaller one does not.
void Sportlicher_Reiz(Einnahmen_Lage& e)
{
    int32_t ansehen = 50, bewertung = 550;
    if (e.mh >= 0) {
        Manager_Satz& mg = Manager[e.mh];
        ansehen = mg.Ansehen;
        bewertung = mg.Bewertung[0];
        e.preis = mg.Eintrittspreis + (mg.Topspiel_An ? mg.Topspiel_Zuschlag : 0);
        if (e.delegiert) {
            e.preis = NORMALPREIS[e.L];
            mg.Eintrittspreis = uint8_t(e.preis);
        }
    }

    int32_t summe = 0;
    for (int seite = 0; seite < 2; seite++) {
        e.summe2 += e.staerke[seite];
        summe += std::clamp<int32_t>(e.staerke[seite] - EINNAHMEN_STAERKE_ABZUG[e.liga[seite]], 0, 30);
    }
    e.basis += int64_t(summe) * JE_STAERKEPUNKT[e.L];

    const int L = e.L;
    int64_t p = (40 - e.platz[0] - e.platz[1]) * 2;
    if (e.liga[0] == 0 && e.liga[1] == 0 && Get_Zufall(60, 66) < p) p = p * Get_Zufall(110, 125) / 100;
    p += (ansehen / (L + 1)) / 4 + ((bewertung / 5) / (L + 1)) / 4;
    e.basis = e.basis * (p + 80) / 100;

    if (e.liga[0] > e.liga[1]) e.basis += 500 * (e.liga[0] - e.liga[1]) + 2500 * (4 - e.liga[0]);
    else if (e.liga[0] < e.liga[1]) e.basis -= 4000 * (4 - e.liga[1]);
}

// The stadium: missing items, weather under the roof, comfort; a club
// without a stadium record gets a capacity by its league.
void Stadion_Einfluss(Einnahmen_Lage& e)
{
    e.stadion = e.heim < LIGA_VEREINE_DEUTSCH;
    if (e.stadion) {
        const uint8_t* s = Vereinsstadion[e.heim];
        int dach = 0;
        const int32_t reiz = Calc_Stadion_Reiz(e.heim, 1, &dach) - e.reiz_abzug;
        for (int j = 0; j < 10; j++) {
            const int stufe = Check_Einrichtung(j, s);
            const int64_t schwelle = int64_t(EINRICHTUNG_JE_STUFE[j]) * stufe + EINRICHTUNG_SCHWELLE[j];
            if (e.basis > schwelle && (stufe == 0 || j == 0 || j == 4)) e.basis -= e.basis / Get_Zufall(10, 20);
        }
        const int64_t u = int64_t(e.wetter) * 8 * (100 - dach) / 100;
        e.basis = ((e.basis / 2 + (100 - u) * (e.basis / 2) / 100) * (e.temperatur + 90) / 100) / 2;
        e.basis += e.basis * Get_Zufall(reiz + 90, reiz + 110) / 100;
        e.kapazitaet = s[ST_GESAMT] * 1000;
    } else {
        const int32_t m = KAPAZITAET_OHNE_STADION[e.L];
        e.kapazitaet = (Get_Zufall(m - m / 4, m + m / 4) / 500) * 500;
        if ((e.flags & EINNAHMEN_NEUTRAL) && (e.flags & EINNAHMEN_POKAL)) e.kapazitaet = POKAL_NEUTRAL_KAPAZITAET;
    }
}

// The finance level, then the importance; the special value counts as a
// league match at 70 % and sheds every other flag.
void Stufe_Und_Bedeutung(Einnahmen_Lage& e)
{
    const int d = (9 - Spielstufe) * 2;
    e.basis = e.basis * Get_Zufall(d + 85, d + 95) / 100;

    int bedeutung = e.flags & EINNAHMEN_BEDEUTUNG;
    if (bedeutung == EINNAHMEN_SONDERSPIEL) {
        bedeutung = -10;
        e.flags = 0;
    }
    bedeutung = std::min(bedeutung, 20);
    e.basis = e.basis * (3 * bedeutung + 100) / 100;
}

// The price against the demand; the assistant raises the price while the
// fans would pay more.
void Preis_Gegen_Nachfrage(Einnahmen_Lage& e)
{
    const int L = e.L;
    const int64_t fans =
        std::clamp<int64_t>(((e.flags & EINNAHMEN_BEDEUTUNG) + 100) * int64_t(e.summe2) / 100, 0, 180);
    int64_t nachfrage = fans * 100 / NACHFRAGE_TEILER[L];
    int64_t verhaeltnis = int64_t(e.preis) * 100 / NORMALPREIS[L];
    while (verhaeltnis < nachfrage && e.delegiert && e.preis < 255) {
        e.preis++;
        Manager[e.mh].Eintrittspreis = uint8_t(e.preis);
        verhaeltnis = int64_t(e.preis) * 100 / NORMALPREIS[L];
    }
    if (verhaeltnis > nachfrage) verhaeltnis += verhaeltnis / 4;
    if (verhaeltnis < nachfrage) verhaeltnis += verhaeltnis / 8;
    nachfrage = std::clamp<int64_t>(nachfrage, 30, 180);
    e.basis = e.basis * (nachfrage + 100 - verhaeltnis) / 100;
}

// An uneven stadium keeps people away (blocks closed for building count
// empty); the open seats and other places are counted for a riot.
void Ungleiches_Stadion(Einnahmen_Lage& e)
{
    if (!e.stadion) return;
    const uint8_t* s = Vereinsstadion[e.heim];
    const int64_t je_block = std::max(1, s[ST_GESAMT] / STADION_BLOECKE);
    int64_t abweichung = 0;
    for (int b = 0; b < STADION_BLOECKE; b++) {
        const bool im_bau = s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] != 0;
        const int64_t offen = im_bau ? 0 : s[ST_KAPAZITAET + b];
        abweichung += std::llabs(100 - offen * 100 / je_block);
        if (s[ST_BLOCK_FLAGS + b] & BLOCK_SITZE) e.sitze += offen;
        else e.andere += offen;
    }
    abweichung /= STADION_BLOECKE;
    if (Get_Zufall(140, 180) < abweichung) {
        abweichung = std::clamp<int64_t>(abweichung, 150, 250) - 150;
        e.basis -= (abweichung / 2) * e.basis / 100;
    }
}

// A spread and never an empty ground; whole hundreds, at most the capacity.
void Zuschauer_Runden(Einnahmen_Lage& e)
{
    e.basis = std::clamp<int64_t>(e.basis, INT32_MIN / 2, INT32_MAX / 2);
    if (e.flags & EINNAHMEN_STREUUNG) e.basis = Get_Zufall(int(e.basis - e.basis / 4), int(e.basis + e.basis / 4));
    if (e.basis < 100) e.basis = Get_Zufall(100, 500);
    e.zuschauer = Begrenzt_32(((e.basis + 100) / 100) * 100);
    e.zuschauer = std::min(e.zuschauer, e.kapazitaet);
}

// A packed ground with too few seats can riot.
void Krawall(const Einnahmen_Lage& e)
{
    const int mh = e.mh;
    if (!(mh >= 0 && e.zuschauer > Mal_Prozent(e.kapazitaet, Get_Zufall(75, 100)) &&
          Get_Zufall(0, Manager[mh].Liga + 1) == 0 && e.stadion))
        return;
    Manager_Satz& mg = Manager[mh];
    const int64_t q = e.sitze * 100 / e.andere;
    mg.Wenig_Sitzplaetze = q < 30;
    const int sicherheit = Get_Stadion_Stufe(Vereinsstadion[e.heim], SICHERHEIT_TEIL);
    if (q < Get_Zufall_Spiel(80, 120) && sicherheit < 3 && Get_Zufall(0, 4 * sicherheit) == 0) {
        const int32_t schaden = Get_Zufall(e.zuschauer / 30, e.zuschauer / 10) * 100;
        const std::string text = std::string(Get_Text(994)) + Get_Betrag_DM(schaden) + Get_Text(995);
        Send_News_Titel(mh, "Schwere Verw\x81stungen!", text.c_str());
        Sonstiges_Flag = 1;
        Book_Geld(mh, schaden, 1);
    }
}

// The crowd at the home club's ground.
void Zuschauer_Schaetzen(Einnahmen_Lage& e)
{
    Basis_Zuschauer(e);
    Sportlicher_Reiz(e);
    Stadion_Einfluss(e);
    Stufe_Und_Bedeutung(e);
    Preis_Gegen_Nachfrage(e);
    Ungleiches_Stadion(e);
    Zuschauer_Runden(e);
    Krawall(e);
}

// The gate, shared on neutral ground and in the national cup; a cup tie
// with a human club may bring extra takings.
void Torgeld(Einnahmen_Lage& e)
{
    e.tor = Begrenzt_32(int64_t(e.preis) * e.zuschauer);
    if (e.flags & (EINNAHMEN_NEUTRAL | EINNAHMEN_POKAL)) e.tor /= 2;

    if ((e.mh >= 0 || e.ma >= 0) && (e.flags & EINNAHMEN_POKAL)) {
        if (Get_Zufall(30000, 40000) > e.tor) e.tor = Get_Zufall(30000, 40000);
        const int32_t extra = Begrenzt_32(int64_t(Get_Zufall(12, 15)) * e.tor / 10);
        const std::string text = std::string(Get_Text(996)) + Get_Betrag_DM(extra) + " (+ " +
                                 Get_Betrag_DM(extra - e.tor) + ").";
        if (e.mh >= 0) Send_News_Titel(e.mh, "Zusatzeinnahme!", text.c_str());
        if (e.ma >= 0 && e.ma != e.mh) Send_News_Titel(e.ma, "Zusatzeinnahme!", text.c_str());
        e.tor = extra;
    }

    // the match kind: 0 league and the rest, 1 national cup, 2 Europe
    e.k = 2 * ((e.flags & EINNAHMEN_EUROPA) != 0) + ((e.flags & EINNAHMEN_POKAL) != 0);
    if (e.k > 2) {
        Programm_Fehler(101);
        e.k = 2;
    }
}

// The best crowd and the best gate of a match kind, with day and opponent.
void Rekorde(Manager_Satz& mg, const Einnahmen_Lage& e)
{
    const int k = e.k;
    const uint16_t gegner = Vereinsname_Offset ? Vereinsname_Offset[e.gast] : 0;
    if (e.zuschauer > mg.Rekord_Zuschauer[k][0]) {
        mg.Rekord_Zuschauer[k][0] = e.zuschauer;
        mg.Rekord_Zuschauer[k][1] = int32_t(Tag_Absolut);
        mg.Rekord_Gegner_Zuschauer[k] = gegner;
    }
    if (e.tor > mg.Rekord_Einnahmen[k][0]) {
        mg.Rekord_Einnahmen[k][0] = e.tor;
        mg.Rekord_Einnahmen[k][1] = int32_t(Tag_Absolut);
        mg.Rekord_Gegner_Einnahmen[k] = gegner;
    }
}

// The home club's books: gate and item income, the statistics, records and
// lists of its home matches.
void Heim_Buchen(const Einnahmen_Lage& e)
{
    const int mh = e.mh;
    if (mh < 0 || e.heim == NATIONALTEAM_HEIM) return;
    Manager_Satz& mg = Manager[mh];
    int32_t& eintritt = mg.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER];
    Book_Geld(mh, -e.tor, 1);
    eintritt = Begrenzt_32(int64_t(eintritt) + e.tor);
    const int32_t einrichtungen = Calc_Einrichtungen_Spieltag(mh, e.zuschauer, 0);
    Book_Geld(mh, -einrichtungen, 1);
    int32_t& stadion = mg.Finanzzeilen[FINANZZEILE_STADIONEINNAHMEN];
    stadion = Begrenzt_32(int64_t(stadion) + einrichtungen);
    if (e.k == 0 && !Zaehlt_Als_Liga()) return;
    Add_Heimstatistik(mg, e.k, e.zuschauer, e.tor);
    Rekorde(mg, e);
    if (e.k != 0) return;
    Add_Heimspiel_Liste(mg, e.zuschauer, e.preis, einrichtungen);
    // the season-ticket holders paid in summer: their share goes back
    const int32_t karten = e.heim < STADION_ANZAHL ? Dauerkarten[e.heim] : 0;
    const int32_t anteil = Begrenzt_32(int64_t(std::min(karten, e.zuschauer)) * DAUERKARTEN_ANTEIL / 100 * e.preis);
    Book_Geld(mh, anteil, 1);
    mg.Saison_Einnahmen[0] = Begrenzt_32(int64_t(mg.Saison_Einnahmen[0]) - anteil);
    eintritt = Begrenzt_32(int64_t(eintritt) - anteil);
}

// A human away club gets its share of a shared gate.
void Gast_Buchen(const Einnahmen_Lage& e)
{
    const int ma = e.ma;
    if (ma < 0 || !(e.flags & (EINNAHMEN_NEUTRAL | EINNAHMEN_POKAL)) || e.gast == NATIONALTEAM_HEIM) return;
    Manager_Satz& mg = Manager[ma];
    Book_Geld(ma, -e.tor, 1);
    int32_t& eintritt = mg.Finanzzeilen[FINANZZEILE_EINTRITTSGELDER];
    eintritt = Begrenzt_32(int64_t(eintritt) + e.tor);
    Add_Heimstatistik(mg, e.k, e.zuschauer, e.tor);
}

}  // namespace

int Calc_Spieltag_Einnahmen(int heim, int gast, int flags, int temperatur, int wetter)
{
    if (heim < 0 || heim >= VEREINE_ANZAHL || gast < 0 || gast >= VEREINE_ANZAHL) return 0;
    Einnahmen_Lage e = Vereine_Einschaetzen(heim, gast, flags, temperatur, wetter);
    if (e.flags & EINNAHMEN_NEUTRAL) Auf_Neutralem_Platz(e);
    else Zuschauer_Schaetzen(e);
    Torgeld(e);
    Heim_Buchen(e);
    Gast_Buchen(e);
    return e.zuschauer;
}
