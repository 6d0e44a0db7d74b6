/*
 * Keeps the cups, group stages and indoor tournaments as a table of linked stage records and moves
 * them on when a round ends. Wettbewerb_Reset fills the records and the shared club and result
 * arrays from the start tables, and Init_Wettbewerbe then points each record at its part of them.
 * Handle_Runden_Ende finds the running stage, works out who goes on, and either draws the next
 * round or settles the competition with its titles and follow-ups. Saving leaves the pointers out,
 * so loading ends by running Init_Wettbewerbe again.
 */
#include "world/wettbewerb.h"

#include "business/praemien.h"
#include "media/film.h"
#include "world/auslosung.h"
#include "world/geld.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/saisonende.h"
#include "world/spielplan.h"
#include "world/spieltag.h"
#include "world/tabelle.h"
#include "world/zufall.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>

namespace {

constexpr int8_t KEIN_SPIELPLAN = -1;

}  // namespace

const Runde_Daten Runden_Start[WETTBEWERB_RUNDEN] = {
#include "data/saison/runden.inc"
};
const Liste_Daten Listen_Start[] = {
#include "data/saison/listen.inc"
};
const int LISTEN_START_ANZAHL = sizeof Listen_Start / sizeof Listen_Start[0];

Wettbewerb_Runde Wettbewerb_Runden[WETTBEWERB_RUNDEN];
uint16_t Wettbewerb_Vereine[WETTBEWERB_VEREINE_WORTE];
uint16_t Wettbewerb_Ergebnisse[WETTBEWERB_ERGEBNIS_WORTE];
uint8_t Wettbewerbe_Aktiv_Liste[AKTIV_LISTE_PLAETZE];
int16_t Wettbewerb_Name_Text[WETTBEWERBE];
uint8_t Europapokal_Anzahl[4];
uint8_t Europapokal_Teams[3];
uint16_t Letzte_Sieger[2];
uint16_t Masters_Fest[3];

// Sets only pointers and lengths and leaves the progress of a round alone, so it can run after a
// reset and after loading alike. A fixture or result index below 0 in the start table means there
// is none and gives null.
void Init_Wettbewerbe()
{
    for (int i = 0; i < WETTBEWERB_RUNDEN; i++) {
        const Runde_Daten& d = Runden_Start[i];
        Wettbewerb_Runde& r = Wettbewerb_Runden[i];
        r.Vereine = &Wettbewerb_Vereine[d.liste];
        r.Vereine_Anzahl = uint16_t(d.liste_anzahl);
        r.Spielplan = d.spielplan >= 0 ? Spielplan_Texte[d.spielplan] : nullptr;
        r.Ergebnis[0] = d.ergebnis1 >= 0 ? &Wettbewerb_Ergebnisse[d.ergebnis1] : nullptr;
        r.Ergebnis[1] = d.ergebnis2 >= 0 ? &Wettbewerb_Ergebnisse[d.ergebnis2] : nullptr;
        r.Ergebnis_Anzahl = uint16_t(d.ergebnis_anzahl);
    }
}

void Wettbewerb_Reset()
{
    for (int i = 0; i < WETTBEWERB_RUNDEN; i++) {
        const Runde_Daten& d = Runden_Start[i];
        Wettbewerb_Runde& r = Wettbewerb_Runden[i];
        r = {};
        r.Name_Text = int16_t(423 + d.wettbewerb);
        r.Flags = d.flags;
        r.Vorige = d.vorige;
        r.Naechste = d.naechste;
        r.Naechste_Gruppe = d.naechste_gruppe;
        r.Wettbewerb = d.wettbewerb;
        r.Teams = d.teams;
        r.Runden = d.runden;
        r.Darstellung = d.darstellung;
        r.Gruppen = d.gruppen;
        r.Qualifikanten = d.qualifikanten;
        r.Gesetzt = d.gesetzt;
        r.Sieger = d.sieger;
        r.Zweiter = d.zweiter;
    }
    std::fill(std::begin(Wettbewerb_Vereine), std::end(Wettbewerb_Vereine), PLATZ_LEER);
    for (int i = 0; i < LISTEN_START_ANZAHL; i++)
        for (int k = 0; k < Listen_Start[i].anzahl; k++)
            Wettbewerb_Vereine[Listen_Start[i].erstes + k] = Listen_Start[i].vereine[k];
    std::fill(std::begin(Wettbewerb_Ergebnisse), std::end(Wettbewerb_Ergebnisse), WORT_OFFEN);
    Init_Wettbewerbe();
    static const uint8_t aktiv[AKTIV_LISTE_PLAETZE] = {14, 0, 1, 2, 3, 4, 8, 20, 20, 20, 20};
    std::memcpy(Wettbewerbe_Aktiv_Liste, aktiv, sizeof aktiv);
    // Hallen_Ende changes the indoor entry to 1027 for the Masters; a reset brings it back.
    for (int id = 0; id < WETTBEWERBE; id++) Wettbewerb_Name_Text[id] = int16_t(423 + id);
    std::fill(std::begin(Europapokal_Anzahl), std::end(Europapokal_Anzahl), 0);
    std::fill(std::begin(Europapokal_Teams), std::end(Europapokal_Teams), 0);
    // last season's champion and cup winner, as the stage table has them
    Letzte_Sieger[0] = Masters_Fest[0] = 0;
    Letzte_Sieger[1] = Masters_Fest[1] = Runden_Start[0].sieger;
    Masters_Fest[2] = 0;
}

int Get_Runden_Nummer(const Wettbewerb_Runde* runde) { return int(runde - Wettbewerb_Runden); }

// Gives the index in the club list where round d begins, as the rounds of a knock-out stage lie
// one behind the other. With 64 teams they begin at 0, 64, 96 and 112; for d = 2 that is 128 - 32
// = 96. Halved, the index is also that of the round's first result word.
int Get_Runde_Start(const Wettbewerb_Runde* runde, int d)
{
    if (d <= 0) return 0;
    const int t = runde->Teams;
    // For d above 16 the shift is left out, which keeps it below the width of int.
    return 2 * t - (d - 1 < 16 ? t >> (d - 1) : 0);
}

// With two legs Gespielt counts legs, so 3 means one finished round and the first leg of the
// second.
int Get_Runden_Gespielt(const Wettbewerb_Runde* runde)
{
    const bool zwei = (runde->Flags & RUNDE_KO) && (runde->Flags & RUNDE_ZWEI_SPIELE);
    return zwei ? runde->Gespielt / 2 : runde->Gespielt;
}

// Takes the first record of the competition and follows n links, a link to the next group going
// before one to the next stage. Null comes back only when no record has the id; a missing link
// goes on from record 0.
Wettbewerb_Runde* Find_Runde(int id, int n)
{
    int i = 0;
    while (i < WETTBEWERB_RUNDEN && Wettbewerb_Runden[i].Wettbewerb != id) i++;
    if (i == WETTBEWERB_RUNDEN) return nullptr;
    for (int k = 0; k < n; k++) {
        const Wettbewerb_Runde& r = Wettbewerb_Runden[i];
        i = r.Naechste_Gruppe ? r.Naechste_Gruppe : r.Naechste;
        if (i >= WETTBEWERB_RUNDEN) i = 0;
    }
    return &Wettbewerb_Runden[i];
}

// Follows the next-stage links from the first record until a stage has rounds left; null means the
// competition is over or unknown. The other groups of a stage are not looked at, because the first
// group's counter stands for all of them.
Wettbewerb_Runde* Get_Aktuelle_Runde(int id)
{
    Wettbewerb_Runde* s = Find_Runde(id, 0);
    // every stage is visited at most once, whatever the links say
    for (int schritte = 0; s && schritte < WETTBEWERB_RUNDEN; schritte++) {
        if (Get_Runden_Gespielt(s) < s->Runden) return s;
        if (s->Naechste == 0 || s->Naechste >= WETTBEWERB_RUNDEN) return nullptr;
        s = &Wettbewerb_Runden[s->Naechste];
    }
    return nullptr;
}

// Adds both legs for each side and returns 0 if the club listed first goes on, 1 for the second
// and 2 for a level tie. leg1 is the match in which the first-listed club is at home; for a
// finished two-leg tie that is the later match, since Werte_KO_Runde turns the pairings round.
int Get_Runden_Sieger(const uint16_t* leg1, const uint16_t* leg2, int paarung, uint8_t flags)
{
    auto tore = [](const uint16_t* leg, int p, int* heim, int* gast) {
        *heim = *gast = 0;
        if (leg && Is_Wort_Gespielt(leg[p])) {
            *heim = Wort_Tore_Heim(leg[p]);
            *gast = Wort_Tore_Gast(leg[p]);
        }
    };
    int h1, a1, h2, a2;
    tore(leg1, paarung, &h1, &a1);
    tore((flags & RUNDE_ZWEI_SPIELE) ? leg2 : nullptr, paarung, &h2, &a2);
    int x = h1 + a2;
    int y = h2 + a1;
    const bool elfmeter = leg1 && (Wort_Marke(leg1[paarung]) & MARKE_ELFMETER) && Is_Wort_Gespielt(leg1[paarung]);
    // Away goals are added once more to break a tie. With 2:1 in leg1 and 1:0 in leg2 both sides
    // have 2; then x stays 2 and y becomes 3, so the second club wins. A penalty mark on a played
    // leg1 switches this off.
    if ((flags & RUNDE_AUSWAERTSTORE) && x == y && !elfmeter) {
        x += a2;
        y += a1;
    }
    return x > y ? 0 : x < y ? 1 : 2;
}

int Add_Wettbewerb_Heute(int id)
{
    for (uint8_t e : Wettbewerbe_Aktiv_Liste)
        if (e == id) return 0;
    for (uint8_t& e : Wettbewerbe_Aktiv_Liste) {
        if (e == AKTIV_FREI) {
            e = uint8_t(id);
            return 1;
        }
    }
    return 1;
}

// Moves the later entries up, which keeps their order and puts the free place at the end.
void Remove_Wettbewerb_Heute(int id)
{
    for (int i = 0; i < AKTIV_LISTE_PLAETZE; i++) {
        if (Wettbewerbe_Aktiv_Liste[i] != id) continue;
        for (int k = i; k + 1 < AKTIV_LISTE_PLAETZE; k++) Wettbewerbe_Aktiv_Liste[k] = Wettbewerbe_Aktiv_Liste[k + 1];
        Wettbewerbe_Aktiv_Liste[AKTIV_LISTE_PLAETZE - 1] = AKTIV_FREI;
        return;
    }
}

void Add_Titel_Historie(int verein, int zeile)
{
    if (zeile < 0 || zeile >= TITEL_ZEILEN) return;
    // Seasons past the last column all write into that column, so only the latest of them is kept
    // there.
    Titel_Historie[zeile][std::min<int>(Saison_Nummer, TITEL_SAISONS - 1)] = uint16_t(verein);
    int m;
    if (zeile < 7 && Get_Manager_Von_Verein(verein, &m)) Manager[m].Titel[zeile]++;
}

// Row 0 doubles as the answer for no row: Wettbewerb_Entschieden and Saisonbilanz_Runde both pass
// over it.
int Get_Titel_Zeile(int id)
{
    static const int8_t zeile[WETTBEWERBE] = {1, 2, 3, 4, 5, 0, 6, 0, 8, 0, 0, 7, 0, 0, 0};
    return id >= 0 && id < WETTBEWERBE ? zeile[id] : 0;
}

const char* Get_Wettbewerb_Film(int id)
{
    switch (id) {
    case WB_DFB_POKAL: return "DFBPOKAL.MOV";
    case WB_UEFA_POKAL: return "UEFA_CUP.MOV";
    case WB_CHAMPIONS_LEAGUE: return "LANDESME.MOV";
    case WB_POKALSIEGER: return "POKALSIE.MOV";
    case WB_WM: return "WORLDCUP.MOV";
    case WB_EM: return "EMPOKAL.MOV";
    case WB_SUPERCUP: return "supercup.mov";
    case WB_HALLE: return "HALLENME.MOV";
    default: return nullptr;
    }
}

void Reset_Runden_Ergebnisse(Wettbewerb_Runde* runde)
{
    for (int schritte = 0; runde && schritte < WETTBEWERB_RUNDEN; schritte++) {
        runde->Gespielt = 0;
        for (uint16_t* leg : runde->Ergebnis)
            if (leg) std::fill(leg, leg + runde->Ergebnis_Anzahl, WORT_OFFEN);
        if (!runde->Naechste_Gruppe || runde->Naechste_Gruppe >= WETTBEWERB_RUNDEN) break;
        runde = &Wettbewerb_Runden[runde->Naechste_Gruppe];
    }
}

// ---- The end of a round ----------------------------------------------------------

namespace {

constexpr int QUALI_MAX = 64;

// The clubs that go on from a round and those that went out.
struct Runden_Liste {
    uint16_t vereine[QUALI_MAX];
    // Table key of a group qualifier, used to trim a row that is too long; 0 after knock-out
    // rounds.
    uint32_t schluessel[QUALI_MAX];
    int anzahl = 0;
    void Add(uint16_t v, uint32_t k = 0)
    {
        if (anzahl < QUALI_MAX) {
            vereine[anzahl] = v;
            schluessel[anzahl++] = k;
        }
    }
};

// The groups of a round: the stage and every next group after it.
int Get_Gruppen(Wettbewerb_Runde* erste, Wettbewerb_Runde** gruppen)
{
    int n = 0;
    // The limit of 16 is the size of the callers' arrays and also ends links that run in a circle.
    for (Wettbewerb_Runde* g = erste; g && n < 16;) {
        gruppen[n++] = g;
        if (!g->Naechste_Gruppe || g->Naechste_Gruppe >= WETTBEWERB_RUNDEN) break;
        g = &Wettbewerb_Runden[g->Naechste_Gruppe];
    }
    return n;
}

// Room check for a club-list index.
bool Platz_Ok(const Wettbewerb_Runde* r, int index) { return index >= 0 && index < r->Vereine_Anzahl; }

// One knock-out round of one record: after a first leg the pairings turn
// round (false); else winners and losers in list order (true).
bool Werte_KO_Runde(Wettbewerb_Runde* r, Runden_Liste& sieger, Runden_Liste& verlierer)
{
    if (r->Teams == 0) return true;
    // Round, number of clubs and list start all have to be taken before Gespielt is raised. With
    // 64 teams and Gespielt 2 in a two-leg stage, d is 1, n is 32, start is 64 and the first
    // result word is 32.
    const int d = Get_Runden_Gespielt(r);
    const int n = r->Teams >> d;
    const int start = Get_Runde_Start(r, d);
    r->Gespielt++;
    const int erste_paarung = start / 2;
    const int paarungen = std::min(n / 2, r->Ergebnis_Anzahl - erste_paarung);
    if ((r->Flags & RUNDE_ZWEI_SPIELE) && (r->Gespielt & 1)) {
        // leg 2 is played at the other ground and its result lands in the
        // leg-1 words
        for (int p = 0; p < paarungen; p++) {
            if (!Platz_Ok(r, start + 2 * p + 1)) break;
            std::swap(r->Vereine[start + 2 * p], r->Vereine[start + 2 * p + 1]);
            // After the swap Ergebnis[1] keeps the first leg's goals, still seen from that match's
            // home club. Get_Runden_Sieger relies on this view when it adds h1 and a2 for one
            // side.
            if (r->Ergebnis[1]) std::swap(r->Ergebnis[0][erste_paarung + p], r->Ergebnis[1][erste_paarung + p]);
        }
        return false;
    }
    for (int p = 0; p < paarungen; p++) {
        if (!Platz_Ok(r, start + 2 * p + 1)) break;
        const uint16_t a = r->Vereine[start + 2 * p];
        const uint16_t b = r->Vereine[start + 2 * p + 1];
        const uint16_t* leg2 = r->Ergebnis[1] ? r->Ergebnis[1] + erste_paarung : nullptr;
        const int w = Get_Runden_Sieger(r->Ergebnis[0] + erste_paarung, leg2, p, r->Flags);
        // a level tie lets the second-listed club through
        sieger.Add(w == 0 ? a : b);
        verlierer.Add(w == 0 ? b : a);
    }
    return true;
}

// A group round that has played all its match days: the qualifiers place
// row by place row with their table keys; the groups' winners and runners-up.
void Werte_Gruppen_Aus(Wettbewerb_Runde** gruppen, int n, int ziel, Runden_Liste& sieger)
{
    const int teams = gruppen[0]->Teams;
    int reihe_start = 0;
    // Whole rows are added until the count is reached. With 6 groups and 8 qualifiers the first
    // row gives 6 clubs and the second makes 12, so the four weakest of the second row go again.
    for (int platz = 0; platz < teams && sieger.anzahl < ziel; platz++) {
        reihe_start = sieger.anzahl;
        for (int g = 0; g < n; g++) {
            // Neither the slot nor the key call is told the group, so its table has to be worked
            // out directly before them, for each place anew.
            Calc_Gruppentabelle(gruppen[g]);
            const int slot = Get_Tabellen_Slot(gruppen[g]->Teams, platz);
            if (slot < 0 || !Platz_Ok(gruppen[g], slot)) continue;
            const uint16_t verein = gruppen[g]->Vereine[slot];
            if (platz == 0) gruppen[g]->Sieger = verein;
            if (platz == 1) gruppen[g]->Zweiter = verein;
            sieger.Add(verein, Calc_Tabellen_Schluessel(slot, 0));
        }
    }
    // a last row that passes the count loses its weakest clubs
    while (sieger.anzahl > ziel) {
        // Only the last row is searched, so a club from a better place is not dropped for one from
        // a worse place with a higher key. Of equal keys the one listed first goes.
        int schwach = reihe_start;
        for (int i = reihe_start + 1; i < sieger.anzahl; i++)
            if (sieger.schluessel[i] < sieger.schluessel[schwach]) schwach = i;
        for (int i = schwach; i + 1 < sieger.anzahl; i++) {
            sieger.vereine[i] = sieger.vereine[i + 1];
            sieger.schluessel[i] = sieger.schluessel[i + 1];
        }
        sieger.anzahl--;
    }
}

void Saisonbilanz_Runde(int id, const Runden_Liste& sieger)
{
    if (Get_Titel_Zeile(id) < 1 || Get_Titel_Zeile(id) > 4) return;
    for (int i = 0; i < sieger.anzahl; i++) {
        int m;
        if (Get_Manager_Von_Verein(sieger.vereine[i], &m)) Set_Saisonbilanz(m, id == WB_DFB_POKAL ? 1 : 2, 0xFF);
    }
}

bool Ist_Mensch(uint16_t verein)
{
    int m;
    return verein < PLATZ_LEER && Get_Manager_Von_Verein(verein, &m);
}

void Sende_Geld_News(uint16_t verein, const char* text, const char* titel)
{
    int m;
    if (!Get_Manager_Von_Verein(verein, &m)) return;
    char puffer[NEWS_PUFFER];
    std::snprintf(puffer, sizeof puffer, "%s", text);
    Send_News(m, Add_News_Titel(puffer, titel));
    // A negative amount is income here, in line with the 200.000 DM the messages promise.
    Book_Geld(m, -200000, 1);
}

// The indoor series after a tournament's final day.
void Hallen_Ende(const Runden_Liste& sieger, const Runden_Liste& verlierer)
{
    // Numbers 0 to 4 are the tournaments of the series, 5 is the Masters. In the series the final
    // gives places 1 and 2 and the match for third place gives 3 and 4, in the order the groups
    // were evaluated.
    if (Hallenturnier_Nr < 5) {
        const uint16_t plaetze[4] = {sieger.vereine[0], verlierer.vereine[0],
                                     sieger.anzahl > 1 ? sieger.vereine[1] : PLATZ_LEER,
                                     verlierer.anzahl > 1 ? verlierer.vereine[1] : PLATZ_LEER};
        for (int p = 0; p < 4; p++)
            if (plaetze[p] < PLATZ_LEER) Add_Hallen_Punkte(plaetze[p], p + 1);
        Hallenturnier_Nr++;
        if (Hallenturnier_Nr < 5) {
            Masters_Anzahl = 0;
            Make_Hallen_Auslosung();
            return;
        }
        Make_Masters_Liste();
        // the eight fill both groups, whose lists stand one after the other
        const Wettbewerb_Runde* erste = Find_Runde(WB_HALLE, 0);
        const int liste = Runden_Start[Get_Runden_Nummer(erste)].liste;
        for (int i = 0; i < Masters_Anzahl && i < 8; i++) Wettbewerb_Vereine[liste + i] = Masters_Liste[i];
        Reset_Hallen_Turnier();
        Show_Hallen_Tabelle(0);
        for (int i = 0; i < Masters_Anzahl; i++)
            Sende_Geld_News(Masters_Liste[i], "Sie haben sich f\x81r das MASTERS qualifiziert. Sie erhalten 200.000 DM",
                            "Qualifiziert!");
        Wettbewerb_Name_Text[WB_HALLE] = 1027;
        return;
    }
    const uint16_t meister = sieger.vereine[0];
    Show_Teilnehmer(0, 7, &meister, 1);
    Add_Titel_Historie(meister, 7);
    Masters_Fest[2] = meister;
    Sende_Geld_News(meister, "Sie sind MASTERS-Sieger. Sie erhalten 200.000 DM", "Gewonnen!");
    Remove_Wettbewerb_Heute(WB_HALLE);
}

// The draw of a stage's current round from k qualifiers in list order; the
// losers of the round before go to the next group of a final (the match for
// third place).
void Ziehe_Runde(Wettbewerb_Runde* ziel, Runden_Liste& q, const Runden_Liste& verlierer)
{
    int k = q.anzahl;
    if (ziel->Flags & RUNDE_ZUFALL) {
        for (int i = 0; i < k; i++) std::swap(q.vereine[Get_Zufall(0, k - 1)], q.vereine[Get_Zufall(0, k - 1)]);
    }
    if (ziel->Flags & RUNDE_KO) {
        // A new stage with nothing played starts at 0; for a further round of the same stage
        // Gespielt has been raised already, so the clubs land behind those of the round before.
        const int start = Get_Runde_Start(ziel, Get_Runden_Gespielt(ziel));
        // Pairs the first with the last: 8 qualifiers meet as 1-8, 2-7, 3-6 and 4-5. With an odd
        // number the middle club is left out.
        for (int h = 0; h < k / 2 && Platz_Ok(ziel, start + 2 * h + 1); h++) {
            ziel->Vereine[start + 2 * h] = q.vereine[h];
            ziel->Vereine[start + 2 * h + 1] = q.vereine[k - 1 - h];
        }
        if (ziel->Teams == 2 && ziel->Naechste_Gruppe && ziel->Naechste_Gruppe < WETTBEWERB_RUNDEN &&
            verlierer.anzahl >= 2) {
            Wettbewerb_Runde& platz3 = Wettbewerb_Runden[ziel->Naechste_Gruppe];
            platz3.Vereine[0] = verlierer.vereine[0];
            platz3.Vereine[1] = verlierer.vereine[1];
        }
    } else {
        Wettbewerb_Runde* gruppen[16];
        const int n = Get_Gruppen(ziel, gruppen);
        // Takes clubs from the back of the list and deals them row by row over the groups. The
        // seeded clubs were added last, so they are the first to be given places.
        for (int platz = 0; platz < ziel->Teams && k > 0; platz++)
            for (int g = 0; g < n && k > 0; g++)
                if (Platz_Ok(gruppen[g], platz)) gruppen[g]->Vereine[platz] = q.vereine[--k];
    }
    const int id = ziel->Wettbewerb;
    if (id >= WB_UEFA_POKAL && id <= WB_POKALSIEGER) Europapokal_Teams[id - 1] = uint8_t(q.anzahl);
    // the German cup's own rounds are presented only while more than two
    // clubs are left; its final needs no draw
    if (((ziel->Flags & RUNDE_ZUFALL) && ziel != &Wettbewerb_Runden[0]) || q.anzahl > 2) Show_Runden_Auslosung(ziel);
    if (id == WB_DFB_POKAL) Sort_Paarungen(q.anzahl, Get_Runde_Start(ziel, Get_Runden_Gespielt(ziel)));
}

void Wettbewerb_Entschieden(Wettbewerb_Runde* s, int id, const Runden_Liste& sieger, const Runden_Liste& verlierer)
{
    // Group stages already have their winner from Werte_Gruppen_Aus. In a knock-out stage that
    // ends the competition, index 0 is the final and index 1 the match for third place, whose
    // clubs go into the next group's record.
    if (s->Flags & RUNDE_KO) {
        if (sieger.anzahl > 0) s->Sieger = sieger.vereine[0];
        if (verlierer.anzahl > 0) s->Zweiter = verlierer.vereine[0];
        if (s->Naechste_Gruppe && s->Naechste_Gruppe < WETTBEWERB_RUNDEN && sieger.anzahl > 1) {
            Wettbewerb_Runden[s->Naechste_Gruppe].Sieger = sieger.vereine[1];
            if (verlierer.anzahl > 1) Wettbewerb_Runden[s->Naechste_Gruppe].Zweiter = verlierer.vereine[1];
        }
    }
    if (id == WB_GEBUCHT) Remove_Wettbewerb_Heute(WB_GEBUCHT);
    const uint16_t sieger_verein = s->Sieger;
    // Has to come before Hallen_Ende, which raises Hallenturnier_Nr: after the fifth tournament
    // the number would already be 5 and the Masters film would play too early.
    if (Ist_Mensch(sieger_verein) && (id != WB_HALLE || Hallenturnier_Nr >= 5)) Play_Film(Get_Wettbewerb_Film(id));
    const int zeile = Get_Titel_Zeile(id);
    if (zeile && id != WB_HALLE) {
        if (id == WB_WM) Book_Turnier_Platzierung();
        Show_Teilnehmer(0, zeile, &sieger_verein, 1);
        Add_Titel_Historie(sieger_verein, zeile);
    }
    if (id == WB_DFB_POKAL) {
        Wettbewerb_Runde* super = Find_Runde(WB_SUPERCUP, 0);
        if (super) {
            super->Vereine[0] = Masters_Fest[0];
            super->Vereine[1] = sieger_verein;
            if (super->Ergebnis[0]) super->Ergebnis[0][0] = WORT_OFFEN;
            super->Gespielt = 0;
            // One club with both titles leaves the supercup without teams, and Handle_Runden_Ende
            // then finds no round to end for it.
            super->Teams = super->Vereine[0] == super->Vereine[1] ? 0 : 2;
        }
    }
    if (id == WB_HALLE) Hallen_Ende(sieger, verlierer);
    if (id == WB_SOMMERPOKAL) {
        // the summer cup's last clubs take the UEFA-Pokal's empty places
        Wettbewerb_Runde* uefa = Find_Runde(WB_UEFA_POKAL, 0);
        int q = 0;
        for (int i = 0; uefa && i < uefa->Teams && i < uefa->Vereine_Anzahl && q < sieger.anzahl; i++)
            if (uefa->Vereine[i] == PLATZ_LEER) uefa->Vereine[i] = sieger.vereine[q++];
    }
}

}  // namespace

// Expects the results of the match day to be in the result words. A first leg or a group day that
// is not the last only moves the counters; otherwise the winners go into the same stage's next
// round or into the next stage, or the competition is settled.
void Handle_Runden_Ende(int id)
{
    if (id == WB_VERLEGT) {
        Clear_Nachholspiele(0, Kalender_Cursor, 0);
        return;
    }
    if (id == WB_FREUNDSCHAFT || id == WB_HALLE || id == WB_GEBUCHT) Remove_Wettbewerb_Heute(id);
    if (id == WB_FREUNDSCHAFT) {
        if (Kalender_Cursor < KALENDER_TAGE) Kalender[Kalender_Cursor] &= 0x0FFE;
        if (Wettbewerb_Runde* f = Find_Runde(WB_FREUNDSCHAFT, 0)) f->Teams = 0;
        return;
    }
    // a competition already decided, or a stage without clubs, has no round
    // to end
    Wettbewerb_Runde* s = Get_Aktuelle_Runde(id);
    if (!s || s->Teams == 0) return;

    Wettbewerb_Runde* gruppen[16];
    const int gruppen_anzahl = Get_Gruppen(s, gruppen);
    Runden_Liste sieger, verlierer;
    if (s->Flags & RUNDE_KO) {
        bool fertig = false;
        // The |= calls Werte_KO_Runde for every group, even when an earlier one is finished; each
        // group has a counter and pairings of its own that have to move on.
        for (int g = 0; g < gruppen_anzahl; g++) fertig |= Werte_KO_Runde(gruppen[g], sieger, verlierer);
        if (!fertig) return;
    } else {
        for (int g = 0; g < gruppen_anzahl; g++) gruppen[g]->Gespielt++;
        if (s->Gespielt < s->Runden) return;
        Werte_Gruppen_Aus(gruppen, gruppen_anzahl, s->Qualifikanten, sieger);
    }
    Saisonbilanz_Runde(id, sieger);

    if (Get_Runden_Gespielt(s) < s->Runden) {
        // the stage's next round is drawn from its own winners
        Ziehe_Runde(s, sieger, verlierer);
        return;
    }
    if (s->Naechste == 0 || s->Naechste >= WETTBEWERB_RUNDEN) {
        Wettbewerb_Entschieden(s, id, sieger, verlierer);
        return;
    }
    // the seeded clubs join, group by group from the last one backwards
    for (int g = gruppen_anzahl - 1; g >= 0; g--) {
        const Wettbewerb_Runde* r = gruppen[g];
        // The seeded clubs stand in front of the stage's own list: with a list from index 40 and 8
        // seeded clubs they are entries 32 to 39. The test below keeps out an index before the
        // array.
        const long erstes = long(r->Vereine - Wettbewerb_Vereine) - r->Gesetzt;
        for (int i = 0; i < r->Gesetzt; i++)
            if (erstes + i >= 0) sieger.Add(Wettbewerb_Vereine[erstes + i]);
    }
    Ziehe_Runde(&Wettbewerb_Runden[s->Naechste], sieger, verlierer);
}

// ---- In the saved game ----------------------------------------------------------

namespace {

// Each record takes 40 bytes: 20 zero bytes in place of pointers and name, 14 bytes of fields with
// one filler, two club numbers and a last empty word.
void Runde_Schreiben(Byte_Schreiber& w, const Wettbewerb_Runde& r)
{
    w.zeros(20);  // club list, name, fixture list and the two result pointers
    w.u8(r.Flags);
    w.i8(r.Vorige);
    w.u8(r.Naechste);
    w.u8(r.Naechste_Gruppe);
    w.i16(r.Wettbewerb);
    w.u8(r.Teams);
    w.u8(r.Runden);
    w.u8(r.Darstellung);
    w.u8(r.Gespielt);
    w.u8(r.Gruppen);
    w.u8(r.Qualifikanten);
    w.u8(r.Gesetzt);
    w.u8(0);
    w.u16(r.Sieger);
    w.u16(r.Zweiter);
    w.u16(0);
}

// Must take the fields in the order Runde_Schreiben puts them. The name text is skipped, and so
// keeps the value the record had before loading.
void Runde_Lesen(Byte_Leser& r, Wettbewerb_Runde& s)
{
    r.skip(20);
    s.Flags = r.u8();
    s.Vorige = r.i8();
    s.Naechste = r.u8();
    s.Naechste_Gruppe = r.u8();
    s.Wettbewerb = r.i16();
    s.Teams = r.u8();
    s.Runden = r.u8();
    s.Darstellung = r.u8();
    s.Gespielt = r.u8();
    s.Gruppen = r.u8();
    s.Qualifikanten = r.u8();
    s.Gesetzt = r.u8();
    r.skip(1);
    s.Sieger = r.u16();
    s.Zweiter = r.u16();
    r.skip(2);
}

// A record from a damaged file must not lead the code out of its arrays.
void Runde_Begrenzen(Wettbewerb_Runde& s, const Runde_Daten& d)
{
    s.Wettbewerb = d.wettbewerb;  // a record's competition is part of the table's layout
    if (s.Naechste >= WETTBEWERB_RUNDEN) s.Naechste = 0;
    if (s.Naechste_Gruppe >= WETTBEWERB_RUNDEN) s.Naechste_Gruppe = 0;
    if (s.Vorige >= WETTBEWERB_RUNDEN) s.Vorige = -1;
    // A knock-out stage needs places for all its rounds, and T + T/2 + ... + 2 stays below 2T, so
    // with half the list as the limit they fit. A group stage needs one place for each club.
    const int platz = (s.Flags & RUNDE_KO) ? d.liste_anzahl / 2 : d.liste_anzahl;
    if (s.Teams > platz) s.Teams = uint8_t(platz);
    if (s.Gesetzt > d.liste) s.Gesetzt = 0;
}

}  // namespace

void Wettbewerbe_Schreiben(Byte_Schreiber& w)
{
    for (const Wettbewerb_Runde& r : Wettbewerb_Runden) Runde_Schreiben(w, r);
    for (uint16_t v : Wettbewerb_Vereine) w.u16(v);
    for (uint16_t v : Wettbewerb_Ergebnisse) w.u16(v);
    w.bytes(Wettbewerbe_Aktiv_Liste, AKTIV_LISTE_PLAETZE);
    w.bytes(Europapokal_Anzahl, sizeof Europapokal_Anzahl);
    w.bytes(Europapokal_Teams, sizeof Europapokal_Teams);
    for (uint16_t v : Letzte_Sieger) w.u16(v);
    for (uint16_t v : Masters_Fest) w.u16(v);
    for (int16_t t : Wettbewerb_Name_Text) w.i16(t);
}

bool Wettbewerbe_Lesen(Byte_Leser& r)
{
    // Everything is read into copies first, so a read that fails leaves the running competitions
    // as they were.
    static Wettbewerb_Runde runden[WETTBEWERB_RUNDEN];
    static uint16_t vereine[WETTBEWERB_VEREINE_WORTE];
    static uint16_t ergebnisse[WETTBEWERB_ERGEBNIS_WORTE];
    uint8_t aktiv[AKTIV_LISTE_PLAETZE], anzahl[4], teams[3];
    uint16_t sieger[2], masters[3];
    int16_t namen[WETTBEWERBE];
    for (int i = 0; i < WETTBEWERB_RUNDEN; i++) {
        runden[i] = Wettbewerb_Runden[i];
        Runde_Lesen(r, runden[i]);
    }
    for (uint16_t& v : vereine) v = r.u16();
    for (uint16_t& v : ergebnisse) v = r.u16();
    r.bytes(aktiv, sizeof aktiv);
    r.bytes(anzahl, sizeof anzahl);
    r.bytes(teams, sizeof teams);
    for (uint16_t& v : sieger) v = r.u16();
    for (uint16_t& v : masters) v = r.u16();
    for (int16_t& t : namen) t = r.i16();
    if (!r.ok()) return false;
    for (int i = 0; i < WETTBEWERB_RUNDEN; i++) {
        Runde_Begrenzen(runden[i], Runden_Start[i]);
        Wettbewerb_Runden[i] = runden[i];
    }
    std::memcpy(Wettbewerb_Vereine, vereine, sizeof vereine);
    std::memcpy(Wettbewerb_Ergebnisse, ergebnisse, sizeof ergebnisse);
    std::memcpy(Wettbewerbe_Aktiv_Liste, aktiv, sizeof aktiv);
    std::memcpy(Europapokal_Anzahl, anzahl, sizeof anzahl);
    std::memcpy(Europapokal_Teams, teams, sizeof teams);
    std::memcpy(Letzte_Sieger, sieger, sizeof sieger);
    std::memcpy(Masters_Fest, masters, sizeof masters);
    std::memcpy(Wettbewerb_Name_Text, namen, sizeof namen);
    Init_Wettbewerbe();
    return true;
}
