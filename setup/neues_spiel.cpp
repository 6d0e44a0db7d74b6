#include "setup/neues_spiel.h"

#include "screens/office/menu_haupt.h"
#include "screens/office/schnellsprung.h"

#include "business/abteilungen.h"
#include "business/aktien.h"
#include "business/bewertung.h"
#include "business/festgeld.h"
#include "business/finanz_prognose.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/toto.h"

#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/bild.h"
#include "gfx/screen.h"
#include "system/schirm_bilder.h"
#include "business/spielerpflege.h"
#include "business/spielerpool.h"
#include "business/assistent_transfer.h"
#include "business/transfermarkt.h"
#include "business/stadion.h"
#include "business/werbung.h"
#include "match/spielrunde.h"
#include "match/interview.h"
#include "match/spieltag.h"
#include "presentation/spieltag_optionen.h"
#include "setup/managerwahl.h"
#include "setup/startmenu.h"
#include "setup/vorraete.h"
#include "system/bytes.h"
#include "ui/requester.h"
#include "world/auslosung.h"
#include "world/freundschaftsspiele.h"
#include "world/gegner_bilanz.h"
#include "world/kalender.h"
#include "world/leihliste.h"
#include "world/liga_ergebnisse.h"
#include "world/prognose.h"
#include "world/saison_stand.h"
#include "world/spielplan.h"
#include "world/stadion_alterung.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saisonende.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/umwerben.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>


namespace {

// Stadium items: level by row (league level 0-3, 4 the strongest foreign
// league), 23 entries a row; items 16 and 17 are never set here.
constexpr uint8_t STADION_STUFEN[5][23] = {
    {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 2, 1, 1, 2, 2, 2, 2, 0},
    {2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0},
    {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 0},
    {3, 1, 1, 1, 1, 1, 4, 1, 1, 1, 4, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 0},
};
// The condition range (low, high, before the factor 4) of each item.
constexpr uint8_t STADION_ZUSTAND[22][2] = {
    {15, 30}, {15, 22}, {15, 22}, {22, 30}, {13, 19}, {15, 22}, {7, 12},  {7, 12},  {7, 12},  {7, 12},  {7, 12},
    {7, 12},  {7, 12},  {7, 12},  {12, 16}, {12, 16}, {18, 22}, {18, 22}, {3, 6},   {4, 7},   {4, 7},   {5, 7},
};
constexpr int STARTKAPITAL = 3000000;
constexpr int STARTKAPITAL_OHNE_GELD = 50000000;

// The league level of a league: the two Regionalligen share level 2.
int Liga_Stufe_Von(int liga) { return liga > 2 ? liga - 1 : liga; }

bool Ist_Menschen_Verein(int verein, int n)
{
    return Is_Verein_Vergeben(verein, n) != 0;
}

// The items of a stadium from a row of the item table: conditions and
// levels; `plus` is added to the levels of the items from 14 on.
void Stadion_Ausstattung(uint8_t* stadion, int zeile, int plus)
{
    for (int i = 0; i < 22; i++) {
        const int v = STADION_STUFEN[zeile][i];
        if (i == 16 || i == 17 || v == 0) continue;
        stadion[ST_LEBENSDAUER + i] = uint8_t(Get_Zufall(STADION_ZUSTAND[i][0], STADION_ZUSTAND[i][1]) * 4);
        Stadion_Stufe_Byte(stadion, i) = uint8_t(i < ERSTER_HALLEN_TEIL ? v : v + plus);
    }
}

void Stadion_Pflege(uint8_t* stadion, int neben)
{
    // the two installations the item table leaves out (16 and 17)
    Stadion_Stufe_Byte(stadion, 16) = Stadion_Stufe_Byte(stadion, 17) = uint8_t(neben);
    for (int b = 0; b < STADION_BLOECKE; b++)
        stadion[ST_LEBENSDAUER + ERSTER_BLOCK_TEIL + b] = uint8_t(Get_Zufall(100, 140));
}

// The manager's club moves to the partner's slot: both clubs swap completely.
void Tausche_Verein(int m, int partner)
{
    const int alt = Manager[m].Verein;
    Swap_Vereine(alt, partner);
    Manager[m].Verein = uint16_t(partner);
    // the club now in the manager's old slot plays there with players of its new league
    Set_Spielerwerte_Liga(alt, 0);
}

}  // namespace

void Init_Ligen()
{
    int erster = 0;
    for (int l = 0; l < LIGEN; l++) {
        Liga_Status.Erster_Verein[l] = uint16_t(erster);
        Liga_Status.Runden_Saison[l] = uint8_t(2 * Liga_Aufbau[l].teams - 2);
        Liganame[l] = Get_Text(Liga_Aufbau[l].name_text);
        Spielplan_Zeiger[l] = Get_Spielplan(Liga_Aufbau[l].teams);
        erster += Liga_Aufbau[l].teams;
    }
}

int Is_Verein_Vergeben(int verein, int n)
{
    for (int i = 0; i < n && i < MANAGER_MENSCHEN; i++)
        if (Manager[i].Verein == verein) return 1;
    return 0;
}

int Is_Kopf_Vergeben(int portrait, int n)
{
    for (int i = 0; i < n && i < MANAGER_MENSCHEN; i++)
        if (Manager[i].Portrait == portrait) return 1;
    return 0;
}

void Set_Manager_Eindeutig(int m)
{
    // only the low byte of the club number is kept: league clubs only
    for (int i = 0; i < 256 && Is_Verein_Vergeben(Manager[m].Verein, m); i++)
        Manager[m].Verein = uint8_t(Manager[m].Verein + 1);
    for (int i = 0; i < 256 && Is_Kopf_Vergeben(Manager[m].Portrait, m); i++) Manager[m].Portrait++;
}

void Init_Stadion(uint8_t* stadion, int liga, int saisons)
{
    if (liga >= LIGEN) liga = 4;  // a club of the amateur pool builds like the Oberliga
    const int l = std::min(Liga_Stufe_Von(liga), 4);
    const int eine_saison = saisons == 1;
    static const int block[5] = {4, 2, 1, 1, 1};
    for (int i = 0; i < 8; i++) {
        stadion[ST_KAPAZITAET + i] = uint8_t(block[l] + eine_saison);
        stadion[ST_GESAMT] = uint8_t(stadion[ST_GESAMT] + stadion[ST_KAPAZITAET + i]);
    }
    Stadion_Ausstattung(stadion, l, 0);
    Stadion_Pflege(stadion, 1 + eine_saison);
}

void Set_Originalstadien()
{
    static const int grenze[8] = {8, 12, 8, 10, 8, 12, 8, 10};
    for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++) {
        uint8_t* s = Vereinsstadion[c];
        int n = std::clamp(int(Stadion_Kapazitaet[c] / 1000), 1, 76);
        s[ST_GESAMT] = 0;
        std::memset(s + ST_KAPAZITAET, 0, STADION_BLOECKE);
        // round robin from block 1; the limits add up to 76, so the fill ends
        for (int b = 1; n > 0; b = (b + 1) % 8) {
            if (s[ST_KAPAZITAET + b] >= grenze[b]) continue;
            s[ST_KAPAZITAET + b]++;
            s[ST_GESAMT]++;
            n--;
        }
        Stadion_Ausstattung(s, std::min<int>(Stadion_Klasse[c], 4), Saisons_Rest == 1);
        Stadion_Pflege(s, 1);
    }
}

void Init_Vereine_Saison(int neues_spiel)
{
    const uint16_t sieger[4] = {Wettbewerb_Runden[0].Sieger, Wettbewerb_Runden[15].Sieger, Wettbewerb_Runden[19].Sieger,
                                Wettbewerb_Runden[21].Sieger};
    for (int c = 0; c < VEREINE_ANZAHL; c++) {
        Vereins_Flags[c] = uint8_t((Vereins_Flags[c] & 0xC0) | Get_Zufall(20, 30));
        uint16_t zustand = uint16_t(Get_Zufall_Spiel(0, 2) * 2);
        int a = 1, b = 1;
        if (!neues_spiel) {
            if (std::find(sieger, sieger + 4, c) != sieger + 4) {
                a = 3;
                b = 0;
            } else {
                const int p = Get_Tabellenplatz(c);
                a = std::max(0, 3 - p / 6);
                if (Get_Zufall(0, 4) == 0) a = Get_Zufall(0, 3);
                b = std::clamp(p / 5, 0, 3);
                if (Get_Zufall(0, 6) == 0) b = Get_Zufall(0, 3);
            }
        }
        Vereins_Zustand[c] = uint16_t(zustand | (a << 14) | (b << 12));
        Set_Vereins_Taktik(c);
    }
}

int32_t Calc_Start_Budget(int m)
{
    if (!(Schwierigkeit == 1 || (Saisons_Rest == 1 && Tag_Absolut == 0))) return 0;
    const int l = std::min<int>(Manager[m].Liga, 2);
    int32_t a = ((5800000 - 1200000 * l) / 12) * (125 - 5 * Spielstufe) / 100;
    a = (a / 30000) * 10000;
    // a first board, the shirt and TV pay the amount for one month
    for (int slot : {0, 14, 15}) {
        uint8_t* w = Manager[m].Werbeplatz[slot];
        Schreibe_U32(w + WERBUNG_BETRAG, uint32_t(a));
        w[WERBUNG_MONATE] = 1;
    }
    return a;
}

void Init_Manager_Werte(int m, int neues_spiel, int dazu)
{
    Manager_Satz& mg = Manager[m];
    const int verein = mg.Verein;
    const int level = mg.Liga;
    // the sponsorship amounts go into the advertising slots with the sponsors
    Calc_Start_Budget(m);
    mg.Eintrittspreis = uint8_t(std::max(14, 20 - 2 * level));
    const int liga = Get_Liga_Von_Verein(verein);
    mg.Vorstand_Ansehen = (liga < LIGEN ? Liga_Status.Erster_Verein[liga] : 0) + 10;
    if (m < MANAGER_MENSCHEN) {
        Abteilungen_Satz& ab = Manager_Abteilungen[m];
        const int l = std::min(level, 2);
        for (int d = 0; d < 3; d++) {
            ab.Qualitaet[d] = uint8_t(82 - 15 * l);
            ab.Stufe[d] = 6;
            ab.Wert[d] = uint8_t(l);
            ab.Budget[d] = 10000;
        }
        Init_Jugend_Historie(m);
    }
    mg.Aufstellung_Gewicht[0] = 60;
    mg.Aufstellung_Gewicht[1] = 30;
    mg.Aufstellung_Gewicht[2] = 30;
    if (neues_spiel) std::fill(std::begin(mg.Trainingsplan), std::end(mg.Trainingsplan), 2);
    std::fill(std::begin(mg.Bewertung), std::end(mg.Bewertung), 550);
    // his rating history starts neutral
    if (m < MANAGER_MENSCHEN) std::memset(Bewertung_Verlauf[m], 100, sizeof Bewertung_Verlauf[m]);

    const int n = neues_spiel && !dazu ? KADER_DEUTSCH_START : Count_Spieler_Einsatzbereit(verein, 2);
    Load_Bonus_Datei();
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < n && i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
        const uint16_t spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        // ages 20 to 25 for a new game's squad
        if (neues_spiel && spieler < SPIELER_ANZAHL)
            Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_ALTER, uint32_t(Get_Zufall(4, 9)));
        Kaderplatz* k = Add_Spieler_Kader(m, erster + i, i, erster);
        if (!k) continue;
        k->Forderung = 100;
        const int monate = Get_Zufall(5, 35);
        k->Vertrag = uint8_t((k->Vertrag & 0xC0) | monate);
        if (spieler < SPIELER_ANZAHL)
            Spieler_Wort_D[spieler] = Put_Feld(Spieler_Wort_D[spieler], D_VERTRAG, uint32_t(monate));
    }
    if (m < 5) std::memset(Gegner_Bilanz_Tabelle[m], 0xFF, sizeof Gegner_Bilanz_Tabelle[m]);
}

void Clear_Transferliste_Verein(const Manager_Satz& mg)
{
    for (uint32_t& leihe : Leihliste) {
        if (leihe == 0) continue;
        if (int(Get_Feld(leihe, LEIHE_BESITZER)) != mg.Verein && int(Get_Feld(leihe, LEIHE_LEIHER)) != mg.Verein) continue;
        // the squad record kept for the player's return goes with the loan
        const int g = Find_Leihgabe(int(Get_Feld(leihe, LEIHE_SPIELER)));
        if (g >= 0) Leihgaben_Spieler[g] = KADER_LEER;
        leihe = 0;
    }
}

void Remove_Verein_Angebote(int flag, int verein)
{
    if (flag == 0) return;
    constexpr int BIETER = 4, BONI = 7;
    for (int i = 0; i < TRANSFERMARKT_PLAETZE; i++) {
        uint8_t* satz = Transfermarkt_Plaetze[i];
        const bool umwerben = i >= TRANSFERMARKT_OEFFENTLICH;
        int p = 0;
        while (p < BIETER && int16_t(Lese_U16(satz + TM_BIETER + 2 * p)) != verein) p++;
        const bool verkaeufer = (Lese_U16(satz + TM_VERKAEUFER) & 0x7FFF) == verein;
        if (verkaeufer || (umwerben && p < BIETER)) {
            // a deal the club is part of cannot stand: the place is vacated
            if (Kader_Tabelle) Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = KADER_LEER;
            if (umwerben) Umwerben_Angebot[i - TRANSFERMARKT_OEFFENTLICH] = -1;
            continue;
        }
        if (p == BIETER) continue;
        for (int k = p; k + 1 < BIETER; k++) {
            Schreibe_U16(satz + TM_BIETER + 2 * k, Lese_U16(satz + TM_BIETER + 2 * (k + 1)));
            Schreibe_U32(satz + TM_GEBOT_GEHALT + 4 * k, Lese_U32(satz + TM_GEBOT_GEHALT + 4 * (k + 1)));
            Schreibe_U32(satz + TM_GEBOT_ABLOESE + 4 * k, Lese_U32(satz + TM_GEBOT_ABLOESE + 4 * (k + 1)));
            satz[TM_GEBOT_MONATE + k] = satz[TM_GEBOT_MONATE + k + 1];
            std::memcpy(satz + TM_GEBOT_BONI + BONI * k, satz + TM_GEBOT_BONI + BONI * (k + 1), BONI);
        }
        Schreibe_U16(satz + TM_BIETER + 2 * (BIETER - 1), 0xFFFF);
    }
}

void Init_Manager(int m, int verein, int16_t* gegner, uint8_t* status, int32_t konto)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[m];
    char name[sizeof mg.Name];
    std::memcpy(name, mg.Name, sizeof name);
    const uint8_t portrait = mg.Portrait;
    std::memset(&mg, 0, sizeof mg);
    std::memcpy(mg.Name, name, sizeof name);
    mg.Portrait = portrait;
    mg.Verein = uint16_t(verein & 0xFF);
    Clear_Transferliste_Verein(mg);
    const int liga = Get_Liga_Von_Verein(mg.Verein);
    mg.Liga = uint8_t(liga < LIGEN ? liga : 4);
    gegner[m] = -1;
    status[m] = uint8_t(STATUS_KEIN_WETTBEWERB - Saisonende_Flag);
    for (int k = 0; k < Spielrunden_Anzahl; k++) Set_Manager_Spiele(&Spielrunden[k], status, gegner);
    mg.Formationen_Feld = mg.Formationen_Halle = 15;
    std::memset(mg.Saisonbilanz, 0xFF, sizeof mg.Saisonbilanz);
    mg.Kontostand = mg.Kontostand_Saisonstart = konto;
    std::fill(std::begin(mg.Abwerbe_Ziele), std::end(mg.Abwerbe_Ziele), -1);
    Init_Manager_Werte(m, 0, 0);
    // one kind of sponsor may be missing; the search for offers is bounded
    const int ohne = Get_Zufall(1, 6);
    for (int art = 0; art < 3; art++) {
        if (art == ohne) continue;
        int angebot = Get_Bestes_Sponsorangebot(m, art);
        for (int versuch = 0; versuch < 100 && (angebot == KEIN_ANGEBOT || Get_Zufall(0, 2) == 0); versuch++) {
            Make_Werbeangebote(m);
            angebot = Get_Bestes_Sponsorangebot(m, art);
        }
        if (angebot != KEIN_ANGEBOT) Set_Werbevertrag(m, art, angebot, Get_Zufall(1, 26));
    }
    // the season's forecast for the new club, once its contracts stand: the
    // federation's licence test and the sponsors measure the season by it. The
    // board vote changes clubs when the old season is over by the calendar,
    // where the rest of the season is nothing: then the whole coming season
    // is forecast.
    const uint8_t aktuell = Manager_Aktuell;
    Manager_Aktuell = uint8_t(m);
    for (const int modus : {PROGNOSE_REAL, PROGNOSE_ZUKUNFT}) {
        mg.Prognose_Modus = modus;
        Prognose_Anforderung = ANFORDERUNG_ALLES;
        Calc_Prognose(1, 1);
        if (Prognose_Werte.Monate != 0) break;
    }
    mg.Prognose_Modus = PROGNOSE_REAL;
    Manager_Aktuell = aktuell;
}

void StartMenu_Uebernehmen(int n, uint16_t kennung_alt)
{
    Manager_Anzahl = uint8_t(std::clamp(StartMenu_Daten[SM_MANAGER] + 1, 1, MANAGER_MENSCHEN));
    Saisons_Rest = uint8_t(std::max(StartMenu_Daten[SM_SAISONS] + 1, 1));
    Spielstufe = StartMenu_Daten[SM_STUFE];
    Spielmodus = uint32_t(2 * StartMenu_Daten[SM_NATIONALMODUS] + StartMenu_Daten[SM_VEREINSMODUS]);
    if (Spielmodus == 0) Spielmodus = SPIELMODUS_VEREIN;
    Schwierigkeit = uint8_t(std::min<int>(StartMenu_Daten[SM_SCHWIERIGKEIT], 3));
    Spiel_Kennung = uint16_t(Saisons_Rest * 4 + Schwierigkeit + Spielstufe * 64);
    if (n > 0 && Spiel_Kennung != kennung_alt) Spiel_Kennung = 0;
}

int Init_Neue_Manager(int n)
{
    for (int i = SM_PORTRAIT; i < SM_PORTRAIT + 8; i++) StartMenu_Daten[i] = 0xFF;
    StartMenu_Daten[SM_SPIELEN_SCHON] = uint8_t(n);
    for (int i = 0; i < n && i < MANAGER_MENSCHEN; i++) {
        StartMenu_Daten[SM_VEREINE + i] = uint8_t(Manager[i].Verein);
        StartMenu_Daten[SM_PORTRAIT + i] = Manager[i].Portrait;
    }
    // a manager who joins may add managers and change the level, nothing
    // else of the game's frame; at level 0 (no money at all) not even that
    const bool dazu = n > 0;
    if (n == 0) {
        StartMenu_Daten[SM_MANAGER] = 0;
        StartMenu_Daten[SM_SAISONS] = 4;
        StartMenu_Daten[SM_STUFE] = 4;
        StartMenu_Daten[SM_VEREINSMODUS] = 1;
        StartMenu_Daten[SM_NATIONALMODUS] = 0;
        StartMenu_Daten[SM_SCHWIERIGKEIT] = 3;
    } else {
        StartMenu_Daten[SM_VEREINSMODUS] = uint8_t(Spielmodus & SPIELMODUS_VEREIN ? 1 : 0);
        StartMenu_Daten[SM_NATIONALMODUS] = uint8_t(Spielmodus & SPIELMODUS_NATIONAL ? 1 : 0);
        StartMenu_Daten[SM_MANAGER] = uint8_t(std::clamp(int(Manager_Anzahl) - 1, 0, MANAGER_MENSCHEN - 1));
        StartMenu_Daten[SM_SAISONS] = uint8_t(std::clamp(int(Saisons_Rest) - 1, 0, 9));
        StartMenu_Daten[SM_STUFE] = Spielstufe;
        StartMenu_Daten[SM_SCHWIERIGKEIT] = Schwierigkeit;
    }
    StartMenu_Daten[SM_SPERRE_VEREIN] = StartMenu_Daten[SM_SPERRE_NATIONAL] = uint8_t(dazu);
    StartMenu_Daten[SM_SPERRE_STAPEL1] = 0;
    StartMenu_Daten[SM_SPERRE_STAPEL2] = StartMenu_Daten[SM_SPERRE_MODUS] = uint8_t(dazu);
    StartMenu_Daten[SM_SPERRE_STAPEL3] = uint8_t(dazu && Spielstufe == 0);
    const uint16_t kennung_alt = Spiel_Kennung;
    // the set-up screens compose in the background picture: what the office
    // had there comes back after them
    Bild* rasen_vorher = StartMenu_Vorgabe ? nullptr : Bild_Kopie(Global_Rasen_Bild);
    // "Laden" opens the save page; the start menu comes again until a game
    // is loaded there or set up. A game set up without a player takes its
    // preset
    do {
        StartMenu_Daten[SM_LADEN] = 0;
        if (!StartMenu_Vorgabe_Nehmen(StartMenu_Daten)) StartMenu(StartMenu_Daten);
        if (n == 0 && StartMenu_Daten[SM_LADEN] && Call_Laden(0, 1)) {
            Free_Bild(rasen_vorher);
            return 1;
        }
    } while (n == 0 && StartMenu_Daten[SM_LADEN]);
    StartMenu_Uebernehmen(n, kennung_alt);
    if (n == 0) Send_News_Geburtstag(255);

    Einrichtung_Laeuft = 1;
    Manager[4].Kontostand = Manager[4].Kontostand_Saisonstart = 1000000;
    std::fill(std::begin(Manager[4].Trainingsplan), std::end(Manager[4].Trainingsplan), 2);
    if (n > 0 && Spielstufe == 0)
        for (int m = 0; m < MANAGER_MENSCHEN; m++) Manager[m].Kontostand = Manager[m].Kontostand_Saisonstart = 50000000;

    for (int m = n; m < Manager_Anzahl; m++) {
        Manager_Aktuell = uint8_t(m);
        Manager_Satz& mg = Manager[m];
        std::fill(std::begin(mg.Abwerbe_Ziele), std::end(mg.Abwerbe_Ziele), -1);
        for (int i = 0; i < 4; i++) mg.Suchprofil[i][0] = 0x40;
        Set_Manager_Eindeutig(m);
        StartMenu_Daten[SM_VEREIN] = uint8_t(mg.Verein);
        StartMenu_Manager(StartMenu_Daten);
        const int liga = std::clamp(StartMenu_Daten[SM_STARTLIGA] - 1, 0, 4);
        mg.Liga = uint8_t(liga);
        mg.Verein = StartMenu_Daten[SM_VEREIN];
        Set_Manager_Eindeutig(m);
        StartMenu_Daten[SM_PORTRAIT + m] = mg.Portrait;
        StartMenu_Daten[SM_VEREINE + m] = uint8_t(mg.Verein);

        // a partner slot in the first league for a club that starts there
        int partner = -1;
        for (int s = m + (Saisons_Rest == 1 && n == 0 ? 1 : 11); s < Liga_Aufbau[0].teams; s++) {
            if (!Ist_Menschen_Verein(s, Manager_Anzahl) && !Is_Europapokal_Teilnehmer(s)) {
                partner = s;
                break;
            }
        }
        Vereins_Taktikwort[mg.Verein] |= 1u << 12;
        Remove_Verein_Angebote(n > 0, mg.Verein);
        if (Get_Liga_Von_Verein(mg.Verein) != liga) {
            int ziel = partner;
            if (liga > 0) {
                const int erster = Liga_Status.Erster_Verein[liga];
                for (int i = 0; i < 1000; i++) {
                    ziel = Get_Zufall_Spiel(erster, erster + 12);
                    if (!Ist_Menschen_Verein(ziel, Manager_Anzahl)) break;
                }
            }
            if (ziel >= 0) {
                Remove_Verein_Angebote(n > 0, ziel);
                Tausche_Verein(m, ziel);
            }
            partner = -1;
        }
        if (liga == 0 && partner >= 0) {
            Remove_Verein_Angebote(n > 0, partner);
            Tausche_Verein(m, partner);
        }
        Set_Spielerwerte_Liga(mg.Verein, StartMenu_Daten[SM_DRITTEL] + 1);
        if (n > 0) Clear_Transferliste_Verein(mg);

        Vereins_Flags[mg.Verein] |= F_MENSCH;
        if (Spielmodus == SPIELMODUS_NATIONAL) Vereins_Flags[NATIONALTEAM_HEIM] |= F_MENSCH;
        mg.Bonitaet = 50;
        mg.Liga = uint8_t(Liga_Stufe_Von(liga));
        Init_Manager_Werte(m, 1, n);
        mg.Kontostand = mg.Kontostand_Saisonstart = Spielstufe == 0 ? STARTKAPITAL_OHNE_GELD : STARTKAPITAL - 200000 * Spielstufe;
        mg.Vorstand_Vermoegen = mg.Sparbuch + 1000000;
        mg.Formationen_Feld = mg.Formationen_Halle = 15;
        mg.Kreditlinie = 400000 - 100000 * mg.Liga;
        mg.Prognose_Modus = 1;
        StartMenu_Daten[SM_VEREINE + m] = uint8_t(mg.Verein);
        Make_Aufstellung(mg.Verein, AUFSTELLUNG_VOLL);
    }
    Bild_Zurueck(rasen_vorher, Global_Rasen_Bild);
    Load_Bonus_Datei();
    Einrichtung_Laeuft = 0;
    return 0;
}

int Init_Neues_Spiel()
{
    // the competitions, the calendar and the results as a new game has them
    Wettbewerb_Reset();
    Init_Wettbewerbe();
    Kalender_Reset();
    Nachholspiele_Reset();
    Liga_Ergebnisse_Reset();
    Freundschaftsspiele_Reset();
    Stadion_Alterung_Reset();
    Spielerpflege_Reset();
    // the bank of a new game: no loans, shares, property or deposits of an
    // earlier game in this run, and the market rate at its start
    Kredit_Reset();
    Aktien_Reset();
    Immobilien_Reset();
    Festgeld_Reset();
    // the market and the loans of an earlier game in this run are gone
    Transfermarkt_Reset();
    Leihliste_Reset();
    // no coupon or stake of an earlier game in this run
    Toto_Reset();
    Werbung_Reset();
    // the start values of the property market and the stock exchange
    for (int k = 0; k < IMMOBILIEN_KATEGORIEN; k++)
        for (int p = 0; p < IMMOBILIEN_JE_KATEGORIE; p++) {
            const int32_t wert = (Get_Zufall(0, 10) * 1000 + 95000) << k;
            Immobilien_Wert[k][p] = wert;
            Immobilien_Preis[k][p] = int32_t(int64_t(wert) * 100 / Get_Zufall(95, 105));
        }
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        Schreibe_U32(Aktien_Tabelle[a] + AKTIE_BASIS, uint32_t(2000 * a + 10000));
        Schreibe_U16(Aktien_Tabelle[a] + AKTIE_HEUTE, uint16_t(20 * a + 100));
    }
    Mix_Zufall();
    for (int m = 0; m < MANAGER_MENSCHEN; m++)
        std::snprintf(Manager[m].Name, sizeof Manager[m].Name, "%s", Get_Text(674 + m));
    // 44 days of trading fill the price histories
    for (int i = 0; i < AKTIE_KURSE_ANZAHL; i++) Calc_Aktienkurse();
    std::memset(Titel_Historie, 0xFF, sizeof Titel_Historie);
    Init_Ligen();
    Init_Vereine_Saison(1);
    for (int platz = 0; platz < ERSTER_TRANSFER_PLATZ; platz++) {
        const uint16_t spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (spieler >= SPIELER_ANZAHL) continue;
        Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_ALTER, uint32_t(Get_Zufall(4, 16)));
        Spieler_Wort_D[spieler] = uint32_t(Get_Zufall(10, 48) * 512 + Get_Zufall(0, 31));
        Spieler_Wort_C[spieler] = Put_Feld(Spieler_Wort_C[spieler], C_EIGENSCHAFTEN, uint32_t(Get_Zufall(0, 16383)));
    }
    // the reserve players join the free-player pools
    for (int i = 0; i < RESERVE_SPIELER; i++) Make_Neuer_Spieler(KADER_PLAETZE + i);
    StartMenu_Daten[SM_VEREINSMODUS] = 1;
    StartMenu_Daten[SM_NATIONALMODUS] = 0;
    StartMenu_Daten[SM_MANAGER] = 1;
    StartMenu_Daten[SM_SAISONS] = 5;
    StartMenu_Daten[SM_STUFE] = 3;
    StartMenu_Daten[SM_SCHWIERIGKEIT] = 3;
    StartMenu_Daten[SM_VEREIN] = 0;
    StartMenu_Daten[SM_DRITTEL] = 1;
    StartMenu_Daten[SM_STARTLIGA] = 1;
    StartMenu_Daten[SM_LADEN] = 0;
    StartMenu_Daten[SM_SPIELEN_SCHON] = 0;
    if (Init_Neue_Manager(0)) return 1;
    std::memset(Stimmungswerte, 100, sizeof Stimmungswerte);
    Interview_Reset();
    // every club with a stadium record, so that a club promoted from the
    // amateur pool has one
    for (int c = 0; c < STADION_ANZAHL; c++) {
        std::memset(Vereinsstadion[c], 0, STADION_GROESSE);
        Init_Stadion(Vereinsstadion[c], Get_Liga_Von_Verein(c), Saisons_Rest);
    }
    // the national team is a human side only while a manager coaches it
    if (Spielmodus & SPIELMODUS_NATIONAL) Vereins_Flags[NATIONALTEAM_HEIM] |= F_MENSCH;
    for (int c = 0; c < LIGA_VEREINE; c++)
        Make_Aufstellung(c, Is_Verein_Vergeben(c, Manager_Anzahl) ? AUFSTELLUNG_MENSCH : AUFSTELLUNG_VOLL);
    Make_Saison_Auslosung(AUSLOSUNG_INTERNATIONAL | AUSLOSUNG_DFB_POKAL);
    for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++) Calc_Dauerkarten(c);
    Sort_Paarungen(64, 0);
    Init_Saison();
    return 0;
}

int DataInit()
{
    // what the game kept belongs to the last game
    Vorraete_Vergessen();
    Init_Ligen();
    if (Init_Neues_Spiel()) return 1;
    if (Spielmodus & SPIELMODUS_VEREIN) {
        // the set-up's screens are over and the office is not built yet: the
        // questions stand on the title picture, not on the last of the
        // season's presentations nor on an empty screen
        if (Screen_Da()) {
            Hide_Pointer();
            Show_Titelbild();
            Show_Pointer();
        }
        if (Show_Anfrage(MANAGER_MENSCHEN, "M\x94""chten Sie in diesem Spielstand\rLokalderbys ber\x81""cksichtigen?", ANFRAGE_JA_NEIN) == 1)
            Lokalderby_Schalter = 1;
        if (Show_Anfrage(MANAGER_MENSCHEN, "Sollen die Stadien Originalgr\x94\xE1""en haben?", ANFRAGE_JA_NEIN) == 1)
            Set_Originalstadien();
    }
    Init_Festgeld_Angebote();
    // which options the chosen game mode and level leave open
    Set_Optionen_Raster(nullptr, 0);
    Spielstand_Startwert = uint32_t(Zufall_Spiel_Zustand);
    Manager_Aktuell = 4;
    return 0;
}

