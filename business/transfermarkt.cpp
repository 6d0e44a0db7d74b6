/*
 * Runs the transfer market, from listing a player to moving him into the buyer's squad. A listing
 * has two halves with the same place number: the record in Transfermarkt_Plaetze and the player's
 * entry in Kader_Tabelle from ERSTER_TRANSFER_PLATZ on, while a club's player also stays in its
 * squad. Handle_Transfermarkt_Tag counts the days down, rates the bids and passes a winner to
 * Make_Transfer_Zuschlag, which settles the open choices, takes the fee through Pay_Abloese and
 * then calls Make_Transfer. Abloese_Buchung carries the fee between the last two, so that a failed
 * move can give the money back.
 */
#include "business/transfermarkt.h"

#include "business/angebot.h"
#include "business/assistent_transfer.h"
#include "business/leihe.h"
#include "business/praemien.h"
#include "business/spielerwert.h"
#include "business/suchprofil.h"
#include "business/vertraege.h"
#include "match/interview.h"
#include "match/spieltag.h"
#include "screens/squad/transferentscheidung.h"
#include "system/einstellungen.h"
#include "system/fehler.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Each record is raw bytes read through the TM_ offsets. The bids fill it from index 0 without
// gaps, and the first bidder of -1 ends them. The places from TRANSFERMARKT_OEFFENTLICH on are
// filled by Set_Transfermarkt_Platz and skipped by the daily run.
uint8_t Transfermarkt_Plaetze[TRANSFERMARKT_PLAETZE][TRANSFERMARKT_GROESSE];
// 0 for the normal daily run; otherwise the place number plus one, so 3 has only place 2 handled,
// without counting its days.
uint8_t Sofort_Zuschlag;
// The fee last booked, kept until Make_Transfer succeeds or takes it back; -1 stands for a side
// that booked nothing.
Abloese_Buchung_Satz Abloese_Buchung{-1, 0, -1, 0};

namespace {

// Fields of a human club's squad place the market keeps: how often the
// player was offered, whether he retires, the fee paid for him.
constexpr uint8_t KADERPLATZ_RUHESTAND = 0x20;  // in the flags byte
constexpr uint8_t KADERPLATZ_LEIHE = 0xFF;      // the contract byte of a player on loan
// Interview questions of a purchase: a very content newcomer, and one at random.
constexpr int FRAGE_ZUFRIEDEN = 49;
constexpr int FRAGE_NEUZUGANG = 47;
constexpr int TEXT_GELISTET = 1167;  // after the name of an own player listed
// The settings that send the important transfers to everyone and that keep
// them from the managers nearby in the table.
constexpr int OPTION_ALLE_ZEILE = 7, OPTION_NAH_ZEILE = 8, OPTION_TRANSFER_SPALTE = 5;

void Bieter_Leeren(uint8_t* satz)
{
    // Only the bidder numbers are wiped. The other bid fields keep their old bytes, so a reader
    // must test the bidder first.
    for (int k = 0; k < TM_BIETER_ANZAHL; k++) Schreib_U16(satz + TM_BIETER + 2 * k, 0xFFFF);
}

// Place i is free again: its bids go and its squad entry is emptied.
void Platz_Freigeben(int i)
{
    Bieter_Leeren(Transfermarkt_Plaetze[i]);
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = KADER_LEER;
}

bool Markt_Ist_Mensch(int verein) { return verein >= 0 && verein < VEREINE_ANZAHL && (Vereins_Flags[verein] & F_MENSCH); }

// The human manager of the club, -1 for a computer club.
int Markt_Mensch_Manager(int verein)
{
    if (!Markt_Ist_Mensch(verein)) return -1;
    int m = 255;
    return Get_Manager_Von_Verein(verein, &m) && m < MANAGER_SLOTS ? m : -1;
}

uint32_t Manager_Bit(int m) { return m >= 0 && m < MANAGER_MENSCHEN ? 1u << m : 0; }

// The index of the player in the club's squad range, -1 when he is not there.
int Finde_Im_Kader(int verein, int spieler, int* erster)
{
    int anzahl = 0;
    Get_Kader_Bereich(verein, erster, &anzahl);
    for (int i = 0; i < anzahl; i++)
        if ((Kader_Tabelle[*erster + i] & KADER_SPIELER_MASKE) == spieler) return i;
    return -1;
}

int Leih_Index(int spieler) { return Find_Leihspieler(spieler); }

bool Markt_Am_Markt(int spieler)
{
    for (int i = 0; i < TRANSFERMARKT_PLAETZE; i++)
        if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE) == spieler) return true;
    return false;
}

int Bieter(const uint8_t* satz, int k) { return Lies_I16(satz + TM_BIETER + 2 * k); }

int Anzahl_Gebote(const uint8_t* satz)
{
    int n = 0;
    while (n < TM_BIETER_ANZAHL && Bieter(satz, n) != -1) n++;
    return n;
}

// Takes bid k off the place; the bids behind it move up.
void Gebot_Loeschen(uint8_t* satz, int k)
{
    // All five fields of a bid must move together, or one club would get another's terms. Taking
    // bid 1 from A, B, C leaves A, C.
    for (int i = k; i < TM_BIETER_ANZAHL - 1; i++) {
        std::memcpy(satz + TM_BIETER + 2 * i, satz + TM_BIETER + 2 * (i + 1), 2);
        std::memcpy(satz + TM_GEBOT_GEHALT + 4 * i, satz + TM_GEBOT_GEHALT + 4 * (i + 1), 4);
        std::memcpy(satz + TM_GEBOT_ABLOESE + 4 * i, satz + TM_GEBOT_ABLOESE + 4 * (i + 1), 4);
        satz[TM_GEBOT_MONATE + i] = satz[TM_GEBOT_MONATE + i + 1];
        std::memcpy(satz + TM_GEBOT_BONI + 7 * i, satz + TM_GEBOT_BONI + 7 * (i + 1), 7);
    }
    Schreib_U16(satz + TM_BIETER + 2 * (TM_BIETER_ANZAHL - 1), 0xFFFF);
}

std::string Spielername(int spieler)
{
    if (!Spielername_Offset) return "";
    return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
}

// The players the club has lent out: those it counts with them minus those
// it counts without.
int Verliehene(int verein) { return Count_Spieler_Einsatzbereit(verein, 3) - Count_Spieler_Einsatzbereit(verein, 2); }

// Takes the last fee booking back: the buyer gets his money again, the
// seller pays his back, and neither the other lines nor the net spending
// keep a trace of it.
void Abloese_Zurueck()
{
    const Abloese_Buchung_Satz b = Abloese_Buchung;
    const bool gebucht = Spielstufe != 0;
    if (b.zahler >= 0) {
        // A positive amount takes money and a negative one gives it, so both signs are the reverse
        // of those in Pay_Abloese.
        Book_Geld(b.zahler, -b.gezahlt, 1);
        Manager_Satz& mg = Manager[b.zahler];
        if (gebucht) mg.Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN] -= b.gezahlt;
        mg.Transfer_Netto -= b.gezahlt;
    }
    if (b.empfaenger >= 0) {
        Book_Geld(b.empfaenger, b.erhalten, 1);
        Manager_Satz& mg = Manager[b.empfaenger];
        if (gebucht) mg.Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN] -= b.erhalten;
        mg.Transfer_Netto += b.erhalten;
    }
    // Emptied so that a second call finds nothing to undo.
    Abloese_Buchung = {-1, 0, -1, 0};
}

// Common exit for the failures of Make_Transfer: reports the code unless it is 0, gives the fee
// back and returns 0 for the caller to pass on.
int Transfer_Fehler(int code)
{
    if (code) Programm_Fehler(uint16_t(code));
    Abloese_Zurueck();
    return 0;
}

}  // namespace

// The caller must pass a k in range, as nothing is tested here. The months keep the TM_LEIHE bit,
// so the length is monate & 0x7F.
Transfer_Gebot Get_Transfer_Gebot(const uint8_t* satz, int k)
{
    return {Lies_I16(satz + TM_BIETER + 2 * k), int32_t(Lies_U32(satz + TM_GEBOT_GEHALT + 4 * k)),
            int32_t(Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * k)), satz[TM_GEBOT_MONATE + k]};
}

// Drops the top bit, which marks a human seller: 0x8005 gives club 5.
int Get_Transfer_Verkaeufer(const uint8_t* satz) { return Lies_I16(satz + TM_VERKAEUFER) & 0x7FFF; }

int Get_Vierter_Bieter(int platz)
{
    if (platz < 0 || platz >= TRANSFERMARKT_PLAETZE) return -1;
    return Bieter(Transfermarkt_Plaetze[platz], 3);
}

// Lists the player at entry x of Kader_Tabelle in the first free public place and returns 1, or 0
// when he is refused. A player on loan, with a contract offer status other than -1 or already
// listed is turned down before anything is written.
int Add_Transfermarkt_Spieler(int x)
{
    if (!Kader_Tabelle || !Spieler_Wort_A || x < 0 || x >= KADER_TABELLE_GROESSE) return 0;
    const int spieler = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    if (spieler >= SPIELER_ANZAHL) return 0;
    if (Leih_Index(spieler) >= 0) {
        Programm_Fehler(56);
        return 0;
    }
    if (Get_Vertragsangebot_Status(spieler) != -1) return 0;
    const int verein = Get_Verein_Von_Platz(x);
    if (Markt_Am_Markt(spieler)) {
        if (!Markt_Ist_Mensch(verein)) Programm_Fehler(57);
        Show_Hinweis(Get_Text(1198));
        return 0;
    }
    int i = 0;
    while (i < TRANSFERMARKT_OEFFENTLICH && (Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL)
        i++;
    if (i == TRANSFERMARKT_OEFFENTLICH) {
        Show_Hinweis(Get_Text(1199));
        return 0;
    }
    uint8_t* satz = Transfermarkt_Plaetze[i];
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = uint16_t(spieler);
    // An entry below ERSTER_TRANSFER_PLATZ belongs to a club's squad; the others are listed
    // without a seller, with percentages drawn from lower ranges.
    if (x < ERSTER_TRANSFER_PLATZ) {
        Schreib_U16(satz + TM_VERKAEUFER, uint32_t(verein) | (Markt_Ist_Mensch(verein) ? 0x8000u : 0));
        int prozent = Get_Zufall(75, 122);
        if (verein >= LIGA_VEREINE_DEUTSCH) prozent += Get_Zufall(5, 15);
        satz[TM_PROZENT] = uint8_t(prozent);
        satz[TM_MIN_GEHALT] = uint8_t(Get_Zufall(92, 100));
    } else {
        Schreib_U16(satz + TM_VERKAEUFER, KEIN_VEREIN);
        satz[TM_PROZENT] = uint8_t(Get_Zufall(70, 105));
        satz[TM_MIN_GEHALT] = uint8_t(Get_Zufall(60, 96));
    }
    satz[TM_TAGE] = uint8_t(Get_Zufall(5, 8));
    int32_t wert = 0, gehalt = 0;
    Calc_Spielerwert(x, 0, satz[TM_PROZENT], &wert, &gehalt, 1, 0);
    Schreib_U32(satz + TM_FORDERUNG, uint32_t(wert) / 1000 * 1000);
    Schreib_U32(satz + TM_GEHALT, uint32_t(gehalt));
    Bieter_Leeren(satz);
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) Check_Suchprofil(m, satz, spieler, 1, 0);
    return 1;
}

// Lists squad place i of the current manager, where erster must be the start of his club's range.
// Refused at three public listings of the club or three earlier offers of this player; when
// several reasons hold, the first in the chain is shown.
void Check_Transfermarkt_Angebot(int i, int erster)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN || i < 0 || i >= KADERPLATZ_PLAETZE || !Kader_Tabelle) return;
    const int verein = Manager[m].Verein;
    int eigene = 0;
    for (int p = 0; p < TRANSFERMARKT_OEFFENTLICH; p++)
        if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + p] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL &&
            Get_Transfer_Verkaeufer(Transfermarkt_Plaetze[p]) == verein)
            eigene++;
    Kaderplatz& kp = Kaderplatz_Tabelle[m][i];
    uint8_t& angeboten = kp.Angeboten;
    int hinweis = 0;
    if (eigene >= 3)
        hinweis = 1160;
    else if (angeboten >= 3)
        hinweis = 1161;
    else if (kp.Flags & KADERPLATZ_RUHESTAND)
        hinweis = 1162;
    else if (kp.Vertrag == KADERPLATZ_LEIHE)
        hinweis = 1163;
    if (hinweis) {
        Show_Hinweis(Get_Text(hinweis));
        return;
    }
    if (!Add_Transfermarkt_Spieler(erster + i)) return;
    angeboten++;
    // the seller hears that his player is listed, as he hears every refusal
    const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
    Show_Hinweis((Spielername(spieler) + Get_Text(TEXT_GELISTET)).c_str());
}

// Decides the public places whose time is up; force decides them without waiting, and
// Sofort_Zuschlag restricts the run to one place. A listing of 5 days is at 1 after the fourth
// call, which only sends a reminder, and is decided by the fifth. After a decision in the daily
// run the place is freed whether or not the player was sold.
int Handle_Transfermarkt_Tag(int force)
{
    if (!Kader_Tabelle) return 0;
    // A copy, because Make_Transfer_Zuschlag sets the global back to 0 while this loop still needs
    // it.
    const int sofort = Sofort_Zuschlag;
    for (int i = 0; i < TRANSFERMARKT_OEFFENTLICH; i++) {
        if (sofort && i != sofort - 1) continue;
        const int spieler = Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE;
        if (spieler >= SPIELER_ANZAHL) continue;
        uint8_t* satz = Transfermarkt_Plaetze[i];
        // New listings get 5 to 8 days, so a counter of 0 or above 9 is no running listing.
        if (satz[TM_TAGE] == 0 || satz[TM_TAGE] > 9) {
            Platz_Freigeben(i);
            continue;
        }
        if (!sofort) satz[TM_TAGE]--;
        const int verkaeufer = Get_Transfer_Verkaeufer(satz);
        const int s = Markt_Mensch_Manager(verkaeufer);
        bool mensch_bietet = false;
        for (int k = 0; k < TM_BIETER_ANZAHL && Bieter(satz, k) != -1; k++) mensch_bietet |= Markt_Ist_Mensch(Bieter(satz, k));
        if (!force && satz[TM_TAGE] == 1) {
            if (s >= 0 || mensch_bietet)
                Show_Meldung(s >= 0 ? s : MANAGER_SLOTS, (Spielername(spieler) + Get_Text(855)).c_str());
            continue;
        }
        if (!force && satz[TM_TAGE] != 0 && !sofort) continue;
        if (!sofort) satz[TM_TAGE] = 0;

        static const char* const KEINE_GEBOTE = "Es liegen noch keine oder nur ung\201ltige Angebote vor.";
        // Asked for at once, a place without bids stays listed; in the daily run it is freed and a
        // human seller gets the news.
        if (Bieter(satz, 0) == -1) {
            if (sofort) {
                Show_Hinweis(KEINE_GEBOTE);
                continue;
            }
            if (s >= 0) {
                std::string verein, titel = "Pech f\201r ";
                Get_Vereinsname(verein, Manager[s].Verein);
                titel += verein;
                News_Kontext[KONTEXT_SPIELER] = spieler;
                Sende_Ereignis_News(s, titel.c_str(), Get_Text(861) + Spielername(spieler) + Get_Text(862));
            }
            Platz_Freigeben(i);
            continue;
        }

        // Rate the bids; the score orders them, equal ones in their order of arrival.
        const int x = ERSTER_TRANSFER_PLATZ + i;
        // Holds the club instead of the bid's index, because Gebot_Loeschen shifts the indexes
        // while the ranking is walked.
        struct Bewertet {
            uint32_t wert;
            int verein;
        };
        std::vector<Bewertet> reihe;
        uint32_t menschen = 0;
        for (int k = 0; k < TM_BIETER_ANZAHL && Bieter(satz, k) != -1; k++) {
            const int c = Bieter(satz, k);
            // Collected before any bid is dropped, so managers whose bids fall out below still get
            // the news of a failed deal.
            menschen |= Manager_Bit(Markt_Mensch_Manager(c));
            reihe.push_back({Calc_Gebot_Wertung(x, satz, k), c});
        }
        std::stable_sort(reihe.begin(), reihe.end(), [](const Bewertet& a, const Bewertet& b) { return a.wert > b.wert; });

        int gewinner = -1;
        uint32_t gewinner_wert = 0;
        for (const Bewertet& b : reihe) {
            const int c = b.verein;
            int k = 0;
            while (k < TM_BIETER_ANZAHL && Bieter(satz, k) != c) k++;
            if (k == TM_BIETER_ANZAHL) continue;
            const int mc = Markt_Mensch_Manager(c);
            const int32_t abloese = int32_t(Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * k));
            if (mc >= 0 && !sofort && int64_t(Manager[mc].Kontostand) + Manager[mc].Kreditlinie < abloese) {
                // he cannot pay: the bid stays for another day
                Show_Meldung(mc, (Get_Text(856) + Spielername(spieler) + Get_Text(857)).c_str());
                continue;
            }
            int c_erster = 0, c_plaetze = 0;
            Get_Kader_Bereich(c, &c_erster, &c_plaetze);
            const int land = Get_Liga_Stufe(c);
            // Applies only when neither side is human: with more than 5 players counted as
            // foreign, the buyer drops out for another one.
            if (s < 0 && mc < 0 && Get_Spieler_Land(spieler) != land && Count_Auslaender(c, c_erster, c_plaetze, land) > 5) {
                Gebot_Loeschen(satz, k);
                continue;
            }
            // One place must stay free after the purchase: with 24 places, 22 players are accepted
            // and 23 are not. Lent-out players count too.
            if (Count_Spieler_Einsatzbereit(c, 3) < c_plaetze - 1) {
                gewinner = k;
                gewinner_wert = b.wert;
                break;
            }
            Gebot_Loeschen(satz, k);
            if (mc >= 0) Show_Meldung(mc, Get_Text(1185));
        }

        if (gewinner < 0) {
            if (sofort) {
                Show_Hinweis(KEINE_GEBOTE);
                continue;
            }
            // the human parties hear of it; a deal among computer clubs ends silently
            const uint32_t empfaenger = Manager_Bit(s) | (menschen & ~Manager_Bit(s));
            if (empfaenger) {
                News_Kontext[KONTEXT_SPIELER] = spieler;
                Sende_Ereignis_News(int(empfaenger | 0x80000000u), "Transfer geplatzt!",
                                    Get_Text(858) + Spielername(spieler) + Get_Text(859));
            }
            Platz_Freigeben(i);
            continue;
        }
        // A score of 90 or less never passes and one above 110 always does. With a human seller
        // the result is replaced by his own choice.
        const int angenommen = uint32_t(Get_Zufall(90, 110)) < gewinner_wert;
        Make_Transfer_Zuschlag(i, spieler, satz, gewinner, Bieter(satz, gewinner), angenommen, menschen != 0, s,
                               Anzahl_Gebote(satz), 0);
        if (!sofort) Platz_Freigeben(i);
    }
    return 0;
}

// Sets up a direct deal for the player at squad entry x in one of the four places behind the
// public ones, overwriting what stood there. With still set it only prepares the record; otherwise
// it goes on to the offer and returns its result.
int Set_Transfermarkt_Platz(int x, int modus, int prozent, int min_gehalt, int still, int s)
{
    if (s < 0 || s >= 4 || x < 0 || x >= ERSTER_TRANSFER_PLATZ || !Kader_Tabelle) return 0;
    const int i = TRANSFERMARKT_OEFFENTLICH + s;
    uint8_t* satz = Transfermarkt_Plaetze[i];
    const int spieler = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    const int verkaeufer = Get_Verein_Von_Platz(x);
    uint32_t verkaeufer_feld = uint32_t(verkaeufer < 0 ? KEIN_VEREIN : verkaeufer);
    int32_t mindest = 0;
    if (!still && Markt_Ist_Mensch(verkaeufer)) {
        verkaeufer_feld |= 0x8000;
        int erster = 0;
        const int k = Finde_Im_Kader(verkaeufer, spieler, &erster);
        if (k >= 0 && k < KADERPLATZ_PLAETZE && Manager_Aktuell < MANAGER_MENSCHEN)
            mindest = Kaderplatz_Tabelle[Manager_Aktuell][k].Gehalt;
    }
    // a player whose contract runs out asks at least what another club offers him
    if (Angebot_Art == 2)
        if (const int a = Find_Vertragsangebot(spieler); a >= 0) mindest = Vertragsangebote[a].Gehalt;
    Schreib_U16(satz + TM_VERKAEUFER, verkaeufer_feld);
    Bieter_Leeren(satz);
    satz[TM_PROZENT] = uint8_t(prozent);
    satz[TM_MIN_GEHALT] = uint8_t(min_gehalt);
    int32_t wert = 0, gehalt = 0;
    Calc_Spielerwert(x, 0, prozent, &wert, &gehalt, 1, 0);
    Schreib_U32(satz + TM_FORDERUNG, uint32_t(wert) / 1000 * 1000);
    Schreib_U32(satz + TM_GEHALT, uint32_t(gehalt < mindest ? mindest : gehalt));
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = uint16_t(spieler);
    if (still) return 1;
    return Get_Tabelle_Angebot(i, modus == 1 ? 1 : 0, -1, 0);
}

// Score of bid k, or 0 when there is no bidder or either share is 0. The buyer's table place and
// appeal raise g, while chance moves f: with f = 100, g = 95, place 2, an appeal of 3 and a draw
// of 6, g becomes 95 + 9 + 3 - 5 = 102, f becomes 100 + 6 - 5 = 101 and the score is 203.
uint32_t Calc_Gebot_Wertung(int x, uint8_t* satz, int k)
{
    if (!satz || k < 0 || k >= TM_BIETER_ANZAHL) return 0;
    const int c = Bieter(satz, k);
    if (c < 0) return 0;
    uint32_t f = 0, g = 0;
    Calc_Gebot_Prozent(x, satz, k, &f, &g);
    if (f == 0 || g == 0) return 0;
    g += uint32_t((20 - Get_Tabellenplatz(c)) / 2 + Calc_Vereinsreiz(c));
    f += uint32_t(Get_Zufall_Spiel(0, 10));
    if (f > 5) f -= 5;
    if (g > 5) g -= 5;
    return f + g;
}

// Brings one winning bid to its end and returns 1 only when the player has moved. With a human
// seller the given bid is just the starting point of his choice; without one, an accepted deal
// with a human bidder leads to a bidding round; direkt skips both. The order is choice,
// compensation, fee, news, move, so that everything a person can decline comes before money is
// booked.
int Make_Transfer_Zuschlag(int platz, int spieler, uint8_t* satz, int k, int verein, int angenommen, int mensch,
                           int s_manager, int gebote, int direkt)
{
    if (!satz || !Kader_Tabelle || k < 0 || k >= TM_BIETER_ANZAHL || platz < 0 || platz >= TRANSFERMARKT_PLAETZE) return 0;
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return 0;
    const int s = s_manager >= 0 && s_manager < MANAGER_SLOTS ? s_manager : -1;
    int b = Markt_Mensch_Manager(verein);
    const int verkaeufer = Get_Transfer_Verkaeufer(satz);
    const int x = ERSTER_TRANSFER_PLATZ + platz;
    int v_index = -1, v_erster = 0;
    if (mensch || s >= 0) {
        if (verkaeufer != KEIN_VEREIN) {
            v_index = Finde_Im_Kader(verkaeufer, spieler, &v_erster);
            if (v_index < 0) {
                Programm_Fehler(30);
                return 0;
            }
        }
        if (direkt) {
            angenommen = 1;
        } else if (s >= 0) {
            // The seller chooses; a loan he may not give or a bid the player
            // refuses sends him back to the choice. A screen that keeps
            // returning a loan he may not give ends the deal in the end.
            for (int frage = 0;; frage++) {
                const uint8_t aktuell = Manager_Aktuell;
                // The screen runs with 255 as the current manager, except for an immediate sale,
                // and the old number is put back as soon as it returns.
                if (!Sofort_Zuschlag) Manager_Aktuell = 255;
                const int wahl = Show_Transferentscheidung(satz, spieler, k, 1, 1);
                Manager_Aktuell = aktuell;
                // Leaving the screen ends the deal. frage counts up on each return to the choice,
                // so at most 16 answers are followed up.
                if (wahl < 0 || wahl >= gebote || frage >= 16) {
                    if (!Sofort_Zuschlag) Show_Meldung(s, Get_Text(863));
                    return 0;
                }
                k = wahl;
                if ((satz[TM_GEBOT_MONATE + k] & TM_LEIHE) && Verliehene(verkaeufer) >= 3) {
                    Show_Hinweis(Get_Text(864));
                    continue;
                }
                // the player agrees when the pay, a quarter more, meets his wish
                uint8_t* g_feld = satz + TM_GEBOT_GEHALT + 4 * k;
                const uint32_t gehalt = Lies_U32(g_feld);
                // Raised only for this rating, 4000 to 5000, and put back right after it, as the
                // contract is made with the pay in the record.
                Schreib_U32(g_feld, uint32_t(uint64_t(gehalt) * 10 / 8));
                uint32_t f_anteil = 0, g_anteil = 0;
                Calc_Gebot_Prozent(x, satz, k, &f_anteil, &g_anteil);
                Schreib_U32(g_feld, gehalt);
                if (g_anteil == 0) {
                    Show_Hinweis(Get_Text(865));
                    Gebot_Loeschen(satz, k);
                    if (--gebote <= 0) return 0;
                    k = 0;
                    continue;
                }
                break;
            }
            verein = Bieter(satz, k);
            b = Markt_Mensch_Manager(verein);
            angenommen = 1;
        } else if (angenommen) {
            const uint8_t aktuell = Manager_Aktuell;
            Manager_Aktuell = 255;
            const int wahl = Show_Transferentscheidung(satz, spieler, k, 0, 1);
            Manager_Aktuell = aktuell;
            // a bidding round that ends without a winner ends like a decline
            if (wahl < 0 || wahl >= TM_BIETER_ANZAHL || Bieter(satz, wahl) == -1) return 0;
            k = wahl;
            verein = Bieter(satz, k);
            b = Markt_Mensch_Manager(verein);
        }
    }
    if (!angenommen) return 0;
    const Transfer_Gebot g = Get_Transfer_Gebot(satz, k);

    int32_t ausgleich = 0;
    if (s >= 0 && v_index >= 0 && v_index < KADERPLATZ_PLAETZE) {
        // the player must not earn less over his contract without a compensation
        const Kaderplatz& kp = Kaderplatz_Tabelle[s][v_index];
        const int64_t monate = (g.monate & TM_LEIHE) ? (g.monate & 0x7F) : (kp.Vertrag & 0x3F);
        const int64_t alt = int64_t(kp.Gehalt) * monate, neu = int64_t(g.gehalt) * monate;
        // The old pay must exceed the new by a drawn margin of up to 10 percent. For 10000 against
        // 8500 over 24 months it is 240000 against 204000, which passes at every draw and asks for
        // 36000; the amount is cut to full thousands and is at least 1000.
        if (Get_Zufall(90, 100) * alt > neu * 100) {
            ausgleich = int32_t(std::clamp<int64_t>((alt - neu) / 1000 * 1000, 1000, INT32_MAX));
            const std::string frage = std::string(Get_Text(868)) + Get_Betrag_DM(ausgleich) + ".";
            if (Show_Anfrage(s, frage.c_str(), 0x0305) != 1) {
                Manager_Aktuell = uint8_t(s);
                Show_Hinweis(Get_Text(869));
                return 0;
            }
        }
    }
    // First money to move; a buyer who cannot pay stops the deal here with both squads untouched.
    if (!Pay_Abloese(b, s, g.abloese, int(Get_Feld(Spieler_Wort_B[spieler], B_POSITION)))) return 0;
    if (ausgleich) {
        Sonstiges_Flag = 1;
        Book_Geld(s, ausgleich, 1);
    }

    uint32_t maske = 0x80000000u | Manager_Bit(b) | Manager_Bit(s);
    if (Optionen_Matrix[OPTION_ALLE_ZEILE][OPTION_TRANSFER_SPALTE] == 0)
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) maske |= Manager_Bit(m);
    if (!direkt && (b >= 0 || s >= 0)) Show_Meldung(b >= 0 ? b : s, Get_Text(870));
    Sofort_Zuschlag = 0;
    maske |= Get_Transfer_Empfaenger(verkaeufer, verein);
    if (maske & 0x7FFFFFFFu) {
        std::string v_name, k_name;
        Get_Vereinsname(v_name, verkaeufer);
        Get_Vereinsname(k_name, verein);
        News_Kontext[KONTEXT_SPIELER] = spieler;
        Sende_Ereignis_News(int(maske), "Wichtiger Transfer",
                            Get_Text(858) + Spielername(spieler) + Get_Text(871) + v_name + Get_Text(872) +
                                Get_Betrag_DM(g.abloese) + Get_Text(831) + k_name +
                                Get_Text((g.monate & TM_LEIHE) ? 873 : 874));
    }
    return Make_Transfer(verkaeufer, x, verein, satz, k);
}

// Books the fee and notes it in Abloese_Buchung for a possible return. A pending event in
// Ereignis[0] can cover part of what the buyer pays: bits 0-1 hold a position, bits 2-4 set the
// limit, bits 5-7 the percentage. Byte 0x29 means position 1, g = 2 and 40 percent; at Liga 1 the
// limit is 270000 * 3 = 810000, so a fee of 500000 costs the buyer 300000.
int Pay_Abloese(int b, int s, int32_t abloese, int position)
{
    Abloese_Buchung = {-1, 0, -1, 0};
    int32_t zahlung = abloese;
    if (b >= 0 && b < MANAGER_SLOTS) {
        Manager_Satz& mg = Manager[b];
        const uint8_t v = mg.Ereignis[0];
        const int g = (v >> 2) & 7;
        // The event is touched only if the buyer could pay the full fee himself; g = 7 fits every
        // position and has no limit.
        if (int64_t(mg.Kontostand) + mg.Kreditlinie >= abloese && v != 0 && ((v & 3) == position || g == 7)) {
            const int l = mg.Liga > 2 ? mg.Liga - 1 : mg.Liga;
            const int64_t grenze = int64_t(60000 * g + 150000) * (4 - l);
            if (g == 7 || abloese < grenze) {
                const int32_t anteil = int32_t(int64_t(abloese) * (((v >> 5) & 7) + 3) * 10 / 100);
                Show_Meldung(b, (Get_Text(875) + Get_Betrag_DM(anteil) + Get_Text(876) + Get_Betrag_DM(abloese) + ").")
                                    .c_str());
                zahlung = abloese - anteil;
            } else {
                Show_Meldung(b, Get_Text(877));
            }
            // Used up even when the fee was over the limit.
            mg.Ereignis[0] = 0;
        }
        Sonstiges_Flag = 1;
        // A refusal returns before the seller is paid and before anything is noted, so there is no
        // fee to undo.
        if (!Book_Geld(b, zahlung, 0)) return 0;
        mg.Transfer_Netto += zahlung;
        Abloese_Buchung.zahler = b;
        Abloese_Buchung.gezahlt = zahlung;
    }
    if (s >= 0 && s < MANAGER_SLOTS) {
        Sonstiges_Flag = 1;
        // The seller gets the full fee, even if the buyer paid less through the event.
        Book_Geld(s, -abloese, 1);
        Manager[s].Transfer_Netto -= abloese;
        Abloese_Buchung.empfaenger = s;
        Abloese_Buchung.erhalten = abloese;
    }
    return 1;
}

// Mask of the human managers whose club is in the same league as a or b and at most 5 table places
// away: around place 8 these are places 3 to 13. Empty when the option is not 0 or the player has
// no club.
uint32_t Get_Transfer_Empfaenger(int a, int b)
{
    if (Optionen_Matrix[OPTION_NAH_ZEILE][OPTION_TRANSFER_SPALTE] != 0 || a == KEIN_VEREIN) return 0;
    uint32_t maske = 0;
    const int pa = Get_Tabellenplatz(a), pb = Get_Tabellenplatz(b);
    const int la = Get_Liga_Von_Verein(a), lb = Get_Liga_Von_Verein(b);
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        const int liga = Manager[m].Liga;
        const int p = Get_Tabellenplatz(Manager[m].Verein);
        if ((liga == la && std::abs(p - pa) <= 5) || (liga == lb && std::abs(p - pb) <= 5)) maske |= 1u << m;
    }
    return maske;
}

// Moves the player at entry x from club v to verein on the terms of bid k. Every failure goes
// through Transfer_Fehler, so the fee booked before is returned and the caller needs no rollback
// of its own for it.
int Make_Transfer(int v, int x, int verein, uint8_t* satz, int k)
{
    if (!Kader_Tabelle || x < 0 || x >= KADER_TABELLE_GROESSE) return Transfer_Fehler(49);
    const int spieler = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    if (spieler < SPIELER_ANZAHL) {
        const int angebot = Find_Vertragsangebot(spieler);
        if (angebot >= 0) Remove_Vertragsangebot(angebot, 1);
    }
    if (spieler < SPIELER_ANZAHL && Leih_Index(spieler) >= 0) return Transfer_Fehler(48);
    if (!satz || spieler >= SPIELER_ANZAHL || k < 0 || k >= TM_BIETER_ANZAHL) return Transfer_Fehler(49);
    const Transfer_Gebot g = Get_Transfer_Gebot(satz, k);
    const bool leihe = (g.monate & TM_LEIHE) != 0;
    int monate = g.monate & 0x7F;
    const int km = Markt_Mensch_Manager(verein);
    const int vm = Markt_Mensch_Manager(v);
    int k_erster = 0, k_plaetze = 0;
    Get_Kader_Bereich(verein, &k_erster, &k_plaetze);
    int v_erster = 0;
    const int v_index = v == KEIN_VEREIN ? -1 : Finde_Im_Kader(v, spieler, &v_erster);

    // Everything that can fail is tested before anything changes. The player
    // must still stand where he was listed: a season change may have moved his
    // club's squad to another club number while he stood on the market, and
    // moving him then would put him into two squads.
    if (v != KEIN_VEREIN && v_index < 0) return Transfer_Fehler(30);
    if (v == KEIN_VEREIN)
        for (int p = 0; p < ERSTER_TRANSFER_PLATZ; p++)
            if ((Kader_Tabelle[p] & KADER_SPIELER_MASKE) == spieler) return Transfer_Fehler(30);
    const int frei = Find_Kaderplatz_Frei(k_erster, k_plaetze);
    if (frei < 0) {
        // a human buyer without a squad place is turned away without a word
        if (km < 0) Show_Hinweis(Get_Text(819));
        return Transfer_Fehler(0);
    }
    if (km >= 0 && vm >= 0 && (v_index < 0 || v_index >= KADERPLATZ_PLAETZE)) return Transfer_Fehler(50);
    int leihgabe = -1;
    if (leihe && vm >= 0) {
        leihgabe = Find_Leihgabe_Frei();
        if (leihgabe < 0) return Transfer_Fehler(52);
        if (v_index < 0 || v_index >= KADERPLATZ_PLAETZE) return Transfer_Fehler(53);
    }
    // the loan list's own error when all its entries are taken
    if (leihe && std::find(std::begin(Leihliste), std::end(Leihliste), 0u) == std::end(Leihliste)) return Transfer_Fehler(54);

    if (km >= 0) {
        Kaderplatz* neu = Add_Spieler_Kader(km, KADER_SPIELER_WERT | spieler, -1, k_erster);
        if (!neu) return Transfer_Fehler(0);
        // Takes over the whole squad place first, so that what the contract lines below do not set
        // comes from the old club. It must run before Remove_Kader_Spieler changes the seller's
        // squad.
        if (vm >= 0) *neu = Kaderplatz_Tabelle[vm][v_index];
        const int index = int(neu - Kaderplatz_Tabelle[km]);
        neu->Gehalt = g.gehalt;
        std::memcpy(neu->Boni, satz + TM_GEBOT_BONI + 7 * k, 7);
        int32_t erwartet = 0;
        // Contract length in years, rounded: 17 months give 1 and 18 give 2.
        Calc_Spielerwert(x, 0, 100, nullptr, &erwartet, (monate + 6) / 12, 0);
        neu->Vertrag = leihe ? KADERPLATZ_LEIHE : uint8_t(monate);
        const int64_t praemien = int64_t(Calc_Praemien_Monat(km, -1, index, -1, 1)) * 8 / 10;
        // Income as a percentage of what he expects, kept within a byte: pay 5000 and premiums of
        // 800 against 4000 give 145, over the 125 that brings the question below. Without an
        // expected pay it is 255.
        neu->Forderung = uint8_t(std::clamp<int64_t>(erwartet > 0 ? (g.gehalt + praemien) * 100 / erwartet : 255, 0, 255));
        neu->Abloese = uint32_t(g.abloese);
        Manager_Aktuell = uint8_t(km);
        Interview_Spieler = spieler;
        if (neu->Forderung > 125) Add_Interviewfrage(km, FRAGE_ZUFRIEDEN);
        if (Get_Zufall(0, 4) == 0) Add_Interviewfrage(km, FRAGE_NEUZUGANG);
        Interview_Spieler = KADER_LEER;
        if (leihe) monate = 63;
    }
    Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_VERTRAG, uint32_t(std::min(monate, 63)));
    if (leihgabe >= 0) Set_Leihgabe(leihgabe, spieler, vm, Kaderplatz_Tabelle[vm][v_index]);
    if (km < 0) Kader_Tabelle[frei] = uint16_t(spieler);
    if (vm >= 0) Add_Transfer_Historie(vm, 0, verein, spieler, g.abloese, leihe);
    // the press asks about the sale later (not about a loan or a national coach's squad)
    if (vm >= 0 && vm < INTERVIEW_MANAGER && !leihe && verein != NATIONALTEAM_HEIM)
        Interview_Verkauft_Spieler[vm] = spieler + 1;
    if (km >= 0) Add_Transfer_Historie(km, 1, v, spieler, g.abloese, leihe);
    // Also clears the player's market entries, and comes after all uses of v_index.
    Remove_Kader_Spieler(v, spieler);
    Set_Rueckennummer(spieler, k_erster);
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    if (leihe) Add_Leihspieler(spieler, v, verein, monate);
    // The fee is final now; a later failure must not return it.
    Abloese_Buchung = {-1, 0, -1, 0};
    return 1;
}

// Takes the player out of the club's squad and off the market. Without a club only the entries
// from the transfer places up to the national teams are cleared; if he is not in the given squad,
// nothing changes.
void Remove_Kader_Spieler(int verein, int spieler)
{
    if (!Kader_Tabelle) return;
    if (verein == KEIN_VEREIN || verein < 0) {
        for (int p = ERSTER_TRANSFER_PLATZ; p < ERSTER_NATIONAL_PLATZ; p++)
            if ((Kader_Tabelle[p] & KADER_SPIELER_MASKE) == spieler) Kader_Tabelle[p] = KADER_LEER;
        return;
    }
    int erster = 0;
    const int i = Finde_Im_Kader(verein, spieler, &erster);
    if (i < 0) return;
    for (int p = 0; p < TRANSFERMARKT_PLAETZE; p++)
        if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + p] & KADER_SPIELER_MASKE) == spieler)
            Kader_Tabelle[ERSTER_TRANSFER_PLATZ + p] = KADER_LEER;
    Kader_Aufruecken(verein, i);
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
}

void Transfermarkt_Reset()
{
    std::memset(Transfermarkt_Plaetze, 0, sizeof Transfermarkt_Plaetze);
    // The zeros alone would read as bids from club 0, so the bidder numbers need their empty mark.
    for (auto& satz : Transfermarkt_Plaetze) Bieter_Leeren(satz);
    Sofort_Zuschlag = 0;
    Abloese_Buchung = {-1, 0, -1, 0};
    Verkauf_Wechsel = 0;
    Bieter_Runde_Reset();
    // the contract offers wait for players of this market
    Vertragsangebote_Reset();
    Angebot_Reset();
}
