#include "world/spieltag.h"

#include "business/abteilungen.h"
#include "business/finanz_automatik.h"
#include "business/finanz_prognose.h"
#include "business/toto.h"
#include "business/werbung.h"
#include "gfx/auslagern.h"
#include "match/spielrunde.h"
#include "match/spielstart.h"
#include "match/spieltag.h"
#include "screens/office/menu_haupt.h"
#include "setup/spielstand.h"
#include "system/einstellungen.h"
#include "system/fehler.h"
#include "system/protokoll.h"
#include "ui/requester.h"
#include "world/datum.h"
#include "world/freundschaftsspiele.h"
#include "world/gegner_bilanz.h"
#include "world/geld_historie.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/nationalteam.h"
#include "world/prognose.h"
#include "world/saison_stand.h"
#include "world/saisonende.h"
#include "world/tabelle.h"
#include "world/umwerben.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"
#include "system/pfade.h"

#include <algorithm>
#include <utility>

uint16_t Zug_Reihenfolge[4] = {0, 1, 2, 3};
uint8_t Heute_Status[4];
int16_t Zug_Gegner = -1;
uint8_t Zug_Laeuft;
uint8_t Spiel_Geladen;
int32_t Tageszufall;
Zug_Beobachter Zug_Vor_Menu;

void Set_Saisonbilanz(int m, int k, int wert)
{
    if (m < 0 || m >= MANAGER_SLOTS || k < 0 || k > 2) return;
    uint8_t& b = Manager[m].Saisonbilanz[std::min<int>(Saison_Nummer, 48)][k];
    b = wert == 0xFF ? uint8_t(b + 1) : uint8_t(wert);
}

void Shuffle_Liste(int n, uint16_t* liste)
{
    for (int i = 0; i < n; i++) std::swap(liste[i], liste[Get_Zufall_Spiel(0, n - 1)]);
}

void Shuffle_Ligen()
{
    for (int l = 0; l < LIGEN; l++) {
        const int erster = Liga_Status.Erster_Verein[l];
        const int teams = Liga_Aufbau[l].teams;
        for (int s = erster; s < erster + teams; s++) {
            int j;
            do j = Get_Zufall(erster, erster + teams - 1);
            while (j == s);
            Swap_Vereine(s, j);
        }
    }
}

void Save_Automatisch(int m)
{
    Calc_Datum(Tag_Absolut, nullptr, false);
    if (Datum_Monat != Autosave_Monat && m == 0) {
        Autosave_Monat = Datum_Monat;
        Autosave_Zaehler++;
    }
    const int n = Option_Autosave;
    if (n != 0 && Autosave_Zaehler != 0 && Autosave_Zaehler % n == 0) {
        Autosave_Zaehler = 0;
        Save_Spielstand_Auto();
    }
}

namespace {

// The leagues of calendar bit i (0-3 one group, 4 the foreign leagues).
bool Liga_In_Bit(int liga, int bit)
{
    const int b = Liga_Aufbau[liga].kalender_bit;
    return bit < 4 ? b == bit : b >= 4;
}

// The end of league L's round: departments and the half-season for the first
// league, the table, the place histories, the managers' season records.
void Liga_Runden_Ende(int liga)
{
    if (liga == 0) {
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
            Manager_Aktuell = uint8_t(m);
            Calc_Abteilungen();
            if (Liga_Status.Runden_Gespielt[0] == 16) {
                // the half-season: a manager with the automatic forecast gets it anew
                if (Manager[m].Automatik_Einstellungen[AUTOMATIK_PROGNOSE]) {
                    Prognose_Anforderung = ANFORDERUNG_ALLES;
                    Calc_Prognose(1, 1);
                }
                Manager[m].Prognose_Saison = Manager[m].Prognose;
                uint8_t& a = Manager[m].Lizenz_Auflage;
                if ((a >> 5) == 1) a = (a & 31) <= 1 ? 0 : uint8_t(a - 1);
            }
        }
    }
    const int r = Liga_Status.Runden_Gespielt[liga];
    Liga_Status.Runden_Gespielt[liga]++;
    Calc_Tabelle(liga, 0, Liga_Status.Runden_Saison[liga], TABELLE_GESAMT, 1);
    const int erster = Liga_Status.Erster_Verein[liga];
    for (int s = 0; s < Liga_Aufbau[liga].teams; s++) {
        const int verein = erster + s;
        const int platz = Tabelle_Platz(Tabelle_Zaehler.Spiele[s]);
        if (r / 3 < PLATZ_HISTORIE_WORTE)
            Platz_Historie[verein * PLATZ_HISTORIE_WORTE + r / 3] |= uint16_t(platz << (5 * (r % 3)));
        int m;
        if (Get_Manager_Von_Verein(verein, &m) && m < MANAGER_MENSCHEN) {
            // places run 1-18, 19-36, 37-54 for either Regionalliga, 55-72
            const int basis = liga >= 3 ? Liga_Status.Erster_Verein[liga] - 18 : Liga_Status.Erster_Verein[liga];
            Set_Saisonbilanz(m, 0, basis + platz + 1);
            Add_Platz_Historie(m);
        }
    }
    if (liga == 0 && Liga_Status.Runden_Gespielt[0] >= Liga_Status.Runden_Saison[0]) {
        const int meister = Get_Verein_Auf_Platz(0, 0, nullptr);
        const uint16_t liste[1] = {uint16_t(meister)};
        Show_Teilnehmer(0, 0, liste, 1);
        Add_Titel_Historie(meister, 0);
        Masters_Fest[0] = uint16_t(meister);
    }
}

// The courting offers made to manager m in his turn, settled after it; a
// courted player who has left his club is a program error.
void Frage_Umwerben_Angebote(int m)
{
    if (m >= MANAGER_MENSCHEN) return;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
    for (int s = 0; s < UMWERBEN_SLOTS; s++) {
        const int32_t a = Umwerben_Angebot[s];
        if (a == -1 || int(uint32_t(a) & 0x1F) != m) continue;
        const int spieler = int((uint32_t(a) >> 10) & 0xFFF);
        int i = 0;
        while (i < anzahl && (Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) != spieler) i++;
        if (i == anzahl) {
            Programm_Fehler(58);
            continue;
        }
        Ask_Umwerben_Angebot(erster + i, i < KADERPLATZ_PLAETZE ? &Kaderplatz_Tabelle[m][i] : nullptr);
    }
}

// The turns of the human managers: SPIELTAG_ENDE when one quit the game,
// SPIELTAG_GELADEN when one loaded a game.
int Zuege(int resume)
{
    if (!resume) {
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
            Manager_Aktuell = uint8_t(m);
            Change_Kader_Stimmung(m);
        }
        Zug_Index = 0;
    }
    // a resumed day skips only the courting of the turn it was saved in: the
    // managers after him are courted as in the game that saved it
    for (bool fortgesetzt = resume != 0; Zug_Index < Manager_Anzahl && Zug_Index < MANAGER_MENSCHEN;
         Zug_Index++, fortgesetzt = false) {
        Manager_Aktuell = uint8_t(Manager_Anzahl == 1 ? Zug_Index : Zug_Reihenfolge[Zug_Index] & 0xFF);
        if (!fortgesetzt) Handle_Spieler_Umwerben(Manager_Aktuell);
        Zug_Gegner = Heute_Gegner[Manager_Aktuell & 3];
        Zug_Laeuft = 1;
        // which places his club can still reach, with the news when a goal is lost
        if (Manager[Manager_Aktuell].Verein != NATIONALTEAM_HEIM) {
            uint8_t erreichbar[24] = {};
            Calc_Platz_Erreichbar(Manager[Manager_Aktuell].Verein, 1, erreichbar);
        }
        Save_Automatisch(Manager_Aktuell);
        Handle_Finanz_Automatik(Manager_Aktuell);
        bool ende = false;
        {
            const Schirm_Lage buero(false);
            if (Zug_Vor_Menu) Zug_Vor_Menu(Manager_Aktuell);
            // the observer may have loaded a game, as the office's options do
            ende = !Spiel_Geladen && Menu_Haupt(Manager_Aktuell, Heute_Gegner, Heute_Status);
        }
        Zug_Laeuft = 0;
        Zug_Gegner = -1;
        if (ende) return SPIELTAG_ENDE;
        // a game loaded in the turn is not in this day: the loop takes up its own
        if (Spiel_Geladen) return SPIELTAG_GELADEN;
        Frage_Umwerben_Angebote(Manager_Aktuell);
    }
    Clear_Umwerben_Angebote();
    // a save or load counts for the day it was made on
    Spielstand_Gesichert = 0;
    return SPIELTAG_WEITER;
}

}  // namespace

int Spieltag(int resume)
{
    if (Spielmodus == SPIELMODUS_NATIONAL && Kalender_Cursor == 0) return 0;
    Push_PrgPos("Spieltag");
    if (!Saisonende_Flag && Liga_Status.Runden_Gespielt[0] == 17 && !Option_Halle_Aus) {
        // the series is registered once a season: the end of every indoor
        // round takes it off the running list again, and a new registration
        // while a tournament runs would draw its field anew
        const Wettbewerb_Runde* h = Find_Runde(WB_HALLE, 0);
        const bool begonnen = Hallenturnier_Nr > 0 || (h && h->Gespielt > 0);
        if (!begonnen && Add_Wettbewerb_Heute(WB_HALLE)) {
            Hallenturnier_Nr = 0;
            Masters_Anzahl = 0;
            Make_Hallen_Auslosung();
        }
    }
    const uint16_t wort = Kalender_Cursor < KALENDER_TAGE ? Kalender[Kalender_Cursor] : 0;
    int x = (Kalender_Cursor == 0) + (Saisonende_Flag != 0) + (Option_Zug_Jeder_Spieltag != 0);
    if (Spielmodus == SPIELMODUS_NATIONAL) x = 0;
    Wettbewerbe_Heute = Get_Wettbewerbe_Heute(wort);
    // friendlies only, one of them of the national team: the coach's day (500 is no club)
    if (Wettbewerbe_Heute == 0x8000 && Is_Termin_Belegt(NATIONALTEAM_HEIM, 500, wort, Kalender_Cursor)) x = 4;
    if (Wettbewerbe_Heute == (1u << 23)) {
        // the national squad's day: no matches, but a coach swapped in for the
        // nomination gets his turn with the new squad
        Wettbewerbe_Heute = 0;
        if (!resume && Make_Nationalkader()) x = 4;
    } else {
        if (!resume) {
            if ((x == 4 || (Wettbewerbe_Heute & 0x1E00)) && !Saisonende_Flag && Kalender_Cursor != 0) {
                if (Manager[0].Verein != NATIONALTEAM_HEIM) Start_Nationaltrainer();
            } else if (Manager[0].Verein == NATIONALTEAM_HEIM && Spielmodus != SPIELMODUS_NATIONAL) {
                End_Nationaltrainer();
            }
        }
        // not on the squad's day, whose nomination turn must stay
        if (Kalender_Cursor == 1 && Manager[0].Verein == NATIONALTEAM_HEIM) x = 1;
    }

    Init_Spiele_Heute(Heute_Gegner, Heute_Status, !resume);
    // the pools are chosen once before the turns: a choice made again in a
    // later turn would move the matches under the tips made in an earlier one
    // (a loaded game keeps the saved choice). Their results are unread in
    // every turn, also in a loaded game's, whose results were never saved:
    // left as the last game had them, they would settle today's tips.
    Toto_Ergebnisse[0] = TOTO_UNGELESEN;
    if (!resume) Set_Toto_Spiele();
    // a loaded game keeps the day's value the save holds: drawn again, it
    // would take one number more from the generator than the saving game did
    if (!resume) Tageszufall = Get_Zufall(5000, 30000);
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        if (Heute_Status[m] < 30) x = 1;
    if (!resume) Shuffle_Liste(std::min<int>(Manager_Anzahl, MANAGER_MENSCHEN), Zug_Reihenfolge);

    if (resume || (x != 0 && (x == 4 || Spielrunden_Anzahl > 0 || Saisonende_Flag || Kalender_Cursor == 0))) {
        if (const int z = Zuege(resume)) {
            Pop_PrgPos();
            return z;
        }
    }
    // the matches and the round ends take a while
    Show_UhrPointer();
    if (Saisonende_Flag) {
        Pop_PrgPos();
        return 0;
    }
    if (Spielrunden_Anzahl > 0) Spielstart();
    for (int i = 0; i <= 21; i++) {
        if (!(Wettbewerbe_Heute & (1u << i))) continue;
        if (i >= 5) {
            Handle_Runden_Ende(i - 5);
            continue;
        }
        bool regionalliga_fertig = false;
        for (int l = 0; l < LIGEN; l++) {
            if (!Liga_In_Bit(l, i) || Liga_Status.Runden_Gespielt[l] >= Liga_Status.Runden_Saison[l]) continue;
            Liga_Runden_Ende(l);
            if (l == 2 && Liga_Status.Runden_Gespielt[l] >= Liga_Status.Runden_Saison[l]) regionalliga_fertig = true;
        }
        // the Regionalliga A's last round brings the promotion round
        if (regionalliga_fertig) Add_Aufstiegsrunde();
    }
    Pop_PrgPos();
    return 0;
}

void Spieltag_Zug_Reset()
{
    for (int i = 0; i < 4; i++) Zug_Reihenfolge[i] = uint16_t(i);
    std::fill(Heute_Status, Heute_Status + 4, STATUS_KEIN_WETTBEWERB);
    Zug_Gegner = -1;
    Zug_Laeuft = 0;
    Spiel_Geladen = 0;
    Tageszufall = 0;
    Zug_Vor_Menu = nullptr;
}
