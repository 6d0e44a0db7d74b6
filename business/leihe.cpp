/*
 * Starts and ends player loans and keeps the managers' transfer history. A loan is one packed word
 * in Leihliste with its remaining months at the same index in Leih_Monate; a word of 0 is a free
 * entry. When the months run out, Calc_Leihe_Monat places the player at his owner's club, restores
 * his contract record, takes him out of the borrower's squad and may then offer him to a human
 * borrower. The history packs each transfer into two 32-bit words, written by
 * Add_Transfer_Historie and unpacked by Get_Transfer_Historie.
 */
#include "business/leihe.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "business/angebot.h"
#include "business/transfermarkt.h"
#include "system/fehler.h"
#include "ui/requester.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/umwerben.h"
#include "world/zufall.h"

namespace {

// The months a returning player who came back from a human club with the
// loan's endless contract is given instead, when no squad place kept his own.
constexpr int RUECKKEHR_MONATE = 12;
// The private place a human borrower may buy the player through: 40 + slot.
constexpr int PRIVATER_PLATZ = 40;

std::string Vereins_Name(int verein)
{
    std::string s;
    Get_Vereinsname(s, verein | NAME_NEU);
    return s;
}

std::string Name_Von_Platz(int platz)
{
    std::string s;
    Get_Spielername(s, platz | NAME_NEU);
    return s;
}

}  // namespace

bool Steht_Im_Kader(int verein, int spieler)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++)
        if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) == spieler) return true;
    return false;
}

int Add_Leihspieler(int spieler, int besitzer, int leiher, int monate)
{
    for (int i = 0; i < LEIHEN_ANZAHL; i++) {
        if (Leihliste[i] != 0) continue;
        uint32_t w = Put_Feld(0, LEIHE_SPIELER, uint32_t(spieler));
        w = Put_Feld(w, LEIHE_BESITZER, uint32_t(besitzer));
        Leihliste[i] = Put_Feld(w, LEIHE_LEIHER, uint32_t(leiher));
        // The months are kept in one byte, so a term of 300 is stored as 255 instead of wrapping
        // to 44.
        Leih_Monate[i] = uint8_t(std::clamp(monate, 0, 255));
        return 1;
    }
    Programm_Fehler(54);
    return 0;
}

void Remove_Leihspieler(int spieler)
{
    // Leih_Monate is left as it is: the zero word alone frees the entry, and Add_Leihspieler
    // writes the months afresh.
    for (uint32_t& leihe : Leihliste)
        if (leihe != 0 && int(Get_Feld(leihe, LEIHE_SPIELER)) == spieler) leihe = 0;
    const int g = Find_Leihgabe(spieler);
    if (g >= 0) Leihgaben_Spieler[g] = KADER_LEER;
}

bool Calc_Leihe_Monat(int x)
{
    if (!Kader_Tabelle || x < 0 || x >= ERSTER_TRANSFER_PLATZ) return false;
    const int p = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    if (p >= SPIELER_ANZAHL) return false;
    int o = 0, b = 0;
    // Find_Leihspieler counts from 1, with 0 for a player not on loan, so i becomes -1 for him.
    const int i = Find_Leihspieler(p, &o, &b, nullptr) - 1;
    if (i < 0) return false;
    // A loan with 3 months left ends on the third call. One already at 0 ends at once, since the
    // guard keeps the byte from wrapping to 255.
    if (Leih_Monate[i] > 0) Leih_Monate[i]--;
    if (Leih_Monate[i] > 0) return false;

    // Given up before a place at home is looked for, so the loan is over even when none is found.
    Leihliste[i] = 0;
    const int mo = Get_Manager_Index(o), mb = Get_Manager_Index(b);
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(o, &erster, &anzahl);
    const int frei = Find_Kaderplatz_Frei(erster, anzahl);
    if (frei < 0) {
        // no room at home: he stays where he is, and the record kept for his
        // return is not needed any more
        Programm_Fehler(46);
        const int g = Find_Leihgabe(p);
        if (g >= 0) Leihgaben_Spieler[g] = KADER_LEER;
        return false;
    }
    const int g = Find_Leihgabe(p);
    // The kept record can be used only if a manager runs the owning club, a record exists, and the
    // free place has a row in the contract table. That place need not be the one he had before.
    const bool gehalten = mo >= 0 && mo < MANAGER_SLOTS && frei - erster < KADERPLATZ_PLAETZE && g >= 0;
    if (gehalten) {
        Kaderplatz_Tabelle[mo][frei - erster] = Leihgaben_Kaderplatz[g];
        Leihgaben_Spieler[g] = KADER_LEER;
        Kader_Tabelle[frei] = uint16_t(p);
    } else if (mo >= 0 && mo < MANAGER_SLOTS) {
        // no kept record (it was never made): a fresh one
        if (!Add_Spieler_Kader(mo, KADER_SPIELER_WERT | p, -1, erster)) Kader_Tabelle[frei] = uint16_t(p);
    } else {
        Kader_Tabelle[frei] = uint16_t(p);
    }
    // a record kept for a manager who no longer runs the owning club is not
    // needed any more
    if (g >= 0 && !gehalten) Leihgaben_Spieler[g] = KADER_LEER;
    // A loan to a human club wrote the contract that never runs out; back home
    // he has his own again, or a year, so that he is not kept for ever.
    if (Get_Feld(Spieler_Wort_D[p], D_VERTRAG) == 63) {
        // 0xFF stands for no contract of his own and fails the range check below. A kept 24 stays
        // 24, while 0, 63 and 0xFF all become 12.
        const int eigen = gehalten ? Kaderplatz_Tabelle[mo][frei - erster].Vertrag : 0xFF;
        const int monate = eigen > 0 && eigen < 63 ? eigen : RUECKKEHR_MONATE;
        // The contract is held both in the player's word and in the manager's record, so both get
        // the same months.
        Spieler_Wort_D[p] = Put_Feld(Spieler_Wort_D[p], D_VERTRAG, uint32_t(monate));
        if (mo >= 0 && mo < MANAGER_SLOTS && frei - erster < KADERPLATZ_PLAETZE)
            Kaderplatz_Tabelle[mo][frei - erster].Vertrag = uint8_t(monate);
    }
    // Done only after he has his place at home, so until here he stands in both squads.
    Remove_Kader_Spieler(b, p);

    const std::string b_name = Vereins_Name(b), o_name = Vereins_Name(o);
    std::string text = std::string(Get_Text(879)) + Name_Von_Platz(frei) + Get_Text(880) + Get_Text(881) + b_name +
                       Get_Text(882) + o_name + Get_Text(883);
    // The question is added only to the dialogue; text itself stays unchanged for the news below.
    if (mb >= 0 && mb < MANAGER_MENSCHEN &&
        Show_Anfrage(mb, (text + Get_Text(884)).c_str(), 1) == 1) {
        Manager_Aktuell = uint8_t(mb);
        const int s = Find_Umwerben_Platz();
        if (s < UMWERBEN_SLOTS) {
            // Raised only around this one call, so that other offers do not run as a purchase
            // after a loan.
            Angebot_Kauf_Nach_Leihe = 1;
            Set_Transfermarkt_Platz(frei, 0, Get_Zufall(90, 100), Get_Zufall(90, 100), 0, s);
            Angebot_Kauf_Nach_Leihe = 0;
            // The slot and its two squad entries were borrowed for this offer and are emptied
            // whether or not he bought.
            Umwerben_Angebot[s] = -1;
            Kader_Tabelle[ERSTER_UMWERBE_PLATZ + s] = KADER_LEER;
            Kader_Tabelle[ERSTER_TRANSFER_PLATZ + PRIVATER_PLATZ + s] = KADER_LEER;
        }
    }
    const bool mensch = (mo >= 0 && mo < MANAGER_MENSCHEN) || (mb >= 0 && mb < MANAGER_MENSCHEN);
    if (mensch) {
        // He was removed from the borrower's squad above, so finding him there again means the
        // purchase went through.
        if (Steht_Im_Kader(b, p)) text += std::string(Get_Text(885)) + b_name + Get_Text(886);
        for (int m : {mb, mo})
            if (m >= 0 && m < MANAGER_MENSCHEN) Sende_Ereignis_News(m, "Nach Leihen gekauft!", text);
    }
    // Both squads have changed, so both line-ups are made anew, with the human mode for a club
    // that has a manager.
    Make_Aufstellung(b, mb >= 0 ? AUFSTELLUNG_MENSCH : AUFSTELLUNG_VOLL);
    Make_Aufstellung(o, mo >= 0 ? AUFSTELLUNG_MENSCH : AUFSTELLUNG_VOLL);
    return true;
}

Transfer_Eintrag Get_Transfer_Historie(int m, int i)
{
    // Stays all zero for a manager or entry out of range, which is what the caller then gets.
    Transfer_Eintrag e{};
    if (m < 0 || m >= MANAGER_MENSCHEN || i < 0 || i >= TRANSFER_HISTORIE) return e;
    const uint32_t a = uint32_t(Manager[m].Transfer_Historie[0][i]);
    const uint32_t b = uint32_t(Manager[m].Transfer_Historie[1][i]);
    e.gekauft = (a & TH_KAUF) != 0;
    e.leihe = (a & TH_LEIHE) != 0;
    e.tag = int(Get_Feld(a, TH_TAG));
    e.abloese = int32_t(Get_Feld(a, TH_ABLOESE));
    e.spieler_name = int(Get_Feld(b, TH_SPIELER_NAME));
    e.verein_name = int(Get_Feld(b, TH_VEREIN_NAME));
    return e;
}

void Add_Transfer_Historie(int m, int gekauft, int verein, int spieler, int32_t abloese, int leihe)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[m];
    // Both word rows move down one place together, so that index i still names one transfer; the
    // oldest entry drops out. The ranges overlap, hence memmove.
    for (int k = 0; k < 2; k++)
        std::memmove(&mg.Transfer_Historie[k][1], &mg.Transfer_Historie[k][0], (TRANSFER_HISTORIE - 1) * sizeof(int32_t));
    uint32_t a = (gekauft ? TH_KAUF : 0) | (leihe ? TH_LEIHE : 0);
    a = Put_Feld(a, TH_TAG, std::min<uint32_t>(Tag_Absolut, TH_TAG.maske));
    // Stored in steps of 10,000 and held to 13 bits: 12,345,678 becomes 1,234, anything from
    // 81,910,000 up becomes 8,191, and a negative fee becomes 0.
    a = Put_Feld(a, TH_ABLOESE, uint32_t(std::clamp<int32_t>(abloese / 10000, 0, int32_t(TH_ABLOESE.maske))));
    const bool mit_verein = verein >= 0 && verein < VEREINE_ANZAHL && Vereinsname_Offset;
    // The history keeps name offsets instead of club and player numbers; 0xFFFF marks a missing
    // name.
    const uint32_t v_name = mit_verein ? Vereinsname_Offset[verein] : 0xFFFF;
    const uint32_t s_name =
        spieler >= 0 && spieler < SPIELER_ANZAHL && Spielername_Offset ? Spielername_Offset[spieler] : 0xFFFF;
    mg.Transfer_Historie[0][0] = int32_t(a);
    mg.Transfer_Historie[1][0] = int32_t(Put_Feld(Put_Feld(0, TH_SPIELER_NAME, s_name), TH_VEREIN_NAME, v_name));
    if (mg.Transfer_Anzahl < TRANSFER_HISTORIE_ZAEHLT) mg.Transfer_Anzahl++;
}
