#include "business/transfermarkt.h"

#include "business/leihe.h"
#include "business/spielerwert.h"
#include "match/spieltag.h"
#include "system/bytes.h"
#include "system/fehler.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

uint8_t Transfermarkt_Plaetze[TRANSFERMARKT_PLAETZE][TRANSFERMARKT_GROESSE];

namespace {

constexpr int BIETER = 4;
constexpr int LEIHE = 0x80;

int16_t Lies16(const uint8_t* p) { return int16_t(p[0] | p[1] << 8); }
int32_t Lies32(const uint8_t* p) { return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24); }
void Schreib16(uint8_t* p, int32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Schreib32(uint8_t* p, int32_t v)
{
    for (int i = 0; i < 4; i++) p[i] = uint8_t(uint32_t(v) >> (8 * i));
}

int Platz_Von_Satz(const uint8_t* satz)
{
    for (int i = 0; i < TRANSFERMARKT_PLAETZE; i++)
        if (satz == Transfermarkt_Plaetze[i]) return i;
    return -1;
}

void Bieter_Leeren(uint8_t* satz)
{
    for (int k = 0; k < BIETER; k++) Schreib16(satz + TM_BIETER + 2 * k, -1);
}

bool Ist_Mensch(int verein) { return verein >= 0 && verein < VEREINE_ANZAHL && (Vereins_Flags[verein] & F_MENSCH); }

// The index of the player in the club's squad range, -1 when he is not there.
int Finde_Im_Kader(int verein, int spieler, int* erster)
{
    int anzahl = 0;
    Get_Kader_Bereich(verein, erster, &anzahl);
    for (int i = 0; i < anzahl; i++)
        if ((Kader_Tabelle[*erster + i] & KADER_SPIELER_MASKE) == spieler) return i;
    return -1;
}

int Mittel_Staerke(int verein)
{
    int16_t s = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(verein, 499, &s, &n);
    return s;
}

}  // namespace

Transfer_Gebot Get_Transfer_Gebot(const uint8_t* satz, int k)
{
    return {Lies16(satz + TM_BIETER + 2 * k), Lies32(satz + TM_GEBOT_GEHALT + 4 * k),
            Lies32(satz + TM_GEBOT_ABLOESE + 4 * k), satz[TM_GEBOT_MONATE + k]};
}

int Get_Vierter_Bieter(int platz)
{
    if (platz < 0 || platz >= TRANSFERMARKT_PLAETZE) return -1;
    return Lies16(Transfermarkt_Plaetze[platz] + TM_BIETER + 2 * 3);
}

void Handle_Transfermarkt_Tag(int) {}

int Count_Auslaender(int verein, int erster, int anzahl, int land)
{
    if (!Kader_Tabelle) return 0;
    int n = 0;
    for (int i = 0; i < anzahl; i++) {
        const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        if (spieler < SPIELER_ANZAHL && Get_Spieler_Land(spieler) != land) n++;
    }
    for (uint32_t l : Leihliste) {
        const int spieler = int(Get_Feld(l, LEIHE_SPIELER));
        if (l && int(Get_Feld(l, LEIHE_BESITZER)) == verein && spieler < SPIELER_ANZAHL && Get_Spieler_Land(spieler) != land)
            n++;
    }
    return n;
}

void Handle_Assistent_Transfer(int, uint8_t* satz, int zuschlag, int)
{
    const int i = satz ? Platz_Von_Satz(satz) : -1;
    if (i < 0 || !Kader_Tabelle || !Spieler_Wort_A) return;
    int j = 0;
    while (j < BIETER && Lies16(satz + TM_BIETER + 2 * j) != -1) j++;
    const int spieler = Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] & KADER_SPIELER_MASKE;
    if (j == BIETER || spieler >= SPIELER_ANZAHL) return;
    const int verkaeufer = Lies16(satz + TM_VERKAEUFER) & 0x7FFF;
    const uint32_t wa = Spieler_Wort_A[spieler];
    const int a = int(Get_Feld(wa, A_FAEHIGKEIT_1) + Get_Feld(wa, A_FAEHIGKEIT_2)) / 2;
    const int e = Get_Spieler_Land(spieler);

    int bester = -1, abstand = 0;
    for (int c = 0; c < LIGA_VEREINE; c++) {
        if (c == verkaeufer || Ist_Mensch(c)) continue;
        bool bietet = false;
        for (int k = 0; k < j; k++) bietet |= Lies16(satz + TM_BIETER + 2 * k) == c;
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(c, &erster, &anzahl);
        if (bietet || Find_Kaderplatz_Frei(erster, anzahl) < 0) continue;
        // a bid for a place is the strict pass: two below the country's
        // limit of players from elsewhere
        const bool deutsch = c < LIGA_VEREINE_DEUTSCH;
        const int k = deutsch ? 0 : Get_Liga_Stufe(c);
        if (e != k && Count_Auslaender(c, erster, anzahl, k) > (deutsch ? 6 : 5) - 2) continue;
        const int d = std::abs(a - Mittel_Staerke(c));
        if (bester < 0 || d < abstand) bester = c, abstand = d;
    }
    if (bester < 0) return;

    const int jahre = Get_Zufall(1, 4);
    const int s = Get_Zufall(90, 95);
    const int f = zuschlag ? Get_Zufall(120, 150) : s;
    // the asking values a bid of these years is measured against
    const uint32_t forderung = uint32_t(Lies32(satz + TM_FORDERUNG)) / 10000 * 10000;
    const uint32_t gehalt = uint32_t(100 + 20 * (jahre - 1)) * uint32_t(Lies32(satz + TM_GEHALT)) / 10000 * 100;
    Schreib16(satz + TM_BIETER + 2 * j, bester);
    Schreib32(satz + TM_GEBOT_ABLOESE + 4 * j, int32_t(uint64_t(f) * forderung / 1000000 * 10000));
    Schreib32(satz + TM_GEBOT_GEHALT + 4 * j, int32_t(uint64_t(gehalt) * uint32_t(s) / 10000 * 100));
    satz[TM_GEBOT_MONATE + j] = uint8_t(12 * jahre);
    std::memset(satz + TM_GEBOT_BONI + 7 * j, 0, 7);
}

int Set_Transfermarkt_Platz(int x, int, int prozent, int min_gehalt, int still, int s)
{
    if (s < 0 || s >= 4 || x < 0 || x >= ERSTER_TRANSFER_PLATZ || !Kader_Tabelle) return 0;
    const int i = TRANSFERMARKT_OEFFENTLICH + s;
    uint8_t* satz = Transfermarkt_Plaetze[i];
    const int spieler = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    const int verkaeufer = Get_Verein_Von_Platz(x);
    uint32_t verkaeufer_feld = uint32_t(verkaeufer < 0 ? KEIN_VEREIN : verkaeufer);
    int32_t mindest = 0;
    if (!still && Ist_Mensch(verkaeufer)) {
        verkaeufer_feld |= 0x8000;
        int erster = 0;
        const int k = Finde_Im_Kader(verkaeufer, spieler, &erster);
        if (k >= 0 && k < KADERPLATZ_PLAETZE && Manager_Aktuell < MANAGER_MENSCHEN)
            mindest = Kaderplatz_Tabelle[Manager_Aktuell][k].Gehalt;
    }
    Schreib16(satz + TM_VERKAEUFER, int32_t(verkaeufer_feld));
    Bieter_Leeren(satz);
    satz[TM_PROZENT] = uint8_t(prozent);
    satz[TM_MIN_GEHALT] = uint8_t(min_gehalt);
    int32_t wert = 0, gehalt = 0;
    Calc_Spielerwert(x, 0, prozent, &wert, &gehalt, 1, 0);
    Schreib32(satz + TM_FORDERUNG, int32_t(uint32_t(wert) / 1000 * 1000));
    Schreib32(satz + TM_GEHALT, gehalt < mindest ? mindest : gehalt);
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = uint16_t(spieler);
    return still ? 1 : 0;
}

int Make_Transfer_Zuschlag(int, int spieler, uint8_t* satz, int k, int verein, int angenommen, int, int s_manager,
                           int, int direkt)
{
    if (!satz || !direkt || !angenommen || k < 0 || k >= BIETER || Ist_Mensch(verein) || !Kader_Tabelle) return 0;
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return 0;
    const int verkaeufer = Lies16(satz + TM_VERKAEUFER) & 0x7FFF;
    int v_erster = 0;
    const int v_index = verkaeufer == KEIN_VEREIN ? -1 : Finde_Im_Kader(verkaeufer, spieler, &v_erster);
    if (verkaeufer != KEIN_VEREIN && v_index < 0) {
        Programm_Fehler(30);
        return 0;
    }
    const Transfer_Gebot g = Get_Transfer_Gebot(satz, k);
    int k_erster = 0, k_anzahl = 0;
    Get_Kader_Bereich(verein, &k_erster, &k_anzahl);
    const int frei = Find_Kaderplatz_Frei(k_erster, k_anzahl);
    if (frei < 0) {
        Show_Hinweis(Get_Text(819));
        return 0;
    }
    const bool mensch = s_manager >= 0 && s_manager < MANAGER_MENSCHEN;
    int32_t ausgleich = 0;
    if (mensch && v_index < KADERPLATZ_PLAETZE) {
        // the player will not earn less over his contract without a compensation
        const Kaderplatz& kp = Kaderplatz_Tabelle[s_manager][v_index];
        const int64_t monate = (g.monate & LEIHE) ? (g.monate & 0x7F) : (kp.Vertrag & 0x3F);
        const int64_t alt = int64_t(kp.Gehalt) * monate, neu = int64_t(g.gehalt) * monate;
        if (Get_Zufall(90, 100) * alt > neu * 100) {
            ausgleich = int32_t(std::max<int64_t>((alt - neu) / 1000 * 1000, 1000));
            const std::string frage = std::string(Get_Text(868)) + Get_Betrag_DM(ausgleich) + ".";
            if (Show_Anfrage(s_manager, frage.c_str(), 0x0305) != 1) {
                Show_Meldung(s_manager, Get_Text(869));
                return 0;
            }
        }
        Sonstiges_Flag = 1;
        Book_Geld(s_manager, -g.abloese, 1);
        Manager[s_manager].Transfer_Netto -= g.abloese;
        if (ausgleich) {
            Sonstiges_Flag = 1;
            Book_Geld(s_manager, ausgleich, 1);
        }
    }
    const int monate = g.monate & 0x7F;
    Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_VERTRAG, uint32_t(monate > 63 ? 63 : monate));
    Kader_Tabelle[frei] = uint16_t(spieler);
    Remove_Kader_Spieler(verkaeufer, spieler);
    Set_Rueckennummer(spieler, k_erster);
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    return 1;
}

void Remove_Kader_Spieler(int verein, int spieler)
{
    if (!Kader_Tabelle) return;
    if (verein == KEIN_VEREIN || verein < 0) {
        for (int p = ERSTER_TRANSFER_PLATZ; p < KADER_TABELLE_GROESSE && p < ERSTER_TRANSFER_PLATZ + 144; p++)
            if ((Kader_Tabelle[p] & KADER_SPIELER_MASKE) == spieler) Kader_Tabelle[p] = KADER_LEER;
        return;
    }
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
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
    for (auto& satz : Transfermarkt_Plaetze) Bieter_Leeren(satz);
}
