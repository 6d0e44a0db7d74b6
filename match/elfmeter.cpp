#include "match/elfmeter.h"

#include "match/ergebnis.h"
#include "match/konferenz.h"
#include "match/schuetze.h"
#include "match/spiel_laeuft.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "match/stadion_aussehen.h"
#include "match/szene_aufnahme.h"
#include "match/spiel_anzeige.h"
#include "system/protokoll.h"
#include "world/liga_ergebnisse.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>

namespace {

constexpr int SCHUETZEN_MERKEN = 12;
constexpr int SUCHE_VERSUCHE = 100;
// club flags that show a pairing (a human club, or one shown quietly)
constexpr uint8_t F_GEZEIGT = F_MENSCH | F_MARKIERT;

struct Schuetzen_Liste {
    uint16_t spieler[SCHUETZEN_MERKEN];
    int anzahl = 0;
    bool Hat(int s) const { return std::find(spieler, spieler + anzahl, s) != spieler + anzahl; }
};

// A taker who has not kicked yet; once nobody new turns up in 100 tries
// everybody may kick again.
int Find_Elfmeter_Schuetze(int verein, Schuetzen_Liste& liste)
{
    if (verein >= LIGA_VEREINE && verein != NATIONALTEAM_HEIM) return KEIN_SPIELER;
    for (;;) {
        for (int versuch = 0; versuch < SUCHE_VERSUCHE; versuch++) {
            const int s = Find_Schuetze(verein, ROLLE_STANDARD, KEIN_SPIELER);
            if (s == KEIN_SPIELER || !liste.Hat(s)) return s;
        }
        if (liste.anzahl == 0) return KEIN_SPIELER;
        liste.anzahl = 0;
    }
}


// The replay of a shown kick: a recording of its header alone, scene kind
// penalty, the tally (this kick counted) as its score and no keeper.
void Elfmeter_Szene(Spielrunde* r, int p, const uint16_t paar[2], int seite, int schuetze, int tor,
                    const uint8_t tally[2])
{
    Start_Szene_Aufnahme();
    uint8_t aussehen[STADION_AUSSEHEN_GROESSE];
    Stadion_Aussehen_Schreiben(*Set_Stadion_Aussehen(paar[0], paar[1], Runden_Index(r), p), aussehen);
    const uint8_t standard = Spielzustand.Standard;
    Spielzustand.Standard = 2;
    Zufall_Spiel_Zustand = Get_Zufall(20, 30) * 1030;
    Spielzustand.Torwart = KEIN_SPIELER;
    Write_Szene_Kopf(paar[0], paar[1], schuetze, KEIN_SPIELER, 0, seite, 0, KEIN_SPIELER, aussehen);
    Spielzustand.Standard = standard;
    Szenen_Aufnahme->daten[KOPF_TOR] = uint8_t(tor ? 1 : 0);
    Szenen_Aufnahme->daten[KOPF_TORE_HEIM] = tally[0];
    Szenen_Aufnahme->daten[KOPF_TORE_GAST] = tally[1];
    Show_Torszene_3D(paar[0], paar[1], Spielzustand.Minute, 2, tor ? 0 : 1);
    Szenen_Aufnahme = Free_Szene_Aufnahme();
}

}  // namespace

void Play_Elfmeterschiessen(Spielrunde* r, int p, uint8_t tally[2], const uint16_t paar[2], int zeigen)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    int uebrig = 5, serie = 5;
    const int erste = Get_Zufall(0, 1);
    uint8_t erzwungen = uint8_t(Get_Zufall_Spiel(0, 1));
    Schuetzen_Liste liste[2];
    int seite = erste;
    // The player sees his own club's kicks also with the live display
    // switched off: it opens for them (as the day's first opening where the
    // matches did not open it) and closes again after the last one, so its
    // delays stand on its own picture and on no other. The day's mark of an
    // opened display stays as the matches left it: a cup round's newspaper
    // after a day with the display off does not wait on what a closed
    // display left on the screen.
    const bool oeffnen = zeigen && !anzeige.Offen();
    const bool gesperrt = anzeige.Gesperrt();
    if (oeffnen) {
        anzeige.Sperren(false);
        anzeige.Oeffnen(!Anzeige_Heute_Offen);
    }
    for (;;) {
        if (uebrig == 0 && tally[0] != tally[1]) break;
        for (int n = 0; n < 2; n++) {
            seite = n == 0 ? erste : 1 - erste;
            const int andere = 1 - seite;
            // from 11:11 the two kicks of a round go opposite ways
            if (n == 0 && tally[0] == 11 && tally[1] == 11) erzwungen |= 0x80;
            erzwungen ^= 1;
            const int verein = paar[seite];
            const int schuetze = Find_Elfmeter_Schuetze(verein, liste[seite]);
            if (schuetze != KEIN_SPIELER && liste[seite].anzahl < SCHUETZEN_MERKEN)
                liste[seite].spieler[liste[seite].anzahl++] = uint16_t(schuetze);
            if (zeigen) {
                anzeige.Spielstand(r, p, seite);
                anzeige.Elfmeter_Schuss(serie == 1 ? 1 : 5 - uebrig + 1, serie, schuetze);
                for (int i = 0; i < 4; i++) anzeige.Warte_Option(12);
            }
            const int tor = Shoot_Elfmeter(schuetze, zeigen, erzwungen);
            // counted before its replay: the display comes back from the
            // scene with the tally the scene's panel showed
            if (tor) tally[seite]++;
            if (zeigen) {
                int h = tally[0], g = tally[1];
                Access_Ergebnis(r, 1, p, &h, &g, 0, MARKE_ELFMETER, 0);
            }
            if (zeigen && anzeige.Offen() && !anzeige.Gesperrt()) Elfmeter_Szene(r, p, paar, seite, schuetze, tor, tally);
            Add_Spiel_Ereignis(r, verein, tor ? 0 : 1, schuetze, 121);
            Add_Spiel_Ereignis(r, verein, 2, KEIN_SPIELER, 1);
            if (uebrig > 0) {
                const int eigen = tally[seite], fremd = tally[andere];
                if (fremd > eigen + uebrig - 1 || eigen > fremd + uebrig - n) {
                    uebrig = 0;
                    break;
                }
            }
        }
        if (uebrig > 0 && --uebrig == 0) serie = 1;
    }
    if (zeigen) {
        anzeige.Spielstand(r, p, seite);
        anzeige.Warte_Option(12);
        anzeige.Warte_Option(12);
    }
    if (oeffnen) {
        anzeige.Schliessen();
        anzeige.Sperren(gesperrt);
    }
}

void Elfer()
{
    Push_PrgPos("Elfer");
    if (Hallen_Spiel) Spielzustand.Minute = 40;
    bool erste_gezeigt = true;
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        if (!(r->Flags & SR_ENTSCHEIDUNG) || r->Art == 0 || !r->Ergebnis) continue;
        Aktuelle_Spielrunde = r;
        for (int p = 0; p < r->Anzahl; p++) {
            const uint16_t w = r->Ergebnis[p];
            if (!Is_Wort_Gespielt(w) || (w >> 11) == 0) continue;  // the shoot-out mark
            const uint16_t paar[2] = {r->Paare[2 * p], r->Paare[2 * p + 1]};
            const bool zeigen = Vereins_Flags && paar[0] < VEREINE_ANZAHL && paar[1] < VEREINE_ANZAHL &&
                                ((Vereins_Flags[paar[0]] | Vereins_Flags[paar[1]]) & F_GEZEIGT);
            if (zeigen) {
                if (erste_gezeigt) anzeige.Tafel(nullptr, 0, 1);
                erste_gezeigt = false;
                anzeige.Spielstand(r, p, 3);
                anzeige.Warte_Option(12);
                anzeige.Warte_Option(12);
            }
            int h = 0, g = 0;
            Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
            uint8_t tally[2] = {0, 0};
            Play_Elfmeterschiessen(r, p, tally, paar, zeigen);
            h += tally[0];
            g += tally[1];
            while (h + g > 29) h--, g--;
            h = std::clamp(h, 0, 15);
            g = std::clamp(g, 0, 15);
            r->Ergebnis[p] = Make_Ergebnis_Wort(h, g, MARKE_ELFMETER);
        }
    }
    Aktuelle_Spielrunde = nullptr;
    Pop_PrgPos();
}
