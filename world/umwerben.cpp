/*
 * Lets other clubs court a human manager's player. Handle_Spieler_Umwerben draws a player at
 * random, sets up a market record for him, has a bid made on it and notes the offer in a free slot
 * of Umwerben_Angebot. Ask_Umwerben_Angebot later finds that slot again, and the player either
 * stays for the higher pay or goes to the bidder. The slot word holds just the player, the manager
 * and the kind of offer; the bid stays in the market record of the same slot number, so both must
 * live equally long.
 */
#include "world/umwerben.h"

#include "business/praemien.h"
#include "business/assistent_transfer.h"
#include "business/transfermarkt.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <string>

int32_t Umwerben_Angebot[UMWERBEN_SLOTS] = {-1, -1, -1, -1};

namespace {

// A slot word has the manager in bits 0-4 and the player in bits 10-21: player 300 of manager 2 is
// 300 * 1024 + 2 = 307202. A free slot, -1, would decode to numbers too, so test for it first.
int Slot_Manager(int32_t slot) { return int(uint32_t(slot) & 0x1F); }
int Slot_Spieler(int32_t slot) { return int((uint32_t(slot) >> 10) & 0xFFF); }

uint8_t* Satz(int s) { return Transfermarkt_Plaetze[TRANSFERMARKT_OEFFENTLICH + s]; }

// Slot word and squad place are released together; without a squad table the word alone is
// cleared.
void Freigeben(int s)
{
    Umwerben_Angebot[s] = -1;
    if (Kader_Tabelle) Kader_Tabelle[ERSTER_UMWERBE_PLATZ + s] = KADER_LEER;
}

// A random place of the squad holding a player who is neither injured nor on
// loan; the draws are bounded, so a squad of injured players gives none (-1).
int Zieh_Spieler(int m, int erster, int anzahl)
{
    for (int versuch = 0; versuch < 100 && anzahl > 0; versuch++) {
        const int i = Get_Zufall(0, anzahl - 1);
        const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        // An empty place masks to a number outside the player table and costs one of the 100
        // draws.
        if (spieler >= SPIELER_ANZAHL) continue;
        const bool verletzt = Get_Feld(Spieler_Wort_A[spieler], A_STATUS) != 0;
        // The loan mark is in the manager's place record, so it can be checked only for places
        // that have one.
        const bool leihe = i < KADERPLATZ_PLAETZE && Kaderplatz_Tabelle[m][i].Vertrag == 0xFF;
        if (!verletzt && !leihe) return i;
    }
    return -1;
}

}  // namespace

int Find_Umwerben_Platz()
{
    for (int s = 0; s < UMWERBEN_SLOTS; s++)
        if (Umwerben_Angebot[s] == -1) return s;
    return UMWERBEN_SLOTS;
}

// Returns the slot number plus 1, so that 0 can mean no offer; manager -1 matches every manager.
int Find_Umwerben_Angebot(int spieler, int manager)
{
    for (int s = 0; s < UMWERBEN_SLOTS; s++) {
        const int32_t a = Umwerben_Angebot[s];
        if (a != -1 && Slot_Spieler(a) == spieler && (manager == -1 || Slot_Manager(a) == manager)) return s + 1;
    }
    return 0;
}

void Handle_Spieler_Umwerben(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN || !Kader_Tabelle) return;
    const Manager_Satz& mg = Manager[m];
    if (Spielmodus == SPIELMODUS_NATIONAL || Schwierigkeit == 1 || mg.Verein == NATIONALTEAM_HEIM) return;
    const int s = Find_Umwerben_Platz();
    // A better rating shortens the odds: with Bewertung[0] at 1000 the draw runs from 0 to 50, and
    // only a 0 goes on. With all slots taken nothing is drawn.
    if (s == UMWERBEN_SLOTS || Get_Zufall(0, 70 - mg.Bewertung[0] / 50) != 0) return;

    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(mg.Verein, &erster, &anzahl);
    const int i = Zieh_Spieler(m, erster, anzahl);
    if (i < 0) return;
    const int platz = erster + i;
    const int spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    Set_Transfermarkt_Platz(platz, 0, Get_Zufall(90, 130), 0, 1, s);
    Handle_Assistent_Transfer(platz, Satz(s), 1, -1);
    const Transfer_Gebot g = Get_Transfer_Gebot(Satz(s), 0);
    // No club bid. The slot word is still -1 here, but the squad place belonging to the slot has
    // to be emptied as well.
    if (g.verein < 0) {
        Freigeben(s);
        return;
    }

    const int32_t gehalt = i < KADERPLATZ_PLAETZE ? Kaderplatz_Tabelle[m][i].Gehalt : 0;
    const int32_t erwartet = i < KADERPLATZ_PLAETZE ? Calc_Praemien_Monat(m, -1, i, -1, 1) : 0;
    std::string verein, name;
    Get_Vereinsname(verein, g.verein);
    Get_Spielername(name, platz);
    std::string text;
    uint32_t slot = uint32_t(spieler) << 10 | uint32_t(m);
    // A pay offer needs a 0 in the first draw and a bid clearly above what he earns now: with 9000
    // pay, 1000 expected bonuses and a draw of 110, the bid's pay must exceed 11000. Otherwise the
    // message is about the transfer fee, and the manager gets no chance to match the pay later.
    if (Get_Zufall(0, 1) == 0 && int64_t(erwartet + gehalt) * Get_Zufall(100, 120) / 100 < g.gehalt) {
        text = std::string(Get_Text(978)) + verein + Get_Text(979) + name + Get_Text(980) + Get_Betrag_DM(g.gehalt) +
               Get_Text(981) + Get_Betrag_DM(gehalt) + Get_Text(982) + Get_Betrag_DM(g.abloese);
        slot |= UMWERBEN_GEHALT;
    } else {
        text = std::string(Get_Text(983)) + verein + Get_Text(984) + name + Get_Text(985) + Get_Betrag_DM(g.abloese) +
               Get_Text((g.monate & 0x80) ? 987 : 986) + Get_Text(988);
    }
    Show_Meldung(m, text.c_str());
    Sende_Ereignis_News(m, "Spieler umworben!", text);
    // Stored last, so a slot counts as taken only once its bid exists.
    Umwerben_Angebot[s] = int32_t(slot);
}

void Ask_Umwerben_Angebot(int platz, Kaderplatz* k)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN || !Kader_Tabelle || platz < 0 || platz >= ERSTER_TRANSFER_PLATZ) return;
    const int spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    const int s = Find_Umwerben_Angebot(spieler, m) - 1;
    if (s < 0) return;
    const Transfer_Gebot g = Get_Transfer_Gebot(Satz(s), 0);
    bool bleibt = false;
    // Without the pay flag or a place record there is no question, and the transfer below goes
    // ahead if there is a bidder.
    if ((uint32_t(Umwerben_Angebot[s]) & UMWERBEN_GEHALT) && k) {
        std::string frage;
        Get_Spielername(frage, platz);
        frage += std::string(Get_Text(989)) + Get_Betrag_DM(g.gehalt) + Get_Text(990);
        if (Show_Anfrage(m, frage.c_str(), 0) == 1) {
            // his demands rise with his pay
            if (k->Gehalt > 0)
                k->Forderung = uint8_t(std::min<int64_t>(255, int64_t(k->Forderung) * g.gehalt / k->Gehalt));
            k->Gehalt = g.gehalt;
            bleibt = true;
        }
    }
    if (!bleibt && g.verein >= 0)
        Make_Transfer_Zuschlag(TRANSFERMARKT_OEFFENTLICH + s, spieler, Satz(s), 0, g.verein, 1, 0, m, 1, 1);
    // Released whichever way it ended, and after the transfer, which is still handed the slot's
    // market record.
    Freigeben(s);
}

// Empties the squad places of the slots too, while Umwerben_Reset clears nothing but the slot
// words.
void Clear_Umwerben_Angebote()
{
    for (int s = 0; s < UMWERBEN_SLOTS; s++) Freigeben(s);
}

void Umwerben_Reset()
{
    for (int32_t& a : Umwerben_Angebot) a = -1;
}
