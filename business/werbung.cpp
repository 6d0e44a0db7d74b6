/*
 * Creates advertising offers, turns them into contracts and ages these month by month; a second
 * part judges which table places a club can still reach and sends news about it. A slot holds a
 * running contract and, WERBUNG_FOLGEVERTRAG bytes further on, a follow-up. Boards are kept sorted
 * with the empty ones last, because new contracts are written from the end. Sort_Werbebanden works
 * on Manager_Aktuell, so its callers in this code set that for the call and restore it afterwards.
 */
#include "business/werbung.h"

#include "business/ereignisse.h"
#include "business/warnlampen.h"
#include "system/bytes.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saisonende.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// The number for the next board contract. It is a byte and returns to 0 after 255.
uint8_t Werbe_Nummer;

void Werbung_Reset() { Werbe_Nummer = 0; }

namespace {

// The advertising area of the delegation settings: on, ask, and the minimum
// rank of an offer as its value.
constexpr int AUTOMATIK_WERBUNG = 24;
constexpr int AUTOMATIK_WERBUNG_RANG = AUTOMATIK_WERBUNG + 4;

// Offers lie kind after kind in one array: offer 3 of kind 1 is entry WERBE_ANGEBOTE + 3.
uint8_t* Angebot(Manager_Satz& mg, int art, int n) { return mg.Werbe_Angebot[art * WERBE_ANGEBOTE + n]; }

void Setze_Betrag(uint8_t* v, int32_t betrag) { Schreibe_U32(v + WERBUNG_BETRAG, uint32_t(betrag)); }

// For part 0 a slot is free when no months are running. For part 1 it needs a running contract
// that has no follow-up yet.
int Freie_Plaetze(const Manager_Satz& mg, int art, int teil)
{
    const int von = art == 0 ? 0 : art == 1 ? WERBEPLATZ_TRIKOT : WERBEPLATZ_TV;
    const int bis = art == 0 ? BANDEN : von + 1;
    int frei = 0;
    for (int s = von; s < bis; s++) {
        const uint8_t* p = mg.Werbeplatz[s];
        if (teil == 0 ? p[WERBUNG_MONATE] == 0
                      : p[WERBUNG_MONATE] != 0 && p[WERBUNG_FOLGEVERTRAG + WERBUNG_MONATE] == 0)
            frei++;
    }
    return frei;
}

// Copies an offer into a slot part as a contract: boards into the last board
// slots, all under one new sponsor number.
void Unterschreiben(int m, int art, const uint8_t* angebot, int teil, int monate)
{
    Manager_Satz& mg = Manager[m];
    const int ab = teil ? WERBUNG_FOLGEVERTRAG : 0;
    if (art == 0) {
        // In a board offer this byte is the number of boards wanted; in the signed contract the
        // same byte becomes the sponsor number that ties those boards together.
        const int bretter = std::clamp<int>(angebot[WERBUNG_NUMMER], 1, 3);
        const uint8_t nummer = Werbe_Nummer++;
        for (int b = 0; b < bretter; b++) {
            // Relies on the empty boards being sorted to the end, and on the caller having made
            // sure there are enough of them: whatever is there gets overwritten.
            uint8_t* p = mg.Werbeplatz[BANDEN - 1 - b] + ab;
            std::memcpy(p, angebot, WERBUNG_GROESSE);
            p[WERBUNG_NUMMER] = nummer;
            p[WERBUNG_MONATE] = uint8_t(monate);
        }
        // The sort knows no manager argument, so the active manager is exchanged for the call and
        // put back.
        const uint8_t aktuell = Manager_Aktuell;
        Manager_Aktuell = uint8_t(m);
        Sort_Werbebanden(teil);
        Manager_Aktuell = aktuell;
    } else {
        uint8_t* p = mg.Werbeplatz[art == 1 ? WERBEPLATZ_TRIKOT : WERBEPLATZ_TV] + ab;
        std::memcpy(p, angebot, WERBUNG_GROESSE);
        p[WERBUNG_MONATE] = uint8_t(monate);
    }
}

// The assistant signs an offer when he may: delegation on, room for it, and
// the offer ranks high enough; with the ask switch the manager decides.
void Automatisch_Unterschreiben(int m, int art, uint8_t* angebot)
{
    Manager_Satz& mg = Manager[m];
    const uint8_t* a = mg.Automatik_Einstellungen + AUTOMATIK_WERBUNG;
    int32_t rang = int32_t(Lese_U32(mg.Automatik_Einstellungen + AUTOMATIK_WERBUNG_RANG));
    // Television has at most five offers, so half the rank is asked: a setting of 6 means 3 here.
    if (art == 2) rang /= 2;
    const int n = angebot[WERBUNG_FIRMA];
    // The first pass tries a running contract, the second a follow-up. A signed offer is zeroed,
    // so the amount test ends the loop before it could be signed twice.
    for (int teil = 0; teil < 2; teil++) {
        if (Get_Werbe_Betrag(angebot) == 0 || a[0] == 0) return;
        const int noetig = art == 0 ? angebot[WERBUNG_NUMMER] : 1;
        // Ranks count from 1 while n counts from 0: offer 3 has rank 4. A lack of room for the
        // running part still leaves the follow-up to be tried.
        if (noetig > Freie_Plaetze(mg, art, teil) || n + 1 < rang) continue;
        if (a[1]) {
            static const int ART_TEXT[WERBE_ARTEN] = {630, 629, 631};
            char frage[512];
            std::snprintf(frage, sizeof frage, "Wollen Sie einen %s\r(%s) mit Firma %s abschlie\xE1""en?\rWert: %s",
                          teil ? "Nachfolgevertrag" : "Werbevertrag", Get_Text(ART_TEXT[art]),
                          Get_Text((art == 2 ? 152 : 142) + n), Get_Betrag_DM(Get_Werbe_Betrag(angebot)).c_str());
            if (Show_Anfrage(m, frage, 0x0100) != 1) continue;
        }
        Unterschreiben(m, art, angebot, teil, angebot[WERBUNG_MONATE]);
        std::memset(angebot, 0, WERBUNG_GROESSE);
    }
}

}  // namespace

void Make_Werbeangebote(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || Saisons_Rest == 1) return;
    Manager_Satz& mg = Manager[m];
    // Runs only in the call for manager 0 but gathers every human manager with a slot out of
    // months, one bit each: managers 0 and 2 give 1 + 4 = 5.
    if (m == 0) {
        uint32_t an = 0;
        for (int h = 0; h < Manager_Anzahl && h < MANAGER_MENSCHEN; h++)
            for (const uint8_t* p : Manager[h].Werbeplatz)
                if (p[WERBUNG_MONATE] == 0) an |= 1u << h;
        if (an) {
            char text[NEWS_PUFFER];
            // Leaves 20 bytes of the buffer free for the title that is added next.
            std::snprintf(text, sizeof text - 20, "%s", Get_Text(901));
            // one item for all of them
            Send_News(int(NEWS_AN_ALLE | an), Add_News_Titel(text, "Neue Angebote!"));
        }
    }
    int s = Calc_Vereins_Ansehen(mg.Verein, 0);
    const int liga = Get_Liga_Von_Verein(mg.Verein);
    if (Schwierigkeit == 3 && liga >= 0 && liga < LIGA_ANZAHL && Liga_Status.Runden_Gespielt[liga] > 17)
        s = std::clamp(s + std::clamp(mg.Prognose / 100000, -10, 10), 0, 100);
    const int bewertung = mg.Bewertung[5];
    // A rating of 550 is neutral; 660 gives 120 % and adds 4, 440 gives 80 % and takes off 4.
    s += (bewertung * 100 / 550 - 100) / 5;
    s = std::max(s, 0) * 95 / 120;
    // For s = 40 this is 3400000 / 12 = 283333. The next step at Spielstufe 2 takes 125 % of it,
    // 354166.
    int32_t basis = (s * 60000 + 1000000) / 12;
    basis = (135 - 5 * Spielstufe) * basis / 100;
    // Per kind the percent added for each step of n and the percent at n = 0: board offer 5 stands
    // at 6 x 5 + 70 = 100 %.
    static const int PROZENT[WERBE_ARTEN][2] = {{6, 70}, {4, 80}, {4, 90}};
    for (int art = 0; art < WERBE_ARTEN; art++) {
        for (int n = 0; n < WERBE_ANGEBOTE; n++) {
            uint8_t* o = Angebot(mg, art, n);
            // A signed offer was zeroed together with its firm, so the firm number is written back
            // even when the draw below changes nothing else.
            o[WERBUNG_FIRMA] = uint8_t(n);
            // Only a drawn 0 renews the offer; otherwise the one from the previous round stays on
            // the table.
            if (Get_Zufall(0, 2 * n / 3 - bewertung / 20 + 5) != 0) continue;
            // television makes five offers at most
            if ((art == 2 && n >= 5) || Get_Zufall(0, 11) <= n) {
                // The higher n is, the more often the offer is emptied here, so the better paying
                // firms are seen less.
                std::memset(o, 0, WERBUNG_GROESSE);
                o[WERBUNG_FIRMA] = uint8_t(n);
                continue;
            }
            // A board is worth a sixteenth of the base, jersey and television a quarter. With a
            // base of 320000, board offer 5 gives 20000, and the amount is drawn between 15000 and
            // 25000.
            const int32_t a = (art == 0 ? basis / 16 : basis / 4) * (PROZENT[art][0] * n + PROZENT[art][1]) / 100;
            Setze_Betrag(o, Get_Zufall(a - a / 4, a + a / 4));
            // Only board offers can ask for several boards at once; the amount then applies to
            // each of them, since signing copies the whole record to every board.
            o[WERBUNG_NUMMER] = art == 0 && Get_Zufall(0, 5) == 0 ? uint8_t(Get_Zufall(2, 3)) : 1;
            const int jahre = Get_Zufall(1, 2);
            o[WERBUNG_MONATE] = uint8_t(12 * jahre);
            // Contract and option together stay within three years: after one year up to 24 months
            // can follow, after two years only 12.
            o[WERBUNG_OPTION] = Get_Zufall(0, 5) == 0 ? uint8_t(12 * Get_Zufall(1, 3 - jahre)) : 0;
            Schreibe_U16(o + WERBUNG_ANSEHEN, uint16_t(int16_t(s)));
            // The assistant may sign at once, which leaves this record empty.
            Automatisch_Unterschreiben(m, art, o);
        }
    }
}

int Get_Bestes_Sponsorangebot(int m, int art)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || art < 0 || art >= WERBE_ARTEN) return KEIN_ANGEBOT;
    int beste = KEIN_ANGEBOT;
    int32_t hoechster = 0;
    for (int n = 0; n < WERBE_ANGEBOTE; n++) {
        const int32_t b = Get_Werbe_Betrag(Angebot(Manager[m], art, n));
        // On equal amounts the later offer wins. An amount of 0 is no offer and is passed over.
        if (b != 0 && b >= hoechster) beste = n, hoechster = b;
    }
    return beste;
}

// Signs for the running part without looking for room, so the caller has to know that a slot is
// free.
void Set_Werbevertrag(int m, int art, int angebot, int monate)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || art < 0 || art >= WERBE_ARTEN || angebot < 0 || angebot >= WERBE_ANGEBOTE)
        return;
    uint8_t* o = Angebot(Manager[m], art, angebot);
    Unterschreiben(m, art, o, 0, monate);
    // Clearing the amount is enough, because readers take an offer without an amount as none.
    Setze_Betrag(o, 0);
}

void Sort_Werbebanden(int teil)
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[Manager_Aktuell];
    const int ab = teil ? WERBUNG_FOLGEVERTRAG : 0;
    struct Eintrag {
        int64_t schluessel;
        uint8_t teil[WERBUNG_GROESSE];
    } e[BANDEN];
    for (int b = 0; b < BANDEN; b++) {
        const uint8_t* p = mg.Werbeplatz[b];
        // The amount comes from the part being sorted. An empty part gets key 0 and sinks to the
        // end, while a continuing contract of 10000 has key 1010000 and stands before a refused
        // one of 50000.
        const int32_t betrag = Get_Werbe_Betrag(p + ab);
        // a contract that goes on ranks before one whose option was refused
        e[b].schluessel = betrag + (betrag != 0 && !(p[WERBUNG_OPTION] & WERBUNG_ABGELEHNT) ? 1000000 : 0);
        std::memcpy(e[b].teil, p + ab, WERBUNG_GROESSE);
    }
    // Stable, so that boards with equal keys keep their order from one call to the next.
    std::stable_sort(e, e + BANDEN, [](const Eintrag& x, const Eintrag& y) { return x.schluessel > y.schluessel; });
    // Only the chosen part moves. A running contract and the follow-up stored at the same board
    // index therefore need not belong together.
    for (int b = 0; b < BANDEN; b++) std::memcpy(mg.Werbeplatz[b] + ab, e[b].teil, WERBUNG_GROESSE);
}

int Stub_Werbeplatz_Eins() { return 1; }

// Moves follow-up contracts into slots that have become empty. Jersey and television have a slot
// of their own, so theirs is simply copied over; boards are treated as a pool, filled with as many
// whole follow-ups as fit. Each way out has to restore Manager_Aktuell.
void Change_Werbeplatz(int m, int slot)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || slot < 0 || slot >= WERBEPLAETZE || Stub_Werbeplatz_Eins() != 1) return;
    Manager_Satz& mg = Manager[m];
    const uint8_t aktuell = Manager_Aktuell;
    Manager_Aktuell = uint8_t(m);
    if (slot < BANDEN) {
        Sort_Werbebanden(0);
        // The sort may have moved the gap, so for boards the given number counts only as "some
        // board" and the first empty one is looked up again.
        slot = -1;
        for (int b = 0; b < BANDEN && slot < 0; b++)
            if (Get_Werbe_Betrag(mg.Werbeplatz[b]) == 0) slot = b;
        if (slot < 0) {
            Manager_Aktuell = aktuell;
            return;
        }
    }
    if (Get_Werbe_Betrag(mg.Werbeplatz[slot]) != 0) {
        Manager_Aktuell = aktuell;
        return;
    }
    if (slot < BANDEN) {
        // Each round moves one contract and then counts afresh, until no board is empty or no
        // follow-up fits.
        for (;;) {
            int frei = 0;
            for (int b = 0; b < BANDEN; b++) frei += Get_Werbe_Betrag(mg.Werbeplatz[b]) == 0;
            if (frei == 0) break;
            // a follow-up contract moves up with all its boards or not at all
            int von = -1, laenge = 0;
            for (int b = 0; b < BANDEN && von < 0;) {
                const uint8_t* f = mg.Werbeplatz[b] + WERBUNG_FOLGEVERTRAG;
                if (Get_Werbe_Betrag(f) == 0) {
                    b++;
                    continue;
                }
                int e = b + 1;
                // The boards of one follow-up are neighbours with the same sponsor number. With 2
                // boards empty, a block of 3 is passed over and a later block of 2 is taken.
                while (e < BANDEN && Get_Werbe_Betrag(mg.Werbeplatz[e] + WERBUNG_FOLGEVERTRAG) != 0 &&
                       mg.Werbeplatz[e][WERBUNG_FOLGEVERTRAG + WERBUNG_NUMMER] == f[WERBUNG_NUMMER])
                    e++;
                if (e - b <= frei) von = b, laenge = e - b;
                b = e;
            }
            if (von < 0) break;
            uint8_t teile[3 * BANDEN][WERBUNG_GROESSE];
            for (int i = 0; i < laenge; i++) {
                std::memcpy(teile[i], mg.Werbeplatz[von + i] + WERBUNG_FOLGEVERTRAG, WERBUNG_GROESSE);
                std::memset(mg.Werbeplatz[von + i] + WERBUNG_FOLGEVERTRAG, 0, WERBUNG_GROESSE);
            }
            // The last boards are empty after the sort, and laenge is no larger than their number,
            // so no running contract is overwritten.
            for (int i = 0; i < laenge; i++) std::memcpy(mg.Werbeplatz[BANDEN - 1 - i], teile[i], WERBUNG_GROESSE);
            Sort_Werbebanden(0);
            Sort_Werbebanden(1);
        }
    } else {
        std::memcpy(mg.Werbeplatz[slot], mg.Werbeplatz[slot] + WERBUNG_FOLGEVERTRAG, WERBUNG_GROESSE);
        // Without clearing it, the same follow-up would start once more when this contract ends.
        std::memset(mg.Werbeplatz[slot] + WERBUNG_FOLGEVERTRAG, 0, WERBUNG_GROESSE);
    }
    Sort_Werbebanden(0);
    Sort_Werbebanden(1);
    Manager_Aktuell = aktuell;
}

// Takes one month off each running contract. At 0 it either ends and makes way for a follow-up,
// or, with an option open, stays in its slot with 0 months until the manager has decided.
void Calc_Werbung_Monat()
{
    if (Schwierigkeit == 1 || Saisons_Rest == 1) return;
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        Manager_Satz& mg = Manager[m];
        for (int slot = 0; slot < WERBEPLAETZE; slot++) {
            uint8_t* p = mg.Werbeplatz[slot];
            if (Get_Werbe_Betrag(p) == 0) continue;
            // An amount with no months left is a contract waiting for the decision on its option.
            // Unless the refusal is marked it is left as it is.
            if (p[WERBUNG_MONATE] == 0) {
                // the manager refused the option: the contract ends now
                if (p[WERBUNG_OPTION] & WERBUNG_ABGELEHNT) {
                    std::memset(p, 0, WERBUNG_GROESSE);
                    Change_Werbeplatz(m, slot);
                }
                continue;
            }
            if (--p[WERBUNG_MONATE] != 0) continue;
            // The low seven bits are the option's months; the mask keeps the refusal mark from
            // counting as an option.
            if (p[WERBUNG_OPTION] & 0x7F) {
                Sende_Ereignis_News(m, "Entscheidung erwartet", Get_Text(878));
                continue;
            }
            std::memset(p, 0, WERBUNG_GROESSE);
            const uint8_t aktuell = Manager_Aktuell;
            Manager_Aktuell = uint8_t(m);
            Sort_Werbebanden(0);
            Manager_Aktuell = aktuell;
            Change_Werbeplatz(m, slot);
        }
    }
}

namespace {

constexpr int PLAETZE = 24;
constexpr int PUNKT_SKALA = 500;  // points x 500: a fixed-point scale for points per game
// the place index of the second goal by league: the European places of the
// top league, then the promotion places of leagues 1-4
const int ZIEL_MITTE[5] = {4, 3, 2, 2, 4};

// Points are held x 500 to match the form rates; rest is the number of games still to play.
struct Stand {
    int punkte = 0, rest = 0;
};

// Points per game x 500 of the slot in the table last computed.
int Form_Rate(int slot)
{
    const int spiele = Tabelle_Spiele(Tabelle_Zaehler.Spiele[slot]);
    // 17 points from 10 games give 850. A club without games gets 0 instead of a division by zero,
    // and negative points count as 0.
    return spiele ? std::max<int>(Tabelle_Zaehler.Punkte[slot], 0) * PUNKT_SKALA / spiele : 0;
}

// Puts the message together from text pieces: ziel is the index of the goal in
// Calc_Platz_Erreichbar, and sicher picks the wording for a goal secured rather than lost. The
// middle goal is worded by league.
void Platz_News(int m, int verein, int liga, int ziel, bool sicher)
{
    std::string name;
    Get_Vereinsname(name, verein);
    std::string text = name + Get_Text(sicher ? 909 : 902);
    if (ziel == 0) {
        text += Get_Text(sicher ? 910 : 903);
    } else if (ziel == 2) {
        text += Get_Text(sicher ? 914 : 908);
    } else if (liga == 0) {
        text += Get_Text(sicher ? 911 : 904);
    } else if (liga == 2 || liga == 3) {
        text += Get_Text(sicher ? 912 : 905);
    } else if (sicher) {
        text += Get_Text(913);
    } else {
        text += Get_Text(906);
        text += Get_Text(liga == 1 ? 406 : 405 + liga - 1);
        text += Get_Text(907);
    }
    if (sicher) text += Get_Text(915);
    Sende_Ereignis_News(m, sicher ? "Toll!" : "Schade drum!", text);
}

}  // namespace

// Marks places in the buffer with 0 for out of reach, 1 for open and 0xFF for places the club can
// no longer drop to, and returns the first one not 0, counted from 1. Mode 1 asks what is still
// possible in the extreme case and sends the news; the other modes project one final place from
// form, mode 2 with the rivals stopped at their present points.
int Calc_Platz_Erreichbar(int verein, int modus, uint8_t* puffer)
{
    uint8_t eigen[PLAETZE];
    // A buffer passed in must hold 24 bytes; without one the marks go to a local array and only
    // the returned place remains.
    uint8_t* aus = puffer ? puffer : eigen;
    std::fill(aus, aus + PLAETZE, uint8_t(1));
    const int liga = verein >= 0 && verein < VEREINE_ANZAHL ? Get_Liga_Von_Verein(verein) : -1;
    if (liga < 0 || liga >= LIGEN) return verein >= LIGA_VEREINE ? 9 : 0;
    const int runden = Liga_Status.Runden_Gespielt[liga];
    const int saison = Liga_Status.Runden_Saison[liga];
    if (runden < 2 || runden > saison) return 0;
    if (verein >= LIGA_VEREINE) return 9;
    int m = -1;
    if (!Get_Manager_Von_Verein(verein, &m) || m >= MANAGER_MENSCHEN) m = -1;
    if (m >= 0) Set_Warnlampen(m);
    const int teams = std::min<int>({Liga_Aufbau[liga].teams, TABELLE_TEAMS, PLAETZE});
    const int erster = Liga_Status.Erster_Verein[liga];
    const int eigener = verein - erster;
    if (eigener < 0 || eigener >= teams) return 0;
    // Places count from 0: with 18 teams and 3 in Abstiegsplaetze the third goal is index 15, the
    // 16th place. From league 5 on it equals teams, which the range checks below drop.
    const int ziele[3] = {0, liga < 5 ? ZIEL_MITTE[liga] : 4, teams - (liga < 5 ? Abstiegsplaetze[liga] : 0)};

    // the form rate of every club over the last match days (mode 4 and above:
    // the last 5 x (mode / 4) of them)
    int rate[TABELLE_TEAMS] = {};
    if (modus != 1) {
        // Mode 8 takes the last 10 rounds: after 20 rounds the table starts at 10. Early in the
        // season the start is held at 0.
        const int von = modus > 3 ? std::max(runden - 5 * (modus / 4), 0) : 0;
        Calc_Tabelle(liga, von, runden, TABELLE_GESAMT, 1);
        for (int i = 0; i < teams; i++) rate[i] = Form_Rate(i);
    }
    // Refills the same counters with the whole season so far, so the form rates must have been
    // copied out before this call.
    Calc_Tabelle(liga, 0, runden, TABELLE_GESAMT, 1);
    Stand st[TABELLE_TEAMS];
    for (int i = 0; i < teams; i++) {
        st[i].punkte = std::max<int>(Tabelle_Zaehler.Punkte[i], 0) * PUNKT_SKALA;
        st[i].rest = std::max(saison - Tabelle_Spiele(Tabelle_Zaehler.Spiele[i]), 0);
    }
    // In mode 1 the club is taken to win all its games, at 3 x 500 each: 40 points with 4 games
    // left give 20000 + 6000 = 26000, that is 52 points.
    const int eigene_rate = modus == 1 ? 3 * PUNKT_SKALA : rate[eigener];
    const int64_t s = int64_t(st[eigener].rest) * eigene_rate + st[eigener].punkte;

    if (modus == 1) {
        int k = 0;
        // Counts clubs whose present points already exceed that best total. If there are 3, places
        // 1 to 3 are gone and the 4th is the best left. A tie does not rule a place out.
        for (int i = 0; i < teams; i++) k += st[i].punkte > s;
        std::fill(aus, aus + k, uint8_t(0));
        for (int j = 0; j < 3 && m >= 0; j++) {
            // The three low bits of Platz_News remember goals reported as lost, the next three
            // those reported as secured, so a message is not repeated.
            if (ziele[j] < 0 || ziele[j] >= teams || aus[ziele[j]] != 0 || (Manager[m].Platz_News & (1 << j))) continue;
            Manager[m].Platz_News |= uint8_t(1 << j);
            Platz_News(m, verein, liga, j, false);
        }
    } else {
        std::fill(aus, aus + teams, uint8_t(0));
    }

    // For the worst case of mode 1 the club gains nothing more while the rivals win everything;
    // the other modes compare the projected totals.
    const int64_t gegen = modus == 1 ? st[eigener].punkte : s;
    int c = 0;
    for (int i = 0; i < teams; i++) {
        if (i == eigener) continue;
        const int r = modus == 1 ? 3 * PUNKT_SKALA : modus == 2 ? 0 : rate[i];
        // Only clubs strictly behind count, so in a projection a tie goes to the rival.
        c += int64_t(st[i].rest) * r + st[i].punkte < gegen;
    }
    // With 18 teams and 5 sure to stay behind, indices 13 to 17 are closed and the 13th place is
    // the worst possible.
    std::fill(aus + teams - c, aus + teams, uint8_t(0xFF));
    // A projection has a single outcome, so just the place directly above the closed ones is
    // marked.
    if (modus != 1 && teams - c - 1 >= 0) aus[teams - c - 1] = 1;

    if (modus == 1)
        for (int j = 0; j < 3; j++) {
            if (ziele[j] < 0 || ziele[j] >= teams || aus[ziele[j]] != 0xFF) continue;
            if (m >= 0 && (Manager[m].Platz_News & (8 << j))) continue;
            if (m >= 0) Manager[m].Platz_News |= uint8_t(8 << j);
            if (m >= 0) Platz_News(m, verein, liga, j, true);
        }

    for (int i = 0; i < PLAETZE; i++)
        if (aus[i] != 0) return i + 1;
    return PLAETZE + 1;
}
