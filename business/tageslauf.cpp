/*
 * Advances the clubs' business by one month, starting from Calc_Vertraege_Monat. The market and
 * bank offers are renewed first, then one pass over the league squads counts down contracts and
 * loans, and last each human manager gets ratings, costs and squad histories. Contracts come
 * before the managers' part, so the histories are written for the squad as it stands after the
 * departures. Contract months live in the player's own word and are mirrored in the squad place of
 * a human manager. Several steps work through Manager_Aktuell, which is put back at the end.
 */
#include "business/tageslauf.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <string>

#include "business/abteilungen.h"
#include "business/bewertung.h"
#include "business/festgeld.h"
#include "business/immobilien.h"
#include "business/kosten.h"
#include "business/kredit.h"
#include "business/leihe.h"
#include "business/spielerpool.h"
#include "business/spielerwert.h"
#include "business/vertraege.h"
#include "business/werbung.h"
#include "match/stimmung.h"
#include "screens/squad/vertraege_seite.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"


uint8_t& Kaderplatz_Verlauf(Kaderplatz& k, int art, int monat)
{
    // The three histories lie one after the other in one array, twelve bytes each: kind 1, month 3
    // is byte 15. Both indexes are clamped, so a month out of range lands inside its own history.
    return k.Verlauf[std::clamp(art, 0, 2) * KADERPLATZ_VERLAUF + std::clamp(monat, 0, KADERPLATZ_VERLAUF - 1)];
}
uint8_t& Kaderplatz_Monate(Kaderplatz& k) { return k.Monate; }
uint8_t& Kaderplatz_Countdown(Kaderplatz& k) { return k.Countdown; }

namespace {

constexpr int VERTRAG_LEIHE = 63;  // the months a loan to a human club writes
constexpr int VERTRAG_FRAGEN = 15; // from fewer months on, a contract is offered anew

std::string Tageslauf_Name_Von_Platz(int platz)
{
    std::string s;
    Get_Spielername(s, platz | NAME_NEU);
    return s;
}

// The news of the monthly run about a player, with his photo.
void Spieler_News(int m, int spieler, const char* titel, const std::string& text)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    // The player is handed over through a shared context slot, which goes back to -1 at once so
    // that later news is not tied to him.
    News_Kontext[KONTEXT_SPIELER] = spieler;
    Sende_Ereignis_News(m, titel, text);
    News_Kontext[KONTEXT_SPIELER] = -1;
}

bool Verlaengert_Selbst(int m) { return m >= 0 && Manager[m].Automatik_Einstellungen[AUTOMATIK_VERTRAEGE] != 0; }

void Setze_Monate(int spieler, int monate)
{
    Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_VERTRAG, uint32_t(std::clamp(monate, 0, 63)));
}

// An extension that the player took: 1-63 months; anything else changes nothing.
int Verlaengern(int c, int x, int laune, int m, int monate)
{
    const int neu = Ask_Vertragsverlaengerung(c, x, laune, m);
    return neu >= 1 && neu <= 63 ? neu : monate;
}

// Step 5 for the player at entry x: his contract. True when he left the entry.
bool Vertrag_Monat(int x, int p)
{
    const int c = Get_Verein_Von_Platz(x);
    if (c < 0) return false;
    const int m = Get_Manager_Index(c);
    const bool mensch = m >= 0 && m < MANAGER_SLOTS;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(c, &erster, &anzahl);
    // Only clubs with a manager have squad places to keep in step; for the others k stays null and
    // each use below tests it.
    Kaderplatz* k = mensch && x - erster < KADERPLATZ_PLAETZE ? &Kaderplatz_Tabelle[m][x - erster] : nullptr;
    // Computer clubs and managers who have delegated their contracts negotiate without the player
    // being asked to open a page.
    const bool fragen = !mensch || Verlaengert_Selbst(m);

    int monate = int(Get_Feld(Spieler_Wort_D[p], D_VERTRAG));
    // The loan value 63 is not counted down, and 0 stays 0 so that an expired contract is decided
    // below. Otherwise 15 becomes 14, which is under the limit, and an accepted offer of 24
    // replaces it.
    if (monate != VERTRAG_LEIHE && monate != 0) {
        monate--;
        if (monate < VERTRAG_FRAGEN && fragen) monate = Verlaengern(c, x, 0, m, monate);
        Setze_Monate(p, monate);
    }
    // The squad place shows a loan as 0xFF instead of 63.
    if (k) k->Vertrag = monate == VERTRAG_LEIHE ? 0xFF : uint8_t(monate);
    if (monate >= 2) return false;
    if (monate == 1) {
        if (mensch)
            Spieler_News(m, p, "Vertrag l\204uft aus!",
                         Tageslauf_Name_Von_Platz(x) + "'s Vertrag l\204uft in einem Monat ab. Wenn Sie nicht verl\204ngern, ist er weg.");
        if (fragen) {
            // A second attempt in the same month: the contract was already offered above when the
            // count fell to 1.
            monate = Verlaengern(c, x, 0, m, monate);
            Setze_Monate(p, monate);
            if (k) k->Vertrag = uint8_t(monate);
        }
        return false;
    }
    if (k && (k->Flags & KADERPLATZ_KARRIEREENDE)) {
        const std::string name = Tageslauf_Name_Von_Platz(x);
        Spieler_News(m, p, "Karriere beendet!", name + Get_Text(888));
        int32_t wert = 0;
        Calc_Spielerwert(x, 0, Get_Zufall(15, 30), &wert, nullptr, 1, 0);
        // Rounded down to full 10,000 DM, so 237,500 becomes 230,000.
        const int32_t abfindung = wert / 10000 * 10000;
        Spieler_News(m, p, "Abfindung erhalten", Get_Text(889) + Get_Betrag_DM(abfindung) + ".");
        // the severance is the player's farewell gift, not a line of the accounts
        Gutschrift_Direkt(m, abfindung);
        Make_Neuer_Spieler(x);  // the squad closes up behind him
        Make_Aufstellung(c, AUFSTELLUNG_MENSCH);
        // True tells the caller that entry x now has to be looked at again.
        return true;
    }
    if (mensch && !fragen) {
        Manager_Aktuell = uint8_t(m);
        Call_Vertraege(x - erster, 1);
        // The contracts page leaves its outcome in the player's word, so the months are read again
        // from there.
        monate = int(Get_Feld(Spieler_Wort_D[p], D_VERTRAG));
    } else {
        // The answer is read as a signed byte: 255 becomes -1, the refusal that makes him leave
        // below.
        monate = int8_t(Ask_Vertragsverlaengerung(c, x, 1, m));
    }
    if (monate == -1) {
        Spieler_News(m, p, "Team verlassen!", Tageslauf_Name_Von_Platz(x) + Get_Text(890));
        Make_Neuer_Spieler(x);  // the squad closes up behind him
        Make_Aufstellung(c, mensch ? AUFSTELLUNG_MENSCH : AUFSTELLUNG_VOLL);
        return true;
    }
    if (k && monate >= 0) k->Vertrag = uint8_t(monate);
    return false;
}

// Steps 5 and 6 for every squad entry of the league clubs. A player who left
// his entry lets the next one move up onto it, so the entry is looked at
// again; a player met twice (he moved to a later entry) is handled once.
void Vertraege_Und_Leihen()
{
    static std::bitset<SPIELER_ANZAHL> erledigt;
    erledigt.reset();
    // The header does not advance x. The loop still ends, because each round either moves on or
    // marks a player who was not marked before.
    for (int x = 0; x < ERSTER_TRANSFER_PLATZ;) {
        const int p = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
        if (p >= SPIELER_ANZAHL || erledigt[size_t(p)]) {
            x++;
            continue;
        }
        erledigt[size_t(p)] = true;
        if (Vertrag_Monat(x, p)) continue;
        // As with a contract, a true result keeps x where it is, and the entry is examined again.
        if (Calc_Leihe_Monat(x)) continue;
        x++;
    }
}

int Stimmung(int m, int art)
{
    int wert = 100;
    Get_Stimmung_Index(m, art, &wert);
    return wert;
}

// Step 8 for human manager m.
void Manager_Monat(int m)
{
    Manager_Satz& mg = Manager[m];
    Manager_Aktuell = uint8_t(m);
    for (int i = 0; i < 3; i++) Add_Bewertung_Verlauf(m, Get_Umfeld_Gehalt(i) / 150, i + 1);
    for (int i = 0; i < 2; i++)
        Add_Bewertung_Verlauf(m, ((mg.Marketing[1 + i] / 5000) * 200 / 7 + Stimmung(m, i)) / 2, i + 4);
    Book_Laufende_Kosten(m);
    for (int i = 1; i < 3; i++) mg.Marketing_Ausgaben[i] += mg.Marketing[i];

    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(mg.Verein, &erster, &anzahl);
    anzahl = std::min(anzahl, KADERPLATZ_PLAETZE);
    int h = KADERPLATZ_VERLAUF - 1;
    // Until twelve months are filled, the count itself is the column to write: 3 writes column 3
    // and becomes 4. After that the histories move down one month, dropping the oldest, and column
    // 11 is written.
    if (mg.Monate_Anzahl < KADERPLATZ_VERLAUF) {
        h = mg.Monate_Anzahl++;
    } else {
        for (int i = 0; i < anzahl; i++) {
            if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) >= SPIELER_ANZAHL) continue;
            for (int art = 0; art < 3; art++) {
                uint8_t* v = &Kaderplatz_Verlauf(Kaderplatz_Tabelle[m][i], art, 0);
                std::memmove(v, v + 1, KADERPLATZ_VERLAUF - 1);
            }
        }
    }
    for (int i = 0; i < anzahl; i++) {
        const int x = erster + i;
        const int p = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
        Kaderplatz& k = Kaderplatz_Tabelle[m][i];
        if (p >= SPIELER_ANZAHL || (k.Flags & KADERPLATZ_MONAT_ERLEDIGT)) continue;
        k.Flags |= KADERPLATZ_MONAT_ERLEDIGT;
        // One chance in twelve, and the age field must exceed the draw. The field is age minus 16,
        // so a draw of 20 needs a player older than 36. Contracts were handled earlier in the run,
        // so the mark acts from the next month at the earliest.
        if (Get_Zufall(0, 11) == 0 && int(Get_Feld(Spieler_Wort_B[p], B_ALTER)) > Get_Zufall(17, 23) &&
            !(k.Flags & KADERPLATZ_KARRIEREENDE)) {
            k.Flags |= KADERPLATZ_KARRIEREENDE;
            Spieler_News(m, p, "Er ist zu alt!", Tageslauf_Name_Von_Platz(x) + Get_Text(887));
        }
        Kaderplatz_Monate(k)++;
        if (Get_Zufall(0, 6) == 0) {
            const int z = k.Forderung;
            // Drifts towards 100 without passing it: 75 goes to 85, but from a distance of 10 the
            // step is 1, so 95 goes to 96.
            const int schritt = std::abs(100 - z) <= 10 ? 1 : 10;
            k.Forderung = uint8_t(std::clamp(z < 100 ? z + schritt : z > 100 ? z - schritt : z, 0, 255));
        }
        uint8_t& countdown = Kaderplatz_Countdown(k);
        if (countdown != 0) {
            countdown--;
            // When the count in the low six bits runs out, the upper two bits go with it; left
            // standing, they would be borrowed from next month.
            if ((countdown & 0x3F) == 0) countdown = 0;
        }
        int32_t wert = 0;
        Calc_Spielerwert(x, 0, 100, &wert, nullptr, 0, 0);
        const uint32_t a = Spieler_Wort_A[p];
        // Two skills of 60 and 70 give 130, then 195, then 165; two skills of 100 reach exactly
        // 255.
        const int koennen = int(Get_Feld(a, A_FAEHIGKEIT_1) + Get_Feld(a, A_FAEHIGKEIT_2)) * 3 / 2 * 255 / 300;
        // One unit is 8,000 DM, so 1,000,000 is stored as 125 and values from 2,040,000 on stay at
        // 255.
        Kaderplatz_Verlauf(k, VERLAUF_WERT, h) = uint8_t(std::clamp(wert / 8000, 0, 255));
        Kaderplatz_Verlauf(k, VERLAUF_KOENNEN, h) = uint8_t(std::clamp(koennen, 0, 255));
        Kaderplatz_Verlauf(k, VERLAUF_FORM, h) = uint8_t(std::clamp(int(Get_Feld(a, A_FORM)) * 140 / 90, 0, 255));
    }
    for (Kaderplatz& k : Kaderplatz_Tabelle[m]) k.Flags &= uint8_t(~KADERPLATZ_MONAT_ERLEDIGT);
}

}  // namespace

void Calc_Vertraege_Monat()
{
    // The managers' steps and the contracts page change the current manager, so he is remembered
    // here and restored at the end.
    const uint8_t aktuell = Manager_Aktuell;
    const int menschen = std::min<int>(Manager_Anzahl, MANAGER_MENSCHEN);
    Calc_Grundbuch_Monat();
    Calc_Werbung_Monat();
    Calc_Transfermarkt_Angebot();
    Calc_Marktzins();
    Init_Festgeld_Angebote();
    // the mood indexes are read where they are used (step 8)
    if (Kader_Tabelle && Spieler_Wort_D) Vertraege_Und_Leihen();
    // a national coach without a club has none of the managers' month
    if (Manager[0].Verein != NATIONALTEAM_HEIM) {
        for (int m = 0; m < menschen; m++) Manager_Monat(m);
        Calc_Immobilien_Kredite_Monat();
        std::memset(Umfeld_Eingestellt, 0, sizeof Umfeld_Eingestellt);
    }
    Manager_Aktuell = aktuell;
}
