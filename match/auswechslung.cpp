#include "match/auswechslung.h"

#include "business/spielstaerke.h"
#include "match/konferenz.h"
#include "match/spielrunde.h"
#include "match/spielzustand.h"
#include "match/spieltag.h"
#include "match/spiel_anzeige.h"
#include "system/einstellungen.h"
#include "world/formation.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr uint16_t KADER_GEWECHSELT = 0x2000;
constexpr int BANK_ERSTER = 11;
constexpr int ELF = 11;

int Wechsel_Zahl(int verein) { return (Vereins_Zustand[verein] >> 5) & 7; }

int Limit()
{
    const int limit = Option_Auswechsellimit;
    return limit ? limit : AUSWECHSELLIMIT_STANDARD;
}

// The human manager of a club whose choice records count (0-3), else -1.
int Mensch_Von(int verein)
{
    int m = 255;
    return Get_Manager_Von_Verein(verein, &m) && m < FORMATION_MANAGER ? m : -1;
}

int Spieler_Auf(int platz) { return Kader_Tabelle[platz] & KADER_SPIELER_MASKE; }
int Linie_Von(int spieler) { return int(Get_Feld(Spieler_Wort_B[spieler], B_POSITION)); }
int Tendenz(int spieler) { return int(Get_Feld(Spieler_Wort_A[spieler], A_LINKS_RECHTS)); }

// The bench player who suits the reason best, -1 none: a keeper for a
// keeper, a man of the same line for a replaced one, the right tendency for
// a tactical change, anyone for a random one.
int Waehle_Rein(int erster, int anzahl, int verein, int raus, int grund)
{
    const int ende = std::min(anzahl, verein >= LIGA_VEREINE_DEUTSCH ? 16 : 17);
    int beste = -1, beste_punkte = 0;
    for (int i = BANK_ERSTER; i < ende; i++) {
        const uint16_t e = Kader_Tabelle[erster + i];
        const int spieler = e & KADER_SPIELER_MASKE;
        if (spieler == KADER_LEER) break;
        if (spieler >= SPIELER_ANZAHL || (grund >= GRUND_ERSATZ && i == raus)) continue;
        const uint32_t b = Spieler_Wort_B[spieler];
        if (!(e & KADER_BANK) || Get_Feld(b, B_AUSFALL) != 0 || (b & B_SPIELTAG_FLAG)) continue;
        const int position = Linie_Von(spieler);
        if (position == POS_TOR && grund != GRUND_ERSATZ) continue;
        int bonus = 0;
        if (grund == GRUND_ERSATZ) bonus = position == POS_TOR ? 4096 : 0;
        else if (grund > GRUND_ERSATZ && grund <= GRUND_ERSATZ + 3) bonus = 768 - 256 * std::abs(position - (grund - 20));
        else if (grund < GRUND_ZUFALL) bonus = 112 - 16 * std::abs(Tendenz(spieler) - std::min(grund, 7));
        else if (grund < GRUND_ERSATZ) bonus = Get_Zufall(0, 99);
        const int punkte = (bonus + Calc_Spielerstaerke(Spieler_Wort_A[spieler], 0)) * 4 + position;
        if (beste < 0 || punkte > beste_punkte) {
            beste = i;
            beste_punkte = punkte;
        }
    }
    return beste;
}

// The starter who goes off for a tactical or random change, -1 none: the
// one who fits the change least, a keeper only now and then for a keeper.
int Waehle_Raus(int erster, int anzahl, int rein, int grund)
{
    const int rein_position = Linie_Von(Spieler_Auf(erster + rein));
    const bool rein_torwart = rein_position == POS_TOR;
    int beste = -1, beste_punkte = 0;
    for (int i = 0; i < ELF && i < anzahl; i++) {
        const uint16_t e = Kader_Tabelle[erster + i];
        const int spieler = e & KADER_SPIELER_MASKE;
        if (!(e & KADER_ELF) || spieler >= SPIELER_ANZAHL) continue;
        const int position = Linie_Von(spieler);
        if (position == POS_TOR) {
            if (!rein_torwart || Get_Zufall(0, 3) != 0) continue;
        } else if (rein_torwart) {
            continue;
        }
        const uint32_t a = Spieler_Wort_A[spieler];
        const int bonus = grund < GRUND_ZUFALL ? 32 * std::abs(Tendenz(spieler) - std::min(grund, 7))
                                               : 64 * std::abs(rein_position - position);
        const int punkte = bonus + 330 + int(Get_Feld(a, A_FAEHIGKEIT_2) + Get_Feld(a, A_FAEHIGKEIT_1)) -
                           int(Get_Feld(a, A_FORM)) / 3;
        if (beste < 0 || punkte > beste_punkte) {
            beste = i;
            beste_punkte = punkte;
        }
    }
    return beste;
}

// The club's side in the current pairing, -1 when it does not play there.
int Seite_Von(int verein)
{
    const Spielrunde* r = Aktuelle_Spielrunde;
    const int p = Spielzustand.Paarung;
    if (!r || !r->Paare || p >= r->Anzahl) return -1;
    if (r->Paare[2 * p] == verein) return 0;
    return r->Paare[2 * p + 1] == verein ? 1 : -1;
}

// Whether a statistics board of the conference shows the club.
bool Auf_Tafel(int verein)
{
    // the home clubs of the boards first, then their away clubs; what stands
    // behind the boards in use is left from boards of earlier minutes or days
    for (int b = 0; b < Konferenz_Liste.Anzahl && b < KONFERENZ_MAX; b++)
        if (Konferenz_Liste.Verein[b] == verein || Konferenz_Liste.Verein[KONFERENZ_MAX + b] == verein) return true;
    return false;
}

}  // namespace

int Make_Auswechslung(int verein, int platz, int grund)
{
    if (verein < 0 || (verein >= LIGA_VEREINE && verein != NATIONALTEAM_HEIM)) return 0;
    if (!Kader_Tabelle || !Spieler_Wort_A || !Vereins_Zustand) return 0;
    const int benutzt = Wechsel_Zahl(verein);
    const int m = Mensch_Von(verein);
    // a random change keeps one substitution in reserve for an injury
    if (grund == GRUND_ZUFALL && ((m >= 0 && Formation_Wahl[m][1] == 0) || benutzt >= Limit() - 1)) return 0;

    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    if (grund >= GRUND_ERSATZ && (platz < 0 || platz >= anzahl)) return 0;
    const int rein = Waehle_Rein(erster, anzahl, verein, platz, grund);
    if (rein < 0) return 0;
    const int raus = grund >= GRUND_ERSATZ ? platz : Waehle_Raus(erster, anzahl, rein, grund);
    if (raus < 0 || benutzt >= Limit()) return 0;

    const int seite = Seite_Von(verein);
    // the message goes to the board that shows the club; the clubs nobody
    // watches change unseen
    if (seite >= 0 && Get_Spiel_Anzeige().Offen() && Auf_Tafel(verein)) Show_Auswechslung(verein, raus, rein, seite);

    int mg = 255;
    Get_Manager_Von_Verein(verein, &mg);
    Swap_Kaderplaetze(mg < MANAGER_SLOTS ? mg : -1, raus, rein, erster + raus, erster + rein);
    uint16_t& kommt = Kader_Tabelle[erster + raus];
    uint16_t& geht = Kader_Tabelle[erster + rein];
    kommt = uint16_t((kommt & ~(KADER_GEWECHSELT | KADER_BANK | KADER_ELF)) | KADER_ELF);
    geht = uint16_t((geht & ~(KADER_GEWECHSELT | KADER_BANK | KADER_ELF)) | KADER_BANK);
    Spieler_Wort_B[kommt & KADER_SPIELER_MASKE] |= B_SPIELTAG_FLAG;

    if (m >= 0) {
        // the line-up follows a preset that suits the change: defensive when
        // leading, offensive when behind
        const int t = grund < 9 ? grund / 2 : Manager[m].Taktik_Werte[0];
        const uint8_t preset = Formation_Wahl[m][0];
        Formation_Wahl[m][0] = uint8_t(4 - std::min(t, 3));
        Make_Aufstellung(verein, AUFSTELLUNG_ELF);
        Formation_Wahl[m][0] = preset;
    } else {
        Make_Aufstellung(verein, AUFSTELLUNG_ELF);
    }
    Vereins_Zustand[verein] = uint16_t((Vereins_Zustand[verein] & ~0xE0u) | ((benutzt + 1) << 5));
    return 1;
}

void Show_Auswechslung(int verein, int raus, int rein, int seite)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    if (Aktuelle_Spielrunde) anzeige.Spielstand(Aktuelle_Spielrunde, Spielzustand.Paarung, seite);
    anzeige.Ticker(Get_Text(848));
    anzeige.Ticker(Get_Text(849));
    std::string zeile;
    Get_Vereinsname(zeile, verein);
    anzeige.Ticker(zeile);
    zeile = Get_Text(850);
    Get_Spielername(zeile, erster + raus);
    anzeige.Ticker(zeile);
    zeile = Get_Text(851);
    Get_Spielername(zeile, erster + rein);
    anzeige.Ticker(zeile);
    anzeige.Warte_Option(14);
}

namespace {

struct Kandidat {
    int index;   // in the club's squad
    int spieler;
    int punkte;
    int x, y;
};

// The starters of a club in the given lines with their pitch positions.
std::vector<Kandidat> Starter(int manager, int verein, int linie_a, int linie_b)
{
    std::vector<Kandidat> liste;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
        const uint16_t e = Kader_Tabelle[erster + i];
        const int spieler = e & KADER_SPIELER_MASKE;
        if (!(e & KADER_ELF) || spieler >= SPIELER_ANZAHL) continue;
        const int position = Linie_Von(spieler);
        if (position != linie_a && position != linie_b) continue;
        Kandidat k{i, spieler, 0, 0, 0};
        Get_Spieler_Position(manager, verein, i, &k.x, &k.y);
        liste.push_back(k);
    }
    return liste;
}

void Sortiere(std::vector<Kandidat>& liste)
{
    std::stable_sort(liste.begin(), liste.end(), [](const Kandidat& a, const Kandidat& b) { return a.punkte > b.punkte; });
}

bool Ist_Mensch(int m) { return m >= 0 && m < FORMATION_MANAGER; }

}  // namespace

void Set_KI_Manndeckung(int mc, int c, int mo, int o, int a, int b)
{
    if (Hallen_Spiel || c < 0 || o < 0 || c >= LIGA_VEREINE || o >= LIGA_VEREINE) return;
    if (!Ist_Mensch(mc) && !Ist_Mensch(mo)) return;
    if (!Kader_Tabelle || !Spieler_Wort_A) return;
    if (Ist_Mensch(mo))
        for (Kaderplatz& k : Kaderplatz_Tabelle[mo]) k.Gedeckt[1] = KADER_LEER;
    if (Ist_Mensch(mc)) {
        if (!Formation_Wahl[mc][3]) return;
        for (Kaderplatz& k : Kaderplatz_Tabelle[mc]) k.Gedeckt[0] = KADER_LEER;
        b = Manager[mc].Bewertung[1] / 16 + 40;
    }
    const int pos_c = Ist_Mensch(mc) ? mc : -1;
    const int pos_o = Ist_Mensch(mo) ? mo : -1;

    // the danger of a forward: his line, strength, urge to attack and record
    std::vector<Kandidat> gefahr = Starter(pos_o, o, POS_MITTELFELD, POS_ANGRIFF);
    for (Kandidat& k : gefahr) {
        const uint32_t wa = Spieler_Wort_A[k.spieler];
        k.punkte = (Linie_Von(k.spieler) - 2) * 64 + Calc_Spielerstaerke(wa, 0) + 8 * Tendenz(k.spieler) +
                   4 * int(Get_Feld(Spieler_Wort_C[k.spieler], C_VORLAGEN)) +
                   8 * int(Get_Feld(Spieler_Wort_B[k.spieler], B_TORE));
    }
    Sortiere(gefahr);
    std::vector<Kandidat> decker = Starter(pos_c, c, POS_ABWEHR, POS_MITTELFELD);

    for (size_t k = 0; k < gefahr.size(); k++) {
        const Kandidat& g = gefahr[k];
        const int vorrang = k < 3 ? 10 * (3 - int(k)) : 0;
        if (Get_Zufall(0, 100) + vorrang <= 100 - a) continue;
        // a strong marker with the marking skill standing near the man
        for (Kandidat& d : decker) {
            d.punkte = Calc_Spielerstaerke(Spieler_Wort_A[d.spieler], 0) +
                       16 * int((Spieler_Wort_C[d.spieler] >> 8) & 3) +
                       4 * (527 - std::abs(g.x - d.x) + std::abs(g.y - d.y));
        }
        Sortiere(decker);
        for (size_t j = 0; j < decker.size(); j++) {
            if (Get_Zufall(0, 100) >= b) continue;
            if (Ist_Mensch(mo) && g.index < KADERPLATZ_PLAETZE)
                Kaderplatz_Tabelle[mo][g.index].Gedeckt[1] = uint16_t(decker[j].spieler);
            if (Ist_Mensch(mc)) Kaderplatz_Tabelle[mc][decker[j].index].Gedeckt[0] = uint16_t(g.spieler);
            decker.erase(decker.begin() + long(j));
            break;
        }
    }
}

int Count_Elf_Ausfaelle(int erster, int ende)
{
    if (!Kader_Tabelle) return 0;
    int n = 0;
    for (int i = std::max(erster, 0); i < ende && i < KADER_TABELLE_GROESSE; i++) {
        const uint16_t e = Kader_Tabelle[i];
        const int spieler = e & KADER_SPIELER_MASKE;
        if ((e & KADER_ELF) && spieler < SPIELER_ANZAHL && !Is_Land_Markiert(Get_Spieler_Land(spieler))) n++;
    }
    return n;
}
