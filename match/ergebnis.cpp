/*
 * Books match outcomes into the shared world tables and reads them back as scores, goal lines and
 * a venue text. A score is reached through the record's Art: league records (Art 0) keep one byte
 * per pairing, the others a word per leg. Goals go into the pairing's report, from which the
 * ticker lines are rebuilt. Player statistics and manager results are separate bookings, and what
 * they add for a human manager is skipped when no such manager is involved. Counters stop at their
 * top instead of wrapping.
 */
#include "match/ergebnis.h"

#include "business/bewertung.h"
#include "business/praemien.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spiel_anzeige.h"
#include "world/gegner_bilanz.h"
#include "world/geld.h"
#include "world/hallenturnier.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

int Access_Ergebnis(Spielrunde* r, int modus, int p, int* heim, int* gast, int addieren, int marke, int leg)
{
    // *heim and *gast stay untouched on this exit, so a caller that reads must have set them
    // beforehand.
    if (!r || p < 0 || p >= r->Anzahl) return marke;
    if (r->Art == 0) {
        uint8_t& b = r->Liga_Ergebnis[p];
        if (modus == 0) {
            *heim = Is_Liga_Ergebnis(b) ? Liga_Tore_Heim(b) : 0;
            *gast = Is_Liga_Ergebnis(b) ? Liga_Tore_Gast(b) : 0;
            return marke;
        }
        // Writing only changes a result that already exists; an unplayed pairing stays unplayed.
        if (!Is_Liga_Ergebnis(b)) return marke;
        // With 2:1 stored and 1:0 passed in, addieren gives 3:1, and without it the result becomes
        // 1:0.
        const int h = *heim + (addieren ? Liga_Tore_Heim(b) : 0);
        const int g = *gast + (addieren ? Liga_Tore_Gast(b) : 0);
        b = Make_Liga_Ergebnis(h, g);
        return marke;
    }
    uint16_t* worte = leg ? r->Ergebnis_Anderes : r->Ergebnis;
    if (!worte) return 0;
    uint16_t& w = worte[p];
    if (modus == 0) {
        *heim = Is_Wort_Gespielt(w) ? Wort_Tore_Heim(w) : 0;
        *gast = Is_Wort_Gespielt(w) ? Wort_Tore_Gast(w) : 0;
        return Is_Wort_Gespielt(w) ? Wort_Marke(w) : 0;
    }
    if (!Is_Wort_Gespielt(w)) return 0;
    // Taken from the old word before the next line rebuilds it whole.
    const int m = marke == 0xFF ? Wort_Marke(w) : marke;
    w = Make_Ergebnis_Wort(*heim + (addieren ? Wort_Tore_Heim(w) : 0), *gast + (addieren ? Wort_Tore_Gast(w) : 0), m);
    return m;
}

// The list stores no length: minute 0 marks the first free place, and goals stand in the order
// they were added.
void Add_Tor(Spielrunde* r, int p, int seite, int schuetze, int minute)
{
    if (!r || p < 0 || p >= RUNDE_PAARUNGEN_MAX) return;
    Spielbericht& t = r->Bericht[p];
    int i = 0;
    while (i < TORLISTE_PLAETZE && t.Tor_Minute[i] != 0) i++;
    if (i == TORLISTE_PLAETZE) {
        // The three arrays are parallel and must shift together. memmove counts bytes, so the
        // scorer numbers need the factor of their element size.
        std::memmove(t.Tor_Minute, t.Tor_Minute + 1, TORLISTE_PLAETZE - 1);
        std::memmove(t.Tor_Seite, t.Tor_Seite + 1, TORLISTE_PLAETZE - 1);
        std::memmove(t.Tor_Schuetze, t.Tor_Schuetze + 1, (TORLISTE_PLAETZE - 1) * sizeof t.Tor_Schuetze[0]);
        i = TORLISTE_PLAETZE - 1;
    }
    // A goal passed with minute 0 is stored as 1, since a 0 would read as a free place and end the
    // list there.
    t.Tor_Minute[i] = uint8_t(std::clamp(minute, 1, 255));
    t.Tor_Seite[i] = uint8_t(seite & 1);
    t.Tor_Schuetze[i] = uint16_t(schuetze);
}

void Get_Torliste_Zeilen(const Spielrunde* r, int p, std::vector<std::string>& zeilen)
{
    zeilen.clear();
    if (!r || p < 0 || p >= RUNDE_PAARUNGEN_MAX) return;
    const Spielbericht& t = r->Bericht[p];
    int stand[2] = {0, 0};
    // The running score is recounted from the sides: 0, 1, 0 gives 1:0, 1:1 and 2:1.
    for (int i = 0; i < TORLISTE_PLAETZE && t.Tor_Minute[i] != 0; i++) {
        stand[t.Tor_Seite[i] & 1]++;
        const int s = t.Tor_Schuetze[i];
        const char* name = s < SPIELER_ANZAHL && Spielername_Offset
                               ? Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[s])
                               : "";
        char zeile[160];
        std::snprintf(zeile, sizeof zeile, "@TR0080%d.Min@TL0130%s@TZ0270%d@TZ0280:@TZ0290%d", t.Tor_Minute[i], name,
                      stand[0], stand[1]);
        zeilen.push_back(zeile);
    }
}

void Show_Torliste(const Spielrunde* r, int p)
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    if (!anzeige.Offen()) return;
    std::vector<std::string> zeilen;
    Get_Torliste_Zeilen(r, p, zeilen);
    anzeige.Torliste(r, p, zeilen);
}

namespace {

// Adds one to a counter field of a player word, stopping at its top.
void Feld_Plus(uint32_t& wort, Bitfeld f)
{
    const uint32_t v = Get_Feld(wort, f);
    // f.maske is the highest value the field can hold; one more would not fit its bits.
    if (v < f.maske) wort = Put_Feld(wort, f, v + 1);
}

// Adds one to a counter of a squad place, stopping at its top.
template <class T>
void Platz_Plus(T& zaehler)
{
    if (zaehler < std::numeric_limits<T>::max()) zaehler++;
}

// The human manager (0-3) whose club is `verein`, -1 none.
int Manager_Von_Verein(int verein)
{
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        if (Manager[m].Verein == verein) return m;
    return -1;
}

// The importance bonus of a match by record kind 0-15 (0: none).
constexpr int WICHTIGKEIT[16] = {1, 12, 16, 20, 18, 0, 0, 0, 0, 14, 1, 0, 12, 10, 0, 0};

}  // namespace

// Settles first who is meant, then counts. Without a valid human manager k stays null and only the
// player's own words move. klasse picks the counters: 0 feeds the player words, 3 the caps, 0 to 2
// the squad place's counter per class.
void Add_Spieler_Statistik(int art, int spieler, int m, int platz, int typ, int minute)
{
    if (!Spieler_Wort_B) return;
    int mensch = m >= 0 && m < MANAGER_MENSCHEN && m < Manager_Anzahl ? m : -1;
    if (m == STATISTIK_VEREIN) {
        // a club and an index into the squad table
        const int verein = platz;
        if (!Kader_Tabelle || verein < 0 || verein >= VEREINE_ANZAHL || spieler < 0) return;
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        if (spieler < erster || spieler >= erster + anzahl) return;
        // The place must be worked out while `spieler` is still the table index: with a squad
        // starting at 240, index 245 is place 5. The next line turns it into a player number.
        platz = spieler - erster;
        spieler = Kader_Tabelle[spieler] & KADER_SPIELER_MASKE;
        mensch = Manager_Von_Verein(verein);
    }
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return;
    // A player beyond the manager's squad places loses the manager's part only; his own words
    // still count.
    if (platz < 0 || platz >= KADERPLATZ_PLAETZE) mensch = -1;
    int klasse = Get_Karten_Klasse(art);
    // the national coach's friendlies are caps
    if (art == 11 && mensch >= 0 && Manager[mensch].Verein == NATIONALTEAM_HEIM) klasse = 3;
    if (klasse < 0 || klasse > 3) return;
    Kaderplatz* k = mensch >= 0 ? &Kaderplatz_Tabelle[mensch][platz] : nullptr;
    switch (typ) {
    case STATISTIK_EINSATZ:
        // The caps sit in the low seven bits; stopping at 127 keeps the increment from carrying
        // into the top bit.
        if (klasse == 3 && (Spieler_Laenderspiele[spieler] & 0x7F) < 127) Spieler_Laenderspiele[spieler]++;
        if (k) {
            Pay_Praemie(mensch, platz, PRAEMIE_EINSATZ, 1);
            // the bonus promised to every player in the dressing room
            const int32_t bonus = Manager[mensch].Halbzeit[HZ_PRAEMIE];
            // Booked once per appearance, so eleven appearances book it eleven times.
            if (bonus != 0) {
                Book_Geld(mensch, bonus, 1);
                Manager[mensch].Boni += bonus;
            }
            if (klasse <= 2) Platz_Plus(k->Spiele_Klasse[klasse]);
            Platz_Plus(k->Spiele);
        }
        if (klasse == 0) Feld_Plus(Spieler_Wort_B[spieler], B_SPIELE);
        Spieler_Wort_D[spieler] |= D_HEUTE_GESPIELT;
        break;
    case STATISTIK_TOR:
        if (k) {
            Pay_Praemie(mensch, platz, PRAEMIE_TOR, 1);
            Platz_Plus(k->Tore);
            if (klasse == 0) {
                // Minute 47 falls into interval 9; minutes from 89 on share the last one, 17.
                uint8_t& zaehler = Manager[mensch].Saison_Statistik[std::clamp(minute, 0, 89) / 5];
                if (zaehler < 0xFF) zaehler++;
            }
        }
        if (klasse == 0) Feld_Plus(Spieler_Wort_B[spieler], B_TORE);
        break;
    case STATISTIK_VORLAGE:
        if (k) Platz_Plus(k->Vorlagen);
        if (klasse == 0) Feld_Plus(Spieler_Wort_C[spieler], C_VORLAGEN);
        break;
    }
}

void Set_Manager_Ergebnis(const Spielrunde* r, int p, int heim_tore, int gast_tore)
{
    if (!r || !r->Paare || p < 0 || p >= r->Anzahl) return;
    const uint16_t vereine[2] = {r->Paare[2 * p], r->Paare[2 * p + 1]};
    // Each goal count must fit four bits of the history bytes: 3:1 is stored as 3 + 16 = 19.
    const int tore[2] = {std::clamp(heim_tore, 0, 15), std::clamp(gast_tore, 0, 15)};
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        for (int seite = 0; seite < 2; seite++) {
            if (Manager[m].Verein != vereine[seite]) continue;
            Manager_Satz& ms = Manager[m];
            std::memmove(ms.Letzte_Ergebnisse + 1, ms.Letzte_Ergebnisse, 5);
            ms.Letzte_Ergebnisse[0] = uint8_t(tore[0] + 16 * tore[1]);
            // Two clubs per pairing, so ten entries shift to keep six pairings in step with the
            // six results.
            std::memmove(ms.Letzte_Paarungen + 2, ms.Letzte_Paarungen, 10 * sizeof ms.Letzte_Paarungen[0]);
            ms.Letzte_Paarungen[0] = vereine[0];
            ms.Letzte_Paarungen[1] = vereine[1];
            const int eigen = tore[seite], gegen = tore[seite ^ 1];
            // Away matches start higher: a win rates 130 away and 110 at home, a defeat 90 and 70.
            int wertung = seite == 0 ? 90 : 110;
            if (eigen > gegen) {
                // a pending league win premium of his personal events
                const int v = ms.Ereignis[3];
                if (r->Art == 0 && v != 0) {
                    // Leagues 2 and 3 both give t = 2, so the factor 4 - t runs 4, 3, 2, 2, 1 for
                    // leagues 0 to 4.
                    const int t = ms.Liga > 2 ? ms.Liga - 1 : ms.Liga;
                    Sonstiges_Flag = 1;
                    Book_Geld(m, -(v * (4 - t) * 1000), 1);
                }
                wertung += 20;
            } else if (eigen < gegen) {
                wertung -= 20;
            }
            int bonus = r->Art < 16 ? WICHTIGKEIT[r->Art] : 0;
            if (bonus != 0) {
                if (r->Art == 0) {
                    const int l = std::min<int>(r->Liga, LIGEN - 1);
                    // Replaces the table value, which for a league only switches the bonus on. In
                    // a league of 18, table index 0 gives 72 and index 17 gives 4.
                    bonus = 4 * (Liga_Aufbau[l].teams - std::max(Get_Tabellenplatz(ms.Verein), 0));
                } else {
                    // the further a cup run, the more it means
                    const Wettbewerb_Runde* s = r->Runde;
                    // Follows Vorige back through the earlier rounds; the step limit ends the walk
                    // even if the links formed a circle.
                    for (int i = 0; s && i < WETTBEWERB_RUNDEN; i++) {
                        bonus += 2 * Get_Runden_Gespielt(s);
                        s = s->Vorige >= 0 && s->Vorige < WETTBEWERB_RUNDEN ? &Wettbewerb_Runden[s->Vorige] : nullptr;
                    }
                }
            }
            Add_Bewertung_Verlauf(m, std::clamp(wertung + bonus, 0, 200), 0);
            const int gegner = vereine[seite ^ 1];
            if (gegner < GEGNER_BILANZ_VEREINE) {
                // Five bytes for home matches, then five for away ones, newest first. The goals
                // are stored from his side, own goals in the low four bits.
                uint8_t* h = &Gegner_Bilanz_Tabelle[m][gegner][5 * seite];
                std::memmove(h + 1, h, 4);
                h[0] = uint8_t(eigen + 16 * gegen);
            }
        }
    }
}

void Get_Spielort_Text(int heim, std::string& text)
{
    text.clear();
    if (Neutraler_Platz) {
        text = Get_Text(997);
        return;
    }
    const uint8_t flags = Aktuelle_Spielrunde ? Aktuelle_Spielrunde->Flags : SR_HEIMPLATZ;
    // Hall matches go on even without the home-ground flag.
    if (!(flags & SR_HEIMPLATZ) && !Hallen_Spiel) return;
    int verein = heim;
    if (!Hallen_Spiel) {
        const char* stadion = heim >= 0 && heim < ERSTER_POKAL_VEREIN && Stadionname_Offset
                                  ? Get_Pool_Name(Stadionname_Pool, Stadionname_Pool_Groesse, Stadionname_Offset[heim])
                                  : "";
        if (stadion[0] != '\0') {
            // a ':' in a name stands for the word the text table gives
            for (int i = 0; i <= 20 && stadion[i] != '\0'; i++) {
                if (stadion[i] == ':') text += Get_Text(998);
                else text += stadion[i];
            }
            return;
        }
        text = Get_Text(999);
    } else {
        if (Hallenturnier_Nr >= 5) {
            text = Get_Text(1027);
            return;
        }
        text = Get_Text(1000);
        // In the hall the club named is the host in Hallen_Ort, not the home side.
        verein = Hallen_Ort;
    }
    if (verein < 0 || verein >= VEREINE_ANZAHL) return;
    std::string name;
    Get_Vereinsname_Kurz(verein, name);
    // A name of 15 or more bytes is left out, and the general text stands alone.
    if (name.size() < 15) text += name;
}
