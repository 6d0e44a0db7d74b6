#include "business/spielstaerke.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "business/praemien.h"
#include "business/spielerwert.h"
#include "match/spieler_staerke.h"
#include "business/werbung.h"
#include "match/auswechslung.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "system/einstellungen.h"
#include "system/fehler.h"
#include "system/protokoll.h"
#include "ui/spieler_icons.h"
#include "world/formation.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

Spielstaerke Spielstaerke_Tag[SPIELRUNDEN_MAX][RUNDE_PAARUNGEN_MAX];
uint8_t* Spielstaerke_Aktuell = Spielstaerke_Tag[0][0].Seite[0];

const Staerke_Gewichte Staerke_Gewicht_Tabelle[GEWICHTE_SAETZE] = {
    {{80, 10, 10, 0}, 0x0007},  {{25, 55, 10, 10}, 0x0267}, {{20, 15, 45, 20}, 0x0367},
    {{10, 10, 30, 50}, 0x0067}, {{0, 33, 33, 34}, 0x0481},  {{0, 33, 33, 34}, 0x0A01},
};

namespace {

Spielstaerke Spielstaerke_Ersatz;

// Players a line is built for: keeper 1, defence 4, midfield 4, attack 2.
constexpr int LINIEN_NORM[4] = {1, 4, 4, 2};
constexpr int ZONEN_HOEHE = 60;  // defence and midfield have three zones across the pitch
// The keeper zone across the goal.
constexpr int TOR_Y_VON = 71, TOR_Y_BIS = 105;
// The morale bonus by the squad place's first byte.
constexpr int MORAL_BONUS[8] = {5, 5, 4, 2, -2, -4, -5, -5};
constexpr int ERSTER_SCHAETZ_VEREIN = 168;

// Tactic word fields kept by the computer tactics.
constexpr uint16_t TAKTIK_BEHALTEN = 0xFE00;  // the tactic kind and above
constexpr uint16_t TAKTIK_OFFENSIV = 1u << 0;
constexpr uint16_t TAKTIK_UEBERLEGEN = 1u << 1;
constexpr uint16_t TAKTIK_PRESSING = 1u << 2;


bool Ist_Schaetz_Verein(int verein)
{
    return verein >= ERSTER_SCHAETZ_VEREIN && !(verein == NATIONALTEAM_HEIM && Manager[0].Verein == NATIONALTEAM_HEIM);
}

// The strength of a club without a squad: each line drawn around the base of
// its class, the class bits shifting weight between defence and attack.
int Schaetze_Staerke(int verein, const Staerke_Gewichte& g)
{
    static const int basis[8] = {55, 61, 65, 67, 70, 73, 76, 80};
    static const int schieben[4] = {3, 3, 2, 1};
    const int s = verein < VEREINE_ANZAHL ? Vereins_Klasse[verein - ERSTER_POKAL_VEREIN] : 0;
    const int b = basis[s >> 5];
    int summe = 0;
    for (int i = 0; i < 4; i++) {
        const int anpassung = (i == 1 ? 6 : i == 3 ? -6 : 0) * ((s & 1) ? -1 : 1);
        const int wert = 2 * ((s >> schieben[i]) & 1) + Get_Zufall(b, b + 3) - 1 + anpassung;
        summe += g.Linie[i] * wert / 100;
    }
    return summe;
}

// Everything the strength of a human side takes from its manager once.
struct Mensch {
    int m = -1;
    int erreichbar = 11;  // expected table place + 1 for the premium estimate
};

// The starters of a club as its strength reads them: read once and weighed
// for every weight set.
struct Elf_Lage {
    Mensch h;
    int starter = 0;        // 12 when the eleven holds more than 11 (program error 111)
    int linie_spieler[4] = {};
    int anzahl = 0;         // starters held, at most 11
    struct Starter {
        int index, spieler, x, y, linie, zone;
        Spieler_Staerke_Basis basis;
        bool mit_praemie;   // the premium below is reckoned
        int64_t praemie;
    } s[11];
};

// The manager terms of one starter's value.
int Mensch_Wert(const Mensch& h, Elf_Lage::Starter& st, int gewicht, int v)
{
    Kaderplatz& k = Kaderplatz_Tabelle[h.m][st.index];
    if (st.linie != 0 && Spielstufe > 4) {
        // far from the position he trained for he plays worse
        const int dx = std::abs(k.Position2_X - st.x) * 19 / 350 * gewicht / 100;
        const int dy = std::abs(k.Position2_Y - st.y) * 8 / 177 * gewicht / 100;
        v = v - dx - dy + 3;
    }
    if (k.Gehalt == 0) k.Gehalt = 1;
    // the premium reads only the place's contract and the squad, which no
    // weight set changes
    if (!st.mit_praemie) {
        st.praemie = Calc_Praemien_Monat(h.m, h.erreichbar, st.index, st.spieler, 1);
        st.mit_praemie = true;
    }
    if (st.praemie * 100 / k.Gehalt > Get_Zufall_Spiel(20, 100)) v += 5;
    if (Spielstufe > 7) v -= Spielstufe - 6;
    if (k.Erschoepfung > 70) v -= (k.Erschoepfung - 50) / 4;
    const int a = Taktik_Details ? k.Regler[3] / 2 : 10;
    if (a < 10) v -= Get_Zufall(0, 10 - a);
    else if (a > 10) v -= Get_Zufall(0, a);
    v += MORAL_BONUS[std::min<int>(k.Bytes_0[0], 7)];
    return v;
}

// The places of a computer club's preset formation, null for a club out of
// range: read once for the whole eleven, as finding the preset scans the
// managers.
const int32_t* Computer_Formation(int verein)
{
    if (verein < 0 || verein >= VEREINE_ANZAHL || !Vereins_Zustand) return nullptr;
    int m = 0, besitzer = 0, preset = 0;
    Get_Spieler_Verein_Info(verein, &m, &besitzer, &preset);
    return Formation_Tabelle[0][Hallen_Spiel ? 1 : 0][preset & 3];
}

// A player's place: a human's from his squad place, a computer club's from
// its formation. A place off the pitch counts at its edge: every use scales
// x and y and must stay within 32 bits.
void Platz_In_Formation(int manager, const int32_t* formation, int index, int* x, int* y)
{
    *x = *y = 0;
    if (manager >= 0 && manager < MANAGER_SLOTS) {
        if (index < 0 || index >= KADERPLATZ_PLAETZE) return;
        *x = Feld_X(Kaderplatz_Tabelle[manager][index].Position_X);
        *y = Feld_Y(Kaderplatz_Tabelle[manager][index].Position_Y);
        return;
    }
    if (index < 0 || index >= FORMATION_SPIELER || !formation) return;
    *x = Feld_X(formation[index]);
    *y = Feld_Y(formation[FORMATION_SPIELER + index]);
}

// Reads the starters of a club with a squad and marks them as taking part
// today.
void Lies_Elf(int verein, Elf_Lage& e)
{
    e.h.m = Get_Manager_Index(verein);
    if (e.h.m >= 0) {
        const int liga = Get_Liga_Von_Verein(Manager[e.h.m].Verein);
        const int runden = liga < LIGA_ANZAHL ? Liga_Status.Runden_Gespielt[liga] : 0;
        const int erreichbar = Calc_Platz_Erreichbar(Manager[e.h.m].Verein, runden > 9 ? 2 : 1, nullptr);
        e.h.erreichbar = erreichbar ? erreichbar + 1 : 11;
    }
    const bool mensch = e.h.m >= 0 && e.h.m < MANAGER_SLOTS;
    const int32_t* formation = mensch ? nullptr : Computer_Formation(verein);
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++) {
        const uint16_t eintrag = Kader_Tabelle[erster + i];
        const int spieler = eintrag & KADER_SPIELER_MASKE;
        if (!(eintrag & KADER_ELF) || spieler >= SPIELER_ANZAHL) continue;
        if (++e.starter > 11) break;
        Spieler_Wort_B[spieler] |= B_SPIELTAG_FLAG;
        int x, y;
        Platz_In_Formation(e.h.m, formation, i, &x, &y);
        const int linie = Position_Von_X[x];
        const int zone = (linie == 1 || linie == 2) ? std::clamp(y / ZONEN_HOEHE, 0, 2) : 0;
        e.linie_spieler[linie]++;
        e.s[e.anzahl++] = {i, spieler, x, y, linie, zone, Get_Spieler_Staerke_Basis(spieler, verein), false, 0};
    }
}

// The strength of a read eleven for one weight set.
int Staerke_Der_Elf(Elf_Lage& e, const Staerke_Gewichte& g)
{
    int32_t summe[4][3] = {}, zahl[4][3] = {};
    for (int j = 0; j < e.anzahl; j++) {
        Elf_Lage::Starter& st = e.s[j];
        const int gewicht = g.Linie[st.linie];
        if (gewicht == 0) continue;
        int v = Calc_Spieler_Staerke(st.basis, g.Maske, 100, 19 * st.x / 350, 8 * st.y / 177);
        if (e.h.m >= 0 && st.index < KADERPLATZ_PLAETZE) v = Mensch_Wert(e.h, st, gewicht, v);
        summe[st.linie][st.zone] += std::max(v, 0);
        zahl[st.linie][st.zone]++;
        if (st.linie == 0) {
            if (st.y > TOR_Y_VON && st.y < TOR_Y_BIS) Spielzustand.Torwart = uint16_t(st.spieler);
            else summe[0][0] = 0;
            // a field player in goal is no keeper
            if (st.basis.pos != POS_TOR) summe[0][0] /= 6;
        }
    }
    if (e.starter > 11) Programm_Fehler(111);
    // without a man in goal the whole defence falls apart
    if (g.Linie[0] != 0 && summe[0][0] == 0)
        for (int l = 0; l < 3; l++)
            for (int32_t& s : summe[l]) s = 0;

    int32_t gesamt = 0;
    for (int l = 0; l < 4; l++) {
        const int d = e.linie_spieler[l] - LINIEN_NORM[l];
        for (int z = 0; z < 3; z++) {
            if (zahl[l][z] == 0) continue;
            int32_t s = summe[l][z];
            if (d != 0) s = s * (100 + 10 * d) / 100;
            s = s * g.Linie[l] / 100;
            s /= (l == 1 || l == 2) ? 3 * zahl[l][z] : zahl[l][z];
            gesamt += s;
        }
    }
    const int fehlen = std::max(11 - std::min(e.starter, 11), 0);
    gesamt = gesamt * 100 / (100 + 10 * fehlen);
    return std::clamp<int32_t>(gesamt, 0, 110);
}

// The code the match-day options build from their six digit cells.
int32_t Get_Staerke_Code()
{
    int32_t code = 0;
    for (int zeile = 14; zeile <= 19; zeile++) code = code * 10 + Optionen_Matrix[zeile][7];
    return code;
}

void Modus_Stub(int) {}

}  // namespace

int Count_Startelf(int verein)
{
    // cup clubs and foreign national teams always field a full eleven
    if (verein >= LIGA_VEREINE && verein != NATIONALTEAM_HEIM && verein < VEREINE_ANZAHL) return 11;
    if (!Kader_Tabelle || verein < 0 || verein >= VEREINE_ANZAHL) return 0;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    int n = 0;
    for (int i = erster; i < erster + anzahl; i++)
        if ((Kader_Tabelle[i] & KADER_ELF) && (Kader_Tabelle[i] & KADER_SPIELER_MASKE) != KADER_LEER) n++;
    return n;
}

Spielstaerke* Get_Spielstaerke(const Spielrunde* r, int p)
{
    if (p < 0 || p >= RUNDE_PAARUNGEN_MAX) return &Spielstaerke_Ersatz;
    for (int k = 0; k < SPIELRUNDEN_MAX; k++)
        if (r == &Spielrunden[k]) return &Spielstaerke_Tag[k][p];
    return &Spielstaerke_Ersatz;
}

void Get_Spieler_Position(int manager, int verein, int index, int* x, int* y)
{
    const bool mensch = manager >= 0 && manager < MANAGER_SLOTS;
    Platz_In_Formation(manager, mensch ? nullptr : Computer_Formation(verein), index, x, y);
}

int Calc_Mannschaftsstaerke(int verein, int gewichte)
{
    if (gewichte < 0 || gewichte >= GEWICHTE_SAETZE || verein < 0 || verein >= VEREINE_ANZAHL) return 0;
    const Staerke_Gewichte& g = Staerke_Gewicht_Tabelle[gewichte];
    if (Ist_Schaetz_Verein(verein)) return Schaetze_Staerke(verein, g);
    if (!Kader_Tabelle || !Spieler_Wort_A) return 0;
    Elf_Lage e;
    Lies_Elf(verein, e);
    return Staerke_Der_Elf(e, g);
}

void Calc_Mannschaftsteile(int verein)
{
    uint8_t* h = Spielstaerke_Aktuell;
    if (verein >= 0 && verein < VEREINE_ANZAHL && !Ist_Schaetz_Verein(verein) && Kader_Tabelle && Spieler_Wort_A) {
        // the eleven is read once for the six weight sets
        Elf_Lage e;
        Lies_Elf(verein, e);
        for (int w = 0; w < GEWICHTE_SAETZE; w++) h[w] = uint8_t(Staerke_Der_Elf(e, Staerke_Gewicht_Tabelle[w]));
    } else {
        for (int w = 0; w < GEWICHTE_SAETZE; w++) h[w] = uint8_t(Calc_Mannschaftsstaerke(verein, w));
    }
    const int n = Count_Startelf(verein);
    if (n > 2 && n < 11)
        for (int b = ST_ABWEHR; b <= ST_ANGRIFF; b++) h[b] = uint8_t(h[b] * (n - 3) / 10);
    int16_t a = 1, b = 1;
    uint8_t zahl = 0;
    const int alle = STAERKE_POSITIONEN | STAERKE_STARTELF;
    Calc_Team_Staerke(verein, alle | STAERKE_FAEHIGKEIT_2, &a, &zahl);
    Calc_Team_Staerke(verein, alle | STAERKE_FAEHIGKEIT_1, &b, &zahl);
    h[ST_BALANCE] = uint8_t(std::clamp(100 + 4 * (b - a), 0, 200));
}

void Calc_Spielstaerke(Spielrunde* r, int p, int seite, int verein, int gegner)
{
    seite &= 1;
    const int m = Get_Manager_Index(verein);
    int j = 0;
    if (m >= 0 && verein == NATIONALTEAM_HEIM) j = -int(Manager[0].Liga);
    // an away side from another climate: how far today's weather is from
    // that of its home, against the balance of the half made current last
    if (seite == 1 && (r->Flags & SR_HEIMPLATZ) && Get_Liga_Stufe(verein) != Get_Liga_Stufe(gegner)) {
        const int klima = Get_Klima_Temperatur(verein);
        j = std::abs(klima - r->Temperatur[p]) / 2 - Spielstaerke_Aktuell[ST_BALANCE];
    }
    if (seite == 0) {
        static const int tausend[4] = {27, 12, 7, 3};
        const int gruppe = Get_Liga_Bit_Von_Verein(verein);
        const int t = 1000 * (gruppe >= 0 && gruppe < 4 ? tausend[gruppe] : 27);
        // a full house (by the size of the club's league) counts for the home
        // side, the more so when it stands because the seats were too few
        if (r->Zuschauer[p] > Get_Zufall(t + 3000, t + 6000)) {
            j -= 6;
            if (m >= 0 && Manager[m].Wenig_Sitzplaetze) j -= 3;
        }
    }
    if (m >= 0) {
        const int v = Manager[m].Halbzeit[HZ_MOTIVATION] / 10 - 20;
        if (v > Get_Zufall(0, 10)) j += Get_Zufall_Spiel(1, v / 10);
        if (v < 0 && -v > Get_Zufall(0, 10)) j -= Get_Zufall_Spiel(1, -v / 10);
    }
    j = std::clamp(j, -10, 10);
    uint8_t* h = Get_Spielstaerke(r, p)->Seite[seite];
    Spielstaerke_Aktuell = h;
    Calc_Mannschaftsteile(verein);
    h[ST_MITTELFELD] = uint8_t(std::clamp(h[ST_MITTELFELD] - j, 0, 99));
    if (m >= 0) {
        const int32_t code = Get_Staerke_Code();
        if (code == STAERKE_CODE_VOLL) std::memset(h, 99, ST_FREISTOSS + 2);
        if (code == STAERKE_CODE_NULL) std::memset(h, 0, ST_FREISTOSS + 2);
        h[ST_VORFALL] = uint8_t(std::min((5 * Manager[m].Taktik_Werte[7] + h[ST_BALANCE]) * 100 / 255, 255));
    } else {
        h[ST_VORFALL] = uint8_t(h[ST_BALANCE] / 2);
    }
}

void Change_Taktik_Computer(int verein, int gegner, int tore, int tore_gegner, int p, int seite, int minute,
                            Spielrunde* r)
{
    if (!Vereins_Taktikwort || verein < 0 || verein >= VEREINE_ANZAHL || gegner < 0 || gegner >= VEREINE_ANZAHL) return;
    seite &= 1;
    Spielstaerke* s = Get_Spielstaerke(r, p);
    uint8_t* eigen = s->Seite[seite];
    const uint8_t* andere = s->Seite[seite ^ 1];
    const int m = Get_Manager_Index(verein);
    const uint8_t* wahl = m >= 0 && m < FORMATION_MANAGER ? Formation_Wahl[m] : nullptr;
    if (m >= 0 && (!wahl || wahl[2] == 0)) {
        eigen[ST_TAKTIK] = Manager[m].Taktik_Werte[0];
        return;
    }
    if (m >= 0) Protokoll("Compi \x84ndert Managertaktik");
    const int a = eigen[ST_MITTELFELD], b = andere[ST_MITTELFELD];
    const uint16_t wort = Vereins_Taktikwort[verein];
    const int art = (wort >> 9) & 7;
    uint16_t flags = 0;
    if (Get_Zufall_Spiel(0, art + 2) > 2 && eigen[ST_ABWEHR] + 5 >= andere[ST_ABWEHR])
        flags |= TAKTIK_PRESSING;
    int t = 2 - seite;
    int c1 = 1, c2 = 1, c3 = 1;
    const bool erste = p == 0;
    if (a + 10 < b) {
        t--;
        c3++;
    } else if (a - 10 > b) {
        flags |= TAKTIK_UEBERLEGEN;
        c3--;
        c2++;
        if (!erste) t++;
    }
    int grund = 0;
    const int rueckstand = tore_gegner - tore;
    if (rueckstand == 1 || rueckstand == 2) {
        c1++;
        t++;
        if (Get_Zufall_Spiel(0, 1) != 0) flags |= TAKTIK_OFFENSIV;
        if (minute > 80) {
            flags |= TAKTIK_OFFENSIV;
            c3++;
            c1++;
            t++;
        }
        grund = minute > 80 ? 8 : 6;
    } else if (rueckstand == -1) {
        c1--;
        if (minute > 75) t--;
        if (b > a) {
            t--;
            c2++;
        } else if (!erste && minute > 80) {
            t--;
            c2++;
        }
        grund = minute > 80 ? 1 : 3;
    }
    t = std::clamp(t, 0, 3);
    if (grund == 0 && Get_Zufall(0, 200) == 0) grund = 11;
    if (minute > 60 && grund != 0 && Get_Zufall_Spiel(0, 60) == 0 && (m < 0 || (wahl && wahl[1] != 0)))
        Make_Auswechslung(verein, -1, grund - 1);
    if (Vereins_Taktikwort[gegner] & TAKTIK_OFFENSIV) {
        c3 = 3;
        c2 = 2;
    }
    Vereins_Taktikwort[verein] = uint16_t((wort & TAKTIK_BEHALTEN) | flags | (c3 & 3) << 7 | (c2 & 3) << 5 | (c1 & 3) << 3);
    eigen[ST_TAKTIK] = uint8_t(t);
}

void Clear_Szene_Flag()
{
    Szene_Beendet = 0;
    Modus_Stub(1);
}

void Call_Modus_Stub_3() { Modus_Stub(3); }

int32_t Calc_Spielerstaerke(uint32_t wort_a, int modus)
{
    const int32_t s = int32_t(((wort_a >> 14) & 0x7F) + ((wort_a >> 7) & 0x7F)) * int32_t(94 + ((wort_a >> 3) & 0xF)) / 100;
    return modus ? std::clamp<int32_t>(s / 2, 0, 99) : s;
}

int8_t Get_Spieler_Status_Icon(uint32_t wort_b, uint16_t kader_eintrag, int status, int8_t flag)
{
    if (flag) return 7;
    const uint32_t ausfall = (wort_b >> 16) & 0x1F;
    // the starting eleven comes first, whatever else the entry carries
    if (status == 0 && ausfall == 0) return (kader_eintrag & KADER_ELF) ? 0 : (kader_eintrag & KADER_BANK) ? 1 : 2;
    if (status == 0) return 5;
    if (status == 31) return 8;
    if (ausfall == 0) return 4;
    return 3;
}

Kader_Analyse_Satz Kader_Analyse;

void Calc_Kader_Analyse(Bild* bild, int x, int y, int verein, int ganz, int32_t* werte, int zeichnen, int laenge)
{
    Kader_Analyse = Kader_Analyse_Satz{};
    Kader_Analyse_Satz& k = Kader_Analyse;
    int32_t anzahl[KADER_GRUPPEN] = {};
    int erster = 0, n = 0;
    Get_Kader_Bereich(verein, &erster, &n);
    if (!ganz) n = std::min(n, 11);
    int m = -1;
    if (verein >= 0 && verein < VEREINE_ANZAHL && Vereins_Flags && (Vereins_Flags[verein] & F_MENSCH)) {
        m = Get_Manager_Index(verein);
        if (m >= MANAGER_SLOTS) m = -1;
    }
    for (int i = 0; i < n && Kader_Tabelle && Spieler_Wort_A && Spieler_Wort_B; i++) {
        const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        if (spieler >= SPIELER_ANZAHL) continue;
        const uint32_t a = Spieler_Wort_A[spieler], b = Spieler_Wort_B[spieler];
        const int seite = int(Get_Feld(a, A_LINKS_RECHTS)), angriff = int(Get_Feld(a, A_ABWEHR_ANGRIFF));
        int preis = 0;
        if (m >= 0 && i < KADERPLATZ_PLAETZE) {
            // what was paid for him against what he is worth
            const int64_t bezahlt = int32_t(Kaderplatz_Tabelle[m][i].Abloese);
            int32_t wert = 0;
            Calc_Spielerwert(erster + i, 0, 100, &wert, nullptr, 2, 0);
            const int64_t anteil = wert > 0 ? bezahlt * 100 / wert : 100;
            preis = anteil < 90 ? -1 : anteil > 110 ? 1 : 0;
        }
        for (int g : {int(Get_Feld(b, B_POSITION)), KADER_GRUPPEN - 1}) {
            anzahl[g]++;
            k.Ko[g] += int32_t(Get_Feld(a, A_FAEHIGKEIT_1));
            k.Te[g] += int32_t(Get_Feld(a, A_FAEHIGKEIT_2));
            k.Form[g] += int32_t(Get_Feld(a, A_FORM));
            k.Alter[g] += 10 * int32_t(Get_Feld(b, B_ALTER));
            k.Staerke[g] += 10 * Calc_Spielerstaerke(a, 1);
            k.Tendenz[g][0] += angriff > 4 ? 1 : angriff < 2 ? -1 : 0;
            k.Tendenz[g][1] += seite > 4 ? 1 : seite < 2 ? -1 : 0;
            k.Preis[g] += preis;
        }
    }
    for (int g = 0; g < KADER_GRUPPEN; g++) {
        for (int32_t& t : k.Tendenz[g]) t = std::clamp(t + 2, 0, 4);
        k.Preis[g] = std::clamp(k.Preis[g] + 1, 0, 2);
        const int32_t z = anzahl[g] ? anzahl[g] : 1;
        for (int32_t* summe : {&k.Ko[g], &k.Te[g], &k.Form[g], &k.Alter[g], &k.Staerke[g]}) *summe /= z;
        k.Anzahl[g] = g == KADER_GRUPPEN - 1 ? 10 * anzahl[g] / 4 : 10 * anzahl[g];
        if (werte) werte[g] = k.Staerke[g] / 10;
    }
    if (!zeichnen || !bild) return;
    // each line against the whole squad: 91..109 % fill the bar's length
    for (int g = 0; g < 4; g++) {
        const int32_t ganz_staerke = k.Staerke[KADER_GRUPPEN - 1];
        const int32_t v = std::clamp<int32_t>(ganz_staerke ? 100 * k.Staerke[g] / ganz_staerke : 0, 91, 109);
        Draw_Balken(bild, x + 44 * g, y, (v - 90) * laenge / 19, g);
    }
}

void Spielstaerke_Reset()
{
    std::memset(Spielstaerke_Tag, 0, sizeof Spielstaerke_Tag);
    std::memset(&Spielstaerke_Ersatz, 0, sizeof Spielstaerke_Ersatz);
    Spielstaerke_Aktuell = Spielstaerke_Tag[0][0].Seite[0];
}
