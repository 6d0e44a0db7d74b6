/*
 * Rates a human manager's season, puts him to a board vote and, after a dismissal, moves him to
 * another club. The ratings compare his league position and wealth with references kept in his
 * record; chance then spreads them into the members' votes, and the member without spread decides.
 * Offers are drawn into a global table under a temporary seed, and the selection is an index into
 * it, so they must be generated before a change is requested. The change clears the old holdings,
 * sets the manager up at the new club and then hands out what the offer promised.
 */
#include "business/vereinswahl.h"

#include "business/abteilungen.h"
#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/finanzen.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/trainingslager.h"
#include "media/film.h"
#include "screens/office/vereinswahl_seite.h"
#include "screens/office/vereinswechsel_seite.h"
#include "setup/neues_spiel.h"
#include "ui/requester.h"
#include "world/auslosung.h"
#include "world/gegner_bilanz.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/stadion_alterung.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstring>

Vereins_Angebot Vereins_Angebote[ANGEBOTE_MAX];
int Angebote_Anzahl;
int Angebot_Gewaehlt;
int Angebot_Maus = -1;
int Wechsel_Knopf_Angebot = -1, Wechsel_Knopf_Hover = -1;
Vereinswahl_Stimme Vereinswahl_Stimmen[VORSTAND_MITGLIEDER];

namespace {

constexpr int MITGLIEDER = VORSTAND_MITGLIEDER;
// Width of the chance range around each rating, by member. The last entry must stay 0: that
// member's yes is the result, so only the ratings and the draw on a tie settle the vote.
const int STREUUNG[MITGLIEDER] = {70, 60, 55, 54, 53, 52, 50, 45, 44, 43, 42, 41, 40, 38, 37,
                                  36, 35, 34, 33, 32, 30, 29, 26, 22, 18, 14, 11, 9,  5,  0};
constexpr int EUROPA_BONUS = 30;
constexpr int32_t MILLION = 1000000;

int Wahl_Liga_Index(int32_t liga) { return std::clamp<int32_t>(liga, 0, LIGEN - 1); }

// Cash counts for at most one million here; a negative balance counts in full.
int32_t Vermoegen(int m)
{
    // The sum is taken with manager m as the current one, so the global is switched for the call
    // and put back afterwards.
    const uint8_t aktuell = Manager_Aktuell;
    Manager_Aktuell = uint8_t(m);
    const int32_t summe = Calc_Finanz_Summe(FINANZ_VERMOEGEN, 0, 0xFF);
    Manager_Aktuell = aktuell;
    return std::min<int32_t>(Manager[m].Kontostand, MILLION) + summe;
}

bool Hat_Manager(int verein)
{
    int m;
    return Get_Manager_Von_Verein(verein, &m) != 0;
}

bool Frage(int m, const char* text, int knoepfe) { return Show_Anfrage(m, text, knoepfe) == 1; }

// The offered securities as fixed deposits of 200,000 to 1,000,000 each (the
// last takes what is left); they are whole 100,000s, so they are used up.
void Neue_Festgelder(int m, int32_t wertpapiere)
{
    const int32_t heute = int32_t(Tag_Absolut);
    for (int i = 0; i < FESTGELD_SLOTS && wertpapiere > 0; i++) {
        Festgeld f{};
        // The remainder is rounded down to whole 100,000s: with 700,000 left and a draw of 10, the
        // deposit is 700,000. A rest below 100,000 gives 0 and ends the loop.
        f.Betrag = std::min(100000 * Get_Zufall(2, 10), wertpapiere / 100000 * 100000);
        if (f.Betrag <= 0) break;
        f.Faellig = heute + 10 * Get_Zufall_Spiel(20, 300);
        f.Zinssatz = uint8_t(10 * Get_Zufall_Spiel(5, 9));
        f.Ausgeber = uint8_t(Get_Zufall_Spiel(0, 5));
        // The term is the whole years still to run plus one to three, so it is longer than the
        // time left: 800 days give 2 + 1 to 3, a term of 3 to 5.
        f.Laufzeit = uint8_t((f.Faellig - heute) / 365 + Get_Zufall(1, 3));
        Set_Festgeld(Manager[m].Festgeld[i], f);
        wertpapiere -= f.Betrag;
    }
}

// The offered share portfolio handed out in packets of 20-40 pieces of
// random shares until its worth is used up. Shares without a price (or
// holdings at their maximum) would never use it up, so the handout stops
// after a bounded number of packets.
void Neue_Aktien(int m, int32_t wert)
{
    constexpr int PAKETE_MAX = 100;
    for (int n = 0; n < PAKETE_MAX && wert > 0; n++) {
        const int k = Get_Zufall(0, AKTIEN_ANZAHL - 1);
        // This is the new total holding after the packet, held at the maximum; the purchase value
        // below is likewise set for the whole holding.
        const int stueck = std::min(Get_Aktien_Bestand(k, m) + Get_Zufall(20, 40), AKTIEN_BESTAND_MAX);
        const int kurs = Get_Aktien_Kurs(k);
        // The purchase price lies within 25 of the current price. For a very cheap share it can
        // turn negative: price 10 and draw 50 give -15, which is replaced by 11 to 30.
        int preis = kurs - Get_Zufall(0, 50) + 25;
        if (preis < 0) preis = Get_Zufall(1, 20) + 10;
        Set_Aktien_Bestand(k, m, stueck);
        Set_Aktien_Einkauf(k, m, stueck * preis);
        wert -= stueck * kurs;
    }
}

}  // namespace

// Call it once per vote: it overwrites the references it compares with, so a second call would
// measure the season against itself.
Vereinswahl_Wertung Calc_Vereinswahl_Wertung(int m)
{
    Manager_Satz& mg = Manager[m];
    // The place counted on from the first club of the league, so one scale covers all leagues and
    // a smaller number is better. A reference of 25 against 15 now gives 50 + 3 * 10 = 80; the
    // European bonus would lift that to 110, cut to 100.
    const int32_t stand = Liga_Status.Erster_Verein[Wahl_Liga_Index(mg.Liga_Vorjahr)] + mg.Runden_Platz[33];
    int32_t t = 50 + 3 * (mg.Vorstand_Ansehen - stand) + (Is_Europapokal_Teilnehmer(mg.Verein) ? EUROPA_BONUS : 0);
    t = std::clamp<int32_t>(t, 0, 100);
    int32_t T = (4 * t + 2 * mg.Bonitaet + mg.Bewertung[4] / 55) / 7;
    // This and the similar steps below move a rating a fixed share of the way towards 100 and so
    // never pass it: here 50 becomes 60, and 100 stays 100.
    if (mg.Boni > mg.Gehaelter / 20) T = (80 * T + 2000) / 100;
    if (mg.Halbzeit[HZ_DROHUNGEN] != 0 && mg.Halbzeit[HZ_MOTIVATION] > 120) T = (90 * T + 1000) / 100;

    const int32_t W = std::min<int32_t>(Vermoegen(m), 2 * MILLION);
    // Unchanged wealth rates 50 and every 30,000 gained or lost moves it by one point, so a gain
    // of 600,000 gives 70.
    int32_t F = std::clamp<int32_t>((W - mg.Vorstand_Vermoegen) / 30000 + 50, 0, 100);
    if (mg.Topspiel_Zuschlag && F > 30) F = (85 * F + 1500) / 100;
    if (mg.Kontostand > MILLION) F = 85 * F / 100;

    const int32_t O = (mg.Bewertung[5] / 55 + 2 * Calc_Vereinsansehen(m)) / 3;
    // a second training camp booked in the season: the board liked the effort
    if (mg.Lagerbuchung[LAGER_BEGINN][1] != 0) T = (85 * T + 1500) / 100;

    mg.Vorstand_Vermoegen = W;
    mg.Vorstand_Ansehen = stand;
    return {F + 10, T + 10, O + 10};
}

void Calc_Stimme(const Vereinswahl_Wertung& w, int s, int* ja, int* nein, Vereinswahl_Stimme* stimme)
{
    int summe_ja = 0, summe_nein = 0;
    const int32_t wertungen[3] = {w.finanz, w.team, w.organisation};
    for (int i = 0; i < 3; i++) {
        // Values outside 0 to 100 are brought back in steps of 5 rather than cut off, so 103
        // becomes 98 and -3 becomes 2. This also applies without spread, as ratings can reach 110.
        int j = int(wertungen[i]) + Get_Zufall_Spiel(0, s) - s / 2;
        while (j > 100) j -= 5;
        while (j < 0) j += 5;
        summe_ja += j;
        summe_nein += 100 - j;
        if (stimme) stimme->ja[i] = j, stimme->nein[i] = 100 - j;
    }
    *ja = summe_ja / 3;
    *nein = summe_nein / 3;
    // The two sums add up to 300, so rounding down can lose one point at most, and yes gets it:
    // 200 and 100 give 66 and 33, then 67 and 33.
    for (bool jetzt_ja = true; *ja + *nein < 100; jetzt_ja = !jetzt_ja) ++*(jetzt_ja ? ja : nein);
    if (stimme) stimme->ja_gesamt = *ja, stimme->nein_gesamt = *nein;
}

int Vereinswahl_Abstimmung(const Vereinswahl_Wertung& w)
{
    int letzter = 0;
    // Member 29 comes first in the loop and his yes is kept as the result; the other votes are
    // only recorded.
    for (int v = MITGLIEDER - 1; v >= 0; v--) {
        Vereinswahl_Stimme& st = Vereinswahl_Stimmen[v];
        int ja, nein;
        Calc_Stimme(w, STREUUNG[v], &ja, &nein, &st);
        if (v == MITGLIEDER - 1) {
            // A tie must fall to one side because the caller keeps the manager from 50 upwards: 51
            // keeps him, 49 dismisses him. The record is changed too, so that it agrees with the
            // result.
            if (ja == 50) {
                ja = Get_Zufall_Spiel(6, 7) == 6 ? 51 : 49;
                st.ja_gesamt = ja;
                st.nein_gesamt = 100 - ja;
            }
            letzter = ja;
        }
    }
    return letzter;
}

int Handle_Vereinswahl()
{
    if (!(Spielmodus & SPIELMODUS_VEREIN)) return 51;
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return 1;
    const int ja = Vereinswahl_Abstimmung(Calc_Vereinswahl_Wertung(m));
    Show_Vorstandswahl();
    if (ja > 49) {
        Play_Film("CHAMPAGN.MOV");
        return 1;
    }
    // dismissed: he must take one of the offers
    Play_Film("BALLEXPL.MOV");
    Init_Vereinswechsel(Angebots_Startwert);
    Show_Vereinswechsel_Entlassung();
    return 0;
}

int Generate_Vereins_Angebote(int32_t startwert)
{
    const int m = Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0;
    const Manager_Satz& mg = Manager[m];
    const int32_t gesichert = Zufall_Spiel_Zustand;
    // The unsigned remainder turns a negative start value into a valid seed as well. The saved
    // state must be restored before returning, or the rest of the game would follow this seed.
    Zufall_Spiel_Zustand = int32_t(uint32_t(startwert) % 4000000u);

    // Clubs weaker than this make offers, so credit and reputation open the way to stronger ones:
    // strength 60, credit 80 and reputation 400 give 60 + 8 + 20 - 35 = 53.
    const int schwelle = Team_Staerke(mg.Verein, STAERKE_ELF_GANZ) + mg.Bonitaet / 10 + mg.Ansehen / 20 - 35;
    Angebote_Anzahl = 0;
    int kandidat = Get_Zufall_Spiel(80, 89);
    // The number of tries is bounded so that the search ends even when no free club turns up.
    for (int i = 0; i < 100 && Hat_Manager(kandidat); i++) kandidat = Get_Zufall_Spiel(80, 89);
    for (int gewogen = 1;; gewogen++) {
        int s = Team_Staerke(kandidat, STAERKE_ELF_GANZ) + Get_Zufall_Spiel(0, 10) + 5;
        // With very good credit a candidate is now and then counted as weaker than he is, which
        // lets a strong club through.
        if (Get_Zufall_Spiel(0, 40) == 0 && mg.Bonitaet > 80)
            s -= 10;
        else if (Get_Zufall_Spiel(0, 10) == 0 && mg.Bonitaet > 90)
            s -= 30;
        // The balance runs from -3,000,000 to 3,000,000 in steps of 20,000; only offers above
        // 100,000 also bring securities and shares.
        Vereins_Angebot a{kandidat, 20000 * Get_Zufall_Spiel(0, 300) - 3000000, 0, 0};
        if (a.konto > 100000) {
            a.wertpapiere = 100000 * Get_Zufall_Spiel(0, 10);
            a.aktien = 1000 * Get_Zufall_Spiel(0, 500);
        }
        // The first candidate is taken whatever his strength, so there is at least one offer and
        // the preselected index is valid.
        if (uint16_t(schwelle) > uint16_t(s) || Angebote_Anzahl == 0) Vereins_Angebote[Angebote_Anzahl++] = a;
        if (Angebote_Anzahl == ANGEBOTE_MAX || gewogen >= 10) break;
        auto angeboten = [](int v) {
            for (int i = 0; i < Angebote_Anzahl; i++)
                if (Vereins_Angebote[i].verein == v) return true;
            return false;
        };
        kandidat = Get_Zufall_Spiel(0, 89);
        for (int i = 0; i < 100 && (angeboten(kandidat) || Hat_Manager(kandidat)); i++)
            kandidat = Get_Zufall_Spiel(0, 89);
        // After each candidate the list ends with a chance of one in five, so its length varies.
        if (Get_Zufall_Spiel(0, 4) == 0) break;
    }
    Zufall_Spiel_Zustand = gesichert;
    return Angebote_Anzahl;
}

void Init_Vereinswechsel(int32_t startwert)
{
    Generate_Vereins_Angebote(startwert);
    Angebot_Gewaehlt = Angebote_Anzahl / 2;
    Angebot_Maus = -1;
    Wechsel_Knopf_Angebot = Wechsel_Knopf_Hover = -1;
}

int Change_Verein(int16_t* gegner, uint8_t* status)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN || Angebot_Gewaehlt < 0 || Angebot_Gewaehlt >= Angebote_Anzahl) return 0;
    // Nothing has been changed up to here, so a single refusal leaves the manager and his club as
    // they were.
    if (!Frage(m, "Wollen Sie wirklich den Verein wechseln", 0x304) ||
        !Frage(m, "Haben Sie alle Konsequenzen bedacht?", 0x405) || !Frage(m, "Ganz ehrlich?", 0))
        return 0;
    const Vereins_Angebot a = Vereins_Angebote[Angebot_Gewaehlt];
    const int alt = Manager[m].Verein, neu = a.verein;
    // The old deposits and shares must go before the new ones are handed out, since new packets
    // are added to the existing holding.
    std::memset(Manager[m].Festgeld, 0, sizeof Manager[m].Festgeld);
    for (int k = 0; k < AKTIEN_ANZAHL; k++) Set_Aktien_Bestand(k, m, 0), Set_Aktien_Einkauf(k, m, 0);
    if (alt < VEREINE_ANZAHL) Vereins_Flags[alt] &= uint8_t(~F_MENSCH);
    Vereins_Flags[neu] |= F_MENSCH;
    // the bank loan stays with the old club (before the new club's forecast)
    Kredit_Matrix[m][0] = Kredit{};
    Init_Manager(m, neu, gegner, status, a.konto);
    Manager_Satz& mg = Manager[m];
    Neue_Festgelder(m, a.wertpapiere);
    Neue_Aktien(m, a.aktien);
    // his property goes back to the market
    for (auto& reihe : Immobilien_Tabelle)
        for (uint8_t& besitzer : reihe)
            if (besitzer == m + 1) besitzer = 0;
    std::memset(mg.Lagerbuchung, 0, sizeof mg.Lagerbuchung);
    Make_Aufstellung(neu, AUFSTELLUNG_MENSCH);
    // Taken after the offer's deposits and shares are booked, so that they do not count as growth
    // at the next vote.
    mg.Vorstand_Vermoegen = Vermoegen(m);
    // The board expects tenth place: finishing fifth in the same league would later give 50 + 3 *
    // 5 = 65 before any bonus.
    mg.Vorstand_Ansehen = Liga_Status.Erster_Verein[Wahl_Liga_Index(mg.Liga)] + 10;
    Play_Film("VERTRAG.MOV");
    Free_Umfeld_Kandidaten(m);
    return 1;
}

int Change_Verein() { return Change_Verein(Heute_Gegner, Heute_Status); }

void Vereinswahl_Reset()
{
    std::memset(Vereins_Angebote, 0, sizeof Vereins_Angebote);
    Angebote_Anzahl = 0;
    Angebot_Gewaehlt = 0;
    Angebot_Maus = -1;
    Wechsel_Knopf_Angebot = Wechsel_Knopf_Hover = -1;
    std::memset(Vereinswahl_Stimmen, 0, sizeof Vereinswahl_Stimmen);
}
