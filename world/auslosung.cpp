/*
 * Resets the cup results for a new season and fills the starting lists of the competitions.
 * Make_Saison_Auslosung drives it: it keeps the final league tables, draws the national teams,
 * lets Find_Europapokal_Teilnehmer enter the clubs that earned a European place, then fills the
 * fields one after the other with random clubs. The European lists lie in the competition rounds
 * themselves, and Europapokal_Anzahl says how much of each counts. Nimmt_Teil searches these
 * counted parts for a club already entered, so the counts must be reset first, and the order of
 * the fields decides who is still free.
 */
#include "world/auslosung.h"

#include "presentation/auslosung_seite.h"
#include "screens/office/schnellsprung.h"
#include "system/einstellungen.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/saisonende.h"
#include "world/spieltag.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int CL_GESETZT = 8;
constexpr int BLOCK = 7;  // cup clubs come in blocks of seven, one block a country

// Start codes of a manager's European season: UEFA-Pokal and summer cup
// kind 0 round 1, Champion's League kind 1 round 3, Pokalsieger kind 2 round 2.
constexpr uint8_t START_CODE[4] = {1, 35, 66, 1};

const int Pokal_Id[4] = {WB_UEFA_POKAL, WB_CHAMPIONS_LEAGUE, WB_POKALSIEGER, WB_SOMMERPOKAL};

// From 168 the starts run 175, 182 and so on to 350; 350 + 7 = 357 is the first national team, so
// it goes back to 168. That makes 27 blocks.
int Naechster_Block(int b)
{
    b += BLOCK;
    return b >= NATIONALTEAM_HEIM ? ERSTER_POKAL_VEREIN : b;
}

// Compares with the counted entries of the four lists; whatever stands behind a count is ignored.
// An empty place is never a participant.
bool Nimmt_Teil(int verein)
{
    if (verein >= PLATZ_LEER) return false;
    for (int p = 0; p < 4; p++) {
        const uint16_t* l = Get_Europapokal_Liste(p);
        for (int i = 0; l && i < Europapokal_Anzahl[p]; i++)
            if (l[i] == verein) return true;
    }
    return false;
}

// Drops the club silently when the list is full or missing. Duplicates are not noticed here; a
// caller that must avoid them asks Nimmt_Teil first.
void Anhaengen(int pokal, int verein)
{
    uint16_t* l = Get_Europapokal_Liste(pokal);
    const int max = pokal == EP_UEFA ? 64 : pokal == EP_CHAMPIONS ? 24 : 32;
    if (l && Europapokal_Anzahl[pokal] < max) l[Europapokal_Anzahl[pokal]++] = uint16_t(verein);
}

uint16_t Titelverteidiger(int id)
{
    // the holder stands in the winner field of the cup's last stage
    const Wettbewerb_Runde* s = Find_Runde(id, 0);
    // Index 0 in Naechste means no further stage; the bound ends the walk if the links form a
    // ring.
    for (int i = 0; s && s->Naechste && i < WETTBEWERB_RUNDEN; i++) s = &Wettbewerb_Runden[s->Naechste];
    return s ? s->Sieger : PLATZ_LEER;
}

// A club of the block that takes no part yet, or -1 after `versuche` draws.
int Ziehe_Aus_Block(int b, int versuche, bool ohne_national)
{
    for (int i = 0; i < versuche; i++) {
        const int v = Get_Zufall(b, b + BLOCK - 1);
        if (ohne_national && v >= NATIONALTEAM_HEIM) continue;
        if (!Nimmt_Teil(v)) return v;
    }
    return -1;
}

bool Block_Hat_Freie(int b)
{
    for (int v = b; v < b + BLOCK; v++)
        if (!Nimmt_Teil(v)) return true;
    return false;
}

// Gives one club per block in turn, starting at the first block on each call. With 10 clubs
// entered and bis = 24, the 14 blocks starting at 168 to 259 provide one club each.
void Fuelle_Block_Weise(int pokal, int bis)
{
    // a block always holds a free club while these two fields fill; the
    // bound keeps a damaged state from looping for ever
    int b = ERSTER_POKAL_VEREIN;
    for (int runden = 0; Europapokal_Anzahl[pokal] < bis && runden < 10000; runden++) {
        const int v = Ziehe_Aus_Block(b, 1000, false);
        if (v >= 0) Anhaengen(pokal, v);
        b = Naechster_Block(b);
    }
}

// Fills 62 places with clubs and leaves the last two empty. The first pass counts the two empty
// places reserved for Germany as filled; they are thrown out at its end, so 60 clubs remain and
// the next pass draws two more. Needs the UEFA list to exist, as l is not checked.
void Fuelle_Uefa()
{
    uint16_t* l = Get_Europapokal_Liste(EP_UEFA);
    uint8_t& n = Europapokal_Anzahl[EP_UEFA];
    for (int durchgang = 0; durchgang < 100; durchgang++) {
        int hinzu = 0;
        int b = ERSTER_POKAL_VEREIN;
        for (int bloecke = 0; n < 62 && bloecke < 10000; bloecke++) {
            const int je_block = hinzu < 14 ? 2 : 1;
            for (int j = 0; j < je_block && n < 62; j++) {
                const int v = Ziehe_Aus_Block(b, 300, true);
                if (v < 0) continue;
                l[n++] = uint16_t(v);
                hinzu++;
            }
            b = Naechster_Block(b);
        }
        // the reserved empty places and national teams leave the first 62
        int k = 0;
        for (int i = 0; i < n; i++)
            if (l[i] < NATIONALTEAM_HEIM) l[k++] = l[i];
        for (int i = k; i < n; i++) l[i] = PLATZ_LEER;
        n = uint8_t(k);
        if (n >= 62) break;
    }
    l[62] = l[63] = PLATZ_LEER;
    n = 64;
}

// This field is drawn last, when blocks can be used up. Such a block is skipped without wasting
// draws on it.
void Fuelle_Sommerpokal()
{
    int b = ERSTER_POKAL_VEREIN;
    for (int runden = 0; Europapokal_Anzahl[EP_SOMMER] < 32 && runden < 10000; runden++) {
        if (Block_Hat_Freie(b)) {
            const int v = Ziehe_Aus_Block(b, 50, false);
            if (v >= 0) Anhaengen(EP_SOMMER, v);
        }
        b = Naechster_Block(b);
    }
}

void Ziehe_Nationalteams()
{
    const int id = Get_National_Wettbewerb(Saison_Nummer);
    Wettbewerb_Runde* erste = Find_Runde(id, 0);
    if (!erste) return;
    const int q = (Saison_Nummer + 3) % 4;
    static const int feld_groesse[4] = {4, 8, 6, 24};
    // teams drawn from the pots 357-371, 372-388, 389-403, 404-418
    static const int topf_von[4] = {357, 372, 389, 404};
    static const int topf_bis[4] = {371, 388, 403, 418};
    int aus_topf[4] = {0, 0, 0, 0};
    switch (q) {
    case 0: aus_topf[0] = Get_Zufall(0, 2); break;
    case 1: aus_topf[0] = Get_Zufall(5, 7); break;
    case 2: aus_topf[0] = Get_Zufall(1, 3); break;
    default:
        aus_topf[0] = Get_Zufall(8, 10);
        aus_topf[1] = Get_Zufall(2, 4);
        aus_topf[2] = Get_Zufall(6, 8);
        break;
    }
    uint16_t feld[24];
    int n = 0;
    uint16_t gesperrt[8];
    int gesperrt_n = 0;
    if (q == 0 || q == 2) {
        feld[n++] = NATIONALTEAM_HEIM;
    } else {
        // the qualification just played sends its first (and second); its
        // other teams stay out. The group's list is read before the new
        // field overwrites it.
        const Wettbewerb_Runde* quali = Find_Runde(q == 1 ? WB_EM_QUALI : WB_WM_QUALI, 0);
        if (quali) {
            for (int i = 0; i < quali->Teams && i < quali->Vereine_Anzahl && gesperrt_n < 8; i++)
                gesperrt[gesperrt_n++] = quali->Vereine[i];
            if (quali->Sieger < VEREINE_ANZAHL) feld[n++] = quali->Sieger;
            if (quali->Qualifikanten >= 2 && quali->Zweiter < VEREINE_ANZAHL) feld[n++] = quali->Zweiter;
        }
    }
    const int groesse = feld_groesse[q];
    int rest = groesse - n;
    for (int t = 0; t < 3; t++) rest -= aus_topf[t];
    // The last pot takes what is missing. With q = 3, two qualified teams and 9, 3 and 7 from the
    // other pots, 24 - 2 - 19 = 3 come from pot 3. With q = 1, two qualified teams and 7 from pot
    // 0 the rest is -1 and becomes 0; the test n < groesse below then stops pot 0 after six.
    aus_topf[q == 3 ? 3 : 1] = std::max(rest, 0);
    auto frei = [&](int v) {
        return std::find(feld, feld + n, uint16_t(v)) == feld + n &&
               std::find(gesperrt, gesperrt + gesperrt_n, uint16_t(v)) == gesperrt + gesperrt_n;
    };
    for (int t = 0; t < 4; t++) {
        for (int k = 0; k < aus_topf[t] && n < groesse; k++) {
            int v = -1;
            // a pot that has run dry gives nothing rather than looping
            for (int versuch = 0; versuch < 10000 && v < 0; versuch++) {
                const int z = Get_Zufall(topf_von[t], topf_bis[t]);
                if (frei(z)) v = z;
            }
            if (v >= 0) feld[n++] = uint16_t(v);
        }
    }
    Shuffle_Liste(n, feld);
    for (int i = 0; i < n && i < groesse; i++) erste->Vereine[i] = feld[i];
    Show_Runden_Auslosung(erste);
}

// Clears cup results and the played counts but leaves Sieger and Zweiter alone: the title holders
// and the qualified national teams are read from them afterwards.
void Setze_Ergebnisse_Offen()
{
    for (Wettbewerb_Runde& r : Wettbewerb_Runden) {
        r.Gespielt = 0;
        const int id = r.Wettbewerb;
        const bool pokal = id <= WB_EM_QUALI || id == WB_SOMMERPOKAL || id == WB_SUPERCUP;
        for (uint16_t* leg : r.Ergebnis)
            if (pokal && leg) std::fill(leg, leg + r.Ergebnis_Anzahl, WORT_OFFEN);
    }
}

// Leagues 0 to 3 in last season's final order, kept apart because working out the European places
// recalculates the shared table.
uint8_t Plaetze_Vorjahr[4][TABELLE_TEAMS];

}  // namespace

int Get_National_Wettbewerb(int saison) { return 7 - (saison + 3) % 4; }

// The pointer leads into the round's own storage, so writing through it changes the draw. For the
// Champion's League it starts eight entries before the qualifying round's list: index 0 to 7 are
// the seeded clubs, 8 to 23 that round's own.
uint16_t* Get_Europapokal_Liste(int pokal)
{
    if (pokal < 0 || pokal > 3) return nullptr;
    Wettbewerb_Runde* r = Find_Runde(Pokal_Id[pokal], 0);
    if (!r) return nullptr;
    return pokal == EP_CHAMPIONS ? r->Vereine - CL_GESETZT : r->Vereine;
}

int Is_Europapokal_Teilnehmer(int verein)
{
    static const int art[4] = {1, 2, 3, 1};
    for (int p = 0; p < 4; p++) {
        const uint16_t* l = Get_Europapokal_Liste(p);
        for (int i = 0; l && i < Europapokal_Anzahl[p]; i++)
            if (l[i] == verein) return art[p];
    }
    return 0;
}

// Enters one country's clubs field by field and passes a place on when its club is already in a
// field. The order matters: a cup winner who is also champion is already entered by then, so the
// runner-up gets the cup place.
void Calc_Europapokal_Plaetze(int liga, int w, int r, int n)
{
    Calc_Tabelle(liga, 0, Liga_Status.Runden_Saison[liga], TABELLE_GESAMT, 1);
    const int teams = Liga_Aufbau[liga].teams;
    auto platz = [liga](int p) { return Get_Verein_Auf_Platz(liga, p, nullptr); };
    auto in_liga = [liga](int v) { return v < LIGA_VEREINE && Get_Liga_Von_Verein(v) == liga; };
    int p = 1;

    Anhaengen(EP_CHAMPIONS, platz(0));
    const uint16_t cl = Titelverteidiger(WB_CHAMPIONS_LEAGUE);
    if (in_liga(cl)) {
        if (!Nimmt_Teil(cl)) Anhaengen(EP_CHAMPIONS, cl);
        else if (!Nimmt_Teil(platz(1))) Anhaengen(EP_CHAMPIONS, platz(1));
    }
    if (!Nimmt_Teil(w)) Anhaengen(EP_POKALSIEGER, w);
    else if (!Nimmt_Teil(r)) Anhaengen(EP_POKALSIEGER, r);
    const uint16_t ps = Titelverteidiger(WB_POKALSIEGER);
    if (in_liga(ps)) {
        if (!Nimmt_Teil(ps)) Anhaengen(EP_POKALSIEGER, ps);
        else if (!Nimmt_Teil(r)) Anhaengen(EP_POKALSIEGER, r);
    }
    const uint16_t uefa = Titelverteidiger(WB_UEFA_POKAL);
    if (in_liga(uefa) && !Nimmt_Teil(uefa)) Anhaengen(EP_UEFA, uefa);
    // k counts places given, p moves on regardless. With n = 4 and the club at index 2 already
    // entered, indices 1, 3, 4 and 5 qualify and p stands at 6, where the summer cup loop goes on.
    for (int k = 0; k < n && p < teams; p++) {
        if (Nimmt_Teil(platz(p))) continue;
        Anhaengen(EP_UEFA, platz(p));
        k++;
    }
    // Counted like clubs for now; Fuelle_Uefa takes them out again and sets two empty places at
    // the end of the list.
    if (liga == 0) {
        Anhaengen(EP_UEFA, PLATZ_LEER);
        Anhaengen(EP_UEFA, PLATZ_LEER);
    }
    for (int k = 0; k < 4 && p < teams; p++) {
        if (Nimmt_Teil(platz(p))) continue;
        Anhaengen(EP_SOMMER, platz(p));
        k++;
    }
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        const int art = Is_Europapokal_Teilnehmer(Manager[m].Verein);
        if (!art) continue;
        // the summer cup starts like the UEFA-Pokal
        Set_Saisonbilanz(m, 2, START_CODE[art - 1]);
    }
}

void Find_Europapokal_Teilnehmer()
{
    // Must come before the first entry: with the old counts, Nimmt_Teil would still find last
    // season's clubs.
    std::fill(std::begin(Europapokal_Anzahl), std::end(Europapokal_Anzahl), 0);
    struct Land {
        int liga, uefa_plaetze;
    };
    static const Land laender[5] = {{0, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 3}};
    for (const Land& land : laender) {
        int w, r;
        if (land.liga == 0) {
            const Wettbewerb_Runde* pokal = Find_Runde(WB_DFB_POKAL, 0);
            w = pokal ? pokal->Sieger : PLATZ_LEER;
            r = pokal ? pokal->Zweiter : PLATZ_LEER;
            Letzte_Sieger[1] = uint16_t(w);
        } else {
            const int erster = Liga_Status.Erster_Verein[land.liga];
            const int teams = Liga_Aufbau[land.liga].teams;
            w = erster + Get_Zufall(0, teams - 1);
            do r = erster + Get_Zufall(0, teams - 1);
            while (r == w);
        }
        Calc_Europapokal_Plaetze(land.liga, w & 0xFF, r & 0xFF, land.uefa_plaetze);
    }
    static const int pokale[3] = {EP_UEFA, EP_CHAMPIONS, EP_POKALSIEGER};
    // Holders from other countries, or with no place so far, come in here; those already in a
    // field are left there.
    for (int p : pokale) {
        const uint16_t halter = Titelverteidiger(Pokal_Id[p]);
        if (halter < PLATZ_LEER && !Nimmt_Teil(halter)) Anhaengen(p, halter);
    }
    if (Spielmodus & SPIELMODUS_VEREIN)
        for (int p : pokale) Show_Teilnehmer(1, p + 2, Get_Europapokal_Liste(p), Europapokal_Anzahl[p]);
}

void Make_Saison_Auslosung(int bits)
{
    // Done whatever bits says, and before Find_Europapokal_Teilnehmer, which recalculates the
    // table league by league.
    for (int l = 0; l < 4; l++) {
        Calc_Tabelle(l, 0, Liga_Status.Runden_Saison[l], TABELLE_GESAMT, 1);
        for (int s = 0; s < TABELLE_TEAMS; s++) Plaetze_Vorjahr[l][s] = uint8_t(Tabelle_Platz(Tabelle_Zaehler.Spiele[s]));
    }
    if (bits & AUSLOSUNG_INTERNATIONAL) {
        uint16_t* uefa = Get_Europapokal_Liste(EP_UEFA);
        if (uefa) std::fill(uefa, uefa + 64, PLATZ_LEER);
        Setze_Ergebnisse_Offen();
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
            Set_Saisonbilanz(m, 1, 0);
            Set_Saisonbilanz(m, 2, 0);
        }
        Ziehe_Nationalteams();
        Find_Europapokal_Teilnehmer();

        Fuelle_Block_Weise(EP_POKALSIEGER, 32);
        Shuffle_Liste(32, Get_Europapokal_Liste(EP_POKALSIEGER));
        Show_Runden_Auslosung(Find_Runde(WB_POKALSIEGER, 0));

        Fuelle_Block_Weise(EP_CHAMPIONS, 24);
        // the first 8 are the seeded clubs and keep their order
        Shuffle_Liste(16, Get_Europapokal_Liste(EP_CHAMPIONS) + CL_GESETZT);
        Show_Runden_Auslosung(Find_Runde(WB_CHAMPIONS_LEAGUE, 0));

        Fuelle_Uefa();
        Shuffle_Liste(64, Get_Europapokal_Liste(EP_UEFA));
        Show_Runden_Auslosung(Find_Runde(WB_UEFA_POKAL, 0));

        Fuelle_Sommerpokal();
        Shuffle_Liste(32, Get_Europapokal_Liste(EP_SOMMER));
        Show_Runden_Auslosung(Find_Runde(WB_SOMMERPOKAL, 0));

        Europapokal_Anzahl[EP_UEFA] = 64;
        Europapokal_Anzahl[EP_CHAMPIONS] = 24;
        Europapokal_Anzahl[EP_POKALSIEGER] = 32;
    }
    if (bits & AUSLOSUNG_DFB_POKAL) {
        Wettbewerb_Runde* pokal = Find_Runde(WB_DFB_POKAL, 0);
        if (!pokal) return;
        int n = 0;
        // Two leagues send 18 clubs and two send 14, together 64, which is as many as
        // Sort_Paarungen can order (32 pairings).
        for (int l = 0; l < 4; l++) {
            const int plaetze = l < 2 ? 18 : 14;
            for (int p = 0; p < plaetze; p++) pokal->Vereine[n++] = uint16_t(Get_Verein_Auf_Platz(l, p, Plaetze_Vorjahr[l]));
        }
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
            if (std::find(pokal->Vereine, pokal->Vereine + n, Manager[m].Verein) != pokal->Vereine + n)
                Set_Saisonbilanz(m, 1, 1);
        Shuffle_Liste(n, pokal->Vereine);
        Show_Runden_Auslosung(pokal);
    }
}

void Show_Runden_Auslosung(Wettbewerb_Runde* s)
{
    if (!s) return;
    const int id = s->Wettbewerb;
    const bool national = id >= WB_WM && id <= WB_EM_QUALI;
    if (!(Spielmodus & SPIELMODUS_VEREIN) && !national) return;
    if (id < 0 || id >= WETTBEWERBE || Optionen_Matrix[Get_Optionen_Zeile_Wettbewerb(id)][0] != 0 ||
        id == WB_SOMMERPOKAL)
        return;
    const std::string name = Get_Text(Wettbewerb_Name_Text[id]);
    int g = 1;
    for (int schritte = 0; s && schritte < WETTBEWERB_RUNDEN; schritte++) {
        const bool ko = s->Flags & RUNDE_KO;
        const int r = Get_Runden_Gespielt(s);
        const int start = ko ? Get_Runde_Start(s, r) : 0;
        const int anzahl = ko ? s->Teams >> r : s->Teams;
        // Picks the title text 411 + c. In a knockout stage with Darstellung 1, round 0 gives c =
        // 1 and text 412, round 1 gives c = 3 and text 414.
        int c = s->Darstellung + 1;
        if (ko) c += r;
        if (s->Darstellung == 1 && r == 0) c--;
        Set_Titel(0, Get_Text(411 + c), name.c_str());
        Show_Auslosung(s, name.c_str(), id, ko ? 2 : 1, ko ? c - 1 : g, s->Vereine + start, anzahl);
        if (id == WB_DFB_POKAL) Sort_Paarungen(anzahl, start);
        Call_UebrigeSpiele(s, 1);
        if (!s->Naechste_Gruppe || s->Naechste_Gruppe >= WETTBEWERB_RUNDEN) break;
        s = &Wettbewerb_Runden[s->Naechste_Gruppe];
        g++;
    }
}

void Sort_Paarungen(int n, int i0)
{
    Wettbewerb_Runde* pokal = Find_Runde(WB_DFB_POKAL, 0);
    if (!pokal || i0 < 0 || n < 2 || i0 + n > pokal->Vereine_Anzahl) return;
    uint16_t* l = pokal->Vereine + i0;
    // A pairing is worth the sum of both clubs: two of league 0 give 6, league 0 against league 1
    // gives 4, two from lower leagues 0.
    auto reiz = [](int v) {
        const int liga = v < LIGA_VEREINE ? Get_Liga_Von_Verein(v) : LIGA_KEINE;
        return liga == 0 ? 3 : liga == 1 ? 1 : 0;
    };
    constexpr int ERSTER_REGIONALLIGA_VEREIN = 36;
    int wert[32];
    const int paare = std::min(n / 2, 32);
    for (int k = 0; k < paare; k++) {
        // Swapped only when the home club has a number below 36 and the guest does not; otherwise
        // the drawn home right stands.
        if (l[2 * k] < ERSTER_REGIONALLIGA_VEREIN && l[2 * k + 1] >= ERSTER_REGIONALLIGA_VEREIN)
            std::swap(l[2 * k], l[2 * k + 1]);
        wert[k] = reiz(l[2 * k]) + reiz(l[2 * k + 1]);
    }
    // Exchange sort, highest value first; values 1, 6, 3 become 6, 1, 3 and then 6, 3, 1. Clubs
    // and value move together, or later comparisons would judge the wrong pairing.
    for (int k = 0; k + 1 < paare; k++) {
        for (int j = k + 1; j < paare; j++) {
            if (wert[k] >= wert[j]) continue;
            std::swap(l[2 * k], l[2 * j]);
            std::swap(l[2 * k + 1], l[2 * j + 1]);
            std::swap(wert[k], wert[j]);
        }
    }
}
