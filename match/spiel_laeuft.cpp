#include "match/spiel_laeuft.h"

#include "business/fitness.h"
#include "business/spielstaerke.h"
#include "match/auswechslung.h"
#include "match/chance.h"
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
#include "match/torszenen.h"
#include "match/trikot.h"
#include "presentation/spiel_anzeige.h"
#include "presentation/spielbericht.h"
#include "presentation/teamkabine.h"
#include "scene3d/szene_einstieg.h"
#include "screens/club/stadion_aussehen.h"
#include "screens/office/liga_tabelle.h"
#include "screens/office/schnellsprung.h"
#include "setup/optionen.h"
#include "setup/spielstand.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/zahlen.h"
#include "gfx/maus.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/requester.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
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
    DeInit_3D();
}

void Show_Torszene_3D(int heim, int gast, int minute, int art, int ergebnis)
{
    Szenen_Aufnahme_Block* a = Szenen_Aufnahme;
    if (!a) return;
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    Show_UhrPointer();
    const int32_t laenge = std::clamp<int32_t>(a->laenge, 0, AUFNAHME_GROESSE);
    // the panel takes the screen of the live display; the two work pictures
    // make room for the set
    const bool tafel = anzeige.Offen();
    if (tafel) {
        Draw_Szene_Tafel(heim, gast, a->daten[KOPF_TORE_HEIM], a->daten[KOPF_TORE_GAST], minute);
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
    }

    Protokoll("IN 3D");
    if (!Szene_3D_Geladen) {
        Init_3D(Start_Verzeichnis);
        Szene_3D_Geladen = 1;
    }
    const int m = Get_Manager_Index(heim);
    Snapshot_Slot = m >= 0 ? m : Get_Manager_Index(gast);
    a->daten[KOPF_ART] = uint8_t(art);
    const bool gebaut = Baue_Szene_3D(a->daten, laenge, ergebnis == 0 ? 1 : 0, 8, 12);
    Show_StdPointer();
    const bool gezeigt = gebaut && Play_Szene_3D();
    if (tafel && gezeigt && !Einstellungen_Bloecke.spielmodi[SPIELMODUS_KEIN_KLICK_NACH_SZENE]) anzeige.Warte_Klick();
    Remove_Stadion_Teile();
    Protokoll("RAUS AUS 3D");
    Maus_Loslassen_Warten();
    if (Start_Flags.LOWMEM) Release_Szene_3D();

    if (tafel) {
        DeInit_Anzeige();
        anzeige.Oeffnen(false);
        Konferenz_Neu = 1;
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
        Tabelle_Optionen.live_minute = uint8_t(std::clamp(bis, 0, 255));
        Call_UebrigeSpiele(r->Runde, 0);
        Tabelle_Optionen.live_minute = 0;
    }
}

int Wort_Bit(int verein, int bit)
{
    if (!Vereins_Taktikwort || verein < 0 || verein >= VEREINE_ANZAHL) return 0;
    return (Vereins_Taktikwort[verein] >> bit) & 1;
}

bool Ist_Vollzeit(int bis) { return bis == 90 || bis == 120 || bis == 40; }

// The ball marker of the live display runs toward the target (only while
// the display is open: its waits are all it does).
void Ballmarke(int ziel)
{
    if (Get_Spiel_Anzeige().Offen()) Animate_Ball_Anzeige(0, 0, ziel);
}


// A player's name by his number (empty for none).
std::string Spieler_Name(int spieler)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spielername_Offset || !Spielername_Pool) return {};
    return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
}

// The shot's distance as the ticker gives it; indoors the pitch is half as long.
std::string Distanz_Text(int distanz) { return Mit_Zahl(Get_Text(1020), Hallen_Spiel ? distanz / 2 : distanz); }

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

// Side e of the pairing attacks for one minute.
// The stadium look of the pairing as the recording's header takes it.
const uint8_t* Stadion_Bytes(const Spielrunde* r, int p)
{
    static uint8_t bytes[STADION_AUSSEHEN_GROESSE];
    const Stadion_Aussehen_Satz* s = Set_Stadion_Aussehen(r->Paare[2 * p], r->Paare[2 * p + 1], Runden_Index(r), p);
    Stadion_Aussehen_Schreiben(*s, bytes);
    return bytes;
}

void Seite_Spielt(Minute_Lage& l, int e)
{
    Spielrunde* r = l.r;
    const int p = l.p;
    const int minute = l.minute;
    Spielstaerke* st = Get_Spielstaerke(r, p);
    uint8_t* own = st->Seite[e];
    uint8_t* opp = st->Seite[1 - e];
    Spielstaerke_Aktuell = own;
    int a_verein = r->Paare[2 * p + e];
    int d_verein = r->Paare[2 * p + 1 - e];
    const uint16_t vereine[2] = {uint16_t(r->Paare[2 * p]), uint16_t(r->Paare[2 * p + 1])};
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    const int kh = e == 1 ? l.heimplatz : 0;

    // 1. incidents
    const int v7 = std::clamp<int>(own[ST_VORFALL], 30, 80);
    Spielzustand.Vorfall = uint8_t(v7);
    if (Get_Zufall(0, 220) < v7 - 30 && (Calc_Spiel_Vorfall(-1, 0, e) & VORFALL_MANAGER))
        anzeige.Minute(minute);  // the manager has been to the line-up screen

    // 2.-3. the chance roll
    if (l.tac[0] + l.tac[1] == 6) l.tac[1] = 2;
    const int tac_a = l.tac[0], tac_b = l.tac[1];
    const int schwelle = tac_a + 3 + tac_b + 14 * Hallen_Spiel + Wort_Bit(a_verein, 0) + Wort_Bit(d_verein, 0) -
                         Wort_Bit(a_verein, 2);
    if (Get_Zufall_Spiel(0, 4 * kh + 60) > schwelle) return;
    if (r->Chancen[2 * p + e] < UINT16_MAX) r->Chancen[2 * p + e]++;
    if (own[ST_MITTELFELD] == 0) return;

    // 5. attack against defence
    int angriff = own[ST_MITTELFELD] + Get_Zufall_Spiel(0, v7) / 10 + 2 * tac_a - 9 - Wort_Bit(a_verein, 7) -
                  Wort_Bit(d_verein, 7);
    if (minute < std::clamp<int>(own[ST_BALANCE], 50, 130)) angriff += Get_Zufall_Spiel(6, 12);
    int abwehr = opp[ST_MITTELFELD] + 2 * (3 - tac_b);
    if (opp[ST_BALANCE] > Get_Zufall_Spiel(0, 100)) abwehr += 5;

    // 6. an open-play chance of a watched pairing of two league clubs is
    // played out as a scene
    // A human club's pairing is shown in the ticker; so is, quietly (with
    // fewer waits), the pairing of a club with the match days' mark.
    const bool live = !Spiel_Einstellungen.Live_Szenen_Aus;
    const int richtung = e == 0 ? 1 : -1;
    bool kandidat = false, gezeigt = false, leise = false;
    int ziel = 0;  // where the ball marker goes next
    if (live) {
        kandidat = Spielzustand.Standard == 0 && r->Konferenz[p] && !Hallen_Spiel && a_verein < LIGA_VEREINE &&
                   d_verein < LIGA_VEREINE;
        if (Get_Manager_Index(a_verein) >= 0 || Get_Manager_Index(d_verein) >= 0) {
            int h = 0, g = 0;
            Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
            Change_Taktik_Computer(a_verein, d_verein, e == 0 ? h : g, e == 0 ? g : h, p, e, minute, r);
            Find_Konferenz_Platz(uint32_t(vereine[0]) | uint32_t(vereine[1]) << 16);
            ziel = richtung * Get_Zufall(10, 35);
            Ballmarke(ziel);
            gezeigt = true;
        }
        if (Vereins_Flags && ((Vereins_Flags[a_verein] | Vereins_Flags[d_verein]) & F_MARKIERT))
            gezeigt = leise = true;
    }
    // the waits a quietly shown pairing leaves out
    const bool weniger = leise && Spiel_Einstellungen.Weniger_Warten;
    const bool bild = anzeige.Offen();

    // 7. now and then the attacker rethinks his tactics or substitutes
    if (Get_Zufall_Spiel(0, 40) == 0) {
        int h = 0, g = 0;
        Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
        const int eigen = e == 0 ? h : g, fremd = e == 0 ? g : h;
        Change_Taktik_Computer(a_verein, d_verein, eigen, fremd, p, e, minute, r);
    }
    if (Get_Zufall_Spiel(0, 40) == 0 && Make_Auswechslung(a_verein, -1, 10)) {
        Calc_Spielstaerke(r, p, e, a_verein, d_verein);
        Spielstaerke_Aktuell = own;
    }

    // 8. the pairing's conditions for the ratings
    Spielzustand.Schiri = r->Schiedsrichter[p];
    Spielzustand.Temperatur = r->Temperatur[p];
    Spielzustand.Wetter = r->Wetter[p];

    // 9. quality of the chance
    const int d = angriff - abwehr;
    int i = d / 2 + 13 - 8 * kh;
    if (angriff > abwehr && i < 20) i = std::min(i + d / 2, 21);
    const int q = Chancen_Qualitaet[std::clamp(i, 2, 24)];

    // 10. set pieces
    int w = 0;
    if (Get_Zufall_Spiel(0, 5) == 0) w = 1;
    if (Get_Zufall_Spiel(0, 6) == 0) w = 3;
    Spielzustand.Standard = uint8_t(w);
    if (w != 0) kandidat = false;


    // 11. the chance may come to nothing
    if (Get_Zufall_Spiel(0, 4 - kh) != 0 && Get_Zufall_Spiel(0, 4 * kh + 56) >= q) return;

    // 12. a shown pairing's board is drawn again
    Spielzustand.Schuetze = Spielzustand.Passgeber = Spielzustand.Torwart = KEIN_SPIELER;
    if (gezeigt && bild) {
        Show_Konferenz_Statistik(2 | 4, Aktuelle_Spielrunde_Index, p);
        if (!leise) Show_Spielminute(minute);
    }

    // 13. the scene; a change of possession hands the chance to the other side
    bool szene = false;
    uint8_t szenen_ergebnis = 0;
    if (kandidat) {
        Ballmarke(richtung * Get_Zufall(21, 45));
        Get_Zufall_Spiel(0, 1);
        szenen_ergebnis = Chance(vereine, e);
        if (!(szenen_ergebnis & (SZENE_TOR | SZENE_BESITZ)) && Szenen_Aufnahme) {
            Write_Szene_Kopf(vereine[0], vereine[1], Szene.Schuetze, Szene.Vorlage, 0, Spielzustand.Angriff & 1,
                             Spielzustand.Distanz, Szene.Torwart_Linie, Stadion_Bytes(r, p));
            End_Szene_Aufnahme(Szene.Ausgang);
            if (!Optionen_Schalter[OPTION_3D_SZENEN_AUS]) Show_Torszene_3D(vereine[0], vereine[1], minute, 0, 1);
            Szenen_Aufnahme = Free_Szene_Aufnahme();
        }
        if (anzeige.Offen()) Show_Konferenz_Statistik(2 | 4, Aktuelle_Spielrunde_Index, p);
        Show_Spielminute(minute);
        if (szenen_ergebnis & SZENE_BESITZ) {
            e = 1 - e;
            std::swap(a_verein, d_verein);
            std::swap(own, opp);
        }
        Spielzustand.Angriff = uint8_t(e);
        szene = true;
        w = Spielzustand.Standard;
    }

    // 14. does it come to a shot?
    bool schuss;
    const int sv = own[ST_ANGRIFF + w];
    if (szene && w == 0) {
        schuss = (szenen_ergebnis & SZENE_TOR) != 0;
    } else if (sv > 0) {
        const int d2 = std::clamp(sv + 2 - opp[ST_ABWEHR], 3, 15);
        const int x = Get_Zufall_Spiel(0, 4);
        const int y = Get_Zufall(0, 90);
        schuss = x == 0 || 4 * d2 > y;
    } else {
        schuss = false;  // no attack value: no shot in open play
    }
    if (!(szene && w == 0) && gezeigt) {
        ziel = richtung * Get_Zufall(21, 45);
        Ballmarke(ziel);
    }

    // 15. shooter and passer; the qualities count as unsigned bytes, so a
    // badly placed shooter's negative quality turns into a high one. A
    // scene of open play names them itself, and the keeper on his line.
    int schuetze, passgeber = KEIN_SPIELER, torwart;
    int q_s = 0, q_p = 0;
    if (szene && w == 0) {
        schuetze = Szene.Schuetze < SPIELER_ANZAHL ? Szene.Schuetze : KEIN_SPIELER;
        passgeber = Szene.Vorlage < SPIELER_ANZAHL ? Szene.Vorlage : KEIN_SPIELER;
        Spielzustand.Schuetze_Platz = Szene.Schuetze_Platz;
        Spielzustand.Passgeber_Platz = Szene.Vorlage_Platz;
        torwart = Szene.Torwart_Linie < SPIELER_ANZAHL ? Szene.Torwart_Linie : KEIN_SPIELER;
    } else {
        schuetze = Find_Schuetze(a_verein, w == 1 ? ROLLE_STANDARD : ROLLE_SCHUETZE, 0xFFE);
        q_s = uint8_t(Spielzustand.Qualitaet);
        if (schuetze != KEIN_SPIELER && w != 1) {
            passgeber = Find_Schuetze(a_verein, (w == 3 ? ROLLE_ECKE : ROLLE_PASSGEBER) | ROLLE_WIEDER, schuetze);
            q_p = uint8_t(Spielzustand.Qualitaet);
        }
        // 16. keeper: the scene's, or the man of the first squad place in goal
        torwart = szene ? (Szene.Torwart_Linie < SPIELER_ANZAHL ? Szene.Torwart_Linie : KEIN_SPIELER)
                        : Find_Torwart(d_verein);
    }
    Spielzustand.Schuetze = uint16_t(schuetze);
    Spielzustand.Passgeber = uint16_t(passgeber);
    Spielzustand.Torwart = uint16_t(torwart);

    // 17.
    if (w == 0 && !schuss) return;
    // 18.
    if (gezeigt) {
        ziel = richtung * Get_Zufall(40, 50);
        Ballmarke(ziel);
    }

    // 19. distance
    int t = 30;
    if (angriff - 20 > abwehr) t = 30 - (angriff - abwehr);
    t = std::max(t, 25) - Wort_Bit(a_verein, 5) + Wort_Bit(a_verein, 3);
    int distanz, extra = 0;
    if (szene) {
        distanz = Spielzustand.Distanz * 5 / 2;
    } else {
        distanz = Get_Zufall_Spiel(9, t);
        if (w != 0 && distanz < 17) distanz = Get_Zufall_Spiel(9, t);
        extra = Get_Zufall_Spiel(0, 5) == 0;
    }

    // 20. shot and keeper
    const bool mit_spielern_a = a_verein < ERSTER_POKAL_VEREIN || a_verein == Manager[0].Verein;
    const bool mit_spielern_d = d_verein < ERSTER_POKAL_VEREIN || d_verein == Manager[0].Verein;
    int g = 0;
    if (w == 0) {
        const int maske = (Wort_Bit(a_verein, 1) && distanz < 15) ? MASKE_KOPFBALL : MASKE_SCHUSS;
        g = mit_spielern_a ? Calc_Spieler_Staerke(schuetze, maske, 100, a_verein, SS_KEINE_SPALTE, SS_KEINE_SPALTE)
                           : Calc_Mannschaftsstaerke(a_verein, GEWICHTE_ANGRIFF);
    }
    int k = 0;
    if (torwart != KEIN_SPIELER) {
        k = Calc_Spieler_Staerke(torwart, 7, 100, d_verein, SS_KEINE_SPALTE, SS_KEINE_SPALTE);
        // a field player in goal is beaten from anywhere but far out
        if (Get_Feld(Spieler_Wort_B[torwart], B_POSITION) != POS_TOR && distanz < Get_Zufall_Spiel(10, 25)) k /= 4;
    } else if (!mit_spielern_d) {
        k = Calc_Mannschaftsstaerke(d_verein, GEWICHTE_TOR);
    }
    if (w == 0) {
        if (extra && Get_Zufall_Spiel(0, 100) > k) {
            g = 80 - distanz;
            k = 30;
        }
        k = k * 4 / 5;
        g = (100 - distanz) * g / 100 - distanz;
    }

    // 21. set pieces
    int vs = 0;
    std::string kopf;  // the ticker's caption of a set piece
    if (w != 0) {
        if (!szene && distanz > 30) distanz = Get_Zufall_Spiel(17, 35);
        if (w == 2) {
            // a scene that ended with a penalty: the taker with the quality as it stands
            vs = Shoot_Elfmeter(schuetze, 0, 0) ? 150 : 0;
        } else if (!szene && w == 1 && distanz < 17) {
            // a free kick this close is a penalty
            w = 2;
            Spielzustand.Standard = 2;
            extra = 0;
            Spielzustand.Qualitaet = int16_t((q_s + Spielzustand.Qualitaet) / 2);
            vs = Shoot_Elfmeter(schuetze, 0, 0) ? 150 : 0;
            const int m = Get_Manager_Index(a_verein);
            if (vs && m >= 0 && m < 4 && schuetze != KEIN_SPIELER) Elfmeter_Schuetze[m] = schuetze + 1;
        }
        kopf = Get_Text(Hallen_Spiel && w == 2 ? 1019 : 340 + w);
        if (w == 1) {
            vs = 50 - 2 * (distanz - 16) + q_s / 2;
            if (distanz > 22) distanz = distanz / 5 * 5;
            kopf += "  " + Distanz_Text(distanz);
        } else if (w == 3) {
            vs = q_s / 2 + q_p / 2;
        }
        if (w == 1 || w == 3) {
            k /= 2;
            vs = k < vs ? vs - k : 0;
            if (extra) vs = std::clamp(vs + Get_Zufall_Spiel(0, 40) - 20, 0, 100);
        }
    }
    Spielzustand.Schuss_Distanz = uint8_t(std::clamp(distanz, 0, 255));
    Spielzustand.Extra_Schuss = uint8_t(extra);

    // 22.-24.
    int dw = 0;
    if (w == 0) dw = std::clamp(g - k + Get_Zufall_Spiel(5, 20), 4, 21);
    Add_Schuss(Get_Manager_Index(d_verein), minute);
    Add_Schuss(Get_Manager_Index(a_verein), minute);
    dw += 2 * Wort_Bit(a_verein, 2) + Wort_Bit(a_verein, 0) + Wort_Bit(d_verein, 0);

    // 25. the goal decision; an empty goal always concedes
    bool tor;
    if (w != 0) tor = Get_Zufall_Spiel(1, 149) < vs || k == 0;
    else tor = k == 0 || (Get_Zufall_Spiel(0, 3) != 0 && Get_Zufall_Spiel(0, 20) < dw);

    // 26. an offside the referee missed turns into a question either way
    if (tor && r->Tore < UINT32_MAX) r->Tore++;
    for (auto& marken : Interview_Abseits)
        for (uint8_t& marke : marken)
            if (marke == 0x80) marke = tor ? 1 : 0;
    if (tor) ziel = richtung * 52;
    else if (weniger) gezeigt = false;
    if (gezeigt && leise && bild) Show_Spielminute(minute);

    // 28. bookkeeping of the shot
    if (tor) Spielzustand.Szenen_Ende = 3;
    Add_Spiel_Ereignis(r, a_verein, tor ? EREIGNIS_TOR : EREIGNIS_SCHUSS, schuetze, minute);
    if (tor) {
        char zeile[32];
        std::snprintf(zeile, sizeof zeile, "Para3:%d", e);
        Protokoll(zeile);
        Add_Tor(r, p, e, schuetze, minute);
    }
    // the scene gets its header for the replay, which re-seeds the game
    // generator first so that the replay repeats its draws
    if (Szenen_Aufnahme) {
        Zufall_Spiel_Zustand = Get_Zufall(30, 50) * 2000;
        Write_Szene_Kopf(vereine[0], vereine[1], schuetze, passgeber, tor, e, Spielzustand.Distanz, torwart,
                         Stadion_Bytes(r, p));
        End_Szene_Aufnahme(Szene.Ausgang);
        if (live && !Optionen_Schalter[OPTION_3D_SZENEN_AUS] && vereine[0] < LIGA_VEREINE &&
            vereine[1] < LIGA_VEREINE)
            Show_Torszene_3D(vereine[0], vereine[1], minute, 0, tor && w == 0 ? 0 : 1);
    }
    // a set piece between two league clubs with a human side is recorded
    // for its replay
    if (w != 0 && a_verein < LIGA_VEREINE && d_verein < LIGA_VEREINE &&
        (Get_Manager_Index(a_verein) >= 0 || Get_Manager_Index(d_verein) >= 0)) {
        Start_Szene_Aufnahme();
        Spielzustand.Standard = uint8_t(w);
        Zufall_Spiel_Zustand = Get_Zufall(20, 30) * 1000;
        Write_Szene_Kopf(vereine[0], vereine[1], schuetze, passgeber, tor, e, distanz, torwart, Stadion_Bytes(r, p));
        if (live && !Optionen_Schalter[OPTION_3D_STANDARDS_AUS])
            Show_Torszene_3D(vereine[0], vereine[1], minute, w, tor ? 0 : 1);
    }
    // the season's goals and the day's shots with a shooter go into the archives
    if (schuetze != KEIN_SPIELER) {
        const int archiv_distanz = Szenen_Aufnahme ? Szenen_Aufnahme->daten[KOPF_DISTANZ] : distanz;
        // a shot nobody recorded is stored with its header alone: it takes
        // the pairing's stadium along, or its replay would stand on no pitch
        const uint8_t* stadion = Szenen_Aufnahme ? nullptr : Stadion_Bytes(r, p);
        char archiv[PFAD_LAENGE];
        if (tor) {
            Add_Spieler_Statistik(r->Art, Spielzustand.Schuetze_Platz, STATISTIK_VEREIN, a_verein, STATISTIK_TOR,
                                  minute);
            if (*Get_Spielstand_Pfad(archiv, "torsch"))
                Save_Torszene(archiv, vereine[0], vereine[1], schuetze, passgeber, 1, e, archiv_distanz, torwart,
                              stadion);
        }
        if (*Get_Spielstand_Pfad(archiv, "spschau"))
            Save_Torszene(archiv, vereine[0], vereine[1], schuetze, passgeber, tor, e, archiv_distanz, torwart,
                          stadion);
    }
    if (tor && (w == 0 || w == 3) && passgeber != KEIN_SPIELER)
        Add_Spieler_Statistik(r->Art, Spielzustand.Passgeber_Platz, STATISTIK_VEREIN, a_verein, STATISTIK_VORLAGE, 90);
    Add_Spiel_Ereignis(r, a_verein, w != 0 ? w + 6 : EREIGNIS_VORLAGE, passgeber, distanz);
    Update_Spielverlauf(&r->Bericht[p], tor ? 0 : 1, e);

    // 29. the shot in the ticker
    if (gezeigt && bild) {
        anzeige.Spielstand(r, p, e);
        anzeige.Ticker(kopf);
        anzeige.Ticker("");
        std::string name = Spieler_Name(schuetze);
        if (w == 0) {
            name += ", " + Distanz_Text(distanz);
            if (extra) name += Get_Text(1021);
        }
        anzeige.Ticker(name);
        if (!weniger) anzeige.Warte_Option(12);
    }

    // 30. the score
    if (tor) {
        int h = e == 0, gg = e == 1;
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "-->>i2:%d erg[0]=%d erg[1]=%d", e, h, gg);
        Protokoll(zeile);
        Access_Ergebnis(r, 1, p, &h, &gg, 1, l.marke, 0);
    }

    // 31. what came of it
    if (gezeigt) {
        if (!szene) Ballmarke(ziel);
        int h = 0, g = 0;
        Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
        Change_Taktik_Computer(a_verein, d_verein, e == 0 ? h : g, e == 0 ? g : h, p, e, minute, r);
        Set_Trikotfarben(vereine[0], 0);
        Set_Trikotfarben(vereine[1], 1);
        if (bild) {
            anzeige.Spielstand(r, p, 3);
            // after a league goal the scorer's and the passer's season counts
            const bool liga_tor = tor && (r->Art == 0 || r->Art == 10);
            std::string name = Spieler_Name(schuetze);
            if (liga_tor && schuetze != KEIN_SPIELER) {
                name += ' ';
                Get_Zahl_Klammer(name, int32_t(Get_Feld(Spieler_Wort_B[schuetze], B_TORE)), 0);
            }
            if ((w == 0 || w == 3) && passgeber != KEIN_SPIELER) {
                name += "  (" + Spieler_Name(passgeber);
                if (liga_tor) {
                    name += ' ';
                    Get_Zahl_Klammer(name, int32_t(Get_Feld(Spieler_Wort_C[passgeber], C_VORLAGEN)), 0);
                }
                name += ')';
            }
            anzeige.Ticker("");
            anzeige.Ticker(tor ? Get_Text(1022) : "kein Tor");
            anzeige.Ticker("");
            anzeige.Ticker(leise ? std::to_string(h) + ":" + std::to_string(g) : std::string());
            anzeige.Ticker(name);
            anzeige.Warte_Option(tor ? 1 : 2);
            Show_Konferenz_Statistik(2 | 4, Aktuelle_Spielrunde_Index, p);
            Refresh_Konferenz_Torliste();
        }
    }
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

// The full-time wait of the day: a click, or with timed waits the delay of
// option row 11; only when the live display showed a human pairing.
void Abpfiff_Warten()
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    Spieltag_Marke("Warten");
    Szene_Beendet = 0;
    if (Spiel_Einstellungen.Zeit_Warten) anzeige.Warte_Option(11);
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
    const int szenen = Spiel_Einstellungen.Live_Szenen_Aus ? 0 : 1;
    int gespielt = 0;
    int mensch_gezeigt = 0;
    for (int minute = von; minute <= bis + nachspiel; minute++) {
        Mix_Zufall();
        Konferenz_Eingabe(minute, von);
        // a right button held at the minute's poll cuts the minute's scenes short
        Hilfs_Zaehler[0] = anzeige.Offen() && Get_Maus_Buttons() == 2 ? 8 : 0;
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
                    if (Ist_Vollzeit(bis)) Show_Konferenz_Statistik(14, k, p);
                    r->Abpfiff[p] = uint8_t(minute);
                    beendet[k] |= bit;
                    continue;
                }
                if (erste) {
                    const bool tafeln = Konferenz_Liste.Anzahl > 0;
                    if (!Spiel_Einstellungen.Minute_Ohne_Tafeln_Aus || tafeln) Show_Spielminute(minute);
                    if (szenen && tafeln) anzeige.Warte_Option(0);
                }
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
        if (Ist_Vollzeit(bis) && Spieltag_Warten && mensch_gezeigt && !verlaengert && anzeige.Offen())
            Abpfiff_Warten();
        if (gespielt > 0) Zeige_Ergebnisse(r, bis);
        Spieltag_Marke("Statistik");
        if (Abpfiff(r, k, bis)) verlaengert = true;
    }
    Spiel_Laeuft_Flag = 0;
    if (von == 1) Call_Teamkabine();
}
