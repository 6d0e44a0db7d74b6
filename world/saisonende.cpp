#include "world/saisonende.h"

#include "business/finanzen.h"
#include "business/spielerpool.h"
#include "business/trainingslager.h"
#include "business/vereinswahl.h"
#include "business/werbung.h"
#include "gfx/maus.h"
#include "match/karten.h"
#include "match/schuetze.h"
#include "match/spieltag.h"
#include "match/torszenen.h"
#include "presentation/saisonende_seite.h"
#include "setup/neues_spiel.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/geld_historie.h"
#include "world/leihliste.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/tabelle.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

const uint8_t Abstiegsplaetze[5] = {3, 4, 2, 2, 3};
Auf_Abstieg Letzter_Auf_Abstieg[4];

namespace {

constexpr int DEUTSCHE_LIGEN = 5;
constexpr int BEWERTUNG_MEDIZIN = 2;  // the manager's rating of his medical staff

// The leagues above and below each promotion boundary.
struct Grenze {
    int oben[2], oben_n;
    int unten[2], unten_n;  // 0 below the Oberliga: the amateur pool
};
const Grenze GRENZEN[4] = {
    {{0, 0}, 1, {1, 0}, 1},
    {{1, 0}, 1, {2, 3}, 2},
    {{2, 3}, 2, {4, 0}, 1},
    {{4, 0}, 1, {0, 0}, 0},
};

int Erster(int liga) { return Liga_Status.Erster_Verein[liga]; }
int Teams(int liga) { return Liga_Aufbau[liga].teams; }

// The club of a league on a final place; -1 when none.
int Verein_Auf_Platz(int liga, int platz, const uint8_t* platz_von)
{
    for (int v = Erster(liga); v < Erster(liga) + Teams(liga); v++)
        if (platz_von[v] == platz) return v;
    return -1;
}

bool Ist_Mensch(int verein)
{
    int m;
    return Get_Manager_Von_Verein(verein, &m) && m < MANAGER_MENSCHEN;
}

void News(int empfaenger, const std::string& text, const char* titel)
{
    char puffer[NEWS_PUFFER];
    std::strncpy(puffer, text.c_str(), sizeof puffer - 1);
    puffer[sizeof puffer - 1] = 0;
    if (titel) Add_News_Titel(puffer, titel);
    Send_News(empfaenger, puffer);
}

bool Enthalten(const uint16_t* liste, int n, int v) { return std::find(liste, liste + n, v) != liste + n; }

// The player leaves the squad and comes back as a new young player in the
// free pool; the players behind him move up, so the next one stands on his
// place. A player on loan ends his loan too; the manager of the club that
// lent him hears of it.
void Kader_Verlassen(int platz)
{
    const int s = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    for (uint32_t leihe : Leihliste) {
        int m;
        if (leihe == 0 || int(Get_Feld(leihe, LEIHE_SPIELER)) != s ||
            !Get_Manager_Von_Verein(int(Get_Feld(leihe, LEIHE_BESITZER)), &m) || m >= MANAGER_MENSCHEN)
            continue;
        std::string name;
        Get_Spielername(name, platz);
        News(m, std::string(Get_Text(1012)) + name + Get_Text(1013), nullptr);
    }
    Make_Neuer_Spieler(platz);  // the squad closes up behind him
}

// Players of each club replaced on their own number at this season start.
// The club's count of usable players adds them once more, so a club that has
// already replaced players lets the next old one go sooner.
uint8_t Ersetzt[STADION_ANZAHL];

// A player of a computer club ends his career: replaced by a new young
// player on the same number while the club is short of players, else he
// leaves the squad for the free pool. True when he left.
bool Karriereende(int platz, int verein)
{
    const int s = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    const int ersetzt = verein >= 0 && verein < STADION_ANZAHL ? Ersetzt[verein] : 0;
    if (Count_Spieler_Einsatzbereit(verein, 2) + ersetzt <= 13) {
        Set_Spieler_Alter(s, Get_Zufall(18, 25) - 16);
        Spieler_Wort_A[s] = Put_Feld(Put_Feld(Spieler_Wort_A[s], A_STATUS, 0), A_FORM, uint32_t(Get_Zufall(35, 65)));
        Spieler_Wort_B[s] = Put_Feld(Spieler_Wort_B[s], B_AUSFALL, 0);
        if (verein >= 0 && verein < STADION_ANZAHL && Ersetzt[verein] < 255) Ersetzt[verein]++;
        return false;
    }
    Kader_Verlassen(platz);
    return true;
}

// A player still out at the season start carries his injury into the new
// season: weeks out at the field's maximum.
bool Saison_Verletzt(int s)
{
    return Get_Feld(Spieler_Wort_A[s], A_STATUS) != 0 && Get_Feld(Spieler_Wort_B[s], B_AUSFALL) == B_AUSFALL.maske;
}

void Neue_Saison_Spieler()
{
    std::memset(Ersetzt, 0, sizeof Ersetzt);
    // a player who leaves the squad lets the next one move onto his place,
    // which is then handled in turn
    for (int platz = 0; platz < ERSTER_TRANSFER_PLATZ; platz++) {
        const int s = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (s >= SPIELER_ANZAHL) continue;
        const int verein = Get_Verein_Von_Platz(platz);
        int m = 255;
        const bool mensch = Get_Manager_Von_Verein(verein, &m) && m < MANAGER_MENSCHEN;
        if (Saison_Verletzt(s)) {
            if (mensch) {
                std::string text, name;
                Get_Spielername(name, platz);
                // the manager's medical rating decides, as it decides how long
                // his players are out
                if (Get_Zufall(700, 1200) < Manager[m].Bewertung[BEWERTUNG_MEDIZIN]) {
                    Spieler_Wort_A[s] = Put_Feld(Spieler_Wort_A[s], A_STATUS, 0);
                    Spieler_Wort_B[s] = Put_Feld(Spieler_Wort_B[s], B_AUSFALL, 0);
                    News(m, std::string(Get_Text(1007)) + name + Get_Text(1008), "Gl\201ck im Ungl\201ck");
                    continue;
                }
                text = Get_Text(1009);
                int erster = 0, anzahl = 0;
                Get_Kader_Bereich(verein, &erster, &anzahl);
                const int i = platz - erster;
                if (i >= 0 && i < KADERPLATZ_PLAETZE && Is_Versichert(Kaderplatz_Tabelle[m][i])) {
                    // his career ends: the insurance pays the disability settlement
                    const int32_t betrag = Calc_Verletzten_Zahlung(Kaderplatz_Tabelle[m][i], 1);
                    Book_Geld(m, -betrag, 1);
                    text += std::string(Get_Text(1010)) + Get_Betrag_DM(betrag) + Get_Text(1011);
                }
                News(m, text, "Gro\341es Pech");
                Kader_Verlassen(platz);
                platz--;
                continue;
            }
            if (Karriereende(platz, verein)) platz--;
            continue;
        }
        const int alter = std::min<int>(int(Get_Feld(Spieler_Wort_B[s], B_ALTER)) + 1, int(B_ALTER.maske));
        Set_Spieler_Alter(s, alter);
        Spieler_Wort_C[s] = Put_Feld(Put_Feld(Put_Feld(Spieler_Wort_C[s], C_GELB, 0), C_VORLAGEN, 0), C_ROT, 0);
        if (!mensch && verein >= 0 && alter > Get_Zufall(16, 22) && Karriereende(platz, verein)) platz--;
    }
}

void Neue_Saison_Manager(int m)
{
    Manager_Satz& mg = Manager[m];
    Calc_Start_Budget(m);
    mg.Boni = mg.Gehaelter = mg.Praemien = 0;
    std::memset(mg.Finanzzeilen, 0, sizeof mg.Finanzzeilen);
    std::memset(mg.Heimspiel_Preis, 0, sizeof mg.Heimspiel_Preis);
    std::memset(mg.Heimspiel_Zuschauer, 0, sizeof mg.Heimspiel_Zuschauer);
    std::memset(mg.Heimspiel_Einnahmen, 0, sizeof mg.Heimspiel_Einnahmen);
    std::memset(mg.Saison_Zuschauer, 0, sizeof mg.Saison_Zuschauer);
    std::memset(mg.Saison_Einnahmen, 0, sizeof mg.Saison_Einnahmen);
    std::memset(mg.Marketing_Ausgaben, 0, sizeof mg.Marketing_Ausgaben);
    std::memset(mg.Heimspiele_Art, 0, sizeof mg.Heimspiele_Art);
    std::memset(mg.Saison_Statistik, 0, sizeof mg.Saison_Statistik);
    if (m < SCHUSS_MANAGER) std::fill(std::begin(Schuss_Tabelle[m]), std::end(Schuss_Tabelle[m]), uint16_t(0));
    // the personal events (sponsors, premiums, weekly income) hold for one season
    std::memset(mg.Ereignis, 0, sizeof mg.Ereignis);
    mg.Heimspiel_Anzahl = 0;
    mg.Runden_Anzahl = 0;
    mg.Platz_News = 0;
    mg.Elf_Des_Tages = 0;
    for (int16_t& ziel : mg.Abwerbe_Ziele) ziel = -1;
    mg.Monate_Anzahl = 0;
    mg.Trainingslager = 0;
    // the camps of the new season are booked anew; their places stay
    for (int i = 0; i < 3; i++) mg.Lagerbuchung[LAGER_BEGINN][i] = mg.Lagerbuchung[LAGER_ENDE][i] = 0;
    mg.Kontostand_Saisonstart = mg.Kontostand;
    const uint8_t aktuell = Manager_Aktuell;
    Manager_Aktuell = uint8_t(m);
    Make_Werbeangebote(m);
    Manager_Aktuell = aktuell;
    // every squad place starts the season in a new mood (the low six bits of
    // its trend byte) with no games of the season in any class; so does the
    // kept place of a player he has lent out, who comes back in the season
    auto neu = [](Kaderplatz& k) {
        k.TD = uint8_t((k.TD & 0xC0) | Get_Zufall(20, 50));
        for (uint8_t& spiele : k.Spiele_Klasse) spiele = 0;
    };
    for (Kaderplatz& k : Kaderplatz_Tabelle[m]) neu(k);
    for (int i = 0; i < LEIHGABEN_ANZAHL; i++)
        if (Leihgaben_Spieler[i] != KADER_LEER && Leihgaben_Manager[i] == m) neu(Leihgaben_Kaderplatz[i]);
}

// The goal scenes of the season that ended: the archive of the running game's
// save slot and its text index.
void Leere_Torszenen()
{
    char pfad[PFAD_LAENGE];
    Torszenen_Speicher_Entfernen(Get_Spielstand_Pfad(pfad, "torsch"));
    Torszenen_Index_Loeschen(pfad);
}

// In a new league the season-ticket price is compared with the league's
// average; more than 10 % off, the manager may take the average.
void Frage_Dauerkartenpreis(int m)
{
    const int v = Manager[m].Verein, liga = Manager[m].Liga;
    if (v >= STADION_ANZAHL || liga >= DEUTSCHE_LIGEN) return;
    int32_t summe = 0;
    for (int c = Erster(liga); c < Erster(liga) + Teams(liga); c++) summe += Dauerkarten_Preis[c];
    const int32_t schnitt = summe / Teams(liga);
    if (std::abs(Dauerkarten_Preis[v] - schnitt) * 10 <= schnitt) return;
    if (Show_Anfrage(m, "Ihr Dauerkartenpreis entspricht nicht dem Ligadurchschnitt. Wollen Sie ihn anpassen ?", 0) ==
        1)
        Dauerkarten_Preis[v] = uint16_t(schnitt);
}

// A promoted manager's sponsors want to talk again: both halves of every
// advertising slot are marked for renegotiation.
void Werbung_Neu_Verhandeln(int m)
{
    for (uint8_t* platz : Manager[m].Werbeplatz) {
        platz[WERBUNG_NEU_VERHANDELN] = 1;
        platz[WERBUNG_FOLGEVERTRAG + WERBUNG_NEU_VERHANDELN] = 1;
    }
}

// The first four display switches of a league's table follow its managers: a
// manager's new league gets the switches he had turned off in the old one, and
// a league no manager plays in any more shows everything again. The mark of
// an unavailable switch (bit 7) is kept.
void Tabellen_Anzeige_Folgen(const int* liga_alt)
{
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        const int alt = liga_alt[m], neu = Manager[m].Liga;
        if (alt == neu || alt < 0 || alt >= DEUTSCHE_LIGEN || neu >= DEUTSCHE_LIGEN) continue;
        for (int c = 0; c < 4; c++)
            if (Optionen_Matrix[alt][c] & 0x7F) Optionen_Matrix[neu][c] |= 1;
    }
    for (int l = 0; l < DEUTSCHE_LIGEN; l++) {
        bool besetzt = false;
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) besetzt |= Manager[m].Liga == l;
        if (besetzt) continue;
        for (int c = 0; c < 4; c++) Optionen_Matrix[l][c] &= 0x80;
    }
}

// The competition whose title row this is; -1 for the rows without one.
int Wettbewerb_Von_Zeile(int zeile)
{
    for (int id = 0; id < WETTBEWERBE; id++)
        if (Get_Titel_Zeile(id) == zeile) return id;
    return -1;
}

}  // namespace

void Show_Teilnehmer(int modus, int zeile, const uint16_t* vereine, int anzahl)
{
    if (Get_Option(ZELLE_SIEGER_ZEIGEN_AUS) || !vereine) return;
    const int id = zeile == 0 ? -1 : Wettbewerb_Von_Zeile(zeile);
    const char* titel = Get_Text(id >= 0 ? 423 + id : 467 + zeile);
    const char* untertitel = Get_Text(modus == 0 ? 1092 : 1093);
    Praesentation_Ohne_Zeiger ohne;
    Grund_Merker grund;
    // the series comes by itself: a press made before it had stood its time
    // was aimed at the page before; one made while it runs ends it, and so
    // does a button held as a screen ends
    Maus_Seite_Von_Selbst();
    Set_Praesentation_Hintergrund(zeile);
    Maus_Klicks klicks;
    klicks.Start();
    for (int i = 0; i < anzahl; i++) {
        if (modus != 0 && vereine[i] >= LIGA_VEREINE_DEUTSCH) continue;
        // a button held as the club's screen ends stops the series as a
        // press while it stood does
        const int knoepfe = Show_Sieger(titel, untertitel, vereine[i]);
        Wait_Ticks(30);
        if (knoepfe || klicks.Naechster(nullptr)) break;
    }
}

void Call_Auf_Absteiger(int grenze, const uint16_t* absteiger, const uint16_t* aufsteiger, int anzahl)
{
    if (grenze < 0 || grenze > 3 || anzahl <= 0) return;
    // the boundary's pairs come by themselves: a right press made before they
    // had stood their time shortens nothing
    Maus_Seite_Von_Selbst();
    Praesentation_Ohne_Zeiger ohne;
    for (int i = 0; i < anzahl; i++) {
        // the league the pair is about: the one the relegated club leaves
        std::string liga;
        Get_Liganame(liga, Get_Liga_Von_Verein(absteiger[i]));
        Show_Auf_Absteiger(liga.c_str(), absteiger[i], aufsteiger[i]);
        Wait_Ticks(20);
    }
}

void Set_Spieler_Alter(int spieler, int alter_index)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return;
    uint32_t b = Spieler_Wort_B[spieler] & 0x001FE003u;
    Spieler_Wort_B[spieler] = Put_Feld(b, B_ALTER, uint32_t(std::clamp<int>(alter_index, 0, int(B_ALTER.maske))));
}

int Handle_Saisonende_Manager(int liga, int n, uint16_t* abstieg, int* plaetze, const uint8_t* platz_von)
{
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        const int v = Manager[m].Verein;
        if (Get_Liga_Von_Verein(v) != liga || v >= LIGA_VEREINE_DEUTSCH) continue;
        if (platz_von[v] > 5 && Abstiegsplaetze[liga] && Manager[m].Liga == 30 && Lizenz_Pruefen(Manager[m]) &&
            !Enthalten(abstieg, n, v) && *plaetze > 0) {
            Manager[m].Liga = 0;
            News(m, Get_Text(1002), "Schwerer R\201ckschlag");
            abstieg[n++] = uint16_t(v);
            (*plaetze)--;
        }
    }
    // the draw is made every season end, so that the game generator's
    // sequence does not depend on the places left
    if (liga <= 1 && Get_Zufall_Spiel(0, 12 - 7 * liga) == 0 && *plaetze > 0) {
        int kandidaten[TABELLE_TEAMS], k = 0;
        for (int v = Erster(liga); v < Erster(liga) + Teams(liga); v++)
            if (platz_von[v] >= 10 && platz_von[v] <= 15 && !Ist_Mensch(v) && !Enthalten(abstieg, n, v))
                kandidaten[k++] = v;
        if (k) {
            const int v = kandidaten[Get_Zufall_Spiel(0, k - 1)];
            abstieg[n++] = uint16_t(v);
            (*plaetze)--;
            std::string text = Get_Text(1003), name;
            Get_Vereinsname(name, v);
            text += name;
            text += Get_Text(1004);
            News(-1, text, "Gro\341e Trauer");
        }
    }
    return n;
}

void Handle_Saisonende()
{
    if (!(Spielmodus & SPIELMODUS_VEREIN)) return;
    int liga_alt[MANAGER_MENSCHEN];
    for (int m = 0; m < MANAGER_MENSCHEN; m++) {
        liga_alt[m] = Get_Liga_Von_Verein(Manager[m].Verein);
        Manager[m].Liga = 30;
    }
    // the final places of the German leagues, by club slot
    uint8_t platz_von[LIGA_VEREINE_DEUTSCH];
    std::memset(platz_von, 0xFF, sizeof platz_von);
    for (int l = 0; l < DEUTSCHE_LIGEN; l++) {
        Calc_Tabelle(l, 0, Liga_Status.Runden_Saison[l], TABELLE_GESAMT, 1);
        for (int i = 0; i < Teams(l); i++)
            platz_von[Erster(l) + i] = uint8_t(Tabelle_Platz(Tabelle_Zaehler.Spiele[i]));
    }
    Set_Praesentation_Hintergrund(0);
    const Wettbewerb_Runde* runde = Find_Runde(WB_AUFSTIEG, 0);

    for (int b = 0; b < 4; b++) {
        const Grenze& g = GRENZEN[b];
        Auf_Abstieg& aa = Letzter_Auf_Abstieg[b];
        aa = Auf_Abstieg{};
        uint16_t ab[8], auf[8];
        int n_ab = 0, n_auf = 0;
        for (int i = 0; i < g.oben_n; i++) {
            const int L = g.oben[i];
            int plaetze = Abstiegsplaetze[L];
            n_ab = Handle_Saisonende_Manager(L, n_ab, ab, &plaetze, platz_von);
            for (int p = Teams(L) - 1; p >= 0 && plaetze > 0; p--) {
                const int v = Verein_Auf_Platz(L, p, platz_von);
                if (v < 0 || Enthalten(ab, n_ab, v)) continue;
                ab[n_ab++] = uint16_t(v);
                plaetze--;
            }
        }
        if (b == 3) {
            // the amateur pool: random clubs, each drawn once
            while (n_auf < n_ab) {
                const int v = Get_Zufall(AMATEUR_ERSTER, AMATEUR_LETZTER);
                if (!Enthalten(auf, n_auf, v)) auf[n_auf++] = uint16_t(v);
            }
        } else if (b == 1) {
            const bool runde_da = runde && runde->Sieger < VEREINE_ANZAHL && runde->Zweiter < VEREINE_ANZAHL;
            for (int i = 0; i < g.unten_n; i++) {
                const int L = g.unten[i];
                if (runde_da) auf[n_auf++] = i == 0 ? runde->Zweiter : runde->Sieger;
                const int v = Verein_Auf_Platz(L, 0, platz_von);
                if (v >= 0) auf[n_auf++] = uint16_t(v);
            }
        } else {
            // every lower league gives its share from the top; places are
            // used once each, however many upper leagues relegate into it
            const int je = n_ab / g.unten_n;
            for (int i = 0; i < g.unten_n; i++)
                for (int p = 0; p < je; p++) {
                    const int v = Verein_Auf_Platz(g.unten[i], p, platz_von);
                    if (v >= 0) auf[n_auf++] = uint16_t(v);
                }
        }
        const int paare = std::min(n_ab, n_auf);
        if (Spielmodus != SPIELMODUS_NATIONAL) Call_Auf_Absteiger(b, ab, auf, paare);
        for (int i = 0; i < paare; i++) {
            const int a = auf[i], r = ab[i];
            if (b == 3 && Ist_Mensch(r)) continue;
            int m;
            if (Get_Manager_Von_Verein(a, &m) && m < MANAGER_MENSCHEN) {
                Werbung_Neu_Verhandeln(m);
                News(m, Get_Text(1005), "Neue Chance");
            }
            Swap_Vereine(a, r);
            aa.aufsteiger[aa.anzahl] = uint16_t(a);
            aa.absteiger[aa.anzahl] = uint16_t(r);
            aa.anzahl++;
        }
    }
    for (int m = 0; m < MANAGER_MENSCHEN; m++) {
        Manager[m].Liga = uint8_t(Get_Liga_Von_Verein(Manager[m].Verein));
        Manager[m].Liga_Vorjahr = liga_alt[m];
        if (m < Manager_Anzahl && Manager[m].Liga != liga_alt[m]) Frage_Dauerkartenpreis(m);
    }
    Tabellen_Anzeige_Folgen(liga_alt);
}

void Init_Saison()
{
    Leere_Torszenen();
    Init_Manager_Anzeige();
    Remove_Wettbewerb_Heute(WB_AUFSTIEG);
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        if (Tag_Absolut != 0) {
            const uint8_t aktuell = Manager_Aktuell;
            Manager_Aktuell = uint8_t(m);
            Handle_Vereinswahl();
            Manager_Aktuell = aktuell;
        }
        Neue_Saison_Manager(m);
    }
    // a new game's first season starts with the players as they were drawn
    if (Saison_Nummer > 0) Neue_Saison_Spieler();
    std::memset(Liga_Status.Runden_Gespielt, 0, sizeof Liga_Status.Runden_Gespielt);
    Karten_Reset();
    if (Platz_Historie) std::memset(Platz_Historie, 0, LIGA_VEREINE * PLATZ_HISTORIE_WORTE * sizeof Platz_Historie[0]);
    Liga_Ergebnisse_Reset();
}

void Shift_Historie()
{
    if (Saison_Nummer > TITEL_SAISONS - 1) {
        for (auto& zeile : Titel_Historie) {
            std::memmove(zeile, zeile + 1, (TITEL_SAISONS - 1) * sizeof zeile[0]);
            zeile[TITEL_SAISONS - 1] = 0xFFFF;
        }
    }
    if (Saison_Nummer > 48) {
        for (Manager_Satz& m : Manager) {
            std::memmove(m.Saisonbilanz[0], m.Saisonbilanz[1], 48 * sizeof m.Saisonbilanz[0]);
            m.Saisons_Entfallen++;
        }
    }
}

void Add_Aufstiegsrunde()
{
    Wettbewerb_Runde* s = Find_Runde(WB_AUFSTIEG, 0);
    if (!s || !s->Vereine) return;
    int n = 0;
    for (int liga = 2; liga <= 3; liga++)
        for (int v = Erster(liga); v < Erster(liga) + Teams(liga) && n < s->Vereine_Anzahl; v++) {
            const int platz = Get_Tabellenplatz(v);
            if (platz == 1 || platz == 2) s->Vereine[n++] = uint16_t(v);
        }
    s->Teams = uint8_t(n);
    s->Sieger = s->Zweiter = KADER_LEER;
    Reset_Runden_Ergebnisse(s);
    Add_Wettbewerb_Heute(WB_AUFSTIEG);
}
