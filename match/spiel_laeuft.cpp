#include "match/spiel_laeuft.h"

#include "business/fitness.h"
#include "business/spielstaerke.h"
#include "match/auswechslung.h"
#include "match/chance.h"
#include "match/chance_bericht.h"
#include "match/interview.h"
#include "match/ergebnis.h"
#include "match/karten.h"
#include "match/konferenz.h"
#include "match/schuetze.h"
#include "match/spieler_staerke.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "match/szene_aufnahme.h"
#include "match/trikot.h"
#include "match/wiederholung.h"
#include "match/spiel_anzeige.h"
#include "platform/host/host.h"
#include "presentation/spielbericht.h"
#include "scene3d/szene_einstieg.h"
#include "screens/office/schnellsprung.h"
#include "screens/squad/teamkabine_seite.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "gfx/maus.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/requester.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

uint8_t Spiel_Laeuft_Flag = 0;

uint8_t Szene_3D_Geladen = 0;

void Release_Szene_3D()
{
    if (!Szene_3D_Geladen) return;
    Szene_3D_Geladen = 0;
    Szene_3D_Entladen();
}

void Show_Torszene_3D(int heim, int gast, int minute, int art, int ergebnis)
{
    Szenen_Aufnahme_Block* a = Szenen_Aufnahme;
    if (!a) return;
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    // a click on the display made before the scene came up (its
    // "Aufstellung", "Tabelle", ...) is the match's, served once the scene
    // and its waits are over
    Maus_Druck_Aufschub vorher;
    Show_UhrPointer();
    const int32_t laenge = std::clamp<int32_t>(a->laenge, 0, AUFNAHME_GROESSE);
    // the panel takes the screen of the live display; the two work pictures
    // make room for the set
    const bool tafel = anzeige.Offen();
    if (tafel) {
        Szene_Tafel_Zeigen(heim, gast, a->daten[KOPF_TORE_HEIM], a->daten[KOPF_TORE_GAST], minute);
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        // The scene has the screen from the panel's first picture on, shown
        // at once and not at whichever poll of the set's build comes first:
        // a press made before it was made on the display, one made after it
        // on the scene, whose picture may take a second to follow.
        Host_Present_Jetzt();
        vorher.Nachholen();
        Anzeige_Szene_Kommt();
    }

    Protokoll("IN 3D");
    if (!Szene_3D_Geladen) {
        Szene_3D_Laden(Start_Verzeichnis);
        Szene_3D_Geladen = 1;
    }
    const int m = Get_Manager_Index(heim);
    Snapshot_Slot = m >= 0 ? m : Get_Manager_Index(gast);
    a->daten[KOPF_ART] = uint8_t(art);
    const bool gebaut = Baue_Szene_3D(a->daten, laenge, ergebnis == 0 ? 1 : 0, 8, 12);
    Show_StdPointer();
    // over a screen without the panel a click made while the set was built
    // is kept as well, and one made before the scene's first frame replaced
    // that screen
    if (!tafel) vorher.Nachholen();
    const bool gezeigt = gebaut && Play_Szene_3D(false, tafel ? nullptr : &vorher);
    if (tafel && gezeigt && !Einstellungen_Bloecke.spielmodi[SPIELMODUS_KEIN_KLICK_NACH_SZENE]) anzeige.Warte_Klick();
    Szene_Stadion_Abbauen();
    Protokoll("RAUS AUS 3D");
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    if (Start_Flags.LOWMEM) Release_Szene_3D();

    if (tafel) {
        Szene_Tafel_Schliessen();
        anzeige.Oeffnen(false);
        Konferenz_Neu = 1;
        Anzeige_Nach_Szene();
    }
}

namespace {

// How good a chance is, by the difference of attack and defence.
constexpr uint8_t Chancen_Qualitaet[25] = {11, 12, 13, 14, 16, 18, 20, 21, 22, 22, 23, 25, 26,
                                           27, 28, 28, 29, 29, 30, 30, 31, 31, 32, 32, 33};

// The skill masks of an open-play shot: a club whose tactic word has bit 1
// (long balls into the box) gets its headers counted from close in.
constexpr int MASKE_SCHUSS = 0x87;
constexpr int MASKE_KOPFBALL = 0x407;

// At the end of a segment with minutes played: a league record jumps into
// the league pages, a competition record opens its other results.
void Zeige_Ergebnisse(Spielrunde* r, int bis)
{
    if (r->Art == 0) Verzweiger(2, bis);
    else {
        const Live_Minute live(bis);
        Call_UebrigeSpiele(r->Runde, 0);
    }
}

int Wort_Bit(int verein, int bit)
{
    if (!Vereins_Taktikwort || verein < 0 || verein >= VEREINE_ANZAHL) return 0;
    return (Vereins_Taktikwort[verein] >> bit) & 1;
}

bool Ist_Vollzeit(int bis) { return bis == 90 || bis == 120 || bis == 40; }

// The keeper of the defending club: the player of its first squad place when
// he stands in the goal on the model pitch.
int Find_Torwart(int verein)
{
    if (!Kader_Tabelle || verein < 0 || verein >= VEREINE_ANZAHL) return KEIN_SPIELER;
    if (verein >= ERSTER_POKAL_VEREIN && verein != Manager[0].Verein) return KEIN_SPIELER;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    if (anzahl <= 0) return KEIN_SPIELER;
    const int spieler = Kader_Tabelle[erster] & KADER_SPIELER_MASKE;
    if (spieler >= SPIELER_ANZAHL) return KEIN_SPIELER;
    int x, y;
    Get_Spieler_Position(Get_Manager_Index(verein), verein, 0, &x, &y);
    return (x < 18 && y > 68 && y < 100) ? spieler : KEIN_SPIELER;
}

struct Minute_Lage {
    Spielrunde* r;
    int p;
    int minute;
    int heimplatz;  // 1: at the home club's ground, the away side handicapped
    int marke;
    int tac[2];     // the tactic values, attacker first; swapped after each side
};

// One side's minute as the dice fall: what the ears of the chance hear, and
// the model's own values.
struct Seiten_Wurf {
    Chance_Bericht b;
    Minute_Lage* l;
    uint8_t* own;   // the attacker's half of the pairing's strengths
    uint8_t* opp;
    int a_verein, d_verein;
    int kh;         // 1: the away side attacks at the home club's ground
    int richtung;   // toward the goal the side attacks when the chance begins
    int v7;         // the incident value
    int tac_a, tac_b;
    int angriff = 0, abwehr = 0;
    bool kandidat = false;  // an open-play chance to be played as a scene
    int q = 0;              // the chance's quality
    uint8_t szenen_ergebnis = 0;
    bool schuss = false;
    int q_s = 0, q_p = 0;   // the shooter's and the passer's quality
    int g = 0, k = 0;       // the shot's and the keeper's value
    int vs = 0;             // a set piece's value
};

// Tells both ears of the chance, the shots' booking first.
void Melden(void (Chance_Empfaenger::*hook)(const Chance_Bericht&), const Chance_Bericht& b)
{
    (Get_Schuss_Buchung().*hook)(b);
    (Get_Spiel_Anzeige().*hook)(b);
}

Seiten_Wurf Seite_Beginnt(Minute_Lage& l, int e)
{
    Spielrunde* r = l.r;
    const int p = l.p;
    Spielstaerke* st = Get_Spielstaerke(r, p);
    Seiten_Wurf s;
    s.b.r = r;
    s.b.p = p;
    s.b.minute = l.minute;
    s.b.e = e;
    s.b.vereine[0] = uint16_t(r->Paare[2 * p]);
    s.b.vereine[1] = uint16_t(r->Paare[2 * p + 1]);
    s.l = &l;
    s.own = st->Seite[e];
    s.opp = st->Seite[1 - e];
    Spielstaerke_Aktuell = s.own;
    s.a_verein = r->Paare[2 * p + e];
    s.d_verein = r->Paare[2 * p + 1 - e];
    s.kh = e == 1 ? l.heimplatz : 0;
    s.richtung = e == 0 ? 1 : -1;
    return s;
}

// The incident roll of the minute.
void Vorfall_Wuerfeln(Seiten_Wurf& s)
{
    s.v7 = std::clamp<int>(s.own[ST_VORFALL], 30, 80);
    Spielzustand.Vorfall = uint8_t(s.v7);
    if (Get_Zufall(0, 220) < s.v7 - 30 && (Calc_Spiel_Vorfall(-1, 0, s.b.e) & VORFALL_MANAGER))
        Melden(&Chance_Empfaenger::Vorfall, s.b);
}

// The chance roll: false when the side makes no chance this minute.
bool Chance_Wuerfeln(Seiten_Wurf& s)
{
    Minute_Lage& l = *s.l;
    if (l.tac[0] + l.tac[1] == 6) l.tac[1] = 2;
    s.tac_a = l.tac[0];
    s.tac_b = l.tac[1];
    const int schwelle = s.tac_a + 3 + s.tac_b + 14 * Hallen_Spiel + Wort_Bit(s.a_verein, 0) +
                         Wort_Bit(s.d_verein, 0) - Wort_Bit(s.a_verein, 2);
    if (Get_Zufall_Spiel(0, 4 * s.kh + 60) > schwelle) return false;
    Spielrunde* r = l.r;
    if (r->Chancen[2 * l.p + s.b.e] < UINT16_MAX) r->Chancen[2 * l.p + s.b.e]++;
    return s.own[ST_MITTELFELD] != 0;
}

void Angriff_Gegen_Abwehr(Seiten_Wurf& s)
{
    s.angriff = s.own[ST_MITTELFELD] + Get_Zufall_Spiel(0, s.v7) / 10 + 2 * s.tac_a - 9 -
                Wort_Bit(s.a_verein, 7) - Wort_Bit(s.d_verein, 7);
    if (s.b.minute < std::clamp<int>(s.own[ST_BALANCE], 50, 130)) s.angriff += Get_Zufall_Spiel(6, 12);
    s.abwehr = s.opp[ST_MITTELFELD] + 2 * (3 - s.tac_b);
    if (s.opp[ST_BALANCE] > Get_Zufall_Spiel(0, 100)) s.abwehr += 5;
}

// The computer reconsiders the attacker's tactics by the score as it stands.
void Taktik_Nach_Stand(Seiten_Wurf& s, int* h, int* g)
{
    Spielrunde* r = s.b.r;
    Access_Ergebnis(r, 0, s.b.p, h, g, 0, 0, 0);
    const int e = s.b.e;
    Change_Taktik_Computer(s.a_verein, s.d_verein, e == 0 ? *h : *g, e == 0 ? *g : *h, s.b.p, e, s.b.minute, r);
}

// Who watches: an open-play chance of a watched pairing of two league clubs
// is played out as a scene. A human club's pairing is shown in the ticker;
// so is, quietly (with fewer waits), the pairing of a club with the match
// days' mark.
void Wer_Zuschaut(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    b.live = !Option_Spielanzeige_Aus;
    if (b.live) {
        s.kandidat = Spielzustand.Standard == 0 && b.r->Konferenz[b.p] && !Hallen_Spiel &&
                     s.a_verein < LIGA_VEREINE && s.d_verein < LIGA_VEREINE;
        if (Get_Manager_Index(s.a_verein) >= 0 || Get_Manager_Index(s.d_verein) >= 0) {
            int h = 0, g = 0;
            Taktik_Nach_Stand(s, &h, &g);
            Find_Konferenz_Platz(uint32_t(b.vereine[0]) | uint32_t(b.vereine[1]) << 16);
            b.ziel = s.richtung * Get_Zufall(10, 35);
            Melden(&Chance_Empfaenger::Ballmarke, b);
            b.gezeigt = true;
        }
        if (Vereins_Flags && ((Vereins_Flags[s.a_verein] | Vereins_Flags[s.d_verein]) & F_MARKIERT))
            b.gezeigt = b.leise = true;
    }
    b.weniger = b.leise && Spiel_Einstellungen.Weniger_Warten;
    b.bild = Get_Spiel_Anzeige().Offen();
}

// Now and then the attacker rethinks his tactics or substitutes.
void Taktik_Und_Wechsel(Seiten_Wurf& s)
{
    if (Get_Zufall_Spiel(0, 40) == 0) {
        int h = 0, g = 0;
        Taktik_Nach_Stand(s, &h, &g);
    }
    if (Get_Zufall_Spiel(0, 40) == 0 && Make_Auswechslung(s.a_verein, -1, 10)) {
        Calc_Spielstaerke(s.b.r, s.b.p, s.b.e, s.a_verein, s.d_verein);
        Spielstaerke_Aktuell = s.own;
    }
    // the pairing's conditions for the ratings
    Spielrunde* r = s.b.r;
    Spielzustand.Schiri = r->Schiedsrichter[s.b.p];
    Spielzustand.Temperatur = r->Temperatur[s.b.p];
    Spielzustand.Wetter = r->Wetter[s.b.p];
}

// The quality of the chance and the set piece it may become; false when the
// chance comes to nothing.
bool Chance_Bewerten(Seiten_Wurf& s)
{
    const int d = s.angriff - s.abwehr;
    int i = d / 2 + 13 - 8 * s.kh;
    if (s.angriff > s.abwehr && i < 20) i = std::min(i + d / 2, 21);
    s.q = Chancen_Qualitaet[std::clamp(i, 2, 24)];

    int w = 0;
    if (Get_Zufall_Spiel(0, 5) == 0) w = 1;
    if (Get_Zufall_Spiel(0, 6) == 0) w = 3;
    Spielzustand.Standard = uint8_t(w);
    if (w != 0) s.kandidat = false;
    s.b.w = w;

    return !(Get_Zufall_Spiel(0, 4 - s.kh) != 0 && Get_Zufall_Spiel(0, 4 * s.kh + 56) >= s.q);
}

// The scene on the grid; a change of possession hands the chance to the
// other side.
void Szene_Spielen(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    b.ziel = s.richtung * Get_Zufall(21, 45);
    Melden(&Chance_Empfaenger::Ballmarke, b);
    Get_Zufall_Spiel(0, 1);
    s.szenen_ergebnis = Chance(b.vereine, b.e);
    if (!(s.szenen_ergebnis & (SZENE_TOR | SZENE_BESITZ)) && Szenen_Aufnahme) {
        Melden(&Chance_Empfaenger::Szene_Ohne_Schuss, b);
        Szenen_Aufnahme = Free_Szene_Aufnahme();
    }
    Melden(&Chance_Empfaenger::Szene_Gespielt, b);
    if (s.szenen_ergebnis & SZENE_BESITZ) {
        b.e = 1 - b.e;
        std::swap(s.a_verein, s.d_verein);
        std::swap(s.own, s.opp);
    }
    Spielzustand.Angriff = uint8_t(b.e);
    b.szene = true;
    b.w = Spielzustand.Standard;
}

// Does it come to a shot? A scene of open play has decided it already.
void Schuss_Wuerfeln(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    const int sv = s.own[ST_ANGRIFF + b.w];
    if (b.szene && b.w == 0) {
        s.schuss = (s.szenen_ergebnis & SZENE_TOR) != 0;
        return;
    }
    if (sv > 0) {
        const int d2 = std::clamp(sv + 2 - s.opp[ST_ABWEHR], 3, 15);
        const int x = Get_Zufall_Spiel(0, 4);
        const int y = Get_Zufall(0, 90);
        s.schuss = x == 0 || 4 * d2 > y;
    } else {
        s.schuss = false;  // no attack value: no shot in open play
    }
    if (b.gezeigt) {
        b.ziel = s.richtung * Get_Zufall(21, 45);
        Melden(&Chance_Empfaenger::Ballmarke, b);
    }
}

// Shooter, passer and keeper. The qualities count as unsigned bytes, so a
// badly placed shooter's negative quality turns into a high one. A scene of
// open play names them itself, and the keeper on his line; otherwise the
// keeper is the scene's, or the man of the first squad place in goal.
void Schuetze_Finden(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    const int w = b.w;
    b.passgeber = KEIN_SPIELER;
    if (b.szene && w == 0) {
        b.schuetze = Szene.Schuetze < SPIELER_ANZAHL ? Szene.Schuetze : KEIN_SPIELER;
        b.passgeber = Szene.Vorlage < SPIELER_ANZAHL ? Szene.Vorlage : KEIN_SPIELER;
        Spielzustand.Schuetze_Platz = Szene.Schuetze_Platz;
        Spielzustand.Passgeber_Platz = Szene.Vorlage_Platz;
        b.torwart = Szene.Torwart_Linie < SPIELER_ANZAHL ? Szene.Torwart_Linie : KEIN_SPIELER;
    } else {
        b.schuetze = Find_Schuetze(s.a_verein, w == 1 ? ROLLE_STANDARD : ROLLE_SCHUETZE, 0xFFE);
        s.q_s = uint8_t(Spielzustand.Qualitaet);
        if (b.schuetze != KEIN_SPIELER && w != 1) {
            b.passgeber =
                Find_Schuetze(s.a_verein, (w == 3 ? ROLLE_ECKE : ROLLE_PASSGEBER) | ROLLE_WIEDER, b.schuetze);
            s.q_p = uint8_t(Spielzustand.Qualitaet);
        }
        b.torwart = b.szene ? (Szene.Torwart_Linie < SPIELER_ANZAHL ? Szene.Torwart_Linie : KEIN_SPIELER)
                            : Find_Torwart(s.d_verein);
    }
    Spielzustand.Schuetze = uint16_t(b.schuetze);
    Spielzustand.Passgeber = uint16_t(b.passgeber);
    Spielzustand.Torwart = uint16_t(b.torwart);
}

// The distance of the shot, and whether it is one out of nothing.
void Distanz_Wuerfeln(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    int t = 30;
    if (s.angriff - 20 > s.abwehr) t = 30 - (s.angriff - s.abwehr);
    t = std::max(t, 25) - Wort_Bit(s.a_verein, 5) + Wort_Bit(s.a_verein, 3);
    b.extra = 0;
    if (b.szene) {
        b.distanz = Spielzustand.Distanz * 5 / 2;
    } else {
        b.distanz = Get_Zufall_Spiel(9, t);
        if (b.w != 0 && b.distanz < 17) b.distanz = Get_Zufall_Spiel(9, t);
        b.extra = Get_Zufall_Spiel(0, 5) == 0;
    }
}

// The values of the shot and of the keeper; a club played without its
// players counts its team's strength.
void Schuss_Gegen_Torwart(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    const bool mit_spielern_a = s.a_verein < ERSTER_POKAL_VEREIN || s.a_verein == Manager[0].Verein;
    const bool mit_spielern_d = s.d_verein < ERSTER_POKAL_VEREIN || s.d_verein == Manager[0].Verein;
    int g = 0;
    if (b.w == 0) {
        const int maske = (Wort_Bit(s.a_verein, 1) && b.distanz < 15) ? MASKE_KOPFBALL : MASKE_SCHUSS;
        g = mit_spielern_a
                ? Calc_Spieler_Staerke(b.schuetze, maske, 100, s.a_verein, SS_KEINE_SPALTE, SS_KEINE_SPALTE)
                : Calc_Mannschaftsstaerke(s.a_verein, GEWICHTE_ANGRIFF);
    }
    int k = 0;
    if (b.torwart != KEIN_SPIELER) {
        k = Calc_Spieler_Staerke(b.torwart, 7, 100, s.d_verein, SS_KEINE_SPALTE, SS_KEINE_SPALTE);
        // a field player in goal is beaten from anywhere but far out
        if (Get_Feld(Spieler_Wort_B[b.torwart], B_POSITION) != POS_TOR && b.distanz < Get_Zufall_Spiel(10, 25))
            k /= 4;
    } else if (!mit_spielern_d) {
        k = Calc_Mannschaftsstaerke(s.d_verein, GEWICHTE_TOR);
    }
    if (b.w == 0) {
        if (b.extra && Get_Zufall_Spiel(0, 100) > k) {
            g = 80 - b.distanz;
            k = 30;
        }
        k = k * 4 / 5;
        g = (100 - b.distanz) * g / 100 - b.distanz;
    }
    s.g = g;
    s.k = k;
}

// A set piece's value: a penalty is taken, a free kick this close is one,
// free kicks and corners weigh the takers against the keeper.
void Standard_Bewerten(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    if (b.w != 0) {
        if (!b.szene && b.distanz > 30) b.distanz = Get_Zufall_Spiel(17, 35);
        if (b.w == 2) {
            // a scene that ended with a penalty: the taker with the quality as it stands
            s.vs = Shoot_Elfmeter(b.schuetze, 0, 0) ? 150 : 0;
        } else if (!b.szene && b.w == 1 && b.distanz < 17) {
            b.w = 2;
            Spielzustand.Standard = 2;
            b.extra = 0;
            Spielzustand.Qualitaet = int16_t((s.q_s + Spielzustand.Qualitaet) / 2);
            s.vs = Shoot_Elfmeter(b.schuetze, 0, 0) ? 150 : 0;
            const int m = Get_Manager_Index(s.a_verein);
            if (s.vs && m >= 0 && m < 4 && b.schuetze != KEIN_SPIELER) Elfmeter_Schuetze[m] = b.schuetze + 1;
        }
        if (b.w == 1) {
            s.vs = 50 - 2 * (b.distanz - 16) + s.q_s / 2;
            if (b.distanz > 22) b.distanz = b.distanz / 5 * 5;
        } else if (b.w == 3) {
            s.vs = s.q_s / 2 + s.q_p / 2;
        }
        if (b.w == 1 || b.w == 3) {
            s.k /= 2;
            s.vs = s.k < s.vs ? s.vs - s.k : 0;
            if (b.extra) s.vs = std::clamp(s.vs + Get_Zufall_Spiel(0, 40) - 20, 0, 100);
        }
    }
    Spielzustand.Schuss_Distanz = uint8_t(std::clamp(b.distanz, 0, 255));
    Spielzustand.Extra_Schuss = uint8_t(b.extra);
}

// The goal decision; an empty goal always concedes. An offside the referee
// missed turns into a question either way.
void Tor_Entscheiden(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    const int minute = b.minute;
    int dw = 0;
    if (b.w == 0) dw = std::clamp(s.g - s.k + Get_Zufall_Spiel(5, 20), 4, 21);
    Add_Schuss(Get_Manager_Index(s.d_verein), minute);
    Add_Schuss(Get_Manager_Index(s.a_verein), minute);
    dw += 2 * Wort_Bit(s.a_verein, 2) + Wort_Bit(s.a_verein, 0) + Wort_Bit(s.d_verein, 0);

    if (b.w != 0) b.tor = Get_Zufall_Spiel(1, 149) < s.vs || s.k == 0;
    else b.tor = s.k == 0 || (Get_Zufall_Spiel(0, 3) != 0 && Get_Zufall_Spiel(0, 20) < dw);

    if (b.tor && b.r->Tore < UINT32_MAX) b.r->Tore++;
    for (auto& marken : Interview_Abseits)
        for (uint8_t& marke : marken)
            if (marke == 0x80) marke = b.tor ? 1 : 0;
    if (b.tor) b.ziel = s.richtung * 52;
    else if (b.weniger) b.gezeigt = false;
    Melden(&Chance_Empfaenger::Schuss_Entschieden, b);
}

// The shot's bookkeeping: events, goal list, the recordings for the
// replays, statistics and the match's course.
void Schuss_Buchen(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    Spielrunde* r = b.r;
    const int w = b.w, e = b.e, minute = b.minute;
    if (b.tor) Spielzustand.Szenen_Ende = 3;
    Add_Spiel_Ereignis(r, s.a_verein, b.tor ? EREIGNIS_TOR : EREIGNIS_SCHUSS, b.schuetze, minute);
    if (b.tor) {
        if (Start_Flags.PROTOKOLL) {
            char zeile[32];
            std::snprintf(zeile, sizeof zeile, "Para3:%d", e);
            Protokoll(zeile);
        }
        Add_Tor(r, b.p, e, b.schuetze, minute);
    }
    // the scene gets its header for the replay, which re-seeds the game
    // generator first so that the replay repeats its draws
    if (Szenen_Aufnahme) {
        Zufall_Spiel_Zustand = Get_Zufall(30, 50) * 2000;
        Melden(&Chance_Empfaenger::Szene_Aufgenommen, b);
    }
    // a set piece between two league clubs with a human side is recorded
    // for its replay
    if (w != 0 && s.a_verein < LIGA_VEREINE && s.d_verein < LIGA_VEREINE &&
        (Get_Manager_Index(s.a_verein) >= 0 || Get_Manager_Index(s.d_verein) >= 0)) {
        Start_Szene_Aufnahme();
        Spielzustand.Standard = uint8_t(w);
        Zufall_Spiel_Zustand = Get_Zufall(20, 30) * 1000;
        Melden(&Chance_Empfaenger::Standard_Aufgenommen, b);
    }
    if (b.schuetze != KEIN_SPIELER) {
        if (b.tor)
            Add_Spieler_Statistik(r->Art, Spielzustand.Schuetze_Platz, STATISTIK_VEREIN, s.a_verein, STATISTIK_TOR,
                                  minute);
        Melden(&Chance_Empfaenger::Schuss_Gebucht, b);
    }
    if (b.tor && (w == 0 || w == 3) && b.passgeber != KEIN_SPIELER)
        Add_Spieler_Statistik(r->Art, Spielzustand.Passgeber_Platz, STATISTIK_VEREIN, s.a_verein, STATISTIK_VORLAGE,
                              90);
    Add_Spiel_Ereignis(r, s.a_verein, w != 0 ? w + 6 : EREIGNIS_VORLAGE, b.passgeber, b.distanz);
    Update_Spielverlauf(&r->Bericht[b.p], b.tor ? 0 : 1, e);
}

// The goal on the score, with the segment's extra-time mark.
void Tor_Zaehlen(Seiten_Wurf& s)
{
    const Chance_Bericht& b = s.b;
    if (!b.tor) return;
    int h = b.e == 0, g = b.e == 1;
    if (Start_Flags.PROTOKOLL) {
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "-->>i2:%d erg[0]=%d erg[1]=%d", b.e, h, g);
        Protokoll(zeile);
    }
    Access_Ergebnis(b.r, 1, b.p, &h, &g, 1, s.l->marke, 0);
}

// What came of a shown pairing's shot: the computer reconsiders, the shirts
// are set for the next scene, the display tells it.
void Ausgang(Seiten_Wurf& s)
{
    Chance_Bericht& b = s.b;
    if (!b.gezeigt) return;
    if (!b.szene) Melden(&Chance_Empfaenger::Ballmarke, b);
    Taktik_Nach_Stand(s, &b.stand[0], &b.stand[1]);
    Set_Trikotfarben(b.vereine[0], 0);
    Set_Trikotfarben(b.vereine[1], 1);
    Melden(&Chance_Empfaenger::Ausgang_Zeigen, b);
}

// Side e of the pairing attacks for one minute.
void Seite_Spielt(Minute_Lage& l, int e)
{
    Seiten_Wurf s = Seite_Beginnt(l, e);
    Vorfall_Wuerfeln(s);
    if (!Chance_Wuerfeln(s)) return;
    Angriff_Gegen_Abwehr(s);
    Wer_Zuschaut(s);
    Taktik_Und_Wechsel(s);
    if (!Chance_Bewerten(s)) return;
    Spielzustand.Schuetze = Spielzustand.Passgeber = Spielzustand.Torwart = KEIN_SPIELER;
    Melden(&Chance_Empfaenger::Chance_Kommt, s.b);
    if (s.kandidat) Szene_Spielen(s);
    Schuss_Wuerfeln(s);
    Schuetze_Finden(s);
    if (s.b.w == 0 && !s.schuss) return;
    if (s.b.gezeigt) {
        s.b.ziel = s.richtung * Get_Zufall(40, 50);
        Melden(&Chance_Empfaenger::Ballmarke, s.b);
    }
    Distanz_Wuerfeln(s);
    Schuss_Gegen_Torwart(s);
    Standard_Bewerten(s);
    Tor_Entscheiden(s);
    Schuss_Buchen(s);
    Melden(&Chance_Empfaenger::Schuss_Zeigen, s.b);
    Tor_Zaehlen(s);
    Ausgang(s);
}

// Full time of a segment for one record; true when a tie of it was sent to
// extra time.
bool Abpfiff(Spielrunde* r, int k, int bis)
{
    bool verlaengert = false;
    if (!Ist_Vollzeit(bis)) return false;
    for (int p = 0; p < r->Anzahl; p++) {
        if (r->Entschieden & (1u << p)) continue;
        if (r->Flags & SR_ENTSCHEIDUNG) {
            const uint16_t heute = r->Ergebnis ? r->Ergebnis[p] : WORT_OFFEN;
            const uint16_t anders = r->Ergebnis_Anderes ? r->Ergebnis_Anderes[p] : WORT_OFFEN;
            if (r->Art != 0 && Get_Runden_Sieger(&heute, &anders, 0, r->Flags) == 2) {
                int h = 0, g = 0;
                Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
                Access_Ergebnis(r, 1, p, &h, &g, 0, bis == 90 ? MARKE_VERLAENGERUNG : MARKE_ELFMETER, 0);
                if (bis == 90) verlaengert = true;
                else Pay_Spielpraemien(r, p, r->Abpfiff[p], k);
                continue;
            }
        }
        Pay_Spielpraemien(r, p, r->Abpfiff[p], k);
        r->Entschieden |= 1u << p;
    }
    return verlaengert;
}

// The full-time wait of the day: a click, or with timed waits (the player's
// "Auf Mausklick warten nach Spielende" switched off, or an unattended run)
// the delay of option row 11, once a human pairing was shown. A display that
// stands without a board shows the watched pairings' scores first: the player
// never waits on an empty frame.
void Abpfiff_Warten(const uint32_t* beendet)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    Spieltag_Marke("Warten");
    Konferenz_Stand_Zeigen(beendet);
    Szene_Beendet = 0;
    if (Spiel_Einstellungen.Zeit_Warten || Einstellungen_Bloecke.spielmodi[SPIELMODUS_KEIN_KLICK_NACH_SPIELENDE])
        anzeige.Warte_Option(11);
    else anzeige.Warte_Klick();
    Spieltag_Warten = 0;
}

}  // namespace

void Spiel_Laeuft(int von, int bis, int nachspiel, int marke)
{
    uint32_t beendet[SPIELRUNDEN_MAX] = {};
    Spiel_Laeuft_Flag = 1;
    Push_PrgPos("Sp.L\x84uft");
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    const int szenen = Option_Spielanzeige_Aus ? 0 : 1;
    int gespielt = 0;
    int mensch_gezeigt = 0;
    for (int minute = von; minute <= bis + nachspiel; minute++) {
        Mix_Zufall();
        Konferenz_Eingabe(minute, von);
        // a right button held at the minute's poll cuts the minute's scenes short
        Hilfs_Zaehler[0] = anzeige.Offen() && Get_Maus_Gehalten() == 2 ? 8 : 0;
        if (Konferenz_Neu) {
            int geaendert = 0, gezeigt = 0;
            Update_Konferenz(beendet, &geaendert, &gezeigt, &Konferenz_Neu, szenen, minute);
            if (gezeigt) mensch_gezeigt = 1;
            // the boards of the first minute are drawn once more in the second
            if (minute == 1 && gezeigt) Konferenz_Neu = 1;
        }
        Spielzustand.Minute = uint8_t(minute);
        bool erste = true, behandelt = false;
        for (int k = 0; k < Spielrunden_Anzahl; k++) {
            Spielrunde* r = &Spielrunden[k];
            Aktuelle_Spielrunde = r;
            Aktuelle_Spielrunde_Index = uint8_t(k);
            Minute_Lage l{r, 0, minute, (r->Flags & SR_HEIMPLATZ) ? 1 : 0, marke, {0, 0}};
            for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++) {
                const uint32_t bit = 1u << p;
                if ((beendet[k] & bit) || (r->Entschieden & bit)) continue;
                behandelt = true;
                if ((minute > bis && Get_Zufall(0, 1) != 0) || minute == bis + nachspiel) {
                    if (Ist_Vollzeit(bis)) anzeige.Abgepfiffen(k, p);
                    r->Abpfiff[p] = uint8_t(minute);
                    beendet[k] |= bit;
                    continue;
                }
                if (erste) anzeige.Neue_Minute(minute, szenen);
                erste = false;
                if (r->Paare[2 * p] >= VEREINE_ANZAHL || r->Paare[2 * p + 1] >= VEREINE_ANZAHL) continue;
                Spielzustand.Paarung = uint8_t(p);
                const Spielstaerke* st = Get_Spielstaerke(r, p);
                l.p = p;
                l.tac[0] = st->Seite[0][ST_TAKTIK];
                l.tac[1] = st->Seite[1][ST_TAKTIK];
                for (int e = 0; e < 2; e++) {
                    Spielzustand.Angriff = uint8_t(e);
                    Seite_Spielt(l, e);
                    // a chance's recording lives no longer than the chance
                    Szenen_Aufnahme = Free_Szene_Aufnahme();
                    std::swap(l.tac[0], l.tac[1]);
                }
            }
        }
        if (!behandelt) break;
        gespielt++;
    }
    Pop_PrgPos();
    bool verlaengert = false;
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        Aktuelle_Spielrunde = r;
        Aktuelle_Spielrunde_Index = uint8_t(k);
        if (Ist_Vollzeit(bis) && Spieltag_Warten && mensch_gezeigt && !verlaengert) Abpfiff_Warten(beendet);
        if (gespielt > 0) Zeige_Ergebnisse(r, bis);
        Spieltag_Marke("Statistik");
        if (Abpfiff(r, k, bis)) verlaengert = true;
    }
    // A results page drew over the display. While a watched pairing plays
    // on, the next minute's redraw brings the boards back; when all of them
    // are over, their scores come back here, so that what the day shows next
    // (the minutes of extra time elsewhere, a competition round's click)
    // stands on them, not on an empty frame.
    if (gespielt > 0 && !Mensch_Spielt_Noch()) Konferenz_Stand_Zeigen(nullptr);
    Spiel_Laeuft_Flag = 0;
    if (von == 1) {
        // the half-time pages count the running match day in the table
        const Live_Minute live(bis);
        Call_Teamkabine();
    }
}
