#include "match/spielstart.h"

#include "business/fitness.h"
#include "business/spielerpflege.h"
#include "business/spielstaerke.h"
#include "match/elfmeter.h"
#include "match/ergebnis.h"
#include "match/spiel_laeuft.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "world/team.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

// The match markers of the human managers' squad places and nobody marked as
// having played today yet.
void Spielmarken_Setzen()
{
    for (int platz = 0; platz < ERSTER_TRANSFER_PLATZ; platz++) {
        const int spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (spieler < SPIELER_ANZAHL) Spieler_Wort_B[spieler] &= ~B_SPIELTAG_FLAG;
    }
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        int erster, anzahl;
        Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
        for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
            const uint16_t e = Kader_Tabelle[erster + i];
            Kaderplatz_Tabelle[m][i].Spielmarke = (e & KADER_ELF)    ? SPIELMARKE_ELF
                                                  : (e & KADER_BANK) ? SPIELMARKE_BANK
                                                                     : SPIELMARKE_KEIN_KADER;
        }
    }
}

// Kick-off of a pairing: false when it is not played today (a club
// missing, or a league match postponed to another date). Otherwise its
// result starts at 0:0 and both sides get their strengths and tactics.
bool Anpfiff(Spielrunde* r, int p)
{
    const int heim = r->Paare[2 * p];
    const int gast = r->Paare[2 * p + 1];
    if (heim >= VEREINE_ANZAHL || gast >= VEREINE_ANZAHL) return false;
    if (r->Art == 0) {
        if (!Is_Liga_Marke(r->Liga_Ergebnis[p], ERGEBNIS_OFFEN)) return false;
        r->Liga_Ergebnis[p] = Make_Liga_Ergebnis(0, 0);
    } else if (r->Ergebnis) {
        r->Ergebnis[p] = Make_Ergebnis_Wort(0, 0, MARKE_NORMAL);
    }
    // the strengths are a day buffer: nothing of an earlier day's match
    // reaches the tactics of this one
    *Get_Spielstaerke(r, p) = Spielstaerke{};
    // the ratings read the pairing's weather
    Spielzustand.Wetter = r->Wetter[p];
    Spielzustand.Temperatur = r->Temperatur[p];
    Calc_Spielstaerke(r, p, 0, heim, gast);
    Change_Taktik_Computer(heim, gast, 0, 0, p, 0, 0, r);
    Calc_Spielstaerke(r, p, 1, gast, heim);
    Change_Taktik_Computer(gast, heim, 0, 0, p, 1, 0, r);
    return true;
}

// After the last whistle: the club records, the managers' results and the
// players' upkeep.
void Nach_Dem_Spiel(Spielrunde* r, int p)
{
    int h = 0, g = 0;
    Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
    if (r->Art == 0) Add_Vereinsstatistik(uint32_t(r->Paare[2 * p]) | uint32_t(r->Paare[2 * p + 1]) << 16,
                                          uint32_t(h) | uint32_t(g) << 8);
    Set_Manager_Ergebnis(r, p, h, g);
    Spieltag_Spielerpflege(r, p);
}

}  // namespace

void Spielstart()
{
    if (Kader_Tabelle && Spieler_Wort_B) Spielmarken_Setzen();
    Spielzustand_Ohne_Paarung();
    uint32_t gespielt[SPIELRUNDEN_MAX] = {};
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        Aktuelle_Spielrunde = r;
        Spielrunde_Tagespuffer(r);
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++) {
            if (Anpfiff(r, p)) gespielt[k] |= 1u << p;
            else r->Entschieden |= 1u << p;
        }
    }
    if (Hallen_Spiel) {
        Spiel_Laeuft(1, 20, 0, 0);
        Spiel_Laeuft(21, 40, 0, 0);
    } else {
        Spiel_Laeuft(1, 45, 0, 0);
        Spiel_Laeuft(46, 90, 4, 0);
        Spiel_Laeuft(91, 105, 0, 1);
        Spiel_Laeuft(106, 120, 1, 1);
    }
    Elfer();
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        Aktuelle_Spielrunde = r;
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++)
            if (gespielt[k] & (1u << p)) {
                Nach_Dem_Spiel(r, p);
                r->Entschieden |= 1u << p;  // a shoot-out has decided the last ones
            }
    }
    for (int k = 0; k < Spielrunden_Anzahl; k++) Spielrunde_Puffer_Frei(&Spielrunden[k]);
    Aktuelle_Spielrunde = nullptr;
    Spielzustand_Ohne_Paarung();
}
